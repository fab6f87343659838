// Renders the windows of daily work on a database with a year of it (documents with 0, 1
// and 70 sheets of every kind, a month full of activities, ten years of monthly totals)
// into PNG files at their default size, their minimum size and the screen's size, and
// prints their lists and forms into PDF files. Run by hand under Xvfb:
//
//   xvfb-run -a -s '-screen 0 1400x900x24' <build>/tests/tools_work_shots <folder> [part...]
//
// VELMAR_SHOTS_REGION=de_DE runs it on a machine of that region, whose new file records it.
// Parts: editor dialogs maintenance manual planner report texts customers (all when none is named).
#include "documents/AppState.h"
#include "platform/Clock.h"
#include "documents/DispatchModes.h"
#include "platform/Regional.h"
#include "catalogs/CustomerStore.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "documents/DocumentType.h"
#include "documents/EditorSession.h"
#include "documents/Totals.h"
#include "documents/gui/TfrmInvoiceNotes.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "documents/gui/TfrmPaidAndDeposit.h"
#include "maintenance/gui/TfrmInvoiceMaintenance.h"
#include "planner/ActivityStore.h"
#include "planner/gui/TfrmActivityEdit.h"
#include "planner/gui/TfrmPlanner.h"
#include "printing/ManualForms.h"
#include "printing/gui/TfrmManualInvoice.h"
#include "printing/gui/TmodPrintData.h"
#include "reports/gui/TfrmReport.h"
#include "support/FilePrintQueue.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "texts/gui/TfrmTextEditor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <functional>

namespace {

// The output folder, set in main before any part runs. save, printToPdf and the print queue's path
// lambda all build their file names from it.
QDir g_out;
// Shared by every window and helper. Parts change its modes, current document and settings, so
// each part sets the modes it needs before building a window.
AppState g_state;
// The fixed day the clock is pinned to (10:00) in main. The one-sheet documents, the 70-sheet
// invoice and the planner's own activity are all dated on it.
const QDate kToday(2026, 12, 10);

// Runs the event loop five times so that layout and paint events from a show or resize are handled
// before the grab. Events queued during one pass are handled in the next.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Grabs the widget as it is painted now into <name>.png in the output folder. Success prints the
// path and the window's size, and failure prints only a message on stderr, so one bad file never
// stops the run.
void save(QWidget& window, const QString& name)
{
    settle();
    const QString path = g_out.filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s %dx%d\n", qPrintable(path), window.width(), window.height());
}

// Default size, minimum size and the whole screen.
void shootSizes(QWidget& window, const QString& name)
{
    // The window is shown before the first grab so that its default size has been laid out.
    window.show();
    save(window, name + QStringLiteral("-default"));
    // Remembers the default size so the window can be put back after the other two shots.
    const QSize defaultSize = window.size();
    // QWidget::resize is bounded by the minimum size, so asking for 1x1 gives the smallest size
    // the layout allows.
    window.resize(1, 1);
    save(window, name + QStringLiteral("-min"));
    // Uses the primary screen's available area, for example 1400x900 under the Xvfb screen given
    // in the run line.
    window.resize(QApplication::primaryScreen()->availableGeometry().size());
    save(window, name + QStringLiteral("-max"));
    // Restores the default size so later shots of the same window, such as the report or the
    // editor, start from it.
    window.resize(defaultSize);
    settle();
}

// Finds the action by its object name. A missing action is only reported, so the rest of the part
// still runs.
void trigger(QWidget& window, const char* action)
{
    if (auto* command = window.findChild<QAction*>(QString::fromLatin1(action)))
        command->trigger();
    else
        std::fprintf(stderr, "%s has no %s\n", qPrintable(window.objectName()), action);
}

// Clicks every button whose text equals the caption exactly. It clicks none if the caption differs
// by a single letter, and it clicks several if more than one button matches.
void check(QWidget& window, const QString& caption)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->text() == caption)
            button->click();
}

// Read by the print queue's path lambda in main, so it must hold the wanted name before a print
// starts.
QString g_pdfName;

// Prints through the print service, which is there all the time as in the program, into <name>.pdf.
void printToPdf(const QString& name, const std::function<void()>& print)
{
    // Set before printing because the queue takes the file name from it while the print runs.
    g_pdfName = name;
    print();
    const QString path = g_out.filePath(name + QStringLiteral(".pdf"));
    // Checks that <name>.pdf exists, which fails for example when trigger found no print action.
    std::printf("%s%s\n", qPrintable(path), QFile::exists(path) ? "" : " was not written");
}

