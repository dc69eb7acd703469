/*
 * Checks the screen base classes and their tool bars by driving real widgets with simulated keys
 * and clicks. Tests that cover several bases take a Factory from their `_data` slot, build the
 * form from it and, to reach its controls, cast the QDialog to Probe. Screen fills Probe with the
 * controls and logs the handlers it overrides, so a test can compare the log with the calls it
 * expects. Key tests first show the form and wait until it is active, because keyboard focus needs
 * an active window. The closing tests order tool bars with OrdenaBotoesBarra.
 */
#include "framework/core/Exceptions.h"
#include "framework/forms/C_Consult_Form5.h"
#include "framework/forms/C_Form.h"
#include "framework/forms/C_Form5.h"
#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// What a test screen holds, whatever its base: its controls and the handlers that ran.
struct Probe {
    virtual ~Probe() = default;
    QLineEdit *edit1, *edit2, *edit3, *edit4;
    QPlainTextEdit* memo;
    QTableView* grid;
    QStandardItemModel* model;
    QStringList log;
    bool keepOpen = false;
    bool abortOnExit = false;
};

// A screen built on one of the bases: edits, a memo and a grid in tab order.
template <class Base> class Screen : public Base, public Probe {
public:
    using Base::FormLayout;
    // Qt chains the focus in the order widgets are created, so the order of the `new` lines is
    // what makes Enter go edit1, edit2, memo, edit3, grid, edit4. Moving one changes the result of
    // the focus tests, even if the layout loop stays the same.
    Screen() {
        auto* content = new QWidget(this);
        auto* layout = new QVBoxLayout(content);
        edit1 = new QLineEdit(content);
        edit2 = new QLineEdit(content);
        memo = new QPlainTextEdit(content);
        edit3 = new QLineEdit(content);
        grid = new QTableView(content);
        // Two rows of four columns, each cell holding its own position: row 1, column 3 reads
        // "1.3". The grid is the model's parent, so they go together.
        model = new QStandardItemModel(2, 4, grid);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                model->setItem(r, c, new QStandardItem(QString("%1.%2").arg(r).arg(c)));
        grid->setModel(model);
        edit4 = new QLineEdit(content);
        for (QWidget* w : std::initializer_list<QWidget*>{edit1, edit2, memo, edit3, grid, edit4})
            layout->addWidget(w);
        this->FormLayout->addWidget(content, 1);
    }
    void FormCreate() override {
        Base::FormCreate();
        log << "FormCreate";
    }
    void FormShow() override {
        Base::FormShow();
        log << "FormShow";
    }
    // Logged first, while FormCreate and FormShow are logged after their base has run, so that a
    // click still counts when the handler then aborts or keeps the screen open.
    void B_SairClick() override {
        log << "B_SairClick";
        if (abortOnExit)
            Abort();
        if (!keepOpen)
            Base::B_SairClick();
    }
    // `this->template` is needed because Base is a template parameter and the compiler can't tell
    // that findChild is a template. Returns null if no button has that name.
    QToolButton* button(const char* name) { return this->template findChild<QToolButton*>(name); }
};

class ConsultScreen : public Screen<TF_Consult_Form5> {
public:
    void B_LocalizaClick() override {
        TF_Consult_Form5::B_LocalizaClick();
        log << QString("B_LocalizaClick focus=%1").arg(focusWidget() ? focusWidget()->objectName() : "none");
    }
};

using Factory = std::function<QDialog*()>;

// F must derive from QDialog for the pointer to convert. The caller owns the form that each call
// makes; the tests put it in a unique_ptr.
template <class F> Factory factory() {
    return [] { return CriaForm<F>(); };
}

// Returns false if the window does not become active in time, so callers wrap it in QVERIFY.
// Without the wait, setFocus and key clicks could come before the window has the focus.
bool showActive(QWidget* form) {
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

// Names in layout order, not by screen position, so hidden controls are listed too. Items such as
// stretches have no widget and are skipped.
QStringList toolBarOrder(QWidget* toolbar) {
    QStringList names;
    for (int i = 0; i < toolbar->layout()->count(); ++i)
        if (QWidget* w = toolbar->layout()->itemAt(i)->widget())
            names << w->objectName();
    return names;
}

} // namespace

