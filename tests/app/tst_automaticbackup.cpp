/*
 * Tests the automatic backup made on closing: the file names of the copies, one copy per calendar
 * day, the settings held in the database, the rule that expires old copies, a copy killed halfway,
 * failures that are reported while older copies are kept, and the offer at startup to restore a
 * damaged database from the newest good copy. init gives each test a fresh database and an empty
 * outside folder, and cleanup returns the clock to real time. Database contents are read through
 * the plain sqlite3 library, so the comparisons do not depend on the program's own connection
 * code.
 */
#include "app/AutomaticBackup.h"
#include "app/AutomaticBackupCopies.h"
#include "app/AutomaticBackupSettings.h"
#include "app/CompanyDatabaseCheck.h"
#include "app/DamagedDatabaseAtStart.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "documents/AppState.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "support/DatabaseFiles.h"
#include "support/ScriptedPrompts.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

using namespace DatabaseFiles;

namespace {

// Every row of every table of the file, table by table, as the plain engine reads it.
QStringList contents(const QString& path)
{
    sqlite3* handle = nullptr;
    // Opened read-only, so reading can never change the file being compared.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    QStringList tables;
    // Table names come sorted, so two reads of the same data list them in the same order.
    sqlite3_exec(
        handle, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;",
        [](void* out, int, char** texts, char**) {
            static_cast<QStringList*>(out)->append(QString::fromUtf8(texts[0]));
            return 0;
        },
        &tables, nullptr);
    QStringList rows;
    for (const QString& table : std::as_const(tables)) {
        rows << table;
        // Each table's name comes before its rows. A row is joined with '|' and NULL is shown as
        // "<null>", so the row (1, NULL, 'x') reads "1|<null>|x".
        sqlite3_exec(
            handle, QStringLiteral("SELECT * FROM %1;").arg(table).toUtf8().constData(),
            [](void* out, int count, char** texts, char**) {
                QStringList values;
                for (int i = 0; i < count; ++i)
                    values << (texts[i] ? QString::fromUtf8(texts[i]) : QStringLiteral("<null>"));
                static_cast<QStringList*>(out)->append(values.join(QLatin1Char('|')));
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(handle);
    return rows;
}

// Customers with long notes, so the file is `rows` times about 400 bytes larger.
void addCustomers(int rows)
{
    Connection db = OpenDatabase();
    // The recursive query counts from 1 to `rows`; each note is hex(randomblob(200)), which is 400
    // characters.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO tblCustomers(strCustFirstName, strCustNotes) "
                           "SELECT 'Customer ' || i, hex(randomblob(200)) FROM n;"),
            {rows});
}

void addInvoices(int count)
{
    Connection db = OpenDatabase();
    // Invoice numbers run from 500 upward, one per invoice.
    for (int i = 0; i < count; ++i)
        db.exec(QStringLiteral("INSERT INTO tblInvHeader(strInvName,intInvNumber,strInvDate,strRecurring,"
                               "strPaidInFull,strInvTotal) VALUES ('Invoice',?,'3/14/2011','0','-1','$120.00');"),
                {500 + i});
}

// The file no longer says what it is.
void scribbleHeader(const QString& path)
{
    QFile file(path);
    // ReadWrite does not truncate: the 16 characters overwrite the first 16 bytes and leave the
    // rest of the file as it was.
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.write("Not a database!!");
}

QDateTime at(const QDate& day, int hour = 17)
{
    // The default hour of 17 is the five in the afternoon that closeOn uses.
    return QDateTime(day, QTime(hour, 0));
}

// Makes the day's copy as closing does, at five in the afternoon of `day`.
void closeOn(const QDate& day)
{
    // cleanup clears this clock, so no later test inherits it.
    SetClockForTesting(at(day));
    BackUpOnClosing();
}

QString copyPath(const QString& folder, const QDate& day)
{
    return QDir(folder).filePath(AutomaticBackupFileName(day));
}

QString failureText(const QString& folder, const QString& reason)
{
    return QStringLiteral("The automatic backup could not be made in \"%1\": %2\nNo earlier copy was removed.")
        .arg(folder, reason);
}

const QDate kToday(2026, 12, 10);

} // namespace

class TestAutomaticBackup : public QObject {
    Q_OBJECT

