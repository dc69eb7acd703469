-- Sales schema: the entities (people and companies) behind suppliers and customers.

CREATE TABLE IF NOT EXISTS kerva_ven.entidade (
  id_entidade  numeric(10) PRIMARY KEY,
  nome         varchar(100) NOT NULL,
  cnpj_cpf     varchar(20),
  ativa        numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);

CREATE OR REPLACE VIEW kerva_ven.v_entidade AS
  SELECT e.id_entidade, e.nome, e.cnpj_cpf, e.ativa FROM kerva_ven.entidade e;

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_ven TO kerva_user;
