#pragma once

// The rules of a payable title's payment-instruction rows, without screen or database: the
// favoured party's document, the PIX rows of the banks that send them, the total of the rows
// against the title, the bank-slip amount and the bank data each paying bank asks for.
//
// A rule reads and writes the row through TLinhaModalidade (column names as in
// KERVA_FIN.TITULO_PAGAR_MODALIDADE and the instruction query). It returns the first failure,
// or nothing when the row passes; what the rule corrects in the row (account kind "1" -> "01",
// computed digits, cleared columns, the bank of the slip) it writes before returning.

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>

namespace kerva {

// Whether a code is one of the listed ones.
inline bool Em(const QString& codigo, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

class TLinhaModalidade {
public:
    using Leitor = std::function<QVariant(const QString&)>;
    using Escritor = std::function<void(const QString&, const QVariant&)>;
    TLinhaModalidade(Leitor le, Escritor escreve) : m_le(std::move(le)), m_escreve(std::move(escreve)) {}

    QVariant Valor(const QString& coluna) const { return m_le(coluna); }
    QString Texto(const QString& coluna) const; // trimmed; empty for null
    int Inteiro(const QString& coluna) const;   // 0 for null, blank or not a number
    void Define(const QString& coluna, const QVariant& valor) { m_escreve(coluna, valor); }

private:
    Leitor m_le;
    Escritor m_escreve;
};

// What a refused row shows: a warning or an error, and the control of the modality screen that
// takes the focus.
struct TFalhaModalidade {
    enum Tipo { Aviso, Erro };
    enum Foco { Nenhum, Valor, FormaLancamento };
    QString mensagem;
    Tipo tipo = Aviso;
    Foco foco = Nenhum;
};
using TResultadoModalidade = std::optional<TFalhaModalidade>;

// Amount in cents of 100 x value rounded half to even (0.125 -> 12, 0.375 -> 38).
qint64 Arredonda(double valor);
// Amount in cents of a value taken with two decimals (as its text "0.00" would give it).
qint64 Centavos(const QVariant& valor);

// The favoured party's CPF or CNPJ (only when `validar`, configuration validar_cnpj_cpf 1, and
// only when the row names a favoured party or holds a document).
TResultadoModalidade ValidaDocumentoFavorecido(const TLinhaModalidade& linha, bool validar);

// The PIX rows (modalities 45 and 47) of paying banks 341 and 237; other rows pass.
TResultadoModalidade ChecaPix(TLinhaModalidade& linha);

// Check 1: the favoured party by paying bank (the document check where the bank asks for it,
// the PIX rows of 341 and 237). Bank 756 checks the document with its slip data (check 8).
TResultadoModalidade ChecaFavorecidoPorBanco(TLinhaModalidade& linha, bool validarDocumento);

// Check 3: the rows' total after this row against the title's net value, both rounded to cents.
// `lancado` is what the stored rows already give (total less rejected less paid), `valorAntigo`
// the row's value as read (0 for a new row).
TResultadoModalidade ChecaTotalTitulo(double lancado, double valorAntigo, double valorNovo,
                                      double valorLiquidoTitulo);

// Check 4: the slip's amount against the title's value, open value or updated value.
TResultadoModalidade ChecaValorBoleto(const TLinhaModalidade& linha, const QVariant& valor,
                                      const QVariant& valorAberto, const QVariant& valorAtualizado);

// Checks 5 to 8: the Bradesco account digits, the paying bank, the same-bank rules and the slip
// data (`leiaute` the paying bank's electronic-payment layout, "CNAB 240" for Bradesco's).
TResultadoModalidade ChecaDadosBancarios(TLinhaModalidade& linha, const QString& leiaute,
                                         bool validarDocumento);

} // namespace kerva
