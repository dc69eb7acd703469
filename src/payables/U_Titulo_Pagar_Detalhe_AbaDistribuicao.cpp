// Tab "Distribuição Financeira" of the payable detail screen: the title's cost distribution rows
// with their totals, the add, change and delete buttons (and the base popup menu PopupMenu2),
// the title value against what is distributed, and the distribution-table panel of the unified
// chart of accounts; the permission to change the rows, the regeneration of the rows of titles
// of entry notes and the check that the stored rows add up to the title's value.

#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"
#include "payables/regras/RegrasParcelas.h"
#include "util/RegrasModalidade.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

namespace {

// Keeps the cost rows of a title and their totals in step with the title itself.
// CriaAbaDistribuicao builds the queries and wires the events: opening or moving in the rows
// reopens the totals, and opening the totals refreshes the amount still to distribute, here and on
// the cost screen. The button handlers check the permission, save the title where needed, hand the
// row to the cost screen and reopen the rows. Regeneration for entry notes shares the flag
// m_regeneraCusto with the title's save, which runs it through OnCommit. Verifica_Rateio compares
// the stored rows with the title's value.
QString SqlCusto() {
    // The cost object is optional: without one its description stays null, where with one it reads
    // like "(12) Name". The commitment is an inner join, so a row needs an existing CODIGO_EMPENHO
    // to be listed.
    return QStringLiteral(R"SQL(SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO,
       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.OBSERVACAO, C.ID_HISTORICO, C.ORIGEM,
       CAST(CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN NULL
                 ELSE '(' || TRIM(CAST(C.CODIGO_OBJETO_CUSTO AS VARCHAR)) || ') ' || TRIM(O.DESCRICAO)
            END AS VARCHAR(120)) AS DESCRICAO_OBJETO_CUSTO,
       CAST('(' || TRIM(CAST(E.CODIGO_EMPENHO AS VARCHAR)) || ') ' || TRIM(E.DESCRICAO)
            AS VARCHAR(120)) AS DESCRICAO_EMPENHO,
       H.CODIGO_HISTORICO, H.DESCRICAO AS DESCRICAO_HISTORICO
  FROM KERVA_FIN.CUSTO_TITULO_PAGAR C
  JOIN KERVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
  LEFT JOIN KERVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
  LEFT JOIN KERVA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO
 WHERE C.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
 ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR)SQL");
}

// The join repeats the title's value on each cost row, so MAX takes it once where SUM would
// multiply it. A title of 1000 with rows of 300 and 200 gives 500 distributed and 500 to
// distribute; rows above the title's value give a negative remainder. With no cost rows the query
// returns no row at all, a case TextoADistribuir and b_excluiClick handle themselves.
QString SqlTotalCusto() {
    return QStringLiteral(
        R"SQL(SELECT SUM(C.VALOR) AS VALOR_DISTRIBUIDO, MAX(T.VALOR) - SUM(C.VALOR) AS A_DISTRIBUIR
  FROM KERVA_FIN.CUSTO_TITULO_PAGAR C
  JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR
 WHERE C.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)
 GROUP BY C.SEQUENCIAL_TITULO_PAGAR)SQL");
}

