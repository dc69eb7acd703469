/*
 * Routes message boxes and file dialogs through one replaceable service, with a Qt implementation
 * as the fallback. The Qt service shows real dialogs; its helpers convert "description|patterns"
 * filters, complete missing extensions and keep the last folder per dialog title. The scripted
 * service installs itself on construction, answers from a queue in order, records the dialogs and
 * throws on one it has no answer for. It uses the same folder and extension helpers, so scripted
 * names are treated like chosen ones. Scripted services may nest, but must be destroyed in reverse
 * order, since each goes back to the one before it.
 */
#include "framework/widgets/DialogService.h"

#include "framework/widgets/HostServices.h"
#include "framework/widgets/UserSettings.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {
QtDialogService& defaultService() {
    static QtDialogService s;
    return s;
}
// Not owned. Null means the Qt service, which is created on first use.
DialogService* current = nullptr;
} // namespace

DialogService& DialogService::instance() {
    return current ? *current : defaultService();
}

// The caller keeps ownership and must keep the service alive while it is installed; null brings
// the Qt service back.
void DialogService::setInstance(DialogService* service) {
    current = service;
}

int MessageDlg(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons, const QString& title) {
    return DialogService::instance().message(kind, text, buttons, title);
}

// ---------------------------------------------------------------- QtDialogService

int QtDialogService::message(TMsgDlgType kind, const QString& text, TMsgDlgButtons buttons,
                             const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    // the captions in the interface's language
    const QString titles[] = {TextoIdioma("Aviso", "Aviso", "Warning"), TextoIdioma("Erro", "Error", "Error"),
                              TextoIdioma("Informação", "Información", "Information"),
                              TextoIdioma("Confirmação", "Confirmación", "Confirmation")};
    // Both arrays are indexed by kind, so their order must follow the values of TMsgDlgType. The
    // titles are rebuilt on each call to ask TextoIdioma again; the icons do not depend on the
    // language.
    static const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical,
                                              QMessageBox::Information, QMessageBox::Question};
    box.setIcon(icons[kind]);
    box.setWindowTitle(title.isEmpty() ? titles[kind] : title);
    const QString sim = TextoIdioma("&Sim", "&Sí", "&Yes");
    const QString nao = TextoIdioma("&Não", "&No", "&No");
    const QString cancelar = TextoIdioma("Cancelar", "Cancelar", "Cancel");
    box.setText(text);
    // Pairs the buttons with their results, because exec() returns no usable code for buttons
    // added by caption; the clicked button is looked up here afterwards.
    QList<std::pair<QAbstractButton*, int>> map;
    auto add = [&](const QString& caption, QMessageBox::ButtonRole role, int result) {
        QPushButton* b = box.addButton(caption, role);
        map.append({b, result});
        return b;
    };
    switch (buttons) {
    case mbOK:
        box.setDefaultButton(add("OK", QMessageBox::AcceptRole, mrOk));
        // add() has just appended the OK button, so map.last() is that one, and Esc gives mrOk
        // too.
        box.setEscapeButton(map.last().first);
        break;
    case mbOKCancel:
        box.setDefaultButton(add("OK", QMessageBox::AcceptRole, mrOk));
        box.setEscapeButton(add(cancelar, QMessageBox::RejectRole, mrCancel));
        break;
    case mbYesNo:
        box.setDefaultButton(add(sim, QMessageBox::YesRole, mrYes));
        box.setEscapeButton(add(nao, QMessageBox::NoRole, mrNo));
        break;
    case mbYesNoDefaultNo:
        add(sim, QMessageBox::YesRole, mrYes);
        // No is both the default and the escape button, so neither Enter nor Esc can confirm by
        // accident.
        box.setDefaultButton(add(nao, QMessageBox::NoRole, mrNo));
        box.setEscapeButton(map.last().first);
        break;
    case mbYesNoCancel:
        box.setDefaultButton(add(sim, QMessageBox::YesRole, mrYes));
        add(nao, QMessageBox::NoRole, mrNo);
        box.setEscapeButton(add(cancelar, QMessageBox::RejectRole, mrCancel));
        break;
    }
    box.exec();
    for (const auto& [button, result] : map)
        if (box.clickedButton() == button)
            return result;
    // Reached when no listed button was clicked: the answer is then the one that declines, or mrOk
    // where OK is the only choice.
    return buttons == mbOK ? mrOk : (buttons == mbYesNo || buttons == mbYesNoDefaultNo) ? mrNo : mrCancel;
}

