-- Demo banks with their electronic-payment layout and the boleto layout rows (Febraban bar code
-- of 44 digits and typable line of 47). Banks 637 and 745 are left without layout rows, so that
-- a boleto of them finds no configuration.
INSERT INTO kerva_fin.banco (codigo_banco, nome, home_page, remessa_pagamento_eletronico, leiaute_pagfor) VALUES
  (1,   'BANCO DO BRASIL S.A.',        'www.bb.com.br',          'PAGFOR_BB',        'CNAB 240'),
  (33,  'BANCO SANTANDER (BRASIL) S.A.', 'www.santander.com.br', 'PAGFOR_SANTANDER', 'CNAB 240'),
  (41,  'BANRISUL',                    'www.banrisul.com.br',    'PAGFOR_BANRISUL',  'CNAB 240'),
  (237, 'BANCO BRADESCO S.A.',         'www.bradesco.com.br',    'PAGFOR_BRADESCO',  'CNAB 500'),
  (341, 'ITAU UNIBANCO S.A.',          'www.itau.com.br',        'PAGFOR_ITAU',      'CNAB 240'),
  (356, 'BANCO REAL S.A.',             NULL,                     'PAGFOR_REAL',      'CNAB 240'),
  (399, 'HSBC BANK BRASIL S.A.',       NULL,                     'PAGFOR_HSBC',      'CNAB 240'),
  (409, 'UNIBANCO S.A.',               NULL,                     'PAGFOR_UNIBANCO',  'CNAB 240'),
  (422, 'BANCO SAFRA S.A.',            'www.safra.com.br',       'PAGFOR_SAFRA',     'CNAB 240'),
  (637, 'BANCO SOFISA S.A.',           'www.sofisa.com.br',      'PAGFOR_SOFISA',    'CNAB 240'),
  (745, 'BANCO CITIBANK S.A.',         'www.citibank.com.br',    'PAGFOR_CITIBANK',  'CNAB 240'),
  (756, 'BANCO COOPERATIVO SICOOB S.A.', 'www.sicoob.com.br',    'PAGFOR_SICOOB',    'CNAB 240')
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO kerva_fin.tipo_codbar (id_tipo_codbar, descricao) VALUES
  (1, 'BOLETO BANCARIO'),
  (2, 'CONCESSIONARIA / TRIBUTO')
ON CONFLICT (id_tipo_codbar) DO NOTHING;

-- Bar code (TIPO 0): bank 1-3, check digit 5, due-date factor 6-9, value 10-19, free field 20-44.
-- Typable line (TIPO 1): bank 1-3, check digit 33, due-date factor 34-37, value 38-47.
INSERT INTO kerva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo, id_tipo_codbar)
  SELECT row_number() OVER (ORDER BY b.codigo_banco, p.tipo, p.ordem) + COALESCE((SELECT max(ordem) FROM kerva_fin.config_boleto), 0),
         b.codigo_banco, p.nome_campo, p.posicao, p.tamanho, p.descricao, p.tipo, 1
    FROM kerva_fin.banco b
    CROSS JOIN (VALUES
      (0, 1, 'CODIGO_BANCO',        1,  3,  'BANCO'),
      (0, 2, 'DIGITO_CODIGO_BARRA', 5,  1,  'DIGITO VERIFICADOR'),
      (0, 3, 'FATOR_VENCIMENTO',    6,  4,  'FATOR DE VENCIMENTO'),
      (0, 4, 'VALOR_DOCUMENTO',     10, 10, 'VALOR DO DOCUMENTO'),
      (0, 5, 'CAMPO_LIVRE',         20, 25, 'CAMPO LIVRE'),
      (1, 1, 'CODIGO_BANCO',        1,  3,  'BANCO'),
      (1, 2, 'DIGITO_CODIGO_BARRA', 33, 1,  'DIGITO VERIFICADOR'),
      (1, 3, 'FATOR_VENCIMENTO',    34, 4,  'FATOR DE VENCIMENTO'),
      (1, 4, 'VALOR_DOCUMENTO',     38, 10, 'VALOR DO DOCUMENTO')
    ) AS p (tipo, ordem, nome_campo, posicao, tamanho, descricao)
   WHERE b.codigo_banco NOT IN (637, 745)
     AND NOT EXISTS (SELECT 1 FROM kerva_fin.config_boleto c WHERE c.codigo_banco = b.codigo_banco);
