#pragma once

#include <QDialog>
#include <exception>

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolButton;

// The error form: every error that a screen does not handle itself ends here. It shows the
// user-readable message the server gives for the raw error text and keeps the raw text as
// technical information that the user can copy. Errors of the server's online accounting
// ("CTB_ONLINE") list the accounting inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The handler installed for the guard.
    void Translate(const std::exception& error);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QString sMensagemTecnica;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    // The raw text of an error, as the server and the technical information see it.
    static QString TextoDoErro(const std::exception& error);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void mostraMensagem(const QString& texto);
    void contabilizacaoOnline();
};

extern TF_Erro* F_Erro;
