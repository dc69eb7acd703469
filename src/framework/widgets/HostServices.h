#pragma once

// What the framework needs from the library that hosts it, set at start-up by the host layer:
// the framework never includes the host's headers.

#include <QImage>
#include <QString>
#include <functional>

struct THostServices {
    // Active interface language: 1 Portuguese, 2 Spanish, 3 English.
    std::function<int()> idiomaAtivo;
    // Logo of the session's company for report headers (a null image when there is none).
    std::function<QImage()> logotipoEmpresa;
    // The database user of the session (whose screen layouts and folders are kept).
    std::function<QString()> usuario;
};

// The services the host installed (empty functions until it does).
THostServices& HostServices();

// The active language, 1 when the host has not said.
int IdiomaAtivo();
// The text of the active language.
QString TextoIdioma(const QString& portugues, const QString& espanhol, const QString& ingles);
