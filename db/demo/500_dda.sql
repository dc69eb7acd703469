-- Demo DDA set-up: occurrence types, the DDA parameter row (Bradesco, CNAB500, similar values
-- within 5 % allowed to ana and postgres) and three imported return files dated yesterday and
-- today, so that the DDA screen lists items at its first showing.
--   file 1, company 1, yesterday: item linked to title 8 (same value), item linked to title 9
--           (document 10.00 below the title), item of group 45678901 not linked, item of a CNPJ
--           that belongs to no supplier;
--   file 2, company 1, today: item linked to title 11 and marked, item linked to title 12 and
--           marked with an increase occurrence of 25.00, item of group 45678901 not linked;
--   file 3, company 2, today: item linked to title 17, item of group 89012345 not linked.

INSERT INTO kerva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
  campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (1,  'PRORROGACAO DE VENCIMENTO', 1, 'D', NULL, NULL, 1),
  (2,  'OBSERVACAO',                0, NULL, NULL, NULL, 0),
  (3,  'ABATIMENTO',                1, 'N', 'A', 'A', 1),
  (10, 'DESCONTO DDA',              1, 'N', 'A', 'A', 1),
  (11, 'ACRESCIMO DDA',             1, 'N', 'D', 'A', 1)
ON CONFLICT (id_ocorrencia_pagar) DO NOTHING;

INSERT INTO kerva_fin.parametro_eletronico_dda (id_parametro_eletronico_dda, utiliza_dda, tipo_banco, layout,
  utiliza_similaridade, margem_valor, ocorrencia_desconto, ocorrencia_acrescimo) VALUES
  (1, 1, 'BR', 'CNAB500', 1, 5, 10, 11)
ON CONFLICT (id_parametro_eletronico_dda) DO NOTHING;
SELECT setval('kerva_fin.sq_parametro_eletronico_dda', 1);

INSERT INTO kerva_fin.parametro_dda_usuario (id_parametro_eletronico_dda, usuario) VALUES
  (1, 'ANA'), (1, 'POSTGRES')
ON CONFLICT DO NOTHING;

INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, codigo_comunicacao,
  numero_retorno_banco, data_importacao, data_arquivo, codigo_convenio_banco, arquivo) VALUES
  (1, 1, 237, 12345, 101, CAST(CURRENT_DATE - 1 AS timestamp) + interval '9 hours', CURRENT_DATE - 1, NULL, NULL),
  (2, 1, 237, 12345, 102, CAST(CURRENT_DATE AS timestamp) + interval '8 hours', CURRENT_DATE, NULL, NULL),
  (3, 2, 237, 67890, 55, CAST(CURRENT_DATE AS timestamp) + interval '8 hours 30 minutes', CURRENT_DATE, NULL, NULL)
ON CONFLICT (id_importacao_dda) DO NOTHING;

-- items linked to titles take the title's supplier, value and due date
INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, sequencial_titulo_pagar,
  tipo_inscricao_fornecedor, codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, cnpj_filial,
  codigo_banco_fornecedor, agencia_fornecedor, digito_agencia_fornecedor, numero_conta_fornecedor,
  digito_conta_fornecedor, numero_pagamento, carteira, nosso_numero, seu_numero, data_vencimento,
  data_emissao_doc, valor_doc, valor_pagamento, valor_desconto, valor_acrescimo, tipo_documento,
  modalidade_pagamento, moeda, situacao_agendamento, tipo_movimento, codigo_movimento, finalidade_doc,
  tipo_conta, atualizado)
  SELECT v.id_item, v.id_arquivo, v.titulo, 2, f.codigo_fornecedor, kerva.so_numero(f.cgc),
         left(f.razao_social, 30), substr(kerva.so_numero(f.cgc), 9, 4), v.banco, '1234', '5', 98765,
         '1', lpad(CAST(v.id_item AS text), 16, '0'), '009', lpad(CAST(70000 + v.id_item AS text), 12, '0'),
         'NF ' || t.numero_titulo, t.data_vencimento_original, t.data_emissao,
         t.valor + v.diferenca, t.valor + v.diferenca, 0, 0, '01',
         CASE WHEN v.banco = 237 THEN '30' ELSE '31' END, '9', '00', '0', '00', NULL, 1, 0
    FROM (VALUES (1, 1, 8, 237, 0.00), (2, 1, 9, 341, -10.00), (5, 2, 11, 237, 0.00),
                 (6, 2, 12, 341, 25.00), (8, 3, 17, 237, 0.00))
         AS v (id_item, id_arquivo, titulo, banco, diferenca)
    JOIN kerva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.titulo
    JOIN kerva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
