/*
 * Defines the origins of a payable title once, in ItensOrigem, and derives the captions, the
 * stored codes and the index lookup from that list, so a position means the same origin in each.
 * Callers must pass the same academico to all of them, or positions after "Previsões" stop
 * matching. A separate helper formats currency captions.
 */
#include "payables/OrigemTitulo.h"

namespace kerva::payables {

QVector<ItemOrigem> ItensOrigem(bool academico) {
    QVector<ItemOrigem> itens{{QChar('M'), QStringLiteral("Notas de Entradas")},
                              {QChar('T'), QStringLiteral("Contratos")},
                              {QChar('A'), QStringLiteral("Adiantamento")},
                              {QChar('D'), QStringLiteral("Outras Despesas")},
                              {QChar('P'), QStringLiteral("Previsões")}};
    if (academico)
        itens.append({QChar('C'), QStringLiteral("Acadêmico")});
    itens.append({QChar('O'), QStringLiteral("Conversão")});
    itens.append({QChar('L'), QStringLiteral("Folha Pagamento")});
    return itens;
}

QStringList LegendasOrigem(bool academico) {
    QStringList out;
    for (const ItemOrigem& i : ItensOrigem(academico))
        out << i.legenda;
    return out;
}

QStringList CodigosOrigem(bool academico) {
    QStringList out;
    for (const ItemOrigem& i : ItensOrigem(academico))
        out << QString(i.codigo);
    return out;
}

// The comparison is case-sensitive: 'T' gives 1, 't' gives -1.
int IndiceOrigem(QChar codigo, bool academico) {
    const QVector<ItemOrigem> itens = ItensOrigem(academico);
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i].codigo == codigo)
            return i;
    return -1;
}

QString LegendaComCifra(const QString& legenda, const QString& cifra) {
    return legenda + QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

} // namespace kerva::payables
