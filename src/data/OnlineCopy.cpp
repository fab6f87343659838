#include "data/OnlineCopy.h"

#include "data/Database.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>

#include <sqlite3.h>

namespace {

// A few megabytes a step: few enough calls, and a copy that can be watched.
constexpr int kPagesPerStep = 1024;
// As the access layer: wait 10 ms and try again, 8 attempts in all.
constexpr int kBusyAttempts = 8;

// The reason a step on the copy failed, in the system's words where the system had one.
FileCopyOutcome copyFailure(sqlite3* target, int code)
{
    if ((code & 0xff) == SQLITE_FULL)
        return FileCopyFailure(ENOSPC);
    const int system = target ? sqlite3_system_errno(target) : 0;
    if (system != 0 && ((code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN))
        return FileCopyFailure(system);
    return {false, 0, QString::fromUtf8(sqlite3_errstr(code))};
}

} // namespace

FileCopyOutcome CopyDatabaseOnline(const QString& source, const QString& target, const PageProgress& progress)
{
    Connection from = OpenDatabase(source);
    try {
        // Connects, and has a journal left by an interrupted write rolled back.
        from.exec(QStringLiteral("SELECT count(*) FROM sqlite_master;"));
        from.resetAll();
    } catch (const VelmarError& error) {
        return {false, 0, QStringLiteral("the company database cannot be read (%1)").arg(error.text())};
    }

    sqlite3* to = nullptr;
    const auto closeTarget = qScopeGuard([&] { sqlite3_close(to); });
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &to, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        return copyFailure(to, rc);
    // The copy is a new file that is renamed into place only once whole, so a journal
    // beside it would only be one more file to leave behind.
    sqlite3_exec(to, "PRAGMA journal_mode = OFF;", nullptr, nullptr, nullptr);

    sqlite3_backup* copy = sqlite3_backup_init(to, "main", from.handle(), "main");
    if (!copy)
        return copyFailure(to, sqlite3_errcode(to));
    int busy = 0;
    for (;;) {
        rc = sqlite3_backup_step(copy, kPagesPerStep);
        if (rc == SQLITE_OK || rc == SQLITE_DONE) {
            busy = 0;
            if (progress) {
                const int total = sqlite3_backup_pagecount(copy);
                progress(total - sqlite3_backup_remaining(copy), total);
            }
            if (rc == SQLITE_DONE)
                break;
            continue;
        }
        if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++busy < kBusyAttempts) {
            sqlite3_sleep(10);
            continue;
        }
        break;
    }
    const int finished = sqlite3_backup_finish(copy);
    if (rc != SQLITE_DONE)
        return copyFailure(to, rc);
    if (finished != SQLITE_OK)
        return copyFailure(to, finished);
    rc = sqlite3_close(to);
    to = nullptr;
    if (rc != SQLITE_OK)
        return {false, 0, QString::fromUtf8(sqlite3_errstr(rc))};
    return FlushFileToDisk(target);
}
