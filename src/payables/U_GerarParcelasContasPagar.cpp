// The installment generation of a payable title: the screen, the due dates, the numbers and the
// writing of each installment with its distribution.

#include "payables/U_GerarParcelasContasPagar.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/forms/C_PesquisaGlobal2.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/NumEdit.h"
#include "framework/widgets/ToolBar.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"
#include "payables/regras/RegrasParcelas.h"
#include "util/RegrasModalidade.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using kerva::payables::MetodoVencimento;

using kerva::payables::detalhe::Escalar;

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");

// The mask fixes the layout that FormatoData reads: two digits, two digits, four digits. An
// untouched field still returns its separators, "//", from text(), so an empty date has to be
// detected through LeData and not through isEmpty().
QLineEdit* CampoData(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setFixedWidth(100);
    return e;
}

// Gives an invalid QDate for an empty, partly typed or impossible date: "//" and "31/02/2024" both
// fail to parse. Callers test isValid().
QDate LeData(const QLineEdit* e) {
    return QDate::fromString(e->text().trimmed(), FormatoData);
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The button ids are the item positions, so the results of checkedId() are compared with 0, 1 and
// 2 elsewhere; reordering itens changes what those comparisons mean. Buttons fill the grid row by
// row: with 3 columns, item 2 lands at row 0, column 2. The button group is handed back through
// grupo and belongs to the box.
QGroupBox* Grupo(QWidget* pai, const char* nome, const QString& titulo, QButtonGroup*& grupo,
                 const QStringList& itens, int colunas) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    grupo = new QButtonGroup(g);
    auto* l = new QGridLayout(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        grupo->addButton(r, i);
        l->addWidget(r, i / colunas, i % colunas);
    }
    return g;
}

// The columns copied from the source title as they are.
const char* const ColunasCopiadas[] = {"CODIGO_EMPENHO",
                                       "CODIGO_FORNECEDOR",
                                       "MULTA",
                                       "MORA_DIARIA",
                                       "DESCONTO",
                                       "TIPO_DESCONTO",
                                       "DATA_DESCONTO",
                                       "SEQUENCIAL_ESPECIE_TITULO",
                                       "ABATIMENTO",
                                       "DESPESAS",
                                       "CODIGO_EMPRESA",
                                       "CODIGO_INDICE",
                                       "NUMERO_TITULO_BANCO",
                                       "CODIGO_OBJETO_CUSTO",
                                       "CODIGO_BANCO",
                                       "DESCONTO_DIARIO",
                                       "SEQUENCIAL_NOTA_ENTRADA",
                                       "JUROS_MULTA",
                                       "JUROS_MORA",
                                       "ID_CONTRATO",
                                       "VALOR_JUROS",
                                       "OBSERVACAO",
                                       "MODALIDADE_PAGAMENTO",
                                       "CAMPO_LIVRE",
                                       "CODIGO_AGENCIA_FORNECEDOR",
                                       "DIGITO_AGENCIA_FORNECEDOR",
                                       "CODIGO_BANCO_FORNECEDOR",
                                       "CONTA_CORRENTE_FORNECEDOR",
                                       "DIGITO_CONTA_FORNECEDOR",
                                       "TIPO_DOCUMENTO",
                                       "FINALIDADE_DOC",
                                       "TIPO_CONTA",
                                       "INSTRUCAO",
                                       "CARTEIRA",
                                       "FATOR_VENCIMENTO",
                                       "DIGITO_CODIGO_BARRA",
                                       "NOSSO_NUMERO"};

// The INSERT reads the source title's stored row, so the copied columns come from the database and
// not from edits still open on the screen. %1 stands in both column lists and arg() fills both
// with the same names, which keeps target and source aligned when ColunasCopiadas changes. What
// differs per installment comes in as parameters; :VENCIMENTO feeds both due-date columns. If no
// title has the key :FONTE, nothing is inserted and no SQL error is raised.
QString SqlInsereTitulo() {
    QStringList colunas;
    for (const char* c : ColunasCopiadas)
        colunas << QString::fromLatin1(c);
    const QString copia = colunas.join(QStringLiteral(", "));
    return QStringLiteral(
               "INSERT INTO KERVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_EMISSAO,\n"
               "       DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, ORIGEM, "
               "CODIGO_USUARIO,\n"
               "       USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, %1)\n"
               "SELECT CAST(:NOVA AS NUMERIC), CAST(:EMISSAO AS DATE), CAST(:VENCIMENTO AS DATE),\n"
               "       CAST(:VENCIMENTO AS DATE), CAST(:VALOR AS NUMERIC), CAST(:NUMERO AS VARCHAR),\n"
               "       CAST(:ORIGEM AS VARCHAR),\n"
               "       (SELECT CAST(CAST(R.OID AS BIGINT) AS NUMERIC) FROM PG_ROLES R WHERE R.ROLNAME = "
               "SESSION_USER),\n"
               "       kerva.usuario(), CAST(:LOCAL AS NUMERIC), %1\n"
               "  FROM KERVA_FIN.TITULO_PAGAR\n"
               " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:FONTE AS NUMERIC)")
        .arg(copia);
}

} // namespace

