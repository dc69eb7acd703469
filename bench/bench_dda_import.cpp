// Cost of the DDA import, against a database of 20,000 suppliers and 200,000 open titles: files of
// 10,000 and 50,000 boletos (half of them pre-match a title) imported through the import flow,
// compared in the same run with what PostgreSQL needs to load the same rows with COPY into a copy
// of the item table (its indexes and foreign keys included: the server checks them for every row
// it loads into the real table). Five pairs of runs (a file of each size back to back) after a
// first pair that warms the caches; the figures are the medians of the pairs' ratios. Exits 1
// when a target is missed.
// Run: KERVA_TEST_TEMPLATE=<template> bench/bench_dda_import [small large]
#include "TestDb.h"

#include "dda/DdaImport.h"
#include "dda/readers/DdaReader.h"
#include "framework/data/DataTypes.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/widgets/DialogService.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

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
    double msCopy = 0;
    int vinculados = 0;
};

// The rows the import stored for the file, as COPY data: the same values, keys and links.
// Loaded into a copy of the item table with its indexes, in a transaction that is rolled back.
double copia(TDatabase& db, const QString& caminho, qint64 idArquivo) {
    auto aberto = kerva::DdaReader::openFile(caminho, kerva::DdaLayout::Bradesco500);
    if (!aberto)
        qFatal("cannot read %s", qPrintable(caminho));
    kerva::DdaReader& leitor = *aberto.value();
    QStringList colunas{"ID_IMPORTACAO_DDA_ITEM", "ID_IMPORTACAO_DDA", "SEQUENCIAL_TITULO_PAGAR",
                        "CODIGO_FORNECEDOR"};
    QByteArray dados;
    TQuery vinculos;
    vinculos.SetDatabase(&db);
    vinculos.SQL.Add("SELECT ID_IMPORTACAO_DDA_ITEM, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR FROM "
                     "KERVA_FIN.IMPORTACAO_DDA_ITEM WHERE ID_IMPORTACAO_DDA = :ID ORDER BY 1");
    vinculos.ParamByName("ID").SetAsLargeInt(idArquivo);
    vinculos.Open();
    const kerva::DdaBoletoLookup semBoletos = [](int) { return QList<kerva::DdaBoletoField>(); };
    for (int i = 0; i < leitor.itemCount(); ++i, vinculos.Next()) {
        const auto lido = leitor.item(i, semBoletos);
        if (!lido)
            qFatal("item %d: %s", i, qPrintable(lido.failure().message));
        const auto parametros = lido.value().parameters();
        if (i == 0)
            for (const auto& p : parametros)
                colunas << p.first;
        kerva::data::appendCopyText(dados, vinculos.Fields(0).Value());
        dados += '\t';
        kerva::data::appendCopyText(dados, idArquivo);
        for (int c = 1; c < 3; ++c) {
            dados += '\t';
            kerva::data::appendCopyText(dados, vinculos.Fields(c).Value());
        }
        for (const auto& p : parametros) {
            dados += '\t';
            kerva::data::appendCopyText(dados, p.second);
        }
        dados += '\n';
    }
    TTransaction transacao(db);
    db.ExecSQL("CREATE TABLE kerva_fin.importacao_dda_item_copia (LIKE kerva_fin.importacao_dda_item "
               "INCLUDING ALL)");
    db.ExecSQL(
        "DO $$ DECLARE c record; BEGIN FOR c IN SELECT pg_get_constraintdef(oid) AS def FROM pg_constraint "
        "WHERE conrelid = 'kerva_fin.importacao_dda_item'::regclass AND contype = 'f' LOOP EXECUTE "
        "'ALTER TABLE kerva_fin.importacao_dda_item_copia ADD ' || c.def; END LOOP; END $$");
    QElapsedTimer t;
    t.start();
    db.CopyIn("COPY kerva_fin.importacao_dda_item_copia (" + colunas.join(", ") + ") FROM STDIN", dados);
    return double(t.nsecsElapsed()) / 1e6; // rolled back by the transaction object
}

Medida mede(TDatabase& db, const QString& pasta, int n, int retorno) {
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
    m.msCopy = copia(db, caminho, r.idImportacaoDda);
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

    // Pairs of runs, a file of each size back to back, and the medians of the pairs' figures: a
    // single run on a shared machine is at the mercy of whatever else the machine and the server
    // (a checkpoint) do meanwhile, and a slow spell that covers a pair slows both of its runs.
    // A first pair warms the caches and is not counted, as in the other benches.
    constexpr int Pares = 5;
    std::vector<Medida> pequenas, grandes;
    for (int k = 0; k <= Pares; ++k) {
        const Medida a = mede(*db, pasta.path(), pequeno, 1 + 2 * k);
        const Medida b = mede(*db, pasta.path(), grande, 2 + 2 * k);
        if (k == 0)
            continue;
        pequenas.push_back(a);
        grandes.push_back(b);
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> crescimento, razaoPequeno, razaoGrande;
    for (int k = 0; k < Pares; ++k) {
        const Medida& a = pequenas[size_t(k)];
        const Medida& b = grandes[size_t(k)];
        crescimento.push_back(b.msImport / a.msImport);
        razaoPequeno.push_back(a.msImport / a.msCopy);
        razaoGrande.push_back(b.msImport / b.msCopy);
        std::printf(
            "pair %d: %d items %.1f ms (COPY %.1f ms), %d items %.1f ms (COPY %.1f ms), growth %.2f\n", k + 1,
            a.itens, a.msImport, a.msCopy, b.itens, b.msImport, b.msCopy, crescimento.back());
    }
    std::printf("medians of %d pairs:\n", Pares);
    int rc = 0;
    const std::vector<double>* razoes[] = {&razaoPequeno, &razaoGrande};
    const std::vector<Medida>* medidas[] = {&pequenas, &grandes};
    for (int t = 0; t < 2; ++t) {
        std::vector<double> imp, cp;
        for (const Medida& m : *medidas[t]) {
            imp.push_back(m.msImport);
            cp.push_back(m.msCopy);
        }
        const Medida& m = medidas[t]->front();
        const double msImport = mediana(imp);
        std::printf(
            "%6d items: import %8.1f ms (%6.1f us/item, %d pre-matched), COPY of the same rows %7.1f ms, "
            "ratio %.2f (target <= 5)\n",
            m.itens, msImport, 1000.0 * msImport / m.itens, m.vinculados, mediana(cp), mediana(*razoes[t]));
    }
    if (mediana(razaoGrande) > 5)
        rc = 1;
    const double growth = mediana(crescimento);
    std::printf("growth: %d items take %.2fx the time of %d (target <= %.1f)\n", grande, growth, pequeno,
                1.04 * grande / pequeno);
    if (growth > 1.04 * grande / pequeno)
        rc = 1;
    return rc;
}
