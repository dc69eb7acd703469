/*
 * Checks how return files in three fixed-width layouts are read, using small fixtures whose bytes
 * are altered one case at a time. In the table-driven tests a fixture is split into lines,
 * patched, joined again and opened by DdaReader, and then one field, header value or failure is
 * compared with its row. Opening checks the file as a whole, while a boleto's fields are converted
 * when item() is called, so the refusal table covers both stages. Other tests call the percentage
 * and bar-code functions directly, open files from disk, or read the sample files. No state passes
 * from one test to another.
 */
#include "dda/readers/DdaReader.h"
#include "dda/readers/DdaReader240.h"
#include "dda/readers/FixedLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace kerva;

namespace {

struct Patch {
    int line;
    // Counted from 1 in bytes of the Windows-1252 line, so an accented letter takes one position,
    // and the numbers agree with the positions named in the failure messages.
    int position;
    QByteArray bytes;
};
using Patches = QList<Patch>;

// The layout follows from the start of the file name, and a name with neither Bradesco prefix is
// taken as Santander 240. A fixture or sample for a further layout needs its own case here, or it
// is opened with the wrong record length or positions.
DdaLayout layoutOf(const QString& file) {
    if (file.startsWith(u"bradesco500"))
        return DdaLayout::Bradesco500;
    return file.startsWith(u"bradesco240") ? DdaLayout::Bradesco240 : DdaLayout::Santander240;
}

// Gives the records without their line ends, so that tests can cut, repeat and reorder them by
// index and choose the line end when joining.
QList<QByteArray> fixtureLines(const QString& file) {
    QFile f(QStringLiteral(KERVA_SOURCE_DIR "/tests/fixtures/dda/") + file);
    // Aborts the run, because QVERIFY returns without a value and so cannot be used in a function
    // that returns a list.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file));
    QList<QByteArray> lines = f.readAll().split('\n');
    // Splitting text that ends in a line end leaves an empty last piece, which is what goes here.
    // The fixture must therefore keep its final line end: without it, this would drop the file
    // trailer.
    lines.removeLast(); // after the last line end
    for (auto& l : lines) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return lines;
}

// The line end is added after the last line too. A test that wants a file without the final one
// chops it off, and a test that wants an empty extra line adds another line end.
QByteArray joined(const QList<QByteArray>& lines, const QByteArray& eol = "\r\n") {
    QByteArray bytes;
    for (const auto& l : lines)
        bytes += l + eol;
    return bytes;
}

// Patches apply in the order given to lines numbered as in the fixture, before any line end is put
// back, so a patch cannot shift the positions of another one. The result has CR LF line ends
// whatever the fixture has.
QByteArray fixtureWith(const QString& file, const Patches& patches) {
    QList<QByteArray> lines = fixtureLines(file);
    for (const auto& p : patches)
        lines[p.line - 1].replace(p.position - 1, p.bytes.size(), p.bytes);
    return joined(lines);
}

// The standard bar code: bank, currency, check digit, due-date factor, value, free field.
QList<DdaBoletoField> febrabanLayout(int) {
    // Positions count from 1 within the bar code, not the line. For
    // 23791987600001234560123456789012345678901234 they give check digit 1, factor 9876, value
    // 0000123456 (1234.56) and the last 25 digits as free field. The 7 on the value row is what
    // the reader stores as ID_TIPO_CODBAR. The same rows are returned for any bank.
    return {{QStringLiteral("FATOR_VENCIMENTO"), 6, 4, std::nullopt},
            {QStringLiteral("VALOR_DOCUMENTO"), 10, 10, 7},
            {QStringLiteral("CAMPO_LIVRE"), 20, 25, std::nullopt},
            {QStringLiteral("DIGITO_CODIGO_BARRA"), 5, 1, std::nullopt}};
}

// For tests in which opening is only preparation: a refusal ends the run with its message. Tests
// about refusals call DdaReader::open themselves to look at the failure. The caller takes
// ownership of the reader, moved out of the result.
std::unique_ptr<DdaReader> openOk(const QByteArray& bytes, DdaLayout layout) {
    auto opened = DdaReader::open(bytes, layout);
    if (!opened)
        qFatal("refused: %s", qPrintable(opened.failure().message));
    return std::move(opened.value());
}

// A name that is not in the list aborts instead of giving null. With a null, a misspelt field
// would pass in the many rows that expect null, such as "500 no bar code".
QVariant parameter(const QList<std::pair<QString, QVariant>>& params, const QString& name) {
    for (const auto& [n, v] : params) {
        if (n == name)
            return v;
    }
    qFatal("no parameter %s", qPrintable(name));
}

// Null expected: the value must be null. Doubles compare at two decimals, dates as dates.
void compareValue(const QVariant& actual, const QVariant& expected) {
    // Null is expected through an invalid QVariant, which is what the constant below and the
    // omitted discount of the samples are. A failed check here leaves this helper but not its
    // caller, which goes on to its next statement.
    if (!expected.isValid()) {
        QVERIFY2(actual.isNull(), qPrintable(QStringLiteral("expected null, got ") + actual.toString()));
        return;
    }
    QVERIFY2(!actual.isNull(), "unexpected null");
    // The type of the expected value picks the comparison. Rounding to whole cents keeps binary
    // fractions from mattering: 30.86 on either side becomes 3086.
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(qRound64(actual.toDouble() * 100), qRound64(expected.toDouble() * 100));
    else if (expected.typeId() == QMetaType::QDate)
        QCOMPARE(actual.toDate(), expected.toDate());
    else
        QCOMPARE(actual.toString(), expected.toString());
}

const QVariant null;
QVariant d(int y, int m, int day) {
    return QDate(y, m, day);
}

} // namespace

// QTest columns need their types known to Qt's meta-type system. The macro specialises a template
// of the global namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Patches)
Q_DECLARE_METATYPE(DdaCheck)

class tst_dda_readers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest pairs slots by name: the one ending in _data fills the table, and the one without the
    // ending runs once for each row. Renaming one of a pair needs the other renamed too.
    void itemFields_data();
    void itemFields();
    void headers_data();
    void headers();
    void refusals_data();
    void refusals();
    void percentages_data();
    void percentages();
    void boletoLayoutPieces();
    void boletoWithoutValueRowIsRefused();
    void lineEndsAndText();
    void unreadableFiles();
    void samplesMatchTheDemo_data();
    void samplesMatchTheDemo();
};

