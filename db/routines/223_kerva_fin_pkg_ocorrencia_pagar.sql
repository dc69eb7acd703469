-- Occurrences of payable titles: who may use an occurrence type, the check of numeric
-- complements, and the rule by which a title-updating occurrence changes its title.

-- 1 when the login user may record occurrences of the type: a type without rows in
-- kerva_fin.ocorrencia_pagar_usuario is open to every user, a type with rows only to the users
-- listed. 0 otherwise, also for a type that does not exist.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_ocorrencia_pagar__permissao_usuario(p_id_ocorrencia_pagar numeric)
  RETURNS numeric
  LANGUAGE sql STABLE
  AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM kerva_fin.ocorrencia_pagar o
                               WHERE o.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 0
             WHEN NOT EXISTS (SELECT 1 FROM kerva_fin.ocorrencia_pagar_usuario u
                               WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 1
             WHEN EXISTS (SELECT 1 FROM kerva_fin.ocorrencia_pagar_usuario u
                           WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                             AND u.usuario = kerva.usuario()) THEN 1
             ELSE 0
           END
  $$;

-- A date complement as the occurrence screen writes it: "DD/MM/YYYY", "DDMMYYYY" (typed with
-- the date mask whose literals are not kept) or "YYYY-MM-DD". Null when it is none of these or
-- not a calendar date.
CREATE OR REPLACE FUNCTION kerva_fin.complemento_data(p_complemento text) RETURNS date
  LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
  AS $$
DECLARE
  t text := trim(p_complemento);
  m text[];
BEGIN
  m := regexp_match(t, '^([0-9]{2})/?([0-9]{2})/?([0-9]{4})$');
  IF m IS NOT NULL THEN
    RETURN make_date(CAST(m[3] AS integer), CAST(m[2] AS integer), CAST(m[1] AS integer));
  END IF;
  m := regexp_match(t, '^([0-9]{4})-([0-9]{2})-([0-9]{2})$');
  IF m IS NOT NULL THEN
    RETURN make_date(CAST(m[1] AS integer), CAST(m[2] AS integer), CAST(m[3] AS integer));
  END IF;
  RETURN NULL;
EXCEPTION
  WHEN datetime_field_overflow OR invalid_datetime_format OR numeric_value_out_of_range THEN
    RETURN NULL;
END $$;

-- The title rule. An occurrence whose type has ATUALIZA_TITULO 1 and takes a complement
-- (COMPLEMENTO 1) changes one column of its title:
--
--   TIPO_COMPLEMENTO  CAMPO_MODIFICACAO  title column          change
--   'D'               any                DATA_VENCIMENTO       becomes the complement's date
--   'N'               'D'                DESPESAS              TIPO_MODIFICACAO 'N': becomes the
--   'N'               'J'                VALOR_JUROS           complement; otherwise the
--   'N'               'V'                VALOR                 complement is added
--   'C'               'U'                NUMERO_TITULO         becomes the complement (trimmed)
--   'C'               'R'                NUMERO_TITULO_BANCO
--
-- Any other title-updating type changes nothing. Rebates ('N', 'A') are left to the detail
-- screen, which keeps ABATIMENTO equal to their sum when it saves the title
-- (kerva_fin.pkg_titulo_pagar__abatimento_ocorrencias): the open value must not move when an
-- occurrence is recorded, because the DDA linking records its discount occurrence and then
-- compares the title's open value with the DDA document to decide whether the user needs the
-- right to link a title of a similar value.
--
-- The occurrence keeps what it did (CAMPO_ATUALIZADO, VALOR_ANTERIOR, VALOR_ATUALIZADO).
-- Deleting it undoes that: a number loses again the difference the occurrence made (so amounts
-- can be removed in any order); a date or text goes back to the value before, unless the title
-- no longer holds the value the occurrence gave it (a later change then stands, and undoing that
-- later one goes back to the value before both). Changing an occurrence's type, title or
-- complement undoes the old change and applies the new one. A date complement of a
-- title-updating type that is not a date is refused.
--
-- The numeric check. A complement of a type with TIPO_COMPLEMENTO 'N' that takes a complement
-- must be a plain decimal with a dot and two decimals ("12.50"); anything else is refused with
-- a message that names the type and the value.

-- Title column that an occurrence type changes, and whether it adds to it; null when none.
CREATE OR REPLACE FUNCTION kerva_fin.ocorrencia_pagar_campo_titulo(o kerva_fin.ocorrencia_pagar,
                                                                   OUT campo text, OUT soma boolean)
  LANGUAGE sql IMMUTABLE
  AS $$
    SELECT CASE
             WHEN o.atualiza_titulo IS DISTINCT FROM 1 OR o.complemento IS DISTINCT FROM 1 THEN NULL
             WHEN o.tipo_complemento = 'D' THEN 'data_vencimento'
             WHEN o.tipo_complemento = 'N' THEN
               CASE o.campo_modificacao WHEN 'D' THEN 'despesas' WHEN 'J' THEN 'valor_juros'
                                        WHEN 'V' THEN 'valor' END
             WHEN o.tipo_complemento = 'C' THEN
               CASE o.campo_modificacao WHEN 'U' THEN 'numero_titulo' WHEN 'R' THEN 'numero_titulo_banco' END
           END,
           o.tipo_complemento = 'N' AND o.tipo_modificacao IS DISTINCT FROM 'N'
  $$;

CREATE OR REPLACE FUNCTION kerva_fin.historico_ocorrencia_verifica() RETURNS trigger
  LANGUAGE plpgsql AS $$
DECLARE
  o         kerva_fin.ocorrencia_pagar%ROWTYPE;
  alvo      record;
  mudou     boolean := TG_OP = 'INSERT';
  atual     text;
  novo      text;
  data_nova date;
BEGIN
  IF TG_OP = 'UPDATE' THEN
    mudou := NEW.id_ocorrencia_pagar IS DISTINCT FROM OLD.id_ocorrencia_pagar
          OR NEW.sequencial_titulo_pagar IS DISTINCT FROM OLD.sequencial_titulo_pagar
          OR NEW.complemento IS DISTINCT FROM OLD.complemento;
    IF NOT mudou THEN
      RETURN NEW;
    END IF;
  END IF;
  SELECT * INTO o FROM kerva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = NEW.id_ocorrencia_pagar;
  IF NOT FOUND THEN
    RETURN NEW; -- the foreign key refuses it
  END IF;

  IF o.tipo_complemento = 'N' AND o.complemento = 1 AND NEW.complemento !~ '^[0-9]+\.[0-9]{2}$' THEN
    RAISE EXCEPTION 'O complemento da ocorrência "%" deve ser um valor no formato 0.00 (ponto como separador decimal, duas casas decimais, sem separador de milhar): "%" não é aceito.',
      o.descricao, NEW.complemento
      USING ERRCODE = 'check_violation';
  END IF;

  NEW.campo_atualizado := NULL;
  NEW.valor_anterior := NULL;
  NEW.valor_atualizado := NULL;
  alvo := kerva_fin.ocorrencia_pagar_campo_titulo(o);
  IF alvo.campo IS NULL THEN
    RETURN NEW;
  END IF;

  IF alvo.campo = 'data_vencimento' THEN
    data_nova := kerva_fin.complemento_data(NEW.complemento);
    IF data_nova IS NULL THEN
      RAISE EXCEPTION 'O complemento da ocorrência "%" deve ser uma data (DD/MM/AAAA): "%" não é aceito.',
        o.descricao, NEW.complemento
        USING ERRCODE = 'check_violation';
    END IF;
    novo := to_char(data_nova, 'YYYY-MM-DD');
    EXECUTE 'SELECT to_char(data_vencimento, ''YYYY-MM-DD'') FROM kerva_fin.titulo_pagar
              WHERE sequencial_titulo_pagar = $1 FOR UPDATE'
      INTO atual USING NEW.sequencial_titulo_pagar;
  ELSE
    EXECUTE format('SELECT CAST(%I AS text) FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = $1 FOR UPDATE',
                   alvo.campo)
      INTO atual USING NEW.sequencial_titulo_pagar;
  END IF;

  -- the value before, as it will be once the old change (same title and column) is undone
  IF TG_OP = 'UPDATE' AND OLD.campo_atualizado = alvo.campo
     AND OLD.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar THEN
    IF alvo.campo IN ('despesas', 'valor_juros', 'valor') THEN
      atual := CAST(CAST(atual AS numeric) - (CAST(OLD.valor_atualizado AS numeric)
                                            - CAST(OLD.valor_anterior AS numeric)) AS text);
    ELSIF atual IS NOT DISTINCT FROM OLD.valor_atualizado THEN
      atual := OLD.valor_anterior;
    END IF;
  END IF;

  IF alvo.campo IN ('despesas', 'valor_juros', 'valor') THEN
    atual := COALESCE(atual, '0');
    novo := CAST(CASE WHEN alvo.soma THEN CAST(atual AS numeric) + CAST(NEW.complemento AS numeric)
                      ELSE CAST(NEW.complemento AS numeric) END AS text);
  ELSIF alvo.campo <> 'data_vencimento' THEN
    novo := trim(NEW.complemento);
  END IF;
  NEW.campo_atualizado := alvo.campo;
  NEW.valor_anterior := atual;
  NEW.valor_atualizado := novo;
  RETURN NEW;
END $$;

-- Applies (sinal 1) or undoes (sinal -1) the change an occurrence (p_id) recorded. Undoing a
-- date or text change that a later occurrence replaced leaves the title alone and hands the
-- value before to that later occurrence, so that undoing it in turn goes back past both.
CREATE OR REPLACE FUNCTION kerva_fin.historico_ocorrencia_aplica(p_id numeric, p_sequencial_titulo_pagar numeric,
                                                                 p_campo text, p_anterior text, p_atualizado text,
                                                                 p_sinal integer)
  RETURNS void
  LANGUAGE plpgsql AS $$
DECLARE
  linhas integer;
BEGIN
  IF p_campo IS NULL THEN
    RETURN;
  ELSIF p_campo IN ('despesas', 'valor_juros', 'valor') THEN
    EXECUTE format('UPDATE kerva_fin.titulo_pagar SET %1$I = COALESCE(%1$I, 0) + $2 WHERE sequencial_titulo_pagar = $1',
                   p_campo)
      USING p_sequencial_titulo_pagar,
            p_sinal * (CAST(p_atualizado AS numeric) - CAST(COALESCE(p_anterior, '0') AS numeric));
    RETURN;
  END IF;

  IF p_sinal > 0 THEN
    IF p_campo = 'data_vencimento' THEN
      UPDATE kerva_fin.titulo_pagar SET data_vencimento = CAST(p_atualizado AS date)
       WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    ELSE
      EXECUTE format('UPDATE kerva_fin.titulo_pagar SET %1$I = $2 WHERE sequencial_titulo_pagar = $1', p_campo)
        USING p_sequencial_titulo_pagar, p_atualizado;
    END IF;
    RETURN;
  END IF;

  IF p_campo = 'data_vencimento' THEN
    UPDATE kerva_fin.titulo_pagar SET data_vencimento = CAST(p_anterior AS date)
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND to_char(data_vencimento, 'YYYY-MM-DD') = p_atualizado AND p_anterior IS NOT NULL;
  ELSE
    EXECUTE format('UPDATE kerva_fin.titulo_pagar SET %1$I = $2 WHERE sequencial_titulo_pagar = $1 AND %1$I = $3
                     AND $2 IS NOT NULL', p_campo)
      USING p_sequencial_titulo_pagar, p_anterior, p_atualizado;
  END IF;
  GET DIAGNOSTICS linhas = ROW_COUNT;
  IF linhas = 0 THEN
    UPDATE kerva_fin.historico_ocorrencia h SET valor_anterior = p_anterior
     WHERE h.id_historico_ocorrencia = (
             SELECT n.id_historico_ocorrencia FROM kerva_fin.historico_ocorrencia n
              WHERE n.sequencial_titulo_pagar = p_sequencial_titulo_pagar AND n.campo_atualizado = p_campo
                AND n.valor_anterior = p_atualizado AND n.id_historico_ocorrencia <> p_id
              ORDER BY n.data_criacao, n.id_historico_ocorrencia
              LIMIT 1);
  END IF;
END $$;

CREATE OR REPLACE FUNCTION kerva_fin.historico_ocorrencia_atualiza_titulo() RETURNS trigger
  LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    IF TG_OP = 'DELETE' OR NEW.id_ocorrencia_pagar IS DISTINCT FROM OLD.id_ocorrencia_pagar
       OR NEW.sequencial_titulo_pagar IS DISTINCT FROM OLD.sequencial_titulo_pagar
       OR NEW.complemento IS DISTINCT FROM OLD.complemento THEN
      PERFORM kerva_fin.historico_ocorrencia_aplica(OLD.id_historico_ocorrencia, OLD.sequencial_titulo_pagar,
                                                    OLD.campo_atualizado,
                                                    OLD.valor_anterior, OLD.valor_atualizado, -1);
    ELSE
      RETURN NULL;
    END IF;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    PERFORM kerva_fin.historico_ocorrencia_aplica(NEW.id_historico_ocorrencia, NEW.sequencial_titulo_pagar,
                                                  NEW.campo_atualizado,
                                                  NEW.valor_anterior, NEW.valor_atualizado, 1);
  END IF;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS historico_ocorrencia_verifica ON kerva_fin.historico_ocorrencia;
CREATE TRIGGER historico_ocorrencia_verifica
  BEFORE INSERT OR UPDATE ON kerva_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION kerva_fin.historico_ocorrencia_verifica();

-- after the row is really written (an insert skipped by ON CONFLICT changes nothing)
DROP TRIGGER IF EXISTS historico_ocorrencia_atualiza_titulo ON kerva_fin.historico_ocorrencia;
CREATE TRIGGER historico_ocorrencia_atualiza_titulo
  AFTER INSERT OR UPDATE OR DELETE ON kerva_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION kerva_fin.historico_ocorrencia_atualiza_titulo();

GRANT EXECUTE ON FUNCTION kerva_fin.pkg_ocorrencia_pagar__permissao_usuario(numeric),
  kerva_fin.complemento_data(text) TO kerva_user;
