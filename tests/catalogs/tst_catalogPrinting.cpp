/*
 * Prints and previews the catalog windows through a TmodPrintData whose queue writes each job to a
 * numbered PDF in a temporary directory. The PDF is then read back as text with the external
 * pdftotext tool. init builds a fresh database and a new print module for every test and hooks the
 * module into AppState. cleanup unhooks it before destroying it, so the state is not left pointing
 * at a freed module. Tests check the number of jobs written, the printed text and its row order,
 * and that the print actions stay disabled while a row is being edited.
 */
#include "documents/AppState.h"
#include "catalogs/CustomerStore.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "catalogs/gui/TfrmPriceVelmar.h"
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TmodPrintData.h"
#include "support/FilePrintQueue.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "CatalogTestHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

// The customer list and the price list printed and previewed from their windows.
class TestCatalogPrinting : public QObject {
    Q_OBJECT

    AppState m_state;
    // Holds the job files. By default QTemporaryDir deletes the directory when it is destroyed.
    QTemporaryDir m_output;
    // Jobs written so far. The queue callback increments it before building the name, so the first
    // job is job1.pdf.
    int m_jobs = 0;
    std::unique_ptr<TmodPrintData> m_printData;

    QString jobPath(int job) const { return m_output.filePath(QStringLiteral("job%1.pdf").arg(job)); }

    static QString pdfText(const QString& path)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // Returns empty text if pdftotext cannot run, takes longer than 30 seconds or exits
        // non-zero. The content checks then fail, and QVERIFY2 prints the empty text.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        // -layout keeps table columns on one line, and "-" sends the text to standard output.
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // The lines of the printed text holding one of the needles, in printed order.
    static QStringList linesWith(const QString& text, const QStringList& needles)
    {
        QStringList found;
        // Adds the needle once for each matching line, so the result shows the printed order. A
        // line holding two needles yields both.
        for (const QString& line : text.split(QLatin1Char('\n')))
            for (const QString& needle : needles)
                if (line.contains(needle))
                    found << needle;
        return found;
    }

private slots:
    void init()
    {
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
        m_jobs = 0;
        m_printData = std::make_unique<TmodPrintData>(m_state);
        // The queue asks this callback for an output path for each job it prints.
        m_printData->printQueue = FilePrintQueue::make([this](int) { return jobPath(++m_jobs); });
        // AppState only borrows the module; m_printData keeps ownership.
        m_state.printData = m_printData.get();
    }

    void cleanup()
    {
        // Unhooked first so nothing reads the pointer while the module is being destroyed.
        m_state.printData = nullptr;
        m_printData.reset();
    }

    void theCustomerListPrintsAsFiltered()
    {
        TrecCustomer springfield;
        springfield.FirstName = QStringLiteral("Ann");
        springfield.LastName = QStringLiteral("Dobbs");
        springfield.City = QStringLiteral("Springfield");
        springfield.State = QStringLiteral("IL");
        springfield.ZipCode = QStringLiteral("62701");
        springfield.TaxExemptNumber = QStringLiteral("12-345");
        // Adds a fourth customer to those the fresh database is expected to hold (John Doe, Jane
        // Doe, Joe Blow).
        SaveCustomer(springfield);

        ScopedPrompts prompts;
        m_state.windowMode = 3;
        TfrmCustomer window(m_state);
        window.show();
        QVERIFY(action(window, "actPrint")->isEnabled());
        QVERIFY(action(window, "actPrintPreview")->isEnabled());
        // Searching last names for "do" should keep Doe and Dobbs and drop Blow from the printed
        // list.
        window.findChild<QComboBox*>(QStringLiteral("cmboCustSearch"))->setCurrentIndex(int(CustomerSearch::LastName));
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtCustSearch")), QStringLiteral("do"));
        action(window, "actPrint")->trigger();
        QCOMPARE(m_jobs, 1);
        QVERIFY(prompts->shown.empty());

        const QString text = pdfText(jobPath(1));
        QVERIFY2(text.contains(QStringLiteral("Customer List")), qPrintable(text));
        // Only the filtered customers print, in the order shown here.
        QCOMPARE(linesWith(text, {"John Doe", "Jane Doe", "Ann Dobbs", "Joe Blow"}),
                 (QStringList{"John Doe", "Jane Doe", "Ann Dobbs"}));
        // The address prints as "City,State Zip". The tax lines cover the new customer and a
        // database customer flagged tax exempt.
        QVERIFY(text.contains(QStringLiteral("Springfield,IL 62701")));
        QVERIFY(text.contains(QStringLiteral("Tax Number: 12-345")));
        QVERIFY(text.contains(QStringLiteral("Tax Exempt, Tax Number: 1414141")));
    }

    void theCustomerListPreviews()
    {
        ScopedPrompts prompts;
        m_state.windowMode = 3;
        TfrmCustomer window(m_state);
        window.show();
        QString caption;
        // Uses the same timer technique as the dispatch test to read the preview's title and close
        // it.
        QTimer::singleShot(0, [&] {
            QWidget* preview = QApplication::activeModalWidget();
            if (!qobject_cast<TfrmPrntPreview*>(preview))
                return;
            caption = preview->windowTitle();
            preview->close();
        });
        action(window, "actPrintPreview")->trigger();
        QCOMPARE(caption, QStringLiteral("Preview Customer List"));
        // A preview writes no print job.
        QCOMPARE(m_jobs, 0);
        QVERIFY(window.isVisible());
    }

    void thePriceListPrintsItsTwentyTwoRows()
    {
        ScopedPrompts prompts;
        m_state.windowMode = 2;
        TfrmPriceVelmar window(m_state);
        window.show();
        QVERIFY(action(window, "actPrint")->isEnabled());
        action(window, "actPrint")->trigger();
        QCOMPARE(m_jobs, 1);

        const QString text = pdfText(jobPath(1));
        QVERIFY2(text.contains(QStringLiteral("Price Sheet List")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Interior Painting - per SQFT")));
        QVERIFY(text.contains(QStringLiteral("Exterior Paint Window Frame/Trim - each")));
        // These services must not appear on the printed sheet.
        QVERIFY(!text.contains(QStringLiteral("Paint Closets")));
        QVERIFY(!text.contains(QStringLiteral("Wallpaper")));
        QVERIFY(text.contains(QStringLiteral("$28.35")));
        QVERIFY(text.contains(QStringLiteral("$6.88")));
        // Counts item rows by their unit suffix followed by the labor price. Exactly 22 rows are
        // expected.
        int itemLines = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.contains(QRegularExpression(QStringLiteral(" - (per SQFT|per LNFT|each)\\s+Labor: \\$"))))
                ++itemLines;
        QCOMPARE(itemLines, 22);
    }

    void printingWaitsForTheEditToEnd()
    {
        ScopedPrompts prompts;
        m_state.windowMode = 2;
        TfrmPriceVelmar window(m_state);
        window.show();
        QTreeView* list = window.findChild<QTreeView*>(QStringLiteral("lstPrice"));
        const QModelIndex first = list->model()->index(0, 0);
        // Clicking the first row starts an edit. Printing stays disabled until actCancel ends the
        // edit.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        QVERIFY(!action(window, "actPrint")->isEnabled());
        QVERIFY(!action(window, "actPrintPreview")->isEnabled());
        action(window, "actCancel")->trigger();
        QVERIFY(action(window, "actPrint")->isEnabled());
    }
};

VELMAR_TEST_MAIN(TestCatalogPrinting)
#include "tst_catalogPrinting.moc"
