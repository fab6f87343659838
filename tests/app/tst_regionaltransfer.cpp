/*
 * Checks that a database filled while the regional formats are en_US keeps reading and writing in
 * those formats after the machine's default locale changes, both in a restarted session and in the
 * headless PDF command. The main test builds documents and planner activities through Save and
 * SaveActivity, snapshots the stored rows with the helper readers, switches the default locale and
 * rebuilds the application state. It then loads, re-saves, pays and un-pays documents and compares
 * the tables and monthly report figures with the snapshot. Every step shares
 * state.currentDocument, and cleanup restores the clock and en_US after each test.
 */
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "app/HomeFigures.h"
#include "app/PlannerCleanUp.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "documents/Totals.h"
#include "planner/ActivityStore.h"
#include "planner/PlannerViews.h"
#include "app/gui/PdfCommand.h"
#include "printing/PrintTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The monthly totals as stored, month by month.
QStringList MonthlyRows()
{
    QStringList rows;
    Connection db = OpenDatabase();
    Statement& select = db.prepare(QStringLiteral(
        "SELECT intReportYear,intReportMonth,dbLbrTax1Total,dbLbrTax2Total,dbLbrTax3Total,dbMatTax1Total,"
        "dbMatTax2Total,dbMatTax3Total,dbLbrTotal,dbMatTotal FROM tblReport ORDER BY intReportYear,intReportMonth;"));
    while (select.next()) {
        QStringList values;
        // Each stored value, year and month included, is printed with 17 significant digits, which
        // is enough for any double to round-trip, so comparing these strings before and after a
        // re-save catches even a last-bit change in a month's amounts.
        for (int column = 0; column < 10; ++column)
            values << QString::number(select.columnReal(column), 'g', 17);
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

// One month's eight amounts.
std::vector<double> Month(int year, int month)
{
    Connection db = OpenDatabase();
    Statement& row = db.exec(QStringLiteral(
                                 "SELECT dbLbrTax1Total,dbLbrTax2Total,dbLbrTax3Total,dbMatTax1Total,dbMatTax2Total,"
                                 "dbMatTax3Total,dbLbrTotal,dbMatTotal FROM tblReport WHERE intReportYear = ? AND "
                                 "intReportMonth = ?;"),
                             {year, month});
    // The eight columns are read in the same order Amounts lists a document's totals (three labour
    // taxes, three material taxes, then the labour and material totals), so index i means the same
    // amount in both vectors.
    std::vector<double> amounts;
    for (int column = 0; column < 8; ++column)
        amounts.push_back(row.columnReal(column));
    return amounts;
}

// Flattens one document's totals into the same eight slots as Month, so a month's change can be
// checked slot by slot against that single document.
std::vector<double> Amounts(const DocumentTotals& t)
{
    return {t.LaborTax1, t.LaborTax2, t.LaborTax3, t.MaterialTax1, t.MaterialTax2, t.MaterialTax3,
            t.LaborTotal, t.MaterialTotal};
}

// Gives one pipe-joined text per stored header with number, name, date, paid flag and total text
// exactly as stored, so any rewrite of those texts shows up in a list comparison.
QStringList StoredHeaders()
{
    QStringList rows;
    Connection db = OpenDatabase();
    Statement& select = db.prepare(QStringLiteral(
        "SELECT intInvNumber,strInvName,strInvDate,strPaidInFull,strInvTotal FROM tblInvHeader;"));
    while (select.next())
        rows << QStringList{select.columnText(0), select.columnText(1), select.columnText(2), select.columnText(3),
                            select.columnText(4)}
                    .join(QLatin1Char('|'));
    return rows;
}

// Pairs each stored sheet's document number with its labour and material extra-charge texts, so a
// comparison shows whether loading or re-saving changed the typed-in forms.
QStringList StoredExtraCharges()
{
    QStringList rows;
    Connection db = OpenDatabase();
    Statement& select = db.prepare(
        QStringLiteral("SELECT intInvNumber,strExtraChargesLabor,strExtraChargesMaterial FROM tblInvData;"));
    while (select.next())
        rows << select.columnText(0) + QLatin1Char('|') + select.columnText(1) + QLatin1Char('|') + select.columnText(2);
    // A re-save writes a document's sheets anew, after the others.
    rows.sort();
    return rows;
}

// Gives the distinct activity names still in the planner table, sorted so the clean-up result can
// be compared with a fixed list.
QStringList PlannerActivities()
{
    QStringList names;
    Connection db = OpenDatabase();
    Statement& select = db.prepare(QStringLiteral("SELECT DISTINCT strActivity FROM tblPlanner;"));
    while (select.next())
        names << select.columnText(0);
    names.sort();
    return names;
}

} // namespace

// A file filled on a machine set to en_US and then worked on where the machine is set
// to en_GB or de_DE: a new computer, a reinstalled system, a restored backup.
class TestRegionalTransfer : public QObject {
    Q_OBJECT

    AppState state;
    // Numbers of the three documents saved under en_US, kept so later steps can reload them by
    // number after the locale switch.
    int paidNumber = 0;
    int unpaidNumber = 0;
    int estimateNumber = 0;

    // Builds and saves one new document under the current formats. It clears the shared current
    // document and marks it new before LoadDocument, then adds one 12 by 10 by 8 sheet with two
    // coats and a Scaffold extra charge whose labour and material texts are stored as given. It
    // computes totals before saving so the stored totals match the sheet. Returns the header's
    // number as it stands after SaveDocument.
    int Save(const QString& kind, const QString& date, bool paid, const QString& labour, const QString& material)
    {
        CurrentDocument& document = state.currentDocument;
        document = CurrentDocument();
        document.Header.IsNew = true;
        LoadDocument(document, state.companySettings);
        document.Header.InvName = kind;
        document.Header.InvDate = date;
        document.Header.UseTax1 = true;
        document.Header.UseTax2 = true;
        WorkSheet sheet = NewWorkSheet(1);
        sheet.AreaLength = 12;
        sheet.AreaWidth = 10;
        sheet.AreaHeight = 8;
        sheet.PaintsCoats = 2;
        sheet.ExtraChargesName = QStringLiteral("Scaffold");
        sheet.ExtraChargesLabor = labour;
        sheet.ExtraChargesMaterial = material;
        document.WorkSheets.push_back(sheet);
        document.Header.PaidInFull = paid;
        ComputeTotals(document, state.companySettings);
        SaveDocument(document);
        return document.Header.InvNumber;
    }

    // Reloads a saved document by number into the shared current document and returns a reference
    // to it. That reference aliases state.currentDocument, so the next Load or Save overwrites
    // what an earlier caller still holds.
    CurrentDocument& Load(int number)
    {
        CurrentDocument& document = state.currentDocument;
        document = CurrentDocument();
        document.Header.IsNew = false;
        document.Header.InvNumber = number;
        LoadDocument(document, state.companySettings);
        return document;
    }

private slots:
    // Runs after each test or data row: it releases the fixed clock and puts the default locale
    // back to en_US, which the next row's filling step relies on.
    void cleanup()
    {
        SetClockForTesting(QDateTime());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Each row names the locale the machine switches to after filling; both read a date such as
    // 11/10 day-first, unlike en_US.
    void workingOnAnotherMachine_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::newRow("en_GB") << "en_GB";
        QTest::newRow("de_DE") << "de_DE";
    }

    void workingOnAnotherMachine()
    {
        QFETCH(QString, machine);
        // Filled under en_US.
        SetClockForTesting(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        // Fresh state and database for every row, so the second machine row does not see the first
        // row's documents or months.
        state = AppState();
        TestEnvironment::freshDatabase(state);
        // Paid and dated 13 December, with labour 12.50 and material 3.25, so its amounts land in
        // December's report row.
        paidNumber = Save(QStringLiteral("Invoice"), QStringLiteral("12/13/2026"), true, QStringLiteral("12.50"),
                          QStringLiteral("3.25"));
        // 10 November: a day-first reading would make it 11 October.
        unpaidNumber = Save(QStringLiteral("Invoice"), QStringLiteral("11/10/2026"), false, QStringLiteral("7.5"),
                            QString());
        // The estimate has no extra charges and serves only for its title: Valid Until 1/12/2027
        // is 30 days after 12/13/2026, written month-first as the file's formats require.
        estimateNumber = Save(QStringLiteral("Estimate"), QStringLiteral("12/13/2026"), false, QString(), QString());
        // Three activities: one within 14 December, one that ended 2 October, and one on 25
        // January 2027 whose flag differs from the other two.
        SaveActivity({Regional::WallClock(QDate(2026, 12, 14), QTime(9, 0)),
                      Regional::WallClock(QDate(2026, 12, 14), QTime(17, 0)), QStringLiteral("Paint the hall"),
                      QString(), false, QString()});
        SaveActivity({Regional::WallClock(QDate(2026, 10, 1)), Regional::WallClock(QDate(2026, 10, 2)),
                      QStringLiteral("Old job"), QString(), false, QString()});
        SaveActivity({Regional::WallClock(QDate(2027, 1, 25), QTime(13, 30)),
                      Regional::WallClock(QDate(2027, 1, 25), QTime(16, 0)), QStringLiteral("Next job"), QString(),
                      true, QString()});
        // Snapshot of what the en_US session stored, taken before the switch so later checks can
        // demand exact equality.
        const QStringList headers = StoredHeaders();
        const QStringList charges = StoredExtraCharges();
        const QStringList months = MonthlyRows();
        const QString paidTotal = Load(paidNumber).Header.InvTotal;
        const QString unpaidTotal = Load(unpaidNumber).Header.InvTotal;
        // After sorting, the paid invoice's row is expected first, with its charge texts kept in
        // the en_US form they were typed in.
        QCOMPARE(charges.first(), QStringLiteral("%1|12.50|3.25").arg(paidNumber));

        // The next start is on the other machine.
        QLocale::setDefault(QLocale(machine));
        // Re-reading the machine settings and rebuilding AppState stands for a restart.
        // PrepareApplicationData must return false, the file's formats must stay en_US, and only
        // the machine's formats may follow the new locale.
        Regional::FollowMachine();
        state = AppState();
        QVERIFY(!PrepareApplicationData(state));
        QCOMPARE(Regional::CurrentFormats().region, QStringLiteral("en_US"));
        QCOMPARE(Regional::MachineFormats().region, machine);

        // The home page counts every unpaid invoice, its total and its age.
        const HomeFigures figures = GatherHomeFigures(Today());
        QCOMPARE(figures.unpaidCount, 1);
        QCOMPARE(figures.unreadableTotals, 0);
        QCOMPARE(figures.unpaidCents, *Regional::ParseCurrencyCents(unpaidTotal));
        QCOMPARE(figures.oldestUnpaid.size(), size_t(1));
        QCOMPARE(figures.oldestUnpaid.front().ageDays, std::optional<qint64>(35));

        // Loading changes nothing: totals, extra charges and their texts as they were.
        CurrentDocument& paid = Load(paidNumber);
        QCOMPARE(paid.Header.InvDate, QStringLiteral("12/13/2026"));
        QCOMPARE(paid.Header.InvTotal, paidTotal);
        QCOMPARE(paid.WorkSheets.front().ExtraChargesLabor, QStringLiteral("12.50"));
        // Captured before any change, so the un-pay step knows exactly what this invoice
        // contributed to December.
        const std::vector<double> paidAmounts = Amounts(paid.Totals);
        // The re-save takes back and puts in the same amounts; the month stays exact.
        SaveDocument(paid);
        TakeSnapshot(paid);
        QCOMPARE(MonthlyRows(), months);
        QCOMPARE(StoredHeaders(), headers);
        QCOMPARE(StoredExtraCharges(), charges);
        // Un-paying takes exactly its amounts out of December.
        const std::vector<double> december = Month(2026, 12);
        // Totals are recomputed before saving so the saved document carries its amounts together
        // with the new paid state.
        paid.Header.PaidInFull = false;
        ComputeTotals(paid, state.companySettings);
        SaveDocument(paid);
        const std::vector<double> after = Month(2026, 12);
        // Exact double equality is required: each slot of December must drop by precisely this
        // invoice's own amount.
        for (size_t i = 0; i < after.size(); ++i)
            QCOMPARE(after[i], december[i] - paidAmounts[i]);

        // Paying the November invoice adds its amounts to November, not October.
        CurrentDocument& unpaid = Load(unpaidNumber);
        QCOMPARE(unpaid.Header.InvTotal, unpaidTotal);
        unpaid.Header.PaidInFull = true;
        ComputeTotals(unpaid, state.companySettings);
        SaveDocument(unpaid);
        // November held nothing while the invoice was unpaid, so after paying it must equal this
        // invoice's amounts exactly; October staying all zero shows that 11/10/2026 was read month
        // first.
        const std::vector<double> november = Month(2026, 11);
        const std::vector<double> unpaidAmounts = Amounts(unpaid.Totals);
        for (size_t i = 0; i < november.size(); ++i)
            QCOMPARE(november[i], unpaidAmounts[i]);
        QCOMPARE(Month(2026, 10), std::vector<double>(8, 0.0));

        // The validity date is the stored date plus the company's days, in the file's form.
        QCOMPARE(DocumentTitle(Load(estimateNumber).Header, state.companySettings),
                 QStringLiteral("Estimate Valid Until 1/12/2027"));

        // Every planner row opens.
        for (int year : {2026, 2027}) {
            // Marks for a whole year are gathered once and reused for each month view of that
            // year. Every listed row must convert back to an activity with a valid start, and the
            // December activity must keep its exact wall-clock start.
            const DayMarks marks = SearchPlannerActivity(year);
            for (int month = 1; month <= 12; ++month) {
                const DayRange range = ViewRange(QDate(year, month, 1), PlannerView::Month);
                for (const ActivityRow& row : ListActivities(range, marks, PlannerView::Month)) {
                    const TrecActivityEdit activity = ActivityOfRow(row);
                    QVERIFY(activity.start.isValid());
                    if (row.activity == QLatin1String("Paint the hall"))
                        QCOMPARE(activity.start, Regional::WallClock(QDate(2026, 12, 14), QTime(9, 0)));
                }
            }
        }
        // And the clean-up on closing removes what ended more than 30 days ago.
        {
            // The settings change runs in its own scope, so this connection is released before the
            // clean-up opens the database.
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblPlannerSettings SET intRemoveActivity = 2 WHERE intPlannerSettingsID = 1;"));
        }
        // At 20 January 2027, Paint the hall ended 37 days earlier and Old job months before, so
        // both go; Next job ends on 25 January and stays.
        SetClockForTesting(QDateTime(QDate(2027, 1, 20), QTime(18, 0)));
        CleanUpPlanner({});
        QCOMPARE(PlannerActivities(), QStringList{QStringLiteral("Next job")});
    }

    // The command that writes a PDF without windows reads the file's formats too,
    // without writing anything, whatever the machine's settings.
    void aPdfShowsTheFilesFormatsOnAnyMachine()
    {
        // Filled under de_DE: the date is typed day-first and the labour charge uses a decimal
        // comma, so the total text ends in a no-break space and the euro sign.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Regional::FollowMachine();
        SetClockForTesting(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        state = AppState();
        TestEnvironment::freshDatabase(state);
        const int number = Save(QStringLiteral("Estimate"), QStringLiteral("10.12.2026"), false, QStringLiteral("12,50"),
                                QString());
        const QString total = state.currentDocument.Header.InvTotal;
        QVERIFY(total.endsWith(QString::fromUtf8("\u00a0€")));

        // The machine then switches to en_US, and the command must still render the stored German
        // forms; 09.01.2027 is 30 days after 10.12.2026, in the file's day-first form.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Regional::FollowMachine();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("estimate.pdf"));
        QString errors;
        QTextStream errorStream(&errors);
        // Exit status 0 and an empty error stream mean the command ran without complaint;
        // simplified() on both sides makes the no-break space and any line breaks in the extracted
        // text compare as single spaces.
        QCOMPARE(RunPdfCommand(number, path, PdfExtras{}, errorStream), 0);
        QCOMPARE(errors, QString());
        const QString text = PrintTest::PdfText(path).simplified();
        QVERIFY2(text.contains(QStringLiteral("10.12.2026")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Estimate Valid Until 09.01.2027")), qPrintable(text));
        QVERIFY2(text.contains(QString(total).simplified()), qPrintable(text));
    }
};

VELMAR_TEST_MAIN(TestRegionalTransfer)
#include "tst_regionaltransfer.moc"
