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

    // No bank sends a return file this large; a larger one is refused before it is read.
    static constexpr qint64 DefaultMaxFileBytes = qint64(100) * 1024 * 1024;

    // Runs the checks about the file itself, in this order: every line has the layout's length
    // (the line end, CR LF or LF, is not part of the line; the first wrong line stops the
    // reading), every record is in its place (header first, trailer last, details between them,
    // the trailers' counts where they are given), the file has detail records, the header marks a
    // return file, the header's fields convert.
    static DdaResult<std::unique_ptr<DdaReader>> open(QByteArray bytes, DdaLayout layout);

    // The same for a file, which must be a regular file of at most maxBytes: a pipe, a device or
    // a folder is refused without waiting for it, a larger file before it is read. The path is
    // given in the bytes of the file system (a name need not be valid UTF-8).
    static DdaResult<std::unique_ptr<DdaReader>> openLocalFile(const QByteArray& path, DdaLayout layout,
                                                               qint64 maxBytes = DefaultMaxFileBytes);
    static DdaResult<std::unique_ptr<DdaReader>> openFile(const QString& path, DdaLayout layout,
                                                          qint64 maxBytes = DefaultMaxFileBytes);

    DdaLayout layout() const { return m_layout; }
    const DdaHeader& header() const { return m_header; }
    int lineCount() const { return int(m_lines.size()); }
    virtual int itemCount() const = 0;

    // The index-th boleto (0-based). The 240 layouts take the bar-code layout rows of the
    // boleto's bank from boletoLayout; the 500 layout does not use it.
    virtual DdaResult<DdaItem> item(int index, const DdaBoletoLookup& boletoLayout = {}) const = 0;

    // The whole file as it is kept with the file row: the decoded lines joined by CR LF, in
    // UTF-8. A NUL byte, which a database text cannot hold, is left out.
    QByteArray textUtf8() const;

protected:
    DdaReader(DdaLayout layout, QByteArray bytes);

    QByteArrayView line(int number) const { return m_lines.at(number - 1); } // 1-based
    DdaHeader& mutableHeader() { return m_header; }
    static DdaFailure conversionFailure(int line, const FieldError& error);

    // The record type of a line (1-based), at the layout's position.
    char recordType(int number) const { return line(number).at(m_recordTypeAt - 1); }
    static DdaFailure structureFailure(int line) {
        return DdaFailure{DdaCheck::Structure, line, ddamsg::estruturaInvalida()};
    }

    // The layout's structure check, then its header: the return-file mark, then the fields.
    virtual std::optional<DdaFailure> scan() = 0;
    virtual std::optional<DdaFailure> readHeader() = 0;

private:
    // Splits the bytes into lines, stopping at the first line that is not of the layout's length.
    std::optional<DdaFailure> splitLines();

    DdaLayout m_layout;
    int m_recordTypeAt; // 1-based position of the record type
    QByteArray m_bytes;
    QList<QByteArrayView> m_lines; // views into m_bytes
    DdaHeader m_header;
};

} // namespace kerva
