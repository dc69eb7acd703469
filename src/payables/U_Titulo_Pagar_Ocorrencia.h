#pragma once

#include "framework/forms/C_Form5.h"

class QPlainTextEdit;

// The observation of an occurrence, read in full ("Observação"): a read-only memo, emptied when
// the screen is created. Made for one showing and released after it.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* parent = nullptr);

    QPlainTextEdit* mObservacao = nullptr;
};
