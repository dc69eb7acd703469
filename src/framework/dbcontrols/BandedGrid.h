#pragma once

#include "framework/dbcontrols/BandedHeader.h"
#include "framework/dbcontrols/DBGrid.h"

#include <QColor>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QSettings;
class QToolButton;
class TBandedGrid;

// A band: a caption with its colour above a run of columns.
struct TGridBand {
    QString Caption;
    QColor Color;
};

// What a user narrowed a column to: the shown text contains Text (case and accents ignored),
// and, when Values is set, the shown text is one of Values (an empty text stands for an empty
// cell). Check-box columns compare "1" (ticked) and "0".
struct TColumnFilter {
    QString Text;
    std::optional<QSet<QString>> Values;
    bool Active() const { return !Text.isEmpty() || Values.has_value(); }
};

// The grid's order and filter in front of the query model: sorts on the query's own values
// (numbers as numbers, dates as dates, texts without case) and keeps the rows that pass every
// column filter.
class TGridProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TGridProxy(TBandedGrid* grid);
    // The whole mapping again: the incremental refilter of this Qt version loses rows that
    // come back into a filtered list.
    void refilter() { invalidate(); }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TBandedGrid* m_grid;
};

// The table part of the banded grid: fixed row height, F3 on a button column presses its button,
// the "empty list" text, and the current row kept in step with the query.
class TBandedTableView : public QTableView {
    Q_OBJECT
public:
    explicit TBandedTableView(TBandedGrid* grid);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TBandedGrid;
    TBandedGrid* m_grid;
    bool m_syncing = false;
};

// Paints check boxes centred and the small button of button columns, and reports its clicks.
class TBandedGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TBandedGridDelegate(TBandedGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    TBandedGrid* m_grid;
};

// A banded table view on a query: band captions with their colours above the column captions,
// a filter row under them, footer sums with their display format, check-box and button columns,
// read-only and hidden columns. The user sorts by clicking a caption, resizes and reorders
// columns (a column stays inside its band), and narrows the rows by a per-column filter (the
// filter row, or the caption's menu with a list of values). Rows cannot be deleted from the grid.
//
// "Displayed order" is the order the user sees, sorting and filtering applied; the code walks it
// with DisplayedRowCount() and DisplayedRecord(i), the query row (0-based) shown at position i.
//
// The query model reads rows on demand and the sums are kept until the rows change, so 100,000
// rows show, scroll, sort and filter without per-row widgets or per-paint work.
class TBandedGrid : public QWidget {
    Q_OBJECT
public:
    explicit TBandedGrid(QWidget* parent = nullptr);
    ~TBandedGrid() override;

    TDataSource* DataSource() const { return m_model->DataSource(); }
    void SetDataSource(TDataSource* source) { m_model->SetDataSource(source); }
    TQuery* DataSet() const { return m_model->DataSet(); }

    // Bands and columns, built once by the screen.
    int AddBand(const QString& caption, const QColor& color);
    int BandCount() const { return int(m_bands.size()); }
    TGridBand& Band(int index) { return m_bands.at(size_t(index)); }
    const TGridBand& Band(int index) const { return m_bands.at(size_t(index)); }
    TColumn& AddColumn(int band, const QString& fieldName, const QString& caption = {}, int width = -1);
    int ColumnCount() const { return m_model->ColumnCount(); }
    TColumn& Columns(int index) const { return m_model->Column(index); }
    int ColumnBand(int column) const;
    int ColumnOfField(const QString& fieldName) const { return m_model->ColumnOfField(fieldName); }
    QString ColumnCaption(int column) const;
    // Visible columns, left to right as the user arranged them.
    QList<int> VisibleColumns() const;
    void ApplyColumns(); // widths and visibility after changing TColumn by hand
    // Repaints bands and captions after changing them by hand; a column whose default width is
    // narrower than its caption gets the caption's width as its default.
    void RefreshCaptions();

    // The user's arrangement of the columns (widths, order, sorting), kept by field name under
    // the settings' current group; a field the grid no longer has is skipped.
    void SaveLayout(QSettings& settings) const;
    void RestoreLayout(const QSettings& settings);
    // "Restaurar layout": the default widths and order, no sorting.
    void RestoreDefaultLayout();
    int DefaultWidth(int column) const;