// One row is one field of one boleto, read from a fixture with at most a few bytes changed, so a
// failing row points at a single rule. Item indexes count from 0, G segments only in the 240
// layouts, because an H segment belongs to the item before it.
void tst_dda_readers::itemFields_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Patches>("patches");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    const auto row = [](const char* name, const char* file, Patches patches, int item, const char* field,
                        QVariant expected) {
        QTest::newRow(name) << QString::fromLatin1(file) << patches << item << QString::fromLatin1(field)
                            << expected;
    };
    const char* b5 = "bradesco500.ret";
    const char* b2 = "bradesco240.ret";
    const char* s2 = "santander240.ret";

    // Bradesco 500, a boleto of Bradesco itself
    row("500 inscription", b5, {}, 0, "TIPO_INSCRICAO_FORNECEDOR", 2);
    row("500 cnpj", b5, {}, 0, "CNPJ_FORNECEDOR", "11222333000181");
    row("500 name in Windows-1252", b5, {}, 0, "NOME_FORNECEDOR", QStringLiteral("AÇO & CIA LTDA"));
    row("500 branch", b5, {}, 0, "CNPJ_FILIAL", "0001");
    row("500 supplier bank", b5, {}, 0, "CODIGO_BANCO_FORNECEDOR", 237);
    row("500 agency keeps zeros", b5, {}, 0, "AGENCIA_FORNECEDOR", "01234");
    row("500 blank agency digit", b5, {{2, 104, " "}}, 0, "DIGITO_AGENCIA_FORNECEDOR", null);
    row("500 account is a number", b5, {}, 0, "NUMERO_CONTA_FORNECEDOR", 98765);
    row("500 account digit trimmed", b5, {}, 0, "DIGITO_CONTA_FORNECEDOR", "4");
    row("500 payment number", b5, {}, 0, "NUMERO_PAGAMENTO", "PAG0000000000001");
    row("500 wallet", b5, {}, 0, "CARTEIRA", "009");
    row("500 nosso numero", b5, {}, 0, "NOSSO_NUMERO", "000000012345");
    row("500 seu numero", b5, {}, 0, "SEU_NUMERO", "NF-1001");
    row("500 due date", b5, {}, 0, "DATA_VENCIMENTO", d(2027, 1, 10));
    row("500 issue keeps its own year", b5, {}, 0, "DATA_EMISSAO_DOC", d(2026, 12, 15));
    row("500 due 00000000", b5, {{2, 166, "00000000"}}, 0, "DATA_VENCIMENTO", null);
    // A due date that is no real date, here 30 February with the year first, reads as null and the
    // boleto is still accepted. The file date of the header is stricter: an impossible one refuses
    // the file, as "header date" shows.
    row("500 due impossible", b5, {{2, 166, "20270230"}}, 0, "DATA_VENCIMENTO", null);
    row("500 due blank", b5, {{2, 166, "        "}}, 0, "DATA_VENCIMENTO", null);
    row("500 value 8+2", b5, {}, 0, "VALOR_DOC", 1234.56);
    // Ten digits with two decimals: 9999999999 is that many cents, more than 32 bits hold, so this
    // row also guards the width of the type.
    row("500 value widest", b5, {{2, 195, "9999999999"}}, 0, "VALOR_DOC", 99999999.99);
    row("500 payment 13+2", b5, {}, 0, "VALOR_PAGAMENTO", 1230.00);
    row("500 discount", b5, {}, 0, "VALOR_DESCONTO", 4.56);
    // Zero and null are different answers: this layout has a field for the increase, which says
    // 0.00, while the 240 layouts have none and give null ("240 no increase").
    row("500 zero increase is not null", b5, {}, 0, "VALOR_ACRESCIMO", 0.0);
    row("500 increase", b5, {}, 1, "VALOR_ACRESCIMO", 1.50);
    row("500 document kind", b5, {}, 0, "TIPO_DOCUMENTO", "DM");
    row("500 invoice number", b5, {}, 0, "NUMERO_NOTA_FISCAL", 1001);
    row("500 invoice series", b5, {}, 0, "SERIE_NOTA_FISCAL", "1");
    row("500 modality", b5, {}, 0, "MODALIDADE_PAGAMENTO", "30");
    row("500 effective date blank", b5, {}, 0, "DATA_EFETIVACAO_PAG", null);
    row("500 effective date 00000000", b5, {{3, 266, "00000000"}}, 1, "DATA_EFETIVACAO_PAG", null);
    row("500 effective date", b5, {}, 1, "DATA_EFETIVACAO_PAG", d(2026, 12, 16));
    row("500 currency as text", b5, {}, 0, "MOEDA", "009");
    row("500 schedule state", b5, {}, 0, "SITUACAO_AGENDAMENTO", "01");
    row("500 movement kind stored as text", b5, {}, 1, "TIPO_MOVIMENTO", "2");
    row("500 movement code", b5, {}, 0, "CODIGO_MOVIMENTO", "02");
    row("500 account kind", b5, {}, 0, "TIPO_CONTA", 1);
    row("500 account kind 0", b5, {}, 1, "TIPO_CONTA", null);
    // A blank or 0 account kind is null, but a blank inscription kind or document value refuses
    // the boleto (see the refusals). Whether a field may be empty is decided field by field.
    row("500 account kind blank", b5, {{2, 479, " "}}, 0, "TIPO_CONTA", null);
    // own boleto (modality 30 of bank 237, or any other modality): purpose, no bar-code pieces
    row("500 own purpose", b5, {}, 0, "FINALIDADE_DOC", 5);
    row("500 own purpose 00", b5, {{2, 381, "00"}}, 0, "FINALIDADE_DOC", null);
    row("500 own purpose blank", b5, {{2, 381, "  "}}, 0, "FINALIDADE_DOC", null);
    row("500 own free field", b5, {}, 0, "CAMPO_LIVRE", null);
    row("500 own check digit", b5, {}, 0, "DIGITO_CODIGO_BARRA", null);
    // Only the modality changes, from another bank's boleto to the own kind. The 89 was already at
    // positions 381 and 382 of the line; the same stretch is now read as a purpose instead of
    // bar-code pieces, which is why the free field turns null in the next row.
    row("500 modality 31 reads purpose", b5, {{3, 264, "31"}}, 1, "FINALIDADE_DOC", 89);
    row("500 modality 31 no free field", b5, {{3, 264, "31"}}, 1, "CAMPO_LIVRE", null);
    row("500 modality 31 keeps currency text", b5, {{3, 264, "31"}}, 1, "MOEDA", "009");
    // another bank's boleto settled through Bradesco: bar-code pieces, no purpose
    row("500 other free field", b5, {}, 1, "CAMPO_LIVRE", "1234567890123456789012345");
    row("500 other check digit", b5, {}, 1, "DIGITO_CODIGO_BARRA", 7);
    row("500 other check digit blank", b5, {{3, 399, " "}}, 1, "DIGITO_CODIGO_BARRA", null);
    row("500 other currency", b5, {}, 1, "MOEDA", "9");
    row("500 other currency blank", b5, {{3, 400, " "}}, 1, "MOEDA", null);
    row("500 other acknowledgement", b5, {}, 1, "RECONHECIMENTO_DIVIDA", 1);
    row("500 other reason", b5, {}, 1, "CODIGO_MOTIVO_ALEGACAO", 42);
    row("500 other reason blank", b5, {{3, 403, "    "}}, 1, "CODIGO_MOTIVO_ALEGACAO", null);
    row("500 other no purpose", b5, {}, 1, "FINALIDADE_DOC", null);
    // The reverse case: item 0 has modality 30, so with a bank other than 237 it counts as another
    // bank's boleto and its purpose is no longer read.
    row("500 bank 341 on own line", b5, {{2, 96, "341"}}, 0, "FINALIDADE_DOC", null);
    row("500 no bar code", b5, {}, 1, "CODIGO_BARRA_BOLETO", null);
    row("500 no due factor", b5, {}, 1, "FATOR_VENCIMENTO", null);

    // Bradesco 240, segment G
    row("240 bar code as read", b2, {}, 0, "CODIGO_BARRA_BOLETO",
        "23791987600001234560123456789012345678901234");
    row("240 inscription", b2, {}, 0, "TIPO_INSCRICAO_FORNECEDOR", 2);
    row("240 cnpj", b2, {}, 0, "CNPJ_FORNECEDOR", "11222333000181");
    row("240 name", b2, {}, 0, "NOME_FORNECEDOR", QStringLiteral("AÇO & CIA LTDA"));
    row("240 bank from bar code", b2, {}, 1, "CODIGO_BANCO_FORNECEDOR", 341);
    row("240 agency", b2, {}, 0, "AGENCIA_FORNECEDOR", "01234");
    row("240 agency digit", b2, {}, 0, "DIGITO_AGENCIA_FORNECEDOR", "5");
    row("240 payment number", b2, {}, 0, "NUMERO_PAGAMENTO", "DOC123");
    row("240 seu numero is the payment number", b2, {}, 1, "SEU_NUMERO", "DOC456");
    row("240 wallet", b2, {}, 0, "CARTEIRA", "1");
    row("240 issue date", b2, {}, 0, "DATA_EMISSAO_DOC", d(2026, 12, 15));
    row("240 issue 00000000", b2, {{3, 182, "00000000"}}, 0, "DATA_EMISSAO_DOC", null);
    row("240 value 13+2", b2, {}, 0, "VALOR_DOC", 1234.56);
    row("240 currency", b2, {}, 0, "MOEDA", "9");
    row("240 currency blank", b2, {{4, 146, "  "}}, 1, "MOEDA", null);
    row("240 due date", b2, {}, 0, "DATA_VENCIMENTO", d(2027, 1, 10));
    row("240 due 00000000", b2, {{3, 108, "00000000"}}, 0, "DATA_VENCIMENTO", null);
    // The 240 layouts write the day first (31022027 is 31 February), the 500 layout the year first
    // (20270230). As there, an impossible due date is null.
    row("240 due impossible", b2, {{3, 108, "31022027"}}, 0, "DATA_VENCIMENTO", null);
    // 99999999 and 11111111 are no dates but say where the due date stands: at 232 to 239 or in
    // the issue date at 182 to 189. In these two cases an unreadable date at the place pointed to
    // fails the boleto instead of giving null.
    row("240 due 99999999 takes 232-239", b2, {}, 1, "DATA_VENCIMENTO", d(2027, 1, 20));
    row("240 due 11111111 takes the issue date", b2, {}, 2, "DATA_VENCIMENTO", d(2026, 12, 5));
    row("240 own bank modality", b2, {}, 0, "MODALIDADE_PAGAMENTO", "30");
    row("240 other bank modality", b2, {}, 1, "MODALIDADE_PAGAMENTO", "31");
    row("240 purpose fixed", b2, {}, 0, "FINALIDADE_DOC", 3);
    row("240 account kind fixed", b2, {}, 1, "TIPO_CONTA", 1);
    row("240 no account", b2, {}, 0, "NUMERO_CONTA_FORNECEDOR", null);
    row("240 no increase", b2, {}, 0, "VALOR_ACRESCIMO", null);
    row("240 no movement", b2, {}, 0, "TIPO_MOVIMENTO", null);
    row("240 G has no nosso numero", b2, {}, 0, "NOSSO_NUMERO", null);
    // the bar-code split by the bank's layout
    row("240 payment from bar code", b2, {}, 1, "VALOR_PAGAMENTO", 500.00);
    // This 7 is not in the file: it comes from the value row of febrabanLayout.
    row("240 bar-code kind", b2, {}, 0, "ID_TIPO_CODBAR", 7);
    row("240 due factor", b2, {}, 0, "FATOR_VENCIMENTO", "9876");
    row("240 free field", b2, {}, 1, "CAMPO_LIVRE", "5555555555444444444433333");
    row("240 check digit", b2, {}, 1, "DIGITO_CODIGO_BARRA", 2);
    // discounts: G code 2 is 2.50 % of 1234.56; G code 0 after a boleto with a discount
    row("240 percentage discount", b2, {}, 0, "VALOR_DESCONTO", 30.86);
    row("240 code 0 after a discount", b2, {}, 2, "VALOR_DESCONTO", null);
    // G 10.00, then H: code 3 gives 5.00, then code 5 gives 1.5 % of 500.00
    row("240 last H discount wins", b2, {}, 1, "VALOR_DESCONTO", 7.50);
    // The H segment has two discounts, with codes at 74 and 98 and numbers at 83 to 95 and 107 to
    // 119. They are taken in that order over the G discount, and a code that gives no discount
    // leaves the earlier one in place, so 5.00 from the first stays.
    row("240 H code 0 keeps earlier", b2, {{5, 98, "0"}}, 1, "VALOR_DESCONTO", 5.00);
    row("240 H without codes keeps G", b2, {{5, 74, " "}, {5, 98, " "}}, 1, "VALOR_DESCONTO", 10.00);
    // The number of the first H discount is not patched, only its code. What was an amount of 5.00
    // under code 3 is 5.00 % under code 2, and 5 % of 500.00 is 25.00.
    row("240 H percentage", b2, {{5, 74, "2"}, {5, 98, " "}}, 1, "VALOR_DESCONTO", 25.00);
    row("240 H nosso numero", b2, {}, 1, "NOSSO_NUMERO", "NOSSO000000000000042");
    row("240 H blank nosso numero", b2, {{5, 161, QByteArray(20, ' ')}}, 1, "NOSSO_NUMERO", null);
    row("240 H keeps G values", b2, {}, 1, "VALOR_DOC", 500.00);
    // The same digits, 250, are now money: 2.50. The row name is a temporary string that lives
    // until the call ends, and QTest keeps its own copy of it.
    for (const char* code : {"1", "3", "4"})
        row(qPrintable(QStringLiteral("240 G code %1 amount").arg(code)), b2, {{3, 205, code}}, 0,
            "VALOR_DESCONTO", 2.50);
    for (const char* code : {"5", "6"})
        row(qPrintable(QStringLiteral("240 G code %1 percentage").arg(code)), b2, {{3, 205, code}}, 0,
            "VALOR_DESCONTO", 30.86);
    // Percentages have two decimals, so 10000 is 100.00 %. This is the highest percentage
    // accepted; above it the boleto is refused.
    row("240 percentage 100 % is the whole value", b2, {{3, 205, "2"}, {3, 214, "000000000010000"}}, 0,
        "VALOR_DESCONTO", 1234.56);
    // The upper limit holds for percentages only: an amount of 2000.00 on a document of 1234.56 is
    // passed on as it came.
    row("240 amount above the value as sent", b2, {{3, 205, "1"}, {3, 214, "000000000200000"}}, 0,
        "VALOR_DESCONTO", 2000.00);
    for (const char* code : {" ", "7", "A"})
        row(qPrintable(QStringLiteral("240 G code '%1' none").arg(code)), b2, {{3, 205, code}}, 0,
            "VALOR_DESCONTO", null);

    // Santander 240
    row("santander own bank modality", s2, {}, 0, "MODALIDADE_PAGAMENTO", "30");
    row("santander other bank modality", s2, {}, 1, "MODALIDADE_PAGAMENTO", "31");
    row("santander bank 033", s2, {}, 0, "CODIGO_BANCO_FORNECEDOR", 33);
    row("santander payment", s2, {}, 0, "VALOR_PAGAMENTO", 99.99);
    row("santander amount discount", s2, {}, 0, "VALOR_DESCONTO", 1.23);
    row("santander H percentage", s2, {}, 1, "VALOR_DESCONTO", 30.86);
    row("santander H has no nosso numero", s2, {}, 1, "NOSSO_NUMERO", null);
    row("santander due 00000000", s2, {}, 1, "DATA_VENCIMENTO", null);
}

