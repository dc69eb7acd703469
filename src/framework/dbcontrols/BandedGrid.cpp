/*
 * Shows the rows of a query in a table whose columns belong to bands, with sorting, column filters
 * and footer sums. Rows pass from the query through m_model, where a row number is the query's
 * own, then through m_proxy, which sorts and filters, to m_view. A cell the user picks moves the
 * query, and a move of the query comes back through followQuery; m_syncing keeps one from setting
 * off the other. A model reset freezes m_place until restorePlace has put the user back. m_info,
 * m_filters and m_sums are indexed by logical column, not by position on screen.
 */
#include "framework/dbcontrols/BandedGrid.h"

#include "framework/core/DisplayFormat.h"
#include "framework/dbcontrols/BandedHeader.h"
#include "framework/widgets/GridLocalizer.h"
#include "framework/widgets/Guard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The id is looked up in the localizer; the fallback is read as UTF-8 because some of these texts
// hold accented letters.
QString gridText(const char* id, const char* fallback) {
    return TGridLocalizer::instance().Text(QString::fromLatin1(id), QString::fromUtf8(fallback));
}

// Latin letters with accents folded to their base letter, lower case; built once.
const QChar* foldTable() {
    // The bound 0x250 is the one GridFoldText tests before it indexes the table, so the two must
    // change together.
    static QChar table[0x250];
    static bool built = false;
    if (!built) {
        for (int c = 0; c < 0x250; ++c) {
            QChar ch(c);
            // Only canonical decompositions are followed: "Á" splits into "A" and a combining
            // accent, and its first part gives "a". A letter without one, such as "ø", is only put
            // in lower case.
            if (ch.decompositionTag() == QChar::Canonical) {
                const QString d = ch.decomposition();
                if (!d.isEmpty())
                    ch = d.at(0);
            }
            table[c] = ch.toLower();
        }
        built = true;
    }
    return table;
}

} // namespace

// Each UTF-16 unit gives exactly one unit, so the buffer, created uninitialized at the length of
// the input, is filled completely. "São" becomes "sao".
QString GridFoldText(const QString& text) {
    const QChar* table = foldTable();
    QString out(text.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (const QChar ch : text)
        *o++ = ch.unicode() < 0x250 ? table[ch.unicode()] : ch.toLower();
    return out;
}

// ---------------------------------------------------------------- TGridProxy

TGridProxy::TGridProxy(TBandedGrid* grid) : QSortFilterProxyModel(grid), m_grid(grid) {
    // The proxy sorts and filters again when the source data changes, so a row may move or
    // disappear after an edit.
    setDynamicSortFilter(true);
}

// Compares the query's values by field type instead of the displayed texts, so the number 9 comes
// before 10. Without a query or a field all rows compare as equal and the stable sort of the proxy
// leaves their order alone.
bool TGridProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const TQueryModel* model = m_grid->Model();
    TQuery* q = model->DataSet();
    const TColumn& c = model->Column(left.column());
    if (!q || !c.Field())
        return false;
    const QVariant& a = q->cell(left.row(), c.Index());
    const QVariant& b = q->cell(right.row(), c.Index());
    // Two nulls must compare as equal: answering true both ways round would break the strict
    // ordering a sort relies on. In descending order the empty cells come last.
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull(); // empty cells first
    const TFieldType t = c.Field()->DataType();
    if (kerva::data::isNumeric(t))
        return a.toDouble() < b.toDouble();
    if (t == ftDate || t == ftDateTime || t == ftTime)
        return a.toDateTime() < b.toDateTime();
    if (t == ftBoolean)
        return a.toBool() < b.toBool();
    // texts in the reader's order: "Álamo" beside "alamo", not after "zebra"
    const QString sa = a.toString();
    const QString sb = b.toString();
    const int r = GridFoldText(sa).compare(GridFoldText(sb));
    // Texts that differ only in accents or case fold to the same string; comparing them as written
    // then gives them a fixed order.
    return r != 0 ? r < 0 : sa < sb;
}

bool TGridProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return m_grid->passes(sourceRow);
}

// ---------------------------------------------------------------- TBandedTableView

TBandedTableView::TBandedTableView(TBandedGrid* grid) : QTableView(grid), m_grid(grid) {}