    AppState state;
    // The outside folder for chosen backup folders; init empties it before each test.
    QTemporaryDir elsewhere;

private slots:
    void init()
    {
        // Each test starts from a fresh database.
        TestEnvironment::freshDatabase(state);
        QDir(elsewhere.path()).removeRecursively();
        QDir().mkpath(elsewhere.path());
    }
    // An empty QDateTime returns the clock to real time.
    void cleanup() { SetClockForTesting(QDateTime()); }

    void namesOfTheCopies_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QDate>("date");
        QTest::newRow("a copy") << QStringLiteral("velmar7-2026-12-10.db") << QDate(2026, 12, 10);
        QTest::newRow("leap day") << QStringLiteral("velmar7-2028-02-29.db") << QDate(2028, 2, 29);
        QTest::newRow("no such day") << QStringLiteral("velmar7-2026-02-30.db") << QDate();
        QTest::newRow("the database itself") << QStringLiteral("velmar7.db") << QDate();
        QTest::newRow("another letter case") << QStringLiteral("Velmar7-2026-12-10.db") << QDate();
        QTest::newRow("something after") << QStringLiteral("velmar7-2026-12-10.db.old") << QDate();
        QTest::newRow("a copy under way") << QStringLiteral(".velmar7-2026-12-10.db.0123abcd.partial") << QDate();
        QTest::newRow("a date of another form") << QStringLiteral("velmar7-12-10-2026.db") << QDate();
    }
    void namesOfTheCopies()
    {
        QFETCH(QString, fileName);
        QFETCH(QDate, date);
        QCOMPARE(AutomaticBackupDate(fileName), date);
        // The name is rebuilt from the date only when the date is valid, so a valid name must
        // round-trip exactly.
        if (date.isValid())
            QCOMPARE(AutomaticBackupFileName(date), fileName);
    }

