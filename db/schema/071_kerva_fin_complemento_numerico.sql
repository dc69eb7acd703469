-- Numeric complements of occurrences are stored in one format: a plain decimal with a dot and
-- two decimals, no thousands separator, no sign ("12.50"). Writes are checked by
-- kerva_fin.historico_ocorrencia_verifica (a trigger); this migration converts what was written
-- before, in the forms the clients used: "12,5" and "1.234,56" (decimal comma, dots as
-- thousands separators), "12.5" and "10" (dot or no decimals). A complement that is none of
-- these (free text, more than two decimals, a sign) is left as it is and reported; the rebate
-- sum and the title rule ignore it.
DO $$
DECLARE
  convertidos integer;
  restantes   integer;
BEGIN
  WITH candidatos AS (
    SELECT h.id_historico_ocorrencia,
           CASE WHEN t.txt ~ '^([0-9]{1,3}(\.[0-9]{3})+|[0-9]+),[0-9]{0,2}$'
                  THEN replace(replace(t.txt, '.', ''), ',', '.')
                WHEN t.txt ~ '^[0-9]+(\.[0-9]{1,2})?$'
                  THEN t.txt
           END AS normal
      FROM kerva_fin.historico_ocorrencia h
      JOIN kerva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
      CROSS JOIN LATERAL (SELECT replace(trim(h.complemento), ' ', '') AS txt) t
     WHERE o.tipo_complemento = 'N' AND o.complemento = 1
       AND h.complemento !~ '^[0-9]+\.[0-9]{2}$'
  )
  UPDATE kerva_fin.historico_ocorrencia h
     SET complemento = to_char(CAST(c.normal AS numeric), 'FM999999999999990.00')
    FROM candidatos c
   WHERE c.id_historico_ocorrencia = h.id_historico_ocorrencia
     AND c.normal IS NOT NULL;
  GET DIAGNOSTICS convertidos = ROW_COUNT;
  SELECT count(*) INTO restantes
    FROM kerva_fin.historico_ocorrencia h
    JOIN kerva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
   WHERE o.tipo_complemento = 'N' AND o.complemento = 1
     AND h.complemento !~ '^[0-9]+\.[0-9]{2}$';
  IF convertidos > 0 OR restantes > 0 THEN
    RAISE NOTICE 'numeric occurrence complements: % converted, % left as they were (not a number)',
      convertidos, restantes;
  END IF;
END $$;
