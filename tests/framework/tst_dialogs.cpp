/*
 * Checks how the program talks to its user: message boxes, file dialogs and errors caught around
 * handlers. A scripted service takes the place of the real one for as long as it lives, gives out
 * queued answers and records what was asked, so calls that would open a window run unattended.
 * Exceptions under the guard go to one global handler, and the default handler shows its box
 * through the same service. Two tests go to the real Qt service instead, for extensions, filters
 * and a true message box.
 */
#include "framework/core/Exceptions.h"
#include "framework/core/LanguageDispatcher.h"
#include "framework/widgets/BusyCursor.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Message boxes and file dialogs through the dialog service; errors through the guard.
class tst_dialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Handlers set by the tests hold references to their local variables, so none may outlive its
    // test. It also gives defaultHandlerShowsAnErrorBox() the default handler.
    void cleanup() { SetErrorHandler(nullptr); }

    void scriptedServiceAnswersAndRecords() {
        // Remembered in order to check, after the inner block, that the scripted service put the
        // former one back when destroyed.
        DialogService* before = &DialogService::instance();
        {
            ScriptedDialogService dlg;
            QCOMPARE(&DialogService::instance(), static_cast<DialogService*>(&dlg));
            // Two answers wait in line: the message box takes mrNo, the save dialog the path.
            dlg.answer(mrNo).answerFile("/tmp/saida");
            QCOMPARE(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), int(mrNo));
            TFileDialogOptions o;
            o.title = "Exportar dados do grid";
            o.filter = "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS";
            o.defaultExt = "Null";
            // a name typed without extension takes the extension of the type chosen
            QCOMPARE(DialogService::instance().saveFile(o), QString("/tmp/saida.xlsx"));
            QCOMPARE(dlg.records().size(), 2);
            QCOMPARE(dlg.records()[0].type, mtConfirmation);
            QCOMPARE(dlg.records()[0].buttons, mbYesNo);
            QCOMPARE(dlg.records()[1].kind, ScriptedDialogService::SaveFile);
            QCOMPARE(dlg.last().title, QString("Exportar dados do grid"));

            // a box nobody expected fails loudly, and so does an answer of the wrong kind
            QVERIFY_THROWS_EXCEPTION(EUnexpectedDialog, MessageDlg("Surpresa", mtWarning));
            // A file name is waiting, but a message box asks: the kinds do not match, so the call
            // throws.
            dlg.answerFile("x.txt");
            QVERIFY_THROWS_EXCEPTION(EUnexpectedDialog, MessageDlg("Outra", mtInformation));
            // Both refused boxes are listed here, and their texts are still recorded among the
            // messages.
            QCOMPARE(dlg.unexpected().size(), 2);
            QCOMPARE(dlg.messages().last(), QString("Outra"));
        }
        QCOMPARE(&DialogService::instance(), before);
    }

    void defaultAnswersForUnattendedUse() {
        ScriptedDialogService dlg;
        // With this default and nothing queued, the reply follows from the buttons: yes for a
        // yes/no box, OK for a plain one. File dialogs act as cancelled, and no call counts as
        // unexpected.
        dlg.setDefaultAnswer(mrNone);
        QCOMPARE(MessageDlg("Continuar?", mtConfirmation, mbYesNo), int(mrYes));
        QCOMPARE(MessageDlg("Pronto", mtInformation), int(mrOk));
        QVERIFY(DialogService::instance().openFile({}).isEmpty());
        QVERIFY(dlg.unexpected().isEmpty());
    }

    // The chosen type's extension, else the default one; a typed extension stays.
    void typedNameTakesTheChosenTypesExtension_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperado");
        // The type is an index into the filter from 0, so 0 gives xlsx and 1 gives xls.
        QTest::newRow("first type") << "/tmp/a" << 0 << "/tmp/a.xlsx";
        QTest::newRow("second type") << "/tmp/a" << 1 << "/tmp/a.xls";
        // Type 2 is *.*, which names no extension, so the default one, "Null" in this test, is
        // appended as it stands.
        QTest::newRow("a type of any file") << "/tmp/a" << 2 << "/tmp/a.Null";
        QTest::newRow("extension typed") << "/tmp/a.XLS" << 0 << "/tmp/a.XLS";
        // An empty name means the dialog was cancelled and must stay empty, not turn into a bare
        // ".xlsx".
        QTest::newRow("cancelled") << "" << 0 << "";
    }
    void typedNameTakesTheChosenTypesExtension() {
        QFETCH(QString, nome);
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        QCOMPARE(QtDialogService::withTypeExt(
                     nome, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS|Todos|*.*", tipo, "Null"),
                 esperado);
    }

    // Every file dialog starts in the folder last chosen in a dialog of its title.
    void fileDialogsStartInTheFolderLastUsed() {
        QTemporaryDir dir;
        ScriptedDialogService dlg;
        TFileDialogOptions o;
        o.title = "Selecione o arquivo a ser importado";
        // One answer for each of the three dialogs below: a file inside dir, then two cancelled
        // ones.
        dlg.answerFile(dir.filePath("a.ret")).answerFile(QString()).answerFile(QString());
        DialogService::instance().openFile(o);
        DialogService::instance().openFile(o);
        // The second dialog has the same title as the first, so it starts in the folder of a.ret.
        QCOMPARE(dlg.last().options.initialDir, dir.path());
        // Only the title changes, which is enough for the dialog to start without a remembered
        // folder.
        o.title = "Outra";
        DialogService::instance().openFile(o);
        QVERIFY(dlg.last().options.initialDir.isEmpty());
    }

    // Qt's own dialogs and buttons speak the interface's language.
    void standardButtonsInTheLanguage_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("cancelar");
        QTest::addColumn<QString>("sim");
        QTest::newRow("Portuguese") << 1 << "Cancelar"
                                    << "&Sim";
        QTest::newRow("Spanish") << 2 << "Cancelar"
                                 << "&Sí";
        QTest::newRow("English") << 3 << "Cancel"
                                 << "&Yes";
    }
    void standardButtonsInTheLanguage() {
        QFETCH(int, idioma);
        QFETCH(QString, cancelar);
        QFETCH(QString, sim);
        TLanguageDispatcher dispatcher;
        // Chosen before the button box is built, so that its buttons are created with the texts of
        // that language.
        dispatcher.SetActiveLanguage(idioma);
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancelar);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), sim);
    }

    void realMessageBoxReturnsTheButtonClicked() {
        QtDialogService real;
        QString seenTitle;
        // Queued before message() blocks, so it fires inside the event loop of the open box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenTitle = box->windowTitle();
            // Finds the button by its visible text, so a wrong label would leave the box open and
            // the test waiting.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "&Não")
                    b->click();
        });
        QCOMPARE(real.message(mtConfirmation, "Deseja vincular os registros pendentes? ", mbYesNo),
                 int(mrNo));
        QCOMPARE(seenTitle, QString("Confirmação"));
        // a description that names its patterns shows them once; both cases are listed
        QCOMPARE(
            QtDialogService::qtFilter(
                "Excel XLSX (*.xlsx)|*.XLSX|Todos|*.txt;*.ret|Arquivos Texto (*.ret)|*.ret"),
            QString(
                "Excel XLSX (*.xlsx *.XLSX);;Todos (*.txt *.TXT *.ret *.RET);;Arquivos Texto (*.ret *.RET)"));
    }

    void guardSilencesAbortAndRoutesOtherErrors() {
        QStringList handled;
        SetErrorHandler([&](const std::exception& e) { handled << QString::fromUtf8(e.what()); });
        RunGuarded([] { Abort(); });
        QVERIFY(handled.isEmpty());
        RunGuarded([] { throw EDatabaseError("relation \"x\" does not exist", "42P01"); });
        // An int is not a std::exception and has no message, so the handler receives the text
        // "Erro desconhecido" instead.
        RunGuarded([] { throw 42; });
        QCOMPARE(handled, (QStringList{"relation \"x\" does not exist", "Erro desconhecido"}));

        // a failing handler is contained too
        SetErrorHandler([](const std::exception&) { throw Exception("handler failed"); });
        // Reaching the end is the check: an exception that escaped the guard would fail the test.
        RunGuarded([] { throw Exception("x"); });
    }

    void defaultHandlerShowsAnErrorBox() {
        ScriptedDialogService dlg;
        // Needed because the error box is a dialog like the others and would be refused without an
        // answer.
        dlg.answer(mrOk);
        RunGuarded([] { throw Exception("Sequence X não existe!"); });
        QCOMPARE(dlg.last().type, mtError);
        QCOMPARE(dlg.last().text, QString("Sequence X não existe!"));
    }

    void guardedSignalNeverThrowsIntoTheEventLoop() {
        QPushButton button;
        int calls = 0;
        QStringList handled;
        SetErrorHandler([&](const std::exception& e) { handled << QString::fromUtf8(e.what()); });
        connectGuarded(&button, &QPushButton::clicked, &button, [&] {
            ++calls;
            throw Exception("Título não identificado! Por favor, verifique!");
        });
        // Adds 10 when switched on and 20 when switched off, so the total shows which signals
        // arrived.
        connectGuarded(&button, &QPushButton::toggled, &button, [&](bool on) { calls += on ? 10 : 20; });
        button.setCheckable(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        // One click on the checkable button emits toggled(true) and clicked: 10 + 1 = 11. The
        // click handler counts before it throws, and mouseClick() still returns normally.
        QCOMPARE(calls, 11);
        QCOMPARE(handled, QStringList{"Título não identificado! Por favor, verifique!"});
    }

    void busyCursorIsRestoredOnEveryPath() {
        QVERIFY(!QGuiApplication::overrideCursor());
        try {
            // Destroyed while the exception leaves the try block, which is what restores the
            // cursor; the handler below has nothing to do.
            TBusyCursor busy;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw Exception("falha");
        } catch (const Exception&) {
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(tst_dialogs)
#include "tst_dialogs.moc"
