// Tab "Ocorrências" of the payable detail screen: the title's occurrence history with the add and
// delete buttons and their popup items, the checks before an occurrence is deleted, the
// observation viewer, and the re-read of the title after every change of its occurrences
// (RecarregaTitulo), since some occurrence types change the title in the database.

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"

#include "framework/core/Exceptions.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <memory>

using namespace kerva::payables::detalhe;

// Builds the tab's widgets and query components first and wires their behaviour last, because
// ConfiguraOcorrencias dereferences the query, buttons, actions and grid made here. Buttons, popup
// items and shortcuts lead to the same two click handlers. Both handlers may save the title, then
// arm an exit guard that re-reads it once the occurrence screen's call returns or throws.
// Inserting, posting and deleting history rows also pass through the query's events, which fill in
// keys and dates or refuse the operation. The title buffer is shared by these steps, so pending
// edits have to be saved before the re-read overwrites them.
void TF_Titulo_Pagar_Detalhe::CriaAbaOcorrencias() {
    TabSheet6 = Nomeado(new QWidget, "TabSheet6");
    PageControl1->addTab(TabSheet6, tr("Ocorrências"));

    Q_HistoricoOcorrencia = Consulta(this, "Q_HistoricoOcorrencia");
    Upd_HistoricoOcorrencia = Atualizacao(this, "Upd_HistoricoOcorrencia", Q_HistoricoOcorrencia);
    DS_HistoricoOcorrencia = Fonte(this, "DS_HistoricoOcorrencia", Q_HistoricoOcorrencia);

    auto* v = LayoutAba(TabSheet6);
    auto* botoes = new QHBoxLayout;
    b_add_ocorrencia = BotaoAba(TabSheet6, "b_add_ocorrencia", tr("Adiciona"), QStringLiteral("list-add"));
    b_del_ocorrencia = BotaoAba(TabSheet6, "b_del_ocorrencia", tr("Exclui"), QStringLiteral("list-remove"));
    botoes->addWidget(b_add_ocorrencia);
    botoes->addWidget(b_del_ocorrencia);
    botoes->addStretch(1);
    v->addLayout(botoes);

    DBGrid4 = Grade(TabSheet6, "DBGrid4", DS_HistoricoOcorrencia);
    const ColunaGrade colunas[] = {{"ID_HISTORICO_OCORRENCIA", "Id", 55},
                                   {"DATA", "Data", 80},
                                   {"USUARIO", "Usuário", 80},
                                   {"ID_OCORRENCIA_PAGAR", "Ocorrência", 75},
                                   {"DESCRICAO_OCORRENCIA", "Descrição", 220},
                                   {"COMPLEMENTO", "Complemento", 130},
                                   {"OBSERVACAO_MOSTRAR", "Observação", 400}};
    Colunas(DBGrid4, colunas);
    v->addWidget(DBGrid4, 1);

    PopupMenuOcorrencia = Nomeado(new QMenu(this), "PopupMenuOcorrencia");
    AdicionaOcorrencia1 = Nomeado(PopupMenuOcorrencia->addAction(tr("Adiciona")), "AdicionaOcorrencia1");
    AdicionaOcorrencia1->setShortcut(QKeySequence(Qt::Key_Insert));
    ExcluiOcorrencia1 = Nomeado(PopupMenuOcorrencia->addAction(tr("Exclui")), "ExcluiOcorrencia1");
    ExcluiOcorrencia1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // With this context the shortcuts fire while the grid or one of its children has the focus, so
    // Insert and Ctrl+Delete keep their usual meaning in the other fields of the screen. It
    // depends on the actions being added to the grid itself, since membership of the popup menu
    // would not tie them to it.
    for (QAction* a : {AdicionaOcorrencia1, ExcluiOcorrencia1})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid4->addActions({AdicionaOcorrencia1, ExcluiOcorrencia1});
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so it is mapped through
    // viewport(). Mapping through the grid would shift the menu by the height of the header.
    connect(DBGrid4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuOcorrencia->popup(DBGrid4->viewport()->mapToGlobal(p)); });
    ConfiguraOcorrencias();
}

