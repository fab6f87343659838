/*
 * Replaces a target file in one step. The bytes go to a hidden file beside the target, named with
 * a random eight-digit hex tag. That file is fsynced, renamed over the target, and then the folder
 * is flushed. CopyFileReplacing chains CopyToPartialFile and RenameReplacing; callers that fill
 * the file themselves use CreatePartialFile, FlushFileToDisk and RenameReplacing in that order. A
 * failure reports the errno of the call that failed, and RemovePartialCopies clears files left by
 * interrupted copies.
 */
#include "platform/SafeFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One chunk is 1 << 20 bytes, and progress is reported once per chunk.
constexpr qsizetype kChunk = 1 << 20;

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so a failing close (a delayed write error) is seen.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Writes all of `size` bytes; a short write is followed by another, so the error
// that stops the copy is the system's own (ENOSPC on a full disk), never a made-up one.
int writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            // A signal interrupted the call, so the same write is tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

void flushFolder(const QString& folder)
{
    // Flushing the folder makes a rename inside it durable. A folder that cannot be opened is
    // skipped quietly.
    Descriptor dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

QString partialName(const QString& targetName)
{
    // For target "data.db" and random value 0x1a2b this gives ".data.db.00001a2b.partial". Width 8
    // with '0' padding keeps the tag at exactly eight hex digits, as TargetOfPartialCopy's pattern
    // requires.
    return QStringLiteral(".%1.%2.partial")
        .arg(targetName)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Opens a new file beside the target for writing under a name that has not existed before.
FileCopyOutcome openPartialFile(const QString& besideTarget, QString& path, int& fd)
{
    const QFileInfo target(besideTarget);
    fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        path = target.dir().filePath(partialName(target.fileName()));
        // O_EXCL fails with EEXIST when the name already exists, so the file is always new. Up to
        // 16 random names are tried; any other error ends the loop at once.
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            return FileCopyFailure(errno);
    }
    if (fd < 0)
        return FileCopyFailure(EEXIST);
    return {true, 0, QString()};
}

} // namespace

FileCopyOutcome FileCopyFailure(int errorNumber)
{
    return {false, errorNumber, QString::fromLocal8Bit(std::strerror(errorNumber))};
}

FileCopyOutcome CopyToPartialFile(const QString& source, const QString& besideTarget,
                                  QString& copyPath, const CopyProgress& progress)
{
    copyPath.clear();
    Descriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return FileCopyFailure(errno);
    struct stat status {};
    if (::fstat(in.get(), &status) != 0)
        return FileCopyFailure(errno);
    // A folder, pipe or device would never end or never be a database file.
    if (!S_ISREG(status.st_mode))
        return FileCopyFailure(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

    QString path;
    int fd = -1;
    const FileCopyOutcome created = openPartialFile(besideTarget, path, fd);
    if (!created.ok)
        return created;
    Descriptor out(fd);

    int error = 0;
    std::vector<char> buffer(kChunk);
    qint64 copied = 0;
    // The loop reads until read returns 0, retrying on EINTR. The total handed to progress is the
    // size fstat saw at open.
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (got == 0)
            break;
        error = writeAll(out.get(), buffer.data(), got);
        if (error)
            break;
        copied += got;
        if (progress)
            progress(copied, qint64(status.st_size));
    }
    // The copy must be on disk before a rename makes it the target.
    if (!error && ::fsync(out.get()) != 0)
        error = errno;
    // close runs even after an earlier error, so the descriptor is released. Its own error is kept
    // only when nothing failed before.
    if (out.close() != 0 && !error)
        error = errno;
    // On failure the partial file is removed and copyPath stays empty, leaving the caller nothing
    // to clean up.
    if (error) {
        QFile::remove(path);
        return FileCopyFailure(error);
    }
    copyPath = path;
    return {true, 0, QString()};
}

FileCopyOutcome CreatePartialFile(const QString& besideTarget, QString& partialPath)
{
    partialPath.clear();
    QString path;
    int fd = -1;
    const FileCopyOutcome created = openPartialFile(besideTarget, path, fd);
    if (!created.ok)
        return created;
    Descriptor file(fd);
    if (file.close() != 0) {
        const int error = errno;
        QFile::remove(path);
        return FileCopyFailure(error);
    }
    partialPath = path;
    return created;
}

FileCopyOutcome FlushFileToDisk(const QString& path)
{
    Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return FileCopyFailure(errno);
    if (::fsync(file.get()) != 0)
        return FileCopyFailure(errno);
    if (file.close() != 0)
        return FileCopyFailure(errno);
    return {true, 0, QString()};
}

FileCopyOutcome RenameReplacing(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return FileCopyFailure(errno);
    flushFolder(QFileInfo(to).absolutePath());
    return {true, 0, QString()};
}

FileCopyOutcome CopyFileReplacing(const QString& source, const QString& target,
                                  const CopyProgress& progress)
{
    QString partial;
    FileCopyOutcome outcome = CopyToPartialFile(source, target, partial, progress);
    if (!outcome.ok)
        return outcome;
    outcome = RenameReplacing(partial, target);
    // The partial copy is removed after a failed rename, and the target is left as it was.
    if (!outcome.ok)
        QFile::remove(partial);
    return outcome;
}

QString TargetOfPartialCopy(const QString& fileName)
{
    // The capture is the name between the leading dot and the hex tag: ".data.db.00001a2b.partial"
    // gives "data.db". Any other name gives an empty string.
    static const QRegularExpression name(QStringLiteral("^\\.(.+)\\.[0-9a-f]{8}\\.partial$"));
    return name.match(fileName).captured(1);
}

bool IsPartialCopyOf(const QString& fileName, const QString& targetName)
{
    // Without this check an empty target would match every name that fails the pattern.
    return !targetName.isEmpty() && TargetOfPartialCopy(fileName) == targetName;
}

void RemovePartialCopies(const QString& folder, const QString& targetName)
{
    const QDir dir(folder);
    // QDir::Hidden is needed because the names start with a dot. The glob only narrows the
    // listing; IsPartialCopyOf then keeps other targets' copies.
    const QStringList names = dir.entryList({QStringLiteral(".*.partial")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (IsPartialCopyOf(name, targetName))
            QFile::remove(dir.filePath(name));
}
