// Saving a payable title from the detail screen: the validations before every post of the
// holder's title query, what follows a post and entering edit state, "&Grava", the intermediate
// save of the sub-screens, the closing question and installment generation.

#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"
#include "payables/regras/RegrasTitulo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <cmath>

using namespace kerva::payables::detalhe;

namespace {

// The [[noreturn]] is part of the contract: callers put nothing after a refusal, neither an else
// nor a return, because Abort() leaves by exception. Focus must therefore move before it, and only
// to a control that can take it; without `foco` the focus stays where the message box leaves it.
[[noreturn]] void Recusa(const QString& mensagem, TMsgDlgType tipo, QWidget* foco = nullptr) {
    MessageDlg(mensagem, tipo, mbOK);
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus();
    Abort();
}

// One matching row is enough, and no row means refused. Only the company is bound, not the user,
// so the rows EMPRESAS_PERMITIDAS yields for the current connection decide alone.
bool Permitida(double empresa) {
    return !Escalar(QStringLiteral("SELECT 1 FROM KERVA.EMPRESAS_PERMITIDAS P\n"
                                   " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"),
                    {{QStringLiteral("EMPRESA"), empresa}})
                .isNull();
}

} // namespace

// --- before posting --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarBeforePost(TQuery& q) {
    // The steps below run in order and the first refusal ends the post. Fields that earlier steps
    // have already filled, such as a payment mode set to "00", are not put back, so a step must
    // give the same result when the post is tried again.
    auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    // These three are read once for the whole routine, which holds because no step below writes
    // the key, the supplier or the origin.
    const double chave = campo("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    const double fornecedor = campo("CODIGO_FORNECEDOR").AsFloat();
    const QString origem = campo("ORIGEM").AsString();

    // 1.
    if (campo("MODALIDADE_PAGAMENTO").IsNull())
        campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));

    // 2.
    if (campo("RAZAO_SOCIAL_FORNECEDOR").IsNull())
        Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError);

    // 3.
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(Escalar(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM KERVA_FIN.ESPECIE_TITULO\n"
                                         " WHERE CODIGO_ESPECIE = :ESPECIE"),
                          {{QStringLiteral("ESPECIE"), campo("CODIGO_ESPECIE").AsString()}}));
    // Built by the database from the title's key and cut to 40 characters; each post overwrites
    // what the field held.
    campo("FAVORECIDO")
        .SetValue(Escalar(
            QStringLiteral("SELECT SUBSTR(KERVA_FIN.DESCRICAO_TITULO(CAST(:CHAVE AS NUMERIC)), 1, 40)"),
            {{QStringLiteral("CHAVE"), chave}}));

    // 4. the enrolment of an academic title belongs to the title's company
    if (origem == QLatin1String("C")) {
        // The document has to be a whole number before it can be an enrolment key: "123 " is
        // trimmed and looked up, while "12A" or an empty text leaves `inteiro` false and is
        // refused without running the query.
        bool inteiro = false;
        const qlonglong matricula = campo("DOCUMENTO").AsString().trimmed().toLongLong(&inteiro);
        const bool daEmpresa =
            inteiro && !Escalar(QStringLiteral("SELECT 1 FROM KERVA_ACAD.MATRICULA M\n"
                                               "  JOIN KERVA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE\n"
                                               "  JOIN KERVA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO\n"
                                               " WHERE M.ID_MATRICULA = CAST(:MATRICULA AS NUMERIC)\n"
                                               "   AND C.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"),
                                {{QStringLiteral("MATRICULA"), double(matricula)},
                                 {QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").AsFloat()}})
                            .isNull();
        if (!daEmpresa)
            Recusa(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), mtError,
                   dbdtDocumento);
    }

    // 5. a distributed title may not fall due too far ahead
    const bool distribuido =
        Q_Custo_Titulo_Pagar && Q_Custo_Titulo_Pagar->Active()
            ? !Q_Custo_Titulo_Pagar->IsEmpty()
            : !Escalar(QStringLiteral("SELECT 1 FROM KERVA_FIN.CUSTO_TITULO_PAGAR\n"
                                      " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC) LIMIT 1"),
                       {{QStringLiteral("CHAVE"), chave}})
                   .isNull();
    // An open distribution query on the screen decides by its own rows; the database is asked only
    // when that query is missing or closed. A title with no cost rows skips the limit altogether.
    if (distribuido) {
        // The limit belongs to the collection company (CODIGO_EMPRESA_LOCAL), not to the title's
        // own company. With no parameter row the value is null and reaches the rule below as 0
        // days.
        const QVariant dias =
            Escalar(QStringLiteral("SELECT DIAS_VENCIMENTO_FUTURO_PAGAR FROM KERVA_FIN.PARAMETROS\n"
                                   " WHERE CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"),
                    {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA_LOCAL").AsFloat()}});
        if (kerva::payables::VencimentoAlemDoLimite(campo("DATA_EMISSAO").AsDate(),
                                                    campo("DATA_VENCIMENTO").AsDate(), dias.toInt()))
            Recusa(QStringLiteral("Data vencimento maior que ") + QString::number(dias.toInt()) +
                       QStringLiteral(" dias!"),
                   mtInformation);
    }

    // 6.
    const LinhaLida sit =
        LeLinha(QStringLiteral("SELECT F.SITUACAO, E.ATIVA FROM KERVA_MAT.FORNECEDOR F\n"
                               "  LEFT JOIN KERVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                               " WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS NUMERIC)"),
                {{QStringLiteral("FORNECEDOR"), fornecedor}});
    // A supplier that is not found passes here, since step 2 has already refused a title without a
    // supplier name.
    if (sit.encontrada) {
        if (sit["SITUACAO"].toString() == QLatin1String("I"))
            Recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"), mtError);
        // The entity comes through a LEFT JOIN, so ATIVA is null for a supplier without one. Null
        // must not count as inactive; only a stored 0 refuses.
        if (!sit["ATIVA"].isNull() && sit["ATIVA"].toInt() == 0)
            Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                  "Cadastro de Entidades! "),
                   mtError);
    }

    // 7. a contract title names a contract of its supplier
    if (origem == QLatin1String("T") && campo("CONTRATO_CAMBIO").AsInteger() == 0 &&
        campo("ID_CONTRATO_CAMBIO").AsFloat() == 0) {
        // Reached only when the title has neither an exchange contract number nor its id. The
        // missing contract is tested first, so that the user reads the exact reason and the
        // ownership check gets a real key.
        if (campo("ID_CONTRATO").AsFloat() == 0)
            Recusa(QStringLiteral("É necessário informar o contrato !"), mtWarning, DBEdit18);
        if (!ContratoDoFornecedor(campo("ID_CONTRATO").AsFloat(), fornecedor))
            Recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning, DBEdit18);
    }

    // 8. the rebate is what the title's rebate occurrences add up to
    const QVariant abatimento = Escalar(
        QStringLiteral("SELECT KERVA_FIN.PKG_TITULO_PAGAR__ABATIMENTO_OCORRENCIAS(CAST(:CHAVE AS NUMERIC))"),
        {{QStringLiteral("CHAVE"), chave}});
    // Compared in whole cents, so that floating-point noise does not rewrite the field: 10.001 and
    // 10.00 both give 1000 and nothing changes, while 10.01 gives 1001 and replaces 10.00. A null
    // result leaves the title's rebate as it is.
    if (!abatimento.isNull() &&
        std::llround(abatimento.toDouble() * 100) != std::llround(campo("ABATIMENTO").AsFloat() * 100))
        campo("ABATIMENTO").SetValue(abatimento);

    // 9.
    if (!Permitida(campo("CODIGO_EMPRESA").AsFloat()))
        Recusa(QStringLiteral("Empresa não permitida para este usuário! "), mtError);
    if (!Permitida(campo("CODIGO_EMPRESA_LOCAL").AsFloat()))
        Recusa(QStringLiteral("Local de Cobrança não permitido para este usuário! "), mtError);

    // 10.
    if (campo("DESCONTO").AsFloat() != 0 && campo("DATA_DESCONTO").IsNull())
        Recusa(
            QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                           "Desconto. Por favor, verifique!"),
            mtError, DBDateEdit4);

    // 11.
    const bool especiePermitida =
        !Escalar(QStringLiteral("SELECT 1 FROM KERVA_FIN.ESPECIE_TITULO ET\n"
                                "  JOIN KERVA_FIN.ESPECIE_TITULO_USUARIO EU\n"
                                "    ON EU.ID_ESPECIE_TITULO = ET.SEQUENCIAL_ESPECIE_TITULO\n"
                                " WHERE ET.CODIGO_ESPECIE = :ESPECIE AND EU.USUARIO = :USUARIO"),
                 {{QStringLiteral("ESPECIE"), campo("CODIGO_ESPECIE").AsString()},
                  {QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()}})
             .isNull();
    // The user name is bound trimmed and in upper case, so ESPECIE_TITULO_USUARIO has to hold it
    // in that form to match. An unknown species code finds no row either and gets the same
    // refusal.
    if (!especiePermitida)
        Recusa(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
               mtError, DBEdit15);

    // 12.
    campo("TIPO_DESCONTO")
        .SetAsString(kerva::payables::TipoDescontoArmazenado(campo("DESC_TIPO_DESCONTO").AsString()));

    // 13. the favoured party's bank account; an approved title keeps its favoured party
    const double favorecido = campo("CODIGO_FAVORECIDO").AsFloat();
    if (favorecido <= 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        return;
    }
    // The account must belong to the supplier's entity and name the favoured party's entity.
    // Several may match: with accounts 7 (ATIVA 0), 9 (ATIVA 1) and 12 (ATIVA 1), the order puts 9
    // first. An inactive account is still taken when it is the only one, and no match stores null.
    campo("ID_CONTA_CORRENTE_ENTIDADE")
        .SetValue(Escalar(
            QStringLiteral("SELECT CCE.ID_CONTA_CORRENTE_ENTIDADE\n"
                           "  FROM KERVA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
                           "  JOIN KERVA_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
                           "  JOIN KERVA_MAT.FORNECEDOR SUP ON SUP.ID_ENTIDADE = CCE.ID_ENTIDADE\n"
                           " WHERE FAV.CODIGO_FORNECEDOR = CAST(:FAVORECIDO AS NUMERIC)\n"
                           "   AND SUP.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS NUMERIC)\n"
                           " ORDER BY CCE.ATIVA DESC, CCE.ID_CONTA_CORRENTE_ENTIDADE\n"
                           " LIMIT 1"),
            {{QStringLiteral("FAVORECIDO"), favorecido}, {QStringLiteral("FORNECEDOR"), fornecedor}}));
    // Only an edited record has an earlier favoured party to compare with; an inserted title skips
    // the check.
    if (q.State() == dsEdit &&
        kerva::payables::FavorecidoAlterado(favorecido, campo("CODIGO_FAVORECIDO").OldValue().toDouble())) {
        // Read from the table and not from the record in memory, because the title may have been
        // approved after it was loaded.
        const QVariant aprovacao =
            Escalar(QStringLiteral("SELECT SITUACAO_APROVACAO FROM KERVA_FIN.TITULO_PAGAR\n"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"),
                    {{QStringLiteral("CHAVE"), chave}});
        if (aprovacao.toString() == QLatin1String("A"))
            Recusa(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                                  "necessário desfaça o processo de aprovação!"),
                   mtError);
    }
}

