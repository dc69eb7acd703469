/*
 * Keeps at most two translators installed on the application, one for the library's own texts and
 * one for Qt's. Each is owned here and stored only if its file loaded, so a missing file leaves
 * those texts in their source language. The signal goes out last, when the new pair is in place.
 */
#include "framework/core/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TLanguageDispatcher::TLanguageDispatcher(QObject* parent) : QObject(parent) {}

TLanguageDispatcher::~TLanguageDispatcher() {
    // Once the application object is gone there is nothing to remove from; the unique_ptrs still
    // delete the translators.
    if (!QCoreApplication::instance())
        return;
    for (const auto* t : {&m_translator, &m_qtTranslator})
        if (*t)
            QCoreApplication::removeTranslator(t->get());
}

void TLanguageDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > 3)
        language = 1;
    for (auto* t : {&m_translator, &m_qtTranslator})
        if (*t) {
            // The old pair goes first: language 1 loads no library translation, so one left from 2
            // or 3 would go on translating.
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    // Qt's texts are English at the source: Portuguese and Spanish need its translation
    if (language != 3) {
        auto qt = std::make_unique<QTranslator>();
        const QString nome = language == 2 ? QStringLiteral("qtbase_es") : QStringLiteral("qtbase_pt_BR");
        if (qt->load(nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            m_qtTranslator = std::move(qt);
        }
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
