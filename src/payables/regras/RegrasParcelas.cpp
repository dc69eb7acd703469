/*
 * Computes the due dates, numbers, values and cost rows of installments, and compares a
 * distribution with its title. No function keeps state: the caller counts i from 1 and hands in
 * the previous due date and the counter. Installment values are whole cents, while TextoRateio and
 * RateioConfere take amounts in currency units.
 */
#include "payables/regras/RegrasParcelas.h"

#include <cmath>

namespace kerva::payables {

QDate AdicionaMeses(const QDate& data, int meses) {
    if (!data.isValid())
        return {};
    const QDate destino = data.addMonths(meses); // keeps the day or cuts it to the month's end
    if (data.day() == data.daysInMonth())
        return QDate(destino.year(), destino.month(), destino.daysInMonth());
    return destino;
}

QDate VencimentoParcela(MetodoVencimento metodo, const QDate& base, const QDate& anterior, int i,
                        int prazoDias, const std::function<QDate(const QDate&, int)>& meses) {
    switch (metodo) {
    case MetodoVencimento::DataFixa:
        return base;
    case MetodoVencimento::DiaFixo:
        // Counting from the base keeps a short month from shifting later dates: 30 January gives
        // the end of February, then 30 March.
        return meses ? meses(base, i) : AdicionaMeses(base, i);
    case MetodoVencimento::ProjecaoDias:
        return (i <= 1 || !anterior.isValid() ? base : anterior).addDays(prazoDias);
    }
    return base;
}

qint64 PrimeiroContador(const QString& parcela) {
    bool inteiro = false;
    const qint64 p = parcela.trimmed().toLongLong(&inteiro);
    return inteiro ? p + 1 : 1;
}

QString NumeroParcela(const NumeroTituloDividido& numero, qint64 contador) {
    QString texto = numero.prefixo + QLatin1Char('-') + QString::number(contador);
    // A suffix that is present but empty counts as absent, which avoids a trailing slash.
    if (numero.sufixo && !numero.sufixo->isEmpty())
        texto += QLatin1Char('/') + *numero.sufixo;
    return texto;
}

qint64 ValorParcela(qint64 valor, int i, int n, bool previsao, qint64 restoNota) {
    if (!previsao && i == n && restoNota > 0)
        return restoNota;
    return valor;
}

QList<qint64> DistribuicaoParcela(const QList<qint64>& linhas, qint64 valorParcela) {
    QList<qint64> copia = linhas;
    if (copia.isEmpty())
        return copia;
    qint64 soma = 0;
    for (qint64 v : linhas)
        soma += v;
    // The last row absorbs the whole difference: 3333, 3333, 3333 for 10000 becomes 3333, 3333,
    // 3334.
    copia.last() += valorParcela - soma;
    return copia;
}

QString TextoRateio(double valor) {
    // Rounding to cents comes before the sign is chosen, so -0.004 reads "0,00" without a minus.
    const qint64 centavos = std::llround(valor * 100.0);
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString inteiro = QString::number(absoluto / 100);
    for (int pos = inteiro.size() - 3; pos > 0; pos -= 3)
        inteiro.insert(pos, QLatin1Char('.'));
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

bool RateioConfere(double valorTitulo, double distribuido) {
    // Comparing texts ignores binary residue: 0.1 + 0.2 and 0.3 both read "0,30".
    return TextoRateio(valorTitulo) == TextoRateio(distribuido);
}

} // namespace kerva::payables
