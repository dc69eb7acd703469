/*
 * Runs the criteria filter against a real table and checks which rows survive, what SQL text is
 * left in the query and what messages were raised. preenche loads criteria into the form's own
 * Q_Criterio, AplicaFiltro turns them into conditions on the target query, and ids reads the
 * surviving keys back. The table is created once in initTestCase and no test writes to it, so the
 * tests do not depend on each other. The last two tests work on the form's grid and its row
 * defaults without applying a filter.
 */
#include "TestDb.h"

#include "framework/data/Query.h"
#include "framework/forms/C_FiltroGlobal2.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

// One row of the criteria grid, all as typed text. The brace order is connector, field, operator,
// first and second value.
struct Criterio {
    QString conector, campo, operador, valor1, valor2;
};
// Lets the type travel in a QVariant, which is how addColumn and QFETCH carry test data.
Q_DECLARE_METATYPE(Criterio)

// The criteria filter on a small table: texts with quotes, numbers, dates and nulls.
class tst_filtro : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    // Closing and reopening Q_Criterio drops the rows of an earlier call; the test that fills the
    // same form three times relies on it. An empty list leaves the dataset open without rows.
    static void preenche(TF_FiltroGlobal2& f, const QList<Criterio>& criterios) {
        f.Q_Criterio->Close();
        f.Q_Criterio->Open();
        for (const Criterio& c : criterios) {
            f.Q_Criterio->Append();
            f.Q_Criterio->FieldByName("CONECTOR").SetValue(c.conector);
            f.Q_Criterio->FieldByName("CAMPO").SetValue(c.campo);
            f.Q_Criterio->FieldByName("OPERADOR").SetValue(c.operador);
            f.Q_Criterio->FieldByName("VALOR1").SetValue(c.valor1);
            f.Q_Criterio->FieldByName("VALOR2").SetValue(c.valor2);
            f.Q_Criterio->Post();
        }
    }
    // Sorted because a SELECT without ORDER BY promises no order, and the callers only care which
    // rows came back.
    static QList<int> ids(TQuery& q) {
        QList<int> out;
        for (int i = 0; i < q.rowCount(); ++i)
            out << q.cell(i, q.FieldByName("id").Index()).toInt();
        std::sort(out.begin(), out.end());
        return out;
    }
    // The statement already has a WHERE and a parameter inside its subselect, so the filter must
    // put its own WHERE outside and carry the parameter's value along. With :minimo at 0 all five
    // rows pass.
    static std::unique_ptr<TQuery> tabela() {
        auto q = std::make_unique<TQuery>();
        q->SQL.Add("SELECT * FROM (SELECT * FROM kerva.tst_filtro WHERE id >= :minimo) T");
        q->ParamByName("minimo").SetAsInteger(0);
        q->Open();
        return q;
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CREATE TABLE kerva.tst_filtro (id numeric(5) PRIMARY KEY, nome varchar(30), "
                  "data date, valor numeric(12,2), ativo boolean DEFAULT true)");
        // Row 4 has no date and row 5 no valor, so comparisons on those columns drop them. O'NEIL
        // is the beginning of O'NEILL, which tells equality (row 2) from starts-with and contains
        // (rows 2 and 5).
        tdb->exec("INSERT INTO kerva.tst_filtro VALUES "
                  "(1, 'ANA', DATE '2024-01-05', 10.5, true), (2, 'O''NEIL', DATE '2024-01-31', 20, true), "
                  "(3, 'A', DATE '2024-02-01', 30, true), (4, 'B', NULL, 1234.5, true), (5, 'O''NEILL', DATE "
                  "'2023-12-31', NULL, false)");
        SetErrorHandler([](const std::exception& e) { qWarning("error: %s", e.what()); });
    }
    void cleanupTestCase() {
        SetErrorHandler(nullptr);
        tdb.reset();
    }

    void criterios_data() {
        QTest::addColumn<QList<Criterio>>("criterios");
        QTest::addColumn<QList<int>>("esperado");
        using L = QList<Criterio>;
        QTest::newRow("igual com aspas") << L{{"E", "nome", "IGUAL", "O'NEIL", ""}} << QList<int>{2};
        QTest::newRow("dentro numeros") << L{{"E", "id", "DENTRO", "1,2,3", ""}} << QList<int>{1, 2, 3};
        // On a text column each item is trimmed and compared as text: "A, B" finds the names A and
        // B, not " B".
        QTest::newRow("dentro textos") << L{{"E", "nome", "DENTRO", "A, B", ""}} << QList<int>{3, 4};
        QTest::newRow("iniciado") << L{{"E", "nome", "INICIADO", "O'NEI", ""}} << QList<int>{2, 5};
        QTest::newRow("finalizado") << L{{"E", "nome", "FINALIZADO", "NA", ""}} << QList<int>{1};
        QTest::newRow("contendo") << L{{"E", "nome", "CONTENDO", "NEIL", ""}} << QList<int>{2, 5};
        // Both ends belong to the range: row 2 is dated exactly 31/01/2024 and passes, row 3 is
        // one day later and does not.
        QTest::newRow("entre datas") << L{{"E", "data", "ENTRE", "01/01/2024", "31/01/2024"}}
                                     << QList<int>{1, 2};
        // Reads as 1000, the dot grouping thousands, so only the 1234.5 of row 4 is greater.
        QTest::newRow("maior valor decimal") << L{{"E", "valor", "MAIOR", "1.000,00", ""}} << QList<int>{4};
        // The sign is accepted as part of the number. Row 5 is absent because its valor is null.
        QTest::newRow("menor igual negativo")
            << L{{"E", "valor", "MAIOR IGUAL", "-5", ""}} << QList<int>{1, 2, 3, 4};
        QTest::newRow("nulo") << L{{"E", "data", "NULO", "", ""}} << QList<int>{4};
        // Row 1 has a valor below 25 but fails the first criterion, row 2 passes both with 20, and
        // row 5, whose valor is null, comes in only through OU.
        QTest::newRow("diferente e ou") << L{{"E", "id", "DIFERENTE", "1", ""},
                                             {"E", "valor", "MENOR", "25", ""},
                                             {"OU", "id", "IGUAL", "5", ""}}
                                        << QList<int>{2, 5};
        QTest::newRow("sem criterios") << L{} << QList<int>{1, 2, 3, 4, 5};
        // numbers and dates typed as text compare with the Brazilian form the list shows
        QTest::newRow("contendo valor com virgula")
            << L{{"E", "valor", "CONTENDO", "10,5", ""}} << QList<int>{1};
        // Row 5 is dated 31/12/2023: it shares the day but not the month, so only row 2 starts
        // with this text.
        QTest::newRow("iniciado data dia e mes")
            << L{{"E", "data", "INICIADO", "31/01", ""}} << QList<int>{2};
        QTest::newRow("finalizado ano") << L{{"E", "data", "FINALIZADO", "/2023", ""}} << QList<int>{5};
    }
    void criterios() {
        QFETCH(QList<Criterio>, criterios);
        QFETCH(QList<int>, esperado);
        // Records the messages raised while it lives, so a test can require that there were none.
        ScriptedDialogService dialogos;
        auto q = tabela();
        TF_FiltroGlobal2 f;
        preenche(f, criterios);
        QVERIFY(f.AplicaFiltro(*q));
        QVERIFY(f.OK);
        QCOMPARE(ids(*q), esperado);
        QVERIFY(dialogos.records().isEmpty());
        // the parameter kept its value through the rewrite
        QCOMPARE(q->ParamByName("minimo").AsInteger(), 0);
        // The filter writes "WHERE " as a line of its own and contains compares whole lines, so
        // the WHERE inside the subselect does not count. Without criteria that line must be
        // missing.
        QCOMPARE(q->SQL.Lines().contains("WHERE "), !criterios.isEmpty());
    }

    // A column under a quoted mixed-case alias is filtered by its own name.
    void apelido_com_maiusculas() {
        ScriptedDialogService dialogos;
        TQuery q;
        q.SQL.Add("SELECT * FROM (SELECT id, nome AS \"Nome Fornecedor\" FROM kerva.tst_filtro) T");
        q.Open();
        TF_FiltroGlobal2 f;
        // The criterion is in capitals, but SQL matches a quoted alias by exact case, so the
        // condition has to use the spelling found in the query.
        preenche(f, {{"E", "NOME FORNECEDOR", "IGUAL", "O'NEIL", ""}});
        QVERIFY(f.AplicaFiltro(q));
        QCOMPARE(ids(q), QList<int>{2});
        QVERIFY(dialogos.records().isEmpty());
    }

    // testou tells whether the criterion got as far as a trial statement in QryTeste. Unknown
    // fields and values that do not fit the column's type stop before that.
    void falhas_data() {
        QTest::addColumn<Criterio>("criterio");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("testou");
        const QString erro = "Erro no Critério de Seleção!";
        QTest::newRow("letras em numero") << Criterio{"E", "id", "IGUAL", "abc", ""} << erro << false;
        QTest::newRow("duas palavras em numero")
            << Criterio{"E", "valor", "IGUAL", "1 2", ""} << erro << false;
        QTest::newRow("injecao em numero") << Criterio{"E", "id", "IGUAL", "1 OR 1=1", ""} << erro << false;
        QTest::newRow("dentro com letra") << Criterio{"E", "id", "DENTRO", "1,x", ""} << erro << false;
        QTest::newRow("campo desconhecido") << Criterio{"E", "nada", "IGUAL", "1", ""} << erro << false;
        QTest::newRow("data invalida") << Criterio{"E", "data", "IGUAL", "32/13/2024", ""}
                                       << "Data Inválida!\n\rFormato válido : DD/MM/AAAA" << false;
        // accepted by the dialog, refused by the server at the test run
        QTest::newRow("comparacao recusada pelo servidor")
            << Criterio{"E", "ativo", "IGUAL", "1", ""} << erro << true;
    }
    void falhas() {
        QFETCH(Criterio, criterio);
        QFETCH(QString, mensagem);
        QFETCH(bool, testou);
        ScriptedDialogService dialogos;
        // The answer is queued beforehand because the message comes up inside AplicaFiltro.
        dialogos.answer(mrOk);
        auto q = tabela();
        // A refused filter must leave the target query as it was: same lines, still open, same
        // five rows.
        const QStringList antes = q->SQL.Lines();
        TF_FiltroGlobal2 f;
        preenche(f, {criterio});
        QVERIFY(!f.AplicaFiltro(*q));
        QVERIFY(!f.OK);
        QCOMPARE(dialogos.messages(), QStringList{mensagem});
        QCOMPARE(q->SQL.Lines(), antes);
        QVERIFY(q->Active());
        QCOMPARE(q->rowCount(), 5);
        // a value that does not fit never reaches a statement
        QCOMPARE(f.QryTeste->SQL.Count() > 0, testou);
    }

    void segundo_filtro_substitui_e_mantem_order_by() {
        ScriptedDialogService dialogos;
        auto q = tabela();
        // The query goes in closed; AplicaFiltro has to open it, since its rows are read below
        // without another Open.
        q->Close();
        q->SQL.Add("/* Clausula WHERE */");
        q->SQL.Add("/* Clausula ORDER BY */");
        q->SQL.Add("ORDER BY \"nome\"");
        TF_FiltroGlobal2 f;
        preenche(f, {{"E", "id", "MAIOR", "1", ""}});
        QVERIFY(f.AplicaFiltro(*q));
        preenche(f, {{"E", "id", "MENOR", "4", ""}});
        QVERIFY(f.AplicaFiltro(*q));
        // The condition id > 1 is replaced, not joined with the new one. The marker lines keep the
        // WHERE part apart from the ORDER BY that follows it.
        const QStringList esperado{"SELECT * FROM (SELECT * FROM kerva.tst_filtro WHERE id >= :minimo) T",
                                   "/* Clausula WHERE */",
                                   "WHERE ",
                                   "  \"id\" < 4",
                                   "/* Clausula ORDER BY */",
                                   "ORDER BY \"nome\""};
        QCOMPARE(q->SQL.Lines(), esperado);
        // Ids 1 to 3 pass id < 4; reading them in row order shows that the sort still applies.
        QStringList nomes;
        for (int i = 0; i < q->rowCount(); ++i)
            nomes << q->cell(i, q->FieldByName("nome").Index()).toString();
        QCOMPARE(nomes, (QStringList{"A", "ANA", "O'NEIL"}));

        // every criterion removed: the query opens without a WHERE part, the order stays
        preenche(f, {});
        QVERIFY(f.AplicaFiltro(*q));
        // The WHERE marker leaves together with the condition, while the ORDER BY marker stays.
        QCOMPARE(q->SQL.Lines(), (QStringList{esperado[0], esperado[4], esperado[5]}));
        QCOMPARE(q->rowCount(), 5);
    }

    void condicao_texto() {
        // the SQL text written for user values: literals only, field names from the query
        auto q = tabela();
        // NOME is matched to the field nome and written in that spelling; the value loses its
        // outer blanks and its quote is doubled.
        QCOMPARE(*TF_FiltroGlobal2::Condicao(*q, "NOME", "IGUAL", " O'NEIL ", ""),
                 QString("\"nome\" = 'O''NEIL'"));
        QCOMPARE(*TF_FiltroGlobal2::Condicao(*q, "data", "MAIOR", "05/01/2024", ""),
                 QString("\"data\" > TO_DATE('05/01/2024', 'DD-MM-YYYY')"));
        QCOMPARE(*TF_FiltroGlobal2::Condicao(*q, "id", "DENTRO", "1, 2", ""), QString("\"id\" IN (1,2)"));
        // NULO takes no value, so the "x" is ignored.
        QCOMPARE(*TF_FiltroGlobal2::Condicao(*q, "valor", "NULO", "x", ""), QString("\"valor\" IS NULL "));
        // A name that is no field of the query gives no condition at all, so its text never gets
        // into a statement.
        QVERIFY(!TF_FiltroGlobal2::Condicao(*q, "nome\" OR 1=1 --", "IGUAL", "x", ""));
    }

    void grade_de_criterios() {
        TF_FiltroGlobal2 f;
        f.CampoDefault = "id";
        f.Q_Criterio->Open();
        f.B_Insere->click();
        auto* painel = f.DBCtrlGrid1->findChild<QFrame*>("Painel0");
        // The form is never shown, so isVisible would be false for every panel; isHidden reports
        // only whether a panel was hidden explicitly.
        QVERIFY(painel && !painel->isHidden());
        QVERIFY(f.DBCtrlGrid1->findChild<QFrame*>("Painel1")->isHidden());
        auto* valor1 = painel->findChild<QLineEdit*>("DBEdit1");
        auto* valor2 = painel->findChild<QLineEdit*>("DBEdit2");
        auto* operador = painel->findChild<QComboBox*>("DBComboBox2");
        QCOMPARE(operador->currentText(), QString("IGUAL"));
        QVERIFY(valor2->isReadOnly()); // only "ENTRE" takes a second value
        QTest::keyClicks(valor1, "O'NEIL");
        QTest::keyClick(valor1, Qt::Key_Return);
        QCOMPARE(f.Q_Criterio->FieldByName("VALOR1").AsString(), QString("O'NEIL"));
        operador->setCurrentText("NULO");
        // Qt emits activated only for a choice made by the user, not for setCurrentText, so it is
        // sent by hand.
        emit operador->activated(operador->currentIndex());
        QVERIFY(f.Q_Criterio->FieldByName("VALOR1").AsString().isEmpty());
        QVERIFY(valor1->isReadOnly());
        // nine rows: eight panels and a scroll bar
        for (int i = 0; i < 8; ++i)
            f.B_Insere->click();
        // One row from the first click and eight from the loop; Painel7 is the eighth panel,
        // counted from 0.
        QCOMPARE(f.Q_Criterio->rowCount(), 9);
        QVERIFY(!f.DBCtrlGrid1->findChild<QFrame*>("Painel7")->isHidden());
        f.B_Exclui->click();
        QCOMPARE(f.Q_Criterio->rowCount(), 8);
    }

    void linha_nova_e_operador() {
        auto q = tabela();
        TF_FiltroGlobal2 f;
        f.CampoDefault = "id";
        f.Q_Criterio->Open();
        // The defaults are in the new row right after Append, before any Post.
        f.Q_Criterio->Append();
        QCOMPARE(f.Q_Criterio->FieldByName("CONECTOR").AsString(), QString("E"));
        QCOMPARE(f.Q_Criterio->FieldByName("OPERADOR").AsString(), QString("IGUAL"));
        QCOMPARE(f.Q_Criterio->FieldByName("CAMPO").AsString(), QString("id"));
        f.Q_Criterio->FieldByName("VALOR1").SetValue("1");
        f.Q_Criterio->FieldByName("VALOR2").SetValue("2");
        f.Q_Criterio->Post();
        // A change of operator clears the values the new one does not take: ENTRE keeps both,
        // MAIOR keeps the first, NULO keeps none.
        f.OperadorAlterado(0, "ENTRE");
        QCOMPARE(f.Q_Criterio->FieldByName("VALOR2").AsString(), QString("2"));
        f.OperadorAlterado(0, "MAIOR");
        QCOMPARE(f.Q_Criterio->FieldByName("VALOR1").AsString(), QString("1"));
        QVERIFY(f.Q_Criterio->FieldByName("VALOR2").AsString().isEmpty());
        f.OperadorAlterado(0, "NULO");
        QVERIFY(f.Q_Criterio->FieldByName("VALOR1").AsString().isEmpty());
        // the criteria never reach the database
        QVERIFY(f.Q_Criterio->UpdatesPending());
        f.Q_Criterio->ApplyUpdates();
    }
};

QTEST_MAIN(tst_filtro)
#include "tst_filtro.moc"
