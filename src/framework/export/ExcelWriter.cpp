/*
 * Turns a sheet description into an XLSX file with libxlsxwriter. WriteXlsx() opens the target
 * first, builds the workbook in a temporary file, passing the values through convert(), then
 * closes it and copies the bytes into the target, which is committed last. Rows beyond the limit
 * of one worksheet continue on further sheets. Failures leave through throwWriteError(), and until
 * the commit an existing file stays as it was.
 */
#include "framework/export/ExcelWriter.h"

#include "framework/core/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>

namespace kerva {

// The cell callback, when set, takes precedence over the stored rows. A stored row may be shorter
// than the column list, and its absent cells read as null; the row index itself must exist.
QVariant ExcelSheet::value(qsizetype row, int column) const {
    if (cell)
        return cell(row, column);
    const auto& r = rows[size_t(row)];
    return size_t(column) < r.size() ? r[size_t(column)] : QVariant();
}

namespace excel {

QList<BandSpan> bandSpans(const QList<ExcelColumn>& columns) {
    QList<BandSpan> spans;
    for (int c = 0; c < columns.size(); ++c) {
        const QString& band = columns[c].band;
        if (band.isEmpty())
            continue;
        // A band grows only over adjacent columns with the same caption: A, A, none, A gives the
        // spans 0-1 and 3-3.
        if (!spans.isEmpty() && spans.last().last == c - 1 && spans.last().caption == band)
            spans.last().last = c;
        else
            spans.append({band, c, c});
    }
    return spans;
}

int headerRowCount(const QList<ExcelColumn>& columns) {
    return bandSpans(columns).isEmpty() ? 1 : 2;
}

QString sheetName(const QString& name, int part) {
    QString base;
    for (QChar ch : name.trimmed())
        base += QStringLiteral("[]:*?/\\").contains(ch) || ch.unicode() < 0x20 ? QChar('_') : ch;
    while (base.startsWith('\''))
        base.remove(0, 1);
    // A name made of nothing but spaces or apostrophes ends up here; part 0 becomes Sheet1.
    if (base.isEmpty())
        return QStringLiteral("Sheet%1").arg(part + 1);
    const QString suffix = part == 0 ? QString() : QStringLiteral(" (%1)").arg(part + 1);
    base.truncate(31 - suffix.size());
    // Has to follow the cut, which can leave an apostrophe as the last character.
    while (base.endsWith('\''))
        base.chop(1);
    return base + suffix;
}

// An explicit number format wins. The date kinds need a default because their cells hold plain
// serial numbers, which would otherwise show as such.
QString columnFormat(const ExcelColumn& column) {
    if (!column.numberFormat.isEmpty())
        return column.numberFormat;
    switch (column.kind) {
    case ExcelCellKind::Date:
        return QStringLiteral("dd/mm/yyyy");
    case ExcelCellKind::DateTime:
        return QStringLiteral("dd/mm/yyyy hh:mm:ss");
    default:
        return {};
    }
}

// Counts the days since 30 December 1899, less one before March 1900: 1 January 1900 gives 1, 28
// February 59 and 1 March 61. Invalid or earlier dates have no serial.
std::optional<double> dateSerial(const QDate& date) {
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    if (!date.isValid() || date < QDate(1900, 1, 1))
        return std::nullopt;
    double serial = double(date.toJulianDay() - epoch);
    // the 1900 system counts a 29 February 1900 that never was
    if (date < QDate(1900, 3, 1))
        serial -= 1;
    return serial;
}

std::optional<double> dateTimeSerial(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return std::nullopt;
    auto day = dateSerial(dateTime.date());
    if (!day)
        return std::nullopt;
    // The time is a fraction of the day: 18:00 is 64,800,000 ms and adds 0.75.
    return *day + dateTime.time().msecsSinceStartOfDay() / 86400000.0;
}

namespace {

Cell textCell(const QString& text) {
    Cell cell;
    if (text.isEmpty())
        return cell;
    cell.type = Cell::Text;
    // A text that is too long is cut so that it does not fail the whole export.
    cell.text = text.size() > MaxTextLength ? text.left(MaxTextLength) : text;
    return cell;
}

Cell numberCell(double number, bool formatted) {
    Cell cell;
    cell.type = Cell::Number;
    cell.number = number;
    cell.formatted = formatted;
    return cell;
}

QDateTime asDateTime(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    // Text is read as ISO date and time, then as an ISO date at midnight. If both fail the result
    // is invalid, the serial functions return nothing and convert() keeps the original text.
    case QMetaType::QString: {
        QDateTime dt = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(value.toString(), Qt::ISODate), QTime(0, 0));
        return dt;
    }
    default:
        return {};
    }
}

} // namespace

