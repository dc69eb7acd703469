#include "framework/core/LanguageDispatcher.h"

#include <QCoreApplication>

TLanguageDispatcher::TLanguageDispatcher(QObject* parent) : QObject(parent) {}

TLanguageDispatcher::~TLanguageDispatcher() {
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

void TLanguageDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > 3)
        language = 1;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (language != 1) {
        auto t = std::make_unique<QTranslator>();
        const QString file =
            language == 2 ? QStringLiteral(":/i18n/kervafin_es.qm") : QStringLiteral(":/i18n/kervafin_en.qm");
        if (t->load(file)) {
            QCoreApplication::installTranslator(t.get());
            m_translator = std::move(t);
        }
    }
    m_active = language;
    Q_EMIT languageChanged(language);
}
