/*
 * Edits one bank together with its boleto layout rows, and opens the cheque, boleto and copy
 * dialogs. The bank's fields are bound to F_Banco's data source, while the layout rows come from
 * this form's own query, which is filtered by the bank's code and reopened whenever the form is
 * shown. The add, change and delete buttons first save a bank row that is being edited and then
 * hand the query to F_BancoConfigBoleto, which FormCreate must have built by then. A new layout
 * row gets its key, kind, bank and order in Q_Config_BoletoAfterInsert.
 */
#include "banks/U_BancoDetalhe.h"

#include "banks/BancoRegras.h"
#include "banks/Maiusculas.h"
#include "banks/U_Banco.h"
#include "banks/U_BancoConfigBoleto.h"
#include "banks/U_BancoCopiaConfigBoleto.h"
#include "banks/U_BancoDetalheCheque.h"
#include "banks/U_BancoNomeProcedureBoleto.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DataSource.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/ToolBar.h"
#include "host/Funcoes.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TF_BancoDetalhe* F_BancoDetalhe = nullptr;

namespace {

// Edit and insert are the two states that hold unsaved changes. A null query counts as not
// editing, so the caller needs no test of its own.
bool editando(const TQuery* q) {
    return q && (q->State() == dsEdit || q->State() == dsInsert);
}

// Makes one of the small buttons beside the grid. It takes no focus, so the grid keeps the focus
// when the button is clicked.
QToolButton* botaoLateral(QWidget* pai, const char* nome, const QString& icone, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(IconeBarra(icone));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(dica);
    b->setFixedSize(30, 30);
    return b;
}

// Makes a large button for the models tab, with the caption under the icon. An ampersand in the
// caption sets the shortcut: "C&heque" answers to Alt+H.
QToolButton* botaoModelo(QWidget* pai, const char* nome, const QString& legenda, const QString& icone) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    b->setIcon(IconeBarra(icone));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(90, 64);
    return b;
}

} // namespace

// ---------------------------------------------------------------- TCF_BancoDetalhe

