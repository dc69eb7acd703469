// Tab "Modalidade Pagamento" of the payable detail screen: the title's payment instructions with
// their totals, the unassigned value and the add, change and delete buttons. Laid out here; the
// rows' statements and the buttons' rules belong to the payment instructions and are added in
// this file.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::CriaAbaModalidade() {
    TabSheet4 = Nomeado(new QWidget, "TabSheet4");
    PageControl1->addTab(TabSheet4, tr("Modalidade Pagamento"));

    Q_Titulo_Modalidade = Consulta(this, "Q_Titulo_Modalidade");
    Upd_Titulo_Modalidade = Atualizacao(this, "Upd_Titulo_Modalidade", Q_Titulo_Modalidade);
    DS_Titulo_Modalidade = Fonte(this, "DS_Titulo_Modalidade", Q_Titulo_Modalidade);
    Q_Total_Modalidade = Consulta(this, "Q_Total_Modalidade");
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
    dbtValorCarteira = Texto(TabSheet4, "dbtValorCarteira", FonteTitulo(this), "VALOR_CARTEIRA", 110);
    dbtValorCarteira->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    topo->addWidget(lblValorCarteira);
    topo->addWidget(dbtValorCarteira);
    v->addLayout(topo);

    grdModalidade = Grade(TabSheet4, "grdModalidade", DS_Titulo_Modalidade);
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
    // Enter stays the grid's key (next column) until this item gets its handler
    Exclui2 = Nomeado(PopupMenuModalidade->addAction(tr("Excl&ui")), "Exclui2");
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {Adiciona2, Modifica2, Exclui2})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grdModalidade->addActions({Adiciona2, Modifica2, Exclui2});
    grdModalidade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdModalidade, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenuModalidade->popup(grdModalidade->viewport()->mapToGlobal(p));
    });
}
