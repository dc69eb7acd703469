#include "host/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/DBGrid.h"
#include "framework/DataSource.h"
#include "framework/DisplayFormat.h"
#include "framework/Query.h"
#include "framework/ToolBar.h"
#include "host/Funcoes.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(760, 420);

    B_Imprime = CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), QString(), QString(),
                               QStringLiteral("document-print"));
    // the printed report arrives with the listings
    B_Imprime->setEnabled(false);
    connect(B_Imprime, &QToolButton::clicked, this, [this] { Executa([this] { B_ImprimeClick(); }); });

    Q_Inconsistencia = new TQuery(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->SQL.Add("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO");
    Q_Inconsistencia->SQL.Add("  FROM KERVA_FIS.INCONSISTENCIA_CONTABILIZACAO I");
    Q_Inconsistencia->SQL.Add(" ORDER BY I.DATA, I.ESPECIE");
    DS_Inconsistencia = new TDataSource(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    cxGrid1 = new TDBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(DS_Inconsistencia);
    cxGrid1->SetReadOnly(true);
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
    connect(DS_Inconsistencia, &TDataSource::layoutChanged, this, [this] { AtualizaRodape(); });
    connect(DS_Inconsistencia, &TDataSource::dataSetChanged, this, [this] { AtualizaRodape(); });
    retranslate();
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate() {
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    const QStringList titulos{tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")};
    for (int i = 0; i < titulos.size() && i < cxGrid1->ColumnCount(); ++i)
        cxGrid1->Columns(i).Title = titulos[i];
    cxGrid1->ApplyColumns();
    AtualizaRodape();
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::AtualizaRodape() {
    int linhas = 0;
    if (Q_Inconsistencia->Active()) {
        // the count of CODIGO_EMPRESA: rows where it is filled
        TField& empresa = Q_Inconsistencia->FieldByName(QStringLiteral("CODIGO_EMPRESA"));
        for (int i = 0; i < Q_Inconsistencia->rowCount(); ++i)
            if (!Q_Inconsistencia->cell(i, empresa.Index()).isNull())
                ++linhas;
    }
    lbl_Total->setText(kerva::FormatFloat(tr("Total:") + QStringLiteral(",0"), linhas));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = kerva::DateToStr(DataServidor().date());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() { TF_Single_Form5::FormShow(); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {}

void MostraInconsistenciasContabeis() {
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> form(
        CriaForm<TF_ProcessarContabilizacaoInconsistencia>(nullptr));
    form->Q_Inconsistencia->Close();
    form->Q_Inconsistencia->Open();
    if (form->Q_Inconsistencia->RecordCount() > 0)
        form->exec();
}
