// Tab "Títulos de Adiantamento" of the payable detail screen: the advances that paid this title,
// with the total paid. Laid out here; the statement belongs to the advances and is added in this
// file. The tab shows only when the list has rows.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QTabWidget>

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::CriaAbaAdiantamentos() {
    TabSheet11 = Nomeado(new QWidget, "TabSheet11");
    PageControl1->addTab(TabSheet11, tr("Títulos de Adiantamento"));

    Q_TitulosAdiantamento = Consulta(this, "Q_TitulosAdiantamento");
    DS_TitulosAdiantamento = Fonte(this, "DS_TitulosAdiantamento", Q_TitulosAdiantamento);

    auto* v = LayoutAba(TabSheet11);
    grdTitulosAdiantamento = Grade(TabSheet11, "grdTitulosAdiantamento", DS_TitulosAdiantamento);
    const ColunaGrade colunas[] = {{"SEQUENCIAL_TITULO_ADIANTAMENTO", "Chave", 70},
                                   {"NUMERO_TITULO", "Número Título", 110},
                                   {"VALOR", "Valor Título", 100},
                                   {"DATA_BAIXA", "Data Baixa", 85},
                                   {"RAZAO_SOCIAL", "Fornecedor", 280},
                                   {"VALOR_PAGO", "Valor Pago", 100}};
    Colunas(grdTitulosAdiantamento, colunas);
    v->addWidget(grdTitulosAdiantamento, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    lblTotalPago = Rotulo(TabSheet11, "lblTotalPago", tr("Total Pago"));
    dbtTotalPago = Texto(TabSheet11, "dbtTotalPago", DS_TitulosAdiantamento, "TOTAL_PAGO", 110);
    dbtTotalPago->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(lblTotalPago);
    h->addWidget(dbtTotalPago);
    v->addLayout(h);
}
