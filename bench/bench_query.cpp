// Opening a query of 100,000 DDA items through the data layer, against a bare libpq client that
// fetches the same statement and reads every value (the floor any client pays), and psql, in the
// same run on the same database. The layer is timed twice: opening the query (what a screen pays
// before it shows the first rows) and opening it and reading every value through the query, as
// the bare client does, which adds the conversion of every value into what the layer gives (texts
// decoded, numbers and dates parsed): the bare client leaves them as bytes. Prints the times and
// their ratios; exits 1 when opening takes more than 1.5 times as long as the bare client.
#include "ClienteCru.h"
#include "TestDb.h"

#include "framework/data/ConnectionSettings.h"
#include "framework/data/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const char* const kTable = R"(
CREATE SCHEMA IF NOT EXISTS kerva_fin;
CREATE TABLE IF NOT EXISTS kerva_fin.importacao_dda_item (
  id_importacao_dda_item numeric(10) PRIMARY KEY, id_importacao_dda numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10), tipo_inscricao_fornecedor numeric(1), codigo_fornecedor numeric(10),
  cnpj_fornecedor varchar(15), nome_fornecedor varchar(100), cnpj_filial varchar(4),
  codigo_banco_fornecedor numeric(4), agencia_fornecedor varchar(5), digito_agencia_fornecedor varchar(2),
  numero_conta_fornecedor numeric(15), digito_conta_fornecedor varchar(2), numero_pagamento varchar(20),
  carteira varchar(3), nosso_numero varchar(20), seu_numero varchar(20), data_vencimento date,
  data_emissao_doc date, valor_doc numeric(15,2), valor_pagamento numeric(15,2), valor_desconto numeric(15,2),
  valor_acrescimo numeric(15,2), tipo_documento varchar(2), numero_nota_fiscal numeric(10),
  serie_nota_fiscal varchar(3), modalidade_pagamento varchar(2), data_efetivacao_pag date, moeda varchar(3),
  situacao_agendamento varchar(2), tipo_movimento varchar(1), codigo_movimento varchar(2),
  finalidade_doc numeric(2), tipo_conta numeric(1), reconhecimento_divida numeric(2),
  codigo_motivo_alegacao numeric(4), digito_codigo_barra numeric(1), campo_livre varchar(25),
  codigo_barra_boleto varchar(44), id_tipo_codbar numeric(10), fator_vencimento varchar(4),
  atualizado numeric(1) NOT NULL DEFAULT 0, id_historico_ocorrencia numeric(10))
)";

// Realistic rows: texts, dates, amounts and a few nulls, as a return file leaves them.
const char* const kFill = R"(
INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, tipo_inscricao_fornecedor,
  codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, cnpj_filial, codigo_banco_fornecedor, agencia_fornecedor,
  digito_agencia_fornecedor, numero_conta_fornecedor, digito_conta_fornecedor, numero_pagamento, carteira,
  nosso_numero, seu_numero, data_vencimento, data_emissao_doc, valor_doc, valor_pagamento, valor_desconto,
  valor_acrescimo, tipo_documento, modalidade_pagamento, moeda, situacao_agendamento, tipo_movimento,
  codigo_movimento, digito_codigo_barra, campo_livre, codigo_barra_boleto, fator_vencimento, atualizado)
SELECT g, 1 + g / 500, 2, 1000 + g % 300, lpad((g * 7919 % 99999999)::text, 8, '0') || '000181',
  'FORNECEDOR DE TESTE ' || (g % 300), '0001', 237, lpad((g % 9999)::text, 4, '0'), (g % 10)::text,
  100000 + g, (g % 10)::text, 'PG' || g, '009', lpad(g::text, 11, '0'), 'NF-' || g,
  DATE '2024-01-01' + g % 365, DATE '2023-12-01' + g % 365, (g % 10000) * 1.37 + 0.5, (g % 10000) * 1.37,
  CASE WHEN g % 7 = 0 THEN 1.5 END, CASE WHEN g % 11 = 0 THEN 2.25 END, '01', '31', 'BRL', '01', 'I', '01',
  g % 10, lpad(g::text, 25, '0'), lpad(g::text, 44, '2'), lpad((g % 9999)::text, 4, '0'), g % 2
FROM generate_series(1, 100000) g
)";

