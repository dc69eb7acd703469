/*
 * Builds the entry form for one occurrence row and keeps the type code, the complement edit and
 * the COMPLEMENTO field in step. Leaving the code edit runs AplicaTipo, which refuses a type
 * without permission, picks Modo and prepares the edit for it; text changes then reach the field
 * through ComplementoMudou. VerificaAntesDeGravar reads the type again from the database, so its
 * checks do not depend on Modo or on what the form shows. Refusals end in Abort(), and the code
 * after them relies on it not returning. The complement edit is not bound to the data source, so
 * FormShow has to reset it by hand.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using kerva::payables::ModoComplemento;

namespace {

// Shared by the code edit's check and by VerificaAntesDeGravar, so both judge a type by the same
// columns. The alias PERMISSAO and the other column names are read by name in both places and must
// change together.
const char* const SqlTipo =
    "SELECT O.DESCRICAO, O.TIPO_COMPLEMENTO, O.CAMPO_MODIFICACAO, O.COMPLEMENTO,\n"
    "       KERVA_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) AS PERMISSAO\n"
    "  FROM KERVA_FIN.OCORRENCIA_PAGAR O\n"
    " WHERE O.ID_OCORRENCIA_PAGAR = CAST(:CODIGO AS NUMERIC)";

} // namespace

// The title query is only borrowed and may be null or closed; AplicaTipo then proposes an empty
// text instead of the title's numbers.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TDataSource* ocorrencias,
                                                                       TQuery* titulo, QWidget* parent)
    : TF_DetailGrid2(parent), m_titulo(titulo), m_fonte(ocorrencias) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    setWindowTitle(tr("Detalhes Ocorrências"));

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(10, 10, 10, 10);
    g->setHorizontalSpacing(8);

    AdrockDBDateTimeEdit1 = new TDBDateEdit(painel);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetDataSource(ocorrencias);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->setFixedWidth(100);
    g->addWidget(new QLabel(tr("Data"), painel), 0, 0);
    g->addWidget(AdrockDBDateTimeEdit1, 0, 1, Qt::AlignLeft);

    // The code edit creates its three pieces itself under the object names given here; the members
    // below are only shortcuts to them.
    cdOcorrencia = new TDBCodeEdit(painel, ocorrencias, QStringLiteral("ID_OCORRENCIA_PAGAR"),
                                   QStringLiteral("DBEdit1"), QStringLiteral("b_ocorrencia"),
                                   QStringLiteral("DBText3"), QStringLiteral("DESCRICAO_OCORRENCIA"));
    DBEdit1 = cdOcorrencia->Edit();
    DBEdit1->setFixedWidth(70);
    b_ocorrencia = cdOcorrencia->Button();
    // The cast gives null if the description is some other kind of widget, and the form then goes
    // on without the frame and minimum width.
    DBText3 = dynamic_cast<TDBText*>(cdOcorrencia->Description());
    if (DBText3) {
        DBText3->setFrameShape(QFrame::StyledPanel);
        DBText3->setFrameShadow(QFrame::Sunken);
        DBText3->setMinimumWidth(300);
    }
    auto* linhaTipo = new QHBoxLayout;
    cdOcorrencia->AddTo(linhaTipo);
    g->addWidget(new QLabel(tr("Ocorrência"), painel), 1, 0);
    g->addLayout(linhaTipo, 1, 1);

    AdrockMaskEdit1 = new QLineEdit(painel);
    AdrockMaskEdit1->setObjectName(QStringLiteral("AdrockMaskEdit1"));
    AdrockMaskEdit1->setMaxLength(100);
    g->addWidget(new QLabel(tr("Complemento"), painel), 2, 0);
    g->addWidget(AdrockMaskEdit1, 2, 1);

    DBMemo1 = new TDBMemo(painel);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(ocorrencias);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setMinimumHeight(120);
    g->addWidget(new QLabel(tr("Observação"), painel), 3, 0, Qt::AlignTop);
    g->addWidget(DBMemo1, 3, 1);
    FormLayout->addWidget(painel, 1);

    // the observation holds at most 1024 characters
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = DBMemo1->toPlainText();
        if (t.size() > 1024) {
            QTextCursor c = DBMemo1->textCursor();
            DBMemo1->setPlainText(t.left(1024));
            c.movePosition(QTextCursor::End);
            DBMemo1->setTextCursor(c);
        }
    });
    // textChanged also fires for text set by the program, which textEdited would not do; the "."
    // and the proposals set in AplicaTipo reach COMPLEMENTO this way.
    connect(AdrockMaskEdit1, &QLineEdit::textChanged, this,
            [this](const QString& t) { ComplementoMudou(t); });

    // the types the user may use
    cdOcorrencia->Lookup.Dialog = ldPesquisaGlobal;
    // The dialog lists permitted types only, but a code can also be typed, so AplicaTipo tests the
    // permission again.
    cdOcorrencia->Lookup.SQL =
        QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.ID_OCORRENCIA_PAGAR \"Código\"\n"
                       "  FROM KERVA_FIN.OCORRENCIA_PAGAR O\n"
                       " WHERE UPPER(O.DESCRICAO) LIKE UPPER(:WordSearch)\n"
                       "   AND KERVA_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) = 1\n"
                       " ORDER BY O.DESCRICAO");
    // Columns count from 1: the code is the second one selected.
    cdOcorrencia->Lookup.KeyColumn = 2;
    cdOcorrencia->Lookup.WordSearch = true;
    cdOcorrencia->Check.SQL = QString::fromLatin1(SqlTipo);
    cdOcorrencia->Check.DescriptionColumn = QStringLiteral("DESCRICAO");
    cdOcorrencia->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) { AplicaTipo(row); };

    resize(620, 330);
}

// `papel` names the role the colour is taken from in the form's palette. The target is Base in
// each case, because that is the role a line edit paints its background with.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::Cor(QWidget* w, QPalette::ColorRole papel) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, palette().color(papel));
    w->setPalette(p);
}

QString TF_Titulo_Pagar_Detalhe_Ocorrencia::MensagemSemPermissao(const QString& descricaoTipo) {
    return QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco().trimmed() +
           QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricaoTipo.trimmed() +
           QStringLiteral("\".  Por favor, verifique!");
}

// The guard matters because Qt remembers a focus request on a hidden widget and grants it when the
// widget is shown.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::FocaCodigo() {
    if (DBEdit1->isVisible() && DBEdit1->isEnabled())
        DBEdit1->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow() {
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow();
    // A row being inserted or edited gets the server's day at midnight, replacing a date it
    // already had; a row only being viewed is left alone.
    if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
        MainTable->FieldByName(QStringLiteral("DATA"))
            .SetAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
    AdrockDBDateTimeEdit1->setEnabled(false);
    // Drops the mode, mask, text and colour left from the row shown before, until a type is
    // applied again.
    Modo = ModoComplemento::Livre;
    AdrockMaskEdit1->setInputMask(QString());
    AdrockMaskEdit1->clear();
    AdrockMaskEdit1->setEnabled(true);
    Cor(AdrockMaskEdit1, QPalette::Base);
    FocaCodigo();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick() {
    // setFocus comes first, so the exit of the control being left is over before the base class
    // acts.
    FocaCodigo();
    TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::ComplementoMudou(const QString& texto) {
    // Outside insert and edit state the text is shown but not stored, so resetting the edit does
    // not touch a row being browsed.
    if (!MainTable || (MainTable->State() != dsInsert && MainTable->State() != dsEdit))
        return;
    // a date is kept without the mask's literals, as it was typed
    QString valor = texto;
    // With the date mask, 27/03/2025 is stored as 27032025. An untouched mask reads as "//";
    // without the slashes it becomes empty, and VerificaAntesDeGravar can refuse it as a missing
    // complement.
    if (!AdrockMaskEdit1->inputMask().isEmpty())
        valor.remove(QLatin1Char('/'));
    MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(valor.trimmed());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AplicaTipo(const TCodeRow& tipo) {
    if (!tipo.Found())
        return; // an unknown code is not refused here; the description is empty
    if (MainTable)
        MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).SetEditMask(QString());
    const QString descricao = tipo.Value(QStringLiteral("DESCRICAO")).toString();
    // A null PERMISSAO converts to 0 and is refused like an explicit 0. The test comes before Modo
    // is set, so a refused type leaves the complement edit as it was.
    if (tipo.Value(QStringLiteral("PERMISSAO")).toInt() == 0) {
        MessageDlg(MensagemSemPermissao(descricao), mtError, mbOK);
        FocaCodigo();
        Abort();
    }
    Modo = kerva::payables::ModoDoComplemento(tipo.Value(QStringLiteral("COMPLEMENTO")).toInt(),
                                              tipo.Value(QStringLiteral("TIPO_COMPLEMENTO")).toString(),
                                              tipo.Value(QStringLiteral("CAMPO_MODIFICACAO")).toString());
    auto campoTitulo = [this](const char* nome) {
        return m_titulo && m_titulo->Active() ? m_titulo->FieldByName(QString::fromLatin1(nome)).AsString()
                                              : QString();
    };
    // The old mask has to go before any text is set, since the date mask would filter out a "." or
    // a title number with letters.
    AdrockMaskEdit1->setInputMask(QString());
    switch (Modo) {
    // This mode and PontoFixo store the same "." in a locked edit; they differ only in the
    // background colour.
    case ModoComplemento::Ponto:
        AdrockMaskEdit1->setText(QStringLiteral("."));
        AdrockMaskEdit1->setEnabled(false);
        Cor(AdrockMaskEdit1, QPalette::Window);
        break;
    case ModoComplemento::PontoFixo:
        AdrockMaskEdit1->setText(QStringLiteral("."));
        AdrockMaskEdit1->setEnabled(false);
        Cor(AdrockMaskEdit1, QPalette::Button);
        break;
    // The text is cleared before the mask is set, so digits of an earlier complement do not slide
    // into the date.
    case ModoComplemento::Data:
        AdrockMaskEdit1->setEnabled(true);
        Cor(AdrockMaskEdit1, QPalette::Base);
        AdrockMaskEdit1->clear();
        AdrockMaskEdit1->setInputMask(QStringLiteral("99/99/9999"));
        break;
    // The number is a proposal that replaces the current text, and the user can still change it.
    case ModoComplemento::NumeroTitulo:
        AdrockMaskEdit1->setEnabled(true);
        Cor(AdrockMaskEdit1, QPalette::Base);
        AdrockMaskEdit1->setText(campoTitulo("NUMERO_TITULO"));
        break;
    case ModoComplemento::NumeroBanco:
        AdrockMaskEdit1->setEnabled(true);
        Cor(AdrockMaskEdit1, QPalette::Base);
        AdrockMaskEdit1->setText(campoTitulo("NUMERO_TITULO_BANCO"));
        break;
    // Text already in an unmasked edit stays: "150" typed under Livre is still there after a
    // change to Numero.
    case ModoComplemento::Numero:
    case ModoComplemento::Livre:
        AdrockMaskEdit1->setEnabled(true);
        Cor(AdrockMaskEdit1, QPalette::Base);
        // a "." left by a type without complement is no proposal
        if (AdrockMaskEdit1->text() == QLatin1String("."))
            AdrockMaskEdit1->clear();
        break;
    }
    // the text copied last may be the same as before: the field follows the edit in any case
    ComplementoMudou(AdrockMaskEdit1->text());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::VerificaAntesDeGravar(TQuery& q) {
    // Used for the first two checks, where focus returns to the type code. Abort() ends the whole
    // method, not just this lambda.
    auto recusa = [this](const QString& mensagem, TMsgDlgType tipo) {
        MessageDlg(mensagem, tipo, mbOK);
        FocaCodigo();
        Abort();
    };
    TQuery tipo;
    tipo.SQL.SetText(QString::fromLatin1(SqlTipo));
    tipo.ParamByName(QStringLiteral("CODIGO"))
        .SetValue(q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    tipo.Open();
    // A type that is not in the table skips the permission and amount checks, but it still needs a
    // complement.
    const bool conhecido = !tipo.IsEmpty();
    const QString descricao =
        conhecido ? tipo.FieldByName(QStringLiteral("DESCRICAO")).AsString() : QString();
    // 1.
    if (conhecido && tipo.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0)
        recusa(MensagemSemPermissao(descricao), mtError);
    // 2.
    TField& complemento = q.FieldByName(QStringLiteral("COMPLEMENTO"));
    if (complemento.AsString().trimmed().isEmpty())
        recusa(QStringLiteral("Por Favor informe o Complemento!"), mtWarning);
    // 3. an amount is stored in its one form, whatever way it was typed
    if (conhecido &&
        kerva::payables::ModoDoComplemento(
            tipo.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger(),
            tipo.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString(),
            tipo.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString()) == ModoComplemento::Numero) {
        // The result is empty when the text is no amount; otherwise it holds the text to store.
        const std::optional<QString> valor = kerva::payables::ComplementoNumerico(complemento.AsString());
        if (!valor) {
            MessageDlg(kerva::payables::MensagemComplementoNumerico(descricao, complemento.AsString()),
                       mtWarning, mbOK);
            // Here the focus goes to the complement, since the type is fine and the amount is what
            // has to be corrected.
            if (AdrockMaskEdit1->isVisible() && AdrockMaskEdit1->isEnabled())
                AdrockMaskEdit1->setFocus();
            Abort();
        }
        // Writing only a different text keeps an already normal amount from being set again during
        // the post.
        if (*valor != complemento.AsString())
            complemento.SetAsString(*valor);
    }
}
