/*
 * Sets up a window whose exit button, popup menu entry and Esc key all end in B_SairClick, which
 * closes it. Sair1 clicks B_Sair instead of closing the form itself, so a disabled button blocks
 * the menu entry and Esc as well. Typed characters go to the base form first and then to
 * EnterComoTab.
 */
#include "framework/C_Form5.h"

#include "framework/ToolBar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName("F_Single_Form5");
    SingleBorder = false;
    KeyPreview = true;
    // CustomizeWindowHint turns off the default decorations, so only the hints listed here apply
    // and no maximize button is asked for.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    B_Sair = CriaBotaoBarra(ToolBar1, "B_Sair", tr("&Sair"), tr("Fechar a tela"), "application-exit", true);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    Sair1 = new QAction(tr("&Sair"), this);
    Sair1->setObjectName("Sair1");
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu3->addAction(Sair1);
    // Added to the form as well as to the menu, so that Esc works while the menu is closed.
    addAction(Sair1);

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
    switch (event->key()) {
    case Qt::Key_Escape:
        // Esc that no shortcut took still goes through the exit button.
        Sair1->trigger();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter belongs to FormKeyPress; no default push button takes it here.
        event->accept();
        return;
    default:
        TF_Global_Form5::keyPressEvent(event);
    }
}

void TF_Single_Form5::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu3->popup(event->globalPos());
    event->accept();
}