// Writes the statements that carry grid changes to the base table, since the query is a join. A
// null VALOR is stored as 0. ORIGEM and the joined descriptions are read by SqlCusto but not
// written here, so a new column in that query needs adding to both InsertSQL and ModifySQL if it
// is to be saved.
void EscreveAtualizacaoCusto(TUpdateSQL& u) {
    u.InsertSQL.SetText(QStringLiteral(
        "INSERT INTO KERVA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,\n"
        "       CODIGO_EMPENHO, VALOR, ID_CUSTO_TITULO_PAGAR, OBSERVACAO, ID_HISTORICO)\n"
        "VALUES (CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC), CAST(:CODIGO_OBJETO_CUSTO AS NUMERIC),\n"
        "        CAST(:CODIGO_EMPENHO AS NUMERIC), COALESCE(CAST(:VALOR AS NUMERIC), 0),\n"
        "        CAST(:ID_CUSTO_TITULO_PAGAR AS NUMERIC), CAST(:OBSERVACAO AS VARCHAR),\n"
        "        CAST(:ID_HISTORICO AS NUMERIC))"));
    // The row is found by OLD_ID_CUSTO_TITULO_PAGAR, the key as it was read, apart from the values
    // being written.
    u.ModifySQL.SetText(
        QStringLiteral("UPDATE KERVA_FIN.CUSTO_TITULO_PAGAR\n"
                       "   SET SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC),\n"
                       "       CODIGO_OBJETO_CUSTO = CAST(:CODIGO_OBJETO_CUSTO AS NUMERIC),\n"
                       "       CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS NUMERIC),\n"
                       "       VALOR = COALESCE(CAST(:VALOR AS NUMERIC), 0),\n"
                       "       OBSERVACAO = CAST(:OBSERVACAO AS VARCHAR),\n"
                       "       ID_HISTORICO = CAST(:ID_HISTORICO AS NUMERIC)\n"
                       " WHERE ID_CUSTO_TITULO_PAGAR = CAST(:OLD_ID_CUSTO_TITULO_PAGAR AS NUMERIC)"));
    u.DeleteSQL.SetText(
        QStringLiteral("DELETE FROM KERVA_FIN.CUSTO_TITULO_PAGAR\n"
                       " WHERE ID_CUSTO_TITULO_PAGAR = CAST(:OLD_ID_CUSTO_TITULO_PAGAR AS NUMERIC)"));
}

// F3 in the table edit clicks the table lookup button.
class TeclaF3 : public QObject {
public:
    // The edit is passed as the owner, so Qt destroys the filter together with it.
    TeclaF3(QObject* dono, QToolButton* botao) : QObject(dono), m_botao(botao) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            if (m_botao->isEnabled())
                m_botao->click();
            // F3 is consumed even when the button is disabled, so the edit does not get the key in
            // that case either.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton* m_botao;
};

// Shows the message and then leaves by Abort. Because it does not return, the code after a call
// can rely on the refused condition being false.
[[noreturn]] void Recusa(const QString& mensagem, TMsgDlgType tipo) {
    MessageDlg(mensagem, tipo, mbOK);
    Abort();
}

} // namespace

