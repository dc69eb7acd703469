/*
 * Holds the tables of PIX key and account kinds and the rules applied to a key while it is typed
 * and when it is left. While typing, TeclaAceitaChavePix filters the character and
 * TextoAntesDaTeclaPix adjusts the text before it goes in; on leaving, VerificaSaidaChavePix
 * refuses the key with a message or returns it in upper case.
 */
#include "util/ChavePix.h"

namespace kerva {

const QList<TTipoChavePixInfo>& TiposChavePix() {
    // The order must follow the enum values, because TipoChavePixDoIndice uses the index as the
    // position in this list.
    static const QList<TTipoChavePixInfo> tipos{
        {TTipoChavePix::Telefone, QStringLiteral("01"), QStringLiteral("Telefone"), 14, true},
        {TTipoChavePix::Email, QStringLiteral("02"), QStringLiteral("E-mail"), 77, false},
        {TTipoChavePix::CpfCnpj, QStringLiteral("03"), QStringLiteral("CPF/CNPJ"), 14, true},
        {TTipoChavePix::Aleatoria, QStringLiteral("04"), QStringLiteral("Chave Aleatória"), 36, false},
        {TTipoChavePix::DadosBancarios, QStringLiteral("05"), QStringLiteral("Dados Bancários"), 36, false},
    };
    return tipos;
}

std::optional<TTipoChavePixInfo> TipoChavePixDoIndice(int indice) {
    if (indice < 0 || indice >= TiposChavePix().size())
        return std::nullopt;
    return TiposChavePix().at(indice);
}

std::optional<TTipoChavePixInfo> TipoChavePixDoValor(const QString& valor) {
    // Outer blanks in the given value are ignored, but "1" does not match "01".
    for (const TTipoChavePixInfo& t : TiposChavePix())
        if (t.valor == valor.trimmed())
            return t;
    return std::nullopt;
}

const QList<TTipoContaPix>& TiposContaPix() {
    static const QList<TTipoContaPix> tipos{
        {QStringLiteral("01"), QStringLiteral("Conta Corrente")},
        {QStringLiteral("02"), QStringLiteral("Conta Pagamento")},
        {QStringLiteral("03"), QStringLiteral("Conta Poupança")},
    };
    return tipos;
}

bool TeclaAceitaChavePix(TTipoChavePix tipo, QChar tecla) {
    if (tipo != TTipoChavePix::Telefone && tipo != TTipoChavePix::CpfCnpj)
        return true;
    return (tecla >= u'0' && tecla <= u'9') || tecla == u'\b';
}

QString TextoAntesDaTeclaPix(TTipoChavePix tipo, const QString& texto) {
    // A key "5" becomes "+555" before the second digit goes in; its length is then no longer 1, so
    // the prefix is not added again.
    if (tipo == TTipoChavePix::Telefone && texto.size() == 1 && texto.at(0) >= u'0' && texto.at(0) <= u'9')
        return QStringLiteral("+55") + texto;
    return texto;
}

namespace pixmsg {
QString emailIncorreto() {
    return QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
}
QString cpfCnpjTamanho() {
    return QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
}
} // namespace pixmsg

TSaidaChavePix VerificaSaidaChavePix(TTipoChavePix tipo, const QString& texto) {
    // A key of blanks counts as empty here and passes both checks.
    const QString aparado = texto.trimmed();
    if (tipo == TTipoChavePix::Email && !aparado.isEmpty() && !aparado.contains(u'@'))
        return {false, pixmsg::emailIncorreto(), {}};
    if (tipo == TTipoChavePix::CpfCnpj && !aparado.isEmpty() && aparado.size() != 11 && aparado.size() != 14)
        return {false, pixmsg::cpfCnpjTamanho(), {}};
    return {true, {}, texto.toUpper()};
}

} // namespace kerva
