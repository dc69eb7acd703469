#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;

// A small band report: bands of printable elements laid out on A4 pages and painted with
// QPainter onto any paged device (a QPrinter for the printer, the preview or a PDF file).
//
// Layout units are screen units, 96 to the inch (a portrait A4 page is 794 units wide); a band's
// elements are placed in them relative to the band's top left corner, inside the page margins.
// Each page gets the page header, on the first page the title band, the column header, as many
// detail rows as fit above the page footer, and the page footer at the bottom; the summary band
// follows the last row.

// Where the rows of a report come from. A listing feeds it from a query; tests from a table.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual int RowCount() const = 0;
    virtual QVariant Value(int row, const QString& field) const = 0;
    // The text printed for the value: numbers and dates the library's way by default.
    virtual QString DisplayText(int row, const QString& field) const;

    // The default formatting of DisplayText: integers plain, other numbers with two decimals
    // and thousands separators, dates "dd/MM/yyyy", date and time "dd/MM/yyyy HH:mm:ss".
    static QString FormatValue(const QVariant& value);
};

// Rows kept in memory, fields by name (case-insensitive).
class ReportTableData : public ReportDataSource {
public:
    explicit ReportTableData(QStringList fields = {}) : m_fields(std::move(fields)) {}
    void AddRow(const QVariantList& values) { m_rows.push_back(values); }
    int RowCount() const override { return int(m_rows.size()); }
    QVariant Value(int row, const QString& field) const override;
    const QStringList& Fields() const { return m_fields; }

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
};

class Report;

// What an element needs to know while it is measured or painted.
struct ReportContext {
    const Report* report = nullptr;
    const ReportDataSource* data = nullptr;
    int row = -1; // -1: no current row (an empty report)
    int page = 0; // 1-based
    int pageCount = 0;
    QDateTime printed;
    QPaintDevice* device = nullptr;
    double scale = 1; // device pixels per unit

    QString DisplayText(const QString& field) const;
    QRectF ToDevice(const QRectF& units) const;
    // Height of a text in units, word-wrapped in the given width when `wrap`.
    double TextHeight(const QFont& font, const QString& text, double width, bool wrap) const;
    double TextWidth(const QFont& font, const QString& text) const;
};

class ReportElement {
public:
    explicit ReportElement(QString name = {});
    virtual ~ReportElement() = default;

    QString Name;
    double Left = 0;
    double Top = 0;
    double Width = 100;
    double Height = 17;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QFont Font;
    QColor Color = Qt::black;
    bool Enabled = true;
    int Tag = 0;
    // Spans the band's whole width whatever Left and Width say (titles, rules).
    bool AlignToBand = false;

    double Right() const { return Left + Width; }
    // The element's box in a band whose top is at bandTop.
    QRectF Box(const ReportContext& context, double bandTop, double height) const;
    // Height the element needs in the band for the current row (more than Height when it
    // stretches).
    virtual double NeededHeight(const ReportContext&) const { return Height; }
    virtual void Paint(QPainter& painter, const ReportContext& context, double bandTop) const = 0;
};

// One line of text in the element's box, clipped to it unless AutoSize (then the box takes the
// text's width, growing to the left for right-aligned text).
class ReportTextElement : public ReportElement {
public:
    using ReportElement::ReportElement;
    bool AutoSize = false;
    virtual QString Text(const ReportContext& context) const = 0;
    void Paint(QPainter& painter, const ReportContext& context, double bandTop) const override;
};

class ReportLabel : public ReportTextElement {
public:
    explicit ReportLabel(QString name = {}, QString caption = {});
    QString Caption;
    QString Text(const ReportContext&) const override { return Caption; }
};

// The display text of a field of the current row.
class ReportDataText : public ReportTextElement {
public:
    explicit ReportDataText(QString name = {}, QString field = {});
    QString Field;
    QString Text(const ReportContext& context) const override { return context.DisplayText(Field); }
};

// Print date and time, page number, page count.
class ReportSysData : public ReportTextElement {
public:
    enum Kind { DateTime, Date, Time, PageNumber, PageCount };
    explicit ReportSysData(QString name = {}, Kind kind = DateTime);
    Kind Data;
    QString Text(const ReportContext& context) const override;
};

