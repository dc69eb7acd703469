-- Financial objects of the payable-title screens: customers, favoured parties' bank accounts,
-- contracts and exchange contracts, currency rates, the approval trail, the cost distribution,
-- attachments, occurrence permissions and logistics links, advances and their compensation,
-- the payment history (bank movements, payments, reversals, invoice payments, cancelled
-- electronic payments and settlements), conversions and the receivables that reimburse an
-- advance. Columns that the screens read are added to the tables that exist already.

CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_parametros;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_conta_corrente_entidade;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_contrato;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_contrato_cambio;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_titulo_pagar_aprovacao;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_adiantamento_fornecedor;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_adiantamento_resarcimento;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_pagamento_tit_com_adiantamento;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_titulo_receber;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_recebimento_titulo;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_conta_corrente;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_movimento_bancario;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_estorno_pagamento_titulo;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_pagamento_fatura;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_historico_cancelamento_pagfor;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_historico_cancelamento_baixa;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_conversao_pagar;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_item_conversao_pagar;
CREATE SEQUENCE IF NOT EXISTS kerva_fin.sq_ocorrencia_logistica;

-- ---------------------------------------------------------------------------------------------
-- Parties, contracts, currencies
-- ---------------------------------------------------------------------------------------------

-- Customers; a payable title whose creditor is a customer names it in CODIGO_CLIENTE.
CREATE TABLE IF NOT EXISTS kerva_fin.cliente (
  codigo_cliente  numeric(10) PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  nome_fantasia   varchar(100),
  cgc             varchar(20),
  tipo_pessoa     varchar(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
  id_entidade     numeric(10) REFERENCES kerva_ven.entidade
);

-- Bank accounts kept for an entity (a supplier's entity). ID_ENTIDADE_FAVORECIDO names the
-- party the account pays (favoured party) when it is not the entity itself; the screens
-- reach the favoured supplier as the supplier of that entity (in the demo a supplier's code
-- equals its entity's id). Only accounts with ATIVA 1 are offered.
CREATE TABLE IF NOT EXISTS kerva_fin.conta_corrente_entidade (
  id_conta_corrente_entidade  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_conta_corrente_entidade'),
  id_entidade                 numeric(10) NOT NULL REFERENCES kerva_ven.entidade,
  id_entidade_favorecido      numeric(10) REFERENCES kerva_ven.entidade,
  codigo_banco                numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  agencia                     numeric(5) NOT NULL,
  digito_agencia              varchar(2),
  conta                       numeric(15) NOT NULL,
  digito_conta                varchar(2),
  tipo_conta                  varchar(2),
  tipo_pessoa                 varchar(1) CHECK (tipo_pessoa IN ('F', 'J')),
  ativa                       numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidade
  ON kerva_fin.conta_corrente_entidade (id_entidade, id_entidade_favorecido);

-- Contract types; TIPO "FO" supplier, "DP" expenses, "CG" cattle purchase are the ones a
-- payable title may name. CODIGO_FORNECEDOR_TIT: the supplier of the type's contracts when a
-- contract names none.
CREATE TABLE IF NOT EXISTS kerva_fin.tipo_contrato (
  id_tipo_contrato       numeric(10) PRIMARY KEY,
  descricao              varchar(100) NOT NULL,
  tipo                   varchar(2) NOT NULL,
  codigo_fornecedor_tit  numeric(10) REFERENCES kerva_mat.fornecedor
);

CREATE TABLE IF NOT EXISTS kerva_fin.contrato (
  id_contrato        numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_contrato'),
  id_tipo_contrato   numeric(10) NOT NULL REFERENCES kerva_fin.tipo_contrato,
  codigo_empresa     numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_fornecedor  numeric(10) REFERENCES kerva_mat.fornecedor,
  descricao          varchar(200),
  data_emissao       date NOT NULL,
  data_vencimento    date,
  valor              numeric(15,2) NOT NULL DEFAULT 0
);

-- Exchange contracts. A contract closes (part of) a foreign-currency title at VALOR_CAMBIO;
-- SEQUENCIAL_TITULO_PAGAR names the title, and the title's ID_CONTRATO_CAMBIO the one in use.
CREATE TABLE IF NOT EXISTS kerva_fin.contrato_cambio (
  id_contrato_cambio       numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_contrato_cambio'),
  numero_contrato          varchar(30) NOT NULL,
  codigo_empresa           numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_banco             numeric(4) REFERENCES kerva_fin.banco,
  codigo_indice            numeric(4) NOT NULL REFERENCES kerva_fin.indice,
  sequencial_titulo_pagar  numeric(10) REFERENCES kerva_fin.titulo_pagar,
  data_contrato            date NOT NULL,
  data_liquidacao          date,
  valor_moeda_estrangeira  numeric(15,2),
  valor_cambio             numeric(15,6) NOT NULL CHECK (valor_cambio > 0)
);
CREATE INDEX IF NOT EXISTS contrato_cambio_titulo ON kerva_fin.contrato_cambio (sequencial_titulo_pagar);

-- Rates of an index (currency) by day: how many units of the national currency one unit is
-- worth. Read through kerva_fin.valor_indice.
CREATE TABLE IF NOT EXISTS kerva_fin.indice_valor (
  codigo_indice  numeric(4) NOT NULL REFERENCES kerva_fin.indice,
  data           date NOT NULL,
  valor          numeric(18,8) NOT NULL CHECK (valor > 0),
  PRIMARY KEY (codigo_indice, data)
);

-- Settlement types of payments (CODIGO_TIPO_BAIXA).
CREATE TABLE IF NOT EXISTS kerva_fin.tipo_baixa (
  codigo_tipo_baixa  numeric(4) PRIMARY KEY,
  descricao          varchar(60) NOT NULL
);

-- ---------------------------------------------------------------------------------------------
-- Parameters and title columns
-- ---------------------------------------------------------------------------------------------

-- Per-company parameters: a parameter set's id (ID_PARAMETRO, for the per-commitment rows of
-- kerva_fin.parametros_empenho), the longest term from issue to due date before the screen
-- warns, and the occurrence type that records an advance's compensation.
ALTER TABLE kerva_fin.parametros ADD COLUMN IF NOT EXISTS id_parametro numeric(10)
  NOT NULL DEFAULT nextval('kerva_fin.sq_parametros');
ALTER TABLE kerva_fin.parametros ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(4) NOT NULL DEFAULT 0;
ALTER TABLE kerva_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(5)
  REFERENCES kerva_fin.ocorrencia_pagar;
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'parametros_id_parametro_key') THEN
    ALTER TABLE kerva_fin.parametros ADD CONSTRAINT parametros_id_parametro_key UNIQUE (id_parametro);
  END IF;
END $$;

-- Smallest term (days from issue to due date) of a title whose distribution uses a commitment,
-- per parameter set.
CREATE TABLE IF NOT EXISTS kerva_fin.parametros_empenho (
  id_parametro            numeric(10) NOT NULL REFERENCES kerva_fin.parametros (id_parametro) ON DELETE CASCADE,
  codigo_empenho          numeric(15) NOT NULL REFERENCES kerva_ger.empenho,
  dias_minimo_vencimento  numeric(4) NOT NULL,
  PRIMARY KEY (id_parametro, codigo_empenho)
);

-- The local company (local de cobrança) a user's titles of entry notes take, per company.
CREATE TABLE IF NOT EXISTS kerva_fin.parametro_local_cobranca (
  codigo_empresa        numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  usuario               varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  codigo_empresa_local  numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- Species whose titles must be fully distributed before the detail screen closes.
ALTER TABLE kerva_fin.especie_titulo ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1)
  NOT NULL DEFAULT 0;

-- Approval trail of a title: TIPO V visto, A approval, R rejection.
CREATE TABLE IF NOT EXISTS kerva_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_titulo_pagar_aprovacao'),
  sequencial_titulo_pagar    numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar ON DELETE CASCADE,
  tipo                       varchar(1) NOT NULL CHECK (tipo IN ('V', 'A', 'R')),
  usuario                    varchar(30) NOT NULL,
  data                       timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo
  ON kerva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, data);

-- ---------------------------------------------------------------------------------------------
-- Advances and receivables
-- ---------------------------------------------------------------------------------------------

-- A supplier advance: the title of origin A that paid it names it in ID_ADIANTAMENTO_FORNECEDOR.
CREATE TABLE IF NOT EXISTS kerva_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_adiantamento_fornecedor'),
  codigo_empresa              numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_fornecedor           numeric(10) NOT NULL REFERENCES kerva_mat.fornecedor,
  data                        date NOT NULL,
  valor_adiantamento          numeric(15,2) NOT NULL CHECK (valor_adiantamento >= 0),
  observacao                  varchar(1024)
);

