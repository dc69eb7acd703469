-- Materials schema: suppliers and entry notes.

CREATE TABLE IF NOT EXISTS kerva_mat.fornecedor (
  codigo_fornecedor          numeric(10) PRIMARY KEY,
  razao_social               varchar(100) NOT NULL,
  nome_fantasia              varchar(100),
  cgc                        varchar(20),
  cgc_matriz                 varchar(20),
  tipo_pessoa                varchar(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
  situacao                   varchar(1) NOT NULL DEFAULT 'A',
  id_entidade                numeric(10) REFERENCES kerva_ven.entidade,
  codigo_banco               numeric(4),
  codigo_agencia             varchar(10),
  digito_agencia             varchar(2),
  conta_corrente_fornecedor  varchar(20),
  digito_conta_corrente      varchar(2),
  tipo_chave                 varchar(2),
  chave_pix                  varchar(100),
  endereco                   varchar(100),
  cidade                     varchar(60),
  uf                         varchar(2)
);
-- Supplier group lookups by CNPJ root (first 8 digits), of the CNPJ and of the head office's:
-- equality on SUBSTR(kerva.so_numero(x), 1, 8) and prefix LIKE on kerva.so_numero(x) both
-- use an index.
CREATE INDEX IF NOT EXISTS fornecedor_raiz_cgc
  ON kerva_mat.fornecedor (substr(kerva.so_numero(cgc), 1, 8));
CREATE INDEX IF NOT EXISTS fornecedor_raiz_cgc_matriz
  ON kerva_mat.fornecedor (substr(kerva.so_numero(cgc_matriz), 1, 8));
CREATE INDEX IF NOT EXISTS fornecedor_cgc_prefixo
  ON kerva_mat.fornecedor (kerva.so_numero(cgc) text_pattern_ops);
CREATE INDEX IF NOT EXISTS fornecedor_cgc_matriz_prefixo
  ON kerva_mat.fornecedor (kerva.so_numero(cgc_matriz) text_pattern_ops);

CREATE TABLE IF NOT EXISTS kerva_mat.nota_entrada (
  sequencial_nota_entrada  numeric(10) PRIMARY KEY,
  codigo_empresa           numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_fornecedor        numeric(10) REFERENCES kerva_mat.fornecedor,
  nota_entrada             numeric(10) NOT NULL,
  especie                  varchar(5),
  serie                    varchar(3),
  id_modelo_documento_efd  numeric(10) REFERENCES kerva_fis.modelo_documento_efd,
  valor_total_nota         numeric(15,2),
  data_emissao             date,
  data_entrada             date,
  origem                   varchar(1)
);

CREATE TABLE IF NOT EXISTS kerva_mat.vencimentos_nota (
  sequencial_nota_entrada  numeric(10) NOT NULL REFERENCES kerva_mat.nota_entrada,
  sequencial_titulo_pagar  numeric(10) NOT NULL,
  data_vencimento          date,
  valor                    numeric(15,2),
  PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_mat TO kerva_user;
