/*
 * Drives the real DDA form with clicks and keys against a PostgreSQL test database, and compares
 * what the grid, the query and the dialogs show with what the tables hold. One database object
 * serves the whole run, while init and cleanup give each test a fresh settings file, dialog script
 * and form. A test usually inserts a file of items, links titles if the items are to be marked,
 * lists the period, queues the dialog answers and then clicks. Because the database is shared,
 * tests that add files use ids and dates of their own.
 */
#include "TestDb.h"

#include "dda/U_IntegracaoDDA.h"
#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/BandedGrid.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/UserSettings.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The DDA screen on the demo database: what the clerk sees at the first showing, the company
// and period filter, the selection buttons and their limit, the modality texts, the footer sums
// and the export.
class tst_integracao_dda : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // Stands in for the user at message and file dialogs. Answers have to be queued before the
    // click that raises the dialog, because the dialog is handled while the click is still being
    // processed.
    std::unique_ptr<ScriptedDialogService> dialogs;
    // Owned by the tests through the raw pointer. A test that deletes the form itself must open
    // another or set this to nullptr, or cleanup would delete it twice.
    TF_IntegracaoDDA* form = nullptr;

    // This and the next three helpers find components by object name, so renaming one in the form
    // makes findChild return nullptr here without a compile error.
    TQuery* lista() const { return form->findChild<TQuery*>("Q_IntegracaoDDA"); }
    TBandedGrid* grid() const { return form->findChild<TBandedGrid*>("cxGridDDA"); }
    QToolButton* botao(const char* name) const { return form->findChild<QToolButton*>(name); }
    TDBDateEdit* data(const char* name) const { return form->findChild<TDBDateEdit*>(name); }

    void abre() {
        form = new TF_IntegracaoDDA;
        form->DoCreate();
        form->show();
        // Clicks, focus and visible rectangles depend on a window that is really on screen. A
        // failing check in a helper leaves just the helper, not the test that called it.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    // Lists the period (and company) as the user would: dates typed, "Localizar" clicked.
    void localiza(const QDate& inicial, const QDate& final_, int empresa = -1) {
        // The default -1 leaves the company combo as it is. 0 is a real key, the one that lists
        // all companies, hence >= and not >.
        if (empresa >= 0)
            form->findChild<TDBLookupComboBox*>("Cmb_Empresa")->SetKeyValue(empresa);
        data("AdtInicialInstrucao")->SetDate(inicial);
        data("AdtFinalInstrucao")->SetDate(final_);
        QTest::mouseClick(botao("B_Localiza"), Qt::LeftButton);
    }

    // Being a set, this counts an item once even when the list shows it on several rows, as
    // happens when its title has more than one payment modality.
    QSet<int> itensListados() const {
        QSet<int> ids;
        TQuery* q = lista();
        for (int r = 0; r < q->rowCount(); ++r)
            ids << q->cell(r, q->FieldByName("ID_IMPORTACAO_DDA_ITEM").Index()).toInt();
        return ids;
    }

    // Computes the expected ids straight from the tables, apart from the statement the form runs.
    // The condition is appended as it stands and may use the aliases i (file) and ii (item); bank
    // 237 is fixed.
    QSet<int> itensDoBanco(const QString& condicao) const {
        QSet<int> ids;
        QSqlQuery q(tdb->db());
        q.exec("SELECT ii.id_importacao_dda_item FROM kerva_fin.importacao_dda_item ii JOIN "
               "kerva_fin.importacao_dda i "
               "ON i.id_importacao_dda = ii.id_importacao_dda WHERE i.codigo_banco = 237 AND " +
               condicao);
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }

    // A file of `itens` items for company 1 dated `data`, values 1.00, 2.00, ...
    void criaArquivo(int id, const QDate& data, int itens, int banco = 237) {
        tdb->exec(
            QStringLiteral(
                "INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
                "codigo_comunicacao, numero_retorno_banco, data_arquivo) VALUES (%1, 1, %2, %1, %1, "
                "DATE '%3')")
                .arg(id)
                .arg(banco)
                .arg(data.toString(Qt::ISODate)));
        // Item ids are the file id times 10000 plus the position, so item 2 of file 920 is
        // 9200002. Up to 10000 items per file the ids of two files cannot meet. The items start
        // unticked and without title or modality. Both %1 are replaced by the same arg call.
        tdb->exec(QStringLiteral(
                      "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
                      "nome_fornecedor, valor_doc, atualizado) SELECT %1 * 10000 + g, %1, "
                      "'FORNECEDOR ' || g, g, 0 FROM generate_series(1, %2) g")
                      .arg(id)
                      .arg(itens));
    }

    // Gives every item of the file a title of its own, open for the item's value, so that the
    // items may be marked.
    void vinculaTitulos(int arquivo) {
        // The title takes the id of its item as its own key, which lets the update below link them
        // without a lookup. Its value is copied from the item, so no difference of value can stand
        // in the way of marking. Call this after criaArquivo and before the list is read.
        tdb->exec(
            QStringLiteral(
                "INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                "codigo_empresa_local, numero_titulo, codigo_fornecedor, data_emissao, "
                "data_vencimento_original, data_vencimento, valor) SELECT id_importacao_dda_item, 1, 1, "
                "'DDA-' || id_importacao_dda_item, 1011, DATE '2001-01-01', DATE '2001-02-01', DATE "
                "'2001-02-01', valor_doc FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = %1")
                .arg(arquivo));
        tdb->exec(QStringLiteral("UPDATE kerva_fin.importacao_dda_item SET sequencial_titulo_pagar = "
                                 "id_importacao_dda_item WHERE id_importacao_dda = %1")
                      .arg(arquivo));
    }

private Q_SLOTS:
    // Runs once, ahead of the first init, so the company is set in the database session before a
    // form is opened.
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        QFile::remove(UserSettings::FileName()); // every test starts from the default layout
        // The script must exist before the form opens; a dialog raised during the opening would
        // otherwise wait for a real user.
        dialogs = std::make_unique<ScriptedDialogService>();
        abre();
    }
    void cleanup() {
        // The form goes first, so that a dialog raised while it is being destroyed still counts
        // among the unexpected ones. Qt Test runs cleanup after a failed test too, which keeps one
        // failure from leaving its form to the next test.
        delete form;
        form = nullptr;
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    void primeiraExibicao() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Integração DDA - Bradesco"));
        QCOMPARE(form->findChild<TDBText*>("lbl_Layout")->text(), QStringLiteral("CNAB500"));
        QCOMPARE(form->findChild<TDBLookupComboBox*>("Cmb_Empresa")->currentText(),
                 QStringLiteral("( 01) KERVA ALIMENTOS LTDA"));
        // Today is asked of the database, because the expected items are selected with
        // CURRENT_DATE; the local clock could be on another day.
        const QDate hoje = tdb->scalar("SELECT CURRENT_DATE").toDate();
        QCOMPARE(data("AdtInicialInstrucao")->Date(), hoje.addDays(-1));
        QCOMPARE(data("AdtFinalInstrucao")->Date(), hoje);
        QCOMPARE(itensListados(),
                 itensDoBanco(
                     "i.codigo_empresa = 1 AND i.data_arquivo BETWEEN CURRENT_DATE - 1 AND CURRENT_DATE"));
        // Two empty sets would also be equal, so the comparison above means something only if the
        // demo data has items in this period.
        QVERIFY(!itensListados().isEmpty());
        QVERIFY(botao("b_detalhe")->isEnabled());
        QVERIFY(botao("btnVincular")->isEnabled());
        QCOMPARE(grid()->DisplayedRowCount(), lista()->RecordCount());
        // This is the default size. It holds because init removed the settings file, where a size
        // from an earlier form could have been kept.
        QCOMPARE(form->size(), QSize(1040, 536));
    }

    void todasAsEmpresas() {
        const QDate hoje = tdb->scalar("SELECT CURRENT_DATE").toDate();
        localiza(hoje.addDays(-1), hoje, 0);
        const QSet<int> todas = itensDoBanco("i.data_arquivo BETWEEN CURRENT_DATE - 1 AND CURRENT_DATE");
        QCOMPARE(itensListados(), todas);
        // Makes sure that the demo data has items of other companies in the period. Without them
        // the comparison above would also succeed on a list still limited to company 1.
        QVERIFY(itensListados() !=
                itensDoBanco("i.codigo_empresa = 1 AND i.data_arquivo BETWEEN CURRENT_DATE - 1 AND "
                             "CURRENT_DATE"));
    }

    void listaVaziaDesabilitaEIgnoraSelecao_data() {
        QTest::addColumn<QDate>("inicial");
        QTest::addColumn<QDate>("final_");
        QTest::newRow("period without files") << QDate(1990, 1, 1) << QDate(1990, 1, 31);
        // Today and yesterday do have files, so this row can come out empty only because the
        // limits are reversed.
        QTest::newRow("start after end") << QDate::currentDate() << QDate::currentDate().addDays(-1);
        QTest::newRow("empty period") << QDate() << QDate();
    }
    void listaVaziaDesabilitaEIgnoraSelecao() {
        QFETCH(QDate, inicial);
        QFETCH(QDate, final_);
        localiza(inicial, final_);
        // An empty result must leave the query open: no rows is a normal state here, not an error.
        QVERIFY(lista()->Active());
        QCOMPARE(lista()->RecordCount(), 0);
        QVERIFY(!botao("b_detalhe")->isEnabled());
        QVERIFY(!botao("btnVincular")->isEnabled());
        // No answer is queued for these clicks. The selection buttons and the export must return
        // quietly when there are no rows.
        for (const char* b :
             {"b_SelecionarTodosEtqOV", "b_DesmarcarTodosEtqOv", "b_InverterSelecaoEtqOV", "btnExportaExcel"})
            QTest::mouseClick(botao(b), Qt::LeftButton);
        QVERIFY(dialogs->records().isEmpty()); // nothing said, nothing asked
    }

    void dataInvalidaRecusada() {
        TDBDateEdit* e = data("AdtInicialInstrucao");
        // The text is typed into the field directly and localiza is not used, since it would
        // replace the invalid date with a valid one.
        e->setText("31/02/2024");
        QVERIFY_THROWS_EXCEPTION(Exception, e->Date());
        // A default answer leaves open how many dialogs appear; the test asks only that the
        // refused text is quoted in one of them.
        dialogs->setDefaultAnswer(mrOk);
        QTest::mouseClick(botao("B_Localiza"), Qt::LeftButton);
        QVERIFY(dialogs->messages().join('\n').contains("31/02/2024"));
    }

    void tituloNaoIdentificado() {
        const QDate hoje = tdb->scalar("SELECT CURRENT_DATE").toDate();
        localiza(hoje.addDays(-1), hoje, 1);
        // The button acts on the current record, so Locate chooses the item that the click is
        // about.
        QVERIFY(lista()->Locate("ID_IMPORTACAO_DDA_ITEM", 3)); // the demo item without a title
        dialogs->answer(mrOk);
        QTest::mouseClick(botao("b_detalhe"), Qt::LeftButton);
        QCOMPARE(dialogs->messages(), QStringList{"Título não identificado! Por favor, verifique!"});
        QCOMPARE(dialogs->last().type, mtError);
    }

    // "&Título" on a linked item: the holder loads the title, the detail shows it view-only with
    // its tabs, closing it gives the DDA screen back as it was and nothing was written.
    void tituloAbreODetalhe() {
        const QDate hoje = tdb->scalar("SELECT CURRENT_DATE").toDate();
        localiza(hoje.addDays(-1), hoje, 1);
        QVERIFY(lista()->Locate("ID_IMPORTACAO_DDA_ITEM", 6)); // linked to title 12
        const int linhas = lista()->RecordCount();
        const int chave = lista()->FieldByName("CHAVE_TIT").AsInteger();
        QCOMPARE(chave, 12);
        // The hash of the whole row as text is a fingerprint: a change in any column of title 12
        // would show when it is taken again at the end.
        const QString titulo = tdb->scalar("SELECT md5(t::text) FROM kerva_fin.titulo_pagar t "
                                           "WHERE sequencial_titulo_pagar = 12")
                                   .toString();
        QStringList vistos;
        // The detail is modal, so the click that opens it does not return until it is closed. The
        // checks therefore run from this timer, inside the event loop of the dialog, which looks
        // every 10 ms until the detail is the active modal window and visible.
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            // Stopped before the checks, because switching tabs may process events and the timer
            // could then start the same checks again.
            t->stop();
            // A failing check returns from the lambda at once. Without this guard the detail would
            // stay open and the click below would wait forever.
            auto fechar = qScopeGuard([d] { d->close(); }); // also when a check fails
            QVERIFY(F_Titulo_Pagar);
            QCOMPARE(d->MainTable, F_Titulo_Pagar->Q_TituloPagar);
            QCOMPARE(d->MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 12);
            QCOMPARE(d->findChild<TDBText*>("DBText1")->text(), QString("12"));
            QCOMPARE(d->AtivaOuDesativa, 0);
            QVERIFY(!d->aprovacao); // cleared by the showing
            QVERIFY(!d->PageControl1->isTabEnabled(d->PageControl1->indexOf(d->TabSheet4)));
            // every tab of the title shows (the entry notes only for notes' origins)
            for (int i = 0; i < d->PageControl1->count(); ++i)
                if (d->PageControl1->isTabVisible(i)) {
                    // The tab is really selected and not just counted, so whatever it does on
                    // being shown runs as well. The list of names compared afterwards also fixes
                    // the order of the tabs.
                    d->PageControl1->setCurrentIndex(i);
                    vistos << d->PageControl1->tabText(i);
                }
            QCOMPARE(d->Q_HistoricoCancelamentoPagFor->RecordCount(), 1);
            QVERIFY(d->Q_Baixa->Active());
            // From here on the detail is closed through its own button, as the user would, so the
            // guard must not close it again.
            fechar.dismiss();
            QTest::mouseClick(d->B_Sair, Qt::LeftButton);
        });
        t->start();
        QTest::mouseClick(botao("b_detalhe"), Qt::LeftButton);
        // If the detail never appeared, the timer is still running, and its lambda refers to local
        // variables of this test.
        delete t;
        QCOMPARE(vistos, (QStringList{"Documento", "Favorecido", "Distribuição Financeira",
                                      "Modalidade Pagamento", "Histórico Pagamento", "Ocorrências", "Anexos",
                                      "Histórico Cancelamento PagFor", "Hist. Cancelamento Baixa"}));
        // the holder and the detail are gone, the list is as it was
        QVERIFY(!F_Titulo_Pagar);
        QVERIFY(!F_Titulo_Pagar_Detalhe);
        // A cleared global pointer alone would not show a holder that still hangs on the form as a
        // child.
        QVERIFY(form->findChildren<TF_Titulo_Pagar*>().isEmpty());
        QCOMPARE(lista()->RecordCount(), linhas);
        QCOMPARE(lista()->FieldByName("ID_IMPORTACAO_DDA_ITEM").AsInteger(), 6);
        QVERIFY(!lista()->UpdatesPending());
        QCOMPARE(
            tdb->scalar(
                   "SELECT md5(t::text) FROM kerva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = 12")
                .toString(),
            titulo);
    }

    // A failure while loading the title still releases the holder.
    void tituloComFalhaLiberaOHolder() {
        const QDate hoje = tdb->scalar("SELECT CURRENT_DATE").toDate();
        localiza(hoje.addDays(-1), hoje, 1);
        QVERIFY(lista()->Locate("ID_IMPORTACAO_DDA_ITEM", 6));
        // Renaming the function makes the loading of the title fail. PostgreSQL runs such a change
        // inside the transaction and shows it to no other session before commit, so this relies on
        // the form using the same connection.
        tdb->exec("BEGIN");
        tdb->exec("ALTER FUNCTION kerva_fin.descricao_titulo(numeric) RENAME TO descricao_titulo_fora");
        dialogs->answer(mrOk);
        QTest::mouseClick(botao("b_detalhe"), Qt::LeftButton);
        // Comes before the checks: it gives the function its name back and ends the transaction,
        // which after an error accepts nothing but a rollback. A failed check then cannot leave
        // the database altered for later tests.
        tdb->exec("ROLLBACK");
        QCOMPARE(dialogs->records().size(), 1);
        QVERIFY(dialogs->messages().first().contains("descricao_titulo"));
        QVERIFY(!F_Titulo_Pagar);
        QVERIFY(!F_Titulo_Pagar_Detalhe);
    }

    void marcarTodasAteMilLinhas_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("marca");
        // The limit itself is still allowed: 1000 rows are marked, 1001 are refused as a whole.
        QTest::newRow("1000 rows") << 1000 << true;
        QTest::newRow("1001 rows") << 1001 << false;
    }
    void marcarTodasAteMilLinhas() {
        QFETCH(int, linhas);
        QFETCH(bool, marca);
        // Gives the two rows separate days and files: January 10 with file 910, January 11 with
        // file 911. Neither list can pick up the items of the other.
        const QDate dia(2001, 1, linhas == 1000 ? 10 : 11);
        criaArquivo(900 + dia.day(), dia, linhas);
        // With a matching title for each item, the number of rows is the only thing that can
        // refuse the marking.
        vinculaTitulos(900 + dia.day());
        localiza(dia, dia, 1);
        QCOMPARE(lista()->RecordCount(), linhas);
        // An answer is queued just for the refusal. When the marking is allowed, a dialog would be
        // an error.
        if (!marca)
            dialogs->answer(mrOk);
        QTest::mouseClick(botao("b_SelecionarTodosEtqOV"), Qt::LeftButton);
        TQuery* q = lista();
        const int atualizado = q->FieldByName("ATUALIZADO").Index();
        int marcadas = 0;
        // The field holds 0 or 1, so the sum over the rows is the number of ticked rows.
        for (int r = 0; r < q->rowCount(); ++r)
            marcadas += q->cell(r, atualizado).toInt();
        if (marca) {
            QVERIFY(dialogs->records().isEmpty());
            QCOMPARE(marcadas, linhas);
            QTest::mouseClick(botao("b_DesmarcarTodosEtqOv"), Qt::LeftButton);
            marcadas = 0;
            for (int r = 0; r < q->rowCount(); ++r)
                marcadas += q->cell(r, atualizado).toInt();
            QCOMPARE(marcadas, 0);
        } else {
            QCOMPARE(
                dialogs->messages(),
                QStringList{"Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, "
                            "verifique os filtros! "});
            QCOMPARE(dialogs->last().type, mtError);
            QCOMPARE(marcadas, 0);
            // The refusal has to come before the first change, so there is nothing half marked
            // waiting to be saved.
            QVERIFY(!q->UpdatesPending());
        }
    }

    void limiteDasOutrasSelecoes() {
        const QDate dia(2001, 1, 12);
        // One item over the limit and no titles: the missing titles do not matter for the two
        // refusals but decide the result once the filter is set.
        criaArquivo(912, dia, 1001);
        localiza(dia, dia, 1);
        dialogs->answer(mrOk).answer(mrOk);
        QTest::mouseClick(botao("b_DesmarcarTodosEtqOv"), Qt::LeftButton);
        QTest::mouseClick(botao("b_InverterSelecaoEtqOV"), Qt::LeftButton);
        QCOMPARE(
            dialogs->messages(),
            (QStringList{"Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, "
                         "verifique os filtros! ",
                         "Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, "
                         "verifique os filtros! "}));
        // a grid filter that leaves 1000 rows or fewer lets the walk run over them (100, 1000 and
        // 1001); items without a title are not marked, and the skipped ones are told at the end
        grid()->SetColumnFilterText(grid()->ColumnOfField("NOME_FORNECEDOR"), "FORNECEDOR 100");
        QCOMPARE(grid()->DisplayedRowCount(), 3);
        dialogs->answer(mrOk);
        QTest::mouseClick(botao("b_SelecionarTodosEtqOV"), Qt::LeftButton);
        // Two refusals from before plus the single summary: the three skipped items share one
        // message at the end of the walk.
        QCOMPARE(dialogs->messages().size(), 3);
        QCOMPARE(dialogs->messages().last(),
                 QString("3 itens não foram marcados:\r\n- sem título vinculado: 3"));
        QCOMPARE(dialogs->last().type, mtWarning);
        TQuery* q = lista();
        int marcadas = 0;
        for (int r = 0; r < q->rowCount(); ++r)
            marcadas += q->cell(r, q->FieldByName("ATUALIZADO").Index()).toInt();
        QCOMPARE(marcadas, 0);
        // The list and the table are checked separately, since a tick could have been written
        // without showing in the list.
        QCOMPARE(
            tdb->scalar("SELECT count(*) FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = 912 "
                        "AND atualizado = 1")
                .toInt(),
            0);
    }

    void inverterItemEmLinhasSeguidas() {
        // item 9200002 is shown twice (its title has two payment modalities); 9200001 once, ticked
        const QDate dia(2001, 2, 1);
        criaArquivo(920, dia, 3);
        tdb->exec("UPDATE kerva_fin.importacao_dda_item SET sequencial_titulo_pagar = 8 WHERE "
                  "id_importacao_dda_item = "
                  "9200002");
        tdb->exec(
            "UPDATE kerva_fin.importacao_dda_item SET atualizado = 1 WHERE id_importacao_dda_item = 9200001");
        tdb->exec("INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                  "sequencial_titulo_pagar, "
                  "valor, descricao_modalidade) VALUES (9201, 8, 10, 'PIX'), (9202, 8, 20, 'TED')");
        localiza(dia, dia, 1);
        // Three items make four rows, because the list has one row per modality of the linked
        // title.
        QCOMPARE(lista()->RecordCount(), 4);
        // Sorting by item puts the two rows of 9200002 next to each other, the case in which a
        // walk by rows could flip the same item twice.
        grid()->SortBy(grid()->ColumnOfField("ID_IMPORTACAO_DDA_ITEM"));
        dialogs->answer(mrOk);
        QTest::mouseClick(botao("b_InverterSelecaoEtqOV"), Qt::LeftButton);
        // 9200003 has no title: not marked, and told
        QCOMPARE(dialogs->messages(), QStringList{"1 item não foi marcado:\r\n- sem título vinculado: 1"});
        // Gives -1 for an item that is not listed, so that it cannot be taken for an unticked one.
        // It moves the current record of the list.
        auto valor = [this](int item) {
            return lista()->Locate("ID_IMPORTACAO_DDA_ITEM", item)
                       ? lista()->FieldByName("ATUALIZADO").AsInteger()
                       : -1;
        };
        QCOMPARE(valor(9200001), 0);
        QCOMPARE(valor(9200002), 1); // flipped once: twice would give 0 back
        QCOMPARE(valor(9200003), 0);
        // the title's instructions entered by hand are still there, beside the DDA's own
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                             "sequencial_titulo_pagar = 8")
                     .toInt(),
                 3);
        dialogs->answer(mrOk); // 9200001 and 9200003 have no title
        // Removing a tick needs no title but setting one does: 9200001 went from 1 to 0 in the
        // first pass and cannot go back, so two items are skipped now instead of one.
        QTest::mouseClick(botao("b_InverterSelecaoEtqOV"), Qt::LeftButton); // and back
        QCOMPARE(dialogs->messages().last(),
                 QString("2 itens não foram marcados:\r\n- sem título vinculado: 2"));
        QCOMPARE(valor(9200002), 0);
        // Title 8 is not created by this test, so the two modalities it added are taken away
        // again.
        tdb->exec(
            "DELETE FROM kerva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade IN (9201, 9202)");
    }

    void modalidade_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        // These five codes read the same whatever the bank. Crossed with the three banks they give
        // 15 rows, named like "237 01". Codes 30 and 31 vary with bank or layout and are listed
        // one by one below.
        const char* comuns[][2] = {{"01", "Crédito em c/c"},
                                   {"02", "Cheque OP"},
                                   {"03", "DOC COMPE"},
                                   {"05", "Crédito em c/c Real time"},
                                   {"08", "TED"}};
        for (int banco : {237, 33, 341})
            for (const auto& c : comuns)
                QTest::addRow("%d %s", banco, c[0]) << banco << "CNAB500" << c[0] << QString::fromUtf8(c[1]);
        QTest::newRow("237 240 30") << 237 << "CNAB240"
                                    << "30"
                                    << "Liquidação de Títulos do Próprio Banco";
        // Same bank and code as the row above, other layout, other text. Bank 33, in contrast, has
        // one text for code 30 in both layouts.
        QTest::newRow("237 500 30") << 237 << "CNAB500"
                                    << "30"
                                    << "Rastreamento de Titulos (DDA)";
        QTest::newRow("33 240 30") << 33 << "CNAB240"
                                   << "30"
                                   << "Liquidação de Títulos do Próprio Banco";
        QTest::newRow("33 500 30") << 33 << "CNAB500"
                                   << "30"
                                   << "Liquidação de Títulos do Próprio Banco";
        QTest::newRow("341 240 30") << 341 << "CNAB240"
                                    << "30"
                                    << "Rastreamento de Titulos (DDA)";
        QTest::newRow("237 240 31") << 237 << "CNAB240"
                                    << "31"
                                    << "Pagamento de Títulos de Outros Bancos";
        QTest::newRow("237 500 31") << 237 << "CNAB500"
                                    << "31"
                                    << "Títulos Terceiros";
        QTest::newRow("33 240 31") << 33 << "CNAB240"
                                   << "31"
                                   << "Liquidação de títulos outros Bancos";
        QTest::newRow("341 240 31") << 341 << "CNAB240"
                                    << "31"
                                    << "Títulos Terceiros";
        // A null QString is expected, not an empty one: an unknown code must give NULL, and so
        // must a missing code in the next row.
        QTest::newRow("237 other code") << 237 << "CNAB240"
                                        << "99" << QString();
        QTest::newRow("33 no code") << 33 << "CNAB240" << QString() << QString();
    }
    void modalidade() {
        QFETCH(int, banco);
        QFETCH(QString, layout);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        // The slot runs once per row, and the files of earlier rows may still be there. The static
        // counter gives each run its own file, starting at 2001, whose item is then 20010001.
        static int arquivo = 2000;
        ++arquivo;
        const QDate dia(2001, 3, 1);
        criaArquivo(arquivo, dia, 1, banco);
        // A null code is written as the SQL word NULL without quotes, so that the column is really
        // empty and does not hold a text.
        tdb->exec(QStringLiteral("UPDATE kerva_fin.importacao_dda_item SET modalidade_pagamento = %1 WHERE "
                                 "id_importacao_dda = %2")
                      .arg(codigo.isNull() ? QStringLiteral("NULL") : "'" + codigo + "'")
                      .arg(arquivo));
        // the statement as the screen runs it, for the bank and layout of the parameters
        TQuery* q = lista();
        // The query is run directly, because the form would take bank and layout from the
        // parameters. It is closed first so that the new values apply when it opens again; company
        // 0 stands for all of them.
        q->Close();
        q->ParamByName("CODIGO_EMPRESA").SetAsInteger(0);
        q->ParamByName("DATA_INICIAL").SetAsDate(dia);
        q->ParamByName("DATA_FINAL").SetAsDate(dia);
        q->ParamByName("CODIGO_BANCO").SetAsInteger(banco);
        q->ParamByName("layout").SetAsString(layout);
        q->Open();
        // The files of all the rows share one date, so the item of this run has to be located
        // before its text is read.
        QVERIFY(q->Locate("ID_IMPORTACAO_DDA_ITEM", arquivo * 10000 + 1));
        // AsString alone could not tell NULL from an empty text, so being null is compared
        // separately.
        QCOMPARE(q->FieldByName("MODALIDADE_PAGAMENTO").IsNull(), texto.isNull());
        QCOMPARE(q->FieldByName("MODALIDADE_PAGAMENTO").AsString(), texto);
    }

    void bancoELayoutDosParametros() {
        // Santander lists bank 33 files and decodes with the parameters' layout
        tdb->exec("UPDATE kerva_fin.parametro_eletronico_dda SET tipo_banco = 'SA', layout = 'CNAB240'");
        const QDate dia(2001, 4, 1);
        // One file of each bank on the same day: if the bank were not taken from the parameters,
        // item 9410001 would be listed in place of 9400001 or beside it.
        criaArquivo(940, dia, 1, 33);
        criaArquivo(941, dia, 1, 237);
        tdb->exec(
            "UPDATE kerva_fin.importacao_dda_item SET modalidade_pagamento = '31' WHERE id_importacao_dda IN "
            "(940, 941)");
        // The form opened by init already works with the former parameters, so a new one is needed
        // to pick up the change.
        delete form;
        abre();
        // Put back right after the opening and before the checks, so that a failure cannot pass
        // the Santander setting on to later tests. The open form goes on with what it has read, as
        // the search below shows.
        tdb->exec("UPDATE kerva_fin.parametro_eletronico_dda SET tipo_banco = 'BR', layout = 'CNAB500'");
        QCOMPARE(form->windowTitle(), QStringLiteral("Integração DDA - Santander"));
        localiza(dia, dia, 1);
        QCOMPARE(itensListados(), QSet<int>{9400001});
        QCOMPARE(lista()->FieldByName("MODALIDADE_PAGAMENTO").AsString(),
                 QStringLiteral("Liquidação de títulos outros Bancos"));
    }

    void somasDoRodape() {
        const QDate dia(2001, 5, 1);
        criaArquivo(950, dia, 3);
        // 1234.56 + 0.10 + 0.20 gives the 1.234,86 of the footer. The two small amounts belong to
        // the other supplier, so filtering by it must leave 0,30. The payment value is NULL
        // throughout, and its sum must then be blank, not 0,00.
        tdb->exec(
            "UPDATE kerva_fin.importacao_dda_item SET valor_doc = CASE id_importacao_dda_item WHEN 9500001 "
            "THEN "
            "1234.56 WHEN 9500002 THEN 0.10 ELSE 0.20 END, valor_pagamento = NULL, "
            "nome_fornecedor = CASE id_importacao_dda_item WHEN 9500001 THEN 'AÇÚCAR UNIÃO' ELSE 'ACUCAR "
            "VALE' END WHERE id_importacao_dda = 950");
        localiza(dia, dia, 1);
        TBandedGrid* g = grid();
        const int doc = g->ColumnOfField("VALOR_DOC");
        QCOMPARE(g->FooterText(doc), QStringLiteral("1.234,86"));
        QCOMPARE(g->FooterText(g->ColumnOfField("VALOR_PAGAMENTO")), QString()); // nothing to add
        QVERIFY(g->HasFooterSum(g->ColumnOfField("VALOR_ABERTO_TIT")));
        QVERIFY(!g->HasFooterSum(g->ColumnOfField("NOME_FORNECEDOR")));
        // the sums follow the user's filter (accents and case ignored)
        g->SetColumnFilterText(g->ColumnOfField("NOME_FORNECEDOR"), "acucar vale");
        QCOMPARE(g->DisplayedRowCount(), 2);
        QCOMPARE(g->FooterText(doc), QStringLiteral("0,30"));
        g->SetColumnFilterText(g->ColumnOfField("NOME_FORNECEDOR"), "união");
        QCOMPARE(g->FooterText(doc), QStringLiteral("1.234,56"));
        QCOMPARE(g->DisplayedText(0, doc), QStringLiteral("1.234,56"));
    }

    // Ticking an item reads the list again: the same item stays current in the same column, the
    // list does not scroll, and the arrow keys go on from there with the cell in sight.
    void marcarMantemOLugar() {
        const QDate dia(2001, 6, 2);
        criaArquivo(965, dia, 40);
        vinculaTitulos(965);
        localiza(dia, dia, 1);
        TBandedGrid* g = grid();
        g->SortBy(g->ColumnOfField("VALOR_DOC"), Qt::DescendingOrder); // not the query's order
        const int coluna = g->ColumnOfField("ATUALIZADO");
        QTableView* v = g->View();
        // The values run from 40 down to 1, so displayed row 25 holds the value 15, item 9650015.
        // The position in the query is a different one, which shows that the place is kept by item
        // and not by row of the query.
        const QModelIndex alvo = g->Proxy()->index(25, coluna);
        v->scrollTo(alvo, QAbstractItemView::PositionAtCenter);
        const int h = v->horizontalScrollBar()->value();
        const int vert = v->verticalScrollBar()->value();
        // Both bars must be away from zero, or the later comparison would also succeed on a list
        // that jumps back to the top left corner.
        QVERIFY(h > 0);
        QVERIFY(vert > 0);
        const QVariant item = g->DisplayedValue(25, "ID_IMPORTACAO_DDA_ITEM");
        // The click goes to the viewport, whose coordinates visualRect uses. After it alvo is not
        // used again: reading the list anew may invalidate the index, so the checks go by row
        // number.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(alvo).center());

        QCOMPARE(tdb->scalar(QStringLiteral("SELECT atualizado FROM kerva_fin.importacao_dda_item WHERE "
                                            "id_importacao_dda_item = %1")
                                 .arg(item.toInt()))
                     .toInt(),
                 1);
        QCOMPARE(g->DisplayedValue(25, "ATUALIZADO").toInt(), 1); // read again from the database
        QCOMPARE(lista()->FieldByName("ID_IMPORTACAO_DDA_ITEM").AsInteger(), item.toInt());
        QCOMPARE(v->currentIndex().row(), 25);
        QCOMPARE(v->currentIndex().column(), coluna);
        QCOMPARE(v->horizontalScrollBar()->value(), h);
        QCOMPARE(v->verticalScrollBar()->value(), vert);
        QCOMPARE(form->findChild<QLabel*>("lblStatus")->text(),
                 QStringLiteral("Listados: 40    Marcados: 1"));

        // by keyboard: the list keeps the focus, the next rows, and the cell stays in sight
        QCOMPARE(form->focusWidget(), v);
        // Row 25 plus 14 steps is 39, the last of the 40 rows, far enough down that the list has
        // to scroll along.
        for (int i = 0; i < 14; ++i)
            QTest::keyClick(v, Qt::Key_Down);
        QCOMPARE(v->currentIndex().row(), 39);
        QCOMPARE(v->currentIndex().column(), coluna);
        QVERIFY(v->viewport()->rect().contains(v->visualRect(v->currentIndex()).center()));
        QCOMPARE(lista()->FieldByName("ID_IMPORTACAO_DDA_ITEM").AsInteger(),
                 g->DisplayedValue(39, "ID_IMPORTACAO_DDA_ITEM").toInt());
    }

    // A name typed without extension takes the type chosen in the dialog, which suggests
    // "DDA <company> <date>.xlsx".
    void exportaSemExtensao() {
        const QDate dia(2001, 6, 3);
        criaArquivo(966, dia, 2);
        localiza(dia, dia, 1);
        QTemporaryDir dir;
        // The path has no extension and the second argument picks the first type in the dialog,
        // from which .xlsx must be added. The second answer is for the closing message.
        dialogs->answerFile(dir.filePath("lista"), 0).answer(mrOk);
        QTest::mouseClick(botao("btnExportaExcel"), Qt::LeftButton);
        QCOMPARE(dialogs->messages(), QStringList{"Exportação do grid concluída."});
        QVERIFY(QFileInfo::exists(dir.filePath("lista.xlsx")));
        const QString empresa =
            tdb->scalar("SELECT razao_social FROM kerva_fis.empresa WHERE codigo_empresa = 1").toString();
        const QString hoje = tdb->scalar("SELECT to_char(current_date, 'YYYY-MM-DD')").toString();
        // The first record is the file dialog, since the message comes after the export. The
        // company name goes through simplified(), so repeated blanks in the table do not count.
        QCOMPARE(dialogs->records().first().options.fileName,
                 QStringLiteral("DDA %1 %2.xlsx").arg(empresa.simplified(), hoje));
    }

    // The clerk's arrangement comes back at the next opening: window size, the columns' order
    // and widths, the sorting; "Restaurar layout" goes back to the defaults, which show every
    // caption whole.
    void layoutVoltaAoReabrir() {
        TBandedGrid* g = grid();
        QHeaderView* h = g->Header();
        const int cnpj = g->ColumnOfField("CNPJ_FORNECEDOR");
        const int nome = g->ColumnOfField("NOME_FORNECEDOR");
        const int valor = g->ColumnOfField("VALOR_DOC");
        // Hidden columns and columns without a caption have no text to be cut off, so they are
        // left out of the check.
        for (int c = 0; c < g->ColumnCount(); ++c)
            if (!h->isSectionHidden(c) && !g->ColumnCaption(c).isEmpty())
                QVERIFY2(h->sectionSize(c) >= g->Header()->CaptionWidth(c), qPrintable(g->ColumnCaption(c)));
        const int larguraValor = h->sectionSize(valor);
        // moveSection works with visual positions, while cnpj and nome are column numbers, hence
        // the conversion. The supplier name takes the place of the CNPJ, which moves one to the
        // right.
        h->moveSection(h->visualIndex(nome), h->visualIndex(cnpj));
        h->resizeSection(valor, larguraValor + 77);
        g->SortBy(valor, Qt::DescendingOrder);
        form->resize(960, 480);
        // Deleting a widget sends no close event, so the form is closed first, as the clerk would
        // do it.
        form->close();
        delete form;
        form = nullptr;

        abre();
        // The grid and header pointers from before belonged to the deleted form and must be
        // fetched again. The column numbers stay usable.
        g = grid();
        h = g->Header();
        QCOMPARE(form->size(), QSize(960, 480));
        QCOMPARE(h->visualIndex(nome), 0);
        QCOMPARE(h->visualIndex(cnpj), 1);
        QCOMPARE(h->sectionSize(valor), larguraValor + 77);
        QCOMPARE(g->SortColumn(), valor);
        QCOMPARE(g->SortOrder(), Qt::DescendingOrder);
        // a refresh keeps the widths the clerk gave
        QTest::mouseClick(botao("B_Localiza"), Qt::LeftButton);
        QCOMPARE(h->sectionSize(valor), larguraValor + 77);

        // Has to be queued before the menu is opened: the menu runs its own event loop, so the
        // call below returns only after this has chosen the entry and pressed Return.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("Restaurar layout"))
                    menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        g->Header()->ShowColumnMenu(valor, g->mapToGlobal(QPoint(10, 10)));
        QCOMPARE(h->visualIndex(cnpj), 0);
        QCOMPARE(h->sectionSize(valor), larguraValor);
        // -1 means that no column is sorted, so restoring the layout also drops the descending
        // order.
        QCOMPARE(g->SortColumn(), -1);
        form->close(); // the defaults are kept too
        delete form;
        form = nullptr;
        abre();
        QCOMPARE(grid()->Header()->visualIndex(cnpj), 0);
        QCOMPARE(grid()->Header()->sectionSize(valor), larguraValor);
    }

    void exportaAListaComoSeVe() {
        const QDate dia(2001, 6, 1);
        criaArquivo(960, dia, 2);
        tdb->exec("UPDATE kerva_fin.importacao_dda_item SET nome_fornecedor = 'SÃO JOÃO AÇÕES', valor_doc = "
                  "1500.75 "
                  "WHERE id_importacao_dda_item = 9600002");
        localiza(dia, dia, 1);
        // The items are worth 1.00 and 1500.75, so the descending order puts 9600002 first, the
        // reverse of the order of creation. The exported rows must follow it.
        grid()->SortBy(grid()->ColumnOfField("VALOR_DOC"), Qt::DescendingOrder);
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("dda.xlsx");
        dialogs->answerFile(arquivo).answer(mrOk);
        QTest::mouseClick(botao("btnExportaExcel"), Qt::LeftButton);
        QCOMPARE(dialogs->messages(), QStringList{"Exportação do grid concluída."});
        QProcess p;
        // Reads the file back with an external program, which has to be installed and found on the
        // path. If it does not start, waitForFinished returns false and the test fails here.
        p.start("xlsx2csv", {arquivo});
        QVERIFY(p.waitForFinished(60000));
        const QStringList linhas =
            QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 4); // bands, captions, two rows
        QVERIFY(linhas[0].startsWith("Dados DDA,"));
        QVERIFY(linhas[0].contains("Dados Título a Pagar"));
        QVERIFY(linhas[1].startsWith("CNPJ Fornecedor,Nome Fornecedor,Banco,"));
        QVERIFY(!linhas[1].contains("ID_IMPORTACAO_DDA_ITEM"));           // hidden column
        QVERIFY(linhas[2].contains("SÃO JOÃO AÇÕES"));                    // the sorted order
        QVERIFY2(linhas[2].contains(",1500.75,"), qPrintable(linhas[2])); // a number, not a text
        QVERIFY(linhas[3].contains("FORNECEDOR 1"));
    }
};

// Creates a full QApplication, which the form, the simulated input and the modal windows need.
QTEST_MAIN(tst_integracao_dda)
#include "tst_integracao_dda.moc"
