/*
 * Runs SQL on a Qt connection for callers that find their TDatabase by name, and tracks whether a
 * transaction is open. BEGIN, COMMIT, ROLLBACK and ExecSQL go through run(), which checks the
 * connection, executes and hands failures to raise(); calls with bound values go to the kerva
 * helpers and throw EDatabaseError from their result. The transaction flag counts only for the
 * driver object noted in m_driverSeen, so a connection rebuilt under the same name starts without
 * one. TTransaction ties a transaction to a scope.
 */
#include "framework/data/Database.h"

#include "framework/core/Exceptions.h"
#include "framework/data/BoundStatement.h"
#include "framework/data/ConnectionSettings.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <memory>

namespace {
// Keyed by the upper-case alias. The pointers do not own their handles, so a handle has to take
// itself out before it dies.
QHash<QString, TDatabase*>& registry() {
    static QHash<QString, TDatabase*> r;
    return r;
}
// Handles created for a Qt connection that nobody registered explicitly.
std::vector<std::unique_ptr<TDatabase>>& implicitHandles() {
    static std::vector<std::unique_ptr<TDatabase>> v;
    return v;
}
int connectionCounter = 0;
} // namespace

TDatabase::TDatabase(QObject* parent) : QObject(parent) {}

TDatabase::~TDatabase() {
    // The entry may belong to another handle that took the same alias later; only the handle's own
    // entry is removed.
    if (!m_alias.isEmpty() && registry().value(m_alias.toUpper()) == this)
        registry().remove(m_alias.toUpper());
    try {
        Close();
    } catch (...) {
    }
}

void TDatabase::SetDatabaseName(const QString& alias) {
    if (!m_alias.isEmpty() && registry().value(m_alias.toUpper()) == this)
        registry().remove(m_alias.toUpper());
    m_alias = alias;
    if (!alias.isEmpty())
        registry().insert(alias.toUpper(), this);
}

void TDatabase::Bind(const QString& connectionName) {
    Close();
    m_connection = connectionName;
    m_ownsConnection = false;
    m_inTransaction = false;
    m_driverSeen = nullptr;
}

void TDatabase::Open(const kerva::ConnectionSettings& settings, const QString& dbname) {
    Close();
    // The counter is never reused, so each handle gets a connection name of its own, such as
    // "kerva_db_1".
    const QString name = QStringLiteral("kerva_db_%1").arg(++connectionCounter);
    QSqlDatabase db = settings.addDatabase(name, dbname);
    if (!db.open()) {
        const QSqlError err = db.lastError();
        // Qt wants no QSqlDatabase copy left when a connection is removed; the error was copied
        // out first because it comes from that object.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        raise(err);
    }
    m_connection = name;
    m_ownsConnection = true;
    m_inTransaction = false;
    m_driverSeen = nullptr;
}

