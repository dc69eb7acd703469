// Tab "Anexos" of the payable detail screen: the list of the title's attachments (descriptions and
// file names, never their bytes) with the add, change and delete buttons and their popup items;
// a click on a file name opens the stored file with the system's program.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include "host/Funcoes.h"
#include "payables/AnexoArquivo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

using namespace kerva::payables::detalhe;

// Builds the attachment list and routes the ways of acting on it (buttons, popup items, shortcuts,
// double click) to the same click methods. CriaAbaAnexos creates the query, its update object, the
// data source and the widgets, and must do so before ConfiguraAnexos, which sets the statements
// and connects the handlers. Adding and changing go through the attachment screen returned by
// Anexos(), which shares this tab's data source, and deleting goes through it too. After adding or
// deleting, the list is read again for the title, and each open brings the button states up to
// date through HabilitaBotoesAnexos.
void TF_Titulo_Pagar_Detalhe::CriaAbaAnexos() {
    TabSheet7 = Nomeado(new QWidget, "TabSheet7");
    PageControl1->addTab(TabSheet7, tr("Anexos"));

    Q_TituloPagarAnexos = Consulta(this, "Q_TituloPagarAnexos");
    Upd_TituloPagarAnexos = Atualizacao(this, "Upd_TituloPagarAnexos", Q_TituloPagarAnexos);
    DS_TituloPagarAnexos = Fonte(this, "DS_TituloPagarAnexos", Q_TituloPagarAnexos);

    auto* v = LayoutAba(TabSheet7);
    auto* botoes = new QHBoxLayout;
    B_AdicionaAnexos = BotaoAba(TabSheet7, "B_AdicionaAnexos", tr("&Adiciona"), QStringLiteral("list-add"),
                                tr("Adiciona Anexo"));
    B_ModificaAnexos = BotaoAba(TabSheet7, "B_ModificaAnexos", tr("&Modifica"),
                                QStringLiteral("document-edit"), tr("Modifica Anexo"));
    B_ExcluiAnexos = BotaoAba(TabSheet7, "B_ExcluiAnexos", tr("E&xclui   "), QStringLiteral("list-remove"),
                              tr("Exclui Anexo"));
    botoes->addWidget(B_AdicionaAnexos);
    botoes->addWidget(B_ModificaAnexos);
    botoes->addWidget(B_ExcluiAnexos);
    botoes->addStretch(1);
    v->addLayout(botoes);

    cxGridAnexosDBTV = Grade(TabSheet7, "cxGridAnexosDBTV", DS_TituloPagarAnexos);
    const ColunaGrade colunas[] = {{"DESCRICAO", "Descrição", 420}, {"NOME_ARQUIVO", "Arquivo", 300}};
    Colunas(cxGridAnexosDBTV, colunas);
    v->addWidget(cxGridAnexosDBTV, 1);

    PopupMenuAnexos = Nomeado(new QMenu(this), "PopupMenuAnexos");
    AdicionaAnexo1 = Nomeado(PopupMenuAnexos->addAction(tr("&Adiciona")), "AdicionaAnexo1");
    AdicionaAnexo1->setShortcut(QKeySequence(Qt::Key_Insert));
    ModificaAnexo1 = Nomeado(PopupMenuAnexos->addAction(tr("&Modifica")), "ModificaAnexo1");
    ModificaAnexo1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    ExcluiAnexo1 = Nomeado(PopupMenuAnexos->addAction(tr("&Exclui")), "ExcluiAnexo1");
    ExcluiAnexo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // With this context a shortcut works only while a widget holding the action, or one of its
    // children, has the focus. That is why the actions are also added to the grid below: Insert or
    // Ctrl+Delete pressed elsewhere on the screen does not touch the attachments.
    for (QAction* a : {AdicionaAnexo1, ModificaAnexo1, ExcluiAnexo1})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    cxGridAnexosDBTV->addActions({AdicionaAnexo1, ModificaAnexo1, ExcluiAnexo1});
    cxGridAnexosDBTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridAnexosDBTV, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The grid is a scroll area, so the position arrives in viewport coordinates. Mapping it
        // from the grid itself would shift the menu by the size of the headers.
        PopupMenuAnexos->popup(cxGridAnexosDBTV->viewport()->mapToGlobal(p));
    });
    ConfiguraAnexos();
}

