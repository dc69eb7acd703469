// Tab "Nota Entrada" ("Compensação" for an advance) of the payable detail screen: the entry notes
// behind the title with the "&Vencimentos" and " &Anexos" buttons; for an advance also the panel
// of its compensation totals (Q_Total) and the group "Tipo Baixa" with the titles it paid, and
// the screens of a note's titles and of its attachments.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include "framework/widgets/DialogService.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <memory>

using namespace kerva::payables::detalhe;

// Builds the tab top down: the notes with their buttons, the totals panel and the "Tipo Baixa"
// group. The queries are created without a statement and get their SQL and hooks from
// ConfiguraNotasEntrada at the end.
void TF_Titulo_Pagar_Detalhe::CriaAbaNotaEntrada() {
    TabSheet8 = Nomeado(new QWidget, "TabSheet8");
    PageControl1->addTab(TabSheet8, tr("Nota Entrada"));

    // No SQL yet, so it must not be opened before ConfiguraNotasEntrada has run; the same goes for
    // Q_Total and Q_TipoBaixa.
    Q_NotaEntrada = Consulta(this, "Q_NotaEntrada");
    DS_NotaEntrada = Fonte(this, "DS_NotaEntrada", Q_NotaEntrada);
    Q_Total = Consulta(this, "Q_Total");
    DS_Total = Fonte(this, "DS_Total", Q_Total);
    Q_TipoBaixa = Consulta(this, "Q_TipoBaixa");
    DS_TipoBaixa = Fonte(this, "DS_TipoBaixa", Q_TipoBaixa);

    auto* v = LayoutAba(TabSheet8);
    gbNotaEntrada = Nomeado(new QGroupBox(tr("Nota Entrada"), TabSheet8), "gbNotaEntrada");
    {
        auto* l = new QVBoxLayout(gbNotaEntrada);
        auto* botoes = new QHBoxLayout;
        SpeedButton6 = BotaoAba(gbNotaEntrada, "SpeedButton6", tr("&Vencimentos"), QStringLiteral("go-next"));
        B_AnexosNotaEntrada =
            BotaoAba(gbNotaEntrada, "B_AnexosNotaEntrada", tr(" &Anexos"), QStringLiteral("mail-attachment"));
        // Off until a note is loaded; HabilitaAnexosNota switches it when Q_NotaEntrada is opened
        // or its current row changes.
        B_AnexosNotaEntrada->setEnabled(false);
        botoes->addWidget(SpeedButton6);
        botoes->addWidget(B_AnexosNotaEntrada);
        botoes->addStretch(1);
        l->addLayout(botoes);
        grdNotaEntrada = Grade(gbNotaEntrada, "grdNotaEntrada", DS_NotaEntrada);
        // The names are the output columns of SqlNotaEntrada, so renaming an alias there requires
        // the same change here.
        const ColunaGrade colunas[] = {{"NOTA_ENTRADA", "Nota Entrada", 85},
                                       {"ESPECIE", "Espécie", 55},
                                       {"SERIE", "Série", 45},
                                       {"DATA_ENTRADA", "Data Entrada", 85},
                                       {"DATA_EMISSAO", "Data Emissão", 85},
                                       {"DESC_CATEGORIA", "Categoria", 160},
                                       {"VALOR_TOTAL", "Valor Total", 100},
                                       {"VALOR_PAGO", "Valor Pago", 100},
                                       {"ADIANTAMENTO", "Valor Adiantamento", 120},
                                       {"ORDEM_COMPRA", "Ordem Compra", 160}};
        Colunas(grdNotaEntrada, colunas);
        l->addWidget(grdNotaEntrada, 1);
        auto* rodape = new QHBoxLayout;
        rodape->addStretch(1);
        rodape->addWidget(new QLabel(tr("Valor Pago"), gbNotaEntrada));
        // Starts empty; the AfterOpen of Q_NotaEntrada writes the sum of VALOR_PAGO into it.
        lblTotalNotaEntrada = Rotulo(gbNotaEntrada, "lblTotalNotaEntrada", QString());
        lblTotalNotaEntrada->setMinimumWidth(100);
        lblTotalNotaEntrada->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rodape->addWidget(lblTotalNotaEntrada);
        l->addLayout(rodape);
    }
    v->addWidget(gbNotaEntrada, 1);

    pnlTotaisAdiantamento = Nomeado(new QFrame(TabSheet8), "pnlTotaisAdiantamento");
    {
        auto* h = new QHBoxLayout(pnlTotaisAdiantamento);
        h->setContentsMargins(0, 0, 0, 0);
        // Holds the address of the member pointer, so that the loop below can create each control
        // and store it in its member.
        struct Total {
            const char* rotulo;
            const char* campo;
            TDBText** texto;
            const char* nome;
        };
        // QT_TR_NOOP just marks the captions for the translation tools; the translation itself
        // happens at tr(t.rotulo) in the loop. The field names are those of SqlTotal, so
        // T_RESARCIDO is spelled as the alias there.
        const Total totais[] = {
            {QT_TR_NOOP("Valor Título"), "VALOR_ADIANTAMENTO", &dbtValorAdiantamento, "dbtValorAdiantamento"},
            {QT_TR_NOOP("Compensado"), "T_COMPENSADO", &dbtCompensado, "dbtCompensado"},
            {QT_TR_NOOP("Ressarcido"), "T_RESARCIDO", &dbtRessarcido, "dbtRessarcido"},
            {QT_TR_NOOP("Saldo"), "SALDO", &dbtSaldo, "dbtSaldo"}};
        for (const Total& t : totais) {
            h->addWidget(new QLabel(tr(t.rotulo), pnlTotaisAdiantamento));
            *t.texto = Texto(pnlTotaisAdiantamento, t.nome, DS_Total, t.campo, 110);
            (*t.texto)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            h->addWidget(*t.texto);
            h->addSpacing(10);
        }
        h->addStretch(1);
    }
    // Starts hidden, like gbTipoBaixa below, so a title that is not an advance shows the notes
    // alone.
    pnlTotaisAdiantamento->hide();
    v->addWidget(pnlTotaisAdiantamento);

    gbTipoBaixa = Nomeado(new QGroupBox(tr("Tipo Baixa"), TabSheet8), "gbTipoBaixa");
    {
        auto* l = new QVBoxLayout(gbTipoBaixa);
        grdTipoBaixa = Grade(gbTipoBaixa, "grdTipoBaixa", DS_TipoBaixa);
        // These fields come from SqlTipoBaixa; the key, number and supplier are those of the title
        // that was paid, not of the advance.
        const ColunaGrade colunas[] = {{"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                                       {"NUMERO_TITULO", "Número", 110},
                                       {"RAZAO_SOCIAL", "Fornecedor", 280},
                                       {"DATA_BAIXA", "Data Baixa", 85},
                                       {"VALOR_PAGO", "Valor Pago", 100}};
        Colunas(grdTipoBaixa, colunas);
        l->addWidget(grdTipoBaixa);
        auto* rodape = new QHBoxLayout;
        rodape->addStretch(1);
        rodape->addWidget(new QLabel(tr("Valor Pago"), gbTipoBaixa));
        lblTotalTipoBaixa = Rotulo(gbTipoBaixa, "lblTotalTipoBaixa", QString());
        lblTotalTipoBaixa->setMinimumWidth(100);
        lblTotalTipoBaixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rodape->addWidget(lblTotalTipoBaixa);
        l->addLayout(rodape);
    }
    gbTipoBaixa->hide();
    v->addWidget(gbTipoBaixa, 1);

    PopupMenuNotaEntrada = Nomeado(new QMenu(this), "PopupMenuNotaEntrada");
    Vencimentos1 = Nomeado(PopupMenuNotaEntrada->addAction(tr("&Vencimentos")), "Vencimentos1");
    Vencimentos1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    Vencimentos1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Gives the shortcut the grid as its widget, so Alt+V works while the grid has the focus and
    // not just inside the open menu.
    grdNotaEntrada->addAction(Vencimentos1);
    grdNotaEntrada->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdNotaEntrada, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenuNotaEntrada->popup(grdNotaEntrada->viewport()->mapToGlobal(p));
    });
    // Has to stay last: it sets the hooks of the queries and connects buttons, menu entry and
    // grids, which must exist by then.
    ConfiguraNotasEntrada();
}