// Controls are created first and the starting options selected last, because SetMetodo and
// SetOrigemEscolhida run the click handlers, which show or hide controls that must exist by then.
// The screen starts with method 2, a term of 30 and origin 0, which hides Panel2. detalhe is
// passed on as the parent and also kept in d, through which the open title is read.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_Single_Form(detalhe), d(detalhe) {
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setWindowTitle(tr("Gerar Parcelas Contas Pagar"));

    B_OK = CriaBotaoBarra(ToolBar1, QStringLiteral("B_OK"), tr("&OK"), tr("Grava e fecha a tela"),
                          QStringLiteral("dialog-ok"));
    B_OK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon); // as the exit button beside it
    connect(B_OK, &QToolButton::clicked, this, [this] { Executa([this] { B_OKClick(); }); });

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    int linha = 0;
    Label1 = Rotulo(painel, "Label1", tr("Parcelas"));
    Edit1 = new QLineEdit(painel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(60);
    // linha advances only with the last widget of a row, so a label and its field share one.
    g->addWidget(Label1, linha, 0);
    g->addWidget(Edit1, linha++, 1, Qt::AlignLeft);

    AdrockRadioGroup1 = Grupo(painel, "AdrockRadioGroup1", QString(), grpMetodo,
                              {tr("Data Fixa"), tr("Dia Fixo"), tr("Projeção Dias")}, 3);
    g->addWidget(AdrockRadioGroup1, linha++, 0, 1, 4);

    cxDateEdit1 = CampoData(painel, "cxDateEdit1");
    edtDiaFixo = new TNumEdit(painel);
    edtDiaFixo->setObjectName(QStringLiteral("edtDiaFixo"));
    edtDiaFixo->SetDecimals(0);
    edtDiaFixo->SetAlignment(Qt::AlignLeft);
    edtDiaFixo->setFixedWidth(60);
    Label2 = Rotulo(painel, "Label2", tr("Prazo"));
    Edit2 = new QLineEdit(QStringLiteral("30"), painel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(60);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(cxDateEdit1);
        h->addWidget(edtDiaFixo);
        h->addWidget(Label2);
        h->addWidget(Edit2);
        h->addStretch(1);
        g->addLayout(h, linha++, 0, 1, 4);
    }

    Label4 = Rotulo(painel, "Label4", tr("Valor Parcela"));
    Label7 = Rotulo(painel, "Label7", QString());
    Label5 = Rotulo(painel, "Label5", tr("Valor Total Parcela"));
    Label8 = Rotulo(painel, "Label8", QString());
    Label6 = Rotulo(painel, "Label6", tr("Valor Contrato"));
    DBText1 = new TDBText(painel);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->SetDataField(QStringLiteral("VALOR"));
    g->addWidget(Label4, linha, 0);
    g->addWidget(Label7, linha++, 1);
    g->addWidget(Label5, linha, 0);
    g->addWidget(Label8, linha++, 1);
    g->addWidget(Label6, linha, 0);
    g->addWidget(DBText1, linha++, 1);

    cxRadioGroup1 =
        Grupo(painel, "cxRadioGroup1", QString(), grpOrigem, {tr("Manter  Origem"), tr("Previsão")}, 2);
    g->addWidget(cxRadioGroup1, linha++, 0, 1, 4);

    Panel2 = new QFrame(painel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    {
        auto* h = new QHBoxLayout(Panel2);
        h->setContentsMargins(0, 0, 0, 0);
        EditEmpresaLocal = new QLineEdit(Panel2);
        EditEmpresaLocal->setObjectName(QStringLiteral("EditEmpresaLocal"));
        EditEmpresaLocal->setFixedWidth(60);
        B_Local = new QToolButton(Panel2);
        B_Local->setObjectName(QStringLiteral("B_Local"));
        B_Local->setIcon(IconeBarra(QStringLiteral("edit-find")));
        // Since the button takes no focus, clicking it does not by itself make the field being
        // edited lose focus and run its exit handler.
        B_Local->setFocusPolicy(Qt::NoFocus);
        Label10 = Rotulo(Panel2, "Label10", QString());
        Label10->setMinimumWidth(200);
        cxDateEdit2 = CampoData(Panel2, "cxDateEdit2");
        h->addWidget(Rotulo(Panel2, "lblLocal", tr("Local")));
        h->addWidget(EditEmpresaLocal);
        h->addWidget(B_Local);
        h->addWidget(Label10, 1);
        h->addWidget(Rotulo(Panel2, "lblEmissao", tr("Emissão")));
        h->addWidget(cxDateEdit2);
    }
    g->addWidget(Panel2, linha++, 0, 1, 4);
    // The empty row after the last one takes the spare height, which keeps the controls together
    // at the top.
    g->setRowStretch(linha, 1);
    FormLayout->addWidget(painel, 1);

    // idClicked is emitted for clicks but not for setChecked(), so the methods that select an item
    // from code call the click handlers themselves.
    connect(grpMetodo, &QButtonGroup::idClicked, this,
            [this] { Executa([this] { AdrockRadioGroup1Click(); }); });
    connect(grpOrigem, &QButtonGroup::idClicked, this, [this] { Executa([this] { cxRadioGroup1Click(); }); });
    connect(B_Local, &QToolButton::clicked, this, [this] { Executa([this] { B_LocalClick(); }); });
    Edit1->installEventFilter(this);
    EditEmpresaLocal->installEventFilter(this);
    SetMetodo(2);
    SetOrigemEscolhida(0);
    resize(560, 360);
}

// Turns a loss of focus into the exit handlers, and F3 in the local-company field into a click on
// the search button. The F3 press is consumed by returning true; focus events still go on to the
// base class and then to the field, which has to process them too.
bool TF_GerarParcelasContasPagar::eventFilter(QObject* watched, QEvent* event) {
    // While the screen is hidden, losing focus runs no exit check, so an empty count raises no
    // message then.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        if (watched == Edit1)
            Executa([this] { Edit1Exit(); });
        else if (watched == EditEmpresaLocal)
            Executa([this] { EditEmpresaLocalExit(); });
    } else if (event->type() == QEvent::KeyPress && watched == EditEmpresaLocal &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        B_Local->click();
        return true;
    }
    return TF_Single_Form::eventFilter(watched, event);
}

