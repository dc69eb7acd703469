// Editing a payable title on the detail screen: the lookups and exit checks of the code edits,
// the exit rules of the other fields (values computed from other fields, the net value) and the
// rules of the origin group. Every value typed by the user and the user's name reach the
// statements as bound parameters.

#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Interno.h"
#include "payables/regras/RegrasTitulo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

using namespace kerva::payables::detalhe;

// Gives the first column of the first row. No row gives an empty QVariant, which callers cannot
// tell from a null column; the existence tests in this file therefore select the constant 1, so
// that a null result means no row.
QVariant kerva::payables::detalhe::Escalar(const QString& sql, const QVariantMap& valores) {
    TQuery q;
    q.SQL.SetText(sql);
    BindValues(q, valores);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Unlike Escalar, this separates "no row" (encontrada stays false) from "row with null values".
// Column names are stored in upper case, so callers have to look them up in upper case whatever
// the statement's spelling.
LinhaLida kerva::payables::detalhe::LeLinha(const QString& sql, const QVariantMap& valores) {
    TQuery q;
    q.SQL.SetText(sql);
    BindValues(q, valores);
    q.Open();
    LinhaLida l;
    if (q.IsEmpty())
        return l;
    l.encontrada = true;
    for (int i = 0; i < q.FieldCount(); ++i)
        l.valores.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    return l;
}

namespace {

qint64 Centavos(const TField& f) {
    return std::llround(f.AsFloat() * 100.0);
}

// Rounds to two decimals with halves going away from zero: 12.346 becomes 12.35. It is used for
// products of an amount and a rate.
double Arredonda2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Moves the focus on to `w` once the exit that asked for it is over, as a keyboard exit goes on
// to the next field; a click elsewhere keeps the control the user clicked.
void MoveFoco(QWidget* w) {
    // A mouse button still held down means the exit came from a click, so the focus is left where
    // the user put it.
    if (QApplication::mouseButtons() != Qt::NoButton)
        return;
    // The zero timer runs after the current event is handled. Visibility and enabled state are
    // tested at that moment, because the exit handler may still change them after asking for the
    // move. With `w` as context the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, w, [w] {
        if (w->isVisible() && w->isEnabled())
            w->setFocus();
    });
}

// The species statements compare this name with =, so it must have the case and trimming used in
// ESPECIE_TITULO_USUARIO.
QString Usuario() {
    return UsuarioBanco().trimmed().toUpper();
}

const char* const SqlEmpresas =
    "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM KERVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KERVA.EMPRESAS_PERMITIDAS P)";
// Repeats the permitted-company filter of SqlEmpresas, so a typed code is held to the same limit
// as the dialog. An unknown company and one that is not permitted both give no row and hence the
// same message.
const char* const SqlEmpresaPermitida =
    "SELECT E.RAZAO_SOCIAL FROM KERVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA = CAST(:CODIGO AS NUMERIC)\n"
    "   AND E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KERVA.EMPRESAS_PERMITIDAS P)";

} // namespace

