#include "dda/DdaImportProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace kerva {

DdaImportProgress::DdaImportProgress(QWidget* parent) : m_parent(parent) {}

DdaImportProgress::~DdaImportProgress() {
    end();
}

void DdaImportProgress::begin(int linhas, int itens) {
    end();
    if (linhas <= LimiteLinhas)
        return;
    m_dialog = new QProgressDialog(QStringLiteral("Importando o arquivo DDA..."), QStringLiteral("Cancelar"),
                                   0, itens, m_parent);
    m_dialog->setObjectName(QStringLiteral("ProgressoImportacaoDDA"));
    m_dialog->setWindowTitle(QStringLiteral("Importar Arquivo DDA"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

bool DdaImportProgress::step(int itensGravados) {
    if (!m_dialog)
        return true;
    // A batch reports its items at once: the dialog moves when a step of 0.5% is reached (a
    // modal progress dialog handles the pending events, the cancel button, in setValue).
    const int passo = std::max(1, m_dialog->maximum() / 200);
    if (itensGravados < m_dialog->maximum() && itensGravados - m_dialog->value() < passo)
        return !m_dialog->wasCanceled();
    m_dialog->setValue(itensGravados);
    if (m_dialog->windowModality() == Qt::NonModal)
        QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void DdaImportProgress::end() {
    if (m_dialog) {
        m_dialog->hide();
        delete m_dialog.data();
    }
    m_dialog = nullptr;
}

} // namespace kerva
