#include "app/DamagedDatabaseAtStart.h"

#include "app/AutomaticBackupCopies.h"
#include "app/AutomaticBackupSettings.h"
#include "app/CompanyDatabaseCheck.h"
#include "data/Database.h"
#include "platform/AppPaths.h"
#include "platform/PromptService.h"
#include "platform/Regional.h"

#include <sqlite3.h>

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

} // namespace

QString DatabaseDamage(const QString& path)
{
    try {
        Connection db = OpenDatabase(path);
        Statement& check = db.prepare(QStringLiteral("PRAGMA quick_check;"));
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

DamageAtStart OfferRestoreWhenDamaged(CompanySettings& settings, const CopyHooks& hooks)
{
    const QString database = DatabasePath();
    const QString damage = DatabaseDamage(database);
    if (damage.isEmpty())
        return DamageAtStart::None;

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
