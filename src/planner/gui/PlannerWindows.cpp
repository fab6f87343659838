/*
 * Opens the planner and the activity editor as modal windows through OpenModal. The editor passes
 * SetDialogModes; the planner passes no mode routine.
 */
#include "planner/gui/PlannerWindows.h"

#include "documents/DispatchModes.h"
#include "planner/gui/TfrmActivityEdit.h"
#include "planner/gui/TfrmPlanner.h"
#include "platform/gui/ModalWindow.h"

namespace Dispatcher {

void ShowPlanner(AppState& state, QWidget* parent, const QDate& day)
{
    OpenModal<TfrmPlanner>(state, nullptr, parent, day);
}

void ShowActivityEdit(AppState& state, QWidget* parent, const TrecActivityEdit& activity)
{
    OpenModal<TfrmActivityEdit>(state, &SetDialogModes, parent, activity);
}

} // namespace Dispatcher
