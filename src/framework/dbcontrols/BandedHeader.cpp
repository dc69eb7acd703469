/*
 * Draws the header of a grid in three strips of equal height (band captions, column captions,
 * filter cells), the footer that lines its sums up with the header's sections, and the dialog that
 * picks filter values. Filters and sorting live in the grid: mouse presses, the inline editor, the
 * column menu and the dialog change them through the grid's setters, and painting reads them back.
 * The header itself keeps the one open editor with its column, and whether the current press began
 * in the caption strip, which decides if later moves and the release reach QHeaderView.
 */
#include "framework/dbcontrols/BandedHeader.h"

#include "framework/dbcontrols/BandedGrid.h"
#include "framework/widgets/GridLocalizer.h"
#include "framework/widgets/Guard.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// The fallback is decoded as UTF-8 because captions such as "Remover ordenação" carry accents; the
// ids are plain ASCII.
QString gridText(const char* id, const char* fallback) {
    return TGridLocalizer::instance().Text(QString::fromLatin1(id), QString::fromUtf8(fallback));
}

// A small funnel: the mark of the filter row.
void drawFunnel(QPainter* p, const QRect& cell, const QColor& color) {
    // The funnel is at most 8 pixels and shrinks with the cell: a height of 24 gives 8, a height
    // of 10 gives 4, and a height of 9 gives 3, which is too small to draw.
    const int s = std::min(8, cell.height() - 6);
    if (s < 4)
        return;
    // With the cell's right edge at 99 and s = 8, the funnel runs from x = 87 to 95, inside the 16
    // pixels that paintSection keeps free of text.
    const int x = cell.right() - s - 4;
    const int y = cell.center().y() - s / 2;
    const QPoint pts[] = {{x, y},
                          {x + s, y},
                          {x + s / 2 + 1, y + s / 2},
                          {x + s / 2 + 1, y + s},
                          {x + s / 2 - 1, y + s},
                          {x + s / 2 - 1, y + s / 2}};
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(color);
    p->drawPolygon(pts, 6);
    p->restore();
}

// The wording for empty cells, shared by the filter cell and the value dialog so that both read
// the same. It is for display; the filter itself stores the empty text.
QString blankText() {
    return gridText("cxSGridFilterBlanks", "(Vazios)");
}

} // namespace

// ---------------------------------------------------------------- TBandedHeader

TBandedHeader::TBandedHeader(TBandedGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {
    // Height of one strip. With a font height of 16 it is 24, so bands take y 0 to 23, captions 24
    // to 47 and filter cells 48 to 71; painting, mouse handling and the editor's geometry all use
    // these bounds.
    m_strip = fontMetrics().height() + 8;
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
    setSortIndicatorShown(true);
    // Lets repeated clicks on a caption go from ascending to descending and then back to no
    // sorting.
    setSortIndicatorClearable(true);
    setStretchLastSection(false);
    setDefaultAlignment(Qt::AlignCenter);
    setMinimumSectionSize(16);
    // an open filter editor follows its column (the list narrowing as the clerk types resizes
    // the sections): it closes only when the column is gone
    const auto acompanha = [this] {
        if (!m_editor)
            return;
        if (m_editorColumn < 0 || m_editorColumn >= count() || isSectionHidden(m_editorColumn)) {
            closeEditor();
            return;
        }
        m_editor->setGeometry(sectionViewportPosition(m_editorColumn), 2 * m_strip,
                              sectionSize(m_editorColumn), m_strip);
    };
    connect(this, &QHeaderView::sectionResized, this, acompanha);
    connect(this, &QHeaderView::sectionMoved, this, acompanha);
}

QSize TBandedHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(3 * m_strip);
    return s;
}

