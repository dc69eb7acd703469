/*
 * Builds the fixed header and footer bands of a listing in the constructor, so a report based on
 * it starts with a complete frame. Just before printing, DoBeforePrint fills the header's image
 * from Logotipo if that is set, else from the host's logotipoEmpresa, else with a null image.
 * Preview hands the report to a viewer that lives only for that call.
 */
#include "framework/report/U_Relatorio_Default5.h"

#include "framework/report/U_Preview.h"
#include "framework/widgets/HostServices.h"

#include <QPixmap>

#include <exception>

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    ReportTitle = QStringLiteral("Visualização");
    PrintIfEmpty = true;
    const double width = ContentWidth();

    QRBand2 = AddBand(ReportBand::PageHeader, QStringLiteral("QRBand2"), 60);
    QRImage1 = QRBand2->Add<ReportImage>(QStringLiteral("QRImage1"));
    QRImage1->Left = 1;
    QRImage1->Top = 2;
    QRImage1->Width = 150;
    QRImage1->Height = 45;
    QRImage1->Stretch = true;
    QRLabel1 = QRBand2->Add<ReportLabel>(QStringLiteral("QRLabel1"), QStringLiteral("Título do Relatório"));
    QRLabel1->Top = 16;
    QRLabel1->Height = 24;
    QRLabel1->AlignToBand = true;
    QRLabel1->Alignment = Qt::AlignRight;
    QRLabel1->Font.setPointSize(14);
    QRLabel1->Font.setBold(true);
    QRShape2 = QRBand2->Add<ReportLine>(QStringLiteral("QRShape2"));
    QRShape2->Top = 52;
    QRShape2->AlignToBand = true;

    QRBand4 = AddBand(ReportBand::PageFooter, QStringLiteral("QRBand4"), 24);
    ShapeRodape = QRBand4->Add<ReportLine>(QStringLiteral("ShapeRodape"));
    ShapeRodape->Top = 0;
    ShapeRodape->AlignToBand = true;
    auto footerText = [this](ReportTextElement* e, double left, double width) {
        e->Left = left;
        e->Top = 6;
        e->Width = width;
        e->Height = 15;
        e->Font.setPointSize(8);
    };
    QRLabel4 = QRBand4->Add<ReportLabel>(QStringLiteral("QRLabel4"),
                                         QStringLiteral(" KERVA - Sistemas Corporativos"));
    footerText(QRLabel4, 1, 220);
    QRLabel5 = QRBand4->Add<ReportLabel>(QStringLiteral("QRLabel5"), QStringLiteral("Emissão:"));
    // Caption and value sit side by side: 290 + 55 = 345, where the date and time begin.
    footerText(QRLabel5, 290, 55);
    QRSysData1 = QRBand4->Add<ReportSysData>(QStringLiteral("QRSysData1"), ReportSysData::DateTime);
    footerText(QRSysData1, 345, 140);
    QRLabel6 = QRBand4->Add<ReportLabel>(QStringLiteral("QRLabel6"), QStringLiteral("Página:"));
    // Placed from the right edge, so the pair follows the content width: the caption ends at width
    // - 60, where the number starts, and the number ends 2 short of the edge.
    footerText(QRLabel6, width - 110, 50);
    QRSysData2 = QRBand4->Add<ReportSysData>(QStringLiteral("QRSysData2"), ReportSysData::PageNumber);
    footerText(QRSysData2, width - 60, 58);
    QRSysData2->Alignment = Qt::AlignRight;
}

void TF_Relatorio_Default5::DoBeforePrint() {
    Report::DoBeforePrint();
    if (!QRImage1->Enabled || QRImage1->Tag != 0)
        return;
    // Marked before loading, so a load that throws is not tried again on later calls. A nonzero
    // Tag set beforehand also keeps a picture that was put there by other means.
    QRImage1->Tag = 1;
    try {
        if (Logotipo)
            QRImage1->Picture = Logotipo();
        else if (HostServices().logotipoEmpresa)
            QRImage1->Picture = HostServices().logotipoEmpresa();
        else
            QRImage1->Picture = QImage();
    } catch (const std::exception&) {
        QRImage1->Picture = QImage();
    }
}

int TF_Relatorio_Default5::Preview(QWidget* parent) {
    TF_Preview preview(parent);
    return preview.Execute(this);
}
