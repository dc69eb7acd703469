-- The sessions whose role password was checked. The mark of a session is its own current value
-- of this sequence: only kerva.verifica_senha_role takes a value from it (nobody else has a right
-- on it), and the value a session took is seen by that session alone and goes with it, so a mark
-- can be neither forged nor inherited by a later session with the same process id.
CREATE SEQUENCE IF NOT EXISTS kerva.sq_sessao_liberada;
REVOKE ALL ON SEQUENCE kerva.sq_sessao_liberada FROM PUBLIC;
