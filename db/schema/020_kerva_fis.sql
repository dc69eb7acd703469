-- Fiscal schema: companies, fiscal document models and the accounting inconsistencies.

CREATE TABLE IF NOT EXISTS kerva_fis.empresa (
  codigo_empresa      numeric(4) PRIMARY KEY CHECK (codigo_empresa > 0),
  razao_social        varchar(100) NOT NULL,
  nome_fantasia       varchar(100),
  cgc                 varchar(20) NOT NULL,
  inscricao_estadual  varchar(20),
  endereco            varchar(100),
  cidade              varchar(60),
  uf                  varchar(2),
  cep                 varchar(9),
  logotipo            bytea
);
CREATE UNIQUE INDEX IF NOT EXISTS empresa_cnpj ON kerva_fis.empresa (kerva.so_numero(cgc));

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'usuario_empresa_empresa_fk') THEN
    ALTER TABLE kerva.usuario_empresa ADD CONSTRAINT usuario_empresa_empresa_fk
      FOREIGN KEY (codigo_empresa) REFERENCES kerva_fis.empresa ON DELETE CASCADE;
  END IF;
END $$;

CREATE TABLE IF NOT EXISTS kerva_fis.modelo_documento_efd (
  id_modelo_documento_efd  numeric(10) PRIMARY KEY,
  codigo                   varchar(5) NOT NULL UNIQUE,
  descricao                varchar(100) NOT NULL
);

-- Accounting parameters by name (numeric and text values).
CREATE TABLE IF NOT EXISTS kerva_fis.parametro_contabil (
  nome     varchar(60) PRIMARY KEY,
  valor_n  numeric,
  valor_c  varchar(200)
);

-- Inconsistencies of a failed online accounting, as the server records them for the session
-- (kerva_fis.pkg_inconsistencia_contabil__registra_inconsistencia), ...
CREATE UNLOGGED TABLE IF NOT EXISTS kerva_fis.inconsistencia_contabil_pendente (
  sessao          text NOT NULL DEFAULT kerva.sessao_id(),
  codigo_empresa  numeric(4),
  data            date,
  chave           varchar(60),
  especie         varchar(20),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
CREATE INDEX IF NOT EXISTS inconsistencia_contabil_pendente_sessao
  ON kerva_fis.inconsistencia_contabil_pendente (sessao);

-- ... and the list that grava_inconsistencia fills for the screen, private to the session.
CREATE UNLOGGED TABLE IF NOT EXISTS kerva_fis.inconsistencia_contabilizacao_sessao (
  sessao          text NOT NULL DEFAULT kerva.sessao_id(),
  codigo_empresa  numeric(4),
  data            date,
  chave           varchar(60),
  especie         varchar(20),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
CREATE INDEX IF NOT EXISTS inconsistencia_contabilizacao_sessao_sessao
  ON kerva_fis.inconsistencia_contabilizacao_sessao (sessao);

CREATE OR REPLACE VIEW kerva_fis.inconsistencia_contabilizacao AS
  SELECT i.codigo_empresa, i.data, i.chave, i.especie, i.documento, i.descricao_erro
    FROM kerva_fis.inconsistencia_contabilizacao_sessao i
   WHERE i.sessao = kerva.sessao_id();

GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_fis.empresa, kerva_fis.modelo_documento_efd,
  kerva_fis.parametro_contabil, kerva_fis.inconsistencia_contabilizacao TO kerva_user;
