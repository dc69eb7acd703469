// Cost of bulk linking on the DDA list: a list of 20,000 items of which 500, then 2,000, are
// pending and each has one matching open title; the time of "Vincular Títulos" from the
// confirmation to the refreshed list. The second figure should stay within 4.5 times the first.
// Then the cost of marking for payment with the selection buttons: 100, then 1,000 linked items
// (every other one with a value difference, so with an occurrence), from the click to the
// refreshed list; the second figure should stay within 12 times the first.
// Run: KERVA_TEST_TEMPLATE=<template> bench/bench_dda_linking
#include "TestDb.h"

#include "dda/DdaVinculo.h"
#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/widgets/DialogService.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Both runs load the same number of items, so only the pending share changes. The pending count
// must divide it evenly: with 300 the step would be 66, which leaves 304 items without a title but
// only 300 titles for them.
constexpr int Itens = 20000;
constexpr int Fornecedores = 200;

// Items and titles are paired by arithmetic, not by a lookup: item n is pending when n is a
// multiple of the step, and its title is number k = n / step. With 500 pending the step is 40, so
// item 8200 gives k = 205: supplier 100005, value 1205, title 2000205. That supplier also has
// titles 5 and 405, and only the value tells the three apart.
void carrega(kt::TestDatabase& tdb, int pendentes) {
    const int passo = Itens / pendentes;
    tdb.exec(QStringLiteral("INSERT INTO kerva_mat.fornecedor (codigo_fornecedor, razao_social, cgc) "
                            "SELECT 100000 + i, 'FORNECEDOR ' || i, CAST(60000000 + i AS text) || '000101' "
                            "FROM generate_series(0, %1) i")
                 .arg(Fornecedores - 1));
    // one title per pending item (its value is the item's), and one title every other item points to
    tdb.exec(
        QStringLiteral("INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                       "codigo_empresa_local, numero_titulo, codigo_fornecedor, data_emissao, "
                       "data_vencimento_original, data_vencimento, valor) "
                       "SELECT 2000000 + k, 1, 1, 'B-' || k, 100000 + k % %2, DATE '2030-01-01', "
                       "DATE '2030-03-01', DATE '2030-03-01', 1000 + k FROM generate_series(0, %1) k "
                       "UNION ALL SELECT 1999999, 1, 1, 'B-0', 100000, DATE '2030-01-01', DATE '2030-03-01', "
                       "DATE '2030-03-01', 1")
            .arg(pendentes - 1)
            .arg(Fornecedores));
    // The file date has to be the day mede() passes to ListaDDA, and the company and bank those
    // bound there, or the list opens without these items.
    tdb.exec("INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
             "codigo_comunicacao, numero_retorno_banco, data_arquivo) VALUES (950, 1, 237, 1, 950, DATE "
             "'2030-01-20')");
    // The supplier and tax number expressions must stay the same as in the two inserts above, with
    // n / step in place of k. Items that are not pending get title 1999999 and value 1, below the
    // range of the real titles, so the final count can leave them out.
    tdb.exec(
        QStringLiteral(
            "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
            "sequencial_titulo_pagar, tipo_inscricao_fornecedor, codigo_fornecedor, cnpj_fornecedor, "
            "nome_fornecedor, codigo_banco_fornecedor, data_vencimento, valor_doc, valor_pagamento, "
            "modalidade_pagamento, atualizado) "
            "SELECT 5000000 + n, 950, CASE WHEN n % %1 = 0 THEN NULL ELSE 1999999 END, 2, "
            "100000 + (n / %1) % %2, CAST(60000000 + (n / %1) % %2 AS text) || '000101', 'FORNECEDOR', 237, "
            "DATE '2030-03-01', CASE WHEN n % %1 = 0 THEN 1000 + n / %1 ELSE 1 END, 1, '30', 0 "
            "FROM generate_series(0, %3) n")
            .arg(passo)
            .arg(Fornecedores)
            .arg(Itens - 1));
    // Freshly filled tables have no planner statistics until they are analyzed; without this the
    // plans, and so the times, could differ from run to run.
    tdb.exec("ANALYZE");
}

