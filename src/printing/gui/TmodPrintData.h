#pragma once

#include "documents/PrintService.h"
#include "printing/PrintQueue.h"
#include "printing/PrintRequest.h"

#include <QObject>
#include <functional>
#include <memory>

struct AppState;
class QWidget;

// The print service: the one place through which the program prints, previews and
// writes PDF files. A window sets AppState::windowMode (and, for a list, points
// AppState::listFeed at its feed) and calls pPrint, pPrintPreview or pCreatePDFFile;
// the service picks the reports for that mode. Made once at start-up:
//     TmodPrintData printData(state, &mainWindow);
//     state.printData = &printData;
class TmodPrintData : public QObject, public PrintService {
    Q_OBJECT

public:
    // `window` is the parent of the preview and status windows.
    explicit TmodPrintData(AppState& state, QWidget* window = nullptr);
    ~TmodPrintData() override;

    // The request of the current window mode on the default printer, without a dialog.
    // The print system is asked off the window's thread, behind the status window, and
    // given a few seconds to answer. When it is not there, does not answer, has no
    // default printer, or the printer refuses or fails the job, a message says so
    // (naming the printer and the reason) and false is returned.
    bool pPrint() override;
    // The request of the current window mode in a modal preview window; returns when
    // the window has closed.
    void pPrintPreview() override;
    // The current document (with its contract and warranty when it asks for them) as a
    // PDF file at `path`, replacing a file of that name.
    void pCreatePDFFile(const QString& path) override;

    // Fills the document layout of a run from the current document and the company.
    void pSetInvoiceData(ReportLayout& layout);
    void pSetPlannerData(ReportLayout& layout);
    void pSetContractData(ReportLayout& layout);
    void pSetWarrantyData(ReportLayout& layout);
    void pSetTaxSalesData(ReportLayout& layout);

    // Set by the planner window and the sales and tax report window before they print.
    PlannerPrintInfo plannerInfo;
    TaxSalesPrintInfo taxSalesInfo;

    // The print system the jobs go to: CUPS, unless a test gives another.
    std::shared_ptr<PrintQueue> printQueue;

private:
    PrintRequest buildRequest(int windowMode);
    // Lays out the pages behind the "Report Status" window.
    DisplayDocument generate(const PrintRequest& request);

    AppState& m_state;
    QWidget* m_window;
};

// The program's print service when it is this one: the planner and the report window
// tell it more than PrintService carries before they print. Null when there is none.
TmodPrintData* PrintDataService(const AppState& state);
