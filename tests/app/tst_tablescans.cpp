/*
 * Proves that work on a single document, day or activity reads no growing table whole. An SQLite
 * auto extension gives every connection opened afterwards a profile trace, whose callback records
 * each finished statement that took full-scan steps. Each data row runs one operation against a
 * database of 60 five-sheet documents and 100 days of activities, and any statement over
 * kSmallTable steps fails the row. Rows run in order on the same data, so each uses its own
 * document, and some clear the record after their setup so only the call under test counts. The
 * last row must scan, which proves the counter works.
 */
#include "catalogs/PriceSheetStore.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "documents/SavedDocumentExists.h"
#include "documents/Totals.h"
#include "maintenance/MaintenanceActions.h"
#include "maintenance/MaintenanceSearch.h"
#include "maintenance/RecurringRun.h"
#include "maintenance/RecurringStatus.h"
#include "planner/ActivityStore.h"
#include "platform/Regional.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <sqlite3.h>

namespace {

// Every statement the program finishes, on every connection it opens, with the steps it
// took through whole tables (SQLite's own count).
struct Scan {
    QString sql;
    int steps;
};
// Global because the trace callback is a plain function registered with a null context pointer.
std::vector<Scan> g_scans;

// Passing 1 as the reset flag zeroes the statement's counter as it is read, so a statement run
// again later counts only its own steps.
int countScans(unsigned, void*, void* statement, void*)
{
    auto* s = static_cast<sqlite3_stmt*>(statement);
    const int steps = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    if (steps > 0)
        g_scans.push_back({QString::fromUtf8(sqlite3_sql(s)), steps});
    return 0;
}

// SQLite calls an auto extension for each connection opened after registration, so this trace also
// covers the connections the program opens itself.
int watchConnection(sqlite3* db, const char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, countScans, nullptr);
    return SQLITE_OK;
}

constexpr int kDocuments = 60;
constexpr int kSheets = 5;
constexpr int kActivityDays = 100;
// More than any table that does not grow with the years holds (the price sheet's 27
// items, the months of totals here), fewer than any that does.
constexpr int kSmallTable = 40;

const QDate kFirstDay(2020, 1, 1);

using Operation = std::function<void(AppState&)>;

} // namespace

// Lets Operation be a QTest data column.
Q_DECLARE_METATYPE(Operation)

// Work on one document, one day or one activity reads no whole table that grows with
// the years: it finds its rows through the file's indexes, so it costs the same in a
// file of thirty years as in one of three.
class TestTableScans : public QObject {
    Q_OBJECT

    AppState state;
    // number(i) assumes the saved documents take consecutive numbers, starting at the counter read
    // before the first save.
    int firstNumber = 0;

    int number(int index) const { return firstNumber + index; }

    // Document i is dated kFirstDay plus i days, named "Customer i" and given five worksheets.
    // LoadDocument with IsNew set prepares the blank document before its fields are filled.
    void saveDocuments()
    {
        firstNumber = ReadDocumentCounter();
        for (int i = 0; i < kDocuments; ++i) {
            CurrentDocument document;
            document.Header.IsNew = true;
            LoadDocument(document, state.companySettings);
            document.Header.InvName = QStringLiteral("Invoice");
            document.Header.InvDate = Regional::FormatShortDate(kFirstDay.addDays(i));
            document.Header.CustFullName = QStringLiteral("Customer %1").arg(i);
            for (int n = 1; n <= kSheets; ++n)
                document.WorkSheets.push_back(NewWorkSheet(n));
            ComputeTotals(document, state.companySettings);
            SaveDocument(document);
        }
    }

    // One activity a day from 8:00 to 9:00, from 2020-01-01 through 2020-04-09.
    static void saveActivities()
    {
        for (int i = 0; i < kActivityDays; ++i) {
            TrecActivityEdit activity;
            activity.start = Regional::WallClock(kFirstDay.addDays(i), QTime(8, 0));
            activity.end = activity.start.addSecs(3600);
            activity.activity = QStringLiteral("Job %1").arg(i);
            SaveActivity(activity);
        }
    }

    // Takes the master id of the day's first activity, using that year's day marks; 0 when the day
    // has none.
    static qint64 masterOn(const QDate& day)
    {
        const std::vector<ActivityRow> rows =
            ListActivities({day, day}, SearchPlannerActivity(day.year()), PlannerView::Day);
        return rows.empty() ? 0 : rows.front().masterId;
    }

private slots:
    void initTestCase()
    {
        // sqlite3_auto_extension takes a function with no arguments, hence the cast. It must come
        // before freshDatabase so that the file's connections are traced too.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
        TestEnvironment::freshDatabase(state);
        saveDocuments();
        saveActivities();
    }

