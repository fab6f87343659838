#pragma once

#include "platform/SpreadsheetTable.h"

// The two kinds of spreadsheet file an export writes, told apart by the file's extension.

// The save dialog's filter: "Excel Workbook (*.xlsx);;CSV (*.csv)".
QString SpreadsheetFilter();
// The path with ".xlsx" added when it ends in neither ".xlsx" nor ".csv".
QString WithSpreadsheetExtension(const QString& path);
// Whether the path names a CSV file (".csv" in any case); otherwise it is a workbook.
bool IsCsvPath(const QString& path);
// Writes the table as the path's extension says. Raises VelmarError when it cannot.
void WriteSpreadsheet(const QString& path, const SpreadsheetTable& table);
