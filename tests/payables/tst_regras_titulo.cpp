/*
 * Pins down the arithmetic and text rules of a title with fixed December 2026 dates, so that
 * weekends fall where the cases need them. Most of the work is one table for the net value: a few
 * base records are filled in, then copied with one or two fields changed, so that a row differs
 * from its neighbour only in the point it proves. Amounts are whole cents and percentages are
 * hundredths of a percent. The current day is passed in as an argument, which keeps the results
 * independent of the clock.
 */
#include "payables/regras/RegrasTitulo.h"

#include <QtTest>

using namespace kerva::payables;

// Lets the whole record travel as one table column; addColumn and QFETCH need the type known to
// Qt's metatype system.
Q_DECLARE_METATYPE(kerva::payables::DadosValorLiquido)

// The pure rules of a payable title: the net value on a day, the title-number cleaning and the
// checks before writing.
class tst_regras_titulo : public QObject {
    Q_OBJECT

    // 2026-12-12 is a Saturday, 12-14 the Monday after.
    static QDate dia(int d) { return QDate(2026, 12, d); }

private Q_SLOTS:
    void valorLiquido_data() {
        QTest::addColumn<DadosValorLiquido>("t");
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<qint64>("esperado");

        DadosValorLiquido atrasado;
        // In cents: a value of 1,000.00, a fine of 20.00 charged once and 1.00 for each day late.
        atrasado.valor = 100000;
        atrasado.multa = 2000;
        atrasado.moraDiaria = 100;
        atrasado.vencimentoOriginal = dia(12); // Saturday
        QTest::newRow("due Saturday, seen Monday: not late") << atrasado << dia(14) << qint64(100000);
        // Once the title is late the days count from the due date itself, not from the Monday:
        // 100000 + 2000 + 3 * 100 = 102300.
        QTest::newRow("due Saturday, seen Tuesday: fine and 3 days") << atrasado << dia(15) << qint64(102300);
        QTest::newRow("due Saturday, seen Sunday: fine and 1 day") << atrasado << dia(13) << qint64(102100);
        QTest::newRow("due Saturday, seen that day") << atrasado << dia(12) << qint64(100000);
        DadosValorLiquido domingo = atrasado;
        domingo.vencimentoOriginal = dia(13);
        QTest::newRow("due Sunday, seen Monday: not late") << domingo << dia(14) << qint64(100000);
        DadosValorLiquido semOriginal = atrasado;
        semOriginal.vencimentoOriginal = QDate();
        // The due date is used only because the original one is null. From the 10th to the 15th is
        // 5 days: 100000 + 2000 + 5 * 100 = 102500.
        semOriginal.vencimento = dia(10);
        QTest::newRow("no original due date: the due date counts")
            << semOriginal << dia(15) << qint64(102500);
        semOriginal.vencimento = QDate();
        QTest::newRow("no due date at all: never late") << semOriginal << dia(15) << qint64(100000);

        DadosValorLiquido descontos;
        descontos.valor = 100000;
        descontos.desconto = 5000;
        descontos.descontoEmValor = true;
        descontos.dataDesconto = dia(20);
        descontos.descontoDiario = 200;
        descontos.vencimentoOriginal = dia(25); // 10 days after the 15th
        // Both discounts apply together: 100000 - 5000 - 10 days * 200 = 93000.
        QTest::newRow("both discounts, no rebate") << descontos << dia(15) << qint64(93000);
        DadosValorLiquido comAbatimento = descontos;
        comAbatimento.abatimento = 10000;
        // With a rebate the daily discount gives way to the fixed one: 100000 - 10000 - 5000 =
        // 85000.
        QTest::newRow("rebate and discount: the discount only") << comAbatimento << dia(15) << qint64(85000);
        comAbatimento.desconto = 0;
        // Once the fixed discount is 0 the daily one returns beside the rebate: 100000 - 10000 -
        // 10 * 200 = 88000.
        QTest::newRow("rebate without discount: the daily discount")
            << comAbatimento << dia(15) << qint64(88000);
        DadosValorLiquido vencido = descontos;
        // After the 20th the fixed discount is lost, but the daily one still runs for the 4 days
        // left until the 25th.
        QTest::newRow("discount date passed, daily discount until the due date")
            << vencido << dia(21) << qint64(100000 - 200 * 4);
        // The discount date is inclusive: on the 20th itself the 5000 still comes off.
        QTest::newRow("discount on its last day") << vencido << dia(20) << qint64(100000 - 5000 - 200 * 5);
        DadosValorLiquido percentual = descontos;
        percentual.descontoEmValor = false;
        // The same field now holds a rate: 100000 * 525 / 10000 = 5250.
        percentual.desconto = 525; // 5.25 %
        percentual.descontoDiario = 0;
        QTest::newRow("percentage discount") << percentual << dia(15) << qint64(100000 - 5250);

        DadosValorLiquido extras;
        extras.valor = 100000;
        extras.valorJuros = 1500;
        extras.taxaBoleto = 350;
        extras.vencimentoOriginal = dia(25);
        // Unlike the fine, interest and the slip fee do not wait for the title to be late: 100000
        // + 1500 + 350 = 101850.
        QTest::newRow("interest and bank-slip fee before the due date")
            << extras << dia(15) << qint64(101850);
        DadosValorLiquido baixado = atrasado;
        baixado.baixado = true;
        // The same title unsettled would be worth 102300 on this day; the settled flag overrides
        // the whole calculation.
        QTest::newRow("settled") << baixado << dia(15) << qint64(0);
    }
    void valorLiquido() {
        QFETCH(DadosValorLiquido, t);
        QFETCH(QDate, hoje);
        QFETCH(qint64, esperado);
        QCOMPARE(ValorLiquidoHoje(t, hoje), esperado);
    }

