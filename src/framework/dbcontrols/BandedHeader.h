#pragma once

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QListWidget;
class TBandedGrid;

// Column header of the banded grid, three strips high: the bands (one coloured caption over
// each run of consecutive visible columns of a band), the column captions (click sorts, drag
// moves, the edges resize, right click opens the column menu) and the filter row (click types a
// filter; on a check-box column it cycles ticked, unticked, all).
class TBandedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TBandedHeader(TBandedGrid* grid);

    int StripHeight() const { return m_strip; }
    QRect BandStrip() const { return QRect(0, 0, width(), m_strip); }
    QRect CaptionStrip() const { return QRect(0, m_strip, width(), m_strip); }
    QRect FilterStrip() const { return QRect(0, 2 * m_strip, width(), m_strip); }

    // Opens the typed filter of a column under its caption (what a click in the filter row does).
    QLineEdit* EditFilter(int logical);
    QLineEdit* FilterEditor() const { return m_editor; }
    // The caption menu of a column (sorting and filtering), shown at a global position.
    void ShowColumnMenu(int logical, const QPoint& globalPos);

    QSize sizeHint() const override;
    // The width a column needs to show its whole caption and the sort mark.
    int CaptionWidth(int logical) const { return sectionSizeFromContents(logical).width(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void closeEditor();
    TBandedGrid* m_grid;
    int m_strip;
    bool m_pressedInCaption = false;
    QPointer<QLineEdit> m_editor;
    int m_editorColumn = -1;
};

// The footer under the rows: the sums of the columns that have one, aligned with their columns,
// following resizes, moves and horizontal scrolling.
class TGridFooter : public QWidget {
    Q_OBJECT
public:
    explicit TGridFooter(TBandedGrid* grid);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBandedGrid* m_grid;
};

// The value list of a column's filter: every distinct text the column shows, ticked when the
// filter lets it through.
class TGridValueFilterDialog : public QDialog {
    Q_OBJECT
public:
    TGridValueFilterDialog(TBandedGrid* grid, int column, QWidget* parent = nullptr);
    QListWidget* List() const { return m_list; }
    void Apply(); // what OK does

private:
    TBandedGrid* m_grid;
    int m_column;
    QListWidget* m_list;
};
