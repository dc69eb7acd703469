-- Payable-title routines.

-- Open value of a title on a date: its value less the rebate less what the payments up to that
-- date settled; a title settled on or before the date is open for 0. Never below 0; null for a
-- title that does not exist.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar numeric,
                                                                    p_data timestamp)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE
             WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= CAST(p_data AS date) THEN 0
             ELSE GREATEST(round(t.valor - COALESCE(t.abatimento, 0)
                                 - COALESCE((SELECT sum(p.valor)
                                               FROM kerva_fin.pagamento_titulo p
                                              WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                                AND p.data <= CAST(p_data AS date)), 0), 2), 0)
           END
      FROM kerva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
  $$;

-- 1 when a user released the due date of the title (company, supplier, number, due date) for
-- the releasing user named, else 0.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_pagar__liberacaovencimentopagar(
    p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo text,
    p_usuario_liberado text, p_data_vencimento timestamp)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE WHEN EXISTS (
             SELECT 1 FROM kerva_fin.liberacao_vencimento_pagar l
              WHERE l.codigo_empresa = p_codigo_empresa
                AND l.codigo_fornecedor = p_codigo_fornecedor
                AND l.numero_titulo = trim(p_numero_titulo)
                AND l.usuario_liberado = upper(trim(p_usuario_liberado))
                AND l.data_vencimento = CAST(p_data_vencimento AS date))
           THEN 1 ELSE 0 END
  $$;

GRANT EXECUTE ON FUNCTION kerva_fin.pkg_titulo_pagar__valor_aberto(numeric, timestamp),
  kerva_fin.pkg_titulo_pagar__liberacaovencimentopagar(numeric, numeric, text, text, timestamp)
  TO kerva_user;
