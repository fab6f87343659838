/*
 * Runs the recurring invoices with interactive steps: each copy is previewed through the print
 * data module when one exists, then saved with the busy window showing the save's captions.
 */
#include "maintenance/gui/RecurringPrinting.h"

#include "documents/AppState.h"
#include "platform/gui/TfrmSaving.h"
#include "documents/DocumentStorage.h"
#include "maintenance/RecurringRun.h"
#include "printing/gui/TmodPrintData.h"

QString PrintRecurringInvoices(AppState& state, QStringList& recurringNumbers)
{
    RecurringRunSteps steps;
    steps.showPreview = [&state] {
        if (state.printData)
            state.printData->pPrintPreview();
    };
    steps.save = [](CurrentDocument& document) {
        struct Hide {
            // The destructor hides the busy window whether the save returns or throws.
            ~Hide() { HideProgress(); }
        } hide;
        SaveDocument(document, {[](const QString& caption) { ShowProgress(caption); }});
    };
    return RunRecurringInvoices(state, recurringNumbers, steps);
}
