// Tab "Modalidade Pagamento" of the payable detail screen: the title's payment instructions with
// their totals, the unassigned value ("Valor Carteira"), the defaults of a new row, the checks
// before a row is written and the add, change and delete buttons, which open the payment
// modality screen on the row.

#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/dbcontrols/EstadoControles.h"
#include "framework/forms/C_Global_Form.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "modality/ModalidadeAbas.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"
#include "util/RegrasModalidade.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <algorithm>

using namespace kerva::payables::detalhe;
using kerva::TFalhaModalidade;
using kerva::TLinhaModalidade;
using kerva::TResultadoModalidade;

namespace {

// The stored columns of an instruction row, in the table's order.
const char* const ColunasModalidade[] = {"ID_TITULO_PAGAR_MODALIDADE",
                                         "SEQUENCIAL_TITULO_PAGAR",
                                         "VALOR",
                                         "MODALIDADE_PAGAMENTO",
                                         "RAZAO_SOCIAL_FAVORECIDO",
                                         "TIPO_PESSOA_FAVORECIDO",
                                         "CNPJ_CPF_FAVORECIDO",
                                         "CODIGO_BANCO_FORNECEDOR",
                                         "CODIGO_AGENCIA_FORNECEDOR",
                                         "DIGITO_AGENCIA_FORNECEDOR",
                                         "CONTA_CORRENTE_FORNECEDOR",
                                         "DIGITO_CONTA_FORNECEDOR",
                                         "TIPO_DOCUMENTO",
                                         "CAMPO_LIVRE",
                                         "FINALIDADE_DOC",
                                         "TIPO_CONTA",
                                         "INSTRUCAO",
                                         "CARTEIRA",
                                         "VALOR_DOCUMENTO",
                                         "FATOR_VENCIMENTO",
                                         "CODIGO_BANCO",
                                         "DIGITO_CODIGO_BARRA",
                                         "NOSSO_NUMERO",
                                         "MOEDA",
                                         "CODIGO_EMPRESA_LOCAL",
                                         "HORA_CONSULTA_SALDO",
                                         "CODIGO_BANCO_MODALIDADE",
                                         "CODIGO_COMPENSACAO",
                                         "ID_PARAMETRO_PAGAMENTO_INSS",
                                         "DESCRICAO_MODALIDADE",
                                         "TIPO_CONTRIBUINTE",
                                         "ID_CONTRIBUINTE",
                                         "NOME_CONTRIBUINTE",
                                         "CODIGO_RECEITA_TRIBUTO",
                                         "NUMERO_REFERENCIA_TRIBUTO",
                                         "CODIGO_DIVIDA_ATIVA",
                                         "INSCRICAO_ESTADUAL",
                                         "NUMERO_PARCELA_NOTIFICACAO",
                                         "EXERCICIO",
                                         "RENAVAM",
                                         "NOVO_RENAVAM",
                                         "UNIDADE_FEDERATIVA",
                                         "CODIGO_MUNICIPIO",
                                         "PLACA",
                                         "VALOR_RECEITA_BRUTA_ACUMULADA",
                                         "VALOR_OUTRAS_ENTIDADES",
                                         "VALOR_HONORARIO",
                                         "PAGAMENTO_FGTS",
                                         "ID_FGTS",
                                         "NUMERO_LACRE_CONECT_SOCIAL",
                                         "DIGITO_LACRE_CONECT_SOCIAL",
                                         "CODIGO_FILIAL",
                                         "LINHA_DIGITAVEL_BOLETO",
                                         "CODIGO_BARRA_BOLETO",
                                         "CODIGO_INDICE",
                                         "ID_TIPO_CODBAR",
                                         "CODIGO_RASTREAMENTO",
                                         "RECONHECIMENTO_DIVIDA",
                                         "CODIGO_MOTIVO_ALEGACAO",
                                         "DATA_VENCIMENTO_BOLETO",
                                         "DATA_PAGAMENTO_BOLETO",
                                         "RAZAO_SOCIAL_PAGADOR",
                                         "TIPO_PESSOA_PAGADOR",
                                         "CNPJ_CPF_PAGADOR",
                                         "RAZAO_SOCIAL_SACADOR",
                                         "TIPO_PESSOA_SACADOR",
                                         "CNPJ_CPF_SACADOR",
                                         "TIPO_CHAVE",
                                         "CHAVE_PIX",
                                         "PIX_QRCODE",
                                         "INDICATIVO_FORMA_PAGAMENTO",
                                         "COMP_TIPO_SERVICO",
                                         "FINALIDADE_TED",
                                         "ID_IMPORTACAO_DDA_ITEM"};

// The stored columns the query shows computed: the row's value, else the supplier's, else the
// supplier's entity's first active account's.
struct ColunaComputada {
    // Column name as it stands in ColunasModalidade; computada matches on this text, so a spelling
    // that differs would silently fall back to the plain stored column.
    const char* coluna;
    // SQL expression that uses the aliases M, F and CCE, so it is valid only inside the FROM
    // clause that SqlModalidade writes.
    const char* valor;
};
// Text columns pass through NULLIF(TRIM(...), ''), so a blank counts as absent: a row with '  ' as
// agency and a supplier with '1234' shows '1234'. The bank code is numeric and needs just the
// casts, so that the sources have one type. Person type, key type and PIX key stop at the
// supplier, because the query takes no such columns from the entity's account.
const ColunaComputada ColunasComputadas[] = {
    {"CODIGO_BANCO_FORNECEDOR", "COALESCE(M.CODIGO_BANCO_FORNECEDOR, CAST(F.CODIGO_BANCO AS NUMERIC), "
                                "CAST(CCE.CODIGO_BANCO AS NUMERIC))"},
    {"CODIGO_AGENCIA_FORNECEDOR", "COALESCE(NULLIF(TRIM(M.CODIGO_AGENCIA_FORNECEDOR), ''), "
                                  "NULLIF(TRIM(CAST(F.CODIGO_AGENCIA AS VARCHAR)), ''), "
                                  "NULLIF(TRIM(CAST(CCE.AGENCIA AS VARCHAR)), ''))"},
    {"DIGITO_AGENCIA_FORNECEDOR", "COALESCE(NULLIF(TRIM(M.DIGITO_AGENCIA_FORNECEDOR), ''), "
                                  "NULLIF(TRIM(CAST(F.DIGITO_AGENCIA AS VARCHAR)), ''), "
                                  "NULLIF(TRIM(CAST(CCE.DIGITO_AGENCIA AS VARCHAR)), ''))"},
    {"CONTA_CORRENTE_FORNECEDOR", "COALESCE(NULLIF(TRIM(M.CONTA_CORRENTE_FORNECEDOR), ''), "
                                  "NULLIF(TRIM(CAST(F.CONTA_CORRENTE_FORNECEDOR AS VARCHAR)), ''), "
                                  "NULLIF(TRIM(CAST(CCE.CONTA AS VARCHAR)), ''))"},
    {"DIGITO_CONTA_FORNECEDOR", "COALESCE(NULLIF(TRIM(M.DIGITO_CONTA_FORNECEDOR), ''), "
                                "NULLIF(TRIM(CAST(F.DIGITO_CONTA_CORRENTE AS VARCHAR)), ''), "
                                "NULLIF(TRIM(CAST(CCE.DIGITO_CONTA AS VARCHAR)), ''))"},
    {"TIPO_PESSOA_FAVORECIDO", "COALESCE(NULLIF(TRIM(M.TIPO_PESSOA_FAVORECIDO), ''), F.TIPO_PESSOA)"},
    {"TIPO_CHAVE", "COALESCE(NULLIF(TRIM(M.TIPO_CHAVE), ''), F.TIPO_CHAVE)"},
    {"CHAVE_PIX", "COALESCE(NULLIF(TRIM(M.CHAVE_PIX), ''), F.CHAVE_PIX)"},
};

// Compares the text and not the pointers, and answers null for a column that has no fallback;
// SqlModalidade takes null as "read it from M directly".
const char* computada(const char* coluna) {
    for (const ColunaComputada& c : ColunasComputadas)
        if (qstrcmp(c.coluna, coluna) == 0)
            return c.valor;
    return nullptr;
}

// Whether a row of the title has an electronic-payment item with this return.
QString retorno(const char* alias, const char* codigo) {
    // Both arguments are put straight into the SQL text, so pass literals of this code and not
    // input from the screen. The alias has to be one that the surrounding statement defines, such
    // as X in the sums of SqlModalidade or M in SqlTotalModalidade.
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM KERVA_FIN.ITEM_PAGAMENTO_ELETRONICO I "
               "WHERE I.ID_TITULO_PAGAR_MODALIDADE = %1.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = '%2')")
        .arg(QLatin1String(alias), QLatin1String(codigo));
}

