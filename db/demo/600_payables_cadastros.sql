-- Demo reference data of the payable-title screens: settlement types, the company's bank
-- accounts, currency rates, customers, contracts, the favoured parties' bank accounts, the
-- academic enrolments, commitments, cost objects, the chart of accounts of the head company 1
-- (companies 2 and 3 are its branches), distribution tables, occurrence types and parameters.
--
-- The distribution works in both modes with the same rows: every commitment's code is also
-- the code of a ledger account of company 1 (configuration plano_contas_unificado 0, the
-- default, uses kerva_ger.empenho_conta; 1 uses kerva_fis.conta_contabil_objeto_custo).
--   commitment / account  group  cost objects (unified chart)          note
--   4101      DESPESAS GERAIS   D  -                                 has child accounts: not offered
--   4101001   MATERIAL DE ESCRITORIO  10, 20                        several objects
--   4101002   SERVICOS DE TERCEIROS   10, 30                        several objects
--   4101003   ENERGIA ELETRICA        30                            one object: filled and locked
--   4101004   TELECOMUNICACOES        50
--   4102001   FRETES E CARRETOS       40
--   4201001   MULTAS E JUROS     I    (no cost centre)              the cost object is cleared
--   4301001   MATERIA-PRIMA      C    30                            group C: refused
--   4101099   MATERIAL DE LIMPEZA     inactive
-- Users: postgres and ana may use every cost object, bruno only 10 and 20.

INSERT INTO kerva_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES
  (1, 'PAGAMENTO'), (2, 'COMPENSACAO DE ADIANTAMENTO'), (3, 'CONVERSAO'), (4, 'DEVOLUCAO'),
  (5, 'PAGAMENTO ELETRONICO')
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO kerva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, agencia,
  digito_agencia, conta, digito_conta, descricao, codigo_indice) VALUES
  (1, 1, 237, '1234', '5', '56789', '0', 'BRADESCO - MOVIMENTO', 1),
  (2, 1, 341, '0500', NULL, '12345', '6', 'ITAU - PAGAMENTOS', 1),
  (3, 1, 1, '3030', '7', '44556', 'X', 'BANCO DO BRASIL - FOLHA', 1),
  (4, 2, 237, '1234', '5', '67890', '1', 'BRADESCO - AGRO', 1),
  (5, 1, 237, '1234', '5', '90001', '2', 'BRADESCO - CONTA EM DOLAR', 2)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

-- business-day rates of the dollar and the euro for the last 45 days
INSERT INTO kerva_fin.indice_valor (codigo_indice, data, valor)
  SELECT i.codigo_indice, CAST(d AS date),
         i.base + CAST(CAST(d AS date) - (CURRENT_DATE - 45) AS numeric) % 7 * 0.0125
    FROM generate_series(CAST(CURRENT_DATE - 45 AS timestamp), CAST(CURRENT_DATE AS timestamp), interval '1 day') d
    CROSS JOIN (VALUES (2, 5.2100), (3, 5.6800)) AS i (codigo_indice, base)
   WHERE EXTRACT(ISODOW FROM d) < 6
ON CONFLICT (codigo_indice, data) DO NOTHING;

INSERT INTO kerva_fin.cliente (codigo_cliente, razao_social, nome_fantasia, cgc, tipo_pessoa) VALUES
  (1, 'SUPERMERCADOS BOM PRECO LTDA', 'BOM PRECO', '61.493.258/0001-61', 'J'),
  (2, 'ATACADAO CENTRO OESTE LTDA', 'ATACADAO CO', '47.285.169/0001-07', 'J')
ON CONFLICT (codigo_cliente) DO NOTHING;

UPDATE kerva_mat.fornecedor SET tipo_conta = CASE WHEN codigo_fornecedor % 5 = 0 THEN '2' ELSE '1' END
 WHERE tipo_conta IS NULL;

-- 1032 is blocked since a month; 1033 was blocked and released
INSERT INTO kerva_mat.fornecedor_bloqueio (id_fornecedor_bloqueio, codigo_fornecedor, data_bloqueio,
  data_desbloqueio, motivo, usuario) VALUES
  (1, 1032, CURRENT_DATE - 30, NULL, 'PENDENCIA DE DOCUMENTACAO FISCAL', 'ANA'),
  (2, 1033, CURRENT_DATE - 90, CURRENT_DATE - 60, 'CADASTRO EM REVISAO', 'ANA')
ON CONFLICT (id_fornecedor_bloqueio) DO NOTHING;

