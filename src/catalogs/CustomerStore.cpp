/*
 * Reads and writes customers in tblCustomers and their e-mail addresses in tblCustomerEmail beside
 * them. Searches return only ids; LoadCustomerListRows turns ids into list texts, and LoadCustomer
 * and LoadCustomers read whole records. InsertCustomers, SaveCustomer and DeleteCustomer write,
 * each inside a transaction on its own connection. Every read query asks EmailSourceIn whether the
 * e-mail table is present and selects an empty text in its place when it is not. kCustomerColumns,
 * customerValues and ReadRecord list the same 17 columns in one order and must change together.
 */
#include "catalogs/CustomerStore.h"

#include "data/Compaction.h"
#include "data/Database.h"
#include "data/DatabaseAdditions.h"

namespace {

const QString kEmailTable = QStringLiteral("tblCustomerEmail");

// Where a customer query finds the e-mail address: beside the record when the file has
// the addition, nowhere in a file this version has not started on yet (a command that
// only reads leaves it so).
struct EmailSource {
    QString column; // the address, or an empty text
    QString join;   // what joins it to tblCustomers
};

EmailSource EmailSourceIn(Connection& db)
{
    // The SQL literal '' keeps the column count of the select list the same, and no join is added.
    if (!AdditionPresent(db, kEmailTable))
        return {QStringLiteral("''"), QString()};
    return {QStringLiteral("IFNULL(tblCustomerEmail.strCustEmail, '')"),
            QStringLiteral(" LEFT JOIN tblCustomerEmail USING (intCustomerID)")};
}

// The list's columns come composed from the database.
QString ListQuery(Connection& db)
{
    // A null part becomes empty so it cannot turn the whole joined text null. Example: "Ann"/"Lee"
    // and "Reno"/"NV"/"89501" give "Ann Lee" and "Reno, NV 89501".
    const EmailSource email = EmailSourceIn(db);
    return QStringLiteral(
               "SELECT intCustomerID, IFNULL(strCustCompany, ''), "
               "IFNULL(strCustFirstName, '') || ' ' || IFNULL(strCustLastName, ''), IFNULL(strCustAddress, ''), "
               "IFNULL(strCustCity, '') || ', ' || IFNULL(strCustState, '') || ' ' || IFNULL(strCustZipCode, ''), "
               "IFNULL(strCustMainPhone, ''), %1 FROM tblCustomers%2")
        .arg(email.column, email.join);
}

// An empty address keeps no row.
void WriteCustomerEmail(Connection& db, qint64 customerId, const QString& address)
{
    if (address.isEmpty())
        db.exec(QStringLiteral("DELETE FROM tblCustomerEmail WHERE intCustomerID = ?;"), {customerId});
    else
        db.exec(QStringLiteral("INSERT OR REPLACE INTO tblCustomerEmail(intCustomerID,strCustEmail) VALUES (?,?);"),
                {customerId, address});
}

// The column each text search looks at, by search type.
const char* searchColumn(CustomerSearch search)
{
    // Search types without a column here return nullptr; QueryCustomerIds handles those apart, and
    // only Email among them still takes text.
    switch (search) {
    case CustomerSearch::CompanyName: return "strCustCompany";
    case CustomerSearch::LastName: return "strCustLastName";
    case CustomerSearch::FirstName: return "strCustFirstName";
    case CustomerSearch::PhoneNumber: return "strCustMainPhone";
    case CustomerSearch::City: return "strCustCity";
    case CustomerSearch::State: return "strCustState";
    case CustomerSearch::ZipCode: return "strCustZipCode";
    case CustomerSearch::CustomerId: return "intCustomerID";
    default: return nullptr;
    }
}

// Order matters: customerValues binds in this order, the inserts carry 17 placeholders, and
// ReadRecord reads these columns at positions 1 to 17.
const char* const kCustomerColumns =
    "strCustFirstName,strCustLastName,strCustCompany,strCustAddress,strCustCity,strCustState,"
    "strCustZipCode,strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,strCustExtraPhone1Name,"
    "strCustExtraPhone2Name,intCustDiscount,strCustTaxExmpt,strCustTaxExmpNmbr,strCustPmtTerms,"
    "strCustNotes";

std::vector<QVariant> customerValues(const TrecCustomer& c)
{
    // The tax-exempt flag is stored as FlagText's text, not as a bool.
    return {c.FirstName, c.LastName, c.Company, c.Address, c.City, c.State, c.ZipCode,
            c.MainPhone, c.ExtraPhone1, c.ExtraPhone2, c.ExtraPhone1Name, c.ExtraPhone2Name,
            c.Discount, FlagText(c.TaxExempt), c.TaxExemptNumber, c.PaymentTerms, c.Notes};
}

} // namespace