// Builds the row query from ColunasModalidade, the same list that EscreveAtualizacao uses, so a
// column added there is both read and written. What is added after that list is for display or for
// the checks and does not reach the update statements.
QString SqlModalidade() {
    QStringList campos;
    for (const char* c : ColunasModalidade) {
        // The expression keeps the stored column's name as its alias. The grid, the rules and the
        // parameters of the update statements therefore find the field under one name, whether it
        // is computed or not.
        if (const char* v = computada(c))
            campos << QStringLiteral("%1 AS %2").arg(QLatin1String(v), QLatin1String(c));
        else
            campos << QStringLiteral("M.") + QLatin1String(c);
    }
    // The sum is tied to the title and not to the row, so the rows of a title carry the same
    // totals and reading them from the current row is enough. The %1 takes an extra condition, or
    // an empty text for the sum of the whole title.
    const QString soma =
        QStringLiteral("(SELECT COALESCE(SUM(X.VALOR), 0) FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE X "
                       "WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR%1)");
    // Totals by return code: "O" feeds VALOR_TOTAL_LIQUIDADO, "R" feeds VALOR_TOTAL_REJEITADO, and
    // the sum without a condition gives VALOR_TOTAL_LANCADO. Q_Titulo_ModalidadeAfterOpen
    // subtracts the rejected total from the entered one.
    campos
        << QStringLiteral("BF.NOME AS BANCO_CREDITO") << QStringLiteral("BM.NOME AS BANCO_MODALIDADE")
        << QStringLiteral("BM.LEIAUTE_PAGFOR") << QStringLiteral("P.CODIGO AS CODIGO_PARAMETRO_PAG_INSS")
        << QStringLiteral("CAST(SUBSTR(P.DESCRICAO, 1, 250) AS VARCHAR(250)) AS DESCRICAO_PARAMETRO_PAG_INSS")
        << soma.arg(QStringLiteral(" AND ") + retorno("X", "O")) + QStringLiteral(" AS VALOR_TOTAL_LIQUIDADO")
        << soma.arg(QStringLiteral(" AND ") + retorno("X", "R")) + QStringLiteral(" AS VALOR_TOTAL_REJEITADO")
        << soma.arg(QString()) + QStringLiteral(" AS VALOR_TOTAL_LANCADO");
    // Cuts the digitable line into four blocks of 12 characters: b = 0 starts at 1, b = 1 at 13, b
    // = 2 at 25 and b = 3 at 37, so the blocks reach character 48. SUBSTR counts from 1, hence the
    // 1 in the formula.
    for (int b = 0; b < 4; ++b)
        campos
            << QStringLiteral(
                   "CAST(SUBSTR(M.LINHA_DIGITAVEL_BOLETO, %1, 12) AS VARCHAR(12)) AS LINHA_DIGITAVEL_BLOCO%2")
                   .arg(1 + 12 * b)
                   .arg(b + 1);
    // The lateral join stops at one account, the active one with the lowest id; without the LIMIT
    // an entity with two active accounts would show each instruction twice. The join of BF repeats
    // the COALESCE of CODIGO_BANCO_FORNECEDOR from ColunasComputadas, so the two must change
    // together or the bank name would not match the code shown.
    return QStringLiteral("SELECT ") + campos.join(QStringLiteral(",\n       ")) + QStringLiteral(R"SQL(
  FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE M
  JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN LATERAL (SELECT C.CODIGO_BANCO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA
                       FROM KERVA_FIN.CONTA_CORRENTE_ENTIDADE C
                      WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1
                      ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE
                      LIMIT 1) CCE ON TRUE
  LEFT JOIN KERVA_FIN.BANCO BF
         ON BF.CODIGO_BANCO = COALESCE(M.CODIGO_BANCO_FORNECEDOR, CAST(F.CODIGO_BANCO AS NUMERIC),
                                       CAST(CCE.CODIGO_BANCO AS NUMERIC))
  LEFT JOIN KERVA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE
  LEFT JOIN KERVA_RH.PARAMETRO_PAGAMENTO_INSS P ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS
 WHERE M.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
 ORDER BY M.ID_TITULO_PAGAR_MODALIDADE)SQL");
}

