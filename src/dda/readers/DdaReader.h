#pragma once

#include "dda/readers/DdaRecords.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace kerva {

struct FieldError;

// A DDA return file of one layout, checked for its structure and with its header read; the
// boletos are read one by one, so that the import can stop at the first bad one.
class DdaReader {
public:
    virtual ~DdaReader() = default;
    DdaReader(const DdaReader&) = delete;
    DdaReader& operator=(const DdaReader&) = delete;

    // Runs the checks about the file itself, in this order: every line has the layout's length
    // (the line end, CR LF or LF, is not part of the line), the file has detail records in a valid
    // order, the header marks a return file, the header's fields convert.
    static DdaResult<std::unique_ptr<DdaReader>> open(QByteArray bytes, DdaLayout layout);
    static DdaResult<std::unique_ptr<DdaReader>> openFile(const QString& path, DdaLayout layout);

    DdaLayout layout() const { return m_layout; }
    const DdaHeader& header() const { return m_header; }
    int lineCount() const { return int(m_lines.size()); }
    virtual int itemCount() const = 0;

    // The index-th boleto (0-based). The 240 layouts take the bar-code layout rows of the
    // boleto's bank from boletoLayout; the 500 layout does not use it.
    virtual DdaResult<DdaItem> item(int index, const DdaBoletoLookup& boletoLayout = {}) const = 0;

    // The whole file as it is kept with the file row: the decoded lines joined by CR LF.
    QString text() const;

protected:
    DdaReader(DdaLayout layout, QByteArray bytes);

    QByteArrayView line(int number) const { return m_lines.at(number - 1); } // 1-based
    DdaHeader& mutableHeader() { return m_header; }
    static DdaFailure conversionFailure(int line, const FieldError& error);

    // The layout's structure check, then its header: the return-file mark, then the fields.
    virtual std::optional<DdaFailure> scan() = 0;
    virtual std::optional<DdaFailure> readHeader() = 0;

private:
    DdaLayout m_layout;
    QByteArray m_bytes;
    QList<QByteArrayView> m_lines; // views into m_bytes
    DdaHeader m_header;
};

} // namespace kerva
