#pragma once

#include "platform/SpreadsheetTable.h"

#include <functional>

class QAction;
class QWidget;

// The Export command of the list windows: the rows the window shows, as an Excel
// workbook or a CSV file.
namespace ListExport {

// actExport, "Export", hint "Export this list to a spreadsheet file".
QAction* makeAction(QWidget* window);
// Asks where to save, offering "Excel Workbook (*.xlsx)" and "CSV (*.csv)", proposing
// the list's name in the documents folder; then writes what `table` gives, as the
// chosen file's extension says (a workbook without one). Nothing happens when the user
// cancels; an error shows in the general error box.
void run(const QString& listName, const std::function<SpreadsheetTable()>& table);

} // namespace ListExport
