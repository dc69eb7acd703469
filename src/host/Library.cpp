#include "host/Library.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Instancias.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/HostServices.h"
#include "host/Funcoes.h"
#include "host/U_Datamodule_Library.h"
#include "host/U_Erro.h"

#include <QApplication>
#include <QLocale>

namespace {

bool g_iniciada = false;

// Runs at load: the host made its application object before loading the library.
struct Carga {
    Carga() {
        if (QApplication::instance())
            IniciaBiblioteca();
    }
};

} // namespace

bool BibliotecaIniciada() {
    return g_iniciada;
}

void IniciaBiblioteca() {
    if (g_iniciada || !QApplication::instance())
        return;
    g_iniciada = true;
    CriaInstancias();
    F_Erro = new TF_Erro(nullptr);
    DataModule_Library = new TDataModule_Library(qApp);
    HostServices().logotipoEmpresa = [] { return LogotipoEmpresa().toImage(); };
    HostServices().usuario = [] { return UsuarioBanco(); };
    // every date and number the library writes or reads: "dd/mm/yyyy", comma decimals
    kerva::setLibraryLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void FinalizaBiblioteca() {
    if (!g_iniciada)
        return;
    SetErrorHandler(nullptr);
    LiberaInstancias();
    TF_Erro* erro = F_Erro;
    F_Erro = nullptr;
    delete erro;
    HostServices().logotipoEmpresa = nullptr;
    HostServices().usuario = nullptr;
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
    g_iniciada = false;
}

// the static initialiser of the shared object
static Carga g_carga;
