#pragma once

// What the bank register asks of the database, without widgets: the banks' default accounts,
// the columns a boleto layout row may name, the order of a new layout row and the copy of a
// bank's layout to another bank. Every routine opens its own temporary queries on "Data_Base"
// and frees them before it returns; values always travel as bound parameters.

#include <QString>
#include <QVariant>

// Kinds of boleto layout rows (KERVA_FIN.CONFIG_BOLETO.TIPO).
inline constexpr int TipoCodigoBarra = 0;
inline constexpr int TipoLinhaDigitavel = 1;
// Both kinds at once, as the copy's statements take it.
inline constexpr int TipoTodos = 99;

// The kinds chosen for a copy, as the value of the statements' :tipo (TipoTodos, TipoCodigoBarra
// or TipoLinhaDigitavel); -1 when none is chosen.
int TipoCopia(bool codigoBarra, bool linhaDigitavel);

// The default account of a bank from its number: SEQUENCIAL_CONTA_CORRENTE of the account with
// that number that belongs to an agency of the bank; null when the bank has none with that number
// (also for a null bank or number).
QVariant ContaCorrentePadrao(const QVariant& codigoBanco, const QVariant& numeroConta);
// The name (NOME) of that same account; null when there is none.
QVariant NomeContaCorrente(const QVariant& codigoBanco, const QVariant& numeroConta);

// The account lookup of a bank: name and number of the accounts of the bank's agencies. The bank
// is the parameter :CODIGO_BANCO (null lists nothing).
QString SqlPesquisaContaCorrente();

// The table whose columns a layout row may name: the payment-instruction row, into whose column
// of that name the payment modality screen writes the piece it cuts from a code.
inline const QString TabelaCamposConfigBoleto = QStringLiteral("TITULO_PAGAR_MODALIDADE");
// The column lookup: the column names of that table ("Nome do Campo").
QString SqlPesquisaCamposConfigBoleto();
// True when the name (compared without regard to case) is a column of that table; an empty name
// is not.
bool NomeCampoConfigBoleto(const QString& nome);

// ORDEM of a new layout row: one above the largest of the whole table, 0 when it is empty.
double ProximaOrdemConfigBoleto();

// Rows of a bank's layout of the kind (TipoCodigoBarra, TipoLinhaDigitavel or TipoTodos).
int ContaConfigBoleto(double codigoBanco, int tipo);

// Replaces the destination's layout rows of the kind (TipoCodigoBarra, TipoLinhaDigitavel or
// TipoTodos) by copies of the source's rows of that kind, all in one transaction: when any
// statement fails, everything is rolled back and the error propagates, so the destination keeps
// the rows it had. The copies get a new key and the destination bank's default bar-code type.
// Returns the count of rows copied.
int CopiaConfigBoleto(double origem, double destino, int tipo);
