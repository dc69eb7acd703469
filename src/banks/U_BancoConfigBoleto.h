#pragma once

#include "framework/forms/C_DetailGrid5.h"

class QLabel;
class QToolButton;
class TDBEdit;
class TDBRadioGroup;

// The layout-row screen's components: order, column name with its lookup, caption, position,
// size and kind of one boleto layout row.
class TCF_BancoConfigBoleto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_BancoConfigBoleto(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TDBEdit* DBEdit1 = nullptr; // ORDEM
    QLabel* Label2 = nullptr;
    TDBEdit* DBEdit2 = nullptr; // NOME_CAMPO ("Campo")
    QToolButton* B_Campo = nullptr;
    QLabel* Label3 = nullptr;
    TDBEdit* DBEdit3 = nullptr; // DESCRICAO
    QLabel* Label4 = nullptr;
    TDBEdit* DBEdit4 = nullptr; // POSICAO
    QLabel* Label5 = nullptr;
    TDBEdit* DBEdit5 = nullptr;           // TAMANHO
    TDBRadioGroup* RadioGroup1 = nullptr; // TIPO: 0 bar code, 1 typable line
};

// One boleto layout row of the bank screen's Q_Config_Boleto (through its DS_Config_Boleto). The
// column it names must be a column of the payment-instruction row, which the payment modality
// screen fills with the piece. Closing reads the bank's rows again.
class TF_BancoConfigBoleto : public TCF_BancoConfigBoleto {
    Q_OBJECT
public:
    explicit TF_BancoConfigBoleto(QWidget* parent = nullptr);
    ~TF_BancoConfigBoleto() override;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    virtual void B_CampoClick();
    virtual void DBEdit2Exit();

    // "Nome de Campo Inválido!"
    static QString MensagemCampoInvalido();
};

// The layout-row screen of the live bank screen (null while none is open).
extern TF_BancoConfigBoleto* F_BancoConfigBoleto;
