-- Demo data of the payment modality screen.
--
-- Bar-code types: every bank has its default type (id 1000 + bank); Bradesco (237) has a second
-- type, 2237, whose layout also takes the currency, the portfolio (carteira) and the "nosso
-- número" out of the free field (on the typable line the portfolio and the "nosso número" are
-- two pieces each). The layout rows loaded with the banks name no type: they belong to their
-- bank's default type. Banks 637 and 745 keep no layout rows.
--
-- Code lists of every paying bank (formas de lançamento, purposes, service complements, TED
-- purposes), social-security payment codes, a bar-code reader of workstation CAIXA01 of company
-- 1, bank accounts of suppliers at every bank, and PIX keys of two suppliers.

INSERT INTO kerva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)
  SELECT 1000 + b.codigo_banco, 'BOLETO DE COBRANCA - ' || b.nome, b.codigo_banco, 1
    FROM kerva_fin.banco b
   WHERE b.codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756)
ON CONFLICT (id_tipo_codbar) DO NOTHING;
INSERT INTO kerva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao) VALUES
  (2237, 'BOLETO BRADESCO - CARTEIRA E NOSSO NUMERO', 237, 0)
ON CONFLICT (id_tipo_codbar) DO NOTHING;

-- the rows loaded with the banks belong to their bank's default type
UPDATE kerva_fin.config_boleto SET id_tipo_codbar = NULL
 WHERE id_tipo_codbar = 1;
UPDATE kerva_fin.titulo_pagar_modalidade SET id_tipo_codbar = 1000 + codigo_banco_fornecedor
 WHERE id_tipo_codbar = 1 AND codigo_banco_fornecedor IS NOT NULL;

-- Bradesco's second type. Bar code: bank 1-3, currency 4, check digit 5, factor 6-9, value
-- 10-19, free field 20-44 (agency 20-23, portfolio 24-25, "nosso número" 26-36). Typable line:
-- free field 1-5 at 5-9, 6-15 at 11-20, 16-25 at 22-31, so the portfolio is 9 + 11 and the
-- "nosso número" 12-20 + 22-23.
INSERT INTO kerva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo, id_tipo_codbar)
  SELECT (SELECT max(ordem) FROM kerva_fin.config_boleto) + p.n, 237, p.nome_campo, p.posicao, p.tamanho,
         p.descricao, p.tipo, 2237
    FROM (VALUES
      (1,  0, 'CODIGO_BANCO',        1,  3,  'BANCO'),
      (2,  0, 'MOEDA',               4,  1,  'MOEDA'),
      (3,  0, 'DIGITO_CODIGO_BARRA', 5,  1,  'DIGITO VERIFICADOR'),
      (4,  0, 'FATOR_VENCIMENTO',    6,  4,  'FATOR DE VENCIMENTO'),
      (5,  0, 'VALOR_DOCUMENTO',     10, 10, 'VALOR DO DOCUMENTO'),
      (6,  0, 'CARTEIRA',            24, 2,  'CARTEIRA'),
      (7,  0, 'NOSSO_NUMERO',        26, 11, 'NOSSO NUMERO'),
      (8,  1, 'CODIGO_BANCO',        1,  3,  'BANCO'),
      (9,  1, 'MOEDA',               4,  1,  'MOEDA'),
      (10, 1, 'CARTEIRA',            9,  1,  'CARTEIRA'),
      (11, 1, 'CARTEIRA',            11, 1,  'CARTEIRA'),
      (12, 1, 'NOSSO_NUMERO',        12, 9,  'NOSSO NUMERO'),
      (13, 1, 'NOSSO_NUMERO',        22, 2,  'NOSSO NUMERO'),
      (14, 1, 'DIGITO_CODIGO_BARRA', 33, 1,  'DIGITO VERIFICADOR'),
      (15, 1, 'FATOR_VENCIMENTO',    34, 4,  'FATOR DE VENCIMENTO'),
      (16, 1, 'VALOR_DOCUMENTO',     38, 10, 'VALOR DO DOCUMENTO')
    ) AS p (n, tipo, nome_campo, posicao, tamanho, descricao)
   WHERE NOT EXISTS (SELECT 1 FROM kerva_fin.config_boleto c WHERE c.id_tipo_codbar = 2237);

