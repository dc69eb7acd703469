// Tab "Histórico Pagamento" of the payable detail screen: the title's payments, invoice payments,
// payments awaiting approval, reversed payments and their reversals (drawn in red), the summary
// of what was liquidated in each currency and what is open, and the printed history.

#include "framework/core/DisplayFormat.h"
#include "framework/dbcontrols/EstadoControles.h"
#include "framework/report/U_Preview.h"
#include "host/Funcoes.h"
#include "payables/GradeDestacada.h"
#include "payables/OrigemTitulo.h"
#include "payables/U_RelatorioHistoricoPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <memory>

using namespace kerva::payables::detalhe;

// One hook shared by the whole class, through which b_imprimirClick shows the report, so replacing
// it changes how the history is presented without touching the printing code. The preview is a
// local object parented to the active window, or to nothing when no window is active, and is gone
// when the call returns. The hook gets only a reference and never owns the report.
std::function<void(Report&)> TF_Titulo_Pagar_Detalhe::MostraRelatorio = [](Report& r) {
    TF_Preview preview(QApplication::activeWindow());
    preview.Execute(&r);
};

namespace {

// The payment history: five row sources in one list, ordered by date and creation time, with
// the open value of the title and the sum of the approved net values on every row. Branch 1
// names the payment table by its own name, so that a caller can add a condition on it at the
// "/*FILTRO*/" marker. The open value is materialized: inlined, the planner would compute it once
// per row of the history.
const char* const SqlBaixa = R"SQL(WITH ABERTO AS MATERIALIZED (
  SELECT ROUND(KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS TIMESTAMP))
               * CASE WHEN T.CODIGO_INDICE <> C.MOEDA_NACIONAL
                      THEN COALESCE(KERVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS TIMESTAMP)), 1)
                      ELSE 1 END, 2) AS VALOR_ABERTO
    FROM KERVA_FIN.TITULO_PAGAR T CROSS JOIN KERVA.CONFIG_KERVA C
   WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)),
