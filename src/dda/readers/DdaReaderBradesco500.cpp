#include "dda/readers/DdaReaderBradesco500.h"

#include "dda/readers/FixedLayout.h"

namespace kerva {

namespace {

using K = FieldKind;
using H = DdaHeader;
using I = DdaItem;

// Positions are 1-based and inclusive. The two numbers must be present and the date must be real,
// or the header is refused; a blank CNPJ merely stays null.
const FixedField<H> kHeader[] = {
    {2, 9, K::Number, &H::codigoComunicacao, "CODIGO_COMUNICACAO"},
    {11, 25, K::Text, &H::cnpjEmpresa, "CNPJ da empresa"},
    {74, 78, K::Number, &H::numeroRetornoBanco, "NUMERO_RETORNO_BANCO"},
    {79, 86, K::DateYmdStrict, &H::dataArquivo, "DATA_ARQUIVO"},
};

// The kind decides what a bad or blank field does: a blank Number or Amount fails the boleto, an
// impossible DateYmd becomes null, and a zero TIPO_CONTA becomes null. CNPJ_FILIAL is cut out of
// CNPJ_FORNECEDOR, so positions 12 to 15 are read twice on purpose.
const FixedField<I> kDetail[] = {
    {2, 2, K::Number, &I::tipoInscricaoFornecedor, "TIPO_INSCRICAO_FORNECEDOR"},
    {4, 17, K::Text, &I::cnpjFornecedor, "CNPJ_FORNECEDOR"},
    {18, 47, K::Text, &I::nomeFornecedor, "NOME_FORNECEDOR"},
    {12, 15, K::Text, &I::cnpjFilial, "CNPJ_FILIAL"},
    {96, 98, K::Number, &I::codigoBancoFornecedor, "CODIGO_BANCO_FORNECEDOR"},
    {99, 103, K::Text, &I::agenciaFornecedor, "AGENCIA_FORNECEDOR"},
    {104, 104, K::Text, &I::digitoAgenciaFornecedor, "DIGITO_AGENCIA_FORNECEDOR"},
    {105, 117, K::Number, &I::numeroContaFornecedor, "NUMERO_CONTA_FORNECEDOR"},
    {118, 119, K::Text, &I::digitoContaFornecedor, "DIGITO_CONTA_FORNECEDOR"},
    {120, 135, K::Text, &I::numeroPagamento, "NUMERO_PAGAMENTO"},
    {136, 138, K::Text, &I::carteira, "CARTEIRA"},
    {139, 150, K::Text, &I::nossoNumero, "NOSSO_NUMERO"},
    {151, 165, K::Text, &I::seuNumero, "SEU_NUMERO"},
    {166, 173, K::DateYmd, &I::dataVencimento, "DATA_VENCIMENTO"},
    {174, 181, K::DateYmd, &I::dataEmissaoDoc, "DATA_EMISSAO_DOC"},
    {195, 204, K::Amount, &I::valorDoc, "VALOR_DOC"},
    {205, 219, K::Amount, &I::valorPagamento, "VALOR_PAGAMENTO"},
    {220, 234, K::Amount, &I::valorDesconto, "VALOR_DESCONTO"},
    {235, 249, K::Amount, &I::valorAcrescimo, "VALOR_ACRESCIMO"},
    {250, 251, K::Text, &I::tipoDocumento, "TIPO_DOCUMENTO"},
    {252, 261, K::Number, &I::numeroNotaFiscal, "NUMERO_NOTA_FISCAL"},
    {262, 263, K::Text, &I::serieNotaFiscal, "SERIE_NOTA_FISCAL"},
    {264, 265, K::Text, &I::modalidadePagamento, "MODALIDADE_PAGAMENTO"},
    {266, 273, K::DateYmd, &I::dataEfetivacaoPag, "DATA_EFETIVACAO_PAG"},
    {274, 276, K::Text, &I::moeda, "MOEDA"},
    {277, 278, K::Text, &I::situacaoAgendamento, "SITUACAO_AGENDAMENTO"},
    {289, 289, K::Number, &I::tipoMovimento, "TIPO_MOVIMENTO"},
    {290, 291, K::Text, &I::codigoMovimento, "CODIGO_MOVIMENTO"},
    {479, 479, K::NumberNonZero, &I::tipoConta, "TIPO_CONTA"},
};

// A boleto of another bank settled through Bradesco carries its bar-code pieces.
const FixedField<I> kOtherBankBoleto[] = {
    {374, 398, K::Text, &I::campoLivre, "CAMPO_LIVRE"},
    {399, 399, K::NumberOrNull, &I::digitoCodigoBarra, "DIGITO_CODIGO_BARRA"},
    {400, 400, K::NumberOrNull, &I::moeda, "MOEDA"},
    {401, 402, K::NumberOrNull, &I::reconhecimentoDivida, "RECONHECIMENTO_DIVIDA"},
    {403, 406, K::NumberOrNull, &I::codigoMotivoAlegacao, "CODIGO_MOTIVO_ALEGACAO"},
};

// Positions 381 and 382 lie inside the CAMPO_LIVRE of the table above, so the two tables are
// alternatives and must not both be applied to one line.
const FixedField<I> kOwnBoleto[] = {
    {381, 382, K::NumberNonZero, &I::finalidadeDoc, "FINALIDADE_DOC"},
};

} // namespace

std::optional<DdaFailure> DdaReaderBradesco500::scan() {
    // Header "0", details "1", trailer "9": a header or trailer anywhere else is a second file
    // joined to this one, and a last line that is not the trailer a file cut short.
    const int last = lineCount();
    if (last == 0)
        return structureFailure(0);
    if (recordType(1) != '0')
        return structureFailure(1);
    for (int n = 2; n < last; ++n) {
        if (recordType(n) != '1')
            return structureFailure(n);
    }
    // A lone "0" line gets past the loop, so the length test keeps the header from counting as its
    // own trailer.
    if (last < 2 || recordType(last) != '9')
        return structureFailure(last);
    if (itemCount() == 0)
        return structureFailure(0);
    return std::nullopt;
}

std::optional<DdaFailure> DdaReaderBradesco500::readHeader() {
    // Tested before the fields are converted, so a file of the wrong kind gets this message and
    // not one about a bad number.
    if (fieldBytes(line(1), 106, 106) == "0")
        return DdaFailure{DdaCheck::NotReturnFile, 1, ddamsg::naoRetorno()};
    if (auto error = readFields<H>(line(1), kHeader, mutableHeader()))
        return conversionFailure(1, *error);
    return std::nullopt;
}

DdaResult<DdaItem> DdaReaderBradesco500::item(int index, const DdaBoletoLookup&) const {
    const int number = index + 2;
    const QByteArrayView l = line(number);
    DdaItem item;
    item.line = number;
    item.cnpjRoot = decodeWindows1252(fieldBytes(l, 4, 11));
    if (auto error = readFields<I>(l, kDetail, item))
        return conversionFailure(number, *error);

    // Modality "30" with bank "341" selects the other-bank table; "30" with "237", or a different
    // modality, selects the own-bank one.
    const bool otherBankBoleto =
        trimBlanks(fieldBytes(l, 264, 265)) == "30" && fieldBytes(l, 96, 98) != "237";
    using Fields = std::span<const FixedField<I>>;
    // The arrays differ in length and so in type; the spans give the conditional one common type.
    // This read comes second because the other-bank table targets MOEDA again, from position 400.
    if (auto error = readFields<I>(l, otherBankBoleto ? Fields(kOtherBankBoleto) : Fields(kOwnBoleto), item))
        return conversionFailure(number, *error);
    return item;
}

} // namespace kerva
