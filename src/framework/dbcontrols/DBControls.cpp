/*
 * Binds Qt input widgets to one field of a data set, through a link object held by each control. A
 * data source signal reaches the link, which calls OnDataChange so the control reloads from the
 * field. In the other direction a user change first asks the link for Edit(), is then marked with
 * Modified(), and is written by UpdateRecord(), which calls OnUpdateData. Text controls wait until
 * the focus leaves for that write, while choices and spin steps are written at once. The link's
 * focusOut also runs the exit handler and takes the focus back when the write or the handler
 * throws.
 */
#include "framework/dbcontrols/DBControls.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/widgets/Guard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <stdexcept>

namespace {
// Enter and change handlers run through here. OnExit does not: focusOut calls it inside its own
// try block, because it has to see the exception to refuse the exit.
void runHandler(const TNotifyEvent& handler, QObject* sender) {
    if (handler)
        RunGuarded([&] { handler(sender); });
}

// Same key for a lookup: numbers by value, anything else by text.
bool sameKey(const QVariant& a, const QVariant& b) {
    // A null key equals only another null, so it is never taken for 0 or an empty string.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    const bool numA = a.typeId() != QMetaType::QString;
    const bool numB = b.typeId() != QMetaType::QString;
    // Two strings are compared as text even when both look numeric: "007" and "7" differ, but the
    // integer 7 and "007" match because one side is a real number.
    if (okA && okB && (numA || numB))
        return da == db;
    return a.toString() == b.toString();
}

// A stored value compared with a field's value the way the field reads it.
bool fieldEquals(const TField& f, const QString& value) {
    // For a numeric field the stored text is parsed, so the notation does not matter; text that
    // does not parse, or a null field, matches nothing. Other types compare as text without regard
    // to case.
    if (kerva::data::isNumeric(f.DataType())) {
        const auto v = kerva::StrToFloat(value);
        return v && !f.IsNull() && *v == f.AsFloat();
    }
    return f.AsString().compare(value, Qt::CaseInsensitive) == 0;
}
} // namespace

// ---------------------------------------------------------------- TFieldDataLink

TFieldDataLink::TFieldDataLink(QWidget* control) : m_control(control) {}

TFieldDataLink::~TFieldDataLink() {
    if (m_source)
        m_source->removeLink(this);
}

void TFieldDataLink::SetDataSource(TDataSource* source) {
    if (m_source == source)
        return;
    // Both the link registration and the signal connections of the old source must go, or it would
    // keep reloading a control that now shows another source.
    if (m_source) {
        m_source->removeLink(this);
        m_source->disconnect(this);
    }
    m_source = source;
    if (source) {
        source->addLink(this);
        connect(source, &TDataSource::layoutChanged, this, &TFieldDataLink::dataChanged);
        connect(source, &TDataSource::dataSetChanged, this, &TFieldDataLink::dataChanged);
        connect(source, &TDataSource::scrolled, this, &TFieldDataLink::dataChanged);
        // A negative index stands for the whole record. For a field with index 3, recordChanged(3)
        // and recordChanged(-1) reload the control, while recordChanged(5) is ignored.
        connect(source, &TDataSource::recordChanged, this, [this](int field) {
            TField* f = Field();
            if (field < 0 || (f && f->Index() == field))
                dataChanged();
        });
        connect(source, &QObject::destroyed, this, [this] { dataChanged(); });
    }
    dataChanged();
}

void TFieldDataLink::SetFieldName(const QString& name) {
    m_fieldName = name;
    dataChanged();
}

TField* TFieldDataLink::Field() const {
    if (!m_source || !m_source->DataSet() || m_fieldName.isEmpty())
        return nullptr;
    return m_source->DataSet()->FindField(m_fieldName);
}

// Also requires that the field name resolves, so code that runs after a successful Active() may
// use Field() without a null test. The OnUpdateData callbacks rely on this, since UpdateRecord
// checks it before calling them.
bool TFieldDataLink::Active() const {
    return m_source && m_source->DataSet() && m_source->DataSet()->Active() && Field();
}

