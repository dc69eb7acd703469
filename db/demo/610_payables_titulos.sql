-- Demo payable titles for the detail screen's tabs. Open titles keep their number (100); the
-- titles added here (201-204) are settled.
--
--   title  what it shows
--   12     linked to DDA item 6 (file 2, today, company 1, marked): distribution in two rows,
--          the DDA increase occurrence (expenses), a long observation, a bank-number change
--          (both update the title) and a rebate occurrence (in ABATIMENTO, as the detail screen
--          saves it), two attachments, a cancelled electronic payment
--   30     payment history: a cheque payment (reconciled), a reversed TED payment, an invoice
--          payment, a return note's rebate, an invoice payment awaiting approval, a cancelled
--          settlement; occurrences (prorogation, registry expenses, protest text); entry note 3
--          with its cost split, purchase orders, sales orders, attachments; approval trail
--   33     a dollar title with an exchange contract and a payment in dollars
--   201    an advance of 1,000.00 (settled): compensated by its own entry note 11 (600.00) and by
--          paying 200.00 of title 13, reimbursed 100.00 by a receivable: balance 100.00
--   13     paid 200.00 with the advance 201 ("Títulos de Adiantamento")
--   46     created (origin O) by a conversion of the settled titles 202 and 203
--   60     installment 5006-2/2 of entry note 6, split with the settled 204 (5006-1/2)
--   70     paid through a livestock settlement of the entry notes 7 and 12
--   14-16  payment instructions for banks 341 (PIX), 1, 33 (rejected), 237, 756 (paid), 422;
--          16 pays a favoured party's account

-- ---------------------------------------------------------------------------------------------
-- Entry notes added (11 of the advance, 12 of the livestock settlement) and the note data
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,
  especie, serie, id_modelo_documento_efd, valor_total_nota, data_emissao, data_entrada, origem, codigo_categoria)
VALUES
  (11, 1, 1014, 5011, 'NFE', '1', 2, 600.00, CURRENT_DATE - 20, CURRENT_DATE - 19, 'M', 1),
  (12, 1, 1031, 5012, 'NFE', '1', 2, 3000.00, CURRENT_DATE - 13, CURRENT_DATE - 12, 'M', 4)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;
UPDATE kerva_mat.nota_entrada SET codigo_categoria = 4 WHERE sequencial_nota_entrada = 7;
-- the advance's note is worth less than the advance (the titles' set-up gives a note its
-- title's value)
UPDATE kerva_mat.nota_entrada SET valor_total_nota = 600.00 WHERE sequencial_nota_entrada = 11;
-- note 6 is paid by two titles (5006-1/2 of 2,000.00 and 5006-2/2, title 60)
UPDATE kerva_mat.nota_entrada n SET valor_total_nota = t.valor + 2000.00
  FROM kerva_fin.titulo_pagar t
 WHERE n.sequencial_nota_entrada = 6 AND t.sequencial_titulo_pagar = 60;

INSERT INTO kerva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
  codigo_objeto_custo, valor, id_historico)
  SELECT v.id, v.nota, v.empenho, v.objeto, round(n.valor_total_nota * v.parte, 2), v.historico
    FROM (VALUES (1, 3, 4101001, 10, 0.60, 1), (2, 3, 4102001, 40, 0.40, 4), (3, 6, 4101003, 30, 1.00, 3),
                 (4, 11, 4101001, 20, 1.00, 1)) AS v (id, nota, empenho, objeto, parte, historico)
    JOIN kerva_mat.nota_entrada n ON n.sequencial_nota_entrada = v.nota
ON CONFLICT (id_nota_entrada_custo) DO NOTHING;

INSERT INTO kerva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,
  numero_ordem_compra, data_entrega) VALUES
  (1, 3, 45012, CURRENT_DATE - 12), (2, 3, 45007, CURRENT_DATE - 12), (3, 3, 45012, CURRENT_DATE - 11),
  (4, 6, 45100, CURRENT_DATE - 10), (5, 11, 45220, CURRENT_DATE - 19)
ON CONFLICT (id_ordem_compra_entregue) DO NOTHING;

INSERT INTO kerva_mat.nota_entrada_invoice (sequencial_nota_entrada, id_invoice) VALUES (3, 1), (3, 2), (6, 3)
ON CONFLICT DO NOTHING;

INSERT INTO kerva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo,
  arquivo) VALUES
  (1, 3, 'DANFE DA NOTA 5003', 'danfe_5003.txt',
   convert_to('DANFE - NOTA FISCAL ELETRONICA 5003 SERIE 1' || chr(10) || 'EMITENTE: POSTO DE COMBUSTIVEIS ESTRADA LTDA' || chr(10), 'UTF8')),
  (2, 6, 'XML DA NOTA 5006', 'nfe_5006.xml',
   convert_to('<?xml version="1.0" encoding="UTF-8"?><nfeProc><NFe><infNFe><ide><nNF>5006</nNF></ide></infNFe></NFe></nfeProc>', 'UTF8'))
