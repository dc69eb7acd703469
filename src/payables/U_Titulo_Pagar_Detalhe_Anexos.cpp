/*
 * Lets the user attach one file with a description to a row and stores the file's bytes together
 * with that row. B_AnexoClick keeps the chosen path and puts the bare name in the row;
 * VerificaAntesDeGravar checks the row and loads the bytes into m_bytes; GravaArquivo, reached
 * through OnCommit, writes them. The path and m_lido link these steps: a path with m_lido still
 * false means chosen but not read, and GravaArquivo then writes nothing, so the check has to run
 * before the commit step. FormShow and a completed Grava reset the path, the bytes and the flag.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/ToolBar.h"
#include "payables/regras/RegrasOcorrenciaAnexo.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TDataSource* anexos, QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    setWindowTitle(tr("Título Pagar Detalhe Anexos"));

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(10, 10, 10, 10);

    edtArquivo = new TDBEdit(painel);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    edtArquivo->SetDataSource(anexos);
    edtArquivo->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    // The name is filled in by B_AnexoClick along with the path; a name typed by hand would have
    // no file behind it.
    edtArquivo->SetReadOnly(true);
    B_Anexo = new QToolButton(painel);
    B_Anexo->setObjectName(QStringLiteral("B_Anexo"));
    B_Anexo->setIcon(IconeBarra(QStringLiteral("document-open")));
    B_Anexo->setToolTip(tr("Escolher o arquivo (F3)"));
    // The button must not take the focus, because keyPressEvent accepts F3 only while edtArquivo
    // is the focused widget.
    B_Anexo->setFocusPolicy(Qt::NoFocus);
    auto* linha = new QHBoxLayout;
    linha->addWidget(edtArquivo, 1);
    linha->addWidget(B_Anexo);
    g->addWidget(new QLabel(tr("Arquivo"), painel), 0, 0);
    g->addLayout(linha, 0, 1);

    edtDescricao = new TDBMemo(painel);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->SetDataSource(anexos);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->setMinimumHeight(90);
    g->addWidget(new QLabel(tr("Descrição"), painel), 1, 0, Qt::AlignTop);
    g->addWidget(edtDescricao, 1, 1);
    FormLayout->addWidget(painel, 1);

    // the description holds at most 250 characters
    connect(edtDescricao, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again; the nested call finds exactly 250 characters and
        // stops. Pasting 300 characters keeps the first 250, and the cursor, which setPlainText
        // sends to the start, is put back at the end.
        const QString t = edtDescricao->toPlainText();
        if (t.size() > 250) {
            edtDescricao->setPlainText(t.left(250));
            QTextCursor c = edtDescricao->textCursor();
            c.movePosition(QTextCursor::End);
            edtDescricao->setTextCursor(c);
        }
    });
    connect(B_Anexo, &QToolButton::clicked, this, [this] { Executa([this] { B_AnexoClick(); }); });
    // the bytes follow the row inside the save's transaction
    OnCommit = [this](bool exclusao) {
        // A deleted row has no bytes to store, and without a MainTable there is no row to take the
        // key from.
        if (!exclusao && MainTable)
            GravaArquivo(*MainTable);
    };
    resize(560, 240);
}

void TF_Titulo_Pagar_Detalhe_Anexos::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3 && focusWidget() == edtArquivo) {
        B_Anexo->click();
        return;
    }
    TF_DetailGrid5::keyPressEvent(event);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow() {
    // A path left from an earlier showing would otherwise be saved into whichever row is edited
    // now.
    arquivoAnexado.clear();
    m_bytes.clear();
    m_lido = false;
    FirstTabField = edtArquivo;
    edtArquivo->setFocus();
    TF_DetailGrid5::FormShow();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick() {
    edtArquivo->setFocus();
    TF_DetailGrid5::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick() {
    if (!MainTable)
        return;
    TFileDialogOptions opcoes;
    opcoes.title = tr("Anexar arquivo");
    opcoes.filter = QStringLiteral("Todos os arquivos|*.*");
    const QString escolhido = DialogService::instance().openFile(opcoes);
    // Cancelling the dialog returns before anything changes, so an earlier choice stays in place.
    if (escolhido.isEmpty())
        return;
    // A row that is only being browsed has to enter edit state before NOME_ARQUIVO can be set.
    if (MainTable->State() != dsInsert && MainTable->State() != dsEdit)
        MainTable->Edit();
    arquivoAnexado = escolhido;
    // Bytes read for an earlier choice, for example in a save that failed, must not be paired with
    // the new path.
    m_bytes.clear();
    m_lido = false;
    MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(escolhido).fileName());
    edtDescricao->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Anexos::VerificaAntesDeGravar(TQuery& q) {
    auto recusa = [](const QString& mensagem) {
        MessageDlg(mensagem, mtError, mbOK);
        Abort();
    };
    if (q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed().isEmpty())
        recusa(
            QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    if (q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty())
        recusa(QStringLiteral(
            "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
    if (arquivoAnexado.isEmpty())
        return;
    // the file is read now: what cannot be read, or is too large, stores nothing
    const QFileInfo info(arquivoAnexado);
    // The size is tested before opening, so an oversized file is not loaded into memory. A file of
    // exactly the maximum size passes.
    if (info.exists() && info.size() > kerva::payables::TamanhoMaximoAnexo)
        recusa(kerva::payables::MensagemAnexoGrande(info.size()));
    QFile arquivo(arquivoAnexado);
    if (!info.isFile() || !arquivo.open(QIODevice::ReadOnly))
        recusa(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2. Nada foi gravado.")
                   .arg(arquivoAnexado, info.isFile() ? arquivo.errorString() : tr("o arquivo não existe")));
    m_bytes = arquivo.readAll();
    // Catches a partial read: if 1000 bytes were expected and 800 arrived, the save is refused and
    // m_lido stays false.
    if (m_bytes.size() != info.size())
        recusa(QStringLiteral("Não foi possível ler o arquivo \"%1\" inteiro: %2. Nada foi gravado.")
                   .arg(arquivoAnexado, arquivo.errorString()));
    m_lido = true;
}

void TF_Titulo_Pagar_Detalhe_Anexos::GravaArquivo(TQuery& q) {
    if (arquivoAnexado.isEmpty() || !m_lido)
        return;
    // The key goes through qint64 to become plain digits; QString::number on the double 1234567
    // would give 1.23457e+06.
    const double chave = q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsFloat();
    const int linhas =
        q.Database().ExecBytes(QStringLiteral("UPDATE KERVA_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = $2\n"
                                              " WHERE ID_TITULO_PAGAR_ANEXOS = CAST($1 AS NUMERIC)"),
                               {QString::number(qint64(chave))}, m_bytes);
    // Touching no row, or more than one, counts as a failure, and the exception leaves OnCommit
    // while the save's transaction is still open.
    if (linhas != 1)
        throw Exception(QStringLiteral("O arquivo do anexo %1 não foi gravado.").arg(qint64(chave)));
}

void TF_Titulo_Pagar_Detalhe_Anexos::Grava() {
    TF_DetailGrid5::Grava();
    // saved: the chosen file is stored (a failed save keeps it for the next try)
    arquivoAnexado.clear();
    m_bytes.clear();
    m_lido = false;
}
