-- Fiscal objects of the payable distribution: accounting histories, head office and branches,
-- the chart of accounts and the cost objects allowed with each account (unified chart mode).

CREATE SEQUENCE IF NOT EXISTS kerva_fis.sq_historico;
CREATE SEQUENCE IF NOT EXISTS kerva_fis.sq_conta_contabil;

-- Accounting history texts, chosen by their code.
CREATE TABLE IF NOT EXISTS kerva_fis.historico (
  id_historico      numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fis.sq_historico'),
  codigo_historico  varchar(10) NOT NULL UNIQUE,
  descricao         varchar(200) NOT NULL
);

-- Branches: codigo_empresa_filial is a branch of the head company codigo_empresa.
CREATE TABLE IF NOT EXISTS kerva_fis.filial (
  codigo_empresa         numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_empresa_filial  numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial),
  CHECK (codigo_empresa <> codigo_empresa_filial)
);
CREATE INDEX IF NOT EXISTS filial_filial ON kerva_fis.filial (codigo_empresa_filial);

-- Ledger accounts of a company. CONTA is the account's code (digits only), unique in the
-- company; an account with children (kerva_fis.pkg_conta_contabil__possui_filhos) takes no
-- postings. POSSUI_CENTRO_CUSTO 1: postings carry a cost object.
CREATE TABLE IF NOT EXISTS kerva_fis.conta_contabil (
  codigo_conta_contabil      numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fis.sq_conta_contabil'),
  codigo_empresa             numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  conta                      numeric(15) NOT NULL CHECK (conta > 0),
  descricao                  varchar(100) NOT NULL,
  codigo_conta_contabil_pai  numeric(10) REFERENCES kerva_fis.conta_contabil,
  possui_centro_custo        numeric(1) NOT NULL DEFAULT 0 CHECK (possui_centro_custo IN (0, 1)),
  ativa                      numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  UNIQUE (codigo_empresa, conta),
  CHECK (codigo_conta_contabil_pai IS DISTINCT FROM codigo_conta_contabil)
);
CREATE INDEX IF NOT EXISTS conta_contabil_conta ON kerva_fis.conta_contabil (conta);
CREATE INDEX IF NOT EXISTS conta_contabil_pai ON kerva_fis.conta_contabil (codigo_conta_contabil_pai);

-- Unified chart mode: the cost objects allowed with an account.
CREATE TABLE IF NOT EXISTS kerva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil  numeric(10) NOT NULL REFERENCES kerva_fis.conta_contabil ON DELETE CASCADE,
  codigo_objeto_custo    numeric(10) NOT NULL REFERENCES kerva_ger.objeto_custo,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
CREATE INDEX IF NOT EXISTS conta_contabil_objeto_custo_objeto
  ON kerva_fis.conta_contabil_objeto_custo (codigo_objeto_custo);

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'empenho_conta_conta_contabil_fk') THEN
    ALTER TABLE kerva_ger.empenho_conta ADD CONSTRAINT empenho_conta_conta_contabil_fk
      FOREIGN KEY (codigo_conta_contabil) REFERENCES kerva_fis.conta_contabil;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'tabela_rateio_item_historico_fk') THEN
    ALTER TABLE kerva_ger.tabela_rateio_item ADD CONSTRAINT tabela_rateio_item_historico_fk
      FOREIGN KEY (id_historico) REFERENCES kerva_fis.historico;
  END IF;
END $$;

GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_fis.historico, kerva_fis.filial, kerva_fis.conta_contabil,
  kerva_fis.conta_contabil_objeto_custo TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON SEQUENCE kerva_fis.sq_historico, kerva_fis.sq_conta_contabil TO kerva_user;
