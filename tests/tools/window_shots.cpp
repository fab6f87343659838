// Shows every window of the program on a fresh database with a few saved documents and
// takes a picture of each at its default size, at its minimum size and filling the
// screen. Run by hand under Xvfb when reviewing the look of the windows; not a test.
//
//   xvfb-run -a -s '-screen 0 1400x900x24' window_shots <folder> [window ...]
//
// Pictures are taken with ImageMagick's import, as <folder>/<window>-<size>.png.
// VELMAR_SHOTS_REGION=de_DE runs it on a machine of that region, whose new file records it.

#include "documents/AppState.h"
#include "platform/Regional.h"
#include "documents/DispatchModes.h"
#include "platform/PromptService.h"
#include "app/AutomaticBackup.h"
#include "platform/Clock.h"
#include "app/gui/TfrmAbout.h"
#include "app/gui/TfrmAutomaticBackups.h"
#include "app/gui/TfrmMain.h"
#include "app/gui/TfrmRestoreAutomaticBackup.h"
#include "app/gui/TfrmUpdate.h"
#include "platform/gui/WidgetPromptService.h"
#include "app/Startup.h"
#include "catalogs/gui/TfrmCompanyInfo.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "catalogs/gui/TfrmCustomerImport.h"
#include "catalogs/gui/TfrmPriceVelmar.h"
#include "documents/EditorSession.h"
#include "documents/gui/TfrmInvoiceNotes.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "documents/gui/TfrmPaidAndDeposit.h"
#include "maintenance/gui/TfrmInvoiceMaintenance.h"
#include "planner/gui/TfrmActivityEdit.h"
#include "planner/gui/TfrmPlanner.h"
#include "printing/ManualForms.h"
#include "printing/gui/TfrmManualInvoice.h"
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TfrmReportStatus.h"
#include "reports/gui/TfrmReport.h"
#include "texts/gui/TfrmTextEditor.h"
#include "support/ScriptedPrompts.h"
#include "../maintenance/MaintenanceFixtures.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Set once in `main` from the first argument and read by `capture` to place each picture.
QString g_folder;

// Waits 400 ms while processing events, so layout and painting finish before a picture is taken.
void settle()
{
    QTest::qWait(400);
}

// Crops the root window to the frame geometry, so the picture includes the window frame; negative
// positions are clamped to 0, so a 800x600 frame at (-4, 10) gives "800x600+0+10". Prints each
// file name and size.
void capture(QWidget* window, const QString& name)
{
    settle();
    const QRect frame = window->frameGeometry();
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(frame.width()).arg(frame.height())
                             .arg(qMax(0, frame.x())).arg(qMax(0, frame.y()));
    const QString file = QDir(g_folder).filePath(name + QStringLiteral(".png"));
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QStringLiteral("-crop"), crop, file});
    std::printf("%s %dx%d\n", qPrintable(file), frame.width(), frame.height());
}

// A modal window's picture is taken from inside its loop, which `open` starts.
void captureModal(const QString& name, const std::function<void()>& open)
{
    // The 800 ms timer fires inside the modal loop that `open` starts. If no modal widget is
    // active by then, nothing is captured and `open` must return on its own.
    QTimer::singleShot(800, [name] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            window->move(0, 0);
            capture(window, name);
            window->close();
        }
    });
    open();
}

// Default size, then as small as its layout lets it be, then the whole screen.
void shootAllSizes(QWidget* window, const QString& name)
{
    window->move(0, 0);
    window->show();
    window->raise();
    window->activateWindow();
    capture(window, name + QStringLiteral("-default"));
    // Asking for 1 by 1 leaves the window at the smallest size its layout and minimum size allow.
    window->resize(1, 1);
    capture(window, name + QStringLiteral("-minimum"));
    // The available geometry leaves out the space taken by panels, so this fills what a maximised
    // window would get.
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    capture(window, name + QStringLiteral("-maximized"));
    window->hide();
}

// Each window is built with the shared state and no parent, followed by any extra arguments, and
// is destroyed when this returns.
template <class Window, class... Args>
void shoot(const QString& name, AppState& state, Args&&... args)
{
    auto window = std::make_unique<Window>(state, nullptr, std::forward<Args>(args)...);
    shootAllSizes(window.get(), name);
}