-- ---------------------------------------------------------------------------------------------
-- Formas de lançamento of every paying bank (family: C credit, B collection boleto, A bills and
-- taxes with bar code, T tax, V vehicle tax, P PIX, O other)
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.modalidade_pagto_banco (codigo_banco, modalidade_pagamento, descricao_modalidade, tipo, enviar_observacao)
  SELECT v.banco, v.codigo, v.descricao, v.tipo, v.obs
    FROM (VALUES
      -- Banco do Brasil
      (1, '01', 'Crédito em Conta Corrente', 'C', 1), (1, '02', 'Crédito Administrativo', 'C', 1),
      (1, '03', 'DOC/TED - Documento de Crédito', 'C', 1), (1, '04', 'Cartão Salário', 'C', 0),
      (1, '05', 'Crédito em Conta Poupança', 'C', 1), (1, '10', 'OP à disposição', 'C', 0),
      (1, '30', 'Liquidação de Títulos do próprio Banco', 'B', 0),
      (1, '31', 'Pagamento de Títulos de outros Bancos', 'B', 0),
      (1, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'A', 0),
      (1, '16', 'Tributo - DARF Normal', 'T', 0), (1, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0),
      (1, '18', 'Tributo - DARF Simples', 'T', 0), (1, '21', 'Tributo - DARJ', 'T', 0),
      (1, '22', 'Tributo - GARE-SP ICMS', 'T', 0), (1, '23', 'Tributo - GARE-SP DR', 'T', 0),
      (1, '24', 'Tributo - GARE-SP ITCMD', 'T', 0),
      -- Santander
      (33, '01', 'Crédito em Conta Corrente', 'C', 1),
      (33, '03', 'Transferências para outros bancos (DOC, TED CIP e TED STR)', 'C', 1),
      (33, '05', 'Crédito em Conta Poupança', 'C', 1), (33, '10', 'Ordem de Pagamento/Recibo', 'C', 1),
      (33, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'A', 0),
      (33, '16', 'Tributo - DARF Normal', 'T', 0), (33, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0),
      (33, '18', 'Tributo - DARF Simples', 'T', 0), (33, '20', 'Caixa "Autenticação"', 'C', 1),
      (33, '22', 'Tributo - GARE SP ICMS', 'T', 0), (33, '23', 'Tributo - GARE SP DR', 'T', 0),
      (33, '24', 'Tributo - GARE SP ITCMD', 'T', 0), (33, '25', 'Tributo - IPVA SP, RS e MG', 'V', 0),
      (33, '26', 'Tributo - LICENCIAMENTO SP, RS e MG', 'V', 0), (33, '27', 'Tributo - DPVAT SP, RS e MG', 'V', 0),
      (33, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0),
      (33, '31', 'Liquidação de Títulos outros Bancos', 'B', 0),
      (33, '35', 'Ordem de Crédito por Teleprocessamento - OCT', 'C', 0),
      -- Banrisul
      (41, '01', 'Crédito em Conta Corrente', 'C', 1), (41, '03', 'DOC', 'C', 1),
      (41, '05', 'Crédito em Conta Poupança', 'C', 1), (41, '10', 'Ordem de Pagamento', 'C', 1),
      (41, '41', 'TED - Outra Titularidade', 'C', 1), (41, '43', 'TED - Mesma Titularidade', 'C', 1),
      (41, '45', 'Transferências via PIX', 'C', 1),
      (41, '20', 'Pagamento com Autenticação', 'B', 0),
      (41, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0),
      (41, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0),
      (41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'A', 0),
      (41, '16', 'Tributo - DARF Normal', 'T', 0), (41, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0),
      (41, '18', 'Tributo - DARF Simples', 'T', 0),
      -- Bradesco (file layout)
      (237, '01', 'Crédito Conta Corrente', 'C', 1), (237, '02', 'Cheque OP - Ordem Pagamento', 'O', 0),
      (237, '03', 'DOC - Documento Ordem de Crédito', 'C', 1), (237, '05', 'Crédito Conta Corrente Real Time', 'C', 1),
      (237, '07', 'TED CIP', 'C', 1), (237, '08', 'TED STR', 'C', 1),
      (237, '31', 'Título de Terceiro (Boleto Bancário)', 'B', 0), (237, '30', 'Rastreamento de Titulo (DDA)', 'O', 0),
      -- Itaú
      (341, '01', 'CRÉDITO EM CONTA CORRENTE NO ITAÚ', 'C', 1), (341, '02', 'CHEQUE PAGAMENTO/ADMINISTRATIVO', 'C', 1),
      (341, '03', 'DOC "C"', 'C', 1), (341, '05', 'CRÉDITO EM CONTA POUPANÇA NO ITAÚ', 'C', 1),
      (341, '06', 'CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE', 'C', 1), (341, '07', 'DOC "D"', 'C', 1),
      (341, '10', 'ORDEM DE PAGAMENTO À DISPOSIÇÃO', 'C', 1), (341, '13', 'PAGAMENTO DE CONCESSIONÁRIAS', 'B', 0),
      (341, '16', 'DARF NORMAL', 'T', 0), (341, '17', 'GPS - GUIA DA PREVIDÊNCIA SOCIAL', 'T', 0),
      (341, '18', 'DARF SIMPLES', 'T', 0), (341, '19', 'IPTU', 'B', 0), (341, '22', 'GARE - SP ICMS', 'T', 0),
      (341, '25', 'IPVA', 'V', 0), (341, '27', 'DPVAT', 'V', 0), (341, '28', 'GR-PR - COM CÓDIGO DE BARRAS', 'B', 0),
      (341, '30', 'PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ', 'B', 0),
      (341, '31', 'PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS', 'B', 0),
      (341, '41', 'TED - OUTRO TITULAR', 'C', 1), (341, '43', 'TED - MESMO TITULAR', 'C', 1),
      (341, '60', 'CARTÃO SALÁRIO', 'C', 0), (341, '45', 'PIX TRANSFERÊNCIA', 'P', 1), (341, '47', 'PIX QR-CODE', 'P', 1),
      -- Real
      (356, '01', 'Crédito em Conta Corrente', 'C', 1), (356, '02', 'Cheque Pagamento / Administrativo', 'C', 1),
      (356, '03', 'DOC / TED', 'C', 1), (356, '10', 'Recibo (OP à Disposição)', 'C', 1),
      (356, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'B', 0),
      (356, '16', 'Tributo - DARF Normal', 'T', 0), (356, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0),
      (356, '18', 'Tributo - DARF Simples', 'T', 0), (356, '20', 'Pagamento com Autenticação', 'C', 0),
      (356, '22', 'Tributo - GARE SP ICMS', 'T', 0), (356, '23', 'Tributo - GARE SP DR', 'T', 0),
      (356, '24', 'Tributo - GARE SP ITCMD', 'T', 0), (356, '25', 'Tributo - IPVA SP', 'V', 0),
      (356, '26', 'Tributo - Licenciamento SP', 'V', 0), (356, '27', 'Tributo - DPVAT SP', 'V', 0),
      (356, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0),
      (356, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0),
      (356, '41', 'TED - Outra Titularidade', 'C', 1), (356, '43', 'TED - Mesma Titularidade', 'C', 1),
      -- HSBC
      (399, '01', 'Crédito Conta Corrente', 'C', 1), (399, '02', 'Crédito Administrativo', 'C', 1),
      (399, '03', 'DOC - Documento de Crédito', 'C', 1), (399, '05', 'Crédito em Conta Poupança', 'C', 1),
      (399, '07', 'Emissão de Cheque Salário', 'C', 0), (399, '34', 'Arrecadação de Tributos Federais', 'C', 0),
      (399, '30', 'Liquidação de Títulos em Carteira de Cobrança no HSBC', 'B', 0),
      (399, '31', 'Liquidação de Títulos em Carteira em outros Bancos', 'B', 0),
      -- Unibanco
      (409, '01', 'Crédito em Conta Corrente de Outros Bancos (DOC / TED)', 'C', 1),
      (409, '02', 'Crédito em Conta Corrente do Unibanco', 'C', 1),
      (409, '03', 'OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial', 'C', 1),
      (409, '04', 'Ordem Pagamento/Cheque Administrativo', 'C', 1),
      (409, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0),
      (409, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0),
      (409, '05', 'Tributo - DARF Simples', 'T', 0), (409, '06', 'Tributo - DARF Normal', 'T', 0),
      (409, '07', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0),
      -- Safra
      (422, 'CC', 'Crédito em Conta Corrente', 'C', 1), (422, 'DOC', 'DOC', 'C', 1), (422, 'TED', 'TED', 'C', 1),
      (422, 'CHQ', 'Cheque Administrativo', 'C', 0), (422, 'CAB', 'Cobrança Safra (Títulos do Próprio Banco)', 'B', 0),
      (422, 'COB', 'Cobrança de Outros Bancos', 'B', 0),
      -- Sofisa
      (637, '01', 'Crédito em Conta Corrente', 'C', 1), (637, '03', 'DOC', 'C', 1),
      (637, '04', 'Cartão Salário', 'C', 0), (637, '05', 'Crédito em Conta Poupança', 'C', 1),
      (637, '41', 'TED - Outra Titularidade', 'C', 1), (637, '43', 'TED - Mesma Titularidade', 'C', 1),
      (637, '44', 'TED para Transferência de Conta Investimento', 'C', 1),
      (637, '50', 'Débito em Conta Corrente', 'C', 0), (637, '70', 'Extrato para Gestão de Caixa', 'C', 0),
      (637, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0),
      (637, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0),
      (637, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'A', 0),
      (637, '16', 'Tributo - DARF Normal', 'T', 0), (637, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0),
      (637, '18', 'Tributo - DARF Simples', 'T', 0), (637, '19', 'Tributo - IPTU - Prefeituras', 'T', 0),
      (637, '21', 'Tributo - DARJ', 'T', 0), (637, '22', 'Tributo - GARE-SP ICMS', 'T', 0),
      (637, '23', 'Tributo - GARE-SP DR', 'T', 0), (637, '24', 'Tributo - GARE-SP ITCMD', 'T', 0),
      (637, '25', 'Tributo - IPVA', 'T', 0), (637, '26', 'Tributo - Licenciamento', 'T', 0),
      (637, '27', 'Tributo - DPVAT', 'T', 0),
      (637, '45', 'Pix Transferência', 'P', 1), (637, '47', 'Pix QR-CODE', 'P', 1),
      -- Citibank
      (745, '071', 'DOC COMPE', 'C', 1),
      (745, '072', 'Transf. de fundos de uma conta Citibank para outra conta Citibank', 'C', 1),
      (745, '073', 'Cheque administrativo', 'C', 0),
      (745, '081', 'Pagamento de título bancário (Ficha de Compensação)', 'B', 0), (745, '083', 'TED (novo)', 'C', 1),
      -- Sicoob
      (756, '01', 'Crédito em Conta Corrente', 'C', 1), (756, '03', 'DOC', 'C', 1),
      (756, '05', 'Crédito em Conta Poupança', 'C', 1), (756, '41', 'TED - Outra Titularidade', 'C', 1),
      (756, '43', 'TED - Mesma Titularidade', 'C', 1),
      (756, '30', 'Liquidação de Títulos do Próprio Banco', 'B', 0),
      (756, '31', 'Pagamento de Títulos de Outros Bancos', 'B', 0),
      (756, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'A', 0),
      (756, '16', 'Tributo - DARF Normal', 'T', 0), (756, '17', 'Tributo - GPS (Guia da Previdência Social)', 'T', 0),
      (756, '18', 'Tributo - DARF Simples', 'T', 0)
    ) AS v (banco, codigo, descricao, tipo, obs)