const QStringList& CustomerSearchNames()
{
    static const QStringList names{
        QStringLiteral("All Customers"), QStringLiteral("Company Name"), QStringLiteral("Last Name"),
        QStringLiteral("First Name"), QStringLiteral("Phone Number"), QStringLiteral("City"),
        QStringLiteral("State"), QStringLiteral("Zip Code"), QStringLiteral("Customer ID Number"),
        QStringLiteral("Tax Exempt"), QStringLiteral("E-mail"),
    };
    return names;
}

bool CustomerSearchUsesText(CustomerSearch search)
{
    // Email has no column in tblCustomers but still filters by the typed text.
    return searchColumn(search) != nullptr || search == CustomerSearch::Email;
}

std::vector<qint64> QueryCustomerIds(CustomerSearch search, const QString& text)
{
    QString sql = QStringLiteral("SELECT intCustomerID FROM tblCustomers");
    std::vector<QVariant> values;
    if (const char* column = searchColumn(search)) {
        // "Begins with" in any case, every typed character literal (% and _ too). The
        // comparison stops at the first differing letter instead of upper-casing and
        // copying every row's text on every keystroke.
        sql += QStringLiteral(" WHERE BEGINS_UPPER(%1, ?);").arg(QLatin1String(column));
        // The typed text is upper-cased once here, so rows are compared against an upper-case
        // prefix.
        values.emplace_back(text.toUpper());
    } else if (search == CustomerSearch::TaxExempt) {
        sql += QStringLiteral(" WHERE strCustTaxExmpt <> 0;");
    } else if (search == CustomerSearch::Email && !text.isEmpty()) {
        // Kept beside the record; without a text everyone is listed, as for the other fields.
        sql += QStringLiteral(" WHERE intCustomerID IN (SELECT intCustomerID FROM tblCustomerEmail "
                              "WHERE BEGINS_UPPER(strCustEmail, ?));");
        values.emplace_back(text.toUpper());
    } else {
        // No condition: every customer, as for All Customers or an empty e-mail text.
        sql += QLatin1Char(';');
    }

    Connection db = OpenDatabase();
    Statement& query = db.prepare(sql);
    query.bindAll(values);
    std::vector<qint64> ids;
    // There is no ORDER BY, so ids come in the order the engine returns them.
    while (query.next())
        ids.push_back(query.columnInt(0));
    return ids;
}

