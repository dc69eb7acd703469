/*
 * Decides how an occurrence's complement is entered and stored, and under what name and path an
 * attachment is written out. The functions share no state and work on their arguments alone:
 * CaminhoAnexoTemporario passes the stored name through NomeArquivoSeguro and composes a path, but
 * creates no folder or file. When ComplementoNumerico returns nothing, MensagemComplementoNumerico
 * supplies the text for the user.
 */
#include "payables/regras/RegrasOcorrenciaAnexo.h"

#include <QLocale>
#include <QRegularExpression>

namespace kerva::payables {

ModoComplemento ModoDoComplemento(int complemento, const QString& tipoComplemento,
                                  const QString& campoModificacao) {
    // Kind and field count only when complemento is exactly 1: (0, "D", "") gives Ponto, while (1,
    // " c ", "r") gives NumeroBanco. Unknown kinds, and "C" with another field, end in Livre.
    if (complemento != 1)
        return ModoComplemento::Ponto;
    const QString tipo = tipoComplemento.trimmed().toUpper();
    const QString campo = campoModificacao.trimmed().toUpper();
    if (tipo == QLatin1String("D"))
        return ModoComplemento::Data;
    if (tipo == QLatin1String("V"))
        return ModoComplemento::Ponto;
    if (tipo == QLatin1String("N"))
        return ModoComplemento::Numero;
    if (tipo == QLatin1String("C")) {
        if (campo == QLatin1String("U"))
            return ModoComplemento::NumeroTitulo;
        if (campo == QLatin1String("R"))
            return ModoComplemento::NumeroBanco;
        if (campo == QLatin1String("G"))
            return ModoComplemento::PontoFixo;
    }
    return ModoComplemento::Livre;
}

std::optional<QString> ComplementoNumerico(const QString& digitado) {
    QString t = digitado.trimmed();
    t.remove(QLatin1Char(' '));
    // With a comma present, dots can only separate thousands; without one, a dot is the decimal
    // point. So "1.234,56" becomes "1234.56", but "1.234" is refused, having three digits after
    // its point.
    static const QRegularExpression virgula(QStringLiteral("^([0-9]{1,3}(\\.[0-9]{3})+|[0-9]+),[0-9]{0,2}$"));
    static const QRegularExpression ponto(QStringLiteral("^[0-9]+(\\.[0-9]{0,2})?$"));
    QString normal;
    if (virgula.match(t).hasMatch()) {
        normal = t;
        normal.remove(QLatin1Char('.'));
        normal.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (ponto.match(t).hasMatch()) {
        normal = t;
    } else {
        return std::nullopt;
    }
    // whole part and up to two decimals, written with exactly two
    const int sep = normal.indexOf(QLatin1Char('.'));
    QString inteiro = sep < 0 ? normal : normal.left(sep);
    QString decimais = sep < 0 ? QString() : normal.mid(sep + 1);
    // The last digit is kept even when it is zero: "007,5" ends as "7.50" and "0,5" as "0.50".
    while (inteiro.size() > 1 && inteiro.startsWith(QLatin1Char('0')))
        inteiro.remove(0, 1);
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    decimais = decimais.leftJustified(2, QLatin1Char('0'));
    return inteiro + QLatin1Char('.') + decimais;
}

QString MensagemComplementoNumerico(const QString& descricaoTipo, const QString& digitado) {
    // Both texts go into a single arg() call, so a "%2" inside the description is not taken for a
    // placeholder.
    return QStringLiteral("O complemento da ocorrência \"%1\" deve ser um valor (por exemplo 12,50): \"%2\" "
                          "não é um valor. Por favor, verifique!")
        .arg(descricaoTipo.trimmed(), digitado);
}

QString MensagemAnexoGrande(qint64 tamanho) {
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral(
               "OPERAÇÃO NÃO PERMITIDA! O arquivo tem %1 MB; o tamanho máximo de um anexo é %2 MB. "
               "Nada foi gravado.")
        .arg(br.toString(double(tamanho) / (1024.0 * 1024.0), 'f', 1))
        .arg(TamanhoMaximoAnexo / (1024 * 1024));
}

QString NomeArquivoSeguro(const QString& nomeArmazenado) {
    QString nome = nomeArmazenado;
    // Backslashes are turned first so that one search finds the last separator of either kind;
    // with none, lastIndexOf gives -1 and the whole name stays. For example "C:\docs\nota?.pdf. "
    // ends as "nota.pdf".
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
    QString limpo;
    limpo.reserve(nome.size());
    for (const QChar c : std::as_const(nome)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral(":*?\"<>|").contains(c))
            continue;
        limpo += c;
    }
    // no blanks at the ends, no dots at the end: ".", ".." and "name." are not names a folder keeps
    while (!limpo.isEmpty() && limpo.front().isSpace())
        limpo.remove(0, 1);
    // Trimming comes after the filter because a removed character can expose a dot or blank: "a.?"
    // becomes "a." and then "a".
    while (!limpo.isEmpty() && (limpo.back() == QLatin1Char('.') || limpo.back().isSpace()))
        limpo.chop(1);
    return limpo.isEmpty() ? QStringLiteral("anexo") : limpo;
}

QString CaminhoAnexoTemporario(const QString& pastaTemporaria, const QString& origem, qint64 chave,
                               const QString& nomeArmazenado) {
    QString pasta = pastaTemporaria;
    while (pasta.size() > 1 && pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    // Any origin other than exactly "N" gets "T". The letter keeps equal keys of the two origins
    // in separate folders, such as N15 and T15.
    const QString prefixo = origem == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("T");
    return pasta + QStringLiteral("/kerva-anexos/") + prefixo + QString::number(chave) + QLatin1Char('/') +
           NomeArquivoSeguro(nomeArmazenado);
}

} // namespace kerva::payables