// Test tables hold their values as meta types, so a Factory column needs this declaration. It has
// to stand outside the anonymous namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Factory)

class TestBaseForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frame_data();
    void frame();
    void toolButtons_data();
    void toolButtons();
    void escRunsExitHandler_data();
    void escRunsExitHandler();
    void escGoesToWhatIsOpen();
    void escClosesModalScreen();
    void abortEndsHandlerSilently();
    void enterMovesFocus_data();
    void enterMovesFocus();
    void enterInGrid_data();
    void enterInGrid();
    void enterCommitsGridEditor();
    void enterDoesNotPressDefaultButton();
    void handlersOrder();
    void localizaTakesFocusAway();
    void ordenaBotoesBarra_data();
    void ordenaBotoesBarra();
    void ordenaBotoesBarraQueryToolBar();
    void ordenaBotoesBarraWithoutLayout();
};

// Each flag is turned on in some row and off in another; `maximise` is true for TF_Consult_Form5
// alone.
void TestBaseForms::frame_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<bool>("maximise");
    QTest::newRow("TF_Global_Form") << factory<TF_Global_Form>() << false << false << false;
    QTest::newRow("TF_Single_Form") << factory<TF_Single_Form>() << false << true << false;
    QTest::newRow("TF_Global_Form5") << factory<TF_Global_Form5>() << true << false << false;
    QTest::newRow("TF_Single_Form5") << factory<TF_Single_Form5>() << true << true << false;
    QTest::newRow("TF_Consult_Form5") << factory<TF_Consult_Form5>() << true << true << true;
}

void TestBaseForms::frame() {
    QFETCH(Factory, make);
    QFETCH(bool, separator);
    QFETCH(bool, sizeable);
    QFETCH(bool, maximise);
    std::unique_ptr<QDialog> form(make());
    QCOMPARE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), sizeable);
    QCOMPARE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), maximise);
    QCOMPARE(form->windowTitle(), QString("<Inserir um Título>"));
    for (const char* name : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Bevel_Panel"})
        QVERIFY2(form->findChild<QWidget*>(name), name);
    auto* panel = form->findChild<QWidget*>("Panel_ToolBar");
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form->findChild<QWidget*>("ToolBar1")->parentWidget(), panel);
    QCOMPARE(form->findChild<QWidget*>("Panel_Separator_1") != nullptr, separator);

    form->resize(400, 300);
    QVERIFY(showActive(form.get()));
    QCOMPARE(panel->y(), 0);
    QCOMPARE(panel->width(), form->width());
    // Single border: the size is fixed once shown.
    QCOMPARE(form->minimumSize() == form->maximumSize(), !sizeable);
}

void TestBaseForms::toolButtons_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("Single_Form B_Sair") << factory<TF_Single_Form>() << "B_Sair"
                                        << "&Sair"
                                        << "Cerra la pantalla" << false;
    QTest::newRow("Single_Form5 B_Sair") << factory<TF_Single_Form5>() << "B_Sair"
                                         << "&Sair"
                                         << "Fechar a tela" << false;
    QTest::newRow("Consult_Form5 B_Sair") << factory<TF_Consult_Form5>() << "B_Sair"
                                          << "&Sair"
                                          << "Fechar a janela" << false;
    QTest::newRow("B_Localiza") << factory<TF_Consult_Form5>() << "B_Localiza"
                                << "&Localizar"
                                << "Localiza um registro" << false;
    QTest::newRow("b_detalhe") << factory<TF_Consult_Form5>() << "b_detalhe"
                               << "&Detalhes"
                               << "Exibir detalhes do item selecionado" << false;
    QTest::newRow("b_imprime") << factory<TF_Consult_Form5>() << "b_imprime"
                               << "&Imprime"
                               << "Imprimir os dados da consulta" << false;
    QTest::newRow("b_grafico") << factory<TF_Consult_Form5>() << "b_grafico"
                               << "&Gráfico"
                               << "Exibir o gráfico da consulta" << true;
}

