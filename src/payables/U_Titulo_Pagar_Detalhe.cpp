// The payable detail screen: its frame, creation, the view-only mode of the DDA screen and the
// closing. The other concerns live in the U_Titulo_Pagar_Detalhe_*.cpp files.

#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/core/Exceptions.h"
#include "framework/dbcontrols/EstadoControles.h"
#include "host/Funcoes.h"
#include "payables/OrigemTitulo.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

// Prefers the holder that is the detail's parent, which gives the right source even if the global
// points to another holder. The global serves a detail with a different parent, and the result is
// null when there is no holder at all, so callers have to allow for that.
TDataSource* kerva::payables::detalhe::FonteTitulo(QWidget* detalhe) {
    if (auto* holder = qobject_cast<TF_Titulo_Pagar*>(detalhe->parent()))
        return holder->DS_TituloPagar;
    return F_Titulo_Pagar ? F_Titulo_Pagar->DS_TituloPagar : nullptr;
}

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QWidget* parent) : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(tr("Título Pagar Detalhe"));
    F_Titulo_Pagar_Detalhe = this;

    Template_Separator3 = CriaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator3"));
    b_parcela = CriaBotaoBarra(ToolBar1, QStringLiteral("b_parcela"), tr("G&erar Parcelas"),
                               tr("Gera as parcelas do Título"), QStringLiteral("view-refresh"));
    b_parcela->setMinimumSize(67, 26);

    CriaCabecalho();

    PageControl1 = Nomeado(new QTabWidget(this), "PageControl1");
    FormLayout->addWidget(PageControl1, 1);
    CriaAbaDocumento();
    CriaAbaFavorecido();
    CriaAbaDistribuicao();
    CriaAbaModalidade();
    CriaAbaHistoricoPagamento();
    CriaAbaOcorrencias();
    CriaAbaAnexos();
    CriaAbaNotaEntrada();
    CriaAbaCancelamentoPagFor();
    CriaAbaConversao();
    CriaAbaAdiantamentos();
    CriaAbaCancelamentoBaixa();
    // Connected only after the pages are built: a QTabWidget emits currentChanged when its first
    // page is added, and PageControl1Change would then run on a half-built screen.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { Executa([this] { PageControl1Change(); }); });

    resize(1180, 680);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    if (F_Titulo_Pagar_Detalhe == this)
        F_Titulo_Pagar_Detalhe = nullptr;
}

void TF_Titulo_Pagar_Detalhe::FormCreate() {
    TF_DetailGrid2::FormCreate();
    nao_gravou = false;
    // The sub-screens of the distribution, payment instructions, installments, occurrences and
    // attachments are created here by their own units, owned by this screen.
    CriaItensOrigem();
    ConfiguraRegras();
}

// Captions and codes are both taken for the same m_academico, so an item's position means the same
// origin in both lists. IndiceOrigem uses that flag too, which is why it is read first.
void TF_Titulo_Pagar_Detalhe::CriaItensOrigem() {
    m_academico = LeConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1;
    RG_Origem->SetItems(kerva::payables::LegendasOrigem(m_academico));
    RG_Origem->SetValues(kerva::payables::CodigosOrigem(m_academico));
    // For an absent code the index is -1, and value() then returns null instead of failing, so
    // nothing is enabled or disabled.
    if (QAbstractButton* b = RG_Origem->Buttons().value(IndiceOrigem(QChar('A'))))
        b->setEnabled(AdiantamentoFornecedorDetalhe);
}

int TF_Titulo_Pagar_Detalhe::IndiceOrigem(QChar codigo) const {
    return kerva::payables::IndiceOrigem(codigo, m_academico);
}

void TF_Titulo_Pagar_Detalhe::ModoVisualizacao() {
    // The general lock comes first and the steps below hand back what must still work, such as the
    // exit button, memos and grids. Run last, it would lock those again.
    HabilitaControles(this, false);
    AtivaOuDesativa = 0;
    altera_distribuicao = false;
    aprovacao = true;
    B_Sair->setEnabled(true);
    Novo1->setVisible(false);
    Grava1->setVisible(false);
    Adiciona1->setEnabled(false);
    Modifica1->setEnabled(false);
    Exclui1->setEnabled(false);
    AdrockDBCalcEdit4->SetReadOnly(true);
    PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet4), false);
    for (TDBMemo* m : {edmObservacao, edmObservacaoPagEletronico}) {
        EstadoEdicao(m, false);
        m->setEnabled(true);
    }
    // The lists are read-only views the clerk scrolls through; locking is for what edits.
    for (TDBGrid* g : findChildren<TDBGrid*>())
        g->setEnabled(true);
    // Nothing seen here is saved: closing asks no question about what the showing steps put in
    // the buffer (the cleared exchange closing of a national title, the default origin).
    NO_Update = true;
}

// The holder keeps one detail for its whole life, so closing puts back captions, enabled states,
// colours and the payment-instruction tab for the next showing. Without this, a view-only showing
// would leave its locks on a later one.
void TF_Titulo_Pagar_Detalhe::FormClose() {
    TF_DetailGrid2::FormClose();
    lblLiquidado->setText(m_legendaLiquidado);
    lblLiquidado1->setText(m_legendaLiquidado);
    lblLiquidado2->setText(m_legendaLiquidado);
    lblMoedaNacional->setText(m_legendaMoedaNacional);
    HabilitaControles(this, true);
    for (QWidget* w : ControlesTitulo()) {
        w->setEnabled(true);
        Cor(w, true);
    }
    RG_Origem->SetReadOnly(false);
    PageControl1->setTabEnabled(PageControl1->indexOf(TabSheet4), true);
    // Whatever is still unposted here is dropped, so saving has to happen earlier in the closing.
    // Cancel is called only in edit or insert state.
    if (MainTable && Editando())
        MainTable->Cancel();
}

// --- the title -----------------------------------------------------------------------------

TQuery& TF_Titulo_Pagar_Detalhe::Titulo() const {
    // Campo, Origem and Chave all go through this check, so using them without a title raises a
    // message instead of following a null pointer.
    if (!MainTable)
        throw Exception(QStringLiteral("Título a pagar não carregado"));
    return *MainTable;
}

TField& TF_Titulo_Pagar_Detalhe::Campo(const char* nome) const {
    return Titulo().FieldByName(QString::fromLatin1(nome));
}

QString TF_Titulo_Pagar_Detalhe::Origem() const {
    return Campo("ORIGEM").AsString();
}

double TF_Titulo_Pagar_Detalhe::Chave() const {
    return Campo("SEQUENCIAL_TITULO_PAGAR").AsFloat();
}

bool TF_Titulo_Pagar_Detalhe::Editando() const {
    // Accepts a missing MainTable, unlike Titulo(), so it can be asked before a title query is
    // assigned.
    return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

bool TF_Titulo_Pagar_Detalhe::AbreParaTitulo(TQuery* q, const char* parametro) {
    if (!q)
        return false;
    // Closing comes before the statement check, so rows of the previous title never remain, even
    // when nothing is reopened. The key is read after the close; if no title query is set, Chave()
    // throws and the tab query stays closed.
    q->Close();
    if (q->SQL.Text().trimmed().isEmpty())
        return false;
    q->ParamByName(QString::fromLatin1(parametro)).SetAsFloat(Chave());
    q->Open();
    return true;
}

void TF_Titulo_Pagar_Detalhe::MostraAba(QWidget* aba, bool visivel) {
    // A hidden page stays in the tab widget and keeps its index, so indexOf finds it again when it
    // is to be shown.
    PageControl1->setTabVisible(PageControl1->indexOf(aba), visivel);
}
