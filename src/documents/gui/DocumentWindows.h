#pragma once

struct AppState;
class QWidget;

// The routines that open the document editor and its dialogs (see app/gui/Dispatcher.h).
namespace Dispatcher {

// The document editor on a new document (isNew) or on the saved document whose number
// is in the current header. EditorOpen is set while it is open, clear afterwards.
void ShowInvoiceEditor(AppState& state, QWidget* parent, bool isNew);
// The editor's dialogs; they set DataChanged when the user accepts.
void ShowPaidAndDeposit(AppState& state, QWidget* parent);
void ShowInvoiceNotes(AppState& state, QWidget* parent);

} // namespace Dispatcher