// Asks the data source to enter edit mode for a change the user has just made in the control.
// Callers must test the result before Modified(): on failure the control has already been reloaded
// from the field and the user's change is gone. An EAbort refuses silently, other standard
// exceptions are reported.
bool TFieldDataLink::Edit() {
    if (!Active() || Field()->ReadOnly()) {
        Reset();
        return false;
    }
    bool ok = false;
    // Entering edit mode can make the source signal a change. While this flag is set dataChanged
    // ignores it, otherwise the reload would wipe out the character or choice that started the
    // edit.
    m_editing = true;
    try {
        ok = m_source->Edit();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        HandleError(e);
    }
    m_editing = false;
    if (!ok)
        Reset();
    return ok;
}

// Drops a pending change as well as reloading, so a later UpdateRecord has nothing to write.
void TFieldDataLink::Reset() {
    m_modified = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::dataChanged() {
    if (m_editing)
        return;
    Reset();
}

// Writes only a pending change of an active field. If OnUpdateData throws, the flag is not cleared
// here, so what the user typed still counts as pending and can be written on the next exit.
void TFieldDataLink::UpdateRecord() {
    if (!m_modified || !Active())
        return;
    if (OnUpdateData)
        OnUpdateData();
    m_modified = false;
}

// Coming back from another window or from a popup is not an entry into the control, and neither is
// the return after a refused exit; OnEnter would otherwise run again for the same visit.
void TFieldDataLink::focusIn(QFocusEvent* event) {
    if (m_refocusing || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    if (OnEnter)
        runHandler(*OnEnter, m_control);
}

void TFieldDataLink::focusOut(QFocusEvent* event) {
    if (m_refocusing || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    // A control that loses the focus because it was hidden is not being left by the user: nothing
    // is written and no exit handler runs.
    if (!m_control->isVisible())
        return;
    QWidget* now = QApplication::focusWidget();
    if (now && now != m_control && m_control->isAncestorOf(now))
        return; // still inside the control
    bool keep = false;
    try {
        // The write comes first so that the exit handler reads the new value from the field. An
        // exception from either step refuses the exit; EAbort does it without a further message,
        // on the understanding that whoever raised it has already spoken.
        UpdateRecord();
        if (OnExit && *OnExit)
            (*OnExit)(m_control);
    } catch (const EAbort&) {
        keep = true;
    } catch (const std::exception& e) {
        HandleError(e);
        keep = true;
    } catch (...) {
        HandleError(std::runtime_error("Erro desconhecido"));
        keep = true;
    }
    if (keep && m_control->isVisible()) {
        // the exit is refused: back into the control, with what the user typed
        m_refocusing = true;
        QWidget* target = m_control;
        // In a radio group the buttons take the focus, so it goes to the checked one, or to the
        // first when none is checked.
        if (auto* group = qobject_cast<TDBRadioGroup*>(m_control)) {
            const auto buttons = group->Buttons();
            const int i = group->ItemIndex();
            if (!buttons.isEmpty())
                target = buttons.value(i < 0 ? 0 : i);
        }
        target->setFocus(Qt::OtherFocusReason);
        m_refocusing = false;
    }
}

// ---------------------------------------------------------------- masks

namespace kerva {

// Translates an edit mask of the form "mask;save;blank" into a Qt input mask. For example
// "!99/99/9999;1;_" gives "00/00/0000;_" with saveLiterals true, and "LLL-0000;0" gives
// "AAA-9999;_" with saveLiterals false. An empty mask gives an empty result, which means no mask
// in Qt.
QString qtInputMask(const QString& editMask, bool* saveLiterals) {
    if (saveLiterals)
        *saveLiterals = true;
    if (editMask.isEmpty())
        return {};
    // "mask;save;blank" (the last two optional)
    QString mask = editMask;
    QChar blank = '_';
    QStringList tail;
    int cut = mask.size();
    // Cuts at most two parts off the right end, so tail ends up in reading order. A semicolon
    // after a backslash belongs to the mask and stops the search. With a single part, that part is
    // the save flag and the blank stays '_'.
    for (int k = 0; k < 2; ++k) {
        const int semi = mask.lastIndexOf(';', cut - 1);
        if (semi < 0 || (semi > 0 && mask[semi - 1] == '\\'))
            break;
        tail.prepend(mask.mid(semi + 1, cut - semi - 1));
        cut = semi;
    }
    mask.truncate(cut);
    if (tail.size() == 2) {
        if (saveLiterals)
            *saveLiterals = tail[0].trimmed() != "0";
        if (!tail[1].isEmpty())
            blank = tail[1][0];
    } else if (tail.size() == 1) {
        if (saveLiterals)
            *saveLiterals = tail[0].trimmed() != "0";
    }
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\{}[]");
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // An escaped character is copied together with its backslash and skipped, so the switch
        // below cannot translate it as a mask code.
        if (c == '\\' && i + 1 < mask.size()) {
            out += '\\';
            out += mask[++i];
            continue;
        }
        // The pair ends case conversion, which Qt writes as '!'. It has to be caught before the
        // switch, which would copy '<' and '>' as two separate conversions.
        if (c == '<' && i + 1 < mask.size() && mask[i + 1] == '>') {
            out += '!';
            ++i;
            continue;
        }
        switch (c.unicode()) {
        case '!':
            break; // blank trimming: Qt's input mask does that itself
        case 'L':
            out += 'A';
            break;
        case 'l':
            out += 'a';
            break;
        case 'A':
            out += 'N';
            break;
        case 'a':
            out += 'n';
            break;
        case 'C':
            out += 'X';
            break;
        case 'c':
            out += 'x';
            break;
        // The digit codes trade places: in Qt '9' demands a digit and '0' allows the position to
        // stay blank.
        case '0':
            out += '9';
            break;
        case '9':
            out += '0';
            break;
        case '#':
        case '>':
        case '<':
            out += c;
            break;
        case '_':
            out += ' ';
            break;
        default:
            // A literal that Qt would read as a mask code is escaped, so an 'N' in the mask
            // becomes "\N" and stays a fixed letter.
            if (qtSpecial.contains(c))
                out += '\\';
            out += c;
        }
    }
    return out + ';' + blank;
}

// Walks the mask and the text side by side and keeps only what was typed at input positions. With
// the mask "00/00/0000;_" the text "01/02/____" gives "0102". The text must be the display text,
// in which blanks still hold their places; with blanks removed the positions would no longer line
// up.
QString stripMaskLiterals(const QString& text, const QString& qtMask) {
    const int semi = qtMask.lastIndexOf(';');
    const QString mask = semi >= 0 ? qtMask.left(semi) : qtMask;
    const QChar blank = semi >= 0 && semi + 1 < qtMask.size() ? qtMask[semi + 1] : QChar(' ');
    static const QString inputChars = QStringLiteral("AaNnXx90Dd#HhBb");
    QString out;
    int pos = 0;
    for (int i = 0; i < mask.size() && pos < text.size(); ++i) {
        const QChar c = mask[i];
        // Case switches take up no character of the text, so only the mask index moves on. An
        // escaped literal below takes two mask characters but one text position.
        if (c == '>' || c == '<' || c == '!')
            continue;
        if (c == '\\') {
            ++i;
            ++pos;
            continue;
        }
        if (inputChars.contains(c) && text[pos] != blank)
            out += text[pos];
        ++pos;
    }
    return out.trimmed();
}

} // namespace kerva

// ---------------------------------------------------------------- TDBEdit

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), m_link(this) {
    // The link gets the addresses of the control's handlers, not copies, so a handler that a
    // screen assigns or wraps later is the one that runs.
    m_link.OnEnter = &OnEnter;
    m_link.OnExit = &OnExit;
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] { save(); };
    // textEdited comes only from the user's typing, not from setText, so loading a value does not
    // put the data set into edit mode.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_loading && m_link.Edit())
            m_link.Modified();
    });
    connect(this, &QLineEdit::textChanged, this, [this] { runHandler(OnChange, this); });
}