HISTORICO AS (
  SELECT 0 AS ESTORNO, CAST('Aprovado' AS VARCHAR(30)) AS SITUACAO, PAGAMENTO_TITULO.DATA,
         TB.DESCRICAO AS TIPO_BAIXA, PAGAMENTO_TITULO.USUARIO, PAGAMENTO_TITULO.DATA_CRIACAO,
         CC.CODIGO_BANCO AS BANCO, CC.AGENCIA || COALESCE('-' || CC.DIGITO_AGENCIA, '') AS AGENCIA,
         CC.CONTA || COALESCE('-' || CC.DIGITO_CONTA, '') AS CONTA,
         '(' || COALESCE(MB.CODIGO_ESPECIE, '0') || ') ' || COALESCE(MB.DOCUMENTO, '0') AS DOCUMENTO,
         PAGAMENTO_TITULO.ACRESCIMO1 + PAGAMENTO_TITULO.ACRESCIMO2 AS ACRESCIMOS,
         PAGAMENTO_TITULO.DESCONTO1 + PAGAMENTO_TITULO.DESCONTO2 AS DESCONTOS,
         PAGAMENTO_TITULO.VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR, PAGAMENTO_TITULO.DESCONTO_DIARIO,
         CASE WHEN MB.SITUACAO = 'C' THEN '*' END AS CONCILIADO, I.CIFRA,
         PAGAMENTO_TITULO.VALOR_CAMBIO, PAGAMENTO_TITULO.OBSERVACAO
    FROM KERVA_FIN.PAGAMENTO_TITULO
    LEFT JOIN KERVA_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.ID_MOVIMENTO_BANCARIO
    LEFT JOIN KERVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
    LEFT JOIN KERVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA
    LEFT JOIN KERVA_FIN.INDICE I ON I.CODIGO_INDICE = COALESCE(PAGAMENTO_TITULO.CODIGO_INDICE, MB.CODIGO_INDICE)
   WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
   /*FILTRO*/
  UNION ALL
  SELECT 0, 'Aprovado', PF.DATA, TB.DESCRICAO, PF.USUARIO, PF.DATA_CRIACAO,
         CC.CODIGO_BANCO, CC.AGENCIA || COALESCE('-' || CC.DIGITO_AGENCIA, ''),
         CC.CONTA || COALESCE('-' || CC.DIGITO_CONTA, ''),
         CASE WHEN DEV.NUMERO_NOTA_SAIDA IS NOT NULL THEN '(DEV-NF: ' || DEV.NUMERO_NOTA_SAIDA || ')'
              ELSE '(' || COALESCE(ET.CODIGO_ESPECIE, '0') || ') ' || COALESCE(T.NUMERO_TITULO, '0') END,
         PF.ACRESCIMO, PF.DESCONTO, PF.VALOR_LIQUIDO, PF.VALOR, 0,
         CASE WHEN MB.SITUACAO = 'C' THEN '*' END, I.CIFRA, PF.VALOR_CAMBIO, PF.OBSERVACAO
    FROM KERVA_FIN.PAGAMENTO_FATURA PF
    JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR
    LEFT JOIN KERVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
    LEFT JOIN KERVA_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = PF.ID_MOVIMENTO_BANCARIO
    LEFT JOIN KERVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
    LEFT JOIN KERVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA
    LEFT JOIN KERVA_FIN.INDICE I ON I.CODIGO_INDICE = PF.CODIGO_INDICE
    LEFT JOIN LATERAL (SELECT MIN(ND.NUMERO_NOTA_SAIDA) AS NUMERO_NOTA_SAIDA
                         FROM KERVA_MAT.NOTA_DEVOLUCAO_ABATIMENTO NDA
                         JOIN KERVA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = NDA.ID_NOTA_DEVOLUCAO
                        WHERE NDA.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA) DEV ON TRUE
   WHERE PF.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
  UNION ALL
  SELECT 0, 'Aguardando Aprovação', W.DATA, TB.DESCRICAO, W.USUARIO, W.DATA_CRIACAO,
         NULL, NULL, NULL,
         '(' || COALESCE(ET.CODIGO_ESPECIE, '0') || ') ' || COALESCE(T.NUMERO_TITULO, '0'),
         W.ACRESCIMO, W.DESCONTO, W.VALOR_LIQUIDO, W.VALOR, 0, NULL, I.CIFRA, NULL, W.OBSERVACAO
    FROM KERVA_GER.PAGAMENTO_FATURA_WF W
    JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR
    LEFT JOIN KERVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
    LEFT JOIN KERVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = W.CODIGO_TIPO_BAIXA
    LEFT JOIN KERVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
   WHERE W.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC) AND W.SITUACAO = 'P'
  UNION ALL
  SELECT 0, 'Estornado', E.DATA, TB.DESCRICAO, E.USUARIO, E.DATA_CRIACAO,
         CC.CODIGO_BANCO, CC.AGENCIA || COALESCE('-' || CC.DIGITO_AGENCIA, ''),
         CC.CONTA || COALESCE('-' || CC.DIGITO_CONTA, ''),
         '(' || COALESCE(MB.CODIGO_ESPECIE, '0') || ') ' || COALESCE(MB.DOCUMENTO, '0'),
         E.ACRESCIMO1 + E.ACRESCIMO2, E.DESCONTO1 + E.DESCONTO2, E.VALOR_LIQUIDO, E.VALOR, E.DESCONTO_DIARIO,
         CASE WHEN MB.SITUACAO = 'C' THEN '*' END, I.CIFRA, E.VALOR_CAMBIO, E.OBSERVACAO
    FROM KERVA_FIN.ESTORNO_PAGAMENTO_TITULO E
    LEFT JOIN KERVA_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = E.ID_MOVIMENTO_BANCARIO
    LEFT JOIN KERVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
    LEFT JOIN KERVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = E.CODIGO_TIPO_BAIXA
    LEFT JOIN KERVA_FIN.INDICE I ON I.CODIGO_INDICE = COALESCE(E.CODIGO_INDICE, MB.CODIGO_INDICE)
   WHERE E.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
  UNION ALL
  SELECT 1, 'Estorno', COALESCE(MBE.DATA, CAST(E.DATA_ESTORNO AS DATE)), TB.DESCRICAO,
         COALESCE(E.USUARIO_ESTORNO, MBE.USUARIO), E.DATA_ESTORNO,
         CC.CODIGO_BANCO, CC.AGENCIA || COALESCE('-' || CC.DIGITO_AGENCIA, ''),
         CC.CONTA || COALESCE('-' || CC.DIGITO_CONTA, ''),
         '(' || COALESCE(MBE.CODIGO_ESPECIE, '0') || ') ' || COALESCE(MBE.DOCUMENTO, '0'),
         E.ACRESCIMO1 + E.ACRESCIMO2, E.DESCONTO1 + E.DESCONTO2, E.VALOR_LIQUIDO, E.VALOR, E.DESCONTO_DIARIO,
         CASE WHEN MBE.SITUACAO = 'C' THEN '*' END, I.CIFRA, E.VALOR_CAMBIO, E.OBSERVACAO
    FROM KERVA_FIN.ESTORNO_PAGAMENTO_TITULO E
    LEFT JOIN KERVA_FIN.MOVIMENTO_BANCARIO MBE ON MBE.ID_MOVIMENTO_BANCARIO = E.ID_MOVIMENTO_ESTORNO
    LEFT JOIN KERVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MBE.SEQUENCIAL_CONTA_CORRENTE
    LEFT JOIN KERVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = E.CODIGO_TIPO_BAIXA
    LEFT JOIN KERVA_FIN.INDICE I ON I.CODIGO_INDICE = COALESCE(E.CODIGO_INDICE, MBE.CODIGO_INDICE)
   WHERE E.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC))
