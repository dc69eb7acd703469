#pragma once

#include "framework/dbcontrols/DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

enum TColumnKind { ckText, ckCheckBox, ckButton };

// One column of a grid over a query.
class TColumn {
public:
    QString FieldName;
    QString Title;  // empty: the field's display label
    int Width = -1; // pixels; -1 leaves the view's default
    bool Visible = true;
    bool ReadOnly = false;
    Qt::Alignment Alignment = {}; // empty: the field's (numbers right, text left)
    QString DisplayFormat;        // empty: the field's
    TColumnKind Kind = ckText;
    QString ValueChecked = QStringLiteral("1"); // check-box columns
    QString ValueUnchecked = QStringLiteral("0");

    std::function<void(TColumn&)> OnButtonClick; // button columns: the cell's button (or F3)
    std::function<void(TColumn&)> OnChange;      // check-box columns: the user ticked or unticked
    // A value typed into a cell, before it is written into the field; Abort() refuses it.
    std::function<void(TColumn&, QVariant& value)> OnValidate;

    TField* Field() const { return m_field; }
    int Index() const { return m_index; }

private:
    friend class TQueryModel;
    TField* m_field = nullptr;
    int m_index = -1;
};

// The rows of a query as a table model, one model column per TColumn. Rows are read from the
// query's own buffer on demand (nothing is copied), inserts and deletes arrive as row changes,
// so a 100,000-row query shows and scrolls without resets.
class TQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TQueryModel(QObject* parent = nullptr);

    TDataSource* DataSource() const { return m_source; }
    void SetDataSource(TDataSource* source);
    TQuery* DataSet() const { return m_source ? m_source->DataSet() : nullptr; }

    // Without columns of its own the model shows every visible field of the query.
    TColumn& AddColumn(const QString& fieldName, const QString& title = {}, int width = -1);
    void ClearColumns();
    int ColumnCount() const { return int(m_columns.size()); }
    TColumn& Column(int index) const { return *m_columns.at(size_t(index)); }
    int ColumnOfField(const QString& fieldName) const;
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool r);

    // Texts as shown, for any row (exports and listings use them too).
    QString displayText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void currentRowChanged(int row); // the query's current row moved
    void columnsChanged();           // columns were rebuilt (widths and visibility to apply)

private:
    void relink();
    void reset();
    void rowChanged(int row);
    bool writeCell(int row, int column, const QVariant& value, bool check);
    QPointer<TDataSource> m_source;
    std::vector<std::unique_ptr<TColumn>> m_columns;
    bool m_defaultColumns = true;
    bool m_readOnly = false;
    int m_rows = 0;
};

// A grid over a query: columns with field, title, width, visibility, read-only, alignment and
// display format; check-box and button columns; the current row follows the query's and moving
// in the grid moves the query; a title click reports the column.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    TDataSource* DataSource() const { return m_model->DataSource(); }
    void SetDataSource(TDataSource* source) { m_model->SetDataSource(source); }
    TQueryModel* Model() const { return m_model; }

    TColumn& AddColumn(const QString& fieldName, const QString& title = {}, int width = -1) {
        return m_model->AddColumn(fieldName, title, width);
    }
    int ColumnCount() const { return m_model->ColumnCount(); }
    TColumn& Columns(int index) const { return m_model->Column(index); }
    void ApplyColumns(); // widths and visibility after changing columns by hand

    bool ReadOnly() const { return m_model->ReadOnly(); }
    void SetReadOnly(bool r);
    int SelectedIndex() const; // the current column
    void SetSelectedIndex(int column);
    TField* SelectedField() const;

    std::function<void(TColumn&)> OnTitleClick;
    std::function<void(QObject*)> OnDblClick;
    std::function<void(TColumn&)> OnCellClick;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void followQuery(int row);
    TQueryModel* m_model;
    bool m_syncing = false;
};

// Paints the small button of button columns and reports clicks on it.
class TGridButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TGridButtonDelegate(TDBGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    static QRect buttonRect(const QRect& cell);

private:
    TDBGrid* m_grid;
};