// Turns description and pattern pairs into Qt's ";;" list, one entry per pair, so an index means
// the same type in both forms. "Retorno (*.ret)|*.ret" becomes "Retorno (*.ret *.RET)". A last
// part without a partner is dropped.
QString QtDialogService::qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // every pattern in both cases (the file system tells "a.RET" from "a.ret", a bank's files
        // come in either), lower case first: the dialog gives a suggested name the extension of
        // the type's first pattern
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            for (const QString& v : {p.trimmed().toLower(), p.trimmed().toUpper()})
                if (!patterns.contains(v))
                    patterns << v;
        // a description that already ends with its patterns shows them once
        QString descricao = parts[i].trimmed();
        const qsizetype abre = descricao.lastIndexOf('(');
        if (descricao.endsWith(')') && abre >= 0) {
            QStringList suas = descricao.mid(abre + 1, descricao.size() - abre - 2)
                                   .split(QRegularExpression("[ ;]+"), Qt::SkipEmptyParts);
            bool mesmas = !suas.isEmpty();
            for (const QString& p : suas)
                mesmas = mesmas && patterns.contains(p, Qt::CaseInsensitive);
            if (mesmas)
                descricao = descricao.left(abre).trimmed();
        }
        // The two-argument arg() fills both places at once, so a "%2" within a description is not
        // replaced.
        out << QStringLiteral("%1 (%2)").arg(descricao, patterns.join(' '));
    }
    return out.join(";;");
}

// Adds the extension only to a name without a suffix, with or without a leading dot in defaultExt:
// "lista" gives "lista.txt" for both "txt" and ".txt".
QString QtDialogService::withDefaultExt(const QString& fileName, const QString& defaultExt) {
    if (fileName.isEmpty() || defaultExt.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    QString ext = defaultExt;
    if (ext.startsWith('.'))
        ext.remove(0, 1);
    return fileName + "." + ext;
}

// Prefers the extension of the chosen type over the default. With
// "Texto|*.txt|Planilha|*.XLS;*.csv" and index 1, parts[3] is read, its first pattern is "*.XLS",
// and "lista" becomes "lista.xls". A pattern such as "*.*", or an index out of range, falls back
// to defaultExt.
QString QtDialogService::withTypeExt(const QString& fileName, const QString& filter, int filterIndex,
                                     const QString& defaultExt) {
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    const QStringList parts = filter.split('|');
    if (filterIndex >= 0 && 2 * filterIndex + 1 < parts.size()) {
        const QString first = parts[2 * filterIndex + 1].split(';', Qt::SkipEmptyParts).value(0).trimmed();
        static const QRegularExpression simple(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
        const QRegularExpressionMatch m = simple.match(first);
        if (m.hasMatch())
            return fileName + '.' + m.captured(1).toLower();
    }
    return withDefaultExt(fileName, defaultExt);
}

namespace {
// Dialogs with the same title share a remembered folder, and so do all those without a title.
QString folderKey(const TFileDialogOptions& o) {
    return QStringLiteral("pastas/") + (o.title.isEmpty() ? QStringLiteral("arquivo") : o.title);
}
} // namespace

// The remembered folder is used only if the caller gave neither a folder nor an absolute name, and
// only while it still exists.
TFileDialogOptions QtDialogService::withLastFolder(const TFileDialogOptions& options) {
    TFileDialogOptions o = options;
    if (o.initialDir.isEmpty() && !QFileInfo(o.fileName).isAbsolute()) {
        const QString last = UserSettings::Open()->value(folderKey(o)).toString();
        if (!last.isEmpty() && QFileInfo(last).isDir())
            o.initialDir = last;
    }
    return o;
}

// A cancelled dialog gives an empty name and leaves the remembered folder as it was.
void QtDialogService::rememberFolder(const TFileDialogOptions& options, const QString& chosen) {
    if (chosen.isEmpty())
        return;
    UserSettings::Open()->setValue(folderKey(options), QFileInfo(chosen).absolutePath());
}

// An absolute file name wins over initialDir; a relative one is placed under it.
static QString startPath(const TFileDialogOptions& o) {
    if (o.fileName.isEmpty())
        return o.initialDir;
    if (o.initialDir.isEmpty() || QFileInfo(o.fileName).isAbsolute())
        return o.fileName;
    return o.initialDir + "/" + o.fileName;
}

QString QtDialogService::openFile(const TFileDialogOptions& options) {
    const TFileDialogOptions o = withLastFolder(options);
    const QString filter = qtFilter(o.filter);
    // Taken from the converted filter, since Qt compares the selected entry by its text; value()
    // gives an empty string for an index out of range.
    QString selected = filter.split(";;").value(o.filterIndex);
    const QString name =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), o.title, startPath(o), filter, &selected);
    rememberFolder(o, name);
    return name;
}

QString QtDialogService::saveFile(const TFileDialogOptions& options) {
    const TFileDialogOptions o = withLastFolder(options);
    const QString filter = qtFilter(o.filter);
    const QStringList types = filter.split(";;");
    QString selected = types.value(o.filterIndex);
    // the overwrite question is the caller's
    const QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), o.title, startPath(o),
                                                      filter, &selected, QFileDialog::DontConfirmOverwrite);
    rememberFolder(o, name);
    // The dialog leaves the user's type in selected, and its position picks the pattern pair in
    // o.filter. As the extension is added after the dialog closes, the overwrite check must use
    // the returned name.
    return withTypeExt(name, o.filter, int(types.indexOf(selected)), o.defaultExt);
}

