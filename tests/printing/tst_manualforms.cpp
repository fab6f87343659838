/*
 * Tests printing of blank manual forms, both through the TfrmManualInvoice window and through
 * PrintBlankForms directly. Each printed form is saved as a tblInvHeader row and moves the
 * document counter on by one. init gives every test a fresh database and a TmodPrintData whose
 * print queue writes job1.pdf, job2.pdf and so on into a temporary directory, and cleanup deletes
 * that service again. Tests find controls by object name, trigger the print action, and then check
 * the job texts, the saved rows, the counter and any prompts caught by ScopedPrompts.
 */
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "printing/ManualForms.h"
#include "printing/gui/TfrmManualInvoice.h"
#include "printing/gui/TmodPrintData.h"
#include "support/FilePrintQueue.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "PrintTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Reads one column of the header row with the given document number, as text. The column name is
// written into the SQL, and the number is bound.
QString Column(int number, const QString& column)
{
    Connection db = OpenDatabase();
    return db.exec(QStringLiteral("SELECT %1 FROM tblInvHeader WHERE intInvNumber = ?;").arg(column), {number})
        .columnText(0);
}

// Returns the first column of the query's first row as an integer, which suits the COUNT(*)
// queries the tests use.
qint64 Count(const QString& sql)
{
    Connection db = OpenDatabase();
    return db.exec(sql).columnInt(0);
}

// Sets the stored document counter. The number of the next blank form, as read by
// ReadDocumentCounter, follows from it.
void SetCounter(int number)
{
    OpenDatabase().exec(QStringLiteral("UPDATE tblCompanyInvData SET intInvNumber = ? WHERE intCompInvDataID = 1;"),
                        {number});
}

} // namespace

class TestManualForms : public QObject {
    Q_OBJECT

    AppState state;
    QTemporaryDir output;
    // Counts the file paths the queue has asked for. It is the number of jobs so far and also
    // numbers their files.
    int printedJobs = 0;
    TmodPrintData* service = nullptr;

    // A missing control stops the test with qFatal naming it, so no later line dereferences a null
    // pointer.
    template <class T>
    static T* Find(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing control %s", name);
        return found;
    }

    // Each time the queue asks for a file, the counter goes up first, so the first job writes
    // job1.pdf. The lambda ignores the int it is given.
    std::shared_ptr<FilePrintQueue> FilePrinter()
    {
        return FilePrintQueue::make([this](int) { return output.filePath(QStringLiteral("job%1.pdf").arg(++printedJobs)); });
    }

    // Reads back the text of the n-th job's PDF, counted from 1.
    QString Job(int n) { return PrintTest::PdfText(output.filePath(QStringLiteral("job%1.pdf").arg(n))); }

private slots:
    // The empty middle payment term must not appear in the window's list. Foot note 2 has a line
    // break inside it. SetBlankFormModes is called last, after the service and settings are in
    // place, and the first test checks what it leaves in state.
    void init()
    {
        TestEnvironment::freshDatabase(state);
        printedJobs = 0;
        service = new TmodPrintData(state);
        service->printQueue = FilePrinter();
        state.printData = service;
        state.companySettings.InvData.PaymentTerms = {QStringLiteral("Due upon receipt"), QString(),
                                                      QStringLiteral("Net 30")};
        state.companySettings.InvData.FootNotes[2] = QStringLiteral("All work guaranteed\r\nfor one year.");
        SetBlankFormModes(state);
    }

    // state.printData is cleared before the delete, so state never holds a pointer to a deleted
    // service.
    void cleanup()
    {
        state.printData = nullptr;
        delete service;
        service = nullptr;
    }

    void modesPrepareABlankNewDocument()
    {
        QCOMPARE(state.windowMode, 1);
        QVERIFY(state.currentDocument.Header.IsNew);
        QVERIFY(state.currentDocument.Header.BlankForm);
        // The blank document takes the number the counter will hand out next.
        QCOMPARE(state.currentDocument.Header.InvNumber, ReadDocumentCounter());
    }

