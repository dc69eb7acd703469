#pragma once

#include "framework/C_Consult_Form5.h"

// The DDA screen: the imported DDA items of a company and period beside their payable titles.
class TF_IntegracaoDDA : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoDDA(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

extern TF_IntegracaoDDA* F_IntegracaoDDA;
