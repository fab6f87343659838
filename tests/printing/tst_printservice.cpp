/*
 * Drives the print preview window and the print service TmodPrintData through their public
 * actions, then checks what reaches the printer or a PDF file. Before each test, init gives a
 * fresh database and invoice 1042 for Harbor Painting. The state's window mode picks the document
 * (1) or a list (2, 3, 8) to print. Jobs go to a FilePrintQueue that writes each one to a numbered
 * PDF in a temporary folder, which the PrintTest helpers read back as pages, text and document
 * information. Prompts are captured by ScopedPrompts, and modal windows are handled by a timer
 * queued before the call that opens them.
 */
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TfrmReportStatus.h"
#include "printing/gui/TmodPrintData.h"
#include "printing/ListFeeds.h"
#include "printing/ReportCatalog.h"
#include "printing/PrintTestSupport.h"
#include "support/FilePrintQueue.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWheelEvent>

namespace {

// Letter pages in thousandths of an inch with nothing drawn, enough for tests that only count
// pages or move between them.
DisplayDocument BlankPages(int count)
{
    DisplayDocument document;
    for (int i = 0; i < count; ++i)
        document.pages.push_back(DisplayPage{QSize(8500, 11000), {}});
    return document;
}

// Looks an action up by object name; gives null when the window has none.
QAction* Action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// Runs `check` on the modal window once it is shown, then closes it.
void OnModalWindow(const std::function<void(QWidget*)>& check)
{
    // A zero timer fires only once an event loop runs, which here is the loop of the modal window
    // the caller opens next, so this must be called before that blocking call.
    QTimer::singleShot(0, [check] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window);
        check(window);
        window->close();
    });
}

} // namespace

// The tests share one AppState and one output folder for the whole run; init resets the database,
// the document header and the job count before each test function.
class TestPrintService : public QObject {
    Q_OBJECT

    AppState state;
    // Folder the file printer writes into; it lasts for the whole run, so job names restart only
    // because printedJobs is reset.
    QTemporaryDir output;
    // Number of file paths the printer has asked for, which is also the number in the newest job's
    // file name.
    int printedJobs = 0;

    // A printer that writes its job to a PDF file, one file per job.
    std::shared_ptr<FilePrintQueue> FilePrinter()
    {
        // The queue's int argument is ignored; each path asked for bumps the count first, so jobs
        // land in job1.pdf, job2.pdf and so on.
        return FilePrintQueue::make([this](int) { return output.filePath(QStringLiteral("job%1.pdf").arg(++printedJobs)); });
    }

private slots:
    // Qt Test runs this before every test function.
    void init()
    {
        TestEnvironment::freshDatabase(state);
        printedJobs = 0;
        TrecInvHeader& h = state.currentDocument.Header;
        // Clearing the whole header first drops fields such as PrintWarranty that an earlier test
        // set.
        h = TrecInvHeader{};
        h.InvName = QStringLiteral("Invoice");
        h.InvNumber = 1042;
        h.InvDate = QStringLiteral("3/1/2011");
        state.currentDocument.WorkSheets.clear();
        state.currentDocument.Notes.clear();
        state.companySettings.CompanyData.CompName = QStringLiteral("Harbor Painting");
    }

