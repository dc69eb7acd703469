-- Inconsistencies of the online accounting. The accounting routines record what they found with
-- registra_inconsistencia (kept for the session, in a step of its own that is committed before
-- the accounting raises its CTB_ONLINE error); grava_inconsistencia copies the session's record
-- into kerva_fis.inconsistencia_contabilizacao for the screen and zera_inconsistencia resets it.

CREATE OR REPLACE PROCEDURE kerva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text, p_documento text,
    p_descricao_erro text)
  LANGUAGE sql AS $$
    INSERT INTO kerva_fis.inconsistencia_contabil_pendente
      (codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (p_codigo_empresa, CAST(p_data AS date), p_chave, p_especie, p_documento, p_descricao_erro);
  $$;

CREATE OR REPLACE PROCEDURE kerva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
  LANGUAGE sql AS $$
    INSERT INTO kerva_fis.inconsistencia_contabilizacao
      (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
      FROM kerva_fis.inconsistencia_contabil_pendente p
     WHERE p.sessao = kerva.sessao_id();
  $$;

CREATE OR REPLACE PROCEDURE kerva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
  LANGUAGE sql AS $$
    DELETE FROM kerva_fis.inconsistencia_contabil_pendente p WHERE p.sessao = kerva.sessao_id();
  $$;

-- the session record is reached only through these routines
ALTER PROCEDURE kerva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(numeric, timestamp, text, text, text, text)
  SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE kerva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
  SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE kerva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
  SECURITY DEFINER SET search_path = pg_catalog, pg_temp;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA kerva_fis TO kerva_user;
