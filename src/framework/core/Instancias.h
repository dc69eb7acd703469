#pragma once

// Library-wide single instances (the lookup dialogs) that a framework unit registers without the
// start-up code knowing its classes. The host creates them at start-up in registration order and
// releases them first at exit in the same order. A null `libera` leaves the instance to the
// application object. Register from a static initialiser of the unit:
//   static const bool registrado = (RegistraInstancia({&cria, &libera}), true);
struct TInstanciaBiblioteca {
    void (*cria)();
    void (*libera)();
};

void RegistraInstancia(const TInstanciaBiblioteca& instancia);

// Creates every registered instance (once; later registrations are created at once).
void CriaInstancias();
// Releases them and forgets that they were created.
void LiberaInstancias();
