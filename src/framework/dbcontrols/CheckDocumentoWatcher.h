#pragma once

#include "framework/dbcontrols/DBControls.h"

#include <QObject>
#include <QPointer>
#include <functional>

// Checks the taxpayer number (CPF or CNPJ) typed in an edit when the edit is left. Set at run
// time, after the edit's own handlers are bound:
//
//   auto* cpf = new TCheckDocumentoWatcher(&TCheckCPF::IsValid, this);
//   cpf->OnError = [this](QObject*) { ... };
//   cpf->SetFocusControl(DBEdit2);
//
// A number that does not pass calls OnError (the system beep when none), selects the text and
// keeps the focus in the edit; a number that passes lets the edit's own exit run. With a
// data-aware edit (TDBEdit, TDBMemo) the watcher takes over its OnExit and runs the kept handler
// after a passing check; the refusal is the control's Abort. With any other QLineEdit it watches
// the focus leaving: a refused exit does not reach the edit (no editingFinished), a passing one
// goes on as usual. Clearing or changing FocusControl, or destroying the watcher, gives the edit
// its handler back; a destroyed edit is forgotten.
class TCheckDocumentoWatcher : public QObject {
    Q_OBJECT
public:
    using TValidador = std::function<bool(const QString& numero)>;

    explicit TCheckDocumentoWatcher(TValidador valida, QObject* parent = nullptr);
    ~TCheckDocumentoWatcher() override;

    QWidget* FocusControl() const { return m_control; }
    // A TDBEdit, a TDBMemo or a QLineEdit; nullptr stops watching. Any other control is refused
    // with std::invalid_argument.
    void SetFocusControl(QWidget* control);

    // Called, with the watcher as sender, when the watched edit is left with a number that
    // does not pass.
    TNotifyEvent OnError;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void Beep();

private:
    enum class TModo { Nenhum, OnExit, Foco };
    bool confere(); // the edit's text passes; otherwise reports it and selects it
    void devolve(); // the edit gets back what the watcher took
    TNotifyEvent* manejoSaida() const;

    TValidador m_valida;
    QPointer<QWidget> m_control;
    TModo m_modo = TModo::Nenhum;
    TNotifyEvent m_guardado; // the edit's own exit handler, while the watcher holds it
    QMetaObject::Connection m_destruido;
};
