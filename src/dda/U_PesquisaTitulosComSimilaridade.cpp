/*
 * Runs a modal search dialog over two lists of titles and hands the chosen key back in Result.
 * FormShow keeps the SQL text that both queries hold at that moment, and each search rebuilds both
 * from those texts plus at most one condition, so successive searches do not pile up. One search
 * panel serves both lists, while OK takes the key from the list that has the focus. Cancelling
 * leaves Result null. The caller must therefore set the SQL of both queries before showing the
 * dialog.
 */
#include "dda/U_PesquisaTitulosComSimilaridade.h"

#include "framework/core/DisplayFormat.h"
#include "framework/forms/C_PesquisaGlobal.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/ToolBar.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

// The inherited tool bar is reused here: B_Sair becomes the OK button and b_detalhe the cancel
// button, so the inherited exit handler B_SairClick confirms a choice.
TF_PesquisaTitulosComSimilaridade::TF_PesquisaTitulosComSimilaridade(QWidget* parent)
    : TF_Consult_Form5(parent) {
    setObjectName("F_PesquisaTitulosComSimilaridade");
    setWindowTitle(tr("Pesquisa"));
    setModal(true);
    resize(760, 480);

    Q_Correspondentes.setObjectName("Q_Correspondentes");
    Q_Similares.setObjectName("Q_Similares");
    DS_Correspondentes = new TDataSource(&Q_Correspondentes, this);
    DS_Similares = new TDataSource(&Q_Similares, this);

    DefineTag(Separator1, 0);
    B_Sair->setText(tr("&OK"));
    B_Sair->setToolTip(QString());
    B_Sair->setIcon(IconeBarra("dialog-ok"));
    DefineTag(B_Sair, 1);
    b_detalhe->setText(tr("&Cancela"));
    b_detalhe->setToolTip(QString());
    b_detalhe->setIcon(IconeBarra("dialog-cancel"));
    DefineTag(b_detalhe, 2);
    DefineTag(B_Localiza, 3);
    // Disabled as well as hidden, because click() still works on a button that is merely hidden.
    b_imprime->setEnabled(false);
    b_imprime->hide();
    DefineTag(b_imprime, 4);
    b_grafico->setEnabled(false);
    b_grafico->hide();
    DefineTag(b_grafico, 5);

    lblBoleto = new QLabel(this);
    lblBoleto->setObjectName("lblBoleto");
    lblBoleto->setContentsMargins(6, 4, 6, 0);
    QFont negrito = lblBoleto->font();
    negrito.setBold(true);
    lblBoleto->setFont(negrito);
    lblBoleto->hide();
    FormLayout->addWidget(lblBoleto);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    auto* painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(4, 4, 4, 4);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    // These texts are left untranslated because the current one is passed to Predicado as the
    // operator. Their order matters too: FormShow preselects by index.
    ComboBox2->addItems({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"});
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    // With auto-exclusion off, Qt neither clears the other button nor stops a click from
    // unchecking this one. RadioMaiusculaClick and RadioMinusculaClick keep exactly one of the
    // pair checked.
    RadioMaiuscula->setAutoExclusive(false);
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioMinuscula->setAutoExclusive(false);
    painel->addWidget(Word_Search, 1);
    painel->addWidget(ComboBox1);
    painel->addWidget(ComboBox2);
    painel->addWidget(RadioMaiuscula);
    painel->addWidget(RadioMinuscula);
    FormLayout->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName("Splitter1");
    GroupBox1 = new QGroupBox(tr(" Correspondentes "), Splitter1);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox2 = new QGroupBox(tr(" Similares "), Splitter1);
    GroupBox2->setObjectName("GroupBox2");
    grd_Correspondente = new TDBGrid(GroupBox1);
    grd_Correspondente->setObjectName("grd_Correspondente");
    grd_Correspondente->SetDataSource(DS_Correspondentes);
    (new QVBoxLayout(GroupBox1))->addWidget(grd_Correspondente);
    grd_Similares = new TDBGrid(GroupBox2);
    grd_Similares->setObjectName("grd_Similares");
    grd_Similares->SetDataSource(DS_Similares);
    (new QVBoxLayout(GroupBox2))->addWidget(grd_Similares);
    // Extra height goes to the lower list, index 1; the upper one keeps the default stretch of 0.
    Splitter1->setStretchFactor(1, 1);
    FormLayout->addWidget(Splitter1, 1);
    montaGrade(grd_Correspondente);
    montaGrade(grd_Similares);

    connect(b_detalhe, &QToolButton::clicked, this, [this] { Executa([this] { b_detalheClick(); }); });
    connectGuarded(RadioMaiuscula, &QRadioButton::clicked, this, [this] { RadioMaiusculaClick(); });
    connectGuarded(RadioMinuscula, &QRadioButton::clicked, this, [this] { RadioMinusculaClick(); });
}

TF_PesquisaTitulosComSimilaridade::~TF_PesquisaTitulosComSimilaridade() {
    // The queries are members and are destroyed before the child widgets, which Qt deletes later
    // in the base destructors. Detaching the grids first keeps them from reaching a query that is
    // gone.
    grd_Correspondente->SetDataSource(nullptr);
    grd_Similares->SetDataSource(nullptr);
}

// Gives both grids the same columns. The first argument of AddColumn is the field name, so both
// queries must return fields with these exact names, accents and spaces included.
void TF_PesquisaTitulosComSimilaridade::montaGrade(TDBGrid* grade) {
    grade->SetReadOnly(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setAlternatingRowColors(true);
    grade->AddColumn(QStringLiteral("Chave Título"), tr("Chave Título"));
    grade->AddColumn(QStringLiteral("N° Titulo"), tr("N° Titulo"));
    TColumn& valor = grade->AddColumn(QStringLiteral("Valor"), tr("Valor"));
    valor.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    TColumn& aberto = grade->AddColumn(QStringLiteral("Valor Aberto"), tr("Valor Aberto"));
    aberto.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    aberto.DisplayFormat = QStringLiteral(",0.00;-,0.00");
    grade->AddColumn(QStringLiteral("Razão Social Fornecedor"), tr("Razão Social Fornecedor"));
    grade->AddColumn(QStringLiteral("Nome Fantasia Fornecedor"), tr("Nome Fantasia Fornecedor"));
    // A double click first gives the focus to the grid under the mouse, so the OK handler reads
    // the key from that same list.
    grade->OnDblClick = [this](QObject*) { B_Sair->click(); };
}

QString TF_PesquisaTitulosComSimilaridade::Predicado(const QString& operador, const QString& valor) {
    return PredicadoPesquisa(operador, valor);
}

void TF_PesquisaTitulosComSimilaridade::FormShow() {
    TF_Consult_Form5::FormShow();
    // Clears the choice of an earlier showing.
    Result = QVariant();
    OrdenaBotoesBarra(ToolBar1);
    // Whatever SQL the queries hold now becomes the base of later searches. A search leaves its
    // condition in the query, so a caller that shows the dialog again must set the plain SQL again
    // first.
    SQL_Correspondentes_Original = Q_Correspondentes.SQL.Text();
    SQL_Similares_Original = Q_Similares.SQL.Text();
    B_Localiza->show();
    Panel1->show();
    ComboBox1->clear();
    // Without SQL there are no columns to name. The combo then stays empty with index -1, and
    // B_LocalizaClick adds no condition.
    if (!Q_Correspondentes.SQL.Lines().isEmpty())
        ComboBox1->addItems(NomesColunas(Q_Correspondentes));
    ComboBox1->setCurrentIndex(0);
    // Walks backwards so that removing an item does not shift those still to be checked.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemText(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
            ComboBox1->removeItem(i);
    // Index 2 is "Contendo".
    ComboBox2->setCurrentIndex(2);
    DefineTag(this, 1);
    Word_Search->setFocus();
    Word_Search->selectAll();
}

void TF_PesquisaTitulosComSimilaridade::FormKeyPress(QObject* sender, QChar& key) {
    // Enter in the search box starts the search. The key is emptied and the base handler skipped,
    // so the same key press does nothing further there.
    if (key == QChar(13) && sender == Word_Search) {
        key = QChar();
        B_Localiza->click();
        return;
    }
    TF_Consult_Form5::FormKeyPress(sender, key);
}

void TF_PesquisaTitulosComSimilaridade::pesquisa(TQuery& q, const QString& original,
                                                 const QString& condicao) {
    // The query is closed before its text changes and restarts from the original SQL. An empty
    // condition thus brings back the full list.
    q.Close();
    q.SQL.SetText(original);
    if (!condicao.isEmpty())
        q.SQL.Add(condicao);
    q.Open();
}

void TF_PesquisaTitulosComSimilaridade::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    const QString palavra = Word_Search->text().trimmed();
    QString condicao;
    // An empty word, or no column to search, leaves the condition empty and lists everything
    // again.
    if (!palavra.isEmpty() && ComboBox1->currentIndex() >= 0) {
        const QString operador = ComboBox2->currentText();
        // The word takes the case of the checked button: "Silva" is sought as "SILVA" by default
        // and as "silva" under Minúsculas.
        const QString valor = (RadioMinuscula->isChecked() ? palavra.toLower() : palavra.toUpper()).trimmed();
        // a LIKE compares text, also on the numeric columns of the lists
        QString coluna = IdentificadorSQL(ComboBox1->currentText());
        if (OperadorLike(operador))
            coluna = "CAST(" + coluna + " AS TEXT)";
        // The condition is appended as a further AND, so the original SQL of both queries must end
        // inside a WHERE clause, with no ORDER BY after it.
        condicao = " AND " + coluna + "  " + Predicado(operador, valor);
    }
    // The column names were taken from Q_Correspondentes, but the condition also goes to
    // Q_Similares, which must know the same columns.
    pesquisa(Q_Correspondentes, SQL_Correspondentes_Original, condicao);
    pesquisa(Q_Similares, SQL_Similares_Original, condicao);
    Word_Search->setFocus();
}

void TF_PesquisaTitulosComSimilaridade::B_SairClick() {
    // The grid or a child of it, such as an open editor, may hold the focus. With the focus
    // anywhere else, the search box included, the choice comes from Q_Similares.
    const bool correspondente =
        grd_Correspondente->hasFocus() || grd_Correspondente->isAncestorOf(QApplication::focusWidget());
    TQuery& q = correspondente ? Q_Correspondentes : Q_Similares;
    // OK on a closed or empty list gives 0, which differs from the null left by cancelling.
    Result = q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("Chave Título")).Value() : QVariant(0);
    accept();
}

void TF_PesquisaTitulosComSimilaridade::Sair1Click() {
    // Goes through the button, so that Esc takes the same guarded path as a click on it.
    b_detalhe->click();
}

void TF_PesquisaTitulosComSimilaridade::b_detalheClick() {
    Result = QVariant();
    reject();
}

void TF_PesquisaTitulosComSimilaridade::RadioMaiusculaClick() {
    // Checked again explicitly, since a click on the button already checked has just unchecked it.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula->setChecked(false);
    Word_Search->setFocus();
}

void TF_PesquisaTitulosComSimilaridade::RadioMinusculaClick() {
    RadioMinuscula->setChecked(true);
    RadioMaiuscula->setChecked(false);
    Word_Search->setFocus();
}

void TF_PesquisaTitulosComSimilaridade::MostraBoleto(const QString& fornecedor, double valor,
                                                     const QDate& vencimento) {
    // The three texts go into one arg() call, which replaces all markers in a single pass; a "%2"
    // inside a supplier's name stays plain text.
    lblBoleto->setText(tr("Boleto procurado: %1 · valor %2 · vencimento %3")
                           .arg(fornecedor.trimmed(),
                                kerva::FormatFloat(QStringLiteral("##,###,##0.00"), valor),
                                vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
    lblBoleto->show();
}
