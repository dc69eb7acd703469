-- A boleto layout row names a type of its own bank (or none: the bank's default type).

CREATE OR REPLACE FUNCTION kerva_fin.config_boleto_confere_tipo() RETURNS trigger
  LANGUAGE plpgsql AS $$
DECLARE
  banco_tipo numeric;
BEGIN
  IF NEW.id_tipo_codbar IS NOT NULL THEN
    SELECT codigo_banco INTO banco_tipo FROM kerva_fin.tipo_codbar WHERE id_tipo_codbar = NEW.id_tipo_codbar;
    IF banco_tipo IS NOT NULL AND banco_tipo <> NEW.codigo_banco THEN
      RAISE EXCEPTION 'O tipo de código de barras % pertence ao banco %, não ao banco %.',
        NEW.id_tipo_codbar, banco_tipo, NEW.codigo_banco
        USING ERRCODE = 'check_violation';
    END IF;
  END IF;
  RETURN NEW;
END $$;

DROP TRIGGER IF EXISTS config_boleto_confere_tipo ON kerva_fin.config_boleto;
CREATE TRIGGER config_boleto_confere_tipo BEFORE INSERT OR UPDATE ON kerva_fin.config_boleto
  FOR EACH ROW EXECUTE FUNCTION kerva_fin.config_boleto_confere_tipo();