// Treats a change of the current cell as a request to move the query. While m_syncing is set the
// change came from the grid itself and must not be sent back.
void TBandedTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    TQuery* q = m_grid->DataSet();
    // The view's row is a position after sorting and filtering. If the top line shows source row
    // 7, the query is sent to record 8, as SetRecNo counts from 1.
    const int row = m_grid->Proxy()->mapToSource(current).row();
    if (!q || !q->Active() || row < 0 || q->currentRow() == row) {
        m_grid->rememberPlace(); // another column of the same row
        return;
    }
    RunGuarded([&] { q->SetRecNo(row + 1); });
    // a refused move (a pending edit that cannot be posted) puts the grid back on the query's row
    if (q->Active() && q->currentRow() != row)
        QMetaObject::invokeMethod(
            this,
            [g = QPointer<TBandedGrid>(m_grid), q = QPointer<TQuery>(q)] {
                // Queued because the view is still inside its own currentChanged, where setting
                // another current cell would nest. Grid or query may be destroyed before the call
                // runs, hence the QPointers.
                if (g && q)
                    g->followQuery(q->currentRow());
            },
            Qt::QueuedConnection);
}

void TBandedTableView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3 && currentIndex().isValid()) {
        TColumn& c = m_grid->Columns(currentIndex().column());
        // On a button column F3 does what a click on the button does. The key is used up even when
        // the grid is read-only or no handler is set.
        if (c.Kind == ckButton) {
            if (c.OnButtonClick && !m_grid->ReadOnly())
                RunGuarded([&] { c.OnButtonClick(c); });
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TBandedTableView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The count is the proxy's, so the text also appears when filters hide every row of a query
    // that has some.
    if (model() && model()->rowCount() == 0) {
        QPainter p(viewport());
        p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        p.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop,
                   gridText("cxSGridNoDataInfoText", "<Sem dados para exibir>"));
    }
}

// ---------------------------------------------------------------- TBandedGridDelegate

namespace {
// The button is at most 20 pixels wide and sits at the right edge. QRect::right() is the last
// pixel inside, hence the + 1: a cell from 0 to 99, 24 high, gets a button from 80 to 99. Painting
// and hit testing both use this rectangle, so the clickable area matches the drawn one.
QRect buttonRectOf(const QRect& cell) {
    const int w = std::min(cell.height(), 20);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}
} // namespace

TBandedGridDelegate::TBandedGridDelegate(TBandedGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void TBandedGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // An index past the grid's columns is painted as text, because there is no TColumn to ask for
    // its kind.
    const TColumnKind kind =
        index.column() < m_grid->ColumnCount() ? m_grid->Columns(index.column()).Kind : ckText;
    if (kind == ckCheckBox) {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        // The style would draw its own check mark beside the text. With the indicator and the text
        // removed it paints just the background and selection, and the box is then drawn over them
        // in the centre of the cell.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        QStyleOptionButton box;
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
        box.rect =
            QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The box looks enabled under the same flag that editorEvent tests before it toggles, so
        // what looks clickable is clickable.
        box.state = (on ? QStyle::State_On : QStyle::State_Off) |
                    ((index.flags() & Qt::ItemIsUserCheckable) ? QStyle::State_Enabled : QStyle::State_None);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
        return;
    }
    if (kind == ckButton) {
        QStyleOptionViewItem opt(option);
        // The text area ends one pixel before the button, so a long text is cut there and does not
        // run beneath it.
        opt.rect.setRight(buttonRectOf(option.rect).left() - 1);
        QStyledItemDelegate::paint(painter, opt, index);
        QStyleOptionButton b;
        b.rect = buttonRectOf(option.rect);
        b.text = QStringLiteral("…");
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &b, painter);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

bool TBandedGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (index.column() >= m_grid->ColumnCount())
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    TColumn& c = m_grid->Columns(index.column());
    // A release outside the button falls through to the base class. One inside it is reported as
    // handled even if nothing was run.
    if (c.Kind == ckButton && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (buttonRectOf(option.rect).contains(me->position().toPoint())) {
            if (c.OnButtonClick && !m_grid->ReadOnly())
                RunGuarded([&] { c.OnButtonClick(c); });
            return true;
        }
    }
    // Every path in this block returns, so the base delegate never sees events of a check box cell
    // and cannot toggle it a second time.
    if (c.Kind == ckCheckBox) {
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease)
            toggle = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                     option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonDblClick)
            return true; // a double click is two ticks, not an editor
        else if (event->type() == QEvent::KeyPress)
            toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        // False leaves the event to the view for its own handling.
        if (!toggle)
            return false;
        // A cell that may not be ticked still swallows the click or the space key, so the view
        // does not go on to open an editor.
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return true;
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The new value goes through the model handed in, which is the one the index belongs to;
        // the delegate does not touch the query itself.
        model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---------------------------------------------------------------- TBandedGrid

