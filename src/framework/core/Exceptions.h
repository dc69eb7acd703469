#pragma once

#include <QString>
#include <stdexcept>

// Errors raised by the library's own logic. The message is what the user reads.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// The silent abort: unwinds the current event without any message. The guard swallows it.
class EAbort : public Exception {
public:
    EAbort();
};

// An error reported by the database server. Message() is the server's own message text (without
// severity prefix, SQLSTATE suffix or detail lines), the text the error form hands back to the
// server; Detail() and SqlState() keep the rest.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString& message, const QString& sqlState = {}, const QString& detail = {});
    QString SqlState() const { return m_sqlState; }
    QString Detail() const { return m_detail; }

private:
    QString m_sqlState;
    QString m_detail;
};

// Ends the current event silently.
[[noreturn]] void Abort();
