/*
 * Tests the main window. They cover each command's caption, hint, tool tip, icon and enabled
 * state, and the menu, mnemonic and tool bar layout. They check the minimum size, the maximized
 * preference saved on close and read back, and the Print Recurring button with its last-printed
 * label. They check that closing saves preferences before removing old planner activities. They
 * also cover the About dialog, the help file and its page checked against menus, tool bar and
 * command-line options, and backup and restore. init gives each test a fresh database through the
 * shared AppState. ScopedPrompts and FakeOpener capture what would otherwise reach the user or the
 * desktop.
 */
#include "FakeOpener.h"
#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "platform/Clock.h"
#include "app/gui/TfrmAbout.h"
#include "app/gui/TfrmMain.h"
#include "app/CommandLine.h"
#include "app/UpdateSignature.h"
#include "data/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"


namespace {

// A missing action only warns and yields nullptr, so callers that need it check it with QVERIFY
// first.
QAction* command(QWidget* window, const char* name)
{
    auto* found = window->findChild<QAction*>(QLatin1String(name));
    if (!found)
        qWarning("no command %s", name);
    return found;
}

// Separators appear as "-". Every other action appears by its object name, which is empty for a
// submenu's own action.
QStringList objectNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions)
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// Writes a bare document header straight into the database. The recurring flag uses the stored
// texts "-1" for yes and "0" for no.
void addInvoiceHeader(const QString& kind, const QString& recurring, int number)
{
    Connection db = OpenDatabase();
    db.exec(QStringLiteral("INSERT INTO tblInvHeader(strInvName,intInvNumber,strInvDate,strRecurring,strPaidInFull)"
                           " VALUES (?,?,?,?,?);"),
            {kind, number, QStringLiteral("3/14/2011"), recurring, QStringLiteral("0")});
}

QString helpPageText()
{
    // The page is read from the source resources beside the test data folder. A page that cannot
    // be opened gives an empty string, which the caller rejects.
    QFile page(QStringLiteral(VELMAR_TEST_DATA_DIR "/../resources/help/velmarhelp.html"));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // The HTML arrow entity becomes the arrow character, so menu paths can be split on " → ".
    return QString::fromUtf8(page.readAll()).replace(QLatin1String("&rarr;"), QStringLiteral("→"));
}

