#include "printing/CupsPrintQueue.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kConnectMsec = 3000;
constexpr double kAnswerSeconds = 3.0;
// How long a taken job is followed before it counts as under way: long enough to see a
// job the printer throws out at once, short enough not to hold up a run of forms.
constexpr int kFollowMsec = 1500;
constexpr int kFollowStepMsec = 100;
// Page sizes agree within a millimetre; sizes and margins are in hundredths of one.
constexpr int kSizeTolerance = 100;
constexpr double kHundredthsPerInch = 2540.0;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

// An answer that is late is no answer: the request fails instead of waiting on.
int GiveUp(http_t*, void*)
{
    return 0;
}

enum class Reach { Connected, NotRunning, NotAnswering };

Http Connect(Reach& reach)
{
    // Each call reads the server from the environment and the client configuration
    // again; the library keeps it per thread.
    cupsSetServer(nullptr);
    const char* server = cupsServer();
    const int port = ippPort();
    QElapsedTimer clock;
    clock.start();
    errno = 0;
    Http http(httpConnect2(server, port, nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMsec, nullptr));
    if (!http) {
        const bool late = errno == ETIMEDOUT || clock.elapsed() >= kConnectMsec;
        reach = late ? Reach::NotAnswering : Reach::NotRunning;
        return http;
    }
    httpSetTimeout(http.get(), kAnswerSeconds, GiveUp, nullptr);
    reach = Reach::Connected;
    return http;
}

// Whether the last request of this thread failed for want of an answer rather than
// being answered with a refusal.
bool NoAnswer(http_t* http)
{
    const ipp_status_t status = cupsLastError();
    return httpError(http) != 0 || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
           status == IPP_STATUS_ERROR_INTERNAL;
}

QString LastErrorText()
{
    return QString::fromUtf8(cupsLastErrorString());
}

QString Text(ipp_t* ipp, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    const char* value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

int Integer(ipp_t* ipp, const char* name, int fallback)
{
    ipp_attribute_t* attribute = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
    if (!attribute || (ippGetValueTag(attribute) != IPP_TAG_INTEGER && ippGetValueTag(attribute) != IPP_TAG_ENUM))
        return fallback;
    return ippGetInteger(attribute, 0);
}

// The printer's message, or its state keywords when it gives none.
QString PrinterReason(ipp_t* printer)
{
    const QString message = Text(printer, "printer-state-message");
    if (!message.trimmed().isEmpty())
        return message;
    QStringList keywords;
    if (ipp_attribute_t* reasons = ippFindAttribute(printer, "printer-state-reasons", IPP_TAG_KEYWORD)) {
        for (int i = 0; i < ippGetCount(reasons); ++i) {
            const QString keyword = QString::fromUtf8(ippGetString(reasons, i, nullptr));
            if (keyword != QLatin1String("none"))
                keywords << keyword;
        }
    }
    return keywords.join(QStringLiteral(", "));
}

const char* const kPrinterAttributes[] = {
    "printer-is-accepting-jobs", "printer-state",      "printer-state-message",
    "printer-state-reasons",     "media-col-database", "media-col-default",
};

Ipp PrinterAttributes(http_t* http, const QByteArray& uri)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(kPrinterAttributes)), nullptr, kPrinterAttributes);
    return Ipp(cupsDoRequest(http, request, "/"));
}

const char* const kJobAttributes[] = {"job-state", "job-printer-state-message"};

Ipp JobAttributes(http_t* http, int jobId)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(kJobAttributes)),
                  nullptr, kJobAttributes);
    return Ipp(cupsDoRequest(http, request, "/"));
}

// The printer's queue address: the one it announces, else the usual one on the server.
QByteArray PrinterUri(const cups_dest_t& dest)
{
    if (const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options))
        return QByteArray(uri);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     dest.name);
    return QByteArray(uri);
}

QMarginsF MarginsOf(ipp_t* mediaCol)
{
    const auto inches = [mediaCol](const char* name) {
        return Integer(mediaCol, name, 0) / kHundredthsPerInch;
    };
    return QMarginsF(inches("media-left-margin"), inches("media-top-margin"), inches("media-right-margin"),
                     inches("media-bottom-margin"));
}

// The margins the printer keeps on paper of the page's size (the widest of its
// entries for that size, so that a borderless entry never lets content be cut), and
// the size's name; else the margins of its default paper, without a name.
void ReadPrintableArea(ipp_t* printer, const QSizeF& pageSize, PrinterStatus& status)
{
    const int width = qRound(pageSize.width() * kHundredthsPerInch);
    const int length = qRound(pageSize.height() * kHundredthsPerInch);
    bool found = false;
    QMarginsF widest;
    if (ipp_attribute_t* database = ippFindAttribute(printer, "media-col-database", IPP_TAG_BEGIN_COLLECTION)) {
        for (int i = 0; i < ippGetCount(database); ++i) {
            ipp_t* media = ippGetCollection(database, i);
            ipp_attribute_t* size = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
            ipp_t* dimensions = size ? ippGetCollection(size, 0) : nullptr;
            // Custom size ranges come as ranges, not integers, and are skipped.
            const int x = dimensions ? Integer(dimensions, "x-dimension", -1) : -1;
            const int y = dimensions ? Integer(dimensions, "y-dimension", -1) : -1;
            if (std::abs(x - width) > kSizeTolerance || std::abs(y - length) > kSizeTolerance)
                continue;
            const QMarginsF margins = MarginsOf(media);
            widest = found ? QMarginsF(std::max(widest.left(), margins.left()), std::max(widest.top(), margins.top()),
                                       std::max(widest.right(), margins.right()),
                                       std::max(widest.bottom(), margins.bottom()))
                           : margins;
            found = true;
        }
    }
    if (found) {
        status.minimumMargins = widest;
        if (const pwg_media_t* media = pwgMediaForSize(width, length))
            status.media = QString::fromUtf8(media->pwg);
        return;
    }
    if (ipp_attribute_t* fallback = ippFindAttribute(printer, "media-col-default", IPP_TAG_BEGIN_COLLECTION))
        status.minimumMargins = MarginsOf(ippGetCollection(fallback, 0));
}

