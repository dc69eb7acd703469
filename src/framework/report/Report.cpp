/*
 * Lays out a banded report over a table of rows and paints it on a printer or into a PDF. Print
 * works in two passes: Layout first assigns bands to pages as entries of band, data row, top and
 * height, then the pages are painted from that list, so the page count is known before the first
 * page is drawn. Positions are kept in report units, UnitsPerInch to the inch, and become device
 * pixels in ToDevice. A ReportContext carries the row, page and scale down to the elements, which
 * fetch their text through it.
 */
#include "framework/report/Report.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace {

QFont defaultFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    return font;
}

} // namespace

// ---- data ----

QString ReportDataSource::DisplayText(int row, const QString& field) const {
    return FormatValue(Value(row, field));
}

// Null becomes empty text and integers get no thousands separators. Floating values get two
// decimals in the default locale: 1234.5 shows as 1.234,50 under a Brazilian one.
QString ReportDataSource::FormatValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale().toString(value.toDouble(), 'f', 2);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly midnight is taken as a plain date and left out.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return value.toString();
    }
}

QVariant ReportTableData::Value(int row, const QString& field) const {
    if (row < 0 || row >= RowCount())
        return {};
    // The first field whose name matches without regard to case wins. A row shorter than the field
    // list gives null for the missing cells.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i < m_rows[size_t(row)].size() ? m_rows[size_t(row)].at(i) : QVariant();
    return {};
}

// ---- context ----

QString ReportContext::DisplayText(const QString& field) const {
    // Layout uses row -1 when there is no data; data fields are then empty while captions still
    // print.
    if (!data || row < 0 || row >= data->RowCount())
        return {};
    return data->DisplayText(row, field);
}

QRectF ReportContext::ToDevice(const QRectF& units) const {
    return QRectF(units.left() * scale, units.top() * scale, units.width() * scale, units.height() * scale);
}

// The metrics are taken on the output device, in its pixels, and divided by scale to get report
// units. Without wrapping the line breaks are counted, so "a\nb" is two lines and an empty text
// still takes one.
double ReportContext::TextHeight(const QFont& font, const QString& text, double width, bool wrap) const {
    const QFontMetricsF metrics(font, device);
    if (!wrap || text.isEmpty())
        return std::max(1, int(text.count(QLatin1Char('\n')) + 1)) * metrics.lineSpacing() / scale;
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width * scale, 1e9), Qt::TextWordWrap | Qt::AlignLeft, text);
    return bounds.height() / scale;
}

double ReportContext::TextWidth(const QFont& font, const QString& text) const {
    return QFontMetricsF(font, device).horizontalAdvance(text) / scale;
}

// ---- elements ----

ReportElement::ReportElement(QString name) : Name(std::move(name)), Font(defaultFont()) {}

// An element aligned to the band ignores its Left and Width and spans the content width. The
// height is a parameter so that a stretched memo can pass its grown one.
QRectF ReportElement::Box(const ReportContext& context, double bandTop, double height) const {
    if (AlignToBand && context.report)
        return QRectF(0, bandTop + Top, context.report->ContentWidth(), height);
    return QRectF(Left, bandTop + Top, Width, height);
}

void ReportTextElement::Paint(QPainter& painter, const ReportContext& context, double bandTop) const {
    const QString text = Text(context);
    if (text.isEmpty())
        return;
    QRectF box = Box(context, bandTop, Height);
    if (AutoSize) {
        const double width = context.TextWidth(Font, text) + 1;
        // The box is fitted to the text around the edge that the alignment fixes. A right-aligned
        // box at Left 100 with Width 50 and a text 79 wide becomes 80 wide and runs from 70 to
        // 150; centred text keeps its centre, other text its left edge.
        if (Alignment & Qt::AlignRight)
            box.setLeft(box.right() - width);
        else if (Alignment & Qt::AlignHCenter)
            box = QRectF(box.center().x() - width / 2, box.top(), width, box.height());
        else
            box.setWidth(width);
    }
    const QRectF device = context.ToDevice(box);
    painter.save();
    painter.setFont(Font);
    painter.setPen(Color);
    // A fixed box cuts off text that is too long, so it doesn't run into its neighbours.
    if (!AutoSize)
        painter.setClipRect(device);
    painter.drawText(device, int(Alignment | Qt::AlignTop | Qt::TextSingleLine), text);
    painter.restore();
}

