/*
 * Tests the planner's activity store against a fresh database. SaveActivity splits one activity
 * into one tblPlanner row per calendar day, and all those rows share a master id. DeleteActivity
 * removes rows by that master. SearchPlannerActivity marks the days of a year, ListActivities
 * lists rows for a view's range, and ActivityOfRow reads a listed row back into an edit record.
 * The helpers read raw rows with plain SQL, so stored texts are checked apart from the store's own
 * reading. init empties the table before each test, and cleanup restores the TZ zone and the test
 * clock, so zone and clock changes do not carry into later tests.
 */
#include "platform/Clock.h"
#include "app/PlannerCleanUp.h"
#include "platform/Regional.h"
#include "data/Database.h"
#include "planner/ActivityStore.h"
#include "support/TestEnvironment.h"

#include <ctime>

namespace {

// One raw tblPlanner row, with fields in the same order as the SELECT in storedRows. Times and
// priority stay as stored text so the tests can compare exact strings.
struct StoredRow {
    qint64 id;
    qint64 master;
    int year;
    int dayOfYear;
    QString start;
    QString end;
    QString activity;
    QString priority;
    QString note;
};

// Opens its own connection and returns every row ordered by intActID, so index 0 is the row with
// the lowest id, not the earliest day.
std::vector<StoredRow> storedRows()
{
    Connection db = OpenDatabase();
    Statement& s = db.prepare(QStringLiteral(
        "SELECT intActID,intActMasterID,intActYear,intActDayOfYear,strActStartDateTime,strActEndDateTime,"
        "strActivity,strActPriority,strActNote FROM tblPlanner ORDER BY intActID;"));
    std::vector<StoredRow> rows;
    // columnInt gives 64-bit values: ids keep them, while year and day of year are narrowed to
    // int.
    while (s.next())
        rows.push_back({s.columnInt(0), s.columnInt(1), int(s.columnInt(2)), int(s.columnInt(3)), s.columnText(4),
                        s.columnText(5), s.columnText(6), s.columnText(7), s.columnText(8)});
    return rows;
}

// Only start, end and text are set. Priority, notes and masterId keep their defaults, which the
// tests save as a new activity whose priority is stored as "0".
TrecActivityEdit activity(const QDateTime& start, const QDateTime& end, const QString& text = QStringLiteral("Paint"))
{
    TrecActivityEdit a;
    a.start = start;
    a.end = end;
    a.activity = text;
    return a;
}

// Builds moments with Regional::WallClock, the same call the zone tests round-trip, so expected
// values compare equal to what the store parses back.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Regional::WallClock(QDate(year, month, day), QTime(hour, minute));
}

QList<int> daysOf(const std::vector<StoredRow>& rows)
{
    QList<int> days;
    for (const StoredRow& row : rows)
        days << row.year * 1000 + row.dayOfYear;
    return days;
}

// Gives "text@date" per row, such as "Paint@3/14/2011". It uses listedDay, the day the row is
// shown on, so a multi-day activity shows a different date on each row.
QStringList listed(const std::vector<ActivityRow>& rows)
{
    QStringList out;
    for (const ActivityRow& row : rows)
        out << row.activity + QLatin1Char('@') + Regional::FormatShortDate(row.listedDay);
    return out;
}

// Lists the range the view covers around day, with marks searched for day's year only.
std::vector<ActivityRow> listMonth(const QDate& day, PlannerView view = PlannerView::Month)
{
    return ListActivities(ViewRange(day, view), SearchPlannerActivity(day.year()), view);
}

// An empty zone unsets TZ so the system zone returns. tzset makes the C runtime reread TZ, so
// local-time conversions follow the new zone straight away.
void setZone(const QByteArray& zone)
{
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

} // namespace

class TestActivityStore : public QObject {
    Q_OBJECT

private slots:
    // Whatever the fresh database holds, each test starts with no activities.
    void init()
    {
        TestEnvironment::freshDatabase();
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblPlanner;"));
    }
    // Both undo changes that individual tests make, even when a test fails part-way.
    void cleanup()
    {
        setZone(QByteArray());
        SetClockForTesting(QDateTime());
    }

