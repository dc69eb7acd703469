/*
 * Shows the rows of the inconsistency table in a read-only grid with a count below, and prints the
 * same rows as a report. One query, Q_Inconsistencia, feeds both: the grid through
 * DS_Inconsistencia, the report through m_dadosRelatorio. The constructor builds query, grid,
 * footer and report in that order, FormCreate fills the company and period texts, and
 * RelatorioBeforePrint copies them into the header when printing starts.
 * MostraInconsistenciasContabeis runs the whole cycle and opens the window only if there are rows.
 */
#include "host/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/core/DisplayFormat.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/report/Report.h"
#include "framework/report/U_Listagem5.h"
#include "framework/widgets/ToolBar.h"
#include "host/Funcoes.h"

#include <QEvent>
#include <QLabel>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(760, 420);

    B_Imprime = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), QString(), QString(),
                               QStringLiteral("document-print"));
    // The click goes through Executa rather than straight to B_ImprimeClick, which is virtual, so
    // a derived form can replace the printing.
    connect(B_Imprime, &QToolButton::clicked, this, [this] { Executa([this] { B_ImprimeClick(); }); });

    Q_Inconsistencia = new TQuery(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // DESCRICAO is the description cut to 250 characters for the grid's single column; I.* still
    // brings the whole DESCRICAO_ERRO, which the report prints.
    Q_Inconsistencia->SQL.Add("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO");
    Q_Inconsistencia->SQL.Add("  FROM KERVA_FIS.INCONSISTENCIA_CONTABILIZACAO I");
    Q_Inconsistencia->SQL.Add(" ORDER BY I.DATA, I.ESPECIE");
    DS_Inconsistencia = new TDataSource(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    cxGrid1 = new TDBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(DS_Inconsistencia);
    cxGrid1->SetReadOnly(true);
    // Titles stay empty here because retranslate assigns them by position; a column added or moved
    // must be added or moved in its title list too.
    cxGrid1->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QString(), 60);
    cxGrid1->AddColumn(QStringLiteral("DATA"), QString(), 80);
    cxGrid1->AddColumn(QStringLiteral("CHAVE"), QString(), 90);
    cxGrid1->AddColumn(QStringLiteral("ESPECIE"), QString(), 70);
    cxGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QString(), 100);
    cxGrid1->AddColumn(QStringLiteral("DESCRICAO"), QString(), 320);
    cxGrid1->ApplyColumns();
    FormLayout->addWidget(cxGrid1, 1);

    lbl_Total = new QLabel(this);
    lbl_Total->setObjectName(QStringLiteral("lbl_Total"));
    lbl_Total->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_Total->setContentsMargins(8, 2, 8, 2);
    FormLayout->addWidget(lbl_Total);
    // Both signals lead to the same recount, so the total follows the query when it is opened,
    // closed or reread.
    connect(DS_Inconsistencia, &TDataSource::layoutChanged, this, [this] { AtualizaRodape(); });
    connect(DS_Inconsistencia, &TDataSource::dataSetChanged, this, [this] { AtualizaRodape(); });
    // Needs Q_Inconsistencia to exist already, because the report's data source is built on it.
    criaRelatorio();
    // Runs after all widgets exist: it touches the button, the grid columns and, through
    // AtualizaRodape, the total label.
    retranslate();
}

// Defined here, where Report and TQueryReportData are complete types; the header only declares
// them forward, and their unique_ptr members could not be destroyed from there.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

// Shared by all instances and replaceable, so the report can be sent elsewhere without changing
// the form. An empty function turns B_ImprimeClick into a no-op.
std::function<void(Report&)> TF_ProcessarContabilizacaoInconsistencia::ImprimeRelatorio =
    [](Report& relatorio) {
        QPrinter impressora(QPrinter::HighResolution);
        relatorio.Print(&impressora);
    };

