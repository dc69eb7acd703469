-- Payable-title routines of the detail screens: open, paid and updated values, the rebate of
-- the rebate occurrences, and the split of a title number into installment parts.
-- The amounts settled on a title are its payments (kerva_fin.pagamento_titulo, VALOR: the part
-- of the title a payment settles) and its invoice payments (kerva_fin.pagamento_fatura); a
-- reversed payment has left kerva_fin.pagamento_titulo for kerva_fin.estorno_pagamento_titulo.

-- Amount of the title settled up to a date (default: the server's today): its payments and
-- invoice payments dated on or before it. 0 without any; null for a title that does not exist.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_pagar__valor_pago(p_sequencial_titulo_pagar numeric,
                                                                  p_data timestamp DEFAULT kerva.sysdate())
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT COALESCE((SELECT sum(p.valor) FROM kerva_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND p.data <= CAST(p_data AS date)), 0)
         + COALESCE((SELECT sum(f.valor) FROM kerva_fin.pagamento_fatura f
                      WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND f.data <= CAST(p_data AS date)), 0)
      FROM kerva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
  $$;

-- Open value of a title on a date: its value less the rebate less what was settled up to that
-- date (payments and invoice payments); a title settled on or before the date is open for 0.
-- Never below 0; null for a title that does not exist.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar numeric,
                                                                    p_data timestamp)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE
             WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= CAST(p_data AS date) THEN 0
             ELSE GREATEST(round(t.valor - COALESCE(t.abatimento, 0)
                                 - kerva_fin.pkg_titulo_pagar__valor_pago(t.sequencial_titulo_pagar, p_data), 2), 0)
           END
      FROM kerva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
  $$;

