// The frame of the payment modality screen: components, showing, the choice of the bank tab,
// the paying bank, the beneficiary defaults and exits, and the supplier register update.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "banks/U_Banco.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Params.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"
#include "host/Funcoes.h"
#include "modality/CamposBoleto.h"
#include "modality/LeitorCodBar.h"
#include "modality/ModalidadeControles.h"
#include "util/CodBarras.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace kerva::modalidade;

namespace {

// The person kind of a document by its digits: 11 a CPF, anything else a CNPJ.
QString pessoaDoDocumento(const QString& documento) {
    // Punctuation is dropped before counting, so a document typed with dots and a dash counts the
    // same as bare digits. An empty document has 0 digits and gives "J".
    return kerva::SoDigitos(documento).size() == 11 ? QStringLiteral("F") : QStringLiteral("J");
}

} // namespace

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setWindowTitle(tr("Modalidade de Pagamento"));
    m_fontePropria = new TDataSource(this);
    m_fontePropria->setObjectName(QStringLiteral("DS_Modalidade"));
    // The current source is set before criaComponentes, because the controls are bound to it while
    // they are built. SetFonteModalidade can exchange it later.
    m_fonte = m_fontePropria;
    criaComponentes();
    resize(900, 720);
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
    // The port is a child object, deleted only after this body has run and the members are gone,
    // so it is closed here while the screen is still whole.
    if (ComPortLeitor)
        ComPortLeitor->Close();
}

