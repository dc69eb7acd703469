/*
 * Runs a TBandedGrid on a real query and checks the order of rows, the filters, the footer sums
 * and the current row. Before each test a new query, data source and grid are built in that order,
 * and afterwards they are torn down in reverse, while one database serves the whole run. Tests act
 * through mouse clicks, key presses or direct calls, then compare the CODIGO values on display
 * with an expected list. The column numbers found during set-up are shared by the tests, so they
 * hold only for the set of columns built there.
 */
#include "TestDb.h"

#include "framework/data/Query.h"
#include "framework/dbcontrols/BandedGrid.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

// The banded grid as a user drives it: sorting by the captions, the filter row and the value
// list, columns kept inside their bands, footer sums over what is shown, check-box and button
// columns, the current row shared with the query.
class tst_banded_grid : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    std::unique_ptr<TQuery> q;
    std::unique_ptr<TDataSource> ds;
    std::unique_ptr<TBandedGrid> grid;
    int cNome = -1, cValor = -1, cData = -1, cMarcado = -1, cChave = -1;
    int botoes = 0;

    // Reads the hidden CODIGO of each displayed row from top to bottom, so one list shows both
    // which rows passed the filters and how they are sorted.
    QList<int> ordem() const {
        QList<int> out;
        for (int i = 0; i < grid->DisplayedRowCount(); ++i)
            out << grid->DisplayedValue(i, "CODIGO").toInt();
        return out;
    }
    // Gives a point six pixels inside the column's left edge and halfway down the strip. With
    // strips 20 high, strip 2 gives y = 20 * 2 + 10 = 50. The column is a logical number, so the
    // point follows the section when it is moved or scrolled.
    QPoint faixa(int column, int strip) const { // strip 0 bands, 1 captions, 2 filter row
        TBandedHeader* h = grid->Header();
        return QPoint(h->sectionViewportPosition(column) + 6,
                      h->StripHeight() * strip + h->StripHeight() / 2);
    }
    void clicaCabecalho(int column, int strip) {
        QTest::mouseClick(grid->Header()->viewport(), Qt::LeftButton, {}, faixa(column, strip));
    }

