/*
 * Lists the banks in a read-only grid and passes creation, change and deletion to the bank screen,
 * which works on this form's MainTable. The select, update and insert statements are built from
 * one column list, so they stay in step. Before a row is posted, the account number in it is
 * resolved to the key of the default account, which is what the bank row stores. F_Banco points to
 * the open register from constructor to destructor, while the bank screen lives from FormCreate to
 * FormDestroy.
 */
#include "banks/U_Banco.h"

#include "banks/BancoRegras.h"
#include "banks/U_BancoDetalhe.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/dbcontrols/DataSource.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TF_Banco* F_Banco = nullptr;

namespace {

// The bank columns the update object writes, in the order the register reads them: the code,
// name and home page, then the cheque layout numbers.
const QStringList kColunasBanco{"CODIGO_BANCO",
                                "NOME",
                                "HOME_PAGE",
                                "QUANTIDADE_LINHAS",
                                "LARGURA",
                                "IMPRESSAO_OITAVOS",
                                "LINHA_VALOR",
                                "LINHA_EXTENSO1",
                                "LINHA_EXTENSO2",
                                "LINHA_NOMINAL",
                                "LINHA_DATA",
                                "QUANTIDADE_CHEQUES",
                                "COLUNA_VALOR",
                                "COLUNA_VALOR_CHEQUE2",
                                "COLUNA_EXTENSO1",
                                "COLUNA_EXTENSO1_CHEQUE2",
                                "COLUNA_EXTENSO2",
                                "COLUNA_EXTENSO2_CHEQUE2",
                                "COLUNA_NOMINAL",
                                "COLUNA_NOMINAL_CHEQUE2",
                                "COLUNA_DATA",
                                "COLUNA_DATA_CHEQUE2",
                                "COLUNA_VALOR_CHEQUE3",
                                "COLUNA_EXTENSO1_CHEQUE3",
                                "COLUNA_EXTENSO2_CHEQUE3",
                                "COLUNA_NOMINAL_CHEQUE3",
                                "COLUNA_DATA_CHEQUE3",
                                "LINHA_ANO",
                                "COLUNA_ANO",
                                "COLUNA_ANO_CHEQUE2",
                                "COLUNA_ANO_CHEQUE3"};

// The value written for a column: the layout numbers never stay empty (0, and 1 cheque per
// sheet), the others as they are.
QString valorEscrito(const QString& coluna) {
    // The position in the list decides: the first three columns (code, name, home page) are bound
    // as they are, so a new column placed among them would shift the limit. NOME gives ":NOME",
    // LARGURA gives "COALESCE(:LARGURA, 0)" and QUANTIDADE_CHEQUES gives
    // "COALESCE(:QUANTIDADE_CHEQUES, 1)".
    const int i = int(kColunasBanco.indexOf(coluna));
    if (i < 3)
        return ":" + coluna;
    return QStringLiteral("COALESCE(:%1, %2)").arg(coluna, coluna == "QUANTIDADE_CHEQUES" ? "1" : "0");
}

} // namespace

void AbreCadastroBancos(QWidget* parent) {
    // A second register would take over F_Banco and the bank screen pointer while the first still
    // uses them.
    if (F_Banco) {
        F_Banco->raise();
        F_Banco->activateWindow();
        return;
    }
    std::unique_ptr<TF_Banco> f(CriaForm<TF_Banco>(parent));
    f->exec();
}

// ---------------------------------------------------------------- TCF_Banco

TCF_Banco::TCF_Banco(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName("F_Banco");
    setWindowTitle(tr("Banco"));
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetReadOnly(true);
    // Makes Qt emit customContextMenuRequested instead of handling the right click itself; the
    // derived class opens the menu from that signal.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    FormLayout->addWidget(DBGrid1, 1);
    resize(640, 460);
}

// ---------------------------------------------------------------- TF_Banco

TF_Banco::TF_Banco(QWidget* parent) : TCF_Banco(parent) {
    F_Banco = this;
    MainTable->SQL = SqlBancos();
    UPD_MainTable->ModifySQL = SqlModifica();
    UPD_MainTable->InsertSQL = SqlInsere();
    UPD_MainTable->DeleteSQL = SqlExclui();
    // Has to run before the post, because the update object's statements bind
    // SEQUENCIAL_CONTA_CORRENTE from the row.
    MainTable->BeforePost = [this](TQuery&) { MainTableBeforePost(); };

    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->AddColumn("CODIGO_BANCO", tr("Código"), 70);
    DBGrid1->AddColumn("NOME", tr("Nome"), 269);
    DBGrid1->AddColumn("HOME_PAGE", tr("Home Page"), 240);
    DBGrid1->ApplyColumns();
    DBGrid1->OnTitleClick = [this](TColumn& c) { CliqueTitulo(c); };
    DBGrid1->OnDblClick = [this](QObject*) { DBGrid1DblClick(); };
    // Scroll areas report this position relative to the viewport, so it is mapped from there;
    // mapping from the grid would shift the menu by the size of the headers.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    B_Filtro->hide(); // the grid's "&Filtro" (Ctrl+F) still opens the filter
    connect(B_Novo, &QToolButton::clicked, this, [this] { Executa([this] { B_NovoClick(); }); });
}

TF_Banco::~TF_Banco() {
    // the base's destruction would no longer reach this class's handler
    Executa([this] { FormDestroy(); });
    // Cleared only if it still points here, so that destroying one register cannot wipe the
    // pointer to another.
    if (F_Banco == this)
        F_Banco = nullptr;
}

