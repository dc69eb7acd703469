-- Demo payable titles, dated from the day the demo is loaded: 100 open titles and 20 settled ones,
-- a few entry notes.
--
-- Open titles meant for the pre-match of DDA return files (company 1, local company 1, currency
-- 1; the original due date equals the due date):
--   key  supplier  supplier CNPJ         value      original due date
--   1    1001      12.345.678/0001-95     1500.00   CURRENT_DATE + 5
--   2    1003      12.345.678/0003-57     2345.67   CURRENT_DATE + 10
--   3    1005      23.456.789/0001-95     1000.00   CURRENT_DATE + 12
--   4    1012      45.678.901/0002-56      789.10   CURRENT_DATE + 15
--   5    1018      67.890.123/0002-05     4321.00   CURRENT_DATE + 20
--   6    1020      01.234.567/0002-76       99.90   CURRENT_DATE + 25
--   7    1036      98.765.432/0001-98    12500.00   CURRENT_DATE + 30  (head office 12.345.678/0001-95)
-- No other open title has these values.

INSERT INTO kerva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,
  especie, serie, id_modelo_documento_efd, valor_total_nota, data_emissao, data_entrada, origem)
  SELECT n, 1, 1000 + n, 5000 + n, 'NFE', '1', 2, 0, CURRENT_DATE - 10, CURRENT_DATE - 9, 'M'
    FROM generate_series(1, 10) n
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
  sequencial_especie_titulo, numero_titulo, origem, codigo_fornecedor, data_emissao,
  data_vencimento_original, data_vencimento, valor, codigo_indice, codigo_banco, usuario_criacao,
  valor_carteira, situacao_aprovacao)
VALUES
  (1, 1, 1, 1, 'DUP-10001', 'D', 1001, CURRENT_DATE - 20, CURRENT_DATE + 5,  CURRENT_DATE + 5,  1500.00,  1, 237, 'ANA', 1500.00, 'A'),
  (2, 1, 1, 1, 'DUP-10002', 'D', 1003, CURRENT_DATE - 20, CURRENT_DATE + 10, CURRENT_DATE + 10, 2345.67,  1, 237, 'ANA', 2345.67, 'A'),
  (3, 1, 1, 1, 'DUP-10003', 'D', 1005, CURRENT_DATE - 18, CURRENT_DATE + 12, CURRENT_DATE + 12, 1000.00,  1, 237, 'ANA', 1000.00, 'N'),
  (4, 1, 1, 1, 'DUP-10004', 'D', 1012, CURRENT_DATE - 15, CURRENT_DATE + 15, CURRENT_DATE + 15, 789.10,   1, 237, 'ANA', 789.10,  'N'),
  (5, 1, 1, 2, 'NF-10005',  'D', 1018, CURRENT_DATE - 12, CURRENT_DATE + 20, CURRENT_DATE + 20, 4321.00,  1, 237, 'ANA', 4321.00, 'V'),
  (6, 1, 1, 3, 'BOL-10006', 'D', 1020, CURRENT_DATE - 10, CURRENT_DATE + 25, CURRENT_DATE + 25, 99.90,    1, 237, 'BRUNO', 99.90, 'N'),
  (7, 1, 1, 1, 'DUP-10007', 'D', 1036, CURRENT_DATE - 5,  CURRENT_DATE + 30, CURRENT_DATE + 30, 12500.00, 1, 237, 'ANA', 12500.00, 'A')
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- 93 more open titles (keys 8-100) and 20 settled ones (101-120) over the suppliers of the
-- groups; values end in ,37 or more cents apart from the pre-match values above.
INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
  sequencial_especie_titulo, numero_titulo, origem, codigo_fornecedor, data_emissao,
  data_vencimento_original, data_vencimento, valor, codigo_indice, codigo_banco, usuario_criacao,
  valor_carteira, situacao_aprovacao, sequencial_nota_entrada, data_baixa, valor_pago, usuario_baixa)
  SELECT i,
         CASE WHEN i % 10 < 7 THEN 1 WHEN i % 10 < 9 THEN 2 ELSE 3 END,
         CASE WHEN i % 10 < 7 THEN 1 WHEN i % 10 < 9 THEN 2 ELSE 3 END,
         1 + i % 4,
         CASE 1 + i % 4 WHEN 1 THEN 'DUP' WHEN 2 THEN 'NF' WHEN 3 THEN 'BOL' ELSE 'REC' END || '-' || (10000 + i),
         CASE WHEN i % 10 = 0 AND i <= 100 THEN 'M' ELSE 'D' END,
         1001 + i % 40,
         CURRENT_DATE - 30 + i % 20,
         CURRENT_DATE - 20 + i % 80,
         CURRENT_DATE - 20 + i % 80 + CASE WHEN i % 9 = 0 THEN 7 ELSE 0 END,
         round(CAST(150 + (i * 7919) % 9000 AS numeric) + 0.37, 2),
         1, 237,
         CASE WHEN i % 5 = 0 THEN 'BRUNO' ELSE 'ANA' END,
         round(CAST(150 + (i * 7919) % 9000 AS numeric) + 0.37, 2),
         CASE i % 4 WHEN 0 THEN 'N' WHEN 1 THEN 'V' ELSE 'A' END,
         CASE WHEN i % 10 = 0 AND i <= 100 THEN i / 10 END,
         CASE WHEN i > 100 THEN CURRENT_DATE - (i - 100) END,
         CASE WHEN i > 100 THEN round(CAST(150 + (i * 7919) % 9000 AS numeric) + 0.37, 2) END,
         CASE WHEN i > 100 THEN 'ANA' END
    FROM generate_series(8, 120) i
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- payments of the settled titles, and a partial payment of two open ones
INSERT INTO kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor, valor_liquido, usuario)
  SELECT t.sequencial_titulo_pagar, t.data_baixa, t.valor, t.valor_pago, 'ANA'
    FROM kerva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar BETWEEN 101 AND 120
     AND NOT EXISTS (SELECT 1 FROM kerva_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar);
INSERT INTO kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor, valor_liquido, usuario)
  SELECT t.sequencial_titulo_pagar, CURRENT_DATE - 2, 100.00, 100.00, 'ANA'
    FROM kerva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (20, 21)
     AND NOT EXISTS (SELECT 1 FROM kerva_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar);

UPDATE kerva_mat.nota_entrada n
   SET valor_total_nota = t.valor, codigo_fornecedor = t.codigo_fornecedor
  FROM kerva_fin.titulo_pagar t
 WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada;

SELECT setval('kerva_fin.sq_titulo_pagar', CAST(GREATEST((SELECT max(sequencial_titulo_pagar) FROM kerva_fin.titulo_pagar), 1) AS bigint));
