/*
 * Ties a numeric edit to a field through m_link: data changes reload the text, typing puts the
 * query into edit state, and leaving the edit writes the value back. m_loading tells text set by
 * load() from text typed by the user, so that loading does not mark the record as modified.
 */
#include "framework/dbcontrols/DBNumEdit.h"

#include "framework/core/Exceptions.h"
#include "framework/widgets/Guard.h"

#include <stdexcept>

TDBNumEdit::TDBNumEdit(QWidget* parent) : TNumEdit(parent), m_link(this) {
    m_link.OnDataChange = [this] { load(); };
    m_link.OnUpdateData = [this] {
        if (text().trimmed().isEmpty())
            m_link.Field()->Clear();
        else
            m_link.Field()->SetAsFloat(Value());
    };
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_loading || !m_link.DataSource())
            return;
        // reformatting on entry changes the text, not the value
        TField* f = m_link.Field();
        // While the link is unmodified, a text that still means the field's value starts no edit:
        // 5 rewritten as a formatted 5 compares equal, and an empty text matches only a null
        // field.
        const bool empty = text().trimmed().isEmpty();
        if (f && m_link.Active() && !m_link.IsModified() && f->IsNull() == empty &&
            (empty || f->AsFloat() == Value()))
            return;
        if (!m_link.IsModified()) {
            if (!m_link.Edit())
                return;
            m_link.Modified();
        }
        if (OnChange)
            RunGuarded([this] { OnChange(this); });
    });
}

void TDBNumEdit::load() {
    if (!m_link.DataSource())
        return;
    m_loading = true;
    TField* f = m_link.Field();
    if (f && m_link.Active() && !f->IsNull())
        SetValue(f->AsFloat());
    else
        setText(QString());
    m_loading = false;
}

bool TDBNumEdit::DoExit() {
    try {
        m_link.UpdateRecord();
        return TNumEdit::DoExit();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        HandleError(e);
        return false;
    }
}
