/*
 * Exports reports to PDF files and checks them from outside, reading text, page size and images
 * back with pdftotext, pdfinfo and pdfimages, so these programs must be installed where QProcess
 * can find them. The free helpers build a common frame and matching title and data columns; a test
 * fills a table, links it to the report, adds bands and columns, exports and compares. The preview
 * tests drive the viewer form with clicks and keys instead. The tests share a temporary directory,
 * where each uses file names of its own, and a default locale set before the first of them runs.
 */
#include "TestDb.h"
#include "framework/data/Field.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/report/Report.h"
#include "framework/report/U_Listagem5.h"
#include "framework/report/U_Preview.h"
#include "framework/widgets/NumEdit.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// A failure comes back as a marker text holding the tool's error output, not as an empty string,
// so checks that print the text they looked at also show why the tool failed.
QString runTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    // waitForFinished is also false when the program could not be started, so a tool that is not
    // installed ends up here as well as one that runs longer than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of a PDF as laid-out text, one string per page.
QStringList pdfPages(const QString& file) {
    // The -layout switch keeps columns side by side as they stand on the page, which the line and
    // column checks depend on, and the lone dash sends the text to standard output.
    QStringList pages =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
            .replace(QChar(0xFB01), QStringLiteral("fi")) // ligatures back to letters
            .replace(QChar(0xFB02), QStringLiteral("fl"))
            .split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, so three pages split into four pieces, the last
    // one empty. Only that one piece is dropped, so a blank last page in the PDF would still be
    // counted.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Line of `text` that contains `needle`, -1 when none.
int lineOf(const QString& text, const QString& needle) {
    // Counts from zero and stops at the first hit from the top, so a text that occurs on several
    // lines yields the uppermost one.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(needle))
            return i;
    return -1;
}

// The common frame of the library's reports: logo and title on top, the product line, the
// emission date and the page number at the bottom.
void buildFrame(Report& report, const QString& title) {
    // Element names matter where a test fetches an element again, as logoOnlyWhenPresent does with
    // QRImage1. Positions taken from the band width are computed once, during this call; nothing
    // here moves them if the paper is turned later.
    ReportBand* header = report.AddBand(ReportBand::PageHeader, QStringLiteral("QRBand2"), 60);
    auto* logo = header->Add<ReportImage>(QStringLiteral("QRImage1"));
    logo->Left = 1;
    logo->Top = 1;
    logo->Width = 120;
    logo->Height = 45;
    auto* caption = header->Add<ReportLabel>(QStringLiteral("QRLabel1"), title);
    // The caption takes all the room right of the logo and is right-aligned, so it ends at the
    // band's edge: in a band 700 units wide it spans 300 to 700.
    caption->Left = 300;
    caption->Width = header->Width() - 300;
    caption->Height = 24;
    caption->Top = 10;
    caption->Alignment = Qt::AlignRight;
    caption->Font.setPointSize(14);
    caption->Font.setBold(true);
    auto* line = header->Add<ReportLine>(QStringLiteral("QRShape2"));
    line->Top = 52;
    line->Width = header->Width();

    ReportBand* footer = report.AddBand(ReportBand::PageFooter, QStringLiteral("QRBand4"), 24);
    footer->Add<ReportLine>(QStringLiteral("ShapeRodape"))->Width = footer->Width();
    auto* product = footer->Add<ReportLabel>(QStringLiteral("QRLabel4"),
                                             QStringLiteral(" KERVA - Sistemas Corporativos"));
    product->Top = 6;
    product->AutoSize = true;
    auto* emission = footer->Add<ReportLabel>(QStringLiteral("QRLabel5"), QStringLiteral("Emissão:"));
    emission->Left = 300;
    emission->Top = 6;
    emission->AutoSize = true;
    auto* when = footer->Add<ReportSysData>(QStringLiteral("QRSysData1"), ReportSysData::DateTime);
    when->Left = 360;
    when->Top = 6;
    when->AutoSize = true;
    auto* pageLabel = footer->Add<ReportLabel>(QStringLiteral("QRLabel6"), QStringLiteral("Página:"));
    // Label and number hang from the right edge. In a band 700 wide the label starts at 600 and
    // the number fills 660 to 699; being right-aligned, a longer number grows leftwards, towards
    // the label.
    pageLabel->Left = footer->Width() - 100;
    pageLabel->Top = 6;
    pageLabel->AutoSize = true;
    auto* page = footer->Add<ReportSysData>(QStringLiteral("QRSysData2"), ReportSysData::PageNumber);
    page->Left = footer->Width() - 40;
    page->Width = 39;
    page->Top = 6;
    page->Alignment = Qt::AlignRight;
}

// Puts a title into the column header band and a data field into the detail band with the same
// left, width and alignment, so both stay in line. Both bands must have been added to the report
// before, since the result of Band() is used without a check.
void addColumn(Report& report, const QString& caption, const QString& field, double left, double width,
               Qt::Alignment alignment = Qt::AlignLeft) {
    ReportBand* header = report.Band(ReportBand::ColumnHeader);
    auto* label = header->Add<ReportLabel>(QString(), caption);
    label->Left = left;
    label->Width = width;
    label->Alignment = alignment;
    label->Font.setBold(true);
    auto* text = report.Band(ReportBand::Detail)->Add<ReportDataText>(QString(), field);
    text->Left = left;
    text->Width = width;
    text->Alignment = alignment;
}

// A listing of `rows` suppliers under the common frame.
struct SupplierListing {
    // Declared before the report, so it is destroyed after it: the report holds a pointer to this
    // table and must not outlive it.
    ReportTableData data{{QStringLiteral("CODIGO"), QStringLiteral("NOME")}};
    Report report;
    // The order counts: the two bands have to exist before addColumn looks them up. The code
    // column covers 1 to 61 and the name starts at 71, which leaves a gap of 10 units. Codes run
    // from 1 to `rows`, so the last supplier's number is also the row count.
    explicit SupplierListing(int rows) {
        for (int i = 1; i <= rows; ++i)
            data.AddRow({i, QStringLiteral("Fornecedor %1").arg(i)});
        report.DataSource = &data;
        buildFrame(report, QStringLiteral("Listagem Fornecedores"));
        report.AddBand(ReportBand::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
        report.AddBand(ReportBand::Detail, QStringLiteral("DetailBand1"), 17);
        addColumn(report, QStringLiteral("Código"), QStringLiteral("CODIGO"), 1, 60, Qt::AlignRight);
        addColumn(report, QStringLiteral("Nome"), QStringLiteral("NOME"), 71, 300);
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own. The temporary directory belongs to this
// object and is removed with it, together with the PDFs inside.
class tst_report : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Builds the path only and creates nothing. Two tests using the same name would overwrite each
    // other's file, and previewPrints relies on its file not being there beforehand.
    QString pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }

private Q_SLOTS:
    // Runs before the first test, and a failed check here keeps the others from running. The
    // default locale applies to QLocale objects created from now on, so it has to be set before
    // any report is formatted; the expected texts use Brazilian numbers such as 1.000,50.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(dir.isValid());
    }

    // Many rows run over several pages; every page carries the frame and its own number.
    void pagesCarryHeaderAndFooter() {
        ReportTableData data({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
        // The amounts are multiples of 1000.5, so row 1 must print as 1.000,50 and row 130 as
        // 130.065,00, the two values looked for at the end on the first and the last page.
        for (int i = 1; i <= 130; ++i)
            data.AddRow({i, QStringLiteral("Fornecedor %1").arg(i), 1000.5 * i});
        Report report;
        report.DataSource = &data;
        buildFrame(report, QStringLiteral("Listagem Fornecedores"));
        report.AddBand(ReportBand::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
        report.AddBand(ReportBand::Detail, QStringLiteral("DetailBand1"), 17);
        addColumn(report, QStringLiteral("Código"), QStringLiteral("CODIGO"), 1, 60, Qt::AlignRight);
        addColumn(report, QStringLiteral("Nome"), QStringLiteral("NOME"), 71, 300);
        // The field is given in lower case while the table calls it VALOR, so the amounts checked
        // below also show that the field lookup ignores case.
        addColumn(report, QStringLiteral("Valor"), QStringLiteral("valor"), 381, 120, Qt::AlignRight);

        QVERIFY(report.ExportPdf(pdf("pages")));
        const QStringList pages = pdfPages(pdf("pages"));
        // The page count the report holds after exporting must agree with the pages really in the
        // file.
        QCOMPARE(pages.size(), report.PageCount());
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

        const QRegularExpression emission(
            QStringLiteral("Emissão:\\s+\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"));
        int printedRows = 0;
        for (int i = 0; i < pages.size(); ++i) {
            const QString& page = pages.at(i);
            QVERIFY(page.contains(QStringLiteral("Listagem Fornecedores")));
            QVERIFY(page.contains(QStringLiteral("Código")));
            QVERIFY(page.contains(QStringLiteral("KERVA - Sistemas Corporativos")));
            QVERIFY(page.contains(emission));
            // In multiline mode the dollar sign matches at the end of a line, so the number must
            // be the last thing on its line and page 1 cannot be satisfied by 12. On failure the
            // last 200 characters are shown, since the footer is there.
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\s*$").arg(i + 1),
                                                      QRegularExpression::MultilineOption)),
                     qPrintable(page.right(200)));
            // the footer stays below the last row of the page
            QVERIFY(lineOf(page, QStringLiteral("Página:")) > lineOf(page, QStringLiteral("Fornecedor")));
            // The blank after the word keeps the title "Listagem Fornecedores" out of the count,
            // leaving data rows only. A total of 130 means that no row was lost or printed twice
            // at a page break.
            printedRows += int(page.count(QStringLiteral("Fornecedor ")));
        }
        QCOMPARE(printedRows, 130);
        QVERIFY(pages.first().contains(QStringLiteral("1.000,50")));
        QVERIFY(pages.last().contains(QStringLiteral("130.065,00")));
        QVERIFY(pdfPages(pdf("pages")).last().contains(QStringLiteral("Fornecedor 130")));
    }

    // A long memo pushes the next row down instead of being cut or overprinted.
    void memoStretchesItsBand() {
        const QString longText =
            QStringLiteral("alfa beta gama delta epsilon zeta eta teta iota capa lambda mi ni csi omicron pi "
                           "ro sigma tau ipsilon fi qui psi omega");
        ReportTableData data({QStringLiteral("CHAVE"), QStringLiteral("DESCRICAO_ERRO")});
        data.AddRow({QStringLiteral("K1"), longText});
        data.AddRow({QStringLiteral("K2"), QStringLiteral("curta")});
        Report report;
        report.DataSource = &data;
        // The band starts 17 units high, too low for the wrapped text, so it has to grow with the
        // memo for the second row to land below it.
        ReportBand* detail = report.AddBand(ReportBand::Detail, QStringLiteral("Detail"), 17);
        detail->Add<ReportDataText>(QStringLiteral("Chave"), QStringLiteral("CHAVE"))->Width = 60;
        auto* memo = detail->Add<ReportMemo>(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO_ERRO"));
        memo->Left = 70;
        // The narrow width is what forces the wrapping; a memo wide enough for the text on one or
        // two lines would fail the line check below.
        memo->Width = 150;

        QVERIFY(report.ExportPdf(pdf("memo")));
        const QString text = pdfPages(pdf("memo")).value(0);
        const int first = lineOf(text, QStringLiteral("alfa"));
        const int last = lineOf(text, QStringLiteral("omega"));
        QVERIFY2(first >= 0 && last > first + 1, qPrintable(text)); // wrapped over three lines or more
        // The second row's key must come after the last line of the memo, not merely after its
        // first, or the rows would overlap.
        QVERIFY2(lineOf(text, QStringLiteral("K2")) > last, qPrintable(text));
        for (const QString& word : longText.split(QLatin1Char(' ')))
            QVERIFY2(text.contains(word), qPrintable(word));
    }

    // An empty report still prints its frame on one page; landscape turns the paper.
    void emptyLandscapeReport() {
        ReportTableData data({QStringLiteral("X")});
        Report report;
        report.DataSource = &data;
        buildFrame(report, QStringLiteral("Título do Relatório"));
        report.AddBand(ReportBand::Detail, QStringLiteral("Detail"), 17);
        // The paper is turned after the frame was built, so the export has to take the orientation
        // as it stands at that moment.
        report.SetOrientation(QPageLayout::Landscape);
        int beforePrint = 0;
        // Counts the calls, as the hook must run exactly once for one export, even without data
        // rows.
        report.BeforePrint = [&](Report&) { ++beforePrint; };

        QVERIFY(report.ExportPdf(pdf("empty")));
        QCOMPARE(beforePrint, 1);
        const QStringList pages = pdfPages(pdf("empty"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("Título do Relatório")));
        QVERIFY(pages.first().contains(QRegularExpression(QStringLiteral("Página:\\s+1"))));
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf("empty")});
        // Takes the whole digits and lets \S* swallow a decimal part, so "842 x 595 pts" gives 842
        // and 595. A fraction is cut off, not rounded: 841.89 would give 841 and fail the check.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+(\\d+)\\S* x (\\d+)")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QCOMPARE(size.captured(1).toInt(), 842); // A4 lying down, in points
        QCOMPARE(size.captured(2).toInt(), 595);
        QVERIFY(info.contains(QStringLiteral("Visualização"))); // the document's title
    }

    // The logo prints when there is a picture and leaves no trace when there is none.
    void logoOnlyWhenPresent() {
        // Both passes build the same report with neither data source nor detail band; the picture
        // is the only difference, so a change in the image count can come only from it.
        for (bool withLogo : {true, false}) {
            Report report;
            buildFrame(report, QStringLiteral("Logo"));
            if (withLogo) {
                QImage picture(40, 15, QImage::Format_RGB32);
                picture.fill(Qt::darkBlue);
                report.Element<ReportImage>(QStringLiteral("QRImage1"))->Picture = picture;
            }
            const QString file = pdf(withLogo ? "logo" : "nologo");
            QVERIFY(report.ExportPdf(file));
            const QStringList images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                                           .split(QLatin1Char('\n'));
            // pdfimages -list prints a heading and then a row for each image, starting with page,
            // number and type. The pattern accepts only rows of page 1 with type "image", which
            // leaves out the heading and rows of other types such as masks.
            const int count =
                int(images.filter(QRegularExpression(QStringLiteral("^\\s*1\\s+\\d+\\s+image"))).size());
            QCOMPARE(count, withLogo ? 1 : 0);
        }
    }

    // The whole text of a small report, dates masked, against the expected text kept beside the test.
    void matchesExpectedText() {
        ReportTableData data(
            {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"), QStringLiteral("VALOR")});
        // The rows mix a plain date, a date with a midnight time and an empty date with a large, a
        // negative and a zero amount, to cover the different paths of the formatting.
        data.AddRow({1, QDate(2024, 3, 5), 1234567.8});
        data.AddRow({12, QDateTime(QDate(2024, 12, 31), QTime(0, 0)), -0.5});
        data.AddRow({123, QVariant(), 0.0});
        Report report;
        report.DataSource = &data;
        buildFrame(report, QStringLiteral("Relação de Teste"));
        report.AddBand(ReportBand::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
        report.AddBand(ReportBand::Detail, QStringLiteral("DetailBand1"), 17);
        addColumn(report, QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"), 1, 80, Qt::AlignRight);
        addColumn(report, QStringLiteral("Data"), QStringLiteral("DATA"), 91, 100);
        addColumn(report, QStringLiteral("Valor"), QStringLiteral("VALOR"), 201, 120, Qt::AlignRight);
        ReportBand* summary = report.AddBand(ReportBand::Summary, QStringLiteral("Summary"), 20);
        summary->Add<ReportLabel>(QStringLiteral("Total"), QStringLiteral("Fim da listagem"))->Width = 200;
        QVERIFY(report.ExportPdf(pdf("expected")));

        // Run on both texts before comparing: it masks the print time, drops blank lines and
        // reduces each run of blanks to one, so "  12    31/12/2024" becomes "12 31/12/2024".
        // Dates without a time stay as they are and are compared. As the spacing is lost here,
        // alignment is checked separately on the raw text.
        auto normalise = [](QString text) {
            text.replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d")),
                         QStringLiteral("<emissao>"));
            QStringList lines;
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.simplified();
            return lines;
        };
        // KERVA_SOURCE_DIR has to be defined by the build as a string literal, because it is
        // joined to the path at compile time. Line ends of either kind in the fixture make no
        // difference, since simplified() removes them.
        QFile expected(QStringLiteral(KERVA_SOURCE_DIR "/tests/fixtures/report/small_report.txt"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QString text = pdfPages(pdf("expected")).value(0);
        QCOMPARE(normalise(text), normalise(QString::fromUtf8(expected.readAll())));

        // numbers right-aligned: they and their title end in the same column
        auto endOf = [&](const QString& needle) {
            // Gives the column just past the last character of the text, in the first line that
            // contains it. Equal results for two amounts mean that their right edges line up,
            // whatever their lengths.
            const QString line = text.split(QLatin1Char('\n')).value(lineOf(text, needle));
            return line.indexOf(needle) + needle.size();
        };
        QCOMPARE(endOf(QStringLiteral("-0,50")), endOf(QStringLiteral("1.234.567,80")));
        // The leading blank makes sure 0,00 stands alone and is not the tail of a longer number;
        // it does not shift the end that is compared.
        QCOMPARE(endOf(QStringLiteral(" 0,00")), endOf(QStringLiteral("1.234.567,80")));
        // The title gets one column of slack because it is bold, unlike the amounts, and pdftotext
        // has to fit page positions into whole character columns.
        QVERIFY(qAbs(endOf(QStringLiteral("Valor")) - endOf(QStringLiteral("-0,50"))) <= 1);
    }

    // The viewer pages through the report with its buttons, the page number and its keys.
    void previewPaging() {
        // Created before the preview, and so destroyed after it, because the preview is given only
        // the address of the report.
        SupplierListing listing(130); // three pages
        TF_Preview preview;
        preview.Bind(&listing.report);
        preview.show();
        preview.activateWindow();
        // The focus checks below work only in an active window, so being visible is not enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Visualização"));
        QCOMPARE(preview.ppViewer1->pageCount(), 3);
        QCOMPARE(preview.ppViewer1->zoomMode(), QPrintPreviewWidget::FitToWidth);

        auto page = [&] { return preview.ppViewer1->currentPage(); };
        // The clicks must lead through pages 3, 2, 1 and 2. After the first one the number field
        // and the status text are compared too, as they have to follow the viewer.
        preview.SpeedButton6->click();
        QCOMPARE(page(), 3);
        QCOMPARE(preview.NumEdit1->text(), QStringLiteral("3"));
        QCOMPARE(preview.L_Status->text(), QStringLiteral("Página 3 de 3"));
        preview.SpeedButton4->click();
        QCOMPARE(page(), 2);
        preview.SpeedButton3->click();
        QCOMPARE(page(), 1);
        preview.SpeedButton5->click();
        QCOMPARE(page(), 2);

        // Paging with the buttons leaves Executed() false; the go-to-page action turns it true and
        // moves the focus into the number field, ready for typing.
        QVERIFY(!preview.Executed());
        preview.Irparapgina1->trigger();
        QVERIFY(preview.NumEdit1->hasFocus());
        QVERIFY(preview.Executed());
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("3"));
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        QCOMPARE(page(), 3);
        // The keys go to the number field, not to the viewer, so the form has to pass them on
        // while the field has the focus.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(page(), 1);
        QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(page(), 3);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        // How many key presses a page takes depends on the window's height, so the loop stops as
        // soon as the page changes. The limit of 100 ends the test with a failed check instead of
        // a hang.
        for (int i = 0; i < 100 && page() == 1; ++i) // scrolling runs on into the next page
            QTest::keyClick(preview.NumEdit1, Qt::Key_PageDown);
        QCOMPARE(page(), 2);
        QCOMPARE(preview.NumEdit1->text(), QStringLiteral("2"));
        QTest::keyClick(preview.NumEdit1, Qt::Key_End); // bottom, then top of the same page
        QCOMPARE(page(), 2);
        // Back to the top of page 2 first, so that the single PageUp below has nothing left to
        // scroll and must cross over to page 1.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home);
        QCOMPARE(page(), 2);
        QTest::keyClick(preview.NumEdit1, Qt::Key_PageUp);
        QCOMPARE(page(), 1);

        // leaving the page number goes to the page typed; a page past the end goes to the last
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("2"));
        // Return is not pressed: the action moves the focus to the zoom box, and leaving the field
        // is what applies the number. The viewer was on page 1, so the typed 2 has to replace the
        // old number; 12 or 21 would be past the end and lead to page 3.
        preview.Zoom1->trigger();
        QVERIFY(preview.AdrockComboBox1->hasFocus());
        QCOMPARE(page(), 2);
        preview.NumEdit1->setFocus();
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("9"));
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        QCOMPARE(page(), 3);
        // The field must show the page reached, not the 9 that was typed.
        QCOMPARE(preview.NumEdit1->text(), QStringLiteral("3"));
    }

    void previewZoom() {
        SupplierListing listing(3);
        TF_Preview preview;
        preview.Bind(&listing.report);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // Selects an item by its exact text, calls the form's handler directly so the choice takes
        // effect at once, and returns the resulting zoom factor. A text not in the list gives
        // index -1, which clears the selection.
        auto choose = [&](const QString& item) {
            preview.AdrockComboBox1->setCurrentIndex(preview.AdrockComboBox1->findText(item));
            preview.AdrockComboBox1Change();
            return preview.ppViewer1->zoomFactor();
        };
        // The factor of the normal size is measured, not assumed to be 1, and serves as the
        // yardstick: 100% must equal it and 50% must be half of it.
        const qreal normal = choose(QStringLiteral("Tamanho Normal"));
        QCOMPARE(preview.ppViewer1->zoomMode(), QPrintPreviewWidget::CustomZoom);
        QCOMPARE(choose(QStringLiteral("100%")), normal);
        QCOMPARE(choose(QStringLiteral("50%")), normal / 2);
        choose(QStringLiteral("Página Inteira"));
        QCOMPARE(preview.ppViewer1->zoomMode(), QPrintPreviewWidget::FitInView);
        choose(QStringLiteral("Largura da Página"));
        QCOMPARE(preview.ppViewer1->zoomMode(), QPrintPreviewWidget::FitToWidth);
    }

    // "Imprime" prints the whole report on the printer chosen; giving up prints nothing.
    void previewPrints() {
        SupplierListing listing(130);
        TF_Preview preview;
        preview.Bind(&listing.report);
        const QString file = pdf("printed");
        bool accept = false;
        // Stands in for the printer dialog. It sets up the PDF output before answering, even when
        // it refuses, so printing despite a refusal would leave a file behind and be noticed.
        // `accept` is captured by reference, which lets the same callback refuse first and agree
        // later.
        preview.ChoosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return accept;
        };
        preview.B_Imprime->click();
        QVERIFY(!QFile::exists(file));
        accept = true;
        // The first attempt used the button and this one uses the menu action, so both ways into
        // printing are covered.
        preview.Imprime1->trigger();
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages.last().contains(QStringLiteral("Fornecedor 130")));

        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // The spy must exist before the key is pressed, as it records only signals sent after its
        // creation.
        QSignalSpy closed(&preview, &QDialog::rejected);
        QTest::keyClick(&preview, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
    }

    // A grid wider than a portrait page turns the listing to landscape and shifts the footer's
    // date and page fields; a column that still does not fit is left out and the next one is
    // tried in its place.
    void listingOverflow() {
        ReportTableData data({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D"), QStringLiteral("E")});
        data.AddRow({QStringLiteral("alfa"), QStringLiteral("beta"), QStringLiteral("gama"),
                     QStringLiteral("delta"), 7.5});
        TF_Listagem5 listing;
        listing.Logotipo = [] { return QImage(); };
        // Kept before CriaRelatorio runs, because that call moves the field when it turns the
        // page.
        const double dateLeft = listing.QRSysData1->Left;
        // With 10 units between columns, A, B and C start at 1, 311 and 621, and the next one at
        // 931. D would reach 1231 and does not fit; E, only 100 wide, ends at 1031 and takes the
        // place.
        listing.CriaRelatorio(&data, {{QStringLiteral("Coluna A"), QStringLiteral("A"), 300, false},
                                      {QStringLiteral("Coluna B"), QStringLiteral("B"), 300, false},
                                      {QStringLiteral("Coluna C"), QStringLiteral("C"), 300, false},
                                      {QStringLiteral("Coluna D"), QStringLiteral("D"), 300, false},
                                      {QStringLiteral("Coluna E"), QStringLiteral("E"), 100, true}});
        listing.QRLabel1->Caption = QStringLiteral("Listagem Larga");
        QCOMPARE(listing.Orientation(), QPageLayout::Landscape);
        QCOMPARE(listing.QRSysData1->Left, dateLeft + 328);
        QCOMPARE(listing.DetailBand1->Elements().size(), size_t(4));
        // placed left to right, 10 units apart, E where D would have been
        QCOMPARE(listing.DetailBand1->Elements().back()->Left, 931.0);

        QVERIFY(listing.ExportPdf(pdf("wide")));
        const QStringList pages = pdfPages(pdf("wide"));
        QCOMPARE(pages.size(), 1);
        for (const char* shown : {"Listagem Larga", "Coluna A", "Coluna C", "Coluna E", "gama", "7,50"})
            QVERIFY2(pages.first().contains(QString::fromUtf8(shown)), shown);
        QVERIFY(!pages.first().contains(QStringLiteral("Coluna D")));
        QVERIFY(!pages.first().contains(QStringLiteral("delta")));
        // the page number stays inside the wider page
        QVERIFY(pages.first().contains(QRegularExpression(QStringLiteral("Página:\\s+1"))));
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf("wide")});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842\\S* x 595"))),
                 qPrintable(info));
    }

    // A listing of a grid: every column in order, the hidden one too, titles and texts as the
    // grid shows them, numbers right-aligned by field type, the logo read once per listing, a
    // portrait page when it fits.
    void listingOfGrid() {
        // Declared first so that it is destroyed last: the grid goes before its source, the source
        // before the query, and the query before the database. The rows come from a VALUES list,
        // so no table has to exist.
        kt::TestDatabase tdb;
        TQuery query;
        query.SQL.Add(
            QStringLiteral("SELECT * FROM (VALUES (1, 'Banco do Brasil', CAST(1234.5 AS NUMERIC(12,2))),"));
        query.SQL.Add(QStringLiteral(
            "  (237, 'Bradesco', CAST(-10 AS NUMERIC(12,2)))) AS T(CODIGO_BANCO, NOME, SALDO)"));
        query.Open();
        TDataSource source(&query);
        TDBGrid grid;
        grid.SetDataSource(&source);
        grid.AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 60);
        grid.AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome oculto"), 200).Visible = false;
        // The empty title is deliberate input: the listing must then head the column with the
        // field name, SALDO, which is looked for in the printed text.
        grid.AddColumn(QStringLiteral("SALDO"), QString(), 100).DisplayFormat = QStringLiteral("#,##0.00");
        grid.ApplyColumns();

        TF_Listagem5 listing;
        int logoReads = 0;
        listing.Logotipo = [&] {
            ++logoReads;
            QImage logo(30, 10, QImage::Format_RGB32);
            logo.fill(Qt::red);
            return logo;
        };
        listing.CriaRelatorio(&grid);
        listing.QRLabel1->Caption = QStringLiteral("Listagem Banco");
        QCOMPARE(listing.Orientation(), QPageLayout::Portrait);
        QCOMPARE(listing.DetailBand1->Elements().size(), size_t(3));
        QCOMPARE(listing.DetailBand1->Elements().at(1)->Width, 200.0);
        // No alignment was set on the grid's columns, so right for the numeric code and left for
        // the name must come from the field types. The title of a numeric column has to follow its
        // data, as the check on the header band shows.
        QCOMPARE(listing.DetailBand1->Elements().at(0)->Alignment, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(listing.DetailBand1->Elements().at(1)->Alignment, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(listing.ColumnHeaderBand1->Elements().at(2)->Alignment, Qt::Alignment(Qt::AlignRight));

        QVERIFY(listing.ExportPdf(pdf("grid")));
        // The second export is there for the logo count: the image function must not be called
        // again for the same listing.
        QVERIFY(listing.ExportPdf(pdf("grid2")));
        QCOMPARE(logoReads, 1);
        const QString text = pdfPages(pdf("grid")).value(0);
        for (const char* shown :
             {"Listagem Banco", "Código", "Nome oculto", "SALDO", "Banco do Brasil", "Bradesco", "237",
              "1.234,50", "-10,00", "KERVA - Sistemas Corporativos", "Emissão:"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        const QString images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf("grid")});
        QVERIFY2(images.contains(QStringLiteral(" image ")), qPrintable(images));
    }

    // Without a dataset the listing stays empty: only the frame prints.
    void listingWithoutDataset() {
        TF_Listagem5 listing;
        listing.Logotipo = [] { return QImage(); };
        // The cast gives the null pointer a dataset type, as CriaRelatorio also takes tables and
        // grids. The column asked for must then be left out, so the detail band stays empty, and
        // as no caption is set the listing prints its default title.
        listing.CriaRelatorio(static_cast<const TQuery*>(nullptr),
                              {{QStringLiteral("X"), QStringLiteral("X"), 50, false}});
        QVERIFY(listing.DetailBand1->Elements().empty());
        QVERIFY(listing.ExportPdf(pdf("nodata")));
        const QStringList pages = pdfPages(pdf("nodata"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("Título do Relatório")));
    }
};

// Supplies main() with the Qt application object the widgets need. The moc file is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code compiled where
// the class is visible.
QTEST_MAIN(tst_report)
#include "tst_report.moc"
