/*
 * Runs a cupsd of the test's own. start() builds a temporary folder tree and two configuration
 * files, launches the daemon as a child process, points CUPS_SERVER at its socket and polls until
 * it accepts connections. run() drives CUPS command-line tools against the same socket, and
 * pause() and resume() freeze and thaw the daemon with SIGSTOP and SIGCONT. jobs() queries the
 * daemon over IPP. stop() resumes the daemon before terminating it, because a stopped process does
 * not act on SIGTERM until it is continued.
 */
#include "support/PrivateCupsd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    // Success means the file opened and write did not report an error (-1).
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

QString Program(const QString& name)
{
    // PATH is searched first, then /usr/sbin and /usr/bin, which a user's PATH may not include;
    // the result is empty when neither search finds the program.
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                           : found;
}

// Anyone may use the private socket and do anything with the daemon: only this test
// reaches it.
const char* const kDaemonConfig = R"(Listen %1/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// %1 becomes the temporary folder, which keeps every directory and log of the daemon inside it;
// FileDevice Yes allows printers with file: device URIs.
const char* const kFilesConfig = R"(ServerRoot %1/root
RequestRoot %1/spool
TempDir %1/tmp
CacheDir %1/cache
StateDir %1/state
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
Printcap %1/printcap
FileDevice Yes
)";

http_t* ConnectTo(const QString& socket)
{
    // The host argument is the socket path, which CUPS opens as a local domain socket. The
    // remaining arguments ask for encryption if requested, blocking mode and a 3000 ms timeout.
    return httpConnect2(socket.toUtf8().constData(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                        3000, nullptr);
}

} // namespace

// The XXXXXX pattern makes QTemporaryDir choose a unique name under the system temporary folder.
PrivateCupsd::PrivateCupsd() : m_folder(QDir::tempPath() + QStringLiteral("/velmar-cupsd-XXXXXX")) {}

PrivateCupsd::~PrivateCupsd()
{
    // The destructor body runs before members are destroyed, so the daemon is stopped before
    // m_folder removes its files.
    stop();
}

QString PrivateCupsd::socketPath() const
{
    return m_folder.filePath(QStringLiteral("cups.sock"));
}

QString PrivateCupsd::start()
{
    if (!m_folder.isValid())
        return QStringLiteral("no temporary folder: ") + m_folder.errorString();
    const QString daemon = Program(QStringLiteral("cupsd"));
    if (daemon.isEmpty())
        return QStringLiteral("cupsd is not installed (scripts/install-deps.sh installs it)");
    const QByteArray root = QFile::encodeName(folder());
    // The daemon runs its filters as lp, who must reach the spool and the temporary folder.
    ::chmod(root.constData(), 0755);
    for (const char* sub : {"root", "spool", "tmp", "cache", "state", "log", "out"})
        QDir(folder()).mkdir(QString::fromLatin1(sub));
    ::chmod((root + "/tmp").constData(), 01777);
    ::chmod((root + "/out").constData(), 0777);
    const QString config = m_folder.filePath(QStringLiteral("cupsd.conf"));
    const QString files = m_folder.filePath(QStringLiteral("cups-files.conf"));
    // %1 in both templates becomes the folder path, so Listen names folder/cups.sock, matching
    // socketPath().
    if (!WriteText(config, QString::fromLatin1(kDaemonConfig).arg(folder())) ||
        !WriteText(files, QString::fromLatin1(kFilesConfig).arg(folder())))
        return QStringLiteral("cannot write the daemon's configuration in ") + folder();

    m_daemon = std::make_unique<QProcess>();
    // Merged channels let a daemon that ends early report everything it printed through readAll.
    m_daemon->setProcessChannelMode(QProcess::MergedChannels);
    // Dies with the test, even when the test is killed.
    m_daemon->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // -f keeps cupsd in the foreground, so QProcess owns it; -c and -s name the two configuration
    // files.
    m_daemon->start(daemon, {QStringLiteral("-f"), QStringLiteral("-c"), config, QStringLiteral("-s"), files});
    if (!m_daemon->waitForStarted(5000))
        return QStringLiteral("cupsd did not start: ") + m_daemon->errorString();
    // CUPS_SERVER is set only after a successful start, so the later CUPS library calls in this
    // process go to the private daemon.
    qputenv("CUPS_SERVER", socketPath().toUtf8());

    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms for up to 10 s. A connection that succeeds means the socket is ready; a
    // daemon that has stopped running returns its output as the reason.
    while (clock.elapsed() < 10000) {
        if (http_t* http = ConnectTo(socketPath())) {
            httpClose(http);
            return QString();
        }
        if (m_daemon->state() != QProcess::Running)
            return QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(m_daemon->readAll());
        QThread::msleep(50);
    }
    return QStringLiteral("cupsd does not answer on ") + socketPath();
}