// Builds the whole screen in an order that later parts depend on: the tool bar, the paying bank
// row, the boleto grid, the reader port, the queries, the page control and last the bank tabs. The
// queries only get their SQL here; they are opened when a row or a bank calls for them.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaComponentes() {
    B_AtualizaCadForn = CriaBotaoBarra(
        ToolBar1, QStringLiteral("B_AtualizaCadForn"), tr("&Atualizar Fornecedor"),
        tr("Atualizar dados de conta corrente no cadastro do fornecedor"), QStringLiteral("view-refresh"));
    B_Leitor = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Leitor"), tr("&Leitor"),
                              tr("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"),
                              QStringLiteral("document-properties"));
    for (QToolButton* b : {B_AtualizaCadForn, B_Leitor})
        b->setMinimumSize(67, 26);
    // the bank tabs are tall: the tool bar keeps its height
    ToolBar1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Panel_ToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Panel_ToolBar->setMinimumHeight(Panel_ToolBar->sizeHint().height());
    // the exit button stays last
    for (QToolButton* b : {B_Novo, B_Grava, B_AtualizaCadForn, B_Leitor, B_Sair})
        static_cast<QHBoxLayout*>(ToolBar1->layout())->removeWidget(b);
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    int i = 0;
    // All five buttons were taken out first, so indexes 0 to 4 place them at the head of the bar
    // in this order.
    for (QToolButton* b : {B_Novo, B_Grava, B_AtualizaCadForn, B_Leitor, B_Sair})
        barra->insertWidget(i++, b);
    connect(B_AtualizaCadForn, &QToolButton::clicked, this,
            [this] { Executa([this] { B_AtualizaCadFornClick(); }); });
    connect(B_Leitor, &QToolButton::clicked, this, [this] { Executa([this] { B_LeitorClick(); }); });

    Panel1 = Painel(this, QStringLiteral("Panel1"));
    auto* topo = new QHBoxLayout(Panel1);
    topo->setContentsMargins(8, 6, 8, 6);
    topo->addWidget(Rotulo(Panel1, tr("Banco")));
    // the paying banks: those with an electronic payment file
    auto* banco = CodigoComPesquisa(
        Panel1, m_fonte, QStringLiteral("CODIGO_BANCO_MODALIDADE"), QStringLiteral("DBEdit2"),
        QStringLiteral("SpeedButton6"), QStringLiteral("DBText2"), QStringLiteral("BANCO_MODALIDADE"),
        QStringLiteral("SELECT Nome \"Nome\", Codigo_Banco \"Código\" FROM KERVA_FIN.Banco"
                       " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND Nome like :wordsearch"),
        2, QString(), [this] { DBEdit2Exit(); });
    // The code edit is built with no description statement: DBText2 shows the column
    // BANCO_MODALIDADE, which DBEdit2Exit writes. Its edit, button and description are laid out
    // one by one so that the bank register button can stand between them.
    DBEdit2 = banco->Edit();
    DBEdit2->setMaximumWidth(70);
    topo->addWidget(DBEdit2);
    SpeedButton6 = banco->Button();
    SpeedButton6->setToolTip(tr("Pesquisa Banco"));
    topo->addWidget(SpeedButton6);
    SpeedButton7 =
        Botao(Panel1, QStringLiteral("SpeedButton7"), QString(), QStringLiteral("document-properties"));
    SpeedButton7->setToolTip(tr("Cadastrar Bancos"));
    topo->addWidget(SpeedButton7);
    // The cast holds because a description column was given; without one the description would be
    // a plain label.
    DBText2 = static_cast<TDBText*>(banco->Description());
    topo->addWidget(DBText2, 1);
    FormLayout->addWidget(Panel1);
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton7Click(); }); });

    Q_Grid = new TCamposBoleto(this);
    // A changed value and a move in the grid both run the same step, so the boleto columns are
    // worked out again in either case.
    Q_Grid->OnValorAlterado = [this](int) { RunGuarded([this] { SetaValorCampoBoleto(false); }); };
    Q_Grid->OnScroll = [this](int, int) { RunGuarded([this] { SetaValorCampoBoleto(false); }); };

    ComPortLeitor = new TComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComDataPacketLeitor = ComPortLeitor->DataPacket();
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    connect(ComDataPacketLeitor, &TComDataPacket::Packet, this,
            [this](const QString& texto) { Executa([&] { ComDataPacketLeitorPacket(texto); }); });

    Q_ParametroPerifericos.setObjectName(QStringLiteral("Q_ParametroPerifericos"));
    Q_ParametroPerifericos.SQL.Add(QStringLiteral("SELECT * FROM KERVA_PCP.PARAMETRO_BALANCA"));
    Q_ParametroPerifericos.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"));
    Q_ParametroPerifericos.SQL.Add(QStringLiteral("   AND ESTACAO = :estacao"));
    // Opened by DefaultsFavorecido, which takes the payer's name, person kind and document from it
    // for bank 341.
    Q_EmpresaLocal.setObjectName(QStringLiteral("Q_EmpresaLocal"));
    Q_EmpresaLocal.SQL.Add(QStringLiteral("SELECT CGC, RAZAO_SOCIAL, TIPO_PESSOA FROM KERVA_FIS.EMPRESA"));
    Q_EmpresaLocal.SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"));
    // One entry describes a list query: its members, the name that gets the prefixes "Q_" and
    // "DS_", and the parts of its SELECT. The entry "FinalidadeTedPagto", for example, names
    // Q_FinalidadeTedPagto and DS_FinalidadeTedPagto.
    struct Lista {
        TQuery* q;
        TDataSource** ds;
        const char* nome;
        const char* colunas;
        const char* visao;
        const char* ordem;
    };
    const Lista listas[] = {
        {&Q_ModalidadePagFor, &DS_ModalidadePagFor, "ModalidadePagFor",
         "MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO",
         "KERVA_FIN.V_DESCRICAO_MODALIDADE_PAGTO", " ORDER BY DESCRICAO_MODALIDADE"},
        {&Q_FinalidadeDocPagto, &DS_FinalidadeDocPagto, "FinalidadeDocPagto",
         "FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC, CODIGO_BANCO", "KERVA_FIN.V_FINALIDADE_DOC_PAGTO", ""},
        {&Q_CompTipoServicoPagto, &DS_CompTipoServicoPagto, "CompTipoServicoPagto",
         "COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO, CODIGO_BANCO",
         "KERVA_FIN.V_COMP_TIPO_SERVICO_PAGTO", ""},
        {&Q_FinalidadeTedPagto, &DS_FinalidadeTedPagto, "FinalidadeTedPagto",
         "FINALIDADE_TED, DESCRICAO_FINALIDADE_TED, CODIGO_BANCO", "KERVA_FIN.V_FINALIDADE_TED_PAGTO", ""},
    };
    for (const Lista& l : listas) {
        l.q->setObjectName(QStringLiteral("Q_") + QString::fromLatin1(l.nome));
        l.q->SQL.Add(QStringLiteral("SELECT %1").arg(QString::fromLatin1(l.colunas)));
        l.q->SQL.Add(QStringLiteral("  FROM %1").arg(QString::fromLatin1(l.visao)));
        // The order clause is joined straight to the parameter, so it has to begin with a blank
        // when it is not empty.
        l.q->SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :codigo_banco") + QString::fromLatin1(l.ordem));
        *l.ds = new TDataSource(l.q, this);
        (*l.ds)->setObjectName(QStringLiteral("DS_") + QString::fromLatin1(l.nome));
    }

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    FormLayout->addWidget(PageControl1, 1);
    // Adding the first page makes the page control report a new current tab while the screen is
    // still being built; the visibility test ignores that and any other change before the screen
    // is shown.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (isVisible())
            Executa([this] { PageControl1Change(); });
    });

    // the tabs in the order of the page control
    for (auto cria : {&CriaAbaBrasil, &CriaAbaSantander, &CriaAbaBanrisul, &CriaAbaBradesco,
                      &CriaAbaBradescoCNAB240, &CriaAbaItau, &CriaAbaReal, &CriaAbaHSBC, &CriaAbaUnibanco,
                      &CriaAbaSafra, &CriaAbaSofisa, &CriaAbaCitibank, &CriaAbaSicoob})
        cria(*this);
    // Runs after the factories, since the tabs enter m_abas through RegistraAba. The tabs with an
    // indicator share the one reader port.
    for (TAbaBanco* a : m_abas) {
        if (a->Cobranca.Led)
            a->Cobranca.Led->SetComPort(ComPortLeitor);
        if (a->ContasTributos.Led)
            a->ContasTributos.Led->SetComPort(ComPortLeitor);
    }
}

