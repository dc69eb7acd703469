/*
 * Converts QVariant values between field types, SQL text and display text. coerce() brings a value
 * to a field type, and sqlLiteral() relies on it for numbers, booleans and dates; asString() and
 * textoExibidoSQL() produce display text, the first in the program and the second as an expression
 * the server evaluates. appendCopyText() takes no field type and goes by the type the value holds.
 * Text that cannot be read as the type asked of coerce() throws an Exception.
 */
#include "framework/data/DataTypes.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <charconv>
#include <cmath>

namespace kerva::data {

// Unsigned types share the field type of their signed partners. Types not listed give ftUnknown,
// which coerce() passes through unchanged.
TFieldType fieldTypeOf(QMetaType type) {
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return ftString;
    case QMetaType::Short:
    case QMetaType::UShort:
        return ftSmallint;
    case QMetaType::Int:
    case QMetaType::UInt:
        return ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return ftLargeint;
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    default:
        return ftUnknown;
    }
}

TFieldType fieldTypeOf(const QVariant& value) {
    return fieldTypeOf(value.metaType());
}

bool isNumeric(TFieldType t) {
    return t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftFloat;
}

namespace {
// The noreturn mark lets toDateTime() and the boolean case of coerce() end on this call without
// returning a value.
[[noreturn]] void invalid(const QVariant& v, const char* what) {
    throw Exception(QStringLiteral("'%1' não é %2 válido").arg(v.toString(), QString::fromUtf8(what)));
}

double toDouble(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        auto d = StrToFloat(v.toString());
        if (!d)
            invalid(v, "um valor numérico");
        return *d;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        invalid(v, "um valor numérico");
    return d;
}

// A plain date becomes midnight of that day. A QTime has no day and ends in the error.
QDateTime toDateTime(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        auto dt = StrToDateTime(v.toString());
        if (!dt)
            invalid(v, "uma data");
        return *dt;
    }
    default:
        invalid(v, "uma data");
    }
}

// Text of nothing but spaces counts as empty too.
bool emptyText(const QVariant& v) {
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}
} // namespace

// Null stays null for every type. Blank text becomes null except for the string, blob and unknown
// types: "  " as ftInteger gives null, while as ftString it keeps its two spaces.
QVariant coerce(const QVariant& value, TFieldType t) {
    if (value.isNull())
        return QVariant();
    if (t != ftString && t != ftUnknown && t != ftBlob && emptyText(value))
        return QVariant();
    switch (t) {
    case ftString:
        if (value.typeId() == QMetaType::QString)
            return value;
        return asString(value, fieldTypeOf(value));
    case ftSmallint:
    case ftInteger: {
        const double d = toDouble(value);
        // llround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return QVariant(int(std::llround(d)));
    }
    case ftLargeint: {
        // 64-bit integers skip the detour through double, which holds every integer exactly only
        // up to 2^53 (9007199254740992).
        if (value.typeId() == QMetaType::LongLong)
            return value;
        if (value.typeId() == QMetaType::ULongLong)
            return QVariant(qlonglong(value.toULongLong()));
        const double d = toDouble(value);
        return QVariant(qlonglong(std::llround(d)));
    }
    case ftFloat:
        if (value.typeId() == QMetaType::Double)
            return value;
        return QVariant(toDouble(value));
    case ftBoolean:
        if (value.typeId() == QMetaType::QString) {
            // Case and outer spaces do not matter, so " s " is true; a word in neither list
            // throws.
            const QString s = value.toString().trimmed().toUpper();
            if (s == "TRUE" || s == "T" || s == "S" || s == "1" || s == "Y")
                return true;
            if (s == "FALSE" || s == "F" || s == "N" || s == "0")
                return false;
            invalid(value, "um valor lógico");
        }
        return value.toBool();
    case ftDate:
        return toDateTime(value).date();
    case ftTime:
        // Returned before toDateTime(), which refuses a bare QTime.
        if (value.typeId() == QMetaType::QTime)
            return value;
        return toDateTime(value).time();
    case ftDateTime:
        return toDateTime(value);
    case ftBlob:
        return value.toByteArray();
    case ftUnknown:
        return value;
    }
    return value;
}

