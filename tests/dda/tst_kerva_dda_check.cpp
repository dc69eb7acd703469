/*
 * Runs the kerva-dda program as a child process and checks what a user or script would see:
 * standard output, standard error and exit code. Each test slot hands its arguments and input to
 * one helper, which waits for the child to end and returns all three results together. No state is
 * kept between runs, so the slots do not depend on their order.
 */
#include <QProcess>
#include <QtTest>

// "kerva-dda check": payment codes read from standard input, one answer per line. It needs no
// database, so none is given to it.
class TstKervaDdaCheck : public QObject {
    Q_OBJECT

    struct Saida {
        // Stays at -1 unless the child exits normally, so a crash cannot match the 0 or 2 that the
        // tests expect.
        int codigo = -1;
        QString out, err;
    };

    static Saida executa(const QStringList& args, const QByteArray& entrada) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These replace any values inherited from the system environment, so a developer's own
        // settings do not reach the child.
        env.insert("KERVA_SETTINGS", "/nonexistent/kerva.ini");
        env.insert("KERVA_DSN", "host=/nonexistent");
        QProcess p;
        p.setProcessEnvironment(env);
        // With KERVA_BUILD unset the path becomes /bin/kerva-dda. The call returns without
        // waiting, and QProcess buffers the input written next.
        p.start(qEnvironmentVariable("KERVA_BUILD") + "/bin/kerva-dda", args);
        p.write(entrada);
        // Gives the child its end of input once the buffered bytes are written; a program that
        // reads to the end would otherwise wait until the timeout.
        p.closeWriteChannel();
        // Also false when the program could not be started. qFatal then aborts the whole test run,
        // not just the current slot.
        if (!p.waitForFinished(60000))
            qFatal("kerva-dda did not finish");
        Saida s;
        s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        s.out = QString::fromUtf8(p.readAllStandardOutput());
        s.err = QString::fromUtf8(p.readAllStandardError());
        return s;
    }

private Q_SLOTS:
    // Every kind, valid and invalid, in one run: the answers come in the order of the requests.
    // The sample codes were made for this test, their check digits worked out by hand.
    void answers() {
        // Pairs of request and expected answer, with a tab between verdict and detail. In the
        // first linha case, 2379 12345, 6789012345 and 6789012345 each lose the check digit that
        // follows them (4, 7, 7), and the general digit 8 and 97220000123456 move up behind 2379.
        // In the first arrecadacao case, each block of 11 digits gains one: 82640000001 becomes
        // 826400000012.
        const QList<std::pair<QString, QString>> casos{
            {"cpf 123.456.789-09", "valid\tcheck digits match"},
            {"cpf 12345678908", "invalid\twrong check digits"},
            {"cpf 123.456/789-09", "invalid\tcharacter not allowed"},
            {"cpf 1234567890", "invalid\tnot 11 digits"},
            {"cnpj 11.222.333/0001-81", "valid\tcheck digits match"},
            {"cnpj 11222333000180", "invalid\twrong check digits"},
            {"cnpj 11.222.333/0001", "invalid\tnot 14 digits"},
            {"codbarra 23798972200001234561234567890123456789012345", "valid\tcheck digit matches"},
            {"codbarra 23799972200001234561234567890123456789012345", "invalid\twrong check digit"},
            {"codbarra 2379897220000123456123456789012345678901234", "invalid\tnot 44 digits (43)"},
            {"codbarra 2379897220000123456123456789O123456789012345", "invalid\tnot only digits"},
            {"linha 23791234546789012345767890123457897220000123456",
             "valid\t23798972200001234561234567890123456789012345"},
            // a wrong general digit is not checked on a typable line
            {"linha 23791234546789012345767890123457197220000123456",
             "valid\t23791972200001234561234567890123456789012345"},
            {"linha 23791234556789012345767890123457897220000123456", "invalid\twrong field check digit"},
            {"linha 2379123454678901234576789012345789722000012345", "invalid\tnot 47 digits (46)"},
            {"arrecadacao 82640000001507501232024081500000000000000112",
             "valid\t826400000012507501232023408150000003000000001123"},
            {"arrecadacao 81810000002345645672024091098765432109876543",
             "valid\t818100000022345645672024409109876546321098765436"},
            {"arrecadacao 81880000002345645672024091098765432109876543", "invalid\twrong check digit"},
            {"arrecadacao 8264000000150750123202408150000000000000011", "invalid\tnot 44 digits (43)"},
            {"arrecadacao 23798972200001234561234567890123456789012345", "invalid\tdoes not begin with 8"},
            {"arrecadacao-linha 826400000012507501232023408150000003000000001123",
             "valid\t82640000001507501232024081500000000000000112"},
            {"arrecadacao-linha 826400000012507501232023408150000004000000001123",
             "invalid\twrong check digit in block 3"},
            // block digits right, general digit wrong
            {"arrecadacao-linha 826300000013507501232023408150000003000000001123",
             "invalid\twrong general check digit"},
            {"arrecadacao-linha 82640000001250750123202340815000000300000000112",
             "invalid\tnot 48 digits (47)"},
            {"cheque 123", "invalid\tunknown kind"},
            {"CPF 123.456.789-09", "valid\tcheck digits match"},
            {"cpf", "invalid\tempty value"},
            {"cnpj    ", "invalid\tempty value"},
            {"", "invalid\tempty request"},
            {"cpf 123.456.789-09\r", "valid\tcheck digits match"},
        };
        QByteArray entrada;
        // The empty request becomes a blank line, and the one ending in \r becomes a line with a
        // CRLF ending.
        for (const auto& [pedido, resposta] : casos)
            entrada += pedido.toUtf8() + '\n';
        const Saida s = executa({"check"}, entrada);
        // Invalid codes are ordinary answers, so the exit code is still 0.
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.err, QString());
        const QStringList linhas = s.out.split('\n');
        // The line end after the last answer makes split add an empty string: 30 cases give 31
        // parts. A mismatch returns here, which keeps the indexing in the loop below within
        // bounds.
        QCOMPARE(linhas.size(), casos.size() + 1);
        QCOMPARE(linhas.last(), QString());
        for (int i = 0; i < casos.size(); ++i)
            QVERIFY2(linhas[i] == casos[i].second,
                     qPrintable(QString("%1 -> %2").arg(casos[i].first.trimmed(), linhas[i])));
    }

    void endsWithItsInput() {
        // Empty input must give no answer at all, unlike a blank line, which is answered as an
        // empty request.
        Saida s = executa({"check"}, {});
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.out, QString());
        // the last line may lack its line end
        s = executa({"check"}, "cpf 11111111111");
        QCOMPARE(s.codigo, 0);
        // The answer ends with a line end even though the request had none.
        QCOMPARE(s.out, QString("valid\tcheck digits match\n"));
    }

    void usage() {
        // A surplus argument gives exit code 2 with the usage on standard error, while requested
        // help goes to standard output with 0.
        Saida s = executa({"check", "extra"}, {});
        QCOMPARE(s.codigo, 2);
        QVERIFY2(s.err.contains("kerva-dda check"), qPrintable(s.err));
        s = executa({"--help"}, {});
        QCOMPARE(s.codigo, 0);
        QVERIFY2(s.out.contains("kerva-dda check"), qPrintable(s.out));
    }
};

// No GUI application is created, so the test runs without a display. The moc include is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstKervaDdaCheck)
#include "tst_kerva_dda_check.moc"
