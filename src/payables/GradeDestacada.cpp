/*
 * Paints chosen grid rows in their own text colour, and in bold where asked: initStyleOption
 * queries EstiloLinha for the row after the base class has filled the option, so the row's style
 * wins.
 */
#include "payables/GradeDestacada.h"

#include <QStyleOptionViewItem>

TDelegateLinhaDestacada::TDelegateLinhaDestacada(TDBGrid* grade, Regra regra)
    : TGridButtonDelegate(grade), m_regra(std::move(regra)) {}

std::optional<TDelegateLinhaDestacada::Estilo> TDelegateLinhaDestacada::EstiloLinha(int linha) const {
    return m_regra ? m_regra(linha) : std::nullopt;
}

void TDelegateLinhaDestacada::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    TGridButtonDelegate::initStyleOption(option, index);
    if (const auto estilo = EstiloLinha(index.row())) {
        option->palette.setColor(QPalette::Text, estilo->cor);
        if (estilo->negrito)
            option->font.setBold(true);
    }
}
