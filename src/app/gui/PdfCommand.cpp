/*
 * Loads the saved document through RunOnSavedDocument, then has the print data write it as a PDF
 * to path.
 */
#include "app/gui/PdfCommand.h"

#include "app/gui/SavedDocumentCommand.h"
#include "documents/AppState.h"
#include "documents/PrintService.h"

int RunPdfCommand(int documentNumber, const QString& path, const PdfExtras& extras, QTextStream& errors)
{
    return RunOnSavedDocument(documentNumber, extras, errors, [&path](AppState& state) {
        state.printData->pCreatePDFFile(path);
        return 0;
    });
}