TBandedGrid::TBandedGrid(QWidget* parent)
    : QWidget(parent), m_model(new TQueryModel(this)), m_proxy(new TGridProxy(this)),
      m_view(new TBandedTableView(this)) {
    m_proxy->setSourceModel(m_model);
    m_header = new TBandedHeader(this);
    m_view->setHorizontalHeader(m_header);
    m_view->setModel(m_proxy);
    m_view->setItemDelegate(new TBandedGridDelegate(this));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setWordWrap(false);
    m_view->setAlternatingRowColors(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height, a text line plus 6 pixels, which fits because word wrap is off.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Turning sorting on sorts at once by the header's indicator. Setting it to -1 first leaves
    // the rows in the query's order.
    m_header->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    SetReadOnly(false);

    m_footer = new TGridFooter(this);
    m_filterBar = new QWidget(this);
    m_filterBar->setObjectName(QStringLiteral("FilterBar"));
    m_filterLabel = new QLabel(m_filterBar);
    m_filterClear = new QToolButton(m_filterBar);
    m_filterClear->setObjectName(QStringLiteral("FilterClear"));
    m_filterClear->setText(gridText("cxSGridClearFilter", "Limpar filtro"));
    m_filterClear->setAutoRaise(true);
    auto* fl = new QHBoxLayout(m_filterBar);
    fl->setContentsMargins(4, 1, 4, 1);
    fl->addWidget(m_filterClear);
    fl->addWidget(m_filterLabel, 1);
    m_filterBar->hide();
    connect(m_filterClear, &QToolButton::clicked, this, [this] { ClearFilters(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    layout->addWidget(m_filterBar);
    // Focus given to the grid goes to the table, where the keys are handled.
    setFocusProxy(m_view);

    connect(m_model, &TQueryModel::currentRowChanged, this, &TBandedGrid::followQuery);
    // a refresh replaces the rows: keep the place the user had until it is restored
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // While this flag is set, rememberPlace and the scroll handlers below leave m_place alone;
        // otherwise the emptied view would overwrite it. A reset caused by restorePlace itself
        // must not ask for another restore.
        if (!m_restoring)
            m_restorePending = true;
    });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_restorePending && !m_restoring && m_model->rowCount() > 0)
            m_place.hScroll = v;
    });
    // An empty table pushes its bar back to 0, which is not where the user scrolled. With the bar
    // at 40, a refresh may drop it to 0 while m_place.vScroll stays 40 for restorePlace.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_restorePending && !m_restoring && m_model->rowCount() > 0)
            m_place.vScroll = v;
    });
    connect(m_model, &TQueryModel::columnsChanged, this, &TBandedGrid::ApplyColumns);
    // Listens to the proxy instead of the model, so a change in which rows are shown also counts.
    // The sums are only marked stale here and are added up when next asked for.
    auto rowsChanged = [this] {
        invalidateSums();
        m_footer->update();
    };
    connect(m_proxy, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, rowsChanged);
    auto repaintFooter = [this] { m_footer->update(); };
    // Hiding a section reports a size of 0. Storing that would lose the column's width, so zero
    // sizes and hidden sections are left out.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // the width the user gave stays when the rows are read again
        if (logical >= 0 && logical < ColumnCount() && size > 0 && !m_header->isSectionHidden(logical))
            Columns(logical).Width = size;
        m_footer->update();
    });
    connect(m_header, &QHeaderView::geometriesChanged, this, repaintFooter);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_footer->update();
        // the header scrolls its pixels and paints only the strip uncovered, but a band caption
        // is centred on the part of its band in sight, which has moved: the band strip anew
        m_header->viewport()->update(m_header->BandStrip());
    });
    connect(m_header, &QHeaderView::sectionMoved, this, [this](int logical, int oldVisual, int newVisual) {
        keepColumnInBand(logical, oldVisual, newVisual);
        m_footer->update();
    });
}

TBandedGrid::~TBandedGrid() = default;

// The returned index is the band number that AddColumn expects.
int TBandedGrid::AddBand(const QString& caption, const QColor& color) {
    m_bands.push_back({caption, color});
    m_header->viewport()->update();
    return int(m_bands.size()) - 1;
}

