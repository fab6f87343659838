#include "app/DamagedDatabaseAtStart.h"

#include "app/AutomaticBackupCopies.h"
#include "app/AutomaticBackupSettings.h"
#include "app/CompanyDatabaseCheck.h"
#include "data/Database.h"
#include "platform/AppPaths.h"
#include "platform/PromptService.h"
#include "platform/Regional.h"

#include <sqlite3.h>

// The connection of a running check, as the stop sees it.
class DamageCheckConnection {
public:
    DamageCheckConnection(DamageCheckStop* stop, sqlite3* handle) : m_stop(stop)
    {
        if (!m_stop)
            return;
        const std::lock_guard<std::mutex> lock(m_stop->m_mutex);
        m_stop->m_handle = handle;
    }
    ~DamageCheckConnection()
    {
        if (!m_stop)
            return;
        const std::lock_guard<std::mutex> lock(m_stop->m_mutex);
        m_stop->m_handle = nullptr;
    }
    DamageCheckConnection(const DamageCheckConnection&) = delete;
    DamageCheckConnection& operator=(const DamageCheckConnection&) = delete;

    bool stopped() const
    {
        if (!m_stop)
            return false;
        const std::lock_guard<std::mutex> lock(m_stop->m_mutex);
        return m_stop->m_stopped;
    }

private:
    DamageCheckStop* m_stop;
};

void DamageCheckStop::stop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    // An interrupted check ends in an error that is not damage.
    if (m_handle)
        sqlite3_interrupt(m_handle);
}

namespace {

// A quick check's report can run to many lines; the first says enough.
constexpr int kLongestReason = 200;

// Where copies may be: the folder the damaged file's settings name, when they can still be
// read, and the default folder.
QStringList backupFolders(const QString& databasePath)
{
    AutomaticBackupSettings settings;
    try {
        settings = LoadAutomaticBackupSettings(databasePath);
    } catch (const VelmarError&) {
    }
    QStringList folders{BackupFolderOf(settings)};
    if (!folders.contains(DefaultBackupFolder()))
        folders << DefaultBackupFolder();
    return folders;
}

QString folderList(const QStringList& folders)
{
    return QLatin1Char('"') + folders.join(QStringLiteral("\" and \"")) + QLatin1Char('"');
}

// What the engine answers `sql` on the file at `path` when it is not "ok": the first line
// of its report, or the reason of an error that means damage.
QString damageFound(const QString& path, const QString& sql, DamageCheckStop* stop = nullptr)
{
    try {
        Connection db = OpenDatabase(path);
        Statement& check = db.prepare(sql);
        // Gone before the connection closes, so a stop never reaches a closed handle.
        DamageCheckConnection stoppable(stop, db.handle());
        if (stoppable.stopped())
            return {};
        QStringList found;
        while (check.next())
            found << check.columnText(0);
        if (found == QStringList{QStringLiteral("ok")})
            return {};
        QString reason = found.value(0).simplified();
        if (reason.size() > kLongestReason)
            reason = reason.left(kLongestReason) + QStringLiteral("…");
        return reason;
    } catch (const DatabaseError& error) {
        switch (error.code() & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_IOERR:
        case SQLITE_FORMAT:
            return QString::fromUtf8(sqlite3_errstr(error.code()));
        default:
            return {};
        }
    }
}

} // namespace

QString DatabaseDamage(const QString& path, DamageCheckStop* stop)
{
    return damageFound(path, QStringLiteral("PRAGMA quick_check;"), stop);
}

QString DatabaseUnreadable(const QString& path)
{
    // Reading the schema reads the header and every page of the schema table; a row per
    // entry keeps the answer "ok" when they read.
    return damageFound(path, QStringLiteral("SELECT 'ok' FROM sqlite_master GROUP BY 1;"));
}

DamageAtStart OfferRestoreWhenDamaged(CompanySettings& settings, const CopyHooks& hooks)
{
    const QString damage = DatabaseUnreadable(DatabasePath());
    if (damage.isEmpty())
        return DamageAtStart::None;
    return OfferRestoreForDamage(damage, settings, hooks);
}

DamageAtStart OfferRestoreForDamage(const QString& damage, CompanySettings& settings, const CopyHooks& hooks)
{
    const QString database = DatabasePath();

    const QStringList folders = backupFolders(database);
    std::vector<AutomaticBackupCopy> copies;
    for (const QString& folder : folders)
        for (const AutomaticBackupCopy& copy : ListAutomaticBackups(folder))
            copies.push_back(copy);
    std::stable_sort(copies.begin(), copies.end(),
                     [](const AutomaticBackupCopy& a, const AutomaticBackupCopy& b) { return a.date > b.date; });

    const QString damaged = QStringLiteral("The company database \"%1\" is damaged: %2.\n").arg(database, damage);
    for (const AutomaticBackupCopy& copy : copies) {
        if (!CheckRestoreCandidate(copy.path).ok())
            continue;
        const PromptAnswer answer = AskYesNo(
            damaged
            + QStringLiteral("\nThe newest automatic backup that passes its check is the copy of %1:\n\"%2\"\n\n"
                             "Restore it? The damaged database is kept beside it.")
                  .arg(Regional::FormatShortDate(copy.date), copy.path));
        if (answer == PromptAnswer::Yes && RestoreDatabaseFrom(copy.path, settings, hooks))
            return DamageAtStart::Restored;
        if (answer == PromptAnswer::Yes)
            return DamageAtStart::Kept;
        ShowMessage(QStringLiteral("Nothing was changed. The automatic backup copies are in %1.")
                        .arg(folderList(folders)));
        return DamageAtStart::Kept;
    }
    ShowMessage(damaged
                + (copies.empty()
                       ? QStringLiteral("There is no automatic backup copy in %1.").arg(folderList(folders))
                       : QStringLiteral("None of the automatic backup copies in %1 passes its check.")
                             .arg(folderList(folders)))
                + QStringLiteral(" Nothing was changed."));
    return DamageAtStart::Kept;
}