SELECT H.*, A.VALOR_ABERTO,
       COALESCE(SUM(CASE WHEN H.SITUACAO = 'Aprovado' THEN H.VALOR_LIQUIDO END) OVER (), 0) AS VALOR_LIQUIDADO
  FROM HISTORICO H CROSS JOIN ABERTO A
 ORDER BY H.DATA, H.DATA_CRIACAO, H.ESTORNO)SQL";

// The currencies of the summary: the national one and two foreign ones, those of the
// configuration or, when it counts international currencies, the first two other currencies the
// title was paid in, in bank-movement order.
const char* const SqlConfigKerva = R"SQL(WITH MOEDAS AS (
  SELECT COALESCE(P.CODIGO_INDICE, MB.CODIGO_INDICE) AS INDICE, MIN(MB.DATA) AS DATA,
         MIN(MB.ID_MOVIMENTO_BANCARIO) AS MOVIMENTO
    FROM KERVA_FIN.PAGAMENTO_TITULO P
    LEFT JOIN KERVA_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = P.ID_MOVIMENTO_BANCARIO
   WHERE P.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
   GROUP BY 1),
OUTRAS AS (
  SELECT M.INDICE, ROW_NUMBER() OVER (ORDER BY M.DATA, M.MOVIMENTO, M.INDICE) AS ORDEM
    FROM MOEDAS M CROSS JOIN KERVA.CONFIG_KERVA C
   WHERE M.INDICE IS NOT NULL AND M.INDICE <> C.MOEDA_NACIONAL)
SELECT C.MOEDA_NACIONAL, N.CIFRA AS CIFRA_NACIONAL, C.CONTA_MOEDA_INTERNACIONAL,
       X.MOEDA1, I1.CIFRA AS CIFRA1, X.MOEDA2, I2.CIFRA AS CIFRA2
  FROM KERVA.CONFIG_KERVA C
  CROSS JOIN LATERAL (
    SELECT CASE WHEN C.CONTA_MOEDA_INTERNACIONAL <> 0 THEN (SELECT O.INDICE FROM OUTRAS O WHERE O.ORDEM = 1)
                ELSE C.MOEDA_ESTRANGEIRA1 END AS MOEDA1,
           CASE WHEN C.CONTA_MOEDA_INTERNACIONAL <> 0 THEN (SELECT O.INDICE FROM OUTRAS O WHERE O.ORDEM = 2)
                ELSE C.MOEDA_ESTRANGEIRA2 END AS MOEDA2) X
  LEFT JOIN KERVA_FIN.INDICE N ON N.CODIGO_INDICE = C.MOEDA_NACIONAL
  LEFT JOIN KERVA_FIN.INDICE I1 ON I1.CODIGO_INDICE = X.MOEDA1
  LEFT JOIN KERVA_FIN.INDICE I2 ON I2.CODIGO_INDICE = X.MOEDA2)SQL";

// What was liquidated (net, approved payments and invoice payments) in the national currency and
// in each of the two foreign ones, the latter also at the national value of their rates.
const char* const SqlResumo = R"SQL(WITH LIQUIDADO AS (
  SELECT COALESCE(P.CODIGO_INDICE, MB.CODIGO_INDICE, C.MOEDA_NACIONAL) AS INDICE,
         COALESCE(P.VALOR_LIQUIDO, P.VALOR) AS LIQUIDO, COALESCE(P.VALOR_CAMBIO, MB.VALOR_CAMBIO) AS CAMBIO
    FROM KERVA_FIN.PAGAMENTO_TITULO P
    CROSS JOIN KERVA.CONFIG_KERVA C
    LEFT JOIN KERVA_FIN.MOVIMENTO_BANCARIO MB ON MB.ID_MOVIMENTO_BANCARIO = P.ID_MOVIMENTO_BANCARIO
   WHERE P.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
  UNION ALL
  SELECT COALESCE(F.CODIGO_INDICE, C.MOEDA_NACIONAL), COALESCE(F.VALOR_LIQUIDO, F.VALOR), F.VALOR_CAMBIO
    FROM KERVA_FIN.PAGAMENTO_FATURA F CROSS JOIN KERVA.CONFIG_KERVA C
   WHERE F.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC))