// Word-wrapped text, from a field of the current row or fixed lines, that stretches the band
// downwards when it needs more than its height.
class ReportMemo : public ReportElement {
public:
    explicit ReportMemo(QString name = {}, QString field = {});
    QString Field; // empty: Lines
    QString Lines;
    bool Stretch = true;
    QString Text(const ReportContext& context) const;
    double NeededHeight(const ReportContext& context) const override;
    void Paint(QPainter& painter, const ReportContext& context, double bandTop) const override;
};

// A picture, stretched to the element's box or drawn at its own proportions inside it. A null
// picture prints nothing.
class ReportImage : public ReportElement {
public:
    explicit ReportImage(QString name = {});
    QImage Picture;
    bool Stretch = true;
    void Paint(QPainter& painter, const ReportContext& context, double bandTop) const override;
};

// A horizontal line across the element's box, at its vertical middle.
class ReportLine : public ReportElement {
public:
    explicit ReportLine(QString name = {});
    double PenWidth = 1;
    void Paint(QPainter& painter, const ReportContext& context, double bandTop) const override;
};

class ReportBand {
public:
    enum Type { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };
    ReportBand(Report* report, Type type, QString name, double height);

    Type BandType() const { return m_type; }
    QString Name;
    double Height;
    bool Enabled = true;

    // Width available to the band: the page's width inside the margins.
    double Width() const;

    template <class T, class... Args> T* Add(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = element.get();
        m_elements.push_back(std::move(element));
        return raw;
    }
    // Removes and frees the element.
    void Remove(ReportElement* element);
    const std::vector<std::unique_ptr<ReportElement>>& Elements() const { return m_elements; }
    ReportElement* Find(const QString& name) const;
    // The right edge of the rightmost element, 0 when the band is empty.
    double RightmostEdge() const;

    double NeededHeight(const ReportContext& context) const;
    void Paint(QPainter& painter, const ReportContext& context, double top) const;

private:
    Report* m_report;
    Type m_type;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
};

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    static constexpr double UnitsPerInch = 96.0;
    static double MmToUnits(double mm) { return mm / 25.4 * UnitsPerInch; }

    // Name of the printed document (the print job's and the preview's title).
    QString ReportTitle = QStringLiteral("Visualização");
    // Print one page with the headers and footers even when there are no rows.
    bool PrintIfEmpty = true;
    QMarginsF MarginsMm{10, 10, 10, 10};
    const ReportDataSource* DataSource = nullptr;
    // Runs at the start of every print, before the pages are laid out (from DoBeforePrint).
    std::function<void(Report&)> BeforePrint;

    QPageLayout::Orientation Orientation() const { return m_orientation; }
    void SetOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    QPageLayout PageLayout() const;
    // Page size inside the margins, in units.
    double ContentWidth() const;
    double ContentHeight() const;

    // Adds a band; a report has at most one band of each type (the new one replaces none).
    ReportBand* AddBand(ReportBand::Type type, const QString& name, double height);
    ReportBand* Band(ReportBand::Type type) const;
    ReportBand* FindBand(const QString& name) const;
    ReportElement* FindElement(const QString& name) const;
    template <class T> T* Element(const QString& name) const { return dynamic_cast<T*>(FindElement(name)); }

    // Lays out and paints every page onto the device, after setting its page layout. False
    // when the device cannot be painted on.
    bool Print(QPagedPaintDevice* device);
    // Writes the report to a PDF file.
    bool ExportPdf(const QString& fileName);

    // Pages of the last print.
    int PageCount() const { return int(m_pages.size()); }
    QDateTime PrintedAt() const { return m_printed; }

protected:
    // The step before every print; a template extends it and calls the base.
    virtual void DoBeforePrint();

private:
    struct Placed {
        const ReportBand* band;
        int row;
        double top;
        double height;
    };
    using Page = std::vector<Placed>;

    void Layout(const ReportContext& base);

    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    std::vector<Page> m_pages;
    QDateTime m_printed;
};
