#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "host/Session.h"

#include <QSqlQuery>
#include <QtTest>

// The session the library opens for itself: the role password travels as a bound parameter,
// never inside a statement the server shows or logs, and the session reads quoted literals
// only the standard way.
class tst_sessao : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    kerva::ConnectionSettings comoAna(const QString& senha) const {
        kerva::ConnectionSettings s;
        s.conninfo = kt::adminConninfo();
        s.user = QStringLiteral("ana");
        s.rolePassword = senha;
        return s;
    }
    static QString valor(TDatabase& db, const QString& sql) {
        QSqlQuery q = db.run(sql);
        return q.next() ? q.value(0).toString() : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        // a login whose sessions would read backslashes in quoted literals as escapes
        tdb->exec(QStringLiteral("ALTER ROLE ana IN DATABASE %1 SET standard_conforming_strings = off")
                      .arg(tdb->name()));
    }
    void cleanupTestCase() { tdb.reset(); }

    void senhaErradaNaoApareceNoServidor() {
        const QString senha = QStringLiteral("senha-errada-%1").arg(QCoreApplication::applicationPid());
        TDatabase db;
        db.Open(comoAna(senha), tdb->name());
        const QString pid = valor(db, "SELECT pg_backend_pid()");
        QVERIFY_THROWS_EXCEPTION(Exception, PreparaSessao(db, comoAna(senha), 1));
        // the check was the session's last statement: the server shows it with its placeholder
        const QString mostrada =
            tdb->scalar("SELECT query FROM pg_stat_activity WHERE pid = " + pid).toString();
        QVERIFY2(mostrada.contains("verifica_senha_role($1)"), qPrintable(mostrada));
        QVERIFY2(!mostrada.contains(senha), qPrintable(mostrada));
        QCOMPARE(valor(db, "SELECT current_user"), QString("ana")); // the role was not enabled
    }

    void sessaoPreparada() {
        TDatabase db;
        db.Open(comoAna(kt::rolePassword()), tdb->name());
        PreparaSessao(db, comoAna(kt::rolePassword()), 2);
        QCOMPARE(valor(db, "SELECT current_user"), QString("kerva_user"));
        QCOMPARE(valor(db, "SHOW standard_conforming_strings"), QString("on"));
        QCOMPARE(valor(db, "SELECT kerva.pkg_kerva__get_empresa()"), QString("2"));
        QVERIFY(valor(db, "SELECT count(*) FROM kerva_fin.titulo_pagar").toInt() > 0);
        // a backslash in a quoted literal is a backslash
        QCOMPARE(valor(db, "SELECT length('a\\' || 'b')"), QString("3"));
    }
};

QTEST_MAIN(tst_sessao)
#include "tst_sessao.moc"