-- Receivables (títulos a receber), here only as far as an advance is reimbursed through them.
CREATE TABLE IF NOT EXISTS kerva_fin.titulo_receber (
  sequencial_titulo_receber  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_titulo_receber'),
  codigo_empresa             numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_cliente             numeric(10) REFERENCES kerva_fin.cliente,
  codigo_fornecedor          numeric(10) REFERENCES kerva_mat.fornecedor,
  numero_titulo              varchar(30) NOT NULL,
  data_emissao               date NOT NULL,
  data_vencimento            date NOT NULL,
  valor                      numeric(15,2) NOT NULL CHECK (valor >= 0),
  abatimento                 numeric(15,2) NOT NULL DEFAULT 0,
  data_baixa                 date
);

-- Receipts of a receivable: valor is the part of the receivable that the receipt settles.
CREATE TABLE IF NOT EXISTS kerva_fin.recebimento_titulo (
  sequencial_recebimento_titulo  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_recebimento_titulo'),
  sequencial_titulo_receber      numeric(10) NOT NULL REFERENCES kerva_fin.titulo_receber,
  data                           date NOT NULL,
  valor                          numeric(15,2) NOT NULL,
  valor_liquido                  numeric(15,2),
  usuario                        varchar(30),
  data_criacao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS recebimento_titulo_titulo ON kerva_fin.recebimento_titulo (sequencial_titulo_receber, data);

-- An advance given back by the supplier through a receivable.
CREATE TABLE IF NOT EXISTS kerva_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_adiantamento_resarcimento'),
  id_adiantamento_fornecedor    numeric(10) NOT NULL REFERENCES kerva_fin.adiantamento_fornecedor,
  sequencial_titulo_receber     numeric(10) NOT NULL REFERENCES kerva_fin.titulo_receber,
  data                          date NOT NULL,
  usuario                       varchar(30)
);
CREATE INDEX IF NOT EXISTS adiantamento_resarcimento_adiantamento
  ON kerva_fin.adiantamento_resarcimento (id_adiantamento_fornecedor);

