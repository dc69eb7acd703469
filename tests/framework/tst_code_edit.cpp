/*
 * Tests a data-bound code edit (edit, search button and description) against a database, driven by
 * simulated keys, clicks and modal dialogs. Codigos builds a bank edit and a species edit on a
 * data source; init puts them on a fresh form over three titles, and the last test uses the same
 * pair inside a detail form. Opening a modal dialog blocks the caller, so a test queues its action
 * with quandoModal before triggering the lookup or the form. Message boxes go to a scripted
 * service, and exceptions that reach the error handler collect in erros, which tests expect to
 * stay empty.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Instancias.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/EstadoControles.h"
#include "framework/forms/C_DetailGrid2.h"
#include "framework/forms/C_PesquisaGlobal.h"
#include "framework/forms/C_PesquisaGlobal2.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A title row with two code edits: the bank (numeric code, its name in a field of the row,
// active banks only in the list) and the species (text code, name in a plain label).
struct Codigos {
    TDBCodeEdit* Banco = nullptr;
    TDBCodeEdit* Especie = nullptr;
    int checagens = 0; // runs of the screen's own rule

    void cria(QWidget* pai, TDataSource* ds) {
        auto* layout = new QVBoxLayout(pai);
        auto* linha1 = new QHBoxLayout;
        auto* linha2 = new QHBoxLayout;
        layout->addLayout(linha1);
        layout->addLayout(linha2);

        Banco = new TDBCodeEdit(pai, ds, "CODIGO_BANCO", "dbeBanco", "psqBanco", "dbtBanco", "NOME_BANCO");
        Banco->Button()->setToolTip("Pesquisa Banco");
        // The list hides inactive banks through :ATIVA, which Values supplies, while the check
        // below has no such filter. That difference matters: bank 999 is missing from the list,
        // yet typing it finds a row, so OnCheck can refuse it with its own message.
        Banco->Lookup.SQL = "SELECT codigo_banco \"Código\", nome \"Banco\" FROM kerva.tst_banco "
                            "WHERE ativa = :ATIVA";
        // Columns count from 1 here: column 2 is the bank's name, so picking 341 puts ITAU in
        // NOME_LISTA.
        Banco->Lookup.Fields = {{2, "NOME_LISTA"}};
        Banco->Lookup.Title = "Pesquisa Banco";
        // The first column is the description. ATIVA is selected for OnCheck to read, and PRACA is
        // copied to the field of the same name by the mapping below.
        Banco->Check.SQL = "SELECT nome, ativa, praca FROM kerva.tst_banco WHERE codigo_banco = :CODIGO";
        Banco->Check.Fields = {{"PRACA", "PRACA"}};
        Banco->Check.Message = "Banco não encontrado. Verifique!";
        // When the code is unknown or empty the mapped field is emptied, so the title does not
        // keep the PRACA of the previous bank.
        Banco->Check.ClearFields = true;
        Banco->Values = [] { return QVariantMap{{"ATIVA", 1}}; };
        // The lambda holds the address of this Codigos, so the object must stay where it is once
        // cria has run; a copy would go on counting in the old one. The rule also runs for an
        // empty code, hence the Found() test first: a missing value converts to 0, the same number
        // that marks an inactive bank.
        Banco->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) {
            ++checagens;
            if (row.Found() && row.Value("ATIVA").toInt() == 0) {
                MessageDlg("Banco inativo!", mtWarning);
                Abort();
            }
        };
        Banco->AddTo(linha1);

        // No name field is given, so the description is a plain label filled by looking the code
        // up, not a column of the row.
        Especie = new TDBCodeEdit(pai, ds, "CODIGO_ESPECIE", "dbeEspecie", "psqEspecie", "lblEspecie");
        Especie->Lookup.Dialog = ldPesquisaGlobal;
        // This dialog filters by a word, so its statement has to contain :WordSearch.
        Especie->Lookup.SQL = "SELECT descricao \"Descrição\", codigo \"Código\" FROM kerva.tst_especie "
                              "WHERE usuario = :USUARIO AND upper(descricao) LIKE :WordSearch";
        // The description comes first in this list, so the code to write back is in column 2.
        Especie->Lookup.KeyColumn = 2;
        // The user is part of the condition: RC exists but belongs to BETO, so for ANA it counts
        // as not found.
        Especie->Check.SQL =
            "SELECT descricao FROM kerva.tst_especie WHERE codigo = :CODIGO AND usuario = :USUARIO";
        Especie->Check.Message = "Espécie de título não permitida para o usuário! Por favor, verifique!";
        Especie->Check.MessageType = mtInformation;
        Especie->Values = [] { return QVariantMap{{"USUARIO", "ANA"}}; };
        Especie->AddTo(linha2);
    }
};

// The query of the titles, with cached updates and the row's statements.
void preparaTitulos(TQuery& q, TUpdateSQL& upd) {
    // NOME_LISTA has no table column behind it; the typed NULL gives the lookup a field to write
    // to. The LEFT JOIN keeps title 3, which has no bank, and the order by id lets First and Next
    // reach titles 1, 2 and 3 in turn.
    q.SQL.Add(
        "SELECT t.id, t.codigo_banco, b.nome nome_banco, CAST(NULL AS varchar(30)) nome_lista, t.praca, "
        "t.codigo_especie FROM kerva.tst_titulo t LEFT JOIN kerva.tst_banco b USING (codigo_banco) "
        "ORDER BY t.id");
    q.SetCachedUpdates(true);
    // Only the stored columns are written; NOME_BANCO and NOME_LISTA are for display. OLD_ID finds
    // the title by its id as read.
    upd.ModifySQL.Add("UPDATE kerva.tst_titulo SET codigo_banco = :CODIGO_BANCO, praca = :PRACA, "
                      "codigo_especie = :CODIGO_ESPECIE WHERE id = :OLD_ID");
    q.SetUpdateObject(&upd);
}

// A detail screen with the two code edits.
class TF_TstTitulo : public TF_DetailGrid2 {
public:
    TDataSource* DS = nullptr;
    Codigos c;
    explicit TF_TstTitulo(QWidget* parent = nullptr) : TF_DetailGrid2(parent) {
        // The source has no dataset yet; FormShow attaches it, so the panel can be built before
        // the form knows its table.
        DS = new TDataSource(this);
        auto* painel = new QWidget(this);
        painel->setObjectName("pnlTitulo");
        c.cria(painel, DS);
        FormLayout->addWidget(painel);
    }
    void FormShow() override {
        // Both are set before the base FormShow runs, so it works with edits already bound to the
        // record and with the first field chosen.
        DS->SetDataSet(MainTable);
        FirstTabField = c.Banco->Edit();
        TF_DetailGrid2::FormShow();
    }
};

} // namespace

class tst_code_edit : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<TQuery> q;
    std::unique_ptr<TUpdateSQL> upd;
    std::unique_ptr<TDataSource> ds;
    std::unique_ptr<QWidget> form;
    // An edit without data, used as the place to go when a test leaves a code edit.
    QLineEdit* outro = nullptr;
    Codigos c;
    QStringList erros;

    // Acts on the next modal dialog of that class once it is on screen.
    template <class D> void quandoModal(std::function<void(D*)> acao) {
        // The timer has to be running before the dialog opens, because the call that opens it
        // returns only after it closes; the ticks arrive through the dialog's own event loop.
        auto* t = new QTimer(this);
        t->setInterval(10);
        // The action is copied into the connection since it outlives this call. Whatever it
        // captures by reference must still exist when the dialog appears.
        connect(t, &QTimer::timeout, this, [t, acao] {
            if (auto* d = dynamic_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                // Stopped before anything else: the wait and the action below process events, and
                // another tick would run the action a second time.
                t->stop();
                t->deleteLater();
                if (!QTest::qWaitForWindowActive(d)) // typing goes where a user would type
                    qWarning("the dialog did not become active");
                acao(d);
            }
        });
        t->start();
    }
    // Replaces the whole text through key events. Selecting first makes the typing overwrite the
    // old code; for an empty text Delete is pressed, since keyClicks with no characters sends
    // nothing and the old code would remain.
    static void digita(QLineEdit* e, const QString& texto) {
        e->setFocus();
        e->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texto);
    }
    // Leaves exactly one row for the current database user. Passing 1 takes the update right away,
    // passing 0 gives it back.
    void permissoes(int noUpdate) {
        tdb->exec("DELETE FROM kerva.permissao_usuario WHERE usuario = kerva.usuario()");
        tdb->exec(
            QString("INSERT INTO kerva.permissao_usuario VALUES (kerva.usuario(), 0, %1, 0)").arg(noUpdate));
    }
    QString campo(const char* nome) { return q->FieldByName(nome).AsString(); }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CREATE TABLE kerva.tst_banco (codigo_banco numeric(5) PRIMARY KEY, nome varchar(30), "
                  "ativa numeric(1), praca varchar(20))");
        tdb->exec("INSERT INTO kerva.tst_banco VALUES (1, 'BANCO DO BRASIL', 1, 'BRASILIA'), "
                  "(237, 'BRADESCO', 1, 'OSASCO'), (341, 'ITAU', 1, 'SAO PAULO'), (999, 'EXTINTO', 0, 'X')");
        tdb->exec("CREATE TABLE kerva.tst_especie (codigo varchar(20), descricao varchar(30), usuario "
                  "varchar(30))");
        // D''A is SQL spelling for the code D'A. RC is the one species of another user, the case
        // the check must refuse.
        tdb->exec(
            "INSERT INTO kerva.tst_especie VALUES ('DM', 'DUPLICATA', 'ANA'), ('D''A', 'DE ACORDO', 'ANA'), "
            "('NF', 'NOTA FISCAL', 'ANA'), ('RC', 'RECIBO', 'BETO')");
        tdb->exec("CREATE TABLE kerva.tst_titulo (id numeric(5) PRIMARY KEY, codigo_banco numeric(5), "
                  "praca varchar(20), codigo_especie varchar(20))");
        SetErrorHandler([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        CriaInstancias();
    }
    void cleanupTestCase() {
        // Undoes initTestCase in reverse. The handler captures this object, so it is removed
        // before the object goes away.
        LiberaInstancias();
        SetErrorHandler(nullptr);
        tdb.reset();
    }
    void init() {
        erros.clear();
        tdb->exec("DELETE FROM kerva.tst_titulo");
        // Title 1 has a bank and a species ANA may use, title 2 a species she may not, and title 3
        // no codes at all. Changes made by an earlier test are gone.
        tdb->exec(
            "INSERT INTO kerva.tst_titulo VALUES (1, 237, 'OSASCO', 'DM'), (2, 341, 'SAO PAULO', 'RC'), "
            "(3, NULL, NULL, NULL)");
        // Set again for each test, because one that stops at a failed check may leave the right
        // withdrawn.
        permissoes(0);
        upd = std::make_unique<TUpdateSQL>();
        q = std::make_unique<TQuery>();
        preparaTitulos(*q, *upd);
        q->Open();
        ds = std::make_unique<TDataSource>(q.get());
        form = std::make_unique<QWidget>();
        auto* pecas = new QWidget(form.get());
        // Starts the rule counter at zero and drops the pointers to the previous form's edits
        // before cria sets new ones.
        c = Codigos{};
        c.cria(pecas, ds.get());
        outro = new QLineEdit(form.get());
        outro->setObjectName("outro");
        auto* l = new QVBoxLayout(form.get());
        l->addWidget(pecas);
        l->addWidget(outro);
        form->show();
        form->activateWindow();
        // Focus changes reach the widgets only in an active window, and the exit checks depend on
        // them.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        // The order goes from user to used: widgets, data source, query, then the update object
        // the query points to.
        form.reset();
        ds.reset();
        q.reset();
        upd.reset();
    }

    // The description is a TDBText when a name field was given, as for the bank, and an ordinary
    // label otherwise. The button takes no focus, so clicking it does not leave the edit and set
    // off an exit check.
    void piecesCarryTheirNames() {
        QCOMPARE(form->findChild<TDBEdit*>("dbeBanco"), c.Banco->Edit());
        QCOMPARE(form->findChild<QToolButton*>("psqBanco"), c.Banco->Button());
        QVERIFY(qobject_cast<TDBText*>(form->findChild<QLabel*>("dbtBanco")));
        QVERIFY(!qobject_cast<TDBText*>(form->findChild<QLabel*>("lblEspecie")));
        QCOMPARE(c.Banco->Button()->focusPolicy(), Qt::NoFocus);
        // the record as shown: the name from the row, the species looked up
        QCOMPARE(c.Banco->Description()->text(), QString("BRADESCO"));
        QCOMPARE(c.Especie->Description()->text(), QString("DUPLICATA"));
    }

    // F3 in the edit and the button run the shared dialog the edit names; the chosen row writes
    // the code and the mapped column, the check describes it; the dialog's caption comes back.
    void lookupWritesCodeAndDescription_data() {
        QTest::addColumn<int>("dialogo");
        QTest::addColumn<bool>("porF3");
        QTest::newRow("third dialog by F3") << int(ldPesquisaGlobal5) << true;
        QTest::newRow("third dialog by the button") << int(ldPesquisaGlobal5) << false;
        QTest::newRow("second dialog") << int(ldPesquisaGlobal2) << true;
        QTest::newRow("first dialog") << int(ldPesquisaGlobal) << true;
    }
    // Picks bank 341 and follows it through: the list fills NOME_LISTA, the check fills NOME_BANCO
    // and PRACA, and the screen's rule runs once. The dialog action has to be queued before F3 or
    // the click.
    void lookupWritesCodeAndDescription() {
        QFETCH(int, dialogo);
        QFETCH(bool, porF3);
        ScriptedDialogService dlg;
        c.Banco->Lookup.Dialog = TLookupDialog(dialogo);
        if (dialogo == ldPesquisaGlobal)
            c.Banco->Lookup.SQL += " AND upper(nome) LIKE :WordSearch";
        QStringList listados;
        QString titulo;
        // Generic because the dialogs are separate classes that share the names used here: Query
        // and B_OK.
        auto escolhe = [&](auto* d) {
            titulo = d->windowTitle();
            // Fields(1) counts from 0 and so is the second column, the name, unlike the column
            // numbers in Lookup. The names are sorted because the statement gives no order.
            for (d->Query.First(); !d->Query.Eof(); d->Query.Next())
                listados << d->Query.Fields(1).AsString();
            listados.sort();
            // The loop above ended past the last row, so the cursor must be put on a bank before
            // OK is clicked.
            d->Query.Locate("Código", 341);
            d->B_OK->click();
        };
        if (dialogo == ldPesquisaGlobal5)
            quandoModal<TF_PesquisaGlobal5>(escolhe);
        else if (dialogo == ldPesquisaGlobal2)
            quandoModal<TF_PesquisaGlobal2>(escolhe);
        else
            quandoModal<TF_PesquisaGlobal>(escolhe);
        q->First();
        if (porF3) {
            c.Banco->Edit()->setFocus();
            QTest::keyClick(c.Banco->Edit(), Qt::Key_F3);
        } else {
            // Starting from another widget shows that the lookup itself brings the focus to the
            // code edit.
            outro->setFocus();
            c.Banco->Button()->click();
        }
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QCOMPARE(listados, (QStringList{"BANCO DO BRASIL", "BRADESCO", "ITAU"})); // ATIVA bound
        QCOMPARE(titulo, QString("Pesquisa Banco"));
        // The lookup puts the record in edit state and writes the fields, but does not post.
        QCOMPARE(q->State(), dsEdit);
        QCOMPARE(q->FieldByName("CODIGO_BANCO").AsInteger(), 341);
        QCOMPARE(campo("NOME_BANCO"), QString("ITAU"));
        QCOMPARE(campo("NOME_LISTA"), QString("ITAU")); // a mapped column of the list
        QCOMPARE(campo("PRACA"), QString("SAO PAULO")); // a mapped column of the check
        QCOMPARE(c.Banco->Edit()->text(), QString("341"));
        QCOMPARE(c.Banco->Description()->text(), QString("ITAU"));
        QCOMPARE(form->focusWidget(), c.Banco->Edit());
        QCOMPARE(c.checagens, 1);
        QVERIFY(dlg.records().isEmpty());
        // the shared dialog has its own caption back
        QCOMPARE(F_PesquisaGlobal5->windowTitle(), QString("Pesquisa "));
        QCOMPARE(F_PesquisaGlobal->windowTitle(), QString("Pesquisa "));
        // leaving now checks nothing more
        form->activateWindow();
        // The closed dialog may have left the window inactive, and QApplication::focusWidget
        // answers only for the active window; form->focusWidget above does not need that.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), c.Banco->Edit());
        outro->setFocus();
        QCOMPARE(QApplication::focusWidget(), outro);
        QCOMPARE(c.checagens, 1);
    }

    void cancelledLookupChangesNothing() {
        q->First();
        digita(c.Banco->Edit(), "34"); // typed, not yet written
        quandoModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QTest::keyClick(c.Banco->Edit(), Qt::Key_F3);
        // The typed 34 stays in the edit while the field keeps 237: neither F3 nor Escape writes
        // or checks the text.
        QCOMPARE(q->FieldByName("CODIGO_BANCO").AsInteger(), 237);
        QCOMPARE(campo("NOME_BANCO"), QString("BRADESCO"));
        QCOMPARE(c.Banco->Edit()->text(), QString("34"));
        QCOMPARE(c.checagens, 0);
        QVERIFY(erros.isEmpty());
    }

    // Leaving an edit after typing: the check, its message, the screen's rule, and where the
    // focus goes. A quote in a text code is only a character of the code.
    void exitCheck_data() {
        // All rows start on title 1, so PRACA begins as OSASCO. The species check maps no fields,
        // which is why its rows expect OSASCO whatever is typed.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("praca");
        QTest::newRow("known code") << "dbeBanco"
                                    << "1"
                                    << ""
                                    << "BANCO DO BRASIL"
                                    << "BRASILIA";
        QTest::newRow("unknown code") << "dbeBanco"
                                      << "2"
                                      << "Banco não encontrado. Verifique!"
                                      << ""
                                      << "";
        // The row was found, so its name and PRACA are already shown when the rule refuses it; the
        // refusal does not undo them.
        QTest::newRow("refused by the screen's rule") << "dbeBanco"
                                                      << "999"
                                                      << "Banco inativo!"
                                                      << "EXTINTO"
                                                      << "X";
        QTest::newRow("empty code") << "dbeBanco"
                                    << ""
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("text code") << "dbeEspecie"
                                   << "NF"
                                   << ""
                                   << "NOTA FISCAL"
                                   << "OSASCO";
        QTest::newRow("another user's code")
            << "dbeEspecie"
            << "RC"
            << "Espécie de título não permitida para o usuário! Por favor, verifique!"
            << ""
            << "OSASCO";
        QTest::newRow("code with a quote") << "dbeEspecie"
                                           << "D'A"
                                           << ""
                                           << "DE ACORDO"
                                           << "OSASCO";
        // The text is compared as one value, and no species has that code, so the usual refusal is
        // expected.
        QTest::newRow("quote that would change the statement")
            << "dbeEspecie"
            << "X' OR '1'='1"
            << "Espécie de título não permitida para o usuário! Por favor, verifique!"
            << ""
            << "OSASCO";
    }
    void exitCheck() {
        QFETCH(QString, edit);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, descricao);
        QFETCH(QString, praca);
        ScriptedDialogService dlg;
        TDBCodeEdit* ce = edit == "dbeBanco" ? c.Banco : c.Especie;
        q->First();
        digita(ce->Edit(), digitado);
        // The answer is queued before Tab is pressed, as the message comes up while that key is
        // being handled.
        if (!mensagem.isEmpty())
            dlg.answer(mrOk);
        QTest::keyClick(ce->Edit(), Qt::Key_Tab);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QCOMPARE(dlg.messages(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        // The bank sets no message type, so the default, mtError, is expected for an unknown code;
        // the rule uses mtWarning and the species mtInformation.
        if (!mensagem.isEmpty())
            QCOMPARE(dlg.last().type, edit == "dbeBanco"
                                          ? (mensagem == "Banco inativo!" ? mtWarning : mtError)
                                          : mtInformation);
        // refused: the focus and the typed code stay
        QCOMPARE(QApplication::focusWidget() == ce->Edit(), !mensagem.isEmpty());
        QCOMPARE(ce->Edit()->text(), digitado);
        QCOMPARE(ce->Code().toString(), digitado);
        QCOMPARE(ce->Description()->text(), descricao);
        QCOMPARE(campo("PRACA"), praca);
        // The rule runs for a known, an inactive or an empty bank code. For an unknown one the
        // check refuses first and the count stays 0; the species has no rule.
        QCOMPARE(c.checagens, edit == "dbeBanco" && mensagem != "Banco não encontrado. Verifique!" ? 1 : 0);
        // leaving unchanged after a refusal checks again; a corrected code passes
        if (!mensagem.isEmpty()) {
            dlg.answer(mrOk);
            outro->setFocus();
            QCOMPARE(dlg.messages().size(), 2);
            QCOMPARE(QApplication::focusWidget(), ce->Edit());
            digita(ce->Edit(), edit == "dbeBanco" ? "237" : "DM");
            outro->setFocus();
            QCOMPARE(QApplication::focusWidget(), outro);
            QCOMPARE(ce->Description()->text(),
                     edit == "dbeBanco" ? QString("BRADESCO") : QString("DUPLICATA"));
        }
    }

    // Showing another record describes its code without checking it: no message for a code the
    // check would refuse, and leaving the untouched edit checks nothing.
    void showingARecordDescribesWithoutChecking() {
        // No answer is queued, and the final checks on dlg and checagens prove that neither a
        // message nor the rule came up while moving through titles 1 to 3.
        ScriptedDialogService dlg;
        q->Next(); // species of another user
        QCOMPARE(c.Especie->Description()->text(), QString(""));
        QCOMPARE(c.Banco->Description()->text(), QString("ITAU"));
        // Title 2 carries RC, which the check would refuse. Passing through both edits without
        // typing must not trigger it.
        c.Especie->Edit()->setFocus();
        c.Banco->Edit()->setFocus();
        outro->setFocus();
        q->Next();
        QCOMPARE(c.Especie->Description()->text(), QString(""));
        QCOMPARE(c.Banco->Description()->text(), QString(""));
        q->First();
        QCOMPARE(c.Especie->Description()->text(), QString("DUPLICATA"));
        // the screen writes a code itself: the plain label follows
        q->Edit();
        q->FieldByName("CODIGO_ESPECIE").SetAsString("NF");
        QCOMPARE(c.Especie->Description()->text(), QString("NOTA FISCAL"));
        q->Cancel();
        QCOMPARE(c.Especie->Description()->text(), QString("DUPLICATA"));
        QCOMPARE(c.checagens, 0);
        QVERIFY(dlg.records().isEmpty());
        QVERIFY(erros.isEmpty());
    }

    // The button follows the edit whatever makes it read-only; a read-only edit opens nothing.
    void readOnlyFollowsTheScreen() {
        // The panel holds both pairs. EstadoEdicao acts on one edit, while HabilitaEdicao and
        // HabilitaControles act on the whole panel; after each call the buttons must match their
        // edits.
        QWidget* pecas = c.Banco->Edit()->parentWidget();
        EstadoEdicao(c.Banco->Edit(), false);
        QVERIFY(c.Banco->Edit()->isReadOnly());
        QVERIFY(!c.Banco->Button()->isEnabled());
        EstadoEdicao(c.Banco->Edit(), true);
        QVERIFY(c.Banco->Button()->isEnabled());

        HabilitaEdicao(pecas, 0);
        QVERIFY(c.Banco->Edit()->isReadOnly() && c.Especie->Edit()->isReadOnly());
        QVERIFY(!c.Banco->Button()->isEnabled() && !c.Especie->Button()->isEnabled());
        c.Banco->Edit()->setFocus();
        QTest::keyClick(c.Banco->Edit(), Qt::Key_F3); // no dialog comes up
        QVERIFY(!QApplication::activeModalWidget());
        HabilitaEdicao(pecas, 1);
        QVERIFY(!c.Banco->Edit()->isReadOnly() && c.Especie->Button()->isEnabled());

        HabilitaControles(pecas, false);
        QVERIFY(c.Banco->Edit()->isReadOnly() && !c.Banco->Button()->isEnabled());
        HabilitaControles(pecas, true);
        QVERIFY(!c.Banco->Edit()->isReadOnly() && c.Banco->Button()->isEnabled());

        // a screen may still disable the button after the edit
        c.Banco->Button()->setEnabled(false);
        QVERIFY(!c.Banco->Edit()->isReadOnly());
        QVERIFY(erros.isEmpty());
    }

    // In a detail form: the save runs the check of the focused code edit, and the read-only mode
    // of a user without the update right covers the pair until the next new row.
    void detailFormSavesCheckedCodesAndGoesReadOnly() {
        // Only the detail form's edits should follow the query here. The member c belonged to the
        // form just dropped, so from now on the test works through the detail form's own c.
        form.reset();
        ScriptedDialogService dlg;
        TF_TstTitulo f;
        // Results are stored here and compared after the form closes, because a failed QVERIFY
        // inside the action would return from the lambda alone and leave the form open.
        QString recusada, gravada;
        bool abertaAposRecusa = false, focoNoCodigo = false;
        quandoModal<TF_TstTitulo>([&](TF_TstTitulo* d) {
            digita(d->c.Banco->Edit(), "5");
            dlg.answer(mrOk);
            // click() does not move the focus, so the edit is never left; the refusal of bank 5
            // has to come from the save itself.
            d->B_Grava->click();
            abertaAposRecusa = d->isVisible();
            focoNoCodigo = QApplication::focusWidget() == d->c.Banco->Edit();
            recusada = dlg.messages().join('|');
            digita(d->c.Banco->Edit(), "1");
            d->B_Grava->click();
        });
        q->First();
        f.AlteraRegistro(*q);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QCOMPARE(recusada, QString("Banco não encontrado. Verifique!"));
        QVERIFY(abertaAposRecusa);
        QVERIFY(focoNoCodigo);
        // Reads the stored title: code 1 and PRACA BRASILIA joined, which shows that the field
        // filled by the check was saved along with the code.
        QCOMPARE(tdb->scalar("SELECT codigo_banco || praca FROM kerva.tst_titulo WHERE id = 1").toString(),
                 QString("1BRASILIA"));

        // without the update right; a button the screen had disabled is recorded as it was
        permissoes(1);
        f.c.Especie->Button()->setEnabled(false);
        // The starting values are the opposite of what is expected, so the test also fails if the
        // action never runs. The same holds for the flags of the new row below.
        bool leitura = false, botoes = true;
        quandoModal<TF_TstTitulo>([&](TF_TstTitulo* d) {
            leitura = d->c.Banco->Edit()->isReadOnly() && d->c.Especie->Edit()->isReadOnly();
            botoes = d->c.Banco->Button()->isEnabled() || d->c.Especie->Button()->isEnabled();
            d->B_Sair->click();
        });
        f.AlteraRegistro(*q);
        QVERIFY(leitura);
        QVERIFY(!botoes);

        // the next new row gives both back, each as it was
        permissoes(0);
        bool editavel = false, banco = false, especie = true;
        quandoModal<TF_TstTitulo>([&](TF_TstTitulo* d) {
            editavel = !d->c.Banco->Edit()->isReadOnly() && !d->c.Especie->Edit()->isReadOnly();
            banco = d->c.Banco->Button()->isEnabled();
            especie = d->c.Especie->Button()->isEnabled();
            dlg.answer(mrNo); // should the untouched new row be asked about
            d->B_Sair->click();
        });
        // The same form is used again, so what read-only mode changed must be undone: the bank's
        // button returns enabled, the species' button stays disabled as the screen had left it.
        f.NovoRegistro(*q);
        QVERIFY(editavel);
        QVERIFY(banco);
        QVERIFY(!especie);
    }
};

QTEST_MAIN(tst_code_edit)
#include "tst_code_edit.moc"
