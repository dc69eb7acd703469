// Editable and read-only states of a screen's controls.

#include "framework/dbcontrols/EstadoControles.h"

#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DBNumEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <typeinfo>

namespace {

// The exact class, not a descendant (also one without a meta-object of its own).
template <class T> bool exatamente(const QWidget* w) {
    return typeid(*w) == typeid(T);
}

// Controls whose inner widgets are their own business: the routines never walk into them.
bool ehControle(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const TDBRadioGroup*>(w);
}

// Direct children only: the callers decide at each level whether to go deeper.
QList<QWidget*> filhos(QWidget* container) {
    return container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// The colour of a menu (read-only fields) and of a window (editable ones).
QColor corMenu() {
    return QApplication::palette().color(QPalette::Button);
}

// Changes the Base role alone, the background of text entry, and keeps the other colours of the
// control's palette.
void pintaFundo(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// The two combo boxes bring their own SetReadOnly(), as Qt's combo box has no read-only property.
// A widget that matches none of the branches is left as it is.
void defineSomenteLeitura(QWidget* w, bool r) {
    if (auto* c = qobject_cast<TDBComboBox*>(w))
        c->SetReadOnly(r);
    else if (auto* c = qobject_cast<TDBLookupComboBox*>(w))
        c->SetReadOnly(r);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(r);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(r);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(r);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(r);
}

} // namespace

void HabilitaControles(QWidget* container, bool habilitar) {
    if (!container)
        return;
    for (QWidget* w : filhos(container)) {
        if (!ehControle(w) && !filhos(w).isEmpty())
            HabilitaControles(w, habilitar);
        // TDBEdit and plain QLineEdit turn read-only, which keeps their text selectable, while
        // other line edits, TDBNumEdit among them, are disabled. This test has to come before the
        // next one, which matches every QLineEdit.
        if (qobject_cast<TDBEdit*>(w) || exatamente<QLineEdit>(w)) {
            static_cast<QLineEdit*>(w)->setReadOnly(!habilitar);
        } else if (qobject_cast<TDBDateEdit*>(w) || qobject_cast<QLineEdit*>(w) ||
                   qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            w->setEnabled(habilitar);
        } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<TDBRadioGroup*>(w) ||
                   qobject_cast<QDateEdit*>(w) || qobject_cast<TDBLookupComboBox*>(w) ||
                   qobject_cast<QAbstractItemView*>(w)) {
            w->setEnabled(habilitar);
        }
    }
}

void HabilitaEdicao(QWidget* container, int modo) {
    if (!container)
        return;
    // Any mode other than 1 means read-only.
    const bool editavel = modo == 1;
    for (QWidget* w : filhos(container)) {
        if (!ehControle(w) && filhos(w).size() > 1) {
            HabilitaEdicao(w, modo);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                   qobject_cast<QTextEdit*>(w)) {
            EstadoEdicao(w, editavel);
        } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) ||
                   qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            w->setEnabled(editavel);
        } else if (auto* r = qobject_cast<TDBRadioGroup*>(w)) {
            // The group stays enabled and uses its own read-only state, unlike the single buttons
            // above, which are disabled.
            r->SetReadOnly(!editavel);
        } else if (qobject_cast<QDateEdit*>(w) || qobject_cast<TDBLookupComboBox*>(w) ||
                   qobject_cast<TDBComboBox*>(w)) {
            EstadoEdicao(w, editavel);
        }
    }
}

void EstadoEdicao(QWidget* controle, bool editavel) {
    if (!controle)
        return;
    // The list goes by exact class, so a descendant that is not named here returns unchanged even
    // when HabilitaEdicao() passes it on. A new control class has to be added here, and to
    // defineSomenteLeitura() if none of its branches matches.
    const bool memo = exatamente<QPlainTextEdit>(controle) || exatamente<TDBMemo>(controle);
    const bool atua = memo || exatamente<QLineEdit>(controle) || exatamente<TDBEdit>(controle) ||
                      exatamente<QDateEdit>(controle) || exatamente<TDBDateEdit>(controle) ||
                      exatamente<TDBLookupComboBox>(controle) || exatamente<TDBNumEdit>(controle) ||
                      exatamente<TDBComboBox>(controle);
    if (!atua)
        return;
    if (editavel) {
        // HabilitaControles() may have disabled the control, and lifting read-only alone would not
        // make it usable again.
        controle->setEnabled(true);
        defineSomenteLeitura(controle, false);
        // Gives back the tab stop that the read-only state takes away. Under ClickFocus the tab
        // key skips the control, but a click still reaches it, so its text can be selected and
        // copied.
        controle->setFocusPolicy(Qt::StrongFocus);
        pintaFundo(controle, Qt::white);
    } else {
        defineSomenteLeitura(controle, true);
        // memos keep the tab stop so that their text can still be scrolled
        if (!memo)
            controle->setFocusPolicy(Qt::ClickFocus);
        pintaFundo(controle, corMenu());
    }
}