// Opens the patched file, reads one boleto with the standard bar-code layout for whatever bank it
// has, and looks up one parameter by its column name.
void tst_dda_readers::itemFields() {
    QFETCH(QString, file);
    QFETCH(Patches, patches);
    QFETCH(int, item);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    const auto reader = openOk(fixtureWith(file, patches), layoutOf(file));
    const auto read = reader->item(item, febrabanLayout);
    // The message argument is built even when the check passes, so the condition keeps failure()
    // from being asked of a good result.
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.failure().message));
    compareValue(parameter(read->parameters(), field), expected);
}

void tst_dda_readers::headers_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char* file, const char* field, QVariant expected) {
        // The row name is made from file and field, as the same field is checked in several files.
        QTest::addRow("%s %s", file, field)
            << QString::fromLatin1(file) << QString::fromLatin1(field) << expected;
    };
    row("bradesco500.ret", "CODIGO_BANCO", 237);
    row("bradesco500.ret", "CODIGO_COMUNICACAO", 12345);
    row("bradesco500.ret", "NUMERO_RETORNO_BANCO", 42);
    row("bradesco500.ret", "DATA_ARQUIVO", d(2026, 12, 14));
    row("bradesco500.ret", "CODIGO_CONVENIO_BANCO", null);
    row("bradesco240.ret", "CODIGO_BANCO", 237);
    row("bradesco240.ret", "CODIGO_COMUNICACAO", 77);
    row("bradesco240.ret", "NUMERO_RETORNO_BANCO", 77);
    row("bradesco240.ret", "DATA_ARQUIVO", d(2026, 12, 14));
    row("bradesco240.ret", "CODIGO_CONVENIO_BANCO", "CONV123"); // padded in the file
    row("santander240.ret", "CODIGO_BANCO", 33);
    row("santander240.ret", "CODIGO_COMUNICACAO", null);
    row("santander240.ret", "NUMERO_RETORNO_BANCO", 5);
    row("santander240.ret", "CODIGO_CONVENIO_BANCO", "SANTCONV0001");
}

