/*
 * Holds the fixed column lists of the six report feeds and answers lookups by feed name.
 * FeedColumns returns names and widths in row order; FeedColumnNames takes just the names from it,
 * and both give an empty result for an unknown feed.
 */
#include "data/FeedColumns.h"

#include <QHash>

const std::vector<FeedColumn>& FeedColumns(const QString& feedName)
{
    // Built once, on the first call, and shared by every later call; the key is the feed name from
    // FeedNames and the vector order is the order in which a row's cells come.
    static const QHash<QString, std::vector<FeedColumn>> columns = {
        {FeedNames::Invoice,
         {{QStringLiteral("rvstrDescription"), 100}, {QStringLiteral("rvstrRight"), 20},
          {QStringLiteral("rvstrMiddle"), 20}, {QStringLiteral("rvstrLeft"), 20}}},
        {FeedNames::PriceSheet,
         {{QStringLiteral("rvstrDescription"), 50}, {QStringLiteral("rvstrLabPrice"), 15},
          {QStringLiteral("rvstrMatPrice"), 15}}},
        {FeedNames::CustomerList,
         {{QStringLiteral("rvstrCustomerID"), 20}, {QStringLiteral("rvstrCustCompany"), 40},
          {QStringLiteral("rvstrCustFirstLastName"), 45}, {QStringLiteral("rvstrCustAddress"), 40},
          {QStringLiteral("rvstrCustCityStateZip"), 77}, {QStringLiteral("rvstrCustMainPhone"), 25},
          {QStringLiteral("rvstrCustExtraPhone1"), 25}, {QStringLiteral("rvstrCustExtraPhone2"), 25},
          {QStringLiteral("rvstrCustExtraPhone1Nm"), 25}, {QStringLiteral("rvstrCustExtraPhone2Nm"), 25},
          {QStringLiteral("rvstrCustDiscount"), 25}, {QStringLiteral("rvstrCustTaxExmpNmbr"), 30},
          {QStringLiteral("rvstrCustPmtTerms"), 40}, {QStringLiteral("rvstrCustNotes"), 250},
          {QStringLiteral("rvstrCustEmail"), 60}}},
        {FeedNames::Planner,
         {{QStringLiteral("rvstrActDateWkMnth"), 25}, {QStringLiteral("rvstrActStartWkMnth"), 25},
          {QStringLiteral("rvstrActEndWkMnth"), 25}, {QStringLiteral("rvstrActivityWkMnth"), 50},
          {QStringLiteral("rvstrActStartDay"), 25}, {QStringLiteral("rvstrActEndDay"), 25},
          {QStringLiteral("rvstrActivityDay"), 50}, {QStringLiteral("rvstrActivityNotes"), 250}}},
        {FeedNames::Reports,
         {{QStringLiteral("rvstrDate"), 30}, {QStringLiteral("rvstrType"), 30}, {QStringLiteral("rvstrTax1"), 20},
          {QStringLiteral("rvstrTax2"), 20}, {QStringLiteral("rvstrTax3"), 20}, {QStringLiteral("rvstrTaxTotal"), 20},
          {QStringLiteral("rvstrSalesTotal"), 20}}},
        {FeedNames::InvMaintenance,
         {{QStringLiteral("rvstrInvNumber"), 25}, {QStringLiteral("rvstrInvType"), 30},
          {QStringLiteral("rvstrCustomer"), 45}, {QStringLiteral("rvstrCompany"), 45},
          {QStringLiteral("rvstrTotal"), 25}, {QStringLiteral("rvstrInfo"), 30}}},
    };
    // An unknown feed gets a reference to this empty static, so the returned reference stays valid
    // for the caller just like a found one.
    static const std::vector<FeedColumn> none;
    const auto found = columns.constFind(feedName);
    return found == columns.constEnd() ? none : *found;
}

// Copies the names in feed order, e.g. PriceSheet gives rvstrDescription, rvstrLabPrice,
// rvstrMatPrice; an unknown feed gives an empty list.
QStringList FeedColumnNames(const QString& feedName)
{
    QStringList names;
    for (const FeedColumn& column : FeedColumns(feedName))
        names << column.name;
    return names;
}