-- Updated value of a title on a date (default: the server's today): what is still to be paid
-- that day, in the title's currency. It is the net value the detail screen computes, taken on
-- that date, less what was settled up to it:
--   0 for a title settled on or before the date;
--   base: VALOR, less ABATIMENTO when positive;
--   reference due date: the original due date (the due date when there is none), moved to the
--   following Monday when the date is a Monday and the reference falls on the Saturday (+2) or
--   Sunday (+1) before;
--   after the reference: MULTA, and MORA_DIARIA for each day past it;
--   VALOR_JUROS when positive;
--   discount while DATA_DESCONTO is on or after the date: DESCONTO (TIPO_DESCONTO "V") or
--   DESCONTO percent of VALOR (otherwise);
--   daily discount before the original due date: DESCONTO_DIARIO for each day before it;
--   without a rebate both discounts are subtracted; with a rebate only the discount, or the
--   daily discount when there is no discount;
--   TAXA_BOLETO is added; payments and invoice payments up to the date are subtracted.
-- Rounded to cents, never below 0; null for a title that does not exist. DESPESAS does not
-- enter it (nor the screen's net value).
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_pagar__valor_atualizado(p_sequencial_titulo_pagar numeric,
                                                                        p_data timestamp DEFAULT kerva.sysdate())
  RETURNS numeric
  LANGUAGE plpgsql STABLE
  AS $$
DECLARE
  t            kerva_fin.titulo_pagar%ROWTYPE;
  dia          date := CAST(p_data AS date);
  original     date;
  referencia   date;
  multa        numeric := 0;
  mora         numeric := 0;
  juros        numeric := 0;
  desconto     numeric := 0;
  diario       numeric := 0;
  soma         numeric;
  resultado    numeric;
BEGIN
  SELECT * INTO t FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF t.data_baixa IS NOT NULL AND t.data_baixa <= dia THEN
    RETURN 0;
  END IF;

  original := COALESCE(t.data_vencimento_original, t.data_vencimento);
  referencia := original;
  IF EXTRACT(ISODOW FROM dia) = 1 THEN
    IF EXTRACT(ISODOW FROM original) = 6 THEN
      referencia := original + 2;
    ELSIF EXTRACT(ISODOW FROM original) = 7 THEN
      referencia := original + 1;
    END IF;
  END IF;

  IF dia > referencia THEN
    IF t.multa > 0 THEN
      multa := t.multa;
    END IF;
    IF t.mora_diaria > 0 THEN
      mora := (dia - referencia) * t.mora_diaria;
    END IF;
  END IF;
  IF t.valor_juros > 0 THEN
    juros := t.valor_juros;
  END IF;
  IF t.data_desconto IS NOT NULL AND t.data_desconto >= dia AND COALESCE(t.desconto, 0) > 0 THEN
    desconto := CASE WHEN t.tipo_desconto = 'V' THEN t.desconto ELSE t.desconto / 100 * t.valor END;
  END IF;
  IF original > dia AND t.desconto_diario > 0 THEN
    diario := t.desconto_diario * (original - dia);
  END IF;

  soma := t.valor - CASE WHEN t.abatimento > 0 THEN t.abatimento ELSE 0 END + multa + mora + juros;
  IF NOT t.abatimento > 0 THEN
    resultado := soma - desconto - diario;
  ELSIF desconto > 0 THEN
    resultado := soma - desconto;
  ELSE
    resultado := soma - diario;
  END IF;
  resultado := resultado + COALESCE(t.taxa_boleto, 0)
             - kerva_fin.pkg_titulo_pagar__valor_pago(t.sequencial_titulo_pagar, p_data);
  RETURN round(GREATEST(resultado, 0), 2);
END $$;

-- Rebate of a title given by its rebate occurrences: the sum of the numeric complements of its
-- occurrences whose type has TIPO_COMPLEMENTO 'N', CAMPO_MODIFICACAO 'A', TIPO_MODIFICACAO 'A'
-- and ATUALIZA_TITULO 1. Null when the title has no such occurrence (the screen then leaves
-- ABATIMENTO as it is). A complement that is not a stored number ("12.50") counts nothing.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_pagar__abatimento_ocorrencias(p_sequencial_titulo_pagar numeric)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT sum(CASE WHEN h.complemento ~ '^[0-9]+(\.[0-9]+)?$' THEN CAST(h.complemento AS numeric) ELSE 0 END)
      FROM kerva_fin.historico_ocorrencia h
      JOIN kerva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
     WHERE h.sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A'
       AND o.atualiza_titulo = 1
  $$;

-- Parts of a title number for its installments. With every "/" read as "-": the prefix is the
-- text before the first separator ('' without one); the installment is the text between the
-- first and the second separator, or after the first to the end (the whole number when there
-- is no separator), trimmed, '1' when empty; the suffix is the text after the second separator
-- (null without one, or when empty). PARCELA_NUMERO is the installment as a number when it is
-- a whole number (digits only), else null. Examples: '123/1' -> ('123', null, '1', 1);
-- '123-1/5' -> ('123', '5', '1', 1); '123' -> ('', null, '123', 123); 'NF77' -> ('', null,
-- 'NF77', null).
CREATE OR REPLACE FUNCTION kerva_fin.pkg_titulo_pagar__divide_numero_titulo(
    p_numero_titulo text, OUT prefixo text, OUT sufixo text, OUT parcela text, OUT parcela_numero numeric)
  LANGUAGE plpgsql IMMUTABLE
  AS $$
DECLARE
  f   text;
  s1  integer;
  s2  integer := 0;
BEGIN
  IF p_numero_titulo IS NULL THEN
    RETURN;
  END IF;
  f := replace(p_numero_titulo, '/', '-');
  s1 := position('-' IN f);
  IF s1 > 0 AND position('-' IN substr(f, s1 + 1)) > 0 THEN
    s2 := s1 + position('-' IN substr(f, s1 + 1));
  END IF;
  prefixo := CASE WHEN s1 > 0 THEN substr(p_numero_titulo, 1, s1 - 1) ELSE '' END;
  sufixo := CASE WHEN s2 > 0 THEN NULLIF(substr(p_numero_titulo, s2 + 1), '') END;
  parcela := trim(CASE WHEN s2 > 0 THEN substr(f, s1 + 1, s2 - s1 - 1) ELSE substr(f, s1 + 1) END);
  IF parcela = '' THEN
    parcela := '1';
  END IF;
  parcela_numero := CASE WHEN parcela ~ '^[0-9]+$' THEN CAST(parcela AS numeric) END;
END $$;

GRANT EXECUTE ON FUNCTION kerva_fin.pkg_titulo_pagar__valor_pago(numeric, timestamp),
  kerva_fin.pkg_titulo_pagar__valor_aberto(numeric, timestamp),
  kerva_fin.pkg_titulo_pagar__valor_atualizado(numeric, timestamp),
  kerva_fin.pkg_titulo_pagar__abatimento_ocorrencias(numeric),
  kerva_fin.pkg_titulo_pagar__divide_numero_titulo(text) TO kerva_user;
