/*
 * Runs a modal lookup like the second dialog's, with a starting order, and closes by itself when a
 * search leaves a single row. Open builds the statement around two marker lines and shows the
 * form; searches and title clicks then edit the text at the markers and reopen Query. Each opening
 * passes through QueryAfterOpen, which restores the labels and hides ROWID columns again. ROWID
 * stays among the fields, so the column numbers given by the caller count it. Two instances are
 * registered at the end, the plain dialog and its report variant.
 */
#include "framework/forms/C_PesquisaGlobal5.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Instancias.h"
#include "framework/widgets/BusyCursor.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// Case is ignored because the fields carry upper-case names while m_nomes keeps the server's
// spelling.
bool ehRowid(const QString& nome) {
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName("F_PesquisaGlobal5");
    setWindowTitle(tr("Pesquisa "));
    setModal(true);
    SingleBorder = false;
    resize(600, 400);

    Query.setObjectName("Query");
    DataSource1 = new TDataSource(&Query, this);
    DataSource1->setObjectName("DataSource1");

    CriaBotoesPesquisa(ToolBar1, tr("&OK"), tr("Confirma a seleção"), tr("&Cancela"), tr("Cancela a seleção"),
                       B_OK, B_Cancela);
    B_Localiza =
        CriaBotaoBarra(ToolBar1, "B_Localiza", tr("&Localizar"), tr("Localiza um registro"), "edit-find");
    B_Localiza->setEnabled(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    auto* painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(4, 4, 4, 4);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    QFont negrito = ComboBox2->font();
    negrito.setBold(true);
    ComboBox2->setFont(negrito);
    // The order differs from the second dialog's: here operator 1 is "Iniciado" and 3 is
    // "Contendo", there 1 is "Contendo" and 3 is "Finalizado". A DefaultOperator cannot be carried
    // over from one to the other unchecked.
    ComboBox2->addItems({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"});
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioIdentico = new QRadioButton(tr("&Idêntico"), Panel1);
    RadioIdentico->setObjectName("RadioIdentico");
    painel->addWidget(ComboBox1);
    painel->addWidget(ComboBox2);
    painel->addWidget(Word_Search, 1);
    painel->addWidget(RadioMaiuscula);
    painel->addWidget(RadioMinuscula);
    painel->addWidget(RadioIdentico);
    FormLayout->addWidget(Panel1);

    DBGrid1 = CriaGradePesquisa(this, DataSource1);
    FormLayout->addWidget(DBGrid1, 1);

    CriaMenuGradePesquisa(this, DBGrid1, tr("&Localizar"), tr("OK"), tr("Cancela"), B_OK, B_Cancela,
                          PopupMenu1, Pesquisar1, OK1, Cancela1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Localizar1 = PopupMenu2->addAction(tr("Localizar"));
    Localizar1->setObjectName("Localizar1");
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    Word_Search->addAction(Localizar1);

    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    // Both actions go through the button's click, which does nothing while the button is disabled.
    // An empty search word thus blocks F3 and Enter too.
    connect(Pesquisar1, &QAction::triggered, B_Localiza, &QToolButton::click);
    connect(Localizar1, &QAction::triggered, B_Localiza, &QToolButton::click);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    DBGrid1->OnTitleClick = [this](TColumn& c) { DBGrid1TitleClick(c); };
    Query.AfterOpen = [this](TQuery&) { QueryAfterOpen(); };
    setFocusProxy(Word_Search);
}

// The widgets outlive the Query member, so the handler and the grid are cut off from it here.
TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    Query.AfterOpen = nullptr;
    DBGrid1->SetDataSource(nullptr);
}

// Hiding affects the display alone. With the columns ROWID, Código, Título, ResultField 2 still
// returns Código, the first one shown.
void TF_PesquisaGlobal5::QueryAfterOpen() {
    RotulosOriginais(Query, m_nomes);
    for (int i = 0; i < Query.FieldCount(); ++i)
        if (ehRowid(Query.Fields(i).FieldName()))
            Query.Fields(i).SetVisible(false);
    // the grid builds its columns when the query opens, before this handler
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i) {
        const TColumn& c = DBGrid1->Columns(i);
        // The call is made with false too, so a column position hidden for an earlier statement
        // becomes visible again.
        DBGrid1->setColumnHidden(i, ehRowid(c.FieldName) || !c.Visible);
    }
}

// Returns the ResultField-th value of the accepted row, or null when the user cancels, the list is
// empty or the number is out of range. The previous row is dropped at the start, so after a cancel
// GetResults gives null values.
QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField_, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField, const QVariantMap& Values) {
    ResultField = ResultField_;
    Results.clear();
    Query.Close();
    Query.SQL.Clear();
    Query.SQL.Add("SELECT * FROM (");
    Query.SQL.Add(SQL);
    Query.SQL.Add(") PESQUISA"); // PostgreSQL names every derived table
    Query.SQL.Add(MarcaWhere);
    Query.SQL.Add(MarcaOrderBy);
    // The name is quoted, so it must match the display alias exactly, case included. A blank one
    // leaves nothing after the marker until a title is clicked.
    if (!OrderField.trimmed().isEmpty())
        Query.SQL.Add("ORDER BY " + IdentificadorSQL(OrderField.trimmed()));
    BindValues(Query, Values);
    // QueryAfterOpen needs these names, so they are read before the opening.
    m_nomes = NomesColunas(Query);
    // The destructor closes the query on return and on exceptions alike.
    struct Fecha {
        TQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{Query};
    Query.Open();

    // Kept in a member because FormShow runs later, when exec shows the form, and chooses the
    // focus by it.
    m_pesquisaAtiva = Style == pgWordSearch;
    B_Localiza->setVisible(m_pesquisaAtiva);
    Panel1->setVisible(m_pesquisaAtiva);
    Pesquisar1->setEnabled(m_pesquisaAtiva);
    if (m_pesquisaAtiva) {
        ComboBox1->clear();
        ComboBox1->addItems(m_nomes);
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // ROWID is removed after the default is selected, so DefaultField counts it. With ROWID,
        // Código, Título and DefaultField 3, index 2 is selected; removing index 0 leaves Título
        // current at index 1. Going backwards keeps the indexes still to be visited valid.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ehRowid(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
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

void TF_PesquisaGlobal5::FormShow() {
    TF_Global_Form5::FormShow();
    if (m_pesquisaAtiva) {
        Word_Search->setFocus();
        // The word left from the last lookup is selected, so typing replaces it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// The inner block ends the busy cursor before the result is acted on, because clicking B_OK may
// close the dialog.
void TF_PesquisaGlobal5::B_LocalizaClick() {
    {
        TBusyCursor cursor;
        if (ComboBox1->currentIndex() < 0)
            return;
        const TCasoPesquisa caso = RadioMaiuscula->isChecked()   ? cpMaiusculas
                                   : RadioMinuscula->isChecked() ? cpMinusculas
                                                                 : cpIdentico;
        AplicaCondicaoPesquisa(Query, ComboBox1->currentText(), ComboBox2->currentText(), Word_Search->text(),
                               caso);
        Query.Open();
    }
    // One row is accepted as if the user had pressed OK. With no rows the dialog stays open for
    // another word; with several the list starts at the first.
    if (Query.RecordCount() == 1)
        B_OK->click();
    else if (Query.RecordCount() > 1)
        Query.First();
}

// Ends exec inside Open, which reads the current row while the query is still open.
void TF_PesquisaGlobal5::B_OKClick() {
    accept();
}

void TF_PesquisaGlobal5::B_CancelaClick() {
    reject();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(TColumn& column) {
    TBusyCursor cursor;
    if (!column.Field())
        return;
    // The label serves as the column name, as QueryAfterOpen has set it to the server's spelling.
    // The search condition stays, since just the text after the ORDER BY marker is replaced.
    AplicaOrdemPesquisa(Query, column.Field()->DisplayLabel());
    Query.Open();
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName("F_PesquisaGlobal5Report");
}

namespace {

void cria() {
    F_PesquisaGlobal5 = CriaForm<TF_PesquisaGlobal5>();
}

void libera() {
    TF_PesquisaGlobal5* f = F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
    delete f;
}

// Not released at exit: it goes when the application does.
void criaReport() {
    auto* f = CriaForm<TF_PesquisaGlobal5Report>();
    F_PesquisaGlobal5Report = f;
    // With f as context object the connection ends if the form is destroyed earlier, so it is not
    // deleted twice. The comparison leaves the global alone should it point to another form by
    // then.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, f, [f] {
        if (F_PesquisaGlobal5Report == f)
            F_PesquisaGlobal5Report = nullptr;
        delete f;
    });
}

// The report variant is registered without a release function, since aboutToQuit deletes it.
const bool registrado =
    (RegistraInstancia({&cria, &libera}), RegistraInstancia({&criaReport, nullptr}), true);

} // namespace