SELECT COALESCE(SUM(CASE WHEN L.INDICE = CAST(:MOEDA_NACIONAL AS NUMERIC) THEN L.LIQUIDO END), 0)
         AS LIQUIDADO_NACIONAL,
       COALESCE(SUM(CASE WHEN L.INDICE = CAST(:MOEDA1 AS NUMERIC) THEN L.LIQUIDO END), 0) AS LIQUIDADO_MOEDA1,
       COALESCE(SUM(CASE WHEN L.INDICE = CAST(:MOEDA1 AS NUMERIC)
                         THEN ROUND(L.LIQUIDO * COALESCE(L.CAMBIO, 1), 2) END), 0) AS LIQUIDADO_MOEDA1_NACIONAL,
       COALESCE(SUM(CASE WHEN L.INDICE = CAST(:MOEDA2 AS NUMERIC) THEN L.LIQUIDO END), 0) AS LIQUIDADO_MOEDA2,
       COALESCE(SUM(CASE WHEN L.INDICE = CAST(:MOEDA2 AS NUMERIC)
                         THEN ROUND(L.LIQUIDO * COALESCE(L.CAMBIO, 1), 2) END), 0) AS LIQUIDADO_MOEDA2_NACIONAL
  FROM LIQUIDADO L)SQL";

// The patterns serve both the grid columns and the summary labels, so an amount reads the same in
// both places: two decimals for money, four for exchange rates.
const QString FormatoValor = QStringLiteral(",0.00");
const QString FormatoCambio = QStringLiteral(",0.0000");

// Builds an amount cell of the summary: a Rotulo that starts empty, right-aligned so the digits
// line up, with a sunken frame. The minimum width keeps a column from collapsing while its labels
// have no text; AbreHistoricoPagamento fills them in.
QLabel* Valor(QWidget* pai, const char* nome) {
    auto* l = Rotulo(pai, nome, QString());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(115);
    return l;
}

// Reads a number from the current row and gives 0 when there is no query, when it is closed or
// when it returned no rows, so the summary can be written without checking the query first.
double CampoNumero(const TQuery* q, const char* campo) {
    if (!q || !q->Active() || q->IsEmpty())
        return 0;
    return q->FieldByName(QString::fromLatin1(campo)).AsFloat();
}

} // namespace

