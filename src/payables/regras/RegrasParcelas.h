#pragma once

// Pure rules of the cost distribution and of installment generation, without widgets or
// database: the due date of each installment, the installment numbers, the value of the last
// installment of an entry note, the copy of a distribution onto an installment and the check
// that a distribution adds up to the title's value. Money in cents.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace kerva::payables {

// The due-date methods, in the order of the installment screen's radio group.
enum class MetodoVencimento { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

// Adds months to a date; a date on the last day of its month stays on the last day of the
// resulting month, any other day is kept or cut to the month's end (31 January + 1 month is the
// last day of February; 30 January + 1 month too).
QDate AdicionaMeses(const QDate& data, int meses);

// The due date of installment `i` (1-based): "Data Fixa" the base date for every installment;
// "Dia Fixo" the base date moved forward i months (by `meses`, AdicionaMeses when empty);
// "Projeção Dias" the previous installment's due date (the base date for the first) plus
// `prazoDias` days.
QDate VencimentoParcela(MetodoVencimento metodo, const QDate& base, const QDate& anterior, int i,
                        int prazoDias, const std::function<QDate(const QDate&, int)>& meses = {});

// A title number split into prefix, suffix (none when absent) and installment part, as the
// database splits it.
struct NumeroTituloDividido {
    QString prefixo;
    std::optional<QString> sufixo;
    QString parcela;
};

// The counter of the first new installment: the installment part plus one, or 1 when the part is
// not a whole number.
qint64 PrimeiroContador(const QString& parcela);

// The number of a new installment: prefix + "-" + counter, plus "/" + suffix when there is one.
QString NumeroParcela(const NumeroTituloDividido& numero, qint64 contador);

// The value of installment `i` of `n`: the last one of a title that does not become a forecast
// takes what the entry note still leaves (when that is more than 0), every other one `valor`.
qint64 ValorParcela(qint64 valor, int i, int n, bool previsao, qint64 restoNota);

// The distribution of an installment: the source rows' values, the last one adjusted by the
// difference between the installment's value and the source rows' sum, so that the rows add up
// to the installment's value. No rows give no rows.
QList<qint64> DistribuicaoParcela(const QList<qint64>& linhas, qint64 valorParcela);

// An amount as the distribution check shows it: "##,###,###,##0.00" (1.234,56).
QString TextoRateio(double valor);
// Whether the stored distribution adds up to the title's value: the two amounts compared at two
// decimals, through their texts.
bool RateioConfere(double valorTitulo, double distribuido);

} // namespace kerva::payables