TColumn& TBandedGrid::AddColumn(int band, const QString& fieldName, const QString& caption, int width) {
    // The grid's own arrays grow before the model does, so anything the model's AddColumn sets off
    // already finds an entry for the new column.
    m_info.push_back({band, -1, false, {}});
    m_filters.emplace_back();
    m_sums.emplace_back();
    // Without a given width the caption (or the field name) plus 24 pixels decides, with 48 as the
    // least: a text of 60 pixels gives 84, one of 10 gives 48.
    if (width <= 0)
        width = std::max(
            48, m_view->fontMetrics().horizontalAdvance(caption.isEmpty() ? fieldName : caption) + 24);
    TColumn& c = m_model->AddColumn(fieldName, caption, width);
    m_info.back().defaultWidth = width;
    if (caption.isEmpty())
        c.Title = QStringLiteral(" "); // a column without a caption (check boxes)
    ApplyColumns();
    return c;
}

int TBandedGrid::ColumnBand(int column) const {
    return column >= 0 && column < int(m_info.size()) ? m_info[size_t(column)].band : -1;
}

// Trimming turns the single space that AddColumn stores for a column without a caption back into
// an empty text, which callers test for.
QString TBandedGrid::ColumnCaption(int column) const {
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
}

// Returns logical indices in the order seen on screen: with three columns and the last one dragged
// to the front, the result is 2, 0, 1.
QList<int> TBandedGrid::VisibleColumns() const {
    QList<int> out;
    for (int v = 0; v < m_header->count(); ++v) {
        const int logical = m_header->logicalIndex(v);
        if (logical >= 0 && logical < ColumnCount() && !m_header->isSectionHidden(logical))
            out << logical;
    }
    return out;
}

void TBandedGrid::ApplyColumns() {
    for (int i = 0; i < m_model->ColumnCount(); ++i) {
        const TColumn& c = m_model->Column(i);
        // Visibility is settled before the width, so a column that has just been shown gets its
        // width in the same pass. The width is set only where it differs, which spares needless
        // resize signals.
        m_view->setColumnHidden(i, !c.Visible);
        if (c.Width > 0 && m_header->sectionSize(i) != c.Width && !m_header->isSectionHidden(i))
            m_view->setColumnWidth(i, c.Width);
    }
}

void TBandedGrid::RefreshCaptions() {
    if (ColumnCount() > 0)
        m_header->headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
    // a default width shows the whole caption (with room for the sort mark)
    for (int i = 0; i < ColumnCount(); ++i) {
        if (ColumnCaption(i).isEmpty())
            continue;
        const int need = m_header->CaptionWidth(i);
        int& def = m_info[size_t(i)].defaultWidth;
        if (def >= need)
            continue;
        TColumn& c = Columns(i);
        // Compared with the old default, so this must come before def is raised. With a default of
        // 84 and a need of 110, a column still at 84 grows to 110, while one the user dragged to
        // 150 keeps its width.
        if (c.Width <= 0 || c.Width == def)
            c.Width = need;
        def = need;
    }
    ApplyColumns();
    m_header->viewport()->update();
}

int TBandedGrid::DefaultWidth(int column) const {
    return column >= 0 && column < int(m_info.size()) ? m_info[size_t(column)].defaultWidth : -1;
}

// Columns are written from left to right as "FIELD=width", so the order of the list is itself the
// column order. Hidden ones are included. Fields are named instead of numbered, so a stored layout
// still fits after columns are added.
void TBandedGrid::SaveLayout(QSettings& settings) const {
    QStringList colunas;
    for (int v = 0; v < m_header->count(); ++v) {
        const int logical = m_header->logicalIndex(v);
        if (logical < 0 || logical >= ColumnCount())
            continue;
        const TColumn& c = Columns(logical);
        colunas << c.FieldName + u'=' + QString::number(c.Width);
    }
    settings.setValue(QStringLiteral("colunas"), colunas);
    const int sort = SortColumn();
    settings.setValue(QStringLiteral("ordenacao"), sort >= 0 ? Columns(sort).FieldName : QString());
    settings.setValue(QStringLiteral("decrescente"), sort >= 0 && SortOrder() == Qt::DescendingOrder);
}

