/*
 * Builds the library's exceptions, storing each message as the UTF-8 text that Message() decodes
 * again, and throws the silent abort.
 */
#include "framework/core/Exceptions.h"

Exception::Exception(const QString& message) : std::runtime_error(message.toStdString()) {}

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}

EDatabaseError::EDatabaseError(const QString& message, const QString& sqlState, const QString& detail)
    : Exception(message), m_sqlState(sqlState), m_detail(detail) {}

void Abort() {
    throw EAbort();
}
