// The cost allocation screen: layout, showing, the account rule, the exits and lookups of the
// commitment, cost object and history, and the checks before a distribution row is written or
// deleted.

#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "framework/core/Exceptions.h"
#include "framework/forms/C_PesquisaGlobal2.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include <QKeyEvent>

using namespace kerva::payables::detalhe;

namespace {

// The cost objects the login user may use.
const char* const ObjetosDoUsuario =
    "SELECT OCF.CODIGO_OBJETO_CUSTO FROM KERVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN KERVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    " WHERE F.USERNAME = kerva.usuario()";

// A ledger account (alias CC) of the title's company or its head company.
const char* const ContaDaEmpresa = "(CC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) OR CC.CODIGO_EMPRESA IN\n"
                                   "   (SELECT FI.CODIGO_EMPRESA FROM KERVA_FIS.FILIAL FI\n"
                                   "     WHERE FI.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS NUMERIC)))";

// The literals hold accented column titles such as Descrição in UTF-8; decoding them as Latin-1
// would garble the headings shown in the lookup.
QString S(const char* texto) {
    return QString::fromUtf8(texto);
}

// The commitments the b_empenho lookup offers (restricted to :EMPENHO when `umCodigo`).
QString SqlEmpenhos(bool unificado, bool umCodigo) {
    // Column order matters: the description comes first and the code second. DBEdit3Exit reads the
    // description as Fields(0), and b_empenhoClick asks the lookup for column 2.
    QString sql = S("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO ") +
                  (unificado ? S("\"Conta Contábil\"") : S("\"Código Empenho\"")) +
                  S("\n  FROM KERVA_GER.EMPENHO E\n"
                    "  JOIN KERVA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO\n"
                    " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n");
    // In the unified chart the commitment code doubles as the ledger account number, so it must
    // match an account of the company for which the child-account function returns 0. Otherwise
    // the commitment needs a link to the company through a cost object the user may use.
    if (unificado)
        sql += S("   AND EXISTS (SELECT 1 FROM KERVA_FIS.CONTA_CONTABIL CC\n"
                 "                WHERE CC.CONTA = E.CODIGO_EMPENHO AND ") +
               S(ContaDaEmpresa) +
               S("\n                  AND "
                 "KERVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)\n");
    else
        sql += S("   AND EXISTS (SELECT 1 FROM KERVA_GER.EMPENHO_CONTA EC\n"
                 "                WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
                 "                  AND EC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
                 "                  AND EC.CODIGO_OBJETO_CUSTO IN (") +
               S(ObjetosDoUsuario) + S("))\n");
    // Narrowing the same statement to one code makes the check of a typed code follow the rules of
    // the list the button offers.
    if (umCodigo)
        sql += S("   AND E.CODIGO_EMPENHO = CAST(:EMPENHO AS NUMERIC)\n");
    return sql;
}

// The cost objects the b_objeto lookup offers (restricted to :OBJETO when `umCodigo`); in the
// unified chart `daConta` restricts them to the account's (:CONTA_ID).
QString SqlObjetos(bool unificado, bool daConta, bool umCodigo) {
    QString sql = S("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                    "  FROM KERVA_GER.OBJETO_CUSTO O\n"
                    " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (") +
                  S(ObjetosDoUsuario) + S(")\n");
    // Outside the unified chart the object must be linked to the row's commitment and company. In
    // the unified chart with daConta false, every active object of the user qualifies, whatever
    // the account.
    if (!unificado)
        sql += S("   AND EXISTS (SELECT 1 FROM KERVA_GER.EMPENHO_CONTA EC\n"
                 "                WHERE EC.CODIGO_EMPENHO = CAST(:EMPENHO AS NUMERIC)\n"
                 "                  AND EC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
                 "                  AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)\n");
    else if (daConta)
        sql += S("   AND EXISTS (SELECT 1 FROM KERVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                 "                WHERE X.CODIGO_CONTA_CONTABIL = CAST(:CONTA_ID AS NUMERIC)\n"
                 "                  AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)\n");
    if (umCodigo)
        sql += S("   AND O.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS NUMERIC)\n");
    return sql;
}

// Finds the ledger account for the commitment code and counts its linked cost objects. The lateral
// aggregate yields one row even when nothing is linked, so an account without objects is still
// returned with a count of 0. The object's code and description are filled only when the count is
// 1. If both the title's company and its head company have the account, the ordering puts the
// title's company first and LIMIT 1 keeps that one.
QString SqlContaContabil() {
    return S("SELECT CAST(:EMPENHO AS NUMERIC) AS CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO,\n"
             "       L.N AS POSSUI_OBJETO_CUSTO,\n"
             "       CASE WHEN L.N = 1 THEN L.UNICO END AS CODIGO_OBJETO_CUSTO,\n"
             "       CC.CODIGO_CONTA_CONTABIL, CC.CONTA, O.DESCRICAO\n"
             "  FROM KERVA_FIS.CONTA_CONTABIL CC\n"
             "  CROSS JOIN LATERAL (SELECT COUNT(*) AS N, MIN(X.CODIGO_OBJETO_CUSTO) AS UNICO\n"
             "                        FROM KERVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
             "                       WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) L\n"
             "  LEFT JOIN KERVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.UNICO AND L.N = 1\n"
             " WHERE CC.CONTA = CAST(:EMPENHO AS NUMERIC) AND ") +
           S(ContaDaEmpresa) +
           S("\n ORDER BY (CC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)) DESC\n LIMIT 1");
}

// Wraps the query in EXISTS, so the outer statement returns one row or none however many rows
// match. The text passed in must be a complete SELECT without a trailing semicolon.
bool Existe(const QString& sql, const QVariantMap& valores) {
    TQuery q;
    q.SQL.SetText(S("SELECT 1 WHERE EXISTS (") + sql + S(")"));
    BindValues(q, valores);
    q.Open();
    return !q.IsEmpty();
}

// Linked, in the unified chart: the cost object is linked to a ledger account whose code is the
// commitment (of the title's company or its head company); `ativo`: an active object; `usuario`:
// one the user may use.
QString SqlVinculoConta(bool usuario, bool ativo, bool umObjeto) {
    // Each flag adds one more AND, so a call with all three false asks only whether the account
    // has any linked cost object at all. EMPENHO and EMPRESA are needed in every case, OBJETO only
    // with umObjeto.
    QString sql =
        S("SELECT 1 FROM KERVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
          "  JOIN KERVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL\n"
          "  JOIN KERVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
          " WHERE CC.CONTA = CAST(:EMPENHO AS NUMERIC) AND ") +
        S(ContaDaEmpresa);
    if (ativo)
        sql += S(" AND O.ATIVO = 1");
    if (usuario)
        sql += S(" AND X.CODIGO_OBJETO_CUSTO IN (") + S(ObjetosDoUsuario) + S(")");
    if (umObjeto)
        sql += S(" AND X.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS NUMERIC)");
    return sql;
}

// Linked, in commitments mode: an EMPENHO_CONTA row for commitment, company and cost object.
QString SqlVinculoEmpenho(bool usuario, bool umObjeto) {
    // The text ends inside the WHERE clause and leaves the alias EC visible; the pre-post check
    // relies on both when it appends a further AND EXISTS.
    QString sql = S("SELECT 1 FROM KERVA_GER.EMPENHO_CONTA EC\n"
                    " WHERE EC.CODIGO_EMPENHO = CAST(:EMPENHO AS NUMERIC)\n"
                    "   AND EC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)");
    if (usuario)
        sql += S(" AND EC.CODIGO_OBJETO_CUSTO IN (") + S(ObjetosDoUsuario) + S(")");
    if (umObjeto)
        sql += S(" AND EC.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS NUMERIC)");
    return sql;
}

} // namespace

