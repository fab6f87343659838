/*
 * Passes print and preview requests to the print data in the shared application state; without it,
 * the command is unavailable and run does nothing.
 */
#include "catalogs/gui/ListPrinting.h"

#include "documents/AppState.h"
#include "documents/PrintService.h"

namespace ListPrinting {

bool available(const AppState& state)
{
    return state.printData != nullptr;
}

void run(AppState& state, bool preview)
{
    if (!state.printData)
        return;
    if (preview)
        state.printData->pPrintPreview();
    else
        state.printData->pPrint();
}

} // namespace ListPrinting