QStringList TF_Banco::SqlBancos() {
    QStringList colunas;
    for (const QString& c : kColunasBanco)
        colunas << "B." + c;
    // These columns are read along with the list, but of them the update object writes just
    // SEQUENCIAL_CONTA_CORRENTE and PROCEDURE_IMPRIME_BOLETO. NUMERO_CONTA comes from the joined
    // account and is what MainTableBeforePost looks up.
    colunas << "B.SEQUENCIAL_CONTA_CORRENTE"
            << "B.TAXA"
            << "B.ENDERECO"
            << "B.CIDADE"
            << "B.CEP"
            << "B.SEQUENCIAL_CONTA_GARANTIDA"
            << "B.INCIDE_FLUXO"
            << "B.SEQUENCIAL_CONTA_COBRANCA"
            << "B.PROCEDURE_IMPRIME_BOLETO"
            << "C.NUMERO_CONTA"
            << "C.NOME NOME_CONTA_CORRENTE";
    // The LEFT JOIN keeps banks without a default account in the list, with null account number
    // and name. An inner join would hide them.
    return {
        "SELECT * FROM(",
        "SELECT " + colunas.join(", "),
        "  FROM KERVA_FIN.BANCO B",
        "  LEFT JOIN KERVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE",
        " ORDER BY B.CODIGO_BANCO",
        ") BANCOS"};
}

QStringList TF_Banco::SqlModifica() {
    QStringList sets;
    for (const QString& c : kColunasBanco)
        sets << c + " = " + valorEscrito(c);
    // Columns left out here, such as TAXA or ENDERECO, keep their stored values on an update.
    sets << "SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
         << "PROCEDURE_IMPRIME_BOLETO = :PROCEDURE_IMPRIME_BOLETO";
    // The row is found by the code it had when read, since the code itself can change: turning 237
    // into 238 sets CODIGO_BANCO = 238 where it is 237.
    return {"UPDATE KERVA_FIN.BANCO SET", "  " + sets.join(",\n  "),
            "WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"};
}

QStringList TF_Banco::SqlInsere() {
    QStringList valores;
    for (const QString& c : kColunasBanco)
        valores << valorEscrito(c);
    // Values pair with columns by position, so these two must follow the list in the same order as
    // the names appended to the column list below.
    valores << ":SEQUENCIAL_CONTA_CORRENTE"
            << ":PROCEDURE_IMPRIME_BOLETO";
    return {"INSERT INTO KERVA_FIN.BANCO (",
            "  " + kColunasBanco.join(", ") + ", SEQUENCIAL_CONTA_CORRENTE, PROCEDURE_IMPRIME_BOLETO)",
            "VALUES (" + valores.join(", ") + ")"};
}

QStringList TF_Banco::SqlExclui() {
    return {"DELETE FROM KERVA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"};
}

void TF_Banco::FormCreate() {
    TCF_Banco::FormCreate();
    // The new, change and delete handlers use this pointer without a check, so the screen has to
    // exist before a button can be clicked. Passing this register as parent is also what marks the
    // screen as its own in FormDestroy.
    F_BancoDetalhe = new TF_BancoDetalhe(this);
    F_BancoDetalhe->DoCreate();
}

void TF_Banco::FormDestroy() {
    TCF_Banco::FormDestroy();
    // Deletes the screen only when this register owns it. Resetting the pointer makes a repeated
    // call skip this step, which matters because the destructor calls FormDestroy as well.
    if (F_BancoDetalhe && F_BancoDetalhe->parent() == this) {
        delete F_BancoDetalhe;
        F_BancoDetalhe = nullptr;
    }
}

void TF_Banco::FormShow() {
    TCF_Banco::FormShow();
    DBGrid1->setFocus();
}

void TF_Banco::B_NovoClick() {
    F_BancoDetalhe->NovoRegistro(*MainTable);
}

void TF_Banco::B_AlteraClick() {
    // The base handler goes first, so an exception it raises keeps the bank screen from opening.
    TCF_Banco::B_AlteraClick();
    F_BancoDetalhe->AlteraRegistro(*MainTable);
}

void TF_Banco::B_ExcluiClick() {
    // As with a change, an exception from the base handler stops the deletion before it reaches
    // the bank screen.
    TCF_Banco::B_ExcluiClick();
    F_BancoDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_Banco::B_LocalizaClick() {
    TCF_Banco::B_LocalizaClick();
    // Closing and opening again reads the rows afresh from the database once the base handler is
    // done.
    MainTable->Close();
    MainTable->Open();
}

void TF_Banco::B_PrintClick() {
    // Grid belongs to the base class and must point to the bank list before the base handler runs.
    Grid = DBGrid1;
    TCF_Banco::B_PrintClick();
}

void TF_Banco::DBGrid1DblClick() {
    // Goes through the button rather than the handler, so a double click does nothing while the
    // button is disabled.
    B_Altera->click();
}

void TF_Banco::MainTableBeforePost() {
    // Uses the code and number now in the row, so a changed bank code is searched under its new
    // value.
    const QVariant conta = ContaCorrentePadrao(MainTable->FieldByName("CODIGO_BANCO").Value(),
                                               MainTable->FieldByName("NUMERO_CONTA").Value());
    // When no account matches, or the number is empty, the row keeps the default account it
    // already had.
    if (!conta.isNull())
        MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
}