-- Travel advances are advances too, but their compensation is not shown on the title.
CREATE TABLE IF NOT EXISTS kerva_ven.adiantamento_viagem (
  id_adiantamento_viagem      numeric(10) PRIMARY KEY,
  id_adiantamento_fornecedor  numeric(10) NOT NULL REFERENCES kerva_fin.adiantamento_fornecedor,
  destino                     varchar(100),
  data_saida                  date,
  data_retorno                date
);
CREATE INDEX IF NOT EXISTS adiantamento_viagem_adiantamento
  ON kerva_ven.adiantamento_viagem (id_adiantamento_fornecedor);

-- ---------------------------------------------------------------------------------------------
-- Bank movements and the payment history
-- ---------------------------------------------------------------------------------------------

-- The company's own bank accounts.
CREATE TABLE IF NOT EXISTS kerva_fin.conta_corrente (
  sequencial_conta_corrente  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_conta_corrente'),
  codigo_empresa             numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  codigo_banco               numeric(4) NOT NULL REFERENCES kerva_fin.banco,
  agencia                    varchar(10) NOT NULL,
  digito_agencia             varchar(2),
  conta                      varchar(20) NOT NULL,
  digito_conta               varchar(2),
  descricao                  varchar(100),
  codigo_indice              numeric(4) REFERENCES kerva_fin.indice
);

