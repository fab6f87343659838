#include "app/gui/EmailCommand.h"

#include "app/gui/SavedDocumentCommand.h"
#include "documents/AppState.h"
#include "documents/DocumentEmail.h"
#include "platform/MailAttachments.h"

#include <QDateTime>

int RunEmailCommand(int documentNumber, const PdfExtras& extras, QTextStream& errors)
{
    // A command run from a scheduled job may be the only start for a long time.
    RemoveOldMailAttachments(QDateTime::currentDateTime());
    return RunOnSavedDocument(documentNumber, extras, errors, [&errors](AppState& state) {
        const QString path = WriteDocumentPdfForMail(state);
        const MailOutcome outcome =
            RunMailComposer(DocumentMailMessage(state.currentDocument.Header, state.companySettings, path));
        if (outcome != MailOutcome::Opened)
            return CommandFailed(errors, MailFailureMessage(outcome, path));
        return 0;
    });
}
