/*
 * Edits one row of a bank's boleto layout: order, column name, description, position, size and
 * kind. FormCreate binds the edits to the bank screen's DS_Config_Boleto, so that screen must
 * exist before this form is created. The column name is typed or picked from a lookup, by button
 * or F3, and is checked against the database when the user leaves the field. Closing the form
 * makes the bank screen reopen its layout list.
 */
#include "banks/U_BancoConfigBoleto.h"

#include "banks/BancoRegras.h"
#include "banks/Maiusculas.h"
#include "banks/U_BancoDetalhe.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TF_BancoConfigBoleto* F_BancoConfigBoleto = nullptr;

// ---------------------------------------------------------------- TCF_BancoConfigBoleto

TCF_BancoConfigBoleto::TCF_BancoConfigBoleto(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName("F_BancoConfigBoleto");
    setWindowTitle(tr("Detalhes Pagamento Eletrônico"));

    auto* painel = new QWidget(this);
    painel->setObjectName("Panel1");
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(10, 10, 10, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    // A width of 0 leaves the edit free to grow with the layout, as the description does; the
    // others get a fixed width in pixels.
    auto edit = [&](const char* nome, int largura) {
        auto* e = new TDBEdit(painel);
        e->setObjectName(QString::fromLatin1(nome));
        if (largura > 0)
            e->setFixedWidth(largura);
        return e;
    };
    // Places just the label, in column 0 of the given row; the edit is added to the grid
    // separately. The buddy ties the label to its edit.
    auto rotulo = [&](const char* nome, const QString& texto, QWidget* campo, int linha) {
        auto* l = new QLabel(texto, painel);
        l->setObjectName(QString::fromLatin1(nome));
        l->setBuddy(campo);
        g->addWidget(l, linha, 0);
        return l;
    };
    DBEdit1 = edit("DBEdit1", 70);
    DBEdit2 = edit("DBEdit2", 220);
    DBEdit2->setMaxLength(30);
    DigitaMaiusculas(DBEdit2); // column names as the lookup offers them
    B_Campo = new QToolButton(painel);
    B_Campo->setObjectName("B_Campo");
    B_Campo->setIcon(IconeBarra("edit-find"));
    B_Campo->setToolTip(tr("Pesquisa Proprietário"));
    // Without focus of its own, the button does not pull the focus out of DBEdit2 when clicked.
    // Otherwise the exit check would refuse an unfinished name before the lookup could open.
    B_Campo->setFocusPolicy(Qt::NoFocus);
    DBEdit3 = edit("DBEdit3", 0);
    DBEdit3->setMaxLength(60);
    DigitaMaiusculas(DBEdit3);
    DBEdit4 = edit("DBEdit4", 70);
    DBEdit5 = edit("DBEdit5", 70);
    Label1 = rotulo("Label1", tr("Ordem"), DBEdit1, 0);
    Label2 = rotulo("Label2", tr("Campo"), DBEdit2, 1);
    Label3 = rotulo("Label3", tr("Descrição"), DBEdit3, 2);
    Label4 = rotulo("Label4", tr("Posição"), DBEdit4, 3);
    Label5 = rotulo("Label5", tr("Tamanho"), DBEdit5, 4);
    g->addWidget(DBEdit1, 0, 1, Qt::AlignLeft);
    auto* campo = new QHBoxLayout;
    campo->setSpacing(4);
    campo->addWidget(DBEdit2);
    campo->addWidget(B_Campo);
    campo->addStretch(1);
    g->addLayout(campo, 1, 1);
    g->addWidget(DBEdit3, 2, 1);
    g->addWidget(DBEdit4, 3, 1, Qt::AlignLeft);
    g->addWidget(DBEdit5, 4, 1, Qt::AlignLeft);

    RadioGroup1 = new TDBRadioGroup(painel);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setTitle(tr(" Tipo "));
    RadioGroup1->SetItems({tr("Código Barra"), tr("Linha Digitável")});
    // Stored in TIPO and paired with the captions by position: "0" is TipoCodigoBarra and "1" is
    // TipoLinhaDigitavel. Changing the order of one list requires the same change in the other.
    RadioGroup1->SetValues({"0", "1"});
    // Sits in the third column and spans rows 3 and 4, beside position and size.
    g->addWidget(RadioGroup1, 3, 2, 2, 1);
    g->setColumnStretch(1, 1);
    FormLayout->addWidget(painel, 1);

    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBEdit4);
    setTabOrder(DBEdit4, DBEdit5);
    resize(440, 250);
}

