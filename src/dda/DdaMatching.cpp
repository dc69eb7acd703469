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

void defineTitulo(TQuery& q, double valor, const std::optional<QDate>& vencimento, int empresa) {
    q.ParamByName("VALOR").SetAsFloat(valor);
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
}

std::optional<QString> DdaMatching::raiz(const QString& raizCnpj) {
    if (!raizValida(raizCnpj))
        return std::nullopt;
    return raizCnpj;
}

void DdaMatching::gravaLote(TStrings& sql, const QString& lote, const QStringList& colunas) {
    // The group of every root of the file once, with the order of its members; the first
    // supplier of each group; the earliest open title of each boleto among its group's titles
    // (the same conditions as tituloEmAberto, joined instead of asked boleto by boleto). Joins,
    // so that the server reads the suppliers and the titles once for a large file.
    sql.Add("WITH RAIZES AS (SELECT DISTINCT L.RAIZ FROM " + lote + " L WHERE L.RAIZ IS NOT NULL),");
    sql.Add("     GRUPO AS (SELECT R.RAIZ, G.CODIGO_FORNECEDOR, MIN(G.ORDEM) AS ORDEM");
    sql.Add("                 FROM RAIZES R");
    sql.Add("                 JOIN (SELECT F.CODIGO_FORNECEDOR, SUBSTR(KERVA.SO_NUMERO(F.CGC), 1, 8) AS "
            "RAIZ, 1 AS "
            "ORDEM");
    sql.Add("                         FROM KERVA_MAT.FORNECEDOR F");
    sql.Add("                       UNION ALL");
    sql.Add(
        "                       SELECT F.CODIGO_FORNECEDOR, SUBSTR(KERVA.SO_NUMERO(F.CGC_MATRIZ), 1, 8), 2");
    sql.Add("                         FROM KERVA_MAT.FORNECEDOR F) G ON G.RAIZ = R.RAIZ");
    sql.Add("                GROUP BY R.RAIZ, G.CODIGO_FORNECEDOR),");
    sql.Add("     PRIMEIRO AS (SELECT DISTINCT ON (G.RAIZ) G.RAIZ, G.CODIGO_FORNECEDOR FROM GRUPO G");
    sql.Add("                   ORDER BY G.RAIZ, G.ORDEM, G.CODIGO_FORNECEDOR),");
    sql.Add("     TITULO AS (SELECT DISTINCT ON (L.ID_IMPORTACAO_DDA_ITEM) L.ID_IMPORTACAO_DDA_ITEM,");
    sql.Add("                       T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR");
    sql.Add("                  FROM " + lote + " L");
    sql.Add("                  JOIN GRUPO G ON G.RAIZ = L.RAIZ");
    sql.Add("                  JOIN KERVA_FIN.TITULO_PAGAR T ON T.CODIGO_FORNECEDOR = G.CODIGO_FORNECEDOR");
    sql.Add("                                               AND T.VALOR = L.VALOR_DOC");
    sql.Add("                 WHERE (L.DATA_VENCIMENTO IS NULL OR T.DATA_VENCIMENTO_ORIGINAL = "
            "L.DATA_VENCIMENTO)");
    sql.Add("                   AND (CAST(:CODIGO_EMPRESA AS NUMERIC) = 0 OR T.CODIGO_EMPRESA_LOCAL = "
            ":CODIGO_EMPRESA)");
    sql.Add("                   AND T.DATA_BAIXA IS NULL");
    sql.Add(
        "                 ORDER BY L.ID_IMPORTACAO_DDA_ITEM, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR),");
    QStringList deLote;
    for (const QString& c : colunas)
        deLote << "L." + c;
    sql.Add("     INSERE AS (INSERT INTO KERVA_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, "
            "ID_IMPORTACAO_DDA,");
    sql.Add("                  SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, " + colunas.join(", ") + ")");
    sql.Add(
        "                SELECT L.ID_IMPORTACAO_DDA_ITEM, :ID_IMPORTACAO_DDA, TI.SEQUENCIAL_TITULO_PAGAR,");
    sql.Add("                       COALESCE(TI.CODIGO_FORNECEDOR, P.CODIGO_FORNECEDOR), " +
            deLote.join(", "));
    sql.Add("                  FROM " + lote + " L");
    sql.Add("                  LEFT JOIN PRIMEIRO P ON P.RAIZ = L.RAIZ");
    sql.Add("                  LEFT JOIN TITULO TI ON TI.ID_IMPORTACAO_DDA_ITEM = L.ID_IMPORTACAO_DDA_ITEM");
    sql.Add("                 ORDER BY L.ID_IMPORTACAO_DDA_ITEM");
    sql.Add("                RETURNING SEQUENCIAL_TITULO_PAGAR)");
    sql.Add("SELECT COUNT(*) AS GRAVADOS, COUNT(SEQUENCIAL_TITULO_PAGAR) AS VINCULADOS FROM INSERE");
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
