#pragma once

#include "framework/forms/C_Global_Form.h"

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

// The exit pieces that both single-form bases build alike: B_Sair on the tool bar, the pop-up
// menu PopupMenu3 and its item Sair1 (Esc). The texts come translated by the caller.
void CriaSaidaForm(QWidget* form, QWidget* barra, const QString& legenda, const QString& dica,
                   const QString& item, bool figuraAcima, QToolButton*& botao, QMenu*& menu, QAction*& acao);
// Esc goes through the exit item, Enter is left to FormKeyPress; false for any other key.
bool TeclaSaidaForm(QKeyEvent* event, QAction* sair);

// TF_Global_Form with the exit button, Esc and Enter handling (Spanish texts): sizeable border
// with the minimise button, key preview on.
//
// Components (protected members, objectName = member name):
//   B_Sair      tool button "&Sair", hint "Cerra la pantalla", on ToolBar1
//   PopupMenu3  the form's pop-up menu
//   Sair1       its item "&Salir", shortcut Esc; clicks B_Sair
//
// Enter moves to the next control, also out of a memo (see TF_FrameForm::EnterComoTab).
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    // Closes the form.
    virtual void B_SairClick();
    // Clicks B_Sair, so Esc runs whatever the screen bound to the exit button.
    virtual void Sair1Click();
    void FormKeyPress(QObject* sender, QChar& key) override;

protected:
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