// Builds the tab, its datasets and their events. PageControl1 and the actions Adiciona1, Modifica1
// and Exclui1 are used directly, so they must exist before this call.
void TF_Titulo_Pagar_Detalhe::CriaAbaDistribuicao() {
    TabSheet3 = Nomeado(new QWidget, "TabSheet3");
    PageControl1->addTab(TabSheet3, tr("Distribuição Financeira"));

    Q_Custo_Titulo_Pagar = Consulta(this, "Q_Custo_Titulo_Pagar", SqlCusto());
    // The update object is attached to the query before its three statements are filled in, and
    // both happen before the rows are first opened.
    Upd_Custo_Titulo_Pagar = Atualizacao(this, "Upd_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar);
    EscreveAtualizacaoCusto(*Upd_Custo_Titulo_Pagar);
    DS_Custo_Titulo_Pagar = Fonte(this, "DS_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar);
    Q_Total_Custo = Consulta(this, "Q_Total_Custo", SqlTotalCusto());
    DS_Total_Custo = Fonte(this, "DS_Total_Custo", Q_Total_Custo);

    auto* v = LayoutAba(TabSheet3);
    auto* botoes = new QHBoxLayout;
    b_adiciona = BotaoAba(TabSheet3, "b_adiciona", tr("A&diciona"), QStringLiteral("list-add"));
    b_modifica = BotaoAba(TabSheet3, "b_modifica", tr("M&odifica"), QStringLiteral("document-edit"));
    b_exclui = BotaoAba(TabSheet3, "b_exclui", tr("E&xclui"), QStringLiteral("list-remove"));
    botoes->addWidget(b_adiciona);
    botoes->addWidget(b_modifica);
    botoes->addWidget(b_exclui);
    botoes->addStretch(1);

    pnlTabela = Nomeado(new QFrame(TabSheet3), "pnlTabela");
    {
        auto* h = new QHBoxLayout(pnlTabela);
        h->setContentsMargins(0, 0, 0, 0);
        Edit2 = Nomeado(new TDBEdit(pnlTabela), "Edit2");
        Edit2->setFixedWidth(70);
        SpeedButton4 = BotaoPesquisa(pnlTabela, "SpeedButton4");
        Label44 = Rotulo(pnlTabela, "Label44", QString());
        Label44->setMinimumWidth(200);
        SpeedButton5 = BotaoAba(pnlTabela, "SpeedButton5", tr("Importar"), QStringLiteral("document-import"));
        h->addWidget(Rotulo(pnlTabela, "lblTabela", tr("Tabela")));
        h->addWidget(Edit2);
        h->addWidget(SpeedButton4);
        h->addWidget(Label44);
        h->addWidget(SpeedButton5);
    }
    // The panel starts hidden, which keeps the table number and the import button out of reach
    // until it is shown.
    pnlTabela->hide();
    botoes->addWidget(pnlTabela);
    v->addLayout(botoes);

    DBGrid2 = Grade(TabSheet3, "DBGrid2", DS_Custo_Titulo_Pagar);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt reports the position for a scroll area in viewport coordinates, so it is mapped from the
    // viewport. Mapping from the grid would shift the menu by the size of the headers.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGrid2->viewport()->mapToGlobal(p)); });
    // Adding the actions to the grid lets their shortcuts work while it has the focus, besides
    // their place in the menu.
    DBGrid2->addActions({Adiciona1, Modifica1, Exclui1});
    const ColunaGrade colunas[] = {{"VALOR", "Valor", 110},
                                   {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 280},
                                   {"DESCRICAO_EMPENHO", "Empenho", 320}};
    Colunas(DBGrid2, colunas);
    v->addWidget(DBGrid2, 1);

    auto* rodape = new QHBoxLayout;
    lblValorTituloCusto = Rotulo(TabSheet3, "lblValorTituloCusto", tr("Valor Título"));
    dbtValorTituloCusto = Texto(TabSheet3, "dbtValorTituloCusto", FonteTitulo(this), "VALOR", 110);
    lblDistribuido = Rotulo(TabSheet3, "lblDistribuido", tr("Distribuído"));
    dbtDistribuido = Texto(TabSheet3, "dbtDistribuido", DS_Total_Custo, "VALOR_DISTRIBUIDO", 110);
    lblADistribuir = Rotulo(TabSheet3, "lblADistribuir", tr("A Distribuir"));
    // A plain label instead of a bound text, because the amount does not always come from
    // Q_Total_Custo: with no cost rows it is the title's own value.
    L_ADistribuir = Rotulo(TabSheet3, "L_ADistribuir", QString());
    L_ADistribuir->setFrameShape(QFrame::StyledPanel);
    L_ADistribuir->setFrameShadow(QFrame::Sunken);
    L_ADistribuir->setMinimumWidth(110);
    for (QLabel* t :
         {static_cast<QLabel*>(dbtValorTituloCusto), static_cast<QLabel*>(dbtDistribuido), L_ADistribuir})
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rodape->addStretch(1);
    for (QWidget* w : QList<QWidget*>{lblValorTituloCusto, dbtValorTituloCusto, lblDistribuido,
                                      dbtDistribuido, lblADistribuir, L_ADistribuir})
        rodape->addWidget(w);
    v->addLayout(rodape);

    // the rows' handlers, the totals after every move, the buttons
    Q_Custo_Titulo_Pagar->AfterOpen = [this](TQuery& q) {
        if (TField* f = q.FindField(QStringLiteral("VALOR")))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        if (MainTable && MainTable->Active() && !MainTable->IsEmpty())
            AbreTotalCusto();
    };
    // Runs at each move in the rows, so the totals query is executed again each time. The tests
    // keep it from running while there is no title to take the key from.
    Q_Custo_Titulo_Pagar->AfterScroll = [this](TQuery&) {
        if (MainTable && MainTable->Active() && !MainTable->IsEmpty())
            AbreTotalCusto();
    };
    // The row events are handled by the cost screen. They reach it through Custo(), which creates
    // the screen if it does not exist yet, so these events work before the user has opened it.
    Q_Custo_Titulo_Pagar->AfterInsert = [this](TQuery& q) { Custo()->Q_Custo_Titulo_PagarAfterInsert(q); };
    Q_Custo_Titulo_Pagar->BeforePost = [this](TQuery& q) { Custo()->Q_Custo_Titulo_PagarBeforePost(q); };
    Q_Custo_Titulo_Pagar->BeforeDelete = [this](TQuery& q) { Custo()->Q_Custo_Titulo_PagarBeforeDelete(q); };
    // The totals follow the title's own mask in MASCARA, or two decimals when it is blank. The
    // formats are set before TextoADistribuir is called, as it returns the formatted text of
    // A_DISTRIBUIR.
    Q_Total_Custo->AfterOpen = [this](TQuery&) {
        const QString mascara = Campo("MASCARA").AsString().trimmed();
        const QString formato = mascara.isEmpty() ? QStringLiteral("##,###,##0.00") : mascara;
        for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            if (TField* f = Q_Total_Custo->FindField(QString::fromLatin1(c)))
                f->SetDisplayFormat(formato);
        L_ADistribuir->setText(TextoADistribuir());
        // Tests the pointer and does not call Custo(), so that refreshing the totals does not
        // create the cost screen.
        if (m_custo)
            m_custo->MostraADistribuir(TextoADistribuir());
    };
    // the regeneration asked for during a save of the title runs after the title's update, in
    // the save's transaction
    OnCommit = [this](bool exclusao) {
        if (!exclusao)
            RegeneraCustoNaTransacao();
    };

    // The buttons, the menu actions and the double click end in the same three handlers, so a
    // permission check placed there covers each way in.
    connect(b_adiciona, &QToolButton::clicked, this, [this] { Executa([this] { b_adicionaClick(); }); });
    connect(b_modifica, &QToolButton::clicked, this, [this] { Executa([this] { b_modificaClick(); }); });
    connect(b_exclui, &QToolButton::clicked, this, [this] { Executa([this] { b_excluiClick(); }); });
    connect(Adiciona1, &QAction::triggered, this, [this] { Executa([this] { b_adicionaClick(); }); });
    connect(Modifica1, &QAction::triggered, this, [this] { Executa([this] { b_modificaClick(); }); });
    connect(Exclui1, &QAction::triggered, this, [this] { Executa([this] { b_excluiClick(); }); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this,
            [this] { Executa([this] { b_modificaClick(); }); });
    Edit2->installEventFilter(new TeclaF3(Edit2, SpeedButton4));
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton5Click(); }); });
    // entering the tab regenerates the rows of a title of an entry note
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabSheet3 && MainTable && MainTable->Active() &&
            !MainTable->IsEmpty() && isVisible())
            Executa([this] { GeraCustoTituloPagar(); });
    });
}