    void aCopyRestoresToTheSameData()
    {
        addInvoices(3);
        addCustomers(50);
        setCompanyName(DatabasePath(), QStringLiteral("O'Brien \"Best\" Painting"));
        const QStringList before = contents(DatabasePath());

        ScopedPrompts prompts;
        closeOn(kToday);
        // A good copy is made without any prompt.
        QVERIFY(prompts->shown.empty());
        const QString copy = copyPath(DefaultBackupFolder(), kToday);
        QCOMPARE(filesIn(DefaultBackupFolder()), QStringList{QFileInfo(copy).fileName()});
        QVERIFY(CheckRestoreCandidate(copy).ok());

        // A day's work after the copy, then the copy restored.
        rawExec(DatabasePath(), "DELETE FROM tblCustomers; UPDATE tblInvHeader SET strPaidInFull = '0';");
        setCompanyName(DatabasePath(), QStringLiteral("Changed Since"));
        // The restore also reloads the company settings into the state, which the comparison of
        // CompName checks.
        QVERIFY(RestoreDatabaseFrom(copy, state.companySettings));
        QCOMPARE(contents(DatabasePath()), before);
        QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("O'Brien \"Best\" Painting"));
        // Three invoices were added above.
        QCOMPARE(CountDocumentsIn(copy), 3);
    }

    void onceACalendarDayAndNeverWhenSwitchedOff()
    {
        ScopedPrompts prompts;
        const QString folder = DefaultBackupFolder();
        setCompanyName(DatabasePath(), QStringLiteral("Morning"));
        // The first close of the day, at 9, makes the day's copy with "Morning".
        SetClockForTesting(at(kToday, 9));
        BackUpOnClosing();
        const QByteArray morning = fileBytes(copyPath(folder, kToday));
        QVERIFY(!morning.isEmpty());

        // Closing again the same day leaves the day's copy as it was.
        setCompanyName(DatabasePath(), QStringLiteral("Evening"));
        SetClockForTesting(at(kToday, 23));
        BackUpOnClosing();
        QCOMPARE(fileBytes(copyPath(folder, kToday)), morning);

        // The next day has a copy of its own.
        SetClockForTesting(at(kToday.addDays(1), 0));
        BackUpOnClosing();
        QCOMPARE(companyName(copyPath(folder, kToday.addDays(1))), QStringLiteral("Evening"));

        // Switched off, the close two days later adds nothing, so only the two earlier copies
        // remain.
        SaveAutomaticBackupSettings({false, QString()});
        SetClockForTesting(at(kToday.addDays(2)));
        BackUpOnClosing();
        QCOMPARE(filesIn(folder), (QStringList{AutomaticBackupFileName(kToday), AutomaticBackupFileName(kToday.addDays(1))}));
        QVERIFY(prompts->shown.empty());
    }

    void theSettingsLiveInTheFile()
    {
        // A file whose settings were never saved backs up into the default folder.
        AutomaticBackupSettings settings = LoadAutomaticBackupSettings();
        QVERIFY(settings.enabled);
        QCOMPARE(BackupFolderOf(settings), DataFolder() + QStringLiteral("/Backups"));

        const QString stick = elsewhere.filePath(QStringLiteral("stick"));
        QDir().mkpath(stick);
        SaveAutomaticBackupSettings({true, stick});
        closeOn(kToday);
        QCOMPARE(filesIn(stick), QStringList{AutomaticBackupFileName(kToday)});
        // Using a chosen folder never creates the default one.
        QVERIFY(!QFileInfo::exists(DefaultBackupFolder()));
        // The copy carries the settings it was made under.
        settings = LoadAutomaticBackupSettings(copyPath(stick, kToday));
        QCOMPARE(settings.folder, stick);
        // Stored as the file's other flags are, so the plain shell reads them alike.
        QVERIFY(contents(DatabasePath()).contains(QStringLiteral("1|-1|") + stick));
        SaveAutomaticBackupSettings({false, QString()});
        // "-1" stands for true and "0" for false in the row, followed by the folder.
        QVERIFY(contents(DatabasePath()).contains(QStringLiteral("1|0|")));
        QVERIFY(!LoadAutomaticBackupSettings().enabled);
    }

    void expiredCopies_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<QDate>>("copies");
        QTest::addColumn<QList<QDate>>("expired");
        const auto day = [](int year, int month, int dayOfMonth) { return QDate(year, month, dayOfMonth); };
        // With today 12-20, 12-11 is nine days back and stays, while 12-10 is ten days back and
        // goes.
        QTest::newRow("nine days back stays, ten days back goes")
            << day(2026, 12, 20) << QList<QDate>{day(2026, 12, 20), day(2026, 12, 11), day(2026, 12, 10)}
            << QList<QDate>{day(2026, 12, 10)};
        // With today 12-10, 12-1 is nine days back; 11-30 is November's newest and stays; 11-29
        // goes.
        QTest::newRow("the newest of last month stays past the ten days, the one before it goes")
            << kToday << QList<QDate>{day(2026, 12, 10), day(2026, 12, 1), day(2026, 11, 30), day(2026, 11, 29)}
            << QList<QDate>{day(2026, 11, 29)};
        // 1-20 outranks 1-5 in January and 6-30 outranks 6-1 in June; December 2025 is outside the
        // twelve months counted back from December 2026, so its copy goes.
        QTest::newRow("the newest of each month stays, for twelve months")
            << kToday << QList<QDate>{day(2026, 1, 5), day(2026, 1, 20), day(2025, 12, 31), day(2026, 6, 1), day(2026, 6, 30)}
            << QList<QDate>{day(2026, 1, 5), day(2025, 12, 31), day(2026, 6, 1)};
        QTest::newRow("a copy dated after today stays")
            << kToday << QList<QDate>{day(2027, 3, 1), day(2026, 12, 10)} << QList<QDate>{};
        QTest::newRow("nothing to keep from") << kToday << QList<QDate>{} << QList<QDate>{};
    }
    void expiredCopies()
    {
        QFETCH(QDate, today);
        QFETCH(QList<QDate>, copies);
        QFETCH(QList<QDate>, expired);
        QCOMPARE(ExpiredCopies(copies, today), expired);
    }

    // The program closed every day but Sunday for 400 days from 1 January 2025, with no
    // close from 20 December to 4 January; it is now Wednesday 4 February 2026.
    void keepingOver400Days()
    {
        const QString folder = elsewhere.filePath(QStringLiteral("copies"));
        QDir().mkpath(folder);
        // Files that are not copies are never touched.
        const QStringList others = {QStringLiteral("velmar7.db"), QStringLiteral("notes.txt"),
                                    QStringLiteral("velmar7-2025-01-01.db.old")};
        for (const QString& name : others)
            writeFile(QDir(folder).filePath(name), "someone else's");

        const QDate first(2025, 1, 1);
        QDate today;
        // Days 0 to 399 from 1 January 2025 end on 4 February 2026, which is checked after the
        // loop.
        for (int n = 0; n < 400; ++n) {
            today = first.addDays(n);
            if (today.dayOfWeek() == Qt::Sunday || (today >= QDate(2025, 12, 20) && today <= QDate(2026, 1, 4)))
                continue;
            writeFile(copyPath(folder, today), "copy");
            // Writes the day's copy, then prunes, as closing does; the copy just made must always
            // survive.
            RemoveExpiredCopies(folder, today);
            QVERIFY(QFileInfo::exists(copyPath(folder, today)));
            // Never more than 22 copies, the size of ten days plus twelve monthly copies; a
            // failure names the day.
            QVERIFY2(ListAutomaticBackups(folder).size() <= 22, qPrintable(today.toString(Qt::ISODate)));
        }
        QCOMPARE(today, QDate(2026, 2, 4));

        QStringList expected = others;
        for (const char* kept : {// the newest of each of the last twelve months
                                 "2025-03-31", "2025-04-30", "2025-05-31", "2025-06-30", "2025-07-31",
                                 "2025-08-30", "2025-09-30", "2025-10-31", "2025-11-29", "2025-12-19",
                                 // the last ten days, Sunday 1 February without a close
                                 "2026-01-26", "2026-01-27", "2026-01-28", "2026-01-29", "2026-01-30",
                                 "2026-01-31", "2026-02-02", "2026-02-03", "2026-02-04"})
            expected << QStringLiteral("velmar7-%1.db").arg(QLatin1String(kept));
        expected.sort();
        QCOMPARE(filesIn(folder), expected);
    }

    void killedDuringTheCopy_data()
    {
        QTest::addColumn<QByteArray>("stage");
        QTest::newRow("in the middle of the copy") << QByteArray("copying");
        QTest::newRow("copied, before its check") << QByteArray("copied");
    }
    void killedDuringTheCopy()
    {
        QFETCH(QByteArray, stage);
        // Several steps of the copy.
        addCustomers(20000);
        QVERIFY(QFileInfo(DatabasePath()).size() > 8 * 1024 * 1024);
        setCompanyName(DatabasePath(), QStringLiteral("Before The Kill"));
        const QString folder = DefaultBackupFolder();
        QDir().mkpath(folder);

        QProcess worker;
        // The helper runs in another process so it can be killed; it prints "ready" once it
        // reaches the given stage.
        worker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tools_backup_worker"),
                     {folder, kToday.toString(Qt::ISODate), QString::fromLatin1(stage)});
        QVERIFY2(worker.waitForStarted(), qPrintable(worker.errorString()));
        QVERIFY(worker.waitForReadyRead(60000));
        QCOMPARE(worker.readLine().trimmed(), QByteArray("ready"));
        const QStringList during = filesIn(folder);
        QCOMPARE(during.size(), 1);
        // Only the partial file exists: a dot-prefixed name that AutomaticBackupDate does not
        // count as a copy.
        QVERIFY2(during.front().startsWith(QStringLiteral(".velmar7-2026-12-10.db.")), qPrintable(during.front()));
        worker.kill();
        QVERIFY(worker.waitForFinished());
        QCOMPARE(worker.exitStatus(), QProcess::CrashExit);
        // The kill leaves no finished copy under the day's name.
        QVERIFY(!QFileInfo::exists(copyPath(folder, kToday)));

        // The next close makes a good copy and takes away what the killed one left.
        ScopedPrompts prompts;
        closeOn(kToday);
        QVERIFY(prompts->shown.empty());
        // The good copy replaces the partial one, so only the day's copy remains.
        QCOMPARE(filesIn(folder), QStringList{AutomaticBackupFileName(kToday)});
        QVERIFY(CheckRestoreCandidate(copyPath(folder, kToday)).ok());
        QCOMPARE(companyName(copyPath(folder, kToday)), QStringLiteral("Before The Kill"));
    }

    void failuresAreSaidAndKeepTheOlderCopies_data()
    {
        QTest::addColumn<QByteArray>("cause");
        QTest::newRow("the folder is missing") << QByteArray("missing");
        QTest::newRow("the folder cannot be written to") << QByteArray("unwritable");
        QTest::newRow("the disk is full") << QByteArray("full");
        QTest::newRow("the copy fails its check") << QByteArray("check");
    }
    void failuresAreSaidAndKeepTheOlderCopies()
    {
        QFETCH(QByteArray, cause);
        // More than is left on the full disk.
        addCustomers(3000);
        QString folder = elsewhere.filePath(QStringLiteral("stick"));
        std::unique_ptr<SmallDisk> disk;
        if (cause == "unwritable" || cause == "full") {
            // A 4 MiB disk serves both the read-only case and the full case; without one the row
            // is skipped.
            disk = std::make_unique<SmallDisk>(folder, 4 * 1024 * 1024);
            if (!disk->mounted())
                QSKIP(qPrintable(QStringLiteral("no small disk can be mounted here: ") + disk->reason()));
        } else if (cause == "check") {
            folder = DefaultBackupFolder();
            QDir().mkpath(folder);
            // The company settings no longer load.
            rawExec(DatabasePath(), "UPDATE tblCompanyInvData SET strShowTotal = NULL;");
        }
        // Earlier copies, one of which the keeping rule would remove after a good copy.
        const QList<QDate> older = {QDate(2026, 10, 5), QDate(2026, 10, 20), QDate(2026, 11, 30), QDate(2026, 12, 8)};
        // 10-20 is October's newest, so 10-05 would go after a good copy; its surviving proves
        // that removal waits for success.
        QCOMPARE(ExpiredCopies(older + QList<QDate>{kToday}, kToday), QList<QDate>{QDate(2026, 10, 5)});
        // The missing folder gets no files and must stay missing.
        if (cause != "missing")
            for (const QDate& day : older)
                writeFile(copyPath(folder, day), "older copy " + day.toString(Qt::ISODate).toLatin1());
        QStringList before = filesIn(folder);

        QString reason;
        if (cause == "missing") {
            reason = QStringLiteral("the folder does not exist, or its drive is not connected.");
        } else if (cause == "unwritable") {
            QVERIFY(disk->makeReadOnly());
            reason = QStringLiteral("Read-only file system.");
        } else if (cause == "full") {
            disk->fillLeaving(64 * 1024);
            // The listing is taken again after filling, so the comparison starts from the full
            // disk.
            before = filesIn(folder);
            reason = QStringLiteral("No space left on device.");
        } else {
            reason = QStringLiteral("the copy did not pass its check ('' is not a valid boolean value).");
        }
        // The default folder needs no setting; any other folder is saved as the chosen one.
        if (folder != DefaultBackupFolder())
            SaveAutomaticBackupSettings({true, folder});

        ScopedPrompts prompts;
        closeOn(kToday);
        // Exactly one prompt, naming the folder and the reason.
        QCOMPARE(prompts->texts(), QStringList{failureText(folder, reason)});
        QCOMPARE(prompts->shown.front().kind, QStringLiteral("info"));
        // Nothing new, nothing half-written, nothing removed.
        QCOMPARE(filesIn(folder), before);
        for (const QDate& day : older)
            if (cause != "missing")
                QCOMPARE(fileBytes(copyPath(folder, day)), "older copy " + day.toString(Qt::ISODate).toLatin1());
        // A missing chosen folder is not made: it may be a drive that is not connected.
        if (cause == "missing")
            QVERIFY(!QFileInfo::exists(folder));
    }

    void anUnwritableFolderAsAnOrdinaryUser()
    {
        // Folder permissions stop every user but the superuser.
        if (::geteuid() == 0)
            QSKIP("the superuser writes into any folder; the read-only disk stands in for this");
        const QString folder = elsewhere.filePath(QStringLiteral("locked"));
        QDir().mkpath(folder);
        writeFile(copyPath(folder, QDate(2026, 12, 8)), "older copy");
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        // Restores write access so the temporary folder can be removed.
        const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
        SaveAutomaticBackupSettings({true, folder});
        ScopedPrompts prompts;
        closeOn(kToday);
        QCOMPARE(prompts->texts(), QStringList{failureText(folder, QStringLiteral("Permission denied."))});
        QCOMPARE(filesIn(folder), QStringList{AutomaticBackupFileName(QDate(2026, 12, 8))});
    }

    void olderCopiesGoOnlyAfterAGoodCopy()
    {
        const QString folder = DefaultBackupFolder();
        QDir().mkpath(folder);
        for (const QDate& day : {QDate(2026, 10, 5), QDate(2026, 10, 20)})
            writeFile(copyPath(folder, day), "older copy");
        // A copy that fails its check removes nothing ...
        rawExec(DatabasePath(), "UPDATE tblAppPreferences SET strPlannerShow = NULL;");
        ScopedPrompts prompts;
        closeOn(kToday);
        QCOMPARE(prompts->texts().size(), 1);
        QCOMPARE(filesIn(folder).size(), 2);
        // ... the next good one makes room.
        rawExec(DatabasePath(), "UPDATE tblAppPreferences SET strPlannerShow = '-1';");
        closeOn(kToday);
        // The count stays at one, so the second close raised no prompt; 10-05 expired and 10-20
        // stays as October's newest.
        QCOMPARE(prompts->texts().size(), 1);
        QCOMPARE(filesIn(folder), (QStringList{QStringLiteral("velmar7-2026-10-20.db"), AutomaticBackupFileName(kToday)}));
    }

    void damagedDatabaseAtStart_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<bool>("accept");
        QTest::newRow("not a database any more, restored") << QByteArray("header") << true;
        QTest::newRow("pages scribbled over, restored") << QByteArray("pages") << true;
        QTest::newRow("not a database any more, declined") << QByteArray("header") << false;
        QTest::newRow("pages scribbled over, declined") << QByteArray("pages") << false;
    }
    void damagedDatabaseAtStart()
    {
        QFETCH(QByteArray, damage);
        QFETCH(bool, accept);
        addCustomers(300);
        const QString folder = DefaultBackupFolder();
        {
            ScopedPrompts quiet;
            // Three closes, each at 17:00 on its day with its own company name, so the restored
            // name shows which copy was used.
            for (const auto& [day, name] : {std::pair{8, "Tuesday's"}, std::pair{9, "Wednesday's"}, std::pair{10, "Thursday's"}}) {
                setCompanyName(DatabasePath(), QString::fromLatin1(name));
                closeOn(QDate(2026, 12, day));
            }
            QVERIFY(quiet->shown.empty());
        }
        // The newest copy went bad on its disk after it was made.
        scribblePages(copyPath(folder, kToday));
        setCompanyName(DatabasePath(), QStringLiteral("Friday's"));
        if (damage == "header")
            scribbleHeader(DatabasePath());
        else
            scribblePages(DatabasePath());
        const QByteArray damaged = fileBytes(DatabasePath());
        const QString reason = DatabaseDamage(DatabasePath());
        QVERIFY(!reason.isEmpty());
        if (damage == "header")
            QCOMPARE(reason, QStringLiteral("file is not a database"));

        // The clock fixes the suffix of the kept file, 20261211-080000, checked below.
        SetClockForTesting(at(QDate(2026, 12, 11), 8));
        ScopedPrompts prompts;
        prompts->answers.push_back(accept ? PromptAnswer::Yes : PromptAnswer::No);
        AppState started;
        bool startFailed = false;
        // A declined start may stop with an error; only the accepted case requires that the start
        // succeeded.
        try {
            PrepareApplicationData(started);
        } catch (const VelmarError&) {
            startFailed = true;
        }

        const QString offered = copyPath(folder, QDate(2026, 12, 9));
        QCOMPARE(prompts->texts(QStringLiteral("yesno")),
                 QStringList{QStringLiteral("The company database \"%1\" is damaged: %2.\n\n"
                                            "The newest automatic backup that passes its check is the copy of "
                                            "12/9/2026:\n\"%3\"\n\nRestore it? The damaged database is kept beside it.")
                                 .arg(DatabasePath(), reason, offered)});
        // The question defaults to No.
        QCOMPARE(prompts->lastDefault(), PromptAnswer::No);
        const QString kept = QDir(DataFolder()).filePath(QStringLiteral("velmar7.db.before-restore-20261211-080000"));
        if (accept) {
            QVERIFY(!startFailed);
            QCOMPARE(prompts->texts(QStringLiteral("message")),
                     QStringList{QStringLiteral("Restore of company database successful\n"
                                                "The database it replaced is kept as \"%1\".").arg(kept)});
            // The restored database carries the name written before the close on day 9.
            QCOMPARE(started.companySettings.CompanyData.CompName, QStringLiteral("Wednesday's"));
            QVERIFY(CheckRestoreCandidate(DatabasePath()).ok());
            QCOMPARE(fileBytes(kept), damaged);
        } else {
            QCOMPARE(prompts->texts(QStringLiteral("message")),
                     QStringList{QStringLiteral("Nothing was changed. The automatic backup copies are in \"%1\".")
                                     .arg(folder)});
            QCOMPARE(fileBytes(DatabasePath()), damaged);
            QVERIFY(!QFileInfo::exists(kept));
        }
    }

    void damagedDatabaseAtStartWithoutAGoodCopy_data()
    {
        QTest::addColumn<bool>("damagedCopies");
        QTest::newRow("no copy at all") << false;
        QTest::newRow("only damaged copies") << true;
    }
    void damagedDatabaseAtStartWithoutAGoodCopy()
    {
        QFETCH(bool, damagedCopies);
        const QString folder = DefaultBackupFolder();
        if (damagedCopies) {
            closeOn(kToday);
            scribbleHeader(copyPath(folder, kToday));
        }
        scribbleHeader(DatabasePath());
        const QByteArray damaged = fileBytes(DatabasePath());

        ScopedPrompts prompts;
        AppState started;
        try {
            // A start on a database with no usable copy must throw.
            PrepareApplicationData(started);
            QFAIL("the start must stop on a file that is not a database");
        } catch (const DatabaseError& error) {
            QCOMPARE(error.text(), QStringLiteral("SQLite Error 26 - file is not a database"));
        }
        const QString where = damagedCopies
            ? QStringLiteral("None of the automatic backup copies in \"%1\" passes its check.").arg(folder)
            : QStringLiteral("There is no automatic backup copy in \"%1\".").arg(folder);
        // A single prompt explains the damage and where the copies were looked for.
        QCOMPARE(prompts->texts(), QStringList{QStringLiteral("The company database \"%1\" is damaged: file is not a "
                                                              "database.\n%2 Nothing was changed.")
                                                   .arg(DatabasePath(), where)});
        QCOMPARE(fileBytes(DatabasePath()), damaged);
    }

    // A sound database starts with no prompt and reports no damage.
    void aSoundDatabaseStartsWithoutAWord()
    {
        closeOn(kToday);
        ScopedPrompts prompts;
        AppState started;
        PrepareApplicationData(started);
        QVERIFY(prompts->shown.empty());
        QCOMPARE(DatabaseDamage(DatabasePath()), QString());
    }
};

VELMAR_TEST_MAIN(TestAutomaticBackup)
#include "tst_automaticbackup.moc"
