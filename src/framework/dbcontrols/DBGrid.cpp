/*
 * Shows the rows of a query in a table view and keeps the view's current cell and the query's
 * current row in step. Signals of the data source reach the model, which resets itself or reports
 * changed rows, and its own signals make the grid lay out columns and follow the query. In the
 * other direction, choosing another row in the grid moves the query, and an edited cell is written
 * by moving to its row, putting the query into edit state and setting the field. The delegate adds
 * a button to cells of button columns. Event handlers of columns and grid run inside RunGuarded,
 * except those fired during a write, which setData guards as a whole.
 */
#include "framework/dbcontrols/DBGrid.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/widgets/Guard.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// ---------------------------------------------------------------- TQueryModel

TQueryModel::TQueryModel(QObject* parent) : QAbstractTableModel(parent) {}

// Old connections are dropped first, so setting the same source twice does not handle its signals
// twice. With a null source only the final reset runs.
void TQueryModel::SetDataSource(TDataSource* source) {
    if (m_source)
        m_source->disconnect(this);
    m_source = source;
    if (source) {
        connect(source, &TDataSource::layoutChanged, this, &TQueryModel::reset);
        connect(source, &TDataSource::dataSetChanged, this, &TQueryModel::reset);
        connect(source, &TDataSource::rowInserted, this, [this](int row) {
            beginInsertRows({}, row, row);
            ++m_rows;
            endInsertRows();
        });
        // A row outside the model's count is ignored: with 3 rows, removing row 3 does nothing.
        // The count changes between the begin and end calls because rowCount() answers from
        // m_rows, which must agree with what the view was told.
        connect(source, &TDataSource::rowRemoved, this, [this](int row) {
            if (row >= m_rows)
                return;
            beginRemoveRows({}, row, row);
            --m_rows;
            endRemoveRows();
        });
        // The argument is not used: the whole current row is reported, since one changed field may
        // show in several columns.
        connect(source, &TDataSource::recordChanged, this, [this](int) {
            if (TQuery* q = DataSet())
                rowChanged(q->currentRow());
        });
        connect(source, &TDataSource::stateChanged, this, [this] {
            if (TQuery* q = DataSet())
                rowChanged(q->currentRow());
        });
        // Both the row that was left and the one arrived at are repainted before the grid is told
        // to move its current cell.
        connect(source, &TDataSource::scrolled, this, [this](int previous) {
            rowChanged(previous);
            if (TQuery* q = DataSet()) {
                rowChanged(q->currentRow());
                Q_EMIT currentRowChanged(q->currentRow());
            }
        });
        connect(source, &QObject::destroyed, this, &TQueryModel::reset);
    }
    reset();
}

