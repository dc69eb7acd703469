-- Livestock schema: cattle purchase settlements (acertos). A settlement gathers entry notes and
-- is paid through payment forms, each of which pays one payable title.

CREATE SEQUENCE IF NOT EXISTS kerva_pec.sq_acerto_forma_pagamento;

CREATE TABLE IF NOT EXISTS kerva_pec.acerto (
  id_acerto             numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_fornecedor     numeric(10) REFERENCES kerva_mat.fornecedor,
  -- the cattle purchase order settled
  id_ordem_compra_gado  numeric(10) NOT NULL,
  data                  date NOT NULL,
  -- advances already paid to the supplier and deducted in the settlement
  valor_adiantamento    numeric(15,2) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS kerva_pec.acerto_nota_fiscal (
  id_acerto                numeric(10) NOT NULL REFERENCES kerva_pec.acerto ON DELETE CASCADE,
  sequencial_nota_entrada  numeric(10) NOT NULL REFERENCES kerva_mat.nota_entrada,
  PRIMARY KEY (id_acerto, sequencial_nota_entrada)
);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_nota ON kerva_pec.acerto_nota_fiscal (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS kerva_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_pec.sq_acerto_forma_pagamento'),
  id_acerto                  numeric(10) NOT NULL REFERENCES kerva_pec.acerto ON DELETE CASCADE,
  sequencial_titulo_pagar    numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  valor                      numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_titulo ON kerva_pec.acerto_forma_pagamento (sequencial_titulo_pagar);

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_pec TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA kerva_pec TO kerva_user;
