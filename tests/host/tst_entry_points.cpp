/*
 * Plays the host program against the library's C entry points. The host side writes session rows
 * and settings through the private database; DBSync takes them over, Ex_F_IntegracaoDDA opens the
 * screen, and LibExit releases everything. The slots share one database session and the library's
 * global objects and run in the order declared, so a language or setting left by one is seen by
 * the next.
 */
#include "TestDb.h"

#include "framework/core/LanguageDispatcher.h"
#include "framework/data/Database.h"
#include "framework/widgets/DialogService.h"
#include "host/Library.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"

#include <QPointer>
#include <QSqlQuery>
#include <QtTest>

extern "C" {
// Declared by hand with C linkage. The exported names carry no parameter types, so the linker does
// not notice when these signatures and the library's drift apart.
void DBSync(int, const char*, int);
void Ex_F_IntegracaoDDA(int, bool);
void LibExit();
}

// The library as its host drives it: session rows, DBSync, the DDA screen modal and not, LibExit.
class tst_entry_points : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    void hostExec(const QString& sql) {
        QSqlQuery q(tdb->db());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    // n_value counts up from 1 in list order, and the comparison of Params expects the entries in
    // that same order.
    void writeSessionRows(const QList<QPair<QString, QString>>& rows) {
        int n = 0;
        for (const auto& [name, value] : rows)
            hostExec(
                QString("INSERT INTO kerva.kerva_session (name, n_value, c_value) VALUES ('%1', %2, '%3')")
                    .arg(name)
                    .arg(++n)
                    .arg(value));
    }
    int sessionRows() {
        QSqlQuery q(tdb->db());
        q.exec("SELECT count(*) FROM kerva.kerva_session WHERE name LIKE '*BDE*%'");
        q.next();
        return q.value(0).toInt();
    }
    // Closes the modal window that comes up next and returns its caption.
    QString closeNextModal(QString* caption) {
        // Must be queued before the modal call, which does not return until the window is closed;
        // the timer fires inside that window's event loop. The caption arrives through the
        // pointer, so the variable has to live until then.
        QTimer::singleShot(50, this, [caption] {
            QWidget* w = QApplication::activeModalWidget();
            *caption = w ? w->windowTitle() : QString("<none>");
            if (w)
                w->close();
        });
        return {};
    }

private Q_SLOTS:
    void initTestCase() {
        // The same name, "Host", is later passed to DBSync, which is how the library finds this
        // connection.
        tdb = std::make_unique<kt::TestDatabase>("Host");
        IniciaBiblioteca();
        QVERIFY(F_Erro);
        QVERIFY(DataModule_Library);
    }