// Header values are converted while the file is opened, so they are there without reading an item
// and without a bar-code layout.
void tst_dda_readers::headers() {
    QFETCH(QString, file);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    const auto reader = openOk(fixtureWith(file, {}), layoutOf(file));
    compareValue(parameter(reader->header().parameters(), field), expected);
}

void tst_dda_readers::refusals_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("item"); // -1: refused on opening
    QTest::addColumn<DdaCheck>("check");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message"); // the exact message, or a part of it for conversions

    const QString estrutura = QStringLiteral("Estrutura do arquivo inválida!");
    const QString naoRetorno = QStringLiteral("Atenção! Arquivo não pode ser importado porque não é um "
                                              "arquivo de Retorno! Por favor, verifique! ");
    const int b5 = int(DdaLayout::Bradesco500), b2 = int(DdaLayout::Bradesco240),
              s2 = int(DdaLayout::Santander240);
    // The indexes used below count from 0. The 500 fixture is header, two boletos, trailer. The
    // 240 one is file header, batch header, G, G, H, G, batch trailer, file trailer.
    const auto lines5 = fixtureLines("bradesco500.ret");
    const auto lines2 = fixtureLines("bradesco240.ret");
    const auto linesS = fixtureLines("santander240.ret");

    auto shortLine = lines5;
    shortLine[2].chop(1);
    QTest::newRow("line one short") << joined(shortLine) << b5 << -1 << DdaCheck::LineLength << 3
                                    << estrutura;
    // One final line end is accepted, but a second one makes an empty fifth line, whose length of
    // 0 is wrong.
    QTest::newRow("trailing empty line") << joined(lines5) + "\r\n"
                                         << b5 << -1 << DdaCheck::LineLength << 5 << estrutura;
    QTest::newRow("trailing empty line, LF") << joined(lines2, "\n") + "\n"
                                             << b2 << -1 << DdaCheck::LineLength << 9 << estrutura;
    QTest::newRow("500 file as 240") << joined(lines5) << b2 << -1 << DdaCheck::LineLength << 1 << estrutura;
    QTest::newRow("empty file") << QByteArray() << b5 << -1 << DdaCheck::Structure << 0 << estrutura;
    QTest::newRow("500 without details")
        << joined({lines5[0], lines5[3]}) << b5 << -1 << DdaCheck::Structure << 0 << estrutura;
    QTest::newRow("240 without G") << joined({lines2[0], lines2[1], lines2[6], lines2[7]}) << b2 << -1
                                   << DdaCheck::Structure << 0 << estrutura;
    QTest::newRow("H before any G") << joined({linesS[0], linesS[1], linesS[4], linesS[2], linesS[6]}) << s2
                                    << -1 << DdaCheck::Structure << 3 << estrutura;
    QTest::newRow("second H") << joined({lines2[0], lines2[1], lines2[3], lines2[4], lines2[4], lines2[7]})
                              << b2 << -1 << DdaCheck::Structure << 5 << estrutura;
    // records out of their place: files joined, files cut short, lines that are no record
    const QByteArray zeros500(500, '0');
    QTest::newRow("500 second file joined")
        << joined(lines5 + lines5) << b5 << -1 << DdaCheck::Structure << 4 << estrutura;
    // Without its trailer the file ends on a boleto, and the last line present is the one named.
    QTest::newRow("500 cut at a line end")
        << joined(lines5.first(3)) << b5 << -1 << DdaCheck::Structure << 3 << estrutura;
    QTest::newRow("500 all-zero line") << joined({lines5[0], lines5[1], zeros500, lines5[3]}) << b5 << -1
                                       << DdaCheck::Structure << 3 << estrutura;
    QTest::newRow("500 all-zero last line") << joined({lines5[0], lines5[1], lines5[2], zeros500}) << b5 << -1
                                            << DdaCheck::Structure << 4 << estrutura;
    QTest::newRow("500 header not first")
        << fixtureWith("bradesco500.ret", {{1, 1, "1"}}) << b5 << -1 << DdaCheck::Structure << 1 << estrutura;
    QTest::newRow("240 second file joined")
        << joined(lines2 + linesS) << b2 << -1 << DdaCheck::Structure << 8 << estrutura;
    QTest::newRow("240 cut before its trailers")
        << joined(lines2.first(6)) << b2 << -1 << DdaCheck::Structure << 6 << estrutura;
    QTest::newRow("240 cut before the file trailer")
        << joined(lines2.first(7)) << b2 << -1 << DdaCheck::Structure << 7 << estrutura;
    QTest::newRow("240 header not first")
        << fixtureWith("bradesco240.ret", {{1, 8, "1"}}) << b2 << -1 << DdaCheck::Structure << 1 << estrutura;
    QTest::newRow("240 G outside a batch") << joined({lines2[0], lines2[2], lines2[1], lines2[6], lines2[7]})
                                           << b2 << -1 << DdaCheck::Structure << 2 << estrutura;
    QTest::newRow("240 batch inside a batch")
        << joined({lines2[0], lines2[1], lines2[2], lines2[1], lines2[6], lines2[7]}) << b2 << -1
        << DdaCheck::Structure << 4 << estrutura;
    QTest::newRow("240 unknown record type")
        << fixtureWith("bradesco240.ret", {{4, 8, "7"}}) << b2 << -1 << DdaCheck::Structure << 4 << estrutura;
    QByteArray initialRecord = lines2[1];
    initialRecord[7] = '2';
    QTest::newRow("H after a line that is no G")
        << joined({lines2[0], lines2[1], lines2[2], initialRecord, lines2[4], lines2[6], lines2[7]}) << b2
        << -1 << DdaCheck::Structure << 5 << estrutura;
    // the counts of records of the batch (header to trailer: 6) and of the file (8), when given
    QTest::newRow("240 batch count wrong") << fixtureWith("bradesco240.ret", {{7, 18, "000005"}}) << b2 << -1
                                           << DdaCheck::Structure << 7 << estrutura;
    QTest::newRow("240 file count wrong")
        << fixtureWith("bradesco240.ret", {{7, 18, "000006"}, {8, 24, "000009"}}) << b2 << -1
        << DdaCheck::Structure << 8 << estrutura;
    // A letter O among the digits of a count is a fault of structure, not of conversion, unlike
    // the same kind of fault in a header or boleto field.
    QTest::newRow("240 file count not a number") << fixtureWith("bradesco240.ret", {{8, 24, "0000O8"}}) << b2
                                                 << -1 << DdaCheck::Structure << 8 << estrutura;

    QTest::newRow("500 not a return file") << fixtureWith("bradesco500.ret", {{1, 106, "0"}}) << b5 << -1
                                           << DdaCheck::NotReturnFile << 1 << naoRetorno;
    QTest::newRow("240 not a return file") << fixtureWith("santander240.ret", {{1, 143, "1"}}) << s2 << -1
                                           << DdaCheck::NotReturnFile << 1 << naoRetorno;
    auto notReturnAndShort = lines5;
    notReturnAndShort[0][105] = '0';
    notReturnAndShort[3].chop(1);
    QTest::newRow("length before return mark")
        << joined(notReturnAndShort) << b5 << -1 << DdaCheck::LineLength << 4 << estrutura;
    // The date in this header, day 32, cannot be read either, but the return mark comes first. A
    // file of the wrong kind is thus reported as such and not by one of its fields.
    QTest::newRow("return mark before header fields")
        << fixtureWith("bradesco240.ret", {{1, 143, "1"}, {1, 144, "32122026"}}) << b2 << -1
        << DdaCheck::NotReturnFile << 1 << naoRetorno;
    QTest::newRow("header date") << fixtureWith("bradesco500.ret", {{1, 79, "20261332"}}) << b5 << -1
                                 << DdaCheck::Conversion << 1 << "DATA_ARQUIVO (posições 79 a 86)";
    QTest::newRow("header return number") << fixtureWith("bradesco240.ret", {{1, 158, "00A077"}}) << b2 << -1
                                          << DdaCheck::Conversion << 1 << "\"00A077\" não é um número válido";

    // fields of a boleto that cannot be read fail that boleto, naming its line
    QTest::newRow("500 bank not a number")
        << fixtureWith("bradesco500.ret", {{2, 96, "2A7"}}) << b5 << 0 << DdaCheck::Conversion << 2
        << "linha 2 do arquivo, CODIGO_BANCO_FORNECEDOR (posições 96 a 98)";
    // The document's value is required: blank is a failure here, not null as for optional fields
    // such as the reason code.
    QTest::newRow("500 blank value") << fixtureWith("bradesco500.ret", {{3, 195, QByteArray(10, ' ')}}) << b5
                                     << 1 << DdaCheck::Conversion << 3 << "VALOR_DOC";
    QTest::newRow("500 blank inscription") << fixtureWith("bradesco500.ret", {{2, 2, " "}}) << b5 << 0
                                           << DdaCheck::Conversion << 2 << "TIPO_INSCRICAO_FORNECEDOR";
    QTest::newRow("500 bar-code piece") << fixtureWith("bradesco500.ret", {{3, 401, "X1"}}) << b5 << 1
                                        << DdaCheck::Conversion << 3 << "RECONHECIMENTO_DIVIDA";
    QTest::newRow("240 99999999 with a bad date")
        << fixtureWith("bradesco240.ret", {{4, 232, "31022027"}}) << b2 << 1 << DdaCheck::Conversion << 4
        << "\"31022027\" não é uma data válida";
    // The failure names positions 182 to 189, where the missing date was looked for, and not the
    // due-date field at 108 that pointed there.
    QTest::newRow("240 11111111 without issue date")
        << fixtureWith("bradesco240.ret", {{6, 182, "00000000"}}) << b2 << 2 << DdaCheck::Conversion << 6
        << "DATA_VENCIMENTO (posições 182 a 189)";
    // The positions are those of the line, though the layout counts within the bar code: the code
    // starts at 18, so its positions 10 to 19 are 27 to 36.
    QTest::newRow("240 bar-code value") << fixtureWith("bradesco240.ret", {{3, 27, "00001X3456"}}) << b2 << 0
                                        << DdaCheck::Conversion << 3 << "VALOR_PAGAMENTO (posições 27 a 36)";
    QTest::newRow("240 H discount amount") << fixtureWith("bradesco240.ret", {{5, 83, "00000000005 0"}}) << b2
                                           << 1 << DdaCheck::Conversion << 5 << "VALOR_DESCONTO";
    // a percentage discount must come to a part of the document's value
    QTest::newRow("240 250 % discount")
        << fixtureWith("bradesco240.ret", {{3, 214, "000000000025000"}}) << b2 << 0 << DdaCheck::Conversion
        << 3
        << "VALOR_DESCONTO (posições 214 a 228): \"000000000025000\" dá um desconto maior que o valor do "
           "documento, 1.234,56.";
    QTest::newRow("240 percentage that does not fit")
        << fixtureWith("bradesco240.ret", {{3, 27, "9999999999"}, {3, 214, "999999999999999"}}) << b2 << 0
        << DdaCheck::Conversion << 3 << "VALOR_DESCONTO (posições 214 a 228)";
    // Just past the limit: 10001 is 100.01 %, and 50000 cents × 10001 / 10000 = 50005 cents, five
    // more than the document's 500.00. The line named is that of the H segment, though the value
    // is in the G.
    QTest::newRow("240 H percentage above the value")
        << fixtureWith("bradesco240.ret", {{5, 98, "2"}, {5, 107, "0000000010001"}}) << b2 << 1
        << DdaCheck::Conversion << 5 << "VALOR_DESCONTO (posições 107 a 119)";
}

