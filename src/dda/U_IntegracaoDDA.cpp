/*
 * Runs the DDA screen: it filters imported DDA items by company, period and bank, shows them in a
 * banded grid beside their title, entry note and payment, and offers import, export and title
 * details. The constructor builds queries, filter panel and grid in that order, because the later
 * ones bind to the earlier. FormShow opens the company and parameter queries, sets the filters and
 * runs B_LocalizaClick, which closes and reopens the list. Ticks, typed keys and bulk selection go
 * to Vinculo, which calls back into B_LocalizaClick to refresh. Layout is kept in the user
 * settings between showings.
 */
#include "dda/U_IntegracaoDDA.h"

#include "dda/DdaVinculo.h"

#include "dda/DdaImport.h"
#include "dda/DdaImportProgress.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/BandedGrid.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/ToolBar.h"
#include "framework/widgets/UserSettings.h"
#include "host/ExportaGrid.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

// Pointer to the current screen; the destructor resets it, but leaves it alone when it already
// points to another instance.
TF_IntegracaoDDA* F_IntegracaoDDA = nullptr;

namespace {

// Shared by the footer sums and the list's value fields, so a column and its total read the same
// way.
const QString FormatoValor = QStringLiteral("##,###,##0.00");

// Adds a row with code 0, which the list statement takes as every company. TO_CHAR with '09'
// leaves a blank for the sign, so company 1 reads "( 01) ..." and the fixed text "( 00) TODAS"
// copies that blank to line up and sort first. ORDER BY 2 sorts the whole union by this label.
const char* const SqlEmpresa = R"SQL(SELECT E.CODIGO_EMPRESA,
       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL AS RAZAO_SOCIAL
  FROM KERVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KERVA.EMPRESAS_PERMITIDAS)
UNION
SELECT 0, '( 00) TODAS'
 ORDER BY 2)SQL";

QFrame* Painel(QWidget* parent, const char* name) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

// Makes an icon-only button; its tooltip comes from retranslate. NoFocus leaves the keyboard focus
// where it was when the button is clicked.
QToolButton* BotaoRapido(QWidget* parent, const char* name, const QString& icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(IconeBarra(icon));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The order of the steps matters: CriaPainelFiltro and CriaGrid bind to data sources made in
// CriaQueries, while AtualizaBotoes and retranslate touch widgets from all of them. RestauraLayout
// comes last, when the grid has its columns.
TF_IntegracaoDDA::TF_IntegracaoDDA(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("F_IntegracaoDDA"));
    resize(1040, 536);
    CriaQueries();

    btnVincular = CriaBotaoBarra(ToolBar1, "btnVincular", tr("&Vincular Títulos"),
                                 tr("Vincula os Títulos Pendentes"), "insert-link");
    b_imprime->setIcon(IconeBarra(QStringLiteral("document-import")));

    // The menu entries are created without text because retranslate, called at the end of the
    // constructor, fills it in and does so again on a language change.
    PopupMenu3->addSeparator();
    Localizar1 = PopupMenu3->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Titulo1 = PopupMenu3->addAction(QString());
    Titulo1->setObjectName(QStringLiteral("Titulo1"));
    Importar1 = PopupMenu3->addAction(QString());
    Importar1->setObjectName(QStringLiteral("Importar1"));

    CriaPainelFiltro();
    CriaGrid();

    // Toolbar buttons and their menu twins lead to the same handler through Executa, so a change
    // to one handler reaches both ways of starting it.
    connect(b_detalhe, &QToolButton::clicked, this, [this] { Executa([this] { b_detalheClick(); }); });
    connect(b_imprime, &QToolButton::clicked, this, [this] { Executa([this] { b_imprimeClick(); }); });
    connect(btnVincular, &QToolButton::clicked, this, [this] { Executa([this] { btnVincularClick(); }); });
    connect(Localizar1, &QAction::triggered, this, [this] { Executa([this] { B_LocalizaClick(); }); });
    connect(Titulo1, &QAction::triggered, this, [this] { Executa([this] { b_detalheClick(); }); });
    connect(Importar1, &QAction::triggered, this, [this] { Executa([this] { b_imprimeClick(); }); });
    connect(b_SelecionarTodosEtqOV, &QToolButton::clicked, this,
            [this] { Executa([this] { b_SelecionarTodosEtqOVClick(); }); });
    connect(b_DesmarcarTodosEtqOv, &QToolButton::clicked, this,
            [this] { Executa([this] { b_DesmarcarTodosEtqOvClick(); }); });
    connect(b_InverterSelecaoEtqOV, &QToolButton::clicked, this,
            [this] { Executa([this] { b_InverterSelecaoEtqOVClick(); }); });
    connect(btnExportaExcel, &QToolButton::clicked, this,
            [this] { Executa([this] { btnExportaExcelClick(); }); });

    // The list is still closed here, so this leaves the title and linking buttons disabled until a
    // search finds rows.
    AtualizaBotoes();
    retranslate();
    RestauraLayout();
}

