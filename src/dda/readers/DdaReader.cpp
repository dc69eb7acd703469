#include "dda/readers/DdaReader.h"

#include "dda/readers/DdaReader240.h"
#include "dda/readers/DdaReaderBradesco500.h"
#include "dda/readers/FixedLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kerva {

int ddaBankCode(DdaLayout layout) {
    return layout == DdaLayout::Santander240 ? 33 : 237;
}

int ddaLineLength(DdaLayout layout) {
    return layout == DdaLayout::Bradesco500 ? 500 : 240;
}

DdaReader::DdaReader(DdaLayout layout, QByteArray bytes) : m_layout(layout), m_bytes(std::move(bytes)) {
    QByteArrayView rest(m_bytes.constData(), m_bytes.size());
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView l = end < 0 ? rest : rest.first(end);
        if (l.endsWith('\r'))
            l.chop(1);
        m_lines.append(l);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    }
    m_header.codigoBanco = ddaBankCode(layout);
}

DdaResult<std::unique_ptr<DdaReader>> DdaReader::open(QByteArray bytes, DdaLayout layout) {
    std::unique_ptr<DdaReader> reader;
    if (layout == DdaLayout::Bradesco500)
        reader.reset(new DdaReaderBradesco500(std::move(bytes)));
    else
        reader.reset(new DdaReader240(layout, std::move(bytes)));

    const int length = ddaLineLength(layout);
    for (int n = 1; n <= reader->lineCount(); ++n) {
        if (reader->line(n).size() != length)
            return DdaFailure{DdaCheck::LineLength, n, ddamsg::estruturaInvalida()};
    }
    if (auto failure = reader->scan())
        return *failure;
    if (auto failure = reader->readHeader())
        return *failure;
    return reader;
}

DdaResult<std::unique_ptr<DdaReader>> DdaReader::openFile(const QString& path, DdaLayout layout) {
    const auto unreadable = [&](const QString& why) {
        return DdaFailure{DdaCheck::Unreadable, 0,
                          QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, why)};
    };
    if (QFileInfo(path).isDir())
        return unreadable(QStringLiteral("é uma pasta."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    return open(std::move(bytes), layout);
}

QString DdaReader::text() const {
    QStringList lines;
    lines.reserve(m_lines.size());
    for (const auto& l : m_lines)
        lines.append(decodeWindows1252(l));
    return lines.join(QStringLiteral("\r\n"));
}

DdaFailure DdaReader::conversionFailure(int line, const FieldError& error) {
    return DdaFailure{DdaCheck::Conversion, line, error.message(line)};
}

} // namespace kerva
