/*
 * Exercises the automatic backup windows, the copy made when the main window closes, and the
 * background damage check that offers a copy after the main window shows. The helpers build a row
 * of copies by closing on fixed days of the test clock, read the copies list as text, damage the
 * late rows of a file, and probe the file's lock with a raw SQLite connection. Every test gets a
 * fresh database from init and a cleared clock from cleanup. The windows all share the one
 * AppState member, and the elsewhere folder serves as a backup folder that is not the default one.
 */
#include "app/AutomaticBackup.h"
#include "app/AutomaticBackupCopies.h"
#include "app/AutomaticBackupSettings.h"
#include "app/DamagedDatabaseAtStart.h"
#include "app/Startup.h"
#include "app/gui/TfrmAutomaticBackups.h"
#include "app/gui/TfrmMain.h"
#include "app/gui/TfrmRestoreAutomaticBackup.h"
#include "data/Database.h"
#include "documents/AppState.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "support/DatabaseFiles.h"
#include "support/ScriptedPrompts.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QThread>
#include <sqlite3.h>

namespace {

// Writes the company name into the live database file; the tests use the name to tell which copy a
// restored database came from.
void setCompanyName(const QString& name)
{
    DatabaseFiles::setCompanyName(DatabasePath(), name);
}

// Adds one invoice header with the given number. Each copy made by copiesOn holds one more of
// these than the copy before it.
void addInvoice(int number)
{
    Connection db = OpenDatabase();
    db.exec(QStringLiteral("INSERT INTO tblInvHeader(strInvName,intInvNumber,strInvDate,strRecurring,strPaidInFull)"
                           " VALUES ('Invoice',?,'3/14/2011','0','0');"),
            {number});
}

// A copy made by closing on each day, the company named after the day and one more
// document in each.
void copiesOn(const QList<int>& decemberDays)
{
    // The numbers only need to differ: for days {8, 9} the first copy holds invoice 500 and the
    // second holds 500 and 501.
    int number = 500;
    for (int day : decemberDays) {
        setCompanyName(QStringLiteral("December %1").arg(day));
        addInvoice(number++);
        // The copy is dated by the test clock, so each pass makes the copy of a different day
        // instead of replacing the same one.
        SetClockForTesting(QDateTime(QDate(2026, 12, day), QTime(17, 0)));
        BackUpOnClosing();
    }
    // Passes the null time, the same value cleanup passes, so the steps after this one do not run
    // on the last day's fixed time.
    SetClockForTesting(QDateTime());
}

QStringList rows(QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        // Joins the first and third columns, such as "date|2", and skips the second column, so a
        // compare sees each copy's day and its count in one string.
        texts << row->text(0) + QLatin1Char('|') + row->text(2);
    }
    return texts;
}

// Damage in the rows of the file's second half: the header and the schema still read.
void scribbleLateRows(const QString& path)
{
    QFile file(path);
    // Opened for reading and writing, so the damaged bytes go back into the same file at the same
    // length.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Starts at the middle byte and changes every seventh byte to the end. For a 100-byte file
    // that is bytes 50, 57, … 99.
    for (qsizetype i = bytes.size() / 2; i < bytes.size(); i += 7)
        bytes[i] = char(0xA5);
    // readAll left the position at the end of the file; without the seek, the write would append a
    // second copy of the file instead of overwriting it.
    file.seek(0);
    file.write(bytes);
}

