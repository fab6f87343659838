/*
 * Checks how a database file comes to hold its regional-formats record. A fresh file records the
 * machine's locale. A file made without the record gets one chosen from its stored dates at the
 * next PrepareApplicationData, and later starts keep it. MakeEarlierFile builds such files by
 * dropping the record tables and writing dates in a chosen writer's formats. Dump snapshots every
 * column of the base tables, so a test can show that choosing formats rewrote no stored text. The
 * tests change the process-wide default QLocale, which cleanup puts back to en_US, followed by
 * FollowMachine.
 */
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "app/Startup.h"
#include "app/gui/TfrmAbout.h"
#include "data/Database.h"
#include "data/DatabaseSchema.h"
#include "data/FileUpgrade.h"
#include "data/RegionalRecord.h"
#include "support/TestEnvironment.h"

#include <QPlainTextEdit>

Q_DECLARE_METATYPE(FormatsSource)
Q_DECLARE_METATYPE(Regional::Formats)

namespace Regional {
// QTest prints a failed QCOMPARE of two Formats through this overload, found by argument lookup in
// the Regional namespace. It joins five of the fields with " | " and returns a qstrdup copy, which
// QTest releases with delete[].
char* toString(const Formats& formats)
{
    const QStringList fields{formats.region, formats.shortDate, formats.longTime, formats.decimalSeparator,
                             formats.currencyFormat};
    return qstrdup(fields.join(QStringLiteral(" | ")).toUtf8().constData());
}
} // namespace Regional

namespace {

// Opens a new connection on each call, so it sees whatever PrepareApplicationData last wrote. A
// file without the record stops the whole run with qFatal rather than failing one test.
RegionalRecord Recorded()
{
    Connection db = OpenDatabase();
    const std::optional<RegionalRecord> record = ReadRegionalRecord(db);
    if (!record)
        qFatal("the file has no regional record");
    return *record;
}

// Every value of the fourteen tables, as the engine quotes it.
QStringList Dump()
{
    QStringList rows;
    Connection db = OpenDatabase();
    for (const TableDefinition& table : DatabaseTables()) {
        Statement& columns = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table.name));
        QStringList quoted;
        while (columns.next())
            quoted << QStringLiteral("quote(%1)").arg(columns.columnText(0));
        Statement& select =
            db.prepare(QStringLiteral("SELECT %1 FROM %2;").arg(quoted.join(QStringLiteral(" || '|' || ")), table.name));
        while (select.next())
            rows << table.name + QLatin1Char(':') + select.columnText(0);
    }
    return rows;
}

// A file as a version before the record left it, its dates written by `writer`.
void MakeEarlierFile(const Regional::Formats& writer, const QStringList& documentDates,
                     const QList<QDateTime>& activityTimes, const QStringList& totals)
{
    TestEnvironment::freshDatabase();
    Connection db = OpenDatabase();
    // Both record tables are dropped, so the file looks as it did before the record existed.
    db.exec(QStringLiteral("DROP TABLE tblRegionalFormats;"));
    db.exec(QStringLiteral("DROP TABLE tblFormatVersion;"));
    // The seeded planner rows go, so the only activity times left are the ones written below in
    // `writer`'s form.
    db.exec(QStringLiteral("DELETE FROM tblPlanner;"));
    // Invoice numbers start at 500 and rise by one per date. Totals are matched by position, and
    // totals.value gives a default QString when there are fewer totals than dates.
    int number = 500;
    for (const QString& date : documentDates) {
        db.exec(QStringLiteral("INSERT INTO tblInvHeader(strInvName,intInvNumber,strInvDate,strInvTotal) "
                               "VALUES ('Invoice',?,?,?);"),
                {number, date, totals.value(number - 500)});
        ++number;
    }
    for (const QDateTime& moment : activityTimes) {
        // Start and end get the same text. The year and day-of-year columns come from the moment's
        // own date.
        const QString text = Regional::FormatActivityDateTime(moment, writer);
        db.exec(QStringLiteral("INSERT INTO tblPlanner(intActMasterID,intActYear,intActDayOfYear,"
                               "strActStartDateTime,strActEndDateTime,strActivity,strActPriority,strActNote) "
                               "VALUES (1,?,?,?,?,'Job','0','');"),
                {moment.date().year(), moment.date().dayOfYear(), text, text});
    }
}