// The column's kind asks for a cell type, and a value that does not fit it is kept as text instead
// of being lost: in a Number column "12.5" becomes the number 12.5 and "abc" a text cell. Null
// gives an empty cell.
Cell convert(const ExcelColumn& column, const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    const bool formatted = !columnFormat(column).isEmpty();
    switch (column.kind) {
    case ExcelCellKind::Text:
        return textCell(value.toString());
    case ExcelCellKind::Number: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Infinity and NaN have no numeric cell form, so they go out as text, as do dates in a
        // Number column.
        if (ok && std::isfinite(number) && value.metaType().id() != QMetaType::QDate &&
            value.metaType().id() != QMetaType::QDateTime)
            return numberCell(number, formatted);
        return textCell(value.toString());
    }
    case ExcelCellKind::Date:
    case ExcelCellKind::DateTime: {
        const QDateTime dt = asDateTime(value);
        auto serial = column.kind == ExcelCellKind::Date ? dateSerial(dt.date()) : dateTimeSerial(dt);
        if (serial)
            return numberCell(*serial, true);
        return textCell(value.toString());
    }
    case ExcelCellKind::Boolean: {
        Cell cell;
        const int id = value.metaType().id();
        // Numbers and booleans go by zero or not zero. Other types must read 1, 0, true or false,
        // whatever their case and outer spaces; "yes" stays text.
        if (id == QMetaType::Bool || id == QMetaType::Int || id == QMetaType::LongLong ||
            id == QMetaType::Double) {
            cell.type = Cell::Boolean;
            cell.number = value.toBool() ? 1 : 0;
            return cell;
        }
        const QString text = value.toString().trimmed().toLower();
        if (text == "1" || text == "true" || text == "0" || text == "false") {
            cell.type = Cell::Boolean;
            cell.number = text == "1" || text == "true" ? 1 : 0;
            return cell;
        }
        return textCell(value.toString());
    }
    }
    return {};
}

// Does not return, and the callers rely on that: they go on without a return of their own after
// it.
void throwWriteError(const QString& path, const QString& reason) {
    throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2.")
                        .arg(QDir::toNativeSeparators(path), reason));
}

namespace {

// A reason the user can act on, in the interface's language, for a folder or file that
// refused the new file.
QString refusalReason(const QString& path, const QString& detail) {
    // The order matters, as the first reason that applies wins: the folder is examined before the
    // file's own permissions. The passed detail is used only when no check explains the refusal.
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("a pasta %1 não existe").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 não é uma pasta").arg(QDir::toNativeSeparators(folder.filePath()));
    if (target.isDir())
        return QStringLiteral("já existe uma pasta com esse nome");
    if (!folder.isWritable())
        return QStringLiteral("sem permissão de gravação na pasta %1")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (target.exists() && !target.isWritable())
        return QStringLiteral("o arquivo existente não pode ser substituído (somente leitura ou em uso)");
    return detail;
}

} // namespace

TargetFile::TargetFile(const QString& path) : m_path(path), m_file(path) {
    // Testing for a folder first refuses such a path at once, before any work is done.
    if (QFileInfo(path).isDir() || !m_file.open(QIODevice::WriteOnly))
        throwWriteError(m_path, refusalReason(m_path, m_file.errorString()));
}

void TargetFile::write(const char* data, qsizetype size) {
    if (m_file.write(data, size) != size) {
        const QString detail = m_file.errorString();
        // The error text is fetched before the cancel. After cancelWriting() a commit can no
        // longer succeed, so a partial file cannot replace the old one.
        m_file.cancelWriting();
        throwWriteError(m_path, QStringLiteral("falha na gravação (%1)").arg(detail));
    }
}

void TargetFile::commit() {
    // The old file is replaced only here, and it may have become locked since the opening, so the
    // reason is worked out again.
    if (!m_file.commit())
        throwWriteError(m_path, refusalReason(m_path, m_file.errorString()));
}

} // namespace excel

namespace {

using excel::Cell;

// Frees a workbook that was not closed, so that an exception halfway leaves no leak.
struct WorkbookGuard {
    // Null means there is nothing to free.
    lxw_workbook* workbook = nullptr;
    ~WorkbookGuard() {
        if (workbook)
            lxw_workbook_free(workbook);
    }
};

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

void check(lxw_error error, const QString& path) {
    if (error != LXW_NO_ERROR)
        excel::throwWriteError(path, QString::fromUtf8(lxw_strerror(error)));
}

} // namespace