void TBandedGrid::RestoreLayout(const QSettings& settings) {
    const QStringList colunas = settings.value(QStringLiteral("colunas")).toStringList();
    if (!colunas.isEmpty()) {
        // Half way through, the moves can split a band. The flag keeps keepColumnInBand from
        // undoing them; the finished order is checked once afterwards.
        m_movingBack = true;
        int destino = 0;
        for (const QString& entrada : colunas) {
            const int igual = entrada.lastIndexOf(u'=');
            const int logical = ColumnOfField(entrada.left(igual));
            // A skipped entry does not advance destino, so the known columns stay packed from the
            // left and those not listed end up after them. With columns A, B, C and the entries C,
            // A the result is C, A, B.
            if (igual <= 0 || logical < 0)
                continue;
            bool ok = false;
            const int largura = entrada.mid(igual + 1).toInt(&ok);
            // A width that is no number, below the header's minimum or above 4000 is ignored, but
            // the entry still sets the column's position.
            if (ok && largura >= m_header->minimumSectionSize() && largura <= 4000)
                Columns(logical).Width = largura;
            const int de = m_header->visualIndex(logical);
            if (de != destino)
                m_header->moveSection(de, destino);
            ++destino;
        }
        m_movingBack = false;
        if (!bandsTogether()) // a stored order that would split a band: the default order
            for (int logical = 0; logical < ColumnCount(); ++logical)
                m_header->moveSection(m_header->visualIndex(logical), logical);
        ApplyColumns();
    }
    // Sorting is restored even when no column order was stored. A name that matches no column
    // leaves the present sorting as it is.
    const int sort = ColumnOfField(settings.value(QStringLiteral("ordenacao")).toString());
    if (sort >= 0)
        SortBy(sort, settings.value(QStringLiteral("decrescente")).toBool() ? Qt::DescendingOrder
                                                                            : Qt::AscendingOrder);
}

void TBandedGrid::RestoreDefaultLayout() {
    // Columns are put in place from left to right, so each move leaves the earlier ones settled:
    // 2, 0, 1 becomes 0, 2, 1 and then 0, 1, 2. Bands may be split in between, hence the flag.
    m_movingBack = true;
    for (int logical = 0; logical < ColumnCount(); ++logical) {
        if (m_header->visualIndex(logical) != logical)
            m_header->moveSection(m_header->visualIndex(logical), logical);
        if (m_info[size_t(logical)].defaultWidth > 0)
            Columns(logical).Width = m_info[size_t(logical)].defaultWidth;
    }
    m_movingBack = false;
    ClearSorting();
    ApplyColumns();
}

// The column must already have been added; for a field without a column the call does nothing.
void TBandedGrid::AddFooterSum(const QString& fieldName, const QString& format) {
    const int c = ColumnOfField(fieldName);
    if (c < 0)
        return;
    m_info[size_t(c)].sum = true;
    m_info[size_t(c)].sumFormat = format;
    invalidateSums();
    m_footer->update();
}

bool TBandedGrid::HasFooterSum(int column) const {
    return column >= 0 && column < int(m_info.size()) && m_info[size_t(column)].sum;
}

void TBandedGrid::ensureSums() const {
    if (!m_sumsDirty)
        return;
    // Cleared before the early returns: with a closed query or no summed column, empty results are
    // valid until the next invalidateSums.
    m_sumsDirty = false;
    m_sums.assign(m_info.size(), std::nullopt);
    TQuery* q = DataSet();
    if (!q || !q->Active())
        return;
    struct Acc {
        int column;
        int field;
        long double total = 0;
        // Tells a column without values from one that adds up to zero: nulls alone leave the
        // footer empty, while 5 and -5 show a 0.
        bool any = false;
    };
    std::vector<Acc> acc;
    for (size_t i = 0; i < m_info.size(); ++i)
        if (m_info[i].sum && Columns(int(i)).Field())
            acc.push_back({int(i), Columns(int(i)).Index()});
    if (acc.empty())
        return;
    // Without filters the proxy shows the same rows in perhaps another order, which makes no
    // difference to a sum, so the mapping of each row is saved.
    const bool all = m_activeFilters.empty();
    const int n = all ? m_model->rowCount() : m_proxy->rowCount();
    for (int p = 0; p < n; ++p) {
        const int row = all ? p : m_proxy->mapToSource(m_proxy->index(p, 0)).row();
        for (Acc& a : acc) {
            const QVariant& v = q->cell(row, a.field);
            if (!v.isNull()) {
                a.total += v.toDouble();
                a.any = true;
            }
        }
    }
    for (const Acc& a : acc)
        if (a.any)
            m_sums[size_t(a.column)] = double(a.total);
}