// --- after posting, entering edit state ------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::ItensOrigemGravados() {
    // Shared by the handlers after a post and after entering edit state. QList::value gives a null
    // pointer for an index outside the list, so an origin the group does not offer is simply
    // skipped.
    const QList<QAbstractButton*> itens = RG_Origem->Buttons();
    // Origin "O" is closed in both directions: a title that has it cannot leave it, and any other
    // title cannot be moved to it.
    if (Origem() == QLatin1String("O"))
        RG_Origem->setEnabled(false);
    else if (QAbstractButton* b = itens.value(IndiceOrigem(QChar('O'))))
        b->setEnabled(false);
    if (QAbstractButton* b = itens.value(IndiceOrigem(QChar('L'))))
        b->setEnabled(false);
    if (QAbstractButton* b = itens.value(IndiceOrigem(QChar('A'))))
        b->setEnabled(AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAfterPost(TQuery& q) {
    // Asks for the distribution to be regenerated; for a title of an entry note the rows
    // themselves are rewritten later, inside the transaction of Gravar.
    GeraCustoTituloPagar();
    // With data replication on, the company is fixed once a title has been posted with one. The
    // edit, its colour and the lookup button change together, otherwise the company could still be
    // picked through the button.
    if (LeConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 &&
        !q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()) {
        DBEdit20->SetReadOnly(true);
        Cor(DBEdit20, false);
        b_Empresa->setEnabled(false);
    }
    ItensOrigemGravados();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAfterEdit(TQuery& q) {
    q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    ItensOrigemGravados();
    // The record in memory may be older than the table, so the approval state and due date are
    // read again each time editing starts. A state other than N, V, A or R gives a null
    // description.
    const LinhaLida gravado = LeLinha(
        QStringLiteral(
            "SELECT T.SITUACAO_APROVACAO, T.DATA_VENCIMENTO,\n"
            "       CAST(CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado'\n"
            "            WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END AS VARCHAR(20))\n"
            "         AS SITUACAO\n"
            "  FROM KERVA_FIN.TITULO_PAGAR T\n"
            " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"),
        {{QStringLiteral("CHAVE"), q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat()}});
    // A title not yet in the table has nothing to be brought up to date with.
    if (!gravado.encontrada)
        return;
    for (const char* c : {"SITUACAO_APROVACAO", "SITUACAO"}) {
        TField& f = q.FieldByName(QString::fromLatin1(c));
        // Written only when different, so that entering edit state does not by itself touch fields
        // that are already right.
        if (f.Value() != gravado[c])
            f.SetValue(gravado[c]);
    }
    // A due date changed in the database since the title was read replaces the shown one; one the
    // user changed (a save that failed and is edited again) stays.
    TField& vencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    const QDate armazenado = gravado["DATA_VENCIMENTO"].toDate();
    // Equal to its old value means the user has not touched the date. Loaded as 10 May and now
    // stored as 20 May, it becomes 20 May; if the user had typed 15 May, that differs from the old
    // value and stays.
    if (vencimento.AsDate() == vencimento.OldValue().toDate() && vencimento.AsDate() != armazenado)
        vencimento.SetAsDate(armazenado);
}

// --- saving ------------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_GravaClick() {
    // what is typed in the focused control counts
    ExecutaOnExit();
    if (Campo("NUMERO_TITULO").AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), mtError, DBEdit1);
    if (Campo("CODIGO_ESPECIE").AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
               mtError, DBEdit15);
    // Saving works on a record in edit state; entering it here also runs Q_TituloPagarAfterEdit,
    // which refreshes the approval state first.
    if (!Editando())
        Titulo().Edit();
    // An error or refusal in the save leaves by exception, so close() is not reached and the
    // screen stays open with what was typed.
    Grava();
    close();
}

