/*
 * Runs a modal lookup over a select supplied by the caller. Open wraps the select in a derived
 * table, adds the two marker lines, shows the list and returns one column of the accepted row.
 * While the dialog is up, a search rewrites the condition at the first marker and a title click
 * the order at the second, and each reopens the same Query. The names in m_nomes tie this
 * together: they label the fields and fill the column combo, so what the user picks on screen goes
 * back into the SQL as a column name.
 */
#include "framework/forms/C_PesquisaGlobal2.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Instancias.h"
#include "framework/widgets/BusyCursor.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName("F_PesquisaGlobal2");
    setWindowTitle(tr("Pesquisa "));
    setModal(true);
    SingleBorder = false;
    resize(600, 400);

    Query.setObjectName("Query");
    DataSource1 = new TDataSource(&Query, this);
    DataSource1->setObjectName("DataSource1");

    CriaBotoesPesquisa(ToolBar1, tr("&OK"), tr("Confirma a seleção"), tr("&Cancela"), tr("Cancela a seleção"),
                       B_OK, B_Cancela);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    auto* painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(4, 4, 4, 4);
    B_Pesquisa = new QPushButton(tr("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName("B_Pesquisa");
    // In a QDialog a push button is auto-default, so Enter could press it from elsewhere in the
    // form; here Enter is left to the actions of the list and of the search word.
    B_Pesquisa->setAutoDefault(false);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    QFont negrito = ComboBox2->font();
    negrito.setBold(true);
    ComboBox2->setFont(negrito);
    ComboBox2->addItems({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"});
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    RadioMaiuscula->setChecked(true);
    RadioIdentico = new QRadioButton(tr("&Idêntico"), Panel1);
    RadioIdentico->setObjectName("RadioIdentico");
    painel->addWidget(B_Pesquisa);
    painel->addWidget(ComboBox1);
    painel->addWidget(ComboBox2);
    painel->addWidget(Word_Search, 1);
    painel->addWidget(RadioMinuscula);
    painel->addWidget(RadioMaiuscula);
    painel->addWidget(RadioIdentico);
    FormLayout->addWidget(Panel1);

    DBGrid1 = CriaGradePesquisa(this, DataSource1);
    FormLayout->addWidget(DBGrid1, 1);

    CriaMenuGradePesquisa(this, DBGrid1, tr("&Pesquisar"), tr("OK"), tr("Cancela"), B_OK, B_Cancela,
                          PopupMenu1, Pesquisar1, OK1, Cancela1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Localizar1 = PopupMenu2->addAction(tr("&Localizar"));
    Localizar1->setObjectName("Localizar1");
    // Return is the main key and Enter the one on the keypad. With the widget context they search
    // only while Word_Search has the focus; on the list the same key belongs to OK1.
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    Word_Search->addAction(Localizar1);

    connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    connect(Pesquisar1, &QAction::triggered, B_Pesquisa, &QPushButton::click);
    // Moving the focus to the list after the search lets a second Enter choose the current row
    // through OK1.
    connect(Localizar1, &QAction::triggered, this, [this] {
        B_Pesquisa->click();
        DBGrid1->setFocus();
    });
    DBGrid1->OnTitleClick = [this](TColumn& c) { DBGrid1TitleClick(c); };
    // Runs again after each search or sort. DBGrid1TitleClick depends on it, because it reads the
    // display label as the column name.
    Query.AfterOpen = [this](TQuery& q) { RotulosOriginais(q, m_nomes); };
}

// Query is a member and is destroyed before the child widgets, which go later in the QWidget
// destructor. The handler and the grid are therefore detached while both sides still exist.
TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
    Query.AfterOpen = nullptr;
    DBGrid1->SetDataSource(nullptr);
}

// Gives null on cancel, and also on OK when the query is closed, the list is empty or ResultField
// lies outside 1..FieldCount. The whole row stays in Results until the next call.
QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField_, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QVariantMap& Values) {
    ResultField = ResultField_;
    Results.clear();
    Query.Close();
    Query.SQL.Clear();
    // The outer select makes the display aliases of the inner statement usable as column names in
    // the condition and the order.
    Query.SQL.Add("SELECT * FROM (");
    Query.SQL.Add(SQL);
    Query.SQL.Add(") PESQUISA"); // PostgreSQL names every derived table
    Query.SQL.Add(MarcaWhere);
    Query.SQL.Add(MarcaOrderBy);
    BindValues(Query, Values);
    // Must come before the opening, since the AfterOpen handler labels the fields from m_nomes.
    m_nomes = NomesColunas(Query);
    // Closes the query on the way out, also when an exception leaves the function. The row has
    // been copied into Results by then.
    struct Fecha {
        TQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{Query};
    Query.Open();

    const bool palavra = Style == pgWordSearch;
    B_Pesquisa->setVisible(palavra);
    Panel1->setVisible(palavra);
    // Disabling the action as well keeps F3 from searching while the panel is hidden.
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        ComboBox1->addItems(m_nomes);
        // Both defaults count from 1: DefaultField 1 selects index 0, and 0 gives index -1, no
        // column, with which B_PesquisaClick does nothing. DefaultOperator 4 is "=" in this
        // dialog's list.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    if (exec() == QDialog::Accepted && Query.Active() && !Query.IsEmpty() && ResultField >= 1 &&
        ResultField <= Query.FieldCount()) {
        for (int i = 0; i < Query.FieldCount(); ++i)
            Results.append(Query.Fields(i).Value());
        return Results.value(ResultField - 1);
    }
    return {};
}

void TF_PesquisaGlobal2::FormShow() {
    TF_Global_Form::FormShow();
    if (Panel1->isVisible() && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    TBusyCursor cursor;
    if (ComboBox1->currentIndex() < 0)
        return;
    // The radio buttons exclude one another, so when neither of the first two is checked the word
    // is compared as typed.
    const TCasoPesquisa caso = RadioMaiuscula->isChecked()   ? cpMaiusculas
                               : RadioMinuscula->isChecked() ? cpMinusculas
                                                             : cpIdentico;
    AplicaCondicaoPesquisa(Query, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(),
                           caso);
    Query.Open();
}

void TF_PesquisaGlobal2::B_OKClick() {
    accept();
}

void TF_PesquisaGlobal2::B_CancelaClick() {
    reject();
}

// Sorts by the clicked column under its label, which carries the alias in its original case; a
// column without a field is ignored.
void TF_PesquisaGlobal2::DBGrid1TitleClick(TColumn& column) {
    TBusyCursor cursor;
    if (!column.Field())
        return;
    AplicaOrdemPesquisa(Query, column.Field()->DisplayLabel());
    Query.Open();
}

namespace {

void cria() {
    F_PesquisaGlobal2 = CriaForm<TF_PesquisaGlobal2>();
}

// The global is cleared first, so code that runs during the deletion finds null and not a
// half-destroyed form.
void libera() {
    TF_PesquisaGlobal2* f = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
    delete f;
}

const bool registrado = (RegistraInstancia({&cria, &libera}), true);

} // namespace