// The comparison keeps the destruction of one instance from clearing a pointer that has since been
// given to another.
TF_IntegracaoDDA::~TF_IntegracaoDDA() {
    if (F_IntegracaoDDA == this)
        F_IntegracaoDDA = nullptr;
}

// Creates the three queries with their data sources, then the linking object. Nothing is opened
// here: FormShow opens the company and parameter queries, and B_LocalizaClick opens the list.
void TF_IntegracaoDDA::CriaQueries() {
    Q_ParametrosDDA = new TQuery(this);
    Q_ParametrosDDA->setObjectName(QStringLiteral("Q_ParametrosDDA"));
    Q_ParametrosDDA->SQL.SetText(SqlParametrosDDA());
    DS_ParametrosDDA = new TDataSource(Q_ParametrosDDA, this);
    DS_ParametrosDDA->setObjectName(QStringLiteral("DS_ParametrosDDA"));

    Q_Empresa = new TQuery(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SQL.SetText(QString::fromUtf8(SqlEmpresa));
    Ds_Empresa = new TDataSource(Q_Empresa, this);
    Ds_Empresa->setObjectName(QStringLiteral("Ds_Empresa"));

    Q_IntegracaoDDA = new TQuery(this);
    Q_IntegracaoDDA->setObjectName(QStringLiteral("Q_IntegracaoDDA"));
    Q_IntegracaoDDA->SQL.SetText(SqlIntegracaoDDA());
    // Declares the parameter types once; B_LocalizaClick then assigns only values before each
    // opening.
    Q_IntegracaoDDA->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetDataType(ftInteger);
    Q_IntegracaoDDA->ParamByName(QStringLiteral("DATA_INICIAL")).SetDataType(ftDate);
    Q_IntegracaoDDA->ParamByName(QStringLiteral("DATA_FINAL")).SetDataType(ftDate);
    Q_IntegracaoDDA->ParamByName(QStringLiteral("CODIGO_BANCO")).SetDataType(ftInteger);
    Q_IntegracaoDDA->ParamByName(QStringLiteral("layout")).SetDataType(ftString);
    Upd_IntegracaoDDA = new TUpdateSQL(this);
    Upd_IntegracaoDDA->setObjectName(QStringLiteral("Upd_IntegracaoDDA"));
    TVinculoDDA::ConfiguraAtualizacao(*Upd_IntegracaoDDA);
    // With cached updates a Post does not by itself write to the database; the row is written
    // through Upd_IntegracaoDDA, which got its statements just above. Vinculo expects the list in
    // this mode.
    Q_IntegracaoDDA->SetCachedUpdates(true);
    Q_IntegracaoDDA->SetUpdateObject(Upd_IntegracaoDDA);
    Q_IntegracaoDDA->AfterOpen = [this](TQuery& q) { Q_IntegracaoDDAAfterOpen(q); };
    DS_IntegracaoDDA = new TDataSource(Q_IntegracaoDDA, this);
    DS_IntegracaoDDA->setObjectName(QStringLiteral("DS_IntegracaoDDA"));

    // linking items to titles and saving them: the posts of the list run its steps
    Vinculo = new TVinculoDDA(*Q_IntegracaoDDA, *Q_ParametrosDDA, this);
    // Vinculo holds references to the list and parameter queries, so both must exist before it and
    // stay alive as long as it is used.
    Vinculo->setObjectName(QStringLiteral("Vinculo"));
    // A callback instead of a stored code, so linking works with the company chosen at the moment
    // of the call.
    Vinculo->EmpresaSelecionada = [this] { return double(EmpresaSelecionada()); };
    Vinculo->Atualiza = [this] {
        // a tick or a link reads the list again; the clerk working in it by keyboard stays there
        const bool naLista = cxGridDDA->View()->hasFocus() || focusWidget() == cxGridDDA->View();
        // The focus is noted before this call because closing and reopening the list can move it.
        // hasFocus covers the active window; focusWidget still names the view when another window,
        // such as a message box, is the active one.
        B_LocalizaClick();
        if (naLista)
            cxGridDDA->View()->setFocus(Qt::OtherFocusReason);
    };
    // From here on, posting a row of the list runs BeforePost and AfterPost of Vinculo, including
    // posts started from a tick or from a typed key.
    Vinculo->LigaEventos();
}

// Lays out the filters from left to right, with the selection and export buttons pushed to the
// right edge by the stretch. The values set here are not searched until B_LocalizaClick reads
// them.
void TF_IntegracaoDDA::CriaPainelFiltro() {
    Panel_Filtro = Painel(this, "Panel_Filtro");
    auto* row = new QHBoxLayout(Panel_Filtro);
    row->setContentsMargins(8, 6, 8, 4);
    row->setSpacing(6);

    lblEmpresa = new QLabel(Panel_Filtro);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    Cmb_Empresa = new TDBLookupComboBox(Panel_Filtro);
    Cmb_Empresa->setObjectName(QStringLiteral("Cmb_Empresa"));
    // The combo has a list source but no field to write to; EmpresaSelecionada reads the choice
    // from the current row of Q_Empresa.
    Cmb_Empresa->SetListSource(Ds_Empresa);
    Cmb_Empresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Cmb_Empresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    Cmb_Empresa->setMinimumWidth(300);
    lblEmpresa->setBuddy(Cmb_Empresa);

    lblPeriodo = new QLabel(Panel_Filtro);
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    AdtInicialInstrucao = new TDBDateEdit(Panel_Filtro);
    AdtInicialInstrucao->setObjectName(QStringLiteral("AdtInicialInstrucao"));
    AdtFinalInstrucao = new TDBDateEdit(Panel_Filtro);
    AdtFinalInstrucao->setObjectName(QStringLiteral("AdtFinalInstrucao"));
    for (TDBDateEdit* e : {AdtInicialInstrucao, AdtFinalInstrucao}) {
        // The sample text has eleven characters, one digit more than a date such as 00/00/0000,
        // and 16 pixels are added for the frame and button, so a full date fits in whatever font
        // is in use.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
        // a date that cannot be read keeps the focus in its edit
        e->OnExit = [e](QObject*) { e->Date(); };
    }
    lblPeriodo->setBuddy(AdtInicialInstrucao);

    lblLayoutTitulo = new QLabel(Panel_Filtro);
    lblLayoutTitulo->setObjectName(QStringLiteral("lblLayoutTitulo"));
    lbl_Layout = new TDBText(Panel_Filtro);
    lbl_Layout->setObjectName(QStringLiteral("lbl_Layout"));
    // Bound to the parameter query, so the label shows the LAYOUT of its current row, the same
    // field B_LocalizaClick passes to the list statement.
    lbl_Layout->SetDataSource(DS_ParametrosDDA);
    lbl_Layout->SetDataField(QStringLiteral("LAYOUT"));
    QFont bold = lbl_Layout->font();
    bold.setBold(true);
    lbl_Layout->setFont(bold);
    QPalette navy = lbl_Layout->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lbl_Layout->setPalette(navy);

    b_SelecionarTodosEtqOV =
        BotaoRapido(Panel_Filtro, "b_SelecionarTodosEtqOV", QStringLiteral("edit-select-all"));
    b_DesmarcarTodosEtqOv =
        BotaoRapido(Panel_Filtro, "b_DesmarcarTodosEtqOv", QStringLiteral("edit-select-none"));
    b_InverterSelecaoEtqOV =
        BotaoRapido(Panel_Filtro, "b_InverterSelecaoEtqOV", QStringLiteral("edit-select-invert"));
    btnExportaExcel = BotaoRapido(Panel_Filtro, "btnExportaExcel", QStringLiteral("document-export"));

    row->addWidget(lblEmpresa);
    row->addWidget(Cmb_Empresa);
    row->addSpacing(12);
    row->addWidget(lblPeriodo);
    row->addWidget(AdtInicialInstrucao);
    row->addWidget(AdtFinalInstrucao);
    row->addSpacing(12);
    row->addWidget(lblLayoutTitulo);
    row->addWidget(lbl_Layout);
    row->addStretch(1);
    row->addWidget(b_SelecionarTodosEtqOV, 0, Qt::AlignBottom);
    row->addWidget(b_DesmarcarTodosEtqOv, 0, Qt::AlignBottom);
    row->addWidget(b_InverterSelecaoEtqOV, 0, Qt::AlignBottom);
    row->addWidget(btnExportaExcel, 0, Qt::AlignBottom);
    FormLayout->addWidget(Panel_Filtro);
}

// Builds bands, columns, footer sums and the status line. Columns start read-only; afterwards just
// ATUALIZADO and CHAVE_TIT are opened for editing, and both hand their changes to Vinculo.
void TF_IntegracaoDDA::CriaGrid() {
    cxGridDDA = new TBandedGrid(this);
    cxGridDDA->setObjectName(QStringLiteral("cxGridDDA"));
    cxGridDDA->SetDataSource(DS_IntegracaoDDA);
    cxGridDDA->SetKeyField(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")); // ticking reads the list again
    FormLayout->addWidget(cxGridDDA, 1);
    cxGridDDA->View()->setContextMenuPolicy(Qt::NoContextMenu); // the form's pop-up menu

    // The bands are created without captions, and retranslate names them by position 0 to 3. A
    // band added or moved here needs the same change in its caption array.
    const int dda = cxGridDDA->AddBand(QString(), QColor(219, 219, 183));
    const int titulo = cxGridDDA->AddBand(QString(), QColor(167, 243, 186));
    const int nota = cxGridDDA->AddBand(QString(), QColor(255, 220, 185));
    const int pagfor = cxGridDDA->AddBand(QString(), QColor(180, 217, 254));

    struct Coluna {
        int band;
        const char* field;
        int width;
    };
    // the banks' numbers of a boleto run to 20 characters ("DDA" and 17 digits)
    const int codigo =
        cxGridDDA->View()->fontMetrics().horizontalAdvance(QStringLiteral("DDA00000000000000000")) + 16;
    // Position in this table gives the initial column order within a band, and the field names
    // must match columns of SqlIntegracaoDDA. Captions are kept apart in retranslate, keyed by
    // field, so a new column needs an entry there too.
    const Coluna colunas[] = {
        {dda, "CNPJ_FORNECEDOR", 115},
        {dda, "NOME_FORNECEDOR", 200},
        {dda, "CODIGO_BANCO_FORNECEDOR", 48},
        {dda, "AGENCIA_FORNECEDOR", 60},
        {dda, "CONTA_FORNECEDOR", 80},
        {dda, "NUMERO_PAGAMENTO", codigo},
        {dda, "NOSSO_NUMERO", codigo},
        {dda, "SEU_NUMERO", codigo},
        {dda, "DATA_VENCIMENTO", 90},
        {dda, "DATA_EMISSAO_DOC", 90},
        {dda, "VALOR_DOC", 105},
        {dda, "VALOR_DESCONTO", 80},
        {dda, "VALOR_ACRESCIMO", 80},
        {dda, "VALOR_PAGAMENTO", 95},
        {dda, "MODALIDADE_PAGAMENTO", 170},
        {dda, "DATA_EFETIVACAO_PAG", 100},
        {dda, "MOEDA", 48},
        {dda, "SITUACAO_AGENDAMENTO", 130},
        {dda, "ID_IMPORTACAO_DDA_ITEM", 60},
        {titulo, "ATUALIZADO", 28},
        {titulo, "CHAVE_TIT", 80},
        {titulo, "NUMERO_TIT", 90},
        {titulo, "DATA_EMISSAO_TIT", 90},
        {titulo, "DATA_VENCIMENTO_TIT", 90},
        {titulo, "CODIGO_FORNECEDOR_TIT", 70},
        {titulo, "RAZAO_FORNECEDOR_TIT", 200},
        {titulo, "VALOR_TIT", 95},
        {titulo, "VALOR_ABERTO_TIT", 95},
        {nota, "CODIGO_MODELO_DOCUMENTO", 40},
        {nota, "ESPECIE", 40},
        {nota, "SERIE", 40},
        {nota, "NOTA_ENTRADA", 70},
        {nota, "VALOR_TOTAL_NOTA", 95},
        {pagfor, "MODALIDADE_PAGAMENTO_TIT", 170},
        {pagfor, "VALOR_MODALIDADE", 95},
        {pagfor, "REMESSA", 60},
        {pagfor, "DATA", 110},
        {pagfor, "RETORNO", 75},
        {pagfor, "DATA_PAGAMENTO", 90},
    };
    // The blank title is a placeholder until retranslate sets the caption of the field.
    for (const Coluna& c : colunas) {
        TColumn& col =
            cxGridDDA->AddColumn(c.band, QString::fromLatin1(c.field), QStringLiteral(" "), c.width);
        col.ReadOnly = true;
    }
    // Hidden from the user but still needed: it is the grid's key field, and AlteraSelecao reads
    // it from each displayed row to name the items to change.
    cxGridDDA->Columns(cxGridDDA->ColumnOfField(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"))).Visible = false;

    TColumn& atualizado = cxGridDDA->Columns(cxGridDDA->ColumnOfField(QStringLiteral("ATUALIZADO")));
    atualizado.Kind = ckCheckBox;
    // These values match the 1 that TextoStatus counts as marked; a different checked value would
    // make the status line miss the ticks.
    atualizado.ValueChecked = QStringLiteral("1");
    atualizado.ValueUnchecked = QStringLiteral("0");
    atualizado.ReadOnly = false;
    // A tick is not just an edit of the cell: Vinculo checks whether the item may be marked, puts
    // the box back on a refusal, and otherwise saves the row at once.
    atualizado.OnChange = [this](TColumn&) { Vinculo->AtualizadoChange(); };

    TColumn& chave = cxGridDDA->Columns(cxGridDDA->ColumnOfField(QStringLiteral("CHAVE_TIT")));
    chave.Kind = ckButton;
    chave.ReadOnly = false;
    chave.OnButtonClick = [this](TColumn& c) { cxGridCHAVE_TITPropertiesButtonClick(c); };
    // The value is passed by reference, so Vinculo sees the typed key before the grid writes it
    // and can end that write itself.
    chave.OnValidate = [this](TColumn&, QVariant& valor) { Vinculo->ChaveValidate(valor); };
    cxGridDDA->ApplyColumns();

    for (const char* f : {"VALOR_ABERTO_TIT", "VALOR_ACRESCIMO", "VALOR_DESCONTO", "VALOR_DOC",
                          "VALOR_MODALIDADE", "VALOR_PAGAMENTO", "VALOR_TIT", "VALOR_TOTAL_NOTA"})
        cxGridDDA->AddFooterSum(QString::fromLatin1(f), FormatoValor);

    // the count of the items listed and marked, under the list
    lblStatus = new QLabel(this);
    // The label has to exist before the connections below, since their handler writes to it.
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setContentsMargins(8, 2, 8, 2);
    FormLayout->addWidget(lblStatus);
    const auto status = [this] { AtualizaStatus(); };
    // The count depends on what is displayed as well as on the data, so it is redone when the list
    // is reopened, a cell changes, rows come or go, or the filter changes.
    connect(cxGridDDA->Proxy(), &QAbstractItemModel::modelReset, this, status);
    connect(cxGridDDA->Proxy(), &QAbstractItemModel::dataChanged, this, status);
    connect(cxGridDDA->Proxy(), &QAbstractItemModel::rowsInserted, this, status);
    connect(cxGridDDA->Proxy(), &QAbstractItemModel::rowsRemoved, this, status);
    connect(cxGridDDA, &TBandedGrid::filterChanged, this, status);
}

// Sets the visible texts in the current language. It runs at construction, from FormShow once the
// parameters are open, and on a language change, so it must work with the parameter query open or
// closed.
void TF_IntegracaoDDA::retranslate() {
    // With the parameters closed, as in the constructor, the title is plain "Integração DDA"; once
    // they are open, the bank description follows after a dash.
    setWindowTitle(tr("Integração DDA") +
                   (Q_ParametrosDDA && Q_ParametrosDDA->Active()
                        ? QStringLiteral(" - ") +
                              Q_ParametrosDDA->FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString()
                        : QString()));
    b_detalhe->setText(tr("&Título"));
    b_detalhe->setToolTip(tr("Exibir Detalhes do Titulo a Pagar selecionado"));
    b_imprime->setText(tr("&Importar"));
    b_imprime->setToolTip(tr("Importar Arquivo DDA"));
    btnVincular->setText(tr("&Vincular Títulos"));
    btnVincular->setToolTip(tr("Vincula os Títulos Pendentes"));
    Localizar1->setText(tr("&Localizar"));
    Titulo1->setText(tr("&Título"));
    Importar1->setText(tr("&Importar"));
    lblEmpresa->setText(tr("Empresa"));
    lblPeriodo->setText(tr("Período"));
    lblLayoutTitulo->setText(tr("Layout"));
    b_SelecionarTodosEtqOV->setToolTip(tr("Marcar todas"));
    b_DesmarcarTodosEtqOv->setToolTip(tr("Desmarcar todas"));
    b_InverterSelecaoEtqOV->setToolTip(tr("Inverter"));
    btnExportaExcel->setToolTip(tr("Exportar"));

    // Same order as the AddBand calls in CriaGrid, as the loop below pairs caption and band by
    // index.
    const QString bandas[] = {tr("Dados DDA"), tr("Dados Título a Pagar"), tr("Dados Nota Entrada"),
                              tr("Dados PAGFOR")};
    for (int i = 0; i < 4; ++i)
        cxGridDDA->Band(i).Caption = bandas[i];
    const std::pair<const char*, QString> titulos[] = {
        {"CNPJ_FORNECEDOR", tr("CNPJ Fornecedor")},
        {"NOME_FORNECEDOR", tr("Nome Fornecedor")},
        {"CODIGO_BANCO_FORNECEDOR", tr("Banco")},
        {"AGENCIA_FORNECEDOR", tr("Agência")},
        {"CONTA_FORNECEDOR", tr("Conta")},
        {"NUMERO_PAGAMENTO", tr("Número Pagamento")},
        {"NOSSO_NUMERO", tr("Nosso Número")},
        {"SEU_NUMERO", tr("Seu Número")},
        {"DATA_VENCIMENTO", tr("Vencimento")},
        {"DATA_EMISSAO_DOC", tr("Emissão")},
        {"VALOR_DOC", tr("Valor Documento")},
        {"VALOR_DESCONTO", tr("Desconto")},
        {"VALOR_ACRESCIMO", tr("Acréscimo")},
        {"VALOR_PAGAMENTO", tr("Valor Pagamento")},
        {"MODALIDADE_PAGAMENTO", tr("Modalidade Pagamento")},
        {"DATA_EFETIVACAO_PAG", tr("Data Efetivação")},
        {"MOEDA", tr("Moeda")},
        {"SITUACAO_AGENDAMENTO", tr("Situação Agendamento")},
        {"ID_IMPORTACAO_DDA_ITEM", QStringLiteral("ID_IMPORTACAO_DDA_ITEM")},
        {"ATUALIZADO", QStringLiteral(" ")},
        {"CHAVE_TIT", tr("Chave")},
        {"NUMERO_TIT", tr("Número")},
        {"DATA_EMISSAO_TIT", tr("Emissão")},
        {"DATA_VENCIMENTO_TIT", tr("Vencimento")},
        {"CODIGO_FORNECEDOR_TIT", tr("Fornecedor")},
        {"RAZAO_FORNECEDOR_TIT", tr("Razão Social")},
        {"VALOR_TIT", tr("Valor")},
        {"VALOR_ABERTO_TIT", tr("Valor Aberto")},
        {"CODIGO_MODELO_DOCUMENTO", tr("Mod.")},
        {"ESPECIE", tr("Esp.")},
        {"SERIE", tr("Série")},
        {"NOTA_ENTRADA", tr("Número")},
        {"VALOR_TOTAL_NOTA", tr("Valor Total")},
        {"MODALIDADE_PAGAMENTO_TIT", tr("Modalidade")},
        {"VALOR_MODALIDADE", tr("Valor")},
        {"REMESSA", tr("Remessa")},
        {"DATA", tr("Data")},
        {"RETORNO", tr("Retorno")},
        {"DATA_PAGAMENTO", tr("Data Pagamento")},
    };
    // Looks the column up by field name, so the order of this table is free. A field without a
    // column gives a negative index and is skipped.
    for (const auto& [field, caption] : titulos) {
        const int c = cxGridDDA->ColumnOfField(QString::fromLatin1(field));
        if (c >= 0)
            cxGridDDA->Columns(c).Title = caption;
    }
    cxGridDDA->RefreshCaptions();
    // The status text is translated as well, so it has to be rebuilt along with the captions.
    AtualizaStatus();
}

// Stores the window geometry and the grid layout under this form's group; the settings object
// closes at the end of the scope, so the groups need no endGroup.
void TF_IntegracaoDDA::SalvaLayout() {
    const std::unique_ptr<QSettings> ini = UserSettings::Open();
    ini->beginGroup(objectName());
    // Written before the grid's group is entered, because showEvent looks for the key directly
    // under the form's name. After the second beginGroup it would land one level deeper and not be
    // found.
    ini->setValue(QStringLiteral("janela"), saveGeometry());
    ini->beginGroup(cxGridDDA->objectName());
    cxGridDDA->SaveLayout(*ini);
}

// Restores the grid only. The window geometry waits for showEvent, since the base form would
// centre the window over it.
void TF_IntegracaoDDA::RestauraLayout() {
    const std::unique_ptr<QSettings> ini = UserSettings::Open();
    ini->beginGroup(objectName());
    ini->beginGroup(cxGridDDA->objectName());
    cxGridDDA->RestoreLayout(*ini);
}

void TF_IntegracaoDDA::showEvent(QShowEvent* event) {
    TF_Consult_Form5::showEvent(event);
    // after the base has centred the window at its first showing
    if (event->spontaneous() || m_geometriaRestaurada)
        return;
    // Set even when no geometry was saved, because hideEvent saves the layout only once this flag
    // is on. It also keeps later showings from moving the window again.
    m_geometriaRestaurada = true;
    const std::unique_ptr<QSettings> ini = UserSettings::Open();
    const QByteArray janela = ini->value(objectName() + QStringLiteral("/janela")).toByteArray();
    // Nothing stored, as on a user's first use, leaves the window where the base form centred it.
    if (!janela.isEmpty())
        restoreGeometry(janela);
}

// A spontaneous hide comes from the window system, for instance on minimising, and is not a
// closing of the screen. The flag prevents saving a geometry before the stored one had its chance
// to be applied.
void TF_IntegracaoDDA::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && m_geometriaRestaurada)
        SalvaLayout();
    TF_Consult_Form5::hideEvent(event);
}

// Counts the displayed rows and, among them, those with ATUALIZADO equal to 1. Cells are read by
// record number, so the list's current row does not move. Three displayed rows holding 1, 0 and 1
// give "Listados: 3    Marcados: 2".
QString TF_IntegracaoDDA::TextoStatus() const {
    int marcados = 0;
    const int listados = Q_IntegracaoDDA->Active() ? cxGridDDA->DisplayedRowCount() : 0;
    // The index is looked up once for the whole loop; -1 stands for no rows, and then the loop
    // does not run.
    const int campo = listados > 0 ? Q_IntegracaoDDA->FieldByName(QStringLiteral("ATUALIZADO")).Index() : -1;
    for (int i = 0; i < listados; ++i)
        marcados += Q_IntegracaoDDA->cell(cxGridDDA->DisplayedRecord(i), campo).toInt() == 1;
    return tr("Listados: %1    Marcados: %2").arg(listados).arg(marcados);
}

void TF_IntegracaoDDA::AtualizaStatus() {
    lblStatus->setText(TextoStatus());
}

void TF_IntegracaoDDA::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Consult_Form5::changeEvent(event);
}

// Prepares the screen for a search. The parameters must be open before the caption and the search
// use them, and company and dates must be set before B_LocalizaClick reads them.
void TF_IntegracaoDDA::FormShow() {
    TF_Consult_Form5::FormShow();
    // Closed first so that a repeated showing reads the companies again instead of keeping the
    // earlier rows; the parameters below are treated likewise.
    Q_Empresa->Close();
    Q_Empresa->Open();
    Q_ParametrosDDA->Close();
    Q_ParametrosDDA->Open();
    retranslate(); // the caption names the parameters' bank
    Cmb_Empresa->SetKeyValue(EmpresaAtual());
    const QDate hoje = DataServidor().date();
    // The default period is yesterday and today, counted from the date DataServidor gives: on the
    // 10th it runs from the 9th to the 10th.
    AdtInicialInstrucao->SetDate(hoje.addDays(-1));
    AdtFinalInstrucao->SetDate(hoje);
    B_LocalizaClick();
}

// Takes the code from the current row of Q_Empresa. With the query closed or empty it returns 0,
// the same code as the "TODAS" row, which means every company.
int TF_IntegracaoDDA::EmpresaSelecionada() const {
    if (!Q_Empresa->Active() || Q_Empresa->IsEmpty())
        return 0;
    return Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
}

// Turns the parameters' TIPO_BANCO into the bank code the list filters by: "SA" gives 33, and
// anything else gives 237, including closed or empty parameters.
int TF_IntegracaoDDA::CodigoBanco() const {
    const bool santander =
        Q_ParametrosDDA->Active() && !Q_ParametrosDDA->IsEmpty() &&
        Q_ParametrosDDA->FieldByName(QStringLiteral("TIPO_BANCO")).AsString() == QLatin1String("SA");
    return santander ? 33 : 237;
}

// Reads the list again with the current filters. Besides the search button and menu, it serves
// FormShow, the refresh after linking and the refresh after an import, so a change here affects
// all of them.
void TF_IntegracaoDDA::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    // Both dates are read before the list is closed; if an edit rejects its text and stops the
    // search here, the previous list stays open.
    const QDate inicial = AdtInicialInstrucao->Date();
    const QDate final_ = AdtFinalInstrucao->Date();
    Q_IntegracaoDDA->Close();
    Q_IntegracaoDDA->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(EmpresaSelecionada());
    Q_IntegracaoDDA->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(inicial);
    Q_IntegracaoDDA->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(final_);
    Q_IntegracaoDDA->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(CodigoBanco());
    // Without a parameter row the layout is passed as an empty text, so the parameter still has a
    // value.
    const QString layout = Q_ParametrosDDA->Active() && !Q_ParametrosDDA->IsEmpty()
                               ? Q_ParametrosDDA->FieldByName(QStringLiteral("LAYOUT")).AsString()
                               : QString();
    Q_IntegracaoDDA->ParamByName(QStringLiteral("layout")).SetAsString(layout);
    AtualizaBotoes(); // disabled while the list is closed, also when opening fails
    Q_IntegracaoDDA->Open();
    // Called a second time because only now is it known whether the search found rows.
    AtualizaBotoes();
}