// Edits the current row of the detail screen's Q_Custo_Titulo_Pagar, through that screen's own
// data sources. The detail form is both parent and source of the title's data, so this form cannot
// work without it.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_DetailGrid2(detalhe), d(detalhe) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    setWindowTitle(tr("Distribuição Financeira"));
    TDataSource* ds = d->DS_Custo_Titulo_Pagar;

    // Created closed. The account rule opens it for one commitment at a time, and its current row
    // then feeds ObjetosDaConta and the CONTA_ID value in Valores.
    Q_ContaContabil = Consulta(this, "Q_ContaContabil", SqlContaContabil());

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(8, 8, 8, 8);
    int linha = 0;

    lblDistribuido = Rotulo(painel, "lblDistribuido", tr("Distribuído"));
    dbtDistribuido = Texto(painel, "dbtDistribuido", d->DS_Total_Custo, "VALOR_DISTRIBUIDO", 110);
    lblADistribuir = Rotulo(painel, "lblADistribuir", tr("A Distribuir"));
    // A plain label, not bound to data: its text arrives through MostraADistribuir, while the
    // distributed total beside it comes from DS_Total_Custo.
    L_ADistribuir = Rotulo(painel, "L_ADistribuir", QString());
    L_ADistribuir->setFrameShape(QFrame::StyledPanel);
    L_ADistribuir->setFrameShadow(QFrame::Sunken);
    L_ADistribuir->setMinimumWidth(110);
    dbtDistribuido->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L_ADistribuir->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(lblDistribuido);
        h->addWidget(dbtDistribuido);
        h->addSpacing(16);
        h->addWidget(lblADistribuir);
        h->addWidget(L_ADistribuir);
        h->addStretch(1);
        g->addLayout(h, linha++, 0, 1, 4);
    }

    lblValor = Rotulo(painel, "lblValor", tr("Valor"));
    DBEdit1 = Edit(painel, "DBEdit1", ds, "VALOR", 120);
    DBEdit1->setAlignment(Qt::AlignRight);
    g->addWidget(lblValor, linha, 0);
    g->addWidget(DBEdit1, linha++, 1, 1, 3, Qt::AlignLeft);

    gbDestino = Nomeado(new QGroupBox(tr("Destino"), painel), "gbDestino");
    {
        auto* gd = new QGridLayout(gbDestino);
        lblObjeto = Rotulo(gbDestino, "lblObjeto", tr("Objeto Custo"));
        DBEdit2 = Edit(gbDestino, "DBEdit2", ds, "CODIGO_OBJETO_CUSTO", 90);
        b_objeto = BotaoPesquisa(gbDestino, "b_objeto");
        DBText1 = Texto(gbDestino, "DBText1", ds, "DESCRICAO_OBJETO_CUSTO", 320);
        lblEmpenho = Rotulo(gbDestino, "lblEmpenho", tr("Empenho"));
        DBEdit3 = Edit(gbDestino, "DBEdit3", ds, "CODIGO_EMPENHO", 90);
        b_empenho = BotaoPesquisa(gbDestino, "b_empenho");
        DBText2 = Texto(gbDestino, "DBText2", ds, "DESCRICAO_EMPENHO", 320);
        L_Conta_Contabil = Rotulo(gbDestino, "L_Conta_Contabil", QString());
        gd->addWidget(lblObjeto, 0, 0);
        gd->addWidget(DBEdit2, 0, 1);
        gd->addWidget(b_objeto, 0, 2);
        gd->addWidget(DBText1, 0, 3);
        gd->addWidget(lblEmpenho, 1, 0);
        gd->addWidget(DBEdit3, 1, 1);
        gd->addWidget(b_empenho, 1, 2);
        gd->addWidget(DBText2, 1, 3);
        gd->addWidget(L_Conta_Contabil, 2, 3);
        gd->setColumnStretch(3, 1);
    }
    g->addWidget(gbDestino, linha++, 0, 1, 4);

    lblObservacao = Rotulo(painel, "lblObservacao", tr("Observaçâo"));
    DBMemo1 = Controle<TDBMemo>(painel, "DBMemo1", ds, "OBSERVACAO");
    DBMemo1->setFixedHeight(70);
    g->addWidget(lblObservacao, linha, 0, Qt::AlignTop);
    g->addWidget(DBMemo1, linha++, 1, 1, 3);

    Panelhistorico = Nomeado(new QFrame(painel), "Panelhistorico");
    {
        auto* h = new QHBoxLayout(Panelhistorico);
        h->setContentsMargins(0, 0, 0, 0);
        DBEdit4 = Edit(Panelhistorico, "DBEdit4", ds, "CODIGO_HISTORICO", 90);
        btn_historico = BotaoPesquisa(Panelhistorico, "btn_historico");
        DBText4 = Texto(Panelhistorico, "DBText4", ds, "DESCRICAO_HISTORICO", 320);
        h->addWidget(Rotulo(Panelhistorico, "lblHistorico", tr("Histórico Contábil")));
        h->addWidget(DBEdit4);
        h->addWidget(btn_historico);
        h->addWidget(DBText4, 1);
    }
    g->addWidget(Panelhistorico, linha++, 0, 1, 4);
    g->setRowStretch(linha, 1);
    FormLayout->addWidget(painel, 1);

    // the observation keeps at most 500 characters
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        // Cutting the text fires textChanged once more, and the nested call ends because 500 is no
        // longer over the limit. A paste of 620 characters keeps the first 500.
        const QString t = DBMemo1->toPlainText();
        if (t.size() > 500) {
            DBMemo1->setPlainText(t.left(500));
            QTextCursor c = DBMemo1->textCursor();
            c.movePosition(QTextCursor::End);
            DBMemo1->setTextCursor(c);
        }
    });
    // The exits are where a typed code is validated and its description filled in; the lookup
    // handlers call the same methods after a choice, so both ways of entry share one set of rules.
    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    connect(b_objeto, &QToolButton::clicked, this, [this] { Executa([this] { b_objetoClick(); }); });
    connect(b_empenho, &QToolButton::clicked, this, [this] { Executa([this] { b_empenhoClick(); }); });
    connect(btn_historico, &QToolButton::clicked, this,
            [this] { Executa([this] { btn_historicoClick(); }); });
    // F3 is caught with an event filter on these three edits, because the key has to open a
    // different lookup depending on which of them has the focus.
    for (QWidget* w :
         {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit4)})
        w->installEventFilter(this);
    // Clicking a lookup button must not pull the focus out of the edit, or the exit check would
    // run on a half-typed code before the lookup opens.
    for (QToolButton* b : {b_objeto, b_empenho, btn_historico})
        b->setFocusPolicy(Qt::NoFocus);
    // after a row is written: the regeneration of a title of an entry note, in the row's
    // transaction
    OnCommit = [this](bool exclusao) {
        // Only writes lead to a regeneration here, not deletions. The flag is set before the call
        // so that the detail screen's state already shows the regeneration as requested.
        if (!exclusao && d->RegeneracaoPendente()) {
            d->m_regeneraCusto = true;
            d->RegeneraCustoNaTransacao();
        }
    };
    resize(640, 360);
}