void WriteXlsx(const QString& path, const ExcelSheet& sheet) {
    const auto& columns = sheet.columns;
    if (columns.size() > LXW_COL_MAX)
        excel::throwWriteError(
            path, QStringLiteral("a planilha XLSX aceita no máximo %1 colunas").arg(LXW_COL_MAX));

    // Refuse an unwritable folder before any work is done.
    excel::TargetFile target(path);

    // The workbook is built in a private temporary file and copied into the target, which
    // replaces the old file only once the copy is complete.
    QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("kerva-xlsx-XXXXXX.xlsx")));
    if (!scratch.open())
        excel::throwWriteError(path, QStringLiteral("sem espaço temporário (%1)").arg(scratch.errorString()));
    // Opening created the file and settled its name; it is closed so that the library can write to
    // it by that name. The file is removed when scratch goes out of scope.
    scratch.close();

    lxw_workbook_options options{};
    // In this mode a row is flushed once a later one begins, so the cells below must be written
    // row by row from the top.
    options.constant_memory = LXW_TRUE; // rows go to disk as they are written
    const QByteArray scratchName = QFile::encodeName(scratch.fileName());
    WorkbookGuard guard;
    guard.workbook = workbook_new_opt(scratchName.constData(), &options);
    if (!guard.workbook)
        excel::throwWriteError(path, QStringLiteral("memória insuficiente"));
    lxw_workbook* wb = guard.workbook;

    lxw_format* bandFormat = workbook_add_format(wb);
    format_set_bold(bandFormat);
    format_set_align(bandFormat, LXW_ALIGN_CENTER);
    lxw_format* captionFormat = workbook_add_format(wb);
    format_set_bold(captionFormat);

    std::vector<lxw_format*> cellFormats(size_t(columns.size()), nullptr);
    QHash<QString, lxw_format*> byCode;
    for (int c = 0; c < columns.size(); ++c) {
        const QString code = excel::columnFormat(columns[c]);
        if (code.isEmpty())
            continue;
        // A new code inserts a null entry, which is filled below, so columns with the same number
        // format share one format object.
        lxw_format*& format = byCode[code];
        if (!format) {
            format = workbook_add_format(wb);
            format_set_num_format(format, utf8(code).constData());
        }
        cellFormats[size_t(c)] = format;
    }

    const auto spans = excel::bandSpans(columns);
    const int headerRows = excel::headerRowCount(columns);
    // Data rows that fit on one sheet: with 1,048,576 rows and two header rows, 1,048,574.
    const qsizetype perSheet = LXW_ROW_MAX - headerRows;
    const qsizetype total = sheet.dataRowCount();

    qsizetype next = 0;
    // The first sheet is made even without data, so an empty export still has its headers. next
    // runs on across sheets: 1,048,576 data rows under one header row put 1,048,575 on the first
    // sheet and 1 on the second.
    for (int part = 0; part == 0 || next < total; ++part) {
        const QByteArray name = utf8(excel::sheetName(sheet.name, part));
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
        if (!ws)
            excel::throwWriteError(path, QStringLiteral("nome de planilha inválido"));
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].width > 0)
                check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), columns[c].width, nullptr), path);

        lxw_row_t row = 0;
        if (!spans.isEmpty()) {
            for (const auto& span : spans) {
                const QByteArray caption = utf8(span.caption);
                // The library refuses to merge a single cell, so a band over one column is written
                // as a plain string.
                if (span.first == span.last)
                    check(worksheet_write_string(ws, row, lxw_col_t(span.first), caption.constData(),
                                                 bandFormat),
                          path);
                else
                    check(worksheet_merge_range(ws, row, lxw_col_t(span.first), row, lxw_col_t(span.last),
                                                caption.constData(), bandFormat),
                          path);
            }
            ++row;
        }
        for (int c = 0; c < columns.size(); ++c) {
            const QByteArray caption = utf8(columns[c].caption);
            if (!caption.isEmpty())
                check(worksheet_write_string(ws, row, lxw_col_t(c), caption.constData(), captionFormat),
                      path);
        }
        ++row;

        // The last sheet ends at total, the earlier ones after perSheet rows.
        const qsizetype end = std::min(total, next + perSheet);
        for (; next < end; ++next, ++row) {
            for (int c = 0; c < columns.size(); ++c) {
                const Cell cell = excel::convert(columns[c], sheet.value(next, c));
                switch (cell.type) {
                case Cell::Empty:
                    break;
                case Cell::Text:
                    check(worksheet_write_string(ws, row, lxw_col_t(c), utf8(cell.text).constData(), nullptr),
                          path);
                    break;
                case Cell::Number:
                    check(worksheet_write_number(ws, row, lxw_col_t(c), cell.number,
                                                 cell.formatted ? cellFormats[size_t(c)] : nullptr),
                          path);
                    break;
                case Cell::Boolean:
                    check(worksheet_write_boolean(ws, row, lxw_col_t(c), int(cell.number), nullptr), path);
                    break;
                }
            }
        }
    }

    // workbook_close() frees the workbook whether or not it succeeds, so the guard lets go first;
    // otherwise it would be freed twice.
    guard.workbook = nullptr;
    const lxw_error closed = workbook_close(wb);
    if (closed != LXW_NO_ERROR)
        excel::throwWriteError(path,
                               QStringLiteral("falha ao montar o arquivo (%1)").arg(lxw_strerror(closed)));

    QFile built(scratch.fileName());
    if (!built.open(QIODevice::ReadOnly))
        excel::throwWriteError(path, built.errorString());
    QByteArray chunk;
    // Copied in pieces of 1 MiB (1 << 20 bytes), so a large workbook is not loaded whole.
    while (!(chunk = built.read(1 << 20)).isEmpty())
        target.write(chunk);
    // An exception before this point destroys target uncommitted, which leaves the old file in
    // place.
    target.commit();
}

} // namespace kerva
