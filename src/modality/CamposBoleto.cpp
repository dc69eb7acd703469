/*
 * Keeps the boleto fields in memory as a three-column table with one current row, and shows them
 * in a grid. The grid reports its cursor through currentChanged to SetRecNo, and edits arrive in
 * setData; the model passes both on through OnScroll and OnValorAlterado. Abre and Fecha replace
 * the whole content by a model reset, after which the grid takes its position from the model.
 */
#include "modality/CamposBoleto.h"

#include <QHeaderView>

TCamposBoleto::TCamposBoleto(QObject* parent) : QAbstractTableModel(parent) {
    setObjectName(QStringLiteral("Q_Grid"));
}

// Starts on the first row, or on -1 for an empty list. OnScroll is not called; Active() is true
// even without rows.
void TCamposBoleto::Abre(const QList<TCampoBoleto>& linhas) {
    beginResetModel();
    m_linhas = linhas;
    m_aberto = true;
    m_atual = m_linhas.isEmpty() ? -1 : 0;
    endResetModel();
}

void TCamposBoleto::Fecha() {
    beginResetModel();
    m_linhas.clear();
    m_aberto = false;
    m_atual = -1;
    endResetModel();
}

// Ignoring the current row keeps repeated reports from the grids from calling OnScroll again. From
// row 0, SetRecNo(2) calls OnScroll(0, 2), with RecNo() already 2.
void TCamposBoleto::SetRecNo(int row) {
    if (row < 0 || row >= m_linhas.size() || row == m_atual)
        return;
    const int anterior = m_atual;
    m_atual = row;
    if (OnScroll)
        OnScroll(anterior, row);
}

int TCamposBoleto::rowCount(const QModelIndex& parent) const {
    // A flat table: cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_linhas.size());
}

int TCamposBoleto::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant TCamposBoleto::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_linhas.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const TCampoBoleto& l = m_linhas.at(index.row());
    switch (index.column()) {
    case DESCRICAO_CAMPO:
        return l.descricao;
    case VALOR_CAMPO:
        return l.valor;
    case NOME_CAMPO:
        return l.nomeCampo;
    }
    return {};
}

QVariant TCamposBoleto::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DESCRICAO_CAMPO:
        return tr("Campo");
    case VALOR_CAMPO:
        return tr("Valor");
    case NOME_CAMPO:
        return QStringLiteral("NOME_CAMPO");
    }
    return {};
}

Qt::ItemFlags TCamposBoleto::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == VALOR_CAMPO)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TCamposBoleto::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != VALOR_CAMPO ||
        index.row() >= m_linhas.size())
        return false;
    // the row typed into is the current one, as in the grids
    SetRecNo(index.row());
    // Stored after the row change, so OnScroll still sees the old value, and before both
    // notifications, so they see the new one.
    m_linhas[index.row()].valor = value.toString();
    Q_EMIT dataChanged(index, index);
    if (OnValorAlterado)
        OnValorAlterado(index.row());
    return true;
}

bool TCamposBoleto::insertRows(int, int, const QModelIndex&) {
    return false;
}

// ---------------------------------------------------------------- TGradeCamposBoleto

TGradeCamposBoleto::TGradeCamposBoleto(TCamposBoleto* modelo, QWidget* parent)
    : QTableView(parent), m_modelo(modelo) {
    setModel(modelo);
    setColumnHidden(TCamposBoleto::NOME_CAMPO, true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(TCamposBoleto::DESCRICAO_CAMPO, 180);
    // Connected after setModel, so the view's own reset handling runs first and the current cell
    // set here survives it. Setting it calls SetRecNo with the row the model already has, which
    // does nothing.
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] {
        setColumnHidden(TCamposBoleto::NOME_CAMPO, true);
        if (m_modelo->RecNo() >= 0)
            setCurrentIndex(m_modelo->index(m_modelo->RecNo(), TCamposBoleto::VALOR_CAMPO));
    });
}

void TGradeCamposBoleto::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // A reset or an empty grid gives an invalid index; the model's row then stays as it is.
    if (current.isValid())
        m_modelo->SetRecNo(current.row());
}