// Adds the tab to the list that the rest of the screen walks and stores its page in the pointer of
// its bank. The page must already exist, because its address is copied here. A bank without a case
// is still listed; it just has no pointer of its own.
void TF_Titulo_Pagar_Detalhe_Modalidade::RegistraAba(TAbaBanco* aba) {
    m_abas.push_back(aba);
    QWidget** destino = nullptr;
    switch (aba->Banco) {
    case 1:
        destino = &TabBrasil;
        break;
    case 33:
        destino = &TabSantander;
        break;
    case 41:
        destino = &tabBanrisul;
        break;
    case 237:
        // Bank 237 is the one code with two tabs, told apart by the file layout.
        destino = aba->Cnab240 ? &TabBradescoCNAB240 : &TabBradesco;
        break;
    case 341:
        destino = &TabItau;
        break;
    case 356:
        destino = &TabReal;
        break;
    case 399:
        destino = &TabHSBC;
        break;
    case 409:
        destino = &TabUnibanco;
        break;
    case 422:
        destino = &tabSafra;
        break;
    case 637:
        destino = &tabSofisa;
        break;
    case 745:
        destino = &TabCitibank;
        break;
    case 756:
        destino = &TbSSicoob;
        break;
    }
    if (destino)
        *destino = aba->Aba;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetFonteModalidade(TDataSource* fonte) {
    ligaFonte(fonte ? fonte : m_fontePropria);
}

// Moves the controls from the current source to another one. The source being replaced is
// remembered first, because the loops recognise by it which controls to move.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaFonte(TDataSource* fonte) {
    if (fonte == m_fonte)
        return;
    TDataSource* antiga = m_fonte;
    m_fonte = fonte;
    auto religa = [&](auto* controle) {
        // Controls bound to something else, such as a list query, keep their source.
        if (controle->DataSource() == antiga)
            controle->SetDataSource(fonte);
    };
    for (auto* c : findChildren<TDBEdit*>())
        religa(c);
    for (auto* c : findChildren<TDBText*>())
        religa(c);
    for (auto* c : findChildren<TDBMemo*>())
        religa(c);
    for (auto* c : findChildren<TDBComboBox*>())
        religa(c);
    for (auto* c : findChildren<TDBLookupComboBox*>())
        religa(c);
    for (auto* c : findChildren<TDBCheckBox*>())
        religa(c);
    for (auto* c : findChildren<TDBRadioGroup*>())
        religa(c);
    for (auto* c : findChildren<TDBDateEdit*>())
        religa(c);
}

// ---------------------------------------------------------------- data helpers

