/*
 * Builds the synthetic work histories the benchmarks run on. Each is kept as a file in a folder
 * fixed at build time and copied into the program's data folder when chosen. Use resolves a
 * document count to one of two sizes, asks KeptFile for the file, and copies it unless that copy
 * is already in place. KeptFile names the file by a hash of the generator's sources, the schema
 * statements and the size, and builds it when it is absent. Build makes a new database and, in one
 * transaction, writes customers, documents, planner activities and monthly totals, all derived
 * from row indexes and a fixed day.
 */
#include "support/WorkHistory.h"

#include "support/BenchFixtures.h"

#include "data/CompanySettings.h"
#include "data/Database.h"
#include "data/DatabaseCreator.h"
#include "data/SchemaReference.h"
#include "documents/CurrentDocument.h"
#include "documents/DocumentType.h"
#include "documents/Totals.h"
#include "platform/AppPaths.h"
#include "platform/Regional.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#ifndef VELMAR_WORK_HISTORY_FOLDER
#error "VELMAR_WORK_HISTORY_FOLDER names the folder the histories are kept in"
#endif
#ifndef VELMAR_WORK_HISTORY_GENERATOR
#error "VELMAR_WORK_HISTORY_GENERATOR is the checksum of the generator's sources"
#endif

namespace WorkHistory {

namespace {

const char* const kFirstNames[] = {"Ann",   "Bob",    "Carla", "Dave",  "Emma",  "Frank", "Gina",  "Hal",
                                   "Irene", "Jack",   "Kate",  "Leo",   "Maria", "Mark",  "Nina",  "Oscar",
                                   "Paula", "Quinn",  "Rosa",  "Sam",   "Tina",  "Victor", "Wendy", "Yusuf",
                                   "Alice", "Brian",  "Chloe", "Diego", "Elena", "Fred",  "Grace", "Henry",
                                   "Isla",  "Jorge",  "Karen", "Liam",  "Mia",   "Noah",  "Olga",  "Peter"};
const char* const kLastNames[] = {
    "Adams",  "Baker",   "Brown",    "Carter", "Clark",   "Cooper", "Davis",  "Diaz",    "Edwards", "Evans",
    "Fisher", "Foster",  "Garcia",   "Gray",   "Green",   "Hall",   "Harris", "Hill",    "Hughes",  "Jackson",
    "James",  "Johnson", "Jones",    "Kelly",  "Khan",    "King",   "Lee",    "Lewis",   "Lopez",   "Martin",
    "Miller", "Mills",   "Mitchell", "Moore",  "Morgan",  "Murphy", "Nelson", "Nguyen",  "O'Brien", "Parker",
    "Perez",  "Phillips", "Price",   "Reed",   "Rivera",  "Roberts", "Rogers", "Ross",   "Russell", "Sanchez",
    "Scott",  "Smith",   "Stewart",  "Stone",  "Taylor",  "Thomas", "Turner", "Walker",  "Ward",    "Watson",
    "White",  "Wilson",  "Wood",     "Wright", "Young",   "Zhang"};
// The counts come from the arrays, so names can be added without other changes.
constexpr int kFirstNameCount = int(std::size(kFirstNames));
constexpr int kLastNameCount = int(std::size(kLastNames));

// The kinds in the proportions a painter writes them: estimates and invoices most.
const DocumentType::Kind kKinds[] = {DocumentType::Estimate,    DocumentType::Estimate, DocumentType::Estimate,
                                     DocumentType::WorkOrder,   DocumentType::Invoice,  DocumentType::Invoice,
                                     DocumentType::Invoice,     DocumentType::ChangeOrder, DocumentType::PastDue,
                                     DocumentType::Credit};
// Invoices of the last weeks are still open, and one older invoice in this many.
constexpr int kUnpaidDays = 60;
// i % 97 == 0 keeps an old invoice unpaid, as for i = 0, 97 and 194.
constexpr int kOldUnpaidEvery = 97;
// Documents are priced from a few sets of sheets, so totals differ.
constexpr int kDocumentVariants = 16;

// Shared by the customer table and the document headers, so names on documents are names of stored
// customers.
struct Customer {
    QString first;
    QString last;
    QString company;
    QString address;
    QString cityStateZip;
    QString phone;
};

// Fully determined by the index. For example, index 41 takes first name 41 % 40 = 1 and last name
// (41 / 40 + 41 × 7) % 66 = 288 % 66 = 24.
Customer MakeCustomer(int index)
{
    Customer c;
    c.first = QString::fromLatin1(kFirstNames[index % kFirstNameCount]);
    c.last = QString::fromLatin1(kLastNames[(index / kFirstNameCount + index * 7) % kLastNameCount]);
    // Every third customer gets a company name.
    if (index % 3 == 0)
        c.company = c.last + QStringLiteral(" Properties");
    c.address = QStringLiteral("%1 %2 Street").arg(100 + index % 9000).arg(QLatin1String(kLastNames[index % kLastNameCount]));
    c.cityStateZip = QStringLiteral("City %1, ST %2").arg(index % 300).arg(10000 + index % 90000);
    // The index, zero-padded to seven digits; index 42 gives 555-0000042.
    c.phone = QStringLiteral("555-%1").arg(index, 7, 10, QLatin1Char('0'));
    return c;
}

void WriteCustomers(Connection& db, const Size& size)
{
    // Prepared once and reused for each customer. Every fourth customer gets a second phone
    // labeled Cell, one in eleven a discount of 5, and one in fifty a tax exemption with its
    // number.
    Statement& insert = db.prepare(QStringLiteral(
        "INSERT INTO tblCustomers(strCustFirstName,strCustLastName,strCustCompany,strCustAddress,"
        "strCustCity,strCustState,strCustZipCode,strCustMainPhone,strCustExtraPhone1,strCustExtraPhone2,"
        "strCustExtraPhone1Name,strCustExtraPhone2Name,intCustDiscount,strCustTaxExmpt,"
        "strCustTaxExmpNmbr,strCustPmtTerms,strCustNotes) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);"));
    for (int i = 0; i < size.customers; ++i) {
        const Customer c = MakeCustomer(i);
        const bool exempt = i % 50 == 0;
        insert.reset();
        insert.bindAll({c.first, c.last, c.company, c.address, QStringLiteral("City %1").arg(i % 300),
                        QStringLiteral("ST"), QString::number(10000 + i % 90000), c.phone,
                        i % 4 == 0 ? QStringLiteral("555-%1").arg(i + 1, 7, 10, QLatin1Char('0')) : QString(),
                        QString(), i % 4 == 0 ? QStringLiteral("Cell") : QString(), QString(), i % 11 == 0 ? 5 : 0,
                        FlagText(exempt), exempt ? QStringLiteral("TX-%1").arg(i) : QString(),
                        QStringLiteral("Due upon receipt"), i % 5 == 0 ? QStringLiteral("Prefers mornings") : QString()});
        insert.step();
    }
}

// Fields depend on variant + i, so sheets differ both within a variant and between variants. For
// variant 3, sheet 1: 4 % 4 == 0 makes it exterior, AreaWorkOn is 4 % 5 = 4, and PaintsCoats is 1
// + 4 % 3 = 2.
WorkSheet Sheet(int variant, int i)
{
    WorkSheet sheet = NewWorkSheet(i + 1);
    sheet.WorkSheetName = QStringLiteral("Room %1").arg(i + 1);
    sheet.IntExt = (variant + i) % 4 == 0 ? IntExt::Exterior : IntExt::Interior;
    sheet.AreaWorkOn = (variant + i) % 5;
    sheet.PaintsCoats = 1 + (variant + i) % 3;
    sheet.TrimCoats = i % 2;
    sheet.AreaLength = 10 + (variant * 3 + i) % 9;
    sheet.AreaWidth = 8 + (variant + i) % 5;
    sheet.AreaHeight = 8 + variant % 2;
    sheet.Prime = (variant + i) % 3;
    sheet.Wash = ToFlag((variant + i) % 2 == 0);
    sheet.NumOfDoors = (variant + i) % 3;
    sheet.NumOfWindowFrmTrm = i % 4;
    // Every fourth variant carries an extra charge.
    if (variant % 4 == 0) {
        sheet.ExtraChargesName = QStringLiteral("Scaffold rental");
        sheet.ExtraChargesLabor = QStringLiteral("25.5");
    }
    sheet.AraNotes = QStringLiteral("Move the furniture to the middle of the room and cover it.");
    return sheet;
}

// Rows for items outside 1 to ItemCount are skipped, and items with no row keep the values the
// PriceTable starts with.
PriceTable ReadPriceSheet(Connection& db)
{
    PriceTable prices;
    Statement& rows = db.prepare(QStringLiteral("SELECT intPrcItemNumID, dbLbrPrc, dbMatPrc FROM tblPrices;"));
    while (rows.next()) {
        const qint64 item = rows.columnInt(0);
        if (item >= 1 && item <= PriceTable::ItemCount)
            prices.set(int(item), rows.columnReal(1), rows.columnReal(2));
    }
    return prices;
}

// The documents of the history, oldest first, each priced from one of the variants.
void WriteDocuments(Connection& db, const Size& size, const CompanySettings& settings, int firstNumber)
{
    std::vector<CurrentDocument> variants(kDocumentVariants);
    const PriceTable prices = ReadPriceSheet(db);
    // Totals are computed once per variant, 16 times in all. Each document then reuses its
    // variant's sheets, prices and totals.
    for (int v = 0; v < kDocumentVariants; ++v) {
        CurrentDocument& d = variants[size_t(v)];
        d.Prices = prices;
        d.Header.CustDiscountPercent = v % 5 == 0 ? 5 : 0;
        d.Header.UseTax1 = true;
        d.Header.UseTax2 = v % 2 == 0;
        d.Header.TaxRate1 = settings.InvData.TaxRates[0];
        d.Header.TaxRate2 = settings.InvData.TaxRates[1];
        d.Header.TaxRate3 = settings.InvData.TaxRates[2];
        for (int i = 0; i < kSheetsPerDocument; ++i)
            d.WorkSheets.push_back(Sheet(v, i));
        ComputeTotals(d, settings);
    }

    const QDate first = FirstDay(size);
    // Inclusive count: a first day equal to Today gives 1.
    const qint64 days = first.daysTo(Today()) + 1;
    const QDate openSince = Today().addDays(-kUnpaidDays);
    BenchFixtures::DocumentRows rows(db);
    for (int i = 0; i < size.documents; ++i) {
        const int number = firstNumber + i;
        // Spreads the documents evenly: with 100 days and 50 documents, document 3 falls on day 3
        // × 100 / 50 = 6. The 64-bit product keeps large histories from overflowing.
        const QDate day = first.addDays(qint64(i) * days / size.documents);
        // Counting from 1, every (documents / kRecurringInvoices)-th document is a recurring
        // invoice; with a quotient of 100, these are i = 99, 199 and so on.
        const bool recurring = (i + 1) % (size.documents / kRecurringInvoices) == 0;
        const DocumentType::Kind kind = recurring ? DocumentType::Invoice : kKinds[i % std::size(kKinds)];
        // Only ordinary invoices older than kUnpaidDays count as paid, except one in
        // kOldUnpaidEvery.
        const bool paid = kind == DocumentType::Invoice && !recurring && day < openSince && i % kOldUnpaidEvery != 0;
        // With 1000 customers, document 2 uses customer 15838 % 1000 = 838.
        const Customer c = MakeCustomer(int((qint64(i) * 7919) % size.customers));
        const CurrentDocument& d = variants[size_t(i % kDocumentVariants)];
        const TrecInvHeader& h = d.Header;
        // Past-due and credit documents name a source document four numbers back.
        const QString from = kind == DocumentType::PastDue || kind == DocumentType::Credit
                                 ? QStringLiteral("Invoice %1").arg(number - 4)
                                 : QString();
        // The values follow tblInvHeader's column order. A paid document records its full total as
        // the paid amount.
        rows.write(number,
                   {DocumentType::Name(kind), number, Regional::FormatShortDate(day), from, recurring, paid, i % 4,
                    c.company, c.first + QLatin1Char(' ') + c.last, c.address, c.cityStateZip, c.phone, QString(),
                    QString(), QString(), i % 9 == 0 ? QStringLiteral("PO %1").arg(i) : QString(),
                    QStringLiteral("Due upon receipt"), QString(), h.CustDiscountPercent, false, h.UseTax1, h.UseTax2,
                    h.UseTax3, h.TaxRate1, h.TaxRate2, h.TaxRate3,
                    QStringLiteral("Thank you for your business.\r\nPayment due on completion."),
                    paid ? h.TotalAmount : 0.0, 0.0, h.InvTotal},
                   d);
    }
    // The next number handed out is one past the last document written.
    db.exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = ? WHERE intCompInvDataID = 1;"),
            {firstNumber + size.documents});
}

// Mostly one-day jobs, every tenth over three days, spread evenly over the years and the
// planned quarter; each its own master, one in seven of high priority.
void WriteActivities(Connection& db, const Size& size)
{
    Statement& insert = db.prepare(QStringLiteral(
        "INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,strActStartDateTime,"
        "strActEndDateTime,strActivity,strActPriority,strActNote)VALUES(?,?,?,?,?,?,?,?);"));
    const QDate first = FirstDay(size);
    // Inclusive count of days from the first day to the end of the planned quarter.
    const qint64 days = first.daysTo(LastPlannedDay()) + 1;
    qint64 master = 1000;
    int written = 0;
    for (int index = 0; written < size.activityRows; ++index) {
        // Starts are spread by rows written, not by jobs, so the rows fall evenly over the days.
        const QDate start = first.addDays(qint64(written) * days / size.activityRows);
        // Clipped so the row total stops exactly at activityRows even inside a three-day job.
        const int length = std::min(index % 10 == 9 ? 3 : 1, size.activityRows - written);
        // index % 10 sets a start hour from 7 to 16; the job ends at half past the next hour on
        // its last day.
        const QDateTime begins = Regional::WallClock(start, QTime(7 + index % 10, 0));
        const QDateTime ends = Regional::WallClock(start.addDays(length - 1), QTime(8 + index % 10, 30));
        // Each job gets its own master id, starting at 1001, and all of its day rows share it.
        ++master;
        for (int d = 0; d < length; ++d, ++written) {
            const QDate day = start.addDays(d);
            insert.reset();
            insert.bindAll({master, day.year(), day.dayOfYear(), Regional::FormatActivityDateTime(begins),
                            Regional::FormatActivityDateTime(ends),
                            QStringLiteral("Paint the %1 porch, second coat").arg(QLatin1String(kLastNames[index % kLastNameCount])),
                            index % 7 == 0 ? QStringLiteral("-1") : QStringLiteral("0"),
                            index % 3 == 0 ? QStringLiteral("Bring the long ladder") : QString()});
            insert.step();
        }
    }
}

void WriteMonthlyTotals(Connection& db, const Size& size)
{
    Statement& insert = db.prepare(QStringLiteral(
        "INSERT INTO tblReport(intReportYear,intReportMonth,dbLbrTax1Total,dbLbrTax2Total,dbLbrTax3Total,"
        "dbMatTax1Total,dbMatTax2Total,dbMatTax3Total,dbLbrTotal,dbMatTotal)VALUES(?,?,?,?,?,?,?,?,?,?);"));
    // Steps from the first of January of the first year by months, up to and including the first
    // of Today's month.
    for (QDate month = FirstDay(size); month <= Today(); month = month.addMonths(1)) {
        // n cycles from 1 to 11 with year × 12 + month, so monthly totals vary while staying
        // reproducible.
        const double n = 1 + (month.year() * 12 + month.month()) % 11;
        insert.reset();
        insert.bindAll({month.year(), month.month(), 123.0 * n, 501.0 * n, 0.0, 61.0 * n, 250.5 * n, 0.0,
                        10000.0 * n, 5005.0 * n});
        insert.step();
    }
}

void Build(const Size& size, const QString& path)
{
    // Removed first, so the database is created from nothing.
    QFile::remove(path);
    CreateDatabase(path, Today());
    CompanySettings settings;
    // Settings are read from the new file, so the documents take its tax rates.
    LoadCompanySettings(settings, path);
    Connection db = OpenDatabase(path);
    Transaction transaction(db);
    // Thirty years of activities are kept only by a contractor who never removes them.
    db.exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 0 WHERE intPlannerSettingsID = 1;"));
    // Documents continue from the number the new database hands out next.
    const int firstNumber = int(db.exec(QStringLiteral(
                                            "SELECT intInvNumber FROM tblCompanyInvData WHERE intCompInvDataID = 1;"))
                                    .columnInt(0));
    WriteCustomers(db, size);
    WriteDocuments(db, size, settings, firstNumber);
    WriteActivities(db, size);
    WriteMonthlyTotals(db, size);
    transaction.commit();
}

// Changes with the generator's sources and with every statement the program makes its
// files with, so a kept file always looks like one the program made.
QString Key(const Size& size)
{
    // The first 12 hex digits of a SHA-1 over the generator checksum, every schema statement and
    // the size.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(VELMAR_WORK_HISTORY_GENERATOR));
    for (const SchemaObject& object : KnownSchemaObjects())
        hash.addData(object.sql.toUtf8());
    hash.addData(QByteArray::number(size.documents));
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// Empty until the first copy.
QString g_copied; // the kept file DatabasePath() is a copy of

} // namespace

// Only the two kept sizes are accepted; any other count throws std::invalid_argument.
const Size& SizeOf(int documents)
{
    if (documents == kThreeYears.documents)
        return kThreeYears;
    if (documents == kThirtyYears.documents)
        return kThirtyYears;
    throw std::invalid_argument("no work history of that many documents");
}

QDate Today()
{
    return QDate(2025, 12, 15);
}

QDate FirstDay(const Size& size)
{
    // January 1 of the year that makes the history span size.years calendar years ending with
    // Today's year; three years covers Today's year and the two before it.
    return QDate(Today().year() - size.years + 1, 1, 1);
}

QDate LastPlannedDay()
{
    // 91 days past Today, the end of the planned quarter.
    return Today().addDays(91);
}

QString KeptFile(const Size& size)
{
    const QString folder = QStringLiteral(VELMAR_WORK_HISTORY_FOLDER);
    const QString name = QStringLiteral("work-history-%1").arg(size.documents);
    const QString path = QStringLiteral("%1/%2-%3.db").arg(folder, name, Key(size));
    if (QFileInfo::exists(path))
        return path;
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the folder of the kept work histories");
    // Files of an earlier generator go; a program running at the same time builds its own
    // temporary file, and the last rename wins with the same contents.
    for (const QFileInfo& old : QDir(folder).entryInfoList({name + QStringLiteral("-*.db")}, QDir::Files))
        QFile::remove(old.filePath());
    // The process id in the name keeps builders running at the same time from writing the same
    // file.
    const QString building = QStringLiteral("%1.%2.building").arg(path).arg(QCoreApplication::applicationPid());
    std::fprintf(stderr, "Building the work history of %d documents...\n", size.documents);
    QElapsedTimer timer;
    timer.start();
    Build(size, building);
    // A failed rename is accepted when another process has already put the file in place.
    if (!QFile::rename(building, path) && !QFileInfo::exists(path)) {
        QFile::remove(building);
        throw std::runtime_error("cannot keep the work history");
    }
    // Finds nothing after a successful rename; otherwise it removes this process's own copy.
    QFile::remove(building);
    std::fprintf(stderr, "Built in %.1f s: %s\n", double(timer.elapsed()) / 1000, qPrintable(path));
    return path;
}

bool Use(int documents)
{
    const QString kept = KeptFile(SizeOf(documents));
    // Skips the copy, returning false, when the same kept file was copied last and the database
    // still exists.
    if (g_copied == kept && QFileInfo::exists(DatabasePath()))
        return false;
    QDir().mkpath(DataFolder());
    // QFile::copy does not overwrite an existing file, so the old database is removed first.
    QFile::remove(DatabasePath());
    if (!QFile::copy(kept, DatabasePath()))
        throw std::runtime_error("cannot copy the work history into the data folder");
    // Owner read and write are set on the copy, whatever mode the kept file had.
    QFile::setPermissions(DatabasePath(), QFile::ReadOwner | QFile::WriteOwner);
    g_copied = kept;
    return true;
}

} // namespace WorkHistory