// Covers the actions that need a current row. Import stays available with an empty list, while
// export and bulk selection test the list themselves.
void TF_IntegracaoDDA::AtualizaBotoes() {
    const bool linhas = Q_IntegracaoDDA->Active() && !Q_IntegracaoDDA->IsEmpty();
    b_detalhe->setEnabled(linhas);
    btnVincular->setEnabled(linhas);
    Titulo1->setEnabled(linhas);
}

// Runs after each opening, when the fields are there to be formatted. The eight fields are the
// same ones that get a footer sum in CriaGrid, so a new value column belongs in both lists.
void TF_IntegracaoDDA::Q_IntegracaoDDAAfterOpen(TQuery& q) {
    for (const char* f : {"VALOR_DOC", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_PAGAMENTO", "VALOR_TIT",
                          "VALOR_ABERTO_TIT", "VALOR_TOTAL_NOTA", "VALOR_MODALIDADE"})
        q.FieldByName(QString::fromLatin1(f)).SetDisplayFormat(FormatoValor);
}

void TF_IntegracaoDDA::btnExportaExcelClick() {
    if (Q_IntegracaoDDA->Active() && !Q_IntegracaoDDA->IsEmpty())
        ExportaGridExcel(*cxGridDDA, NomeExportacao());
}

// Builds the suggested file name from the chosen company and the day, or from the day alone when
// no company name is left after cleaning.
QString TF_IntegracaoDDA::NomeExportacao() const {
    // "(01) EMPRESA LTDA" without its code; characters a file name cannot hold left out
    QString empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                          ? Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()
                          : QString();
    // Removes the leading code in parentheses and the blanks after it: "( 01) EMPRESA LTDA"
    // becomes "EMPRESA LTDA", and "( 00) TODAS" becomes "TODAS".
    empresa.remove(QRegularExpression(QStringLiteral("^\\([^)]*\\)\\s*")));
    empresa.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    empresa = empresa.simplified();
    // Year first, so that exported files sort by day when listed by name.
    const QString dia = DataServidor().date().toString(QStringLiteral("yyyy-MM-dd"));
    // Both values go into one arg call, which replaces the two markers together. Chained calls
    // could take a "%2" inside a company name for a marker, as the cleaning above does not remove
    // percent signs.
    return (empresa.isEmpty() ? QStringLiteral("DDA %1.xlsx").arg(dia)
                              : QStringLiteral("DDA %1 %2.xlsx").arg(empresa, dia));
}