// Saves without closing the screen. Either the title and its regenerated cost rows are both
// committed, or both are rolled back; in both cases the title ends in edit state.
void TF_Titulo_Pagar_Detalhe::Gravar() {
    TQuery& t = Titulo();
    TDatabase& db = t.Database();
    try {
        // Posting comes before the transaction is opened, so the validations and their message
        // boxes do not hold one open here.
        if (Editando())
            t.Post();
        // A transaction that is already open is joined, and the commit or rollback below then ends
        // it together with the caller's earlier work.
        if (!db.InTransaction())
            db.StartTransaction();
        t.ApplyUpdates();
        // -- cost distribution: the rows of a title of an entry note are regenerated here, after
        // the title's update and inside this transaction (no commit of their own), when the post
        // asked for it (GeraCustoTituloPagar)
        RegeneraCustoNaTransacao();
        // -- end of cost distribution
        db.Commit();
    } catch (...) {
        // The request dies with the failed save; the next post has to ask again, or a later save
        // could regenerate rows on a stale request.
        m_regeneraCusto = false;
        if (db.InTransaction())
            db.Rollback();
        // Post may already have succeeded and left edit state. Editing resumes only after the
        // rollback, so the values read again on entering it are not those of the undone
        // transaction.
        if (!Editando())
            t.Edit();
        throw;
    }
    // The cached changes are dropped only after the commit has succeeded. Done earlier, a failed
    // commit would leave nothing to apply on the next try.
    t.CommitUpdates();
    t.Edit();
}