// Builds the tab's queries, grid, menu and summary panel but opens no query and shows no amount;
// that is left to AjustaPaineisMoeda and then AbreHistoricoPagamento, which run for each title. It
// needs PageControl1 to exist, and both of those methods use the labels created here.
void TF_Titulo_Pagar_Detalhe::CriaAbaHistoricoPagamento() {
    TabSheet5 = Nomeado(new QWidget, "TabSheet5");
    PageControl1->addTab(TabSheet5, tr("Histórico Pagamento"));

    // The title key occurs in several branches of the statement but under one name, so it is set
    // once per opening.
    Q_Baixa = Consulta(this, "Q_Baixa", QString::fromUtf8(SqlBaixa));
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).SetDataType(ftDate);
    // The formats are applied after opening because they are set on the fields of the opened
    // result. The names are the aliases of the statement, so renaming an alias there means
    // renaming it here too.
    Q_Baixa->AfterOpen = [](TQuery& q) {
        for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR", "DESCONTO_DIARIO",
                              "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            q.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(FormatoValor);
        q.FieldByName(QStringLiteral("VALOR_CAMBIO")).SetDisplayFormat(FormatoCambio);
        // In this pattern nn stands for the minutes, since mm is already the month. The time is
        // shown because creation time decides the order of rows that share a date.
        q.FieldByName(QStringLiteral("DATA_CRIACAO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    };
    DS_Baixa = Fonte(this, "DS_Baixa", Q_Baixa);
    Q_ConfigKerva = Consulta(this, "Q_ConfigKerva", QString::fromUtf8(SqlConfigKerva));
    Q_Resumo = Consulta(this, "Q_Resumo", QString::fromUtf8(SqlResumo));
    // The COALESCE makes the rate 1 when the function has none for that currency and date, so the
    // query yields a neutral factor instead of null.
    Q_CotacaoIndice = Consulta(
        this, "Q_CotacaoIndice",
        QStringLiteral("SELECT COALESCE(KERVA_FIN.VALOR_INDICE(CAST(:CODIGO_INDICE AS NUMERIC),\n"
                       "                                    CAST(:DATA AS TIMESTAMP)), 1) AS VALOR"));

    auto* v = LayoutAba(TabSheet5);
    auto* botoes = new QHBoxLayout;
    b_imprimir = BotaoAba(TabSheet5, "b_imprimir", tr("Im&prime"), QStringLiteral("document-print"),
                          tr("Imprime Histórico Pagamento"));
    connect(b_imprimir, &QToolButton::clicked, this, [this] { Executa([this] { b_imprimirClick(); }); });
    botoes->addWidget(b_imprimir);
    botoes->addStretch(1);
    v->addLayout(botoes);

    grdBaixa = Grade(TabSheet5, "grdBaixa", DS_Baixa);
    // the amounts first: the printed history keeps the columns that fit on the page
    const ColunaGrade colunas[] = {{"SITUACAO", "Situação", 160},    {"DATA", "Data", 82},
                                   {"DOCUMENTO", "Documento", 120},  {"VALOR_LIQUIDO", "Valor Líquido", 95},
                                   {"VALOR", "Valor Bruto", 95},     {"ACRESCIMOS", "Acréscimos", 75},
                                   {"DESCONTOS", "Descontos", 75},   {"DESCONTO_DIARIO", "Desc. Diário", 75},
                                   {"CONCILIADO", "Conc.", 35},      {"TIPO_BAIXA", "Tipo Baixa", 120},
                                   {"USUARIO", "Usuário", 65},       {"BANCO", "Banco", 45},
                                   {"AGENCIA", "Agência", 60},       {"CONTA", "Conta", 75},
                                   {"CIFRA", "Moeda", 45},           {"VALOR_CAMBIO", "Câmbio", 70},
                                   {"DATA_CRIACAO", "Criação", 130}, {"OBSERVACAO", "Observação", 300}};
    // Each entry gives a field name, a caption and a width. The field names have to match the
    // aliases of the first branch of SqlBaixa, because a UNION takes its column names from its
    // first SELECT; aliases written in a later branch would have no effect.
    Colunas(grdBaixa, colunas);
    // The delegate asks this function about a row by its number and gets either a style or
    // nothing, which leaves the row as it is. Only the last branch of SqlBaixa sets ESTORNO to 1,
    // so the reversal itself turns red while the payment it reversed, listed as "Estornado" with
    // 0, keeps the normal colour.
    grdBaixa->setItemDelegate(new TDelegateLinhaDestacada(grdBaixa, [this](int linha) {
        std::optional<TDelegateLinhaDestacada::Estilo> estilo;
        if (Q_Baixa->Active()) {
            // The flag is read from the row being painted through its cell, not through the
            // current record, so painting does not move the cursor of the query.
            const TField* f = Q_Baixa->FindField(QStringLiteral("ESTORNO"));
            // The row number is compared with the row count before the cell is read, so a paint
            // request for a row the query does not hold falls back to the normal style.
            if (f && linha < Q_Baixa->rowCount() && Q_Baixa->cell(linha, f->Index()).toInt() == 1)
                estilo = TDelegateLinhaDestacada::Estilo{Qt::red, false};
        }
        return estilo;
    }));
    v->addWidget(grdBaixa, 1);

    PopupMenuBaixa = Nomeado(new QMenu(this), "PopupMenuBaixa");
    Imprime1 = Nomeado(PopupMenuBaixa->addAction(tr("Imprime")), "Imprime1");
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The shortcut works while the focus is on the widget that holds the action or on one of its
    // children. That widget is the tab page, to which the action is added below, so Ctrl+P prints
    // from the grid but is not taken from the other tabs.
    Imprime1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The menu goes through the button instead of calling b_imprimirClick, so both share one
    // handler, and the enabled state set by AbreHistoricoPagamento governs the menu and the
    // shortcut as well.
    connect(Imprime1, &QAction::triggered, this, [this] {
        if (b_imprimir->isEnabled())
            b_imprimir->click();
    });
    // Being in the popup menu is not enough for the shortcut, since the menu is closed while the
    // user works in the grid; the page has to own the action too.
    TabSheet5->addAction(Imprime1);
    grdBaixa->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view the position arrives in viewport coordinates, so it is mapped from the
    // viewport; mapping from the grid would shift the menu by the height of the header.
    connect(grdBaixa, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuBaixa->popup(grdBaixa->viewport()->mapToGlobal(p)); });

    // the summary: a national column, and the rate and foreign columns of a foreign title
    pnlResumoBaixa = Nomeado(new QFrame(TabSheet5), "pnlResumoBaixa");
    pnlResumoBaixa->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(pnlResumoBaixa);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(2);
    // The plain captions are kept apart from the labels because the currency symbol is added anew
    // for each title. Composing from the label's own text would pile up one symbol after another.
    m_legendaLiquidado = tr("Liquidado");
    m_legendaMoedaNacional = tr("Moeda Nacional");
    lblMoedaNacional = Rotulo(pnlResumoBaixa, "lblMoedaNacional", m_legendaMoedaNacional);
    lblCambio = Rotulo(pnlResumoBaixa, "lblCambio", tr("Câmbio"));
    lblMoedaEstrangeira = Rotulo(pnlResumoBaixa, "lblMoedaEstrangeira", QString());
    for (QLabel* l : {lblMoedaNacional, lblCambio, lblMoedaEstrangeira}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lblLiquidado = Rotulo(pnlResumoBaixa, "lblLiquidado", m_legendaLiquidado);
    lblLiquidado1 = Rotulo(pnlResumoBaixa, "lblLiquidado1", m_legendaLiquidado);
    lblLiquidado2 = Rotulo(pnlResumoBaixa, "lblLiquidado2", m_legendaLiquidado);
    lblEmAberto = Rotulo(pnlResumoBaixa, "lblEmAberto", tr("Em Aberto"));
    L_LiquidadoNacional = Valor(pnlResumoBaixa, "L_LiquidadoNacional");
    L_Liquidado1Nacional = Valor(pnlResumoBaixa, "L_Liquidado1Nacional");
    L_Liquidado1Cambio = Valor(pnlResumoBaixa, "L_Liquidado1Cambio");
    L_Liquidado1Moeda = Valor(pnlResumoBaixa, "L_Liquidado1Moeda");
    L_Liquidado2Nacional = Valor(pnlResumoBaixa, "L_Liquidado2Nacional");
    L_Liquidado2Cambio = Valor(pnlResumoBaixa, "L_Liquidado2Cambio");
    L_Liquidado2Moeda = Valor(pnlResumoBaixa, "L_Liquidado2Moeda");
    L_AbertoNacional = Valor(pnlResumoBaixa, "L_AbertoNacional");
    L_AbertoCambio = Valor(pnlResumoBaixa, "L_AbertoCambio");
    L_AbertoMoeda = Valor(pnlResumoBaixa, "L_AbertoMoeda");
    // Row 0 holds the headings and starts at column 1, because column 0 belongs to the captions of
    // the lines.
    g->addWidget(lblMoedaNacional, 0, 1);
    g->addWidget(lblCambio, 0, 2);
    g->addWidget(lblMoedaEstrangeira, 0, 3);
    // Each inner list is one line of the grid: caption, national value, rate, foreign value. The
    // first line stops after the national value, since an amount paid in the national currency has
    // no rate.
    const QList<QList<QWidget*>> linhas{
        {lblLiquidado, L_LiquidadoNacional},
        {lblLiquidado1, L_Liquidado1Nacional, L_Liquidado1Cambio, L_Liquidado1Moeda},
        {lblLiquidado2, L_Liquidado2Nacional, L_Liquidado2Cambio, L_Liquidado2Moeda},
        {lblEmAberto, L_AbertoNacional, L_AbertoCambio, L_AbertoMoeda}};
    // List l goes to grid row l + 1, below the headings. L_AbertoCambio, for instance, is item 2
    // of list 3 and lands in row 4, column 2, under lblCambio.
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < linhas[l].size(); ++c)
            g->addWidget(linhas[l][c], l + 1, c);
    // The empty fifth column takes the spare width, so the amounts stay together on the left when
    // the window grows.
    g->setColumnStretch(4, 1);
    v->addWidget(pnlResumoBaixa);
}

// Step 5 of the showing: the columns of the summary by the title's currency, the today's-rate
// label by the configured currencies.
void TF_Titulo_Pagar_Detalhe::AjustaPaineisMoeda() {
    const int indice = Campo("CODIGO_INDICE").AsInteger();
    const QVariant nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira1 = LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    const QString cifraNacional = BuscaValor(QStringLiteral("KERVA_FIN.INDICE"), QStringLiteral("CIFRA"),
                                             QStringLiteral("CODIGO_INDICE"), nacional)
                                      .toString();
    lblMoedaNacional->setText(kerva::payables::LegendaComCifra(m_legendaMoedaNacional, cifraNacional));
    // Without a configured national currency the title counts as not foreign. The null test is
    // needed because toInt turns a null into 0, which would make any other currency code look
    // foreign.
    const bool estrangeiro = !nacional.isNull() && indice != nacional.toInt();
    // This also decides for AbreHistoricoPagamento, which reads the visibility of lblCambio to
    // show or hide the rate and foreign cells of its lines. It therefore has to run first for each
    // title.
    for (QWidget* w : QList<QWidget*>{lblCambio, lblMoedaEstrangeira, L_Liquidado1Cambio, L_Liquidado1Moeda,
                                      L_Liquidado2Cambio, L_Liquidado2Moeda, L_AbertoCambio, L_AbertoMoeda})
        w->setVisible(estrangeiro);
    lblMoedaEstrangeira->setText(Campo("CIFRA").AsString());

    // Today's rate is shown for a title whose currency is neither the national one nor the first
    // foreign one; a currency that is not configured excludes nothing. With national 1 and foreign
    // 2, titles in 1 and 2 hide the label and a title in 3 shows it.
    const bool cotacaoDia = !Campo("CODIGO_INDICE").IsNull() &&
                            (nacional.isNull() || indice != nacional.toInt()) &&
                            (estrangeira1.isNull() || indice != estrangeira1.toInt());
    lblCotacaoDia->setVisible(cotacaoDia);
    dbtCotacaoDia->setVisible(cotacaoDia);
}

// Step 6, the history part: the list, the currencies of the summary and what they liquidated.
void TF_Titulo_Pagar_Detalhe::AbreHistoricoPagamento() {
    // The order below matters: the history comes first because the open value is read from it,
    // then the currencies, because their codes are parameters of the summary query, and the labels
    // last, once every query is open.
    const double chave = Chave();
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(chave);
    // The date comes from the server, so the open value and the rates do not depend on the clock
    // of the workstation.
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).SetAsDate(DataServidor().date());
    Q_Baixa->Open();
    // An empty history cannot be printed; disabling the button also stops the menu entry and
    // Ctrl+P, which test it.
    b_imprimir->setEnabled(!Q_Baixa->IsEmpty());

    Q_ConfigKerva->Close();
    Q_ConfigKerva->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(chave);
    Q_ConfigKerva->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(chave);
    for (const char* p : {"MOEDA_NACIONAL", "MOEDA1", "MOEDA2"}) {
        const QString nome = QString::fromLatin1(p);
        const TField& f = Q_ConfigKerva->FieldByName(nome);
        // The type is declared before the value because a cleared parameter has no value from
        // which a type could be told.
        Q_Resumo->ParamByName(nome).SetDataType(ftFloat);
        // A missing currency must be cleared, or the code from the previously shown title would
        // remain. With a null parameter the comparison in SqlResumo is never true, so that
        // currency's sums come out as 0 through the COALESCE.
        if (Q_ConfigKerva->IsEmpty() || f.IsNull())
            Q_Resumo->ParamByName(nome).Clear();
        else
            Q_Resumo->ParamByName(nome).SetAsFloat(f.AsFloat());
    }
    Q_Resumo->Open();

    Q_CotacaoIndice->Close();
    Q_CotacaoIndice->ParamByName(QStringLiteral("CODIGO_INDICE"))
        .SetAsFloat(Campo("CODIGO_INDICE").AsFloat());
    Q_CotacaoIndice->ParamByName(QStringLiteral("DATA")).SetAsDate(DataServidor().date());
    Q_CotacaoIndice->Open();

    // the summary's lines: the national one always, a foreign one when its currency exists
    auto cifra = [this](const char* campo) {
        return Q_ConfigKerva->IsEmpty()
                   ? QString()
                   : Q_ConfigKerva->FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
    };
    // The symbols stand for the currencies from here on: if MOEDA2 is null, the outer join finds
    // no CIFRA2, the text is empty and the third line disappears. A currency whose symbol is blank
    // is hidden in the same way.
    const QString cifras[] = {cifra("CIFRA_NACIONAL"), cifra("CIFRA1"), cifra("CIFRA2")};
    QLabel* legendas[] = {lblLiquidado, lblLiquidado1, lblLiquidado2};
    const QList<QList<QLabel*>> valores{{L_LiquidadoNacional},
                                        {L_Liquidado1Nacional, L_Liquidado1Cambio, L_Liquidado1Moeda},
                                        {L_Liquidado2Nacional, L_Liquidado2Cambio, L_Liquidado2Moeda}};
    // Index 0 is the national line and stays visible even without a symbol.
    for (int i = 0; i < 3; ++i) {
        const bool visivel = i == 0 || !cifras[i].isEmpty();
        legendas[i]->setVisible(visivel);
        legendas[i]->setText(visivel ? kerva::payables::LegendaComCifra(m_legendaLiquidado, cifras[i])
                                     : m_legendaLiquidado);
        // The first cell of a line, the national value, follows the line itself; the rate and
        // foreign cells also need a foreign title. isVisibleTo asks whether lblCambio would show
        // inside the panel, whereas isVisible would answer no whenever another tab is in front.
        for (QLabel* l : valores[i])
            l->setVisible(visivel && (l == valores[i].first() || lblCambio->isVisibleTo(pnlResumoBaixa)));
    }
    auto fmt = [](double v) { return kerva::FormatFloat(FormatoValor, v); };
    L_LiquidadoNacional->setText(fmt(CampoNumero(Q_Resumo, "LIQUIDADO_NACIONAL")));
    // Ties the two result columns of each foreign currency to its three labels, so both lines are
    // filled by the same loop.
    const struct {
        const char* moeda;
        const char* nacional;
        QLabel *lNacional, *lCambio, *lMoeda;
    } estrangeiras[] = {{"LIQUIDADO_MOEDA1", "LIQUIDADO_MOEDA1_NACIONAL", L_Liquidado1Nacional,
                         L_Liquidado1Cambio, L_Liquidado1Moeda},
                        {"LIQUIDADO_MOEDA2", "LIQUIDADO_MOEDA2_NACIONAL", L_Liquidado2Nacional,
                         L_Liquidado2Cambio, L_Liquidado2Moeda}};
    for (const auto& e : estrangeiras) {
        const double moeda = CampoNumero(Q_Resumo, e.moeda), nacional = CampoNumero(Q_Resumo, e.nacional);
        e.lNacional->setText(fmt(nacional));
        e.lMoeda->setText(fmt(moeda));
        // The rate shown is the average weighted by amount, not that of any one payment. Payments
        // of 100 at 5.00 and 300 at 5.40 give 500 + 1620 = 2120 national for 400 foreign, shown as
        // 5.3000. With nothing paid in the currency the cell stays blank, which also avoids
        // dividing by zero.
        e.lCambio->setText(moeda != 0 ? kerva::FormatFloat(FormatoCambio, nacional / moeda) : QString());
    }
    // what is open: the history's open value, or the title's updated value without a history
    const double aberto = Q_Baixa->IsEmpty() ? Campo("VALOR_ATUALIZADO").AsFloat()
                                             : Q_Baixa->FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat();
    // The history's open value is already in the national currency: SqlBaixa multiplies it by
    // today's rate and rounds it, so 100 open at 5.4321 arrives as 543.21. It is the same on every
    // row, so the current row is enough. CriaRelatorioHistorico prints the text of this label.
    L_AbertoNacional->setText(fmt(aberto));
    // The rate and the foreign amount come from the title's own record, not from the history.
    // PageControl1Change may replace this rate with zero when the tab is brought to the front.
    L_AbertoCambio->setText(kerva::FormatFloat(FormatoCambio, Campo("COTACAO_HOJE").AsFloat()));
    L_AbertoMoeda->setText(fmt(Campo("VALOR_ATUALIZADO_DOLAR").AsFloat()));
}