// ---- Entry notes, compensation and advances: statements and buttons -------------------------------

namespace {

// One row per entry note behind the title: its own note (without split rows, not paid through a
// livestock settlement), the split rows naming it, the notes of the livestock settlements it pays.
const char* const SqlNotaEntrada =
    R"SQL(WITH T AS (SELECT T.SEQUENCIAL_TITULO_PAGAR, T.SEQUENCIAL_NOTA_ENTRADA, T.ORIGEM, T.VALOR,
                  EXISTS (SELECT 1 FROM KERVA_PEC.ACERTO_FORMA_PAGAMENTO F
                           WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) AS PECUARIA
             FROM KERVA_FIN.TITULO_PAGAR T
            WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)),
X AS (
  SELECT T.SEQUENCIAL_NOTA_ENTRADA AS NOTA, N.VALOR_TOTAL AS VALOR_PAGO,
         CASE WHEN T.ORIGEM = 'A' THEN T.VALOR ELSE 0 END AS ADIANTAMENTO,
         SUBSTR(KERVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(T.SEQUENCIAL_NOTA_ENTRADA), 1, 250)
           AS ORDEM_COMPRA, 1 AS FONTE
    FROM T JOIN KERVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   WHERE NOT T.PECUARIA
     AND NOT EXISTS (SELECT 1 FROM KERVA_MAT.VENCIMENTOS_NOTA V
                      WHERE V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)
  UNION ALL
  SELECT V.SEQUENCIAL_NOTA_ENTRADA, V.VALOR_PAGO,
         COALESCE((SELECT SUM(V2.VALOR_PAGO) FROM KERVA_MAT.VENCIMENTOS_NOTA V2
                     JOIN KERVA_FIN.TITULO_PAGAR T2 ON T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR
                    WHERE V2.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA AND T2.ORIGEM = 'A'), 0),
         SUBSTR(KERVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(V.SEQUENCIAL_NOTA_ENTRADA), 1, 250), 2
    FROM T JOIN KERVA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
   WHERE NOT T.PECUARIA
  UNION ALL
  SELECT ANF.SEQUENCIAL_NOTA_ENTRADA, N.VALOR_TOTAL, A.VALOR_ADIANTAMENTO,
         CAST(A.ID_ORDEM_COMPRA_GADO AS VARCHAR) || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY'), 3
    FROM KERVA_PEC.ACERTO A
    JOIN KERVA_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO
    JOIN KERVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA
   WHERE EXISTS (SELECT 1 FROM KERVA_PEC.ACERTO_FORMA_PAGAMENTO F, T
                  WHERE F.ID_ACERTO = A.ID_ACERTO AND F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,
       N.VALOR_TOTAL, CAST(C.CODIGO_CATEGORIA AS VARCHAR) || ' - ' || C.DESCRICAO AS DESC_CATEGORIA,
       X.VALOR_PAGO, X.ADIANTAMENTO, CAST(X.ORDEM_COMPRA AS VARCHAR(250)) AS ORDEM_COMPRA
  FROM X
  JOIN KERVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = X.NOTA
  LEFT JOIN KERVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CODIGO_CATEGORIA = N.CODIGO_CATEGORIA
 ORDER BY X.FONTE, N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA)SQL";

// The compensation of an advance, one row per advance value (see the sources in the comment of
// each branch).
const char* const SqlTotal =
    R"SQL(WITH T AS (
  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.SEQUENCIAL_NOTA_ENTRADA, T.VALOR, T.CODIGO_EMPRESA,
         T.ID_ADIANTAMENTO_FORNECEDOR,
         (T.ORIGEM = 'A' AND COALESCE(T.SITUACAO_APROVACAO, ' ') <> 'R'
          AND NOT EXISTS (SELECT 1 FROM KERVA_VEN.ADIANTAMENTO_VIAGEM AV
                           WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)) AS ADIANTAMENTO,
         EXISTS (SELECT 1 FROM KERVA_FIN.CUSTO_TITULO_PAGAR C
                   JOIN KERVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
                  WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) AS COM_EMPENHO,
         EXISTS (SELECT 1 FROM KERVA_FIN.CUSTO_TITULO_PAGAR C
                  WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) AS COM_CUSTO,
         EXISTS (SELECT 1 FROM KERVA_MAT.VENCIMENTOS_NOTA V
                  WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) AS COM_VENCIMENTOS,
         EXISTS (SELECT 1 FROM KERVA_FIN.ADIANTAMENTO_RESARCIMENTO AR
                  WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR) AS COM_RESARCIMENTO
    FROM KERVA_FIN.TITULO_PAGAR T
   WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)),