// Both stages end in the same kind of failure, so after taking it from open() or from item() the
// checks are shared.
void tst_dda_readers::refusals() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, layout);
    QFETCH(int, item);
    QFETCH(DdaCheck, check);
    QFETCH(int, line);
    QFETCH(QString, message);

    auto opened = DdaReader::open(bytes, DdaLayout(layout));
    DdaFailure failure;
    if (item < 0) {
        QVERIFY(!opened.ok());
        failure = opened.failure();
    } else {
        QVERIFY2(opened.ok(), qPrintable(opened.ok() ? QString() : opened.failure().message));
        const auto read = opened.value()->item(item, febrabanLayout);
        QVERIFY(!read.ok());
        failure = read.failure();
    }
    QCOMPARE(failure.check, check);
    QCOMPARE(failure.line, line);
    // Conversion messages hold the line, field and text found, so the row gives only the part that
    // matters and the line number is looked for separately. The other messages are fixed texts and
    // must match in full.
    if (check == DdaCheck::Conversion) {
        QVERIFY2(failure.message.contains(message), qPrintable(failure.message));
        QVERIFY2(failure.message.contains(QStringLiteral("linha %1").arg(line)), qPrintable(failure.message));
    } else {
        QCOMPARE(failure.message, message);
    }
}

// Values and results are in cents, so the discount is value × percent / 10000. An exact half goes
// to the even cent: 300 × 50 / 10000 = 1.5 gives 2, and 2.5 gives 2 as well.
void tst_dda_readers::percentages_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("percent"); // hundredths of a percent
    QTest::addColumn<qint64>("expected");
    QTest::newRow("2.50 % of 1234.56") << qint64(123456) << qint64(250) << qint64(3086);
    QTest::newRow("half down to even") << qint64(100) << qint64(50) << qint64(0); // 0.5 cent
    QTest::newRow("half up to even") << qint64(300) << qint64(50) << qint64(2);   // 1.5 cents
    QTest::newRow("2.5 cents to 2") << qint64(500) << qint64(50) << qint64(2);    // not 3
    QTest::newRow("above half") << qint64(101) << qint64(5001) << qint64(51);     // 50.51 cents
    QTest::newRow("100 %") << qint64(99999999999) << qint64(10000) << qint64(99999999999);
    // the product does not fit 64 bits; the result is still exact
    QTest::newRow("widest value, 100 %")
        << qint64(999999999999999) << qint64(10000) << qint64(999999999999999);
    // -1: the result does not fit in cents (it used to wrap to a negative discount)
    QTest::newRow("widest bar-code value, widest percentage")
        << qint64(9999999999) << qint64(999999999999999) << qint64(-1);
    // At 1000 % the result is ten times the value: 9223372036854775800 is still below the 64-bit
    // maximum, which ends in 5807. One cent more in the next row gives a result ending in 5810,
    // which is past it.
    QTest::newRow("just fits") << qint64(922337203685477580) << qint64(100000) << qint64(9223372036854775800);
    QTest::newRow("just does not fit") << qint64(922337203685477581) << qint64(100000) << qint64(-1);
}