// The DDA list of one file day of bank 237, with its update object, the DDA parameters and the
// linking on it, opened as the screen opens it.
struct ListaDDA {
    TQuery lista;
    TUpdateSQL upd;
    TQuery parametros;
    // Built from the two queries, so it must be declared after them: members are constructed in
    // this order and destroyed in reverse.
    TVinculoDDA vinculo{lista, parametros};

    // The day is one of January 2030 and serves as both ends of the period, which keeps the list
    // to a single file date: 20 for the linking data, 21 for the marking data.
    explicit ListaDDA(int dia) {
        lista.SQL.SetText(SqlIntegracaoDDA());
        lista.SetCachedUpdates(true);
        TVinculoDDA::ConfiguraAtualizacao(upd);
        lista.SetUpdateObject(&upd);
        lista.ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
        lista.ParamByName("DATA_INICIAL").SetAsDate(QDate(2030, 1, dia));
        lista.ParamByName("DATA_FINAL").SetAsDate(QDate(2030, 1, dia));
        lista.ParamByName("CODIGO_BANCO").SetAsInteger(237);
        lista.ParamByName("LAYOUT").SetAsString("CNAB500");
        parametros.SQL.SetText(SqlParametrosDDA());
        parametros.Open();
        // The events and the company callback are set before the list opens, so they are already
        // in place for whatever the opening triggers. The callback must give the same company as
        // the CODIGO_EMPRESA parameter.
        vinculo.LigaEventos();
        vinculo.EmpresaSelecionada = [] { return 1.0; };
        lista.Open();
    }
};

// Returns the seconds taken by the linking alone. Each call has its own database, so nothing
// linked in one run carries over to the next, and loading and opening stay outside the clock.
double mede(int pendentes) {
    kt::TestDatabase tdb;
    carrega(tdb, pendentes);
    ListaDDA l(20);
    TQuery& lista = l.lista;
    TVinculoDDA& vinculo = l.vinculo;
    if (lista.RecordCount() != Itens)
        qFatal("list holds %d items", lista.RecordCount());

    ScriptedDialogService dlg;
    // The answers are used in order: yes to the confirmation, then OK to the closing message,
    // which is why the success text is looked up at index 1 below.
    dlg.answer(mrYes).answer(mrOk);
    QElapsedTimer t;
    t.start();
    vinculo.VincularTitulos();
    const double s = t.elapsed() / 1000.0;
    // Real titles start at 2000000, so this count is zero before the linking and must equal the
    // pending count after it.
    const int ligados =
        tdb.scalar(
               "SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE sequencial_titulo_pagar >= 2000000")
            .toInt();
    if (ligados != pendentes || dlg.messages().value(1) != QStringLiteral("Títulos Vinculados com Sucesso!"))
        qFatal("linked %d of %d", ligados, pendentes);
    std::printf("%5d pending of %d items: %.2f s (%.2f ms per link)\n", pendentes, Itens, s,
                s * 1000.0 / pendentes);
    // Shows the result before the next, longer run even when the output is a pipe, and keeps it if
    // a later qFatal aborts the process.
    std::fflush(stdout);
    return s;
}