// Builds one sheet whose values cycle with the index. Names repeat every ten, and index 23 becomes
// "Bathroom 3" with length 10+23%7=12, width 9+23%5=12, two doors and sanding, because the index
// is odd. Every third index paints walls only.
WorkSheet Room(int index)
{
    static const char* names[] = {"Kitchen", "Hall", "Master Bedroom", "Bathroom", "Living Room", "Porch",
                                  "Garage", "Dining Room", "Stairway", "Front of House"};
    WorkSheet sheet = NewWorkSheet(1);
    sheet.WorkSheetName = QString::fromLatin1(names[index % 10]);
    if (index >= 10)
        sheet.WorkSheetName += QStringLiteral(" %1").arg(index / 10 + 1);
    sheet.AreaWorkOn = index % 3 == 0 ? AreaWork::WallsOnly : AreaWork::WallsAndCeiling;
    sheet.PaintsCoats = 2;
    sheet.AreaLength = 10 + index % 7;
    sheet.AreaWidth = 9 + index % 5;
    sheet.AreaHeight = 8;
    sheet.NumOfDoors = index % 3;
    sheet.Wash = FlagSet;
    if (index % 2)
        sheet.Sand = FlagSet;
    return sheet;
}

// Builds a new document of the given kind and saves it. It returns the number the document holds
// after saving, which callers keep to reopen it later.
int SaveWork(int kind, const QDate& day, const QString& customer, int sheets, bool paid = false)
{
    CurrentDocument document;
    document.Header.IsNew = true;
    // Loads with IsNew set before any header field is filled, so the values below are set after
    // the load.
    LoadDocument(document, g_state.companySettings);
    document.Header.InvName = DocumentType::Name(kind);
    // The date is formatted through Regional, so it follows the region chosen with
    // VELMAR_SHOTS_REGION.
    document.Header.InvDate = Regional::FormatShortDate(day);
    document.Header.CustFullName = customer;
    // The street number follows the sheet count; 70 sheets give "80 Elm Street".
    document.Header.CustAddress = QStringLiteral("%1 Elm Street").arg(10 + sheets);
    document.Header.CustCtyStZp = QStringLiteral("Springfield, IL 62704");
    document.Header.PaidInFull = paid;
    for (int i = 0; i < sheets; ++i)
        document.WorkSheets.push_back(Room(i));
    // Totals are computed from the sheets before saving, so the stored document carries them.
    ComputeTotals(document, g_state.companySettings);
    SaveDocument(document);
    return document.Header.InvNumber;
}

// Number of the 70-sheet invoice. It stays 0 until fillYearOfWork runs.
int g_bigInvoice = 0;
// Number of a one-sheet document per kind, indexed by kind. The editor and dialogs parts reopen
// these.
int g_oneSheet[DocumentType::Count] = {};

// A year of work: customers, documents of every kind, a month full of activities.
void fillYearOfWork()
{
    // Names with an apostrophe, quotes and a hyphen. Splitting on spaces keeps only the first and
    // last word, so "Carla \"CJ\" Jones" is stored as Carla Jones.
    static const char* people[] = {"Ada Brook", "Ben O'Hara", "Carla \"CJ\" Jones", "Dmitri Volkov",
                                   "Eve Marlowe-Fitzgerald", "Frank Li"};
    for (const char* person : people) {
        TrecCustomer customer;
        const QStringList parts = QString::fromUtf8(person).split(QLatin1Char(' '));
        customer.FirstName = parts.first();
        customer.LastName = parts.last();
        customer.Address = QStringLiteral("4 Mill Lane");
        customer.City = QStringLiteral("Springfield");
        SaveCustomer(customer);
    }
    // Saves 160 documents, one every second day from 2 January 2026; index 159 falls on 16
    // November. Kinds cycle, sheets run from 1 to 6, and every fourth document is paid.
    for (int index = 0; index < 160; ++index)
        SaveWork(index % DocumentType::Count, QDate(2026, 1, 2).addDays(index * 2),
                 QString::fromUtf8(people[index % 6]), 1 + index % 6, index % 4 == 0);
    // One single-sheet document of each kind, dated today. Each uses people[kind], so this relies
    // on there being at most six kinds.
    for (int kind = 0; kind < DocumentType::Count; ++kind)
        g_oneSheet[kind] = SaveWork(kind, kToday, QString::fromUtf8(people[kind]), 1);
    // One invoice with 70 sheets, used for the largest editor and print shots.
    g_bigInvoice = SaveWork(DocumentType::Invoice, kToday, QStringLiteral("Springfield School District"), 70);

    // Gives every December day 1+day%4 activities, so day 4 gets one and day 3 gets four. Each
    // activity starts at 8:00, 10:00, 12:00 or 14:00.
    for (int day = 1; day <= 31; ++day) {
        for (int slot = 0; slot < 1 + day % 4; ++slot) {
            TrecActivityEdit activity;
            activity.start = Regional::WallClock(QDate(2026, 12, day), QTime(8 + slot * 2, 0));
            // On days 7, 14, 21 and 28 an activity lasts two days (172800 s). On every other day
            // it lasts 90 minutes.
            activity.end = activity.start.addSecs(day % 7 == 0 ? 2 * 86400 : 5400);
            activity.activity = slot == 0 ? QStringLiteral("Paint the %1 house, exterior trim and shutters")
                                                .arg(QString::fromUtf8(people[day % 6]))
                                          : QStringLiteral("Estimate visit");
            // Days 5, 10, 15, 20, 25 and 30 are marked priority.
            activity.priority = day % 5 == 0;
            SaveActivity(activity);
        }
    }
}