// ---------------------------------------------------------------- TF_BancoConfigBoleto

TF_BancoConfigBoleto::TF_BancoConfigBoleto(QWidget* parent) : TCF_BancoConfigBoleto(parent) {
    F_BancoConfigBoleto = this;
    connect(B_Campo, &QToolButton::clicked, this, [this] { Executa([this] { B_CampoClick(); }); });
    auto* f3 = new QAction(DBEdit2);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // F3 works only while DBEdit2 has the focus. It clicks the button, so both ways to the lookup
    // run the same handler.
    f3->setShortcutContext(Qt::WidgetShortcut);
    DBEdit2->addAction(f3);
    connect(f3, &QAction::triggered, B_Campo, &QToolButton::click);
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    FirstTabField = DBEdit2;
}

TF_BancoConfigBoleto::~TF_BancoConfigBoleto() {
    // Another instance may have taken over the pointer since, and then it must stay.
    if (F_BancoConfigBoleto == this)
        F_BancoConfigBoleto = nullptr;
}

QString TF_BancoConfigBoleto::MensagemCampoInvalido() {
    return tr("Nome de Campo Inválido!");
}

void TF_BancoConfigBoleto::FormCreate() {
    TCF_BancoConfigBoleto::FormCreate();
    // Without a bank screen the source is null and the controls stay unbound instead of the form
    // failing here.
    TDataSource* ds = F_BancoDetalhe ? F_BancoDetalhe->DS_Config_Boleto : nullptr;
    const QList<QPair<TDBEdit*, const char*>> campos{{DBEdit1, "ORDEM"},
                                                     {DBEdit2, "NOME_CAMPO"},
                                                     {DBEdit3, "DESCRICAO"},
                                                     {DBEdit4, "POSICAO"},
                                                     {DBEdit5, "TAMANHO"}};
    for (const auto& [e, campo] : campos) {
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
    }
    RadioGroup1->SetDataSource(ds);
    RadioGroup1->SetDataField("TIPO");
}

void TF_BancoConfigBoleto::FormShow() {
    // Set before the base handler runs, so that entry starts at the column name and not at the
    // order shown above it.
    FirstTabField = DBEdit2;
    TCF_BancoConfigBoleto::FormShow();
}

void TF_BancoConfigBoleto::FormClose() {
    TCF_BancoConfigBoleto::FormClose();
    // Runs on each close, whether or not the row was changed; the test covers a bank screen that
    // is already gone.
    if (F_BancoDetalhe)
        F_BancoDetalhe->ReabreConfigBoleto();
}

void TF_BancoConfigBoleto::B_CampoClick() {
    // Puts the user in the name field before the dialog opens, so that leaving it afterwards
    // checks the name picked as well.
    DBEdit2->setFocus();
    if (!F_PesquisaGlobal5)
        throw Exception(tr("Diálogo de pesquisa não criado"));
    const QVariant escolha = F_PesquisaGlobal5->Open(SqlPesquisaCamposConfigBoleto(), 1, 1, 1, pgSingle);
    // Null means nothing was picked, and the name already in the row stays.
    if (escolha.isNull())
        return;
    // Writes to the row and not to the edit. MainTable has to be the dataset behind
    // DS_Config_Boleto, or DBEdit2 would not show the name and the exit check would read a
    // different row.
    MainTable->FieldByName("NOME_CAMPO").SetAsString(escolha.toString());
}

void TF_BancoConfigBoleto::DBEdit2Exit() {
    bool valido = false;
    try {
        // A blank name counts as invalid too, so leaving the field empty also brings up the
        // message.
        valido = NomeCampoConfigBoleto(MainTable->FieldByName("NOME_CAMPO").AsString());
    } catch (const EAbort&) {
        // Must come before the general handler: a silent abort passes through unchanged instead of
        // being reported as an invalid name.
        throw;
    } catch (const std::exception&) {
        valido = false; // a check that cannot be made refuses the name as well
    }
    if (!valido) {
        MessageDlg(MensagemCampoInvalido(), mtError, mbOK);
        // Raises the silent abort after the message, so that whatever was to follow the exit does
        // not go on with a refused name.
        Abort();
    }
}
