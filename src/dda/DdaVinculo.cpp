/*
 * Ties DDA boletos to open payable titles and marks them for payment, working on the rows of a
 * list query handed in by its owner. A title comes from a typed key, a search dialog or bulk
 * linking; a mark comes from a single tick or the selection buttons. These paths meet in the Post
 * of the list row: BeforePost settles key, mark and occurrence, and AfterPost writes them in one
 * transaction. LigaEventos must have connected both handlers first, and a boleto's supplier group
 * must be loaded before its title is looked up.
 */
#include "dda/DdaVinculo.h"

#include "dda/DdaMatching.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/core/DisplayFormat.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Database.h"
#include "framework/data/UpdateSQL.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/DialogService.h"
#include "host/Funcoes.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Free functions have no translation context of their own, so the texts here are looked up under
// the class's name.
QString tr(const char* text) {
    return QCoreApplication::translate("TVinculoDDA", text);
}

QString mensagemJaAtualizado() {
    return tr("Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção "
              "Atualizar e repita a operação!");
}

TMsgDlgType tipoMensagem(kerva::dda::Veredicto v) {
    return v == kerva::dda::Veredicto::SemPermissaoSimilar ? mtWarning : mtError;
}

// Holds a flag set while it lives.
struct Ligado {
    // Keeps the flag's earlier value and puts that back, rather than false, so a nested use does
    // not switch off the flag of the outer one. The flag is held by reference and must outlive
    // this object.
    bool& flag;
    bool antes;
    explicit Ligado(bool& f) : flag(f), antes(f) { flag = true; }
    ~Ligado() { flag = antes; }
};

// The list columns that come from the linked title. ChaveValidate clears them when the key is
// emptied, and PegaTitulo fills the same ten from its query, so a column added to one place has to
// be added to the other or a row keeps data of a title it no longer has.
const QStringList camposTitulo = {"CHAVE_TIT",
                                  "NUMERO_TIT",
                                  "DATA_EMISSAO_TIT",
                                  "DATA_VENCIMENTO_TIT",
                                  "CODIGO_FORNECEDOR_TIT",
                                  "RAZAO_FORNECEDOR_TIT",
                                  "VALOR_TIT",
                                  "VALOR_ABERTO_TIT",
                                  "CODIGO_EMPRESA_TITULO",
                                  "CODIGO_EMPRESA_LOCAL"};

} // namespace

// Turns a number into an SQL literal whatever the library locale: thousands separators go first,
// then the decimal comma becomes a dot. With dot thousands and comma decimals, "1.234,5" becomes
// "1234.5"; in the reverse order the new decimal dot would be removed as a separator.
QString NumeroSQL(double valor) {
    QString texto = kerva::FloatToStr(valor);
    texto.remove(kerva::libraryLocale().groupSeparator());
    return texto.replace(',', '.');
}

// The title side is reached by LEFT JOINs, so a boleto without a title still has its row. A title
// with several payment modalities repeats its boleto once per modality, which is why code that
// walks the list must expect the same item on more than one row. Agency and account are joined to
// their check digit, "1234" and "5" giving "1234-5", and an empty result turns into null.
QString SqlIntegracaoDDA() {
    return QStringLiteral(
        "SELECT I.CODIGO_BANCO,\n"
        "       II.ID_IMPORTACAO_DDA_ITEM,\n"
        "       II.ID_IMPORTACAO_DDA,\n"
        "       II.CODIGO_FORNECEDOR,\n"
        "       II.CNPJ_FORNECEDOR,\n"
        "       II.NOME_FORNECEDOR,\n"
        "       II.CODIGO_BANCO_FORNECEDOR,\n"
        "       NULLIF(CONCAT(II.AGENCIA_FORNECEDOR, CASE WHEN II.DIGITO_AGENCIA_FORNECEDOR IS NOT NULL\n"
        "                                                 THEN '-' || II.DIGITO_AGENCIA_FORNECEDOR END), "
        "'')\n"
        "         AS AGENCIA_FORNECEDOR,\n"
        "       NULLIF(CONCAT(CAST(II.NUMERO_CONTA_FORNECEDOR AS VARCHAR),\n"
        "                     CASE WHEN II.DIGITO_CONTA_FORNECEDOR IS NOT NULL\n"
        "                          THEN '-' || II.DIGITO_CONTA_FORNECEDOR END), '') AS CONTA_FORNECEDOR,\n"
        "       II.NUMERO_PAGAMENTO,\n"
        "       II.NOSSO_NUMERO,\n"
        "       II.SEU_NUMERO,\n"
        "       II.DATA_VENCIMENTO,\n"
        "       II.DATA_EMISSAO_DOC,\n"
        "       II.VALOR_DOC,\n"
        "       II.VALOR_DESCONTO,\n"
        "       II.VALOR_ACRESCIMO,\n"
        "       II.VALOR_PAGAMENTO,\n"
        "       KERVA_FIN.PKG_IMPORTACAO_DDA_ITEM__DESCRICAO_MODALIDADE(II.MODALIDADE_PAGAMENTO, "
        "I.CODIGO_BANCO,\n"
        "                                                               CAST(:LAYOUT AS TEXT)) AS "
        "MODALIDADE_PAGAMENTO,\n"
        "       II.DATA_EFETIVACAO_PAG,\n"
        "       II.MOEDA,\n"
        "       II.SITUACAO_AGENDAMENTO,\n"
        "       II.ATUALIZADO,\n"
        "       T.CODIGO_EMPRESA AS CODIGO_EMPRESA_TITULO,\n"
        "       T.CODIGO_EMPRESA_LOCAL,\n"
        "       T.SEQUENCIAL_TITULO_PAGAR AS CHAVE_TIT,\n"
        "       T.NUMERO_TITULO AS NUMERO_TIT,\n"
        "       T.DATA_EMISSAO AS DATA_EMISSAO_TIT,\n"
        "       T.DATA_VENCIMENTO AS DATA_VENCIMENTO_TIT,\n"
        "       T.CODIGO_FORNECEDOR AS CODIGO_FORNECEDOR_TIT,\n"
        "       F.RAZAO_SOCIAL AS RAZAO_FORNECEDOR_TIT,\n"
        "       T.VALOR AS VALOR_TIT,\n"
        "       KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, KERVA.SYSDATE()) AS "
        "VALOR_ABERTO_TIT,\n"
        "       NE.NOTA_ENTRADA,\n"
        "       NE.ESPECIE,\n"
        "       M.CODIGO AS CODIGO_MODELO_DOCUMENTO,\n"
        "       NE.SERIE,\n"
        "       NE.VALOR_TOTAL_NOTA,\n"
        "       TM.DESCRICAO_MODALIDADE AS MODALIDADE_PAGAMENTO_TIT,\n"
        "       TM.VALOR AS VALOR_MODALIDADE,\n"
        "       A.SEQUENCIAL_PAGAMENTO AS REMESSA,\n"
        "       TO_CHAR(P.DATA, 'DD/MM/YYYY HH24:MI') AS DATA,\n"
        "       CASE A.RETORNO WHEN 'O' THEN 'OK' WHEN 'R' THEN 'RECUSADO' END AS RETORNO,\n"
        "       A.DATA_PAGAMENTO,\n"
        "       II.DATA_VENCIMENTO,\n"
        "       II.ID_HISTORICO_OCORRENCIA\n"
        "  FROM KERVA_FIN.IMPORTACAO_DDA I\n"
        "  JOIN KERVA_FIN.IMPORTACAO_DDA_ITEM II ON II.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA\n"
        "  LEFT JOIN KERVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = II.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN KERVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
        "  LEFT JOIN KERVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = "
        "NE.ID_MODELO_DOCUMENTO_EFD\n"
        "  LEFT JOIN KERVA_FIN.TITULO_PAGAR_MODALIDADE TM ON TM.SEQUENCIAL_TITULO_PAGAR = "
        "T.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN KERVA_FIN.ITEM_PAGAMENTO_ELETRONICO A ON A.ID_TITULO_PAGAR_MODALIDADE = "
        "TM.ID_TITULO_PAGAR_MODALIDADE\n"
        "  LEFT JOIN KERVA_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = A.SEQUENCIAL_PAGAMENTO\n"
        " WHERE (CAST(:CODIGO_EMPRESA AS NUMERIC) = 0 OR I.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        // "all companies" means every company the user may see
        "   AND I.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KERVA.EMPRESAS_PERMITIDAS)\n"
        "   AND I.DATA_ARQUIVO BETWEEN CAST(:DATA_INICIAL AS DATE) AND CAST(:DATA_FINAL AS DATE)\n"
        "   AND I.CODIGO_BANCO = :CODIGO_BANCO");
}

