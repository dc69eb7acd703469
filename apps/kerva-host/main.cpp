// kerva-host: the ERP host of the financial library. It opens the user's database session,
// hands its connection parameters to the library through the session table, loads
// libkervafin.so and calls its three entry points in order.
#include "framework/data/BoundStatement.h"
#include "framework/data/ConnectionSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using DBSyncFn = void (*)(int, const char*, int);
using ExDDAFn = void (*)(int, bool);
using LibExitFn = void (*)();

const char* const kHostConnection = "KervaHost";

int fail(const QString& message) {
    QTextStream(stderr) << "kerva-host: " << message << Qt::endl;
    return 1;
}

// An error the user must see: on standard error, and in a message box when there is a screen.
int failShown(const QString& message) {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("kerva-host"), message);
    return fail(message);
}

bool exec(QSqlQuery& q, const QString& sql, const QVariantList& values, QString* error) {
    bool ok;
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

// Opens the user's session the way the ERP host does: login, role enabled after the server
// checked its password, session formats, and the default company.
bool openSession(const kerva::ConnectionSettings& s, QString* error) {
    QSqlDatabase db = s.addDatabase(kHostConnection);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (!exec(q, "SET standard_conforming_strings = on", {}, error))
        return false;
    // the password travels as a bound parameter: the server never shows nor logs it
    const kerva::BoundResult check =
        kerva::execBound(db, "SELECT kerva.verifica_senha_role($1)", {s.rolePassword});
    if (!check.ok) {
        *error = check.error;
        return false;
    }
    if (check.value != QLatin1String("t")) {
        *error = "a senha do papel KERVA_USER não confere";
        return false;
    }
    return exec(q, "SET ROLE kerva_user", {}, error) &&
           exec(q, "CALL kerva.set_nls_parameters()", {}, error) &&
           // a procedure call cannot be prepared; the company is a number of the settings
           exec(q, QString("CALL kerva.pkg_kerva__set_empresa(%1)").arg(s.defaultCompany), {}, error);
}

// The host's connection parameters, one session row each, for the library to take over.
// The password is never written: the library works on the host's open connection.
bool writeSessionRows(const kerva::ConnectionSettings& s, int language, QString* error) {
    QSqlDatabase db = QSqlDatabase::database(kHostConnection);
    const QMap<QString, QString> kv = kerva::ConnectionSettings::parseConninfo(s.conninfo);
    const QList<QPair<QString, QString>> rows = {
        {"SERVER NAME", kv.value("host")},
        {"DATABASE NAME", db.databaseName()},
        {"USER NAME", db.userName()},
        {"DEFAULT COMPANY", QString::number(s.defaultCompany)},
        {"LANGUAGE", QString::number(language)},
    };
    QSqlQuery q(db);
    if (!exec(q, "DELETE FROM kerva.kerva_session WHERE name LIKE '*BDE*%'", {}, error))
        return false;
    int order = 0;
    for (const auto& [name, value] : rows) {
        if (!exec(q, "INSERT INTO kerva.kerva_session (name, n_value, c_value) VALUES (?, ?, ?)",
                  {"*BDE*" + name, ++order, value}, error))
            return false;
    }
    return true;
}

// The picture of the DDA screen for the README and the tests: once the window is on screen and
// every pending event has run (its list is read while it is shown), the window is grabbed, saved
// as PNG and closed, which ends the event loop. A screen that does not come up in time (an error
// box waiting for an answer, say) ends the program with an error.
class Screenshot : public QObject {
public:
    explicit Screenshot(const QString& file) : m_file(file) {}

    void start() {
        m_poll.setInterval(50);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start();
    }
    int result() const { return m_rc; }

private:
    QWidget* screen() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_IntegracaoDDA") && w->isVisible())
                return w;
        return nullptr;
    }
    void poll() {
        QWidget* w = screen();
        if (!w || !w->windowHandle() || !w->windowHandle()->isExposed()) {
            if (++m_polls > 600) {
                QWidget* box = QApplication::activeModalWidget();
                finish(fail("the DDA screen did not come up" +
                            (box ? QString(" (\"%1\" is waiting for an answer)").arg(box->windowTitle())
                                 : QString())));
            }
            return;
        }
        m_poll.stop();
        // let the list and the layouts settle before the picture is taken
        QTimer::singleShot(200, this, [this] {
            QWidget* w = screen();
            if (!w) {
                finish(fail("the DDA screen went away before its picture was taken"));
                return;
            }
            const QPixmap picture = w->grab();
            if (picture.isNull() || !picture.save(m_file, "PNG")) {
                finish(fail("cannot write " + m_file));
                return;
            }
            QTextStream(stdout) << "kerva-host: " << QDir::toNativeSeparators(m_file) << " "
                                << picture.width() << "x" << picture.height() << " \"" << w->windowTitle()
                                << "\"" << Qt::endl;
            m_rc = 0;
            w->close();
            QCoreApplication::exit(0);
        });
    }
    void finish(int rc) {
        m_poll.stop();
        m_rc = rc;
        // a modal box may hold its own loop: nothing more can be shown, so end here
        if (QApplication::activeModalWidget())
            ::_exit(rc);
        QCoreApplication::exit(rc);
    }

    QString m_file;
    QTimer m_poll;
    int m_polls = 0;
    int m_rc = 1;
};

