/*
 * Builds the Export command of a list window and carries it out. run proposes a workbook named
 * after the list in the user's documents folder, and calls the table function only once a path is
 * chosen, so a cancelled prompt never builds the rows.
 */
#include "catalogs/gui/ListExport.h"

#include "catalogs/gui/CommandIcons.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/SpreadsheetFiles.h"

#include <QDir>
#include <QStandardPaths>

namespace ListExport {

QAction* makeAction(QWidget* window)
{
    return CommandIcons::makeAction(window, QStringLiteral("actExport"), QStringLiteral("Export"),
                                    QStringLiteral("Export this list to a spreadsheet file"),
                                    CommandIcons::Kind::Export);
}

void run(const QString& listName, const std::function<SpreadsheetTable()>& table)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen = Prompts().chooseSaveFile(QStringLiteral("Export ") + listName,
                                                    QDir(folder).filePath(listName + QStringLiteral(".xlsx")),
                                                    SpreadsheetFilter());
    if (chosen.isEmpty())
        return;
    // The rows are built inside the guard, so a failure while building them is handled like a
    // failed write.
    Guarded([&] { WriteSpreadsheet(WithSpreadsheetExtension(chosen), table()); });
}

} // namespace ListExport
