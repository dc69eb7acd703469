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

// The lookup dialogs register themselves with framework/core/Instancias.h.