TCF_BancoDetalhe::TCF_BancoDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName("F_BancoDetalhe");
    setWindowTitle(tr("Banco Detalhe"));

    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName("Panel1");
    auto* g = new QGridLayout(cabecalho);
    g->setContentsMargins(10, 10, 10, 6);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    // Each label takes its field as buddy, so the fields have to be created before this is called.
    // It places only the label, in column 0; the fields are added to the grid layout further down.
    auto rotulo = [&](const char* nome, const QString& texto, QWidget* campo, int linha) {
        auto* l = new QLabel(texto, cabecalho);
        l->setObjectName(QString::fromLatin1(nome));
        l->setBuddy(campo);
        g->addWidget(l, linha, 0);
        return l;
    };
    DBEdit1 = new TDBEdit(cabecalho);
    DBEdit1->setObjectName("DBEdit1");
    DBEdit1->setFixedWidth(70);
    DBEdit2 = new TDBEdit(cabecalho);
    DBEdit2->setObjectName("DBEdit2");
    DBEdit2->setMaxLength(60);
    DigitaMaiusculas(DBEdit2);
    DBEdit3 = new TDBEdit(cabecalho);
    DBEdit3->setObjectName("DBEdit3");
    DBEdit3->setMaxLength(100);
    DBEdit4 = new TDBEdit(cabecalho);
    DBEdit4->setObjectName("DBEdit4");
    DBEdit4->setFixedWidth(120);
    b_conta = new QToolButton(cabecalho);
    b_conta->setObjectName("b_conta");
    b_conta->setIcon(IconeBarra("edit-find"));
    b_conta->setToolTip(tr("Pesquisa Número das Contas"));
    b_conta->setFocusPolicy(Qt::NoFocus);
    DBText1 = new TDBText(cabecalho);
    DBText1->setObjectName("DBText1");
    QFont negrito = DBText1->font();
    negrito.setBold(true);
    DBText1->setFont(negrito);
    QPalette navy = DBText1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    DBText1->setPalette(navy);

    Label1 = rotulo("Label1", tr("Banco"), DBEdit1, 0);
    Label2 = rotulo("Label2", tr("Nome"), DBEdit2, 1);
    Label3 = rotulo("Label3", tr("Página Web"), DBEdit3, 2);
    Label4 = rotulo("Label4", tr("Conta Corrente Default"), DBEdit4, 3);
    g->addWidget(DBEdit1, 0, 1, Qt::AlignLeft);
    g->addWidget(DBEdit2, 1, 1, 1, 3);
    g->addWidget(DBEdit3, 2, 1, 1, 3);
    auto* conta = new QHBoxLayout;
    conta->setSpacing(4);
    conta->addWidget(DBEdit4);
    conta->addWidget(b_conta);
    g->addLayout(conta, 3, 1, Qt::AlignLeft);
    g->addWidget(DBText1, 3, 2, 1, 2);
    g->setColumnStretch(2, 1);
    FormLayout->addWidget(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet1, tr("Pagamento Eletrônico"));
    PageControl1->addTab(TabSheet2, tr("Modelos"));

    auto* aba1 = new QHBoxLayout(TabSheet1);
    aba1->setContentsMargins(6, 6, 6, 6);
    DBGrid1 = new TDBGrid(TabSheet1);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetReadOnly(true);
    // With this policy the grid shows no menu of its own but emits customContextMenuRequested,
    // which the derived constructor answers with PopupMenu2.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    aba1->addWidget(DBGrid1, 1);
    auto* lateral = new QVBoxLayout;
    lateral->setSpacing(2);
    SpeedButton2 = botaoLateral(TabSheet1, "SpeedButton2", "list-add", tr("Adiciona Pagamento Eletrônico"));
    SpeedButton3 =
        botaoLateral(TabSheet1, "SpeedButton3", "document-edit", tr("Modifica Pagamento Eletrônico"));
    SpeedButton4 = botaoLateral(TabSheet1, "SpeedButton4", "list-remove", tr("Exclui Pagamento Eletrônico"));
    Bevel1 = new QFrame(TabSheet1);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    SpeedButton6 = botaoLateral(TabSheet1, "SpeedButton6", "edit-copy", tr("Cópia"));
    lateral->addWidget(SpeedButton2);
    lateral->addWidget(SpeedButton3);
    lateral->addWidget(SpeedButton4);
    lateral->addWidget(Bevel1);
    lateral->addWidget(SpeedButton6);
    lateral->addStretch(1);
    aba1->addLayout(lateral);

    auto* aba2 = new QHBoxLayout(TabSheet2);
    aba2->setContentsMargins(12, 12, 12, 12);
    B_Cheque = botaoModelo(TabSheet2, "B_Cheque", tr("C&heque"), "document-edit");
    B_Boleto = botaoModelo(TabSheet2, "B_Boleto", tr("&Boleto"), "view-barcode");
    aba2->addWidget(B_Cheque, 0, Qt::AlignTop);
    aba2->addWidget(B_Boleto, 0, Qt::AlignTop);
    aba2->addStretch(1);
    FormLayout->addWidget(PageControl1, 1);

    Q_Config_Boleto = new TQuery(this);
    Q_Config_Boleto->setObjectName("Q_Config_Boleto");
    // With cached updates a changed row stays in the query until the updates are applied. The
    // update object then supplies the statements, which is needed here because the query reads a
    // view while the statements write the table.
    Q_Config_Boleto->SetCachedUpdates(true);
    Upd_Config_Boleto = new TUpdateSQL(this);
    Upd_Config_Boleto->setObjectName("Upd_Config_Boleto");
    Q_Config_Boleto->SetUpdateObject(Upd_Config_Boleto);
    DS_Config_Boleto = new TDataSource(Q_Config_Boleto, this);
    DS_Config_Boleto->setObjectName("DS_Config_Boleto");
    DBGrid1->SetDataSource(DS_Config_Boleto);

    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBEdit4);
    setTabOrder(DBEdit4, DBGrid1);
    resize(660, 460);
}

// ---------------------------------------------------------------- TF_BancoDetalhe

