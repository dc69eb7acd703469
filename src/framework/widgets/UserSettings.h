#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// Settings of one user of the screens (window and grid layouts, the folders last used), kept
// apart from the installation's settings: <folder>/<user>.ini, where the folder is the kerva
// folder of the user's configuration (~/.config/kerva/usuarios) and the user is the database user
// the host names (the login name before it does). KERVA_USER_SETTINGS names another folder; tests point it at
// a temporary one.
namespace UserSettings {

QString Folder();
void SetFolder(const QString& folder); // empty: the default again
QString User();
QString FileName();

// The user's settings file, open for reading and writing.
std::unique_ptr<QSettings> Open();

} // namespace UserSettings
