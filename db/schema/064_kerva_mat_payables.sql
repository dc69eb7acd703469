-- Materials objects behind the payable titles: entry-note categories, totals, cost split,
-- attachments, purchase orders delivered and export invoices of a note; the note's split into
-- titles (vencimentos_nota); supplier blocks and account kind; return notes.

CREATE SEQUENCE IF NOT EXISTS kerva_mat.sq_nota_entrada_anexos;
CREATE SEQUENCE IF NOT EXISTS kerva_mat.sq_nota_entrada_custo;
CREATE SEQUENCE IF NOT EXISTS kerva_mat.sq_ordem_compra_entregue;
CREATE SEQUENCE IF NOT EXISTS kerva_mat.sq_fornecedor_bloqueio;
CREATE SEQUENCE IF NOT EXISTS kerva_mat.sq_nota_devolucao_abatimento;

-- Supplier: its account kind ("1" checking, "2" savings), used as the default of a new
-- payment instruction.
ALTER TABLE kerva_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_conta varchar(2);

-- A supplier is blocked while one of its blocks covers the day (kerva_mat.situacao_fornecedor).
CREATE TABLE IF NOT EXISTS kerva_mat.fornecedor_bloqueio (
  id_fornecedor_bloqueio  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_mat.sq_fornecedor_bloqueio'),
  codigo_fornecedor       numeric(10) NOT NULL REFERENCES kerva_mat.fornecedor ON DELETE CASCADE,
  data_bloqueio           date NOT NULL,
  data_desbloqueio        date,
  motivo                  varchar(200),
  usuario                 varchar(30),
  CHECK (data_desbloqueio IS NULL OR data_desbloqueio >= data_bloqueio)
);
CREATE INDEX IF NOT EXISTS fornecedor_bloqueio_fornecedor ON kerva_mat.fornecedor_bloqueio (codigo_fornecedor);

CREATE TABLE IF NOT EXISTS kerva_mat.categoria_nota_entrada (
  codigo_categoria  numeric(4) PRIMARY KEY,
  descricao         varchar(100) NOT NULL
);

ALTER TABLE kerva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_categoria numeric(4)
  REFERENCES kerva_mat.categoria_nota_entrada;
-- The note's total under the name the payable screens read; always equal to VALOR_TOTAL_NOTA,
-- which is the column that is written.
ALTER TABLE kerva_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_total numeric(15,2)
  GENERATED ALWAYS AS (valor_total_nota) STORED;

-- Split of a note's payment into titles: each row names one title and the part of the note it
-- pays (VALOR_PAGO; VALOR is the amount as first entered and is kept).
ALTER TABLE kerva_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);
UPDATE kerva_mat.vencimentos_nota SET valor_pago = valor WHERE valor_pago IS NULL AND valor IS NOT NULL;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'vencimentos_nota_titulo_fk') THEN
    ALTER TABLE kerva_mat.vencimentos_nota ADD CONSTRAINT vencimentos_nota_titulo_fk
      FOREIGN KEY (sequencial_titulo_pagar) REFERENCES kerva_fin.titulo_pagar ON DELETE CASCADE;
  END IF;
END $$;
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo ON kerva_mat.vencimentos_nota (sequencial_titulo_pagar);

-- The cost split of a note, from which its titles' distributions are generated
-- (kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar).
CREATE TABLE IF NOT EXISTS kerva_mat.nota_entrada_custo (
  id_nota_entrada_custo    numeric(10) PRIMARY KEY DEFAULT nextval('kerva_mat.sq_nota_entrada_custo'),
  sequencial_nota_entrada  numeric(10) NOT NULL REFERENCES kerva_mat.nota_entrada ON DELETE CASCADE,
  codigo_empenho           numeric(15) NOT NULL REFERENCES kerva_ger.empenho,
  codigo_objeto_custo      numeric(10) REFERENCES kerva_ger.objeto_custo,
  valor                    numeric(15,2) NOT NULL CHECK (valor >= 0),
  id_historico             numeric(10) REFERENCES kerva_fis.historico
);
CREATE INDEX IF NOT EXISTS nota_entrada_custo_nota ON kerva_mat.nota_entrada_custo (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS kerva_mat.nota_entrada_anexos (
  id_nota_entrada_anexos   numeric(10) PRIMARY KEY DEFAULT nextval('kerva_mat.sq_nota_entrada_anexos'),
  sequencial_nota_entrada  numeric(10) NOT NULL REFERENCES kerva_mat.nota_entrada ON DELETE CASCADE,
  descricao                varchar(250) NOT NULL,
  nome_arquivo             varchar(255) NOT NULL,
  arquivo                  bytea
);
CREATE INDEX IF NOT EXISTS nota_entrada_anexos_nota ON kerva_mat.nota_entrada_anexos (sequencial_nota_entrada);

-- Purchase orders whose deliveries a note received.
CREATE TABLE IF NOT EXISTS kerva_mat.ordem_compra_entregue (
  id_ordem_compra_entregue  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_mat.sq_ordem_compra_entregue'),
  sequencial_nota_entrada   numeric(10) NOT NULL REFERENCES kerva_mat.nota_entrada ON DELETE CASCADE,
  numero_ordem_compra       numeric(10) NOT NULL,
  data_entrega              date
);
CREATE INDEX IF NOT EXISTS ordem_compra_entregue_nota ON kerva_mat.ordem_compra_entregue (sequencial_nota_entrada);

-- Export invoices behind a note (the note's sales-order references).
CREATE TABLE IF NOT EXISTS kerva_mat.nota_entrada_invoice (
  sequencial_nota_entrada  numeric(10) NOT NULL REFERENCES kerva_mat.nota_entrada ON DELETE CASCADE,
  id_invoice               numeric(10) NOT NULL REFERENCES kerva_ven.invoice,
  PRIMARY KEY (sequencial_nota_entrada, id_invoice)
);

-- Return notes (sent back to the supplier) and the rebate they give on a title, settled as an
-- invoice payment (the foreign key of the payment is added with kerva_fin.pagamento_fatura).
CREATE TABLE IF NOT EXISTS kerva_mat.nota_devolucao (
  id_nota_devolucao  numeric(10) PRIMARY KEY,
  codigo_empresa     numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_fornecedor  numeric(10) REFERENCES kerva_mat.fornecedor,
  numero_nota_saida  numeric(10) NOT NULL,
  serie              varchar(3),
  data_emissao       date,
  valor_total        numeric(15,2)
);

CREATE TABLE IF NOT EXISTS kerva_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_mat.sq_nota_devolucao_abatimento'),
  id_nota_devolucao             numeric(10) NOT NULL REFERENCES kerva_mat.nota_devolucao,
  sequencial_titulo_pagar       numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  id_pagamento_fatura           numeric(10),
  valor                         numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS nota_devolucao_abatimento_pagamento
  ON kerva_mat.nota_devolucao_abatimento (id_pagamento_fatura);

GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_mat.fornecedor_bloqueio, kerva_mat.categoria_nota_entrada,
  kerva_mat.nota_entrada_custo, kerva_mat.nota_entrada_anexos, kerva_mat.ordem_compra_entregue,
  kerva_mat.nota_entrada_invoice, kerva_mat.nota_devolucao, kerva_mat.nota_devolucao_abatimento TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA kerva_mat TO kerva_user;