ON CONFLICT (codigo_banco, modalidade_pagamento) DO NOTHING;

-- Purposes ("Tipo do Serviço / Tipo do Pagamento"), service complements and TED purposes: the
-- CNAB 240 lists, for every bank.
INSERT INTO kerva_fin.finalidade_doc_pagto (codigo_banco, finalidade_doc, descricao_finalidade_doc)
  SELECT b.codigo_banco, v.codigo, v.descricao
    FROM kerva_fin.banco b
    CROSS JOIN (VALUES
      ('3', 'Bloqueto Eletrônico'), ('10', 'Pagamento Dividendos'), ('14', 'Consulta de Tributos a pagar'),
      ('20', 'Pagamento Fornecedor'), ('22', 'Pagamento de Contas, Tributos e Impostos'),
      ('30', 'Pagamento Salários'), ('50', 'Pagamento Sinistros Segurados'),
      ('60', 'Pagamento Despesas Viajante em Trânsito'), ('70', 'Pagamento Autorizado'),
      ('75', 'Pagamento Credenciados'), ('80', 'Pagamento Representantes/Vendedores Autorizados'),
      ('90', 'Pagamento Benefícios'), ('98', 'Pagamentos Diversos')
    ) AS v (codigo, descricao)
   WHERE b.remessa_pagamento_eletronico IS NOT NULL
