// In a test binary no real message box or file dialog may come up: offscreen, nobody would
// answer it and the test would hang until its time-out. Tests script the dialogs they expect
// (ScriptedDialogService); anything else is reported and answered at once with Cancel.
#include "framework/widgets/DialogService.h"
#include "framework/widgets/UserSettings.h"

#include <QTemporaryDir>
#include <QtGlobal>

namespace {

class FailFastDialogs : public DialogService {
public:
    int message(TMsgDlgType, const QString& text, TMsgDlgButtons, const QString&) override {
        qWarning("unexpected message box in a test: %s", qPrintable(text));
        return mrCancel;
    }
    QString openFile(const TFileDialogOptions& o) override {
        qWarning("unexpected open dialog in a test: %s", qPrintable(o.title));
        return {};
    }
    QString saveFile(const TFileDialogOptions& o) override {
        qWarning("unexpected save dialog in a test: %s", qPrintable(o.title));
        return {};
    }
};

FailFastDialogs g_dialogs;
const bool g_installed = (DialogService::setInstance(&g_dialogs), true);

// The screens keep their layouts and last folders per user: in a test, in a folder of the run
// that goes away with it, never in the real user's settings.
QTemporaryDir g_userSettings;
const bool g_settingsFolder = (UserSettings::SetFolder(g_userSettings.path()), true);

} // namespace
