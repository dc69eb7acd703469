/*
 * Runs ExportaGridExcel on a small sorted grid while a scripted dialog service answers in place of
 * the user. init() builds the query, data source, grid and dialogs anew for each test; a test
 * queues its answers, starts the export and then checks the recorded dialogs, the files on disk or
 * the exception. cleanup() also fails a test when the service lists unexpected dialogs. The
 * database is shared by all tests and has to exist before init() opens the query. FormatoExcel is
 * checked by itself at the end.
 */
#include "TestDb.h"

#include "framework/core/Exceptions.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/BandedGrid.h"
#include "framework/widgets/DialogService.h"
#include "host/ExportaGrid.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The grid export as the user gets it: the save dialog, the overwrite question, the file read
// back by independent readers (xlsx2csv, Spreadsheet::ParseExcel) with the rows in the order and
// filter shown.
class tst_exporta_grid : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::TestDatabase> tdb;
    // The source is built on a raw pointer to the query and the grid on one to the source. Build
    // them in this order and release them in reverse, as cleanup() does, so that none outlives
    // what it points to.
    std::unique_ptr<TQuery> q;
    std::unique_ptr<TDataSource> ds;
    std::unique_ptr<TBandedGrid> grid;
    std::unique_ptr<ScriptedDialogService> dialogs;
    // Not released in cleanup(): the next init() replaces it, and QTemporaryDir removes its folder
    // when destroyed.
    std::unique_ptr<QTemporaryDir> dir;

    // A reader that fails or takes over two minutes only logs a warning. The caller still gets
    // whatever was printed, so the failure shows up in its comparison.
    static QString run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            qWarning() << program << p.readAllStandardError();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // KERVA_ROOT wins when it is set; otherwise the script is looked up under the source folder
    // fixed at build time.
    static QString readXls(const QString& file) {
        return run(QDir(qEnvironmentVariable("KERVA_ROOT", KERVA_SOURCE_DIR)).filePath("scripts/read-xls"),
                   {file});
    }
    // "cell<TAB>sheet<TAB>row<TAB>col" -> the rest of the line
    static QMap<QString, QStringList> cells(const QString& out) {
        // A line "cell, 0, 2, 1, Numeric, 1234.56, ..." (split by tabs) is stored under "2,1" with
        // the list starting at "Numeric". The sheet number is not part of the key, so cells of a
        // second sheet would overwrite those of the first.
        QMap<QString, QStringList> m;
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split('\t');
            if (f[0] == "cell")
                m[f[2] + "," + f[3]] = f.mid(4);
        }
        return m;
    }

    // Answers are queued before the call because the export asks its questions while it runs:
    // first the file, then the closing message. Only for exports expected to succeed on a new
    // file.
    QString exporta(const QString& name) {
        const QString path = dir->filePath(name);
        dialogs->answerFile(path).answer(mrOk);
        ExportaGridExcel(*grid);
        return path;
    }

