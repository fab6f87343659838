/*
 * Builds the customer spreadsheet table: 19 captioned columns, then one row for each customer that
 * LoadCustomers returns for the given ids. The headings come from CustomerFieldCaption, which
 * FieldForHeading maps back to the same fields. The leading "Customer ID" heading maps to Skip
 * there, so a re-import creates new customers instead of reusing ids.
 */
#include "catalogs/CustomerExport.h"

#include "catalogs/CustomerImport.h"
#include "catalogs/CustomerStore.h"
#include "data/LongText.h"
#include "platform/RegionalSpreadsheet.h"

SpreadsheetTable CustomerListTable(const std::vector<qint64>& customerIds)
{
    using F = CustomerField;
    SpreadsheetTable table = RegionalSpreadsheetTable(QStringLiteral("Customer List"));
    table.columns.push_back({QStringLiteral("Customer ID"), CellKind::Integer});
    for (const F field : {F::Company, F::FirstName, F::LastName, F::Address, F::City, F::State, F::ZipCode, F::Phone,
                          F::ExtraPhone1Name, F::ExtraPhone1, F::ExtraPhone2Name, F::ExtraPhone2, F::Email})
        table.columns.push_back({CustomerFieldCaption(field), CellKind::Text});
    table.columns.push_back({CustomerFieldCaption(F::Discount), CellKind::Integer});
    for (const F field : {F::TaxExempt, F::TaxExemptNumber, F::PaymentTerms, F::Notes})
        table.columns.push_back({CustomerFieldCaption(field), CellKind::Text});

    // An empty text becomes a null QVariant instead of an empty string.
    const auto text = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
    const std::vector<TrecCustomer> customers = LoadCustomers(customerIds);
    table.rows.reserve(customers.size());
    for (const TrecCustomer& c : customers) {
        // Cells follow the column order above one for one; Tax Exempt is written as Yes or No,
        // which the import's ReadYes reads back.
        table.rows.push_back({c.CustomerID, text(c.Company), text(c.FirstName), text(c.LastName), text(c.Address),
                              text(c.City), text(c.State), text(c.ZipCode), text(c.MainPhone), text(c.ExtraPhone1Name),
                              text(c.ExtraPhone1), text(c.ExtraPhone2Name), text(c.ExtraPhone2), text(c.Email),
                              qint64(c.Discount), c.TaxExempt ? QStringLiteral("Yes") : QStringLiteral("No"),
                              text(c.TaxExemptNumber), text(c.PaymentTerms), text(LongText::ToWidget(c.Notes))});
    }
    return table;
}
