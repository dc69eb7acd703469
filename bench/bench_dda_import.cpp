// Cost of the DDA import per boleto, against a database of 20,000 suppliers and 200,000 open
// titles: files of 10,000 and 50,000 boletos (half of them pre-match a title) imported through the
// import flow, compared with one prepared single-row INSERT into the item table on the same
// connection. Run: KERVA_TEST_TEMPLATE=<template> bench/bench_dda_import [small large]
#include "TestDb.h"

#include "dda/DdaImport.h"
#include "dda/DdaMatching.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/widgets/DialogService.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int Fornecedores = 20000;
constexpr int TitulosPorFornecedor = 10;

void campo(QByteArray& linha, int posicao, const QByteArray& texto) {
    linha.replace(posicao - 1, texto.size(), texto);
}

QByteArray num(qint64 v, int largura) {
    return QByteArray::number(v).rightJustified(largura, '0');
}

// Supplier i (0-based) has the CNPJ root 50000000 + i; title j of supplier i has the value and
// due date below, so a boleto can be made to pre-match it.
qint64 centavosTitulo(int i, int j) {
    return 10000 + qint64(i) * 37 % 900000 + j * 1000 + 11;
}
QDate vencimentoTitulo(const QDate& hoje, int i, int j) {
    return hoje.addDays(1 + (i + j * 7) % 300);
}

void carrega(kt::TestDatabase& tdb) {
    tdb.exec(
        QStringLiteral("INSERT INTO kerva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) "
                       "SELECT 100000 + i, 'FORNECEDOR ' || i, CAST(50000000 + i AS text) || '0001' || "
                       "lpad(CAST(i % 100 AS "
                       "text), 2, '0'), NULL FROM generate_series(0, %1) i")
            .arg(Fornecedores - 1));
    tdb.exec(QStringLiteral(
                 "INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                 "codigo_empresa_local, "
                 "numero_titulo, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, "
                 "valor) "
                 "SELECT 1000000 + i * %2 + j, 1, 1, 'B-' || i || '-' || j, 100000 + i, CURRENT_DATE - 30, "
                 "CURRENT_DATE + 1 + (i + j * 7) % 300, CURRENT_DATE + 1 + (i + j * 7) % 300, "
                 "(10000 + (CAST(i AS bigint) * 37) % 900000 + j * 1000 + 11) / 100.0 "
                 "FROM generate_series(0, %1) i, generate_series(0, %2 - 1) j")
                 .arg(Fornecedores - 1)
                 .arg(TitulosPorFornecedor));
    tdb.exec(QStringLiteral("ANALYZE"));
}

// A Bradesco 500 return file of n boletos of company 1; even boletos pay an open title.
QByteArray arquivo(int n, int retorno, const QDate& hoje) {
    QByteArray out;
    out.reserve(qsizetype(n + 2) * 502);
    QByteArray h(500, ' ');
    campo(h, 1, "0");
    campo(h, 2, "00077777");
    campo(h, 11, "011222333000181");
    campo(h, 74, num(retorno, 5));
    campo(h, 79, hoje.toString("yyyyMMdd").toLatin1());
    campo(h, 106, "1");
    out += h + "\r\n";
    for (int k = 0; k < n; ++k) {
        const int i = (k * 7919) % Fornecedores;
        const int j = k % TitulosPorFornecedor;
        const bool casa = k % 2 == 0;
        QByteArray d(500, ' ');
        campo(d, 1, "1");
        campo(d, 2, "2");
        campo(d, 4, num(50000000 + i, 8) + "0001" + num(i % 100, 2));
        campo(d, 18, "FORNECEDOR " + QByteArray::number(i));
        campo(d, 96, "237");
        campo(d, 99, "01234");
        campo(d, 105, num(98000 + k, 13));
        campo(d, 120, num(k, 16));
        campo(d, 166, vencimentoTitulo(hoje, i, j).toString("yyyyMMdd").toLatin1());
        campo(d, 174, hoje.addDays(-20).toString("yyyyMMdd").toLatin1());
        campo(d, 195, num(centavosTitulo(i, j) + (casa ? 0 : 3), 10));
        campo(d, 205, num(centavosTitulo(i, j), 15));
        campo(d, 220, num(0, 15));
        campo(d, 235, num(0, 15));
        campo(d, 252, num(k, 10));
        campo(d, 264, "30");
        campo(d, 289, "0");
        campo(d, 381, "01");
        campo(d, 479, "1");
        out += d + "\r\n";
    }
    QByteArray t(500, ' ');
    campo(t, 1, "9");
    out += t + "\r\n";
    return out;
}

