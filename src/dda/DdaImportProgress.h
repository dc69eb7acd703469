#pragma once

#include "dda/DdaImport.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace kerva {

// The import's progress in a modal dialog with a cancel button, shown only for files long
// enough for the wait to be felt. Cancelling rolls the whole import back.
class DdaImportProgress : public DdaImportProgressHook {
public:
    // Files of more lines than this show the dialog.
    static constexpr int LimiteLinhas = 300;

    explicit DdaImportProgress(QWidget* parent = nullptr);
    ~DdaImportProgress() override;

    void begin(int linhas, int itens) override;
    bool step(int itensGravados) override;
    void end() override;

    // The dialog while an import shows it, else nullptr.
    QProgressDialog* dialog() const { return m_dialog; }

private:
    QWidget* m_parent;
    QPointer<QProgressDialog> m_dialog;
};

} // namespace kerva