void TDatabase::Close() {
    if (m_connection.isEmpty())
        return;
    // Rolls back while the connection can still be reached; a bound connection stays open
    // afterwards and must not keep this handle's transaction.
    if (m_inTransaction)
        Rollback();
    if (m_ownsConnection) {
        {
            // The inner block destroys this copy before removeDatabase runs. The false argument
            // keeps Qt from opening the connection just to close it.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
    }
    m_ownsConnection = false;
}

bool TDatabase::Connected() const {
    return !m_connection.isEmpty() && QSqlDatabase::database(m_connection, false).isOpen();
}

QSqlDatabase TDatabase::Connection() const {
    return QSqlDatabase::database(m_connection, false);
}

void TDatabase::checkConnection() const {
    const QSqlDatabase db = Connection();
    if (!db.isOpen())
        throw Exception(QStringLiteral("Banco de dados '%1' não está conectado")
                            .arg(m_alias.isEmpty() ? m_connection : m_alias));
    // Another driver object means the connection was rebuilt: the old transaction went with the
    // old one, so the flag is dropped. This is also how the first use after Open or Bind records
    // its driver.
    if (db.driver() != m_driverSeen) {
        m_driverSeen = db.driver();
        m_inTransaction = false;
    }
}

bool TDatabase::InTransaction() const {
    const QSqlDatabase db = Connection();
    // Same test as checkConnection, but it neither throws nor updates the state, so it can be
    // asked on a closed connection.
    if (db.driver() != m_driverSeen)
        return false;
    return m_inTransaction;
}

void TDatabase::StartTransaction() {
    checkConnection();
    if (m_inTransaction)
        throw Exception(QStringLiteral("Já existe uma transação ativa"));
    run(QStringLiteral("BEGIN"));
    // Set only after BEGIN succeeded; a failed BEGIN throws from run() and leaves the handle
    // outside a transaction.
    m_inTransaction = true;
}

void TDatabase::Commit() {
    checkConnection();
    if (!m_inTransaction)
        return;
    // the server ends the transaction whatever COMMIT answers
    m_inTransaction = false;
    // After an error inside the transaction the server answers COMMIT with a rollback and no
    // error: nothing was saved, and the caller must hear it.
    if (kerva::transactionState(Connection()) == kerva::PgTransactionState::InError) {
        // A failure of this ROLLBACK is dropped because the exception thrown next already tells
        // the caller that nothing was saved.
        try {
            run(QStringLiteral("ROLLBACK"));
        } catch (const EDatabaseError&) {
        }
        throw EDatabaseError(
            QStringLiteral("A transação foi desfeita por um erro anterior: nada foi gravado."),
            QStringLiteral("25P02"));
    }
    run(QStringLiteral("COMMIT"));
}

QString TDatabase::ScalarBound(const QString& sql, const QStringList& values) {
    checkConnection();
    const kerva::BoundResult r = kerva::execBound(Connection(), sql, values);
    if (!r.ok)
        throw EDatabaseError(r.error, r.sqlState);
    return r.isNull ? QString() : r.value;
}

// ---- byte columns ----
int TDatabase::ExecBytes(const QString& sql, const QStringList& values, const QByteArray& bytes) {
    checkConnection();
    const kerva::BoundResult r = kerva::execBoundBytes(Connection(), sql, values, bytes);
    if (!r.ok)
        throw EDatabaseError(r.error, r.sqlState);
    return r.value.toInt();
}
// ---- end of byte columns ----
void TDatabase::CopyIn(const QString& copyStatement, const QByteArray& rows) {
    checkConnection();
    const kerva::BoundResult r = kerva::copyIn(Connection(), copyStatement, rows);
    if (!r.ok)
        throw EDatabaseError(r.error, r.sqlState);
}

void TDatabase::Rollback() {
    if (!Connected() || !InTransaction())
        return;
    // Cleared before the statement, so a ROLLBACK that fails does not leave the handle believing a
    // transaction is still open.
    m_inTransaction = false;
    run(QStringLiteral("ROLLBACK"));
}

void TDatabase::ExecSQL(const QString& sql) {
    // A BEGIN or COMMIT sent through here does not change m_inTransaction; use StartTransaction,
    // Commit and Rollback for those.
    run(sql);
}

QSqlQuery TDatabase::run(const QString& sql) {
    checkConnection();
    QSqlQuery q(Connection());
    // Both settings have to precede exec(), since they decide how the result is fetched.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.exec(sql))
        raise(q.lastError());
    return q;
}

const void* TDatabase::sessionOf(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // The driver wraps its native handle in a QVariant. Only a pointer type may be read as one
    // below, where constData() gives the address at which the pointer is stored.
    if (!h.isValid() || !QMetaType(h.metaType()).flags().testFlag(QMetaType::IsPointer))
        return nullptr;
    return *static_cast<void* const*>(h.constData());
}

void TDatabase::raise(const QSqlError& error) {
    // QPSQL: "ERROR:  message\nDETAIL:  ...\n(SQLSTATE)"
    QString text = error.databaseText();
    const QString state = error.nativeErrorCode();
    // For state 23505 the text ends in "(23505)", and 5 + 2 characters are cut.
    if (!state.isEmpty() && text.endsWith("(" + state + ")"))
        text.chop(state.size() + 2);
    text = text.trimmed();
    for (const char* prefix : {"ERROR:", "FATAL:", "PANIC:", "ERRO:"}) {
        if (text.startsWith(QLatin1String(prefix))) {
            text = text.mid(int(qstrlen(prefix))).trimmed();
            break;
        }
    }
    QString detail;
    for (const char* marker : {"\nDETAIL:", "\nHINT:", "\nCONTEXT:", "\nLINE ", "\nDETALHE:", "\nDICA:"}) {
        const int at = text.indexOf(QLatin1String(marker));
        if (at >= 0) {
            detail = text.mid(at + 1) + (detail.isEmpty() ? QString() : "\n" + detail);
            text.truncate(at);
        }
    }
    if (text.isEmpty())
        text = error.text();
    throw EDatabaseError(text, state, detail.trimmed());
}

TDatabase* TDatabase::Find(const QString& databaseName) {
    const QString key = databaseName.toUpper();
    if (TDatabase* db = registry().value(key))
        return db;
    // a Qt connection of that name, whatever its case
    QString connection;
    for (const QString& c : QSqlDatabase::connectionNames())
        if (c.compare(databaseName, Qt::CaseInsensitive) == 0) {
            connection = c;
            break;
        }
    if (connection.isEmpty())
        return nullptr;
    // Registering the handle under the requested name makes the next Find stop at the registry.
    // The registry was first used above, before implicitHandles(), so it is destroyed after it and
    // the handles can still unregister at exit.
    auto handle = std::make_unique<TDatabase>();
    handle->Bind(connection);
    handle->SetDatabaseName(databaseName);
    TDatabase* out = handle.get();
    implicitHandles().push_back(std::move(handle));
    return out;
}

TTransaction::TTransaction(TDatabase& db) : m_db(db) {
    if (!db.InTransaction()) {
        db.StartTransaction();
        m_owner = true;
    }
}

TTransaction::~TTransaction() {
    if (m_owner && !m_done) {
        try {
            m_db.Rollback();
        } catch (...) {
        }
    }
}

void TTransaction::commit() {
    if (m_owner && !m_done) {
        // Marked before Commit so that, if it throws, the destructor does not attempt a rollback
        // as well.
        m_done = true;
        m_db.Commit();
    }
}
