#pragma once

#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/NumEdit.h"

// Numeric edit of a field. An empty edit is a null value. Leaving it writes the field and runs
// OnExit; a refusal (Abort() or a value the field cannot hold) keeps the focus there.
class TDBNumEdit : public TNumEdit {
    Q_OBJECT
public:
    explicit TDBNumEdit(QWidget* parent = nullptr);
    TDataSource* DataSource() const { return m_link.DataSource(); }
    void SetDataSource(TDataSource* s) { m_link.SetDataSource(s); }
    QString DataField() const { return m_link.FieldName(); }
    void SetDataField(const QString& f) { m_link.SetFieldName(f); }
    TField* Field() const { return m_link.Field(); }
    TFieldDataLink& DataLink() { return m_link; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }
    TNotifyEvent OnChange;

protected:
    bool DoExit() override;

private:
    void load();
    TFieldDataLink m_link;
    bool m_loading = false;
};
