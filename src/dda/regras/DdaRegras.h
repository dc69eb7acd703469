#pragma once

#include <QString>

#include <optional>

// The rules of marking DDA items for payment and of linking them to titles, over plain values:
// amounts in integer cents, no database and no widgets. The DDA screen, its selection buttons
// and the command line ask these functions and apply their verdicts.
namespace kerva::dda {

using Cents = qint64;

// A money value read from the database (a double carrying two decimals) in cents.
Cents Centavos(double valor);
// Cents as the database writes a plain decimal: "12.50", "-0.10", "1234.00".
QString TextoDecimal(Cents valor);

// ------------------------------------------------------------------------------ marking

// Another boleto that already marks the same title for payment.
struct BoletoMarcado {
    qint64 item = 0;         // ID_IMPORTACAO_DDA_ITEM
    QString nossoNumero;     // may be empty
    QString numeroPagamento; // may be empty
    QString fornecedor;      // NOME_FORNECEDOR, may be empty
    std::optional<Cents> valorDocumento;
};

// An item about to be marked, with what the database says of its title.
struct ItemParaMarcar {
    std::optional<qint64> titulo;             // CHAVE_TIT; none, or 0, means not linked
    Cents valorDocumento = 0;                 // VALOR_DOC
    std::optional<Cents> valorAbertoTitulo;   // the title's open value today; none: no such title
    std::optional<BoletoMarcado> outroBoleto; // an other item marking the same title
};

// The parameters of the installation and the user that the marking rule reads.
struct RegrasMarcacao {
    bool similaridade = false;     // UTILIZA_SIMILARIDADE = 1
    bool permissaoSimilar = false; // PERMISSAO_SIMILAR_USUARIO > 0
};

enum class Veredicto {
    Permitido,
    SemTitulo,           // no title linked
    TituloJaMarcado,     // the title is marked through another boleto: it would be paid twice
    SemPermissaoSimilar, // a value different from the title's needs the user's permission
};

// May the item be marked for payment? The checks in the order they are made: a linked title,
// no other boleto marking the same title, and, with similar titles in use, a document value
// equal to the title's open value (at two decimals) unless the user may link similar titles.
Veredicto PodeMarcar(const ItemParaMarcar& item, const RegrasMarcacao& regras);

// The message that tells the user why an item was not marked; empty for Permitido
// (TituloJaMarcado names the item's title and the other boleto).
QString MensagemVeredicto(Veredicto v, const ItemParaMarcar& item);

// How the other boleto is named to the user: its nosso número, else its payment number, else
// its item number; then the supplier and the document value when known.
QString DescricaoBoleto(const BoletoMarcado& boleto);

// ------------------------------------------------------------------------------ occurrence

// The occurrence that marking records when the title's open value differs from the document
// value: a discount of the difference when the title is open for more, an increase when for
// less, nothing when they are equal or the title is not found.
struct OcorrenciaDiferenca {
    enum Tipo { Nenhuma, Desconto, Acrescimo };
    Tipo tipo = Nenhuma;
    Cents complemento = 0; // always positive when there is one
};
OcorrenciaDiferenca OcorrenciaDaDiferenca(std::optional<Cents> valorAberto, Cents valorDocumento);

// ------------------------------------------------------------------------------ a typed key

// The title key typed into the "Chave" cell: a positive whole number, blanks around it allowed;
// none for anything else.
std::optional<qint64> LeChaveDigitada(const QString& texto);

// The margin of similar values as a number of hundredths of a percent (5 % is 500).
qint64 MargemCentesimos(double margemPercentual);

// Is a title open for `valorAberto` acceptable for a document of `valorDocumento`? Without
// similar titles, an open value of at least the document value; with them, an open value within
// the margin around the document value, both limits included.
bool ValorDoTituloAceito(Cents valorAberto, Cents valorDocumento, bool similaridade, qint64 margemCentesimos);

// ------------------------------------------------------------------------------ bulk marking

// What the selection buttons could not mark, by reason.
struct ItensPulados {
    int semTitulo = 0;
    int tituloJaMarcado = 0;
    int semPermissaoSimilar = 0;
    int recusadosServidor = 0; // the server refused the save (the first error is kept)
    QString primeiroErro;
    int total() const { return semTitulo + tituloJaMarcado + semPermissaoSimilar + recusadosServidor; }
    void conta(Veredicto v);
};

// The message after a selection button skipped items; empty when none was skipped.
QString MensagemItensPulados(const ItensPulados& pulados);

} // namespace kerva::dda
