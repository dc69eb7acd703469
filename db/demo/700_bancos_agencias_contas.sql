-- Demo agencies and accounts of the bank register, and the banks' default accounts.
--   bank  agency       accounts (numero_conta)                default account
--   1     3030-7       44556 BANCO DO BRASIL - FOLHA          44556
--   33    2020-1       56789 SANTANDER - COBRANCA             56789 (the same number as Bradesco's)
--   237   1234-5       56789, 67890, 90001 (BRADESCO ...)     56789
--   341   0500         12345 ITAU - PAGAMENTOS, 77001         12345
--   756   3001         88120 SICOOB - FORNECEDORES            none
-- Every other bank has no agency, no account and no default account.
INSERT INTO kerva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cidade) VALUES
  (1, 237, '1234', '5', 'BRADESCO - CENTRO', 'SAO PAULO'),
  (2, 341, '0500', NULL, 'ITAU - PAULISTA', 'SAO PAULO'),
  (3, 1,   '3030', '7', 'BANCO DO BRASIL - CENTRO', 'CAMPINAS'),
  (4, 33,  '2020', '1', 'SANTANDER - CENTRO', 'SAO PAULO'),
  (5, 756, '3001', NULL, 'SICOOB - CREDICOOP', 'RIBEIRAO PRETO')
ON CONFLICT (sequencial_agencia) DO NOTHING;

UPDATE kerva_fin.conta_corrente c
   SET sequencial_agencia = a.sequencial_agencia
  FROM kerva_fin.agencia a
 WHERE a.codigo_banco = c.codigo_banco AND a.codigo_agencia = c.agencia
   AND c.sequencial_agencia IS NULL;

INSERT INTO kerva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, agencia,
  digito_agencia, conta, digito_conta, descricao, codigo_indice, sequencial_agencia) VALUES
  (6, 1, 33,  '2020', '1', '56789', '3', 'SANTANDER - COBRANCA', 1, 4),
  (7, 1, 341, '0500', NULL, '77001', '4', 'ITAU - APLICACAO', 1, 2),
  (8, 1, 756, '3001', NULL, '88120', '0', 'SICOOB - FORNECEDORES', 1, 5)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

UPDATE kerva_fin.banco b
   SET sequencial_conta_corrente = d.conta
  FROM (VALUES (1, 3), (33, 6), (237, 1), (341, 2)) AS d (banco, conta)
 WHERE b.codigo_banco = d.banco AND b.sequencial_conta_corrente IS NULL;

SELECT setval('kerva_fin.sq_agencia', CAST(GREATEST((SELECT max(sequencial_agencia) FROM kerva_fin.agencia), 1) AS bigint));
SELECT setval('kerva_fin.sq_conta_corrente', CAST(GREATEST((SELECT max(sequencial_conta_corrente) FROM kerva_fin.conta_corrente), 1) AS bigint));