void TestBaseForms::toolButtons() {
    QFETCH(Factory, make);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, hidden);
    std::unique_ptr<QDialog> form(make());
    auto* button = form->findChild<QToolButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), QString("ToolBar1"));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), hint);
    // The form is never shown here, so isVisible() would be false for every button; isHidden()
    // tells whether the button itself was hidden.
    QCOMPARE(button->isHidden(), hidden);
    QVERIFY(!button->icon().pixmap(22).isNull()); // the picture comes from the library's resources
    // A click must leave the focus in the current edit, so a handler that wants the edit finished
    // has to take the focus away itself, as localizaTakesFocusAway checks.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestBaseForms::escRunsExitHandler_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("menuCaption");
    QTest::newRow("TF_Single_Form") << factory<Screen<TF_Single_Form>>() << "&Salir";
    QTest::newRow("TF_Single_Form5") << factory<Screen<TF_Single_Form5>>() << "&Sair";
    QTest::newRow("TF_Consult_Form5") << factory<ConsultScreen>() << "&Sair";
}

void TestBaseForms::escRunsExitHandler() {
    QFETCH(Factory, make);
    QFETCH(QString, menuCaption);
    std::unique_ptr<QDialog> dialog(make());
    auto* probe = dynamic_cast<Probe*>(dialog.get());
    QVERIFY(probe);
    auto* sair1 = dialog->findChild<QAction*>("Sair1");
    QVERIFY(sair1);
    QCOMPARE(sair1->text(), menuCaption);
    QCOMPARE(sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(dialog->findChild<QMenu*>("PopupMenu3")->actions().contains(sair1));

    QVERIFY(showActive(dialog.get()));
    probe->edit1->setFocus();

    // A screen that keeps itself open on the exit button also stays open on Esc.
    probe->keepOpen = true;
    QTest::keyClick(probe->edit1, Qt::Key_Escape);
    QCOMPARE(probe->log.count("B_SairClick"), 1);
    QVERIFY(dialog->isVisible());

    probe->keepOpen = false;
    QTest::keyClick(probe->edit1, Qt::Key_Escape);
    QCOMPARE(probe->log.count("B_SairClick"), 2);
    QVERIFY(!dialog->isVisible());
}

// Esc goes first to what is open inside the screen (a cell editor, a drop-down list); only when
// nothing is open does it close the screen.
void TestBaseForms::escGoesToWhatIsOpen() {
    std::unique_ptr<Screen<TF_Single_Form5>> form(CriaForm<Screen<TF_Single_Form5>>());
    QVERIFY(showActive(form.get()));
    const QModelIndex celula = form->model->index(0, 0);
    form->grid->setFocus();
    form->grid->setCurrentIndex(celula);
    form->grid->edit(celula);
    // The cell editor takes the focus when it opens. If the grid still had it, no editor would be
    // open and the Esc below would prove nothing.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != form->grid);
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QCOMPARE(form->log.count("B_SairClick"), 0);

    // Added after the form is on screen, so it needs its own show(); a child added to a visible
    // parent stays hidden otherwise.
    auto* lista = new QComboBox(form.get());
    lista->addItems({"a", "b"});
    lista->show();
    lista->setFocus();
    lista->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(form->isVisible());
    QCOMPARE(form->log.count("B_SairClick"), 0);

    // The combo box still has the focus but its list is closed, so this Esc reaches the exit
    // handler: the count goes from 0 to 1.
    QTest::keyClick(lista, Qt::Key_Escape);
    QCOMPARE(form->log.count("B_SairClick"), 1);
    QVERIFY(!form->isVisible());
}

// exec() blocks until the dialog ends, so the key press is queued beforehand and runs inside the
// dialog's own event loop.
void TestBaseForms::escClosesModalScreen() {
    std::unique_ptr<TF_Consult_Form5> form(CriaForm<TF_Consult_Form5>());
    QTimer::singleShot(0, form.get(), [&] {
        // QVERIFY returns only from the lambda. If the window never gets active, no key is sent
        // and the second timer ends exec() with 42, which is not Rejected (0).
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form->focusWidget() ? form->focusWidget() : form.get(), Qt::Key_Escape);
    });
    QTimer::singleShot(5000, form.get(), [&] { form->done(42); }); // the test fails rather than hangs
    QCOMPARE(form->exec(), int(QDialog::Rejected));
}