    // A sum of the column's values over the displayed rows, shown in the footer with `format`.
    void AddFooterSum(const QString& fieldName, const QString& format);
    bool HasFooterSum(int column) const;
    std::optional<double> FooterSum(int column) const; // nullopt: no sum, or no value to add
    QString FooterText(int column) const;              // as the footer shows it
    void SetFooterVisible(bool visible);

    bool ReadOnly() const { return m_model->ReadOnly(); }
    void SetReadOnly(bool r);

    // Displayed order.
    int DisplayedRowCount() const;
    int DisplayedRecord(int position) const; // query row, -1 outside
    QVariant DisplayedValue(int position, const QString& fieldName) const;
    QString DisplayedText(int position, int column) const;
    // The grid has no groups: every row is always shown. Kept for the code that walks the rows.
    void ExpandAll() {}

    // Sorting (column -1: as the query delivers the rows).
    void SortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);
    void ClearSorting() { SortBy(-1); }
    int SortColumn() const;
    Qt::SortOrder SortOrder() const;

    // Filtering.
    const TColumnFilter& ColumnFilter(int column) const;
    void SetColumnFilter(int column, const TColumnFilter& filter);
    void SetColumnFilterText(int column, const QString& text);
    void SetColumnFilterValues(int column, const QStringList& values);
    void ClearColumnFilter(int column) { SetColumnFilter(column, {}); }
    void ClearFilters();
    bool Filtered() const;
    QString FilterDescription() const; // "Fornecedor contém 'x' e Banco em (237)"
    // The texts a column shows over all rows, distinct and sorted (the value list of its filter);
    // at most `limit`.
    QStringList ColumnValues(int column, int limit = 1000) const;
    // The text a cell is filtered on: the shown text, "1"/"0" for check boxes.
    QString FilterTextOf(int row, int column) const;

    // The field that names a row (the item's key). When the query is read again (reopened, or
    // its rows replaced), the row with the same key becomes current again, in the same column,
    // and the scroll positions stay where they were; without a key field the row number is kept.
    void SetKeyField(const QString& fieldName) { m_keyField = fieldName; }
    QString KeyField() const { return m_keyField; }

    TBandedTableView* View() const { return m_view; }
    TBandedHeader* Header() const { return m_header; }
    TGridFooter* Footer() const { return m_footer; }
    TQueryModel* Model() const { return m_model; }
    TGridProxy* Proxy() const { return m_proxy; }

Q_SIGNALS:
    void filterChanged();

private:
    friend class TGridProxy;
    friend class TBandedTableView;
    friend class TGridFooter;
    void followQuery(int row);
    void rememberPlace();
    void restorePlace();
    void invalidateSums() { m_sumsDirty = true; }
    void ensureSums() const;
    void updateFilterBar();
    void applyFilters();
    void keepColumnInBand(int logical, int oldVisual, int newVisual);
    bool bandsTogether() const; // every band's visible columns side by side
    bool passes(int sourceRow) const;

    struct ColumnInfo {
        int band = -1;
        int defaultWidth = -1;
        bool sum = false;
        QString sumFormat;
    };

    TQueryModel* m_model;
    TGridProxy* m_proxy;
    TBandedTableView* m_view;
    TBandedHeader* m_header;
    TGridFooter* m_footer;
    QWidget* m_filterBar;
    QLabel* m_filterLabel;
    QToolButton* m_filterClear;
    std::vector<TGridBand> m_bands;
    std::vector<ColumnInfo> m_info;
    std::vector<TColumnFilter> m_filters;
    std::vector<int> m_activeFilters; // columns with an active filter
    std::vector<QString> m_folded;    // their texts without case and accents
    mutable std::vector<std::optional<double>> m_sums;
    mutable bool m_sumsDirty = true;
    bool m_movingBack = false;

    // Where the user was, kept across a reading of the query's rows.
    struct Place {
        QVariant key;
        int row = -1;
        int column = -1;
        int hScroll = 0;
        int vScroll = 0;
    };
    QString m_keyField;
    Place m_place;
    bool m_restorePending = false; // the rows were replaced; restore at the next current row
    bool m_restoring = false;
};

// Accent- and case-free form of a text, for the "contains" filter.
QString GridFoldText(const QString& text);