    // The window opens on Estimate, the first of six fixed kinds. Its payment terms list is
    // editable and drops the empty term, and the foot notes list offers four choices, starting
    // with "No Foot Notes".
    void windowOpensOnEstimates()
    {
        TfrmManualInvoice window(state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Print Manual Forms"));
        auto* kinds = Find<QComboBox>(&window, "cmbInvoiceType");
        QCOMPARE(kinds->count(), 6);
        QCOMPARE(kinds->currentText(), QStringLiteral("Estimate"));
        QVERIFY(!kinds->isEditable());
        QCOMPARE(kinds->toolTip(), QStringLiteral("Select Invoice Type"));
        auto* terms = Find<QComboBox>(&window, "cmbPaymentTerms");
        QVERIFY(terms->isEditable());
        QStringList termItems;
        for (int i = 0; i < terms->count(); ++i)
            termItems << terms->itemText(i);
        QCOMPARE(termItems, (QStringList{QStringLiteral("Due upon receipt"), QStringLiteral("Net 30")}));
        QCOMPARE(terms->toolTip(), QStringLiteral("Select a Payment Term"));
        auto* notes = Find<QComboBox>(&window, "cmbFootNotes");
        QCOMPARE(notes->currentText(), QStringLiteral("No Foot Notes"));
        QCOMPARE(notes->count(), 4);
        QCOMPARE(notes->toolTip(), QStringLiteral("Select Invoice Foot Notes"));
        auto* signature = Find<QCheckBox>(&window, "ckbxAddSignatureLine");
        QCOMPARE(signature->text(), QStringLiteral("Add Signature Line"));
        QCOMPARE(signature->toolTip(), QStringLiteral("Add a signature line"));
        QCOMPARE(Find<QLabel>(&window, "lblNumOfInvToPrint")->text(), QStringLiteral("Number of Estimates to print"));
        auto* spin = Find<QSpinBox>(&window, "SpinEditNumOfManualInvToPrint");
        QCOMPARE(spin->toolTip(), QStringLiteral("Select number of Estimates to print"));
        QCOMPARE(spin->value(), 1);
        // The tool tips also name the commands' keys.
        QCOMPARE(Find<QAction>(&window, "tlbarbtnPrint")->statusTip(), QStringLiteral("Print Manual Forms"));
        // The tool tip adds the platform's native text for the shortcut in parentheses, so it
        // differs from system to system.
        QCOMPARE(Find<QAction>(&window, "tlbarbtnPrint")->toolTip(),
                 QStringLiteral("Print Manual Forms (") + QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText) + ')');
        QCOMPARE(Find<QAction>(&window, "tlbtnClose")->statusTip(), QStringLiteral("Close"));
        QCOMPARE(Find<QAction>(&window, "tlbtnClose")->toolTip(),
                 QStringLiteral("Close (") + QKeySequence(QKeySequence::Close).toString(QKeySequence::NativeText) + ')');
    }

