#include "framework/data/BoundStatement.h"

#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

#include <vector>

namespace kerva {

PGconn* pgConnection(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // the driver registers the pointer under the name of the struct behind PGconn
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(h.constData());
}

namespace {
// the server's message and state of a failed statement (of the connection when there is no result)
void fail(BoundResult& r, PGconn* conn, PGresult* res) {
    const char* primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    r.ok = false;
    r.error = QString::fromUtf8(primary ? primary : PQerrorMessage(conn)).trimmed();
    r.sqlState = QString::fromLatin1(state ? state : "");
}

// the libpq connection behind `db`, or nullptr with the error in `r`
PGconn* conexao(const QSqlDatabase& db, BoundResult& r) {
    PGconn* conn = pgConnection(db);
    if (!conn)
        r.error = QStringLiteral("conexão PostgreSQL não disponível");
    return conn;
}

// Text parameters in UTF-8 (a null string is SQL NULL), with room for binary ones after them.
struct TextParams {
    std::vector<QByteArray> utf8;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;

    explicit TextParams(const QStringList& texts) {
        utf8.reserve(size_t(texts.size()));
        for (const QString& v : texts) {
            utf8.push_back(v.toUtf8());
            values.push_back(v.isNull() ? nullptr : utf8.back().constData());
            lengths.push_back(0);
            formats.push_back(0);
        }
    }
    void addBinary(const QByteArray& bytes) {
        values.push_back(bytes.isNull() ? nullptr : bytes.constData());
        lengths.push_back(int(bytes.size()));
        formats.push_back(1);
    }
    int count() const { return int(values.size()); }
};
} // namespace

BoundResult execBound(const QSqlDatabase& db, const QString& sql, const QStringList& values) {
    BoundResult r;
    PGconn* conn = conexao(db, r);
    if (!conn)
        return r;
    const TextParams params(values);
    PGresult* res = PQexecParams(conn, sql.toUtf8().constData(), params.count(), nullptr,
                                 params.values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(res);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        r.ok = true;
        if (status == PGRES_TUPLES_OK && PQntuples(res) > 0 && PQnfields(res) > 0 &&
            !PQgetisnull(res, 0, 0)) {
            r.isNull = false;
            r.value = QString::fromUtf8(PQgetvalue(res, 0, 0));
        }
    } else {
        fail(r, conn, res);
    }
    PQclear(res);
    return r;
}

// ---- byte columns ----
BoundResult execBoundBytes(const QSqlDatabase& db, const QString& sql, const QStringList& values,
                           const QByteArray& bytes) {
    BoundResult r;
    PGconn* conn = conexao(db, r);
    if (!conn)
        return r;
    TextParams params(values);
    // the bytes as a binary parameter: bytea's binary form is the bytes themselves
    params.addBinary(bytes);
    PGresult* res = PQexecParams(conn, sql.toUtf8().constData(), params.count(), nullptr,
                                 params.values.data(), params.lengths.data(), params.formats.data(), 0);
    const ExecStatusType status = PQresultStatus(res);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        r.ok = true;
        r.isNull = false;
        r.value = QString::fromLatin1(PQcmdTuples(res));
        if (r.value.isEmpty())
            r.value = QStringLiteral("0");
    } else {
        fail(r, conn, res);
    }
    PQclear(res);
    return r;
}
// ---- end of byte columns ----

BoundResult copyIn(const QSqlDatabase& db, const QString& sql, const QByteArray& rows) {
    BoundResult r;
    PGconn* conn = conexao(db, r);
    if (!conn)
        return r;
    PGresult* res = PQexec(conn, sql.toUtf8().constData());
    if (PQresultStatus(res) != PGRES_COPY_IN) {
        fail(r, conn, res);
        PQclear(res);
        return r;
    }
    PQclear(res);
    // a refused row ends the COPY on the server; its error comes with the final result
    bool sent = PQputCopyData(conn, rows.constData(), int(rows.size())) == 1;
    sent = PQputCopyEnd(conn, sent ? nullptr : "envio interrompido") == 1 && sent;
    r.ok = true;
    while ((res = PQgetResult(conn)) != nullptr) {
        if (PQresultStatus(res) != PGRES_COMMAND_OK && r.ok)
            fail(r, conn, res);
        PQclear(res);
    }
    if (r.ok && !sent)
        fail(r, conn, nullptr);
    return r;
}

PgTransactionState transactionState(const QSqlDatabase& db) {
    PGconn* conn = pgConnection(db);
    if (!conn)
        return PgTransactionState::Unknown;
    switch (PQtransactionStatus(conn)) {
    case PQTRANS_IDLE:
        return PgTransactionState::Idle;
    case PQTRANS_ACTIVE:
        return PgTransactionState::Active;
    case PQTRANS_INTRANS:
        return PgTransactionState::InTransaction;
    case PQTRANS_INERROR:
        return PgTransactionState::InError;
    default:
        return PgTransactionState::Unknown;
    }
}

} // namespace kerva
