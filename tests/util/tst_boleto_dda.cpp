/*
 * Checks how the code of a boleto, as bar code or typable line, is read and matched against
 * registered boletos. The tests build on one another: a due-date factor becomes a date, a whole
 * code is taken apart into bank, due date, amount and free field, and that reading is compared
 * with a list. The sample codes in the unnamed namespace feed the last two stages. The comparison
 * rows share one test body, which expects a situation, the id of the boleto picked and the names
 * of the fields that differ.
 */
#include "util/BoletoDDA.h"

#include <QtTest>

using namespace kerva;

// addColumn and QFETCH carry values by metatype, so these types are declared here, at global scope
// and before the class that uses them.
Q_DECLARE_METATYPE(std::optional<QDate>)
Q_DECLARE_METATYPE(TSituacaoBoletoDda)

// Sample boletos made for these tests; their check digits were worked out apart from the code
// under test.
namespace {
// bank 237, due 2024-05-20 (factor 9722), 1,234.56, free field 1234567890123456789012345
const QString codA = "23798972200001234561234567890123456789012345";
// The boleto of codA in typable order: 237912345 with check digit 4, twice 6789012345 with check
// digit 7, the general digit 8, then factor 9722 and the ten digits of the amount.
const QString linA = "23791234546789012345767890123457897220000123456";
const QString livreA = "1234567890123456789012345";
// bank 341, due 2027-03-15 (factor 1751 of the second cycle), 999.90
const QString codB = "34192175100000999901090000000112345678900000";
// bank 001, no due date, 50.00, free field all zeros
const QString codC = "00198000000000050000000000000000000000000000";

// Amounts are in cents, so 123456 is 1,234.56. The last two fields play no part in the differences
// expected below.
TBoletoDda dda(qint64 id, int banco, const QString& livre, Cents valor, std::optional<QDate> venc) {
    return TBoletoDda{id, banco, livre, valor, venc, banco == 237 ? "Bradesco" : QString(), QString()};
}
} // namespace

