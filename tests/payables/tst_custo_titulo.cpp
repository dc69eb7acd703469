/*
 * Drives the payable title screen and its cost distribution screen through QtTest and checks the
 * outcome against the database. A typical case queues the SQL that undoes its changes, prepares
 * settings, opens a title, edits the current row of the distribution dataset and calls the button
 * handlers directly. Refusals are read from the messages collected by a scripted dialog service,
 * while written rows are read back with separate SQL rather than from the screen's dataset.
 * Preparation has to come before the title is opened, and the screens have to be closed before the
 * undo statements run.
 */
#include "TestDb.h"
#include "TituloNaTela.h"

#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/DialogService.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

// The cost distribution of a payable title on the demo: the proposed value of a new row, the
// checks before a row is written in both modes (commitments and unified chart), the account
// rule, the permission, the locked rows (origin A, entry notes), the warning after deleting, the
// total check on closing and the regeneration of the rows of a title of an entry note inside the
// title's save.
//
// The screens save through their own transactions, so each case undoes what it prepared.
class tst_custo_titulo : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // Replaced for each case, so messages() holds only what that case has shown.
    std::unique_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<TF_Titulo_Pagar> holder;
    // Both pointers are borrowed: d is filled in by AbreTitulo and c comes from d->Custo(). They
    // are usable only between abre and fecha.
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    TF_Titulo_Pagar_Detalhe_Custo* c = nullptr;
    // Undo statements, run by cleanup from front to back. prepara puts its statement at the front
    // and the cases append theirs at the end, so the order in which they are queued matters.
    QStringList desfazer;

    void abre(int chave) { kt::AbreTitulo(holder, d, chave, kt::AberturaTitulo::Edicao); }
    // Works from any state a case may stop in: c is still null when no cost screen was shown, and
    // it may already be hidden. The cost screen is dealt with first because it was obtained from
    // d, which FechaTitulo takes down.
    void fecha() {
        if (c && c->isVisible()) {
            // Has to be set before close(), since the case may have left a row half edited.
            c->NO_Update = true;
            c->close();
        }
        c = nullptr;
        kt::FechaTitulo(holder, d, true);
    }
    TQuery& titulo() { return *holder->Q_TituloPagar; }
    TQuery& linhas() { return *d->Q_Custo_Titulo_Pagar; }
    // Looks at the current row of the dataset, so the result depends on the last Insert or Locate.
    TField& linha(const char* nome) { return linhas().FieldByName(QString::fromLatin1(nome)); }
    // Opens the cost screen on a new row or on the row `id`, as the buttons do, without the
    // modal loop.
    void mostraCusto() {
        c = d->Custo();
        c->MainTable = &linhas();
        c->show();
        // A failing QVERIFY in a helper returns from the helper only. The case is marked as failed
        // but goes on with its next statement.
        QVERIFY(QTest::qWaitForWindowExposed(c));
    }
    void novaLinha() {
        // MainTable is assigned before Insert(), so anything that runs during the insert already
        // finds the cost screen tied to this dataset. mostraCusto assigns it again for the path
        // that edits an existing row.
        d->Custo()->MainTable = &linhas();
        linhas().Insert();
        mostraCusto();
    }
    void alteraLinha(int id) {
        // Stops before Edit() when the id is not among the rows of the open title; otherwise
        // whichever row happens to be current would be edited.
        QVERIFY(linhas().Locate("ID_CUSTO_TITULO_PAGAR", id));
        linhas().Edit();
        mostraCusto();
    }
    // "&Grava" of the cost screen; true when the row was written.
    bool grava() {
        return kt::Guardado([this] { c->B_GravaClick(); });
    }
    // COALESCE turns the null sum of a title without rows into 0, so callers can compare numbers
    // directly.
    QVariant soma(int chave) {
        return tdb->scalar(QString("SELECT COALESCE(SUM(valor), 0) FROM kerva_fin.custo_titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = %1")
                               .arg(chave));
    }
    // Gives the rows as one comparable text, such as "4101002/10=100.00", with "-" for a null cost
    // object and a blank between rows. The order by id keeps two readings comparable. Without rows
    // string_agg returns null, which toString() turns into the empty text that the refused cases
    // expect.
    QString linhasGravadas(int chave) {
        return tdb
            ->scalar(
                QString("SELECT string_agg(codigo_empenho || '/' || COALESCE(codigo_objeto_custo::text, '-') "
                        "|| '=' || valor, ' ' ORDER BY id_custo_titulo_pagar) FROM "
                        "kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = %1")
                    .arg(chave))
            .toString();
    }
    // Runs `faz` at once and queues `desfaz` at the front, so the last preparation is the first to
    // be undone.
    void prepara(const QString& faz, const QString& desfaz) {
        tdb->exec(faz);
        desfazer.prepend(desfaz);
    }
    // Rows of title 15 are removed after each case.
    void limpa15() {
        // Title 15 has no rows at the start, so deleting whatever a case wrote brings it back to
        // that state.
        desfazer << "DELETE FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 15";
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        dialogs = std::make_unique<ScriptedDialogService>();
        // A question for which the case has queued no answer gets mrNone, so a case that needs a
        // confirmation must queue mrYes itself.
        dialogs->setDefaultAnswer(mrNone);
        desfazer.clear();
    }
    // QtTest calls this after a failed case too, so the undo statements run even when a check
    // stopped the case midway.
    void cleanup() {
        // The screens go first so that no open edit is left on rows the undo statements are about
        // to change, and the dialog service goes last because closing may still ask something.
        fecha();
        for (const QString& s : desfazer)
            tdb->exec(s);
        dialogs.reset();
    }

    // A title without rows proposes its whole value, and once the rows add up, 0; "A Distribuir"
    // follows.
    void valorProposto() {
        limpa15();
        abre(15);
        QCOMPARE(d->L_ADistribuir->text(), titulo().FieldByName("VALOR").DisplayText());
        novaLinha();
        // Nothing has been typed yet: the insert itself proposed the title's value, 1935.37.
        QCOMPARE(linha("VALOR").AsFloat(), 1935.37);
        linha("VALOR").SetAsFloat(1000);
        linha("CODIGO_EMPENHO").SetAsFloat(4101002);
        linha("CODIGO_OBJETO_CUSTO").SetAsFloat(10);
        QVERIFY2(grava(), qPrintable(dialogs->messages().join('\n')));
        // The label is read only after the total has been queried again. With 1000 written,
        // 1935.37 - 1000 leaves 935.37, shown with a decimal comma.
        d->AbreTotalCusto();
        QCOMPARE(d->L_ADistribuir->text(), QString("935,37"));
        novaLinha();
        QCOMPARE(linha("VALOR").AsFloat(), 935.37);
        linha("CODIGO_EMPENHO").SetAsFloat(4101002);
        linha("CODIGO_OBJETO_CUSTO").SetAsFloat(30);
        QVERIFY2(grava(), qPrintable(dialogs->messages().join('\n')));
        QCOMPARE(soma(15).toDouble(), 1935.37);
        novaLinha();
        // QCOMPARE allows a relative tolerance for doubles, which shrinks to nothing against 0. A
        // tiny remainder of 1935.37 - 1000 - 935.37 in binary arithmetic would therefore fail
        // here. This third row is not written; fecha drops it.
        QCOMPARE(linha("VALOR").AsFloat(), 0.0);
    }

    // The checks before writing, in both modes; a refusal keeps the screen open with the typed
    // values and writes nothing; the account rule may fill or clear the cost object.
    void checagens_data() {
        // `unificado` is the value written to plano_contas_unificado. An empty `mensagem` means
        // that the row must be accepted, and `gravado` is the text linhasGravadas must return
        // afterwards.
        QTest::addColumn<int>("unificado");
        QTest::addColumn<int>("empenho");
        QTest::addColumn<int>("objeto"); // 0: none
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("empenho com objeto") << 0 << 4101002 << 10 << ""
                                            << "4101002/10=100.00";
        // This pair and the next both leave the cost object out; only the commitment differs, and
        // with it the outcome.
        QTest::newRow("empenho sem objeto com vínculo 0") << 0 << 4201001 << 0 << ""
                                                          << "4201001/-=100.00";
        QTest::newRow("empenho sem objeto sem vínculo 0")
            << 0 << 4101002 << 0 << "Empenho não cadastrado ou não permitido para o objeto de custo!"
            << "";
        // Here an object is given but does not belong to the commitment, so the message is about
        // the object and not about the commitment as in the row before.
        QTest::newRow("objeto não vinculado ao empenho")
            << 0 << 4101002 << 40 << "Objeto Custo Inexistente ou não permitido para o usuário!"
            << "";
        QTest::newRow("grupo de custos")
            << 0 << 4301001 << 30
            << "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"
            << "";
        // The title falls due 10 days after its issue, which is short of the 15 days that
        // checagens sets for this commitment.
        QTest::newRow("prazo mínimo do empenho")
            << 0 << 4102001 << 40 << "O prazo de vencimento deve ser maior que 15 dias!"
            << "";
        // No object is typed, yet 30 is expected in the written row: it is filled in by
        // verifica_conta_contabil before the save.
        QTest::newRow("conta com um objeto: preenche") << 1 << 4101003 << 0 << ""
                                                       << "4101003/30=100.00";
        // The reverse case: 30 is typed, and the rule has to clear it, so the row is written
        // without an object.
        QTest::newRow("conta sem centro de custo: limpa") << 1 << 4201001 << 30 << ""
                                                          << "4201001/-=100.00";
        QTest::newRow("conta com vários objetos, objeto de fora")
            << 1 << 4101001 << 30
            << "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
               "verifique no Plano de Contas Unificado, aba Objeto Custo!"
            << "";
        QTest::newRow("conta com filhas")
            << 1 << 4101 << 0
            << "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
               "cadastro de Plano de Contas! "
            << "";
    }
    void checagens() {
        QFETCH(int, unificado);
        QFETCH(int, empenho);
        QFETCH(int, objeto);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        limpa15();
        // Set before the title is opened, so the screens find the chosen mode from the start. The
        // undo always returns to 0, whichever value the case used.
        prepara(QString("UPDATE kerva.config_kerva SET plano_contas_unificado = %1").arg(unificado),
                "UPDATE kerva.config_kerva SET plano_contas_unificado = 0");
        // freight asks 15 days of company 1 here; title 15 falls due 10 days after its issue
        prepara("INSERT INTO kerva_fin.parametros_empenho SELECT id_parametro, 4102001, 15 FROM "
                "kerva_fin.parametros WHERE codigo_empresa = 1 ON CONFLICT (id_parametro, codigo_empenho) DO "
                "UPDATE SET dias_minimo_vencimento = 15",
                "UPDATE kerva_fin.parametros_empenho SET dias_minimo_vencimento = 5 WHERE codigo_empenho = "
                "4102001");
        abre(15);
        novaLinha();
        QCOMPARE(c->lblEmpenho->text(), unificado ? QString("Conta Contábil") : QString("Empenho"));
        linha("VALOR").SetAsFloat(100);
        // A zero `objeto` leaves the field as the insert left it instead of storing a 0, which
        // would be a cost object code of its own.
        linha("CODIGO_EMPENHO").SetAsFloat(empenho);
        if (objeto)
            linha("CODIGO_OBJETO_CUSTO").SetAsFloat(objeto);
        // leaving the commitment runs the account rule in the unified chart
        if (unificado)
            c->verifica_conta_contabil(empenho);
        const bool gravou = grava();
        QCOMPARE(gravou, mensagem.isEmpty());
        if (!gravou) {
            // value(0) gives an empty text when no dialog was shown, so a missing message fails as
            // a comparison instead of reading past the end of the list.
            QCOMPARE(dialogs->messages().value(0), mensagem);
            QVERIFY(c->isVisible());
            // The dataset must still be inserting after a refusal, so that the user can correct
            // the row and try again.
            QCOMPARE(linhas().State(), dsInsert);
            QCOMPARE(linha("CODIGO_EMPENHO").AsInteger(), empenho);
        }
        QCOMPARE(linhasGravadas(15), gravado);
    }

    // The account rule: one linked object fills and locks it, no cost centre clears and locks it,
    // several leave it to the user.
    void regraConta_data() {
        QTest::addColumn<int>("empenho");
        QTest::addColumn<QVariant>("objeto");
        QTest::addColumn<bool>("habilitado");
        // The expected object is a QVariant so that "cleared" can be told from a number: an
        // invalid QVariant() is null, while a double could only say 0.
        QTest::newRow("um objeto") << 4101003 << QVariant(30.0) << false;
        QTest::newRow("sem centro de custo") << 4201001 << QVariant() << false;
        QTest::newRow("vários objetos") << 4101001 << QVariant(20.0) << true;
    }
    void regraConta() {
        QFETCH(int, empenho);
        QFETCH(QVariant, objeto);
        QFETCH(bool, habilitado);
        prepara("UPDATE kerva.config_kerva SET plano_contas_unificado = 1",
                "UPDATE kerva.config_kerva SET plano_contas_unificado = 0");
        abre(15);
        novaLinha();
        // Starting from 20 makes the three outcomes distinct: replaced by 30, cleared to null, or
        // still 20. Nothing is saved in this case, so there are no rows to remove.
        linha("CODIGO_OBJETO_CUSTO").SetAsFloat(20);
        c->verifica_conta_contabil(empenho);
        QCOMPARE(linha("CODIGO_OBJETO_CUSTO").Value().isNull(), objeto.isNull());
        if (!objeto.isNull())
            QCOMPARE(linha("CODIGO_OBJETO_CUSTO").AsFloat(), objeto.toDouble());
        // The search button and the edit must agree; if only one were locked, the object could
        // still be changed through the other.
        QCOMPARE(c->b_objeto->isEnabled(), habilitado);
        QCOMPARE(c->DBEdit2->isReadOnly(), !habilitado);
    }

    // A user without PERMITE_EXCLUIR_DISTRIB_FIN can neither add, change nor delete.
    void semPermissao_data() {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("adiciona") << 0 << "adicionar";
        QTest::newRow("modifica") << 1 << "alterar";
        QTest::newRow("exclui") << 2 << "excluir";
    }
    void semPermissao() {
        QFETCH(int, botao);
        QFETCH(QString, palavra);
        // Taken away before the title is opened and given back by the undo, since the other cases
        // need this permission.
        prepara(
            "UPDATE kerva_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE username = 'POSTGRES'",
            "UPDATE kerva_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE username = 'POSTGRES'");
        const QString antes = linhasGravadas(12);
        abre(12);
        QToolButton* b = botao == 0 ? d->b_adiciona : botao == 1 ? d->b_modifica : d->b_exclui;
        // click() does nothing on a disabled button. Enabling it first makes sure the handler and
        // its permission check are really reached.
        b->setEnabled(true);
        b->click();
        // The whole list is compared, so another message, such as a delete confirmation asked
        // before the permission check, would fail the case.
        QCOMPARE(dialogs->messages(), QStringList{"Usuário não possui permissão para " + palavra +
                                                  " a Distribuição Financeira !"});
        // m_custo is read directly because it may still be null when the cost screen was not
        // needed.
        QVERIFY(!d->m_custo || !d->m_custo->isVisible());
        QCOMPARE(linhasGravadas(12), antes);
    }

    // A row of origin A opens with commitment and cost object locked.
    void origemAdiantamento() {
        // The origin is changed before abre so that the dataset loads it with the row.
        prepara("UPDATE kerva_fin.custo_titulo_pagar SET origem = 'A' WHERE id_custo_titulo_pagar = 1",
                "UPDATE kerva_fin.custo_titulo_pagar SET origem = NULL WHERE id_custo_titulo_pagar = 1");
        abre(12);
        alteraLinha(1);
        for (QWidget* w : QList<QWidget*>{c->DBEdit3, c->DBEdit2, c->b_objeto, c->b_empenho})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // isEnabled() is also false when a parent widget is disabled. The value field being
        // enabled shows that the four locks are set on the fields themselves and not on the whole
        // screen.
        QVERIFY(c->DBEdit1->isEnabled());
    }

    // A title of an entry note under the lock: only value, observation and history may change.
    void travaNotaEntrada_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("valor") << "valor" << true;
        QTest::newRow("empenho") << "empenho" << false;
        QTest::newRow("nova linha") << "nova" << false;
        QTest::newRow("exclusão") << "exclui" << false;
    }
    void travaNotaEntrada() {
        QFETCH(QString, operacao);
        QFETCH(bool, aceita);
        const QString trava =
            "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos "
            "originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira "
            "da Nota!";
        // on or before the note's entry date; after the title's issue, so nothing is regenerated
        prepara("UPDATE kerva.config_kerva SET data_sistema_custo_ne = (SELECT data_entrada FROM "
                "kerva_mat.nota_entrada WHERE sequencial_nota_entrada = 3)",
                "UPDATE kerva.config_kerva SET data_sistema_custo_ne = NULL");
        // The lowest id picks the same row of title 30 in each operation without writing its key
        // into the test.
        const int id = tdb->scalar("SELECT min(id_custo_titulo_pagar) FROM kerva_fin.custo_titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = 30")
                           .toInt();
        // Built from the stored value while it is still unchanged. Only the value is restored,
        // because the value edit is the only operation here that is expected to be written.
        desfazer << QString(
                        "UPDATE kerva_fin.custo_titulo_pagar SET valor = %1 WHERE id_custo_titulo_pagar = %2")
                        .arg(tdb->scalar(QString("SELECT valor FROM kerva_fin.custo_titulo_pagar WHERE "
                                                 "id_custo_titulo_pagar = %1")
                                             .arg(id))
                                 .toString())
                        .arg(id);
        const QString antes = linhasGravadas(30);
        abre(30);
        bool feito = false;
        if (operacao == "exclui") {
            QVERIFY(linhas().Locate("ID_CUSTO_TITULO_PAGAR", id));
            // With the confirmation answered yes, a declined question cannot be the reason why the
            // row stays.
            dialogs->answer(mrYes);
            feito = kt::Guardado([this] { d->b_excluiClick(); });
        } else {
            if (operacao == "nova") {
                novaLinha();
                // The same pair is accepted for title 15 in checagens, so the refusal is expected
                // from the lock and not from the pairing of commitment and object.
                linha("CODIGO_EMPENHO").SetAsFloat(4101002);
                linha("CODIGO_OBJETO_CUSTO").SetAsFloat(10);
            } else {
                // The commitment edit has to be a real change: 4101001 becomes 4101002, and
                // anything else becomes 4101001, so the new code differs from the stored one in
                // either case.
                alteraLinha(id);
                if (operacao == "valor")
                    linha("VALOR").SetAsFloat(linha("VALOR").AsFloat() - 1);
                else
                    linha("CODIGO_EMPENHO")
                        .SetAsFloat(linha("CODIGO_EMPENHO").AsInteger() == 4101001 ? 4101002 : 4101001);
            }
            feito = grava();
        }
        QCOMPARE(feito, aceita);
        if (!aceita) {
            // contains() is used because the deletion may show its confirmation besides the
            // refusal.
            QVERIFY(dialogs->messages().contains(trava));
            QCOMPARE(linhasGravadas(30), antes);
        } else {
            QVERIFY(linhasGravadas(30) != antes);
        }
    }

    // Deleting the last row warns with the title's whole value.
    void excluiUltima() {
        abre(14);
        // Precondition of the case: with a second row, deleting one would not leave the whole
        // value to distribute.
        QCOMPARE(linhas().RecordCount(), 1);
        // Queued before the deletion, so the row comes back with its old id and value even if a
        // later check fails. Other cases address this row by id 5.
        desfazer
            << "INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
               "codigo_empenho, codigo_objeto_custo, valor) VALUES (5, 14, 4101004, 50, 3016.37)";
        dialogs->answer(mrYes);
        QVERIFY(kt::Guardado([this] { d->b_excluiClick(); }));
        // The delete confirmation is the first message, so the warning is expected at index 1.
        QCOMPARE(dialogs->messages().value(1), "Atenção! Faltam " +
                                                   titulo().FieldByName("VALOR").DisplayText() +
                                                   " a serem distribuídos na apuração dos custos!!!");
        QCOMPARE(soma(14).toDouble(), 0.0);
    }

    // A species with mandatory distribution: rows that do not add up keep the screen open.
    void totalNaoConfere_data() {
        QTest::addColumn<QString>("valorLinha");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("99,99 contra 100,00") << "99.99" << false;
        QTest::newRow("100,00") << "100.00" << true;
    }
    // The local bool `fecha` hides the method of the same name inside this function; it says
    // whether the screen may close.
    void totalNaoConfere() {
        QFETCH(QString, valorLinha);
        QFETCH(bool, fecha);
        // Read as text before the change, so the undo writes back exactly the stored digits.
        const QString valor14 = tdb->scalar("SELECT valor FROM kerva_fin.titulo_pagar WHERE "
                                            "sequencial_titulo_pagar = 14")
                                    .toString();
        prepara("UPDATE kerva_fin.titulo_pagar SET valor = 100, sequencial_especie_titulo = 2 WHERE "
                "sequencial_titulo_pagar = 14",
                "UPDATE kerva_fin.titulo_pagar SET valor = " + valor14 +
                    ", sequencial_especie_titulo = 3 WHERE sequencial_titulo_pagar = 14");
        // `valorLinha` goes into the SQL with a decimal point, while the message expected below
        // shows the same amount with a comma. A difference of 0.01 is enough to refuse.
        prepara("UPDATE kerva_fin.custo_titulo_pagar SET valor = " + valorLinha +
                    " WHERE id_custo_titulo_pagar = 5",
                "UPDATE kerva_fin.custo_titulo_pagar SET valor = 3016.37 WHERE id_custo_titulo_pagar = 5");
        abre(14);
        titulo().Cancel(); // nothing typed: only the distribution check speaks
        // Starts as true, so a false afterwards can only come from FormCloseQuery, which receives
        // it by reference.
        bool pode = true;
        d->FormCloseQuery(pode);
        QCOMPARE(pode, fecha);
        if (!fecha)
            QCOMPARE(
                dialogs->messages(),
                QStringList{
                    "O total do rateio custo ( 99,99 ) não confere com o \r\nvalor do título ( 100,00 ) !"});
    }

    // The regeneration of a title of an entry note: the new value and the regenerated rows are
    // written by the title's save, and a refused save leaves both as they were.
    void regeneracao_data() {
        QTest::addColumn<bool>("recusa");
        QTest::newRow("gravação recusada") << true;
        QTest::newRow("gravação aceita") << false;
    }
    void regeneracao() {
        QFETCH(bool, recusa);
        const QString valor = tdb->scalar("SELECT valor FROM kerva_fin.titulo_pagar WHERE "
                                          "sequencial_titulo_pagar = 60")
                                  .toString();
        const QString antes = linhasGravadas(60);
        // A date this early lets the regeneration apply to the title. In travaNotaEntrada the date
        // lies after the title's issue, and nothing is regenerated.
        prepara("UPDATE kerva.config_kerva SET data_sistema_custo_ne = DATE '2000-01-01'",
                "UPDATE kerva.config_kerva SET data_sistema_custo_ne = NULL");
        // The order counts: the title gets its old value back first, then the rows are deleted,
        // and only then does the procedure build them again for that value. The setting is already
        // back to NULL by then, because prepara put its undo at the front.
        desfazer << "UPDATE kerva_fin.titulo_pagar SET valor = " + valor +
                        ", desconto = 0, data_desconto = NULL WHERE sequencial_titulo_pagar = 60"
                 << "DELETE FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 60"
                 << "CALL kerva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(6, 60, NULL)";
        abre(60);
        titulo().FieldByName("VALOR").SetAsFloat(5000);
        if (recusa) {
            // a discount without its date: the title's checks refuse the save
            titulo().FieldByName("DESCONTO").SetAsFloat(10);
            titulo().FieldByName("DATA_DESCONTO").Clear();
        }
        // The new value is only in the dataset so far; this call both regenerates the rows and
        // saves the title.
        const bool feito = kt::Guardado([this] { d->GeraCustoTituloPagar(); });
        QCOMPARE(feito, !recusa);
        if (recusa) {
            QCOMPARE(
                tdb->scalar("SELECT valor FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 60")
                    .toString(),
                valor);
            // Unchanged rows together with the unchanged value show that a refused save leaves no
            // regenerated distribution behind.
            QCOMPARE(linhasGravadas(60), antes);
        } else {
            QCOMPARE(
                tdb->scalar("SELECT valor FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 60")
                    .toDouble(),
                5000.0);
            QCOMPARE(soma(60).toDouble(), 5000.0);
            // The grid's dataset must have been read again after the save, or it would still show
            // the rows from before the regeneration.
            QCOMPARE(linhas().RecordCount(), tdb->scalar("SELECT count(*) FROM kerva_fin.custo_titulo_pagar "
                                                         "WHERE sequencial_titulo_pagar = 60")
                                                 .toInt());
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_custo_titulo)
#include "tst_custo_titulo.moc"