// --- the screens ---------------------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Custo* TF_Titulo_Pagar_Detalhe::Custo() {
    // Created at the first request and kept for later ones. A null m_custo therefore means the
    // screen has not been needed so far, which the totals handler relies on.
    if (!m_custo)
        m_custo = CriaForm<TF_Titulo_Pagar_Detalhe_Custo>(this);
    return m_custo;
}

TF_GerarParcelasContasPagar* TF_Titulo_Pagar_Detalhe::GerarParcelas() {
    // The same creation on demand; Verifica_Rateio tests m_gerarParcelas directly so as not to
    // create the screen.
    if (!m_gerarParcelas)
        m_gerarParcelas = CriaForm<TF_GerarParcelasContasPagar>(this);
    return m_gerarParcelas;
}

// --- totals ----------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::AbreTotalCusto() {
    AbreParaTitulo(Q_Total_Custo, "SEQUENCIAL_TITULO_PAGAR");
}

// Gives the remainder from the totals when there is a totals row. When there is none, nothing has
// been distributed and the whole value of the title is still due: a title of 1000 without rows
// shows 1000. Without a current title the text is empty.
QString TF_Titulo_Pagar_Detalhe::TextoADistribuir() const {
    if (Q_Total_Custo->Active() && !Q_Total_Custo->IsEmpty())
        return Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).DisplayText();
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return QString();
    return Campo("VALOR").DisplayText();
}

