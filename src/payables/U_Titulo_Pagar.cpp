/*
 * Holds the query of one payable title together with the detail screen that works on it. The
 * constructor builds the queries and wires the open handlers; FormCreate then creates the detail
 * and hands it the same title query, so both share one buffer of cached updates. CarregaTitulo
 * sets the company, key and status parameters and opens the query. That open passes through
 * Q_TituloPagarBeforeOpen, which chooses the SQL conditions, and Q_TituloPagarAfterOpen, which
 * sets the display formats.
 */
#include "payables/U_Titulo_Pagar.h"

#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DataSource.h"
#include "host/Funcoes.h"
#include "payables/TituloPagarSQL.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

// The condition blocks Q_TituloPagarBeforeOpen can switch on. It turns this whole list off before
// choosing, so a block enabled there but left out here would stay on at later opens.
const QStringList Blocos{QStringLiteral("CRITERIO-U"), QStringLiteral("CRITERIO-U2"),
                         QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-01")};

// Amount fields shown with two decimals, rates with four.
const char* const CamposValor[] = {"VALOR",
                                   "VALOR_TITULO",
                                   "Valor_Pago",
                                   "VALOR_LIQUIDO",
                                   "DESPESAS",
                                   "ABATIMENTO",
                                   "DESCONTO",
                                   "MULTA",
                                   "MORA_DIARIA",
                                   "JUROS_MULTA",
                                   "JUROS_MORA",
                                   "DESCONTO_DIARIO",
                                   "VALOR_JUROS",
                                   "VALOR_CARTEIRA",
                                   "TAXA_BOLETO",
                                   "VALOR_ATUALIZADO",
                                   "VALOR_TOTAL",
                                   "VALOR_ATUALIZADO_DOLAR",
                                   "VALOR_LIQUIDO_DOLAR"};
const char* const CamposCambio[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

TQuery* consulta(QObject* dono, const char* nome, const QString& sql) {
    auto* q = new TQuery(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SQL.SetText(sql);
    return q;
}

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(tr("Título a Pagar"));
    F_Titulo_Pagar = this;

    Q_TituloPagar = consulta(this, "Q_TituloPagar", kerva::payables::SqlTituloPagar());
    UpdateSQL1 = new TUpdateSQL(this);
    UpdateSQL1->setObjectName(QStringLiteral("UpdateSQL1"));
    kerva::payables::ConfiguraAtualizacaoTitulo(*UpdateSQL1);
    // With cached updates a Post only changes the local buffer; the statements in UpdateSQL1 write
    // to the database when the updates are applied.
    Q_TituloPagar->SetCachedUpdates(true);
    Q_TituloPagar->SetUpdateObject(UpdateSQL1);
    Q_TituloPagar->ParamByName(QStringLiteral("HOJE")).SetDataType(ftDate);
    Q_TituloPagar->ParamByName(QStringLiteral("USUARIO")).SetDataType(ftString);
    // Zero in EMPRESA or CHAVE means no condition on it: Q_TituloPagarBeforeOpen enables the
    // matching block only for a nonzero value.
    Q_TituloPagar->ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    Q_TituloPagar->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar->ParamByName(QString::fromLatin1(p)).SetDataType(ftString);
    Q_TituloPagar->ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetDataType(ftInteger);
    Q_TituloPagar->BeforeOpen = [this](TQuery& q) { Q_TituloPagarBeforeOpen(q); };
    Q_TituloPagar->AfterOpen = [this](TQuery& q) { Q_TituloPagarAfterOpen(q); };
    DS_TituloPagar = new TDataSource(Q_TituloPagar, this);
    DS_TituloPagar->setObjectName(QStringLiteral("DS_TituloPagar"));

    Q_BloqueiaAlteracaoTitulo =
        consulta(this, "Q_BloqueiaAlteracaoTitulo",
                 QStringLiteral("SELECT ALTERA_TITULO_PAGAR FROM KERVA_FIN.PARAMETROS\n"
                                " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Ocorrencias =
        consulta(this, "Q_Ocorrencias",
                 QStringLiteral("SELECT KERVA_FIN.PKG_TITULO_PAGAR__ABATIMENTO_OCORRENCIAS(\n"
                                "         CAST(:sequencial_titulo_pagar AS NUMERIC)) AS TOTAL_ABATIMENTO"));
    Q_ValidaEmpresa = consulta(this, "Q_ValidaEmpresa",
                               QStringLiteral("SELECT CODIGO_EMPRESA FROM KERVA.EMPRESAS_PERMITIDAS\n"
                                              " WHERE CODIGO_EMPRESA = :codigo_empresa"));
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    // the base's destruction step runs here, while the query still exists
    Executa([this] { FormDestroy(); });
    // Another holder may have put itself in the global since, so it is cleared only while it still
    // points here.
    if (F_Titulo_Pagar == this)
        F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::FormCreate() {
    TF_EntryGrid2::FormCreate();
    // The detail is constructed before it gets its MainTable, so its constructor must not read the
    // title: Titulo() throws while MainTable is null. The data source already exists by now, and
    // FonteTitulo finds it through the parent.
    Detalhe = CriaForm<TF_Titulo_Pagar_Detalhe>(this);
    MainTable = Q_TituloPagar;
    Detalhe->MainTable = Q_TituloPagar;
    // Read once and left open, because AlteraTituloPagar answers from this row. A later change of
    // the parameter or of the session company is not seen by this holder.
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo->Open();
}

void TF_Titulo_Pagar::FormDestroy() {
    TF_EntryGrid2::FormDestroy();
    // the detail (and the sub-screens it owns) go before the queries they work on
    delete Detalhe;
    Detalhe = nullptr;
}

// Chooses the conditions afresh at each open, so none carries over from the title loaded before.
// For example, CarregaTitulo(0, 1234) leaves CRITERIO-E off and turns CRITERIO-01 on, while
// CarregaTitulo(3, 1234) turns on both.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TQuery& q) {
    AtivaBlocosSQL(q, Blocos, false);
    q.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataServidor().date());
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());

    TQuery f;
    f.SQL.SetText(QStringLiteral(
        "SELECT visualizar_titulo_pagar FROM kerva_rh.funcionario WHERE username = trim(kerva.usuario())"));
    f.Open();
    // A user without an employee row is treated like one whose flag is 0 and gets the restriction.
    // IsEmpty is tested first so that the field is read only when there is a row.
    if (f.IsEmpty() || f.FieldByName(QStringLiteral("VISUALIZAR_TITULO_PAGAR")).AsInteger() == 0)
        AtivaBlocosSQL(q, {QStringLiteral("CRITERIO-U")}, true);
    // Applies whatever the employee flag says, unlike CRITERIO-U.
    AtivaBlocosSQL(q, {QStringLiteral("CRITERIO-U2")}, true);
    if (q.ParamByName(QStringLiteral("EMPRESA")).AsFloat() != 0)
        AtivaBlocosSQL(q, {QStringLiteral("CRITERIO-E")}, true);
    if (q.ParamByName(QStringLiteral("CHAVE")).AsFloat() != 0)
        AtivaBlocosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
}

// Names in the two lists that the result does not contain are skipped. The formats change only the
// display: a rate of 5.1 shows four decimals, and its stored value stays 5.1.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(TQuery& q) {
    for (const char* c : CamposValor)
        if (TField* f = q.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : CamposCambio)
        if (TField* f = q.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
}

bool TF_Titulo_Pagar::CarregaTitulo(int empresa, double chave) {
    // Closed before the parameters change, because the conditions are chosen in the handler that
    // runs at Open.
    Q_TituloPagar->Close();
    Q_TituloPagar->ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    Q_TituloPagar->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    Q_TituloPagar->Open();
    return !Q_TituloPagar->IsEmpty();
}

// The state and origin tests come first, so the parameter is looked up only for a new title of
// origin D. A value that does not convert to a number counts as 0 and keeps the date locked.
bool TF_Titulo_Pagar::habilitarDataEmissao() {
    if (Q_TituloPagar->State() != dsInsert ||
        Q_TituloPagar->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("D"))
        return false;
    const QVariant dias =
        BuscaValor(QStringLiteral("KERVA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                   QStringLiteral("NOME"), QStringLiteral("p$dias_emissao_titulo_avulso"));
    return dias.toDouble() > 0;
}

int TF_Titulo_Pagar::AlteraTituloPagar() const {
    // The query is inactive until FormCreate has opened it; that case gives 0 just as a missing
    // row does.
    if (!Q_BloqueiaAlteracaoTitulo->Active() || Q_BloqueiaAlteracaoTitulo->IsEmpty())
        return 0;
    return Q_BloqueiaAlteracaoTitulo->FieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).AsInteger();
}
