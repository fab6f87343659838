/*
 * Turns the rows the maintenance list already holds into a spreadsheet table for export. The
 * document dates are not part of those rows, so each document's date is read from tblInvHeader
 * first and matched by invoice number. Empty texts and invalid dates become null cells.
 */
#include "maintenance/MaintenanceExport.h"

#include "data/Database.h"
#include "platform/Regional.h"
#include "platform/RegionalSpreadsheet.h"

#include <QHash>

namespace Maintenance {

SpreadsheetTable DocumentListTable(const std::vector<Row>& rows)
{
    // The dates of every document in one pass; the list itself does not show them.
    QHash<int, QDate> dates;
    {
        // The inner scope closes the connection as soon as the dates are read, before the table is
        // built.
        Connection db = OpenDatabase();
        Statement& all = db.prepare(QStringLiteral("SELECT intInvNumber, strInvDate FROM tblInvHeader;"));
        // The dates are keyed by invoice number. If a number occurs twice, the later row's date
        // replaces the earlier one.
        while (all.next())
            dates.insert(int(all.columnInt(0)), Regional::ParseShortDate(all.columnText(1)));
    }
    SpreadsheetTable table = RegionalSpreadsheetTable(QStringLiteral("Invoice List"));
    table.columns = {{QStringLiteral("Number"), CellKind::Integer},   {QStringLiteral("Date"), CellKind::Date},
                     {QStringLiteral("Invoice Type"), CellKind::Text}, {QStringLiteral("Customer"), CellKind::Text},
                     {QStringLiteral("Company"), CellKind::Text},      {QStringLiteral("Total"), CellKind::Amount},
                     {QStringLiteral("Info"), CellKind::Text}};
    table.rows.reserve(rows.size());
    // An empty string becomes a null QVariant, so the sheet gets a blank cell instead of an empty
    // text value.
    const auto text = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
    for (const Row& row : rows) {
        // A number with no stored date, or with a date that does not parse, yields an invalid
        // QDate, and the cell stays empty.
        const QDate date = dates.value(row.Number);
        // The cell order must follow the seven columns above, with the date placed second. The
        // total's currency text is converted into an amount cell.
        table.rows.push_back({qint64(row.Number), date.isValid() ? QVariant(date) : QVariant(), text(row.InvType),
                              text(row.Customer), text(row.Company), AmountOfCurrencyText(row.Total),
                              text(row.Info)});
    }
    return table;
}

} // namespace Maintenance