-- Bank accounts of the suppliers' entities: their own (first active one) and, for entities 1013,
-- 1015 and 1017, accounts that pay a favoured party (entities 1005 and 1001).
INSERT INTO kerva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
  codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_conta, tipo_pessoa, ativa) VALUES
  (1, 1013, NULL, 237, 2201, '0', 44557, '2', '1', 'J', 1),
  (2, 1013, 1005, 341, 500, NULL, 778899, '1', '1', 'J', 1),
  (3, 1015, NULL, 1, 3456, '7', 99001, '3', '1', 'J', 1),
  (4, 1015, 1001, 237, 1111, '2', 123456, '7', '1', 'J', 1),
  (5, 1016, NULL, 33, 4321, NULL, 13000555, '9', '1', 'J', 0),
  (6, 1016, NULL, 33, 4321, NULL, 13000777, '1', '1', 'J', 1),
  (7, 1017, NULL, 756, 3030, '0', 77881, '9', '1', 'J', 1),
  (8, 1017, 1001, 237, 1111, '2', 123456, '7', '1', 'J', 1),
  (9, 1021, NULL, 341, 1500, NULL, 45600, '3', '1', 'J', 1),
  (10, 1031, NULL, 237, 2110, '0', 337570, '0', '2', 'J', 1)
ON CONFLICT (id_conta_corrente_entidade) DO NOTHING;

INSERT INTO kerva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo, codigo_fornecedor_tit) VALUES
  (1, 'FORNECIMENTO', 'FO', NULL),
  (2, 'DESPESAS', 'DP', NULL),
  (3, 'COMPRA DE GADO', 'CG', 1037),
  (4, 'LOCACAO', 'LO', NULL)
ON CONFLICT (id_tipo_contrato) DO NOTHING;

INSERT INTO kerva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, descricao,
  data_emissao, data_vencimento, valor) VALUES
  (1, 1, 2, 1009, 'FORNECIMENTO DE EMBALAGENS', CURRENT_DATE - 200, CURRENT_DATE + 165, 30000.00),
  (2, 3, 1, NULL, 'COMPRA DE GADO - SAFRA', CURRENT_DATE - 100, CURRENT_DATE + 100, 250000.00),
  (3, 2, 1, 1017, 'MANUTENCAO DA REDE ELETRICA', CURRENT_DATE - 60, CURRENT_DATE + 300, 12000.00),
  (4, 4, 1, 1027, 'LOCACAO DE GALPAO', CURRENT_DATE - 400, CURRENT_DATE + 330, 96000.00)
ON CONFLICT (id_contrato) DO NOTHING;

INSERT INTO kerva_acad.curso (id_curso, codigo_empresa, descricao) VALUES
  (1, 1, 'ENSINO FUNDAMENTAL'), (2, 2, 'TECNICO EM AGROPECUARIA')
ON CONFLICT (id_curso) DO NOTHING;
INSERT INTO kerva_acad.serie (id_serie, id_curso, descricao) VALUES
  (1, 1, '5 ANO'), (2, 1, '6 ANO'), (3, 2, '1 MODULO')
ON CONFLICT (id_serie) DO NOTHING;
INSERT INTO kerva_acad.pessoa (id_pessoa, codigo, nome, cpf) VALUES
  (1, 'A0001', 'LUCAS MARTINS OLIVEIRA', '529.982.247-25'),
  (2, 'A0002', 'BEATRIZ COSTA RIBEIRO', '168.995.350-09'),
  (3, 'A0003', 'PEDRO HENRIQUE ALVES', NULL)
ON CONFLICT (id_pessoa) DO NOTHING;
INSERT INTO kerva_acad.matricula (id_matricula, ano, id_pessoa, id_serie, situacao) VALUES
  (1001, EXTRACT(YEAR FROM CURRENT_DATE), 1, 1, 'A'),
  (1002, EXTRACT(YEAR FROM CURRENT_DATE), 2, 2, 'A'),
  (2001, EXTRACT(YEAR FROM CURRENT_DATE), 3, 3, 'C')
ON CONFLICT (id_matricula) DO NOTHING;

-- Commitments, cost objects and who may use them
INSERT INTO kerva_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES
  (1, 'DESPESAS ADMINISTRATIVAS', 'D'), (2, 'DESPESAS NAO OPERACIONAIS', 'I'),
  (3, 'RECEITAS', 'R'), (4, 'CUSTOS DE PRODUCAO', 'C')
ON CONFLICT (id_grupo_empenho) DO NOTHING;

INSERT INTO kerva_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  (4101, 'DESPESAS GERAIS', 1, 1, 1),
  (4101001, 'MATERIAL DE ESCRITORIO', 1, 1, 1),
  (4101002, 'SERVICOS DE TERCEIROS', 1, 1, 1),
  (4101003, 'ENERGIA ELETRICA', 1, 1, 1),
  (4101004, 'TELECOMUNICACOES', 1, 1, 1),
  (4102001, 'FRETES E CARRETOS', 1, 1, 1),
  (4201001, 'MULTAS E JUROS', 2, 1, 1),
  (4301001, 'MATERIA-PRIMA', 4, 1, 1),
  (4101099, 'MATERIAL DE LIMPEZA', 1, 0, 1),
  (3101001, 'RECEITA DE VENDAS', 3, 1, 0)
