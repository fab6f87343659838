/*
 * Turns the report's built rows into a spreadsheet table titled after the report kind. The column
 * layout picks which of the seven printable columns appear and gives their titles. Each row then
 * gets one value per chosen column: the row's month for the date, the type text or null, and each
 * amount as the number parsed back from the currency text the list shows.
 */
#include "reports/ReportExport.h"

#include "platform/RegionalSpreadsheet.h"

QString ReportKindTitle(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Sales: return QStringLiteral("Sales Report");
    case ReportKind::Tax: return QStringLiteral("Tax Report");
    case ReportKind::SalesAndTax: break;
    }
    // ReportKind::SalesAndTax breaks out of the switch to this title, and so does any value
    // outside the enum.
    return QStringLiteral("Sales and Tax Report");
}

SpreadsheetTable ReportExportTable(ReportKind kind, bool summarised, const std::vector<ReportRow>& rows,
                                   const std::array<QString, 3>& taxTitles)
{
    // Which columns show does not hang on the list's width; any ample width tells.
    constexpr int kAmpleWidth = 1400;
    // Only shown() and titles are read from this layout; its widths are ignored here.
    const ReportColumnLayout columns = ReportColumnsFor(kind, summarised, kAmpleWidth, taxTitles);
    SpreadsheetTable table = RegionalSpreadsheetTable(ReportKindTitle(kind));
    std::vector<int> shown;
    for (int c = 0; c < kReportShownColumns; ++c) {
        if (!columns.shown(c))
            continue;
        shown.push_back(c);
        // The kind of cell follows the column index: Date makes a date column, Type makes a text
        // column, and every other shown column is an amount.
        const CellKind cellKind = c == ReportCol::Date   ? CellKind::Date
                                  : c == ReportCol::Type ? CellKind::Text
                                                         : CellKind::Amount;
        table.columns.push_back({columns.titles[size_t(c)], cellKind});
    }
    table.rows.reserve(rows.size());
    for (const ReportRow& row : rows) {
        std::vector<QVariant> values;
        values.reserve(shown.size());
        // Values follow the order of `shown`, so each row lines up with table.columns.
        for (const int c : shown) {
            if (c == ReportCol::Date)
                values.emplace_back(row.month);
            else if (c == ReportCol::Type)
                values.emplace_back(row.cell(c).isEmpty() ? QVariant() : QVariant(row.cell(c)));
            else
                // The amount as the list shows it, rounded to its cents.
                values.push_back(AmountOfCurrencyText(row.cell(c)));
        }
        table.rows.push_back(std::move(values));
    }
    return table;
}
