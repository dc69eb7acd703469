#include "dda/DdaMatching.h"

#include "framework/Database.h"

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

} // namespace

DdaMatching::DdaMatching(TDatabase& db, int chave) : m_chave(chave) {
    m_grupo.SetDatabase(&db);
    m_titulo.SetDatabase(&db);

    // One round trip: the old list goes, the group comes in and is returned. The sub-statements
    // share one snapshot, so the DELETE never sees the rows the INSERT adds.
    m_grupo.SQL.Add("WITH LIMPA AS (DELETE FROM KERVA.CLAUSULA_IN WHERE CHAVE = :CHAVE),");
    m_grupo.SQL.Add("     GRUPO AS (SELECT G.CODIGO_FORNECEDOR, MIN(G.ORDEM) AS ORDEM");
    m_grupo.SQL.Add("                 FROM (SELECT F.CODIGO_FORNECEDOR, 1 AS ORDEM");
    m_grupo.SQL.Add("                         FROM KERVA_MAT.FORNECEDOR F");
    m_grupo.SQL.Add("                        WHERE SUBSTR(KERVA.SO_NUMERO(F.CGC), 1, 8) = :CGC");
    m_grupo.SQL.Add("                       UNION ALL");
    m_grupo.SQL.Add("                       SELECT F.CODIGO_FORNECEDOR, 2 AS ORDEM");
    m_grupo.SQL.Add("                         FROM KERVA_MAT.FORNECEDOR F");
    m_grupo.SQL.Add("                        WHERE SUBSTR(KERVA.SO_NUMERO(F.CGC_MATRIZ), 1, 8) = :CGC) G");
    m_grupo.SQL.Add("                GROUP BY G.CODIGO_FORNECEDOR),");
    m_grupo.SQL.Add("     INSERE AS (INSERT INTO KERVA.CLAUSULA_IN (CHAVE, NUMERO)");
    m_grupo.SQL.Add("                SELECT :CHAVE, GRUPO.CODIGO_FORNECEDOR FROM GRUPO)");
    m_grupo.SQL.Add("SELECT CODIGO_FORNECEDOR FROM GRUPO ORDER BY ORDEM, CODIGO_FORNECEDOR");
    m_grupo.ParamByName("CHAVE").SetAsInteger(m_chave);

    m_titulo.SQL.Add("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO");
    m_titulo.SQL.Add("  FROM KERVA_FIN.TITULO_PAGAR T");
    m_titulo.SQL.Add(
        " WHERE T.CODIGO_FORNECEDOR IN (SELECT C.NUMERO FROM KERVA.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)");
    m_titulo.SQL.Add("   AND T.VALOR = :VALOR");
    m_titulo.SQL.Add(
        "   AND (CAST(:DATA_VENCIMENTO AS DATE) IS NULL OR T.DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO)");
    m_titulo.SQL.Add(
        "   AND (CAST(:CODIGO_EMPRESA AS NUMERIC) = 0 OR T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA)");
    m_titulo.SQL.Add("   AND T.DATA_BAIXA IS NULL");
    m_titulo.SQL.Add(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
    m_titulo.SQL.Add(" LIMIT 1");
    m_titulo.ParamByName("CHAVE").SetAsInteger(m_chave);
}

QList<qint64> DdaMatching::montaGrupoFornecedores(const QString& raizCnpj) {
    TParam& cgc = m_grupo.ParamByName("CGC");
    cgc.SetDataType(ftString);
    if (raizValida(raizCnpj))
        cgc.SetAsString(raizCnpj);
    else
        cgc.Clear();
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
    m_titulo.ParamByName("VALOR").SetAsFloat(valor);
    TParam& data = m_titulo.ParamByName("DATA_VENCIMENTO");
    data.SetDataType(ftDate);
    if (vencimento && vencimento->isValid())
        data.SetAsDate(*vencimento);
    else
        data.Clear();
    m_titulo.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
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
