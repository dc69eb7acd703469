#pragma once

// Lists the inconsistencies of a failed online accounting that the server recorded, in a modal
// window, when there are any.
void MostraInconsistenciasContabeis();
