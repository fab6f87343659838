#include "app/gui/WindowedRun.h"

#include "app/BackupRestore.h"
#include "app/DamagedDatabaseAtStart.h"
#include "app/Startup.h"
#include "app/gui/TfrmMain.h"
#include "data/DatabaseError.h"
#include "documents/AppState.h"
#include "platform/AppPaths.h"
#include "platform/InstanceLock.h"
#include "platform/PromptService.h"
#include "platform/gui/TfrmSaving.h"
#include "platform/gui/ThemeIcons.h"
#include "platform/gui/WidgetPromptService.h"
#include "printing/gui/TmodPrintData.h"

#include <QApplication>

int RunWithWindows(const std::function<void(TfrmMain&)>& shown)
{
    // Our own window icon, and the same command icons whatever the desktop.
    InstallIconTheme();
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    InstallPromptService(std::make_unique<WidgetPromptService>());

    // Held until the program ends; a second start leaves before the database is touched.
    InstanceLock instance;
    if (!ClaimSingleInstance(instance))
        return 0;
    RemoveRestoreLeftovers();

    AppState state;
    try {
        PrepareApplicationData(state, {ShowProgress, HideProgress});
    } catch (const VelmarError& error) {
        ShowError(error.text());
        return 1;
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
        return 1;
    }

    TfrmMain mainWindow(state);
    // The print service comes after the main window, which parents its preview windows;
    // every window that prints finds it in the shared state.
    TmodPrintData printData(state, &mainWindow);
    state.printData = &printData;
    mainWindow.show();
    // The start read the file's header and schema; the whole file is checked meanwhile,
    // unless the start found them damaged and the user kept the file.
    if (DatabaseUnreadable(DatabasePath()).isEmpty())
        mainWindow.checkDatabaseInBackground();
    if (shown)
        shown(mainWindow);
    return QApplication::exec();
}
