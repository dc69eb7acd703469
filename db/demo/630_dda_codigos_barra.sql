-- Bar codes of the demo DDA boletos, as the banks register them: bank, currency 9, general check
-- digit, due-date factor (counted again from 1000 on 2025-02-22), value in cents, and a free field
-- of agency, portfolio, our number and account. The payment screens hold a typed boleto against
-- them.
WITH base AS (
  SELECT i.id_importacao_dda_item AS id,
         lpad(CAST(i.codigo_banco_fornecedor AS text), 3, '0') || '9' AS banco_moeda,
         lpad(CAST(1000 + (i.data_vencimento - DATE '2025-02-22') AS text), 4, '0')
           || lpad(CAST(CAST(round(i.valor_doc * 100) AS bigint) AS text), 10, '0') AS fator_valor,
         right('0000' || kerva.so_numero(i.agencia_fornecedor), 4) || right('00' || i.carteira, 2)
           || right('00000000000' || kerva.so_numero(i.nosso_numero), 11)
           || right('0000000' || CAST(i.numero_conta_fornecedor AS text), 7) || '0' AS campo_livre
    FROM kerva_fin.importacao_dda_item i
   WHERE i.codigo_barra_boleto IS NULL
     AND i.data_vencimento > DATE '2025-02-22'
     AND i.codigo_banco_fornecedor IS NOT NULL
), digito AS (
  SELECT b.id, b.banco_moeda, b.fator_valor, b.campo_livre,
         (SELECT sum(CAST(substr(b.banco_moeda || b.fator_valor || b.campo_livre, 44 - k, 1) AS int)
                     * (2 + (k - 1) % 8)) % 11
            FROM generate_series(1, 43) AS k) AS resto
    FROM base b
)
UPDATE kerva_fin.importacao_dda_item i
   SET codigo_barra_boleto = d.banco_moeda || CASE WHEN d.resto BETWEEN 2 AND 9 THEN 11 - d.resto ELSE 1 END
                             || d.fator_valor || d.campo_livre,
       digito_codigo_barra = CASE WHEN d.resto BETWEEN 2 AND 9 THEN 11 - d.resto ELSE 1 END,
       campo_livre = d.campo_livre
  FROM digito d
 WHERE i.id_importacao_dda_item = d.id;