// Reads the value from the database, while Campo("VALOR") may hold an edit not saved yet. Callers
// compare the two in cents to learn whether the value has changed since the last save, which keeps
// rounding noise in a double from counting as a change.
QVariant TF_Titulo_Pagar_Detalhe::ValorGravado() const {
    return Escalar(QStringLiteral("SELECT VALOR FROM KERVA_FIN.TITULO_PAGAR\n"
                                  " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"),
                   {{QStringLiteral("CHAVE"), Chave()}});
}

// --- permission and buttons ------------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::PermiteAlterarDistribuicao(int operacao) {
    // The operation code, 0 to add, 1 to change and anything else to delete, selects the verb of
    // the messages. The rules below are the same for the three.
    const QString palavra = operacao == 0   ? QStringLiteral("adicionar")
                            : operacao == 1 ? QStringLiteral("alterar")
                                            : QStringLiteral("excluir");
    TQuery f;
    f.SQL.SetText(QStringLiteral("SELECT PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO\n"
                                 "  FROM KERVA_RH.FUNCIONARIO WHERE USERNAME = kerva.usuario()"));
    f.Open();
    // 1.
    if (f.IsEmpty() || f.FieldByName(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para ") + palavra +
                       QStringLiteral(" a Distribuição Financeira !"),
                   mtInformation, mbOK);
        return false;
    }
    // 2.-4.
    if (LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return true;
    const QString situacao = Campo("SITUACAO_APROVACAO").AsString();
    if (situacao != QLatin1String("A") && situacao != QLatin1String("V"))
        return true;
    if (Origem() == QLatin1String("P"))
        return true;
    if (f.FieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para ") + palavra +
                       QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                   mtInformation, mbOK);
        return false;
    }
    return true;
}

namespace {

// Reopens the rows and their totals when the cost screen is done, also after an error.
struct ReabreCusto {
    TF_Titulo_Pagar_Detalhe* d;
    // The work sits in the destructor so that it runs on each way out of the scope. A named
    // variable delays it to the end of the block, and a temporary such as ReabreCusto{this}; runs
    // it at once. Exceptions are caught because one leaving a destructor ends the program.
    ~ReabreCusto() {
        try {
            d->Q_Custo_Titulo_Pagar->Close();
            // The key is taken from MainTable at this moment and not when the object was built, so
            // a title saved in between is reopened under its current key.
            d->Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
                .SetAsFloat(d->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat());
            d->Q_Custo_Titulo_Pagar->Open();
            d->AbreTotalCusto();
        } catch (...) {
            // the error of the row comes first; the rows are reopened on the next showing
        }
    }
};

} // namespace