    // Removing the extension keeps the trace off connections opened after this test.
    void cleanupTestCase() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(watchConnection)); }

    void init() { g_scans.clear(); }

    void lookupsReadNoWholeTable_data()
    {
        QTest::addColumn<Operation>("operation");
        // A row that must scan shows the count works.
        QTest::addColumn<bool>("scans");

        QTest::newRow("load a saved document") << Operation([this](AppState& s) {
            s.currentDocument.Header.IsNew = false;
            s.currentDocument.Header.InvNumber = number(30);
            LoadDocument(s.currentDocument, s.companySettings);
            QCOMPARE(int(s.currentDocument.WorkSheets.size()), kSheets);
        }) << false;
        QTest::newRow("re-save a saved document") << Operation([this](AppState& s) {
            s.currentDocument.Header.IsNew = false;
            s.currentDocument.Header.InvNumber = number(31);
            LoadDocument(s.currentDocument, s.companySettings);
            s.currentDocument.WorkSheets.pop_back();
            SaveDocument(s.currentDocument);
        }) << false;
        QTest::newRow("save a new document") << Operation([](AppState& s) {
            s.currentDocument.Header.IsNew = true;
            LoadDocument(s.currentDocument, s.companySettings);
            s.currentDocument.Header.InvName = QStringLiteral("Estimate");
            s.currentDocument.Header.InvDate = Regional::FormatShortDate(kFirstDay);
            s.currentDocument.WorkSheets.push_back(NewWorkSheet(1));
            SaveDocument(s.currentDocument);
        }) << false;
        // Rows 30 to 36 each use their own document, so one row's change does not disturb the
        // next.
        QTest::newRow("delete a document") << Operation([this](AppState&) {
            DeleteDocument(number(32));
            QVERIFY(!SavedDocumentExists(number(32)));
        }) << false;
        QTest::newRow("ask for a document by number") << Operation([this](AppState&) {
            QVERIFY(SavedDocumentExists(number(33)));
        }) << false;
        QTest::newRow("mark an invoice paid in full") << Operation([this](AppState& s) {
            Maintenance::PerformAction(7, number(34), s.currentDocument, s.companySettings);
        }) << false;
        QTest::newRow("put an invoice on the recurring list") << Operation([this](AppState& s) {
            Maintenance::PerformAction(9, number(35), s.currentDocument, s.companySettings);
        }) << false;
        // Item 3 is read back at position 2 of the document's frozen list.
        QTest::newRow("edit a document's frozen price") << Operation([this](AppState&) {
            SavePriceItem(3, 1.5, 0.25, number(36));
            QCOMPARE(QueryPriceList(number(36)).at(2).LaborPrice, 1.5);
        }) << false;
        QTest::newRow("mark a year of the planner") << Operation([](AppState&) {
            // Day 96 of leap year 2020 is April 5, which lies inside the 100 days of saved
            // activities, so it must be marked.
            QVERIFY(SearchPlannerActivity(2020).activity[size_t(QDate(2020, 4, 5).dayOfYear())]);
        }) << false;
        QTest::newRow("list a week of the planner") << Operation([](AppState&) {
            const QDate day(2020, 3, 4);
            // With all 366 days marked no day of the week is skipped; seven days give seven rows,
            // one activity each.
            DayMarks marks;
            for (int d = 1; d <= 366; ++d)
                marks.activity[size_t(d)] = true;
            QCOMPARE(int(ListActivities({day, day.addDays(6)}, marks, PlannerView::Week).size()), 7);
        }) << false;
        QTest::newRow("save an activity over its rows") << Operation([](AppState&) {
            const QDate day(2020, 2, 1);
            TrecActivityEdit activity;
            activity.start = Regional::WallClock(day, QTime(9, 0));
            activity.end = Regional::WallClock(day.addDays(2), QTime(17, 0));
            activity.activity = QStringLiteral("Longer job");
            // masterOn runs its own query first; clearing the record afterwards leaves only
            // SaveActivity measured.
            activity.masterId = QString::number(masterOn(day));
            g_scans.clear();
            SaveActivity(activity);
        }) << false;
        QTest::newRow("delete an activity") << Operation([](AppState&) {
            const QString master = QString::number(masterOn(QDate(2020, 3, 1)));
            g_scans.clear();
            DeleteActivity(master);
        }) << false;
        QTest::newRow("count the recurring invoices") << Operation([](AppState&) {
            const int listed = int(Maintenance::QuerySavedInvoices(Maintenance::ViewRecurring, 0, QString()).size());
            // The earlier row that put an invoice on the recurring list makes this count non-zero.
            QVERIFY(listed > 0);
            g_scans.clear();
            QCOMPARE(CountRecurringInvoices(), listed);
            QCOMPARE(int(QueryRecurringNumbers().size()), listed);
        }) << false;
        QTest::newRow("the home page's unpaid invoices") << Operation([](AppState&) {
            const int listed = int(Maintenance::QuerySavedInvoices(Maintenance::ViewUnpaid, 0, QString()).size());
            QVERIFY(listed > kDocuments / 2);
            g_scans.clear();
            QCOMPARE(int(Maintenance::UnpaidInvoices().size()), listed);
        }) << false;
        QTest::newRow("search documents by name") << Operation([](AppState&) {
            // "customer 1" matches Customer 1 and Customer 10 to 19, eleven names; a substring
            // search like this must read the whole table.
            QCOMPARE(int(Maintenance::QuerySavedInvoices(0, 8, QStringLiteral("customer 1")).size()), 11);
        }) << true;
    }

    void lookupsReadNoWholeTable()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, scans);
        operation(state);
        // A check that failed inside the operation ends the row before the scan verdict.
        if (QTest::currentTestFailed())
            return;
        QStringList whole;
        for (const Scan& scan : g_scans) {
            // Only statements past kSmallTable steps count as whole-table reads; their step counts
            // and SQL become the failure message.
            if (scan.steps > kSmallTable)
                whole << QStringLiteral("%1 steps: %2").arg(scan.steps).arg(scan.sql);
        }
        if (scans)
            QVERIFY2(!whole.isEmpty(), "the search should have read the whole table");
        else
            QVERIFY2(whole.isEmpty(), qPrintable(whole.join(QLatin1Char('\n'))));
    }
};

VELMAR_TEST_MAIN(TestTableScans)
#include "tst_tablescans.moc"
