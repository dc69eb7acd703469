/*
 * Writes sheets with the XLS and XLSX writers and reads them back with outside programs, so that
 * the files are judged by independent readers. A small sheet with one of each cell kind checks
 * types, formats, merges and empty cells; generated sheets check row limits and large files. The
 * readers' output is split into tab-separated fields and compared as text, so the tests depend on
 * read-xls, xlsx2csv and python3 being available. The failure cases check the message, the
 * exception type and that the folder is left unchanged.
 */
#include "framework/core/Exceptions.h"
#include "framework/export/ExcelWriter.h"
#include "framework/export/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace kerva;

namespace {

// Output of an outside program, failing the test when it does not run cleanly.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // The limit is five minutes because the same helper also reads back the files with 70,000 and
    // 100,000 rows.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args << p.errorString()
                             << QString::fromUtf8(p.readAllStandardError());
        // The marker matches none of the expected outputs, so the caller's comparison fails after
        // the program's error text has been logged.
        return QStringLiteral("<failed>");
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The KERVA_ROOT environment variable, when set, takes the place of the source folder fixed at
// build time.
QString readXls() {
    return QDir(qEnvironmentVariable("KERVA_ROOT", KERVA_SOURCE_DIR)).filePath("scripts/read-xls");
}

// The lines of read-xls output, keyed by their first fields: "cell\t0\t2\t1" -> rest.
QHash<QString, QStringList> xlsCells(const QString& output) {
    QHash<QString, QStringList> cells;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        // The key is sheet, row and column, all counted from 0; the value is type, raw value,
        // shown value, format and bold. A line "cell 0 2 1 Numeric 1234.56 ..." is stored under
        // "0,2,1". Looking up a missing cell gives an empty list, so a comparison fails without an
        // invalid access.
        if (f[0] == "cell")
            cells.insert(f.mid(1, 3).join(','), f.mid(4));
    }
    return cells;
}

// Cell types, number formats and boldness of an XLSX, read straight from its XML parts by
// Python's own zip and XML modules: "<sheet file>\t<ref>\t<type>\t<format>\t<bold>" and
// "merge\t<sheet file>\t<range>".
const char* xlsxDump = R"(
import sys, zipfile, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
st = ET.fromstring(z.read('xl/styles.xml'))
codes = {f.get('numFmtId'): f.get('formatCode') for f in st.iterfind('m:numFmts/m:numFmt', ns)}
bold = [f.find('m:b', ns) is not None for f in st.iterfind('m:fonts/m:font', ns)]
xfs = list(st.iterfind('m:cellXfs/m:xf', ns))
for name in sorted(n for n in z.namelist() if n.startswith('xl/worksheets/sheet')):
    ws = ET.fromstring(z.read(name))
    for c in ws.iterfind('m:sheetData/m:row/m:c', ns):
        xf = xfs[int(c.get('s', '0'))]
        fmt = codes.get(xf.get('numFmtId'), xf.get('numFmtId'))
        print(name, c.get('r'), c.get('t', 'n'), fmt, int(bold[int(xf.get('fontId', '0'))]), sep='\t')
    for m in ws.iterfind('m:mergeCells/m:mergeCell', ns):
        print('merge', name, m.get('ref'), sep='\t')
)";

// A small banded sheet like the DDA list: accents, cents, a negative value, dates, a boolean,
// empty cells, a value that only fits UTF-16 and a numeric text as the database hands it.
ExcelSheet smallSheet() {
    ExcelSheet s;
    s.name = QStringLiteral("Integração DDA");
    // The fields are title, band, kind, number format and width. Neighbours with the same band
    // share one merged caption, here A1:C1 and D1:E1, and the last column has none. The fourth
    // column has no title and the last no format, which exercises the writers' defaults.
    s.columns = {
        {"Nome Fornecedor", "Dados DDA", ExcelCellKind::Text, {}, 30},
        {"Valor Documento", "Dados DDA", ExcelCellKind::Number, "#,##0.00", 14},
        {"Vencimento", "Dados DDA", ExcelCellKind::Date, "dd/mm/yyyy", 0},
        {{}, "Dados Título a Pagar", ExcelCellKind::Boolean, {}, 0},
        {"Valor", "Dados Título a Pagar", ExcelCellKind::Number, "#,##0.00", 0},
        {"Registro", {}, ExcelCellKind::DateTime, {}, 0},
    };
    // A null QVariant must give no cell, while false and 0.0 are real values and must be written.
    // The text "0.10" sits in a Number column and has to arrive as the number 0.1.
    s.rows = {
        {"Ação São João", 1234.56, QDate(2024, 3, 15), true, -98.7,
         QDateTime(QDate(2024, 3, 15), QTime(13, 45, 30))},
        {QVariant(), QVariant(), QVariant(), false, QString("0.10"), QVariant()},
        {QString::fromUtf8("Ωmega – 中文"), 0.0, QDate(2000, 2, 29), QVariant(), QVariant(), QVariant()},
    };
    return s;
}

