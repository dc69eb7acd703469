#pragma once

#include <QObject>
#include <QTranslator>
#include <memory>

// The interface language of the library: 1 Portuguese (the texts of the code), 2 Spanish,
// 3 English. Switching installs the compiled translation on the application, which sends every
// widget a LanguageChange event; screens created afterwards come up translated. Qt's own texts
// (standard buttons, file dialogs) follow from Qt's translations of that language.
class TLanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TLanguageDispatcher(QObject* parent = nullptr);
    ~TLanguageDispatcher() override;

    static QStringList Languages() { return {"Portuguese", "Spanish", "English"}; }
    int ActiveLanguage() const { return m_active; }
    // Numbers outside 1..3 fall back to 1.
    void SetActiveLanguage(int language);

Q_SIGNALS:
    void languageChanged(int language);

private:
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};
