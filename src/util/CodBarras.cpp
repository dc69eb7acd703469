/*
 * Checks, converts and splits bar codes and typable lines of collection boletos and of bills and
 * taxes. Collection codes go through VerificaCodBarraCobranca, which picks the modulo 11 test of a
 * bar code or the modulo 10 tests of a line. For bills and taxes the third digit chooses the
 * modulo, and the same modulo serves the code's general digit and its four blocks.
 * DivideCodBarraBoleto stands apart: it cuts a text into named columns by a configurable layout
 * and tests no check digit. Refusals come back as values with a ready message.
 */
#include "util/CodBarras.h"

#include <QHash>

#include <algorithm>

namespace kerva {

namespace {

// An empty text passes, so callers that need digits must test the length too.
bool somenteDigitos(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The digit at a 1-based position; 0 beyond the text. Only called on digit texts.
int digitoEm(const QString& texto, int posicao) {
    return posicao <= texto.size() ? texto.at(posicao - 1).unicode() - u'0' : 0;
}

// Modulo 10 digit of a field of a collection typable line: weights 2, 1, 2, ... from the field's
// rightmost digit, products above 9 replaced by the sum of their digits.
int digitoCampo(const QString& linha, int inicio, int fim) {
    int soma = 0;
    int peso = 2;
    for (int p = fim; p >= inicio; --p) {
        const int produto = digitoEm(linha, p) * peso;
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    // The distance to the next ten: 25 gives 30 - 25 = 5. A sum ending in 0 is split off because
    // the formula would give 10.
    return soma % 10 == 0 ? 0 : (soma / 10 + 1) * 10 - soma;
}

// The due date a bills-and-taxes code may carry: YYYYMMDD at characters 20-27, or 24-31 for
// segment 6.
std::optional<QDate> dataCandidata(const QString& codigo, const QDate& dataEmissao) {
    // Reading the second character needs a text that long; both callers check for 44 characters
    // first.
    const QString texto = codigo.at(1) == u'6' ? codigo.mid(23, 8) : codigo.mid(19, 8);
    if (!somenteDigitos(texto))
        return std::nullopt;
    const QDate data = QDate::fromString(texto, QStringLiteral("yyyyMMdd"));
    // These eight digits may be something other than a date, so a value with month 13, or a day
    // before a known issue date, counts as no due date.
    if (!data.isValid() || (dataEmissao.isValid() && data < dataEmissao))
        return std::nullopt;
    return data;
}

TCodBarFalha falha(TCodBarFalhaTipo tipo, QString mensagem, bool aviso = false) {
    return TCodBarFalha{tipo, std::move(mensagem), aviso};
}

// "0.##": at most two decimals, no trailing zeros.
QString formata0Cerquilha(double valor) {
    // The two fixed decimals stop the loop at the point: 100.00 becomes 100, and 12.50 becomes
    // 12.5.
    QString s = QString::number(valor, 'f', 2);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

std::optional<double> numero(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

QString SoDigitos(const QString& texto) {
    QString d;
    d.reserve(texto.size());
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            d += c;
    return d;
}

QString TCodBarFEBRABAN::linhaDigitavel() const {
    return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 + linhaDigitavelBloco4;
}

namespace codbarmsg {
QString quantidadeDigitosCodBarra() {
    return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
}
QString quantidadeDigitosLinha() {
    return QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
}
QString linhaDigitavelIncorreta() {
    return QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
}
QString codigoBarraIncorreto() {
    return QStringLiteral(
        "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
}
QString digitoVerificador() {
    return QStringLiteral("Atenção! Dígito Verificador não confere!");
}
QString blocoTamanho() {
    return QStringLiteral(
        "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
}
QString bloco1Primeiro() {
    return QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. "
                          "Por favor verifique.");
}
QString digitoBloco() {
    return QStringLiteral("Atenção! Dígito Verificardo não confere!");
}
QString insuficiente(int posicaoMaxima, int tamanhoTexto) {
    return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                          "parametrização desse banco!\rExistem campos parametrizados que vão até a "
                          "posição ") +
           QString::number(posicaoMaxima) + QStringLiteral(" e o código de barras informado possui apenas ") +
           QString::number(tamanhoTexto) + QStringLiteral(" posições.");
}
} // namespace codbarmsg

// --------------------------------------------------------------- check digits

bool CodBarraValido(const QString& codigo) {
    if (!somenteDigitos(codigo))
        return false;
    int soma = 0;
    int peso = 2;
    for (int p = 44; p >= 1; --p) {
        // Position 5 is the check digit itself; it is left out without using up a weight.
        if (p == 5)
            continue;
        soma += digitoEm(codigo, p) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // A sum of 25 leaves 3 and gives 8. Remainders 0, 1 and 10 give 1, so the digit is never 0 and
    // a text of fewer than five characters, read as 0 there, fails.
    const int digito = r >= 2 && r <= 9 ? 11 - r : 1;
    return digitoEm(codigo, 5) == digito;
}

bool LinhaDigitavelValida(const QString& linha) {
    if (!somenteDigitos(linha))
        return false;
    // Positions 33 to 47 are outside the three fields; LeBoletoCobranca covers them by running
    // CodBarraValido on the converted code.
    return digitoCampo(linha, 1, 9) == digitoEm(linha, 10) &&
           digitoCampo(linha, 11, 20) == digitoEm(linha, 21) &&
           digitoCampo(linha, 22, 31) == digitoEm(linha, 32);
}

int CalculaDigitoModulo(const QString& texto, int modulo) {
    if (modulo != 10 && modulo != 11)
        return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar c = texto.at(i);
        // A separator is passed over without moving the weight, so 1.2 gives the same digit as 12.
        if (c < u'0' || c > u'9')
            continue;
        const int produto = (c.unicode() - u'0') * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    // For 12, modulo 10 sums 4 + 1 = 5 and gives 5; modulo 11 sums 4 + 3 = 7 and gives 4.
    const int r = soma <= 0 ? 0 : soma % modulo;
    if (r == 0)
        return 0;
    if (modulo == 10)
        return 10 - r;
    // Remainder 1 would give 10, which does not fit one digit, so it becomes 0.
    return r == 1 ? 0 : 11 - r;
}

std::optional<int> DigitoModulo11(const QString& numero) {
    if (numero.isEmpty() || numero.size() > 7 || !somenteDigitos(numero))
        return std::nullopt;
    // Padding on the left keeps the last digit on the last weight: 1234 becomes 0001234, sums 5 +
    // 8 + 9 + 8 = 30, leaves 8 and gives 3.
    const QString d = numero.rightJustified(7, u'0');
    static constexpr int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int k = 0; k < 7; ++k)
        soma += (d.at(k).unicode() - u'0') * pesos[k];
    const int r = soma % 11;
    return r <= 1 ? 0 : 11 - r;
}

// --------------------------------------------------------------- collection boletos

QString LinhaDigitavelParaCodBarra(const QString& linha) {
    // In line positions the order is 1-3, 4, 33, 34-47, then 5-9, 11-20 and 22-31 for the free
    // field. Positions 10, 21 and 32, the fields' check digits, are left out, which takes 47
    // digits to 44.
    return linha.mid(0, 3) + linha.mid(3, 1) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) +
           linha.mid(10, 10) + linha.mid(21, 10);
}

std::optional<TCodBarFalha> VerificaCodBarraCobranca(const QString& texto, bool linhaDigitavel) {
    // No value means no objection, so an empty text passes. Length is refused only above the
    // limit; a shorter text goes on to the check digits, where absent positions read as 0.
    if (texto.isEmpty())
        return std::nullopt;
    if (linhaDigitavel) {
        if (texto.size() > 47)
            return falha(TCodBarFalhaTipo::QuantidadeDigitosLinha, codbarmsg::quantidadeDigitosLinha());
        if (!LinhaDigitavelValida(texto))
            return falha(TCodBarFalhaTipo::LinhaDigitavelIncorreta, codbarmsg::linhaDigitavelIncorreta());
        return std::nullopt;
    }
    if (texto.size() > 44)
        return falha(TCodBarFalhaTipo::QuantidadeDigitosCodBarra, codbarmsg::quantidadeDigitosCodBarra());
    if (!CodBarraValido(texto))
        return falha(TCodBarFalhaTipo::CodigoBarraIncorreto, codbarmsg::codigoBarraIncorreto());
    return std::nullopt;
}

// --------------------------------------------------------------- bills and taxes

int ModuloArrecadacao(const QString& codigo) {
    const QChar identificador = codigo.size() >= 3 ? codigo.at(2) : QChar();
    return identificador == u'6' || identificador == u'7' ? 10 : 11;
}

TCodBarResultado<TCodBarFEBRABAN> DecompoeCodBarArrecadacao(const QString& codigo, const QDate& dataEmissao) {
    if (codigo.size() != 44 || !somenteDigitos(codigo))
        return falha(TCodBarFalhaTipo::QuantidadeDigitosCodBarra, codbarmsg::quantidadeDigitosCodBarra());
    const int modulo = ModuloArrecadacao(codigo);
    // The general digit at position 4 is taken out before the sum, leaving 43 digits.
    if (digitoEm(codigo, 4) != CalculaDigitoModulo(codigo.left(3) + codigo.mid(4), modulo))
        return falha(TCodBarFalhaTipo::DigitoVerificador, codbarmsg::digitoVerificador());

    TCodBarFEBRABAN r;
    r.codigoBarra = codigo;
    QString* blocos[4] = {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3,
                          &r.linhaDigitavelBloco4};
    for (int b = 0; b < 4; ++b) {
        // Eleven digits and their own check digit make a block of 12, the form
        // VerificaBlocoArrecadacao tests.
        const QString parte = codigo.mid(b * 11, 11);
        *blocos[b] = parte + QString::number(CalculaDigitoModulo(parte, modulo));
    }
    r.Valor = codigo.mid(4, 11).toLongLong();
    r.DataVencimento = dataCandidata(codigo, dataEmissao);
    return r;
}

bool VencimentoNoCodBarra(const QString& codigo, const QDate& dataEmissao) {
    return codigo.size() == 44 && dataCandidata(codigo, dataEmissao).has_value();
}

TCodBarResultado<std::optional<QString>> VerificaBlocoArrecadacao(const QStringList& blocos, int bloco) {
    // `bloco` counts from 1, and a block absent from the list reads as empty.
    const QString texto = blocos.value(bloco - 1);
    if (texto.left(11).trimmed().isEmpty())
        return std::optional<QString>();
    if (texto.size() != 12)
        return falha(TCodBarFalhaTipo::BlocoTamanho, codbarmsg::blocoTamanho(), true);
    const QString bloco1 = blocos.value(0);
    // Block 1 holds the digit that chooses the modulo, so no other block can be tested before it
    // is complete.
    if (bloco1.size() < 12)
        return falha(TCodBarFalhaTipo::Bloco1Primeiro, codbarmsg::bloco1Primeiro(), true);
    if (!somenteDigitos(texto) ||
        digitoEm(texto, 12) != CalculaDigitoModulo(texto.left(11), ModuloArrecadacao(bloco1)))
        return falha(TCodBarFalhaTipo::DigitoBloco, codbarmsg::digitoBloco());

    QString todos;
    for (int b = 0; b < 4; ++b)
        todos += blocos.value(b);
    // Until the four blocks total 48 characters the answer is a success without a code. Then the
    // first 11 characters of each are joined into the code; only the block asked for was tested in
    // this call.
    if (todos.size() != 48)
        return std::optional<QString>();
    QString codigo;
    for (int b = 0; b < 4; ++b)
        codigo += blocos.value(b).left(11);
    return std::optional<QString>(codigo);
}

// --------------------------------------------------------------- configurable split

TCodBarResultado<TDivisaoCodBarra>
DivideCodBarraBoleto(const QList<TConfigBoleto>& layout, std::optional<qint64> idTipoCodbar, int tipo,
                     const QString& texto,
                     const std::function<TTipoCampoBoleto(const QString& nomeCampo)>& tipoCampo) {
    QList<TConfigBoleto> linhas;
    if (idTipoCodbar) {
        for (const TConfigBoleto& l : layout)
            if (l.idTipoCodbar == idTipoCodbar && l.tipo == tipo)
                linhas.append(l);
    }
    // Pieces of one column are joined in this order, so lines with an equal `ordem` must keep
    // their layout order.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const TConfigBoleto& a, const TConfigBoleto& b) { return a.ordem < b.ordem; });

    TDivisaoCodBarra r;
    // Positions count from 1: a field at 34 with length 14 ends at 47.
    for (const TConfigBoleto& l : linhas)
        r.posicaoMaxima = std::max(r.posicaoMaxima, l.posicao + l.tamanho - 1);
    if (texto.size() < r.posicaoMaxima)
        return falha(TCodBarFalhaTipo::Insuficiente,
                     codbarmsg::insuficiente(r.posicaoMaxima, int(texto.size())));

    QHash<QString, QVariant> valores; // by upper-case column name: what the column holds so far
    for (const TConfigBoleto& l : linhas) {
        const QString chave = l.nomeCampo.toUpper();
        // Columns are matched without regard to case, and each is listed once in its first
        // spelling.
        if (!valores.contains(chave)) {
            valores.insert(chave, QVariant());
            r.camposLimpos.append(l.nomeCampo);
        }
    }

    for (const TConfigBoleto& l : linhas) {
        const QString chave = l.nomeCampo.toUpper();
        // Without a `tipoCampo` function no column counts as floating.
        const bool flutuante = tipoCampo && tipoCampo(l.nomeCampo) == TTipoCampoBoleto::Flutuante;
        const QString pedaco = texto.mid(l.posicao - 1, l.tamanho);
        const QVariant atual = valores.value(chave);
        QVariant novo;
        if (atual.isNull()) {
            if (chave == QLatin1String("VALOR_DOCUMENTO")) {
                const auto v = numero(pedaco);
                if (!v)
                    return falha(
                        TCodBarFalhaTipo::ValorInvalido,
                        QStringLiteral("'%1' não é um valor válido para %2").arg(pedaco, l.nomeCampo));
                // The digits are cents: 0000012345 becomes 123.45.
                novo = *v / 100;
            } else if (flutuante) {
                if (!pedaco.trimmed().isEmpty()) {
                    const auto v = numero(pedaco);
                    if (!v)
                        return falha(
                            TCodBarFalhaTipo::ValorInvalido,
                            QStringLiteral("'%1' não é um valor válido para %2").arg(pedaco, l.nomeCampo));
                    novo = *v;
                }
            } else if (!pedaco.isEmpty()) {
                novo = pedaco;
            }
        } else {
            // Joining is done on text, so a floating column holding 12 that receives 34 becomes
            // 1234, not 46.
            const QString anterior =
                atual.typeId() == QMetaType::Double ? formata0Cerquilha(atual.toDouble()) : atual.toString();
            if (flutuante) {
                const auto v = numero(anterior + pedaco);
                if (!v)
                    return falha(TCodBarFalhaTipo::ValorInvalido,
                                 QStringLiteral("'%1' não é um valor válido para %2")
                                     .arg(anterior + pedaco, l.nomeCampo));
                novo = *v;
            } else {
                novo = anterior + pedaco;
            }
        }
        // Each line adds an assignment with the column's value so far; for a split column the last
        // one holds the whole.
        valores.insert(chave, novo);
        r.atribuicoes.append({l.nomeCampo, novo});
    }
    return r;
}

} // namespace kerva
