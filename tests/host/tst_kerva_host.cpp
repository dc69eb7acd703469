#include "TestDb.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

// kerva-host as a user starts it: login, role password, session rows, the library's entry points.
class tst_kerva_host : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    QString rolePassword() {
        QString home = qEnvironmentVariable("KERVA_HOME");
        if (home.isEmpty())
            home = qEnvironmentVariable("KERVA_ROOT") + "/.kerva";
        QSettings ini(home + "/kerva.ini", QSettings::IniFormat);
        return ini.value("database/role_password").toString();
    }
    int runHost(const QString& password, const QStringList& args, QString* err) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KERVA_DSN", kt::adminConninfo() + " dbname=" + tdb->name());
        env.insert("KERVA_USER", "ana");
        env.insert("KERVA_ROLE_PASSWORD", password);
        env.insert("KERVA_SETTINGS", "/nonexistent/kerva.ini");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("KERVA_BUILD") + "/bin/kerva-host", args);
        if (!p.waitForFinished(60000))
            return -1;
        *err = QString::fromUtf8(p.readAllStandardError());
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

    // An error raised by DBSync is shown and ends the host with a non-zero status.
    void reportsADBSyncError() {
        tdb->exec("CREATE FUNCTION kerva.tst_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                  "RAISE EXCEPTION 'sessao recusada pelo teste'; END $$");
        tdb->exec("CREATE TRIGGER tst_recusa BEFORE DELETE ON kerva.kerva_session_dados FOR EACH ROW "
                  "EXECUTE FUNCTION kerva.tst_recusa()");
        QString err;
        const int rc = runHost(rolePassword(), {"--sync-only"}, &err);
        tdb->exec("DROP TRIGGER tst_recusa ON kerva.kerva_session_dados");
        QCOMPARE(rc, 1);
        QVERIFY2(err.contains("sessao recusada pelo teste"), qPrintable(err));
    }

    void cleanupTestCase() { tdb.reset(); }
};

QTEST_GUILESS_MAIN(tst_kerva_host)
#include "tst_kerva_host.moc"
