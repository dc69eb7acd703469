-- The text of an imported DDA file (a large file holds tens of megabytes) is compressed with lz4
-- where the server has it: several times faster to write than the default compression and no
-- larger. Rows written before keep their compression; both read the same.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_settings
              WHERE name = 'default_toast_compression' AND 'lz4' = ANY (enumvals)) THEN
    ALTER TABLE kerva_fin.importacao_dda ALTER COLUMN arquivo SET COMPRESSION lz4;
  END IF;
END $$;
