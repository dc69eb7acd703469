#pragma once

#include <QString>

// What the check of a taxpayer number found, in the order in which the checks run.
enum class TVerificacaoDocumento {
    Valido,            // right check digits, or no digit at all (emptiness is the caller's concern)
    CaractereInvalido, // a character that a number of this kind may not hold
    QuantidadeDigitos, // digits present, but not as many as the kind has (11 or 14)
    DigitoVerificador, // the check digits do not match
};

// Check digits of a CPF (11 digits, modulo 11 of the federal revenue). Blanks, "." and "-" may
// stand between the digits. The number is kept as typed; Valid follows it.
class TCheckCPF {
public:
    TCheckCPF() = default;

    QString CPF() const { return m_cpf; }
    void SetCPF(const QString& cpf);
    bool Valid() const { return m_valid; }
    // Whatever is assigned, the check of the current number is what Valid holds afterwards.
    void SetValid(bool);

    static bool IsValid(const QString& cpf) { return Verifica(cpf) == TVerificacaoDocumento::Valido; }
    static TVerificacaoDocumento Verifica(const QString& cpf);

private:
    QString m_cpf;
    bool m_valid = true; // the empty number passes
};
