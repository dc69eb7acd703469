// The DDA screen on 100,000 items of one company and period: time from B_LocalizaClick to the
// first rows painted on the grid, against psql running the screen's own statement (parameters
// in place) in the same run on the same database. Prints both medians and their ratio; exits 1
// when the screen takes more than twice as long as psql.
// Run: KERVA_TEST_TEMPLATE=<template> bench/bench_dda_screen
#include "TestDb.h"

#include "dda/U_IntegracaoDDA.h"
#include "framework/data/Params.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/BandedGrid.h"
#include "framework/dbcontrols/DBControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kt::TestDatabase tdb;
    tdb.exec("CALL kerva.pkg_kerva__set_empresa(1)");
    carrega(tdb);

    auto* form = CriaForm<TF_IntegracaoDDA>();
    form->show();
    QApplication::processEvents();
    form->findChild<TDBDateEdit*>("AdtInicialInstrucao")->SetDate(Dia);
    form->findChild<TDBDateEdit*>("AdtFinalInstrucao")->SetDate(Dia);
    auto* grid = form->findChild<TBandedGrid*>("cxGridDDA");
    auto* lista = form->findChild<TQuery*>("Q_IntegracaoDDA");
    PaintWatch watch;
    grid->View()->viewport()->installEventFilter(&watch);

    const int runs = 5;
    std::vector<double> screen, psql;
    int rows = 0;
    int rc = 0;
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
        rows = grid->DisplayedRowCount();
        if (i > 0) // the first run warms the caches
            screen.push_back(ms);

        const QString sql = kerva::data::bindSql(kerva::data::parseSql(lista->SQL.Text()), lista->Params());
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        t.restart();
        p.start("psql", {"-X", "-q", "-c", sql, kt::adminConninfo() + " dbname=" + tdb.name()});
        if (!p.waitForFinished(300000) || p.exitCode() != 0) {
            std::fprintf(stderr, "bench_dda_screen: psql failed: %s\n", p.readAllStandardError().constData());
            rc = 2;
            break;
        }
        if (i > 0)
            psql.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (rc == 0) {
        const double s = median(screen), p = median(psql);
        std::printf("rows: %d\nscreen (B_LocalizaClick to first painted rows, median of %d): %.1f ms\n"
                    "psql -c (same statement, median of %d): %.1f ms\nratio screen/psql: %.2f\n",
                    rows, runs, s, runs, p, s / p);
        if (rows != Itens || s > 2 * p)
            rc = 1;
    }
    delete form;
    return rc;
}
