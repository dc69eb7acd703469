/*
 * Sends exceptions through RunGuarded and looks at the window that comes up. The handler set in
 * initTestCase passes them to F_Erro, which shows a message, lists accounting inconsistencies or
 * shows nothing. A timer set before each guarded call reads the modal window into a Seen and
 * closes it. The slots share one database session, and the last test ends that session, so it must
 * stay last.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/widgets/Guard.h"
#include "host/Library.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"
#include "host/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/dbcontrols/DBGrid.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QtTest>

// The error form: server messages, the technical text, the accounting branch, a dead connection.
class tst_erro : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    struct Seen {
        QString objectName;
        QString memo;
        // Stays -1 when the window has no grid, which differs from a grid with no rows.
        int rows = -1;
        QString footer;
    };
    // Looks at the modal window that comes up next, then closes it with the given key.
    void inspectNextModal(Seen* seen, Qt::Key key = Qt::Key_Return) {
        // The guarded call blocks while a modal window is open, so the look is scheduled first and
        // runs in the window's own event loop. The Seen must outlive the timer; tests that expect
        // no window therefore wait 120 ms, longer than the 50 ms here.
        QTimer::singleShot(50, this, [seen, key] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                seen->objectName = "<none>";
                return;
            }
            seen->objectName = w->objectName();
            if (auto* memo = w->findChild<QPlainTextEdit*>("Memo1"))
                seen->memo = memo->toPlainText();
            if (auto* grid = w->findChild<TDBGrid*>("cxGrid1"))
                seen->rows = grid->model()->rowCount();
            if (auto* total = w->findChild<QLabel*>("lbl_Total"))
                seen->footer = total->text();
            QTest::keyClick(w, key);
            // If the key did not close the window, it is closed here; otherwise the guarded call
            // would never return.
            if (w->isVisible())
                w->close();
        });
    }
    int inconsistencias() {
        return tdb->scalar("SELECT count(*) FROM kerva_fis.inconsistencia_contabilizacao").toInt();
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        IniciaBiblioteca();
        // Binds the library to the test connection under the name that the tests pass to
        // TDatabase::Find.
        DataModule_Library->Database1->Bind("Data_Base");
        // Without this handler the exceptions caught by RunGuarded would not reach the form under
        // test.
        SetErrorHandler([](const std::exception& e) { F_Erro->Translate(e); });
    }

    void serverMessageAndTechnicalText() {
        QString raw;
        // The insert first runs unguarded to learn the server's own text, then again under the
        // guard. Both fail alike, so raw is what the form must keep as technical text.
        try {
            TDatabase::Find("Data_Base")
                ->ExecSQL("INSERT INTO kerva_fis.empresa (codigo_empresa, razao_social) "
                          "VALUES (1, 'X')");
        } catch (const EDatabaseError& e) {
            raw = e.Message();
        }
        // Also proves that the insert failed: without an exception raw would be empty.
        QVERIFY(raw.contains("violates"));
        Seen seen;
        inspectNextModal(&seen);
        RunGuarded([] {
            TDatabase::Find("Data_Base")
                ->ExecSQL("INSERT INTO kerva_fis.empresa (codigo_empresa, razao_social) "
                          "VALUES (1, 'X')");
        });
        QCOMPARE(seen.objectName, QString("F_Erro"));
        // The expected text comes from the server's own message function. Quotes in raw are
        // doubled because it is placed inside an SQL literal.
        QCOMPARE(seen.memo, tdb->scalar("SELECT kerva.pkg_erro__mensagem_erro('" +
                                        QString(raw).replace("'", "''") + "')")
                                .toString());
        QVERIFY(seen.memo != raw);
        QCOMPARE(F_Erro->sMensagemTecnica, raw);

        F_Erro->Copiarinformaestcnicas1Click();
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        // Heading, shown message, blank line, heading, technical text: five lines, as long as both
        // messages fit on one line each.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("****** Mensagem Exibida ******"));
        QCOMPARE(lines[1], seen.memo);
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QString("****** Mensagem Técnica ******"));
        QCOMPARE(lines[4], raw);
    }

    void abortNeverReachesTheForm() {
        Seen seen;
        inspectNextModal(&seen);
        RunGuarded([] { Abort(); });
        QTest::qWait(120);
        QCOMPARE(seen.objectName, QString("<none>"));
    }

    void accountingWithNothingRecorded() {
        const QString before = F_Erro->sMensagemTecnica;
        Seen seen;
        inspectNextModal(&seen);
        // CTB_ONLINE anywhere in the message selects the accounting branch. With nothing recorded
        // no window opens, and the technical text of the previous error stays.
        RunGuarded([] { throw EDatabaseError("ERRO CTB_ONLINE: lançamento sem conta"); });
        QTest::qWait(120);
        QCOMPARE(seen.objectName, QString("<none>"));
        QCOMPARE(inconsistencias(), 0);
        QCOMPARE(F_Erro->sMensagemTecnica, before);
    }

    void accountingListsTheInconsistencies() {
        tdb->exec(
            "CALL kerva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(1, LOCALTIMESTAMP, 'T1', "
            "'DUP', '123', 'Conta contábil não informada')");
        tdb->exec(
            "CALL kerva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(1, LOCALTIMESTAMP, 'T2', "
            "'DUP', '124', 'Centro de custo inválido')");
        // Kept to show that the accounting branch leaves the form's technical text alone even when
        // it opens its own window.
        const QString before = F_Erro->sMensagemTecnica;
        Seen seen;
        inspectNextModal(&seen, Qt::Key_Escape);
        RunGuarded([] { throw EDatabaseError("CTB_ONLINE"); });
        QCOMPARE(seen.objectName, QString("F_ProcessarContabilizacaoInconsistencia"));
        // Two records were registered above, so the grid has two rows and the footer must agree
        // with it.
        QCOMPARE(seen.rows, 2);
        QCOMPARE(seen.footer, QString("Total:2"));
        QCOMPARE(inconsistencias(), 0);
        QCOMPARE(F_Erro->sMensagemTecnica, before);
        // the server's record was reset: a second error lists nothing
        Seen again;
        inspectNextModal(&again);
        RunGuarded([] { throw EDatabaseError("CTB_ONLINE"); });
        QTest::qWait(120);
        QCOMPARE(again.objectName, QString("<none>"));
    }

    void deadConnectionShowsTheRawText() {
        // A second connection is needed to end the first one's server process. The pid is read
        // through the first connection while it still works.
        QSqlDatabase other = tdb->connect("killer");
        QSqlQuery q(other);
        const int pid = tdb->scalar("SELECT pg_backend_pid()").toInt();
        QVERIFY(q.exec(QString("SELECT pg_terminate_backend(%1)").arg(pid)));
        QTest::qWait(100);
        Seen seen;
        inspectNextModal(&seen);
        RunGuarded([] { throw EDatabaseError("falha de teste"); });
        QCOMPARE(seen.objectName, QString("F_Erro"));
        // The server can no longer translate the message, so the form falls back to the
        // exception's own text for both the memo and the technical part.
        QCOMPARE(seen.memo, QString("falha de teste"));
        QCOMPARE(F_Erro->sMensagemTecnica, QString("falha de teste"));
    }

    void cleanupTestCase() {
        // The library is shut down before the database object it is bound to is destroyed.
        FinalizaBiblioteca();
        tdb.reset();
    }
};

QTEST_MAIN(tst_erro)
#include "tst_erro.moc"