bool sameFiles(const QString& dir, const QStringList& expected) {
    // Hidden entries are listed too, so that a leftover temporary with a leading dot is noticed.
    // The result is sorted by name, so expected must be in that order.
    const QStringList found =
        QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    if (found != expected)
        qWarning() << "files in" << dir << found << "expected" << expected;
    return found == expected;
}

} // namespace

class tst_excel_writers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dateSerials_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("serial");
        QTest::newRow("first day") << QDate(1900, 1, 1) << 1.0;
        QTest::newRow("before the phantom leap day") << QDate(1900, 2, 28) << 59.0;
        // Excel counts a 29 February 1900 that never existed and gives it serial 60. The day after
        // 28 February, serial 59, is therefore 61, and every later date carries the same shift.
        QTest::newRow("after the phantom leap day") << QDate(1900, 3, 1) << 61.0;
        QTest::newRow("recent") << QDate(2024, 3, 15) << 45366.0;
    }
    void dateSerials() {
        QFETCH(QDate, date);
        QFETCH(double, serial);
        QCOMPARE(excel::dateSerial(date).value(), serial);
        // The count starts on 1 January 1900, so an earlier date gives an empty result instead of
        // zero or a negative number.
        QVERIFY(!excel::dateSerial(QDate(1899, 12, 31)));
    }

    void sheetNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unnamed") << QString() << 0 << "Sheet1";
        // Parts count from 0 but the names shown count from 1, so part 1 becomes Sheet2.
        QTest::newRow("unnamed continuation") << QString() << 1 << "Sheet2";
        // Each forbidden character becomes one underscore, so "[a:b]" turns into "_a_b_" and the
        // length stays the same.
        QTest::newRow("forbidden characters") << "Títulos 01/2024 [a:b]" << 0 << "Títulos 01_2024 _a_b_";
        // Excel allows 31 characters in a sheet name. The suffix " (3)" takes 4, so the 40 letters
        // are cut to 27 and the part number survives.
        QTest::newRow("long continuation") << QString(40, 'x') << 2 << QString(27, 'x') + " (3)";
    }
    void sheetNames() {
        QFETCH(QString, name);
        QFETCH(int, part);
        QFETCH(QString, expected);
        QCOMPARE(excel::sheetName(name, part), expected);
    }

    void xlsxRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath("grid.xlsx");
        WriteXlsx(path, smallSheet());

        // The -f option fixes how xlsx2csv prints dates, so a plain date shows midnight and the
        // comparison does not depend on the cell's own format.
        const QString csv = run("xlsx2csv", {"-d", "tab", "-f", "%Y-%m-%d %H:%M:%S", path});
        const QStringList expected = {
            "Dados DDA\t\t\tDados Título a Pagar\t\t",
            "Nome Fornecedor\tValor Documento\tVencimento\t\tValor\tRegistro",
            "Ação São João\t1234.56\t2024-03-15 00:00:00\tTRUE\t-98.7\t2024-03-15 13:45:30",
            "\t\t\tFALSE\t0.1\t",
            QString::fromUtf8("Ωmega – 中文\t0\t2000-02-29 00:00:00\t\t\t"),
        };
        QCOMPARE(csv.split('\n', Qt::SkipEmptyParts), expected);

        const QString dump = run("python3", {"-c", xlsxDump, path});
        QStringList cells = dump.split('\n', Qt::SkipEmptyParts);
        // Dropping the sheet's path leaves short lines to compare: a cell becomes "B3, n,
        // #,##0.00, 0" and a merge becomes "merge, A1:C1", with tabs between the fields.
        for (QString& line : cells)
            line.remove("xl/worksheets/sheet1.xml\t");
        // Each line is reference, type, format and bold. Rows 1 and 2 are the bold captions, so
        // data starts at row 3. A format of 0 is the built-in General, printed as its number
        // because it has no custom code. F3 shows the format used when a DateTime column gives
        // none.
        for (const char* line :
             {"A1\tinlineStr\t0\t1", "A2\tinlineStr\t0\t1", "E2\tinlineStr\t0\t1", "A3\tinlineStr\t0\t0",
              "B3\tn\t#,##0.00\t0", "C3\tn\tdd/mm/yyyy\t0", "D3\tb\t0\t0", "E3\tn\t#,##0.00\t0",
              "F3\tn\tdd/mm/yyyy hh:mm:ss\t0", "E4\tn\t#,##0.00\t0", "merge\tA1:C1", "merge\tD1:E1"})
            QVERIFY2(cells.contains(line), qPrintable(line + QString(" not in\n") + dump));
        // Null values must leave no cell element at all, not an empty one.
        QVERIFY2(!dump.contains("\tB4\t") && !dump.contains("\tA4\t"), qPrintable(dump));
    }

    void xlsRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath("grid.xls");
        WriteXls(path, smallSheet());

        const QString out = run(readXls(), {path});
        const auto cells = xlsCells(out);
        // type, raw value, shown value, format, bold
        const QList<std::pair<QString, QStringList>> expected = {
            {"0,0,0", {"Text", "Dados DDA", "Dados DDA", "General", "1"}},
            {"0,0,3", {"Text", "Dados Título a Pagar", "Dados Título a Pagar", "General", "1"}},
            {"0,1,0", {"Text", "Nome Fornecedor", "Nome Fornecedor", "General", "1"}},
            {"0,1,5", {"Text", "Registro", "Registro", "General", "1"}},
            {"0,2,0", {"Text", "Ação São João", "Ação São João", "General", "0"}},
            {"0,2,1", {"Numeric", "1234.56", "1,234.56", "#,##0.00", "0"}},
            {"0,2,2", {"Date", "45366", "15/03/2024", "dd/mm/yyyy", "0"}},
            {"0,2,4", {"Numeric", "-98.7", "-98.70", "#,##0.00", "0"}},
            // the reader names only pure date formats "Date"; the date-time shows by its format
            {"0,2,5", {"Numeric", "45366.5732638889", "15/03/2024 13:45:30", "dd/mm/yyyy hh:mm:ss", "0"}},
            {"0,3,4", {"Numeric", "0.1", "0.10", "#,##0.00", "0"}},
            {"0,4,0",
             {"Text", QString::fromUtf8("Ωmega – 中文"), QString::fromUtf8("Ωmega – 中文"), "General", "0"}},
            {"0,4,2", {"Date", "36585", "29/02/2000", "dd/mm/yyyy", "0"}},
        };
        // A date-time is stored as the day serial plus the fraction of the day: 13:45:30 is 49,530
        // of 86,400 seconds, which makes 45366.5732638889.
        for (const auto& [key, fields] : expected)
            QVERIFY2(cells.value(key) == fields, qPrintable(key + ": " + cells.value(key).join(",")));
        QCOMPARE(cells.value("0,2,3").value(1), "TRUE");
        QCOMPARE(cells.value("0,3,3").value(1), "FALSE");
        // These are the null values of the data rows and, last, the caption of the column without
        // a title.
        for (const char* empty : {"0,3,0", "0,3,1", "0,3,2", "0,4,3", "0,1,3"})
            QVERIFY2(!cells.contains(empty), empty);

        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        // The fields after the name are first row, last row, first column and last column: two
        // caption rows and three data rows end at row 4, and six columns end at 5.
        QVERIFY(lines.contains(QStringLiteral("sheet\t0\tIntegração DDA\t0\t4\t0\t5")));
        // After the sheet number come the top row, left column, bottom row and right column of the
        // merge.
        QVERIFY(lines.contains("merge\t0\t0\t0\t0\t2"));
        QVERIFY(lines.contains("merge\t0\t0\t3\t0\t4"));
    }

    // More rows than one XLS worksheet holds, with a string table far beyond one record and a
    // stream large enough to need DIFAT sectors; 100,000 rows as XLSX.
    void manyRows_data() {
        QTest::addColumn<bool>("xls");
        QTest::addColumn<int>("rows");
        // An XLS worksheet has 65,536 rows, two of them taken by captions, so 65,534 records fit.
        // The remaining 4,466 go to a second worksheet.
        QTest::newRow("xls") << true << 70000;
        QTest::newRow("xlsx") << false << 100000;
    }
    void manyRows() {
        QFETCH(bool, xls);
        QFETCH(int, rows);
        ExcelSheet s;
        s.name = "Dados";
        s.columns = {{"Nome", "Dados DDA", ExcelCellKind::Text, {}, 0},
                     {"Valor", "Dados DDA", ExcelCellKind::Number, "#,##0.00", 0},
                     {"Vencimento", {}, ExcelCellKind::Date, {}, 0}};
        // With rowCount and cell set, the rows are produced on demand instead of being held in
        // s.rows. The callback depends only on its arguments, so the checks below can call it
        // again for the expected values.
        s.rowCount = rows;
        // long names, every other one only representable in UTF-16
        s.cell = [](qsizetype row, int column) -> QVariant {
            if (column == 0)
                return QString("Fornecedor %1 %2 Comércio de Peças, Serviços e Representações Ltda")
                    .arg(row)
                    .arg(row % 2 ? "–" : "ação");
            // Unlike the dates, which repeat after 365 rows, this value differs in each row, so a
            // misplaced one shows up. The quarter has an exact binary form, which allows an exact
            // comparison.
            if (column == 1)
                return row * 10 + 0.25;
            return QDate(2024, 1, 1).addDays(row % 365);
        };

        QTemporaryDir dir;
        const QString path = dir.filePath(xls ? "big.xls" : "big.xlsx");
        if (xls)
            WriteXls(path, s);
        else
            WriteXlsx(path, s);

        if (xls) {
            // The header of the compound file lists 109 FAT sectors, each covering 128 sectors of
            // 512 bytes. That is 7,143,424 bytes; a larger file has to continue the list in DIFAT
            // sectors.
            QVERIFY2(QFileInfo(path).size() > 109 * 128 * 512, "the stream needs DIFAT sectors");
            const QString out = run(readXls(), {path});
            QStringList names;
            qsizetype next = 0;
            for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
                const QStringList f = line.split('\t');
                if (f[0] == "sheet")
                    names << f[2];
                // Skips merges and other lines as well as the two caption rows that open each
                // worksheet.
                if (f[0] != "cell" || f[2].toInt() < 2)
                    continue;
                // Turns a worksheet position back into a record number: row 2 of sheet 1 gives
                // 65534 + 2 - 2 = 65534, the record right after the last one of sheet 0.
                const qsizetype row = f[1].toInt() * 65534 + f[2].toInt() - 2;
                if (f[3] == "0") {
                    // Names must arrive in record order without gaps or repeats, and the check
                    // after the loop makes sure that none are missing at the end.
                    QCOMPARE(row, next++);
                    QCOMPARE(f[5], s.cell(row, 0).toString());
                } else if (f[3] == "1") {
                    QCOMPARE(f[5].toDouble(), row * 10 + 0.25);
                }
            }
            QCOMPARE(next, rows);
            QCOMPARE(names, QStringList({"Dados", "Dados (2)"}));
            // the continuation starts with the caption rows again
            QVERIFY(out.contains("\ncell\t1\t0\t0\tText\tDados DDA\t"));
            QVERIFY(out.contains("\ncell\t1\t1\t2\tText\tVencimento\t"));
            // Only the first two columns share a band, so the merge covers columns 0 to 1. The
            // surrounding newlines make this match a whole line.
            QVERIFY(out.contains("\nmerge\t1\t0\t0\t0\t1\n"));
        } else {
            const QStringList lines = run("xlsx2csv", {"-d", "tab", path}).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), rows + 2);
            QCOMPARE(lines[2], s.cell(0, 0).toString() + "\t0.25\t01/01/2024");
            // The last record is 99,999, whose value is 99,999 * 10 + 0.25 = 999990.25.
            QCOMPARE(lines.last(), s.cell(rows - 1, 0).toString() + "\t999990.25\t" +
                                       QDate(2024, 1, 1).addDays((rows - 1) % 365).toString("dd/MM/yyyy"));
        }
    }

    // A worksheet full to its last row stays alone; a sheet without rows still has captions.
    void sheetBoundaries() {
        ExcelSheet s;
        s.columns = {{"Valor", "Dados DDA", ExcelCellKind::Number, "0.00", 0}};
        s.rowCount = 65534;
        s.cell = [](qsizetype row, int) -> QVariant { return row; };
        QTemporaryDir dir;
        WriteXls(dir.filePath("full.xls"), s);
        const QString full = run(readXls(), {dir.filePath("full.xls")});
        // Two captions and 65,534 records end exactly at row 65535. The output must end with the
        // line for sheet 0, so an extra empty worksheet would make this fail.
        QVERIFY(full.endsWith("\nsheet\t0\tSheet1\t0\t65535\t0\t0\n"));
        QCOMPARE(xlsCells(full).value("0,65535,0").value(1), "65533");

        s.rowCount = 0;
        WriteXls(dir.filePath("empty.xls"), s);
        WriteXlsx(dir.filePath("empty.xlsx"), s);
        // With no records the used range ends at row 1, the title row.
        QCOMPARE(run(readXls(), {dir.filePath("empty.xls")}),
                 "cell\t0\t0\t0\tText\tDados DDA\tDados DDA\tGeneral\t1\n"
                 "cell\t0\t1\t0\tText\tValor\tValor\tGeneral\t1\n"
                 "sheet\t0\tSheet1\t0\t1\t0\t0\n");
        QCOMPARE(run("xlsx2csv", {"-d", "tab", dir.filePath("empty.xlsx")}), "Dados DDA\nValor\n");
    }

    // A folder that cannot take the file, or a failure halfway, gives a clear message and
    // leaves the folder as it was (an existing file untouched, no temporary left behind).
    void failures_data() {
        QTest::addColumn<bool>("xls");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        for (bool xls : {true, false}) {
            const char* f = xls ? "xls" : "xlsx";
            QTest::addRow("%s missing folder", f) << xls << "missing"
                                                  << "a pasta";
            QTest::addRow("%s target is a folder", f) << xls << "folder"
                                                      << "já existe uma pasta com esse nome";
            QTest::addRow("%s read-only folder", f) << xls << "readonly"
                                                    << "sem permissão de gravação";
            QTest::addRow("%s failure halfway", f) << xls << "halfway"
                                                   << "linha 5";
            QTest::addRow("%s too many columns", f) << xls << "columns"
                                                    << "colunas";
        }
    }
    void failures() {
        QFETCH(bool, xls);
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString name = xls ? "grid.xls" : "grid.xlsx";
        QString path = dir.filePath(name);
        // The names the folder must hold after the failure. By default that is the target itself,
        // which already exists as a folder or as an old file; cases that start with an empty
        // folder set this to none.
        QStringList left = {name};
        ExcelSheet s = smallSheet();
        if (setup == "missing") {
            path = dir.filePath("nao-existe/" + name);
            left = {};
        } else if (setup == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else if (setup == "readonly") {
            // File permissions do not hold root back, so the write would succeed and the case
            // would prove nothing.
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            left = {};
        } else if (setup == "halfway") {
            // The fixed rows are cleared so that the data comes from the callback, which throws
            // only after records 0 to 4 have been delivered. By then the writer is already at work
            // on its output.
            s.rows.clear();
            s.rowCount = 10;
            s.cell = [](qsizetype row, int) -> QVariant {
                if (row == 5)
                    throw std::runtime_error("linha 5");
                return row;
            };
        } else if (setup == "columns") {
            s.columns.clear();
            // One column more than the format holds: XLS allows 256 and XLSX 16,384.
            for (int c = 0; c < (xls ? 257 : 16385); ++c)
                s.columns.append({QString::number(c), {}, ExcelCellKind::Text, {}, 0});
        }
        // These two cases start with an existing file, whose content is compared at the end to
        // show that a failed write does not replace it.
        if (setup == "halfway" || setup == "columns") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }

        QString message;
        bool ours = false; // the caller's own exception passes unchanged
        try {
            xls ? WriteXls(path, s) : WriteXlsx(path, s);
        } catch (const Exception& e) {
            message = e.Message();
            ours = true;
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        }
        // Failures found by the writer arrive as Exception, while the runtime_error thrown in the
        // cell callback must reach the caller with its own type and text.
        QCOMPARE(ours, setup != "halfway");
        // Gives back the write permission the read-only case removed, without which QTemporaryDir
        // could not delete what is in the folder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(message.contains(reason), qPrintable(message));
        // The prefix with the full path belongs to the writer's own messages; the callback's
        // message must come through without it.
        if (setup != "halfway")
            QVERIFY2(message.startsWith("Não foi possível gravar o arquivo " + path + ": "),
                     qPrintable(message));
        QVERIFY(sameFiles(dir.path(), left));
        if (setup == "halfway" || setup == "columns") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), "old");
        }
    }
};

// No widgets are used, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(tst_excel_writers)
#include "tst_excel_writers.moc"
