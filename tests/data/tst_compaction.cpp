/*
 * Checks that the file returns freed pages through incremental auto-vacuum, and that a new file
 * starts in that mode with every deleting operation leaving no free pages and a smaller file. It
 * checks that a compaction refused after the commit neither fails the operation nor makes a
 * repeated save count its amounts twice. It checks that an older file without auto-vacuum is
 * converted at start-up with its schema and rows kept. Refusal is simulated by registering an
 * auto-extension that puts a denying authorizer on every connection opened while a
 * CompactionRefused object lives. FillDatabase builds the rows, Run performs one operation, and
 * Committed reads its effect back on a new connection; each test resets the state, the database
 * and a fixed clock.
 */
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "app/PlannerCleanUp.h"
#include "app/Startup.h"
#include "catalogs/CustomerStore.h"
#include "data/Compaction.h"
#include "data/Database.h"
#include "data/SchemaReference.h"
#include "documents/DocumentStorage.h"
#include "documents/Totals.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Opens a connection per call and reads the first column of the one result row; for auto_vacuum, 0
// is none and 2 is incremental.
qint64 Pragma(const char* name)
{
    Connection db = OpenDatabase();
    return db.exec(QStringLiteral("PRAGMA %1;").arg(QLatin1String(name))).columnInt(0);
}

QStringList SchemaTexts()
{
    Connection db = OpenDatabase();
    // Sorted by name so two snapshots compare equal whatever order the file keeps; the sql column
    // makes any rewritten statement show.
    Statement& rows = db.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name;"));
    QStringList texts;
    while (rows.next())
        texts << rows.columnText(0) + QLatin1Char('|') + rows.columnText(1) + QLatin1Char('|') + rows.columnText(2);
    return texts;
}

// Compaction refused on every connection opened while it is installed, as a full disk
// or a busy file would refuse it after the commit.
int DenyCompaction(void*, int action, const char* name, const char*, const char*, const char*)
{
    return action == SQLITE_PRAGMA && name && qstricmp(name, "incremental_vacuum") == 0 ? SQLITE_DENY
                                                                                        : SQLITE_OK;
}
// As an auto-extension entry it runs on each connection opened after registration, and returns
// SQLITE_OK so the open goes ahead.
int InstallDenial(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_set_authorizer(db, DenyCompaction, nullptr);
    return SQLITE_OK;
}
using Entry = void (*)();
// Cancelling stops new connections from getting the authorizer while connections opened earlier
// keep it, so tests open fresh ones after the scope ends.
struct CompactionRefused {
    CompactionRefused() { sqlite3_auto_extension(reinterpret_cast<Entry>(InstallDenial)); }
    ~CompactionRefused() { sqlite3_cancel_auto_extension(reinterpret_cast<Entry>(InstallDenial)); }
};

// 400 characters of notes per sheet make each sheet row large enough that dropping most of them
// frees pages.
WorkSheet Room(int n)
{
    WorkSheet sheet = NewWorkSheet(n);
    sheet.AreaLength = 12;
    sheet.AreaWidth = 10;
    sheet.AreaHeight = 8;
    sheet.PaintsCoats = 2;
    sheet.AraNotes = QString(400, QLatin1Char('n'));
    return sheet;
}

