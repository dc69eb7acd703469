#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>

namespace kerva {

// Installation settings of the library's own database connection. They come from a settings
// file (KERVA_SETTINGS, else ~/.config/kerva/kerva.ini) and the environment (KERVA_DSN,
// KERVA_USER, KERVA_PASSWORD, KERVA_ROLE_PASSWORD, KERVA_COMPANY), never from constants.
struct ConnectionSettings {
    QString conninfo; // libpq connection string
    QString user;
    QString password;
    QString rolePassword;
    int defaultCompany = 1;
    QString locale; // empty: Brazilian Portuguese

    static QString settingsFile();
    static ConnectionSettings load();

    // Splits a libpq connection string into its key/value pairs (quoted values understood).
    static QMap<QString, QString> parseConninfo(const QString& conninfo);

    // Adds (or replaces) a connection named connectionName configured from these settings;
    // dbname, when given, replaces the database of the connection string. Not opened.
    QSqlDatabase addDatabase(const QString& connectionName, const QString& dbname = {}) const;
};

} // namespace kerva
