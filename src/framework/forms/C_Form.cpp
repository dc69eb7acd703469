#include "framework/forms/C_Form.h"

#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

void CriaSaidaForm(QWidget* form, QWidget* barra, const QString& legenda, const QString& dica,
                   const QString& item, bool figuraAcima, QToolButton*& botao, QMenu*& menu, QAction*& acao) {
    botao = CriaBotaoBarra(barra, "B_Sair", legenda, dica, "application-exit", figuraAcima);
    menu = new QMenu(form);
    menu->setObjectName("PopupMenu3");
    acao = new QAction(item, form);
    acao->setObjectName("Sair1");
    acao->setShortcut(QKeySequence(Qt::Key_Escape));
    menu->addAction(acao);
    form->addAction(acao);
}

bool TeclaSaidaForm(QKeyEvent* event, QAction* sair) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Esc that no shortcut took still goes through the exit button.
        sair->trigger();
        event->accept();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter belongs to FormKeyPress; no default push button takes it here.
        event->accept();
        return true;
    default:
        return false;
    }
}

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName("F_Single_Form");
    SingleBorder = false;
    KeyPreview = true;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    CriaSaidaForm(this, ToolBar1, tr("&Sair"), tr("Cerra la pantalla"), tr("&Salir"), false, B_Sair,
                  PopupMenu3, Sair1);

    connect(B_Sair, &QToolButton::clicked, this, [this] { Executa([this] { B_SairClick(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { Executa([this] { Sair1Click(); }); });
}

void TF_Single_Form::B_SairClick() {
    close();
}

void TF_Single_Form::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form::FormKeyPress(QObject* sender, QChar& key) {
    TF_Global_Form::FormKeyPress(sender, key);
    EnterComoTab(sender, key, false);
}

void TF_Single_Form::keyPressEvent(QKeyEvent* event) {
    if (!TeclaSaidaForm(event, Sair1))
        TF_Global_Form::keyPressEvent(event);
}

void TF_Single_Form::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu3->popup(event->globalPos());
    event->accept();
}