// Adds a cost row through the cost screen. Without the permission it ends before touching the
// title.
void TF_Titulo_Pagar_Detalhe::b_adicionaClick() {
    // 1.
    if (!PermiteAlterarDistribuicao(0))
        return;
    // 2.
    TQuery& t = Titulo();
    // Compared in cents, so 100.00 and a double a hair away from it count as the same value.
    const bool alterado = kerva::Centavos(Campo("VALOR").Value()) != kerva::Centavos(ValorGravado());
    if (t.State() == dsInsert || alterado || t.State() == dsEdit) {
        // The title is saved before the cost screen opens, because the cost row refers to it by
        // its key. The save can leave the title out of editing, hence the Edit() that follows.
        Gravar();
        if (!Editando())
            t.Edit();
        // Declared before the call so that the rows are reopened even if the cost screen raises an
        // error.
        ReabreCusto reabre{this};
        Custo()->NovoRegistro(*Q_Custo_Titulo_Pagar);
    }
    // 3.
    if (!Editando())
        t.Edit();
    desabilita_origem_avulso();
}

// Also reached from the menu and from a double click on the grid. Those do not follow the state of
// the button by themselves, so isEnabled() is tested here.
void TF_Titulo_Pagar_Detalhe::b_modificaClick() {
    // 1.
    if (!PermiteAlterarDistribuicao(1) || !b_modifica->isEnabled())
        return;
    if (!Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty())
        return;
    // 2.
    if (Titulo().State() == dsInsert ||
        kerva::Centavos(Campo("VALOR").Value()) != kerva::Centavos(ValorGravado())) {
        // The key of the selected row is noted before the save, which may move the cursor or
        // reopen the rows. Locate goes back to it, so that the cost screen gets the row the user
        // chose.
        const QVariant linha =
            Q_Custo_Titulo_Pagar->FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).Value();
        Gravar();
        Q_Custo_Titulo_Pagar->Locate(QStringLiteral("ID_CUSTO_TITULO_PAGAR"), linha);
    }
    // 3.
    ReabreCusto reabre{this};
    Custo()->AlteraRegistro(*Q_Custo_Titulo_Pagar);
}

// Deletes the selected row, then warns about what is left to distribute. The totals have to be
// reopened between the two, since the warning reads them.
void TF_Titulo_Pagar_Detalhe::b_excluiClick() {
    // 1.
    if (!PermiteAlterarDistribuicao(2))
        return;
    if (!Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty())
        return;
    // 2.
    Custo()->ExcluiRegistro(*Q_Custo_Titulo_Pagar);
    // 3.
    AbreTotalCusto();
    // In this case the deletion stands and the warnings are skipped; Verifica_Rateio uses the same
    // condition to skip its check.
    if (aprovacao && !altera_distribuicao)
        return;
    // With the last row gone the totals query has no row, so the missing amount is the title's
    // value. Otherwise it comes from A_DISTRIBUIR: a title of 1000 with 700 left in the rows warns
    // of 300. A zero or negative remainder gives no warning.
    if (Q_Custo_Titulo_Pagar->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Faltam ") + Campo("VALOR").DisplayText() +
                       QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
                   mtWarning, mbOK);
    } else if (!Q_Total_Custo->IsEmpty() &&
               Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat() > 0) {
        MessageDlg(QStringLiteral("Atenção! Faltam ") +
                       Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).DisplayText() +
                       QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
                   mtWarning, mbOK);
    }
}

