/*
 * Tests the recurring invoice run: RunRecurringInvoices copies each invoice marked recurring into
 * a new invoice, numbered from the document counter and dated on the clock's day, shows a preview
 * of each copy through RecurringRunSteps, and records the date of the run. The clock is pinned to
 * runMoment in init and released in cleanup, so every run happens on the same day. saveTemplates
 * stores two recurring invoices, a plain invoice and an estimate carrying the recurring flag, and
 * sets the counter to 510. The tests follow a full run, an empty list, month totals, a failure
 * part way through, a run after printing blank forms, and the main window button that starts a
 * run.
 */
#include "platform/Clock.h"
#include "app/gui/TfrmMain.h"
#include "maintenance/RecurringRun.h"
#include "maintenance/RecurringStatus.h"
#include "data/DataFeed.h"
#include "printing/InvoiceData.h"
#include "printing/ManualForms.h"
#include "printing/PrintRequest.h"
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TmodPrintData.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "MaintenanceFixtures.h"

#include <QLabel>
#include <QPushButton>

using namespace MaintenanceFixture;

class TestRecurring : public QObject {
    Q_OBJECT

    AppState state;
    // The pinned moment of every run; today is its date written the way the date columns store it.
    const QDateTime runMoment{QDate(2026, 12, 10), QTime(9, 30)};
    const QString today = QStringLiteral("12/10/2026");

    // Recurring invoices 502 and 505 with their own dates and customers, counter at 510.
    void saveTemplates()
    {
        // 502 and 505 differ in dates, customers and companies, so each copy can be matched to its
        // own template.
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("1/5/2026"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), false, true, 2, QStringLiteral("Estimate 400")});
        Save(state, {QStringLiteral("Invoice"), 503});
        Save(state, {QStringLiteral("Estimate"), 504});
        Save(state, {QStringLiteral("Invoice"), 505, QStringLiteral("2/7/2026"), QStringLiteral("Bob Stone"),
                     QStringLiteral("Stone Realty"), false, true, 3});
        // A recurring flag on another kind is no recurring invoice.
        OpenDatabase().exec(QStringLiteral("UPDATE tblInvHeader SET strRecurring = '-1' WHERE intInvNumber = 504;"));
        // With the counter at 510, the copies become 510 and 511.
        SetCounter(510);
    }

