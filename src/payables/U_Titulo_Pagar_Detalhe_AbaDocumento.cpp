// Tabs "Documento" (dates, value, currency, discounts, fines, bank, exchange closing,
// observations, users) and "Favorecido" (the favoured party and its bank account) of the payable
// detail screen. Their field rules come with the editing of the title.

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QTabWidget>

using namespace kerva::payables::detalhe;

namespace {

// Lays out the document and favoured-party tabs and binds their controls to the current title.
// Both methods take the same data source from FonteTitulo, so the controls show one shared record
// and follow it as it moves or changes. Linha packs the controls of a field into a row, with a
// stretch at the end that holds them to the left, and the rows go into grids beside their labels.
// Nothing is loaded or checked here. PageControl1 must exist before either method is called.
QHBoxLayout* Linha(std::initializer_list<QWidget*> widgets, bool estica = true) {
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    // The layout places the widgets but does not own them; they belong to the tab or group box
    // they were created on.
    for (QWidget* w : widgets)
        h->addWidget(w);
    if (estica)
        h->addStretch(1);
    return h;
}

} // namespace

// Arranges three columns side by side, with the observation memos below them. The first two are
// label and field grids filled through the lambda linha, and the third stacks two group boxes.
void TF_Titulo_Pagar_Detalhe::CriaAbaDocumento() {
    TDataSource* ds = FonteTitulo(this);
    TabSheet1 = Nomeado(new QWidget, "TabSheet1");
    PageControl1->addTab(TabSheet1, tr("Documento"));
    auto* v = LayoutAba(TabSheet1);
    auto* colunas = new QHBoxLayout;
    colunas->setSpacing(16);
    v->addLayout(colunas);

    // dates, value, currency, bank
    auto* a = new QGridLayout;
    a->setVerticalSpacing(4);
    colunas->addLayout(a);
    // The next free row of the grid being filled. The lambda captures it by reference and advances
    // it, so rows appear in the order of the calls.
    int l = 0;
    auto linha = [&](QGridLayout* g, QLabel* rotulo, QLayout* campo) {
        g->addWidget(rotulo, l, 0);
        g->addLayout(campo, l, 1);
        ++l;
    };
    constexpr int Data = 95, Numero = 110;
    lblEmissao = Rotulo(TabSheet1, "lblEmissao", tr("Emissão"));
    DBDateEdit1 = Controle<TDBDateEdit>(TabSheet1, "DBDateEdit1", ds, "DATA_EMISSAO");
    DBDateEdit1->setFixedWidth(Data);
    // The issue date is shown but cannot be edited; this is the one control of the tab disabled
    // during the building.
    DBDateEdit1->setEnabled(false);
    linha(a, lblEmissao, Linha({DBDateEdit1}));
    lblVencimentoOriginal = Rotulo(TabSheet1, "lblVencimentoOriginal", tr("Vencimento Original"));
    DBDateEdit2 = Controle<TDBDateEdit>(TabSheet1, "DBDateEdit2", ds, "DATA_VENCIMENTO_ORIGINAL");
    DBDateEdit2->setFixedWidth(Data);
    linha(a, lblVencimentoOriginal, Linha({DBDateEdit2}));
    lblVencimento = Rotulo(TabSheet1, "lblVencimento", tr("Vencimento"));
    DBDateEdit3 = Controle<TDBDateEdit>(TabSheet1, "DBDateEdit3", ds, "DATA_VENCIMENTO");
    DBDateEdit3->setFixedWidth(Data);
    linha(a, lblVencimento, Linha({DBDateEdit3}));
    lblValor = Rotulo(TabSheet1, "lblValor", tr("Valor"));
    // The distribution tab leans on this edit: GeraCustoTituloPagar checks whether it has the
    // focus before comparing the value.
    DBEdit7 = Edit(TabSheet1, "DBEdit7", ds, "VALOR", Numero);
    DBEdit7->setAlignment(Qt::AlignRight);
    linha(a, lblValor, Linha({DBEdit7}));
    lblMoeda = Rotulo(TabSheet1, "lblMoeda", tr("Moeda"));
    // One composite control supplies the code edit, the search button and the description. The
    // three parts are then kept in members of their own, so the row can place them and other code
    // can reach them directly. The bank below works in the same way.
    cdIndice = Codigo(TabSheet1, ds, "CODIGO_INDICE", "DBEdit4", 50, "b_indice", "dbtIndice",
                      "DESCRICAO_INDICE", 130);
    DBEdit4 = cdIndice->Edit();
    b_indice = cdIndice->Button();
    dbtIndice = TextoDe(cdIndice);
    linha(a, lblMoeda, Linha({DBEdit4, b_indice, dbtIndice}));
    lblCotacaoDia = Rotulo(TabSheet1, "lblCotacaoDia", tr("Cotação Dia"));
    dbtCotacaoDia = Texto(TabSheet1, "dbtCotacaoDia", ds, "COTACAO_DIA", 160);
    linha(a, lblCotacaoDia, Linha({dbtCotacaoDia}));
    lblNumeroBanco = Rotulo(TabSheet1, "lblNumeroBanco", tr("Nº Título Banco"));
    DBEdit11 = Edit(TabSheet1, "DBEdit11", ds, "NUMERO_TITULO_BANCO", 150);
    linha(a, lblNumeroBanco, Linha({DBEdit11}));
    lblBanco = Rotulo(TabSheet1, "lblBanco", tr("Banco Portador"));
    cdBanco = Codigo(TabSheet1, ds, "CODIGO_BANCO", "DBEdit10", 50, "b_Banco", "dbtBanco", "NOME_BANCO", 130);
    DBEdit10 = cdBanco->Edit();
    b_Banco = cdBanco->Button();
    dbtBanco = TextoDe(cdBanco);
    linha(a, lblBanco, Linha({DBEdit10, b_Banco, dbtBanco}));
    // The counter is now one past the last row: eight rows occupy 0 to 7 and the stretch goes to
    // row 8. That empty row takes the spare height, so the fields stay together at the top.
    a->setRowStretch(l, 1);

    // discounts, fines and interest, expenses, what the title comes to
    auto* b = new QGridLayout;
    b->setVerticalSpacing(4);
    colunas->addLayout(b);
    // The second grid starts again at row 0. Without the reset its first field would land on row
    // 8, counting on from the first grid.
    l = 0;
    lblDesconto = Rotulo(TabSheet1, "lblDesconto", tr("Desconto"));
    AdrockDBCalcEdit4 = Controle<TDBNumEdit>(TabSheet1, "AdrockDBCalcEdit4", ds, "DESCONTO");
    AdrockDBCalcEdit4->setFixedWidth(Numero);
    DBComboBox1 = Controle<TDBComboBox>(TabSheet1, "DBComboBox1", ds, "DESC_TIPO_DESCONTO");
    // These two signs are values of the bound field and not captions, so they are not passed
    // through tr().
    DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->setFixedWidth(48);
    lblDataDesconto = Rotulo(TabSheet1, "lblDataDesconto", tr("Até"));
    DBDateEdit4 = Controle<TDBDateEdit>(TabSheet1, "DBDateEdit4", ds, "DATA_DESCONTO");
    DBDateEdit4->setFixedWidth(Data);
    // The discount, its kind and its limit date share one row, so the date's label travels inside
    // the row and not in the label column.
    linha(b, lblDesconto, Linha({AdrockDBCalcEdit4, DBComboBox1, lblDataDesconto, DBDateEdit4}));
    lblDescontoDiario = Rotulo(TabSheet1, "lblDescontoDiario", tr("Desconto Diário"));
    DBEdit16 = Edit(TabSheet1, "DBEdit16", ds, "DESCONTO_DIARIO", Numero);
    linha(b, lblDescontoDiario, Linha({DBEdit16}));
    lblMulta = Rotulo(TabSheet1, "lblMulta", tr("Multa"));
    DBEdit8 = Edit(TabSheet1, "DBEdit8", ds, "MULTA", Numero);
    // GeraCustoTituloPagar moves the focus here to leave DBEdit7, and does so when this edit is
    // enabled and visible.
    dbMultaPerc = Edit(TabSheet1, "dbMultaPerc", ds, "JUROS_MULTA", 70);
    auto* pctMulta = Rotulo(TabSheet1, "lblMultaPerc", QStringLiteral("%"));
    linha(b, lblMulta, Linha({DBEdit8, pctMulta, dbMultaPerc}));
    lblMora = Rotulo(TabSheet1, "lblMora", tr("Mora Diária"));
    DBEdit9 = Edit(TabSheet1, "DBEdit9", ds, "MORA_DIARIA", Numero);
    dbMoraPerc = Edit(TabSheet1, "dbMoraPerc", ds, "JUROS_MORA", 70);
    auto* pctMora = Rotulo(TabSheet1, "lblMoraPerc", QStringLiteral("%"));
    linha(b, lblMora, Linha({DBEdit9, pctMora, dbMoraPerc}));
    lblValorJuros = Rotulo(TabSheet1, "lblValorJuros", tr("Valor Juros"));
    DBEdit12 = Edit(TabSheet1, "DBEdit12", ds, "VALOR_JUROS", Numero);
    linha(b, lblValorJuros, Linha({DBEdit12}));
    lblDespesas = Rotulo(TabSheet1, "lblDespesas", tr("Despesas"));
    DBEdit14 = Edit(TabSheet1, "DBEdit14", ds, "DESPESAS", Numero);
    linha(b, lblDespesas, Linha({DBEdit14}));
    lblTaxaBoleto = Rotulo(TabSheet1, "lblTaxaBoleto", tr("Taxa de Boleto"));
    dbEdtTaxaBoleto = Edit(TabSheet1, "dbEdtTaxaBoleto", ds, "TAXA_BOLETO", Numero);
    linha(b, lblTaxaBoleto, Linha({dbEdtTaxaBoleto}));
    lblAbatimento = Rotulo(TabSheet1, "lblAbatimento", tr("Abatimento"));
    dbtAbatimento = Texto(TabSheet1, "dbtAbatimento", ds, "ABATIMENTO", Numero);
    linha(b, lblAbatimento, Linha({dbtAbatimento}));
    lblValorLiquido = Rotulo(TabSheet1, "lblValorLiquido", tr("Valor Líquido"));
    dbtValorLiquido = Texto(TabSheet1, "dbtValorLiquido", ds, "VALOR_LIQUIDO", Numero);
    // The font is copied, changed and set again, because a widget's font cannot be altered in
    // place. The copy keeps the family and size.
    QFont negrito = dbtValorLiquido->font();
    negrito.setBold(true);
    dbtValorLiquido->setFont(negrito);
    linha(b, lblValorLiquido, Linha({dbtValorLiquido}));
    // The nine rows of this grid occupy 0 to 8, so the stretch falls on the empty row 9.
    b->setRowStretch(l, 1);
    for (QWidget* w : QList<QWidget*>{DBEdit7, DBEdit16, DBEdit8, dbMultaPerc, DBEdit9, dbMoraPerc, DBEdit12,
                                      DBEdit14, dbEdtTaxaBoleto, DBEdit3})
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setAlignment(Qt::AlignRight);
    // setAlignment replaces the whole set of flags, so the vertical centring has to be given again
    // along with the right alignment.
    for (TDBText* t : {dbtAbatimento, dbtValorLiquido})
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // exchange closing and users
    auto* c = new QVBoxLayout;
    // The stretch of 1 gives the spare width to this column; the first two have none and keep
    // their natural width.
    colunas->addLayout(c, 1);
    pnlFechamentoCambio = Nomeado(new QGroupBox(tr("Fechamento Câmbio"), TabSheet1), "pnlFechamentoCambio");
    {
        auto* g = new QGridLayout(pnlFechamentoCambio);
        DBDateEdit5 = Controle<TDBDateEdit>(pnlFechamentoCambio, "DBDateEdit5", ds, "DATA_FECHAMENTO_CAMBIO");
        DBDateEdit5->setFixedWidth(Data);
        DBEdit3 = Edit(pnlFechamentoCambio, "DBEdit3", ds, "VALOR_FECHAMENTO_CAMBIO", Numero);
        DBEdit3->setAlignment(Qt::AlignRight);
        g->addWidget(Rotulo(pnlFechamentoCambio, "lblDataFechamento", tr("Data")), 0, 0);
        g->addWidget(DBDateEdit5, 0, 1);
        g->addWidget(Rotulo(pnlFechamentoCambio, "lblTaxaFechamento", tr("Taxa")), 1, 0);
        g->addWidget(DBEdit3, 1, 1);
        g->setColumnStretch(2, 1);
    }
    c->addWidget(pnlFechamentoCambio);
    gbUsuarios = Nomeado(new QGroupBox(tr("Usuários"), TabSheet1), "gbUsuarios");
    {
        auto* g = new QGridLayout(gbUsuarios);
        g->setVerticalSpacing(3);
        // One line of the users box: the caption and the names of the two fields, who and when.
        struct Uso {
            const char* rotulo;
            const char* usuario;
            const char* data;
        };
        // QT_TR_NOOP marks the captions for the translation files without translating them, and
        // tr() in the loop does the translation. A new line in this table is enough to add a row
        // to the box.
        const Uso usos[] = {
            {QT_TR_NOOP("Criação"), "USUARIO_CRIACAO", "DATA_CRIACAO"},
            {QT_TR_NOOP("Visto"), "USUARIO_VISTO", "DATA_VISTO"},
            {QT_TR_NOOP("Aprovação"), "USUARIO_APROVACAO", "DATA_APROVACAO"},
            {QT_TR_NOOP("Redirecionamento"), "USUARIO_REDIRECIONAMENTO", "DATA_HORA_REDIRECIONAMENTO"}};
        int i = 0;
        for (const Uso& u : usos) {
            auto* r = new QLabel(tr(u.rotulo), gbUsuarios);
            auto* usuario = Texto(gbUsuarios, "", ds, u.usuario, 90);
            // The object name is derived from the field, as in dbtUSUARIO_VISTO. These texts have
            // no member of their own, so the name is the way to find them later.
            usuario->setObjectName(QStringLiteral("dbt") + QString::fromLatin1(u.usuario));
            auto* data = Texto(gbUsuarios, "", ds, u.data, 130);
            data->setObjectName(QStringLiteral("dbt") + QString::fromLatin1(u.data));
            g->addWidget(r, i, 0);
            g->addWidget(usuario, i, 1);
            g->addWidget(data, i, 2);
            ++i;
        }
        // The last column, with the date and time, takes the spare width, so captions and users
        // stay close together.
        g->setColumnStretch(2, 1);
    }
    c->addWidget(gbUsuarios);
    c->addStretch(1);

    // observations
    PageControl2 = Nomeado(new QTabWidget(TabSheet1), "PageControl2");
    // The two pages are created without a parent; addTab gives them to the tab widget, which then
    // destroys them.
    tsObservacao = Nomeado(new QWidget, "tsObservacao");
    tsObservacaoPagEletronico = Nomeado(new QWidget, "tsObservacaoPagEletronico");
    PageControl2->addTab(tsObservacao, tr("Observação"));
    PageControl2->addTab(tsObservacaoPagEletronico, tr("Observação Pagamento Eletrônico"));
    edmObservacao = Controle<TDBMemo>(tsObservacao, "edmObservacao", ds, "OBSERVACAO");
    edmObservacaoPagEletronico =
        Controle<TDBMemo>(tsObservacaoPagEletronico, "edmObservacaoPagEletronico", ds, "OBSERVACAO_PAGFOR");
    // Pairs each page with its memo so that both get the same layout. The type is written out on
    // the first pair because the compiler deduces the list's type from it, and the second pair
    // follows.
    for (auto [pagina, memo] : {std::pair<QWidget*, TDBMemo*>{tsObservacao, edmObservacao},
                                {tsObservacaoPagEletronico, edmObservacaoPagEletronico}}) {
        auto* l2 = new QVBoxLayout(pagina);
        l2->setContentsMargins(2, 2, 2, 2);
        l2->addWidget(memo);
    }
    PageControl2->setMinimumHeight(110);
    // The columns above have no stretch factor, so extra height goes to the memos. The minimum
    // height set before keeps them usable in a small window.
    v->addWidget(PageControl2, 1);
}

