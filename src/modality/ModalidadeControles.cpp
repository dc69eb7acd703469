/*
 * Builders that create a control under a parent, name it and bind it to a column, so that the
 * screen and its tabs make their controls alike. The parent owns what is returned. The code edit
 * builder also ties the lookup, the description and the screen's exit rule together, and the key
 * filter lets a callback judge typed characters before the control gets them.
 */
#include "modality/ModalidadeControles.h"

#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace kerva::modalidade {

namespace {

// Runs a callback for the key events of one control.
class FiltroTeclas : public QObject {
public:
    // The control is passed as parent, so the filter and its callback are released with it.
    FiltroTeclas(QObject* pai, std::function<bool(QKeyEvent*)> f) : QObject(pai), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Only the press is judged; releases and other events go on to the control untouched.
        if (e->type() == QEvent::KeyPress)
            return m_f(static_cast<QKeyEvent*>(e));
        return false;
    }

private:
    std::function<bool(QKeyEvent*)> m_f;
};

} // namespace

QLabel* Rotulo(QWidget* pai, const QString& texto) {
    return new QLabel(texto, pai);
}

QFrame* Painel(QWidget* pai, const QString& nome) {
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    return p;
}

TDBEdit* Edicao(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo) {
    auto* e = new TDBEdit(pai);
    e->setObjectName(nome);
    e->SetDataSource(fonte);
    e->SetDataField(campo);
    return e;
}

TDBText* Texto(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo) {
    auto* t = new TDBText(pai);
    t->setObjectName(nome);
    t->SetDataSource(fonte);
    t->SetDataField(campo);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("color: navy"));
    return t;
}

TDBDateEdit* Data(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo) {
    auto* d = new TDBDateEdit(pai);
    d->setObjectName(nome);
    d->SetDataSource(fonte);
    d->SetDataField(campo);
    d->setMaximumWidth(110);
    return d;
}

TDBMemo* Memo(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo) {
    auto* m = new TDBMemo(pai);
    m->setObjectName(nome);
    m->SetDataSource(fonte);
    m->SetDataField(campo);
    return m;
}

TDBRadioGroup* Radio(QWidget* pai, TDataSource* fonte, const QString& nome, const QString& campo,
                     const QStringList& itens, const QStringList& valores, int colunas) {
    auto* r = new TDBRadioGroup(pai);
    r->setObjectName(nome);
    r->SetColumns(colunas);
    r->SetItems(itens);
    r->SetValues(valores);
    // Binding comes after the items and values, so the list is complete by the time a column is
    // attached. Without a source the column name is not used.
    if (fonte) {
        r->SetDataSource(fonte);
        r->SetDataField(campo);
    }
    return r;
}

QToolButton* Botao(QWidget* pai, const QString& nome, const QString& texto, const QString& icone) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    // A click does not take the focus from the edit beside the button, so the click alone does not
    // count as leaving that edit.
    b->setFocusPolicy(Qt::NoFocus);
    if (!icone.isEmpty())
        b->setIcon(IconeBarra(icone));
    if (!texto.isEmpty()) {
        b->setText(texto);
        // With no text the button keeps its default style and shows the icon alone.
        b->setToolButtonStyle(icone.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    }
    return b;
}

QToolButton* BotaoPesquisa(QWidget* pai, const QString& nome) {
    QToolButton* b = Botao(pai, nome, QString(), QStringLiteral("edit-find"));
    b->setToolTip(QObject::tr("Pesquisa (F3)"));
    return b;
}

QString SqlPesquisaBanco() {
    // The column order matters: callers pass the code's position, 2, as the key column of the
    // lookup.
    return QStringLiteral(
        "SELECT Nome \"Nome\", Codigo_Banco \"Código\" FROM KERVA_FIN.BANCO WHERE Nome Like :WordSearch");
}

TDBCodeEdit* CodigoComPesquisa(QWidget* pai, TDataSource* fonte, const QString& campo,
                               const QString& nomeEdicao, const QString& nomeBotao,
                               const QString& nomeDescricao, const QString& campoDescricao,
                               const QString& sqlPesquisa, int coluna, const QString& sqlDescricao,
                               std::function<void()> saida) {
    auto* c = new TDBCodeEdit(pai, fonte, campo, nomeEdicao, nomeBotao, nomeDescricao, campoDescricao);
    c->Lookup.Dialog = ldPesquisaGlobal;
    c->Lookup.SQL = sqlPesquisa;
    c->Lookup.KeyColumn = coluna;
    c->Lookup.WordSearch = true;
    c->Check.SQL = sqlDescricao; // no message: an unknown code is the screen's rule to judge
    // The rule receives neither the edit nor the row found; it reads what it needs from the
    // instruction row. Without a rule no check handler is set.
    if (saida)
        c->OnCheck = [saida](TDBCodeEdit&, const TCodeRow&) { saida(); };
    // the screen's exit rules run on every exit, not only after a change: the boleto bank's sets
    // the default bar-code type of a bank already shown, the paying bank's takes the supplier's
    // bank again
    c->Edit()->OnExit = [c](QObject*) { c->CheckCode(true); };
    return c;
}

void FiltraTeclas(QWidget* controle, std::function<bool(QChar)> filtro) {
    // Returning true from this callback consumes the key press, and returning false hands it to
    // the control.
    controle->installEventFilter(new FiltroTeclas(controle, [filtro](QKeyEvent* e) {
        QChar c;
        // Backspace carries no printable text, so it is mapped by hand; otherwise it would fall in
        // the last branch and bypass the filter.
        if (e->key() == Qt::Key_Backspace)
            c = QChar('\b');
        else if (!e->text().isEmpty() && e->text().at(0).isPrint())
            c = e->text().at(0);
        else
            return false; // movement, Tab, Enter, shortcuts
        // False until the filter answers, so if the filter fails and the guard holds the
        // exception, the character goes through.
        bool descarta = false;
        RunGuarded([&] { descarta = filtro(c); });
        return descarta;
    }));
}

void ItensRadio(TDBRadioGroup* grupo, std::initializer_list<std::pair<const char*, const char*>> itens) {
    if (!grupo)
        return;
    QStringList valores;
    QStringList legendas;
    // Both lists grow in step, which keeps value i paired with caption i. The literals are read as
    // UTF-8 because the captions have accents.
    for (const auto& [valor, legenda] : itens) {
        valores << QString::fromUtf8(valor);
        legendas << QString::fromUtf8(legenda);
    }
    grupo->SetItems(legendas);
    grupo->SetValues(valores);
}

void HabilitaItem(TDBRadioGroup* grupo, int item, bool sim) {
    if (!grupo)
        return;
    const QList<QAbstractButton*> botoes = grupo->Buttons();
    // An index outside the group is ignored, so callers may name an item that a shorter list
    // lacks.
    if (item >= 0 && item < botoes.size())
        botoes.at(item)->setEnabled(sim);
}

} // namespace kerva::modalidade
