/*
 * Builds SQL conditions and sort orders for search queries and runs a modal dialog in which the
 * user picks a row of a query. Open sets the search parameter, opens the query, shows the dialog
 * and copies the picked row before closing the query again. While it is open, the search button
 * reruns the statement with a new pattern and a click on a column title rewrites its order.
 * Caller, grid and handlers all work on the same Query, so its text and parameters must be ready
 * before Open.
 */
#include "framework/forms/C_PesquisaGlobal.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Instancias.h"
#include "framework/data/Database.h"
#include "framework/widgets/BusyCursor.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QVBoxLayout>

// Null until cria has run and again from the start of libera.
TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

// ---------------------------------------------------------------- helpers

QString LiteralSQL(const QString& texto) {
    // Works on a copy because replace changes the string in place; d'agua becomes 'd''agua', so
    // the quote stays inside the literal.
    QString t = texto;
    return '\'' + t.replace('\'', QStringLiteral("''")) + '\'';
}

QString IdentificadorSQL(const QString& nome) {
    QString n = nome;
    return '"' + n.replace('"', QStringLiteral("\"\"")) + '"';
}

bool OperadorLike(const QString& operador) {
    // These words have to stay the same as the LIKE branches of PredicadoPesquisa, since
    // CondicaoPesquisa casts the column to text on this answer.
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

// The right-hand side of a condition, without the column: "Contendo" with " ab " gives LIKE
// '%ab%'. The closing blank lets more SQL follow. A % or _ typed inside the word is passed on and
// acts as a wildcard.
QString PredicadoPesquisa(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    if (operador == QLatin1String("Contendo"))
        return "LIKE " + LiteralSQL('%' + v + '%') + ' ';
    if (operador == QLatin1String("Iniciado"))
        return "LIKE " + LiteralSQL(v + '%') + ' ';
    if (operador == QLatin1String("Finalizado"))
        return "LIKE " + LiteralSQL('%' + v) + ' ';
    static const QStringList comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    // only the fixed operators reach the statement
    const QString op = comparacoes.contains(operador) ? operador : QStringLiteral("=");
    // An operator outside the list ends up as an equality test.
    return op + ' ' + LiteralSQL(v) + ' ';
}

// Gets the column names by running the statement as a subquery that returns no rows. The current
// parameters go into the text through bindSql, so they must be set beforehand.
QStringList NomesColunas(TQuery& consulta) {
    const kerva::data::ParsedSql parsed = kerva::data::parseSql(consulta.SQL.Text());
    const QString sql = kerva::data::bindSql(parsed, consulta.Params());
    // The line breaks keep a -- comment on the statement's last line from swallowing the closing
    // parenthesis.
    QSqlQuery q = consulta.Database().run("SELECT * FROM (\n" + sql + "\n) PESQUISA_COLUNAS LIMIT 0");
    const QSqlRecord rec = q.record();
    QStringList nomes;
    for (int i = 0; i < rec.count(); ++i)
        nomes << rec.fieldName(i);
    return nomes;
}

// Pairs names and fields by position and stops at the shorter of the two; surplus fields keep
// their label.
void RotulosOriginais(TQuery& consulta, const QStringList& nomes) {
    for (int i = 0; i < consulta.FieldCount() && i < nomes.size(); ++i)
        consulta.Fields(i).SetDisplayLabel(nomes.at(i));
}

namespace {

// Searches from the end, so a marker that also occurs earlier in the statement loses to the last
// one; -1 when no line contains it.
int ultimaLinhaCom(const TStrings& linhas, const QString& marca) {
    for (int i = linhas.Count() - 1; i >= 0; --i)
        if (linhas[i].contains(marca))
            return i;
    return -1;
}

} // namespace

// Tries a typed comparison first and falls back to a text predicate when the operator is a LIKE or
// the word cannot be read as the column's type. The result carries no WHERE, and coluna is the
// bare name, quoted here.
QString CondicaoPesquisa(const QString& coluna, TFieldType tipo, const QString& operador,
                         const QString& palavra, TCasoPesquisa caso) {
    QString campo = IdentificadorSQL(coluna);
    const bool numero = kerva::data::isNumeric(tipo);
    const bool data = tipo == ftDate || tipo == ftDateTime;
    static const QStringList comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    if ((numero || data) && comparacoes.contains(operador)) {
        // the word read as the user typed it: a number or a date, compared as one
        if (numero) {
            // For a numeric column, "10" with > compares against the number 10, not the text '10',
            // which would sort before '9'.
            if (const auto v = kerva::StrToFloat(palavra.trimmed()))
                return campo + ' ' + operador + ' ' + kerva::data::sqlLiteral(*v, ftFloat) + ' ';
        } else if (const auto d = kerva::StrToDateTime(palavra.trimmed()); d && d->isValid()) {
            // A date without a time, or with midnight, is compared by day: the cast drops the
            // column's time, so = finds rows from any hour of that day.
            if (d->time() == QTime(0, 0))
                return "CAST(" + campo + " AS DATE) " + operador + " DATE '" +
                       d->date().toString(Qt::ISODate) + "' ";
            return campo + ' ' + operador + " TIMESTAMP '" + d->toString("yyyy-MM-dd HH:mm:ss") + "' ";
        }
    }
    // Time columns come here with every operator, numbers and dates only when the typed comparison
    // above did not apply.
    if (numero || data || tipo == ftTime)
        campo = kerva::data::textoExibidoSQL(campo, tipo);
    else if (OperadorLike(operador) || caso != cpIdentico) // a LIKE needs text on both sides
        campo = "CAST(" + campo + " AS TEXT)";
    // Word and column must change case together or they could not match: "Ana" in a string column
    // NOME with "Contendo" and cpMaiusculas gives Upper(CAST("NOME" AS TEXT)) LIKE '%ANA%'.
    QString valor = palavra;
    if (caso == cpMaiusculas) {
        valor = valor.toUpper();
        campo = "Upper(" + campo + ")";
    } else if (caso == cpMinusculas) {
        valor = valor.toLower();
        campo = "Lower(" + campo + ")";
    }
    return campo + " " + PredicadoPesquisa(operador, valor);
}

void AplicaCondicaoPesquisa(TQuery& consulta, const QString& coluna, const QString& operador,
                            const QString& palavra, TCasoPesquisa caso) {
    // the column's type, from the query as it was opened (changing the statement closes it)
    const TField* f = consulta.FindField(coluna);
    // A column the open query does not have is treated as text.
    const TFieldType tipo = f ? f->DataType() : ftString;
    TStrings& sql = consulta.SQL;
    int w = ultimaLinhaCom(sql, MarcaWhere);
    const int o = ultimaLinhaCom(sql, MarcaOrderBy);
    if (w < 0)
        w = o < 0 ? sql.Count() : o;
    else if (o > w)
        for (int i = 0; i < o - w; ++i)
            sql.Delete(w);
    sql.Insert(w, MarcaWhere);
    sql.Insert(w + 1, "WHERE " + CondicaoPesquisa(coluna, tipo, operador, palavra, caso));
}

// Changes only the statement; the caller has to open the query again.
void AplicaOrdemPesquisa(TQuery& consulta, const QString& coluna) {
    TStrings& sql = consulta.SQL;
    const int k = ultimaLinhaCom(sql, MarcaOrderBy);
    // Everything from the marker to the end goes, so a second call replaces the first order
    // instead of adding to it, and nothing that must survive may stand below the marker.
    if (k >= 0)
        while (sql.Count() > k)
            sql.Delete(k);
    sql.Add(MarcaOrderBy);
    sql.Add("ORDER BY " + IdentificadorSQL(coluna));
}

void CriaBotoesPesquisa(QWidget* barra, const QString& ok, const QString& okDica, const QString& cancela,
                        const QString& cancelaDica, QToolButton*& botaoOK, QToolButton*& botaoCancela) {
    botaoOK = CriaBotaoBarra(barra, "B_OK", ok, okDica, "dialog-ok");
    botaoCancela = CriaBotaoBarra(barra, "B_Cancela", cancela, cancelaDica, "dialog-cancel");
    CriaDivisorBarra(barra, "Divisor1");
}

// The form owns the grid, but the caller still has to put it into a layout.
TDBGrid* CriaGradePesquisa(QWidget* form, TDataSource* fonte) {
    auto* grade = new TDBGrid(form);
    grade->setObjectName("DBGrid1");
    grade->SetDataSource(fonte);
    grade->SetReadOnly(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont titulos = grade->horizontalHeader()->font();
    titulos.setBold(true);
    grade->horizontalHeader()->setFont(titulos);
    return grade;
}

// Fills the menu and spreads its shortcuts: F3 and Esc work in the whole window, Enter only while
// the grid itself has the focus, so Enter in a search field does not confirm. The search action is
// left unconnected for the caller.
void CriaMenuGradePesquisa(QWidget* form, TDBGrid* grade, const QString& pesquisar, const QString& ok,
                           const QString& cancela, QToolButton* botaoOK, QToolButton* botaoCancela,
                           QMenu*& menu, QAction*& acaoPesquisar, QAction*& acaoOK, QAction*& acaoCancela) {
    menu = new QMenu(form);
    menu->setObjectName("PopupMenu1");
    acaoPesquisar = menu->addAction(pesquisar);
    acaoPesquisar->setObjectName("Pesquisar1");
    acaoPesquisar->setShortcut(QKeySequence(Qt::Key_F3));
    acaoPesquisar->setShortcutContext(Qt::WindowShortcut);
    // The action has to sit on the form as well, since a pop-up menu that is not open does not
    // make its shortcuts work.
    form->addAction(acaoPesquisar);
    menu->addSeparator()->setObjectName("N1");
    acaoOK = menu->addAction(ok);
    acaoOK->setObjectName("OK1");
    acaoOK->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acaoOK->setShortcutContext(Qt::WidgetShortcut);
    grade->addAction(acaoOK);
    acaoCancela = menu->addAction(cancela);
    acaoCancela->setObjectName("Cancela1");
    acaoCancela->setShortcut(QKeySequence(Qt::Key_Escape));
    acaoCancela->setShortcutContext(Qt::WindowShortcut);
    form->addAction(acaoCancela);
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid is a scroll area and reports the position relative to its viewport, not to its
    // outer frame.
    QObject::connect(grade, &QWidget::customContextMenuRequested, form,
                     [grade, menu](const QPoint& p) { menu->popup(grade->viewport()->mapToGlobal(p)); });
    // Menu, keys and double click all go through the buttons, so one handler serves them and a
    // disabled button blocks every route. The double click holds a plain pointer, so the button
    // must live as long as the grid can call it.
    QObject::connect(acaoOK, &QAction::triggered, botaoOK, &QToolButton::click);
    QObject::connect(acaoCancela, &QAction::triggered, botaoCancela, &QToolButton::click);
    grade->OnDblClick = [botaoOK](QObject*) { botaoOK->click(); };
}

// ---------------------------------------------------------------- TF_PesquisaGlobal

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName("F_PesquisaGlobal");
    setWindowTitle(tr("Pesquisa "));
    setModal(true);
    SingleBorder = false;
    resize(560, 380);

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
    // Push buttons in a dialog are otherwise automatic defaults, and Enter could press this one
    // from another control.
    B_Pesquisa->setAutoDefault(false);
    Label1 = new QLabel(tr("Modo de Pesquisa:"), Panel1);
    Label1->setObjectName("Label1");
    Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
    Word_Search->setObjectName("Word_Search");
    RadioButton1 = new QRadioButton(tr("Conteúdo"), Panel1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    // The radio buttons share one parent and therefore exclude each other, which defineParametro
    // relies on when it treats the third as the remaining case.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(tr("Iniciado por"), Panel1);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new QRadioButton(tr("Finalizado por"), Panel1);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    painel->addWidget(B_Pesquisa);
    painel->addWidget(Word_Search, 1);
    painel->addWidget(Label1);
    painel->addWidget(RadioButton1);
    painel->addWidget(RadioButton2);
    painel->addWidget(RadioButton3);
    FormLayout->addWidget(Panel1);

    DBGrid1 = CriaGradePesquisa(this, DataSource1);
    FormLayout->addWidget(DBGrid1, 1);

    CriaMenuGradePesquisa(this, DBGrid1, tr("&Pesquisar"), tr("OK"), tr("Cancela"), B_OK, B_Cancela,
                          PopupMenu1, Pesquisar1, OK1, Cancela1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Pesquisar2 = PopupMenu2->addAction(tr("&Localizar"));
    Pesquisar2->setObjectName("Pesquisar2");
    Pesquisar2->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Enter works from the search field too, as a child of Panel1, and does not clash with the
    // Enter of OK1, which is bound to the grid alone.
    Pesquisar2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Panel1->addAction(Pesquisar2);
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(Panel1->mapToGlobal(p)); });

    connectGuarded(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    connect(Pesquisar1, &QAction::triggered, B_Pesquisa, &QPushButton::click);
    connect(Pesquisar2, &QAction::triggered, this, [this] {
        B_Pesquisa->click();
        // With the focus in the grid, a second Enter confirms the selected row.
        DBGrid1->setFocus();
    });
    DBGrid1->OnTitleClick = [this](TColumn& c) { DBGrid1TitleClick(c); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
    // The grid is a child widget and dies only in the QWidget base destructor, after the member
    // Query is gone, so it has to let go of the data first.
    DBGrid1->SetDataSource(nullptr);
}

// Turns the typed word into a LIKE pattern in upper case: "ana " with RadioButton2 gives ANA%. A
// statement without the WordSearch parameter is left alone.
void TF_PesquisaGlobal::defineParametro() {
    TParam* p = Query.Params().FindParam(QStringLiteral("WordSearch"));
    if (!p)
        return;
    const QString w = Word_Search->text().toUpper().trimmed();
    if (RadioButton1->isChecked())
        p->SetAsString('%' + w + '%');
    else if (RadioButton2->isChecked())
        p->SetAsString(w + '%');
    else
        p->SetAsString('%' + w);
}

// Blocks until the dialog closes and returns the column numbered ResultField, counted from 1.
// Cancelling, or confirming with no rows, returns an invalid QVariant and leaves Results empty.
QVariant TF_PesquisaGlobal::Open() {
    Results.clear();
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    // The field was just emptied, so the first list is opened with %% or %, patterns that match
    // any text.
    if (WordSearch)
        defineParametro();
    Query.Close();
    Query.Open();
    // titles as the caller wrote its aliases, also after every reopen of a search or sort
    const QStringList nomes = NomesColunas(Query);
    Query.AfterOpen = [nomes](TQuery& q) { RotulosOriginais(q, nomes); };
    // The hook was set after the first opening and did not run for it, so the labels are applied
    // by hand here.
    RotulosOriginais(Query, nomes);
    if (WordSearch)
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();

    QVariant resultado;
    // Closes the query and removes the hook on every way out from here on, also when exec or the
    // copying throws.
    struct Fecha {
        TQuery& q;
        ~Fecha() {
            q.Close();
            q.AfterOpen = nullptr;
        }
    } fecha{Query};
    if (exec() == QDialog::Accepted && Query.Active() && !Query.IsEmpty()) {
        // The values are copied while the query is still open, because fecha closes it on return.
        for (int i = 0; i < Query.FieldCount(); ++i)
            Results.append(Query.Fields(i).Value());
        resultado = Results.value(ResultField - 1);
    }
    return resultado;
}

// Counts from 1 like ResultField; the values last until the next Open clears them.
QVariant TF_PesquisaGlobal::GetResults(int index) const {
    return Results.value(index - 1);
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    defineParametro();
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::B_OKClick() {
    // Ends in done() of the base, so FormCloseQuery can still refuse; otherwise exec returns
    // Accepted and Open reads the current row.
    accept();
}

void TF_PesquisaGlobal::B_CancelaClick() {
    reject();
}

// Sorts by the clicked column: cuts the statement into head, condition and order, joins them again
// with the new order and reopens the query.
void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn& column) {
    TBusyCursor cursor;
    if (!column.Field())
        return;
    const QString t = Query.SQL.Text();
    const QString lower = t.toLower();
    const int w = int(lower.indexOf(QLatin1String("where")));
    const int o = int(lower.indexOf(QLatin1String("order by")));
    // Leaves out a closing line break, so it does not end up in the condition or the order.
    const int fim = t.endsWith('\n') ? int(t.size()) - 1 : int(t.size());
    QString head = t, condicao, ordem;
    if (w >= 0 && o >= 0 && o > w) {
        // The 6 skips "where" and the blank after it, the 9 below "order by" and its blank. In
        // "select * from T where A=1" the word starts at 16, so the condition starts at 22 with
        // A=1.
        condicao = t.mid(w + 6, o - (w + 6));
        ordem = t.mid(o + 9, fim - (o + 9));
        head = t.left(w);
    } else if (w >= 0) {
        condicao = t.mid(w + 6, fim - (w + 6));
        head = t.left(w);
    } else if (o >= 0) {
        ordem = t.mid(o + 9, fim - (o + 9));
        head = t.left(o);
    }
    QString novo = head;
    if (!condicao.trimmed().isEmpty())
        novo += " where " + condicao.trimmed();
    // only a column of the open query, double-quoted, reaches the statement
    const QString q = IdentificadorSQL(column.Field()->DisplayLabel());
    // The direction is remembered in the statement itself: if the text already sorts this column
    // with the ASC mark, it turns to DESC, otherwise ASC is chosen. Changing the spelling of these
    // marks in one place only would stop the toggling.
    const QString direcao = t.contains(" order by " + q + " ASC /* ORDER ASC */")
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : QStringLiteral(" ASC /* ORDER ASC */");
    if (ordem != q)
        novo += " order by " + q + direcao;
    Query.SQL.Clear();
    Query.SQL.Add(novo);
    try {
        Query.Close();
        Query.Open();
    } catch (const EAbort&) {
        // A deliberate abort goes on as it is, without the message or the restoring below.
        throw;
    } catch (const std::exception&) {
        MessageDlg(tr("Erro no filtro!"), mtError, mbOK);
        // Puts the previous statement back and reopens it, so the user keeps the list from before
        // the click.
        Query.SQL.SetText(t);
        Query.Close();
        Query.Open();
        Abort();
    }
}

// ---------------------------------------------------------------- the shared instance

namespace {

void cria() {
    F_PesquisaGlobal = CriaForm<TF_PesquisaGlobal>();
}

void libera() {
    TF_PesquisaGlobal* f = F_PesquisaGlobal;
    // Cleared before the delete, so code run by the destructor finds no half-destroyed form here;
    // deleting a null pointer does nothing.
    F_PesquisaGlobal = nullptr;
    delete f;
}

// The constant exists only for its initialiser, which registers both functions at program start.
// The form itself must wait for cria, as a widget needs a running QApplication.
const bool registrado = (RegistraInstancia({&cria, &libera}), true);

} // namespace