void TDBEdit::load() {
    if (!m_link.DataSource())
        return;
    m_loading = true;
    TField* f = m_link.Field();
    const QString editMask = f ? f->EditMask() : QString();
    // The mask goes in before the text, because Qt fits the text to the mask in force. It is set
    // again only when the field's mask has changed.
    if (editMask != m_appliedMask) {
        setInputMask(kerva::qtInputMask(editMask, &m_saveLiterals));
        m_appliedMask = editMask;
    }
    setMaxLength(f && f->DataType() == ftString && f->Size() > 0 ? f->Size() : 32767);
    if (f)
        setAlignment(f->Alignment() | Qt::AlignVCenter);
    // A focused edit shows the plain text to work on, any other the formatted display text. That
    // is why both focus events reload.
    setText(!f || !m_link.Active() ? QString() : hasFocus() ? f->Text() : f->DisplayText());
    m_loading = false;
}

void TDBEdit::save() {
    TField* f = m_link.Field();
    if (!f)
        return;
    QString t = text();
    if (!inputMask().isEmpty()) {
        // A mask with nothing filled in still has its separators in text(), so emptiness is judged
        // on the stripped text and the field is then cleared. Otherwise the save flag decides: a
        // full date is stored as "01/02/2024" with literals and as "01022024" without.
        const QString bare = kerva::stripMaskLiterals(displayText(), inputMask());
        t = bare.isEmpty() ? QString() : m_saveLiterals ? t.trimmed() : bare;
    }
    if (t.isEmpty())
        f->Clear();
    else
        f->SetAsString(t);
}

void TDBEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Switches to the editable text on entry, but not over a pending change, nor on the return
    // after a refused exit, where the user's own text must stay visible.
    if (!m_link.IsModified() && !m_link.refocusing())
        load();
    m_link.focusIn(e);
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    m_link.focusOut(e);
    // The link may have taken the focus back by now. Only an edit that was really left, with
    // nothing pending, changes over to the display text.
    if (!hasFocus() && !m_link.IsModified())
        load();
}

// ---------------------------------------------------------------- TDBText

TDBText::TDBText(QWidget* parent) : QLabel(parent), m_link(this) {
    m_link.OnDataChange = [this] {
        TField* f = m_link.Field();
        setText(f && m_link.Active() ? f->DisplayText() : QString());
        runHandler(OnChange, this);
    };
}

// ---------------------------------------------------------------- TDBMemo

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), m_link(this) {
    m_link.OnEnter = &OnEnter;
    m_link.OnExit = &OnExit;
    m_link.OnDataChange = [this] {
        if (!m_link.DataSource())
            return;
        m_loading = true;
        TField* f = m_link.Field();
        setPlainText(f && m_link.Active() ? f->AsString() : QString());
        m_loading = false;
    };
    m_link.OnUpdateData = [this] {
        const QString t = toPlainText();
        if (t.isEmpty())
            m_link.Field()->Clear();
        else
            m_link.Field()->SetAsString(t);
    };
    // Unlike textEdited of a line edit, this signal also fires for setPlainText. Without the
    // m_loading test, each load would look like typing and start an edit.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        if (m_link.Edit()) {
            m_link.Modified();
            runHandler(OnChange, this);
        }
    });
}

void TDBMemo::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    m_link.focusIn(e);
}

void TDBMemo::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    m_link.focusOut(e);
}

// ---------------------------------------------------------------- TDBComboBase

TDBComboBase::TDBComboBase(QWidget* parent) : QComboBox(parent), m_link(this) {
    m_link.OnEnter = &OnEnter;
    m_link.OnExit = &OnExit;
}