// --- distribution-table import ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click() {
    // 1.
    TQuery& t = Titulo();
    if (t.State() == dsInsert || kerva::Centavos(Campo("VALOR").Value()) != kerva::Centavos(ValorGravado()) ||
        (t.State() == dsEdit && Campo("DATA_BAIXA").IsNull())) {
        // The qualified name calls the version of TF_DetailGrid2 directly, passing over an
        // override further down the hierarchy.
        TF_DetailGrid2::Grava();
        if (!Editando())
            t.Edit();
    }
    // 2.
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    // toLongLong clears the flag for text such as "12a" and for a number too large for 64 bits.
    // Zero and negative numbers convert well, so they need the second test.
    bool numero = false;
    const qlonglong tabela = texto.toLongLong(&numero);
    if (!numero || tabela <= 0)
        Recusa(QStringLiteral("Tabela de Rateio inválida: informe o número da tabela."), mtError);
    // Has to stay ahead of the question, which quotes the text of Label44.
    Edit2Exit();
    // 3.
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") +
                       Label44->text() + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    TDatabase& db = t.Database();
    // The procedure runs in a transaction of its own. On an error the rollback undoes its work,
    // and the rethrow lets the caller report it and skips the reopening below.
    try {
        db.StartTransaction();
        TQuery p;
        p.SQL.SetText(QStringLiteral(
            "CALL KERVA_GER.PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(\n"
            "  CAST(:P_ID_TABELA_RATEIO AS NUMERIC), CAST(:P_SEQUENCIAL_TITULO_PAGAR AS NUMERIC))"));
        p.ParamByName(QStringLiteral("P_ID_TABELA_RATEIO")).SetAsFloat(double(tabela));
        p.ParamByName(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(Chave());
        p.ExecSQL();
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
    // The temporary is destroyed at the end of this statement, so the rows and totals are reopened
    // here, after the commit.
    ReabreCusto{this};
}

// --- regeneration of the rows of titles of entry notes ------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::RegeneracaoPendente() {
    // Regeneration is due when the title comes from an entry note, its rows are missing or its
    // value differs from the stored one, and its issue date is not before the cut-off in the
    // configuration.
    if (Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull())
        return false;
    // A closed query counts as having no rows. In that case the value is not compared.
    const bool semLinhas = !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty();
    if (!semLinhas && kerva::Centavos(Campo("VALOR").Value()) == kerva::Centavos(ValorGravado()))
        return false;
    // A missing or unreadable cut-off date turns the regeneration off.
    const QVariant corte = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    if (corte.isNull() || !corte.toDate().isValid())
        return false;
    // The cut-off day itself is included: with a cut-off of 1 March, a title issued on 1 March
    // qualifies and one of 28 February does not.
    return corte.toDate() <= Campo("DATA_EMISSAO").AsDate();
}

// Regenerates the cost rows by one of three routes: left to a save already under way, through a
// new save of the title, or in a transaction opened here. m_regeneraCusto carries the request to
// RegeneraCustoNaTransacao in each of them.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    // 1.
    if (DBEdit7->hasFocus() && dbMultaPerc->isEnabled() && dbMultaPerc->isVisible())
        dbMultaPerc->setFocus();
    // a view-only opening writes nothing
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty() || NO_Update || AtivaOuDesativa == 0)
        return;
    // 2.
    if (!RegeneracaoPendente())
        return;
    // 3.-4. The new value reaches the database only through the title's save, and the rows are
    // regenerated inside that save's transaction after the title's update: a refused save
    // changes nothing.
    TQuery& t = Titulo();
    // Must be set before the save starts, since OnCommit does nothing without it.
    m_regeneraCusto = true;
    // Updates pending without an edit in progress mean the title is posted but not yet written.
    // The flag is left set on this return, because the save under way still has to find it.
    if (!Editando() && t.UpdatesPending())
        return; // posted inside a save: the save runs it after the title's update
    TDatabase& db = t.Database();
    try {
        // While editing, Gravar provides the transaction and OnCommit calls the procedure inside
        // it. Otherwise there is no save to join, so the transaction is opened here and the
        // procedure is called directly.
        if (Editando()) {
            Gravar();
        } else {
            db.StartTransaction();
            RegeneraCustoNaTransacao();
            db.Commit();
        }
    } catch (...) {
        // Withdraws the request, or the next save of the title would regenerate rows nobody asked
        // for.
        m_regeneraCusto = false;
        db.Rollback();
        throw;
    }
    // Covers a save that ended without reaching OnCommit; after a normal run the flag is already
    // false.
    m_regeneraCusto = false;
    // 5.
    ReabreCusto{this};
}

