-- Demo login users: ana (companies 1, 2 and 3) and bruno (company 1 only), members of kerva_user
-- without inheriting it, so that they work only after enabling the role. The superuser postgres,
-- which the tests use, gets the same rows as ana.
DO $$
DECLARE
  u text;
BEGIN
  FOREACH u IN ARRAY ARRAY['ana', 'bruno'] LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = u) THEN
      EXECUTE format('CREATE ROLE %I LOGIN NOINHERIT', u);
    ELSE
      EXECUTE format('ALTER ROLE %I LOGIN NOINHERIT', u);
    END IF;
    IF NOT pg_has_role(u, 'kerva_user', 'MEMBER') THEN
      EXECUTE format('GRANT kerva_user TO %I', u);
    END IF;
  END LOOP;
END $$;

INSERT INTO kerva_rh.funcionario (codigo_funcionario, nome, username, codigo_empresa,
  visualizar_titulo_pagar, alterar_distribuicao, permite_excluir_distrib_fin, permite_excluir_ocorrencia) VALUES
  (1, 'ADMINISTRADOR DO SISTEMA', 'POSTGRES', 1, 1, 1, 1, 1),
  (2, 'ANA PAULA MORAES', 'ANA', 1, 1, 1, 1, 1),
  (3, 'BRUNO HENRIQUE LIMA', 'BRUNO', 1, 0, 0, 0, 0)
ON CONFLICT (codigo_funcionario) DO NOTHING;
SELECT setval('kerva_rh.sq_funcionario', CAST(GREATEST((SELECT max(codigo_funcionario) FROM kerva_rh.funcionario), 1) AS bigint));

INSERT INTO kerva.usuario_empresa (usuario, codigo_empresa) VALUES
  ('POSTGRES', 1), ('POSTGRES', 2), ('POSTGRES', 3),
  ('ANA', 1), ('ANA', 2), ('ANA', 3),
  ('BRUNO', 1)
ON CONFLICT DO NOTHING;

-- bruno may not delete
INSERT INTO kerva.permissao_usuario (usuario, no_insert, no_update, no_delete) VALUES
  ('BRUNO', 0, 0, 1)
ON CONFLICT (usuario) DO NOTHING;

INSERT INTO kerva_fin.especie_titulo_usuario (id_especie_titulo, usuario)
  SELECT e.sequencial_especie_titulo, u.usuario
    FROM kerva_fin.especie_titulo e CROSS JOIN (VALUES ('POSTGRES'), ('ANA'), ('BRUNO')) u (usuario)
ON CONFLICT DO NOTHING;
