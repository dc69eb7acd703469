#include "dda/DdaMatching.h"

#include "framework/data/Database.h"

namespace kerva {

namespace {

bool raizValida(const QString& raiz) {
    if (raiz.size() != 8)
        return false;
    for (const QChar c : raiz)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The supplier group of :CGC with the order of its members: the root's own suppliers (1) before
// the branches known by their head office (2). Both lookups use the root indexes of suppliers.
void grupo(TStrings& sql, const QString& prefixo, const QString& sufixo) {
    sql.Add(prefixo + "SELECT G.CODIGO_FORNECEDOR, MIN(G.ORDEM) AS ORDEM");
    sql.Add("  FROM (SELECT F.CODIGO_FORNECEDOR, 1 AS ORDEM");
    sql.Add("          FROM KERVA_MAT.FORNECEDOR F");
    sql.Add("         WHERE SUBSTR(KERVA.SO_NUMERO(F.CGC), 1, 8) = :CGC");
    sql.Add("        UNION ALL");
    sql.Add("        SELECT F.CODIGO_FORNECEDOR, 2 AS ORDEM");
    sql.Add("          FROM KERVA_MAT.FORNECEDOR F");
    sql.Add("         WHERE SUBSTR(KERVA.SO_NUMERO(F.CGC_MATRIZ), 1, 8) = :CGC) G");
    sql.Add(" GROUP BY G.CODIGO_FORNECEDOR" + sufixo);
}

// The open title of a supplier of `membros` with the value and original due date (when there
// is one) of the boleto, of the company unless :CODIGO_EMPRESA is 0, earliest due date first.
void titulo(TStrings& sql, const QString& prefixo, const QString& membros, const QString& sufixo) {
    sql.Add(prefixo + "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO");
    sql.Add("  FROM KERVA_FIN.TITULO_PAGAR T");
    sql.Add(" WHERE T.CODIGO_FORNECEDOR IN (" + membros + ")");
    sql.Add("   AND T.VALOR = :VALOR");
    sql.Add(
        "   AND (CAST(:DATA_VENCIMENTO AS DATE) IS NULL OR T.DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO)");
    sql.Add("   AND (CAST(:CODIGO_EMPRESA AS NUMERIC) = 0 OR T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA)");
    sql.Add("   AND T.DATA_BAIXA IS NULL");
    sql.Add(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
    sql.Add(" LIMIT 1" + sufixo);
}

void defineRaiz(TQuery& q, const QString& raiz) {
    TParam& cgc = q.ParamByName("CGC");
    cgc.SetDataType(ftString);
    if (raizValida(raiz))
        cgc.SetAsString(raiz);
    else
        cgc.Clear();
}

void defineTitulo(TQuery& q, std::optional<double> valor, const std::optional<QDate>& vencimento,
                  int empresa) {
    TParam& v = q.ParamByName("VALOR");
    v.SetDataType(ftFloat);
    if (valor)
        v.SetAsFloat(*valor);
    else
        v.Clear();
    TParam& data = q.ParamByName("DATA_VENCIMENTO");
    data.SetDataType(ftDate);
    if (vencimento && vencimento->isValid())
        data.SetAsDate(*vencimento);
    else
        data.Clear();
    q.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
}

} // namespace

DdaMatching::DdaMatching(TDatabase& db, int chave) : m_chave(chave) {
    m_grupo.SetDatabase(&db);
    m_titulo.SetDatabase(&db);
    m_preVinculo.SetDatabase(&db);

    // The old list goes and the group comes in, in one round trip: the sub-statements share one
    // snapshot, so the DELETE never sees the rows the INSERT adds.
    m_grupo.SQL.Add("WITH LIMPA AS (DELETE FROM KERVA.CLAUSULA_IN WHERE CHAVE = :CHAVE),");
    grupo(m_grupo.SQL, "     GRUPO AS (", "),");
    m_grupo.SQL.Add("     INSERE AS (INSERT INTO KERVA.CLAUSULA_IN (CHAVE, NUMERO)");
    m_grupo.SQL.Add("                SELECT :CHAVE, GRUPO.CODIGO_FORNECEDOR FROM GRUPO)");
    m_grupo.SQL.Add("SELECT CODIGO_FORNECEDOR FROM GRUPO ORDER BY ORDEM, CODIGO_FORNECEDOR");
    m_grupo.ParamByName("CHAVE").SetAsInteger(m_chave);

    titulo(m_titulo.SQL, "", "SELECT C.NUMERO FROM KERVA.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE", "");
    m_titulo.ParamByName("CHAVE").SetAsInteger(m_chave);

    grupo(m_preVinculo.SQL, "WITH GRUPO AS (", "),");
    titulo(m_preVinculo.SQL, "     TITULO AS (", "SELECT GRUPO.CODIGO_FORNECEDOR FROM GRUPO", ")");
    m_preVinculo.SQL.Add("SELECT (SELECT GRUPO.CODIGO_FORNECEDOR FROM GRUPO");
    m_preVinculo.SQL.Add(
        "         ORDER BY GRUPO.ORDEM, GRUPO.CODIGO_FORNECEDOR LIMIT 1) AS FORNECEDOR_GRUPO,");
    m_preVinculo.SQL.Add(
        "       TITULO.SEQUENCIAL_TITULO_PAGAR, TITULO.CODIGO_FORNECEDOR, TITULO.DATA_VENCIMENTO");
    m_preVinculo.SQL.Add("  FROM (SELECT 1) UM LEFT JOIN TITULO ON TRUE");
}

DdaMatching::PreVinculo DdaMatching::preVincula(const QString& raizCnpj, std::optional<double> valor,
                                                const std::optional<QDate>& vencimento, int empresa) {
    defineRaiz(m_preVinculo, raizCnpj);
    defineTitulo(m_preVinculo, valor, vencimento, empresa);
    m_preVinculo.Close();
    m_preVinculo.Open();
    PreVinculo r;
    if (!m_preVinculo.FieldByName("FORNECEDOR_GRUPO").IsNull())
        r.codigoFornecedor = m_preVinculo.FieldByName("FORNECEDOR_GRUPO").AsLargeInt();
    if (!m_preVinculo.FieldByName("SEQUENCIAL_TITULO_PAGAR").IsNull()) {
        r.titulo = Titulo{m_preVinculo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(),
                          m_preVinculo.FieldByName("CODIGO_FORNECEDOR").AsLargeInt(),
                          m_preVinculo.FieldByName("DATA_VENCIMENTO").AsDate()};
        r.codigoFornecedor = r.titulo->codigoFornecedor;
    }
    m_preVinculo.Close();
    return r;
}

QList<qint64> DdaMatching::montaGrupoFornecedores(const QString& raizCnpj) {
    defineRaiz(m_grupo, raizCnpj);
    m_grupo.Close();
    m_grupo.Open();
    QList<qint64> codigos;
    codigos.reserve(m_grupo.RecordCount());
    for (; !m_grupo.Eof(); m_grupo.Next())
        codigos.append(m_grupo.Fields(0).AsLargeInt());
    m_grupo.Close();
    return codigos;
}

std::optional<DdaMatching::Titulo>
DdaMatching::tituloEmAberto(double valor, const std::optional<QDate>& vencimento, int empresa) {
    defineTitulo(m_titulo, valor, vencimento, empresa);
    m_titulo.Close();
    m_titulo.Open();
    std::optional<Titulo> achado;
    if (!m_titulo.Eof()) {
        achado = Titulo{m_titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(),
                        m_titulo.FieldByName("CODIGO_FORNECEDOR").AsLargeInt(),
                        m_titulo.FieldByName("DATA_VENCIMENTO").AsDate()};
    }
    m_titulo.Close();
    return achado;
}

} // namespace kerva