TF_BancoDetalhe::TF_BancoDetalhe(QWidget* parent) : TCF_BancoDetalhe(parent) {
    F_BancoDetalhe = this;
    Q_Config_Boleto->SQL = SqlConfigBoleto();
    // Zero only gives the parameter a value for now; the query is not opened here, and
    // ReabreConfigBoleto sets the real code before it opens it.
    Q_Config_Boleto->ParamByName("CODIGO_BANCO").SetAsFloat(0);
    // The OLD_ parameter carries the key the row had when it was read, so the WHERE still finds
    // the row if the key field itself was changed. The field names must match the columns that
    // SqlConfigBoleto brings.
    Upd_Config_Boleto->ModifySQL =
        QStringList{"UPDATE Kerva_Fin.Config_Boleto SET",
                    "  SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, ORDEM = :ORDEM, CODIGO_BANCO = "
                    ":CODIGO_BANCO,",
                    "  NOME_CAMPO = :NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO, DESCRICAO = "
                    ":DESCRICAO, TIPO = :TIPO",
                    "WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"};
    // The key is written like any other field, so it must already be in the row when this runs;
    // Q_Config_BoletoAfterInsert puts it there.
    Upd_Config_Boleto->InsertSQL = QStringList{
        "INSERT INTO Kerva_Fin.Config_Boleto",
        "  (SEQUENCIAL_CONFIG_BOLETO, ORDEM, CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO)",
        "VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ORDEM, :CODIGO_BANCO, :NOME_CAMPO, :POSICAO, :TAMANHO, "
        ":DESCRICAO, "
        ":TIPO)"};
    Upd_Config_Boleto->DeleteSQL = QStringList{
        "DELETE FROM Kerva_Fin.Config_Boleto WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"};
    // The defaults hang on the query and not on the add button, so they are filled in for an
    // insert started from elsewhere too.
    Q_Config_Boleto->AfterInsert = [this](TQuery&) { Q_Config_BoletoAfterInsert(); };

    DBGrid1->AddColumn("ORDEM", tr("Ordem"), 55);
    DBGrid1->AddColumn("DESCRICAO", tr("Descrição"), 149);
    DBGrid1->AddColumn("NOME_CAMPO", tr("Campo"), 151);
    DBGrid1->AddColumn("POSICAO", tr("Posição"), 60);
    DBGrid1->AddColumn("TAMANHO", tr("Tamanho"), 65);
    DBGrid1->AddColumn("TIPO", tr("Tipo"), 40);
    DBGrid1->ApplyColumns();
    DBGrid1->OnTitleClick = [this](TColumn& c) { CliqueTitulo(*DBGrid1, c); };
    // A double click presses the change button instead of calling its slot, so it does nothing
    // while that button is disabled, and it saves the bank first just as the button does.
    DBGrid1->OnDblClick = [this](QObject*) { SpeedButton3->click(); };
    // In a scroll area this signal gives the point in the viewport's coordinates. Mapping it from
    // the grid itself would shift the menu by the width of the frame and headers.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    // the grid's menu runs the buttons beside it (also by its shortcuts while the grid has the focus)
    for (QAction* a : {Adiciona1, Modifica1, Exclui1})
        DBGrid1->addAction(a);
    // The menu actions press the buttons too, so each operation has a single path, whether it
    // starts from the menu, a shortcut or the button.
    connect(Adiciona1, &QAction::triggered, SpeedButton2, &QToolButton::click);
    connect(Modifica1, &QAction::triggered, SpeedButton3, &QToolButton::click);
    connect(Exclui1, &QAction::triggered, SpeedButton4, &QToolButton::click);

    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton2Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton3Click(); }); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton4Click(); }); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton6Click(); }); });
    connect(B_Cheque, &QToolButton::clicked, this, [this] { Executa([this] { B_ChequeClick(); }); });
    connect(B_Boleto, &QToolButton::clicked, this, [this] { Executa([this] { B_BoletoClick(); }); });
    connect(b_conta, &QToolButton::clicked, this, [this] { Executa([this] { b_contaClick(); }); });
    // F3 works only while DBEdit4 itself has the focus, and it presses b_conta so that key and
    // button open the same search.
    auto* f3 = new QAction(DBEdit4);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetShortcut);
    DBEdit4->addAction(f3);
    connect(f3, &QAction::triggered, b_conta, &QToolButton::click);
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };

    FirstTabField = DBEdit1;
}

