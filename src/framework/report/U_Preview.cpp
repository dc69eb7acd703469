/*
 * Shows a report's pages in a dialog with paging, zoom and printing. Bind stores the report and
 * asks the viewer to refresh; the viewer answers with paintRequested, and PaintPages has the
 * report print itself onto the printer it is handed. The viewer's previewChanged signal then
 * brings the page field and status line up to date. Buttons and the page field lead to GoToPage,
 * while the scrolling keys move the viewer's inner scroll bars using the limits from PageSpan. The
 * report is held by plain pointer and must stay alive while the pages can still be regenerated.
 */
#include "framework/report/U_Preview.h"

#include "framework/report/Report.h"
#include "framework/widgets/NumEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The bar must already have a layout, since the button adds itself through bar->layout(). An empty
// caption gives an icon-only button.
QToolButton* toolButton(QWidget* bar, const QString& name, const QString& caption, const QString& hint,
                        const QString& icon) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // Clicking the button leaves the keyboard focus where it was, in the page field or the viewer.
    button->setFocusPolicy(Qt::NoFocus);
    const QIcon picture(QStringLiteral(":/icons/22/%1.png").arg(icon));
    // A QIcon made from a file name can be non-null even when the file cannot be loaded, so the
    // available sizes are checked as well.
    if (!picture.isNull() && !picture.availableSizes().isEmpty())
        button->setIcon(picture);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    bar->layout()->addWidget(button);
    return button;
}

QFrame* divider(QWidget* bar) {
    auto* line = new QFrame(bar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    bar->layout()->addWidget(line);
    return line;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The layout has to exist before the first toolButton or divider call, because both add their
    // widget to it.
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(4, 2, 4, 2);
    B_Sair = toolButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                        QStringLiteral("Fechar a janela"), QStringLiteral("application-exit"));
    B_Imprime = toolButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                           QStringLiteral("Imprimir o relatório"), QStringLiteral("document-print"));
    divider(ToolBar1);
    SpeedButton3 = toolButton(ToolBar1, QStringLiteral("SpeedButton3"), QString(),
                              QStringLiteral("Primeira página"), QStringLiteral("go-first"));
    SpeedButton4 = toolButton(ToolBar1, QStringLiteral("SpeedButton4"), QString(),
                              QStringLiteral("Página anterior"), QStringLiteral("go-previous"));
    SpeedButton5 = toolButton(ToolBar1, QStringLiteral("SpeedButton5"), QString(),
                              QStringLiteral("Próxima página"), QStringLiteral("go-next"));
    SpeedButton6 = toolButton(ToolBar1, QStringLiteral("SpeedButton6"), QString(),
                              QStringLiteral("Última página"), QStringLiteral("go-last"));
    bar->addWidget(new QLabel(QStringLiteral("Paginação"), ToolBar1));
    NumEdit1 = new TNumEdit(ToolBar1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setFixedWidth(60);
    bar->addWidget(NumEdit1);
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), ToolBar1));
    AdrockComboBox1 = new QComboBox(ToolBar1);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    bar->addWidget(AdrockComboBox1);
    bar->addStretch(1);
    layout->addWidget(ToolBar1);

    // QPrinter is not a QObject and gets no parent, so the destructor has to free it. The viewer
    // keeps using it for as long as it lives.
    m_printer = new QPrinter(QPrinter::HighResolution);
    ppViewer1 = new QPrintPreviewWidget(m_printer, this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);
    layout->addWidget(ppViewer1, 1);

    auto* status = new QFrame(this);
    status->setObjectName(QStringLiteral("Panel_Status"));
    status->setFrameShape(QFrame::StyledPanel);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    L_Status = new QLabel(status);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    statusLayout->addWidget(L_Status, 1);
    layout->addWidget(status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action goes both into the popup menu and onto the dialog itself; the second step makes
    // its shortcut work while the menu is closed.
    auto addItem = [this](const QString& name, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    Imprime1 =
        addItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Irparapgina1 = addItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                           QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = addItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Sair1 = addItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    // The viewer gets its own handler because the click position arrives in the viewer's
    // coordinates and must be mapped from there.
    ppViewer1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ppViewer1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(ppViewer1->mapToGlobal(pos)); });

    connect(B_Sair, &QToolButton::clicked, this, &TF_Preview::B_SairClick);
    connect(Sair1, &QAction::triggered, this, &TF_Preview::B_SairClick);
    connect(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    connect(Imprime1, &QAction::triggered, this, &TF_Preview::B_ImprimeClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TF_Preview::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TF_Preview::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TF_Preview::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TF_Preview::SpeedButton6Click);
    connect(Irparapgina1, &QAction::triggered, this, &TF_Preview::Irparapgina1Click);
    connect(Zoom1, &QAction::triggered, this, &TF_Preview::Zoom1Click);
    // The activated signal fires only on a user's choice, so FormShow can reset the index without
    // running this handler and moving the focus.
    connect(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, &TF_Preview::PaintPages);
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, [this] {
        ppViewer1PageChange();
        ppViewer1StatusChange();
    });
    NumEdit1->OnEnter = [this](TNumEdit*) { NumEdit1Enter(); };
    NumEdit1->OnExit = [this](TNumEdit*) { NumEdit1Exit(); };
    // The dialog sees the field's key presses first and can use the paging keys before the editor
    // does.
    NumEdit1->installEventFilter(this);

    // The chooser is a replaceable function, so printing can run without this dialog; returning
    // false cancels the print.
    ChoosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

