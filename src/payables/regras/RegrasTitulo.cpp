/*
 * Works out what a payable title is worth on a given day and cleans or compares a few typed
 * values. ValorLiquidoHoje takes the reference date for the late charges from VencimentoReferencia
 * and rounds a percentage discount through Percentual, so amounts stay in whole cents. Nothing is
 * kept between calls except the constant replacement table of LimpaNumeroTitulo.
 */
#include "payables/regras/RegrasTitulo.h"

#include <QHash>

namespace kerva::payables {

QDate VencimentoReferencia(const QDate& vencimento, const QDate& hoje) {
    // Due Saturday 1 June 2024 and asked on Monday 3 June, the reference becomes 3 June and
    // nothing is late; asked on Tuesday, it stays 1 June and three days count.
    if (!vencimento.isValid() || !hoje.isValid() || hoje.dayOfWeek() != Qt::Monday)
        return vencimento;
    if (vencimento.dayOfWeek() == Qt::Saturday)
        return vencimento.addDays(2);
    if (vencimento.dayOfWeek() == Qt::Sunday)
        return vencimento.addDays(1);
    return vencimento;
}

qint64 Percentual(qint64 centavos, qint64 percentualCentesimos) {
    // cents x hundredths of a percent / 10000, rounded half away from zero
    const qint64 produto = centavos * percentualCentesimos;
    // Division truncates toward zero and the remainder keeps the sign, hence two tests: 1000 cents
    // at 525 give 525000, q 52 and r 5000, so 53; -1000 gives -53.
    const qint64 q = produto / 10000, r = produto % 10000;
    if (r >= 5000)
        return q + 1;
    if (r <= -5000)
        return q - 1;
    return q;
}

qint64 ValorLiquidoHoje(const DadosValorLiquido& t, const QDate& hoje) {
    if (t.baixado)
        return 0;
    const bool abatimento = t.abatimento > 0;
    const qint64 base = t.valor - (abatimento ? t.abatimento : 0);

    // without an original due date the due date counts; without either, nothing is late
    const QDate vencimento = t.vencimentoOriginal.isValid() ? t.vencimentoOriginal : t.vencimento;
    const QDate referencia = VencimentoReferencia(vencimento, hoje);
    const bool atrasado = referencia.isValid() && hoje > referencia;
    const qint64 multa = atrasado && t.multa > 0 ? t.multa : 0;
    const qint64 mora = atrasado && t.moraDiaria > 0 ? referencia.daysTo(hoje) * t.moraDiaria : 0;
    const qint64 juros = t.valorJuros > 0 ? t.valorJuros : 0;

    qint64 desconto = 0;
    if (t.dataDesconto.isValid() && t.dataDesconto >= hoje && t.desconto > 0)
        desconto = t.descontoEmValor ? t.desconto : Percentual(t.valor, t.desconto);
    qint64 diario = 0;
    // The original due date must lie after today here, so this discount never meets the fine or
    // the late interest.
    if (t.vencimentoOriginal.isValid() && t.vencimentoOriginal > hoje && t.descontoDiario > 0)
        diario = t.descontoDiario * hoje.daysTo(t.vencimentoOriginal);

    const qint64 soma = base + multa + mora + juros;
    qint64 resultado;
    // Value 100000, rebate 10000, discount 5000 and daily discount 300 give 85000; without the
    // rebate both discounts apply and give 94700.
    if (!abatimento)
        resultado = soma - desconto - diario;
    else if (desconto > 0)
        resultado = soma - desconto;
    else
        resultado = soma - diario;
    return resultado + t.taxaBoleto;
}

QString LimpaNumeroTitulo(const QString& numero) {
    static const QHash<QChar, QChar> mapa = [] {
        QHash<QChar, QChar> m;
        auto troca = [&m](const char* de, char para) {
            for (QChar c : QString::fromUtf8(de))
                m.insert(c, QChar::fromLatin1(para));
        };
        troca("$@^`~ª´º", '.');
        troca("ÀÁÂÃÄ", 'A');
        troca("ÈÉÊË", 'E');
        troca("ÌÍÎÏ", 'I');
        troca("ÒÓÔÕÖ", 'O');
        troca("ÙÚÛÜ", 'U');
        troca("àáâãä", 'a');
        troca("èéêë", 'e');
        troca("ìíîï", 'i');
        troca("òóôõö", 'o');
        troca("ùúûü", 'u');
        return m;
    }();
    QString limpo = numero;
    // One character replaces one, so the length stays; a character missing from the table is its
    // own default.
    for (QChar& c : limpo)
        c = mapa.value(c, c);
    return limpo;
}

bool VencimentoAlemDoLimite(const QDate& emissao, const QDate& vencimento, int dias) {
    if (dias <= 0 || !emissao.isValid() || !vencimento.isValid())
        return false;
    // With a limit of 30, an issue on 1 June allows 1 July but not 2 July.
    return emissao.daysTo(vencimento) > dias;
}

bool FavorecidoAlterado(double novo, double armazenado) {
    if (novo <= 0 && armazenado <= 0)
        return false;
    return novo != armazenado;
}

QString TipoDescontoArmazenado(const QString& tipoMostrado) {
    return tipoMostrado == QLatin1String("%") ? QStringLiteral("P") : QStringLiteral("V");
}

} // namespace kerva::payables
