#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QTableView>
#include <functional>

// The boleto field grid of the payment modality screen: one row per column of the instruction
// row that the bank's boleto layout fills, with the layout's caption and the column's value. It
// is a model in memory: the values are read from the row and written back to it, and nothing
// typed here ever becomes statement text. Rows cannot be added.
struct TCampoBoleto {
    QString descricao; // DESCRICAO_CAMPO, the layout's caption
    QString valor;     // VALOR_CAMPO, as shown and edited
    QString nomeCampo; // NOME_CAMPO, the instruction row's column
};

class TCamposBoleto : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { DESCRICAO_CAMPO, VALOR_CAMPO, NOME_CAMPO };

    explicit TCamposBoleto(QObject* parent = nullptr);

    void Abre(const QList<TCampoBoleto>& linhas);
    void Fecha();
    bool Active() const { return m_aberto; }
    bool IsEmpty() const { return m_linhas.isEmpty(); }
    int RecordCount() const { return int(m_linhas.size()); }
    const TCampoBoleto& Linha(int row) const { return m_linhas.at(row); }
    const QList<TCampoBoleto>& Linhas() const { return m_linhas; }

    // The row the grids stand on (-1 when none).
    int RecNo() const { return m_atual; }
    void SetRecNo(int row);

    // Called with the row after its value was typed (the screen copies it into the instruction
    // row), and with the row left and the row reached when the current row moves.
    std::function<void(int row)> OnValorAlterado;
    std::function<void(int anterior, int atual)> OnScroll;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Inserting into the grid is refused.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    QList<TCampoBoleto> m_linhas;
    bool m_aberto = false;
    int m_atual = -1;
};

// A grid of one boleto sheet over the screen's field model: caption and value, the column name
// hidden; moving in a grid moves the model's current row.
class TGradeCamposBoleto : public QTableView {
    Q_OBJECT
public:
    explicit TGradeCamposBoleto(TCamposBoleto* modelo, QWidget* parent = nullptr);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    TCamposBoleto* m_modelo;
};
