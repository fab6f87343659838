#pragma once

#include "platform/SpreadsheetTable.h"

#include <vector>

// The listed customers for a spreadsheet, sheet "Customer List": every field of each,
// under the headings the customer import reads, so an exported list imports as it was.
SpreadsheetTable CustomerListTable(const std::vector<qint64>& customerIds);
