// Tab "Ocorrências" of the payable detail screen: the title's occurrence history with the add and
// delete buttons and their popup items. Laid out here; the statement and the rules belong to the
// occurrences and are added in this file.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::CriaAbaOcorrencias() {
    TabSheet6 = Nomeado(new QWidget, "TabSheet6");
    PageControl1->addTab(TabSheet6, tr("Ocorrências"));

    Q_HistoricoOcorrencia = Consulta(this, "Q_HistoricoOcorrencia");
    Upd_HistoricoOcorrencia = Atualizacao(this, "Upd_HistoricoOcorrencia", Q_HistoricoOcorrencia);
    DS_HistoricoOcorrencia = Fonte(this, "DS_HistoricoOcorrencia", Q_HistoricoOcorrencia);

    auto* v = LayoutAba(TabSheet6);
    auto* botoes = new QHBoxLayout;
    b_add_ocorrencia = BotaoAba(TabSheet6, "b_add_ocorrencia", tr("Adiciona"), QStringLiteral("list-add"));
    b_del_ocorrencia = BotaoAba(TabSheet6, "b_del_ocorrencia", tr("Exclui"), QStringLiteral("list-remove"));
    botoes->addWidget(b_add_ocorrencia);
    botoes->addWidget(b_del_ocorrencia);
    botoes->addStretch(1);
    v->addLayout(botoes);

    DBGrid4 = Grade(TabSheet6, "DBGrid4", DS_HistoricoOcorrencia);
    const ColunaGrade colunas[] = {{"ID_HISTORICO_OCORRENCIA", "Id", 55},
                                   {"DATA", "Data", 80},
                                   {"USUARIO", "Usuário", 80},
                                   {"ID_OCORRENCIA_PAGAR", "Ocorrência", 75},
                                   {"DESCRICAO_OCORRENCIA", "Descrição", 220},
                                   {"COMPLEMENTO", "Complemento", 130},
                                   {"OBSERVACAO_MOSTRAR", "Observação", 400}};
    Colunas(DBGrid4, colunas);
    v->addWidget(DBGrid4, 1);

    PopupMenuOcorrencia = Nomeado(new QMenu(this), "PopupMenuOcorrencia");
    AdicionaOcorrencia1 = Nomeado(PopupMenuOcorrencia->addAction(tr("Adiciona")), "AdicionaOcorrencia1");
    AdicionaOcorrencia1->setShortcut(QKeySequence(Qt::Key_Insert));
    ExcluiOcorrencia1 = Nomeado(PopupMenuOcorrencia->addAction(tr("Exclui")), "ExcluiOcorrencia1");
    ExcluiOcorrencia1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {AdicionaOcorrencia1, ExcluiOcorrencia1})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid4->addActions({AdicionaOcorrencia1, ExcluiOcorrencia1});
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuOcorrencia->popup(DBGrid4->viewport()->mapToGlobal(p)); });
}