// A count left in Edit1 is kept in plain form ("007" becomes "7") and text that is not a whole
// number is cleared. v_new_sequencial returns to 0 so that a key from an earlier run is not taken
// for one written now. The origin goes back to item 0, while the method is not touched here.
void TF_GerarParcelasContasPagar::FormShow() {
    TF_Single_Form::FormShow();
    bool ok = false;
    const int n = Edit1->text().trimmed().toInt(&ok);
    Edit1->setText(ok ? QString::number(n) : QString());
    v_new_sequencial = 0;
    SetOrigemEscolhida(0);
    Panel2->hide();
}

// --- methods and origin --------------------------------------------------------------------------------

int TF_GerarParcelasContasPagar::Metodo() const {
    return grpMetodo->checkedId();
}

// An item without a button leaves the selection as it is, but the handler still runs and brings
// the visible controls in line with it.
void TF_GerarParcelasContasPagar::SetMetodo(int item) {
    if (QAbstractButton* b = grpMetodo->button(item))
        b->setChecked(true);
    AdrockRadioGroup1Click();
}

// Shows just the input that belongs to the chosen method. Choosing item 0 also loads the open
// title's due date into cxDateEdit1, replacing a date typed there before; with no open record the
// field keeps its text.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click() {
    const int m = Metodo();
    cxDateEdit1->setVisible(m == 0);
    edtDiaFixo->setVisible(m == 1);
    Label2->setVisible(m == 2);
    Edit2->setVisible(m == 2);
    if (m == 0 && d && d->MainTable && d->MainTable->Active() && !d->MainTable->IsEmpty())
        SetDataBase(d->MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate());
}

int TF_GerarParcelasContasPagar::OrigemEscolhida() const {
    return grpOrigem->checkedId();
}

