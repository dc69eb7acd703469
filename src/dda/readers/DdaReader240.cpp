/*
 * Reads the return files with lines of 240 positions. scan walks the lines once, checks the
 * nesting of file, batches and records, and notes for each boleto the line of its G record and of
 * the H that may follow. item later decodes one boleto from those line numbers, so a bad field
 * shows up only when its boleto is asked for. It fills the fixed fields first, then the due date,
 * the pieces of the bar code and last the discounts, which need the values read before them.
 */
#include "dda/readers/DdaReader240.h"

#include "dda/readers/FixedLayout.h"

#include <limits>

namespace kerva {

namespace {

using K = FieldKind;
using H = DdaHeader;
using I = DdaItem;

// Positions count from 1 and include both ends, so 18 to 61 is a bar code of 44 characters.
constexpr int kBarcodeFirst = 18, kBarcodeLast = 61;

// Each row gives first and last position, the kind of conversion, the member filled and the name
// shown in error messages. Positions 19 to 32, for instance, are 14 characters.
const FixedField<H> kHeader[] = {
    {19, 32, K::Text, &H::cnpjEmpresa, "CNPJ da empresa"},
    {33, 52, K::Text, &H::codigoConvenioBanco, "CODIGO_CONVENIO_BANCO"},
    {144, 151, K::DateDmyStrict, &H::dataArquivo, "DATA_ARQUIVO"},
    {158, 163, K::Number, &H::numeroRetornoBanco, "NUMERO_RETORNO_BANCO"},
};

// The due date is missing from this table because its position depends on a marker; readDueDate
// handles it.
const FixedField<I> kSegmentG[] = {
    {62, 62, K::Number, &I::tipoInscricaoFornecedor, "TIPO_INSCRICAO_FORNECEDOR"},
    {64, 77, K::Text, &I::cnpjFornecedor, "CNPJ_FORNECEDOR"},
    {78, 107, K::Text, &I::nomeFornecedor, "NOME_FORNECEDOR"},
    {18, 20, K::Number, &I::codigoBancoFornecedor, "CODIGO_BANCO_FORNECEDOR"}, // bar code 1-3
    {163, 167, K::Text, &I::agenciaFornecedor, "AGENCIA_FORNECEDOR"},
    {168, 168, K::Text, &I::digitoAgenciaFornecedor, "DIGITO_AGENCIA_FORNECEDOR"},
    {148, 162, K::Text, &I::numeroPagamento, "NUMERO_PAGAMENTO"},
    {179, 179, K::Text, &I::carteira, "CARTEIRA"},
    {182, 189, K::DateDmy, &I::dataEmissaoDoc, "DATA_EMISSAO_DOC"},
    {116, 130, K::Amount, &I::valorDoc, "VALOR_DOC"},
    {146, 147, K::NumberOrNull, &I::moeda, "MOEDA"},
};

// Due date: a date, or a marker saying where the date really is.
std::optional<FieldError> readDueDate(QByteArrayView g, DdaItem& item) {
    // Positions 108 to 115 hold either the date or a marker of eight equal digits. With "11111111"
    // the date is read from 182 to 189, with "99999999" from 232 to 239. An error then names the
    // positions really read.
    const QByteArrayView marker = trimBlanks(fieldBytes(g, 108, 115));
    int first = 108;
    K kind = K::DateDmy;
    if (marker == "11111111") { // the issue date
        first = 182;
        kind = K::DateDmyStrict;
    } else if (marker == "99999999") {
        first = 232;
        kind = K::DateDmyStrict;
    }
    FieldValue v;
    if (auto error = readField(g, first, first + 7, kind, "DATA_VENCIMENTO", v))
        return error;
    detail::assign(item.dataVencimento, v);
    return std::nullopt;
}

// A trailer's count of records: blank when the bank does not give it, else the number counted.
bool countMatches(QByteArrayView trailer, int first, int last, int counted) {
    // The count is cut out of the trailer and read as a field of its own, from position 1 to its
    // size. A count that does not convert is a mismatch, and std::get runs only after a successful
    // read.
    const QByteArrayView raw = fieldBytes(trailer, first, last);
    if (trimBlanks(raw).isEmpty())
        return true;
    FieldValue v;
    return !readField(raw, 1, int(raw.size()), K::Number, "", v) && std::get<qint64>(v) == counted;
}

// Gives the first row of that name, or null. The pointer leads into the caller's list, which must
// outlive its use.
const DdaBoletoField* findRow(const QList<DdaBoletoField>& rows, QStringView name) {
    for (const auto& row : rows) {
        if (row.nomeCampo == name)
            return &row;
    }
    return nullptr;
}

} // namespace

std::optional<DdaFailure> DdaReader240::scan() {
    // File header "0", then batches (header "1", records "2" to "4", trailer "5"), then the file
    // trailer "9". A header or trailer out of its place is a second file joined to this one, or a
    // file cut short; a trailer's count of records that is given must match.
    const int last = lineCount();
    if (last == 0)
        return structureFailure(0);
    if (recordType(1) != '0')
        return structureFailure(1);
    int batchHeader = 0; // line of the open batch's header; 0 outside a batch
    // The last line is left out, since it must be the file trailer and is checked after the loop.
    for (int n = 2; n < last; ++n) {
        const QByteArrayView l = line(n);
        switch (recordType(n)) {
        case '1':
            if (batchHeader)
                return structureFailure(n);
            batchHeader = n;
            break;
        case '2':
        case '4':
            if (!batchHeader)
                return structureFailure(n);
            break;
        case '3':
            if (!batchHeader)
                return structureFailure(n);
            // Index 13 is position 14, the segment letter. Segments other than G and H are passed
            // over without a failure.
            if (l.at(13) == 'G') {
                m_boletos.append({n, 0});
            } else if (l.at(13) == 'H') {
                // An H completes the G on the line before it; any other H has nowhere to go.
                if (m_boletos.isEmpty() || m_boletos.last().lineG != n - 1)
                    return structureFailure(n);
                // A second H in a row fails the test above, because the line before it is then an
                // H and not the G.
                m_boletos.last().lineH = n;
            }
            break;
        case '5':
            if (!batchHeader || !countMatches(l, 18, 23, n - batchHeader + 1))
                return structureFailure(n);
            batchHeader = 0;
            break;
        default:
            return structureFailure(n);
        }
    }
    // The last line must be type "9" with no batch left open. Its count covers every line of the
    // file, the header and itself included.
    if (last < 2 || batchHeader || recordType(last) != '9' || !countMatches(line(last), 24, 29, last))
        return structureFailure(last);
    // A well-formed file without a single G record has nothing to import.
    if (m_boletos.isEmpty())
        return structureFailure(0);
    return std::nullopt;
}

std::optional<DdaFailure> DdaReader240::readHeader() {
    // Tested before the fields, so that a file of the wrong direction gets its own message and not
    // a conversion error.
    if (fieldBytes(line(1), 143, 143) == "1")
        return DdaFailure{DdaCheck::NotReturnFile, 1, ddamsg::naoRetorno()};
    DdaHeader& header = mutableHeader();
    if (auto error = readFields<H>(line(1), kHeader, header))
        return conversionFailure(1, *error);
    // In this layout the return number also serves as the communication code.
    if (layout() == DdaLayout::Bradesco240)
        header.codigoComunicacao = header.numeroRetornoBanco;
    return std::nullopt;
}

DdaResult<DdaItem> DdaReader240::item(int index, const DdaBoletoLookup& boletoLayout) const {
    // The index must lie within the list built by scan; it is not checked here.
    const Boleto& boleto = m_boletos.at(index);
    const QByteArrayView g = line(boleto.lineG);
    DdaItem item;
    item.line = boleto.lineG;
    item.lineH = boleto.lineH;
    // The first 8 of the 14 positions of the supplier's CNPJ (64 to 77), which form its root.
    item.cnpjRoot = decodeWindows1252(fieldBytes(g, 64, 71));
    if (auto error = readFields<I>(g, kSegmentG, item))
        return conversionFailure(item.line, *error);
    if (auto error = readDueDate(g, item))
        return conversionFailure(item.line, *error);
    const QByteArrayView barcode = fieldBytes(g, kBarcodeFirst, kBarcodeLast);
    // A blank bar code leaves the member unset.
    if (!trimBlanks(barcode).isEmpty())
        item.codigoBarraBoleto = decodeWindows1252(barcode); // as read
    item.seuNumero = item.numeroPagamento;
    item.finalidadeDoc = 3;
    item.tipoConta = 1;
    // Compares the bank at the start of the bar code with the bank of the layout. In a Bradesco
    // file a bar code starting with 237 gives "30", and one starting with 001 gives "31".
    item.modalidadePagamento =
        item.codigoBancoFornecedor == ddaBankCode(layout()) ? QStringLiteral("30") : QStringLiteral("31");

    // The rows are looked up by the bank of the bar code, not by the bank that sent the file.
    // Without a lookup the list is empty, and applyBoletoLayout refuses the boleto as not
    // configured.
    const auto rows = boletoLayout ? boletoLayout(int(*item.codigoBancoFornecedor)) : QList<DdaBoletoField>();
    if (auto failure = applyBoletoLayout(item, rows))
        return *failure;
    // Must follow applyBoletoLayout, since a percentage is taken of the valorPagamento it sets.
    if (auto failure = applyDiscount(item, g, item.line, 205, 214, 228, true))
        return *failure;

    if (boleto.lineH) {
        const QByteArrayView h = line(boleto.lineH);
        if (auto failure = applyDiscount(item, h, boleto.lineH, 74, 83, 95, false))
            return *failure;
        if (auto failure = applyDiscount(item, h, boleto.lineH, 98, 107, 119, false))
            return *failure;
        if (layout() == DdaLayout::Bradesco240) {
            FieldValue v;
            readField(h, 161, 180, K::Text, "NOSSO_NUMERO", v);
            // A blank field leaves nossoNumero as it was.
            if (!std::holds_alternative<std::monostate>(v))
                detail::assign(item.nossoNumero, v);
        }
    }
    return item;
}

std::optional<DdaFailure> DdaReader240::applyBoletoLayout(DdaItem& item, const QList<DdaBoletoField>& rows) {
    // One byte per character, so that the positions of the rows match the bytes.
    const QByteArray barcode = item.codigoBarraBoleto.value_or(QString()).toLatin1();
    const auto piece = [&](const DdaBoletoField* row, FieldKind kind, const char* name,
                           FieldValue& v) -> std::optional<DdaFailure> {
        // A row that is not configured is no failure; the value just stays empty. Only
        // VALOR_DOCUMENTO is required, as checked below.
        if (!row)
            return std::nullopt;
        // Rows count from the start of the bar code: posicao 10 with tamanho 10 reads its
        // characters 10 to 19. A failure adds 17 and reports positions 27 to 36 of the line.
        if (auto error = readField(barcode, row->posicao, row->posicao + row->tamanho - 1, kind, name, v)) {
            // named by its place in the line, like every other field
            error->first += kBarcodeFirst - 1;
            error->last += kBarcodeFirst - 1;
            return DdaFailure{DdaCheck::Conversion, item.line, error->message(item.line)};
        }
        return std::nullopt;
    };

    const DdaBoletoField* value = findRow(rows, u"VALOR_DOCUMENTO");
    if (!value)
        return DdaFailure{DdaCheck::BoletoNotConfigured, item.line,
                          ddamsg::boletoNaoConfigurado(QString::fromLatin1(barcode.left(3)))};
    item.idTipoCodbar = value->idTipoCodbar;
    FieldValue v;
    if (auto failure = piece(value, K::Amount, "VALOR_PAGAMENTO", v))
        return failure;
    detail::assign(item.valorPagamento, v);

    // All three are read before any is assigned, so a failure leaves none of them half done.
    FieldValue fator, livre, digito;
    if (auto failure = piece(findRow(rows, u"FATOR_VENCIMENTO"), K::Text, "FATOR_VENCIMENTO", fator))
        return failure;
    if (auto failure = piece(findRow(rows, u"CAMPO_LIVRE"), K::Text, "CAMPO_LIVRE", livre))
        return failure;
    if (auto failure =
            piece(findRow(rows, u"DIGITO_CODIGO_BARRA"), K::NumberOrNull, "DIGITO_CODIGO_BARRA", digito))
        return failure;
    detail::assign(item.fatorVencimento, fator);
    detail::assign(item.campoLivre, livre);
    detail::assign(item.digitoCodigoBarra, digito);
    return std::nullopt;
}

std::optional<DdaFailure> DdaReader240::applyDiscount(DdaItem& item, QByteArrayView line, int lineNumber,
                                                      int codePosition, int first, int last,
                                                      bool clearOnOtherCode) {
    const QByteArrayView code = fieldBytes(line, codePosition, codePosition);
    const char c = code.isEmpty() ? ' ' : code.front();
    // Codes 1, 3 and 4 carry an amount, codes 2, 5 and 6 a percentage. Any other code, blank
    // included, means no discount here: it either clears the value or leaves it, as the caller
    // asks.
    const bool amount = c == '1' || c == '3' || c == '4';
    const bool percentage = c == '2' || c == '5' || c == '6';
    if (!amount && !percentage) {
        if (clearOnOtherCode)
            item.valorDesconto.reset();
        return std::nullopt;
    }
    FieldValue v;
    // Both sorts are read as an amount, a whole number of hundredths. For a percentage, 1000 thus
    // means 10.00%.
    if (auto error = readField(line, first, last, K::Amount, "VALOR_DESCONTO", v))
        return DdaFailure{DdaCheck::Conversion, lineNumber, error->message(lineNumber)};
    const qint64 read = std::get<qint64>(v);
    if (amount) {
        item.valorDesconto = read; // as the bank sent it
        return std::nullopt;
    }
    // A percentage that gives more than the document is worth is a damaged field, not a discount.
    const std::optional<Cents> discount = percentOf(item.valorPagamento.value_or(0), read);
    const Cents document = item.valorDoc.value_or(0);
    // The percentage is taken of the payment value but limited by the document value; a discount
    // equal to the document passes.
    if (!discount || *discount < 0 || *discount > document) {
        return DdaFailure{DdaCheck::Conversion, lineNumber,
                          QStringLiteral("Erro na linha %1 do arquivo, VALOR_DESCONTO (posições %2 a %3): "
                                         "\"%4\" dá um desconto maior que o valor do documento, %5.")
                              .arg(lineNumber)
                              .arg(first)
                              .arg(last)
                              .arg(decodeWindows1252(fieldBytes(line, first, last)), formatCents(document))};
    }
    item.valorDesconto = *discount;
    return std::nullopt;
}

std::optional<Cents> DdaReader240::percentOf(Cents value, qint64 hundredthsOfPercent) {
    // The product of two 64-bit numbers can exceed 64 bits, so it is computed in 128.
    const __int128 product = static_cast<__int128>(value) * hundredthsOfPercent;
    const __int128 divisor = 10000; // hundredths of a percent
    __int128 quotient = product / divisor;
    const __int128 twiceRest = 2 * (product % divisor);
    // Rounds to the nearest cent, and an exact half to the even one. 2.50% of 12345 is 3086250 /
    // 10000 = 308 rest 6250, which gives 309. At 1.00%, 50 cents give 0 and 150 cents give 2.
    if (twiceRest > divisor || (twiceRest == divisor && (quotient & 1)))
        ++quotient;
    // Checked before the narrowing cast; the caller turns the empty result into a conversion
    // failure.
    if (quotient > std::numeric_limits<Cents>::max() || quotient < std::numeric_limits<Cents>::min())
        return std::nullopt;
    return static_cast<Cents>(quotient);
}

} // namespace kerva