bool TF_Titulo_Pagar_Detalhe_Custo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        QToolButton* b = watched == DBEdit2   ? b_objeto
                         : watched == DBEdit3 ? b_empenho
                         : watched == DBEdit4 ? btn_historico
                                              : nullptr;
        if (b) {
            // The key counts as handled even when the button is disabled, so F3 on a locked field
            // does nothing instead of reaching the base form.
            if (b->isEnabled())
                b->click();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Const only towards this form: the reference returned is the live row of the detail screen, and
// writing through it changes that row.
TQuery& TF_Titulo_Pagar_Detalhe_Custo::Linha() const {
    return *d->Q_Custo_Titulo_Pagar;
}

TField& TF_Titulo_Pagar_Detalhe_Custo::Campo(const char* nome) const {
    return Linha().FieldByName(QString::fromLatin1(nome));
}

// Collects the parameters that the SQL builders above refer to by name. A new parameter in one of
// them has to be added here too, or the calls that pass this map will not supply it.
QVariantMap TF_Titulo_Pagar_Detalhe_Custo::Valores() const {
    const TField& objeto = Campo("CODIGO_OBJETO_CUSTO");
    // A missing cost object is sent as 0, the value with which EMPENHO_CONTA marks a link without
    // an object.
    QVariantMap v{{QStringLiteral("EMPENHO"), Campo("CODIGO_EMPENHO").AsFloat()},
                  {QStringLiteral("OBJETO"), objeto.IsNull() ? 0.0 : objeto.AsFloat()},
                  {QStringLiteral("EMPRESA"), d->Campo("CODIGO_EMPRESA").AsFloat()}};
    // CONTA_ID reflects the last run of the account rule. Before the rule has run, or when it
    // found no account, 0 is sent.
    if (Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty())
        v.insert(QStringLiteral("CONTA_ID"),
                 Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsFloat());
    else
        v.insert(QStringLiteral("CONTA_ID"), 0.0);
    return v;
}

// Despite its name the column holds a count, not a yes or no. The callers tell 0, 1 and more than
// 1 apart; a closed or empty account query counts as 0.
int TF_Titulo_Pagar_Detalhe_Custo::ObjetosDaConta() const {
    if (!Q_ContaContabil->Active() || Q_ContaContabil->IsEmpty())
        return 0;
    return Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
}

// The edit becomes read-only instead of disabled, so its value can still be focused and copied.
// DBEdit2Exit tests for read-only and skips validation in that state.
void TF_Titulo_Pagar_Detalhe_Custo::HabilitaObjeto(bool habilitar) {
    b_objeto->setEnabled(habilitar);
    DBEdit2->SetReadOnly(!habilitar);
}

// Shows the reason and then aborts the running operation. Callers rely on this: the code after a
// call to Recusa assumes the check has passed.
void TF_Titulo_Pagar_Detalhe_Custo::Recusa(const QString& mensagem, TMsgDlgType tipo, QWidget* foco) {
    MessageDlg(mensagem, tipo, mbOK);
    // Setting the focus is tried only on a widget that can take it; a refusal raised during a save
    // may concern a field that is hidden or locked.
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus();
    Abort();
}

void TF_Titulo_Pagar_Detalhe_Custo::MostraADistribuir(const QString& texto) {
    L_ADistribuir->setText(texto);
}

// --- showing and closing -----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::FormShow() {
    // 1.
    FirstTabField = DBEdit1;
    // The base showing runs first, and the save and new actions are enabled after it so that this
    // form's setting is the one that holds.
    TF_DetailGrid2::FormShow();
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(true);
    // 2.
    plano_contas_unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // Drops the account found for the previously shown row, so the object count and CONTA_ID start
    // at 0 until the rule runs for this one.
    Q_ContaContabil->Close();
    // 3.
    const bool avulso = Campo("ORIGEM").AsString() != QLatin1String("A");
    // Rows with origin A keep their commitment and cost object locked; value, observation and
    // history stay editable.
    for (QWidget* w : QList<QWidget*>{DBEdit3, b_empenho, DBEdit2, b_objeto})
        w->setEnabled(avulso);
    // Undoes the read-only state that the account rule may have left from the row shown before.
    // The rule is applied again below where it concerns this row.
    DBEdit2->SetReadOnly(false);
    // 4.
    if (Linha().State() == dsInsert)
        L_Conta_Contabil->clear();
    else
        DBEdit2Exit();
    // 5.
    if (Linha().State() == dsEdit && Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").Value());
    // 6.
    lblEmpenho->setText(Unificado() ? tr("Conta Contábil") : tr("Empenho"));
    // The label for the linked ledger account is of use only outside the unified chart; inside it
    // the commitment field already holds the account number.
    L_Conta_Contabil->setVisible(!Unificado());
    // 7.
    const QVariant historico = Escalar(S("SELECT VALOR_N FROM KERVA_FIS.PARAMETRO_CONTABIL WHERE NOME = "
                                         "'p$_visualiza_historico_titulo_pagar'"),
                                       {});
    // The history panel appears only when the parameter exists and equals 1; a missing row gives a
    // null and hides it.
    Panelhistorico->setVisible(!historico.isNull() && historico.toDouble() == 1.0);
    MostraADistribuir(d->TextoADistribuir());
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose() {
    TF_DetailGrid2::FormClose();
    // Refreshes the detail screen's totals after the base has closed the form, so that they
    // include the rows changed here.
    d->AbreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick() {
    // Tests the text on screen, not the field, so a cleared edit is caught before the base starts
    // saving.
    if (DBEdit3->text().trimmed().isEmpty())
        Recusa(QStringLiteral("Cadastre um empenho válido!"), mtInformation, DBEdit3);
    TF_DetailGrid2::B_GravaClick();
}

// --- account rule, exits, lookups ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant& empenho) {
    // Applies the ledger account's settings to the row's cost object. An account that uses cost
    // centres and has one linked object fills and locks the object; one that uses them with none
    // or several leaves the choice open; an account without cost centres, or one not found, clears
    // and locks it. It can therefore change the row, and callers should build Valores only
    // afterwards.
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("EMPENHO")).SetAsFloat(empenho.toDouble());
    Q_ContaContabil->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(d->Campo("CODIGO_EMPRESA").AsFloat());
    Q_ContaContabil->Open();
    TQuery& l = Linha();
    // The rule may write to the row, so a row that is only being browsed enters edit state first,
    // even if nothing turns out to change.
    if (l.State() != dsEdit && l.State() != dsInsert)
        l.Edit();
    const bool achou = !Q_ContaContabil->IsEmpty();
    const int centro =
        achou ? Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() : 0;
    // 1.
    if (centro == 1 && ObjetosDaConta() == 1) {
        Campo("CODIGO_OBJETO_CUSTO")
            .SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        Campo("DESCRICAO_OBJETO_CUSTO")
            .SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO")).Value());
        // With a single possible object there is nothing to choose, so the edit and its lookup are
        // closed.
        HabilitaObjeto(false);
        return;
    }
    // 2.
    if (centro != 0) {
        // For a row of origin A the lock set at showing must survive, so only other rows are
        // opened for editing. The object already in the row is kept and checked elsewhere.
        if (Campo("ORIGEM").AsString() != QLatin1String("A"))
            HabilitaObjeto(true);
        return;
    }
    // 3.
    if (!Campo("CODIGO_OBJETO_CUSTO").IsNull())
        Campo("CODIGO_OBJETO_CUSTO").Clear();
    // Code and description are cleared together; a description left alone would go on showing an
    // object the row no longer has.
    if (!Campo("DESCRICAO_OBJETO_CUSTO").IsNull())
        Campo("DESCRICAO_OBJETO_CUSTO").Clear();
    HabilitaObjeto(false);
}

// A disabled field was not edited and an empty one is dealt with by B_GravaClick, so neither is
// looked up here.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit() {
    if (!DBEdit3->isEnabled() || DBEdit3->text().trimmed().isEmpty())
        return;
    // 1.
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").Value());
    // 2.
    const QVariantMap v = Valores();
    // Checks the typed code with the lookup's own statement limited to that code, which covers
    // existence, activity and permission in one query.
    TQuery q;
    q.SQL.SetText(SqlEmpenhos(Unificado(), true));
    BindValues(q, v);
    q.Open();
    if (q.IsEmpty())
        Recusa(Unificado()
                   ? QStringLiteral(
                         "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não "
                         "estar marcada como visível para o módulo financeiro! Verifique o cadastro de "
                         "Conta Contábil!")
                   : QStringLiteral(
                         "Este empenho pode não estar cadastrado ou então não permitido para o "
                         "usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no "
                         "cadastro de empenho!"),
               mtWarning, DBEdit3);
    // 3.
    Campo("DESCRICAO_EMPENHO")
        .SetAsString(QStringLiteral("(") + Campo("CODIGO_EMPENHO").AsString().trimmed() +
                     QStringLiteral(") ") + q.Fields(0).AsString().trimmed());
}

