-- Human resources schema: employees, whose USERNAME ties a login user to its per-user rights.

CREATE SEQUENCE IF NOT EXISTS kerva_rh.sq_funcionario;

CREATE TABLE IF NOT EXISTS kerva_rh.funcionario (
  codigo_funcionario           numeric(10) PRIMARY KEY DEFAULT nextval('kerva_rh.sq_funcionario'),
  nome                         varchar(100) NOT NULL,
  username                     varchar(30) UNIQUE CHECK (username = upper(username)),
  codigo_empresa               numeric(4) REFERENCES kerva_fis.empresa,
  visualizar_titulo_pagar      numeric(1) NOT NULL DEFAULT 0,
  alterar_distribuicao         numeric(1) NOT NULL DEFAULT 0,
  permite_excluir_distrib_fin  numeric(1) NOT NULL DEFAULT 0,
  permite_excluir_ocorrencia   numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS kerva_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss  numeric(10) PRIMARY KEY,
  codigo                       varchar(10) NOT NULL,
  descricao                    varchar(400)
);

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_rh TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA kerva_rh TO kerva_user;