// An aggregate without GROUP BY, so it gives one row even for a title without instructions, with
// zeros through the COALESCEs. With rows of 100 still to pay, 50 rejected and 30 paid, VALOR_TOTAL
// is 180 - 50 = 130 and VALOR_MODALIDADE_BAIXADA is 30; the callers subtract the second from the
// first and get 100.
QString SqlTotalModalidade() {
    return QStringLiteral(
               "SELECT COALESCE(SUM(M.VALOR), 0) - COALESCE(SUM(CASE WHEN %1 THEN M.VALOR END), 0) "
               "AS VALOR_TOTAL,\n"
               "       COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM KERVA_FIN.PAGAMENTO_TITULO PT "
               "WHERE PT.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE) "
               "THEN M.VALOR END), 0) AS VALOR_MODALIDADE_BAIXADA\n"
               "  FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE M\n"
               " WHERE M.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)")
        .arg(retorno("M", "R"));
}

// Writes the three statements from the column list, with each parameter named after its field.
// Columns that the query computes are in the list too, so they are written back under their stored
// names.
void EscreveAtualizacao(TUpdateSQL& u) {
    QStringList colunas, valores, atribuicoes;
    for (const char* c : ColunasModalidade) {
        const QString nome = QLatin1String(c);
        colunas << nome;
        valores << QStringLiteral(":") + nome;
        // The key is left out here because the UPDATE text below already sets it first; a second
        // assignment of the same column would make the statement invalid.
        if (nome != QLatin1String("ID_TITULO_PAGAR_MODALIDADE"))
            atribuicoes << nome + QStringLiteral(" = :") + nome;
    }
    u.InsertSQL.SetText(QStringLiteral("INSERT INTO KERVA_FIN.TITULO_PAGAR_MODALIDADE (") +
                        colunas.join(QStringLiteral(", ")) + QStringLiteral(")\nVALUES (") +
                        valores.join(QStringLiteral(", ")) + QStringLiteral(")"));
    // The row is found by the OLD_ parameter, the key before the edit, while the SET part writes
    // the present one, so the condition does not depend on the edited value.
    u.ModifySQL.SetText(
        QStringLiteral("UPDATE KERVA_FIN.TITULO_PAGAR_MODALIDADE SET ID_TITULO_PAGAR_MODALIDADE = "
                       ":ID_TITULO_PAGAR_MODALIDADE, ") +
        atribuicoes.join(QStringLiteral(", ")) +
        QStringLiteral("\n WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE"));
    u.DeleteSQL.SetText(QStringLiteral("DELETE FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE\n WHERE "
                                       "ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE"));
}