ON CONFLICT (id_nota_entrada_anexos) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Titles added: the advance 201, the titles 202 and 203 consumed by a conversion, the first
-- installment 204 of note 6 (all settled)
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, codigo_fornecedor, data,
  valor_adiantamento, observacao) VALUES
  (1, 1, 1014, CURRENT_DATE - 40, 1000.00, 'ADIANTAMENTO PARA COMPRA DE RACAO')
ON CONFLICT (id_adiantamento_fornecedor) DO NOTHING;

INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
  sequencial_especie_titulo, numero_titulo, origem, codigo_fornecedor, data_emissao, data_vencimento_original,
  data_vencimento, valor, codigo_indice, codigo_banco, usuario_criacao, valor_carteira, situacao_aprovacao,
  sequencial_nota_entrada, id_adiantamento_fornecedor, data_baixa, valor_pago, usuario_baixa, codigo_tipo_baixa,
  observacao)
VALUES
  (201, 1, 1, 4, 'ADT-0001', 'A', 1014, CURRENT_DATE - 40, CURRENT_DATE - 35, CURRENT_DATE - 35, 1000.00, 1, 237,
   'ANA', 0, 'A', 11, 1, CURRENT_DATE - 35, 1000.00, 'ANA', 1, 'ADIANTAMENTO PARA COMPRA DE RACAO'),
  (202, 1, 1, 1, 'DUP-3301', 'D', 1007, CURRENT_DATE - 70, CURRENT_DATE - 40, CURRENT_DATE - 40, 2000.00, 1, 237,
   'ANA', 0, 'A', NULL, NULL, CURRENT_DATE - 30, 2000.00, 'ANA', 3, NULL),
  (203, 1, 1, 1, 'DUP-3302', 'D', 1007, CURRENT_DATE - 70, CURRENT_DATE - 35, CURRENT_DATE - 35, 2424.37, 1, 237,
   'ANA', 0, 'A', NULL, NULL, CURRENT_DATE - 30, 2424.37, 'ANA', 3, NULL),
  (204, 1, 1, 1, '5006-1/2', 'M', 1021, CURRENT_DATE - 25, CURRENT_DATE - 5, CURRENT_DATE - 5, 2000.00, 1, 237,
   'ANA', 0, 'A', 6, NULL, CURRENT_DATE - 5, 2000.00, 'ANA', 1, NULL)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

UPDATE kerva_fin.titulo_pagar SET numero_titulo = '5006-2/2' WHERE sequencial_titulo_pagar = 60 AND numero_titulo = 'DUP-10060';
INSERT INTO kerva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor, valor_pago)
  SELECT 6, t.sequencial_titulo_pagar, t.data_vencimento, t.valor, t.valor
    FROM kerva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar IN (60, 204)
ON CONFLICT DO NOTHING;

-- a conversion made title 46 (origin O) out of 202 and 203
UPDATE kerva_fin.titulo_pagar SET origem = 'O', observacao = 'RENEGOCIACAO DAS DUPLICATAS DUP-3301 E DUP-3302'
 WHERE sequencial_titulo_pagar = 46 AND origem = 'D';
INSERT INTO kerva_fin.conversao_pagar (sequencial_conversao, codigo_empresa, data, usuario, observacao) VALUES
  (1, 1, CURRENT_DATE - 30, 'ANA', 'RENEGOCIACAO DE DUAS DUPLICATAS EM UMA')
ON CONFLICT (sequencial_conversao) DO NOTHING;
INSERT INTO kerva_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_pagar,
  tipo, valor) VALUES
  (1, 1, 202, 'O', 2000.00), (2, 1, 203, 'O', 2424.37), (3, 1, 46, 'D', 4424.37)
ON CONFLICT (id_item_conversao_pagar) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Bank movements and the payment history
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.movimento_bancario (id_movimento_bancario, sequencial_conta_corrente, data, codigo_especie,
  documento, tipo, valor, situacao, codigo_indice, valor_cambio, historico, usuario, data_criacao) VALUES
  (1, 1, CURRENT_DATE - 6, 'CHQ', '000123', 'D', 1000.00, 'C', 1, NULL, 'PAGTO BOL-10030', 'ANA', CAST(CURRENT_DATE - 6 AS timestamp) + interval '10 hours'),
  (2, 2, CURRENT_DATE - 5, 'TED', '998877', 'D', 500.00, 'C', 1, NULL, 'PAGTO BOL-10030', 'BRUNO', CAST(CURRENT_DATE - 5 AS timestamp) + interval '11 hours'),
  (3, 2, CURRENT_DATE - 3, 'EST', '998877', 'C', 500.00, 'A', 1, NULL, 'ESTORNO PAGTO BOL-10030', 'ANA', CAST(CURRENT_DATE - 3 AS timestamp) + interval '9 hours'),
  (4, 1, CURRENT_DATE - 1, 'PIX', 'E2025A118', 'D', 300.00, 'A', 1, NULL, 'FATURA 118', 'ANA', CAST(CURRENT_DATE - 1 AS timestamp) + interval '15 hours'),
  (5, 5, CURRENT_DATE - 2, 'CAM', 'ACC-0001', 'D', 100.00, 'A', 2, 5.3100, 'PAGTO NF-10033 EM DOLAR', 'ANA', CAST(CURRENT_DATE - 2 AS timestamp) + interval '14 hours'),
  (6, 1, CURRENT_DATE - 35, 'TED', '700201', 'D', 1000.00, 'C', 1, NULL, 'ADIANTAMENTO ADT-0001', 'ANA', CAST(CURRENT_DATE - 35 AS timestamp) + interval '10 hours'),
  (7, 1, CURRENT_DATE - 5, 'DEB', '500601', 'D', 2000.00, 'C', 1, NULL, 'PAGTO 5006-1/2', 'ANA', CAST(CURRENT_DATE - 5 AS timestamp) + interval '16 hours'),
  (8, 3, CURRENT_DATE - 1, 'PAG', '000902', 'D', 500.00, 'A', 1, NULL, 'PAGFOR SICOOB REMESSA 802', 'ANA', CAST(CURRENT_DATE - 1 AS timestamp) + interval '8 hours')