void TestBaseForms::abortEndsHandlerSilently() {
    std::unique_ptr<Screen<TF_Single_Form5>> form(CriaForm<Screen<TF_Single_Form5>>());
    QVERIFY(showActive(form.get()));
    form->abortOnExit = true;
    // click() has to return normally although the handler aborted: one B_SairClick in the log and
    // the screen still open.
    form->button("B_Sair")->click();
    QCOMPARE(form->log, (QStringList{"FormCreate", "FormShow", "B_SairClick"}));
    QVERIFY(form->isVisible());
    form->abortOnExit = false;
    form->button("B_Sair")->click();
    QVERIFY(!form->isVisible());
}

// The bases differ on one point: with TF_Single_Form, Enter leaves the memo as it leaves an edit;
// with the other two it types a line break.
void TestBaseForms::enterMovesFocus_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<bool>("memoKeepsEnter");
    QTest::newRow("TF_Single_Form") << factory<Screen<TF_Single_Form>>() << false;
    QTest::newRow("TF_Single_Form5") << factory<Screen<TF_Single_Form5>>() << true;
    QTest::newRow("TF_Consult_Form5") << factory<ConsultScreen>() << true;
}

void TestBaseForms::enterMovesFocus() {
    QFETCH(Factory, make);
    QFETCH(bool, memoKeepsEnter);
    std::unique_ptr<QDialog> form(make());
    auto* probe = dynamic_cast<Probe*>(form.get());
    QVERIFY(probe);
    QVERIFY(showActive(form.get()));
    QLineEdit* edit1 = probe->edit1;
    QLineEdit* edit2 = probe->edit2;
    QLineEdit* edit3 = probe->edit3;
    QPlainTextEdit* memo = probe->memo;

    int returnPressed = 0;
    connect(edit1, &QLineEdit::returnPressed, form.get(), [&] { ++returnPressed; });
    edit1->setFocus();
    QTest::keyClick(edit1, Qt::Key_Return);
    QCOMPARE(form->focusWidget(), edit2);
    QCOMPARE(returnPressed, 0); // the key was consumed
    QTest::keyClick(edit2, Qt::Key_Enter);
    QCOMPARE(form->focusWidget(), memo);

    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    if (memoKeepsEnter) {
        QCOMPARE(form->focusWidget(), memo);
        QCOMPARE(memo->toPlainText(), QString("ab\n"));
    } else {
        QCOMPARE(form->focusWidget(), edit3);
        QCOMPARE(memo->toPlainText(), QString("ab"));
    }

    // Other keys reach the control untouched.
    edit3->setFocus();
    QTest::keyClicks(edit3, "x1");
    QCOMPARE(edit3->text(), QString("x1"));
}

// The grid has columns 0 to 3. With column 2 hidden, Enter on 1 goes to 3; with column 0 hidden,
// Enter on 3 wraps past 0 and lands on 1.
void TestBaseForms::enterInGrid_data() {
    QTest::addColumn<int>("hiddenColumn"); // -1: none
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("next column") << -1 << 1 << 2;
    QTest::newRow("last column wraps to the first") << -1 << 3 << 0;
    QTest::newRow("hidden column skipped") << 2 << 1 << 3;
    QTest::newRow("hidden first column skipped on wrap") << 0 << 3 << 1;
}

void TestBaseForms::enterInGrid() {
    QFETCH(int, hiddenColumn);
    QFETCH(int, from);
    QFETCH(int, to);
    Screen<TF_Single_Form5> form;
    // Made on the stack and not by CriaForm, so the creation step is called by hand before the
    // form is shown.
    form.DoCreate();
    if (hiddenColumn >= 0)
        form.grid->setColumnHidden(hiddenColumn, true);
    QVERIFY(showActive(&form));
    form.grid->setFocus();
    // Row 1 is the last row, so the wrap cases also show that Enter stays in the row: from column
    // 3 it goes back to column 0 of row 1.
    form.grid->setCurrentIndex(form.model->index(1, from));
    QTest::keyClick(form.grid, Qt::Key_Return);
    QCOMPARE(form.focusWidget(), form.grid);
    QCOMPARE(form.grid->currentIndex(), form.model->index(1, to));
}