// The row of a query as the rules read and write it.
TLinhaModalidade LinhaDe(TQuery& q) {
    // Both functions hold the query by reference and look the field up at the time of the call.
    // The result therefore follows the query's current row and sees later changes, and it must not
    // outlive the query. A field that the query does not have reads as an invalid QVariant, and a
    // write to it is ignored.
    return TLinhaModalidade(
        [&q](const QString& c) {
            TField* f = q.FindField(c);
            return f ? f->Value() : QVariant();
        },
        [&q](const QString& c, const QVariant& v) {
            if (TField* f = q.FindField(c))
                f->SetValue(v);
        });
}

// Brazilian separators whatever the machine's locale: 1234.5 becomes "1.234,50".
QString FormataValor(double v) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

} // namespace

// Builds the tab in the order its parts need each other: the query before its update object and
// data source, and the data source before the grid that shows it. The signals come last, when the
// buttons, the menu and the grid exist.
void TF_Titulo_Pagar_Detalhe::CriaAbaModalidade() {
    TabSheet4 = Nomeado(new QWidget, "TabSheet4");
    PageControl1->addTab(TabSheet4, tr("Modalidade Pagamento"));

    Q_Titulo_Modalidade = Consulta(this, "Q_Titulo_Modalidade", SqlModalidade());
    // Takes the query as an argument, so it can be created only after it; its three statements are
    // filled on the next line and have to be there before a row is posted.
    Upd_Titulo_Modalidade = Atualizacao(this, "Upd_Titulo_Modalidade", Q_Titulo_Modalidade);
    EscreveAtualizacao(*Upd_Titulo_Modalidade);
    DS_Titulo_Modalidade = Fonte(this, "DS_Titulo_Modalidade", Q_Titulo_Modalidade);
    Q_Total_Modalidade = Consulta(this, "Q_Total_Modalidade", SqlTotalModalidade());
    // With the hooks on the query itself, the recalculation, the defaults and the checks also run
    // when the payment modality screen works on these rows, since that screen is handed this same
    // query through Modalidade().
    Q_Titulo_Modalidade->AfterOpen = [this](TQuery& q) { Q_Titulo_ModalidadeAfterOpen(q); };
    Q_Titulo_Modalidade->AfterInsert = [this](TQuery& q) { Q_Titulo_ModalidadeAfterInsert(q); };
    Q_Titulo_Modalidade->BeforePost = [this](TQuery& q) { Q_Titulo_ModalidadeBeforePost(q); };
    DS_Total_Modalidade = Fonte(this, "DS_Total_Modalidade", Q_Total_Modalidade);

    auto* v = LayoutAba(TabSheet4);
    auto* topo = new QHBoxLayout;
    SpeedButton1 = BotaoAba(TabSheet4, "SpeedButton1", tr("Ad&iciona"), QStringLiteral("list-add"));
    SpeedButton2 = BotaoAba(TabSheet4, "SpeedButton2", tr("&Modifica"), QStringLiteral("document-edit"));
    SpeedButton3 = BotaoAba(TabSheet4, "SpeedButton3", tr("Excl&ui"), QStringLiteral("list-remove"));
    topo->addWidget(SpeedButton1);
    topo->addWidget(SpeedButton2);
    topo->addWidget(SpeedButton3);
    topo->addStretch(1);
    lblValorCarteira = Rotulo(TabSheet4, "lblValorCarteira", tr("Valor Carteira"));
    // Bound to VALOR_CARTEIRA of the title, not to a field of the rows. In a view-only opening
    // Q_Titulo_ModalidadeAfterOpen takes the data source away and writes the text itself.
    dbtValorCarteira = Texto(TabSheet4, "dbtValorCarteira", FonteTitulo(this), "VALOR_CARTEIRA", 110);
    dbtValorCarteira->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    topo->addWidget(lblValorCarteira);
    topo->addWidget(dbtValorCarteira);
    v->addLayout(topo);

    grdModalidade = Grade(TabSheet4, "grdModalidade", DS_Titulo_Modalidade);
    // The supplier columns show the computed values, so a grid cell can hold the supplier's or the
    // entity account's data while the stored column is empty.
    const ColunaGrade colunas[] = {{"CODIGO_BANCO_MODALIDADE", "Banco", 55},
                                   {"MODALIDADE_PAGAMENTO", "Modalidade", 75},
                                   {"DESCRICAO_MODALIDADE", "Descrição", 220},
                                   {"VALOR", "Valor", 100},
                                   {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor", 110},
                                   {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor", 115},
                                   {"DIGITO_AGENCIA_FORNECEDOR", "Dígito", 45},
                                   {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor", 105},
                                   {"DIGITO_CONTA_FORNECEDOR", "Dígito", 45}};
    Colunas(grdModalidade, colunas);
    v->addWidget(grdModalidade, 1);

    PopupMenuModalidade = Nomeado(new QMenu(this), "PopupMenuModalidade");
    Adiciona2 = Nomeado(PopupMenuModalidade->addAction(tr("Ad&iciona")), "Adiciona2");
    Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica2 = Nomeado(PopupMenuModalidade->addAction(tr("&Modifica")), "Modifica2");
    Modifica2->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Exclui2 = Nomeado(PopupMenuModalidade->addAction(tr("Excl&ui")), "Exclui2");
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {Adiciona2, Modifica2, Exclui2})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with this context works while the widget holding the action, or a child of it,
    // has the focus. Adding the actions to the grid is what makes Insert, Return and Ctrl+Delete
    // work there without opening the menu, and keeps them from firing while another tab's controls
    // have the focus.
    grdModalidade->addActions({Adiciona2, Modifica2, Exclui2});
    grdModalidade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdModalidade, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // For a scroll area Qt gives this point in viewport coordinates; mapping it through the
        // grid itself would shift the menu by the header's size.
        PopupMenuModalidade->popup(grdModalidade->viewport()->mapToGlobal(p));
    });

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton1Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton2Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton3Click(); }); });
    // The menu entries lead to the same handlers as the buttons. Modifica2 and Exclui2 are not
    // switched along with the buttons here, so the handlers test the state themselves.
    connect(Adiciona2, &QAction::triggered, this, [this] { Executa([this] { SpeedButton1Click(); }); });
    connect(Modifica2, &QAction::triggered, this, [this] { Executa([this] { SpeedButton2Click(); }); });
    connect(Exclui2, &QAction::triggered, this, [this] { Executa([this] { SpeedButton3Click(); }); });
    connect(grdModalidade, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click on the grid does not pass through the button, so its enabled state has to
        // be asked here.
        if (SpeedButton2->isEnabled())
            Executa([this] { SpeedButton2Click(); });
    });
    // showing the tab reopens the rows
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // The signal also comes when the page is changed by code, for example before a title is
        // loaded; the tests on MainTable and on visibility skip those cases. Reopening the rows
        // runs Q_Titulo_ModalidadeAfterOpen, so the free value and the buttons are brought up to
        // date as well.
        if (PageControl1->currentWidget() == TabSheet4 && MainTable && MainTable->Active() &&
            !MainTable->IsEmpty() && isVisible())
            Executa([this] { AbreParaTitulo(Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR"); });
    });
}

