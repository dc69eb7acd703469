-- Receivable-title routines.

-- Open value of a receivable on a date (default: the server's today): its value less the
-- rebate less its receipts up to that date; 0 when it was settled on or before the date. Never
-- below 0; null for a receivable that does not exist.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber numeric,
                                                                      p_data timestamp DEFAULT kerva.sysdate())
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE
             WHEN r.data_baixa IS NOT NULL AND r.data_baixa <= CAST(p_data AS date) THEN 0
             ELSE GREATEST(round(r.valor - r.abatimento
                                 - COALESCE((SELECT sum(rt.valor) FROM kerva_fin.recebimento_titulo rt
                                              WHERE rt.sequencial_titulo_receber = r.sequencial_titulo_receber
                                                AND rt.data <= CAST(p_data AS date)), 0), 2), 0)
           END
      FROM kerva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
  $$;

GRANT EXECUTE ON FUNCTION kerva_fin.pkg_titulo_receber__valor_aberto(numeric, timestamp) TO kerva_user;
