-- DDA routines: bring a linked title up to date for electronic payment from its DDA item, undo
-- that, and undo a whole imported file.

-- Text of a DDA payment modality for the bank and layout of the DDA parameters.
CREATE OR REPLACE FUNCTION kerva_fin.pkg_importacao_dda_item__descricao_modalidade(
    p_modalidade text, p_codigo_banco numeric, p_layout text)
  RETURNS varchar
  LANGUAGE sql IMMUTABLE
  AS $$
    SELECT CAST(CASE p_modalidade
             WHEN '01' THEN 'Crédito em c/c'
             WHEN '02' THEN 'Cheque OP'
             WHEN '03' THEN 'DOC COMPE'
             WHEN '05' THEN 'Crédito em c/c Real time'
             WHEN '08' THEN 'TED'
             WHEN '30' THEN CASE WHEN (p_codigo_banco = 237 AND p_layout = 'CNAB240') OR p_codigo_banco = 33
                                 THEN 'Liquidação de Títulos do Próprio Banco'
                                 ELSE 'Rastreamento de Titulos (DDA)' END
             WHEN '31' THEN CASE WHEN p_codigo_banco = 237 AND p_layout = 'CNAB240'
                                   THEN 'Pagamento de Títulos de Outros Bancos'
                                 WHEN p_codigo_banco = 33 THEN 'Liquidação de títulos outros Bancos'
                                 ELSE 'Títulos Terceiros' END
           END AS varchar)
  $$;

-- Removes the instruction rows that the DDA update wrote for the title. A row already sent in
-- an electronic payment cannot be undone.
CREATE OR REPLACE PROCEDURE kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(
    p_sequencial_titulo_pagar numeric)
  LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1
               FROM kerva_fin.titulo_pagar_modalidade m
               JOIN kerva_fin.item_pagamento_eletronico i
                 ON i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
              WHERE m.sequencial_titulo_pagar = p_sequencial_titulo_pagar
                AND m.id_importacao_dda_item IS NOT NULL) THEN
    RAISE EXCEPTION 'O título % já foi enviado em pagamento eletrônico e não pode ser desfeito.',
      p_sequencial_titulo_pagar USING ERRCODE = 'check_violation';
  END IF;
  DELETE FROM kerva_fin.titulo_pagar_modalidade m
   WHERE m.sequencial_titulo_pagar = p_sequencial_titulo_pagar
     AND m.id_importacao_dda_item IS NOT NULL;
END $$;

-- Writes (or replaces) the title's electronic-payment instruction from the DDA item of the file
-- that is linked to it: the paying bank is the file's bank; modality 30 when the boleto is of
-- that bank, else 31; bar code, boleto parts, value and due date come from the item. Any other
-- instruction rows of the title are replaced, unless already sent in an electronic payment.
CREATE OR REPLACE PROCEDURE kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(
    p_sequencial_titulo_pagar numeric, p_id_importacao_dda numeric, p_codigo_banco numeric)
  LANGUAGE plpgsql AS $$
DECLARE
  it   kerva_fin.importacao_dda_item%ROWTYPE;
  tit  kerva_fin.titulo_pagar%ROWTYPE;
  emp  kerva_fis.empresa%ROWTYPE;
  banco_boleto numeric;
  modalidade   text;
  layout       text;
