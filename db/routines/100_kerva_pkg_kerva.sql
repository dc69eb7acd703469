-- Session routines of the common schema: formats, current company, per-user flags, company
-- permission and document formatting.

-- Session formats the library's statements expect: dates typed as dd/mm/yyyy are read day first,
-- dates are written in ISO form, which every client reads back unambiguously.
CREATE OR REPLACE PROCEDURE kerva.set_nls_parameters()
  LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('IntervalStyle', 'postgres', false);
  PERFORM set_config('extra_float_digits', '1', false);
END $$;

-- The session's current company (a session setting; null until set).
CREATE OR REPLACE PROCEDURE kerva.pkg_kerva__set_empresa(empresa numeric)
  LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('kerva.empresa', COALESCE(CAST(empresa AS text), ''), false);
END $$;

CREATE OR REPLACE FUNCTION kerva.pkg_kerva__get_empresa() RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$ SELECT CAST(NULLIF(current_setting('kerva.empresa', true), '') AS numeric) $$;

-- Operations forbidden to the login user: the flag, or null when the user has no row.
CREATE OR REPLACE FUNCTION kerva.pkg_kerva__get_no_insert() RETURNS numeric
  LANGUAGE sql STABLE
  AS $$ SELECT p.no_insert FROM kerva.permissao_usuario p WHERE p.usuario = kerva.usuario() $$;

CREATE OR REPLACE FUNCTION kerva.pkg_kerva__get_no_update() RETURNS numeric
  LANGUAGE sql STABLE
  AS $$ SELECT p.no_update FROM kerva.permissao_usuario p WHERE p.usuario = kerva.usuario() $$;

CREATE OR REPLACE FUNCTION kerva.pkg_kerva__get_no_delete() RETURNS numeric
  LANGUAGE sql STABLE
  AS $$ SELECT p.no_delete FROM kerva.permissao_usuario p WHERE p.usuario = kerva.usuario() $$;

-- 1 when the login user may use the company, else 0.
CREATE OR REPLACE FUNCTION kerva.permissao_empresa(codigo_empresa numeric) RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM kerva.empresas_permitidas e
                              WHERE e.codigo_empresa = permissao_empresa.codigo_empresa)
                THEN 1 ELSE 0 END
  $$;

-- Document numbers for display. A text whose digits do not make a document of that kind comes
-- back unchanged; numbers stored without their leading zeros get them back.
CREATE OR REPLACE FUNCTION kerva.formata_cnpj(cnpj text) RETURNS varchar
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
  AS $$
DECLARE
  d text := kerva.so_numero(cnpj);
BEGIN
  IF length(d) > 14 AND ltrim(left(d, length(d) - 14), '0') = '' THEN
    d := right(d, 14);
  END IF;
  IF length(d) BETWEEN 9 AND 14 THEN
    d := lpad(d, 14, '0');
    RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
        || substr(d, 9, 4) || '-' || substr(d, 13, 2);
  END IF;
  RETURN cnpj;
END $$;

CREATE OR REPLACE FUNCTION kerva.formata_cpf(cpf text) RETURNS varchar
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
  AS $$
DECLARE
  d text := kerva.so_numero(cpf);
BEGIN
  IF length(d) > 11 AND ltrim(left(d, length(d) - 11), '0') = '' THEN
    d := right(d, 11);
  END IF;
  IF length(d) BETWEEN 7 AND 11 THEN
    d := lpad(d, 11, '0');
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN cpf;
END $$;

-- Identity card (RG) or state registration: a nine-character RG (eight digits and a check
-- digit that may be X) as 99.999.999-9; any other number is kept as typed, trimmed, upper case.
CREATE OR REPLACE FUNCTION kerva.formata_rg_inscricao(documento text) RETURNS varchar
  LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
  AS $$
DECLARE
  d text := upper(regexp_replace(documento, '[^0-9A-Za-z]', '', 'g'));
BEGIN
  IF d ~ '^[0-9]{8}[0-9X]$' THEN
    RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '-' || substr(d, 9, 1);
  END IF;
  RETURN upper(trim(documento));
END $$;

REVOKE ALL ON PROCEDURE kerva.limpa_sessoes_encerradas() FROM PUBLIC;
GRANT EXECUTE ON PROCEDURE kerva.limpa_sessoes_encerradas() TO kerva_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kerva TO kerva_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA kerva TO kerva_user;
