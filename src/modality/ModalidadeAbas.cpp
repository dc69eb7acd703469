/*
 * Builds the tab a bank gets on the payment modality form and keeps it in step with the chosen
 * launch form. The constructor makes the heading and payee panels; the Cria* methods then add a
 * selector and the sheets, binding most inputs to the form's one data source and recording them in
 * members such as Credito or Pix. A selector change runs SeletorAlterado, which completes the code
 * and description pair and asks the form to refresh. MostraFormaLancamento then finds the code
 * through Forma, shows the matching sheet and calls back into the form for the details.
 */
#include "modality/ModalidadeAbas.h"

#include "framework/data/Query.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"
#include "modality/CamposBoleto.h"
#include "modality/LeitorCodBar.h"
#include "modality/ModalidadeControles.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "util/ChavePix.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Maps the TIPO letter of a modality row to a family, ignoring case and outer blanks, so " c"
// gives Credito. An empty or unknown letter gives Outra, for which FolhaDaFamilia has no sheet, so
// choosing such a form leaves the sheets as they are.
TFamiliaForma FamiliaDaLetra(const QString& letra) {
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("C"))
        return TFamiliaForma::Credito;
    if (l == QLatin1String("B"))
        return TFamiliaForma::Cobranca;
    if (l == QLatin1String("A"))
        return TFamiliaForma::ContasTributos;
    if (l == QLatin1String("T"))
        return TFamiliaForma::Tributo;
    if (l == QLatin1String("V"))
        return TFamiliaForma::Ipva;
    if (l == QLatin1String("P"))
        return TFamiliaForma::Pix;
    return TFamiliaForma::Outra;
}

using namespace kerva::modalidade;

