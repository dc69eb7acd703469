-- Objects of the payment modality screen: bar-code types per bank and the boleto layout read by
-- bank and type, the code lists each paying bank offers, and the balance-check hour.
--
-- Boleto layouts. Every layout row (kerva_fin.config_boleto) belongs to a bank and a bar-code
-- type. A bank has at most one default type (codigo_barra_padrao 1); a row whose id_tipo_codbar
-- is null belongs to its bank's default type, so the eight columns the bank register writes are
-- enough. kerva_fin.v_config_boleto returns every row with the type it belongs to; the split of
-- a collection code reads the rows of the row's type, the DDA import those of the bank's default
-- type. NOME_CAMPO names a column of kerva_fin.titulo_pagar_modalidade (the row that receives
-- the pieces).

ALTER TABLE kerva_fin.tipo_codbar ADD COLUMN IF NOT EXISTS codigo_banco numeric(4) REFERENCES kerva_fin.banco;
ALTER TABLE kerva_fin.tipo_codbar ADD COLUMN IF NOT EXISTS codigo_barra_padrao numeric(1) NOT NULL DEFAULT 0;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'tipo_codbar_padrao_ck') THEN
    ALTER TABLE kerva_fin.tipo_codbar ADD CONSTRAINT tipo_codbar_padrao_ck
      CHECK (codigo_barra_padrao IN (0, 1) AND (codigo_barra_padrao = 0 OR codigo_banco IS NOT NULL));
  END IF;
END $$;
-- at most one default type per bank
CREATE UNIQUE INDEX IF NOT EXISTS tipo_codbar_padrao_banco
  ON kerva_fin.tipo_codbar (codigo_banco) WHERE codigo_barra_padrao = 1;
CREATE INDEX IF NOT EXISTS tipo_codbar_banco ON kerva_fin.tipo_codbar (codigo_banco);
CREATE INDEX IF NOT EXISTS config_boleto_tipo_codbar ON kerva_fin.config_boleto (id_tipo_codbar, tipo, ordem);

CREATE OR REPLACE VIEW kerva_fin.v_config_boleto AS
  SELECT c.sequencial_config_boleto, c.ordem, c.codigo_banco, c.nome_campo, c.posicao, c.tamanho,
         c.descricao, c.tipo,
         CAST(COALESCE(c.id_tipo_codbar, p.id_tipo_codbar) AS numeric(10)) AS id_tipo_codbar
    FROM kerva_fin.config_boleto c
    LEFT JOIN kerva_fin.tipo_codbar p ON p.codigo_banco = c.codigo_banco AND p.codigo_barra_padrao = 1;

-- ---------------------------------------------------------------------------------------------
-- Code lists of the paying banks (the formas de lançamento, purposes, service complements and
-- TED purposes each bank offers), read through the views the screen names.
-- ---------------------------------------------------------------------------------------------

-- tipo: the family of the forma, which decides the sheet that shows it: C credit in account,
-- B collection boleto, A bills and taxes with bar code, T tax, V vehicle tax, P PIX, O other.
-- enviar_observacao: 1 when the bank sends the title's electronic-payment observation with it.
CREATE TABLE IF NOT EXISTS kerva_fin.modalidade_pagto_banco (
  codigo_banco          numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  modalidade_pagamento  varchar(3) NOT NULL,
  descricao_modalidade  varchar(100) NOT NULL,
  tipo                  varchar(1) NOT NULL CHECK (tipo IN ('C', 'B', 'A', 'T', 'V', 'P', 'O')),
  enviar_observacao     numeric(1) NOT NULL DEFAULT 0 CHECK (enviar_observacao IN (0, 1)),
  PRIMARY KEY (codigo_banco, modalidade_pagamento)
);

CREATE TABLE IF NOT EXISTS kerva_fin.finalidade_doc_pagto (
  codigo_banco              numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  finalidade_doc            varchar(5) NOT NULL,
  descricao_finalidade_doc  varchar(100) NOT NULL,
  PRIMARY KEY (codigo_banco, finalidade_doc)
);

CREATE TABLE IF NOT EXISTS kerva_fin.comp_tipo_servico_pagto (
  codigo_banco                 numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  comp_tipo_servico            varchar(5) NOT NULL,
  descricao_comp_tipo_servico  varchar(100) NOT NULL,
  PRIMARY KEY (codigo_banco, comp_tipo_servico)
);

CREATE TABLE IF NOT EXISTS kerva_fin.finalidade_ted_pagto (
  codigo_banco              numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  finalidade_ted            varchar(5) NOT NULL,
  descricao_finalidade_ted  varchar(100) NOT NULL,
  PRIMARY KEY (codigo_banco, finalidade_ted)
);

-- (eviar_observacao is the column name the screens read)
CREATE OR REPLACE VIEW kerva_fin.v_descricao_modalidade_pagto AS
  SELECT m.modalidade_pagamento, m.descricao_modalidade, m.codigo_banco, m.tipo,
         m.enviar_observacao AS eviar_observacao
    FROM kerva_fin.modalidade_pagto_banco m;

CREATE OR REPLACE VIEW kerva_fin.v_finalidade_doc_pagto AS
  SELECT f.finalidade_doc, f.descricao_finalidade_doc, f.codigo_banco
    FROM kerva_fin.finalidade_doc_pagto f;

CREATE OR REPLACE VIEW kerva_fin.v_comp_tipo_servico_pagto AS
  SELECT c.comp_tipo_servico, c.descricao_comp_tipo_servico, c.codigo_banco
    FROM kerva_fin.comp_tipo_servico_pagto c;

CREATE OR REPLACE VIEW kerva_fin.v_finalidade_ted_pagto AS
  SELECT f.finalidade_ted, f.descricao_finalidade_ted, f.codigo_banco
    FROM kerva_fin.finalidade_ted_pagto f;

-- ---------------------------------------------------------------------------------------------
-- The balance-check hour of a Bradesco file-layout instruction stays text, as the remittance
-- file writes it: "HH:MM" of a time of day, or null. Rows stored before the check are left
-- as they are.
-- ---------------------------------------------------------------------------------------------
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'titulo_pagar_modalidade_hora_ck') THEN
    ALTER TABLE kerva_fin.titulo_pagar_modalidade ADD CONSTRAINT titulo_pagar_modalidade_hora_ck
      CHECK (hora_consulta_saldo ~ '^([01][0-9]|2[0-3]):[0-5][0-9]$') NOT VALID;
  END IF;
END $$;

GRANT SELECT ON kerva_fin.v_config_boleto, kerva_fin.v_descricao_modalidade_pagto, kerva_fin.v_finalidade_doc_pagto,
  kerva_fin.v_comp_tipo_servico_pagto, kerva_fin.v_finalidade_ted_pagto TO kerva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_fin.modalidade_pagto_banco, kerva_fin.finalidade_doc_pagto,
  kerva_fin.comp_tipo_servico_pagto, kerva_fin.finalidade_ted_pagto TO kerva_user;
