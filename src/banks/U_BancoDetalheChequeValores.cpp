/*
 * Edits the line and column at which one cheque item is printed. The base class builds a toolbar
 * and two spin edits, and FormCreate binds them to the bank row through the column names that
 * CampoLinha and CampoColuna return. A subclass for another item overrides those two names and
 * sets its own object name and title; the rest is inherited. The buttons only end the dialog.
 */
#include "banks/U_BancoDetalheChequeValores.h"

#include "banks/U_Banco.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

// ---------------------------------------------------------------- TCF_BancoDetalheChequeValores

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName("F_BancoDetalheChequeValores");
    setWindowTitle(tr("Informe os valores..."));
    // CustomizeWindowHint turns off the default title bar set, so just the title, the system menu
    // and the close button named here remain, with no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    CriaDivisorBarra(ToolBar1, "Template_Separator1");
    B_Ok = CriaBotaoBarra(ToolBar1, "B_Ok", tr("&Ok"), tr("Confirma os valores"), "dialog-ok");
    B_Cancel = CriaBotaoBarra(ToolBar1, "B_Cancel", tr("&Cancela"), tr("Fecha a janela"), "dialog-cancel");
    for (QToolButton* b : {B_Ok, B_Cancel})
        b->setMinimumSize(70, 26);

    auto* corpo = new QWidget(this);
    corpo->setObjectName("Panel1");
    auto* g = new QGridLayout(corpo);
    g->setContentsMargins(16, 12, 16, 14);
    g->setHorizontalSpacing(10);
    Label1 = new QLabel(tr("Linha"), corpo);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(tr("Coluna"), corpo);
    Label2->setObjectName("Label2");
    AdrockDBSpinEdit1 = new TDBSpinEdit(corpo);
    AdrockDBSpinEdit1->setObjectName("AdrockDBSpinEdit1");
    AdrockDBSpinEdit2 = new TDBSpinEdit(corpo);
    AdrockDBSpinEdit2->setObjectName("AdrockDBSpinEdit2");
    // Both edits take 0 to 9999, zero included. The range is set before FormCreate binds them, so
    // it already holds when the row's values arrive.
    for (TDBSpinEdit* e : {AdrockDBSpinEdit1, AdrockDBSpinEdit2}) {
        e->setRange(0, 9999);
        e->setFixedWidth(80);
    }
    Label1->setBuddy(AdrockDBSpinEdit1);
    Label2->setBuddy(AdrockDBSpinEdit2);
    g->addWidget(Label1, 0, 0);
    g->addWidget(AdrockDBSpinEdit1, 1, 0);
    g->addWidget(Label2, 0, 1);
    g->addWidget(AdrockDBSpinEdit2, 1, 1);
    // The empty third column takes the spare width, which keeps the two label and edit pairs
    // together on the left.
    g->setColumnStretch(2, 1);
    FormLayout->addWidget(corpo, 1);
    resize(230, 130);
}

// ---------------------------------------------------------------- TF_BancoDetalheChequeValores

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(QWidget* parent)
    : TCF_BancoDetalheChequeValores(parent) {
    connect(B_Ok, &QToolButton::clicked, this, [this] { Executa([this] { B_OkClick(); }); });
    connect(B_Cancel, &QToolButton::clicked, this, [this] { Executa([this] { B_CancelClick(); }); });
}

// Must run after the whole object is constructed. Inside this class's constructor a virtual call
// would not reach the subclass: the year's dialog would get LINHA_VALOR instead of LINHA_ANO and
// so move the amount.
void TF_BancoDetalheChequeValores::FormCreate() {
    TCF_BancoDetalheChequeValores::FormCreate();
    // bound here, once the derived dialog names its columns
    TDataSource* ds = F_Banco ? F_Banco->DS_MainTable : nullptr;
    AdrockDBSpinEdit1->SetDataSource(ds);
    AdrockDBSpinEdit1->SetDataField(CampoLinha());
    AdrockDBSpinEdit2->SetDataSource(ds);
    AdrockDBSpinEdit2->SetDataField(CampoColuna());
}

void TF_BancoDetalheChequeValores::FormShow() {
    TCF_BancoDetalheChequeValores::FormShow();
    AdrockDBSpinEdit1->setFocus();
    // With the old number selected, the first digit typed replaces it instead of being added to
    // it.
    AdrockDBSpinEdit1->selectAll();
}

void TF_BancoDetalheChequeValores::B_OkClick() {
    accept();
}

// Differs from B_OkClick only in the result code, which abreDialogo does not read.
void TF_BancoDetalheChequeValores::B_CancelClick() {
    reject();
}

// Runs after the base constructors, so this name and title replace the ones they set. The
// subclasses below follow the same pattern.
TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(QWidget* parent)
    : TF_BancoDetalheChequeValores(parent) {
    setObjectName("F_BancoDetalheChequeExtenso1");
    setWindowTitle(tr("Informe os Valores..."));
}

TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(QWidget* parent)
    : TF_BancoDetalheChequeValores(parent) {
    setObjectName("F_BancoDetalheChequeExtenso2");
    setWindowTitle(tr("Informe os Valores..."));
}

TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(QWidget* parent)
    : TF_BancoDetalheChequeValores(parent) {
    setObjectName("F_BancoDetalheChequeNominal");
    setWindowTitle(tr("Informe o Valor..."));
}

TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(QWidget* parent) : TF_BancoDetalheChequeValores(parent) {
    setObjectName("F_BancoDetalheChequeData");
    setWindowTitle(tr("Informe os Valores..."));
}

TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(QWidget* parent) : TF_BancoDetalheChequeValores(parent) {
    setObjectName("F_BancoDetalheChequeAno");
    setWindowTitle(tr("Informe os Valores..."));
}