void tst_dda_readers::percentages() {
    QFETCH(qint64, value);
    QFETCH(qint64, percent);
    QFETCH(qint64, expected);
    // An absent result is turned into -1 for the table. No value or percentage in it is negative,
    // so -1 cannot be mistaken for a discount.
    QCOMPARE(DdaReader240::percentOf(value, percent).value_or(-1), expected);
}

void tst_dda_readers::boletoLayoutPieces() {
    // A bank whose layout puts the value first and has no free-field or check-digit rows.
    DdaItem item;
    // Calls the bar-code split on hand-made items, without a file. A false result of
    // applyBoletoLayout means that there was no failure.
    item.line = 7;
    item.codigoBarraBoleto = QStringLiteral("0000012345ABCD");
    QVERIFY(
        !DdaReader240::applyBoletoLayout(item, {{QStringLiteral("VALOR_DOCUMENTO"), 1, 10, 12},
                                                {QStringLiteral("FATOR_VENCIMENTO"), 11, 4, std::nullopt}}));
    // Positions 1 to 10 of the code are 0000012345, taken as cents, so 123.45. The 12 from the
    // same row goes to the kind of bar code, and the factor stays text: ABCD is no number and is
    // still accepted.
    QCOMPARE(item.valorPagamento, Cents(12345));
    QCOMPARE(item.idTipoCodbar, qint64(12));
    QCOMPARE(item.fatorVencimento, QStringLiteral("ABCD"));
    QVERIFY(!item.campoLivre && !item.digitoCodigoBarra);

    // A row reaching past the bar code takes what is there; an empty check digit is null.
    DdaItem other;
    // Six characters against a value row of 20: what is there, 00123 and a blank, reads as 123
    // cents. The check digit at position 6 is that blank.
    other.codigoBarraBoleto = QStringLiteral("00123 ");
    QVERIFY(!DdaReader240::applyBoletoLayout(other,
                                             {{QStringLiteral("VALOR_DOCUMENTO"), 1, 20, std::nullopt},
                                              {QStringLiteral("DIGITO_CODIGO_BARRA"), 6, 1, std::nullopt}}));
    QCOMPARE(other.valorPagamento, Cents(123));
    QVERIFY(!other.idTipoCodbar && !other.digitoCodigoBarra);
}