// Shows the account that the database function finds for commitment, company and object. With
// soVinculado the label stays empty unless that exact combination is linked, which suits rows
// whose object is locked and was not checked first.
void TF_Titulo_Pagar_Detalhe_Custo::MostraContaContabil(bool soVinculado) {
    const QVariantMap v = Valores();
    if (soVinculado && !Existe(SqlVinculoEmpenho(false, true), v)) {
        L_Conta_Contabil->clear();
        return;
    }
    // The same account number can exist in the title's company and in its head company; the
    // ordering prefers the title's own.
    const QVariant conta = Escalar(
        S("SELECT CAST(CC.CONTA AS VARCHAR) || ' - ' || CC.DESCRICAO FROM KERVA_FIS.CONTA_CONTABIL CC\n"
          " WHERE CC.CONTA = KERVA_FIN.PROCURA_CONTA_EMPENHO(CAST(:EMPENHO AS NUMERIC),\n"
          "         CAST(:EMPRESA AS NUMERIC), CAST(:OBJETO AS NUMERIC)) AND ") +
            S(ContaDaEmpresa) + S("\n ORDER BY (CC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)) DESC LIMIT 1"),
        v);
    L_Conta_Contabil->setText(conta.toString());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit() {
    // A locked object was set by the account rule or belongs to a row of origin A, so only the
    // account label is refreshed and no refusal can arise from it.
    if (!DBEdit2->isEnabled() || DBEdit2->isReadOnly()) {
        MostraContaContabil(true);
        return;
    }
    // Leaving the object empty is allowed at this point; whether the row may go without one is
    // decided before posting.
    if (DBEdit2->text().trimmed().isEmpty())
        return;
    // 1.
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").Value());
    if (Campo("CODIGO_OBJETO_CUSTO").IsNull())
        return; // the account rule cleared it
    // 2.
    const QVariantMap v = Valores();
    // The account's own list limits the object only when several are linked. With an account of
    // three objects a fourth is refused here, even if the user may use it elsewhere.
    TQuery q;
    q.SQL.SetText(SqlObjetos(Unificado(), ObjetosDaConta() > 1, true));
    BindValues(q, v);
    q.Open();
    if (q.IsEmpty())
        Recusa(Unificado()
                   ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                    "para o usuário, pode não estar ativo ou não pertencer a esta conta "
                                    "contábil! Verifique no cadastro de Conta Contábil!")
                   : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                    "para o usuário, pode não estar ativo ou não pertencer a este empenho! "
                                    "Verifique no cadastro de empenho!"),
               mtWarning, DBEdit2);
    // 3.
    Campo("DESCRICAO_OBJETO_CUSTO").SetAsString(q.Fields(0).AsString());
    // 4.
    MostraContaContabil(false);
}