// Shorthand for the formats a named locale yields, e.g. Of("de_DE").
Regional::Formats Of(const char* name)
{
    return Regional::FormatsOf(QLocale(QString::fromLatin1(name)));
}

} // namespace

class TestRegionalRecord : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, so a default locale or held formats set by one test do not
    // reach the next.
    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Regional::FollowMachine();
    }

    // A new file keeps the formats of the machine it is made on, and its seed dates
    // are written in them.
    void aNewFileRecordsTheMachinesFormats_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("region");
        QTest::newRow("en_US") << "en_US" << "en_US";
        QTest::newRow("de_DE") << "de_DE" << "de_DE";
        QTest::newRow("hu_HU") << "hu_HU" << "hu_HU";
        QTest::newRow("ja_JP") << "ja_JP" << "ja_JP";
        // The C locale is expected to record the same formats as en_US.
        QTest::newRow("C means en_US") << "C" << "en_US";
    }

    void aNewFileRecordsTheMachinesFormats()
    {
        QFETCH(QString, machine);
        QFETCH(QString, region);
        QLocale::setDefault(QLocale(machine));
        const QDate today(2026, 12, 14);
        // The clock is pinned so that the seed activity falls on a known day. The guard passes an
        // empty QDateTime back even when a QCOMPARE returns early.
        SetClockForTesting(QDateTime(today, QTime(10, 0)));
        const auto clock = qScopeGuard([] { SetClockForTesting(QDateTime()); });
        TestEnvironment::freshDatabase();
        const RegionalRecord record = Recorded();
        QCOMPARE(record.formats, Of(qPrintable(region)));
        QCOMPARE(record.source, FormatsSource::Creation);
        QCOMPARE(Regional::CurrentFormats(), record.formats);
        // The first seed activity, today at 8:00, in the recorded form.
        Connection db = OpenDatabase();
        const QString start = db.exec(QStringLiteral("SELECT strActStartDateTime FROM tblPlanner WHERE intActID = 1;"))
                                  .columnText(0);
        QCOMPARE(start, Regional::FormatActivityDateTime(Regional::WallClock(today, QTime(8, 0)), record.formats));
        // ParseDateTime gets no formats here, so it reads with the current ones, which the earlier
        // check tied to the record; writing and reading must agree on the same moment.
        QCOMPARE(Regional::ParseDateTime(start), Regional::WallClock(today, QTime(8, 0)));
    }

    // A file without the record gets one at its first start, from its own dates; no
    // stored text changes.
    void aFileFromBeforeGetsItsFormats_data()
    {
        QTest::addColumn<Regional::Formats>("writer");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QList<QDateTime>>("activities");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<Regional::Formats>("recorded");
        QTest::addColumn<FormatsSource>("source");

        const QDate day(2026, 12, 14);
        // Two moments with a time of day and one built from a date alone. `midnight` keeps only
        // that last kind, for the file that has no times.
        const QList<QDateTime> timed{Regional::WallClock(day, QTime(9, 0)), Regional::WallClock(day, QTime(17, 30)),
                                     Regional::WallClock(day.addDays(1))};
        const QList<QDateTime> midnight{Regional::WallClock(day.addDays(1))};
        const Regional::Formats us = Of("en_US");
        const QStringList usDates{"12/13/2026", "11/10/2026"};
        // The source says how the formats were found: MachineReadsAll when the machine's own
        // formats read every date, FoundFromDates when another locale's formats do, MachineUnsure
        // when the dates decide nothing.
        QTest::newRow("the machine reads every date")
            << us << "en_US" << usDates << timed << QStringList() << us << FormatsSource::MachineReadsAll;
        QTest::newRow("an en_US file on a de_DE machine")
            << us << "de_DE" << usDates << timed << QStringList() << us << FormatsSource::FoundFromDates;
        QTest::newRow("an en_US file without times, with its totals, on an en_GB machine")
            << us << "en_GB" << usDates << midnight << QStringList{"$674.34", "$1,205.10"} << us
            << FormatsSource::FoundFromDates;
        const Regional::Formats hungarian = Of("hu_HU");
        QTest::newRow("a hu_HU file on an en_US machine")
            << hungarian << "en_US" << QStringList{"2026. 12. 13."} << timed << QStringList() << hungarian
            << FormatsSource::FoundFromDates;
        // Written before the record, with what was left of the time zone: "9:00:00 ( )".
        const Regional::Formats catalan = Regional::EarlierFormatsOf(QLocale(QStringLiteral("ca_ES")));
        QTest::newRow("a ca_ES file with its earlier times")
            << catalan << "en_US" << QStringList{"13/12/2026"} << timed << QStringList() << catalan
            << FormatsSource::FoundFromDates;
        // Both dates read as month-first and as day-first, so nothing decides between them. The
        // de_DE machine's formats are then recorded as MachineUnsure.
        QTest::newRow("dates that read two ways")
            << us << "de_DE" << QStringList{"3/4/2026", "5/6/2026"} << QList<QDateTime>() << QStringList() << Of("de_DE")
            << FormatsSource::MachineUnsure;
        // One text that no locale reads leaves the choice unsure, even though the other date
        // matches the machine.
        QTest::newRow("a date no locale reads")
            << us << "en_US" << QStringList{"12/13/2026", "sometime in May"} << timed << QStringList() << us
            << FormatsSource::MachineUnsure;
    }

    void aFileFromBeforeGetsItsFormats()
    {
        QFETCH(Regional::Formats, writer);
        QFETCH(QString, machine);
        QFETCH(QStringList, dates);
        QFETCH(QList<QDateTime>, activities);
        QFETCH(QStringList, totals);
        QFETCH(Regional::Formats, recorded);
        QFETCH(FormatsSource, source);
        MakeEarlierFile(writer, dates, activities, totals);
        // Taken before any start, so the comparison after the start covers everything
        // PrepareApplicationData could have changed in the base tables.
        const QStringList before = Dump();

        QLocale::setDefault(QLocale(machine));
        Regional::FollowMachine();
        AppState state;
        PrepareApplicationData(state);
        const RegionalRecord record = Recorded();
        QCOMPARE(record.formats, recorded);
        QCOMPARE(record.source, source);
        QCOMPARE(Regional::CurrentFormats(), recorded);
        QCOMPARE(Dump(), before);
        // The record stays as it is at the next start, wherever that is.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        PrepareApplicationData(state);
        QCOMPARE(Recorded().formats, recorded);
        QCOMPARE(Recorded().source, source);

        // The About window names the region, and says when older dates may not read.
        TfrmAbout about(state);
        about.show();
        const QString info = about.findChild<QPlainTextEdit*>(QStringLiteral("txtAboutInfo"))->toPlainText();
        QVERIFY2(info.contains(Regional::RegionDisplayName(recorded.region)), qPrintable(info));
        // The warning sentence must appear exactly when the source is MachineUnsure, and must be
        // absent for every other source.
        QCOMPARE(info.contains(QStringLiteral("Some dates stored before these formats were recorded may have been "
                                              "written under other regional settings.")),
                 source == FormatsSource::MachineUnsure);
    }

    // A command that only reads the file chooses as a start would, and writes nothing.
    void readingAloneChoosesWithoutWriting()
    {
        MakeEarlierFile(Of("en_US"), {"12/13/2026"}, {}, {});
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The whole file is read as bytes before and after, so any write fails the comparison,
        // even one that leaves the same rows.
        QFile file(DatabasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        // Takes a path rather than a Connection. Under a German default it still finds en_US from
        // the one stored date, as FoundFromDates.
        const RegionalRecord record = RegionalRecordForReading(DatabasePath());
        QCOMPARE(record.formats, Of("en_US"));
        QCOMPARE(record.source, FormatsSource::FoundFromDates);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // A record someone spoiled by hand is chosen again rather than used.
    void anUnusableRecordIsChosenAgain()
    {
        TestEnvironment::freshDatabase();
        {
            // Scoped so this connection is closed before the start opens the file again.
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblRegionalFormats SET strShortDateFormat = 'whenever';"));
        }
        AppState state;
        PrepareApplicationData(state);
        // 'whenever' is no date format, so the start chooses again. Under the en_US default that
        // cleanup left, the fresh seed dates all read, which gives MachineReadsAll.
        QCOMPARE(Recorded().formats, Of("en_US"));
        QCOMPARE(Recorded().source, FormatsSource::MachineReadsAll);
    }
};

VELMAR_TEST_MAIN(TestRegionalRecord)
#include "tst_regionalrecord.moc"
