#pragma once

// Pure rules of a payable title, without widgets or database: the net value of the title on a
// day (money in cents), the cleaning of a typed title number and the small checks the detail
// screen runs before writing.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace kerva::payables {

// What the net value of a title is computed from. Amounts in cents; `desconto` is an amount in
// cents when `descontoEmValor` (discount type "$"), otherwise a percentage in hundredths
// (5.25 % is 525).
struct DadosValorLiquido {
    qint64 valor = 0;
    qint64 abatimento = 0;
    qint64 multa = 0;
    qint64 moraDiaria = 0;
    qint64 valorJuros = 0;
    qint64 desconto = 0;
    bool descontoEmValor = false;
    qint64 descontoDiario = 0;
    qint64 taxaBoleto = 0;
    QDate vencimentoOriginal;
    // Used for the fine and the late interest when there is no original due date.
    QDate vencimento;
    QDate dataDesconto;
    bool baixado = false; // the title has a settlement date
};

// The due date the fine and the late interest are counted from: on a Monday, a due date that
// fell on the Saturday or the Sunday before moves to that Monday.
QDate VencimentoReferencia(const QDate& vencimento, const QDate& hoje);

// The net value of the title on `hoje`, in cents: the value less the rebate, plus the fine and
// the late interest after the reference due date and the interest, less the discount up to its
// date and the daily discount before the original due date (with a rebate only one of the two
// discounts: the discount when there is one, else the daily discount), plus the bank-slip fee.
// A settled title is worth 0.
qint64 ValorLiquidoHoje(const DadosValorLiquido& t, const QDate& hoje);

// `percentual` % of `centavos` (percentage in hundredths, 2.5 % is 250), rounded to the cent.
qint64 Percentual(qint64 centavos, qint64 percentualCentesimos);

// The typed title number with the characters the banks' files do not take replaced: "$", "@",
// "^", "`", "~", "ª", "´", "º" by ".", accented vowels by the plain vowel of the same case.
// Every other character ("Ç" and "ç" included) stays.
QString LimpaNumeroTitulo(const QString& numero);

// Whether the due date lies more than `dias` whole days after the issue date (never when `dias`
// is not greater than 0 or a date is missing).
bool VencimentoAlemDoLimite(const QDate& emissao, const QDate& vencimento, int dias);

// Whether the favoured party changed from what is stored: any change, except one between two
// values that are not greater than 0 (no favoured party either way).
bool FavorecidoAlterado(double novo, double armazenado);

// The stored discount type of the shown one: "P" for "%", "V" otherwise.
QString TipoDescontoArmazenado(const QString& tipoMostrado);

} // namespace kerva::payables
