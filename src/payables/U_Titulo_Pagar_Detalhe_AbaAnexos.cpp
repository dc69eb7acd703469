// Tab "Anexos" of the payable detail screen: the list of the title's attachments (descriptions and
// file names, never their bytes) with the add, change and delete buttons and their popup items.
// Laid out here; the statement and the rules belong to the attachments and are added in this
// file.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::CriaAbaAnexos() {
    TabSheet7 = Nomeado(new QWidget, "TabSheet7");
    PageControl1->addTab(TabSheet7, tr("Anexos"));

    Q_TituloPagarAnexos = Consulta(this, "Q_TituloPagarAnexos");
    Upd_TituloPagarAnexos = Atualizacao(this, "Upd_TituloPagarAnexos", Q_TituloPagarAnexos);
    DS_TituloPagarAnexos = Fonte(this, "DS_TituloPagarAnexos", Q_TituloPagarAnexos);

    auto* v = LayoutAba(TabSheet7);
    auto* botoes = new QHBoxLayout;
    B_AdicionaAnexos = BotaoAba(TabSheet7, "B_AdicionaAnexos", tr("&Adiciona"), QStringLiteral("list-add"),
                                tr("Adiciona Anexo"));
    B_ModificaAnexos = BotaoAba(TabSheet7, "B_ModificaAnexos", tr("&Modifica"),
                                QStringLiteral("document-edit"), tr("Modifica Anexo"));
    B_ExcluiAnexos = BotaoAba(TabSheet7, "B_ExcluiAnexos", tr("E&xclui   "), QStringLiteral("list-remove"),
                              tr("Exclui Anexo"));
    botoes->addWidget(B_AdicionaAnexos);
    botoes->addWidget(B_ModificaAnexos);
    botoes->addWidget(B_ExcluiAnexos);
    botoes->addStretch(1);
    v->addLayout(botoes);

    cxGridAnexosDBTV = Grade(TabSheet7, "cxGridAnexosDBTV", DS_TituloPagarAnexos);
    const ColunaGrade colunas[] = {{"DESCRICAO", "Descrição", 420}, {"NOME_ARQUIVO", "Arquivo", 300}};
    Colunas(cxGridAnexosDBTV, colunas);
    v->addWidget(cxGridAnexosDBTV, 1);

    PopupMenuAnexos = Nomeado(new QMenu(this), "PopupMenuAnexos");
    AdicionaAnexo1 = Nomeado(PopupMenuAnexos->addAction(tr("&Adiciona")), "AdicionaAnexo1");
    AdicionaAnexo1->setShortcut(QKeySequence(Qt::Key_Insert));
    ModificaAnexo1 = Nomeado(PopupMenuAnexos->addAction(tr("&Modifica")), "ModificaAnexo1");
    ModificaAnexo1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    ExcluiAnexo1 = Nomeado(PopupMenuAnexos->addAction(tr("&Exclui")), "ExcluiAnexo1");
    ExcluiAnexo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {AdicionaAnexo1, ModificaAnexo1, ExcluiAnexo1})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    cxGridAnexosDBTV->addActions({AdicionaAnexo1, ModificaAnexo1, ExcluiAnexo1});
    cxGridAnexosDBTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridAnexosDBTV, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenuAnexos->popup(cxGridAnexosDBTV->viewport()->mapToGlobal(p));
    });
}
