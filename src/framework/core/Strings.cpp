/*
 * Edits the list of lines and notifies after each edit, so an OnChange handler sees the new
 * content. A bad index throws before anything is altered, and then no notification goes out.
 */
#include "framework/core/Strings.h"

#include "framework/core/Exceptions.h"

void TStrings::Set(int index, const QString& line) {
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("Índice de linha fora dos limites (%1)").arg(index));
    m_lines[index] = line;
    changed();
}

void TStrings::Add(const QString& line) {
    m_lines << line;
    changed();
}

void TStrings::Insert(int index, const QString& line) {
    // An index equal to Count() is valid here and appends: with 3 lines, 3 works for Insert but
    // throws in Set and Delete.
    if (index < 0 || index > Count())
        throw Exception(QStringLiteral("Índice de linha fora dos limites (%1)").arg(index));
    m_lines.insert(index, line);
    changed();
}

void TStrings::Delete(int index) {
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("Índice de linha fora dos limites (%1)").arg(index));
    m_lines.removeAt(index);
    changed();
}

void TStrings::Clear() {
    m_lines.clear();
    changed();
}

QString TStrings::Text() const {
    QString out;
    for (const QString& l : m_lines)
        out += l + '\n';
    return out;
}

void TStrings::SetText(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = t.split('\n');
    // "a\nb\n" splits into "a", "b" and ""; the last piece only marks the final line break.
    if (!lines.isEmpty() && lines.last().isEmpty() && t.endsWith('\n'))
        lines.removeLast();
    if (t.isEmpty())
        lines.clear();
    m_lines = lines;
    changed();
}

void TStrings::Assign(const QStringList& lines) {
    m_lines = lines;
    changed();
}