ReportLabel::ReportLabel(QString name, QString caption)
    : ReportTextElement(std::move(name)), Caption(std::move(caption)) {}

ReportDataText::ReportDataText(QString name, QString field)
    : ReportTextElement(std::move(name)), Field(std::move(field)) {}

ReportSysData::ReportSysData(QString name, Kind kind) : ReportTextElement(std::move(name)), Data(kind) {}

// The time comes from context.printed, which Print sets once, so all pages show the same moment.
QString ReportSysData::Text(const ReportContext& context) const {
    switch (Data) {
    case DateTime:
        return context.printed.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case Date:
        return context.printed.toString(QStringLiteral("dd/MM/yyyy"));
    case Time:
        return context.printed.toString(QStringLiteral("HH:mm:ss"));
    case PageNumber:
        return QString::number(context.page);
    case PageCount:
        return QString::number(context.pageCount);
    }
    return {};
}

ReportMemo::ReportMemo(QString name, QString field)
    : ReportElement(std::move(name)), Field(std::move(field)) {}

QString ReportMemo::Text(const ReportContext& context) const {
    return Field.isEmpty() ? Lines : context.DisplayText(Field);
}

// Stretching can enlarge the memo but not shrink it below Height.
double ReportMemo::NeededHeight(const ReportContext& context) const {
    if (!Stretch)
        return Height;
    return std::max(Height, context.TextHeight(Font, Text(context), Box(context, 0, Height).width(), true));
}

void ReportMemo::Paint(QPainter& painter, const ReportContext& context, double bandTop) const {
    const QString text = Text(context);
    if (text.isEmpty())
        return;
    // The grown height is worked out again from the same row and width as in Layout, so the clip
    // matches the room reserved there.
    const QRectF device = context.ToDevice(Box(context, bandTop, NeededHeight(context)));
    painter.save();
    painter.setFont(Font);
    painter.setPen(Color);
    painter.setClipRect(device);
    painter.drawText(device, int(Alignment | Qt::AlignTop | Qt::TextWordWrap), text);
    painter.restore();
}

ReportImage::ReportImage(QString name) : ReportElement(std::move(name)) {}

void ReportImage::Paint(QPainter& painter, const ReportContext& context, double bandTop) const {
    if (Picture.isNull())
        return;
    QRectF device = context.ToDevice(Box(context, bandTop, Height));
    // Without Stretch the picture keeps its proportions and sits at the top left: 200 by 100
    // pixels in a square box of 100 by 100 gives 100 by 50.
    if (!Stretch) {
        const QSizeF size = QSizeF(Picture.size()).scaled(device.size(), Qt::KeepAspectRatio);
        device = QRectF(device.topLeft(), size);
    }
    painter.drawImage(device, Picture);
}

ReportLine::ReportLine(QString name) : ReportElement(std::move(name)) {
    Height = 2;
}

// The line runs along the middle of the box, so Height moves it vertically while PenWidth sets its
// thickness.
void ReportLine::Paint(QPainter& painter, const ReportContext& context, double bandTop) const {
    const QRectF box = context.ToDevice(Box(context, bandTop, Height));
    painter.save();
    painter.setPen(QPen(Color, PenWidth * context.scale));
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    painter.restore();
}

// ---- bands ----

ReportBand::ReportBand(Report* report, Type type, QString name, double height)
    : Name(std::move(name)), Height(height), m_report(report), m_type(type) {}

double ReportBand::Width() const {
    return m_report->ContentWidth();
}

// Matches by address; a pointer that is not in this band changes nothing.
void ReportBand::Remove(ReportElement* element) {
    std::erase_if(m_elements, [element](const auto& e) { return e.get() == element; });
}

