#pragma once

#include "framework/report/U_Relatorio_Default5.h"

#include <QList>
#include <memory>

class TDBGrid;
class TQuery;
class TQueryModel;

// One column of a listing: the grid column's title caption, field, width (in screen units) and
// whether its field is numeric (printed right-aligned).
struct TColunaListagem {
    QString Titulo;
    QString Campo;
    double Largura = 64;
    bool Numerico = false;
};

// Rows of a query for a report: values and display texts of the query's fields, or of a grid's
// columns (their own display formats) when a grid model is given.
class TQueryReportData : public ReportDataSource {
public:
    explicit TQueryReportData(const TQuery* query, const TQueryModel* grid = nullptr)
        : m_query(query), m_grid(grid) {}
    int RowCount() const override;
    QVariant Value(int row, const QString& field) const override;
    QString DisplayText(int row, const QString& field) const override;

private:
    int FieldIndex(const QString& field) const;
    const TQuery* m_query;
    const TQueryModel* m_grid;
};

// A listing built at run time from the columns of a data grid: the column titles in the column
// header band and the fields in the detail band, left to right in column order, hidden columns
// too. A listing wider than a portrait page turns to landscape; columns that do not fit even
// then are left out.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    ReportBand* ColumnHeaderBand1 = nullptr;
    ReportBand* DetailBand1 = nullptr;

    // Space between neighbouring columns and the shift of the footer's date and page fields
    // when the page turns to landscape, in screen units.
    static constexpr double EspacoColunas = 10;
    static constexpr double DeslocamentoRodape = 328;

    // Builds the listing over the query's rows; without a query the listing stays empty. Numeric
    // fields (by their type) are right-aligned.
    void CriaRelatorio(const TQuery* dataset, const QList<TColunaListagem>& colunas);
    // Builds the listing from the grid's columns in their displayed order, hidden ones too, over
    // the grid's query, with the texts the grid shows.
    void CriaRelatorio(const TDBGrid* grid);
    // The same over any rows (the listing does not own them).
    void CriaRelatorio(const ReportDataSource* dados, const QList<TColunaListagem>& colunas);

private:
    void CriaRelatorio(const TQuery* dataset, const TQueryModel* grid, const QList<TColunaListagem>& colunas);
    std::unique_ptr<ReportDataSource> m_queryData;
};
