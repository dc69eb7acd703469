#pragma once

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <stdexcept>
#include <variant>

class QWidget;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
// mbYesNoDefaultNo: Yes and No with No as the default button (Enter answers No), for questions
// whose safe answer is No.
enum TMsgDlgButtons { mbOK, mbOKCancel, mbYesNo, mbYesNoCancel, mbYesNoDefaultNo };
// The button the user chose (the values a caller may keep as an integer).
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Options of the open and save file dialogs. The filter is written "Desc|*.EXT|Desc2|*.EXT2".
// A name typed without extension in a save dialog takes the extension of the file type chosen
// (defaultExt when that type has none of its own). Every dialog starts in the folder the user
// last chose in a dialog of the same title, unless initialDir says otherwise.
struct TFileDialogOptions {
    QString title;
    QString filter;
    QString defaultExt; // added to a typed name without extension when the type has none
    QString initialDir;
    QString fileName;    // the name suggested
    int filterIndex = 0; // the file type selected when the dialog opens (0-based)
};

// Every message box and file dialog of the library goes through the current dialog service, so a
// test or a command-line tool can answer them.
class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows a message box; returns the button chosen (mrOk, mrYes, mrNo, mrCancel).
    virtual int message(TMsgDlgType kind, const QString& text, TMsgDlgButtons buttons = mbOK,
                        const QString& title = {}) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString openFile(const TFileDialogOptions& options) = 0;
    virtual QString saveFile(const TFileDialogOptions& options) = 0;

    static DialogService& instance();
    // Not owned; nullptr puts the default (QtDialogService) back.
    static void setInstance(DialogService* service);
};

// Shorthand for DialogService::instance().message(...).
int MessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons = mbOK,
               const QString& title = {});

// Message boxes on QMessageBox with Portuguese buttons, file dialogs on QFileDialog.
class QtDialogService : public DialogService {
public:
    int message(TMsgDlgType kind, const QString& text, TMsgDlgButtons buttons = mbOK,
                const QString& title = {}) override;
    QString openFile(const TFileDialogOptions& options) override;
    QString saveFile(const TFileDialogOptions& options) override;

    // "Desc|*.EXT|Desc2|*.EXT2" as QFileDialog wants it: "Desc (*.EXT);;Desc2 (*.EXT2)".
    static QString qtFilter(const QString& filter);
    // The name with the default extension added when it has none.
    static QString withDefaultExt(const QString& fileName, const QString& defaultExt);
    // The name with the extension of the chosen file type ("*.xlsx" of "Excel|*.XLSX" gives
    // ".xlsx") added when it has none; defaultExt when that type has no single extension.
    static QString withTypeExt(const QString& fileName, const QString& filter, int filterIndex,
                               const QString& defaultExt);
    // The options with the folder last used for the dialog's title as the start folder (when
    // they name none), and the folder of a chosen file kept for the next time.
    static TFileDialogOptions withLastFolder(const TFileDialogOptions& options);
    static void rememberFolder(const TFileDialogOptions& options, const QString& chosen);
};

// A dialog came up that the script did not expect.
class EUnexpectedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Answers dialogs from a queue and records every one. Installs itself as the current service
// while it lives. A dialog without a queued answer (or with an answer of the other kind) is
// recorded in unexpected(), reported to OnUnexpected and thrown as EUnexpectedDialog, unless a
// default answer was set (command-line use).
class ScriptedDialogService : public DialogService {
public:
    enum Kind { Message, OpenFile, SaveFile };
    struct Record {
        Kind kind = Message;
        TMsgDlgType type = mtInformation;
        QString text;
        TMsgDlgButtons buttons = mbOK;
        QString title;
        TFileDialogOptions options;
        int result = mrNone;
        QString fileName;
        int filterIndex = -1; // file dialogs: the file type chosen
    };

    ScriptedDialogService();
    ~ScriptedDialogService() override;

    // Queues the button for the next message box.
    ScriptedDialogService& answer(int button);
    // Queues the file name for the next open or save dialog (empty: the user cancels), typed with
    // the file type filterIndex chosen (-1: the type the dialog opened with).
    ScriptedDialogService& answerFile(const QString& fileName, int filterIndex = -1);
    // When nothing is queued, answer message boxes with this button (when mrNone, the box's
    // default: OK, Yes, or No for mbYesNoDefaultNo) and file dialogs with cancel, instead of
    // failing.
    void setDefaultAnswer(int button) {
        m_default = button;
        m_hasDefault = true;
    }

    const QList<Record>& records() const { return m_records; }
    QStringList messages() const; // texts of the message boxes, in order
    const Record& last() const;
    QStringList unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return int(m_queue.size()); }
    void clear();

    std::function<void(const QString&)> OnUnexpected;
    std::function<void(const Record&)> OnDialog; // every dialog, after it was answered

    int message(TMsgDlgType kind, const QString& text, TMsgDlgButtons buttons = mbOK,
                const QString& title = {}) override;
    QString openFile(const TFileDialogOptions& options) override;
    QString saveFile(const TFileDialogOptions& options) override;

private:
    QString fileDialog(Kind kind, const TFileDialogOptions& options);
    [[noreturn]] void fail(const QString& what);
    struct FileAnswer {
        QString fileName;
        int filterIndex = -1;
    };
    using Answer = std::variant<int, FileAnswer>;
    std::deque<Answer> m_queue;
    QList<Record> m_records;
    QStringList m_unexpected;
    DialogService* m_previous = nullptr;
    int m_default = mrNone;
    bool m_hasDefault = false;
};