-- A movement of a bank account. CODIGO_ESPECIE is the movement's kind ("CHQ", "TED", "PIX",
-- "DEB", "EST" for a reversal ...); SITUACAO "C" reconciled, "A" not yet.
CREATE TABLE IF NOT EXISTS kerva_fin.movimento_bancario (
  id_movimento_bancario      numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_movimento_bancario'),
  sequencial_conta_corrente  numeric(10) NOT NULL REFERENCES kerva_fin.conta_corrente,
  data                       date NOT NULL,
  codigo_especie             varchar(5),
  documento                  varchar(30),
  tipo                       varchar(1) NOT NULL CHECK (tipo IN ('D', 'C')),
  valor                      numeric(15,2) NOT NULL,
  situacao                   varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'C')),
  codigo_indice              numeric(4) REFERENCES kerva_fin.indice,
  valor_cambio               numeric(15,6),
  historico                  varchar(200),
  usuario                    varchar(30),
  data_criacao               timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS movimento_bancario_conta ON kerva_fin.movimento_bancario (sequencial_conta_corrente, data);

-- Payments of a title: the bank movement that paid, the settlement type, the payment
-- instruction paid (if any), the payment currency and its rate, the daily discount granted.
ALTER TABLE kerva_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS id_movimento_bancario numeric(10)
  REFERENCES kerva_fin.movimento_bancario;
ALTER TABLE kerva_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(4)
  REFERENCES kerva_fin.tipo_baixa;
ALTER TABLE kerva_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10)
  REFERENCES kerva_fin.titulo_pagar_modalidade;
ALTER TABLE kerva_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS codigo_indice numeric(4)
  REFERENCES kerva_fin.indice;
ALTER TABLE kerva_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS valor_cambio numeric(15,6);
ALTER TABLE kerva_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS desconto_diario numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE kerva_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS observacao varchar(1024);
CREATE INDEX IF NOT EXISTS pagamento_titulo_modalidade
  ON kerva_fin.pagamento_titulo (id_titulo_pagar_modalidade) WHERE id_titulo_pagar_modalidade IS NOT NULL;

