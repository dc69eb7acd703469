#pragma once

#include "framework/forms/C_Global_Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QToolButton;
class TNumEdit;

// The copy dialog's components: the source bank (filled by the caller), the kinds to copy and
// the destination bank.
class TCF_BancoCopiaConfigBoleto : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TCF_BancoCopiaConfigBoleto(QWidget* parent = nullptr);

    QToolButton* B_Ok = nullptr;
    QToolButton* B_Cancel = nullptr;
    QGroupBox* GroupBox1 = nullptr; // "Banco Origem"
    QLabel* L_BancoOrigem = nullptr;
    QLabel* L_NomeBancoOrigem = nullptr;
    QGroupBox* GroupBox2 = nullptr; // "Tipo Origem"
    QCheckBox* CheckBox1 = nullptr; // "Código de Barras"
    QCheckBox* CheckBox2 = nullptr; // "Linha Digitável"
    QGroupBox* GroupBox3 = nullptr; // "Banco Destino"
    TNumEdit* NumEdit1 = nullptr;
    QToolButton* b_banco = nullptr;
    QLabel* Label36 = nullptr;
};

// Copies the boleto layout of the register's current bank (the source) to another bank: the
// chosen kinds (bar code, typable line) replace the destination's rows of those kinds. Every
// question comes before anything is written; the writing is one transaction.
class TF_BancoCopiaConfigBoleto : public TCF_BancoCopiaConfigBoleto {
    Q_OBJECT
public:
    explicit TF_BancoCopiaConfigBoleto(QWidget* parent = nullptr);

    void FormShow() override;
    virtual void B_OkClick();
    virtual void B_CancelClick();
    virtual void b_bancoClick();
    virtual void NumEdit1Exit();
};
