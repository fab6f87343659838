/*
 * Tests the manual backup and restore of the company database. BackupDatabase asks for a folder
 * and copies the live file into it. RestoreDatabase asks for a file, checks it with
 * CheckRestoreCandidate, keeps the replaced database beside it and reloads the company settings.
 * The prompts are scripted, so each test queues the folders or files the chooser returns and then
 * reads back the prompt texts. Several tests build a live file with a hot journal, using
 * leaveHotJournal, to show that neither backup nor restore copies a half-written transaction.
 * Every test starts from a fresh database and an empty elsewhere folder.
 */
#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "app/BackupRestore.h"
#include "platform/Clock.h"
#include "app/CompanyDatabaseCheck.h"
#include "platform/SafeFileCopy.h"
#include "platform/gui/WidgetPromptService.h"
#include "data/Database.h"
#include "data/DatabaseAdditions.h"
#include "data/RegionalRecord.h"
#include "data/SchemaReference.h"
#include "app/Startup.h"
#include "platform/Regional.h"
#include "support/DatabaseFiles.h"
#include "support/ScriptedPrompts.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QFileDialog>
#include <QToolButton>

#include <sqlite3.h>

using namespace DatabaseFiles;

namespace {

// Every refusal message ends with this line.
const QString kCancelled = QStringLiteral("Restore of company database cancelled");
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 30, 5));
// The name RestoreDatabase gives the replaced database when the clock is set to kNow; a change to
// either constant needs the other to match.
const QString kKeptName = QStringLiteral("velmar7.db.before-restore-20261210-143005");

