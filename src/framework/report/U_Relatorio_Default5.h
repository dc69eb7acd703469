#pragma once

#include "framework/report/Report.h"

#include <QImage>
#include <functional>

class QWidget;

// The common frame of the listings: A4 portrait, a page header with the company logo, the
// report's title and a rule, and a page footer with the product line, the emission date and
// time and the page number. Printed even when there are no rows.
class TF_Relatorio_Default5 : public Report {
public:
    TF_Relatorio_Default5();

    // Page header.
    ReportBand* QRBand2 = nullptr;
    ReportLabel* QRLabel1 = nullptr; // the title
    ReportImage* QRImage1 = nullptr; // the company logo
    ReportLine* QRShape2 = nullptr;
    // Page footer.
    ReportBand* QRBand4 = nullptr;
    ReportLabel* QRLabel4 = nullptr;
    ReportLabel* QRLabel5 = nullptr;
    ReportSysData* QRSysData1 = nullptr;
    ReportLabel* QRLabel6 = nullptr;
    ReportSysData* QRSysData2 = nullptr;
    ReportLine* ShapeRodape = nullptr;

    // Where the logo comes from; the default reads the current company's (LogotipoEmpresa).
    // A null image means the company has none.
    std::function<QImage()> Logotipo;

    // Shows the report in the viewer, modally.
    int Preview(QWidget* parent = nullptr);

protected:
    // Loads the current company's logo into QRImage1 once per report object, when the image is
    // enabled; a company without a logo prints no picture. Failures are ignored.
    void DoBeforePrint() override;
};