ON CONFLICT (id_importacao_dda_item) DO NOTHING;

-- items without a title
INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, sequencial_titulo_pagar,
  tipo_inscricao_fornecedor, codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, cnpj_filial,
  codigo_banco_fornecedor, agencia_fornecedor, digito_agencia_fornecedor, numero_conta_fornecedor,
  digito_conta_fornecedor, numero_pagamento, carteira, nosso_numero, seu_numero, data_vencimento,
  data_emissao_doc, valor_doc, valor_pagamento, valor_desconto, valor_acrescimo, tipo_documento,
  modalidade_pagamento, moeda, situacao_agendamento, tipo_movimento, codigo_movimento, tipo_conta, atualizado)
  VALUES
  (3, 1, NULL, 2, 1011, '45678901000175', 'DISTRIBUIDORA DE RACOES NUTRIM', '0001', 237, '2201', '0', 44556,
   '7', '0000000000000003', '009', '000000070003', 'NF 88123', CURRENT_DATE + 18, CURRENT_DATE - 3,
   555.55, 555.55, 0, 0, '01', '30', '9', '00', '0', '00', 1, 0),
  (4, 1, NULL, 2, NULL, '55443322000105', 'FORNECEDOR NAO CADASTRADO SA', '0001', 341, '0500', '1', 11223,
   '4', '0000000000000004', '109', '000000070004', 'NF 4410', CURRENT_DATE + 8, CURRENT_DATE - 2,
   321.00, 321.00, 0, 0, '01', '31', '9', '00', '0', '00', 1, 0),
  (7, 2, NULL, 2, 1013, '45678901000337', 'DISTRIBUIDORA DE RACOES NUTRIM', '0003', 237, '2201', '0', 44557,
   '2', '0000000000000007', '009', '000000070007', 'NF 88150', CURRENT_DATE + 22, CURRENT_DATE - 1,
   1234.56, 1234.56, 0, 0, '01', '30', '9', '00', '0', '00', 1, 0),
  (9, 3, NULL, 2, 1025, '89012345000250', 'LABORATORIO VETERINARIO SAUDE', '0002', 756, '3030', '0', 77881,
   '9', '0000000000000009', '001', '000000070009', 'NF 3321', CURRENT_DATE + 14, CURRENT_DATE - 4,
   2890.00, 2890.00, 0, 0, '01', '31', '9', '00', '0', '00', 1, 0)
ON CONFLICT (id_importacao_dda_item) DO NOTHING;

-- the increase occurrence of item 6, then items 5 and 6 marked and their titles brought up to date
INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,
  data, usuario, complemento, observacao, data_criacao)
  VALUES (1, 11, 12, LOCALTIMESTAMP(0), 'ANA', '25.00', 'INTEGRAÇÃO DDA', LOCALTIMESTAMP(0))
ON CONFLICT (id_historico_ocorrencia) DO NOTHING;
UPDATE kerva_fin.importacao_dda_item SET atualizado = 1 WHERE id_importacao_dda_item IN (5, 6);
UPDATE kerva_fin.importacao_dda_item SET id_historico_ocorrencia = 1 WHERE id_importacao_dda_item = 6;
CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(11, 2, 237);
CALL kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(12, 2, 237);

SELECT setval('kerva_fin.sq_importacao_dda', CAST(GREATEST((SELECT max(id_importacao_dda) FROM kerva_fin.importacao_dda), 1) AS bigint));
SELECT setval('kerva_fin.sq_importacao_dda_item', CAST(GREATEST((SELECT max(id_importacao_dda_item) FROM kerva_fin.importacao_dda_item), 1) AS bigint));
SELECT setval('kerva_fin.sq_historico_ocorrencia', CAST(GREATEST((SELECT max(id_historico_ocorrencia) FROM kerva_fin.historico_ocorrencia), 1) AS bigint));
