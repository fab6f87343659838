/*
 * Opens the document editor and its two dialogs as modal windows over the shared AppState. The
 * editor runs inside Guarded. Its session is opened before the window is built and closed by a
 * local guard's destructor, so the session ends even if building or running the window throws.
 */
#include "documents/gui/DocumentWindows.h"

#include "documents/DispatchModes.h"
#include "documents/EditorSession.h"
#include "documents/gui/TfrmInvoiceNotes.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "documents/gui/TfrmPaidAndDeposit.h"
#include "platform/gui/ModalWindow.h"

namespace Dispatcher {

void ShowInvoiceEditor(AppState& state, QWidget* parent, bool isNew)
{
    Guarded([&] {
        OpenEditorSession(state, isNew);
        // Cleared however the editor ends, an error included.
        struct SessionEnd {
            AppState& state;
            ~SessionEnd() { CloseEditorSession(state); }
        } end{state};
        const auto window = std::make_unique<TfrmInvoiceVelmar>(state, parent);
        window->exec();
    });
}

void ShowPaidAndDeposit(AppState& state, QWidget* parent)
{
    OpenModal<TfrmPaidAndDeposit>(state, &SetDialogModes, parent);
}

void ShowInvoiceNotes(AppState& state, QWidget* parent)
{
    OpenModal<TfrmInvoiceNotes>(state, &SetDialogModes, parent);
}

} // namespace Dispatcher
