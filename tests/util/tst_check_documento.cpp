/*
 * Tests the check digits of CPF and CNPJ numbers, both through static calls and through objects
 * that hold a number. Every data row is put to two static calls, one giving the reason for a
 * refusal and one a plain yes or no, so the two cannot drift apart. The last test covers the
 * objects, whose validity follows the number and not what is assigned to it.
 */
#include "util/CheckCGC.h"
#include "util/CheckCPF.h"

#include <QtTest>

Q_DECLARE_METATYPE(TVerificacaoDocumento)

// CPF and CNPJ check digits. The numbers whose digits a test needs were worked out by the
// federal revenue's own (descending-weight) formulation, not by the code under test.
class TstCheckDocumento : public QObject {
    Q_OBJECT

    using V = TVerificacaoDocumento;

private Q_SLOTS:
    void cpf_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<V>("esperado");
        QTest::newRow("punctuated") << "123.456.789-09" << V::Valido;
        QTest::newRow("digits only") << "12345678909" << V::Valido;
        QTest::newRow("blanks between") << " 123 456 789 09 " << V::Valido;
        QTest::newRow("last digit changed") << "123.456.789-08" << V::DigitoVerificador;
        QTest::newRow("first check digit changed") << "123.456.789-19" << V::DigitoVerificador;
        // With weights 1 to 9 from the left the sum is 1 + 9 = 10, which does not fit one digit
        // and becomes 0. The second digit, with weights 0 to 9, is 8.
        QTest::newRow("remainder 10 gives 0") << "100.000.001-08" << V::Valido;
        // The weights 1 to 9, and 0 to 9 likewise, add up to 45, and 45 mod 11 is 1, so both check
        // digits are 1.
        QTest::newRow("eleven 1s") << "11111111111" << V::Valido;
        QTest::newRow("slash") << "123.456/789-09" << V::CaractereInvalido;
        // Only ten digits are left here as well, but the bad character is what gets reported.
        QTest::newRow("letter") << "123.456.789-0X" << V::CaractereInvalido;
        QTest::newRow("ten digits") << "123.456.789-0" << V::QuantidadeDigitos;
        QTest::newRow("twelve digits") << "123.456.789-090" << V::QuantidadeDigitos;
        QTest::newRow("a CNPJ") << "11.222.333/0001-81" << V::CaractereInvalido;
        // Without digits there is nothing to verify, so a caller that requires a number has to
        // test for that itself.
        QTest::newRow("empty") << "" << V::Valido;
        QTest::newRow("blank") << "   " << V::Valido;
        QTest::newRow("punctuation only") << ".-" << V::Valido;
    }
    void cpf() {
        QFETCH(QString, numero);
        QFETCH(V, esperado);
        QCOMPARE(TCheckCPF::Verifica(numero), esperado);
        QCOMPARE(TCheckCPF::IsValid(numero), esperado == V::Valido);
    }

    void cnpj_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<V>("esperado");
        QTest::newRow("punctuated") << "11.222.333/0001-81" << V::Valido;
        QTest::newRow("digits and blanks") << "11 222 333 0001 81" << V::Valido;
        QTest::newRow("last digit changed") << "11.222.333/0001-80" << V::DigitoVerificador;
        QTest::newRow("first check digit changed") << "11.222.333/0001-91" << V::DigitoVerificador;
        // The first digit has the sum 1*6 + 9*9 = 87, remainder 10; the second has 1*5 + 9*8 = 77,
        // remainder 0. Both end as 0.
        QTest::newRow("remainder 10 gives 0") << "10.000.000/0009-00" << V::Valido;
        QTest::newRow("thirteen digits") << "11.222.333/0001-8" << V::QuantidadeDigitos;
        // Dots and hyphen are allowed in a CNPJ too, so a CPF fails by its count of 11 digits.
        QTest::newRow("a CPF") << "123.456.789-09" << V::QuantidadeDigitos;
        QTest::newRow("letter") << "11.222.333/0001-8A" << V::CaractereInvalido;
        // The characters '-', '.', '/' and '0' to '9' are adjacent in the character table, and
        // this row and the next try the neighbour at either end.
        QTest::newRow("comma, just below '-'") << "11,222,333/0001-81" << V::CaractereInvalido;
        QTest::newRow("colon, just above '9'") << "11.222.333:0001-81" << V::CaractereInvalido;
        QTest::newRow("empty") << "" << V::Valido;
        QTest::newRow("blank") << "  " << V::Valido;
    }
    void cnpj() {
        QFETCH(QString, numero);
        QFETCH(V, esperado);
        QCOMPARE(TCheckCGC::Verifica(numero), esperado);
        QCOMPARE(TCheckCGC::IsValid(numero), esperado == V::Valido);
    }

    // Valid always tells about the number held, whatever is assigned to it.
    void validFollowsTheNumber() {
        TCheckCPF cpf;
        // A new object holds no number, which counts as valid like the empty rows above.
        QVERIFY(cpf.Valid());
        cpf.SetCPF("123.456.789-08");
        QVERIFY(!cpf.Valid());
        // Writing Valid changes nothing: true does not rescue a bad number here, nor does false
        // spoil a good one below.
        cpf.SetValid(true);
        QVERIFY(!cpf.Valid());
        cpf.SetCPF("123.456.789-09");
        QVERIFY(cpf.Valid());
        cpf.SetValid(false);
        QVERIFY(cpf.Valid());

        TCheckCGC cgc;
        cgc.SetCGC("11.222.333/0001-80");
        QVERIFY(!cgc.Valid());
        cgc.SetValid(true);
        QVERIFY(!cgc.Valid());
        cgc.SetCGC("11.222.333/0001-81");
        QVERIFY(cgc.Valid());
        // The number is returned as it was assigned, punctuation included.
        QCOMPARE(cgc.CGC(), QStringLiteral("11.222.333/0001-81"));
    }
};

QTEST_GUILESS_MAIN(TstCheckDocumento)
#include "tst_check_documento.moc"
