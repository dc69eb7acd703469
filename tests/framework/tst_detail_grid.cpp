/*
 * Drives modal detail forms that insert, change and delete rows of a real table through a query
 * with cached updates. A test queues an action for the form, then makes the call that opens it;
 * that call blocks until the action has closed the form, so the action must be queued first.
 * Afterwards the test compares what the query holds with what the table holds. Errors caught while
 * the form is open are collected as text rather than shown, and the rows, rights and query are set
 * up again before each test. A browse screen wired to the same detail form covers the whole round.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/forms/C_DetailGrid2.h"
#include "framework/forms/C_DetailGrid5.h"
#include "framework/forms/C_EntryGrid5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// The query a browse form hands to its detail form: cached updates and the row's statements.
static void preparaConsulta(TQuery& q, TUpdateSQL& upd) {
    // The fixed order by id matters to the tests: First() has to land on row 1, whose name they
    // then look up in the table.
    q.SQL.Add("SELECT * FROM (SELECT id, nome FROM kerva.tst_detalhe) T");
    q.SQL.Add("/* Clausula WHERE */");
    q.SQL.Add("/* Clausula ORDER BY */");
    q.SQL.Add("ORDER BY \"id\"");
    // With cached updates an edit stays in the query until it is applied, so a test can find a
    // typed name in the query while the table still has the old one.
    q.SetCachedUpdates(true);
    upd.InsertSQL.Add("INSERT INTO kerva.tst_detalhe (id, nome) VALUES (:ID, :NOME)");
    // SET takes the new id and WHERE the old one, so a row whose id was itself edited is still
    // found in the table.
    upd.ModifySQL.Add("UPDATE kerva.tst_detalhe SET id = :ID, nome = :NOME WHERE id = :OLD_ID");
    upd.DeleteSQL.Add("DELETE FROM kerva.tst_detalhe WHERE id = :OLD_ID");
    q.SetUpdateObject(&upd);
}

// A detail screen on the bases: two edits, a child grid and a button of its own.
template <class Base> class TF_TstDetalhe : public Base {
public:
    // The edits reach the record through this source. It has no dataset until FormShow(), since
    // the query arrives only with the call that opens the form.
    TDataSource* DS = nullptr;
    TDBEdit* DBEdit1 = nullptr;
    TDBEdit* DBEdit2 = nullptr;
    TDBGrid* GradeFilhos = nullptr;
    QToolButton* B_Extra = nullptr;
    // Counts how often DBEdit2 was left, which shows whether saving runs the exit handler of the
    // focused edit, and how many times.
    int saidas = 0;
    // Counts the runs of FormShow(); starting another row from inside the open form has to raise
    // it from 1 to 2.
    int mostras = 0;

    explicit TF_TstDetalhe(QWidget* parent = nullptr) : Base(parent) {
        DS = new TDataSource(this);
        DBEdit1 = new TDBEdit(this);
        DBEdit1->setObjectName("DBEdit1");
        DBEdit1->SetDataSource(DS);
        DBEdit1->SetDataField("ID");
        DBEdit2 = new TDBEdit(this);
        DBEdit2->setObjectName("DBEdit2");
        DBEdit2->SetDataSource(DS);
        DBEdit2->SetDataField("NOME");
        DBEdit2->OnExit = [this](QObject*) { ++saidas; };
        GradeFilhos = new TDBGrid(this);
        GradeFilhos->setObjectName("GradeFilhos");
        B_Extra = new QToolButton(this);
        B_Extra->setObjectName("B_Extra");
        // The base depends on the template parameter, so its members are found only when named
        // through this->.
        this->FormLayout->addWidget(DBEdit1);
        this->FormLayout->addWidget(DBEdit2);
        this->FormLayout->addWidget(GradeFilhos);
        this->FormLayout->addWidget(B_Extra);
    }
    // Attaches the dataset and picks the first field before calling the base, so that the base's
    // show logic already finds both in place.
    void FormShow() override {
        ++mostras;
        DS->SetDataSet(this->MainTable);
        this->FirstTabField = DBEdit2;
        Base::FormShow();
    }
};
using TF_Detalhe5 = TF_TstDetalhe<TF_DetailGrid5>;
using TF_Detalhe2 = TF_TstDetalhe<TF_DetailGrid2>;

