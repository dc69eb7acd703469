/*
 * Builds the connection settings in layers and turns them into a Qt PostgreSQL connection. The ini
 * file is read first and the environment then overrides it; when a connection is configured, the
 * separate user, password and database in turn override the connection string. Malformed input
 * raises no error here: what could be read is kept.
 */
#include "framework/data/ConnectionSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kerva {

QString ConnectionSettings::settingsFile() {
    const QString env = qEnvironmentVariable("KERVA_SETTINGS");
    // An empty variable counts as unset here, unlike the overrides in load().
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kerva/kerva.ini";
}

ConnectionSettings ConnectionSettings::load() {
    ConnectionSettings s;
    QSettings ini(settingsFile(), QSettings::IniFormat);
    ini.beginGroup("database");
    s.conninfo = ini.value("conninfo").toString();
    s.user = ini.value("user").toString();
    s.password = ini.value("password").toString();
    s.rolePassword = ini.value("role_password").toString();
    bool ok = false;
    const int company = ini.value("default_company").toInt(&ok);
    // A missing or non-numeric entry keeps the default of 1; likewise a non-numeric KERVA_COMPANY
    // below keeps what is set by then.
    if (ok)
        s.defaultCompany = company;
    s.locale = ini.value("locale").toString();
    ini.endGroup();

    auto env = [](const char* name, QString& target) {
        // A variable that is set but empty still overrides, and so blanks the value from the file.
        if (qEnvironmentVariableIsSet(name))
            target = qEnvironmentVariable(name);
    };
    env("KERVA_DSN", s.conninfo);
    env("KERVA_USER", s.user);
    env("KERVA_PASSWORD", s.password);
    env("KERVA_ROLE_PASSWORD", s.rolePassword);
    if (qEnvironmentVariableIsSet("KERVA_COMPANY")) {
        const int c = qEnvironmentVariable("KERVA_COMPANY").toInt(&ok);
        if (ok)
            s.defaultCompany = c;
    }
    return s;
}

// For example, host=db application_name='a b\'c' gives host → db and application_name → a b'c.
// Keys are lower-cased, and a repeated key keeps its last value.
QMap<QString, QString> ConnectionSettings::parseConninfo(const QString& conninfo) {
    QMap<QString, QString> out;
    int i = 0;
    const int n = conninfo.size();
    auto skipSpace = [&] {
        while (i < n && conninfo[i].isSpace())
            ++i;
    };
    while (true) {
        skipSpace();
        if (i >= n)
            break;
        QString key;
        while (i < n && conninfo[i] != '=' && !conninfo[i].isSpace())
            key += conninfo[i++];
        skipSpace();
        if (i >= n || conninfo[i] != '=')
            break; // malformed: keep what was read
        ++i;
        skipSpace();
        QString value;
        if (i < n && conninfo[i] == '\'') {
            ++i;
            while (i < n && conninfo[i] != '\'') {
                if (conninfo[i] == '\\' && i + 1 < n)
                    ++i;
                value += conninfo[i++];
            }
            // Without a closing quote this leaves i at n + 1, which is why the end tests use >=
            // and not ==.
            ++i; // closing quote
        } else {
            while (i < n && !conninfo[i].isSpace()) {
                if (conninfo[i] == '\\' && i + 1 < n)
                    ++i;
                value += conninfo[i++];
            }
        }
        out.insert(key.toLower(), value);
    }
    return out;
}

QSqlDatabase ConnectionSettings::addDatabase(const QString& connectionName, const QString& dbname) const {
    QMap<QString, QString> kv = parseConninfo(conninfo);
    if (!user.isEmpty())
        kv.insert("user", user);
    if (!password.isEmpty())
        kv.insert("password", password);
    if (!dbname.isEmpty())
        kv.insert("dbname", dbname);

    // The `false` keeps Qt from opening a connection that already exists under this name.
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase("QPSQL", connectionName);
    // take() removes each key as it is used, so only the keys without a setter are left for the
    // connect options.
    db.setHostName(kv.take("host"));
    db.setDatabaseName(kv.take("dbname"));
    db.setUserName(kv.take("user"));
    db.setPassword(kv.take("password"));
    bool ok = false;
    const int port = kv.take("port").toInt(&ok);
    // With -1 no port is passed on and libpq uses its default.
    db.setPort(ok ? port : -1);
    QStringList options;
    for (auto it = kv.cbegin(); it != kv.cend(); ++it)
        options << it.key() + "=" + it.value();
    db.setConnectOptions(options.join(';'));
    return db;
}

} // namespace kerva
