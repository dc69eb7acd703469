/*
 * Answers the bank register's database questions and copies a boleto layout from one bank to
 * another. Each lookup builds a short-lived query from lines of SQL, binds its parameters by name,
 * opens it and reads a single field; the two account lookups share one routine and differ just in
 * the column selected. The copy is the one routine here that writes, with its delete, read and
 * inserts inside a single transaction. The SqlPesquisa functions run nothing: they return text for
 * a lookup to execute.
 */
#include "banks/BancoRegras.h"

#include "framework/data/Database.h"
#include "framework/data/Query.h"

#include <QStringList>

namespace {

// A temporary query on "Data_Base" with its statement.
struct Consulta {
    TQuery q;
    explicit Consulta(const QStringList& linhas) {
        for (const QString& l : linhas)
            q.SQL.Add(l);
    }
};

void defineNumero(TParam& p, const QVariant& valor) {
    if (valor.isNull())
        p.Clear();
    else
        p.SetAsFloat(valor.toDouble());
}

// The account of the bank with that number: the first one, as the register always took it.
QVariant campoDaConta(const QString& coluna, const QVariant& codigoBanco, const QVariant& numeroConta) {
    // The column is joined into the text because a column name cannot be bound, so it must stay a
    // constant from this file. The ORDER BY settles which account wins when several agencies of
    // the bank have the same number, and so the key and the name come from the same row.
    Consulta c({"SELECT " + coluna + " FROM KERVA_FIN.CONTA_CORRENTE C", " WHERE C.NUMERO_CONTA = :CONTA",
                "   AND C.SEQUENCIAL_AGENCIA IN (SELECT A.SEQUENCIAL_AGENCIA FROM KERVA_FIN.AGENCIA A",
                "                                 WHERE A.CODIGO_BANCO = :CODIGO_BANCO)",
                " ORDER BY C.SEQUENCIAL_CONTA_CORRENTE"});
    defineNumero(c.q.ParamByName("CONTA"), numeroConta);
    defineNumero(c.q.ParamByName("CODIGO_BANCO"), codigoBanco);
    c.q.Open();
    return c.q.IsEmpty() ? QVariant() : c.q.Fields(0).Value();
}

} // namespace

int TipoCopia(bool codigoBarra, bool linhaDigitavel) {
    // Tested first: either single test below would also match when both are chosen, and the copy
    // would then lose one kind.
    if (codigoBarra && linhaDigitavel)
        return TipoTodos;
    if (codigoBarra)
        return TipoCodigoBarra;
    if (linhaDigitavel)
        return TipoLinhaDigitavel;
    return -1;
}

QVariant ContaCorrentePadrao(const QVariant& codigoBanco, const QVariant& numeroConta) {
    return campoDaConta(QStringLiteral("C.SEQUENCIAL_CONTA_CORRENTE"), codigoBanco, numeroConta);
}

QVariant NomeContaCorrente(const QVariant& codigoBanco, const QVariant& numeroConta) {
    return campoDaConta(QStringLiteral("C.NOME"), codigoBanco, numeroConta);
}

QString SqlPesquisaContaCorrente() {
    return QStringLiteral(
        "SELECT CONTA_CORRENTE.NOME \"Conta Corrente\", CONTA_CORRENTE.NUMERO_CONTA \"Número Conta\" "
        "FROM KERVA_FIN.CONTA_CORRENTE "
        "JOIN KERVA_FIN.AGENCIA ON AGENCIA.SEQUENCIAL_AGENCIA = CONTA_CORRENTE.SEQUENCIAL_AGENCIA "
        "WHERE AGENCIA.CODIGO_BANCO = :CODIGO_BANCO");
}

QString SqlPesquisaCamposConfigBoleto() {
    // The table name is a constant joined into the text, so the statement has no parameter for the
    // lookup to fill. COLUMN_ID keeps the order in which the table declares its columns.
    return QStringLiteral("SELECT COLUMN_NAME \"Nome do Campo\" FROM KERVA.ALL_TAB_COLUMNS "
                          "WHERE OWNER = 'KERVA_FIN' AND TABLE_NAME = '") +
           TabelaCamposConfigBoleto + QStringLiteral("' ORDER BY COLUMN_ID");
}

