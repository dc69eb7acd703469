#pragma once

#include "framework/forms/C_Form5.h"

#include <functional>
#include <memory>

class QLabel;
class Report;
class ReportLabel;
class TQueryReportData;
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
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void FormShow() override;
    // Sends Relatorio straight to the printer, without a preview.
    virtual void B_ImprimeClick();
    // Puts the company and period into the report's header labels.
    void RelatorioBeforePrint();

    TQuery* Q_Inconsistencia = nullptr;
    TDataSource* DS_Inconsistencia = nullptr;
    TDBGrid* cxGrid1 = nullptr;
    QLabel* lbl_Total = nullptr; // the footer count "Total:,0"
    QToolButton* B_Imprime = nullptr;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list of the same rows: title, company and period in the header, one row per
    // inconsistency with its whole description, product line, emission and page in the footer.
    std::unique_ptr<Report> Relatorio;
    ReportLabel* ppEmpresaContabil = nullptr;
    ReportLabel* ppPeriodoContabil = nullptr;
    // Where B_Imprime sends the report; the default prints on the system's default printer.
    static std::function<void(Report&)> ImprimeRelatorio;

    // The footer text for the rows listed.
    void AtualizaRodape();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void criaRelatorio();
    std::unique_ptr<TQueryReportData> m_dadosRelatorio;
};

// Lists the recorded inconsistencies in a modal window when there are any; the window is
// released on every path.
void MostraInconsistenciasContabeis();
