#pragma once

#include "framework/forms/C_DetailGrid5.h"

class QFrame;
class QLabel;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TDBGrid;
class TDBText;
class TDataSource;
class TQuery;
class TUpdateSQL;

// The bank screen's components: the bank's header fields, its boleto layout rows with their
// buttons, and the cheque and boleto models.
class TCF_BancoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_BancoDetalhe(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TDBEdit* DBEdit1 = nullptr; // CODIGO_BANCO
    QLabel* Label2 = nullptr;
    TDBEdit* DBEdit2 = nullptr; // NOME
    QLabel* Label3 = nullptr;
    TDBEdit* DBEdit3 = nullptr; // HOME_PAGE
    QLabel* Label4 = nullptr;
    TDBEdit* DBEdit4 = nullptr; // NUMERO_CONTA
    QToolButton* b_conta = nullptr;
    TDBText* DBText1 = nullptr; // NOME_CONTA_CORRENTE

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "Pagamento Eletrônico"
    QWidget* TabSheet2 = nullptr; // "Modelos"
    TDBGrid* DBGrid1 = nullptr;
    QToolButton* SpeedButton2 = nullptr; // adds a layout row
    QToolButton* SpeedButton3 = nullptr; // changes it
    QToolButton* SpeedButton4 = nullptr; // deletes it
    QFrame* Bevel1 = nullptr;
    QToolButton* SpeedButton6 = nullptr; // copies the layout to another bank
    QToolButton* B_Cheque = nullptr;
    QToolButton* B_Boleto = nullptr;

    TQuery* Q_Config_Boleto = nullptr;
    TDataSource* DS_Config_Boleto = nullptr;
    TUpdateSQL* Upd_Config_Boleto = nullptr;
};

// One bank of the register (the register's current row of MainTable, through its DS_MainTable),
// with its boleto layout rows (Q_Config_Boleto), which it adds, changes and deletes through the
// layout-row screen. A bank still being inserted is saved before a layout row refers to it.
class TF_BancoDetalhe : public TCF_BancoDetalhe {
    Q_OBJECT
public:
    explicit TF_BancoDetalhe(QWidget* parent = nullptr);
    ~TF_BancoDetalhe() override;

    void FormCreate() override;
    void FormShow() override;

    virtual void b_contaClick();
    virtual void DBEdit4Exit();
    virtual void SpeedButton2Click();
    virtual void SpeedButton3Click();
    virtual void SpeedButton4Click();
    virtual void SpeedButton6Click();
    virtual void B_ChequeClick();
    virtual void B_BoletoClick();
    virtual void Q_Config_BoletoAfterInsert();

    // Reads the bank's layout rows again (the bank row's current code).
    void ReabreConfigBoleto();

    // The statement of Q_Config_Boleto and the statements of its update object.
    static QStringList SqlConfigBoleto();

private:
    // Saves the bank row when it is being edited or inserted and puts it back in edit state.
    void gravaBanco();
};

// The bank screen of the live register (null while none is open).
extern TF_BancoDetalhe* F_BancoDetalhe;
