#include "framework/forms/C_Global_Form.h"

#include "framework/core/Exceptions.h"
#include "framework/widgets/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>
#include <exception>

namespace {

void paintWhite(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The character a key press stands for, as the form's key handler sees it; null for keys
// that type no character.
QChar characterOf(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        break;
    }
    const QString text = event->text();
    return text.size() == 1 ? text.at(0) : QChar();
}

// The table view that `widget` is, or lies inside of (an open cell editor), up to `form`.
QTableView* tableViewOf(QWidget* widget, const QWidget* form) {
    for (QWidget* w = widget; w && w != form; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QTableView*>(w))
            return view;
    }
    return nullptr;
}

// Selects the next visible column of the current row, in display order, wrapping.
void moveToNextColumn(QTableView* view) {
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    const QHeaderView* header = view->horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && !view->isColumnHidden(logical))
            columns.append(logical);
    }
    if (columns.isEmpty())
        return;
    const QModelIndex current = view->currentIndex();
    int row = current.isValid() ? current.row() : 0;
    if (row >= model->rowCount(root))
        return;
    const qsizetype position = current.isValid() ? columns.indexOf(current.column()) : -1;
    const int next = columns.at((position + 1) % columns.size());
    view->setCurrentIndex(model->index(row, next, root));
}

} // namespace

TF_FrameForm::TF_FrameForm(QWidget* parent) : QDialog(parent) {
    FormLayout = new QVBoxLayout(this);
    FormLayout->setObjectName("FormLayout");
    FormLayout->setContentsMargins(0, 0, 0, 0);
    FormLayout->setSpacing(0);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName("Panel_ToolBar");
    paintWhite(Panel_ToolBar);
    auto* panelLayout = new QVBoxLayout(Panel_ToolBar);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName("Panel_TopToolBar");
    Panel_TopToolBar->setFixedHeight(5);
    paintWhite(Panel_TopToolBar);
    panelLayout->addWidget(Panel_TopToolBar);

    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName("ToolBar1");
    paintWhite(ToolBar1);
    auto* toolBarLayout = new QHBoxLayout(ToolBar1);
    toolBarLayout->setContentsMargins(2, 0, 2, 2);
    toolBarLayout->setSpacing(0);
    toolBarLayout->addStretch();
    panelLayout->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName("Bevel_Panel");
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    panelLayout->addWidget(Bevel_Panel);

    FormLayout->addWidget(Panel_ToolBar);

    setWindowTitle(tr("<Inserir um Título>"));
    setSizeGripEnabled(false);

    // Key preview: the form looks at key presses before the control that has the focus.
    qApp->installEventFilter(this);
}

TF_FrameForm::~TF_FrameForm() {
    DoDestroy();
}

void TF_FrameForm::DoDestroy() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    Executa([this] { FormDestroy(); });
}

void TF_FrameForm::FormDestroy() {}

void TF_FrameForm::DoCreate() {
    if (m_created)
        return;
    m_created = true;
    Executa([this] { FormCreate(); });
}

void TF_FrameForm::FormCreate() {
    // Let the pending work of the event loop run before the screen goes on building itself.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_FrameForm::FormShow() {}

void TF_FrameForm::FormCloseQuery(bool& canClose) {
    canClose = true;
}

void TF_FrameForm::FormClose() {}

void TF_FrameForm::FormKeyPress(QObject* /*sender*/, QChar& /*key*/) {}

bool TF_FrameForm::Executa(const std::function<void()>& handler) {
    bool completed = false;
    RunGuarded([&] {
        handler();
        completed = true;
    });
    return completed;
}

void TF_FrameForm::EnterComoTab(QObject* sender, QChar& key, bool memoKeepsEnter) {
    if (key != QChar(13))
        return;
    auto* focused = qobject_cast<QWidget*>(sender);
    if (!focused)
        focused = focusWidget();

    if (QTableView* view = tableViewOf(focused, this)) {
        moveToNextColumn(view);
        // Moving the current cell has already closed and committed an open editor; the key
        // must not reach that editor as well.
        if (focused != view)
            key = QChar();
        return;
    }
    if (memoKeepsEnter && (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused)))
        return;
    key = QChar();
    focusNextChild();
}

// Whether Esc belongs to something open inside `form` rather than to the form: a popup (a
// drop-down list, a menu) opened from it, or an editor inside one of its lists (a cell or a
// filter editor).
static bool escPertenceAoAberto(QWidget* focado, const QWidget* form) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        for (QWidget* w = popup->parentWidget(); w; w = w->parentWidget())
            if (w == form)
                return true;
    }
    if (!focado || focado->window() != form)
        return false;
    for (QWidget* w = focado->parentWidget(); w && w != form; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView*>(w))
            return true;
    return false;
}

bool TF_FrameForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() && isVisible()) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Escape && keyEvent->modifiers() == Qt::NoModifier &&
            escPertenceAoAberto(static_cast<QWidget*>(watched), this)) {
            // the key goes to the popup or editor, which closes; the screen stays
            event->accept();
            return true;
        }
    }
    if (KeyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focused = focusWidget();
        // Only the first delivery, to the control with the focus (or to the form itself when
        // nothing inside has it); the same event then travels up through the parents.
        const bool target = focused ? widget == focused : widget == this;
        if (target && widget->window() == this && isVisible()) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            QChar key = characterOf(keyEvent);
            if (!key.isNull()) {
                const bool ran = Executa([&] { FormKeyPress(widget, key); });
                if (ran && key.isNull())
                    return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_FrameForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_shownOnce) {
        m_shownOnce = true;
        DoCreate();
        if (SingleBorder)
            setFixedSize(size());
        if (QScreen* where = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(where->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    Executa([this] { FormShow(); });
}

bool TF_FrameForm::askClose() {
    bool canClose = true;
    if (!Executa([&] { FormCloseQuery(canClose); }) || !canClose)
        return false;
    Executa([this] { FormClose(); });
    return true;
}

void TF_FrameForm::closeEvent(QCloseEvent* event) {
    if (!isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    if (!askClose()) {
        event->ignore();
        return;
    }
    m_closing = true;
    QDialog::closeEvent(event); // rejects, which ends in done()
    m_closing = false;
}

void TF_FrameForm::done(int result) {
    if (!m_closing && isVisible() && !askClose())
        return;
    QDialog::done(result);
}

TF_Global_Form::TF_Global_Form(QWidget* parent) : TF_FrameForm(parent) {
    setObjectName("F_Global_Form");
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TF_FrameForm(parent) {
    setObjectName("F_Global_Form5");
    Panel_Separator_1 = new QFrame(Panel_ToolBar);
    Panel_Separator_1->setObjectName("Panel_Separator_1");
    Panel_Separator_1->setFixedHeight(3);
    Panel_ToolBar->layout()->addWidget(Panel_Separator_1);
}