void TDBComboBase::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    m_link.focusIn(e);
}

void TDBComboBase::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    m_link.focusOut(e);
}

// Tab and Backtab still work in a read-only box so the user can move on. Other keys are blocked
// here, while wheelEvent and showPopup block the wheel and the list.
void TDBComboBase::keyPressEvent(QKeyEvent* e) {
    if (m_readOnly && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void TDBComboBase::wheelEvent(QWheelEvent* e) {
    if (!m_readOnly)
        QComboBox::wheelEvent(e);
}

void TDBComboBase::showPopup() {
    if (!m_readOnly)
        QComboBox::showPopup();
}

// ---------------------------------------------------------------- TDBComboBox

TDBComboBox::TDBComboBox(QWidget* parent) : TDBComboBase(parent) {
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] {
        const QString t = currentText();
        if (t.isEmpty())
            m_link.Field()->Clear();
        else
            m_link.Field()->SetAsString(t);
    };
    connect(this, &QComboBox::activated, this, [this](int) {
        if (m_loading)
            return;
        if (!m_link.DataSource()) {
            runHandler(OnChange, this);
            return;
        }
        if (!m_link.Edit())
            return;
        // UpdateRecord returns at once unless the change has been marked, so Modified must come
        // first. The choice is written immediately, without waiting for the exit.
        m_link.Modified();
        RunGuarded([this] { m_link.UpdateRecord(); });
        runHandler(OnChange, this);
    });
}

QStringList TDBComboBox::Items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void TDBComboBox::SetItems(const QStringList& items) {
    m_loading = true;
    clear();
    addItems(items);
    m_loading = false;
    // Clearing the items also lost the selection, so the field's value is looked up again in the
    // new list.
    load();
}

void TDBComboBox::SetStyle(TComboStyle style) {
    setEditable(style == csDropDown);
    // Typed text is only marked as modified and gets written when the box is left, whereas a pick
    // from the list is written at once.
    if (lineEdit())
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (!m_loading && m_link.Edit())
                m_link.Modified();
        });
    load();
}

void TDBComboBox::SetReadOnly(bool r) {
    m_readOnly = r;
    if (lineEdit())
        lineEdit()->setReadOnly(r);
}

void TDBComboBox::load() {
    if (!m_link.DataSource())
        return;
    m_loading = true;
    TField* f = m_link.Field();
    const QString v = f && m_link.Active() ? f->AsString() : QString();
    // An editable box can show a value that is not in its list. A fixed list shows no selection
    // for it, since findText returns -1.
    if (isEditable())
        setEditText(v);
    else
        setCurrentIndex(v.isEmpty() ? -1 : findText(v));
    m_loading = false;
}

// ---------------------------------------------------------------- TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : TDBComboBase(parent) {
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] {
        const int i = currentIndex();
        m_link.Field()->SetValue(i < 0 ? QVariant() : itemData(i));
    };
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (!m_loading)
            choose(i);
    });
}

TDBLookupComboBox::~TDBLookupComboBox() {
    for (auto& c : m_listConn)
        disconnect(c);
}

void TDBLookupComboBox::SetListSource(TDataSource* source) {
    for (auto& c : m_listConn)
        disconnect(c);
    m_listSource = source;
    if (source) {
        m_listConn[0] = connect(source, &TDataSource::layoutChanged, this, &TDBLookupComboBox::fillList);
        m_listConn[1] = connect(source, &TDataSource::dataSetChanged, this, &TDBLookupComboBox::fillList);
        // The list is refilled only while its query is browsing, so it is not rebuilt for each
        // field change while one of its rows is being edited.
        m_listConn[2] = connect(source, &TDataSource::recordChanged, this, [this](int) {
            TQuery* q = m_listSource ? m_listSource->DataSet() : nullptr;
            if (q && q->State() == dsBrowse)
                fillList();
        });
    }
    fillList();
}

