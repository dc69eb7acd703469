#pragma once

#include "framework/report/U_Listagem5.h"

class TDBGrid;

// The printed payment history of a payable title: the listing frame (company logo, title, page
// footer), the columns of the history grid as the clerk sees them, and at the end the liquidated
// and open totals.
class TF_RelatorioHistoricoPagamento : public TF_Listagem5 {
public:
    TF_RelatorioHistoricoPagamento();

    ReportBand* SummaryBand1 = nullptr;
    ReportLabel* QRLabelLiquidado = nullptr;
    ReportLabel* QRValorLiquidado = nullptr;
    ReportLabel* QRLabelAberto = nullptr;
    ReportLabel* QRValorAberto = nullptr;

    // Columns and rows from the grid; the totals as shown on the screen.
    void Monta(const TDBGrid* grade, const QString& titulo, const QString& liquidado, const QString& aberto);
};
