/*
 * Builds a small frameless dialog and puts error texts into it. Translate is the entry: it drops
 * EAbort, sends ordinary texts through mostraMensagem, which asks the server for a readable
 * wording, and sends texts containing CTB_ONLINE to contabilizacaoOnline, which lists the recorded
 * inconsistencies and then clears them. The dialog itself opens there only when that work fails.
 * sMensagemTecnica holds the raw text from the last error displayed, and the popup menu's copy
 * action reads it.
 */
#include "host/U_Erro.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "host/U_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

TF_Erro* F_Erro = nullptr;

namespace {
const QColor kNavy(0, 0, 128);
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The children sit at absolute coordinates, so the size is fixed: memo and button both end at
    // x = 463 (68 + 395 and 383 + 80), 16 pixels from the right edge.
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("Image2"));
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(40, 40));
    icone->setGeometry(16, 16, 40, 40);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(68, 16, 395, 136);
    // Together with the transparent base colour below, this lets the gradient drawn by paintEvent
    // show through the text area.
    Memo1->viewport()->setAutoFillBackground(false);
    QPalette mp = Memo1->palette();
    mp.setColor(QPalette::Text, kNavy);
    mp.setColor(QPalette::Base, Qt::transparent);
    Memo1->setPalette(mp);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bf = SpeedButton1->font();
    bf.setBold(true);
    SpeedButton1->setFont(bf);
    QPalette bp = SpeedButton1->palette();
    bp.setColor(QPalette::ButtonText, kNavy);
    SpeedButton1->setPalette(bp);
    SpeedButton1->setGeometry(383, 166, 80, 28);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The actions start without a caption; retranslate fills it in, both now and on a language
    // change.
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // The action must also belong to the dialog: its Return and Enter shortcuts then work while
    // the popup menu is closed.
    addAction(Fechar1);
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
    // Must come last, since it writes to the button and to both actions created above.
    retranslate();
}

void TF_Erro::retranslate() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The background picture: a light band with a frame, drawn rather than shipped.
void TF_Erro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(226, 234, 246));
    p.fillRect(rect(), g);
    p.setPen(QColor(120, 140, 180));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk by one; otherwise the right and bottom edges would fall outside the
    // form.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(QRect(0, 156, width(), 1), QColor(200, 210, 230));
}

// The framework's own exceptions carry a QString message, which is returned as it is; for others
// what() is read as UTF-8.
QString TF_Erro::TextoDoErro(const std::exception& error) {
    if (auto* e = dynamic_cast<const Exception*>(&error))
        return e->Message();
    return QString::fromUtf8(error.what());
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                             QString(), QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QGuiApplication::clipboard()->setText(linhas.join('\n'));
}

void TF_Erro::Translate(const std::exception& error) {
    // EAbort ends an operation silently, so no window appears and sMensagemTecnica keeps its
    // earlier text.
    if (dynamic_cast<const EAbort*>(&error))
        return;
    const QString texto = TextoDoErro(error);
    // The match is case-sensitive and accepts the marker anywhere in the text.
    if (!texto.contains(QStringLiteral("CTB_ONLINE"))) {
        sMensagemTecnica = texto;
        mostraMensagem(texto);
        return;
    }
    contabilizacaoOnline();
}

// Leaves sMensagemTecnica alone, so the caller sets it first. exec() blocks until the user closes
// the dialog.
void TF_Erro::mostraMensagem(const QString& texto) {
    QString mensagem;
    try {
        TQuery q;
        q.SQL.Add("select kerva.pkg_erro__mensagem_erro(:1) mensagem");
        q.ParamByName("1").SetAsString(texto);
        q.Open();
        mensagem = q.FieldByName("MENSAGEM").AsString();
    } catch (const std::exception&) {
        // without a server (a lost connection, say) the raw text is all there is to show
        mensagem = texto;
    }
    Memo1->setPlainText(mensagem);
    Memo1->moveCursor(QTextCursor::Start);
    SpeedButton1->setFocus();
    exec();
}

void TF_Erro::contabilizacaoOnline() {
    try {
        TDatabase* db = TDatabase::Find(QStringLiteral("Data_Base"));
        // Thrown inside the outer try, so a missing connection ends up in the dialog like other
        // failures here.
        if (!db)
            throw Exception(QStringLiteral("Banco de dados 'Data_Base' não encontrado"));
        try {
            db->ExecSQL(QStringLiteral("CALL KERVA_FIS.PKG_INCONSISTENCIA_CONTABIL__grava_inconsistencia()"));
            // Blocks while its window is open, so the rows are cleared only after the user has
            // seen them.
            MostraInconsistenciasContabeis();
        } catch (...) {
            // The same clearing as on the normal path, so a failed listing does not leave its rows
            // for the next one; the rethrow then hands the error to the outer handler.
            db->ExecSQL(QStringLiteral("CALL KERVA_FIS.PKG_INCONSISTENCIA_CONTABIL__zera_inconsistencia()"));
            db->ExecSQL(QStringLiteral("DELETE FROM KERVA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
            throw;
        }
        db->ExecSQL(QStringLiteral("CALL KERVA_FIS.PKG_INCONSISTENCIA_CONTABIL__zera_inconsistencia()"));
        db->ExecSQL(QStringLiteral("DELETE FROM KERVA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    } catch (const std::exception& e) {
        // the handler must not fail: what went wrong here is shown as it is
        sMensagemTecnica = TextoDoErro(e);
        Memo1->setPlainText(sMensagemTecnica);
        exec();
    }
}