// A browse screen and its detail form on the same table: the whole round.
class TF_TstBrowseDetalhe : public TF_EntryGrid5 {
public:
    // Created once with the screen and reused for new, changed and deleted rows.
    TF_Detalhe5* Detalhe = nullptr;
    TDBGrid* cxGrid = nullptr;
    TF_TstBrowseDetalhe() {
        setWindowTitle("Cadastro de Teste");
        MainTable->SQL.Add("SELECT * FROM (SELECT id, nome FROM kerva.tst_detalhe) T");
        UPD_MainTable->InsertSQL.Add("INSERT INTO kerva.tst_detalhe (id, nome) VALUES (:ID, :NOME)");
        UPD_MainTable->ModifySQL.Add(
            "UPDATE kerva.tst_detalhe SET id = :ID, nome = :NOME WHERE id = :OLD_ID");
        UPD_MainTable->DeleteSQL.Add("DELETE FROM kerva.tst_detalhe WHERE id = :OLD_ID");
        cxGrid = new TDBGrid(this);
        cxGrid->SetDataSource(DS_MainTable);
        cxGrid->AddColumn("ID", "Código", 60);
        cxGrid->AddColumn("NOME", "Nome", 200);
        cxGrid->ApplyColumns();
        // Hands the clicked column to CliqueTitulo(), which the round-trip test calls directly to
        // sort by name.
        cxGrid->OnTitleClick = [this](TColumn& c) { CliqueTitulo(c); };
        // cxGrid is declared in this class only; the base learns of the grid through its own
        // member Grid.
        Grid = cxGrid;
        FormLayout->addWidget(cxGrid, 1);
        Detalhe = new TF_Detalhe5(this);
        // The detail form works on the browse's own query, passed by reference, so a saved row
        // counts there as well: 2 records become 3 after one is created.
        QObject::connect(B_Novo, &QToolButton::clicked, this,
                         [this] { Executa([this] { Detalhe->NovoRegistro(*MainTable); }); });
    }
    // The base handler runs first, so an exception thrown there keeps the detail form from
    // opening.
    void B_AlteraClick() override {
        TF_EntryGrid5::B_AlteraClick();
        Detalhe->AlteraRegistro(*MainTable);
    }
    // With true the form asks before deleting and the answer decides; the last argument counts
    // only when nothing is asked, as the rows of exclusao_data() show.
    void B_ExcluiClick() override {
        TF_EntryGrid5::B_ExcluiClick();
        Detalhe->ExcluiRegistro(*MainTable, true, 0);
    }
};