// Shows the title linked to the current row for viewing. A key of zero or less counts as no title:
// the user is told, and Abort ends the handler before any form is created.
void TF_IntegracaoDDA::b_detalheClick() {
    const double chave = Q_IntegracaoDDA->FieldByName(QStringLiteral("CHAVE_TIT")).AsFloat();
    if (chave <= 0) {
        MessageDlg(QStringLiteral("Título não identificado! Por favor, verifique!"), mtError, mbOK);
        Abort();
    }
    // the holder lives while the title is shown and goes on every path, with its detail
    std::unique_ptr<TF_Titulo_Pagar> holder(CriaForm<TF_Titulo_Pagar>(this));
    // Uses the company of the title itself, not the one chosen in the filter, which may be 0 for
    // all companies.
    holder->CarregaTitulo(Q_IntegracaoDDA->FieldByName(QStringLiteral("CODIGO_EMPRESA_TITULO")).AsInteger(),
                          chave);
    TF_Titulo_Pagar_Detalhe* detalhe = holder->Detalhe;
    // Set before exec, which does not return until the window is closed.
    detalhe->ModoVisualizacao();
    detalhe->exec();
}

// Runs the DDA file import on the list's own database connection. Bank type and layout come from
// the parameter row, or are empty without one. The hooks let the import act on this screen's list
// without knowing the form.
void TF_IntegracaoDDA::b_imprimeClick() {
    const bool parametros = Q_ParametrosDDA->Active() && !Q_ParametrosDDA->IsEmpty();
    kerva::DdaImport importacao(
        Q_IntegracaoDDA->Database(), EmpresaSelecionada(),
        parametros ? Q_ParametrosDDA->FieldByName(QStringLiteral("TIPO_BANCO")).AsString() : QString(),
        parametros ? Q_ParametrosDDA->FieldByName(QStringLiteral("LAYOUT")).AsString() : QString());
    kerva::DdaImport::Hooks hooks;
    // This hook and the next differ in one call: CommitUpdates here, ApplyUpdates there. Both
    // leave a closed list alone.
    hooks.descartaAlteracoesPendentes = [this] {
        if (Q_IntegracaoDDA->Active())
            Q_IntegracaoDDA->CommitUpdates();
    };
    hooks.aplicaAlteracoesLista = [this] {
        if (Q_IntegracaoDDA->Active())
            Q_IntegracaoDDA->ApplyUpdates();
    };
    hooks.atualizaLista = [this] { B_LocalizaClick(); };
    importacao.setHooks(hooks);
    // The import receives just the address of this object, so it has to stay alive until run()
    // returns.
    kerva::DdaImportProgress progresso(this);
    importacao.setProgress(&progresso);
    importacao.run();
}

