// The header of the payable detail screen: key, approval, local company, company, species,
// number, supplier, origin, contract and enrolment.

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

using namespace kerva::payables::detalhe;

// Builds the header on a six-row grid: captions in column 0, fields across columns 1 to 3, and the
// origin group in column 4 beside all the rows. Widgets are bound to the title's data source as
// they are created, so no values are loaded here.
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
        // The edit, button and description share one nested row layout, so each line can have its
        // own widths without forcing them on the grid's columns.
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(edit);
        h->addWidget(botao);
        // Without a description a stretch takes up the spare width; otherwise the edit and its
        // button would be spread apart.
        if (descricao)
            h->addWidget(descricao, 1);
        else
            h->addStretch(1);
        g->addWidget(rotulo, linha, 0);
        g->addLayout(h, linha, 1, 1, 3);
        // The buddy link lets a mnemonic in the caption move the focus to the edit.
        rotulo->setBuddy(edit);
    };

    lblChave = Rotulo(pnlCabecalho, "lblChave", tr("Chave"));
    DBText1 = Texto(pnlCabecalho, "DBText1", ds, "SEQUENCIAL_TITULO_PAGAR", 90);
    // Copies the text's own font and changes only the weight, so family and size stay as they
    // were; the same font is then reused for the approval text.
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
    cdLocal = Codigo(pnlCabecalho, ds, "CODIGO_EMPRESA_LOCAL", "DBEdit13", 60, "B_Local", "dbtLocal",
                     "RAZAO_SOCIAL_LOCAL", 260);
    // The parts made by Codigo are also kept as separate members, since the layout below places
    // them one by one. The same pattern repeats for company, species, supplier, contract and
    // document.
    DBEdit13 = cdLocal->Edit();
    B_Local = cdLocal->Button();
    dbtLocal = TextoDe(cdLocal);
    codigo(1, lblLocal, DBEdit13, B_Local, dbtLocal);

    lblEmpresa = Rotulo(pnlCabecalho, "lblEmpresa", tr("Empresa"));
    cdEmpresa = Codigo(pnlCabecalho, ds, "CODIGO_EMPRESA", "DBEdit20", 60, "b_Empresa", "dbtEmpresa",
                       "RAZAO_SOCIAL_EMPRESA", 260);
    DBEdit20 = cdEmpresa->Edit();
    b_Empresa = cdEmpresa->Button();
    dbtEmpresa = TextoDe(cdEmpresa);
    codigo(2, lblEmpresa, DBEdit20, b_Empresa, dbtEmpresa);

    lblEspecie = Rotulo(pnlCabecalho, "lblEspecie", tr("Espécie"));
    cdEspecie = Codigo(pnlCabecalho, ds, "CODIGO_ESPECIE", "DBEdit15", 60, "B_Especie", "dbtEspecie",
                       "DESCRICAO_ESPECIE_TITULO", 160);
    DBEdit15 = cdEspecie->Edit();
    B_Especie = cdEspecie->Button();
    dbtEspecie = TextoDe(cdEspecie);
    lblNumero = Rotulo(pnlCabecalho, "lblNumero", tr("Número"));
    DBEdit1 = Edit(pnlCabecalho, "DBEdit1", ds, "NUMERO_TITULO", 150);
    lblNumero->setBuddy(DBEdit1);
    {
        // Built by hand because the species line also carries the title number, which the codigo
        // helper has no place for.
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
    cdFornecedor = Codigo(pnlCabecalho, ds, "CODIGO_FORNECEDOR", "DBEdit2", 60, "b_Fornecedor",
                          "dbtFornecedor", "RAZAO_SOCIAL_FORNECEDOR", 200);
    DBEdit2 = cdFornecedor->Edit();
    b_Fornecedor = cdFornecedor->Button();
    dbtFornecedor = TextoDe(cdFornecedor);
    // The supplier's registration number is a second read-only text on the same line, so this row
    // is also laid out without the helper.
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
    // No description field is passed here, so contract and document have only an edit and a
    // button.
    cdContrato = Codigo(pnlCabecalho, ds, "ID_CONTRATO", "DBEdit18", 80, "B_Contrato");
    DBEdit18 = cdContrato->Edit();
    B_Contrato = cdContrato->Button();
    lblMatricula = Rotulo(pnlCabecalho, "lblMatricula", tr("Documento"));
    cdMatricula = Codigo(pnlCabecalho, ds, "DOCUMENTO", "dbdtDocumento", 100, "b_Matricula");
    dbdtDocumento = cdMatricula->Edit();
    b_Matricula = cdMatricula->Button();
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        // Both captions sit inside the row layout instead of column 0, because two separate fields
        // share this line.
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
    // These six start hidden. A hidden widget takes no room in a Qt layout, so row 5 stays
    // collapsed until they are shown; showing a field needs its caption and button shown as well.
    for (QWidget* w :
         QList<QWidget*>{lblContrato, DBEdit18, B_Contrato, lblMatricula, dbdtDocumento, b_Matricula})
        w->hide();

    RG_Origem = Controle<TDBRadioGroup>(pnlCabecalho, "RG_Origem", ds, "ORIGEM");
    RG_Origem->setTitle(tr("Origem"));
    RG_Origem->SetColumns(2);
    // Spans rows 0 to 5, so a new header row needs a larger span here. The top alignment keeps the
    // group from being stretched to the full height.
    g->addWidget(RG_Origem, 0, 4, 6, 1, Qt::AlignTop);
    // Spare width goes to column 3, which the field rows span, so the descriptions grow while
    // captions and the origin group keep their size.
    g->setColumnStretch(3, 1);
}
