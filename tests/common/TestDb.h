#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace kt {

// Connection string of the administrative (superuser) connection of the test cluster:
// KERVA_DSN, else the private cluster of the checkout (KERVA_ROOT/.kerva/pg/conninfo).
QString adminConninfo();

// The installation's role password, as scripts/db-load wrote it (KERVA_SETTINGS, else
// KERVA_HOME or the checkout's .kerva/kerva.ini).
QString rolePassword();

// Enables the application's role on a login connection the way the library does: the password
// check first (the server lets no row through without it), then SET ROLE kerva_user.
bool enableRole(const QSqlDatabase& db);

// A database of the test binary's own, copied from the template that the test fixture built
// (schema, routines and demo data), dropped again when the object goes.
class TestDatabase {
public:
    // Creates the database and opens a superuser connection to it named connectionName.
    explicit TestDatabase(const QString& connectionName = QStringLiteral("Data_Base"));
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString name() const { return m_name; }
    QSqlDatabase db() const;

    // Opens another connection to the same database, as the given login role (superuser
    // when empty). Returns an invalid (closed) database when the login is refused.
    QSqlDatabase connect(const QString& connectionName, const QString& role = {}) const;

    // Runs a statement on the main connection and fails the test (qFatal) on error.
    void exec(const QString& sql) const;
    // First column of the first row of a statement on the main connection.
    QVariant scalar(const QString& sql) const;

private:
    QString m_name;
    QString m_connection;
};

} // namespace kt