// A single Return must do three things here: store the text, close the editor and move the current
// cell from column 1 to column 2.
void TestBaseForms::enterCommitsGridEditor() {
    Screen<TF_Single_Form5> form;
    form.DoCreate();
    QVERIFY(showActive(&form));
    form.grid->setFocus();
    form.grid->setCurrentIndex(form.model->index(0, 1));
    form.grid->edit(form.model->index(0, 1));
    auto* editor = qobject_cast<QLineEdit*>(form.focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "novo");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(form.model->index(0, 1).data().toString(), QString("novo"));
    QCOMPARE(form.grid->currentIndex(), form.model->index(0, 2));
    QCOMPARE(form.focusWidget(), form.grid); // the editor is closed
}

void TestBaseForms::enterDoesNotPressDefaultButton() {
    Screen<TF_Single_Form5> form;
    form.DoCreate();
    auto* button = new QPushButton("OK", &form);
    // QDialog presses its default button when Enter reaches it unhandled. The key is tried from
    // the grid and from the last edit, and neither may click the button.
    button->setDefault(true);
    form.FormLayout->addWidget(button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, &form, [&] { ++clicks; });
    QVERIFY(showActive(&form));
    form.grid->setFocus();
    form.grid->setCurrentIndex(form.model->index(0, 0));
    QTest::keyClick(form.grid, Qt::Key_Return); // the grid lets the key go on to the form
    form.edit4->setFocus();
    QTest::keyClick(form.edit4, Qt::Key_Return);
    QCOMPARE(clicks, 0);
    QVERIFY(form.isVisible());
}

void TestBaseForms::handlersOrder() {
    std::unique_ptr<ConsultScreen> form(CriaForm<ConsultScreen>());
    // CriaForm has already run FormCreate, before the form is shown. Hiding and showing again adds
    // a second FormShow but no second FormCreate.
    QCOMPARE(form->log, QStringList{"FormCreate"});
    QVERIFY(showActive(form.get()));
    form->hide();
    form->show();
    QCOMPARE(form->log, (QStringList{"FormCreate", "FormShow", "FormShow"}));

    // Shown without CriaForm: FormCreate still runs once, before the first FormShow.
    ConsultScreen plain;
    plain.show();
    QCOMPARE(plain.log, (QStringList{"FormCreate", "FormShow"}));
}

void TestBaseForms::localizaTakesFocusAway() {
    std::unique_ptr<ConsultScreen> form(CriaForm<ConsultScreen>());
    QVERIFY(showActive(form.get()));
    form->edit2->setFocus();
    form->edit2->setText("typed");
    int finished = 0;
    connect(form->edit2, &QLineEdit::editingFinished, form.get(), [&] { ++finished; });
    // The button takes no focus, so the click alone would not end the typing. The base handler has
    // to clear the focus, which makes edit2 emit editingFinished once before the entry is logged.
    form->button("B_Localiza")->click();
    QCOMPARE(finished, 1);
    QCOMPARE(form->log.last(), QString("B_LocalizaClick focus=none"));
}

// The tag at position i belongs to the i-th of A, B, C, D. Controls left out of the ordering hold
// their slot and the others fill the free slots by tag: with 2, 9, 1, 0, B stays second while D, C
// and A take slots one, three and four.
void TestBaseForms::ordenaBotoesBarra_data() {
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QList<bool>>("hidden");
    QTest::addColumn<QStringList>("expected"); // visible controls, left to right

    QTest::newRow("reversed") << QList<int>{3, 2, 1, 0} << QList<bool>{false, false, false, false}
                              << QStringList{"D", "C", "B", "A"};
    QTest::newRow("hidden takes no room")
        << QList<int>{1, 0, 2, 3} << QList<bool>{false, true, false, false} << QStringList{"A", "C", "D"};
    QTest::newRow("all hidden but one")
        << QList<int>{0, 1, 2, 3} << QList<bool>{true, true, false, true} << QStringList{"C"};
    QTest::newRow("first of a repeated tag wins, the other keeps its place")
        << QList<int>{1, 0, 0, 2} << QList<bool>{false, false, false, false}
        << QStringList{"B", "A", "C", "D"};
    QTest::newRow("tag out of range keeps its place")
        << QList<int>{2, 9, 1, 0} << QList<bool>{false, false, false, false}
        << QStringList{"D", "B", "C", "A"};
}

