-- Academic schema: the enrolments that a payable title of origin C ("Acadêmico") names in its
-- DOCUMENTO, with the student, the series and the course (a course belongs to a company).

CREATE TABLE IF NOT EXISTS kerva_acad.curso (
  id_curso        numeric(10) PRIMARY KEY,
  codigo_empresa  numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  descricao       varchar(100) NOT NULL
);

CREATE TABLE IF NOT EXISTS kerva_acad.serie (
  id_serie   numeric(10) PRIMARY KEY,
  id_curso   numeric(10) NOT NULL REFERENCES kerva_acad.curso,
  descricao  varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS kerva_acad.pessoa (
  id_pessoa  numeric(10) PRIMARY KEY,
  codigo     varchar(20),
  nome       varchar(100) NOT NULL,
  cpf        varchar(20)
);

-- situacao: A active, C cancelled, T transferred, F finished
CREATE TABLE IF NOT EXISTS kerva_acad.matricula (
  id_matricula  numeric(10) PRIMARY KEY,
  ano           numeric(4) NOT NULL,
  id_pessoa     numeric(10) NOT NULL REFERENCES kerva_acad.pessoa,
  id_serie      numeric(10) NOT NULL REFERENCES kerva_acad.serie,
  situacao      varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'C', 'T', 'F'))
);
CREATE INDEX IF NOT EXISTS matricula_serie ON kerva_acad.matricula (id_serie);

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_acad TO kerva_user;
