/*
 * Drives the similar-title dialog against a table of five titles made in initTestCase. cria gives
 * the form its two queries, one for titles open at exactly 100 and one for those from 95 to 105
 * other than 100, and opens them before the dialog is shown. mostra then runs the modal loop and
 * lets a callback click and type inside it. Values copied out in the callback are compared once
 * the dialog has closed.
 */
#include "TestDb.h"

#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/widgets/ToolBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The similar-title dialog over two lists of a small table of its own, one name holding a quote.
class tst_similaridade : public QObject {
    Q_OBJECT
    std::unique_ptr<kt::TestDatabase> tdb;

    static QString sql(const QString& condicao) {
        // The aliases are the names offered in the field box. The inner SELECT makes them usable
        // in the outer WHERE, and the search can add one more condition on them at the end of the
        // statement.
        return "SELECT tmp.* FROM (SELECT id \"Chave Título\", numero \"N° Titulo\", 'R$1,00' \"Valor\", "
               "nome "
               "\"Razão Social Fornecedor\", nome \"Nome Fantasia Fornecedor\", aberto \"Valor Aberto\", "
               "CAST(id AS TEXT) \"ROWID\" FROM kerva.tst_titulo) tmp WHERE " +
               condicao;
    }
    std::unique_ptr<TF_PesquisaTitulosComSimilaridade> cria() {
        std::unique_ptr<TF_PesquisaTitulosComSimilaridade> d(CriaForm<TF_PesquisaTitulosComSimilaridade>());
        d->Q_Correspondentes.SQL.Clear();
        d->Q_Correspondentes.SQL.Add(sql("\"Valor Aberto\" = 100"));
        d->Q_Similares.SQL.Clear();
        d->Q_Similares.SQL.Add(sql("\"Valor Aberto\" BETWEEN 95 AND 105 AND \"Valor Aberto\" <> 100"));
        d->Q_Correspondentes.Open();
        d->Q_Similares.Open();
        return d;
    }
    static QList<int> chaves(TQuery& q) {
        QList<int> out;
        // Column 0 is the id, under the alias "Chave Título".
        for (int i = 0; i < q.rowCount(); ++i)
            out << q.cell(i, 0).toInt();
        return out;
    }
    // Runs `acao` once the dialog is on screen, then shows it modally; returns the dialog's result.
    int mostra(TF_PesquisaTitulosComSimilaridade* d, std::function<void()> acao) {
        // exec blocks, so the action has to come from a timer inside the modal loop. The action
        // must close the dialog itself, or exec does not return.
        auto* t = new QTimer(this);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [t, d, acao] {
            if (d->isVisible()) {
                // Stopped before the action, which may let further events through and must run
                // only once; deleteLater because this is the timer's own slot.
                t->stop();
                t->deleteLater();
                d->activateWindow();
                QApplication::setActiveWindow(d);
                acao();
            }
        });
        t->start();
        return d->exec();
    }