// Destroys any previous form first, then closes the open session, then opens the given document.
// Number 0 opens a new document instead.
TfrmInvoiceVelmar* OpenEditor(std::unique_ptr<TfrmInvoiceVelmar>& window, int number)
{
    window.reset();
    if (g_state.editorOpen)
        CloseEditorSession(g_state);
    // The session opens whichever number is in the current document, so the number is set first.
    g_state.currentDocument.Header.InvNumber = number;
    OpenEditorSession(g_state, number == 0);
    window = std::make_unique<TfrmInvoiceVelmar>(g_state);
    return window.get();
}

void shootEditor()
{
    ScopedPrompts prompts;
    std::unique_ptr<TfrmInvoiceVelmar> window;
    shootSizes(*OpenEditor(window, 0), QStringLiteral("editor-new"));
    for (int kind = 0; kind < DocumentType::Count; ++kind) {
        TfrmInvoiceVelmar* w = OpenEditor(window, g_oneSheet[kind]);
        const QString name = QStringLiteral("editor-") + DocumentType::Name(kind).remove(QLatin1Char(' '));
        w->show();
        save(*w, name);
        // Adds a sheet through the window's own action so the second shot shows the form with one
        // more sheet.
        trigger(*w, "actAddWorkSheet");
        save(*w, name + QStringLiteral("-sheet"));
    }
    TfrmInvoiceVelmar* big = OpenEditor(window, g_bigInvoice);
    shootSizes(*big, QStringLiteral("editor-70sheets"));
    // Prints the 70-sheet invoice into invoice-70sheets.pdf.
    printToPdf(QStringLiteral("invoice-70sheets"), [&] { trigger(*big, "actPrint"); });
    // The form is destroyed before its session is closed, the same order OpenEditor keeps.
    window.reset();
    CloseEditorSession(g_state);
}

void shootDialogs()
{
    ScopedPrompts prompts;
    for (int kind : {int(DocumentType::Estimate), int(DocumentType::Invoice)}) {
        // The dialogs serve the document open in the editor.
        g_state.currentDocument.Header.InvNumber = g_oneSheet[kind];
        OpenEditorSession(g_state, false);
        // The dialog modes are set after the session opens and before the dialog is built.
        SetDialogModes(g_state);
        {
            TfrmPaidAndDeposit paid(g_state);
            shootSizes(paid, QStringLiteral("paid-and-deposit-") + DocumentType::Name(kind).remove(QLatin1Char(' ')));
        }
        CloseEditorSession(g_state);
    }
    // Built after the last session has been closed.
    TfrmInvoiceNotes notes(g_state);
    shootSizes(notes, QStringLiteral("notes"));
}

void shootMaintenance()
{
    ScopedPrompts prompts;
    SetMaintenanceModes(g_state);
    TfrmInvoiceMaintenance window(g_state);
    shootSizes(window, QStringLiteral("maintenance"));
    printToPdf(QStringLiteral("invoice-list"), [&] { trigger(window, "actPrint"); });
    window.close();
}

