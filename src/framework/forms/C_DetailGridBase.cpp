/*
 * Runs a modal detail form over a query: NovoRegistro and AlteraRegistro set MainTable, start an
 * insert or edit, call exec() and cancel an edit still open afterwards. Grava and excluiRegistro
 * apply the cached updates in a transaction, call OnCommit before committing and clear the cache
 * only after that. When a row is opened without update permission, FormActivate disables the
 * controls and records their states, which the next NovoRegistro restores. m_variante5 selects
 * between two behaviours, among them whether the click handlers or Grava end the focused edit.
 */
#include "framework/forms/C_DetailGridBase.h"

#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DBNumEdit.h"
#include "framework/forms/C_EntryGrid5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

namespace {

// The exit handler of a data-aware edit, held aside while the edit is left and put back after.
struct ManejoSaida {
    // Takes the handler out of the control, so that losing the focus does not fire it.
    std::function<void()> detach;
    std::function<void()> attach;
    // Calls the handler held aside, so it does nothing before detach has run.
    std::function<void()> run;
};

// The three closures share one holder for the handler. They keep the plain pointer to the control,
// which must outlive them. attach copies instead of moving, so the holder stays filled.
template <class C> ManejoSaida manejoDe(C* c) {
    auto held = std::make_shared<TNotifyEvent>();
    return {[c, held] {
                *held = std::move(c->OnExit);
                c->OnExit = nullptr;
            },
            [c, held] { c->OnExit = *held; },
            [c, held] {
                if (*held)
                    (*held)(c);
            }};
}

std::optional<ManejoSaida> manejoSaida(QWidget* w) {
    if (!w)
        return std::nullopt;
    if (auto* c = qobject_cast<TDBEdit*>(w))
        return manejoDe(c);
    if (auto* c = qobject_cast<TDBDateEdit*>(w))
        return manejoDe(c);
    if (auto* c = qobject_cast<TDBMemo*>(w))
        return manejoDe(c);
    if (auto* c = qobject_cast<TDBComboBox*>(w))
        return manejoDe(c);
    if (auto* c = qobject_cast<TDBLookupComboBox*>(w))
        return manejoDe(c);
    // Handled apart because its OnExit takes a TNumEdit* and so does not fit the TNotifyEvent
    // holder.
    if (auto* c = qobject_cast<TDBNumEdit*>(w)) {
        auto held = std::make_shared<std::function<void(TNumEdit*)>>();
        return ManejoSaida{[c, held] {
                               *held = std::move(c->OnExit);
                               c->OnExit = nullptr;
                           },
                           [c, held] { c->OnExit = *held; },
                           [c, held] {
                               if (*held)
                                   (*held)(c);
                           }};
    }
    return std::nullopt;
}

bool podeFocar(QWidget* w) {
    return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

bool editando(const TQuery* q) {
    return q && (q->State() == dsEdit || q->State() == dsInsert);
}

// Compares the exact class name, so an object whose meta-object names a subclass gives an empty
// string and is left alone. The static_casts in FormActivate and restauraEstados rely on these
// names.
QString classeExata(const QObject* o) {
    const QString nome = QString::fromLatin1(o->metaObject()->className());
    if (nome == QStringLiteral("QToolButton"))
        return QStringLiteral("TSpeedButton");
    if (nome == QStringLiteral("QAction"))
        return QStringLiteral("TMenuItem");
    if (nome == QStringLiteral("TDBGrid"))
        return QStringLiteral("TDBGrid");
    // a code edit goes read-only with its lookup button
    if (nome == QStringLiteral("TDBCodeEdit"))
        return QStringLiteral("TDBCodeEdit");
    return {};
}

} // namespace

TF_DetailGridBase::TF_DetailGridBase(bool variante5, QWidget* parent)
    : TF_FrameForm(parent), m_variante5(variante5), m_savedObjects(MaxSavedObjects) {
    KeyPreview = true;
    setWindowFlags((windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    OnCommit = [](bool) {};

    if (m_variante5)
        CriaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator1"));
    B_Novo = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Novo"), QString(), QString(),
                            QStringLiteral("document-new"));
    B_Grava = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Grava"), QString(), QString(),
                             QStringLiteral("document-save"));
    if (m_variante5)
        CriaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator2"));
    B_Sair = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QString(), QString(),
                            QStringLiteral("application-exit"));
    for (QToolButton* b : {B_Novo, B_Grava, B_Sair})
        b->setMinimumSize(m_variante5 ? 70 : 67, 26);
    connect(B_Novo, &QToolButton::clicked, this, [this] { Executa([this] { B_NovoClick(); }); });
    connect(B_Grava, &QToolButton::clicked, this, [this] { Executa([this] { B_GravaClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { Executa([this] { B_SairClick(); }); });

    // With a button, the action is also added to the form, so its shortcut works while the menu is
    // closed, and it goes through click(), which does nothing on a disabled button. Without one,
    // the action is only in the menu and has no effect until it is connected.
    auto item = [this](QMenu* menu, const char* nome, const QKeySequence& atalho, QToolButton* botao) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        if (botao) {
            connect(a, &QAction::triggered, this, [botao] { botao->click(); });
            addAction(a);
        }
        menu->addAction(a);
        return a;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = item(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = item(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape), B_Sair);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = item(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert), nullptr);
    Modifica1 =
        item(PopupMenu2, "Modifica1",
             m_variante5 ? QKeySequence(Qt::Key_Return) : QKeySequence(Qt::ALT | Qt::Key_Return), nullptr);
    Exclui1 = item(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), nullptr);
    // the child grid's menu works where the derived form puts it
    for (QAction* a : {Adiciona1, Modifica1, Exclui1})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    retranslateBase();
}

TF_DetailGridBase::~TF_DetailGridBase() = default;

void TF_DetailGridBase::retranslateBase() {
    B_Novo->setText(tr("&Novo"));
    B_Grava->setText(tr("&Grava"));
    B_Sair->setText(tr("&Sair"));
    if (m_variante5) {
        B_Novo->setToolTip(tr("Gravar e inserir um registro"));
        B_Grava->setToolTip(tr("Gravar e fechar a tela"));
        B_Sair->setToolTip(tr("Fechar a janela"));
    } else {
        B_Novo->setToolTip(tr("Grava e insere um novo registro"));
        B_Grava->setToolTip(tr("Grava e fecha a tela"));
        B_Sair->setToolTip(tr("Fechar a tela"));
    }
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGridBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateBase();
    TF_FrameForm::changeEvent(event);
}

void TF_DetailGridBase::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->popup(event->globalPos());
}

