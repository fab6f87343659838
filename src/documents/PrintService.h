#pragma once

#include <QString>

// What a window asks of the print service. The window sets AppState::windowMode (and,
// for a list, points AppState::listFeed at its feed); the service picks the reports for
// that mode. The windows below the printing layer know the service only by this.
class PrintService {
public:
    virtual ~PrintService() = default;

    // The request of the current window mode on the default printer, without a dialog.
    // Returns whether pages went to the printer.
    virtual bool pPrint() = 0;
    // The request of the current window mode in a modal preview window; returns when
    // the window has closed.
    virtual void pPrintPreview() = 0;
    // The current document (with its contract and warranty when it asks for them) as a
    // PDF file at `path`, replacing a file of that name.
    virtual void pCreatePDFFile(const QString& path) = 0;
};