void shootCustomers()
{
    // Addresses as long as the field takes, accents, a customer without one.
    const std::array<std::array<const char*, 4>, 4> customers{{
        {"Zoë", "Ménard", "Peintures Ménard et Fils", "zoe.menard-peintures@exemple-quebec-renovation.example"},
        {"Dana", "O'Neil", "", "dana+estimates@example.com"},
        {"Alexandra", "Montgomery-Featherstonehaugh", "Harbor Homes and Gardens", "alexandra.montgomery-featherstonehaugh@h.example"},
        {"John", "Doe", "Doe Painting", ""},
    }};
    // Each inner array unpacks into first name, last name, company and email. An empty company or
    // email is saved as an empty string.
    for (const auto& [first, last, company, email] : customers) {
        TrecCustomer customer;
        customer.FirstName = QString::fromUtf8(first);
        customer.LastName = QString::fromUtf8(last);
        customer.Company = QString::fromUtf8(company);
        customer.Address = QStringLiteral("12 Elm Street");
        customer.City = QStringLiteral("Lakeside");
        customer.State = QStringLiteral("MI");
        customer.ZipCode = QStringLiteral("49000");
        customer.MainPhone = QStringLiteral("555-0100");
        customer.Email = QString::fromUtf8(email);
        SaveCustomer(customer);
    }
    ScopedPrompts prompts;
    SetCustomerWindowModes(g_state);
    TfrmCustomer window(g_state);
    shootSizes(window, QStringLiteral("customers"));
    printToPdf(QStringLiteral("customer-list"), [&] { trigger(window, "actPrint"); });
    window.close();
}

void shootManualForms()
{
    ScopedPrompts prompts;
    SetBlankFormModes(g_state);
    TfrmManualInvoice window(g_state);
    shootSizes(window, QStringLiteral("manual-forms"));
    // If the combo box is not found, the loop condition stops before any print. Each entry prints
    // into blank-form-<index>.pdf.
    auto* kinds = window.findChild<QComboBox*>(QStringLiteral("cmbInvoiceType"));
    for (int i = 0; kinds && i < kinds->count(); ++i) {
        kinds->setCurrentIndex(i);
        printToPdf(QStringLiteral("blank-form-%1").arg(i), [&] { trigger(window, "tlbarbtnPrint"); });
    }
    window.close();
}

void shootPlanner()
{
    ScopedPrompts prompts;
    // The index is stored as PlannerDefaultView, so 0, 1 and 2 name the day, week and month shots.
    const char* views[] = {"day", "week", "month"};
    for (int view = 0; view < 3; ++view) {
        g_state.companySettings.PlannerDefaultView = view;
        // The window is rebuilt on each pass so that it reads the new default view.
        TfrmPlanner window(g_state);
        shootSizes(window, QStringLiteral("planner-") + QString::fromLatin1(views[view]));
        // Only the week view is printed.
        if (view == 1)
            printToPdf(QStringLiteral("planner-week-list"), [&] { trigger(window, "actPrint"); });
        window.close();
    }
    TrecActivityEdit activity;
    activity.start = Regional::WallClock(kToday, QTime(9, 0));
    activity.end = Regional::WallClock(kToday.addDays(2), QTime(17, 0));
    activity.activity = QStringLiteral("Paint the Jones porch");
    // The notes contain a CRLF line break.
    activity.notes = QStringLiteral("Two coats\r\nKeys under the mat");
    // The activity is saved first, and the value SaveActivity returns is stored as masterId before
    // the editor opens it.
    activity.masterId = QString::number(SaveActivity(activity));
    TfrmActivityEdit editor(g_state, nullptr, activity);
    shootSizes(editor, QStringLiteral("activity-edit"));
    // Opens the editor on a fresh activity for today rather than a stored one.
    TfrmActivityEdit fresh(g_state, nullptr, NewActivityOn(kToday));
    shootSizes(fresh, QStringLiteral("activity-new"));
}