-- A reversed payment: the payment's data as they were (the payment row itself is removed when
-- it is reversed), the movement that paid (ID_MOVIMENTO_BANCARIO) and the movement that gave
-- the money back (ID_MOVIMENTO_ESTORNO).
CREATE TABLE IF NOT EXISTS kerva_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_estorno_pagamento_titulo'),
  sequencial_pagamento_titulo  numeric(10) NOT NULL,
  sequencial_titulo_pagar      numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  data                         date NOT NULL,
  valor                        numeric(15,2) NOT NULL,
  acrescimo1                   numeric(15,2) NOT NULL DEFAULT 0,
  acrescimo2                   numeric(15,2) NOT NULL DEFAULT 0,
  desconto1                    numeric(15,2) NOT NULL DEFAULT 0,
  desconto2                    numeric(15,2) NOT NULL DEFAULT 0,
  desconto_diario              numeric(15,2) NOT NULL DEFAULT 0,
  valor_liquido                numeric(15,2),
  codigo_tipo_baixa            numeric(4) REFERENCES kerva_fin.tipo_baixa,
  codigo_indice                numeric(4) REFERENCES kerva_fin.indice,
  valor_cambio                 numeric(15,6),
  usuario                      varchar(30),
  data_criacao                 timestamp(0),
  id_movimento_bancario        numeric(10) REFERENCES kerva_fin.movimento_bancario,
  id_movimento_estorno         numeric(10) REFERENCES kerva_fin.movimento_bancario,
  data_estorno                 timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario_estorno              varchar(30),
  observacao                   varchar(1024)
);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo ON kerva_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- Payments of titles through an invoice (fatura), and a return note's rebate settled that way.
CREATE TABLE IF NOT EXISTS kerva_fin.pagamento_fatura (
  id_pagamento_fatura      numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_pagamento_fatura'),
  sequencial_titulo_pagar  numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  data                     date NOT NULL,
  valor                    numeric(15,2) NOT NULL,
  acrescimo                numeric(15,2) NOT NULL DEFAULT 0,
  desconto                 numeric(15,2) NOT NULL DEFAULT 0,
  valor_liquido            numeric(15,2),
  codigo_tipo_baixa        numeric(4) REFERENCES kerva_fin.tipo_baixa,
  id_movimento_bancario    numeric(10) REFERENCES kerva_fin.movimento_bancario,
  codigo_indice            numeric(4) REFERENCES kerva_fin.indice,
  valor_cambio             numeric(15,6),
  observacao               varchar(1024),
  usuario                  varchar(30),
  data_criacao             timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON kerva_fin.pagamento_fatura (sequencial_titulo_pagar, data);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'nota_devolucao_abatimento_pagamento_fk') THEN
    ALTER TABLE kerva_mat.nota_devolucao_abatimento ADD CONSTRAINT nota_devolucao_abatimento_pagamento_fk
      FOREIGN KEY (id_pagamento_fatura) REFERENCES kerva_fin.pagamento_fatura;
  END IF;
END $$;

-- Payments made with an advance: the advance title SEQUENCIAL_TITULO_ADIANTAMENTO paid
-- VALOR_PAGO of the title SEQUENCIAL_TITULO_PAGAR (whose payment row, if kept, is
-- SEQUENCIAL_PAGAMENTO_TITULO).
CREATE TABLE IF NOT EXISTS kerva_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_pagamento_tit_com_adiantamento'),
  sequencial_titulo_adiantamento     numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  sequencial_titulo_pagar            numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  sequencial_pagamento_titulo        numeric(10) REFERENCES kerva_fin.pagamento_titulo ON DELETE SET NULL,
  data                               date NOT NULL,
  valor_pago                         numeric(15,2) NOT NULL CHECK (valor_pago > 0),
  usuario                            varchar(30),
  data_criacao                       timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  CHECK (sequencial_titulo_adiantamento <> sequencial_titulo_pagar)
);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_adiantamento
  ON kerva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_titulo
  ON kerva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);

-- Electronic payments (PAGFOR) of a title that were sent and then cancelled. The instruction
-- row may be gone since, so its id is kept without a reference.
CREATE TABLE IF NOT EXISTS kerva_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_historico_cancelamento_pagfor'),
  sequencial_titulo_pagar           numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar ON DELETE CASCADE,
  id_titulo_pagar_modalidade        numeric(10),
  sequencial_pagamento              numeric(10),
  codigo_banco                      numeric(4) REFERENCES kerva_fin.banco,
  modalidade_pagamento              varchar(3),
  descricao_modalidade              varchar(100),
  valor                             numeric(15,2),
  data_envio                        timestamp(0),
  data_cancelamento                 timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario                           varchar(30),
  motivo                            varchar(500)
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_pagfor_titulo
  ON kerva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);

