#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace kerva {
struct ConnectionSettings;
}

// A database handle known to queries by its name ("Data_Base"). It works on a Qt SQL connection
// that is either handed over (Bind, the host's open connection) or opened from the installation
// settings (Open). Transactions are explicit: StartTransaction / Commit / Rollback, or a
// TTransaction object.
class TDatabase : public QObject {
    Q_OBJECT
public:
    explicit TDatabase(QObject* parent = nullptr);
    ~TDatabase() override;

    // The name queries use to find this handle (case-insensitive). Setting it registers the handle.
    QString DatabaseName() const { return m_alias; }
    void SetDatabaseName(const QString& alias);

    // Works on the open Qt connection of that name (not owned: Close leaves it open).
    void Bind(const QString& connectionName);
    // Opens a connection of its own from the settings (dbname, when given, replaces the database
    // of the connection string). Raises EDatabaseError when the server refuses.
    void Open(const kerva::ConnectionSettings& settings, const QString& dbname = {});
    void Close();
    bool Connected() const;
    QString ConnectionName() const { return m_connection; }
    QSqlDatabase Connection() const;

    bool InTransaction() const;
    void StartTransaction(); // raises when one is already open
    // Ends the transaction; raises EDatabaseError (nothing saved) when a statement inside it
    // failed, since the server then answers COMMIT with a rollback.
    void Commit();
    void Rollback(); // does nothing without an open transaction

    // Runs one statement that returns no rows. Raises EDatabaseError on failure.
    void ExecSQL(const QString& sql);

    // Runs a statement whose values ($1, $2, ...) travel as real bound parameters, never in the
    // statement text (secrets: the role password), and returns the first column of its first
    // row as text (null when none). Raises EDatabaseError on failure.
    QString ScalarBound(const QString& sql, const QStringList& values);

    // ---- byte columns ----
    // Runs a statement that writes a byte column: `values` travel as text parameters $1 .. $n,
    // `bytes` as the binary parameter $n+1 (never inside the statement text, whatever its size).
    // Returns the number of rows it affected; raises EDatabaseError on failure.
    int ExecBytes(const QString& sql, const QStringList& values, const QByteArray& bytes);
    // ---- end of byte columns ----
    // Loads rows in bulk: `copyStatement` is a "COPY table (columns) FROM STDIN" and `rows` its
    // data in COPY text format (kerva::data::appendCopyText). Raises EDatabaseError on failure.
    void CopyIn(const QString& copyStatement, const QByteArray& rows);

    // Runs a statement (forward only, numeric as double) and returns the executed query; raises
    // EDatabaseError with the server's message on failure. Used by the data layer.
    QSqlQuery run(const QString& sql);

    // The handle registered under that name; when none is, a handle bound to the Qt connection of
    // that name is created on first use (owned by the registry). nullptr when neither exists.
    static TDatabase* Find(const QString& databaseName);

    // The server session behind a Qt connection (nullptr when closed): a statement prepared on
    // one session exists only while the same session lives.
    static const void* sessionOf(const QSqlDatabase& db);

    // Translates the error of a failed statement into EDatabaseError and throws it.
    [[noreturn]] static void raise(const class QSqlError& error);

private:
    void checkConnection() const;
    QString m_alias;
    QString m_connection;
    bool m_ownsConnection = false;
    mutable bool m_inTransaction = false;
    mutable const void* m_driverSeen = nullptr; // a rebuilt connection forgets the transaction flag
};

// A transaction as an object: begins in the constructor, commit() ends it, the destructor rolls
// back what was not committed. When a transaction is already open it joins it and leaves
// commit and rollback to whoever opened it.
class TTransaction {
public:
    explicit TTransaction(TDatabase& db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void commit();
    bool ownsTransaction() const { return m_owner; }

private:
    TDatabase& m_db;
    bool m_owner = false;
    bool m_done = false;
};