    void pageButtons_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<bool>>("previousEnabled");
        QTest::addColumn<QList<bool>>("nextEnabled");
        // One entry per press of Next: the states on pages 1, 2 and 3, or on page 1 each time for
        // a single page.
        QTest::newRow("one page") << 1 << QList<bool>{false, false, false} << QList<bool>{false, false, false};
        QTest::newRow("three pages") << 3 << QList<bool>{false, true, true} << QList<bool>{true, true, false};
    }
    void pageButtons()
    {
        QFETCH(int, pages);
        QFETCH(QList<bool>, previousEnabled);
        QFETCH(QList<bool>, nextEnabled);
        TfrmPrntPreview preview(QStringLiteral("Preview"), BlankPages(pages), {});
        QAction* previous = Action(&preview, "actPreviousPage");
        QAction* next = Action(&preview, "actNextPage");
        for (int press = 0; press < 3; ++press) {
            // After press presses of Next the page is press + 1, held at the last page; with 3
            // pages that gives 1, 2, 3.
            QCOMPARE(preview.currentPage(), std::min(press + 1, pages));
            QCOMPARE(previous->isEnabled(), previousEnabled[press]);
            QCOMPARE(next->isEnabled(), nextEnabled[press]);
            next->trigger();
        }
        QCOMPARE(preview.currentPage(), pages);
        previous->trigger();
        // One Previous from the last page gives page 2 of 3, or page 1 when there is only one.
        QCOMPARE(preview.currentPage(), std::max(1, pages - 1));
    }

    void zoomStepsByTenAndStopsAtTen()
    {
        TfrmPrntPreview preview(QStringLiteral("Preview"), BlankPages(1), {});
        QCOMPARE(preview.zoom(), 100);
        auto* view = preview.findChild<QScrollArea*>(QStringLiteral("ScrollBoxPrintPreview"))->widget();
        const int fullWidth = view->width();
        // Nine steps of 10 down from 100 reach 10.
        for (int press = 0; press < 9; ++press)
            Action(&preview, "actZoomOut")->trigger();
        QCOMPARE(preview.zoom(), 10);
        // At 10 percent the page widget must be under a fifth of its full width.
        QVERIFY(view->width() < fullWidth / 5);
        Action(&preview, "actZoomOut")->trigger();
        Action(&preview, "actZoomOut")->trigger();
        // 10 is the floor, and further Zoom Out presses change nothing.
        QCOMPARE(preview.zoom(), 10);
        Action(&preview, "actZoomIn")->trigger();
        Action(&preview, "actZoomIn")->trigger();
        // Zoom In steps back up by 10 from the floor: 10, 20, 30.
        QCOMPARE(preview.zoom(), 30);
    }

    void wheelNeitherScrollsNorZooms_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("over the page") << "page" << Qt::KeyboardModifiers();
        // Ctrl with the wheel is checked too, since it must not zoom either.
        QTest::newRow("over the page with Ctrl") << "page" << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("over the vertical scroll bar") << "vertical" << Qt::KeyboardModifiers();
        QTest::newRow("over the horizontal scroll bar") << "horizontal" << Qt::KeyboardModifiers();
    }
    void wheelNeitherScrollsNorZooms()
    {
        QFETCH(QString, target);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TfrmPrntPreview preview(QStringLiteral("Preview"), BlankPages(2), {});
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // Large enough that both scroll bars can move.
        for (int press = 0; press < 10; ++press)
            Action(&preview, "actZoomIn")->trigger();
        // Lets the scroll area lay out the enlarged page so the scroll bars get their ranges.
        QApplication::processEvents();
        auto* scroll = preview.findChild<QScrollArea*>(QStringLiteral("ScrollBoxPrintPreview"));
        QScrollBar* vertical = scroll->verticalScrollBar();
        QScrollBar* horizontal = scroll->horizontalScrollBar();
        QVERIFY(vertical->maximum() > 0 && horizontal->maximum() > 0);
        // Starting mid-range means a scroll in either direction would change the value.
        vertical->setValue(vertical->maximum() / 2);
        horizontal->setValue(horizontal->maximum() / 2);
        const int verticalBefore = vertical->value();
        const int horizontalBefore = horizontal->value();
        const int zoomBefore = preview.zoom();

        // The page ignores the wheel, so it reaches the viewport behind it.
        QWidget* receiver = target == QLatin1String("vertical")     ? static_cast<QWidget*>(vertical)
                            : target == QLatin1String("horizontal") ? static_cast<QWidget*>(horizontal)
                                                                    : scroll->viewport();
        // The wheel is aimed at the centre of the chosen widget, in its own coordinates.
        const QPointF inside(receiver->width() / 2.0, receiver->height() / 2.0);
        // Two vertical notches of 120, one standard wheel step each, then one horizontal notch.
        for (const QPoint delta : {QPoint(0, -120), QPoint(0, -120), QPoint(-120, 0)}) {
            // There is no pixel delta, only the angle delta, and the event is sent straight to the
            // receiver rather than routed by position.
            QWheelEvent wheel(inside, receiver->mapToGlobal(inside), QPoint(), delta, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(receiver, &wheel);
        }
        QCOMPARE(vertical->value(), verticalBefore);
        QCOMPARE(horizontal->value(), horizontalBefore);
        QCOMPARE(preview.zoom(), zoomBefore);
        // Wheeling must not turn pages either.
        QCOMPARE(preview.currentPage(), 1);
    }

    void toolBarCaptionsAndHints()
    {
        TfrmPrntPreview preview(QStringLiteral("Preview"), BlankPages(1), {});
        // Each row holds the object name, the caption and the hint that serves as status tip and
        // as the start of the tool tip.
        const QList<QStringList> expected = {
            {"actClose", "Close", "Close Print Preview"},
            {"actPrint", "Print", "Print document"},
            {"actZoomIn", "Zoom In", "Zoom in document"},
            {"actZoomOut", "Zoom Out", "Zoom out document"},
            {"actPreviousPage", "Previous Page", "Preview Previous document"},
            {"actNextPage", "Next Page", "Preview Next document"},
        };
        QStringList order;
        for (QAction* action : preview.findChild<QToolBar*>()->actions())
            order << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        QCOMPARE(order, (QStringList{"actClose", "|", "actPrint", "|", "actZoomIn", "actZoomOut", "|",
                                     "actPreviousPage", "actNextPage"}));
        for (const QStringList& row : expected) {
            QAction* action = Action(&preview, qPrintable(row[0]));
            QCOMPARE(action->text(), row[1]);
            // The tool tip also names the command's key, where it has one.
            const QString key = action->shortcut().toString(QKeySequence::NativeText);
            // A command with a key K must read "hint (K)", with the key written in the platform's
            // native form; one without a key shows the hint alone.
            QCOMPARE(action->toolTip(), key.isEmpty() ? row[2] : row[2] + QStringLiteral(" (") + key + ')');
            QCOMPARE(action->statusTip(), row[2]);
        }
    }

    void previewPrintsTheSameRequestAndStaysOpen()
    {
        // Mode 1 prints the current document; with PrintWarranty set, the preview is expected to
        // have two pages.
        state.windowMode = 1;
        state.currentDocument.Header.PrintWarranty = true;
        TmodPrintData service(state);
        // Jobs go to files in the output folder instead of a real printer.
        service.printQueue = FilePrinter();
        bool checked = false;
        OnModalWindow([&](QWidget* window) {
            auto* preview = qobject_cast<TfrmPrntPreview*>(window);
            QVERIFY(preview);
            QCOMPARE(preview->windowTitle(), QStringLiteral("Preview Invoice 1042"));
            // The preview opens maximized at 100 percent zoom.
            QVERIFY(preview->windowState() & Qt::WindowMaximized);
            QCOMPARE(preview->pageCount(), 2);
            QCOMPARE(preview->zoom(), 100);
            // The caller's mode changed meanwhile must not change what is printed.
            state.windowMode = 3;
            Action(preview, "actPrint")->trigger();
            // The preview stays open after printing, and the service does not put the caller's
            // mode back.
            QVERIFY(preview->isVisible());
            QCOMPARE(state.windowMode, 3);
            checked = true;
        });
        // Blocks in the preview's modal loop until the queued check closes it.
        service.pPrintPreview();
        // Fails if the check never ran, that is, no modal window appeared.
        QVERIFY(checked);
        QCOMPARE(printedJobs, 1);
        const QString job = output.filePath(QStringLiteral("job1.pdf"));
        // Both preview pages went into the one job.
        QCOMPARE(PrintTest::PdfInfo(job).value(QStringLiteral("Pages")), QStringLiteral("2"));
        // The job is named after the document, not after the preview.
        QCOMPARE(PrintTest::PdfInfo(job).value(QStringLiteral("Title")), QStringLiteral("Invoice 1042"));
        QVERIFY(PrintTest::PdfText(job, 1).contains(QStringLiteral("Invoice 1042")));
        QVERIFY(PrintTest::PdfText(job, 2).contains(QStringLiteral("Page 1 of\u2019 1")));
    }

    void previewOfAListShowsItsPages()
    {
        // 22 price sheet rows of three columns, which the preview must split over two pages.
        TableFeed feed(FeedColumnNames(FeedNames::PriceSheet), std::vector<QStringList>(22, {"Item", "$1.00", "$2.00"}));
        state.listFeed = &feed;
        // Mode 2 prints the list in state.listFeed rather than the document.
        state.windowMode = 2;
        TmodPrintData service(state);
        int pages = 0;
        OnModalWindow([&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Preview Price Sheet List"));
            pages = qobject_cast<TfrmPrntPreview*>(window)->pageCount();
        });
        service.pPrintPreview();
        QCOMPARE(pages, 2);
    }

    void statusWindowCountsThePagesBeingGenerated()
    {
        // A feed that notes what the status window says whenever a row is read.
        class WatchingFeed : public TableFeed {
        public:
            using TableFeed::TableFeed;
            // Mutable because value is const; it gets one entry per visible status window each
            // time a row is read.
            mutable QStringList seen;
            QString value(int row, const QString& column) const override
            {
                // Looks at every top-level window, because the status window is open while rows
                // are read during page generation.
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (auto* status = qobject_cast<TfrmReportStatus*>(widget); status && status->isVisible())
                        seen << status->windowTitle() + QStringLiteral(": ") + status->text();
                }
                return TableFeed::value(row, column);
            }
        };
        // 30 document rows in mode 8 make two pages, so the status text should step through
        // exactly two messages.
        WatchingFeed feed(FeedColumnNames(FeedNames::InvMaintenance), std::vector<QStringList>(30, {"1042"}));
        state.listFeed = &feed;
        state.windowMode = 8;
        TmodPrintData service(state);
        // Closes the preview as soon as it opens; only the generation before it matters.
        OnModalWindow([](QWidget*) {});
        service.pPrintPreview();
        // Many rows are read per page; removeDuplicates keeps the first of each message in order,
        // leaving the sequence of distinct texts.
        feed.seen.removeDuplicates();
        QCOMPARE(feed.seen, (QStringList{QStringLiteral("Report Status: Generating page 1"),
                                         QStringLiteral("Report Status: Generating page 2")}));
    }

    void aJobThatDoesNotPrintIsReported_data()
    {
        QTest::addColumn<int>("printerState");
        QTest::addColumn<QString>("printerReason");
        QTest::addColumn<int>("jobState");
        QTest::addColumn<QString>("jobReason");
        QTest::addColumn<QString>("message");
        using Printer = PrinterStatus::State;
        using Job = JobOutcome::State;
        // In the printer-state rows the job itself would print, so the message comes from the
        // printer state alone.
        const int printed = int(Job::Printed);
        QTest::newRow("print service not running") << int(Printer::ServiceNotRunning) << "" << printed << ""
                                                   << "The print service is not running. Nothing was printed.";
        QTest::newRow("print service not answering") << int(Printer::NotAnswering) << "" << printed << ""
                                                     << "The print service is not answering. Nothing was printed.";
        QTest::newRow("no default printer") << int(Printer::NoDefaultPrinter) << "" << printed << ""
                                            << "No default printer is set up. Nothing was printed.";
        QTest::newRow("not accepting, with its reason")
            << int(Printer::NotAccepting) << "Out of paper." << printed << ""
            << "The printer \"Office\" is not accepting jobs: Out of paper. Nothing was printed.";
        // A reason made of only a space counts as no reason, so the message has no colon part.
        QTest::newRow("stopped, without a reason")
            << int(Printer::Stopped) << " " << printed << ""
            << "The printer \"Office\" is stopped. Nothing was printed.";
        QTest::newRow("job refused") << int(Printer::Ready) << "" << int(Job::Refused) << "Document format not supported."
                                     << "The printer \"Office\" refused \"Invoice 1042\": Document format not "
                                        "supported. Nothing was printed.";
        // A failed job gets no "Nothing was printed." ending, and a job with no answer while
        // sending is reported as one that may not have printed.
        QTest::newRow("job aborted") << int(Printer::Ready) << "" << int(Job::Failed) << "the job was aborted"
                                     << "The printer \"Office\" did not print \"Invoice 1042\": the job was aborted.";
        QTest::newRow("no answer while sending")
            << int(Printer::Ready) << "" << int(Job::NotAnswering) << ""
            << "The print service is not answering. \"Invoice 1042\" may not have printed on \"Office\".";
    }
    void aJobThatDoesNotPrintIsReported()
    {
        QFETCH(int, printerState);
        QFETCH(QString, printerReason);
        QFETCH(int, jobState);
        QFETCH(QString, jobReason);
        QFETCH(QString, message);
        // Captures the messages the service would show, for the comparison below.
        ScopedPrompts prompts;
        state.windowMode = 1;
        TmodPrintData service(state);
        auto queue = FilePrinter();
        queue->printer.name = QStringLiteral("Office");
        queue->printer.state = PrinterStatus::State(printerState);
        queue->printer.reason = printerReason;
        // The queue's answer for each job sent, built from the row's job state and reason.
        queue->answer = [jobState, jobReason](int) {
            JobOutcome outcome;
            outcome.state = JobOutcome::State(jobState);
            outcome.reason = jobReason;
            return outcome;
        };
        service.printQueue = queue;
        // pPrint returns false for each of these outcomes and shows exactly one message.
        QVERIFY(!service.pPrint());
        QCOMPARE(prompts->texts(), QStringList{message});
        // No PDF path was asked for, so nothing reached a file.
        QCOMPARE(printedJobs, 0);
        // A printer that refuses in the look-up is never sent the job.
        QCOMPARE(queue->jobs(), printerState == int(PrinterStatus::State::Ready) ? 1 : 0);
    }

    void printGoesToThePrinterWithoutAsking()
    {
        ScopedPrompts prompts;
        state.windowMode = 1;
        TmodPrintData service(state);
        auto queue = FilePrinter();
        // While the print system takes the job, the windows are served and only the
        // status window takes input.
        QString seen;
        // Runs while the queue takes the job and records the modal window at that moment.
        queue->whileTaking = [&seen] {
            auto* status = qobject_cast<TfrmReportStatus*>(QApplication::activeModalWidget());
            seen = status ? status->windowTitle() + QStringLiteral(": ") + status->text() : QStringLiteral("none");
        };
        service.printQueue = queue;
        // No print dialog or prompt stands in the way: the call returns true on its own.
        QVERIFY(service.pPrint());
        QCOMPARE(seen, QStringLiteral("Report Status: Waiting for the print service..."));
        // The status window is closed once the job has been taken.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(prompts->texts().isEmpty());
        QCOMPARE(printedJobs, 1);
        const QString text = PrintTest::PdfText(output.filePath(QStringLiteral("job1.pdf")));
        // The printed invoice carries the company name set in init.
        QVERIFY(text.contains(QStringLiteral("Harbor Painting")));
    }

    void pdfFileIsTheDocumentWhateverTheMode()
    {
        // Mode 3 is a customer list, as the job-name rows below show, yet the PDF file must hold
        // the current document.
        state.windowMode = 3;
        TmodPrintData service(state);
        const QString path = output.filePath(QStringLiteral("Invoice 1042.pdf"));
        service.pCreatePDFFile(path);
        // The second call writes to the path the first one already filled, and the checks read the
        // file it leaves.
        service.pCreatePDFFile(path);
        // A list window's mode does not leak into the document information.
        const auto info = PrintTest::PdfInfo(path);
        QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Invoice 1042"));
        // Author, Creator and Producer all take the company name from init; Subject takes the
        // document kind and Keywords the document's name.
        QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Harbor Painting"));
        QCOMPARE(info.value(QStringLiteral("Subject")), QStringLiteral("Invoice"));
        QCOMPARE(info.value(QStringLiteral("Keywords")), QStringLiteral("Invoice 1042"));
        QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Harbor Painting"));
        QCOMPARE(info.value(QStringLiteral("Producer")), QStringLiteral("Harbor Painting"));
        // Invoice Total in the text shows the invoice body was written.
        QVERIFY(PrintTest::PdfText(path).contains(QStringLiteral("Invoice Total")));
    }

    void printJobIsNamedAfterTheDocumentOrList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("jobName");
        // Mode 1 names the job after the kind plus the number, so a credit becomes Credit 1042;
        // the list modes use the list's name.
        QTest::newRow("invoice") << 1 << "Invoice" << "Invoice 1042";
        QTest::newRow("credit") << 1 << "Credit" << "Credit 1042";
        QTest::newRow("price sheet") << 2 << "Invoice" << "Price Sheet List";
        QTest::newRow("customer list") << 3 << "Invoice" << "Customer List";
        QTest::newRow("document list") << 8 << "Invoice" << "Invoice List";
    }

    void printJobIsNamedAfterTheDocumentOrList()
    {
        QFETCH(int, mode);
        QFETCH(QString, kind);
        QFETCH(QString, jobName);
        // Column names match the list that the mode prints; mode 1 uses the document-list columns
        // but prints the document.
        TableFeed feed(FeedColumnNames(mode == 2   ? FeedNames::PriceSheet
                                       : mode == 3 ? FeedNames::CustomerList
                                                   : FeedNames::InvMaintenance),
                       std::vector<QStringList>(3, {"1042"}));
        state.listFeed = &feed;
        state.windowMode = mode;
        state.currentDocument.Header.InvName = kind;
        TmodPrintData service(state);
        service.printQueue = FilePrinter();
        // The return value is not checked here; the file's title is what counts.
        service.pPrint();
        QCOMPARE(printedJobs, 1);
        // A printer to file carries the job's name as the document title.
        const auto info = PrintTest::PdfInfo(output.filePath(QStringLiteral("job1.pdf")));
        QCOMPARE(info.value(QStringLiteral("Title")), jobName);
        // feed is a local that dies with this function, so the state must not keep pointing at it.
        state.listFeed = nullptr;
    }
};

// The test class is declared in this source file, so its meta-object code comes from the .moc file
// included after this line.
VELMAR_TEST_MAIN(TestPrintService)
#include "tst_printservice.moc"
