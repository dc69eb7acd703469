/*
 * Checks how EstadoEdicao, HabilitaControles and HabilitaEdicao lock and unlock form controls. The
 * first test sends one widget per data row through EstadoEdicao, lock then unlock, and reads the
 * result through somenteLeitura, which hides the differing read-only accessors. The other two
 * build a small widget tree and check which descendants the tree functions reach and how each kind
 * is locked. The top widget of each test lives on the stack and owns the rest, so nothing is
 * deleted by hand.
 */
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBNumEdit.h"
#include "host/Funcoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A subclass of an edit: the exact-class rule leaves it alone.
class TMinhaEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
};

// The casts are tried in order and qobject_cast accepts subclasses too, so TMinhaEdit answers
// through the QLineEdit branch. A class that matches no branch reads as editable; a new data row
// for such a class needs its own branch first.
bool somenteLeitura(QWidget* w) {
    if (auto* c = qobject_cast<TDBComboBox*>(w))
        return c->ReadOnly();
    if (auto* c = qobject_cast<TDBLookupComboBox*>(w))
        return c->ReadOnly();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->isReadOnly();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->isReadOnly();
    return false;
}
} // namespace

class tst_estado_controles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void estado_edicao_data() {
        QTest::addColumn<QString>("tipo");
        // False means EstadoEdicao must leave the widget exactly as it found it, on locking and on
        // unlocking alike.
        QTest::addColumn<bool>("atua");
        QTest::addColumn<bool>("tabNoLeitura"); // keeps the tab stop when read-only
        QTest::newRow("edit") << "QLineEdit" << true << false;
        QTest::newRow("dbedit") << "TDBEdit" << true << false;
        QTest::newRow("memo") << "QPlainTextEdit" << true << true;
        QTest::newRow("dbmemo") << "TDBMemo" << true << true;
        QTest::newRow("dbdateedit") << "TDBDateEdit" << true << false;
        QTest::newRow("dateedit") << "QDateEdit" << true << false;
        QTest::newRow("dblookup") << "TDBLookupComboBox" << true << false;
        QTest::newRow("dbnumedit") << "TDBNumEdit" << true << false;
        QTest::newRow("dbcombo") << "TDBComboBox" << true << false;
        QTest::newRow("subclasse") << "TMinhaEdit" << false << false;
        QTest::newRow("numedit simples") << "TNumEdit" << false << false;
    }
    void estado_edicao() {
        QFETCH(QString, tipo);
        QFETCH(bool, atua);
        QFETCH(bool, tabNoLeitura);
        QWidget pai;
        QWidget* w = nullptr;
        // The names must match the data rows exactly. The last else takes whatever is left, so a
        // misspelt name would quietly test a TNumEdit.
        if (tipo == "QLineEdit")
            w = new QLineEdit(&pai);
        else if (tipo == "TDBEdit")
            w = new TDBEdit(&pai);
        else if (tipo == "QPlainTextEdit")
            w = new QPlainTextEdit(&pai);
        else if (tipo == "TDBMemo")
            w = new TDBMemo(&pai);
        else if (tipo == "TDBDateEdit")
            w = new TDBDateEdit(&pai);
        else if (tipo == "QDateEdit")
            w = new QDateEdit(&pai);
        else if (tipo == "TDBLookupComboBox")
            w = new TDBLookupComboBox(&pai);
        else if (tipo == "TDBNumEdit")
            w = new TDBNumEdit(&pai);
        else if (tipo == "TDBComboBox")
            w = new TDBComboBox(&pai);
        else if (tipo == "TMinhaEdit")
            w = new TMinhaEdit(&pai);
        else
            w = new TNumEdit(&pai);
        // Known starting point: a full tab stop and a disabled widget. Starting disabled lets the
        // test see that locking does not enable the widget and that unlocking does.
        w->setFocusPolicy(Qt::StrongFocus);
        w->setEnabled(false);

        EstadoEdicao(w, false);
        QCOMPARE(somenteLeitura(w), atua);
        QVERIFY(!w->isEnabled()); // the enabled state is not touched when locking
        // For "edit" the right side is false || false, so the policy must have changed; for "memo"
        // it is false || true and for "subclasse" true || false, so both keep StrongFocus.
        QCOMPARE(w->focusPolicy() == Qt::StrongFocus, !atua || tabNoLeitura);
        if (atua)
            QCOMPARE(w->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));

        EstadoEdicao(w, true);
        QVERIFY(!somenteLeitura(w));
        // A widget that EstadoEdicao ignores is still disabled here from the setup above.
        QCOMPARE(w->isEnabled(), atua);
        QVERIFY(w->focusPolicy() == Qt::StrongFocus);
        if (atua)
            QCOMPARE(w->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void habilita_controles_recursivo() {
        QWidget tela;
        auto* painel = new QFrame(&tela);
        auto* edit = new QLineEdit(painel);
        auto* dbedit = new TDBEdit(painel);
        auto* memo = new QPlainTextEdit(painel);
        auto* botao = new QPushButton(painel);
        auto* check = new QCheckBox(&tela);
        auto* combo = new QComboBox(&tela); // not in the list: left alone
        // An editable combo owns an inner QLineEdit, just the kind of child that a careless walk
        // down the tree would lock.
        combo->setEditable(true);
        HabilitaControles(&tela, false);
        // Line edits are locked by read-only and stay enabled, while the memo, the button and the
        // check box are disabled outright.
        QVERIFY(edit->isReadOnly() && edit->isEnabled());
        QVERIFY(dbedit->isReadOnly());
        QVERIFY(!memo->isEnabled());
        QVERIFY(!botao->isEnabled());
        QVERIFY(!check->isEnabled());
        QVERIFY(combo->isEnabled());
        QVERIFY(!combo->lineEdit()->isReadOnly()); // never walks into a control
        HabilitaControles(&tela, true);
        QVERIFY(!edit->isReadOnly() && memo->isEnabled() && botao->isEnabled() && check->isEnabled());
    }

    void habilita_edicao() {
        QWidget tela;
        auto* painel = new QFrame(&tela); // two children: walked into
        auto* edit = new TDBEdit(painel);
        auto* botao = new QToolButton(painel);
        auto* sozinho = new QFrame(&tela); // one child: not walked into
        auto* escondido = new QLineEdit(sozinho);
        auto* radio = new TDBRadioGroup(&tela);
        auto* lookup = new TDBLookupComboBox(&tela);
        // Here the second argument is a number: 0 locks and 1 unlocks.
        HabilitaEdicao(&tela, 0);
        QVERIFY(edit->isReadOnly());
        QVERIFY(!botao->isEnabled());
        // The edit inside the one-child frame stays editable, which shows that the walk stopped at
        // the frame.
        QVERIFY(!escondido->isReadOnly());
        QVERIFY(radio->ReadOnly());
        QVERIFY(lookup->ReadOnly());
        HabilitaEdicao(&tela, 1);
        QVERIFY(!edit->isReadOnly() && botao->isEnabled() && !radio->ReadOnly() && !lookup->ReadOnly());
    }
};

QTEST_MAIN(tst_estado_controles)
#include "tst_estado_controles.moc"