ON CONFLICT (id_movimento_bancario) DO NOTHING;

INSERT INTO kerva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data, valor,
  acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, usuario, data_criacao, id_movimento_bancario,
  codigo_tipo_baixa, codigo_indice, valor_cambio, observacao) VALUES
  (9001, 30, CURRENT_DATE - 6, 1000.00, 0, 0, 0, 0, 1000.00, 'ANA', CAST(CURRENT_DATE - 6 AS timestamp) + interval '10 hours', 1, 1, 1, NULL, 'CHEQUE 000123'),
  (9002, 33, CURRENT_DATE - 2, 100.00, 0, 0, 0, 0, 100.00, 'ANA', CAST(CURRENT_DATE - 2 AS timestamp) + interval '14 hours', 5, 1, 2, 5.3100, 'CONTRATO ACC-2025/0001'),
  (9003, 201, CURRENT_DATE - 35, 1000.00, 0, 0, 0, 0, 1000.00, 'ANA', CAST(CURRENT_DATE - 35 AS timestamp) + interval '10 hours', 6, 1, 1, NULL, NULL),
  (9004, 202, CURRENT_DATE - 30, 2000.00, 0, 0, 0, 0, 2000.00, 'ANA', CAST(CURRENT_DATE - 30 AS timestamp) + interval '9 hours', NULL, 3, 1, NULL, 'CONVERSAO 1'),
  (9005, 203, CURRENT_DATE - 30, 2424.37, 0, 0, 0, 0, 2424.37, 'ANA', CAST(CURRENT_DATE - 30 AS timestamp) + interval '9 hours', NULL, 3, 1, NULL, 'CONVERSAO 1'),
  (9006, 204, CURRENT_DATE - 5, 2000.00, 0, 0, 0, 0, 2000.00, 'ANA', CAST(CURRENT_DATE - 5 AS timestamp) + interval '16 hours', 7, 1, 1, NULL, NULL),
  (9007, 13, CURRENT_DATE - 4, 200.00, 0, 0, 0, 0, 200.00, 'ANA', CAST(CURRENT_DATE - 4 AS timestamp) + interval '10 hours', NULL, 2, 1, NULL, 'COMPENSACAO DO ADIANTAMENTO ADT-0001')
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;

-- the TED payment of title 30 was reversed (paid twice with the cheque)
INSERT INTO kerva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, sequencial_pagamento_titulo,
  sequencial_titulo_pagar, data, valor, valor_liquido, codigo_tipo_baixa, codigo_indice, usuario, data_criacao,
  id_movimento_bancario, id_movimento_estorno, data_estorno, usuario_estorno, observacao) VALUES
  (1, 8999, 30, CURRENT_DATE - 5, 500.00, 500.00, 1, 1, 'BRUNO', CAST(CURRENT_DATE - 5 AS timestamp) + interval '11 hours',
   2, 3, CAST(CURRENT_DATE - 3 AS timestamp) + interval '9 hours', 'ANA', 'PAGAMENTO EM DUPLICIDADE COM O CHEQUE 000123')
ON CONFLICT (id_estorno_pagamento_titulo) DO NOTHING;

INSERT INTO kerva_mat.nota_devolucao (id_nota_devolucao, codigo_empresa, codigo_fornecedor, numero_nota_saida, serie,
  data_emissao, valor_total) VALUES
  (1, 1, 1031, 7788, '1', CURRENT_DATE - 4, 120.00)
ON CONFLICT (id_nota_devolucao) DO NOTHING;
INSERT INTO kerva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor, acrescimo, desconto,
  valor_liquido, codigo_tipo_baixa, id_movimento_bancario, codigo_indice, observacao, usuario, data_criacao) VALUES
  (1, 30, CURRENT_DATE - 1, 300.00, 0, 0, 300.00, 1, 4, 1, 'FATURA 118', 'ANA', CAST(CURRENT_DATE - 1 AS timestamp) + interval '15 hours'),
  (2, 30, CURRENT_DATE - 4, 120.00, 0, 0, 120.00, 4, NULL, 1, 'DEVOLUCAO DE MERCADORIA', 'ANA', CAST(CURRENT_DATE - 4 AS timestamp) + interval '17 hours')
