/*
 * Keeps the host's callbacks in one shared instance and picks a text by the active language; an
 * unset callback or an unlisted code gives Portuguese.
 */
#include "framework/widgets/HostServices.h"

THostServices& HostServices() {
    static THostServices servicos;
    return servicos;
}

int IdiomaAtivo() {
    const THostServices& s = HostServices();
    return s.idiomaAtivo ? s.idiomaAtivo() : 1;
}

QString TextoIdioma(const QString& portugues, const QString& espanhol, const QString& ingles) {
    switch (IdiomaAtivo()) {
    case 2:
        return espanhol;
    case 3:
        return ingles;
    default:
        return portugues;
    }
}