ON CONFLICT (codigo_empenho) DO NOTHING;

INSERT INTO kerva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (10, 'ADMINISTRACAO', 1), (20, 'COMERCIAL', 1), (30, 'PRODUCAO', 1), (40, 'LOGISTICA', 1),
  (50, 'TECNOLOGIA DA INFORMACAO', 1), (90, 'PROJETO ENCERRADO', 0)
ON CONFLICT (codigo_objeto_custo) DO NOTHING;

INSERT INTO kerva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
  SELECT o.codigo_objeto_custo, f.codigo_funcionario
    FROM kerva_ger.objeto_custo o
    JOIN kerva_rh.funcionario f ON f.username IN ('POSTGRES', 'ANA')
                                OR (f.username = 'BRUNO' AND o.codigo_objeto_custo IN (10, 20))
ON CONFLICT DO NOTHING;

-- Chart of accounts of company 1, the head of companies 2 and 3
INSERT INTO kerva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2), (1, 3)
ON CONFLICT DO NOTHING;

INSERT INTO kerva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,
  codigo_conta_contabil_pai, possui_centro_custo, ativa) VALUES
  (1, 1, 4, 'DESPESAS', NULL, 0, 1),
  (2, 1, 41, 'DESPESAS OPERACIONAIS', 1, 0, 1),
  (3, 1, 4101, 'DESPESAS GERAIS', 2, 0, 1),
  (4, 1, 4101001, 'MATERIAL DE ESCRITORIO', 3, 1, 1),
  (5, 1, 4101002, 'SERVICOS DE TERCEIROS', 3, 1, 1),
  (6, 1, 4101003, 'ENERGIA ELETRICA', 3, 1, 1),
  (7, 1, 4101004, 'TELECOMUNICACOES', 3, 1, 1),
  (8, 1, 4102, 'DESPESAS COMERCIAIS', 2, 0, 1),
  (9, 1, 4102001, 'FRETES E CARRETOS', 8, 1, 1),
  (10, 1, 42, 'DESPESAS NAO OPERACIONAIS', 1, 0, 1),
  (11, 1, 4201001, 'MULTAS E JUROS', 10, 0, 1),
  (12, 1, 43, 'CUSTOS', 1, 0, 1),
  (13, 1, 4301001, 'MATERIA-PRIMA', 12, 1, 1),
  (14, 1, 4101099, 'MATERIAL DE LIMPEZA', 3, 1, 0)
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
SELECT setval('kerva_fis.sq_conta_contabil', CAST(GREATEST((SELECT max(codigo_conta_contabil) FROM kerva_fis.conta_contabil), 1) AS bigint));

INSERT INTO kerva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (4, 10), (4, 20), (5, 10), (5, 30), (6, 30), (7, 50), (9, 40), (13, 30)
ON CONFLICT DO NOTHING;

-- commitments mode: the same pairs for the three companies, posting to company 1's accounts
-- (4101003 and 4201001 may also be used without a cost object)
INSERT INTO kerva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, codigo_conta_contabil)
  SELECT p.codigo_empenho, e.codigo_empresa, p.codigo_objeto_custo, c.codigo_conta_contabil
    FROM (VALUES (4101001, 10), (4101001, 20), (4101002, 10), (4101002, 30), (4101003, 30), (4101003, 0),
                 (4101004, 50), (4102001, 40), (4201001, 0), (4301001, 30)) AS p (codigo_empenho, codigo_objeto_custo)
    CROSS JOIN kerva_fis.empresa e
    JOIN kerva_fis.conta_contabil c ON c.codigo_empresa = 1 AND c.conta = p.codigo_empenho
ON CONFLICT DO NOTHING;

INSERT INTO kerva_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (1, '001', 'PAGAMENTO DE FORNECEDOR'),
  (2, '002', 'PAGAMENTO DE SERVICOS PRESTADOS'),
  (3, '010', 'DESPESA COM ENERGIA ELETRICA'),
  (4, '020', 'FRETE SOBRE COMPRAS')
ON CONFLICT (id_historico) DO NOTHING;
SELECT setval('kerva_fis.sq_historico', CAST(GREATEST((SELECT max(id_historico) FROM kerva_fis.historico), 1) AS bigint));

INSERT INTO kerva_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1)
ON CONFLICT (nome) DO NOTHING;

