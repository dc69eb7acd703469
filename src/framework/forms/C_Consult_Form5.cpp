/*
 * Builds the query tool bar in the constructor and connects only the search button; the other
 * buttons get their actions from derived screens.
 */
#include "framework/forms/C_Consult_Form5.h"

#include "framework/widgets/ToolBar.h"

#include <QFrame>
#include <QToolButton>

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName("F_Consult_Form5");
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    B_Sair->setToolTip(tr("Fechar a janela"));

    Separator1 = CriaDivisorBarra(ToolBar1, "Separator1");
    B_Localiza =
        CriaBotaoBarra(ToolBar1, "B_Localiza", tr("&Localizar"), tr("Localiza um registro"), "edit-find");
    b_detalhe = CriaBotaoBarra(ToolBar1, "b_detalhe", tr("&Detalhes"),
                               tr("Exibir detalhes do item selecionado"), "document-properties");
    b_imprime = CriaBotaoBarra(ToolBar1, "b_imprime", tr("&Imprime"), tr("Imprimir os dados da consulta"),
                               "document-print");
    b_grafico = CriaBotaoBarra(ToolBar1, "b_grafico", tr("&Gráfico"), tr("Exibir o gráfico da consulta"),
                               "office-chart-bar");
    b_grafico->hide();

    // The lambda calls B_LocalizaClick virtually, so a click reaches a screen's override without a
    // connection of its own.
    connect(B_Localiza, &QToolButton::clicked, this, [this] { Executa([this] { B_LocalizaClick(); }); });
}

void TF_Consult_Form5::B_LocalizaClick() {
    // focusWidget() may be null, when no child of the form holds the focus; there is then no edit
    // to finish.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}