std::optional<double> TBandedGrid::FooterSum(int column) const {
    if (!HasFooterSum(column))
        return std::nullopt;
    // m_sums has its proper size and contents only after this call.
    ensureSums();
    return m_sums[size_t(column)];
}

QString TBandedGrid::FooterText(int column) const {
    const auto sum = FooterSum(column);
    return sum ? kerva::FormatFloat(m_info[size_t(column)].sumFormat, *sum) : QString();
}

void TBandedGrid::SetFooterVisible(bool visible) {
    m_footer->setVisible(visible);
}

// The edit triggers only stop the view from opening editors. Buttons and check boxes do not depend
// on them, so their handlers test ReadOnly() or the item flags themselves.
void TBandedGrid::SetReadOnly(bool r) {
    m_model->SetReadOnly(r);
    m_view->setEditTriggers(r ? QAbstractItemView::NoEditTriggers
                              : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
}

int TBandedGrid::DisplayedRowCount() const {
    return m_proxy->rowCount();
}

int TBandedGrid::DisplayedRecord(int position) const {
    if (position < 0 || position >= m_proxy->rowCount())
        return -1;
    // Without columns the proxy has no index that could be mapped.
    if (ColumnCount() == 0)
        return position;
    return m_proxy->mapToSource(m_proxy->index(position, 0)).row();
}

// Any field of the query can be asked for, even one that has no column in the grid.
QVariant TBandedGrid::DisplayedValue(int position, const QString& fieldName) const {
    const int row = DisplayedRecord(position);
    TQuery* q = DataSet();
    if (row < 0 || !q)
        return {};
    TField* f = q->FindField(fieldName);
    return f ? q->cell(row, f->Index()) : QVariant();
}

QString TBandedGrid::DisplayedText(int position, int column) const {
    const int row = DisplayedRecord(position);
    return row < 0 ? QString() : m_model->displayText(row, column);
}

void TBandedGrid::SortBy(int column, Qt::SortOrder order) {
    if (column >= ColumnCount())
        column = -1;
    // The indicator is just the mark in the header; the proxy does the sorting and is what
    // SortColumn and SortOrder read. Column -1 returns to the query's order.
    m_header->setSortIndicator(column, order);
    m_proxy->sort(column, order);
}

int TBandedGrid::SortColumn() const {
    return m_proxy->sortColumn();
}

Qt::SortOrder TBandedGrid::SortOrder() const {
    return m_proxy->sortOrder();
}

const TColumnFilter& TBandedGrid::ColumnFilter(int column) const {
    // Static, because the function returns a reference that has to outlive the call.
    static const TColumnFilter none;
    return column >= 0 && column < int(m_filters.size()) ? m_filters[size_t(column)] : none;
}

void TBandedGrid::SetColumnFilter(int column, const TColumnFilter& filter) {
    if (column < 0 || column >= int(m_filters.size()))
        return;
    m_filters[size_t(column)] = filter;
    applyFilters();
}

void TBandedGrid::applyFilters() {
    m_activeFilters.clear();
    // The search texts are folded once here instead of for every row. This and m_activeFilters
    // must be ready before refilter, which has passes() read both.
    m_folded.assign(m_filters.size(), QString());
    for (size_t i = 0; i < m_filters.size(); ++i)
        if (m_filters[i].Active()) {
            m_activeFilters.push_back(int(i));
            m_folded[i] = GridFoldText(m_filters[i].Text);
        }
    m_proxy->refilter();
    invalidateSums();
    m_footer->update();
    m_header->viewport()->update();
    updateFilterBar();
    // the query's row stays current when it is still shown
    if (TQuery* q = DataSet(); q && q->Active())
        followQuery(q->currentRow());
    Q_EMIT filterChanged();
}

void TBandedGrid::SetColumnFilterText(int column, const QString& text) {
    // Starts from the column's present filter, so its list of values stays in force beside the new
    // text.
    TColumnFilter f = ColumnFilter(column);
    f.Text = text;
    SetColumnFilter(column, f);
}

void TBandedGrid::SetColumnFilterValues(int column, const QStringList& values) {
    TColumnFilter f = ColumnFilter(column);
    // An empty list still stores a set, which differs from having no value filter: passes() first
    // tests for a set, then looks the text up in it.
    f.Values = QSet<QString>(values.begin(), values.end());
    SetColumnFilter(column, f);
}

void TBandedGrid::ClearFilters() {
    for (auto& f : m_filters)
        f = {};
    applyFilters();
}

bool TBandedGrid::Filtered() const {
    return !m_activeFilters.empty();
}

QString TBandedGrid::FilterDescription() const {
    QStringList parts;
    for (int c : m_activeFilters) {
        const TColumnFilter& f = m_filters[size_t(c)];
        const QString caption = ColumnCaption(c).isEmpty() ? Columns(c).FieldName : ColumnCaption(c);
        if (f.Values) {
            QStringList values(f.Values->begin(), f.Values->end());
            values.sort(Qt::CaseInsensitive);
            // Named after sorting, so the entry for blanks keeps the first place that an empty
            // text has.
            for (QString& v : values)
                if (v.isEmpty())
                    v = gridText("cxSGridFilterBlanks", "(Vazios)");
            // All three arguments are filled in by one call, so a "%1" inside a value is not
            // replaced again. With the fallback texts a part reads: Cidade em (Recife, Santos).
            parts << QStringLiteral("%1 %2 (%3)")
                         .arg(caption, gridText("cxSGridFilterIn", "em"), values.join(QStringLiteral(", ")));
        }
        if (!f.Text.isEmpty())
            parts << QStringLiteral("%1 %2 '%3'")
                         .arg(caption, gridText("cxSGridFilterContains", "contém"), f.Text);
    }
    return parts.join(QLatin1Char(' ') + gridText("cxSGridFilterAnd", "e") + QLatin1Char(' '));
}

// Both passes() and ColumnValues take their texts from here, so a value offered in a list matches
// the rows it came from. Check boxes have no useful text and give "1" or "0".
QString TBandedGrid::FilterTextOf(int row, int column) const {
    const TColumn& c = Columns(column);
    if (c.Kind == ckCheckBox)
        return m_model->data(m_model->index(row, column), Qt::CheckStateRole).toInt() == Qt::Checked
                   ? QStringLiteral("1")
                   : QStringLiteral("0");
    return m_model->displayText(row, column);
}

QStringList TBandedGrid::ColumnValues(int column, int limit) const {
    QSet<QString> seen;
    const int n = m_model->rowCount();
    // The limit counts distinct texts, not rows, and the first ones found are kept. The rows are
    // the model's, so values hidden by a filter are offered too.
    for (int r = 0; r < n && seen.size() < limit; ++r)
        seen.insert(FilterTextOf(r, column));
    QStringList out(seen.begin(), seen.end());
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const int r = a.compare(b, Qt::CaseInsensitive);
        return r != 0 ? r < 0 : a < b;
    });
    return out;
}