// Calls the database procedure that builds the rows from the entry note. It opens no transaction,
// so the caller must have one in progress.
void TF_Titulo_Pagar_Detalhe::RegeneraCustoNaTransacao() {
    // OnCommit comes here at each save that is not a deletion, so the flag separates the requested
    // runs from ordinary saves.
    if (!m_regeneraCusto)
        return;
    // Cleared before the call, so one request gives one attempt even if the procedure fails.
    m_regeneraCusto = false;
    TQuery p;
    p.SQL.SetText(QStringLiteral(
        "CALL KERVA_MAT.PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR(\n"
        "  CAST(:NOTA AS NUMERIC), CAST(:TITULO AS NUMERIC), CAST(:VENCIMENTO AS TIMESTAMP))"));
    p.ParamByName(QStringLiteral("NOTA")).SetAsFloat(Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    p.ParamByName(QStringLiteral("TITULO")).SetAsFloat(Chave());
    p.ParamByName(QStringLiteral("VENCIMENTO")).SetValue(Campo("DATA_VENCIMENTO").Value());
    p.ExecSQL();
}

// True for a title of origin M whose entry note also has origin M and was entered on or after the
// cut-off date. RegeneracaoPendente reads the same setting but measures it against the title's
// issue date, so the two can differ for one title. A missing note, entry date or valid cut-off
// gives false.
bool TF_Titulo_Pagar_Detalhe::TravaNotaEntrada() const {
    if (Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull() || Origem() != QLatin1String("M"))
        return false;
    const QVariant corte = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    if (corte.isNull() || !corte.toDate().isValid())
        return false;
    TQuery n;
    n.SQL.SetText(QStringLiteral("SELECT ORIGEM, DATA_ENTRADA FROM KERVA_MAT.NOTA_ENTRADA\n"
                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS NUMERIC)"));
    n.ParamByName(QStringLiteral("NOTA")).SetAsFloat(Campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    n.Open();
    if (n.IsEmpty() || n.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M") ||
        n.FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull())
        return false;
    return corte.toDate() <= n.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate();
}

// --- total check ------------------------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    // The result true means there is nothing to object to, which includes the cases where the
    // check does not apply. False is returned after the user has seen the message.
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return true;
    if (AtivaOuDesativa != 1 || Campo("VALOR").AsFloat() == 0)
        return true;
    const QVariant obrigatorio =
        Escalar(QStringLiteral("SELECT OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM KERVA_FIN.ESPECIE_TITULO\n"
                               " WHERE CODIGO_ESPECIE = :ESPECIE"),
                {{QStringLiteral("ESPECIE"), Campo("CODIGO_ESPECIE").AsString()}});
    // A species that is not found or has no setting converts to 0, so the distribution is then not
    // mandatory.
    if (obrigatorio.toInt() != 1 || (aprovacao && !altera_distribuicao))
        return true;
    // 1.-2. the stored rows against the title's value, at two decimals through their texts
    const double distribuido =
        Escalar(QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) FROM KERVA_FIN.CUSTO_TITULO_PAGAR\n"
                               " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"),
                {{QStringLiteral("CHAVE"), Chave()}})
            .toDouble();
    const double valor = Campo("VALOR").AsFloat();
    if (kerva::payables::RateioConfere(valor, distribuido))
        return true;
    // Resets the number on the installment screen if that screen exists; a null pointer means
    // there is nothing to reset.
    if (m_gerarParcelas)
        m_gerarParcelas->v_new_sequencial = 0;
    // The title is put back into editing before the message, so the user can correct it straight
    // after closing the box.
    if (!Editando())
        Titulo().Edit();
    MessageDlg(QStringLiteral("O total do rateio custo ( ") + kerva::payables::TextoRateio(distribuido) +
                   QStringLiteral(" ) não confere com o \r\nvalor do título ( ") +
                   kerva::payables::TextoRateio(valor) + QStringLiteral(" ) !"),
               mtError, mbOK);
    return false;
}