// Acts only when this tab has become the current one and a title is loaded; a change to another
// tab leaves field and label alone.
void TF_Titulo_Pagar_Detalhe::PageControl1Change() {
    if (PageControl1->currentWidget() != TabSheet5 || !MainTable || !MainTable->Active() ||
        MainTable->IsEmpty())
        return;
    // a title with nothing open has no rate to pay at today
    if (Campo("VALOR_ABERTO").AsFloat() == 0) {
        // The field is written only while the record is being edited, so that merely looking at
        // the tab does not try to change it. The label is set to zero in either case.
        if (Editando())
            Campo("COTACAO_HOJE").SetAsFloat(0);
        L_AbertoCambio->setText(kerva::FormatFloat(FormatoCambio, 0));
    }
}

// Builds the report from what is on screen, so AbreHistoricoPagamento must already have filled the
// grid and the open value. The caller owns the returned object and has to delete it.
Report* TF_Titulo_Pagar_Detalhe::CriaRelatorioHistorico() {
    auto relatorio = std::make_unique<TF_RelatorioHistoricoPagamento>();
    // The number is followed by the key in brackets, as in "Histórico Pagamento - 123 (45)", which
    // tells apart titles that share a number.
    const QString titulo = tr("Histórico Pagamento") + QStringLiteral(" - ") +
                           Campo("NUMERO_TITULO").AsString() + QStringLiteral(" (") +
                           Campo("SEQUENCIAL_TITULO_PAGAR").AsString() + QStringLiteral(")");
    // The total is a window sum repeated on every row, so one row supplies it without walking the
    // list or moving the grid's selection; an empty history prints as zero.
    const QString liquidado = kerva::FormatFloat(
        FormatoValor,
        Q_Baixa->IsEmpty() ? 0 : Q_Baixa->FieldByName(QStringLiteral("VALOR_LIQUIDADO")).AsFloat());
    relatorio->Monta(grdBaixa, titulo, liquidado, L_AbertoNacional->text());
    // Ownership is handed over only after Monta has succeeded; if it throws, the unique_ptr still
    // deletes the report.
    return relatorio.release();
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick() {
    // The test is repeated here because the method can also be called without going through the
    // button.
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty())
        return;
    // The raw pointer is taken into a unique_ptr at once, so the report is deleted at the end of
    // this method even when the preview throws. Whatever is put in MostraRelatorio must therefore
    // be done with the report before it returns.
    std::unique_ptr<Report> relatorio(CriaRelatorioHistorico());
    MostraRelatorio(*relatorio);
}