// A blank code gives a null description. ID_HISTORICO is not touched here, because a typed code
// gets its identifier just before the row is posted.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit() {
    const QString codigo = Campo("CODIGO_HISTORICO").AsString().trimmed();
    const QVariant descricao =
        codigo.isEmpty() ? QVariant()
                         : BuscaValor(QStringLiteral("KERVA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_HISTORICO"), codigo);
    // Writing only on a real difference keeps a plain pass through the field from altering the
    // row.
    if (Campo("DESCRICAO_HISTORICO").Value() != descricao)
        Campo("DESCRICAO_HISTORICO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick() {
    DBEdit2->setFocus();
    if (!F_PesquisaGlobal2)
        throw Exception(tr("Diálogo de pesquisa não disponível"));
    // The list depends on the account of the commitment now in the row, so the rule runs before
    // the object count and the parameters are read for it.
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").Value());
    const QVariant objeto = F_PesquisaGlobal2->Open(SqlObjetos(Unificado(), ObjetosDaConta() > 1, false), 2,
                                                    1, 1, pgWordSearch, Valores());
    // A null means nothing was chosen, and the row keeps its present object.
    if (objeto.isNull())
        return;
    Campo("CODIGO_OBJETO_CUSTO").SetValue(objeto);
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick() {
    DBEdit3->setFocus();
    if (!F_PesquisaGlobal2)
        throw Exception(tr("Diálogo de pesquisa não disponível"));
    // The 2 is the position of the code in the select list, after the description; the history
    // lookup selects the code first and passes 1 instead.
    const QVariant empenho =
        F_PesquisaGlobal2->Open(SqlEmpenhos(Unificado(), false), 2, 1, 1, pgWordSearch, Valores());
    if (empenho.isNull())
        return;
    Campo("CODIGO_EMPENHO").SetValue(empenho);
    // Assigning the field does not fire the edit's exit, so it is called directly to run the
    // account rule and fill in the description.
    DBEdit3Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick() {
    DBEdit4->setFocus();
    if (!F_PesquisaGlobal2)
        throw Exception(tr("Diálogo de pesquisa não disponível"));
    const QVariant codigo = F_PesquisaGlobal2->Open(
        S("SELECT H.CODIGO_HISTORICO \"Código\", H.DESCRICAO \"Descrição\" FROM KERVA_FIS.HISTORICO H"), 1, 2,
        1, pgWordSearch, {});
    if (codigo.isNull())
        return;
    Campo("CODIGO_HISTORICO").SetValue(codigo);
    // The identifier is stored along with the code because the row keeps both; the exit called
    // next adds only the description.
    Campo("ID_HISTORICO")
        .SetValue(BuscaValor(QStringLiteral("KERVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                             QStringLiteral("CODIGO_HISTORICO"), codigo));
    DBEdit4Exit();
}

// --- the row's handlers ----------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarAfterInsert(TQuery& q) {
    // 1.
    q.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KERVA_FIN.SQ_CUSTO_TITULO_PAGAR")));
    // The row is tied to the title by its key, and its own key was already drawn from the
    // sequence, before anything is written.
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(d->Chave());
    // 2. what is left, or the whole value of a title without rows
    d->AbreTotalCusto();
    // Example: a title of 1000.00 with rows adding up to 600.00 proposes 400.00 for the next one;
    // a title without rows proposes the full 1000.00. The user can change the proposal.
    const bool linhas = d->Q_Total_Custo->Active() && !d->Q_Total_Custo->IsEmpty();
    q.FieldByName(QStringLiteral("VALOR"))
        .SetValue(linhas ? d->Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).Value()
                         : d->Campo("VALOR").Value());
}

// Refuses a row when the title falls due too soon after its issue, unless the release check allows
// it. The number of days comes from the stored title, not from the fields on screen.
void TF_Titulo_Pagar_Detalhe_Custo::ChecaMinimoVencimento() {
    TQuery p;
    p.SQL.SetText(S("SELECT P.DIAS_MINIMO_VENCIMENTO,\n"
                    "       CAST(T.DATA_VENCIMENTO AS DATE) - CAST(T.DATA_EMISSAO AS DATE) AS DIAS\n"
                    "  FROM KERVA_FIN.TITULO_PAGAR T\n"
                    "  JOIN KERVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
                    " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"));
    p.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(d->Chave());
    p.Open();
    int minimo = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("DIAS_MINIMO_VENCIMENTO")).AsInteger();
    const int dias = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("DIAS")).AsInteger();
    const QVariant porEmpenho =
        Escalar(S("SELECT MIN(PE.DIAS_MINIMO_VENCIMENTO) FROM KERVA_FIN.PARAMETROS_EMPENHO PE\n"
                  "  JOIN KERVA_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO\n"
                  " WHERE PE.CODIGO_EMPENHO = CAST(:EMPENHO AS NUMERIC)\n"
                  "   AND P.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"),
                Valores());
    // A minimum set for the commitment replaces the company's, even when it is lower. With a
    // company minimum of 10, a commitment value of 0 switches the check off, while a null or a
    // negative value leaves the 10 in force.
    if (!porEmpenho.isNull() && porEmpenho.toInt() >= 0)
        minimo = porEmpenho.toInt();
    // Reaching the minimum is enough: with 5 required, a title of 5 days passes and one of 3 goes
    // on to the release check.
    if (minimo <= 0 || dias >= minimo)
        return;
    // Asked only when the term is too short. A result of 0 means not released; any other value
    // lets the row through.
    const int liberado = VerificaLiberacaoVencimento(
        d->Campo("NUMERO_TITULO").AsString(), UsuarioBanco().trimmed().toUpper(),
        d->Campo("DATA_VENCIMENTO").AsDateTime(), d->Campo("CODIGO_FORNECEDOR").AsFloat(),
        d->Campo("CODIGO_EMPRESA").AsFloat());
    if (liberado == 0)
        Recusa(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo) +
                   QStringLiteral(" dias!"),
               mtInformation);
}

