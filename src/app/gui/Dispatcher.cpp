/*
 * Each routine opens one window modally through OpenModal, passing the shared state, the routine
 * that sets that window's mode values (or nullptr when it has none) and the parent. The contract
 * and warranty writers open the same editor window and differ only in the contractMode flag they
 * set on the state first. None of them reads anything back from the window.
 */
#include "app/gui/Dispatcher.h"

#include "app/gui/TfrmAbout.h"
#include "app/gui/TfrmAutomaticBackups.h"
#include "app/gui/TfrmRestoreAutomaticBackup.h"
#include "app/gui/TfrmUpdate.h"
#include "documents/DispatchModes.h"
#include "reports/gui/TfrmReport.h"
#include "texts/gui/TfrmTextEditor.h"
#include "maintenance/gui/TfrmInvoiceMaintenance.h"
#include "printing/ManualForms.h"
#include "printing/gui/TfrmManualInvoice.h"

namespace Dispatcher {

void ShowAbout(AppState& state, QWidget* parent)
{
    OpenModal<TfrmAbout>(state, nullptr, parent);
}

void ShowUpdate(AppState& state, QWidget* parent)
{
    OpenModal<TfrmUpdate>(state, nullptr, parent);
}

void ShowReport(AppState& state, QWidget* parent)
{
    OpenModal<TfrmReport>(state, &SetReportModes, parent);
}

void ShowContractWriter(AppState& state, QWidget* parent)
{
    // Set before OpenModal so the editor opens with it; nothing here resets it, so the state keeps
    // the value after the window closes.
    state.contractMode = true;
    OpenModal<TfrmTextEditor>(state, &SetDialogModes, parent);
}

void ShowWarrantyWriter(AppState& state, QWidget* parent)
{
    state.contractMode = false;
    OpenModal<TfrmTextEditor>(state, &SetDialogModes, parent);
}

void ShowInvoiceMaintenance(AppState& state, QWidget* parent)
{
    OpenModal<TfrmInvoiceMaintenance>(state, &SetMaintenanceModes, parent);
}

void ShowManualInvoice(AppState& state, QWidget* parent)
{
    OpenModal<TfrmManualInvoice>(state, &SetBlankFormModes, parent);
}

void ShowAutomaticBackups(AppState& state, QWidget* parent)
{
    OpenModal<TfrmAutomaticBackups>(state, nullptr, parent);
}

void ShowRestoreAutomaticBackup(AppState& state, QWidget* parent)
{
    OpenModal<TfrmRestoreAutomaticBackup>(state, nullptr, parent);
}

} // namespace Dispatcher