// QHeaderView gets just the middle strip as its rectangle, so its text, sort arrow and frame stay
// there. The filter cell is then drawn below; the band strip is left to paintEvent because a band
// spans several sections.
void TBandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QRect caption(rect.left(), m_strip, rect.width(), m_strip);
    painter->save();
    QHeaderView::paintSection(painter, caption, logicalIndex);
    painter->restore();

    // the filter row cell
    const QRect cell(rect.left(), 2 * m_strip, rect.width(), m_strip);
    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, palette().color(QPalette::Base));
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    const TColumnFilter& f = m_grid->ColumnFilter(logicalIndex);
    QString text = f.Text;
    if (f.Values) {
        QStringList values(f.Values->begin(), f.Values->end());
        // A QSet has no fixed order, so without the sort the list could change order between
        // paints. Sorting comes before the blank wording is put in, so the empty value stays in
        // front.
        values.sort(Qt::CaseInsensitive);
        for (QString& v : values)
            if (v.isEmpty())
                v = blankText();
        if (m_grid->Columns(logicalIndex).Kind == ckCheckBox && values.size() == 1)
            values[0] = values[0] == QLatin1String("1") ? QStringLiteral("☑") : QStringLiteral("☐");
        // Both parts of a filter share the cell: the text "abc" with the values X and Y shows as
        // "abc · X, Y".
        text =
            (text.isEmpty() ? QString() : text + QStringLiteral(" · ")) + values.join(QStringLiteral(", "));
    }
    drawFunnel(painter, cell,
               f.Active() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
    if (!text.isEmpty()) {
        painter->setPen(palette().color(QPalette::Text));
        const QRect textRect = cell.adjusted(4, 0, -16, 0);
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                          fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
    }
    painter->restore();
}

// The base class paints the sections first through paintSection; the bands go on top of that.
// Bands of 0, 0, 1 for three visible columns give one block over the first two and another over
// the third. Equal bands that are not adjacent would get separate blocks.
void TBandedHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter p(viewport());
    // one coloured caption over each run of visible columns of the same band
    const QList<int> columns = m_grid->VisibleColumns();
    int i = 0;
    while (i < columns.size()) {
        const int band = m_grid->ColumnBand(columns[i]);
        int j = i;
        while (j + 1 < columns.size() && m_grid->ColumnBand(columns[j + 1]) == band)
            ++j;
        const int x0 = sectionViewportPosition(columns[i]);
        const int x1 = sectionViewportPosition(columns[j]) + sectionSize(columns[j]);
        const QRect r(x0, 0, x1 - x0, m_strip);
        if (r.right() >= 0 && r.left() <= viewport()->width()) {
            // A column may have no band (-1). The block is then filled with the button colour and
            // gets no caption, and Band(), which throws on a bad index, is not called.
            const bool known = band >= 0 && band < m_grid->BandCount();
            const QColor color = known && m_grid->Band(band).Color.isValid()
                                     ? m_grid->Band(band).Color
                                     : palette().color(QPalette::Button);
            p.fillRect(r, color);
            p.setPen(color.darker(130));
            p.drawLine(r.topRight(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.bottomRight());
            if (known) {
                // centred on the part of the band that is in sight
                const QRect shown = r.intersected(viewport()->rect()).adjusted(4, 0, -4, 0);
                QFont bold = font();
                bold.setBold(true);
                p.setFont(bold);
                p.setPen(Qt::black);
                p.drawText(
                    shown, Qt::AlignCenter,
                    QFontMetrics(bold).elidedText(m_grid->Band(band).Caption, Qt::ElideRight, shown.width()));
            }
        }
        i = j + 1;
    }
}

