/*
 * Runs the query layer against a live PostgreSQL server and checks what comes back: marker
 * parsing, parameter values, field types, navigation, event handlers, prepared statements, errors
 * and COPY input. Before each test init() builds a database holding one small table of three rows,
 * and cleanup() drops it again, so a test may change rows and session state freely. The TQuery
 * objects are given no connection; tests that need the connection itself fetch it by name with
 * TDatabase::Find. Many results are checked from a second side, through scalar() or a plain
 * QSqlQuery on the same session, so an error in TQuery cannot hide itself.
 */
#include "TestDb.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/data/DataTypes.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <cmath>

using kerva::data::parseSql;

// Queries, parameters, fields and navigation against the real server.
class tst_data_query : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;

    void fillItems() {
        tdb->exec("CREATE TABLE kerva.tst_item (codigo_item integer PRIMARY KEY, nome varchar(40), "
                  "valor numeric(15,2), data_item date, criado timestamp)");
        // The rows are chosen for their edges: -1234.567 is rounded by numeric(15,2) to -1234.57,
        // BETA has null dates, O'NEIL carries a quote and a leap day, and two rows have no
        // timestamp.
        tdb->exec("INSERT INTO kerva.tst_item VALUES (1, 'ALFA', 10.5, '2024-01-31', '2024-01-31 10:20:30'), "
                  "(2, 'BETA', -1234.567, NULL, NULL), (3, 'O''NEIL', 0, '2024-02-29', NULL)");
    }