ReportElement* ReportBand::Find(const QString& name) const {
    for (const auto& e : m_elements)
        if (e->Name.compare(name, Qt::CaseInsensitive) == 0)
            return e.get();
    return nullptr;
}

// Disabled elements count too, and a band without elements gives 0.
double ReportBand::RightmostEdge() const {
    double right = 0;
    for (const auto& e : m_elements)
        right = std::max(right, e->Right());
    return right;
}

// An element extends the band when it outgrows its own Height. In a band of 20, a memo with Top 5
// and Height 12 that needs 40 makes the band 45; one that fits its Height adds nothing, even if it
// reaches below the band.
double ReportBand::NeededHeight(const ReportContext& context) const {
    double height = Height;
    for (const auto& e : m_elements) {
        if (!e->Enabled)
            continue;
        const double needed = e->NeededHeight(context);
        if (needed > e->Height)
            height = std::max(height, e->Top + needed);
    }
    return height;
}

// Elements are painted in list order, so a later one covers an earlier one where they overlap.
void ReportBand::Paint(QPainter& painter, const ReportContext& context, double top) const {
    for (const auto& e : m_elements)
        if (e->Enabled)
            e->Paint(painter, context, top);
}

// ---- report ----

Report::Report() = default;
Report::~Report() = default;

QPageLayout Report::PageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, MarginsMm, QPageLayout::Millimeter);
}

// The printable width comes in points, 72 to the inch: 540 points are 7.5 inches, or 7.5 times
// UnitsPerInch.
double Report::ContentWidth() const {
    return PageLayout().paintRect(QPageLayout::Point).width() * UnitsPerInch / 72;
}

double Report::ContentHeight() const {
    return PageLayout().paintRect(QPageLayout::Point).height() * UnitsPerInch / 72;
}

// The report owns the band. The returned pointer stays valid as more bands are added, since the
// list holds pointers to separately allocated bands.
ReportBand* Report::AddBand(ReportBand::Type type, const QString& name, double height) {
    m_bands.push_back(std::make_unique<ReportBand>(this, type, name, height));
    return m_bands.back().get();
}

// The first band of a type is the one Layout uses; a second of the same type can be found by name
// but is not placed.
ReportBand* Report::Band(ReportBand::Type type) const {
    for (const auto& b : m_bands)
        if (b->BandType() == type)
            return b.get();
    return nullptr;
}

ReportBand* Report::FindBand(const QString& name) const {
    for (const auto& b : m_bands)
        if (b->Name.compare(name, Qt::CaseInsensitive) == 0)
            return b.get();
    return nullptr;
}

ReportElement* Report::FindElement(const QString& name) const {
    for (const auto& b : m_bands)
        if (ReportElement* e = b->Find(name))
            return e;
    return nullptr;
}

