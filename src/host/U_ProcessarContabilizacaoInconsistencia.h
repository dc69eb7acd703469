#pragma once

#include "framework/C_Form5.h"

class QLabel;
class QToolButton;
class TDBGrid;
class TDataSource;
class TQuery;

// The inconsistencies of a failed online accounting, as the server recorded them.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    void FormCreate() override;
    void FormShow() override;
    virtual void B_ImprimeClick();

    TQuery* Q_Inconsistencia = nullptr;
    TDataSource* DS_Inconsistencia = nullptr;
    TDBGrid* cxGrid1 = nullptr;
    QLabel* lbl_Total = nullptr; // the footer count "Total:,0"
    QToolButton* B_Imprime = nullptr;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The footer text for the rows listed.
    void AtualizaRodape();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

// Lists the recorded inconsistencies in a modal window when there are any; the window is
// released on every path.
void MostraInconsistenciasContabeis();
