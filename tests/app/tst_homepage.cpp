/*
 * Tests the home page's figures and its main window against a fresh database in each test, with
 * the clock fixed at 9:00 on kToday. SaveFixture stores a known mix of documents through
 * MaintenanceFixture. GatherHomeFigures is then checked for unpaid totals, oldest ages, the
 * month's sales and tax, and the recent list. Planner activities saved through SaveActivity are
 * checked day by day. The window tests open TfrmMain, act on named widgets by key or mouse, and
 * arm noteAndCloseNextModal before each action to record and close the modal window it opens.
 */
#include "documents/AppState.h"
#include "platform/Clock.h"
#include "app/HomeFigures.h"
#include "platform/Regional.h"
#include "app/gui/HomePage.h"
#include "app/gui/TfrmMain.h"
#include "data/Database.h"
#include "maintenance/MaintenanceFixtures.h"
#include "planner/ActivityStore.h"
#include "planner/gui/TfrmPlanner.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

using MaintenanceFixture::Saved;

// The fixed today for every test: init sets the clock to 9:00 on it, and all expected ages count
// from it.
const QDate kToday(2011, 3, 20);

// Keyed by invoice number, so a test can look up a saved document's totals when building expected
// sums.
struct Fixture {
    // By number: the document as saved, with its totals.
    std::map<int, CurrentDocument> saved;
};

// Builds the description that MaintenanceFixture::Save stores. The customer name is made from the
// number, so 615 becomes Customer 615, which lets a test tie a listed entry back to its document.
Saved Doc(const char* kind, int number, const char* date, int sheets, bool paid = false, bool recurring = false)
{
    Saved s;
    s.kind = QString::fromLatin1(kind);
    s.number = number;
    s.date = QString::fromLatin1(date);
    s.sheets = sheets;
    s.paidInFull = paid;
    s.recurring = recurring;
    s.customer = QStringLiteral("Customer %1").arg(number);
    return s;
}

// Seven unpaid invoices whose numbers, stored order and dates disagree (two share a
// date; 9/1/2010 sorts after 10/1/2010 as text), and documents that are not unpaid: two
// invoices paid in March, one in February, a recurring one, an estimate and a March
// credit. The first invoice is saved again last.
Fixture SaveFixture(AppState& state)
{
    Fixture f;
    const Saved documents[] = {
        Doc("Invoice", 612, "3/1/2011", 1),
        Doc("Invoice", 608, "2/10/2011", 2),
        Doc("Invoice", 611, "12/30/2010", 3),
        Doc("Invoice", 615, "9/1/2010", 1),
        Doc("Invoice", 605, "10/1/2010", 2),
        Doc("Invoice", 614, "2/10/2011", 4),
        Doc("Invoice", 601, "3/20/2011", 1),
        Doc("Invoice", 620, "3/5/2011", 2, true),
        Doc("Invoice", 621, "3/18/2011", 3, true),
        Doc("Invoice", 622, "2/28/2011", 2, true),
        Doc("Invoice", 623, "1/1/2011", 1, false, true),
        Doc("Estimate", 624, "1/2/2011", 2),
        Doc("Credit", 625, "3/10/2011", 1),
    };
    // Saved in array order, which fixes the save order that the recent list follows.
    for (const Saved& s : documents)
        f.saved[s.number] = MaintenanceFixture::Save(state, s);

    // Loading the stored 612 first (IsNew false) and saving it again makes it the latest save
    // without adding a second document.
    CurrentDocument again;
    again.Header.IsNew = false;
    again.Header.InvNumber = 612;
    LoadDocument(again, state.companySettings);
    again.Header.CustPONumber = QStringLiteral("PO 77");
    SaveDocument(again);
    return f;
}

// Totals are compared as qint64 cents, so expected sums are exact integer additions.
qint64 Cents(const CurrentDocument& document)
{
    return Regional::ToCents(document.Header.TotalAmount);
}

// Sales exclude tax: labor plus material only.
qint64 SalesCents(const CurrentDocument& document)
{
    return Regional::ToCents(document.Totals.LaborTotal + document.Totals.MaterialTotal);
}

QList<int> Numbers(const std::vector<DocumentSummary>& documents)
{
    QList<int> numbers;
    for (const DocumentSummary& d : documents)
        numbers << d.InvNumber;
    return numbers;
}

void SaveActivityAt(const QString& what, const QDateTime& start, const QDateTime& end)
{
    TrecActivityEdit activity;
    activity.activity = what;
    activity.start = start;
    activity.end = end;
    SaveActivity(activity);
}

