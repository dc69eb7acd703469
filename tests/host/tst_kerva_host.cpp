/*
 * Runs the built kerva-host program as a child process and judges it by its exit code, its output
 * and the files it leaves. Most tests go through runHost(), which points the program at the shared
 * test database through environment variables; the help test sets up its own process. KERVA_BUILD
 * must name the build folder, and KERVA_HOME or KERVA_ROOT must lead to the kerva.ini that holds
 * the role password.
 */
#include "TestDb.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// kerva-host as a user starts it: login, role password, session rows, the library's entry points.
class tst_kerva_host : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    // KERVA_HOME wins over the .kerva folder under KERVA_ROOT. A missing file or key gives an
    // empty password and no error here.
    QString rolePassword() {
        QString home = qEnvironmentVariable("KERVA_HOME");
        if (home.isEmpty())
            home = qEnvironmentVariable("KERVA_ROOT") + "/.kerva";
        QSettings ini(home + "/kerva.ini", QSettings::IniFormat);
        return ini.value("database/role_password").toString();
    }
    // Returns -1 when the program does not start or is still running after 60 seconds; err and out
    // are then left untouched. err must not be null, while out may be.
    int runHost(const QString& password, const QStringList& args, QString* err, QString* out = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KERVA_DSN", kt::adminConninfo() + " dbname=" + tdb->name());
        env.insert("KERVA_USER", "ana");
        env.insert("KERVA_ROLE_PASSWORD", password);
        // The path is meant not to exist, so the outcome does not depend on the settings of
        // whoever runs the tests.
        env.insert("KERVA_SETTINGS", "/nonexistent/kerva.ini");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("KERVA_BUILD") + "/bin/kerva-host", args);
        if (!p.waitForFinished(60000))
            return -1;
        *err = QString::fromUtf8(p.readAllStandardError());
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    }

private Q_SLOTS:
    void initTestCase() { tdb = std::make_unique<kt::TestDatabase>(); }

    void syncsWithTheRolePassword() {
        QString err;
        QCOMPARE(runHost(rolePassword(), {"--sync-only", "--language", "3"}, &err), 0);
    }

    void refusesAWrongRolePassword() {
        QString err;
        QCOMPARE(runHost("wrong", {"--sync-only"}, &err), 1);
        QVERIFY2(err.contains("KERVA_USER"), qPrintable(err));
    }

    // The help is printed on a machine without a display (no platform plugin is loaded).
    void helpWithoutADisplay() {
        // runHost() cannot be used here: it sets the offscreen platform, and this test needs that
        // variable and both display variables gone.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("KERVA_BUILD") + "/bin/kerva-host", {"--help"});
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(out.contains("--screenshot"), qPrintable(out + p.readAllStandardError()));
    }

    // The picture of the README: the DDA screen on the demo data, saved as PNG, and the program
    // ends by itself.
    void screenshotOfTheDdaScreen() {
        QTemporaryDir dir;
        const QString png = dir.filePath("dda.png");
        QString err, out;
        QCOMPARE(runHost(rolePassword(), {"--screenshot", png}, &err, &out), 0);
        // The output must be this single line and nothing more, for example: kerva-host:
        // /tmp/x/dda.png 1040x536 "Integração DDA - ...". The groups are the path, width, height
        // and window title.
        const QRegularExpressionMatch m =
            QRegularExpression(R"re(^kerva-host: (.+) (\d+)x(\d+) "(.*)"\n$)re").match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out + err));
        QCOMPARE(m.captured(1), png);
        QVERIFY2(m.captured(4).startsWith("Integração DDA - "), qPrintable(m.captured(4)));

        // the size in the PNG header is the window's, as reported
        QFile f(png);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Enough for the 8-byte signature, the length and name of the first chunk, and then the
        // width at offset 16 and the height at offset 20.
        const QByteArray head = f.read(24);
        QCOMPARE(head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        QCOMPARE(head.mid(12, 4), QByteArray("IHDR"));
        // PNG stores numbers with the highest byte first: 00 00 04 10 gives 1040. The casts to
        // uchar matter because a plain char may be signed, and a byte of 0x80 or more would then
        // spoil the higher bits.
        auto be32 = [&](int at) {
            return (uchar(head[at]) << 24) | (uchar(head[at + 1]) << 16) | (uchar(head[at + 2]) << 8) |
                   uchar(head[at + 3]);
        };
        const int w = int(be32(16)), h = int(be32(20));
        QCOMPARE(w, m.captured(2).toInt());
        QCOMPARE(h, m.captured(3).toInt());
        QVERIFY2(w >= 1040 && h >= 536, qPrintable(QString("%1x%2").arg(w).arg(h))); // the screen's size
        // a drawn screen, not an empty window
        const QImage image(png);
        // Every fourth pixel in both directions is enough to tell a drawn screen from a blank one.
        // An image that fails to load has no pixels, so the set stays empty and the check fails.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 16, qPrintable(QString::number(colours.size())));
    }

    // An error raised by DBSync is shown and ends the host with a non-zero status.
    void reportsADBSyncError() {
        tdb->exec("CREATE FUNCTION kerva.tst_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                  "RAISE EXCEPTION 'sessao recusada pelo teste'; END $$");
        // A row trigger fires only for rows really deleted, so the host must find at least one
        // session row to remove for the error to occur.
        tdb->exec("CREATE TRIGGER tst_recusa BEFORE DELETE ON kerva.kerva_session_dados FOR EACH ROW "
                  "EXECUTE FUNCTION kerva.tst_recusa()");
        QString err;
        const int rc = runHost(rolePassword(), {"--sync-only"}, &err);
        // Dropped before the checks: a failed comparison returns at once and would leave the
        // trigger in the shared database.
        tdb->exec("DROP TRIGGER tst_recusa ON kerva.kerva_session_dados");
        QCOMPARE(rc, 1);
        QVERIFY2(err.contains("sessao recusada pelo teste"), qPrintable(err));
    }

    void cleanupTestCase() { tdb.reset(); }
};

// The test itself opens no window and needs no display; QImage works without a GUI application.
QTEST_GUILESS_MAIN(tst_kerva_host)
#include "tst_kerva_host.moc"
