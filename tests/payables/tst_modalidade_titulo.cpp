#include "TestDb.h"
#include "TituloNaTela.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBControls.h"
#include "framework/widgets/DialogService.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

// The payment-instruction rows of the payable detail on a title of 1000.00 (a copy of demo title
// 3 under a key of its own): the unassigned value and "Ad&iciona" after the rows open, the
// totals of rejected and paid rows, the defaults of a new row, the total against the title and
// the favoured party's document when a row is posted, and a view-only opening that writes
// nothing.
class tst_modalidade_titulo : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<TF_Titulo_Pagar> holder;
    TF_Titulo_Pagar_Detalhe* d = nullptr;
    int chave = 9100;
    int proximaLinha = 9500;

    // A fresh title of 1000.00, not settled, without rows or payments.
    int novoTitulo() {
        ++chave;
        tdb->exec(QString("INSERT INTO kerva_fin.titulo_pagar SELECT (jsonb_populate_record(t, "
                          "jsonb_build_object('sequencial_titulo_pagar', %1, 'numero_titulo', 'M%1'))).* "
                          "FROM kerva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = 3")
                      .arg(chave));
        return chave;
    }
    // A row of the title (paying bank 1, credit in account); its key.
    int linha(double valor, const QString& extra = {}) {
        const int id = ++proximaLinha;
        tdb->exec(QString("INSERT INTO kerva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                          "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                          "VALUES (%1, %2, %3, '01', 1)")
                      .arg(id)
                      .arg(chave)
                      .arg(valor));
        if (!extra.isEmpty())
            tdb->exec(QString(extra).replace("$ID", QString::number(id)));
        return id;
    }
    void rejeitada(double valor) {
        linha(valor, "WITH p AS (INSERT INTO kerva_fin.pagamento_eletronico (data) VALUES (now()) "
                     "RETURNING sequencial_pagamento) INSERT INTO kerva_fin.item_pagamento_eletronico "
                     "(sequencial_pagamento, id_titulo_pagar_modalidade, valor, retorno) "
                     "SELECT sequencial_pagamento, $ID, 1, 'R' FROM p");
    }
    void paga(double valor) {
        linha(valor, QString("INSERT INTO kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor, "
                             "id_titulo_pagar_modalidade) VALUES (%1, CURRENT_DATE, %2, $ID)")
                         .arg(chave)
                         .arg(valor));
    }
    void pagamentoSemLinha(double valor) {
        tdb->exec(QString("INSERT INTO kerva_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor) "
                          "VALUES (%1, CURRENT_DATE, %2)")
                      .arg(chave)
                      .arg(valor));
    }

    // Opens the title: as the DDA screen does (view-only) or being edited, as the holder does.
    void abre(bool somenteLeitura) {
        kt::AbreTitulo(holder, d, chave,
                       somenteLeitura ? kt::AberturaTitulo::Visualizacao : kt::AberturaTitulo::Edicao);
    }
    void fecha() { kt::FechaTitulo(holder, d, false); }
    QVariant noBanco(const QString& coluna) {
        return tdb->scalar(QString("SELECT %1 FROM kerva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                               .arg(coluna)
                               .arg(chave));
    }
    TQuery& linhas() { return *d->Q_Titulo_Modalidade; }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec("CALL kerva.pkg_kerva__set_empresa(1)");
    }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        dialogs = std::make_unique<ScriptedDialogService>();
        tdb->exec("UPDATE kerva.config_kerva SET validar_cnpj_cpf = 1");
        novoTitulo();
    }
    void cleanup() {
        if (d && (linhas().State() == dsInsert || linhas().State() == dsEdit))
            linhas().Cancel();
        fecha();
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    // The unassigned value after the rows open on an edited title: shown, saved at once, and
    // "Ad&iciona" only while something is left. Rejected rows do not count.
    void carteira_data() {
        QTest::addColumn<QList<double>>("normais");
        QTest::addColumn<double>("rejeitada");
        QTest::addColumn<double>("carteira");
        QTest::newRow("no rows") << QList<double>{} << 0.0 << 1000.0;
        QTest::newRow("one row of 600.00") << QList<double>{600} << 0.0 << 400.0;
        QTest::newRow("a rejected row does not count") << QList<double>{600} << 300.0 << 400.0;
        QTest::newRow("fully assigned") << QList<double>{600, 400} << 0.0 << 0.0;
        QTest::newRow("over-assigned, not negative") << QList<double>{600, 500} << 0.0 << 0.0;
    }
    void carteira() {
        QFETCH(QList<double>, normais);
        QFETCH(double, rejeitada);
        QFETCH(double, carteira);
        tdb->exec(
            QString(
                "UPDATE kerva_fin.titulo_pagar SET valor_carteira = 777 WHERE sequencial_titulo_pagar = %1")
                .arg(chave));
        for (double v : normais)
            linha(v);
        if (rejeitada > 0)
            this->rejeitada(rejeitada);
        abre(false);
        QCOMPARE(noBanco("valor_carteira").toDouble(), carteira);
        QCOMPARE(holder->Q_TituloPagar->State(), dsEdit);
        QCOMPARE(d->dbtValorCarteira->text(),
                 QLocale(QLocale::Portuguese, QLocale::Brazil).toString(carteira, 'f', 2));
        QCOMPARE(d->SpeedButton1->isEnabled(), carteira > 0);
        QCOMPARE(d->Adiciona2->isEnabled(), carteira > 0);
        // the favoured party is chosen only while there are no rows
        QCOMPARE(d->edtFavorecido->isEnabled(), normais.isEmpty() && rejeitada == 0);
    }

    // What was paid outside the rows: a payment of a row is left out.
    void somaPagamentosSemInstrucao() {
        linha(600);
        paga(250);
        pagamentoSemLinha(100);
        abre(true);
        QCOMPARE(d->SomaPagamentosSemInstrucao(), 100.0);
        // the history itself still lists both
        QCOMPARE(d->Q_Baixa->RecordCount(), 2);
    }

    // A view-only opening shows the free value and leaves the title's row as it was, even when
    // the stored value is out of date.
    void visualizacaoNaoGrava() {
        linha(600);
        tdb->exec(
            QString(
                "UPDATE kerva_fin.titulo_pagar SET valor_carteira = 777 WHERE sequencial_titulo_pagar = %1")
                .arg(chave));
        const QString md5 =
            QString("SELECT md5(t::text) FROM kerva_fin.titulo_pagar t WHERE sequencial_titulo_pagar = %1")
                .arg(chave);
        const QString antes = tdb->scalar(md5).toString();
        abre(true);
        QCOMPARE(d->dbtValorCarteira->text(), QStringLiteral("400,00"));
        QCOMPARE(d->ValorLivreModalidade, 400.0);
        fecha();
        QCOMPARE(tdb->scalar(md5).toString(), antes);
    }

    // Totals: a rejected row and a row a payment refers to leave the total that new rows are
    // measured against; a new row proposes what is left of the updated value.
    void totaisEPadroes() {
        linha(600);
        rejeitada(300);
        paga(250);
        abre(false);
        TQuery& tot = *d->Q_Total_Modalidade;
        QVERIFY(tot.Active());
        QCOMPARE(tot.FieldByName("VALOR_TOTAL").AsFloat(), 850.0);
        QCOMPARE(tot.FieldByName("VALOR_MODALIDADE_BAIXADA").AsFloat(), 250.0);
        QCOMPARE(linhas().FieldByName("VALOR_TOTAL_LANCADO").AsFloat(), 1150.0);
        QCOMPARE(linhas().FieldByName("VALOR_TOTAL_REJEITADO").AsFloat(), 300.0);

        tdb->exec(QString("UPDATE kerva_mat.fornecedor SET tipo_conta = '2' WHERE codigo_fornecedor = %1")
                      .arg(holder->Q_TituloPagar->FieldByName("CODIGO_FORNECEDOR").AsInteger()));
        linhas().Insert();
        const double atualizado = holder->Q_TituloPagar->FieldByName("VALOR_ATUALIZADO").AsFloat();
        QCOMPARE(linhas().FieldByName("VALOR").AsFloat(), atualizado - 600.0);
        QCOMPARE(linhas().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), chave);
        QVERIFY(linhas().FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsInteger() > 0);
        QCOMPARE(linhas().FieldByName("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
        QCOMPARE(linhas().FieldByName("DESCRICAO_MODALIDADE").AsString(),
                 QStringLiteral("Crédito Conta Corrente"));
        QCOMPARE(linhas().FieldByName("TIPO_CONTA").AsString(), QStringLiteral("2"));
        QCOMPARE(linhas().FieldByName("CODIGO_INDICE").AsInteger(), 1);
        linhas().Cancel();
    }

    // The total of the rows against the title of 1000.00 holding a row of 600.00, when a row is
    // posted; an accepted row is written with every column through the update object.
    void totalContraTitulo_data() {
        QTest::addColumn<bool>("nova");
        QTest::addColumn<double>("valor");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("second row of 500.00") << true << 500.0 << true;
        QTest::newRow("second row of 400.00") << true << 400.0 << false;
        QTest::newRow("first row changed to 1000.00") << false << 1000.0 << false;
        QTest::newRow("first row changed to 1000.01") << false << 1000.01 << true;
    }
    void totalContraTitulo() {
        QFETCH(bool, nova);
        QFETCH(double, valor);
        QFETCH(bool, recusa);
        linha(600);
        abre(false);
        if (nova) {
            linhas().Insert();
            linhas().FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
        } else {
            linhas().Edit();
        }
        linhas().FieldByName("VALOR").SetAsFloat(valor);
        dialogs->setDefaultAnswer(mrNone);
        bool abortado = false;
        try {
            linhas().Post();
        } catch (const EAbort&) {
            abortado = true;
        }
        QCOMPARE(abortado, recusa);
        if (recusa) {
            QCOMPARE(dialogs->messages(), QStringList{QStringLiteral(
                                              "O valor a pagar não pode ser maior que o valor do título!")});
            return;
        }
        linhas().ApplyUpdates();
        linhas().CommitUpdates();
        QCOMPARE(tdb->scalar(QString("SELECT sum(valor) FROM kerva_fin.titulo_pagar_modalidade "
                                     "WHERE sequencial_titulo_pagar = %1")
                                 .arg(chave))
                     .toDouble(),
                 nova ? 600.0 + valor : valor);
    }

    // The favoured party's CPF is checked only when the configuration asks for it.
    void documentoFavorecido_data() {
        QTest::addColumn<int>("validar");
        QTest::addColumn<QString>("erro");
        QTest::newRow("validar_cnpj_cpf 1") << 1 << QStringLiteral("CPF do Favorecido inválido !");
        QTest::newRow("validar_cnpj_cpf 0") << 0 << QString();
    }
    void documentoFavorecido() {
        QFETCH(int, validar);
        QFETCH(QString, erro);
        tdb->exec(QString("UPDATE kerva.config_kerva SET validar_cnpj_cpf = %1").arg(validar));
        linha(600);
        abre(false);
        linhas().Edit();
        linhas().FieldByName("RAZAO_SOCIAL_FAVORECIDO").SetAsString("Ana");
        linhas().FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
        linhas().FieldByName("CNPJ_CPF_FAVORECIDO").SetAsString("111.444.777-00");
        QString falha;
        try {
            linhas().Post();
        } catch (const Exception& e) {
            falha = e.Message();
        }
        QCOMPARE(falha, erro);
    }
};

QTEST_MAIN(tst_modalidade_titulo)
#include "tst_modalidade_titulo.moc"