void TF_GerarParcelasContasPagar::SetOrigemEscolhida(int item) {
    if (QAbstractButton* b = grpOrigem->button(item))
        b->setChecked(true);
    cxRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click() {
    const bool previsao = OrigemEscolhida() == 1;
    // Has to be read before setVisible() changes it. The fields are filled only when the panel
    // goes from hidden to shown, so clicking "Previsão" a second time keeps what the user typed.
    // isVisibleTo(this) gives the panel's own state even while the form is not on screen.
    const bool aparece = previsao && !Panel2->isVisibleTo(this);
    Panel2->setVisible(previsao);
    if (!aparece || !d || !d->MainTable || !d->MainTable->Active() || d->MainTable->IsEmpty())
        return;
    TQuery& t = *d->MainTable;
    EditEmpresaLocal->setText(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    // setText() causes no loss of focus, so the exit handler is called by hand to bring the
    // company name into Label10.
    EditEmpresaLocalExit();
    SetDataEmissao(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
}

QDate TF_GerarParcelasContasPagar::DataBase() const {
    return LeData(cxDateEdit1);
}
// An invalid date empties the field, and DataBase() then returns an invalid date again.
void TF_GerarParcelasContasPagar::SetDataBase(const QDate& data) {
    cxDateEdit1->setText(data.isValid() ? data.toString(FormatoData) : QString());
}
QDate TF_GerarParcelasContasPagar::DataEmissao() const {
    return LeData(cxDateEdit2);
}
void TF_GerarParcelasContasPagar::SetDataEmissao(const QDate& data) {
    cxDateEdit2->setText(data.isValid() ? data.toString(FormatoData) : QString());
}

// Zero doubles as the error value, so callers need a single test. " 12 " gives 12; "0", "-2",
// "2,5" and a number too large for int give 0.
int TF_GerarParcelasContasPagar::Quantidade() const {
    bool ok = false;
    const int n = Edit1->text().trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Without a usable count the focus goes back to Edit1 and Abort() ends the handler, so the last
// line runs only for a valid count.
void TF_GerarParcelasContasPagar::Edit1Exit() {
    if (Quantidade() == 0) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), mtError, mbOK);
        Edit1->setFocus();
        Abort();
    }
    Label4->show();
}

// Focus moves to the company field before the dialog opens, which also triggers the exit check of
// Edit1 if the user was still there. The list offers only the companies in EMPRESAS_PERMITIDAS.
void TF_GerarParcelasContasPagar::B_LocalClick() {
    EditEmpresaLocal->setFocus();
    if (!F_PesquisaGlobal2)
        throw Exception(tr("Diálogo de pesquisa não disponível"));
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral(
            "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
            "  FROM KERVA_FIS.EMPRESA E\n"
            " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KERVA.EMPRESAS_PERMITIDAS P)"),
        1, 2, 1, pgWordSearch);
    // A null result means that nothing was chosen, and the code already in the field stays.
    if (codigo.isNull())
        return;
    EditEmpresaLocal->setText(codigo.toString());
    EditEmpresaLocalExit();
}

// Refreshes the company name beside the code. Empty or non-numeric text clears the name without
// querying the database.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit() {
    const QString codigo = EditEmpresaLocal->text().trimmed();
    bool ok = false;
    const double empresa = codigo.toDouble(&ok);
    Label10->setText(ok ? BuscaValor(QStringLiteral("KERVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"), empresa)
                              .toString()
                        : QString());
}

// --- generation ------------------------------------------------------------------------------------------