F AS (
  -- 1. reimbursements through receivables
  SELECT AF.VALOR_ADIANTAMENTO AS VA, CAST(0 AS NUMERIC) AS COMPENSADO,
         R.VALOR - KERVA_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) AS RESARCIDO
    FROM T
    JOIN KERVA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR
    JOIN KERVA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
    JOIN KERVA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
   WHERE T.ADIANTAMENTO AND T.COM_EMPENHO
  UNION ALL
  -- 2. split rows of entry notes naming the advance
  SELECT T.VALOR, V.VALOR_PAGO, 0
    FROM T JOIN KERVA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
   WHERE T.ADIANTAMENTO AND T.COM_EMPENHO
  UNION ALL
  -- 3. the company's advance occurrence: what the split rows leave
  SELECT T.VALOR, T.VALOR - COALESCE((SELECT SUM(V.VALOR_PAGO) FROM KERVA_MAT.VENCIMENTOS_NOTA V
                                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), 0
    FROM T
    JOIN KERVA_FIN.HISTORICO_OCORRENCIA H ON H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
    JOIN KERVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
                               AND P.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR
   WHERE T.ADIANTAMENTO AND T.COM_CUSTO
  UNION ALL
  -- 4. its own entry note, without split rows
  SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0
    FROM T JOIN KERVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   WHERE T.ADIANTAMENTO AND T.COM_EMPENHO AND NOT T.COM_VENCIMENTOS
  UNION ALL
  -- 5. titles paid with the advance
  SELECT T.VALOR, P.VALOR_PAGO, 0
    FROM T JOIN KERVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P
      ON P.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR
  UNION ALL
  -- 6. the advance itself, nothing compensated yet
  SELECT T.VALOR, NULL, NULL
    FROM T
   WHERE T.ADIANTAMENTO AND T.COM_EMPENHO AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL AND NOT T.COM_RESARCIMENTO)
