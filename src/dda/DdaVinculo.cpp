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
#include <cmath>
#include <optional>
#include <vector>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("TVinculoDDA", text);
}

QString mensagemJaAtualizado() {
    return tr("Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção "
              "Atualizar e repita a operação!");
}

// Money compared at two decimals.
bool mesmoValor(double a, double b) {
    return std::llround(a * 100.0) == std::llround(b * 100.0);
}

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

QString NumeroSQL(double valor) {
    QString texto = kerva::FloatToStr(valor);
    texto.remove(kerva::libraryLocale().groupSeparator());
    return texto.replace(',', '.');
}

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

QString SqlTituloPagarDDA() {
    // The two value rules of the check (at least the document value, or within the margin
    // around it) are one condition switched by :SIMILAR.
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
        "   AND ((CAST(:SIMILAR AS NUMERIC) = 0 AND V.VALOR_ABERTO >= CAST(:VALOR AS NUMERIC))\n"
        "     OR (CAST(:SIMILAR AS NUMERIC) = 1\n"
        "         AND V.VALOR_ABERTO BETWEEN CAST(:VALOR AS NUMERIC) - CAST(:VALOR AS NUMERIC) * CAST(:PERC "
        "AS NUMERIC) / 100\n"
        "                                AND CAST(:VALOR AS NUMERIC) + CAST(:VALOR AS NUMERIC) * CAST(:PERC "
        "AS NUMERIC) / 100))\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
}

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

void TVinculoDDA::LigaEventos() {
    m_lista.BeforePost = [this](TQuery&) { BeforePost(); };
    m_lista.AfterPost = [this](TQuery&) { AfterPost(); };
}

bool TVinculoDDA::similaridade() const {
    return m_parametros.Active() && m_parametros.FieldByName("UTILIZA_SIMILARIDADE").AsInteger() == 1;
}

double TVinculoDDA::margem() const {
    return m_parametros.Active() ? m_parametros.FieldByName("MARGEM_VALOR").AsFloat() : 0.0;
}

double TVinculoDDA::empresa() const {
    return EmpresaSelecionada ? EmpresaSelecionada() : 0.0;
}

void TVinculoDDA::CarregaFornecedoresDoCNPJ(const QString& cnpj, double fornecedor) {
    const QString raiz = cnpj.size() == 14 ? cnpj.left(8) : cnpj.mid(1, 8);
    if (!m_grupo) {
        TDatabase* db = TDatabase::Find(m_lista.DatabaseName());
        if (!db)
            throw Exception(tr("Banco de dados %1 não encontrado").arg(m_lista.DatabaseName()));
        m_grupo = std::make_unique<kerva::DdaMatching>(*db, ChaveVinculo);
    }
    // clears the list and inserts the root's group in one statement
    const QList<qint64> grupo = m_grupo->montaGrupoFornecedores(raiz);
    const qint64 codigo = std::llround(fornecedor);
    if (codigo != 0 && !grupo.contains(codigo))
        InsereClausulaIn(ChaveVinculo, double(codigo));
}

