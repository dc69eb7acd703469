#pragma once

// Export of a grid to an Excel file chosen by the user.

#include "framework/export/ExcelWriter.h"

#include <QString>

class TBandedGrid;

// Asks for the file to export to: save dialog "Exportar dados do grid" (XLSX or XLS; a name typed
// without extension takes the chosen type's), suggesting nomeSugerido in the folder last
// exported to, and, when the file exists, whether to replace it. Empty when the user cancels or
// does not want to replace the file.
QString EscolheArquivoExportacao(const QString& nomeSugerido = {});

// Exports every row of the grid, in the order and with the filter the user sees, to the file
// the user chooses: ".xls" as an Excel 97-2003 workbook, ".xlsx" as an Excel workbook; any other
// extension raises "Extensão de arquivo não suportada!". Ends with "Exportação do grid
// concluída.". A file that cannot be written raises the writer's error and leaves nothing new.
void ExportaGridExcel(TBandedGrid& grid, const QString& nomeSugerido = {});

// The grid as a spreadsheet: its visible columns left to right with their band and caption,
// every displayed row, numbers as numbers in the column's display format, dates as dates and
// texts as texts.
kerva::ExcelSheet PlanilhaDoGrid(const TBandedGrid& grid);

// An Excel number format for a display format of the library: "##,###,##0.00" -> "#,##0.00",
// ",0" -> "#,##0", "0.0000" -> "0.0000"; sections after ';' are converted alike. An empty
// format stays empty (General).
QString FormatoExcel(const QString& displayFormat);
