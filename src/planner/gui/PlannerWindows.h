#pragma once

#include "planner/ActivityStore.h"

#include <QDate>

struct AppState;
class QWidget;

// The routines that open the planner and its activity editor (see app/gui/Dispatcher.h).
namespace Dispatcher {

// The planner, on `day` when given, else on today; and the activity editor it opens on
// one activity.
void ShowPlanner(AppState& state, QWidget* parent, const QDate& day = QDate());
void ShowActivityEdit(AppState& state, QWidget* parent, const TrecActivityEdit& activity);

} // namespace Dispatcher