std::vector<CustomerListRow> LoadCustomerListRows(const std::vector<qint64>& customerIds)
{
    // Pre-sized so the result follows the input order, and an id with no stored customer still
    // gets a row with its id and empty texts.
    std::vector<CustomerListRow> rows(customerIds.size());
    if (customerIds.empty())
        return rows;
    QHash<qint64, std::size_t> positions;
    for (std::size_t i = 0; i < customerIds.size(); ++i) {
        rows[i].CustomerID = customerIds[i];
        // For a repeated id, insert keeps the last position, so only the last copy receives texts.
        positions.insert(customerIds[i], i);
    }

    // Read in slices, each well under the engine's limit of bound values.
    constexpr std::size_t kSlice = 500;
    Connection db = OpenDatabase();
    const QString query = ListQuery(db);
    // Example: 1200 ids are read as slices of 500, 500 and 200.
    for (std::size_t first = 0; first < customerIds.size(); first += kSlice) {
        const std::size_t count = std::min(kSlice, customerIds.size() - first);
        // One mark per bound id, e.g. "?,?,?" for a count of 3.
        QString marks(QStringLiteral("?"));
        for (std::size_t i = 1; i < count; ++i)
            marks += QStringLiteral(",?");
        // ListQuery ends without a WHERE clause, so the id condition can be appended.
        Statement& slice = db.prepare(QStringLiteral("%1 WHERE intCustomerID IN (%2);").arg(query, marks));
        std::vector<QVariant> values(customerIds.begin() + std::ptrdiff_t(first),
                                     customerIds.begin() + std::ptrdiff_t(first + count));
        slice.bindAll(values);
        while (slice.next()) {
            const auto found = positions.constFind(slice.columnInt(0));
            if (found == positions.constEnd())
                continue;
            CustomerListRow& row = rows[*found];
            row.Company = slice.columnText(1);
            row.FullName = slice.columnText(2);
            row.Address = slice.columnText(3);
            row.CityStateZip = slice.columnText(4);
            row.MainPhone = slice.columnText(5);
            row.Email = slice.columnText(6);
        }
    }
    return rows;
}

namespace {

// The condition is given without a semicolon; the closing one is added here.
QString RecordQuery(Connection& db, const QString& condition)
{
    const EmailSource email = EmailSourceIn(db);
    return QStringLiteral("SELECT intCustomerID,%1,%2 FROM tblCustomers%3 WHERE %4;")
        .arg(QLatin1String(kCustomerColumns), email.column, email.join, condition);
}

TrecCustomer ReadRecord(const Statement& query)
{
    TrecCustomer c;
    c.CustomerID = query.columnInt(0);
    QString* const texts[] = {&c.FirstName, &c.LastName, &c.Company, &c.Address, &c.City,
                              &c.State, &c.ZipCode, &c.MainPhone, &c.ExtraPhone1, &c.ExtraPhone2,
                              &c.ExtraPhone1Name, &c.ExtraPhone2Name};
    // Texts fill columns 1 to 12 in kCustomerColumns order; discount, flag, the remaining three
    // texts and e-mail follow at 13 to 18.
    int column = 1;
    for (QString* text : texts)
        *text = query.columnText(column++);
    c.Discount = int(query.columnInt(13));
    c.TaxExempt = query.columnFlag(14);
    c.TaxExemptNumber = query.columnText(15);
    c.PaymentTerms = query.columnText(16);
    c.Notes = query.columnText(17);
    c.Email = query.columnText(18);
    return c;
}

} // namespace

std::optional<TrecCustomer> LoadCustomer(qint64 customerId)
{
    Connection db = OpenDatabase();
    Statement& query = db.prepare(RecordQuery(db, QStringLiteral("intCustomerID = ?")));
    query.bind(1, customerId);
    // An unknown id gives nullopt, not an error.
    if (!query.next())
        return std::nullopt;
    return ReadRecord(query);
}

std::vector<TrecCustomer> LoadCustomers(const std::vector<qint64>& customerIds)
{
    // One slot per input position keeps input order. Missing ids are dropped, so the result may be
    // shorter than the input and its positions no longer line up with it. A repeated id fills only
    // its last slot.
    std::vector<std::optional<TrecCustomer>> found(customerIds.size());
    QHash<qint64, std::size_t> positions;
    for (std::size_t i = 0; i < customerIds.size(); ++i)
        positions.insert(customerIds[i], i);
    constexpr std::size_t kSlice = 500;
    Connection db = OpenDatabase();
    for (std::size_t first = 0; first < customerIds.size(); first += kSlice) {
        const std::size_t count = std::min(kSlice, customerIds.size() - first);
        QString marks(QStringLiteral("?"));
        for (std::size_t i = 1; i < count; ++i)
            marks += QStringLiteral(",?");
        Statement& slice = db.prepare(RecordQuery(db, QStringLiteral("intCustomerID IN (%1)").arg(marks)));
        slice.bindAll(std::vector<QVariant>(customerIds.begin() + std::ptrdiff_t(first),
                                            customerIds.begin() + std::ptrdiff_t(first + count)));
        while (slice.next()) {
            const auto at = positions.constFind(slice.columnInt(0));
            if (at != positions.constEnd())
                found[*at] = ReadRecord(slice);
        }
    }
    std::vector<TrecCustomer> customers;
    customers.reserve(found.size());
    for (std::optional<TrecCustomer>& customer : found) {
        if (customer)
            customers.push_back(std::move(*customer));
    }
    return customers;
}

