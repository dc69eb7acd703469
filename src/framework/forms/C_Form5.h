#pragma once

#include "framework/forms/C_Global_Form.h"

class QAction;
class QMenu;
class QToolButton;

// TF_Global_Form5 with the exit button, Esc and Enter handling (Portuguese texts): sizeable
// border with the minimise button, key preview on.
//
// Components (protected members, objectName = member name):
//   B_Sair      tool button "&Sair", hint "Fechar a tela", on ToolBar1, picture above caption
//   PopupMenu3  the form's pop-up menu
//   Sair1       its item "&Sair", shortcut Esc; clicks B_Sair
//
// Enter moves to the next control; in a memo it breaks the line (see TF_FrameForm::EnterComoTab).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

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
