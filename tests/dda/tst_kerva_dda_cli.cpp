/*
 * Runs the built kerva-dda program as a child process against a test database and checks its exit
 * code, stdout and stderr for the import and check commands. initTestCase has to succeed first: it
 * gives the role a password the tests know and has a Python script write the sample files. The
 * tests then go through executa, which sets up the environment and gathers the result. The
 * database is shared by all of them, so a file imported by one stays imported for the next; a
 * sample that must not count as a duplicate gets another return number first.
 */
#include "TestDb.h"
#include "util/CodBarras.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// The kerva-dda command as a user runs it: its own connection from the installation settings,
// exit codes and the one-line summary.
class TstKervaDdaCli : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> m_tdb;
    QTemporaryDir m_dir;
    QString m_amostras;
    // initTestCase stores this password as the hex SHA-256 of the salt 'sal' followed by the text.
    // executa sends it whenever the caller gives none, so a test has to pass a different one to
    // see the role refused.
    const QString m_senha = QStringLiteral("senha do papel de teste");

    struct Saida {
        // Stays -1 unless the process ended by itself, so a crash can never match one of the
        // expected codes 0, 2, 3 or 4.
        int codigo = -1;
        QString out, err;
    };

    // kerva-dda with these arguments, or a shell command that runs it as $0 with them as $1...
    Saida executa(const QStringList& args, const QString& senha = {}, const QString& comando = {},
                  const QByteArray& entrada = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These would otherwise be inherited from the shell that runs the tests and reach the
        // child, so that the outcome could depend on the machine.
        for (const char* v : {"KERVA_USER", "KERVA_PASSWORD", "KERVA_COMPANY"})
            env.remove(v);
        env.insert("KERVA_SETTINGS", m_dir.filePath("sem-configuracao.ini"));
        env.insert("KERVA_DSN", kt::adminConninfo() + " dbname=" + m_tdb->name());
        env.insert("KERVA_ROLE_PASSWORD", senha.isEmpty() ? m_senha : senha);
        QProcess p;
        p.setProcessEnvironment(env);
        const QString kervaDda = qEnvironmentVariable("KERVA_BUILD") + "/bin/kerva-dda";
        if (comando.isEmpty())
            p.start(kervaDda, args);
        else
            p.start(QStringLiteral("/bin/sh"), QStringList{"-c", comando, kervaDda} + args);
        // Closing the channel gives the child its end of input; a command that reads stdin to the
        // end would otherwise wait until the 120 second limit aborts the test.
        p.write(entrada);
        p.closeWriteChannel();
        if (!p.waitForFinished(120000))
            qFatal("kerva-dda did not finish");
        Saida s;
        s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        s.out = QString::fromUtf8(p.readAllStandardOutput());
        s.err = QString::fromUtf8(p.readAllStandardError());
        return s;
    }

    QString arquivo(const QByteArray& bytes) {
        // The number is the count of entries already in the folder, which grows with each file
        // written, so successive calls get different names.
        const QString caminho = m_dir.filePath(QStringLiteral("f%1.ret").arg(QDir(m_dir.path()).count()));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(caminho));
        return caminho;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::exists(qEnvironmentVariable("KERVA_BUILD") + "/bin/kerva-dda"));
        m_tdb = std::make_unique<kt::TestDatabase>();
        // a role password known to the test (the server keeps only its salted hash)
        m_tdb->exec("UPDATE kerva.senha_role SET salt = 'sal', hash = encode(sha256(convert_to('sal' || '" +
                    m_senha + "', 'UTF8')), 'hex')");
        m_amostras = m_dir.filePath("amostras");
        QProcess p;
        // The import tests read these files. The exit code is compared as well, because
        // waitForFinished also succeeds for a script that ended with an error.
        p.start("python3", {QStringLiteral(KERVA_SOURCE_DIR "/samples/make-samples"), "--out", m_amostras});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }

    // A file imported, refused as a duplicate without --replace, replaced with it.
    void importAndReplace() {
        const QString amostra = m_amostras + "/bradesco500.ret";
        const QRegularExpression resumo("^imported file (\\d+): 8 items stored, 7 pre-matched\n$");

        Saida s = executa({"import", amostra, "--company", "1"});
        QCOMPARE(s.codigo, 0);
        const auto m1 = resumo.match(s.out);
        QVERIFY2(m1.hasMatch(), qPrintable(s.out + s.err));

        s = executa({"import", amostra});
        QCOMPARE(s.codigo, 3);
        QVERIFY2(s.err.contains("Este Arquivo já foi importado anteriormente!"), qPrintable(s.err));
        QCOMPARE(
            m_tdb->scalar("SELECT count(*) FROM kerva_fin.importacao_dda WHERE numero_retorno_banco = 103")
                .toInt(),
            1);

        s = executa({"import", amostra, "--replace"});
        QCOMPARE(s.codigo, 0);
        const auto m2 = resumo.match(s.out);
        QVERIFY2(m2.hasMatch(), qPrintable(s.out + s.err));
        // A replacement is stored under a new id, and the count below must be 8 items, not 16, so
        // the items of the first import have to be gone.
        QVERIFY(m2.captured(1) != m1.captured(1));
        QCOMPARE(
            m_tdb
                ->scalar(
                    "SELECT count(*) FROM kerva_fin.importacao_dda_item i JOIN kerva_fin.importacao_dda a "
                    "ON a.id_importacao_dda = i.id_importacao_dda WHERE a.numero_retorno_banco = 103")
                .toInt(),
            8);
    }

    void exitCodes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto"); // expected in stdout (exit 0) or stderr

        // The first row imports this file, and the later rows with it expect 2 or 4, not the 3 of
        // a duplicate: arguments and role password are judged before the file is.
        const QString s240 = m_amostras + "/santander240.ret";
        QTest::newRow("layout and bank from flags")
            << QStringList{"import", s240, "--bank", "SA", "--layout", "CNAB240"} << QString() << 0
            << "5 items stored, 3 pre-matched";
        QTest::newRow("no arguments") << QStringList{} << QString() << 2 << "kerva-dda import FILE";
        QTest::newRow("unknown command")
            << QStringList{"export", s240} << QString() << 2 << "kerva-dda import FILE";
        QTest::newRow("bad company") << QStringList{"import", s240, "--company", "x"} << QString() << 2
                                     << "--company";
        QTest::newRow("bad layout") << QStringList{"import", s240, "--layout", "CNAB400"} << QString() << 2
                                    << "--layout";
        QTest::newRow("missing file")
            << QStringList{"import", m_dir.filePath("nada.ret")} << QString() << 3 << "Arquivo Inexistente !";
        QTest::newRow("parameter row's layout refuses a 240 file")
            << QStringList{"import", m_amostras + "/bradesco240.ret"} << QString() << 3
            << "Estrutura do arquivo inválida!";
        QTest::newRow("another company")
            << QStringList{"import", m_amostras + "/bradesco240.ret", "--layout", "CNAB240", "--company", "2"}
            << QString() << 3 << "não é a mesma selecionada";
        QTest::newRow("wrong role password")
            << QStringList{"import", s240} << "outra senha" << 4 << "A senha do papel KERVA_USER não confere";

        // a number field that is not a number: the file's fault, naming the line
        QByteArray bytes;
        QFile f(m_amostras + "/bradesco500.ret");
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        bytes.replace(73, 5, "00999");    // another return number: not the file imported above
        // The first line takes 502 bytes, 500 of data and 2 of line end, so 502 + 104 is offset
        // 104 of the second line, hence the expected "linha 2". Both replacements keep the length,
        // since the fields are found by position.
        bytes.replace(502 + 104, 1, "X"); // account number of the first boleto
        QTest::newRow("conversion error")
            << QStringList{"import", arquivo(bytes)} << QString() << 3 << "linha 2";

        // larger than any bank's file (100 MB unless the installation says otherwise): refused
        // before it is read
        const QString grande = m_dir.filePath("grande.ret");
        // resize sets the length without writing any data; 100 * 1024 * 1024 is 104,857,600, so
        // the extra byte is the smallest excess that must be refused.
        QFile g(grande);
        if (!g.open(QIODevice::WriteOnly) || !g.resize(100 * 1024 * 1024 + 1))
            qFatal("cannot write %s", qPrintable(grande));
        QTest::newRow("too large") << QStringList{"import", grande} << QString() << 3
                                   << "tem 104.857.601 bytes, mais do que os 104.857.600 bytes";
    }
    void exitCodes() {
        QFETCH(QStringList, args);
        QFETCH(QString, senha);
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        // Counted around each run: a success adds exactly one imported file and a refusal adds
        // none, the bool counting as 1 or 0.
        const int antes = m_tdb->scalar("SELECT count(*) FROM kerva_fin.importacao_dda").toInt();
        const Saida s = executa(args, senha);
        QCOMPARE(s.codigo, codigo);
        QVERIFY2((codigo == 0 ? s.out : s.err).contains(texto), qPrintable(s.out + "|" + s.err));
        QCOMPARE(m_tdb->scalar("SELECT count(*) FROM kerva_fin.importacao_dda").toInt(),
                 antes + (codigo == 0));
    }

    // A file whose name is not UTF-8 (Latin-1, from an old share) is found and imported by its
    // bytes; the shell passes the name as they are.
    void latin1FileName() {
        QFile f(m_amostras + "/santander240.ret");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        bytes.replace(157, 6, "000777"); // another return number
        // The name is joined as bytes and the file is opened with fopen, because a round trip
        // through QString would not keep the lone byte E9.
        const QByteArray nome = QFile::encodeName(m_dir.path()) + "/retorno-\xe9.ret";
        FILE* out = std::fopen(nome.constData(), "wb");
        QVERIFY(out);
        QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out), size_t(bytes.size()));
        std::fclose(out);

        // The argument list goes through QString too, so the shell builds the name: octal 351 is
        // 3*64 + 5*8 + 1 = 233, the byte E9. exec puts the program in the shell's place, so its
        // own exit code comes back.
        const Saida s = executa(
            {m_dir.path()}, {},
            "exec \"$0\" import \"$(printf '%s/retorno-\\351.ret' \"$1\")\" --bank SA --layout CNAB240");
        ::unlink(nome.constData()); // the temporary folder cannot name it
        // Checked after the unlink, because a failed QCOMPARE leaves the slot at once and the file
        // would stay behind.
        QCOMPARE(s.codigo, 0);
        QVERIFY2(s.out.contains("5 items stored"), qPrintable(s.out + "|" + s.err));
    }

    // "confere": a boleto held against the one its bank registered in DDA. Demo item 3 is given a
    // registered bar code; a forgery changes the bank and the free field and recomputes the check
    // digit, as a real one would.
    void confere() {
        const QDate vencimento = m_tdb
                                     ->scalar("SELECT data_vencimento FROM kerva_fin.importacao_dda_item "
                                              "WHERE id_importacao_dda_item = 3")
                                     .toDate();
        QVERIFY(vencimento.isValid());
        // the general check digit of a collection bar code: modulo 11 over the other 43 digits,
        // 1 where the rest leaves 0, 1 or 10
        const auto codigo = [&](const QString& banco, const QString& valor, const QString& campoLivre) {
            // The due-date factor counts days from 22/02/2025 as 1000, so 01/03/2025, seven days
            // later, gives 1007. It has to keep four digits for the code to come out at 44.
            const QString fator = QString::number(1000 + QDate(2025, 2, 22).daysTo(vencimento));
            const QString semDigito = banco + "9" + fator + valor + campoLivre;
            // Weights run from 2 to 9 starting at the right and then begin again, so the ninth
            // digit from the end has weight 2 once more.
            int soma = 0;
            for (qsizetype i = semDigito.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
                soma += semDigito.at(i).digitValue() * int(peso);
            // A rest of 3 gives 8, while 0, 1 and 10 give 1. The digit goes in as the fifth
            // position, after the three of the bank and the 9.
            const int r = soma % 11;
            return semDigito.left(4) + QString::number(r >= 2 && r <= 9 ? 11 - r : 1) + semDigito.mid(4);
        };
        const QString genuino = codigo("237", "0000055555", "1234567890123456789012345");
        const QString outroBanco = codigo("341", "0000055555", "9876543210987654321098765");
        const QString outroValor = codigo("237", "0000055556", "1234567890123456789012345");
        // All three must pass on their check digit, otherwise a refusal below could come from the
        // digit rather than from the comparison with the registered boleto.
        for (const QString& c : {genuino, outroBanco, outroValor})
            QVERIFY2(kerva::CodBarraValido(c), qPrintable(c));
        m_tdb->exec("UPDATE kerva_fin.importacao_dda_item SET codigo_barra_boleto = '" + genuino +
                    "' WHERE id_importacao_dda_item = 3");

        const QString venc = vencimento.toString("dd/MM/yyyy");
        // Each pair is the line sent and the way its answer must begin. The bar code is held
        // against item 3 when the typed supplier and value match it: with 555,55 the code made for
        // 555,56 is refused, while typing 555,56 finds no registered boleto and passes.
        const QList<std::pair<QString, QString>> casos{
            {"confere 45.678.901/0001-75 555,55 " + venc + " " + genuino,
             "valid\tregistered in DDA (item 3, bank 237"},
            // another branch of the same supplier group, the value written with a point
            {"confere 45678901000337 555.55 " + venc + " " + genuino, "valid\tregistered in DDA (item 3"},
            {"confere 45678901000175 555,55 - " + genuino, "valid\tregistered in DDA (item 3"},
            {"confere 45678901000175 555,55 " + venc + " " + outroBanco,
             "invalid\tdiffers from the boleto registered in DDA (item 3, bank 237, due " + venc +
                 "): banco, campo livre"},
            {"confere 45678901000175 555,55 " + venc + " " + outroValor,
             "invalid\tdiffers from the boleto registered in DDA (item 3, bank 237, due " + venc +
                 "): valor"},
            {"confere 45678901000175 555,56 " + venc + " " + outroValor,
             "valid\tno boleto registered in DDA"},
            {"confere 11222333000181 555,55 " + venc + " " + genuino, "valid\tno boleto registered in DDA"},
            {"confere 45678901000175 555,55 " + venc + " " + genuino.left(43) + "0",
             "invalid\tnot a collection boleto"},
            {"confere 45678901000175 5x " + venc + " " + genuino, "invalid\tnot a value"},
            {"confere 45678901000175 555,55 31/02/2027 " + genuino, "invalid\tnot a due date"},
            {"confere 4567890100017 555,55 " + venc + " " + genuino, "invalid\tnot a CNPJ or CPF"},
            {"confere 45678901000175 555,55", "invalid\texpected CNPJ VALOR VENCIMENTO CODIGO"},
            {"confere 45678901000175' 555,55 " + venc + " " + genuino, "invalid\tnot a CNPJ or CPF"},
        };
        QByteArray entrada;
        for (const auto& c : casos)
            entrada += c.first.toUtf8() + "\n";
        // The exit code is 0 although many answers are invalid: the verdict is in the output, one
        // line for each line sent.
        const Saida s = executa({"check"}, {}, {}, entrada);
        QCOMPARE(s.codigo, 0);
        const QStringList linhas = s.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), casos.size());
        for (int i = 0; i < casos.size(); ++i)
            QVERIFY2(linhas[i].startsWith(casos[i].second), qPrintable(casos[i].first + " -> " + linhas[i]));
    }
};

QTEST_GUILESS_MAIN(TstKervaDdaCli)
#include "tst_kerva_dda_cli.moc"