// Qt Test calls initTestCase() once, then init() and cleanup() around each test function, and
// around each data row where a _data slot supplies rows. The database lives for the whole run, the
// query for one test.
class tst_detail_grid : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;
    // Messages that reached the error handler since init(). A refused save must leave exactly one
    // here, a good one none.
    QStringList erros;
    std::unique_ptr<TQuery> q;
    std::unique_ptr<TUpdateSQL> upd;

    // Acts on the detail form once it is shown modally; a step that fails closes it.
    template <class D> void quandoModal(std::function<void(D*)> acao) {
        // A repeating timer polls because the form does not exist as a modal window yet when this
        // is called; its ticks go on arriving inside the form's own event loop.
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, acao] {
            // once the form is active: a step that ran before the window manager activated it
            // would type into a control that never had the focus
            if (auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
                d && d->isVisible() && d->isActiveWindow()) {
                // Stopped before the action runs, since typing and clicking may process events and
                // a further tick would start the action a second time. The timer is in the middle
                // of its own signal, hence deleteLater() and not delete.
                t->stop();
                t->deleteLater();
                acao(d);
            }
        });
        t->start();
    }
    // Replaces the current user's row of rights: 1 takes the update right away, 0 gives it back.
    // Deleting first leaves one row however often this is called.
    void permissoes(int noUpdate) {
        tdb->exec("DELETE FROM kerva.permissao_usuario WHERE usuario = kerva.usuario()");
        tdb->exec(
            QString("INSERT INTO kerva.permissao_usuario VALUES (kerva.usuario(), 0, %1, 0)").arg(noUpdate));
    }
    // Reads the table itself and not the cached query, so it tells what was really stored.
    QString nomeNoBanco(int id) {
        return tdb->scalar(QString("SELECT nome FROM kerva.tst_detalhe WHERE id = %1").arg(id)).toString();
    }
    // Sends key events as a user would, instead of setting the text. Moving the focus first makes
    // the edit left behind run its exit handler, and selecting everything makes the typed text
    // replace the old value rather than extend it.
    static void digita(QLineEdit* e, const QString& texto) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        // The CHECK gives the tests a name that the form accepts and the database refuses.
        tdb->exec("CREATE TABLE kerva.tst_detalhe (id numeric(5) PRIMARY KEY, "
                  "nome varchar(30) NOT NULL CHECK (nome <> 'RUIM'))");
        // The foreign key makes the database refuse to delete a parent that still has a child row;
        // init() gives one to row 2.
        tdb->exec("CREATE TABLE kerva.tst_detalhe_filho (id numeric(5) REFERENCES kerva.tst_detalhe)");
        // An error caught during a click ends up in the list, where a test can count it, and no
        // box opens to block the run.
        SetErrorHandler([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    void cleanupTestCase() {
        // The handler holds a pointer to this object, so it is taken out before the object goes.
        SetErrorHandler(nullptr);
        tdb.reset();
    }
    void init() {
        erros.clear();
        // Child rows go first, as the foreign key would refuse to delete a parent still in use.
        tdb->exec("DELETE FROM kerva.tst_detalhe_filho");
        tdb->exec("DELETE FROM kerva.tst_detalhe");
        tdb->exec("INSERT INTO kerva.tst_detalhe VALUES (1, 'ITAU'), (2, 'SAFRA')");
        tdb->exec("INSERT INTO kerva.tst_detalhe_filho VALUES (2)");
        // Restores the update right, which a previous test may have taken away.
        permissoes(0);
        upd = std::make_unique<TUpdateSQL>();
        q = std::make_unique<TQuery>();
        preparaConsulta(*q, *upd);
        // Opened last, so that the query starts with the two rows just inserted.
        q->Open();
    }
    void cleanup() {
        // The query goes before upd, whose address it was given in preparaConsulta().
        q.reset();
        upd.reset();
    }

    void novo_e_grava() {
        ScriptedDialogService dialogos;
        TF_Detalhe5 f;
        // Starts at a value no count can give, so the comparison fails if the action never reaches
        // its end.
        int saidasAoGravar = -1;
        quandoModal<TF_Detalhe5>([&](TF_Detalhe5* d) {
            QCOMPARE(d->MainTable->State(), dsInsert);
            digita(d->DBEdit1, "3");
            digita(d->DBEdit2, "BRADESCO");
            // Taken after the typing, so that the difference holds only the exits caused by the
            // save itself.
            const int antes = d->saidas;
            d->B_Grava->click();
            saidasAoGravar = d->saidas - antes;
        });
        f.NovoRegistro(*q);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QCOMPARE(nomeNoBanco(3), QString("BRADESCO"));
        QCOMPARE(q->State(), dsBrowse);
        QVERIFY(!q->UpdatesPending());
        QVERIFY(!q->Database().InTransaction());
        // the exit handler of the focused edit ran once, before the save
        QCOMPARE(saidasAoGravar, 1);
        QVERIFY(dialogos.records().isEmpty());
    }

    // B_Novo pressed inside the open form saves the typed row and starts another without closing.
    // Leaving that second row untouched must neither ask nor store anything.
    void novo_grava_e_insere_outro() {
        ScriptedDialogService dialogos;
        TF_Detalhe2 f;
        QList<bool> commits;
        // The argument tells a deletion (true) from a save (false).
        f.OnCommit = [&](bool exclusao) { commits << exclusao; };
        quandoModal<TF_Detalhe2>([](TF_Detalhe2* d) {
            digita(d->DBEdit1, "3");
            digita(d->DBEdit2, "BB");
            d->B_Novo->click();
            // a new row, and the screen's show logic ran again for it
            QCOMPARE(d->MainTable->State(), dsInsert);
            QCOMPARE(d->mostras, 2);
            d->B_Sair->click(); // the untouched new row: nothing asked
        });
        f.NovoRegistro(*q);
        QCOMPARE(nomeNoBanco(3), QString("BB"));
        // A single entry, for the row BB; the abandoned second row commits nothing.
        QCOMPARE(commits, QList<bool>{false});
        QCOMPARE(q->State(), dsBrowse);
        // ITAU, SAFRA and BB make 3, so the empty new row did not stay in the query.
        QCOMPARE(q->RecordCount(), 3);
    }

    void pergunta_ao_fechar_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("noBanco");
        QTest::addColumn<QString>("naConsulta");
        QTest::newRow("sim grava") << int(mrYes) << "CITI"
                                   << "CITI";
        QTest::newRow("nao descarta") << int(mrNo) << "ITAU"
                                      << "ITAU";
        // The cancelled question is followed by a second close answered with no, so ITAU is
        // expected in both places here too.
        QTest::newRow("cancela mantem aberta") << int(mrCancel) << "ITAU"
                                               << "ITAU";
    }
    // Changes ITAU to CITI in row 1 and leaves by B_Sair without saving, so that the form has to
    // ask. Yes must store CITI; no must bring ITAU back in the query as well.
    void pergunta_ao_fechar() {
        QFETCH(int, resposta);
        QFETCH(QString, noBanco);
        QFETCH(QString, naConsulta);
        ScriptedDialogService dialogos;
        TF_Detalhe5 f;
        bool abertaDepoisDoCancela = false;
        quandoModal<TF_Detalhe5>([&](TF_Detalhe5* d) {
            digita(d->DBEdit2, "CITI");
            // Queued before the click, because the question is put and answered while click() is
            // still running.
            dialogos.answer(resposta);
            d->B_Sair->click();
            // Cancel leaves the form open with the typed text, so a second close is needed;
            // without it AlteraRegistro() would not return.
            if (resposta == mrCancel) {
                abertaDepoisDoCancela = d->isVisible() && d->MainTable->State() == dsEdit;
                QCOMPARE(d->DBEdit2->text(), QString("CITI"));
                dialogos.answer(mrNo);
                d->B_Sair->click();
            }
        });
        q->First();
        f.AlteraRegistro(*q);
        // Looks at the first message only, as the cancel case asks twice.
        QCOMPARE(dialogos.messages().first(), QString("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(dialogos.records().first().buttons, mbYesNoCancel);
        // Serves all three answers: the flag stays false for yes and no, and must be true for
        // cancel.
        QCOMPARE(abertaDepoisDoCancela, resposta == mrCancel);
        QCOMPARE(nomeNoBanco(1), noBanco);
        QCOMPARE(q->FieldByName("NOME").AsString(), naConsulta);
        QCOMPARE(q->State(), dsBrowse);
        QVERIFY(!q->UpdatesPending());
    }

    // The name breaks the table's CHECK, so the save fails in the database. The form must stay
    // open in edit state with the typed text, for the user to correct it.
    void gravacao_recusada_mantem_a_tela() {
        ScriptedDialogService dialogos;
        TF_Detalhe5 f;
        // A failing QCOMPARE or QVERIFY in the lambda returns from the lambda alone. The flag is
        // set after the checks, so it proves that they were all reached.
        bool conferido = false;
        quandoModal<TF_Detalhe5>([&](TF_Detalhe5* d) {
            digita(d->DBEdit2, "RUIM");
            d->B_Grava->click();
            QCOMPARE(erros.size(), 1);
            QVERIFY(d->isVisible());
            QCOMPARE(d->MainTable->State(), dsEdit);
            QCOMPARE(d->MainTable->FieldByName("NOME").AsString(), QString("RUIM"));
            QCOMPARE(d->DBEdit2->text(), QString("RUIM"));
            // The failed save must not leave its transaction open.
            QVERIFY(!d->MainTable->Database().InTransaction());
            conferido = true;
            // Answers no to the question on leaving, which discards RUIM and gives the query its
            // ITAU back.
            dialogos.answer(mrNo);
            d->B_Sair->click();
        });
        q->First();
        f.AlteraRegistro(*q);
        QVERIFY(conferido);
        QCOMPARE(nomeNoBanco(1), QString("ITAU"));
        QCOMPARE(q->FieldByName("NOME").AsString(), QString("ITAU"));
    }

    // A step of the save that catches its own database error leaves the transaction aborted:
    // the commit must fail, and the form stays open in edit state with the typed values.
    void erro_engolido_no_commit_nao_parece_gravado() {
        ScriptedDialogService dialogos;
        TF_Detalhe2 f;
        f.OnCommit = [this](bool) {
            try {
                // Id 2 already belongs to SAFRA, so this insert breaks the primary key. The catch
                // hides that from the form, which can notice it only when it commits.
                q->Database().ExecSQL("INSERT INTO kerva.tst_detalhe VALUES (2, 'DUPLICADO')");
            } catch (const EDatabaseError&) {
            }
        };
        bool conferido = false;
        quandoModal<TF_Detalhe2>([&](TF_Detalhe2* d) {
            digita(d->DBEdit2, "NOVO NOME");
            d->B_Grava->click();
            // The one error is that of the save; the insert's own was swallowed and never reached
            // the handler.
            QCOMPARE(erros.size(), 1);
            QVERIFY(d->isVisible());
            QCOMPARE(d->MainTable->State(), dsEdit);
            QCOMPARE(d->MainTable->FieldByName("NOME").AsString(), QString("NOVO NOME"));
            QVERIFY(!d->MainTable->Database().InTransaction());
            conferido = true;
            dialogos.answer(mrNo);
            d->B_Sair->click();
        });
        q->First();
        f.AlteraRegistro(*q);
        QVERIFY(conferido);
        QCOMPARE(nomeNoBanco(1), QString("ITAU"));
    }

    // Insert adds a child row in a grid that carries the child menu, and is "&Novo" elsewhere.
    void tecla_insert_na_grade_filha_e_no_formulario() {
        TF_Detalhe2 f;
        // Gives the child grid the child menu, which is what makes Insert mean Adiciona1 there.
        f.UsaPopupMenu2(f.GradeFilhos);
        f.B_Novo->setEnabled(false); // the count is enough: no save
        int adiciona = 0, novo = 0;
        connect(f.Adiciona1, &QAction::triggered, this, [&] { ++adiciona; });
        connect(f.Novo1, &QAction::triggered, this, [&] { ++novo; });
        f.show();
        f.activateWindow();
        // Key focus needs an active window, and activation arrives from the window system some
        // time after the request.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.GradeFilhos->setFocus();
        QTest::keyClick(f.GradeFilhos, Qt::Key_Insert);
        QCOMPARE(adiciona, 1);
        QCOMPARE(novo, 0);
        f.DBEdit2->setFocus();
        // The same key outside the grid: only the count for Novo1 goes up, that for Adiciona1
        // stays at 1.
        QTest::keyClick(f.DBEdit2, Qt::Key_Insert);
        QCOMPARE(adiciona, 1);
        QCOMPARE(novo, 1);
        // a child menu switched off does not hand the key to "&Novo"
        f.Adiciona1->setEnabled(false);
        f.GradeFilhos->setFocus();
        QTest::keyClick(f.GradeFilhos, Qt::Key_Insert);
        QCOMPARE(adiciona, 1);
        QCOMPARE(novo, 1);
        QCOMPARE(f.GradeFilhos->contextMenuPolicy(), Qt::CustomContextMenu);
        f.hide();
    }

    void saida_recusada_impede_a_gravacao() {
        // the exit handler is where a screen checks a typed code; its refusal stops the save
        ScriptedDialogService dialogos;
        TF_Detalhe2 f;
        // Takes the place of the counting handler set by the constructor. Abort() ends the save
        // without a message to the user.
        f.DBEdit2->OnExit = [&](QObject*) {
            if (f.DBEdit2->text() == "X")
                Abort();
        };
        bool conferido = false;
        quandoModal<TF_Detalhe2>([&](TF_Detalhe2* d) {
            digita(d->DBEdit2, "X");
            d->B_Grava->click();
            QVERIFY(d->isVisible());
            QCOMPARE(d->MainTable->State(), dsEdit);
            // The focus must be on the refused field, ready for another value.
            QVERIFY(d->DBEdit2->hasFocus());
            QVERIFY(!d->MainTable->Database().InTransaction());
            QVERIFY(d->DBEdit2->OnExit); // handed back
            conferido = true;
            dialogos.answer(mrNo);
            d->B_Sair->click();
        });
        q->First();
        f.AlteraRegistro(*q);
        QVERIFY(conferido);
        QCOMPARE(nomeNoBanco(1), QString("ITAU"));
    }

    // Opens one form twice, first without the update right and then with it, to check that what
    // the first opening switched off is switched on again, but only where it was on before.
    void somente_leitura_e_restauracao() {
        ScriptedDialogService dialogos;
        TF_Detalhe5 f;
        f.GradeFilhos->SetReadOnly(false);
        // Switched off before the form opens, so that a restore which simply enabled everything
        // would be caught.
        f.B_Extra->setEnabled(false); // recorded as it was
        permissoes(1);
        bool conferido = false;
        quandoModal<TF_Detalhe5>([&](TF_Detalhe5* d) {
            // Without the update right, saving and adding are off in both buttons and menu
            // actions, while leaving stays possible.
            QVERIFY(!d->B_Novo->isEnabled());
            QVERIFY(!d->B_Grava->isEnabled());
            QVERIFY(d->B_Sair->isEnabled());
            QVERIFY(!d->Novo1->isEnabled());
            QVERIFY(!d->Grava1->isEnabled());
            QVERIFY(!d->Adiciona1->isEnabled());
            QVERIFY(d->Sair1->isEnabled());
            QVERIFY(d->GradeFilhos->ReadOnly());
            QVERIFY(!d->ShowHandlerActive());
            // Tries to type all the same; neither the query nor the table may end up with this
            // text.
            digita(d->DBEdit2, "MUDOU");
            conferido = true;
            d->B_Sair->click(); // no question without the update right
        });
        q->First();
        f.AlteraRegistro(*q);
        QVERIFY(conferido);
        QVERIFY(dialogos.records().isEmpty());
        QCOMPARE(q->State(), dsBrowse);
        QCOMPARE(q->FieldByName("NOME").AsString(), QString("ITAU"));
        QCOMPARE(nomeNoBanco(1), QString("ITAU"));
        // More than one control had its earlier state recorded, to be restored at a later opening.
        QVERIFY(f.SavedObjectsCount() > 1);

        // the next new row gives every control its recorded state back
        permissoes(0);
        // Cleared so that the second opening has to prove by itself that its checks ran.
        conferido = false;
        quandoModal<TF_Detalhe5>([&](TF_Detalhe5* d) {
            QVERIFY(d->B_Novo->isEnabled());
            QVERIFY(d->B_Grava->isEnabled());
            QVERIFY(d->Novo1->isEnabled());
            // Was off before the first opening, so off is the state to return to.
            QVERIFY(!d->B_Extra->isEnabled());
            QVERIFY(!d->GradeFilhos->ReadOnly());
            QVERIFY(d->ShowHandlerActive());
            conferido = true;
            d->B_Sair->click();
        });
        f.NovoRegistro(*q);
        QVERIFY(conferido);
        // The records are dropped once restored, so the next opening starts from fresh ones.
        QCOMPARE(f.SavedObjectsCount(), 0);
        QCOMPARE(q->RecordCount(), 2);
    }

    void exclusao_data() {
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("retorno"); // the answer given or assumed
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("excluido");
        QTest::addColumn<bool>("falha");
        QTest::newRow("nao") << true << int(mrNo) << 1 << false << false;
        QTest::newRow("sim") << true << int(mrYes) << 1 << true << false;
        // Nothing is asked, so the argument stands in for the answer, and 0 is not yes: the row
        // stays.
        QTest::newRow("sem pergunta, retorno 0") << false << 0 << 1 << false << false;
        QTest::newRow("sem pergunta, retorno sim") << false << int(mrYes) << 1 << true << false;
        // Row 2 has a child row, so the foreign key refuses the deletion even after a yes.
        QTest::newRow("recusada pelo banco") << true << int(mrYes) << 2 << false << true;
    }
    // Example "sim": row 1 is deleted after a yes, so the table has 0 rows with id 1, the query 1
    // record and the commit list one true. When the deletion is declined or refused, both records
    // and an empty list remain.
    void exclusao() {
        QFETCH(bool, pergunta);
        QFETCH(int, retorno);
        QFETCH(int, id);
        QFETCH(bool, excluido);
        QFETCH(bool, falha);
        ScriptedDialogService dialogos;
        // An answer is queued only where a question is due; a box opened without one makes the
        // scripted service throw.
        if (pergunta)
            dialogos.answer(retorno);
        TF_Detalhe5 f;
        QList<bool> commits;
        f.OnCommit = [&](bool exclusao) { commits << exclusao; };
        QVERIFY(q->Locate("ID", id));
        bool lancou = false;
        // Called directly and not by a click, so a database error arrives here as an exception and
        // not in erros.
        try {
            f.ExcluiRegistro(*q, pergunta, pergunta ? 0 : retorno);
        } catch (const EDatabaseError&) {
            lancou = true;
        }
        QCOMPARE(lancou, falha);
        QCOMPARE(dialogos.messages(), pergunta ? QStringList{"Deseja excluir registro?"} : QStringList{});
        QCOMPARE(tdb->scalar(QString("SELECT count(*) FROM kerva.tst_detalhe WHERE id = %1").arg(id)).toInt(),
                 excluido ? 0 : 1);
        QCOMPARE(q->RecordCount(), excluido ? 1 : 2);
        QCOMPARE(commits, excluido ? QList<bool>{true} : QList<bool>{});
        QVERIFY(!q->UpdatesPending());
        QVERIFY(!q->Database().InTransaction());
    }

    void exclusao_detail_grid2_pergunta_sempre() {
        ScriptedDialogService dialogos;
        dialogos.answer(mrYes);
        TF_Detalhe2 f;
        q->First();
        // Passes no flag for the question, unlike the calls on TF_Detalhe5, and must still ask.
        f.ExcluiRegistro(*q);
        QCOMPARE(dialogos.messages(), QStringList{"Deseja excluir registro?"});
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.tst_detalhe").toInt(), 1);
    }

    // The transaction is already open when the form starts work, and Grava() must commit it
    // although it was begun by the caller. The form is never shown: the methods are called
    // directly.
    void transacao_do_chamador_e_commitada() {
        TF_Detalhe5 f;
        TDatabase& db = q->Database();
        db.StartTransaction();
        q->First();
        // Set by hand before Altera(), as no opening call supplies the query here.
        f.MainTable = q.get();
        f.Altera();
        q->FieldByName("NOME").SetValue("ABC");
        f.Grava();
        QVERIFY(!db.InTransaction());
        QCOMPARE(nomeNoBanco(1), QString("ABC"));
    }

    void ciclo_completo_pela_tela_de_consulta() {
        ScriptedDialogService dialogos;
        // The unique_ptr owns the screen, and the detail form goes with it as its child.
        std::unique_ptr<TF_TstBrowseDetalhe> f(CriaForm<TF_TstBrowseDetalhe>());
        f->show();
        QCOMPARE(f->MainTable->RecordCount(), 2);
        // create
        quandoModal<TF_Detalhe5>([](TF_Detalhe5* d) {
            digita(d->DBEdit1, "5");
            digita(d->DBEdit2, "HSBC");
            d->B_Grava->click();
        });
        f->B_Novo->click();
        QCOMPARE(nomeNoBanco(5), QString("HSBC"));
        QCOMPARE(f->MainTable->RecordCount(), 3);
        // sort, then change the first row
        f->CliqueTitulo(f->cxGrid->Columns(1));
        // Column 1 is NOME, so after the sort HSBC comes before ITAU and SAFRA and the first row
        // is the one just created.
        f->MainTable->First();
        QCOMPARE(f->MainTable->FieldByName("NOME").AsString(), QString("HSBC"));
        quandoModal<TF_Detalhe5>([](TF_Detalhe5* d) {
            digita(d->DBEdit2, "HSBC BANK");
            d->B_Grava->click();
        });
        // Changes the current row, so the detail form opens on HSBC, where First() left the query.
        f->B_Altera->click();
        QCOMPARE(nomeNoBanco(5), QString("HSBC BANK"));
        // delete it
        dialogos.answer(mrYes);
        // Deletes through the menu action rather than the button; the answer queued above meets
        // the form's question.
        f->Exclui1->trigger();
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.tst_detalhe WHERE id = 5").toInt(), 0);
        QCOMPARE(f->MainTable->RecordCount(), 2);
        // Two rows are left, so deleting must still be possible.
        QVERIFY(f->B_Exclui->isEnabled());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
    }

    void textos_dos_idiomas() {
        QCOMPARE(TF_DetailGrid5::IDS_0(), QString("Deseja excluir registro?"));
        QCOMPARE(TF_DetailGrid5::IDS_1(), QString("Dados alterados. Deseja gravar o registro?"));
        TF_Detalhe5 f5;
        TF_Detalhe2 f2;
        QCOMPARE(f5.B_Grava->toolTip(), QString("Gravar e fechar a tela"));
        QCOMPARE(f2.B_Grava->toolTip(), QString("Grava e fecha a tela"));
        // The two bases differ in this shortcut as well as in the tooltips, so each is checked on
        // its own.
        QCOMPARE(f5.Modifica1->shortcut(), QKeySequence(Qt::Key_Return));
        QCOMPARE(f2.Modifica1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    }
};

QTEST_MAIN(tst_detail_grid)
#include "tst_detail_grid.moc"