TField& TF_Titulo_Pagar_Detalhe_Modalidade::Campo(const QString& nome) const {
    // Reading a column without a table ends in this message rather than in a null access, so
    // callers that may run with no table test for it beforehand.
    if (!MainTable)
        throw Exception(tr("A modalidade de pagamento não foi aberta."));
    return MainTable->FieldByName(nome);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Vazio(const QString& nome) const {
    const TField& f = Campo(nome);
    // A column holding only blanks counts as empty, so the defaults may fill it.
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::EmEdicao() const {
    // The gate for writing: the methods here that also run on a row being browsed ask this before
    // they set a column.
    return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Inserindo() const {
    return MainTable && MainTable->State() == dsInsert;
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::ValorTitulo(const QString& nome) const {
    // A closed title or an unknown column gives a null value instead of an error. Callers build on
    // that: a missing CODIGO_FAVORECIDO turns into 0 through toInt, which reads as no registered
    // beneficiary.
    if (!m_titulo || !m_titulo->Active())
        return {};
    TField* f = m_titulo->FindField(nome);
    return f ? f->Value() : QVariant();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::ModalidadePagamento() const {
    // The empty text returned without an open table equals no payment code, so comparisons with
    // "45" or "47" simply fail.
    return MainTable && MainTable->Active()
               ? Campo(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed()
               : QString();
}

int TF_Titulo_Pagar_Detalhe_Modalidade::BancoModalidade() const {
    // Returns 0 without an open table, which matches no bank tab.
    return MainTable && MainTable->Active() ? Campo(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger()
                                            : 0;
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::NomeBanco(const QVariant& codigo) {
    // A blank code gives a null name without a query, and writing that null clears the name
    // column.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return {};
    return BuscaValor(QStringLiteral("KERVA_FIN.BANCO"), QStringLiteral("NOME"),
                      QStringLiteral("CODIGO_BANCO"), codigo);
}

TAbaBanco* TF_Titulo_Pagar_Detalhe_Modalidade::Aba(int banco, bool cnab240) const {
    // The layout counts for bank 237 alone; for the other banks the flag is ignored and the first
    // tab with the code is returned.
    for (TAbaBanco* a : m_abas)
        if (a->Banco == banco && (banco != 237 || a->Cnab240 == cnab240))
            return a;
    return nullptr;
}

TAbaBanco* TF_Titulo_Pagar_Detalhe_Modalidade::AbaAtual() const {
    if (!MainTable || !MainTable->Active())
        return nullptr;
    // The choice rests on leiaute_pagfor as well as on the row, so that member has to be up to
    // date before this is called. FormShow and DBEdit2Exit set it.
    return Aba(BancoModalidade(), leiaute_pagfor.trimmed() == QLatin1String("CNAB 240"));
}

// ---------------------------------------------------------------- creation and showing

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate() {
    TF_DetailGrid2::FormCreate();
    // a boleto that differs from the one registered in DDA, confirmed by the clerk, is recorded
    // with the row it was typed in, in the same transaction
    OnCommit = [this](bool excluiu) {
        // A deletion has no typed boleto to record.
        if (!excluiu)
            registraDivergenciaDda();
    };
    SQL_TipoDocUnb = SqlTipoDocUnibanco();
    SQL_FilialCitiBank = SqlFilialCitibank();
}

// Prepares the screen for the row each time it is shown. The numbered steps run in a fixed order,
// because later ones correct what earlier ones filled or enabled: step 9 clears account columns
// that step 8 may have copied, and step 12 disables buttons that earlier steps enabled.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow() {
    // What was checked or confirmed for the boleto of an earlier showing must not count for this
    // one.
    m_codigoConferidoDda.clear();
    m_divergenciaDda.reset();
    // the screen's own data source follows the row whichever source the controls are bound to:
    // the code edits take the row shown from it
    m_fontePropria->SetDataSet(nullptr);
    // Passing through null first makes this a real change of dataset even when the same table was
    // already attached.
    m_fontePropria->SetDataSet(MainTable);

    // 1-3
    FirstTabField = DBEdit2;
    B_Novo->setEnabled(true);
    // A stored row brings its own layout, and it has to be read before MostraTabBanco, which uses
    // it to choose between the two tabs of bank 237.
    if (MainTable && MainTable->State() == dsEdit)
        leiaute_pagfor = Campo(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    if (TAbaBanco* itau = Aba(341))
        if (auto* pagador = itau->Aba->findChild<QWidget*>(QStringLiteral("pnlPagadorItau")))
            pagador->setVisible(false);
    // Selects the tab and already runs the form and beneficiary defaults once; the steps below
    // start from that state.
    MostraTabBanco();
    TF_DetailGrid2::FormShow();
    Q_Grid->Fecha();

    // Read once here; steps 4 and 9 go by this value. Codes "45" and "47" are the ones
    // B_AtualizaCadFornClick treats as PIX for some banks. Step 4 skips them and for other forms
    // renews the bank name when the Bradesco credit sheet already shows a bank.
    const QString forma = ModalidadePagamento();
    // 4
    if (forma != QLatin1String("45") && forma != QLatin1String("47"))
        if (TAbaBanco* bradesco = Aba(237, false);
            bradesco && bradesco->Credito.Banco && !bradesco->Credito.Banco->text().trimmed().isEmpty())
            SaidaBancoFavorecido(*bradesco, bradesco->Credito.Banco);

    // 5
    for (TAbaBanco* a : m_abas) {
        // The bar code edit is emptied on every tab, not just on the visible one, so text scanned
        // for another row does not stay behind.
        if (a->Cobranca.CodBar)
            a->Cobranca.CodBar->clear();
        if (a->Cobranca.Layout) {
            // The caption is set together with the first item, so the two agree when the screen
            // opens.
            a->Cobranca.Layout->SetItemIndex(0);
            a->Cobranca.LegendaCodBar->setText(tr("Código de Barra"));
        }
    }

    // 6
    if (TAbaBanco* aba = Aba(237, false); aba && PageControl1->isTabVisible(PageControl1->indexOf(aba->Aba)))
        aba->MostraFormaGravada();
    else if (TAbaBanco* hsbc = Aba(399); hsbc && PageControl1->isTabVisible(PageControl1->indexOf(hsbc->Aba)))
        hsbc->MostraFormaGravada();

    // 7
    AtualizaModalidadeBB();
    // MostraTabBanco ran this before; it runs again because steps 5 to 7 may have changed what the
    // tab shows.
    MostraFormaLancamento();

    // 8
    if (Inserindo()) {
        // A new row starts with the supplier's bank account. The pairs below give the column of
        // the row and the supplier column it is read from.
        const QVariant fornecedor = ValorTitulo(QStringLiteral("CODIGO_FORNECEDOR"));
        const std::pair<const char*, const char*> campos[] = {
            {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
            {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
            {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
            {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
            {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"},
        };
        for (const auto& [campo, coluna] : campos) {
            // The guard is inside the loop, so a column that fails does not stop the ones after
            // it.
            try {
                // Filled columns are kept. DefaultsFavorecido may already have written the account
                // of a registered beneficiary, and the supplier's must not replace it.
                if (Vazio(QString::fromLatin1(campo))) {
                    const QVariant v =
                        BuscaValor(QStringLiteral("KERVA_MAT.Fornecedor"), QString::fromLatin1(coluna),
                                   QStringLiteral("Codigo_Fornecedor"), fornecedor);
                    if (!v.isNull())
                        Campo(QString::fromLatin1(campo)).SetValue(v);
                }
            } catch (const std::exception&) {
                // a column that cannot be copied is left to the user
            }
        }
    }

    // 9
    if (EmEdicao() && (forma == QLatin1String("45") || (forma == QLatin1String("47") && !Inserindo()))) {
        // These forms pay without an account, so its columns are emptied. Form "45" does this on
        // new and edited rows, which also undoes the copy made in step 8; form "47" does it only
        // on edited ones.
        for (const char* c :
             {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            Campo(QString::fromLatin1(c)).Clear();
        // Each form keeps its own PIX data and drops the other's: "45" loses the QR code, "47"
        // loses the key and its kind.
        if (forma == QLatin1String("45")) {
            Campo(QStringLiteral("PIX_QRCODE")).Clear();
        } else {
            Campo(QStringLiteral("TIPO_CHAVE")).Clear();
            Campo(QStringLiteral("CHAVE_PIX")).Clear();
        }
    }

    // 10, 11
    const int favorecido = ValorTitulo(QStringLiteral("CODIGO_FAVORECIDO")).toInt();
    // With a registered beneficiary the account in the row may be the beneficiary's, so it is not
    // offered for the supplier's register.
    B_AtualizaCadForn->setEnabled(favorecido == 0);
    AbreLeitorCodBar();

    // 12
    if (v_nota_entrada_fechado) {
        // Comes after the buttons were enabled above, so a closed entry note has the last word.
        HabilitaControles(PageControl1, false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo,
                                                          B_Grava, B_AtualizaCadForn, B_Leitor})
            w->setEnabled(false);
        DBEdit2->setReadOnly(true);
    }

    // 13
    if (favorecido > 0)
        bloqueiaFavorecidoRegistrado();

    // 14
    NovoCodBanco =
        MainTable && MainTable->Active() ? Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsFloat() : 0;
}

// Locks the bank, account, name and document of a beneficiary that comes from the register.
// FormShow calls it when the title has a beneficiary code above 0.
void TF_Titulo_Pagar_Detalhe_Modalidade::bloqueiaFavorecidoRegistrado() {
    // Tabs without a bank search button are skipped, and the tabs of banks 41, 422 and 637 keep
    // theirs enabled.
    for (TAbaBanco* a : m_abas)
        if (a->Credito.PesquisaBanco && a->Banco != 41 && a->Banco != 422 && a->Banco != 637)
            a->Credito.PesquisaBanco->setEnabled(false);
    static const QStringList campos = {
        QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
        QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
        QStringLiteral("DIGITO_CONTA_FORNECEDOR"),   QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
        QStringLiteral("CNPJ_CPF_FAVORECIDO")};
    // Edits are chosen by their column and not by name, so the copies of a column on the different
    // tabs are locked in one pass.
    for (TDBEdit* e : findChildren<TDBEdit*>()) {
        if (campos.contains(e->DataField(), Qt::CaseInsensitive))
            e->setReadOnly(true);
        // The colour also goes to edits that were read-only for another reason, so that locked
        // edits look alike.
        if (e->isReadOnly()) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Button));
            e->setPalette(p);
        }
    }
    // The person kind is a radio group, which the loop over edits does not reach.
    for (TDBRadioGroup* r : findChildren<TDBRadioGroup*>())
        if (r->DataField().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
            r->SetReadOnly(true);
}

// Shows the tab of the row's bank and layout and hides the others. With no open table, or a bank
// without a tab, none stays visible.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberta = MainTable && MainTable->Active();
    TAbaBanco* atual = aberta ? AbaAtual() : nullptr;
    {
        // Hiding and showing pages changes the current one, and each change would run
        // PageControl1Change. With the signals held, the form is shown once, by the call at the
        // end.
        const QSignalBlocker bloqueio(PageControl1);
        for (TAbaBanco* a : m_abas)
            PageControl1->setTabVisible(PageControl1->indexOf(a->Aba), a == atual);
        if (atual)
            PageControl1->setCurrentWidget(atual->Aba);
    }
    V_ModalidadePagamento.clear();
    // The tabs of these four banks work with lists read from the database. The lists are opened
    // before the form is shown, so that their items are there when the tab looks for the stored
    // one.
    if (atual && (atual->Banco == 41 || atual->Banco == 422 || atual->Banco == 637 || atual->Banco == 756))
        AbreListasBanco();
    MostraFormaLancamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change() {
    MostraFormaLancamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    for (TQuery* q :
         {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
        // Closed before the parameter changes, so that reopening reads the rows of the new bank.
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).SetAsInteger(BancoModalidade());
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaLancamento() {
    TAbaBanco* aba = AbaAtual();
    if (!aba)
        return;
    // The tab goes first: DefaultsFavorecido asks it which beneficiary fields are visible, and
    // that depends on the form just shown.
    aba->MostraFormaLancamento();
    DefaultsFavorecido();
}

// Fills the beneficiary, drawer and payer columns from the title. It runs again whenever the form
// is shown anew, so most steps write only to empty columns. The order matters, since steps 2 and 4
// copy what steps 1 and 3 may just have written.
void TF_Titulo_Pagar_Detalhe_Modalidade::DefaultsFavorecido() {
    TAbaBanco* aba = AbaAtual();
    if (!aba || !EmEdicao())
        return;
    const bool inserindo = Inserindo();
    // Both answers are taken once, so every step below works with the same view of the tab.
    const bool favorecidoVisivel = aba->FavorecidoVisivel();
    const bool dadosVisiveis = aba->DadosFavorecidoVisivel();

    // 1
    if (inserindo && Vazio(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")) && aba->PreencheFavorecido &&
        favorecidoVisivel)
        Campo(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))
            .SetValue(ValorTitulo(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")));
    // 2
    if (aba->Banco == 341 && favorecidoVisivel) {
        // The company belongs to the title, so the query is opened afresh each time. Unlike step
        // 1, this step also runs on a row being edited.
        Q_EmpresaLocal.Close();
        Q_EmpresaLocal.ParamByName(QStringLiteral("codigo_empresa"))
            .SetValue(ValorTitulo(QStringLiteral("CODIGO_EMPRESA_LOCAL")));
        Q_EmpresaLocal.Open();
        if (Vazio(QStringLiteral("RAZAO_SOCIAL_SACADOR")))
            Campo(QStringLiteral("RAZAO_SOCIAL_SACADOR"))
                .SetValue(Campo(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).Value());
        // The name stands for all three payer columns: when it is filled, kind and document are
        // left alone too, so the payer is not mixed from two sources.
        if (!Q_EmpresaLocal.IsEmpty() && Vazio(QStringLiteral("RAZAO_SOCIAL_PAGADOR"))) {
            Campo(QStringLiteral("RAZAO_SOCIAL_PAGADOR"))
                .SetValue(Q_EmpresaLocal.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
            Campo(QStringLiteral("TIPO_PESSOA_PAGADOR"))
                .SetValue(Q_EmpresaLocal.FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
            Campo(QStringLiteral("CNPJ_CPF_PAGADOR"))
                .SetValue(Q_EmpresaLocal.FieldByName(QStringLiteral("CGC")).Value());
        }
    }
    // 3
    if (inserindo && Vazio(QStringLiteral("CNPJ_CPF_FAVORECIDO")) && aba->PreencheFavorecido &&
        dadosVisiveis) {
        // Person kind and document are written as a pair, and the empty document is what decides.
        Campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO"))
            .SetValue(ValorTitulo(QStringLiteral("TIPO_PESSOA_FORNECEDOR")));
        Campo(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(ValorTitulo(QStringLiteral("CGC_FORNECEDOR")));
    }
    // 4
    if (aba->Banco == 341 && favorecidoVisivel && Vazio(QStringLiteral("CNPJ_CPF_SACADOR"))) {
        // Follows step 3 so that a document just taken from the supplier reaches the drawer as
        // well.
        Campo(QStringLiteral("TIPO_PESSOA_SACADOR"))
            .SetValue(Campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).Value());
        Campo(QStringLiteral("CNPJ_CPF_SACADOR"))
            .SetValue(Campo(QStringLiteral("CNPJ_CPF_FAVORECIDO")).Value());
    }
    // 5: the registered beneficiary, with its own person kind (a CPF beneficiary of a company
    // supplier is a person)
    if (inserindo && ValorTitulo(QStringLiteral("CODIGO_FAVORECIDO")).toInt() != 0) {
        // From here on the columns are overwritten without a test for empty ones, because the
        // registered beneficiary takes precedence over the supplier's data written above.
        const QVariant documento = ValorTitulo(QStringLiteral("CGC_FAVORECIDO"));
        // The kind recorded with the beneficiary's account comes first; the digits of the document
        // decide only when none is recorded.
        QString pessoa = ValorTitulo(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).toString().trimmed();
        if (pessoa.isEmpty())
            pessoa = pessoaDoDocumento(documento.toString());
        Campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(pessoa);
        Campo(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(documento);
        Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))
            .SetValue(ValorTitulo(QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE")));
        // the bank's name follows the beneficiary's bank (the supplier's was shown until now)
        Campo(QStringLiteral("BANCO_CREDITO"))
            .SetValue(NomeBanco(Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value()));
        Campo(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"))
            .SetValue(ValorTitulo(QStringLiteral("AGENCIA_FAVORECIDO_CCE")));
        Campo(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"))
            .SetValue(ValorTitulo(QStringLiteral("CONTA_FAVORECIDO_CCE")));
        Campo(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"))
            .SetValue(ValorTitulo(QStringLiteral("DIGITO_AGENCIA_CCE")));
        Campo(QStringLiteral("DIGITO_CONTA_FORNECEDOR"))
            .SetValue(ValorTitulo(QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE")));
        Campo(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))
            .SetValue(ValorTitulo(QStringLiteral("RAZAO_FAVORECIDO")));
    }
    // 6
    if (inserindo) {
        // Comes last because step 5 writes without looking at the tab. What the chosen form does
        // not show is emptied, so a new row does not store data the clerk cannot see.
        if (!Vazio(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")) && !favorecidoVisivel)
            Campo(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).Clear();
        if (!dadosVisiveis) {
            Campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).Clear();
            Campo(QStringLiteral("CNPJ_CPF_FAVORECIDO")).Clear();
        }
    }
}

// ---------------------------------------------------------------- paying bank

// The beneficiary bank a row suggests: the stored row's, else the supplier's, else the bank of
// the supplier's first active entity account.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorSugerido() {
    // One statement looks in three places and COALESCE takes the first bank that is not null. With
    // nothing in the stored row, no bank on the supplier and an entity account at 237, the result
    // is 237.
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT COALESCE("));
    q.SQL.Add(QStringLiteral("  (SELECT M.CODIGO_BANCO_FORNECEDOR FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE M"));
    q.SQL.Add(QStringLiteral("    WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),"));
    q.SQL.Add(QStringLiteral("  (SELECT F.CODIGO_BANCO FROM KERVA_FIN.TITULO_PAGAR T"));
    q.SQL.Add(
        QStringLiteral("     JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"));
    q.SQL.Add(QStringLiteral("    WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo),"));
    q.SQL.Add(QStringLiteral("  (SELECT C.CODIGO_BANCO FROM KERVA_FIN.TITULO_PAGAR T"));
    q.SQL.Add(
        QStringLiteral("     JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"));
    q.SQL.Add(
        QStringLiteral("     JOIN KERVA_FIN.CONTA_CORRENTE_ENTIDADE C ON C.ID_ENTIDADE = F.ID_ENTIDADE"));
    q.SQL.Add(QStringLiteral("    WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo AND C.ATIVA = 1"));
    // Skips the entity accounts that are tied to a beneficiary.
    q.SQL.Add(QStringLiteral("      AND C.ID_ENTIDADE_FAVORECIDO IS NULL"));
    // A subselect used as a value may give only one row, so the account with the lowest id is
    // taken.
    q.SQL.Add(QStringLiteral("    ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1)) CODIGO_BANCO"));
    // The statement uses this parameter in two subselects, and it is set once by name. A row that
    // has no id yet matches nothing in the first subselect, so the supplier is consulted next.
    q.ParamByName(QStringLiteral("titulo"))
        .SetValue(Campo(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q.ParamByName(QStringLiteral("titulo_modalidade"))
        .SetValue(Campo(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).Value());
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
}

// Exit rule of the paying bank: suggests the beneficiary's bank, reads the bank's name and file
// layout, and switches to the matching tab. It runs on every exit from the edit, changed or not,
// so repeating it has to be harmless to a row that is only being browsed.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit() {
    if (!MainTable || !MainTable->Active())
        return;
    const TField& banco = Campo(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    // With no bank typed, the tab and the layout stay as they are.
    if (banco.IsNull() || banco.AsInteger() == 0)
        return;

    if (EmEdicao()) {
        const QVariant encontrado = BancoFornecedorSugerido();
        if (!encontrado.isNull()) {
            TField& fornecedor = Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            // A new row takes the suggestion only while its bank is empty. A row being edited
            // takes it even over a value, and there the stored row's bank is the first candidate.
            // A read-only column is left alone.
            if (!fornecedor.ReadOnly() && (!Inserindo() || fornecedor.IsNull()))
                fornecedor.SetValue(encontrado);
            // The name is looked up from the column as it now stands and not from the suggestion,
            // so it also fits a bank that was kept.
            Campo(QStringLiteral("BANCO_CREDITO")).SetValue(NomeBanco(fornecedor.Value()));
        }
    }

    // The same condition as in the search of the paying bank, so a typed code has to pass the test
    // that the listed ones pass.
    const QString condicao = QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL");
    const QVariant nome = BuscaValor(QStringLiteral("KERVA_FIN.BANCO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_BANCO"), banco.Value(), condicao);
    leiaute_pagfor = BuscaValor(QStringLiteral("KERVA_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                QStringLiteral("CODIGO_BANCO"), banco.Value(), condicao)
                         .toString();
    if (EmEdicao())
        Campo(QStringLiteral("BANCO_MODALIDADE")).SetValue(nome);
    // Reached for a code that does not exist, for a bank without an electronic payment file and
    // for a bank with a blank layout. The tabs are hidden before the message, so the previous
    // bank's tab is not left open when the exit is aborted.
    if (leiaute_pagfor.trimmed().isEmpty()) {
        const QSignalBlocker bloqueio(PageControl1);
        for (TAbaBanco* a : m_abas)
            PageControl1->setTabVisible(PageControl1->indexOf(a->Aba), false);
        MessageDlg(tr("Banco não Localizado! Por favor, verifique!"), mtError);
        Abort();
    }
    // The layout is kept in the row, which lets FormShow choose the same tab when the row is
    // opened for editing later.
    if (EmEdicao())
        Campo(QStringLiteral("LEIAUTE_PAGFOR")).SetAsString(leiaute_pagfor);
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click() {
    // the bank register, modal, released when it closes; a layout changed there is read by the
    // next split, which reads the layout rows each time
    AbreCadastroBancos(this);
}

// ---------------------------------------------------------------- beneficiary

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaNomeFavorecido(TAbaBanco& aba) {
    // Applies only to tabs that ask for it; on the others the person kind is left to its own
    // control.
    if (!aba.NomeDefinePessoaFisica || !EmEdicao())
        return;
    // An empty name changes nothing, so a kind chosen earlier stays.
    if (!Vazio(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")))
        Campo(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(QStringLiteral("F"));
}

// Looks up the name of the beneficiary's bank when its edit is left. The tabs differ in what an
// empty or unknown code does, and each one carries its rule in SaidaBanco.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoFavorecido(TAbaBanco& aba, TDBEdit* edicao) {
    Q_UNUSED(edicao);
    if (!MainTable || !MainTable->Active())
        return;
    const TField& banco = Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    const bool vazio = banco.IsNull() || banco.AsString().trimmed().isEmpty();
    // FormShow calls this method on rows that may not be in edit state; the name is then looked up
    // but not written.
    auto escreveNome = [this](const QVariant& nome) {
        if (EmEdicao())
            Campo(QStringLiteral("BANCO_CREDITO")).SetValue(nome);
    };
    switch (aba.SaidaBanco) {
    // An empty code clears the name; a lookup that fails leaves the old name and raises nothing.
    case TSaidaBancoFavorecido::IgnoraErros:
        try {
            escreveNome(vazio ? QVariant() : NomeBanco(banco.Value()));
        } catch (const std::exception&) {
        }
        break;
    case TSaidaBancoFavorecido::IgnoraSeVazio:
        // Empty and 0 are treated alike: the name stays as it is.
        if (vazio || banco.AsInteger() == 0)
            return;
        try {
            escreveNome(NomeBanco(banco.Value()));
        } catch (const std::exception&) {
        }
        break;
    case TSaidaBancoFavorecido::Brasil:
        if (vazio)
            return;
        escreveNome(NomeBanco(banco.Value()));
        // For bank 1 itself the clearing house code is emptied; for other banks it is kept.
        if (banco.AsInteger() == 1 && EmEdicao())
            Campo(QStringLiteral("CODIGO_COMPENSACAO")).Clear();
        break;
    case TSaidaBancoFavorecido::LimpaSeVazio:
        // Unlike the first case, an error in the lookup goes on to the caller.
        escreveNome(vazio ? QVariant() : NomeBanco(banco.Value()));
        break;
    case TSaidaBancoFavorecido::RecusaSemBanco: {
        if (vazio) {
            escreveNome(QVariant());
            return;
        }
        const QVariant nome = NomeBanco(banco.Value());
        // The refusal comes before the write, so the earlier name is still in the row when the
        // exit is aborted.
        if (nome.isNull()) {
            MessageDlg(tr("Banco não encontrado. Verifique!"), mtError);
            Abort();
        }
        escreveNome(nome);
        break;
    }
    case TSaidaBancoFavorecido::RecusaFornecedor: {
        if (vazio)
            return;
        const QVariant nome = NomeBanco(banco.Value());
        if (nome.isNull()) {
            // Here the name is cleared before the refusal, the reverse of the case above, and an
            // empty code leaves the name untouched instead of clearing it.
            escreveNome(QVariant());
            MessageDlg(tr("Banco do Fornecedor não Localizado! Por favor, verifique!"), mtError);
            Abort();
        }
        escreveNome(nome);
        break;
    }
    }
}

// ---------------------------------------------------------------- supplier register

namespace {

// Writes the supplier's row with the statement `monta` prepares and says how it went; a failure
// (or no row) is told and aborts.
void AtualizaFornecedor(const std::function<void(TQuery&)>& monta) {
    using F = TF_Titulo_Pagar_Detalhe_Modalidade;
    try {
        TQuery q;
        monta(q);
        q.ExecSQL();
        // A statement that matches no supplier runs without an error, so the count is what reveals
        // it. The exception ends in the handler below, and the clerk sees the general message
        // rather than this text.
        if (q.RowsAffected() != 1)
            throw Exception(F::tr("Fornecedor não encontrado."));
    } catch (const EAbort&) {
        // An abort goes on unchanged, without a second message for the clerk.
        throw;
    } catch (const std::exception&) {
        MessageDlg(F::tr("Não foi possível atualizar os dados no cad. do forncedor!"), mtWarning);
        Abort();
    }
    // Reached only when exactly one row was written, since the failure path ends in Abort.
    MessageDlg(F::tr("Dados atualizados!"), mtWarning);
}

} // namespace

// Copies payment data from the row to the supplier's register after the clerk agrees: the PIX key
// and its kind for a PIX form, the bank account otherwise.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick() {
    if (MessageDlg(tr("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                      "cadastro do fornecedor?"),
                   mtInformation, mbYesNo) != mrYes)
        return;
    const int banco = BancoModalidade();
    const QString forma = ModalidadePagamento();
    // Both parts must hold. Code "45" at bank 341 updates the PIX key, while the same code at bank
    // 33 goes to the account update.
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (forma == QLatin1String("45") || forma == QLatin1String("47"));
    if (!pix) {
        AtualizaContaFornecedor();
        return;
    }
    // The key is checked before the statement is prepared, so a check that aborts leaves the
    // register unwritten.
    if (TAbaBanco* aba = AbaAtual())
        ValidaChavePix(*aba);
    // The values come from the row as it stands on the screen, whether or not it has been saved.
    AtualizaFornecedor([this](TQuery& q) {
        q.SQL.Add(QStringLiteral(
            "UPDATE KERVA_MAT.FORNECEDOR SET TIPO_CHAVE = :tipo_chave, CHAVE_PIX = :chave_pix"));
        q.SQL.Add(QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor"));
        q.ParamByName(QStringLiteral("tipo_chave"))
            .SetAsString(Campo(QStringLiteral("TIPO_CHAVE")).AsString());
        q.ParamByName(QStringLiteral("chave_pix")).SetAsString(Campo(QStringLiteral("CHAVE_PIX")).AsString());
        q.ParamByName(QStringLiteral("codigo_fornecedor"))
            .SetValue(ValorTitulo(QStringLiteral("CODIGO_FORNECEDOR")));
    });
}

// Replaces bank, agency and account with their digits in one statement, so the register does not
// end up with half of an old account.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
    AtualizaFornecedor([this](TQuery& q) {
        q.SQL.Add(QStringLiteral("UPDATE KERVA_MAT.FORNECEDOR SET CODIGO_BANCO = :codigo_banco,"));
        q.SQL.Add(
            QStringLiteral("       CODIGO_AGENCIA = :codigo_agencia, DIGITO_AGENCIA = :digito_agencia,"));
        q.SQL.Add(QStringLiteral("       CONTA_CORRENTE_FORNECEDOR = :conta_corrente,"));
        q.SQL.Add(QStringLiteral("       DIGITO_CONTA_CORRENTE = :digito_conta"));
        q.SQL.Add(QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor"));
        // Trims agency and account number, so " 1234 " is sent as "1234"; the check digits go as
        // they were typed.
        auto numero = [this](const char* campo) {
            const QString t = Campo(QString::fromLatin1(campo)).AsString().trimmed();
            return t.isEmpty() ? QVariant() : QVariant(t);
        };
        // Sent as a value and not as text, so an empty bank stays null in the register.
        q.ParamByName(QStringLiteral("codigo_banco"))
            .SetValue(Campo(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value());
        q.ParamByName(QStringLiteral("codigo_agencia"))
            .SetAsString(numero("CODIGO_AGENCIA_FORNECEDOR").toString());
        q.ParamByName(QStringLiteral("digito_agencia"))
            .SetAsString(Campo(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).AsString());
        q.ParamByName(QStringLiteral("conta_corrente"))
            .SetAsString(numero("CONTA_CORRENTE_FORNECEDOR").toString());
        q.ParamByName(QStringLiteral("digito_conta"))
            .SetAsString(Campo(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).AsString());
        // The supplier comes from the title and not from the row; without an open title the code
        // is null, no row matches, and AtualizaFornecedor reports the failure.
        q.ParamByName(QStringLiteral("codigo_fornecedor"))
            .SetValue(ValorTitulo(QStringLiteral("CODIGO_FORNECEDOR")));
    });
}
