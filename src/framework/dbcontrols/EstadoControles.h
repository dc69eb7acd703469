#pragma once

// Editable and read-only states of a screen's controls.

class QWidget;

// Enables or disables every control inside the container (the container itself included).
void HabilitaControles(QWidget* container, bool habilitar);
// Puts every control of the container in the editable (1) or read-only (0) state.
void HabilitaEdicao(QWidget* container, int modo);
// One control editable or read-only: read-only controls keep their value readable and take the
// palette's button colour.
void EstadoEdicao(QWidget* controle, bool editavel);
