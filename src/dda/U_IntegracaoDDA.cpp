#include "dda/U_IntegracaoDDA.h"

#include <QEvent>

TF_IntegracaoDDA* F_IntegracaoDDA = nullptr;

TF_IntegracaoDDA::TF_IntegracaoDDA(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("F_IntegracaoDDA"));
    resize(1040, 536);
    retranslate();
}

void TF_IntegracaoDDA::retranslate() { setWindowTitle(tr("Integração DDA")); }

void TF_IntegracaoDDA::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Consult_Form5::changeEvent(event);
}