SELECT VA AS VALOR_ADIANTAMENTO, SUM(COMPENSADO) AS T_COMPENSADO, SUM(RESARCIDO) AS T_RESARCIDO,
       VA - (COALESCE(SUM(COMPENSADO), 0) + COALESCE(SUM(RESARCIDO), 0)) AS SALDO
  FROM F
 GROUP BY VA
 ORDER BY VA)SQL";

// The parameter is the advance's key, matched against SEQUENCIAL_TITULO_ADIANTAMENTO, while T is
// the title the advance paid. The supplier is an outer join, so a paid title without one is still
// listed and still counts in the total under the grid.
const char* const SqlTipoBaixa =
    R"SQL(SELECT P.*, T.NUMERO_TITULO, T.DATA_BAIXA, F.RAZAO_SOCIAL
  FROM KERVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P
  JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = CAST(:CHAVE AS NUMERIC)
 ORDER BY P.DATA, P.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO)SQL";

// A field that the result does not have is skipped, so the list can name more columns than the
// query returns. It needs an open query, which is why it is called from the AfterOpen hooks.
void FormatoValores(TQuery& q, std::initializer_list<const char*> campos, const QString& formato) {
    for (const char* c : campos)
        if (TField* f = q.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(formato);
}

} // namespace

// Gives the three queries their statements and hooks, then connects the buttons and grids.
// CriaAbaNotaEntrada calls it once, after the widgets; a second call would connect the signals
// twice and run each action twice.
void TF_Titulo_Pagar_Detalhe::ConfiguraNotasEntrada() {
    // The three sources do not give the same note twice, so UNION ALL is enough: the first wants a
    // note without split rows, the second reads the split rows, and both want a title that no
    // livestock settlement names, while the third wants one that is named. A further source must
    // keep to this, or the total under the grid would count a note double.
    Q_NotaEntrada->SQL.SetText(QString::fromUtf8(SqlNotaEntrada));
    Q_NotaEntrada->AfterOpen = [this](TQuery& q) {
        FormatoValores(q, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, QStringLiteral(",0.00"));
        HabilitaAnexosNota();
        // Adds up the shown VALOR_PAGO. From the split rows that is the part the title pays, but
        // from the other two sources it is the note's whole total, so the sum can be above the
        // title's value.
        double soma = 0;
        // Reads the cells by row number and does not step through the query, which would move the
        // grid's current row and fire AfterScroll for each step. An empty cell converts to 0.
        for (int i = 0; i < q.rowCount(); ++i)
            soma += q.cell(i, q.FieldByName(QStringLiteral("VALOR_PAGO")).Index()).toDouble();
        lblTotalNotaEntrada->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(soma, 'f', 2));
    };
    // Fires when the current note changes, so the attachments button follows the list without a
    // new opening.
    Q_NotaEntrada->AfterScroll = [this](TQuery&) { HabilitaAnexosNota(); };
    // With an advance of 1000, split rows of 300, titles of 200 paid with it and a receivable of
    // 150 with 50 still open, T_COMPENSADO is 500, T_RESARCIDO is 100 and SALDO is 1000 - 600 =
    // 400. Source 6 gives nulls, which SUM skips: alone it leaves the sums empty and the balance
    // at the full value, and beside other sources it adds nothing. Rows are grouped by advance
    // value, so a value in ADIANTAMENTO_FORNECEDOR that differs from the title's gives a second
    // row.
    Q_Total->SQL.SetText(QString::fromUtf8(SqlTotal));
    Q_Total->AfterOpen = [](TQuery& q) {
        FormatoValores(q, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"},
                       QStringLiteral("##,###,##0.00"));
    };
    // Sorted by payment date and then by the payment's id, so payments of one day keep a fixed
    // order.
    Q_TipoBaixa->SQL.SetText(QString::fromUtf8(SqlTipoBaixa));
    Q_TipoBaixa->AfterOpen = [this](TQuery& q) {
        FormatoValores(q, {"VALOR_PAGO"}, QStringLiteral(",0.00"));
        double soma = 0;
        // Read cell by cell for the same reason as the notes: the current row of "Tipo Baixa"
        // stays where it is.
        for (int i = 0; i < q.rowCount(); ++i)
            soma += q.cell(i, q.FieldByName(QStringLiteral("VALOR_PAGO")).Index()).toDouble();
        lblTotalTipoBaixa->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(soma, 'f', 2));
    };

    // Shared by the button and the menu entry. The entry and its shortcut have no enabled state
    // tied to the button, so the test here makes them follow it.
    auto vencimentos = [this] {
        if (SpeedButton6->isEnabled())
            Executa([this] { SpeedButton6Click(); });
    };
    connect(SpeedButton6, &QToolButton::clicked, this, vencimentos);
    connect(Vencimentos1, &QAction::triggered, this, vencimentos);
    connect(B_AnexosNotaEntrada, &QToolButton::clicked, this, [this] {
        if (B_AnexosNotaEntrada->isEnabled())
            Executa([this] { B_AnexosNotaEntradaClick(); });
    });
    // a double click on the note list or on "Tipo Baixa" runs the attachments' "&Modifica"
    for (TDBGrid* g : {grdNotaEntrada, grdTipoBaixa})
        connect(g, &QAbstractItemView::doubleClicked, this, [this] {
            // The grids are not linked to that button, so its state has to be asked; a double
            // click while it is disabled does nothing.
            if (B_ModificaAnexos->isEnabled())
                Executa([this] { B_ModificaAnexosClick(); });
        });
}