// --- the rows --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
    // The rows come first: their AfterOpen can recalculate and save the title. Q_Total_Modalidade
    // is opened after that, so it reads the database as that step left it.
    AbreParaTitulo(Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
}

// Sums the payments of the title that name no instruction row. Q_Titulo_ModalidadeAfterOpen takes
// this sum off the net value, because such payments reduce what is left to assign without
// appearing in the rows.
double TF_Titulo_Pagar_Detalhe::SomaPagamentosSemInstrucao() {
    // the payment history's own statement, with the payments of a row left out at its marker
    const QString sql = Q_Baixa->SQL.Text();
    // The text of Q_Baixa must keep this marker at a place where an AND condition fits, and must
    // know the table as pagamento_titulo. If the marker is gone the method throws, since the
    // unfiltered statement would also count the payments that belong to rows.
    const QString marca = QStringLiteral("/*FILTRO*/");
    if (!sql.contains(marca))
        throw Exception(QStringLiteral("Histórico de pagamentos sem a marca /*FILTRO*/"));
    // A query of its own, so that the payment history open on the screen keeps its rows and its
    // position.
    TQuery q;
    q.SQL.SetText(QString(sql).replace(
        marca, QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null")));
    // The parameter names come from the statement of Q_Baixa, so renaming them there requires the
    // same change here.
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(Chave());
    q.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataServidor().date());
    q.Open();
    // Adding whole cents avoids the drift of binary fractions, which matters because the caller
    // tests the result against zero.
    qint64 centavos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 v = kerva::Centavos(q.FieldByName(QStringLiteral("VALOR")).Value());
        // A reversal counts against the payments: 500.00 paid and 200.00 reversed give 50000 -
        // 20000 = 30000 cents, returned as 300.0.
        centavos += q.FieldByName(QStringLiteral("ESTORNO")).AsInteger() == 1 ? -v : v;
    }
    return double(centavos) / 100.0;
}

