#include "host/U_ProcessarContabilizacaoInconsistencia.h"

void MostraInconsistenciasContabeis() {}
