#pragma once

#include "printing/PrintQueue.h"

// The print system through the CUPS client library: the print service named by
// CUPS_SERVER or the client configuration, and the default printer the way lp chooses
// it (LPDEST, PRINTER, lpoptions, then the server's default). Every call makes its own
// connection, which gives up when the service takes more than a few seconds to answer.
class CupsPrintQueue : public PrintQueue {
public:
    PrinterStatus defaultPrinter(const QSizeF& pageSize) override;
    JobOutcome print(const PrinterStatus& printer, const PrintJob& job) override;
};
