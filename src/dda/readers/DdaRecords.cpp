/*
 * Turns a parsed header or boleto into column name and value pairs for the database row. Four
 * small helpers convert the optional members, one for each kind of value, and turn a missing one
 * into a null that still carries its type. Both parameter lists are built afresh from the current
 * members at each call, so they must be taken after the readers have finished filling the record.
 */
#include "dda/readers/DdaRecords.h"

namespace kerva {

namespace {

using Params = QList<std::pair<QString, QVariant>>;

// The null is built from a QMetaType rather than as a bare QVariant, so whoever binds it still
// knows that the column holds text.
QVariant text(const std::optional<QString>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<QString>());
}
// The cast picks QVariant's 64-bit constructor and keeps the value's type the same as that of the
// null. Zero is a value here, not a null.
QVariant number(const std::optional<qint64>& v) {
    return v ? QVariant(qlonglong(*v)) : QVariant(QMetaType::fromType<qlonglong>());
}
// Cents turn into a fraction at this point and no earlier, so sums and comparisons before it stay
// exact: 12345 becomes 123.45.
QVariant amount(const std::optional<Cents>& v) {
    return v ? QVariant(double(*v) / 100.0) : QVariant(QMetaType::fromType<double>());
}
// A missing date becomes a null of type QDate.
QVariant date(const std::optional<QDate>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<QDate>());
}

} // namespace

// The bank code is a plain int and therefore never null. cnpjEmpresa is left out: it stays in the
// header for the caller and is not stored under a column here.
Params DdaHeader::parameters() const {
    return {
        {QStringLiteral("CODIGO_BANCO"), codigoBanco},
        {QStringLiteral("CODIGO_COMUNICACAO"), number(codigoComunicacao)},
        {QStringLiteral("NUMERO_RETORNO_BANCO"), number(numeroRetornoBanco)},
        {QStringLiteral("DATA_ARQUIVO"), date(dataArquivo)},
        {QStringLiteral("CODIGO_CONVENIO_BANCO"), text(codigoConvenioBanco)},
    };
}

// The names must match the columns exactly, as nothing here checks them. line, lineH and cnpjRoot
// are not columns and are left out. A new member reaches the row only when it is added to this
// list, through the helper that fits its type: TIPO_MOVIMENTO goes as text, TIPO_CONTA as a
// number.
Params DdaItem::parameters() const {
    return {
        {QStringLiteral("TIPO_INSCRICAO_FORNECEDOR"), number(tipoInscricaoFornecedor)},
        {QStringLiteral("CNPJ_FORNECEDOR"), text(cnpjFornecedor)},
        {QStringLiteral("NOME_FORNECEDOR"), text(nomeFornecedor)},
        {QStringLiteral("CNPJ_FILIAL"), text(cnpjFilial)},
        {QStringLiteral("CODIGO_BANCO_FORNECEDOR"), number(codigoBancoFornecedor)},
        {QStringLiteral("AGENCIA_FORNECEDOR"), text(agenciaFornecedor)},
        {QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), text(digitoAgenciaFornecedor)},
        {QStringLiteral("NUMERO_CONTA_FORNECEDOR"), number(numeroContaFornecedor)},
        {QStringLiteral("DIGITO_CONTA_FORNECEDOR"), text(digitoContaFornecedor)},
        {QStringLiteral("NUMERO_PAGAMENTO"), text(numeroPagamento)},
        {QStringLiteral("CARTEIRA"), text(carteira)},
        {QStringLiteral("NOSSO_NUMERO"), text(nossoNumero)},
        {QStringLiteral("SEU_NUMERO"), text(seuNumero)},
        {QStringLiteral("DATA_VENCIMENTO"), date(dataVencimento)},
        {QStringLiteral("DATA_EMISSAO_DOC"), date(dataEmissaoDoc)},
        {QStringLiteral("VALOR_DOC"), amount(valorDoc)},
        {QStringLiteral("VALOR_PAGAMENTO"), amount(valorPagamento)},
        {QStringLiteral("VALOR_DESCONTO"), amount(valorDesconto)},
        {QStringLiteral("VALOR_ACRESCIMO"), amount(valorAcrescimo)},
        {QStringLiteral("TIPO_DOCUMENTO"), text(tipoDocumento)},
        {QStringLiteral("NUMERO_NOTA_FISCAL"), number(numeroNotaFiscal)},
        {QStringLiteral("SERIE_NOTA_FISCAL"), text(serieNotaFiscal)},
        {QStringLiteral("MODALIDADE_PAGAMENTO"), text(modalidadePagamento)},
        {QStringLiteral("DATA_EFETIVACAO_PAG"), date(dataEfetivacaoPag)},
        {QStringLiteral("MOEDA"), text(moeda)},
        {QStringLiteral("SITUACAO_AGENDAMENTO"), text(situacaoAgendamento)},
        {QStringLiteral("TIPO_MOVIMENTO"), text(tipoMovimento)},
        {QStringLiteral("CODIGO_MOVIMENTO"), text(codigoMovimento)},
        {QStringLiteral("FINALIDADE_DOC"), number(finalidadeDoc)},
        {QStringLiteral("TIPO_CONTA"), number(tipoConta)},
        {QStringLiteral("RECONHECIMENTO_DIVIDA"), number(reconhecimentoDivida)},
        {QStringLiteral("CODIGO_MOTIVO_ALEGACAO"), number(codigoMotivoAlegacao)},
        {QStringLiteral("DIGITO_CODIGO_BARRA"), number(digitoCodigoBarra)},
        {QStringLiteral("CAMPO_LIVRE"), text(campoLivre)},
        {QStringLiteral("CODIGO_BARRA_BOLETO"), text(codigoBarraBoleto)},
        {QStringLiteral("ID_TIPO_CODBAR"), number(idTipoCodbar)},
        {QStringLiteral("FATOR_VENCIMENTO"), text(fatorVencimento)},
    };
}

} // namespace kerva