// Runs the unified chart's checks against the commitment code as it stands at posting. The account
// rule goes first because it may replace or clear the object, and so Valores is built anew for
// each query here instead of reusing the map from the pre-post check.
void TF_Titulo_Pagar_Detalhe_Custo::ChecaUnificado() {
    // 1.
    verifica_conta_contabil(Campo("CODIGO_EMPENHO").Value());
    // 2.
    if (ObjetosDaConta() >= 1) {
        // An account with linked objects does not accept a row without one, and the object must be
        // both linked and active. The user's own permissions are not part of this test.
        const bool permitido =
            !Campo("CODIGO_OBJETO_CUSTO").IsNull() &&
            Existe(S("SELECT 1 FROM KERVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                     "  JOIN KERVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
                     " WHERE X.CODIGO_CONTA_CONTABIL = CAST(:CONTA_ID AS NUMERIC)\n"
                     "   AND X.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS NUMERIC) AND O.ATIVO = 1"),
                   Valores());
        if (!permitido)
            Recusa(
                QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
                               "Rateio! "),
                mtError);
    }
    // 3.
    if (Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
        Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0 &&
        !Campo("CODIGO_OBJETO_CUSTO").IsNull())
        Campo("CODIGO_OBJETO_CUSTO").Clear();
    // 4.
    if (!Campo("CODIGO_EMPENHO").IsNull() && !Existe(SqlEmpenhos(true, true), Valores()))
        Recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário "
                              "configurá-la no cadastro de Plano de Contas! "),
               mtError);
}

