#pragma once

#include "framework/forms/C_Form5.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDBEdit;

// The cheque layout screen's components: a drawn cheque whose items are buttons, and the number
// of lines and the width of one cheque.
class TCF_BancoDetalheCheque : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_BancoDetalheCheque(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QPushButton* SpeedButton1 = nullptr; // amount
    QPushButton* SpeedButton2 = nullptr; // amount in words, first line
    QPushButton* SpeedButton3 = nullptr; // amount in words, second line
    QPushButton* SpeedButton4 = nullptr; // payee
    QPushButton* SpeedButton5 = nullptr; // place, day and month
    QPushButton* Button1 = nullptr;      // year
    QLabel* Label1 = nullptr;            // "Pague por este cheque"
    QLabel* Label2 = nullptr;            // "Nominal a"
    QLabel* Label3 = nullptr;            // "Assinatura"
    QLabel* Label4 = nullptr;            // "Quantidade Linhas"
    TDBEdit* DBEdit1 = nullptr;          // QUANTIDADE_LINHAS
    QLabel* Label5 = nullptr;            // "Largura"
    TDBEdit* DBEdit2 = nullptr;          // LARGURA

    QToolButton* BotaoSair() const { return B_Sair; }
};

// Where each item of a pre-printed cheque is printed, on the register's bank row: each item
// opens the dialog of its line and column. The values reach the database only through the bank
// screen's save.
class TF_BancoDetalheCheque : public TCF_BancoDetalheCheque {
    Q_OBJECT
public:
    explicit TF_BancoDetalheCheque(QWidget* parent = nullptr);

    void FormCreate() override;
    void FormCloseQuery(bool& canClose) override;
    virtual void SpeedButton1Click();
    virtual void SpeedButton2Click();
    virtual void SpeedButton3Click();
    virtual void SpeedButton4Click();
    virtual void SpeedButton5Click();
    virtual void Button1Click();

private:
    template <class D> void abreDialogo();
};
