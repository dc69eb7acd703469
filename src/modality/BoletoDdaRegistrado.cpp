/*
 * Looks up registered DDA items of one supplier in IMPORTACAO_DDA_ITEM. BoletosDdaRegistrados
 * returns the items that match a value and optional dates, and FornecedorUsaDda only asks whether
 * a recent one exists. Both build their SQL in steps and share grupo, which adds the WHERE clause,
 * so it has to run after the FROM part and before the first AND.
 */
#include "modality/BoletoDdaRegistrado.h"

#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "util/CodBarras.h"

namespace kerva {

namespace {

// The condition on the supplier group and its parameter: the root of a CNPJ, the whole CPF. The
// return files keep the document with or without a leading zero (14 or 15 digits).
bool grupo(TQuery& q, const QString& cnpjCpf) {
    // By length after stripping punctuation: 12.345.678/0001-95 gives 14 digits and the root
    // 12345678, which matches every branch. A stored 012345678000195 matches too, since RIGHT
    // keeps the last 14 digits.
    const QString d = SoDigitos(cnpjCpf);
    if (d.size() == 14) {
        q.SQL.Add(" WHERE I.TIPO_INSCRICAO_FORNECEDOR = 2");
        q.SQL.Add(
            "   AND SUBSTR(RIGHT('00000000000000' || KERVA.SO_NUMERO(I.CNPJ_FORNECEDOR), 14), 1, 8) = :RAIZ");
        q.ParamByName("RAIZ").SetAsString(d.left(8));
        return true;
    }
    if (d.size() == 11) {
        q.SQL.Add(" WHERE I.TIPO_INSCRICAO_FORNECEDOR = 1");
        q.SQL.Add("   AND RIGHT('00000000000' || KERVA.SO_NUMERO(I.CNPJ_FORNECEDOR), 11) = :RAIZ");
        q.ParamByName("RAIZ").SetAsString(d);
        return true;
    }
    // Nothing was added to the SQL. Callers must return without opening the query, which would
    // otherwise have no supplier condition.
    return false;
}

} // namespace

QList<TBoletoDda> BoletosDdaRegistrados(TDatabase& db, const TFiltroBoletoDda& filtro) {
    TQuery q;
    q.SetDatabase(&db);
    q.SQL.Add("SELECT I.ID_IMPORTACAO_DDA_ITEM, I.CODIGO_BARRA_BOLETO, I.CODIGO_BANCO_FORNECEDOR,");
    q.SQL.Add("       I.CAMPO_LIVRE, I.VALOR_DOC, I.DATA_VENCIMENTO, I.NOME_FORNECEDOR,");
    q.SQL.Add("       B.NOME NOME_BANCO");
    q.SQL.Add("  FROM KERVA_FIN.IMPORTACAO_DDA_ITEM I");
    q.SQL.Add("  LEFT JOIN KERVA_FIN.BANCO B");
    // The bank is taken from the bar code's first three digits. Without digits there, NULLIF gives
    // null and COALESCE falls back to the item's own bank code; the LEFT JOIN keeps items whose
    // bank is not found.
    q.SQL.Add("    ON B.CODIGO_BANCO = COALESCE(CAST(NULLIF(KERVA.SO_NUMERO(SUBSTR(I.CODIGO_BARRA_BOLETO, 1, "
              "3)), '')");
    q.SQL.Add("                                     AS NUMERIC), I.CODIGO_BANCO_FORNECEDOR)");
    if (!grupo(q, filtro.cnpjCpf))
        return {};
    // The filter is in cents and the column in currency units: 150.25 * 100 matches 15025.
    q.SQL.Add("   AND I.VALOR_DOC * 100 = :VALOR");
    q.ParamByName("VALOR").SetAsLargeInt(filtro.valor);
    // Each optional clause is added together with its parameter, so no parameter is left unbound.
    // Items with a null date pass.
    if (filtro.vencimento) {
        q.SQL.Add("   AND (I.DATA_VENCIMENTO IS NULL OR I.DATA_VENCIMENTO = :VENCIMENTO)");
        q.ParamByName("VENCIMENTO").SetAsDate(*filtro.vencimento);
    }
    if (filtro.desde) {
        q.SQL.Add("   AND (I.DATA_EMISSAO_DOC IS NULL OR I.DATA_EMISSAO_DOC >= :DESDE)");
        q.ParamByName("DESDE").SetAsDate(*filtro.desde);
    }
    q.SQL.Add(" ORDER BY I.ID_IMPORTACAO_DDA_ITEM");
    q.Open();

    QList<TBoletoDda> boletos;
    for (q.First(); !q.Eof(); q.Next()) {
        TBoletoDda b;
        b.id = q.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsLargeInt();
        const QString codigo = SoDigitos(q.FieldByName("CODIGO_BARRA_BOLETO").AsString());
        // The bank and free field of the registered bar code; the item's bank and free field when
        // the file gave no bar code.
        if (codigo.size() == 44) {
            b.codigoBanco = codigo.left(3).toInt();
            b.campoLivre = codigo.mid(19, 25);
        } else {
            b.codigoBanco = q.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger();
            b.campoLivre = q.FieldByName("CAMPO_LIVRE").AsString().trimmed();
        }
        // Rounded, not truncated: 0.29 * 100 is slightly below 29 in floating point and would
        // become 28.
        b.valor = qRound64(q.FieldByName("VALOR_DOC").AsFloat() * 100);
        if (!q.FieldByName("DATA_VENCIMENTO").IsNull())
            b.vencimento = q.FieldByName("DATA_VENCIMENTO").AsDate();
        b.nomeBanco = q.FieldByName("NOME_BANCO").AsString().trimmed();
        b.beneficiario = q.FieldByName("NOME_FORNECEDOR").AsString().trimmed();
        boletos.append(b);
    }
    return boletos;
}

bool FornecedorUsaDda(TDatabase& db, const QString& cnpjCpf, const QDate& hoje) {
    TQuery q;
    q.SetDatabase(&db);
    q.SQL.Add("SELECT 1 FROM KERVA_FIN.IMPORTACAO_DDA_ITEM I");
    if (!grupo(q, cnpjCpf))
        return false;
    // Both ends count. Unlike in the list above, an item without an issue date does not match.
    q.SQL.Add("   AND I.DATA_EMISSAO_DOC BETWEEN :DE AND :ATE");
    q.SQL.Add(" LIMIT 1");
    q.ParamByName("DE").SetAsDate(hoje.addDays(-90));
    q.ParamByName("ATE").SetAsDate(hoje);
    q.Open();
    return !q.IsEmpty();
}

} // namespace kerva
