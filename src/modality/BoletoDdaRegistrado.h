#pragma once

// The boletos the banks registered against the company (the DDA return files' items) that a
// typed or read collection boleto may be: the database half of the forged-boleto check, whose
// comparison is util/BoletoDDA.h.

#include "util/BoletoDDA.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TDatabase;

namespace kerva {

// What picks the registered boletos that may be the one of a code.
struct TFiltroBoletoDda {
    QString cnpjCpf;                 // the supplier's CNPJ or CPF, punctuation allowed
    Cents valor = 0;                 // the value the clerk pays (the title's or instruction's)
    std::optional<QDate> vencimento; // its due date; none matches any
    std::optional<QDate> desde;      // the title's issue date: older boletos are not it
};

// The DDA items of the supplier group (a CNPJ's first eight digits, the whole of a CPF) with that
// value to the cent and that due date when both have one, issued on or after `desde`, oldest
// first. Empty for a document that is neither 11 nor 14 digits.
QList<TBoletoDda> BoletosDdaRegistrados(TDatabase& db, const TFiltroBoletoDda& filtro);

// True when some DDA item of the supplier group was issued in the 90 days up to `hoje`: the
// supplier's boletos usually arrive by DDA, so a boleto that is not among them deserves a word.
bool FornecedorUsaDda(TDatabase& db, const QString& cnpjCpf, const QDate& hoje);

} // namespace kerva
