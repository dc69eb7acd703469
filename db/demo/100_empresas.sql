-- Demo companies 1, 2 and 3 (valid CNPJs, small PNG logos), reference data of the titles and
-- the per-company financial parameters.
INSERT INTO kerva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, cidade, uf, logotipo) VALUES
  (1, 'KERVA ALIMENTOS LTDA', 'KERVA ALIMENTOS', '11.222.333/0001-81', 'SAO PAULO', 'SP', decode('89504e470d0a1a0a0000000d4948445200000030000000300802000000d8606ed0000000e74944415478daedd9d10dc3200c45510fd1213a4447ec601da723e4bb91c0e6d9385755243e13eb40008363dfcf13d5ec0649a0c7ebddd31646e8128df3c9fa35fe1c6ad6fc8046cf756acea006d328fe10b4d534893c036d32cd633aa072931bcd07159a227142a012533042149434c5df5d00c9a6a5b7d64082497ede76f458185105b4ba5eb4ef6bb5f3545e013a28928f32ebd10a7797cc8e9505454c5a342bcf09c9ee59327196e7bb3f1a21d61c62ad32d63ec4daa959b98c95ed59e721d6899175a666dd3a58f732d6cd9575b767553f58f52156050d5763a457618975eafb5f07127400ba57038db6b60fd70000000049454e44ae426082', 'hex')),
  (2, 'KERVA AGROPECUARIA S.A.', 'KERVA AGRO', '44.555.666/0001-81', 'CAMPO GRANDE', 'MS', decode('89504e470d0a1a0a0000000d4948445200000030000000300802000000d8606ed0000000e14944415478daedd9c10dc33008856126e9109daeb3f7d47323d9c003d35f55a21c63f4c5b18d4dec0dbbec0649a0c7eb3973277ae8271ae793cd6bfc3134acf902ad9e9bd45c4103a655fc25e8a8691379073a64dac77440ed26379a0f6a3445e284402da6608428a8688ab74d806453aa550e2498e4e7edc41b0b3daa80b2f345fbbed63b4ee519a08322f9a8321fad7175a9ac585550c4a445b3f69c507c3d2b26cef67cf7473dc41a43ac59c65a87582b352b97b1b23d6b3fc4da31b2f6d4ac5307eb5cc63ab9b2cef6acea07ab3ec4aaa0e16a8cf42a2cb14e7dffeb40823e0fe314f5aadbe04c0000000049454e44ae426082', 'hex')),
  (3, 'KERVA DISTRIBUIDORA LTDA', 'KERVA DISTRIBUIDORA', '77.888.999/0001-81', 'CURITIBA', 'PR', decode('89504e470d0a1a0a0000000d4948445200000030000000300802000000d8606ed0000000df4944415478daedd94112c3200885614e9263f7b05d75ddce28f040f24f27992c23f3c5a828b137ecb20724815ed73573277ae8168df3c9e635fe181ad67c8156cf4d6a7e4103a655fc25e8a8691379073a64dac77440ed26379a0f6a3445e284402da6608428a8688ab74d806453aa550e2498e4e7edc41b0b3daa80b2f345fbbed63b4ee519a08322f9a8321fad7175a9ac585550c4a445b3f69c507c3d2b26cef67cf7473dc41a43ac59c65a87582b352b97b1b23d6b3fc4da31b2f6d4ac5307eb5cc63ab9b2cef6acea07ab3ec4aaa0e16a8cf42a2cb14efdfceb40823e997b44d929272cb20000000049454e44ae426082', 'hex'))
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kerva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
  (1, '01', 'NOTA FISCAL MODELO 1/1A'),
  (2, '55', 'NOTA FISCAL ELETRONICA'),
  (3, '57', 'CONHECIMENTO DE TRANSPORTE ELETRONICO'),
  (4, '06', 'NOTA FISCAL/CONTA DE ENERGIA ELETRICA')
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;

INSERT INTO kerva_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'REAL', 'R$', ',0.00'),
  (2, 'DOLAR AMERICANO', 'US$', ',0.00'),
  (3, 'EURO', '€', ',0.00')
ON CONFLICT (codigo_indice) DO NOTHING;

INSERT INTO kerva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'DUPLICATA'),
  (2, 'NF', 'NOTA FISCAL'),
  (3, 'BOL', 'BOLETO'),
  (4, 'REC', 'RECIBO')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;

INSERT INTO kerva_fin.parametros (codigo_empresa, altera_titulo_pagar, dias_minimo_vencimento) VALUES
  (1, 0, 0), (2, 0, 0), (3, 1, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kerva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 30)
ON CONFLICT (nome) DO NOTHING;

UPDATE kerva.config_kerva SET moeda_nacional = 1, moeda_estrangeira1 = 2, moeda_estrangeira2 = 3;
