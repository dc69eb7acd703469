-- Common schema kerva: schemas, the rights role, compatibility routines every statement of the
-- library leans on, and the common tables (configuration, user rights, session lists).
-- Loaded once per database by scripts/db-load; every statement here is safe to meet objects
-- that already exist in the cluster (roles are cluster-wide).

CREATE SCHEMA IF NOT EXISTS kerva;
CREATE SCHEMA IF NOT EXISTS kerva_fin;
CREATE SCHEMA IF NOT EXISTS kerva_mat;
CREATE SCHEMA IF NOT EXISTS kerva_fis;
CREATE SCHEMA IF NOT EXISTS kerva_ger;
CREATE SCHEMA IF NOT EXISTS kerva_rh;
CREATE SCHEMA IF NOT EXISTS kerva_ven;
CREATE SCHEMA IF NOT EXISTS kerva_pcp;
CREATE SCHEMA IF NOT EXISTS kerva_acad;
CREATE SCHEMA IF NOT EXISTS kerva_pec;

-- The role that holds every right of the application. Login users are members without
-- inheriting it; they enable it with SET ROLE after kerva.verifica_senha_role accepted the
-- installation's role password.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kerva_user') THEN
    CREATE ROLE kerva_user NOLOGIN;
  END IF;
END $$;

-- Nothing of the application is reachable before the role is enabled, except the password check.
GRANT USAGE ON SCHEMA kerva TO PUBLIC;
GRANT USAGE ON SCHEMA kerva, kerva_fin, kerva_mat, kerva_fis, kerva_ger, kerva_rh, kerva_ven,
  kerva_pcp, kerva_acad, kerva_pec TO kerva_user;

-- ---------------------------------------------------------------------------------------------
-- Compatibility routines
-- ---------------------------------------------------------------------------------------------

-- The login user in upper case; SET ROLE changes current_user but never session_user.
CREATE OR REPLACE FUNCTION kerva.usuario() RETURNS varchar
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$ SELECT upper(session_user::text)::varchar $$;

-- The server clock as the application sees it. The session setting kerva.deslocamento_relogio
-- (an interval text; empty or missing means none) shifts it, so that tests can move the clock.
CREATE OR REPLACE FUNCTION kerva.sysdate() RETURNS timestamp(0)
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$
    SELECT CAST(LOCALTIMESTAMP(0)
             + COALESCE(CAST(NULLIF(trim(current_setting('kerva.deslocamento_relogio', true)), '')
                             AS interval), interval '0') AS timestamp(0))
  $$;

-- Month arithmetic with the rule of the old server: a date on the last day of its month stays
-- on the last day of the resulting month; any other day is kept, or cut to the month's end.
CREATE OR REPLACE FUNCTION kerva.add_months(d date, meses integer) RETURNS date
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $$
    SELECT CASE
             WHEN d = CAST(date_trunc('month', d) + interval '1 month' - interval '1 day' AS date)
               THEN CAST(date_trunc('month', d + make_interval(months => meses))
                         + interval '1 month' - interval '1 day' AS date)
             ELSE CAST(d + make_interval(months => meses) AS date)
           END
  $$;

CREATE OR REPLACE FUNCTION kerva.add_months(d timestamp, meses integer) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $$ SELECT kerva.add_months(CAST(d AS date), meses) + CAST(d AS time) $$;

-- The digits of a text, in order, nothing else. Immutable so that indexes can use it.
CREATE OR REPLACE FUNCTION kerva.so_numero(texto text) RETURNS varchar
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
  AS $$ SELECT CAST(regexp_replace(texto, '[^0-9]', '', 'g') AS varchar) $$;

-- Identity of the current session: backend pid plus the backend's start time, so that a new
-- session that reuses the pid of a dead one is a different session. Cached in a setting;
-- recomputing it always gives the same value, so a rolled-back setting does no harm.
CREATE OR REPLACE FUNCTION kerva.sessao_id() RETURNS text
  LANGUAGE plpgsql STABLE PARALLEL RESTRICTED
  AS $$
DECLARE
  v text := current_setting('kerva.sessao_id', true);
