#pragma once

#include "framework/data/DataTypes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class TQuery;
class TField;

using TFieldNotifyEvent = std::function<void(TField&)>;

// A column of a query's current record. Values are read from the current row (or from the
// record being edited) and written into the record being edited or inserted.
class TField {
public:
    TQuery& DataSet() const { return *m_dataSet; }
    QString FieldName() const { return m_name; } // the lookup key: upper case, made unique
    // The column's name as the server gave it (case kept, "Nome Fornecedor" or "nome"): the name
    // a statement writes, double-quoted, to filter or sort by the field.
    QString ColumnName() const { return m_columnName; }
    int Index() const { return m_index; }
    TFieldType DataType() const { return m_type; }
    int Size() const { return m_size; }
    void SetSize(int size) { m_size = size; }

    QVariant Value() const;
    void SetValue(const QVariant& value); // converted to the field's type; raises when it cannot be
    QVariant OldValue() const;            // as stored in the database (null for a row not yet applied)
    QVariant NewValue() const { return Value(); }
    bool IsNull() const { return Value().isNull(); }
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    int AsInteger() const;
    qlonglong AsLargeInt() const;
    double AsFloat() const; // null reads 0
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const { return AsDateTime().date(); }
    void SetAsString(const QString& v) { SetValue(v); }
    void SetAsInteger(int v) { SetValue(v); }
    void SetAsFloat(double v) { SetValue(v); }
    void SetAsBoolean(bool v) { SetValue(v); }
    void SetAsDateTime(const QDateTime& v) { SetValue(v.isValid() ? QVariant(v) : QVariant()); }
    void SetAsDate(const QDate& v) { SetValue(v.isValid() ? QVariant(v) : QVariant()); }

    // Text to show: numbers through DisplayFormat (FormatFloat), dates through DisplayFormat
    // (FormatDateTime) or "dd/mm/yyyy".
    QString DisplayText() const;
    // Text to edit: like DisplayText but numbers without thousands separators.
    QString Text() const;
    // The same texts for any value of this field (a grid formats rows that are not current).
    QString DisplayTextOf(const QVariant& value) const;
    QString TextOf(const QVariant& value) const;

    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& f);
    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString& m) { m_editMask = m; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool r) { m_readOnly = r; }
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void SetDisplayLabel(const QString& l) { m_displayLabel = l; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool v) { m_visible = v; }
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment a) { m_alignment = a; }

    TFieldNotifyEvent OnValidate; // before a value is written; may refuse with Abort()
    TFieldNotifyEvent OnChange;   // after a value was written

private:
    friend class TQuery;
    TField(TQuery* ds, const QString& name, const QString& columnName, int index, TFieldType type, int size)
        : m_dataSet(ds), m_name(name), m_columnName(columnName), m_index(index), m_type(type), m_size(size) {}
    TQuery* m_dataSet;
    QString m_name;
    QString m_columnName;
    int m_index;
    TFieldType m_type;
    int m_size;
    QString m_displayFormat;
    QString m_editMask;
    QString m_displayLabel;
    bool m_readOnly = false;
    bool m_visible = true;
    Qt::Alignment m_alignment = {};
};