void TDBLookupComboBox::SetKeyField(const QString& f) {
    m_keyField = f;
    fillList();
}

void TDBLookupComboBox::SetListField(const QString& f) {
    m_listField = f;
    fillList();
}

// Rebuilds the items from the list query: the formatted list field as text and the raw key as item
// data. Without an active query holding both fields the box stays empty. An empty list field name
// shows the key itself. The final load selects the current key again, so a key set before the list
// was open appears once it is filled.
void TDBLookupComboBox::fillList() {
    m_loading = true;
    clear();
    TQuery* q = m_listSource ? m_listSource->DataSet() : nullptr;
    TField* kf = q && q->Active() ? q->FindField(m_keyField) : nullptr;
    TField* lf = q && q->Active() ? q->FindField(m_listField.isEmpty() ? m_keyField : m_listField) : nullptr;
    if (kf && lf)
        for (int r = 0; r < q->rowCount(); ++r)
            addItem(lf->DisplayTextOf(q->cell(r, lf->Index())), q->cell(r, kf->Index()));
    m_loading = false;
    load();
}

// The first row with the key wins when keys repeat. A null key selects nothing, even if a row has
// a null key.
int TDBLookupComboBox::indexOfKey(const QVariant& key) const {
    if (key.isNull())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (sameKey(itemData(i), key))
            return i;
    return -1;
}

void TDBLookupComboBox::load() {
    m_loading = true;
    const QVariant key =
        m_link.DataSource() ? (m_link.Active() ? m_link.Field()->Value() : QVariant()) : m_unboundKey;
    setCurrentIndex(indexOfKey(key));
    m_loading = false;
}

QVariant TDBLookupComboBox::KeyValue() const {
    if (m_link.DataSource())
        return m_link.Active() ? m_link.Field()->Value() : QVariant();
    return m_unboundKey;
}

// Without a data source this keeps the key and moves the list query to its row. With a data source
// it changes only the shown selection: the field is not written, and the next load shows the
// field's value again.
void TDBLookupComboBox::SetKeyValue(const QVariant& key) {
    m_unboundKey = key;
    m_loading = true;
    setCurrentIndex(indexOfKey(key));
    m_loading = false;
    TQuery* q = m_listSource ? m_listSource->DataSet() : nullptr;
    if (!m_link.DataSource() && q && q->Active() && !key.isNull())
        q->Locate(m_keyField, key);
}

void TDBLookupComboBox::choose(int index) {
    // Qt has already changed the selection when this runs, so a read-only box has to be set back.
    if (m_readOnly) {
        load();
        return;
    }
    const QVariant key = index < 0 ? QVariant() : itemData(index);
    if (m_link.DataSource()) {
        if (!m_link.Edit())
            return;
        m_link.Modified();
        RunGuarded([this] { m_link.UpdateRecord(); });
    } else {
        m_unboundKey = key;
        TQuery* q = m_listSource ? m_listSource->DataSet() : nullptr;
        if (q && q->Active() && !key.isNull())
            RunGuarded([&] { q->Locate(m_keyField, key); });
    }
    runHandler(OnChange, this);
}

// ---------------------------------------------------------------- TDBCheckBox

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), m_link(this) {
    m_link.OnEnter = &OnEnter;
    m_link.OnExit = &OnExit;
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] { m_link.Field()->SetAsString(isChecked() ? m_checked : m_unchecked); };
}

void TDBCheckBox::load() {
    if (!m_link.DataSource())
        return;
    TField* f = m_link.Field();
    // Keeps a load from sending the check box's signals as if the user had clicked.
    QSignalBlocker block(this);
    setChecked(f && m_link.Active() && !f->IsNull() && fieldEquals(*f, m_checked));
}

