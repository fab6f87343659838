#include "app/AutomaticBackup.h"

#include "app/AutomaticBackupCopies.h"
#include "app/AutomaticBackupSettings.h"
#include "app/CompanyDatabaseCheck.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/PromptService.h"
#include "platform/SafeFileCopy.h"
#include "platform/VelmarError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

AutomaticBackupOutcome failed(AutomaticBackupOutcome outcome, const QString& reason)
{
    outcome.result = AutomaticBackupOutcome::Result::Failed;
    outcome.reason = reason;
    return outcome;
}

QString checkFailure(const CandidateCheck& check)
{
    const QString reason = QStringLiteral("the copy did not pass its check");
    return check.detail.isEmpty() ? reason : reason + QStringLiteral(" (%1)").arg(check.detail);
}

} // namespace

AutomaticBackupOutcome MakeAutomaticBackup(const QString& folder, const QDate& today, const PageProgress& progress)
{
    AutomaticBackupOutcome outcome;
    outcome.folder = folder;
    if (!QFileInfo(folder).isDir())
        return failed(outcome, QStringLiteral("the folder does not exist, or its drive is not connected"));
    const QString target = QDir(folder).filePath(AutomaticBackupFileName(today));
    if (QFileInfo::exists(target)) {
        outcome.result = AutomaticBackupOutcome::Result::AlreadyMadeToday;
        outcome.path = target;
        return outcome;
    }
    RemoveBackupLeftovers(folder);

    QString partial;
    FileCopyOutcome step = CreatePartialFile(target, partial);
    if (!step.ok)
        return failed(outcome, step.errorText);
    auto removePartial = qScopeGuard([&] { QFile::remove(partial); });
    step = CopyDatabaseOnline(DatabasePath(), partial, progress);
    if (!step.ok)
        return failed(outcome, step.errorText);
    const CandidateCheck check = CheckRestoreCandidate(partial);
    if (!check.ok())
        return failed(outcome, checkFailure(check));
    step = RenameReplacing(partial, target);
    if (!step.ok)
        return failed(outcome, step.errorText);
    removePartial.dismiss();

    outcome.result = AutomaticBackupOutcome::Result::Made;
    outcome.path = target;
    // Only a copy that passed its check may make room.
    outcome.removed = RemoveExpiredCopies(folder, today);
    return outcome;
}

QString AutomaticBackupFailureText(const AutomaticBackupOutcome& outcome)
{
    QString reason = outcome.reason;
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return QStringLiteral("The automatic backup could not be made in \"%1\": %2\nNo earlier copy was removed.")
        .arg(outcome.folder, reason);
}

void BackUpOnClosing()
{
    AutomaticBackupSettings settings;
    try {
        settings = LoadAutomaticBackupSettings();
    } catch (const VelmarError&) {
        // A file that cannot be read fails the copy's check below, and the message says why.
    }
    if (!settings.enabled)
        return;
    const QString folder = BackupFolderOf(settings);
    // The default folder is ours to make. A chosen one that is missing is most likely a
    // drive that is not connected, and a folder made in its place would be on the wrong disk.
    if (settings.folder.isEmpty())
        QDir().mkpath(folder);
    const AutomaticBackupOutcome outcome = MakeAutomaticBackup(folder, Today());
    if (outcome.result == AutomaticBackupOutcome::Result::Failed)
        ShowInfo(AutomaticBackupFailureText(outcome));
}
