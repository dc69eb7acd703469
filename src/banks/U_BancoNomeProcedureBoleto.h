#pragma once

#include "framework/forms/C_Global_Form.h"

#include <QVariant>

class QLabel;
class QToolButton;
class TDBEdit;

// The procedure-name dialog's components.
class TCF_BancoNomeProcedureBoleto : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TCF_BancoNomeProcedureBoleto(QWidget* parent = nullptr);

    QToolButton* B_Ok = nullptr;
    QToolButton* B_Cancel = nullptr;
    QLabel* Label1 = nullptr;
    TDBEdit* DBEdit1 = nullptr; // PROCEDURE_IMPRIME_BOLETO
};

// The name of the procedure that prints the bank's boletos, on the register's bank row. "&Ok"
// posts the row into the register's cache (the bank screen's save or cancel decides later);
// "&Cancela" (or any other way of closing) leaves the row as the dialog found it.
class TF_BancoNomeProcedureBoleto : public TCF_BancoNomeProcedureBoleto {
    Q_OBJECT
public:
    explicit TF_BancoNomeProcedureBoleto(QWidget* parent = nullptr);

    void FormCreate() override;
    void FormShow() override;
    virtual void B_OkClick();
    virtual void B_CancelClick();
    void FormClose() override;

private:
    QVariant m_original;
    bool m_confirmado = false;
};
