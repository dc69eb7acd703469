// The payable detail of a title with 2,000 payment-history rows, 200 occurrences and 50
// attachments (a list of descriptions; the bytes stay in the database): time from the call that
// opens it as "&Título" does (holder created, title loaded, view-only mode, shown) to the first tab
// painted, against psql running, one after another in one session, the statements the opening
// ran (every query of the holder and the detail that is open afterwards, parameters in place),
// in the same run on the same database. Prints both medians and their ratio; exits 1 when the
// screen takes more than twice as long as psql.
// Run: KERVA_TEST_TEMPLATE=<template> bench/bench_titulo_detalhe
#include "TestDb.h"

#include "framework/data/Params.h"
#include "framework/data/Query.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Titulo = 900001;

// One title with its history: 1,600 payments, 200 invoice payments, 100 reversed payments (each
// one row and its reversal), 200 occurrences and 50 attachments of 64 KiB.
void carrega(kt::TestDatabase& tdb) {
    tdb.exec(
        QString(
            "INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
            "codigo_empresa_local, "
            "sequencial_especie_titulo, numero_titulo, origem, codigo_fornecedor, data_emissao, "
            "data_vencimento_original, data_vencimento, valor, codigo_indice, codigo_banco, usuario_criacao) "
            "VALUES (%1, 1, 1, 1, 'BENCH-1', 'D', 1001, DATE '2020-01-01', DATE '2030-01-01', "
            "DATE '2030-01-01', 9999999.99, 1, 237, 'ANA')")
            .arg(Titulo));
    tdb.exec(QString(
        "INSERT INTO kerva_fin.movimento_bancario (id_movimento_bancario, sequencial_conta_corrente, data, "
        "codigo_especie, documento, tipo, valor, situacao, codigo_indice) "
        "SELECT 900000 + g, 1 + g % 3, DATE '2020-01-01' + g % 900, 'TED', 'D' || g, 'D', 10 + g % 50, "
        "CASE WHEN g % 2 = 0 THEN 'C' ELSE 'A' END, 1 FROM generate_series(1, 1900) g"));
    tdb.exec(
        QString(
            "INSERT INTO kerva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
            "data, valor, valor_liquido, usuario, data_criacao, id_movimento_bancario, codigo_tipo_baixa, "
            "codigo_indice) SELECT 900000 + g, %1, DATE '2020-01-01' + g % 900, 10 + g % 50, 10 + g % 50, "
            "'ANA', TIMESTAMP '2020-01-01 08:00' + g * interval '1 hour', 900000 + g, 1, 1 "
            "FROM generate_series(1, 1600) g")
            .arg(Titulo));
    tdb.exec(
        QString(
            "INSERT INTO kerva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, "
            "valor, "
            "valor_liquido, codigo_tipo_baixa, id_movimento_bancario, codigo_indice, usuario, data_criacao) "
            "SELECT 900000 + g, %1, DATE '2020-01-01' + g % 900, 5 + g % 20, 5 + g % 20, 1, 901600 + g, 1, "
            "'ANA', TIMESTAMP '2020-01-01 09:00' + g * interval '1 hour' FROM generate_series(1, 200) g")
            .arg(Titulo));
    tdb.exec(
        QString("INSERT INTO kerva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, "
                "sequencial_pagamento_titulo, sequencial_titulo_pagar, data, valor, valor_liquido, "
                "codigo_tipo_baixa, codigo_indice, usuario, data_criacao, id_movimento_bancario, "
                "id_movimento_estorno, data_estorno, usuario_estorno) "
                "SELECT 900000 + g, 950000 + g, %1, DATE '2020-01-01' + g % 900, 7, 7, 1, 1, 'BRUNO', "
                "TIMESTAMP '2020-01-01 10:00' + g * interval '1 hour', 901800 + g, 901800 + g, "
                "TIMESTAMP '2020-01-02 10:00' + g * interval '1 hour', 'ANA' FROM generate_series(1, 100) g")
            .arg(Titulo));
    tdb.exec(
        QString("INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                "sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao) "
                "SELECT 900000 + g, 2, %1, DATE '2020-01-01' + g, 'ANA', '.', repeat('OBSERVACAO ', 40), "
                "TIMESTAMP '2020-01-01 08:00' + g * interval '1 day' FROM generate_series(1, 200) g")
            .arg(Titulo));
    tdb.exec(
        QString("INSERT INTO kerva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, "
                "descricao, nome_arquivo, arquivo) SELECT 900000 + g, %1, 'ANEXO ' || g, 'anexo_' || g || "
                "'.bin', "
                "convert_to(repeat('0123456789ABCDEF', 4096), 'UTF8') FROM generate_series(1, 50) g")
            .arg(Titulo));
    tdb.exec("VACUUM ANALYZE");
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The statements of every open query of the holder and its detail, parameters in place.
QStringList statements(TF_Titulo_Pagar& holder) {
    QStringList out;
    QList<TQuery*> queries = holder.findChildren<TQuery*>();
    for (TQuery* q : queries)
        if (q->Active())
            out << kerva::data::bindSql(kerva::data::parseSql(q->SQL.Text()), q->Params());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kt::TestDatabase tdb;
    tdb.exec("CALL kerva.pkg_kerva__set_empresa(1)");
    carrega(tdb);
    QTemporaryDir dir;

    const int runs = qEnvironmentVariableIntValue("KERVA_BENCH_RUNS") > 0
                         ? qEnvironmentVariableIntValue("KERVA_BENCH_RUNS")
                         : 5;
    std::vector<double> screen, psql;
    int rows = 0, count = 0, rc = 0;
    for (int i = 0; i <= runs; ++i) {
        PaintWatch watch;
        QElapsedTimer t;
        t.start();
        std::unique_ptr<TF_Titulo_Pagar> holder(CriaForm<TF_Titulo_Pagar>());
        holder->CarregaTitulo(1, Titulo);
        TF_Titulo_Pagar_Detalhe* d = holder->Detalhe;
        d->ModoVisualizacao();
        d->TabSheet1->installEventFilter(&watch);
        d->show();
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        rows = d->Q_Baixa->RecordCount();
        const QStringList sql = statements(*holder);
        count = int(sql.size());
        d->close();
        holder.reset();
        if (i > 0) // the first run warms the caches
            screen.push_back(ms);

        // KERVA_BENCH_SQL names a file that keeps the statements for a look with EXPLAIN
        const QString file = qEnvironmentVariableIsEmpty("KERVA_BENCH_SQL")
                                 ? dir.filePath("statements.sql")
                                 : qEnvironmentVariable("KERVA_BENCH_SQL");
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& s : sql)
            f.write((s + ";\n").toUtf8());
        f.close();
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        t.restart();
        p.start("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-f", file,
                         kt::adminConninfo() + " dbname=" + tdb.name()});
        if (!p.waitForFinished(300000) || p.exitCode() != 0) {
            std::fprintf(stderr, "bench_titulo_detalhe: psql failed: %s\n",
                         p.readAllStandardError().constData());
            rc = 2;
            break;
        }
        if (i > 0)
            psql.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (rc == 0) {
        const double s = median(screen), p = median(psql);
        std::printf("payment-history rows: %d, statements: %d\n"
                    "screen (call to first tab painted, median of %d): %.1f ms\n"
                    "psql -f (same statements, median of %d): %.1f ms\nratio screen/psql: %.2f\n",
                    rows, count, runs, s, runs, p, s / p);
        if (rows != 2000 || s > 2 * p)
            rc = 1;
    }
    return rc;
}