// PERMISSAO_SIMILAR_USUARIO is a count of the current user's rows for the parameter, not a flag;
// regras() reads anything above zero as permission.
QString SqlParametrosDDA() {
    return QStringLiteral("SELECT DDA.ID_PARAMETRO_ELETRONICO_DDA,\n"
                          "       DDA.UTILIZA_DDA,\n"
                          "       DDA.TIPO_BANCO,\n"
                          "       CASE DDA.TIPO_BANCO WHEN 'BR' THEN 'Bradesco' WHEN 'SA' THEN 'Santander' "
                          "END AS DESCRICAO_TIPO,\n"
                          "       DDA.LAYOUT,\n"
                          "       DDA.UTILIZA_SIMILARIDADE,\n"
                          "       DDA.MARGEM_VALOR,\n"
                          "       DDA.OCORRENCIA_DESCONTO,\n"
                          "       DDA.OCORRENCIA_ACRESCIMO,\n"
                          "       (SELECT COUNT(*)\n"
                          "          FROM KERVA_FIN.PARAMETRO_DDA_USUARIO U\n"
                          "         WHERE U.ID_PARAMETRO_ELETRONICO_DDA = DDA.ID_PARAMETRO_ELETRONICO_DDA\n"
                          "           AND U.USUARIO = KERVA.USUARIO()) AS PERMISSAO_SIMILAR_USUARIO\n"
                          "  FROM KERVA_FIN.PARAMETRO_ELETRONICO_DDA DDA\n"
                          " ORDER BY DDA.ID_PARAMETRO_ELETRONICO_DDA");
}

