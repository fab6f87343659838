#pragma once

#include "catalogs/gui/CatalogWindows.h"
#include "documents/AppState.h"
#include "documents/gui/DocumentWindows.h"
#include "planner/gui/PlannerWindows.h"
#include "platform/gui/ModalWindow.h"

class QWidget;

// The routines that open the program's windows. Each sets the mode values its window
// needs (see documents/DispatchModes.h), creates the window, shows it modally and
// destroys it when it has closed. The windows of the lower layers have theirs beside
// them; a window gets its routine when it is built, and TfrmMain::pConnectCommands ties
// the routine to its command.
namespace Dispatcher {

void ShowAbout(AppState& state, QWidget* parent);
void ShowUpdate(AppState& state, QWidget* parent);
// The sales and tax report.
void ShowReport(AppState& state, QWidget* parent);
// The text editor on the contract or the warranty; each sets ContractMode first.
void ShowContractWriter(AppState& state, QWidget* parent);
void ShowWarrantyWriter(AppState& state, QWidget* parent);
// Invoice Maintenance, and the blank forms window on a prepared blank document.
void ShowInvoiceMaintenance(AppState& state, QWidget* parent);
void ShowManualInvoice(AppState& state, QWidget* parent);
// The automatic backup settings, and the restore from one of their copies.
void ShowAutomaticBackups(AppState& state, QWidget* parent);
void ShowRestoreAutomaticBackup(AppState& state, QWidget* parent);

} // namespace Dispatcher
