#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Stored attachments of titles and entry notes opened with the system's program: the bytes are
// read by key, written into the user's temporary folder (one subfolder per attachment, under the
// stored name reduced to a safe file name) and handed to the system.
namespace kerva::payables {

// Where a stored file comes from.
enum class OrigemAnexo { Titulo, NotaEntrada };

// Hands a written file to the system's program for it (QDesktopServices::openUrl by default);
// false when the system has none. Tests and tools replace it.
extern std::function<bool(const QUrl&)> AbreNoSistema;

// The user's own folder for opened attachments, "<temporary folder>/kerva-<uid>", created
// readable by its owner only. The temporary folder is shared by every user of the machine: a
// folder there that is not the user's own (another user's, or a link) is refused with an error,
// so no one else can place or read what is written into it.
QString PastaTemporariaDoUsuario();

// Reads the attachment `chave` (KERVA_FIN.TITULO_PAGAR_ANEXOS or KERVA_MAT.NOTA_ENTRADA_ANEXOS),
// writes it into the temporary folder and opens it; returns the file written. Raises an error
// naming the file when it cannot be read or written, or when the attachment does not exist.
QString AbreAnexoArmazenado(OrigemAnexo origem, double chave);

} // namespace kerva::payables