QString libraryPath(const QString& given) {
    if (!given.isEmpty())
        return given;
    const QString env = qEnvironmentVariable("KERVA_LIB");
    if (!env.isEmpty())
        return env;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("../lib/libkervafin.so");
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(KERVA_LIB_DIR "/libkervafin.so");
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineOption modeless("modeless", "Show the DDA screen non-modally.");
    QCommandLineOption language("language", "Interface language: 1 Portuguese, 2 Spanish, 3 English.", "n",
                                "1");
    QCommandLineOption library("library", "Path of libkervafin.so.", "path");
    QCommandLineOption syncOnly("sync-only", "Call DBSync and LibExit only (no screen).");
    QCommandLineOption screenshot("screenshot", "Open the DDA screen, save a PNG picture of it and exit.",
                                  "file");
    const auto configura = [&](QCommandLineParser& cli) {
        cli.setApplicationDescription("Opens the DDA screen of the Kerva financial library.");
        cli.addHelpOption();
        cli.addOptions({modeless, language, library, syncOnly, screenshot});
    };
    // the help needs no display: it is printed before the GUI application connects to one
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all") {
            QCoreApplication core(argc, argv);
            QCoreApplication::setApplicationName("kerva-host");
            QCommandLineParser cli;
            configura(cli);
            cli.process(core); // prints the help and ends the program
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("kerva-host");
    QCommandLineParser cli;
    configura(cli);
    cli.process(app);

    const kerva::ConnectionSettings settings = kerva::ConnectionSettings::load();
    QString error;
    if (!openSession(settings, &error))
        return fail("cannot open the database session: " + error);
    if (!writeSessionRows(settings, cli.value(language).toInt(), &error))
        return fail("cannot write the session parameters: " + error);

    const QString path = libraryPath(cli.value(library));
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return fail(QString("cannot load %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"));
    auto exDDA = reinterpret_cast<ExDDAFn>(dlsym(handle, "Ex_F_IntegracaoDDA"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit"));
    if (!dbSync || !exDDA || !libExit)
        return fail(path + " does not export DBSync, Ex_F_IntegracaoDDA and LibExit");

    // an error of the library reaches the host as an exception: shown, and the host ends
    QString syncError;
    try {
        dbSync(0, kHostConnection, 0);
    } catch (const std::exception& e) {
        syncError = QString::fromUtf8(e.what());
    } catch (...) {
        syncError = QStringLiteral("unknown error");
    }
    if (!syncError.isEmpty()) {
        const int failed = failShown("DBSync failed: " + syncError);
        libExit();
        dlclose(handle);
        QSqlDatabase::database(kHostConnection).close();
        QSqlDatabase::removeDatabase(kHostConnection);
        return failed;
    }
    int rc = 0;
    if (cli.isSet(screenshot) && !cli.isSet(syncOnly)) {
        Screenshot shot(QFileInfo(cli.value(screenshot)).absoluteFilePath());
        shot.start();
        exDDA(0, false);
        app.exec();
        rc = shot.result();
    } else if (!cli.isSet(syncOnly)) {
        if (cli.isSet(modeless)) {
            exDDA(0, false);
            rc = app.exec();
        } else {
            exDDA(0, true);
        }
    }
    libExit();
    // the library's Qt objects are gone; unloading it now is safe
    dlclose(handle);
    QSqlDatabase::database(kHostConnection).close();
    QSqlDatabase::removeDatabase(kHostConnection);
    return rc;
}
