/*
 * Drives real widgets with simulated keys, clicks and focus changes and checks what reaches the
 * query behind them. The table of 50 rows is created once; init() then opens a new query on it for
 * each test, with a data source and an empty form. A test adds and binds its controls, calls
 * show() and moves the focus, because leaving a control is what writes typed text to the field.
 * The queries use cached updates and no test sends them to the server, so each one starts from the
 * same rows.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DBNumEdit.h"
#include "framework/widgets/DialogService.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <QtTest>

// Data-aware controls and the grid, as real widgets on a real query.
class tst_dbcontrols : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<TQuery> q;
    std::unique_ptr<TDataSource> ds;
    std::unique_ptr<QWidget> form;
    // A plain edit bound to nothing, used as a place to move the focus to. The form owns it, so
    // the pointer is good only between show() and cleanup().
    QLineEdit* other = nullptr;

    // The layout makes the form the widget's parent, so form.reset() deletes it. The order of the
    // calls is also the tab order the tests rely on.
    template <class W> W* add(W* w) {
        form->layout()->addWidget(w);
        return w;
    }
    void show() {
        // Added last so that Tab from the final bound control lands here; controls must be added
        // before show() is called.
        other = add(new QLineEdit);
        form->show();
        form->activateWindow();
        // Focus events arrive only in an active window, and the tests depend on them.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CREATE TABLE kerva.tst_item (codigo_item integer PRIMARY KEY, nome varchar(20), "
                  "valor numeric(15,2), ativo numeric(1), tipo char(1), data_item date)");
        // Values follow from the row number: row 1 has valor 1000.50, ativo 1, tipo C and
        // 2024-01-02, while row 2 has 2001.00, 0, D and 2024-01-03.
        tdb->exec(
            "INSERT INTO kerva.tst_item SELECT g, 'ITEM ' || g, g * 1000.5, g % 2, "
            "CASE WHEN g % 2 = 0 THEN 'D' ELSE 'C' END, DATE '2024-01-01' + g FROM generate_series(1, 50) g");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        q = std::make_unique<TQuery>();
        q->SQL.Add("SELECT codigo_item, nome, valor, ativo, tipo, data_item FROM kerva.tst_item ORDER BY 1");
        q->SetCachedUpdates(true);
        q->Open();
        q->FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
        ds = std::make_unique<TDataSource>(q.get());
        form = std::make_unique<QWidget>();
        new QVBoxLayout(form.get());
    }
    void cleanup() {
        // Taken down from the user to the used: the controls refer to the data source, and the
        // data source to the query.
        form.reset();
        ds.reset();
        q.reset();
    }

    void typingEditsAndLeavingWritesTheField() {
        auto* nome = add(new TDBEdit);
        nome->SetDataSource(ds.get());
        nome->SetDataField("NOME");
        auto* valor = add(new TDBEdit);
        valor->SetDataSource(ds.get());
        valor->SetDataField("valor");
        show();
        QCOMPARE(nome->text(), QString("ITEM 1"));
        QCOMPARE(valor->text(), QString("1.000,50")); // display format while unfocused
        // The limit comes from the column, varchar(20), without being set on the control.
        QCOMPARE(nome->maxLength(), 20);

        nome->setFocus();
        nome->selectAll();
        // The first key puts the query into edit state, but the text stays in the control until
        // focus leaves it.
        QTest::keyClicks(nome, "NOVO NOME");
        QCOMPARE(q->State(), dsEdit);
        QCOMPARE(q->FieldByName("NOME").AsString(), QString("ITEM 1")); // not yet written
        QTest::keyClick(nome, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), valor);
        QCOMPARE(q->FieldByName("NOME").AsString(), QString("NOVO NOME"));
        QCOMPARE(valor->text(), QString("1000,5")); // plain text while focused
        valor->selectAll();
        QTest::keyClicks(valor, "2,25");
        other->setFocus();
        QCOMPARE(q->FieldByName("VALOR").AsFloat(), 2.25);
        QCOMPARE(valor->text(), QString("2,25"));
        q->Post();
        QCOMPARE(q->UpdateStatus(), usModified);
    }

    void exitRuleThatRefusesKeepsFocusAndText() {
        ScriptedDialogService dlg;
        auto* nome = add(new TDBEdit);
        nome->SetDataSource(ds.get());
        nome->SetDataField("NOME");
        int exits = 0;
        // Runs after the text has been written to the field, which is why the rule can read the
        // new value from the query.
        nome->OnExit = [&](QObject* sender) {
            ++exits;
            QCOMPARE(sender, static_cast<QObject*>(nome));
            if (q->FieldByName("NOME").AsString().startsWith("X")) {
                MessageDlg("Moeda Inválida", mtWarning);
                Abort();
            }
        };
        show();
        nome->setFocus();
        nome->selectAll();
        QTest::keyClicks(nome, "XYZ");
        // The answer is queued beforehand because the dialog opens and closes inside the key click
        // below.
        dlg.answer(mrOk);
        QTest::keyClick(nome, Qt::Key_Tab);
        // One exit attempt means one call: handing the focus back must not fire OnExit again.
        QCOMPARE(exits, 1);
        QCOMPARE(QApplication::focusWidget(), nome);
        QCOMPARE(nome->text(), QString("XYZ"));
        QCOMPARE(dlg.messages(), QStringList{"Moeda Inválida"});

        nome->selectAll();
        QTest::keyClicks(nome, "ABC");
        // Leaving by setFocus() goes through the same rule as leaving by Tab.
        other->setFocus();
        QCOMPARE(exits, 2);
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(q->FieldByName("NOME").AsString(), QString("ABC"));
        QVERIFY(dlg.unexpected().isEmpty());
    }

    void aValueTheFieldCannotHoldKeepsFocus() {
        ScriptedDialogService dlg;
        auto* data = add(new TDBEdit);
        data->SetDataSource(ds.get());
        data->SetDataField("DATA_ITEM");
        show();
        data->setFocus();
        data->selectAll();
        // February has no day 31, so the field refuses the text on exit. The user gets an error
        // dialog, focus returns with the text intact and the field keeps its old date.
        QTest::keyClicks(data, "31/02/2024");
        dlg.answer(mrOk);
        other->setFocus();
        QCOMPARE(dlg.last().type, mtError);
        QCOMPARE(QApplication::focusWidget(), data);
        QCOMPARE(data->text(), QString("31/02/2024"));
        QCOMPARE(q->FieldByName("DATA_ITEM").AsDateTime().date(), QDate(2024, 1, 2));
    }

    void postCollectsWhatIsStillBeingTyped() {
        auto* nome = add(new TDBEdit);
        nome->SetDataSource(ds.get());
        nome->SetDataField("NOME");
        show();
        nome->setFocus();
        nome->selectAll();
        QTest::keyClicks(nome, "SEM SAIR");
        // Focus never left the control, so Post() itself has to make it hand over its text before
        // the row is saved.
        q->Post(); // a tool button that takes no focus saves
        QCOMPARE(q->FieldByName("NOME").AsString(), QString("SEM SAIR"));
        QCOMPARE(q->State(), dsBrowse);
    }

    void refusedEditRevertsTheKey() {
        q->BeforeEdit = [](TQuery&) { Abort(); };
        auto* nome = add(new TDBEdit);
        nome->SetDataSource(ds.get());
        nome->SetDataField("NOME");
        show();
        nome->setFocus();
        // The control has to absorb the abort raised by BeforeEdit and put the old text back, or
        // it would show a value the query does not have.
        QTest::keyClick(nome, Qt::Key_A);
        QCOMPARE(q->State(), dsBrowse);
        QCOMPARE(nome->text(), QString("ITEM 1"));
    }

    void choiceControlsWriteAtOnce() {
        auto* ativo = add(new TDBCheckBox);
        ativo->SetDataSource(ds.get());
        ativo->SetDataField("ATIVO");
        // The values are given as text and matched against a numeric field.
        ativo->SetValueChecked("1");
        ativo->SetValueUnchecked("0");
        auto* tipo = add(new TDBRadioGroup);
        tipo->SetItems({"Crédito", "Débito"});
        // Values pair with the captions by position: C stands for index 0, D for index 1, and the
        // letter is what gets stored.
        tipo->SetValues({"C", "D"});
        tipo->SetDataSource(ds.get());
        tipo->SetDataField("TIPO");
        auto* data = add(new TDBDateEdit);
        data->SetDataSource(ds.get());
        data->SetDataField("DATA_ITEM");
        show();
        QVERIFY(ativo->isChecked()); // row 1: ativo = 1
        QCOMPARE(tipo->ItemIndex(), 0);
        QCOMPARE(data->Date(), QDate(2024, 1, 2));

        ativo->click();
        QCOMPARE(q->State(), dsEdit);
        // Written by the click alone, with the focus still where it was.
        QCOMPARE(q->FieldByName("ATIVO").AsInteger(), 0);
        tipo->Buttons()[1]->click();
        QCOMPARE(q->FieldByName("TIPO").AsString(), QString("D"));

        data->setFocus();
        data->selectAll();
        QTest::keyClick(data, Qt::Key_Delete);
        // Unlike the check box and the radio group, the date is typed text, so it is looked at
        // after the control is left.
        other->setFocus();
        QVERIFY(q->FieldByName("DATA_ITEM").IsNull()); // an empty date is null
        q->Post();
        // Row 2 has ativo 0 and tipo D, which shows that the controls follow the cursor.
        q->Next();
        QVERIFY(!ativo->isChecked());
        QCOMPARE(tipo->Value(), QString("D"));
    }

    void numericEditWritesOnExitAndMayRefuse() {
        auto* valor = add(new TDBNumEdit);
        valor->SetDataSource(ds.get());
        valor->SetDataField("VALOR");
        valor->OnExit = [](TNumEdit* e) {
            if (e->Value() > 5000)
                Abort();
        };
        show();
        valor->setFocus();
        QCOMPARE(q->State(), dsBrowse); // entering reformats but changes nothing
        valor->selectAll();
        // 9999 is above the handler's limit, so Tab keeps the focus here and the typed number is
        // not lost; 12,5 passes.
        QTest::keyClicks(valor, "9999");
        QTest::keyClick(valor, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), valor);
        QCOMPARE(valor->Value(), 9999.0);
        valor->selectAll();
        QTest::keyClicks(valor, "12,5");
        QTest::keyClick(valor, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(q->FieldByName("VALOR").AsFloat(), 12.5);
        valor->setFocus();
        valor->selectAll();
        QTest::keyClick(valor, Qt::Key_Delete);
        other->setFocus();
        // An emptied number is stored as null, not as zero.
        QVERIFY(q->FieldByName("VALOR").IsNull());
    }

    void lookupComboStoresTheKey() {
        TQuery lista;
        lista.SQL.Add(
            "SELECT codigo_item AS codigo, nome AS descricao FROM kerva.tst_item WHERE codigo_item <= 3 "
            "ORDER BY 1");
        lista.Open();
        TDataSource listaDs(&lista);
        auto* bound = add(new TDBLookupComboBox);
        bound->SetListSource(&listaDs);
        bound->SetKeyField("CODIGO");
        bound->SetListField("DESCRICAO");
        bound->SetDataSource(ds.get());
        bound->SetDataField("ATIVO"); // 1 on the first row
        auto* unbound = add(new TDBLookupComboBox);
        unbound->SetListSource(&listaDs);
        unbound->SetKeyField("CODIGO");
        unbound->SetListField("DESCRICAO");
        show();
        QCOMPARE(bound->count(), 3);
        // The key 1 from ATIVO is looked up in CODIGO and shown through DESCRICAO.
        QCOMPARE(bound->currentText(), QString("ITEM 1"));
        bound->setCurrentIndex(2);
        // Qt emits activated only when a user chooses, not for setCurrentIndex(), so the test
        // sends it by hand. Index 2 is the list row with key 3.
        Q_EMIT bound->activated(2);
        QCOMPARE(q->FieldByName("ATIVO").AsInteger(), 3);

        // without a field: choosing makes the row current in the list query
        unbound->SetKeyValue(2);
        QCOMPARE(lista.FieldByName("DESCRICAO").AsString(), QString("ITEM 2"));
        unbound->setCurrentIndex(2);
        Q_EMIT unbound->activated(2);
        QCOMPARE(lista.RecNo(), 3);
        QCOMPARE(unbound->KeyValue().toInt(), 3);
    }

    void gridFollowsTheQuery() {
        auto* grid = add(new TDBGrid);
        grid->SetDataSource(ds.get());
        grid->AddColumn("CODIGO_ITEM", "Código", 60);
        grid->AddColumn("NOME", "Nome");
        // The reference is used after further AddColumn() calls, so the grid must keep its columns
        // at stable addresses.
        TColumn& valor = grid->AddColumn("VALOR", "Valor");
        TColumn& ativo = grid->AddColumn("ATIVO");
        ativo.Kind = ckCheckBox;
        // A hidden column still takes its place in the model, here index 4.
        grid->AddColumn("TIPO").Visible = false;
        grid->ApplyColumns();
        grid->SetReadOnly(false);
        QString clicked;
        grid->OnTitleClick = [&](TColumn& c) { clicked = c.Field()->FieldName(); };
        int changes = 0;
        ativo.OnChange = [&](TColumn&) { ++changes; };
        show();
        TQueryModel* m = grid->Model();
        QCOMPARE(m->rowCount(), 50);
        QVERIFY(grid->isColumnHidden(4));
        QCOMPARE(grid->columnWidth(0), 60);
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QString("Valor"));
        // Model rows count from 0, so row 1 is code 2. The text uses the mask set on the field in
        // init().
        QCOMPARE(m->data(m->index(1, 2)).toString(), QString("2.001,00"));
        QCOMPARE(m->data(m->index(1, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
                 Qt::AlignRight);
        // A mask on the column overrides the field's and takes effect without another
        // ApplyColumns().
        valor.DisplayFormat = ",0";
        QCOMPARE(m->data(m->index(1, 2)).toString(), QString("2.001"));
        QCOMPARE(m->data(m->index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Checked));

        QVERIFY(q->Locate("CODIGO_ITEM", 40));
        QCOMPARE(grid->currentIndex().row(), 39);
        grid->setCurrentIndex(m->index(9, 1)); // the user moves in the grid
        QCOMPARE(q->FieldByName("CODIGO_ITEM").AsInteger(), 10);
        q->DisableControls(); // a loop over the rows leaves the grid alone until it ends
        // Stops on record 3, which is model row 2. The grid stays on row 9 until EnableControls()
        // brings it into line.
        for (q->First(); q->RecNo() < 3; q->Next())
            ;
        QCOMPARE(grid->currentIndex().row(), 9);
        q->EnableControls();
        QCOMPARE(grid->currentIndex().row(), 2);
        // Back to record 10, model row 9, so that the check box edited below belongs to the
        // current row.
        q->SetRecNo(10);

        // Clicks five pixels inside the title of column 1, on the header's viewport, which is the
        // widget that receives the mouse.
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(clicked, QString("NOME"));

        QVERIFY(m->setData(m->index(9, 3), Qt::Checked, Qt::CheckStateRole)); // row 10: ativo 0
        QCOMPARE(q->State(), dsEdit);
        QCOMPARE(q->FieldByName("ATIVO").AsInteger(), 1);
        QCOMPARE(changes, 1);

        q->Append(); // a new row shows up, an untouched one goes away again
        QCOMPARE(m->rowCount(), 51);
        QCOMPARE(grid->currentIndex().row(), 50);
        q->Cancel();
        QCOMPARE(m->rowCount(), 50);
        q->First();
        // The row leaves the model at once, although the delete is not sent to the server, and
        // ITEM 2 moves up to the top.
        q->Delete();
        QCOMPARE(m->rowCount(), 49);
        QCOMPARE(m->data(m->index(0, 1)).toString(), QString("ITEM 2"));

        grid->SetReadOnly(true);
        QVERIFY(!(m->flags(m->index(0, 1)) & Qt::ItemIsEditable));
        q->Close();
        QCOMPARE(m->rowCount(), 0);
    }
};

// Widgets need a full QApplication, so this main differs from the one used for tests without a
// display.
QTEST_MAIN(tst_dbcontrols)
#include "tst_dbcontrols.moc"