// Refuses the row at the first rule it breaks, in the numbered order, so the order decides which
// message the user sees. The cheap setting and state reads come first, and the history identifier
// is written last, once every refusal is behind.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforePost(TQuery& q) {
    const bool unificado = Unificado() || d->plano_contas_unificado == 1;
    // The count belongs to the account query as it stands on entry; several checks below apply in
    // the unified chart only when more than one object is linked.
    const bool varios = ObjetosDaConta() > 1;
    const bool comObjeto = !q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull();
    // Taken once and shared by steps 1 to 5, none of which changes the row.
    const QVariantMap v = Valores();
    const bool metodoC =
        LeConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");

    // 1. (a row without a cost object counts the commitment's link without one, cost object 0)
    if (!metodoC) {
        // Outside the unified chart the commitment needs a link through one of the user's objects.
        // A row without an object also passes if the commitment is linked with object 0, which
        // belongs to no particular user.
        if (!unificado && !Existe(SqlVinculoEmpenho(true, false), v) &&
            !(!comObjeto && Existe(SqlVinculoEmpenho(false, true), v)))
            Recusa(QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"), mtWarning);
        if (unificado && varios && !Existe(SqlVinculoConta(true, true, false), v))
            Recusa(QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"), mtWarning);
    }
    // 2. and 4.: the cost object assigned to the user and linked
    const auto objetoPermitido = [&] {
        return unificado ? Existe(SqlVinculoConta(true, true, true), v)
                         : Existe(SqlVinculoEmpenho(true, true), v);
    };
    // This test is skipped under METODO_C, but step 4 repeats it without that exception, so the
    // object's permission is checked under either setting.
    if (!metodoC && comObjeto && (!unificado || varios) && !objetoPermitido())
        Recusa(unificado
                   ? QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não "
                                    "configurado para a conta, verifique no Plano de Contas Unificado, aba "
                                    "Objeto Custo!")
                   : QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"),
               mtWarning);
    // 3.
    if (!unificado) {
        // The link is tested here without regard to the user, but the commitment must be active
        // and financial. The extra condition attaches to the WHERE clause that the builder leaves
        // open.
        const bool ok = Existe(SqlVinculoEmpenho(false, true) +
                                   S("\n   AND EXISTS (SELECT 1 FROM KERVA_GER.EMPENHO E\n"
                                     "                WHERE E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
                                     "                  AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1)"),
                               v);
        if (!ok)
            Recusa(QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"),
                   mtWarning);
    } else if (varios && !Existe(SqlVinculoConta(false, false, true), v)) {
        Recusa(QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"),
               mtWarning);
    }
    // 4.
    if (comObjeto && (!unificado || varios) && !objetoPermitido())
        Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
    // 5.
    if (!Existe(S("SELECT 1 FROM KERVA_GER.EMPENHO E\n"
                  "  JOIN KERVA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO\n"
                  " WHERE E.CODIGO_EMPENHO = CAST(:EMPENHO AS NUMERIC) AND G.TIPO IN ('D', 'I')"),
                v))
        Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não "
                              "Operacionais' !"),
               mtError);
    // 6.
    ChecaMinimoVencimento();
    // 7.
    if (unificado)
        ChecaUnificado();
    // 8.
    if (d->TravaNotaEntrada()) {
        // Compares with the value the row had before editing. Null against a value counts as a
        // change, null against null does not, and two values are compared as numbers, so null and
        // 0 differ.
        const auto mudou = [&q](const char* c) {
            const TField& f = q.FieldByName(QString::fromLatin1(c));
            const QVariant antes = f.OldValue();
            if (f.IsNull() || antes.isNull())
                return f.IsNull() != antes.isNull();
            return f.AsFloat() != antes.toDouble();
        };
        // For a title locked to its entry note, new rows and changes of commitment or cost object
        // are refused, while value, observation and history can still be altered.
        if (q.State() == dsInsert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            Recusa(QStringLiteral(
                       "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos "
                       "originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira "
                       "da Nota!"),
                   mtError);
    }
    // 9.
    const QString historico = q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString().trimmed();
    q.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(historico.isEmpty()
                      ? QVariant()
                      : BuscaValor(QStringLiteral("KERVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                   QStringLiteral("CODIGO_HISTORICO"), historico));
}

// Removing a row would change the distribution as much as adding one, so the entry note's lock
// applies to deletion as well; other titles may drop rows freely as far as this handler is
// concerned.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforeDelete(TQuery&) {
    if (d->TravaNotaEntrada())
        Recusa(
            QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos "
                           "originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira "
                           "da Nota!"),
            mtError);
}
