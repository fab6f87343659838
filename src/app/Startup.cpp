#include "app/Startup.h"

#include "app/DamagedDatabaseAtStart.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/MailAttachments.h"
#include "data/Compaction.h"
#include "data/FileUpgrade.h"
#include "data/DatabaseCreator.h"
#include "data/DatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
void ensureFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return;
    // The XDG data folder itself may not exist yet on a new account.
    if (!QDir().mkpath(path))
        throw VelmarError(QStringLiteral("Cannot create folder %1").arg(path));
}
} // namespace

void NameApplication()
{
    QCoreApplication::setApplicationName(ApplicationTitle());
    QCoreApplication::setOrganizationName(QLatin1String(kCompanyName));
}

void EnsureDataFolders()
{
    ensureFolder(CompanyFolder());
    ensureFolder(DataFolder());
}

bool PrepareApplicationData(AppState& state, const StartupHooks& hooks)
{
    EnsureDataFolders();
    bool created = false;
    if (!QFileInfo::exists(DatabasePath())) {
        if (hooks.showProgress)
            hooks.showProgress(QStringLiteral("Building DataBase..."));
        CreateDatabase(DatabasePath(), Today());
        created = true;
        if (hooks.hideProgress)
            hooks.hideProgress();
    } else {
        // A file whose header or schema cannot be read is offered its newest good copy
        // before anything else reads it; one the user keeps is not rewritten by the
        // conversion below. The whole file is checked once the main window shows.
        const DamageAtStart damage = OfferRestoreWhenDamaged(
            state.companySettings, {hooks.showProgress, hooks.hideProgress, {}});
        // An older or restored file; a failed conversion only leaves saves slower.
        if (damage != DamageAtStart::Kept)
            EnableIncrementalCompaction(DatabasePath());
    }
    // A file made by an earlier version gains what this one keeps beside its tables;
    // from here on its dates and amounts are read and written in its own formats.
    Regional::UseFormats(UpgradeFile(DatabasePath()).formats);
    // A PDF handed to the mail program a week ago has served its message.
    RemoveOldMailAttachments(QDateTime::currentDateTime());
    state.editorOpen = false;
    state.dataChanged = false;
    LoadCompanySettings(state.companySettings);
    LoadPreferences(state.preferences);
    return created;
}
