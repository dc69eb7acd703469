#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Lines of text, as a query's SQL or an update statement is held. Every change calls OnChange.
class TStrings {
public:
    int Count() const { return int(m_lines.size()); }
    const QString& operator[](int index) const { return m_lines.at(index); }
    QString Strings(int index) const { return m_lines.value(index); }
    void Set(int index, const QString& line);
    void Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    int IndexOf(const QString& line) const { return int(m_lines.indexOf(line)); }
    // The lines, each followed by a line break.
    QString Text() const;
    // Replaces the lines by the text cut at its line breaks ("\r\n" or "\n").
    void SetText(const QString& text);
    const QStringList& Lines() const { return m_lines; }
    void Assign(const QStringList& lines);
    TStrings& operator=(const QStringList& lines) {
        Assign(lines);
        return *this;
    }

    std::function<void()> OnChange;

private:
    void changed() {
        if (OnChange)
            OnChange();
    }
    QStringList m_lines;
};
