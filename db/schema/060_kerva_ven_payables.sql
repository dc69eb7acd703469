-- Sales objects that the payable-title screens read: the customers' sales orders reached from an
-- entry note through its export invoices (the order references shown on the title).

CREATE TABLE IF NOT EXISTS kerva_ven.ordem_venda (
  id_ordem_venda                 numeric(10) PRIMARY KEY,
  numero_ordem_venda             varchar(20) NOT NULL,
  codigo_empresa                 numeric(4) REFERENCES kerva_fis.empresa,
  id_entidade                    numeric(10) REFERENCES kerva_ven.entidade,
  -- the slaughterhouse's and the customer's own references of the order
  numero_referencia_frigorifico  varchar(30),
  numero_referencia_cliente      varchar(30),
  data_emissao                   date
);

-- An export invoice of a sales order.
CREATE TABLE IF NOT EXISTS kerva_ven.invoice (
  id_invoice      numeric(10) PRIMARY KEY,
  numero_invoice  varchar(20) NOT NULL,
  id_ordem_venda  numeric(10) REFERENCES kerva_ven.ordem_venda,
  data_emissao    date
);
CREATE INDEX IF NOT EXISTS invoice_ordem_venda ON kerva_ven.invoice (id_ordem_venda);

GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_ven.ordem_venda, kerva_ven.invoice TO kerva_user;
