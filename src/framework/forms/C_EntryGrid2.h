#pragma once

#include "framework/data/Query.h"
#include "framework/forms/C_Global_Form.h"

#include <QPointer>

// Base of the payable-title holder, which the library creates and never shows: it carries the
// holder's main query and the main statement captured when the browse is shown.
class TF_EntryGrid2 : public TF_FrameForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    // The holder's main query, set by the derived form at creation (forgotten when it goes).
    QPointer<TQuery> MainTable;
    // The main statement as the browse was shown; empty while it has never been shown.
    QString SQL_INICIAL_Filtro;
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    void FormShow() override;
    // Closes MainTable. A derived screen (the payable-title holder) extends it to release what it
    // owns; created with CriaForm, its override runs while it still exists.
    void FormDestroy() override;
};