// Finds one title by key, provided that it is open, belongs to a supplier of the session list, and
// is neither linked to a DDA item nor given a payment modality. Company 0 lifts the company
// condition. The list key 10 written here must equal ChaveVinculo, under which
// CarregaFornecedoresDoCNPJ fills the list; with an unfilled list no title is found.
QString SqlTituloPagarDDA() {
    // Whether the open value fits the document is decided by kerva::dda::ValorDoTituloAceito.
    return QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR,\n"
        "       T.NUMERO_TITULO,\n"
        "       T.DATA_EMISSAO,\n"
        "       T.DATA_VENCIMENTO,\n"
        "       T.CODIGO_FORNECEDOR,\n"
        "       F.RAZAO_SOCIAL,\n"
        "       T.VALOR,\n"
        "       T.CODIGO_EMPRESA,\n"
        "       T.CODIGO_EMPRESA_LOCAL,\n"
        "       V.VALOR_ABERTO\n"
        "  FROM KERVA_FIN.TITULO_PAGAR T\n"
        "  JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  CROSS JOIN LATERAL (SELECT KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR,\n"
        "                                                                   KERVA.SYSDATE()) AS "
        "VALOR_ABERTO) V\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        "   AND T.DATA_BAIXA IS NULL\n"
        "   AND T.CODIGO_FORNECEDOR IN (SELECT C.NUMERO FROM KERVA.CLAUSULA_IN C WHERE C.CHAVE = 10)\n"
        "   AND (CAST(:CODIGO_EMPRESA_LOCAL AS NUMERIC) = 0 OR T.CODIGO_EMPRESA_LOCAL = "
        ":CODIGO_EMPRESA_LOCAL)\n"
        "   AND NOT EXISTS (SELECT 1 FROM KERVA_FIN.IMPORTACAO_DDA_ITEM DI\n"
        "                    WHERE DI.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "   AND NOT EXISTS (SELECT 1 FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE TM\n"
        "                    WHERE TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
}

// The whole search sits inside "tmp" so that escolheTitulo can append a WHERE on the quoted column
// names, which a query cannot use in its own WHERE. The company goes in as literal text, and 0
// compares the title's company with itself, so it filters by no particular company. The TRANSLATE
// swaps both separators at once: 1,234.50 becomes R$1.234,50.
QString SqlPesquisaTitulosDDA(double empresa) {
    const QString codigo = NumeroSQL(empresa);
    // "Valor" as money text: R$, dot thousands, comma decimals, whatever the server's locale.
    return QStringLiteral(
               "SELECT tmp.* FROM (SELECT t.sequencial_titulo_pagar \"Chave Título\", "
               "t.numero_titulo \"N° Titulo\", "
               "'R$' || TRANSLATE(TO_CHAR(t.valor, 'FM999,999,999,999,999,990.00'), ',.', '.,') \"Valor\", "
               "f.razao_social \"Razão Social Fornecedor\", f.razao_social \"Nome Fantasia Fornecedor\", "
               "kerva_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, kerva.sysdate()) \"Valor "
               "Aberto\" "
               "FROM kerva_fin.titulo_pagar t, kerva_mat.fornecedor f "
               "WHERE t.codigo_fornecedor = f.codigo_fornecedor AND t.data_baixa IS NULL "
               "AND t.codigo_fornecedor IN (SELECT c.numero FROM kerva.clausula_in c WHERE c.chave = 10) "
               "AND t.codigo_empresa_local = CASE %1 WHEN 0 THEN t.codigo_empresa_local ELSE %1 END "
               "AND NOT EXISTS (SELECT 1 FROM kerva_fin.importacao_dda_item di "
               "WHERE di.sequencial_titulo_pagar = t.sequencial_titulo_pagar) "
               "AND NOT EXISTS (SELECT 1 FROM kerva_fin.titulo_pagar_modalidade tm "
               "WHERE tm.sequencial_titulo_pagar = t.sequencial_titulo_pagar) "
               "ORDER BY t.sequencial_titulo_pagar) tmp")
        .arg(codigo);
}

// ---------------------------------------------------------------- TVinculoDDA

using kerva::dda::Veredicto;

// Both queries are kept by reference and must outlive this object. The defaults make it usable
// without a screen: company 0, which the title queries read as all companies, and a refresh that
// closes and reopens the list. Either function may be replaced by the owner.
TVinculoDDA::TVinculoDDA(TQuery& lista, TQuery& parametros, QWidget* janela)
    : m_lista(lista), m_parametros(parametros), m_janela(janela) {
    Q_TituloPagar.setObjectName("Q_TituloPagar");
    Q_TituloPagar.SQL.SetText(SqlTituloPagarDDA());
    EmpresaSelecionada = [] { return 0.0; };
    Atualiza = [this] {
        m_lista.Close();
        m_lista.Open();
    };
}

TVinculoDDA::~TVinculoDDA() = default;

// A saved row writes three columns: the mark, the link and the occurrence. The link is taken from
// CHAVE_TIT, the key of the joined title, so changing that field is what links or unlinks an item;
// the other title columns in the row are for display. Insert and delete stay empty because items
// are not created or removed through this list.
void TVinculoDDA::ConfiguraAtualizacao(TUpdateSQL& upd) {
    upd.ModifySQL.Clear();
    upd.ModifySQL.Add("UPDATE KERVA_FIN.IMPORTACAO_DDA_ITEM");
    upd.ModifySQL.Add("   SET ATUALIZADO = :ATUALIZADO,");
    upd.ModifySQL.Add("       SEQUENCIAL_TITULO_PAGAR = :CHAVE_TIT,");
    upd.ModifySQL.Add("       ID_HISTORICO_OCORRENCIA = :ID_HISTORICO_OCORRENCIA");
    upd.ModifySQL.Add(" WHERE ID_IMPORTACAO_DDA_ITEM = :ID_IMPORTACAO_DDA_ITEM");
    upd.InsertSQL.Clear();
    upd.DeleteSQL.Clear();
}

// From here on every Post of the list passes through both handlers, including the ones made by
// salvaLinha. AfterPost has to suspend them for its own second Post.
void TVinculoDDA::LigaEventos() {
    m_lista.BeforePost = [this](TQuery&) { BeforePost(); };
    m_lista.AfterPost = [this](TQuery&) { AfterPost(); };
}

// A closed parameter query counts as the rule being off, so titles then have to match by exact
// value.
bool TVinculoDDA::similaridade() const {
    return m_parametros.Active() && m_parametros.FieldByName("UTILIZA_SIMILARIDADE").AsInteger() == 1;
}

// The tolerance as a percentage of the document value: escolheTitulo divides it by 100, so 5
// stands for 5%. It is 0 while the parameters are closed.
double TVinculoDDA::margem() const {
    return m_parametros.Active() ? m_parametros.FieldByName("MARGEM_VALOR").AsFloat() : 0.0;
}

double TVinculoDDA::empresa() const {
    return EmpresaSelecionada ? EmpresaSelecionada() : 0.0;
}

// Collects what PodeMarcar needs to know about the settings and the user. AlteraSelecao reads it
// once for a whole walk, while VeredictoDaLinha reads it anew for each row.
kerva::dda::RegrasMarcacao TVinculoDDA::regras() const {
    kerva::dda::RegrasMarcacao r;
    r.similaridade = similaridade();
    r.permissaoSimilar =
        m_parametros.Active() && m_parametros.FieldByName("PERMISSAO_SIMILAR_USUARIO").AsInteger() > 0;
    return r;
}

void TVinculoDDA::CarregaFornecedoresDoCNPJ(const QString& cnpj, double fornecedor) {
    // The root is the first eight digits of a 14-digit CNPJ. Any other length is taken as having
    // one extra character in front: the 15 characters "012345678000100" give "12345678". Text too
    // short to yield eight digits has no group, and the list is then left empty.
    const QString raiz = cnpj.size() == 14 ? cnpj.left(8) : cnpj.mid(1, 8);
    // Created on first use and then kept, so its statements are built once for all boletos.
    // VincularTitulos uses m_grupo directly and depends on this method having run before. If the
    // database is not found nothing is stored, and the next call tries again.
    if (!m_grupo) {
        TDatabase* db = TDatabase::Find(m_lista.DatabaseName());
        if (!db)
            throw Exception(tr("Banco de dados %1 não encontrado").arg(m_lista.DatabaseName()));
        m_grupo = std::make_unique<kerva::DdaMatching>(*db, ChaveVinculo);
    }
    // clears the list and inserts the root's group in one statement
    const QList<qint64> grupo = m_grupo->montaGrupoFornecedores(raiz);
    // The supplier recorded on the boleto may lie outside the group of its CNPJ root; adding it
    // lets its titles be found too. Code 0, which a null field also gives, means no supplier. The
    // contains test keeps the same supplier from entering the list twice.
    const qint64 codigo = std::llround(fornecedor);
    if (codigo != 0 && !grupo.contains(codigo))
        InsereClausulaIn(ChaveVinculo, double(codigo));
}

// Returns a null QVariant both when the title does not exist and when the server gives no open
// value. Callers have to test for it, since converting it would yield 0 and look like a fully paid
// title.
QVariant TVinculoDDA::valorAbertoTitulo(const QVariant& chave) const {
    TQuery q;
    q.SetDatabaseName(m_lista.DatabaseName());
    q.SQL.Add("SELECT KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, KERVA.SYSDATE()) "
              "AS \"Valor\"");
    q.SQL.Add("  FROM KERVA_FIN.TITULO_PAGAR T");
    q.SQL.Add(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
    q.ParamByName("CHAVE").SetAsFloat(chave.toDouble());
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return {};
    return q.Fields(0).AsFloat();
}

// The boleto that marks the title for payment, other than the item itself.
std::optional<kerva::dda::BoletoMarcado> TVinculoDDA::boletoQueMarca(qint64 titulo, qint64 item) const {
    TQuery q;
    q.SetDatabaseName(m_lista.DatabaseName());
    q.SQL.Add("SELECT ID_IMPORTACAO_DDA_ITEM, NOSSO_NUMERO, NUMERO_PAGAMENTO, NOME_FORNECEDOR, VALOR_DOC");
    q.SQL.Add("  FROM KERVA_FIN.IMPORTACAO_DDA_ITEM");
    q.SQL.Add(" WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND ATUALIZADO = 1");
    q.SQL.Add("   AND ID_IMPORTACAO_DDA_ITEM <> :ITEM");
    // The first row is the one reported, so if several boletos mark the title, the one with the
    // lowest id is named. AlteraSelecao keeps the same choice in its table of marked boletos.
    q.SQL.Add(" ORDER BY ID_IMPORTACAO_DDA_ITEM");
    q.ParamByName("TITULO").SetAsFloat(double(titulo));
    q.ParamByName("ITEM").SetAsFloat(double(item));
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    kerva::dda::BoletoMarcado b;
    b.item = q.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsLargeInt();
    b.nossoNumero = q.FieldByName("NOSSO_NUMERO").AsString();
    b.numeroPagamento = q.FieldByName("NUMERO_PAGAMENTO").AsString();
    b.fornecedor = q.FieldByName("NOME_FORNECEDOR").AsString();
    if (!q.FieldByName("VALOR_DOC").IsNull())
        b.valorDocumento = kerva::dda::Centavos(q.FieldByName("VALOR_DOC").AsFloat());
    return b;
}

// Judges whether the current list row may be marked. It gathers the title, the document value and
// any other boleto marking that title, then leaves the decision to PodeMarcar. A key that is null
// or 0 counts as no title. The gathered data goes out through saida, which may be null, because
// the refusal message is built from it. The row itself is not changed.
Veredicto TVinculoDDA::VeredictoDaLinha(kerva::dda::ItemParaMarcar* saida) {
    kerva::dda::ItemParaMarcar item;
    const TField& chave = m_lista.FieldByName("CHAVE_TIT");
    if (!chave.IsNull() && chave.AsFloat() != 0)
        item.titulo = std::llround(chave.AsFloat());
    item.valorDocumento = kerva::dda::Centavos(m_lista.FieldByName("VALOR_DOC").AsFloat());
    const kerva::dda::RegrasMarcacao r = regras();
    if (item.titulo) {
        item.outroBoleto = boletoQueMarca(
            *item.titulo, std::llround(m_lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsFloat()));
        // the open value matters only to the similar-value rule
        if (!item.outroBoleto && r.similaridade && !r.permissaoSimilar) {
            const QVariant aberto = valorAbertoTitulo(double(*item.titulo));
            if (!aberto.isNull())
                item.valorAbertoTitulo = kerva::dda::Centavos(aberto.toDouble());
        }
    }
    if (saida)
        *saida = item;
    return kerva::dda::PodeMarcar(item, r);
}

void TVinculoDDA::avisaVeredicto(Veredicto v, const kerva::dda::ItemParaMarcar& item) {
    MessageDlg(kerva::dda::MensagemVeredicto(v, item), tipoMensagem(v), mbOK);
}

// Does not return: Abort raises EAbort after the message. PegaTitulo relies on this, because it
// goes on to use the key and the query row without testing them again.
void TVinculoDDA::avisaNaoEncontrado() {
    MessageDlg(tr("Título do Fornecedor") + " \"" + m_lista.FieldByName("NOME_FORNECEDOR").AsString() +
                   "\" " + tr("não encontrado !"),
               mtWarning, mbOK);
    Abort();
}

// ---------------------------------------------------------------- taking a title

void TVinculoDDA::PegaTitulo(const QVariant& chave) {
    // The key arrives either typed or from a dialog, so it is read as text in both cases.
    // CarregaFornecedoresDoCNPJ must have run for the current row before this point, because the
    // query below accepts titles of the listed suppliers and would otherwise answer for another
    // boleto's group.
    const std::optional<qint64> k = kerva::dda::LeChaveDigitada(chave.toString());
    if (!k)
        avisaNaoEncontrado();

    Q_TituloPagar.Close();
    Q_TituloPagar.ParamByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(empresa());
    Q_TituloPagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(double(*k));
    Q_TituloPagar.Open();
    const TField& aberto = Q_TituloPagar.FieldByName("VALOR_ABERTO");
    // Emptiness and a null open value are tested first; a null read as a number would be compared
    // as 0. Amounts are compared in whole cents, not as floating-point values, and the margin
    // counts when the similar-value rule is on. All the refusals give the user the same "not
    // found" message.
    if (Q_TituloPagar.IsEmpty() || aberto.IsNull() ||
        !kerva::dda::ValorDoTituloAceito(kerva::dda::Centavos(aberto.AsFloat()),
                                         kerva::dda::Centavos(m_lista.FieldByName("VALOR_DOC").AsFloat()),
                                         similaridade(), kerva::dda::MargemCentesimos(margem()))) {
        Q_TituloPagar.Close();
        avisaNaoEncontrado();
    }

    // The button and the cell editor have already put the row in edit state; other callers may not
    // have. The row must be editable before the title's columns are copied into it.
    if (m_lista.State() != dsEdit && m_lista.State() != dsInsert)
        m_lista.Edit();
    static const char* const origem[][2] = {
        {"CHAVE_TIT", "SEQUENCIAL_TITULO_PAGAR"},
        {"NUMERO_TIT", "NUMERO_TITULO"},
        {"DATA_EMISSAO_TIT", "DATA_EMISSAO"},
        {"DATA_VENCIMENTO_TIT", "DATA_VENCIMENTO"},
        {"CODIGO_FORNECEDOR_TIT", "CODIGO_FORNECEDOR"},
        {"RAZAO_FORNECEDOR_TIT", "RAZAO_SOCIAL"},
        {"VALOR_TIT", "VALOR"},
        {"VALOR_ABERTO_TIT", "VALOR_ABERTO"},
        {"CODIGO_EMPRESA_TITULO", "CODIGO_EMPRESA"},
        {"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL"},
    };
    // Copies by name, list column on the left and query column on the right. The values are taken
    // before the query closes and before the save, which normally refreshes the list.
    for (const auto& par : origem)
        m_lista.FieldByName(par[0]).SetValue(Q_TituloPagar.FieldByName(par[1]).Value());
    Q_TituloPagar.Close();
    salvaLinha();
}

void TVinculoDDA::salvaLinha() {
    m_lista.Post();
}

// ---------------------------------------------------------------- the "Chave" cell

QVariant TVinculoDDA::escolheTitulo() {
    // Asks the user for a title of the suppliers in the session list, so that list must be loaded
    // first. Both branches extend the same base query with a condition on the open value: the
    // similarity dialog shows equal and similar titles apart, and the plain search shows one list.
    const double v = m_lista.FieldByName("VALOR_DOC").AsFloat();
    const QString b = SqlPesquisaTitulosDDA(empresa());
    if (similaridade()) {
        // The limits lie the margin's percentage below and above the document value. For a boleto
        // of 200.00 and a margin of 5, l is 190 and h is 210. Titles at exactly 200.00 belong to
        // the first query and are excluded from the second, so no title shows in both.
        const double m = margem();
        const double l = v - v * m / 100.0;
        const double h = v + v * m / 100.0;
        std::unique_ptr<TF_PesquisaTitulosComSimilaridade> dlg(
            CriaForm<TF_PesquisaTitulosComSimilaridade>(m_janela));
        dlg->MostraBoleto(m_lista.FieldByName("NOME_FORNECEDOR").AsString(), v,
                          m_lista.FieldByName("DATA_VENCIMENTO").AsDateTime().date());
        dlg->Q_Correspondentes.SQL.Clear();
        dlg->Q_Correspondentes.SQL.Add(b + " WHERE \"Valor Aberto\" = " + NumeroSQL(v));
        dlg->Q_Similares.SQL.Clear();
        dlg->Q_Similares.SQL.Add(b + " WHERE \"Valor Aberto\" BETWEEN " + NumeroSQL(l) + " AND " +
                                 NumeroSQL(h) + " AND \"Valor Aberto\" <> " + NumeroSQL(v));
        dlg->Q_Correspondentes.Open();
        dlg->Q_Similares.Open();
        dlg->exec();
        return dlg->Result;
    }
    if (!F_PesquisaGlobal5)
        throw Exception(tr("Diálogo de pesquisa não criado"));
    // Without the similarity rule the search offers every title whose open value is at least the
    // document's. Being offered is not being accepted: PegaTitulo checks the value of the chosen
    // title again.
    return F_PesquisaGlobal5->Open(b + " WHERE \"Valor Aberto\" >= " + NumeroSQL(v) +
                                       " ORDER BY \"Chave Título\"",
                                   1, 2, 3, pgWordSearch, QString());
}

void TVinculoDDA::ChaveButtonClick() {
    if (!m_lista.Active() || m_lista.IsEmpty())
        return;
    // Has to come before escolheTitulo, since the search reads its suppliers from the session
    // list, which may still hold those of the last boleto handled.
    CarregaFornecedoresDoCNPJ(m_lista.FieldByName("CNPJ_FORNECEDOR").AsString(),
                              m_lista.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    const QVariant escolha = escolheTitulo();
    if (escolha.isNull())
        Abort();
    // A title that already has a payment modality was updated by an earlier mark; its link may not
    // change until the item is unmarked. Stopping here keeps the row out of edit state, whereas
    // BeforePost would refuse the same change at the save.
    if (!m_lista.FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull()) {
        MessageDlg(mensagemJaAtualizado(), mtError, mbOK);
        Abort();
    }
    if (m_lista.State() != dsInsert)
        m_lista.Edit();
    m_lista.FieldByName("CHAVE_TIT").SetValue(escolha);
    PegaTitulo(escolha);
}

void TVinculoDDA::ChaveValidate(QVariant& valor) {
    if (!m_lista.Active() || m_lista.IsEmpty())
        return;
    if (!m_lista.FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull())
        return; // the saving step refuses a changed key of an updated title
    if (m_lista.State() != dsEdit && m_lista.State() != dsInsert)
        m_lista.Edit();
    // Blank text counts as removing the title, and anything else as a key to take. Taking a key
    // saves the row at once, while removing one leaves the row in edit state for its next Post.
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    if (!texto.isEmpty()) {
        CarregaFornecedoresDoCNPJ(m_lista.FieldByName("CNPJ_FORNECEDOR").AsString(),
                                  m_lista.FieldByName("CODIGO_FORNECEDOR").AsFloat());
        PegaTitulo(texto);
        // taken and saved: the list was refreshed, so the grid has nothing left to write
        Abort();
    }
    // Clearing the key alone would leave the old title's number, supplier and values showing in
    // the row. When the row is posted, BeforePost also drops its mark, because an item without a
    // title may not carry one.
    for (const QString& campo : camposTitulo)
        m_lista.FieldByName(campo).Clear();
    valor = QVariant();
}

// ---------------------------------------------------------------- saving a row

void TVinculoDDA::BeforePost() {
    // Runs before each Post and works in three steps: it refuses a new key on a title already
    // updated, corrects the mark to fit the title, and notes which occurrence AfterPost has to
    // delete. The steps depend on the order, since the last one reads the mark that the second may
    // have changed.
    TField& chave = m_lista.FieldByName("CHAVE_TIT");
    if (!m_lista.FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull()) {
        // Keys are equal when both are null or when they round to the same integer; the null test
        // comes first because a null converts to 0. On a difference the old key is put back before
        // the Abort, so the row still in edit state shows its stored link.
        const QVariant antiga = chave.OldValue();
        const bool igual =
            antiga.isNull() == chave.IsNull() &&
            (chave.IsNull() || std::llround(antiga.toDouble()) == std::llround(chave.AsFloat()));
        if (!igual) {
            MessageDlg(mensagemJaAtualizado(), mtError, mbOK);
            chave.SetValue(antiga);
            Abort();
        }
    }
    // Marks are rechecked here when the title is new, meaning there was no key before or a
    // different one. A plain tick on an unchanged title passes through, because AtualizadoChange
    // and AlteraSelecao have already asked for the verdict.
    TField& atualizado = m_lista.FieldByName("ATUALIZADO");
    if (atualizado.AsInteger() == 1) {
        const QVariant antiga = chave.OldValue();
        const bool semTitulo = chave.IsNull() || chave.AsFloat() == 0;
        const bool novoTitulo = !semTitulo && (antiga.isNull() || std::llround(antiga.toDouble()) !=
                                                                      std::llround(chave.AsFloat()));
        if (semTitulo) {
            // an item without a title is never marked (nothing could update it)
            atualizado.SetAsInteger(0);
        } else if (novoTitulo) {
            // an item marked before it had its title: linking it marks it, as a tick would
            kerva::dda::ItemParaMarcar item;
            const Veredicto v = VeredictoDaLinha(&item);
            if (v != Veredicto::Permitido) {
                // During bulk work the refusal is silent. In both cases the mark alone is
                // withdrawn and the Post goes on, so the title is still linked.
                if (!m_emLote)
                    avisaVeredicto(v, item);
                atualizado.SetAsInteger(0);
            }
        }
    }
    TField& ocorrencia = m_lista.FieldByName("ID_HISTORICO_OCORRENCIA");
    // Kept in a member because the field is cleared below for an unmarked item: the save then
    // removes the item's reference, and AfterPost needs the id afterwards to delete the history
    // row.
    v_id_Historico_Ocorrencia = ocorrencia.AsFloat();
    if (atualizado.AsInteger() == 0) {
        // the occurrence as stored, also when an earlier failed save already cleared it here
        if (v_id_Historico_Ocorrencia <= 0)
            v_id_Historico_Ocorrencia = ocorrencia.OldValue().toDouble();
        if (!ocorrencia.IsNull())
            ocorrencia.Clear();
    }
}

// Records the difference between the title's open value and the document value as a discount or an
// increase, and links that record to the item. It returns the new id, or nothing when there is no
// difference to record. It must run inside AfterPost's transaction, so that a later failure also
// removes the record.
std::optional<double> TVinculoDDA::gravaOcorrencia(qint64 titulo, qint64 item) {
    const QVariant aberto = valorAbertoTitulo(double(titulo));
    const kerva::dda::OcorrenciaDiferenca o = kerva::dda::OcorrenciaDaDiferenca(
        aberto.isNull() ? std::nullopt
                        : std::optional<kerva::dda::Cents>(kerva::dda::Centavos(aberto.toDouble())),
        kerva::dda::Centavos(m_lista.FieldByName("VALOR_DOC").AsFloat()));
    if (o.tipo == kerva::dda::OcorrenciaDiferenca::Nenhuma)
        return std::nullopt;
    // The kind of difference picks which of two configured occurrence codes is stored. The code
    // may be null in the parameters, which is why the parameter's type is set explicitly below
    // before its value.
    const QVariant codigo =
        m_parametros
            .FieldByName(o.tipo == kerva::dda::OcorrenciaDiferenca::Desconto ? "OCORRENCIA_DESCONTO"
                                                                             : "OCORRENCIA_ACRESCIMO")
            .Value();
    try {
        const double id = ProximoSequencial("KERVA_FIN.SQ_HISTORICO_OCORRENCIA");
        TQuery ins;
        ins.SetDatabaseName(m_lista.DatabaseName());
        ins.SQL.Add(
            "INSERT INTO KERVA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,");
        ins.SQL.Add("       SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)");
        ins.SQL.Add("VALUES (:ID, :OCORRENCIA, :TITULO, KERVA.SYSDATE(), KERVA.USUARIO(), :COMPLEMENTO,");
        ins.SQL.Add("        :OBSERVACAO, KERVA.SYSDATE())");
        ins.ParamByName("ID").SetAsFloat(id);
        TParam& oc = ins.ParamByName("OCORRENCIA");
        oc.SetDataType(ftFloat);
        oc.SetValue(codigo);
        ins.ParamByName("TITULO").SetAsFloat(double(titulo));
        // numeric complements are stored as a plain decimal with a dot and two decimals
        // ("12.50"), whatever the locale; the server refuses any other form
        ins.ParamByName("COMPLEMENTO").SetAsString(kerva::dda::TextoDecimal(o.complemento));
        ins.ParamByName("OBSERVACAO").SetAsString(QStringLiteral("INTEGRAÇÃO DDA"));
        ins.ExecSQL();

        // The list row was already sent to the server before this method ran, so the link is
        // written by a statement of its own. AfterPost then copies the returned id into the row in
        // memory.
        TQuery liga;
        liga.SetDatabaseName(m_lista.DatabaseName());
        liga.SQL.Add("UPDATE KERVA_FIN.IMPORTACAO_DDA_ITEM SET ID_HISTORICO_OCORRENCIA = :ID");
        liga.SQL.Add(" WHERE ID_IMPORTACAO_DDA_ITEM = :ITEM");
        liga.ParamByName("ID").SetAsFloat(id);
        liga.ParamByName("ITEM").SetAsFloat(double(item));
        liga.ExecSQL();
        return id;
    } catch (const EAbort&) {
        // An Abort has already told the user what was needed, so it passes on without a second
        // message.
        throw;
    } catch (const std::exception& erro) {
        if (m_emLote)
            throw; // counted by the bulk work, not told one by one
        // The project's exceptions carry their own message text; the text of any other standard
        // exception is read as UTF-8. The Abort after the message leaves through AfterPost, which
        // gives up the transaction and returns the row to editing.
        const QString texto = dynamic_cast<const Exception*>(&erro)
                                  ? static_cast<const Exception&>(erro).Message()
                                  : QString::fromUtf8(erro.what());
        MessageDlg(tr("Falha ao processar a Ocorrência para o Título (Chave: ") + QString::number(titulo) +
                       tr("). Todo o processo será abortado!") + "\r\n" + tr("Erro: ") + texto,
                   mtError, mbOK);
        Abort();
    }
}

// Sends the posted row to the server together with its consequences. For a row with a title, an
// unmarked item has its title's update undone and its old occurrence deleted, while a marked one
// gets an occurrence if the values differ and then has its title updated. The row in memory is
// settled after the commit, and the list is refreshed last.
void TVinculoDDA::AfterPost() {
    const TField& chave = m_lista.FieldByName("CHAVE_TIT");
    const bool marcado = m_lista.FieldByName("ATUALIZADO").AsInteger() == 1;
    const qint64 item = std::llround(m_lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsFloat());
    std::optional<double> ocorrencia;
    {
        TDatabase& db = m_lista.Database();
        TTransaction tx(db);
        try {
            // the row first: the server routines read its link and its mark
            m_lista.ApplyUpdates();
            if (!chave.IsNull()) {
                const qint64 titulo = std::llround(chave.AsFloat());
                TQuery call;
                call.SetDatabaseName(m_lista.DatabaseName());
                if (!marcado) {
                    call.SQL.Add(
                        "CALL KERVA_FIN.PKG_IMPORTACAO_DDA_ITEM__DESFAZER_TITULO_DDA(:TITULO, :ITEM)");
                    call.ParamByName("TITULO").SetAsFloat(double(titulo));
                    call.ParamByName("ITEM").SetAsFloat(double(item));
                    call.ExecSQL();
                    // BeforePost left the id here. The item no longer refers to the history row,
                    // because the update above has already stored the cleared field.
                    if (v_id_Historico_Ocorrencia > 0)
                        db.ExecSQL(
                            "DELETE FROM KERVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = " +
                            NumeroSQL(std::llround(v_id_Historico_Ocorrencia)));
                } else {
                    // An item that already has an occurrence keeps it, so saving a marked row
                    // again does not add a second one. The record is made before the server
                    // routine updates the title, while the open value still shows the difference.
                    if (m_lista.FieldByName("ID_HISTORICO_OCORRENCIA").IsNull())
                        ocorrencia = gravaOcorrencia(titulo, item);
                    call.SQL.Add(
                        "CALL KERVA_FIN.PKG_IMPORTACAO_DDA_ITEM__ATUALIZA_TITULO_DDA(:TITULO, :ARQUIVO, "
                        ":BANCO, :ITEM)");
                    call.ParamByName("TITULO").SetAsFloat(double(titulo));
                    call.ParamByName("ARQUIVO").SetAsFloat(
                        double(std::llround(m_lista.FieldByName("ID_IMPORTACAO_DDA").AsFloat())));
                    call.ParamByName("BANCO").SetAsFloat(
                        double(std::llround(m_lista.FieldByName("CODIGO_BANCO").AsFloat())));
                    call.ParamByName("ITEM").SetAsFloat(double(item));
                    call.ExecSQL();
                }
            }
            tx.commit();
        } catch (...) {
            // the transaction goes back whole; the row waits in edit state with its values
            if (m_lista.State() == dsBrowse)
                m_lista.Edit();
            throw;
        }
    }
    // The new id is already stored on the server; this brings the row in memory level with it.
    // Both handlers are suspended for this Post, since otherwise AfterPost would call itself and
    // run the server routines again. CommitUpdates below then drops the pending change, so it is
    // not sent twice.
    if (ocorrencia) {
        TSuspendHandler<TDataSetNotifyEvent> antes(m_lista.BeforePost), depois(m_lista.AfterPost);
        m_lista.Edit();
        m_lista.FieldByName("ID_HISTORICO_OCORRENCIA").SetAsFloat(*ocorrencia);
        m_lista.Post();
    }
    m_lista.CommitUpdates();
    // Bulk work sets this flag because a refresh after each item would reread the whole list and
    // shift the positions being walked. Whoever sets it has to call atualizaLista at the end.
    if (!m_adiaAtualizacao)
        atualizaLista();
}

void TVinculoDDA::atualizaLista() {
    if (Atualiza)
        Atualiza();
}

// ---------------------------------------------------------------- ticking

void TVinculoDDA::AtualizadoChange() {
    // Reacts to a change of the check box in the current row. v_id_importacao_DDA ends up with the
    // row's file id when the item has a title, and 0 when it has none, when marking was refused or
    // when the list is empty.
    if (!m_lista.Active() || m_lista.IsEmpty()) {
        v_id_importacao_DDA = 0;
        return;
    }
    // the item stays the one the user ticked, also after the save refreshed the list
    const QVariant item = m_lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").Value();
    // A save refreshes the list, which can leave the cursor on another row. The current id is
    // compared first, so the cursor is not moved when it already stands on the item.
    auto volta = [&] {
        if (!item.isNull() && m_lista.Active() &&
            m_lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").Value().toDouble() != item.toDouble())
            m_lista.Locate("ID_IMPORTACAO_DDA_ITEM", item);
    };
    const bool editando = m_lista.State() == dsEdit || m_lista.State() == dsInsert;
    if (m_lista.FieldByName("ATUALIZADO").AsInteger() == 1) {
        kerva::dda::ItemParaMarcar dados;
        const Veredicto v = VeredictoDaLinha(&dados);
        if (v != Veredicto::Permitido) {
            avisaVeredicto(v, dados);
            v_id_importacao_DDA = 0;
            if (!editando)
                m_lista.Edit();
            // A refused tick is taken back. If that leaves the row as it was stored, the edit is
            // cancelled and no server routine runs; if other fields were changed too, the row is
            // saved with the mark off.
            m_lista.FieldByName("ATUALIZADO").SetAsInteger(0);
            if (RegistroAlterado(&m_lista))
                salvaLinha();
            else
                m_lista.Cancel();
            volta();
            return;
        }
    }
    // Read before the save, because after the refresh the current row may be a different one.
    v_id_importacao_DDA =
        m_lista.FieldByName("CHAVE_TIT").IsNull() ? 0 : m_lista.FieldByName("ID_IMPORTACAO_DDA").AsFloat();
    if (editando)
        salvaLinha();
    volta();
}

// ---------------------------------------------------------------- the selection buttons

TVinculoDDA::ResultadoSelecao TVinculoDDA::AlteraSelecao(const QVariantList& itens, Selecao modo) {
    // Marks, unmarks or flips the given items one by one, each saved on its own, so one refusal
    // does not undo the others. The result counts the changed items and the skipped ones by
    // reason. What marking needs is read beforehand for all titles in the list, which avoids
    // queries for every item.
    ResultadoSelecao r;
    if (!m_lista.Active() || itens.isEmpty())
        return r;
    // Settles an edit still open in the current row before the walk starts moving the cursor.
    m_lista.CheckBrowseMode();
    const int cItem = m_lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").Index();
    const int cChave = m_lista.FieldByName("CHAVE_TIT").Index();
    const int cMarca = m_lista.FieldByName("ATUALIZADO").Index();

    // What the checks read, for every title of the walk at once: the boletos that mark them
    // and, when the similar-value rule needs it, their open values. The walk keeps both up to
    // date with its own marks.
    QStringList titulos;
    for (int linha = 0; linha < m_lista.rowCount(); ++linha) {
        const QVariant chave = m_lista.cell(linha, cChave);
        if (!chave.isNull() && chave.toDouble() != 0)
            titulos << QString::number(std::llround(chave.toDouble()));
    }
    titulos.removeDuplicates();
    // All keys travel in one text parameter as an array literal, such as {101,205}, so the same
    // statement serves any number of titles.
    const QString lista = "{" + titulos.join(',') + "}";
    QHash<qint64, kerva::dda::BoletoMarcado> marcados;
    QHash<qint64, kerva::dda::Cents> abertos;
    const kerva::dda::RegrasMarcacao regrasLote = regras();
    // Unmarking asks for no verdict, so neither query is needed for it.
    if (!titulos.isEmpty() && modo != Selecao::Desmarcar) {
        TQuery q;
        q.SetDatabaseName(m_lista.DatabaseName());
        q.SQL.Add("SELECT SEQUENCIAL_TITULO_PAGAR, ID_IMPORTACAO_DDA_ITEM, NOSSO_NUMERO, NUMERO_PAGAMENTO,");
        q.SQL.Add("       NOME_FORNECEDOR, VALOR_DOC");
        q.SQL.Add("  FROM KERVA_FIN.IMPORTACAO_DDA_ITEM");
        q.SQL.Add(" WHERE ATUALIZADO = 1 AND SEQUENCIAL_TITULO_PAGAR = ANY (CAST(:TITULOS AS NUMERIC[]))");
        // Descending order matters: a later insert into the hash replaces the earlier one for the
        // same title. With marked items 9 and 4 on one title, 4 comes last and stays, the same
        // boleto that boletoQueMarca would name.
        q.SQL.Add(" ORDER BY ID_IMPORTACAO_DDA_ITEM DESC");
        q.ParamByName("TITULOS").SetAsString(lista);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            kerva::dda::BoletoMarcado b;
            b.item = q.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsLargeInt();
            b.nossoNumero = q.FieldByName("NOSSO_NUMERO").AsString();
            b.numeroPagamento = q.FieldByName("NUMERO_PAGAMENTO").AsString();
            b.fornecedor = q.FieldByName("NOME_FORNECEDOR").AsString();
            if (!q.FieldByName("VALOR_DOC").IsNull())
                b.valorDocumento = kerva::dda::Centavos(q.FieldByName("VALOR_DOC").AsFloat());
            marcados.insert(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(), b);
        }
        // The same condition as in VeredictoDaLinha. Without these values an item is judged with
        // no open value, so the two conditions must change together.
        if (regrasLote.similaridade && !regrasLote.permissaoSimilar) {
            q.Close();
            q.SQL.Clear();
            q.SQL.Add("SELECT T.SEQUENCIAL_TITULO_PAGAR,");
            q.SQL.Add("       KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, "
                      "KERVA.SYSDATE())");
            q.SQL.Add("         AS VALOR_ABERTO");
            q.SQL.Add("  FROM KERVA_FIN.TITULO_PAGAR T");
            q.SQL.Add(" WHERE T.SEQUENCIAL_TITULO_PAGAR = ANY (CAST(:TITULOS AS NUMERIC[]))");
            q.ParamByName("TITULOS").SetAsString(lista);
            q.Open();
            for (; !q.Eof(); q.Next())
                if (!q.FieldByName("VALOR_ABERTO").IsNull())
                    abertos.insert(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(),
                                   kerva::dda::Centavos(q.FieldByName("VALOR_ABERTO").AsFloat()));
        }
    }

    {
        // Both flags hold for this block alone: no refresh, so the loaded rows stay in place, and
        // no message per item. They are restored before the single refresh at the end, even if an
        // exception leaves the block.
        Ligado adia(m_adiaAtualizacao), lote(m_emLote);
        QVariant anterior;
        for (const QVariant& id : itens) {
            // an item shown on consecutive rows (two payment modalities) is flipped once
            if (modo == Selecao::Inverter && !anterior.isNull() && id.toDouble() == anterior.toDouble())
                continue;
            anterior = id;
            if (!m_lista.Locate("ID_IMPORTACAO_DDA_ITEM", id))
                continue;
            const int linha = m_lista.currentRow();
            const int atual = m_lista.cell(linha, cMarca).toInt();
            const int novo = modo == Selecao::Marcar      ? 1
                             : modo == Selecao::Desmarcar ? 0
                                                          : (atual == 1 ? 0 : 1);
            // An item already in the wanted state costs no save and is not counted as changed.
            if (novo == atual)
                continue;
            const qint64 item = std::llround(m_lista.cell(linha, cItem).toDouble());
            const QVariant chave = m_lista.cell(linha, cChave);
            const std::optional<qint64> titulo = chave.isNull() || chave.toDouble() == 0
                                                     ? std::nullopt
                                                     : std::optional<qint64>(std::llround(chave.toDouble()));
            if (novo == 1) {
                kerva::dda::ItemParaMarcar dados;
                dados.titulo = titulo;
                dados.valorDocumento = kerva::dda::Centavos(m_lista.FieldByName("VALOR_DOC").AsFloat());
                if (titulo) {
                    const auto m = marcados.constFind(*titulo);
                    // An entry for the item itself is not a conflict; it can be there when the
                    // item was already marked in the database.
                    if (m != marcados.constEnd() && m->item != item)
                        dados.outroBoleto = *m;
                    const auto a = abertos.constFind(*titulo);
                    if (a != abertos.constEnd())
                        dados.valorAbertoTitulo = *a;
                }
                const Veredicto v = kerva::dda::PodeMarcar(dados, regrasLote);
                if (v != Veredicto::Permitido) {
                    r.pulados.conta(v);
                    continue;
                }
            }
            try {
                m_lista.Edit();
                m_lista.FieldByName("ATUALIZADO").SetAsInteger(novo);
                salvaLinha();
            } catch (const std::exception& erro) {
                // this item goes back as it was stored; the walk goes on
                m_lista.Cancel();
                // AfterPost leaves a failed row in edit state with its change still pending.
                // Cancel ends the edit, and CancelUpdates drops the pending change, which the next
                // item's ApplyUpdates would otherwise send along.
                m_lista.CancelUpdates();
                // An Abort is not counted as a server refusal. For real errors the count grows
                // each time, but the first message alone is kept.
                if (dynamic_cast<const EAbort*>(&erro) == nullptr) {
                    ++r.pulados.recusadosServidor;
                    if (r.pulados.primeiroErro.isEmpty())
                        r.pulados.primeiroErro = dynamic_cast<const Exception*>(&erro)
                                                     ? static_cast<const Exception&>(erro).Message()
                                                     : QString::fromUtf8(erro.what());
                }
                continue;
            }
            // Keeps the table in step with the walk. If items 7 and 8 share a title and 7 has just
            // been marked, 8 now finds 7 as the other boleto. Unmarking removes the entry only if
            // it belongs to this item, so another boleto's mark on the title is still seen.
            if (titulo) {
                if (novo == 1) {
                    kerva::dda::BoletoMarcado b;
                    b.item = item;
                    b.nossoNumero = m_lista.FieldByName("NOSSO_NUMERO").AsString();
                    b.numeroPagamento = m_lista.FieldByName("NUMERO_PAGAMENTO").AsString();
                    b.fornecedor = m_lista.FieldByName("NOME_FORNECEDOR").AsString();
                    b.valorDocumento = kerva::dda::Centavos(m_lista.FieldByName("VALOR_DOC").AsFloat());
                    marcados.insert(*titulo, b);
                } else if (marcados.value(*titulo).item == item) {
                    marcados.remove(*titulo);
                }
            }
            ++r.alterados;
        }
    }
    // Refusals by the server also lead to a refresh, since the data shown may be out of date. If
    // every item was skipped by the local checks, the list is left as it is.
    if (r.alterados > 0 || r.pulados.recusadosServidor > 0)
        atualizaLista();
    return r;
}

// ---------------------------------------------------------------- bulk linking

void TVinculoDDA::VincularTitulos() {
    if (MessageDlg(tr("Deseja vincular os registros pendentes? "), mtConfirmation, mbYesNo) == mrYes &&
        m_lista.Active()) {
        m_lista.CheckBrowseMode();
        // The walk's result first: the pending items and where they stand. Links are saved one by
        // one without refreshing the list, so every position stays valid and the list is read
        // again once at the end.
        struct Pendente {
            // Zero-based row in the loaded list; SetRecNo counts from one, hence the + 1 when the
            // row is visited again, row 0 becoming record 1.
            int linha;
            QString cnpj;
            double fornecedor;
            double valor;
            // Left empty when the boleto has no valid due date, and the title search then matches
            // by supplier, value and company without looking at the date.
            std::optional<QDate> vencimento;
        };
        const int cChave = m_lista.FieldByName("CHAVE_TIT").Index();
        const int cCnpj = m_lista.FieldByName("CNPJ_FORNECEDOR").Index();
        const int cForn = m_lista.FieldByName("CODIGO_FORNECEDOR").Index();
        const int cValor = m_lista.FieldByName("VALOR_DOC").Index();
        const int cVenc = m_lista.FieldByName("DATA_VENCIMENTO").Index();
        std::vector<Pendente> pendentes;
        for (int linha = 0; linha < m_lista.rowCount(); ++linha) {
            const QVariant chave = m_lista.cell(linha, cChave);
            if (!chave.isNull() && chave.toDouble() != 0)
                continue;
            const QVariant venc = m_lista.cell(linha, cVenc);
            std::optional<QDate> data;
            if (!venc.isNull() && venc.toDate().isValid())
                data = venc.toDate();
            pendentes.push_back({linha, m_lista.cell(linha, cCnpj).toString(),
                                 m_lista.cell(linha, cForn).toDouble(),
                                 m_lista.cell(linha, cValor).toDouble(), data});
        }

        bool vinculou = false;
        {
            Ligado adia(m_adiaAtualizacao), lote(m_emLote);
            const int emp = int(std::llround(empresa()));
            for (const Pendente& p : pendentes) {
                // Must precede tituloEmAberto, which searches the suppliers of the list loaded
                // here. Going through this method also brings in the boleto's own supplier when it
                // lies outside the group.
                CarregaFornecedoresDoCNPJ(p.cnpj, p.fornecedor);
                const auto titulo = m_grupo->tituloEmAberto(p.valor, p.vencimento, emp);
                if (!titulo)
                    continue;
                m_lista.SetRecNo(p.linha + 1);
                m_lista.Edit();
                // Setting the key is enough: the save writes the link from it, and the title's
                // other columns appear with the refresh at the end. An item already marked before
                // it had a title is judged in BeforePost and may lose its mark without a message.
                m_lista.FieldByName("CHAVE_TIT").SetValue(double(titulo->sequencialTituloPagar));
                try {
                    salvaLinha();
                } catch (...) {
                    // nothing of this item is left pending; the error is told as it is
                    m_lista.Cancel();
                    m_lista.CancelUpdates();
                    // An error ends the walk here. Links saved earlier remain, because each was
                    // committed by its own AfterPost.
                    throw;
                }
                vinculou = true;
            }
        }
        MessageDlg(vinculou ? tr("Títulos Vinculados com Sucesso!")
                            : tr("Para os registros pendentes de vínculo não foram encontrado títulos para a "
                                 "Empresa Local, Fornecedor, Data Vencimento e Valor Documento!"),
                   mtWarning, mbOK);
    }
    // Reached whether or not the user agreed, so answering no still refreshes the list.
    atualizaLista();
}
