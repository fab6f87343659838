/*
 * Tests CleanUpPlanner with the clock fixed at kNow and tblPlanner emptied before each case. Each
 * case sets the removal code in the settings row, adds activities by their end text, and puts free
 * pages in the file. It then runs the cleanup with a ProgressLog and checks which end texts
 * remain, the progress events, and SQLite's freelist count. A count of 0 afterwards shows the file
 * was compacted. Code 0 must not read the activities at all. An unreadable end must raise before
 * anything is deleted.
 */
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "app/PlannerCleanUp.h"
#include "data/Database.h"
#include "support/TestEnvironment.h"

namespace {

// Today is 14 March 2011, late in the morning.
const QDateTime kNow(QDate(2011, 3, 14), QTime(10, 30));

// Writes the removal code into settings row 1, which the cleanup reads. Codes 1 to 3 select the
// ages checked in removalAges; 0 and any other code keep everything.
void setRemovalCode(qint64 code)
{
    Connection db = OpenDatabase();
    db.exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = ? WHERE intPlannerSettingsID = 1;"),
            {code});
}

// One row per calendar day of the activity, all carrying its end.
void addActivity(const QString& endText, int days = 1)
{
    // Nothing in the loop varies between rows, so an activity of n days adds n identical rows and
    // the checks count copies of one end text.
    Connection db = OpenDatabase();
    for (int day = 0; day < days; ++day)
        db.exec(QStringLiteral("INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,"
                               "strActStartDateTime,strActEndDateTime,strActivity,strActPriority,strActNote)"
                               "VALUES(0,2011,1,?,?,?,'0','');"),
                {endText, endText, QStringLiteral("Job ending %1").arg(endText)});
}

QStringList remainingEnds()
{
    Connection db = OpenDatabase();
    // There is no ORDER BY, which is fine here because cutOffBoundary expects two copies of the
    // same text.
    Statement& rows = db.prepare(QStringLiteral("SELECT strActEndDateTime FROM tblPlanner;"));
    QStringList ends;
    while (rows.next())
        ends << rows.columnText(0);
    return ends;
}

qint64 freePages()
{
    Connection db = OpenDatabase();
    // SQLite's freelist_count is the number of unused pages in the file; a compaction brings it to
    // 0.
    return db.exec(QStringLiteral("PRAGMA freelist_count;")).columnInt(0);
}

// Leaves free pages in the file, so a compaction shows.
void makeFreePages()
{
    Connection db = OpenDatabase();
    db.exec(QStringLiteral("CREATE TABLE tblScratch(x TEXT);"));
    // 200 rows of 500 characters fill many pages, and dropping the table puts all of them on the
    // freelist.
    for (int i = 0; i < 200; ++i)
        db.exec(QStringLiteral("INSERT INTO tblScratch VALUES (?);"), {QString(500, QLatin1Char('x'))});
    db.exec(QStringLiteral("DROP TABLE tblScratch;"));
}

struct ProgressLog {
    QStringList events;
    // Both lambdas capture this, so the log must outlive every call of the returned callbacks. The
    // first records each caption shown, the second each hide.
    CleanUpProgress callbacks()
    {
        return {[this](const QString& caption) { events << QStringLiteral("show ") + caption; },
                [this] { events << QStringLiteral("hide"); }};
    }
};

} // namespace