void TF_Titulo_Pagar_Detalhe::FormCloseQuery(bool& canClose) {
    if (!MainTable || NO_Update) {
        TF_DetailGrid2::FormCloseQuery(canClose);
        return;
    }
    // Goes straight to TF_FrameForm and past TF_DetailGrid2, because the question about saving is
    // asked below in this screen's own way.
    TF_FrameForm::FormCloseQuery(canClose);
    if (!canClose)
        return;
    // what is typed in the focused control counts, and a refused exit keeps the screen open
    if (Editando())
        ExecutaOnExit();
    // Two kinds of unsaved work count: changes posted to the cache but not applied, and changes in
    // the record not yet posted. With neither there is no question, but a distribution that fails
    // its check still keeps the screen open.
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || RegistroAlterado(MainTable))) {
        if (!Verifica_Rateio())
            canClose = false;
        return;
    }
    // If the save fails, its exception skips the rest and the screen is not closed. The
    // distribution is checked after No as well, since discarding the edits does not make the
    // stored rows match.
    switch (MessageDlg(TextoGravar(), mtConfirmation, mbYesNoCancel)) {
    case mrYes:
        Grava();
        break;
    case mrNo:
        Cancela();
        nao_gravou = true;
        break;
    default:
        canClose = false;
        break;
    }
    // the stored distribution must match the title's value
    if (canClose && !Verifica_Rateio())
        canClose = false;
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick() {
    // The current title's distribution has to be settled before the screen leaves it; Abort keeps
    // the user on this title.
    GeraCustoTituloPagar();
    if (!Verifica_Rateio())
        Abort();
    TF_DetailGrid2::B_NovoClick();
}

