#include "host/Library.h"

#include "framework/DisplayFormat.h"
#include "framework/Guard.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"

#include <QApplication>
#include <QLocale>
#include <vector>

namespace {

bool g_iniciada = false;

std::vector<TInstanciaBiblioteca>& instancias() {
    static std::vector<TInstanciaBiblioteca> lista;
    return lista;
}

// Runs at load: the host made its application object before loading the library.
struct Carga {
    Carga() {
        if (QApplication::instance())
            IniciaBiblioteca();
    }
};

} // namespace

void RegistraInstancia(const TInstanciaBiblioteca& instancia) {
    instancias().push_back(instancia);
    // a unit initialised after the start-up ran (the order of static initialisers between units
    // is not fixed) gets its instance at once
    if (g_iniciada && instancia.cria)
        instancia.cria();
}

bool BibliotecaIniciada() { return g_iniciada; }

void IniciaBiblioteca() {
    if (g_iniciada || !QApplication::instance())
        return;
    g_iniciada = true;
    for (const TInstanciaBiblioteca& i : instancias())
        if (i.cria)
            i.cria();
    F_Erro = new TF_Erro(nullptr);
    DataModule_Library = new TDataModule_Library(qApp);
    // every date and number the library writes or reads: "dd/mm/yyyy", comma decimals
    kerva::setLibraryLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void FinalizaBiblioteca() {
    if (!g_iniciada)
        return;
    SetErrorHandler(nullptr);
    for (const TInstanciaBiblioteca& i : instancias())
        if (i.libera)
            i.libera();
    TF_Erro* erro = F_Erro;
    F_Erro = nullptr;
    delete erro;
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
    g_iniciada = false;
}

// the static initialiser of the shared object
static Carga g_carga;
