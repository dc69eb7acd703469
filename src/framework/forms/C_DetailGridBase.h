#pragma once

#include "framework/forms/C_Global_Form.h"

#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QToolButton;
class TQuery;

// A control whose state the read-only mode changed, with the state it had before.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass; // "TSpeedButton", "TMenuItem", "TDBGrid" or "TDBCodeEdit"
    bool Enabled = false;
    bool ReadOnly = false;
    bool OnShow = false; // entry 0: the form's show handler is held here
};
using TSavedObjects = std::vector<TSavedObject>;

// What the two detail form bases share: the modal edit of the current row of a query that the
// caller owns, saved through the query's cached updates inside a database transaction.
//
// The caller creates the form once, keeps it, and calls NovoRegistro / AlteraRegistro /
// ExcluiRegistro with its query (cached updates on, an update object with the row's statements,
// on "Data_Base"). When NovoRegistro or AlteraRegistro return, the form is closed and the query
// is in browse state.
//
// A user without the update right gets the form read-only: every tool button but B_Sair, every
// menu item but Sair1 disabled, every data grid read-only (exact classes only), every code edit
// read-only with its lookup button disabled, no closing question. The next NovoRegistro restores
// the recorded states.
class TF_DetailGridBase : public TF_FrameForm {
    Q_OBJECT
public:
    ~TF_DetailGridBase() override;

    void NovoRegistro(TQuery& query);
    void AlteraRegistro(TQuery& query);

    virtual void Novo();
    void Altera();
    // Posts the row, applies the cached updates, calls OnCommit(false) and commits, all in one
    // transaction (a caller's open transaction is committed too). On failure rolls back, puts
    // the row back into edit state with the typed values and re-raises.
    virtual void Grava();
    void Cancela();
    // Finishes the edit in the focused control and runs its exit handler once.
    virtual void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void FormShow() override;
    // Runs after every show; switches to read-only mode when the showing asked for it.
    virtual void FormActivate();
    void FormCloseQuery(bool& canClose) override;
    void FormKeyPress(QObject* sender, QChar& key) override;

    TQuery* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Called inside the save's transaction after the apply: true after a delete, false after a
    // save.
    std::function<void(bool)> OnCommit;

    static constexpr int MaxSavedObjects = 513;
    int SavedObjectsCount() const { return m_savedObjectsCount; }
    const TSavedObject& SavedObject(int i) const { return m_savedObjects.at(size_t(i)); }
    // False while a read-only activation holds the form's show handler aside.
    bool ShowHandlerActive() const { return !m_showHandlerHeld; }

    // Components (objectName = member name).
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* PopupMenu2 = nullptr; // for a child-row grid of the derived form
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

protected:
    // The variant of the second family (TF_DetailGrid5) differs in a few steps.
    TF_DetailGridBase(bool variante5, QWidget* parent);

    virtual QString TextoExcluir() const;
    virtual QString TextoGravar() const;
    void excluiRegistro(TQuery& query, bool pergunta, int retorno);
    void retranslateBase();

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    bool m_variante5 = false;

private:
    void restauraEstados();
    void leiaPermissoes();

    TSavedObjects m_savedObjects;
    int m_savedObjectsCount = 0;
    bool m_saveObjectsNow = false;
    bool m_showHandlerHeld = false;
};
