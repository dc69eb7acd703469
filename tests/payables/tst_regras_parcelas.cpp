/*
 * Exercises the rules that split a title into installments, using plain values and no database.
 * Each pair of methods feeds a table of cases to one rule, or to two that work together: due dates
 * and installment numbers are built in a loop as a caller would do it, while the value,
 * distribution and total rules are checked one call at a time. Amounts that are split or copied
 * are whole qint64 numbers, so they add up exactly. The total check takes doubles and has to
 * absorb their rounding noise.
 */
#include "payables/regras/RegrasParcelas.h"

#include <QtTest>

using namespace kerva::payables;

// The installment and distribution rules: due dates by method, installment numbers, the entry
// note's remainder on the last installment, the copy of a distribution and the total check at
// two decimals.
class tst_regras_parcelas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Three installments from a base date, by method.
    void vencimentos_data() {
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QDate>("base");
        QTest::addColumn<int>("prazo");
        QTest::addColumn<QList<QDate>>("esperado");
        // The days are counted on the calendar, not by month: 10 January plus 30 is 9 February,
        // plus 30 is 11 March because February has 28 days, plus 30 is 10 April.
        QTest::newRow("projeção 30 dias de 10/01 (ano comum)")
            << int(MetodoVencimento::ProjecaoDias) << QDate(2025, 1, 10) << 30
            << QList<QDate>{QDate(2025, 2, 9), QDate(2025, 3, 11), QDate(2025, 4, 10)};
        // A base on the last day of its month sticks to month ends, so the day goes back up from
        // 28 February to 31 March.
        QTest::newRow("dia fixo de 31/01: fim de mês fica no fim do mês")
            << int(MetodoVencimento::DiaFixo) << QDate(2025, 1, 31) << 30
            << QList<QDate>{QDate(2025, 2, 28), QDate(2025, 3, 31), QDate(2025, 4, 30)};
        QTest::newRow("dia fixo de 31/01 em ano bissexto")
            << int(MetodoVencimento::DiaFixo) << QDate(2024, 1, 31) << 30
            << QList<QDate>{QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)};
        // 28 February of a common year is a month end; 30 January is not
        QTest::newRow("dia fixo de 28/02 (fim de mês)")
            << int(MetodoVencimento::DiaFixo) << QDate(2025, 2, 28) << 30
            << QList<QDate>{QDate(2025, 3, 31), QDate(2025, 4, 30), QDate(2025, 5, 31)};
        // The fixed day comes from the base: February is cut to 28, yet March returns to 30.
        // Working from the previous date alone would lose the 30, and 28 February would even pass
        // for a month end and give 31 March.
        QTest::newRow("dia fixo de 30/01")
            << int(MetodoVencimento::DiaFixo) << QDate(2025, 1, 30) << 30
            << QList<QDate>{QDate(2025, 2, 28), QDate(2025, 3, 30), QDate(2025, 4, 30)};
        // With a fixed date the installments all fall on the base itself, and the term of 30 has
        // no effect.
        QTest::newRow("data fixa") << int(MetodoVencimento::DataFixa) << QDate(2025, 5, 15) << 30
                                   << QList<QDate>{QDate(2025, 5, 15), QDate(2025, 5, 15),
                                                   QDate(2025, 5, 15)};
    }
    void vencimentos() {
        QFETCH(int, metodo);
        QFETCH(QDate, base);
        QFETCH(int, prazo);
        QFETCH(QList<QDate>, esperado);
        QList<QDate> datas;
        QDate anterior;
        for (int i = 1; i <= esperado.size(); ++i) {
            // The installment number starts at 1 and the previous date is null on the first call;
            // after that it is the date just returned, so the calls must go in order.
            anterior = VencimentoParcela(MetodoVencimento(metodo), base, anterior, i, prazo);
            datas << anterior;
        }
        QCOMPARE(datas, esperado);
    }

    // The numbers of three installments from the parts the database split a number into.
    void numeros_data() {
        QTest::addColumn<QString>("prefixo");
        QTest::addColumn<QString>("sufixo"); // null: none
        QTest::addColumn<QString>("parcela");
        QTest::addColumn<QStringList>("esperado");
        // Counting goes on after the number already used: part "1" makes the new installments
        // start at 2.
        QTest::newRow("123/1") << "123" << QString() << "1" << QStringList{"123-2", "123-3", "123-4"};
        QTest::newRow("123-1/5") << "123"
                                 << "5"
                                 << "1" << QStringList{"123-2/5", "123-3/5", "123-4/5"};
        // A number without a dash arrives whole in the part, with an empty prefix. The dash is
        // still written, so the results begin with it: "-124".
        QTest::newRow("123") << "" << QString() << "123" << QStringList{"-124", "-125", "-126"};
        // A part that is not a number cannot be counted on from, so the counter starts at 1.
        QTest::newRow("NF77") << "" << QString() << "NF77" << QStringList{"-1", "-2", "-3"};
        // Blanks around the part are ignored: " 4 " continues with 5.
        QTest::newRow("parte com espaços") << "9" << QString() << " 4 " << QStringList{"9-5", "9-6", "9-7"};
    }
    void numeros() {
        QFETCH(QString, prefixo);
        QFETCH(QString, sufixo);
        QFETCH(QString, parcela);
        QFETCH(QStringList, esperado);
        // A null suffix becomes an absent one, while an empty but non-null string would be passed
        // on as a suffix. The rule can tell the two apart only because of this conversion.
        NumeroTituloDividido n{prefixo, sufixo.isNull() ? std::nullopt : std::optional<QString>(sufixo),
                               parcela};
        QStringList numeros;
        // The first counter is asked for once and the loop adds 1 for each installment;
        // NumeroParcela only formats the counter it is given.
        qint64 c = PrimeiroContador(parcela);
        for (int i = 0; i < esperado.size(); ++i, ++c)
            numeros << NumeroParcela(n, c);
        QCOMPARE(numeros, esperado);
    }

    void valorParcela_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<bool>("previsao");
        QTest::addColumn<qint64>("resto");
        QTest::addColumn<qint64>("esperado");
        // Of three installments only the third may take the note's remainder: 12345 replaces the
        // regular 50000. A remainder of zero or less, or a forecast, leaves 50000 in place.
        QTest::newRow("última, resto da nota") << 3 << false << qint64(12345) << qint64(12345);
        QTest::newRow("não é a última") << 2 << false << qint64(12345) << qint64(50000);
        QTest::newRow("última, nota sem resto") << 3 << false << qint64(0) << qint64(50000);
        QTest::newRow("última, resto negativo") << 3 << false << qint64(-100) << qint64(50000);
        QTest::newRow("última, previsão") << 3 << true << qint64(12345) << qint64(50000);
    }
    void valorParcela() {
        QFETCH(int, i);
        QFETCH(bool, previsao);
        QFETCH(qint64, resto);
        QFETCH(qint64, esperado);
        QCOMPARE(ValorParcela(50000, i, 3, previsao, resto), esperado);
    }

    // The copied rows always add up to the installment's value; only the last one moves.
    void distribuicao_data() {
        QTest::addColumn<QList<qint64>>("linhas");
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<QList<qint64>>("esperado");
        QTest::newRow("soma igual") << QList<qint64>{6000, 4000} << qint64(10000)
                                    << QList<qint64>{6000, 4000};
        // The rows add up to 10000 and the installment is 7000, so the difference of -3000 goes to
        // the last row: 4000 becomes 1000.
        QTest::newRow("parcela menor")
            << QList<qint64>{6000, 4000} << qint64(7000) << QList<qint64>{6000, 1000};
        // Here the difference is 12345 - 10000 = 2345, and the last row grows from 4000 to 6345.
        QTest::newRow("parcela maior")
            << QList<qint64>{6000, 4000} << qint64(12345) << QList<qint64>{6000, 6345};
        QTest::newRow("uma linha") << QList<qint64>{10000} << qint64(333) << QList<qint64>{333};
        // With no rows there is nowhere to put the value, so the result stays empty instead of
        // gaining a row.
        QTest::newRow("sem linhas") << QList<qint64>{} << qint64(333) << QList<qint64>{};
    }
    void distribuicao() {
        QFETCH(QList<qint64>, linhas);
        QFETCH(qint64, valor);
        QFETCH(QList<qint64>, esperado);
        QCOMPARE(DistribuicaoParcela(linhas, valor), esperado);
    }

    void rateio_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("distribuido");
        QTest::addColumn<bool>("confere");
        QTest::addColumn<QString>("textoValor");
        QTest::newRow("100,00 contra 99,99") << 100.0 << 99.99 << false << "100,00";
        QTest::newRow("iguais") << 1234567.89 << 1234567.89 << true << "1.234.567,89";
        // Both sides are compared at two decimals: 100.004 rounds to 100.00 and matches, whereas
        // 99.99 is a whole cent away and does not.
        QTest::newRow("além da segunda casa") << 100.0 << 100.004 << true << "100,00";
        // In binary floating point 0.1 + 0.2 is slightly above 0.3, so a plain == would reject a
        // correct distribution.
        QTest::newRow("soma de parcelas em ponto flutuante") << 0.3 << 0.1 + 0.2 << true << "0,30";
        QTest::newRow("nada distribuído") << 10.0 << 0.0 << false << "10,00";
        QTest::newRow("negativo") << -5.5 << -5.5 << true << "-5,50";
    }
    void rateio() {
        QFETCH(double, valor);
        QFETCH(double, distribuido);
        QFETCH(bool, confere);
        QFETCH(QString, textoValor);
        QCOMPARE(RateioConfere(valor, distribuido), confere);
        // The text uses a dot for thousands, a comma for decimals and always two places here:
        // 1234567.89 reads "1.234.567,89".
        QCOMPARE(TextoRateio(valor), textoValor);
    }
};

QTEST_APPLESS_MAIN(tst_regras_parcelas)
#include "tst_regras_parcelas.moc"
