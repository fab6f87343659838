#include "app/gui/SavedDocumentCommand.h"

#include "app/CommandLine.h"
#include "data/DatabaseError.h"
#include "data/FileUpgrade.h"
#include "documents/AppState.h"
#include "documents/DocumentStorage.h"
#include "documents/SavedDocumentExists.h"
#include "platform/AppPaths.h"
#include "platform/Regional.h"
#include "printing/gui/TmodPrintData.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr int kDocumentMode = 1;

} // namespace

int CommandFailed(QTextStream& errors, const QString& message)
{
    errors << "velmar: " << message << Qt::endl;
    return kCommandFailedStatus;
}

int RunOnSavedDocument(int documentNumber, const PdfExtras& extras, QTextStream& errors,
                       const std::function<int(AppState&)>& act)
{
    // Opening a missing file would fail anyway; saying so plainly beats an engine code.
    const QString database = DatabasePath();
    if (!QFileInfo(database).isFile())
        return CommandFailed(errors, QStringLiteral("There is no database at %1.").arg(database));

    AppState state;
    try {
        // The file's own formats, read without writing anything.
        Regional::UseFormats(RegionalRecordForReading(database).formats);
        LoadCompanySettings(state.companySettings);
        if (!SavedDocumentExists(documentNumber))
            return CommandFailed(errors, QStringLiteral("Document %1 does not exist.").arg(documentNumber));

        CurrentDocument& document = state.currentDocument;
        document.Header.IsNew = false;
        document.Header.InvNumber = documentNumber;
        LoadDocument(document, state.companySettings);
        // What the document window puts into the print data when it shows a saved
        // document: the text of the chosen foot note. Its stored rates are kept, as when
        // the user keeps them there.
        const int footNote = qBound(0, document.Header.InvFootNotes, 3);
        document.PrintData.FootNote = footNote == 0 ? QString() : state.companySettings.InvData.FootNotes[size_t(footNote)];
        // What the window's print boxes say; they are never stored with the document.
        document.Header.AddSignatureLine = extras.signatureLine;
        document.Header.PrintContract = extras.contract;
        document.Header.PrintWarranty = extras.warranty;

        state.windowMode = kDocumentMode;
        TmodPrintData printData(state);
        state.printData = &printData;
        return act(state);
    } catch (const VelmarError& error) {
        return CommandFailed(errors, error.text());
    } catch (const std::exception& error) {
        return CommandFailed(errors, QString::fromLocal8Bit(error.what()));
    }
}
