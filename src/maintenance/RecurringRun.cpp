/*
 * Turns each recurring invoice template into a new saved invoice dated on the day of the run.
 * QueryRecurringNumbers finds the templates. PrepareRecurringCopy loads one into the shared
 * current document and makes it a new document. RunRecurringInvoices repeats this for every
 * template, calling the optional preview and save steps, and writes the run date once the loop has
 * finished. Each copy overwrites the previous one in AppState's current document, so nothing may
 * hold on to that document between copies.
 */
#include "maintenance/RecurringRun.h"

#include "documents/AppState.h"
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "data/Database.h"
#include "data/RowOrder.h"
#include "maintenance/MaintenanceSearch.h"
#include "documents/DocumentStorage.h"

namespace {
// Window mode set before each copy is prepared.
constexpr int kDocumentMode = 1;
} // namespace

// Returns the numbers of recurring headers whose strInvName passes BEGINS_UPPER against 'INVOICE'.
// The header ids are read only so that PutInRowOrder can arrange the numbers by them.
std::vector<int> QueryRecurringNumbers()
{
    Connection db = OpenDatabase();
    Statement& rows = db.prepare(QStringLiteral("SELECT intInvNumber,intInvDataHeaderID FROM tblInvHeader WHERE ")
                                 + Maintenance::NotZeroFlag("strRecurring")
                                 + QStringLiteral(" AND BEGINS_UPPER(strInvName, 'INVOICE');"));
    std::vector<int> numbers;
    std::vector<qint64> rowIds;
    while (rows.next()) {
        numbers.push_back(int(rows.columnInt(0)));
        rowIds.push_back(rows.columnInt(1));
    }
    PutInRowOrder(numbers, rowIds);
    return numbers;
}

void PrepareRecurringCopy(CurrentDocument& document, const CompanySettings& settings, int number,
                          const QString& runDate)
{
    document.Header.IsNew = false;
    document.Header.InvNumber = number;
    // LoadDocument reads the document named by the header, so IsNew and the number must be set
    // before this call.
    LoadDocument(document, settings);
    TrecInvHeader& header = document.Header;
    // Set only after loading, which would otherwise overwrite it; the template keeps its own
    // number and the copy takes one from ReadDocumentCounter.
    header.InvNumber = ReadDocumentCounter();
    header.IsNew = true;
    // The copy is an ordinary invoice, not another template.
    header.Recurring = false;
    // Issued today: a copy carrying the template's old date would arrive overdue.
    header.InvDate = runDate;
    // The template's snapshot would make the first save take back the template's own
    // contribution to the monthly totals.
    document.SavedData = TrecSavedData();
}

// Only the row with id 1 is updated; if that row is missing, nothing is stored.
void WriteRecurringRunDate(const QString& runDate)
{
    Connection db = OpenDatabase();
    db.exec(QStringLiteral("UPDATE tblRecurring SET strLastPrintedDate = ? WHERE intRecurringID = 1;"),
            {runDate});
}

QString RunRecurringInvoices(AppState& state, QStringList& numbers, const RecurringRunSteps& steps)
{
    // The caller's list holds the template numbers while the run goes on and is cleared at the
    // end. With no templates it is left empty, an empty string is returned and no run date is
    // written.
    numbers.clear();
    for (const int number : QueryRecurringNumbers())
        numbers << QString::number(number);
    if (numbers.isEmpty())
        return QString();

    // Computed once, so every copy and the stored run date agree even if the run crosses midnight.
    const QString runDate = Regional::FormatShortDate(Today());
    CurrentDocument& document = state.currentDocument;
    for (const QString& number : std::as_const(numbers)) {
        state.windowMode = kDocumentMode;
        PrepareRecurringCopy(document, state.companySettings, number.toInt(), runDate);
        if (steps.showPreview)
            steps.showPreview();
        // Without a save step the copy is saved with no progress captions.
        if (steps.save)
            steps.save(document);
        else
            SaveDocument(document);
    }
    // Reached only if every copy was saved; an exception from a save leaves the stored date
    // unchanged.
    WriteRecurringRunDate(runDate);
    numbers.clear();
    return runDate;
}
