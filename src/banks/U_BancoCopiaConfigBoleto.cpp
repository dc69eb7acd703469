/*
 * Builds the dialog that copies boleto layout rows from one bank to another and checks the request
 * before carrying it out. The base constructor creates the widgets and the derived one connects
 * them. A destination code, typed or picked in the search, goes through NumEdit1Exit, which shows
 * the bank's name beside it. B_OkClick takes the source code from the current row of F_Banco, not
 * from the labels the caller filled, puts its questions in turn and calls CopiaConfigBoleto last.
 */
#include "banks/U_BancoCopiaConfigBoleto.h"

#include "banks/BancoRegras.h"
#include "banks/U_Banco.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/NumEdit.h"
#include "framework/widgets/ToolBar.h"
#include "host/Funcoes.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The font and the palette are changed as copies and then set back on the label; changing the
// copies alone would have no effect on it.
void negritoNavy(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------- TCF_BancoCopiaConfigBoleto

TCF_BancoCopiaConfigBoleto::TCF_BancoCopiaConfigBoleto(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName("F_BancoCopiaConfigBoleto");
    setWindowTitle(tr("Copiar Configuração do Boleto de um Banco para Outro"));

    CriaDivisorBarra(ToolBar1, "Template_Separator1");
    B_Ok = CriaBotaoBarra(ToolBar1, "B_Ok", tr("&Ok"), tr("Copia a configuração"), "dialog-ok");
    B_Cancel = CriaBotaoBarra(ToolBar1, "B_Cancel", tr("&Cancela"), tr("Fecha sem copiar"), "dialog-cancel");
    for (QToolButton* b : {B_Ok, B_Cancel})
        b->setMinimumSize(70, 26);

    auto* corpo = new QWidget(this);
    corpo->setObjectName("Panel1");
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(10, 8, 10, 10);
    v->setSpacing(8);

    GroupBox1 = new QGroupBox(tr("Banco Origem"), corpo);
    GroupBox1->setObjectName("GroupBox1");
    auto* h1 = new QHBoxLayout(GroupBox1);
    L_BancoOrigem = new QLabel(GroupBox1);
    L_BancoOrigem->setObjectName("L_BancoOrigem");
    L_BancoOrigem->setMinimumWidth(60);
    L_NomeBancoOrigem = new QLabel(GroupBox1);
    L_NomeBancoOrigem->setObjectName("L_NomeBancoOrigem");
    negritoNavy(L_BancoOrigem);
    negritoNavy(L_NomeBancoOrigem);
    h1->addWidget(L_BancoOrigem);
    h1->addWidget(L_NomeBancoOrigem, 1);
    v->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(tr("Tipo Origem"), corpo);
    GroupBox2->setObjectName("GroupBox2");
    auto* h2 = new QHBoxLayout(GroupBox2);
    CheckBox1 = new QCheckBox(tr("Código de Barras"), GroupBox2);
    CheckBox1->setObjectName("CheckBox1");
    // Both kinds start ticked, so pressing Ok at once asks for both; B_OkClick clears the box of a
    // kind for which the source has no rows.
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(tr("Linha Digitável"), GroupBox2);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setChecked(true);
    h2->addWidget(CheckBox1);
    h2->addWidget(CheckBox2);
    h2->addStretch(1);
    v->addWidget(GroupBox2);

    GroupBox3 = new QGroupBox(tr("Banco Destino"), corpo);
    GroupBox3->setObjectName("GroupBox3");
    auto* h3 = new QHBoxLayout(GroupBox3);
    NumEdit1 = new TNumEdit(GroupBox3);
    NumEdit1->setObjectName("NumEdit1");
    NumEdit1->SetAlignment(Qt::AlignRight);
    NumEdit1->SetDecimals(0);
    // The field holds a bank code and not an amount, so it has neither decimals nor a separator:
    // 1234 stays 1234.
    NumEdit1->SetShowSeparator(false);
    NumEdit1->setFixedWidth(70);
    b_banco = new QToolButton(GroupBox3);
    b_banco->setObjectName("b_banco");
    b_banco->setIcon(IconeBarra("edit-find"));
    b_banco->setToolTip(tr("Pesquisa Banco"));
    // The button takes no focus when clicked; b_bancoClick puts the focus in NumEdit1 itself.
    b_banco->setFocusPolicy(Qt::NoFocus);
    Label36 = new QLabel(GroupBox3);
    Label36->setObjectName("Label36");
    negritoNavy(Label36);
    h3->addWidget(NumEdit1);
    h3->addWidget(b_banco);
    h3->addWidget(Label36, 1);
    v->addWidget(GroupBox3);

    FormLayout->addWidget(corpo, 1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, NumEdit1);
    resize(480, 300);
}

// ---------------------------------------------------------------- TF_BancoCopiaConfigBoleto

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(QWidget* parent) : TCF_BancoCopiaConfigBoleto(parent) {
    // The slots are virtual and called from lambdas, so an override in a derived class is the one
    // that runs.
    connect(B_Ok, &QToolButton::clicked, this, [this] { Executa([this] { B_OkClick(); }); });
    connect(B_Cancel, &QToolButton::clicked, this, [this] { Executa([this] { B_CancelClick(); }); });
    connect(b_banco, &QToolButton::clicked, this, [this] { Executa([this] { b_bancoClick(); }); });
    auto* f3 = new QAction(NumEdit1);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // WidgetShortcut limits F3 to the time NumEdit1 itself has the focus. The action clicks
    // b_banco, so key and button share one path.
    f3->setShortcutContext(Qt::WidgetShortcut);
    NumEdit1->addAction(f3);
    connect(f3, &QAction::triggered, b_banco, &QToolButton::click);
    NumEdit1->OnExit = [this](TNumEdit*) { Executa([this] { NumEdit1Exit(); }); };
}

void TF_BancoCopiaConfigBoleto::FormShow() {
    TCF_BancoCopiaConfigBoleto::FormShow();
    CheckBox1->setFocus();
}

void TF_BancoCopiaConfigBoleto::B_CancelClick() {
    close();
}

void TF_BancoCopiaConfigBoleto::b_bancoClick() {
    // The focus goes to the field before the search opens, so a cancelled search leaves the user
    // where the code can be typed.
    NumEdit1->setFocus();
    if (!F_PesquisaGlobal5)
        throw Exception(tr("Diálogo de pesquisa não criado"));
    const QVariant escolha = F_PesquisaGlobal5->Open(
        "SELECT Nome \"Nome\", codigo_banco \"CÓDIGO\" FROM KERVA_FIN.Banco", 2, 1, 1, pgWordSearch, "Nome");
    // A null result means that nothing was chosen, and the code already typed stays as it is.
    if (escolha.isNull())
        return;
    NumEdit1->SetValue(escolha.toDouble());
    // The user has not left the field at this point, so the name is refreshed by a direct call.
    NumEdit1Exit();
}

// Zero counts as no bank and clears the name. A lookup that yields null becomes an empty text, so
// an unknown code does not keep the previous bank's name on show.
void TF_BancoCopiaConfigBoleto::NumEdit1Exit() {
    if (NumEdit1->Value() != 0)
        Label36->setText(BuscaValor("KERVA_FIN.Banco", "Nome", "codigo_banco", NumEdit1->Value()).toString());
    else
        Label36->clear();
}

void TF_BancoCopiaConfigBoleto::B_OkClick() {
    // The source bank is the register's current row, so without the register there is nothing to
    // copy from.
    if (!F_Banco)
        return;
    const double origem = F_Banco->MainTable->FieldByName("CODIGO_BANCO").AsFloat();
    const double destino = NumEdit1->Value();
    // the banks compared by their codes: "0237" is bank 237 as well
    if (L_BancoOrigem->text() == NumEdit1->text() || origem == destino) {
        MessageDlg(tr("Não é permitido fazer a copia para o mesmo banco!"), mtError, mbOK);
        NumEdit1->setFocus();
        return;
    }
    // Zero is tested first, so an empty destination never reaches the lookup; a null name is taken
    // to mean that the bank is not registered.
    if (destino == 0 || BuscaValor("KERVA_FIN.Banco", "Nome", "codigo_banco", destino).isNull()) {
        MessageDlg(tr("Informe um Banco Destino cadastrado!"), mtError, mbOK);
        NumEdit1->setFocus();
        return;
    }
    // Asked only when the kind is ticked and the source has no rows of it. Yes goes on without
    // that kind, so the destination's rows of it are not replaced by nothing; any other answer
    // ends here with nothing written.
    if (CheckBox1->isChecked() && ContaConfigBoleto(origem, TipoCodigoBarra) == 0) {
        if (MessageDlg(tr("O Banco Origem não possui configurações para Código de Barras! Deseja continuar "
                          "mesmo assim?"),
                       mtConfirmation, mbYesNo) != mrYes)
            return;
        CheckBox1->setChecked(false);
    }
    // The same rule for the typable line. With a source that has only bar code rows, Yes leaves
    // CheckBox1 ticked and CheckBox2 clear, and only the bar code is copied.
    if (CheckBox2->isChecked() && ContaConfigBoleto(origem, TipoLinhaDigitavel) == 0) {
        if (MessageDlg(tr("O Banco Origem não possui configurações para Linha Digitável! Deseja continuar "
                          "mesmo assim?"),
                       mtConfirmation, mbYesNo) != mrYes)
            return;
        CheckBox2->setChecked(false);
    }
    // The boxes are read after the questions above, because those may have cleared one or both. A
    // negative result means that neither is ticked.
    const int tipo = TipoCopia(CheckBox1->isChecked(), CheckBox2->isChecked());
    if (tipo < 0) {
        // nothing left to copy: the destination keeps every row it has
        MessageDlg(tr("Nenhum tipo de configuração selecionado! Nada foi copiado."), mtWarning, mbOK);
        return;
    }
    // The count covers only the kinds being copied, so destination rows of a kind left out do not
    // raise the question.
    if (ContaConfigBoleto(destino, tipo) > 0 &&
        MessageDlg(tr("O Banco Destino já possui configurações! Deseja regravá-las?"), mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    // Nothing here closes the dialog, so another destination can be entered after a copy. Boxes
    // cleared by the questions stay cleared.
    CopiaConfigBoleto(origem, destino, tipo);
    MessageDlg(tr("Copia Efetuada!"), mtInformation, mbOK);
}
