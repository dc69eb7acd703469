/*
 * Gives each test process a private PostgreSQL database, cloned from a template and reached
 * through Qt SQL connections. Environment variables, or files below the checkout, supply the
 * administrative connection string and the role password. The constructor goes through a
 * short-lived "kt_admin" connection to the postgres database to create the copy, then opens the
 * main connection that db(), exec() and scalar() use. The destructor closes connections to the
 * copy before dropping it. Setup and statement errors end the process through qFatal, while
 * rolePassword(), enableRole() and connect() leave failure for the caller to check.
 */
#include "TestDb.h"

#include "framework/data/ConnectionSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace kt {

QString adminConninfo() {
    const QString dsn = qEnvironmentVariable("KERVA_DSN");
    if (!dsn.isEmpty())
        return dsn;
    QString root = qEnvironmentVariable("KERVA_ROOT");
    if (root.isEmpty())
        root = QStringLiteral(KERVA_SOURCE_DIR);
    // KERVA_HOME replaces the whole root + "/.kerva" part, so KERVA_ROOT only matters when it is
    // unset.
    QString home = qEnvironmentVariable("KERVA_HOME");
    if (home.isEmpty())
        home = root + "/.kerva";
    QFile f(home + "/pg/conninfo");
    if (!f.open(QIODevice::ReadOnly))
        qFatal("test database: no KERVA_DSN and no private cluster (%s); run scripts/pg start",
               qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll()).trimmed();
}

QString rolePassword() {
    QString path = qEnvironmentVariable("KERVA_SETTINGS");
    if (path.isEmpty()) {
        QString home = qEnvironmentVariable("KERVA_HOME");
        if (home.isEmpty()) {
            QString root = qEnvironmentVariable("KERVA_ROOT");
            if (root.isEmpty())
                root = QStringLiteral(KERVA_SOURCE_DIR);
            home = root + "/.kerva";
        }
        path = home + "/kerva.ini";
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The key must start the line with no space before "="; its 14 characters are what mid(14)
    // cuts off, and the first match wins.
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (line.startsWith("role_password="))
            return line.mid(14).trimmed();
    return {};
}

bool enableRole(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.prepare("SELECT kerva.verifica_senha_role(?)"))
        return false;
    q.addBindValue(rolePassword());
    if (!q.exec() || !q.next() || !q.value(0).toBool())
        return false;
    // SET ROLE lasts for the session, so it has to run on the same connection that passed the
    // password check.
    return q.exec("SET ROLE kerva_user");
}

static QString templateName() {
    const QString t = qEnvironmentVariable("KERVA_TEST_TEMPLATE");
    return t.isEmpty() ? QStringLiteral("kerva_test_template") : t;
}

static kerva::ConnectionSettings adminSettings() {
    kerva::ConnectionSettings s;
    s.conninfo = adminConninfo();
    return s;
}

TestDatabase::TestDatabase(const QString& connectionName) : m_connection(connectionName) {
    const QString app = QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
    m_name = QStringLiteral("kt_%1_%2").arg(app.left(40)).arg(QCoreApplication::applicationPid());
    // The name goes unquoted into SQL, so only lower-case letters, digits and underscores may
    // remain: tst_modalidade_objects with process id 4242 gives kt_tst_modalidade_objects_4242.
    m_name.replace(QRegularExpression("[^a-z0-9_]"), "_");
    {
        QSqlDatabase admin = adminSettings().addDatabase("kt_admin", "postgres");
        if (!admin.open())
            qFatal("test database: cannot connect: %s", qPrintable(admin.lastError().text()));
        QSqlQuery q(admin);
        // An aborted run skips the destructor, so a reused process id can meet a leftover database
        // of the same name.
        q.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        // copying a template can collide with another copy starting at the same moment
        bool created = false;
        // Any failure is retried, so a missing template is reported only after 20 pauses of 250
        // ms, about 5 seconds.
        for (int attempt = 0; attempt < 20 && !created; ++attempt) {
            created = q.exec("CREATE DATABASE " + m_name + " TEMPLATE " + templateName());
            if (!created)
                QThread::msleep(250);
        }
        if (!created)
            qFatal("test database: cannot create %s: %s", qPrintable(m_name),
                   qPrintable(q.lastError().text()));
        admin.close();
    }
    // The block above has already destroyed the query and the handle, which Qt requires before a
    // connection is removed.
    QSqlDatabase::removeDatabase("kt_admin");
    QSqlDatabase db = adminSettings().addDatabase(m_connection, m_name);
    if (!db.open())
        qFatal("test database: cannot open %s: %s", qPrintable(m_name), qPrintable(db.lastError().text()));
}

TestDatabase::~TestDatabase() {
    for (const QString& c : QSqlDatabase::connectionNames()) {
        {
            // Passing false keeps Qt from opening a closed connection just to read its database
            // name.
            QSqlDatabase d = QSqlDatabase::database(c, false);
            if (d.databaseName() != m_name)
                continue;
            d.close();
        }
        QSqlDatabase::removeDatabase(c);
    }
    {
        QSqlDatabase admin = adminSettings().addDatabase("kt_admin", "postgres");
        if (admin.open()) {
            QSqlQuery q(admin);
            q.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase("kt_admin");
}

QSqlDatabase TestDatabase::db() const {
    return QSqlDatabase::database(m_connection);
}

QSqlDatabase TestDatabase::connect(const QString& connectionName, const QString& role) const {
    kerva::ConnectionSettings s = adminSettings();
    if (!role.isEmpty())
        s.user = role;
    QSqlDatabase d = s.addDatabase(connectionName, m_name);
    // The result of open() is not checked here; callers test isOpen() on the returned handle.
    d.open();
    return d;
}

void TestDatabase::exec(const QString& sql) const {
    QSqlQuery q(db());
    if (!q.exec(sql))
        qFatal("test database: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

QVariant TestDatabase::scalar(const QString& sql) const {
    QSqlQuery q(db());
    if (!q.exec(sql))
        qFatal("test database: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    // No row and an SQL NULL both give a null QVariant, which toInt() turns into 0.
    return q.next() ? q.value(0) : QVariant();
}

} // namespace kt
