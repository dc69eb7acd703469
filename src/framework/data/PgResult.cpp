/*
 * Runs a statement through libpq on the connection the Qt driver opened and keeps the whole result
 * in memory. exec hands back a PgResult, or nullptr when the caller must use the driver, or raises
 * the server's error. The constructor settles each column's oid and Qt type once; value() then
 * picks a conversion by that type each time a cell is read. Texts take a detour through text(),
 * which shares strings among repeated values. The object owns the pg_result until its destructor
 * clears it.
 */
#include "framework/data/PgResult.h"

#include "framework/core/Exceptions.h"
#include "framework/data/BoundStatement.h"
#include "framework/data/Database.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QTime>

#include <libpq-fe.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kerva::data {

namespace {

// Type oids of the server's catalogue (pg_type.dat)
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    Float4Oid = 700,
    Float8Oid = 701,
    AbstimeOid = 702,
    ReltimeOid = 703,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestamptzOid = 1184,
    TimetzOid = 1266,
    NumericOid = 1700,
    BitOid = 1560,
    VarbitOid = 1562,
};

// The Qt type the driver gives a column of that server type.
QMetaType typeOf(Oid oid) {
    switch (oid) {
    case BoolOid:
        return QMetaType::fromType<bool>();
    case Int8Oid:
        return QMetaType::fromType<qlonglong>();
    case Int2Oid:
    case Int4Oid:
        return QMetaType::fromType<int>();
    // Numeric goes the same way as the floats, so both types reach the caller as a double.
    case NumericOid:
    case Float4Oid:
    case Float8Oid:
        return QMetaType::fromType<double>();
    case AbstimeOid:
    case ReltimeOid:
    case DateOid:
        return QMetaType::fromType<QDate>();
    case TimeOid:
    case TimetzOid:
        return QMetaType::fromType<QTime>();
    case TimestampOid:
    case TimestamptzOid:
        return QMetaType::fromType<QDateTime>();
    case ByteaOid:
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// Reads exactly n decimal digits, or gives -1 when one of them is something else, a sign included.
// "09" goes 0, then 0 * 10 + 9 = 9.
int digits(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

QDate date(const char* s, int len) {
    // the server's ISO output, "yyyy-mm-dd"; anything else (infinity, BC) as the driver reads it
    if (len == 10 && s[4] == '-' && s[7] == '-') {
        // The parts sit at fixed places: "2024-03-09" gives 2024 from offset 0, 3 from offset 5
        // and 9 from offset 8.
        const int y = digits(s, 4), m = digits(s + 5, 2), d = digits(s + 8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(QString::fromLatin1(s, len), Qt::ISODate);
}

double number(const char* s, int len, bool& ok) {
    double d = 0;
    const auto r = std::from_chars(s, s + len, d);
    // The whole text must be consumed: a number followed by other characters leaves ok false
    // unless one of the special spellings below matches.
    ok = r.ec == std::errc() && r.ptr == s + len;
    if (ok)
        return d;
    if (qstrnicmp(s, "NaN", len) == 0 && len == 3)
        ok = true, d = std::numeric_limits<double>::quiet_NaN();
    else if (len == 8 && qstrnicmp(s, "Infinity", 8) == 0)
        ok = true, d = std::numeric_limits<double>::infinity();
    else if (len == 9 && qstrnicmp(s, "-Infinity", 9) == 0)
        ok = true, d = -std::numeric_limits<double>::infinity();
    return d;
}

[[noreturn]] void raise(PGconn* conn, PGresult* res) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    const QString code = QString::fromLatin1(state ? state : "");
    const char* text = res ? PQresultErrorMessage(res) : "";
    QString message = QString::fromUtf8(text && *text ? text : PQerrorMessage(conn));
    if (!code.isEmpty())
        message += "(" + code + ")";
    // The code and message are QString copies by now. Their sources belong to res, so clearing it
    // earlier would leave them dangling, and clearing it after the raise would never happen.
    PQclear(res);
    TDatabase::raise(
        QSqlError(QStringLiteral("QPSQL: Unable to create query"), message, QSqlError::StatementError, code));
}

} // namespace

// Takes ownership of r. The oids are kept beside the types because columnLength must tell numeric
// from float8, which share one Qt type. The three vectors have one entry per column, and the
// accessors index them without a check.
PgResult::PgResult(pg_result* r) : m_result(r) {
    const int n = PQnfields(r);
    m_types.reserve(size_t(n));
    m_oids.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        m_oids.push_back(PQftype(r, i));
        m_types.push_back(typeOf(m_oids.back()));
    }
    m_recentes.resize(size_t(n));
}

PgResult::~PgResult() {
    PQclear(m_result);
}

std::unique_ptr<PgResult> PgResult::exec(TDatabase& db, const QString& sql) {
    const QSqlDatabase connection = db.Connection();
    if (!connection.isOpen())
        return nullptr;
    PGconn* conn = pgConnection(connection);
    // a statement whose rows the driver is still reading keeps the connection busy
    if (!conn || PQtransactionStatus(conn) == PQTRANS_ACTIVE || PQisBusy(conn))
        return nullptr;
    PGresult* res = PQexec(conn, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(res);
    // A null result has the status PGRES_FATAL_ERROR, so it lands here too and raise falls back to
    // the connection's message.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        raise(conn, res);
    return std::unique_ptr<PgResult>(new PgResult(res));
}

bool PgResult::returnsRows() const {
    return PQresultStatus(m_result) == PGRES_TUPLES_OK;
}

int PgResult::rowCount() const {
    return PQntuples(m_result);
}

int PgResult::columnCount() const {
    return int(m_types.size());
}

QString PgResult::columnName(int column) const {
    return QString::fromUtf8(PQfname(m_result, column));
}

QMetaType PgResult::columnType(int column) const {
    return m_types[size_t(column)];
}

int PgResult::columnLength(int column) const {
    int len = PQfsize(m_result, column);
    const int mod = PQfmod(m_result, column);
    constexpr int VarHdrSz = 4;
    switch (m_oids[size_t(column)]) {
    case TimestampOid:
    case TimestamptzOid:
        break;
    case NumericOid:
        // The modifier of a numeric holds the precision in its upper 16 bits: numeric(10,2) gives
        // 655366, and 655366 >> 16 is 10.
        if (mod != -1)
            len = mod >> 16;
        break;
    case BitOid:
    case VarbitOid:
        len = mod;
        break;
    default:
        // The modifier of a varchar counts a 4-byte header: varchar(30) has 34, hence 30. A plain
        // text column has no modifier and stays at -1.
        if (len == -1 && mod >= VarHdrSz)
            len = mod - VarHdrSz;
    }
    return len;
}

int PgResult::rowsAffected() const {
    // The count comes as text, empty for commands that count no rows; atoi turns that into 0.
    return std::atoi(PQcmdTuples(m_result));
}

QVariant PgResult::value(int row, int column) const {
    const QMetaType type = m_types[size_t(column)];
    if (PQgetisnull(m_result, row, column))
        return QVariant(type);
    const char* s = PQgetvalue(m_result, row, column);
    const int len = PQgetlength(m_result, row, column);
    switch (type.id()) {
    case QMetaType::QString:
        return text(column, s, len);
    case QMetaType::Int:
        return std::atoi(s);
    case QMetaType::LongLong:
        return qlonglong(std::strtoll(s, nullptr, 10));
    case QMetaType::Double: {
        bool ok = false;
        const double d = number(s, len, ok);
        return ok ? QVariant(d) : QVariant();
    }
    case QMetaType::Bool:
        return s[0] == 't';
    case QMetaType::QDate:
        return date(s, len);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(s, len), Qt::ISODate);
    case QMetaType::QDateTime: {
        // "yyyy-mm-dd hh:mm:ss[.frac][+zz[:zz]]"
        QString text = QString::fromLatin1(s, len);
        if (text.size() > 10 && text.at(10) == u' ')
            text[10] = u'T';
        // A zone given in hours alone gets its minutes: "2024-03-09T14:05:00-03" has 22
        // characters, its sign is at 19, and ":00" is added.
        if (text.size() > 3 && (text.at(text.size() - 3) == u'+' || text.at(text.size() - 3) == u'-') &&
            text.lastIndexOf(u'T') < text.size() - 3)
            text += QStringLiteral(":00");
        return QDateTime::fromString(text, Qt::ISODate).toLocalTime();
    }
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char* b = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &n);
        // The bytes are copied before the libpq buffer is freed.
        const QByteArray out(reinterpret_cast<const char*>(b), qsizetype(n));
        PQfreemem(b);
        return out;
    }
    default:
        return QString::fromUtf8(s, len);
    }
}

