/*
 * Builds the list's rows from monthly totals. Months are first ordered by date. Each month then
 * becomes one Month row when summarised, or a Labor row followed by a Material row when itemised.
 * The amount slots hold raw doubles, which ReportRow::cell turns into currency text on demand,
 * while salesTotal and taxTotal keep the display-rounded totals. The report kind decides which
 * amounts are filled, and the tax-only kind puts its tax total in the SalesTotal column.
 */
#include "reports/ReportRows.h"

#include "platform/Regional.h"

#include <algorithm>

namespace {

double Sum(const std::array<double, 3>& values)
{
    return values[0] + values[1] + values[2];
}

// Fills the three tax cells.
void SetTaxCells(ReportRow& row, const std::array<double, 3>& taxes)
{
    // Tax1, Tax2 and Tax3 are consecutive enumerators, so Tax1 + i reaches each of them.
    for (int i = 0; i < 3; ++i)
        row.amounts[size_t(ReportCol::Tax1 + i)] = taxes[size_t(i)];
}

ReportRow StartRow(const MonthlyTotals& totals, ReportRow::Part part, const QString& sortDate)
{
    ReportRow row;
    row.month = totals.month;
    row.part = part;
    // Material rows leave the caption empty, so an itemised month shows its name once, on its
    // labor row.
    if (part != ReportRow::Part::Material)
        row.cells[ReportCol::Date] = MonthCaption(totals.month);
    if (part == ReportRow::Part::Labor)
        row.cells[ReportCol::Type] = QStringLiteral("Labor");
    else if (part == ReportRow::Part::Material)
        row.cells[ReportCol::Type] = QStringLiteral("Material");
    // The sort date goes on every row, material rows included.
    row.cells[ReportCol::SortDate] = sortDate;
    return row;
}

void AddMonth(std::vector<ReportRow>& rows, const MonthlyTotals& totals, ReportKind kind, bool summarised)
{
    const QString sortDate = Regional::FormatShortDate(totals.month);
    // Labor and material taxes together; only the summarised row uses this.
    const double allTax = Sum(totals.laborTax) + Sum(totals.materialTax);
    const double allSales = totals.laborTotal + totals.materialTotal;

    if (summarised) {
        ReportRow row = StartRow(totals, ReportRow::Part::Month, sortDate);
        switch (kind) {
        case ReportKind::SalesAndTax:
            row.amounts[ReportCol::TaxTotal] = allTax;
            row.amounts[ReportCol::SalesTotal] = allSales;
            row.taxTotal = Regional::RoundForDisplay(allTax);
            row.salesTotal = Regional::RoundForDisplay(allSales);
            break;
        case ReportKind::Sales:
            row.amounts[ReportCol::SalesTotal] = allSales;
            row.salesTotal = Regional::RoundForDisplay(allSales);
            break;
        case ReportKind::Tax:
            // The tax-only report carries its tax total in the last column.
            row.amounts[ReportCol::SalesTotal] = allTax;
            row.taxTotal = Regional::RoundForDisplay(allTax);
            break;
        }
        rows.push_back(std::move(row));
        return;
    }

    // The references point into totals and live only for this call. The array's order, labor then
    // material, is the order in which the rows are added.
    const struct {
        ReportRow::Part part;
        const std::array<double, 3>& taxes;
        double sales;
    } parts[] = {
        {ReportRow::Part::Labor, totals.laborTax, totals.laborTotal},
        {ReportRow::Part::Material, totals.materialTax, totals.materialTotal},
    };
    for (const auto& part : parts) {
        ReportRow row = StartRow(totals, part.part, sortDate);
        // For example, taxes {1.25, 0.50, 0} give a tax of 1.75.
        const double tax = Sum(part.taxes);
        switch (kind) {
        case ReportKind::SalesAndTax:
            SetTaxCells(row, part.taxes);
            row.amounts[ReportCol::TaxTotal] = tax;
            row.amounts[ReportCol::SalesTotal] = part.sales;
            row.taxTotal = Regional::RoundForDisplay(tax);
            row.salesTotal = Regional::RoundForDisplay(part.sales);
            break;
        case ReportKind::Sales:
            row.amounts[ReportCol::SalesTotal] = part.sales;
            row.salesTotal = Regional::RoundForDisplay(part.sales);
            break;
        case ReportKind::Tax:
            SetTaxCells(row, part.taxes);
            // As in the summarised tax report, the part's tax total fills the last shown column.
            row.amounts[ReportCol::SalesTotal] = tax;
            row.taxTotal = Regional::RoundForDisplay(tax);
            break;
        }
        rows.push_back(std::move(row));
    }
}

} // namespace

QString ReportRow::cell(int column) const
{
    if (column < 0 || column >= kReportColumnCount)
        return QString();
    const std::optional<double>& amount = amounts[size_t(column)];
    // A stored amount wins over the text cell. A column with no amount shows its text, which is
    // empty if never set; for example, the tax columns of a Sales report show nothing.
    return amount ? Regional::CurrencyText(*amount) : cells[size_t(column)];
}

QString MonthCaption(const QDate& month)
{
    // The locale's standalone long month name, a space, then the year.
    return Regional::Locale().standaloneMonthName(month.month(), QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(month.year());
}

std::vector<ReportRow> BuildReportRows(const std::vector<MonthlyTotals>& months, ReportKind kind, bool summarised)
{
    // Ordered by month before the rows are made, so each month's labor row stays before
    // its material row; months with the same date keep the table's order.
    std::vector<const MonthlyTotals*> ordered;
    ordered.reserve(months.size());
    for (const MonthlyTotals& totals : months)
        ordered.push_back(&totals);
    // Sorting pointers avoids copying the totals, and the comparison looks only at the dates.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MonthlyTotals* a, const MonthlyTotals* b) { return a->month < b->month; });

    std::vector<ReportRow> rows;
    // The reservation is exact: one row per month when summarised, two when itemised.
    rows.reserve(months.size() * (summarised ? 1 : 2));
    for (const MonthlyTotals* totals : ordered)
        AddMonth(rows, *totals, kind, summarised);
    return rows;
}