// Saves three documents numbered 500 to 502, with dates in the current locale's short format and
// some long names, then sets the counter to 503 so the next number follows them.
void seed(AppState& state)
{
    using namespace MaintenanceFixture;
    Save(state, {QStringLiteral("Estimate"), 500, Regional::FormatShortDate(QDate(2011, 3, 14)), QStringLiteral("Jane Doe"),
                 QStringLiteral("Harbor Homes and Gardens of the Greater Lakeside Area")});
    Save(state, {QStringLiteral("Invoice"), 501, Regional::FormatShortDate(QDate(2011, 4, 2)), QStringLiteral("John Doe"),
                 QStringLiteral("Doe Painting")});
    Save(state, {QStringLiteral("Work Order"), 502, Regional::FormatShortDate(QDate(2011, 5, 9)),
                 QStringLiteral("Alexandra Montgomery-Featherstonehaugh"), QString()});
    SetCounter(503);
}

} // namespace

int main(int argc, char** argv)
{
    // The temporary data folder is set before the `QApplication` exists and is removed when `main`
    // returns.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // The 96 dpi attribute must be set before the `QApplication` object is constructed.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    // The default locale is set before `PrepareApplicationData` creates the database, so the new
    // file is made under the chosen region.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // VELMAR_SHOTS_REGION=de_DE: a machine of that region, whose new file records it.
    if (const QByteArray region = qgetenv("VELMAR_SHOTS_REGION"); !region.isEmpty())
        QLocale::setDefault(QLocale(QString::fromLatin1(region)));
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shots <folder> [window ...]\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    // With no window names given, every window is shot; otherwise a name must match exactly.
    const auto want = [&wanted](const char* name) {
        return wanted.isEmpty() || wanted.contains(QLatin1String(name));
    };
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/appicon/velmar.svg")));

    // Answers any question a window raises, so no prompt blocks the run.
    ScopedPrompts prompts;
    AppState state;
    PrepareApplicationData(state);
    seed(state);

    if (want("main"))
        shoot<TfrmMain>(QStringLiteral("main"), state);
    if (want("customer")) {
        // The window modes are set before each window is built; a second customer window then
        // triggers `actNewCustomer` to show its editing state.
        SetCustomerWindowModes(state);
        shoot<TfrmCustomer>(QStringLiteral("customer-list"), state);
        auto window = std::make_unique<TfrmCustomer>(state);
        window->show();
        settle();
        window->findChild<QAction*>(QStringLiteral("actNewCustomer"))->trigger();
        shootAllSizes(window.get(), QStringLiteral("customer-edit"));
    }
    if (want("price")) {
        SetPriceSheetModes(state);
        shoot<TfrmPriceVelmar>(QStringLiteral("price"), state);
    }
    if (want("company")) {
        shoot<TfrmCompanyInfo>(QStringLiteral("company"), state);
        auto window = std::make_unique<TfrmCompanyInfo>(state);
        window->show();
        settle();
        // A second company window is switched to its invoice page before its pictures are taken.
        window->findChild<QAction*>(QStringLiteral("actInvoicePage"))->trigger();
        shootAllSizes(window.get(), QStringLiteral("company-invoice"));
    }
    if (want("maintenance")) {
        SetMaintenanceModes(state);
        shoot<TfrmInvoiceMaintenance>(QStringLiteral("maintenance"), state);
    }
    if (want("report")) {
        SetReportModes(state);
        shoot<TfrmReport>(QStringLiteral("report"), state);
    }
    if (want("text")) {
        state.contractMode = true;
        SetDialogModes(state);
        shoot<TfrmTextEditor>(QStringLiteral("text"), state);
    }
    if (want("planner"))
        shoot<TfrmPlanner>(QStringLiteral("planner"), state);
    if (want("activity")) {
        TrecActivityEdit activity;
        activity.start = QDateTime(QDate(2011, 3, 14), QTime(8, 0));
        activity.end = QDateTime(QDate(2011, 3, 14), QTime(17, 0));
        activity.activity = QStringLiteral("Paint the Doe kitchen");
        SetDialogModes(state);
        shoot<TfrmActivityEdit>(QStringLiteral("activity"), state, activity);
    }
    if (want("about"))
        shoot<TfrmAbout>(QStringLiteral("about"), state);
    if (want("update"))
        shoot<TfrmUpdate>(QStringLiteral("update"), state);
    if (want("backups")) {
        // Three days of copies made on closing.
        for (int day = 8; day <= 10; ++day) {
            SetClockForTesting(QDateTime(QDate(2026, 12, day), QTime(17, 0)));
            BackUpOnClosing();
        }
        SetClockForTesting(QDateTime());
        shoot<TfrmAutomaticBackups>(QStringLiteral("automatic-backups"), state);
        shoot<TfrmRestoreAutomaticBackup>(QStringLiteral("restore-automatic"), state);
    }
    if (want("import")) {
        // Another program's headings, a field longer than its column, accents.
        std::vector<QStringList> rows{
            {QStringLiteral("First Name"), QStringLiteral("Surname"), QStringLiteral("Company Name"),
             QStringLiteral("Street"), QStringLiteral("Town"), QStringLiteral("Province"), QStringLiteral("Postal Code"),
             QStringLiteral("Telephone"), QStringLiteral("Email Address"), QStringLiteral("Comments")},
            {QStringLiteral("Zoë"), QStringLiteral("Ménard"), QStringLiteral("Peintures Ménard et Fils de la Rive-Sud Incorporée"),
             QStringLiteral("12 Rue d'Été"), QStringLiteral("Montréal"), QStringLiteral("QC"), QStringLiteral("H2X 1Y4"),
             QStringLiteral("514-555-0101"), QStringLiteral("zoe@example.com"), QStringLiteral("Side door")},
            {QStringLiteral("Jane"), QStringLiteral("Doe"), QString(), QStringLiteral("4 Elm St"), QStringLiteral("Lakeside"),
             QStringLiteral("MI"), QStringLiteral("49000"), QStringLiteral("555-0102"), QString(), QString()}};
        // The rows go straight to the window, headings first, under a file name that is only
        // shown.
        TfrmCustomerImport window(QStringLiteral("clients.csv"), rows);
        shootAllSizes(&window, QStringLiteral("import"));
    }
    if (want("editor")) {
        // The editor and its two dialogs need an open editor session, which is closed once all
        // three are shot.
        OpenEditorSession(state, true);
        shoot<TfrmInvoiceVelmar>(QStringLiteral("editor"), state);
        SetDialogModes(state);
        shoot<TfrmPaidAndDeposit>(QStringLiteral("deposit"), state);
        shoot<TfrmInvoiceNotes>(QStringLiteral("notes"), state);
        CloseEditorSession(state);
    }
    if (want("manual")) {
        SetBlankFormModes(state);
        shoot<TfrmManualInvoice>(QStringLiteral("manual"), state);
    }
    if (want("preview")) {
        DisplayDocument pages;
        // A preview with one empty page and a callback that does nothing.
        pages.pages.push_back(DisplayPage{QSize(8500, 11000), {}});
        TfrmPrntPreview preview(QStringLiteral("Preview Customer List"), pages, [] {});
        shootAllSizes(&preview, QStringLiteral("preview"));
    }
    if (want("print")) {
        // The status window is captured once at its own size, not at the three sizes.
        TfrmReportStatus status(QStringLiteral("Printing page %p"));
        status.showLine(QStringLiteral("Waiting for the print service..."));
        status.move(0, 0);
        status.show();
        capture(&status, QStringLiteral("print-status"));
        status.hide();
        // A refusal with a long reason from the print system.
        captureModal(QStringLiteral("print-refused"), [] {
            WidgetPromptService().showInfo(QStringLiteral("The printer \"Office_LaserJet_4250\" did not print "
                                                          "\"Invoice 1042\": Unable to locate printer "
                                                          "\"office-laserjet.lan\""));
        });
    }
    if (want("restore")) {
        // The open-file dialog is modal too, so it is captured from inside its loop and closed
        // there.
        captureModal(QStringLiteral("restore-default"), [] {
            WidgetPromptService().chooseOpenFile(QStringLiteral("Restore Company Database\nDatabase File Name: velmar7.db"),
                                                 QDir::homePath(),
                                                 QStringLiteral("Company database (velmar7.db);;All files (*)"), false);
        });
    }
    return 0;
}