// --- configuration -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::ConfiguraRegras() {
    // company and local company: permitted companies only
    for (TDBCodeEdit* c : {cdEmpresa, cdLocal}) {
        c->Lookup.Dialog = ldPesquisaGlobal5;
        c->Lookup.SQL = QString::fromUtf8(SqlEmpresas);
        // Column numbers count from 1: the code is column 1 here, and the name in column 2 is the
        // default search field. The dialogs that select the name first use 2 as their key column.
        c->Lookup.KeyColumn = 1;
        c->Lookup.WordSearch = true;
        c->Lookup.DefaultField = 2;
        c->Check.SQL = QString::fromUtf8(SqlEmpresaPermitida);
        c->Check.Message = QStringLiteral("Empresa não permitida!");
        c->Check.MessageType = mtError;
    }
    // Only the company edit has this further step; the local company ends with the check itself.
    // It needs the title in edit state, as it belongs to a change the user is making.
    cdEmpresa->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) {
        if (row.Found() && Editando())
            AplicaLocalCobrancaUsuario();
    };

    // species permitted to the user
    const QVariantMap semValores;
    // Values takes a function, so the user name is read when the edit needs it and is not frozen
    // at the time the form is configured.
    auto usuario = [] { return QVariantMap{{QStringLiteral("USUARIO"), Usuario()}}; };
    cdEspecie->Values = usuario;
    cdEspecie->Lookup.Dialog = ldPesquisaGlobal;
    // EXISTS rather than a join keeps a species to one line even if the user has several
    // permission rows for it. The check below uses the same condition.
    cdEspecie->Lookup.SQL =
        QStringLiteral("SELECT ET.DESCRICAO \"Descrição\", ET.CODIGO_ESPECIE \"Código\"\n"
                       "  FROM KERVA_FIN.ESPECIE_TITULO ET\n"
                       " WHERE EXISTS (SELECT 1 FROM KERVA_FIN.ESPECIE_TITULO_USUARIO EU\n"
                       "                WHERE EU.ID_ESPECIE_TITULO = ET.SEQUENCIAL_ESPECIE_TITULO AND "
                       "EU.USUARIO = :USUARIO)\n"
                       " ORDER BY ET.DESCRICAO");
    cdEspecie->Lookup.KeyColumn = 2;
    cdEspecie->Lookup.WordSearch = false;
    cdEspecie->Check.SQL = QStringLiteral("SELECT ET.DESCRICAO FROM KERVA_FIN.ESPECIE_TITULO ET\n"
                                          " WHERE ET.CODIGO_ESPECIE = :CODIGO\n"
                                          "   AND EXISTS (SELECT 1 FROM KERVA_FIN.ESPECIE_TITULO_USUARIO EU\n"
                                          "                WHERE EU.ID_ESPECIE_TITULO = "
                                          "ET.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO)");
    cdEspecie->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) {
        if (row.Found() && Editando())
            return;
        MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                   mtInformation, mbOK);
        // The rejected code is removed from the edit and, in edit state, from the code and
        // description fields together, so no description is left beside an empty code.
        DBEdit15->clear();
        if (Editando()) {
            Campo("CODIGO_ESPECIE").Clear();
            Campo("DESCRICAO_ESPECIE_TITULO").Clear();
        }
        Abort();
    };

    // supplier: active, of an active entity, not blocked
    cdFornecedor->Lookup.Dialog = ldPesquisaGlobal5;
    cdFornecedor->Lookup.SQL = QStringLiteral(
        "SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\",\n"
        "       F.NOME_FANTASIA \"Nome Fantasia\"\n"
        "  FROM KERVA_MAT.FORNECEDOR F\n"
        " WHERE F.SITUACAO = 'A'\n"
        "   AND EXISTS (SELECT 1 FROM KERVA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)");
    cdFornecedor->Lookup.KeyColumn = 2;
    cdFornecedor->Lookup.WordSearch = true;
    // The left join keeps a supplier without an entity row in the result, with ATIVA null. With an
    // inner join such a supplier would be reported as not found. SITUACAO_CALCULADA comes from a
    // database function and is separate from the SITUACAO column in the filter.
    cdFornecedor->Check.SQL = QStringLiteral(
        "SELECT F.RAZAO_SOCIAL, F.CODIGO_FORNECEDOR, F.CGC, F.TIPO_PESSOA,\n"
        "       KERVA_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR) AS SITUACAO_CALCULADA, F.ID_ENTIDADE,\n"
        "       E.ATIVA\n"
        "  FROM KERVA_MAT.FORNECEDOR F\n"
        "  LEFT JOIN KERVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
        " WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO AS NUMERIC) AND F.SITUACAO = 'A'");
    // Each pair names a column of the check and the title field that receives it, so the tax
    // number and person type follow the supplier code.
    cdFornecedor->Check.Fields = {{QStringLiteral("CGC"), QStringLiteral("CGC_FORNECEDOR")},
                                  {QStringLiteral("TIPO_PESSOA"), QStringLiteral("TIPO_PESSOA_FORNECEDOR")}};
    cdFornecedor->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) {
        // An unknown supplier gets no message from this handler; the two refusals below concern
        // suppliers that exist.
        if (!row.Found() || !Editando())
            return;
        // Only an explicit 0 refuses the supplier. Null, as for a supplier without an entity,
        // passes.
        if (!row.Value(QStringLiteral("ATIVA")).isNull() && row.Value(QStringLiteral("ATIVA")).toInt() == 0) {
            MessageDlg(
                QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                               "Cadastro de Entidades! "),
                mtError, mbOK);
            Abort();
        }
        if (row.Value(QStringLiteral("SITUACAO_CALCULADA")).toString() == QLatin1String("B")) {
            MessageDlg(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                       mtWarning, mbOK, QStringLiteral("Fornecedor bloqueado"));
            // The focus is set back to the supplier code before Abort() leaves the handler, so the
            // user can enter another one.
            DBEdit2->setFocus();
            Abort();
        }
    };

    // currency
    cdIndice->Lookup.Dialog = ldPesquisaGlobal;
    cdIndice->Lookup.SQL = QStringLiteral("SELECT I.DESCRICAO \"Descricao\", I.CODIGO_INDICE \"Código\" FROM "
                                          "KERVA_FIN.INDICE I ORDER BY I.DESCRICAO");
    cdIndice->Lookup.KeyColumn = 2;
    cdIndice->Lookup.WordSearch = false;
    cdIndice->Check.SQL = QStringLiteral(
        "SELECT I.DESCRICAO FROM KERVA_FIN.INDICE I WHERE I.CODIGO_INDICE = CAST(:CODIGO AS NUMERIC)");
    cdIndice->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) {
        // Empty() and not Found() are treated differently: an empty row is refused here, while a
        // row that was not found goes on to DBEdit4Exit, which then leaves DESCRICAO_INDICE
        // unchanged.
        if (row.Empty()) {
            MessageDlg(QStringLiteral("Moeda Inválida"), mtWarning, mbOK);
            Abort();
        }
        DBEdit4Exit(row.Value(0), row.Found());
    };

    // bank
    cdBanco->Lookup.Dialog = ldPesquisaGlobal;
    cdBanco->Lookup.SQL = QStringLiteral("SELECT B.NOME \"Banco\", B.CODIGO_BANCO \"Código\"\n"
                                         "  FROM KERVA_FIN.BANCO B WHERE B.NOME LIKE :WordSearch");
    cdBanco->Lookup.KeyColumn = 2;
    cdBanco->Lookup.WordSearch = true;
    cdBanco->Check.SQL = QStringLiteral(
        "SELECT B.NOME FROM KERVA_FIN.BANCO B WHERE B.CODIGO_BANCO = CAST(:CODIGO AS NUMERIC)");

    // contract of the title's supplier (origin T)
    auto fornecedor = [this] {
        // Shared by the contract and favoured-party edits. It reads the supplier at the time of
        // use, so a supplier changed on the form applies to the next lookup.
        return QVariantMap{{QStringLiteral("FORNECEDOR"), Campo("CODIGO_FORNECEDOR").AsFloat()}};
    };
    cdContrato->Values = fornecedor;
    cdContrato->Lookup.Dialog = ldPesquisaGlobal5;
    // The contract's own supplier counts first and the one of its type is the fallback. Example: a
    // contract with no supplier whose type names supplier 40 is listed for supplier 40.
    cdContrato->Lookup.SQL = QStringLiteral(
        "SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\",\n"
        "       COALESCE(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT) \"Fornecedor\",\n"
        "       C.DATA_EMISSAO \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
        "  FROM KERVA_FIN.CONTRATO C\n"
        "  JOIN KERVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
        " WHERE TC.TIPO IN ('FO', 'DP', 'CG')\n"
        "   AND COALESCE(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT) = CAST(:FORNECEDOR AS NUMERIC)");
    cdContrato->Lookup.KeyColumn = 2;
    cdContrato->Lookup.WordSearch = true;
    cdContrato->Lookup.DefaultField = 2;
    cdContrato->Lookup.OrderField = QStringLiteral("Contrato");
    // This edit gets no check statement here; whether the contract fits the supplier is tested by
    // ContratoDoFornecedor. The test applies to origin T only, so other origins keep the number as
    // entered.
    cdContrato->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) {
        if (row.Empty() || !Editando() || Origem() != QLatin1String("T"))
            return;
        if (!ContratoDoFornecedor(Campo("ID_CONTRATO").AsFloat(), Campo("CODIGO_FORNECEDOR").AsFloat())) {
            MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning, mbOK);
            Abort();
        }
    };

    // enrolment of a course of the title's company (origin C)
    cdMatricula->Values = [this] {
        return QVariantMap{{QStringLiteral("EMPRESA"), Campo("CODIGO_EMPRESA").AsFloat()}};
    };
    cdMatricula->Lookup.Dialog = ldPesquisaGlobal5;
    // The company is reached through the chain enrolment, grade, course, because the enrolment's
    // own columns used here do not include it. Column 4, the student's name, is the default search
    // field.
    cdMatricula->Lookup.SQL = QStringLiteral(
        "SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", P.CODIGO \"Código\", P.NOME \"Aluno\",\n"
        "       M.SITUACAO \"Situação\"\n"
        "  FROM KERVA_ACAD.MATRICULA M\n"
        "  JOIN KERVA_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA\n"
        "  JOIN KERVA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE\n"
        "  JOIN KERVA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO\n"
        " WHERE C.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)");
    cdMatricula->Lookup.KeyColumn = 1;
    cdMatricula->Lookup.WordSearch = true;
    cdMatricula->Lookup.DefaultField = 4;

    // favoured party: a bank account of the supplier's entity paid to another supplier
    cdFavorecido->Values = fornecedor;
    cdFavorecido->Lookup.Dialog = ldPesquisaGlobal5;
    // FORNECEDOR is joined twice through the entity: SUP is the owner of the account and FAV the
    // party it is paid to. Filtering on SUP limits the list to accounts belonging to the title's
    // supplier.
    cdFavorecido->Lookup.SQL = QStringLiteral(
        "SELECT FAV.CODIGO_FORNECEDOR \"Código\", FAV.RAZAO_SOCIAL \"Razão Social\",\n"
        "       CCE.CONTA || '-' || COALESCE(CCE.DIGITO_CONTA, '') \"Conta\",\n"
        "       CCE.AGENCIA || '-' || COALESCE(CCE.DIGITO_AGENCIA, '') \"Agência\", FAV.CGC \"CNPJ\"\n"
        "  FROM KERVA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
        "  JOIN KERVA_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
        "  JOIN KERVA_MAT.FORNECEDOR SUP ON SUP.ID_ENTIDADE = CCE.ID_ENTIDADE\n"
        " WHERE SUP.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS NUMERIC)");
    cdFavorecido->Lookup.KeyColumn = 1;
    cdFavorecido->Lookup.WordSearch = true;
    cdFavorecido->Lookup.DefaultField = 2;
    // One supplier can have several accounts for the same favoured party, and the edit needs a
    // single row. The highest ATIVA comes first, then the lowest id: with account 7 at ATIVA 0 and
    // account 9 at ATIVA 1, account 9 is taken.
    cdFavorecido->Check.SQL = QStringLiteral(
        "SELECT FAV.RAZAO_SOCIAL, FAV.CGC, CCE.CODIGO_BANCO, B.NOME AS NOME_BANCO, CCE.AGENCIA,\n"
        "       CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, CCE.TIPO_PESSOA,\n"
        "       CCE.ID_CONTA_CORRENTE_ENTIDADE\n"
        "  FROM KERVA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
        "  JOIN KERVA_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
        "  JOIN KERVA_MAT.FORNECEDOR SUP ON SUP.ID_ENTIDADE = CCE.ID_ENTIDADE\n"
        "  LEFT JOIN KERVA_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO\n"
        " WHERE FAV.CODIGO_FORNECEDOR = CAST(:CODIGO AS NUMERIC)\n"
        "   AND SUP.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS NUMERIC)\n"
        " ORDER BY CCE.ATIVA DESC, CCE.ID_CONTA_CORRENTE_ENTIDADE\n"
        " LIMIT 1");
    cdFavorecido->OnCheck = [this](TDBCodeEdit&, const TCodeRow& row) {
        // A code of 0 counts as no favoured party and is accepted without a lookup result.
        if (row.Empty() || !Editando() || Campo("CODIGO_FAVORECIDO").AsFloat() == 0)
            return;
        if (!row.Found()) {
            // Clears the displayed name and bank data before the refusal, so details of an earlier
            // party do not stay beside a code that was not found.
            for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                                  "CONTA_CORRENTE_FAV"})
                Campo(c).Clear();
            MessageDlg(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), mtWarning, mbOK);
            Abort();
        }
        auto v = [&row](const char* c) { return row.Value(QString::fromLatin1(c)); };
        // The hyphen is added even when a part is missing, since a null value converts to an empty
        // text: branch 1234 with digit 5 gives "1234-5", and without a digit "1234-".
        auto junta = [](const QVariant& a, const QVariant& b) {
            return a.toString() + QStringLiteral("-") + b.toString();
        };
        Campo("CGC_FAVORECIDO").SetValue(v("CGC"));
        Campo("BANCO_FAV").SetAsString(junta(v("CODIGO_BANCO"), v("NOME_BANCO")));
        Campo("CODIGO_AGENCIA_FAV").SetAsString(junta(v("AGENCIA"), v("DIGITO_AGENCIA")));
        Campo("CONTA_CORRENTE_FAV").SetAsString(junta(v("CONTA"), v("DIGITO_CONTA")));
        // The joined texts above are for reading; the fields from here on keep bank, branch,
        // account and digits as separate values.
        Campo("CODIGO_BANCO_FAVORECIDO_CCE").SetValue(v("CODIGO_BANCO"));
        Campo("AGENCIA_FAVORECIDO_CCE").SetAsString(v("AGENCIA").toString());
        Campo("DIGITO_AGENCIA_CCE").SetValue(v("DIGITO_AGENCIA"));
        Campo("CONTA_FAVORECIDO_CCE").SetAsString(v("CONTA").toString());
        Campo("DIGITO_CONTA_FAVORECIDO_CCE").SetValue(v("DIGITO_CONTA"));
        Campo("TIPO_PESSOA_FAVORECIDO_CCE").SetValue(v("TIPO_PESSOA"));
        // Anything other than "J", null included, is treated as a natural person and gets the CPF
        // label and mask. Label and mask must be chosen by the same flag.
        const bool juridica = v("TIPO_PESSOA").toString() == QLatin1String("J");
        lblCnpjFavorecido->setText(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        Campo("CGC_FAVORECIDO")
            .SetEditMask(
                LeConfiguracao(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF"))
                    .toString());
    };
    // the button asks for the supplier first
    QObject::disconnect(btnFavorecido, &QToolButton::clicked, cdFavorecido, nullptr);
    // The code edit's own click connection was removed just above. If it stayed, a click would
    // also open the lookup directly, without the test for a supplier made in btnFavorecidoClick.
    connect(btnFavorecido, &QToolButton::clicked, this,
            [this] { Executa([this] { btnFavorecidoClick(); }); });

    // distribution table
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton4Click(); }); });
    Edit2->OnExit = [this](QObject*) { Edit2Exit(); };

    // the other fields
    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBDateEdit2->OnExit = [this](QObject*) { DBDateEdit2Exit(); };
    DBDateEdit3->OnExit = [this](QObject*) { DBDateEdit3Exit(); };
    DBDateEdit4->OnExit = [this](QObject*) { DBDateEdit4Exit(); };
    // Shares the handler of DBDateEdit4, so leaving either control repeats the date comparison and
    // the net value.
    DBEdit8->OnExit = [this](QObject*) { DBDateEdit4Exit(); };
    DBEdit7->OnExit = [this](QObject*) { DBEdit7Exit(); };
    // Shares DBEdit7Exit, so both controls recompute the fine, the interest and, on a new title,
    // the opening amounts.
    DBEdit3->OnExit = [this](QObject*) { DBEdit7Exit(); };
    dbMultaPerc->OnExit = [this](QObject*) { dbMultaPercExit(); };
    dbMoraPerc->OnExit = [this](QObject*) { dbMoraPercExit(); };
    DBEdit12->OnExit = [this](QObject*) { DBEdit12Exit(); };
    DBEdit9->OnExit = [this](QObject*) {
        if (Editando())
            Calcula_Valor_Liquido();
    };
    DBEdit16->OnExit = [this](QObject*) { DBEdit16Exit(); };
    // The flag tells the handler which control was left: false for the discount amount, true for
    // the discount kind. The next focus depends on it.
    AdrockDBCalcEdit4->OnExit = [this](TNumEdit*) { AdrockDBCalcEdit4Exit(false); };
    DBComboBox1->OnExit = [this](QObject*) { AdrockDBCalcEdit4Exit(true); };
    dbEdtTaxaBoleto->OnExit = [this](QObject*) { dbEdtTaxaBoletoExit(); };

    // origin group
    RG_Origem->OnEnter = [this](QObject*) { RG_OrigemEnter(); };
    RG_Origem->OnChange = [this](QObject*) { RG_OrigemClick(); };
    RG_Origem->OnExit = [this](QObject*) { RG_OrigemExit(); };

    connect(b_parcela, &QToolButton::clicked, this, [this] { Executa([this] { b_parcelaClick(); }); });

    // the holder's title query: validations before writing, after posting, on entering edit state
    TDataSource* ds = FonteTitulo(this);
    // Without a data source or a query on it, the hooks are simply not set. The lambdas hold
    // `this`, so the query must not fire them after the form is gone.
    if (TQuery* q = ds ? ds->DataSet() : nullptr) {
        q->BeforePost = [this](TQuery& t) { Q_TituloPagarBeforePost(t); };
        q->AfterPost = [this](TQuery& t) { Q_TituloPagarAfterPost(t); };
        q->AfterEdit = [this](TQuery& t) { Q_TituloPagarAfterEdit(t); };
    }
    // Built once here and reopened with new parameters by Calcula_Valor_Liquido. This method
    // therefore has to run before any handler that recalculates the net value.
    Q_ValorAtualizado =
        Consulta(this, "Q_ValorAtualizado",
                 QStringLiteral("SELECT KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(\n"
                                "         CAST(:CHAVE AS NUMERIC), CAST(:DATA AS TIMESTAMP))\n"
                                "         AS VALOR_ATUALIZADO"));
    // The parameter types are fixed before any value is set, so they do not depend on the first
    // value bound.
    Q_ValorAtualizado->ParamByName(QStringLiteral("DATA")).SetDataType(ftDate);
    Q_ValorAtualizado->ParamByName(QStringLiteral("CHAVE")).SetDataType(ftFloat);
}

