/*
 * Tests the host's helper functions, mostly against a real test database: lookups by key,
 * sequences, the clausula_in table, and helpers that inspect or rewrite a TQuery. One database is
 * created for the whole class and company 1 is selected before the first test. What a test writes
 * stays there for the tests after it, so the tables created here have names of their own and the
 * clausula_in test clears its keys itself.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Params.h"
#include "framework/data/Query.h"
#include "host/Funcoes.h"

#include <QtTest>

class tst_funcoes : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        // sessionLookups relies on this: EmpresaAtual() must return the company chosen here.
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
    }
    void cleanupTestCase() { tdb.reset(); }

    void nomeEmpresa_data() {
        QTest::addColumn<double>("empresa");
        QTest::addColumn<QString>("nome");
        // Zero and negative codes both mean all companies. A positive code without a company gives
        // an empty name instead of an error.
        QTest::newRow("all") << 0.0 << "<Todas>";
        QTest::newRow("negative") << -1.0 << "<Todas>";
        QTest::newRow("company 1") << 1.0 << "KERVA ALIMENTOS LTDA";
        QTest::newRow("unknown") << 999.0 << "";
    }
    void nomeEmpresa() {
        QFETCH(double, empresa);
        QFETCH(QString, nome);
        QCOMPARE(NomeEmpresa(empresa), nome);
    }

    void sessionLookups() {
        QCOMPARE(EmpresaAtual().toInt(), 1);
        QCOMPARE(UsuarioBanco(), QString("POSTGRES"));
        QCOMPARE(LeConfiguracao("MASCARA_CNPJ").toString(), QString("99.999.999/9999-99"));
        QVERIFY(!LogotipoEmpresa().isNull());
        // The difference may go either way, so a server clock slightly ahead or behind the
        // client's passes.
        QVERIFY(qAbs(DataServidor().secsTo(QDateTime::currentDateTime())) < 120);
    }

    void buscaValorStatement() {
        // The result is a list of SQL lines. The key value never enters the text; it stays the
        // parameter :1.
        QCOMPARE(BuscaValorSQL("KERVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""),
                 QStringList{"SELECT RAZAO_SOCIAL FROM KERVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1"});
        // The parentheses keep the extra condition together: without them an OR inside it would
        // bypass the key comparison.
        QCOMPARE(BuscaValorSQL("KERVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "UF = 'SP'"),
                 (QStringList{"SELECT RAZAO_SOCIAL FROM KERVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1",
                              "AND (UF = 'SP')"}));
        // Table and column names do go into the text, so a name that is not a plain identifier has
        // to be refused with an exception.
        QVERIFY_THROWS_EXCEPTION(Exception, BuscaValorSQL("EMPRESA; DROP TABLE X", "A", "B", ""));
    }

    void buscaValor_data() {
        QTest::addColumn<QVariant>("chave");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("found") << QVariant(1) << "" << QVariant("KERVA ALIMENTOS LTDA");
        // The key may come as text although the code is a number; "2" must still find company 2.
        QTest::newRow("text key") << QVariant("2") << "" << QVariant("KERVA AGROPECUARIA S.A.");
        QTest::newRow("condition holds") << QVariant(1) << "UF = 'SP'" << QVariant("KERVA ALIMENTOS LTDA");
        QTest::newRow("condition fails") << QVariant(1) << "UF = 'PR'" << QVariant();
        QTest::newRow("no row") << QVariant(99) << "" << QVariant();
    }
    void buscaValor() {
        QFETCH(QVariant, chave);
        QFETCH(QString, condicao);
        QFETCH(QVariant, esperado);
        const QVariant v = BuscaValor("KERVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", chave, condicao);
        // Null is compared first because a null QVariant also converts to an empty string, so
        // comparing the texts alone would not tell the two apart. Null covers both a missing row
        // and a failed condition.
        QCOMPARE(v.isNull(), esperado.isNull());
        if (!esperado.isNull())
            QCOMPARE(v.toString(), esperado.toString());
    }

    void buscaRegistroValues() {
        tdb->exec("CREATE TABLE kerva.tst_registro (id int, nome text, valor numeric(15,2), data date)");
        tdb->exec("INSERT INTO kerva.tst_registro VALUES (1, 'A', 12.5, NULL)");
        // The column list is one comma-separated string, and the values come back in that order
        // under those names.
        auto r = BuscaRegistro("kerva.tst_registro", "NOME, VALOR, DATA", "ID", 1);
        QVERIFY(r);
        QCOMPARE(r->Count(), 3);
        QCOMPARE((*r)[0].Name(), QString("NOME"));
        QCOMPARE((*r)[0].AsString(), QString("A"));
        QCOMPARE((*r)[1].DataType(), ftFloat);
        // Stored as 12.50 but read as "12,5": a decimal comma and no padding zeros. The NULL date
        // below reads as an empty string.
        QCOMPARE((*r)[1].AsString(), QString("12,5"));
        QCOMPARE((*r)[2].AsString(), QString());
        // No matching row gives a result that tests false, so callers must check it before they
        // use the values.
        QVERIFY(!BuscaRegistro("kerva.tst_registro", "NOME", "ID", 2));
    }

    void sequences() {
        const double a = ProximoSequencial("KERVA_FIN.SQ_IMPORTACAO_DDA");
        // The blanks around the name are trimmed, so this draws from the same sequence and gets
        // the very next number. The same trimming shows in the error text below, where the
        // trailing blank is gone.
        const double b = ProximoSequencial(" KERVA_FIN.SQ_IMPORTACAO_DDA ");
        QCOMPARE(b, a + 1);
        try {
            ProximoSequencial("KERVA_FIN.SQ_NAO_EXISTE ");
            QFAIL("no error");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), QString("Sequence KERVA_FIN.SQ_NAO_EXISTE não existe!"));
        }
    }

    void clausulaIn_data() {
        QTest::addColumn<QVariant>("valor");
        // Names the column of clausula_in that must receive the value. An empty name marks a type
        // that has to be refused; a 64-bit integer is one of these, although a plain int is
        // accepted.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("int") << QVariant(42) << "numero"
                             << "42";
        QTest::newRow("double") << QVariant(12.75) << "numero"
                                << "12.75";
        // A date without a time is stored as midnight of that day.
        QTest::newRow("date") << QVariant(QDate(2026, 2, 28)) << "data"
                              << "2026-02-28 00:00:00";
        QTest::newRow("string") << QVariant("O'NEIL") << "caracter"
                                << "O'NEIL";
        QTest::newRow("boolean") << QVariant(true) << ""
                                 << "";
        QTest::newRow("int64") << QVariant(qlonglong(5)) << ""
                               << "";
        QTest::newRow("null") << QVariant() << ""
                              << "";
    }
    void clausulaIn() {
        QFETCH(QVariant, valor);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        // Starts from a clean key, so rows left by an earlier data row that failed halfway cannot
        // spoil the counts.
        LimpaClausulaIn(7);
        if (coluna.isEmpty()) {
            try {
                InsereClausulaIn(7, valor);
                QFAIL("no error");
            } catch (const Exception& e) {
                QCOMPARE(e.Message(), QString("Tipo de dado inválido!"));
            }
            QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.clausula_in WHERE chave = 7").toInt(), 0);
            return;
        }
        InsereClausulaIn(7, valor);
        // A row under another key, as a control: clearing key 7 must leave it alone, so the whole
        // table then counts 1.
        InsereClausulaIn(8, 1);
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.clausula_in WHERE chave = 7").toInt(), 1);
        QCOMPARE(tdb->scalar("SELECT CAST(" + coluna + " AS text) FROM kerva.clausula_in WHERE chave = 7")
                     .toString(),
                 gravado);
        LimpaClausulaIn(7);
        QCOMPARE(tdb->scalar("SELECT count(*) FROM kerva.clausula_in").toInt(), 1);
        LimpaClausulaIn(8);
    }

    void registroAlterado() {
        tdb->exec("CREATE TABLE kerva.tst_alterado (id int, nome text)");
        tdb->exec("INSERT INTO kerva.tst_alterado VALUES (1, 'A')");
        TQuery q;
        q.SQL.Add("SELECT id, nome FROM kerva.tst_alterado");
        q.SetCachedUpdates(true);
        // A null pointer and a query that is not open are both accepted and count as unchanged.
        QVERIFY(!RegistroAlterado(nullptr));
        QVERIFY(!RegistroAlterado(&q));
        q.Open();
        QVERIFY(!RegistroAlterado(&q));
        q.Edit();
        QVERIFY(!RegistroAlterado(&q));
        // Writing the value the field already holds is no change; the comparison is by value, not
        // by whether something was assigned.
        q.FieldByName("NOME").SetAsString("A");
        QVERIFY(!RegistroAlterado(&q));
        q.FieldByName("NOME").SetAsString("B");
        QVERIFY(RegistroAlterado(&q));
        q.Cancel();
        // A new blank record counts as unchanged until a field gets a value.
        q.Append();
        QVERIFY(!RegistroAlterado(&q));
        q.FieldByName("ID").SetAsInteger(2);
        QVERIFY(RegistroAlterado(&q));
        q.Cancel();
    }

    void sqlEditing() {
        TQuery q;
        q.SQL.Add("SELECT 1 FROM kerva.dual");
        // The block starts out inside an SQL comment, with its parameter written as ::P.
        q.SQL.Add("/*X(R) WHERE a = ::P X(R)*/");
        SubstituiNoSQL(q, "kerva.dual", "kerva.config_kerva");
        QCOMPARE(q.SQL[0], QString("SELECT 1 FROM kerva.config_kerva"));
        AtivaBlocosSQL(q, {"X"}, true);
        // Activating X closes the comment right after the opening marker, so the WHERE becomes
        // live SQL, and ::P turns into :P. The query must then see one parameter.
        QCOMPARE(q.SQL[1], QString("/*X(I)*/ WHERE a = :P /*X(F)*/"));
        QCOMPARE(q.ParamCount(), 1);
    }
};

QTEST_MAIN(tst_funcoes)
#include "tst_funcoes.moc"
