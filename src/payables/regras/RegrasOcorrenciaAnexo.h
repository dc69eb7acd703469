#pragma once

// Pure rules of a title's occurrences and attachments, without widgets or database: how the
// complement edit behaves for an occurrence type, the one stored form of a numeric complement,
// the largest attachment stored, and the safe place of a stored file opened from the temporary
// folder.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace kerva::payables {

// How the complement edit of the occurrence screen behaves for an occurrence type.
enum class ModoComplemento {
    Ponto,        // "." written, edit disabled (type without complement, or kind "V")
    PontoFixo,    // "." written, edit disabled in button-face colour (kind "C", field "G")
    Data,         // enabled with the date mask "!99/99/0000;0;"
    NumeroTitulo, // enabled, proposes the title's number (kind "C", field "U")
    NumeroBanco,  // enabled, proposes the title's bank number (kind "C", field "R")
    Numero,       // enabled, an amount (kind "N"): checked and stored as "0.00"
    Livre         // enabled, free text
};

// The mode for a type's COMPLEMENTO (1: takes one), TIPO_COMPLEMENTO and CAMPO_MODIFICACAO.
ModoComplemento ModoDoComplemento(int complemento, const QString& tipoComplemento,
                                  const QString& campoModificacao);

// The stored form of a typed amount: a plain decimal with a dot and two decimals, no thousands
// separator, no sign ("12.50"). Accepts "12,5", "1.234,56", "1234.5", "10", blanks around;
// nothing for anything else (text, a sign, more than two decimals, an empty text).
std::optional<QString> ComplementoNumerico(const QString& digitado);

// The message shown when a numeric complement is not an amount.
QString MensagemComplementoNumerico(const QString& descricaoTipo, const QString& digitado);

// The largest file stored as an attachment (bytes); larger ones are refused before anything is
// written.
constexpr qint64 TamanhoMaximoAnexo = qint64(100) * 1024 * 1024;
QString MensagemAnexoGrande(qint64 tamanho);

// A stored file name reduced to its last path component ("/" and "\" both separate) and stripped
// of the characters a file name may not hold (control characters and / \ : * ? " < > |); blanks
// at the ends and dots at the end go too. "anexo" when nothing is left (".", "..", an empty
// name).
QString NomeArquivoSeguro(const QString& nomeArmazenado);

// Where an attachment is written to be opened: <pasta>/kerva-anexos/<origem><chave>/<safe name>,
// one subfolder per attachment key so that two attachments of the same name do not overwrite
// each other. `origem` "T" (title) or "N" (entry note).
QString CaminhoAnexoTemporario(const QString& pastaTemporaria, const QString& origem, qint64 chave,
                               const QString& nomeArmazenado);

} // namespace kerva::payables
