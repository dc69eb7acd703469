/*
 * Decides whether a DDA item may be marked for payment, what difference a title's open value
 * leaves and which open values are acceptable, and words the outcome in Portuguese. Money is
 * compared as integer cents: Centavos rounds a double once, and the equality tests after that are
 * exact. PodeMarcar yields a Veredicto that MensagemVeredicto turns into the message for one item,
 * or that ItensPulados::conta can tally for MensagemItensPulados to report in bulk. The functions
 * share no state, so no order of calls is needed.
 */
#include "dda/regras/DdaRegras.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace kerva::dda {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("DdaRegras", texto);
}

// Cents as the user reads them: "1.234,56".
QString TextoBrasileiro(Cents valor) {
    const bool negativo = valor < 0;
    const qint64 absoluto = negativo ? -valor : valor;
    QString inteiros = QString::number(absoluto / 100);
    // Goes from the right, so an inserted point never shifts the positions still to visit: 1234567
    // gets one at 4, then at 1, giving 1.234.567.
    for (int i = int(inteiros.size()) - 3; i > 0; i -= 3)
        inteiros.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiros + QLatin1Char(',') +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

Cents Centavos(double valor) {
    // Rounds instead of truncating because the product can fall just short: 19.99 * 100.0 is
    // 1998.9999999999998 in a double and must give 1999.
    return std::llround(valor * 100.0);
}

QString TextoDecimal(Cents valor) {
    // The sign is set apart because the division loses it below one unit: -10 / 100 is 0, yet the
    // text must be -0.10.
    const bool negativo = valor < 0;
    const qint64 absoluto = negativo ? -valor : valor;
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

Veredicto PodeMarcar(const ItemParaMarcar& item, const RegrasMarcacao& regras) {
    if (!item.titulo || *item.titulo == 0)
        return Veredicto::SemTitulo;
    // Tested before the values, so a title marked elsewhere is reported as such even when the
    // amounts differ too.
    if (item.outroBoleto)
        return Veredicto::TituloJaMarcado;
    // Without an open value there is nothing to compare and the item passes. Open 10000 against
    // document 9990 is refused when similar titles are in use and the user lacks the permission.
    if (regras.similaridade && !regras.permissaoSimilar && item.valorAbertoTitulo &&
        *item.valorAbertoTitulo != item.valorDocumento)
        return Veredicto::SemPermissaoSimilar;
    return Veredicto::Permitido;
}

QString DescricaoBoleto(const BoletoMarcado& boleto) {
    QString texto;
    if (!boleto.nossoNumero.trimmed().isEmpty())
        texto = tr("Nosso Número %1").arg(boleto.nossoNumero.trimmed());
    else if (!boleto.numeroPagamento.trimmed().isEmpty())
        texto = tr("Número Pagamento %1").arg(boleto.numeroPagamento.trimmed());
    else
        texto = tr("item %1").arg(boleto.item);
    QStringList detalhes;
    if (!boleto.fornecedor.trimmed().isEmpty())
        detalhes << boleto.fornecedor.trimmed();
    if (boleto.valorDocumento)
        detalhes << tr("valor %1").arg(TextoBrasileiro(*boleto.valorDocumento));
    if (!detalhes.isEmpty())
        texto += QStringLiteral(" (") + detalhes.join(QStringLiteral(", ")) + QLatin1Char(')');
    return texto;
}

QString MensagemVeredicto(Veredicto v, const ItemParaMarcar& item) {
    switch (v) {
    case Veredicto::Permitido:
        return {};
    case Veredicto::SemTitulo:
        return tr("Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, "
                  "verifique!");
    case Veredicto::TituloJaMarcado:
        // The key goes in first and the description last, so a percent sign followed by a digit in
        // a supplier's name is not taken for a placeholder.
        return tr("O título (Chave: %1) já está marcado para pagamento pelo boleto %2. Desmarque aquele "
                  "boleto antes de marcar este, para que o título não seja pago duas vezes.")
            .arg(item.titulo.value_or(0))
            .arg(item.outroBoleto ? DescricaoBoleto(*item.outroBoleto) : QString());
    case Veredicto::SemPermissaoSimilar:
        return tr("Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por "
                  "favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!");
    }
    return {};
}

OcorrenciaDiferenca OcorrenciaDaDiferenca(std::optional<Cents> valorAberto, Cents valorDocumento) {
    if (!valorAberto || *valorAberto == valorDocumento)
        return {};
    // Open 10000 against document 9500 gives a Desconto of 500; the reverse gives an Acrescimo of
    // 500.
    if (*valorAberto > valorDocumento)
        return {OcorrenciaDiferenca::Desconto, *valorAberto - valorDocumento};
    return {OcorrenciaDiferenca::Acrescimo, valorDocumento - *valorAberto};
}

std::optional<qint64> LeChaveDigitada(const QString& texto) {
    const QString t = texto.trimmed();
    // Eighteen digits always fit a qint64, whose maximum has nineteen, so toLongLong below cannot
    // overflow.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qint64 chave = t.toLongLong();
    if (chave <= 0)
        return std::nullopt;
    return chave;
}

qint64 MargemCentesimos(double margemPercentual) {
    return std::llround(margemPercentual * 100.0);
}

bool ValorDoTituloAceito(Cents valorAberto, Cents valorDocumento, bool similaridade,
                         qint64 margemCentesimos) {
    if (!similaridade)
        return valorAberto >= valorDocumento;
    // |aberto − documento| ≤ documento × margem / 100 %, without rounding: both sides × 10,000
    const __int128 diferenca = static_cast<__int128>(valorAberto) - valorDocumento;
    // 128 bits hold the product of two 64-bit values. Document 10000 with margin 500 allows
    // 5,000,000: open 10500 gives exactly that and is accepted, 10501 gives 5,010,000 and is not.
    const __int128 distancia = (diferenca < 0 ? -diferenca : diferenca) * 10000;
    const __int128 documento = valorDocumento < 0 ? -static_cast<__int128>(valorDocumento) : valorDocumento;
    return distancia <= documento * margemCentesimos;
}

// A server refusal is no Veredicto, so recusadosServidor and primeiroErro are left untouched here.
void ItensPulados::conta(Veredicto v) {
    switch (v) {
    case Veredicto::SemTitulo:
        ++semTitulo;
        break;
    case Veredicto::TituloJaMarcado:
        ++tituloJaMarcado;
        break;
    case Veredicto::SemPermissaoSimilar:
        ++semPermissaoSimilar;
        break;
    case Veredicto::Permitido:
        break;
    }
}

QString MensagemItensPulados(const ItensPulados& p) {
    if (p.total() == 0)
        return {};
    QStringList linhas;
    linhas << (p.total() == 1 ? tr("1 item não foi marcado:")
                              : tr("%1 itens não foram marcados:").arg(p.total()));
    if (p.semTitulo)
        linhas << tr("- sem título vinculado: %1").arg(p.semTitulo);
    if (p.tituloJaMarcado)
        linhas << tr("- título já marcado para pagamento por outro boleto: %1").arg(p.tituloJaMarcado);
    if (p.semPermissaoSimilar)
        linhas << tr("- valor diferente do título, sem permissão para títulos similares: %1")
                      .arg(p.semPermissaoSimilar);
    if (p.recusadosServidor) {
        linhas << tr("- recusados pelo banco de dados: %1").arg(p.recusadosServidor);
        if (!p.primeiroErro.isEmpty())
            linhas << tr("  Erro: %1").arg(p.primeiroErro);
    }
    return linhas.join(QStringLiteral("\r\n"));
}

} // namespace kerva::dda