ON CONFLICT (codigo_banco, finalidade_doc) DO NOTHING;

INSERT INTO kerva_fin.comp_tipo_servico_pagto (codigo_banco, comp_tipo_servico, descricao_comp_tipo_servico)
  SELECT b.codigo_banco, v.codigo, v.descricao
    FROM kerva_fin.banco b
    CROSS JOIN (VALUES
      ('01', 'Crédito em Conta Corrente'), ('02', 'Pagamento de Aluguel/Condomínios'),
      ('03', 'Pagamento de Duplicata/Títulos'), ('04', 'Pagamento de Dividendos'),
      ('05', 'Pagamento de Mensalidade Escolar'), ('06', 'Pagamento de Salários'),
      ('07', 'Pagamento a Fornecedores/Honorários'), ('08', 'Operações de Câmbio/Fundos/Bolsa de Valores'),
      ('09', 'Repasse de Arrecadação/Pagamento de Tributos'), ('10', 'Transferência Internacional em Real'),
      ('11', 'DOC para Poupança'), ('12', 'DOC para Depósito Judicial'), ('13', 'Pensão Alimentícia'),
      ('99', 'Outros')
    ) AS v (codigo, descricao)
   WHERE b.remessa_pagamento_eletronico IS NOT NULL
ON CONFLICT (codigo_banco, comp_tipo_servico) DO NOTHING;

