/*
 * Picks the base form's non-variante5 behaviour and a deletion that asks first, leaving its 0
 * answer unused.
 */
#include "framework/forms/C_DetailGrid2.h"

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_DetailGridBase(false, parent) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
}

void TF_DetailGrid2::ExcluiRegistro(TQuery& query) {
    excluiRegistro(query, true, 0);
}
