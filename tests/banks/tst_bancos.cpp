/*
 * Drives the bank register and its dialogs through real widgets against a test database, then
 * compares the stored rows, the messages shown and the focus. Modal dialogs block the call that
 * opens them, so a test first registers with quandoModal what to do inside, then clicks the
 * button, and checks the captured values after the click returns. Answers to message boxes are
 * queued beforehand in a ScriptedDialogService. The database is shared by all tests, so several of
 * them put back the columns they changed, and the order of the tests matters where rows stay
 * behind.
 */
#include "TestDb.h"

#include "banks/U_Banco.h"
#include "banks/U_BancoConfigBoleto.h"
#include "banks/U_BancoCopiaConfigBoleto.h"
#include "banks/U_BancoDetalhe.h"
#include "banks/U_BancoDetalheCheque.h"
#include "banks/U_BancoDetalheChequeValores.h"
#include "banks/U_BancoNomeProcedureBoleto.h"
#include "framework/data/Database.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/forms/C_PesquisaGlobal5.h"
#include "framework/report/U_Listagem5.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "framework/widgets/NumEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Qt Test runs the private slots in the order they are declared and feeds a test from the slot of
// the same name ending in _data. The helpers stand outside the slots section so that they are not
// run as tests.
class tst_bancos : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;
    // The register opened by abre. cleanup destroys it after each test, before the collected
    // errors are looked at.
    std::unique_ptr<TF_Banco> banco;
    // Texts of the exceptions that reached the handler installed in initTestCase. A test that
    // expects one has to empty this list before it ends, or cleanup fails it.
    QStringList erros;

    // Acts on the modal dialog of that class once it is shown (nested dialogs chain these).
    template <class D> void quandoModal(std::function<void(D*)> acao) {
        // Must be called before the click that opens the dialog, since that click does not return
        // until the dialog closes. The timer keeps firing inside the dialog's own event loop,
        // which is how the action gets to run.
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, acao] {
            auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
            // The class test lets several of these wait at once, each for its own dialog.
            // Requiring the active window holds the action back until the dialog can take focus
            // and key presses.
            if (d && d->isVisible() && d->isActiveWindow()) {
                // Stopped before the action runs: the action may open another dialog, whose event
                // loop would otherwise fire this timer again and repeat it. deleteLater is used
                // because the timer is still emitting its signal.
                t->stop();
                t->deleteLater();
                acao(d);
            }
        });
        t->start();
    }
    // Opens the register (not modally) on the bank of that code.
    void abre(int codigo = 0) {
        // Replaces any register still open. With code 0 the grid stays where it opened, which is
        // enough for tests that go on to insert a bank.
        banco.reset(CriaForm<TF_Banco>());
        banco->show();
        if (codigo)
            QVERIFY(banco->MainTable->Locate("CODIGO_BANCO", codigo));
    }
    static void digita(QLineEdit* e, const QString& texto) {
        // Sends key events instead of setting the text, so the field's own input handling and
        // change tracking take part. An empty text just leaves the field cleared.
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texto);
    }
    // Asks the database directly, so a test sees what was stored and not what a screen's dataset
    // still holds.
    QVariant valor(const QString& sql) { return tdb->scalar(sql); }
    // The layout rows of a bank as "tipo:nome_campo", in order.
    QStringList linhas(int codigo) {
        // The name is the last sort key, so rows sharing a kind and an order number still come
        // back in a fixed sequence that the tests can compare.
        QSqlQuery q(tdb->db());
        q.exec(QString("SELECT tipo, nome_campo FROM kerva_fin.config_boleto WHERE codigo_banco = %1 "
                       "ORDER BY tipo, ordem, nome_campo")
                   .arg(codigo));
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + ":" + q.value(1).toString();
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        // The search dialog is a global form that must exist before a field's F3 key can open it;
        // pesquisa_de_contas depends on it.
        F_PesquisaGlobal5 = CriaForm<TF_PesquisaGlobal5>();
        // Exceptions caught by the framework would otherwise not reach the test. They are
        // collected here and cleanup turns them into a failure.
        SetErrorHandler([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        // a copy that fails in the middle: any row described "FALHA" is refused
        tdb->exec("CREATE FUNCTION kerva_fin.tst_recusa_falha() RETURNS trigger LANGUAGE plpgsql AS $$ "
                  "BEGIN IF NEW.descricao = 'FALHA' THEN RAISE EXCEPTION 'falha no meio da copia'; END IF; "
                  "RETURN NEW; END $$");
        // The trigger fires on inserts only, so a test can mark an existing source row "FALHA"
        // with an update and have just its copy refused.
        tdb->exec("CREATE TRIGGER tst_recusa_falha BEFORE INSERT ON kerva_fin.config_boleto FOR EACH ROW "
                  "EXECUTE FUNCTION kerva_fin.tst_recusa_falha()");
    }
    void cleanupTestCase() {
        // The form goes first and the database last. The handler is removed in between because it
        // captures this object.
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        SetErrorHandler(nullptr);
        tdb.reset();
    }
    void init() { erros.clear(); }
    void cleanup() {
        // The register is closed before the list is checked, so errors raised while closing count
        // too. A test that has already failed is not reported a second time.
        banco.reset();
        QVERIFY2(erros.isEmpty() || QTest::currentTestFailed(), qPrintable(erros.join('\n')));
    }

    void cadastro_lista_bancos_e_imprime_na_primeira_vez() {
        ScriptedDialogService dialogos;
        QString titulo;
        int listagens = 0;
        // Replaces the preview with a counter, so printing opens no window. The lambda refers to
        // local variables, so the normal preview has to be put back before this test returns.
        TF_EntryGrid5::MostraListagem = [&](TF_Listagem5& l) {
            ++listagens;
            titulo = l.QRLabel1->Caption;
        };
        int bancos = 0;
        // Starts as 1 so that the null check below can pass only if the dialog action ran and read
        // a null account.
        QVariant contaSemPadrao = 1, contaSantander, nomeSantander;
        bool filtroOculto = false;
        quandoModal<TF_Banco>([&](TF_Banco* f) {
            bancos = f->MainTable->RecordCount();
            // Banks 41 and 33 cover both outcomes of the account lookup: no default account leaves
            // the number null, and a default one brings its number and name.
            f->MainTable->Locate("CODIGO_BANCO", 41); // no default account
            contaSemPadrao = f->MainTable->FieldByName("NUMERO_CONTA").Value();
            f->MainTable->Locate("CODIGO_BANCO", 33);
            contaSantander = f->MainTable->FieldByName("NUMERO_CONTA").Value();
            nomeSantander = f->MainTable->FieldByName("NOME_CONTA_CORRENTE").Value();
            filtroOculto = f->B_Filtro->isHidden() && f->Filtro1->isEnabled();
            f->B_Print->click();
            f->B_Sair->click();
        });
        AbreCadastroBancos(nullptr);
        TF_EntryGrid5::MostraListagem = [](TF_Listagem5& l) { l.Preview(); };
        // The count holds because this test comes first: later ones leave banks 990, 991, 901 and
        // 902 in the same database.
        QCOMPARE(bancos, 12);
        QVERIFY(contaSemPadrao.isNull());
        QCOMPARE(contaSantander.toInt(), 56789);
        QCOMPARE(nomeSantander.toString(), QString("SANTANDER - COBRANCA"));
        QVERIFY(filtroOculto);
        QCOMPARE(listagens, 1);
        QCOMPARE(titulo, QString("Listagem Banco"));
        // released with the screens it owns
        QVERIFY(!F_Banco && !F_BancoDetalhe && !F_BancoConfigBoleto);
    }

    // The account number typed for a bank becomes its default account only when the bank has an
    // account of that number; another bank's account of the same number is not taken.
    void conta_padrao_do_banco_data() {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("sequencial");
        // Banks 33 and 237 both have an account 56789, so the number alone is not enough; the
        // expected sequence, 6, is the account of bank 33.
        QTest::newRow("mesmo numero em outro banco") << 33 << 56789 << 6;
        QTest::newRow("outra conta do banco") << 237 << 67890 << 4;
        // In the two "mantem" rows the expected sequence is the default the bank already had: 1
        // for 237 and 2 for 341.
        QTest::newRow("numero desconhecido mantem") << 237 << 99999 << 1;
        QTest::newRow("conta de outro banco mantem") << 341 << 44556 << 2;
    }
    void conta_padrao_do_banco() {
        QFETCH(int, codigo);
        QFETCH(int, numero);
        QFETCH(int, sequencial);
        abre(codigo);
        TQuery& t = *banco->MainTable;
        t.Edit();
        // Only the account number is set. The sequence compared below has to be worked out from it
        // on the way to the database.
        t.FieldByName("NUMERO_CONTA").SetAsFloat(numero);
        t.Post();
        t.ApplyUpdates();
        t.CommitUpdates();
        QCOMPARE(
            valor(QString("SELECT sequencial_conta_corrente FROM kerva_fin.banco WHERE codigo_banco = %1")
                      .arg(codigo))
                .toInt(),
            sequencial);
        // Puts the default accounts back for the next data row and the later tests. The WHERE is
        // needed because a CASE without ELSE would set every other bank's default to null.
        tdb->exec(
            "UPDATE kerva_fin.banco SET sequencial_conta_corrente = CASE codigo_banco WHEN 1 THEN 3 "
            "WHEN 33 THEN 6 WHEN 237 THEN 1 WHEN 341 THEN 2 END WHERE codigo_banco IN (1, 33, 237, 341)");
    }

    void novo_banco_grava_zeros_e_um_cheque() {
        ScriptedDialogService dialogos;
        abre();
        bool fechou = false;
        quandoModal<TF_BancoDetalhe>([&](TF_BancoDetalhe* d) {
            // The name is typed in lower case and expected in capitals below, so the field's
            // conversion is tested along with the save.
            digita(d->DBEdit1, "990");
            digita(d->DBEdit2, "banco novo");
            d->B_Grava->click();
            // Taken right after the save, as evidence that saving closes the dialog without a
            // further click.
            fechou = !d->isVisible();
        });
        banco->B_Novo->click();
        QVERIFY(fechou);
        QCOMPARE(valor("SELECT nome FROM kerva_fin.banco WHERE codigo_banco = 990").toString(),
                 QString("BANCO NOVO"));
        QCOMPARE(
            valor("SELECT quantidade_linhas + largura + impressao_oitavos + linha_valor + linha_extenso1 + "
                  "linha_extenso2 + linha_nominal + linha_data + coluna_valor + coluna_valor_cheque2 + "
                  "coluna_extenso1 + coluna_extenso1_cheque2 + coluna_extenso2 + coluna_extenso2_cheque2 + "
                  "coluna_nominal + coluna_nominal_cheque2 + coluna_data + coluna_data_cheque2 + "
                  "coluna_valor_cheque3 + coluna_extenso1_cheque3 + coluna_extenso2_cheque3 + "
                  "coluna_nominal_cheque3 + coluna_data_cheque3 + linha_ano + coluna_ano + "
                  "coluna_ano_cheque2 + "
                  "coluna_ano_cheque3 FROM kerva_fin.banco WHERE codigo_banco = 990")
                .toInt(),
            0);
        // The number of cheques is the exception among the defaults: a new bank starts with 1, not
        // 0.
        QCOMPARE(valor("SELECT quantidade_cheques FROM kerva_fin.banco WHERE codigo_banco = 990").toInt(), 1);
        // The register that opened the dialog must already find the new bank, without being
        // reopened.
        QVERIFY(banco->MainTable->Locate("CODIGO_BANCO", 990));
        QVERIFY(dialogos.records().isEmpty());
    }

    void linha_de_layout_de_banco_em_insercao() {
        ScriptedDialogService dialogos;
        abre();
        // Read before the dialog opens, while the new row does not exist yet; afterwards the
        // maximum would include the row under test.
        const int ordem = valor("SELECT max(ordem) + 1 FROM kerva_fin.config_boleto").toInt();
        QVariant bancoGravado, tipo, codigo, ordemNova, sequencial;
        int linhasNaGrade = -1;
        quandoModal<TF_BancoDetalhe>([&](TF_BancoDetalhe* d) {
            digita(d->DBEdit1, "991");
            digita(d->DBEdit2, "BANCO COM LAYOUT");
            // Registered inside the outer action, just before the click that opens the inner
            // dialog, so the two waits follow the nesting of the screens.
            quandoModal<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto* c) {
                // Counted while the layout dialog is still open and nothing has been typed in it,
                // which proves that the bank was stored on opening the dialog and not by the later
                // save.
                bancoGravado = valor("SELECT count(*) FROM kerva_fin.banco WHERE codigo_banco = 991");
                tipo = c->MainTable->FieldByName("TIPO").Value();
                codigo = c->MainTable->FieldByName("CODIGO_BANCO").Value();
                ordemNova = c->MainTable->FieldByName("ORDEM").Value();
                sequencial = c->MainTable->FieldByName("SEQUENCIAL_CONFIG_BOLETO").Value();
                digita(c->DBEdit2, "campo_livre");
                digita(c->DBEdit3, "campo livre");
                digita(c->DBEdit4, "20");
                digita(c->DBEdit5, "25");
                c->B_Grava->click();
            });
            d->SpeedButton2->click();
            // Read after the inner dialog has closed and before the bank screen saves, so the grid
            // must have been refreshed by the return from the layout dialog.
            linhasNaGrade = d->Q_Config_Boleto->RecordCount();
            d->B_Grava->click();
        });
        banco->B_Novo->click();
        QCOMPARE(bancoGravado.toInt(), 1); // saved before the row refers to it
        QCOMPARE(tipo.toInt(), 0);
        QCOMPARE(codigo.toInt(), 991);
        QCOMPARE(ordemNova.toInt(), ordem); // one above the largest of every bank
        QVERIFY(!sequencial.isNull());
        QCOMPARE(linhasNaGrade, 1);                          // the bank screen shows the stored row
        QCOMPARE(linhas(991), QStringList{"0:CAMPO_LIVRE"}); // typed in lower case
        QCOMPARE(valor("SELECT descricao || '/' || posicao || '/' || tamanho FROM kerva_fin.v_config_boleto "
                       "WHERE codigo_banco = 991")
                     .toString(),
                 QString("CAMPO LIVRE/20/25"));
        QVERIFY(dialogos.records().isEmpty());
    }

    // A layout row names a column of the payment-instruction row, which the modality screen fills.
    void nome_de_campo_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("coluna da instrucao") << "VALOR_DOCUMENTO" << true;
        QTest::newRow("digitado em minusculas") << "fator_vencimento" << true;
        // ABATIMENTO is a real column, but of the title and not of the instruction row, so merely
        // existing somewhere is not enough to be accepted.
        QTest::newRow("coluna so do titulo") << "ABATIMENTO" << false;
        QTest::newRow("inexistente") << "NAO_EXISTE" << false;
        QTest::newRow("vazio") << "" << false;
        // Quotes in the typed text must be treated as part of an unknown name and bring the same
        // message as any other wrong column.
        QTest::newRow("aspas") << "X' OR '1'='1" << false;
    }
    void nome_de_campo() {
        QFETCH(QString, nome);
        QFETCH(bool, aceito);
        ScriptedDialogService dialogos;
        abre(237);
        bool focoFicou = false;
        QStringList mensagens;
        quandoModal<TF_BancoDetalhe>([&](TF_BancoDetalhe* d) {
            quandoModal<TF_BancoConfigBoleto>([&](TF_BancoConfigBoleto* c) {
                // The answer is queued only when the message is expected; an accepted name should
                // ask nothing at this point.
                if (!aceito)
                    dialogos.answer(mrOk);
                digita(c->DBEdit2, nome);
                // Leaving the field is what triggers the check. A refused name must keep the focus
                // in the field, which the next line records.
                QTest::keyClick(c->DBEdit2, Qt::Key_Tab);
                focoFicou = c->DBEdit2->hasFocus();
                // Copied before leaving the dialog, so the question about changed data does not
                // mix with the message being tested.
                mensagens = dialogos.messages();
                // A valid name replaces the refused one so that the field check does not get in
                // the way of closing the dialog.
                if (!aceito)
                    digita(c->DBEdit2, "CAMPO_LIVRE");
                dialogos.answer(mrNo); // "Dados alterados..." : dropped
                c->B_Sair->click();
            });
            d->SpeedButton3->click();
            d->B_Sair->click();
        });
        banco->B_Altera->click();
        QCOMPARE(focoFicou, !aceito);
        QCOMPARE(mensagens, aceito ? QStringList() : QStringList{"Nome de Campo Inválido!"});
        // The layout still begins with its original row, so answering no really dropped the typed
        // name.
        QCOMPARE(linhas(237).first(), QString("0:CODIGO_BANCO"));
    }

    void pesquisa_de_contas_data() {
        QTest::addColumn<int>("codigo"); // 0: a bank still without a code
        QTest::addColumn<QStringList>("contas");
        QTest::newRow("banco sem codigo") << 0 << QStringList();
        QTest::newRow("contas das agencias do banco") << 237 << QStringList{"56789", "67890", "90001"};
    }
    void pesquisa_de_contas() {
        QFETCH(int, codigo);
        // Account numbers expected in the search list, as text in sorted order. A bank without a
        // code has no agencies yet, so its list is empty.
        QFETCH(QStringList, contas);
        ScriptedDialogService dialogos;
        abre(codigo);
        QStringList listadas;
        QVariant numero, nome;
        quandoModal<TF_BancoDetalhe>([&](TF_BancoDetalhe* d) {
            quandoModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5* p) {
                // Walks the whole result before choosing, since the test compares the complete
                // list as well as the pick.
                for (p->Query.First(); !p->Query.Eof(); p->Query.Next())
                    listadas << p->Query.Fields(1).AsString();
                // With no rows there is nothing to pick, so the search is cancelled; otherwise
                // B_OK would act on an empty list.
                if (p->Query.Locate("Número Conta", 67890))
                    p->B_OK->click();
                else
                    p->B_Cancela->click();
            });
            d->DBEdit4->setFocus();
            QTest::keyClick(d->DBEdit4, Qt::Key_F3);
            // Read as soon as the search returns: number and name must both have come from the
            // picked account.
            numero = d->MainTable->FieldByName("NUMERO_CONTA").Value();
            nome = d->MainTable->FieldByName("NOME_CONTA_CORRENTE").Value();
            // Drops the pick so that leaving the screen does not ask about changed data, for which
            // no answer is queued.
            d->MainTable->Cancel();
            d->B_Sair->click();
        });
        if (codigo)
            banco->B_Altera->click();
        else
            banco->B_Novo->click();
        // Sorted here so that the test does not depend on the order in which the search lists the
        // accounts.
        listadas.sort();
        QCOMPARE(listadas, contas);
        if (codigo) {
            QCOMPARE(numero.toInt(), 67890);
            QCOMPARE(nome.toString(), QString("BRADESCO - AGRO"));
        }
    }

    // Source 901: bar code CODIGO_BANCO and VALOR_DOCUMENTO, typable line CAMPO_LIVRE;
    // destination 902: bar code NOSSO_NUMERO, typable line CARTEIRA.
    void copia_de_layout_data() {
        QTest::addColumn<bool>("origemSemCodigoBarra");
        QTest::addColumn<bool>("codigoBarra");
        QTest::addColumn<bool>("linha");
        QTest::addColumn<int>("destino");
        QTest::addColumn<bool>("falha");
        // Answers are consumed in the order the questions appear, one for each expected message in
        // the next column; a changed sequence of questions shows up in the message comparison.
        QTest::addColumn<QList<int>>("respostas");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QStringList>("noDestino");
        const QString regrava = "O Banco Destino já possui configurações! Deseja regravá-las?";
        const QString semCodigo =
            "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?";
        const QString efetuada = "Copia Efetuada!";
        const QStringList original{"0:NOSSO_NUMERO", "1:CARTEIRA"};
        QTest::newRow("os dois tipos substituem tudo")
            << false << true << true << 902 << false << QList<int>{mrYes, mrOk}
            << QStringList{regrava, efetuada}
            << QStringList{"0:CODIGO_BANCO", "0:VALOR_DOCUMENTO", "1:CAMPO_LIVRE"};
        // Only the rows of the ticked kind are replaced: the destination's bar-code row stays and
        // its typable-line row gives way to the source's.
        QTest::newRow("so a linha digitavel")
            << false << false << true << 902 << false << QList<int>{mrYes, mrOk}
            << QStringList{regrava, efetuada} << QStringList{"0:NOSSO_NUMERO", "1:CAMPO_LIVRE"};
        // With both kinds ticked but no bar-code rows in the source, answering yes must not wipe
        // the destination's: NOSSO_NUMERO stays and just the typable line is replaced.
        QTest::newRow("origem sem codigo de barras, sim")
            << true << true << true << 902 << false << QList<int>{mrYes, mrYes, mrOk}
            << QStringList{semCodigo, regrava, efetuada} << QStringList{"0:NOSSO_NUMERO", "1:CAMPO_LIVRE"};
        QTest::newRow("origem sem codigo de barras, nao")
            << true << true << true << 902 << false << QList<int>{mrNo} << QStringList{semCodigo} << original;
        QTest::newRow("nao regrava") << false << true << true << 902 << false << QList<int>{mrNo}
                                     << QStringList{regrava} << original;
        QTest::newRow("nenhum tipo copia nada")
            << false << false << false << 902 << false << QList<int>{mrOk}
            << QStringList{"Nenhum tipo de configuração selecionado! Nada foi copiado."} << original;
        // The destination is the source itself, 901, yet the rows compared are those of 902, which
        // must be as they were set up.
        QTest::newRow("mesmo banco") << false << true << true << 901 << false << QList<int>{mrOk}
                                     << QStringList{"Não é permitido fazer a copia para o mesmo banco!"}
                                     << original;
        QTest::newRow("banco destino inexistente")
            << false << true << true << 903 << false << QList<int>{mrOk}
            << QStringList{"Informe um Banco Destino cadastrado!"} << original;
        // There is a single message because the copy fails after the user agrees to overwrite: the
        // success text must not appear, and the rows already deleted must be back.
        QTest::newRow("falha no meio desfaz tudo")
            << false << true << true << 902 << true << QList<int>{mrYes} << QStringList{regrava} << original;
    }
    void copia_de_layout() {
        QFETCH(bool, origemSemCodigoBarra);
        QFETCH(bool, codigoBarra);
        QFETCH(bool, linha);
        QFETCH(int, destino);
        QFETCH(bool, falha);
        QFETCH(QList<int>, respostas);
        QFETCH(QStringList, mensagens);
        QFETCH(QStringList, noDestino);
        // Each data row rebuilds both banks, so no result carries over from the previous one. The
        // layout rows go first because they refer to the banks.
        tdb->exec("DELETE FROM kerva_fin.config_boleto WHERE codigo_banco IN (901, 902)");
        tdb->exec("DELETE FROM kerva_fin.banco WHERE codigo_banco IN (901, 902)");
        tdb->exec(
            "INSERT INTO kerva_fin.banco (codigo_banco, nome) VALUES (901, 'ORIGEM'), (902, 'DESTINO')");
        tdb->exec(
            "INSERT INTO kerva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, "
            "descricao, tipo) VALUES "
            "(1, 901, 'CODIGO_BANCO', 1, 3, 'BANCO', 0), (2, 901, 'VALOR_DOCUMENTO', 10, 10, 'VALOR', 0), "
            "(1, 901, 'CAMPO_LIVRE', 20, 25, 'LIVRE', 1), "
            "(1, 902, 'NOSSO_NUMERO', 20, 11, 'NOSSO', 0), (1, 902, 'CARTEIRA', 8, 3, 'CARTEIRA', 1)");
        if (origemSemCodigoBarra)
            tdb->exec("DELETE FROM kerva_fin.config_boleto WHERE codigo_banco = 901 AND tipo = 0");
        if (falha) // the last row copied is refused, after the delete and the first inserts
            tdb->exec("UPDATE kerva_fin.config_boleto SET descricao = 'FALHA' WHERE codigo_banco = 901 AND "
                      "tipo = 1");

        ScriptedDialogService dialogos;
        for (int r : respostas)
            dialogos.answer(r);
        // Opened after the inserts, because the register has to find bank 901 among its rows.
        abre(901);
        std::unique_ptr<TF_BancoCopiaConfigBoleto> c(CriaForm<TF_BancoCopiaConfigBoleto>());
        // The bank screen normally fills in the source code; here the copy dialog is created
        // directly, so the test sets it by hand.
        c->L_BancoOrigem->setText("901");
        // Shown without blocking, so the test can click B_Ok itself; the questions are answered by
        // the queued replies.
        c->show();
        c->CheckBox1->setChecked(codigoBarra);
        c->CheckBox2->setChecked(linha);
        c->NumEdit1->SetValue(destino);
        c->B_Ok->click();
        QCOMPARE(dialogos.messages(), mensagens);
        QCOMPARE(linhas(902), noDestino);
        // The refused insert must reach the error handler exactly once, and the other cases must
        // raise nothing.
        QCOMPARE(erros.size(), falha ? 1 : 0);
        // Holds for every outcome, including refusals and the failed copy: a transaction left open
        // would keep the changes hanging and affect later saves.
        QVERIFY(!banco->MainTable->Database().InTransaction());
        if (!origemSemCodigoBarra && !falha) // the source is never touched
            QCOMPARE(linhas(901).size(), 3);
        // The expected failure was already counted above. Without this, cleanup would report it as
        // an unexpected error.
        erros.clear();
    }

    void copia_pela_tela_do_banco() {
        ScriptedDialogService dialogos;
        abre(237);
        QString origem, nomeOrigem, destino;
        bool focoNasCaixas = false;
        quandoModal<TF_BancoDetalhe>([&](TF_BancoDetalhe* d) {
            quandoModal<TF_BancoCopiaConfigBoleto>([&](TF_BancoCopiaConfigBoleto* c) {
                origem = c->L_BancoOrigem->text();
                nomeOrigem = c->L_NomeBancoOrigem->text();
                // Recorded before the test moves the focus, to check where the dialog places it
                // when it opens.
                focoNasCaixas = c->CheckBox1->hasFocus();
                c->NumEdit1->setFocus();
                QTest::keyClicks(c->NumEdit1, "745");
                // Leaving the number field is what looks up the bank, so the destination's name is
                // read only after the Tab.
                QTest::keyClick(c->NumEdit1, Qt::Key_Tab);
                destino = c->Label36->text();
                // One answer is enough, for the closing message. The check boxes are left as the
                // dialog opens them.
                dialogos.answer(mrOk);
                c->B_Ok->click(); // 745 has no rows: nothing asked
                c->B_Cancel->click();
            });
            d->SpeedButton6->click();
            d->B_Sair->click();
        });
        banco->B_Altera->click();
        QCOMPARE(origem, QString("237"));
        QCOMPARE(nomeOrigem, QString("BANCO BRADESCO S.A."));
        QVERIFY(focoNasCaixas);
        QCOMPARE(destino, QString("BANCO CITIBANK S.A."));
        QCOMPARE(dialogos.messages(), QStringList{"Copia Efetuada!"});
        // Compares kind, column name and order of the two layouts, so a missing or extra row on
        // either side fails.
        QCOMPARE(linhas(745), linhas(237));
        // copies are the destination's own rows, of its default bar-code type
        QCOMPARE(valor("SELECT count(*) FROM kerva_fin.config_boleto WHERE codigo_banco = 745 "
                       "AND id_tipo_codbar IS NULL")
                     .toInt(),
                 linhas(745).size());
    }

    // Values placed on the cheque stay in the bank row until the bank screen saves or drops them;
    // "Largura" typed and left by "&Sair" is kept.
    void cheque_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("linhaValor");
        // The two rows differ only in the answer given on leaving the bank screen; the expected
        // zeros are the values stored before the test.
        QTest::newRow("cancelar a tela do banco descarta") << int(mrNo) << 0 << 0;
        QTest::newRow("gravar a tela do banco guarda") << int(mrYes) << 80 << 7;
    }
    void cheque() {
        QFETCH(int, resposta);
        QFETCH(int, largura);
        QFETCH(int, linhaValor);
        ScriptedDialogService dialogos;
        abre(237);
        bool focoNaLinha = false;
        QString tituloDialogo;
        QVariant larguraNaLinha, linhaNaLinha, colunaNaLinha;
        quandoModal<TF_BancoDetalhe>([&](TF_BancoDetalhe* d) {
            quandoModal<TF_BancoDetalheCheque>([&](TF_BancoDetalheCheque* ch) {
                // Third dialog in the chain: bank, cheque, values. Each wait is set inside the
                // action of the dialog before it.
                quandoModal<TF_BancoDetalheChequeValores>([&](TF_BancoDetalheChequeValores* v) {
                    focoNaLinha = v->AdrockDBSpinEdit1->hasFocus();
                    tituloDialogo = v->windowTitle();
                    v->AdrockDBSpinEdit1->setValue(7);
                    v->AdrockDBSpinEdit2->setValue(12);
                    v->B_Ok->click();
                });
                ch->SpeedButton1->click();
                // A programmatic click does not move the focus, so the field gets no focus-out
                // event and the exit button itself must take in the typed width.
                digita(ch->DBEdit2, "80"); // the focus stays in "Largura"
                ch->BotaoSair()->click();
            });
            d->B_Cheque->click();
            // Read while the bank screen is still open and unsaved: 80, 7 and 12 must be in its
            // row in both cases, whatever the answer given afterwards.
            larguraNaLinha = d->MainTable->FieldByName("LARGURA").Value();
            linhaNaLinha = d->MainTable->FieldByName("LINHA_VALOR").Value();
            colunaNaLinha = d->MainTable->FieldByName("COLUNA_VALOR").Value();
            dialogos.answer(resposta);
            d->B_Sair->click();
        });
        banco->B_Altera->click();
        QVERIFY(focoNaLinha);
        QCOMPARE(tituloDialogo, QString("Informe os valores..."));
        QCOMPARE(larguraNaLinha.toInt(), 80);
        QCOMPARE(linhaNaLinha.toInt(), 7);
        QCOMPARE(colunaNaLinha.toInt(), 12);
        QCOMPARE(dialogos.messages(), QStringList{"Dados alterados. Deseja gravar o registro?"});
        // Now the stored values are read. Answering no must leave 0 in spite of the edited row,
        // while answering yes stores 80 and 7.
        QCOMPARE(valor("SELECT largura FROM kerva_fin.banco WHERE codigo_banco = 237").toInt(), largura);
        QCOMPARE(valor("SELECT linha_valor FROM kerva_fin.banco WHERE codigo_banco = 237").toInt(),
                 linhaValor);
        // Returns the three columns to zero, the state that the data rows and later runs of the
        // bank screen start from.
        tdb->exec("UPDATE kerva_fin.banco SET largura = 0, linha_valor = 0, coluna_valor = 0 WHERE "
                  "codigo_banco = 237");
    }

    void procedimento_de_boletos_data() {
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("ok") << true << "PRC_BOLETO_BRADESCO";
        QTest::newRow("cancela") << false << "";
    }
    void procedimento_de_boletos() {
        QFETCH(bool, confirma);
        QFETCH(QString, gravado);
        ScriptedDialogService dialogos;
        abre(237);
        QString titulo;
        quandoModal<TF_BancoDetalhe>([&](TF_BancoDetalhe* d) {
            quandoModal<TF_BancoNomeProcedureBoleto>([&](TF_BancoNomeProcedureBoleto* p) {
                titulo = p->windowTitle();
                digita(p->DBEdit1, "PRC_BOLETO_BRADESCO");
                (confirma ? p->B_Ok : p->B_Cancel)->click();
            });
            // The name dialog opens over the bank screen, and in both cases the bank is saved
            // afterwards; only the choice between B_Ok and B_Cancel decides whether the typed name
            // gets stored.
            d->B_Boleto->click();
            d->B_Grava->click();
        });
        banco->B_Altera->click();
        QCOMPARE(titulo, QString("Impressão de Boletos"));
        QCOMPARE(
            valor(
                "SELECT COALESCE(procedure_imprime_boleto, '') FROM kerva_fin.banco WHERE codigo_banco = 237")
                .toString(),
            gravado);
        QVERIFY(dialogos.records().isEmpty());
        // The "cancela" row runs after "ok" and expects no procedure, so the name stored by the
        // first has to be cleared here.
        tdb->exec("UPDATE kerva_fin.banco SET procedure_imprime_boleto = NULL WHERE codigo_banco = 237");
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_bancos)
#include "tst_bancos.moc"