// ---- Occurrences: statements, rules, the re-read of the title ----------------------------------

namespace {

// The aggregate in the LATERAL subquery yields exactly one row, with NULL when no logistics
// occurrence points to the history row, so the join neither duplicates nor drops history lines.
// OBSERVACAO_MOSTRAR carries the first 250 characters for display, while the full OBSERVACAO stays
// available to the delete rule. The parameter name must match the one passed to AbreParaTitulo.
const char* const SqlHistoricoOcorrencia =
    R"SQL(SELECT H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA,
       H.USUARIO, H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,
       O.DESCRICAO AS DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO, OL.ID_OCORRENCIA_LOGISTICA,
       CAST(SUBSTR(H.OBSERVACAO, 1, 250) AS VARCHAR(250)) AS OBSERVACAO_MOSTRAR
  FROM KERVA_FIN.HISTORICO_OCORRENCIA H
  JOIN KERVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR
  LEFT JOIN LATERAL (SELECT MIN(L.ID_OCORRENCIA_LOGISTICA) AS ID_OCORRENCIA_LOGISTICA
                       FROM KERVA_FIN.OCORRENCIA_LOGISTICA L
                      WHERE L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA) OL ON TRUE
 WHERE H.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial_titulo_pagar AS NUMERIC)
 ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR, H.ID_HISTORICO_OCORRENCIA)SQL";

