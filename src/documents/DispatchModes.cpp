/*
 * Sets the shared AppState fields a window reads as it opens: windowMode to one of the named mode
 * constants and dataChanged cleared. Each function writes only the fields its window uses.
 */
#include "documents/DispatchModes.h"

#include "documents/AppState.h"

namespace {
constexpr int kModePriceSheet = 2;
constexpr int kModeCustomerList = 3;
constexpr int kModeSalesReport = 7;
constexpr int kModeDocumentList = 8;
} // namespace

void SetCustomerWindowModes(AppState& state)
{
    // While the editor is open, windowMode keeps its current value, but dataChanged is cleared
    // either way.
    if (!state.editorOpen)
        state.windowMode = kModeCustomerList;
    state.dataChanged = false;
}

void SetPriceSheetModes(AppState& state)
{
    if (!state.editorOpen)
        state.windowMode = kModePriceSheet;
    state.dataChanged = false;
}

void SetDialogModes(AppState& state)
{
    state.dataChanged = false;
}

void SetReportModes(AppState& state)
{
    state.dataChanged = false;
    state.windowMode = kModeSalesReport;
}

void SetMaintenanceModes(AppState& state)
{
    state.windowMode = kModeDocumentList;
}