// A row must meet every active filter. Values are compared exactly, the search text in folded
// form: "SAO" finds "São Paulo", as "sao" is contained in "sao paulo".
bool TBandedGrid::passes(int sourceRow) const {
    for (int c : m_activeFilters) {
        const TColumnFilter& f = m_filters[size_t(c)];
        const QString text = FilterTextOf(sourceRow, c);
        if (f.Values && !f.Values->contains(text))
            return false;
        if (!f.Text.isEmpty() && !GridFoldText(text).contains(m_folded[size_t(c)]))
            return false;
    }
    return true;
}

void TBandedGrid::updateFilterBar() {
    const bool on = Filtered();
    m_filterLabel->setText(FilterDescription());
    m_filterBar->setVisible(on);
}

void TBandedGrid::followQuery(int row) {
    if (m_view->m_syncing)
        return;
    TQuery* q = DataSet();
    // After a reset, the first call that finds rows and columns becomes a restore and ignores the
    // row passed in. An empty list leaves the restore pending.
    if (m_restorePending && q && q->Active() && m_model->rowCount() > 0 && ColumnCount() > 0) {
        restorePlace();
        return;
    }
    m_view->m_syncing = true;
    if (row >= 0 && row < m_model->rowCount() && ColumnCount() > 0) {
        // The column stays where the user was: the current cell's, else the remembered one, else
        // the first.
        const int col = m_view->currentIndex().isValid() ? m_view->currentIndex().column()
                        : m_place.column >= 0            ? m_place.column
                                                         : 0;
        const QModelIndex idx = m_proxy->mapFromSource(m_model->index(row, std::min(col, ColumnCount() - 1)));
        if (idx.isValid()) {
            m_view->setCurrentIndex(idx);
            m_view->scrollTo(idx);
        } else {
            // A filter hides the query's row. No cell is current then, and the query itself is not
            // moved.
            m_view->selectionModel()->clearCurrentIndex();
        }
    }
    m_view->m_syncing = false;
    rememberPlace();
}

