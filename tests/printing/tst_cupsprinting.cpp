#include "data/Database.h"
#include "data/FeedColumns.h"
#include "data/TableFeed.h"
#include "documents/DocumentStorage.h"
#include "printing/ManualForms.h"
#include "printing/PrintTestSupport.h"
#include "printing/gui/TfrmManualInvoice.h"
#include "printing/gui/TmodPrintData.h"
#include "support/PrivateCupsd.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int kCompleted = 9;
const QString kCupsPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
// Where cups-pdf puts the files of a user it does not know.
const QString kCupsPdfAnonymousFolder = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");

qint64 Count(const QString& sql)
{
    return OpenDatabase().exec(sql).columnInt(0);
}

void SetCounter(int number)
{
    OpenDatabase().exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = ? WHERE intCompInvDataID = 1;"),
                        {number});
}

// The factor that takes the reference words to the printed ones about the page's
// centre, and the largest distance, in points, of a printed word from where that
// factor puts it.
std::pair<double, double> ScaleAboutCentre(const QList<PrintTest::PdfWord>& reference,
                                           const QList<PrintTest::PdfWord>& printed, QPointF centre)
{
    double across = 0;
    double along = 0;
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const QPointF from = reference[i].box.topLeft() - centre;
        const QPointF to = printed[i].box.topLeft() - centre;
        across += from.x() * to.x() + from.y() * to.y();
        along += from.x() * from.x() + from.y() * from.y();
    }
    const double scale = across / along;
    double worst = 0;
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const QPointF expected = centre + (reference[i].box.topLeft() - centre) * scale;
        worst = std::max(worst, QLineF(expected, printed[i].box.topLeft()).length());
    }
    return {scale, worst};
}

} // namespace

// Printing through a real print system: a CUPS daemon of the test's own with a
// cups-pdf queue as the default printer, one that rejects jobs, one that cannot write
// what it is sent, and one whose printer keeps a quarter inch free at every edge.
class TestCupsPrinting : public QObject {
    Q_OBJECT

    PrivateCupsd cupsd;
    AppState state;
    QDateTime started;