// A bank whose bar-code layout lacks the value row makes its boletos fail one by one. The file
// opens, item 0 of bank 033 is refused, and item 1 of bank 237 is still read by the same reader.
void tst_dda_readers::boletoWithoutValueRowIsRefused() {
    const auto reader = openOk(fixtureWith("santander240.ret", {}), DdaLayout::Santander240);
    QList<int> asked;
    const DdaBoletoLookup only237 = [&](int bank) {
        asked.append(bank);
        return bank == 237 ? febrabanLayout(bank)
                           : QList<DdaBoletoField>{{QStringLiteral("CAMPO_LIVRE"), 20, 25, {}}};
    };
    const auto refused = reader->item(0, only237);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.failure().check, DdaCheck::BoletoNotConfigured);
    QCOMPARE(refused.failure().line, 3);
    QCOMPARE(refused.failure().message,
             QStringLiteral("Boleto não configurado, Banco: 033! Por favor, verifique! "));
    QVERIFY(reader->item(1, only237).ok());
    // The lookup gets the bank as a number, 33, while the message shows it with three digits. It
    // is asked once for each item read, in reading order.
    QCOMPARE(asked, (QList<int>{33, 237}));
}

void tst_dda_readers::lineEndsAndText() {
    // the same lines with LF or CR LF line ends, with or without the final line end
    const auto lines = fixtureLines("bradesco240.ret");
    QByteArray noFinal = joined(lines, "\n");
    noFinal.chop(1);
    for (const QByteArray& bytes : {joined(lines, "\n"), joined(lines, "\r\n"), noFinal}) {
        const auto reader = openOk(bytes, DdaLayout::Bradesco240);
        QCOMPARE(reader->lineCount(), 8);
        QCOMPARE(reader->itemCount(), 3);
        QCOMPARE(reader->item(1, febrabanLayout)->lineH, 5);
        const QString text = QString::fromUtf8(reader->textUtf8());
        // Whatever line ends came in, the stored text has CR LF between lines and none after the
        // last: eight pieces, seven separators.
        QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 8);
        QVERIFY(!text.endsWith(u'\n'));
        QCOMPARE(text.count(QStringLiteral("AÇO & CIA LTDA")), 2);
    }
    QCOMPARE(openOk(fixtureWith("bradesco500.ret", {}), DdaLayout::Bradesco500)->itemCount(), 2);

    // every byte value gives the character it has in Windows-1252, written straight as UTF-8
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    // The run is doubled so that each byte above 127 also has plain ones after it. The "x" already
    // in the target shows that the function appends and does not replace.
    bytes += bytes;
    QByteArray utf8 = "x";
    appendWindows1252AsUtf8(utf8, bytes);
    QCOMPARE(utf8, "x" + decodeWindows1252(bytes).toUtf8());

    // a NUL byte, which a database text cannot hold, is left out of the stored text; the rest of
    // its line and the lines after it are kept
    QList<QByteArray> comNulo = lines;
    // Changes a copy; the list it came from stays as it was and gives the expected text below.
    comNulo[0][200] = '\0';
    const QList<QByteArray> guardadas =
        openOk(joined(comNulo), DdaLayout::Bradesco240)->textUtf8().split('\n');
    QCOMPARE(guardadas.size(), 8);
    // Splitting at LF leaves the CR on the first line but not on the last, which has no line end.
    // Comparing the fixture's bytes with UTF-8 works because these two records are plain ASCII; a
    // record with an accented name would differ.
    QCOMPARE(guardadas[0], QByteArray(lines[0]).remove(200, 1) + '\r');
    QCOMPARE(guardadas[7], lines[7]);
}