private Q_SLOTS:
    // QtTest calls this before each test function and again for each data row, so tests cannot see
    // each other's changes or prepared statements.
    void init() {
        tdb = std::make_unique<kt::TestDatabase>();
        fillItems();
    }
    // Runs after the test function has returned, so its local TQuery objects are gone before the
    // database they used.
    void cleanup() { tdb.reset(); }

    void parameterMarkers_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("names");
        // Names are expected without the colon, in order of first appearance, and may contain
        // digits and underscores.
        QTest::newRow("plain") << "SELECT * FROM t WHERE a = :A AND b = :b_2" << QStringList{"A", "b_2"};
        // A double colon is PostgreSQL's cast operator. In :X::numeric the marker has to end at X,
        // and y::text must yield no name.
        QTest::newRow("cast is no marker") << "SELECT :X::numeric, y::text FROM t" << QStringList{"X"};
        // Colons inside string literals and double-quoted identifiers are plain text. The doubled
        // quote in 'a'':no' must leave the scanner inside quoted text, so K is the one name found.
        QTest::newRow("quoted colons")
            << "SELECT ':NOPE', 'a'':no', \"c:d\" FROM t WHERE k = :K" << QStringList{"K"};
        QTest::newRow("comments") << "SELECT 1 -- :NO\n/* :NO2 /* :nested */ */ FROM t WHERE :yes = 1"
                                  << QStringList{"yes"};
        // Text between two $b$ tags is a dollar-quoted string. Neither the := assignment nor :NO
        // inside it may count, while :P after the closing tag does.
        QTest::newRow("dollar body") << "DO $b$ BEGIN x := :NO; END $b$; SELECT :P" << QStringList{"P"};
        // Names differing only in case are one parameter, kept under the first spelling; :id2
        // stays separate although it begins with the same letters.
        QTest::newRow("repeated, any case") << "SELECT :Id, :ID, :id2" << QStringList{"Id", "id2"};
        QTest::newRow("numeric name") << "SELECT a FROM t WHERE k = :1" << QStringList{"1"};
    }
    void parameterMarkers() {
        QFETCH(QString, sql);
        QFETCH(QStringList, names);
        QCOMPARE(parseSql(sql).names(), names);
    }

    void parametersReachTheServerWithCastsIntact() {
        TQuery q;
        q.SQL.Add("SELECT :N::integer + 1 AS soma, ':N' AS literal, :T AS texto, :D::date AS dia,");
        // With NEG = -5 the expected result is 10 - (-5) = 15. Pasting the value straight after
        // the minus would give "10 --5", where -- starts a comment and swallows the rest of the
        // line.
        q.SQL.Add("       10 -:NEG AS menos, CAST(:NULO AS integer) AS nulo, pg_typeof(:F)::text AS tipo");
        // The lookup ignores case: "n" finds the marker written :N.
        q.ParamByName("n").SetAsInteger(41);
        // The quote, the backslash and the colon must arrive unchanged: the value may not be
        // escaped twice, nor scanned for markers itself.
        q.ParamByName("T").SetAsString("it's a \\ test: ok");
        q.ParamByName("D").SetAsDate(QDate(2024, 2, 29));
        q.ParamByName("NEG").SetAsInteger(-5);
        // Setting a value first gives the parameter its integer type; Clear() then removes the
        // value but not the type, as checked below.
        q.ParamByName("NULO").SetAsInteger(1);
        q.ParamByName("NULO").Clear();
        // The server must see a float parameter as numeric, not double precision, which is why
        // pg_typeof is asked for the type.
        q.ParamByName("F").SetAsFloat(1.25);
        q.Open();
        // The server folds the unquoted alias to lower case, so finding SOMA shows that field
        // lookup ignores case as well.
        QCOMPARE(q.FieldByName("SOMA").AsInteger(), 42);
        QCOMPARE(q.FieldByName("literal").AsString(), QString(":N"));
        QCOMPARE(q.FieldByName("TEXTO").AsString(), QString("it's a \\ test: ok"));
        QCOMPARE(q.FieldByName("DIA").AsDateTime().date(), QDate(2024, 2, 29));
        QCOMPARE(q.FieldByName("MENOS").AsInteger(), 15);
        QVERIFY(q.FieldByName("NULO").IsNull());
        QCOMPARE(q.ParamByName("NULO").DataType(), ftInteger); // the type survives a null value
        QCOMPARE(q.FieldByName("TIPO").AsString(), QString("numeric"));
    }

    void parametersSurviveSqlChangesAndArePositional() {
        TQuery q;
        q.SQL.Add("SELECT nome FROM kerva.tst_item WHERE codigo_item = :CODIGO");
        // Set before the SQL is replaced: the value has to outlive the moment when the cleared
        // text has no markers at all.
        q.ParamByName("CODIGO").SetAsInteger(2);
        q.SQL.Clear();
        // The marker is now spelled :codigo, yet it takes over the value stored for CODIGO. NOME
        // is new and starts without one.
        q.SQL.Add("SELECT nome FROM kerva.tst_item WHERE codigo_item = :codigo OR nome = :NOME");
        QCOMPARE(q.Params().Count(), 2);
        // Positions follow the first appearance in the current text, so index 0 is codigo with the
        // kept 2 and index 1 is NOME.
        QCOMPARE(q.Params()[0].AsInteger(), 2);
        q.Params()[1].SetAsString("O'NEIL");
        // Adding a line after the values are set must not lose them either. The two conditions
        // then match row 2 by code and row 3 by name.
        q.SQL.Add("ORDER BY codigo_item");
        q.Open();
        QCOMPARE(q.RecordCount(), 2);
        QCOMPARE(q.FieldByName("NOME").AsString(), QString("BETA"));
        q.Next();
        QCOMPARE(q.FieldByName("NOME").AsString(), QString("O'NEIL"));
    }

    void fieldsKeepTheServerTypes() {
        TQuery q;
        q.SQL.Add("SELECT codigo_item, nome, valor, data_item, criado FROM kerva.tst_item ORDER BY 1");
        q.Open();
        // This reference is used across Next(), Close() and Open() below, so the query has to keep
        // the same field object alive through all of them.
        TField& valor = q.FieldByName("VALOR");
        QCOMPARE(q.FieldByName("CODIGO_ITEM").DataType(), ftInteger);
        QCOMPARE(q.FieldByName("Nome").DataType(), ftString);
        QCOMPARE(q.FieldByName("NOME").Size(), 40);
        QCOMPARE(valor.DataType(), ftFloat);
        QCOMPARE(q.FieldByName("DATA_ITEM").DataType(), ftDate);
        QCOMPARE(q.FieldByName("CRIADO").DataType(), ftDateTime);
        QCOMPARE(valor.AsFloat(), 10.5);
        // AsString() uses the decimal comma but pads nothing, unlike DisplayText(), which applies
        // the mask: 10.5 gives "10,5" here and "10,50" with two decimals.
        QCOMPARE(valor.AsString(), QString("10,5"));
        QCOMPARE(q.FieldByName("DATA_ITEM").AsString(), QString("31/01/2024"));
        QCOMPARE(q.FieldByName("CRIADO").AsDateTime(), QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30)));
        valor.SetDisplayFormat("##,###,##0.00");
        q.Next();
        // The table holds -1234.57 after rounding by the column, and the mask adds the grouping
        // point and the decimal comma.
        QCOMPARE(valor.DisplayText(), QString("-1.234,57"));
        QVERIFY(q.FieldByName("DATA_ITEM").IsNull());
        QCOMPARE(q.FieldByName("DATA_ITEM").AsString(), QString());
        // AsInteger() rounds rather than truncates: -1234.57 becomes -1235, not -1234.
        QCOMPARE(valor.AsInteger(), -1235);
        // The two lookups differ on an unknown name: FindField() returns null and FieldByName()
        // throws.
        QVERIFY(q.FindField("NO_SUCH") == nullptr);
        QVERIFY_THROWS_EXCEPTION(Exception, q.FieldByName("NO_SUCH"));
        // a field's settings survive closing and opening again
        q.Close();
        q.Open();
        // The addresses are compared on purpose: reopening must reuse the field object, or the
        // display format and any reference held by a caller would be lost.
        QCOMPARE(&q.FieldByName("VALOR"), &valor);
        QCOMPARE(valor.DisplayText(), QString("10,50"));
    }

    void displayFormats_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // In a mask the comma asks for grouping and the point marks the decimals, while the output
        // swaps them the Brazilian way, so 1234567.891 becomes 1.234.567,89.
        QTest::newRow("money") << "##,###,##0.00" << 1234567.891 << "1.234.567,89";
        QTest::newRow("money small") << "##,###,##0.00" << 0.5 << "0,50";
        // The double nearest to 2.675 lies slightly below it, so rounding the exact binary value
        // would give 2,67. Expecting 2,68 means rounding works on the decimal digits.
        QTest::newRow("half up") << ",0.00" << 2.675 << "2,68";
        QTest::newRow("negative") << ",0.00" << -1234.5 << "-1.234,50";
        // The sign is decided after rounding: -0.001 has no digits left at two decimals and must
        // not print as -0,00.
        QTest::newRow("negative rounds to zero") << ",0.00" << -0.001 << "0,00";
        QTest::newRow("four decimals") << ",0.0000" << 5.4321 << "5,4321";
        // Sections are split by semicolons and the second serves negative values. Its minus is
        // literal text, so the number is formatted without a sign of its own, giving -7,00 and not
        // --7,00.
        QTest::newRow("sections") << ",0.00;-,0.00" << -7.0 << "-7,00";
        QTest::newRow("zero section") << ",0.00;,0.00;,0.00" << 0.0 << "0,00";
        QTest::newRow("prefix") << "Total:,0" << 1234.0 << "Total:1.234";
        // Rounding 9.999 carries into a digit the mask has no place for; the integer part grows
        // instead of being cut.
        QTest::newRow("carry") << "0.00" << 9.999 << "10,00";
        // A # prints a digit only where there is one, so 1.5 gives 1,5, whereas a 0 pads, as in
        // the next row where 7 becomes 07.
        QTest::newRow("optional decimals") << "0.##" << 1.5 << "1,5";
        QTest::newRow("two digits") << "00" << 7.0 << "07";
    }
    void displayFormats() {
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(kerva::FormatFloat(mask, value), text);
    }

    void navigationAndLocate() {
        TQuery q;
        q.SQL.Add("SELECT codigo_item, nome FROM kerva.tst_item ORDER BY codigo_item");
        q.Open();
        QCOMPARE(q.RecordCount(), 3);
        QVERIFY(q.Bof());
        QStringList seen;
        // The last Next() finds no further row: it sets Eof but leaves the cursor on row 3, so
        // Prior() afterwards goes to row 2.
        for (q.First(); !q.Eof(); q.Next())
            seen << q.FieldByName("NOME").AsString();
        QCOMPARE(seen, (QStringList{"ALFA", "BETA", "O'NEIL"}));
        QCOMPARE(q.RecNo(), 3);
        q.Prior();
        QCOMPARE(q.RecNo(), 2);
        QVERIFY(q.Locate("CODIGO_ITEM", 3));
        QCOMPARE(q.FieldByName("NOME").AsString(), QString("O'NEIL"));
        // With loPartialKey the value need only match the start of the field, and with
        // loCaseInsensitive "alf" finds ALFA.
        QVERIFY(q.Locate("nome", "alf", loCaseInsensitive | loPartialKey));
        QCOMPARE(q.RecNo(), 1);
        QVERIFY(!q.Locate("CODIGO_ITEM", 99));
        // Text that is no number, sought in an integer field, is simply not found and raises
        // nothing. A failed search leaves the cursor where it was, on row 1.
        QVERIFY(!q.Locate("CODIGO_ITEM", "abc"));
        QCOMPARE(q.RecNo(), 1);
        QCOMPARE(q.Lookup("CODIGO_ITEM", 2, "NOME").toString(), QString("BETA"));

        // An open query without rows is at both ends at once, reports record 0 and still has its
        // fields, which read as null.
        TQuery empty;
        empty.SQL.Add("SELECT * FROM kerva.tst_item WHERE 1 = 0");
        empty.Open();
        QVERIFY(empty.IsEmpty());
        QVERIFY(empty.Eof() && empty.Bof());
        QCOMPARE(empty.RecNo(), 0);
        QVERIFY(empty.FieldByName("NOME").IsNull());
    }

    void handlersMayRefuseWithAbort() {
        TQuery q;
        q.SQL.Add("SELECT codigo_item, nome FROM kerva.tst_item ORDER BY codigo_item");
        q.SetCachedUpdates(true);
        QStringList log;
        // The log proves the order on opening: AfterOpen first, then one AfterScroll for arriving
        // on the first row.
        q.AfterOpen = [&](TQuery&) { log << "afterOpen"; };
        q.AfterScroll = [&](TQuery&) { log << "scroll"; };
        // Refuses row 3 alone, so the same handler lets the first Edit() through and stops the
        // later one after Last().
        q.BeforeEdit = [&](TQuery& ds) {
            if (ds.FieldByName("CODIGO_ITEM").AsInteger() == 3)
                Abort();
        };
        q.BeforePost = [&](TQuery& ds) {
            if (ds.FieldByName("NOME").AsString().isEmpty())
                Abort();
        };
        q.BeforeDelete = [&](TQuery&) { Abort(); };
        q.Open();
        QCOMPARE(log, (QStringList{"afterOpen", "scroll"}));

        q.Edit();
        q.FieldByName("NOME").SetAsString("");
        QVERIFY_THROWS_EXCEPTION(EAbort, q.Post());
        QCOMPARE(q.State(), dsEdit); // refused: still editing, typed value kept
        QCOMPARE(q.FieldByName("NOME").AsString(), QString());
        // Cancel() drops the typed value and brings back the one the row had before Edit().
        q.Cancel();
        QCOMPARE(q.FieldByName("NOME").AsString(), QString("ALFA"));

        q.Last();
        // BeforeEdit runs before the state changes, so after the refusal the query is still in
        // dsBrowse and not half way into editing.
        QVERIFY_THROWS_EXCEPTION(EAbort, q.Edit());
        QCOMPARE(q.State(), dsBrowse);
        QVERIFY_THROWS_EXCEPTION(EAbort, q.Delete());
        QCOMPARE(q.RecordCount(), 3);

        // handlers held aside and given back, also when the work fails
        q.First();
        {
            // While s lives, BeforePost is held aside, so an empty name that was refused above can
            // now be posted. Leaving the block gives the handler back.
            TSuspendHandler<TDataSetNotifyEvent> s(q.BeforePost);
            q.Edit();
            q.FieldByName("NOME").SetAsString("");
            q.Post();
        }
        QVERIFY(q.BeforePost);
        QVERIFY(q.FieldByName("NOME").IsNull() || q.FieldByName("NOME").AsString().isEmpty());
    }

    void fieldWritesNeedEditState() {
        TQuery q;
        q.SQL.Add("SELECT codigo_item, valor, data_item FROM kerva.tst_item ORDER BY 1");
        q.Open();
        // In browse state a write throws instead of starting an edit by itself.
        QVERIFY_THROWS_EXCEPTION(Exception, q.FieldByName("VALOR").SetAsFloat(1));
        q.Edit();
        // The point is taken as grouping and the comma as the decimal sign, so "1.234,5" is read
        // as 1234.5.
        q.FieldByName("VALOR").SetAsString("1.234,5"); // typed the Brazilian way
        QCOMPARE(q.FieldByName("VALOR").AsFloat(), 1234.5);
        q.FieldByName("DATA_ITEM").SetAsString("01/03/2024");
        QCOMPARE(q.FieldByName("DATA_ITEM").AsDateTime().date(), QDate(2024, 3, 1));
        q.FieldByName("DATA_ITEM").SetAsString("");
        QVERIFY(q.FieldByName("DATA_ITEM").IsNull());
        // The text is converted before anything is stored, so a failed conversion leaves the
        // earlier 1234.5 in place.
        QVERIFY_THROWS_EXCEPTION(Exception, q.FieldByName("VALOR").SetAsString("abc"));
        QCOMPARE(q.FieldByName("VALOR").AsFloat(), 1234.5);
        // OldValue() is the value the row had before the edit, 10.5, not the one from the previous
        // assignment.
        QCOMPARE(q.FieldByName("VALOR").OldValue().toDouble(), 10.5);
    }

    void statementErrorsCarryTheServerMessage() {
        TQuery q;
        q.SQL.Add("SELECT 1/0 AS x");
        try {
            q.Open();
            QFAIL("no error");
        } catch (const EDatabaseError& e) {
            // Message() holds the server's primary text alone, without severity or driver wording.
            // SqlState() gives the five-character code that callers can test whatever the message
            // language.
            QCOMPARE(e.Message(), QString("division by zero"));
            QCOMPARE(e.SqlState(), QString("22012"));
        }
        QVERIFY(!q.Active());
        TQuery e;
        e.SQL.Add("UPDATE kerva.tst_item SET nome = :NOME WHERE codigo_item < :C");
        e.ParamByName("NOME").SetAsString("X");
        e.ParamByName("C").SetAsInteger(3);
        e.ExecSQL();
        // Codes 1 and 2 are below 3, so two rows are counted.
        QCOMPARE(e.RowsAffected(), 2);
    }

    // statements this connection holds prepared for the texts matching the pattern
    int preparedCount(const QString& like) {
        // pg_prepared_statements shows just the current session, so the count means something
        // because scalar() asks over the connection the queries use. The pattern is pasted between
        // quotes and must not contain one itself.
        return tdb
            ->scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE '%1'")
                         .arg(like))
            .toInt();
    }

    void repeatedStatementsRunPrepared() {
        TQuery ins, sel;
        ins.SQL.Add(
            "INSERT INTO kerva.tst_item (codigo_item, nome, valor, data_item) VALUES (:C, :N, :V, :D)");
        // One marker serves two contexts, text in the select list and an integer comparison in
        // WHERE, and the literal ':x' has to stay text when markers are turned into statement
        // parameters.
        sel.SQL.Add(
            "SELECT nome, valor, data_item, ':x' AS q, CAST(:C AS text)::integer AS c FROM kerva.tst_item");
        sel.SQL.Add(" WHERE codigo_item = :C AND nome::text = :N");
        for (int i = 10; i < 30; ++i) {
            ins.ParamByName("C").SetAsInteger(i);
            ins.ParamByName("N").SetAsString(QString("N'%1:").arg(i));
            // Nulls and numbers alternate through the same statement. Had the null lost its type,
            // the parameter types would change from run to run.
            if (i % 2)
                ins.ParamByName("V").Clear(); // a null keeps the float type
            else
                ins.ParamByName("V").SetAsFloat(i + 0.25);
            ins.ParamByName("D").SetAsDate(QDate(2024, 1, 1).addDays(i));
            ins.ExecSQL();
            QCOMPARE(ins.RowsAffected(), 1);
            sel.Close();
            sel.ParamByName("C").SetAsInteger(i);
            sel.ParamByName("N").SetAsString(QString("N'%1:").arg(i));
            sel.Open();
            QCOMPARE(sel.RecordCount(), 1);
            QCOMPARE(sel.FieldByName("Q").AsString(), QString(":x"));
            QCOMPARE(sel.FieldByName("C").AsInteger(), i);
            QCOMPARE(sel.FieldByName("VALOR").IsNull(), bool(i % 2));
            if (!(i % 2))
                QCOMPARE(sel.FieldByName("VALOR").AsFloat(), i + 0.25);
            QCOMPARE(sel.FieldByName("DATA_ITEM").AsDateTime().date(), QDate(2024, 1, 1).addDays(i));
        }
        // Twenty runs with different values have to share one statement for each text, rather than
        // leaving a new one behind each time.
        QCOMPARE(preparedCount("%INSERT INTO kerva.tst_item%"), 1);
        QCOMPARE(preparedCount("%SELECT nome, valor%"), 1);

        // a new text replaces the statement; a destroyed query leaves none behind
        sel.SQL.Clear();
        sel.SQL.Add("SELECT count(*) AS n FROM kerva.tst_item WHERE codigo_item >= :C");
        for (int i = 0; i < 3; ++i) {
            sel.Close();
            // The loop above added codes 10 to 29, so from 20 on there are 10 rows and each step
            // drops one: for i = 2, codes 22 to 29 make 8.
            sel.ParamByName("C").SetAsInteger(20 + i);
            sel.Open();
            QCOMPARE(sel.FieldByName("N").AsInteger(), 10 - i);
        }
        QCOMPARE(preparedCount("%SELECT nome, valor%"), 0);
        QCOMPARE(preparedCount("%SELECT count(*)%"), 1);
        {
            TQuery gone;
            gone.SQL.Add("SELECT nome FROM kerva.tst_item WHERE codigo_item = :C");
            // Two runs are enough for the statement to be held. Code 0 matches no row, which makes
            // no difference to that.
            for (int i = 0; i < 2; ++i) {
                gone.Close();
                gone.ParamByName("C").SetAsInteger(i);
                gone.Open();
            }
            QCOMPARE(preparedCount("%SELECT nome FROM%"), 1);
        }
        QCOMPARE(preparedCount("%SELECT nome FROM%"), 0);
    }

    void statementsThatCannotBePreparedRunAsText() {
        tdb->exec("CREATE PROCEDURE kerva.tst_soma(a integer) LANGUAGE sql AS "
                  "$$ UPDATE kerva.tst_item SET valor = valor + a WHERE codigo_item = 1 $$");
        TDatabase& db = *TDatabase::Find("Data_Base");
        // The explicit transaction is what makes this test strict: after any error PostgreSQL
        // refuses further statements until a rollback, so a failed PREPARE has to be undone before
        // the text is run.
        TTransaction tx(db);
        TQuery call, isNull;
        // PREPARE does not accept CALL, so this statement can run only as text.
        call.SQL.Add("CALL kerva.tst_soma(:A)");
        isNull.SQL.Add("SELECT count(*) AS n FROM kerva.tst_item WHERE :X IS NULL OR codigo_item = :X");
        for (int i = 0; i < 3; ++i) {
            call.ParamByName("A").SetAsInteger(1);
            call.ExecSQL();
            isNull.Close();
            isNull.ParamByName("X").Clear(); // untyped: the server cannot tell its type
            isNull.Open();
            // With a null X the first condition holds for each row, so all three are counted.
            QCOMPARE(isNull.FieldByName("N").AsInteger(), 3);
        }
        tx.commit(); // the refused PREPARE did not spoil the transaction
        // 10.5 plus three calls of 1 is 13.5: each call took effect exactly once, with no double
        // run from a failed attempt.
        QCOMPARE(tdb->scalar("SELECT valor FROM kerva.tst_item WHERE codigo_item = 1").toDouble(), 13.5);
        QCOMPARE(preparedCount("%kerva.tst_item%"), 0);
    }

    void preparedFailuresInATransactionRaiseAsBefore() {
        TDatabase& db = *TDatabase::Find("Data_Base");
        TQuery ins;
        ins.SQL.Add("INSERT INTO kerva.tst_item (codigo_item, nome) VALUES (:C, 'X')");
        db.StartTransaction();
        for (int c : {50, 51}) {
            ins.ParamByName("C").SetAsInteger(c);
            ins.ExecSQL();
        }
        // Counted before the failure below, because a transaction in error would refuse this query
        // too.
        QCOMPARE(preparedCount("%INSERT INTO kerva.tst_item%"), 1);
        try {
            // Code 1 exists since fillItems(), so the prepared insert breaks the primary key. The
            // error must look the same as from a statement run as text.
            ins.ParamByName("C").SetAsInteger(1);
            ins.ExecSQL();
            QFAIL("no error");
        } catch (const EDatabaseError& e) {
            QCOMPARE(e.SqlState(), QString("23505"));
            QVERIFY(e.Message().startsWith("duplicate key value violates unique constraint"));
        }
        // The failure does not end the transaction on its own; it stays open until the caller
        // rolls it back, which also undoes codes 50 and 51.
        QVERIFY(db.InTransaction());
        db.Rollback();
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.tst_item").toInt(), 3);
        ins.ParamByName("C").SetAsInteger(52); // the statement outlives the rolled back transaction
        ins.ExecSQL();
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.tst_item").toInt(), 4);
    }

    // The rows come straight from libpq: every value, null or not, is the one the driver gives
    // (type and value), and so is every field's size.
    void fetchedValuesAreThoseOfTheDriver() {
        // The first row has one awkward value per type: the bigint lies just past 2^53, where a
        // double would lose its last digit, and NaN and an infinite date have no ordinary
        // counterpart. The second row repeats the types as nulls.
        const QString sql = QStringLiteral(
            "SELECT * FROM (VALUES "
            "(CAST('Ação \\ tab\t' AS text), CAST('abc' AS varchar(7)), CAST('x' AS char(3)), CAST(-7 AS "
            "smallint), 2147483647, CAST(-9007199254740993 AS bigint), CAST(-1234.56 AS numeric(15,2)), "
            "CAST(0.1 AS float8), CAST('NaN' AS numeric), true, DATE '2024-02-29', CAST('infinity' AS date), "
            "TIME '10:20:30.5', TIMESTAMP '2024-01-31 10:20:30.25', TIMESTAMPTZ '2024-07-01 12:00:00+00', "
            "CAST('\\x00ff41' AS bytea), CAST(42 AS oid), CAST('{\"a\": 1}' AS json), CAST(12 AS "
            "numeric(10))),"
            "(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, "
            "NULL, NULL, NULL)) AS v(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s)");
        TQuery q;
        q.SQL.Add(sql);
        q.Open();
        // Run after q has been opened, since a forward-only driver query holds the connection
        // until its rows are read.
        QSqlQuery driver(tdb->db());
        driver.setForwardOnly(true);
        driver.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        QVERIFY(driver.exec(sql));
        const QSqlRecord rec = driver.record();
        QCOMPARE(q.FieldCount(), rec.count());
        // The driver reports a negative length where the size is unknown, while the field reports
        // 0.
        for (int c = 0; c < rec.count(); ++c)
            QCOMPARE(q.Fields(c).Size(), std::max(0, rec.field(c).length()));
        for (int r = 0; driver.next(); ++r) {
            for (int c = 0; c < rec.count(); ++c) {
                QVariant esperado = driver.value(c);
                // The driver can deliver a 64-bit integer as unsigned, whereas the query layer
                // uses the signed type. The conversion loses nothing, as a PostgreSQL bigint never
                // exceeds the signed range.
                if (esperado.typeId() == QMetaType::ULongLong)
                    esperado = QVariant(qlonglong(esperado.toULongLong()));
                const QVariant& lido = q.cell(r, c);
                const QString onde = QStringLiteral("row %1 column %2").arg(r).arg(rec.fieldName(c));
                // Types are compared first because QVariant converts between numeric types when
                // testing equality, so an int 7 would pass for a 64-bit 7.
                QVERIFY2(
                    lido.metaType() == esperado.metaType(),
                    qPrintable(onde + ": " + lido.metaType().name() + " vs " + esperado.metaType().name()));
                QVERIFY2(lido.isNull() == esperado.isNull(), qPrintable(onde));
                // NaN is not equal to itself, so it needs its own check.
                if (esperado.typeId() == QMetaType::Double && std::isnan(esperado.toDouble()))
                    QVERIFY2(std::isnan(lido.toDouble()), qPrintable(onde));
                else
                    QVERIFY2(lido == esperado,
                             qPrintable(onde + ": " + lido.toString() + " vs " + esperado.toString()));
            }
        }
    }

    // Values written as COPY text read back as they were: nulls, the integer and date edges,
    // texts with the characters COPY escapes (and one that reads like its null marker).
    void copyTextReadsBack() {
        TDatabase& db = *TDatabase::Find(QStringLiteral("Data_Base"));
        // A temporary table exists for this session alone, so the copy and the query that reads it
        // back must share a connection.
        db.ExecSQL(
            QStringLiteral("CREATE TEMP TABLE tst_copia (i bigint, n numeric, f float8, b bool, d date, "
                           "ts timestamp, t text)"));
        // The unsigned maximum goes into the numeric column, as bigint cannot hold it. The nulls
        // carry a type but no value. In the last row, year 99 checks that short years keep their
        // century, and the empty text must not come back as null.
        const QList<QVariantList> linhas{
            {QVariant(qlonglong(-9007199254740993)), QVariant(qulonglong(18446744073709551615ULL)),
             QVariant(0.1), QVariant(true), QVariant(QDate(2024, 2, 29)),
             QVariant(QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30, 250))),
             QVariant(QStringLiteral("Ação \\ tab\t lf\n cr\r \\N fim"))},
            {QVariant(QMetaType::fromType<int>()), QVariant(QMetaType::fromType<double>()),
             QVariant(QMetaType::fromType<double>()), QVariant(QMetaType::fromType<bool>()),
             QVariant(QMetaType::fromType<QDate>()), QVariant(QMetaType::fromType<QDateTime>()),
             QVariant(QMetaType::fromType<QString>())},
            {QVariant(0), QVariant(-7), QVariant(1e300), QVariant(false), QVariant(QDate(99, 1, 1)),
             QVariant(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))), QVariant(QString(""))},
        };
        QByteArray dados;
        for (const QVariantList& linha : linhas) {
            for (int c = 0; c < linha.size(); ++c) {
                if (c > 0)
                    dados += '\t';
                // appendCopyText() writes one value without separators; the tab and the newline
                // are added here. Tabs and line ends inside a text must therefore come out
                // escaped, or they would split the column or the row.
                kerva::data::appendCopyText(dados, linha[c]);
            }
            dados += '\n';
        }
        db.CopyIn(QStringLiteral("COPY tst_copia FROM STDIN"), dados);
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT * FROM tst_copia"));
        q.Open();
        QCOMPARE(q.RecordCount(), linhas.size());
        for (int r = 0; r < linhas.size(); ++r) {
            const QVariantList& escrito = linhas[r];
            for (int c = 0; c < escrito.size(); ++c) {
                const QVariant lido = q.cell(r, c);
                const QString onde =
                    QStringLiteral("row %1 column %2: %3").arg(r).arg(c).arg(lido.toString());
                // Checked before any value, because a null and an empty text or a zero would look
                // alike once converted.
                QVERIFY2(lido.isNull() == escrito[c].isNull(), qPrintable(onde));
                if (lido.isNull())
                    continue;
                switch (c) {
                case 1:
                case 2:
                    // These columns come back as doubles, and 18446744073709551615 has more digits
                    // than a double holds, so they are compared within a relative tolerance.
                    QVERIFY2(qFuzzyCompare(lido.toDouble(), escrito[c].toDouble()), qPrintable(onde));
                    break;
                default:
                    // Compared as text because the types may differ: the int 0 that was written is
                    // read back from a bigint column.
                    QVERIFY2(lido.toString() == escrito[c].toString(), qPrintable(onde));
                }
            }
        }
    }

    // A driver query still holding rows keeps the connection busy: the query then runs through
    // the driver and gives the same rows.
    void openWhileTheDriverHoldsRows() {
        QSqlQuery aberta(tdb->db());
        // Forward-only keeps the driver from fetching the whole result at once. After one next()
        // most of the 5000 rows are still pending on the connection.
        aberta.setForwardOnly(true);
        QVERIFY(aberta.exec("SELECT g FROM generate_series(1, 5000) g"));
        QVERIFY(aberta.next());
        TQuery q;
        q.SQL.Add("SELECT codigo_item, nome FROM kerva.tst_item ORDER BY 1");
        q.Open();
        QCOMPARE(q.RecordCount(), 3);
        QCOMPARE(q.FieldByName("NOME").AsString(), QString("ALFA"));
        // The field size has to be right on this path too, not just when the rows come from libpq.
        QCOMPARE(q.FieldByName("NOME").Size(), 40);
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_data_query)
#include "tst_data_query.moc"
