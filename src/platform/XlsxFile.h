#pragma once

#include "platform/SpreadsheetTable.h"

// Writes the table as an Excel workbook of one sheet named after the list, with libxlsxwriter:
// headings in bold on a frozen first row, amounts as numbers in the currency format, dates
// as dates, columns as wide as their contents. Built beside `path` and moved into place
// in one step, so a failure leaves an earlier file untouched and no half-written one.
// Raises VelmarError when it cannot be written.
void WriteXlsxFile(const QString& path, const SpreadsheetTable& table);

// A sheet name Excel accepts: none of []:*?/\, at most 31 characters, never empty.
QString XlsxSheetName(const QString& name);