private Q_SLOTS:
    void initTestCase() { tdb = std::make_unique<kt::TestDatabase>(); }
    void cleanupTestCase() { tdb.reset(); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogService>();
        q = std::make_unique<TQuery>();
        // Each row brings a case: accented text, a NULL date and a NULL name. None of the values
        // repeat in VALOR, so the sort below has just one possible result.
        q->SQL.Add(
            "SELECT * FROM (VALUES (1, 'Ação Ótima', CAST(1234.56 AS numeric(15,2)), DATE '2024-03-05', 1),"
            " (2, 'beta', 0.10, NULL, 0), (3, NULL, 99999.99, DATE '2024-12-31', 1))"
            " AS t (codigo, nome, valor, data, marcado)");
        q->Open();
        q->FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
        ds = std::make_unique<TDataSource>(q.get());
        grid = std::make_unique<TBandedGrid>();
        grid->SetDataSource(ds.get());
        const int id = grid->AddBand("Identificação", QColor(219, 219, 183));
        const int val = grid->AddBand("Valores", QColor(180, 217, 254));
        // The hidden column must not reach the file, so in the exported sheet Nome is column 0 and
        // Valor is column 1.
        grid->AddColumn(id, "CODIGO", "Código").Visible = false;
        grid->AddColumn(id, "NOME", "Nome");
        grid->AddColumn(val, "VALOR", "Valor");
        grid->AddColumn(val, "DATA", "Data");
        grid->AddColumn(val, "MARCADO").Kind = ckCheckBox;
        grid->ApplyColumns();
        // Descending by VALOR gives the codes 3, 1, 2. This differs from the query's order, so an
        // export that ignored the grid's sorting would be noticed.
        grid->SortBy(grid->ColumnOfField("VALOR"), Qt::DescendingOrder);
    }
    void cleanup() {
        grid.reset();
        ds.reset();
        q.reset();
        // A failure returns at once and skips the reset below; the next init() replaces the
        // service anyway.
        QVERIFY2(dialogs->unexpected().isEmpty(), qPrintable(dialogs->unexpected().join('\n')));
        dialogs.reset();
    }

    void xlsxLidoDeVolta() {
        const QString path = exporta("grid.xlsx");
        QCOMPARE(dialogs->messages(), QStringList{"Exportação do grid concluída."});
        QCOMPARE(dialogs->last().type, mtInformation);
        // records() holds the file dialog as well as the messages, in the order shown, while
        // messages() holds only the texts of the messages.
        const TFileDialogOptions& o = dialogs->records().first().options;
        QCOMPARE(o.filter, QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
        QCOMPARE(o.title, QStringLiteral("Exportar dados do grid"));
        QCOMPARE(o.defaultExt, QStringLiteral("Null"));
        // A band caption stands over its first column and leaves the others blank. MARCADO was
        // added without a caption, NULLs come out empty, and 0.10 reads as 0.1 because the cell
        // holds a number, not formatted text.
        QCOMPARE(run("xlsx2csv", {"-f", "%d/%m/%Y", path}), QStringLiteral("Identificação,Valores,,\n"
                                                                           "Nome,Valor,Data,\n"
                                                                           ",99999.99,31/12/2024,1\n"
                                                                           "Ação Ótima,1234.56,05/03/2024,1\n"
                                                                           "beta,0.1,,0\n"));
    }

    void xlsLidoDeVolta() {
        // Only "Ação Ótima" passes the filter, so the sheet has its data in row 2 alone, below the
        // band and caption rows.
        grid->SetColumnFilterText(grid->ColumnOfField("NOME"), "acao"); // accents and case ignored
        const QString path = exporta("grid.xls");
        const auto c = cells(readXls(path));
        // band row, captions, one row: Nome, Valor, Data, marcado
        QCOMPARE(c.value("0,0").value(2), QStringLiteral("Identificação"));
        QCOMPARE(c.value("0,1").value(2), QStringLiteral("Valores"));
        QCOMPARE(c.value("1,0").value(2), QStringLiteral("Nome"));
        QCOMPARE(c.value("1,2").value(2), QStringLiteral("Data"));
        QCOMPARE(c.value("2,0").mid(0, 2), (QStringList{"Text", "Ação Ótima"}));
        QCOMPARE(c.value("2,1").value(0), QStringLiteral("Numeric"));
        QCOMPARE(c.value("2,1").value(1).toDouble(), 1234.56);
        // The grid's mask "##,###,##0.00" arrives in the cell as the equivalent Excel format.
        QCOMPARE(c.value("2,1").value(3), QStringLiteral("#,##0.00"));
        QCOMPARE(c.value("2,2").value(0), QStringLiteral("Date"));
        QCOMPARE(c.value("2,2").value(2), QStringLiteral("05/03/2024"));
        QCOMPARE(c.value("2,3").value(1), QStringLiteral("1"));
        QVERIFY(!c.contains("3,0"));                             // the filtered rows stay out
        QVERIFY(readXls(path).contains("merge\t0\t0\t1\t0\t3")); // "Valores" over its three columns
    }

    void arquivoExistente_data() {
        QTest::addColumn<int>("resposta");
        QTest::newRow("keeps it") << int(mrNo);
        QTest::newRow("replaces it") << int(mrYes);
    }
    void arquivoExistente() {
        QFETCH(int, resposta);
        const QString path = dir->filePath("existe.xlsx");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Exactly five bytes, so a size of 5 after the export means that the old file was kept.
        f.write("antes");
        f.close();
        dialogs->answerFile(path).answer(resposta);
        // Only a replacement goes on to the closing message and needs a second answer; after No
        // the question stays the only message.
        if (resposta == mrYes)
            dialogs->answer(mrOk);
        ExportaGridExcel(*grid);
        QCOMPARE(dialogs->messages().first(), QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
        // Index 0 is the file dialog, so the question is the second record.
        QCOMPARE(dialogs->records()[1].type, mtConfirmation);
        QCOMPARE(dialogs->records()[1].buttons, mbYesNo);
        QCOMPARE(QFileInfo(path).size() == 5, resposta == mrNo);
        QCOMPARE(dialogs->messages().size(), resposta == mrNo ? 1 : 2);
    }

    void cancelado() {
        // An empty path stands for a cancelled dialog: no message may follow and no file may
        // appear.
        dialogs->answerFile(QString());
        ExportaGridExcel(*grid);
        QCOMPARE(dialogs->records().size(), 1);
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void extensaoNaoSuportada_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("other extension") << "planilha.csv";
    }
    void extensaoNaoSuportada() {
        QFETCH(QString, nome);
        // No message answer is queued, as the export has to throw before it reports anything.
        dialogs->answerFile(dir->filePath(nome));
        try {
            ExportaGridExcel(*grid);
            QFAIL("no error");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), QStringLiteral("Extensão de arquivo não suportada!"));
        }
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    // A name typed without extension takes the file type chosen in the dialog; the next export
    // starts in the folder of this one.
    void semExtensaoTomaOTipoEscolhido_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QByteArray>("assinatura");
        // The first bytes are checked as well as the name, so a file with the right extension but
        // the other format fails. An xlsx is a ZIP package, which starts with "PK".
        QTest::newRow("Excel XLSX") << 0 << "planilha.xlsx" << QByteArray("PK");
        QTest::newRow("Excel XLS") << 1 << "planilha.xls" << QByteArray("\xD0\xCF\x11\xE0");
    }
    void semExtensaoTomaOTipoEscolhido() {
        QFETCH(int, tipo);
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, assinatura);
        QDir(dir->path()).mkdir("sub");
        // tipo is the zero-based position in the dialog's filter list, where XLSX comes first and
        // XLS second.
        dialogs->answerFile(dir->filePath("sub/planilha"), tipo).answer(mrOk);
        // The suggested name ends in .xlsx in both rows, yet the second must give .xls: the chosen
        // type decides, not the suggestion.
        ExportaGridExcel(*grid, "DDA EMPRESA 2001-06-01.xlsx");
        QCOMPARE(dialogs->records().first().options.fileName, QStringLiteral("DDA EMPRESA 2001-06-01.xlsx"));
        QCOMPARE(dialogs->messages(), QStringList{"Exportação do grid concluída."});
        QFile f(dir->filePath("sub/" + arquivo));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(assinatura.size()) == assinatura);

        // Drops the first export's records. The second export is cancelled, since only the folder
        // its dialog opens in matters; that folder is remembered between calls.
        dialogs->clear();
        dialogs->answerFile(QString());
        ExportaGridExcel(*grid);
        QCOMPARE(dialogs->last().options.initialDir, dir->filePath("sub"));
    }

    void pastaQueNaoRecebe_data() {
        QTest::addColumn<QString>("extensao");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls";
    }
    void pastaQueNaoRecebe() {
        QFETCH(QString, extensao);
        // a "folder" that is a file: not even root can write into it
        QFile f(dir->filePath("arquivo"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        dialogs->answerFile(dir->filePath("arquivo/grid." + extensao));
        try {
            ExportaGridExcel(*grid);
            QFAIL("no error");
        } catch (const Exception& e) {
            // The error has to name the path, so that the user can tell which file could not be
            // written.
            QVERIFY2(e.Message().contains("arquivo/grid." + extensao), qPrintable(e.Message()));
        }
        // Nothing may be left behind next to the blocking file, not even a partial export.
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"arquivo"});
        QVERIFY(dialogs->messages().isEmpty()); // no "concluída"
    }

    void formatoExcel_data() {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("formato");
        // Any grouping in the mask shrinks to the shortest Excel form, "#,##0", while the decimals
        // are kept digit by digit.
        QTest::newRow("money") << "##,###,##0.00"
                               << "#,##0.00";
        QTest::newRow("thousands") << ",0"
                                   << "#,##0";
        QTest::newRow("four decimals") << "0.0000"
                                       << "0.0000";
        QTest::newRow("integer") << "0"
                                 << "0";
        // Sections split by semicolons are converted one at a time, and the minus sign of the
        // negative section stays in front.
        QTest::newRow("sections") << ",0.00;-,0.00"
                                  << "#,##0.00;-#,##0.00";
        // Plain text is put in quotes, including its colon and trailing space, so that Excel shows
        // it literally.
        QTest::newRow("literal") << "Total: ,0.00"
                                 << "\"Total: \"#,##0.00";
        QTest::newRow("none") << ""
                              << "";
    }
    void formatoExcel() {
        QFETCH(QString, mascara);
        QFETCH(QString, formato);
        QCOMPARE(FormatoExcel(mascara), formato);
    }
};

QTEST_MAIN(tst_exporta_grid)
#include "tst_exporta_grid.moc"
