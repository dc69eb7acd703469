#pragma once

#include <QString>

class TUpdateSQL;

// The statements of the payable-title holder: the title record with its computed columns, and
// the statements that write it.
namespace kerva::payables {

// The title record of Q_TituloPagar. Parameters HOJE (date), USUARIO (text), EMPRESA, CHAVE
// (numbers), ABERTO, LIQUIDADO, VENCIDO (texts) and RETORNO_PAGFOR (integer), each also selected as
// a column (P_HOJE, USUARIO, P_EMPRESA, P_CHAVE, P_ABERTO, P_LIQUIDADO, P_VENCIDO,
// P_RETORNO_PAGFOR), so that it stays in the statement whichever blocks are off. The optional
// conditions CRITERIO-U (created by the user), CRITERIO-U2 (species granted to the user),
// CRITERIO-E (company) and CRITERIO-01 (key) close the WHERE clause, all active as written.
QString SqlTituloPagar();

// Insert, modify (keyed on OLD_SEQUENCIAL_TITULO_PAGAR) and delete statements of
// KERVA_FIN.TITULO_PAGAR: dates to the day, the null amounts that the table keeps as 0 written
// as 0, a null (or empty) NUMERO_TITULO_BANCO written as "."; a null VALOR_DOCUMENTO is 0 on
// insert and leaves the stored value on update.
void ConfiguraAtualizacaoTitulo(TUpdateSQL& upd);

} // namespace kerva::payables