// Looks the printer up again on this connection; the job is followed through it.
Dest FindPrinter(http_t* http, const QString& name)
{
    return Dest(cupsGetNamedDest(http, name.toUtf8().constData(), nullptr));
}

JobOutcome Outcome(JobOutcome::State state, const QString& reason = QString())
{
    JobOutcome outcome;
    outcome.state = state;
    outcome.reason = reason;
    return outcome;
}

// Follows a taken job until it is done, thrown out, stopped, stuck at a stopped
// printer, or long enough under way. A stopped or stuck job is cancelled, so that it
// does not print later, after the user was told it did not.
JobOutcome FollowJob(http_t* http, const cups_dest_t& dest, int jobId)
{
    const QByteArray printerUri = PrinterUri(dest);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const Ipp job = JobAttributes(http, jobId);
        if (!job)
            return Outcome(JobOutcome::State::NotAnswering);
        const int state = Integer(job.get(), "job-state", IPP_JSTATE_PENDING);
        if (state == IPP_JSTATE_COMPLETED)
            return Outcome(JobOutcome::State::Printed);
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_STOPPED) {
            QString reason = Text(job.get(), "job-printer-state-message");
            if (ReasonPhrase(reason).isEmpty())
                reason = state == IPP_JSTATE_CANCELED  ? QStringLiteral("the job was cancelled")
                         : state == IPP_JSTATE_ABORTED ? QStringLiteral("the job was aborted")
                                                       : QStringLiteral("the job was stopped");
            // A stopped job would wait for someone to restart it.
            if (state == IPP_JSTATE_STOPPED)
                cupsCancelJob2(http, dest.name, jobId, 0);
            return Outcome(JobOutcome::State::Failed, reason);
        }
        const Ipp printer = PrinterAttributes(http, printerUri);
        if (!printer)
            return Outcome(JobOutcome::State::NotAnswering);
        if (Integer(printer.get(), "printer-state", IPP_PSTATE_IDLE) == IPP_PSTATE_STOPPED) {
            QString reason = PrinterReason(printer.get());
            if (ReasonPhrase(reason).isEmpty())
                reason = QStringLiteral("the printer stopped");
            cupsCancelJob2(http, dest.name, jobId, 0);
            return Outcome(JobOutcome::State::Failed, reason);
        }
        if (clock.elapsed() >= kFollowMsec)
            return Outcome(JobOutcome::State::Printed);
        QThread::msleep(kFollowStepMsec);
    }
}

} // namespace

PrinterStatus CupsPrintQueue::defaultPrinter(const QSizeF& pageSize)
{
    using State = PrinterStatus::State;
    PrinterStatus status;
    Reach reach;
    const Http http = Connect(reach);
    if (reach != Reach::Connected) {
        status.state = reach == Reach::NotRunning ? State::ServiceNotRunning : State::NotAnswering;
        return status;
    }
    const Dest dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        status.state = NoAnswer(http.get()) ? State::NotAnswering : State::NoDefaultPrinter;
        return status;
    }
    status.name = QString::fromUtf8(dest->name);
    const Ipp printer = PrinterAttributes(http.get(), PrinterUri(*dest));
    if (!printer) {
        status.state = State::NotAnswering;
        return status;
    }
    if (ippGetStatusCode(printer.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        status.state = State::NotAccepting;
        status.reason = LastErrorText();
        return status;
    }
    ipp_attribute_t* accepting = ippFindAttribute(printer.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting && !ippGetBoolean(accepting, 0)) {
        status.state = State::NotAccepting;
        status.reason = Text(printer.get(), "printer-state-message");
        return status;
    }
    if (Integer(printer.get(), "printer-state", IPP_PSTATE_IDLE) == IPP_PSTATE_STOPPED) {
        status.state = State::Stopped;
        status.reason = PrinterReason(printer.get());
        return status;
    }
    ReadPrintableArea(printer.get(), pageSize, status);
    return status;
}

JobOutcome CupsPrintQueue::print(const PrinterStatus& printer, const PrintJob& job)
{
    using State = JobOutcome::State;
    Reach reach;
    const Http http = Connect(reach);
    if (reach == Reach::NotRunning)
        return Outcome(State::Refused, QStringLiteral("the print service is not running"));
    if (reach != Reach::Connected)
        return Outcome(State::NotAnswering);
    const Dest dest = FindPrinter(http.get(), printer.name);
    if (!dest)
        return NoAnswer(http.get()) ? Outcome(State::NotAnswering) : Outcome(State::Refused, LastErrorText());

    const QByteArray title = job.title.toUtf8();
    const QByteArray media = printer.media.toUtf8();
    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
    const int jobId = cupsCreateJob(http.get(), dest->name, title.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (jobId == 0)
        return NoAnswer(http.get()) ? Outcome(State::NotAnswering) : Outcome(State::Refused, LastErrorText());

    const bool sent =
        cupsStartDocument(http.get(), dest->name, jobId, title.constData(), CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(http.get(), job.pdf.constData(), size_t(job.pdf.size())) == HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = cupsFinishDocument(http.get(), dest->name);
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const bool late = NoAnswer(http.get());
        const QString reason = LastErrorText();
        cupsCancelJob2(http.get(), dest->name, jobId, 0);
        return late ? Outcome(State::NotAnswering) : Outcome(State::Refused, reason);
    }
    return FollowJob(http.get(), *dest, jobId);
}
