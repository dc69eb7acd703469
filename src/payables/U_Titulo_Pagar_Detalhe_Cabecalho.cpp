// The header of the payable detail screen: key, approval, local company, company, species,
// number, supplier, origin, contract and enrolment.

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

using namespace kerva::payables::detalhe;

void TF_Titulo_Pagar_Detalhe::CriaCabecalho() {
    TDataSource* ds = FonteTitulo(this);
    pnlCabecalho = Nomeado(new QFrame(this), "pnlCabecalho");
    FormLayout->addWidget(pnlCabecalho);
    auto* g = new QGridLayout(pnlCabecalho);
    g->setContentsMargins(8, 6, 8, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);

    // a code edit with its lookup button and the description beside
    auto codigo = [&](int linha, QLabel* rotulo, TDBEdit* edit, QToolButton* botao, QWidget* descricao) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(edit);
        h->addWidget(botao);
        if (descricao)
            h->addWidget(descricao, 1);
        else
            h->addStretch(1);
        g->addWidget(rotulo, linha, 0);
        g->addLayout(h, linha, 1, 1, 3);
        rotulo->setBuddy(edit);
    };

    lblChave = Rotulo(pnlCabecalho, "lblChave", tr("Chave"));
    DBText1 = Texto(pnlCabecalho, "DBText1", ds, "SEQUENCIAL_TITULO_PAGAR", 90);
    QFont negrito = DBText1->font();
    negrito.setBold(true);
    DBText1->setFont(negrito);
    lblSituacao = Rotulo(pnlCabecalho, "lblSituacao", tr("Situação"));
    dbtSituacao = Texto(pnlCabecalho, "dbtSituacao", ds, "SITUACAO", 110);
    dbtSituacao->setFont(negrito);
    g->addWidget(lblChave, 0, 0);
    auto* h0 = new QHBoxLayout;
    h0->addWidget(DBText1);
    h0->addSpacing(16);
    h0->addWidget(lblSituacao);
    h0->addWidget(dbtSituacao);
    h0->addStretch(1);
    g->addLayout(h0, 0, 1, 1, 3);

    lblLocal = Rotulo(pnlCabecalho, "lblLocal", tr("Local"));
    DBEdit13 = Edit(pnlCabecalho, "DBEdit13", ds, "CODIGO_EMPRESA_LOCAL", 60);
    B_Local = BotaoPesquisa(pnlCabecalho, "B_Local");
    dbtLocal = Texto(pnlCabecalho, "dbtLocal", ds, "RAZAO_SOCIAL_LOCAL", 260);
    codigo(1, lblLocal, DBEdit13, B_Local, dbtLocal);

    lblEmpresa = Rotulo(pnlCabecalho, "lblEmpresa", tr("Empresa"));
    DBEdit20 = Edit(pnlCabecalho, "DBEdit20", ds, "CODIGO_EMPRESA", 60);
    b_Empresa = BotaoPesquisa(pnlCabecalho, "b_Empresa");
    dbtEmpresa = Texto(pnlCabecalho, "dbtEmpresa", ds, "RAZAO_SOCIAL_EMPRESA", 260);
    codigo(2, lblEmpresa, DBEdit20, b_Empresa, dbtEmpresa);

    lblEspecie = Rotulo(pnlCabecalho, "lblEspecie", tr("Espécie"));
    DBEdit15 = Edit(pnlCabecalho, "DBEdit15", ds, "CODIGO_ESPECIE", 60);
    B_Especie = BotaoPesquisa(pnlCabecalho, "B_Especie");
    dbtEspecie = Texto(pnlCabecalho, "dbtEspecie", ds, "DESCRICAO_ESPECIE_TITULO", 160);
    lblNumero = Rotulo(pnlCabecalho, "lblNumero", tr("Número"));
    DBEdit1 = Edit(pnlCabecalho, "DBEdit1", ds, "NUMERO_TITULO", 150);
    lblNumero->setBuddy(DBEdit1);
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(DBEdit15);
        h->addWidget(B_Especie);
        h->addWidget(dbtEspecie, 1);
        h->addSpacing(12);
        h->addWidget(lblNumero);
        h->addWidget(DBEdit1);
        g->addWidget(lblEspecie, 3, 0);
        g->addLayout(h, 3, 1, 1, 3);
        lblEspecie->setBuddy(DBEdit15);
    }

    lblFornecedor = Rotulo(pnlCabecalho, "lblFornecedor", tr("Fornecedor"));
    DBEdit2 = Edit(pnlCabecalho, "DBEdit2", ds, "CODIGO_FORNECEDOR", 60);
    b_Fornecedor = BotaoPesquisa(pnlCabecalho, "b_Fornecedor");
    dbtFornecedor = Texto(pnlCabecalho, "dbtFornecedor", ds, "RAZAO_SOCIAL_FORNECEDOR", 200);
    dbtCnpjFornecedor = Texto(pnlCabecalho, "dbtCnpjFornecedor", ds, "CGC_FORNECEDOR", 130);
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(DBEdit2);
        h->addWidget(b_Fornecedor);
        h->addWidget(dbtFornecedor, 1);
        h->addWidget(dbtCnpjFornecedor);
        g->addWidget(lblFornecedor, 4, 0);
        g->addLayout(h, 4, 1, 1, 3);
        lblFornecedor->setBuddy(DBEdit2);
    }

    lblContrato = Rotulo(pnlCabecalho, "lblContrato", tr("Contrato"));
    DBEdit18 = Edit(pnlCabecalho, "DBEdit18", ds, "ID_CONTRATO", 80);
    B_Contrato = BotaoPesquisa(pnlCabecalho, "B_Contrato");
    lblMatricula = Rotulo(pnlCabecalho, "lblMatricula", tr("Documento"));
    dbdtDocumento = Edit(pnlCabecalho, "dbdtDocumento", ds, "DOCUMENTO", 100);
    b_Matricula = BotaoPesquisa(pnlCabecalho, "b_Matricula");
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(lblContrato);
        h->addWidget(DBEdit18);
        h->addWidget(B_Contrato);
        h->addSpacing(12);
        h->addWidget(lblMatricula);
        h->addWidget(dbdtDocumento);
        h->addWidget(b_Matricula);
        h->addStretch(1);
        g->addLayout(h, 5, 1, 1, 3);
        lblContrato->setBuddy(DBEdit18);
        lblMatricula->setBuddy(dbdtDocumento);
    }
    for (QWidget* w :
         QList<QWidget*>{lblContrato, DBEdit18, B_Contrato, lblMatricula, dbdtDocumento, b_Matricula})
        w->hide();

    RG_Origem = Controle<TDBRadioGroup>(pnlCabecalho, "RG_Origem", ds, "ORIGEM");
    RG_Origem->setTitle(tr("Origem"));
    RG_Origem->SetColumns(2);
    g->addWidget(RG_Origem, 0, 4, 6, 1, Qt::AlignTop);
    g->setColumnStretch(3, 1);
}
