// Tab "Distribuição Financeira" of the payable detail screen: the title's cost distribution rows
// with their totals, the add, change and delete buttons (and the base popup menu PopupMenu2),
// the title value against what is distributed, and the distribution-table panel of the unified
// chart of accounts. Laid out here; the rows' statements and the buttons' rules belong to the
// cost allocation and are added in this file.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::CriaAbaDistribuicao() {
    TabSheet3 = Nomeado(new QWidget, "TabSheet3");
    PageControl1->addTab(TabSheet3, tr("Distribuição Financeira"));

    Q_Custo_Titulo_Pagar = Consulta(this, "Q_Custo_Titulo_Pagar");
    Upd_Custo_Titulo_Pagar = Atualizacao(this, "Upd_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar);
    DS_Custo_Titulo_Pagar = Fonte(this, "DS_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar);
    Q_Total_Custo = Consulta(this, "Q_Total_Custo");
    DS_Total_Custo = Fonte(this, "DS_Total_Custo", Q_Total_Custo);

    auto* v = LayoutAba(TabSheet3);
    auto* botoes = new QHBoxLayout;
    b_adiciona = BotaoAba(TabSheet3, "b_adiciona", tr("A&diciona"), QStringLiteral("list-add"));
    b_modifica = BotaoAba(TabSheet3, "b_modifica", tr("M&odifica"), QStringLiteral("document-edit"));
    b_exclui = BotaoAba(TabSheet3, "b_exclui", tr("E&xclui"), QStringLiteral("list-remove"));
    botoes->addWidget(b_adiciona);
    botoes->addWidget(b_modifica);
    botoes->addWidget(b_exclui);
    botoes->addStretch(1);

    pnlTabela = Nomeado(new QFrame(TabSheet3), "pnlTabela");
    {
        auto* h = new QHBoxLayout(pnlTabela);
        h->setContentsMargins(0, 0, 0, 0);
        Edit2 = Nomeado(new TDBEdit(pnlTabela), "Edit2");
        Edit2->setFixedWidth(70);
        SpeedButton4 = BotaoPesquisa(pnlTabela, "SpeedButton4");
        Label44 = Rotulo(pnlTabela, "Label44", QString());
        Label44->setMinimumWidth(200);
        SpeedButton5 = BotaoAba(pnlTabela, "SpeedButton5", tr("Importar"), QStringLiteral("document-import"));
        h->addWidget(Rotulo(pnlTabela, "lblTabela", tr("Tabela")));
        h->addWidget(Edit2);
        h->addWidget(SpeedButton4);
        h->addWidget(Label44);
        h->addWidget(SpeedButton5);
    }
    pnlTabela->hide();
    botoes->addWidget(pnlTabela);
    v->addLayout(botoes);

    DBGrid2 = Grade(TabSheet3, "DBGrid2", DS_Custo_Titulo_Pagar);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGrid2->viewport()->mapToGlobal(p)); });
    DBGrid2->addActions({Adiciona1, Modifica1, Exclui1});
    const ColunaGrade colunas[] = {{"VALOR", "Valor", 110},
                                   {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 280},
                                   {"DESCRICAO_EMPENHO", "Empenho", 320}};
    Colunas(DBGrid2, colunas);
    v->addWidget(DBGrid2, 1);

    auto* rodape = new QHBoxLayout;
    lblValorTituloCusto = Rotulo(TabSheet3, "lblValorTituloCusto", tr("Valor Título"));
    dbtValorTituloCusto = Texto(TabSheet3, "dbtValorTituloCusto", FonteTitulo(this), "VALOR", 110);
    lblDistribuido = Rotulo(TabSheet3, "lblDistribuido", tr("Distribuído"));
    dbtDistribuido = Texto(TabSheet3, "dbtDistribuido", DS_Total_Custo, "VALOR_DISTRIBUIDO", 110);
    lblADistribuir = Rotulo(TabSheet3, "lblADistribuir", tr("A Distribuir"));
    L_ADistribuir = Rotulo(TabSheet3, "L_ADistribuir", QString());
    L_ADistribuir->setFrameShape(QFrame::StyledPanel);
    L_ADistribuir->setFrameShadow(QFrame::Sunken);
    L_ADistribuir->setMinimumWidth(110);
    for (QLabel* t :
         {static_cast<QLabel*>(dbtValorTituloCusto), static_cast<QLabel*>(dbtDistribuido), L_ADistribuir})
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rodape->addStretch(1);
    for (QWidget* w : QList<QWidget*>{lblValorTituloCusto, dbtValorTituloCusto, lblDistribuido,
                                      dbtDistribuido, lblADistribuir, L_ADistribuir})
        rodape->addWidget(w);
    v->addLayout(rodape);
}
