#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The feeds the report bands read: their names and columns, shared by the list windows
// that fill them and the reports that print them.
namespace FeedNames {
inline const QString Invoice = QStringLiteral("DataViewInvoice");
inline const QString PriceSheet = QStringLiteral("DataViewPriceSheetVelmar");
inline const QString CustomerList = QStringLiteral("DataViewCustomerList");
inline const QString Planner = QStringLiteral("DataViewPlanner");
inline const QString Reports = QStringLiteral("DataViewReports");
inline const QString InvMaintenance = QStringLiteral("DataViewInvMaintenance");
} // namespace FeedNames

// A feed's column: its name and its width in characters. Every column is text.
struct FeedColumn {
    QString name;
    int width = 0;
};

// The columns of a feed, in the order a row delivers them; empty for an unknown feed.
const std::vector<FeedColumn>& FeedColumns(const QString& feedName);
QStringList FeedColumnNames(const QString& feedName);
