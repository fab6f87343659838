#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

// What the print system says about the default printer before a job goes to it.
struct PrinterStatus {
    enum class State {
        Ready,
        ServiceNotRunning,
        NotAnswering,
        NoDefaultPrinter,
        NotAccepting,
        Stopped,
    };
    State state = State::Ready;
    QString name;    // the printer's name, when there is one
    QString reason;  // the print system's own words for the refusal; may be empty
    // Where the printer cannot print on the job's page size, in inches.
    QMarginsF minimumMargins;
    // The print system's name of the job's page size; empty when the printer does not
    // list it, and the job then goes on the printer's default paper.
    QString media;
};

// One print job: the pages as a PDF.
struct PrintJob {
    QString title;  // the name the job carries in the queue: "Invoice 1042"
    QByteArray pdf;
};

// What became of a job.
struct JobOutcome {
    enum class State {
        Printed,       // done, or taken and under way at a printer that is working
        NotAnswering,  // the print service stopped answering on the way
        Refused,       // the job was not taken
        Failed,        // taken, then aborted, cancelled or stuck at a stopped printer
    };
    State state = State::Printed;
    QString reason;  // the print system's own words; may be empty
};

// The print system as the print service uses it. Each call may wait on the print
// system, so the service makes it on a thread of its own: implementations must be safe
// to call from any thread and must give up on their own after a few seconds.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;

    // The default printer and whether it takes jobs now; `pageSize` (inches) chooses
    // the paper whose printable area is reported.
    virtual PrinterStatus defaultPrinter(const QSizeF& pageSize) = 0;
    // Sends the job to the printer `defaultPrinter` found and follows it until it is
    // printed or under way, or until it failed.
    virtual JobOutcome print(const PrinterStatus& printer, const PrintJob& job) = 0;
};

// What the user is told when the printer cannot take a job; empty when it is ready.
QString PrinterProblemText(const PrinterStatus& printer);
// What the user is told when a job did not print; empty when it printed.
QString JobProblemText(const PrinterStatus& printer, const PrintJob& job, const JobOutcome& outcome);
// The print system's words made to stand inside a sentence: trimmed, without a closing
// full stop.
QString ReasonPhrase(const QString& words);