// --- installments ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_parcelaClick() {
    if (DBEdit7->text().trimmed().isEmpty())
        Recusa(QStringLiteral("Valor deve ser digitado !"), mtError, DBEdit7);
    GeraCustoTituloPagar();
    double nova = 0;
    if (!AbreGerarParcelas(nova))
        return;
    // A key of 0 means no title was written. From title 500, installments ending in 502 reopen the
    // screen on 502; with none written it reopens on 500. Chave() is evaluated before ReabreTitulo
    // closes the query it depends on.
    ReabreTitulo(nova != 0 ? nova : Chave());
    gerou_parcela = 1;
}

bool TF_Titulo_Pagar_Detalhe::AbreGerarParcelas(double& novaChave) {
    // -- cost distribution: the installment screen, prepared for this title (one installment, the
    // title value, the original due date as the first, its contract-only labels hidden, the
    // method on its third item), shown modally; it reports the key of the last title it wrote
    TF_GerarParcelasContasPagar* p = GerarParcelas();
    p->Edit1->setText(QStringLiteral("1"));
    p->Label7->setText(kerva::FormatFloat(QStringLiteral("##,###,##0.00"), Campo("VALOR").AsFloat()));
    p->SetDataBase(Campo("DATA_VENCIMENTO_ORIGINAL").AsDate());
    for (QWidget* w : QList<QWidget*>{p->Label5, p->Label8, p->Label6, p->DBText1})
        w->hide();
    p->SetMetodo(2);
    // Modal: the call returns only when the installment screen is closed, so the key can be read
    // from it on the next line.
    p->exec();
    novaChave = p->v_new_sequencial;
    return true;
    // -- end of cost distribution
}

void TF_Titulo_Pagar_Detalhe::ReabreTitulo(double chave) {
    TQuery& q = Titulo();
    // Closed first so that the new parameters take effect on the next opening. All of them are set
    // again, so none keeps the value of an earlier one.
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    q.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q.Open();
    // Entering edit state runs Q_TituloPagarAfterEdit, which applies the origin locks to the title
    // now loaded. The cost queries follow because they are opened by this title's key.
    q.Edit();
    AbreParaTitulo(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
    AbreParaTitulo(Q_Total_Custo, "SEQUENCIAL_TITULO_PAGAR");
    PageControl1->setCurrentWidget(TabSheet1);
    if (DBDateEdit2->isEnabled() && DBDateEdit2->isVisible())
        DBDateEdit2->setFocus();
}
