// Tab "Títulos de Adiantamento" of the payable detail screen: the advances that paid this title,
// with the total paid. The tab shows only when the list has rows.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QTabWidget>

using namespace kerva::payables::detalhe;

// Each step here needs the one before it: the query feeds the data source, which feeds both the
// grid and the total below it. The tab gets its widgets first, and ConfiguraAdiantamentos then
// gives the query its statement and display formats. Nothing is opened at this point, so the grid
// and total have data only once the query is opened for a title.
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
    ConfiguraAdiantamentos();
}

void TF_Titulo_Pagar_Detalhe::ConfiguraAdiantamentos() {
    // The window SUM repeats the grand total on each row, so dbtTotalPago shows the same figure
    // whichever row is current: payments of 100.00 and 50.00 give two rows, both with TOTAL_PAGO
    // 150.00. The inner join leaves a payment without its advance title out of both list and
    // total, while the LEFT JOIN keeps an advance whose supplier is not found, with an empty
    // RAZAO_SOCIAL.
    Q_TitulosAdiantamento->SQL.SetText(QStringLiteral(
        "SELECT P.SEQUENCIAL_TITULO_ADIANTAMENTO, A.NUMERO_TITULO, A.VALOR, A.DATA_BAIXA, "
        "A.CODIGO_FORNECEDOR,\n"
        "       F.RAZAO_SOCIAL, P.VALOR_PAGO, SUM(P.VALOR_PAGO) OVER () AS TOTAL_PAGO\n"
        "  FROM KERVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
        "  JOIN KERVA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
        "  LEFT JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
        " WHERE P.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial_titulo_pagar AS NUMERIC)\n"
        " ORDER BY P.DATA, P.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO"));
    Q_TitulosAdiantamento->AfterOpen = [](TQuery& q) {
        // These names must stay in the SELECT above, because the fields are looked up by name
        // after each open.
        for (const char* c : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
            q.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    };
}
