/*
 * Tests the occurrence list of a payable title through the real screens, against a test database
 * shared by the whole run. Each test or data row works on a title of its own, prepared by SQL,
 * opened through the holder and detail forms and changed by clicking their buttons. A click that
 * opens a modal screen returns only when that screen closes, so the steps for it and the answers
 * to its message boxes are queued before the click. Afterwards the stored rows are compared with
 * the holder's dataset and the widgets, which shows both what was saved and what was re-read.
 * Exceptions that reach the error handler are collected, since they would not surface in the test
 * function by themselves.
 */
#include "TestDb.h"
#include "TituloNaTela.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/CodeEdit.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/dbcontrols/DBGrid.h"
#include "framework/widgets/DialogService.h"
#include "framework/widgets/Guard.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

// The occurrences of a payable title on the detail screen, on a fresh copy of demo title 3
// (1000.00, open, origin D): the complement as each type asks for it and as it is stored
// (amounts in their one form, counted in the rebate), the refusals of an empty or non-numeric
// complement, the re-read of the title with the header locked and the tabs by origin, the
// deleting rules (the user's right, logistics, "(CVF)", title-updating occurrences newest first)
// and the observation viewer.
class tst_ocorrencias_titulo : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // Made anew for each test, so queued answers and recorded messages do not carry over.
    std::unique_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<TF_Titulo_Pagar> holder;
    // Filled by AbreTitulo and handed back to FechaTitulo together with the holder; use it only
    // between the two.
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    // Texts of the exceptions passed to the error handler in the current test; the tests expect it
    // to stay empty.
    QStringList erros;
    // Key of the current title, which the SQL helpers read. It is raised before use and not reset,
    // so the first title is 9301 and no two data rows share one.
    int chave = 9300;
    // Raised before use as well: the first occurrence written by ocorrencia() gets 9601.
    int proximaOcorrencia = 9600;

    // jsonb_populate_record lays the listed keys over the row of title 3, and the other columns
    // are copied unchanged. Each "%1" takes the same key, so title 9301 gets the numbers "OC9301"
    // and "BANCO9301", which the proposals in adiciona() are compared with. If title 3 did not
    // exist, the SELECT would be empty and no title would be inserted.
    void novoTitulo(const QString& origem = "D") {
        ++chave;
        tdb->exec(QString("INSERT INTO kerva_fin.titulo_pagar SELECT (jsonb_populate_record(t, "
                          "jsonb_build_object('sequencial_titulo_pagar', %1, 'numero_titulo', 'OC%1', "
                          "'numero_titulo_banco', 'BANCO%1', 'origem', '%2'))).* "
                          "FROM kerva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = 3")
                      .arg(chave)
                      .arg(origem));
    }
    // An occurrence written as another process would; its key.
    int ocorrencia(int tipo, const QString& complemento, const QString& criacao,
                   const QString& extra = "NULL, NULL, NULL") {
        const int id = ++proximaOcorrencia;
        // The argument "extra" goes in as raw SQL for the last three columns (observacao,
        // sequencial_nota_entrada, origem), so the caller must give all three and quote texts
        // itself. The date is today for each row; it is data_criacao that sets the rows of a test
        // apart in time. The last arg() call fills %4 to %6 in one pass, so a percent sign inside
        // one of these texts is not taken for a placeholder.
        tdb->exec(
            QString("INSERT INTO kerva_fin.historico_ocorrencia (id_historico_ocorrencia, "
                    "id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, data_criacao, "
                    "observacao, sequencial_nota_entrada, origem) VALUES (%1, %2, %3, CURRENT_DATE, 'ANA', "
                    "'%4', TIMESTAMP '%5', %6)")
                .arg(id)
                .arg(tipo)
                .arg(chave)
                .arg(complemento, criacao, extra));
        return id;
    }
    // Works on the title in "chave"; rows the screen should show on opening must be inserted
    // before this call.
    void abre() { kt::AbreTitulo(holder, d, chave, kt::AberturaTitulo::Edicao); }
    TQuery& titulo() { return *holder->Q_TituloPagar; }
    // Reads the database directly, past the dataset. Comparing it with titulo() tells a value that
    // was saved from one that is only shown.
    QVariant noBanco(const QString& coluna) {
        return tdb->scalar(QString("SELECT %1 FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                               .arg(coluna)
                               .arg(chave));
    }
    // Gives type and complement in key order, for example "9=10.00,9=5.00". Without rows
    // string_agg yields NULL, which becomes an empty string; that is what a refused entry is
    // compared with. A row whose complement is NULL would be left out here, while quantas() still
    // counts it.
    QString complementos() {
        return tdb
            ->scalar(QString("SELECT string_agg(id_ocorrencia_pagar || '=' || complemento, ',' ORDER BY "
                             "id_historico_ocorrencia) FROM kerva_fin.historico_ocorrencia WHERE "
                             "sequencial_titulo_pagar = %1")
                         .arg(chave))
            .toString();
    }
    int quantas() {
        return tdb
            ->scalar(
                QString(
                    "SELECT count(*) FROM kerva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = %1")
                    .arg(chave))
            .toInt();
    }

    // Acts on the modal screen once it is active; a failing step closes it.
    template <class D> void quandoModal(std::function<void(D*)> acao) { kt::QuandoModal<D>(this, acao); }
    // Types a code and a complement on the occurrence screen (the code's exit rule runs), as a
    // clerk would, and saves.
    static void digita(TF_Titulo_Pagar_Detalhe_Ocorrencia* o, int tipo,
                       const std::optional<QString>& complemento) {
        // The complement depends on the type, so the code is entered and checked first.
        o->DBEdit1->setFocus();
        o->DBEdit1->setText(QString::number(tipo));
        // setText() does not count as typing in Qt (textEdited is not emitted), so the data link
        // is told by hand that the code has changed.
        o->DBEdit1->DataLink().Modified();
        try {
            o->cdOcorrencia->CheckCode();
        } catch (const EAbort&) {
            // The code was refused, so there is no type to enter a complement for.
            return;
        }
        // No value keeps the proposal, while an empty string clears the field; the "empty
        // complement" row relies on that difference. The text is set after the exit rule has run,
        // so a proposal for the type cannot replace it.
        if (complemento)
            o->AdrockMaskEdit1->setText(*complemento);
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        // The handler captures this object, so cleanupTestCase() takes it off again before the
        // object goes away.
        SetErrorHandler([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    void cleanupTestCase() {
        SetErrorHandler(nullptr);
        tdb.reset();
    }
    void init() {
        erros.clear();
        dialogs = std::make_unique<ScriptedDialogService>();
        // init() runs before each data row, not just before each test function, so occurrences
        // left by an earlier row cannot show up in complementos() or quantas().
        novoTitulo();
    }
    void cleanup() {
        // The forms are closed before the check, so an unexpected dialog raised while closing is
        // reported too, and the dialog service is released only after them.
        kt::FechaTitulo(holder, d, false);
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // What each type stores: "." without a complement, the proposed title number (changed or
    // not), an amount typed with a comma in its stored form and counted in the rebate at once,
    // the date as typed; what is refused keeps the screen open and stores nothing.
    void adiciona_data() {
        QTest::addColumn<int>("tipo");
        // An empty text is a real input here, so "nothing typed" needs a marker of its own.
        QTest::addColumn<QString>("digitado"); // "~": nothing typed (the proposal stays)
        QTest::addColumn<QString>("proposta");
        QTest::addColumn<QString>("armazenado"); // empty: refused
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<double>("abatimento");
        QTest::newRow("observation: '.'") << 2 << "~"
                                          << "."
                                          << "."
                                          << "" << 0.0;
        // "%1" stands for the title's key. The data function runs before init() creates the
        // titles, so adiciona() fills it in later.
        QTest::newRow("title number proposed") << 5 << "~"
                                               << "OC%1"
                                               << "OC%1"
                                               << "" << 0.0;
        QTest::newRow("title number changed") << 5 << "NOVO-1"
                                              << "OC%1"
                                              << "NOVO-1"
                                              << "" << 0.0;
        QTest::newRow("bank number proposed") << 6 << "~"
                                              << "BANCO%1"
                                              << "BANCO%1"
                                              << "" << 0.0;
        QTest::newRow("instruction to the bank: fixed '.'") << 12 << "~"
                                                            << "."
                                                            << "."
                                                            << "" << 0.0;
        // The comma becomes a point and the amount gets two decimals: "12,5" is stored as "12.50"
        // and the rebate becomes 12.5.
        QTest::newRow("rebate typed with a comma") << 3 << "12,5"
                                                   << ""
                                                   << "12.50"
                                                   << "" << 12.5;
        // The thousands point is dropped and the decimal comma becomes a point: "1.234,56" is
        // stored as "1234.56".
        QTest::newRow("DDA discount counted in the rebate") << 10 << "1.234,56"
                                                            << ""
                                                            << "1234.56"
                                                            << "" << 1234.56;
        // The message is compared as a beginning only, so the screen may add more text after it.
        QTest::newRow("amount typed as text")
            << 3 << "DOZE"
            << ""
            << ""
            << "O complemento da ocorrência \"ABATIMENTO\" deve ser um valor" << 0.0;
        QTest::newRow("empty complement") << 8 << ""
                                          << ""
                                          << ""
                                          << "Por Favor informe o Complemento!" << 0.0;
        QTest::newRow("date as typed") << 1 << "01022031"
                                       << ""
                                       << "01022031"
                                       << "" << 0.0;
    }
    void adiciona() {
        QFETCH(int, tipo);
        QFETCH(QString, digitado);
        QFETCH(QString, proposta);
        QFETCH(QString, armazenado);
        QFETCH(QString, mensagem);
        QFETCH(double, abatimento);
        proposta.replace("%1", QString::number(chave));
        armazenado.replace("%1", QString::number(chave));
        abre();
        QString mostrado;
        QStringList mensagens;
        // Queued before the click below, which blocks while the screen is open. The locals
        // captured by reference stay valid because the click happens in this same function. A
        // failing QCOMPARE in here leaves only the lambda, not the test function.
        quandoModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia* o) {
            QCOMPARE(o->MainTable->State(), dsInsert);
            QVERIFY(!o->AdrockDBDateTimeEdit1->isEnabled());
            digita(o, tipo, digitado == "~" ? std::nullopt : std::optional<QString>(digitado));
            mostrado = o->AdrockMaskEdit1->text();
            // Must be queued before the save button is clicked, because the refusal is shown
            // during that click.
            if (!mensagem.isEmpty())
                dialogs->answer(mrOk);
            o->B_Grava->click();
            // refused: the screen stays open with what was typed
            QCOMPARE(o->isVisible(), mensagem.isEmpty() ? false : true);
            // A refused entry leaves the screen open; without closing it the click on the add
            // button would not return.
            if (o->isVisible())
                o->Cancela();
        });
        d->b_add_ocorrencia->click();
        // The proposal is compared only when nothing was typed; otherwise "mostrado" holds the
        // typed text.
        if (digitado == "~")
            QCOMPARE(mostrado, proposta);
        // An accepted rebate reads "3=12.50"; a refused entry must leave no row at all.
        QCOMPARE(complementos(), armazenado.isEmpty() ? QString() : QString::number(tipo) + "=" + armazenado);
        if (!mensagem.isEmpty())
            QVERIFY2(!dialogs->messages().isEmpty() && dialogs->messages().first().startsWith(mensagem),
                     qPrintable(dialogs->messages().join('\n')));
        QCOMPARE(noBanco("abatimento").toDouble(), abatimento);
        // The database was checked just before; this checks that the open title took over the new
        // rebate without being reopened.
        QCOMPARE(titulo().FieldByName("ABATIMENTO").AsFloat(), abatimento);
        // the net value shown is the one of the stored title, rebate included
        QCOMPARE(
            titulo().FieldByName("VALOR_LIQUIDO").AsFloat(),
            tdb->scalar(QString("SELECT kerva_fin.pkg_titulo_pagar__valor_atualizado(%1, kerva.sysdate())")
                            .arg(chave))
                .toDouble());
        // The re-read values must not count as edits of the title waiting to be saved.
        QVERIFY(!titulo().UpdatesPending());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
    }

    // After an occurrence is added the title is re-read: a title-updating type's change shows,
    // the header is locked, and the "Emissão" label and the entry-note tab follow the origin.
    void releitura_data() {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("notaVisivel");
        QTest::newRow("origin D") << "D" << false;
        QTest::newRow("origin M") << "M" << true;
    }
    void releitura() {
        QFETCH(QString, origem);
        QFETCH(bool, notaVisivel);
        // init() has already created the title with origin D, so the origin is changed here,
        // before the screen reads it.
        tdb->exec(
            QString("UPDATE kerva_fin.titulo_pagar SET origem = '%1' WHERE sequencial_titulo_pagar = %2")
                .arg(origem)
                .arg(chave));
        abre();
        quandoModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia* o) {
            digita(o, 9, QString("35,90")); // registry expenses: the database adds them to DESPESAS
            o->B_Grava->click();
        });
        d->b_add_ocorrencia->click();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        // The same amount is expected in the table and in the dataset, so both the database's
        // addition and the re-read are covered.
        QCOMPARE(noBanco("despesas").toDouble(), 35.9);
        QCOMPARE(titulo().FieldByName("DESPESAS").AsFloat(), 35.9);
        // After the re-read the title is open for editing again, yet with no change waiting to be
        // written.
        QCOMPARE(d->MainTable->State(), dsEdit);
        QVERIFY(!d->MainTable->UpdatesPending());
        for (QWidget* w :
             QList<QWidget*>{d->RG_Origem, d->DBEdit20, d->DBEdit15, d->DBEdit1, d->DBDateEdit2,
                             d->DBDateEdit3, d->DBEdit4, d->DBEdit7, d->DBEdit2, d->b_Fornecedor})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // Origin D hides both the label and the tab, and origin M shows both. isVisible() is true
        // only if the label's parents are shown as well.
        QCOMPARE(d->lblEmissao->isVisible(), notaVisivel);
        QCOMPARE(d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabSheet8)), notaVisivel);
        QCOMPARE(d->Q_HistoricoOcorrencia->RecordCount(), 1);
    }

    // Deleting: refused before the question for the user's rights and logistics; refused after
    // it for "(CVF)" and for an older title-updating occurrence; nothing deleted then.
    void exclusaoRecusada_data() {
        // SQL that creates the reason for the refusal, run once the title is open; "$ID" stands
        // for the key of the occurrence.
        QTest::addColumn<QString>("preparo");
        // Whether the user is asked to confirm before the refusal appears; it decides how many
        // answers are queued.
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<QString>("mensagem");
        // With the user name changed, no employee row matches the user POSTGRES any more, which is
        // refused just like an employee without the right.
        QTest::newRow("user without employee row")
            << "UPDATE kerva_rh.funcionario SET username = 'POSTGRES-X' WHERE username = 'POSTGRES'" << false
            << "Usuário não possui permissão para excluir a Ocorrência !";
        QTest::newRow("employee may not delete")
            << "UPDATE kerva_rh.funcionario SET permite_excluir_ocorrencia = 0 WHERE username = 'POSTGRES'"
            << false << "Usuário não possui permissão para excluir a Ocorrência !";
        // The row names ANA for type 2 and not POSTGRES, which is enough to refuse POSTGRES.
        QTest::newRow("type not permitted") << "INSERT INTO kerva_fin.ocorrencia_pagar_usuario "
                                               "(id_ocorrencia_pagar, usuario) VALUES (2, 'ANA')"
                                            << false
                                            << "Operação não permitida! Usuário: \"POSTGRES\", não tem "
                                               "permissão na Ocorrência à pagar.  Por favor, "
                                               "verifique!";
        QTest::newRow("logistics") << "INSERT INTO kerva_fin.ocorrencia_logistica (id_ocorrencia_logistica, "
                                      "id_historico_ocorrencia, "
                                      "descricao) VALUES (77, $ID, 'ENTREGA')"
                                   << false
                                   << "Operação não permitida! A Ocorrência pertence a Ocorrência de "
                                      "Logística (77). Por favor, efetue a "
                                      "exclusão pela tela de Ocorrência de Logística.";
        // The one case here that is refused only after the user has answered Yes.
        QTest::newRow("fixed-day due-date rule")
            << "UPDATE kerva_fin.historico_ocorrencia SET sequencial_nota_entrada = 3, origem = 'A', "
               "observacao = "
               "'(CVF) VENCIMENTO EM DIA FIXO' WHERE id_historico_ocorrencia = $ID"
            << true
            << "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento "
               "em dias "
               "Fixo. Por favor verifique.";
    }
    void exclusaoRecusada() {
        QFETCH(QString, preparo);
        QFETCH(bool, pergunta);
        QFETCH(QString, mensagem);
        const int id = ocorrencia(2, ".", "2025-03-01 10:00");
        abre(); // the title is opened by a user who may see it
        tdb->exec(QString(preparo).replace("$ID", QString::number(id)));
        // The set-up ran after the title was opened, so the list is read again to bring in the
        // changed row.
        d->Q_HistoricoOcorrencia->Close();
        d->Q_HistoricoOcorrencia->Open();
        // Answers are used in the order they are queued: Yes for the question, then OK for the
        // refusal. Without a question, only the OK is needed.
        if (pergunta)
            dialogs->answer(mrYes);
        dialogs->answer(mrOk);
        d->b_del_ocorrencia->click();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QVERIFY(!dialogs->messages().isEmpty());
        // The last message is the refusal; when a question was asked, it comes before it in the
        // list.
        QCOMPARE(dialogs->messages().last(), mensagem);
        QCOMPARE(quantas(), 1);
        QCOMPARE(d->Q_HistoricoOcorrencia->RecordCount(), 1);
        // undo the set-up for the next rows
        tdb->exec("UPDATE kerva_rh.funcionario SET username = 'POSTGRES', permite_excluir_ocorrencia = 1 "
                  "WHERE codigo_funcionario = 1");
        // The database is shared by all tests, and this row applies to type 2 as a whole, not just
        // to this title, so it would go on refusing deletions later.
        tdb->exec("DELETE FROM kerva_fin.ocorrencia_pagar_usuario WHERE id_ocorrencia_pagar = 2");
        tdb->exec("DELETE FROM kerva_fin.ocorrencia_logistica WHERE id_ocorrencia_logistica = 77");
    }

    // Two title-updating occurrences: the older goes only after the newer; each delete undoes
    // its change, and the screen shows the stored title after each.
    void atualizadorasDaUltimaParaAPrimeira() {
        // Plain inserts are enough to change the title: the database itself adds 10.00 and 5.00,
        // hence the 15.00 checked below before any screen is open. The creation times, an hour
        // apart, decide which one is newer.
        const int antiga = ocorrencia(9, "10.00", "2025-03-01 10:00");
        const int nova = ocorrencia(9, "5.00", "2025-03-01 11:00");
        ocorrencia(2, ".", "2025-03-01 12:00"); // not title-updating: does not count
        QCOMPARE(noBanco("despesas").toDouble(), 15.0);
        abre();
        TQuery& o = *d->Q_HistoricoOcorrencia;
        QVERIFY(o.Locate("ID_HISTORICO_OCORRENCIA", antiga));
        // Yes to the question, then OK to the refusal; all three occurrences must still be there.
        dialogs->answer(mrYes).answer(mrOk);
        d->b_del_ocorrencia->click();
        QVERIFY(dialogs->messages().last().startsWith(
            "Exclusão Não Permitida! As instruções que estão configuradas"));
        QCOMPARE(quantas(), 3);

        QVERIFY(o.Locate("ID_HISTORICO_OCORRENCIA", nova));
        // Only the question is answered, since an accepted delete shows no further message; one
        // that did appear would be reported by cleanup().
        dialogs->answer(mrYes);
        d->b_del_ocorrencia->click();
        QCOMPARE(quantas(), 2);
        // 15.00 less the deleted 5.00 leaves 10.00, in the table and on the screen alike.
        QCOMPARE(noBanco("despesas").toDouble(), 10.0);
        QCOMPARE(titulo().FieldByName("DESPESAS").AsFloat(), 10.0);

        QVERIFY(o.Locate("ID_HISTORICO_OCORRENCIA", antiga));
        dialogs->answer(mrYes);
        // Now that the newer one is gone, the same occurrence that was refused above can be
        // deleted. Expenses return to 0.00 and only the type 2 row is left.
        d->b_del_ocorrencia->click();
        QCOMPARE(quantas(), 1);
        QCOMPARE(noBanco("despesas").toDouble(), 0.0);
        QVERIFY(!d->DBEdit7->isEnabled());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
    }

    // A long observation: the grid and the viewer show its first 250 characters.
    void observacaoCortada() {
        // 30 times 10 characters plus "FIM" makes 303, so the cut at 250 drops the last 53, "FIM"
        // among them.
        const QString longa = QString("ABCDEFGHIJ").repeated(30) + "FIM";
        // The quotes are added here because ocorrencia() puts this argument into the SQL as it
        // stands.
        ocorrencia(2, ".", "2025-03-01 10:00", "'" + longa + "', NULL, NULL");
        abre();
        TQuery& o = *d->Q_HistoricoOcorrencia;
        QCOMPARE(o.FieldByName("OBSERVACAO_MOSTRAR").AsString(), longa.left(250));
        QString visto;
        // Queued before the cell click, which opens the viewer as a modal screen; the text is
        // copied out because the viewer is gone by the time it is compared.
        quandoModal<TF_Titulo_Pagar_Ocorrencia>(
            [&](TF_Titulo_Pagar_Ocorrencia* v) { visto = v->mObservacao->toPlainText(); });
        // Found by field name, so the test does not depend on the order of the grid's columns.
        TColumn* descricao = nullptr;
        for (int i = 0; i < d->DBGrid4->ColumnCount(); ++i)
            if (d->DBGrid4->Columns(i).FieldName == "DESCRICAO_OCORRENCIA")
                descricao = &d->DBGrid4->Columns(i);
        QVERIFY(descricao);
        // Calls the grid's handler directly with the description column, in place of a mouse click
        // on a cell.
        d->DBGrid4->OnCellClick(*descricao);
        QCOMPARE(visto, longa.left(250));
        QVERIFY(d->findChildren<TF_Titulo_Pagar_Ocorrencia*>().isEmpty()); // released
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(tst_ocorrencias_titulo)
#include "tst_ocorrencias_titulo.moc"
