/*
 * Checks a CNPJ in one pass that collects its digits, then recomputes the two check digits; the
 * object's validity flag is refreshed from that check whenever its number changes.
 */
#include "util/CheckCGC.h"

#include <array>

void TCheckCGC::SetCGC(const QString& cgc) {
    if (cgc == m_cgc)
        return;
    m_cgc = cgc;
    m_valid = IsValid(m_cgc);
}

void TCheckCGC::SetValid(bool) {
    m_valid = IsValid(m_cgc);
}

TVerificacaoDocumento TCheckCGC::Verifica(const QString& cgc) {
    std::array<int, 14> d{};
    int n = 0;
    for (const QChar c : cgc) {
        if (c == u' ')
            continue;
        if (c < u'-' || c > u'9')
            return TVerificacaoDocumento::CaractereInvalido;
        if (c < u'0')
            continue; // "-", "." or "/"
        // Extra digits are counted without being stored, so the array is not overrun and the count
        // still fails.
        if (n < 14)
            d[n] = c.unicode() - u'0';
        ++n;
    }
    if (n == 0)
        return TVerificacaoDocumento::Valido;
    if (n != 14)
        return TVerificacaoDocumento::QuantidadeDigitos;

    // ascending weights: a remainder of 10 gives 0
    static constexpr std::array<int, 12> pesos1{6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array<int, 13> pesos2{5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int k = 0; k < 12; ++k)
        soma += d[k] * pesos1[k];
    // 112223330001 sums to 96, remainder 8; with that 8 the second sum is 166, remainder 1, so the
    // ending is 81.
    const int primeiro = soma % 11 % 10;
    soma = 0;
    for (int k = 0; k < 13; ++k)
        soma += d[k] * pesos2[k];
    const int segundo = soma % 11 % 10;
    return d[12] == primeiro && d[13] == segundo ? TVerificacaoDocumento::Valido
                                                 : TVerificacaoDocumento::DigitoVerificador;
}
