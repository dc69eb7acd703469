/*
 * Widget helpers that the tabs call to enable a run of radio items, focus a group, refuse keyboard
 * changes, and switch read-only edits and tax panels. They touch only the controls, never the
 * columns of the row. The one lasting effect is the key filter, which stays on its control for as
 * long as the control lives.
 */
#include "modality/ModalidadeAbasFixas.h"

#include "framework/dbcontrols/DBControls.h"
#include "modality/ModalidadeAbas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

namespace kerva::modalidade {

namespace {

class SemTeclas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // ShortcutOverride reaches a control ahead of the key press, so it is stopped too. These
        // three types are all QKeyEvent, which makes the cast below valid.
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease &&
            e->type() != QEvent::ShortcutOverride)
            return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        return tecla != Qt::Key_Tab && tecla != Qt::Key_Backtab;
    }
};

} // namespace

void HabilitaItens(TDBRadioGroup* grupo, int de, int ate, bool habilitado) {
    const QList<QAbstractButton*> botoes = grupo->Buttons();
    // A range past the end is cut: with 5 items, 3 to 9 changes items 3 and 4.
    for (int i = de; i <= ate && i < botoes.size(); ++i)
        botoes[i]->setEnabled(habilitado);
}

void FocaGrupo(TDBRadioGroup* grupo) {
    const QList<QAbstractButton*> botoes = grupo->Buttons();
    if (botoes.isEmpty())
        return;
    const int i = grupo->ItemIndex();
    botoes[i >= 0 && i < botoes.size() ? i : 0]->setFocus();
}

void EngoleTeclas(QWidget* controle) {
    auto* filtro = new SemTeclas(controle);
    controle->installEventFilter(filtro);
    // An editable combo takes its typing in an inner line edit, which needs the same filter.
    if (auto* c = qobject_cast<QComboBox*>(controle); c && c->lineEdit())
        c->lineEdit()->installEventFilter(filtro);
}

void EdicaoSomenteLeitura(TDBEdit* edicao, bool somenteLeitura) {
    edicao->setReadOnly(somenteLeitura);
    if (somenteLeitura) {
        QPalette p = edicao->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        edicao->setPalette(p);
    } else {
        // Drops the fixed colours, so the edit follows the inherited palette again.
        edicao->setPalette(QPalette());
        edicao->setAttribute(Qt::WA_SetPalette, false);
    }
}

void MostraPainel(TPainelTributo& painel, bool visivel) {
    if (painel.Painel)
        painel.Painel->setVisible(visivel);
}

void EscondePaineisTributo(TFolhaTributo& f) {
    for (TPainelTributo* p : {&f.Referencia, &f.Exercicio, &f.Parcela, &f.ReceitaBruta, &f.OutrasEntidades,
                              &f.InscricaoEstadual, &f.DividaAtiva, &f.Honorario, &f.TipoDocumento})
        MostraPainel(*p, false);
    for (QFrame* p : {f.PainelFgts, f.PainelCodigoPagamento, f.PainelTipoServico})
        if (p)
            p->setVisible(false);
}

} // namespace kerva::modalidade