// Builds the report in code, once per form. Columns and texts are laid out on a width of 718
// units: the last column ends there (384 + 334), as do the period value (536 + 182) and the page
// number (640 + 78). A new column has to fit within that width.
void TF_ProcessarContabilizacaoInconsistencia::criaRelatorio() {
    Relatorio = std::make_unique<Report>();
    Relatorio->ReportTitle = QStringLiteral("Relação Inconsistências Contabilização");
    m_dadosRelatorio = std::make_unique<TQueryReportData>(Q_Inconsistencia);
    // The report gets a plain pointer; m_dadosRelatorio keeps the ownership and must stay alive as
    // long as the report prints.
    Relatorio->DataSource = m_dadosRelatorio.get();
    // The lambda holds this, which is sound because the form owns the report.
    Relatorio->BeforePrint = [this](Report&) { RelatorioBeforePrint(); };

    QFont negrito;
    negrito.setBold(true);
    QFont titulo = negrito;
    titulo.setPointSize(12);

    // The height of 78 holds the title, company and period at 26, column captions at 52 and the
    // closing line at 70 with its height of 8.
    ReportBand* cabecalho = Relatorio->AddBand(ReportBand::PageHeader, QStringLiteral("ppHeaderBand1"), 78);
    auto* t = cabecalho->Add<ReportLabel>(QStringLiteral("ppLabelTitulo"),
                                          QStringLiteral("Relação Inconsistências Contabilização"));
    t->AlignToBand = true;
    t->Alignment = Qt::AlignHCenter;
    t->Font = titulo;
    t->Height = 22;
    // Places one label in the page header and returns it, so the caller can set its font or keep
    // the pointer for later captions.
    auto rotulo = [&](const QString& nome, const QString& texto, double left, double top, double width) {
        auto* l = cabecalho->Add<ReportLabel>(nome, texto);
        l->Left = left;
        l->Top = top;
        l->Width = width;
        return l;
    };
    rotulo(QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), 0, 26, 60)->Font = negrito;
    ppEmpresaContabil = rotulo(QStringLiteral("ppEmpresaContabil"), QString(), 70, 26, 390);
    rotulo(QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), 470, 26, 60)->Font = negrito;
    ppPeriodoContabil = rotulo(QStringLiteral("ppPeriodoContabil"), QString(), 536, 26, 182);

    struct Coluna {
        const char* titulo;
        const char* campo;
        double left, width;
    };
    // Caption, field, left and width of each column. The loop below uses each entry twice, for the
    // header caption and for the detail field, so the two stay aligned.
    const Coluna colunas[] = {
        {"Empresa", "CODIGO_EMPRESA", 0, 58}, {"Data", "DATA", 66, 68},
        {"Chave", "CHAVE", 138, 86},          {"Espécie", "ESPECIE", 228, 58},
        {"Documento", "DOCUMENTO", 290, 90},  {"Descrição", "DESCRICAO_ERRO", 384, 334}};
    auto* linha = cabecalho->Add<ReportLine>(QStringLiteral("ppLineCabecalho"));
    linha->AlignToBand = true;
    linha->Top = 70;
    linha->Height = 8;
    ReportBand* detalhe = Relatorio->AddBand(ReportBand::Detail, QStringLiteral("ppDetailBand1"), 17);
    for (const Coluna& c : colunas) {
        auto* l = rotulo(QStringLiteral("ppLabel_") + QString::fromLatin1(c.campo),
                         QString::fromUtf8(c.titulo), c.left, 52, c.width);
        l->Font = negrito;
        const QString campo = QString::fromLatin1(c.campo);
        // The description is a memo that stretches, so a long text wraps over several lines
        // instead of being cut at the band's 17 units.
        if (campo == QStringLiteral("DESCRICAO_ERRO")) {
            auto* memo = detalhe->Add<ReportMemo>(QStringLiteral("ppDBMemo1"), campo);
            memo->Left = c.left;
            memo->Width = c.width;
            memo->Stretch = true;
        } else {
            auto* texto = detalhe->Add<ReportDataText>(QStringLiteral("ppDBText_") + campo, campo);
            texto->Left = c.left;
            texto->Width = c.width;
            if (campo == QStringLiteral("CODIGO_EMPRESA"))
                texto->Alignment = Qt::AlignRight;
        }
    }

    ReportBand* rodape = Relatorio->AddBand(ReportBand::PageFooter, QStringLiteral("ppFooterBand1"), 30);
    auto* linhaRodape = rodape->Add<ReportLine>(QStringLiteral("ppLineRodape"));
    linhaRodape->AlignToBand = true;
    linhaRodape->Height = 6;
    // The footer's counterpart of rotulo, with a fixed top of 8 to stay below the line, which is 6
    // high.
    auto rodapeTexto = [&](const QString& nome, const QString& texto, double left, double width) {
        auto* l = rodape->Add<ReportLabel>(nome, texto);
        l->Left = left;
        l->Top = 8;
        l->Width = width;
        return l;
    };
    rodapeTexto(QStringLiteral("ppLabelProduto"), QStringLiteral("Kerva - Sistemas Corporativos - RB"), 0,
                260);
    rodapeTexto(QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 300, 60);
    auto* emissao = rodape->Add<ReportSysData>(QStringLiteral("ppSystemVariable1"), ReportSysData::DateTime);
    emissao->Left = 360;
    emissao->Top = 8;
    emissao->Width = 160;
    rodapeTexto(QStringLiteral("ppLabelPagina"), QStringLiteral("Pag.:"), 600, 40);
    auto* pagina = rodape->Add<ReportSysData>(QStringLiteral("ppSystemVariable2"), ReportSysData::PageNumber);
    pagina->Left = 640;
    pagina->Top = 8;
    pagina->Width = 78;
    pagina->Alignment = Qt::AlignRight;
}

