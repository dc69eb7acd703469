#pragma once

#include "framework/export/ExcelWriter.h"

namespace kerva {

// Writes the sheet as an Excel 97-2003 workbook: BIFF8 records in the "Workbook" stream of an
// OLE2 compound file. Texts are stored as UTF-16, numbers as doubles, dates as serial numbers
// with a date format. A worksheet holds 65,536 rows; beyond that the rows continue on further
// worksheets, each starting with the caption rows again. At most 256 columns.
// Same failure rules as WriteXlsx.
void WriteXls(const QString& path, const ExcelSheet& sheet);

} // namespace kerva