// Strips every '&' so captions compare with the plain text in the page and on tool buttons.
QString withoutMnemonic(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// Returns the stored text of the maximized preference in preference row 1: "0" or "-1" in these
// tests.
QString storedMainMaximized()
{
    Connection db = OpenDatabase();
    return db.exec(QStringLiteral("SELECT strFrmMainMaximized FROM tblAppPreferences WHERE intAppPreferencesIdNumber = 1;"))
        .columnText(0);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    AppState state;

private slots:
    // Every test gets a fresh database through the shared state.
    void init() { TestEnvironment::freshDatabase(state); }

    void commands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");
        // The row name doubles as the action's object name. Hints and captions pass through
        // fromUtf8 because some hold non-ASCII characters.
        auto row = [](const char* name, const char* caption, const char* hint, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                                << QString::fromUtf8(hint) << enabled;
        };
        // Captions carry their menu mnemonic.
        row("actNewInvoice", "&New Invoice", "Create new Estimate, Work Order, Invoice, Credit or Past Due Notice", true);
        row("actInvoiceMaintenance", "&Invoice Maintenance", "View/Edit Saved Estimate, Work Order, Invoice, Credit or Past Due Notice", true);
        row("actManualInvoice", "&Manual Invoice", "Print hand write Invoices", true);
        row("actCustomerMaintenance", "&Customer Maintenance", "Add new or edit Customer list", true);
        row("actCompanyMaintenance", "C&ompany Maintenance", "Edit company information", true);
        row("actPriceSheet", "&Price Sheet", "Add new or edit Price Items", true);
        row("actReport", "View &Report", "View Reports", true);
        row("actBackupCompanyData", "&Backup Company Data", "Backup company data", true);
        row("actRestoreCompanyData", "&Restore Company Data", "Restore company data", true);
        row("actAutomaticBackups", "&Automatic Backups…",
            "Switch the daily backup copy on or off, choose its folder and see the copies", true);
        row("actRestoreAutomaticBackup", "Restore from Automatic &Backup…",
            "Restore the company database from an automatic backup copy", true);
        row("actContractWriter", "Con&tract Writer", "Add or edit company Contract", true);
        row("actWarrantyWriter", "&Warranty Writer", "Add or edit company Warranty", true);
        // Planner has no hint, so its tool tip falls back to the caption.
        row("actShowHidePlanner", "&Planner", "", true);
        // Only a build that carries the maker's key can check what it downloads.
        row("actUpdate", "Check for &Updates", "", !BuiltInUpdateKey().isEmpty());
        row("actHelp", "&Help", "Open Morvane Velmar Kessa Help", true);
        row("actAbout", "&About Velmar Kessa", "", true);
        row("actExit", "E&xit", "", true);
    }
    // Builds and shows a window for each row, then looks the action up by name.
    void commands()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, enabled);
        TfrmMain window(state);
        window.show();
        auto* action = command(&window, name.toLatin1().constData());
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->statusTip(), hint);
        // The tool tip is the hint (or the caption) and the key, if the command has one.
        QString tip = hint.isEmpty() ? QString(caption).remove(QLatin1Char('&')) : hint;
        // A command with a shortcut ends its tool tip with the key in the platform's native text.
        // For example, Exit has no hint, so its tip is "Exit" followed by its Quit key in
        // parentheses.
        if (!action->shortcut().isEmpty())
            tip += QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')');
        QCOMPARE(action->toolTip(), tip);
        // Only Check for Updates depends on the build, through BuiltInUpdateKey.
        QCOMPARE(action->isEnabled(), enabled);
        // Every command must have an icon, since the tool bar shows icons above the text.
        QVERIFY(!action->icon().isNull());
    }

    void layout()
    {
        TfrmMain window(state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Velmar Kessa"));

        QStringList menus;
        for (QAction* menu : window.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"&File", "&Invoice", "&Maintenance", "&Planner", "&Help"}));
        auto menuNames = [&](const char* name) {
            return objectNames(window.findChild<QMenu*>(QLatin1String(name))->actions());
        };
        QCOMPARE(menuNames("mnuFile"), (QStringList{"actAutomaticBackups", "actRestoreAutomaticBackup", "-", "actExit"}));
        QCOMPARE(menuNames("mnuInvoice"), (QStringList{"actNewInvoice", "actManualInvoice", "actInvoiceMaintenance"}));
        // The fifth entry is the Backup/Restore submenu's own action, which has no object name and
        // so shows as an empty string. The next check confirms its caption.
        QCOMPARE(menuNames("mnuMaintenance"),
                 (QStringList{"actCompanyMaintenance", "actCustomerMaintenance", "actPriceSheet", "actReport",
                              QString(), "actContractWriter", "actWarrantyWriter"}));
        QCOMPARE(window.findChild<QMenu*>("mnuMaintenance")->actions().at(4)->text(), QStringLiteral("&Backup/Restore"));
        // Alt and one letter reach every item: each item of a menu has a letter of its own.
        for (QMenu* menu : window.findChildren<QMenu*>()) {
            // Letters are collected per menu, so a letter may recur across menus but not within
            // one.
            QSet<QChar> letters;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const QString text = item->text();
                const qsizetype mark = text.indexOf(QLatin1Char('&'));
                // Every non-separator item needs an '&' followed by a character.
                QVERIFY2(mark >= 0 && mark + 1 < text.size(), qPrintable(text));
                // Letters are compared lower-cased, so "&Backup" and "&backup" count as the same.
                const QChar letter = text.at(mark + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }
        // The usual commands have the platform's usual keys, shown in the menus.
        QCOMPARE(command(&window, "actNewInvoice")->shortcuts(), QKeySequence::keyBindings(QKeySequence::New));
        // keyBindings gives the platform's own list, which may hold several sequences.
        QCOMPARE(command(&window, "actHelp")->shortcuts(), QKeySequence::keyBindings(QKeySequence::HelpContents));
        QCOMPARE(command(&window, "actExit")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
        // Tool buttons show the captions without the mnemonic marks.
        auto* newInvoice = window.findChild<QToolBar*>(QStringLiteral("ToolBar"))
                               ->widgetForAction(command(&window, "actNewInvoice"));
        // The tool button shows the caption without its '&', so "&New Invoice" reads "New
        // Invoice".
        QCOMPARE(qobject_cast<QToolButton*>(newInvoice)->text(), QStringLiteral("New Invoice"));
        QCOMPARE(menuNames("mnuBackupRestore"), (QStringList{"actBackupCompanyData", "actRestoreCompanyData"}));
        QCOMPARE(menuNames("mnuPlanner"), QStringList{"actShowHidePlanner"});
        QCOMPARE(menuNames("mnuHelp"), (QStringList{"actUpdate", "actHelp", "actAbout"}));

        auto* tools = window.findChild<QToolBar*>(QStringLiteral("ToolBar"));
        QCOMPARE(objectNames(tools->actions()),
                 (QStringList{"actNewInvoice", "actInvoiceMaintenance", "actManualInvoice",
                              "actCustomerMaintenance", "actReport", "actHelp"}));
        QCOMPARE(tools->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // Icons at least 32 pixels high, with their text underneath.
        QVERIFY(tools->iconSize().height() >= 32);

        auto* box = window.findChild<QGroupBox*>(QStringLiteral("grpPrintRecurring"));
        QCOMPARE(box->title(), QStringLiteral("Print Recurring Invoices"));
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblLastPrintedOn"))->text(), QStringLiteral("Last Printed on:"));
        auto* print = window.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"));
        QCOMPARE(print->text(), QStringLiteral("Print Recurring"));
        QCOMPARE(print->toolTip(), QStringLiteral("Print Recurring Invoices"));
        QCOMPARE(print->statusTip(), QStringLiteral("Print Recurring Invoices"));
    }

    void minimumSizeSnapsBack_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("got");
        // The window keeps a minimum of 750 by 600, and each side asked below it is raised on its
        // own. So 700×800 becomes 750×800 and 300×200 becomes 750×600, while 751×601 stays as
        // asked.
        QTest::newRow("too narrow") << QSize(700, 800) << QSize(750, 800);
        QTest::newRow("too low") << QSize(900, 500) << QSize(900, 600);
        QTest::newRow("both") << QSize(300, 200) << QSize(750, 600);
        QTest::newRow("large enough") << QSize(751, 601) << QSize(751, 601);
    }
    void minimumSizeSnapsBack()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, got);
        // Not maximized, so resize takes effect.
        state.preferences[PrefFrmMainMaximized] = false;
        TfrmMain window(state);
        window.show();
        window.resize(asked);
        QCOMPARE(window.size(), got);
    }

    void maximizedStateRoundTrip_data()
    {
        QTest::addColumn<bool>("startMaximized");
        QTest::addColumn<bool>("leaveMaximized");
        QTest::addColumn<QString>("stored");
        // The stored text is "0" for normal and "-1" for maximized. It follows the state when the
        // window closes, not when it opened.
        QTest::newRow("maximized, left normal") << true << false << QStringLiteral("0");
        QTest::newRow("normal, left maximized") << false << true << QStringLiteral("-1");
        QTest::newRow("maximized, left maximized") << true << true << QStringLiteral("-1");
    }
    void maximizedStateRoundTrip()
    {
        QFETCH(bool, startMaximized);
        QFETCH(bool, leaveMaximized);
        QFETCH(QString, stored);
        state.preferences[PrefFrmMainMaximized] = startMaximized;
        // Checked after the reload, so the save on close must not lose preferences other than the
        // window's own.
        state.preferences[PrefFrmCustomerRibbonMinimized] = true;
        {
            // The window lives in its own block, so it is destroyed before the database and the
            // reload are checked.
            TfrmMain window(state);
            window.show();
            QCOMPARE(window.isMaximized(), startMaximized);
            window.setWindowState(leaveMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
            // close() must accept. Closing is what stores the preference.
            QVERIFY(window.close());
        }
        QCOMPARE(storedMainMaximized(), stored);

        AppState next;
        // A new AppState loads the preferences from the database as on the next start. A new
        // window must then open in the state the last one was left in.
        LoadPreferences(next.preferences);
        QCOMPARE(next.preferences[PrefFrmMainMaximized], leaveMaximized);
        QVERIFY(next.preferences[PrefFrmCustomerRibbonMinimized]);
        TfrmMain again(next);
        again.show();
        QCOMPARE(again.isMaximized(), leaveMaximized);
    }

    void printRecurringButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("recurring");
        QTest::addColumn<bool>("enabled");
        // Only a recurring invoice enables the button, and the kind matches regardless of case. A
        // recurring estimate or credit does not count, and "0" means not recurring.
        QTest::newRow("none saved") << QString() << QString() << false;
        QTest::newRow("recurring invoice") << QStringLiteral("Invoice") << QStringLiteral("-1") << true;
        QTest::newRow("kind in lower case") << QStringLiteral("invoice") << QStringLiteral("-1") << true;
        QTest::newRow("invoice not recurring") << QStringLiteral("Invoice") << QStringLiteral("0") << false;
        QTest::newRow("recurring estimate") << QStringLiteral("Estimate") << QStringLiteral("-1") << false;
        QTest::newRow("recurring credit") << QStringLiteral("Credit") << QStringLiteral("-1") << false;
    }
    void printRecurringButton()
    {
        QFETCH(QString, kind);
        QFETCH(QString, recurring);
        QFETCH(bool, enabled);
        if (!kind.isEmpty())
            addInvoiceHeader(kind, recurring, 502);
        TfrmMain window(state);
        int runs = 0;
        // Replaces the recurring run with a counter, so a click is seen without printing anything.
        window.setRecurringRun([&] { ++runs; });
        window.show();
        auto* print = window.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"));
        // With no run recorded, the label reads " Never" with its leading space.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblRecurringLastPrinted"))->text(), QStringLiteral(" Never"));
        QCOMPARE(print->isEnabled(), enabled);
        if (enabled) {
            print->click();
            QCOMPARE(runs, 1);
        }
    }

    void aRecurringRunEndedByAnErrorIsReported()
    {
        addInvoiceHeader(QStringLiteral("Invoice"), QStringLiteral("-1"), 502);
        TfrmMain window(state);
        // The run throws a DatabaseError with SQLite code 5.
        window.setRecurringRun([] { throw DatabaseError(5, QStringLiteral("SQLite Error 5 - database is locked")); });
        window.show();
        ScopedPrompts prompts;
        window.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"))->click();
        // The error is shown once, as its text followed by a period. The window stays open, the
        // label keeps " Never" and the button stays enabled for another try.
        QCOMPARE(prompts->texts(QStringLiteral("error")), QStringList{QStringLiteral("SQLite Error 5 - database is locked.")});
        QVERIFY(window.isVisible());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblRecurringLastPrinted"))->text(), QStringLiteral(" Never"));
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"))->isEnabled());
    }

    void printRecurringHasItsRunBuiltIn()
    {
        addInvoiceHeader(QStringLiteral("Invoice"), QStringLiteral("-1"), 502);
        TfrmMain window(state);
        window.show();
        // Without setRecurringRun the window uses a run of its own, so the button is still
        // enabled. It is not clicked here.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"))->isEnabled());
    }

    void lastRecurringRunIsShownAsStored()
    {
        // The stored date text appears in the label unchanged, without the leading space that "
        // Never" has.
        OpenDatabase().exec(QStringLiteral("UPDATE tblRecurring SET strLastPrintedDate = ? WHERE intRecurringID = 1;"),
                            {QStringLiteral("3/14/2011")});
        TfrmMain window(state);
        window.show();
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblRecurringLastPrinted"))->text(), QStringLiteral("3/14/2011"));
    }

    void closingSavesPreferencesThenRemovesOldActivities()
    {
        // A fixed clock makes the age of planner activities known. It is reset right after the
        // exit command, before any check, because a failing check returns at once.
        SetClockForTesting(QDateTime(QDate(2011, 3, 14), QTime(9, 0)));
        {
            Connection db = OpenDatabase();
            // The planner is emptied so only the two inserted activities count.
            db.exec(QStringLiteral("DELETE FROM tblPlanner;"));
            // With the removal setting at 1, the activity ending the day before the clock's day is
            // removed. The one ending on that day stays, as the final query shows.
            db.exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 1 WHERE intPlannerSettingsID = 1;"));
            db.exec(QStringLiteral("INSERT INTO tblPlanner(strActEndDateTime) VALUES ('3/13/2011'), ('3/14/2011');"));
        }
        // The window starts maximized and is made normal before exit, so the stored "0" proves the
        // preference was saved on close.
        state.preferences[PrefFrmMainMaximized] = true;
        ScopedPrompts prompts;
        TfrmMain window(state);
        window.show();
        window.setWindowState(Qt::WindowNoState);
        command(&window, "actExit")->trigger();
        SetClockForTesting(QDateTime());

        QVERIFY(!window.isVisible());
        // A clean close shows no prompt at all.
        QVERIFY(prompts->shown.empty());
        QCOMPARE(storedMainMaximized(), QStringLiteral("0"));
        Connection db = OpenDatabase();
        QCOMPARE(db.exec(QStringLiteral("SELECT strActEndDateTime FROM tblPlanner;")).columnText(0), QStringLiteral("3/14/2011"));
    }

    void closingAfterACleanUpErrorStillEnds()
    {
        {
            Connection db = OpenDatabase();
            // The end date inserted does not parse in the stored format, so removing old
            // activities fails during close.
            db.exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 2 WHERE intPlannerSettingsID = 1;"));
            db.exec(QStringLiteral("INSERT INTO tblPlanner(strActEndDateTime) VALUES ('14.03.2011');"));
        }
        state.preferences[PrefFrmMainMaximized] = false;
        ScopedPrompts prompts;
        TfrmMain window(state);
        window.show();
        // Close still succeeds, and the parse error is the only prompt shown.
        QVERIFY(window.close());
        QCOMPARE(prompts->texts(), QStringList{QStringLiteral("'14.03.2011' is not a valid date and time.")});
        // The preferences were saved before the clean-up failed.
        QCOMPARE(storedMainMaximized(), QStringLiteral("0"));
    }

    void aboutOpensModallyAndIsDestroyed()
    {
        TfrmMain window(state);
        window.show();
        // Catches the website link's opening instead of launching anything on the desktop.
        FakeOpener opener;

        bool checked = false;
        // Triggering About blocks in the dialog's own event loop. This zero-delay timer runs
        // inside that loop, finds the modal dialog, checks it and closes it.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
            QVERIFY(about);
            // A failed check must not leave the modal window waiting.
            const auto closeAbout = qScopeGuard([about] { about->reject(); });
            // Setting checked shows that the timer ran before trigger() returned.
            checked = true;
            QCOMPARE(about->windowTitle(), QStringLiteral("About Velmar Kessa"));
            QCOMPARE(about->size(), QSize(305, 337));
            auto* link = about->findChild<QLabel*>(QStringLiteral("lblAuthorWebsite"));
            QCOMPARE(link->text(), QStringLiteral("Visit Morvane Software"));
            QCOMPARE(link->toolTip(), QStringLiteral("Click to visit Morvane Software Website."));
            QCOMPARE(about->findChild<QPlainTextEdit*>(QStringLiteral("txtAboutInfo"))->toPlainText(),
                     QStringLiteral("Morvane Software\n\nProduct Information:\nVelmar Kessa\nVersion 7.0.0.0\n\n"
                                    "Regional formats of the company data:\nEnglish (United States)\n"
                                    "12/14/2026 9:00:00 AM\n$1,234.50"));
            auto* ok = about->findChild<QPushButton*>(QStringLiteral("btnOK"));
            QCOMPARE(ok->toolTip(), QStringLiteral("Close"));
            QCOMPARE(about->focusWidget(), ok);
            // Clicking the link must hand the website address to the opener.
            QTest::mouseClick(link, Qt::LeftButton);
            ok->click();
        });
        command(&window, "actAbout")->trigger();
        QVERIFY(checked);
        // No About dialog is left among the window's children once it closes.
        QVERIFY(window.findChildren<TfrmAbout*>().isEmpty());
        // QTRY_COMPARE keeps waiting, since the open may arrive later through the event loop.
        QTRY_COMPARE(opener.opened(), QStringList{QString::fromLatin1(kWebSiteAddress)});
    }

    void helpFile()
    {
        TfrmMain window(state);
        window.show();
        // With no help file in place, Help shows a message instead of opening anything.
        QFile::remove(HelpFilePath());
        {
            ScopedPrompts prompts;
            command(&window, "actHelp")->trigger();
            QCOMPARE(prompts->texts(QStringLiteral("message")), QStringList{QStringLiteral("Unable to open the Help files!")});
        }
        QVERIFY(QFile::copy(QStringLiteral(VELMAR_TEST_DATA_DIR "/../resources/help/velmarhelp.html"), HelpFilePath()));
        // The guard removes the copied page, even when a check returns early.
        const auto removeHelp = qScopeGuard([] { QFile::remove(HelpFilePath()); });
        FakeOpener opener;
        ScopedPrompts prompts;
        command(&window, "actHelp")->trigger();
        QTRY_COMPARE(opener.opened(), QStringList{HelpFilePath()});
        // A successful open shows no prompt.
        QVERIFY(prompts->shown.empty());
    }

    // What the help page says of the main window, its menus and the command line is what
    // the program has.
    void helpPageNamesWhatTheProgramHas()
    {
        const QString page = helpPageText();
        QVERIFY(!page.isEmpty());
        TfrmMain window(state);
        window.show();

        // Every link inside the page has its target.
        auto links = QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(page);
        // Every internal href must name an id present in the page. At least one link must exist
        // for the check to mean anything.
        int linkCount = 0;
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            QVERIFY2(page.contains(QStringLiteral("id=\"%1\"").arg(target)), qPrintable(target));
            ++linkCount;
        }
        QVERIFY(linkCount > 0);

        // The tool bar, in its order.
        const QRegularExpressionMatch tools =
            QRegularExpression(QStringLiteral("the tool bar holds the ones used most:\\s*([^.]*)\\."))
                .match(page);
        QVERIFY(tools.hasMatch());
        // The sentence lists tool bar captions with commas and a final "and". "A, B and C" becomes
        // A, B, C, which is compared in order with the bar's captions.
        const QStringList named =
            tools.captured(1).simplified().replace(QLatin1String(" and "), QLatin1String(", ")).split(QStringLiteral(", "));
        QStringList onBar;
        for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("ToolBar"))->actions())
            onBar << withoutMnemonic(action->text());
        QCOMPARE(named, onBar);

        // Every menu path leads to a command.
        auto paths = QRegularExpression(QStringLiteral("<em>([^<]*→[^<]*)</em>")).globalMatch(page);
        // Each emphasized path with arrows is walked from the menu bar, one caption per step.
        // Every step must exist among the current choices, and the last must be a command, not a
        // submenu.
        int pathCount = 0;
        while (paths.hasNext()) {
            const QStringList steps = paths.next().captured(1).simplified().split(QStringLiteral(" → "));
            QList<QAction*> choices = window.menuBar()->actions();
            QAction* reached = nullptr;
            for (const QString& step : steps) {
                const auto found = std::find_if(choices.begin(), choices.end(),
                                                [&](QAction* a) { return withoutMnemonic(a->text()) == step; });
                QVERIFY2(found != choices.end(), qPrintable(steps.join(QStringLiteral(" → "))));
                reached = *found;
                // A step that is a command leaves no choices, so any further step fails.
                choices = reached->menu() ? reached->menu()->actions() : QList<QAction*>();
            }
            QVERIFY2(reached && !reached->menu(), qPrintable(steps.join(QStringLiteral(" → "))));
            ++pathCount;
        }
        QVERIFY(pathCount > 0);

        // Every option the page shows is one the program takes.
        const QString usage = ParseCommandLine({QStringLiteral("velmar"), QStringLiteral("--help")}).text;
        // Every "--word" inside a code element must appear in the --help usage text, at its start
        // or after whitespace.
        auto options = QRegularExpression(QStringLiteral("<code>[^<]*</code>")).globalMatch(page);
        int optionCount = 0;
        while (options.hasNext()) {
            auto inCode = QRegularExpression(QStringLiteral("--[a-z-]+")).globalMatch(options.next().captured(0));
            while (inCode.hasNext()) {
                const QString option = inCode.next().captured(0);
                QVERIFY2(usage.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\b").arg(option))),
                         qPrintable(option));
                ++optionCount;
            }
        }
        // At least one option must have been found in the page.
        QVERIFY(optionCount > 0);
    }

    void restoreRefreshesWhatTheWindowShows()
    {
        TfrmMain window(state);
        window.show();
        QTemporaryDir folder;
        {
            Connection db = OpenDatabase();
            // Values are saved before the backup and changed after it, so only a restore can bring
            // them back.
            db.exec(QStringLiteral("UPDATE tblRecurring SET strLastPrintedDate = '3/14/2011' WHERE intRecurringID = 1;"));
            db.exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Harbor Painting' WHERE intCompInfoID = 1;"));
        }
        ScopedPrompts prompts;
        // The first queued answer is the backup folder. The second, queued later, is the database
        // file inside it to restore from.
        prompts->files.push_back(folder.path());
        command(&window, "actBackupCompanyData")->trigger();
        {
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblRecurring SET strLastPrintedDate = '' WHERE intRecurringID = 1;"));
            db.exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Other' WHERE intCompInfoID = 1;"));
        }
        prompts->files.push_back(QDir(folder.path()).filePath(QStringLiteral("velmar7.db")));
        command(&window, "actRestoreCompanyData")->trigger();

        QCOMPARE(prompts->texts(QStringLiteral("info")), QStringList{QStringLiteral("Backup of company database successful")});
        const QStringList restored = prompts->texts(QStringLiteral("message"));
        QCOMPARE(restored.size(), 1);
        // The second line names where the replaced database is kept.
        QVERIFY(restored.first().startsWith(QStringLiteral("Restore of company database successful\n")));
        // The replaced database is kept under a name containing ".before-restore-".
        QVERIFY(restored.first().contains(QStringLiteral("velmar7.db.before-restore-")));
        // The restore reloads the company settings in the state and the last-printed label from
        // the restored file.
        QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("Harbor Painting"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblRecurringLastPrinted"))->text(), QStringLiteral("3/14/2011"));
    }

    void closingAfterARestoreWritesThePreferencesInMemoryIntoTheRestoredFile()
    {
        QTemporaryDir folder;
        {
            // The backup holds preferences unlike the ones that will be in memory.
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblAppPreferences SET strFrmMainMaximized = '-1', "
                                   "strFrmInvoiceMaximized = '-1', strFrmPriceRibbonMinimized = '0' "
                                   "WHERE intAppPreferencesIdNumber = 1;"));
            db.exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Harbor Painting' WHERE intCompInfoID = 1;"));
        }
        state.preferences[PrefFrmMainMaximized] = false;
        state.preferences[PrefFrmInvoiceMaximized] = false;
        state.preferences[PrefFrmPriceRibbonMinimized] = true;
        {
            TfrmMain window(state);
            window.show();
            ScopedPrompts prompts;
            prompts->files.push_back(folder.path());
            command(&window, "actBackupCompanyData")->trigger();
            {
                Connection db = OpenDatabase();
                db.exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = 'Other' WHERE intCompInfoID = 1;"));
            }
            // Restores from the database file the backup wrote.
            prompts->files.push_back(QDir(folder.path()).filePath(QStringLiteral("velmar7.db")));
            command(&window, "actRestoreCompanyData")->trigger();
            QCOMPARE(state.companySettings.CompanyData.CompName, QStringLiteral("Harbor Painting"));
            // Restoring does not reload them: the window keeps what it had.
            QVERIFY(!state.preferences[PrefFrmInvoiceMaximized]);
            QVERIFY(!window.isMaximized());
            // Closing writes the in-memory preferences into the database now in place.
            QVERIFY(window.close());
            QVERIFY(prompts->texts(QStringLiteral("error")).isEmpty());
        }
        // Read after the window is destroyed. The company name from the subquery shows the row
        // comes from the restored file, while the preferences are the in-memory ones: "0", "0" and
        // "-1".
        Connection db = OpenDatabase();
        Statement& row = db.exec(QStringLiteral(
            "SELECT strFrmMainMaximized, strFrmInvoiceMaximized, strFrmPriceRibbonMinimized, "
            "(SELECT strCompName FROM tblCompanyInfo) FROM tblAppPreferences WHERE intAppPreferencesIdNumber = 1;"));
        QCOMPARE(row.columnText(3), QStringLiteral("Harbor Painting")); // the restored file
        QCOMPARE(row.columnText(0), QStringLiteral("0"));
        QCOMPARE(row.columnText(1), QStringLiteral("0"));
        QCOMPARE(row.columnText(2), QStringLiteral("-1"));
    }
};

VELMAR_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
