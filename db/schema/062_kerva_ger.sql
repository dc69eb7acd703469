-- Management schema: commitments (empenhos) and cost objects of the financial distribution,
-- which cost objects each employee may use, distribution tables, and invoice payments that
-- wait for approval.

CREATE SEQUENCE IF NOT EXISTS kerva_ger.sq_tabela_rateio;
CREATE SEQUENCE IF NOT EXISTS kerva_ger.sq_tabela_rateio_item;
CREATE SEQUENCE IF NOT EXISTS kerva_ger.sq_pagamento_fatura_wf;

-- Group of commitments; tipo: D expenses ("Despesas"), I non-operating ("Não Operacionais"),
-- R revenue, C costs. The payable distribution accepts only commitments of groups D and I.
CREATE TABLE IF NOT EXISTS kerva_ger.grupo_empenho (
  id_grupo_empenho  numeric(10) PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  tipo              varchar(1) NOT NULL CHECK (tipo IN ('D', 'I', 'R', 'C'))
);

-- A commitment. In the unified chart of accounts its code is the code (CONTA) of a ledger
-- account of kerva_fis.conta_contabil.
CREATE TABLE IF NOT EXISTS kerva_ger.empenho (
  codigo_empenho           numeric(15) PRIMARY KEY CHECK (codigo_empenho > 0),
  descricao                varchar(100) NOT NULL,
  id_grupo_empenho         numeric(10) NOT NULL REFERENCES kerva_ger.grupo_empenho,
  ativo                    numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  -- 1: offered to the financial module (payable distribution)
  tipo_empenho_financeiro  numeric(1) NOT NULL DEFAULT 1 CHECK (tipo_empenho_financeiro IN (0, 1))
);

CREATE TABLE IF NOT EXISTS kerva_ger.objeto_custo (
  codigo_objeto_custo  numeric(10) PRIMARY KEY CHECK (codigo_objeto_custo > 0),
  descricao            varchar(100) NOT NULL,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- The cost objects an employee (and so the login user of kerva_rh.funcionario) may use.
CREATE TABLE IF NOT EXISTS kerva_ger.objeto_custo_funcionario (
  codigo_objeto_custo  numeric(10) NOT NULL REFERENCES kerva_ger.objeto_custo ON DELETE CASCADE,
  codigo_funcionario   numeric(10) NOT NULL REFERENCES kerva_rh.funcionario ON DELETE CASCADE,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
CREATE INDEX IF NOT EXISTS objeto_custo_funcionario_funcionario
  ON kerva_ger.objeto_custo_funcionario (codigo_funcionario);

-- Commitments mode: the cost objects a commitment may be used with in a company, and the ledger
-- account that the pair posts to. Cost object 0 is the row of a commitment used without a cost
-- object. (The foreign key of the account is added with kerva_fis.conta_contabil.)
CREATE TABLE IF NOT EXISTS kerva_ger.empenho_conta (
  codigo_empenho         numeric(15) NOT NULL REFERENCES kerva_ger.empenho ON DELETE CASCADE,
  codigo_empresa         numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_objeto_custo    numeric(10) NOT NULL DEFAULT 0 CHECK (codigo_objeto_custo >= 0),
  codigo_conta_contabil  numeric(10),
  PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
CREATE INDEX IF NOT EXISTS empenho_conta_objeto ON kerva_ger.empenho_conta (codigo_objeto_custo, codigo_empresa);

-- Distribution tables: a named split of a value over commitments and cost objects by percentage.
CREATE TABLE IF NOT EXISTS kerva_ger.tabela_rateio (
  id_tabela_rateio  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_ger.sq_tabela_rateio'),
  descricao         varchar(100) NOT NULL,
  codigo_empresa    numeric(4) REFERENCES kerva_fis.empresa,
  ativo             numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- (The foreign key of the accounting history is added with kerva_fis.historico.)
CREATE TABLE IF NOT EXISTS kerva_ger.tabela_rateio_item (
  id_tabela_rateio_item  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_ger.sq_tabela_rateio_item'),
  id_tabela_rateio       numeric(10) NOT NULL REFERENCES kerva_ger.tabela_rateio ON DELETE CASCADE,
  codigo_empenho         numeric(15) NOT NULL REFERENCES kerva_ger.empenho,
  codigo_objeto_custo    numeric(10) REFERENCES kerva_ger.objeto_custo,
  percentual             numeric(7,4) NOT NULL CHECK (percentual > 0 AND percentual <= 100),
  id_historico           numeric(10)
);
CREATE INDEX IF NOT EXISTS tabela_rateio_item_tabela ON kerva_ger.tabela_rateio_item (id_tabela_rateio);

-- Invoice payments of a title waiting in the approval workflow; situacao: P pending,
-- A approved, R rejected. The payment history lists the pending ones.
CREATE TABLE IF NOT EXISTS kerva_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf   numeric(10) PRIMARY KEY DEFAULT nextval('kerva_ger.sq_pagamento_fatura_wf'),
  sequencial_titulo_pagar  numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  data                     date NOT NULL,
  valor                    numeric(15,2) NOT NULL,
  acrescimo                numeric(15,2) NOT NULL DEFAULT 0,
  desconto                 numeric(15,2) NOT NULL DEFAULT 0,
  valor_liquido            numeric(15,2),
  codigo_tipo_baixa        numeric(4),
  situacao                 varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'A', 'R')),
  observacao               varchar(1024),
  usuario                  varchar(30),
  data_criacao             timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_wf_titulo ON kerva_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_ger TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA kerva_ger TO kerva_user;
