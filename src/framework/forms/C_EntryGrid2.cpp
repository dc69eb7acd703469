#include "framework/forms/C_EntryGrid2.h"

#include "framework/data/Query.h"

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_FrameForm(parent) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
}

TF_EntryGrid2::~TF_EntryGrid2() {
    DoDestroy(); // when not run yet by a derived screen (see CriaForm)
}

void TF_EntryGrid2::FormShow() {
    TF_FrameForm::FormShow();
    if (MainTable)
        SQL_INICIAL_Filtro = MainTable->SQL.Text();
}

void TF_EntryGrid2::FormDestroy() {
    if (MainTable)
        MainTable->Close();
}