ON CONFLICT (id_pagamento_fatura) DO NOTHING;
INSERT INTO kerva_mat.nota_devolucao_abatimento (id_nota_devolucao_abatimento, id_nota_devolucao,
  sequencial_titulo_pagar, id_pagamento_fatura, valor) VALUES (1, 1, 30, 2, 120.00)
ON CONFLICT (id_nota_devolucao_abatimento) DO NOTHING;
INSERT INTO kerva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, valor, valor_liquido,
  codigo_tipo_baixa, situacao, observacao, usuario, data_criacao) VALUES
  (1, 30, CURRENT_DATE, 250.00, 250.00, 1, 'P', 'AGUARDANDO APROVACAO DO GERENTE', 'BRUNO', CAST(CURRENT_DATE AS timestamp) + interval '8 hours')
ON CONFLICT (id_pagamento_fatura_wf) DO NOTHING;

INSERT INTO kerva_fin.historico_cancelamento_baixa (id_historico_cancelamento_baixa, sequencial_titulo_pagar,
  data_baixa, valor_pago, codigo_tipo_baixa, usuario_baixa, data_cancelamento, usuario_cancelamento, motivo) VALUES
  (1, 30, CURRENT_DATE - 8, 3720.37, 1, 'BRUNO', CAST(CURRENT_DATE - 7 AS timestamp) + interval '10 hours', 'ANA',
   'BAIXA INDEVIDA: O TITULO AINDA NAO HAVIA SIDO PAGO')
ON CONFLICT (id_historico_cancelamento_baixa) DO NOTHING;

INSERT INTO kerva_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar,
  id_titulo_pagar_modalidade, sequencial_pagamento, codigo_banco, modalidade_pagamento, descricao_modalidade, valor,
  data_envio, data_cancelamento, usuario, motivo) VALUES
  (1, 12, NULL, 780, 341, '31', 'Títulos Terceiros', 5178.37, CAST(CURRENT_DATE - 5 AS timestamp) + interval '17 hours',
   CAST(CURRENT_DATE - 4 AS timestamp) + interval '9 hours', 'ANA', 'BOLETO SUBSTITUIDO PELO DDA DO BRADESCO'),
  (2, 30, NULL, 781, 237, '01', 'Crédito em c/c', 3720.37, CAST(CURRENT_DATE - 9 AS timestamp) + interval '17 hours',
   CAST(CURRENT_DATE - 8 AS timestamp) + interval '9 hours', 'BRUNO', 'CONTA DO FORNECEDOR ENCERRADA')
ON CONFLICT (id_historico_cancelamento_pagfor) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Title 33 in dollars, with its exchange contract
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.contrato_cambio (id_contrato_cambio, numero_contrato, codigo_empresa, codigo_banco, codigo_indice,
  sequencial_titulo_pagar, data_contrato, valor_moeda_estrangeira, valor_cambio) VALUES
  (1, 'ACC-2025/0001', 1, 237, 2, 33, CURRENT_DATE - 10, 477.37, 5.250000)
ON CONFLICT (id_contrato_cambio) DO NOTHING;
UPDATE kerva_fin.titulo_pagar
   SET codigo_indice = 2, id_contrato_cambio = 1, data_fechamento_cambio = CURRENT_DATE - 10,
       valor_fechamento_cambio = 5.2500, observacao = 'IMPORTACAO DE PECAS - INVOICE 2025-0042'
 WHERE sequencial_titulo_pagar = 33 AND codigo_indice = 1;

-- ---------------------------------------------------------------------------------------------
-- The advance 201: compensated by its note 11, paying title 13, reimbursed by a receivable
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_adiantamento,
  sequencial_titulo_pagar, sequencial_pagamento_titulo, data, valor_pago, usuario, data_criacao) VALUES
  (1, 201, 13, 9007, CURRENT_DATE - 4, 200.00, 'ANA', CAST(CURRENT_DATE - 4 AS timestamp) + interval '10 hours')
ON CONFLICT (id_pagamento_tit_com_adiantamento) DO NOTHING;
INSERT INTO kerva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_fornecedor, numero_titulo,
  data_emissao, data_vencimento, valor) VALUES
  (1, 1, 1014, 'RES-0001', CURRENT_DATE - 15, CURRENT_DATE - 5, 100.00)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO kerva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor,
  valor_liquido, usuario) VALUES (1, 1, CURRENT_DATE - 6, 100.00, 100.00, 'ANA')
ON CONFLICT (sequencial_recebimento_titulo) DO NOTHING;
UPDATE kerva_fin.titulo_receber SET data_baixa = CURRENT_DATE - 6 WHERE sequencial_titulo_receber = 1 AND data_baixa IS NULL;
INSERT INTO kerva_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,
  sequencial_titulo_receber, data, usuario) VALUES (1, 1, 1, CURRENT_DATE - 15, 'ANA')
