-- Financial schema: banks and boleto layouts, payable titles and their child rows, electronic
-- payments and the DDA files.

CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_importacao_dda;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_importacao_dda_item;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_titulo_pagar;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_historico_ocorrencia;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_config_boleto;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_custo_titulo_pagar;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_titulo_pagar_anexos;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_titulo_pagar_modalidade;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_pagamento_titulo;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_pagamento_eletronico;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_item_pagamento_eletronico;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_parametro_eletronico_dda;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_parametro_dda_usuario;

-- ---------------------------------------------------------------------------------------------
-- Banks and boleto layouts
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva_fin.banco (
  codigo_banco                  numeric(4) PRIMARY KEY CHECK (codigo_banco >= 0),
  nome                          varchar(60) NOT NULL,
  home_page                     varchar(100),
  quantidade_linhas             numeric(4) NOT NULL DEFAULT 0,
  largura                       numeric(4) NOT NULL DEFAULT 0,
  impressao_oitavos             numeric(4) NOT NULL DEFAULT 0,
  linha_valor                   numeric(4) NOT NULL DEFAULT 0,
  linha_extenso1                numeric(4) NOT NULL DEFAULT 0,
  linha_extenso2                numeric(4) NOT NULL DEFAULT 0,
  linha_nominal                 numeric(4) NOT NULL DEFAULT 0,
  linha_data                    numeric(4) NOT NULL DEFAULT 0,
  quantidade_cheques            numeric(4) NOT NULL DEFAULT 1,
  coluna_valor                  numeric(4) NOT NULL DEFAULT 0,
  coluna_valor_cheque2          numeric(4) NOT NULL DEFAULT 0,
  coluna_extenso1               numeric(4) NOT NULL DEFAULT 0,
  coluna_extenso1_cheque2       numeric(4) NOT NULL DEFAULT 0,
  coluna_extenso2               numeric(4) NOT NULL DEFAULT 0,
  coluna_extenso2_cheque2       numeric(4) NOT NULL DEFAULT 0,
  coluna_nominal                numeric(4) NOT NULL DEFAULT 0,
  coluna_nominal_cheque2        numeric(4) NOT NULL DEFAULT 0,
  coluna_data                   numeric(4) NOT NULL DEFAULT 0,
  coluna_data_cheque2           numeric(4) NOT NULL DEFAULT 0,
  coluna_valor_cheque3          numeric(4) NOT NULL DEFAULT 0,
  coluna_extenso1_cheque3       numeric(4) NOT NULL DEFAULT 0,
  coluna_extenso2_cheque3       numeric(4) NOT NULL DEFAULT 0,
  coluna_nominal_cheque3        numeric(4) NOT NULL DEFAULT 0,
  coluna_data_cheque3           numeric(4) NOT NULL DEFAULT 0,
  linha_ano                     numeric(4) NOT NULL DEFAULT 0,
  coluna_ano                    numeric(4) NOT NULL DEFAULT 0,
  coluna_ano_cheque2            numeric(4) NOT NULL DEFAULT 0,
  coluna_ano_cheque3            numeric(4) NOT NULL DEFAULT 0,
  sequencial_conta_corrente     numeric(10),
  taxa                          numeric(15,2),
  endereco                      varchar(100),
  cidade                        varchar(60),
  cep                           varchar(9),
  sequencial_conta_garantida    numeric(10),
  incide_fluxo                  numeric(1),
  sequencial_conta_cobranca     numeric(10),
  procedure_imprime_boleto      varchar(100),
  -- electronic payment: the remittance program (null: the bank takes no electronic payments)
  -- and the file layout ("CNAB 240" or another)
  remessa_pagamento_eletronico  varchar(100),
  leiaute_pagfor                varchar(20)
);