const char* const kSelect = "SELECT * FROM kerva_fin.importacao_dda_item ORDER BY id_importacao_dda_item";

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool exec(QSqlDatabase db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "bench_query: %s\n", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString conninfo = kt::adminConninfo();
    const QString dbname = QStringLiteral("kb_bench_%1").arg(QCoreApplication::applicationPid());
    kerva::ConnectionSettings settings;
    settings.conninfo = conninfo;
    {
        QSqlDatabase admin = settings.addDatabase("bench_admin", "postgres");
        if (!admin.open() || !exec(admin, "CREATE DATABASE " + dbname))
            return 2;
    }
    int rc = 0;
    {
        QSqlDatabase db = settings.addDatabase("Data_Base", dbname);
        if (!db.open() || !exec(db, kTable) || !exec(db, kFill) || !exec(db, "VACUUM ANALYZE"))
            rc = 2;

        // the bare client's connection, opened once and kept warm across the runs as the layer's is
        PGconn* bare = PQconnectdb((conninfo + " dbname=" + dbname).toUtf8().constData());
        if (PQstatus(bare) != CONNECTION_OK) {
            std::fprintf(stderr, "bench_query: %s", PQerrorMessage(bare));
            rc = 2;
        }
        const int runs = 5;
        std::vector<double> layer, layerAll, psql, cru;
        int rows = 0;
        for (int i = 0; rc == 0 && i <= runs; ++i) {
            QElapsedTimer t;
            t.start();
            {
                TQuery q;
                q.SQL.Add(kSelect);
                q.Open();
                rows = q.RecordCount();
            }
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (i > 0) // the first run warms the caches
                layer.push_back(ms);

            // every value read, as the bare client reads them: the texts' lengths summed
            t.restart();
            {
                TQuery q;
                q.SQL.Add(kSelect);
                q.Open();
                qsizetype chars = 0;
                const int n = q.rowCount(), m = q.FieldCount();
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < m; ++c) {
                        const QVariant v = q.cell(r, c);
                        if (v.typeId() == QMetaType::QString)
                            chars += static_cast<const QString*>(v.constData())->size();
                        else
                            chars += !v.isNull();
                    }
                if (chars == 0)
                    rc = 2;
            }
            if (i > 0)
                layerAll.push_back(double(t.nsecsElapsed()) / 1e6);

            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            t.restart();
            p.start("psql", {"-X", "-q", "-c", kSelect, conninfo + " dbname=" + dbname});
            if (!p.waitForFinished(120000) || p.exitCode() != 0) {
                std::fprintf(stderr, "bench_query: psql failed: %s\n", p.readAllStandardError().constData());
                rc = 2;
                break;
            }
            const double pms = double(t.nsecsElapsed()) / 1e6;
            if (i > 0)
                psql.push_back(pms);

            const LeituraCrua c = LeComClienteCru(bare, kSelect, "bench_query");
            if (!c.ok || c.rows != 100000) {
                rc = 2;
                break;
            }
            if (i > 0)
                cru.push_back(c.ms);
        }
        if (rc == 0) {
            const double l = median(layer), a = median(layerAll), s = median(psql), c = median(cru);
            std::printf("rows: %d\nlayer (TQuery::Open, median of %d): %.1f ms\n"
                        "layer, every value read (TQuery::Open and TQuery::cell, median of %d): %.1f ms\n"
                        "bare libpq client (same statement, every value read, median of %d): %.1f ms\n"
                        "psql -c (same statement, median of %d): %.1f ms\n"
                        "ratio layer/libpq: %.2f (target <= 1.5), every value read: %.2f\n"
                        "ratio layer/psql: %.2f\n",
                        rows, runs, l, runs, a, runs, c, runs, s, l / c, a / c, l / s);
            if (rows != 100000 || l > 1.5 * c)
                rc = 1;
        }
        PQfinish(bare);
        db.close();
    }
    QSqlDatabase::removeDatabase("Data_Base");
    {
        QSqlDatabase admin = QSqlDatabase::database("bench_admin");
        exec(admin, "DROP DATABASE IF EXISTS " + dbname + " WITH (FORCE)");
        admin.close();
    }
    QSqlDatabase::removeDatabase("bench_admin");
    return rc;
}
