/*
 * Finds a report's layout in a static table of factory functions, built on the first call. Each
 * call runs the factory, so every caller gets its own copy to set parameters on. An unknown name
 * gives a default-constructed layout.
 */
#include "printing/ReportCatalog.h"

#include "printing/InvoiceLayout.h"
#include "printing/ListLayouts.h"

#include <QHash>

ReportLayout LoadReportLayout(const QString& reportName)
{
    using Factory = ReportLayout (*)();
    static const QHash<QString, Factory> factories = {
        {ReportNames::Invoice, &InvoiceLayout},
        {ReportNames::Contract, &ContractLayout},
        {ReportNames::Warranty, &WarrantyLayout},
        {ReportNames::PriceSheet, &PriceSheetLayout},
        {ReportNames::CustomerList, &CustomerListLayout},
        {ReportNames::Planner, &PlannerLayout},
        {ReportNames::TaxSales, &TaxSalesLayout},
        {ReportNames::InvMaintenance, &InvMaintenanceLayout},
    };
    const Factory factory = factories.value(reportName, nullptr);
    return factory ? factory() : ReportLayout{};
}
