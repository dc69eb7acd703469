/*
 * Opens the lookup dialogs on small tables and checks the rows they list, the SQL they build and
 * the value they return. Open blocks until the dialog closes, so each dialog test first hands its
 * steps to quandoModal, which runs them from a timer once the dialog is visible; what they read
 * goes into locals that are mostly checked after Open returns. Other tests call the predicate and
 * condition functions directly, without a dialog. The tables are created once and only read. The
 * last test covers the shared instances that the library makes at its start.
 */
#include "TestDb.h"

#include "framework/forms/C_PesquisaGlobal.h"
#include "framework/forms/C_PesquisaGlobal2.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "host/Library.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The lookup dialogs on a small table of people, one name holding a single quote.
class tst_pesquisa_global : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    // Acts on the next modal dialog of that class once it is on screen.
    template <class D> void quandoModal(std::function<void(D*)> acao) {
        // Call this before Open. The action must close the dialog itself, or Open never returns,
        // and whatever it captures by reference must outlive that call.
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, acao] {
            // A modal window of another class, such as a message, does not match the cast, so the
            // timer goes on waiting.
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                // Stopped before the action runs: a click inside it may process events, and
                // another tick would start the action again. The timer is deleted later because
                // its own signal is still being handled.
                t->stop();
                t->deleteLater();
                acao(d);
            }
        });
        t->start();
    }
    // Keeps the row order, which the sorting checks compare, and needs a column titled "Nome".
    static QStringList nomes(TQuery& q) {
        QStringList out;
        for (int i = 0; i < q.rowCount(); ++i)
            out << q.cell(i, q.FieldByName("Nome").Index()).toString();
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CREATE TABLE kerva.tst_pessoa (id numeric(5) PRIMARY KEY, nome varchar(30))");
        // 'carla' is the only name in lower case: it tells the case modes apart and sorts after
        // the capitals.
        tdb->exec(
            "INSERT INTO kerva.tst_pessoa VALUES (1, 'ANA'), (2, 'BRUNO'), (3, 'D''AVILA'), (4, 'carla'), "
            "(5, 'ANABEL')");
        tdb->exec("CREATE TABLE kerva.tst_titulo (id numeric(5) PRIMARY KEY, valor numeric(12,2), "
                  "vencimento date)");
        // 1104 ends in 104, so contains and equals give different rows. The date 2030-02-01 would
        // be another day if day and month were swapped.
        tdb->exec("INSERT INTO kerva.tst_titulo VALUES (1, 104, '2030-02-01'), (2, 1104, '2030-02-10'), "
                  "(3, 99.5, '2031-01-02')");
        SetErrorHandler([](const std::exception& e) { qWarning("error: %s", e.what()); });
    }
    void cleanupTestCase() {
        SetErrorHandler(nullptr);
        tdb.reset();
    }

    void predicado_data() {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("texto");
        // The value loses its outer blanks but keeps its case; folding case is not the predicate's
        // work.
        QTest::newRow("Contendo") << "Contendo"
                                  << " ana "
                                  << "LIKE '%ana%' ";
        QTest::newRow("Iniciado") << "Iniciado"
                                  << "ana"
                                  << "LIKE 'ana%' ";
        QTest::newRow("Finalizado") << "Finalizado"
                                    << "ana"
                                    << "LIKE '%ana' ";
        // The value is quoted even when it looks like a number.
        QTest::newRow("comparison") << "<="
                                    << "10"
                                    << "<= '10' ";
        QTest::newRow("quote doubled") << "Contendo"
                                       << "D'AVILA"
                                       << "LIKE '%D''AVILA%' ";
        // Each of the four quotes in the value is doubled, so the whole text stays inside one
        // literal.
        QTest::newRow("injection stays a literal") << "="
                                                   << "x' OR '1'='1"
                                                   << "= 'x'' OR ''1''=''1' ";
        // An operator that is not in the known set becomes "=", and its text never reaches the
        // SQL.
        QTest::newRow("unknown operator") << "; DROP"
                                          << "1"
                                          << "= '1' ";
    }
    void predicado() {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        // Both dialogs must build the same text for the same operator and value.
        QCOMPARE(TF_PesquisaGlobal5::Predicado(operador, valor), texto);
        QCOMPARE(TF_PesquisaGlobal2::Predicado(operador, valor), texto);
    }

    void firstDialogSearchSortAndChoose() {
        std::unique_ptr<TF_PesquisaGlobal> f(CriaForm<TF_PesquisaGlobal>());
        f->Query.SQL.Clear();
        f->Query.SQL.Add("SELECT id \"Código\", nome \"Nome\" FROM kerva.tst_pessoa");
        f->Query.SQL.Add("WHERE upper(nome) LIKE :WordSearch");
        // Fields count from 1: the result is "Código", and GetResults(2) below is "Nome".
        f->ResultField = 1;
        f->WordSearch = true;
        // No row count can be -1, so an action that never ran shows up as a failure.
        int todos = -1;
        QStringList comAspas, asc, desc;
        QString titulo;
        quandoModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal* d) {
            todos = d->Query.RecordCount(); // empty word: "%%"
            titulo = d->DBGrid1->model()->headerData(1, Qt::Horizontal).toString();
            // The statement compares upper(nome), so the lower case word matches only if the
            // dialog raises it to capitals. The quote must not end the SQL text.
            d->Word_Search->setText("d'av");
            d->B_Pesquisa->click();
            comAspas = nomes(d->Query);
            d->RadioButton1->setChecked(true);
            d->Word_Search->setText("");
            d->B_Pesquisa->click();
            d->DBGrid1TitleClick(d->DBGrid1->Columns(1));
            asc = nomes(d->Query);
            // A second click on the same title turns the order round.
            d->DBGrid1TitleClick(d->DBGrid1->Columns(1));
            desc = nomes(d->Query);
            // Makes BRUNO the current row whatever the sort left there; OK returns the values of
            // the current row.
            QVERIFY(d->Query.Locate("Código", 2));
            d->B_OK->click();
        });
        const QVariant r = f->Open();
        QCOMPARE(todos, 5);
        QCOMPARE(titulo, QString("Nome"));
        QCOMPARE(comAspas, QStringList{"D'AVILA"});
        QCOMPARE(asc, (QStringList{"ANA", "ANABEL", "BRUNO", "D'AVILA", "carla"}));
        QCOMPARE(desc, (QStringList{"carla", "D'AVILA", "BRUNO", "ANABEL", "ANA"}));
        QCOMPARE(r.toInt(), 2);
        // Read after Open has closed the query, so the form must have kept the values of the
        // chosen row.
        QCOMPARE(f->GetResults(2).toString(), QString("BRUNO"));
        QVERIFY(!f->Query.Active());

        // Esc: null, never the previous choice
        quandoModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QVERIFY(f->Open().isNull());
    }

    void firstDialogBadSortRestoresStatement() {
        std::unique_ptr<TF_PesquisaGlobal> f(CriaForm<TF_PesquisaGlobal>());
        // "where" inside an alias cuts the statement in the wrong place
        f->Query.SQL.Clear();
        // The alias "Somewhere" contains the word that the sort looks for when it takes the
        // statement apart.
        f->Query.SQL.Add("SELECT nome \"Somewhere\" FROM kerva.tst_pessoa");
        f->WordSearch = false;
        ScriptedDialogService dlg;
        dlg.answer(mrOk);
        QString depois;
        int linhas = -1;
        quandoModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal* d) {
            // The action runs in a timer slot; RunGuarded keeps an exception from escaping into
            // Qt's event loop.
            RunGuarded([&] { d->DBGrid1TitleClick(d->DBGrid1->Columns(0)); });
            // Read while the dialog is still open: the old statement must be back and its five
            // rows listed again.
            depois = d->Query.SQL.Text();
            linhas = d->Query.RecordCount();
            d->B_Cancela->click();
        });
        QVERIFY(f->Open().isNull());
        QCOMPARE(dlg.messages(), QStringList{"Erro no filtro!"});
        QCOMPARE(dlg.last().type, mtError);
        // Text ends every line with a line feed, the last one included.
        QCOMPARE(depois, QString("SELECT nome \"Somewhere\" FROM kerva.tst_pessoa\n"));
        QCOMPARE(linhas, 5);
    }

    void thirdDialogOneRowAcceptsAndHidesRowid() {
        std::unique_ptr<TF_PesquisaGlobal5> f(CriaForm<TF_PesquisaGlobal5>());
        QStringList campos, antes, ordenado;
        bool rowidOculto = false;
        QString ultimaLinha;
        bool localizaDesligado = false;
        quandoModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5* d) {
            // The list of searchable columns must leave ROWID out, just as the grid hides it.
            for (int i = 0; i < d->ComboBox1->count(); ++i)
                campos << d->ComboBox1->itemText(i);
            // Read before any word is typed. After setText the button must be enabled, since click
            // does nothing on a disabled one.
            localizaDesligado = !d->B_Localiza->isEnabled();
            for (int i = 0; i < d->DBGrid1->ColumnCount(); ++i)
                if (d->DBGrid1->Columns(i).FieldName == "ROWID")
                    rowidOculto = d->DBGrid1->isColumnHidden(i);
            antes = nomes(d->Query);
            // Two clicks on one title, to show that this dialog does not turn the order round as
            // the first one does.
            d->DBGrid1TitleClick(d->DBGrid1->Columns(1));
            d->DBGrid1TitleClick(d->DBGrid1->Columns(1));
            ordenado = nomes(d->Query);
            ultimaLinha = d->Query.SQL.Lines().last();
            // two rows: the list stays, on its first row
            d->ComboBox1->setCurrentIndex(1);
            d->ComboBox2->setCurrentText("Iniciado");
            // Matches ANA and ANABEL, so there is no single row to take and the dialog has to
            // stay.
            d->Word_Search->setText("ana");
            d->B_Localiza->click();
            QVERIFY(d->isVisible());
            QCOMPARE(d->Query.RecordCount(), 2);
            // one row: taken at once
            d->Word_Search->setText("bru");
            // Only BRUNO matches, so this click also accepts and closes the dialog; no OK follows.
            d->B_Localiza->click();
        });
        const QVariant r =
            f->Open("SELECT id \"Código\", nome \"Nome\", CAST(id AS TEXT) \"ROWID\" FROM kerva.tst_pessoa",
                    1, 2, 3, pgWordSearch, "Código");
        QCOMPARE(campos, (QStringList{"Código", "Nome"}));
        QVERIFY(localizaDesligado);
        QVERIFY(rowidOculto);
        QCOMPARE(antes, (QStringList{"ANA", "BRUNO", "D'AVILA", "carla", "ANABEL"}));    // by "Código"
        QCOMPARE(ordenado, (QStringList{"ANA", "ANABEL", "BRUNO", "D'AVILA", "carla"})); // always ascending
        QCOMPARE(ultimaLinha, QString("ORDER BY \"Nome\""));
        QCOMPARE(r.toInt(), 2);
    }

    // The case buttons of the second dialog, on the name column, and a quote in the word.
    void secondDialogSearch_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QStringList>("achados");
        // With the upper and lower buttons the case of the word does not matter: "ar" finds carla
        // and "ANA" finds the names in capitals.
        QTest::newRow("upper, contains") << "RadioMaiuscula"
                                         << "Contendo"
                                         << "ar" << QStringList{"carla"};
        QTest::newRow("lower, starts") << "RadioMinuscula"
                                       << "Iniciado"
                                       << "ANA" << QStringList{"ANA", "ANABEL"};
        QTest::newRow("identical, ends") << "RadioIdentico"
                                         << "Finalizado"
                                         << "la" << QStringList{"carla"};
        // Case counts here, so "ana" is not ANA and nothing is found.
        QTest::newRow("identical, equal") << "RadioIdentico"
                                          << "="
                                          << "ana" << QStringList{};
        QTest::newRow("quote") << "RadioIdentico"
                               << "Contendo"
                               << "'" << QStringList{"D'AVILA"};
        // The first word of this tag matters: secondDialogSearch looks for it to pick the "Código"
        // column. A letter searched among numbers must give no rows rather than an error.
        QTest::newRow("numeric column compared as text") << "RadioMaiuscula"
                                                         << "Contendo"
                                                         << "x" << QStringList{};
    }
    void secondDialogSearch() {
        QFETCH(QString, radio);
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        QFETCH(QStringList, achados);
        std::unique_ptr<TF_PesquisaGlobal2> f(CriaForm<TF_PesquisaGlobal2>());
        QStringList lidos;
        quandoModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2* d) {
            // The button is found by object name, so the radio column must hold the exact widget
            // names.
            d->findChild<QRadioButton*>(radio)->setChecked(true);
            d->ComboBox2->setCurrentText(operador);
            if (QString(QTest::currentDataTag()).startsWith("numeric"))
                d->ComboBox1->setCurrentIndex(0);
            d->Word_Search->setText(palavra);
            d->B_Pesquisa->click();
            d->B_Pesquisa->click(); // a second search replaces the first condition
            // Read before Cancel, because Open leaves no result to look at and must return null.
            lidos = nomes(d->Query);
            d->B_Cancela->click();
        });
        QVERIFY(f->Open("SELECT id \"Código\", nome \"Nome\" FROM kerva.tst_pessoa", 1, 2, 1, pgWordSearch)
                    .isNull());
        QCOMPARE(lidos, achados);
    }

    // A number or a date typed the Brazilian way finds what the list shows: comparisons take the
    // typed value as a number or a date, the text operators the Brazilian text of the column.
    void numerosEDatasComoOUsuarioDigita_data() {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QList<int>>("ids");
        // As text 1104 also ends in 104,00, so contains takes rows 1 and 2, while equals in the
        // next case compares numbers and takes only row 1.
        QTest::newRow("104,00 contained") << "Valor"
                                          << "Contendo"
                                          << "104,00" << QList<int>{1, 2};
        QTest::newRow("104,00 equal") << "Valor"
                                      << "="
                                      << "104,00" << QList<int>{1};
        QTest::newRow("thousands") << "Valor"
                                   << ">="
                                   << "1.000,00" << QList<int>{2};
        QTest::newRow("99,5 starts") << "Valor"
                                     << "Iniciado"
                                     << "99,5" << QList<int>{3};
        // No number shown holds a quote, so the list is empty; the quote must not break the
        // statement either.
        QTest::newRow("quote in a number") << "Valor"
                                           << "Contendo"
                                           << "1'" << QList<int>{};
        QTest::newRow("01/02/2030 equal") << "Vencimento"
                                          << "="
                                          << "01/02/2030" << QList<int>{1};
        // As text, 02/01/2031 would also come before 05/02/2030 and bring in row 3; as dates only
        // row 1 is earlier.
        QTest::newRow("dates compared as dates") << "Vencimento"
                                                 << "<"
                                                 << "05/02/2030" << QList<int>{1};
        QTest::newRow("year at the end") << "Vencimento"
                                         << "Finalizado"
                                         << "/2030" << QList<int>{1, 2};
    }
    void numerosEDatasComoOUsuarioDigita() {
        QFETCH(QString, coluna);
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        QFETCH(QList<int>, ids);
        TQuery q;
        // The outer SELECT turns the aliases into column names that a WHERE can use; within the
        // inner statement they could not be named there.
        q.SQL.Add("SELECT * FROM (");
        q.SQL.Add("SELECT id \"Código\", valor \"Valor\", vencimento \"Vencimento\" FROM kerva.tst_titulo");
        q.SQL.Add(") PESQUISA");
        // The two marker lines stand where the WHERE and ORDER BY parts belong, in that order.
        q.SQL.Add(MarcaWhere);
        q.SQL.Add(MarcaOrderBy);
        // Opened once before the condition is built, so that the query has its fields: the same
        // "=" must compare "Valor" as a number and "Vencimento" as a date.
        q.Open();
        AplicaCondicaoPesquisa(q, coluna, operador, palavra, cpMaiusculas);
        // Runs the changed statement, so the rows read below are the filtered ones.
        q.Open();
        QList<int> lidos;
        for (int i = 0; i < q.rowCount(); ++i)
            lidos << q.cell(i, 0).toInt();
        std::sort(lidos.begin(), lidos.end());
        QCOMPARE(lidos, ids);
    }

    void sharedInstancesLiveFromStartToExit() {
        IniciaBiblioteca();
        QVERIFY(F_PesquisaGlobal);
        QVERIFY(F_PesquisaGlobal2);
        QVERIFY(F_PesquisaGlobal5);
        QVERIFY(F_PesquisaGlobal5Report);
        QCOMPARE(F_PesquisaGlobal->windowTitle(), QString("Pesquisa "));
        // Kept only to compare addresses: the report instance must be the same one after
        // FinalizaBiblioteca, while the other three pointers are null by then.
        TF_PesquisaGlobal5Report* report = F_PesquisaGlobal5Report;
        FinalizaBiblioteca();
        QVERIFY(!F_PesquisaGlobal);
        QVERIFY(!F_PesquisaGlobal2);
        QVERIFY(!F_PesquisaGlobal5);
        QCOMPARE(F_PesquisaGlobal5Report, report); // goes with the application
    }
};

QTEST_MAIN(tst_pesquisa_global)
#include "tst_pesquisa_global.moc"
