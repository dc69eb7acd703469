#include "framework/core/Instancias.h"

#include <vector>

namespace {

bool g_criadas = false;

std::vector<TInstanciaBiblioteca>& instancias() {
    static std::vector<TInstanciaBiblioteca> lista;
    return lista;
}

} // namespace

void RegistraInstancia(const TInstanciaBiblioteca& instancia) {
    instancias().push_back(instancia);
    // a unit initialised after the start-up ran (the order of static initialisers between units
    // is not fixed) gets its instance at once
    if (g_criadas && instancia.cria)
        instancia.cria();
}

void CriaInstancias() {
    if (g_criadas)
        return;
    g_criadas = true;
    for (const TInstanciaBiblioteca& i : instancias())
        if (i.cria)
            i.cria();
}

void LiberaInstancias() {
    if (!g_criadas)
        return;
    for (const TInstanciaBiblioteca& i : instancias())
        if (i.libera)
            i.libera();
    g_criadas = false;
}
