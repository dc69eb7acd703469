#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

// Bar codes and typable lines of Brazilian payment documents:
// - collection boletos: a 44-digit bar code (bank 1-3, currency 4, general check digit 5, due-date
//   factor 6-9, amount in cents 10-19, free field 20-44) or its 47-digit typable line;
// - bills and taxes ("arrecadação", codes that begin with 8): a 44-digit bar code or a 48-digit
//   typable line of four blocks of 11 digits plus a check digit each.
// Every routine here is pure: the screens show the failures these return.

namespace kerva {

using Cents = qint64;

// A bills-and-taxes code taken apart.
struct TCodBarFEBRABAN {
    QString codigoBarra;          // the 44 digits
    QString linhaDigitavelBloco1; // 12 characters each: 11 digits of the code and their check digit
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    std::optional<QDate> DataVencimento; // none when the code carries no usable due date
    Cents Valor = 0;                     // amount in cents (characters 5-15)

    QString linhaDigitavel() const; // the four blocks joined (48 characters)
};

// Why a code was refused, in the order in which the checks run.
enum class TCodBarFalhaTipo {
    QuantidadeDigitosCodBarra, // a bar code of the wrong length (or holding a non-digit)
    QuantidadeDigitosLinha,    // a typable line longer than 47
    LinhaDigitavelIncorreta,   // a field check digit of the typable line does not match
    CodigoBarraIncorreto,      // the general check digit of a collection bar code does not match
    DigitoVerificador,         // the check digit of a bills-and-taxes bar code does not match
    BlocoTamanho,              // a bills-and-taxes block that is not 12 characters long
    Bloco1Primeiro,            // another block typed before block 1 is complete
    DigitoBloco,               // the check digit of a bills-and-taxes block does not match
    Insuficiente,              // the code is shorter than the bank's layout needs
    ValorInvalido,             // a piece of the code that a number column cannot take
};

struct TCodBarFalha {
    TCodBarFalhaTipo tipo = TCodBarFalhaTipo::QuantidadeDigitosCodBarra;
    QString mensagem;   // the text the user reads
    bool aviso = false; // shown as a warning; otherwise as an error
};

// A value or the failure that prevented it.
template <class T> class TCodBarResultado {
public:
    TCodBarResultado(T value) : m_value(std::move(value)) {}
    TCodBarResultado(TCodBarFalha failure) : m_value(std::move(failure)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_value); }
    const T& value() const { return std::get<0>(m_value); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const TCodBarFalha& failure() const { return std::get<1>(m_value); }

private:
    std::variant<T, TCodBarFalha> m_value;
};

namespace codbarmsg {
QString quantidadeDigitosCodBarra();
QString quantidadeDigitosLinha();
QString linhaDigitavelIncorreta();
QString codigoBarraIncorreto();
QString digitoVerificador();
QString blocoTamanho();
QString bloco1Primeiro();
QString digitoBloco();
QString insuficiente(int posicaoMaxima, int tamanhoTexto);
} // namespace codbarmsg

// --------------------------------------------------------------- check digits

// The ASCII digits of a text, in their order (punctuation, spaces and anything else dropped).
QString SoDigitos(const QString& texto);

// General check digit (position 5, modulo 11) of a collection bar code. Positions beyond the
// text count as 0; a text holding anything but digits is invalid.
bool CodBarraValido(const QString& codigo);

// The three field check digits (positions 10, 21 and 32, modulo 10) of a collection typable line;
// the general digit and the amount are not checked. Positions beyond the text count as 0; a text
// holding anything but digits is invalid.
bool LinhaDigitavelValida(const QString& linha);

// Check digit of a digit text by modulo 10 or 11 (any other modulus gives 0). Characters that are
// not digits are skipped.
int CalculaDigitoModulo(const QString& texto, int modulo);

// Check digit of a bank agency or account number (modulo 11, weights 2, 7, 6, 5, 4, 3, 2 on the
// number left-padded to 7 digits). None for an empty number, a non-digit or more than 7 digits.
std::optional<int> DigitoModulo11(const QString& numero);

// --------------------------------------------------------------- collection boletos

// The 44-digit bar code of a 47-digit typable line (bank and currency, general digit, due-date
// factor and amount, free field).
QString LinhaDigitavelParaCodBarra(const QString& linha);

// The checks made when a collection bar code (linhaDigitavel false) or typable line (true) is
// left: too long, or wrong check digits. None when the code passes.
std::optional<TCodBarFalha> VerificaCodBarraCobranca(const QString& texto, bool linhaDigitavel);

// --------------------------------------------------------------- bills and taxes

// Modulus of a bills-and-taxes code (or of block 1 of its typable line): 10 when the value
// identifier (third character) is 6 or 7, else 11.
int ModuloArrecadacao(const QString& codigo);

// Checks a 44-digit bills-and-taxes bar code and takes it apart: blocks with their check digits,
// amount, and the due date when the code carries one that is not before the title's issue date
// (an invalid dataEmissao sets no lower limit).
TCodBarResultado<TCodBarFEBRABAN> DecompoeCodBarArrecadacao(const QString& codigo, const QDate& dataEmissao);

// Whether a bills-and-taxes bar code carries a due date not before the title's issue date.
bool VencimentoNoCodBarra(const QString& codigo, const QDate& dataEmissao);

// The checks made when block `bloco` (1 to 4) of a bills-and-taxes typable line is left. The
// result holds the 44-digit bar code once the four blocks together are 48 characters long
// (the caller then runs the bar-code checks on it), and nothing otherwise; a block whose first
// 11 characters are blank is not checked.
TCodBarResultado<std::optional<QString>> VerificaBlocoArrecadacao(const QStringList& blocos, int bloco);

// --------------------------------------------------------------- configurable split

// One row of a bank's boleto layout: a piece of the code that goes into a column of the
// payment-instruction row.
struct TConfigBoleto {
    std::optional<qint64> idTipoCodbar;
    int tipo = 0; // 0 bar code, 1 typable line
    int ordem = 0;
    QString nomeCampo;
    int posicao = 0; // 1-based
    int tamanho = 0;
    QString descricao;
};

enum class TTipoCampoBoleto { Texto, Flutuante };

// column := valor (a QString for a text column, a double for a floating one, null to clear)
struct TAtribuicaoCampo {
    QString nomeCampo;
    QVariant valor;
};

struct TDivisaoCodBarra {
    int posicaoMaxima = 0;               // largest position + size - 1 of the layout rows
    QStringList camposLimpos;            // every column the layout names, cleared first
    QList<TAtribuicaoCampo> atribuicoes; // then these, in order
};

// Splits a collection code by the layout rows of a bar-code type and layout kind (the rows of
// other types or kinds are ignored), in Ordem order. A column named twice gets its pieces joined;
// VALOR_DOCUMENTO takes its (first) piece as cents. tipoCampo tells a column's kind (text when
// not given). Refused when the code is shorter than the layout reaches, or when a number column
// gets a piece that is not a number.
TCodBarResultado<TDivisaoCodBarra>
DivideCodBarraBoleto(const QList<TConfigBoleto>& layout, std::optional<qint64> idTipoCodbar, int tipo,
                     const QString& texto,
                     const std::function<TTipoCampoBoleto(const QString& nomeCampo)>& tipoCampo = {});

} // namespace kerva