INSERT INTO kerva_ger.tabela_rateio (id_tabela_rateio, descricao, codigo_empresa) VALUES
  (1, 'ADMINISTRATIVO 60% / COMERCIAL 40%', 1),
  (2, 'SERVICOS: PRODUCAO, TI E LOGISTICA', 1)
ON CONFLICT (id_tabela_rateio) DO NOTHING;
INSERT INTO kerva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,
  codigo_objeto_custo, percentual, id_historico) VALUES
  (1, 1, 4101001, 10, 60, 1), (2, 1, 4101001, 20, 40, 1),
  (3, 2, 4101002, 30, 50, 2), (4, 2, 4101004, 50, 30, 2), (5, 2, 4102001, 40, 20, 4)
ON CONFLICT (id_tabela_rateio_item) DO NOTHING;
SELECT setval('kerva_ger.sq_tabela_rateio', 2);
SELECT setval('kerva_ger.sq_tabela_rateio_item', CAST(GREATEST((SELECT max(id_tabela_rateio_item) FROM kerva_ger.tabela_rateio_item), 1) AS bigint));

-- Occurrence types besides those of the DDA set-up (1 prorogation, 2 observation, 3 rebate,
-- 10 DDA discount, 11 DDA increase). 7 is for ana and postgres only.
INSERT INTO kerva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
  campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (4,  'COMPENSACAO DE ADIANTAMENTO',   0, NULL, NULL, NULL, 0),
  (5,  'ALTERACAO DO NUMERO DO TITULO', 1, 'C', 'U', 'N', 1),
  (6,  'ALTERACAO DO NUMERO NO BANCO',  1, 'C', 'R', 'N', 1),
  (7,  'ALTERACAO DO VALOR',            1, 'N', 'V', 'N', 1),
  (8,  'PROTESTO EM CARTORIO',          1, 'U', NULL, NULL, 0),
  (9,  'DESPESAS DE CARTORIO',          1, 'N', 'D', 'A', 1),
  (12, 'INSTRUCAO AO BANCO',            1, 'C', 'G', NULL, 0)
ON CONFLICT (id_ocorrencia_pagar) DO NOTHING;
INSERT INTO kerva_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (7, 'ANA'), (7, 'POSTGRES')
ON CONFLICT DO NOTHING;

-- Parameters: company 1 warns beyond 120 days and asks 10 days for energy, 5 for freight;
-- the advance occurrence; ana's titles of entry notes of company 2 are paid in company 1.
UPDATE kerva_fin.parametros SET dias_vencimento_futuro_pagar = 120 WHERE codigo_empresa = 1
   AND dias_vencimento_futuro_pagar = 0;
UPDATE kerva_fin.parametros SET ocorrencia_adiantamento = 4 WHERE ocorrencia_adiantamento IS NULL;
INSERT INTO kerva_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento)
  SELECT p.id_parametro, v.codigo_empenho, v.dias
    FROM kerva_fin.parametros p CROSS JOIN (VALUES (4101003, 10), (4102001, 5)) AS v (codigo_empenho, dias)
   WHERE p.codigo_empresa = 1
ON CONFLICT DO NOTHING;
INSERT INTO kerva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) VALUES
  (2, 'ANA', 1), (1, 'BRUNO', 1)
ON CONFLICT DO NOTHING;

-- Notes' categories; titles of species NF must be fully distributed
INSERT INTO kerva_mat.categoria_nota_entrada (codigo_categoria, descricao) VALUES
  (1, 'MATERIA-PRIMA'), (2, 'MATERIAL DE CONSUMO'), (3, 'SERVICOS'), (4, 'COMPRA DE GADO')
ON CONFLICT (codigo_categoria) DO NOTHING;
UPDATE kerva_mat.nota_entrada SET codigo_categoria = CASE WHEN sequencial_nota_entrada % 2 = 0 THEN 2 ELSE 1 END
 WHERE codigo_categoria IS NULL;
UPDATE kerva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE codigo_especie = 'NF';

-- Sales orders and invoices behind entry notes
INSERT INTO kerva_ven.ordem_venda (id_ordem_venda, numero_ordem_venda, codigo_empresa, numero_referencia_frigorifico,
  numero_referencia_cliente, data_emissao) VALUES
  (1, 'OV-2024-0311', 1, 'FRG-88120', 'PO-4500123', CURRENT_DATE - 60),
  (2, 'OV-2024-0312', 1, 'FRG-88121', 'PO-4500124', CURRENT_DATE - 55)
ON CONFLICT (id_ordem_venda) DO NOTHING;
INSERT INTO kerva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda, data_emissao) VALUES
  (1, 'INV-7001', 1, CURRENT_DATE - 50), (2, 'INV-7002', 2, CURRENT_DATE - 45), (3, 'INV-7003', 2, CURRENT_DATE - 44)
ON CONFLICT (id_invoice) DO NOTHING;