// ---- Attachments: statements, buttons, the attachment screen -------------------------------------

TF_Titulo_Pagar_Detalhe_Anexos* TF_Titulo_Pagar_Detalhe::Anexos() {
    // The attachment screen is created on first use and kept for later calls. BeforePost also
    // comes through here, so posting a row can be what creates it.
    if (!m_anexos)
        m_anexos = CriaForm<TF_Titulo_Pagar_Detalhe_Anexos>(DS_TituloPagarAnexos, this);
    return m_anexos;
}

void TF_Titulo_Pagar_Detalhe::ConfiguraAnexos() {
    Q_TituloPagarAnexos->SQL.SetText(QStringLiteral(
        "SELECT A.ID_TITULO_PAGAR_ANEXOS, A.SEQUENCIAL_TITULO_PAGAR, A.DESCRICAO, A.NOME_ARQUIVO\n"
        "  FROM KERVA_FIN.TITULO_PAGAR_ANEXOS A\n"
        " WHERE A.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)\n"
        " ORDER BY A.ID_TITULO_PAGAR_ANEXOS"));
    Upd_TituloPagarAnexos->InsertSQL.SetText(QStringLiteral(
        "INSERT INTO KERVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,\n"
        "       DESCRICAO, NOME_ARQUIVO)\n"
        "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)"));
    // The UPDATE also assigns the key column, so the WHERE uses the OLD_ parameter, which carries
    // the key as it was before the edit. The DELETE finds its row the same way.
    Upd_TituloPagarAnexos->ModifySQL.SetText(QStringLiteral(
        "UPDATE KERVA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,\n"
        "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO,\n"
        "       NOME_ARQUIVO = :NOME_ARQUIVO\n"
        " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
    Upd_TituloPagarAnexos->DeleteSQL.SetText(
        QStringLiteral("DELETE FROM KERVA_FIN.TITULO_PAGAR_ANEXOS\n"
                       " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
    Q_TituloPagarAnexos->AfterOpen = [this](TQuery&) { HabilitaBotoesAnexos(); };
    // A new row gets its own key and the key of the current title as soon as it is inserted. The
    // INSERT statement needs both, and the grid shows neither, so the user could not fill them in
    // there.
    Q_TituloPagarAnexos->AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
            .SetAsFloat(ProximoSequencial(QStringLiteral("KERVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(Chave());
    };
    Q_TituloPagarAnexos->BeforePost = [this](TQuery& q) { Anexos()->VerificaAntesDeGravar(q); };

    // Builds the handler shared by a button and its other triggers. The enabled state is tested
    // when the handler runs, because a double click on the grid arrives even while the button is
    // disabled. The button and method pointer are captured by value, since the handlers outlive
    // this method.
    auto acao = [this](QToolButton* botao, void (TF_Titulo_Pagar_Detalhe::*metodo)()) {
        return [this, botao, metodo] {
            if (botao->isEnabled())
                Executa([this, metodo] { (this->*metodo)(); });
        };
    };
    const auto adiciona = acao(B_AdicionaAnexos, &TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick);
    const auto modifica = acao(B_ModificaAnexos, &TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick);
    const auto exclui = acao(B_ExcluiAnexos, &TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick);
    connect(B_AdicionaAnexos, &QToolButton::clicked, this, adiciona);
    connect(AdicionaAnexo1, &QAction::triggered, this, adiciona);
    connect(B_ModificaAnexos, &QToolButton::clicked, this, modifica);
    connect(ModificaAnexo1, &QAction::triggered, this, modifica);
    connect(B_ExcluiAnexos, &QToolButton::clicked, this, exclui);
    connect(ExcluiAnexo1, &QAction::triggered, this, exclui);
    connect(cxGridAnexosDBTV, &QAbstractItemView::doubleClicked, this, modifica);
    // Only a click in the file name column opens the file; a click on the description does nothing
    // here.
    cxGridAnexosDBTV->OnCellClick = [this](TColumn& coluna) {
        if (coluna.FieldName.compare(QLatin1String("NOME_ARQUIVO"), Qt::CaseInsensitive) == 0)
            Executa([this] { AbreArquivoAnexo(); });
    };
    // showing the tab enables "&Adiciona"
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // The signal also fires for the other tabs, so the current page is compared with this one
        // first.
        if (PageControl1->currentWidget() == TabSheet7)
            HabilitaBotoesAnexos();
    });
}

void TF_Titulo_Pagar_Detalhe::HabilitaBotoesAnexos() {
    // A closed query counts as having no attachments, and testing Active first keeps IsEmpty from
    // being asked of it. With AtivaOuDesativa at 1 and an empty list, adding is enabled while
    // changing and deleting are not. With AtivaOuDesativa at 0, changing and deleting are switched
    // off, but the add button and item keep the state they had.
    const bool temAnexos = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    if (AtivaOuDesativa != 0) {
        B_AdicionaAnexos->setEnabled(true);
        AdicionaAnexo1->setEnabled(true);
    }
    B_ModificaAnexos->setEnabled(temAnexos && AtivaOuDesativa != 0);
    ModificaAnexo1->setEnabled(temAnexos && AtivaOuDesativa != 0);
    B_ExcluiAnexos->setEnabled(temAnexos && AtivaOuDesativa != 0);
    ExcluiAnexo1->setEnabled(temAnexos && AtivaOuDesativa != 0);
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick() {
    if (!Editando())
        return;
    // An attachment refers to its title by key, so a title still being inserted is saved first and
    // then put back into edit, letting the user carry on. The qualified call runs the
    // TF_DetailGrid2 version of Grava directly, not an override of it.
    if (Titulo().State() == dsInsert) {
        TF_DetailGrid2::Grava();
        Titulo().Edit();
    }
    // Runs on leaving the method, after NovoRegistro: it puts the title back into edit if it is no
    // longer being edited, then reads the list again. It is declared after the Editando test, so
    // the early return above does not trigger it.
    AoSair depois{[this] {
        if (MainTable && !Editando())
            Titulo().Edit();
        AbreParaTitulo(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
    }};
    if (!Q_TituloPagarAnexos->Active())
        AbreParaTitulo(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
    Anexos()->NovoRegistro(*Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick() {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    // As when adding, a title still in insert state is saved before its attachment is changed.
    // MainTable is tested first because this method, unlike the add one, does not start by
    // requiring Editando.
    if (MainTable && Titulo().State() == dsInsert) {
        TF_DetailGrid2::Grava();
        Titulo().Edit();
    }
    Anexos()->AlteraRegistro(*Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick() {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    Anexos()->ExcluiRegistro(*Q_TituloPagarAnexos, true, 0);
    // Reading the list again also runs AfterOpen, so deleting the last attachment disables the
    // change and delete buttons.
    AbreParaTitulo(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
}

QString TF_Titulo_Pagar_Detalhe::AbreArquivoAnexo() {
    // Returns an empty string when there is no row to open. Browse state is required because a row
    // still being inserted already has a key, from AfterInsert, but may have nothing stored under
    // it.
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty() ||
        Q_TituloPagarAnexos->State() != dsBrowse)
        return {};
    return kerva::payables::AbreAnexoArmazenado(
        kerva::payables::OrigemAnexo::Titulo,
        Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsFloat());
}
