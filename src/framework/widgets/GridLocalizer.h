#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Texts of the grids' own user interface (filter row, sorting, empty list...), translatable
// through an INI file whose sections are languages and whose keys are text identifiers:
//
//   [Portuguese (Brazil)]
//   cxSGridNoDataInfoText=<Sem dados para exibir>
//
// Until a file is loaded and a language chosen, Text() returns the default given by the caller.
class TGridLocalizer {
public:
    static TGridLocalizer& instance();

    // Reads the file; false (and nothing changed) when it cannot be read.
    bool LoadFromFile(const QString& fileName);
    QStringList Languages() const { return m_languages; }
    // 0-based, clamped to the languages of the file.
    void SetLanguageIndex(int index);
    int LanguageIndex() const { return m_index; }
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    void Clear();

    QString Text(const QString& id, const QString& fallback) const;

private:
    QStringList m_languages;
    QList<QHash<QString, QString>> m_texts;
    int m_index = -1;
    bool m_active = false;
};
