/*
 * Reads a collection boleto's code and looks for it among registered ones. LeBoletoCobranca brings
 * a typable line to the 44-digit bar code, checks it, cuts it into fields and has the due date
 * worked out by DataDoFatorVencimento. ConfereBoletoDda then counts the differing fields for the
 * registered boletos in turn and keeps the closest, from which the verdict follows.
 */
#include "util/BoletoDDA.h"

#include <QStringList>

namespace kerva {

namespace {
const QDate baseFator(1997, 10, 7);
const QDate reinicioFator(2025, 2, 22); // factor 1000 again
} // namespace

std::optional<QDate> DataDoFatorVencimento(int fator, const QDate& referencia) {
    if (fator <= 0 || fator > 9999)
        return std::nullopt;
    const QDate primeiroCiclo = baseFator.addDays(fator);
    // The restart begins at 1000, so a smaller factor has one meaning.
    if (fator < 1000)
        return primeiroCiclo;
    const QDate segundoCiclo = reinicioFator.addDays(fator - 1000);
    const QDate ref = referencia.isValid() ? referencia : QDate::currentDate();
    // Factor 1000 is 2000-07-03 or 2025-02-22; for a reference in 2024 the second is nearer, and a
    // tie goes to the second too.
    return qAbs(ref.daysTo(segundoCiclo)) <= qAbs(ref.daysTo(primeiroCiclo)) ? segundoCiclo : primeiroCiclo;
}

TCodBarResultado<TBoletoCobranca> LeBoletoCobranca(const QString& codigo, const QDate& referencia) {
    QString barras = codigo;
    if (codigo.size() == 47) {
        // The line's own check digits must be tested before the conversion, which drops them.
        if (auto f = VerificaCodBarraCobranca(codigo, true))
            return *f;
        barras = LinhaDigitavelParaCodBarra(codigo);
    } else if (codigo.size() != 44) {
        return TCodBarFalha{TCodBarFalhaTipo::QuantidadeDigitosCodBarra,
                            codbarmsg::quantidadeDigitosCodBarra()};
    }
    // This also refuses anything but digits, so the numeric fields below parse without an error
    // test.
    if (!CodBarraValido(barras))
        return TCodBarFalha{TCodBarFalhaTipo::CodigoBarraIncorreto, codbarmsg::codigoBarraIncorreto()};

    TBoletoCobranca b;
    b.codigoBarra = barras;
    b.codigoBanco = barras.left(3).toInt();
    b.fatorVencimento = barras.mid(5, 4).toInt();
    b.vencimento = DataDoFatorVencimento(b.fatorVencimento, referencia);
    b.valor = barras.mid(9, 10).toLongLong();
    b.campoLivre = barras.mid(19, 25);
    return b;
}

QString TDivergenciasBoleto::descricao() const {
    QStringList partes;
    if (banco)
        partes << QStringLiteral("banco");
    if (campoLivre)
        partes << QStringLiteral("campo livre");
    if (valor)
        partes << QStringLiteral("valor");
    if (vencimento)
        partes << QStringLiteral("vencimento");
    return partes.join(QStringLiteral(", "));
}

TCodBarResultado<TVereditoBoletoDda>
ConfereBoletoDda(const QString& codigo, const QList<TBoletoDda>& registrados, const QDate& referencia) {
    const auto lido = LeBoletoCobranca(codigo, referencia);
    if (!lido)
        return lido.failure();

    TVereditoBoletoDda r;
    r.boleto = lido.value();
    for (const TBoletoDda& d : registrados) {
        TDivergenciasBoleto dif;
        dif.banco = d.codigoBanco != r.boleto.codigoBanco;
        // a registered boleto whose free field is unknown cannot vouch for the beneficiary
        dif.campoLivre = d.campoLivre.trimmed() != r.boleto.campoLivre;
        dif.valor = d.valor != r.boleto.valor;
        dif.vencimento = d.vencimento && r.boleto.vencimento && *d.vencimento != *r.boleto.vencimento;
        // Only a strictly smaller count replaces the choice, so the earlier boleto wins a tie.
        if (!r.registrado || dif.quantidade() < r.divergencias.quantidade()) {
            r.registrado = d;
            r.divergencias = dif;
        }
        if (dif.quantidade() == 0)
            break;
    }
    // An empty list is the one way to get here without a registered boleto.
    if (!r.registrado)
        r.situacao = TSituacaoBoletoDda::NaoRegistrado;
    else if (r.divergencias.quantidade() == 0)
        r.situacao = TSituacaoBoletoDda::Registrado;
    else
        r.situacao = TSituacaoBoletoDda::Divergente;
    return r;
}

} // namespace kerva
