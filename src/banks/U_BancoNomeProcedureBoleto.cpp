/*
 * Edits the PROCEDURE_IMPRIME_BOLETO column of the bank row and puts the old value back unless the
 * user confirms. FormShow takes the snapshot and clears the flag, B_OkClick sets the flag, and
 * FormClose reads both, so they depend on running in that order.
 */
#include "banks/U_BancoNomeProcedureBoleto.h"

#include "banks/U_Banco.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/ToolBar.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- TCF_BancoNomeProcedureBoleto

TCF_BancoNomeProcedureBoleto::TCF_BancoNomeProcedureBoleto(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName("F_BancoNomeProcedureBoleto");
    setWindowTitle(tr("Impressão de Boletos"));
    CriaDivisorBarra(ToolBar1, "Template_Separator1");
    B_Ok = CriaBotaoBarra(ToolBar1, "B_Ok", tr("&Ok"), tr("Confirma o nome"), "dialog-ok");
    B_Cancel = CriaBotaoBarra(ToolBar1, "B_Cancel", tr("&Cancela"), tr("Fecha sem alterar"), "dialog-cancel");
    for (QToolButton* b : {B_Ok, B_Cancel})
        b->setMinimumSize(70, 26);

    auto* corpo = new QWidget(this);
    corpo->setObjectName("Panel1");
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(10, 10, 10, 12);
    Label1 = new QLabel(tr("Nome do procedimento que imprimirá os Boletos"), corpo);
    Label1->setObjectName("Label1");
    DBEdit1 = new TDBEdit(corpo);
    DBEdit1->setObjectName("DBEdit1");
    DBEdit1->setMaxLength(100);
    Label1->setBuddy(DBEdit1);
    v->addWidget(Label1);
    v->addWidget(DBEdit1);
    v->addStretch(1);
    FormLayout->addWidget(corpo, 1);
    resize(400, 140);
}

// ---------------------------------------------------------------- TF_BancoNomeProcedureBoleto

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(QWidget* parent)
    : TCF_BancoNomeProcedureBoleto(parent) {
    connect(B_Ok, &QToolButton::clicked, this, [this] { Executa([this] { B_OkClick(); }); });
    connect(B_Cancel, &QToolButton::clicked, this, [this] { Executa([this] { B_CancelClick(); }); });
}

void TF_BancoNomeProcedureBoleto::FormCreate() {
    TCF_BancoNomeProcedureBoleto::FormCreate();
    if (F_Banco)
        DBEdit1->SetDataSource(F_Banco->DS_MainTable);
    DBEdit1->SetDataField("PROCEDURE_IMPRIME_BOLETO");
}

// Clearing the flag lets a dialog shown again start unconfirmed. The value is kept before the edit
// gets the focus, hence before any typing.
void TF_BancoNomeProcedureBoleto::FormShow() {
    TCF_BancoNomeProcedureBoleto::FormShow();
    m_confirmado = false;
    if (TField* f = DBEdit1->Field())
        m_original = f->Value();
    DBEdit1->setFocus();
}

// Posts only a row that is being edited or inserted, then reopens it for editing. The flag is set
// after both calls: if either throws, the dialog is not accepted and a later close still restores
// the old value.
void TF_BancoNomeProcedureBoleto::B_OkClick() {
    TQuery* banco = F_Banco->MainTable;
    if (banco->State() == dsEdit || banco->State() == dsInsert)
        banco->Post(); // into the register's cache; the register's before-post step runs
    banco->Edit();
    m_confirmado = true;
    accept();
}

// Restores nothing itself; that is left to FormClose.
void TF_BancoNomeProcedureBoleto::B_CancelClick() {
    reject();
}

// The pending text is dropped before the field is compared, so that it cannot be written over the
// restored value. For example, "A" changed to "B" and cancelled goes back to "A"; a field that
// still equals the snapshot is not written.
void TF_BancoNomeProcedureBoleto::FormClose() {
    TCF_BancoNomeProcedureBoleto::FormClose();
    if (m_confirmado)
        return;
    // closed without "&Ok": what was typed here does not stay in the bank row
    DBEdit1->DataLink().Reset();
    if (TField* f = DBEdit1->Field(); f && f->Value() != m_original)
        f->SetValue(m_original);
}