-- Settlements of a title that were cancelled: the settlement's data and who cancelled it when.
CREATE TABLE IF NOT EXISTS kerva_fin.historico_cancelamento_baixa (
  id_historico_cancelamento_baixa  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_historico_cancelamento_baixa'),
  sequencial_titulo_pagar          numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar ON DELETE CASCADE,
  data_baixa                       date NOT NULL,
  valor_pago                       numeric(15,2),
  codigo_tipo_baixa                numeric(4) REFERENCES kerva_fin.tipo_baixa,
  usuario_baixa                    varchar(30),
  data_cancelamento                timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario_cancelamento             varchar(30),
  motivo                           varchar(500)
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_baixa_titulo
  ON kerva_fin.historico_cancelamento_baixa (sequencial_titulo_pagar);

-- ---------------------------------------------------------------------------------------------
-- Conversions: titles consumed (TIPO "O", origin) and titles created (TIPO "D", destination,
-- of origin O) by one conversion; VALOR is the part of the title the conversion took or gave.
-- ---------------------------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS kerva_fin.conversao_pagar (
  sequencial_conversao  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_conversao_pagar'),
  codigo_empresa        numeric(4) NOT NULL REFERENCES kerva_fis.empresa,
  data                  date NOT NULL,
  usuario               varchar(30),
  observacao            varchar(1024)
);

CREATE TABLE IF NOT EXISTS kerva_fin.item_conversao_pagar (
  id_item_conversao_pagar  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_item_conversao_pagar'),
  sequencial_conversao     numeric(10) NOT NULL REFERENCES kerva_fin.conversao_pagar ON DELETE CASCADE,
  sequencial_titulo_pagar  numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  tipo                     varchar(1) NOT NULL CHECK (tipo IN ('O', 'D')),
  valor                    numeric(15,2) NOT NULL,
  UNIQUE (sequencial_conversao, sequencial_titulo_pagar, tipo)
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_titulo ON kerva_fin.item_conversao_pagar (sequencial_titulo_pagar);

-- ---------------------------------------------------------------------------------------------
-- Distribution, attachments, occurrences
-- ---------------------------------------------------------------------------------------------

-- Cost distribution of a title. CODIGO_EMPENHO is a commitment (in the unified chart mode the
-- code of a ledger account); it is not a reference, because a row whose commitment is gone is
-- kept (and not listed). ORIGEM: null entered by hand, "N" generated from the entry note,
-- "T" imported from a distribution table, "A" written by the advance compensation (kept by
-- the screens and by the regeneration).
CREATE TABLE IF NOT EXISTS kerva_fin.custo_titulo_pagar (
  id_custo_titulo_pagar    numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar  numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  codigo_empenho           numeric(15) NOT NULL,
  codigo_objeto_custo      numeric(10) REFERENCES kerva_ger.objeto_custo,
  valor                    numeric(15,2) NOT NULL DEFAULT 0,
  observacao               varchar(500),
  id_historico             numeric(10) REFERENCES kerva_fis.historico,
  origem                   varchar(1)
);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON kerva_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Files attached to a title, stored whole.
CREATE TABLE IF NOT EXISTS kerva_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos   numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar  numeric(10) NOT NULL REFERENCES kerva_fin.titulo_pagar,
  descricao                varchar(250) NOT NULL,
  nome_arquivo             varchar(255) NOT NULL,
  arquivo                  bytea
);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON kerva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

-- Occurrence types: kinds of complement are D date, C text (CAMPO_MODIFICACAO says which), V none,
-- U free, N number (stored as a plain decimal with a dot and two decimals, "12.50"). For a
-- numeric type, TIPO_MODIFICACAO A adds the complement to the title's column, N makes it the
-- column's new value (kerva_fin.historico_ocorrencia_atualiza_titulo).
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ocorrencia_pagar_tipo_complemento_check') THEN
    ALTER TABLE kerva_fin.ocorrencia_pagar ADD CONSTRAINT ocorrencia_pagar_tipo_complemento_check
      CHECK (tipo_complemento IN ('D', 'C', 'V', 'U', 'N'));
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ocorrencia_pagar_tipo_modificacao_check') THEN
    ALTER TABLE kerva_fin.ocorrencia_pagar ADD CONSTRAINT ocorrencia_pagar_tipo_modificacao_check
      CHECK (tipo_modificacao IN ('A', 'N'));
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'ocorrencia_pagar_flags_check') THEN
    ALTER TABLE kerva_fin.ocorrencia_pagar ADD CONSTRAINT ocorrencia_pagar_flags_check
      CHECK (complemento IN (0, 1) AND atualiza_titulo IN (0, 1));
  END IF;
