#pragma once

#include "framework/dbcontrols/DBGrid.h"

#include <QColor>
#include <functional>
#include <optional>

// The cell painter of a list whose rows may stand out: the style the function gives a row (its
// text colour, bold) is applied to all of its cells; other rows are painted as usual.
class TDelegateLinhaDestacada : public TGridButtonDelegate {
    Q_OBJECT
public:
    struct Estilo {
        QColor cor;
        bool negrito = false;
    };
    using Regra = std::function<std::optional<Estilo>(int linha)>;

    TDelegateLinhaDestacada(TDBGrid* grade, Regra regra);

    // The style of a row of the query (0-based); nullopt for a row painted as usual.
    std::optional<Estilo> EstiloLinha(int linha) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Regra m_regra;
};