// Fills m_pages from the top down, tracking the next free position in y. Disabled or absent bands
// are skipped, and the footers are added last, when it is known which rows each page holds.
void Report::Layout(const ReportContext& base) {
    m_pages.clear();
    const int rows = DataSource ? DataSource->RowCount() : 0;
    // Leaves no pages at all, which Print treats as success.
    if (rows == 0 && !PrintIfEmpty)
        return;
    auto enabled = [this](ReportBand::Type type) {
        ReportBand* band = Band(type);
        return band && band->Enabled ? band : nullptr;
    };
    const ReportBand* header = enabled(ReportBand::PageHeader);
    const ReportBand* title = enabled(ReportBand::Title);
    const ReportBand* columns = enabled(ReportBand::ColumnHeader);
    const ReportBand* detail = enabled(ReportBand::Detail);
    const ReportBand* summary = enabled(ReportBand::Summary);
    const ReportBand* footer = enabled(ReportBand::PageFooter);
    // The footer's room is reserved at its fixed Height; unlike the other bands it is not measured
    // for growth.
    const double bottom = ContentHeight() - (footer ? footer->Height : 0);

    double y = 0;
    int rowsOnPage = 0;
    // Measures in a copy of the context set to the band's row, because a stretched memo may need a
    // different height for each row.
    auto heightOf = [&](const ReportBand* band, int row) {
        ReportContext context = base;
        context.row = row;
        return band->NeededHeight(context);
    };
    auto place = [&](const ReportBand* band, int row) {
        const double h = heightOf(band, row);
        m_pages.back().push_back({band, row, y, h});
        y += h;
    };
    // The row passed in is the one the page starts with, so header and column header can show its
    // data. The title follows the header on the first page alone.
    auto startPage = [&](int row) {
        m_pages.emplace_back();
        y = 0;
        rowsOnPage = 0;
        if (header)
            place(header, row);
        if (title && m_pages.size() == 1)
            place(title, row);
        if (columns)
            place(columns, row);
    };

    startPage(rows > 0 ? 0 : -1);
    if (detail) {
        for (int row = 0; row < rows; ++row) {
            // With bottom at 1000 and y at 980, a row 30 high would end at 1010, so it opens the
            // next page and is placed below the repeated headers.
            const double h = heightOf(detail, row);
            // a row taller than a whole page still gets a page of its own
            if (y + h > bottom && rowsOnPage > 0)
                startPage(row);
            m_pages.back().push_back({detail, row, y, h});
            y += h;
            ++rowsOnPage;
        }
    }
    if (summary) {
        // The summary is tied to the last row, or to -1 when there are none. It moves to a new
        // page if it does not fit, unless the current page has no detail rows, where a new page
        // would gain no room from them.
        const int last = rows - 1;
        if (y + heightOf(summary, last) > bottom && rowsOnPage > 0)
            startPage(last);
        place(summary, last);
    }
    if (footer) {
        // Each footer gets the last detail row of its page. With rows 0 to 11 on the first page
        // and 12 to 20 on the second, the footers get 11 and 20; a further page with just the
        // summary keeps 20.
        int lastRow = rows > 0 ? 0 : -1;
        for (Page& page : m_pages) {
            for (const Placed& p : page)
                if (p.band == detail)
                    lastRow = p.row;
            page.push_back({footer, lastRow, bottom, footer->Height});
        }
    }
}

void Report::DoBeforePrint() {
    if (BeforePrint)
        BeforePrint(*this);
}

// BeforePrint runs first, so its changes to bands, data or orientation still take effect. True
// also covers a report with nothing to print; false means that the device refused the page layout
// or that painting could not begin or end.
bool Report::Print(QPagedPaintDevice* device) {
    DoBeforePrint();
    if (!device->setPageLayout(PageLayout()))
        return false;
    if (auto* printer = dynamic_cast<QPrinter*>(device))
        printer->setDocName(ReportTitle);

    ReportContext context;
    context.report = this;
    context.data = DataSource;
    context.device = device;
    // Pixels per report unit: at 600 dpi this is 600 divided by UnitsPerInch. The horizontal
    // resolution serves for both directions.
    context.scale = device->logicalDpiX() / UnitsPerInch;
    context.printed = m_printed = QDateTime::currentDateTime();
    Layout(context);
    if (m_pages.empty())
        return true;

    QPainter painter;
    // Painting begins after the check for empty pages, so a report without pages does not start a
    // document.
    if (!painter.begin(device))
        return false;
    context.pageCount = PageCount();
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // Beginning to paint already opens the first page; a call for index 0 would put a blank
        // one in front.
        if (i > 0)
            device->newPage();
        context.page = int(i) + 1;
        for (const Placed& placed : m_pages[i]) {
            context.row = placed.row;
            placed.band->Paint(painter, context, placed.top);
        }
    }
    return painter.end();
}

bool Report::ExportPdf(const QString& fileName) {
    QPdfWriter writer(fileName);
    // Sets the resolution before Print reads it for the scale; element positions are in report
    // units and need no change for it.
    writer.setResolution(600);
    writer.setTitle(ReportTitle);
    writer.setCreator(QStringLiteral("KERVA - Sistemas Corporativos"));
    return Print(&writer);
}
