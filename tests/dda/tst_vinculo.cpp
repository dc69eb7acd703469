/*
 * Tests how TVinculoDDA links DDA items to payable titles, marks them for payment and undoes both,
 * through the list query and down to the rows in the database. initTestCase wires the list, its
 * update object, the parameter query and a search dialog once; init then clears the fixture rows
 * and resets the parameters before each test and data row. A typical test inserts titles and
 * items, opens the list with abre, acts through tick or a TVinculoDDA method, and reads the
 * outcome with itemCol. ScriptedDialogService answers the message boxes, and quandoModal works the
 * real search dialogs.
 */
#include "TestDb.h"

#include "dda/DdaVinculo.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/core/Exceptions.h"
#include "framework/data/UpdateSQL.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Linking DDA items to payable titles, on a list built with the DDA screen's own statement. The
// fixture is a supplier group of its own (root 11222333: head office 9001, branch 9002; 9003 of
// another root) and a DDA file 900 dated 15/01/2030 of company 1, bank 237.
class tst_vinculo : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;
    // vinculo is built on lista and parametros, and lista is given a plain pointer to upd, so
    // cleanupTestCase resets vinculo first and leaves upd to the destructor, after lista is gone.
    std::unique_ptr<TQuery> lista;
    std::unique_ptr<TQuery> parametros;
    std::unique_ptr<TUpdateSQL> upd;
    std::unique_ptr<TVinculoDDA> vinculo;

    void titulo(int seq, int fornecedor, double valor, const QString& extra = {}) {
        // The original due date matches the one item writes, and seq must lie between 9000 and
        // 9999, the range init clears. The value is written with a point and two decimals whatever
        // the locale.
        tdb->exec(QString("INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                          "codigo_empresa_local, numero_titulo, codigo_fornecedor, data_emissao, "
                          "data_vencimento_original, data_vencimento, valor) VALUES (%1, 1, 1, 'T-%1', %2, "
                          "DATE '2030-01-01', DATE '2030-02-01', DATE '2030-02-01', %3)")
                      .arg(seq)
                      .arg(fornecedor)
                      .arg(valor, 0, 'f', 2));
        if (!extra.isEmpty())
            tdb->exec(QString("UPDATE kerva_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2")
                          .arg(extra)
                          .arg(seq));
    }
    void item(int id, int fornecedor, double valorDoc, const QString& titulo = "NULL",
              const QString& cnpj = "11222333000181") {
        // Goes into file 900 with the due date that titulo uses. The title key is written without
        // quotes, so the default NULL is an SQL null and the item starts unlinked and unmarked.
        tdb->exec(
            QString(
                "INSERT INTO kerva_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
                "sequencial_titulo_pagar, tipo_inscricao_fornecedor, codigo_fornecedor, cnpj_fornecedor, "
                "nome_fornecedor, codigo_banco_fornecedor, data_vencimento, valor_doc, valor_pagamento, "
                "modalidade_pagamento, atualizado) VALUES (%1, 900, %2, 2, %3, '%4', 'FORNECEDOR %1', 237, "
                "DATE '2030-02-01', %5, %5, '30', 0)")
                .arg(id)
                .arg(titulo)
                .arg(fornecedor)
                .arg(cnpj)
                .arg(valorDoc, 0, 'f', 2));
    }
    QVariant itemCol(int id, const QString& col) {
        // Read from the table and not from the list, so an edit still waiting in the list does not
        // show here.
        return tdb->scalar(
            QString("SELECT %1 FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda_item = %2")
                .arg(col)
                .arg(id));
    }
    void abre() {
        // Opening again runs the statement anew; rows a test inserted since the last opening are
        // not in the list before that.
        lista->Close();
        lista->Open();
    }
    void vaiPara(int id) { QVERIFY(lista->Locate("ID_IMPORTACAO_DDA_ITEM", id)); }
    // Runs a handler as the screen does: through the guard, so the silent abort ends it.
    static void guardado(const std::function<void()>& f) { RunGuarded(f); }
    // Acts on the next modal dialog once it is on screen (building a form runs pending events, so
    // a plain single shot could fire before the dialog exists).
    template <class D> void quandoModal(std::function<void(D*)> acao) {
        // Must be called before the handler that opens the dialog, since that handler blocks in
        // the modal loop. The timer keeps polling until then.
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, acao] {
            // The cast lets another kind of modal window pass without using up the action. The
            // timer stops before the action, so the action runs once.
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                t->stop();
                t->deleteLater();
                acao(d);
            }
        });
        t->start();
    }
    void tick(int id, int valor) {
        vaiPara(id);
        // There is no Post here: the tests find the mark in the table right afterwards, so
        // AtualizadoChange is the step that saves it.
        guardado([&] {
            lista->Edit();
            lista->FieldByName("ATUALIZADO").SetAsInteger(valor);
            vinculo->AtualizadoChange();
        });
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec(
            "INSERT INTO kerva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES "
            "(9001, 'MATRIZ TESTE', '11.222.333/0001-81', NULL), "
            "(9002, 'FILIAL TESTE', '11.222.333/0002-62', '11.222.333/0001-81'), "
            "(9003, 'OUTRO GRUPO', '99.888.777/0001-00', NULL)");
        tdb->exec("INSERT INTO kerva_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
                  "codigo_comunicacao, numero_retorno_banco, data_arquivo) VALUES (900, 1, 237, 1, 900, DATE "
                  "'2030-01-15')");
        // Exceptions that reach the guard fail the running test, so a handler that throws does not
        // pass unnoticed.
        SetErrorHandler([](const std::exception& e) { QFAIL(e.what()); });

        lista = std::make_unique<TQuery>();
        lista->setObjectName("Q_IntegracaoDDA");
        lista->SQL.SetText(SqlIntegracaoDDA());
        // Edits stay in the list until they are applied through upd; several tests check with
        // UpdatesPending that none are left over.
        lista->SetCachedUpdates(true);
        upd = std::make_unique<TUpdateSQL>();
        TVinculoDDA::ConfiguraAtualizacao(*upd);
        lista->SetUpdateObject(upd.get());
        // These values match file 900: company 1, bank 237, dated 15/01/2030. An item in a file of
        // another date would not be listed.
        lista->ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
        lista->ParamByName("DATA_INICIAL").SetAsDate(QDate(2030, 1, 15));
        lista->ParamByName("DATA_FINAL").SetAsDate(QDate(2030, 1, 15));
        lista->ParamByName("CODIGO_BANCO").SetAsInteger(237);
        lista->ParamByName("LAYOUT").SetAsString("CNAB500");
        parametros = std::make_unique<TQuery>();
        parametros->SQL.SetText(SqlParametrosDDA());
        vinculo = std::make_unique<TVinculoDDA>(*lista, *parametros);
        // Hooks the checks to the list itself; updatedTitleKeepsItsKey relies on it, as it only
        // edits a field and posts.
        vinculo->LigaEventos();
        vinculo->EmpresaSelecionada = [] { return 1.0; };
        // The dialog is reached through a global pointer, so it has to exist before
        // ChaveButtonClick needs it, and cleanupTestCase sets the pointer back to null after
        // deleting it.
        F_PesquisaGlobal5 = CriaForm<TF_PesquisaGlobal5>();
    }
    void cleanupTestCase() {
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        SetErrorHandler(nullptr);
        vinculo.reset();
        lista.reset();
        parametros.reset();
        tdb.reset();
    }
    void init() {
        lista->Close();
        // Rows that point go before the rows they point at: an item refers to its occurrence, and
        // items, occurrences and payment instructions carry the key of a title, so the titles are
        // deleted last.
        tdb->exec("UPDATE kerva_fin.importacao_dda_item SET id_historico_ocorrencia = NULL WHERE "
                  "id_importacao_dda = 900");
        tdb->exec(
            "DELETE FROM kerva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar BETWEEN 9000 AND 9999");
        tdb->exec("DELETE FROM kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar BETWEEN 9000 "
                  "AND 9999");
        tdb->exec("DELETE FROM kerva_fin.importacao_dda_item WHERE id_importacao_dda = 900");
        tdb->exec("DELETE FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 9000 AND 9999");
        // Each test starts with similar titles allowed, a margin of 5 % and permission for the
        // user POSTGRES. Tests that change one of these count on this reset.
        tdb->exec("UPDATE kerva_fin.parametro_eletronico_dda SET utiliza_similaridade = 1, margem_valor = 5");
        tdb->exec("INSERT INTO kerva_fin.parametro_dda_usuario (id_parametro_eletronico_dda, usuario) "
                  "VALUES (1, 'POSTGRES') ON CONFLICT DO NOTHING");
        // The parameter query keeps the values of its last opening, so a change in the table
        // counts only after Close and Open; tests that alter parameters repeat this.
        parametros->Close();
        parametros->Open();
    }

    void statementColumns() {
        // init has removed the fixture's items, so no row is needed here: an open query has its
        // columns even when it returns nothing.
        abre();
        for (const char* c :
             {"CODIGO_BANCO", "ID_IMPORTACAO_DDA_ITEM", "AGENCIA_FORNECEDOR", "MODALIDADE_PAGAMENTO",
              "ATUALIZADO", "CHAVE_TIT", "VALOR_ABERTO_TIT", "MODALIDADE_PAGAMENTO_TIT", "DATA", "RETORNO",
              "DATA_VENCIMENTO_1", "ID_HISTORICO_OCORRENCIA"})
            QVERIFY2(lista->FindField(c), c);
        QCOMPARE(parametros->FieldByName("PERMISSAO_SIMILAR_USUARIO").AsInteger(), 1);
    }

    void supplierGroup_data() {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<int>("fornecedor");
        QTest::addColumn<QList<int>>("grupo");
        // The root is eight characters: 11222333 from position 1 of a 14-character number, or from
        // position 2 of a 15-character one.
        QTest::newRow("14 characters: 1 to 8") << "11222333000181" << 9001 << QList<int>{9001, 9002};
        QTest::newRow("15 characters: 2 to 9") << "011222333000181" << 9002 << QList<int>{9001, 9002};
        QTest::newRow("supplier outside the root")
            << "11222333000181" << 9003 << QList<int>{9001, 9002, 9003};
        // Positions 1 to 8 would give 91122233 and no supplier; 2 to 9 give 11222333. Supplier 0
        // stands for none and does not enter the group.
        QTest::newRow("15 characters read as 14 would miss")
            << "911222333000181" << 0 << QList<int>{9001, 9002};
        QTest::newRow("unknown root keeps the supplier") << "55443322000105" << 9003 << QList<int>{9003};
        QTest::newRow("no supplier, no root") << "" << 0 << QList<int>{};
    }
    void supplierGroup() {
        QFETCH(QString, cnpj);
        QFETCH(int, fornecedor);
        QFETCH(QList<int>, grupo);
        vinculo->CarregaFornecedoresDoCNPJ(cnpj, fornecedor);
        TQuery q;
        // The method leaves the group in this table under key 10. The lists must match exactly, so
        // each call has to replace what the one before it left.
        q.SQL.Add("SELECT CAST(NUMERO AS INTEGER) FROM KERVA.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY NUMERO");
        q.Open();
        QList<int> lidos;
        for (; !q.Eof(); q.Next())
            lidos << q.Fields(0).AsInteger();
        QCOMPARE(lidos, grupo);
    }

    // A typed key: the value rule of the check, with and without similar titles.
    void typedKey_data() {
        QTest::addColumn<int>("similar");
        QTest::addColumn<double>("aberto");
        QTest::addColumn<bool>("aceito");
        // The document is 100.00 and the margin 5 %, so the limits are 95.00 and 105.00, with
        // 95.00 itself accepted. With similar titles off, only a lower bound holds: 250.00 passes
        // and 99.99 does not.
        QTest::newRow("similar, 104.00 within 5 %") << 1 << 104.00 << true;
        QTest::newRow("similar, 95.00 on the edge") << 1 << 95.00 << true;
        QTest::newRow("similar, 106.00 outside") << 1 << 106.00 << false;
        QTest::newRow("similar, 94.99 outside") << 1 << 94.99 << false;
        QTest::newRow("exact, 100.00") << 0 << 100.00 << true;
        QTest::newRow("exact, 250.00 above") << 0 << 250.00 << true;
        QTest::newRow("exact, 99.99 below") << 0 << 99.99 << false;
    }
    void typedKey() {
        QFETCH(int, similar);
        QFETCH(double, aberto);
        QFETCH(bool, aceito);
        tdb->exec(
            QString("UPDATE kerva_fin.parametro_eletronico_dda SET utiliza_similaridade = %1").arg(similar));
        parametros->Close();
        parametros->Open();
        // The title belongs to branch 9002 and the item to head office 9001, so an accepted key
        // also shows that the whole group counts.
        titulo(9100, 9002, aberto);
        item(901, 9001, 100.00);
        abre();
        vaiPara(901);
        // An answer is queued just where a message is expected; in the accepted case no message
        // may have been recorded.
        ScriptedDialogService dlg;
        if (!aceito)
            dlg.answer(mrOk);
        QVariant digitado = QString("9100");
        guardado([&] { vinculo->ChaveValidate(digitado); });
        if (aceito) {
            QCOMPARE(itemCol(901, "sequencial_titulo_pagar").toInt(), 9100);
            QVERIFY(dlg.records().isEmpty());
            vaiPara(901);
            QCOMPARE(lista->FieldByName("NUMERO_TIT").AsString(), QString("T-9100"));
        } else {
            QVERIFY(itemCol(901, "sequencial_titulo_pagar").isNull());
            QCOMPARE(dlg.messages(), QStringList{"Título do Fornecedor \"FORNECEDOR 901\" não encontrado !"});
            QCOMPARE(dlg.last().type, mtWarning);
            QCOMPARE(lista->State(), dsEdit); // the pending edit stays
            // Drops the refused edit so that it is not carried into the next row.
            lista->Cancel();
        }
    }

    // Keys the check refuses whatever the value: not a number, linked elsewhere, settled, of
    // another group, with a payment instruction.
    void refusedKeys_data() {
        QTest::addColumn<QString>("digitado");
        QTest::newRow("not a number") << "12a";
        QTest::newRow("quote") << "9100'";
        QTest::newRow("linked to another item") << "9101";
        QTest::newRow("settled") << "9102";
        QTest::newRow("another supplier group") << "9103";
        QTest::newRow("with a payment instruction") << "9104";
        QTest::newRow("unknown") << "987654";
    }
    void refusedKeys() {
        QFETCH(QString, digitado);
        // All four titles are worth 100, the same as the document, so a refusal cannot come from
        // the value.
        titulo(9101, 9001, 100);
        titulo(9102, 9001, 100, "data_baixa = DATE '2030-01-10'");
        titulo(9103, 9003, 100);
        titulo(9104, 9001, 100);
        tdb->exec("INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                  "sequencial_titulo_pagar, "
                  "valor) VALUES (nextval('kerva_fin.sq_titulo_pagar_modalidade'), 9104, 100)");
        item(901, 9001, 100.00);
        // Holds 9101, which makes that title taken when 901 asks for it.
        item(902, 9001, 100.00, "9101");
        abre();
        vaiPara(901);
        ScriptedDialogService dlg;
        dlg.answer(mrOk);
        QVariant v = digitado;
        guardado([&] { vinculo->ChaveValidate(v); });
        QCOMPARE(dlg.messages(), QStringList{"Título do Fornecedor \"FORNECEDOR 901\" não encontrado !"});
        QVERIFY(itemCol(901, "sequencial_titulo_pagar").isNull());
        lista->Cancel();
    }

    void emptyKeyClearsTitleColumns() {
        titulo(9100, 9001, 100);
        item(901, 9001, 100.00, "9100");
        abre();
        vaiPara(901);
        QVariant v = QString();
        guardado([&] { vinculo->ChaveValidate(v); });
        // The handler leaves the row in edit, with the title's columns already empty; the Post
        // below carries the missing link to the table.
        QCOMPARE(lista->State(), dsEdit);
        QVERIFY(lista->FieldByName("CHAVE_TIT").IsNull());
        QVERIFY(lista->FieldByName("NUMERO_TIT").IsNull());
        QVERIFY(lista->FieldByName("CODIGO_EMPRESA_LOCAL").IsNull());
        guardado([&] { lista->Post(); });
        QVERIFY(itemCol(901, "sequencial_titulo_pagar").isNull());
    }

    // Ticking records the discount or increase occurrence and hands the title to the server;
    // unticking undoes both.
    void tickOccurrence_data() {
        QTest::addColumn<double>("aberto");
        QTest::addColumn<double>("documento");
        QTest::addColumn<int>("codigo");
        // 110.00 open less 100.00 gives a discount of 10.00 under code 10; against 120.00 the same
        // 10.00 is an increase under code 11, so the amount is kept without a sign.
        QTest::newRow("110.00 open, 100.00 document: discount") << 110.0 << 100.0 << 10;
        QTest::newRow("110.00 open, 120.00 document: increase") << 110.0 << 120.0 << 11;
        QTest::newRow("equal: no occurrence") << 100.0 << 100.0 << 0;
    }
    void tickOccurrence() {
        QFETCH(double, aberto);
        QFETCH(double, documento);
        QFETCH(int, codigo);
        titulo(9100, 9001, aberto);
        item(901, 9001, documento, "9100");
        // A second row gives the list somewhere to move to, which the check that it stays on 901
        // needs.
        item(902, 9001, 50.0);
        abre();
        // Cleared so that the 900 below can only come from this tick.
        vinculo->v_id_importacao_DDA = 0;
        tick(901, 1);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 1);
        QCOMPARE(vinculo->v_id_importacao_DDA, 900.0);
        QCOMPARE(lista->FieldByName("ID_IMPORTACAO_DDA_ITEM").AsInteger(), 901); // still on the ticked item
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                             "sequencial_titulo_pagar = 9100")
                     .toInt(),
                 1);
        QVERIFY(!lista->FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull()); // the "Dados PAGFOR" band
        const QVariant ocorrencia = itemCol(901, "id_historico_ocorrencia");
        if (codigo == 0) {
            QVERIFY(ocorrencia.isNull());
        } else {
            QVERIFY(!ocorrencia.isNull());
            // In SQL a null in any of the parts makes the whole text null, so this one comparison
            // also shows that all four columns were filled.
            const QString linha =
                tdb->scalar(QString("SELECT id_ocorrencia_pagar || '|' || complemento || '|' || "
                                    "observacao || '|' || usuario FROM kerva_fin.historico_ocorrencia "
                                    "WHERE id_historico_ocorrencia = %1")
                                .arg(ocorrencia.toLongLong()))
                    .toString();
            QCOMPARE(linha, QString("%1|10.00|INTEGRAÇÃO DDA|POSTGRES").arg(codigo));
        }

        // Unticking removes the occurrence and the payment instruction but keeps the link to title
        // 9100.
        tick(901, 0);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 0);
        QVERIFY(itemCol(901, "id_historico_ocorrencia").isNull());
        QCOMPARE(itemCol(901, "sequencial_titulo_pagar").toInt(), 9100);
        QCOMPARE(
            tdb->scalar(
                   "SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 9100")
                .toInt(),
            0);
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                             "sequencial_titulo_pagar = 9100")
                     .toInt(),
                 0);
    }

    void tickWithoutTitle() {
        item(901, 9001, 100.0);
        item(902, 9001, 100.0);
        abre();
        ScriptedDialogService dlg;
        dlg.answer(mrOk);
        tick(902, 1);
        QCOMPARE(dlg.messages(), QStringList{"Não existe título referente ao DDA selecionado para ser gerado "
                                             "o PAGFOR! Por favor, verifique!"});
        // The refused tick is not saved, and the list stays on the item the user ticked.
        QCOMPARE(itemCol(902, "atualizado").toInt(), 0);
        QCOMPARE(vinculo->v_id_importacao_DDA, 0.0);
        QCOMPARE(lista->FieldByName("ID_IMPORTACAO_DDA_ITEM").AsInteger(), 902);
    }

    // Similar titles need the user's permission; equal values never ask for it.
    void similarPermission_data() {
        QTest::addColumn<double>("aberto");
        QTest::addColumn<bool>("permitido");
        QTest::addColumn<int>("atualizado");
        QTest::newRow("different value, no permission") << 103.0 << false << 0;
        QTest::newRow("different value, permission") << 103.0 << true << 1;
        QTest::newRow("equal value, no permission") << 100.0 << false << 1;
    }
    void similarPermission() {
        QFETCH(double, aberto);
        QFETCH(bool, permitido);
        QFETCH(int, atualizado);
        if (!permitido)
            tdb->exec("DELETE FROM kerva_fin.parametro_dda_usuario WHERE usuario = 'POSTGRES'");
        parametros->Close();
        parametros->Open();
        titulo(9100, 9001, aberto);
        // Linked straight in the table, so what is tested is the check made when ticking, not the
        // one made when a key is typed.
        item(901, 9001, 100.0, "9100");
        abre();
        ScriptedDialogService dlg;
        dlg.setDefaultAnswer(mrOk);
        tick(901, 1);
        QCOMPARE(itemCol(901, "atualizado").toInt(), atualizado);
        if (atualizado == 0) {
            QCOMPARE(dlg.messages(),
                     QStringList{
                         "Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por "
                         "favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!"});
            // A refusal must leave neither the occurrence for the 3.00 difference nor a payment
            // instruction behind.
            QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE "
                                 "sequencial_titulo_pagar = 9100")
                         .toInt(),
                     0);
            QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                                 "sequencial_titulo_pagar = 9100")
                         .toInt(),
                     0);
        } else {
            QVERIFY(dlg.messages().isEmpty());
        }
    }

    void updatedTitleKeepsItsKey() {
        titulo(9100, 9001, 100);
        titulo(9101, 9001, 100);
        item(901, 9001, 100.0, "9100");
        abre();
        tick(901, 1);
        vaiPara(901);
        ScriptedDialogService dlg;
        dlg.answer(mrOk);
        // No method of vinculo is called here: the refusal has to come from what is hooked to the
        // list, at the field change or the Post.
        guardado([&] {
            lista->Edit();
            lista->FieldByName("CHAVE_TIT").SetAsFloat(9101);
            lista->Post();
        });
        QCOMPARE(dlg.messages(),
                 QStringList{"Não é possível alterar o título porque já foi atualizado! Por favor, "
                             "desmarque a opção Atualizar e repita a operação!"});
        // The row stays in edit with the old key put back, so the user can go on or cancel.
        QCOMPARE(lista->State(), dsEdit);
        QCOMPARE(lista->FieldByName("CHAVE_TIT").AsInteger(), 9100);
        lista->Cancel();
        QCOMPARE(itemCol(901, "sequencial_titulo_pagar").toInt(), 9100);
    }

    void bulkLinking() {
        // candidates: same value and original due date, earliest due date first; 9103 is of
        // another group, 9102 settled
        titulo(9100, 9002, 300, "data_vencimento = DATE '2030-02-10'");
        titulo(9101, 9001, 300, "data_vencimento = DATE '2030-02-05'");
        titulo(9102, 9001, 450, "data_baixa = DATE '2030-01-10'");
        titulo(9103, 9003, 450);
        // Item 901 ends with 9101, due on 05/02; 9100 has the same value but is due on 10/02 and
        // already held by 903. Item 902 finds nothing, because its two titles of 450 are ruled
        // out.
        item(901, 9001, 300.0);
        item(902, 9001, 450.0);
        item(903, 9001, 777.0, "9100");
        abre();
        ScriptedDialogService dlg;
        // First the question, then the closing message: the answers are queued in the order the
        // boxes come up.
        dlg.answer(mrYes).answer(mrOk);
        guardado([&] { vinculo->VincularTitulos(); });
        QCOMPARE(dlg.messages(), (QStringList{"Deseja vincular os registros pendentes? ",
                                              "Títulos Vinculados com Sucesso!"}));
        QCOMPARE(itemCol(901, "sequencial_titulo_pagar").toInt(), 9101);
        QVERIFY(itemCol(902, "sequencial_titulo_pagar").isNull());
        QCOMPARE(itemCol(903, "sequencial_titulo_pagar").toInt(), 9100);
        QVERIFY(!lista->UpdatesPending());
        vaiPara(901);
        QCOMPARE(lista->FieldByName("NUMERO_TIT").AsString(), QString("T-9101")); // refreshed
    }

    void bulkLinkingWithoutCandidates() {
        // Bulk linking wants the exact value: 299.99 against 300.00 finds nothing although init
        // allows a margin of 5 %. The value of 902 fits, but its supplier is of another root.
        titulo(9100, 9001, 300);
        item(901, 9001, 299.99);
        item(902, 9003, 300.0, "NULL", "99888777000100");
        abre();
        {
            // The block ends this script before the next one takes over; answering No must lead to
            // no second message.
            ScriptedDialogService dlg;
            dlg.answer(mrNo);
            guardado([&] { vinculo->VincularTitulos(); });
            QCOMPARE(dlg.records().size(), 1);
        }
        ScriptedDialogService dlg;
        dlg.answer(mrYes).answer(mrOk);
        guardado([&] { vinculo->VincularTitulos(); });
        // value(1) is the message after the question, and an empty text if there is none, so a
        // missing message fails the comparison instead of reading past the list.
        QCOMPARE(dlg.messages().value(1),
                 QString("Para os registros pendentes de vínculo não foram encontrado títulos "
                         "para a Empresa Local, Fornecedor, Data Vencimento e Valor Documento!"));
        QCOMPARE(dlg.last().type, mtWarning);
        QVERIFY(itemCol(901, "sequencial_titulo_pagar").isNull());
        QVERIFY(itemCol(902, "sequencial_titulo_pagar").isNull());
    }

    // The "Chave" button with similar titles off: the third lookup dialog lists the group's
    // titles of at least the document value; the choice is taken and saved.
    void buttonWithLookupDialog() {
        tdb->exec("UPDATE kerva_fin.parametro_eletronico_dda SET utiliza_similaridade = 0");
        parametros->Close();
        parametros->Open();
        // Of the three just 9101 fits: 99.99 is below the document's 100.00, and 9102 belongs to
        // another group.
        titulo(9100, 9002, 99.99);
        titulo(9101, 9001, 120);
        titulo(9102, 9003, 150);
        item(901, 9001, 100.0);
        abre();
        vaiPara(901);
        // Starts at -1 so that a dialog that never opened is not taken for an empty one.
        int linhas = -1;
        quandoModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5* d) {
            linhas = d->Query.RecordCount();
            d->B_OK->click();
        });
        guardado([&] { vinculo->ChaveButtonClick(); });
        QCOMPARE(linhas, 1);
        QCOMPARE(itemCol(901, "sequencial_titulo_pagar").toInt(), 9101);
    }

    void buttonWithSimilarDialog() {
        // With a margin of 5 % around 100.00, 9100 is an exact match, 9101 at 104 is similar and
        // 9102 at 106 is in neither list.
        titulo(9100, 9002, 100);
        titulo(9101, 9001, 104);
        titulo(9102, 9001, 106);
        item(901, 9001, 100.0);
        abre();
        vaiPara(901);
        int correspondentes = -1, similares = -1;
        QString boleto;
        quandoModal<TF_PesquisaTitulosComSimilaridade>([&](TF_PesquisaTitulosComSimilaridade* d) {
            boleto = d->findChild<QLabel*>("lblBoleto")->text();
            correspondentes = d->Q_Correspondentes.RecordCount();
            similares = d->Q_Similares.RecordCount();
            // OK takes the list with the focus, so this picks 9101 and not 9100.
            d->grd_Similares->setFocus();
            d->BotaoOK()->click();
        });
        guardado([&] { vinculo->ChaveButtonClick(); });
        QCOMPARE(correspondentes, 1);
        QCOMPARE(similares, 1);
        QCOMPARE(itemCol(901, "sequencial_titulo_pagar").toInt(), 9101);
        // the boleto the clerk is linking
        QCOMPARE(boleto,
                 QStringLiteral("Boleto procurado: FORNECEDOR 901 · valor 100,00 · vencimento 01/02/2030"));

        // cancel: nothing changes, no message
        item(902, 9001, 100.0);
        abre();
        vaiPara(902);
        quandoModal<TF_PesquisaTitulosComSimilaridade>(
            [&](TF_PesquisaTitulosComSimilaridade* d) { d->BotaoCancela()->click(); });
        ScriptedDialogService dlg;
        guardado([&] { vinculo->ChaveButtonClick(); });
        QVERIFY(dlg.records().isEmpty());
        QVERIFY(itemCol(902, "sequencial_titulo_pagar").isNull());
    }

    // Marking replaces only the instruction the DDA wrote: one entered by hand survives the mark
    // and the unmark.
    void handInstructionSurvives() {
        titulo(9100, 9001, 100);
        tdb->exec("INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                  "sequencial_titulo_pagar, valor, codigo_banco_modalidade) VALUES (9190, 9100, 40, 341)");
        // Linked in the table from the start, since a typed key is refused once its title has a
        // payment instruction.
        item(901, 9001, 100.0, "9100");
        abre();
        // An instruction without an item id is one entered by hand; nulls sort first, so the two
        // together read hand,901.
        const QString linhas =
            "SELECT string_agg(COALESCE(CAST(id_importacao_dda_item AS text), 'hand'), ',' "
            "ORDER BY id_importacao_dda_item NULLS FIRST) FROM "
            "kerva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 9100";
        tick(901, 1);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 1);
        QCOMPARE(tdb->scalar(linhas).toString(), QString("hand,901"));
        tick(901, 0);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 0);
        QCOMPARE(tdb->scalar(linhas).toString(), QString("hand"));
    }

    // An item ticked before it had a title (the selection buttons once did that) links like any
    // other, by a typed key and by bulk linking, and is then marked for payment.
    void tickedWithoutTitleLinks() {
        titulo(9100, 9001, 100);
        titulo(9101, 9001, 300);
        item(901, 9001, 100.0);
        item(902, 9001, 300.0);
        // Set in the table because a tick refuses an item without a title.
        tdb->exec("UPDATE kerva_fin.importacao_dda_item SET atualizado = 1 WHERE id_importacao_dda_item IN "
                  "(901, 902)");
        abre();
        const QString instrucoes =
            "SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE id_importacao_dda_item = %1";
        vaiPara(901);
        QVariant digitado = QString("9100");
        guardado([&] { vinculo->ChaveValidate(digitado); });
        QCOMPARE(itemCol(901, "sequencial_titulo_pagar").toInt(), 9100);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 1);
        // Linking has to write the payment instruction by itself, as the mark was there before the
        // link and no further tick follows.
        QCOMPARE(tdb->scalar(instrucoes.arg(901)).toInt(), 1);
        QCOMPARE(lista->State(), dsBrowse);

        ScriptedDialogService dlg;
        dlg.answer(mrYes).answer(mrOk);
        guardado([&] { vinculo->VincularTitulos(); });
        QCOMPARE(dlg.messages().value(1), QString("Títulos Vinculados com Sucesso!"));
        QCOMPARE(itemCol(902, "sequencial_titulo_pagar").toInt(), 9101);
        QCOMPARE(itemCol(902, "atualizado").toInt(), 1);
        QCOMPARE(tdb->scalar(instrucoes.arg(902)).toInt(), 1);
        QVERIFY(!lista->UpdatesPending());
        QCOMPARE(lista->State(), dsBrowse);
    }

    // Everything one tick writes is one transaction: a failure after the occurrence leaves no
    // occurrence behind; the tick waits in edit state, and saved again records exactly one.
    void failureAfterOccurrenceLeavesNothing() {
        // 110 open against 100 calls for an occurrence, which is written before the instruction
        // whose trigger fails; with equal values there would be no occurrence to roll back.
        titulo(9100, 9001, 110);
        item(901, 9001, 100.0, "9100");
        tdb->exec("CREATE FUNCTION kerva_fin.tst_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                  "RAISE EXCEPTION 'falha depois da ocorrencia'; END $$");
        tdb->exec("CREATE TRIGGER tst_falha BEFORE INSERT ON kerva_fin.titulo_pagar_modalidade FOR EACH ROW "
                  "EXECUTE FUNCTION kerva_fin.tst_falha()");
        abre();
        QStringList erros;
        // Collects the error instead of failing. It holds a reference to the local erros, so the
        // usual handler is put back before the first check that could leave the function.
        SetErrorHandler([&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        tick(901, 1);
        SetErrorHandler([](const std::exception& e) { QFAIL(e.what()); });
        // Dropped before the checks as well: a failed one returns at once, and in the shared
        // database the trigger would break the ticks of later tests. The trigger goes first
        // because it depends on the function.
        tdb->exec("DROP TRIGGER tst_falha ON kerva_fin.titulo_pagar_modalidade");
        tdb->exec("DROP FUNCTION kerva_fin.tst_falha()");
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].contains("falha depois da ocorrencia"), qPrintable(erros[0]));
        const QString ocorrencias =
            "SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 9100";
        QCOMPARE(tdb->scalar(ocorrencias).toInt(), 0);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 0);
        QVERIFY(itemCol(901, "id_historico_ocorrencia").isNull());
        // The table has 0 and the list still has 1, so the user's tick is kept and a plain Post
        // tries the whole save again.
        QCOMPARE(lista->State(), dsEdit);
        QCOMPARE(lista->FieldByName("ATUALIZADO").AsInteger(), 1);

        guardado([&] { lista->Post(); });
        QCOMPARE(tdb->scalar(ocorrencias).toInt(), 1);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 1);
        QVERIFY(!itemCol(901, "id_historico_ocorrencia").isNull());
    }

    // The selection buttons apply the checks of a single tick: without the similar-value
    // permission, an item whose title is open for another value is skipped, and so is an item
    // without a title; the rest are marked and the skipped ones counted. Unmarking checks nothing.
    void bulkMarkingChecks() {
        tdb->exec("DELETE FROM kerva_fin.parametro_dda_usuario WHERE usuario = 'POSTGRES'");
        parametros->Close();
        parametros->Open();
        // 901 has equal values and is marked, 902 is off by 3.00 without permission, and 903 has
        // no title: one changed, two skipped, each under its own count.
        titulo(9100, 9001, 100);
        titulo(9101, 9001, 103);
        item(901, 9001, 100.0, "9100");
        item(902, 9001, 100.0, "9101");
        item(903, 9001, 100.0);
        abre();
        ScriptedDialogService dlg;
        const QVariantList itens{901, 902, 903};
        const TVinculoDDA::ResultadoSelecao r = vinculo->AlteraSelecao(itens, TVinculoDDA::Selecao::Marcar);
        QCOMPARE(r.alterados, 1);
        QCOMPARE(r.pulados.semPermissaoSimilar, 1);
        QCOMPARE(r.pulados.semTitulo, 1);
        QCOMPARE(r.pulados.total(), 2);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 1);
        QCOMPARE(itemCol(902, "atualizado").toInt(), 0);
        QCOMPARE(itemCol(903, "atualizado").toInt(), 0);
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                             "sequencial_titulo_pagar = 9101")
                     .toInt(),
                 0);
        QVERIFY(dlg.records().isEmpty()); // the screen tells the count once
        QVERIFY(!lista->UpdatesPending());

        const TVinculoDDA::ResultadoSelecao d =
            vinculo->AlteraSelecao(itens, TVinculoDDA::Selecao::Desmarcar);
        // Of the three ids just 901 was marked, so one changes; the other two are not counted as
        // skipped.
        QCOMPARE(d.alterados, 1);
        QCOMPARE(d.pulados.total(), 0);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 0);
    }

    // Two boletos of one title can never both be marked (the title would be paid twice): the
    // second tick is refused naming the first boleto, and the selection buttons skip it.
    void twoItemsOfOneTitle() {
        titulo(9100, 9001, 100);
        item(901, 9001, 100.0, "9100");
        item(902, 9001, 100.0, "9100");
        // Gives each item the number the refusal must quote: 0000901 for item 901.
        tdb->exec("UPDATE kerva_fin.importacao_dda_item SET nosso_numero = '0000' || id_importacao_dda_item "
                  "WHERE id_importacao_dda_item IN (901, 902)");
        abre();
        tick(901, 1);
        {
            ScriptedDialogService dlg;
            dlg.answer(mrOk);
            tick(902, 1);
            QCOMPARE(
                dlg.messages(),
                QStringList{"O título (Chave: 9100) já está marcado para pagamento pelo boleto Nosso Número "
                            "0000901 (FORNECEDOR 901, valor 100,00). Desmarque aquele boleto antes de "
                            "marcar este, para que o título não seja pago duas vezes."});
            QCOMPARE(dlg.last().type, mtError);
        }
        QCOMPARE(itemCol(902, "atualizado").toInt(), 0);
        QCOMPARE(lista->FieldByName("ID_IMPORTACAO_DDA_ITEM").AsInteger(), 902);
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva_fin.titulo_pagar_modalidade WHERE "
                             "sequencial_titulo_pagar = 9100")
                     .toInt(),
                 1);

        tick(901, 0);
        // The ids are taken in the order given: 902 comes first and gets the title, so 901 is the
        // one skipped.
        const TVinculoDDA::ResultadoSelecao r =
            vinculo->AlteraSelecao(QVariantList{902, 901}, TVinculoDDA::Selecao::Marcar);
        QCOMPARE(r.alterados, 1);
        QCOMPARE(r.pulados.tituloJaMarcado, 1);
        QCOMPARE(itemCol(902, "atualizado").toInt(), 1);
        QCOMPARE(itemCol(901, "atualizado").toInt(), 0);
    }

    void lookupStatementIsSafe() {
        // the company code is a number the program formats; nothing else is written into it
        const QString b = SqlPesquisaTitulosDDA(12);
        // With company 0 the CASE yields the title's own codigo_empresa_local instead of a fixed
        // company.
        QVERIFY(b.contains("CASE 12 WHEN 0 THEN t.codigo_empresa_local ELSE 12 END"));
        QVERIFY(!b.contains('\n'));
        // Numbers are written with a decimal point and without padding zeros.
        QCOMPARE(NumeroSQL(1234.5), QString("1234.5"));
        QCOMPARE(NumeroSQL(95), QString("95"));
    }
};

QTEST_MAIN(tst_vinculo)
#include "tst_vinculo.moc"
