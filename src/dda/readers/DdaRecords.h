#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

namespace kerva {

// Amounts of the bank files carry two implied decimals; they stay integer cents until they
// reach the database.
using Cents = qint64;

enum class DdaLayout { Bradesco500, Bradesco240, Santander240 };

int ddaBankCode(DdaLayout layout);   // 237 or 33
int ddaLineLength(DdaLayout layout); // 500 or 240

// The header of a return file: what the file row stores and what identifies the file.
// Every member is set once the header has been read, except where a layout leaves it null.
struct DdaHeader {
    int codigoBanco = 0;
    std::optional<QString> cnpjEmpresa; // company CNPJ as written in the file (trimmed)
    std::optional<qint64> codigoComunicacao;
    std::optional<qint64> numeroRetornoBanco;
    std::optional<QDate> dataArquivo;
    std::optional<QString> codigoConvenioBanco; // trimmed; the duplicate test compares it so

    // Parameters of the file row, by column name (ID_IMPORTACAO_DDA, CODIGO_EMPRESA and
    // DATA_IMPORTACAO are the import's own).
    QList<std::pair<QString, QVariant>> parameters() const;
};

// One boleto: the values of one item row. Text is trimmed and blank text is null, as the
// database would store it.
struct DdaItem {
    int line = 0;     // 1-based line of the detail record (the segment G in the 240 layouts)
    int lineH = 0;    // line of the segment H that completed it, 0 when none
    QString cnpjRoot; // first 8 characters of the supplier CNPJ, for the supplier group

    std::optional<qint64> tipoInscricaoFornecedor;
    std::optional<QString> cnpjFornecedor;
    std::optional<QString> nomeFornecedor;
    std::optional<QString> cnpjFilial;
    std::optional<qint64> codigoBancoFornecedor;
    std::optional<QString> agenciaFornecedor;
    std::optional<QString> digitoAgenciaFornecedor;
    std::optional<qint64> numeroContaFornecedor;
    std::optional<QString> digitoContaFornecedor;
    std::optional<QString> numeroPagamento;
    std::optional<QString> carteira;
    std::optional<QString> nossoNumero;
    std::optional<QString> seuNumero;
    std::optional<QDate> dataVencimento;
    std::optional<QDate> dataEmissaoDoc;
    std::optional<Cents> valorDoc; // always set by the readers
    std::optional<Cents> valorPagamento;
    std::optional<Cents> valorDesconto;
    std::optional<Cents> valorAcrescimo;
    std::optional<QString> tipoDocumento;
    std::optional<qint64> numeroNotaFiscal;
    std::optional<QString> serieNotaFiscal;
    std::optional<QString> modalidadePagamento;
    std::optional<QDate> dataEfetivacaoPag;
    std::optional<QString> moeda;
    std::optional<QString> situacaoAgendamento;
    std::optional<QString> tipoMovimento;
    std::optional<QString> codigoMovimento;
    std::optional<qint64> finalidadeDoc;
    std::optional<qint64> tipoConta;
    std::optional<qint64> reconhecimentoDivida;
    std::optional<qint64> codigoMotivoAlegacao;
    std::optional<qint64> digitoCodigoBarra;
    std::optional<QString> campoLivre;
    std::optional<QString> codigoBarraBoleto;
    std::optional<qint64> idTipoCodbar;
    std::optional<QString> fatorVencimento;

    // Parameters of the item row by column name, amounts as double and typed nulls
    // (ID_IMPORTACAO_DDA, SEQUENCIAL_TITULO_PAGAR and CODIGO_FORNECEDOR are the import's own).
    QList<std::pair<QString, QVariant>> parameters() const;
};

// One row of a bank's boleto layout (bar code kind): where a named value sits in the bar code.
struct DdaBoletoField {
    QString nomeCampo;
    int posicao = 0; // 1-based start inside the bar code
    int tamanho = 0;
    std::optional<qint64> idTipoCodbar;
};

// The bar-code layout rows of a bank (by its number), as the import reads them.
using DdaBoletoLookup = std::function<QList<DdaBoletoField>(int codigoBanco)>;

// What refused a file, in the order in which the checks run.
enum class DdaCheck {
    Unreadable,          // the file could not be read at all, or is not a regular file
    TooLarge,            // larger than any return file a bank sends
    LineLength,          // a line of the wrong length (an empty line included)
    Structure,           // a record out of its place, a trailer's count that does not match the
                         // records, no detail record, or a segment H without its G
    NotReturnFile,       // the header says it is not a return file
    Conversion,          // a field that is not the number or date it must be, or a discount
                         // that is not a part of the document's value
    BoletoNotConfigured, // the bar code's bank has no "VALOR_DOCUMENTO" layout row
};

struct DdaFailure {
    DdaCheck check = DdaCheck::Structure;
    int line = 0; // 1-based line of the file; 0 when it concerns the whole file
    QString message;
};

namespace ddamsg {
inline QString estruturaInvalida() {
    return QStringLiteral("Estrutura do arquivo inválida!");
}
inline QString naoRetorno() {
    return QStringLiteral("Atenção! Arquivo não pode ser importado porque não é um arquivo de "
                          "Retorno! Por favor, verifique! ");
}
inline QString boletoNaoConfigurado(const QString& banco) {
    return QStringLiteral("Boleto não configurado, Banco: ") + banco +
           QStringLiteral("! Por favor, verifique! ");
}
} // namespace ddamsg

// A value or the failure that prevented it.
template <class T> class DdaResult {
public:
    DdaResult(T value) : m_value(std::move(value)) {}
    DdaResult(DdaFailure failure) : m_value(std::move(failure)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_value); }
    const T& value() const { return std::get<0>(m_value); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const DdaFailure& failure() const { return std::get<1>(m_value); }

private:
    std::variant<T, DdaFailure> m_value;
};

} // namespace kerva
