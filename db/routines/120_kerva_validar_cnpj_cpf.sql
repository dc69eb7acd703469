-- CPF and CNPJ check digits on the server.
--
-- kerva.validar_cnpj_cpf(documento): 1 when the text is a valid CPF (11 digits) or CNPJ
-- (14 digits) by its two check digits, else 0. Punctuation ('.', '-', '/', blanks) is ignored;
-- any other character, another number of digits, a number of one repeated digit, an empty
-- text and null give 0.
CREATE OR REPLACE FUNCTION kerva.validar_cnpj_cpf(documento text) RETURNS numeric
  LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
  AS $$
DECLARE
  d     text;
  n     integer;
  soma  integer;
  dig   integer;
  pesos integer[];
BEGIN
  IF documento IS NULL OR documento !~ '^[0-9./ -]*$' THEN
    RETURN 0;
  END IF;
  d := kerva.so_numero(documento);
  n := length(d);
  IF n NOT IN (11, 14) OR d ~ '^(.)\1*$' THEN
    RETURN 0;
  END IF;
  FOR k IN 1..2 LOOP
    -- the first check digit covers the n - 2 digits before it, the second also the first
    IF n = 11 THEN
      pesos := ARRAY(SELECT g FROM generate_series(9 + k, 2, -1) g);
    ELSE
      pesos := CASE k WHEN 1 THEN ARRAY[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]
                      ELSE ARRAY[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2] END;
    END IF;
    soma := 0;
    FOR i IN 1..array_length(pesos, 1) LOOP
      soma := soma + CAST(substr(d, i, 1) AS integer) * pesos[i];
    END LOOP;
    dig := soma % 11;
    dig := CASE WHEN dig < 2 THEN 0 ELSE 11 - dig END;
    IF dig <> CAST(substr(d, n - 2 + k, 1) AS integer) THEN
      RETURN 0;
    END IF;
  END LOOP;
  RETURN 1;
END $$;

GRANT EXECUTE ON FUNCTION kerva.validar_cnpj_cpf(text) TO kerva_user;