// Whether another connection holds the file for reading now: asked once, without the
// program's waiting, so a reader that is about to finish is still seen.
bool fileBeingRead()
{
    sqlite3* db = nullptr;
    // No busy timeout is set on this connection, so a held lock makes BEGIN EXCLUSIVE fail at once
    // instead of waiting for the reader to finish.
    sqlite3_open_v2(DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool busy = sqlite3_exec(db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) != SQLITE_OK;
    // When the lock was taken, it is released at once, so the probe never holds up the check it is
    // looking for.
    if (!busy)
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return busy;
}

// Waits, without the event loop, until the background check has begun reading the file.
bool checkBegunReading()
{
    // Up to 2000 probes with a 1 ms sleep after each, so the wait lasts at least about two seconds
    // before it gives up with false.
    for (int i = 0; i < 2000; ++i) {
        if (fileBeingRead())
            return true;
        QThread::msleep(1);
    }
    return false;
}

// Looks a widget or action up by its object name. When the name is missing, the warning names it
// so a failing test shows which one is gone.
template <class Child>
Child* child(QWidget* window, const char* name)
{
    auto* found = window->findChild<Child*>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

} // namespace

// QtTest runs each private slot as one test, with init before it and cleanup after it.
class TestAutomaticBackupWindows : public QObject {
    Q_OBJECT

    AppState state;
    // A folder apart from the default backup folder, used where a test needs another place for the
    // copies.
    QTemporaryDir elsewhere;

private slots:
    void init()
    {
        TestEnvironment::freshDatabase(state);
        // removeRecursively also deletes the folder itself, so mkpath creates it again, empty, for
        // every test.
        QDir(elsewhere.path()).removeRecursively();
        QDir().mkpath(elsewhere.path());
    }
    // Runs after every test, even a failed one, so a fixed time never carries over into the next
    // test.
    void cleanup() { SetClockForTesting(QDateTime()); }

    void theFileMenuOpensBothWindows()
    {
        TfrmMain window(state);
        window.show();
        for (const char* command : {"actAutomaticBackups", "actRestoreAutomaticBackup"}) {
            QString title;
            // The zero timer is queued before the action opens its modal window. It fires inside
            // that window's own event loop, reads the title and rejects the window, so trigger
            // returns and the loop can go on.
            QTimer::singleShot(0, [&] {
                QWidget* opened = QApplication::activeModalWidget();
                QVERIFY(opened);
                title = opened->windowTitle();
                static_cast<QDialog*>(opened)->reject();
            });
            child<QAction>(&window, command)->trigger();
            QCOMPARE(title, QString::fromLatin1(command) == QLatin1String("actAutomaticBackups")
                                ? QStringLiteral("Automatic Backups")
                                : QStringLiteral("Restore from Automatic Backup"));
        }
    }

    void settingsWindowShowsTheCopiesAndSavesOnOK()
    {
        // Two copies are made, for days 8 and 9, each with one more invoice than the one before.
        copiesOn({8, 9});
        TfrmAutomaticBackups window(state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Automatic Backups"));
        auto* on = child<QCheckBox>(&window, "chkBackupsOn");
        auto* folder = child<QLineEdit>(&window, "txtBackupFolder");
        auto* list = child<QTreeWidget>(&window, "lstvwBackupCopies");
        QVERIFY(on->isChecked());
        QCOMPARE(folder->text(), DefaultBackupFolder());
        // Choosing the default folder is disabled while the folder box already shows it.
        QVERIFY(!child<QPushButton>(&window, "btnDefaultFolder")->isEnabled());
        // The default folder shares the database's disk, and the window says so.
        QVERIFY(child<QLabel>(&window, "lblSameDisk")->isVisible());
        // Newest first: the later day's copy, with two documents, is listed above the earlier
        // day's copy, with one.
        QCOMPARE(rows(list), (QStringList{"12/9/2026|2", "12/8/2026|1"}));
        QVERIFY(!child<QLabel>(&window, "lblNoCopies")->isVisible());

        const QString stick = elsewhere.filePath(QStringLiteral("stick"));
        QDir().mkpath(stick);
        // The scripted prompts answer the folder chooser with the queued path instead of showing a
        // real dialog.
        ScopedPrompts prompts;
        prompts->files.push_back(stick);
        child<QPushButton>(&window, "btnChooseFolder")->click();
        QCOMPARE(prompts->texts(QStringLiteral("folder")), QStringList{QStringLiteral("Automatic Backups Folder")});
        QCOMPARE(folder->text(), stick);
        // The new folder holds no copies, so the list empties, the empty-folder text shows, and
        // the default button is enabled again.
        QCOMPARE(list->topLevelItemCount(), 0);
        QCOMPARE(child<QLabel>(&window, "lblNoCopies")->text(), QStringLiteral("There are no copies in this folder yet."));
        QVERIFY(child<QPushButton>(&window, "btnDefaultFolder")->isEnabled());
        on->setChecked(false);
        // Nothing is stored before OK.
        QVERIFY(LoadAutomaticBackupSettings().enabled);
        // OK is an action rather than a push button, so it is triggered.
        child<QAction>(&window, "tlbtnOK")->trigger();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const AutomaticBackupSettings saved = LoadAutomaticBackupSettings();
        QVERIFY(!saved.enabled);
        QCOMPARE(saved.folder, stick);
        // The chosen folder draws no info prompt, since it can be written to.
        QVERIFY(prompts->texts(QStringLiteral("info")).isEmpty());
    }

    void settingsWindowCancelKeepsWhatWasStored()
    {
        const QString stick = elsewhere.filePath(QStringLiteral("stick"));
        QDir().mkpath(stick);
        // The folder stored is the elsewhere folder, so Cancel must bring it back instead of the
        // default.
        SaveAutomaticBackupSettings({true, stick});
        TfrmAutomaticBackups window(state);
        window.show();
        QCOMPARE(child<QLineEdit>(&window, "txtBackupFolder")->text(), stick);
        child<QPushButton>(&window, "btnDefaultFolder")->click();
        QCOMPARE(child<QLineEdit>(&window, "txtBackupFolder")->text(), DefaultBackupFolder());
        // A fresh environment has no copies yet, so the default folder does not exist yet.
        QCOMPARE(child<QLabel>(&window, "lblNoCopies")->text(), QStringLiteral("This folder does not exist yet."));
        child<QCheckBox>(&window, "chkBackupsOn")->setChecked(false);
        child<QAction>(&window, "tlbtnCancel")->trigger();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        const AutomaticBackupSettings stored = LoadAutomaticBackupSettings();
        QVERIFY(stored.enabled);
        QCOMPARE(stored.folder, stick);
    }

    void aFolderThatCannotBeWrittenIsRefused()
    {
        const QString stick = elsewhere.filePath(QStringLiteral("stick"));
        // Mounts a small 1 MiB disk at the path. The test is skipped with the helper's reason when
        // that cannot be done here.
        SmallDisk disk(stick, 1024 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("no small disk can be mounted here: ") + disk.reason()));
        // A read-only disk is a folder that exists but cannot be written to.
        QVERIFY(disk.makeReadOnly());
        TfrmAutomaticBackups window(state);
        window.show();
        ScopedPrompts prompts;
        prompts->files.push_back(stick);
        child<QPushButton>(&window, "btnChooseFolder")->click();
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("The folder \"%1\" cannot be written to, so it cannot hold the copies.")
                                 .arg(stick)});
        // After the refusal, the folder box keeps the folder it had before.
        QCOMPARE(child<QLineEdit>(&window, "txtBackupFolder")->text(), DefaultBackupFolder());
    }

    void restoreWindowRestoresTheChosenCopy()
    {
        copiesOn({7, 8, 9});
        // After the three copies, the live name changes and the settings reload, so the restored
        // name can be checked both in the file and in the state.
        setCompanyName(QStringLiteral("Today's Work"));
        LoadCompanySettings(state.companySettings);
        TfrmRestoreAutomaticBackup window(state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Restore from Automatic Backup"));
        auto* list = child<QTreeWidget>(&window, "lstvwBackupCopies");
        QCOMPARE(rows(list), (QStringList{"12/9/2026|3", "12/8/2026|2", "12/7/2026|1"}));
        // The newest copy is selected when the window opens.
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QCOMPARE(child<QLabel>(&window, "lblCopiesFolder")->text(),
                 QStringLiteral("The copies in \"%1\", newest first:").arg(DefaultBackupFolder()));
        auto* restore = child<QAction>(&window, "tlbtnRestore");
        QVERIFY(restore->isEnabled());

        // The middle copy is chosen, so the test sees that the selection, not the newest copy, is
        // the one restored.
        list->setCurrentItem(list->topLevelItem(1));
        ScopedPrompts prompts;
        // Declined: nothing changes and the window stays.
        prompts->answers.push_back(PromptAnswer::No);
        restore->trigger();
        QCOMPARE(prompts->texts(QStringLiteral("yesno")),
                 QStringList{QStringLiteral("Replace the company database with the copy of 12/8/2026?\n"
                                            "The database it replaces is kept beside it.")});
        // No is the default answer, so pressing Enter declines the replacement.
        QCOMPARE(prompts->lastDefault(), PromptAnswer::No);
        QVERIFY(window.isVisible());
        QCOMPARE(DatabaseFiles::companyName(DatabasePath()), QStringLiteral("Today's Work"));

        // The second answer, Yes, restores the middle copy and closes the window as accepted.
        prompts->answers.push_back(PromptAnswer::Yes);
        restore->trigger();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(DatabaseFiles::companyName(DatabasePath()), QStringLiteral("December 8"));
        QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("December 8"));
        const QStringList messages = prompts->texts(QStringLiteral("message"));
        QCOMPARE(messages.size(), 1);
        // Only the start of the message is compared; its end carries the path of the kept
        // database.
        QVERIFY(messages.front().startsWith(QStringLiteral("Restore of company database successful\n"
                                                           "The database it replaced is kept as \"")));
    }

    void restoreWindowWithoutCopies_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("an empty folder") << true;
        QTest::newRow("a folder that is not there") << false;
    }
    // The two rows tell the folder apart: it either exists empty or is absent.
    void restoreWindowWithoutCopies()
    {
        QFETCH(bool, folderExists);
        const QString stick = elsewhere.filePath(QStringLiteral("stick"));
        if (folderExists)
            QDir().mkpath(stick);
        SaveAutomaticBackupSettings({true, stick});
        TfrmRestoreAutomaticBackup window(state);
        window.show();
        QCOMPARE(child<QTreeWidget>(&window, "lstvwBackupCopies")->topLevelItemCount(), 0);
        // With no copies, Restore is disabled, and the label gives the reason for each row.
        QVERIFY(!child<QAction>(&window, "tlbtnRestore")->isEnabled());
        QCOMPARE(child<QLabel>(&window, "lblCopiesFolder")->text(),
                 folderExists
                     ? QStringLiteral("There are no automatic backup copies in \"%1\".").arg(stick)
                     : QStringLiteral("The folder \"%1\" does not exist, or its drive is not connected.").arg(stick));
    }

    void closingTheMainWindowMakesTheCopyLast()
    {
        // The fixed day names the copy file that is opened below.
        SetClockForTesting(QDateTime(QDate(2026, 12, 10), QTime(17, 0)));
        // The preference is stored as maximized, then the window is set to normal. Closing writes
        // the preference back as "0", and the copy holding "0" shows the preference was saved
        // before the copy was made.
        state.preferences[PrefFrmMainMaximized] = true;
        ScopedPrompts prompts;
        TfrmMain window(state);
        window.show();
        window.setWindowState(Qt::WindowNoState);
        child<QAction>(&window, "actExit")->trigger();
        QVERIFY(!window.isVisible());
        // A successful copy at closing shows no prompt at all.
        QVERIFY(prompts->shown.empty());
        // The copy holds what closing saved before it.
        Connection copy = OpenDatabase(QDir(DefaultBackupFolder()).filePath(QStringLiteral("velmar7-2026-12-10.db")));
        QCOMPARE(copy.exec(QStringLiteral("SELECT strFrmMainMaximized FROM tblAppPreferences;")).columnText(0),
                 QStringLiteral("0"));
    }

    void closingWithAFailedCopyStillEnds()
    {
        const QString stick = elsewhere.filePath(QStringLiteral("stick"));
        // The folder is stored but never created, so the copy at closing fails.
        SaveAutomaticBackupSettings({true, stick});
        ScopedPrompts prompts;
        TfrmMain window(state);
        window.show();
        // The window still closes and returns true when the copy fails.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("The automatic backup could not be made in \"%1\": the folder does not "
                                            "exist, or its drive is not connected.\nNo earlier copy was removed.")
                                 .arg(stick)});
    }

    // Damage the start does not meet is found after the main window shows, and offered
    // once no other window is open.
    void damageFoundAfterTheWindowShows_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("accept");
        // An empty damage string is the sound row; the two damaged rows differ in the answer given
        // to the offer.
        QTest::newRow("sound") << QString() << false;
        QTest::newRow("damaged, restored") << QStringLiteral("rows") << true;
        QTest::newRow("damaged, declined") << QStringLiteral("rows") << false;
    }
    void damageFoundAfterTheWindowShows()
    {
        QFETCH(QString, damage);
        QFETCH(bool, accept);
        // The live name is changed after the copies, so the name after a restore shows which copy
        // came back.
        copiesOn({8, 9});
        setCompanyName(QStringLiteral("Today's Work"));
        {
            // Customers, which the main window does not read: the damage is the check's to find.
            Connection db = OpenDatabase();
            // Adds 2000 customers with 400 hex characters of notes each. This grows the file so
            // that its damaged second half falls in these rows.
            db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                   "INSERT INTO tblCustomers(strCustFirstName, strCustNotes) "
                                   "SELECT 'Customer ' || i, hex(randomblob(200)) FROM n;"));
        }
        if (!damage.isEmpty()) {
            scribbleLateRows(DatabasePath());
            // The damage passes the quick readability check and is found only by the full check.
            QCOMPARE(DatabaseUnreadable(DatabasePath()), QString());
            QVERIFY(!DatabaseDamage(DatabasePath()).isEmpty());
            // A check stopped as the program ends says nothing.
            DamageCheckStop stop;
            stop.stop();
            QCOMPARE(DatabaseDamage(DatabasePath(), &stop), QString());
        }
        // Taken after the damage, so a declined offer must leave exactly these bytes.
        const QByteArray before = DatabaseFiles::fileBytes(DatabasePath());

        ScopedPrompts prompts;
        // The answer is queued now, before the offer appears.
        prompts->answers.push_back(accept ? PromptAnswer::Yes : PromptAnswer::No);
        AppState started;
        // Starting must show no prompt, since the damage lies in rows the start does not read.
        PrepareApplicationData(started);
        QVERIFY2(prompts->shown.empty(), qPrintable(prompts->texts().join(QLatin1Char('|'))));
        TfrmMain window(started);
        window.show();
        // A window using the file is never interrupted by the offer.
        QDialog busy(&window);
        busy.setModal(true);
        busy.show();
        window.checkDatabaseInBackground();
        QTest::qWait(1000);
        // After a second, a pending check means damage was found and its offer is held back while
        // the modal window is open.
        QCOMPARE(window.databaseCheckPending(), !damage.isEmpty());
        QVERIFY2(prompts->shown.empty(), qPrintable(prompts->texts().join(QLatin1Char('|'))));
        busy.close();

        if (damage.isEmpty()) {
            // For the sound file, a further wait confirms that no prompt arrives late.
            QTest::qWait(600);
            QVERIFY(prompts->shown.empty());
            return;
        }
        // QTRY_COMPARE keeps running the event loop until the offer appears or its default timeout
        // ends.
        QTRY_COMPARE(prompts->texts(QStringLiteral("yesno")).size(), 1);
        const QString offer = prompts->texts(QStringLiteral("yesno")).front();
        QVERIFY2(offer.startsWith(QStringLiteral("The company database \"%1\" is damaged: ").arg(DatabasePath())),
                 qPrintable(offer));
        // The offer names the newest copy, for day 9.
        QVERIFY(offer.contains(QStringLiteral("is the copy of 12/9/2026:")));
        if (accept) {
            QCOMPARE(DatabaseFiles::companyName(DatabasePath()), QStringLiteral("December 9"));
            QCOMPARE(started.companySettings.CompanyData.CompName, QStringLiteral("December 9"));
            QVERIFY(prompts->texts(QStringLiteral("message")).front().startsWith(
                QStringLiteral("Restore of company database successful\n")));
        } else {
            QCOMPARE(DatabaseFiles::fileBytes(DatabasePath()), before);
            QCOMPARE(prompts->texts(QStringLiteral("message")),
                     QStringList{QStringLiteral("Nothing was changed. The automatic backup copies are in \"%1\".")
                                     .arg(DefaultBackupFolder())});
        }
        QVERIFY(window.isVisible());
        // Once the offer has been answered, nothing is left pending.
        QVERIFY(!window.databaseCheckPending());
    }

    // The check reads the whole file, and a write waits only briefly for a reader: a modal
    // window (every window that writes is one) stops it, and so does closing.
    void checkStepsAsideForWindowsThatWrite()
    {
        {
            // Enough rows that the whole check lasts far longer than a write waits.
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250000) "
                                   "INSERT INTO tblCustomers(strCustFirstName, strCustNotes) "
                                   "SELECT 'Customer ' || i, hex(randomblob(400)) FROM n;"));
        }
        // Automatic copies are turned off, so closing below makes no copy and shows no prompt.
        SaveAutomaticBackupSettings({false, DefaultBackupFolder()});
        ScopedPrompts prompts;
        TfrmMain window(state);
        window.show();

        window.checkDatabaseInBackground();
        // The modal window opens only once the check holds the file, so the test sees the check
        // step aside instead of merely not having started.
        QVERIFY(checkBegunReading());
        QDialog editor(&window);
        editor.setModal(true);
        editor.show();
        // The check has let go of the file while the modal window is open.
        QVERIFY(!fileBeingRead());
        // This write succeeds while the check is paused; the last compare shows the name was kept.
        setCompanyName(QStringLiteral("Saved while checked"));
        editor.close();
        // Once no window is open it runs again, to the end.
        QTRY_VERIFY_WITH_TIMEOUT(!window.databaseCheckPending(), 30000);

        window.checkDatabaseInBackground();
        QVERIFY(checkBegunReading());
        // Closing in the middle of a read returns true at once, with no prompt.
        QVERIFY(window.close());
        QVERIFY2(prompts->shown.empty(), qPrintable(prompts->texts().join(QLatin1Char('|'))));
        QCOMPARE(DatabaseFiles::companyName(DatabasePath()), QStringLiteral("Saved while checked"));
    }
};

VELMAR_TEST_MAIN(TestAutomaticBackupWindows)
#include "tst_automaticbackupwindows.moc"
