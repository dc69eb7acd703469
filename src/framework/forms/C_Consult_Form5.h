#pragma once

#include "framework/forms/C_Form5.h"

class QFrame;
class QToolButton;

// TF_Single_Form5 with the maximise button and the query tool bar. B_Sair's hint is
// "Fechar a janela". On ToolBar1, after B_Sair, a divider and then, in this order (protected
// members, objectName = member name):
//   Separator1  the divider
//   B_Localiza  "&Localizar", hint "Localiza um registro"               -> B_LocalizaClick
//   b_detalhe   "&Detalhes", hint "Exibir detalhes do item selecionado"  (screen binds it)
//   b_imprime   "&Imprime", hint "Imprimir os dados da consulta"         (screen binds it)
//   b_grafico   "&Gráfico", hint "Exibir o gráfico da consulta", hidden  (screen binds it)
// A screen adds its own buttons with CriaBotaoBarra(ToolBar1, ...) (framework/ToolBar.h).
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    // Takes the focus away from every control, so that a control still being edited finishes
    // its edit before the screen's own search runs. Screens extend it with their search.
    virtual void B_LocalizaClick();

protected:
    QFrame* Separator1 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr;
};
