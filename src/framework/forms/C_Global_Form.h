#pragma once

#include <QDialog>
#include <functional>
#include <utility>

class QFrame;
class QKeyEvent;
class QVBoxLayout;
class QWidget;

// Common frame of the base forms: a white tool bar panel along the top and the form's handler
// protocol. Screens derive from one of the classes below, never from this one directly.
//
// Layout, top to bottom, in the form's QVBoxLayout `FormLayout`:
//   Panel_ToolBar (white)           objectName "Panel_ToolBar"
//     Panel_TopToolBar (5 px strip) objectName "Panel_TopToolBar"
//     ToolBar1 (the buttons)        objectName "ToolBar1"   (see framework/ToolBar.h)
//     Bevel_Panel (bottom line)     objectName "Bevel_Panel"
//   ... the screen's content: FormLayout->addWidget(panel), FormLayout->addWidget(grid, 1)
//
// Handlers are virtual methods named as the form's events; a screen overrides one and calls the
// base first. FormCreate runs once, after the whole object is built: create screens with
// CriaForm<T>(...) (or call DoCreate() after constructing); a form shown without it runs
// FormCreate on its first show. FormShow runs every time the form is shown. FormDestroy runs
// once, before the screen goes: for a screen made by CriaForm while the whole screen still exists
// (so its own override runs); for one made otherwise from the base destructors (its bases' part
// only, since C++ no longer sees the derived screen there). Every handler the
// base calls runs guarded: an exception never leaves it into the event loop.
class TF_FrameForm : public QDialog {
    Q_OBJECT
public:
    explicit TF_FrameForm(QWidget* parent = nullptr);
    ~TF_FrameForm() override;

    // Runs FormCreate once; later calls do nothing.
    void DoCreate();
    bool Created() const { return m_created; }
    // Runs FormDestroy once (guarded); later calls do nothing.
    void DoDestroy();

    // Handlers (override and call the base first).
    virtual void FormCreate();
    virtual void FormShow();
    // Releases what the screen owns, before it goes (see DoDestroy).
    virtual void FormDestroy();
    // Refuse closing by setting canClose to false.
    virtual void FormCloseQuery(bool& canClose);
    virtual void FormClose();
    // Only called when KeyPreview is on: every character key typed in the form's controls
    // reaches it first (Enter and Return as QChar(13), Esc as QChar(27)). Setting `key` to a
    // null QChar consumes the key; any other value lets the control receive it unchanged.
    // `sender` is the control that has the focus.
    virtual void FormKeyPress(QObject* sender, QChar& key);

    void done(int result) override;

protected:
    // Runs `handler` guarded; true when it ran to its end.
    bool Executa(const std::function<void()>& handler);

    // The Enter rule of the single forms, for their FormKeyPress. Enter moves on: in a table
    // view to the next visible column (from the last back to the first; the key then still
    // reaches the view, or is consumed when an editor inside the view has the focus); in a memo
    // (QPlainTextEdit, QTextEdit) nothing happens when `memoKeepsEnter`, so the memo breaks the
    // line; anywhere else the key is consumed and the focus moves to the next control in tab
    // order, as Tab would. Other keys pass untouched.
    void EnterComoTab(QObject* sender, QChar& key, bool memoKeepsEnter);

    // The form sees every key before its controls (see FormKeyPress).
    bool KeyPreview = false;
    // Fixed size when shown (a single border); the sizeable forms turn it off.
    bool SingleBorder = true;

    QVBoxLayout* FormLayout = nullptr;
    QFrame* Panel_ToolBar = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool askClose();

    bool m_created = false;
    bool m_destroyed = false;
    bool m_shownOnce = false;
    bool m_closing = false;
};

// The screen CriaForm makes: the screen's own class, whose destructor runs FormDestroy first, while
// the whole screen still exists.
template <class F> class TFormaCriada final : public F {
public:
    using F::F;
    ~TFormaCriada() override { this->DoDestroy(); }
};

// Creates a form and runs its FormCreate; its FormDestroy runs when it is deleted (by whoever
// owns it), before any part of it is gone.
template <class F, class... Args> F* CriaForm(Args&&... args) {
    F* form = new TFormaCriada<F>(std::forward<Args>(args)...);
    form->DoCreate();
    return form;
}

// The frame with the caption "<Inserir um Título>", single border, centred on the screen.
class TF_Global_Form : public TF_FrameForm {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);
};

// The same frame as TF_Global_Form, plus Panel_Separator_1 at the bottom of the tool bar panel.
class TF_Global_Form5 : public TF_FrameForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

protected:
    QFrame* Panel_Separator_1 = nullptr;
};
