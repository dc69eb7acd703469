#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// Data types of fields and parameters, and the conversions the data layer shares.
enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftBoolean,
    ftFloat,
    ftDate,
    ftTime,
    ftDateTime,
    ftBlob
};

namespace kerva::data {

TFieldType fieldTypeOf(QMetaType type);
TFieldType fieldTypeOf(const QVariant& value);
bool isNumeric(TFieldType t);

// The value converted to the C++ type that stands for t (QString, int, qlonglong, double, bool,
// QDate, QTime, QDateTime, QByteArray); texts are read the library's way ("1234,56",
// "dd/mm/yyyy"); an empty text is null for every type but ftString. Raises Exception when the
// value cannot be read as t.
QVariant coerce(const QVariant& value, TFieldType t);

// The value as a PostgreSQL literal: NULL, a number (negative ones in parentheses), or a quoted
// text with its quotes doubled. Values never reach a statement any other way.
QString sqlLiteral(const QVariant& value, TFieldType t);

// Appends the value as one field of a COPY text-format row: \N for null, texts in UTF-8 with
// backslash, tab, line feed and carriage return escaped, numbers as digits with a decimal point,
// dates "yyyy-mm-dd". The caller separates fields by tabs and ends rows with a line feed.
void appendCopyText(QByteArray& out, const QVariant& value);

// The SQL expression of a column's value as a Brazilian user reads it, for comparisons by text
// (LIKE) in the lookups and the criteria filter: numbers with a decimal comma and no thousands
// separator ("104,00", as the server writes them otherwise), dates "dd/mm/yyyy", date and time
// "dd/mm/yyyy hh:mm:ss" (the time left out at midnight), times "hh:mm:ss", anything else as text.
// `coluna` is the column as the statement writes it (double-quoted).
QString textoExibidoSQL(const QString& coluna, TFieldType t);

// Text of a value as AsString gives it: numbers with the locale's decimal comma, dates
// "dd/mm/yyyy", "True"/"False".
QString asString(const QVariant& value, TFieldType t);

} // namespace kerva::data
