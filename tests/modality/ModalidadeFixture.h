/*
 * Opens a title and its instruction rows from the test database inside one constructor. The title
 * query runs first, because a row inserted later copies its key, company and value from that open
 * record. The instruction query then gets cached updates, statements built from the table's own
 * column list and an insert handler, and is opened last. After construction a test needs just the
 * data source and the two queries, and the update object writes pending rows back.
 */
#pragma once

// What the payable detail hands to the payment modality screen, built here on the test
// database: the title record (the holder's title query, with the columns the screen reads) and
// the title's instruction rows with cached updates and their update object.

#include "TestDb.h"

#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/dbcontrols/DataSource.h"

#include <QSqlQuery>
#include <QStringList>
#include <memory>

namespace kt {

// The title row with the supplier's and the favoured party's columns.
inline QString sqlTitulo() {
    // The supplier table is joined twice, for the supplier and for the favoured party. The joins
    // are outer ones, so a title with no favoured party or account still gives its row, with nulls
    // in those columns. Branch and account numbers are cast to text.
    return QStringLiteral(
        "SELECT T.*, F.CGC CGC_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, "
        "       F.TIPO_PESSOA TIPO_PESSOA_FORNECEDOR, FV.RAZAO_SOCIAL RAZAO_FAVORECIDO, FV.CGC "
        "CGC_FAVORECIDO, "
        "       C.TIPO_PESSOA TIPO_PESSOA_FAVORECIDO_CCE, C.CODIGO_BANCO CODIGO_BANCO_FAVORECIDO_CCE, "
        "       CAST(C.AGENCIA AS varchar) AGENCIA_FAVORECIDO_CCE, C.DIGITO_AGENCIA DIGITO_AGENCIA_CCE, "
        "       CAST(C.CONTA AS varchar) CONTA_FAVORECIDO_CCE, C.DIGITO_CONTA DIGITO_CONTA_FAVORECIDO_CCE "
        "  FROM KERVA_FIN.TITULO_PAGAR T "
        "  LEFT JOIN KERVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
        "  LEFT JOIN KERVA_MAT.FORNECEDOR FV ON FV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO "
        "  LEFT JOIN KERVA_FIN.CONTA_CORRENTE_ENTIDADE C ON C.ID_CONTA_CORRENTE_ENTIDADE = "
        "T.ID_CONTA_CORRENTE_ENTIDADE "
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo");
}

// The instruction rows (M.*) with the computed columns the screen reads and writes.
inline QString sqlModalidade() {
    // The four slices start at 1, 13, 25 and 37 and take 12 characters each, so together they
    // cover a 48-character typable line. They are computed columns, as are the bank names, and are
    // absent from the write statements below.
    return QStringLiteral("SELECT M.*, BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR, "
                          "       P.CODIGO CODIGO_PARAMETRO_PAG_INSS, substr(P.DESCRICAO, 1, 250) "
                          "DESCRICAO_PARAMETRO_PAG_INSS, "
                          "       substr(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1, "
                          "       substr(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2, "
                          "       substr(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3, "
                          "       substr(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4 "
                          "  FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE M "
                          "  LEFT JOIN KERVA_FIN.BANCO BF ON BF.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR "
                          "  LEFT JOIN KERVA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE "
                          "  LEFT JOIN KERVA_RH.PARAMETRO_PAGAMENTO_INSS P "
                          "         ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS "
                          " WHERE M.SEQUENCIAL_TITULO_PAGAR = :titulo ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
}

// The title and its instruction rows, as the payable detail holds them.
struct TituloModalidade {
    TQuery titulo;
    TQuery modalidade;
    TUpdateSQL upd;
    TDataSource fonte;

    // The insert handler below keeps this object's address and the update object is passed by
    // address, so the object has to stay where it was built for as long as its queries are used.
    TituloModalidade(const TestDatabase& tdb, int sequencial) {
        titulo.SQL.Add(sqlTitulo());
        titulo.ParamByName("titulo").SetAsInteger(sequencial);
        titulo.Open();
        modalidade.SQL.Add(sqlModalidade());
        modalidade.ParamByName("titulo").SetAsInteger(sequencial);
        modalidade.SetCachedUpdates(true);
        QStringList colunas;
        QSqlQuery q(tdb.db());
        q.exec("SELECT column_name FROM information_schema.columns WHERE table_schema = 'kerva_fin' "
               "AND table_name = 'titulo_pagar_modalidade' ORDER BY ordinal_position");
        // Names come from the catalogue in lower case and are raised, so the same text serves as
        // column name and as parameter name.
        while (q.next())
            colunas << q.value(0).toString().toUpper();
        QStringList params, sets;
        // For a column VALOR this gives the insert parameter :VALOR and the assignment VALOR =
        // :VALOR.
        for (const QString& c : colunas) {
            params << ":" + c;
            sets << c + " = :" + c;
        }
        upd.InsertSQL.Add("INSERT INTO KERVA_FIN.TITULO_PAGAR_MODALIDADE (" + colunas.join(", ") +
                          ") VALUES (" + params.join(", ") + ")");
        // The assignments include the key itself, so the row is found by the key's old value; the
        // new value would miss it if the key had been edited.
        upd.ModifySQL.Add("UPDATE KERVA_FIN.TITULO_PAGAR_MODALIDADE SET " + sets.join(", ") +
                          " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
        upd.DeleteSQL.Add("DELETE FROM KERVA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = "
                          ":OLD_ID_TITULO_PAGAR_MODALIDADE");
        modalidade.SetUpdateObject(&upd);
        // a new row's defaults, as the payable detail gives them
        modalidade.AfterInsert = [this](TQuery& m) {
            // The key is drawn from the sequence at insert time, before the row is saved, so tests
            // can read the id of a row still pending.
            QSqlQuery s(QSqlDatabase::database("Data_Base"));
            s.exec("SELECT nextval('kerva_fin.sq_titulo_pagar_modalidade')");
            s.next();
            m.FieldByName("ID_TITULO_PAGAR_MODALIDADE").SetValue(s.value(0));
            m.FieldByName("SEQUENCIAL_TITULO_PAGAR")
                .SetValue(titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
            m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
            m.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Crédito Conta Corrente");
            m.FieldByName("CODIGO_EMPRESA_LOCAL")
                .SetValue(titulo.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
            m.FieldByName("VALOR").SetValue(titulo.FieldByName("VALOR").Value());
            m.FieldByName("CODIGO_INDICE").SetAsInteger(1);
        };
        // Opened after the cached updates, update object and handler are in place, so the first
        // insert already has them.
        modalidade.Open();
        fonte.SetDataSet(&modalidade);
    }
};

} // namespace kt
