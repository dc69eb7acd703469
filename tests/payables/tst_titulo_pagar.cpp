/*
 * Runs the title holder against a demo database shared by the whole class. Tests that change data
 * open a transaction with BEGIN, prepare rows, create a holder inside it and end with ROLLBACK, so
 * the next test finds the demo data as it was. The holder's query is the centre of the checks:
 * CarregaTitulo fills it, the tests read or edit its fields, and separate SQL confirms what
 * reached the table. The session company is set once at the start, and the expected results rest
 * on it.
 */
#include "TestDb.h"

#include "framework/data/Query.h"
#include "framework/data/UpdateSQL.h"
#include "framework/widgets/DialogService.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QPointer>
#include <QtTest>

// The payable-title holder on the demo database: which titles a user may see, the record's
// computed columns, what its update statements write, and its life with the detail screen.
class tst_titulo_pagar : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // Made anew for each test and each data row, so dialogs raised in one case are not blamed on
    // another.
    std::unique_ptr<ScriptedDialogService> dialogs;

    TQuery& titulo(TF_Titulo_Pagar& h) { return *h.Q_TituloPagar; }
    // Reads from the record the query currently stands on, so a title has to be loaded first.
    QVariant campo(TF_Titulo_Pagar& h, const char* nome) { return titulo(h).FieldByName(nome).Value(); }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        // Company 1 stays the session company for the whole run; bloqueiaAlteracao tells it apart
        // from the company of the loaded title.
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() { dialogs = std::make_unique<ScriptedDialogService>(); }
    void cleanup() {
        // Fails a test that raised a dialog it did not script, even if its own checks passed; the
        // list must be read before the service is destroyed.
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // Who sees a title: the own-titles rule, the species granted, the permitted companies and the
    // company condition. Title 12 (company 1, species 3) was created by ANA; the tests run as
    // POSTGRES, whose employee row lets him see every title.
    void visibilidade_data() {
        // preparo is SQL run before the holder is created, empresa is the company asked for,
        // carregado says whether title 12 must be found, and somenteProprios whether the
        // own-titles block must be in the statement.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<bool>("carregado");
        QTest::addColumn<bool>("somenteProprios");
        QTest::newRow("funcionário vê todos") << QString() << 1 << true << false;
        // Without an employee row the user is limited to his own titles, and title 12 belongs to
        // ANA.
        QTest::newRow("sem funcionário: título de outro")
            << "DELETE FROM kerva_rh.funcionario WHERE username = 'POSTGRES'" << 1 << false << true;
        // The same restriction as above, but the title is now the user's own, so it loads although
        // the own-titles block is active.
        QTest::newRow("sem funcionário: título próprio")
            << "DELETE FROM kerva_rh.funcionario WHERE username = 'POSTGRES'; "
               "UPDATE kerva_fin.titulo_pagar SET usuario_criacao = 'POSTGRES' WHERE sequencial_titulo_pagar "
               "= 12"
            << 1 << true << true;
        // An employee row holding 0 restricts the user just as a missing row does.
        QTest::newRow("visualizar 0")
            << "UPDATE kerva_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = 'POSTGRES'" << 1
            << false << true;
        // The species is taken from the title itself, so the row removes exactly the grant that
        // title 12 depends on.
        QTest::newRow("espécie não concedida") << "DELETE FROM kerva_fin.especie_titulo_usuario WHERE "
                                                  "usuario = 'POSTGRES' AND id_especie_titulo = "
                                                  "(SELECT sequencial_especie_titulo FROM "
                                                  "kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 12)"
                                               << 1 << false << false;
        // The title is moved to company 3 and also asked for under 3, so the company condition
        // matches and only the missing permission can hide it.
        QTest::newRow("empresa não permitida")
            << "UPDATE kerva_fin.titulo_pagar SET codigo_empresa = 3, codigo_empresa_local = 3 "
               "WHERE sequencial_titulo_pagar = 12; "
               "DELETE FROM kerva.usuario_empresa WHERE usuario = 'POSTGRES' AND codigo_empresa = 3"
            << 3 << false << false;
        // Here only the local company is moved. The title still matches company 1, which shows
        // that the local company needs a permission of its own.
        QTest::newRow("local não permitido")
            << "UPDATE kerva_fin.titulo_pagar SET codigo_empresa_local = 3 WHERE sequencial_titulo_pagar = "
               "12; "
               "DELETE FROM kerva.usuario_empresa WHERE usuario = 'POSTGRES' AND codigo_empresa = 3"
            << 1 << false << false;
        QTest::newRow("outra empresa") << QString() << 2 << false << false;
        // Company 0 means no company condition at all: the title is found and the CRITERIO-E block
        // is absent from the statement.
        QTest::newRow("qualquer empresa (0)") << QString() << 0 << true << false;
    }
    void visibilidade() {
        QFETCH(QString, preparo);
        QFETCH(int, empresa);
        QFETCH(bool, carregado);
        QFETCH(bool, somenteProprios);
        // The holder has to see rows that are prepared but not committed, which works only on the
        // same database connection.
        tdb->exec("BEGIN");
        if (!preparo.isEmpty())
            tdb->exec(preparo);
        {
            // The inner block destroys the holder and its query before the rollback takes the
            // prepared rows away.
            std::unique_ptr<TF_Titulo_Pagar> h(CriaForm<TF_Titulo_Pagar>());
            // A title the user may not see is reported by a false result, not by a dialog; cleanup
            // would fail on an unscripted one.
            QCOMPARE(h->CarregaTitulo(empresa, 12), carregado);
            if (carregado)
                QCOMPARE(campo(*h, "SEQUENCIAL_TITULO_PAGAR").toInt(), 12);
            const QString sql = titulo(*h).SQL.Text();
            // the blocks as the preparation left them
            QCOMPARE(sql.contains("/*CRITERIO-U(I)*/"), somenteProprios);
            QVERIFY(sql.contains("/*CRITERIO-U2(I)*/"));
            QCOMPARE(sql.contains("/*CRITERIO-E(I)*/"), empresa != 0);
            QVERIFY(sql.contains("/*CRITERIO-01(I)*/"));
            // every parameter stays in the statement as a column of its own
            if (carregado) {
                QCOMPARE(campo(*h, "P_EMPRESA").toInt(), empresa);
                QCOMPARE(campo(*h, "P_CHAVE").toInt(), 12);
                QCOMPARE(campo(*h, "P_ABERTO").toString(), QString("S"));
                QCOMPARE(campo(*h, "USUARIO").toString(), QString("POSTGRES"));
                // The day comes from the database function, so the comparison must ask the same
                // function rather than the clock of the machine running the test.
                QCOMPARE(campo(*h, "P_HOJE").toDate(),
                         tdb->scalar("SELECT CAST(kerva.sysdate() AS date)").toDate());
            }
        }
        tdb->exec("ROLLBACK");
    }

    // The computed columns of a dollar title with a payment, and of a title of an entry note with
    // its approval trail and sales orders.
    void colunasCalculadas() {
        std::unique_ptr<TF_Titulo_Pagar> h(CriaForm<TF_Titulo_Pagar>());
        QVERIFY(h->CarregaTitulo(1, 33));
        // The rate is read from the same function on the same database day, so the expected values
        // follow the demo data instead of being written in.
        const double cotacao = tdb->scalar("SELECT kerva_fin.valor_indice(2, kerva.sysdate())").toDouble();
        const double valor = campo(*h, "VALOR").toDouble();
        QCOMPARE(campo(*h, "CIFRA").toString(),
                 tdb->scalar("SELECT cifra FROM kerva_fin.indice WHERE codigo_indice = 2").toString());
        QCOMPARE(campo(*h, "COTACAO_HOJE").toDouble(), cotacao);
        QCOMPARE(campo(*h, "VALOR_CAMBIO").toDouble(), cotacao); // not a contract title: today's rate
        // The conversion is rounded to two decimals after multiplying, as the column does.
        QCOMPARE(campo(*h, "VALOR_TITULO").toDouble(), std::round(valor * cotacao * 100) / 100);
        QCOMPARE(campo(*h, "VALOR_LIQUIDO_DOLAR").toDouble(), 100.0);
        QCOMPARE(campo(*h, "VALOR_ATUALIZADO_DOLAR").toDouble(), valor - 100.0);
        // The 100.00 already paid comes off in dollars, before converting and rounding. With a
        // value of 500.00 and a rate of 5.1234 this would be 400 * 5.1234 = 2049.36.
        QCOMPARE(campo(*h, "VALOR_ATUALIZADO").toDouble(), std::round((valor - 100.0) * cotacao * 100) / 100);
        QCOMPARE(campo(*h, "CONTRATO_CAMBIO").toInt(), 1);
        const QString hoje = tdb->scalar("SELECT to_char(kerva.sysdate(), 'DD/MM/YYYY')").toString();
        // Only the day and the separator are fixed; the text after them is left open.
        QVERIFY2(campo(*h, "COTACAO_DIA").toString().startsWith(hoje + " - "),
                 qPrintable(campo(*h, "COTACAO_DIA").toString()));
        QCOMPARE(titulo(*h).FieldByName("VALOR").DisplayFormat(), QString(",0.00"));
        // Rates show four decimals where amounts show two.
        QCOMPARE(titulo(*h).FieldByName("COTACAO_HOJE").DisplayFormat(), QString(",0.0000"));

        // The same holder is used again: loading another title replaces the record that the checks
        // below read.
        QVERIFY(h->CarregaTitulo(1, 30));
        QCOMPARE(campo(*h, "USUARIO_VISTO").toString(), QString("BRUNO"));
        QCOMPARE(campo(*h, "USUARIO_APROVACAO").toString(), QString("ANA"));
        QCOMPARE(campo(*h, "EXISTE_VISTO").toInt(), 1);
        QCOMPARE(campo(*h, "EXISTE_APROVACAO").toInt(), 1);
        QCOMPARE(campo(*h, "SITUACAO").toString(), QString("Aprovado"));
        // The day may vary, but the format and the time 14:30:00 must match from start to end, so
        // seconds may not be cut off.
        QVERIFY(campo(*h, "DATA_APROVACAO")
                    .toString()
                    .contains(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} 14:30:00$")));
        // Several orders are joined into one text with a comma and a blank. The three columns list
        // them in the same order, so their entries correspond by position.
        QCOMPARE(campo(*h, "NUMERO_ORDEM_VENDA").toString(), QString("OV-2024-0311, OV-2024-0312"));
        QCOMPARE(campo(*h, "NUMERO_REFERENCIA_FRIGORIFICO").toString(), QString("FRG-88120, FRG-88121"));
        QCOMPARE(campo(*h, "NUMERO_REFERENCIA_CLIENTE").toString(), QString("PO-4500123, PO-4500124"));
        // a title split from its note takes the orders of the split rows' note
        QVERIFY(h->CarregaTitulo(1, 60));
        QCOMPARE(campo(*h, "NUMERO_ORDEM_VENDA").toString(), QString("OV-2024-0312"));
    }

    // What the update statements write: dates to the day, the amounts the table keeps as 0, the
    // bank number "." when there is none.
    void gravacao() {
        tdb->exec("BEGIN");
        std::unique_ptr<TF_Titulo_Pagar> h(CriaForm<TF_Titulo_Pagar>());
        QVERIFY(h->CarregaTitulo(1, 12));
        TQuery& q = titulo(*h);
        // the statements alone: the detail's checks before and after posting have tests of their own
        TSuspendHandler antes(q.BeforePost), depois(q.AfterPost), edicao(q.AfterEdit);
        // The suspended handlers are restored only when antes, depois and edicao leave scope, so
        // they stay off for the new title further down as well.
        q.Edit();
        q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(QDateTime(QDate(2031, 5, 6), QTime(15, 45)));
        for (const char* c : {"MULTA", "JUROS_MULTA", "MORA_DIARIA", "JUROS_MORA", "VALOR_JUROS",
                              "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO", "VALOR_FECHAMENTO_CAMBIO"})
            q.FieldByName(c).Clear();
        q.FieldByName("NUMERO_TITULO_BANCO").Clear();
        // The order matters: Post closes the edit in the dataset, ApplyUpdates runs the update
        // statement for it, and CommitUpdates then settles the pending changes.
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        QCOMPARE(
            tdb->scalar(
                   "SELECT data_vencimento FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 12")
                .toDate(),
            QDate(2031, 5, 6));
        QCOMPARE(
            tdb->scalar("SELECT multa + juros_multa + mora_diaria + juros_mora + valor_juros + abatimento + "
                        "despesas + desconto_diario + valor_fechamento_cambio FROM kerva_fin.titulo_pagar "
                        "WHERE sequencial_titulo_pagar = 12")
                .toDouble(),
            0.0);
        // The field was cleared above, so the dot must have been supplied by the update statement.
        QCOMPARE(tdb->scalar("SELECT numero_titulo_banco FROM kerva_fin.titulo_pagar WHERE "
                             "sequencial_titulo_pagar = 12")
                     .toString(),
                 QString("."));

        // a new title: the insert-only columns and a null document value as 0
        q.Append();
        // The key is drawn beforehand because the queries below need it to find the row. A
        // sequence does not go back on ROLLBACK, so the number differs from run to run.
        const int chave = tdb->scalar("SELECT nextval('kerva_fin.sq_titulo_pagar')").toInt();
        q.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(chave);
        q.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(1);
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(1);
        q.FieldByName("NUMERO_TITULO").SetAsString("NOVO-1");
        q.FieldByName("ORIGEM").SetAsString("D");
        q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(1001);
        // The time of day is there to be cut off; the server builds the text checked below, where
        // a time left in the column would show.
        q.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate(2031, 1, 2), QTime(8, 1)));
        q.FieldByName("DATA_VENCIMENTO").SetAsDate(QDate(2031, 2, 2));
        q.FieldByName("VALOR").SetAsFloat(10.5);
        q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
        // Written by the insert with 1; the later update tries to change it to 2.
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(1);
        q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("00"); // the checks before posting set it
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        const QString linha =
            tdb->scalar(
                   QString("SELECT concat_ws('|', data_emissao, valor_documento, numero_titulo_banco, multa, "
                           "sequencial_nota_entrada) FROM kerva_fin.titulo_pagar WHERE "
                           "sequencial_titulo_pagar = %1")
                       .arg(chave))
                .toString();
        // concat_ws skips nulls, so a column left null would shorten the text and fail here. The
        // document value, the bank number and the fine were never set, yet they must read 0.00, a
        // dot and 0.00.
        QCOMPARE(linha, QString("2031-01-02|0.00|.|0.00|1"));

        // saved again, the update leaves the insert-only columns alone and keeps the document value
        q.Locate("SEQUENCIAL_TITULO_PAGAR", chave);
        q.Edit();
        // The dataset accepts the 2, but the update statement must not carry it to the table.
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(2);
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        // The note is still the 1 from the insert, and the document value is still 0.00.
        QCOMPARE(tdb->scalar(QString("SELECT sequencial_nota_entrada || '|' || valor_documento FROM "
                                     "kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                                 .arg(chave))
                     .toString(),
                 QString("1|0.00"));
        tdb->exec("ROLLBACK");
    }

    // The parameter row read at creation is the session company's, whatever title is loaded.
    void bloqueiaAlteracao() {
        tdb->exec("BEGIN");
        // Only company 1 gets a 1. Reading 1 while a title of company 2 is loaded therefore proves
        // that the session company decides.
        tdb->exec("UPDATE kerva_fin.parametros SET altera_titulo_pagar = CASE codigo_empresa WHEN 1 THEN 1 "
                  "ELSE 0 END");
        {
            std::unique_ptr<TF_Titulo_Pagar> h(CriaForm<TF_Titulo_Pagar>());
            QVERIFY(h->CarregaTitulo(
                2, tdb->scalar("SELECT min(sequencial_titulo_pagar) FROM kerva_fin.titulo_pagar "
                               "WHERE codigo_empresa = 2")
                       .toInt()));
            QCOMPARE(h->AlteraTituloPagar(), 1);
        }
        tdb->exec("DELETE FROM kerva_fin.parametros_empenho");
        tdb->exec("DELETE FROM kerva_fin.parametros WHERE codigo_empresa = 1");
        {
            // A new holder is needed because the previous one had read its parameter row when it
            // was created.
            std::unique_ptr<TF_Titulo_Pagar> h(CriaForm<TF_Titulo_Pagar>());
            QCOMPARE(h->AlteraTituloPagar(), 0); // no parameter row reads 0
        }
        tdb->exec("ROLLBACK");
    }

    // The issue date is editable only for a new stand-alone expense when the accounting parameter
    // allows it.
    void dataEmissao_data() {
        QTest::addColumn<bool>("inserindo");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<double>("dias");
        QTest::addColumn<bool>("habilitada");
        // Three conditions must hold together: inserting, origin D and a number of days above 0.
        // Each of the other rows breaks one of them.
        QTest::newRow("novo, D, 5 dias") << true << "D" << 5.0 << true;
        QTest::newRow("novo, D, 0 dias") << true << "D" << 0.0 << false;
        QTest::newRow("novo, M") << true << "M" << 5.0 << false;
        QTest::newRow("alterando, D") << false << "D" << 5.0 << false;
    }
    void dataEmissao() {
        QFETCH(bool, inserindo);
        QFETCH(QString, origem);
        QFETCH(double, dias);
        QFETCH(bool, habilitada);
        tdb->exec("BEGIN");
        // Works whether or not the parameter already exists, and the single arg call fills both
        // places marked %1.
        tdb->exec(
            QString("INSERT INTO kerva_fis.parametro_contabil (nome, valor_n) VALUES "
                    "('p$dias_emissao_titulo_avulso', %1) ON CONFLICT (nome) DO UPDATE SET valor_n = %1")
                .arg(dias));
        {
            // Created after the parameter is written, so the value of this row is there from the
            // start.
            std::unique_ptr<TF_Titulo_Pagar> h(CriaForm<TF_Titulo_Pagar>());
            QVERIFY(h->CarregaTitulo(1, 12));
            if (inserindo)
                titulo(*h).Append();
            else
                titulo(*h).Edit();
            // Set in both states, so in the editing row the refusal comes from the state and not
            // from the origin that title 12 had.
            titulo(*h).FieldByName("ORIGEM").SetAsString(origem);
            QCOMPARE(h->habilitarDataEmissao(), habilitada);
            // Drops the unfinished record before the holder is destroyed, so nothing is posted.
            titulo(*h).Cancel();
        }
        tdb->exec("ROLLBACK");
    }

    // The holder creates the detail screen on its query and releases it when it goes.
    void vidaDoDetalhe() {
        // Declared outside the block to outlive the holder. A QPointer turns null when its object
        // is destroyed, so it can be tested afterwards without touching freed memory.
        QPointer<TF_Titulo_Pagar_Detalhe> detalhe;
        {
            std::unique_ptr<TF_Titulo_Pagar> h(CriaForm<TF_Titulo_Pagar>());
            // Creating the form also sets the global pointers, which must name these very objects.
            QCOMPARE(F_Titulo_Pagar, h.get());
            detalhe = h->Detalhe;
            QVERIFY(detalhe);
            QCOMPARE(F_Titulo_Pagar_Detalhe, detalhe.data());
            // The detail screen and the holder work on one and the same query, so an edit made
            // through either is an edit of the same record.
            QCOMPARE(detalhe->MainTable, h->Q_TituloPagar);
            QCOMPARE(h->MainTable.data(), h->Q_TituloPagar);
        }
        QVERIFY(!detalhe);
        // The globals must be null again once the holder is gone; otherwise later code would reach
        // a destroyed form.
        QVERIFY(!F_Titulo_Pagar);
        QVERIFY(!F_Titulo_Pagar_Detalhe);
    }
};

// Unlike the tests of the pure rules, this one needs an application object, because it creates
// real forms.
QTEST_MAIN(tst_titulo_pagar)
#include "tst_titulo_pagar.moc"
