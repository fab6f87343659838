/*
 * Prepares and prints blank document forms. SetBlankFormModes switches the app into document mode
 * and loads a new document marked as blank. PrintBlankForms then works on that same document for
 * each copy: it sets the chosen kind, a counter number, the terms and the foot note, prints it and
 * saves it. The run stops at the first print that fails.
 */
#include "printing/ManualForms.h"

#include "documents/AppState.h"
#include "documents/DocumentStorage.h"

namespace {
constexpr int kDocumentMode = 1;
} // namespace

const QStringList& FootNoteChoices()
{
    static const QStringList choices{QStringLiteral("No Foot Notes"), QStringLiteral("Foot Note 1"),
                                     QStringLiteral("Foot Note 2"), QStringLiteral("Foot Note 3")};
    return choices;
}

QStringList BlankFormPaymentTerms(const CompanySettings& settings)
{
    QStringList terms;
    // Empty slots in the settings' payment terms are left out of the choices.
    for (const QString& term : settings.InvData.PaymentTerms)
        if (!term.isEmpty())
            terms << term;
    return terms;
}

QString BlankFormCountLabel(const QString& kind)
{
    return QStringLiteral("Number of ") + kind + QStringLiteral("s to print");
}

QString BlankFormCountHint(const QString& kind)
{
    return QStringLiteral("Select number of ") + kind + QStringLiteral("s to print");
}

void SetBlankFormModes(AppState& state)
{
    state.windowMode = kDocumentMode;
    state.currentDocument.Header.IsNew = true;
    LoadDocument(state.currentDocument, state.companySettings);
    state.currentDocument.Header.BlankForm = true;
}

void PrepareBlankForm(CurrentDocument& document, const CompanySettings& settings,
                      const BlankFormChoice& choice)
{
    TrecInvHeader& header = document.Header;
    header.IsNew = true;
    header.InvName = choice.kind;
    // Read again for every copy, after the previous copy was saved.
    header.InvNumber = ReadDocumentCounter();
    header.InvDate = QString::fromLatin1(kBlankFormDateText);
    header.CustPymntTerms = choice.paymentTerms;
    header.InvFootNotes = choice.footNote;
    header.AddSignatureLine = choice.signatureLine;
    // The user chose the foot note in the window, so the form prints it.
    const bool known = choice.footNote >= 1 && choice.footNote < int(settings.InvData.FootNotes.size());
    document.PrintData.FootNote = known ? settings.InvData.FootNotes[std::size_t(choice.footNote)] : QString();
}

int PrintBlankForms(AppState& state, const BlankFormChoice& choice, int count,
                    const std::function<bool()>& print)
{
    int done = 0;
    for (int i = 0; i < count; ++i) {
        PrepareBlankForm(state.currentDocument, state.companySettings, choice);
        // A missing callback or a failed print ends the run, and the failed copy is not saved.
        if (!print || !print())
            break;
        SaveDocument(state.currentDocument);
        ++done;
    }
    // The number printed and saved, which can be below count; a zero or negative count does
    // nothing.
    return done;
}