// Makes the parts shared by the bank tabs: launch form and value on top, the payee below, then an
// empty sheet control. Sufixo is appended to the object names so that equal widgets on different
// bank tabs can be told apart. This object is a child of the form, while its widgets hang under
// the page control.
TAbaBanco::TAbaBanco(TF_Titulo_Pagar_Detalhe_Modalidade& form, int banco, bool cnab240,
                     const QString& nomeAba, const QString& legenda, const QString& sufixo)
    : QObject(&form), Form(form), Banco(banco), Cnab240(cnab240), Sufixo(sufixo) {
    setObjectName(QStringLiteral("Aba") + sufixo);
    Aba = new QWidget(form.PageControl1);
    Aba->setObjectName(nomeAba);
    form.PageControl1->addTab(Aba, legenda);
    Corpo = new QVBoxLayout(Aba);
    Corpo->setContentsMargins(6, 6, 6, 6);
    Corpo->setSpacing(4);

    auto* topo = new QWidget(Aba);
    topo->setObjectName(QStringLiteral("pnlForma") + sufixo);
    auto* linha = new QGridLayout(topo);
    linha->setContentsMargins(0, 0, 0, 0);
    // Cell (0, 1) is left free between the two captions; CriaSeletorFixo or CriaSeletorLista puts
    // the selector there, and the stretch on column 1 gives it the spare width.
    linha->addWidget(Rotulo(topo, QObject::tr("Forma de Lançamento")), 0, 0);
    linha->addWidget(Rotulo(topo, QObject::tr("Valor")), 0, 2);
    Valor =
        Edicao(topo, form.FonteModalidade(), QStringLiteral("dbeValor") + sufixo, QStringLiteral("VALOR"));
    Valor->setMaximumWidth(140);
    linha->addWidget(Valor, 0, 3);
    linha->setColumnStretch(1, 1);
    Corpo->addWidget(topo);

    PainelFavorecido = Painel(Aba, QStringLiteral("pnlFavorecido") + sufixo);
    auto* fav = new QGridLayout(PainelFavorecido);
    fav->setContentsMargins(0, 0, 0, 0);
    fav->addWidget(Rotulo(PainelFavorecido, QObject::tr("Favorecido")), 0, 0);
    NomeFavorecido =
        Edicao(PainelFavorecido, form.FonteModalidade(), QStringLiteral("dbeFavorecido") + sufixo,
               QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
    NomeFavorecido->setMinimumWidth(320);
    NomeFavorecido->OnExit = [this](QObject*) { Form.SaidaNomeFavorecido(*this); };
    fav->addWidget(NomeFavorecido, 0, 1);
    // This panel sits inside PainelFavorecido, so person type and CNPJ/CPF can be hidden while the
    // name stays, but hiding the outer panel hides them as well.
    PainelDadosFavorecido = Painel(PainelFavorecido, QStringLiteral("pnlDadosFavorecido") + sufixo);
    auto* dados = new QHBoxLayout(PainelDadosFavorecido);
    dados->setContentsMargins(0, 0, 0, 0);
    // The captions Física and Jurídica are paired by position with the stored values F and J, so
    // both lists must keep the same order.
    TipoPessoa =
        Radio(PainelDadosFavorecido, form.FonteModalidade(), QStringLiteral("rgTipoPessoa") + sufixo,
              QStringLiteral("TIPO_PESSOA_FAVORECIDO"), {QObject::tr("Física"), QObject::tr("Jurídica")},
              {QStringLiteral("F"), QStringLiteral("J")}, 2);
    TipoPessoa->setTitle(QObject::tr("Pessoa"));
    dados->addWidget(TipoPessoa);
    dados->addWidget(Rotulo(PainelDadosFavorecido, QObject::tr("CNPJ / CPF")));
    CnpjCpf = Edicao(PainelDadosFavorecido, form.FonteModalidade(), QStringLiteral("dbeCnpjCpf") + sufixo,
                     QStringLiteral("CNPJ_CPF_FAVORECIDO"));
    CnpjCpf->setMaximumWidth(180);
    dados->addWidget(CnpjCpf);
    dados->addStretch();
    fav->addWidget(PainelDadosFavorecido, 1, 0, 1, 2);
    fav->setColumnStretch(1, 1);
    Corpo->addWidget(PainelFavorecido);

    Folhas = new QTabWidget(Aba);
    Folhas->setObjectName(QStringLiteral("pgFormaLanc") + sufixo);
    Corpo->addWidget(Folhas, 1);

    // Comes last, so the form receives a tab whose heading, payee panel and sheet control exist.
    // The selector and the sheets do not exist yet at this point.
    form.RegistraAba(this);
}

TAbaBanco::~TAbaBanco() = default;

// ---------------------------------------------------------------- selectors

TDBComboBox* TAbaBanco::CriaSeletorFixo(const QString& nome) {
    auto* topo = Aba->findChild<QWidget*>(QStringLiteral("pnlForma") + Sufixo);
    auto* c = new TDBComboBox(topo);
    c->setObjectName(nome);
    c->SetDataSource(Form.FonteModalidade());
    c->SetDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
    c->setMinimumWidth(380);
    static_cast<QGridLayout*>(topo->layout())->addWidget(c, 0, 1);
    // PreencheSeletor works on Seletor, so the member is set before the call. The change handler
    // is attached only afterwards, so filling the list cannot run SeletorAlterado and touch the
    // record.
    Seletor = c;
    PreencheSeletor();
    c->OnChange = [this](QObject*) { SeletorAlterado(); };
    return c;
}

// Makes the selector for tabs whose forms come from the modality query. Here the binding is the
// reverse of CriaSeletorFixo: the combo stores the code and shows the description, so
// SeletorAlterado has to copy the description into the record.
TDBLookupComboBox* TAbaBanco::CriaSeletorLista(const QString& nome) {
    auto* topo = Aba->findChild<QWidget*>(QStringLiteral("pnlForma") + Sufixo);
    auto* c = new TDBLookupComboBox(topo);
    c->setObjectName(nome);
    c->SetDataSource(Form.FonteModalidade());
    c->SetDataField(QStringLiteral("MODALIDADE_PAGAMENTO"));
    c->SetListSource(Form.DS_ModalidadePagFor);
    c->SetKeyField(QStringLiteral("MODALIDADE_PAGAMENTO"));
    c->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
    c->setMinimumWidth(380);
    static_cast<QGridLayout*>(topo->layout())->addWidget(c, 0, 1);
    Seletor = c;
    c->OnChange = [this](QObject*) { SeletorAlterado(); };
    return c;
}

// Loads the texts in the order of FormasLancamento(). EscreveForma turns a position back into a
// code through that same list, so the combo must be refilled whenever the list changes. A lookup
// selector fails the cast and is left alone, since it takes its rows from its list source.
void TAbaBanco::PreencheSeletor() {
    auto* c = qobject_cast<TDBComboBox*>(Seletor);
    if (!c)
        return;
    QStringList itens;
    for (const TFormaLancamento& f : FormasLancamento())
        itens << f.texto;
    c->SetItems(itens);
}

// Collects this bank's rows from the form's modality query. Rows are read by number with cell(),
// so no record has to be made current. A closed query, or one without the code or description
// column, gives an empty list; folha is not filled in, so such forms find their sheet by family.
QList<TFormaLancamento> TAbaBanco::ListaDoBanco() const {
    QList<TFormaLancamento> lista;
    TQuery& q = Form.Q_ModalidadePagFor;
    if (!q.Active())
        return lista;
    TField* codigo = q.FindField(QStringLiteral("MODALIDADE_PAGAMENTO"));
    TField* descricao = q.FindField(QStringLiteral("DESCRICAO_MODALIDADE"));
    TField* tipo = q.FindField(QStringLiteral("TIPO"));
    TField* banco = q.FindField(QStringLiteral("CODIGO_BANCO"));
    if (!codigo || !descricao)
        return lista;
    for (int r = 0; r < q.rowCount(); ++r) {
        // Without a CODIGO_BANCO column no row is skipped, and without TIPO each form becomes
        // Outra; both columns are optional.
        if (banco && q.cell(r, banco->Index()).toInt() != Banco)
            continue;
        TFormaLancamento f;
        f.codigo = q.cell(r, codigo->Index()).toString().trimmed();
        f.texto = q.cell(r, descricao->Index()).toString();
        f.familia = tipo ? FamiliaDaLetra(q.cell(r, tipo->Index()).toString()) : TFamiliaForma::Outra;
        lista.append(f);
    }
    return lista;
}

// Finds a form by code in the list that matches the selector's kind, or returns null. The pointer
// refers into a cache shared by all tabs on the thread and rebuilt on each call, so it is good
// only until the next Forma call, even one made on another tab. Callers must finish with it before
// running code that may look up a form again.
const TFormaLancamento* TAbaBanco::Forma(const QString& codigo) const {
    static thread_local QList<TFormaLancamento> cache;
    cache = qobject_cast<TDBLookupComboBox*>(Seletor) ? ListaDoBanco() : FormasLancamento();
    for (const TFormaLancamento& f : cache)
        if (f.codigo == codigo.trimmed())
            return &f;
    return nullptr;
}

// Writes the code that goes with a position of the fixed selector. Nothing is written outside edit
// mode, for -1 (no selection), for a position past the end, or for an entry without a code; the
// record then keeps its previous modality.
void TAbaBanco::EscreveForma(int posicao) {
    if (!Form.EmEdicao())
        return;
    const QList<TFormaLancamento> formas = FormasLancamento();
    if (posicao < 0 || posicao >= formas.size() || formas[posicao].codigo.isEmpty())
        return;
    Form.Campo(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(formas[posicao].codigo);
}

// Completes the half of the code and description pair that the selector's own binding does not
// cover: the description for a lookup selector, the code for a fixed one. The refresh comes after
// the write because the sheet is chosen from the record's modality code, and it runs outside edit
// mode too.
void TAbaBanco::SeletorAlterado() {
    if (auto* lista = qobject_cast<TDBLookupComboBox*>(Seletor)) {
        if (Form.EmEdicao())
            Form.Campo(QStringLiteral("DESCRICAO_MODALIDADE")).SetAsString(lista->Text());
    } else {
        EscreveForma(Seletor->currentIndex());
    }
    Form.MostraFormaLancamento();
}

// ---------------------------------------------------------------- arrangement

QWidget* TAbaBanco::FolhaDaFamilia(TFamiliaForma familia) const {
    switch (familia) {
    case TFamiliaForma::Credito:
        return Credito.Folha;
    case TFamiliaForma::Cobranca:
        return Cobranca.Folha;
    case TFamiliaForma::ContasTributos:
        return ContasTributos.Folha;
    case TFamiliaForma::Tributo:
        return Tributo.Folha;
    case TFamiliaForma::Ipva:
        return Ipva.Folha;
    case TFamiliaForma::Pix:
        return Pix.Folha && Folhas->indexOf(Pix.Folha) >= 0 ? Pix.Folha : nullptr;
    case TFamiliaForma::Outra:
        break;
    }
    return nullptr;
}

// Shows or hides one sheet and leaves the others alone. Null, or a widget that is not a page of
// Folhas, is ignored, so callers may pass a sheet that this tab never built.
void TAbaBanco::MostraFolha(QWidget* folha, bool visivel) {
    const int i = folha ? Folhas->indexOf(folha) : -1;
    if (i >= 0)
        Folhas->setTabVisible(i, visivel);
}

// Makes one sheet the sole visible page and selects it. The check up front matters: with a widget
// that is not a page, the loop would match nothing and hide every sheet. Folhas is also made
// visible, in case the whole control had been hidden.
void TAbaBanco::MostraSomenteFolha(QWidget* folha) {
    if (!folha || Folhas->indexOf(folha) < 0)
        return;
    for (int i = 0; i < Folhas->count(); ++i)
        Folhas->setTabVisible(i, Folhas->widget(i) == folha);
    Folhas->setCurrentWidget(folha);
    Folhas->setVisible(true);
}

// Sets the two panels independently, but dados has a visible effect only when nome is true, since
// the data panel lies inside the name panel.
void TAbaBanco::MostraFavorecido(bool nome, bool dados) {
    PainelFavorecido->setVisible(nome);
    PainelDadosFavorecido->setVisible(dados);
}

// Arranges the tab for the modality in the record. With an unknown code, or a form without a sheet
// on this tab, it returns early and leaves the previous arrangement standing. Otherwise it shows
// the sheet, sets the payee panels and lets the form prepare bar-code fields and Pix.
void TAbaBanco::MostraFormaLancamento() {
    const QString codigo = Form.ModalidadePagamento();
    const TFormaLancamento* forma = Forma(codigo);
    if (!forma)
        return;
    // A sheet named by the form wins over the one its family implies, which lets two forms of one
    // family use different sheets. The name is looked up among the widgets below Aba, so it must
    // equal the object name given when the sheet was built.
    QWidget* folha =
        forma->folha.isEmpty() ? FolhaDaFamilia(forma->familia) : Aba->findChild<QWidget*>(forma->folha);
    if (!folha)
        return;
    MostraSomenteFolha(folha);
    // Taxes and IPVA keep the payee's name but hide person type and CNPJ/CPF. For Pix the payee
    // panels are not touched here.
    const bool dados = forma->familia != TFamiliaForma::Tributo && forma->familia != TFamiliaForma::Ipva;
    if (forma->familia != TFamiliaForma::Pix)
        MostraFavorecido(true, dados);
    // From here on forma is no longer used, only folha and codigo, so the form's methods may call
    // Forma again without harm. Comparing with a sheet that was never built is harmless too, as
    // folha is not null at this point. Item 1 of the layout choice, Linha Digitável, passes "L";
    // item 0, or no choice, passes "B".
    if (folha == Cobranca.Folha)
        Form.MontaCamposBoleto();
    else if (folha == ContasTributos.Folha)
        Form.ConfiguraCodBarraTributo(ContasTributos.Layout && ContasTributos.Layout->ItemIndex() == 1
                                          ? QStringLiteral("L")
                                          : QStringLiteral("B"));
    // Runs for a form of any family once the tab has a Pix part, so the form also hears about
    // codes that are not Pix. It gets the code and not the looked-up entry.
    if (Pix.Folha)
        Form.HabilitaPix(*this, codigo);
}

// Tells whether a code belongs to the collection family on this tab; an unknown code counts as no.
bool TAbaBanco::ValidaCodBarCobranca(const QString& codigo) const {
    const TFormaLancamento* forma = Forma(codigo);
    return forma && forma->familia == TFamiliaForma::Cobranca;
}

// Uses isHidden() because isVisible() is also false while another bank's tab is in front. The
// answer thus reflects what MostraFavorecido set, not what is on screen now.
bool TAbaBanco::FavorecidoVisivel() const {
    return PainelFavorecido && !PainelFavorecido->isHidden();
}

// Asks for the outer panel as well, because isHidden() on the inner one does not reveal that its
// parent is hidden.
bool TAbaBanco::DadosFavorecidoVisivel() const {
    return FavorecidoVisivel() && PainelDadosFavorecido && !PainelDadosFavorecido->isHidden();
}

// ---------------------------------------------------------------- sheets

QWidget* TAbaBanco::NovaFolha(const QString& nome, const QString& legenda) {
    auto* folha = new QWidget(Folhas);
    folha->setObjectName(nome);
    Folhas->addTab(folha, legenda);
    return folha;
}

// Builds the bank, branch and account sheet in the Credito member and returns a reference to it,
// so the caller can go on adjusting the same widgets. The clearing house and purpose groups are
// created without options; the caller has to supply them. Grade is kept so that CriaFolhaPix can
// later place its panel in row 4, which stays free here.
TFolhaCredito& TAbaBanco::CriaFolhaCredito(const QString& nome, const QString& legenda) {
    TDataSource* ds = Form.FonteModalidade();
    TFolhaCredito& f = Credito;
    f.Folha = NovaFolha(nome, legenda);
    auto* g = new QGridLayout(f.Folha);
    f.Grade = g;
    g->addWidget(Rotulo(f.Folha, QObject::tr("Banco")), 0, 0);
    // The exit handler reads Credito.Banco when it runs, not now, so it may be written before that
    // member is set a few lines further down.
    f.CodigoBanco = CodigoComPesquisa(
        f.Folha, ds, QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("dbeCodBancoForn") + Sufixo,
        QStringLiteral("psqBanco") + Sufixo, QStringLiteral("dbtCodBancoForn") + Sufixo,
        QStringLiteral("BANCO_CREDITO"), SqlPesquisaBanco(), 2, QString(),
        [this] { Form.SaidaBancoFavorecido(*this, Credito.Banco); });
    f.Banco = f.CodigoBanco->Edit();
    f.Banco->setMaximumWidth(70);
    f.PesquisaBanco = f.CodigoBanco->Button();
    // The cast is unchecked and needs CodigoComPesquisa to have made a TDBText. This call passes a
    // description field, BANCO_CREDITO; the collection sheet passes a query instead and takes its
    // description without a cast.
    f.NomeBanco = static_cast<TDBText*>(f.CodigoBanco->Description());
    auto* banco = new QHBoxLayout;
    banco->addWidget(f.Banco);
    banco->addWidget(f.PesquisaBanco);
    banco->addWidget(f.NomeBanco, 1);
    g->addLayout(banco, 0, 1, 1, 3);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Agência")), 1, 0);
    f.Agencia = Edicao(f.Folha, ds, QStringLiteral("dbeAgencia") + Sufixo,
                       QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"));
    f.DigitoAgencia = Edicao(f.Folha, ds, QStringLiteral("dbeDigitoAgencia") + Sufixo,
                             QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"));
    f.Conta =
        Edicao(f.Folha, ds, QStringLiteral("dbeConta") + Sufixo, QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
    f.DigitoConta = Edicao(f.Folha, ds, QStringLiteral("dbeDigitoConta") + Sufixo,
                           QStringLiteral("DIGITO_CONTA_FORNECEDOR"));
    f.DigitoAgencia->setMaximumWidth(40);
    f.DigitoConta->setMaximumWidth(40);
    auto* conta = new QHBoxLayout;
    conta->addWidget(f.Agencia);
    conta->addWidget(Rotulo(f.Folha, QStringLiteral("-")));
    conta->addWidget(f.DigitoAgencia);
    conta->addSpacing(12);
    conta->addWidget(Rotulo(f.Folha, QObject::tr("Conta")));
    conta->addWidget(f.Conta);
    conta->addWidget(Rotulo(f.Folha, QStringLiteral("-")));
    conta->addWidget(f.DigitoConta);
    conta->addStretch();
    g->addLayout(conta, 1, 1, 1, 3);
    f.Compensacao = Radio(f.Folha, ds, QStringLiteral("rgCompensacao") + Sufixo,
                          QStringLiteral("CODIGO_COMPENSACAO"), {}, {}, 4);
    f.Compensacao->setTitle(QObject::tr("Câmara de Compensação"));
    g->addWidget(f.Compensacao, 2, 0, 1, 4);
    f.Finalidade = Radio(f.Folha, ds, QStringLiteral("rgFinalidade") + Sufixo,
                         QStringLiteral("FINALIDADE_DOC"), {}, {}, 3);
    f.Finalidade->setTitle(QObject::tr("Tipo do Serviço / Tipo do Pagamento"));
    g->addWidget(f.Finalidade, 3, 0, 1, 4);
    g->setRowStretch(10, 1);
    g->setColumnStretch(3, 1);

    return f;
}

// Builds the boleto sheet: bank, bar-code type, layout choice, reader state, the code itself and
// the grid of boleto fields. The layout choice and the code edit get no data source, so what is
// typed there reaches the record only through the form's handlers. Extras is an empty grid for
// rows that a particular bank adds.
TFolhaCobranca& TAbaBanco::CriaFolhaCobranca(const QString& nome, const QString& legenda,
                                             const QString& nomeCodBar) {
    TDataSource* ds = Form.FonteModalidade();
    TFolhaCobranca& f = Cobranca;
    f.Folha = NovaFolha(nome, legenda);
    auto* g = new QGridLayout(f.Folha);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Banco")), 0, 0);
    f.CodigoBancoBoleto = CodigoComPesquisa(
        f.Folha, ds, QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("dbeBancoBoleto") + Sufixo,
        QStringLiteral("psqBancoBoleto") + Sufixo, QStringLiteral("lblBancoBoleto") + Sufixo, QString(),
        SqlPesquisaBanco(), 2,
        QStringLiteral("SELECT NOME FROM KERVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO"),
        [this] { Form.SaidaBancoBoleto(*this); });
    f.BancoBoleto = f.CodigoBancoBoleto->Edit();
    f.BancoBoleto->setMaximumWidth(70);
    f.PesquisaBancoBoleto = f.CodigoBancoBoleto->Button();
    f.CadastrarBancos = Botao(f.Folha, QStringLiteral("btnCadastrarBancos") + Sufixo,
                              QObject::tr("Cadastrar Bancos"), QStringLiteral("document-properties"));
    f.NomeBancoBoleto = f.CodigoBancoBoleto->Description();
    // Laid out piece by piece because the Cadastrar Bancos button goes between the search button
    // and the bank's name.
    auto* banco = new QHBoxLayout;
    banco->addWidget(f.BancoBoleto);
    banco->addWidget(f.PesquisaBancoBoleto);
    banco->addWidget(f.CadastrarBancos);
    banco->addWidget(f.NomeBancoBoleto, 1);
    g->addLayout(banco, 0, 1, 1, 3);

    g->addWidget(Rotulo(f.Folha, QObject::tr("Tipo Cód. Barra")), 1, 0);
    // the types of the boleto bank only
    f.CodigoTipoCodBar = CodigoComPesquisa(
        f.Folha, ds, QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("dbeTipoCodBar") + Sufixo,
        QStringLiteral("psqTipoCodBar") + Sufixo, QStringLiteral("lblTipoCodBar") + Sufixo, QString(),
        QStringLiteral("SELECT descricao \"Descrição\", id_tipo_codbar \"Código\" FROM KERVA_FIN.tipo_codbar"
                       " WHERE Codigo_Banco = :BANCO AND descricao like :wordsearch"),
        2,
        QStringLiteral("SELECT DESCRICAO FROM KERVA_FIN.TIPO_CODBAR"
                       " WHERE ID_TIPO_CODBAR = :CODIGO AND CODIGO_BANCO = :BANCO"),
        [this] { Form.SaidaTipoCodBar(*this); });
    // Both type queries need :BANCO, since types are looked up within one bank. Values is a
    // function, so the bank can be read from the record when a lookup needs it and follows a bank
    // changed after the sheet was built.
    f.CodigoTipoCodBar->Values = [this] {
        return QVariantMap{
            {QStringLiteral("BANCO"), Form.Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value()}};
    };
    f.TipoCodBar = f.CodigoTipoCodBar->Edit();
    f.TipoCodBar->setMaximumWidth(70);
    f.PesquisaTipoCodBar = f.CodigoTipoCodBar->Button();
    f.DescricaoTipoCodBar = f.CodigoTipoCodBar->Description();
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(f.TipoCodBar);
    tipo->addWidget(f.PesquisaTipoCodBar);
    tipo->addWidget(f.DescricaoTipoCodBar, 1);
    g->addLayout(tipo, 1, 1, 1, 3);

    f.Layout = Radio(f.Folha, nullptr, QStringLiteral("rgLayout") + Sufixo, QString(),
                     {QObject::tr("Código de Barra"), QObject::tr("Linha Digitável")}, {}, 2);
    f.Layout->setTitle(QObject::tr("Tipo Lay-Out"));
    // Preselects Código de Barra before OnChange is attached further down, so building the sheet
    // does not run CliqueLayoutCobranca.
    f.Layout->SetItemIndex(0);
    g->addWidget(f.Layout, 2, 0, 1, 2);
    f.Led = new TComLed(f.Folha);
    f.Led->setObjectName(QStringLiteral("ledLeitor") + Sufixo);
    f.Leitor = Rotulo(f.Folha, QObject::tr("Leitor CodBar desativado"));
    f.Leitor->setObjectName(QStringLiteral("lblLeitor") + Sufixo);
    auto* leitor = new QHBoxLayout;
    leitor->addWidget(f.Led);
    leitor->addWidget(f.Leitor);
    leitor->addStretch();
    g->addLayout(leitor, 2, 2, 1, 2);

    f.LegendaCodBar = Rotulo(f.Folha, QObject::tr("Código de Barra"));
    f.LegendaCodBar->setObjectName(QStringLiteral("lblCodBar") + Sufixo);
    g->addWidget(f.LegendaCodBar, 3, 0);
    f.CodBar = new TDBEdit(f.Folha);
    f.CodBar->setObjectName(nomeCodBar);
    // The same limit applies to both layouts, as one edit serves for the bar code and the typed
    // line.
    f.CodBar->setMaxLength(47);
    f.Limpa =
        Botao(f.Folha, QStringLiteral("btnLimpaCodBar") + Sufixo, QString(), QStringLiteral("edit-delete"));
    f.Limpa->setToolTip(QObject::tr("Limpar"));
    auto* codbar = new QHBoxLayout;
    codbar->addWidget(f.CodBar, 1);
    codbar->addWidget(f.Limpa);
    g->addLayout(codbar, 3, 1, 1, 3);

    f.Grade = new TGradeCamposBoleto(Form.Q_Grid, f.Folha);
    f.Grade->setObjectName(QStringLiteral("grdCamposBoleto") + Sufixo);
    g->addWidget(f.Grade, 4, 0, 1, 4);
    f.Extras = new QGridLayout;
    g->addLayout(f.Extras, 5, 0, 1, 4);
    g->setRowStretch(4, 1);
    g->setColumnStretch(3, 1);

    // The handlers are attached after all widgets exist, and they forward to the form with this
    // tab as argument, so one set of form methods serves all banks. Button clicks are wrapped in
    // RunGuarded, while the OnExit and OnChange callbacks call the form directly.
    QObject::connect(f.CadastrarBancos, &QToolButton::clicked, &Form,
                     [this] { RunGuarded([this] { Form.SpeedButton7Click(); }); });
    f.Layout->OnChange = [this](QObject*) { Form.CliqueLayoutCobranca(*this); };
    f.CodBar->OnExit = [this](QObject*) { Form.SaidaCodBarCobranca(*this); };
    QObject::connect(f.Limpa, &QToolButton::clicked, &Form,
                     [this] { RunGuarded([this] { Form.LimpaCodBarCobranca(*this); }); });
    // The lamp reports only transitions, so the label's initial text has to agree with an unlit
    // lamp, as it does. The label pointer is copied into the lambda, and using the label as
    // context ends the connection when the label is destroyed.
    QObject::connect(f.Led, &TComLed::Change, f.Leitor, [leitor = f.Leitor](bool aceso) {
        leitor->setText(aceso ? QObject::tr("Leitor CodBar ativado")
                              : QObject::tr("Leitor CodBar desativado"));
    });
    return f;
}

// Builds the sheet for utility bills and taxes paid by bar code or by a typed line of four blocks.
// Unlike on the collection sheet, the code and the blocks are bound to the record; only the layout
// choice is not. The fgts flag adds a check box and a panel, and without it f.Fgts and
// f.PainelFgts are not set here, so users of them must allow for that.
TFolhaContasTributos& TAbaBanco::CriaFolhaContasTributos(const QString& nome, const QString& legenda,
                                                         bool fgts) {
    TDataSource* ds = Form.FonteModalidade();
    TFolhaContasTributos& f = ContasTributos;
    f.Folha = NovaFolha(nome, legenda);
    auto* g = new QGridLayout(f.Folha);
    f.Layout = Radio(f.Folha, nullptr, QStringLiteral("rgLayoutTributo") + Sufixo, QString(),
                     {QObject::tr("Código de Barra"), QObject::tr("Linha Digitável")}, {}, 2);
    f.Layout->setTitle(QObject::tr("Tipo Lay-Out"));
    f.Layout->SetItemIndex(0);
    g->addWidget(f.Layout, 0, 0, 1, 2);
    f.Led = new TComLed(f.Folha);
    f.Led->setObjectName(QStringLiteral("ledLeitorTributo") + Sufixo);
    f.Leitor = Rotulo(f.Folha, QObject::tr("Leitor CodBar desativado"));
    f.Leitor->setObjectName(QStringLiteral("lblLeitorTributo") + Sufixo);
    auto* leitor = new QHBoxLayout;
    leitor->addWidget(f.Led);
    leitor->addWidget(f.Leitor);
    leitor->addStretch();
    g->addLayout(leitor, 0, 2, 1, 2);

    g->addWidget(Rotulo(f.Folha, QObject::tr("Código de Barra")), 1, 0);
    f.CodBarra = Edicao(f.Folha, ds, QStringLiteral("dbeCodBarraTributo") + Sufixo,
                        QStringLiteral("CODIGO_BARRA_BOLETO"));
    f.LimpaCodBarra = Botao(f.Folha, QStringLiteral("btnLimpaCodBarraTributo") + Sufixo, QString(),
                            QStringLiteral("edit-delete"));
    f.LimpaCodBarra->setToolTip(QObject::tr("Limpar"));
    auto* codbar = new QHBoxLayout;
    codbar->addWidget(f.CodBarra, 1);
    codbar->addWidget(f.LimpaCodBarra);
    g->addLayout(codbar, 1, 1, 1, 3);

    g->addWidget(Rotulo(f.Folha, QObject::tr("Linha Digitável")), 2, 0);
    auto* linha = new QHBoxLayout;
    // Blocks are numbered from 1 in object names, fields and form calls, but from 0 in the array:
    // b = 0 gives dbeBloco1 plus the suffix, bound to LINHA_DIGITAVEL_BLOCO1. The number is copied
    // into bloco so that each handler keeps its own value after the loop ends.
    for (int b = 0; b < 4; ++b) {
        f.Bloco[b] = Edicao(f.Folha, ds, QStringLiteral("dbeBloco%1").arg(b + 1) + Sufixo,
                            QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(b + 1));
        f.Bloco[b]->setMaxLength(12);
        f.Bloco[b]->setMinimumWidth(110);
        linha->addWidget(f.Bloco[b]);
        const int bloco = b + 1;
        f.Bloco[b]->OnExit = [this, bloco](QObject*) { Form.SaidaBlocoTributo(*this, bloco); };
    }
    f.LimpaLinha = Botao(f.Folha, QStringLiteral("btnLimpaLinhaTributo") + Sufixo, QString(),
                         QStringLiteral("edit-delete"));
    f.LimpaLinha->setToolTip(QObject::tr("Limpar"));
    linha->addWidget(f.LimpaLinha);
    linha->addStretch();
    g->addLayout(linha, 2, 1, 1, 3);

    g->addWidget(Rotulo(f.Folha, QObject::tr("Vencimento")), 3, 0);
    f.Vencimento = Data(f.Folha, ds, QStringLiteral("dbdVencimentoBoleto") + Sufixo,
                        QStringLiteral("DATA_VENCIMENTO_BOLETO"));
    g->addWidget(f.Vencimento, 3, 1);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Pagamento")), 4, 0);
    f.Pagamento = Data(f.Folha, ds, QStringLiteral("dbdPagamentoBoleto") + Sufixo,
                       QStringLiteral("DATA_PAGAMENTO_BOLETO"));
    g->addWidget(f.Pagamento, 4, 1);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Valor")), 5, 0);
    // Bound to the same VALOR field as the edit at the top of the tab, so both show one amount;
    // the object name differs to keep the two apart.
    f.Valor = Edicao(f.Folha, ds, QStringLiteral("dbeValorTributo") + Sufixo, QStringLiteral("VALOR"));
    f.Valor->setMaximumWidth(140);
    g->addWidget(f.Valor, 5, 1);

    if (fgts) {
        f.Fgts = new TDBCheckBox(f.Folha);
        f.Fgts->setObjectName(QStringLiteral("ckFgts") + Sufixo);
        f.Fgts->setText(QObject::tr("Pagamento FGTS"));
        f.Fgts->SetDataSource(ds);
        f.Fgts->SetDataField(QStringLiteral("PAGAMENTO_FGTS"));
        f.Fgts->SetValueChecked(QStringLiteral("1"));
        f.Fgts->SetValueUnchecked(QStringLiteral("0"));
        g->addWidget(f.Fgts, 6, 0, 1, 2);
        // The names carry "Contas" because the tax sheet has edits on the same three FGTS fields
        // with otherwise equal names, and one tab may hold both sheets.
        f.PainelFgts = Painel(f.Folha, QStringLiteral("pnlFgtsContas") + Sufixo);
        auto* p = new QHBoxLayout(f.PainelFgts);
        p->setContentsMargins(0, 0, 0, 0);
        p->addWidget(Rotulo(f.PainelFgts, QObject::tr("Identificação do FGTS")));
        p->addWidget(
            Edicao(f.PainelFgts, ds, QStringLiteral("dbeIdFgtsContas") + Sufixo, QStringLiteral("ID_FGTS")));
        p->addWidget(Rotulo(f.PainelFgts, QObject::tr("Lacre Conectividade Social")));
        p->addWidget(Edicao(f.PainelFgts, ds, QStringLiteral("dbeLacreContas") + Sufixo,
                            QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL")));
        auto* digito = Edicao(f.PainelFgts, ds, QStringLiteral("dbeDigitoLacreContas") + Sufixo,
                              QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL"));
        digito->setMaximumWidth(40);
        p->addWidget(digito);
        g->addWidget(f.PainelFgts, 7, 0, 1, 4);
    }
    // Extras stays in row 8 whether or not the FGTS rows 6 and 7 are filled; empty grid rows take
    // up no height of their own.
    f.Extras = new QGridLayout;
    g->addLayout(f.Extras, 8, 0, 1, 4);
    g->setRowStretch(9, 1);
    g->setColumnStretch(3, 1);

    f.CodBarra->OnExit = [this](QObject*) { Form.SaidaCodBarraTributo(*this); };
    f.Layout->OnChange = [this](QObject*) { Form.CliqueLayoutTributo(*this); };
    QObject::connect(f.LimpaCodBarra, &QToolButton::clicked, &Form,
                     [this] { RunGuarded([this] { Form.LimpaCodBarraTributo(*this); }); });
    QObject::connect(f.LimpaLinha, &QToolButton::clicked, &Form,
                     [this] { RunGuarded([this] { Form.LimpaLinhaTributo(*this); }); });
    QObject::connect(f.Led, &TComLed::Change, f.Leitor, [leitor = f.Leitor](bool aceso) {
        leitor->setText(aceso ? QObject::tr("Leitor CodBar ativado")
                              : QObject::tr("Leitor CodBar desativado"));
    });
    return f;
}

namespace {
// Builds one caption-and-edit row as a panel of its own, so that a tax that lacks the field can
// hide both parts with one call. The name "Referencia" plus a suffix gives pnlReferencia,
// lblReferencia and dbeReferencia with that suffix. Each row has its own layout, so the caption's
// minimum width is what lines the edits up.
TPainelTributo painelTributo(QWidget* folha, TDataSource* ds, QGridLayout* g, int linha, const QString& nome,
                             const QString& legenda, const QString& campo) {
    TPainelTributo p;
    p.Painel = Painel(folha, QStringLiteral("pnl") + nome);
    auto* l = new QHBoxLayout(p.Painel);
    l->setContentsMargins(0, 0, 0, 0);
    p.Legenda = Rotulo(p.Painel, legenda);
    p.Legenda->setMinimumWidth(200);
    p.Legenda->setObjectName(QStringLiteral("lbl") + nome);
    p.Edicao = Edicao(p.Painel, ds, QStringLiteral("dbe") + nome, campo);
    l->addWidget(p.Legenda);
    l->addWidget(p.Edicao, 1);
    g->addWidget(p.Painel, linha, 0, 1, 4);
    return p;
}
} // namespace

// Builds the tax sheet with the fields of all kinds of tax at once. Everything below the
// taxpayer's name sits in separate panels that can be shown or hidden one by one. The taxpayer
// type and service type groups start without options, which the caller has to supply.
TFolhaTributo& TAbaBanco::CriaFolhaTributo(const QString& nome, const QString& legenda) {
    TDataSource* ds = Form.FonteModalidade();
    TFolhaTributo& f = Tributo;
    f.Folha = NovaFolha(nome, legenda);
    auto* g = new QGridLayout(f.Folha);
    f.TipoContribuinte = Radio(f.Folha, ds, QStringLiteral("rgTipoContribuinte") + Sufixo,
                               QStringLiteral("TIPO_CONTRIBUINTE"), {}, {}, 4);
    f.TipoContribuinte->setTitle(QObject::tr("Tipo Contribuinte"));
    g->addWidget(f.TipoContribuinte, 0, 0, 1, 4);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Código Receita")), 1, 0);
    f.CodigoReceita = Edicao(f.Folha, ds, QStringLiteral("dbeCodigoReceita") + Sufixo,
                             QStringLiteral("CODIGO_RECEITA_TRIBUTO"));
    f.PesquisaReceita = BotaoPesquisa(f.Folha, QStringLiteral("psqCodigoReceita") + Sufixo);
    auto* receita = new QHBoxLayout;
    receita->addWidget(f.CodigoReceita);
    receita->addWidget(f.PesquisaReceita);
    receita->addStretch();
    g->addLayout(receita, 1, 1, 1, 3);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Identificação Contribuinte")), 2, 0);
    f.IdContribuinte =
        Edicao(f.Folha, ds, QStringLiteral("dbeIdContribuinte") + Sufixo, QStringLiteral("ID_CONTRIBUINTE"));
    g->addWidget(f.IdContribuinte, 2, 1, 1, 3);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Nome Contribuinte")), 3, 0);
    f.NomeContribuinte = Edicao(f.Folha, ds, QStringLiteral("dbeNomeContribuinte") + Sufixo,
                                QStringLiteral("NOME_CONTRIBUINTE"));
    g->addWidget(f.NomeContribuinte, 3, 1, 1, 3);
    // Rows are counted by l++ so that a panel can be inserted without renumbering. The nine simple
    // panels take rows 4 to 12, FGTS 13, payment code 14 and service type 15, which leaves row 16
    // for the stretch.
    int l = 4;
    f.Referencia =
        painelTributo(f.Folha, ds, g, l++, QStringLiteral("Referencia") + Sufixo,
                      QObject::tr("Nº Referência (Tributo)"), QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"));
    f.Exercicio = painelTributo(f.Folha, ds, g, l++, QStringLiteral("Exercicio") + Sufixo,
                                QObject::tr("Exercício"), QStringLiteral("EXERCICIO"));
    f.Parcela = painelTributo(f.Folha, ds, g, l++, QStringLiteral("Parcela") + Sufixo,
                              QObject::tr("Número da Parcela / Notificação"),
                              QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"));
    f.ReceitaBruta = painelTributo(f.Folha, ds, g, l++, QStringLiteral("ReceitaBruta") + Sufixo,
                                   QObject::tr("Valor Receita Bruta Acumulada"),
                                   QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"));
    f.OutrasEntidades =
        painelTributo(f.Folha, ds, g, l++, QStringLiteral("OutrasEntidades") + Sufixo,
                      QObject::tr("Valor Outras Entidades"), QStringLiteral("VALOR_OUTRAS_ENTIDADES"));
    f.InscricaoEstadual = painelTributo(f.Folha, ds, g, l++, QStringLiteral("InscricaoEstadual") + Sufixo,
                                        QObject::tr("Inscrição Estadual / Cód. Município / N° Declaração"),
                                        QStringLiteral("INSCRICAO_ESTADUAL"));
    f.DividaAtiva = painelTributo(f.Folha, ds, g, l++, QStringLiteral("DividaAtiva") + Sufixo,
                                  QObject::tr("Código Dívida Ativa / N° Etiqueta"),
                                  QStringLiteral("CODIGO_DIVIDA_ATIVA"));
    f.Honorario = painelTributo(f.Folha, ds, g, l++, QStringLiteral("Honorario") + Sufixo,
                                QObject::tr("Valor Honorário"), QStringLiteral("VALOR_HONORARIO"));
    f.TipoDocumento = painelTributo(f.Folha, ds, g, l++, QStringLiteral("TipoDocumento") + Sufixo,
                                    QObject::tr("Tipo Documento"), QStringLiteral("TIPO_DOCUMENTO"));
    f.PesquisaTipoDocumento =
        BotaoPesquisa(f.TipoDocumento.Painel, QStringLiteral("psqTipoDocumento") + Sufixo);
    // Added to the panel's own layout, after the edit, so that the button disappears together with
    // the field.
    f.TipoDocumento.Painel->layout()->addWidget(f.PesquisaTipoDocumento);

    f.PainelFgts = Painel(f.Folha, QStringLiteral("pnlFgts") + Sufixo);
    auto* fgts = new QHBoxLayout(f.PainelFgts);
    fgts->setContentsMargins(0, 0, 0, 0);
    fgts->addWidget(Rotulo(f.PainelFgts, QObject::tr("Identificação do FGTS")));
    f.IdFgts = Edicao(f.PainelFgts, ds, QStringLiteral("dbeIdFgts") + Sufixo, QStringLiteral("ID_FGTS"));
    fgts->addWidget(f.IdFgts);
    fgts->addWidget(Rotulo(f.PainelFgts, QObject::tr("Lacre Conectividade Social")));
    f.Lacre = Edicao(f.PainelFgts, ds, QStringLiteral("dbeLacre") + Sufixo,
                     QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL"));
    fgts->addWidget(f.Lacre);
    f.DigitoLacre = Edicao(f.PainelFgts, ds, QStringLiteral("dbeDigitoLacre") + Sufixo,
                           QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL"));
    f.DigitoLacre->setMaximumWidth(40);
    fgts->addWidget(f.DigitoLacre);
    g->addWidget(f.PainelFgts, l++, 0, 1, 4);

    f.PainelCodigoPagamento = Painel(f.Folha, QStringLiteral("pnlCodigoPagamento") + Sufixo);
    auto* cp = new QHBoxLayout(f.PainelCodigoPagamento);
    cp->setContentsMargins(0, 0, 0, 0);
    auto* lcp = Rotulo(f.PainelCodigoPagamento, QObject::tr("Código Pagamento"));
    lcp->setMinimumWidth(200);
    cp->addWidget(lcp);
    // The 1 goes with a SELECT that lists the code first; the bar-code type search lists it second
    // and passes 2. The description comes from a field of the record, so no description query is
    // given, and that is also what the TDBText cast below relies on.
    auto* codigo = CodigoComPesquisa(
        f.PainelCodigoPagamento, ds, QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"),
        QStringLiteral("dbtCodigoPagamento") + Sufixo, QStringLiteral("psqCodigoPagamento") + Sufixo,
        QStringLiteral("lblDescricaoCodigoPagamento") + Sufixo,
        QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"),
        QStringLiteral("SELECT codigo \"Código\", substr(descricao, 1, 250) \"Descrição\""
                       " FROM KERVA_RH.PARAMETRO_PAGAMENTO_INSS WHERE descricao Like :WordSearch"),
        1, QString(), [this] { Form.SaidaCodigoPagamento(*this); });
    f.CodigoPagamento = codigo->Edit();
    f.CodigoPagamento->setMaximumWidth(80);
    f.PesquisaCodigoPagamento = codigo->Button();
    f.DescricaoCodigoPagamento = static_cast<TDBText*>(codigo->Description());
    codigo->AddTo(cp);
    g->addWidget(f.PainelCodigoPagamento, l++, 0, 1, 4);

    f.PainelTipoServico = Painel(f.Folha, QStringLiteral("pnlTipoServico") + Sufixo);
    auto* ts = new QHBoxLayout(f.PainelTipoServico);
    ts->setContentsMargins(0, 0, 0, 0);
    // Bound to FINALIDADE_DOC, the same field as the purpose group of the credit sheet, so both
    // edit one value of the record.
    f.TipoServico = Radio(f.PainelTipoServico, ds, QStringLiteral("rgTipoServico") + Sufixo,
                          QStringLiteral("FINALIDADE_DOC"), {}, {}, 4);
    f.TipoServico->setTitle(QObject::tr("Tipo do Serviço / Tipo do Pagamento"));
    ts->addWidget(f.TipoServico);
    g->addWidget(f.PainelTipoServico, l++, 0, 1, 4);
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);

    return f;
}

// Builds the vehicle tax sheet. Several of its fields are the same record fields as on the tax
// sheet, so the object names carry "Ipva" to stay distinct within a tab that has both. The
// instalment is a choice here instead of free text, and its options, like the taxpayer types, come
// from the caller.
TFolhaIpva& TAbaBanco::CriaFolhaIpva(const QString& nome, const QString& legenda) {
    TDataSource* ds = Form.FonteModalidade();
    TFolhaIpva& f = Ipva;
    f.Folha = NovaFolha(nome, legenda);
    auto* g = new QGridLayout(f.Folha);
    f.TipoContribuinte = Radio(f.Folha, ds, QStringLiteral("rgTipoContribuinteIpva") + Sufixo,
                               QStringLiteral("TIPO_CONTRIBUINTE"), {}, {}, 4);
    f.TipoContribuinte->setTitle(QObject::tr("Tipo Contribuinte"));
    g->addWidget(f.TipoContribuinte, 0, 0, 1, 4);
    // Describes one row: where to store the new edit, its base name, its caption and its field.
    // The pointer to the member lets the loop below fill the Ipva structure directly, and the
    // order of the table is the order on screen.
    struct Linha {
        TDBEdit** edicao;
        const char* nome;
        QString legenda;
        const char* campo;
    };
    const Linha linhas[] = {
        {&f.CodigoReceita, "dbeCodigoReceitaIpva", QObject::tr("Código Receita"), "CODIGO_RECEITA_TRIBUTO"},
        {&f.IdContribuinte, "dbeIdContribuinteIpva", QObject::tr("Identificação Contribuinte"),
         "ID_CONTRIBUINTE"},
        {&f.NomeContribuinte, "dbeNomeContribuinteIpva", QObject::tr("Nome Contribuinte"),
         "NOME_CONTRIBUINTE"},
        {&f.Exercicio, "dbeExercicioIpva", QObject::tr("Exercício/Ano Base (AAAA)"), "EXERCICIO"},
        {&f.Renavam, "dbeRenavam", QObject::tr("Renavam"), "RENAVAM"},
        {&f.NovoRenavam, "dbeNovoRenavam", QObject::tr("Novo Renavam"), "NOVO_RENAVAM"},
        {&f.UnidadeFederativa, "dbeUnidadeFederativa", QObject::tr("UF"), "UNIDADE_FEDERATIVA"},
        {&f.CodigoMunicipio, "dbeCodigoMunicipio", QObject::tr("Código Município"), "CODIGO_MUNICIPIO"},
        {&f.Placa, "dbePlaca", QObject::tr("Placa"), "PLACA"},
    };
    // Row 0 holds the taxpayer type, so the nine edits take rows 1 to 9, the instalment group row
    // 10 and the stretch row 11.
    int l = 1;
    for (const Linha& x : linhas) {
        g->addWidget(Rotulo(f.Folha, x.legenda), l, 0);
        *x.edicao = Edicao(f.Folha, ds, QString::fromLatin1(x.nome) + Sufixo, QString::fromLatin1(x.campo));
        g->addWidget(*x.edicao, l++, 1, 1, 2);
    }
    f.Parcela = Radio(f.Folha, ds, QStringLiteral("rgParcelaIpva") + Sufixo,
                      QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), {}, {}, 3);
    f.Parcela->setTitle(QObject::tr("Parcela"));
    g->addWidget(f.Parcela, l++, 0, 1, 4);
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);
    return f;
}

// Builds the Pix part, either as a sheet of its own or, with an empty legenda, as a panel in the
// credit sheet. In the second case CriaFolhaCredito must have run before, because its sheet and
// grid are used here. Object names come complete from the caller and get no suffix. An empty
// nomeQRCode or nomeFinalidade leaves that input out and its member unset.
TFolhaPix& TAbaBanco::CriaFolhaPix(const QString& nome, const QString& legenda, const QString& nomeTipoChave,
                                   const QString& nomeChave, const QString& nomeQRCode,
                                   const QString& nomeTipoConta, const QString& nomeFinalidade) {
    TDataSource* ds = Form.FonteModalidade();
    TFolhaPix& f = Pix;
    if (legenda.isEmpty()) {
        // a panel inside the credit sheet (Banrisul)
        f.Folha = Painel(Credito.Folha, nome);
        Credito.Grade->addWidget(f.Folha, 4, 0, 1, 4);
    } else {
        f.Folha = NovaFolha(nome, legenda);
    }
    auto* g = new QGridLayout(f.Folha);
    QStringList tipos;
    QStringList valores;
    const int kinds = nomeQRCode.isEmpty() ? 5 : 4; // "Dados Bancários" only where there is no QR code
    // Kinds are kept by the number of their enumeration value, so with a QR code only values 0 to
    // 3 pass. Caption and value are appended together, which keeps the two lists paired by
    // position.
    for (const auto& t : kerva::TiposChavePix())
        if (int(t.tipo) < kinds) {
            tipos << t.legenda;
            valores << t.valor;
        }
    f.TipoChave = Radio(f.Folha, ds, nomeTipoChave, QStringLiteral("TIPO_CHAVE"), tipos, valores, kinds);
    f.TipoChave->setTitle(QObject::tr("Tipo Chave"));
    g->addWidget(f.TipoChave, 0, 0, 1, 2);
    g->addWidget(Rotulo(f.Folha, QObject::tr("Chave PIX")), 1, 0);
    f.Chave = Memo(f.Folha, ds, nomeChave, QStringLiteral("CHAVE_PIX"));
    f.Chave->setMaximumHeight(48);
    g->addWidget(f.Chave, 1, 1);
    // The optional inputs shift the rows below them. With QR code and purpose, they take rows 2
    // and 4 around the account type in row 3; without both, the account type moves up to row 2 and
    // the stretch to row 3.
    int l = 2;
    if (!nomeQRCode.isEmpty()) {
        g->addWidget(Rotulo(f.Folha, QObject::tr("Pix QR-CODE")), l, 0);
        f.QRCode = Memo(f.Folha, ds, nomeQRCode, QStringLiteral("PIX_QRCODE"));
        f.QRCode->setMaximumHeight(72);
        g->addWidget(f.QRCode, l++, 1);
    }
    QStringList contas;
    QStringList contasValores;
    for (const auto& c : kerva::TiposContaPix()) {
        contas << c.legenda;
        contasValores << c.valor;
    }
    f.TipoConta = Radio(f.Folha, ds, nomeTipoConta, QStringLiteral("TIPO_CONTA"), contas, contasValores, 3);
    f.TipoConta->setTitle(QObject::tr("Tipo Conta"));
    g->addWidget(f.TipoConta, l++, 0, 1, 2);
    if (!nomeFinalidade.isEmpty()) {
        f.Finalidade = Radio(f.Folha, ds, nomeFinalidade, QStringLiteral("FINALIDADE_DOC"), {}, {}, 3);
        f.Finalidade->setTitle(QObject::tr("Tipo do Serviço / Tipo do Pagamento"));
        g->addWidget(f.Finalidade, l++, 0, 1, 2);
    }
    g->setRowStretch(l, 1);
    g->setColumnStretch(1, 1);

    // Attached last, so setting up the groups cannot reach the form early. The key filter passes
    // each character to the form together with this tab, so what is accepted can depend on the
    // tab's current key type.
    f.TipoChave->OnChange = [this](QObject*) { Form.CliqueTipoChavePix(*this); };
    f.Chave->OnExit = [this](QObject*) { Form.SaidaChavePix(*this); };
    FiltraTeclas(f.Chave, [this](QChar c) { return Form.TeclaChavePix(*this, c); });
    return f;
}
