-- The occurrence type that records a collection boleto the clerk confirmed although it differs
-- from the boleto its bank registered in DDA (a possible forgery): written with the payment
-- instruction, it changes nothing on the title (a free complement, atualiza_titulo 0), so that an
-- auditor finds who confirmed which code and when.
ALTER TABLE kerva_fin.parametro_eletronico_dda ADD COLUMN IF NOT EXISTS ocorrencia_boleto_divergente numeric(5)
  REFERENCES kerva_fin.ocorrencia_pagar;
