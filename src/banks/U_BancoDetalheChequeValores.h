#pragma once

#include "framework/forms/C_Global_Form.h"

class QLabel;
class QToolButton;
class TDBSpinEdit;

// The components of the dialogs that place one item of the cheque: its line and its column.
class TCF_BancoDetalheChequeValores : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TCF_BancoDetalheChequeValores(QWidget* parent = nullptr);

    QToolButton* B_Ok = nullptr;
    QToolButton* B_Cancel = nullptr;
    QLabel* Label1 = nullptr; // "Linha"
    TDBSpinEdit* AdrockDBSpinEdit1 = nullptr;
    QLabel* Label2 = nullptr; // "Coluna"
    TDBSpinEdit* AdrockDBSpinEdit2 = nullptr;
};

// Line and column of the cheque's amount (LINHA_VALOR, COLUNA_VALOR) on the register's bank
// row. The spin edits write into the row as they change; neither button stores or undoes
// anything: the bank screen's save or cancel decides. The derived dialogs place the other items.
class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    explicit TF_BancoDetalheChequeValores(QWidget* parent = nullptr);

    void FormCreate() override;
    void FormShow() override;
    virtual void B_OkClick();
    virtual void B_CancelClick();

protected:
    // The bank-row columns of the item's line and column.
    virtual QString CampoLinha() const { return QStringLiteral("LINHA_VALOR"); }
    virtual QString CampoColuna() const { return QStringLiteral("COLUNA_VALOR"); }
};

// First line of the amount in words.
class TF_BancoDetalheChequeExtenso1 : public TF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    explicit TF_BancoDetalheChequeExtenso1(QWidget* parent = nullptr);

protected:
    QString CampoLinha() const override { return QStringLiteral("LINHA_EXTENSO1"); }
    QString CampoColuna() const override { return QStringLiteral("COLUNA_EXTENSO1"); }
};

// Second line of the amount in words.
class TF_BancoDetalheChequeExtenso2 : public TF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    explicit TF_BancoDetalheChequeExtenso2(QWidget* parent = nullptr);

protected:
    QString CampoLinha() const override { return QStringLiteral("LINHA_EXTENSO2"); }
    QString CampoColuna() const override { return QStringLiteral("COLUNA_EXTENSO2"); }
};

// The payee.
class TF_BancoDetalheChequeNominal : public TF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    explicit TF_BancoDetalheChequeNominal(QWidget* parent = nullptr);

protected:
    QString CampoLinha() const override { return QStringLiteral("LINHA_NOMINAL"); }
    QString CampoColuna() const override { return QStringLiteral("COLUNA_NOMINAL"); }
};

// Place, day and month.
class TF_BancoDetalheChequeData : public TF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    explicit TF_BancoDetalheChequeData(QWidget* parent = nullptr);

protected:
    QString CampoLinha() const override { return QStringLiteral("LINHA_DATA"); }
    QString CampoColuna() const override { return QStringLiteral("COLUNA_DATA"); }
};

// The year.
class TF_BancoDetalheChequeAno : public TF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    explicit TF_BancoDetalheChequeAno(QWidget* parent = nullptr);

protected:
    QString CampoLinha() const override { return QStringLiteral("LINHA_ANO"); }
    QString CampoColuna() const override { return QStringLiteral("COLUNA_ANO"); }
};