// Marks `itens` linked items of one file, each with a title of its own, through the selection
// buttons' path ("Marcar todas").
double marca(int itens) {
    kt::TestDatabase tdb;
    tdb.exec("INSERT INTO kerva_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES "
             "(190000, 'FORNECEDOR MARCACAO', '70000000000101')");
    tdb.exec(
        QStringLiteral("INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                       "codigo_empresa_local, numero_titulo, codigo_fornecedor, data_emissao, "
                       "data_vencimento_original, data_vencimento, valor) "
                       "SELECT 3000000 + k, 1, 1, 'M-' || k, 190000, DATE '2030-01-01', DATE '2030-03-01', "
                       "DATE '2030-03-01', 1000 + k FROM generate_series(1, %1) k")
            .arg(itens));
    tdb.exec("INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
             "codigo_comunicacao, numero_retorno_banco, data_arquivo) VALUES (960, 1, 237, 1, 960, DATE "
             "'2030-01-21')");
    // The term k % 2 adds 1 to the value of odd items only: item 1 has 1002 against a title of
    // 1001, while item 2 has 1002 on both sides. Half the items therefore differ, provided the
    // number of items is even; with 101 there would be 51 differences and itens / 2 would give 50.
    tdb.exec(QStringLiteral(
                 "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
                 "sequencial_titulo_pagar, tipo_inscricao_fornecedor, codigo_fornecedor, "
                 "cnpj_fornecedor, nome_fornecedor, codigo_banco_fornecedor, data_vencimento, "
                 "valor_doc, valor_pagamento, modalidade_pagamento, atualizado) "
                 "SELECT 6000000 + k, 960, 3000000 + k, 2, 190000, '70000000000101', 'FORNECEDOR', "
                 "237, DATE '2030-03-01', 1000 + k + k % 2, 1000 + k + k % 2, '30', 0 "
                 "FROM generate_series(1, %1) k")
                 .arg(itens));
    tdb.exec("ANALYZE");
    ListaDDA l(21);
    TQuery& lista = l.lista;
    TVinculoDDA& vinculo = l.vinculo;
    if (lista.RecordCount() != itens)
        qFatal("list holds %d items", lista.RecordCount());
    // The ids are collected before the clock starts, so the time covers only the marking and the
    // refresh.
    QVariantList ids;
    for (int r = 0; r < lista.rowCount(); ++r)
        ids << lista.cell(r, lista.FieldByName("ID_IMPORTACAO_DDA_ITEM").Index());

    // No answers are scripted, because marking is expected to raise no dialog; the check below
    // fails if one was recorded.
    ScriptedDialogService dlg;
    QElapsedTimer t;
    t.start();
    const TVinculoDDA::ResultadoSelecao r = vinculo.AlteraSelecao(ids, TVinculoDDA::Selecao::Marcar);
    const double s = t.elapsed() / 1000.0;
    // The three counts are read back from the database, so the check does not rest only on the
    // total that AlteraSelecao reports. Titles here start at 3000001, which is why the next two
    // compare with > 3000000.
    const int marcados =
        tdb.scalar("SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = 960 AND "
                   "atualizado = 1")
            .toInt();
    const int instrucoes = tdb.scalar("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                                      "sequencial_titulo_pagar > 3000000")
                               .toInt();
    const int ocorrencias = tdb.scalar("SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE "
                                       "sequencial_titulo_pagar > 3000000")
                                .toInt();
    if (r.alterados != itens || marcados != itens || instrucoes != itens || ocorrencias != itens / 2 ||
        !dlg.records().isEmpty())
        qFatal("marked %d (%d stored, %d instructions, %d occurrences) of %d", r.alterados, marcados,
               instrucoes, ocorrencias, itens);
    std::printf("%5d marks: %.2f s (%.2f ms per mark)\n", itens, s, s * 1000.0 / itens);
    std::fflush(stdout);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, since the platform is chosen there; the
    // benchmark then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double pequeno = mede(500);
    const double grande = mede(2000);
    std::printf("ratio 2,000 / 500: %.2f (limit 4.5)\n", grande / pequeno);
    const double poucas = marca(100);
    const double muitas = marca(1000);
    std::printf("ratio 1,000 / 100 marks: %.2f (limit 12)\n", muitas / poucas);
    // Four times the links should cost about 4 times as much and ten times the marks about 10
    // times, so the limits leave a little room above linear growth; quadratic growth would give
    // about 16 and 100. Only the ratios decide the exit code, not the absolute times, while a
    // wrong result has already aborted in qFatal.
    return grande / pequeno <= 4.5 && muitas / poucas <= 12 ? 0 : 1;
}