ON CONFLICT (id_adiantamento_resarcimento) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Livestock settlement of the notes 7 and 12, paid by title 70
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_pec.acerto (id_acerto, codigo_empresa, codigo_fornecedor, id_ordem_compra_gado, data,
  valor_adiantamento) VALUES (1, 1, 1031, 501, CURRENT_DATE - 12, 1500.00)
ON CONFLICT (id_acerto) DO NOTHING;
INSERT INTO kerva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (1, 7), (1, 12)
ON CONFLICT DO NOTHING;
INSERT INTO kerva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar, valor)
  SELECT 1, 1, 70, t.valor FROM kerva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 70
ON CONFLICT (id_acerto_forma_pagamento) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Distribution rows
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
  codigo_objeto_custo, valor, observacao, id_historico, origem) VALUES
  (1, 12, 4101002, 10, 3107.02, 'SERVICOS ADMINISTRATIVOS', 2, NULL),
  (2, 12, 4101002, 30, 2071.35, 'SERVICOS NA PRODUCAO', 2, NULL),
  (3, 201, 4101001, 20, 1000.00, 'ADIANTAMENTO PARA COMPRA DE RACAO', 1, NULL),
  (4, 33, 4201001, NULL, 477.37, 'PECAS IMPORTADAS', NULL, NULL),
  (5, 14, 4101004, 50, 3016.37, NULL, NULL, NULL),
  (6, 202, 4101001, 10, 2000.00, NULL, NULL, NULL),
  (7, 203, 4101001, 10, 2424.37, NULL, NULL, NULL),
  (8, 46, 4101001, 10, 4424.37, 'DISTRIBUICAO DA CONVERSAO', NULL, NULL)
ON CONFLICT (id_custo_titulo_pagar) DO NOTHING;
SELECT setval('kerva_fin.sq_custo_titulo_pagar', CAST(GREATEST((SELECT max(id_custo_titulo_pagar) FROM kerva_fin.custo_titulo_pagar), 1) AS bigint));
-- the titles of notes 3 and 6 take their distribution from the notes' cost split
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT t.sequencial_nota_entrada, t.sequencial_titulo_pagar, t.data_vencimento
             FROM kerva_fin.titulo_pagar t
            WHERE t.sequencial_titulo_pagar IN (30, 60, 204)
              AND NOT EXISTS (SELECT 1 FROM kerva_fin.custo_titulo_pagar c
                               WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar) LOOP
    CALL kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(r.sequencial_nota_entrada,
                                                                   r.sequencial_titulo_pagar, r.data_vencimento);
  END LOOP;
END $$;

-- ---------------------------------------------------------------------------------------------
-- Occurrences (the rule of the title-updating types changes the titles as they are inserted)
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,
  data, usuario, complemento, observacao, data_criacao) VALUES
  (2, 2, 12, CAST(CURRENT_DATE - 3 AS timestamp), 'ANA', '.',
   'FORNECEDOR INFORMOU POR TELEFONE QUE O BOLETO ORIGINAL FOI CANCELADO E QUE O PAGAMENTO DEVE SER FEITO PELO '
   || 'BOLETO REGISTRADO NO DDA DO BRADESCO. O VALOR DO BOLETO DDA INCLUI A TAXA DE EMISSAO DE SEGUNDA VIA. '
   || 'CONFERIR O VALOR ANTES DA APROVACAO E ANEXAR A SEGUNDA VIA ENVIADA POR E-MAIL PELO SETOR DE COBRANCA '
   || 'DO FORNECEDOR (CONTATO: MARCIA, RAMAL 214).',
   CAST(CURRENT_DATE - 3 AS timestamp) + interval '10 hours'),
  (3, 6, 12, CAST(CURRENT_DATE - 2 AS timestamp), 'ANA', '000000070006', 'NOSSO NUMERO DO BOLETO DDA',
   CAST(CURRENT_DATE - 2 AS timestamp) + interval '11 hours'),
  (4, 3, 12, CAST(CURRENT_DATE - 2 AS timestamp), 'ANA', '50.00', 'ABATIMENTO POR AVARIA NA ENTREGA',
   CAST(CURRENT_DATE - 2 AS timestamp) + interval '11 hours 30 minutes'),
  (5, 1, 30, CAST(CURRENT_DATE - 7 AS timestamp), 'ANA', to_char(CURRENT_DATE + 25, 'DD/MM/YYYY'),
   'PRORROGADO A PEDIDO DO FORNECEDOR', CAST(CURRENT_DATE - 7 AS timestamp) + interval '9 hours'),
  (6, 8, 30, CAST(CURRENT_DATE - 7 AS timestamp), 'BRUNO', 'CARTORIO 2 OFICIO - PROTOCOLO 45871', NULL,
   CAST(CURRENT_DATE - 7 AS timestamp) + interval '9 hours 15 minutes'),
  (7, 9, 30, CAST(CURRENT_DATE - 6 AS timestamp), 'ANA', '35.90', 'CUSTAS DO PROTESTO',
   CAST(CURRENT_DATE - 6 AS timestamp) + interval '9 hours'),
  (8, 4, 201, CAST(CURRENT_DATE - 19 AS timestamp), 'ANA', '.', 'COMPENSADO PELA NOTA 5011',
   CAST(CURRENT_DATE - 19 AS timestamp) + interval '16 hours')