namespace {
// Zero characters are dropped because PostgreSQL text cannot hold them. A backslash switches to
// the E'' form with backslashes doubled, which reads the same whatever the server's
// standard_conforming_strings says: a'b\c becomes E'a''b\\c'.
QString quoted(QString s) {
    s.remove(QChar(0));
    s.replace('\'', QStringLiteral("''"));
    if (s.contains('\\')) {
        s.replace('\\', QStringLiteral("\\\\"));
        return "E'" + s + "'";
    }
    return "'" + s + "'";
}

// NaN and the infinities have no bare numeral in SQL, so they go as quoted words. Negative numbers
// get parentheses: a minus sign written just before -5 would otherwise form "--" and start a
// comment.
QString number(double d) {
    if (std::isnan(d))
        return QStringLiteral("'NaN'");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("'Infinity'") : QStringLiteral("'-Infinity'");
    QString s = QString::number(d, 'g', 17);
    // the shortest text that reads back as the same double
    for (int p = 15; p < 17; ++p) {
        // 0.1 already reads back at 15 digits; 0.1 + 0.2 fails at 15 and 16 and keeps the 17-digit
        // 0.30000000000000004.
        const QString t = QString::number(d, 'g', p);
        if (t.toDouble() == d) {
            s = t;
            break;
        }
    }
    return d < 0 ? "(" + s + ")" : s;
}
} // namespace