TF_BancoDetalhe::~TF_BancoDetalhe() {
    // Only the screen the global points to may clear it. If a second screen was built before this
    // one is destroyed, the global already points to the second and must stay.
    if (F_BancoDetalhe == this)
        F_BancoDetalhe = nullptr;
}

// The inner select sorts by TIPO and then by ORDEM, which puts bar code rows (0) before typable
// line rows (1). Its one parameter, CODIGO_BANCO, is filled by ReabreConfigBoleto.
QStringList TF_BancoDetalhe::SqlConfigBoleto() {
    return {"SELECT * FROM(", "SELECT * FROM KERVA_FIN.V_CONFIG_BOLETO",
            " WHERE CODIGO_BANCO = :CODIGO_BANCO", " ORDER BY TIPO, ORDEM", ") CONFIG"};
}

// Binds the header controls to the register's row. Without F_Banco they get their field names but
// no data source, and so have no row to show.
void TF_BancoDetalhe::FormCreate() {
    TCF_BancoDetalhe::FormCreate();
    if (F_Banco) {
        for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
            e->SetDataSource(F_Banco->DS_MainTable);
        DBText1->SetDataSource(F_Banco->DS_MainTable);
    }
    DBEdit1->SetDataField("CODIGO_BANCO");
    DBEdit2->SetDataField("NOME");
    DBEdit3->SetDataField("HOME_PAGE");
    DBEdit4->SetDataField("NUMERO_CONTA");
    DBText1->SetDataField("NOME_CONTA_CORRENTE");
    // The layout-row screen is created with this form as its parent and kept for later use. The
    // add, change and delete slots use the pointer without a null test, so this must run before
    // any of them.
    F_BancoConfigBoleto = new TF_BancoConfigBoleto(this);
    F_BancoConfigBoleto->DoCreate();
}

void TF_BancoDetalhe::FormShow() {
    // Set before the base class shows the form, so that the base finds DBEdit1 there.
    FirstTabField = DBEdit1;
    TCF_BancoDetalhe::FormShow();
    // The same form may be shown for another bank than last time, so the rows are read again for
    // the bank that is current now.
    ReabreConfigBoleto();
    PageControl1->setCurrentWidget(TabSheet1);
}

// The query is closed before the parameter changes and opened after it, since an open query would
// go on showing the previous bank's rows. When MainTable is null or not active the code is 0, so
// the query can still be opened.
void TF_BancoDetalhe::ReabreConfigBoleto() {
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName("CODIGO_BANCO")
        .SetAsFloat(MainTable && MainTable->Active() ? MainTable->FieldByName("CODIGO_BANCO").AsFloat() : 0);
    Q_Config_Boleto->Open();
}

// Does nothing when the bank row is only being browsed. Otherwise Grava ends the edit, so Altera
// has to follow for the user to go on typing in the header fields.
void TF_BancoDetalhe::gravaBanco() {
    if (editando(MainTable)) {
        Grava();
        Altera();
    }
}

void TF_BancoDetalhe::b_contaClick() {
    DBEdit4->setFocus();
    if (!F_PesquisaGlobal5)
        throw Exception(tr("Diálogo de pesquisa não criado"));
    // The bank's code travels as a parameter of the lookup's statement: the dialog's query keeps
    // a parameter's value when its statement changes to one with a parameter of the same name.
    TQuery& pesquisa = F_PesquisaGlobal5->Query;
    pesquisa.Close();
    pesquisa.SQL.Clear();
    // This statement is not run here. It only gives the query a CODIGO_BANCO parameter to fill,
    // before Open brings in the account search that uses it.
    pesquisa.SQL.Add("SELECT :CODIGO_BANCO");
    const TField& codigo = MainTable->FieldByName("CODIGO_BANCO");
    // A bank row without a code sends null, which keeps it apart from a bank whose code is 0.
    if (codigo.IsNull())
        pesquisa.ParamByName("CODIGO_BANCO").Clear();
    else
        pesquisa.ParamByName("CODIGO_BANCO").SetAsFloat(codigo.AsFloat());
    const QVariant escolha = F_PesquisaGlobal5->Open(SqlPesquisaContaCorrente(), 2, 1, 1, pgWordSearch);
    // Nothing was chosen, so the account number and its name stay as they were.
    if (escolha.isNull())
        return;
    // The number goes into the row's field and not into the edit, which shows it through its
    // binding. The user has not left the edit, so DBEdit4Exit is called directly to bring the name
    // up to date.
    MainTable->FieldByName("NUMERO_CONTA").SetAsFloat(escolha.toDouble());
    DBEdit4Exit();
}

