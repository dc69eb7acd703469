#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// PIX keys of a payment instruction: their kinds, what may be typed into a key, and the checks
// made when a key is left. The kinds are indexed as the key-kind radio groups list them.

namespace kerva {

enum class TTipoChavePix {
    Telefone = 0,       // "01"
    Email = 1,          // "02"
    CpfCnpj = 2,        // "03"
    Aleatoria = 3,      // "04"
    DadosBancarios = 4, // "05", Banrisul only: the bank account fields are used instead
};

struct TTipoChavePixInfo {
    TTipoChavePix tipo;
    QString valor;   // stored in TIPO_CHAVE
    QString legenda; // caption of the radio item
    int tamanhoMaximo = 0;
    bool somenteDigitos = false; // only digits (and backspace) may be typed
};

// The five kinds in radio order.
const QList<TTipoChavePixInfo>& TiposChavePix();
std::optional<TTipoChavePixInfo> TipoChavePixDoIndice(int indice);
std::optional<TTipoChavePixInfo> TipoChavePixDoValor(const QString& valor); // "01" ... "05"

// Account kinds of a PIX payment (TIPO_CONTA): "01" "Conta Corrente", "02" "Conta Pagamento",
// "03" "Conta Poupança".
struct TTipoContaPix {
    QString valor;
    QString legenda;
};
const QList<TTipoContaPix>& TiposContaPix();

// Whether a typed character reaches the key ('\b' stands for backspace).
bool TeclaAceitaChavePix(TTipoChavePix tipo, QChar tecla);

// The text a key holds before a typed character is inserted: a phone key of one digit becomes
// "+55" and that digit; anything else stays as it is.
QString TextoAntesDaTeclaPix(TTipoChavePix tipo, const QString& texto);

struct TSaidaChavePix {
    bool aceita = true;
    QString mensagem; // when refused: the error the user reads
    QString texto;    // when accepted: the key as it is kept (upper case)
};

// The checks made when a key is left: an e-mail key needs "@", a CPF/CNPJ key 11 or 14
// characters (an empty key passes; the save checks required keys). An accepted key is kept in
// upper case, whatever its kind.
TSaidaChavePix VerificaSaidaChavePix(TTipoChavePix tipo, const QString& texto);

namespace pixmsg {
QString emailIncorreto();
QString cpfCnpjTamanho();
} // namespace pixmsg

} // namespace kerva
