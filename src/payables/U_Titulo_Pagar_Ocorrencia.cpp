/*
 * Shows one text in a read-only box that fills the window; no text is loaded here, so it comes in
 * through the public mObservacao pointer.
 */
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setWindowTitle(tr("Observação"));
    mObservacao = new QPlainTextEdit(this);
    mObservacao->setObjectName(QStringLiteral("mObservacao"));
    mObservacao->setReadOnly(true);
    mObservacao->clear();
    FormLayout->addWidget(mObservacao, 1);
    resize(520, 300);
}
