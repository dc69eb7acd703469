-- Peripherals of a workstation and the company's person kind, read by the payment modality
-- screen.

-- Serial devices of a workstation of a company (the scale's table; the modality screen reads the
-- bar-code reader's port and line settings). estacao is the workstation name in upper case.
-- bits_parada_leitor: 1, 1.5 or 2; paridade_leitor "Nenhum", "Par", "Ímpar", "Marca" or
-- "Espaço"; controle_fluxo_leitor "Nenhum", "Hardware" or "Software".
CREATE TABLE IF NOT EXISTS kerva_pcp.parametro_balanca (
  codigo_empresa         numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  estacao                varchar(30) NOT NULL CHECK (estacao = upper(estacao)),
  porta_balanca          varchar(60),
  porta_leitor           varchar(60),
  bits_segundos_leitor   numeric(6),
  bits_dados_leitor      numeric(1),
  bits_parada_leitor     numeric(2,1),
  paridade_leitor        varchar(10),
  controle_fluxo_leitor  varchar(10),
  PRIMARY KEY (codigo_empresa, estacao)
);

-- "F" or "J", as the payer of a payment instruction is described
ALTER TABLE kerva_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1) NOT NULL DEFAULT 'J';
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'empresa_tipo_pessoa_ck') THEN
    ALTER TABLE kerva_fis.empresa ADD CONSTRAINT empresa_tipo_pessoa_ck CHECK (tipo_pessoa IN ('F', 'J'));
  END IF;
END $$;

GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_pcp.parametro_balanca TO kerva_user;
GRANT USAGE ON SCHEMA kerva_pcp TO kerva_user;