private slots:
    void init()
    {
        TestEnvironment::freshDatabase(state);
        // The pinned clock makes the date of every copy and of the last run equal to today.
        SetClockForTesting(runMoment);
        state.printData = nullptr;
        state.windowMode = 0;
    }

    void cleanup()
    {
        // An empty QDateTime releases the clock, so later tests see real time again.
        SetClockForTesting(QDateTime());
    }

    void runIssuesEachRecurringInvoiceAnew()
    {
        saveTemplates();
        // Only rows below 510 are captured, that is, the templates as they were before the run.
        const QStringList templates = Dump(QStringLiteral("tblInvHeader"), QStringLiteral("WHERE intInvNumber < 510"));
        const QStringList templateSheets = Dump(QStringLiteral("tblInvData"));
        QStringList previews;
        QStringList numbersDuringRun;
        QStringList numbers;
        RecurringRunSteps steps;
        // Runs once for each copy while it is the current document; it records the preview caption
        // and what numbers holds at that moment.
        steps.showPreview = [&] {
            QCOMPARE(state.windowMode, 1);
            previews << PreviewCaption(state, state.windowMode);
            numbersDuringRun = numbers;
        };
        // The run returns the date it recorded as the last run.
        QCOMPARE(RunRecurringInvoices(state, numbers, steps), today);

        QCOMPARE(previews, (QStringList{QStringLiteral("Preview Invoice 510"), QStringLiteral("Preview Invoice 511")}));
        // During the run numbers holds the template numbers, in order; by the end it has been
        // emptied.
        QCOMPARE(numbersDuringRun, (QStringList{QStringLiteral("502"), QStringLiteral("505")}));
        QVERIFY(numbers.isEmpty());
        // Two copies take 510 and 511, leaving the counter at 512.
        QCOMPARE(ReadDocumentCounter(), 512);
        const struct {
            int copy, source;
            QString customer;
        } expected[] = {{510, 502, QStringLiteral("Jane Doe")}, {511, 505, QStringLiteral("Bob Stone")}};
        for (const auto& e : expected) {
            QCOMPARE(Column(e.copy, QStringLiteral("strInvName")), QStringLiteral("Invoice"));
            // A copy is a plain invoice: it is not recurring itself and carries today's date.
            QCOMPARE(Column(e.copy, QStringLiteral("strRecurring")), QStringLiteral("0"));
            QCOMPARE(Column(e.copy, QStringLiteral("strInvDate")), today);
            QCOMPARE(Column(e.copy, QStringLiteral("strCustFullName")), e.customer);
            QCOMPARE(Column(e.copy, QStringLiteral("strFromInvNameNumber")),
                     Column(e.source, QStringLiteral("strFromInvNameNumber")));
            QCOMPARE(Column(e.copy, QStringLiteral("strInvTotal")), Column(e.source, QStringLiteral("strInvTotal")));
            QCOMPARE(Column(e.copy, QStringLiteral("strInvNotes")), QStringLiteral("Two coats\r\nof white"));
            QCOMPARE(SheetNames(e.copy), SheetNames(e.source));
            // Each copy gets its own 27 saved price rows under its new number.
            QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblSavedPrices WHERE intPrcItemInvNum = ?;"), {e.copy}), 27);
        }
        // The estimate with a recurring flag was neither changed nor copied: four templates plus
        // two copies make six headers.
        QCOMPARE(Column(504, QStringLiteral("strInvName")), QStringLiteral("Estimate"));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader;")), 6);
        // The templates stay as they were, still on the list.
        QCOMPARE(Dump(QStringLiteral("tblInvHeader"), QStringLiteral("WHERE intInvNumber < 510")), templates);
        QCOMPARE(Dump(QStringLiteral("tblInvData"), QStringLiteral("WHERE intInvNumber < 510")), templateSheets);
        // The two templates are still recurring, ready for the next run.
        QCOMPARE(CountRecurringInvoices(), 2);
        QCOMPARE(ReadRecurringLastPrinted(), today);
    }

    // Only an estimate carries the flag, so there is no recurring invoice to copy.
    void nothingOnTheListDoesNothing()
    {
        Save(state, {QStringLiteral("Estimate"), 502});
        OpenDatabase().exec(QStringLiteral("UPDATE tblInvHeader SET strRecurring = '-1';"));
        QStringList numbers;
        int previews = 0;
        // The braces fill showPreview with a counter and leave the save step empty.
        QCOMPARE(RunRecurringInvoices(state, numbers, {[&] { ++previews; }, {}}), QString());
        QCOMPARE(previews, 0);
        // With nothing copied, the counter is not moved.
        QCOMPARE(ReadDocumentCounter(), 503);
        // With nothing copied, the last run date is not recorded either; the leading space is part
        // of the stored text.
        QCOMPARE(ReadRecurringLastPrinted(), QStringLiteral(" Never"));
    }

    // The template is dated in January and saved paid.
    void aPaidTemplatesCopyCountsInTheRunsMonth()
    {
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("1/5/2026"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), true});
        OpenDatabase().exec(QStringLiteral("UPDATE tblInvHeader SET strRecurring = '-1';"));
        const double january = MonthLabor(2026, 1);
        QVERIFY(january > 0);
        QStringList numbers;
        RunRecurringInvoices(state, numbers, {});
        QCOMPARE(MonthLabor(2026, 1), january);
        // The copy's labor is counted in December, the month of the run, while January keeps only
        // the template's.
        QCOMPARE(MonthLabor(2026, 12), january);
    }

    void anErrorEndsTheRunKeepingWhatWasSaved()
    {
        saveTemplates();
        // The second template's sheet cannot be read.
        OpenDatabase().exec(QStringLiteral("UPDATE tblInvData SET intIntExt = 'x' WHERE intInvNumber = 505;"));
        QStringList numbers;
        // The error leaves the run as a ConversionError.
        QVERIFY_THROWS_EXCEPTION(ConversionError, RunRecurringInvoices(state, numbers, {}));
        QCOMPARE(Column(510, QStringLiteral("strCustFullName")), QStringLiteral("Jane Doe"));
        // The first copy, 510 from 502, stays saved, and the counter moved past it.
        QCOMPARE(ReadDocumentCounter(), 511);
        // A failed run does not record a last run date.
        QCOMPARE(ReadRecurringLastPrinted(), QStringLiteral(" Never"));
        // The template numbers are still listed, since the run ended before it emptied the list.
        QCOMPARE(numbers, (QStringList{QStringLiteral("502"), QStringLiteral("505")}));
    }

    void blankFormsThenARunSavesAndPrintsRealInvoices()
    {
        saveTemplates();
        // Puts the current document into blank form mode before the run.
        SetBlankFormModes(state);
        QVERIFY(state.currentDocument.Header.BlankForm);
        BlankFormChoice choice{QStringLiteral("Invoice"), QStringLiteral("Net 30"), 0, false};
        // One blank form is printed, and the mode is still on afterwards.
        QCOMPARE(PrintBlankForms(state, choice, 1, [] { return true; }), 1);
        QVERIFY(state.currentDocument.Header.BlankForm);

        QStringList progress;
        QList<int> descriptionRows;
        RecurringRunSteps steps;
        steps.showPreview = [&] {
            // Every copy is shown out of blank form mode, and its print request has description
            // rows to print.
            QVERIFY(!state.currentDocument.Header.BlankForm);
            const PrintRequest request = BuildPrintRequest(state, 1);
            descriptionRows << request.ownedFeeds.front()->rowCount();
        };
        // Replaces the save step so that the captions of the save progress can be recorded.
        steps.save = [&](CurrentDocument& document) {
            SaveDocument(document, {[&](const QString& caption) { progress << caption; }});
        };
        QStringList numbers;
        RunRecurringInvoices(state, numbers, steps);
        // The copies are numbered 511 and 512, one above a plain run, after the blank form print.
        QCOMPARE(progress, (QStringList{QStringLiteral("Saving Invoice 511..."), QStringLiteral("Saving Invoice 512...")}));
        QCOMPARE(descriptionRows.size(), 2);
        QVERIFY(descriptionRows[0] > 0 && descriptionRows[1] > 0);
        // The first copy, 511, has the same sheets as its template 502.
        QCOMPARE(SheetNames(511), SheetNames(502));
    }

    void mainWindowButtonRunsWithPreviews()
    {
        saveTemplates();
        TmodPrintData service(state);
        state.printData = &service;
        TfrmMain window(state);
        window.show();
        auto* button = window.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"));
        auto* label = window.findChild<QLabel*>(QStringLiteral("lblRecurringLastPrinted"));
        // The label shows the stored last run text before any run.
        QCOMPARE(label->text(), QStringLiteral(" Never"));
        QVERIFY(button->isEnabled());

        QStringList captions;
        std::function<void()> closePreview;
        // The button's click does not return while the previews are up, so this timer callback
        // looks for the modal preview every 10 ms and keeps going until two have been closed.
        closePreview = [&] {
            auto* preview = qobject_cast<TfrmPrntPreview*>(QApplication::activeModalWidget());
            // No preview yet: check again shortly.
            if (!preview) {
                QTimer::singleShot(10, closePreview);
                return;
            }
            captions << preview->windowTitle();
            preview->close();
            if (captions.size() < 2)
                QTimer::singleShot(10, closePreview);
        };
        QTimer::singleShot(10, closePreview);
        ScopedPrompts prompts;
        // Returns after the run, once both previews have been closed by the timer.
        button->click();
        QCOMPARE(captions, (QStringList{QStringLiteral("Preview Invoice 510"), QStringLiteral("Preview Invoice 511")}));
        QVERIFY(prompts->texts(QStringLiteral("error")).isEmpty());
        // The label is updated with the date of the run.
        QCOMPARE(label->text(), today);
        QVERIFY(button->isEnabled());
        QCOMPARE(ReadDocumentCounter(), 512);
        // The local service is about to be destroyed, so the pointer in state is cleared first.
        state.printData = nullptr;
    }
};

VELMAR_TEST_MAIN(TestRecurring)
#include "tst_recurring.moc"