void TF_IntegracaoDDA::btnVincularClick() {
    Vinculo->VincularTitulos();
}

void TF_IntegracaoDDA::cxGridCHAVE_TITPropertiesButtonClick(TColumn&) {
    Vinculo->ChaveButtonClick();
}

void TF_IntegracaoDDA::b_SelecionarTodosEtqOVClick() {
    AlteraSelecao(Selecao::Marcar);
}

void TF_IntegracaoDDA::b_DesmarcarTodosEtqOvClick() {
    AlteraSelecao(Selecao::Desmarcar);
}

void TF_IntegracaoDDA::b_InverterSelecaoEtqOVClick() {
    AlteraSelecao(Selecao::Inverter);
}

// Applies one selection mode to the rows on display, so rows left out by a grid filter are not
// touched. Without displayed rows it does nothing.
void TF_IntegracaoDDA::AlteraSelecao(Selecao modo) {
    if (!Q_IntegracaoDDA->Active() || cxGridDDA->DisplayedRowCount() == 0)
        return;
    // The message spells out 1000 as text, so a change to LimiteSelecao has to be made there too.
    if (cxGridDDA->DisplayedRowCount() > LimiteSelecao) {
        const QString acao = modo == Selecao::Marcar      ? QStringLiteral("Marcar Todos")
                             : modo == Selecao::Desmarcar ? QStringLiteral("Desmarcar Todos")
                                                          : QStringLiteral("Inverter Seleção");
        MessageDlg(
            QStringLiteral("Só é permitido %1 se tiver listado até 1000 registros. Por favor, verifique os "
                           "filtros! ")
                .arg(acao),
            mtError, mbOK);
        return;
    }
    // Opened up before the loop so that rows inside collapsed groups are displayed and therefore
    // collected.
    cxGridDDA->ExpandAll();
    // the items in their displayed order; the linking saves each and reads the list once
    QVariantList itens;
    // The keys are copied out before anything is saved, because the list is read again during the
    // change and row positions would no longer hold. An item displayed on several rows is passed
    // several times; Vinculo deals with the repeats.
    for (int i = 0; i < cxGridDDA->DisplayedRowCount(); ++i)
        itens << cxGridDDA->DisplayedValue(i, QStringLiteral("ID_IMPORTACAO_DDA_ITEM"));
    // The form and Vinculo have separate enums, translated here name by name; a mode added to one
    // would fall into Inverter unless this choice is extended.
    const TVinculoDDA::Selecao selecao = modo == Selecao::Marcar      ? TVinculoDDA::Selecao::Marcar
                                         : modo == Selecao::Desmarcar ? TVinculoDDA::Selecao::Desmarcar
                                                                      : TVinculoDDA::Selecao::Inverter;
    // Refused items do not stop the others: each item is saved in its own transaction, and the
    // skipped ones come back in the result to be told in a single message.
    const TVinculoDDA::ResultadoSelecao resultado = Vinculo->AlteraSelecao(itens, selecao);
    const QString pulados = kerva::dda::MensagemItensPulados(resultado.pulados);
    if (!pulados.isEmpty())
        MessageDlg(pulados, mtWarning, mbOK);
}
