/*
 * Pins down how payment codes are checked and converted, for collection boletos and for bills and
 * taxes. Both families have a 44-digit bar code and a longer typable line with extra check digits,
 * and several samples come as such pairs so that one form can be checked against the other. The
 * tests go from the bare check-digit routines to the checks made on leaving an edit, with their
 * messages, and end with the split of a code into columns by a configurable layout. Failures are
 * mostly produced by altering one character of a good sample.
 */
#include "util/CodBarras.h"

#include <QtTest>

#include <optional>

using namespace kerva;

// Optionals let one table mix rows that expect a failure, a digit or a date with rows that expect
// none.
Q_DECLARE_METATYPE(std::optional<TCodBarFalhaTipo>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QDate>)

// The sample codes below were made for these tests: their check digits were worked out apart
// from the code under test (FEBRABAN's formulation with weights from the right).
namespace {
// Collection boletos (bar code, typable line).
// bank 237, due 2024-05-20, 1,234.56, free field 1234567890123456789012345
const QString codA = "23798972200001234561234567890123456789012345";
// Check digits stand at positions 10, 21 and 32, the general digit at 33. For the first field,
// 237912345, weights 2 and 1 alternate from the right and a two-digit product counts as the sum of
// its digits: 1+4+6+2+2+9+5+3+4 = 36, so 4 is needed to reach 40.
const QString linA = "23791234546789012345767890123457897220000123456";
// bank 341, due 2027-03-15 (factor 1751 of the second cycle), 999.90
const QString codB = "34192175100000999901090000000112345678900000";
const QString linB = "34191090080000011234256789000009217510000099990";
// bank 001, no due date, 50.00, free field all zeros
const QString codC = "00198000000000050000000000000000000000000000";
// General digit 1 where the remainder is 10, 1 and 0.
const QString codR10 = "23791100000000100000000000000000000000000002";
// The three codes differ in their last digit alone. With weights 2 to 9 from the right, leaving
// out position 5, the other digits add up to 127 and the last one counts twice: 2 makes 131,
// remainder 10; 3 makes 133, remainder 1; 8 makes 143, remainder 0.
const QString codR1 = "23791100000000100000000000000000000000000003";
const QString codR0 = "23791100000000100000000000000000000000000008";

// Bills and taxes (bar code, typable line).
// segment 2, identifier 6 (modulo 10; modulo 11 would give 3), 150.75, date 2024-08-15 at 20-27
const QString arrE = "82640000001507501232024081500000000000000112";
// The bar code cut into pieces of eleven digits, each followed by its own check digit: 82640000001
// and 2, 50750123202 and 3, 40815000000 and 3, 00000000112 and 3.
const QString linE = "826400000012507501232023408150000003000000001123";
// segment 1, identifier 8 (modulo 11; modulo 10 would give 8), 234.56, date 2024-09-10 at 20-27
const QString arrF = "81810000002345645672024091098765432109876543";
// Cut in the same way, but identifier 8 makes the block digits follow modulo 11 as well.
const QString linF = "818100000022345645672024409109876546321098765436";
// segment 6, identifier 7 (modulo 10), 88.00, date 2024-10-01 at 24-31
const QString arrG = "86760000000880012345678202410010000000000001";

// Positions count from 1, hence the minus one. The string is taken by value, so the shared samples
// stay unchanged.
QString troca(QString s, int posicao, QChar c) {
    s[posicao - 1] = c;
    return s;
}

// Cuts a 48-digit line into four blocks of 12, each still with its check digit at the end.
QStringList blocos(const QString& linha) {
    return {linha.mid(0, 12), linha.mid(12, 12), linha.mid(24, 12), linha.mid(36, 12)};
}
} // namespace