// Runs after each opening of the rows and works out what is left to assign, then drives the add
// button, the "Valor Carteira" and the favoured party from it. In an editable opening it can
// change and save the title, so opening this query is not a pure read. A view-only opening leaves
// the favoured party's controls as they are when there are no rows, and disables them when there
// are.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(TQuery& q) {
    for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                          "VALOR_OUTRAS_ENTIDADES"})
        if (TField* f = q.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The formats above apply to whatever was opened; from here on the title's fields are read, so
    // a loaded title is needed.
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;

    // a view-only opening (or a user who may not change titles) writes nothing: the free value
    // is only shown
    const bool somenteLeitura = NO_Update;
    // Kept for the steps below: without rows there is no current row to read totals from, the
    // whole remaining value is unassigned, and the favoured party can still be chosen.
    const bool vazio = q.IsEmpty();

    // 1. net value and what was paid outside the rows
    if (!somenteLeitura && Editando())
        Calcula_Valor_Liquido();
    // Read after the recalculation above, so that an edit still pending on the title is already in
    // the net value.
    const qint64 liquido = kerva::Centavos(Campo("VALOR_LIQUIDO").Value());
    const qint64 pago = kerva::Centavos(SomaPagamentosSemInstrucao());
    // 2. remaining and free values
    const qint64 restante = liquido - pago;
    // Stays 0 for a title without rows. Rejected rows are taken off because their value has to be
    // assigned again.
    qint64 contam = 0;
    if (!vazio)
        contam = kerva::Centavos(q.FieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).Value()) -
                 kerva::Centavos(q.FieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).Value());
    // With a net value of 1000, 200 paid without a row and rows of 500 of which 100 were rejected:
    // restante is 800, contam is 400 and livre is 400. Rows above the remaining value make it
    // negative.
    const qint64 livre = restante - contam;
    ValorLivreModalidade = double(livre) / 100.0;

    // 3.
    const bool adiciona = livre > 0 && !v_nota_entrada_fechado;
    SpeedButton1->setEnabled(adiciona);
    Adiciona2->setEnabled(adiciona);

    // 4. the unassigned value of an unsettled title
    if (Campo("DATA_BAIXA").IsNull() && (vazio || restante > 0)) {
        // Without rows contam is 0, so restante and livre are equal. The lower bound keeps an
        // overassigned title from getting a negative value: 800 remaining with 900 in rows gives
        // -100, stored as 0.
        const qint64 carteira = std::max<qint64>(0, vazio ? restante : livre);
        if (somenteLeitura) {
            // shown, not stored: the label leaves the stored column, which a later refresh of
            // the title would show again
            dbtValorCarteira->SetDataSource(nullptr);
            // The label has no field behind it any more, so the text has to be formatted here.
            dbtValorCarteira->setText(FormataValor(double(carteira) / 100.0));
        } else {
            TQuery& t = Titulo();
            if (!Editando())
                t.Edit();
            // The comparison in cents leaves the field untouched when just the binary fraction
            // differs; otherwise the title would look changed and be saved at every opening. Null
            // is tested on its own, so an empty field is filled even when the value is 0.
            if (kerva::Centavos(Campo("VALOR_CARTEIRA").Value()) != carteira ||
                Campo("VALOR_CARTEIRA").IsNull())
                Campo("VALOR_CARTEIRA").SetAsFloat(double(carteira) / 100.0);
            // Repeated because VALOR_CARTEIRA may just have changed, and before the test below, so
            // that its result is part of what gets saved.
            Calcula_Valor_Liquido();
            // an edited title is saved at once when this (or anything before it) changed it
            if (t.State() == dsEdit && RegistroAlterado(&t)) {
                // The qualified name runs the base class's Grava directly, without virtual
                // dispatch. A title still in insert state does not come here and stays unsaved; an
                // edited one is put back into edit afterwards, so the user can go on.
                TF_DetailGrid2::Grava();
                t.Edit();
            }
        }
    }

    // 5. the favoured party is chosen while the title has no rows
    if (!somenteLeitura)
        Habilita({edtFavorecido, btnFavorecido}, vazio);
    else if (!vazio)
        Habilita({edtFavorecido, btnFavorecido}, false);
}

