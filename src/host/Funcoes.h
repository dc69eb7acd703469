#pragma once

// Shared database routines: small lookups, sequences, the session value list, SQL block
// switching and screen state helpers. Every routine that reads the database opens its own
// temporary query on "Data_Base" and frees it before returning.

#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "framework/dbcontrols/EstadoControles.h"

class QWidget;
class TQuery;
class TParams;

QString NomeEmpresa(double empresa);
QPixmap LogotipoEmpresa(); // null pixmap when there is none or it cannot be read
QString UsuarioBanco();
QVariant EmpresaAtual();
QDateTime DataServidor();

// The column of the configuration row; null when the table is empty. The column name comes
// from the program, never from the user.
QVariant LeConfiguracao(const QString& coluna);

// First column of the row whose key column equals the key value (bound as text), with an optional
// extra condition written by the program; null when there is no row. Table and column names come
// from the program only.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao = {});
// The same statement with a column list; one parameter per column (value as text, empty for null),
// or nothing when there is no row.
std::unique_ptr<TParams> BuscaRegistro(const QString& tabela, const QString& colunas,
                                       const QString& colunaChave, const QVariant& valorChave,
                                       const QString& condicao = {});

// The statement BuscaValor and BuscaRegistro run: one line, and a second "AND (...)" line when
// there is an extra condition.
QStringList BuscaValorSQL(const QString& tabela, const QString& colunas, const QString& colunaChave,
                          const QString& condicao);

int EntidadeAtiva(double idEntidade);
int VerificaLiberacaoVencimento(const QString& numeroTitulo, const QString& usuarioLiberado,
                                const QDateTime& dataVencimento, double codigoFornecedor,
                                double codigoEmpresa);

// Next value of a sequence; raises "Sequence <name> não existe!" on any failure.
double ProximoSequencial(const QString& sequencia);

// Opens a new query (owned by the caller) on the statement and stores it in `consulta`.
TQuery* AbreConsulta(TQuery*& consulta, const QString& sql);

// Session value list
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor); // raises "Tipo de dado inválido!"

// SQL text of a query
void SubstituiNoSQL(TQuery& consulta, const QString& procurado, const QString& substituto);
void AtivaBlocosSQL(TQuery& consulta, const QStringList& blocos, bool ativar);

// Screen state (HabilitaControles, HabilitaEdicao, EstadoEdicao) and RegistroAlterado are
// framework routines: framework/dbcontrols/EstadoControles.h and framework/data/Query.h.
