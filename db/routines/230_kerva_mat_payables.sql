-- Materials routines of the payable screens: a supplier's situation, the purchase orders of an
-- entry note, and the distribution of an entry note's title generated from the note's costs.

-- Situation of a supplier on a day (default: the server's today): 'B' (blocked) while a block of
-- kerva_mat.fornecedor_bloqueio covers the day (from DATA_BLOQUEIO up to the day before
-- DATA_DESBLOQUEIO), else its stored SITUACAO ('A' active, 'I' inactive). Null for a supplier
-- that does not exist.
CREATE OR REPLACE FUNCTION kerva_mat.situacao_fornecedor(p_codigo_fornecedor numeric,
                                                         p_data timestamp DEFAULT kerva.sysdate())
  RETURNS varchar
  LANGUAGE sql STABLE
  AS $$
    SELECT CAST(CASE
                  WHEN EXISTS (SELECT 1 FROM kerva_mat.fornecedor_bloqueio b
                                WHERE b.codigo_fornecedor = f.codigo_fornecedor
                                  AND b.data_bloqueio <= CAST(p_data AS date)
                                  AND (b.data_desbloqueio IS NULL OR b.data_desbloqueio > CAST(p_data AS date)))
                    THEN 'B'
                  ELSE f.situacao
                END AS varchar)
      FROM kerva_mat.fornecedor f
     WHERE f.codigo_fornecedor = p_codigo_fornecedor
  $$;

-- The purchase orders whose deliveries an entry note received: their distinct numbers in
-- ascending order, joined by ", ". Null when there are none.
CREATE OR REPLACE FUNCTION kerva_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(
    p_sequencial_nota_entrada numeric)
  RETURNS varchar
  LANGUAGE sql STABLE
  AS $$
    SELECT CAST(string_agg(CAST(x.numero_ordem_compra AS text), ', ' ORDER BY x.numero_ordem_compra) AS varchar)
      FROM (SELECT DISTINCT o.numero_ordem_compra
              FROM kerva_mat.ordem_compra_entregue o
             WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada) x
  $$;

-- Regenerates the distribution of a title of an entry note from the note's cost split
-- (kerva_mat.nota_entrada_custo). The title must be the note's: its SEQUENCIAL_NOTA_ENTRADA, or
-- a split row of kerva_mat.vencimentos_nota naming it; otherwise the call is refused.
-- The procedure owns the rows it generates (ORIGEM 'N'): it removes them and spreads what the
-- title's other rows (entered by hand, imported, of an advance) leave of the title's VALOR over
-- the note's cost rows, in the proportion of their values, each rounded to cents and the last
-- taking the difference, so the title's rows add up to its value. A note without costs (or
-- with costs that add up to 0) leaves the distribution as it is. The due date is accepted for
-- the callers' sake; the split does not depend on it. Runs in the caller's transaction.
CREATE OR REPLACE PROCEDURE kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(
    p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric, p_data_vencimento timestamp)
  LANGUAGE plpgsql AS $$
DECLARE
  t         kerva_fin.titulo_pagar%ROWTYPE;
  total     numeric;
  linhas    integer;
  resto     numeric;
  feito     numeric := 0;
  n         integer := 0;
  c         record;
  parte     numeric;
BEGIN
  SELECT * INTO t FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado.', p_sequencial_titulo_pagar USING ERRCODE = 'no_data_found';
  END IF;
  IF t.sequencial_nota_entrada IS DISTINCT FROM p_sequencial_nota_entrada
     AND NOT EXISTS (SELECT 1 FROM kerva_mat.vencimentos_nota v
                      WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada
                        AND v.sequencial_titulo_pagar = p_sequencial_titulo_pagar) THEN
    RAISE EXCEPTION 'O título % não pertence à nota de entrada %.', p_sequencial_titulo_pagar,
      p_sequencial_nota_entrada USING ERRCODE = 'check_violation';
  END IF;

  SELECT sum(valor), count(*) INTO total, linhas
    FROM kerva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF linhas = 0 OR total IS NULL OR total <= 0 THEN
    RETURN;
  END IF;

  DELETE FROM kerva_fin.custo_titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar AND origem = 'N';
  SELECT GREATEST(t.valor - COALESCE(sum(valor), 0), 0) INTO resto
    FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF resto = 0 THEN
    RETURN;
  END IF;

  FOR c IN SELECT * FROM kerva_mat.nota_entrada_custo
            WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
            ORDER BY id_nota_entrada_custo LOOP
    n := n + 1;
    parte := CASE WHEN n = linhas THEN resto - feito ELSE round(resto * c.valor / total, 2) END;
    feito := feito + parte;
    INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
      codigo_objeto_custo, valor, id_historico, origem)
    VALUES (nextval('kerva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, c.codigo_empenho,
      c.codigo_objeto_custo, parte, c.id_historico, 'N');
  END LOOP;
END $$;

GRANT EXECUTE ON FUNCTION kerva_mat.situacao_fornecedor(numeric, timestamp),
  kerva_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(numeric) TO kerva_user;
GRANT EXECUTE ON PROCEDURE kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(numeric, numeric, timestamp)
  TO kerva_user;