// As a child widget the viewer would otherwise be deleted by the base class destructor, after
// m_printer was already gone.
TF_Preview::~TF_Preview() {
    delete ppViewer1; // the viewer paints with the printer; it goes first
    ppViewer1 = nullptr;
    delete m_printer;
}

// With a null report the viewer is still refreshed, but PaintPages returns at once and draws
// nothing.
void TF_Preview::Bind(Report* report) {
    m_report = report;
    if (report)
        m_printer->setDocName(report->ReportTitle);
    ppViewer1->updatePreview();
}

// Blocks until the dialog closes and returns its result code; leaving through B_SairClick gives
// QDialog::Rejected.
int TF_Preview::Execute(Report* report) {
    Bind(report);
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void TF_Preview::PaintPages(QPrinter* printer) {
    if (!m_report)
        return;
    // This runs inside a Qt signal, through which an exception must not escape, so errors are
    // caught here.
    try {
        if (!m_report->Print(printer))
            L_Status->setText(QStringLiteral("Falha ao gerar as páginas do relatório."));
    } catch (const std::exception& e) {
        L_Status->setText(QString::fromUtf8(e.what()));
    }
}

void TF_Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Skipping them keeps the user's zoom and focus.
    if (!event->spontaneous())
        FormShow();
}

// The zoom index is set before ApplyZoom, which reads it. Clearing m_executed makes the next entry
// into the page field regenerate the pages, once per showing.
void TF_Preview::FormShow() {
    m_executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    ApplyZoom();
    ppViewer1->setFocus();
    ppViewer1PageChange();
    ppViewer1StatusChange();
}

// Accepts any number and limits it to the existing pages: with 5 pages, 0 goes to 1 and 9 goes to
// 5. The inner max keeps the upper limit at 1 when there are no pages, because std::clamp needs a
// range that is not reversed.
void TF_Preview::GoToPage(int page) {
    ppViewer1->setCurrentPage(std::clamp(page, 1, std::max(1, ppViewer1->pageCount())));
    ppViewer1PageChange();
    ppViewer1StatusChange();
}

