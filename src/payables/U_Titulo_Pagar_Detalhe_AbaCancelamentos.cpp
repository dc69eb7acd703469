// Tabs "Histórico Cancelamento PagFor" (electronic payments of the title that were sent and
// cancelled; shown only when there are any) and "Hist. Cancelamento Baixa" (settlements of the
// title that were cancelled) of the payable detail screen.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QTabWidget>

using namespace kerva::payables::detalhe;

namespace {

// Provides two read-only history lists, each made of a fixed statement, a query, a data source and
// a grid on its own tab. Both statements filter by the title's key and list the oldest
// cancellation first, with the row id settling equal dates. The two queries share Formatos as
// their AfterOpen handler, so formats are applied again on each open. The Cria methods build the
// tabs without opening anything, and must run before AbreCancelamentoPagFor, which uses the query
// and tab made for the electronic payments.
const char* const SqlCancelamentoPagFor =
    R"SQL(SELECT H.ID_HISTORICO_CANCELAMENTO_PAGFOR, H.SEQUENCIAL_TITULO_PAGAR,
       H.ID_TITULO_PAGAR_MODALIDADE, H.SEQUENCIAL_PAGAMENTO, H.CODIGO_BANCO, B.NOME AS NOME_BANCO,
       H.MODALIDADE_PAGAMENTO, H.DESCRICAO_MODALIDADE, H.VALOR, H.DATA_ENVIO, H.DATA_CANCELAMENTO,
       H.USUARIO, H.MOTIVO
  FROM KERVA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H
  LEFT JOIN KERVA_FIN.BANCO B ON B.CODIGO_BANCO = H.CODIGO_BANCO
 WHERE H.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
 ORDER BY H.DATA_CANCELAMENTO, H.ID_HISTORICO_CANCELAMENTO_PAGFOR)SQL";

// The LEFT JOIN keeps a cancelled settlement in the list even when its type code is not found in
// TIPO_BAIXA; the type description is then empty.
const char* const SqlCancelamentoBaixa =
    R"SQL(SELECT H.ID_HISTORICO_CANCELAMENTO_BAIXA, H.SEQUENCIAL_TITULO_PAGAR,
       H.DATA_BAIXA, H.VALOR_PAGO, H.CODIGO_TIPO_BAIXA, TB.DESCRICAO AS TIPO_BAIXA, H.USUARIO_BAIXA,
       H.DATA_CANCELAMENTO, H.USUARIO_CANCELAMENTO, H.MOTIVO
  FROM KERVA_FIN.HISTORICO_CANCELAMENTO_BAIXA H
  LEFT JOIN KERVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = H.CODIGO_TIPO_BAIXA
 WHERE H.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
 ORDER BY H.DATA_CANCELAMENTO, H.ID_HISTORICO_CANCELAMENTO_BAIXA)SQL";

// Serves both queries, whose columns differ: VALOR and DATA_ENVIO exist only in the PagFor list,
// VALOR_PAGO only in the settlement list. FindField is therefore used with a null test, so a
// missing column is skipped. In the date pattern mm is the month and nn the minutes.
void Formatos(TQuery& q) {
    for (const char* c : {"VALOR", "VALOR_PAGO"})
        if (TField* f = q.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"DATA_ENVIO", "DATA_CANCELAMENTO"})
        if (TField* f = q.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

} // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaCancelamentoPagFor() {
    TabSheet9 = Nomeado(new QWidget, "TabSheet9");
    PageControl1->addTab(TabSheet9, tr("Histórico Cancelamento PagFor"));
    Q_HistoricoCancelamentoPagFor =
        Consulta(this, "Q_HistoricoCancelamentoPagFor", QString::fromUtf8(SqlCancelamentoPagFor));
    Q_HistoricoCancelamentoPagFor->AfterOpen = Formatos;
    DS_HistoricoCancelamentoPagFor =
        Fonte(this, "DS_HistoricoCancelamentoPagFor", Q_HistoricoCancelamentoPagFor);
    auto* v = LayoutAba(TabSheet9);
    grdCancelamentoPagFor = Grade(TabSheet9, "grdCancelamentoPagFor", DS_HistoricoCancelamentoPagFor);
    // The first entry of each column must match a column name or alias of the SELECT: NOME_BANCO,
    // for example, exists only as the alias given to B.NOME. The ids and the title key are
    // selected but not shown.
    const ColunaGrade colunas[] = {{"SEQUENCIAL_PAGAMENTO", "Remessa", 65},
                                   {"DATA_ENVIO", "Envio", 115},
                                   {"CODIGO_BANCO", "Banco", 50},
                                   {"NOME_BANCO", "Nome Banco", 130},
                                   {"MODALIDADE_PAGAMENTO", "Modalidade", 75},
                                   {"DESCRICAO_MODALIDADE", "Descrição", 170},
                                   {"VALOR", "Valor", 95},
                                   {"DATA_CANCELAMENTO", "Cancelamento", 115},
                                   {"USUARIO", "Usuário", 70},
                                   {"MOTIVO", "Motivo", 300}};
    Colunas(grdCancelamentoPagFor, colunas);
    v->addWidget(grdCancelamentoPagFor, 1);
}

void TF_Titulo_Pagar_Detalhe::CriaAbaCancelamentoBaixa() {
    TabSheet12 = Nomeado(new QWidget, "TabSheet12");
    PageControl1->addTab(TabSheet12, tr("Hist. Cancelamento Baixa"));
    Q_HistoricoCancelamento =
        Consulta(this, "Q_HistoricoCancelamento", QString::fromUtf8(SqlCancelamentoBaixa));
    // DATA_BAIXA is not among the names Formatos handles, so of the two dates in this list only
    // DATA_CANCELAMENTO gets the date and time pattern.
    Q_HistoricoCancelamento->AfterOpen = Formatos;
    DS_HistoricoCancelamento = Fonte(this, "DS_HistoricoCancelamento", Q_HistoricoCancelamento);
    auto* v = LayoutAba(TabSheet12);
    grdCancelamentoBaixa = Grade(TabSheet12, "grdCancelamentoBaixa", DS_HistoricoCancelamento);
    // TIPO_BAIXA here is the description taken from the joined table under that alias; the code
    // itself, CODIGO_TIPO_BAIXA, is selected but has no column.
    const ColunaGrade colunas[] = {{"DATA_BAIXA", "Data Baixa", 85},
                                   {"VALOR_PAGO", "Valor Pago", 100},
                                   {"TIPO_BAIXA", "Tipo Baixa", 150},
                                   {"USUARIO_BAIXA", "Usuário Baixa", 90},
                                   {"DATA_CANCELAMENTO", "Cancelamento", 115},
                                   {"USUARIO_CANCELAMENTO", "Usuário Cancelamento", 150},
                                   {"MOTIVO", "Motivo", 320}};
    Colunas(grdCancelamentoBaixa, colunas);
    v->addWidget(grdCancelamentoBaixa, 1);
}

void TF_Titulo_Pagar_Detalhe::AbreCancelamentoPagFor() {
    // The query has to be opened for the title before IsEmpty can tell whether there is any
    // history. The tab is then shown or hidden on each call, so one left visible by a title with
    // cancellations is hidden for a title with none.
    AbreParaTitulo(Q_HistoricoCancelamentoPagFor, "SEQUENCIAL_TITULO_PAGAR");
    MostraAba(TabSheet9, !Q_HistoricoCancelamentoPagFor->IsEmpty());
}
