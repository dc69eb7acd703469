/*
 * Checks database routines and triggers by preparing rows with SQL, calling the routine and
 * comparing the result, mostly as text, so that the number of decimals counts too. The small
 * helpers above the tests do the SQL work: one builds a standard title, one records an occurrence
 * on it, one reads a column back, and one runs a statement that is expected to fail. The database
 * copy is made once and shared by the whole run, while a transaction opened before and rolled back
 * after each data row keeps the rows apart, which is why the same ids, such as 9500, are used
 * again and again. Tests that log in as another user work on a second connection, which that
 * transaction does not cover and which cannot see its uncommitted rows.
 */
#include "TestDb.h"

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Contracts of the server objects behind the payable-title screens: the value routines, the
// rebate of the rebate occurrences, the numeric-complement check and its migration, the rule by
// which an occurrence updates its title and its undo, the installment-number split, the
// CPF/CNPJ check, the distribution routines and the smaller look-ups. Every test runs in a
// transaction of its own on one copy of the demo database, rolled back afterwards.
class tst_payables_objects : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;

    // Usable only between initTestCase and cleanupTestCase, because the pointer is empty outside
    // them.
    QSqlDatabase db() const { return tdb->db(); }

    // Returns the first column of the first row. A query without rows gives an invalid QVariant
    // and an SQL NULL gives a null one; isNull() is true for both, so a test that checks isNull()
    // accepts either.
    QVariant value(const QString& sql, const QVariantList& binds = {}) const {
        QSqlQuery q(db());
        // The QtTest macros return without a value from the function they stand in, so they cannot
        // be used in a helper that returns something. qFatal ends the program instead, and a
        // mistyped statement cannot pass for a null result.
        if (!q.prepare(sql))
            qFatal("prepare: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        // Binds are positional: the first value goes to the first question mark, so the list must
        // follow the order of the placeholders in the SQL.
        for (const QVariant& b : binds)
            q.addBindValue(b);
        if (!q.exec())
            qFatal("exec: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        return q.next() ? q.value(0) : QVariant();
    }
    // A null result becomes an empty string here. Queries that must tell NULL from an empty text
    // therefore wrap the value in COALESCE with '~'.
    QString text(const QString& sql, const QVariantList& binds = {}) const {
        return value(sql, binds).toString();
    }
    // Takes complete SQL without binds. The text may hold several statements separated by
    // semicolons, which the adjustments passed to titulo make use of.
    void exec(const QString& sql) const { tdb->exec(sql); }

    // Runs a statement that must fail, inside a savepoint so that the test's transaction goes
    // on, and returns the error text (empty when it did not fail).
    QString failure(const QString& sql) const {
        // PostgreSQL refuses further statements in a transaction after an error until it is rolled
        // back. The savepoint limits that rollback to the failed statement, so rows prepared
        // earlier stay and the test can go on querying. It needs an open transaction, which init
        // provides.
        exec("SAVEPOINT antes_da_falha");
        QSqlQuery q(db());
        if (q.exec(sql)) {
            // Releasing keeps the effects of the statement. A statement that succeeds is therefore
            // really done, and tabelaDeRateio relies on this to read the rows its call has made.
            exec("RELEASE SAVEPOINT antes_da_falha");
            return {};
        }
        // The server's message is taken before the next statement runs. If the driver gives no
        // text, "?" stands in for it below, since an empty result would mean that the statement
        // had succeeded.
        const QString erro = q.lastError().databaseText();
        exec("ROLLBACK TO SAVEPOINT antes_da_falha");
        return erro.isEmpty() ? QStringLiteral("?") : erro;
    }

    // A title of company 1, supplier 1001, value 100.00, original and current due date on
    // Saturday 8 March 2025.
    void titulo(int id, const QString& ajuste = {}) const {
        // arg() fills every %1 at once, so id 9500 also gives the number 'T-9500', the starting
        // value that regraDaOcorrencia expects. Columns not named here take their defaults;
        // changing the dates or the value here shifts the expected results of most tests below.
        exec(QString(
                 "INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                 "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, origem, codigo_fornecedor, "
                 "data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice) VALUES "
                 "(%1, 1, 1, 1, 'T-%1', 'D', 1001, DATE '2025-02-01', DATE '2025-03-08', DATE '2025-03-08', "
                 "100.00, 1)")
                 .arg(id));
        // The adjustment uses %T rather than %1 for the title's id, and the replacement is made on
        // a copy because the argument is const. It runs after the insert, so it can update the
        // title or add rows that refer to it.
        if (!ajuste.isEmpty())
            exec(QString(ajuste).replace("%T", QString::number(id)));
    }
    // The parameter criacao is an SQL expression, not a quoted value. LOCALTIMESTAMP stands still
    // within a transaction, so occurrences recorded with the default share one creation time; a
    // test that depends on their order must pass explicit times, as desfazerEmQualquerOrdem does.
    void ocorrencia(int id, int tipo, int tituloId, const QString& complemento,
                    const QString& criacao = QStringLiteral("LOCALTIMESTAMP(0)")) const {
        // The last two values go in through one arg() call, which replaces both in a single pass.
        // A percent sign followed by a digit in the complement is thus not taken for a
        // placeholder. Quotes in the complement are doubled because it stands inside an SQL
        // literal.
        exec(QString(
                 "INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                 "sequencial_titulo_pagar, data, usuario, complemento, data_criacao) VALUES (%1, %2, %3, "
                 "LOCALTIMESTAMP(0), 'POSTGRES', '%4', %5)")
                 .arg(id)
                 .arg(tipo)
                 .arg(tituloId)
                 .arg(QString(complemento).replace("'", "''"), criacao));
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text. The cast on
    // the server keeps the column's scale, so an amount of five reads "5.00" and not "5"; a NULL
    // column reads as an empty string.
    QString coluna(int tituloId, const QString& nome) const {
        return text(
            QString("SELECT CAST(%1 AS text) FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                .arg(nome)
                .arg(tituloId));
    }

private Q_SLOTS:
    // The date style is set outside any transaction, so the rollbacks do not undo it. ISO output
    // is what makes coluna return dates such as 2025-03-08; DMY makes the server read an ambiguous
    // date with the day first.
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        exec("SET DateStyle = 'ISO, DMY'");
    }
    void cleanupTestCase() { tdb.reset(); }
    // QtTest calls init and cleanup around each data row, not just around each test function, and
    // cleanup also after a failed check. A row that fails halfway therefore leaves nothing behind
    // for the next one.
    void init() { exec("BEGIN"); }
    void cleanup() { exec("ROLLBACK"); }

    // ------------------------------------------------------------------------- values of a title

    // The net value of the detail screen, taken on a day, less what was settled up to it.
    void valorAtualizado_data() {
        QTest::addColumn<QString>("ajuste"); // statements on the title %T
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QString>("esperado");
        // The due date is Saturday 8 March 2025. The three days are the Monday and Tuesday after
        // it and a day exactly one week before it, which gives the early-payment cases seven days.
        const QDate segunda(2025, 3, 10), terca(2025, 3, 11), antes(2025, 3, 1);
        QTest::newRow("before the due date") << QString() << antes << "100.00";
        // A due date on a Saturday may be met on the Monday without charge, so neither the fine of
        // 10 nor the daily interest of 2 is added, although two calendar days have passed.
        QTest::newRow("Saturday due date seen on Monday: no fine")
            << "UPDATE kerva_fin.titulo_pagar SET multa = 10, mora_diaria = 2 WHERE sequencial_titulo_pagar "
               "= %T"
            << segunda << "100.00";
        // Once Monday is missed the days count from the Saturday itself, not from the Monday: 8 to
        // 11 March is 3 days, so 100 + 10 + 3 × 2 = 116.00. Counting from Monday would give
        // 112.00.
        QTest::newRow("seen on Tuesday: fine and three days")
            << "UPDATE kerva_fin.titulo_pagar SET multa = 10, mora_diaria = 2 WHERE sequencial_titulo_pagar "
               "= %T"
            << terca << "116.00";
        // With the original due date empty the count starts at the current one: 8 to 12 March is 4
        // days at 1.00 each, so 104.00.
        QTest::newRow("no original due date: the due date")
            << "UPDATE kerva_fin.titulo_pagar SET data_vencimento_original = NULL, mora_diaria = 1 WHERE "
               "sequencial_titulo_pagar = %T"
            << QDate(2025, 3, 12) << "104.00";
        // A fixed interest amount is added whatever the day, here a week before the due date.
        QTest::newRow("interest amount") << "UPDATE kerva_fin.titulo_pagar SET valor_juros = 5 WHERE "
                                            "sequencial_titulo_pagar = %T"
                                         << antes << "105.00";
        // The discount day itself still counts: seen on 1 March with a limit of 1 March, 10
        // percent of 100.00 comes off. The next row moves the limit one day back and the discount
        // is gone.
        QTest::newRow("percent discount until its day")
            << "UPDATE kerva_fin.titulo_pagar SET desconto = 10, tipo_desconto = 'P', data_desconto = DATE "
               "'2025-03-01' WHERE sequencial_titulo_pagar = %T"
            << antes << "90.00";
        QTest::newRow("percent discount after its day")
            << "UPDATE kerva_fin.titulo_pagar SET desconto = 10, tipo_desconto = 'P', data_desconto = DATE "
               "'2025-02-28' WHERE sequencial_titulo_pagar = %T"
            << antes << "100.00";
        QTest::newRow("amount discount")
            << "UPDATE kerva_fin.titulo_pagar SET desconto = 7, tipo_desconto = 'V', data_desconto = DATE "
               "'2025-03-05' WHERE sequencial_titulo_pagar = %T"
            << antes << "93.00";
        // The daily discount is granted for each day between the day asked for and the due date: 1
        // to 8 March is 7 days, 7 × 0.50 = 3.50, leaving 96.50.
        QTest::newRow("daily discount for 7 days")
            << "UPDATE kerva_fin.titulo_pagar SET desconto_diario = 0.5 WHERE sequencial_titulo_pagar = %T"
            << antes << "96.50";
        // Without a rebate the two discounts add up: 100 - 10 - 7 × 1 = 83.00.
        QTest::newRow("no rebate: both discounts")
            << "UPDATE kerva_fin.titulo_pagar SET desconto = 10, tipo_desconto = 'V', data_desconto = DATE "
               "'2025-03-05', desconto_diario = 1 WHERE sequencial_titulo_pagar = %T"
            << antes << "83.00";
        // A rebate together with a discount shuts out the daily discount: 100 - 20 - 10 = 70.00,
        // where taking off the 7 days as well would give 63.00. The next row drops the discount
        // and the daily one comes back: 100 - 20 - 7 = 73.00.
        QTest::newRow("rebate and discount: not the daily discount")
            << "UPDATE kerva_fin.titulo_pagar SET abatimento = 20, desconto = 10, tipo_desconto = 'V', "
               "data_desconto = DATE '2025-03-05', desconto_diario = 1 WHERE sequencial_titulo_pagar = %T"
            << antes << "70.00";
        QTest::newRow("rebate without discount: the daily discount")
            << "UPDATE kerva_fin.titulo_pagar SET abatimento = 20, desconto_diario = 1 WHERE "
               "sequencial_titulo_pagar = %T"
            << antes << "73.00";
        // Only the 3.50 of the slip fee reaches the result; the 40 of expenses must not appear in
        // it.
        QTest::newRow("slip fee added, expenses not")
            << "UPDATE kerva_fin.titulo_pagar SET taxa_boleto = 3.50, despesas = 40 WHERE "
               "sequencial_titulo_pagar = %T"
            << antes << "103.50";
        // Seen on 1 March, the payment of 30 from February and the invoice payment of 20 made that
        // same day count, while the 5 paid on 2 March does not: 100 - 30 - 20 = 50.00.
        QTest::newRow("payments and invoice payments up to the day")
            << "INSERT INTO kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor) VALUES "
               "(%T, DATE '2025-02-20', 30), (%T, DATE '2025-03-02', 5); INSERT INTO "
               "kerva_fin.pagamento_fatura "
               "(sequencial_titulo_pagar, data, valor) VALUES (%T, DATE '2025-03-01', 20)"
            << antes << "50.00";
        QTest::newRow("never below 0")
            << "INSERT INTO kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor) VALUES "
               "(%T, DATE '2025-02-20', 150)"
            << antes << "0.00";
        // A settled title yields a plain 0 without decimals, unlike the 0.00 of an overpaid one
        // above, and the text comparison tells the two apart. Settlement counts from its own day
        // on; the next row, settled one day later, still shows the full value.
        QTest::newRow("settled on the day")
            << "UPDATE kerva_fin.titulo_pagar SET data_baixa = DATE '2025-03-01' "
               "WHERE sequencial_titulo_pagar = %T"
            << antes << "0";
        QTest::newRow("settled later")
            << "UPDATE kerva_fin.titulo_pagar SET data_baixa = DATE '2025-03-02' WHERE "
               "sequencial_titulo_pagar = %T"
            << antes << "100.00";
    }
    void valorAtualizado() {
        QFETCH(QString, ajuste);
        QFETCH(QDate, dia);
        QFETCH(QString, esperado);
        titulo(9500, ajuste);
        // A bound QDate becomes midnight of that day through the cast, so the routine is asked
        // about a day without a time part.
        QCOMPARE(
            text("SELECT CAST(kerva_fin.pkg_titulo_pagar__valor_atualizado(9500, CAST(? AS timestamp)) AS "
                 "text)",
                 {dia}),
            esperado);
    }

    // Paid and open values agree: what is paid up to a day and what is open add up to the value
    // less the rebate; a title that does not exist has none.
    void valorPagoEAberto() {
        titulo(
            9500,
            "UPDATE kerva_fin.titulo_pagar SET abatimento = 10 WHERE sequencial_titulo_pagar = %T; "
            "INSERT INTO kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor) VALUES "
            "(%T, DATE '2025-03-01', 25); INSERT INTO kerva_fin.pagamento_fatura (sequencial_titulo_pagar, "
            "data, valor) VALUES (%T, DATE '2025-03-05', 15)");
        // Both routines are asked for the same day in one query, which is why the day is bound
        // twice.
        const QString sql =
            "SELECT kerva_fin.pkg_titulo_pagar__valor_pago(9500, CAST(? AS timestamp)) || '|' || "
            "kerva_fin.pkg_titulo_pagar__valor_aberto(9500, CAST(? AS timestamp))";
        // The value less the rebate is 90.00, and the two parts add up to it on each day asked: 0
        // + 90, then 25 + 65, then 40 + 50. The payment of 25 and the invoice payment of 15 each
        // count from their own day.
        QCOMPARE(text(sql, {QDate(2025, 2, 28), QDate(2025, 2, 28)}), QString("0|90.00"));
        QCOMPARE(text(sql, {QDate(2025, 3, 1), QDate(2025, 3, 1)}), QString("25.00|65.00"));
        QCOMPARE(text(sql, {QDate(2025, 3, 5), QDate(2025, 3, 5)}), QString("40.00|50.00"));
        // An unknown title gives NULL and not 0, so a caller can tell it from a title on which
        // nothing has been paid.
        QVERIFY(value("SELECT kerva_fin.pkg_titulo_pagar__valor_pago(424242)").isNull());
        // the receivable's open value: receipts up to the day, settled means 0
        exec(
            "INSERT INTO kerva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
            "data_emissao, data_vencimento, valor, abatimento) VALUES (9500, 1, 'R-1', DATE '2025-01-01', "
            "DATE '2025-02-01', 80, 5); INSERT INTO kerva_fin.recebimento_titulo (sequencial_titulo_receber, "
            "data, "
            "valor) VALUES (9500, DATE '2025-01-20', 30)");
        // On the receivable 80 - 5 = 75.00 is open the day before the receipt and 75 - 30 = 45.00
        // on its day. Settlement then brings it to 0 although the receipts do not cover the rest.
        const QString receber =
            "SELECT CAST(kerva_fin.pkg_titulo_receber__valor_aberto(9500, CAST(? AS timestamp)) AS text)";
        QCOMPARE(text(receber, {QDate(2025, 1, 19)}), QString("75.00"));
        QCOMPARE(text(receber, {QDate(2025, 1, 20)}), QString("45.00"));
        exec("UPDATE kerva_fin.titulo_receber SET data_baixa = DATE '2025-01-25' WHERE "
             "sequencial_titulo_receber = "
             "9500");
        QCOMPARE(text(receber, {QDate(2025, 1, 25)}), QString("0"));
    }

    // ------------------------------------------------------------------------- occurrences

    // The rebate of a title is the sum of its occurrences of types N/A/A that update the title;
    // the discount the DDA linking records counts, the DDA increase (expenses) does not. The
    // server leaves ABATIMENTO to the screen's save, so the open value does not move.
    void abatimentoDasOcorrencias() {
        titulo(9500);
        // Without an occurrence that counts, the sum is NULL and not 0. The same check after the
        // first two occurrences shows that expenses and observations do not turn it into a number.
        QVERIFY(value("SELECT kerva_fin.pkg_titulo_pagar__abatimento_ocorrencias(9500)").isNull());
        ocorrencia(9501, 11, 9500, "25.00"); // DDA increase: expenses
        ocorrencia(9502, 2, 9500, ".");      // observation
        QVERIFY(value("SELECT kerva_fin.pkg_titulo_pagar__abatimento_ocorrencias(9500)").isNull());
        ocorrencia(9503, 3, 9500, "10.00"); // rebate
        ocorrencia(9504, 10, 9500, "2.50"); // DDA discount
        // 10.00 of rebate and 2.50 of DDA discount make 12.50; the 25.00 of the DDA increase stays
        // out and is found in the expenses below. Had the server written the rebate to the title,
        // the open value would be 87.50 and not 100.00.
        QCOMPARE(text("SELECT CAST(kerva_fin.pkg_titulo_pagar__abatimento_ocorrencias(9500) AS text)"),
                 QString("12.50"));
        QCOMPARE(coluna(9500, "abatimento"), QString("0.00"));
        QCOMPARE(text("SELECT CAST(kerva_fin.pkg_titulo_pagar__valor_aberto(9500, LOCALTIMESTAMP) AS text)"),
                 QString("100.00"));
        QCOMPARE(coluna(9500, "despesas"), QString("25.00"));
    }

    // Numeric complements have one stored form; any other is refused with a message that names
    // the type and the value. Types that are not numeric take any text.
    void complementoNumerico_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("complemento");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("two decimals") << 3 << "12.50" << true;
        QTest::newRow("cents only") << 3 << "0.10" << true;
        QTest::newRow("thousands without separator") << 3 << "1234.00" << true;
        QTest::newRow("decimal comma") << 3 << "12,5" << false;
        QTest::newRow("comma with two decimals") << 10 << "12,50" << false;
        QTest::newRow("one decimal") << 3 << "12.5" << false;
        QTest::newRow("no decimals") << 3 << "10" << false;
        // This is a form with a comma as decimal sign, which the migration below converts, but
        // which the check on new rows refuses like any other that is not plain digits, a dot and
        // two decimals.
        QTest::newRow("thousands separator") << 3 << "1.234,56" << false;
        QTest::newRow("sign") << 3 << "-5.00" << false;
        QTest::newRow("blank around") << 3 << " 12.50" << false;
        QTest::newRow("text") << 3 << "abc" << false;
        QTest::newRow("empty") << 3 << "" << false;
        QTest::newRow("a text type takes a comma") << 8 << "12,5" << true;
        // Type 99 is created by the test itself: numeric, yet marked as having no complement. It
        // shows that '.' is accepted as the mark for "none" even where the type is numeric.
        QTest::newRow("a numeric type without complement takes '.'") << 99 << "." << true;
    }
    void complementoNumerico() {
        QFETCH(int, tipo);
        QFETCH(QString, complemento);
        QFETCH(bool, aceito);
        // Inserted for each data row, since the rollback after the row before has removed it. It
        // has to be there before the occurrence that refers to it.
        exec("INSERT INTO kerva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, "
             "tipo_complemento, "
             "campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (99, 'NUMERICA SEM COMPLEMENTO', "
             "0, 'N', "
             "'A', 'A', 1)");
        titulo(9500);
        const QString insert =
            QString("INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, "
                    "id_ocorrencia_pagar, sequencial_titulo_pagar, data, complemento) VALUES "
                    "(9501, %1, 9500, LOCALTIMESTAMP(0), '%2')")
                .arg(tipo)
                .arg(complemento);
        // The insert goes through failure() even when it should be accepted. An empty text means
        // that it went in, and any other text is shown as the reason of the failed check.
        const QString erro = failure(insert);
        if (aceito) {
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            return;
        }
        // Reading the type's description works after the refused insert only because failure() has
        // rolled back to its savepoint. The description is looked up instead of written here, so
        // the test does not depend on its wording in the demo data.
        const QString descricao =
            text(QString("SELECT descricao FROM kerva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = %1")
                     .arg(tipo));
        QVERIFY2(erro.contains("formato 0.00") && erro.contains(descricao) &&
                     erro.contains('"' + complemento + '"'),
                 qPrintable(erro));
        // a stored complement cannot be changed into that form either
        ocorrencia(9502, tipo, 9500, "1.00");
        // The row starts with the valid "1.00", so a failure here can only come from the new
        // value. It shows that the check covers updates as well as inserts.
        QVERIFY(!failure(QString("UPDATE kerva_fin.historico_ocorrencia SET complemento = '%1' WHERE "
                                 "id_historico_ocorrencia = 9502")
                             .arg(complemento))
                     .isEmpty());
    }

    // The migration converts the forms the clients wrote before and leaves what is not a
    // number as it was.
    void migracaoDosComplementos_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        QTest::newRow("decimal comma") << 3 << "12,5"
                                       << "12.50";
        // When a comma is present the dot can only separate thousands, so it is dropped and the
        // comma becomes the decimal point: 1.234,56 turns into 1234.56.
        QTest::newRow("thousands and comma") << 3 << "1.234,56"
                                             << "1234.56";
        QTest::newRow("no decimals") << 10 << "10"
                                     << "10.00";
        QTest::newRow("one decimal with a dot") << 3 << "12.5"
                                                << "12.50";
        QTest::newRow("already stored") << 3 << "7.25"
                                        << "7.25";
        QTest::newRow("blanks") << 3 << " 3,10 "
                                << "3.10";
        // A lone dot before three digits can mean one thousand two hundred and thirty-four or a
        // number with three decimals. The migration does not choose and leaves the text alone, as
        // it does with three digits after a comma in the next row.
        QTest::newRow("ambiguous dot kept") << 3 << "1.234"
                                            << "1.234";
        QTest::newRow("three decimals kept") << 3 << "12,345"
                                             << "12,345";
        QTest::newRow("text kept") << 3 << "DOZE"
                                   << "DOZE";
        QTest::newRow("text type untouched") << 8 << "12,5"
                                             << "12,5";
    }
    void migracaoDosComplementos() {
        QFETCH(int, tipo);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        titulo(9500);
        // The real script from the source tree is run, not a copy of its rules, so a change to the
        // script is tested at once. KERVA_SOURCE_DIR has to be defined by the build as a string
        // literal.
        QFile arquivo(QStringLiteral(KERVA_SOURCE_DIR) + "/db/schema/071_kerva_fin_complemento_numerico.sql");
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // as before the check existed: the migration runs before the triggers are made
        exec("SET LOCAL session_replication_role = replica");
        // In the replica role ordinary triggers do not fire, so the old form can be stored
        // although the check would refuse it. SET LOCAL ends with the transaction, so the triggers
        // are active again for the next data row.
        ocorrencia(9501, tipo, 9500, antes);
        exec(QString::fromUtf8(arquivo.readAll()));
        QCOMPARE(text("SELECT complemento FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia "
                      "= 9501"),
                 depois);
    }

    // A title-updating occurrence changes one column of its title; deleting it undoes that.
    void regraDaOcorrencia_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("complemento");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        QTest::newRow("prorogation, DD/MM/YYYY") << 1 << "20/04/2025"
                                                 << "data_vencimento"
                                                 << "2025-03-08"
                                                 << "2025-04-20";
        // A date typed as eight digits is read like the one with slashes, as day, month and year:
        // 20042025 gives 20 April 2025.
        QTest::newRow("prorogation typed as digits") << 1 << "20042025"
                                                     << "data_vencimento"
                                                     << "2025-03-08"
                                                     << "2025-04-20";
        // Numbers are added to what the title holds, 5.00 + 10.00 = 15.00, and deleting the
        // occurrence takes the same 10.00 off again.
        QTest::newRow("registry expenses are added") << 9 << "10.00"
                                                     << "despesas"
                                                     << "5.00"
                                                     << "15.00";
        // The title starts with a rebate of 5.00 and must keep it. If the server added the 10.00
        // here, a screen that also saves the total would count the rebate twice.
        QTest::newRow("rebate is left to the screen") << 3 << "10.00"
                                                      << "abatimento"
                                                      << "5.00"
                                                      << "5.00";
        QTest::newRow("DDA discount is left to the screen") << 10 << "2.35"
                                                            << "abatimento"
                                                            << "5.00"
                                                            << "5.00";
        QTest::newRow("DDA increase goes to the expenses") << 11 << "25.00"
                                                           << "despesas"
                                                           << "5.00"
                                                           << "30.00";
        // Unlike the expenses, the value is replaced and not added to: 100.00 becomes 150.00, not
        // 250.00. The undo therefore needs the earlier value and cannot be worked out from the
        // complement.
        QTest::newRow("new value replaces") << 7 << "150.00"
                                            << "valor"
                                            << "100.00"
                                            << "150.00";
        // Blanks around the text are trimmed before it reaches the title.
        QTest::newRow("title number") << 5 << " NF-99 "
                                      << "numero_titulo"
                                      << "T-9500"
                                      << "NF-99";
        // The leading zeros must survive, so the value has to be handled as text throughout. The
        // "." is what the column holds on a title inserted without a bank number.
        QTest::newRow("bank number") << 6 << "000123"
                                     << "numero_titulo_banco"
                                     << "."
                                     << "000123";
        QTest::newRow("free text changes nothing") << 8 << "PROTESTO"
                                                   << "numero_titulo"
                                                   << "T-9500"
                                                   << "T-9500";
        QTest::newRow("observation changes nothing") << 2 << "."
                                                     << "abatimento"
                                                     << "5.00"
                                                     << "5.00";
    }
    void regraDaOcorrencia() {
        QFETCH(int, tipo);
        QFETCH(QString, complemento);
        QFETCH(QString, campo);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        // The amounts start at 5 and not at 0 so that adding and replacing give different results:
        // an occurrence of 10.00 makes 15.00 in the one case and 10.00 in the other.
        titulo(9500,
               "UPDATE kerva_fin.titulo_pagar SET abatimento = 5, despesas = 5 WHERE sequencial_titulo_pagar "
               "= %T");
        // Checks the starting value first; otherwise a wrong "antes" in the table would show up
        // only after the delete and look like a faulty undo.
        QCOMPARE(coluna(9500, campo), antes);
        ocorrencia(9501, tipo, 9500, complemento);
        QCOMPARE(coluna(9500, campo), depois);
        // inserting the same row again (a reloaded demo file) changes nothing more
        exec("INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
             "sequencial_titulo_pagar, data, complemento) SELECT id_historico_ocorrencia, "
             "id_ocorrencia_pagar, "
             "sequencial_titulo_pagar, data, complemento FROM kerva_fin.historico_ocorrencia WHERE "
             "id_historico_ocorrencia = 9501 ON CONFLICT (id_historico_ocorrencia) DO NOTHING");
        // PostgreSQL runs BEFORE INSERT row triggers even when ON CONFLICT DO NOTHING then drops
        // the row. A rule applied at that point would count twice, turning expenses of 15.00 into
        // 25.00.
        QCOMPARE(coluna(9500, campo), depois);
        exec("DELETE FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9501");
        QCOMPARE(coluna(9500, campo), antes);
    }

    // Numbers can be taken back in any order; dates and texts go back past every change once
    // all are deleted, whatever the order; a change of the complement moves the title along.
    void desfazerEmQualquerOrdem() {
        // The expenses go from 0 to 10 and then 15. Deleting the first occurrence takes off its
        // own 10.00 and leaves 5.00; going back to the value stored before it would wrongly give
        // 0.00 and lose the second one.
        titulo(9500);
        ocorrencia(9501, 9, 9500, "10.00", "TIMESTAMP '2025-03-01 10:00'");
        ocorrencia(9502, 9, 9500, "5.00", "TIMESTAMP '2025-03-01 11:00'");
        exec("DELETE FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9501");
        QCOMPARE(coluna(9500, "despesas"), QString("5.00"));
        exec("UPDATE kerva_fin.historico_ocorrencia SET complemento = '7.50' WHERE id_historico_ocorrencia = "
             "9502");
        // The change from 5.00 to 7.50 moves the title by the difference: 5.00 - 5.00 + 7.50 =
        // 7.50.
        QCOMPARE(coluna(9500, "despesas"), QString("7.50"));
        // An update that leaves the complement alone must not apply the rule again, which would
        // make 15.00 out of 7.50.
        exec("UPDATE kerva_fin.historico_ocorrencia SET observacao = 'X' WHERE id_historico_ocorrencia = "
             "9502");
        QCOMPARE(coluna(9500, "despesas"), QString("7.50"));
        exec("DELETE FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9502");
        QCOMPARE(coluna(9500, "despesas"), QString("0.00"));

        // Creation times are given explicitly because the rule needs to know which of two
        // prorogations came later, and the default would give both the same time.
        ocorrencia(9503, 1, 9500, "20/03/2025", "TIMESTAMP '2025-03-02 10:00'");
        ocorrencia(9504, 1, 9500, "30/03/2025", "TIMESTAMP '2025-03-02 11:00'");
        QCOMPARE(coluna(9500, "data_vencimento"), QString("2025-03-30"));
        exec("DELETE FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9503");
        QCOMPARE(coluna(9500, "data_vencimento"), QString("2025-03-30")); // the later prorogation stands
        exec("DELETE FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 9504");
        // When the last prorogation goes, the title returns to 8 March and not to 20 March,
        // although 20 March was its due date when that occurrence was recorded. The undo has to
        // skip a change that has been deleted in the meantime.
        QCOMPARE(coluna(9500, "data_vencimento"), QString("2025-03-08"));
        // a due date that is not a date is refused
        const QString erro =
            failure("INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, "
                    "id_ocorrencia_pagar, sequencial_titulo_pagar, data, complemento) VALUES "
                    "(9505, 1, 9500, LOCALTIMESTAMP(0), '31/02/2025')");
        // 31/02/2025 has the right form but is no day in the calendar, so checking the pattern
        // alone would let it through. The message must repeat the refused text.
        QVERIFY2(erro.contains("deve ser uma data") && erro.contains("31/02/2025"), qPrintable(erro));
    }

    // Who may use an occurrence type: everybody when no user is listed, else the users listed.
    void permissaoDoTipo() {
        // Only the type is passed; the answer depends on the user of the connection that asks.
        // This is why the same types are queried a second time through another login.
        const QString sql = "SELECT kerva_fin.pkg_ocorrencia_pagar__permissao_usuario(?)";
        QCOMPARE(value(sql, {3}).toInt(), 1);
        QCOMPARE(value(sql, {7}).toInt(), 1);   // listed: POSTGRES
        QCOMPARE(value(sql, {424}).toInt(), 0); // no such type
        QSqlDatabase bruno = tdb->connect("bruno_conn", "bruno");
        QVERIFY(bruno.isOpen());
        QSqlQuery q(bruno);
        // The role has to be switched on before the query, since this login works under it. The
        // connection sees only committed data, so the types asked for must come from the demo and
        // not from this test.
        QVERIFY(kt::enableRole(bruno));
        QVERIFY(q.exec("SELECT kerva_fin.pkg_ocorrencia_pagar__permissao_usuario(3) || ',' || "
                       "kerva_fin.pkg_ocorrencia_pagar__permissao_usuario(7)"));
        QVERIFY(q.next());
        // Type 3 lists nobody and is open to this user too, while type 7 lists someone else: 1 and
        // 0.
        QCOMPARE(q.value(0).toString(), QString("1,0"));
    }

    // ------------------------------------------------------------------------- pure functions

    void divideNumeroTitulo_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("esperado"); // prefix|suffix|installment|whole number, "~" for null
        QTest::newRow("123/1") << "123/1"
                               << "123|~|1|1";
        QTest::newRow("123-1/5") << "123-1/5"
                                 << "123|5|1|1";
        // Without a separator the whole text is the installment. The prefix is then an empty
        // string and not NULL, which the expected text shows by having nothing where "~" would
        // stand.
        QTest::newRow("123") << "123"
                             << "|~|123|123";
        // The installment may be any text; its number is NULL when the text is not numeric.
        QTest::newRow("NF77") << "NF77"
                              << "|~|NF77|~";
        QTest::newRow("500-1") << "500-1"
                               << "500|~|1|1";
        // A separator with nothing after it means installment 1, so the result equals that of
        // 123/1.
        QTest::newRow("empty installment") << "123-"
                                           << "123|~|1|1";
        QTest::newRow("blanks trimmed") << "123/ 4 /9"
                                        << "123|9|4|4";
        // Only the first two separators split the text, and either sign will do: A is the prefix,
        // B the installment, and the rest, C/D, goes to the suffix untouched.
        QTest::newRow("suffix keeps its own separators") << "A-B-C/D"
                                                         << "A|C/D|B|~";
    }
    void divideNumeroTitulo() {
        QFETCH(QString, numero);
        QFETCH(QString, esperado);
        // Each part is wrapped in COALESCE because joining a NULL with || makes the whole result
        // NULL, which would hide which part was missing.
        QCOMPARE(text("SELECT COALESCE(prefixo, '~') || '|' || COALESCE(sufixo, '~') || '|' || "
                      "COALESCE(parcela, '~') "
                      "|| '|' || COALESCE(CAST(parcela_numero AS text), '~') FROM "
                      "kerva_fin.pkg_titulo_pagar__divide_numero_titulo(?)",
                      {numero}),
                 esperado);
    }

    void validarCnpjCpf_data() {
        QTest::addColumn<QVariant>("documento");
        QTest::addColumn<int>("esperado");
        QTest::newRow("CNPJ with punctuation") << QVariant("11.222.333/0001-81") << 1;
        QTest::newRow("CNPJ digits") << QVariant("12345678000195") << 1;
        QTest::newRow("CPF") << QVariant("123.456.789-09") << 1;
        // With the standard weights the first sum is 330, which leaves 0 when divided by 11; the
        // second is 375, which leaves 1. A remainder below 2 gives the digit 0, a branch that
        // subtracting the remainder from 11 alone would get wrong.
        QTest::newRow("CPF whose digits are 0") << QVariant("987.654.321-00") << 1;
        QTest::newRow("CNPJ, wrong first digit") << QVariant("11.222.333/0001-91") << 0;
        QTest::newRow("CNPJ, wrong second digit") << QVariant("11.222.333/0001-82") << 0;
        QTest::newRow("CPF, wrong digit") << QVariant("123.456.789-00") << 0;
        // This number passes the arithmetic: the sums are 54 and 65, both leave 10 when divided by
        // 11, and 11 - 10 = 1 matches both digits. Only a separate rule against repeated digits
        // can refuse it.
        QTest::newRow("one repeated digit") << QVariant("111.111.111-11") << 0;
        QTest::newRow("13 digits") << QVariant("1122233300018") << 0;
        // The digits are those of the valid CNPJ above with a letter added. A routine that simply
        // strips whatever is not a digit would accept it, so letters must be refused and not
        // skipped like punctuation.
        QTest::newRow("letters") << QVariant("12345678000195X") << 0;
        QTest::newRow("empty") << QVariant("") << 0;
        // The null carries the string type, so it is bound as a null text and not as a value of
        // unknown type.
        QTest::newRow("null") << QVariant(QMetaType::fromType<QString>()) << 0;
    }
    void validarCnpjCpf() {
        QFETCH(QVariant, documento);
        QFETCH(int, esperado);
        QCOMPARE(value("SELECT kerva.validar_cnpj_cpf(CAST(? AS text))", {documento}).toInt(), esperado);
    }

    // ------------------------------------------------------------------------- look-ups

    void consultasSimples() {
        // rate: 1 for the national currency, the day's value, else the last one before it
        exec("INSERT INTO kerva_fin.indice_valor VALUES (3, DATE '2020-01-02', 5.0), (3, DATE '2020-01-03', "
             "5.1)");
        const QString indice =
            "SELECT COALESCE(CAST(kerva_fin.valor_indice(?, CAST(? AS timestamp)) AS text), '~')";
        // The national currency gives 1 without a look-up. For index 3, 4 January has no rate and
        // takes the 5.1 of the day before, while 1 January lies before the first rate and gives
        // NULL and not 0.
        QCOMPARE(text(indice, {1, QDate(2020, 1, 1)}), QString("1"));
        QCOMPARE(text(indice, {3, QDate(2020, 1, 2)}), QString("5.00000000"));
        QCOMPARE(text(indice, {3, QDate(2020, 1, 4)}), QString("5.10000000")); // Saturday
        QCOMPARE(text(indice, {3, QDate(2020, 1, 1)}), QString("~"));

        // supplier: blocked while a block covers the day
        exec("INSERT INTO kerva_mat.fornecedor_bloqueio (codigo_fornecedor, data_bloqueio, data_desbloqueio) "
             "VALUES (1002, DATE '2025-01-10', DATE '2025-01-20')");
        exec("UPDATE kerva_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 1003");
        const QString situacao =
            "SELECT COALESCE(kerva_mat.situacao_fornecedor(?, CAST(? AS timestamp)), '~')";
        // The block covers its first day but not its last: A on the 9th, B on the 10th and A again
        // on the 20th, the day of release. Outside a block the supplier's own status is returned,
        // and an unknown supplier gives NULL.
        QCOMPARE(text(situacao, {1002, QDate(2025, 1, 9)}), QString("A"));
        QCOMPARE(text(situacao, {1002, QDate(2025, 1, 10)}), QString("B"));
        QCOMPARE(text(situacao, {1002, QDate(2025, 1, 20)}), QString("A"));
        QCOMPARE(text(situacao, {1003, QDate(2025, 1, 10)}), QString("I"));
        QCOMPARE(text(situacao, {424242, QDate(2025, 1, 10)}), QString("~"));

        // purchase orders of a note: distinct, in order
        exec("INSERT INTO kerva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra) "
             "VALUES "
             "(9, 300), (9, 20), (9, 300)");
        // Order 300 was delivered twice and appears once, with 20 moved in front of it although it
        // was inserted later. A note without orders gives NULL, checked next.
        QCOMPARE(text("SELECT kerva_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(9)"),
                 QString("20, 300"));
        QVERIFY(value("SELECT kerva_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(10)").isNull());

        // the account a commitment posts to: the cost object's row, else the row without one
        exec("INSERT INTO kerva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES "
             "(9501, 3, 7001, 'A'), (9502, 3, 7002, 'B')");
        // Removes the demo's rows for this commitment and company, so that only the two rows
        // inserted next can answer. In them cost object 0 marks the row that holds for no
        // particular object.
        exec("DELETE FROM kerva_ger.empenho_conta WHERE codigo_empenho = 4101003 AND codigo_empresa = 3");
        exec("INSERT INTO kerva_ger.empenho_conta VALUES (4101003, 3, 30, 9501), (4101003, 3, 0, 9502)");
        const QString conta = "SELECT COALESCE(CAST(kerva_fin.procura_conta_empenho(?, 3, ?) AS text), '~')";
        // The routine returns the account number, 7001, and not the row's id, 9501. Cost object 40
        // has no row of its own and falls back to the general one, as does a null object.
        QCOMPARE(text(conta, {4101003, 30}), QString("7001"));
        QCOMPARE(text(conta, {4101003, 40}), QString("7002"));
        QCOMPARE(text(conta, {4101003, QVariant(QMetaType::fromType<int>())}), QString("7002"));
        QCOMPARE(text(conta, {4101001, 50}), QString("~"));

        // child accounts (demo chart: 4101 has children, 4101001 has none)
        QCOMPARE(text("SELECT kerva_fis.pkg_conta_contabil__possui_filhos(3) || ',' || "
                      "kerva_fis.pkg_conta_contabil__possui_filhos(4) || ',' || "
                      "kerva_fis.pkg_conta_contabil__possui_filhos(424242)"),
                 QString("1,0,0"));

        // who receives the payment: the favoured party, else the customer, else the supplier
        titulo(9500);
        // The updates below build on each other and nobody is cleared, so at the end supplier,
        // customer and favoured party are all set. That shows which one wins and not just which
        // one is present.
        const QString descricao = "SELECT kerva_fin.descricao_titulo(9500)";
        QCOMPARE(text(descricao), QString("FRIGORIFICO BOI FORTE LTDA"));
        exec("UPDATE kerva_fin.titulo_pagar SET codigo_cliente = 1 WHERE sequencial_titulo_pagar = 9500");
        QCOMPARE(text(descricao), QString("SUPERMERCADOS BOM PRECO LTDA"));
        exec("UPDATE kerva_fin.titulo_pagar SET codigo_favorecido = 1005 WHERE sequencial_titulo_pagar = "
             "9500");
        QCOMPARE(text(descricao), QString("TRANSPORTADORA RODOSUL LTDA"));
    }

    // ------------------------------------------------------------------------- distribution

    // The regeneration from the note's costs owns only its rows and makes the title's rows add
    // up to its value; it runs in the caller's transaction.
    void geraCustoDaNota_data() {
        QTest::addColumn<QString>("custos");   // values of the note's cost rows
        QTest::addColumn<QString>("outras");   // other rows of the title: "value:origin"
        QTest::addColumn<QString>("esperado"); // the generated rows, in order
        // The costs are weights and not amounts: 300 of 500 is 60 percent of the title's 100.00,
        // and 200 of 500 is 40 percent.
        QTest::newRow("60/40") << "300,200"
                               << ""
                               << "60.00,40.00";
        // A third of 100.00 rounds to 33.33, and three of those make only 99.99. The last row
        // takes what remains, 100.00 - 66.66 = 33.34, so the sum is exact.
        QTest::newRow("thirds: the last takes the cent") << "1,1,1"
                                                         << ""
                                                         << "33.33,33.33,33.34";
        // The kept rows take 10 + 20 of the 100.00, and the 70.00 left over is split 60 to 40:
        // 42.00 and 28.00.
        QTest::newRow("rows by hand and of an advance are kept") << "300,200"
                                                                 << "10:,20:A"
                                                                 << "42.00,28.00";
        QTest::newRow("nothing left") << "300,200"
                                      << "100:"
                                      << "";
    }
    void geraCustoDaNota() {
        QFETCH(QString, custos);
        QFETCH(QString, outras);
        QFETCH(QString, esperado);
        // The title is tied to note 9, which the procedure requires; geraCustoRecusaOutroTitulo
        // shows the refusal without this link.
        titulo(9500,
               "UPDATE kerva_fin.titulo_pagar SET sequencial_nota_entrada = 9 WHERE sequencial_titulo_pagar "
               "= %T");
        for (const QString& c : custos.split(','))
            exec("INSERT INTO kerva_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_empenho, valor) "
                 "VALUES "
                 "(9, 4101001, " +
                 c + ")");
        int id = 9500;
        // Empty parts are skipped because splitting an empty text would give one entry without a
        // colon, and p[1] would not exist. In "10:" the part after the colon is there but empty,
        // and NULLIF stores it as a NULL origin.
        for (const QString& o : outras.split(',', Qt::SkipEmptyParts)) {
            const QStringList p = o.split(':');
            exec(QString("INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
                         "sequencial_titulo_pagar, "
                         "codigo_empenho, valor, origem) VALUES (%1, 9500, 4101002, %2, NULLIF('%3', ''))")
                     .arg(++id)
                     .arg(p[0], p[1]));
        }
        // Origin 'N' marks the rows the procedure generates. Ordering by id shows them in the
        // order they were made, which decides which row takes the rounding cent.
        const QString geradas =
            "SELECT COALESCE(string_agg(CAST(valor AS text), ',' ORDER BY id_custo_titulo_pagar), "
            "'') FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 9500 AND "
            "origem = 'N'";
        const QString chamada =
            "CALL kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(9, 9500, LOCALTIMESTAMP(0))";
        exec(chamada);
        QCOMPARE(text(geradas), esperado);
        exec(chamada); // again: replaced, not doubled
        QCOMPARE(text(geradas), esperado);
        // IS DISTINCT FROM also counts rows whose origin is NULL, which <> would leave out. The
        // expected count is the number of commas plus one, so "10:,20:A" means two rows still in
        // place after two runs.
        QCOMPARE(
            text("SELECT count(*) FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 9500 AND "
                 "origem IS DISTINCT FROM 'N'")
                .toInt(),
            outras.isEmpty() ? 0 : int(outras.count(',') + 1));
    }

    void geraCustoRecusaOutroTitulo() {
        titulo(9500);
        exec("INSERT INTO kerva_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_empenho, valor) "
             "VALUES "
             "(9, 4101001, 10)");
        // Nothing ties the title to note 9 yet, so the call is refused. The message is checked
        // along with the failure, so that an unrelated error does not pass for this rule.
        QVERIFY(
            failure(
                "CALL kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(9, 9500, LOCALTIMESTAMP(0))")
                .contains("não pertence à nota de entrada 9"));
        // a title named by the note's split rows is the note's
        exec("INSERT INTO kerva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, "
             "valor_pago) "
             "VALUES (9, 9500, 100)");
        exec("CALL kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(9, 9500, LOCALTIMESTAMP(0))");
        const QString soma = "SELECT CAST(sum(valor) AS text) FROM kerva_fin.custo_titulo_pagar WHERE "
                             "sequencial_titulo_pagar = 9500";
        // The note has one cost of 10, which is the whole of its costs, so its row gets the full
        // 100.00 of the title.
        QCOMPARE(text(soma), QString("100.00"));
        // a note without costs leaves the rows alone
        exec("DELETE FROM kerva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 9");
        exec("CALL kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(9, 9500, LOCALTIMESTAMP(0))");
        QCOMPARE(text(soma), QString("100.00"));
    }

    // The distribution table spreads what is left of the title by the items' percentages.
    void tabelaDeRateio_data() {
        QTest::addColumn<QString>("percentuais");
        QTest::addColumn<QString>("existente"); // value of a row already there, or empty
        QTest::addColumn<QString>("esperado");  // the new rows, or "erro"
        QTest::newRow("60/40 of the whole value") << "60,40"
                                                  << ""
                                                  << "60.00,40.00";
        // An existing row of 30 leaves 70.00 to spread, so 60 and 40 percent give 42.00 and 28.00.
        QTest::newRow("60/40 of what is left") << "60,40"
                                               << "30"
                                               << "42.00,28.00";
        // The items need not add up to 100: 50 of 75 is two thirds, or 66.67, and 25 of 75 gives
        // 33.33. Taken as plain percentages they would leave 25.00 of the title unspread.
        QTest::newRow("percentages relative to their sum") << "50,25"
                                                           << ""
                                                           << "66.67,33.33";
        QTest::newRow("nothing left: refused") << "60,40"
                                               << "100"
                                               << "erro";
        // An empty list adds no items, because the split below skips empty parts, so the table
        // exists but has nothing to spread by. That is an error and not a call that silently does
        // nothing.
        QTest::newRow("table without items: refused") << ""
                                                      << ""
                                                      << "erro";
    }
    void tabelaDeRateio() {
        QFETCH(QString, percentuais);
        QFETCH(QString, existente);
        QFETCH(QString, esperado);
        titulo(9500);
        exec("INSERT INTO kerva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (9500, 'T')");
        for (const QString& p : percentuais.split(',', Qt::SkipEmptyParts))
            exec("INSERT INTO kerva_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, "
                 "codigo_objeto_custo, "
                 "percentual) VALUES (9500, 4101001, 10, " +
                 p + ")");
        if (!existente.isEmpty())
            exec("INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                 "codigo_empenho, valor) VALUES (9501, 9500, 4101002, " +
                 existente + ")");
        // The call goes through failure() in both cases: a refusal leaves the transaction usable
        // for the query that follows, and a success keeps the new rows.
        const QString erro =
            failure("CALL kerva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(9500, 9500)");
        // Origin 'T' picks out the rows made from the table. The row put in beforehand has no
        // origin and stays out of the comparison.
        const QString novas = text("SELECT COALESCE(string_agg(CAST(valor AS text), ',' ORDER BY "
                                   "id_custo_titulo_pagar), '') FROM kerva_fin.custo_titulo_pagar WHERE "
                                   "sequencial_titulo_pagar = 9500 AND origem = 'T'");
        if (esperado == "erro") {
            QVERIFY(!erro.isEmpty());
            QCOMPARE(novas, QString());
        } else {
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            QCOMPARE(novas, esperado);
        }
    }

    // ------------------------------------------------------------------------- rights and demo

    // The role reaches every new table and sequence (but the session mark, which the password
    // check alone takes), and a user under the role can record a title-updating occurrence (the
    // rule writes the title with the user's rights).
    void papelAlcancaOsObjetos() {
        // The query lists the objects on which the role lacks the right, and the list must be
        // empty; on failure it names them. CASE is needed because sequences and tables have
        // different privilege functions. A new table or sequence without its grant fails here
        // until it gets one or is deliberately added to the exceptions.
        QCOMPARE(
            text(
                "SELECT COALESCE(string_agg(n.nspname || '.' || c.relname, ', '), '') FROM pg_class c JOIN "
                "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname LIKE 'kerva%' AND c.relkind IN "
                "('r', "
                "'v', 'S') AND c.relname NOT IN ('senha_role', 'clausula_in_sessao', "
                "'kerva_session_dados', 'inconsistencia_contabil_pendente', 'sq_sessao_liberada', "
                "'inconsistencia_contabilizacao_sessao') AND NOT CASE c.relkind WHEN 'S' THEN "
                "has_sequence_privilege('kerva_user', c.oid, 'USAGE') ELSE has_table_privilege('kerva_user', "
                "c.oid, 'SELECT') END"),
            QString());
        // This second connection is not covered by the transaction of init, so the test opens and
        // rolls back one of its own. For the same reason it uses demo title 14: a title inserted
        // through the main connection would be uncommitted and invisible here.
        QSqlDatabase ana = tdb->connect("ana_conn", "ana");
        QSqlQuery q(ana);
        QVERIFY(kt::enableRole(ana));
        QVERIFY(q.exec("BEGIN"));
        QVERIFY2(
            q.exec(
                "INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                "sequencial_titulo_pagar, data, usuario, complemento) VALUES "
                "(nextval('kerva_fin.sq_historico_ocorrencia'), 9, 14, LOCALTIMESTAMP(0), 'ANA', '1.00')"),
            qPrintable(q.lastError().text()));
        QVERIFY(q.exec(
            "SELECT CAST(despesas AS text) FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14"));
        QVERIFY(q.next());
        // Type 9 adds its amount to the expenses, so 1.00 also means that the demo title had none
        // before. The rollback removes the row and the amount, but the number drawn from the
        // sequence stays used, as sequences are not transactional.
        QCOMPARE(q.value(0).toString(), QString("1.00"));
        QVERIFY(q.exec("ROLLBACK"));
    }

    // The demo gives every tab of the detail screen something to show.
    void demoAlimentaAsAbas_data() {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        // The counts are joined with slashes in the order of the row's name, followed by the DDA
        // import items at the end. A change to the demo data of title 12 has to be matched here.
        QTest::newRow("DDA title 12: distribution, occurrences, attachments, instruction, cancelled PAGFOR")
            << "SELECT (SELECT count(*) FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = "
               "12) || '/' "
               "|| (SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 12) "
               "|| '/' || "
               "(SELECT count(*) FROM kerva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 12) || "
               "'/' || "
               "(SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 12) "
               "|| '/' || "
               "(SELECT count(*) FROM kerva_fin.historico_cancelamento_pagfor WHERE sequencial_titulo_pagar "
               "= 12) || "
               "'/' || (SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE sequencial_titulo_pagar = "
               "12)"
            << "2/4/2/1/1/1";
        // These values are the outcome of the demo's occurrences on the title, so the row also
        // fails when the rule or the order in which the demo is loaded changes.
        QTest::newRow("title 12 after its occurrences")
            << "SELECT abatimento || '/' || despesas || '/' || numero_titulo_banco FROM "
               "kerva_fin.titulo_pagar WHERE "
               "sequencial_titulo_pagar = 12"
            << "50.00/25.00/000000070006";
        QTest::newRow("title 30: payment history sources")
            << "SELECT (SELECT count(*) FROM kerva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 30) "
               "|| '/' || "
               "(SELECT count(*) FROM kerva_fin.estorno_pagamento_titulo WHERE sequencial_titulo_pagar = 30) "
               "|| '/' || "
               "(SELECT count(*) FROM kerva_fin.pagamento_fatura WHERE sequencial_titulo_pagar = 30) || '/' "
               "|| "
               "(SELECT count(*) FROM kerva_ger.pagamento_fatura_wf WHERE sequencial_titulo_pagar = 30 AND "
               "situacao = "
               "'P') || '/' || (SELECT count(*) FROM kerva_fin.historico_cancelamento_baixa WHERE "
               "sequencial_titulo_pagar = 30)"
            << "1/1/2/1/1";
        // The compensated part adds the note, limited to the value of the advance, to what other
        // titles used of it: 600 + 200 = 800.00. The reimbursed part is the value of the linked
        // receivables less what is still open on them, 100.00.
        QTest::newRow("advance 201: compensated 600 + 200, reimbursed 100")
            << "SELECT least(n.valor_total, t.valor) + (SELECT sum(valor_pago) FROM "
               "kerva_fin.pagamento_tit_com_adiantamento WHERE sequencial_titulo_adiantamento = 201) || '/' "
               "|| "
               "(SELECT sum(r.valor - "
               "kerva_fin.pkg_titulo_receber__valor_aberto(r.sequencial_titulo_receber)) FROM "
               "kerva_fin.adiantamento_resarcimento a JOIN kerva_fin.titulo_receber r USING "
               "(sequencial_titulo_receber) WHERE a.id_adiantamento_fornecedor = "
               "t.id_adiantamento_fornecedor) FROM "
               "kerva_fin.titulo_pagar t JOIN kerva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE "
               "t.sequencial_titulo_pagar = 201"
            << "800.00/100.00";
        QTest::newRow("note 6 split into two titles")
            << "SELECT string_agg(t.numero_titulo, ',' ORDER BY t.numero_titulo) FROM "
               "kerva_mat.vencimentos_nota v "
               "JOIN kerva_fin.titulo_pagar t USING (sequencial_titulo_pagar) WHERE "
               "v.sequencial_nota_entrada = 6"
            << "5006-1/2,5006-2/2";
        // Sorting the type in descending order puts the origins (O) before the destination (D),
        // and the titles follow by number within each type.
        QTest::newRow("conversion of 202 and 203 into 46")
            << "SELECT string_agg(tipo || sequencial_titulo_pagar, ',' ORDER BY tipo DESC, "
               "sequencial_titulo_pagar) "
               "FROM kerva_fin.item_conversao_pagar"
            << "O202,O203,D46";
        // The rate is asked for the current day, so its exact value may vary with the date of the
        // run. The test therefore only checks that it is above 1, the value of the national
        // currency.
        QTest::newRow("dollar title with rates")
            << "SELECT t.codigo_indice || '/' || (kerva_fin.valor_indice(t.codigo_indice, kerva.sysdate()) > "
               "1) FROM "
               "kerva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 33"
            << "2/true";
        // The codes are sorted as text, so 237 comes before 33. With DISTINCT, PostgreSQL requires
        // the ORDER BY of an aggregate to repeat its argument exactly, hence the same cast twice.
        QTest::newRow("instructions for six paying banks")
            << "SELECT string_agg(DISTINCT CAST(codigo_banco_modalidade AS text), ',' ORDER BY "
               "CAST(codigo_banco_modalidade AS text)) FROM "
               "kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar IN (14, 15, 16)"
            << "1,237,33,341,422,756";
        // A fixed count that guards the other demo data: any title added, removed or settled in
        // the demo changes it.
        QTest::newRow("open titles unchanged")
            << "SELECT count(*) FROM kerva_fin.titulo_pagar WHERE data_baixa IS NULL"
            << "100";
    }
    void demoAlimentaAsAbas() {
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        QCOMPARE(text(consulta), esperado);
    }
};

// The main function runs on a QCoreApplication, so no display is needed. The moc file is included
// at the end because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_payables_objects)
#include "tst_payables_objects.moc"