// Fills a new row before the user sees it. The key and the link to the title come first, then
// fixed defaults, and at the end the values that depend on the title and its supplier.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(TQuery& q) {
    // 1.
    q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KERVA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    // The link that SqlModalidade and SqlTotalModalidade filter by; a row without it would not
    // show up under the title.
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(Chave());
    // 2.
    q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(QStringLiteral("01"));
    q.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))
        .SetAsString(QStringLiteral("Crédito Conta Corrente"));
    q.FieldByName(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA")).SetAsFloat(0);
    q.FieldByName(QStringLiteral("PAGAMENTO_FGTS")).SetAsString(QStringLiteral("0"));
    q.FieldByName(QStringLiteral("VALOR_OUTRAS_ENTIDADES")).SetAsFloat(0);
    q.FieldByName(QStringLiteral("CODIGO_INDICE")).SetAsInteger(1);
    // 3. what the rows that count leave of the updated value
    AbreParaTitulo(Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    // The total is read from the database, where the row being inserted is not yet present, so its
    // value does not count against itself.
    qint64 lancado = 0;
    if (!Q_Total_Modalidade->IsEmpty())
        lancado = kerva::Centavos(Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_TOTAL")).Value()) -
                  kerva::Centavos(
                      Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).Value());
    const qint64 atualizado = kerva::Centavos(Campo("VALOR_ATUALIZADO").Value());
    // An updated value of 1000, a VALOR_TOTAL of 700 and 300 of it already paid give lancado = 400
    // and a proposal of 600. The base is VALOR_ATUALIZADO, while Q_Titulo_ModalidadeAfterOpen
    // works from VALOR_LIQUIDO, so the proposal can differ from the free value.
    q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(double(atualizado - lancado) / 100.0);
    // 4.
    const QVariant tipoConta =
        BuscaValor(QStringLiteral("KERVA_MAT.FORNECEDOR"), QStringLiteral("TIPO_CONTA"),
                   QStringLiteral("CODIGO_FORNECEDOR"), Campo("CODIGO_FORNECEDOR").Value());
    // Just a trimmed "2" is carried over from the supplier; an empty or different value becomes
    // "1", so the field does not stay empty.
    q.FieldByName(QStringLiteral("TIPO_CONTA"))
        .SetAsString(tipoConta.toString().trimmed() == QLatin1String("2") ? QStringLiteral("2")
                                                                          : QStringLiteral("1"));
}

namespace {

// Shows a refusal and cancels the post: a warning with the focus on the screen's control, or an
// error.
[[noreturn]] void Recusa(const TFalhaModalidade& f, TF_Titulo_Pagar_Detalhe_Modalidade* tela) {
    // An error goes out as an exception with its text and does not touch the focus; the warning
    // below is shown here and then ended by Abort.
    if (f.tipo == TFalhaModalidade::Erro)
        throw Exception(f.mensagem);
    // Shown before the focus is moved, because a modal dialog takes the focus while it is open.
    MessageDlg(f.mensagem, mtWarning, mbOK);
    if (tela && tela->isVisible())
        if (TAbaBanco* aba = tela->AbaAtual()) {
            // A failure that names neither of the two controls gives null and leaves the focus
            // where it is.
            QWidget* alvo = f.foco == TFalhaModalidade::Valor ? static_cast<QWidget*>(aba->Valor)
                            : f.foco == TFalhaModalidade::FormaLancamento
                                ? static_cast<QWidget*>(aba->Seletor)
                                : nullptr;
            // A hidden or disabled control cannot take the focus, so it is left alone; the post is
            // cancelled all the same.
            if (alvo && alvo->isVisible() && alvo->isEnabled()) {
                alvo->setFocus();
                // With the text selected, typing replaces the refused value; a control that is no
                // line edit just gets the focus.
                if (auto* edicao = qobject_cast<QLineEdit*>(alvo))
                    edicao->selectAll();
            }
        }
    // Leaves by exception, which is what stops the post and what [[noreturn]] relies on; Confere
    // and its callers count on not continuing after a refusal.
    Abort();
}

// An empty result means the rule passed. As Recusa does not return, the first rule that fails ends
// the sequence of checks in the caller.
void Confere(const TResultadoModalidade& r, TF_Titulo_Pagar_Detalhe_Modalidade* tela) {
    if (r)
        Recusa(*r, tela);
}

} // namespace

// The document rule on its own, applied to the current row outside a post. The screen is passed
// without a test because Recusa copes with a null or hidden one.
void TF_Titulo_Pagar_Detalhe::ValidaDocumentoFavorecido() {
    // Checking is on for the value 1 alone; an empty or non-numeric setting converts to 0 and
    // turns it off.
    const bool validar = LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    Confere(kerva::ValidaDocumentoFavorecido(LinhaDe(*Q_Titulo_Modalidade), validar), m_modalidade);
}

// The last gate before a row is written. The checks run in a fixed order and the first refusal
// leaves by exception, so the row is not posted and the later steps do not run.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(TQuery& q) {
    // The screen counts only if it is open on this very query. It may exist but be hidden after an
    // earlier use, and then its field grid must not overwrite the row and it must not receive the
    // focus.
    TF_Titulo_Pagar_Detalhe_Modalidade* tela =
        m_modalidade && m_modalidade->MainTable == &q && m_modalidade->isVisible() ? m_modalidade : nullptr;
    const bool validar = LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    // Reads the fields when asked, so the bank-slip values that SetaValorCampoBoleto puts into the
    // row in step 2 are already seen by the checks of steps 4 to 8.
    TLinhaModalidade linha = LinhaDe(q);

    // 1. the favoured party by paying bank
    Confere(kerva::ChecaFavorecidoPorBanco(linha, validar), tela);
    // 2. the bank-slip field grid of the screen into the row
    if (tela)
        tela->SetaValorCampoBoleto(true);
    // 3. the total against the title
    AbreParaTitulo(Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
    // The total comes from the database, so for a changed row it still contains that row's
    // previous value.
    double lancado = 0;
    if (!Q_Total_Modalidade->IsEmpty())
        lancado = Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() -
                  Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat();
    TField& valor = q.FieldByName(QStringLiteral("VALOR"));
    // Handed over so that the rule can tell the previous value from the new one: with stored rows
    // of 300 and 200 and the second changed to 250, the arguments are 500, 200 and 250. A new row
    // is not in the stored total, hence 0.
    const double antigo = q.State() == dsInsert ? 0.0 : valor.OldValue().toDouble();
    Confere(kerva::ChecaTotalTitulo(lancado, antigo, valor.AsFloat(), Campo("VALOR_LIQUIDO").AsFloat()),
            tela);
    // 4. the bank-slip amount
    Confere(kerva::ChecaValorBoleto(linha, Campo("VALOR").Value(), Campo("VALOR_ABERTO").Value(),
                                    Campo("VALOR_ATUALIZADO").Value()),
            tela);
    // 5-8. bank data
    const QString leiaute = tela ? tela->leiaute_pagfor : linha.Texto(QStringLiteral("LEIAUTE_PAGFOR"));
    // The open screen's layout goes before the row's LEIAUTE_PAGFOR, because that field comes from
    // a join made when the query was opened and does not follow a paying bank chosen since; a new
    // row has nothing from the join.
    Confere(kerva::ChecaDadosBancarios(linha, leiaute, validar), tela);
}

// --- the buttons -----------------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Modalidade* TF_Titulo_Pagar_Detalhe::Modalidade() {
    // Created at the first use and then kept, so opening it again is quick but its state from the
    // last time is still there.
    if (!m_modalidade)
        m_modalidade = CriaForm<TF_Titulo_Pagar_Detalhe_Modalidade>(this);
    // Set at each call and not just at creation, because the kept screen would otherwise go on
    // with the closed-note flag of an earlier use.
    m_modalidade->SetTitulo(MainTable);
    m_modalidade->SetFonteModalidade(DS_Titulo_Modalidade);
    m_modalidade->v_nota_entrada_fechado = v_nota_entrada_fechado;
    return m_modalidade;
}