// Covers the ways a path can fail before any record is looked at, and then the size limit and file
// names outside UTF-8. The FIFO, the device path and the calls used make it a test for Unix
// systems.
void tst_dda_readers::unreadableFiles() {
    QTemporaryDir dir;
    const auto refusedAs = [](const DdaResult<std::unique_ptr<DdaReader>>& opened, DdaCheck check,
                              const QString& message) {
        QVERIFY(!opened.ok());
        QCOMPARE(opened.failure().check, check);
        QVERIFY2(opened.failure().message.contains(message), qPrintable(opened.failure().message));
    };
    refusedAs(DdaReader::openFile(dir.path(), DdaLayout::Bradesco500), DdaCheck::Unreadable,
              QStringLiteral("\"%1\": é uma pasta.").arg(dir.path()));
    refusedAs(DdaReader::openFile(dir.filePath("none.ret"), DdaLayout::Bradesco500), DdaCheck::Unreadable,
              dir.filePath("none.ret"));
    // refused at once, neither waiting for a writer nor reading without end
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.ret"));
    // Opening a FIFO for reading normally waits until someone writes to it, so a reader that
    // opened first and asked later would hang the test here instead of failing it.
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    refusedAs(DdaReader::openLocalFile(fifo, DdaLayout::Bradesco500), DdaCheck::Unreadable,
              QStringLiteral("não é um arquivo comum."));
    refusedAs(DdaReader::openFile(QStringLiteral("/dev/zero"), DdaLayout::Bradesco500), DdaCheck::Unreadable,
              QStringLiteral("\"/dev/zero\": não é um arquivo comum."));

    // the size limit, on both sides
    const QString path = QStringLiteral(KERVA_SOURCE_DIR "/tests/fixtures/dda/santander240.ret");
    const qint64 size = QFileInfo(path).size();
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // The limit is inclusive: a file of exactly that many bytes opens, and with the limit one byte
    // lower it is refused. The message writes both sizes with Brazilian digit grouping, hence the
    // locale.
    const auto atTheLimit = DdaReader::openFile(path, DdaLayout::Santander240, size);
    QVERIFY(atTheLimit.ok());
    refusedAs(DdaReader::openFile(path, DdaLayout::Santander240, size - 1), DdaCheck::TooLarge,
              QStringLiteral("tem %1 bytes, mais do que os %2 bytes")
                  .arg(brazil.toString(size), brazil.toString(size - 1)));

    // a name that is not UTF-8 (Latin-1 "retorno-é.ret") is opened by its bytes
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/retorno-\xe9.ret";
    // Plain fopen, because a QString name cannot carry the lone byte E9 through a UTF-8 file-name
    // encoding. openLocalFile takes the name as bytes for the same reason.
    FILE* f = std::fopen(latin1.constData(), "wb");
    QVERIFY(f);
    QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f), size_t(bytes.size()));
    std::fclose(f);
    const auto latin1Opened = DdaReader::openLocalFile(latin1, DdaLayout::Santander240);
    ::unlink(latin1.constData()); // the temporary folder cannot name it
    QVERIFY(latin1Opened.ok());
    QCOMPARE(latin1Opened.value()->itemCount(), 2);
}

// These files come from the samples folder, though they share their names with the fixtures. Due
// dates are given in days from the file's own date, so the rows hold whatever date the samples
// carry; a negative number is a boleto already due on that date.
void tst_dda_readers::samplesMatchTheDemo_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("cnpj");
    QTest::addColumn<double>("value");
    QTest::addColumn<QVariant>("dueInDays"); // after the file date; null: no due date
    QTest::addColumn<QVariant>("discount");

    // The demo's open titles 1 to 7 (value, due date from the load day) and a CNPJ of no supplier.
    const auto row = [](const char* file, int item, const char* cnpj, double value, QVariant due,
                        QVariant discount = {}) {
        QTest::addRow("%s %d", file, item)
            << QString::fromLatin1(file) << item << QString::fromLatin1(cnpj) << value << due << discount;
    };
    const char* b5 = "bradesco500.ret";
    row(b5, 0, "12345678000195", 1500.00, 5, 0.0);
    row(b5, 1, "12345678000357", 2345.67, 10, 0.0);
    row(b5, 2, "23456789000195", 1000.00, 12, 0.0);
    row(b5, 3, "45678901000256", 789.10, null, 0.0);
    row(b5, 4, "67890123000205", 4321.00, 20, 21.00);
    row(b5, 5, "01234567000276", 99.90, 25, 0.0);
    row(b5, 6, "98765432000198", 12500.00, 30, 0.0);
    row(b5, 7, "55443322000105", 321.00, 8, 0.0);
    const char* b2 = "bradesco240.ret";
    row(b2, 0, "12345678000195", 1500.00, 5);
    row(b2, 1, "12345678000357", 2345.67, 10, 23.46); // "99999999", G then H
    row(b2, 2, "24681357000140", 432.10, -2);         // "11111111"
    row(b2, 3, "45678901000256", 789.10, null);
    row(b2, 4, "55443322000105", 321.00, 8);
    row(b2, 5, "98765432000198", 12500.00, 30, 62.50);
    const char* s2 = "santander240.ret";
    row(s2, 0, "67890123000205", 4321.00, 20, 21.00);
    row(s2, 1, "01234567000276", 99.90, 25, 0.90); // "99999999", G then H
    row(s2, 2, "34567890000130", 250.40, -1);      // "11111111"
    row(s2, 3, "55443322000105", 77.77, null);
    row(s2, 4, "12345678000195", 1500.00, 5);
}

void tst_dda_readers::samplesMatchTheDemo() {
    QFETCH(QString, file);
    QFETCH(int, item);
    QFETCH(QString, cnpj);
    QFETCH(double, value);
    QFETCH(QVariant, dueInDays);
    QFETCH(QVariant, discount);

    const auto opened =
        DdaReader::openFile(QStringLiteral(KERVA_SOURCE_DIR "/samples/") + file, layoutOf(file));
    QVERIFY2(opened.ok(), qPrintable(opened.ok() ? QString() : opened.failure().message));
    const DdaReader& reader = *opened.value();
    // Takes the last 14 characters, so digits in front of the CNPJ do not matter. A header without
    // one gives an empty text, which fails the comparison.
    QCOMPARE(reader.header().cnpjEmpresa.value_or(QString()).right(14), QStringLiteral("11222333000181"));
    // the demo's bar-code layout: value at 10-19 for every bank of the samples
    const auto read = reader.item(item, febrabanLayout);
    QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.failure().message));
    QCOMPARE(read->cnpjFornecedor, cnpj);
    QCOMPARE(*read->valorDoc, qRound64(value * 100));
    // In the 240 layouts the payment value comes out of the bar code, so its equality with the
    // document's value shows that the value piece was cut at the right place. The 500 layout has a
    // payment field of its own, which may differ from the document's value.
    if (reader.layout() != DdaLayout::Bradesco500)
        QCOMPARE(read->valorPagamento, read->valorDoc);
    // Needs a file date in the header, as the expected due dates count from it.
    const QDate fileDate = *reader.header().dataArquivo;
    compareValue(read->dataVencimento ? QVariant(fileDate.daysTo(*read->dataVencimento)) : QVariant(),
                 dueInDays);
    compareValue(parameter(read->parameters(), QStringLiteral("VALOR_DESCONTO")), discount);
}

// Runs with a core application and no display. A test that used widgets would need QTEST_MAIN
// instead.
QTEST_GUILESS_MAIN(tst_dda_readers)
#include "tst_dda_readers.moc"
