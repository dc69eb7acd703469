/*
 * Checks a CPF by gathering its digits, skipping blanks, dots and hyphens, and recomputing both
 * check digits; the setters store the result beside the number.
 */
#include "util/CheckCPF.h"

#include <array>

void TCheckCPF::SetCPF(const QString& cpf) {
    if (cpf == m_cpf)
        return;
    m_cpf = cpf;
    m_valid = IsValid(m_cpf);
}

void TCheckCPF::SetValid(bool) {
    m_valid = IsValid(m_cpf);
}

TVerificacaoDocumento TCheckCPF::Verifica(const QString& cpf) {
    std::array<int, 11> d{};
    int n = 0;
    for (const QChar c : cpf) {
        if (c == u' ' || c == u'-' || c == u'.')
            continue;
        if (c < u'0' || c > u'9')
            return TVerificacaoDocumento::CaractereInvalido;
        if (n < 11)
            d[n] = c.unicode() - u'0';
        ++n;
    }
    if (n == 0)
        return TVerificacaoDocumento::Valido;
    if (n != 11)
        return TVerificacaoDocumento::QuantidadeDigitos;

    // ascending weights: a remainder of 10 gives 0
    int soma = 0;
    for (int k = 1; k <= 9; ++k)
        soma += d[k - 1] * k;
    // 123456789 sums to 285, remainder 10, so the first check digit is 0.
    const int primeiro = soma % 11 % 10;
    soma = 0;
    for (int k = 1; k <= 8; ++k)
        soma += d[k] * k;
    // The first digit of the number takes no part in this sum; the example reaches 240, remainder
    // 9, and ends in 09.
    soma += primeiro * 9;
    const int segundo = soma % 11 % 10;
    return d[9] == primeiro && d[10] == segundo ? TVerificacaoDocumento::Valido
                                                : TVerificacaoDocumento::DigitoVerificador;
}
