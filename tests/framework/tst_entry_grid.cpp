/*
 * Shows real browse forms against a test database and checks what a user would see: enabled
 * buttons, filtered and sorted lists, printed text and captions. One database serves the whole
 * run, while the browse table and the current user's permission row are emptied before each test,
 * so a test inserts what it needs before showing its form. Dialogs that block are operated by a
 * timer armed before the action that opens them. Two hooks are shared by the whole process, the
 * error handler and the print callback, and both are put back after use. The language test has to
 * stay last because it creates the global data module.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/core/LanguageDispatcher.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/forms/C_EntryGrid2.h"
#include "framework/forms/C_EntryGrid5.h"
#include "framework/forms/C_FiltroGlobal2.h"
#include "framework/report/U_Listagem5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "host/U_Datamodule_Library.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// A browse screen on a small table, as the register screens build theirs.
class TF_TstBrowse : public TF_EntryGrid5 {
public:
    // Owned by the form through its Qt parent. The inherited Grid member is left unset here, and
    // the print test relies on that for its first, silent click.
    TDBGrid* cxGrid = nullptr;
    explicit TF_TstBrowse(QWidget* parent = nullptr) : TF_EntryGrid5(parent) {
        setWindowTitle("Bancos de Teste");
        // The inner select is wrapped as T so that a clause added on a later line, such as ORDER
        // BY "valor", applies to the finished list and its output column names.
        MainTable->SQL.Add("SELECT * FROM (SELECT id, nome, valor FROM kerva.tst_browse) T");
        cxGrid = new TDBGrid(this);
        cxGrid->SetDataSource(DS_MainTable);
        cxGrid->AddColumn("ID", "Código", 60);
        cxGrid->AddColumn("NOME", "Nome do Banco", 200);
        // A hidden column still counts in the grid's column list: it keeps index 2 for the sort
        // test, and its title still appears in the printed listing.
        TColumn& oculta = cxGrid->AddColumn("VALOR", "Valor Oculto", 80);
        oculta.Visible = false;
        cxGrid->ApplyColumns();
        // Title clicks go to CliqueTitulo, which the sort test calls directly, so it needs no
        // simulated mouse position on the header.
        cxGrid->OnTitleClick = [this](TColumn& c) { CliqueTitulo(c); };
        FormLayout->addWidget(cxGrid, 1);
    }
};

class tst_entry_grid : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    // Arms a 10 ms poll that runs acao once on the first visible modal widget of type D. Call it
    // before the action that opens the dialog: a modal call does not return until the dialog
    // closes, but its event loop still fires the timer. The callers' lambdas capture test locals
    // by reference, so the test must wait for its flag before it leaves their scope.
    template <class D> void quandoModal(std::function<void(D*)> acao) {
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, acao] {
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                // Stopped before acao runs, because a click inside it may process events and
                // another tick would run acao a second time. deleteLater is used because this code
                // runs inside the timer's own signal, and the connection holds acao.
                t->stop();
                t->deleteLater();
                acao(d);
            }
        });
        t->start();
    }
    // Replaces the current user's row. The flags take rights away: 1 forbids, 0 allows, so
    // permissoes(0, 0, 1) forbids only deleting. Call it before creating the form, so that the row
    // is there whenever the form reads it.
    void permissoes(int noInsert, int noUpdate, int noDelete) {
        tdb->exec("DELETE FROM kerva.permissao_usuario WHERE usuario = kerva.usuario()");
        tdb->exec(QString("INSERT INTO kerva.permissao_usuario VALUES (kerva.usuario(), %1, %2, %3)")
                      .arg(noInsert)
                      .arg(noUpdate)
                      .arg(noDelete));
    }
    // Reads the names by row number in the order the query returned them, so comparing the result
    // checks both the filter and the sort.
    static QStringList nomes(TQuery& q) {
        QStringList out;
        for (int i = 0; i < q.rowCount(); ++i)
            out << q.cell(i, q.FieldByName("NOME").Index()).toString();
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CREATE TABLE kerva.tst_browse (id numeric(5) PRIMARY KEY, nome varchar(30), valor "
                  "numeric(12,2))");
        SetErrorHandler([](const std::exception& e) { qWarning("error: %s", e.what()); });
    }
    void cleanupTestCase() {
        SetErrorHandler(nullptr);
        tdb.reset();
    }
    // Qt Test runs this before each data row too, not just before each function, so every row of
    // botoes can insert id 1 without breaking the primary key.
    void init() {
        tdb->exec("DELETE FROM kerva.tst_browse");
        tdb->exec("DELETE FROM kerva.permissao_usuario WHERE usuario = kerva.usuario()");
    }

    // New depends on the insert right alone, while edit and delete also need a row to act on.
    // Taking away the delete right with one row present leaves edit on and delete off.
    void botoes_data() {
        QTest::addColumn<bool>("comLinhas");
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noDelete");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("altera");
        QTest::addColumn<bool>("exclui");
        QTest::newRow("vazia") << false << 0 << 0 << true << false << false;
        QTest::newRow("com linhas") << true << 0 << 0 << true << true << true;
        QTest::newRow("sem direito de excluir") << true << 0 << 1 << true << true << false;
        QTest::newRow("sem direito de incluir, vazia") << false << 1 << 0 << false << false << false;
    }
    void botoes() {
        QFETCH(bool, comLinhas);
        QFETCH(int, noInsert);
        QFETCH(int, noDelete);
        QFETCH(bool, novo);
        QFETCH(bool, altera);
        QFETCH(bool, exclui);
        if (comLinhas)
            tdb->exec("INSERT INTO kerva.tst_browse VALUES (1, 'ITAU', 10)");
        permissoes(noInsert, 0, noDelete);
        std::unique_ptr<TF_TstBrowse> f(CriaForm<TF_TstBrowse>());
        f->show();
        QCOMPARE(f->B_Novo->isEnabled(), novo);
        QCOMPARE(f->B_Altera->isEnabled(), altera);
        QCOMPARE(f->B_Exclui->isEnabled(), exclui);
        // Print has no expected column of its own: it follows whether there are rows, and with
        // noUpdate fixed at 0 that equals altera in all four cases.
        QCOMPARE(f->B_Print->isEnabled(), altera);
        QCOMPARE(f->Novo1->isEnabled(), novo);
        QCOMPARE(f->Altera1->isEnabled(), altera);
        QCOMPARE(f->Exclui1->isEnabled(), exclui);
        QCOMPARE(f->Imprime1->isEnabled(), altera);
        QVERIFY(f->Filtro1->isEnabled());
        QVERIFY(f->Sair1->isEnabled());
        // a hidden button keeps its state
        f->B_Altera->hide();
        // Reopening with WHERE 1 = 0 empties the list, so the buttons are worked out again. Print
        // turns off while the hidden edit button keeps its old value; the data rows that started
        // with a record are the ones that show the difference, since in the empty ones edit was
        // already off.
        f->MainTable->Close();
        f->MainTable->SQL.Clear();
        f->MainTable->SQL.Add("SELECT * FROM (SELECT id, nome, valor FROM kerva.tst_browse WHERE 1 = 0) T");
        f->MainTable->Open();
        QCOMPARE(f->B_Altera->isEnabled(), altera);
        QVERIFY(!f->B_Print->isEnabled());
    }

    void filtro_por_ctrl_f_com_botao_oculto_e_criterios_mantidos() {
        // The doubled quote stores O'BRIEN, so the value typed into the filter contains the very
        // character that ends an SQL string.
        tdb->exec(
            "INSERT INTO kerva.tst_browse VALUES (1, 'ITAU', 10), (2, 'O''BRIEN', 20), (3, 'SAFRA', 30)");
        ScriptedDialogService dialogos;
        std::unique_ptr<TF_TstBrowse> f(CriaForm<TF_TstBrowse>());
        f->B_Filtro->hide();
        f->show();
        // Qt delivers shortcuts only to the active window, so Ctrl+F sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));

        bool abriu = false;
        quandoModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* d) {
            abriu = true;
            QCOMPARE(d->Q_Criterio->rowCount(), 0);
            d->B_Insere->click();
            QCOMPARE(d->Q_Criterio->FieldByName("CAMPO").AsString(), QString("ID"));
            // A new criterion starts on the first column, ID, so it is moved to NOME here. Post
            // has to come before OK so that the changed row is stored when the dialog closes.
            d->Q_Criterio->Edit();
            d->Q_Criterio->FieldByName("CAMPO").SetValue("NOME");
            d->Q_Criterio->FieldByName("VALOR1").SetValue("O'BRIEN");
            d->Q_Criterio->Post();
            d->B_OK->click();
        });
        QTest::keyClick(f.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(abriu);
        QCOMPARE(nomes(*f->MainTable), QStringList{"O'BRIEN"});
        QCOMPARE(f->Q_Criterio_Filtro2->rowCount(), 1);

        // the next opening offers the same criteria; cancelling changes nothing
        abriu = false;
        quandoModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* d) {
            abriu = true;
            QCOMPARE(d->Q_Criterio->rowCount(), 1);
            QCOMPARE(d->Q_Criterio->FieldByName("VALOR1").AsString(), QString("O'BRIEN"));
            auto* valor = d->DBCtrlGrid1->findChild<QLineEdit*>("DBEdit1");
            QCOMPARE(valor->text(), QString("O'BRIEN"));
            // Deleting the criterion and then cancelling shows that the dialog's edits reach the
            // form only through OK: the form still holds one criterion and the list stays
            // filtered.
            d->B_Exclui->click();
            d->B_Cancela->click();
        });
        f->Filtro1->trigger();
        QTRY_VERIFY(abriu);
        QCOMPARE(f->Q_Criterio_Filtro2->rowCount(), 1);
        QCOMPARE(nomes(*f->MainTable), QStringList{"O'BRIEN"});
        QVERIFY(f->FiltroAberto() == nullptr);

        // closing the browse form forgets them
        f->close();
        // close() does not delete the form, as the unique_ptr still owns it, so the same object
        // can be shown again and must then start with no criteria.
        QVERIFY(!f->Q_Criterio_Filtro2->Active());
        f->show();
        QCOMPARE(f->Q_Criterio_Filtro2->rowCount(), 0);
    }

    void clique_no_titulo() {
        tdb->exec(
            "INSERT INTO kerva.tst_browse VALUES (1, 'SAFRA', 30), (2, 'ITAU', 20), (3, 'BRADESCO', 10)");
        std::unique_ptr<TF_TstBrowse> f(CriaForm<TF_TstBrowse>());
        f->show();
        const QString base = f->MainTable->SQL[0];
        f->CliqueTitulo(f->cxGrid->Columns(1));
        QCOMPARE(f->MainTable->SQL.Lines(),
                 (QStringList{base, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
        QCOMPARE(nomes(*f->MainTable), (QStringList{"BRADESCO", "ITAU", "SAFRA"}));
        // Column 2 is the hidden one. Sorting by 10, 20, 30 gives the same names as sorting
        // alphabetically, so the SQL lines are what tell the two sorts apart.
        f->CliqueTitulo(f->cxGrid->Columns(2));
        QCOMPARE(f->MainTable->SQL.Lines(), (QStringList{base, "/* Clausula WHERE */",
                                                         "/* Clausula ORDER BY */", "ORDER BY \"valor\""}));
        QCOMPARE(nomes(*f->MainTable), (QStringList{"BRADESCO", "ITAU", "SAFRA"}));
        f->CliqueTitulo(f->cxGrid->Columns(0));
        QCOMPARE(nomes(*f->MainTable), (QStringList{"SAFRA", "ITAU", "BRADESCO"}));
        QCOMPARE(f->MainTable->SQL.Count(), 4);
    }

    // A quoted mixed-case alias sorts by its own name; a sort the server refuses puts the list
    // back as it was and open.
    void ordena_por_apelido_e_falha_restaura() {
        tdb->exec(
            "INSERT INTO kerva.tst_browse VALUES (1, 'SAFRA', 30), (2, 'ITAU', 20), (3, 'BRADESCO', 10)");
        TQuery q;
        q.SQL.Add("SELECT * FROM (SELECT id, nome AS \"Nome do Banco\", nome AS apelido, valor AS apelido "
                  "FROM kerva.tst_browse) T");
        q.Open();
        // Field names are upper-cased and a repeated one gets a suffix, so the second apelido
        // becomes APELIDO_1. ColumnName keeps the spelling the ORDER BY has to quote.
        QCOMPARE(q.FieldNames(), (QStringList{"ID", "NOME DO BANCO", "APELIDO", "APELIDO_1"}));
        QCOMPARE(q.FieldByName("NOME DO BANCO").ColumnName(), QString("Nome do Banco"));
        OrdenaPorColuna(q, "Nome do Banco");
        QCOMPARE(q.SQL.Lines().last(), QString("ORDER BY \"Nome do Banco\""));
        QCOMPARE(q.FieldByName("NOME DO BANCO").AsString(), QString("BRADESCO"));

        // Taken after a sort that worked, so the failed one must bring back the sorted list and
        // not just the plain select.
        const QStringList antes = q.SQL.Lines();
        // "apelido" names two columns: the server refuses the ORDER BY
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, OrdenaPorColuna(q, "APELIDO_1"));
        QCOMPARE(q.SQL.Lines(), antes);
        QVERIFY(q.Active());
        QCOMPARE(q.RecordCount(), 3);
        QCOMPARE(q.FieldByName("NOME DO BANCO").AsString(), QString("BRADESCO"));
    }

    void imprime_pela_listagem() {
        tdb->exec("INSERT INTO kerva.tst_browse VALUES (1, 'ITAU', 1234.5)");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("listagem.pdf");
        int chamadas = 0;
        // The hook is static and this lambda refers to locals of this test, so it has to be
        // replaced before they go out of scope.
        TF_EntryGrid5::MostraListagem = [&](TF_Listagem5& l) {
            ++chamadas;
            QVERIFY(l.ExportPdf(pdf));
        };
        std::unique_ptr<TF_TstBrowse> f(CriaForm<TF_TstBrowse>());
        f->show();
        // no grid set: nothing happens
        f->B_Print->click();
        QCOMPARE(chamadas, 0);
        f->Grid = f->cxGrid;
        f->Imprime1->trigger();
        QCOMPARE(chamadas, 1);
        TF_EntryGrid5::MostraListagem = [](TF_Listagem5& l) { l.Preview(); };

        QProcess p;
        // Needs pdftotext on the path; the final "-" sends the text to standard output instead of
        // a file.
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(20000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(texto.contains("Listagem Bancos de Teste"), qPrintable(texto));
        QVERIFY(texto.contains("Nome do Banco"));
        QVERIFY(texto.contains("Valor Oculto"));
        QVERIFY(texto.contains("ITAU"));
        QVERIFY2(texto.contains("1234,5"), qPrintable(texto));
    }

    void entry_grid2_guarda_o_sql_ao_mostrar() {
        TF_EntryGrid2 f;
        TQuery q(&f);
        q.SQL.Add("SELECT 1 AS um");
        f.MainTable = &q;
        QVERIFY(f.GetSQLPrincipal().isEmpty());
        q.Open();
        f.show();
        // The SQL is captured when the form is shown, not when MainTable is assigned or opened.
        // The text ends each line with a newline, hence the one after the single line.
        QCOMPARE(f.GetSQLPrincipal(), QString("SELECT 1 AS um\n"));
        f.FormDestroy();
        QVERIFY(!q.Active());
    }

    void botoes_recebem_o_clique_do_mouse() {
        std::unique_ptr<TF_TstBrowse> f(CriaForm<TF_TstBrowse>());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        for (QToolButton* b : {f->B_Novo, f->B_Altera, f->B_Sair}) {
            // childAt returns the topmost visible child at a point, so a panel lying over the
            // button would be returned in its place.
            const QPoint centro = b->mapTo(f.get(), b->rect().center());
            QCOMPARE(f->childAt(centro), b);
        }
        QCOMPARE(f->Template_Panel1->layout()->indexOf(f->findChild<QWidget*>("Panel_ToolBar")), 0);
    }

    // A screen's own FormDestroy runs while the screen still exists (the payable-title holder
    // releases its detail screen there), deleted directly or together with its owner.
    void form_destroy_do_derivado() {
        class TF_TstHolder : public TF_EntryGrid2 {
        public:
            // Set after creation but needed by FormDestroy, so it must point to a list that
            // outlives the form; the test declares the list before both forms.
            QStringList* log = nullptr;
            TQuery* consulta = nullptr;
            explicit TF_TstHolder(QWidget* parent = nullptr) : TF_EntryGrid2(parent) {
                consulta = new TQuery(this);
                consulta->SQL.Add("SELECT 1 AS um");
                MainTable = consulta;
            }
            void FormDestroy() override {
                // The base closes MainTable first, so the log reads "fechada". Had the derived
                // part already been destroyed, this override would not run and the log would stay
                // empty.
                TF_EntryGrid2::FormDestroy();
                *log << QString("derivado, consulta %1").arg(consulta->Active() ? "aberta" : "fechada");
            }
        };
        QStringList log;
        auto* f = CriaForm<TF_TstHolder>();
        f->log = &log;
        f->consulta->Open();
        delete f;
        QCOMPARE(log, QStringList{"derivado, consulta fechada"});
        {
            QWidget dono;
            auto* g = CriaForm<TF_TstHolder>(&dono);
            g->log = &log;
        }
        // One entry for each form shows that FormDestroy ran exactly once in both ways of
        // deletion.
        QCOMPARE(log.size(), 2);
    }

    void textos_por_idioma() {
        // without the library started the tables give Portuguese
        QCOMPARE(TF_EntryGrid5::IDS_0(), QString("Listagem "));
        // The form stays alive through the language changes below, so its captions must be
        // rewritten in place.
        TF_TstBrowse f;
        QCOMPARE(f.B_Localiza->text(), QString("&Localiza"));
        QCOMPARE(f.Sair1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        QCOMPARE(f.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        QVERIFY(f.B_Pesquisa_Principal->isHidden());

        // the table follows the library's language dispatcher (runs last: the data module
        // registers its own "Data_Base" handle)
        DataModule_Library = new TDataModule_Library;
        DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
        // Pending events are run first so that the change has reached the open form. Language 3
        // gives the English texts and 2 the Spanish ones.
        QCoreApplication::processEvents();
        QCOMPARE(TF_EntryGrid5::IDS_0(), QString("Report"));
        QCOMPARE(f.B_Novo->text(), QString("&New"));
        QCOMPARE(f.Exclui1->text(), QString("&Delete"));
        DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(2);
        QCoreApplication::processEvents();
        QCOMPARE(TF_EntryGrid5::IDS_0(), QString("Listado"));
        QCOMPARE(f.B_Localiza->text(), QString("En&contra"));
        DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
        delete DataModule_Library;
        DataModule_Library = nullptr;
    }
};

// Widgets need a full QApplication, which QTEST_MAIN creates. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_entry_grid)
#include "tst_entry_grid.moc"
