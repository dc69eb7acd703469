/*
 * Joins an edit bound to a code field, a search button and an optional description into one lookup
 * control. Leaving the edit runs CheckCode, which looks the code up, fills the description and the
 * related fields, and aborts the exit when the code is refused. The button or F3 runs
 * ExecuteLookup, which writes the chosen row into the record and then goes through the same check.
 * Notifications of the data source only refresh what is shown. Two memories save queries: the last
 * accepted code and the code last described.
 */
#include "framework/dbcontrols/CodeEdit.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <map>

namespace {

// A function-local static is built on first use, so a dialog can be registered during static
// initialisation of another source file. Registering the same dialog again replaces its runner.
std::map<TLookupDialog, TLookupRunner>& runners() {
    static std::map<TLookupDialog, TLookupRunner> r;
    return r;
}

bool emptyCode(const QVariant& v) {
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// Same code: both empty, or the same text (a number read back from the field keeps its text).
bool sameCode(const QVariant& a, const QVariant& b) {
    // Null, an empty text and a text of blanks all count as the same empty code. Otherwise texts
    // are compared, so the number 12 equals the text "12", but "012" differs from "12".
    if (emptyCode(a) || emptyCode(b))
        return emptyCode(a) && emptyCode(b);
    return a.toString() == b.toString();
}

} // namespace

void RegisterLookupDialog(TLookupDialog dialog, TLookupRunner runner) {
    runners()[dialog] = std::move(runner);
}

// Values without a matching parameter are skipped, so one map can serve queries that use only some
// of its names.
void BindValues(TQuery& query, const QVariantMap& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (TParam* p = query.Params().FindParam(it.key())) {
            p->SetDataType(ftUnknown);
            p->SetValue(it.value());
        }
}

// ---------------------------------------------------------------- TCodeRow

QVariant TCodeRow::Value(const QString& column) const {
    // The first column whose name matches, ignoring case, wins. An unknown name gives an invalid
    // QVariant, which reads as null, not an error.
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(column, Qt::CaseInsensitive) == 0)
            return m_values.value(i);
    return {};
}

QVariant TCodeRow::Value(int column) const {
    return m_values.value(column);
}

// ---------------------------------------------------------------- TLookupButton

