-- The DDA update of a title touches only the payment instruction that it wrote itself: the row
-- that carries the DDA item's id. Instructions a clerk entered by hand stay as they are when an
-- item is marked and when it is unmarked.
--
-- Both procedures take the DDA item now (the library passes it); without it they work on the
-- item of the title in the file, as before. The three-argument form is replaced, so that a call
-- with three arguments finds the new one.
DROP PROCEDURE IF EXISTS kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(numeric, numeric, numeric);
DROP PROCEDURE IF EXISTS kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(numeric);

-- Removes the instruction row that the DDA update wrote for the item (without the item: the rows
-- any DDA item wrote for the title). A row already sent in an electronic payment cannot be undone.
CREATE OR REPLACE PROCEDURE kerva_fin.pkg_importacao_dda_item__desfazer_titulo_dda(
    p_sequencial_titulo_pagar numeric, p_id_importacao_dda_item numeric DEFAULT NULL)
  LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1
               FROM kerva_fin.titulo_pagar_modalidade m
               JOIN kerva_fin.item_pagamento_eletronico i
                 ON i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
              WHERE m.sequencial_titulo_pagar = p_sequencial_titulo_pagar
                AND m.id_importacao_dda_item IS NOT NULL
                AND (p_id_importacao_dda_item IS NULL OR m.id_importacao_dda_item = p_id_importacao_dda_item)) THEN
    RAISE EXCEPTION 'O título % já foi enviado em pagamento eletrônico e não pode ser desfeito.',
      p_sequencial_titulo_pagar USING ERRCODE = 'check_violation';
  END IF;
  DELETE FROM kerva_fin.titulo_pagar_modalidade m
   WHERE m.sequencial_titulo_pagar = p_sequencial_titulo_pagar
     AND m.id_importacao_dda_item IS NOT NULL
     AND (p_id_importacao_dda_item IS NULL OR m.id_importacao_dda_item = p_id_importacao_dda_item);
END $$;

-- Writes (or replaces) the electronic-payment instruction of the title from its DDA item (the
-- item given, which must be of the file and linked to the title; without it the item of the file
-- linked to the title): the paying bank is the file's bank; modality 30 when the boleto is of
-- that bank, else 31; bar code, boleto parts, value and due date come from the item. Only the
-- row that carries the item's id is replaced. Refused when the title was sent in an electronic
-- payment, or when another DDA item already marks it (it would be paid twice).
CREATE OR REPLACE PROCEDURE kerva_fin.pkg_importacao_dda_item__atualiza_titulo_dda(
    p_sequencial_titulo_pagar numeric, p_id_importacao_dda numeric, p_codigo_banco numeric,
    p_id_importacao_dda_item numeric DEFAULT NULL)
  LANGUAGE plpgsql AS $$
DECLARE
  it   kerva_fin.importacao_dda_item%ROWTYPE;
  tit  kerva_fin.titulo_pagar%ROWTYPE;
  emp  kerva_fis.empresa%ROWTYPE;
  outro kerva_fin.importacao_dda_item%ROWTYPE;
  banco_boleto numeric;
  modalidade   text;
  layout       text;
BEGIN
  -- the title's row lock also queues two sessions marking items of the same title
  SELECT * INTO tit FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado.', p_sequencial_titulo_pagar USING ERRCODE = 'no_data_found';
  END IF;
  SELECT * INTO it
    FROM kerva_fin.importacao_dda_item
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
     AND id_importacao_dda = p_id_importacao_dda
     AND (p_id_importacao_dda_item IS NULL OR id_importacao_dda_item = p_id_importacao_dda_item)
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
  SELECT * INTO outro
    FROM kerva_fin.importacao_dda_item o
   WHERE o.sequencial_titulo_pagar = p_sequencial_titulo_pagar
     AND o.atualizado = 1
     AND o.id_importacao_dda_item <> it.id_importacao_dda_item
   ORDER BY o.id_importacao_dda_item
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O título % já está marcado para pagamento pelo item DDA % (Nosso Número %).',
      p_sequencial_titulo_pagar, outro.id_importacao_dda_item, COALESCE(outro.nosso_numero, '-')
      USING ERRCODE = 'unique_violation';
  END IF;
  SELECT * INTO emp FROM kerva_fis.empresa WHERE codigo_empresa = tit.codigo_empresa;
  SELECT d.layout INTO layout FROM kerva_fin.parametro_eletronico_dda d
   ORDER BY d.id_parametro_eletronico_dda LIMIT 1;

  banco_boleto := COALESCE(CASE WHEN it.codigo_barra_boleto ~ '^[0-9]{3}'
                                THEN CAST(substr(it.codigo_barra_boleto, 1, 3) AS numeric) END,
                           it.codigo_banco_fornecedor);
  modalidade := CASE WHEN banco_boleto = p_codigo_banco THEN '30' ELSE '31' END;

  DELETE FROM kerva_fin.titulo_pagar_modalidade
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
     AND id_importacao_dda_item = it.id_importacao_dda_item;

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

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA kerva_fin TO kerva_user;
