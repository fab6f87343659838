/*
 * Turns printer and job states into the sentences the user sees. Ready and Printed give an empty
 * string, which means no problem. ReasonPhrase tidies the print system's own words so that
 * WithReason can attach them after a colon. Problems found before a job is sent end with "Nothing
 * was printed."; a job that was taken and then failed ends with a plain full stop.
 */
#include "printing/PrintQueue.h"

namespace {

// "The printer "PDF" is stopped" + ": reason" when there is one.
QString WithReason(const QString& sentence, const QString& reason)
{
    // For example, a reason of "  Out of paper.. " becomes "Out of paper", giving: The printer
    // "PDF" is stopped: Out of paper.
    const QString phrase = ReasonPhrase(reason);
    return phrase.isEmpty() ? sentence : sentence + QStringLiteral(": ") + phrase;
}

const QString kNothingPrinted = QStringLiteral(". Nothing was printed.");

} // namespace

QString ReasonPhrase(const QString& words)
{
    QString phrase = words.trimmed();
    // Every closing full stop is removed. The second trim catches blanks that sat before them, so
    // "paper . " becomes "paper".
    while (phrase.endsWith(QLatin1Char('.')))
        phrase.chop(1);
    return phrase.trimmed();
}

QString PrinterProblemText(const PrinterStatus& printer)
{
    using State = PrinterStatus::State;
    switch (printer.state) {
    case State::Ready:
        return QString();
    case State::ServiceNotRunning:
        return QStringLiteral("The print service is not running. Nothing was printed.");
    case State::NotAnswering:
        return QStringLiteral("The print service is not answering. Nothing was printed.");
    case State::NoDefaultPrinter:
        return QStringLiteral("No default printer is set up. Nothing was printed.");
    case State::NotAccepting:
        return WithReason(QStringLiteral("The printer \"%1\" is not accepting jobs").arg(printer.name), printer.reason) +
               kNothingPrinted;
    case State::Stopped:
        return WithReason(QStringLiteral("The printer \"%1\" is stopped").arg(printer.name), printer.reason) +
               kNothingPrinted;
    }
    // Reached only if `state` holds a value outside the enumerators.
    return QString();
}

QString JobProblemText(const PrinterStatus& printer, const PrintJob& job, const JobOutcome& outcome)
{
    using State = JobOutcome::State;
    switch (outcome.state) {
    case State::Printed:
        return QString();
    case State::NotAnswering:
        // A single arg() call with two strings fills %1 and %2 in one pass, so a job title that
        // contains "%2" is not substituted again.
        return QStringLiteral("The print service is not answering. \"%1\" may not have printed on \"%2\".")
            .arg(job.title, printer.name);
    case State::Refused:
        return WithReason(QStringLiteral("The printer \"%1\" refused \"%2\"").arg(printer.name, job.title),
                          outcome.reason) +
               kNothingPrinted;
    case State::Failed:
        // A Failed job was taken by the printer, so the message does not claim that nothing was
        // printed.
        return WithReason(QStringLiteral("The printer \"%1\" did not print \"%2\"").arg(printer.name, job.title),
                          outcome.reason) +
               QLatin1Char('.');
    }
    return QString();
}
