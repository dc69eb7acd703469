/*
 * Builds the library's shared data module: the database, the language dispatcher, the grid
 * translations and a list of NAME=value parameters. The list starts from the installation settings
 * and may be replaced from outside; ParamValue reads whatever it holds at the time. GarantaConexao
 * opens the library's own connection when there is none, then Database1AfterConnect prepares its
 * session for the default company.
 */
#include "host/U_Datamodule_Library.h"

#include "framework/core/LanguageDispatcher.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/widgets/GridLocalizer.h"
#include "framework/widgets/HostServices.h"
#include "host/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent), cxLocalizer(TGridLocalizer::instance()) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new TDatabase(this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->SetDatabaseName(QStringLiteral("Data_Base"));
    siLangDispatcher_Main = new TLanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    // the framework's screens follow this dispatcher
    TLanguageDispatcher* idioma = siLangDispatcher_Main;
    // Captures the dispatcher, which is a child of this object, so the destructor clears the
    // function before the dispatcher goes.
    HostServices().idiomaAtivo = [idioma] { return idioma->ActiveLanguage(); };

    // the parameters of the library's own connection come from the installation settings
    const kerva::ConnectionSettings s = kerva::ConnectionSettings::load();
    const auto kv = kerva::ConnectionSettings::parseConninfo(s.conninfo);
    Params = QStringList{"SERVER NAME=" + kv.value("host"), "DATABASE NAME=" + kv.value("dbname"),
                         "USER NAME=" + s.user, "DEFAULT COMPANY=" + QString::number(s.defaultCompany)};
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    HostServices().idiomaAtivo = nullptr;
    cxLocalizer.Clear();
}

QString TDataModule_Library::ParamValue(const QString& name) const {
    // The '=' belongs to the prefix, so "USER" does not match "USER NAME=x". The first match wins;
    // a missing name gives an empty string.
    const QString prefix = name + '=';
    for (const QString& line : Params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

void TDataModule_Library::DataModuleCreate() {
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(TranslationFileName());
    // A missing or unreadable file is no error: the localizer is simply not activated.
    if (!QFileInfo::exists(file))
        return;
    if (!cxLocalizer.LoadFromFile(file))
        return;
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect() {
    bool ok = false;
    int empresa = ParamValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toInt(&ok);
    // A missing or non-numeric parameter selects company 1.
    if (!ok)
        empresa = 1;
    PreparaSessao(*Database1, kerva::ConnectionSettings::load(), empresa);
}

void TDataModule_Library::GarantaConexao() {
    // A connected database is left as it is, its session not prepared again.
    if (Database1->Connected())
        return;
    Database1->Open(kerva::ConnectionSettings::load());
    Database1AfterConnect();
}