// Rows outside the model are dropped here, so callers may pass a query position such as -1
// unchecked. Without columns the last index would be column -1, hence the second test.
void TQueryModel::rowChanged(int row) {
    if (row >= 0 && row < m_rows && !m_columns.empty())
        Q_EMIT dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

// Default columns are rebuilt from the visible fields each time, so settings made on them and
// references to them do not outlast a reset. Columns added by AddColumn are kept and only look up
// their field again; one whose field is not found gets a null field and index -1, and its cells
// stay empty.
void TQueryModel::relink() {
    TQuery* q = DataSet();
    if (m_defaultColumns) {
        m_columns.clear();
        if (q)
            for (int i = 0; i < q->FieldCount(); ++i)
                if (q->Fields(i).Visible()) {
                    auto c = std::make_unique<TColumn>();
                    c->FieldName = q->Fields(i).FieldName();
                    m_columns.push_back(std::move(c));
                }
    }
    for (auto& c : m_columns) {
        c->m_field = q ? q->FindField(c->FieldName) : nullptr;
        c->m_index = c->m_field ? c->m_field->Index() : -1;
    }
}

// The order matters: fields are linked and rows counted inside the reset, columnsChanged follows
// once the view knows the new columns, and the current row comes last because a model reset clears
// the view's current index.
void TQueryModel::reset() {
    beginResetModel();
    relink();
    TQuery* q = DataSet();
    m_rows = q && q->Active() ? q->rowCount() : 0;
    endResetModel();
    Q_EMIT columnsChanged();
    if (q && q->Active())
        Q_EMIT currentRowChanged(q->currentRow());
}

// The first added column replaces the default ones. The returned reference stays valid while more
// columns are added, because the list holds pointers and growing it does not move the TColumn
// itself; ClearColumns ends its life.
TColumn& TQueryModel::AddColumn(const QString& fieldName, const QString& title, int width) {
    if (m_defaultColumns) {
        m_columns.clear();
        m_defaultColumns = false;
    }
    auto c = std::make_unique<TColumn>();
    c->FieldName = fieldName;
    c->Title = title;
    c->Width = width;
    TColumn& ref = *c;
    m_columns.push_back(std::move(c));
    reset();
    return ref;
}

void TQueryModel::ClearColumns() {
    m_columns.clear();
    m_defaultColumns = true;
    reset();
}

// Case is ignored, and when two columns show the same field the first one is returned.
int TQueryModel::ColumnOfField(const QString& fieldName) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// All cells are reported as changed because flags() depends on this setting and the view has to
// ask again.
void TQueryModel::SetReadOnly(bool r) {
    m_readOnly = r;
    if (m_rows > 0 && !m_columns.empty())
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

int TQueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int TQueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

// Row and column must already be in range, as data() checks before calling. The column's own
// DisplayFormat applies to numeric and date fields only; for other types it is passed over and the
// field formats the value itself.
QString TQueryModel::displayText(int row, int column) const {
    const TColumn& c = *m_columns[size_t(column)];
    if (!c.m_field)
        return {};
    const QVariant& v = DataSet()->cell(row, c.m_index);
    if (v.isNull())
        return {};
    if (!c.DisplayFormat.isEmpty()) {
        if (kerva::data::isNumeric(c.m_field->DataType()))
            return kerva::FormatFloat(c.DisplayFormat, v.toDouble());
        if (c.m_field->DataType() == ftDate || c.m_field->DataType() == ftDateTime)
            return kerva::FormatDateTime(c.DisplayFormat, kerva::data::coerce(v, ftDateTime).toDateTime());
    }
    return c.m_field->DisplayTextOf(v);
}

QVariant TQueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows || index.column() >= int(m_columns.size()))
        return {};
    const TColumn& c = *m_columns[size_t(index.column())];
    if (!c.m_field)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return c.Kind == ckCheckBox ? QVariant() : QVariant(displayText(index.row(), index.column()));
    // The editor starts from the field's plain text, without the column's DisplayFormat, so that
    // what is typed can be turned back into a value.
    case Qt::EditRole:
        return c.m_field->TextOf(DataSet()->cell(index.row(), c.m_index));
    case Qt::CheckStateRole:
        if (c.Kind != ckCheckBox)
            return {};
        {
            const QVariant& v = DataSet()->cell(index.row(), c.m_index);
            const QString text = kerva::data::asString(v, c.m_field->DataType());
            bool checked = !v.isNull() && text.compare(c.ValueChecked, Qt::CaseInsensitive) == 0;
            // When the texts differ, a numeric field is compared by value, so a ValueChecked that
            // merely spells the same number differently still ticks the box. Null is unchecked in
            // either case.
            if (!checked && !v.isNull() && kerva::data::isNumeric(c.m_field->DataType())) {
                const auto want = kerva::StrToFloat(c.ValueChecked);
                checked = want && *want == v.toDouble();
            }
            return checked ? Qt::Checked : Qt::Unchecked;
        }
    case Qt::TextAlignmentRole:
        // A column alignment of 0 means the field's own alignment is used.
        return QVariant::fromValue(
            Qt::Alignment((c.Alignment ? c.Alignment : c.m_field->Alignment()) | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant TQueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const TColumn& c = *m_columns[size_t(section)];
    if (role == Qt::DisplayRole)
        return !c.Title.isEmpty() ? c.Title : c.m_field ? c.m_field->DisplayLabel() : c.FieldName;
    return {};
}

// A check box column is made checkable but not editable, so no text editor opens on it. A column
// without a field is neither.
Qt::ItemFlags TQueryModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TColumn& c = *m_columns[size_t(index.column())];
    const bool editable = !m_readOnly && !c.ReadOnly && c.m_field && !c.m_field->ReadOnly();
    if (editable && c.Kind == ckCheckBox)
        f |= Qt::ItemIsUserCheckable;
    else if (editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TQueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    if (role != Qt::EditRole && role != Qt::CheckStateRole)
        return false;
    // Starts as false so that a write which raises inside the guard is reported as failed.
    bool ok = false;
    RunGuarded([&] { ok = writeCell(index.row(), index.column(), value, role == Qt::CheckStateRole); });
    return ok;
}

// Steps run from the least to the most binding: reach the row, convert and validate the value,
// enter edit state, then set the field. A validation handler that raises therefore leaves the
// field unwritten and edit state not yet requested.
bool TQueryModel::writeCell(int row, int column, const QVariant& value, bool check) {
    TQuery* q = DataSet();
    TColumn& c = *m_columns[size_t(column)];
    if (!q || !q->Active() || !c.m_field)
        return false;
    // Model rows count from 0 and record numbers from 1, so row 4 is SetRecNo(5). The position is
    // tested again afterwards, because writing after a move that did not happen would change
    // another record.
    if (q->currentRow() != row)
        q->SetRecNo(row + 1);
    if (q->currentRow() != row)
        return false;
    QVariant v = value;
    // A check state becomes the column's ValueChecked or ValueUnchecked, while an empty text is
    // stored as null.
    if (check)
        v = value.toInt() == Qt::Checked ? c.ValueChecked : c.ValueUnchecked;
    else if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        v = QVariant();
    if (c.OnValidate)
        c.OnValidate(c, v);
    if (!m_source->Edit())
        return false;
    c.m_field->SetValue(v);
    // Runs after the field is set, so the handler already sees the new value. Text edits do not
    // fire it.
    if (check && c.OnChange)
        c.OnChange(c);
    return true;
}

// ---------------------------------------------------------------- TDBGrid

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), m_model(new TQueryModel(this)) {
    setModel(m_model);
    setItemDelegate(new TGridButtonDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(m_model, &TQueryModel::currentRowChanged, this, &TDBGrid::followQuery);
    connect(m_model, &TQueryModel::columnsChanged, this, &TDBGrid::ApplyColumns);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (OnTitleClick && section >= 0 && section < m_model->ColumnCount())
            RunGuarded([&] { OnTitleClick(m_model->Column(section)); });
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (OnCellClick && index.isValid())
            RunGuarded([&] { OnCellClick(m_model->Column(index.column())); });
    });
}

