-- Distribution-table routines.

-- Adds to a title's distribution the rows of a distribution table: what the title's rows leave
-- of its VALOR is spread over the table's items in the proportion of their percentages (items
-- whose percentages do not add up to 100 are taken relative to their sum), each share rounded
-- to cents and the last item taking the difference; the new rows carry the item's commitment,
-- cost object and history and ORIGEM 'T'. Rows already there are kept. Refused when the table
-- does not exist or has no items, when the title does not exist, and when nothing is left to
-- distribute. Runs in the caller's transaction.
CREATE OR REPLACE PROCEDURE kerva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(
    p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
  LANGUAGE plpgsql AS $$
DECLARE
  valor_titulo  numeric;
  resto         numeric;
  total         numeric;
  linhas        integer;
  feito         numeric := 0;
  n             integer := 0;
  parte         numeric;
  i             record;
BEGIN
  SELECT valor INTO valor_titulo FROM kerva_fin.titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado.', p_sequencial_titulo_pagar USING ERRCODE = 'no_data_found';
  END IF;
  SELECT sum(percentual), count(*) INTO total, linhas
    FROM kerva_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio;
  IF linhas = 0 THEN
    RAISE EXCEPTION 'A Tabela de Rateio % não existe ou não tem itens.', p_id_tabela_rateio
      USING ERRCODE = 'no_data_found';
  END IF;
  SELECT valor_titulo - COALESCE(sum(valor), 0) INTO resto
    FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF resto <= 0 THEN
    RAISE EXCEPTION 'O título % já está totalmente distribuído; não há valor para a Tabela de Rateio %.',
      p_sequencial_titulo_pagar, p_id_tabela_rateio USING ERRCODE = 'check_violation';
  END IF;

  FOR i IN SELECT * FROM kerva_ger.tabela_rateio_item
            WHERE id_tabela_rateio = p_id_tabela_rateio ORDER BY id_tabela_rateio_item LOOP
    n := n + 1;
    parte := CASE WHEN n = linhas THEN resto - feito ELSE round(resto * i.percentual / total, 2) END;
    feito := feito + parte;
    INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
      codigo_objeto_custo, valor, id_historico, origem)
    VALUES (nextval('kerva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, i.codigo_empenho,
      i.codigo_objeto_custo, parte, i.id_historico, 'T');
  END LOOP;
END $$;

GRANT EXECUTE ON PROCEDURE kerva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(numeric, numeric)
  TO kerva_user;