    // The spinner's text is read-only, so typed digits do nothing. It cannot go below 1, and
    // thirty steps up stop at 25.
    void spinnerStaysWithinOneToTwentyFive()
    {
        TfrmManualInvoice window(state);
        window.show();
        auto* spin = Find<QSpinBox>(&window, "SpinEditNumOfManualInvToPrint");
        QVERIFY(spin->findChild<QLineEdit*>()->isReadOnly());
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Down);
        QCOMPARE(spin->value(), 1);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(spin->value(), 25);
        QTest::keyClicks(spin, QStringLiteral("3"));
        QCOMPARE(spin->value(), 25);
    }

    void kindChangesLabelAndHint_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("work order") << 1 << "Number of Work Orders to print";
        QTest::newRow("past due") << 5 << "Number of Past Dues to print";
    }
    void kindChangesLabelAndHint()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        TfrmManualInvoice window(state);
        window.show();
        Find<QComboBox>(&window, "cmbInvoiceType")->setCurrentIndex(kind);
        QCOMPARE(Find<QLabel>(&window, "lblNumOfInvToPrint")->text(), label);
        // The spinner's hint is "Select " plus the label with its first letter in lower case, for
        // example "Select number of Past Dues to print".
        QCOMPARE(Find<QSpinBox>(&window, "SpinEditNumOfManualInvToPrint")->toolTip(),
                 QStringLiteral("Select ") + label.mid(0, 1).toLower() + label.mid(1));
    }

    // Prints three Invoices, kind index 3, with a typed payment term, starting from counter 1042.
    // The whileTaking hook runs during the job and records that the print action was disabled
    // then. After the run the action is enabled again, the window is still open, and no prompt was
    // shown.
    void threeInvoicesAreThreeJobsAndThreeSavedForms()
    {
        SetCounter(1042);
        TfrmManualInvoice window(state);
        window.show();
        Find<QComboBox>(&window, "cmbInvoiceType")->setCurrentIndex(3);
        Find<QComboBox>(&window, "cmbPaymentTerms")->setEditText(QStringLiteral("Half now, half on completion"));
        Find<QSpinBox>(&window, "SpinEditNumOfManualInvToPrint")->setValue(3);
        bool disabledWhilePrinting = false;
        auto queue = FilePrinter();
        queue->whileTaking = [&] {
            disabledWhilePrinting = !Find<QAction>(&window, "tlbarbtnPrint")->isEnabled();
        };
        service->printQueue = queue;
        ScopedPrompts prompts;
        Find<QAction>(&window, "tlbarbtnPrint")->trigger();
        QVERIFY(prompts->shown.empty());
        QVERIFY(disabledWhilePrinting);
        QVERIFY(Find<QAction>(&window, "tlbarbtnPrint")->isEnabled());
        QVERIFY(window.isVisible());
        QCOMPARE(printedJobs, 3);
        // Each form has its own number from 1042 to 1044, a blank date line and the typed term,
        // and its saved header has no customer name.
        for (int n = 0; n < 3; ++n) {
            const QString text = Job(n + 1);
            QVERIFY2(text.contains(QStringLiteral("Invoice %1").arg(1042 + n)), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Date:____/____/________")));
            QVERIFY(text.contains(QStringLiteral("Half now, half on completion")));
            QCOMPARE(Column(1042 + n, QStringLiteral("strInvName")), QStringLiteral("Invoice"));
            QCOMPARE(Column(1042 + n, QStringLiteral("strInvDate")), QStringLiteral("Date:____/____/________"));
            QCOMPARE(Column(1042 + n, QStringLiteral("strCustPymntTerms")), QStringLiteral("Half now, half on completion"));
            QCOMPARE(Column(1042 + n, QStringLiteral("strCustFullName")), QString());
        }
        // Three saved forms move the counter from 1042 to 1045. No line-item or report rows are
        // written.
        QCOMPARE(ReadDocumentCounter(), 1045);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvData;")), 0);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblReport;")), 0);
    }

    void aBlankFormOfEveryKindIsSaved_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : DocumentType::Names())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    // Prints one blank form of each document kind through the service's pPrint. It returns 1,
    // saves the kind with strPaidInFull "0", moves the counter on by one, and prints the kind's
    // "Total" label with no dollar amount.
    void aBlankFormOfEveryKindIsSaved()
    {
        QFETCH(QString, kind);
        const int number = ReadDocumentCounter();
        BlankFormChoice choice{kind, QStringLiteral("Net 30"), 0, true};
        QCOMPARE(PrintBlankForms(state, choice, 1, [this] { return service->pPrint(); }), 1);
        QCOMPARE(Column(number, QStringLiteral("strInvName")), kind);
        QCOMPARE(Column(number, QStringLiteral("strPaidInFull")), QStringLiteral("0"));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblReport;")), 0);
        QCOMPARE(ReadDocumentCounter(), number + 1);
        const QString text = Job(1);
        QVERIFY2(text.contains(kind + QLatin1Char(' ') + QString::number(number)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Date:____/____/________")));
        QVERIFY(text.contains(kind + QStringLiteral(" Total")));
        QVERIFY2(!text.contains(QLatin1Char('$')), qPrintable(text));
    }

    void aFormIsSavedOnlyWhenItPrinted_data()
    {
        QTest::addColumn<int>("printerState");
        QTest::addColumn<int>("failingJob"); // the first job the printer does not print; 0 none
        QTest::addColumn<int>("saved");
        QTest::addColumn<QString>("message");
        using State = PrinterStatus::State;
        QTest::newRow("no default printer") << int(State::NoDefaultPrinter) << 0 << 0
                                            << "No default printer is set up. Nothing was printed.";
        QTest::newRow("print service not answering") << int(State::NotAnswering) << 0 << 0
                                                     << "The print service is not answering. Nothing was printed.";
        QTest::newRow("printer not accepting jobs")
            << int(State::NotAccepting) << 0 << 0
            << "The printer \"File\" is not accepting jobs: Rejecting Jobs. Nothing was printed.";
        QTest::newRow("first job refused")
            << int(State::Ready) << 1 << 0
            << "The printer \"File\" refused \"Invoice 1042\": The printer or class is not accepting jobs. Nothing was printed.";
        QTest::newRow("second job aborted")
            << int(State::Ready) << 2 << 1 << "The printer \"File\" did not print \"Invoice 1043\": Filter failed.";
    }
    // Tries to print three Invoices from counter 1042 while the printer or a job fails. Exactly
    // one prompt must show the expected message. The number of printed files, saved header rows
    // and counter steps must all equal saved.
    void aFormIsSavedOnlyWhenItPrinted()
    {
        QFETCH(int, printerState);
        QFETCH(int, failingJob);
        QFETCH(int, saved);
        QFETCH(QString, message);
        SetCounter(1042);
        auto queue = FilePrinter();
        queue->printer.state = PrinterStatus::State(printerState);
        queue->printer.reason = QStringLiteral("Rejecting Jobs");
        // Jobs other than failingJob get the default outcome. Job 1 fails as refused and any later
        // job as failed, each with its own reason.
        queue->answer = [failingJob](int job) {
            JobOutcome outcome;
            if (job == failingJob) {
                outcome.state = job == 1 ? JobOutcome::State::Refused : JobOutcome::State::Failed;
                outcome.reason = job == 1 ? QStringLiteral("The printer or class is not accepting jobs.")
                                          : QStringLiteral("Filter failed");
            }
            return outcome;
        };
        service->printQueue = queue;
        TfrmManualInvoice window(state);
        window.show();
        Find<QComboBox>(&window, "cmbInvoiceType")->setCurrentIndex(3);
        Find<QSpinBox>(&window, "SpinEditNumOfManualInvToPrint")->setValue(3);
        ScopedPrompts prompts;
        Find<QAction>(&window, "tlbarbtnPrint")->trigger();
        QCOMPARE(prompts->texts(), QStringList{message});
        // The run ends at the form that did not print, before its save.
        QCOMPARE(printedJobs, saved);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader;")), saved);
        QCOMPARE(ReadDocumentCounter(), 1042 + saved);
        QVERIFY(Find<QAction>(&window, "tlbarbtnPrint")->isEnabled());
    }

    // The callback reports success on its first call and failure on its second. So one form is
    // saved, the counter reaches 1043, and the third form is never tried.
    void aFailedJobEndsTheRunBeforeItsSave()
    {
        SetCounter(1042);
        int calls = 0;
        const BlankFormChoice choice{QStringLiteral("Invoice"), QString(), 0, false};
        QCOMPARE(PrintBlankForms(state, choice, 3, [&] { return ++calls < 2; }), 1);
        QCOMPARE(calls, 2);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader;")), 1);
        QCOMPARE(ReadDocumentCounter(), 1043);
    }

    void chosenFootNotePrints_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("printed");
        QTest::newRow("foot note 2") << 2 << true;
        QTest::newRow("no foot notes") << 0 << false;
    }
    // Foot note index 2 prints its stored text, while index 0 prints none. In both cases the
    // chosen index is saved as intInvFootNotes.
    void chosenFootNotePrints()
    {
        QFETCH(int, choice);
        QFETCH(bool, printed);
        const int number = ReadDocumentCounter();
        TfrmManualInvoice window(state);
        window.show();
        Find<QComboBox>(&window, "cmbFootNotes")->setCurrentIndex(choice);
        Find<QAction>(&window, "tlbarbtnPrint")->trigger();
        QCOMPARE(printedJobs, 1);
        QCOMPARE(Job(1).contains(QStringLiteral("All work guaranteed")), printed);
        QCOMPARE(Column(number, QStringLiteral("intInvFootNotes")), QString::number(choice));
    }
};

VELMAR_TEST_MAIN(TestManualForms)
#include "tst_manualforms.moc"
