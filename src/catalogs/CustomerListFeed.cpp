/*
 * Feeds a printed customer list in which each row is a stored customer number. value() reads that
 * customer on the first request for the row and composes printable texts: full name, city line,
 * labelled extra phones, discount and tax line. The composed row stays cached until another row is
 * asked for or setCustomerIds replaces the list, so a band asking for every column of one row
 * reads the database once. FeedValue looks columns up by name over columnNames(), so the order of
 * the texts built in readRow must match the CustomerList feed's column names.
 */
#include "catalogs/CustomerListFeed.h"

#include "data/Database.h"
#include "data/FeedColumns.h"

namespace {

// A phone label ends with a colon; a customer without the phone prints an empty cell
// rather than a lone colon.
QString PhoneLabel(const QString& label)
{
    // Example: "Cell" gives "Cell:" and an empty label gives an empty text.
    return label.isEmpty() ? QString() : label + QLatin1Char(':');
}

} // namespace

// Example: exempt with number "A12" gives "Tax Exempt, Tax Number: A12". Exempt alone gives "Tax
// Exempt", a number alone gives "Tax Number: A12", and neither gives an empty text.
QString CustomerTaxLine(bool taxExempt, const QString& taxNumber)
{
    QString line;
    if (taxExempt)
        line += QStringLiteral("Tax Exempt");
    if (taxExempt && !taxNumber.isEmpty())
        line += QStringLiteral(", ");
    if (!taxNumber.isEmpty())
        line += QStringLiteral("Tax Number: ") + taxNumber;
    return line;
}

CustomerListFeed::CustomerListFeed(QList<qint64> customerIds) : m_ids(std::move(customerIds)) {}

void CustomerListFeed::setCustomerIds(QList<qint64> customerIds)
{
    m_ids = std::move(customerIds);
    // Without this reset, row 0 of a new list would answer with the cached texts of row 0 of the
    // old list.
    m_cachedRow = -1;
}

int CustomerListFeed::rowCount() const
{
    return static_cast<int>(m_ids.size());
}

QStringList CustomerListFeed::columnNames() const
{
    return FeedColumnNames(FeedNames::CustomerList);
}

QString CustomerListFeed::value(int row, const QString& column) const
{
    // A row outside the list gives an empty value and leaves both the database and the cache
    // untouched.
    if (row < 0 || row >= rowCount())
        return QString();
    // A band asks for each column of its row in turn; the row is read once.
    if (row != m_cachedRow) {
        // A customer no longer stored reads as an empty list, which is cached like any other row.
        m_cachedValues = readRow(m_ids[row]);
        m_cachedRow = row;
    }
    return FeedValue(columnNames(), m_cachedValues, column);
}

QStringList CustomerListFeed::readRow(qint64 customerId) const
{
    Connection db = OpenDatabase();
    Statement& s = db.prepare(QStringLiteral(
        "SELECT intCustomerID, strCustFirstName, strCustLastName, strCustCompany, strCustAddress, "
        "strCustCity, strCustState, strCustZipCode, strCustMainPhone, strCustExtraPhone1, "
        "strCustExtraPhone2, strCustExtraPhone1Name, strCustExtraPhone2Name, intCustDiscount, "
        "strCustTaxExmpt, strCustTaxExmpNmbr, strCustPmtTerms, strCustNotes, "
        "IFNULL(tblCustomerEmail.strCustEmail, '') FROM tblCustomers "
        "LEFT JOIN tblCustomerEmail USING (intCustomerID) WHERE intCustomerID = ?;"));
    s.bind(1, customerId);
    // A missing customer gives no values rather than an error.
    if (!s.next())
        return {};
    // Column 14 holds the tax-exempt value as text and is turned into a bool before the tax line
    // is composed.
    const bool taxExempt = ReadFlag(s.columnText(14));
    // The order of these texts is the column order. The city line is city, a comma, state, a blank
    // and zip, e.g. "Reno,NV 89501".
    return {
        s.columnText(0),
        s.columnText(3),
        s.columnText(1) + QLatin1Char(' ') + s.columnText(2),
        s.columnText(4),
        s.columnText(5) + QLatin1Char(',') + s.columnText(6) + QLatin1Char(' ') + s.columnText(7),
        s.columnText(8),
        s.columnText(9),
        s.columnText(10),
        PhoneLabel(s.columnText(11)),
        PhoneLabel(s.columnText(12)),
        QStringLiteral("Discount Percent: ") + s.columnText(13),
        CustomerTaxLine(taxExempt, s.columnText(15)),
        s.columnText(16),
        s.columnText(17),
        s.columnText(18),
    };
}