    void percentual() {
        QCOMPARE(Percentual(100001, 333), qint64(3330)); // 3330.0333
        QCOMPARE(Percentual(150, 5000), qint64(75));
        QCOMPARE(Percentual(1, 5000), qint64(1)); // half a cent rounds up
    }

    void numeroTitulo_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("limpo");
        QTest::newRow("ordinal and a-tilde; c-cedilla stays")
            << QStringLiteral("Nº 12ª-ãÇç") << QStringLiteral("N. 12.-aÇç");
        // Each sign is replaced by a dot of its own, so the text keeps its length: eight signs,
        // eight dots.
        QTest::newRow("every sign") << QStringLiteral("$@^`~ª´º") << QStringLiteral("........");
        QTest::newRow("upper vowels")
            << QStringLiteral("ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ") << QStringLiteral("AAAAAEEEEIIIIOOOOOUUUU");
        QTest::newRow("lower vowels")
            << QStringLiteral("àáâãäèéêëìíîïòóôõöùúûü") << QStringLiteral("aaaaaeeeeiiiiooooouuuu");
        // The letter ñ is left as it is, although a and o lose their tilde.
        QTest::newRow("others untouched") << QStringLiteral("NF-123/01 ñ#") << QStringLiteral("NF-123/01 ñ#");
    }
    void numeroTitulo() {
        QFETCH(QString, digitado);
        QFETCH(QString, limpo);
        QCOMPARE(LimpaNumeroTitulo(digitado), limpo);
    }

    void verificacoes() {
        // The limit is inclusive: 1 to 31 December is exactly 30 days and passes, one day more
        // does not.
        QVERIFY(!VencimentoAlemDoLimite(dia(1), dia(31), 30));
        QVERIFY(VencimentoAlemDoLimite(dia(1), dia(31).addDays(1), 30));
        // A limit of 0 switches the check off, and a missing first date cannot exceed a limit
        // either.
        QVERIFY(!VencimentoAlemDoLimite(dia(1), dia(31).addDays(200), 0));
        QVERIFY(!VencimentoAlemDoLimite(QDate(), dia(31), 30));

        // Going from 0 to -1 is no change, so both count as having no payee; setting or removing a
        // real code is a change.
        QVERIFY(!FavorecidoAlterado(0, -1));
        QVERIFY(!FavorecidoAlterado(1015, 1015));
        QVERIFY(FavorecidoAlterado(1015, 0));
        QVERIFY(FavorecidoAlterado(0, 1015));
        QVERIFY(FavorecidoAlterado(1017, 1015));

        QCOMPARE(TipoDescontoArmazenado(QStringLiteral("%")), QStringLiteral("P"));
        QCOMPARE(TipoDescontoArmazenado(QStringLiteral("$")), QStringLiteral("V"));
        // Only "%" is stored as P; a missing kind falls back to V, the same as "$".
        QCOMPARE(TipoDescontoArmazenado(QString()), QStringLiteral("V"));
    }
};

QTEST_APPLESS_MAIN(tst_regras_titulo)
#include "tst_regras_titulo.moc"