// A slot ending in _data fills a table, and the slot of the same name without the ending runs once
// per row. A failed QCOMPARE or QVERIFY leaves just the current call, so the remaining rows are
// still tried.
class TstCodBarras : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codBarraValido_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("valido");
        QTest::newRow("bank 237") << codA << true;
        QTest::newRow("bank 341, second factor cycle") << codB << true;
        QTest::newRow("no due date") << codC << true;
        QTest::newRow("remainder 10 gives 1") << codR10 << true;
        QTest::newRow("remainder 1 gives 1") << codR1 << true;
        QTest::newRow("remainder 0 gives 1") << codR0 << true;
        // Eleven minus a remainder of 0 or 1 gives 11 or 10, which do not fit one digit and become
        // 1 in a collection code. A 0 in position 5 is therefore refused, while the general
        // routines further down do return 0 in these cases.
        QTest::newRow("remainder 0 is not 0") << troca(codR0, 5, '0') << false;
        QTest::newRow("general digit changed") << troca(codA, 5, '9') << false;
        QTest::newRow("free field changed") << troca(codA, 44, '6') << false;
        QTest::newRow("amount changed") << troca(codA, 19, '7') << false;
        QTest::newRow("a letter") << troca(codA, 30, 'X') << false;
        QTest::newRow("blank inside") << troca(codA, 30, ' ') << false;
        QTest::newRow("empty") << QString() << false;
    }
    void codBarraValido() {
        QFETCH(QString, codigo);
        QFETCH(bool, valido);
        QCOMPARE(CodBarraValido(codigo), valido);
    }

    void linhaDigitavelValida_data() {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<bool>("valida");
        QTest::newRow("bank 237") << linA << true;
        QTest::newRow("bank 341") << linB << true;
        // Position 33 is the general digit. The three field digits cover neither it nor the factor
        // and amount after it, so a line can pass here and still give a wrong bar code.
        QTest::newRow("wrong general digit passes") << troca(linA, 33, '1') << true;
        QTest::newRow("amount is not checked") << troca(linA, 47, '0') << true;
        QTest::newRow("field 1 digit") << troca(linA, 10, '0') << false;
        QTest::newRow("field 2 digit") << troca(linA, 21, '0') << false;
        QTest::newRow("field 3 digit") << troca(linA, 32, '0') << false;
        QTest::newRow("field 2 content") << troca(linA, 11, '5') << false;
        QTest::newRow("a letter") << troca(linA, 15, 'a') << false;
        // No field digit covers the amount, yet it must consist of digits.
        QTest::newRow("a letter in the amount") << troca(linA, 40, 'a') << false;
    }
    void linhaDigitavelValida() {
        QFETCH(QString, linha);
        QFETCH(bool, valida);
        QCOMPARE(LinhaDigitavelValida(linha), valida);
    }

    void calculaDigitoModulo_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("modulo");
        QTest::addColumn<int>("digito");
        // Modulo 10 adds 3+9+7+7+3+0+0+3+4+1+0 = 37 from the right, and 3 more make 40. In the
        // next row the weights 2 to 9 add up to 176, which is 16 times 11, so the digit is 0.
        QTest::newRow("modulo 10") << "01230067896" << 10 << 3;
        QTest::newRow("modulo 11") << "01230067896" << 11 << 0;
        QTest::newRow("punctuation skipped, 10") << "0123.006-7896" << 10 << 3;
        QTest::newRow("punctuation skipped, 11") << "0123 006/7896" << 11 << 0;
        // 9 times 2 is 18, counted as 1 + 8 = 9, which leaves 1 to reach 10.
        QTest::newRow("10: two-digit product") << "9" << 10 << 1;
        // 6 times 2 is 12, remainder 1, and 11 - 1 = 10 is written as 0. In the next row 5 times 2
        // leaves 10, and 11 - 10 = 1 needs no such rule.
        QTest::newRow("11: remainder 1 gives 0") << "6" << 11 << 0;
        QTest::newRow("11: remainder 10 gives 1") << "5" << 11 << 1;
        // The ninth digit from the right is back at weight 2, so the remainder is 2 and the digit
        // 9. If the weights ran on to 10, the digit would be 1.
        QTest::newRow("11: weights wrap after 9") << "100000000" << 11 << 9;
        QTest::newRow("empty") << "" << 10 << 0;
        QTest::newRow("other modulus") << "01230067896" << 9 << 0;
    }
    void calculaDigitoModulo() {
        QFETCH(QString, texto);
        QFETCH(int, modulo);
        QFETCH(int, digito);
        QCOMPARE(CalculaDigitoModulo(texto, modulo), digito);
    }

    void digitoModulo11_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<std::optional<int>>("digito");
        QTest::newRow("agency 1234") << "1234" << std::optional<int>(3);
        // The expected 4 comes from weights that stop at 7 and start again at 2:
        // 14+18+20+20+18+14+2 = 106, remainder 7. Going on to weight 8, as CalculaDigitoModulo
        // does, would give 112, remainder 2 and digit 9, so the two routines cannot replace one
        // another.
        QTest::newRow("seven digits") << "1234567" << std::optional<int>(4);
        QTest::newRow("remainder 1 gives 0") << "6" << std::optional<int>(0);
        QTest::newRow("zero") << "0" << std::optional<int>(0);
        // Eight digits are already too many, and punctuation is refused here although
        // CalculaDigitoModulo skips it. An empty optional keeps these cases apart from a real
        // digit 0.
        QTest::newRow("eight digits") << "12345678" << std::optional<int>();
        QTest::newRow("punctuation") << "12-3" << std::optional<int>();
        QTest::newRow("empty") << "" << std::optional<int>();
    }
    void digitoModulo11() {
        QFETCH(QString, numero);
        QFETCH(std::optional<int>, digito);
        QCOMPARE(DigitoModulo11(numero), digito);
    }

    // Going back to the bar code drops the three field digits and moves the rest: positions 1 to
    // 4, the general digit at 33, factor and amount at 34 to 47, and then the free field from 5 to
    // 9, 11 to 20 and 22 to 31.
    void linhaParaCodBarra() {
        QCOMPARE(LinhaDigitavelParaCodBarra(linA), codA);
        QCOMPARE(LinhaDigitavelParaCodBarra(linB), codB);
    }

    // The checks of leaving a collection bar-code edit, with the messages they show.
    void verificaCodBarraCobranca_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("linha");
        QTest::addColumn<std::optional<TCodBarFalhaTipo>>("falha");
        using F = TCodBarFalhaTipo;
        const std::optional<F> nada;
        QTest::newRow("bar code") << codA << false << nada;
        QTest::newRow("bar code too long")
            << codA + "0" << false << std::optional(F::QuantidadeDigitosCodBarra);
        QTest::newRow("bar code digit")
            << troca(codA, 5, '2') << false << std::optional(F::CodigoBarraIncorreto);
        // A letter in a collection code is reported as a wrong code, whereas the bills-and-taxes
        // check below answers a letter with the failure for a wrong count.
        QTest::newRow("bar code letter")
            << troca(codA, 7, 'O') << false << std::optional(F::CodigoBarraIncorreto);
        QTest::newRow("line") << linA << true << nada;
        QTest::newRow("line too long") << linA + "0" << true << std::optional(F::QuantidadeDigitosLinha);
        QTest::newRow("line digit") << troca(linA, 21, '9') << true
                                    << std::optional(F::LinhaDigitavelIncorreta);
        QTest::newRow("line letter") << troca(linA, 2, 'l') << true
                                     << std::optional(F::LinhaDigitavelIncorreta);
        // An empty edit raises no failure, so it can be left without a code.
        QTest::newRow("empty") << QString() << false << nada;
    }
    void verificaCodBarraCobranca() {
        QFETCH(QString, texto);
        QFETCH(bool, linha);
        QFETCH(std::optional<TCodBarFalhaTipo>, falha);
        const auto f = VerificaCodBarraCobranca(texto, linha);
        // Presence is compared first. QCOMPARE returns on a mismatch, so falha surely holds a
        // value when it is dereferenced below.
        QCOMPARE(f.has_value(), falha.has_value());
        if (f)
            QCOMPARE(f->tipo, *falha);
    }

    // Whole strings are compared, including the \r between the sentences, so a change of wording
    // has to be made here too.
    void messages() {
        QCOMPARE(VerificaCodBarraCobranca(troca(codA, 5, '2'), false)->mensagem,
                 QString("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não "
                         "confere!"));
        QCOMPARE(VerificaCodBarraCobranca(troca(linA, 10, '0'), true)->mensagem,
                 QString("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"));
        QCOMPARE(VerificaCodBarraCobranca(linA + "1", true)->mensagem,
                 QString("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
    }

    void moduloArrecadacao_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("modulo");
        // The third digit chooses the modulus: 6 and 7 give 10, 8 and 9 give 11. A code too short
        // to have one falls to 11.
        QTest::newRow("6") << "826" << 10;
        QTest::newRow("7") << "867" << 10;
        QTest::newRow("8") << "818" << 11;
        QTest::newRow("9") << "819" << 11;
        QTest::newRow("short") << "82" << 11;
    }
    void moduloArrecadacao() {
        QFETCH(QString, codigo);
        QFETCH(int, modulo);
        QCOMPARE(ModuloArrecadacao(codigo), modulo);
    }

    // The amount is read in cents from positions 5 to 15, so 00000015075 in arrE gives 15075. Rows
    // that expect a failure fill the columns after it with placeholders that are not compared.
    void decompoe_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QDate>("emissao");
        QTest::addColumn<std::optional<TCodBarFalhaTipo>>("falha");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<std::optional<QDate>>("vencimento");
        using F = TCodBarFalhaTipo;
        const std::optional<F> ok;
        const QDate semData;
        QTest::newRow("modulo 10") << arrE << QDate(2024, 8, 1) << ok << linE << qint64(15075)
                                   << std::optional(QDate(2024, 8, 15));
        QTest::newRow("due date on the issue date")
            << arrE << QDate(2024, 8, 15) << ok << linE << qint64(15075) << std::optional(QDate(2024, 8, 15));
        // A date before the issue date is not taken as a due date, but the code still passes and
        // keeps its line and amount. The issue date itself is allowed, and without an issue date
        // there is no lower limit.
        QTest::newRow("due date before the issue date ignored")
            << arrE << QDate(2024, 8, 16) << ok << linE << qint64(15075) << std::optional<QDate>();
        QTest::newRow("no issue date")
            << arrE << semData << ok << linE << qint64(15075) << std::optional(QDate(2024, 8, 15));
        QTest::newRow("modulo 11") << arrF << QDate(2024, 1, 1) << ok << linF << qint64(23456)
                                   << std::optional(QDate(2024, 9, 10));
        // Eight digits, 12345678, stand between amount and date where the other samples have four,
        // which moves the date four places to the right.
        QTest::newRow("segment 6 dates at 24-31")
            << arrG << semData << ok << "867600000006880012345679820241001008000000000018" << qint64(8800)
            << std::optional(QDate(2024, 10, 1));
        // By modulo 11 the digit of arrF is 1, and 8 is what modulo 10 would give, so this row
        // catches a check that ignores the identifier. The next row is the reverse case: 4 is
        // right for arrE and 3 belongs to modulo 11.
        QTest::newRow("identifier 8, digit right for modulo 10 only")
            << troca(arrF, 4, '8') << semData << std::optional(F::DigitoVerificador) << QString() << qint64(0)
            << std::optional<QDate>();
        QTest::newRow("identifier 6, digit right for modulo 11 only")
            << troca(arrE, 4, '3') << semData << std::optional(F::DigitoVerificador) << QString() << qint64(0)
            << std::optional<QDate>();
        QTest::newRow("43 digits") << arrE.left(43) << semData << std::optional(F::QuantidadeDigitosCodBarra)
                                   << QString() << qint64(0) << std::optional<QDate>();
        QTest::newRow("45 digits") << arrE + "1" << semData << std::optional(F::QuantidadeDigitosCodBarra)
                                   << QString() << qint64(0) << std::optional<QDate>();
        QTest::newRow("a letter") << troca(arrE, 30, 'x') << semData
                                  << std::optional(F::QuantidadeDigitosCodBarra) << QString() << qint64(0)
                                  << std::optional<QDate>();
    }
    void decompoe() {
        QFETCH(QString, codigo);
        QFETCH(QDate, emissao);
        QFETCH(std::optional<TCodBarFalhaTipo>, falha);
        QFETCH(QString, linha);
        QFETCH(qint64, valor);
        QFETCH(std::optional<QDate>, vencimento);

        const auto r = DecompoeCodBarArrecadacao(codigo, emissao);
        // A failure has no parts to compare, so the slot ends inside this branch. The table uses
        // two kinds of failure, which is why a single conditional can choose the message.
        if (falha) {
            QVERIFY(!r);
            QCOMPARE(r.failure().tipo, *falha);
            QCOMPARE(r.failure().mensagem, *falha == TCodBarFalhaTipo::DigitoVerificador
                                               ? QString("Atenção! Dígito Verificador não confere!")
                                               : QString("Atenção! Quantidade de dígitos do Código de Barra "
                                                         "Incorreta!"));
            return;
        }
        QVERIFY(r);
        QCOMPARE(r->codigoBarra, codigo);
        QCOMPARE(r->linhaDigitavel(), linha);
        QCOMPARE(r->linhaDigitavelBloco2, linha.mid(12, 12));
        QCOMPARE(r->Valor, valor);
        QCOMPARE(r->DataVencimento, vencimento);
        // The separate yes-or-no function has to follow the same date rule as the full split, or
        // the two would contradict each other about one code.
        QCOMPARE(VencimentoNoCodBarra(codigo, emissao), vencimento.has_value());
    }

    void vencimentoNoCodBarra() {
        // The date in arrG is 2024-10-01: an issue date on that day keeps it, and one a day later
        // discards it.
        QVERIFY(VencimentoNoCodBarra(arrG, QDate(2024, 10, 1)));
        QVERIFY(!VencimentoNoCodBarra(arrG, QDate(2024, 10, 2)));
        // the same digits one short: no date, whatever they say
        QVERIFY(!VencimentoNoCodBarra(arrE.left(43), QDate()));
    }

    // Leaving block `bloco` of a bills-and-taxes typable line.
    void verificaBloco_data() {
        // Block 1 holds the identifier that chooses the modulus, so the digit of another block can
        // be judged only once block 1 is complete. The bar code is returned when the four blocks
        // are there; until then a good block gives success without a code.
        QTest::addColumn<QStringList>("blocos");
        QTest::addColumn<int>("bloco");
        QTest::addColumn<std::optional<TCodBarFalhaTipo>>("falha");
        QTest::addColumn<QString>("codigo"); // once the four blocks are there
        using F = TCodBarFalhaTipo;
        const std::optional<F> ok;
        const QStringList e = blocos(linE);
        const QStringList f = blocos(linF);
        QTest::newRow("block 1 alone") << QStringList{e[0], "", "", ""} << 1 << ok << QString();
        QTest::newRow("three blocks") << QStringList{e[0], e[1], e[2], ""} << 3 << ok << QString();
        QTest::newRow("the fourth completes") << e << 4 << ok << arrE;
        // It does not matter which block is left last: with the four filled, leaving block 1 also
        // returns the code, which is the blocks without their twelfth digits.
        QTest::newRow("the first completes, modulo 11") << f << 1 << ok << arrF;
        // Eleven blanks and a 5 in the check-digit place count as a blank block, so it passes even
        // though block 1 is empty.
        QTest::newRow("blank block") << QStringList{"", "           5", "", ""} << 2 << ok << QString();
        QTest::newRow("short block") << QStringList{e[0], e[1].left(11), "", ""} << 2
                                     << std::optional(F::BlocoTamanho) << QString();
        QTest::newRow("short block 1")
            << QStringList{e[0].left(11), "", "", ""} << 1 << std::optional(F::BlocoTamanho) << QString();
        QTest::newRow("block 1 missing")
            << QStringList{"", e[1], "", ""} << 2 << std::optional(F::Bloco1Primeiro) << QString();
        // Ten digits in block 1 are as good as none when block 2 is left, and the failure concerns
        // the order of filling, not the length of a block.
        QTest::newRow("block 1 short")
            << QStringList{e[0].left(10), e[1], "", ""} << 2 << std::optional(F::Bloco1Primeiro) << QString();
        QTest::newRow("wrong digit") << QStringList{e[0], e[1], troca(e[2], 12, '4'), e[3]} << 3
                                     << std::optional(F::DigitoBloco) << QString();
        // For 34564567202 modulo 11 adds up to 238, remainder 7, digit 4; modulo 10 adds up to 48,
        // digit 2. Identifier 8 in block 1 calls for the first, so the 2 must fail.
        QTest::newRow("modulo 10 digit on a modulo 11 line")
            << QStringList{f[0], troca(f[1], 12, '2'), "", ""} << 2 << std::optional(F::DigitoBloco)
            << QString();
        QTest::newRow("a letter") << QStringList{e[0], troca(e[1], 3, 'o'), "", ""} << 2
                                  << std::optional(F::DigitoBloco) << QString();
    }
    void verificaBloco() {
        QFETCH(QStringList, blocos);
        QFETCH(int, bloco);
        QFETCH(std::optional<TCodBarFalhaTipo>, falha);
        QFETCH(QString, codigo);
        const auto r = VerificaBlocoArrecadacao(blocos, bloco);
        if (falha) {
            QVERIFY(!r);
            QCOMPARE(r.failure().tipo, *falha);
            return;
        }
        QVERIFY(r);
        // The success value is itself an optional, empty while blocks are still to come. value_or
        // turns that into an empty string, which equals the one in the table.
        QCOMPARE(r.value().value_or(QString()), codigo);
    }

    void blockMessages() {
        const QStringList e = blocos(linE);
        // The lists in this test end at the block being left, so the function has to cope with
        // fewer than four entries.
        auto r = VerificaBlocoArrecadacao({e[0], "12345678901"}, 2);
        QCOMPARE(
            r.failure().mensagem,
            QString("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."));
        // The flag is set for a block of the wrong length or filled out of order, and clear for a
        // wrong check digit, as the last line of this test requires.
        QVERIFY(r.failure().aviso);
        r = VerificaBlocoArrecadacao({"", e[1]}, 2);
        QCOMPARE(r.failure().mensagem, QString("Atenção! O Bloco 1 deve ser preenchido antes de preencher os "
                                               "demais blocos. Por favor verifique."));
        QVERIFY(r.failure().aviso);
        r = VerificaBlocoArrecadacao({troca(e[0], 12, '0')}, 1);
        QCOMPARE(r.failure().mensagem, QString("Atenção! Dígito Verificardo não confere!"));
        QVERIFY(!r.failure().aviso);
    }

    // The configurable split of a collection code into the columns of the row.
    void divide() {
        // Each row gives the boleto type, 0 for bar code or 1 for typable line, the order, the
        // column, the first position counted from 1, the length and a label. The rows are out of
        // order and one column is spelled in two ways, so the split has to sort by the third value
        // and compare names without regard to case.
        const QList<TConfigBoleto> layout{
            {7, 0, 3, "NOSSO_NUMERO", 30, 5, "Nosso Número (2)"},
            {7, 0, 1, "CODIGO_BANCO", 1, 3, "Banco"},
            {7, 0, 2, "nosso_numero", 25, 5, "Nosso Número"},
            {7, 0, 4, "VALOR_DOCUMENTO", 10, 10, "Valor"},
            {7, 0, 5, "NUMERO_DOCUMENTO", 6, 2, "Número"},
            {7, 0, 6, "NUMERO_DOCUMENTO", 8, 2, "Número (2)"},
            {7, 1, 1, "NOSSO_NUMERO", 1, 47, "Linha"}, // typable-line layout
            {8, 0, 1, "OUTRO", 1, 50, "Outro tipo"},
        };
        // Tells the split which columns take numbers. NOSSO_NUMERO is text, so its two pieces are
        // joined as characters.
        const auto tipo = [](const QString& c) {
            return c == "CODIGO_BANCO" || c == "NUMERO_DOCUMENTO" || c == "VALOR_DOCUMENTO"
                       ? TTipoCampoBoleto::Flutuante
                       : TTipoCampoBoleto::Texto;
        };
        const auto r = DivideCodBarraBoleto(layout, 7, 0, codA, tipo);
        QVERIFY(r);
        // The furthest piece of type 7, layout 0, ends at 30 + 5 - 1 = 34. The rows that reach 47
        // and 50 belong to another layout and another type and must not count.
        QCOMPARE(r->posicaoMaxima, 34);
        // Each column appears once, in sorted order and in the spelling met first: nosso_numero
        // has order 2, so NOSSO_NUMERO with order 3 adds no entry.
        QCOMPARE(r->camposLimpos,
                 QStringList({"CODIGO_BANCO", "nosso_numero", "VALOR_DOCUMENTO", "NUMERO_DOCUMENTO"}));
        QList<std::pair<QString, QVariant>> atribuicoes;
        for (const auto& a : r->atribuicoes)
            atribuicoes.append({a.nomeCampo, a.valor});
        // codA: 237 9 8 9722 0000123456 12345 67890 12345 ...
        const QList<std::pair<QString, QVariant>> esperado{
            {"CODIGO_BANCO", 237.0},
            {"nosso_numero", QString("67890")},
            {"NOSSO_NUMERO", QString("6789012345")},
            {"VALOR_DOCUMENTO", 1234.56},
            {"NUMERO_DOCUMENTO", 97.0},
            {"NUMERO_DOCUMENTO", 9722.0},
        };
        // A column made of two pieces is assigned twice, the second time with both joined: 97,
        // then 97 and 22 as 9722. The amount is divided by 100, 123456 becoming 1234.56, while the
        // bank and document number are taken as they stand.
        QCOMPARE(atribuicoes, esperado);

        // the typable-line layout of the same type reaches 47
        const auto l = DivideCodBarraBoleto(layout, 7, 1, linA.left(46), tipo);
        QVERIFY(!l);
        QCOMPARE(l.failure().tipo, TCodBarFalhaTipo::Insuficiente);

        // a type without layout rows, or no type: nothing to split
        for (const std::optional<qint64> id : {std::optional<qint64>(9), std::optional<qint64>()}) {
            // Finding no rows is a success with no assignments, not a failure, and the 0 says that
            // no length is demanded of the code.
            const auto n = DivideCodBarraBoleto(layout, id, 0, codA, tipo);
            QVERIFY(n);
            QCOMPARE(n->posicaoMaxima, 0);
            QVERIFY(n->atribuicoes.isEmpty());
        }
    }

    void divideJoinsAFloatingValue() {
        // a value of two pieces: the first in cents, the second appended to "0.##" of it
        const QList<TConfigBoleto> layout{{1, 0, 1, "VALOR_DOCUMENTO", 10, 10, "Valor"},
                                          {1, 0, 2, "VALOR_DOCUMENTO", 5, 1, "Valor (2)"}};
        // Nineteen digits are enough, because the furthest piece ends at 19. Position 5 holds the
        // 8, and positions 10 to 19 hold 0000123450.
        const QString codigo = "2379897220000123450";
        const auto r = DivideCodBarraBoleto(layout, 1, 0, codigo,
                                            [](const QString&) { return TTipoCampoBoleto::Flutuante; });
        QVERIFY(r);
        QCOMPARE(r->atribuicoes.size(), 2);
        QCOMPARE(r->atribuicoes[0].valor.toDouble(), 1234.5);
        // The first value has to be written without its last zero before joining; "1234.50" and
        // "8" would make 1234.508.
        QCOMPARE(r->atribuicoes[1].valor.toDouble(), 1234.58); // "1234.5" + "8"
    }

    void divideRefuses() {
        const QList<TConfigBoleto> layout{{3, 0, 1, "CAMPO_LIVRE", 20, 25, "Campo livre"},
                                          {3, 0, 2, "CODIGO_BANCO", 1, 3, "Banco"}};
        // The free field ends at 20 + 25 - 1 = 44, so 43 digits are one short, and both numbers go
        // into the message. The column-type function may be left out, as here.
        auto r = DivideCodBarraBoleto(layout, 3, 0, codA.left(43));
        QVERIFY(!r);
        QCOMPARE(r.failure().tipo, TCodBarFalhaTipo::Insuficiente);
        QCOMPARE(
            r.failure().mensagem,
            QString("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                    "desse banco!\rExistem campos parametrizados que vão até a posição 44 e o código de "
                    "barras informado possui apenas 43 posições."));
        QVERIFY(DivideCodBarraBoleto(layout, 3, 0, codA));

        // a number column cannot take letters
        r = DivideCodBarraBoleto(layout, 3, 0, troca(codA, 2, 'X'), [](const QString& c) {
            return c == "CODIGO_BANCO" ? TTipoCampoBoleto::Flutuante : TTipoCampoBoleto::Texto;
        });
        // Position 2 is now X, so the bank reads 2X7. One piece that cannot be converted makes the
        // whole split fail, although the free field alone would have been fine.
        QVERIFY(!r);
        QCOMPARE(r.failure().tipo, TCodBarFalhaTipo::ValorInvalido);
    }
};

// GUILESS suffices because the checks behind the edits are plain functions on strings, dates and
// layouts.
QTEST_GUILESS_MAIN(TstCodBarras)
#include "tst_codbarras.moc"