void shootReport()
{
    ScopedPrompts prompts;
    {
        // The scope ends the statement, transaction and connection before any report window opens.
        Connection db = OpenDatabase();
        Transaction transaction(db);
        // Drops earlier years, then inserts 120 months for 2016 to 2025. For index 25 the row is
        // February 2018 with n=4, a labor total of 4000 and a material total of 2002.
        db.exec(QStringLiteral("DELETE FROM tblReport WHERE intReportYear < 2026;"));
        Statement& insert = db.prepare(QStringLiteral(
            "INSERT INTO tblReport(intReportYear,intReportMonth,dbLbrTax1Total,dbLbrTax2Total,dbLbrTax3Total,"
            "dbMatTax1Total,dbMatTax2Total,dbMatTax3Total,dbLbrTotal,dbMatTotal)VALUES(?,?,?,?,?,?,?,?,?,?);"));
        for (int index = 0; index < 120; ++index) {
            const double n = 1 + index % 11;
            // The statement is reset before each new set of values is bound.
            insert.reset();
            insert.bindAll({2016 + index / 12, index % 12 + 1, 12.3 * n, 50.1 * n, 0.0, 6.1 * n, 25.05 * n, 0.0,
                            1000.0 * n, 500.5 * n});
            insert.step();
        }
        // Committed before the block ends.
        transaction.commit();
    }
    const QStringList kinds{QStringLiteral("Sales And Tax Report"), QStringLiteral("Sales Report"),
                            QStringLiteral("Tax Report")};
    for (const QString& kind : kinds) {
        // These strings must match the button texts exactly, "Summery" included, because check
        // compares the captions as they are.
        for (const QString& form : {QStringLiteral("Summery"), QStringLiteral("Itemized")}) {
            // Modes are set again for each new window.
            SetReportModes(g_state);
            TfrmReport window(g_state);
            window.show();
            check(window, kind);
            check(window, form);
            // Covers exactly the ten years inserted above.
            window.setMonths(QDate(2016, 1, 1), QDate(2025, 12, 1));
            // Spaces are removed, so a name reads for example "report-SalesReport-Itemized".
            const QString name = QStringLiteral("report-%1-%2").arg(kind, form).remove(QLatin1Char(' '));
            shootSizes(window, name);
            // Only the itemized sales-and-tax report is printed.
            if (form == QStringLiteral("Itemized") && kind == kinds.first())
                printToPdf(name, [&] { trigger(window, "actPrint"); });
            window.close();
        }
    }
}

void shootTexts()
{
    ScopedPrompts prompts;
    for (bool contract : {true, false}) {
        // Chooses which text the editor shows, contract or warranty. The window is rebuilt for
        // each.
        g_state.contractMode = contract;
        SetDialogModes(g_state);
        TfrmTextEditor window(g_state);
        const QString name = contract ? QStringLiteral("contract") : QStringLiteral("warranty");
        shootSizes(window, name);
        printToPdf(name, [&] { trigger(window, "actPrint"); });
        window.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Points the XDG data home at a temporary folder that is removed when main returns, so data
    // paths found through it stay out of the user's.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // Must be set before QApplication is built. A fixed 96 DPI keeps shot sizes independent of the
    // display.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    TestEnvironment::prepareApplication();
    // An empty or unset variable keeps the machine's own locale.
    if (const QByteArray region = qgetenv("VELMAR_SHOTS_REGION"); !region.isEmpty())
        QLocale::setDefault(QLocale(QString::fromLatin1(region)));
    // Drops the program name, so the first argument is the output folder and any others name
    // parts.
    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: tools_work_shots <folder> [part...]\n");
        return 2;
    }
    QDir().mkpath(args.first());
    g_out = QDir(args.first());
    // The clock is pinned before the database is made and filled, so every new record sees the
    // same today.
    SetClockForTesting(Regional::WallClock(kToday, QTime(10, 0)));
    TestEnvironment::freshDatabase(g_state);
    fillYearOfWork();
    TmodPrintData printData(g_state);
    // Every print job goes to the file named by g_pdfName at that moment. The job number is
    // ignored.
    printData.printQueue = FilePrintQueue::make([](int) { return g_out.filePath(g_pdfName + QStringLiteral(".pdf")); });
    g_state.printData = &printData;

    // Part names as accepted on the command line, run in this order.
    const std::pair<const char*, void (*)()> parts[] = {
        {"editor", shootEditor},      {"dialogs", shootDialogs}, {"maintenance", shootMaintenance},
        {"manual", shootManualForms}, {"planner", shootPlanner}, {"report", shootReport},
        {"texts", shootTexts},        {"customers", shootCustomers},
    };
    const QStringList chosen = args.mid(1);
    // Parts run in table order whatever the order on the command line, each at most once. An
    // unknown name is skipped silently.
    for (const auto& [name, shoot] : parts)
        if (chosen.isEmpty() || chosen.contains(QString::fromLatin1(name)))
            shoot();
    return 0;
}