// Looks among the column's last eight short texts before making a new string. The method is const
// but changes m_recentes, so one result must not be read from two threads at once.
QString PgResult::text(int column, const char* s, int len) const {
    // An entry has room for MaxBytes bytes, so this test must come before the memcpy below.
    if (len > Recentes::MaxBytes)
        return QString::fromUtf8(s, len);
    Recentes& r = m_recentes[size_t(column)];
    if (r.desligado)
        return QString::fromUtf8(s, len);
    ++r.consultas;
    for (auto& e : r.entradas)
        if (e.len == len && std::memcmp(e.bytes, s, size_t(len)) == 0) {
            ++r.acertos;
            return e.texto;
        }
    // Tested on a miss: at 256 lookups the column needs 64 hits to go on, and 63 switch it off for
    // the rest of this result.
    if (r.consultas >= 256 && r.acertos < r.consultas / 4) {
        r.desligado = true;
        return QString::fromUtf8(s, len);
    }
    auto& e = r.entradas[size_t(r.proxima)];
    // The entries are replaced in a circle, so the ninth distinct text overwrites the first.
    r.proxima = (r.proxima + 1) % Recentes::Entradas;
    e.len = len;
    std::memcpy(e.bytes, s, size_t(len));
    e.texto = QString::fromUtf8(s, len);
    return e.texto;
}

} // namespace kerva::data