// Splits the press by strip. A press in the band or filter strip is accepted here and never
// reaches QHeaderView, which would otherwise start a sort, move or resize from it.
void TBandedHeader::mousePressEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    m_pressedInCaption = false;
    if (y < m_strip) {
        event->accept(); // band captions only show
        return;
    }
    if (y >= 2 * m_strip) {
        event->accept();
        const int logical = logicalIndexAt(event->position().toPoint().x());
        // The position right of the last section gives -1. Other buttons stop here too, so a right
        // press opens no editor and the context menu can follow.
        if (logical < 0 || event->button() != Qt::LeftButton)
            return;
        if (m_grid->Columns(logical).Kind == ckCheckBox) {
            // all -> ticked -> unticked -> all
            const TColumnFilter& f = m_grid->ColumnFilter(logical);
            if (!f.Values)
                m_grid->SetColumnFilterValues(logical, {QStringLiteral("1")});
            else if (f.Values->contains(QStringLiteral("1")))
                m_grid->SetColumnFilterValues(logical, {QStringLiteral("0")});
            else
                m_grid->ClearColumnFilter(logical);
        } else {
            EditFilter(logical);
        }
        return;
    }
    // Set before the base call, so that the moves and the release of this press are passed on as
    // well, even when the pointer leaves the strip during a drag.
    m_pressedInCaption = true;
    QHeaderView::mousePressEvent(event);
}

void TBandedHeader::mouseMoveEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    // A running drag goes to the base class at any height. Without a button, just the caption
    // strip does, since that is where the resize cursor makes sense.
    if (m_pressedInCaption || (event->buttons() == Qt::NoButton && y >= m_strip && y < 2 * m_strip)) {
        QHeaderView::mouseMoveEvent(event);
        return;
    }
    // Takes away a resize cursor that the base class may have set while the pointer was over the
    // caption strip.
    if (event->buttons() == Qt::NoButton)
        viewport()->unsetCursor();
    event->accept();
}

void TBandedHeader::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is cleared before the base call, and a release whose press was handled here is
    // swallowed, so QHeaderView sees presses and releases in pairs.
    if (m_pressedInCaption) {
        m_pressedInCaption = false;
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    event->accept();
}

// Qt sends this event in place of the second press, so the flag has to be set here too; otherwise
// the release that follows would not reach the base class.
void TBandedHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    if (y >= m_strip && y < 2 * m_strip) {
        m_pressedInCaption = true;
        QHeaderView::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
}

void TBandedHeader::contextMenuEvent(QContextMenuEvent* event) {
    // A horizontal header finds the section by x alone, so a right click on a band caption or a
    // filter cell opens the menu of the column at that x.
    const int logical = logicalIndexAt(event->pos());
    if (logical >= 0)
        ShowColumnMenu(logical, event->globalPos());
    event->accept();
}