// Leaves beside `path` the journal of a write that was cut off: the file and its
// journal as they lie on disk in the middle of a transaction.
void leaveHotJournal(const QString& path, const QString& copyTo)
{
    sqlite3* handle = nullptr;
    // A raw connection, so the transaction can be left open while the files are copied.
    sqlite3_open(QFile::encodeName(path).constData(), &handle);
    // With a cache of one page, the updated pages are written into the file before commit, while
    // the journal holds the originals. A copy taken now is a file and its hot journal.
    sqlite3_exec(handle, "PRAGMA cache_size = 1; BEGIN; UPDATE tblCompanyInfo SET strCompName = 'Half written';"
                         "UPDATE tblCompanyInvData SET intInvNumber = 900;", nullptr, nullptr, nullptr);
    // QFile::copy does not overwrite an existing file, so copies left from earlier runs are
    // removed first.
    QFile::remove(copyTo);
    QFile::remove(copyTo + QStringLiteral("-journal"));
    QVERIFY(QFile::copy(path, copyTo));
    QVERIFY(QFile::copy(path + QStringLiteral("-journal"), copyTo + QStringLiteral("-journal")));
    // Rolling back and closing leaves the scratch file whole; only the copies carry the cut-off
    // write.
    sqlite3_exec(handle, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

} // namespace

// Each private slot is one QtTest test, with init run before it.
class TestBackupRestore : public QObject {
    Q_OBJECT

    AppState state;
    QTemporaryDir elsewhere;

private slots:
    void init()
    {
        // Each test starts from a fresh live database and an emptied elsewhere folder.
        TestEnvironment::freshDatabase(state);
        QDir(elsewhere.path()).removeRecursively();
        QDir().mkpath(elsewhere.path());
    }

    void backupReplacesAnExistingCopyWithoutAsking()
    {
        // The DatabaseFiles helper with an explicit path, brought in by the using directive.
        setCompanyName(DatabasePath(), QStringLiteral("Harbor Painting"));
        const QString target = elsewhere.filePath(QStringLiteral("velmar7.db"));
        // A file is already at the target, to show that backup replaces it without asking.
        writeFile(target, "an older backup");

        ScopedPrompts prompts;
        prompts->files.push_back(elsewhere.path());
        BackupDatabase();

        QCOMPARE(prompts->texts(QStringLiteral("folder")), QStringList{QStringLiteral("Backup Company Database")});
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("Backup of company database successful")});
        // The copy matches the live file byte for byte.
        QCOMPARE(fileBytes(target), fileBytes(DatabasePath()));
        QCOMPARE(companyName(target), QStringLiteral("Harbor Painting"));
        // The temporary copy was renamed into place; nothing else is left behind.
        QCOMPARE(filesIn(elsewhere.path()), QStringList{QStringLiteral("velmar7.db")});
    }

    void backupAfterAnInterruptedWriteIsWhole()
    {
        // The live file carries the journal of a cut-off write; a copy of the file alone
        // would be half of that write.
        setCompanyName(DatabasePath(), QStringLiteral("Before The Crash"));
        // The scratch copy takes the cut-off write, and its copies, ".crashed" and its journal,
        // are moved into place as the live file and its "-journal", so SQLite sees a hot journal
        // beside the live file.
        const QString scratch = elsewhere.filePath(QStringLiteral("scratch.db"));
        QVERIFY(QFile::copy(DatabasePath(), scratch));
        leaveHotJournal(scratch, DatabasePath() + QStringLiteral(".crashed"));
        QFile::remove(DatabasePath());
        QVERIFY(QFile::rename(DatabasePath() + QStringLiteral(".crashed"), DatabasePath()));
        QVERIFY(QFile::rename(DatabasePath() + QStringLiteral(".crashed-journal"),
                              DatabasePath() + QStringLiteral("-journal")));
        const QString folder = elsewhere.filePath(QStringLiteral("backups"));
        QDir().mkpath(folder);

        ScopedPrompts prompts;
        prompts->files.push_back(folder);
        BackupDatabase();
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("Backup of company database successful")});
        const QString copy = QDir(folder).filePath(QStringLiteral("velmar7.db"));
        // The copy passes the restore check and carries the name from before the crash, so the
        // cut-off write was rolled back rather than copied.
        QVERIFY(CheckRestoreCandidate(copy).ok());
        QCOMPARE(companyName(copy), QStringLiteral("Before The Crash"));
    }

    void backupCancelledOrFailing()
    {
        {
            // No file is queued, so the folder chooser returns nothing and the backup is
            // cancelled.
            ScopedPrompts prompts;
            BackupDatabase();
            QCOMPARE(prompts->texts(QStringLiteral("message")),
                     QStringList{QStringLiteral("Backup of company database cancelled")});
        }
        {
            ScopedPrompts prompts;
            // The folder does not exist, so the error is shown as "Error N : text"; here N is
            // ENOENT.
            prompts->files.push_back(elsewhere.filePath(QStringLiteral("gone")));
            BackupDatabase();
            QCOMPARE(prompts->texts(QStringLiteral("info")),
                     QStringList{QStringLiteral("Error 2 : No such file or directory")});
        }
    }

    void failedCopyLeavesTheTargetAsItWas()
    {
        const QString target = elsewhere.filePath(QStringLiteral("velmar7.db"));
        writeFile(target, "the copy we keep");
        // The source is missing, so the copy fails before the target is touched.
        const FileCopyOutcome outcome =
            CopyFileReplacing(elsewhere.filePath(QStringLiteral("missing.db")), target);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.errorNumber, ENOENT);
        QCOMPARE(fileBytes(target), QByteArray("the copy we keep"));
        // No temporary file is left beside the target.
        QCOMPARE(filesIn(elsewhere.path()), QStringList{QStringLiteral("velmar7.db")});
    }

    void restoreReloadsTheCompanySettings()
    {
        setCompanyName(DatabasePath(), QStringLiteral("Backed Up Name"));
        const QString backup = elsewhere.filePath(QStringLiteral("velmar7.db"));
        QVERIFY(QFile::copy(DatabasePath(), backup));
        setCompanyName(DatabasePath(), QStringLiteral("Changed Since"));
        LoadCompanySettings(state.companySettings);
        // Set in memory only, to show below that a restore does not reload preferences.
        state.preferences[PrefFrmMainMaximized] = false;

        const QByteArray replaced = fileBytes(DatabasePath());

        // The fixed clock makes the kept file's name equal to kKeptName.
        SetClockForTesting(kNow);
        // The guard clears the clock even when a failing compare returns early from the test.
        const auto clock = qScopeGuard([] { SetClockForTesting(QDateTime()); });
        ScopedPrompts prompts;
        prompts->files.push_back(backup);
        QStringList progress;
        // The first hook receives the progress caption and the second hides it; the third is left
        // empty.
        const CopyHooks hooks{[&](const QString& caption) { progress << caption; },
                              [&] { progress << QStringLiteral("hide"); }, {}};
        QVERIFY(RestoreDatabase(state.companySettings, hooks));

        QCOMPARE(prompts->texts(QStringLiteral("open")),
                 QStringList{QStringLiteral("Restore Company Database\nDatabase File Name: velmar7.db")});
        // The open chooser for a restore is asked to offer no new-folder button.
        QCOMPARE(prompts->openOffersNewFolder, std::vector<bool>{false});
        const QString kept = QDir(DataFolder()).filePath(kKeptName);
        QCOMPARE(prompts->texts(QStringLiteral("message")),
                 QStringList{QStringLiteral("Restore of company database successful\n"
                                            "The database it replaced is kept as \"%1\".").arg(kept)});
        QCOMPARE(progress, (QStringList{QStringLiteral("Restoring Company Data ..."), QStringLiteral("hide")}));
        QCOMPARE(companyName(DatabasePath()), QStringLiteral("Backed Up Name"));
        QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("Backed Up Name"));
        // The preferences in memory are not reloaded.
        QVERIFY(!state.preferences[PrefFrmMainMaximized]);
        // The replaced database is kept byte for byte, so a wrong restore can be undone;
        // the staging copy is gone.
        QCOMPARE(fileBytes(kept), replaced);
        QCOMPARE(companyName(kept), QStringLiteral("Changed Since"));
        // Only the live file and the kept file remain; the staging copy is gone.
        QCOMPARE(filesIn(DataFolder()), (QStringList{QStringLiteral("velmar7.db"), kKeptName}));

        // A second restore in the same second keeps the first keepsake too.
        prompts->files.push_back(backup);
        // The clock still shows kNow, so the second kept file takes the same name with "-2" added,
        // and the first is left as it was.
        QVERIFY(RestoreDatabase(state.companySettings));
        QCOMPARE(filesIn(DataFolder()),
                 (QStringList{QStringLiteral("velmar7.db"), kKeptName, kKeptName + QStringLiteral("-2")}));
        QCOMPARE(fileBytes(kept), replaced);
    }

    // A backup made by this version carries the additions; one made by an earlier
    // version (or with only some of them) is accepted and gains the rest on the way in.
    void restoreWithOrWithoutOurAdditions_data()
    {
        QTest::addColumn<QStringList>("dropped");
        // Collects the name of every addition, so the rows can drop none of them, all of them, or
        // only the last one.
        QStringList all;
        for (const AdditionDefinition& addition : DatabaseAdditions())
            all << addition.name;
        QTest::newRow("with our additions") << QStringList();
        QTest::newRow("without them") << all;
        QTest::newRow("without the last one") << QStringList{all.last()};
    }

    void restoreWithOrWithoutOurAdditions()
    {
        QFETCH(QStringList, dropped);
        const QString backup = elsewhere.filePath(QStringLiteral("velmar7.db"));
        QVERIFY(QFile::copy(DatabasePath(), backup));
        setCompanyName(backup, QStringLiteral("Backed Up Name"));
        // Drops each named object with the type recorded for it in the known schema, uppercased,
        // such as "DROP TABLE name;".
        for (const QString& name : std::as_const(dropped))
            rawExec(backup, QStringLiteral("DROP %1 %2;")
                                .arg(FindKnownSchemaObject(name)->type.toUpper(), name)
                                .toUtf8()
                                .constData());
        // A file missing some additions still passes the check.
        QVERIFY(CheckRestoreCandidate(backup).ok());
        const QByteArray chosenBytes = fileBytes(backup);

        ScopedPrompts prompts;
        prompts->files.push_back(backup);
        QVERIFY(RestoreDatabase(state.companySettings));
        QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("Backed Up Name"));
        // The restored file has every addition, the chosen one is untouched.
        Connection db = OpenDatabase();
        for (const AdditionDefinition& addition : DatabaseAdditions()) {
            // Each addition in the restored file is stored with exactly the SQL the known schema
            // holds for it.
            Statement& found = db.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?;"),
                                       {addition.name});
            QCOMPARE(found.columnText(0), FindKnownSchemaObject(addition.name)->sql);
        }
        // The restored file carries the current format version and a regional record, and the
        // chosen file keeps its bytes.
        QCOMPARE(StoredFormatVersion(db), kFileFormatVersion);
        QVERIFY(ReadRegionalRecord(db).has_value());
        QCOMPARE(fileBytes(backup), chosenBytes);
    }

    // A backup made on a machine of another region brings its formats along: what it
    // stores is read and shown in them from the restore on.
    void restoreTakesTheBackupsFormats()
    {
        const QString backup = elsewhere.filePath(QStringLiteral("velmar7.db"));
        QVERIFY(QFile::copy(DatabasePath(), backup));
        // The backup's regional record is rewritten with German formats.
        const Regional::Formats german = Regional::FormatsOf(QLocale(QLocale::German, QLocale::Germany));
        {
            Connection db = OpenDatabase(backup);
            WriteRegionalRecord(db, {german, FormatsSource::Creation});
        }
        // Before the restore, the formats are those of the test's own region.
        QCOMPARE(Regional::CurrentFormats().region, QStringLiteral("en_US"));
        ScopedPrompts prompts;
        prompts->files.push_back(backup);
        QVERIFY(RestoreDatabase(state.companySettings));
        QCOMPARE(Regional::CurrentFormats(), german);
        // German formats group thousands with a dot, write decimals with a comma and put the euro
        // sign after a no-break space.
        QCOMPARE(Regional::CurrencyText(1234.5), QString::fromUtf8("1.234,50\u00a0€"));
        // The next start keeps them.
        AppState next;
        // A new start reads the formats from the restored file.
        PrepareApplicationData(next);
        QCOMPARE(Regional::CurrentFormats(), german);
    }

    void restoreWritesThroughALinkedDatabase()
    {
        // The data folder's database is a link to a file kept elsewhere.
        const QString real = elsewhere.filePath(QStringLiteral("linked/velmar7.db"));
        // The live file is moved into its own folder and replaced by a symbolic link; the guard
        // removes the link at the end.
        QDir().mkpath(QFileInfo(real).path());
        QVERIFY(QFile::rename(DatabasePath(), real));
        QVERIFY(QFile::link(real, DatabasePath()));
        const auto removeLink = qScopeGuard([] { QFile::remove(DatabasePath()); });
        setCompanyName(real, QStringLiteral("Linked Current"));
        const QByteArray replaced = fileBytes(real);

        const QString backup = elsewhere.filePath(QStringLiteral("velmar7.db"));
        QVERIFY(QFile::copy(real, backup));
        setCompanyName(backup, QStringLiteral("From The Backup"));

        ScopedPrompts prompts;
        prompts->files.push_back(backup);
        QVERIFY(RestoreDatabase(state.companySettings));
        // The restore writes into the link's target: the link stays, pointing at the same file.
        QVERIFY(QFileInfo(DatabasePath()).isSymLink());
        QCOMPARE(QFileInfo(DatabasePath()).symLinkTarget(), real);
        QCOMPARE(companyName(real), QStringLiteral("From The Backup"));
        QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("From The Backup"));
        const QStringList kept = QDir(DataFolder()).entryList({QStringLiteral("velmar7.db.before-restore-*")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(fileBytes(QDir(DataFolder()).filePath(kept.front())), replaced);
        // The replaced database is kept in the data folder, not beside the real file, which ends
        // up alone in its folder.
        QCOMPARE(filesIn(QFileInfo(real).path()), QStringList{QStringLiteral("velmar7.db")});
    }

    void restoreOverAnInterruptedWrite()
    {
        // The live database carries the journal of a write that was cut off; the
        // restored file must not get the old file's pages played back into it.
        setCompanyName(DatabasePath(), QStringLiteral("Before The Crash"));
        const QString backup = elsewhere.filePath(QStringLiteral("velmar7.db"));
        QVERIFY(QFile::copy(DatabasePath(), backup));
        setCompanyName(backup, QStringLiteral("Restored"));
        const QString scratch = elsewhere.filePath(QStringLiteral("scratch.db"));
        QVERIFY(QFile::copy(DatabasePath(), scratch));
        leaveHotJournal(scratch, DatabasePath() + QStringLiteral(".crashed"));
        QFile::remove(DatabasePath());
        QVERIFY(QFile::rename(DatabasePath() + QStringLiteral(".crashed"), DatabasePath()));
        QVERIFY(QFile::rename(DatabasePath() + QStringLiteral(".crashed-journal"),
                              DatabasePath() + QStringLiteral("-journal")));

        ScopedPrompts prompts;
        prompts->files.push_back(backup);
        QVERIFY(RestoreDatabase(state.companySettings));
        // The old journal is gone after the restore.
        QVERIFY(!QFile::exists(DatabasePath() + QStringLiteral("-journal")));
        QCOMPARE(companyName(DatabasePath()), QStringLiteral("Restored"));
        QVERIFY(CheckRestoreCandidate(DatabasePath()).ok());
        // The keepsake is the old file with its cut-off write rolled back.
        const QStringList kept = QDir(DataFolder()).entryList({QStringLiteral("velmar7.db.before-restore-*")});
        QCOMPARE(kept.size(), 1);
        // The kept file is the old file rolled back, named as it was before the crash.
        QCOMPARE(companyName(QDir(DataFolder()).filePath(kept.front())), QStringLiteral("Before The Crash"));
    }

    void fileChooserNewFolderButton_data()
    {
        QTest::addColumn<bool>("newFolder");
        QTest::newRow("offered") << true;
        QTest::newRow("restore: not offered") << false;
    }
    void fileChooserNewFolderButton()
    {
        QFETCH(bool, newFolder);
        bool checked = false;
        // The real file dialog runs modally, and this zero timer fires inside its event loop. The
        // guard rejects the dialog even when a compare returns early, so chooseOpenFile comes back
        // with an empty string.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            const auto closeChooser = qScopeGuard([chooser] { chooser->reject(); });
            checked = true;
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Restore Company Database"));
            // A read-only dialog is the one without a new folder; the two settings must agree.
            QCOMPARE(chooser->testOption(QFileDialog::ReadOnly), !newFolder);
            auto* button = chooser->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
            QVERIFY(button);
            QCOMPARE(button->isEnabled(), newFolder);
        });
        WidgetPromptService real;
        QCOMPARE(real.chooseOpenFile(QStringLiteral("Restore Company Database"), elsewhere.path(),
                                     QString(), newFolder),
                 QString());
        // Shows that the timer ran, so the checks inside it were made at all.
        QVERIFY(checked);
    }

    void restoreRefusesOtherFileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        // The file name is compared exactly, letter case included.
        QTest::newRow("upper case") << QStringLiteral("VELMAR7.DB");
        QTest::newRow("letter case differs once") << QStringLiteral("Velmar7.db");
        QTest::newRow("another name") << QStringLiteral("backup.db");
    }

    void restoreRefusesOtherFileNames()
    {
        QFETCH(QString, fileName);
        const QString chosen = elsewhere.filePath(fileName);
        QVERIFY(QFile::copy(DatabasePath(), chosen));
        setCompanyName(DatabasePath(), QStringLiteral("Current"));
        const QByteArray before = fileBytes(DatabasePath());

        ScopedPrompts prompts;
        prompts->files.push_back(chosen);
        QVERIFY(!RestoreDatabase(state.companySettings));
        QCOMPARE(prompts->texts(QStringLiteral("message")),
                 QStringList{QStringLiteral("Database File \"velmar7.db\" not found\n") + kCancelled});
        // The live file is left byte for byte as it was.
        QCOMPARE(fileBytes(DatabasePath()), before);
    }

    void restoreRefusesWhatIsNotACompanyDatabase_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("reason");
        // Each reason holds "%1" for the chosen path, which the test fills in with
        // reason.arg(chosen).
        const QString notOurs = QStringLiteral("\"%1\" is not a Velmar Kessa company database.\n");
        const QString damaged = QStringLiteral("\"%1\" is a damaged Velmar Kessa company database: %2.\n");
        QTest::newRow("text file") << QByteArray("text") << notOurs;
        QTest::newRow("empty file") << QByteArray("empty") << notOurs;
        QTest::newRow("database of another program") << QByteArray("foreign") << notOurs;
        QTest::newRow("company database missing a table") << QByteArray("missing-table") << notOurs;
        QTest::newRow("company database with a column renamed") << QByteArray("renamed-column") << notOurs;
        QTest::newRow("damaged company database") << QByteArray("damaged") << notOurs;
        QTest::newRow("a trigger") << QByteArray("trigger") << notOurs;
        QTest::newRow("a view") << QByteArray("view") << notOurs;
        QTest::newRow("an index on UPPER") << QByteArray("index") << notOurs;
        QTest::newRow("a fifteenth table") << QByteArray("extra-table") << notOurs;
        QTest::newRow("a plain index that is not one of ours") << QByteArray("foreign-index") << notOurs;
        QTest::newRow("one of our additions written another way") << QByteArray("respelled-addition") << notOurs;
        QTest::newRow("a table statement written another way")
            << QByteArray("respelled") << notOurs;
        // The "%1" is passed back into the damaged template so it survives the first arg.
        // damaged.arg("%1", "x") gives "\"%1\" is a damaged … company database: x.\n", which the
        // test later fills with the path.
        QTest::newRow("NULL flags")
            << QByteArray("null-flags") << damaged.arg(QStringLiteral("%1"), QStringLiteral("'' is not a valid boolean value"));
        QTest::newRow("NULL preference")
            << QByteArray("null-preference") << damaged.arg(QStringLiteral("%1"), QStringLiteral("'' is not a valid boolean value"));
        QTest::newRow("single-row table emptied")
            << QByteArray("emptied") << damaged.arg(QStringLiteral("%1"), QStringLiteral("the row of tblCompanyInfo is missing"));
        // The counter must lie from 1 to 2147483646. A value above it, the top value, text and
        // zero are all refused, each quoted as stored.
        QTest::newRow("counter beyond the integer range")
            << QByteArray("counter-huge")
            << damaged.arg(QStringLiteral("%1"), QStringLiteral("its document counter \"4294967796\" is not a number from 1 to 2147483646"));
        QTest::newRow("counter at the top of the range")
            << QByteArray("counter-top")
            << damaged.arg(QStringLiteral("%1"), QStringLiteral("its document counter \"2147483647\" is not a number from 1 to 2147483646"));
        QTest::newRow("counter as text")
            << QByteArray("counter-text")
            << damaged.arg(QStringLiteral("%1"), QStringLiteral("its document counter \"five hundred\" is not a number from 1 to 2147483646"));
        QTest::newRow("counter zero")
            << QByteArray("counter-zero")
            << damaged.arg(QStringLiteral("%1"), QStringLiteral("its document counter \"0\" is not a number from 1 to 2147483646"));
        QTest::newRow("write-ahead log mode")
            << QByteArray("wal")
            << QStringLiteral("\"%1\" is kept in write-ahead log mode: part of its data may be in "
                              "another file, so it cannot be restored.\n");
        QTest::newRow("unfinished transaction beside it")
            << QByteArray("hot-journal")
            << QStringLiteral("\"%1\" has an unfinished transaction in \"%1-journal\", so it "
                              "cannot be restored as it is.\n");
    }

    void restoreRefusesWhatIsNotACompanyDatabase()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, reason);
        const QString chosen = elsewhere.filePath(QStringLiteral("velmar7.db"));
        // Each kind builds its own candidate under the name the restore accepts.
        if (kind == "text") {
            writeFile(chosen, "Dear customer,\nthank you for your order.\n");
        } else if (kind == "empty") {
            writeFile(chosen, QByteArray());
        } else if (kind == "foreign") {
            rawExec(chosen, "CREATE TABLE notes(id INTEGER, text TEXT);");
        } else if (kind == "hot-journal") {
            const QString scratch = elsewhere.filePath(QStringLiteral("scratch.db"));
            QVERIFY(QFile::copy(DatabasePath(), scratch));
            // The candidate is a file with a hot journal beside it, made from a scratch copy of
            // the live file.
            leaveHotJournal(scratch, chosen);
        } else {
            QVERIFY(QFile::copy(DatabasePath(), chosen));
            const QHash<QByteArray, const char*> changes = {
                {"missing-table", "DROP TABLE tblSavedPrices;"},
                {"renamed-column", "ALTER TABLE tblCustomers RENAME COLUMN strCustCity TO strTown;"},
                {"trigger", "CREATE TRIGGER wipe AFTER INSERT ON tblInvHeader BEGIN DELETE FROM tblCustomers; END;"},
                {"view", "CREATE VIEW everyone AS SELECT * FROM tblCustomers;"},
                {"index", "CREATE INDEX byName ON tblCustomers(UPPER(strCustLastName));"},
                {"extra-table", "CREATE TABLE tblExtra(intID INTEGER);"},
                {"foreign-index", "CREATE INDEX byLastName ON tblCustomers(strCustLastName);"},
                {"respelled-addition", "DROP TABLE tblFormatVersion; CREATE TABLE tblFormatVersion("
                                       "intFormatVersionID INTEGER PRIMARY KEY,intFormatVersion INTEGER,strNote TEXT);"},
                {"respelled", "DROP TABLE tblRecurring; CREATE TABLE tblRecurring(intRecurringID INTEGER, strLastPrintedDate TEXT);"
                              "INSERT INTO tblRecurring VALUES(1, '');"},
                {"null-flags", "UPDATE tblCompanyInvData SET strShowTotal = NULL;"},
                {"null-preference", "UPDATE tblAppPreferences SET strPlannerShow = NULL;"},
                {"emptied", "DELETE FROM tblCompanyInfo;"},
                {"counter-huge", "UPDATE tblCompanyInvData SET intInvNumber = 4294967796;"},
                {"counter-top", "UPDATE tblCompanyInvData SET intInvNumber = 2147483647;"},
                {"counter-text", "UPDATE tblCompanyInvData SET intInvNumber = 'five hundred';"},
                {"counter-zero", "UPDATE tblCompanyInvData SET intInvNumber = 0;"},
                {"wal", "PRAGMA journal_mode = WAL; UPDATE tblCompanyInfo SET strCompName = 'In the log';"},
            };
            // The "damaged" kind has no SQL change; its pages are scribbled on instead.
            if (changes.contains(kind))
                rawExec(chosen, changes.value(kind));
            if (kind == "damaged") {
                scribblePages(chosen);
            }
        }
        // The live name changes after the candidate is made, so a restore that slipped through
        // would show up in the name.
        setCompanyName(DatabasePath(), QStringLiteral("Current"));
        LoadCompanySettings(state.companySettings);
        const QByteArray before = fileBytes(DatabasePath());

        ScopedPrompts prompts;
        prompts->files.push_back(chosen);
        QVERIFY(!RestoreDatabase(state.companySettings));
        // The message is the reason, with the path filled in, followed by the cancelled line.
        QCOMPARE(prompts->texts(QStringLiteral("message")), QStringList{reason.arg(chosen) + kCancelled});
        // The current database is untouched, still loads, and nothing is left beside it.
        QCOMPARE(fileBytes(DatabasePath()), before);
        QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("Current"));
        CompanySettings reloaded;
        LoadCompanySettings(reloaded);
        QCOMPARE(reloaded.CompanyData.CompName, QStringLiteral("Current"));
        // Nothing is left in the data folder beside the live file: no staging copy and no kept
        // file.
        QCOMPARE(filesIn(DataFolder()), QStringList{QStringLiteral("velmar7.db")});
    }

    void theCheckNeverChangesTheCandidate()
    {
        // Its own freshly made database passes; checking leaves no byte changed.
        const QByteArray before = fileBytes(DatabasePath());
        // The check passes a fresh database and writes nothing, not even a journal.
        QVERIFY(CheckRestoreCandidate(DatabasePath()).ok());
        QCOMPARE(fileBytes(DatabasePath()), before);
        QCOMPARE(filesIn(DataFolder()), QStringList{QStringLiteral("velmar7.db")});
    }

    void leftoversOfInterruptedCopiesAreRemoved()
    {
        // Removed: a leading dot, the live name or the kept name, eight hex digits and ".partial".
        const QStringList leftovers = {QStringLiteral(".velmar7.db.0123abcd.partial"),
                                       QStringLiteral(".velmar7.db.ffffffff.partial"),
                                       QStringLiteral(".%1.0123abcd.partial").arg(kKeptName)};
        // Kept: a non-hex part, the kept file itself, another base name, and a name with no
        // leading dot.
        const QStringList others = {QStringLiteral(".velmar7.db.notours.partial"), kKeptName,
                                    QStringLiteral(".CmpLogo.jpg.0123abcd.partial"),
                                    QStringLiteral("velmar7.db.0123abcd.partial")};
        for (const QString& name : leftovers + others)
            writeFile(QDir(DataFolder()).filePath(name), "partial");
        RemoveRestoreLeftovers();
        QStringList expected = others + QStringList{QStringLiteral("velmar7.db")};
        expected.sort();
        QStringList found = filesIn(DataFolder());
        found.sort();
        QCOMPARE(found, expected);
    }

    void aFullDiskIsReportedAsSuch_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }

    void aFullDiskIsReportedAsSuch()
    {
        QFETCH(bool, restore);
        // Some rows so the database is larger than what is left on the small disk.
        rawExec(DatabasePath(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                "INSERT INTO tblCustomers(strCustFirstName, strCustNotes) "
                                "SELECT 'Customer ' || i, hex(randomblob(64)) FROM n;");
        const QString disk = elsewhere.filePath(QStringLiteral("small"));
        // Mounts a 4 MiB disk, or skips the test with the helper's reason.
        SmallDisk small(disk, 4 * 1024 * 1024);
        if (!small.mounted())
            QSKIP(qPrintable(QStringLiteral("no small disk can be mounted here: ") + small.reason()));

        // For a backup, the chosen folder is the small disk itself. For a restore, the live file
        // sits on the small disk behind a link, and the candidate lies elsewhere.
        QString chosen = DatabasePath();
        QString linkedTarget;
        if (restore) {
            // The live database lives on the small disk behind a link; the backup is elsewhere.
            chosen = elsewhere.filePath(QStringLiteral("velmar7.db"));
            QVERIFY(QFile::copy(DatabasePath(), chosen));
            setCompanyName(chosen, QStringLiteral("Would Be Restored"));
            linkedTarget = QDir(disk).filePath(QStringLiteral("velmar7.db"));
            QVERIFY(QFile::copy(DatabasePath(), linkedTarget));
            QFile::remove(DatabasePath());
            QVERIFY(QFile::link(linkedTarget, DatabasePath()));
        }
        const auto removeLink = qScopeGuard([&] {
            if (restore)
                QFile::remove(DatabasePath());
        });
        // Fills the disk until only 64 KiB are free.
        small.fillLeaving(64 * 1024);
        const QByteArray before = fileBytes(restore ? linkedTarget : DatabasePath());

        ScopedPrompts prompts;
        if (restore) {
            prompts->files.push_back(chosen);
            QVERIFY(!RestoreDatabase(state.companySettings));
        } else {
            prompts->files.push_back(disk);
            BackupDatabase();
        }
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("Error %1 : %2").arg(ENOSPC).arg(QString::fromLocal8Bit(std::strerror(ENOSPC)))});
        QCOMPARE(prompts->texts(QStringLiteral("info")).front(), QStringLiteral("Error 28 : No space left on device"));
        // Nothing half-written is left on the full disk.
        QStringList onDisk = filesIn(disk);
        onDisk.removeAll(QStringLiteral("filler"));
        // A failed backup leaves nothing on the disk, and a failed restore leaves only the live
        // file.
        QCOMPARE(onDisk, restore ? QStringList{QStringLiteral("velmar7.db")} : QStringList());
        if (restore) {
            QCOMPARE(fileBytes(linkedTarget), before);
            // The live database keeps the name of the fresh database instead of the candidate's.
            QCOMPARE(companyName(DatabasePath()), QStringLiteral("My Company Name"));
        }
    }

    void restoreCancelled()
    {
        const QByteArray before = fileBytes(DatabasePath());
        ScopedPrompts prompts;
        // No file is queued, so the chooser returns nothing and the restore is cancelled without
        // touching the file.
        QVERIFY(!RestoreDatabase(state.companySettings));
        QCOMPARE(prompts->texts(QStringLiteral("message")), QStringList{kCancelled});
        QCOMPARE(fileBytes(DatabasePath()), before);
    }
};

VELMAR_TEST_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
