/*
 * Starts and ends the editor session in the shared AppState: opening switches to the
 * current-document window mode, marks the header new or existing and not a blank form, then loads
 * the document.
 */
#include "documents/EditorSession.h"

#include "documents/AppState.h"
#include "documents/DocumentStorage.h"

namespace {
constexpr int kModeCurrentDocument = 1;
}

void OpenEditorSession(AppState& state, bool isNew)
{
    state.windowMode = kModeCurrentDocument;
    state.editorOpen = true;
    TrecInvHeader& header = state.currentDocument.Header;
    header.IsNew = isNew;
    header.BlankForm = false;
    try {
        LoadDocument(state.currentDocument, state.companySettings);
    } catch (...) {
        state.editorOpen = false;
        throw;
    }
}

void CloseEditorSession(AppState& state)
{
    state.editorOpen = false;
}