struct Medida {
    int itens = 0;
    double msImport = 0;
    double msInsert = 0;
    double msInsertCamada = 0;
    double msPreVinculo = 0;
    int vinculados = 0;
};

// The same INSERT as insercoesPreparadas through the data layer (TQuery, parameters by name),
// and the import's pre-match statement alone: where the import's time per boleto goes.
double insercoesCamada(TDatabase& db, int n, qint64 idArquivo) {
    TTransaction transacao(db);
    TQuery q;
    q.SetDatabase(&db);
    q.SQL.Add(
        "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
        "sequencial_titulo_pagar, codigo_fornecedor, tipo_inscricao_fornecedor, cnpj_fornecedor, "
        "nome_fornecedor, codigo_banco_fornecedor, agencia_fornecedor, numero_conta_fornecedor, "
        "numero_pagamento, data_vencimento, data_emissao_doc, valor_doc, valor_pagamento, valor_desconto, "
        "valor_acrescimo, modalidade_pagamento, tipo_conta) VALUES (nextval('kerva_fin.sq_importacao_dda_"
        "item'), :A, :B, :C, :D, :E, :F, :G, :H, :I, :J, :K, :L, :M, :N, :O, :P, :Q, :R)");
    const QDate hoje = QDate::currentDate();
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < n; ++k) {
        const int i = (k * 7919) % Fornecedores;
        const int j = k % TitulosPorFornecedor;
        q.ParamByName("A").SetAsLargeInt(idArquivo);
        if (k % 2 == 0)
            q.ParamByName("B").SetAsLargeInt(1000000 + i * TitulosPorFornecedor + j);
        else
            q.ParamByName("B").Clear();
        q.ParamByName("C").SetAsInteger(100000 + i);
        q.ParamByName("D").SetAsInteger(2);
        q.ParamByName("E").SetAsString(QString::number(50000000 + i) + "000100");
        q.ParamByName("F").SetAsString(QStringLiteral("FORNECEDOR %1").arg(i));
        q.ParamByName("G").SetAsInteger(237);
        q.ParamByName("H").SetAsString(QStringLiteral("01234"));
        q.ParamByName("I").SetAsInteger(98000 + k);
        q.ParamByName("J").SetAsString(QString::number(k).rightJustified(16, '0'));
        q.ParamByName("K").SetAsDate(vencimentoTitulo(hoje, i, j));
        q.ParamByName("L").SetAsDate(hoje.addDays(-20));
        q.ParamByName("M").SetAsFloat(double(centavosTitulo(i, j)) / 100.0);
        q.ParamByName("N").SetAsFloat(double(centavosTitulo(i, j)) / 100.0);
        q.ParamByName("O").SetAsFloat(0.0);
        q.ParamByName("P").SetAsFloat(0.0);
        q.ParamByName("Q").SetAsString(QStringLiteral("30"));
        q.ParamByName("R").SetAsInteger(1);
        q.ExecSQL();
    }
    return double(t.nsecsElapsed()) / 1e6; // rolled back by the transaction object
}

