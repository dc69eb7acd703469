/*
 * Gives the form frame one way out: the menu item and Esc end in a click on the exit button, whose
 * handler closes the window through the base's close handlers.
 */
#include "framework/forms/C_Form5.h"

#include "framework/forms/C_Form.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName("F_Single_Form5");
    // Has to be off before the first show, when showEvent would otherwise freeze the window at its
    // current size.
    SingleBorder = false;
    KeyPreview = true;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    CriaSaidaForm(this, ToolBar1, tr("&Sair"), tr("Fechar a tela"), tr("&Sair"), true, B_Sair, PopupMenu3,
                  Sair1);

    connect(B_Sair, &QToolButton::clicked, this, [this] { Executa([this] { B_SairClick(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { Executa([this] { Sair1Click(); }); });
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form5::FormKeyPress(QObject* sender, QChar& key) {
    TF_Global_Form5::FormKeyPress(sender, key);
    EnterComoTab(sender, key, true);
}

void TF_Single_Form5::keyPressEvent(QKeyEvent* event) {
    // The base sees only the keys left over, because QDialog would itself reject the form on Esc.
    if (!TeclaSaidaForm(event, Sair1))
        TF_Global_Form5::keyPressEvent(event);
}

void TF_Single_Form5::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu3->popup(event->globalPos());
    event->accept();
}