// Saves the title, puts it back into edit and lets the payment modality screen add the row.
// Whatever the outcome, the lists are reopened at the end.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click() {
    // Reached from the menu and the Insert key as well, so the button's state is asked again. The
    // title has to be in edit or insert, since the next step saves it.
    if (!SpeedButton1->isEnabled() || !Editando())
        return;
    // The title must be in the database before a row points to it; SqlModalidade joins the rows to
    // it and would show none for an unsaved title.
    TF_DetailGrid2::Grava();
    Titulo().Edit();
    // The work is in the destructor so that it runs both on a normal return and when NovoRegistro
    // leaves by exception. Nothing may escape from it: a destructor that throws ends the program,
    // hence the catch of everything.
    struct Reabre {
        TF_Titulo_Pagar_Detalhe* d;
        ~Reabre() {
            try {
                // Puts the title back into edit if the screen left it otherwise, so that
                // Q_Titulo_ModalidadeAfterOpen and the user can go on changing it; with a closed
                // entry note it stays as it is.
                if (!d->v_nota_entrada_fechado && d->MainTable && !d->Editando())
                    d->MainTable->Edit();
                d->AbreModalidades();
            } catch (...) {
                // the error of the row comes first; the lists are reopened on the next showing
            }
        }
    } reabre{this};
    // Called after the guard is declared, so the lists are reopened once the screen is done.
    Modalidade()->NovoRegistro(*Q_Titulo_Modalidade);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click() {
    // The Return key and the menu come here even when the list is empty, and then there is no row
    // to open.
    if (!Q_Titulo_Modalidade->Active() || Q_Titulo_Modalidade->IsEmpty())
        return;
    // Just a title not yet stored is saved first; one already in the database can have its rows
    // changed without saving it.
    if (MainTable && MainTable->State() == dsInsert) {
        TF_DetailGrid2::Grava();
        Titulo().Edit();
    }
    // Same guard as for adding, without returning the title to edit: it reopens the lists after
    // success and after an exception, and keeps its own errors from escaping.
    struct Reabre {
        TF_Titulo_Pagar_Detalhe* d;
        ~Reabre() {
            try {
                d->AbreModalidades();
            } catch (...) {
            }
        }
    } reabre{this};
    Modalidade()->AlteraRegistro(*Q_Titulo_Modalidade);
}

// Tests the button and the rows itself, because Ctrl+Delete and the menu do not depend on the
// button's state.
void TF_Titulo_Pagar_Detalhe::SpeedButton3Click() {
    if (!SpeedButton3->isEnabled() || !Q_Titulo_Modalidade->Active() || Q_Titulo_Modalidade->IsEmpty())
        return;
    Modalidade()->ExcluiRegistro(*Q_Titulo_Modalidade);
    // Reopening recalculates the free value, so deleting a row can enable the add button again and
    // raise "Valor Carteira". It runs only if ExcluiRegistro returns normally.
    AbreModalidades();
}
