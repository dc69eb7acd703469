// libFuzzer target of the return-file readers. Any bytes, read as each of the three layouts, give
// either a reader or a failure that names a line of the file; a reader gives every boleto or the
// failure of that boleto; and what a reader gives is a value the import may store: no negative
// amount, no discount of a percentage above the document, dates that exist, lines of the file.
#include "dda/readers/DdaReader.h"
#include "dda/readers/DdaReader240.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kerva;

namespace {

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

// Bar-code layouts as a bank's configuration may hold them: the standard one, none at all (the
// boleto is not configured), and one whose positions come from the input (odd, past the end,
// negative).
DdaBoletoLookup boletoLayouts(const uint8_t* data, size_t size) {
    const int at = size > 0 ? int(int8_t(data[0])) : 1;
    const int length = size > 1 ? int(int8_t(data[1])) : 10;
    return [at, length](int bank) -> QList<DdaBoletoField> {
        switch (bank % 3) {
        case 0:
            return {{QStringLiteral("FATOR_VENCIMENTO"), 6, 4, std::nullopt},
                    {QStringLiteral("VALOR_DOCUMENTO"), 10, 10, 7},
                    {QStringLiteral("CAMPO_LIVRE"), 20, 25, std::nullopt},
                    {QStringLiteral("DIGITO_CODIGO_BARRA"), 5, 1, std::nullopt}};
        case 1:
            return {{QStringLiteral("VALOR_DOCUMENTO"), at, length, std::nullopt},
                    {QStringLiteral("DIGITO_CODIGO_BARRA"), length, at, std::nullopt}};
        default:
            return {};
        }
    };
}

void checkItem(const DdaReader& reader, const DdaItem& item) {
    expect(item.line >= 2 && item.line < reader.lineCount(), "item line outside the details");
    expect(item.lineH == 0 || (item.lineH == item.line + 1 && item.lineH < reader.lineCount()),
           "segment H not right after its G");
    expect(item.valorDoc && *item.valorDoc >= 0, "document value missing or negative");
    for (const auto& amount : {item.valorPagamento, item.valorDesconto, item.valorAcrescimo})
        expect(!amount || *amount >= 0, "negative amount");
    for (const auto& date : {item.dataVencimento, item.dataEmissaoDoc, item.dataEfetivacaoPag})
        expect(!date || date->isValid(), "invalid date");
    expect(item.parameters().size() == 37, "item parameters");
}

// A percentage discount of the 240 layouts never exceeds the document: recompute the last one that
// applies from the raw lines.
void checkPercentage(const DdaReader& reader, const DdaItem& item, const QByteArray& bytes) {
    if (reader.layout() == DdaLayout::Bradesco500 || !item.valorDesconto)
        return;
    const QList<QByteArray> lines = bytes.split('\n');
    const auto code = [&](int line, int position) -> char {
        const QByteArray& l = lines.at(line - 1);
        return l.at(position - 1);
    };
    const auto isPercentage = [](char c) { return c == '2' || c == '5' || c == '6'; };
    const auto applies = [&](char c) { return isPercentage(c) || c == '1' || c == '3' || c == '4'; };
    char last = code(item.line, 205);
    if (item.lineH) {
        if (applies(code(item.lineH, 74)))
            last = code(item.lineH, 74);
        if (applies(code(item.lineH, 98)))
            last = code(item.lineH, 98);
    }
    if (isPercentage(last))
        expect(*item.valorDesconto <= *item.valorDoc, "percentage discount above the document");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DdaBoletoLookup layouts = boletoLayouts(data, size);
    for (const DdaLayout layout : {DdaLayout::Bradesco500, DdaLayout::Bradesco240, DdaLayout::Santander240}) {
        auto opened = DdaReader::open(bytes, layout);
        if (!opened) {
            expect(!opened.failure().message.isEmpty(), "failure without a message");
            expect(opened.failure().line >= 0, "failure line");
            continue;
        }
        const DdaReader& reader = *opened.value();
        expect(reader.itemCount() > 0, "a file without boletos");
        expect(reader.header().dataArquivo && reader.header().dataArquivo->isValid(), "file date");
        expect(reader.header().parameters().size() == 5, "header parameters");
        const qsizetype length = ddaLineLength(layout);
        expect(reader.text().size() == reader.lineCount() * (length + 2) - 2, "file text");
        for (int i = 0; i < reader.itemCount(); ++i) {
            const auto item = reader.item(i, layouts);
            if (!item) {
                expect(!item.failure().message.isEmpty(), "item failure without a message");
                expect(item.failure().line >= 2 && item.failure().line < reader.lineCount(),
                       "item failure outside the details");
                continue;
            }
            checkItem(reader, item.value());
            checkPercentage(reader, item.value(), bytes);
        }
    }
    return 0;
}
