/*
 * Turns a banded grid into an Excel file. ExportaGridExcel asks for the file, checks its
 * extension, expands the grid, has PlanilhaDoGrid describe it and passes the result to the XLS or
 * XLSX writer. The description holds column headings, kinds and formats but no cell values: those
 * are fetched through a function that reads the grid's query, so the query must stay open and
 * unchanged until writing ends.
 */
#include "host/ExportaGrid.h"

#include "framework/core/Exceptions.h"
#include "framework/dbcontrols/BandedGrid.h"
#include "framework/export/XlsWriter.h"
#include "framework/widgets/BusyCursor.h"
#include "framework/widgets/DialogService.h"

#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

QString EscolheArquivoExportacao(const QString& nomeSugerido) {
    TFileDialogOptions options;
    options.fileName = nomeSugerido;
    options.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    options.title = QStringLiteral("Exportar dados do grid");
    options.defaultExt = QStringLiteral("Null");
    const QString nome = DialogService::instance().saveFile(options);
    if (nome.isEmpty())
        return {};
    if (QFileInfo::exists(nome) && MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"),
                                              mtConfirmation, mbYesNo) != mrYes)
        return {};
    return nome;
}

namespace {

// Converts one section of a mask. Everything from the first to the last '#', '0', ',' or '.' is
// the number part; what surrounds it is literal text. In "R$ ##,##0.00" first is 3 and last is 11,
// so the result is R$ and its space in double quotes, followed by #,##0.00.
QString formatoSecao(const QString& secao) {
    // the digits of the mask, with literal text before and after them
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < secao.size(); ++i) {
        const QChar c = secao.at(i);
        if (c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') ||
            c == QLatin1Char('.')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    auto literal = [](QString text) {
        // Quotes of the mask go first, so text already quoted there is not quoted twice.
        text.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
        // signs and brackets stand as they are in an Excel format; other text goes in quotes
        if (text.isEmpty() || QRegularExpression(QStringLiteral("^[-+() ]+$")).match(text).hasMatch())
            return text;
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    if (first < 0)
        return literal(secao);
    const QString digits = secao.mid(first, last - first + 1);
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    const QString inteira = dot < 0 ? digits : digits.left(dot);
    QString decimais;
    if (dot >= 0)
        for (const QChar c : digits.mid(dot + 1))
            if (c == QLatin1Char('0') || c == QLatin1Char('#'))
                decimais += c;
    // Only the presence of a comma counts, not its place: "#,0" and "##,###,##0" both become
    // "#,##0".
    QString code = inteira.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!decimais.isEmpty())
        code += QLatin1Char('.') + decimais;
    return literal(secao.left(first)) + code + literal(secao.mid(last + 1));
}

} // namespace

QString FormatoExcel(const QString& displayFormat) {
    if (displayFormat.trimmed().isEmpty())
        return {};
    // Empty sections keep their place: "0.00;;" comes back as it went in.
    QStringList secoes = displayFormat.split(QLatin1Char(';'));
    for (QString& s : secoes)
        s = formatoSecao(s);
    return secoes.join(QLatin1Char(';'));
}

kerva::ExcelSheet PlanilhaDoGrid(const TBandedGrid& grid) {
    using kerva::ExcelCellKind;
    kerva::ExcelSheet sheet;
    TQuery* q = grid.DataSet();
    if (!q || !q->Active())
        return sheet;

    // Field index of each exported column, in step with sheet.columns. Columns without a field are
    // skipped, so an export column number cannot be used as a grid column number.
    auto fontes = std::make_shared<std::vector<int>>();
    const int charWidth = std::max(1, grid.fontMetrics().horizontalAdvance(QLatin1Char('0')));
    for (int c : grid.VisibleColumns()) {
        const TColumn& col = grid.Columns(c);
        TField* f = col.Field();
        if (!f)
            continue;
        kerva::ExcelColumn ec;
        ec.caption = grid.ColumnCaption(c);
        const int band = grid.ColumnBand(c);
        if (band >= 0 && band < grid.BandCount())
            ec.band = grid.Band(band).Caption;
        const TFieldType t = f->DataType();
        if (kerva::data::isNumeric(t)) {
            ec.kind = ExcelCellKind::Number;
            ec.numberFormat =
                FormatoExcel(!col.DisplayFormat.isEmpty() ? col.DisplayFormat : f->DisplayFormat());
        } else if (t == ftDate) {
            ec.kind = ExcelCellKind::Date;
            ec.numberFormat = QStringLiteral("dd/mm/yyyy");
        } else if (t == ftDateTime) {
            ec.kind = ExcelCellKind::DateTime;
            ec.numberFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");
        } else if (t == ftBoolean) {
            ec.kind = ExcelCellKind::Boolean;
        } else {
            ec.kind = ExcelCellKind::Text;
        }
        // Pixels become characters: 70 pixels with a '0' 7 pixels wide give 10.0; narrow columns
        // get 4.
        ec.width = std::max(4.0, double(grid.Header()->sectionSize(c)) / charWidth);
        sheet.columns << ec;
        fontes->push_back(f->Index());
    }

    // Record number behind each displayed row, which keeps the user's order and filter while cells
    // are read straight from the query.
    auto linhas = std::make_shared<std::vector<int>>();
    const int n = grid.DisplayedRowCount();
    linhas->reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        linhas->push_back(grid.DisplayedRecord(i));
    sheet.rowCount = n;
    QPointer<TQuery> query(q);
    // The vectors are held by shared pointers so that they outlive this function. They are indexed
    // directly, so row and column must lie within rowCount and columns. A destroyed query gives
    // empty cells.
    sheet.cell = [linhas, fontes, query](qsizetype row, int column) -> QVariant {
        if (!query)
            return {};
        const QVariant& v = query->cell((*linhas)[size_t(row)], (*fontes)[size_t(column)]);
        // An empty text is returned as no value at all.
        if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
            return {};
        return v;
    };
    return sheet;
}

void ExportaGridExcel(TBandedGrid& grid, const QString& nomeSugerido) {
    const QString nome = EscolheArquivoExportacao(nomeSugerido);
    if (nome.isEmpty())
        return;
    const QString extensao = QLatin1Char('.') + QFileInfo(nome).suffix().toUpper();
    if (extensao != QLatin1String(".XLS") && extensao != QLatin1String(".XLSX"))
        throw Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    {
        TBusyCursor cursor;
        // Has to come before PlanilhaDoGrid, which takes the displayed rows as they stand at that
        // moment. The grid stays expanded afterwards.
        grid.ExpandAll();
        const kerva::ExcelSheet sheet = PlanilhaDoGrid(grid);
        if (extensao == QLatin1String(".XLS"))
            kerva::WriteXls(nome, sheet);
        else
            kerva::WriteXlsx(nome, sheet);
    }
    MessageDlg(QStringLiteral("Exportação do grid concluída."), mtInformation, mbOK);
}
