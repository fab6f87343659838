#pragma once

#include "data/FeedColumns.h"
#include "printing/ReportLayout.h"

#include <QString>
#include <QStringList>

// The reports the program prints; the feeds their bands read are in data/FeedColumns.h.
namespace ReportNames {
inline const QString Invoice = QStringLiteral("ReportInvoice");
inline const QString Contract = QStringLiteral("ReportContract");
inline const QString Warranty = QStringLiteral("ReportWarranty");
inline const QString PriceSheet = QStringLiteral("ReportPriceSheetVelmar");
inline const QString CustomerList = QStringLiteral("ReportCustomerList");
inline const QString Planner = QStringLiteral("ReportPlanner");
inline const QString TaxSales = QStringLiteral("ReportTaxSalesReport");
inline const QString InvMaintenance = QStringLiteral("ReportInvMaintenance");
} // namespace ReportNames


// A fresh copy of a stored layout; a layout without name for an unknown report.
ReportLayout LoadReportLayout(const QString& reportName);
