#pragma once

#include "maintenance/MaintenanceSearch.h"
#include "platform/SpreadsheetTable.h"

namespace Maintenance {

// The listed documents for a spreadsheet, sheet "Invoice List": the list's columns with
// the document's date after its number, the number as a number, the total as an amount.
SpreadsheetTable DocumentListTable(const std::vector<Row>& rows);

} // namespace Maintenance
