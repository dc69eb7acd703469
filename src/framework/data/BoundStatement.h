#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct pg_conn;

namespace kerva {

// The libpq connection behind a QPSQL connection; nullptr for any other or a closed one.
pg_conn* pgConnection(const QSqlDatabase& db);

// The outcome of a statement run with its values as real bound parameters.
struct BoundResult {
    bool ok = false;
    bool isNull = true; // the first column of the first row is null (or there is no row)
    QString value;      // that value as text
    QString error;      // the server's message when !ok
    QString sqlState;
};

// Runs `sql` (parameters written $1, $2, ...) on an open PostgreSQL connection with `values` sent
// apart from the statement text, as text parameters of the protocol: they never appear in the
// statement the server logs or shows in pg_stat_activity. Meant for secrets, such as the role
// password. The connection must be a QPSQL one; anything else fails with an error.
BoundResult execBound(const QSqlDatabase& db, const QString& sql, const QStringList& values);

// ---- byte columns ----
// Runs `sql` with `values` as text parameters $1 .. $n and `bytes` as the binary parameter
// $n+1 (a bytea value sent as it is, not as text in the statement). Returns the rows the
// statement affected in `value` ("0" when none).
BoundResult execBoundBytes(const QSqlDatabase& db, const QString& sql, const QStringList& values,
                           const QByteArray& bytes);
// ---- end of byte columns ----
// Runs a "COPY ... FROM STDIN" statement on an open PostgreSQL connection and sends `rows` (COPY
// text format, one line per row) as its data: the fastest way to load many rows. On failure the
// server's message and state are in the result; the rows sent are then not stored.
BoundResult copyIn(const QSqlDatabase& db, const QString& sql, const QByteArray& rows);

// The transaction state of a QPSQL connection as libpq tracks it.
enum class PgTransactionState { Unknown, Idle, Active, InTransaction, InError };
PgTransactionState transactionState(const QSqlDatabase& db);

} // namespace kerva
