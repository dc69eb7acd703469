/*
 * Finds the settings file of the current user and opens it as an INI file. Open creates the
 * folder, then asks FileName for the path, which joins Folder and a cleaned form of User. Nothing
 * is cached except a folder given to SetFolder, so a change of database user is followed at the
 * next Open.
 */
#include "framework/widgets/UserSettings.h"

#include "framework/widgets/HostServices.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString& pasta() {
    static QString p;
    return p;
}

// A user name as a file name: letters, digits, '.', '_' and '-' only.
QString nomeDeArquivo(const QString& usuario) {
    QString out;
    for (const QChar c : usuario)
        out += c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-' ? c : QChar(u'_');
    // An empty name becomes "u" and ".X" becomes "u.X", so the file name never starts with a dot.
    if (out.isEmpty() || out.startsWith(u'.'))
        out.prepend(u'u');
    return out;
}

} // namespace

namespace UserSettings {

QString Folder() {
    if (!pasta().isEmpty())
        return pasta();
    const QString ambiente = qEnvironmentVariable("KERVA_USER_SETTINGS");
    if (!ambiente.isEmpty())
        return ambiente;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kerva/usuarios");
}

void SetFolder(const QString& folder) {
    pasta() = folder;
}

QString User() {
    const THostServices& s = HostServices();
    QString usuario;
    try {
        if (s.usuario)
            usuario = s.usuario();
    } catch (...) {
        // no session to ask: the login name
    }
    if (usuario.isEmpty())
        usuario = qEnvironmentVariable("USER", QStringLiteral("usuario"));
    return usuario.toUpper();
}

QString FileName() {
    return Folder() + u'/' + nomeDeArquivo(User()) + QStringLiteral(".ini");
}

std::unique_ptr<QSettings> Open() {
    QDir().mkpath(Folder());
    return std::make_unique<QSettings>(FileName(), QSettings::IniFormat);
}

} // namespace UserSettings