ON CONFLICT (id_historico_ocorrencia) DO NOTHING;

-- title 12 as the detail screen saved it after the rebate: ABATIMENTO is the rebate occurrences'
UPDATE kerva_fin.titulo_pagar SET abatimento = kerva_fin.pkg_titulo_pagar__abatimento_ocorrencias(12)
 WHERE sequencial_titulo_pagar = 12 AND abatimento = 0;

-- ---------------------------------------------------------------------------------------------
-- Attachments of titles (small payloads)
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo,
  arquivo)
  SELECT v.id, v.titulo, v.descricao, v.nome, v.arquivo
    FROM (VALUES
      (1, 12, 'SEGUNDA VIA DO BOLETO ENVIADA PELO FORNECEDOR', 'boleto_dup10012.txt',
       convert_to('BOLETO BANCARIO - SEGUNDA VIA' || chr(10) || 'SACADO: KERVA ALIMENTOS LTDA' || chr(10)
                  || 'NOSSO NUMERO: 000000070006' || chr(10), 'UTF8')),
      (2, 12, 'COMPROVANTE DE ENTREGA ASSINADO', 'entrega_dup10012.png',
       (SELECT e.logotipo FROM kerva_fis.empresa e WHERE e.codigo_empresa = 2)),
      (3, 30, 'NOTA FISCAL DIGITALIZADA', 'nf_5003.txt', convert_to('NOTA FISCAL 5003 - COPIA' || chr(10), 'UTF8')),
      (4, 204, 'COMPROVANTE DE PAGAMENTO DA PRIMEIRA PARCELA', 'comprovante_5006_1.txt',
       convert_to('COMPROVANTE DE DEBITO - 5006-1/2 - R$ 2.000,00' || chr(10), 'UTF8'))
    ) AS v (id, titulo, descricao, nome, arquivo)
ON CONFLICT (id_titulo_pagar_anexos) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Approval trail of approved or visaed titles shown here
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (1, 30, 'V', 'BRUNO', CAST(CURRENT_DATE - 9 AS timestamp) + interval '9 hours'),
  (2, 30, 'A', 'ANA', CAST(CURRENT_DATE - 9 AS timestamp) + interval '14 hours 30 minutes'),
  (3, 33, 'V', 'ANA', CAST(CURRENT_DATE - 9 AS timestamp) + interval '10 hours'),
  (4, 14, 'V', 'BRUNO', CAST(CURRENT_DATE - 8 AS timestamp) + interval '9 hours'),
  (5, 14, 'A', 'ANA', CAST(CURRENT_DATE - 8 AS timestamp) + interval '15 hours'),
  (6, 15, 'A', 'ANA', CAST(CURRENT_DATE - 8 AS timestamp) + interval '15 hours 5 minutes'),
  (7, 201, 'A', 'ANA', CAST(CURRENT_DATE - 40 AS timestamp) + interval '11 hours')
ON CONFLICT (id_titulo_pagar_aprovacao) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Payment instructions of titles 14, 15 and 16, and two electronic payments
-- ---------------------------------------------------------------------------------------------
UPDATE kerva_fin.titulo_pagar SET codigo_favorecido = 1001, id_conta_corrente_entidade = 8
 WHERE sequencial_titulo_pagar = 16 AND codigo_favorecido IS NULL;

INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
  conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, finalidade_doc, tipo_chave, chave_pix,
  codigo_barra_boleto, valor_documento, codigo_banco, fator_vencimento, digito_codigo_barra, moeda, campo_livre,
  id_tipo_codbar, data_vencimento_boleto, codigo_empresa_local, codigo_indice, valor_receita_bruta_acumulada,
  valor_outras_entidades, pagamento_fgts, codigo_compensacao)
  SELECT v.id, v.titulo, v.valor, v.modalidade, v.descricao, v.banco, COALESCE(fav.razao_social, f.razao_social),
         COALESCE(fav.tipo_pessoa, f.tipo_pessoa),
         kerva.so_numero(COALESCE(fav.cgc, f.cgc)), v.banco_forn, v.agencia, v.dig_agencia, v.conta, v.dig_conta,
         v.tipo_conta, v.finalidade, v.tipo_chave, v.chave, v.codbar,
         CASE WHEN v.codbar IS NOT NULL THEN t.valor END, CAST(substr(v.codbar, 1, 3) AS numeric),
         substr(v.codbar, 6, 4), substr(v.codbar, 5, 1), substr(v.codbar, 4, 1), substr(v.codbar, 20, 25),
         CASE WHEN v.codbar IS NOT NULL THEN 1 END, CASE WHEN v.codbar IS NOT NULL THEN t.data_vencimento END,
         t.codigo_empresa_local, 1, 0, 0, '0', v.compensacao
    FROM (VALUES
      (101, 14, 1000.00, '45', 'PIX Transferência', 341, NULL, NULL, NULL, NULL, NULL, '01', '10', '03', '56789012000100', NULL, NULL),
      (102, 14, 1016.37, '01', 'Crédito em Conta Corrente', 1, 1, '3456', '7', '99001', '3', '1', NULL, NULL, NULL, NULL, NULL),
      (103, 15, 1935.37, '31', 'Liquidação de títulos outros Bancos', 33, 237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       '23792132700001935372201009000000070103004455', NULL),
      (104, 15, 1935.37, '31', 'Títulos Terceiros', 237, 237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       '23792132700001935372201009000000070103004455', NULL),
      (105, 16, 500.00, '01', 'Crédito em Conta Corrente', 756, 237, '1111', '2', '123456', '7', '1', NULL, NULL, NULL, NULL, NULL),
      (106, 16, 354.37, 'TED', 'TED', 422, 237, '1111', '2', '123456', '7', 'CC', NULL, NULL, NULL, NULL, '02')
    ) AS v (id, titulo, valor, modalidade, descricao, banco, banco_forn, agencia, dig_agencia, conta, dig_conta, tipo_conta,
            finalidade, tipo_chave, chave, codbar, compensacao)
    JOIN kerva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.titulo
    JOIN kerva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
    LEFT JOIN kerva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
UPDATE kerva_fin.titulo_pagar SET valor_carteira = 1000.00 WHERE sequencial_titulo_pagar = 14;
UPDATE kerva_fin.titulo_pagar SET valor_carteira = 0 WHERE sequencial_titulo_pagar IN (15, 16);

INSERT INTO kerva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, codigo_banco, data) VALUES
  (801, 1, 33, CAST(CURRENT_DATE - 3 AS timestamp) + interval '17 hours'),
  (802, 1, 756, CAST(CURRENT_DATE - 2 AS timestamp) + interval '17 hours')
ON CONFLICT (sequencial_pagamento) DO NOTHING;
INSERT INTO kerva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_pagamento,
  id_titulo_pagar_modalidade, valor, retorno, data_pagamento) VALUES
  (801, 801, 103, 1935.37, 'R', NULL),
  (802, 802, 105, 500.00, 'O', CURRENT_DATE - 1)
ON CONFLICT (id_item_pagamento_eletronico) DO NOTHING;
INSERT INTO kerva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data, valor,
  valor_liquido, usuario, data_criacao, id_movimento_bancario, codigo_tipo_baixa, codigo_indice,
  id_titulo_pagar_modalidade, observacao) VALUES
  (9008, 16, CURRENT_DATE - 1, 500.00, 500.00, 'ANA', CAST(CURRENT_DATE - 1 AS timestamp) + interval '8 hours', 8, 5, 1,
   105, 'RETORNO PAGFOR SICOOB')
ON CONFLICT (sequencial_pagamento_titulo) DO NOTHING;