BEGIN
  IF v IS NULL OR v = '' THEN
    SELECT pg_backend_pid()::text || '@' || to_char(backend_start, 'YYYYMMDDHH24MISSUS')
      INTO v
      FROM pg_stat_get_activity(pg_backend_pid());
    IF v IS NULL THEN
      v := pg_backend_pid()::text || '@' || to_char(pg_postmaster_start_time(), 'YYYYMMDDHH24MISSUS');
    END IF;
    PERFORM set_config('kerva.sessao_id', v, false);
  END IF;
  RETURN v;
END $$;

-- True while the session that owns the id is still connected.
CREATE OR REPLACE FUNCTION kerva.sessao_ativa(sessao text) RETURNS boolean
  LANGUAGE sql STABLE
  AS $$
    SELECT EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) a
                    WHERE a.pid::text || '@' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS') = sessao)
  $$;

-- The one-row table of the old server's statements.
CREATE OR REPLACE VIEW kerva.dual AS SELECT CAST('X' AS varchar(1)) AS dummy;

-- Column catalogue in the old server's shape: owner, table and column names in upper case.
CREATE OR REPLACE VIEW kerva.all_tab_columns AS
  SELECT CAST(upper(c.table_schema) AS varchar(128)) AS owner,
         CAST(upper(c.table_name) AS varchar(128)) AS table_name,
         CAST(upper(c.column_name) AS varchar(128)) AS column_name,
         CAST(upper(c.data_type) AS varchar(128)) AS data_type,
         CAST(COALESCE(c.character_maximum_length, c.numeric_precision) AS numeric) AS data_length,
         CAST(c.numeric_precision AS numeric) AS data_precision,
         CAST(c.numeric_scale AS numeric) AS data_scale,
         CAST(CASE WHEN c.is_nullable = 'YES' THEN 'Y' ELSE 'N' END AS varchar(1)) AS nullable,
         CAST(c.ordinal_position AS numeric) AS column_id
    FROM information_schema.columns c
   WHERE c.table_schema LIKE 'kerva%';

-- ---------------------------------------------------------------------------------------------
-- Configuration: exactly one row
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva.config_kerva (
  id_config_kerva            integer PRIMARY KEY DEFAULT 1 CHECK (id_config_kerva = 1),
  moeda_nacional             numeric(4) NOT NULL DEFAULT 1,
  moeda_estrangeira1         numeric(4),
  moeda_estrangeira2         numeric(4),
  conta_moeda_internacional  numeric(1) NOT NULL DEFAULT 0,
  mascara_cnpj               varchar(30) NOT NULL DEFAULT '99.999.999/9999-99',
  mascara_cpf                varchar(30) NOT NULL DEFAULT '999.999.999-99',
  calculo_faturamento        varchar(20) NOT NULL DEFAULT 'METODO_A',
  plano_contas_unificado     numeric(1) NOT NULL DEFAULT 0,
  utiliza_academico          numeric(1) NOT NULL DEFAULT 0,
  utiliza_replicacao_dados   numeric(1) NOT NULL DEFAULT 0,
  validar_cnpj_cpf           numeric(1) NOT NULL DEFAULT 1,
  aprovacao_pagamento        numeric(1) NOT NULL DEFAULT 0,
  data_sistema_custo_ne      date
);
INSERT INTO kerva.config_kerva (id_config_kerva) VALUES (1) ON CONFLICT DO NOTHING;

-- the single row can be changed, never removed nor doubled
CREATE OR REPLACE FUNCTION kerva.config_kerva_sem_exclusao() RETURNS trigger
  LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'kerva.config_kerva must keep its single row' USING ERRCODE = 'check_violation';
END $$;
DROP TRIGGER IF EXISTS config_kerva_sem_exclusao ON kerva.config_kerva;
CREATE TRIGGER config_kerva_sem_exclusao BEFORE DELETE OR TRUNCATE ON kerva.config_kerva
  FOR EACH STATEMENT EXECUTE FUNCTION kerva.config_kerva_sem_exclusao();

-- ---------------------------------------------------------------------------------------------
-- User rights
-- ---------------------------------------------------------------------------------------------

-- Companies a login user may work with (the foreign key to the companies is added with them).
CREATE TABLE IF NOT EXISTS kerva.usuario_empresa (
  usuario         varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  codigo_empresa  numeric(4) NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);

CREATE OR REPLACE VIEW kerva.empresas_permitidas AS
  SELECT ue.codigo_empresa
    FROM kerva.usuario_empresa ue
   WHERE ue.usuario = kerva.usuario();