    void addQueue(const QString& name, const QString& device, const QString& driver)
    {
        QString output;
        QVERIFY2(cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"),
                                                      QStringLiteral("-v"), device, QStringLiteral("-P"), driver},
                           &output),
                 qPrintable(output));
    }

    void setDefault(const QString& name)
    {
        QString output;
        QVERIFY2(cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}, &output), qPrintable(output));
    }

    // Whatever printer was the default is gone, and no other became it.
    void removeTheDefault()
    {
        addQueue(QStringLiteral("Gone"), QStringLiteral("file:///dev/null"), kCupsPdfDriver);
        setDefault(QStringLiteral("Gone"));
        QString output;
        QVERIFY2(cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Gone")}, &output),
                 qPrintable(output));
    }

    // Prints blank invoices from the window; the texts the user was shown.
    QStringList printBlankInvoices(int count)
    {
        TmodPrintData service(state);
        state.printData = &service;
        const auto noService = qScopeGuard([this] { state.printData = nullptr; });
        SetBlankFormModes(state);
        TfrmManualInvoice window(state);
        window.show();
        window.findChild<QComboBox*>(QStringLiteral("cmbInvoiceType"))->setCurrentIndex(3);
        window.findChild<QSpinBox*>(QStringLiteral("SpinEditNumOfManualInvToPrint"))->setValue(count);
        ScopedPrompts prompts;
        window.findChild<QAction*>(QStringLiteral("tlbarbtnPrint"))->trigger();
        return prompts->texts();
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("cups-pdf writes its files as root: the print system tests run as root, as CI runs them");
        started = QDateTime::currentDateTime();
        const QString failure = cupsd.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // A user cups-pdf does not know: its files go to its anonymous spool, not to a
        // home folder.
        qputenv("CUPS_USER", "velmar-test");
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        const QString quarterInch = QStringLiteral(VELMAR_TEST_DATA_DIR "/printing/cups/quarter-inch-margins.ppd");
        addQueue(QStringLiteral("VelmarPDF"), QStringLiteral("cups-pdf:/"), kCupsPdfDriver);
        addQueue(QStringLiteral("Rejecting"), QStringLiteral("cups-pdf:/"), kCupsPdfDriver);
        QString output;
        QVERIFY2(cupsd.run(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("Out of paper"),
                                                         QStringLiteral("Rejecting")},
                           &output),
                 qPrintable(output));
        addQueue(QStringLiteral("Margins"), QStringLiteral("file://") + cupsd.folder() + QStringLiteral("/out/margins.pdf"),
                 quarterInch);
        // The daemon cannot open its output file, so the job stops there.
        addQueue(QStringLiteral("Broken"), QStringLiteral("file://") + cupsd.folder() + QStringLiteral("/missing/out.pdf"),
                 quarterInch);
    }

    void cleanupTestCase()
    {
        cupsd.stop();
        QDirIterator files(kCupsPdfAnonymousFolder, {QStringLiteral("*.pdf")}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            if (files.fileInfo().lastModified() >= started)
                QFile::remove(path);
        }
    }

    void init()
    {
        TestEnvironment::freshDatabase(state);
        SetCounter(1042);
        TrecInvHeader& h = state.currentDocument.Header;
        h = TrecInvHeader{};
        h.InvName = QStringLiteral("Invoice");
        h.InvNumber = 1042;
        h.InvDate = QStringLiteral("3/1/2011");
        state.companySettings.CompanyData.CompName = QStringLiteral("Harbor Painting");
        setDefault(QStringLiteral("VelmarPDF"));
    }

    void jobsArriveUnderTheirNamesWithTheirPages_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("jobName");
        QTest::newRow("invoice with contract and warranty") << "invoice" << "Invoice 1042";
        QTest::newRow("price sheet list") << "list" << "Price Sheet List";
        QTest::newRow("blank form") << "blank form" << "Invoice 1042";
    }
    void jobsArriveUnderTheirNamesWithTheirPages()
    {
        QFETCH(QString, what);
        QFETCH(QString, jobName);
        const int jobsBefore = int(cupsd.jobs().size());
        int pages = 1;
        if (what == QLatin1String("blank form")) {
            QCOMPARE(printBlankInvoices(1), QStringList());
            QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader WHERE intInvNumber = 1042;")), 1);
            QCOMPARE(ReadDocumentCounter(), 1043);
        } else {
            const int mode = what == QLatin1String("invoice") ? 1 : 2;
            TableFeed feed(FeedColumnNames(FeedNames::PriceSheet),
                           std::vector<QStringList>(60, {"Wall paint", "$1.00", "$2.00"}));
            state.listFeed = &feed;
            const auto noFeed = qScopeGuard([this] { state.listFeed = nullptr; });
            state.currentDocument.Header.PrintContract = true;
            state.currentDocument.Header.PrintWarranty = true;
            state.windowMode = mode;
            pages = int(PrintTest::Run(state, mode).pages.size());
            QVERIFY(pages >= 2);
            TmodPrintData service(state);
            ScopedPrompts prompts;
            QVERIFY(service.pPrint());
            QCOMPARE(prompts->texts(), QStringList());
        }
        const PrivateCupsd::Job job = cupsd.finishedNewestJob(60);
        QCOMPARE(cupsd.jobs().size(), jobsBefore + 1);
        QCOMPARE(job.name, jobName);
        QCOMPARE(job.state, kCompleted);
        QCOMPARE(job.pages, pages);
    }

    void refusalsSayWhyAndSaveNothing_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("message");
        QTest::newRow("queue rejecting jobs")
            << "rejecting" << "The printer \"Rejecting\" is not accepting jobs: Out of paper. Nothing was printed.";
        QTest::newRow("print service stopped")
            << "stopped" << "The print service is not answering. Nothing was printed.";
        QTest::newRow("no default printer") << "no default" << "No default printer is set up. Nothing was printed.";
        QTest::newRow("print service not running")
            << "not running" << "The print service is not running. Nothing was printed.";
        QTest::newRow("printer that cannot write the job")
            << "broken" << "The printer \"Broken\" did not print \"Invoice 1042\": the job was stopped.";
    }
    void refusalsSayWhyAndSaveNothing()
    {
        QFETCH(QString, setting);
        QFETCH(QString, message);
        const int jobsBefore = int(cupsd.jobs().size());
        const QByteArray server = qgetenv("CUPS_SERVER");
        const auto restore = qScopeGuard([this, server] {
            cupsd.resume();
            qputenv("CUPS_SERVER", server);
        });
        if (setting == QLatin1String("rejecting"))
            setDefault(QStringLiteral("Rejecting"));
        else if (setting == QLatin1String("broken"))
            setDefault(QStringLiteral("Broken"));
        else if (setting == QLatin1String("no default"))
            removeTheDefault();
        else if (setting == QLatin1String("not running"))
            qputenv("CUPS_SERVER", QFile::encodeName(cupsd.folder() + QStringLiteral("/nothing-listens.sock")));
        else if (setting == QLatin1String("stopped"))
            cupsd.pause();

        // The window is served while the print system keeps it waiting.
        int served = 0;
        QTimer tick;
        tick.setInterval(50);
        connect(&tick, &QTimer::timeout, [&served] { ++served; });
        tick.start();
        QElapsedTimer clock;
        clock.start();
        const QStringList shown = printBlankInvoices(2);
        const qint64 waited = clock.elapsed();
        tick.stop();

        QCOMPARE(shown, QStringList{message});
        // A few seconds, not the minute a stalled look-up used to take.
        QVERIFY2(waited < 20000, qPrintable(QString::number(waited)));
        if (setting == QLatin1String("stopped"))
            QVERIFY2(served >= waited / 50 / 2, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(served).arg(waited)));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader;")), 0);
        QCOMPARE(ReadDocumentCounter(), 1042);
        cupsd.resume();
        // Only the job the broken printer could not write reached a queue, and it was
        // cancelled rather than left to print later.
        const QList<PrivateCupsd::Job> jobs = cupsd.jobs();
        const int expectedJobs = jobsBefore + (setting == QLatin1String("broken") ? 1 : 0);
        QCOMPARE(jobs.size(), expectedJobs);
        if (setting == QLatin1String("broken"))
            QCOMPARE(jobs.back().state, 7);
    }

    void pagesShrinkToThePrintersPrintableArea()
    {
        setDefault(QStringLiteral("Margins"));
        state.windowMode = 1;
        TmodPrintData service(state);
        const QString reference = cupsd.folder() + QStringLiteral("/out/reference.pdf");
        service.pCreatePDFFile(reference);
        ScopedPrompts prompts;
        QVERIFY(service.pPrint());
        QCOMPARE(prompts->texts(), QStringList());
        QCOMPARE(cupsd.finishedNewestJob(60).state, kCompleted);

        const QList<PrintTest::PdfWord> printed = PrintTest::PdfWords(cupsd.folder() + QStringLiteral("/out/margins.pdf"));
        const QList<PrintTest::PdfWord> unscaled = PrintTest::PdfWords(reference);
        QVERIFY(!printed.isEmpty());
        QCOMPARE(printed.size(), unscaled.size());
        // Letter paper, 612 by 792 points; the printer keeps 18 points free at each edge
        // (give or take what rounding leaves).
        const QRectF printable = QRectF(18, 18, 612 - 36, 792 - 36).adjusted(-0.01, -0.01, 0.01, 0.01);
        double top = 792;
        for (const PrintTest::PdfWord& word : printed) {
            QVERIFY2(printable.contains(word.box), qPrintable(word.text));
            top = std::min(top, word.box.top());
        }
        const auto [scale, worst] = ScaleAboutCentre(unscaled, printed, QPointF(306, 396));
        // Shrunk about the centre of the page, just enough for the top line to clear
        // the top margin.
        QVERIFY2(worst < 0.5, qPrintable(QString::number(worst)));
        QVERIFY2(scale > 0.96 && scale < 0.99, qPrintable(QString::number(scale)));
        QVERIFY2(top < 20, qPrintable(QString::number(top)));
    }
};

VELMAR_TEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
