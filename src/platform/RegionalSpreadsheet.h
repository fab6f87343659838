#pragma once

#include "platform/SpreadsheetTable.h"

// A table whose workbook shows amounts with the regional currency symbol and dates in
// the regional short date form.
SpreadsheetTable RegionalSpreadsheetTable(const QString& sheetName);
// A currency text as Regional::CurrencyText writes it, as an amount; a null value for an
// empty text, and the text itself when it does not read as an amount.
QVariant AmountOfCurrencyText(const QString& text);