BEGIN
  SELECT * INTO tit FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado.', p_sequencial_titulo_pagar USING ERRCODE = 'no_data_found';
  END IF;
  SELECT * INTO it
    FROM kerva_fin.importacao_dda_item
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
     AND id_importacao_dda = p_id_importacao_dda
   ORDER BY id_importacao_dda_item DESC
   LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nenhum item DDA do arquivo % está vinculado ao título %.',
      p_id_importacao_dda, p_sequencial_titulo_pagar USING ERRCODE = 'no_data_found';
  END IF;
  IF EXISTS (SELECT 1
               FROM kerva_fin.titulo_pagar_modalidade m
               JOIN kerva_fin.item_pagamento_eletronico i
                 ON i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
              WHERE m.sequencial_titulo_pagar = p_sequencial_titulo_pagar) THEN
    RAISE EXCEPTION 'O título % já foi enviado em pagamento eletrônico e não pode ser atualizado pelo DDA.',
      p_sequencial_titulo_pagar USING ERRCODE = 'check_violation';
  END IF;
  SELECT * INTO emp FROM kerva_fis.empresa WHERE codigo_empresa = tit.codigo_empresa;
  SELECT d.layout INTO layout FROM kerva_fin.parametro_eletronico_dda d
   ORDER BY d.id_parametro_eletronico_dda LIMIT 1;

  banco_boleto := COALESCE(CASE WHEN it.codigo_barra_boleto ~ '^[0-9]{3}'
                                THEN CAST(substr(it.codigo_barra_boleto, 1, 3) AS numeric) END,
                           it.codigo_banco_fornecedor);
  modalidade := CASE WHEN banco_boleto = p_codigo_banco THEN '30' ELSE '31' END;

  DELETE FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;

  INSERT INTO kerva_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
    codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
    conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento, campo_livre,
    finalidade_doc, tipo_conta, carteira, valor_documento, fator_vencimento, codigo_banco,
    digito_codigo_barra, nosso_numero, moeda, codigo_empresa_local, codigo_banco_modalidade,
    descricao_modalidade, codigo_barra_boleto, codigo_indice, id_tipo_codbar, codigo_rastreamento,
    reconhecimento_divida, codigo_motivo_alegacao, data_vencimento_boleto,
    razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, id_importacao_dda_item)
  VALUES (
    nextval('kerva_fin.sq_titulo_pagar_modalidade'), p_sequencial_titulo_pagar,
    COALESCE(it.valor_doc, tit.valor), modalidade,
    it.nome_fornecedor, CASE it.tipo_inscricao_fornecedor WHEN 1 THEN 'F' WHEN 2 THEN 'J' END,
    right(kerva.so_numero(it.cnpj_fornecedor), CASE it.tipo_inscricao_fornecedor WHEN 1 THEN 11 ELSE 14 END),
    banco_boleto, it.agencia_fornecedor, it.digito_agencia_fornecedor,
    CAST(it.numero_conta_fornecedor AS varchar), it.digito_conta_fornecedor, it.tipo_documento,
    it.campo_livre, CAST(it.finalidade_doc AS varchar), CAST(it.tipo_conta AS varchar), it.carteira,
    it.valor_doc, it.fator_vencimento, banco_boleto, CAST(it.digito_codigo_barra AS varchar),
    it.nosso_numero, it.moeda, tit.codigo_empresa_local, p_codigo_banco,
    kerva_fin.pkg_importacao_dda_item__descricao_modalidade(modalidade, p_codigo_banco, layout),
    it.codigo_barra_boleto, tit.codigo_indice, it.id_tipo_codbar, it.numero_pagamento,
    it.reconhecimento_divida, it.codigo_motivo_alegacao, it.data_vencimento,
    emp.razao_social, 'J', kerva.so_numero(emp.cgc), it.id_importacao_dda_item);
END $$;

-- Removes an imported file so that it can be read again: the instruction rows written from its
-- items and the occurrences recorded when they were marked go first, then the items and the file.
CREATE OR REPLACE PROCEDURE kerva_fin.pkg_importacao_dda_item__desfazer_importacao_dda(
    p_id_importacao_dda numeric)
  LANGUAGE plpgsql AS $$
DECLARE
  ocorrencias numeric[];
BEGIN
  PERFORM 1 FROM kerva_fin.importacao_dda WHERE id_importacao_dda = p_id_importacao_dda FOR UPDATE;
  IF EXISTS (SELECT 1
               FROM kerva_fin.importacao_dda_item di
               JOIN kerva_fin.titulo_pagar_modalidade m ON m.id_importacao_dda_item = di.id_importacao_dda_item
               JOIN kerva_fin.item_pagamento_eletronico i
                 ON i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
              WHERE di.id_importacao_dda = p_id_importacao_dda) THEN
    RAISE EXCEPTION 'O arquivo DDA % tem títulos já enviados em pagamento eletrônico e não pode ser desfeito.',
      p_id_importacao_dda USING ERRCODE = 'check_violation';
  END IF;
  DELETE FROM kerva_fin.titulo_pagar_modalidade m
   USING kerva_fin.importacao_dda_item di
   WHERE m.id_importacao_dda_item = di.id_importacao_dda_item
     AND di.id_importacao_dda = p_id_importacao_dda;
  SELECT array_agg(id_historico_ocorrencia) INTO ocorrencias
    FROM kerva_fin.importacao_dda_item
   WHERE id_importacao_dda = p_id_importacao_dda AND id_historico_ocorrencia IS NOT NULL;
  DELETE FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = p_id_importacao_dda;
  IF ocorrencias IS NOT NULL THEN
    DELETE FROM kerva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = ANY (ocorrencias);
  END IF;
  DELETE FROM kerva_fin.importacao_dda WHERE id_importacao_dda = p_id_importacao_dda;
END $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kerva_fin TO kerva_user;
GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA kerva_fin TO kerva_user;