// Qt calls this for a user's click, before the state changes. A refused Edit() therefore leaves
// the mark as the field has it, and OnChange does not run. The load after the write shows what the
// field really holds.
void TDBCheckBox::nextCheckState() {
    if (m_readOnly)
        return;
    if (m_link.DataSource()) {
        if (!m_link.Edit())
            return;
        QCheckBox::nextCheckState();
        m_link.Modified();
        RunGuarded([this] { m_link.UpdateRecord(); });
        load();
    } else {
        QCheckBox::nextCheckState();
    }
    runHandler(OnChange, this);
}

void TDBCheckBox::focusInEvent(QFocusEvent* e) {
    QCheckBox::focusInEvent(e);
    m_link.focusIn(e);
}

void TDBCheckBox::focusOutEvent(QFocusEvent* e) {
    QCheckBox::focusOutEvent(e);
    m_link.focusOut(e);
}

// ---------------------------------------------------------------- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(QWidget* parent)
    : QGroupBox(parent), m_link(this), m_group(new QButtonGroup(this)) {
    m_link.OnEnter = &OnEnter;
    m_link.OnExit = &OnExit;
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] {
        const int i = ItemIndex();
        if (i < 0)
            m_link.Field()->Clear();
        else
            m_link.Field()->SetAsString(Value());
    };
    new QGridLayout(this);
    connect(m_group, &QButtonGroup::idClicked, this, &TDBRadioGroup::clicked);
}

QList<QAbstractButton*> TDBRadioGroup::Buttons() const {
    QList<QAbstractButton*> out;
    for (int i = 0; i < m_items.size(); ++i)
        out << m_group->button(i);
    return out;
}

void TDBRadioGroup::SetItems(const QStringList& captions) {
    m_items = captions;
    rebuild();
}

void TDBRadioGroup::SetColumns(int columns) {
    m_columns = std::max(1, columns);
    rebuild();
}

void TDBRadioGroup::rebuild() {
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    // Rows are rounded up and the items run down the columns: 5 items in 2 columns need (5 + 2 -
    // 1) / 2 = 3 rows, so items 0 to 2 fill the first column and items 3 and 4 the second.
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto* b = new QRadioButton(m_items[i], this);
        // The focus events arrive at the buttons, so the group must watch each of them to notice
        // being entered or left.
        b->installEventFilter(this);
        m_group->addButton(b, i);
        grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    load();
}

int TDBRadioGroup::ItemIndex() const {
    return m_group->checkedId();
}

void TDBRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = m_group->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment to show no choice, as for a null field or index -1.
        m_group->setExclusive(false);
        c->setChecked(false);
        m_group->setExclusive(true);
    }
}

QString TDBRadioGroup::Value() const {
    const int i = ItemIndex();
    if (i < 0)
        return {};
    // The value list may be shorter than the captions; an item without its own value stores its
    // caption. The search in load uses the same rule, so a stored choice is found again.
    return i < m_values.size() ? m_values[i] : m_items.value(i);
}

void TDBRadioGroup::load() {
    if (!m_link.DataSource())
        return;
    TField* f = m_link.Field();
    int found = -1;
    if (f && m_link.Active() && !f->IsNull())
        for (int i = 0; i < m_items.size() && found < 0; ++i)
            if (fieldEquals(*f, i < m_values.size() ? m_values[i] : m_items[i]))
                found = i;
    SetItemIndex(found);
}

void TDBRadioGroup::clicked(int) {
    if (m_readOnly) {
        // The clicked button is already checked at this point, so reloading moves the mark back to
        // the field's value. A refused Edit() below does the same through its Reset.
        load();
        return;
    }
    if (m_link.DataSource()) {
        if (!m_link.Edit())
            return;
        m_link.Modified();
        RunGuarded([this] { m_link.UpdateRecord(); });
    }
    runHandler(OnChange, this);
}