-- Bar-code types (bank slip, utility bill, ...)
CREATE TABLE IF NOT EXISTS kerva_fin.tipo_codbar (
  id_tipo_codbar  numeric(10) PRIMARY KEY,
  descricao       varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS kerva_fin.config_boleto (
  sequencial_config_boleto  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_config_boleto'),
  ordem                     numeric(5) NOT NULL DEFAULT 0,
  codigo_banco              numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  nome_campo                varchar(30) NOT NULL,
  posicao                   numeric(3) NOT NULL CHECK (posicao >= 1),
  tamanho                   numeric(3) NOT NULL CHECK (tamanho >= 1),
  descricao                 varchar(60),
  tipo                      numeric(1) NOT NULL DEFAULT 0 CHECK (tipo IN (0, 1)),
  id_tipo_codbar            numeric(10) REFERENCES kerva_fin.tipo_codbar
);
CREATE INDEX IF NOT EXISTS config_boleto_banco ON kerva_fin.config_boleto (codigo_banco, tipo, nome_campo);

CREATE OR REPLACE VIEW kerva_fin.v_config_boleto AS
  SELECT c.sequencial_config_boleto, c.ordem, c.codigo_banco, c.nome_campo, c.posicao, c.tamanho,
         c.descricao, c.tipo, c.id_tipo_codbar
    FROM kerva_fin.config_boleto c;

-- ---------------------------------------------------------------------------------------------
-- Title reference data
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva_fin.indice (
  codigo_indice  numeric(4) PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  cifra          varchar(5),
  mascara        varchar(30)
);

CREATE TABLE IF NOT EXISTS kerva_fin.especie_titulo (
  sequencial_especie_titulo  numeric(10) PRIMARY KEY,
  codigo_especie             varchar(5) NOT NULL UNIQUE,
  descricao                  varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS kerva_fin.especie_titulo_usuario (
  id_especie_titulo  numeric(10) NOT NULL REFERENCES kerva_fin.especie_titulo ON DELETE CASCADE,
  usuario            varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  PRIMARY KEY (id_especie_titulo, usuario)
);

-- Per-company financial parameters
CREATE TABLE IF NOT EXISTS kerva_fin.parametros (
  codigo_empresa          numeric(4) PRIMARY KEY REFERENCES kerva_fis.empresa,
  altera_titulo_pagar     numeric(1) NOT NULL DEFAULT 0,
  dias_minimo_vencimento  numeric(4) NOT NULL DEFAULT 0
);

-- ---------------------------------------------------------------------------------------------
-- Payable titles
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva_fin.titulo_pagar (
  sequencial_titulo_pagar        numeric(10) PRIMARY KEY,
  codigo_empresa                 numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_empresa_local           numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  sequencial_especie_titulo      numeric(10) REFERENCES kerva_fin.especie_titulo,
  numero_titulo                  varchar(30) NOT NULL,
  numero_titulo_banco            varchar(30) NOT NULL DEFAULT '.',
  origem                         varchar(1) CHECK (origem IN ('M', 'T', 'A', 'D', 'P', 'C', 'O', 'L')),
  codigo_fornecedor              numeric(10) REFERENCES kerva_mat.fornecedor,
  codigo_cliente                 numeric(10),
  codigo_favorecido              numeric(10) REFERENCES kerva_mat.fornecedor,
  id_conta_corrente_entidade     numeric(10),
  data_emissao                   date NOT NULL,
  data_vencimento_original       date,
  data_vencimento                date NOT NULL,
  valor                          numeric(15,2) NOT NULL CHECK (valor >= 0),
  codigo_indice                  numeric(4) REFERENCES kerva_fin.indice,
  multa                          numeric(15,2) NOT NULL DEFAULT 0,
  juros_multa                    numeric(15,4) NOT NULL DEFAULT 0,
  mora_diaria                    numeric(15,2) NOT NULL DEFAULT 0,
  juros_mora                     numeric(15,4) NOT NULL DEFAULT 0,
  valor_juros                    numeric(15,2) NOT NULL DEFAULT 0,
  desconto                       numeric(15,2),
  tipo_desconto                  varchar(1) CHECK (tipo_desconto IN ('P', 'V')),
  data_desconto                  date,
  desconto_diario                numeric(15,2) NOT NULL DEFAULT 0,
  abatimento                     numeric(15,2) NOT NULL DEFAULT 0,
  despesas                       numeric(15,2) NOT NULL DEFAULT 0,
  taxa_boleto                    numeric(15,2),
  valor_carteira                 numeric(15,2),
  valor_documento                numeric(15,2) NOT NULL DEFAULT 0,
  data_fechamento_cambio         date,
  valor_fechamento_cambio        numeric(15,4) NOT NULL DEFAULT 0,
  id_contrato_cambio             numeric(10),
  id_contrato                    numeric(10),
  documento                      varchar(30),
  codigo_banco                   numeric(4) REFERENCES kerva_fin.banco,
  observacao                     varchar(1024),
  observacao_pagfor              varchar(40),
  modalidade_pagamento           varchar(2) NOT NULL DEFAULT '00',
  codigo_banco_fornecedor        numeric(4),
  codigo_agencia_fornecedor      varchar(10),
  digito_agencia_fornecedor      varchar(2),
  conta_corrente_fornecedor      varchar(20),
  digito_conta_fornecedor        varchar(2),
  tipo_conta                     varchar(2),
  tipo_documento                 varchar(5),
  finalidade_doc                 varchar(5),
  instrucao                      varchar(40),
  carteira                       varchar(3),
  fator_vencimento               varchar(4),
  campo_livre                    varchar(25),
  digito_codigo_barra            varchar(1),
  nosso_numero                   varchar(20),
  razao_social_favorecido        varchar(100),
  tipo_pessoa_favorecido         varchar(1),
  cnpj_cpf_favorecido            varchar(20),
  codigo_objeto_custo            varchar(20),
  codigo_empenho                 varchar(20),
  codigo_usuario                 numeric(10),
  usuario_criacao                varchar(30),
  sequencial_nota_entrada        numeric(10) REFERENCES kerva_mat.nota_entrada,
  id_adiantamento_fornecedor     numeric(10),
  sequencial_romaneio            numeric(10),
  compra_gado_aprovada           numeric(1),
  id_boletim_ocorrencia_dev      numeric(10),
  id_boletim_ocorrencia_gnre     numeric(10),
  sequencial_tributacao_entrada  numeric(10),
  id_cte_viagem                  numeric(10),
  situacao_aprovacao             varchar(1) NOT NULL DEFAULT 'N' CHECK (situacao_aprovacao IN ('N', 'V', 'A', 'R')),
  data_baixa                     date,
  valor_pago                     numeric(15,2),
  usuario_baixa                  varchar(30),
  codigo_tipo_baixa              numeric(4),
  pedido_cheque                  numeric(1),
  numero_recno_dataflex          numeric(10),
  data_integracao                date,
  data_envio                     date,
  data_criacao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario_redirecionamento       varchar(30),
  data_redirecionamento          timestamp(0),
  usuario_aprovacao_pagto        varchar(30),
  data_aprovacao_pagto           timestamp(0),
  status_pagfor                  varchar(2),
  data_baixa_pagfor              date,
  ano_nosso_numero               numeric(4),
  justificativa                  varchar(1024),
  finalidade_cheque              varchar(100),
  finalidade_titulo              varchar(100),
  codigo_representante           numeric(10),
  excluir_fluxo_caixa            numeric(1),
  id_integracao_contabil         numeric(10),
  titulo_icms_frete              numeric(1),
  pagamento_antecipado_liberado  numeric(1)
);
-- Pre-match of an imported DDA item: open title of a supplier, same value and original due date.
CREATE INDEX IF NOT EXISTS titulo_pagar_pre_vinculo
  ON kerva_fin.titulo_pagar (codigo_fornecedor, valor, data_vencimento_original)
  WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor ON kerva_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_vencimento
  ON kerva_fin.titulo_pagar (codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota_entrada
  ON kerva_fin.titulo_pagar (sequencial_nota_entrada) WHERE sequencial_nota_entrada IS NOT NULL;

-- Payments of a title: valor is the part of the title that the payment settles.
CREATE TABLE IF NOT EXISTS kerva_fin.pagamento_titulo (
  sequencial_pagamento_titulo  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_pagamento_titulo'),
  sequencial_titulo_pagar      numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  data                         date NOT NULL,
  valor                        numeric(15,2) NOT NULL,
  acrescimo1                   numeric(15,2) NOT NULL DEFAULT 0,
  acrescimo2                   numeric(15,2) NOT NULL DEFAULT 0,
  desconto1                    numeric(15,2) NOT NULL DEFAULT 0,
  desconto2                    numeric(15,2) NOT NULL DEFAULT 0,
  valor_liquido                numeric(15,2),
  usuario                      varchar(30),
  data_criacao                 timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo
  ON kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data);

-- Due-date releases: a user allowed a title with a short term
CREATE TABLE IF NOT EXISTS kerva_fin.liberacao_vencimento_pagar (
  codigo_empresa     numeric(4) NOT NULL,
  codigo_fornecedor  numeric(10) NOT NULL,
  numero_titulo      varchar(30) NOT NULL,
  usuario_liberado   varchar(30) NOT NULL,
  data_vencimento    date NOT NULL,
  usuario            varchar(30),
  data               timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, data_vencimento)
);

-- ---------------------------------------------------------------------------------------------
-- Occurrences
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva_fin.ocorrencia_pagar (
  id_ocorrencia_pagar  numeric(5) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  complemento          numeric(1) NOT NULL DEFAULT 0,
  tipo_complemento     varchar(1),
  campo_modificacao    varchar(1),
  tipo_modificacao     varchar(1),
  atualiza_titulo      numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS kerva_fin.historico_ocorrencia (
  id_historico_ocorrencia  numeric(10) PRIMARY KEY,
  id_ocorrencia_pagar      numeric(5) NOT NULL REFERENCES kerva_fin.ocorrencia_pagar,
  sequencial_titulo_pagar  numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  data                     timestamp(0) NOT NULL,
  usuario                  varchar(30),
  complemento              varchar(100) NOT NULL,
  observacao               varchar(1024),
  data_criacao             timestamp(0),
  sequencial_nota_entrada  numeric(10),
  origem                   varchar(1)
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo
  ON kerva_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- ---------------------------------------------------------------------------------------------
-- Payment instructions of a title and electronic payments
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade     numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar        numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  valor                          numeric(15,2),
  modalidade_pagamento           varchar(3),
  razao_social_favorecido        varchar(100),
  tipo_pessoa_favorecido         varchar(1),
  cnpj_cpf_favorecido            varchar(20),
  codigo_banco_fornecedor        numeric(4),
  codigo_agencia_fornecedor      varchar(10),
  digito_agencia_fornecedor      varchar(2),
  conta_corrente_fornecedor      varchar(20),
  digito_conta_fornecedor        varchar(2),
  tipo_documento                 varchar(5),
  campo_livre                    varchar(25),
  finalidade_doc                 varchar(5),
  tipo_conta                     varchar(2),
  instrucao                      varchar(40),
  carteira                       varchar(3),
  valor_documento                numeric(15,2),
  fator_vencimento               varchar(4),
  codigo_banco                   numeric(4),
  digito_codigo_barra            varchar(1),
  nosso_numero                   varchar(20),
  moeda                          varchar(3),
  codigo_empresa_local           numeric(4),
  hora_consulta_saldo            varchar(5),
  codigo_banco_modalidade        numeric(4) REFERENCES kerva_fin.banco,
  codigo_compensacao             varchar(3),
  id_parametro_pagamento_inss    numeric(10) REFERENCES kerva_rh.parametro_pagamento_inss,
  descricao_modalidade           varchar(100),
  tipo_contribuinte              varchar(2),
  id_contribuinte                varchar(20),
  nome_contribuinte              varchar(100),
  codigo_receita_tributo         varchar(10),
  numero_referencia_tributo      varchar(30),
  codigo_divida_ativa            varchar(30),
  inscricao_estadual             varchar(20),
  numero_parcela_notificacao     varchar(20),
  exercicio                      varchar(10),
  renavam                        varchar(20),
  novo_renavam                   varchar(20),
  unidade_federativa             varchar(2),
  codigo_municipio               varchar(10),
  placa                          varchar(10),
  valor_receita_bruta_acumulada  numeric(15,2),
  valor_outras_entidades         numeric(15,2),
  valor_honorario                numeric(15,2),
  pagamento_fgts                 varchar(1),
  id_fgts                        varchar(20),
  numero_lacre_conect_social     varchar(20),
  digito_lacre_conect_social     varchar(2),
  codigo_filial                  varchar(10),
  linha_digitavel_boleto         varchar(48),
  codigo_barra_boleto            varchar(44),
  codigo_indice                  numeric(4),
  id_tipo_codbar                 numeric(10) REFERENCES kerva_fin.tipo_codbar,
  codigo_rastreamento            varchar(30),
  reconhecimento_divida          numeric(2),
  codigo_motivo_alegacao         numeric(4),
  data_vencimento_boleto         date,
  data_pagamento_boleto          date,
  razao_social_pagador           varchar(100),
  tipo_pessoa_pagador            varchar(1),
  cnpj_cpf_pagador               varchar(20),
  razao_social_sacador           varchar(100),
  tipo_pessoa_sacador            varchar(1),
  cnpj_cpf_sacador               varchar(20),
  tipo_chave                     varchar(2),
  chave_pix                      varchar(100),
  pix_qrcode                     varchar(1000),
  indicativo_forma_pagamento     varchar(2),
  comp_tipo_servico              varchar(5),
  finalidade_ted                 varchar(5),
  -- the DDA item from which the DDA update wrote this row (null for rows entered by hand)
  id_importacao_dda_item         numeric(10)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo
  ON kerva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS kerva_fin.pagamento_eletronico (
  sequencial_pagamento  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_pagamento_eletronico'),
  codigo_empresa        numeric(4) REFERENCES kerva_fis.empresa,
  codigo_banco          numeric(4) REFERENCES kerva_fin.banco,
  data                  timestamp(0) NOT NULL
);

CREATE TABLE IF NOT EXISTS kerva_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_item_pagamento_eletronico'),
  sequencial_pagamento          numeric(10) NOT NULL REFERENCES kerva_fin.pagamento_eletronico,
  id_titulo_pagar_modalidade    numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar_modalidade,
  valor                         numeric(15,2),
  retorno                       varchar(1) CHECK (retorno IN ('O', 'R')),
  data_pagamento                date
);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_modalidade
  ON kerva_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);

-- ---------------------------------------------------------------------------------------------
-- DDA
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva_fin.parametro_eletronico_dda (
  id_parametro_eletronico_dda  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_parametro_eletronico_dda'),
  utiliza_dda                  numeric(1) NOT NULL DEFAULT 1 CHECK (utiliza_dda IN (0, 1)),
  tipo_banco                   varchar(2) NOT NULL CHECK (tipo_banco IN ('BR', 'SA')),
  layout                       varchar(10) NOT NULL,
  utiliza_similaridade         numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_similaridade IN (0, 1)),
  margem_valor                 numeric(7,4) NOT NULL DEFAULT 0 CHECK (margem_valor >= 0),
  ocorrencia_desconto          numeric(5) REFERENCES kerva_fin.ocorrencia_pagar,
  ocorrencia_acrescimo         numeric(5) REFERENCES kerva_fin.ocorrencia_pagar
);

CREATE TABLE IF NOT EXISTS kerva_fin.parametro_dda_usuario (
  id_parametro_dda_usuario     numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_parametro_dda_usuario'),
  id_parametro_eletronico_dda  numeric(10) NOT NULL REFERENCES kerva_fin.parametro_eletronico_dda ON DELETE CASCADE,
  usuario                      varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  UNIQUE (id_parametro_eletronico_dda, usuario)
);

-- One imported DDA return file.
CREATE TABLE IF NOT EXISTS kerva_fin.importacao_dda (
  id_importacao_dda      numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_banco           numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  codigo_comunicacao     numeric(10),
  numero_retorno_banco   numeric(10),
  data_importacao        timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  data_arquivo           date NOT NULL,
  codigo_convenio_banco  varchar(20),
  arquivo                text
);
-- The same file (bank, agreement code or else communication code, return number, file date)
-- is stored once, also when two sessions import it at the same time.
CREATE UNIQUE INDEX IF NOT EXISTS importacao_dda_arquivo_unico
  ON kerva_fin.importacao_dda (codigo_banco,
                               (COALESCE(NULLIF(trim(codigo_convenio_banco), ''),
                                         'C' || CAST(codigo_comunicacao AS text))),
                               numero_retorno_banco, data_arquivo) NULLS NOT DISTINCT;
CREATE INDEX IF NOT EXISTS importacao_dda_periodo
  ON kerva_fin.importacao_dda (data_arquivo, codigo_banco, codigo_empresa);

-- One boleto of a DDA file.
CREATE TABLE IF NOT EXISTS kerva_fin.importacao_dda_item (
  id_importacao_dda_item     numeric(10) PRIMARY KEY,
  id_importacao_dda          numeric(10) NOT NULL REFERENCES kerva_fin.importacao_dda,
  sequencial_titulo_pagar    numeric(10) REFERENCES kerva_fin.titulo_pagar,
  tipo_inscricao_fornecedor  numeric(1),
  codigo_fornecedor          numeric(10) REFERENCES kerva_mat.fornecedor,
  cnpj_fornecedor            varchar(15),
  nome_fornecedor            varchar(100),
  cnpj_filial                varchar(4),
  codigo_banco_fornecedor    numeric(4),
  agencia_fornecedor         varchar(5),
  digito_agencia_fornecedor  varchar(2),
  numero_conta_fornecedor    numeric(15),
  digito_conta_fornecedor    varchar(2),
  numero_pagamento           varchar(20),
  carteira                   varchar(3),
  nosso_numero               varchar(20),
  seu_numero                 varchar(20),
  data_vencimento            date,
  data_emissao_doc           date,
  valor_doc                  numeric(15,2),
  valor_pagamento            numeric(15,2),
  valor_desconto             numeric(15,2),
  valor_acrescimo            numeric(15,2),
  tipo_documento             varchar(2),
  numero_nota_fiscal         numeric(10),
  serie_nota_fiscal          varchar(3),
  modalidade_pagamento       varchar(2),
  data_efetivacao_pag        date,
  moeda                      varchar(3),
  situacao_agendamento       varchar(2),
  tipo_movimento             varchar(1),
  codigo_movimento           varchar(2),
  finalidade_doc             numeric(2),
  tipo_conta                 numeric(1),
  reconhecimento_divida      numeric(2),
  codigo_motivo_alegacao     numeric(4),
  digito_codigo_barra        numeric(1),
  campo_livre                varchar(25),
  codigo_barra_boleto        varchar(44),
  id_tipo_codbar             numeric(10) REFERENCES kerva_fin.tipo_codbar,
  fator_vencimento           varchar(4),
  atualizado                 numeric(1) NOT NULL DEFAULT 0 CHECK (atualizado IN (0, 1)),
  id_historico_ocorrencia    numeric(10) REFERENCES kerva_fin.historico_ocorrencia ON DELETE SET NULL
);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'titulo_pagar_modalidade_item_dda_fk') THEN
    ALTER TABLE kerva_fin.titulo_pagar_modalidade ADD CONSTRAINT titulo_pagar_modalidade_item_dda_fk
      FOREIGN KEY (id_importacao_dda_item) REFERENCES kerva_fin.importacao_dda_item;
  END IF;
END $$;
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_item_dda
  ON kerva_fin.titulo_pagar_modalidade (id_importacao_dda_item) WHERE id_importacao_dda_item IS NOT NULL;
CREATE INDEX IF NOT EXISTS importacao_dda_item_arquivo ON kerva_fin.importacao_dda_item (id_importacao_dda);
CREATE INDEX IF NOT EXISTS importacao_dda_item_titulo
  ON kerva_fin.importacao_dda_item (sequencial_titulo_pagar) WHERE sequencial_titulo_pagar IS NOT NULL;
CREATE INDEX IF NOT EXISTS importacao_dda_item_ocorrencia
  ON kerva_fin.importacao_dda_item (id_historico_ocorrencia) WHERE id_historico_ocorrencia IS NOT NULL;

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_fin TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA kerva_fin TO kerva_user;
