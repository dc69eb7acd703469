/*
 * Turns the columns of a query or grid into a printable listing and serves the query's cells to
 * the report as rows. The grid overload gathers titles, fields and widths in displayed order; the
 * private query overload then sets alignment from field types and wraps the query in m_queryData.
 * All of them end in the data source overload, which places a title label and a data text for each
 * column that fits. The query and grid model are held by plain pointer, so both must outlive the
 * printing.
 */
#include "framework/report/U_Listagem5.h"

#include "framework/data/DataTypes.h"
#include "framework/data/Field.h"
#include "framework/data/Query.h"
#include "framework/dbcontrols/DBGrid.h"

#include <QHeaderView>

int TQueryReportData::RowCount() const {
    // A closed query counts as having no rows, so the range checks in Value and DisplayText then
    // return empty results without touching a cell.
    return m_query->Active() ? m_query->rowCount() : 0;
}

int TQueryReportData::FieldIndex(const QString& field) const {
    for (int i = 0; i < m_query->FieldCount(); ++i)
        if (m_query->Fields(i).FieldName().compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant TQueryReportData::Value(int row, const QString& field) const {
    const int index = FieldIndex(field);
    if (index < 0 || row < 0 || row >= RowCount())
        return {};
    return m_query->cell(row, index);
}

QString TQueryReportData::DisplayText(int row, const QString& field) const {
    const int index = FieldIndex(field);
    if (index < 0 || row < 0 || row >= RowCount())
        return {};
    if (m_grid) {
        // This is the column index in the grid model, separate from the query's field index; a
        // field the grid lacks falls through to the field's own formatting.
        const int column = m_grid->ColumnOfField(field);
        if (column >= 0)
            return m_grid->displayText(row, column);
    }
    return m_query->Fields(index).DisplayTextOf(m_query->cell(row, index));
}

TF_Listagem5::TF_Listagem5() {
    ColumnHeaderBand1 = AddBand(ReportBand::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    DetailBand1 = AddBand(ReportBand::Detail, QStringLiteral("DetailBand1"), 17);
}

void TF_Listagem5::CriaRelatorio(const TDBGrid* grid) {
    if (!grid || !grid->Model()->DataSet())
        return;
    const QHeaderView* header = grid->horizontalHeader();
    QList<TColunaListagem> colunas;
    for (int visual = 0; visual < grid->ColumnCount(); ++visual) {
        // Converts the on-screen position to the model's column, so columns the user has dragged
        // print where they are shown.
        const int index = header->logicalIndex(visual);
        const TColumn& column = grid->Columns(index);
        TColunaListagem coluna;
        coluna.Titulo = grid->Model()->headerData(index, Qt::Horizontal, Qt::DisplayRole).toString();
        coluna.Campo = column.FieldName;
        // a hidden column has no width on screen: its own, else the grid's default
        const int shown = grid->isColumnHidden(index) ? 0 : grid->columnWidth(index);
        coluna.Largura = shown > 0 ? shown : column.Width > 0 ? column.Width : header->defaultSectionSize();
        colunas << coluna;
    }
    CriaRelatorio(grid->Model()->DataSet(), grid->Model(), colunas);
}

void TF_Listagem5::CriaRelatorio(const TQuery* dataset, const QList<TColunaListagem>& colunas) {
    CriaRelatorio(dataset, nullptr, colunas);
}

void TF_Listagem5::CriaRelatorio(const TQuery* dataset, const TQueryModel* grid,
                                 const QList<TColunaListagem>& colunas) {
    if (!dataset)
        return;
    // numeric fields are right-aligned, whatever the caller said
    QList<TColunaListagem> porTipo = colunas;
    // A column whose field the dataset does not find keeps the flag it came with.
    for (TColunaListagem& coluna : porTipo)
        if (const TField* field = dataset->FindField(coluna.Campo))
            coluna.Numerico = kerva::data::isNumeric(field->DataType());
    // The listing keeps ownership here because DataSource is only a plain pointer.
    m_queryData = std::make_unique<TQueryReportData>(dataset, grid);
    CriaRelatorio(m_queryData.get(), porTipo);
}

void TF_Listagem5::CriaRelatorio(const ReportDataSource* dados, const QList<TColunaListagem>& colunas) {
    DataSource = dados;
    if (!dados)
        return;
    // With widths 100 and 64, the first column spans 1 to 101 and the second starts at 111 and
    // ends at 175.
    auto nextLeft = [](const ReportBand* band) {
        const double right = band->RightmostEdge();
        return right > 0 ? right + EspacoColunas : 1;
    };
    for (const TColunaListagem& coluna : colunas) {
        const Qt::Alignment alignment = coluna.Numerico ? Qt::AlignRight : Qt::AlignLeft;
        const double left = nextLeft(ColumnHeaderBand1);
        auto* label = ColumnHeaderBand1->Add<ReportLabel>(QString(), coluna.Titulo);
        label->AutoSize = false;
        label->Width = coluna.Largura;
        label->Left = left;
        label->Font.setBold(true);
        label->Alignment = alignment;
        label->Top = 3;
        auto* text = DetailBand1->Add<ReportDataText>(QString(), coluna.Campo);
        text->AutoSize = false;
        text->Width = label->Width;
        text->Left = label->Left;
        text->Alignment = alignment;
        text->Top = 1;

        // A4 with 10 mm margins gives about 718 units in portrait and 1047 in landscape, so the
        // footer shift of 328 matches the width gained. The orientation test lets the shift happen
        // only once.
        if (text->Right() > DetailBand1->Width() && Orientation() == QPageLayout::Portrait) {
            SetOrientation(QPageLayout::Landscape);
            for (ReportElement* e :
                 {static_cast<ReportElement*>(QRLabel5), static_cast<ReportElement*>(QRSysData1),
                  static_cast<ReportElement*>(QRLabel6), static_cast<ReportElement*>(QRSysData2)})
                e->Left += DeslocamentoRodape;
        }
        // The width is read again because the page may just have turned. Dropping both elements
        // frees their space, so a narrower later column can still fit: after an edge at 900, a 300
        // wide column is dropped, yet a 100 wide one ends at 1010.
        if (text->Right() > DetailBand1->Width()) {
            ColumnHeaderBand1->Remove(label);
            DetailBand1->Remove(text);
        }
    }
}
