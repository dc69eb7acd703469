-- User messages for database errors. The argument is the raw error text as the client received
-- it (driver prefixes included); the message is Portuguese for a clerk. Texts that match no
-- known kind come back unchanged.
CREATE OR REPLACE FUNCTION kerva.pkg_erro__mensagem_erro(erro text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
  AS $$
DECLARE
  t text := COALESCE(erro, '');
  m text[];
BEGIN
  IF t ~* 'duplicate key value' THEN
    RETURN 'Já existe um registro com estes dados. Verifique as informações digitadas.';
  END IF;
  IF t ~* 'is still referenced from table|update or delete on table .* violates foreign key' THEN
    RETURN 'Este registro não pode ser excluído ou alterado porque está sendo usado por outro cadastro.';
  END IF;
  IF t ~* 'violates foreign key constraint|is not present in table' THEN
    RETURN 'O código informado não existe no cadastro relacionado. Verifique as informações digitadas.';
  END IF;
  IF t ~* 'null value in column|violates not-null constraint' THEN
    m := regexp_match(t, 'null value in column "([^"]+)"', 'i');
    IF m IS NOT NULL THEN
      RETURN 'O campo ' || upper(m[1]) || ' é de preenchimento obrigatório.';
    END IF;
    RETURN 'Existe um campo de preenchimento obrigatório sem valor.';
  END IF;
  IF t ~* 'violates check constraint' THEN
    RETURN 'Um dos valores informados não é aceito para este registro. Verifique as informações digitadas.';
  END IF;
  IF t ~* 'value too long for type' THEN
    m := regexp_match(t, 'varying\((\d+)\)', 'i');
    IF m IS NOT NULL THEN
      RETURN 'Um dos textos informados é maior que o tamanho permitido (' || m[1] || ' caracteres).';
    END IF;
    RETURN 'Um dos textos informados é maior que o tamanho permitido.';
  END IF;
  IF t ~* 'permission denied|must be owner of' THEN
    RETURN 'Você não tem permissão para esta operação. Procure o administrador do sistema.';
  END IF;
  IF t ~* 'server closed the connection|no connection to the server|terminating connection|connection to server .*(failed|lost)|could not connect to server|could not send data to server|could not receive data from server|connection not open' THEN
    RETURN 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.';
  END IF;
  IF t ~* 'deadlock detected|could not serialize access|could not obtain lock|lock timeout' THEN
    RETURN 'O registro está sendo alterado por outro usuário neste momento. Aguarde alguns instantes e repita a operação.';
  END IF;
  RETURN erro;
END $$;

GRANT EXECUTE ON FUNCTION kerva.pkg_erro__mensagem_erro(text) TO kerva_user;
