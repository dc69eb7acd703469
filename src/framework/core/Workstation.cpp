/*
 * Picks the workstation key from the remote client's name or, failing the checks, from the host
 * name.
 */
#include "framework/core/Workstation.h"

#include <QSysInfo>
#include <QtGlobal>

namespace {
constexpr qsizetype ComputerNameLength = 15;
}

QString NomeComputador() {
    QString host = QSysInfo::machineHostName();
    // The domain goes before the length cut, so it never uses up the 15 characters.
    const qsizetype dot = host.indexOf(u'.');
    if (dot >= 0)
        host.truncate(dot);
    return host.left(ComputerNameLength).toUpper();
}

QString NomeEstacao() {
    const QByteArray raw_bytes = qgetenv("ClientName");
    const QString raw = qEnvironmentVariable("ClientName");
    const QString trimmed = raw.trimmed();

    // The bytes are tested too, because decoding may turn a 0xFF byte into another character.
    const bool garbled = raw.contains(u'?') || raw.contains(QChar(0xFF)) || raw_bytes.contains('\xFF');
    if (trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
        trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 || garbled)
        return NomeComputador();
    return raw.toUpper();
}

// Both `a` and `b` are evaluated by the caller before the choice.
QVariant SeEntao(const QVariant& cond, const QVariant& a, const QVariant& b) {
    return cond.toBool() ? a : b;
}