// Looks up the account name from the bank code and the account number together, so the name goes
// stale if either changes without this call. The values are passed as they are, without turning a
// null into a number.
void TF_BancoDetalhe::DBEdit4Exit() {
    MainTable->FieldByName("NOME_CONTA_CORRENTE")
        .SetValue(NomeContaCorrente(MainTable->FieldByName("CODIGO_BANCO").Value(),
                                    MainTable->FieldByName("NUMERO_CONTA").Value()));
}

// The bank is saved first because the new row takes its CODIGO_BANCO from the bank row, as
// Q_Config_BoletoAfterInsert does below.
void TF_BancoDetalhe::SpeedButton2Click() {
    gravaBanco();
    F_BancoConfigBoleto->NovoRegistro(*Q_Config_Boleto);
}

// The bank is saved even when the grid turns out to be empty; the test only stops the layout-row
// screen from opening with no row to change.
void TF_BancoDetalhe::SpeedButton3Click() {
    gravaBanco();
    if (Q_Config_Boleto->IsEmpty())
        return;
    F_BancoConfigBoleto->AlteraRegistro(*Q_Config_Boleto);
}

// Same order as for a change: the bank is saved, and an empty grid ends the call before there is
// anything to delete.
void TF_BancoDetalhe::SpeedButton4Click() {
    gravaBanco();
    if (Q_Config_Boleto->IsEmpty())
        return;
    F_BancoConfigBoleto->ExcluiRegistro(*Q_Config_Boleto, true, 0);
}

void TF_BancoDetalhe::SpeedButton6Click() {
    // The dialog has both a parent and a unique_ptr. The pointer deletes it on leaving the method,
    // and Qt then takes it off the parent's list of children, so it is not deleted twice.
    std::unique_ptr<TF_BancoCopiaConfigBoleto> f(CriaForm<TF_BancoCopiaConfigBoleto>(this));
    // The labels show the source and serve the dialog's test for the same bank; the code it copies
    // from is read from the register's row.
    f->L_BancoOrigem->setText(MainTable->FieldByName("CODIGO_BANCO").AsString());
    f->L_NomeBancoOrigem->setText(MainTable->FieldByName("NOME").AsString());
    // The layout rows are not read again afterwards: the dialog refuses the source bank as
    // destination, so a copy does not change the rows shown here.
    f->exec();
}

// Pending changes to the bank are saved before the dialog opens, and the row is back in edit state
// while it runs.
void TF_BancoDetalhe::B_ChequeClick() {
    gravaBanco();
    std::unique_ptr<TF_BancoDetalheCheque> f(CriaForm<TF_BancoDetalheCheque>(this));
    f->exec();
}

void TF_BancoDetalhe::B_BoletoClick() {
    gravaBanco();
    std::unique_ptr<TF_BancoNomeProcedureBoleto> f(CriaForm<TF_BancoNomeProcedureBoleto>(this));
    f->exec();
}

// Runs after each insert in the layout query and fills the fields that InsertSQL needs but the
// user should not have to supply. The kind starts as bar code and can be changed on the layout-row
// screen.
void TF_BancoDetalhe::Q_Config_BoletoAfterInsert() {
    TQuery& q = *Q_Config_Boleto;
    // The key is drawn from the sequence as soon as the row is started, so a row that is cancelled
    // later leaves a gap in the numbers.
    q.FieldByName("SEQUENCIAL_CONFIG_BOLETO").SetAsFloat(ProximoSequencial("KERVA_FIN.SQ_CONFIG_BOLETO"));
    q.FieldByName("TIPO").SetAsInteger(TipoCodigoBarra);
    // Ties the row to the bank on screen; without it, the filter in SqlConfigBoleto would not find
    // the row at the next reading.
    q.FieldByName("CODIGO_BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO").Value());
    q.FieldByName("ORDEM").SetAsFloat(ProximaOrdemConfigBoleto());
}