TLookupButton::TLookupButton(QWidget* parent) : QToolButton(parent) {
    // Without a focus policy a click leaves the focus in the edit, so pressing the button does not
    // trigger the exit check before the search opens.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setIcon(IconeBarra(QStringLiteral("edit-find")));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// ---------------------------------------------------------------- TDBCodeEdit

TDBCodeEdit::TDBCodeEdit(QWidget* parent, TDataSource* source, const QString& field, const QString& editName,
                         const QString& buttonName, const QString& descriptionName,
                         const QString& descriptionField)
    : QObject(parent), m_descriptionField(descriptionField) {
    setObjectName(editName + QStringLiteral("_CodeEdit"));
    m_edit = new TDBEdit(parent);
    m_edit->setObjectName(editName);
    m_button = new TLookupButton(parent);
    m_button->setObjectName(buttonName);
    if (!descriptionName.isEmpty()) {
        // With a description field the text is bound to the record and changes through writeField.
        // Without one it is a plain label that this class has to fill by running the check query.
        if (m_descriptionField.isEmpty()) {
            m_description = new QLabel(parent);
        } else {
            auto* text = new TDBText(parent);
            text->SetDataSource(source);
            text->SetDataField(m_descriptionField);
            m_description = text;
        }
        m_description->setObjectName(descriptionName);
        m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    m_edit->OnExit = [this](QObject*) { CheckCode(); };
    m_edit->installEventFilter(this);
    connect(m_button, &QToolButton::clicked, this, [this] { RunGuarded([this] { ExecuteLookup(); }); });

    if (source) {
        connect(source, &TDataSource::layoutChanged, this, &TDBCodeEdit::recordShown);
        connect(source, &TDataSource::dataSetChanged, this, &TDBCodeEdit::recordShown);
        connect(source, &TDataSource::scrolled, this, &TDBCodeEdit::recordShown);
        connect(source, &TDataSource::recordChanged, this, [this](int index) {
            if (index < 0)
                recordShown(); // posted, cancelled, or shown again
            else if (TField* f = Field(); f && f->Index() == index)
                fieldChanged();
        });
    }
    m_edit->SetDataSource(source);
    m_edit->SetDataField(field);
    recordShown();
    // the screen states the check after building the code edit: describe the record shown then
    QMetaObject::invokeMethod(this, &TDBCodeEdit::recordShown, Qt::QueuedConnection);
}

// The edit is a child of the parent widget, not of this object, so it can outlive it. Its OnExit
// captures this and has to be removed here.
TDBCodeEdit::~TDBCodeEdit() {
    if (m_edit) {
        m_edit->removeEventFilter(this);
        m_edit->OnExit = nullptr;
    }
}

void TDBCodeEdit::AddTo(QBoxLayout* row) {
    row->addWidget(m_edit);
    row->addWidget(m_button);
    if (m_description)
        row->addWidget(m_description, 1);
}

// The code comes from the field, not from the text in the edit. Typed text counts only once the
// data link has written it, which is why CheckCode calls UpdateRecord first.
QVariant TDBCodeEdit::Code() const {
    TField* f = Field();
    return f && m_edit->DataLink().Active() ? f->Value() : QVariant();
}

bool TDBCodeEdit::editing() const {
    TDataSource* s = m_edit->DataSource();
    return s && (s->State() == dsEdit || s->State() == dsInsert);
}

void TDBCodeEdit::SetReadOnly(bool readOnly) {
    m_edit->setReadOnly(readOnly);
    followEdit();
}

void TDBCodeEdit::followEdit() {
    m_button->setEnabled(m_edit->isEnabled() && !m_edit->isReadOnly());
}

bool TDBCodeEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::ReadOnlyChange:
        case QEvent::EnabledChange:
            followEdit();
            break;
        // Accepting the override makes Qt deliver F3 as an ordinary key press, which the KeyPress
        // case below turns into a button click.
        case QEvent::ShortcutOverride: {
            // F3 belongs to the edit, before any shortcut of the window
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier) {
                if (m_button->isEnabled() && !m_button->isHidden())
                    m_button->click();
                // F3 is consumed even when the button is disabled or hidden, so it does nothing
                // then.
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- showing

void TDBCodeEdit::recordShown() {
    // A code that comes with the record counts as accepted, so passing through the edit without
    // changing it runs no query.
    m_accepted = Code();
    if (m_description && m_descriptionField.isEmpty())
        RunGuarded([this] { RefreshDescription(); });
}

void TDBCodeEdit::fieldChanged() {
    // the edit writing what was typed: the exit check follows and describes it
    if (m_edit->DataLink().IsModified())
        return;
    if (m_description && m_descriptionField.isEmpty())
        RunGuarded([this] { RefreshDescription(); });
}

void TDBCodeEdit::RefreshDescription() {
    if (!m_description || !m_descriptionField.isEmpty())
        return;
    const QVariant code = Code();
    // Several notifications can arrive for one record; the query runs again only when the code
    // differs from the one described.
    if (m_described && sameCode(code, m_describedCode))
        return;
    if (emptyCode(code) || Check.SQL.isEmpty()) {
        // Dropping the mark makes the next non-empty code run the query, for example once the
        // screen has set Check.SQL.
        m_described = false;
        m_description->clear();
        return;
    }
    m_described = true;
    m_describedCode = code;
    const TCodeRow row = find(code);
    showDescription(
        row.Found() ? (Check.DescriptionColumn.isEmpty() ? row.Value(0) : row.Value(Check.DescriptionColumn))
                    : QVariant());
}

void TDBCodeEdit::showDescription(const QVariant& description) {
    if (!m_descriptionField.isEmpty()) {
        writeField(m_descriptionField, description);
    } else if (m_description) {
        // The label is marked as describing the current code, so a RefreshDescription that follows
        // finds nothing to do and does not repeat the query.
        m_description->setText(description.toString());
        m_described = true;
        m_describedCode = Code();
    }
}

void TDBCodeEdit::writeField(const QString& name, const QVariant& value) {
    TQuery* q = m_edit->DataSource() ? m_edit->DataSource()->DataSet() : nullptr;
    // Outside edit and insert states nothing is written, so showing a record cannot alter it.
    if (!q || !editing())
        return;
    TField& f = q->FieldByName(name);
    if (f.IsNull() && value.isNull())
        return;
    // An equal value is not written again, which spares the record a needless change.
    if (!f.IsNull() && !value.isNull() && f.Value() == value)
        return;
    f.SetValue(value);
}

// ---------------------------------------------------------------- lookup and check

TCodeRow TDBCodeEdit::find(const QVariant& code) {
    TCodeRow row;
    TQuery q;
    q.SQL.Add(Check.SQL);
    // The shared values are bound first, so a CODIGO entry among them is overridden by the code
    // being checked.
    BindValues(q, Values ? Values() : QVariantMap{});
    // the code as the field holds it: a number stays a number, a text is bound as text
    if (TParam* p = q.Params().FindParam(QStringLiteral("CODIGO"))) {
        p->SetDataType(ftUnknown);
        p->SetValue(code);
    }
    q.Open();
    // Only the first row is read. Names and values are appended in pairs, because TCodeRow::Value
    // uses the index of a name to find its value.
    if (!q.IsEmpty()) {
        row.m_found = true;
        for (int i = 0; i < q.FieldCount(); ++i) {
            row.m_names << q.Fields(i).FieldName();
            row.m_values << q.Fields(i).Value();
        }
    }
    q.Close();
    return row;
}

void TDBCodeEdit::CheckCode(bool force) {
    if (!m_edit->DataLink().Active())
        return;
    // what is typed counts, also when the edit was not left through the focus
    m_edit->DataLink().UpdateRecord();
    const QVariant code = Code();
    // With 10 accepted, leaving the edit at 10 returns here, while typing 12 goes on to the check.
    // If 12 is refused, m_accepted stays empty, so the next exit is checked whatever the code,
    // even 10 again.
    if (!force && m_accepted && sameCode(code, *m_accepted))
        return;
    m_accepted.reset(); // until the check and the screen's rule have passed
    TCodeRow row;
    if (emptyCode(code)) {
        // An empty code is not looked up and not refused here; OnCheck receives the row marked as
        // empty and can still reject it by throwing.
        row.m_empty = true;
        showDescription({});
        if (Check.ClearFields)
            for (const auto& [column, field] : Check.Fields)
                writeField(field, {});
    } else if (!Check.SQL.isEmpty()) {
        row = find(code);
        if (row.Found()) {
            showDescription(Check.DescriptionColumn.isEmpty() ? row.Value(0)
                                                              : row.Value(Check.DescriptionColumn));
            for (const auto& [column, field] : Check.Fields)
                writeField(field, row.Value(column));
        } else {
            showDescription({});
            if (Check.ClearFields)
                for (const auto& [column, field] : Check.Fields)
                    writeField(field, {});
            // Abort leaves by exception, so OnCheck does not run and the code is not accepted.
            // With no message set, an unknown code goes on to OnCheck as a row not found, and is
            // accepted unless that throws.
            if (!Check.Message.isEmpty()) {
                MessageDlg(Check.Message, Check.MessageType, mbOK);
                Abort();
            }
        }
    }
    if (OnCheck)
        OnCheck(*this, row);
    m_accepted = code;
}

void TDBCodeEdit::ExecuteLookup() {
    if (!m_edit->isEnabled() || m_edit->isReadOnly() || !m_button->isEnabled() || m_button->isHidden())
        return;
    // Taking the focus first lets the exit check of the control being left run before the search.
    // In an inactive window hasFocus is false even when nothing refused, so the test below applies
    // only to an active one.
    if (!m_edit->hasFocus()) {
        m_edit->setFocus(Qt::OtherFocusReason);
        // the control that had the focus refused to be left
        if (m_edit->window()->isActiveWindow() && !m_edit->hasFocus())
            return;
    }
    const auto runner = runners().find(Lookup.Dialog);
    if (runner == runners().end() || !runner->second)
        throw Exception(tr("Diálogo de pesquisa não disponível"));
    const std::optional<QVariantList> chosen = runner->second(Lookup, Values ? Values() : QVariantMap{});
    // No value means that nothing was chosen, and the record stays as it was.
    if (!chosen)
        return;
    // Lookup columns count from 1, so KeyColumn 1 reads index 0. A position outside the row gives
    // a null value, which ends the lookup before the record enters editing.
    const QVariant code = chosen->value(Lookup.KeyColumn - 1);
    if (code.isNull() || !m_edit->DataLink().Edit())
        return;
    TField* f = Field();
    if (!f)
        return;
    f->SetValue(code);
    for (const auto& [column, field] : Lookup.Fields)
        writeField(field, chosen->value(column - 1));
    // With no check query the chosen row itself stands for the result. It carries values without
    // names, so OnCheck can read it only by position, counting from 0.
    if (Check.SQL.isEmpty()) {
        showDescription(Lookup.DescriptionColumn > 0 ? chosen->value(Lookup.DescriptionColumn - 1)
                                                     : QVariant());
        TCodeRow row;
        row.m_found = true;
        row.m_values = *chosen;
        if (OnCheck)
            OnCheck(*this, row);
        m_accepted = Code();
        return;
    }
    // The check is forced because choosing the code already accepted would otherwise return early
    // and leave the description and fields unrefreshed.
    CheckCode(true);
}
