#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The origins of a payable title (ORIGEM) in the order of the origin radio group. The academic
// item exists only when the installation uses the academic module, so the index of an origin
// depends on that setting: without it "Conversão" is item 5 and "Folha Pagamento" item 6, with it
// items 6 and 7.
namespace kerva::payables {

struct ItemOrigem {
    QChar codigo;
    QString legenda;
};

// The items of the origin radio group, in order.
QVector<ItemOrigem> ItensOrigem(bool academico);
// Captions and stored values of those items, as the radio group takes them.
QStringList LegendasOrigem(bool academico);
QStringList CodigosOrigem(bool academico);
// Index of an origin code in the group; -1 for a code that has no item.
int IndiceOrigem(QChar codigo, bool academico);

// The caption of a currency line: the caption, " (", the currency symbol and ") ".
QString LegendaComCifra(const QString& legenda, const QString& cifra);

} // namespace kerva::payables