QString sqlLiteral(const QVariant& value, TFieldType t) {
    if (value.isNull())
        return QStringLiteral("NULL");
    if (t == ftUnknown)
        t = fieldTypeOf(value);
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
        // All three integer types go through ftLargeint, so a 64-bit value is not cut to int. The
        // second null test is needed because blank text is not null on entry but coerces to null.
        const QVariant v = coerce(value, ftLargeint);
        if (v.isNull())
            return QStringLiteral("NULL");
        const qlonglong n = v.toLongLong();
        return n < 0 ? QStringLiteral("(%1)").arg(n) : QString::number(n);
    }
    case ftFloat: {
        const QVariant v = coerce(value, ftFloat);
        return v.isNull() ? QStringLiteral("NULL") : number(v.toDouble());
    }
    case ftBoolean: {
        const QVariant v = coerce(value, ftBoolean);
        return v.isNull()   ? QStringLiteral("NULL")
               : v.toBool() ? QStringLiteral("TRUE")
                            : QStringLiteral("FALSE");
    }
    case ftDate: {
        const QVariant v = coerce(value, ftDate);
        return v.isNull() ? QStringLiteral("NULL") : quoted(v.toDate().toString(Qt::ISODate));
    }
    case ftTime: {
        const QVariant v = coerce(value, ftTime);
        return v.isNull() ? QStringLiteral("NULL") : quoted(v.toTime().toString("HH:mm:ss.zzz"));
    }
    case ftDateTime: {
        const QVariant v = coerce(value, ftDateTime);
        return v.isNull() ? QStringLiteral("NULL")
                          : quoted(v.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    case ftBlob:
        // Bytes 01 AB become the hex form \x01ab, and quoted() then writes E'\\x01ab'.
        return quoted("\\x" + QString::fromLatin1(value.toByteArray().toHex()));
    case ftString:
    case ftUnknown:
        break;
    }
    // Texts stay untyped literals, so that the server reads them as the column needs (as a bound
    // text parameter would be converted); numbers and dates in the form the server reads.
    switch (value.typeId()) {
    case QMetaType::Double:
        // Fifteen digits hide binary rounding in a text: 0.1 + 0.2 goes as '0.3', where number()
        // would keep all 17 digits.
        return quoted(QString::number(value.toDouble(), 'g', 15));
    case QMetaType::QDate:
        return quoted(value.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return quoted(value.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz"));
    default:
        return quoted(value.toString());
    }
}

// `coluna` is inserted as it stands, so it must be a valid SQL expression. For ftDateTime it
// appears three times in the result.
QString textoExibidoSQL(const QString& coluna, TFieldType t) {
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat:
        // Only the decimal mark changes, with no thousands separators: 1234.5 shows as 1234,5.
        return QStringLiteral("REPLACE(CAST(%1 AS TEXT), '.', ',')").arg(coluna);
    case ftDate:
        return QStringLiteral("TO_CHAR(%1, 'DD/MM/YYYY')").arg(coluna);
    case ftDateTime:
        // Midnight is taken as "no time given": 5 March 2024 00:00 shows as 05/03/2024, and 14:30
        // as 05/03/2024 14:30:00.
        return QStringLiteral("CASE WHEN CAST(%1 AS TIME) = TIME '00:00' THEN TO_CHAR(%1, 'DD/MM/YYYY') "
                              "ELSE TO_CHAR(%1, 'DD/MM/YYYY HH24:MI:SS') END")
            .arg(coluna);
    case ftTime:
        return QStringLiteral("TO_CHAR(%1, 'HH24:MI:SS')").arg(coluna);
    default:
        return QStringLiteral("CAST(%1 AS TEXT)").arg(coluna);
    }
}

// The field type passed in decides the format, and ftUnknown falls back to the value's own type.
// Booleans come out as True or False, which coerce() reads back.
QString asString(const QVariant& value, TFieldType t) {
    if (value.isNull())
        return {};
    if (t == ftUnknown)
        t = fieldTypeOf(value);
    switch (t) {
    case ftFloat:
        return FloatToStr(value.toDouble());
    case ftDate:
        return DateToStr(value.toDate());
    case ftDateTime:
        return DateTimeToStr(value.toDateTime());
    case ftTime:
        return value.toTime().toString("HH:mm:ss");
    case ftBoolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

// Appends one field only; the tabs between fields and the line break after a row are left to the
// caller. Null is a bare \N, and a text holding those same two characters comes out as \\N, so the
// two cannot be confused.
void appendCopyText(QByteArray& out, const QVariant& value) {
    if (value.isNull()) {
        out += "\\N";
        return;
    }
    // The longest 64-bit integers take 20 characters, sign included, so to_chars always has room.
    // It writes no terminator, hence the explicit lengths below.
    char digits[24];
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong: {
        const auto r = std::to_chars(digits, digits + sizeof digits, value.toLongLong());
        out.append(digits, r.ptr - digits);
        return;
    }
    // Kept apart from the signed types because values above 2^63 - 1 do not fit a qlonglong.
    case QMetaType::ULongLong: {
        const auto r = std::to_chars(digits, digits + sizeof digits, value.toULongLong());
        out.append(digits, r.ptr - digits);
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // the shortest text that reads back as the same double
        out += QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        return;
    case QMetaType::Bool:
        out += value.toBool() ? "t" : "f";
        return;
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        // The fixed layout holds exactly four year digits: 2024 gives 2, 0, 2, 4 by division and
        // remainder, and year 5 gives 0005.
        if (d.year() >= 1 && d.year() <= 9999) {
            const int y = d.year(), m = d.month(), dia = d.day();
            const char text[10] = {char('0' + y / 1000),
                                   char('0' + y / 100 % 10),
                                   char('0' + y / 10 % 10),
                                   char('0' + y % 10),
                                   '-',
                                   char('0' + m / 10),
                                   char('0' + m % 10),
                                   '-',
                                   char('0' + dia / 10),
                                   char('0' + dia % 10)};
            out.append(text, sizeof text);
        } else {
            out += d.toString(Qt::ISODate).toLatin1();
        }
        return;
    }
    case QMetaType::QDateTime:
        out += value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        return;
    default:
        break;
    }
    const QByteArray text = value.typeId() == QMetaType::QString
                                ? static_cast<const QString*>(value.constData())->toUtf8()
                                : value.toString().toUtf8();
    // the runs between characters that need a backslash go in one piece
    const char* p = text.constData();
    const char* const end = p + text.size();
    const char* run = p;
    // Scanning bytes is enough: in UTF-8 every byte of a multi-byte character is 0x80 or above, so
    // none matches these four. For "ab", a tab and "c", the tab flushes "ab", appends \t and
    // starts a new run at "c".
    for (; p != end; ++p) {
        const char* escape = nullptr;
        switch (*p) {
        case '\\':
            escape = "\\\\";
            break;
        case '\t':
            escape = "\\t";
            break;
        case '\n':
            escape = "\\n";
            break;
        case '\r':
            escape = "\\r";
            break;
        default:
            continue;
        }
        out.append(run, p - run);
        out.append(escape, 2);
        run = p + 1;
    }
    // Flushes the tail, which is the whole text when nothing was escaped. Empty text adds nothing
    // and so stays distinct from null.
    out.append(run, end - run);
}

} // namespace kerva::data
