/*
 * Tests the query's row cache against a PostgreSQL database built anew for each test. Edits,
 * inserts and deletes stay in the query until ApplyUpdates sends them through the statements of
 * the update object; CommitUpdates then clears the pending state, and CancelUpdates goes back to
 * the rows as read. The tests compare two views, stored() for the table and cached() for the rows
 * in memory, mostly around failures and rollbacks. Others cover queries without a cache,
 * transactions and scrolling.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"

#include <QtTest>

// Cached updates written through update statements, against the real server.
class tst_data_cache : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // The query points to the update object, so cleanup frees the query first.
    std::unique_ptr<TQuery> q;
    std::unique_ptr<TUpdateSQL> upd;

    // Puts the table on one line in key order, for example 1=ALFA/1.00. COALESCE is needed because
    // joining a NULL makes the whole text NULL, and string_agg would then leave the row out; a
    // missing value shows as 4=DELTA/-.
    QString stored() const {
        return tdb
            ->scalar("SELECT string_agg(codigo_item || '=' || nome || '/' || COALESCE(valor::text, '-'), ' ' "
                     "ORDER BY codigo_item) FROM kerva.tst_item")
            .toString();
    }
    // Lists the rows in the cache's own order, not by key: a row whose key changes from 1 to 10
    // stays first.
    QString cached() {
        QStringList out;
        for (int r = 0; r < q->rowCount(); ++r)
            out << q->cell(r, 0).toString() + "=" + q->cell(r, 1).toString();
        return out.join(' ');
    }

private Q_SLOTS:
    void init() {
        tdb = std::make_unique<kt::TestDatabase>();
        // The tests run into these limits on purpose: the primary key for duplicates, NOT NULL for
        // a cleared name and ten characters for a long one.
        tdb->exec("CREATE TABLE kerva.tst_item (codigo_item integer PRIMARY KEY, nome varchar(10) NOT NULL, "
                  "valor numeric(15,2))");
        tdb->exec("INSERT INTO kerva.tst_item VALUES (1, 'ALFA', 1), (2, 'BETA', 2), (3, 'GAMA', 3)");
        q = std::make_unique<TQuery>();
        q->setObjectName("Q_Item");
        q->SQL.Add("SELECT codigo_item, nome, valor FROM kerva.tst_item ORDER BY codigo_item");
        upd = std::make_unique<TUpdateSQL>();
        // The key appears twice: the new value is set while the old one finds the row, so changing
        // 1 to 10 still updates the row stored as 1.
        upd->ModifySQL.Add(
            "UPDATE kerva.tst_item SET codigo_item = :CODIGO_ITEM, nome = :NOME, valor = :VALOR");
        upd->ModifySQL.Add(" WHERE codigo_item = :OLD_CODIGO_ITEM");
        upd->InsertSQL.Add(
            "INSERT INTO kerva.tst_item (codigo_item, nome, valor) VALUES (:CODIGO_ITEM, :NOME, :VALOR)");
        upd->DeleteSQL.Add("DELETE FROM kerva.tst_item WHERE codigo_item = :OLD_CODIGO_ITEM");
        q->SetCachedUpdates(true);
        q->SetUpdateObject(upd.get());
        q->Open();
    }
    void cleanup() {
        q.reset();
        upd.reset();
        tdb.reset();
    }

    void insertEditDeleteAreAppliedWithOldValues() {
        q->Edit(); // the key itself changes: OLD_ finds the row as it was read
        q->FieldByName("CODIGO_ITEM").SetAsInteger(10);
        q->FieldByName("NOME").SetAsString("ALFA2");
        q->Post();
        QCOMPARE(q->FieldByName("CODIGO_ITEM").OldValue().toInt(), 1);
        // From the changed first row this moves to BETA, which is deleted; DELTA is then appended
        // without a value, hence the dash expected for it.
        q->Next();
        q->Delete();
        q->Append();
        q->FieldByName("CODIGO_ITEM").SetAsInteger(4);
        q->FieldByName("NOME").SetAsString("DELTA");
        q->Post();
        QVERIFY(q->UpdatesPending());
        QCOMPARE(stored(), QString("1=ALFA/1.00 2=BETA/2.00 3=GAMA/3.00")); // nothing written yet

        TDatabase& db = q->Database();
        db.StartTransaction();
        q->ApplyUpdates();
        db.Commit();
        // Comes after the database commit: until the server has kept the changes, the cache must
        // still hold them as pending for another attempt.
        q->CommitUpdates();
        QVERIFY(!q->UpdatesPending());
        QCOMPARE(stored(), QString("3=GAMA/3.00 4=DELTA/- 10=ALFA2/1.00"));
        QCOMPARE(cached(), QString("10=ALFA2 3=GAMA 4=DELTA"));
    }

    // The change to row 1 is valid, the one to row 3 has 26 characters for a column of ten. The
    // rollback must also undo row 1, and both rows must stay pending.
    void failedApplyIsRolledBackAndTheCacheKept() {
        q->Edit();
        q->FieldByName("NOME").SetAsString("UM");
        q->Post();
        q->Last();
        q->Edit();
        q->FieldByName("NOME").SetAsString("LONGO DEMAIS PARA A COLUNA");
        q->Post();
        TDatabase& db = q->Database();
        db.StartTransaction();
        try {
            q->ApplyUpdates();
            QFAIL("apply should fail");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.Message().contains("too long"), qPrintable(e.Message()));
            db.Rollback();
        }
        QVERIFY(!db.InTransaction());
        QCOMPARE(stored(), QString("1=ALFA/1.00 2=BETA/2.00 3=GAMA/3.00"));
        QVERIFY(q->UpdatesPending());
        QCOMPARE(q->FieldByName("NOME").AsString(), QString("LONGO DEMAIS PARA A COLUNA"));
        QCOMPARE(q->UpdateStatus(), usModified);

        // the user corrects the value and saves again
        q->Edit();
        q->FieldByName("NOME").SetAsString("TRES");
        q->Post();
        TTransaction tx(db);
        q->ApplyUpdates();
        tx.commit();
        // Only row 3 was corrected, but row 1 is written too, because its UM had stayed pending
        // since the failed attempt.
        q->CommitUpdates();
        QCOMPARE(stored(), QString("1=UM/1.00 2=BETA/2.00 3=TRES/3.00"));
    }

    // The delete of row 1 succeeds before the insert collides with key 2. With no transaction from
    // the caller, ApplyUpdates has to bring one of its own, or ALFA would be lost.
    void applyWithoutCallerTransactionIsAllOrNothing() {
        q->Delete(); // row 1 goes first
        q->Append();
        q->FieldByName("CODIGO_ITEM").SetAsInteger(2); // duplicate key
        q->FieldByName("NOME").SetAsString("DUP");
        q->Post();
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->ApplyUpdates());
        QVERIFY(!q->Database().InTransaction());
        QCOMPARE(stored(), QString("1=ALFA/1.00 2=BETA/2.00 3=GAMA/3.00"));
    }

    // The row disappears after the query has read it. An UPDATE that matches no row is no error to
    // the server, so ApplyUpdates must notice it and keep the change pending.
    void aRowThatIsGoneIsNotReportedAsWritten() {
        tdb->exec("DELETE FROM kerva.tst_item WHERE codigo_item = 1");
        q->Edit();
        q->FieldByName("NOME").SetAsString("X");
        q->Post();
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->ApplyUpdates());
        QVERIFY(q->UpdatesPending());
    }

    void cancelUpdatesRestoresTheRowsAsRead() {
        q->Next();
        q->Delete(); // BETA
        q->First();
        q->Edit();
        q->FieldByName("VALOR").SetAsFloat(99);
        q->Post();
        // Insert places the new row before the current one, so 9 comes ahead of 1; Append would
        // put it at the end.
        q->Insert();
        q->FieldByName("CODIGO_ITEM").SetAsInteger(9);
        q->FieldByName("NOME").SetAsString("NOVO");
        q->Post();
        QCOMPARE(cached(), QString("9=NOVO 1=ALFA 3=GAMA"));
        // Undoes all three kinds of change: NOVO goes, BETA returns to its place between the
        // others, and ALFA's value goes from 99 back to 1.
        q->CancelUpdates();
        QVERIFY(!q->UpdatesPending());
        QCOMPARE(cached(), QString("1=ALFA 2=BETA 3=GAMA"));
        q->First();
        QCOMPARE(q->FieldByName("VALOR").AsFloat(), 1.0);
    }

    void commentOnlyStatementsKeepRowsInTheCache() {
        // Declared before the query that points to it, so it is destroyed after it.
        TUpdateSQL criterio;
        criterio.ModifySQL.Add("/* inserido para permitir alterar */");
        criterio.InsertSQL.Add("/* inserido para permitir inserir */");
        criterio.DeleteSQL.Add("/* inserido para permitir excluir */");
        TQuery c;
        // The condition is never true, so the query supplies two text columns and no rows; its
        // rows exist only in memory.
        c.SQL.Add("SELECT rpad(' ', 2) AS conector, rpad(' ', 30) AS campo WHERE 1 = 0");
        c.SetCachedUpdates(true);
        c.SetUpdateObject(&criterio);
        c.Open();
        c.Append();
        c.FieldByName("CONECTOR").SetAsString("E");
        c.FieldByName("CAMPO").SetAsString("NOME");
        c.Post();
        c.Append();
        c.FieldByName("CONECTOR").SetAsString("OU");
        c.Post();
        c.First();
        c.Delete();
        // the connection's transaction is broken: any statement sent now would fail
        TDatabase& db = c.Database();
        db.StartTransaction();
        // After an error PostgreSQL refuses further statements until the rollback. ApplyUpdates
        // passing here shows that a statement made of a comment alone is not sent.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.ExecSQL("SELECT 1/0"));
        c.ApplyUpdates();
        c.CommitUpdates();
        db.Rollback();
        QCOMPARE(c.RecordCount(), 1);
        QCOMPARE(c.FieldByName("CONECTOR").AsString(), QString("OU"));
    }

    // With the cache off but an update object present, Post and Delete write to the table
    // directly. A refused Post leaves the record in edit state, so it has to be cancelled before
    // the row is deleted.
    void withoutCacheAPostIsWrittenAtOnce() {
        q->SetCachedUpdates(false);
        q->Edit();
        q->FieldByName("VALOR").SetAsFloat(-7.25);
        q->Post();
        QVERIFY(!q->UpdatesPending());
        QCOMPARE(stored(), QString("1=ALFA/-7.25 2=BETA/2.00 3=GAMA/3.00"));
        q->Edit();
        q->FieldByName("NOME").Clear(); // NOT NULL: refused by the server, the edit is kept
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->Post());
        QCOMPARE(q->State(), dsEdit);
        q->Cancel();
        q->Delete();
        QCOMPARE(stored(), QString("2=BETA/2.00 3=GAMA/3.00"));
    }

    // PostgreSQL answers COMMIT with a rollback once a statement of the transaction failed: a
    // caught duplicate, then Commit, saved nothing and must say so.
    void commitAfterACaughtErrorRaises() {
        TDatabase& db = q->Database();
        db.StartTransaction();
        db.ExecSQL("INSERT INTO kerva.tst_item VALUES (4, 'DELTA', 4)");
        try {
            db.ExecSQL("INSERT INTO kerva.tst_item VALUES (1, 'DUPLO', 1)");
            QFAIL("the duplicate was accepted");
        } catch (const EDatabaseError&) {
        }
        // DELTA was accepted before the duplicate, yet it is lost with the transaction. The failed
        // Commit also ends the transaction, so no Rollback is needed after it.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.Commit());
        QVERIFY(!db.InTransaction());
        QCOMPARE(stored(), QString("1=ALFA/1.00 2=BETA/2.00 3=GAMA/3.00"));
        // the same through a transaction object, and the connection works on afterwards
        {
            TTransaction tx(db);
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.ExecSQL("SELECT 1/0"));
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, tx.commit());
        }
        TTransaction tx(db);
        db.ExecSQL("INSERT INTO kerva.tst_item VALUES (4, 'DELTA', 4)");
        tx.commit();
        QCOMPARE(stored(), QString("1=ALFA/1.00 2=BETA/2.00 3=GAMA/3.00 4=DELTA/4.00"));
    }

    // A query with neither cached updates nor an update object is read-only: a post or a delete
    // would change only the memory, so both are refused.
    void readOnlyQueryRefusesPostAndDelete() {
        TQuery ro;
        // The name is checked in the message below, so that a refusal tells which query it came
        // from.
        ro.setObjectName("Q_SoLeitura");
        ro.SQL.Add("SELECT codigo_item, nome FROM kerva.tst_item ORDER BY codigo_item");
        ro.Open();
        // Edit is allowed on a read-only query; the refusal comes at Post, and Cancel is needed to
        // leave the edit state.
        ro.Edit();
        ro.FieldByName("NOME").SetAsString("X");
        try {
            ro.Post();
            QFAIL("posted");
        } catch (const Exception& e) {
            QVERIFY2(e.Message().contains("somente leitura") && e.Message().contains("Q_SoLeitura"),
                     qPrintable(e.Message()));
        }
        QCOMPARE(ro.State(), dsEdit); // the typed value is kept
        ro.Cancel();
        QVERIFY_THROWS_EXCEPTION(Exception, ro.Delete());
        QCOMPARE(ro.RecordCount(), 3);
        ro.Append(); // a row being inserted is only dropped
        ro.Delete();
        QCOMPARE(ro.RecordCount(), 3);
        QCOMPARE(stored(), QString("1=ALFA/1.00 2=BETA/2.00 3=GAMA/3.00"));
    }

    void ownConnectionAndTransactionObject() {
        kerva::ConnectionSettings settings;
        settings.conninfo = kt::adminConninfo();
        TDatabase own;
        // Queries find this connection by its name, whatever the case: the one below asks for
        // OUTRO_BANCO.
        own.SetDatabaseName("Outro_Banco");
        own.Open(settings, tdb->name());
        {
            // Leaving the block without commit() makes the destructor roll back, so the count
            // below still finds three rows.
            TTransaction tx(own);
            own.ExecSQL("DELETE FROM kerva.tst_item");
        } // never committed: rolled back
        QVERIFY(!own.InTransaction());
        TQuery count;
        count.SetDatabaseName("OUTRO_BANCO");
        count.SQL.Add("SELECT count(*) AS n FROM kerva.tst_item");
        count.Open();
        QCOMPARE(count.FieldByName("N").AsInteger(), 3);
        {
            TTransaction tx(own);
            own.ExecSQL("DELETE FROM kerva.tst_item WHERE codigo_item = 3");
            tx.commit();
        }
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.tst_item").toInt(), 2);
        // inside a transaction opened by someone else the object leaves commit and rollback to them
        own.StartTransaction();
        {
            TTransaction tx(own);
            QVERIFY(!tx.ownsTransaction());
        }
        QVERIFY(own.InTransaction());
        // The inner object left the transaction open, so whoever started it has to end it.
        own.Rollback();
    }

    void scrollingPostsTheRecordBeingEdited() {
        int posts = 0;
        q->AfterPost = [&](TQuery&) { ++posts; };
        q->Edit();
        // Still counts as a move: the cursor is now on the second row, which the next edit changes
        // to B2.
        q->Next(); // nothing typed: the edit is dropped
        QCOMPARE(posts, 0);
        q->Edit();
        q->FieldByName("NOME").SetAsString("B2");
        // Here a value was typed, so moving posts it first. That is the single AfterPost call
        // expected.
        q->Next();
        QCOMPARE(posts, 1);
        QCOMPARE(q->State(), dsBrowse);
        q->Append();
        q->Prior(); // an untouched new row goes away
        QCOMPARE(q->RecordCount(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_data_cache)
#include "tst_data_cache.moc"
