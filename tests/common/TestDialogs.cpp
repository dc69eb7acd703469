// In a test binary no real message box or file dialog may come up: offscreen, nobody would
// answer it and the test would hang until its time-out. Tests script the dialogs they expect
// (ScriptedDialogService); anything else is reported and answered at once with Cancel.
#include "framework/widgets/DialogService.h"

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

} // namespace
