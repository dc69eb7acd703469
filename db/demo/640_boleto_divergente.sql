-- The occurrence type of a boleto confirmed against the DDA's registered one.
INSERT INTO kerva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
  campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (13, 'BOLETO DIVERGENTE DO DDA', 1, 'U', NULL, NULL, 0)
ON CONFLICT (id_ocorrencia_pagar) DO NOTHING;
UPDATE kerva_fin.parametro_eletronico_dda SET ocorrencia_boleto_divergente = 13
 WHERE ocorrencia_boleto_divergente IS NULL;
