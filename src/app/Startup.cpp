#include "app/Startup.h"

#include "app/DamagedDatabaseAtStart.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "data/Compaction.h"
#include "data/DatabaseAdditions.h"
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
        // A damaged file is offered its newest good copy before anything reads it; one the
        // user keeps is not rewritten by the conversion below.
        const DamageAtStart damage = OfferRestoreWhenDamaged(
            state.companySettings, {hooks.showProgress, hooks.hideProgress, {}});
        // An older or restored file; a failed conversion only leaves saves slower.
        if (damage != DamageAtStart::Kept)
            EnableIncrementalCompaction(DatabasePath());
        // A file made by an earlier version gains what this one keeps beside its tables.
        UpgradeDatabase(DatabasePath());
    }
    state.editorOpen = false;
    state.dataChanged = false;
    LoadCompanySettings(state.companySettings);
    LoadPreferences(state.preferences);
    return created;
}
