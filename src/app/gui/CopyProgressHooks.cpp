/*
 * Returns copy hooks: ShowProgress, HideProgress, and an event pass that skips user input.
 */
#include "app/gui/CopyProgressHooks.h"

#include "platform/gui/TfrmSaving.h"

#include <QCoreApplication>

CopyHooks WindowCopyHooks()
{
    return {ShowProgress, HideProgress,
            [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }};
}
