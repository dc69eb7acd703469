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

// Text of a value as AsString gives it: numbers with the locale's decimal comma, dates
// "dd/mm/yyyy", "True"/"False".
QString asString(const QVariant& value, TFieldType t);

} // namespace kerva::data
