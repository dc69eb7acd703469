#pragma once

#include "util/CodBarras.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Is a collection boleto the one its bank registered in DDA? A forged boleto copies a real one
// but changes where the money goes (bank, or the beneficiary's data in the free field) or what
// it asks (value, due date); comparing the code typed or read with the boletos of the DDA return
// files tells them apart.

namespace kerva {

// What a collection bar code says.
struct TBoletoCobranca {
    QString codigoBarra;     // 44 digits
    int codigoBanco = 0;     // positions 1-3
    int fatorVencimento = 0; // positions 6-9; 0 when the boleto has no due date
    std::optional<QDate> vencimento;
    Cents valor = 0;    // positions 10-19
    QString campoLivre; // positions 20-44
};

// The day a due-date factor stands for. Factors count days from 1997-10-07; after 9999
// (2025-02-21) they started again at 1000 (2025-02-22), so a factor of 1000 or more stands for
// two days 9000 days apart: the one nearer to `referencia` (the title's date, or today when
// invalid) is taken.
// None for factor 0 (no due date).
std::optional<QDate> DataDoFatorVencimento(int fator, const QDate& referencia);

// Reads a collection bar code (44 digits) or typable line (47 digits, converted). Refused, with
// the message the payment screen shows, when it is neither or its check digits (those of the
// line's fields and the general one) do not match.
TCodBarResultado<TBoletoCobranca> LeBoletoCobranca(const QString& codigo, const QDate& referencia);

// A boleto of a DDA return file that may be the same one.
struct TBoletoDda {
    qint64 id = 0; // the DDA item
    int codigoBanco = 0;
    QString campoLivre; // free field of its bar code (beneficiary part)
    Cents valor = 0;
    std::optional<QDate> vencimento;
    QString nomeBanco;    // empty when not known
    QString beneficiario; // the name the file gives for the beneficiary; empty when not known
};

enum class TSituacaoBoletoDda {
    Registrado,    // equals a registered boleto
    Divergente,    // there are registered boletos, and it differs from each of them
    NaoRegistrado, // no registered boleto to compare with
};

struct TDivergenciasBoleto {
    bool banco = false;
    bool campoLivre = false;
    bool valor = false;
    bool vencimento = false; // compared only when both have a due date

    int quantidade() const { return int(banco) + int(campoLivre) + int(valor) + int(vencimento); }
    // "banco, campo livre, valor, vencimento" for those that differ
    QString descricao() const;
};

struct TVereditoBoletoDda {
    TSituacaoBoletoDda situacao = TSituacaoBoletoDda::NaoRegistrado;
    TBoletoCobranca boleto;
    std::optional<TBoletoDda> registrado; // the one it equals, or the closest one
    TDivergenciasBoleto divergencias;     // from the closest one
};

// Compares the boleto of a code with the registered boletos that may be it (the caller picks
// them: same supplier group, value, due date). A registered boleto with the same bank, free field
// and value, and the same due date when both have one, is the boleto; otherwise the closest one
// is the one with the fewest differences (the first of those in the list). A code that cannot be
// read is refused as LeBoletoCobranca refuses it.
TCodBarResultado<TVereditoBoletoDda>
ConfereBoletoDda(const QString& codigo, const QList<TBoletoDda>& registrados, const QDate& referencia);

} // namespace kerva