-- Operations forbidden to a login user (non-zero forbids); no row forbids nothing.
CREATE TABLE IF NOT EXISTS kerva.permissao_usuario (
  usuario    varchar(30) PRIMARY KEY CHECK (usuario = upper(usuario)),
  no_insert  numeric(1) NOT NULL DEFAULT 0,
  no_update  numeric(1) NOT NULL DEFAULT 0,
  no_delete  numeric(1) NOT NULL DEFAULT 0
);

-- ---------------------------------------------------------------------------------------------
-- Session-private tables: the rows live in a base table keyed by the session id and are seen
-- and changed only through a view that shows the current session's rows.
-- ---------------------------------------------------------------------------------------------
CREATE UNLOGGED TABLE IF NOT EXISTS kerva.clausula_in_sessao (
  sessao    text NOT NULL DEFAULT kerva.sessao_id(),
  chave     numeric(10) NOT NULL,
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
CREATE INDEX IF NOT EXISTS clausula_in_sessao_chave ON kerva.clausula_in_sessao (sessao, chave, numero);

CREATE OR REPLACE VIEW kerva.clausula_in AS
  SELECT c.chave, c.numero, c.data, c.caracter
    FROM kerva.clausula_in_sessao c
   WHERE c.sessao = kerva.sessao_id();

-- Connection parameters that the host writes for the library, in the same session.
CREATE UNLOGGED TABLE IF NOT EXISTS kerva.kerva_session_dados (
  sessao   text NOT NULL DEFAULT kerva.sessao_id(),
  name     varchar(100) NOT NULL,
  n_value  numeric,
  c_value  varchar(4000)
);
CREATE INDEX IF NOT EXISTS kerva_session_dados_sessao ON kerva.kerva_session_dados (sessao, name);

CREATE OR REPLACE VIEW kerva.kerva_session AS
  SELECT s.name, s.n_value, s.c_value
    FROM kerva.kerva_session_dados s
   WHERE s.sessao = kerva.sessao_id();

-- ---------------------------------------------------------------------------------------------
-- The role password: a salted hash readable by the owner only; the clear text is never stored.
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva.senha_role (
  id     integer PRIMARY KEY DEFAULT 1 CHECK (id = 1),
  salt   text NOT NULL,
  hash   text NOT NULL
);
REVOKE ALL ON kerva.senha_role FROM PUBLIC;

INSERT INTO kerva.senha_role (id, salt, hash)
  SELECT 1, s.salt, encode(sha256(convert_to(s.salt || :'role_password', 'UTF8')), 'hex')
    FROM (SELECT md5(random()::text || clock_timestamp()::text) AS salt) s
ON CONFLICT (id) DO UPDATE SET salt = EXCLUDED.salt, hash = EXCLUDED.hash;

CREATE OR REPLACE FUNCTION kerva.verifica_senha_role(senha text) RETURNS boolean
  LANGUAGE plpgsql STABLE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  r record;
BEGIN
  SELECT salt, hash INTO r FROM kerva.senha_role WHERE id = 1;
  IF NOT FOUND OR senha IS NULL THEN
    RETURN false;
  END IF;
  RETURN encode(sha256(convert_to(r.salt || senha, 'UTF8')), 'hex') = r.hash;
END $$;
REVOKE ALL ON FUNCTION kerva.verifica_senha_role(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kerva.verifica_senha_role(text) TO PUBLIC;

-- Rows of session lists whose session has ended; run by housekeeping, never needed for privacy.
CREATE OR REPLACE PROCEDURE kerva.limpa_sessoes_encerradas()
  LANGUAGE sql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
  AS $$
    DELETE FROM kerva.clausula_in_sessao c WHERE NOT kerva.sessao_ativa(c.sessao);
    DELETE FROM kerva.kerva_session_dados s WHERE NOT kerva.sessao_ativa(s.sessao);
  $$;

-- ---------------------------------------------------------------------------------------------
-- Rights of the role in this schema
-- ---------------------------------------------------------------------------------------------
GRANT SELECT ON kerva.dual, kerva.all_tab_columns, kerva.config_kerva, kerva.empresas_permitidas,
  kerva.usuario_empresa, kerva.permissao_usuario TO kerva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kerva.clausula_in, kerva.kerva_session TO kerva_user;
GRANT SELECT ON kerva.versao_banco TO kerva_user;