INSERT INTO kerva_fin.finalidade_ted_pagto (codigo_banco, finalidade_ted, descricao_finalidade_ted)
  SELECT b.codigo_banco, v.codigo, v.descricao
    FROM kerva_fin.banco b
    CROSS JOIN (VALUES
      ('1', 'Pagamento de Impostos, Tributos e Taxas'), ('2', 'Pagamento a Concessionárias de Serviço Público'),
      ('3', 'Pagamento de Dividendos'), ('4', 'Pagamento de Salários'), ('5', 'Pagamento de Fornecedores'),
      ('6', 'Pagamento de Honorários'), ('7', 'Pagamento de Aluguéis e Taxas de Condomínio'),
      ('8', 'Pagamento de Duplicatas e Títulos'), ('10', 'Crédito em Conta'),
      ('100', 'Depósito Judicial'), ('101', 'Pensão Alimentícia'), ('99999', 'Outros')
    ) AS v (codigo, descricao)
   WHERE b.remessa_pagamento_eletronico IS NOT NULL
ON CONFLICT (codigo_banco, finalidade_ted) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Social-security (GPS) payment codes
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (1, '1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP'),
  (2, '1406', 'Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP'),
  (3, '1600', 'Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP'),
  (4, '2003', 'Empresas Optantes pelo Simples - CNPJ'),
  (5, '2100', 'Empresas em Geral CNPJ'),
  (6, '2208', 'Empresas em Geral CEI'),
  (7, '2631', 'Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ'),
  (8, '6106', 'Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo INSS)')
ON CONFLICT (id_parametro_pagamento_inss) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- The bar-code reader of workstation CAIXA01 (a USB serial reader); other workstations have none
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor,
  bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES
  (1, 'CAIXA01', '/dev/ttyUSB0', 9600, 8, 1, 'Nenhum', 'Nenhum')
ON CONFLICT (codigo_empresa, estacao) DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- Suppliers' own bank accounts at the banks the payables demo did not use yet, and PIX keys
-- ---------------------------------------------------------------------------------------------
INSERT INTO kerva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
  codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_conta, tipo_pessoa, ativa) VALUES
  (21, 1022, NULL, 41, 810, '4', 3500112, '6', '1', 'J', 1),
  (22, 1024, NULL, 356, 1234, NULL, 5557771, '2', '1', 'J', 1),
  (23, 1027, NULL, 399, 421, NULL, 1234567, '8', '1', 'J', 1),
  (24, 1029, NULL, 409, 155, NULL, 102030, '1', '1', 'J', 1),
  (25, 1032, NULL, 422, 11500, NULL, 4455, '3', '1', 'J', 1),
  (26, 1033, NULL, 637, 1, NULL, 7008001, '5', '1', 'J', 1),
  (27, 1035, NULL, 745, 1, NULL, 33004455, '7', '1', 'J', 1)
ON CONFLICT (id_conta_corrente_entidade) DO NOTHING;
SELECT setval('kerva_fin.sq_conta_corrente_entidade', CAST(GREATEST((SELECT max(id_conta_corrente_entidade) FROM kerva_fin.conta_corrente_entidade), 1) AS bigint));

UPDATE kerva_mat.fornecedor SET tipo_chave = '03', chave_pix = '56789012000100'
 WHERE codigo_fornecedor = 1015 AND chave_pix IS NULL;
UPDATE kerva_mat.fornecedor SET tipo_chave = '02', chave_pix = 'FINANCEIRO@LUZDOVALE.COM.BR'
 WHERE codigo_fornecedor = 1017 AND chave_pix IS NULL;