// Copies the texts at print time because criaRelatorio runs in the constructor, when both strings
// are still empty.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    ppEmpresaContabil->Caption = sEmpresaContabil;
    ppPeriodoContabil->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate() {
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    const QStringList titulos{tr("Empresa"), tr("Data"),      tr("Chave"),
                              tr("Espécie"), tr("Documento"), tr("Descrição")};
    // Stops at the shorter of the two, titles or grid columns, so a difference in number cannot
    // index past either end.
    for (int i = 0; i < titulos.size() && i < cxGrid1->ColumnCount(); ++i)
        cxGrid1->Columns(i).Title = titulos[i];
    // Applied again so the grid takes over the titles just changed.
    cxGrid1->ApplyColumns();
    AtualizaRodape();
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

// Counts by reading cells of the loaded rows, so the query's current row does not move. With the
// query closed the total is 0, which is the case when the constructor first calls this.
void TF_ProcessarContabilizacaoInconsistencia::AtualizaRodape() {
    int linhas = 0;
    if (Q_Inconsistencia->Active()) {
        // the count of CODIGO_EMPRESA: rows where it is filled
        TField& empresa = Q_Inconsistencia->FieldByName(QStringLiteral("CODIGO_EMPRESA"));
        for (int i = 0; i < Q_Inconsistencia->rowCount(); ++i)
            if (!Q_Inconsistencia->cell(i, empresa.Index()).isNull())
                ++linhas;
    }
    // The translated caption becomes part of the number format itself, so characters with a
    // meaning in formats should be kept out of its translation.
    lbl_Total->setText(kerva::FormatFloat(tr("Total:") + QStringLiteral(",0"), linhas));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // The date comes from the server, not from the workstation's clock. The period is that single
    // day, written as both start and end.
    const QString hoje = kerva::DateToStr(DataServidor().date());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() {
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    if (ImprimeRelatorio)
        ImprimeRelatorio(*Relatorio);
}

void MostraInconsistenciasContabeis() {
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> form(
        CriaForm<TF_ProcessarContabilizacaoInconsistencia>(nullptr));
    // Closed before opening so that the rows are read anew, including those the server has just
    // recorded.
    form->Q_Inconsistencia->Close();
    form->Q_Inconsistencia->Open();
    // With no rows the function returns without showing anything; otherwise exec() holds the
    // caller until the window closes.
    if (form->Q_Inconsistencia->RecordCount() > 0)
        form->exec();
}