END $$;

-- The users who may record occurrences of a type; a type without rows is open to every user
-- (kerva_fin.pkg_ocorrencia_pagar__permissao_usuario).
CREATE TABLE IF NOT EXISTS kerva_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar  numeric(5) NOT NULL REFERENCES kerva_fin.ocorrencia_pagar ON DELETE CASCADE,
  usuario              varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);

-- What a title-updating occurrence changed on its title, so that deleting it undoes the change
-- (kerva_fin.historico_ocorrencia_atualiza_titulo): the title column, its value before and the
-- value the occurrence gave it (text: numbers as plain decimals, dates as YYYY-MM-DD).
ALTER TABLE kerva_fin.historico_ocorrencia ADD COLUMN IF NOT EXISTS campo_atualizado varchar(30);
ALTER TABLE kerva_fin.historico_ocorrencia ADD COLUMN IF NOT EXISTS valor_anterior varchar(100);
ALTER TABLE kerva_fin.historico_ocorrencia ADD COLUMN IF NOT EXISTS valor_atualizado varchar(100);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_tipo ON kerva_fin.historico_ocorrencia (id_ocorrencia_pagar);

-- Logistics occurrences that recorded an occurrence on a title (such an occurrence is removed
-- from the logistics screen only).
CREATE TABLE IF NOT EXISTS kerva_fin.ocorrencia_logistica (
  id_ocorrencia_logistica  numeric(10) PRIMARY KEY DEFAULT nextval('kerva_fin.sq_ocorrencia_logistica'),
  id_historico_ocorrencia  numeric(10) REFERENCES kerva_fin.historico_ocorrencia,
  descricao                varchar(200) NOT NULL,
  data                     timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  usuario                  varchar(30)
);
CREATE INDEX IF NOT EXISTS ocorrencia_logistica_historico
  ON kerva_fin.ocorrencia_logistica (id_historico_ocorrencia);

-- ---------------------------------------------------------------------------------------------
-- References of the title record to the objects above
-- ---------------------------------------------------------------------------------------------
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      ('titulo_pagar_cliente_fk', 'codigo_cliente', 'kerva_fin.cliente'),
      ('titulo_pagar_conta_corrente_entidade_fk', 'id_conta_corrente_entidade', 'kerva_fin.conta_corrente_entidade'),
      ('titulo_pagar_contrato_cambio_fk', 'id_contrato_cambio', 'kerva_fin.contrato_cambio'),
      ('titulo_pagar_contrato_fk', 'id_contrato', 'kerva_fin.contrato'),
      ('titulo_pagar_adiantamento_fk', 'id_adiantamento_fornecedor', 'kerva_fin.adiantamento_fornecedor'),
      ('titulo_pagar_tipo_baixa_fk', 'codigo_tipo_baixa', 'kerva_fin.tipo_baixa')) AS v (nome, coluna, tabela)
  LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = r.nome) THEN
      EXECUTE format('ALTER TABLE kerva_fin.titulo_pagar ADD CONSTRAINT %I FOREIGN KEY (%I) REFERENCES %s',
                     r.nome, r.coluna, r.tabela);
    END IF;
  END LOOP;
END $$;
CREATE INDEX IF NOT EXISTS titulo_pagar_adiantamento
  ON kerva_fin.titulo_pagar (id_adiantamento_fornecedor) WHERE id_adiantamento_fornecedor IS NOT NULL;

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA kerva_fin TO kerva_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA kerva_fin TO kerva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kerva_ven.adiantamento_viagem TO kerva_user;