// ---------------------------------------------------------------- ScriptedDialogService

ScriptedDialogService::ScriptedDialogService() : m_previous(current) {
    DialogService::setInstance(this);
}

ScriptedDialogService::~ScriptedDialogService() {
    if (current == this)
        DialogService::setInstance(m_previous);
}

// Button and file answers share one queue, so they must be added in the order the dialogs will
// appear.
ScriptedDialogService& ScriptedDialogService::answer(int button) {
    m_queue.emplace_back(button);
    return *this;
}

// An empty fileName acts as a cancelled dialog; a negative filterIndex keeps the one from the
// options.
ScriptedDialogService& ScriptedDialogService::answerFile(const QString& fileName, int filterIndex) {
    m_queue.emplace_back(FileAnswer{fileName, filterIndex});
    return *this;
}

QStringList ScriptedDialogService::messages() const {
    QStringList out;
    for (const Record& r : m_records)
        if (r.kind == Message)
            out << r.text;
    return out;
}

// Gives an empty record when nothing was shown. Copy the result if it is needed after another
// dialog or clear().
const ScriptedDialogService::Record& ScriptedDialogService::last() const {
    static const Record none;
    return m_records.isEmpty() ? none : m_records.last();
}

// The default answer and the handlers stay in place.
void ScriptedDialogService::clear() {
    m_queue.clear();
    m_records.clear();
    m_unexpected.clear();
}

// Does not return: the text is stored and the handler called before the throw, and the callers
// rely on leaving here.
void ScriptedDialogService::fail(const QString& what) {
    m_unexpected << what;
    if (OnUnexpected)
        OnUnexpected(what);
    throw EUnexpectedDialog(what.toStdString());
}

int ScriptedDialogService::message(TMsgDlgType kind, const QString& text, TMsgDlgButtons buttons,
                                   const QString& title) {
    Record r;
    r.kind = Message;
    r.type = kind;
    r.text = text;
    r.buttons = buttons;
    r.title = title;
    // The front answer must be a button. A file answer in its place counts as unexpected, and the
    // default is not used while the queue still holds something.
    if (!m_queue.empty() && std::holds_alternative<int>(m_queue.front())) {
        r.result = std::get<int>(m_queue.front());
        m_queue.pop_front();
    } else if (m_queue.empty() && m_hasDefault) {
        // With mrNone as default the result follows the buttons: No where No is the default, Yes
        // for the other sets with Yes, otherwise OK.
        r.result = m_default != mrNone                                ? m_default
                   : buttons == mbYesNoDefaultNo                      ? mrNo
                   : (buttons == mbYesNo || buttons == mbYesNoCancel) ? mrYes
                                                                      : mrOk;
    } else {
        m_records << r;
        fail(QStringLiteral("unexpected message box: \"%1\"").arg(text));
    }
    // Stored before OnDialog runs, so the handler already finds it through last().
    m_records << r;
    if (OnDialog)
        OnDialog(r);
    return r.result;
}

QString ScriptedDialogService::fileDialog(Kind kind, const TFileDialogOptions& options) {
    Record r;
    r.kind = kind;
    r.title = options.title;
    r.options = QtDialogService::withLastFolder(options);
    r.filterIndex = options.filterIndex;
    if (!m_queue.empty() && std::holds_alternative<FileAnswer>(m_queue.front())) {
        // A reference into the queue, so its values are copied out before pop_front().
        const FileAnswer& a = std::get<FileAnswer>(m_queue.front());
        r.fileName = a.fileName;
        if (a.filterIndex >= 0)
            r.filterIndex = a.filterIndex;
        // With an empty queue and a default set, neither branch runs: the name stays empty and the
        // dialog counts as cancelled.
        m_queue.pop_front();
    } else if (!(m_queue.empty() && m_hasDefault)) {
        m_records << r;
        fail(QStringLiteral("unexpected %1 dialog: \"%2\"")
                 .arg(kind == OpenFile ? "open" : "save", options.title));
    }
    QtDialogService::rememberFolder(r.options, r.fileName);
    // Done as in the real save dialog, using the answer's type index if it gave one; an empty name
    // stays empty and so still means mrCancel.
    if (kind == SaveFile)
        r.fileName =
            QtDialogService::withTypeExt(r.fileName, options.filter, r.filterIndex, options.defaultExt);
    r.result = r.fileName.isEmpty() ? mrCancel : mrOk;
    m_records << r;
    if (OnDialog)
        OnDialog(r);
    return r.fileName;
}

QString ScriptedDialogService::openFile(const TFileDialogOptions& options) {
    return fileDialog(OpenFile, options);
}

QString ScriptedDialogService::saveFile(const TFileDialogOptions& options) {
    return fileDialog(SaveFile, options);
}