QString TF_DetailGridBase::TextoExcluir() const {
    return QStringLiteral("Deseja excluir registro?");
}

QString TF_DetailGridBase::TextoGravar() const {
    return QStringLiteral("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGridBase::leiaPermissoes() {
    const TPermissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

// Undoes the lock made by FormActivate. Slot 0 stands for the form itself: if its show logic was
// active when the lock began, it is released again. The other slots get their recorded state back.
// Before any lock the count is 0 and nothing happens.
void TF_DetailGridBase::restauraEstados() {
    for (int i = 0; i < m_savedObjectsCount; ++i) {
        TSavedObject& s = m_savedObjects[size_t(i)];
        if (i == 0) {
            if (s.OnShow)
                m_showHandlerHeld = false;
            continue;
        }
        QObject* o = s.SavedObject;
        if (!o)
            continue;
        if (s.SavedClass == QStringLiteral("TSpeedButton"))
            static_cast<QToolButton*>(o)->setEnabled(s.Enabled);
        else if (s.SavedClass == QStringLiteral("TMenuItem"))
            static_cast<QAction*>(o)->setEnabled(s.Enabled);
        else if (s.SavedClass == QStringLiteral("TDBGrid"))
            static_cast<TDBGrid*>(o)->SetReadOnly(s.ReadOnly);
        else if (s.SavedClass == QStringLiteral("TDBCodeEdit")) {
            auto* c = static_cast<TDBCodeEdit*>(o);
            c->SetReadOnly(s.ReadOnly);
            // Set after SetReadOnly, so that the recorded state of the button is the one that
            // remains.
            c->Button()->setEnabled(s.Enabled);
        }
    }
}

void TF_DetailGridBase::NovoRegistro(TQuery& query) {
    if (m_variante5)
        MainTable = &query;
    leiaPermissoes();
    restauraEstados();
    // Emptied once the states are restored, so a later call does not apply them again.
    m_savedObjectsCount = 0;
    MainTable = &query;
    // A new record never locks the form; only AlteraRegistro asks for that.
    m_saveObjectsNow = false;
    Novo();
    exec();
    // exec() returns when the form closes, and an insert that was not saved is dropped here.
    if (editando(MainTable))
        MainTable->Cancel();
}

void TF_DetailGridBase::AlteraRegistro(TQuery& query) {
    MainTable = &query;
    leiaPermissoes();
    // Lets the show logic run for this display; if the form is locked again, FormActivate sets the
    // hold after the show.
    if (m_showHandlerHeld && m_savedObjects[0].OnShow)
        m_showHandlerHeld = false;
    // Only a request: FormActivate does the locking once the form is shown.
    m_saveObjectsNow = NO_Update;
    Altera();
    exec();
    if (editando(MainTable))
        MainTable->Cancel();
}

void TF_DetailGridBase::Novo() {
    MainTable->Insert();
}

void TF_DetailGridBase::Altera() {
    MainTable->Edit();
}

void TF_DetailGridBase::Cancela() {
    MainTable->CancelUpdates();
}

void TF_DetailGridBase::Grava() {
    if (!m_variante5)
        ExecutaOnExit();
    TDatabase& db = MainTable->Database();
    try {
        // A transaction already open is used as it is, and the commit or rollback below ends it.
        if (!db.InTransaction())
            db.StartTransaction();
        if (editando(MainTable))
            MainTable->Post();
        MainTable->ApplyUpdates();
        // Runs inside the transaction, so an exception from it rolls the save back. The argument
        // is false for a save and true for a deletion.
        if (OnCommit)
            OnCommit(false);
        if (db.InTransaction())
            db.Commit();
    } catch (...) {
        if (db.InTransaction())
            db.Rollback();
        // Puts the record back into edit state so that the user can correct it and save again.
        Altera();
        throw;
    }
    // Comes after the database commit: until then a failure must still find the updates in the
    // cache.
    MainTable->CommitUpdates();
}

void TF_DetailGridBase::excluiRegistro(TQuery& query, bool pergunta, int retorno) {
    // `retorno` counts only when no question is asked; any answer but mrYes returns before
    // MainTable is touched.
    const int resposta = pergunta ? MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) : retorno;
    if (resposta != mrYes)
        return;
    MainTable = &query;
    TDatabase& db = MainTable->Database();
    try {
        if (!db.InTransaction())
            db.StartTransaction();
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit)
            OnCommit(true);
        if (db.InTransaction())
            db.Commit();
    } catch (...) {
        if (db.InTransaction())
            db.Rollback();
        // Discards the cached deletion together with the query's other pending updates.
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

// Finishes the focused edit as if the user had left the field. The handler is held aside while the
// focus is cleared, then called directly, so that it runs once and its exception reaches the
// caller, which stops the save. Handler and focus are given back either way.
void TF_DetailGridBase::ExecutaOnExit() {
    QWidget* controle = focusWidget();
    std::optional<ManejoSaida> manejo = manejoSaida(controle);
    if (manejo)
        manejo->detach();
    auto devolve = [&] {
        if (manejo)
            manejo->attach();
        // Checked again at this point, because the handler may have disabled or hidden the
        // control.
        if ((manejo || m_variante5) && podeFocar(controle))
            controle->setFocus();
    };
    try {
        if (controle && (manejo || m_variante5))
            controle->clearFocus();
        if (manejo)
            manejo->run();
    } catch (...) {
        // Without this a failing handler would stay detached and not run at the next exit.
        devolve();
        throw;
    }
    devolve();
}

void TF_DetailGridBase::B_NovoClick() {
    if (m_variante5)
        ExecutaOnExit();
    // If the save throws, Novo is not reached and the form stays on the current record.
    Grava();
    Novo();
    // Called directly, as the window is already visible, to put the focus back on the first field.
    FormShow();
}

void TF_DetailGridBase::B_GravaClick() {
    if (m_variante5)
        ExecutaOnExit();
    // An exception here skips close(), so the form stays open with the data.
    Grava();
    close();
}

void TF_DetailGridBase::B_SairClick() {
    close();
}

void TF_DetailGridBase::FormShow() {
    TF_FrameForm::FormShow();
    if (m_variante5) {
        if (podeFocar(FirstTabField))
            FirstTabField->setFocus();
        return;
    }
    try {
        if (FirstTabField && FirstTabField->isEnabled() && podeFocar(FirstTabField))
            FirstTabField->setFocus();
    } catch (...) {
        // a field that cannot take the focus is no reason to stop showing the form
    }
}

void TF_DetailGridBase::showEvent(QShowEvent* event) {
    if (m_showHandlerHeld && !event->spontaneous())
        QDialog::showEvent(event); // the derived screen's show logic stays aside
    else
        TF_FrameForm::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window,
    // and must not count as a new opening.
    if (!event->spontaneous())
        Executa([this] { FormActivate(); });
}

// Locks the form when AlteraRegistro asked for it. Each state is recorded before it is changed, as
// restauraEstados has no other source for it.
void TF_DetailGridBase::FormActivate() {
    if (!m_saveObjectsNow)
        return;
    raise();
    activateWindow();
    m_savedObjects[0] = TSavedObject{};
    // Remembers whether the show logic was active before this lock; only then may the restore
    // release it.
    m_savedObjects[0].OnShow = !m_showHandlerHeld;
    m_showHandlerHeld = true;
    m_savedObjectsCount = 1;
    for (QObject* o : findChildren<QObject*>()) {
        const QString classe = classeExata(o);
        // B_Sair and Sair1 stay enabled so that the user can leave the locked form.
        if (classe.isEmpty() || o == B_Sair || o == Sair1)
            continue;
        if (m_savedObjectsCount >= MaxSavedObjects)
            break;
        TSavedObject& s = m_savedObjects[size_t(m_savedObjectsCount)];
        s = TSavedObject{};
        s.SavedObject = o;
        s.SavedClass = classe;
        if (classe == QStringLiteral("TSpeedButton")) {
            auto* b = static_cast<QToolButton*>(o);
            s.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (classe == QStringLiteral("TMenuItem")) {
            auto* a = static_cast<QAction*>(o);
            s.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (classe == QStringLiteral("TDBGrid")) {
            auto* g = static_cast<TDBGrid*>(o);
            s.ReadOnly = g->ReadOnly();
            g->SetReadOnly(true);
        } else {
            auto* c = static_cast<TDBCodeEdit*>(o);
            s.ReadOnly = c->ReadOnly();
            s.Enabled = c->Button()->isEnabled();
            c->SetReadOnly(true);
        }
        ++m_savedObjectsCount;
    }
    // Cleared so that a further activation does not record the locked states as the original ones.
    m_saveObjectsNow = false;
}

void TF_DetailGridBase::FormCloseQuery(bool& canClose) {
    TF_FrameForm::FormCloseQuery(canClose);
    // Without a query or the right to update, the form closes with no question.
    if (!MainTable || NO_Update)
        return;
    // Brings the value still being typed into the record, so that the check below sees it.
    if (m_variante5 && editando(MainTable))
        ExecutaOnExit();
    if (MainTable->CachedUpdates() && (MainTable->UpdatesPending() || RegistroAlterado(MainTable))) {
        switch (MessageDlg(TextoGravar(), mtConfirmation, mbYesNoCancel)) {
        case mrYes:
            Grava();
            break;
        case mrNo:
            Cancela();
            break;
        // Any other answer, such as Cancel, keeps the form open with the changes pending.
        default:
            canClose = false;
            break;
        }
    }
}

void TF_DetailGridBase::FormKeyPress(QObject* sender, QChar& key) {
    EnterComoTab(sender, key, true);
}