void TBandedGrid::rememberPlace() {
    if (m_restorePending || m_restoring)
        return;
    TQuery* q = DataSet();
    const QModelIndex current = m_view->currentIndex();
    if (!q || !q->Active() || !current.isValid())
        return;
    m_place.row = m_proxy->mapToSource(current).row();
    m_place.column = current.column();
    TField* key = m_keyField.isEmpty() ? nullptr : q->FindField(m_keyField);
    // The key finds the item again even if a refresh changes its row number. Without a key field
    // the value is null and restorePlace goes by the row.
    m_place.key = key && m_place.row >= 0 ? q->cell(m_place.row, key->Index()) : QVariant();
}

void TBandedGrid::restorePlace() {
    m_restorePending = false;
    // Moving the query and the view below fires the same signals as a user's move. The two flags
    // make followQuery, currentChanged, rememberPlace and the scroll handlers ignore them, so
    // m_place stays intact while it is being read.
    m_restoring = true;
    m_view->m_syncing = true;
    TQuery* q = DataSet();
    // the same item current again: by its key, else by its row number
    int row = q->currentRow();
    try {
        if (!m_keyField.isEmpty() && !m_place.key.isNull() && q->FindField(m_keyField)) {
            // If key 42 was in row 3 and is now in row 5, the query goes to row 5. If it is gone,
            // the query's own row is kept; the old row number is not tried.
            if (q->Locate(m_keyField, m_place.key))
                row = q->currentRow();
        } else if (m_place.row >= 0 && m_place.row != row) {
            // The remembered row is cut to the last one and made 1-based: row 9 in a list that now
            // has 6 rows gives min(9, 5) + 1 = record 6.
            q->SetRecNo(std::min(m_place.row, q->rowCount() - 1) + 1);
            row = q->currentRow();
        }
    } catch (const std::exception&) {
        row = q->currentRow(); // a move the query refused: its own row stays
    }
    // A remembered column of -1 becomes 0. The upper bound needs at least one column, which
    // followQuery checks before calling.
    const int col = std::clamp(m_place.column, 0, ColumnCount() - 1);
    QModelIndex idx = row >= 0 && row < m_model->rowCount() ? m_proxy->mapFromSource(m_model->index(row, col))
                                                            : QModelIndex();
    if (idx.isValid())
        m_view->setCurrentIndex(idx);
    m_view->doItemsLayout(); // the scroll ranges of the new rows
    // A scroll bar cuts a value to its range, so the layout must be done first. Setting the
    // current cell may also have scrolled the view, so the old positions are put back after it.
    m_view->horizontalScrollBar()->setValue(m_place.hScroll);
    m_view->verticalScrollBar()->setValue(m_place.vScroll);
    // a row that moved out of sight (the list changed) is brought back into view
    if (idx.isValid()) {
        const QRect cell = m_view->visualRect(idx);
        // Only a row entirely above or below the visible part is scrolled to; one partly in sight
        // keeps the user's scroll position.
        if (cell.bottom() < 0 || cell.top() > m_view->viewport()->height())
            m_view->scrollTo(idx);
    }
    m_view->m_syncing = false;
    m_restoring = false;
    rememberPlace();
    // Read back from the bars, since a shorter list may have cut the old positions and the
    // handlers stored nothing during the restore.
    m_place.hScroll = m_view->horizontalScrollBar()->value();
    m_place.vScroll = m_view->verticalScrollBar()->value();
}

// A band is split when it turns up again after another one: bands 0, 0, 1 pass, while 0, 1, 0
// fails at the third column. Hidden columns do not count. The start value -2 differs from the -1
// that stands for no band.
bool TBandedGrid::bandsTogether() const {
    QList<int> seen;
    int last = -2;
    for (int logical : VisibleColumns()) {
        const int band = ColumnBand(logical);
        if (band != last) {
            if (seen.contains(band))
                return false;
            seen << band;
            last = band;
        }
    }
    return true;
}

void TBandedGrid::keepColumnInBand(int, int oldVisual, int newVisual) {
    if (m_movingBack || bandsTogether())
        return;
    m_movingBack = true;
    // Undoes the move exactly: a column dragged from position 1 to 4 goes from 4 back to 1. This
    // emits sectionMoved again, and m_movingBack ends that nested call at once.
    m_header->moveSection(newVisual, oldVisual);
    m_movingBack = false;
}