QStringList ActivityNames(const HomeDay& day)
{
    QStringList names;
    for (const ActivityRow& row : day.activities)
        names << row.activity;
    return names;
}

// Builds a wall-clock time through Regional::WallClock; minute defaults to 0, so At(2011, 3, 20,
// 13) is 13:00.
QDateTime At(int year, int month, int day, int hour, int minute = 0)
{
    return Regional::WallClock(QDate(year, month, day), QTime(hour, minute));
}

// Looks up a child widget by object name and type. On a miss it logs the name and returns null, so
// callers QVERIFY the result before using it.
template <class T>
T* Find(QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qWarning("no %s", qPrintable(name));
    return found;
}

} // namespace

class TestHomePage : public QObject {
    Q_OBJECT

    AppState state;

    // What was open when a modal window came up: its name, and the editor's document or
    // the planner's day.
    struct Opened {
        QString window;
        int number = 0;
        QString kind;
        // The windowMode while the modal was up; the tests expect 1 for an opened document and 7
        // for the report.
        int mode = 0;
        bool editorOpen = false;
        QDate plannerDay;
    };

    // Closes the next modal window as soon as it is up, noting what it shows.
    void noteAndCloseNextModal(Opened& opened)
    {
        // A zero-delay timer fires only once an event loop runs, which here is the modal window's
        // own loop, because the action that opens it blocks until it closes. That is also why
        // capturing opened by reference holds. If no modal is up by then, nothing is noted and
        // opened.window stays empty, so the test's comparison fails.
        QTimer::singleShot(0, this, [this, &opened] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            opened.window = modal->objectName();
            // Read while the modal is still open, since once it closes state.editorOpen is false
            // again.
            opened.number = state.currentDocument.Header.InvNumber;
            opened.kind = state.currentDocument.Header.InvName;
            opened.mode = state.windowMode;
            opened.editorOpen = state.editorOpen;
            // Only the planner has a selected day; for the editor plannerDay stays an invalid
            // QDate.
            if (auto* planner = qobject_cast<TfrmPlanner*>(modal))
                opened.plannerDay = planner->selectedDate();
            modal->close();
        });
    }