void TF_Preview::SpeedButton3Click() {
    GoToPage(1);
}
// No check for the first page is needed here, since GoToPage limits the result; the next-page
// button relies on the same.
void TF_Preview::SpeedButton4Click() {
    GoToPage(ppViewer1->currentPage() - 1);
}
void TF_Preview::SpeedButton5Click() {
    GoToPage(ppViewer1->currentPage() + 1);
}
void TF_Preview::SpeedButton6Click() {
    GoToPage(ppViewer1->pageCount());
}

void TF_Preview::B_SairClick() {
    reject();
}

void TF_Preview::B_ImprimeClick() {
    if (!m_report)
        return;
    // A separate printer is used, so the user's choices in the print dialog leave the viewer's
    // printer unchanged. The report is laid out again for this device.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report->ReportTitle);
    // Set before the dialog opens, so the dialog starts with the report's own orientation and
    // margins.
    printer.setPageLayout(m_report->PageLayout());
    if (!ChoosePrinter || !ChoosePrinter(printer))
        return;
    // The message is collected first and shown after the try block, so both a false result and an
    // exception end in the same warning.
    QString failure;
    try {
        if (!m_report->Print(&printer))
            failure = QStringLiteral("Não foi possível imprimir o relatório.");
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty())
        QMessageBox::warning(this, windowTitle(), failure);
}

void TF_Preview::NumEdit1Enter() {
    // the pages are generated once, on the first visit to the page number
    if (!m_executed) {
        ppViewer1->updatePreview();
        m_executed = true;
    }
}

// Leaving the field jumps to the typed page; GoToPage then writes the page actually reached back
// into the field.
void TF_Preview::NumEdit1Exit() {
    GoToPage(int(NumEdit1->Value()));
}