double preVinculos(TDatabase& db, int n) {
    kerva::DdaMatching m(db);
    const QDate hoje = QDate::currentDate();
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < n; ++k) {
        const int i = (k * 7919) % Fornecedores;
        const int j = k % TitulosPorFornecedor;
        m.preVincula(QString::number(50000000 + i), double(centavosTitulo(i, j)) / 100.0,
                     vencimentoTitulo(hoje, i, j), 1);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// n single-row INSERTs of one prepared statement, in one transaction that is rolled back.
double insercoesPreparadas(QSqlDatabase db, int n, qint64 idArquivo) {
    QSqlQuery q(db);
    if (!q.exec("BEGIN"))
        qFatal("%s", qPrintable(q.lastError().text()));
    if (!q.prepare(
            "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
            "sequencial_titulo_pagar, codigo_fornecedor, tipo_inscricao_fornecedor, cnpj_fornecedor, "
            "nome_fornecedor, codigo_banco_fornecedor, agencia_fornecedor, numero_conta_fornecedor, "
            "numero_pagamento, data_vencimento, data_emissao_doc, valor_doc, valor_pagamento, "
            "valor_desconto, "
            "valor_acrescimo, modalidade_pagamento, tipo_conta) VALUES (nextval('kerva_fin.sq_importacao_dda_"
            "item'), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        qFatal("%s", qPrintable(q.lastError().text()));
    const QDate hoje = QDate::currentDate();
    QElapsedTimer t;
    t.start();
    for (int k = 0; k < n; ++k) {
        const int i = (k * 7919) % Fornecedores;
        const int j = k % TitulosPorFornecedor;
        q.addBindValue(idArquivo);
        q.addBindValue(k % 2 == 0 ? QVariant(1000000 + i * TitulosPorFornecedor + j) : QVariant());
        q.addBindValue(100000 + i);
        q.addBindValue(2);
        q.addBindValue(QString::number(50000000 + i) + "000100");
        q.addBindValue(QStringLiteral("FORNECEDOR %1").arg(i));
        q.addBindValue(237);
        q.addBindValue(QStringLiteral("01234"));
        q.addBindValue(98000 + k);
        q.addBindValue(QString::number(k).rightJustified(16, '0'));
        q.addBindValue(vencimentoTitulo(hoje, i, j));
        q.addBindValue(hoje.addDays(-20));
        q.addBindValue(double(centavosTitulo(i, j)) / 100.0);
        q.addBindValue(double(centavosTitulo(i, j)) / 100.0);
        q.addBindValue(0.0);
        q.addBindValue(0.0);
        q.addBindValue(QStringLiteral("30"));
        q.addBindValue(1);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    q.exec("ROLLBACK");
    return ms;
}

Medida mede(kt::TestDatabase& tdb, TDatabase& db, const QString& pasta, int n, int retorno) {
    const QString caminho = pasta + QStringLiteral("/bench%1.ret").arg(n);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(arquivo(n, retorno, QDate::currentDate())) < 0)
        qFatal("cannot write %s", qPrintable(caminho));
    f.close();

    Medida m;
    m.itens = n;
    kerva::DdaImport importacao(db, 1, QStringLiteral("BR"), QStringLiteral("CNAB500"));
    QElapsedTimer t;
    t.start();
    const kerva::DdaImportResult r = importacao.importFile(caminho);
    m.msImport = double(t.nsecsElapsed()) / 1e6;
    m.vinculados = r.itensVinculados;
    if (r.itensGravados != n)
        qFatal("stored %d of %d items", r.itensGravados, n);
    m.msInsert = insercoesPreparadas(tdb.db(), n, r.idImportacaoDda);
    m.msInsertCamada = insercoesCamada(db, n, r.idImportacaoDda);
    m.msPreVinculo = preVinculos(db, n);
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int pequeno = argc > 1 ? atoi(argv[1]) : 10000;
    const int grande = argc > 2 ? atoi(argv[2]) : 50000;

    kt::TestDatabase tdb;
    QElapsedTimer t;
    t.start();
    carrega(tdb);
    std::printf("database: %d suppliers, %d open titles loaded in %.1f s\n", Fornecedores,
                Fornecedores * TitulosPorFornecedor, double(t.elapsed()) / 1000.0);

    ScriptedDialogService dialogos;
    dialogos.setDefaultAnswer(mrOk);
    TDatabase* db = TDatabase::Find(QStringLiteral("Data_Base"));
    QTemporaryDir pasta;

    const Medida a = mede(tdb, *db, pasta.path(), pequeno, 1);
    const Medida b = mede(tdb, *db, pasta.path(), grande, 2);
    for (const Medida& m : {a, b}) {
        std::printf("%6d items: import %8.1f ms (%6.1f us/item, %d pre-matched), prepared INSERT %7.1f ms "
                    "(%5.1f us/item), ratio %.2f (target <= 4)\n",
                    m.itens, m.msImport, 1000.0 * m.msImport / m.itens, m.vinculados, m.msInsert,
                    1000.0 * m.msInsert / m.itens, m.msImport / m.msInsert);
        std::printf(
            "        where it goes: the same INSERT through TQuery %5.1f us/item, the pre-match statement "
            "through TQuery %5.1f us/item\n",
            1000.0 * m.msInsertCamada / m.itens, 1000.0 * m.msPreVinculo / m.itens);
    }
    std::printf("growth: %d items take %.2fx the time of %d (target <= %.1f)\n", grande,
                b.msImport / a.msImport, pequeno, 1.1 * grande / pequeno);
    return 0;
}