void PrivateCupsd::stop()
{
    // Returns at once when the daemon was never started or has already ended, so the destructor
    // can call this after an explicit stop.
    if (!m_daemon || m_daemon->state() == QProcess::NotRunning)
        return;
    resume();
    m_daemon->terminate();
    // SIGTERM is sent first, then SIGKILL when cupsd has not exited within 5 s.
    if (!m_daemon->waitForFinished(5000)) {
        m_daemon->kill();
        m_daemon->waitForFinished(2000);
    }
}

bool PrivateCupsd::run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each tool is given CUPS_SERVER explicitly, taken from this object's socket.
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Program(program), arguments);
    // Success needs the tool to finish within 20 s, exit normally and return 0. On failure the
    // output starts with the command line, e.g. "lpadmin -x P: ...".
    const bool ok = process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = ok ? text : program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + text;
    return ok;
}

void PrivateCupsd::pause()
{
    if (m_daemon && m_daemon->state() == QProcess::Running)
        ::kill(pid_t(m_daemon->processId()), SIGSTOP);
}

void PrivateCupsd::resume()
{
    if (m_daemon && m_daemon->state() == QProcess::Running)
        ::kill(pid_t(m_daemon->processId()), SIGCONT);
}

QList<PrivateCupsd::Job> PrivateCupsd::jobs()
{
    QList<Job> found;
    http_t* http = ConnectTo(socketPath());
    if (!http)
        return found;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    // Job names are shown to their owner only.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // which-jobs "all" includes ended jobs as well as pending ones.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    const char* const wanted[] = {"job-id", "job-name", "job-state", "job-impressions-completed"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)), nullptr,
                  wanted);
    // cupsDoRequest frees the request. A failed request gives a null response, which the loop
    // below reads as having no attributes.
    ipp_t* response = cupsDoRequest(http, request, "/");
    Job job;
    // Attributes arrive as a flat list. A nameless separator ends one job's group, so keep stores
    // the job collected so far when it has an id and starts a new one.
    const auto keep = [&] {
        if (job.id > 0)
            found << job;
        job = Job();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        if (!name) {
            keep();
            continue;
        }
        // Operation attributes that come before the jobs are skipped.
        if (ippGetGroupTag(a) != IPP_TAG_JOB)
            continue;
        const QByteArray key(name);
        if (key == "job-id")
            job.id = ippGetInteger(a, 0);
        else if (key == "job-name")
            job.name = QString::fromUtf8(ippGetString(a, 0, nullptr));
        else if (key == "job-state")
            job.state = ippGetInteger(a, 0);
        else if (key == "job-impressions-completed")
            job.pages = ippGetInteger(a, 0);
    }
    // No separator follows the last job, so it is kept here.
    keep();
    ippDelete(response);
    httpClose(http);
    // Sorting by id puts the newest job last.
    std::sort(found.begin(), found.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return found;
}

PrivateCupsd::Job PrivateCupsd::finishedNewestJob(int seconds)
{
    QElapsedTimer clock;
    clock.start();
    Job newest;
    do {
        const QList<Job> all = jobs();
        newest = all.isEmpty() ? Job() : all.back();
        // States 7, 8 and 9 count as ended. An empty Job has state 0, so polling goes on.
        if (newest.state >= IPP_JSTATE_CANCELED)
            return newest;
        QThread::msleep(100);
    } while (clock.elapsed() < seconds * 1000);
    // After the timeout the newest job is returned in whatever state it has, so callers must check
    // its state.
    return newest;
}
