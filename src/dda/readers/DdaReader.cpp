/*
 * Loads a DDA return file and gives back a reader for its layout, or the first failure found. A
 * path goes through openFile and openLocalFile, which check and read the file, and then to open,
 * which picks the reader class. There the steps run in a fixed order: splitLines, scan,
 * readHeader. The later ones rely on lines of known length, because they address fields by
 * position. The reader owns the bytes, and its lines are only views into them.
 */
#include "dda/readers/DdaReader.h"

#include "dda/readers/DdaReader240.h"
#include "dda/readers/DdaReaderBradesco500.h"
#include "dda/readers/FixedLayout.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kerva {

int ddaBankCode(DdaLayout layout) {
    return layout == DdaLayout::Santander240 ? 33 : 237;
}

int ddaLineLength(DdaLayout layout) {
    return layout == DdaLayout::Bradesco500 ? 500 : 240;
}

// The record type stands at position 1 in the 500 layout and at position 8 in the others. The bank
// code comes from the layout, before any line is read.
DdaReader::DdaReader(DdaLayout layout, QByteArray bytes)
    : m_layout(layout), m_recordTypeAt(layout == DdaLayout::Bradesco500 ? 1 : 8), m_bytes(std::move(bytes)) {
    m_header.codigoBanco = ddaBankCode(layout);
}

std::optional<DdaFailure> DdaReader::splitLines() {
    // Every line has the same length, so a file of other lines is refused before much of it has
    // been kept (a file of nothing but line ends would otherwise cost far more than its size).
    const int length = ddaLineLength(m_layout);
    // The views kept in m_lines point into m_bytes, so m_bytes must not change once this has run.
    // An empty file yields no lines and passes here; refusing it is left to scan.
    QByteArrayView rest(m_bytes.constData(), m_bytes.size());
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView l = end < 0 ? rest : rest.first(end);
        if (l.endsWith('\r'))
            l.chop(1);
        // Added before the length check, so that the size of the list is the 1-based number of the
        // wrong line: if the third line is short, the failure says 3.
        m_lines.append(l);
        if (l.size() != length)
            return DdaFailure{DdaCheck::LineLength, int(m_lines.size()), ddamsg::estruturaInvalida()};
        // A line end after the last line leaves nothing to read, so it does not count as an extra
        // empty line.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    }
    return std::nullopt;
}

DdaResult<std::unique_ptr<DdaReader>> DdaReader::open(QByteArray bytes, DdaLayout layout) {
    std::unique_ptr<DdaReader> reader;
    if (layout == DdaLayout::Bradesco500)
        reader.reset(new DdaReaderBradesco500(std::move(bytes)));
    else
        reader.reset(new DdaReader240(layout, std::move(bytes)));

    // The first failure returns at once, and the half-built reader is freed with its unique_ptr.
    if (auto failure = reader->splitLines())
        return *failure;
    if (auto failure = reader->scan())
        return *failure;
    if (auto failure = reader->readHeader())
        return *failure;
    return reader;
}

DdaResult<std::unique_ptr<DdaReader>> DdaReader::openLocalFile(const QByteArray& path, DdaLayout layout,
                                                               qint64 maxBytes) {
    // The decoded name serves the messages only; the file is opened by its raw bytes.
    const QString shown = QFile::decodeName(path);
    const auto unreadable = [&](const QString& why) {
        return DdaFailure{DdaCheck::Unreadable, 0,
                          QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(shown, why)};
    };
    const auto systemError = [&](int error) { return unreadable(QString::fromLocal8Bit(strerror(error))); };

    // Not blocking: opening a named pipe would otherwise wait for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return systemError(errno);
    // Each return from here on closes the descriptor.
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the one that is read.
    if (::fstat(fd, &st) != 0)
        return systemError(errno);
    if (S_ISDIR(st.st_mode))
        return unreadable(QStringLiteral("é uma pasta."));
    if (!S_ISREG(st.st_mode))
        return unreadable(QStringLiteral("não é um arquivo comum."));

    const auto tooLarge = [&](qint64 size) {
        return DdaFailure{
            DdaCheck::TooLarge, 0,
            QStringLiteral("O arquivo \"%1\" tem %2 bytes, mais do que os %3 bytes que um "
                           "arquivo de retorno pode ter. Por favor, verifique!")
                .arg(shown, formatThousands(quint64(size)), formatThousands(quint64(maxBytes)))};
    };
    // A file of exactly maxBytes is accepted.
    if (st.st_size > maxBytes)
        return tooLarge(st.st_size);

    // Read no more than the limit, also when the file grows while it is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; it is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemError(errno);
        if (n == 0)
            break;
        // Checked before appending, so the bytes kept do not exceed the limit.
        if (bytes.size() + n > maxBytes)
            return tooLarge(bytes.size() + n);
        bytes.append(buffer, n);
    }
    return open(std::move(bytes), layout);
}

DdaResult<std::unique_ptr<DdaReader>> DdaReader::openFile(const QString& path, DdaLayout layout,
                                                          qint64 maxBytes) {
    return openLocalFile(QFile::encodeName(path), layout, maxBytes);
}

QByteArray DdaReader::textUtf8() const {
    qsizetype size = 0;
    // Two more bytes per line for the CR LF.
    for (const auto& l : m_lines)
        size += l.size() + 2;
    QByteArray out;
    out.reserve(size + size / 8); // room for some accented characters
    for (const auto& l : m_lines) {
        // The separator goes before a line, so none follows the last one.
        if (!out.isEmpty())
            out += "\r\n";
        // The copy is made only for a line that holds a NUL.
        if (l.contains('\0')) {
            QByteArray semNulo = l.toByteArray();
            semNulo.replace('\0', QByteArray());
            appendWindows1252AsUtf8(out, semNulo);
        } else {
            appendWindows1252AsUtf8(out, l);
        }
    }
    return out;
}

DdaFailure DdaReader::conversionFailure(int line, const FieldError& error) {
    return DdaFailure{DdaCheck::Conversion, line, error.message(line)};
}

} // namespace kerva