// --- the title number and the dates --------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit() {
    if (!Editando())
        return;
    TField& f = Campo("NUMERO_TITULO");
    const QString limpo = kerva::payables::LimpaNumeroTitulo(f.AsString());
    // The field is written only if cleaning changed the text, so passing through an already clean
    // number does not modify it.
    if (limpo != f.AsString())
        f.SetAsString(limpo);
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit() {
    if (!Editando())
        return;
    // On a title that already exists, `aprovacao` stops the proposal; a title being inserted gets
    // it either way.
    if (Titulo().State() != dsInsert && aprovacao)
        return;
    // The original due date is only a proposal for an empty field, so a due date already entered
    // is not overwritten. It is made only where the user can see and change it.
    if (DBDateEdit3->isEnabled() && DBDateEdit3->isVisible() && Campo("DATA_VENCIMENTO").IsNull())
        Campo("DATA_VENCIMENTO").SetValue(Campo("DATA_VENCIMENTO_ORIGINAL").Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit() {
    // Needs an open table but no edit state, so a missing due date is reported on a title that is
    // only being viewed as well.
    if (!MainTable || !MainTable->Active())
        return;
    if (Campo("DATA_VENCIMENTO").IsNull()) {
        MessageDlg(QStringLiteral("Atenção! Informe a data de vencimento! "), mtInformation, mbOK);
        Abort();
    }
    // Moving the due date back can leave the discount limit behind it. The other handler repeats
    // the comparison, shows the message and clears the limit, so the rule is kept in one place.
    if (!Campo("DATA_DESCONTO").IsNull() &&
        Campo("DATA_DESCONTO").AsDate() > Campo("DATA_VENCIMENTO").AsDate())
        DBDateEdit4Exit();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit4Exit() {
    if (!MainTable || !MainTable->Active())
        return;
    const QDate desconto = Campo("DATA_DESCONTO").AsDate();
    const QDate vencimento = Campo("DATA_VENCIMENTO").AsDate();
    // Both dates must be present, and equal dates are accepted: with a due date of 10/05, a limit
    // of 10/05 stands and 11/05 is refused.
    if (desconto.isValid() && vencimento.isValid() && vencimento < desconto) {
        MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                  "Vencimento do Título!"),
                   mtInformation, mbOK);
        // The title may be open only for viewing, and clearing the limit needs edit state, so it
        // is entered first.
        if (!Editando())
            Titulo().Edit();
        Campo("DATA_DESCONTO").Clear();
        // There is no Abort() here: the exit completes, the focus is asked back, and the net value
        // below is computed without the cleared limit.
        if (DBDateEdit4->isEnabled() && DBDateEdit4->isVisible())
            MoveFoco(DBDateEdit4);
    }
    if (Editando())
        Calcula_Valor_Liquido();
}

// --- currency, value and rate --------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(const QVariant& descricao, bool encontrado) {
    if (Editando()) {
        if (encontrado)
            Campo("DESCRICAO_INDICE").SetValue(descricao);
        // The other amounts take over the display format of VALOR, so all of them show the same
        // decimals.
        const QString formato = Campo("VALOR").DisplayFormat();
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            Campo(c).SetDisplayFormat(formato);
    }
    const QVariant indice = Campo("CODIGO_INDICE").Value();
    const QVariant nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira = LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    // True only for a currency that is neither the national nor the first foreign one. With
    // settings 1 and 2, code 3 shows the day's rate and code 2 does not. A missing foreign setting
    // excludes nothing, and an empty code gives false. Comparing as numbers lets a setting stored
    // as text "1" match the code 1.
    const bool outra = !indice.isNull() && indice.toDouble() != nacional.toDouble() &&
                       (estrangeira.isNull() || indice.toDouble() != estrangeira.toDouble());
    lblCotacaoDia->setVisible(outra);
    dbtCotacaoDia->setVisible(outra);
    if (outra && Editando()) {
        const QDate hoje = DataServidor().date();
        const QVariant valor =
            Escalar(QStringLiteral("SELECT KERVA_FIN.VALOR_INDICE(CAST(:INDICE AS NUMERIC), "
                                   "CAST(:DATA AS TIMESTAMP))"),
                    {{QStringLiteral("INDICE"), indice.toDouble()},
                     {QStringLiteral("DATA"), QDateTime(hoje, QTime(0, 0))}});
        // three decimals with the decimal comma
        const QString cotacao =
            valor.isNull() ? QString()
                           : QString::number(valor.toDouble(), 'f', 3).replace(QChar('.'), QChar(','));
        // A rate of 5.1234 on 5 March 2024 gives "05/03/2024 - 5,123". When the database has no
        // rate, the date and the dash remain with nothing after them.
        Campo("COTACAO_DIA")
            .SetAsString(hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + cotacao);
    }
    AjustaFechamentoCambio();
    AjustaPaineisMoeda();
}