bool TDBRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    // the group is one control: moving between its buttons neither leaves nor enters it
    if (event->type() == QEvent::FocusOut) {
        // During FocusOut the application already names the widget that receives the focus, which
        // tells a move between buttons from a real exit. The flag then silences the FocusIn that
        // follows and is cleared there.
        QWidget* now = QApplication::focusWidget();
        m_internalMove = now && now != watched && isAncestorOf(now);
        if (!m_internalMove)
            m_link.focusOut(static_cast<QFocusEvent*>(event));
    } else if (event->type() == QEvent::FocusIn) {
        if (!m_internalMove && !m_link.refocusing())
            m_link.focusIn(static_cast<QFocusEvent*>(event));
        m_internalMove = false;
    }
    return QGroupBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TDBDateEdit

TDBDateEdit::TDBDateEdit(QWidget* parent) : QLineEdit(parent), m_link(this) {
    setInputMask(QStringLiteral("99/99/9999;_"));
    m_link.OnEnter = &OnEnter;
    m_link.OnExit = &OnExit;
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] {
        // Date() throws on text that cannot be read as a date. The exception leaves UpdateRecord,
        // and focusOut then keeps the user in the control with that text. An empty edit writes
        // null.
        const QDate d = Date();
        m_link.Field()->SetValue(d.isValid() ? QVariant(d) : QVariant());
    };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_loading && m_link.Edit())
            m_link.Modified();
    });
    connect(this, &QLineEdit::textChanged, this, [this] { runHandler(OnChange, this); });
}

bool TDBDateEdit::IsEmpty() const {
    return kerva::stripMaskLiterals(displayText(), inputMask()).isEmpty();
}

// An edit with only separators and blanks returns an invalid date without an error. A partly typed
// "12/__/____" is not empty, since "12" remains after stripping, so it goes to the parser.
QDate TDBDateEdit::Date() const {
    if (IsEmpty())
        return {};
    const auto dt = kerva::StrToDateTime(text());
    if (!dt)
        throw Exception(QStringLiteral("'%1' não é uma data válida").arg(text()));
    return dt->date();
}

// Only changes the text and leaves the field alone, though OnChange still runs through
// textChanged. The format must keep matching the input mask; an invalid date empties the edit.
void TDBDateEdit::SetDate(const QDate& date) {
    m_loading = true;
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    m_loading = false;
}

void TDBDateEdit::load() {
    if (!m_link.DataSource())
        return;
    TField* f = m_link.Field();
    SetDate(f && m_link.Active() && !f->IsNull() ? f->AsDateTime().date() : QDate());
}

void TDBDateEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    m_link.focusIn(e);
}

void TDBDateEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    m_link.focusOut(e);
}

// ---------------------------------------------------------------- TDBSpinEdit

TDBSpinEdit::TDBSpinEdit(QWidget* parent) : QSpinBox(parent), m_link(this) {
    // Qt's default range of 0 to 99 would cut field values down to it, so 150 would be shown as
    // 99.
    setRange(-2147483647, 2147483647);
    m_link.OnEnter = &OnEnter;
    m_link.OnExit = &OnExit;
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] { m_link.Field()->SetAsInteger(value()); };
    // Fires for setValue too, hence the m_loading test. With Qt's default keyboard tracking each
    // typed digit counts: typing 125 over a selected value writes 1, then 12, then 125, and runs
    // OnChange each time.
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (m_loading)
            return;
        if (m_link.DataSource()) {
            if (!m_link.Edit())
                return;
            m_link.Modified();
            RunGuarded([this] { m_link.UpdateRecord(); });
        }
        runHandler(OnChange, this);
    });
}

void TDBSpinEdit::load() {
    if (!m_link.DataSource())
        return;
    m_loading = true;
    TField* f = m_link.Field();
    setValue(f && m_link.Active() ? f->AsInteger() : 0);
    m_loading = false;
}

void TDBSpinEdit::focusInEvent(QFocusEvent* e) {
    QSpinBox::focusInEvent(e);
    m_link.focusIn(e);
}

void TDBSpinEdit::focusOutEvent(QFocusEvent* e) {
    QSpinBox::focusOutEvent(e);
    m_link.focusOut(e);
}
