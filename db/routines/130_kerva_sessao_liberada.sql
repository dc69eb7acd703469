-- The role password, enforced by the server: every table of the kerva schemas has a row-level
-- policy that passes only in a session whose password check succeeded, so that a login user who
-- enables kerva_user without the check (SET ROLE in psql) sees and writes nothing.

-- The check marks the session it succeeds in (see schema/072). A failed check leaves an earlier
-- mark of the same session alone.
CREATE OR REPLACE FUNCTION kerva.verifica_senha_role(senha text) RETURNS boolean
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  r record;
BEGIN
  SELECT salt, hash INTO r FROM kerva.senha_role WHERE id = 1;
  IF NOT FOUND OR senha IS NULL THEN
    RETURN false;
  END IF;
  IF encode(sha256(convert_to(r.salt || senha, 'UTF8')), 'hex') <> r.hash THEN
    RETURN false;
  END IF;
  PERFORM nextval('kerva.sq_sessao_liberada');
  RETURN true;
END $$;
REVOKE ALL ON FUNCTION kerva.verifica_senha_role(text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kerva.verifica_senha_role(text) TO PUBLIC;

-- True in a session whose role password was checked. The policies call it once per statement
-- (as an uncorrelated sub-select); it reads no table and takes no setting, so that it costs next
-- to nothing also where a statement runs it for every row of a routine it calls. Every name in
-- it is qualified: it runs with its owner's rights and without a search path of its own (a
-- search path set on a routine is set and reset on every call).
CREATE OR REPLACE FUNCTION kerva.sessao_liberada() RETURNS boolean
  LANGUAGE plpgsql STABLE SECURITY DEFINER PARALLEL RESTRICTED
  AS $$
BEGIN
  RETURN pg_catalog.currval('kerva.sq_sessao_liberada'::pg_catalog.regclass) IS NOT NULL;
EXCEPTION WHEN object_not_in_prerequisite_state THEN
  RETURN false; -- no value taken in this session
END $$;
GRANT EXECUTE ON FUNCTION kerva.sessao_liberada() TO PUBLIC;

-- Puts every table of the kerva schemas under the session policy, those of later files too:
-- scripts/db-load runs it as its last step. Views read with the rights of who queries them, so
-- that the policy reaches their tables; only the session-private views (those that filter by
-- kerva.sessao_id()) keep their owner's rights, since their tables are reached through them
-- alone. Running it again changes nothing.
CREATE OR REPLACE PROCEDURE kerva.aplica_seguranca_linhas()
  LANGUAGE plpgsql
  SET search_path = pg_catalog, pg_temp
  AS $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT c.oid, n.nspname, c.relname, c.relrowsecurity
             FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE n.nspname LIKE 'kerva%' AND c.relkind IN ('r', 'p')
            ORDER BY n.nspname, c.relname
  LOOP
    IF NOT t.relrowsecurity THEN
      EXECUTE format('ALTER TABLE %I.%I ENABLE ROW LEVEL SECURITY', t.nspname, t.relname);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_policy p
                    WHERE p.polrelid = t.oid AND p.polname = 'kerva_sessao_liberada') THEN
      EXECUTE format('CREATE POLICY kerva_sessao_liberada ON %I.%I TO kerva_user '
                     'USING ((SELECT kerva.sessao_liberada())) '
                     'WITH CHECK ((SELECT kerva.sessao_liberada()))', t.nspname, t.relname);
    END IF;
  END LOOP;
  FOR t IN SELECT n.nspname, c.relname
             FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE n.nspname LIKE 'kerva%' AND c.relkind = 'v'
              AND pg_get_viewdef(c.oid) NOT LIKE '%sessao_id()%'
              AND NOT COALESCE(c.reloptions @> ARRAY['security_invoker=true'], false)
  LOOP
    EXECUTE format('ALTER VIEW %I.%I SET (security_invoker = true)', t.nspname, t.relname);
  END LOOP;
  -- the mark of a session is taken by the password check alone
  REVOKE ALL ON SEQUENCE kerva.sq_sessao_liberada FROM PUBLIC, kerva_user;
END $$;
REVOKE ALL ON PROCEDURE kerva.aplica_seguranca_linhas() FROM PUBLIC;
