/*
 * Checks the occurrence and attachment rules through their inputs and results alone, with no
 * database and no window. The table-driven tests pair a _data method, which fills named columns,
 * with a method of the same name that runs once for each row and fetches those columns. The first
 * group picks the edit mode of a complement, the second turns typed amounts into the stored text
 * or a refusal, and the rest cover the temporary path and the size message. No state is shared
 * between the tests, so they can run in any order.
 */
#include "payables/regras/RegrasOcorrenciaAnexo.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace kerva::payables;

// Makes the enum known to Qt's metatype system, through which addColumn and QFETCH store and fetch
// it. The macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(kerva::payables::ModoComplemento)

// The pure rules of occurrences and attachments: how the complement edit behaves by type, the one
// stored form of an amount, and the place a stored file is written to before it is opened.
class tst_regras_ocorrencia_anexo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modo_data() {
        QTest::addColumn<int>("complemento");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<ModoComplemento>("modo");
        // Kind D gives Data when the flag is 1, so this row shows that a flag of 0 decides before
        // the kind is looked at.
        QTest::newRow("no complement, whatever the kind") << 0 << "D"
                                                          << "" << ModoComplemento::Ponto;
        QTest::newRow("date") << 1 << "D"
                              << "" << ModoComplemento::Data;
        QTest::newRow("title number") << 1 << "C"
                                      << "U" << ModoComplemento::NumeroTitulo;
        QTest::newRow("bank number") << 1 << "C"
                                     << "R" << ModoComplemento::NumeroBanco;
        // For kind C the field picks the mode: U, R and G have modes of their own, and another
        // letter such as X falls through to free text.
        QTest::newRow("text, field G: fixed dot") << 1 << "C"
                                                  << "G" << ModoComplemento::PontoFixo;
        QTest::newRow("text, other field") << 1 << "C"
                                           << "X" << ModoComplemento::Livre;
        QTest::newRow("kind V") << 1 << "V"
                                << "" << ModoComplemento::Ponto;
        QTest::newRow("amount") << 1 << "N"
                                << "A" << ModoComplemento::Numero;
        QTest::newRow("kind U: free") << 1 << "U"
                                      << "" << ModoComplemento::Livre;
        QTest::newRow("no kind: free") << 1 << ""
                                       << "" << ModoComplemento::Livre;
    }
    void modo() {
        QFETCH(int, complemento);
        QFETCH(QString, tipo);
        QFETCH(QString, campo);
        QFETCH(ModoComplemento, modo);
        QCOMPARE(ModoDoComplemento(complemento, tipo, campo), modo);
    }

    // Typed amounts in every form the clerks and the DDA linking used, and what is not an amount.
    void complementoNumerico_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("armazenado"); // empty: refused
        QTest::newRow("decimal comma, one place") << "12,5"
                                                  << "12.50";
        // With a comma present the dots are grouping and are dropped: "1.234,56" becomes
        // "1234.56". Without a comma a single dot is the decimal sign, as in "1234.5".
        QTest::newRow("thousands and comma") << "1.234,56"
                                             << "1234.56";
        QTest::newRow("stored form stays") << "12.50"
                                           << "12.50";
        QTest::newRow("dot, one place") << "1234.5"
                                        << "1234.50";
        QTest::newRow("whole number") << "10"
                                      << "10.00";
        QTest::newRow("blanks around") << "  7,00 "
                                       << "7.00";
        QTest::newRow("leading zeros") << "007,1"
                                       << "7.10";
        QTest::newRow("comma without decimals") << "5,"
                                                << "5.00";
        QTest::newRow("text") << "DOZE REAIS"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("negative") << "-3,00"
                                  << "";
        // The comma is read as the decimal sign, so "1,234" has three decimals and is refused
        // rather than taken as 1234.
        QTest::newRow("three decimals") << "1,234"
                                        << "";
        QTest::newRow("thousands without comma") << "1.234.567"
                                                 << "";
        QTest::newRow("currency sign") << "R$ 10,00"
                                       << "";
    }
    void complementoNumerico() {
        QFETCH(QString, digitado);
        QFETCH(QString, armazenado);
        const std::optional<QString> r = ComplementoNumerico(digitado);
        // The rule reports a refusal as an empty optional, not as an empty string. If it accepts
        // the text by mistake, the failure output shows the value it produced.
        if (armazenado.isEmpty()) {
            QVERIFY2(!r, qPrintable(r.value_or(QString())));
            // The message must quote the text exactly as typed, blanks included; for empty input
            // that means a bare pair of quotes.
            QVERIFY(MensagemComplementoNumerico("ABATIMENTO", digitado).contains("\"" + digitado + "\""));
        } else {
            // The fallback text makes a wrong refusal show up as a readable mismatch instead of
            // reading an empty optional.
            QCOMPARE(r.value_or("(refused)"), armazenado);
        }
    }

    // A stored name never leaves the attachment's own folder under the temporary folder.
    void caminhoTemporario_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("plain name") << "boleto.pdf"
                                    << "boleto.pdf";
        QTest::newRow("traversal") << "../../.bashrc"
                                   << ".bashrc";
        // Backslashes count as folder separators too, so only the part after the last one is kept.
        QTest::newRow("windows folders") << "C:\\Users\\ana\\..\\nota.pdf"
                                         << "nota.pdf";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "passwd";
        QTest::newRow("only dots") << ".."
                                   << "anexo";
        // Nothing follows the last slash, so the name falls back to "anexo", as it does for ".."
        // and for an empty name.
        QTest::newRow("trailing slash") << "pasta/"
                                        << "anexo";
        QTest::newRow("forbidden characters") << "a:b*c?\"d<e>f|g.txt"
                                              << "abcdefg.txt";
        // Newline and tab are dropped from the middle, then the dots and the blank at the end:
        // "abc" is left.
        QTest::newRow("control characters and trailing dots") << QString("a\nb\tc.. ") << "abc";
        QTest::newRow("empty") << ""
                               << "anexo";
    }
    void caminhoTemporario() {
        QFETCH(QString, nome);
        QFETCH(QString, arquivo);
        const QString base = "/tmp/usuario";
        // The base is passed with a trailing slash while the expected path has a single one, so
        // the rule must not double it.
        const QString caminho = CaminhoAnexoTemporario(base + "/", "T", 42, nome);
        QCOMPARE(caminho, base + "/kerva-anexos/T42/" + arquivo);
        // cleanPath changes a path that holds "..", "." or doubled slashes, so equality shows that
        // none is left.
        QCOMPARE(QDir::cleanPath(caminho), caminho);
        QCOMPARE(QFileInfo(caminho).path(), base + "/kerva-anexos/T42");
    }

    // Two attachments of one name, of a title and of a note, go to folders of their own.
    void pastaPorAnexo() {
        // The folder name joins the letter and the number, so T1, T2 and N1 stay apart although
        // the file name is the same.
        const QString a = CaminhoAnexoTemporario("/tmp", "T", 1, "x.pdf");
        const QString b = CaminhoAnexoTemporario("/tmp", "T", 2, "x.pdf");
        const QString c = CaminhoAnexoTemporario("/tmp", "N", 1, "x.pdf");
        QVERIFY(a != b && a != c && b != c);
    }

    void anexoGrande() {
        QVERIFY(TamanhoMaximoAnexo >= qint64(50) * 1024 * 1024);
        // 200 * 1024 * 1024 bytes must read "200,0 MB": a megabyte here is 1024 * 1024, shown with
        // one decimal and a comma.
        const QString m = MensagemAnexoGrande(qint64(200) * 1024 * 1024);
        QVERIFY2(m.contains("200,0 MB") && m.contains("Nada foi gravado"), qPrintable(m));
    }
};

// Runs without an application object, which these rules do not need. The .moc include has to
// follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(tst_regras_ocorrencia_anexo)
#include "tst_regras_ocorrencia_anexo.moc"