SELECT setval('kerva_fin.sq_titulo_pagar', CAST(GREATEST((SELECT max(sequencial_titulo_pagar) FROM kerva_fin.titulo_pagar), 1) AS bigint));
SELECT setval('kerva_fin.sq_historico_ocorrencia', CAST(GREATEST((SELECT max(id_historico_ocorrencia) FROM kerva_fin.historico_ocorrencia), 1) AS bigint));
SELECT setval('kerva_fin.sq_pagamento_titulo', CAST(GREATEST((SELECT max(sequencial_pagamento_titulo) FROM kerva_fin.pagamento_titulo), 1) AS bigint));
SELECT setval('kerva_fin.sq_titulo_pagar_modalidade', CAST(GREATEST((SELECT max(id_titulo_pagar_modalidade) FROM kerva_fin.titulo_pagar_modalidade), 1) AS bigint));
SELECT setval('kerva_fin.sq_titulo_pagar_anexos', CAST(GREATEST((SELECT max(id_titulo_pagar_anexos) FROM kerva_fin.titulo_pagar_anexos), 1) AS bigint));
SELECT setval('kerva_fin.sq_pagamento_eletronico', CAST(GREATEST((SELECT max(sequencial_pagamento) FROM kerva_fin.pagamento_eletronico), 1) AS bigint));
SELECT setval('kerva_fin.sq_item_pagamento_eletronico', CAST(GREATEST((SELECT max(id_item_pagamento_eletronico) FROM kerva_fin.item_pagamento_eletronico), 1) AS bigint));
SELECT setval('kerva_fin.sq_movimento_bancario', CAST(GREATEST((SELECT max(id_movimento_bancario) FROM kerva_fin.movimento_bancario), 1) AS bigint));
SELECT setval('kerva_fin.sq_pagamento_fatura', CAST(GREATEST((SELECT max(id_pagamento_fatura) FROM kerva_fin.pagamento_fatura), 1) AS bigint));
SELECT setval('kerva_fin.sq_conta_corrente', CAST(GREATEST((SELECT max(sequencial_conta_corrente) FROM kerva_fin.conta_corrente), 1) AS bigint));
SELECT setval('kerva_fin.sq_conta_corrente_entidade', CAST(GREATEST((SELECT max(id_conta_corrente_entidade) FROM kerva_fin.conta_corrente_entidade), 1) AS bigint));
SELECT setval('kerva_fin.sq_contrato', CAST(GREATEST((SELECT max(id_contrato) FROM kerva_fin.contrato), 1) AS bigint));
SELECT setval('kerva_fin.sq_contrato_cambio', CAST(GREATEST((SELECT max(id_contrato_cambio) FROM kerva_fin.contrato_cambio), 1) AS bigint));
SELECT setval('kerva_fin.sq_titulo_pagar_aprovacao', CAST(GREATEST((SELECT max(id_titulo_pagar_aprovacao) FROM kerva_fin.titulo_pagar_aprovacao), 1) AS bigint));
SELECT setval('kerva_fin.sq_adiantamento_fornecedor', CAST(GREATEST((SELECT max(id_adiantamento_fornecedor) FROM kerva_fin.adiantamento_fornecedor), 1) AS bigint));
SELECT setval('kerva_fin.sq_adiantamento_resarcimento', CAST(GREATEST((SELECT max(id_adiantamento_resarcimento) FROM kerva_fin.adiantamento_resarcimento), 1) AS bigint));
SELECT setval('kerva_fin.sq_pagamento_tit_com_adiantamento', CAST(GREATEST((SELECT max(id_pagamento_tit_com_adiantamento) FROM kerva_fin.pagamento_tit_com_adiantamento), 1) AS bigint));
SELECT setval('kerva_fin.sq_titulo_receber', CAST(GREATEST((SELECT max(sequencial_titulo_receber) FROM kerva_fin.titulo_receber), 1) AS bigint));
SELECT setval('kerva_fin.sq_recebimento_titulo', CAST(GREATEST((SELECT max(sequencial_recebimento_titulo) FROM kerva_fin.recebimento_titulo), 1) AS bigint));
SELECT setval('kerva_fin.sq_estorno_pagamento_titulo', CAST(GREATEST((SELECT max(id_estorno_pagamento_titulo) FROM kerva_fin.estorno_pagamento_titulo), 1) AS bigint));
SELECT setval('kerva_fin.sq_historico_cancelamento_pagfor', CAST(GREATEST((SELECT max(id_historico_cancelamento_pagfor) FROM kerva_fin.historico_cancelamento_pagfor), 1) AS bigint));
SELECT setval('kerva_fin.sq_historico_cancelamento_baixa', CAST(GREATEST((SELECT max(id_historico_cancelamento_baixa) FROM kerva_fin.historico_cancelamento_baixa), 1) AS bigint));
SELECT setval('kerva_fin.sq_conversao_pagar', CAST(GREATEST((SELECT max(sequencial_conversao) FROM kerva_fin.conversao_pagar), 1) AS bigint));
SELECT setval('kerva_fin.sq_item_conversao_pagar', CAST(GREATEST((SELECT max(id_item_conversao_pagar) FROM kerva_fin.item_conversao_pagar), 1) AS bigint));
SELECT setval('kerva_ger.sq_pagamento_fatura_wf', CAST(GREATEST((SELECT max(id_pagamento_fatura_wf) FROM kerva_ger.pagamento_fatura_wf), 1) AS bigint));
SELECT setval('kerva_mat.sq_nota_entrada_anexos', CAST(GREATEST((SELECT max(id_nota_entrada_anexos) FROM kerva_mat.nota_entrada_anexos), 1) AS bigint));
SELECT setval('kerva_mat.sq_nota_entrada_custo', CAST(GREATEST((SELECT max(id_nota_entrada_custo) FROM kerva_mat.nota_entrada_custo), 1) AS bigint));
SELECT setval('kerva_mat.sq_ordem_compra_entregue', CAST(GREATEST((SELECT max(id_ordem_compra_entregue) FROM kerva_mat.ordem_compra_entregue), 1) AS bigint));
SELECT setval('kerva_mat.sq_fornecedor_bloqueio', CAST(GREATEST((SELECT max(id_fornecedor_bloqueio) FROM kerva_mat.fornecedor_bloqueio), 1) AS bigint));
SELECT setval('kerva_mat.sq_nota_devolucao_abatimento', CAST(GREATEST((SELECT max(id_nota_devolucao_abatimento) FROM kerva_mat.nota_devolucao_abatimento), 1) AS bigint));
SELECT setval('kerva_pec.sq_acerto_forma_pagamento', CAST(GREATEST((SELECT max(id_acerto_forma_pagamento) FROM kerva_pec.acerto_forma_pagamento), 1) AS bigint));