// Runs after each model reset, so a column with a positive Width returns to it even if the user
// had dragged it. A width of 0 or less leaves the current one alone.
void TDBGrid::ApplyColumns() {
    for (int i = 0; i < m_model->ColumnCount(); ++i) {
        const TColumn& c = m_model->Column(i);
        setColumnHidden(i, !c.Visible);
        if (c.Width > 0)
            setColumnWidth(i, c.Width);
    }
}

// The edit triggers are switched along with the model, whose flags also refuse writes that do not
// come from the keyboard or mouse.
void TDBGrid::SetReadOnly(bool r) {
    m_model->SetReadOnly(r);
    setEditTriggers(r ? QAbstractItemView::NoEditTriggers
                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
}

// Gives 0 when there is no current cell, even if the grid has no columns, so callers have to
// compare it with the column count.
int TDBGrid::SelectedIndex() const {
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

// Keeps the current row. Without a current cell it picks row 0, and currentChanged then moves the
// query there too.
void TDBGrid::SetSelectedIndex(int column) {
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (m_model->rowCount() > 0 && column >= 0 && column < m_model->ColumnCount())
        setCurrentIndex(m_model->index(row, column));
}

TField* TDBGrid::SelectedField() const {
    const int c = SelectedIndex();
    return c < m_model->ColumnCount() ? m_model->Column(c).Field() : nullptr;
}

// While m_syncing is set, currentChanged leaves the query alone; otherwise following the query
// would move it again. The column is kept but held within range: column 4 of a grid now having 3
// columns becomes 2.
void TDBGrid::followQuery(int row) {
    if (m_syncing)
        return;
    m_syncing = true;
    if (row >= 0 && row < m_model->rowCount()) {
        const int col = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex idx = m_model->index(row, std::min(col, std::max(0, m_model->ColumnCount() - 1)));
        setCurrentIndex(idx);
        scrollTo(idx);
    }
    m_syncing = false;
}

// Moves within the same row do not touch the query.
void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    TQuery* q = m_model->DataSet();
    if (!q || !q->Active() || q->currentRow() == current.row())
        return;
    RunGuarded([&] { q->SetRecNo(current.row() + 1); });
    // If the query did not end on the chosen row, say it stays on 2 after a click on 7, the grid
    // goes back to row 2. This is queued because the selection is still in the middle of its own
    // change here, and the QPointer covers a query deleted before the call runs.
    if (q->Active() && q->currentRow() != current.row())
        QMetaObject::invokeMethod(
            this,
            [this, q = QPointer<TQuery>(q)] {
                if (q)
                    followQuery(q->currentRow());
            },
            Qt::QueuedConnection);
}

// F3 is the keyboard way to press a cell's button. Only the grid's read-only state blocks it, not
// the column's, so a column closed to typing can still offer its button. In other cases the key
// gets its normal handling.
void TDBGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3 && currentIndex().isValid()) {
        TColumn& c = m_model->Column(currentIndex().column());
        if (c.Kind == ckButton && c.OnButtonClick && !ReadOnly()) {
            RunGuarded([&] { c.OnButtonClick(c); });
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// The base class goes first, so an editor may already be open when the handler runs. The handler
// is also called for double clicks outside the cells.
void TDBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (OnDblClick)
        RunGuarded([&] { OnDblClick(this); });
}

// ---------------------------------------------------------------- TGridButtonDelegate

TGridButtonDelegate::TGridButtonDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

// The button sits at the right edge, as wide as the cell is high but at most 20. QRect::right() is
// the last pixel inside, hence the + 1: a cell 100 wide and 22 high starting at 0 gets a button
// from 80 to 99.
QRect TGridButtonDelegate::buttonRect(const QRect& cell) {
    const int w = std::min(cell.height(), 20);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

void TGridButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    const TQueryModel* model = m_grid->Model();
    const bool button =
        index.column() < model->ColumnCount() && model->Column(index.column()).Kind == ckButton;
    // The text area ends one pixel before the button, so long text is cut there instead of running
    // under it.
    if (button)
        opt.rect.setRight(buttonRect(option.rect).left() - 1);
    if (index.column() < model->ColumnCount() && model->Column(index.column()).Kind == ckCheckBox)
        opt.displayAlignment = Qt::AlignCenter;
    QStyledItemDelegate::paint(painter, opt, index);
    if (button) {
        QStyleOptionButton b;
        b.rect = buttonRect(option.rect);
        b.text = QStringLiteral("…");
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &b, painter);
    }
}

// The button acts on release, and the cast is valid because the event type is tested first. A
// release on the button is consumed even when no handler runs, so the base class does not treat it
// as a click on the cell's content.
bool TGridButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease && index.column() < m_grid->Model()->ColumnCount()) {
        TColumn& c = m_grid->Model()->Column(index.column());
        auto* me = static_cast<QMouseEvent*>(event);
        if (c.Kind == ckButton && buttonRect(option.rect).contains(me->position().toPoint())) {
            if (c.OnButtonClick && !m_grid->ReadOnly())
                RunGuarded([&] { c.OnButtonClick(c); });
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