// The operations that delete rows and then return the freed pages.
enum class Operation { Resave, DeleteDocument, DeleteCustomer, PlannerCleanUp };

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestCompaction : public QObject {
    Q_OBJECT

    AppState state;

    // A saved invoice of 70 sheets, number 500, and 300 old planner activities: enough
    // rows that deleting them frees whole pages.
    void FillDatabase()
    {
        CurrentDocument& document = state.currentDocument;
        document.Header.IsNew = true;
        LoadDocument(document, state.companySettings);
        document.Header.InvName = QStringLiteral("Invoice");
        document.Header.InvDate = QStringLiteral("3/14/2011");
        for (int n = 1; n <= MaxWorkSheets; ++n)
            document.WorkSheets.push_back(Room(n));
        ComputeTotals(document, state.companySettings);
        SaveDocument(document);
        TakeSnapshot(document);

        Connection db = OpenDatabase();
        // One transaction for the customer notes and the 300 inserts, so they commit together.
        Transaction transaction(db);
        db.exec(QStringLiteral("UPDATE tblCustomers SET strCustNotes = ? WHERE intCustomerID = 1;"),
                {QString(10000, QLatin1Char('c'))});
        for (int i = 0; i < 300; ++i)
            db.exec(QStringLiteral("INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,"
                                   "strActStartDateTime,strActEndDateTime,strActivity,strActPriority,strActNote)"
                                   "VALUES(0,2010,1,'1/1/2010','1/1/2010',?,'0',?);"),
                    {QStringLiteral("Old job"), QString(300, QLatin1Char('p'))});
        db.exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 1 WHERE intPlannerSettingsID = 1;"));
        transaction.commit();
    }

    void Run(Operation operation)
    {
        switch (operation) {
        case Operation::Resave:
            // Keeps only the first sheet and saves again, so the saved sheet rows shrink to one.
            state.currentDocument.WorkSheets.resize(1);
            ComputeTotals(state.currentDocument, state.companySettings);
            SaveDocument(state.currentDocument);
            break;
        // 500 and 1 are the invoice and customer that FillDatabase sets up.
        case Operation::DeleteDocument: DeleteDocument(500); break;
        case Operation::DeleteCustomer: DeleteCustomer(1); break;
        case Operation::PlannerCleanUp: CleanUpPlanner(); break;
        }
    }

    // What the operation committed, read back.
    bool Committed(Operation operation)
    {
        Connection db = OpenDatabase();
        switch (operation) {
        case Operation::Resave:
            // Re-save leaves one sheet row for invoice 500; the others expect no header row, no
            // customer 1 and no 'Old job' activity.
            return db.exec(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = 500;")).columnInt(0) == 1;
        case Operation::DeleteDocument:
            return db.exec(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader WHERE intInvNumber = 500;")).columnInt(0) == 0;
        case Operation::DeleteCustomer:
            return db.exec(QStringLiteral("SELECT COUNT(*) FROM tblCustomers WHERE intCustomerID = 1;")).columnInt(0) == 0;
        case Operation::PlannerCleanUp:
            return db.exec(QStringLiteral("SELECT COUNT(*) FROM tblPlanner WHERE strActivity = 'Old job';")).columnInt(0) == 0;
        }
        return false;
    }

private slots:
    void init()
    {
        // A fresh AppState so no document or settings carry over from an earlier test;
        // freshDatabase then fills it.
        state = AppState();
        TestEnvironment::freshDatabase(state);
        SetClockForTesting(QDateTime(QDate(2011, 3, 14), QTime(10, 30)));
    }
    // A null time clears the fixed clock set in init.
    void cleanup() { SetClockForTesting(QDateTime()); }

    void aNewDatabaseReturnsFreedPagesItself()
    {
        QCOMPARE(Pragma("auto_vacuum"), qint64(2)); // incremental
        // Nothing but our own tables and indexes: the mode lives in the file header.
        const QStringList schema = SchemaTexts();
        // Equal count and every name known: the mode needs no extra table or index in the file.
        QCOMPARE(schema.size(), int(KnownSchemaObjects().size()));
        for (const QString& entry : schema)
            QVERIFY2(FindKnownSchemaObject(entry.section(QLatin1Char('|'), 1, 1)), qPrintable(entry));
    }

    void deletesGiveTheirPagesBack_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("re-save with fewer sheets") << Operation::Resave;
        QTest::newRow("document deleted") << Operation::DeleteDocument;
        QTest::newRow("customer deleted") << Operation::DeleteCustomer;
        QTest::newRow("planner cleaned up") << Operation::PlannerCleanUp;
    }

    void deletesGiveTheirPagesBack()
    {
        QFETCH(Operation, operation);
        FillDatabase();
        // Taken after the fill, so any drop is due to the operation alone.
        const qint64 pagesBefore = Pragma("page_count");
        const qint64 sizeBefore = QFileInfo(DatabasePath()).size();
        Run(operation);
        QVERIFY(Committed(operation));
        // No free pages left means the freed ones were cut from the file, which is why page count
        // and size must both fall.
        QCOMPARE(Pragma("freelist_count"), qint64(0));
        QVERIFY(Pragma("page_count") < pagesBefore);
        QVERIFY(QFileInfo(DatabasePath()).size() < sizeBefore);
    }

    void aFailedCompactionIsNotAFailedOperation_data() { deletesGiveTheirPagesBack_data(); }

    void aFailedCompactionIsNotAFailedOperation()
    {
        QFETCH(Operation, operation);
        FillDatabase();
        {
            // Only connections opened inside this block are refused; it ends before Committed
            // opens its own.
            CompactionRefused refused;
            try {
                Run(operation);
            } catch (const std::exception& error) {
                QFAIL(qPrintable(QStringLiteral("reported as failed: ") + QString::fromUtf8(error.what())));
            }
        }
        QVERIFY(Committed(operation));
        // The compaction was tried and refused: the freed pages are still in the file.
        QVERIFY(Pragma("freelist_count") > 0);
        // The next one that runs returns them.
        Connection db = OpenDatabase();
        // Opened after the refusal ended, so this connection has no authorizer and its compaction
        // goes through.
        CompactAfterCommit(db);
        db.close();
        QCOMPARE(Pragma("freelist_count"), qint64(0));
    }

    void aSaveWhoseCompactionFailsCountsItsAmountsOnce()
    {
        FillDatabase();
        CurrentDocument& document = state.currentDocument;
        // With the document paid in full, the check at the end expects the labour total exactly
        // once in tblReport for the clock's year and month.
        document.Header.PaidInFull = true;
        ComputeTotals(document, state.companySettings);
        const double labour = MonthlyAmounts::From(document.Totals).LaborTotal;
        // Non-zero so the final comparison cannot pass on two empty amounts.
        QVERIFY(labour > 0);
        CompactionRefused refused;
        // Each save succeeds, so the editor takes its snapshot; a retry never folds the
        // amounts in again.
        for (int save = 0; save < 3; ++save) {
            SaveDocument(document);
            TakeSnapshot(document);
        }
        Connection db = OpenDatabase();
        QCOMPARE(db.exec(QStringLiteral("SELECT dbLbrTotal FROM tblReport WHERE intReportYear = 2011 "
                                        "AND intReportMonth = 3;")).columnReal(0),
                 labour);
    }

    void anOlderDatabaseIsConvertedOnceAtStartUp()
    {
        FillDatabase();
        {
            // As a database made before: no auto-vacuum at all.
            Connection db = OpenDatabase();
            // Setting auto_vacuum to NONE only takes effect when VACUUM rebuilds the file.
            db.exec(QStringLiteral("PRAGMA auto_vacuum = NONE;"));
            db.vacuum();
        }
        QCOMPARE(Pragma("auto_vacuum"), qint64(0));
        const QStringList schema = SchemaTexts();
        AppState restarted;
        // The converted file must keep the exact schema text, the company settings and all sheet
        // rows of invoice 500.
        QVERIFY(!PrepareApplicationData(restarted));
        QCOMPARE(Pragma("auto_vacuum"), qint64(2));
        QCOMPARE(SchemaTexts(), schema);
        QCOMPARE(restarted.companySettings.CompanyData.CompName, state.companySettings.CompanyData.CompName);
        Connection db = OpenDatabase();
        QCOMPARE(db.exec(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = 500;")).columnInt(0),
                 qint64(MaxWorkSheets));
        db.close();
        // Converted files stay as they are: a second start rewrites nothing.
        const QDateTime written = QFileInfo(DatabasePath()).lastModified();
        // On an already converted file it reports success without writing, so the modification
        // time stays.
        QVERIFY(EnableIncrementalCompaction(DatabasePath()));
        QCOMPARE(QFileInfo(DatabasePath()).lastModified(), written);
    }

    void aFileThatCannotBeConvertedIsLeftToTheLoad()
    {
        QFile file(DatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database at all");
        file.close();
        QVERIFY(!EnableIncrementalCompaction(DatabasePath()));
        // The 21 bytes written are left as they were; the later load is what deals with the file.
        QCOMPARE(QFileInfo(DatabasePath()).size(), qint64(21));
    }
};

VELMAR_TEST_MAIN(TestCompaction)
#include "tst_compaction.moc"