// Tests just that a note is listed, not that it has attachments; that is found out in
// B_AnexosNotaEntradaClick. Also right for a closed query, since Active is tested before IsEmpty.
void TF_Titulo_Pagar_Detalhe::HabilitaAnexosNota() {
    B_AnexosNotaEntrada->setEnabled(Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty());
}

// Opens the screen with the titles of the current note. It tests the query itself, because
// SpeedButton6 is not switched off here when the list is empty.
void TF_Titulo_Pagar_Detalhe::SpeedButton6Click() {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    const int nota = Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    // Keys start at 1, so a smaller value names no note and the screen is not opened.
    if (nota < 1)
        return;
    // A new screen for each click, destroyed when the method ends, also by an exception. The
    // payment modality screen, in contrast, is kept between uses.
    std::unique_ptr<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> tela(
        CriaForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this));
    // Set before exec, which returns only when the dialog is closed; a key given afterwards would
    // come too late.
    tela->pb_Sequencial_Nota_Entrada = nota;
    tela->exec();
}

// Opens the attachments of the current note, or warns that it has none. The row test is repeated
// so that the method does not depend on the button having been updated.
void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick() {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> tela(
        CriaForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(this));
    // The answer decides whether the dialog is shown: on false it is never displayed and the user
    // gets the warning instead, while the unique_ptr still destroys the screen.
    if (tela->AbreAnexos(Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat()))
        tela->exec();
    else
        MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), mtWarning, mbOK);
}