// Builds the tab of the favoured party. The code is the one field that can be entered here; the
// name, the CNPJ and the bank account are display texts bound to other fields of the same title
// record.
void TF_Titulo_Pagar_Detalhe::CriaAbaFavorecido() {
    TDataSource* ds = FonteTitulo(this);
    TabSheet2 = Nomeado(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet2, tr("Favorecido"));
    auto* v = LayoutAba(TabSheet2);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // The stretch below the grid keeps the five rows at the top of the tab.
    v->addStretch(1);
    // The same kind of composite as the currency on the document tab, with its edit, button and
    // text taken out into members.
    cdFavorecido = Codigo(TabSheet2, ds, "CODIGO_FAVORECIDO", "edtFavorecido", 70, "btnFavorecido",
                          "dbtRazaoFavorecido", "RAZAO_FAVORECIDO", 300);
    edtFavorecido = cdFavorecido->Edit();
    btnFavorecido = cdFavorecido->Button();
    dbtRazaoFavorecido = TextoDe(cdFavorecido);
    lblCnpjFavorecido = Rotulo(TabSheet2, "lblCnpjFavorecido", tr("CNPJ"));
    dbtCnpjFavorecido = Texto(TabSheet2, "dbtCnpjFavorecido", ds, "CGC_FAVORECIDO", 150);
    dbtBancoFavorecido = Texto(TabSheet2, "dbtBancoFavorecido", ds, "BANCO_FAV", 250);
    dbtAgenciaFavorecido = Texto(TabSheet2, "dbtAgenciaFavorecido", ds, "CODIGO_AGENCIA_FAV", 100);
    dbtContaFavorecido = Texto(TabSheet2, "dbtContaFavorecido", ds, "CONTA_CORRENTE_FAV", 150);
    g->addWidget(Rotulo(TabSheet2, "lblFavorecido", tr("Favorecido")), 0, 0);
    g->addLayout(Linha({edtFavorecido, btnFavorecido, dbtRazaoFavorecido}), 0, 1);
    g->addWidget(lblCnpjFavorecido, 1, 0);
    g->addLayout(Linha({dbtCnpjFavorecido}), 1, 1);
    g->addWidget(Rotulo(TabSheet2, "lblBancoFavorecido", tr("Banco")), 2, 0);
    g->addLayout(Linha({dbtBancoFavorecido}), 2, 1);
    g->addWidget(Rotulo(TabSheet2, "lblAgenciaFavorecido", tr("Agência")), 3, 0);
    g->addLayout(Linha({dbtAgenciaFavorecido}), 3, 1);
    g->addWidget(Rotulo(TabSheet2, "lblContaFavorecido", tr("Conta")), 4, 0);
    g->addLayout(Linha({dbtContaFavorecido}), 4, 1);
    // The field column takes the spare width, so the labels keep to their own size.
    g->setColumnStretch(1, 1);
}