void EscreveAtualizacaoOcorrencia(TUpdateSQL& u) {
    // SEQUENCIAL_NOTA_ENTRADA and ORIGEM are selected but not written by this statement. The
    // delete rule for automatically generated occurrences tests both.
    u.InsertSQL.SetText(QStringLiteral(
        "INSERT INTO KERVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,\n"
        "       SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)\n"
        "VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR,\n"
        "        CAST(:DATA AS TIMESTAMP), :USUARIO, :COMPLEMENTO, :OBSERVACAO, CAST(:DATA_CRIACAO AS "
        "TIMESTAMP))"));
    // DATA_CRIACAO is left out, so editing an occurrence keeps its place in the creation order
    // that Q_HistoricoOcorrenciaBeforeDelete relies on. The WHERE clause uses the OLD_ value, the
    // key as it was before the edit.
    u.ModifySQL.SetText(QStringLiteral(
        "UPDATE KERVA_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,\n"
        "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = CAST(:DATA AS TIMESTAMP),\n"
        "       USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO\n"
        " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
    u.DeleteSQL.SetText(QStringLiteral("DELETE FROM KERVA_FIN.HISTORICO_OCORRENCIA\n"
                                       " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
}

} // namespace

// Creates the occurrence screen on first use and returns the same one afterwards. The BeforePost
// handler also comes through here, so posting a history row can be what creates it.
TF_Titulo_Pagar_Detalhe_Ocorrencia* TF_Titulo_Pagar_Detalhe::Ocorrencia() {
    if (!m_ocorrencia)
        m_ocorrencia = CriaForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(DS_HistoricoOcorrencia, MainTable, this);
    return m_ocorrencia;
}

void TF_Titulo_Pagar_Detalhe::ConfiguraOcorrencias() {
    Q_HistoricoOcorrencia->SQL.SetText(QString::fromUtf8(SqlHistoricoOcorrencia));
    EscreveAtualizacaoOcorrencia(*Upd_HistoricoOcorrencia);
    Q_HistoricoOcorrencia->AfterOpen = [](TQuery& q) {
        q.FieldByName(QStringLiteral("DATA")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Q_HistoricoOcorrencia->AfterInsert = [this](TQuery& q) { Q_HistoricoOcorrenciaAfterInsert(q); };
    Q_HistoricoOcorrencia->BeforePost = [this](TQuery& q) { Ocorrencia()->VerificaAntesDeGravar(q); };
    Q_HistoricoOcorrencia->BeforeDelete = [this](TQuery& q) { Q_HistoricoOcorrenciaBeforeDelete(q); };

    // The enabled state of the button is the single switch for the command. The popup item and its
    // shortcut are not disabled along with it, so without this test they would still run the
    // command while the button is greyed out.
    auto adiciona = [this] {
        if (b_add_ocorrencia->isEnabled())
            Executa([this] { b_add_ocorrenciaClick(); });
    };
    auto exclui = [this] {
        if (b_del_ocorrencia->isEnabled())
            Executa([this] { b_del_ocorrenciaClick(); });
    };
    connect(b_add_ocorrencia, &QToolButton::clicked, this, adiciona);
    connect(AdicionaOcorrencia1, &QAction::triggered, this, adiciona);
    connect(b_del_ocorrencia, &QToolButton::clicked, this, exclui);
    connect(ExcluiOcorrencia1, &QAction::triggered, this, exclui);
    DBGrid4->OnCellClick = [this](TColumn& coluna) {
        if (coluna.FieldName.compare(QLatin1String("DESCRICAO_OCORRENCIA"), Qt::CaseInsensitive) == 0)
            Executa([this] { MostraObservacao(); });
    };
}

// Reads the server clock once so that both dates come from the same instant. An occurrence
// inserted at 14:35 gets DATA at 00:00 of that day and DATA_CRIACAO at 14:35, the value that later
// decides the order of deletion.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(TQuery& q) {
    const QDateTime agora = DataServidor();
    q.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        .SetAsFloat(ProximoSequencial(QStringLiteral("KERVA_FIN.SQ_HISTORICO_OCORRENCIA")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(Chave());
    q.FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    q.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
}

// Runs before a history row is deleted and refuses by calling Abort(), which raises an exception
// and so keeps the delete from going on. A plain return lets the deletion proceed, so a new rule
// must end in Abort() as well as show its message.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(TQuery& q) {
    // 1. made by the fixed-day due-date rule of an entry note
    if (!q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() &&
        q.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") &&
        q.FieldByName(QStringLiteral("OBSERVACAO")).AsString().left(5) == QLatin1String("(CVF)")) {
        MessageDlg(
            QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra "
                           "de Vencimento em dias Fixo. Por favor verifique."),
            mtError, mbOK);
        Abort();
    }
    // 2. title-updating occurrences go last created, first deleted
    const LinhaLida tipo =
        LeLinha(QStringLiteral("SELECT ATUALIZA_TITULO FROM KERVA_FIN.OCORRENCIA_PAGAR\n"
                               " WHERE ID_OCORRENCIA_PAGAR = CAST(:TIPO AS NUMERIC)"),
                {{QStringLiteral("TIPO"), q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    // Occurrences whose type leaves the title unchanged may be deleted in any order, so the
    // ordering rule ends here for them.
    if (tipo["ATUALIZA_TITULO"].toInt() != 1)
        return;
    // The maximum covers title-updating types alone. With updating occurrences created at 10:00
    // and 11:00 and a plain one at 12:00, ULTIMA is 11:00: deleting the 10:00 row is refused, the
    // 11:00 row may go, and the plain one blocks neither. Rows sharing the latest creation time
    // all pass.
    const QVariant ultima = Escalar(
        QStringLiteral(
            "SELECT MAX(H.DATA_CRIACAO) AS ULTIMA FROM KERVA_FIN.HISTORICO_OCORRENCIA H\n"
            "  JOIN KERVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
            " WHERE H.SEQUENCIAL_TITULO_PAGAR = CAST(:TITULO AS NUMERIC)\n"
            "   AND O.ATUALIZA_TITULO = 1"),
        {{QStringLiteral("TITULO"), q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    if (!ultima.isNull() &&
        ultima.toDateTime() != q.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime()) {
        MessageDlg(QStringLiteral(
                       "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados "
                       "do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a "
                       "última criada deverá ser a primeira a ser excluída."),
                   mtError, mbOK);
        Abort();
    }
}

// The save comes before the guard is armed. If Grava() throws, the guard does not exist yet and
// the title is not re-read, so the values typed by the user stay in the buffer.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick() {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    // 1. the title is saved first: an unsettled one being edited, or one being inserted
    if ((Titulo().State() == dsEdit && Campo("DATA_BAIXA").IsNull()) || Titulo().State() == dsInsert) {
        TF_DetailGrid2::Grava();
        Titulo().Edit();
    }
    // 3. whatever the occurrence screen did, the title is re-read and the occurrences reopened
    AoSair depois{[this] {
        RecarregaTitulo();
        // RecarregaTitulo can end outside edit mode, for instance when its last pass finished by
        // saving, so the state is tested before editing is resumed.
        if (!Editando())
            Titulo().Edit();
        AbreParaTitulo(Q_HistoricoOcorrencia, "sequencial_titulo_pagar");
    }};
    // 2.
    if (!Q_HistoricoOcorrencia->Active())
        AbreParaTitulo(Q_HistoricoOcorrencia, "sequencial_titulo_pagar");
    Ocorrencia()->NovoRegistro(*Q_HistoricoOcorrencia);
}

// The checks run from the user's rights to the row's origin, and the guard is armed after the last
// of them. A refusal here therefore returns without re-reading the title, though one at the
// logistics check comes after the title may have been saved. The creation-order rule is applied
// later, by the query's BeforeDelete event.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick() {
    TQuery& o = *Q_HistoricoOcorrencia;
    if (!o.Active() || o.IsEmpty())
        return;
    // 1. the user's right to delete occurrences
    const LinhaLida direito = LeLinha(
        QStringLiteral(
            "SELECT F.PERMITE_EXCLUIR_OCORRENCIA,\n"
            "       KERVA_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(CAST(:TIPO AS NUMERIC)) AS PERMISSAO\n"
            "  FROM KERVA_RH.FUNCIONARIO F\n"
            " WHERE UPPER(F.USERNAME) = UPPER(:USUARIO)"),
        {{QStringLiteral("TIPO"), o.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()},
         {QStringLiteral("USUARIO"), UsuarioBanco().trimmed()}});
    // A user without an employee row is refused like one whose flag is 0. The user name is
    // compared without regard to case.
    if (!direito.encontrada || direito["PERMITE_EXCLUIR_OCORRENCIA"].toInt() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), mtInformation,
                   mbOK);
        return;
    }
    // 2. the right on the occurrence's type
    if (direito["PERMISSAO"].toInt() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco().trimmed() +
                       QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                   mtError, mbOK);
        return;
    }
    // 3.
    if (Titulo().State() == dsEdit && Campo("DATA_BAIXA").IsNull()) {
        TF_DetailGrid2::Grava();
        Titulo().Edit();
    }
    // 4. recorded by a logistics occurrence: deleted there only
    const double logistica = o.FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).AsFloat();
    if (logistica > 0) {
        // The cast to an integer matters for the text: QString::number on a double keeps six
        // significant digits, so 1234567 would appear as 1.23457e+06.
        MessageDlg(
            QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") +
                QString::number(qint64(logistica)) +
                QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
            mtInformation, mbOK);
        return;
    }
    // 5., 6.
    AoSair depois{[this] {
        RecarregaTitulo();
        if (!Editando())
            Titulo().Edit();
    }};
    Ocorrencia()->ExcluiRegistro(o);
}

// Shows OBSERVACAO_MOSTRAR, so the text is limited to the 250 characters cut by the history query.
// The viewer is modal and is destroyed when this method ends.
void TF_Titulo_Pagar_Detalhe::MostraObservacao() {
    if (!Q_HistoricoOcorrencia->Active() || Q_HistoricoOcorrencia->IsEmpty())
        return;
    const QString texto = Q_HistoricoOcorrencia->FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString();
    if (texto.isEmpty())
        return;
    std::unique_ptr<TF_Titulo_Pagar_Ocorrencia> viewer(CriaForm<TF_Titulo_Pagar_Ocorrencia>(this));
    viewer->mObservacao->appendPlainText(texto);
    viewer->exec();
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    // 4. always, also after a failure: the distribution reopened and the header locked
    AoSair trava{[this] {
        AbreParaTitulo(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
        AbreParaTitulo(Q_Total_Custo, "SEQUENCIAL_TITULO_PAGAR");
        Habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
                  DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor},
                 false);
        for (QWidget* w : QList<QWidget*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4,
                                          DBEdit7, DBEdit2})
            Cor(w, false);
        AjustaCaptionEmissaoENota();
    }};
    // A check before posting may correct a stored value (the rebate of the occurrences): then
    // the title is saved and read once more, so that what the screen shows (the net value too)
    // is what the database holds.
    for (int passo = 0; passo < 2; ++passo)
        if (!RecarregaValoresArmazenados())
            break;
}

// Copies the stored row into the title buffer, posts it and compares the result with what was
// copied. Returns true when a correction was saved, and false when the buffer matches the stored
// row or that row no longer exists.
bool TF_Titulo_Pagar_Detalhe::RecarregaValoresArmazenados() {
    // 2. the stored title, with its net value for today
    TQuery armazenado;
    armazenado.SQL.SetText(
        QStringLiteral("SELECT T.*, E.CODIGO_ESPECIE,\n"
                       "       KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                       "KERVA.SYSDATE()) AS VALOR_LIQUIDO,\n"
                       "       KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                       "KERVA.SYSDATE()) AS VALOR_ATUALIZADO\n"
                       "  FROM KERVA_FIN.TITULO_PAGAR T\n"
                       "  LEFT JOIN KERVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
                       "T.SEQUENCIAL_ESPECIE_TITULO\n"
                       " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"));
    armazenado.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave());
    armazenado.Open();
    if (armazenado.IsEmpty())
        return false;
    // 3. the buffer takes the stored values; posting runs the checks and the after-post steps
    TQuery& t = Titulo();
    if (!Editando())
        t.Edit();
    // These columns keep the value they have in the buffer and take no part in the comparison
    // after posting.
    static const QStringList fora{QStringLiteral("OBSERVACAO_PAGFOR"),
                                  QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"),
                                  QStringLiteral("ID_CONTRATO_CAMBIO")};
    QList<QPair<TField*, QVariant>> copiados;
    for (int i = 0; i < armazenado.FieldCount(); ++i) {
        const QString nome = armazenado.Fields(i).FieldName().toUpper();
        if (fora.contains(nome))
            continue;
        TField* f = t.FindField(nome);
        if (!f)
            continue;
        const QVariant valor = armazenado.Fields(i).Value();
        // Equal values are not assigned again, which avoids needless change handling on the field.
        if (f->Value() != valor)
            f->SetValue(valor);
        // Keeps the value as the field returns it, not as it was read, so a type conversion made
        // by the field is not mistaken for a correction. If a rebate is copied as 10 and posting
        // turns it into 12, the comparison below sees 10 against 12 and the title is saved.
        copiados.append({f, f->Value()});
    }
    t.Post();
    // The buffer now shows what is stored: nothing is written, unless a check corrected a value.
    bool corrigido = false;
    for (const auto& [campo, valor] : std::as_const(copiados))
        if (campo->Value() != valor)
            corrigido = true;
    if (corrigido) {
        Gravar();
        return true;
    }
    // Clears the pending changes left by the copy without sending them to the database, since they
    // equal what is stored. Otherwise the next save would treat the copied columns as user edits.
    // Edit() then leaves the title ready for further typing.
    t.CommitUpdates();
    t.Edit();
    return false;
}
