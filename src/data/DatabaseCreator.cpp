/*
 * Builds a new database file and fills it with sample data. DatabaseCreator::create works on a
 * file named after the target plus ".building". Inside one transaction it creates each table of
 * DatabaseTables() in order, runs the seed rows that seedRowsFor picks for that table, adds the
 * missing additions and writes the regional record, then renames the finished file onto the
 * target. Every statement, table or seed, goes through one counter reported to afterStatement. The
 * build file and its journal are removed on any exception and when a target file turns up before
 * the rename.
 */
#include "data/DatabaseCreator.h"

#include "platform/Regional.h"
#include "data/Database.h"
#include "data/DatabaseAdditions.h"
#include "data/DatabaseSchema.h"
#include "data/RegionalRecord.h"
#include "data/SampleTexts.h"

#include <QFile>
#include <QStringList>
#include <vector>

namespace {

// One statement to run: SQL with ? placeholders and the values bound to them in order.
struct SeedStatement {
    QString sql;
    std::vector<QVariant> values;
};

// Builds a positional insert with one placeholder per column, e.g. ("tblRecurring", 2) gives
// "INSERT INTO tblRecurring VALUES (?,?);", so the values fill the table's columns in their
// declared order.
QString insertInto(const QString& table, int columnCount)
{
    QStringList marks;
    for (int i = 0; i < columnCount; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 VALUES (%2);").arg(table, marks.join(QLatin1Char(',')));
}

// Sizes the placeholder list from the values, so a row with fewer or more values than the table
// has columns is rejected by the engine when it runs.
SeedStatement row(const QString& table, std::vector<QVariant> values)
{
    return {insertInto(table, int(values.size())), std::move(values)};
}

// Seed texts are read as UTF-8 into a QString.
QString text(const char* value)
{
    return QString::fromUtf8(value);
}

std::vector<SeedStatement> preferenceRows()
{
    // Fourteen values by position: the id 1, then four "-1" flags and nine "0" flags, all stored
    // as text.
    std::vector<QVariant> values{1};
    for (int i = 0; i < 4; ++i)
        values.emplace_back(text("-1"));
    for (int i = 0; i < 9; ++i)
        values.emplace_back(text("0"));
    return {row(QStringLiteral("tblAppPreferences"), values)};
}

std::vector<SeedStatement> customerRows()
{
    // Names its columns, so the customer id is left out and the 17 placeholders match the 17
    // listed columns; each row below supplies exactly 17 values.
    const QString sql = QStringLiteral(
        "INSERT INTO tblCustomers(strCustFirstName,strCustLastName,strCustCompany,strCustAddress,"
        "strCustCity,strCustState,strCustZipCode,strCustMainPhone,strCustExtraPhone1,"
        "strCustExtraPhone2,strCustExtraPhone1Name,strCustExtraPhone2Name,intCustDiscount,"
        "strCustTaxExmpt,strCustTaxExmpNmbr,strCustPmtTerms,strCustNotes) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);");
    // Three sample customers; the discount is an integer (0, 10, 5) while the tax-exempt flag is
    // the text "0" or "-1".
    return {
        {sql, {text("Joe"), text("Blow"), text("Joes Bar and Grill"), text("123 Joes Street"),
               text("Joe City"), text("Joe State"), text("12345"), text("225-123-4567"),
               text("225-123-4568"), text("225-123-4569"), text("Fax"), text("Cell"), 0, text("0"),
               text(""), text("Due upon receipt"),
               text("Customer notes for office use only. These notes do not show or print on Invoices.")}},
        {sql, {text("John"), text("Doe"), text(""), text("234 2nd Street"), text("John City"),
               text("John State"), text("88888"), text("111-222-2323"), text("111-222-4545"), text(""),
               text("Cell"), text(""), 10, text("0"), text(""), text(""), text("")}},
        {sql, {text("Jane"), text("Doe"), text("Janes Place"), text("55555 Street Place"),
               text("Jane City"), text("Jane State"), text("88888"), text("220-444-9874 ext 1234"),
               text("220-444-9875"), text("220-444-9876"), text("2nd Line"), text("Fax"), 5, text("-1"),
               text("1414141"), text("Due by the 15th"), text("Fast Pay")}},
    };
}

std::vector<SeedStatement> companyInfoRows()
{
    // One row inserted by position: the id 1 followed by eighteen texts.
    return {row(QStringLiteral("tblCompanyInfo"),
                {1, text("My Company Name"), text("123 My Street Address"), text("My City"),
                 text("My State"), text("Zip 123456"), text("222-123-4567"), text("222-123-4568"),
                 text("222-123-4569"), text("Cell"), text("Fax"), text("office@mycompanyname.example"),
                 text("www.mycompanyname.example"), text("123 My State License"),
                 text("My State License Name"), text("456 My City License"),
                 text("My City License Name"), text(""), text("")})};
}

std::vector<SeedStatement> companyInvDataRows()
{
    // The row ends with 38 values in all: these thirteen, six empty texts, 30, four long texts,
    // three components, 25 and ten flags; the total must stay equal to the table's column count.
    std::vector<QVariant> values{1, 0.0123, 0.05, 0.0, text("Local Tax"), text("State Tax"), text(""),
                                 0, 500, text("Due on day of completion"), text("Due on the 10th"),
                                 text("Due on the 20th"), text("Net Due on the 20th")};
    for (int i = 0; i < 6; ++i)
        values.emplace_back(text(""));
    values.emplace_back(30);
    values.emplace_back(text("Thank you for choosing our product. We appreciate your business, so "
                             "please contact us if you ever need any help."));
    // Written as a UTF-16 literal so the escaped apostrophe character is stored as it is instead
    // of going through text().
    values.emplace_back(QStringLiteral(u"Thank you for your interest in our Estimate. If you have any "
                                       u"questions please don\u2019t hesitate to contact us!"));
    values.emplace_back(text("Foot Note 3 Here!!"));
    values.emplace_back(text("Acceptance of proposal. The prices, specification and conditions are "
                             "satisfactory and hereby accepted. You are authorized to do the work as "
                             "specified. Payment will be made as specified above."));
    for (int component : {236, 255, 236})
        values.emplace_back(component);
    values.emplace_back(25);
    // strLargeLogo, then the nine print options; only "Show Total on Work Order" is off.
    for (const char* flag : {"-1", "-1", "-1", "-1", "0", "-1", "-1", "-1", "-1", "-1"})
        values.emplace_back(text(flag));
    return {row(QStringLiteral("tblCompanyInvData"), values)};
}

std::vector<SeedStatement> contractRows()
{
    return {row(QStringLiteral("tblContractWarranty"),
                {1, text("SAMPLE CONTRACT"), text("SAMPLE WARRANTY"), SampleContractText(),
                 SampleWarrantyText()})};
}

std::vector<SeedStatement> colorRows()
{
    // Nineteen values: the id 1, then the same three components 0, 115, 225 repeated for each of
    // the six kinds.
    std::vector<QVariant> values{1};
    for (int kind = 0; kind < 6; ++kind)
        for (int component : {0, 115, 225})
            values.emplace_back(component);
    return {row(QStringLiteral("tblCompColorData"), values)};
}

std::vector<SeedStatement> recurringRows()
{
    // One row: the id 1 and an empty text.
    return {row(QStringLiteral("tblRecurring"), {1, text("")})};
}

std::vector<SeedStatement> priceRows()
{
    // Each price has a labour and a material amount; the row number becomes the first column.
    struct Item {
        const char* name;
        double labour;
        double material;
    };
    static const Item items[] = {
        {"Interior Painting - per SQFT", 0.21, 0.09},
        {"Exterior Painting - per SQFT", 0.22, 0.12},
        {"Interior Trim Painting - per LNFT", 0.95, 0.24},
        {"Exterior Trim Painting - per LNFT", 1.22, 0.22},
        {"Interior Prime - per SQFT", 0.17, 0.07},
        {"Exterior Prime - per SQFT", 0.18, 0.06},
        {"Interior Spot Prime - per SQFT", 0.09, 0.05},
        {"Exterior Spot Prime - per SQFT", 0.09, 0.04},
        {"Interior Wash - per SQFT", 0.11, 0.02},
        {"Exterior Wash - per SQFT", 0.09, 0.03},
        {"Interior Sand - per SQFT", 0.18, 0.03},
        {"Exterior Sand - per SQFT", 0.25, 0.06},
        {"Interior Caulk - per SQFT", 0.07, 0.03},
        {"Exterior Caulk - per SQFT", 0.08, 0.04},
        {"Interior Mask - per SQFT", 0.18, 0.04},
        {"Exterior Mask - per SQFT", 0.20, 0.03},
        {"Interior Paint Doors - each", 28.35, 6.55},
        {"Exterior Paint Doors - each", 32.85, 8.25},
        {"Interior Paint Door Frame/Trim - each", 26.40, 4.22},
        {"Exterior Paint Door Frame/Trim - each", 18.85, 4.25},
        {"Interior Paint Window Frame/Trim - each", 28.95, 6.95},
        {"Exterior Paint Window Frame/Trim - each", 27.80, 6.88},
        {"Paint Closets - each", 85.60, 23.55},
        {"Hang Wallpaper - per SQFT", 1.25, 1.66},
        {"Remove Wallpaper - per SQFT", 3.25, 1.21},
        {"Hang Wallpaper Border - per LNFT", 4.63, 2.25},
        {"Remove Wallpaper Border - per LNFT", 6.68, 1.33},
    };
    std::vector<SeedStatement> rows;
    // Numbers the rows in list order, so the first item gets 1 and the last of the 27 gets 27.
    int number = 1;
    for (const Item& item : items)
        rows.push_back(row(QStringLiteral("tblPrices"),
                           {number++, text(item.name), item.labour, item.material}));
    return rows;
}

std::vector<SeedStatement> plannerSettingsRows()
{
    // One row of twelve integers inserted by position, the first being the id 1.
    return {row(QStringLiteral("tblPlannerSettings"),
                {1, 255, 255, 0, 215, 228, 242, 255, 98, 98, 2, 0})};
}

// Dates every sample activity relative to `today`, with start and end texts made by
// Regional::FormatActivityDateTime in `formats`, so the seeds are written in the formats the file
// records.
std::vector<SeedStatement> plannerRows(const QDate& today, const Regional::Formats& formats)
{
    const QString sql = QStringLiteral(
        "INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,strActStartDateTime,"
        "strActEndDateTime,strActivity,strActPriority,strActNote) VALUES (?,?,?,?,?,?,?,?);");
    // Text for the moment `days` after today at hour:minute, e.g. at(-10, 0, 0) is midnight ten
    // days before today.
    auto at = [&](int days, int hour, int minute) {
        return Regional::FormatActivityDateTime(Regional::WallClock(today.addDays(days), QTime(hour, minute)),
                                                formats);
    };
    auto activity = [&](int master, int dayOffset, const QString& start, const QString& end,
                        const char* what, const char* priority, const char* note) {
        // Year and day of year come from the shifted day, not from today: if today is day 5 of its
        // year, offset -10 lands in the previous year with that year's day number.
        const QDate day = today.addDays(dayOffset);
        return SeedStatement{sql, {master, day.year(), day.dayOfYear(), start, end, text(what),
                                   text(priority), text(note)}};
    };
    // The three rows under master id 3 share this one start (ten days back at midnight) and one
    // end (eight days back), with one row for each of the days -10, -9 and -8.
    const QString jobStart = at(-10, 0, 0);
    const QString jobEnd = at(-8, 0, 0);
    return {
        activity(1, 0, at(0, 8, 0), at(0, 8, 30), "Estimate for the jones", "-1",
                 "Activity Notes Here! SAMPLE "),
        activity(2, 5, at(5, 8, 0), at(5, 8, 0), "Start job at 123 Alley Street", "-1", "SAMPLE"),
        activity(3, -10, jobStart, jobEnd, "Work for John Jones", "0",
                 "Job must be done in 3 Days!!! SAMPLE"),
        activity(3, -9, jobStart, jobEnd, "Work for John Jones", "0",
                 "Job must be done in 3 Days!!! SAMPLE "),
        activity(3, -8, jobStart, jobEnd, "Work for John Jones", "0",
                 "Job must be done in 3 Days!!! SAMPLE "),
    };
}

// Picks the seed rows by exact table name; any other table, or a name spelled differently in
// DatabaseTables(), is created empty.
std::vector<SeedStatement> seedRowsFor(const QString& table, const QDate& today,
                                       const Regional::Formats& formats)
{
    if (table == QLatin1String("tblAppPreferences")) return preferenceRows();
    if (table == QLatin1String("tblCustomers")) return customerRows();
    if (table == QLatin1String("tblCompanyInfo")) return companyInfoRows();
    if (table == QLatin1String("tblCompanyInvData")) return companyInvDataRows();
    if (table == QLatin1String("tblContractWarranty")) return contractRows();
    if (table == QLatin1String("tblCompColorData")) return colorRows();
    if (table == QLatin1String("tblRecurring")) return recurringRows();
    if (table == QLatin1String("tblPrices")) return priceRows();
    if (table == QLatin1String("tblPlannerSettings")) return plannerSettingsRows();
    if (table == QLatin1String("tblPlanner")) return plannerRows(today, formats);
    return {};
}

// Removes the build file and the rollback journal SQLite keeps beside it; a file that is not there
// is simply skipped.
void removeBuildFiles(const QString& buildPath)
{
    QFile::remove(buildPath);
    QFile::remove(buildPath + QStringLiteral("-journal"));
}

} // namespace

class DatabaseCreator {
public:
    // afterStatement may be empty and the counter still advances; today and formats reach only the
    // planner seeds and the regional record.
    static void create(const QString& path, const QDate& today,
                       const std::function<void(int)>& afterStatement, const Regional::Formats& formats)
    {
        // A file that exists counts as a complete database and is never touched.
        if (QFile::exists(path))
            return;
        // The build file sits beside the target, so the final rename stays within one directory.
        const QString buildPath = path + QStringLiteral(".building");
        // Clears whatever an earlier interrupted creation left, so the build starts from no file
        // at all.
        removeBuildFiles(buildPath);
        try {
            {
                // The inner braces end the transaction and the connection before the target is
                // checked and the file renamed.
                Connection connection(buildPath);
                connection.connect(true);
                // Set before the first table: deletes then give their pages back
                // without a full VACUUM.
                connection.exec(QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL;"));
                Transaction transaction(connection);
                // Counts every statement run, creations and seeds alike: the first table's
                // creation reports 1 and its first seed row 2.
                int count = 0;
                auto run = [&](const QString& sql, const std::vector<QVariant>& values) {
                    connection.exec(sql, values);
                    if (afterStatement)
                        afterStatement(++count);
                };
                // Each table is created and seeded before the next one, in DatabaseTables() order.
                for (const TableDefinition& table : DatabaseTables()) {
                    run(table.createStatement, {});
                    for (const SeedStatement& seed : seedRowsFor(table.name, today, formats))
                        run(seed.sql, seed.values);
                }
                // Additions and the regional record go into the same transaction, so a file that
                // reaches the target already holds them.
                CreateMissingAdditions(connection);
                WriteRegionalRecord(connection, {formats, FormatsSource::Creation});
                // Nothing is committed before this line; an exception earlier skips the commit and
                // goes to the catch below.
                transaction.commit();
            }
            // One made meanwhile by another start wins; ours is dropped.
            if (QFile::exists(path)) {
                removeBuildFiles(buildPath);
                return;
            }
            // Renames only after the commit and with the connection closed; on failure it raises a
            // DatabaseError with code 0, which the catch below turns into a cleanup and rethrow.
            if (!QFile::rename(buildPath, path))
                throw DatabaseError(0, QStringLiteral("Cannot create file %1").arg(path));
        } catch (...) {
            // Any exception, whether from the engine, the rename or afterStatement, removes the
            // build files and is rethrown unchanged.
            removeBuildFiles(buildPath);
            throw;
        }
    }
};

// Forwards to DatabaseCreator::create.
void CreateDatabase(const QString& path, const QDate& today,
                    const std::function<void(int)>& afterStatement, const Regional::Formats& formats)
{
    DatabaseCreator::create(path, today, afterStatement, formats);
}