class TestPlannerCleanUp : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::freshDatabase();
        // Fixing the clock makes the cut-off depend on 14 March 2011, not on the day the tests
        // run.
        SetClockForTesting(kNow);
        // The sample activities are dated around the real today.
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblPlanner;"));
    }
    // A null date-time releases the clock back to real time, as theClockCanBeFixed checks.
    void cleanup() { SetClockForTesting(QDateTime()); }

    void removalAges_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<int>("days");
        // Code to age in days: 0 keeps everything, 1 is one day, 2 is thirty days, 3 is 360 days,
        // and anything else, negative included, keeps everything.
        QTest::newRow("keep") << qint64(0) << 0;
        QTest::newRow("one day") << qint64(1) << 1;
        QTest::newRow("thirty days") << qint64(2) << 30;
        QTest::newRow("a year is 360 days") << qint64(3) << 360;
        QTest::newRow("unknown code keeps") << qint64(4) << 0;
        QTest::newRow("negative code keeps") << qint64(-1) << 0;
    }
    void removalAges()
    {
        QFETCH(qint64, code);
        QFETCH(int, days);
        QCOMPARE(RemovalAgeInDays(code), days);
    }

    // The cut-off is today at midnight minus the age: an activity that ended exactly
    // then goes, one that ended a second later stays.
    void cutOffBoundary_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("goes");
        QTest::addColumn<QString>("stays");
        // Midnight of 14 March minus one day is 13 March 00:00. The bare date is exactly the
        // cut-off and goes; one second later stays.
        QTest::newRow("one day") << qint64(1) << QStringLiteral("3/13/2011") << QStringLiteral("3/13/2011 12:00:01 AM");
        // Thirty days back from 14 March crosses the 28-day February: 14 days to 28 February, then
        // 16 more, which gives 12 February.
        QTest::newRow("thirty days") << qint64(2) << QStringLiteral("2/12/2011") << QStringLiteral("2/12/2011 8:00:00 AM");
        // 360 days back from 14 March 2011 is 19 March 2010, five days short of a full year.
        QTest::newRow("a year") << qint64(3) << QStringLiteral("3/19/2010") << QStringLiteral("3/19/2010 11:59:59 PM");
        // A far older end goes, while the bare date of today, i.e. today's midnight, is after the
        // cut-off and stays.
        QTest::newRow("thirty days, long before") << qint64(2) << QStringLiteral("1/2/2009 5:00:00 PM") << QStringLiteral("3/14/2011");
    }
    void cutOffBoundary()
    {
        QFETCH(qint64, code);
        QFETCH(QString, goes);
        QFETCH(QString, stays);
        setRemovalCode(code);
        // Three rows that go and two that stay, so exactly two copies of the staying end must
        // remain.
        addActivity(goes, 3);
        addActivity(stays, 2);
        makeFreePages();
        QVERIFY(freePages() > 0);

        ProgressLog progress;
        CleanUpPlanner(progress.callbacks());

        QCOMPARE(remainingEnds(), (QStringList{stays, stays}));
        QCOMPARE(progress.events, (QStringList{QStringLiteral("show Cleaning Database..."), QStringLiteral("hide")}));
        // An emptied freelist shows the cleanup compacted the file after deleting.
        QCOMPARE(freePages(), 0);
    }

    void keepingEverythingReadsNoActivityAndDoesNotCompact()
    {
        setRemovalCode(0);
        addActivity(QStringLiteral("1/1/2001"));
        // An end no regional format reads: reading the activities would raise.
        addActivity(QStringLiteral("not a date"));
        makeFreePages();
        const qint64 before = freePages();
        QVERIFY(before > 0);

        ProgressLog progress;
        // With code 0 the cleanup must return before reading any end. It raises nothing on the
        // unreadable row, shows no progress and leaves the freelist as it was.
        CleanUpPlanner(progress.callbacks());

        QCOMPARE(remainingEnds().size(), 2);
        QVERIFY(progress.events.isEmpty());
        QCOMPARE(freePages(), before);
    }

    void unreadableEndRemovesNothing()
    {
        setRemovalCode(2);
        addActivity(QStringLiteral("1/1/2001"));
        addActivity(QStringLiteral("2011-01-01 17:00"));
        ProgressLog progress;
        try {
            // The second end is not in the US form in use, so reading raises ConversionError. Both
            // rows remain, including the 2001 one that is old enough to go, so the error comes
            // before any deletion.
            CleanUpPlanner(progress.callbacks());
            QFAIL("an unreadable end must raise");
        } catch (const ConversionError& error) {
            QCOMPARE(error.text(), QStringLiteral("'2011-01-01 17:00' is not a valid date and time"));
        }
        QCOMPARE(remainingEnds().size(), 2);
        // The busy window does not stay up after the error.
        QCOMPARE(progress.events.last(), QStringLiteral("hide"));
    }
};

VELMAR_TEST_MAIN(TestPlannerCleanUp)
#include "tst_plannercleanup.moc"
