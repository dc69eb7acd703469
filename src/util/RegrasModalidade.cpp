/*
 * Checks one payment-instruction row and hands back the first failure, or nullopt when the row
 * passes. The rules reach the row through TLinhaModalidade, whose two callbacks read and write
 * columns by name, so nothing is kept here between calls. Bank and modality codes pick the branch;
 * a blank or non-numeric code turns into 0 or -1, which matches no bank branch and no modality
 * range. Some checks also write corrections into the row, and what was written stays there even if
 * a later step refuses the row, so the order of the steps matters.
 */
#include "util/RegrasModalidade.h"

#include "util/CheckCGC.h"
#include "util/CheckCPF.h"
#include "util/CodBarras.h"

#include <cmath>
#include <initializer_list>

namespace kerva {

namespace {

TFalhaModalidade aviso(const QString& mensagem, TFalhaModalidade::Foco foco = TFalhaModalidade::Nenhum) {
    return {mensagem, TFalhaModalidade::Aviso, foco};
}
TFalhaModalidade erro(const QString& mensagem) {
    return {mensagem, TFalhaModalidade::Erro, TFalhaModalidade::Nenhum};
}

// The modality code as a number (-1 when it is none: "TED", blank).
int codigoModalidade(const TLinhaModalidade& l) {
    // Read as a number, "05" and "5" are the same modality here, whereas ChecaPix and
    // ChecaDadosBancarios compare the code as text.
    bool ok = false;
    const int n = l.Texto(QStringLiteral("MODALIDADE_PAGAMENTO")).toInt(&ok);
    return ok ? n : -1;
}

// Both ends of a range belong to it: {16, 18} takes 16, 17 and 18. The -1 of a non-numeric
// modality falls in none of the ranges used below, so such a row does not get their exemption.
bool entre(int n, std::initializer_list<std::pair<int, int>> faixas) {
    for (const auto& [de, ate] : faixas)
        if (n >= de && n <= ate)
            return true;
    return false;
}

// Account kind "1" / "2" as the PIX rows store it.
void tipoContaDoisDigitos(TLinhaModalidade& l) {
    // A kind already stored as "01" or "02" matches neither test, so running this again on the
    // same row changes nothing.
    const QString tipo = l.Texto(QStringLiteral("TIPO_CONTA"));
    if (tipo == QLatin1String("1") || tipo == QLatin1String("2"))
        l.Define(QStringLiteral("TIPO_CONTA"), QStringLiteral("0") + tipo);
}

// Goes through Texto, so null, empty and blanks-only columns all count as missing.
bool vazio(const TLinhaModalidade& l, const char* coluna) {
    return l.Texto(QString::fromLatin1(coluna)).isEmpty();
}

// A slip date "greater than 0": set and after the zero day of the calendar.
bool dataPreenchida(const QVariant& v) {
    if (v.isNull())
        return false;
    // The comparison is strict: a date column holding the zero day, 30/12/1899, counts as not
    // filled, just like null or an unreadable date.
    const QDate d = v.toDate();
    return d.isValid() && d > QDate(1899, 12, 30);
}

// Modality 11 of the slip banks: bar code, due date and payment date.
TResultadoModalidade dadosBoleto(const TLinhaModalidade& l) {
    // The three fields are tested in this order and the first one missing decides the message, so
    // a row lacking both dates is told about the due date first.
    if (vazio(l, "CODIGO_BARRA_BOLETO"))
        return erro(
            QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    if (!dataPreenchida(l.Valor(QStringLiteral("DATA_VENCIMENTO_BOLETO"))))
        return erro(
            QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (!dataPreenchida(l.Valor(QStringLiteral("DATA_PAGAMENTO_BOLETO"))))
        return erro(
            QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
    return std::nullopt;
}

} // namespace

QString TLinhaModalidade::Texto(const QString& coluna) const {
    const QVariant v = Valor(coluna);
    return v.isNull() ? QString() : v.toString().trimmed();
}

int TLinhaModalidade::Inteiro(const QString& coluna) const {
    bool ok = false;
    // Read as a double and then cut to an integer, so a code that arrives from a numeric column as
    // "237.0" still gives 237.
    const double n = Texto(coluna).toDouble(&ok);
    return ok ? int(n) : 0;
}

qint64 Arredonda(double valor) {
    // nearbyint rounds ties to even in the default rounding mode
    return qint64(std::nearbyint(valor * 100.0));
}

qint64 Centavos(const QVariant& valor) {
    if (valor.isNull())
        return 0;
    // llround takes halves away from zero, unlike Arredonda: 0.125 becomes 12.5 and then 13 here,
    // but 12 there. The two are not interchangeable when comparing amounts.
    return qint64(std::llround(valor.toDouble() * 100.0));
}

TResultadoModalidade ValidaDocumentoFavorecido(const TLinhaModalidade& l, bool validar) {
    if (!validar)
        return std::nullopt;
    const QString nome = l.Texto(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
    const QString documento = l.Texto(QStringLiteral("CNPJ_CPF_FAVORECIDO"));
    // With both columns blank there is no favoured party to check. A name without a document goes
    // on to the checks below, where a company ("J") is refused for the blank document.
    if (nome.isEmpty() && documento.isEmpty())
        return std::nullopt;
    // Anything other than exactly "J", a blank person type included, is checked as a CPF.
    if (l.Texto(QStringLiteral("TIPO_PESSOA_FAVORECIDO")) == QLatin1String("J")) {
        if (documento.isEmpty() || !TCheckCGC::IsValid(documento))
            return erro(QStringLiteral("CNPJ do Favorecido inválido !"));
    } else if (!TCheckCPF::IsValid(documento)) {
        return erro(QStringLiteral("CPF do Favorecido inválido !"));
    }
    return std::nullopt;
}

TResultadoModalidade ChecaPix(TLinhaModalidade& l) {
    const int banco = l.Inteiro(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (banco != 341 && banco != 237)
        return std::nullopt;
    const QString forma = l.Texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    if (forma == QLatin1String("45")) {
        const QString tipoChave = l.Texto(QStringLiteral("TIPO_CHAVE"));
        const QString chave = l.Texto(QStringLiteral("CHAVE_PIX"));
        // This return comes before the account kind is rewritten, so a row refused here keeps
        // TIPO_CONTA as it was; the later refusals leave it in the two-digit form.
        if (!tipoChave.isEmpty() && chave.isEmpty())
            return aviso(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
        tipoContaDoisDigitos(l);
        if (tipoChave == QLatin1String("02") && !chave.contains(u'@'))
            return erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
        // Key kind "03" is tested by length alone: 11 or 14 characters of the trimmed text.
        if (tipoChave == QLatin1String("03") && chave.size() != 11 && chave.size() != 14)
            return erro(QStringLiteral(
                "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
        // A key kind without a key has already returned above, so a blank key reaches this line
        // only together with a blank kind. Both are still tested because a key can also come
        // without its kind.
        const bool faltaComum = tipoChave.isEmpty() || chave.isEmpty() || vazio(l, "FINALIDADE_DOC");
        if (banco == 341 && faltaComum)
            return aviso(
                QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                               "para a modalidade 45.\r\nFavor Verificar!"));
        // Bank 237 asks for the account kind on top of the common fields, which is why it has its
        // own condition and message. Bank 341 accepts a blank TIPO_CONTA.
        if (banco == 237 && (faltaComum || vazio(l, "TIPO_CONTA")))
            return aviso(
                QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço "
                               "são obrigatórios para a modalidade 45.\r\nFavor Verificar!"));
    } else if (forma == QLatin1String("47")) {
        tipoContaDoisDigitos(l);
        // Modality 47 pays by the QR code, so PIX_QRCODE takes the place of the key kind and key
        // that modality 45 requires.
        const bool faltaComum = vazio(l, "PIX_QRCODE") || vazio(l, "FINALIDADE_DOC");
        if (banco == 341 && faltaComum)
            return aviso(QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a "
                                        "modalidade 47.\r\nFavor Verificar!"));
        if (banco == 237 && (faltaComum || vazio(l, "TIPO_CONTA")))
            return aviso(QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são "
                                        "obrigatórios para a modalidade 47.\r\nFavor Verificar!"));
    }
    return std::nullopt;
}

TResultadoModalidade ChecaFavorecidoPorBanco(TLinhaModalidade& l, bool validar) {
    const int m = codigoModalidade(l);
    switch (l.Inteiro(QStringLiteral("CODIGO_BANCO_MODALIDADE"))) {
    case 237:
        // For 237 the PIX rules come before the document check; for 341 it is the other way round.
        // When a row breaks both, that order decides which message the user gets.
        if (auto f = ChecaPix(l))
            return f;
        return ValidaDocumentoFavorecido(l, validar);
    case 399:
        // Purpose "22" is what exempts a row of this bank from the document check; the modality
        // plays no part.
        if (l.Texto(QStringLiteral("FINALIDADE_DOC")) != QLatin1String("22"))
            return ValidaDocumentoFavorecido(l, validar);
        return std::nullopt;
    case 1:
        // The ranges list the modalities exempt from the document check. For bank 1, modality 18
        // passes unchecked while 19 has its document validated.
        if (!entre(m, {{11, 11}, {16, 18}, {21, 24}}))
            return ValidaDocumentoFavorecido(l, validar);
        return std::nullopt;
    case 275:
        if (!entre(m, {{16, 18}, {22, 27}}))
            return ValidaDocumentoFavorecido(l, validar);
        return std::nullopt;
    case 409:
        if (!entre(m, {{5, 7}}))
            return ValidaDocumentoFavorecido(l, validar);
        return std::nullopt;
    case 341:
        // The exemption covers the document alone: ChecaPix still runs afterwards. Modalities 45
        // and 47 are outside these ranges, so PIX rows of 341 go through both checks.
        if (!entre(m, {{16, 19}, {22, 22}, {25, 25}, {27, 28}}))
            if (auto f = ValidaDocumentoFavorecido(l, validar))
                return f;
        return ChecaPix(l);
    default:
        return std::nullopt;
    }
}

TResultadoModalidade ChecaTotalTitulo(double lancado, double valorAntigo, double valorNovo,
                                      double valorLiquidoTitulo) {
    // The old value is taken out before the new one goes in, so an edited row is not counted
    // twice: 100.00 already there, with this row going from 30.00 to 50.00, gives 120.00.
    const double total = lancado - valorAntigo + valorNovo;
    // Comparing whole cents keeps binary fractions from refusing an exact match: 0.1 + 0.2 is
    // slightly above 0.3 as a double, but both sides round to 30. An equal total passes.
    if (Arredonda(total) > Arredonda(valorLiquidoTitulo))
        return aviso(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"),
                     TFalhaModalidade::Valor);
    return std::nullopt;
}

TResultadoModalidade ChecaValorBoleto(const TLinhaModalidade& l, const QVariant& valor,
                                      const QVariant& valorAberto, const QVariant& valorAtualizado) {
    if (l.Inteiro(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 33)
        return std::nullopt;
    const qint64 documento = Centavos(l.Valor(QStringLiteral("VALOR_DOCUMENTO")));
    // Centavos gives 0 for null, so a row without a slip amount has nothing to compare and passes.
    if (documento <= 0)
        return std::nullopt;
    // One match among the three values is enough. Null values are skipped, and if all three are
    // null the row ends in the warning.
    for (const QVariant& v : {valor, valorAberto, valorAtualizado})
        if (!v.isNull() && Centavos(v) == documento)
            return std::nullopt;
    return aviso(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha "
                                "digitável do Boleto. Verifique!"),
                 TFalhaModalidade::FormaLancamento);
}

TResultadoModalidade ChecaDadosBancarios(TLinhaModalidade& l, const QString& leiaute, bool validar) {
    const QString forma = l.Texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    const int bancoFornecedor = l.Inteiro(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));

    // 5. Bradesco account digits
    if (bancoFornecedor == 237 && forma == QLatin1String("31")) {
        // This step looks at the supplier's bank, not the paying one, and runs before the paying
        // bank is required; the digits it computes stay in the row even when the next step refuses
        // it.
        const QString conta = l.Texto(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"));
        // Punctuation has to be refused before the digits are computed: DigitoModulo11 gives none
        // for text with a non-digit, and the old check digit would then stay beside the account
        // without any message.
        if (conta.contains(u'.') || conta.contains(u'-'))
            return aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                         QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        // a number outside the rule (not digits, more than 7 of them) keeps the digit it has
        if (const auto d = DigitoModulo11(l.Texto(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"))))
            l.Define(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QString::number(*d));
        if (const auto d = DigitoModulo11(conta))
            l.Define(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), QString::number(*d));
    }

    // 6. the paying bank
    if (vazio(l, "CODIGO_BANCO_MODALIDADE"))
        return erro(QStringLiteral("É necessário informar o Banco! "));
    const int banco = l.Inteiro(QStringLiteral("CODIGO_BANCO_MODALIDADE"));

    // 7. same-bank rules
    if (banco == 409 && Em(forma, {"02", "03", "04"}) && bancoFornecedor != 409)
        return aviso(QStringLiteral(
            "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
    // Modalities are compared as two-character text, so "1" would not match "01". This group needs
    // the supplier's account at bank 399 itself, and the next one needs it at another bank.
    if (banco == 399 && Em(forma, {"01", "02", "05", "07", "34", "30"}) && bancoFornecedor != banco)
        return aviso(QStringLiteral(
            "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
    if (banco == 399 && Em(forma, {"03", "31"}) && bancoFornecedor == banco)
        return aviso(QStringLiteral(
            "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));

    // 8. slip data
    if (banco == 33 && !Em(forma, {"11", "30", "31"}))
        l.Define(QStringLiteral("CODIGO_BARRA_BOLETO"), QVariant());
    if (banco == 237 && leiaute.trimmed() == QLatin1String("CNAB 240")) {
        // Filled in only when blank, so a slip bank already in the row is kept. It is written
        // before the slip check and remains even if that check fails.
        if (vazio(l, "CODIGO_BANCO"))
            l.Define(QStringLiteral("CODIGO_BANCO"), banco);
        if (forma == QLatin1String("11"))
            if (auto f = dadosBoleto(l))
                return f;
    }
    if (banco == 756) {
        // ChecaFavorecidoPorBanco lets 756 through its default branch, so the document is checked
        // here, ahead of this bank's writes.
        if (auto f = ValidaDocumentoFavorecido(l, validar))
            return f;
        if (vazio(l, "CODIGO_BANCO"))
            l.Define(QStringLiteral("CODIGO_BANCO"), 756);
        if (forma == QLatin1String("11"))
            if (auto f = dadosBoleto(l))
                return f;
        // Reached once the slip data has passed. Modality 16 alone keeps its tribute and INSS
        // columns; for the others they are set to null so that values from an earlier modality do
        // not linger in the row.
        if (forma != QLatin1String("16"))
            for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                  "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                l.Define(QString::fromLatin1(c), QVariant());
    }
    return std::nullopt;
}

} // namespace kerva