private slots:
    // Every test starts from a fresh database with no planner rows and the clock at 9:00 on
    // kToday, so ages and today's activities come out the same on every run.
    void init()
    {
        TestEnvironment::freshDatabase(state);
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblPlanner;"));
        SetClockForTesting(QDateTime(kToday, QTime(9, 0)));
    }
    // Clears the fixed clock by passing a null QDateTime.
    void cleanup() { SetClockForTesting(QDateTime()); }

    void unpaidInvoicesMonthAndRecentDocuments()
    {
        Fixture f = SaveFixture(state);
        const HomeFigures figures = GatherHomeFigures(kToday);

        // Unpaid: invoices neither paid in full nor recurring.
        QCOMPARE(figures.unpaidCount, 7);
        // The expected total is the sum, in cents, of the seven unpaid invoices exactly as they
        // were saved.
        qint64 expectedCents = 0;
        for (int number : {612, 608, 611, 615, 605, 614, 601})
            expectedCents += Cents(f.saved[number]);
        QCOMPARE(figures.unpaidCents, expectedCents);
        // Every stored total in this fixture parses, so none is counted as unreadable.
        QCOMPARE(figures.unreadableTotals, 0);

        // Oldest by date, not by stored text or number; a shared date by number.
        QList<int> oldest;
        QList<qint64> ages;
        // Every dated entry must carry its age in days.
        for (const HomeUnpaidInvoice& entry : figures.oldestUnpaid) {
            oldest << entry.invoice.InvNumber;
            QVERIFY(entry.ageDays.has_value());
            ages << *entry.ageDays;
        }
        // Ages count from 20 March 2011. For 9/1/2010, 30+31+30+31+31+28 days reach 1 March, plus
        // 19 gives 200. For 10/1/2010 it is 30 fewer, 170. For 12/30/2010 it is 2+31+28+19 = 80.
        // For 2/10/2011 it is 18+20 = 38, shared by 608 and 614, which then go by number. Only
        // five are listed, so 612 (19 days) and 601 (0 days) fall out.
        QCOMPARE(oldest, (QList<int>{615, 605, 611, 608, 614}));
        QCOMPARE(ages, (QList<qint64>{200, 170, 80, 38, 38}));
        QCOMPARE(figures.oldestUnpaid.front().invoice.CustFullName, QStringLiteral("Customer 615"));

        // March: the two paid March invoices less the March credit; February stays out.
        QCOMPARE(figures.month, QDate(2011, 3, 1));
        // The month is taken from kToday, and it is flagged as recorded because March has paid
        // invoices and a credit.
        QVERIFY(figures.monthRecorded);
        QCOMPARE(Regional::ToCents(figures.monthSales),
                 SalesCents(f.saved[620]) + SalesCents(f.saved[621]) - SalesCents(f.saved[625]));
        // Tax follows the same rule as sales: both March paid invoices are added and the March
        // credit is taken off, compared in cents.
        QCOMPARE(Regional::ToCents(figures.monthTax),
                 Regional::ToCents(f.saved[620].Totals.TaxTotal() + f.saved[621].Totals.TaxTotal()
                                   - f.saved[625].Totals.TaxTotal()));

        // Latest save first: the re-saved 612 leads and is listed once.
        QCOMPARE(Numbers(figures.recentDocuments),
                 (QList<int>{612, 625, 624, 623, 622, 621, 620, 601, 614, 605}));
        // Ten entries: the thirteen saves in reverse order, with 612 moved to the front, push 615,
        // 611 and 608 off the end.
        QCOMPARE(figures.recentDocuments.front().InvName, QStringLiteral("Invoice"));

        // A deleted document drops out and the next one moves up.
        DeleteDocument(624);
        // With 624 gone, 615 becomes the tenth latest and enters at the end.
        QCOMPARE(Numbers(GatherHomeFigures(kToday).recentDocuments),
                 (QList<int>{612, 625, 623, 622, 621, 620, 601, 614, 605, 615}));
    }

    void unreadableStoredTextsAreNotTakenForFigures()
    {
        // Three unpaid invoices. Next, 702 gets a total and 703 a date, each written in a format
        // the figures do not read.
        const CurrentDocument kept = MaintenanceFixture::Save(state, Doc("Invoice", 701, "3/1/2011", 2));
        MaintenanceFixture::Save(state, Doc("Invoice", 702, "3/2/2011", 1));
        MaintenanceFixture::Save(state, Doc("Invoice", 703, "3/3/2011", 1));
        {
            Connection db = OpenDatabase();
            // Written under other regional settings.
            db.exec(QStringLiteral("UPDATE tblInvHeader SET strInvTotal = ? WHERE intInvNumber = 702;"),
                    {QString::fromUtf8("12,50\u00a0€")});
            db.exec(QStringLiteral("UPDATE tblInvHeader SET strInvDate = ? WHERE intInvNumber = 703;"),
                    {QStringLiteral("01.03.2011")});
        }
        const HomeFigures figures = GatherHomeFigures(kToday);
        // All three still count as unpaid; only 702's total is left out and counted once as
        // unreadable.
        QCOMPARE(figures.unpaidCount, 3);
        QCOMPARE(figures.unreadableTotals, 1);
        // 703 is loaded back to get its total, since its saved copy was not kept; only its date
        // was changed, so its total still reads.
        const CurrentDocument third = [&] {
            CurrentDocument d;
            d.Header.IsNew = false;
            d.Header.InvNumber = 703;
            LoadDocument(d, state.companySettings);
            return d;
        }();
        // The sum holds 701 and 703 only; 702's unreadable total adds nothing.
        QCOMPARE(figures.unpaidCents, Cents(kept) + Regional::ToCents(third.Header.TotalAmount));
        // The undated invoice comes after the dated ones, without an age.
        QCOMPARE(figures.oldestUnpaid.size(), size_t(3));
        QCOMPARE(figures.oldestUnpaid.back().invoice.InvNumber, 703);
        QVERIFY(!figures.oldestUnpaid.back().ageDays.has_value());
    }

    // Each row gives a today and the activity names expected on that day and the next, in listed
    // order.
    void activitiesOfTodayAndTomorrow_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("onToday");
        QTest::addColumn<QStringList>("onTomorrow");
        // The three-day job sorts by its own start, before the day's other work.
        QTest::newRow("in the year") << kToday
                                     << QStringList{"Lee job", "Smith estimate", "Porch"}
                                     << QStringList{"Lee job", "Visit"};
        // Here tomorrow falls in the next year. Old New Year lies on the same day one year earlier
        // and must not be taken for it.
        QTest::newRow("at the year's end") << QDate(2011, 12, 31) << QStringList{"Eve job"}
                                           << QStringList{"New Year job"};
    }
    void activitiesOfTodayAndTomorrow()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, onToday);
        QFETCH(QStringList, onTomorrow);
        // All rows share one set of activities. Lee job spans 19 to 21 March, so it shows on both
        // days of the first row. Later, Last year and Old New Year must show on no expected day.
        SaveActivityAt(QStringLiteral("Porch"), At(2011, 3, 20, 13), At(2011, 3, 20, 15));
        SaveActivityAt(QStringLiteral("Smith estimate"), At(2011, 3, 20, 8), At(2011, 3, 20, 8, 30));
        SaveActivityAt(QStringLiteral("Lee job"), At(2011, 3, 19, 8), At(2011, 3, 21, 17));
        SaveActivityAt(QStringLiteral("Visit"), At(2011, 3, 21, 9), At(2011, 3, 21, 10));
        SaveActivityAt(QStringLiteral("Later"), At(2011, 3, 22, 9), At(2011, 3, 22, 10));
        // The same days of the year, a year before.
        SaveActivityAt(QStringLiteral("Last year"), At(2010, 3, 20, 9), At(2010, 3, 21, 10));
        SaveActivityAt(QStringLiteral("Eve job"), At(2011, 12, 31, 10), At(2011, 12, 31, 12));
        SaveActivityAt(QStringLiteral("New Year job"), At(2012, 1, 1, 9), At(2012, 1, 1, 11));
        SaveActivityAt(QStringLiteral("Old New Year"), At(2011, 1, 1, 9), At(2011, 1, 1, 11));

        const HomeFigures figures = GatherHomeFigures(today);
        // days[0] is today and days[1] tomorrow.
        QCOMPARE(figures.days[0].day, today);
        QCOMPARE(figures.days[1].day, today.addDays(1));
        QCOMPARE(ActivityNames(figures.days[0]), onToday);
        QCOMPARE(ActivityNames(figures.days[1]), onTomorrow);
    }

    // Each row names a list and the row to act on, where child -1 means the top-level item itself.
    // It also says whether to click or press Enter, and what should open: the editor on a document
    // number, or the planner on a day with number 0.
    void entriesOpenWhatTheyName_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("child");
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("number");
        QTest::addColumn<QDate>("day");
        // Row 1 of the recent list is 625, the latest save after the re-saved 612.
        QTest::newRow("recent document, Enter")
            << "lstvwHomeRecent" << 1 << -1 << false << "frmInvoiceVelmar" << 625 << QDate();
        // Row 0 of the unpaid list is the oldest invoice, 615.
        QTest::newRow("oldest unpaid, click")
            << "lstvwHomeUnpaid" << 0 << -1 << true << "frmInvoiceVelmar" << 615 << QDate();
        QTest::newRow("tomorrow's heading, Enter")
            << "lstvwHomeDays" << 1 << -1 << false << "frmPlanner" << 0 << kToday.addDays(1);
        // Child 0 under today's heading is Porch, the only activity saved in this test.
        QTest::newRow("today's activity, click")
            << "lstvwHomeDays" << 0 << 0 << true << "frmPlanner" << 0 << kToday;
    }
    void entriesOpenWhatTheyName()
    {
        QFETCH(QString, list);
        QFETCH(int, top);
        QFETCH(int, child);
        QFETCH(bool, byMouse);
        QFETCH(QString, window);
        QFETCH(int, number);
        QFETCH(QDate, day);
        // The fixture fills the unpaid and recent lists, and Porch gives today one activity to act
        // on.
        SaveFixture(state);
        SaveActivityAt(QStringLiteral("Porch"), At(2011, 3, 20, 13), At(2011, 3, 20, 15));
        ScopedPrompts prompts;
        TfrmMain main(state);
        main.show();
        auto* entries = Find<QTreeWidget>(main, list);
        QVERIFY(entries);
        QTreeWidgetItem* item = entries->topLevelItem(top);
        QVERIFY(item);
        if (child >= 0)
            item = item->child(child);
        QVERIFY(item);

        // Armed before the click or key, because either one blocks until the modal it opens is
        // closed.
        Opened opened;
        noteAndCloseNextModal(opened);
        entries->setFocus();
        entries->setCurrentItem(item);
        if (byMouse)
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(item).center());
        else
            QTest::keyClick(entries, Qt::Key_Return);

        QCOMPARE(opened.window, window);
        // A document opens in mode 1, with the editor flagged open only while its window is up.
        if (number > 0) {
            QCOMPARE(opened.number, number);
            QCOMPARE(opened.mode, 1);
            QVERIFY(opened.editorOpen);
            QVERIFY(!state.editorOpen);
        } else {
            QCOMPARE(opened.plannerDay, day);
        }
        // The editor may ask about the fixture's tax rates; nothing failed.
        QVERIFY2(prompts->texts(QStringLiteral("error")).isEmpty(), qPrintable(prompts->texts().join('|')));
    }

    void theReportOpensOnThisMonth()
    {
        TfrmMain main(state);
        main.show();
        auto* report = Find<QPushButton>(main, QStringLiteral("btnHomeReport"));
        QVERIFY(report);
        Opened opened;
        noteAndCloseNextModal(opened);
        // Focused first so that Return goes to the button.
        report->setFocus();
        QTest::keyClick(report, Qt::Key_Return);
        QCOMPARE(opened.window, QStringLiteral("frmReport"));
        QCOMPARE(opened.mode, 7);
    }

    void tabReachesEveryEntryList()
    {
        SaveFixture(state);
        TfrmMain main(state);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QStringList reached;
        // Presses Tab twelve times from wherever focus starts, sending the key to the window when
        // nothing has focus, and records each widget reached.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &main, Qt::Key_Tab);
            if (QWidget* focus = QApplication::focusWidget())
                reached << focus->objectName();
        }
        const QStringList order{"lstvwHomeDays", "lstvwHomeUnpaid", "btnHomeReport", "lstvwHomeRecent"};
        // The four must follow one another in this order, counted from where the days list is
        // first reached.
        const qsizetype first = reached.indexOf(order.first());
        QVERIFY2(first >= 0, qPrintable(reached.join(',')));
        QCOMPARE(reached.mid(first, order.size()), order);
        // Reaching a list puts its first entry under the cursor, ready for Enter.
        QVERIFY(Find<QTreeWidget>(main, QStringLiteral("lstvwHomeRecent"))->currentItem());
    }

    void theClosingOfAWindowRefreshesThePage()
    {
        TfrmMain main(state);
        main.show();
        auto* recent = Find<QTreeWidget>(main, QStringLiteral("lstvwHomeRecent"));
        auto* count = Find<QLabel>(main, QStringLiteral("lblHomeUnpaidCount"));
        auto* total = Find<QLabel>(main, QStringLiteral("lblHomeUnpaidTotal"));
        QVERIFY(recent && count && total);
        // A fresh database: nothing saved, nothing owed.
        QVERIFY(recent->isHidden());
        QVERIFY(!Find<QLabel>(main, QStringLiteral("lblHomeNoRecent"))->isHidden());
        QCOMPARE(count->text(), QStringLiteral("0"));
        QCOMPARE(total->text(), QStringLiteral("$0.00"));

        CurrentDocument saved;
        // Runs inside the customer maintenance window's modal loop: it saves invoice 640 while
        // that window is open and then closes it, so the page can show 640 only by refreshing
        // after the close.
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            saved = MaintenanceFixture::Save(state, Doc("Invoice", 640, "3/15/2011", 2));
            if (modal)
                modal->close();
        });
        main.findChild<QAction*>(QStringLiteral("actCustomerMaintenance"))->trigger();

        // The recent list appears once a document exists; each entry shows kind and number.
        QVERIFY(!recent->isHidden());
        QCOMPARE(recent->topLevelItemCount(), 1);
        QCOMPARE(recent->topLevelItem(0)->text(0), QStringLiteral("Invoice 640"));
        QCOMPARE(count->text(), QStringLiteral("1"));
        QCOMPARE(total->text(), Regional::CurrencyText(saved.Header.TotalAmount));
    }

    void aFailedReadIsReportedAndNotShownAsFigures()
    {
        // Without tblReport the page's read fails while the window is built. The error is shown
        // once, and the failure label replaces the unpaid group.
        OpenDatabase().exec(QStringLiteral("DROP TABLE tblReport;"));
        ScopedPrompts prompts;
        TfrmMain main(state);
        main.show();
        QCOMPARE(prompts->texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("SQLite Error 1 - no such table: tblReport.")});
        QVERIFY(!Find<QLabel>(main, QStringLiteral("lblHomeFailed"))->isHidden());
        QVERIFY(Find<QWidget>(main, QStringLiteral("grpHomeUnpaid"))->isHidden());
    }
};

VELMAR_TEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