private Q_SLOTS:
    // Runs once, before the first init, whereas init and cleanup run around each test function and
    // each data row.
    void initTestCase() { tdb = std::make_unique<kt::TestDatabase>(); }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        q = std::make_unique<TQuery>();
        // Four rows picked for their edge cases: code 2 has no value, code 3 has neither date nor
        // key, and the names mix accents and capitals so that plain byte order would sort them
        // differently.
        q->SQL.Add(
            "SELECT * FROM (VALUES (1, 'Crédito', CAST(10.50 AS numeric(15,2)), DATE '2024-01-03', 1, 7),"
            " (2, 'banco', NULL, DATE '2024-01-01', 0, 8), (3, 'Álamo', 2.25, NULL, 1, NULL),"
            " (4, 'credito real', 100.00, DATE '2024-01-02', 0, 9))"
            " AS t (codigo, nome, valor, data, marcado, chave)");
        q->SetCachedUpdates(true); // edits stay in the cache, as on the screens' lists
        q->Open();
        ds = std::make_unique<TDataSource>(q.get());
        grid = std::make_unique<TBandedGrid>();
        grid->SetDataSource(ds.get());
        const int a = grid->AddBand("Dados", QColor(219, 219, 183));
        const int b = grid->AddBand("Valores", QColor(167, 243, 186));
        // Hidden from the user but still readable by field name, which is how the tests identify
        // rows.
        grid->AddColumn(a, "CODIGO", "Código").Visible = false;
        cNome = grid->ColumnOfField("NOME");
        grid->AddColumn(a, "NOME", "Nome");
        grid->AddColumn(a, "DATA", "Data");
        // The pattern is written with a comma for thousands and a point for decimals; the text
        // comes out with the separators swapped, as in 499.500,00.
        grid->AddColumn(b, "VALOR", "Valor").DisplayFormat = "##,###,##0.00";
        TColumn& marcado = grid->AddColumn(b, "MARCADO");
        marcado.Kind = ckCheckBox;
        TColumn& chave = grid->AddColumn(b, "CHAVE", "Chave");
        chave.Kind = ckButton;
        chave.ReadOnly = true;
        // Counts presses; the column is read-only, yet its button still responds.
        chave.OnButtonClick = [this](TColumn&) { ++botoes; };
        grid->ApplyColumns();
        grid->AddFooterSum("VALOR", "##,###,##0.00");
        // These numbers serve both as logical header sections and as proxy model columns, so they
        // are looked up once all the columns are in place.
        cNome = grid->ColumnOfField("NOME");
        cValor = grid->ColumnOfField("VALOR");
        cData = grid->ColumnOfField("DATA");
        cMarcado = grid->ColumnOfField("MARCADO");
        cChave = grid->ColumnOfField("CHAVE");
        botoes = 0;
        grid->resize(900, 300);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    }
    void cleanup() {
        // The grid was given a raw pointer to the data source, and the source one to the query, so
        // each user goes before what it points to.
        grid.reset();
        ds.reset();
        q.reset();
    }

    void ordenacao_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("sentido");
        QTest::addColumn<QList<int>>("esperado");
        QTest::newRow("number, empty first") << "VALOR" << int(Qt::AscendingOrder) << QList<int>{2, 3, 1, 4};
        QTest::newRow("number descending") << "VALOR" << int(Qt::DescendingOrder) << QList<int>{4, 1, 3, 2};
        // Álamo, banco, Crédito, credito real: accents and capitals do not count, and the shorter
        // of two names with the same start comes first.
        QTest::newRow("text without case or accents")
            << "NOME" << int(Qt::AscendingOrder) << QList<int>{3, 2, 1, 4};
        QTest::newRow("date") << "DATA" << int(Qt::AscendingOrder) << QList<int>{3, 2, 4, 1};
        QTest::newRow("none: as the query gives")
            << QString() << int(Qt::AscendingOrder) << QList<int>{1, 2, 3, 4};
    }
    void ordenacao() {
        QFETCH(QString, campo);
        QFETCH(int, sentido);
        QFETCH(QList<int>, esperado);
        // Starts from 4, 1, 2, 3, an order no data row expects, so the next call must really
        // change it. Without this the "none" row would pass even if -1 did not remove a sort.
        grid->SortBy(grid->ColumnOfField("NOME"), Qt::DescendingOrder);
        grid->SortBy(campo.isEmpty() ? -1 : grid->ColumnOfField(campo), Qt::SortOrder(sentido));
        QCOMPARE(ordem(), esperado);
        // the query keeps its rows: displayed position -> query row
        QCOMPARE(q->cell(grid->DisplayedRecord(0), 0).toInt(), esperado.first());
    }

    void cliqueNoTituloOrdena() {
        clicaCabecalho(cValor, 0); // the band caption only shows
        QCOMPARE(grid->SortColumn(), -1);
        clicaCabecalho(cValor, 1);
        QCOMPARE(ordem(), (QList<int>{2, 3, 1, 4}));
        // A second click on the same caption turns the order round.
        clicaCabecalho(cValor, 1);
        QCOMPARE(ordem(), (QList<int>{4, 1, 3, 2}));
    }

    void filtroDeTexto() {
        clicaCabecalho(cNome, 2);
        QLineEdit* editor = grid->Header()->FilterEditor();
        QVERIFY(editor);
        // every key typed counts: the editor keeps the focus while the list narrows
        grid->window()->activateWindow();
        // A widget gets the application's focus only in an active window; without the wait
        // focusWidget could be null in the loop below.
        QVERIFY(QTest::qWaitForWindowActive(grid->window()));
        editor->setFocus();
        for (const char c : QByteArrayLiteral("CREDITO")) {
            // Each key goes to whatever holds the focus at that moment, as with a real keyboard,
            // so a filter pass that stole the focus would be caught at the next letter.
            QWidget* alvo = QApplication::focusWidget();
            QCOMPARE(alvo, static_cast<QWidget*>(editor));
            QVERIFY(editor->isVisible());
            QTest::keyClick(alvo, c);
            QApplication::processEvents();
        }
        QCOMPARE(grid->Header()->FilterEditor(), editor);
        QCOMPARE(ordem(), (QList<int>{1, 4})); // "Crédito" and "credito real"
        // 10,50 from code 1 plus 100,00 from code 4.
        QCOMPARE(grid->FooterText(cValor), QStringLiteral("110,50"));
        QCOMPARE(grid->FilterDescription(), QStringLiteral("Nome contém 'CREDITO'"));
        // Esc closes the editor and keeps what was typed
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!grid->Header()->FilterEditor());
        QCOMPARE(ordem(), (QList<int>{1, 4}));
        QToolButton* limpar = grid->findChild<QToolButton*>("FilterClear");
        QVERIFY(limpar->isVisible());
        QTest::mouseClick(limpar, Qt::LeftButton);
        QCOMPARE(ordem(), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!grid->Filtered());
        QCOMPARE(grid->FooterText(cValor), QStringLiteral("112,75"));
    }

    void filtroDeCaixaDeMarcacao() {
        // all -> ticked -> unticked -> all
        clicaCabecalho(cMarcado, 2);
        QCOMPARE(ordem(), (QList<int>{1, 3}));
        clicaCabecalho(cMarcado, 2);
        QCOMPARE(ordem(), (QList<int>{2, 4}));
        // Code 2 has no value and adds nothing, so only code 4 counts.
        QCOMPARE(grid->FooterText(cValor), QStringLiteral("100,00"));
        clicaCabecalho(cMarcado, 2);
        QCOMPARE(ordem(), (QList<int>{1, 2, 3, 4}));
    }

    void listaDeValores() {
        // Distinct values in date order, not text order, with the empty one first.
        QCOMPARE(grid->ColumnValues(cData), (QStringList{"", "01/01/2024", "02/01/2024", "03/01/2024"}));
        TGridValueFilterDialog dialog(grid.get(), cData);
        QCOMPARE(dialog.List()->count(), 4);
        dialog.List()->item(0)->setCheckState(Qt::Unchecked); // the empty date
        dialog.List()->item(3)->setCheckState(Qt::Unchecked);
        dialog.Apply();
        // Without the empty date (code 3) and 03/01/2024 (code 1), codes 2 and 4 remain.
        QCOMPARE(ordem(), (QList<int>{2, 4}));
        // a second filter narrows further
        grid->SetColumnFilterText(cNome, "real");
        QCOMPARE(ordem(), (QList<int>{4}));
        grid->ClearColumnFilter(cData);
        // Still one row, because the name filter stays in force when the date filter goes.
        QCOMPARE(ordem(), (QList<int>{4}));
        grid->ClearFilters();
        QCOMPARE(ordem(), (QList<int>{1, 2, 3, 4}));
    }

    void colunaFicaNaSuaFaixa() {
        TBandedHeader* h = grid->Header();
        const int nome = h->visualIndex(cNome);
        const int valor = h->visualIndex(cValor);
        // moveSection takes visual positions, while cNome and the others are logical numbers,
        // hence the visualIndex calls.
        h->moveSection(nome, valor); // into the other band: refused
        QCOMPARE(h->visualIndex(cNome), nome);
        h->moveSection(h->visualIndex(cData), nome); // inside its band
        QVERIFY(h->visualIndex(cData) < h->visualIndex(cNome));
        QCOMPARE(grid->VisibleColumns(), (QList<int>{cData, cNome, cValor, cMarcado, cChave}));
    }

    // Scrolling sideways step by step leaves on screen what a full repaint draws: the band
    // captions, centred on the part of each band in sight, are not painted over old copies.
    void faixasAoRolarDeLado() {
        // Four columns of 220 make 880 pixels in a grid 360 wide, which leaves well over 200 to
        // scroll.
        for (int c : {cNome, cData, cValor, cChave})
            grid->View()->setColumnWidth(c, 220);
        grid->resize(360, 200);
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QScrollBar* barra = grid->View()->horizontalScrollBar();
        QVERIFY(barra->maximum() > 200);
        TBandedHeader* h = grid->Header();
        const QRect faixas(h->viewport()->mapTo(grid.get(), QPoint(0, 0)),
                           QSize(h->viewport()->width(), h->StripHeight()));
        for (int passo = 0; passo <= barra->maximum(); passo += 37) {
            barra->setValue(passo);
            // Lets the pending paint reach the screen before it is captured.
            QTest::qWait(20);
            // Takes the pixels really on screen, including those shifted by scrolling, whereas
            // grab below has the widget draw itself afresh.
            const QImage tela = grid->screen()->grabWindow(grid->winId()).toImage().copy(faixas);
            const QImage redesenho = grid->grab(faixas).toImage();
            // Both images are brought to one format first, since the two captures may differ in
            // format while showing the same picture.
            QVERIFY2(tela.convertToFormat(QImage::Format_RGB32) ==
                         redesenho.convertToFormat(QImage::Format_RGB32),
                     qPrintable(QStringLiteral("scrolled to %1").arg(passo)));
        }
    }

    void somasAcompanhamAsLinhas() {
        QCOMPARE(grid->FooterSum(cValor).value(), 112.75);
        // No footer sum was added for NOME, so the result is empty rather than zero.
        QVERIFY(!grid->FooterSum(cNome));
        QVERIFY(q->Locate("CODIGO", 2));
        q->Edit();
        q->FieldByName("VALOR").SetAsFloat(0.01);
        q->Post();
        // The empty value of code 2 becomes 0,01, so 112,75 grows to 112,76 once the row is
        // posted.
        QCOMPARE(grid->FooterText(cValor), QStringLiteral("112,76"));
        q->Close();
        QCOMPARE(grid->FooterText(cValor), QString());
    }

    void linhaAtualCompartilhada() {
        grid->SortBy(cValor, Qt::DescendingOrder);
        QVERIFY(q->Locate("CODIGO", 3));
        QCOMPARE(grid->View()->currentIndex().row(), 2); // 4, 1, 3, 2
        // The other direction: moving in the view moves the query to the top row, code 4.
        grid->View()->setCurrentIndex(grid->Proxy()->index(0, cNome));
        QCOMPARE(q->FieldByName("CODIGO").AsInteger(), 4);
    }

    void caixaDeMarcacaoEBotao() {
        grid->SortBy(-1);
        QTableView* v = grid->View();
        // With no sort, displayed row 1 is code 2, whose box starts unticked.
        const QRect marcado = v->visualRect(grid->Proxy()->index(1, cMarcado));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, marcado.center());
        QCOMPARE(q->FieldByName("CODIGO").AsInteger(), 2);
        QCOMPARE(q->FieldByName("MARCADO").AsInteger(), 1);
        q->Post();
        grid->Columns(cMarcado).ReadOnly = true; // a read-only box only shows
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, marcado.center());
        // A click that took effect would have turned the 1 back to 0.
        QCOMPARE(q->FieldByName("MARCADO").AsInteger(), 1);

        v->setCurrentIndex(grid->Proxy()->index(0, cChave));
        QTest::keyClick(v, Qt::Key_F3);
        QCOMPARE(botoes, 1);
        const QRect chave = v->visualRect(grid->Proxy()->index(0, cChave));
        // Aims four pixels inside the cell's right edge, where the click presses the button.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(chave.right() - 4, chave.center().y()));
        QCOMPARE(botoes, 2);
        v->setCurrentIndex(grid->Proxy()->index(0, cNome));
        QTest::keyClick(v, Qt::Key_F3); // F3 elsewhere presses nothing
        QCOMPARE(botoes, 2);
    }

    void cemMilLinhas() {
        // a list of the size the screen must take: sorted, filtered and summed over every row
        q->Close();
        q->SQL.Clear();
        // Same field names as the first query, so the columns and the footer sum set up in init
        // still apply.
        q->SQL.Add(
            "SELECT g AS codigo, 'NOME ' || g AS nome, CAST(g % 1000 AS numeric(15,2)) / 100 AS valor, "
            "DATE '2024-01-01' + g % 365 AS data, g % 2 AS marcado, g AS chave "
            "FROM generate_series(1, 100000) g");
        q->Open();
        QCOMPARE(grid->DisplayedRowCount(), 100000);
        // Values run from 0,00 to 9,99 and repeat every 1000 rows; one run sums to 4.995,00 and
        // there are 100 runs.
        QCOMPARE(grid->FooterText(cValor), QStringLiteral("499.500,00"));
        grid->SortBy(cValor, Qt::DescendingOrder);
        QCOMPARE(grid->DisplayedValue(0, "VALOR").toDouble(), 9.99);
        grid->SetColumnFilterText(cNome, "NOME 9999");
        QCOMPARE(ordem().size(), 11); // 9999 and 99990..99999
        // 9,99 for 9999, plus 9,90 to 9,99 for the other ten, which make 99,45.
        QCOMPARE(grid->FooterText(cValor), QStringLiteral("109,44"));
    }
};

QTEST_MAIN(tst_banded_grid)
#include "tst_banded_grid.moc"
