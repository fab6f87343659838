#pragma once

#include "platform/SpreadsheetTable.h"
#include "reports/ReportColumns.h"
#include "reports/ReportRows.h"

// "Sales and Tax Report", "Sales Report", "Tax Report".
QString ReportKindTitle(ReportKind kind);

// The report as the list shows it, for a spreadsheet: the shown columns under their
// titles, the amounts as numbers, and the month as a date on every row (the list leaves
// it out on a month's material row), so the sheet can be sorted and summed.
SpreadsheetTable ReportExportTable(ReportKind kind, bool summarised, const std::vector<ReportRow>& rows,
                                   const std::array<QString, 3>& taxTitles);