// Gives today's rate by the server's date. No row and a null rate both count as 1.0, so the
// products in DBEdit7Exit leave the amount unchanged rather than turning it into zero.
double TF_Titulo_Pagar_Detalhe::CotacaoIndice() {
    Q_CotacaoIndice->Close();
    Q_CotacaoIndice->ParamByName(QStringLiteral("CODIGO_INDICE"))
        .SetAsFloat(Campo("CODIGO_INDICE").AsFloat());
    Q_CotacaoIndice->ParamByName(QStringLiteral("DATA")).SetAsDate(DataServidor().date());
    Q_CotacaoIndice->Open();
    const double taxa = Q_CotacaoIndice->IsEmpty() ? 1.0 : Q_CotacaoIndice->Fields(0).AsFloat();
    return Q_CotacaoIndice->IsEmpty() || Q_CotacaoIndice->Fields(0).IsNull() ? 1.0 : taxa;
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit() {
    if (!Editando())
        return;
    GeraCustoTituloPagar();
    // A percentage above 0 decides the fine; at 0 an amount typed directly into MULTA stays. Both
    // arguments go in as hundredths, so 250.00 at 2.00 passes 25000 and 200, and the result in
    // cents is divided by 100 for the field.
    if (Campo("JUROS_MULTA").AsFloat() > 0)
        Campo("MULTA").SetAsFloat(
            double(kerva::payables::Percentual(Centavos(Campo("VALOR")), Centavos(Campo("JUROS_MULTA")))) /
            100.0);
    if (Campo("JUROS_MORA").AsFloat() > 0) {
        Campo("MORA_DIARIA")
            .SetAsFloat(
                double(kerva::payables::Percentual(Centavos(Campo("VALOR")), Centavos(Campo("JUROS_MORA")))) /
                100.0);
        // Daily interest and a fixed interest amount exclude each other. Here the daily one has
        // just been derived from its percentage, so the fixed amount gives way.
        if (Campo("MORA_DIARIA").AsFloat() != 0 && Campo("VALOR_JUROS").AsFloat() != 0)
            Campo("VALOR_JUROS").SetAsFloat(0);
    }
    // Opening amounts are set only while the title is new; changing the value of an existing title
    // does not reset its open balance or its rate.
    if (Titulo().State() == dsInsert) {
        const double taxa = CotacaoIndice();
        const double valor = Campo("VALOR").AsFloat();
        // The code 1 decides which field receives the converted amount. With a value of 100.00 and
        // a rate of 5.25, any other code gives VALOR_TOTAL 100.00 and VALOR_TITULO 525.00; with
        // code 1 VALOR_TITULO keeps the plain value and VALOR_TOTAL the product.
        if (Campo("CODIGO_INDICE").AsFloat() != 1) {
            Campo("VALOR_TOTAL").SetAsFloat(valor);
            Campo("VALOR_TITULO").SetAsFloat(Arredonda2(valor * taxa));
        } else {
            Campo("VALOR_TOTAL").SetAsFloat(Arredonda2(valor * taxa));
            Campo("VALOR_TITULO").SetAsFloat(valor);
        }
        Campo("VALOR_ATUALIZADO").SetAsFloat(Arredonda2(valor * taxa));
        // The open balance stays in the title's own currency, while VALOR_ATUALIZADO above is
        // converted.
        Campo("VALOR_ABERTO").SetAsFloat(valor);
        Campo("VALOR_CAMBIO").SetAsFloat(taxa);
        Campo("COTACAO_HOJE").SetAsFloat(taxa);
    }
    // Runs last because it reads the fine and interest set above. It can also replace the
    // VALOR_ATUALIZADO just written, if the database returns a value for the title.
    Calcula_Valor_Liquido();
}

// --- fine, interest, discounts ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit() {
    if (!Editando())
        return;
    // Same derivation as in DBEdit7Exit, needed again here because the percentage can change while
    // the value stays. Clearing the percentage does not clear the fine.
    if (Campo("JUROS_MULTA").AsFloat() > 0)
        Campo("MULTA").SetAsFloat(
            double(kerva::payables::Percentual(Centavos(Campo("VALOR")), Centavos(Campo("JUROS_MULTA")))) /
            100.0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit() {
    if (!Editando())
        return;
    if (Campo("JUROS_MORA").AsFloat() > 0) {
        Campo("MORA_DIARIA")
            .SetAsFloat(
                double(kerva::payables::Percentual(Centavos(Campo("VALOR")), Centavos(Campo("JUROS_MORA")))) /
                100.0);
        // Entering a daily percentage overrides a fixed interest amount; DBEdit12Exit does the
        // reverse. Whichever was entered last wins.
        if (Campo("MORA_DIARIA").AsFloat() != 0 && Campo("VALOR_JUROS").AsFloat() != 0)
            Campo("VALOR_JUROS").SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit() {
    if (!Editando())
        return;
    if (Campo("VALOR_JUROS").AsFloat() != 0 && Campo("MORA_DIARIA").AsFloat() != 0) {
        Campo("MORA_DIARIA").SetAsFloat(0);
        // The percentage has to go together with the daily amount. If it stayed, the next
        // DBEdit7Exit would derive MORA_DIARIA from it again and wipe the fixed interest just
        // entered.
        Campo("JUROS_MORA").SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit() {
    if (!Editando())
        return;
    // A daily discount replaces the fixed one, and the fixed discount's limit date goes with it.
    // The opposite case is handled in AdrockDBCalcEdit4Exit.
    if (Campo("DESCONTO_DIARIO").AsFloat() > 0 && Campo("DESCONTO").AsFloat() > 0) {
        Campo("DESCONTO").SetAsFloat(0);
        Campo("DATA_DESCONTO").Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(bool doTipo) {
    if (!Editando())
        return;
    // A discount other than zero opens its limit date; zero closes it. The enabled state of the
    // controls thus follows the amount each time either control is left.
    if (Campo("DESCONTO").AsFloat() != 0) {
        DBDateEdit4->setEnabled(true);
        // Leaving the amount leads to the kind, and leaving the kind leads to the limit date, so
        // the three are filled in order.
        if (!doTipo) {
            DBComboBox1->setEnabled(true);
            Cor(DBComboBox1, true);
            MoveFoco(DBComboBox1);
        } else {
            MoveFoco(DBDateEdit4);
        }
        if (Campo("DESCONTO_DIARIO").AsFloat() != 0)
            Campo("DESCONTO_DIARIO").SetAsFloat(0);
    } else {
        // The date is cleared as well as disabled, because a locked date would otherwise stay in
        // the title without a discount. The kind is locked only when the amount was left, not when
        // the kind itself is the control being left.
        Campo("DATA_DESCONTO").Clear();
        DBDateEdit4->setEnabled(false);
        if (!doTipo) {
            DBComboBox1->setEnabled(false);
            Cor(DBComboBox1, false);
        }
        // Without a fixed discount the next entry is the daily one, so the kind and the date are
        // skipped.
        MoveFoco(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit() {
    if (Editando() && Campo("TAXA_BOLETO").AsFloat() != 0)
        Calcula_Valor_Liquido();
}

// --- net value ----------------------------------------------------------------------------------

double TF_Titulo_Pagar_Detalhe::ValorLiquidoHoje(const QDate& hoje) const {
    // Everything is handed over as integer cents and dates, so the calculation works without the
    // form or its query.
    kerva::payables::DadosValorLiquido t;
    t.valor = Centavos(Campo("VALOR"));
    t.abatimento = Centavos(Campo("ABATIMENTO"));
    t.multa = Centavos(Campo("MULTA"));
    t.moraDiaria = Centavos(Campo("MORA_DIARIA"));
    t.valorJuros = Centavos(Campo("VALOR_JUROS"));
    t.desconto = Centavos(Campo("DESCONTO"));
    // Only "$" marks the discount as an amount. The number itself is passed in hundredths in
    // either case, so 5.00 arrives as 500 and the flag decides how it is read.
    t.descontoEmValor = Campo("DESC_TIPO_DESCONTO").AsString() == QLatin1String("$");
    t.descontoDiario = Centavos(Campo("DESCONTO_DIARIO"));
    t.taxaBoleto = Centavos(Campo("TAXA_BOLETO"));
    t.vencimentoOriginal = Campo("DATA_VENCIMENTO_ORIGINAL").AsDate();
    t.vencimento = Campo("DATA_VENCIMENTO").AsDate();
    t.dataDesconto = Campo("DATA_DESCONTO").AsDate();
    // A settlement date of any value marks the title as settled.
    t.baixado = !Campo("DATA_BAIXA").IsNull();
    // An invalid date falls back to the workstation's current day. The result comes back in cents
    // and is converted to the field's unit.
    return double(kerva::payables::ValorLiquidoHoje(t, hoje.isValid() ? hoje : QDate::currentDate())) / 100.0;
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    if (!MainTable || !MainTable->Active())
        return;
    // The query is closed before its parameters change, and opened again so that it runs with the
    // new key and date.
    Q_ValorAtualizado->Close();
    Q_ValorAtualizado->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave());
    Q_ValorAtualizado->ParamByName(QStringLiteral("DATA")).SetAsDate(DataServidor().date());
    Q_ValorAtualizado->Open();
    // The refreshed query above is available when viewing too; only the writes to the title need
    // edit state.
    if (!Editando())
        return;
    // No row or a null leaves the field as it is, so the figure DBEdit7Exit sets for a new title
    // survives when the database has none.
    if (!Q_ValorAtualizado->IsEmpty() && !Q_ValorAtualizado->Fields(0).IsNull())
        Campo("VALOR_ATUALIZADO").SetValue(Q_ValorAtualizado->Fields(0).Value());
    Campo("VALOR_LIQUIDO").SetAsFloat(ValorLiquidoHoje());
}

// --- favoured party and distribution table ------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick() {
    // The supplier filters the lookup, so the dialog is not opened without one.
    if (Campo("CODIGO_FORNECEDOR").IsNull() || Campo("CODIGO_FORNECEDOR").AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtError, mbOK);
        Abort();
    }
    cdFavorecido->ExecuteLookup();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click() {
    if (!F_PesquisaGlobal5)
        throw Exception(tr("Diálogo de pesquisa não disponível"));
    const QVariant tabela = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\" FROM KERVA_GER.TABELA_RATEIO T"),
        1, 2, 1, pgWordSearch, QString(), {});
    // A null result means nothing was chosen; the table entered before and its description stay.
    if (tabela.isNull())
        return;
    Edit2->setText(tabela.toString());
    // Setting the text by program does not run the exit handler, so the description is fetched by
    // calling it directly.
    Edit2Exit();
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit() {
    bool ok = false;
    // Text that is not a number, including an empty edit, blanks the label without a query. An
    // unknown table number also blanks it, since Escalar then returns an empty value.
    const double tabela = Edit2->text().trimmed().toDouble(&ok);
    Label44->setText(ok ? Escalar(QStringLiteral("SELECT DESCRICAO FROM KERVA_GER.TABELA_RATEIO\n"
                                                 " WHERE ID_TABELA_RATEIO = CAST(:TABELA AS NUMERIC)"),
                                  {{QStringLiteral("TABELA"), tabela}})
                              .toString()
                        : QString());
}

// --- contract ------------------------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::ContratoDoFornecedor(double contrato, double fornecedor) {
    // The same types and the same supplier fallback as in the contract lookup, with one
    // difference: a contract that names no supplier, neither itself nor through its type, is
    // accepted for any supplier.
    return !Escalar(QStringLiteral(
                        "SELECT 1 FROM KERVA_FIN.CONTRATO C\n"
                        "  JOIN KERVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                        " WHERE C.ID_CONTRATO = CAST(:CONTRATO AS NUMERIC)\n"
                        "   AND TC.TIPO IN ('FO', 'DP', 'CG')\n"
                        "   AND (COALESCE(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT) IS NULL\n"
                        "        OR COALESCE(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT)\n"
                        "           = CAST(:FORNECEDOR AS NUMERIC))"),
                    {{QStringLiteral("CONTRATO"), contrato}, {QStringLiteral("FORNECEDOR"), fornecedor}})
                .isNull();
}

// --- origin group --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter() {
    oldOrigem = RG_Origem->ItemIndex();
}

// Brings the form in line with an origin item; used both for a new choice and for going back to
// the old one. Items 0, 1 and 2 show TabSheet8 and lock DBEdit20, the others hide it and unlock
// the edit. It asks no question, so it can be called again freely.
void TF_Titulo_Pagar_Detalhe::AplicaItemOrigem(int item) {
    AplicaOrigem();
    if (item == 0) {
        MostraAba(TabSheet8, true);
        DBEdit20->setEnabled(false);
        // Written only when different, so selecting the item again does not modify the field.
        if (Editando() && Origem() != QLatin1String("M"))
            Campo("ORIGEM").SetAsString(QStringLiteral("M"));
    } else if (item == 4) {
        MostraAba(TabSheet8, false);
        DBEdit20->setEnabled(true);
    } else if (item == 1 || item == 2) {
        MostraAba(TabSheet8, true);
        DBEdit20->setEnabled(false);
    } else {
        MostraAba(TabSheet8, false);
        DBEdit20->setEnabled(true);
    }
    if (Titulo().State() == dsEdit)
        EmpresaPorReplicacao();
    // The colours are taken from the enabled state, so they must be set after the steps above that
    // change it.
    Cor(DBEdit2, DBEdit2->isEnabled());
    Cor(DBEdit20, DBEdit20->isEnabled());
    AplicaLocalCobrancaUsuario();
}

bool TF_Titulo_Pagar_Detalhe::TemNotasVinculadas() {
    // A title still being inserted has no stored row that notes could point to, so the query is
    // skipped.
    if (Titulo().State() == dsInsert)
        return false;
    // A note can be linked in two ways, by the title's own column or by a row in VENCIMENTOS_NOTA;
    // either one is enough. DesvinculaNotas has to undo both.
    return !Escalar(QStringLiteral(
                        "SELECT 1 FROM KERVA_FIN.TITULO_PAGAR T\n"
                        " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)\n"
                        "   AND (T.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL\n"
                        "        OR EXISTS (SELECT 1 FROM KERVA_MAT.VENCIMENTOS_NOTA V\n"
                        "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))"),
                    {{QStringLiteral("CHAVE"), Chave()}})
                .isNull();
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick() {
    const int item = RG_Origem->ItemIndex();
    AplicaItemOrigem(item);
    // Items up to 2 keep their notes, and the order of the tests spares them the database query.
    if (item <= 2 || !TemNotasVinculadas())
        return;
    const int resposta =
        MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"),
                   mtWarning, mbYesNo);
    if (resposta == mrYes) {
        DesvinculaNotas();
        // The list still shows the removed links, so it is read again after the deletion.
        AbreParaTitulo(Q_NotaEntrada, "SEQUENCIAL_TITULO_PAGAR");
        return;
    }
    // No: the previous origin comes back
    const QStringList valores = RG_Origem->Values();
    // The index may be -1 when nothing was selected on entry, or lie outside the list; the field
    // is then left alone.
    if (oldOrigem >= 0 && oldOrigem < valores.size() && Editando())
        Campo("ORIGEM").SetAsString(valores.at(oldOrigem));
    RG_Origem->SetItemIndex(oldOrigem);
    // Panels and colours already follow the rejected item, so they are applied again for the old
    // one. Calling this instead of RG_OrigemClick avoids a second question.
    AplicaItemOrigem(oldOrigem);
    RG_Origem->setFocus();
}

void TF_Titulo_Pagar_Detalhe::DesvinculaNotas() {
    TQuery titulo, vencimentos;
    titulo.SQL.SetText(QStringLiteral("UPDATE KERVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
                                      " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"));
    vencimentos.SQL.SetText(QStringLiteral("DELETE FROM KERVA_MAT.VENCIMENTOS_NOTA\n"
                                           " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)"));
    TDatabase& db = titulo.Database();
    // Starts a transaction only if none is open. Inside a caller's transaction both statements
    // join it, and committing or undoing them is left to that caller.
    const bool propria = !db.InTransaction();
    try {
        if (propria)
            db.StartTransaction();
        // Both statements use the same key and belong together: with only one of them done,
        // TemNotasVinculadas would still find a link.
        for (TQuery* q : {&titulo, &vencimentos}) {
            q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave());
            q->ExecSQL();
        }
        if (propria)
            db.Commit();
    } catch (...) {
        // The state is tested again because starting the transaction may itself have failed,
        // leaving nothing to roll back. The error is then passed on, so RG_OrigemClick does not go
        // on to reload the list.
        if (propria && db.InTransaction())
            db.Rollback();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit() {
    // For origin T without an exchange contract the entry goes on at DBEdit18; in other cases the
    // normal tab order applies.
    if (Origem() == QLatin1String("T") && Campo("CONTRATO_CAMBIO").AsInteger() == 0)
        MoveFoco(DBEdit18);
}
