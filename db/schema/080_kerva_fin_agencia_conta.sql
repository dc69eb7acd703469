-- Agencies of the banks, and what the bank register reads of the company's accounts.
--
-- An account belongs to an agency of its bank (sequencial_agencia; the pair agency and bank must
-- agree with conta_corrente.codigo_banco). The bank register offers a bank's accounts through its
-- agencies and keeps the bank's default account in kerva_fin.banco.sequencial_conta_corrente.
-- numero_conta and nome are the account number (the digits of conta) and its name (descricao)
-- under the names the register reads; they follow conta and descricao, which stay the columns to
-- write.
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_agencia;

CREATE TABLE IF NOT EXISTS kerva_fin.agencia (
  sequencial_agencia  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_agencia'),
  codigo_banco        numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  codigo_agencia      varchar(10) NOT NULL,
  digito_agencia      varchar(2),
  nome                varchar(60),
  cidade              varchar(60),
  UNIQUE (codigo_banco, codigo_agencia),
  UNIQUE (sequencial_agencia, codigo_banco)
);

ALTER TABLE kerva_fin.conta_corrente ADD COLUMN IF NOT EXISTS sequencial_agencia numeric(10);
ALTER TABLE kerva_fin.conta_corrente ADD COLUMN IF NOT EXISTS numero_conta numeric(20)
  GENERATED ALWAYS AS (CAST(NULLIF(kerva.so_numero(conta), '') AS numeric(20))) STORED;
ALTER TABLE kerva_fin.conta_corrente ADD COLUMN IF NOT EXISTS nome varchar(100)
  GENERATED ALWAYS AS (descricao) STORED;
CREATE INDEX IF NOT EXISTS conta_corrente_numero ON kerva_fin.conta_corrente (numero_conta);
CREATE INDEX IF NOT EXISTS conta_corrente_agencia ON kerva_fin.conta_corrente (sequencial_agencia);

DO $$
BEGIN
  -- the account's agency is one of the account's bank
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'conta_corrente_agencia_banco') THEN
    ALTER TABLE kerva_fin.conta_corrente ADD CONSTRAINT conta_corrente_agencia_banco
      FOREIGN KEY (sequencial_agencia, codigo_banco) REFERENCES kerva_fin.agencia (sequencial_agencia, codigo_banco);
  END IF;
  -- a bank's default account exists
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'banco_conta_corrente') THEN
    ALTER TABLE kerva_fin.banco ADD CONSTRAINT banco_conta_corrente
      FOREIGN KEY (sequencial_conta_corrente) REFERENCES kerva_fin.conta_corrente;
  END IF;
END $$;

GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_fin.agencia TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON SEQUENCE kerva_fin.sq_agencia TO kerva_user;