    void aMultiDayActivityIsOneRowPerDay()
    {
        // From 9 AM on 14 March to 5 PM on 16 March covers days 73, 74 and 75. The returned master
        // is the first row's id.
        const qint64 master = SaveActivity(activity(at(2011, 3, 14, 9), at(2011, 3, 16, 17)));
        const auto rows = storedRows();
        QCOMPARE(daysOf(rows), (QList<int>{2011073, 2011074, 2011075}));
        QCOMPARE(master, rows.front().id);
        // Every day row carries the activity's full start and end texts, not times cut to its own
        // day.
        for (const StoredRow& row : rows) {
            QCOMPARE(row.master, master);
            QCOMPARE(row.start, QStringLiteral("3/14/2011 9:00:00 AM"));
            QCOMPARE(row.end, QStringLiteral("3/16/2011 5:00:00 PM"));
            QCOMPARE(row.priority, QStringLiteral("0"));
        }
        // Marked on the three days and listed once for each.
        const DayMarks marks = SearchPlannerActivity(2011);
        // Marks are indexed by day of year. Days 72 and 76 are the neighbours on either side.
        QVERIFY(marks.activity[73] && marks.activity[74] && marks.activity[75]);
        QVERIFY(!marks.activity[72] && !marks.activity[76]);
        QVERIFY(!marks.priority[73]);
        QCOMPARE(listed(listMonth(QDate(2011, 3, 1))),
                 (QStringList{"Paint@3/14/2011", "Paint@3/15/2011", "Paint@3/16/2011"}));
    }

