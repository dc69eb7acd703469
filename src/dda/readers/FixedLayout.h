#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>
#include <span>
#include <variant>

namespace kerva {

// Bank files are 8-bit text in the Windows-1252 code page.
QString decodeWindows1252(QByteArrayView bytes);
// The same characters appended to `out` as UTF-8, without going through a QString.
void appendWindows1252AsUtf8(QByteArray& out, QByteArrayView bytes);

// The bytes of positions first..last (1-based, both ends included), clamped to the line.
QByteArrayView fieldBytes(QByteArrayView line, int first, int last);

// Without the leading and trailing blanks (and control characters).
QByteArrayView trimBlanks(QByteArrayView bytes);

// Numbers the way the user reads them: "104.857.600", and cents as "1.500,00".
QString formatThousands(quint64 number);
QString formatCents(qint64 cents);

// How the characters of one field become a value.
enum class FieldKind {
    Text,          // trimmed; blank gives null
    Number,        // trimmed, digits only; anything else (blank included) is an error
    NumberOrNull,  // blank gives null, otherwise as Number
    NumberNonZero, // blank or zero gives null, otherwise as Number
    Amount,        // digits with two implied decimals, kept as integer cents
    DateYmd,       // yyyymmdd; "00000000", blank or an impossible date give null
    DateDmy,       // ddmmyyyy; likewise
    DateYmdStrict, // yyyymmdd that must be a real date
    DateDmyStrict, // ddmmyyyy that must be a real date
};

// A field that could not be read: where it is, what it should have been and what was there.
struct FieldError {
    QString name;
    int first = 0;
    int last = 0;
    QString raw;
    bool date = false;

    // The text shown to the user, naming the line of the file.
    QString message(int line) const;
};

using FieldValue = std::variant<std::monostate, QString, qint64, QDate>;

// Reads one field; a null value is std::monostate.
std::optional<FieldError> readField(QByteArrayView line, int first, int last, FieldKind kind,
                                    const char* name, FieldValue& value);

// One row of a layout table: positions, kind, the member of the record that receives the value
// and the name under which the value is stored (used in error messages).
template <class Record> struct FixedField {
    int first;
    int last;
    FieldKind kind;
    std::variant<std::optional<QString> Record::*, std::optional<qint64> Record::*,
                 std::optional<QDate> Record::*>
        target;
    const char* name;
};

namespace detail {
inline void assign(std::optional<QString>& to, const FieldValue& v) {
    if (auto* s = std::get_if<QString>(&v))
        to = *s;
    else if (auto* n = std::get_if<qint64>(&v))
        to = QString::number(*n); // a number stored in a text column
    else
        to.reset();
}
inline void assign(std::optional<qint64>& to, const FieldValue& v) {
    if (auto* n = std::get_if<qint64>(&v))
        to = *n;
    else
        to.reset();
}
inline void assign(std::optional<QDate>& to, const FieldValue& v) {
    if (auto* d = std::get_if<QDate>(&v))
        to = *d;
    else
        to.reset();
}
} // namespace detail

// Reads every field of the table, in table order, into the record. The first field that cannot
// be read stops the reading and is returned.
template <class Record>
std::optional<FieldError> readFields(QByteArrayView line, std::span<const FixedField<Record>> fields,
                                     Record& record) {
    for (const auto& f : fields) {
        FieldValue v;
        if (auto error = readField(line, f.first, f.last, f.kind, f.name, v))
            return error;
        std::visit([&](auto member) { detail::assign(record.*member, v); }, f.target);
    }
    return std::nullopt;
}

} // namespace kerva