void TF_GerarParcelasContasPagar::GravaParcela(double origem, double chave, const QDate& vencimento,
                                               qint64 valor, const QString& origemNova, bool previsao) {
    TQuery& t = *d->MainTable;
    TDatabase& db = t.Database();
    // The same condition guards the checks in B_OKClick, so when the panel's company and issue
    // date are used here they have already been found filled in. Otherwise both values come from
    // the open title.
    const bool painel = previsao && Panel2->isVisible();
    try {
        db.StartTransaction();
        // the title
        TQuery ins;
        ins.SQL.SetText(SqlInsereTitulo());
        ins.ParamByName(QStringLiteral("NOVA")).SetAsFloat(chave);
        ins.ParamByName(QStringLiteral("EMISSAO"))
            .SetAsDate(painel ? DataEmissao() : t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
        ins.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDate(vencimento);
        // Amounts travel as whole cents and become a decimal only at the database: 12345 is
        // written as 123.45.
        ins.ParamByName(QStringLiteral("VALOR")).SetAsFloat(double(valor) / 100.0);
        ins.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
        ins.ParamByName(QStringLiteral("ORIGEM")).SetAsString(origemNova);
        ins.ParamByName(QStringLiteral("LOCAL"))
            .SetAsFloat(painel ? EditEmpresaLocal->text().trimmed().toDouble()
                               : t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsFloat());
        ins.ParamByName(QStringLiteral("FONTE")).SetAsFloat(origem);
        ins.ExecSQL();
        // The INSERT takes its row from the source title, so a count of 0 means that the title is
        // no longer stored. The exception leads to the rollback below.
        if (ins.RowsAffected() != 1)
            throw Exception(QStringLiteral("Título %1 não encontrado.").arg(origem, 0, 'f', 0));

        // its distribution: the source's rows, the last one taking the difference to the value
        const bool jaTem =
            !Escalar(QStringLiteral("SELECT 1 FROM KERVA_FIN.CUSTO_TITULO_PAGAR\n"
                                    " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC) LIMIT 1"),
                     {{QStringLiteral("CHAVE"), chave}})
                 .isNull();
        // Rows already stored under the new key once the title is inserted are left alone; copying
        // the source's rows on top of them would distribute the value twice.
        if (!jaTem) {
            TQuery linhas;
            linhas.SQL.SetText(
                QStringLiteral("SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR\n"
                               "  FROM KERVA_FIN.CUSTO_TITULO_PAGAR\n"
                               " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)\n"
                               " ORDER BY ID_CUSTO_TITULO_PAGAR"));
            linhas.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(origem);
            linhas.Open();
            // Two passes are needed because DistribuicaoParcela takes the complete list of
            // amounts. The second pass walks the same result in the same order, so copia.at(i) is
            // the amount for the i-th row, and the returned list must be at least as long as the
            // list of rows. If the source has no distribution, both loops do nothing.
            QList<qint64> valores;
            for (linhas.First(); !linhas.Eof(); linhas.Next())
                valores << kerva::Centavos(linhas.FieldByName(QStringLiteral("VALOR")).Value());
            const QList<qint64> copia = kerva::payables::DistribuicaoParcela(valores, valor);
            int i = 0;
            for (linhas.First(); !linhas.Eof(); linhas.Next(), ++i) {
                TQuery c;
                c.SQL.SetText(QStringLiteral(
                    "INSERT INTO KERVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, "
                    "SEQUENCIAL_TITULO_PAGAR,\n"
                    "       CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR)\n"
                    "VALUES (NEXTVAL('KERVA_FIN.SQ_CUSTO_TITULO_PAGAR'), CAST(:CHAVE AS NUMERIC),\n"
                    "        CAST(:OBJETO AS NUMERIC), CAST(:EMPENHO AS NUMERIC), CAST(:ORIGEM AS VARCHAR),\n"
                    "        CAST(:HISTORICO AS NUMERIC), CAST(:VALOR AS NUMERIC))"));
                c.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
                c.ParamByName(QStringLiteral("OBJETO"))
                    .SetValue(linhas.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
                c.ParamByName(QStringLiteral("EMPENHO"))
                    .SetValue(linhas.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
                c.ParamByName(QStringLiteral("ORIGEM"))
                    .SetValue(linhas.FieldByName(QStringLiteral("ORIGEM")).Value());
                c.ParamByName(QStringLiteral("HISTORICO"))
                    .SetValue(linhas.FieldByName(QStringLiteral("ID_HISTORICO")).Value());
                c.ParamByName(QStringLiteral("VALOR")).SetAsFloat(double(copia.at(i)) / 100.0);
                c.ExecSQL();
            }
        }
        db.Commit();
    } catch (...) {
        // Undoes the title together with the distribution rows written so far. The exception is
        // passed on so that B_OKClick stops the loop and resets v_new_sequencial.
        db.Rollback();
        throw;
    }
}

// Asks for confirmation, checks the inputs, then runs one pass per installment: due date, origin,
// checks, key, value, number, duplicate test and write. The order matters, because each pass
// commits before the next begins, and the queries for the remaining value and for duplicates count
// on seeing the earlier installments. The value, origin and issue date are read from the open
// record, while GravaParcela copies the other columns from the stored row. A title must be open in
// d->MainTable.
void TF_GerarParcelasContasPagar::B_OKClick() {
    // 1.
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtConfirmation, mbYesNo) != mrYes) {
        Edit1->setFocus();
        return;
    }
    // 2.
    const int n = Quantidade();
    // Tested again because Edit1Exit runs only when the field loses focus, and the user can
    // confirm without ever having entered it.
    if (n == 0) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), mtError, mbOK);
        Edit1->setFocus();
        Abort();
    }
    TQuery& t = *d->MainTable;
    // 3.-4.
    const qint64 valor = kerva::Centavos(t.FieldByName(QStringLiteral("VALOR")).Value());
    const QDate base = DataBase();
    // The radio position is cast straight to the enum, so the order of the buttons in
    // AdrockRadioGroup1 has to follow the enum's values.
    const MetodoVencimento metodo = MetodoVencimento(Metodo());
    bool prazoOk = false;
    // Text that is not a whole number gives 0 and prazoOk false. That stops the run only for
    // ProjecaoDias; the other methods go on with whatever was read.
    const int prazo = Edit2->text().trimmed().toInt(&prazoOk);
    if (metodo == MetodoVencimento::ProjecaoDias && !prazoOk) {
        MessageDlg(QStringLiteral("Digite o prazo em dias !"), mtError, mbOK);
        Edit2->setFocus();
        Abort();
    }
    if (!base.isValid()) {
        MessageDlg(QStringLiteral("Digite a data de vencimento !"), mtError, mbOK);
        Abort();
    }
    // Month arithmetic is left to the database function and handed to VencimentoParcela as a
    // callback, which keeps SQL out of the rule itself. A null result becomes an invalid QDate.
    const auto meses = [](const QDate& data, int parcela) {
        return Escalar(
                   QStringLiteral("SELECT kerva.add_months(CAST(:DATA AS DATE), CAST(:PARCELA AS INTEGER))"),
                   {{QStringLiteral("DATA"), data}, {QStringLiteral("PARCELA"), parcela}})
            .toDate();
    };
    const bool previsao = OrigemEscolhida() == 1;
    const double fonte = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();

    // Declared outside the loop because each pass hands the previous due date to
    // VencimentoParcela; on the first pass it is still an invalid QDate. numero and contador also
    // carry over from pass to pass.
    QDate vencimento;
    kerva::payables::NumeroTituloDividido numero;
    qint64 contador = 1;
    for (int i = 1; i <= n; ++i) {
        // 5.1
        vencimento = kerva::payables::VencimentoParcela(metodo, base, vencimento, i, prazo, meses);
        // 5.2
        const QString origem =
            previsao ? QStringLiteral("P") : t.FieldByName(QStringLiteral("ORIGEM")).AsString();
        // 5.3
        if (!d->Verifica_Rateio())
            Abort();
        // 5.4
        if (previsao && Panel2->isVisible()) {
            // Tested before the key is drawn, so a missing company or date stops the first pass
            // with no title written and no sequence value used.
            if (EditEmpresaLocal->text().trimmed().isEmpty()) {
                MessageDlg(QStringLiteral("É necessário informar a Empresa Local!  "), mtError, mbOK);
                Abort();
            }
            if (!DataEmissao().isValid()) {
                MessageDlg(QStringLiteral("É necessário informar data de Emissão!  "), mtError, mbOK);
                Abort();
            }
        }
        // 5.5
        const double chave =
            Escalar(QStringLiteral("SELECT NEXTVAL('KERVA_FIN.SQ_TITULO_PAGAR') AS SEQUENCIAL"), {})
                .toDouble();
        // 5.6
        qint64 valorParcela = valor;
        // Titles of origin "P" keep the full value and are not measured against an entry note,
        // even when "P" was simply kept from the source. For the others, resto is the note's total
        // less all titles linked to it, including the source and the installments already
        // committed. With a note of 100.00, a source of 33.33 and n = 2, the second pass finds
        // 100.00 - 66.66 = 33.34.
        if (origem != QLatin1String("P")) {
            const QVariant resto = Escalar(
                QStringLiteral("SELECT COALESCE(N.VALOR_TOTAL - SUM(COALESCE(T.VALOR, 0)), 0)\n"
                               "  FROM KERVA_MAT.NOTA_ENTRADA N\n"
                               "  JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_NOTA_ENTRADA = "
                               "N.SEQUENCIAL_NOTA_ENTRADA\n"
                               " WHERE N.SEQUENCIAL_NOTA_ENTRADA = (SELECT S.SEQUENCIAL_NOTA_ENTRADA\n"
                               "          FROM KERVA_FIN.TITULO_PAGAR S\n"
                               "         WHERE S.SEQUENCIAL_TITULO_PAGAR = CAST(:FONTE AS NUMERIC))\n"
                               " GROUP BY N.VALOR_TOTAL"),
                {{QStringLiteral("FONTE"), fonte}});
            valorParcela = kerva::payables::ValorParcela(valor, i, n, false, kerva::Centavos(resto));
            // Label7 shows the last installment's value only when it differs from the title's, as
            // 33.34 does from 33.33.
            if (i == n && valorParcela != valor)
                Label7->setText(
                    kerva::FormatFloat(QStringLiteral("##,###,##0.00"), double(valorParcela) / 100.0));
        }
        // 5.7
        if (i == 1) {
            // The source number is split once, on the first pass, and its parts serve the whole
            // run. The split is done by a database function on the stored number, not on text
            // still being edited.
            TQuery divide;
            divide.SQL.SetText(
                QStringLiteral("SELECT D.PREFIXO, D.SUFIXO, D.PARCELA FROM KERVA_FIN.TITULO_PAGAR T,\n"
                               "       KERVA_FIN.PKG_TITULO_PAGAR__DIVIDE_NUMERO_TITULO(T.NUMERO_TITULO) D\n"
                               " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:FONTE AS NUMERIC)"));
            divide.ParamByName(QStringLiteral("FONTE")).SetAsFloat(fonte);
            divide.Open();
            numero.prefixo = divide.FieldByName(QStringLiteral("PREFIXO")).AsString();
            const TField& sufixo = divide.FieldByName(QStringLiteral("SUFIXO"));
            // A null suffix is kept apart from an empty one, so NumeroParcela can tell the two
            // cases apart.
            numero.sufixo = sufixo.IsNull() ? std::nullopt : std::optional<QString>(sufixo.AsString());
            numero.parcela = divide.FieldByName(QStringLiteral("PARCELA")).AsString();
            contador = kerva::payables::PrimeiroContador(numero.parcela);
        } else {
            // Later installments just count on from the first: if PrimeiroContador returned 4, the
            // next two use 5 and 6.
            ++contador;
        }
        // Kept in a member because GravaParcela takes the number from there and not as an
        // argument; it must be set before that call.
        v_numero_titulo = kerva::payables::NumeroParcela(numero, contador);
        // 5.8
        const QVariant existe =
            Escalar(QStringLiteral("SELECT COUNT(*) FROM KERVA_FIN.TITULO_PAGAR T, KERVA_FIN.TITULO_PAGAR S\n"
                                   " WHERE S.SEQUENCIAL_TITULO_PAGAR = CAST(:FONTE AS NUMERIC)\n"
                                   "   AND T.NUMERO_TITULO = CAST(:NUMERO AS VARCHAR)\n"
                                   "   AND T.CODIGO_EMPRESA = S.CODIGO_EMPRESA\n"
                                   "   AND T.SEQUENCIAL_ESPECIE_TITULO = S.SEQUENCIAL_ESPECIE_TITULO\n"
                                   "   AND T.CODIGO_FORNECEDOR = S.CODIGO_FORNECEDOR"),
                    {{QStringLiteral("FONTE"), fonte}, {QStringLiteral("NUMERO"), v_numero_titulo}});
        // A title with the same number, supplier, species and company blocks this installment. The
        // test runs before the write, so installments from earlier passes stay stored, and the key
        // drawn for this one is left as a gap in the sequence.
        if (existe.toInt() > 0) {
            MessageDlg(
                QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                               "fornecedor, espécie e empresa!"),
                mtWarning, mbOK);
            Abort();
        }
        // 5.9-5.11 the installment and its distribution, together
        try {
            GravaParcela(fonte, chave, vencimento, valorParcela, origem, previsao);
            // the key of the last title written (a key taken for an installment that a stop left
            // unwritten never reaches the caller)
            v_new_sequencial = chave;
        } catch (...) {
            // A failed write clears the key even if earlier installments were stored. An Abort()
            // raised earlier in the pass does not come through here, so v_new_sequencial then
            // still holds the last key written.
            v_new_sequencial = 0;
            throw;
        }
    }
    // 6.
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtInformation, mbOK);
    Edit1->setFocus();
}
