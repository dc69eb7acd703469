-- Chart-of-accounts routines.

-- 1 when the ledger account (CODIGO_CONTA_CONTABIL) has child accounts, else 0 (also for an
-- account that does not exist). Only accounts without children take postings.
CREATE OR REPLACE FUNCTION kerva_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM kerva_fis.conta_contabil c
                              WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil)
                THEN 1 ELSE 0 END
  $$;

GRANT EXECUTE ON FUNCTION kerva_fis.pkg_conta_contabil__possui_filhos(numeric) TO kerva_user;
