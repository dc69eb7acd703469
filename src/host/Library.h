#pragma once

// Start-up and shut-down of the library inside its host.
//
// Loading the library runs IniciaBiblioteca when the host already has its QApplication (the
// normal case: the host loads the library with dlopen); otherwise the first entry point runs it.
// It creates the library-wide single instances (lookup dialogs, error form, data module) and
// sets the library's date and number formats. FinalizaBiblioteca releases them in LibExit's
// order.
void IniciaBiblioteca();
void FinalizaBiblioteca();
bool BibliotecaIniciada();

// The hooks of the lookup dialogs, so that their unit registers them without this one
// knowing their classes: created at start-up in registration order (before the error form and
// the data module), released first at exit in the same order. A null `libera` leaves the
// instance to the application object. Register from a static initialiser of the unit:
//   static const bool registrado = (RegistraInstancia({&cria, &libera}), true);
struct TInstanciaBiblioteca {
    void (*cria)();
    void (*libera)();
};
void RegistraInstancia(const TInstanciaBiblioteca& instancia);
