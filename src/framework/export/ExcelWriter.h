#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace kerva {

// A spreadsheet as the grid export hands it to the file writers: no widgets, only captions,
// cell kinds with their Excel format codes, and the values in displayed order.

enum class ExcelCellKind { Text, Number, Date, DateTime, Boolean };

struct ExcelColumn {
    QString caption;
    QString band; // consecutive columns with the same band share one merged caption above
    ExcelCellKind kind = ExcelCellKind::Text;
    QString numberFormat; // Excel format code ("#,##0.00", "dd/mm/yyyy"); empty: the kind's default
    double width = 0;     // characters; 0 leaves the default width
};

struct ExcelSheet {
    QString name; // empty: "Sheet1"
    QList<ExcelColumn> columns;

    // The data rows, one QVariant per column; a null QVariant is an empty cell.
    std::vector<std::vector<QVariant>> rows;

    // Instead of copying the rows: when cell is set, the sheet has rowCount rows and
    // cell(row, column) gives each value (it is called once per cell, row by row).
    qsizetype rowCount = 0;
    std::function<QVariant(qsizetype row, int column)> cell;

    qsizetype dataRowCount() const { return cell ? rowCount : qsizetype(rows.size()); }
    QVariant value(qsizetype row, int column) const;
};

// Both writers leave either the complete file or, on any failure, nothing new at path (an
// existing file stays as it was); a failure throws Exception with a message such as
// "Não foi possível gravar o arquivo /x/y.xlsx: a pasta não existe.".
// Rows that do not fit one worksheet (1,048,576 in XLSX, 65,536 in XLS, caption rows included)
// continue on further worksheets, each starting with the caption rows again.
void WriteXlsx(const QString& path, const ExcelSheet& sheet);

namespace excel {

// What the writers share: the layout of the caption rows, sheet names, value conversion
// and the safe replacement of the target file.

struct BandSpan {
    QString caption;
    int first = 0;
    int last = 0;
};

// Runs of consecutive columns with the same non-empty band; empty when no column has a band.
QList<BandSpan> bandSpans(const QList<ExcelColumn>& columns);

// Caption rows at the top of every worksheet: the band row (when there are bands) and the
// column captions.
int headerRowCount(const QList<ExcelColumn>& columns);

// Name of the part-th worksheet (0-based) of the sheet: a valid, unique Excel name of at most
// 31 characters ("Sheet1", "Sheet2" ... when the sheet has no name).
QString sheetName(const QString& name, int part);

// The format code a column's numeric cells get ("" = General).
QString columnFormat(const ExcelColumn& column);

// A value as it goes into a cell, converted by the column's kind. Dates become serial
// numbers of the 1900 date system; a value the kind cannot take is written as text.
struct Cell {
    enum Type { Empty, Text, Number, Boolean } type = Empty;
    QString text;
    double number = 0;
    bool formatted = false; // Number: takes the column's format (false for plain General)
};
Cell convert(const ExcelColumn& column, const QVariant& value);

// Serial day number of Excel's 1900 date system (1900-01-01 is 1, fractions are the time of
// day); nullopt before 1900-01-01.
std::optional<double> dateSerial(const QDate& date);
std::optional<double> dateTimeSerial(const QDateTime& dateTime);

// Longest text a cell takes; longer texts are cut.
constexpr int MaxTextLength = 32767;

[[noreturn]] void throwWriteError(const QString& path, const QString& reason);

// The target file, written through a temporary beside it that replaces the target only on
// commit(); destroyed without commit() it leaves nothing behind.
class TargetFile {
public:
    explicit TargetFile(const QString& path); // throws when the folder cannot take the file
    QIODevice& device() { return m_file; }
    void write(const char* data, qsizetype size);
    void write(const QByteArray& data) { write(data.constData(), data.size()); }
    void commit();

private:
    QString m_path;
    QSaveFile m_file;
};

} // namespace excel

} // namespace kerva
