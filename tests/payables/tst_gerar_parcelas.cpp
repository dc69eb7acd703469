/*
 * Runs the installment generator on one title and compares the titles it creates with expected
 * texts. A case gives title 14 a number, opens it together with the generator screen, fills in
 * count, method and base date, and presses OK with the confirmation already answered. The highest
 * title key from before the case separates old from new: the query for new titles and the cleanup
 * both work on keys above it. The value and distribution of title 14 are set once for the whole
 * run, since the cases only add titles beside it.
 */
#include "TestDb.h"
#include "TituloNaTela.h"

#include "framework/data/Query.h"
#include "framework/widgets/DialogService.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Installment generation on the demo title 14 (600.00 distributed 400.00 + 200.00): the due
// dates by method, the numbers split by the database, each installment's distribution adding up
// to its value, the duplicate number that stops the run after the installments before it, and a
// failure in a copy that leaves that installment unwritten.
class tst_gerar_parcelas : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<TF_Titulo_Pagar> holder;
    // Borrowed pointers: AbreTitulo sets d, and d->GerarParcelas() supplies p. cleanup makes them
    // unusable for the next case until abre has run again.
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    TF_GerarParcelasContasPagar* p = nullptr;
    int ultima = 0; // the last key before the case

    // The number is written before the title is opened, so the screen loads it. It is not restored
    // afterwards, because each case comes through here and sets its own.
    void abre(const QString& numero) {
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET numero_titulo = '" + numero +
                  "' WHERE sequencial_titulo_pagar = 14");
        kt::AbreTitulo(holder, d, 14, kt::AberturaTitulo::Carregado);
        // A check that fails inside AbreTitulo returns only from that function, so the failure has
        // to be asked for here before d is used.
        if (QTest::currentTestFailed())
            return;
        p = d->GerarParcelas();
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
    }
    // Generates `n` installments; true when the run went to its end.
    bool gera(int n, int metodo, const QDate& base) {
        // Methods as the cases use them: 0 puts the base date on all installments, 1 keeps the day
        // of the month, 2 adds 30 days each time. This overload takes parameters and is not a
        // slot, so QtTest runs only the gera() below as a case.
        p->Edit1->setText(QString::number(n));
        p->SetMetodo(metodo);
        p->SetDataBase(base);
        // The answer has to be queued before the click, because the question is asked while
        // B_OKClick is running.
        dialogs->answer(mrYes);
        return kt::Guardado([this] { p->B_OKClick(); });
    }
    // The new titles: "number date value distributed", in key order.
    QStringList novos() {
        // One text per title, for example "500-2 09/02/2025 600.00 600.00 2": number, due date,
        // value, distributed sum and number of distribution rows. COALESCE matters because a null
        // sum would make the whole concatenated text null.
        TQuery q;
        q.SQL.SetText(
            QString("SELECT t.numero_titulo || ' ' || to_char(t.data_vencimento, 'DD/MM/YYYY') || ' ' || "
                    "t.valor || ' ' || COALESCE((SELECT sum(c.valor) FROM kerva_fin.custo_titulo_pagar c "
                    "WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) || ' ' || "
                    "(SELECT count(*) FROM kerva_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar "
                    "= t.sequencial_titulo_pagar) FROM kerva_fin.titulo_pagar t WHERE "
                    "t.sequencial_titulo_pagar > %1 ORDER BY t.sequencial_titulo_pagar")
                .arg(ultima));
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l;
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
        // 600 matches the two rows set below, 400 + 200, so a plain copy of the distribution
        // already adds up to an installment of the same value.
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET valor = 600 WHERE sequencial_titulo_pagar = 14");
        tdb->exec("UPDATE kerva_fin.custo_titulo_pagar SET valor = 400 WHERE id_custo_titulo_pagar = 5");
        tdb->exec("INSERT INTO kerva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                  "codigo_empenho, codigo_objeto_custo, valor) VALUES (900, 14, 4101002, 10, 200)");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        dialogs = std::make_unique<ScriptedDialogService>();
        dialogs->setDefaultAnswer(mrNone);
        // Read again for each case, after the previous cleanup has removed its titles. The cases
        // rely on new titles getting higher keys than this one.
        ultima = tdb->scalar("SELECT max(sequencial_titulo_pagar) FROM kerva_fin.titulo_pagar").toInt();
    }
    void cleanup() {
        // p is null when abre stopped early. The generator is closed before the title screen it
        // was obtained from.
        if (p && p->isVisible())
            p->close();
        p = nullptr;
        kt::FechaTitulo(holder, d, true);
        // Only falhaNaCopia creates this trigger, hence IF EXISTS. Left in place, it would also
        // stop the 500-3 installment of other cases.
        tdb->exec("DROP TRIGGER IF EXISTS falha_copia ON kerva_fin.custo_titulo_pagar");
        // The distribution rows are deleted before the titles they refer to.
        tdb->exec(QString("DELETE FROM kerva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar > %1")
                      .arg(ultima));
        tdb->exec(
            QString("DELETE FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1").arg(ultima));
        dialogs.reset();
    }

    // Due dates by method and the numbers of the new titles; each new title carries a copy of
    // the distribution adding up to its value.
    void gera_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QDate>("base");
        QTest::addColumn<QStringList>("esperado");
        // Counted in days and not in months: 10/01 + 30 is 09/02, + 60 is 11/03 and + 90 is 10/04,
        // as February 2025 has 28 days.
        QTest::newRow("500-1, projeção de 30 dias")
            << "500-1" << 2 << QDate(2025, 1, 10)
            << QStringList{"500-2 09/02/2025 600.00 600.00 2", "500-3 11/03/2025 600.00 600.00 2",
                           "500-4 10/04/2025 600.00 600.00 2"};
        // Day 31 is cut to the last day of shorter months, but March is back on 31. Each date must
        // therefore come from the base day and not from the previous installment, which would stay
        // on 28.
        QTest::newRow("dia fixo de 31/01")
            << "500-1" << 1 << QDate(2025, 1, 31)
            << QStringList{"500-2 28/02/2025 600.00 600.00 2", "500-3 31/03/2025 600.00 600.00 2",
                           "500-4 30/04/2025 600.00 600.00 2"};
        QTest::newRow("data fixa") << "500-1" << 0 << QDate(2025, 6, 5)
                                   << QStringList{"500-2 05/06/2025 600.00 600.00 2",
                                                  "500-3 05/06/2025 600.00 600.00 2",
                                                  "500-4 05/06/2025 600.00 600.00 2"};
        // The slash counts as a separator when the number is read, but the new numbers are written
        // with a hyphen.
        QTest::newRow("123/1") << "123/1" << 0 << QDate(2025, 6, 5)
                               << QStringList{"123-2 05/06/2025 600.00 600.00 2",
                                              "123-3 05/06/2025 600.00 600.00 2",
                                              "123-4 05/06/2025 600.00 600.00 2"};
        // Only the part between the hyphen and the slash counts up; the "/5" is carried over
        // unchanged.
        QTest::newRow("123-1/5") << "123-1/5" << 0 << QDate(2025, 6, 5)
                                 << QStringList{"123-2/5 05/06/2025 600.00 600.00 2",
                                                "123-3/5 05/06/2025 600.00 600.00 2",
                                                "123-4/5 05/06/2025 600.00 600.00 2"};
        // Without a separator the whole number is taken as the counter, 123 + 1 = 124, and the
        // part before the hyphen stays empty.
        QTest::newRow("123") << "123" << 0 << QDate(2025, 6, 5)
                             << QStringList{"-124 05/06/2025 600.00 600.00 2",
                                            "-125 05/06/2025 600.00 600.00 2",
                                            "-126 05/06/2025 600.00 600.00 2"};
        // Neither a separator nor a plain number: the count starts at 1, and "NF77" does not
        // appear in the new numbers.
        QTest::newRow("NF77") << "NF77" << 0 << QDate(2025, 6, 5)
                              << QStringList{"-1 05/06/2025 600.00 600.00 2", "-2 05/06/2025 600.00 600.00 2",
                                             "-3 05/06/2025 600.00 600.00 2"};
    }
    void gera() {
        QFETCH(QString, numero);
        QFETCH(int, metodo);
        QFETCH(QDate, base);
        QFETCH(QStringList, esperado);
        abre(numero);
        QVERIFY2(gera(3, metodo, base), qPrintable(dialogs->messages().join('\n')));
        // Comparing the full list also checks that exactly three titles were created, in the order
        // of their keys.
        QCOMPARE(novos(), esperado);
        QCOMPARE(dialogs->messages().last(), QString("Parcelas geradas com sucesso !"));
        // After a full run v_new_sequencial holds the key of the last installment.
        QCOMPARE(p->v_new_sequencial,
                 tdb->scalar(QString("SELECT max(sequencial_titulo_pagar) FROM kerva_fin.titulo_pagar"))
                     .toDouble());
    }

    // The installment's value differs from the title's distribution: the last copied row takes
    // the difference (the entry note's remainder on the last installment).
    void restoNota() {
        // The title is tied to the entry note before it is opened, so the screen loads it as a
        // title of that note.
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET sequencial_nota_entrada = 3, origem = 'M' WHERE "
                  "sequencial_titulo_pagar = 14");
        abre("500-1");
        // note 3 is worth 3,720.37 and title 30 (3,720.37) pays it besides 14 (600.00): nothing is
        // left, so the value is kept; with the note worth 5,000.00 the last takes the rest
        tdb->exec(
            "UPDATE kerva_mat.nota_entrada SET valor_total_nota = 5000 WHERE sequencial_nota_entrada = 3");
        // The result is kept and checked only after the note and title 14 are restored. A failing
        // QVERIFY2 returns at once and would skip those updates, which cleanup does not repeat.
        const bool ok = gera(2, 0, QDate(2025, 6, 5));
        tdb->exec(
            "UPDATE kerva_mat.nota_entrada SET valor_total_nota = 3720.37 WHERE sequencial_nota_entrada = 3");
        tdb->exec("UPDATE kerva_fin.titulo_pagar SET sequencial_nota_entrada = NULL, origem = 'D' WHERE "
                  "sequencial_titulo_pagar = 14");
        QVERIFY2(ok, qPrintable(dialogs->messages().join('\n')));
        // 5000 - 3720.37 - 600 - 600 = 79.63
        QCOMPARE(novos(),
                 (QStringList{"500-2 05/06/2025 600.00 600.00 2", "500-3 05/06/2025 79.63 79.63 2"}));
        // The label shows the remainder that went to the last installment, with a decimal comma.
        QCOMPARE(p->Label7->text(), QString("79,63"));
    }

    // A number that exists already stops the run after the installments before it.
    void duplicado() {
        abre("500-1");
        // Inserted after abre, with supplier, species and company copied from title 14, because
        // the duplicate check named in the message compares these along with the number. The key
        // ultima + 1000 leaves room for generated keys below it and is still above `ultima`, so
        // novos() lists this title and cleanup deletes it.
        tdb->exec(
            QString(
                "INSERT INTO kerva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, origem, codigo_fornecedor, "
                "data_emissao, data_vencimento, valor) SELECT %1, codigo_empresa, codigo_empresa_local, "
                "sequencial_especie_titulo, '500-3', origem, codigo_fornecedor, data_emissao, "
                "data_vencimento, 1 FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14")
                .arg(ultima + 1000));
        // The result is false although one installment was written: true stands for a run that
        // reached its end.
        QVERIFY(!gera(3, 0, QDate(2025, 6, 5)));
        QCOMPARE(
            dialogs->messages().last(),
            QString("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
                    "espécie e empresa!"));
        const QStringList l = novos();
        QCOMPARE(l.first(), QString("500-2 05/06/2025 600.00 600.00 2"));
        QCOMPARE(l.size(), 2); // 500-2 and the existing 500-3
        // The run stopped at 500-3, so the field must still hold the key of 500-2, the last title
        // written. The lower bound on the key keeps an older title with the same number out of the
        // query.
        QCOMPARE(
            p->v_new_sequencial,
            tdb->scalar(
                   QString("SELECT sequencial_titulo_pagar FROM kerva_fin.titulo_pagar WHERE numero_titulo "
                           "= '500-2' AND sequencial_titulo_pagar > %1")
                       .arg(ultima))
                .toDouble());
    }

    // A copy that fails leaves its installment unwritten; those before it stay.
    void falhaNaCopia() {
        abre("500-1");
        // The function looks up the number of the title each new row belongs to and raises only
        // for 500-3, so the copies for 500-2 pass and the failure falls in the middle of the run.
        tdb->exec("CREATE OR REPLACE FUNCTION public.falha_copia_teste() RETURNS trigger LANGUAGE plpgsql AS "
                  "$$ BEGIN "
                  "IF (SELECT numero_titulo FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = "
                  "NEW.sequencial_titulo_pagar) = '500-3' THEN RAISE EXCEPTION 'falha injetada'; END IF; "
                  "RETURN NEW; END $$");
        // The trigger is created after the title is open, and cleanup drops it. The function stays
        // in the database, where CREATE OR REPLACE copes with it on a later run.
        tdb->exec("CREATE TRIGGER falha_copia BEFORE INSERT ON kerva_fin.custo_titulo_pagar FOR EACH ROW "
                  "EXECUTE FUNCTION public.falha_copia_teste()");
        QVERIFY(!gera(3, 0, QDate(2025, 6, 5)));
        // The trigger can find the number 500-3 only if that title was inserted before its copies.
        // Its absence here shows that title and copies are undone together, and 500-4 is not
        // attempted.
        QCOMPARE(novos(), QStringList{"500-2 05/06/2025 600.00 600.00 2"});
        // Unlike the stop on a duplicate number, a failed copy leaves this at 0 even though 500-2
        // was written.
        QCOMPARE(p->v_new_sequencial, 0.0);
    }

    // "Previsão": the new titles are forecasts of the given local company and issue date; both
    // are required.
    void previsao_data() {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QDate>("emissao");
        QTest::addColumn<QString>("mensagem"); // empty: generated
        QTest::newRow("local e emissão") << "2" << QDate(2025, 5, 1) << "";
        QTest::newRow("sem local") << "" << QDate(2025, 5, 1) << "É necessário informar a Empresa Local!  ";
        // A null QDate stands for an issue date that was left empty.
        QTest::newRow("sem emissão") << "2" << QDate() << "É necessário informar data de Emissão!  ";
    }
    void previsao() {
        QFETCH(QString, local);
        QFETCH(QDate, emissao);
        QFETCH(QString, mensagem);
        abre("500-1");
        // Choosing origin 1 switches to forecast and shows Panel2, the panel with the extra
        // fields. The titles are then written with origin "P".
        p->SetOrigemEscolhida(1);
        QVERIFY(p->Panel2->isVisible());
        QCOMPARE(p->EditEmpresaLocal->text(), QString("1")); // filled from the title
        QVERIFY(!p->Label10->text().isEmpty());
        // Overwrites the value proposed from the title. In the accepted case 2 differs from the
        // proposed 1, so the check at the end can tell which of them was used.
        p->EditEmpresaLocal->setText(local);
        p->SetDataEmissao(emissao);
        // A single installment is enough here, and it makes the query below return just one row.
        QCOMPARE(gera(1, 0, QDate(2025, 6, 5)), mensagem.isEmpty());
        if (!mensagem.isEmpty()) {
            QCOMPARE(dialogs->messages().last(), mensagem);
            QVERIFY(novos().isEmpty());
            return;
        }
        QCOMPARE(tdb->scalar(QString("SELECT origem || ' ' || codigo_empresa_local || ' ' || "
                                     "to_char(data_emissao, 'DD/MM/YYYY') FROM kerva_fin.titulo_pagar WHERE "
                                     "sequencial_titulo_pagar > %1")
                                 .arg(ultima))
                     .toString(),
                 QString("P 2 01/05/2025"));
    }

    // The count is refused empty or not a number, before anything is written.
    void quantidadeInvalida_data() {
        // Text that is not a number and a zero must be refused with the same message as an empty
        // field.
        QTest::addColumn<QString>("texto");
        QTest::newRow("vazio") << "";
        QTest::newRow("texto") << "dois";
        QTest::newRow("zero") << "0";
    }
    void quantidadeInvalida() {
        QFETCH(QString, texto);
        abre("500-1");
        // Set directly because the gera helper takes an int and could not pass an empty or
        // non-numeric text.
        p->Edit1->setText(texto);
        // With a yes waiting, the refusal must come from the count itself and not from a question
        // left unanswered.
        dialogs->answer(mrYes);
        QVERIFY(!kt::Guardado([this] { p->B_OKClick(); }));
        QCOMPARE(dialogs->messages().last(), QString("Digite a quantidade de parcelas !"));
        QVERIFY(novos().isEmpty());
    }
};

// Provides main() with a QApplication for the widgets; the .moc include after it is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(tst_gerar_parcelas)
#include "tst_gerar_parcelas.moc"