namespace {

// The filter row's editor: Esc closes it (the filter typed so far stays) and goes no further.
class TFilterEditor : public QLineEdit {
public:
    TFilterEditor(QWidget* parent, std::function<void()> fecha)
        : QLineEdit(parent), m_fecha(std::move(fecha)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            // The callback hides the editor and schedules its deletion while this handler is still
            // running, so nothing of the object is used after it.
            m_fecha();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> m_fecha;
};

} // namespace

// Opens the editor over the column's filter cell, closing an open one first so that there is one
// at most. It returns nullptr for a column out of range or hidden. It starts with the filter's
// text part; a value list on the column is not shown in it.
QLineEdit* TBandedHeader::EditFilter(int logical) {
    closeEditor();
    if (logical < 0 || logical >= m_grid->ColumnCount() || isSectionHidden(logical))
        return nullptr;
    auto* editor = new TFilterEditor(viewport(), [this] { closeEditor(); });
    editor->setObjectName(QStringLiteral("FilterEditor"));
    editor->setFrame(false);
    editor->setPlaceholderText(gridText("cxSGridFilterRowInfoText", "Filtrar..."));
    editor->setGeometry(sectionViewportPosition(logical), 2 * m_strip, sectionSize(logical), m_strip);
    editor->setText(m_grid->ColumnFilter(logical).Text);
    m_editor = editor;
    m_editorColumn = logical;
    // textEdited fires for the user's typing and not for setText, so the rows narrow with each
    // keystroke while filling in the existing text does not filter again.
    connect(editor, &QLineEdit::textEdited, this, [this, logical](const QString& text) {
        RunGuarded([&] { m_grid->SetColumnFilterText(logical, text); });
    });
    connect(editor, &QLineEdit::editingFinished, this, [this] { closeEditor(); });
    editor->show();
    editor->setFocus(Qt::MouseFocusReason);
    return editor;
}

// Can be called again from within itself: hiding the editor takes its focus, which can emit
// editingFinished and lead back here. The members are therefore cleared before hide(), and the
// second call returns at once. deleteLater is needed because the call may come from the editor's
// own key handler or signal.
void TBandedHeader::closeEditor() {
    if (!m_editor)
        return;
    QLineEdit* e = m_editor;
    m_editor = nullptr;
    m_editorColumn = -1;
    e->hide();
    e->deleteLater();
    viewport()->update();
}

void TBandedHeader::ShowColumnMenu(int logical, const QPoint& globalPos) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ColumnMenu"));
    QAction* asc = menu.addAction(gridText("cxSGridSortColumnAsc", "Ordenar crescente"));
    QAction* desc = menu.addAction(gridText("cxSGridSortColumnDesc", "Ordenar decrescente"));
    QAction* noSort = menu.addAction(gridText("cxSGridClearSorting", "Remover ordenação"));
    noSort->setEnabled(m_grid->SortColumn() >= 0);
    menu.addSeparator();
    QAction* byText = menu.addAction(gridText("cxSGridFilterByText", "Filtrar por texto..."));
    QAction* byValue = menu.addAction(gridText("cxSGridFilterByValue", "Filtrar por valores..."));
    QAction* clear = menu.addAction(gridText("cxSGridClearColumnFilter", "Remover filtro da coluna"));
    clear->setEnabled(m_grid->ColumnFilter(logical).Active());
    QAction* clearAll = menu.addAction(gridText("cxSGridClearFilter", "Limpar filtro"));
    clearAll->setEnabled(m_grid->Filtered());
    menu.addSeparator();
    QAction* fit = menu.addAction(gridText("cxSGridBestFit", "Ajustar largura"));
    QAction* restore = menu.addAction(gridText("cxSGridRestoreLayout", "Restaurar layout"));
    // exec() blocks until the menu closes and returns null when it is dismissed; null matches none
    // of the actions below, so nothing changes.
    QAction* chosen = menu.exec(globalPos);
    RunGuarded([&] {
        if (chosen == asc)
            m_grid->SortBy(logical, Qt::AscendingOrder);
        else if (chosen == desc)
            m_grid->SortBy(logical, Qt::DescendingOrder);
        else if (chosen == noSort)
            m_grid->ClearSorting();
        else if (chosen == byText)
            EditFilter(logical);
        else if (chosen == byValue) {
            TGridValueFilterDialog dialog(m_grid, logical, this);
            if (dialog.exec() == QDialog::Accepted)
                dialog.Apply();
        } else if (chosen == clear)
            m_grid->ClearColumnFilter(logical);
        else if (chosen == clearAll)
            m_grid->ClearFilters();
        else if (chosen == fit)
            m_grid->View()->resizeColumnToContents(logical);
        else if (chosen == restore)
            m_grid->RestoreDefaultLayout();
    });
}

// ---------------------------------------------------------------- TGridFooter

