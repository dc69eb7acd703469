#include "TestDb.h"

#include <QSqlQuery>
#include <QtTest>

// The harness itself: every test binary gets a private copy of the template database.
class tst_harness : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void privateDatabaseHasTheSchema() {
        kt::TestDatabase tdb;
        QCOMPARE(tdb.scalar("SELECT current_database()").toString(), tdb.name());
        QVERIFY(tdb.scalar("SELECT count(*) FROM kerva.versao_banco").toInt() > 0);
        tdb.exec("CREATE TABLE kerva.tmp_harness (x int)");
    }
    void databasesAreFreshPerObject() {
        kt::TestDatabase tdb;
        QVERIFY(tdb.scalar("SELECT to_regclass('kerva.tmp_harness')").isNull());
    }
};

QTEST_GUILESS_MAIN(tst_harness)
#include "tst_harness.moc"
