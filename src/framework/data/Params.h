#pragma once

#include "framework/data/DataTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// A named parameter of a statement. Setting a value through a typed setter also sets the type;
// Clear() keeps the type.
class TParam {
public:
    TParam() = default;
    explicit TParam(const QString& name, TFieldType type = ftUnknown) : m_name(name), m_type(type) {}

    QString Name() const { return m_name; }
    TFieldType DataType() const { return m_type; }
    void SetDataType(TFieldType t) { m_type = t; }

    QVariant Value() const { return m_value; }
    void SetValue(const QVariant& v);
    bool IsNull() const { return m_value.isNull(); }
    void Clear() { m_value = QVariant(); }

    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    void SetAsString(const QString& v);
    void SetAsInteger(int v);
    void SetAsLargeInt(qlonglong v);
    void SetAsFloat(double v);
    void SetAsDate(const QDate& v);
    void SetAsDateTime(const QDateTime& v);
    void SetAsBoolean(bool v);

private:
    QString m_name;
    TFieldType m_type = ftUnknown;
    QVariant m_value;
};

// The parameters of a statement, one per distinct name (case-insensitive), in order of first use.
class TParams {
public:
    int Count() const { return int(m_items.size()); }
    TParam& operator[](int index);
    const TParam& operator[](int index) const;
    TParam& ParamByName(const QString& name); // raises Exception when missing
    TParam* FindParam(const QString& name);
    int IndexOf(const QString& name) const;
    void Clear() { m_items.clear(); }
    TParam& Add(const QString& name, TFieldType type = ftUnknown);

    // Rebuilds the list for these names, keeping type and value of the names already known.
    void Rebuild(const QStringList& names);

private:
    std::vector<TParam> m_items;
};

namespace kerva::data {

// A statement cut at its parameter markers: text[0] param[0] text[1] ... text[n].
// A marker is ':' followed by a name (letters, digits, '_'), outside '...' literals, "..."
// identifiers, $tag$ strings and comments; "::" is never a marker and reaches the server as it is.
struct ParsedSql {
    QStringList texts;
    QStringList markers;       // parameter names as written, one per occurrence
    QStringList names() const; // distinct names, in order of first use
};

ParsedSql parseSql(const QString& sql);

// The statement with every marker replaced by its parameter's literal.
QString bindSql(const ParsedSql& parsed, const TParams& params);

// The statement with every marker replaced by $n, n being the place of its name in names()
// (1-based), as PREPARE takes it.
QString positionalSql(const ParsedSql& parsed);

// The type the server gives a literal written by sqlLiteral: "integer", "bigint", "numeric" or
// "boolean" for the bare ones, "unknown" for quoted texts (typed by their context). A NULL takes
// the type of the parameter (t), so that the statement keeps one form whether a value is there
// or not. Empty when the literal is not one of these.
QString literalType(const QString& literal, TFieldType t);

// True when the text holds nothing but comments and blanks.
bool isOnlyComments(const QString& sql);

} // namespace kerva::data