TGridFooter::TGridFooter(TBandedGrid* grid) : QWidget(grid), m_grid(grid) {
    setObjectName(QStringLiteral("Footer"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TGridFooter::sizeHint() const {
    return QSize(100, fontMetrics().height() + 8);
}

void TGridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QWidget* vp = m_grid->View()->viewport();
    // Section positions count from the viewport's left edge, but the footer paints in its own
    // coordinates. With the view at x = 0 and its viewport at x = 1, a section at 120 is drawn at
    // 121.
    const int offset = m_grid->View()->x() + vp->x();
    // Keeps columns that are partly scrolled out from painting beside the table's viewport.
    p.setClipRect(QRect(offset, 0, vp->width(), height()));
    const TBandedHeader* header = m_grid->Header();
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    for (int logical : m_grid->VisibleColumns()) {
        const QRect cell(offset + header->sectionViewportPosition(logical), 0, header->sectionSize(logical),
                         height());
        if (cell.right() < offset || cell.left() > offset + vp->width())
            continue;
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(cell.topRight(), cell.bottomRight());
        if (m_grid->HasFooterSum(logical)) {
            const QRect box = cell.adjusted(2, 2, -2, -2);
            p.fillRect(box, palette().color(QPalette::Base));
            p.setPen(palette().color(QPalette::Text));
            p.drawText(box.adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                       m_grid->FooterText(logical));
        }
    }
    // The line along the top spans the whole footer, so the clip to the viewport has to go first.
    p.setClipping(false);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(rect().topLeft(), rect().topRight());
}

// ---------------------------------------------------------------- TGridValueFilterDialog

TGridValueFilterDialog::TGridValueFilterDialog(TBandedGrid* grid, int column, QWidget* parent)
    : QDialog(parent), m_grid(grid), m_column(column), m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("ValueFilterDialog"));
    setWindowTitle(grid->ColumnCaption(column).isEmpty() ? grid->Columns(column).FieldName
                                                         : grid->ColumnCaption(column));
    auto* search = new QLineEdit(this);
    search->setPlaceholderText(gridText("cxSGridFilterSearch", "Procurar..."));
    auto* all = new QPushButton(gridText("cxSGridFilterSelectAll", "Marcar todos"), this);
    auto* none = new QPushButton(gridText("cxSGridFilterSelectNone", "Desmarcar todos"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* row = new QHBoxLayout;
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search);
    layout->addWidget(m_list, 1);
    layout->addLayout(row);
    layout->addWidget(buttons);

    const TColumnFilter& f = grid->ColumnFilter(column);
    const bool check = grid->Columns(column).Kind == ckCheckBox;
    for (const QString& v : grid->ColumnValues(column)) {
        QString shown = v.isEmpty() ? blankText() : v;
        if (check)
            shown = v == QLatin1String("1") ? QStringLiteral("☑") : QStringLiteral("☐");
        auto* item = new QListWidgetItem(shown, m_list);
        // The raw value travels with the item, because the shown text may be the blank wording or
        // a tick mark that the filter would not match.
        item->setData(Qt::UserRole, v);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // With no value list set, all items start ticked, so accepting the dialog unchanged leaves
        // the column without one.
        item->setCheckState(!f.Values || f.Values->contains(v) ? Qt::Checked : Qt::Unchecked);
    }
    // Touches just the items the search leaves in sight. With five ticked values and a search
    // showing two, "none" unticks those two and the other three stay ticked.
    auto setAll = [this](Qt::CheckState s) {
        for (int i = 0; i < m_list->count(); ++i)
            if (!m_list->item(i)->isHidden())
                m_list->item(i)->setCheckState(s);
    };
    connect(all, &QPushButton::clicked, this, [setAll] { setAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, this, [setAll] { setAll(Qt::Unchecked); });
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The search compares the shown text, so blank cells are found by their wording. It hides
        // items without changing their ticks.
        const QString t = GridFoldText(text);
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setHidden(!GridFoldText(m_list->item(i)->text()).contains(t));
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(320, 400);
}

// Turns the ticks into the column's value list, counting items hidden by the search as well. With
// A, B and C listed and B unticked, Values becomes {A, C}. With all ticked, Values is reset, which
// means no value filter. With none ticked it is an empty set, which still counts as an active
// filter.
void TGridValueFilterDialog::Apply() {
    QStringList chosen;
    bool everything = true;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            chosen << m_list->item(i)->data(Qt::UserRole).toString();
        else
            everything = false;
    }
    // Starts from a copy of the current filter so that its text part survives; SetColumnFilter
    // takes the whole filter.
    TColumnFilter f = m_grid->ColumnFilter(m_column);
    if (everything)
        f.Values.reset();
    else
        f.Values = QSet<QString>(chosen.begin(), chosen.end());
    m_grid->SetColumnFilter(m_column, f);
}