void InsertCustomers(const std::vector<TrecCustomer>& customers, const std::function<void(std::size_t)>& progress)
{
    // Example: 2500 customers report 1000 and 2000 during the loop, then 2500 after the commit.
    constexpr std::size_t kReportEvery = 1000;
    Connection db = OpenDatabase();
    // All the inserts share one transaction, committed after the loop.
    Transaction transaction(db);
    Statement& insert = db.prepare(
        QStringLiteral("INSERT INTO tblCustomers(%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);")
            .arg(QLatin1String(kCustomerColumns)));
    Statement& email = db.prepare(
        QStringLiteral("INSERT OR REPLACE INTO tblCustomerEmail(intCustomerID,strCustEmail) VALUES (?,?);"));
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const TrecCustomer& customer = customers[i];
        insert.reset();
        insert.bindAll(customerValues(customer));
        insert.step();
        // An empty address writes no e-mail row, as WriteCustomerEmail does for a save.
        if (!customer.Email.isEmpty()) {
            email.reset();
            // lastInsertId is read right after the customer insert, so the e-mail row takes the
            // new customer's id; nothing may be inserted in between.
            email.bindAll({db.lastInsertId(), customer.Email});
            email.step();
        }
        if (progress && (i + 1) % kReportEvery == 0)
            progress(i + 1);
    }
    transaction.commit();
    if (progress)
        progress(customers.size());
}

void SaveCustomer(TrecCustomer& customer)
{
    Connection db = OpenDatabase();
    Transaction transaction(db);
    std::vector<QVariant> values = customerValues(customer);
    qint64 id = customer.CustomerID;
    // A positive id updates that row; 0 or below inserts a new customer.
    if (id > 0) {
        // Example: "a,b,c" becomes "a = ?,b = ?,c", and the format adds the last " = ?". The id is
        // appended as the final value for the WHERE clause.
        QString assignments = QString::fromLatin1(kCustomerColumns);
        assignments.replace(QLatin1Char(','), QLatin1String(" = ?,"));
        values.emplace_back(id);
        db.exec(QStringLiteral("UPDATE tblCustomers SET %1 = ? WHERE intCustomerID = ?;")
                    .arg(assignments),
                values);
    } else {
        db.exec(QStringLiteral("INSERT INTO tblCustomers(%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);")
                    .arg(QLatin1String(kCustomerColumns)),
                values);
        id = db.lastInsertId();
    }
    // The e-mail is written in the same transaction as the record.
    WriteCustomerEmail(db, id, customer.Email);
    transaction.commit();
    // The id is stored back only after the commit, so a save that fails before it leaves a new
    // customer at 0.
    customer.CustomerID = id;
}

void DeleteCustomer(qint64 customerId)
{
    Connection db = OpenDatabase();
    Transaction transaction(db);
    // Both tables are cleared in one transaction.
    db.exec(QStringLiteral("DELETE FROM tblCustomers WHERE intCustomerID = ?"), {customerId});
    db.exec(QStringLiteral("DELETE FROM tblCustomerEmail WHERE intCustomerID = ?;"), {customerId});
    transaction.commit();
    // Compaction runs only after the deletion is committed.
    CompactAfterCommit(db);
}