class TstBoletoDda : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // After 9999 the factor starts again at 1000, so one factor fits dates 9,000 days apart and
    // the reference date has to choose. Factor 1751 is 751 days after a start: 2002-07-24 counted
    // from 2000-07-03, 2027-03-15 counted from 2025-02-22.
    void fator_data() {
        QTest::addColumn<int>("fator");
        QTest::addColumn<QDate>("referencia");
        QTest::addColumn<std::optional<QDate>>("data");
        QTest::newRow("no due date") << 0 << QDate(2024, 1, 1) << std::optional<QDate>();
        QTest::newRow("1000 in 2000") << 1000 << QDate(2000, 6, 1) << std::optional(QDate(2000, 7, 3));
        QTest::newRow("1000 after the restart")
            << 1000 << QDate(2025, 3, 1) << std::optional(QDate(2025, 2, 22));
        // Meets the row above at the restart: 9999 falls on the day before the new 1000.
        QTest::newRow("9999, the last of the first cycle")
            << 9999 << QDate(2025, 2, 1) << std::optional(QDate(2025, 2, 21));
        QTest::newRow("9722 in 2024") << 9722 << QDate(2024, 5, 1) << std::optional(QDate(2024, 5, 20));
        QTest::newRow("due in 2027") << 1751 << QDate(2026, 6, 1) << std::optional(QDate(2027, 3, 15));
        QTest::newRow("same factor in 2002")
            << 1751 << QDate(2002, 6, 1) << std::optional(QDate(2002, 7, 24));
    }
    void fator() {
        QFETCH(int, fator);
        QFETCH(QDate, referencia);
        QFETCH(std::optional<QDate>, data);
        QCOMPARE(DataDoFatorVencimento(fator, referencia), data);
    }

    // Both forms give the same fields. A line also comes back as the bar code rebuilt from it, so
    // linA has to yield codA.
    void le() {
        const auto a = LeBoletoCobranca(linA, QDate(2024, 5, 1));
        QVERIFY(a);
        QCOMPARE(a->codigoBarra, codA);
        QCOMPARE(a->codigoBanco, 237);
        QCOMPARE(a->vencimento, std::optional(QDate(2024, 5, 20)));
        QCOMPARE(a->valor, Cents(123456));
        QCOMPARE(a->campoLivre, livreA);

        const auto c = LeBoletoCobranca(codC, QDate(2024, 5, 1));
        QVERIFY(c);
        QCOMPARE(c->codigoBanco, 1);
        QCOMPARE(c->vencimento, std::optional<QDate>());

        // what cannot be read
        QVERIFY(!LeBoletoCobranca(codA.left(43), {}));
        QVERIFY(!LeBoletoCobranca(QString(codA).replace(20, 1, 'x'), {}));
        // Index 9 is the check digit of the first field, 4 in linA, and a wrong one is reported
        // against the line.
        QCOMPARE(LeBoletoCobranca(QString(linA).replace(9, 1, '0'), {}).failure().tipo,
                 TCodBarFalhaTipo::LinhaDigitavelIncorreta);
        // the amount of a line is covered only by the general digit
        QCOMPARE(LeBoletoCobranca(QString(linA).replace(46, 1, '7'), {}).failure().tipo,
                 TCodBarFalhaTipo::CodigoBarraIncorreto);
    }

    // Bank, free field, amount and due date are compared. A boleto without differences gives
    // Registrado; failing that, the one with the fewest differences is returned as Divergente.
    void confere_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QList<TBoletoDda>>("registrados");
        QTest::addColumn<TSituacaoBoletoDda>("situacao");
        QTest::addColumn<qint64>("id");            // the one it equals, or the closest; 0 none
        QTest::addColumn<QString>("divergencias"); // from that one

        const std::optional<QDate> venc(QDate(2024, 5, 20));
        const auto igual = dda(10, 237, livreA, 123456, venc);
        using S = TSituacaoBoletoDda;
        QTest::newRow("same boleto") << codA << QList{igual} << S::Registrado << qint64(10) << "";
        QTest::newRow("same boleto, typable line")
            << linA << QList{igual} << S::Registrado << qint64(10) << "";
        QTest::newRow("another bank")
            << codA << QList{dda(11, 341, livreA, 123456, venc)} << S::Divergente << qint64(11) << "banco";
        QTest::newRow("another free field")
            << codA << QList{dda(12, 237, "1234567890123456789099999", 123456, venc)} << S::Divergente
            << qint64(12) << "campo livre";
        // An empty free field counts as a difference, whereas a due date missing on either side is
        // passed over, as two rows further down show.
        QTest::newRow("free field unknown")
            << codA << QList{dda(13, 237, "", 123456, venc)} << S::Divergente << qint64(13) << "campo livre";
        QTest::newRow("another value")
            << codA << QList{dda(14, 237, livreA, 123450, venc)} << S::Divergente << qint64(14) << "valor";
        QTest::newRow("another due date") << codA << QList{dda(15, 237, livreA, 123456, QDate(2024, 5, 21))}
                                          << S::Divergente << qint64(15) << "vencimento";
        QTest::newRow("bank and value")
            << codA << QList{dda(16, 1, livreA, 1, venc)} << S::Divergente << qint64(16) << "banco, valor";
        QTest::newRow("no due date registered")
            << codA << QList{dda(17, 237, livreA, 123456, std::nullopt)} << S::Registrado << qint64(17) << "";
        QTest::newRow("no due date in the code")
            << codC << QList{dda(18, 1, QString(25, '0'), 5000, QDate(2024, 6, 1))} << S::Registrado
            << qint64(18) << "";
        QTest::newRow("two registered, the second matches")
            << codA << QList{dda(19, 237, livreA, 123450, venc), igual} << S::Registrado << qint64(10) << "";
        // Id 20 differs in two fields and id 21 in one, so the later boleto is the closer. The
        // number of fields decides, not how far apart the values are.
        QTest::newRow("two registered, the closest differs in less")
            << codA << QList{dda(20, 341, livreA, 1, venc), dda(21, 237, livreA, 123456, QDate(2024, 5, 27))}
            << S::Divergente << qint64(21) << "vencimento";
        // With one difference each, the order of the list settles it.
        QTest::newRow("two equally close: the first")
            << codA << QList{dda(22, 341, livreA, 123456, venc), dda(23, 237, livreA, 1, venc)}
            << S::Divergente << qint64(22) << "banco";
        QTest::newRow("none registered")
            << codA << QList<TBoletoDda>() << S::NaoRegistrado << qint64(0) << "";
        QTest::newRow("due in 2027") << codB
                                     << QList{dda(24, 341, "1090000000112345678900000", 99990,
                                                  QDate(2027, 3, 15))}
                                     << S::Registrado << qint64(24) << "";
    }
    void confere() {
        QFETCH(QString, codigo);
        QFETCH(QList<TBoletoDda>, registrados);
        QFETCH(TSituacaoBoletoDda, situacao);
        QFETCH(qint64, id);
        QFETCH(QString, divergencias);
        // This reference must place both factors: 9722 on 2024-05-20 and not 9,000 days later,
        // 1751 on 2027-03-15 and not in 2002.
        const auto r = ConfereBoletoDda(codigo, registrados, QDate(2025, 6, 1));
        QVERIFY(r);
        QCOMPARE(r->situacao, situacao);
        // With nothing registered the optional is empty, and 0 takes the place of the id.
        QCOMPARE(r->registrado ? r->registrado->id : 0, id);
        QCOMPARE(r->divergencias.descricao(), divergencias);
    }

    // Index 4 is the general digit, 8 in codA. Once it is wrong the result is a failure, even with
    // a similar boleto in the list, so an unreadable code is not mistaken for an unregistered one.
    void confereRefusesWhatItCannotRead() {
        const auto r =
            ConfereBoletoDda(QString(codA).replace(4, 1, '1'), {dda(1, 237, livreA, 123456, {})}, {});
        QVERIFY(!r);
        QCOMPARE(r.failure().tipo, TCodBarFalhaTipo::CodigoBarraIncorreto);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output has to be included in this same
// file, after the class.
QTEST_GUILESS_MAIN(TstBoletoDda)
#include "tst_boleto_dda.moc"