void TestBaseForms::ordenaBotoesBarra() {
    QFETCH(QList<int>, tags);
    QFETCH(QList<bool>, hidden);
    QFETCH(QStringList, expected);

    QWidget toolbar;
    auto* layout = new QHBoxLayout(&toolbar);
    // With no margins or spacing, the first visible button is at 0 and each next one at the sum of
    // the widths before it, which the loop below adds up in x.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    const QStringList names{"A", "B", "C", "D"};
    QList<QToolButton*> buttons;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QToolButton* b = CriaBotaoBarra(&toolbar, names[i], names[i], QString(), "edit-find");
        DefineTag(b, tags[i]);
        b->setHidden(hidden[i]);
        buttons << b;
    }
    toolbar.resize(600, 60);
    OrdenaBotoesBarra(&toolbar);
    toolbar.show();
    // Runs the layout now, so that the positions read below are final without waiting for an
    // event.
    layout->activate();

    int x = 0;
    for (const QString& name : expected) {
        auto* b = toolbar.findChild<QToolButton*>(name);
        QVERIFY(b->isVisible());
        QCOMPARE(b->x(), x); // packed: a hidden button leaves no gap
        x += b->width();
    }
    QCOMPARE(layout->itemAt(layout->count() - 1)->spacerItem() != nullptr, true);
}

void TestBaseForms::ordenaBotoesBarraQueryToolBar() {
    // The similar-title search orders the query tool bar this way.
    std::unique_ptr<TF_Consult_Form5> form(CriaForm<TF_Consult_Form5>());
    auto* toolbar = form->findChild<QWidget*>("ToolBar1");
    QCOMPARE(toolBarOrder(toolbar),
             (QStringList{"B_Sair", "Separator1", "B_Localiza", "b_detalhe", "b_imprime", "b_grafico"}));
    const QList<std::pair<const char*, int>> tags{{"Separator1", 0}, {"B_Sair", 1},    {"b_detalhe", 2},
                                                  {"B_Localiza", 3}, {"b_imprime", 4}, {"b_grafico", 5}};
    for (const auto& [name, tag] : tags)
        DefineTag(toolbar->findChild<QWidget*>(name), tag);
    // A hidden control still has its place in the layout, so b_imprime is expected at index 4, in
    // front of b_grafico.
    toolbar->findChild<QWidget*>("b_imprime")->hide();
    OrdenaBotoesBarra(toolbar);
    QCOMPARE(toolBarOrder(toolbar),
             (QStringList{"Separator1", "B_Sair", "b_detalhe", "B_Localiza", "b_imprime", "b_grafico"}));
}

void TestBaseForms::ordenaBotoesBarraWithoutLayout() {
    // Controls moved to consecutive x positions.
    QWidget bare;
    QList<QWidget*> controls;
    for (int i = 0; i < 4; ++i) {
        auto* w = new QWidget(&bare);
        w->setObjectName(QString::number(i));
        // Control 3 starts leftmost at x = 200 with tag 0, control 0 at x = 500 with tag 3. The
        // widths 40 to 43 all differ, so a wrong order shows up in the x values.
        w->setGeometry(500 - 100 * i, 3, 40 + i, 20);
        DefineTag(w, 3 - i);
        controls << w;
    }
    // `bare` is never shown, so no control counts as visible; what sets this one apart is the
    // explicit hide().
    controls[1]->hide(); // tag 2
    OrdenaBotoesBarra(&bare);
    QCOMPARE(controls[3]->pos(), QPoint(0, 3));         // tag 0, width 43
    QCOMPARE(controls[2]->pos(), QPoint(43, 3));        // tag 1, width 42
    // 43 + 42 = 85, the widths of controls 3 and 2; counting the hidden control's 41 would give
    // 126.
    QCOMPARE(controls[0]->pos(), QPoint(85, 3));        // tag 3: the hidden tag 2 took no room
    QCOMPARE(controls[1]->pos(), QPoint(500 - 100, 3)); // hidden: not moved
}

QTEST_MAIN(TestBaseForms)
#include "tst_base_forms.moc"
