#pragma once

#include "framework/dbcontrols/DataSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <functional>

class QButtonGroup;
class QFocusEvent;

// Handler of a control event; the sender is the control (or whoever runs it on its behalf).
using TNotifyEvent = std::function<void(QObject* sender)>;

// What every data-aware control shares: the data source and field it shows, putting the query
// into edit state when the user changes the value, writing the value into the field when the
// control is left (or the query posts), and the exit rule: when OnExit refuses with Abort()
// (or writing the value fails) the focus stays in the control with what the user typed.
class TFieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit TFieldDataLink(QWidget* control);
    ~TFieldDataLink() override;

    TDataSource* DataSource() const { return m_source; }
    void SetDataSource(TDataSource* source);
    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    TField* Field() const;
    bool Active() const; // bound to an open query and a field that exists

    // The user is about to change the value: the query goes into edit state. False (and the
    // control shows the field again) when that is refused or not possible.
    bool Edit();
    void Modified() { m_modified = true; }
    bool IsModified() const { return m_modified; }
    void Reset();        // shows the field's value again, forgetting what was typed
    void UpdateRecord(); // writes a modified value into the field (raises when it cannot)

    std::function<void()> OnDataChange; // the control shows the field's value
    std::function<void()> OnUpdateData; // the control writes its value into the field
    TNotifyEvent* OnEnter = nullptr;
    TNotifyEvent* OnExit = nullptr;

    // Called by the control's focus handlers (after the base class).
    void focusIn(QFocusEvent* event);
    void focusOut(QFocusEvent* event);
    bool refocusing() const { return m_refocusing; }

private:
    void dataChanged();
    QWidget* m_control;
    QPointer<TDataSource> m_source;
    QString m_fieldName;
    bool m_modified = false;
    bool m_refocusing = false;
    bool m_editing = false;
};

#define KERVA_DB_CONTROL_API                                                                                 \
    TDataSource* DataSource() const {                                                                        \
        return m_link.DataSource();                                                                          \
    }                                                                                                        \
    void SetDataSource(TDataSource* s) {                                                                     \
        m_link.SetDataSource(s);                                                                             \
    }                                                                                                        \
    QString DataField() const {                                                                              \
        return m_link.FieldName();                                                                           \
    }                                                                                                        \
    void SetDataField(const QString& f) {                                                                    \
        m_link.SetFieldName(f);                                                                              \
    }                                                                                                        \
    TField* Field() const {                                                                                  \
        return m_link.Field();                                                                               \
    }                                                                                                        \
    TFieldDataLink& DataLink() {                                                                             \
        return m_link;                                                                                       \
    }                                                                                                        \
    TNotifyEvent OnEnter;                                                                                    \
    TNotifyEvent OnExit;                                                                                     \
    TNotifyEvent OnChange;

// Single-line edit of a field. Shows the display text while unfocused and the plain text while
// focused; the field's EditMask ("!99/99/0000;0;" style) becomes the input mask.
class TDBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void load();
    void save();
    TFieldDataLink m_link;
    QString m_appliedMask;
    bool m_saveLiterals = true;
    bool m_loading = false;
};

// Label showing a field's display text.
class TDBText : public QLabel {
    Q_OBJECT
public:
    explicit TDBText(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API

private:
    TFieldDataLink m_link;
};

// Multi-line text of a field.
class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    TFieldDataLink m_link;
    bool m_loading = false;
};

// What both data-aware combo boxes share: the field link, and a read-only state in which the
// keys (other than Tab), the wheel and the list do nothing.
class TDBComboBase : public QComboBox {
    Q_OBJECT
public:
    explicit TDBComboBase(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showPopup() override;

    TFieldDataLink m_link;
    bool m_readOnly = false;
    bool m_loading = false;
};

// Combo box whose chosen item text is the field's value. Editable (csDropDown) or a fixed list
// (csDropDownList, the default).
class TDBComboBox : public TDBComboBase {
    Q_OBJECT
public:
    enum TComboStyle { csDropDown, csDropDownList };
    explicit TDBComboBox(QWidget* parent = nullptr);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    void SetStyle(TComboStyle style);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool r);
    QString Text() const { return currentText(); }

private:
    void load();
};

// Combo box listing the rows of another query (ListSource): shows ListField, stores KeyField in
// the field. Without a field of its own, choosing a row makes it the list query's current row.
class TDBLookupComboBox : public TDBComboBase {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);
    ~TDBLookupComboBox() override;
    TDataSource* ListSource() const { return m_listSource; }
    void SetListSource(TDataSource* source);
    QString KeyField() const { return m_keyField; }
    void SetKeyField(const QString& f);
    QString ListField() const { return m_listField; }
    void SetListField(const QString& f);
    QVariant KeyValue() const;
    void SetKeyValue(const QVariant& key);
    QString Text() const { return currentText(); }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool r) { m_readOnly = r; }

private:
    void fillList();
    void load();
    void choose(int index);
    int indexOfKey(const QVariant& key) const;
    QPointer<TDataSource> m_listSource;
    QMetaObject::Connection m_listConn[3];
    QString m_keyField, m_listField;
    QVariant m_unboundKey;
};

// Check box writing ValueChecked / ValueUnchecked into the field.
class TDBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API
    QString ValueChecked() const { return m_checked; }
    void SetValueChecked(const QString& v) {
        m_checked = v;
        load();
    }
    QString ValueUnchecked() const { return m_unchecked; }
    void SetValueUnchecked(const QString& v) {
        m_unchecked = v;
        load();
    }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool r) { m_readOnly = r; }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void nextCheckState() override;

private:
    void load();
    TFieldDataLink m_link;
    QString m_checked = QStringLiteral("True");
    QString m_unchecked = QStringLiteral("False");
    bool m_readOnly = false;
};

// Group of radio buttons: item i stores Values[i] (or its caption when Values is empty).
class TDBRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TDBRadioGroup(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API
    QStringList Items() const { return m_items; }
    void SetItems(const QStringList& captions);
    QStringList Values() const { return m_values; }
    void SetValues(const QStringList& values) {
        m_values = values;
        load();
    }
    void SetColumns(int columns);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString Value() const; // the stored value of the chosen item
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool r) { m_readOnly = r; }
    QList<QAbstractButton*> Buttons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void load();
    void clicked(int index);
    TFieldDataLink m_link;
    QButtonGroup* m_group;
    QStringList m_items, m_values;
    int m_columns = 1;
    bool m_readOnly = false;
    bool m_internalMove = false;
};

// Date typed as dd/mm/yyyy; an empty edit is a null date.
class TDBDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API
    QDate Date() const; // invalid when empty; raises Exception when the text is no date
    void SetDate(const QDate& date);
    bool IsEmpty() const;
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void load();
    TFieldDataLink m_link;
    bool m_loading = false;
};

// Integer spin box on a field.
class TDBSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TDBSpinEdit(QWidget* parent = nullptr);
    KERVA_DB_CONTROL_API
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void load();
    TFieldDataLink m_link;
    bool m_loading = false;
};

namespace kerva {
// An edit mask written "!99/99/0000;0;_" as a Qt input mask; saveLiterals tells whether the
// literal characters belong to the value (";1") or not (";0").
QString qtInputMask(const QString& editMask, bool* saveLiterals);
// The text without the mask's literal characters.
QString stripMaskLiterals(const QString& text, const QString& qtMask);
} // namespace kerva
