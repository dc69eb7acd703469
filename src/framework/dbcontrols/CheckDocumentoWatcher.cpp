/*
 * Guards the exit of one edit with a validator function, along two paths. A data-aware edit has
 * its OnExit replaced by a wrapper that checks first and then runs the kept handler; another line
 * edit gets an event filter that judges its FocusOut events. Both paths ask confere, which also
 * reports a refusal. The mode set in SetFocusControl tells devolve what to undo, so control, mode
 * and kept handler must change together.
 */
#include "framework/dbcontrols/CheckDocumentoWatcher.h"

#include "framework/core/Exceptions.h"
#include "framework/widgets/Guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <stdexcept>

TCheckDocumentoWatcher::TCheckDocumentoWatcher(TValidador valida, QObject* parent)
    : QObject(parent), m_valida(std::move(valida)) {}

TCheckDocumentoWatcher::~TCheckDocumentoWatcher() {
    devolve();
}

TNotifyEvent* TCheckDocumentoWatcher::manejoSaida() const {
    if (auto* e = qobject_cast<TDBEdit*>(m_control.data()))
        return &e->OnExit;
    if (auto* m = qobject_cast<TDBMemo*>(m_control.data()))
        return &m->OnExit;
    return nullptr;
}

void TCheckDocumentoWatcher::SetFocusControl(QWidget* control) {
    if (control == m_control)
        return;
    const bool dadosVinculados = qobject_cast<TDBEdit*>(control) || qobject_cast<TDBMemo*>(control);
    // The type is tested before devolve runs, so a rejected control leaves the current watch
    // untouched.
    if (control && !dadosVinculados && !qobject_cast<QLineEdit*>(control))
        throw std::invalid_argument("TCheckDocumentoWatcher: FocusControl must be an edit");
    devolve();
    if (!control)
        return;

    m_control = control;
    // QObject emits destroyed from its own destructor, when the derived edit and its OnExit member
    // are already gone. The slot therefore only resets state and must not hand the handler back.
    m_destruido = connect(control, &QObject::destroyed, this, [this] {
        // its handler went with it
        m_guardado = nullptr;
        m_modo = TModo::Nenhum;
        m_control = nullptr;
    });
    if (dadosVinculados) {
        m_modo = TModo::OnExit;
        // manejoSaida reads m_control, so that has to be set first; the casts above guarantee a
        // non-null result here.
        TNotifyEvent* saida = manejoSaida();
        m_guardado = std::move(*saida);
        *saida = [this](QObject* sender) {
            if (!confere())
                Abort();
            if (m_guardado)
                m_guardado(sender);
        };
    } else {
        m_modo = TModo::Foco;
        control->installEventFilter(this);
    }
}

void TCheckDocumentoWatcher::devolve() {
    if (m_control) {
        if (m_modo == TModo::OnExit) {
            if (TNotifyEvent* saida = manejoSaida())
                *saida = std::move(m_guardado);
        } else if (m_modo == TModo::Foco) {
            m_control->removeEventFilter(this);
        }
    }
    disconnect(m_destruido);
    m_guardado = nullptr;
    m_modo = TModo::Nenhum;
    m_control = nullptr;
}

bool TCheckDocumentoWatcher::confere() {
    QString texto;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control.data()))
        texto = memo->toPlainText();
    else if (auto* edit = qobject_cast<QLineEdit*>(m_control.data()))
        texto = edit->text();
    if (!m_valida || m_valida(texto))
        return true;

    if (OnError)
        RunGuarded([this] { OnError(this); }); // a handler that aborts does not undo the refusal
    else
        Beep();
    // The casts are repeated because OnError may have destroyed the edit or changed the watched
    // control; a cleared pointer simply selects nothing.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_control.data()))
        memo->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(m_control.data()))
        edit->selectAll();
    return false;
}

bool TCheckDocumentoWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (m_modo != TModo::Foco || watched != m_control || event->type() != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);
    const auto motivo = static_cast<QFocusEvent*>(event)->reason();
    // Switching windows, opening a popup or hiding the edit is not leaving it, so no check runs.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || !m_control->isVisible())
        return false;

    // After a refusal m_control can still be null, when OnError destroyed the edit or stopped the
    // watch.
    if (confere() || !m_control)
        return false;
    // refused: the edit never hears that it was left, and gets the focus back
    m_control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_control.data()))
        edit->selectAll();
    return true;
}

void TCheckDocumentoWatcher::Beep() {
    QApplication::beep();
}
