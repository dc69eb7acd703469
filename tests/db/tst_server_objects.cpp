/*
 * Runs SQL against a PostgreSQL test database and compares what the server returns, refuses or
 * leaves unchanged with fixed expectations. The static helpers split the work: value() reads one
 * cell and aborts the program on an SQL error, failure() hands back the error text of a refused
 * statement, and run() reports only success. Slots that end in _data supply rows to the slot of
 * the same name, and the others run once. Tests leave their changes behind and name demo rows by
 * fixed keys, so each depends on a TestDatabase that starts from the same loaded data. Many open a
 * second connection, because what they check belongs to one session: company, clause lists, the
 * password mark.
 */
#include "TestDb.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// Contracts of the server objects that the library relies on: session values, rights, session
// lists, compatibility routines, error messages and the DDA routines.
class tst_server_objects : public QObject {
    Q_OBJECT

    static QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {}) {
        // An SQL error here ends the whole run through qFatal, since the QVERIFY and QCOMPARE
        // macros return without a value and cannot be used in a function with a result. Use it
        // only for queries that must succeed; statements expected to fail go through failure() or
        // run().
        QSqlQuery q(db);
        if (!q.prepare(sql))
            qFatal("prepare: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        // Values bind by position, one for each question mark, so a value needed twice in the
        // statement must appear twice in the list.
        for (const QVariant& b : binds)
            q.addBindValue(b);
        if (!q.exec())
            qFatal("exec: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        // A query without rows and a row holding NULL both come back as a null QVariant, so
        // callers that must tell them apart need to count rows instead.
        return q.next() ? q.value(0) : QVariant();
    }

    // Runs a statement that must fail and returns the error text as the client gets it.
    static QString failure(const QSqlDatabase& db, const QString& sql) {
        // An empty result means the statement succeeded, and its effects then stay in the
        // database. Callers therefore test for a non-empty text or for an expected fragment, and
        // both checks fail when the server accepts the statement.
        QSqlQuery q(db);
        if (q.exec(sql))
            return {};
        return q.lastError().text();
    }

    // Gives no error text, so a failing QVERIFY(run(...)) shows only the expression. Use failure()
    // where the reason for a refusal matters.
    static bool run(const QSqlDatabase& db, const QString& sql) {
        QSqlQuery q(db);
        return q.exec(sql);
    }

    // The environment variable overrides the source directory compiled into the test, so the same
    // binary can work on another tree. The scripts, the SQL files and the default settings path
    // all start from here.
    static QString root() {
        const QString r = qEnvironmentVariable("KERVA_ROOT");
        return r.isEmpty() ? QStringLiteral(KERVA_SOURCE_DIR) : r;
    }

    // The installation's role password, as the set-up scripts wrote it.
    static QString rolePassword() {
        // The settings file is looked up in three steps: the file named by KERVA_SETTINGS, else
        // kerva.ini under KERVA_HOME, else .kerva/kerva.ini under root(). The first variable names
        // a file, the second a directory.
        QString path = qEnvironmentVariable("KERVA_SETTINGS");
        if (path.isEmpty()) {
            const QString home = qEnvironmentVariable("KERVA_HOME");
            path = (home.isEmpty() ? root() + "/.kerva" : home) + "/kerva.ini";
        }
        QFile f(path);
        // An unreadable file and a file without the key both give an empty string;
        // roleHoldsTheRightsBehindThePassword() turns that into a clear failure.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The first line that starts exactly with the key wins, and 14 is the length of
        // "role_password=". Trimming drops a carriage return at the line end, and also any blanks
        // around the password itself.
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
            if (line.startsWith("role_password="))
                return line.mid(14).trimmed();
        return {};
    }

    // Checks the two check digits of a Brazilian company number. Punctuation is removed first, so
    // 11.222.333/0001-81 and 11222333000181 are the same input; anything that does not leave 14
    // digits is rejected.
    static bool cnpjValido(const QString& texto) {
        const QString d = QString(texto).remove(QRegularExpression("[^0-9]"));
        if (d.size() != 14)
            return false;
        // Computes the check digit that follows the first n digits. The weights are aligned to the
        // right, so n = 12 starts at the 5 and n = 13 at the leading 6. For 112223330001 the
        // weighted sum is 102, 102 % 11 is 3, and the digit is 11 - 3 = 8.
        auto digito = [&](int n) {
            const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
            int soma = 0;
            for (int i = 0; i < n; ++i)
                soma += d[i].digitValue() * pesos[13 - n + i];
            // Remainders 0 and 1 would give 11 and 10, which are not single digits, so the rule
            // maps both to 0.
            const int r = soma % 11;
            return r < 2 ? 0 : 11 - r;
        };
        // The second digit is computed over 13 digits, the first check digit among them. In
        // 11222333000181 that sum is 120, the remainder 10 and the digit 1, which matches the last
        // position.
        return digito(12) == d[12].digitValue() && digito(13) == d[13].digitValue();
    }

private Q_SLOTS:
    // The rows pin down the month-end rule: the last day of a month goes to the last day of the
    // target month, and another day keeps its number unless the target month is too short. QFETCH
    // finds the columns by name, so the names here and in addMonths() must stay equal.
    void addMonths_data() {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<int>("meses");
        QTest::addColumn<QDate>("esperado");
        QTest::newRow("31 Jan to leap Feb") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
        QTest::newRow("31 Jan to common Feb") << QDate(2023, 1, 31) << 1 << QDate(2023, 2, 28);
        // 28 February 2023 is the last day of its month, so it becomes 31 March and not 28 March.
        // The next row is the counterpart: in 2024 the month has a 29th, so the 28th stays the
        // 28th.
        QTest::newRow("28 Feb common year is month end") << QDate(2023, 2, 28) << 1 << QDate(2023, 3, 31);
        QTest::newRow("28 Feb leap year is not") << QDate(2024, 2, 28) << 1 << QDate(2024, 3, 28);
        QTest::newRow("29 Feb to 31 Mar") << QDate(2024, 2, 29) << 1 << QDate(2024, 3, 31);
        QTest::newRow("29 Feb plus a year") << QDate(2024, 2, 29) << 12 << QDate(2025, 2, 28);
        // 30 January is not a month end, but February 2024 has no 30th, so the day is cut to 29.
        // The result equals that of 31 January though a different rule leads there.
        QTest::newRow("30 Jan cut to Feb end") << QDate(2024, 1, 30) << 1 << QDate(2024, 2, 29);
        // A negative count must follow the same month-end rule backwards: 31 March less one month
        // is 29 February 2024.
        QTest::newRow("31 Mar back a month") << QDate(2024, 3, 31) << -1 << QDate(2024, 2, 29);
        QTest::newRow("30 Apr is month end") << QDate(2024, 4, 30) << 1 << QDate(2024, 5, 31);
        QTest::newRow("mid month") << QDate(2024, 1, 15) << 1 << QDate(2024, 2, 15);
    }
    void addMonths() {
        QFETCH(QDate, data);
        QFETCH(int, meses);
        QFETCH(QDate, esperado);
        kt::TestDatabase tdb;
        // The cast fixes the argument type the server sees. The same row is then asked again as a
        // timestamp, so the date and timestamp calls must agree on the day.
        QCOMPARE(value(tdb.db(), "SELECT kerva.add_months(CAST(? AS date), ?)", {data, meses}).toDate(),
                 esperado);
        // a date with time keeps its time
        QCOMPARE(value(tdb.db(), "SELECT kerva.add_months(CAST(? AS timestamp), ?)",
                       {QDateTime(data, QTime(10, 30)), meses})
                     .toDateTime(),
                 QDateTime(esperado, QTime(10, 30)));
    }

    // kerva.usuario() must return the login name in upper case whatever role is active. The rights
    // rows in this database are keyed by that name, so a value that followed SET ROLE would give
    // every user the same key.
    void loginUserSurvivesSetRole() {
        kt::TestDatabase tdb;
        QCOMPARE(tdb.scalar("SELECT kerva.usuario()").toString(), QString("POSTGRES"));
        tdb.exec("SET ROLE kerva_user");
        QCOMPARE(tdb.scalar("SELECT kerva.usuario()").toString(), QString("POSTGRES"));
        tdb.exec("RESET ROLE");

        QSqlDatabase ana = tdb.connect("ana_conn", "ana");
        QVERIFY(ana.isOpen());
        QCOMPARE(value(ana, "SELECT kerva.usuario()").toString(), QString("ANA"));
        QVERIFY(run(ana, "SET ROLE kerva_user"));
        // Proves that the role switch really took effect; without it the next check would also
        // pass on a session that had never left its login role.
        QCOMPARE(value(ana, "SELECT current_user").toString(), QString("kerva_user"));
        QCOMPARE(value(ana, "SELECT kerva.usuario()").toString(), QString("ANA"));
    }

    void roleHoldsTheRightsBehindThePassword() {
        kt::TestDatabase tdb;
        const QString senha = rolePassword();
        // Stops before an empty password is used. The LIKE pattern below would become two percent
        // signs and match whatever hash is stored, which would look like a leaked password instead
        // of a missing setting.
        QVERIFY2(!senha.isEmpty(), "no role_password in the installation settings");
        // the clear text is stored nowhere
        QCOMPARE(value(tdb.db(),
                       "SELECT count(*) FROM kerva.senha_role WHERE hash = ? OR salt = ? OR hash LIKE ?",
                       {senha, senha, "%" + senha + "%"})
                     .toInt(),
                 0);

        QSqlDatabase ana = tdb.connect("ana_conn", "ana");
        QVERIFY(ana.isOpen());
        // before the role: no data, but the password check is reachable
        QVERIFY(failure(ana, "SELECT count(*) FROM kerva_fin.titulo_pagar").contains("permission denied"));
        // The check runs before SET ROLE, so it must be callable with the login user's own rights.
        // It is also what opens the session: the row count further down is above zero only because
        // this call succeeded.
        QCOMPARE(value(ana, "SELECT kerva.verifica_senha_role(?)", {senha}).toBool(), true);
        QCOMPARE(value(ana, "SELECT kerva.verifica_senha_role(?)", {senha + "x"}).toBool(), false);
        // QString("") is empty but not null, so it is bound as an empty text; the SQL NULL is
        // tried separately on the next line. There toBool() gives false for a false and for a null
        // result, so either answer passes.
        QCOMPARE(value(ana, "SELECT kerva.verifica_senha_role(?)", {QString("")}).toBool(), false);
        QCOMPARE(value(ana, "SELECT kerva.verifica_senha_role(NULL)").toBool(), false);
        QVERIFY(run(ana, "SET ROLE kerva_user"));
        QVERIFY(value(ana, "SELECT count(*) FROM kerva_fin.titulo_pagar").toInt() > 0);
        QVERIFY(run(ana, "INSERT INTO kerva.clausula_in (chave, numero) VALUES (1, 1)"));
        // nextval() reads its text as an identifier, and PostgreSQL folds unquoted identifiers to
        // lower case, so the upper-case name reaches the same sequence.
        QVERIFY(value(ana, "SELECT nextval('KERVA_FIN.SQ_IMPORTACAO_DDA')").toLongLong() > 0);
        // the role cannot read the hash, nor grant itself companies or rights
        QVERIFY(failure(ana, "SELECT * FROM kerva.senha_role").contains("permission denied"));
        // Matching on "permission denied" shows that the refusal comes from missing privileges. A
        // constraint error on the same insert would not satisfy the test.
        QVERIFY(failure(ana, "INSERT INTO kerva.usuario_empresa VALUES ('ANA', 1)")
                    .contains("permission denied"));
        QVERIFY(
            failure(ana, "UPDATE kerva.permissao_usuario SET no_delete = 0").contains("permission denied"));
    }

    // The server enforces the role password: a login user who enables the role without the
    // check (SET ROLE in psql) sees and writes nothing; after the check everything works.
    void roleWithoutThePasswordSeesNothing() {
        kt::TestDatabase tdb;
        // every table of the kerva schemas is under the session policy: the load's last step
        QCOMPARE(tdb.scalar("SELECT COALESCE(string_agg(n.nspname || '.' || c.relname, ', '), '') "
                            "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                            "WHERE n.nspname LIKE 'kerva%' AND c.relkind = 'r' AND NOT (c.relrowsecurity "
                            "AND EXISTS (SELECT 1 FROM pg_policy p WHERE p.polrelid = c.oid "
                            "AND p.polname = 'kerva_sessao_liberada'))")
                     .toString(),
                 QString());
        // a table of a later file is covered by the same step of the next load
        tdb.exec("CREATE TABLE kerva_fin.tabela_nova (id integer)");
        // The row is there so that a later count of zero can only come from the policy and not
        // from an empty table.
        tdb.exec("INSERT INTO kerva_fin.tabela_nova VALUES (1)");
        // With the privileges granted, what stops the role on this table is the row policy alone.
        // That is why the refused insert further down is matched against "row-level security" and
        // not "permission denied".
        tdb.exec("GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_fin.tabela_nova TO kerva_user");
        // Calls the procedure directly in place of another load. It has to come after CREATE
        // TABLE, as the table must exist to receive its policy.
        tdb.exec("CALL kerva.aplica_seguranca_linhas()");

        const QStringList tabelas = {"kerva_fin.titulo_pagar",    "kerva_fin.importacao_dda_item",
                                     "kerva_mat.fornecedor",      "kerva.usuario_empresa",
                                     "kerva.empresas_permitidas", "kerva_ven.v_entidade",
                                     "kerva_fin.tabela_nova"};
        // Builds one text such as "kerva_fin.titulo_pagar=0 ..." over the whole list, so a single
        // failed comparison names the relation that showed rows. A missing SELECT privilege would
        // abort in value() and not count as zero.
        auto linhas = [&](const QSqlDatabase& db) {
            QStringList contagens;
            for (const QString& t : tabelas)
                contagens << t + "=" + value(db, "SELECT count(*) FROM " + t).toString();
            return contagens.join(' ');
        };
        // Builds the expected text from the same list in the same order, so a relation added to
        // tabelas is covered on both sides.
        auto nada = [&] {
            QStringList zeros;
            for (const QString& t : tabelas)
                zeros << t + "=0";
            return zeros.join(' ');
        };

        QSqlDatabase ana = tdb.connect("ana_conn", "ana");
        QVERIFY(ana.isOpen());
        // The role is enabled here without the password check, which is the situation under test.
        QVERIFY(run(ana, "SET ROLE kerva_user"));
        QCOMPARE(linhas(ana), nada());
        // writes nothing: an insert is refused, updates and deletes find no row
        QVERIFY(failure(ana, "INSERT INTO kerva_fin.tabela_nova VALUES (2)").contains("row-level security"));
        QSqlQuery q(ana);
        // Row policies filter updates and deletes silently, so exec() succeeds although nothing
        // changes. Only the affected-row count shows that no row was reached.
        QVERIFY(q.exec("UPDATE kerva_fin.titulo_pagar SET numero_titulo = 'X'"));
        QCOMPARE(q.numRowsAffected(), 0);
        QVERIFY(q.exec("DELETE FROM kerva_fin.tabela_nova"));
        QCOMPARE(q.numRowsAffected(), 0);
        // the session cannot mark itself, and a wrong password does not mark it
        QVERIFY(failure(ana, "SELECT nextval('kerva.sq_sessao_liberada')").contains("permission denied"));
        QCOMPARE(value(ana, "SELECT kerva.verifica_senha_role(?)", {QString("errada")}).toBool(), false);
        // Counted again after the failed attempts, because a rejected password or a refused
        // nextval() could still have opened the session as a side effect.
        QCOMPARE(linhas(ana), nada());

        // The check succeeds while kerva_user is already the active role, and the same connection
        // sees rows at once. The order of the check and SET ROLE therefore does not matter, and no
        // new login is needed.
        QCOMPARE(value(ana, "SELECT kerva.verifica_senha_role(?)", {rolePassword()}).toBool(), true);
        QVERIFY(value(ana, "SELECT count(*) FROM kerva_fin.titulo_pagar").toInt() > 0);
        QCOMPARE(value(ana, "SELECT count(*) FROM kerva.empresas_permitidas").toInt(), 3);
        // Row 2 matters later too: after row 1 is deleted it is the one left in the table, so the
        // zero seen by the second session at the end is not the count of an empty table.
        QVERIFY(run(ana, "INSERT INTO kerva_fin.tabela_nova VALUES (2)"));
        QVERIFY(q.exec("DELETE FROM kerva_fin.tabela_nova WHERE id = 1"));
        QCOMPARE(q.numRowsAffected(), 1);
        // the mark is the session's own: another session of the same user stays closed
        QSqlDatabase outra = tdb.connect("ana_conn2", "ana");
        // Same login user and same role as the opened session, but no password check in this one.
        QVERIFY(run(outra, "SET ROLE kerva_user"));
        QCOMPARE(value(outra, "SELECT count(*) FROM kerva_fin.tabela_nova").toInt(), 0);
    }

    // Both sessions write under the same chave, as two clients of the application might, and each
    // must read back only its own rows. Values are then checked for an ended session's leftovers
    // and for server-side date conversion.
    void clausulaInRowsArePrivate() {
        kt::TestDatabase tdb;
        QSqlDatabase other = tdb.connect("other");
        QVERIFY(other.isOpen());
        tdb.exec("INSERT INTO kerva.clausula_in (chave, numero) VALUES (0, 1001), (0, 1002)");
        QVERIFY(run(other, "INSERT INTO kerva.clausula_in (chave, numero, caracter) VALUES (0, 2001, 'B')"));
        // The ORDER BY inside string_agg fixes the order of the text; without it the server could
        // return the two numbers either way round.
        QCOMPARE(
            tdb.scalar("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM kerva.clausula_in "
                       "WHERE chave = 0")
                .toString(),
            QString("1001,1002"));
        QCOMPARE(value(other,
                       "SELECT string_agg(CAST(numero AS text), ',') FROM kerva.clausula_in WHERE chave = 0")
                     .toString(),
                 QString("2001"));
        // clearing one session's list leaves the other's alone
        QVERIFY(run(other, "DELETE FROM kerva.clausula_in WHERE chave = 0"));
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.clausula_in WHERE chave = 0").toInt(), 2);
        // The other session's list is now empty, so its update without a WHERE clause below can
        // change something only by reaching foreign rows. The minimum of 1001 shows that it did
        // not.
        QCOMPARE(value(other, "SELECT count(*) FROM kerva.clausula_in").toInt(), 0);
        // an update cannot reach the other session's rows either
        QVERIFY(run(other, "UPDATE kerva.clausula_in SET numero = 0"));
        QCOMPARE(tdb.scalar("SELECT min(numero) FROM kerva.clausula_in").toInt(), 1001);

        // a row left by an ended session with the same pid is not this session's
        tdb.exec("INSERT INTO kerva.clausula_in_sessao (sessao, chave, numero) "
                 "VALUES (pg_backend_pid() || '@19990101000000000000', 0, 9999)");
        // Read before the clean-up, because afterwards the row would be gone and its absence would
        // prove nothing. The planted key has this session's pid but another suffix, so the pid
        // alone must not decide ownership.
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.clausula_in WHERE numero = 9999").toInt(), 0);
        tdb.exec("CALL kerva.limpa_sessoes_encerradas()");
        // Looks at clausula_in_sessao directly, since clausula_in hides the row anyway and could
        // not show whether it was deleted.
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.clausula_in_sessao WHERE numero = 9999").toInt(), 0);
        // The clean-up must spare sessions that are still connected: rows 1001 and 1002 are still
        // there.
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.clausula_in").toInt(), 2);

        // values arrive as text and are converted by the server, dates day first
        tdb.exec("CALL kerva.set_nls_parameters()");
        // The date is bound as text, so the server does the conversion under this session's
        // settings. With month first, 31/01/2024 would have a month 31 and the insert would fail,
        // hence the call to set_nls_parameters() before it.
        QSqlQuery q(tdb.db());
        QVERIFY(q.prepare("INSERT INTO kerva.clausula_in (chave, data) VALUES (?, ?)"));
        q.addBindValue(5);
        q.addBindValue(QString("31/01/2024"));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QCOMPARE(tdb.scalar("SELECT data FROM kerva.clausula_in WHERE chave = 5").toDate(),
                 QDate(2024, 1, 31));
    }

    // The same name is stored in two sessions without a conflict, and neither reading nor deleting
    // in one touches the other.
    void sessionTableIsPrivate() {
        kt::TestDatabase tdb;
        QSqlDatabase other = tdb.connect("other");
        tdb.exec("INSERT INTO kerva.kerva_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '3'), "
                 "('OUTRO', 2, 'x')");
        QVERIFY(
            run(other,
                "INSERT INTO kerva.kerva_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '2')"));
        // Asterisks are ordinary characters in LIKE; the wildcard here is the final percent sign.
        QCOMPARE(tdb.scalar("SELECT c_value FROM kerva.kerva_session WHERE name LIKE '*BDE*%'").toString(),
                 QString("3"));
        // Removes one of this session's two rows. OUTRO must remain, and so must the other
        // session's row of the same name, which still holds 2.
        tdb.exec("DELETE FROM kerva.kerva_session WHERE name LIKE '*BDE*%'");
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.kerva_session").toInt(), 1);
        QCOMPARE(value(other, "SELECT c_value FROM kerva.kerva_session").toString(), QString("2"));
    }

    // Checks two kinds of state: the current company, held per session and null until it is set,
    // and the rights, which come from table rows found through the user name.
    void sessionCompanyAndFlags() {
        kt::TestDatabase tdb;
        QSqlDatabase other = tdb.connect("other");
        QVERIFY(tdb.scalar("SELECT kerva.pkg_kerva__get_empresa()").isNull());
        tdb.exec("CALL kerva.pkg_kerva__set_empresa(2)");
        QCOMPARE(tdb.scalar("SELECT kerva.pkg_kerva__get_empresa() FROM kerva.dual").toInt(), 2);
        QVERIFY(value(other, "SELECT kerva.pkg_kerva__get_empresa()").isNull());
        // The function must also work inside a WHERE clause, where it selects exactly the company
        // that was set.
        QVERIFY(tdb.scalar("SELECT count(*) FROM kerva_fis.empresa WHERE codigo_empresa = "
                           "kerva.pkg_kerva__get_empresa()")
                    .toInt() == 1);

        // Joining text with NULL gives NULL in SQL, so each flag has its own COALESCE. A user
        // without a rights row then reads "0,0,0" and not an empty text.
        const QString flags = "SELECT COALESCE(kerva.pkg_kerva__get_no_insert(), 0) || ',' || "
                              "COALESCE(kerva.pkg_kerva__get_no_update(), 0) || ',' || "
                              "COALESCE(kerva.pkg_kerva__get_no_delete(), 0)";
        QCOMPARE(tdb.scalar(flags).toString(), QString("0,0,0"));
        // The user is written in upper case because kerva.usuario() returns it so. The new row
        // applies at once in the session that is already open.
        tdb.exec("INSERT INTO kerva.permissao_usuario (usuario, no_insert, no_update, no_delete) "
                 "VALUES ('POSTGRES', 1, 0, 1)");
        QCOMPARE(tdb.scalar(flags).toString(), QString("1,0,1"));

        QSqlDatabase bruno = tdb.connect("bruno_conn", "bruno");
        // Without this check the row policies would hide the tables after SET ROLE, and the flags
        // and companies below would not be bruno's real ones.
        QVERIFY(value(bruno, "SELECT kerva.verifica_senha_role(?)", {rolePassword()}).toBool());
        QVERIFY(run(bruno, "SET ROLE kerva_user"));
        QCOMPARE(value(bruno, flags).toString(), QString("0,0,1"));
        QCOMPARE(value(bruno,
                       "SELECT string_agg(CAST(codigo_empresa AS text), ',') FROM kerva.empresas_permitidas")
                     .toString(),
                 QString("1"));
        // Company 1 is bruno's own, company 2 belongs to others and 0 is no company. The last two
        // must both give 0 and not NULL, since a NULL would wipe out the whole joined text.
        QCOMPARE(value(bruno,
                       "SELECT kerva.permissao_empresa(1) || ',' || kerva.permissao_empresa(2) || ',' || "
                       "kerva.permissao_empresa(0)")
                     .toString(),
                 QString("1,0,0"));
        QCOMPARE(tdb.scalar("SELECT string_agg(CAST(codigo_empresa AS text), ',' ORDER BY codigo_empresa) "
                            "FROM kerva.empresas_permitidas")
                     .toString(),
                 QString("1,2,3"));
    }

    // The session setting moves kerva.sysdate() away from the server clock, so code that uses that
    // function can be run at another time of day.
    void serverClockShift() {
        kt::TestDatabase tdb;
        // LOCALTIMESTAMP is the start of the current transaction in PostgreSQL, and both sides are
        // read in one statement and to the whole second, which allows an exact comparison.
        QCOMPARE(tdb.scalar("SELECT kerva.sysdate() = LOCALTIMESTAMP(0)").toBool(), true);
        // The final false makes the setting last for the session. With true it would end with this
        // statement's own transaction, and the next query would see no shift. 3 hours 1 minute is
        // 3 * 60 + 1 = 181 minutes.
        tdb.exec("SELECT set_config('kerva.deslocamento_relogio', '3 hours 1 minute', false)");
        QCOMPARE(
            tdb.scalar("SELECT round(EXTRACT(EPOCH FROM kerva.sysdate() - LOCALTIMESTAMP(0)) / 60)").toInt(),
            181);
        tdb.exec("SELECT set_config('kerva.deslocamento_relogio', '', false)");
        QCOMPARE(tdb.scalar("SELECT kerva.sysdate() = LOCALTIMESTAMP(0)").toBool(), true);
    }

    // Each expression is pasted into a SELECT as it stands, so the quotes belong to the SQL. A
    // null QVariant as expected value stands for an SQL NULL result.
    void documentFormats_data() {
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("digits only") << "kerva.so_numero('12.345.678/0001-95')" << QVariant("12345678000195");
        QTest::newRow("digits of null") << "kerva.so_numero(NULL)" << QVariant();
        QTest::newRow("cnpj") << "kerva.formata_cnpj('11222333000181')" << QVariant("11.222.333/0001-81");
        QTest::newRow("cnpj of 15 digits")
            << "kerva.formata_cnpj('011222333000181')" << QVariant("11.222.333/0001-81");
        // A number kept as numeric loses its leading zero: 1234567000195 has 13 digits, is filled
        // to 01234567000195 and then formatted. The 15-digit row above is the opposite case, where
        // a surplus leading zero is dropped.
        QTest::newRow("cnpj lost its zero")
            << "kerva.formata_cnpj('1234567000195')" << QVariant("01.234.567/0001-95");
        QTest::newRow("cnpj already formatted")
            << "kerva.formata_cnpj('11.222.333/0001-81')" << QVariant("11.222.333/0001-81");
        // Text that is not a document number must come back unchanged, because the column also
        // holds words such as this one.
        QTest::newRow("not a cnpj") << "kerva.formata_cnpj('ISENTO')" << QVariant("ISENTO");
        QTest::newRow("cpf") << "kerva.formata_cpf('12345678909')" << QVariant("123.456.789-09");
        QTest::newRow("rg with X") << "kerva.formata_rg_inscricao('12345678x')" << QVariant("12.345.678-X");
        // Only the outer blanks are removed; the existing punctuation must survive and not be
        // regrouped as in the row above.
        QTest::newRow("state registration kept")
            << "kerva.formata_rg_inscricao(' 110.042.490.114 ')" << QVariant("110.042.490.114");
    }
    void documentFormats() {
        QFETCH(QString, expressao);
        QFETCH(QVariant, esperado);
        kt::TestDatabase tdb;
        const QVariant v = tdb.scalar("SELECT " + expressao);
        // Null is compared first, because toString() gives an empty string for a null value and
        // would make NULL and empty text look the same.
        QCOMPARE(v.isNull(), esperado.isNull());
        if (!esperado.isNull())
            QCOMPARE(v.toString(), esperado.toString());
    }

    void configurationHasExactlyOneRow() {
        kt::TestDatabase tdb;
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.config_kerva").toInt(), 1);
        QCOMPARE(tdb.scalar("SELECT moeda_nacional FROM kerva.config_kerva").toInt(), 1);
        // A second row and the removal of the only one must both be refused. Any error will do
        // here; the count at the end confirms that the single row is still there.
        QVERIFY(!failure(tdb.db(), "INSERT INTO kerva.config_kerva (id_config_kerva) VALUES (2)").isEmpty());
        QVERIFY(!failure(tdb.db(), "DELETE FROM kerva.config_kerva").isEmpty());
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.config_kerva").toInt(), 1);
    }

    void columnCatalogue() {
        kt::TestDatabase tdb;
        QCOMPARE(
            tdb.scalar("SELECT count(*) FROM kerva.all_tab_columns WHERE owner = 'KERVA_FIN' AND "
                       "table_name = 'TITULO_PAGAR' AND column_name IN ('VALOR_DOCUMENTO', 'CAMPO_LIVRE', "
                       "'FATOR_VENCIMENTO', 'DIGITO_CODIGO_BARRA', 'PAGAMENTO_ANTECIPADO_LIBERADO')")
                .toInt(),
            5);
        // The table does have a column valor, which openValue() reads, but the catalogue lists
        // names in upper case. A lower-case search must find nothing, so callers have to convert
        // names before they ask.
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva.all_tab_columns WHERE owner = 'KERVA_FIN' AND "
                            "table_name = 'TITULO_PAGAR' AND column_name = 'valor'")
                     .toInt(),
                 0);
    }

    // Real errors of the server, turned into clerk messages.
    void errorMessages_data() {
        QTest::addColumn<QString>("comando"); // a failing statement, or "texto:" + a raw text
        QTest::addColumn<QString>("mensagem");
        // Bank 237 is already in the demo data, which makes this a duplicate. The row-in-use case
        // further down deletes the same bank and fails because other rows refer to it.
        QTest::newRow("duplicate key") << "INSERT INTO kerva_fin.banco (codigo_banco, nome) VALUES (237, 'X')"
                                       << "Já existe um registro com estes dados.";
        QTest::newRow("missing parent")
            << "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, "
               "id_importacao_dda) VALUES (999, 999)"
            << "não existe no cadastro relacionado";
        QTest::newRow("row in use") << "DELETE FROM kerva_fin.banco WHERE codigo_banco = 237"
                                    << "não pode ser excluído ou alterado porque está sendo usado";
        // The message must name the offending column in upper case, so the routine has to pick it
        // out of the server's text.
        QTest::newRow("not null") << "INSERT INTO kerva_fin.banco (codigo_banco, nome) VALUES (998, NULL)"
                                  << "O campo NOME é de preenchimento obrigatório.";
        QTest::newRow("check") << "UPDATE kerva_fin.importacao_dda_item SET atualizado = 5"
                               << "não é aceito para este registro";
        // One character over the limit: 61 against 60. The limit itself must appear in the
        // message, taken from the server's error.
        QTest::newRow("too long")
            << "UPDATE kerva_fin.banco SET nome = repeat('X', 61) WHERE codigo_banco = 1"
            << "maior que o tamanho permitido (60 caracteres)";
        QTest::newRow("permission") << "texto:ERROR:  permission denied for table titulo_pagar"
                                    << "Você não tem permissão para esta operação.";
        QTest::newRow("lost connection")
            << "texto:server closed the connection unexpectedly\n\tThis probably means "
               "the server terminated abnormally"
            << "A conexão com o banco de dados foi perdida.";
        QTest::newRow("terminated") << "texto:FATAL:  terminating connection due to administrator command"
                                    << "A conexão com o banco de dados foi perdida.";
        QTest::newRow("deadlock") << "texto:ERROR:  deadlock detected\nDETAIL:  Process 1 waits for ShareLock"
                                  << "sendo alterado por outro usuário";
        QTest::newRow("serialization") << "texto:ERROR:  could not serialize access due to concurrent update"
                                       << "sendo alterado por outro usuário";
        // A text that matches no known pattern passes through, so messages the routines raise
        // themselves reach the user as written.
        QTest::newRow("anything else") << "texto:Erro de negócio: título bloqueado"
                                       << "Erro de negócio: título bloqueado";
    }
    void errorMessages() {
        QFETCH(QString, comando);
        QFETCH(QString, mensagem);
        kt::TestDatabase tdb;
        QString texto;
        // Six characters is the length of "texto:". These rows skip the failing statement and hand
        // the text straight to the message routine; the other rows use what the server really
        // answers.
        if (comando.startsWith("texto:")) {
            texto = comando.mid(6);
        } else {
            texto = failure(tdb.db(), comando);
            QVERIFY2(!texto.isEmpty(), "the statement did not fail");
        }
        // The error text is bound and not pasted into the SQL, because server messages contain
        // quotes that would break the statement.
        const QString resultado =
            value(tdb.db(), "select kerva.pkg_erro__mensagem_erro(?) mensagem from kerva.dual", {texto})
                .toString();
        // Compared by fragment, since several messages have more text around the part that
        // matters. On failure both the message and the original error are printed.
        QVERIFY2(resultado.contains(mensagem), qPrintable(resultado + " <- " + texto));
    }

    void permissionDeniedComesFromTheServer() {
        kt::TestDatabase tdb;
        QSqlDatabase bruno = tdb.connect("bruno_conn", "bruno");
        // bruno has not enabled the role, so this is a genuine privilege error. The next call also
        // shows that a login user can reach the message routine before the role is active.
        const QString texto = failure(bruno, "SELECT * FROM kerva_fin.titulo_pagar");
        QVERIFY(!texto.isEmpty());
        QVERIFY(value(bruno, "SELECT kerva.pkg_erro__mensagem_erro(?)", {texto})
                    .toString()
                    .startsWith("Você não tem permissão"));
    }

    void openValue_data() {
        QTest::addColumn<int>("titulo");
        QTest::addColumn<int>("dias"); // date = today + dias
        QTest::addColumn<QVariant>("esperado");
        // title 20 (open) has a payment of 100.00 two days ago; titles 101.. are settled
        QTest::newRow("open, no payment") << 1 << 0 << QVariant(1500.00);
        // For title 20 the expected number is an offset from the title's own value, which
        // openValue() adds. After the payment of 100.00 the open value is the title's value less
        // 100.
        QTest::newRow("paid in part") << 20 << 0 << QVariant(-100.0);
        // Three days ago lies before the payment made two days ago, so the whole value is still
        // open and the offset is 0.
        QTest::newRow("before the payment") << 20 << -3 << QVariant(0.0);
        QTest::newRow("settled") << 101 << 0 << QVariant(0.0);
        // A title that does not exist gives NULL, which is not the same as the 0 of a settled
        // title.
        QTest::newRow("no such title") << 999999 << 0 << QVariant();
    }
    void openValue() {
        QFETCH(int, titulo);
        QFETCH(int, dias);
        QFETCH(QVariant, esperado);
        kt::TestDatabase tdb;
        // Clears the rebate on every title, so the expected amounts depend on value and payments
        // alone until the rebate is tested separately at the end.
        tdb.exec("UPDATE kerva_fin.titulo_pagar SET abatimento = 0");
        const QVariant v = value(tdb.db(),
                                 "SELECT kerva_fin.pkg_titulo_pagar__valor_aberto(?, LOCALTIMESTAMP(0) + "
                                 "make_interval(days => ?))",
                                 {titulo, dias});
        if (esperado.isNull()) {
            QVERIFY(v.isNull());
            return;
        }
        double e = esperado.toDouble();
        // The stored value is read here, so the demo amount of title 20 may change without
        // breaking these rows.
        if (titulo == 20) // relative to the title's own value
            e += tdb.scalar("SELECT valor FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 20")
                     .toDouble();
        // Compared as texts with two decimals, which keeps tiny binary rounding differences out of
        // a money comparison.
        QCOMPARE(QString::number(v.toDouble(), 'f', 2), QString::number(e, 'f', 2));
        // the rebate lowers it too
        if (titulo == 1) {
            // 1500.00 less a rebate of 10.50 leaves 1489.50. This runs only in the row for title
            // 1, which has no payment.
            tdb.exec(
                "UPDATE kerva_fin.titulo_pagar SET abatimento = 10.50 WHERE sequencial_titulo_pagar = 1");
            QCOMPARE(
                tdb.scalar("SELECT kerva_fin.pkg_titulo_pagar__valor_aberto(1, LOCALTIMESTAMP)").toDouble(),
                1489.50);
        }
    }

    // The DDA update and its undo touch only the instruction row of their item: rows entered by
    // hand stay, and a second item cannot mark a title that one item already marks.
    void ddaUpdateTouchesOnlyItsOwnRow() {
        // In the calls below the arguments are title, file, bank and item. The item is what
        // decides which instruction row may be replaced or removed.
        kt::TestDatabase tdb;
        tdb.exec("INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                 "sequencial_titulo_pagar, valor, codigo_banco_modalidade) VALUES (9801, 8, 1, 341)");
        tdb.exec("UPDATE kerva_fin.importacao_dda_item SET atualizado = 1 WHERE id_importacao_dda_item = 1");
        // Gives the owners of the title's instruction rows as one text. A row without an item
        // prints as "hand", and NULLS FIRST puts it at the front, so a hand-made row and one of
        // item 1 read "hand,1".
        const QString linhas =
            "SELECT string_agg(COALESCE(CAST(id_importacao_dda_item AS text), 'hand'), ',' "
            "ORDER BY id_importacao_dda_item NULLS FIRST) FROM "
            "kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 8";
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(8, 1, 237, 1)");
        // The repeated call must replace the row of item 1 and not add a second, which would read
        // "hand,1,1".
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(8, 1, 237, 1)");
        QCOMPARE(tdb.scalar(linhas).toString(), QString("hand,1"));

        tdb.exec("INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
                 "sequencial_titulo_pagar, nome_fornecedor, valor_doc, atualizado) VALUES (9802, 1, 8, 'X', "
                 "10, 1)");
        // Item 9802 points to the same title 8, and paying both would pay it twice. The refusal
        // must name item 1 as the holder of the mark.
        QVERIFY(
            failure(tdb.db(), "CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(8, 1, 237, 9802)")
                .contains("já está marcado para pagamento pelo item DDA 1"));
        QCOMPARE(tdb.scalar(linhas).toString(), QString("hand,1"));

        // Item 9802 owns no instruction row, so its undo must leave the row of item 1 in place.
        // The next undo names item 1 and removes just that one.
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(8, 9802)");
        QCOMPARE(tdb.scalar(linhas).toString(), QString("hand,1"));
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(8, 1)");
        QCOMPARE(tdb.scalar(linhas).toString(), QString("hand"));
    }

    void ddaUpdateWritesAndUndoesTheInstruction() {
        kt::TestDatabase tdb;
        // demo item 1 (file 1) is linked to title 8, boleto of bank 237 read through Bradesco
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(8, 1, 237)");
        // Packs the row count and the written fields into one text for title %1. With a single row
        // max() simply returns its value. Without rows the maxima are NULL and so is the whole
        // text, which is why absence is tested with a plain count.
        const QString linha =
            "SELECT count(*) || '|' || max(modalidade_pagamento) || '|' || max(descricao_modalidade) "
            "|| '|' || max(codigo_banco_modalidade) || '|' || max(valor) || '|' || "
            "max(data_vencimento_boleto) FROM kerva_fin.titulo_pagar_modalidade "
            "WHERE sequencial_titulo_pagar = %1";
        // Value and due date are read from the DDA item itself, so the expectation follows the
        // demo data and does not depend on the day the test runs.
        const QString esperado8 =
            tdb.scalar(
                   "SELECT '1|30|Rastreamento de Titulos (DDA)|237|' || valor_doc || '|' || data_vencimento "
                   "FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda_item = 1")
                .toString();
        QCOMPARE(tdb.scalar(linha.arg(8)).toString(), esperado8);
        // again: replaced, not doubled
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(8, 1, 237)");
        QCOMPARE(tdb.scalar(linha.arg(8)).toString(), esperado8);
        // a boleto of another bank is modality 31; with the 240 layout the texts change
        tdb.exec("UPDATE kerva_fin.parametro_eletronico_dda SET layout = 'CNAB240'");
        // The layout has to be changed before this call, since the description text depends on it.
        // Only the start is compared, leaving out the item's value and date.
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(9, 1, 237)");
        QVERIFY(tdb.scalar(linha.arg(9))
                    .toString()
                    .startsWith("1|31|Pagamento de Títulos de Outros Bancos|237|"));

        // This form names no item. It removes the DDA's row here, and further down the same call
        // must leave the hand-made row alone.
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(8)");
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 8")
                .toInt(),
            0);
        // an instruction entered by hand is not the DDA's to undo
        tdb.exec("INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                 "sequencial_titulo_pagar, "
                 "valor, codigo_banco_modalidade) VALUES (nextval('kerva_fin.sq_titulo_pagar_modalidade'), "
                 "8, 1, 341)");
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(8)");
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 8")
                .toInt(),
            1);

        // no item of that file linked to the title: refused, nothing written
        QVERIFY(!failure(tdb.db(), "CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(1, 1, 237)")
                     .isEmpty());
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 1")
                .toInt(),
            0);

        // once sent in an electronic payment, neither update nor undo touches it
        tdb.exec("INSERT INTO kerva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, "
                 "codigo_banco, data) "
                 "VALUES (900, 1, 237, LOCALTIMESTAMP)");
        tdb.exec(
            "INSERT INTO kerva_fin.item_pagamento_eletronico (sequencial_pagamento, "
            "id_titulo_pagar_modalidade, "
            "retorno) SELECT 900, id_titulo_pagar_modalidade, 'O' FROM kerva_fin.titulo_pagar_modalidade "
            "WHERE sequencial_titulo_pagar = 9");
        // Three ways to lose a sent instruction are tried: undoing the title, updating it again
        // and undoing its whole file. Each must be refused.
        QVERIFY(
            !failure(tdb.db(), "CALL kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(9)").isEmpty());
        QVERIFY(!failure(tdb.db(), "CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(9, 1, 237)")
                     .isEmpty());
        QVERIFY(!failure(tdb.db(), "CALL kerva_fin.pkg_importacao_dda_item__desfazer_importacao_dda(1)")
                     .isEmpty());
        // All four items of file 1 must still be there: a refusal caused by one sent item may not
        // leave the file half removed.
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = 1")
                     .toInt(),
                 4);
    }

    void undoingAFileRemovesWhatItStored() {
        kt::TestDatabase tdb;
        // demo file 2: items 5 and 6 marked, 6 with an occurrence
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE id_importacao_dda_item IN "
                   "(5, 6)")
                .toInt(),
            2);
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__desfazer_importacao_dda(2)");
        QCOMPARE(
            tdb.scalar("SELECT count(*) FROM kerva_fin.importacao_dda WHERE id_importacao_dda = 2").toInt(),
            0);
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = 2")
                     .toInt(),
                 0);
        // Searched by title and not by item, so a row that had merely lost its link to the item
        // would still be found.
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar IN "
                   "(11, 12)")
                .toInt(),
            0);
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 1")
                .toInt(),
            0);
        // the titles themselves and the other files stay
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (11, 12)")
                .toInt(),
            2);
        // One file is gone and two remain, so the undo stayed within the file it was given.
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fin.importacao_dda").toInt(), 2);
        // unknown file: nothing to do
        tdb.exec("CALL kerva_fin.pkg_importacao_dda_item__desfazer_importacao_dda(424242)");
    }

    void ddaDataIsProtected() {
        kt::TestDatabase tdb;
        // Every insert below has its own id from 50 to 58, so a refusal cannot come from a
        // repeated id and must come from the other columns.
        const QString arquivo =
            "INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
            "codigo_comunicacao, numero_retorno_banco, data_arquivo, codigo_convenio_banco) VALUES ";
        // the same 500-position file (communication code, return number, date) is stored once
        QVERIFY(!failure(tdb.db(), arquivo + "(50, 1, 237, 12345, 101, CURRENT_DATE - 1, NULL)").isEmpty());
        // Differs from the refused row in the return number, 103 against 101, and is therefore
        // another file.
        QVERIFY(run(tdb.db(), arquivo + "(51, 1, 237, 12345, 103, CURRENT_DATE - 1, NULL)"));
        // 240 files are told apart by the agreement code, compared trimmed
        QVERIFY(run(tdb.db(), arquivo + "(52, 1, 33, NULL, 7, CURRENT_DATE, 'CONV0001')"));
        // The trailing blanks do not make a new agreement code, so this is file 52 again. CONV0002
        // on the next line is a different one and is accepted.
        QVERIFY(!failure(tdb.db(), arquivo + "(53, 1, 33, NULL, 7, CURRENT_DATE, 'CONV0001    ')").isEmpty());
        QVERIFY(run(tdb.db(), arquivo + "(54, 1, 33, NULL, 7, CURRENT_DATE, 'CONV0002')"));
        // a file without return number is still unique
        QVERIFY(run(tdb.db(), arquivo + "(55, 1, 33, NULL, NULL, CURRENT_DATE, 'CONV0003')"));
        // An ordinary unique constraint treats NULLs as different from each other and would accept
        // this second row without a return number; the rule must treat them as equal.
        QVERIFY(!failure(tdb.db(), arquivo + "(56, 1, 33, NULL, NULL, CURRENT_DATE, 'CONV0003')").isEmpty());

        // an item belongs to a file; the company and bank exist
        QVERIFY(!failure(tdb.db(),
                         "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item) VALUES (900)")
                     .isEmpty());
        // Company 9 and, on the next line, bank 999 do not exist, and each is the only bad
        // reference in its row.
        QVERIFY(!failure(tdb.db(), arquivo + "(57, 9, 237, 1, 1, CURRENT_DATE, NULL)").isEmpty());
        QVERIFY(!failure(tdb.db(), arquivo + "(58, 1, 999, 1, 1, CURRENT_DATE, NULL)").isEmpty());

        // deleting an item's occurrence unlinks it instead of failing
        tdb.exec("DELETE FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 1");
        // Item 6 is the demo item with that occurrence. It must survive the deletion with an empty
        // link.
        QVERIFY(tdb.scalar("SELECT id_historico_ocorrencia FROM kerva_fin.importacao_dda_item "
                           "WHERE id_importacao_dda_item = 6")
                    .isNull());
    }

    void concurrentImportOfTheSameFile() {
        kt::TestDatabase tdb;
        QSqlDatabase other = tdb.connect("other");
        const QString arquivo =
            "INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
            "codigo_comunicacao, numero_retorno_banco, data_arquivo) VALUES (%1, 1, 237, 777, 1, "
            "CURRENT_DATE)";
        // The transaction stays open until the COMMIT below, so the first insert holds its key
        // without yet being visible to the other session.
        QVERIFY(run(tdb.db(), "BEGIN"));
        QVERIFY(run(tdb.db(), arquivo.arg(60)));
        // Both connections are driven by one thread, so COMMIT cannot run while the second insert
        // is waiting. Without a time limit the test would block itself for good.
        QVERIFY(run(other, "SET lock_timeout = '2s'"));
        // the second session waits for the first and cannot store the same file
        const QString erro = failure(other, arquivo.arg(61));
        QVERIFY(!erro.isEmpty());
        QVERIFY(run(tdb.db(), "COMMIT"));
        // The first row is committed now, so this insert is refused as a duplicate and no longer
        // because of the wait.
        QVERIFY(!failure(other, arquivo.arg(62)).isEmpty());
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fin.importacao_dda WHERE codigo_comunicacao = 777")
                     .toInt(),
                 1);
    }

    // Inconsistencies are recorded first with registra and reach the table only with grava. The
    // test follows both steps in two sessions and checks that neither sees or clears the other's.
    void accountingInconsistencies() {
        kt::TestDatabase tdb;
        QSqlDatabase other = tdb.connect("other");
        tdb.exec(
            "CALL kerva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(1, LOCALTIMESTAMP, 'TP-8', "
            "'TITULO', '10008', 'Conta contábil não informada')");
        QVERIFY(run(other,
                    "CALL kerva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(2, LOCALTIMESTAMP, "
                    "'X', 'Y', 'Z', 'outra sessão')"));
        tdb.exec("CALL kerva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
        QCOMPARE(
            tdb.scalar("SELECT chave || '|' || especie || '|' || documento || '|' || descricao_erro FROM "
                       "kerva_fis.inconsistencia_contabilizacao")
                .toString(),
            QString("TP-8|TITULO|10008|Conta contábil não informada"));
        // Two things hold here: the other session has recorded its entry but not written it, and
        // the row written by the first session is not visible to it.
        QCOMPARE(value(other, "SELECT count(*) FROM kerva_fis.inconsistencia_contabilizacao").toInt(), 0);
        tdb.exec("CALL kerva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()");
        // Emptied by hand, so that a row appearing after the next grava call could only come from
        // a record that survived the reset.
        tdb.exec("DELETE FROM kerva_fis.inconsistencia_contabilizacao");
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fis.inconsistencia_contabilizacao").toInt(), 0);
        // after the reset nothing is recorded any more
        tdb.exec("CALL kerva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fis.inconsistencia_contabilizacao").toInt(), 0);
        // the other session's record is untouched
        QVERIFY(run(other, "CALL kerva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
        QCOMPARE(
            value(other, "SELECT descricao_erro FROM kerva_fis.inconsistencia_contabilizacao").toString(),
            QString("outra sessão"));
    }

    void dueDateRelease() {
        kt::TestDatabase tdb;
        tdb.exec("INSERT INTO kerva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, "
                 "numero_titulo, "
                 "usuario_liberado, data_vencimento) VALUES (1, 1001, 'DUP-1', 'ANA', DATE '2025-03-10')");
        const QString sql =
            "SELECT kerva_fin.pkg_titulo_pagar__liberacaovencimentopagar(?, ?, ?, ?, ?) liberacao "
            "FROM kerva.dual";
        // All five values fit the release row. Each call below changes just one of them, first the
        // user and then the due date by a day, and must give 0.
        QCOMPARE(value(tdb.db(), sql, {1, 1001, "DUP-1", "ANA", QDate(2025, 3, 10)}).toInt(), 1);
        QCOMPARE(value(tdb.db(), sql, {1, 1001, "DUP-1", "BRUNO", QDate(2025, 3, 10)}).toInt(), 0);
        QCOMPARE(value(tdb.db(), sql, {1, 1001, "DUP-1", "ANA", QDate(2025, 3, 11)}).toInt(), 0);
    }

    void demoDataIsUsable() {
        kt::TestDatabase tdb;
        // valid CNPJs for the companies and every supplier that is a company
        QSqlQuery q(tdb.db());
        QVERIFY(q.exec("SELECT cgc FROM kerva_fis.empresa UNION ALL SELECT cgc FROM kerva_mat.fornecedor "
                       "WHERE tipo_pessoa = 'J' UNION ALL SELECT cgc_matriz FROM kerva_mat.fornecedor "
                       "WHERE cgc_matriz IS NOT NULL"));
        // The loop would pass on an empty result without checking a single number, so the count
        // afterwards makes sure there was enough data.
        int n = 0;
        while (q.next()) {
            QVERIFY2(cnpjValido(q.value(0).toString()), qPrintable(q.value(0).toString()));
            ++n;
        }
        QVERIFY(n > 40);
        // A PNG file begins with one non-text byte followed by the letters PNG, which is why bytes
        // 2 to 4 are compared.
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fis.empresa WHERE logotipo IS NOT NULL AND "
                            "substr(logotipo, 2, 3) = 'PNG'::bytea")
                     .toInt(),
                 3);
        // the DDA screen's first showing (yesterday and today, company 1, the parameter row's bank)
        QCOMPARE(tdb.scalar("SELECT tipo_banco || '/' || layout FROM kerva_fin.parametro_eletronico_dda")
                     .toString(),
                 QString("BR/CNAB500"));
        QVERIFY(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_fin.importacao_dda_item ii JOIN kerva_fin.importacao_dda i "
                   "USING (id_importacao_dda) WHERE i.codigo_empresa = 1 AND i.codigo_banco = 237 AND "
                   "i.data_arquivo BETWEEN CURRENT_DATE - 1 AND CURRENT_DATE")
                .toInt() >= 5);
        // the pre-match titles: one open title per supplier group, value and original due date
        const QString prematch =
            "SELECT count(*) FROM kerva_fin.titulo_pagar t WHERE t.data_baixa IS NULL AND t.valor = ? AND "
            "t.data_vencimento_original = CURRENT_DATE + CAST(? AS integer) AND t.codigo_fornecedor IN "
            "(SELECT f.codigo_fornecedor "
            "FROM kerva_mat.fornecedor f WHERE substr(kerva.so_numero(f.cgc), 1, 8) = ? UNION SELECT "
            "f.codigo_fornecedor FROM kerva_mat.fornecedor f WHERE substr(kerva.so_numero(f.cgc_matriz), 1, "
            "8) = ?)";
        // Each case is value, days from today to the original due date, and the first eight digits
        // of the supplier's CNPJ. Three cases share 12345678 and differ in value and date, so each
        // must find exactly one title.
        const QList<std::tuple<double, int, QString>> casos = {
            {1500.00, 5, "12345678"},  {2345.67, 10, "12345678"}, {1000.00, 12, "23456789"},
            {789.10, 15, "45678901"},  {4321.00, 20, "67890123"}, {99.90, 25, "01234567"},
            {12500.00, 30, "12345678"}};
        // The root is bound twice, because the query looks for it in the supplier's own number and
        // in that of its head office.
        for (const auto& [valor, dias, raiz] : casos)
            QCOMPARE(value(tdb.db(), prematch, {valor, dias, raiz, raiz}).toInt(), 1);
        // The opposite case: no supplier may carry this root, so a lookup with it finds no one.
        QCOMPARE(
            tdb.scalar(
                   "SELECT count(*) FROM kerva_mat.fornecedor WHERE kerva.so_numero(cgc) LIKE '55443322%' "
                   "OR kerva.so_numero(cgc_matriz) LIKE '55443322%'")
                .toInt(),
            0);
        // the boleto value layout the 240 import reads (the bank's default bar-code type)
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fin.v_config_boleto c JOIN kerva_fin.tipo_codbar t "
                            "ON t.id_tipo_codbar = c.id_tipo_codbar WHERE c.tipo = 0 AND c.nome_campo = "
                            "'VALOR_DOCUMENTO' AND c.codigo_banco IN (33, 237) AND t.codigo_barra_padrao = 1")
                     .toInt(),
                 2);
        QCOMPARE(tdb.scalar("SELECT count(*) FROM kerva_fin.titulo_pagar WHERE data_baixa IS NULL").toInt(),
                 100);
    }

    void supplierGroupLookupUsesAnIndex() {
        kt::TestDatabase tdb;
        // On a small table the planner may prefer a sequential scan even when an index fits, so
        // 20000 rows are added. Their numbers are filled with sevens on the left, so none starts
        // with the 12345678 searched below.
        tdb.exec("INSERT INTO kerva_mat.fornecedor (codigo_fornecedor, razao_social, cgc) SELECT 100000 + g, "
                 "'F' || g, "
                 "lpad(CAST(g AS text), 14, '7') FROM generate_series(1, 20000) g");
        // Refreshes the planner's statistics, so that it knows the new size and how rare the
        // searched prefix is.
        tdb.exec("ANALYZE kerva_mat.fornecedor");
        // EXPLAIN returns the plan as one row per line; they are joined so the whole plan can be
        // searched and printed.
        auto plano = [&](const QString& sql) {
            QSqlQuery q(tdb.db());
            q.exec("EXPLAIN " + sql);
            QString p;
            while (q.next())
                p += q.value(0).toString() + "\n";
            return p;
        };
        // Two spellings of the prefix search are checked, equality on substr() for cgc and LIKE
        // for cgc_matriz, because an index that serves one form does not automatically serve the
        // other.
        for (const QString& sql :
             {QString("SELECT codigo_fornecedor FROM kerva_mat.fornecedor WHERE substr(kerva.so_numero(cgc), "
                      "1, 8) = "
                      "'12345678'"),
              QString(
                  "SELECT codigo_fornecedor FROM kerva_mat.fornecedor WHERE kerva.so_numero(cgc_matriz) LIKE "
                  "'12345678%'")}) {
            const QString p = plano(sql);
            QVERIFY2(!p.contains("Seq Scan"), qPrintable(p));
        }
    }

    // Loading again brings nothing twice: db-load skips what it applied, and every file run a
    // second time by hand succeeds without new rows.
    void loadingTwiceDuplicatesNothing() {
        kt::TestDatabase tdb;
        // Joins the row counts of eight tables into one text, taken before and after. A duplicated
        // row in one of them changes its number and fails the comparison.
        const QString contagem =
            "SELECT (SELECT count(*) FROM kerva_fin.titulo_pagar) || '/' || (SELECT count(*) FROM "
            "kerva_mat.fornecedor) || '/' || (SELECT count(*) FROM kerva_fin.config_boleto) || '/' || "
            "(SELECT "
            "count(*) FROM kerva_fin.importacao_dda_item) || '/' || (SELECT count(*) FROM "
            "kerva.usuario_empresa) || "
            "'/' || (SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade) || '/' || (SELECT count(*) FROM "
            "kerva.config_kerva) || '/' || (SELECT count(*) FROM kerva_fin.pagamento_titulo)";
        const QString antes = tdb.scalar(contagem).toString();

        QProcess load;
        load.start(root() + "/scripts/db-load", {"--db", tdb.name(), "--demo"});
        // The limit is in milliseconds, so two minutes. The default of 30 seconds could be too
        // short for a slow load.
        QVERIFY(load.waitForFinished(120000));
        QCOMPARE(load.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(load.readAllStandardOutput()).contains("(0 file(s) applied)"),
                 "db-load applied files again");

        const QString conninfo = kt::adminConninfo() + " dbname=" + tdb.name();
        for (const char* dir : {"schema", "routines", "demo"}) {
            const QDir d(root() + "/db/" + QString::fromLatin1(dir));
            for (const QString& f : d.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
                QProcess psql;
                // ON_ERROR_STOP makes psql end with an error code at the first failed statement;
                // without it the exit code would be 0 and the check below would miss the failure.
                // -1 runs the file in one transaction, -X ignores the user's own psql settings,
                // and the password is passed as a psql variable.
                psql.start("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-v",
                                    "role_password=" + rolePassword(), "-1", "-f", d.filePath(f), conninfo});
                QVERIFY(psql.waitForFinished(120000));
                QVERIFY2(psql.exitCode() == 0,
                         qPrintable(f + ": " + QString::fromUtf8(psql.readAllStandardError())));
            }
        }
        QCOMPARE(tdb.scalar(contagem).toString(), antes);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include must follow
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_server_objects)
#include "tst_server_objects.moc"
