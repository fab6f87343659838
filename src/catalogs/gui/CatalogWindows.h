#pragma once

struct AppState;
class QWidget;

// The routines that open the catalog windows (see app/gui/Dispatcher.h).
namespace Dispatcher {

void ShowCompanyInfo(AppState& state, QWidget* parent);
// The customer window and the price sheet serve the open document while the editor is open.
void ShowCustomers(AppState& state, QWidget* parent);
void ShowPriceSheet(AppState& state, QWidget* parent);

} // namespace Dispatcher