// QPrintPreviewWidget offers no access to its scroll bars, so its inner graphics view is looked up
// as a child. Negative steps move up or left, and the scroll bar itself stops at its ends.
void TF_Preview::Scroll(int steps, Qt::Orientation orientation) {
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    if (!view)
        return;
    QScrollBar* bar = orientation == Qt::Vertical ? view->verticalScrollBar() : view->horizontalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

// Scroll positions at which page `page` (1-based) starts and ends in the viewer: at the end the
// page's bottom edge stands at the window's foot.
std::pair<int, int> TF_Preview::PageSpan(int page) const {
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return {0, 0};
    QList<QGraphicsItem*> pages;
    // Items without a parent are the pages; child items belong to a page and would spoil the
    // count.
    for (QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem())
            pages << item;
    // The scene returns items in stacking order, so they are sorted by height to make the index
    // match the page number.
    std::sort(pages.begin(), pages.end(),
              [](QGraphicsItem* a, QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
    if (page < 1 || page > pages.size())
        return {0, 0};
    QGraphicsItem* item = pages.at(page - 1);
    // The view's transform turns scene positions into scroll positions, with 10 pixels of space
    // around the page. At half scale a page at 1000 starts at 500, giving a top of 490. If it ends
    // at 1100 in a 400 pixel window, the bottom is 1100 + 10 - 400 = 710. In an 800 pixel window
    // that would be 310, so it is raised to 490 and both limits coincide.
    const int top = int(view->transform().map(item->pos()).y()) - 10;
    const QRectF area = view->transform().mapRect(item->sceneBoundingRect());
    const int bottom = std::max(top, int(area.bottom()) + 10 - view->viewport()->height());
    const QScrollBar* bar = view->verticalScrollBar();
    // The limits are held within the bar's range; otherwise ScrollPage could wait for a position
    // the bar can never reach, such as -10 when the minimum is 0.
    return {std::clamp(top, bar->minimum(), bar->maximum()),
            std::clamp(bottom, bar->minimum(), bar->maximum())};
}

// Moves ten single steps within the current page and crosses to the neighbouring page only from
// its edge. With limits 490 and 710 and a step of 200, going down from 600 stops at 710, and the
// next call goes to the start of the following page.
void TF_Preview::ScrollPage(int direction) {
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    if (!view)
        return;
    QScrollBar* bar = view->verticalScrollBar();
    const int page = ppViewer1->currentPage();
    const auto [top, bottom] = PageSpan(page);
    const int step = 10 * bar->singleStep();
    if (direction < 0) {
        // Going up lands at the end of the previous page, so reading backwards continues without a
        // jump. On the first page the else branch simply holds the position at the top.
        if (bar->value() <= top && page > 1)
            bar->setValue(PageSpan(page - 1).second);
        else
            bar->setValue(std::max(top, bar->value() - step));
    } else {
        if (bar->value() >= bottom && page < ppViewer1->pageCount())
            bar->setValue(PageSpan(page + 1).first);
        else
            bar->setValue(std::min(bottom, bar->value() + step));
    }
    ppViewer1PageChange();
}

void TF_Preview::ScrollToPageEdge(bool bottom) {
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    if (!view)
        return;
    const auto [top, end] = PageSpan(ppViewer1->currentPage());
    view->verticalScrollBar()->setValue(bottom ? end : top);
    ppViewer1PageChange();
}

// Returns true for the keys it has used, and eventFilter then withholds them from the editor.
// Arrows, Home and End therefore scroll the page and do not move the text cursor.
bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        GoToPage(int(NumEdit1->Value()));
        // With the number selected, the next digits typed replace it.
        NumEdit1->selectAll();
        return true;
    case Qt::Key_PageUp:
        ScrollPage(-1);
        return true;
    case Qt::Key_PageDown:
        ScrollPage(1);
        return true;
    // With Ctrl it goes to the first page, without it to the top of the current one; End mirrors
    // this at the other end.
    case Qt::Key_Home:
        if (ctrl)
            GoToPage(1);
        else
            ScrollToPageEdge(false);
        return true;
    case Qt::Key_End:
        if (ctrl)
            GoToPage(ppViewer1->pageCount());
        else
            ScrollToPageEdge(true);
        return true;
    case Qt::Key_Up:
        Scroll(-1, Qt::Vertical);
        return true;
    case Qt::Key_Down:
        Scroll(1, Qt::Vertical);
        return true;
    case Qt::Key_Left:
        Scroll(-1, Qt::Horizontal);
        return true;
    case Qt::Key_Right:
        Scroll(1, Qt::Horizontal);
        return true;
    // Digits, Tab and editing keys are left to the field.
    default:
        return false;
    }
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (NumEdit1KeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Preview::AdrockComboBox1Change() {
    ApplyZoom();
    // Handing the focus to the page field lets the paging keys work right after a zoom change.
    NumEdit1->setFocus();
}

// The first three entries are recognised by position, so their order must match the list filled in
// the constructor. The rest are read from their text: "75%" becomes 75 and then a factor of 0.75.
// A new entry after them must be a number followed by a percent sign.
void TF_Preview::ApplyZoom() {
    const QString item = AdrockComboBox1->currentText();
    if (AdrockComboBox1->currentIndex() == 0) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);
    } else if (AdrockComboBox1->currentIndex() == 1) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::FitInView);
    } else if (AdrockComboBox1->currentIndex() == 2) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(1.0);
    } else {
        QString percent = item;
        percent.remove(QLatin1Char('%'));
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(percent.toDouble() / 100.0);
    }
}

void TF_Preview::Irparapgina1Click() {
    NumEdit1->setFocus();
}
void TF_Preview::Zoom1Click() {
    AdrockComboBox1->setFocus();
}

void TF_Preview::ppViewer1PageChange() {
    // Without pages the field keeps its value, as there is no current page to show.
    if (ppViewer1->pageCount() > 0)
        NumEdit1->SetValue(ppViewer1->currentPage());
}

void TF_Preview::ppViewer1StatusChange() {
    const int count = ppViewer1->pageCount();
    // On the second of five pages this reads "Página 2 de 5"; with no pages the line is cleared.
    L_Status->setText(count > 0 ? QStringLiteral("Página %1 de %2").arg(ppViewer1->currentPage()).arg(count)
                                : QString());
}
