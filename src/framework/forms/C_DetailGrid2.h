#pragma once

#include "framework/forms/C_DetailGridBase.h"

// Detail form of the payable screens: Portuguese messages, the save finishes the focused edit
// itself, Novo and Grava are the steps derived screens override.
class TF_DetailGrid2 : public TF_DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    // Asks "Deseja excluir registro?" and deletes the query's current row without showing the
    // form; a failure rolls back, cancels every cached update of the query and re-raises.
    void ExcluiRegistro(TQuery& query);
};