QVariant TVinculoDDA::valorAbertoTitulo(const QVariant& chave) const {
    TQuery q;
    q.SetDatabaseName(m_lista.DatabaseName());
    q.SQL.Add("SELECT KERVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, KERVA.SYSDATE()) "
              "AS \"Valor\"");
    q.SQL.Add("  FROM KERVA_FIN.TITULO_PAGAR T");
    q.SQL.Add(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
    q.ParamByName("CHAVE").SetAsFloat(chave.toDouble());
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.Fields(0).AsFloat();
}

void TVinculoDDA::avisaNaoEncontrado() {
    MessageDlg(tr("Título do Fornecedor") + " \"" + m_lista.FieldByName("NOME_FORNECEDOR").AsString() +
                   "\" " + tr("não encontrado !"),
               mtWarning, mbOK);
    Abort();
}

// ---------------------------------------------------------------- taking a title

void TVinculoDDA::PegaTitulo(const QVariant& chave) {
    bool ok = false;
    const double k =
        chave.toString().trimmed().isEmpty() ? 0 : kerva::StrToFloat(chave.toString()).value_or(0);
    ok = k > 0 && std::floor(k) == k;
    if (!ok)
        avisaNaoEncontrado();

    Q_TituloPagar.Close();
    Q_TituloPagar.ParamByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(empresa());
    Q_TituloPagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(k);
    Q_TituloPagar.ParamByName("VALOR").SetAsFloat(m_lista.FieldByName("VALOR_DOC").AsFloat());
    Q_TituloPagar.ParamByName("PERC").SetAsFloat(margem());
    Q_TituloPagar.ParamByName("SIMILAR").SetAsInteger(similaridade() ? 1 : 0);
    Q_TituloPagar.Open();
    if (Q_TituloPagar.IsEmpty()) {
        Q_TituloPagar.Close();
        avisaNaoEncontrado();
    }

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
    const double v = m_lista.FieldByName("VALOR_DOC").AsFloat();
    const QString b = SqlPesquisaTitulosDDA(empresa());
    if (similaridade()) {
        const double m = margem();
        const double l = v - v * m / 100.0;
        const double h = v + v * m / 100.0;
        std::unique_ptr<TF_PesquisaTitulosComSimilaridade> dlg(
            CriaForm<TF_PesquisaTitulosComSimilaridade>(m_janela));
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
    return F_PesquisaGlobal5->Open(b + " WHERE \"Valor Aberto\" >= " + NumeroSQL(v) +
                                       " ORDER BY \"Chave Título\"",
                                   1, 2, 3, pgWordSearch, QString());
}

void TVinculoDDA::ChaveButtonClick() {
    if (!m_lista.Active() || m_lista.IsEmpty())
        return;
    CarregaFornecedoresDoCNPJ(m_lista.FieldByName("CNPJ_FORNECEDOR").AsString(),
                              m_lista.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    const QVariant escolha = escolheTitulo();
    if (escolha.isNull())
        Abort();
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
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    if (!texto.isEmpty()) {
        CarregaFornecedoresDoCNPJ(m_lista.FieldByName("CNPJ_FORNECEDOR").AsString(),
                                  m_lista.FieldByName("CODIGO_FORNECEDOR").AsFloat());
        PegaTitulo(texto);
        // taken and saved: the list was refreshed, so the grid has nothing left to write
        Abort();
    }
    for (const QString& campo : camposTitulo)
        m_lista.FieldByName(campo).Clear();
    valor = QVariant();
}

// ---------------------------------------------------------------- saving a row

void TVinculoDDA::BeforePost() {
    TField& chave = m_lista.FieldByName("CHAVE_TIT");
    if (!m_lista.FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull()) {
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
    TField& ocorrencia = m_lista.FieldByName("ID_HISTORICO_OCORRENCIA");
    v_id_Historico_Ocorrencia = ocorrencia.AsFloat();
    if (m_lista.FieldByName("ATUALIZADO").AsInteger() == 0 && !ocorrencia.IsNull())
        ocorrencia.Clear();
}

void TVinculoDDA::gravaOcorrencia() {
    const QVariant chave = m_lista.FieldByName("CHAVE_TIT").Value();
    const QVariant aberto = valorAbertoTitulo(chave);
    const double doc = m_lista.FieldByName("VALOR_DOC").AsFloat();
    if (aberto.isNull() || mesmoValor(aberto.toDouble(), doc))
        return;
    const double o = aberto.toDouble();
    QVariant codigo;
    double complemento;
    if (o >= doc) {
        codigo = m_parametros.FieldByName("OCORRENCIA_DESCONTO").Value();
        complemento = o - doc;
    } else {
        codigo = m_parametros.FieldByName("OCORRENCIA_ACRESCIMO").Value();
        complemento = doc - o;
    }
    complemento = std::round(complemento * 100.0) / 100.0;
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
        ins.ParamByName("TITULO").SetAsFloat(chave.toDouble());
        // numeric complements are stored as a plain decimal with a dot and two decimals
        // ("12.50"), whatever the locale; the server refuses any other form
        ins.ParamByName("COMPLEMENTO").SetAsString(QString::number(complemento, 'f', 2));
        ins.ParamByName("OBSERVACAO").SetAsString(QStringLiteral("INTEGRAÇÃO DDA"));
        ins.ExecSQL();

        TSuspendHandler<TDataSetNotifyEvent> antes(m_lista.BeforePost), depois(m_lista.AfterPost);
        m_lista.Edit();
        m_lista.FieldByName("ID_HISTORICO_OCORRENCIA").SetAsFloat(id);
        m_lista.Post();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        const QString texto = dynamic_cast<const Exception*>(&erro)
                                  ? static_cast<const Exception&>(erro).Message()
                                  : QString::fromUtf8(erro.what());
        MessageDlg(tr("Falha ao processar a Ocorrência para o Título (Chave: ") +
                       QString::number(std::llround(chave.toDouble())) +
                       tr("). Todo o processo será abortado!") + "\r\n" + tr("Erro: ") + texto,
                   mtError, mbOK);
        Abort();
    }
}

void TVinculoDDA::AfterPost() {
    TField& chave = m_lista.FieldByName("CHAVE_TIT");
    if (!chave.IsNull()) {
        TDatabase& db = m_lista.Database();
        const QString titulo = NumeroSQL(std::llround(chave.AsFloat()));
        if (m_lista.FieldByName("ATUALIZADO").AsInteger() != 1) {
            db.ExecSQL("CALL KERVA_FIN.PKG_IMPORTACAO_DDA_ITEM__DESFAZER_TITULO_DDA(" + titulo + ")");
            if (v_id_Historico_Ocorrencia > 0)
                db.ExecSQL("DELETE FROM KERVA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = " +
                           NumeroSQL(std::llround(v_id_Historico_Ocorrencia)));
        } else {
            if (m_lista.FieldByName("ID_HISTORICO_OCORRENCIA").IsNull())
                gravaOcorrencia();
            db.ExecSQL("CALL KERVA_FIN.PKG_IMPORTACAO_DDA_ITEM__ATUALIZA_TITULO_DDA(" + titulo + ", " +
                       NumeroSQL(std::llround(m_lista.FieldByName("ID_IMPORTACAO_DDA").AsFloat())) + ", " +
                       NumeroSQL(std::llround(m_lista.FieldByName("CODIGO_BANCO").AsFloat())) + ")");
        }
    }
    aplicaAtualizacoes();
    m_lista.CommitUpdates();
    if (!m_adiaAtualizacao)
        atualizaLista();
}

void TVinculoDDA::aplicaAtualizacoes() {
    TDatabase& db = m_lista.Database();
    try {
        TTransaction tx(db);
        m_lista.ApplyUpdates();
        tx.commit();
    } catch (...) {
        if (db.InTransaction())
            db.Rollback();
        m_lista.Edit();
        throw;
    }
}

void TVinculoDDA::atualizaLista() {
    if (Atualiza)
        Atualiza();
}

// ---------------------------------------------------------------- ticking

void TVinculoDDA::AtualizadoChange() {
    // the item stays the one the user ticked, also after the save refreshed the list
    QVariant item;
    if (m_lista.Active() && !m_lista.IsEmpty())
        item = m_lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").Value();
    auto volta = [&] {
        if (!item.isNull() && m_lista.Active() &&
            m_lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").Value().toDouble() != item.toDouble())
            m_lista.Locate("ID_IMPORTACAO_DDA_ITEM", item);
    };
    if (m_lista.State() == dsEdit || m_lista.State() == dsInsert) {
        salvaLinha();
        volta();
    }
    if (!m_lista.Active() || m_lista.IsEmpty()) {
        v_id_importacao_DDA = 0;
        return;
    }
    if (m_lista.FieldByName("CHAVE_TIT").IsNull()) {
        MessageDlg(tr("Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, "
                      "verifique!"),
                   mtError, mbOK);
        v_id_importacao_DDA = 0;
        m_lista.Edit();
        m_lista.FieldByName("ATUALIZADO").SetAsInteger(0);
        salvaLinha();
        volta();
        return;
    }
    v_id_importacao_DDA = m_lista.FieldByName("ID_IMPORTACAO_DDA").AsFloat();
    if (similaridade() && m_lista.FieldByName("ATUALIZADO").AsInteger() == 1) {
        const QVariant aberto = valorAbertoTitulo(m_lista.FieldByName("CHAVE_TIT").Value());
        if (!aberto.isNull() && !mesmoValor(aberto.toDouble(), m_lista.FieldByName("VALOR_DOC").AsFloat()) &&
            m_parametros.FieldByName("PERMISSAO_SIMILAR_USUARIO").AsInteger() == 0) {
            MessageDlg(
                tr("Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por "
                   "favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!"),
                mtWarning, mbOK);
            v_id_importacao_DDA = 0;
            m_lista.Edit();
            m_lista.FieldByName("ATUALIZADO").SetAsInteger(0);
            salvaLinha();
            item = QVariant();
        }
    }
    volta();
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
            int linha;
            QString cnpj;
            double fornecedor;
            double valor;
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
        m_adiaAtualizacao = true;
        try {
            const int emp = int(std::llround(empresa()));
            for (const Pendente& p : pendentes) {
                CarregaFornecedoresDoCNPJ(p.cnpj, p.fornecedor);
                const auto titulo = m_grupo->tituloEmAberto(p.valor, p.vencimento, emp);
                if (!titulo)
                    continue;
                m_lista.SetRecNo(p.linha + 1);
                m_lista.Edit();
                m_lista.FieldByName("CHAVE_TIT").SetValue(double(titulo->sequencialTituloPagar));
                salvaLinha();
                vinculou = true;
            }
        } catch (...) {
            m_adiaAtualizacao = false;
            throw;
        }
        m_adiaAtualizacao = false;
        MessageDlg(vinculou ? tr("Títulos Vinculados com Sucesso!")
                            : tr("Para os registros pendentes de vínculo não foram encontrado títulos para a "
                                 "Empresa Local, Fornecedor, Data Vencimento e Valor Documento!"),
                   mtWarning, mbOK);
    }
    atualizaLista();
}