    void dbSyncTakesOverTheHostParameters() {
        // The marker *BDE* is removed wherever it occurs, so *BDE*X*BDE*Y becomes XY. OTHER has no
        // marker and must neither reach Params nor be deleted.
        writeSessionRows({{"*BDE*SERVER NAME", "kerva-db"},
                          {"*BDE*X*BDE*Y", "twice"},
                          {"*BDE*LANGUAGE", "3"},
                          {"OTHER", "kept"}});
        DBSync(0, "Host", 0);
        QCOMPARE(DataModule_Library->Params, (QStringList{"SERVER NAME=kerva-db", "XY=twice", "LANGUAGE=3"}));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 3);
        // The rows are used up by the call; the next DBSync starts without them.
        QCOMPARE(sessionRows(), 0);
        QSqlQuery q(tdb->db());
        q.exec("SELECT count(*) FROM kerva.kerva_session WHERE name = 'OTHER'");
        q.next();
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(DataModule_Library->Database1->ConnectionName(), QString("Host"));
    }

    // Writes no language itself: it relies on the 3 that the slot above left active.
    void englishCaptionsAfterLanguage3() {
        QString caption;
        closeNextModal(&caption);
        Ex_F_IntegracaoDDA(0, true);
        QVERIFY2(caption.startsWith("DDA Integration"), qPrintable(caption));
    }

    // Three ways to have no usable language, each expected to end at 1. The first row starts from
    // the 3 set earlier, so it also shows that DBSync resets an active language.
    void languageFallsBackToPortuguese_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("not a number") << "abc";
        QTest::newRow("out of range") << "7";
        QTest::newRow("missing") << "";
    }
    void languageFallsBackToPortuguese() {
        QFETCH(QString, value);
        // The "missing" row writes nothing at all, so DBSync finds no language entry.
        if (!value.isEmpty())
            writeSessionRows({{"*BDE*LANGUAGE", value}});
        DBSync(0, "Host", 0);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
        QString caption;
        closeNextModal(&caption);
        Ex_F_IntegracaoDDA(0, true);
        QVERIFY2(caption.startsWith("Integração DDA"), qPrintable(caption));
    }

    void clockCheck_data() {
        QTest::addColumn<QString>("shift");
        QTest::addColumn<bool>("shown");
        // The limit is the same in both directions: a shift of three hours still opens the screen,
        // one minute more refuses it.
        QTest::newRow("in step") << "0" << true;
        QTest::newRow("3 h ahead") << "3 hours" << true;
        QTest::newRow("3 h behind") << "-3 hours" << true;
        QTest::newRow("3 h 1 min ahead") << "3 hours 1 minute" << false;
        QTest::newRow("3 h 1 min behind") << "-3 hours -1 minute" << false;
    }
    void clockCheck() {
        QFETCH(QString, shift);
        QFETCH(bool, shown);
        // The false argument makes the setting last for the session instead of the transaction, so
        // it is still there when the screen is opened. It has to be cleared at the end for the
        // same reason.
        hostExec(QString("SELECT set_config('kerva.deslocamento_relogio', '%1', false)").arg(shift));
        ScriptedDialogService dialogs;
        // The answer is queued beforehand because the warning is raised inside the call. No modal
        // closer is set here, as the screen must not appear.
        if (!shown)
            dialogs.answer(mrOk);
        QString caption;
        if (shown)
            closeNextModal(&caption);
        Ex_F_IntegracaoDDA(0, true);
        if (shown) {
            QVERIFY2(caption.startsWith("Integração DDA"), qPrintable(caption));
            QVERIFY(dialogs.records().isEmpty());
        } else {
            QCOMPARE(dialogs.messages(),
                     QStringList{"Data/hora do servidor é muito diferente do computador local."});
            QCOMPARE(dialogs.last().type, mtWarning);
        }
        // the non-modal path never checks the clock
        Ex_F_IntegracaoDDA(0, false);
        QWidget* screen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "F_IntegracaoDDA" && w->isVisible())
                screen = w;
        QVERIFY(screen);
        screen->close();
        hostExec("SELECT set_config('kerva.deslocamento_relogio', '', false)");
    }

    // Non-modal screens belong to the library: LibExit closes and frees every one of them.
    void libExitFreesTheNonModalScreens() {
        Ex_F_IntegracaoDDA(0, false);
        Ex_F_IntegracaoDDA(0, false);
        // A QPointer turns null when its widget is destroyed, which tells a freed screen from one
        // that was just closed.
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "F_IntegracaoDDA")
                telas << w;
        QVERIFY(telas.size() >= 2);
        LibExit();
        for (const QPointer<QWidget>& t : telas)
            QVERIFY(t.isNull());
        // LibExit also released the global objects, so the library is started and connected again
        // for the slots that follow.
        IniciaBiblioteca();
        DBSync(0, "Host", 0);
    }

    // The library's session reads quoted literals only the standard way, whatever the host set.
    void dbSyncSetsStandardStrings() {
        // With this setting off, PostgreSQL treats a backslash in an ordinary literal as an
        // escape. The host changes it in the session that DBSync then takes over.
        hostExec("SET standard_conforming_strings = off");
        DBSync(0, "Host", 0);
        QSqlQuery q(tdb->db());
        QVERIFY(q.exec("SHOW standard_conforming_strings"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("on"));
    }

    void libExitReleasesTheSingleInstances() {
        LibExit();
        QVERIFY(!F_Erro);
        QVERIFY(!DataModule_Library);
        QVERIFY(!BibliotecaIniciada());
        IniciaBiblioteca(); // a host may load the library again
        QVERIFY(F_Erro);
        LibExit();
    }

    // The library was already released by the last LibExit, so nothing of it still uses the
    // connection when the database goes.
    void cleanupTestCase() { tdb.reset(); }
};

QTEST_MAIN(tst_entry_points)
#include "tst_entry_points.moc"
