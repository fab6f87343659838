#include "data/DatabaseAdditions.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/SchemaReference.h"

#include <QSet>

// Additions to the file.
//
// The fourteen tables stay exactly as they are, so earlier versions of the program and
// the plain sqlite3 shell keep reading and writing the file. Whatever the program keeps
// beyond them is an entry of the list below: its name and its exact CREATE statement.
// Nothing else is needed: a new file is built with it, a file made before it gains it at
// the next start (one transaction, after the instance lock), and the restore check
// accepts it by this statement, present or absent.
//
// Rules (tst_additions checks them):
// - a new table (columns of type INTEGER, REAL, TEXT or BLOB, at most an INTEGER PRIMARY
//   KEY; no defaults, constraints or references), or a plain index on columns
//   ("CREATE INDEX name ON table(column,...)"; not UNIQUE, no expression, no WHERE);
// - never a trigger or a view, nothing that calls a function;
// - append only: an entry is never changed or removed once released, since files and
//   backups carry its statement;
// - a table comes before the indexes on it;
// - rows an addition needs are written by the code that owns it: for a new file in the
//   creation (DatabaseCreator.cpp), for an existing one in the transaction
//   UpgradeDatabase runs, as UpgradeFile (FileUpgrade.cpp) does for the regional formats.
const std::vector<AdditionDefinition>& DatabaseAdditions()
{
    static const std::vector<AdditionDefinition> additions = {
        // Row 1 holds the format version of the file (kFileFormatVersion).
        {QStringLiteral("tblFormatVersion"),
         QStringLiteral("CREATE TABLE tblFormatVersion(intFormatVersionID INTEGER PRIMARY KEY,"
                        "intFormatVersion INTEGER);")},
        // Row 1 holds the regional formats the file's dates and amounts are written and
        // read in (RegionalRecord.h).
        {QStringLiteral("tblRegionalFormats"),
         QStringLiteral("CREATE TABLE tblRegionalFormats(intRegionalFormatsID INTEGER PRIMARY KEY,"
                        "strRegion TEXT,strShortDateFormat TEXT,strLongTimeFormat TEXT,"
                        "strDecimalSeparator TEXT,strCurrencyFormat TEXT,intFormatsSource INTEGER);")},
        // A saved document is found by its number: its header, its work sheets and its
        // frozen prices, when it is loaded, saved, deleted, converted or asked for. Rows
        // of one number come back in row order, as a scan gives them. The headers' index
        // also holds every column the document lists show and search, so a search walks
        // it, in about the file's order, instead of the much wider rows.
        {QStringLiteral("idxInvHeaderList"),
         QStringLiteral("CREATE INDEX idxInvHeaderList ON tblInvHeader(intInvNumber,strInvName,strCustFullName,"
                        "strCustCmpnyName,strInvTotal,strPaidInFull,strRecurring);")},
        // The recurring invoices and the unpaid ones (the main window's button and home
        // page, after every window) by their flags and kind, with what the home page shows.
        {QStringLiteral("idxInvHeaderFlags"),
         QStringLiteral("CREATE INDEX idxInvHeaderFlags ON tblInvHeader(strRecurring,strPaidInFull,strInvName,"
                        "intInvNumber,strCustFullName,strCustCmpnyName,strInvDate,strInvTotal);")},
        {QStringLiteral("idxInvDataNumber"),
         QStringLiteral("CREATE INDEX idxInvDataNumber ON tblInvData(intInvNumber);")},
        {QStringLiteral("idxSavedPricesNumber"),
         QStringLiteral("CREATE INDEX idxSavedPricesNumber ON tblSavedPrices(intPrcItemInvNum);")},
        // The planner reads a year, or some days of one.
        {QStringLiteral("idxPlannerDay"),
         QStringLiteral("CREATE INDEX idxPlannerDay ON tblPlanner(intActYear,intActDayOfYear);")},
        // An activity's day rows are replaced and removed by its master number.
        {QStringLiteral("idxPlannerMaster"),
         QStringLiteral("CREATE INDEX idxPlannerMaster ON tblPlanner(intActMasterID);")},
        // A customer's e-mail address, by the customer's id; removed with the customer.
        {QStringLiteral("tblCustomerEmail"),
         QStringLiteral("CREATE TABLE tblCustomerEmail(intCustomerID INTEGER PRIMARY KEY,strCustEmail TEXT);")},
        // The address a document is sent to, by its number: copied from the customer when
        // one is picked, changed for this document alone, removed with the document.
        {QStringLiteral("tblInvEmail"),
         QStringLiteral("CREATE TABLE tblInvEmail(intInvNumber INTEGER PRIMARY KEY,strCustEmail TEXT);")},
        // Row 1, once the user has saved them, holds the automatic backup settings
        // (app/AutomaticBackupSettings.h); without it backups are on, into the default folder.
        {QStringLiteral("tblBackupSettings"),
         QStringLiteral("CREATE TABLE tblBackupSettings(intBackupSettingsID INTEGER PRIMARY KEY,"
                        "strBackupsOn TEXT,strBackupFolder TEXT);")},
    };
    return additions;
}

namespace {

// The file's own objects by lower-cased name, with the statement the engine keeps.
QHash<QString, QString> objectsOf(Connection& db)
{
    QHash<QString, QString> objects;
    Statement& rows = db.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master;"));
    while (rows.next())
        objects.insert(rows.columnText(0).toLower(), rows.columnText(1));
    rows.reset();
    return objects;
}

} // namespace

bool AdditionPresent(Connection& db, const QString& name)
{
    Statement& found = db.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?;"), {name});
    const bool present = found.columnInt(0) > 0;
    found.reset();
    return present;
}

int StoredFormatVersion(Connection& db)
{
    if (!AdditionPresent(db, QStringLiteral("tblFormatVersion")))
        return 0;
    Statement& row = db.exec(QStringLiteral(
        "SELECT intFormatVersion FROM tblFormatVersion WHERE intFormatVersionID = 1;"));
    const int version = int(row.columnInt(0));
    row.reset();
    return version;
}

QStringList CreateMissingAdditions(Connection& db)
{
    const QHash<QString, QString> present = objectsOf(db);
    QStringList created;
    for (const AdditionDefinition& addition : DatabaseAdditions()) {
        const auto found = present.constFind(addition.name.toLower());
        if (found == present.cend()) {
            db.exec(addition.createStatement);
            created << addition.name;
            continue;
        }
        // Something else under our name would fail later, and less clearly.
        const SchemaObject* known = FindKnownSchemaObject(addition.name);
        if (!known || found.value() != known->sql)
            throw VelmarError(QStringLiteral("%1 holds a \"%2\" that this program did not make, "
                                             "so it cannot be used.")
                                  .arg(db.path(), addition.name));
    }
    if (StoredFormatVersion(db) < kFileFormatVersion) {
        db.exec(QStringLiteral("INSERT OR REPLACE INTO tblFormatVersion(intFormatVersionID,"
                               "intFormatVersion) VALUES (1,?);"),
                {kFileFormatVersion});
    }
    return created;
}

void UpgradeDatabase(const QString& path, const std::function<void(Connection&)>& alsoInTransaction)
{
    Connection db = OpenDatabase(path);
    Transaction transaction(db);
    CreateMissingAdditions(db);
    if (alsoInTransaction)
        alsoInTransaction(db);
    transaction.commit();
}