bool NomeCampoConfigBoleto(const QString& nome) {
    // Blank names are refused without a query. The trim serves this test alone: the name is
    // compared untrimmed below, so a leading space makes it unknown.
    if (nome.trimmed().isEmpty())
        return false;
    Consulta c({"SELECT COUNT(*) CONTADOR FROM KERVA.ALL_TAB_COLUMNS",
                " WHERE OWNER = 'KERVA_FIN' AND TABLE_NAME = :TABELA",
                "   AND UPPER(COLUMN_NAME) = UPPER(:NOME)"});
    c.q.ParamByName("TABELA").SetAsString(TabelaCamposConfigBoleto);
    c.q.ParamByName("NOME").SetAsString(nome);
    c.q.Open();
    return c.q.FieldByName("CONTADOR").AsInteger() > 0;
}

double ProximaOrdemConfigBoleto() {
    Consulta c({"Select max(ordem) + 1 ordem from Kerva_Fin.Config_Boleto"});
    c.q.Open();
    return c.q.FieldByName("ordem").AsFloat(); // null (an empty table) reads 0
}

int ContaConfigBoleto(double codigoBanco, int tipo) {
    // With :tipo = 99 the condition becomes Tipo = Tipo, which holds for both kinds but not for a
    // row whose Tipo is null; with 1 it becomes Tipo = 1. The same CASE in the copy makes this
    // count match the rows the copy would delete or read.
    Consulta c({"SELECT count(*) contador FROM KERVA_FIN.CONFIG_BOLETO ",
                " WHERE Codigo_Banco = :codigo_banco ",
                "   AND Tipo = CASE WHEN :tipo = 99 THEN Tipo ELSE :tipo END "});
    c.q.ParamByName("codigo_banco").SetAsFloat(codigoBanco);
    c.q.ParamByName("tipo").SetAsInteger(tipo);
    c.q.Open();
    return c.q.FieldByName("contador").AsInteger();
}

// The two banks must differ: the delete runs before the read, so copying a bank onto itself would
// find no rows left to copy.
int CopiaConfigBoleto(double origem, double destino, int tipo) {
    Consulta apaga({"DELETE FROM KERVA_FIN.CONFIG_BOLETO ", " WHERE Codigo_Banco = :codigo_banco ",
                    "   AND Tipo = CASE WHEN :tipo = 99 THEN Tipo ELSE :tipo END "});
    Consulta origens({"select * from KERVA_FIN.CONFIG_BOLETO", "where codigo_banco = :codigo_banco",
                      "and tipo = CASE WHEN :tipo = 99 THEN tipo ELSE :tipo END", "order by tipo, ordem"});
    Consulta insere({"INSERT INTO KERVA_FIN.CONFIG_BOLETO(",
                     " ORDEM, CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO) ",
                     " VALUES(:ORDEM, :CODIGO_BANCO, :NOME_CAMPO, :POSICAO, :TAMANHO, :DESCRICAO, :TIPO) "});

    // Opened before the delete, so that an error in any later statement leaves the function before
    // the commit and the deleted rows come back.
    TTransaction transacao(apaga.q.Database());
    apaga.q.ParamByName("codigo_banco").SetAsFloat(destino);
    apaga.q.ParamByName("tipo").SetAsInteger(tipo);
    apaga.q.ExecSQL();

    origens.q.ParamByName("codigo_banco").SetAsFloat(origem);
    origens.q.ParamByName("tipo").SetAsInteger(tipo);
    origens.q.Open();
    int copiadas = 0;
    for (origens.q.First(); !origens.q.Eof(); origens.q.Next()) {
        const TQuery& o = origens.q;
        // A null must be cleared explicitly: AsFloat would turn it into 0, and as the insert query
        // is reused for each row, a skipped parameter would still hold the previous row's value.
        auto numero = [&](const char* campo) {
            TParam& p = insere.q.ParamByName(QString::fromLatin1(campo));
            const TField& f = o.FieldByName(QString::fromLatin1(campo));
            if (f.IsNull())
                p.Clear();
            else
                p.SetAsFloat(f.AsFloat());
        };
        // Same rule for text: a null stays null instead of being stored as an empty string.
        auto texto = [&](const char* campo) {
            TParam& p = insere.q.ParamByName(QString::fromLatin1(campo));
            const TField& f = o.FieldByName(QString::fromLatin1(campo));
            if (f.IsNull())
                p.Clear();
            else
                p.SetAsString(f.AsString());
        };
        numero("ORDEM");
        numero("POSICAO");
        numero("TAMANHO");
        numero("TIPO");
        texto("NOME_CAMPO");
        texto("DESCRICAO");
        // The bank is the one value not taken from the source row.
        insere.q.ParamByName("CODIGO_BANCO").SetAsFloat(destino);
        insere.q.ExecSQL();
        ++copiadas;
    }
    transacao.commit();
    return copiadas;
}