private Q_SLOTS:
    void initTestCase() {
        tdb = std::make_unique<kt::TestDatabase>();
        tdb->exec(
            "CREATE TABLE kerva.tst_titulo (id numeric(10), numero varchar(20), nome varchar(60), aberto "
            "numeric(15,2))");
        // Titles 1 to 3 match exactly at 100, while 4 at 103 and 5 at 97 are similar. Only 2 and 4
        // hold AGRO in capitals; the doubled quote in D''Ávila is one quote in the data.
        tdb->exec("INSERT INTO kerva.tst_titulo VALUES (1, 'NF-1', 'Agro Sul', 100), (2, 'NF-2', 'AGRO "
                  "NORTE', 100), "
                  "(3, 'NF-3', 'D''Ávila Rações', 100), (4, 'NF-4', 'AGRO SUL', 103), (5, 'NF-5', 'D''Ávila "
                  "Rações', 97)");
    }
    void cleanupTestCase() { tdb.reset(); }

    void showLaysOutToolBarAndSearchPanel() {
        auto d = cria();
        QStringList campos;
        QString operador;
        QList<int> posicoes;
        mostra(d.get(), [&] {
            for (int i = 0; i < d->ComboBox1->count(); ++i)
                campos << d->ComboBox1->itemText(i);
            operador = d->ComboBox2->currentText();
            // The positions in the tool bar layout, collected in the order the buttons must stand.
            for (QToolButton* b : {d->BotaoOK(), d->BotaoCancela(), d->BotaoLocaliza()})
                posicoes << d->findChild<QWidget*>("ToolBar1")->layout()->indexOf(b);
            QVERIFY(d->findChild<QFrame*>("Panel1")->isVisible());
            QVERIFY(!d->findChild<QToolButton*>("b_imprime")->isVisible());
            d->BotaoCancela()->click();
        });
        QCOMPARE(campos, (QStringList{"Chave Título", "N° Titulo", "Valor", "Razão Social Fornecedor",
                                      "Nome Fantasia Fornecedor", "Valor Aberto"}));
        QCOMPARE(operador, QString("Contendo"));
        QVERIFY(posicoes[0] < posicoes[1] && posicoes[1] < posicoes[2]); // OK, Cancela, Localizar
        QVERIFY(d->Result.isNull());
    }

    // The one condition narrows both lists; an empty word gives back the caller's lists.
    void search_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<bool>("minusculas");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QList<int>>("correspondentes");
        QTest::addColumn<QList<int>>("similares");
        // Under upper case the word becomes AGRO and the names are matched as stored, so 2 "AGRO
        // NORTE" and 4 "AGRO SUL" are found and 1 "Agro Sul" is not.
        QTest::newRow("lower-case word under upper case")
            << "Razão Social Fornecedor"
            << "Contendo" << false << "agro" << QList<int>{2} << QList<int>{4};
        // The reverse: agro in small letters begins none of the names.
        QTest::newRow("lower case") << "Razão Social Fornecedor"
                                    << "Iniciado" << true << "AGRO" << QList<int>{} << QList<int>{};
        QTest::newRow("quote") << "Nome Fantasia Fornecedor"
                               << "Contendo" << false << "'á" << QList<int>{3} << QList<int>{5};
        // A key is matched as text here: of 1 to 5 only 4 ends in 4.
        QTest::newRow("numeric column") << "Chave Título"
                                        << "Finalizado" << false << "4" << QList<int>{} << QList<int>{4};
        QTest::newRow("comparison") << "Valor Aberto"
                                    << ">=" << false << "100" << QList<int>{1, 2, 3} << QList<int>{4};
        // The word is blanks only, which counts as empty.
        QTest::newRow("empty word restores")
            << "N° Titulo"
            << "=" << false << "   " << QList<int>{1, 2, 3} << QList<int>{4, 5};
    }
    void search() {
        QFETCH(QString, campo);
        QFETCH(QString, operador);
        QFETCH(bool, minusculas);
        QFETCH(QString, palavra);
        QFETCH(QList<int>, correspondentes);
        QFETCH(QList<int>, similares);
        auto d = cria();
        const QString original = d->Q_Similares.SQL.Text();
        QList<int> c, s;
        QString depois;
        mostra(d.get(), [&] {
            d->ComboBox1->setCurrentText(campo);
            d->ComboBox2->setCurrentText(operador);
            if (minusculas)
                d->RadioMinuscula->click();
            d->Word_Search->setText("9");
            d->BotaoLocaliza()->click(); // an earlier search never adds up
            d->Word_Search->setText(palavra);
            QTest::keyClick(d->Word_Search, Qt::Key_Return);
            c = chaves(d->Q_Correspondentes);
            s = chaves(d->Q_Similares);
            depois = d->Q_Similares.SQL.Text();
            d->BotaoCancela()->click();
        });
        QCOMPARE(c, correspondentes);
        QCOMPARE(s, similares);
        // The condition comes after the caller's statement and takes at most one line, so the one
        // for the word 9 has been replaced and not kept beside the new one.
        QVERIFY(depois.startsWith(original));
        QVERIFY(depois.count('\n') <= original.count('\n') + 1);
    }

    void radioButtonsExcludeEachOther() {
        auto d = cria();
        mostra(d.get(), [&] {
            d->RadioMinuscula->click();
            QVERIFY(d->RadioMinuscula->isChecked() && !d->RadioMaiuscula->isChecked());
            d->RadioMaiuscula->click();
            QVERIFY(d->RadioMaiuscula->isChecked() && !d->RadioMinuscula->isChecked());
            d->BotaoCancela()->click();
        });
    }

    // OK takes the list that has the focus, whatever was selected in the other one.
    void okTakesTheFocusedList_data() {
        QTest::addColumn<bool>("naCorrespondente");
        QTest::addColumn<int>("chave");
        QTest::newRow("Correspondentes") << true << 2;
        QTest::newRow("Similares") << false << 5;
    }
    void okTakesTheFocusedList() {
        QFETCH(bool, naCorrespondente);
        QFETCH(int, chave);
        auto d = cria();
        const int r = mostra(d.get(), [&] {
            // Both lists are moved off their first row, to 5 and to 2, so the key returned shows
            // which list was read.
            d->Q_Similares.Last();
            d->Q_Correspondentes.SetRecNo(2);
            (naCorrespondente ? d->grd_Correspondente : d->grd_Similares)->setFocus();
            d->BotaoOK()->click();
        });
        QCOMPARE(r, int(QDialog::Accepted));
        QCOMPARE(d->Result.toInt(), chave);
    }

    void escCancels() {
        auto d = cria();
        // No button is clicked: the key alone closes the dialog, with Result left null.
        const int r = mostra(d.get(), [&] { QTest::keyClick(d.get(), Qt::Key_Escape); });
        QCOMPARE(r, int(QDialog::Rejected));
        QVERIFY(d->Result.isNull());
    }
};

QTEST_MAIN(tst_similaridade)
#include "tst_similaridade.moc"
