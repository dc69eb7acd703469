/*
 * Drives TCheckDocumentoWatcher through real focus changes, on a data-aware edit bound to a query
 * and on a plain edit, to check when leaving is allowed. init() builds the query, data source and
 * form anew for each test, and typeAndLeave() types a text and presses Tab. A valid or empty text
 * lets the edit go and runs its own exit handler; an invalid one keeps the focus there and the
 * handler silent, and is reported through OnError or, without one, by a beep. Further tests
 * release the edit, destroy it or offer a widget that is no edit.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/CheckDocumentoWatcher.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/DialogService.h"
#include "util/CheckCGC.h"
#include "util/CheckCPF.h"

#include <QVBoxLayout>
#include <QtTest>

namespace {
// Counts the beeps instead of sounding them.
class Watcher : public TCheckDocumentoWatcher {
public:
    using TCheckDocumentoWatcher::TCheckDocumentoWatcher;
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};
} // namespace

// The CPF/CNPJ check on leaving an edit: a data-aware edit on a real query, and a plain edit.
class TstCheckDocumentoWatcher : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // The form's edit refers to ds and ds to q, so cleanup() releases them in the order form, ds,
    // q.
    std::unique_ptr<TQuery> q;
    std::unique_ptr<TDataSource> ds;
    std::unique_ptr<QWidget> form;
    TDBEdit* dbEdit = nullptr;
    QLineEdit* plain = nullptr;
    QLineEdit* other = nullptr;
    int ownExits = 0;    // the data-aware edit's own exit handler
    int editingDone = 0; // the plain edit's editingFinished

    QLineEdit* edit(bool dataAware) const { return dataAware ? dbEdit : plain; }

    // Types the text into the edit and leaves it with Tab.
    void typeAndLeave(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        // keyClicks with an empty text would press nothing, so the selection is deleted with a
        // key. The Tab then only asks to leave; the watcher may keep the focus.
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        // 18 characters hold a CNPJ with its punctuation exactly, as in 11.222.333/0001-81. The
        // single row starts as NULL.
        tdb->exec("CREATE TABLE kerva.tst_favorecido (id integer PRIMARY KEY, cnpj_cpf varchar(18))");
        tdb->exec("INSERT INTO kerva.tst_favorecido VALUES (1, NULL)");
    }
    void cleanupTestCase() { tdb.reset(); }

    void init() {
        q = std::make_unique<TQuery>();
        q->SQL.Add("SELECT id, cnpj_cpf FROM kerva.tst_favorecido");
        q->SetCachedUpdates(true);
        q->Open();
        ds = std::make_unique<TDataSource>(q.get());
        form = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(form.get());
        dbEdit = new TDBEdit;
        dbEdit->SetDataSource(ds.get());
        dbEdit->SetDataField("CNPJ_CPF");
        plain = new QLineEdit("x"); // so that clearing it is a change too
        other = new QLineEdit;
        for (QWidget* w :
             {static_cast<QWidget*>(dbEdit), static_cast<QWidget*>(plain), static_cast<QWidget*>(other)})
            layout->addWidget(w);
        ownExits = editingDone = 0;
        dbEdit->OnExit = [this](QObject* sender) {
            QCOMPARE(sender, static_cast<QObject*>(dbEdit));
            ++ownExits;
        };
        connect(plain, &QLineEdit::editingFinished, this, [this] { ++editingDone; });
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Showing the form can put the focus on dbEdit, its first edit, and moving it away runs
        // that edit's exit handler; hence the counter is reset after this line.
        other->setFocus();
        ownExits = 0;
    }
    void cleanup() {
        form.reset();
        ds.reset();
        q.reset();
    }

    void leaving_data() {
        QTest::addColumn<bool>("dataAware");
        QTest::addColumn<bool>("cnpj");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        for (const bool dataAware : {true, false}) {
            const char* kind = dataAware ? "data-aware" : "plain";
            // For 123456789 the check digits come to 0 and 9, so -09 passes and -08 does not. The
            // slash row has the right digits but a wrong separator.
            QTest::addRow("%s: valid CPF", kind) << dataAware << false << "123.456.789-09" << true;
            QTest::addRow("%s: wrong CPF digit", kind) << dataAware << false << "123.456.789-08" << false;
            QTest::addRow("%s: slash in a CPF", kind) << dataAware << false << "123/456.789-09" << false;
            QTest::addRow("%s: empty", kind) << dataAware << false << "" << true;
            QTest::addRow("%s: valid CNPJ", kind) << dataAware << true << "11.222.333/0001-81" << true;
            QTest::addRow("%s: short CNPJ", kind) << dataAware << true << "11.222.333/0001-8" << false;
        }
    }
    void leaving() {
        QFETCH(bool, dataAware);
        QFETCH(bool, cnpj);
        QFETCH(QString, text);
        QFETCH(bool, passes);

        Watcher w(cnpj ? TCheckDocumentoWatcher::TValidador(&TCheckCGC::IsValid) : &TCheckCPF::IsValid);
        int errors = 0;
        w.OnError = [&](QObject* sender) {
            QCOMPARE(sender, static_cast<QObject*>(&w));
            ++errors;
        };
        QLineEdit* e = edit(dataAware);
        w.SetFocusControl(e);
        QCOMPARE(w.FocusControl(), e);

        typeAndLeave(e, text);
        QCOMPARE(errors, passes ? 0 : 1);
        QCOMPARE(w.beeps, 0);
        // The watched edit's own handler runs only when the text passes, and only the counter of
        // the edit under test can move.
        QCOMPARE(ownExits, dataAware && passes ? 1 : 0);
        QCOMPARE(editingDone, !dataAware && passes ? 1 : 0);
        if (passes) {
            QVERIFY(QApplication::focusWidget() != e);
            if (dataAware)
                QCOMPARE(q->FieldByName("CNPJ_CPF").AsString(), text);
        } else {
            QCOMPARE(QApplication::focusWidget(), e);
            QCOMPARE(e->text(), text);
            QCOMPARE(e->selectedText(), text);
            // and again: still refused
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(errors, 2);
            QCOMPARE(QApplication::focusWidget(), e);
        }
    }

    // Without OnError the refusal beeps; an OnError that shows a message and aborts refuses too.
    void beepOrMessage() {
        for (const bool dataAware : {true, false}) {
            QLineEdit* e = edit(dataAware);
            Watcher w(&TCheckCPF::IsValid);
            w.SetFocusControl(e);
            typeAndLeave(e, "123");
            QCOMPARE(w.beeps, 1);
            QCOMPARE(QApplication::focusWidget(), e);

            // Answers in place of a user, so MessageDlg returns without waiting, and keeps the
            // message for the check below.
            ScriptedDialogService dlg;
            dlg.answer(mrOk);
            w.OnError = [](QObject*) {
                MessageDlg("CPF do Favorecido inválido !", mtError);
                Abort();
            };
            // The text is unchanged since the beep, yet it is checked again; with OnError set the
            // beep count stays at 1.
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(dlg.messages(), QStringList{"CPF do Favorecido inválido !"});
            QCOMPARE(w.beeps, 1);
            QCOMPARE(QApplication::focusWidget(), e);
            QCOMPARE(e->selectedText(), QString("123"));
            // With the watcher off, the edit can be left with "123" still in it; this is the one
            // exit each counter records.
            w.SetFocusControl(nullptr);
            other->setFocus();
        }
        QCOMPARE(ownExits, 1); // the last leave, once the data-aware edit was no longer watched
        QCOMPARE(editingDone, 1);
    }

    // Clearing or changing FocusControl, or destroying the watcher, gives the edit its own exit back.
    void handlerGivenBack() {
        auto w = std::make_unique<Watcher>(&TCheckCPF::IsValid);
        w->SetFocusControl(dbEdit);
        // Moving on to plain releases dbEdit, so the "1" leaves it freely and the Tab lands on
        // plain, where the next "1" is refused.
        w->SetFocusControl(plain);
        typeAndLeave(dbEdit, "1");
        QCOMPARE(ownExits, 1);
        QCOMPARE(QApplication::focusWidget(), plain);
        typeAndLeave(plain, "1");
        QCOMPARE(w->beeps, 1);
        QCOMPARE(editingDone, 0);

        w->SetFocusControl(nullptr);
        QVERIFY(!w->FocusControl());
        QTest::keyClick(plain, Qt::Key_Tab);
        QCOMPARE(editingDone, 1);

        w->SetFocusControl(dbEdit);
        typeAndLeave(dbEdit, "2");
        QCOMPARE(ownExits, 1);
        // The watcher goes while dbEdit still holds the refused "2"; the next leave, with "3",
        // takes ownExits from 1 to 2.
        w.reset();
        typeAndLeave(dbEdit, "3");
        QCOMPARE(ownExits, 2);
    }

    void destroyedEditForgotten() {
        Watcher w(&TCheckCPF::IsValid);
        w.SetFocusControl(plain);
        delete plain;
        plain = nullptr;
        QVERIFY(!w.FocusControl());
        w.SetFocusControl(dbEdit);
        delete dbEdit;
        dbEdit = nullptr;
        QVERIFY(!w.FocusControl());
        // Gives Tab somewhere to go. Without it `other` would be the only edit left and would keep
        // the focus whether or not the watcher refused.
        auto* next = new QLineEdit;
        form->layout()->addWidget(next);
        next->show();
        w.SetFocusControl(other);
        typeAndLeave(other, "1");
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(w.beeps, 1);
    }

    void onlyEdits() {
        Watcher w(&TCheckCPF::IsValid);
        QWidget notAnEdit;
        // A rejected widget must not be kept as the watched control, so FocusControl() is still
        // null after the throw.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, w.SetFocusControl(&notAnEdit));
        QVERIFY(!w.FocusControl());
    }
};

QTEST_MAIN(TstCheckDocumentoWatcher)
#include "tst_check_documento_watcher.moc"
