/*
 * The print service turns the request for the current window mode into laid-out pages, then
 * previews them, prints them on the default printer, or writes them to a PDF file. Printing asks
 * the print queue twice off the window thread, first for the default printer and then to take the
 * job. Each call has its own time limit and runs behind an application-modal status window.
 * Problems from either step are turned into text and shown as a message. The preview calls this
 * print path, and the e-mail path, with the window mode switched back to the one the preview was
 * built for.
 */
#include "printing/gui/TmodPrintData.h"

#include "documents/AppState.h"
#include "documents/DocumentEmail.h"
#include "platform/PromptService.h"
#include "printing/CupsPrintQueue.h"
#include "printing/InvoiceData.h"
#include "printing/PdfOutput.h"
#include "printing/PrintableArea.h"
#include "printing/gui/PrintSystemWait.h"
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TfrmReportStatus.h"

namespace {

using namespace std::chrono_literals;

// TfrmReportStatus replaces %p in these lines with the page number.
const QString kGeneratingLine = QStringLiteral("Generating page %p");
const QString kPrintingLine = QStringLiteral("Printing page %p");
const QString kWaitingLine = QStringLiteral("Waiting for the print service...");
// The document window mode: it is used for PDF files, and it is the mode in which the preview
// offers e-mail.
constexpr int kDocumentMode = 1;
// The CUPS queue gives up by itself after a few seconds; these only guard against a
// call that never returns.
constexpr auto kPrinterPatience = 6s;
constexpr auto kJobPatience = 12s;

// Display pages are measured in kUnitsPerInch units. The printer is asked with the size of the
// first page, in inches.
QSizeF PageSizeInInches(const DisplayPage& page)
{
    return QSizeF(page.size.width() / double(kUnitsPerInch), page.size.height() / double(kUnitsPerInch));
}

} // namespace

TmodPrintData::TmodPrintData(AppState& state, QWidget* window)
    : QObject(window), printQueue(std::make_shared<CupsPrintQueue>()), m_state(state), m_window(window)
{
    setObjectName(QStringLiteral("modPrintData"));
}

TmodPrintData::~TmodPrintData() = default;

void TmodPrintData::pSetInvoiceData(ReportLayout& layout)
{
    SetInvoiceData(layout, m_state.currentDocument, m_state.companySettings);
}

void TmodPrintData::pSetPlannerData(ReportLayout& layout)
{
    SetPlannerData(layout, plannerInfo);
}

void TmodPrintData::pSetContractData(ReportLayout& layout)
{
    SetContractData(layout);
}

void TmodPrintData::pSetWarrantyData(ReportLayout& layout)
{
    SetWarrantyData(layout);
}

void TmodPrintData::pSetTaxSalesData(ReportLayout& layout)
{
    SetTaxSalesData(layout, taxSalesInfo);
}

PrintRequest TmodPrintData::buildRequest(int windowMode)
{
    return BuildPrintRequest(m_state, windowMode, plannerInfo, taxSalesInfo);
}

DisplayDocument TmodPrintData::generate(const PrintRequest& request)
{
    // Shown without modality and updated page by page; it closes when it goes out of scope as
    // generate returns.
    TfrmReportStatus status(kGeneratingLine, m_window);
    status.show();
    return RunReports(request.runs, [&status](int page) { status.showPage(page); });
}

bool TmodPrintData::pPrint()
{
    const PrintRequest request = buildRequest(m_state.windowMode);
    if (request.empty())
        return false;
    // Laid out without a status window. An empty request, or a run that yields no pages, prints
    // nothing and returns false without a message.
    const DisplayDocument pages = RunReports(request.runs);
    if (pages.pages.empty())
        return false;

    // Modal while the print system is asked: the windows behind keep painting but take
    // no input until the job is through.
    TfrmReportStatus status(kPrintingLine, m_window);
    status.setWindowModality(Qt::ApplicationModal);
    status.showLine(kWaitingLine);
    status.show();
    // The detached threads take their own copies of the queue pointer, the page size, the printer
    // and the job, because a thread that outlives its patience keeps running after this function
    // returns.
    const std::shared_ptr<PrintQueue> queue = printQueue;
    const QSizeF pageSize = PageSizeInInches(pages.pages.front());
    PrinterStatus printer;
    if (const auto found = RunOffTheWindowThread<PrinterStatus>(
            [queue, pageSize] { return queue->defaultPrinter(pageSize); }, kPrinterPatience))
        printer = *found;
    else
        printer.state = PrinterStatus::State::NotAnswering;
    if (const QString problem = PrinterProblemText(printer); !problem.isEmpty()) {
        // Hidden first so that the modal status window does not cover the message.
        status.hide();
        ShowInfo(problem);
        return false;
    }

    PrintJob job;
    job.title = request.jobName;
    // The pages are fitted against the printer's minimum margins, and the status line counts the
    // pages as they go into the PDF.
    job.pdf = PrintJobPdf(pages, request.jobName, FitToPrintableArea(pages, printer.minimumMargins),
                          [&status](int page) { status.showPage(page); });
    // The status returns to the waiting line once the PDF is built, while the queue takes the job.
    status.showLine(kWaitingLine);
    JobOutcome outcome;
    if (const auto done = RunOffTheWindowThread<JobOutcome>(
            [queue, printer, job] { return queue->print(printer, job); }, kJobPatience))
        outcome = *done;
    else
        outcome.state = JobOutcome::State::NotAnswering;
    status.hide();
    if (const QString problem = JobProblemText(printer, job, outcome); !problem.isEmpty()) {
        ShowInfo(problem);
        return false;
    }
    return true;
}

void TmodPrintData::pPrintPreview()
{
    const int windowMode = m_state.windowMode;
    const PrintRequest request = buildRequest(windowMode);
    if (request.empty())
        return;
    DisplayDocument pages = generate(request);
    // Printing or sending from the preview works on the same request again; the caller's
    // mode is back afterwards, even after an error.
    const auto inPreviewMode = [this, windowMode](const std::function<void()>& act) {
        // The unique_ptr with a custom deleter acts as a scope guard: it writes back the mode that
        // was current when the command started, whether act returns or throws.
        const std::unique_ptr<int, std::function<void(int*)>> restore(
            &m_state.windowMode, [current = m_state.windowMode](int* mode) { *mode = current; });
        m_state.windowMode = windowMode;
        act();
    };
    std::function<void()> email;
    // E-mail is offered only for a document that is not a blank form.
    if (windowMode == kDocumentMode && !m_state.currentDocument.Header.BlankForm)
        email = [this, inPreviewMode] { inPreviewMode([this] { SendDocumentByEmail(m_state); }); };
    TfrmPrntPreview preview(request.previewCaption, std::move(pages),
                            [this, inPreviewMode] { inPreviewMode([this] { pPrint(); }); }, m_window, email);
    preview.exec();
}

void TmodPrintData::pCreatePDFFile(const QString& path)
{
    // Always the document mode, whatever mode the calling window has set.
    const PrintRequest request = buildRequest(kDocumentMode);
    const DisplayDocument pages = generate(request);
    WritePdfFile(path, pages, DocumentPdfInfo(m_state));
}

TmodPrintData* PrintDataService(const AppState& state)
{
    // Null when no service is set, or when the service that is set is another PrintService type.
    return dynamic_cast<TmodPrintData*>(state.printData);
}
