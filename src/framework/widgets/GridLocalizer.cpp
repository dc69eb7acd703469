/*
 * Parses a sectioned key=value text file into one hash per section and looks texts up in the
 * section selected. The list of languages and the list of hashes grow together, so one index
 * serves both. Loading sets that index back to -1, and a lookup returns the caller's fallback
 * while it is -1 or the localizer is inactive, so SetLanguageIndex has to follow a load.
 */
#include "framework/widgets/GridLocalizer.h"

#include <QFile>
#include <QStringDecoder>

TGridLocalizer& TGridLocalizer::instance() {
    static TGridLocalizer localizer;
    return localizer;
}

bool TGridLocalizer::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray raw = f.readAll();
    // the file is written on Windows machines: UTF-8 when it says so, else Windows-1252
    QString text;
    if (raw.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(raw.mid(3));
    } else {
        // Stateless makes a sequence cut short at the end of the data count as an error, so
        // hasError() can decide for the Windows-1252 reading.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(raw);
        if (utf8.hasError()) {
            QStringDecoder cp1252("windows-1252");
            text = cp1252.isValid() ? QString(cp1252.decode(raw)) : QString::fromLatin1(raw);
        }
    }
    QStringList languages;
    QList<QHash<QString, QString>> texts;
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            languages << line.mid(1, line.size() - 2).trimmed();
            texts.append(QHash<QString, QString>());
            continue;
        }
        const int eq = line.indexOf('=');
        // Skips lines without "=" or with nothing before it, and pairs ahead of the first section,
        // for which texts.last() would have no hash.
        if (eq <= 0 || texts.isEmpty())
            continue;
        // Splits at the first "=", so "a=b=c" stores "b=c" under "a"; a repeated key keeps its
        // last value.
        texts.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    m_languages = languages;
    m_texts = texts;
    m_index = -1;
    return true;
}

void TGridLocalizer::SetLanguageIndex(int index) {
    if (m_languages.isEmpty()) {
        m_index = -1;
        return;
    }
    // With three languages, 7 becomes 2 and -1 becomes 0.
    m_index = qBound(0, index, int(m_languages.size()) - 1);
}

void TGridLocalizer::Clear() {
    m_languages.clear();
    m_texts.clear();
    m_index = -1;
    m_active = false;
}

QString TGridLocalizer::Text(const QString& id, const QString& fallback) const {
    if (!m_active || m_index < 0)
        return fallback;
    return m_texts.at(m_index).value(id, fallback);
}
