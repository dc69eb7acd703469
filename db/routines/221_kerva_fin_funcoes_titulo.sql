-- Stand-alone functions of the financial schema that the payable screens call: the short
-- description of a title, the rate of a currency on a day, the ledger account of a commitment.

-- Short description of a title: the name of who receives its payment, that is the favoured
-- party (CODIGO_FAVORECIDO > 0), else the customer (CODIGO_CLIENTE), else the supplier;
-- trimmed. The detail screen keeps its first 40 characters in FAVORECIDO. Null for a title that
-- does not exist or names none of them.
CREATE OR REPLACE FUNCTION kerva_fin.descricao_titulo(p_sequencial_titulo_pagar numeric)
  RETURNS varchar
  LANGUAGE sql STABLE
  AS $$
    SELECT CAST(trim(COALESCE(CASE WHEN t.codigo_favorecido > 0 THEN fav.razao_social END,
                              cli.razao_social, f.razao_social)) AS varchar)
      FROM kerva_fin.titulo_pagar t
      LEFT JOIN kerva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
      LEFT JOIN kerva_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
      LEFT JOIN kerva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
  $$;

-- Rate of a currency (index) on a day: 1 for the national currency (configuration
-- MOEDA_NACIONAL); otherwise the value of kerva_fin.indice_valor on that day or, when the day
-- has none (weekends, holidays), on the latest day before it. Null when the index has no value
-- up to that day (the screens then take 1).
CREATE OR REPLACE FUNCTION kerva_fin.valor_indice(p_codigo_indice numeric, p_data timestamp)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE
             WHEN p_codigo_indice = (SELECT c.moeda_nacional FROM kerva.config_kerva c) THEN 1
             ELSE (SELECT v.valor FROM kerva_fin.indice_valor v
                    WHERE v.codigo_indice = p_codigo_indice AND v.data <= CAST(p_data AS date)
                    ORDER BY v.data DESC LIMIT 1)
           END
  $$;

-- Ledger account (its CONTA) that a commitment posts to in a company with a cost object: the
-- account of the commitment's row of kerva_ger.empenho_conta for that company and cost object,
-- else of its row without a cost object (0). A null or 0 cost object looks for the row without
-- one only. Null when there is no such row or it names no account.
CREATE OR REPLACE FUNCTION kerva_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                           p_codigo_objeto_custo numeric)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT cc.conta
      FROM kerva_ger.empenho_conta ec
      JOIN kerva_fis.conta_contabil cc ON cc.codigo_conta_contabil = ec.codigo_conta_contabil
     WHERE ec.codigo_empenho = p_codigo_empenho
       AND ec.codigo_empresa = p_codigo_empresa
       AND ec.codigo_objeto_custo IN (COALESCE(p_codigo_objeto_custo, 0), 0)
     ORDER BY ec.codigo_objeto_custo DESC
     LIMIT 1
  $$;

GRANT EXECUTE ON FUNCTION kerva_fin.descricao_titulo(numeric), kerva_fin.valor_indice(numeric, timestamp),
  kerva_fin.procura_conta_empenho(numeric, numeric, numeric) TO kerva_user;