    // Calendar days from the start date to the end date, whatever the times of day.
    void dayRows_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("endText");
        // An end time earlier in the day than the start still counts the end's whole day.
        QTest::newRow("end earlier in the day") << at(2011, 3, 14, 9) << at(2011, 3, 16, 8)
                                                << QList<int>{2011073, 2011074, 2011075}
                                                << "3/14/2011 9:00:00 AM" << "3/16/2011 8:00:00 AM";
        QTest::newRow("one moment") << at(2011, 3, 15, 8) << at(2011, 3, 15, 8) << QList<int>{2011074}
                                    << "3/15/2011 8:00:00 AM" << "3/15/2011 8:00:00 AM";
        // A time of midnight is stored as the date alone, and an end at midnight still adds that
        // day as a row.
        QTest::newRow("midnight has no time") << at(2011, 3, 15) << at(2011, 3, 16) << QList<int>{2011074, 2011075}
                                              << "3/15/2011" << "3/16/2011";
        // 2011 has 365 days, so its last day is 2011365.
        QTest::newRow("across the year") << at(2011, 12, 31, 10) << at(2012, 1, 1, 10) << QList<int>{2011365, 2012001}
                                         << "12/31/2011 10:00:00 AM" << "1/1/2012 10:00:00 AM";
        // 2012 is a leap year, so its last day is 366.
        QTest::newRow("leap year's last day") << at(2012, 12, 31, 10) << at(2013, 1, 1, 10)
                                              << QList<int>{2012366, 2013001}
                                              << "12/31/2012 10:00:00 AM" << "1/1/2013 10:00:00 AM";
    }
    void dayRows()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QList<int>, days);
        QFETCH(QString, startText);
        QFETCH(QString, endText);
        SaveActivity(activity(start, end));
        const auto rows = storedRows();
        QCOMPARE(daysOf(rows), days);
        // All rows of one activity share the same texts, so the front and back rows are enough to
        // check both.
        QCOMPARE(rows.front().start, startText);
        QCOMPARE(rows.back().end, endText);
    }

    void anEditedActivityReplacesItsRowsUnderANewMasterNumber()
    {
        const qint64 other = SaveActivity(activity(at(2011, 3, 1, 8), at(2011, 3, 1, 9), QStringLiteral("Other")));
        TrecActivityEdit edited = activity(at(2011, 3, 14, 9), at(2011, 3, 16, 17));
        // Saving once yields the master id. Putting it into masterId as text makes the next
        // SaveActivity an edit of that activity.
        edited.masterId = QString::number(SaveActivity(edited));
        edited.start = at(2011, 3, 20, 7);
        edited.end = at(2011, 3, 21, 7);
        edited.activity = QStringLiteral("Paint \"the\" O'Neil porch");
        edited.priority = true;
        edited.notes = QStringLiteral("Two coats\r\nsouth side");
        // SQLite may hand out the number of a row just deleted again; the master is the first new row's.
        const qint64 master = SaveActivity(edited);

        const auto rows = storedRows();
        // 2011060 is the other activity on 1 March. Days 79 and 80 are the edited 20–21 March, and
        // the old days 73–75 are gone.
        QCOMPARE(daysOf(rows), (QList<int>{2011060, 2011079, 2011080}));
        QCOMPARE(rows[0].master, other);
        QCOMPARE(rows[1].id, master);
        QCOMPARE(rows[2].master, master);
        QCOMPARE(rows[2].activity, edited.activity);
        QCOMPARE(rows[2].note, edited.notes);
        // Priority true is stored as "-1". The quotes, apostrophe and CRLF in text and notes come
        // back byte for byte.
        QCOMPARE(rows[2].priority, QStringLiteral("-1"));
        QVERIFY(SearchPlannerActivity(2011).priority[80]);
    }

    // The old rows go only together with all new rows arriving.
    void aSaveThatFailsPartWayKeepsTheOldRows()
    {
        TrecActivityEdit edited = activity(at(2011, 3, 1, 8), at(2011, 3, 2, 8), QStringLiteral("Before"));
        edited.masterId = QString::number(SaveActivity(edited));
        const auto before = storedRows();
        // The trigger aborts only the insert for day 75, 16 March, the third new day. The first
        // two new rows go in before the failure.
        OpenDatabase().exec(QStringLiteral(
            "CREATE TRIGGER tgrFull BEFORE INSERT ON tblPlanner WHEN NEW.intActDayOfYear = 75 "
            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"));
        edited.activity = QStringLiteral("After");
        edited.start = at(2011, 3, 14, 9);
        edited.end = at(2011, 3, 16, 17);
        // The abort surfaces as DatabaseError. Afterwards ids and texts match the earlier rows, so
        // the delete of the old rows rolled back with the inserts.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, SaveActivity(edited));
        const auto after = storedRows();
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].id, before[i].id);
            QCOMPARE(after[i].activity, QStringLiteral("Before"));
        }
    }

    void deleteRemovesEveryRowOfTheActivity()
    {
        const qint64 kept = SaveActivity(activity(at(2011, 3, 1, 8), at(2011, 3, 1, 9)));
        const qint64 gone = SaveActivity(activity(at(2011, 3, 14, 9), at(2011, 3, 16, 17)));
        // Delete takes the master id as text. Only the rows of gone are removed, and kept's row
        // survives.
        DeleteActivity(QString::number(gone));
        const auto rows = storedRows();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].master, kept);
        // Text that is not a number is rejected with ConversionError, and the row count shows
        // nothing was deleted.
        QVERIFY_THROWS_EXCEPTION(ConversionError, DeleteActivity(QStringLiteral("1 OR 1=1")));
        QCOMPARE(storedRows().size(), size_t(1));
    }

    // A multi-day activity sorts at its own first day; the day view sorts by time too.
    void listOrder()
    {
        // Afternoon is saved before Morning so that the day view's time order cannot come from
        // insertion order.
        SaveActivity(activity(at(2011, 3, 15, 14), at(2011, 3, 15, 15), QStringLiteral("Afternoon")));
        SaveActivity(activity(at(2011, 3, 15, 7), at(2011, 3, 15, 8), QStringLiteral("Morning")));
        SaveActivity(activity(at(2011, 3, 14, 9), at(2011, 3, 16, 17), QStringLiteral("Long")));
        QCOMPARE(listed(listMonth(QDate(2011, 3, 15), PlannerView::Day)),
                 (QStringList{"Long@3/15/2011", "Morning@3/15/2011", "Afternoon@3/15/2011"}));
        // Long's three rows come first because it starts on the 14th. The 15th's rows follow with
        // Afternoon before Morning, so only the day view sorts by time.
        QCOMPARE(listed(listMonth(QDate(2011, 3, 15), PlannerView::Week)),
                 (QStringList{"Long@3/14/2011", "Long@3/15/2011", "Long@3/16/2011", "Afternoon@3/15/2011",
                              "Morning@3/15/2011"}));
        // Another month's rows stay out.
        SaveActivity(activity(at(2011, 4, 1, 9), at(2011, 4, 1, 10), QStringLiteral("April")));
        // 5 rows are Long's three plus Afternoon and Morning. The April row lies outside March.
        QCOMPARE(listMonth(QDate(2011, 3, 1)).size(), size_t(5));
    }

    // The calendar's marks of a year: every day of an activity, and priority as the stored
    // text says it.
    void theYearsMarksFollowItsRows()
    {
        SaveActivity(activity(at(2011, 3, 15, 14), at(2011, 3, 15, 15), QStringLiteral("Afternoon")));
        SaveActivity(activity(at(2011, 3, 14, 9), at(2011, 3, 16, 17), QStringLiteral("Long")));
        TrecActivityEdit urgent = activity(at(2011, 3, 20, 8), at(2011, 3, 20, 9), QStringLiteral("Urgent"));
        urgent.priority = true;
        SaveActivity(urgent);
        SaveActivity(activity(at(2011, 12, 31, 9), at(2012, 1, 1, 9), QStringLiteral("New Year")));
        // Priority texts the program never writes: empty marks priority, NULL does not.
        OpenDatabase().exec(QStringLiteral(
            "INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,strActStartDateTime,strActEndDateTime,"
            "strActivity,strActPriority,strActNote) VALUES (90,2011,80,'3/21/2011 8:00:00 AM','3/21/2011 9:00:00 AM',"
            "'Empty','',''),(91,2011,81,'3/22/2011 8:00:00 AM','3/22/2011 9:00:00 AM','Null',NULL,'');"));
        const DayMarks marks = SearchPlannerActivity(2011);
        QList<int> active;
        QList<int> priority;
        // The loop reaches 366 so a leap year's last day would also be seen. The marks are read
        // from index 1.
        for (int day = 1; day <= 366; ++day) {
            if (marks.activity[day])
                active << day;
            if (marks.priority[day])
                priority << day;
        }
        // 73–75 are Long, with Afternoon on 74. 79 is Urgent, 80 and 81 are the inserted rows, and
        // 365 is New Year's first day.
        QCOMPARE(active, (QList<int>{73, 74, 75, 79, 80, 81, 365}));
        // 79 is Urgent, saved with priority true. 80 holds the empty priority text.
        QCOMPARE(priority, (QList<int>{79, 80}));
        // New Year's second row belongs to 2012, day 1.
        QVERIFY(SearchPlannerActivity(2012).activity[1]);
    }

    void aListedRowOpensAsItsActivity()
    {
        TrecActivityEdit saved = activity(at(2011, 3, 14, 9), at(2011, 3, 16, 17));
        saved.priority = true;
        saved.notes = QStringLiteral("a\r\nb");
        const qint64 master = SaveActivity(saved);
        // The day view of the 15th finds the 14–16 activity through its middle-day row.
        const auto rows = listMonth(QDate(2011, 3, 15), PlannerView::Day);
        QCOMPARE(rows.size(), size_t(1));
        // The list text drops the seconds from the stored start text.
        QCOMPARE(ListDateTimeText(rows[0].startText), QStringLiteral("3/14/2011 9:00 AM"));
        const TrecActivityEdit opened = ActivityOfRow(rows[0]);
        QCOMPARE(opened.start, saved.start);
        QCOMPARE(opened.end, saved.end);
        QVERIFY(opened.priority);
        QCOMPARE(opened.notes, saved.notes);
        QCOMPARE(opened.masterId, QString::number(master));

        ActivityRow broken = rows[0];
        // A start text in another format cannot be parsed, so ActivityOfRow throws
        // ConversionError. ListDateTimeText hands such text back unchanged.
        broken.startText = QStringLiteral("14.03.2011 09:00");
        QVERIFY_THROWS_EXCEPTION(ConversionError, ActivityOfRow(broken));
        QCOMPARE(ListDateTimeText(broken.startText), broken.startText);
    }

    // Wall-clock texts read, step and compare alike in every zone, also across a change.
    void daylightSavingChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("endText");
        QTest::addColumn<QList<int>>("days");
        // In New York, 2:00–3:00 AM on 10 March 2024 does not exist. The end at 2:30 is still
        // stored exactly as written.
        QTest::newRow("New York, end in the spring gap")
            << QByteArray("America/New_York") << at(2024, 3, 9, 22) << at(2024, 3, 10, 2, 30)
            << "3/10/2024 2:30:00 AM" << QList<int>{2024069, 2024070};
        // Days 307–309 of leap year 2024 are 2–4 November. The hour of the fall change on 3
        // November lies inside the activity.
        QTest::newRow("New York, across the fall change")
            << QByteArray("America/New_York") << at(2024, 11, 2, 23) << at(2024, 11, 4, 1, 30)
            << "11/4/2024 1:30:00 AM" << QList<int>{2024307, 2024308, 2024309};
        // Santiago's clocks skip midnight on 8 September 2024, which is day 252. The end is still
        // stored as the date alone.
        QTest::newRow("Santiago, midnight that does not exist")
            << QByteArray("America/Santiago") << at(2024, 9, 7, 20) << at(2024, 9, 8)
            << "9/8/2024" << QList<int>{2024251, 2024252};
        QTest::newRow("Santiago, spanning the change")
            << QByteArray("America/Santiago") << at(2024, 9, 7) << at(2024, 9, 9, 8)
            << "9/9/2024 8:00:00 AM" << QList<int>{2024251, 2024252, 2024253};
    }
    void daylightSavingChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QString, endText);
        QFETCH(QList<int>, days);
        setZone(zone);

        // The days, the stored end text and both parsed moments must match whatever the zone.
        SaveActivity(activity(start, end));
        const auto rows = storedRows();
        QCOMPARE(daysOf(rows), days);
        QCOMPARE(rows.front().end, endText);
        QCOMPARE(Regional::ParseDateTime(rows.front().start), start);
        QCOMPARE(Regional::ParseDateTime(endText), end);

        // Listed on each of its days and read back for the editor.
        const auto listedRows = listMonth(start.date());
        // Each day row of the activity lies in the start's month, so the month list holds exactly
        // one row per day.
        QCOMPARE(listedRows.size(), size_t(days.size()));
        const TrecActivityEdit opened = ActivityOfRow(listedRows.front());
        QCOMPARE(opened.end, end);

        // The clean-up reads every end, and removes this activity once it is old enough.
        OpenDatabase().exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 1;"));
        // At 9 AM on the end's own day every row stays. Two days later all rows go, which shows
        // each zone's end text was read.
        SetClockForTesting(QDateTime(end.date(), QTime(9, 0)));
        CleanUpPlanner();
        QCOMPARE(storedRows().size(), days.size());
        SetClockForTesting(QDateTime(end.date().addDays(2), QTime(9, 0)));
        CleanUpPlanner();
        QCOMPARE(storedRows().size(), size_t(0));
    }

    void wallClockTextsReadBackInEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("Santiago") << QByteArray("America/Santiago");
    }
    void wallClockTextsReadBackInEveryZone()
    {
        QFETCH(QByteArray, zone);
        setZone(zone);
        // Every quarter hour of both change days of 2024 reads back as written.
        for (const QDate& day : {QDate(2024, 3, 10), QDate(2024, 11, 3), QDate(2024, 4, 7), QDate(2024, 9, 8)}) {
            for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
                // Moments that fall in a gap are whatever WallClock makes of them. Formatting and
                // parsing must still return the identical moment.
                const QDateTime moment = Regional::WallClock(day, QTime(minutes / 60, minutes % 60));
                const QString text = Regional::FormatActivityDateTime(moment);
                QCOMPARE(Regional::ParseDateTime(text), moment);
            }
        }
    }
};

VELMAR_TEST_MAIN(TestActivityStore)
#include "tst_activitystore.moc"
