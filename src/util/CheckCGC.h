#pragma once

#include "util/CheckCPF.h"

#include <QString>

// Check digits of a CNPJ (14 digits, modulo 11 of the federal revenue). Blanks and the characters
// from "-" to "/" ("-", ".", "/") may stand between the digits. The number is kept as typed; Valid
// follows it.
class TCheckCGC {
public:
    TCheckCGC() = default;

    QString CGC() const { return m_cgc; }
    void SetCGC(const QString& cgc);
    bool Valid() const { return m_valid; }
    // Whatever is assigned, the check of the current number is what Valid holds afterwards.
    void SetValid(bool);

    static bool IsValid(const QString& cgc) { return Verifica(cgc) == TVerificacaoDocumento::Valido; }
    static TVerificacaoDocumento Verifica(const QString& cgc);

private:
    QString m_cgc;
    bool m_valid = true; // the empty number passes
};
