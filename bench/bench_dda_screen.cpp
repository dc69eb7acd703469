// The DDA screen on 100,000 items of one company and period: time from B_LocalizaClick to the
// first rows painted on the grid, against psql running the screen's own statement (parameters
// in place) in the same run on the same database. The screen works as the application does (a
// login user, the role enabled after the password check), first with the row-level policies of
// the tables in force, then with them switched off, so that their cost shows. A bare libpq client
// (the same statement, every value read) runs it in the same run on the screen's own session, so
// under the same role and policies; psql runs it as the administrator, who bypasses the policies.
// Prints the medians and their ratios; exits 1 when the screen takes more than twice as long as
// the bare client.
// Run: KERVA_TEST_TEMPLATE=<template> bench/bench_dda_screen
#include "ClienteCru.h"
#include "TestDb.h"

#include "dda/U_IntegracaoDDA.h"
#include "framework/data/BoundStatement.h"
#include "framework/data/ConnectionSettings.h"
#include "framework/data/Database.h"
#include "framework/data/Params.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/BandedGrid.h"
#include "framework/dbcontrols/DBControls.h"
#include "host/Session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

#include <libpq-fe.h>
#include <vector>

namespace {

constexpr int Itens = 100000;
const QDate Dia(2001, 1, 15);

// Items as a return file leaves them; every second one linked to one of the demo titles, so
// that the joins and the open value of the title take their share.
void carrega(kt::TestDatabase& tdb) {
    tdb.exec(QStringLiteral(
                 "INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
                 "codigo_comunicacao, numero_retorno_banco, data_arquivo) SELECT 100000 + f, 1, 237, "
                 "100000 + f, f, DATE '%1' FROM generate_series(1, 100) f")
                 .arg(Dia.toString(Qt::ISODate)));
    tdb.exec(
        QStringLiteral(
            "WITH t AS (SELECT array_agg(sequencial_titulo_pagar ORDER BY 1) AS a FROM "
            "kerva_fin.titulo_pagar) "
            "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
            "sequencial_titulo_pagar, tipo_inscricao_fornecedor, cnpj_fornecedor, nome_fornecedor, "
            "cnpj_filial, codigo_banco_fornecedor, agencia_fornecedor, digito_agencia_fornecedor, "
            "numero_conta_fornecedor, digito_conta_fornecedor, numero_pagamento, carteira, nosso_numero, "
            "seu_numero, data_vencimento, data_emissao_doc, valor_doc, valor_pagamento, valor_desconto, "
            "valor_acrescimo, tipo_documento, modalidade_pagamento, moeda, situacao_agendamento, atualizado) "
            "SELECT 1000000 + g, 100000 + 1 + g % 100, CASE WHEN g % 2 = 0 THEN t.a[1 + g % "
            "array_length(t.a, 1)] END, 2, lpad(CAST(g * 7919 % 99999999 AS text), 8, '0') || '000181', "
            "'FORNECEDOR DE TESTE ' || (g % 300), '0001', 237, lpad(CAST(g % 9999 AS text), 4, '0'), "
            "CAST(g % 10 AS text), 100000 + g, CAST(g % 10 AS text), lpad(CAST(g AS text), 16, '0'), '009', "
            "lpad(CAST(g AS text), 12, '0'), 'NF ' || g, DATE '%1' + g % 60, DATE '%1' - g % 30, "
            "(g % 10000) * 1.37 + 0.5, (g % 10000) * 1.37 + 0.5, 0, 0, '01', "
            "CASE WHEN g % 3 = 0 THEN '31' ELSE '30' END, '9', '00', g % 2 "
            "FROM generate_series(1, %2) g, t")
            .arg(Dia.toString(Qt::ISODate))
            .arg(Itens));
    tdb.exec("VACUUM ANALYZE");
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Notes the first paint of the grid's rows.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

// Median time of the screen's B_LocalizaClick to its first painted rows, and of the bare client
// and psql running the same statement.
struct Medida {
    double screen = 0, psql = 0, cru = 0;
    int rows = 0;    // rows the grid shows
    int records = 0; // rows of the statement (an item of a title with two instructions is two)
    bool ok = true;
};

Medida mede(kt::TestDatabase& tdb, TF_IntegracaoDDA* form) {
    auto* grid = form->findChild<TBandedGrid*>("cxGridDDA");
    auto* lista = form->findChild<TQuery*>("Q_IntegracaoDDA");
    PaintWatch watch;
    grid->View()->viewport()->installEventFilter(&watch);
    const int runs = 5;
    std::vector<double> screen, psql, cru;
    Medida m;
    for (int i = 0; i <= runs; ++i) {
        lista->Close();
        QApplication::processEvents();
        watch.painted = false;
        QElapsedTimer t;
        t.start();
        form->B_LocalizaClick();
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        m.rows = grid->DisplayedRowCount();
        m.records = lista->RecordCount();
        if (i > 0) // the first run warms the caches
            screen.push_back(ms);

        const QString sql = kerva::data::bindSql(kerva::data::parseSql(lista->SQL.Text()), lista->Params());
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        t.restart();
        p.start("psql", {"-X", "-q", "-c", sql, kt::adminConninfo() + " dbname=" + tdb.name()});
        if (!p.waitForFinished(300000) || p.exitCode() != 0) {
            std::fprintf(stderr, "bench_dda_screen: psql failed: %s\n", p.readAllStandardError().constData());
            m.ok = false;
            break;
        }
        if (i > 0)
            psql.push_back(double(t.nsecsElapsed()) / 1e6);

        // the bare client on the screen's own connection (its user, role and session settings)
        const LeituraCrua c =
            LeComClienteCru(kerva::pgConnection(lista->Database().Connection()), sql, "bench_dda_screen");
        if (!c.ok) {
            m.ok = false;
            break;
        }
        if (i > 0)
            cru.push_back(c.ms);
    }
    grid->View()->viewport()->removeEventFilter(&watch);
    if (m.ok) {
        m.screen = median(screen);
        m.psql = median(psql);
        m.cru = median(cru);
    }
    return m;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kt::TestDatabase tdb;
    carrega(tdb);

    // the application's session: login ana, role enabled after the password check
    kerva::ConnectionSettings sessao;
    sessao.conninfo = kt::adminConninfo();
    sessao.user = QStringLiteral("ana");
    sessao.rolePassword = kt::rolePassword();
    TDatabase aplicacao;
    aplicacao.Open(sessao, tdb.name());
    aplicacao.SetDatabaseName("Data_Base"); // the screen's queries find it first
    PreparaSessao(aplicacao, sessao, 1);

    auto* form = CriaForm<TF_IntegracaoDDA>();
    form->show();
    QApplication::processEvents();
    form->findChild<TDBDateEdit*>("AdtInicialInstrucao")->SetDate(Dia);
    form->findChild<TDBDateEdit*>("AdtFinalInstrucao")->SetDate(Dia);

    const Medida com = mede(tdb, form);
    tdb.exec(
        "DO $$ DECLARE t record; BEGIN FOR t IN SELECT n.nspname, c.relname FROM pg_class c JOIN "
        "pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname LIKE 'kerva%' AND c.relkind = 'r' LOOP "
        "EXECUTE format('ALTER TABLE %I.%I DISABLE ROW LEVEL SECURITY', t.nspname, t.relname); END LOOP; "
        "END $$");
    const Medida sem = mede(tdb, form);
    int rc = 0;
    if (!com.ok || !sem.ok) {
        rc = 2;
    } else {
        std::printf(
            "rows shown: %d of the statement's %d\n"
            "screen with the row-level policies (B_LocalizaClick to first painted rows, median of 5): "
            "%.1f ms\n"
            "bare libpq client on the screen's session (same statement, every value read, median of 5): %.1f "
            "ms\n"
            "psql -c (same statement, median of 5): %.1f ms\n"
            "ratio screen/libpq: %.2f (target <= 2)\nratio screen/psql: %.2f\n"
            "screen without the policies: %.1f ms (libpq %.1f ms, ratio %.2f; psql %.1f ms, ratio %.2f)\n"
            "policies' share: with/without %.2f\n",
            com.rows, com.records, com.screen, com.cru, com.psql, com.screen / com.cru, com.screen / com.psql,
            sem.screen, sem.cru, sem.screen / sem.cru, sem.psql, sem.screen / sem.psql,
            com.screen / sem.screen);
        // the whole list shown: every row of the statement, and at least one per item
        if (com.rows != com.records || com.records < Itens || com.screen > 2 * com.cru)
            rc = 1;
    }
    delete form;
    return rc;
}
