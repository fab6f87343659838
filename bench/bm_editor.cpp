/*
 * Times the invoice editor on one large saved document, in the files of three and thirty years of
 * work: opening it, and editing one of its sheets. UseHistory builds the 70-sheet document once
 * per file and keeps its number in g_bigDocument. OpenEditor points the shared AppState at that
 * number, opens an editor session and shows the window. Each benchmark closes the session with
 * CloseEditorSession when it is done. Every helper works on the one static AppState, so the
 * settings that UseHistory loads are the ones the saves and the editor use.
 */
#include "documents/AppState.h"
#include "data/CompanySettings.h"
#include "documents/DocumentStorage.h"
#include "documents/EditorSession.h"
#include "documents/Totals.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"
#include "platform/Regional.h"

#include <QSpinBox>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One AppState for the whole run, so the settings, the current document and the editor session
// outlive each benchmark function.
AppState& State()
{
    static AppState state;
    return state;
}

// Sheets vary with their index so their totals differ: sheet 0 is exterior with one paint coat and
// one door, while sheet 34 is interior with two coats and two doors.
WorkSheet Sheet(int i)
{
    WorkSheet sheet = NewWorkSheet(i + 1);
    sheet.WorkSheetName = QStringLiteral("Room %1").arg(i + 1);
    sheet.IntExt = i % 3 == 0 ? IntExt::Exterior : IntExt::Interior;
    sheet.AreaWorkOn = i % 2;
    sheet.PaintsCoats = 1 + i % 3;
    sheet.TrimCoats = i % 2;
    sheet.AreaLength = 10 + i % 7;
    sheet.AreaWidth = 8 + i % 5;
    sheet.AreaHeight = 8;
    sheet.Prime = i % 3;
    sheet.Wash = ToFlag(i % 2 == 0);
    sheet.NumOfDoors = 1 + i % 3;
    sheet.HngBoarder = ToFlag(i % 6 == 1);
    sheet.ExtraChargesName = QStringLiteral("Scaffold rental");
    sheet.ExtraChargesLabor = QStringLiteral("25.5");
    sheet.AraNotes = QStringLiteral("Move the furniture.\r\nCover the floor.");
    return sheet;
}

// The document the benchmarks open: saved with 70 sheets into the work history.
int g_bigDocument = 0;

// The file of three or thirty years of work (the argument is its number of documents),
// then the 70-sheet document saved into it as the editor saves it.
void UseHistory(const benchmark::State& run)
{
    AppState& state = State();
    // Use reports whether the file was made anew. A fresh file lacks the big document, so it is
    // saved again even when g_bigDocument still holds a number from the other history.
    const bool fresh = WorkHistory::Use(int(run.range(0)));
    LoadCompanySettings(state.companySettings);
    if (!fresh && g_bigDocument)
        return;

    CurrentDocument document;
    document.Header.IsNew = true;
    LoadDocument(document, state.companySettings);
    document.Header.InvName = QStringLiteral("Estimate");
    document.Header.InvDate = Regional::FormatShortDate(WorkHistory::Today());
    document.Header.CustFullName = QStringLiteral("Jane Doe");
    for (int i = 0; i < MaxWorkSheets; ++i)
        document.WorkSheets.push_back(Sheet(i));
    ComputeTotals(document, state.companySettings);
    SaveDocument(document);
    // The number is read after SaveDocument, so it is the one the document was stored under.
    g_bigDocument = document.Header.InvNumber;
}

std::unique_ptr<TfrmInvoiceVelmar> OpenEditor()
{
    AppState& state = State();
    // The editor session opens the document by this number, so it must be set before
    // OpenEditorSession.
    state.currentDocument.Header.InvNumber = g_bigDocument;
    OpenEditorSession(state, false);
    auto window = std::make_unique<TfrmInvoiceVelmar>(state);
    window->show();
    return window;
}

} // namespace

// Load plus show of the saved 70-sheet document, offscreen.
static void BM_EditorOpenSaved(benchmark::State& state)
{
    UseHistory(state);
    for (auto _ : state) {
        auto window = OpenEditor();
        benchmark::DoNotOptimize(window.get());
        window->hide();
        CloseEditorSession(State());
    }
    // Checked once after the loop, on the document that the last open left in the shared state.
    if (State().currentDocument.WorkSheets.size() != size_t(MaxWorkSheets))
        state.SkipWithError("the saved document did not load");
}
BENCHMARK(BM_EditorOpenSaved)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// One spin-box change on sheet 35: the whole refresh, totals and list rebuild.
static void BM_EditorSheetEdit(benchmark::State& state)
{
    UseHistory(state);
    auto window = OpenEditor();
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lstvwWorkSheetName"));
    // Row 34 counts from zero, so it is sheet 35. The click handler is then called directly to
    // make that sheet the editor's current one, as a mouse click would.
    list->setCurrentItem(list->topLevelItem(34));
    window->lstvwWorkSheetNameClick();
    auto* doors = window->findChild<QSpinBox*>(QStringLiteral("SpinEditNumOfDoors"));
    int value = 1;
    for (auto _ : state) {
        // Alternates between 1 and 2 so each setValue differs from the last one; QSpinBox signals
        // only on a change, and without one the refresh would not run.
        value = value == 1 ? 2 : 1;
        doors->setValue(value);
        benchmark::DoNotOptimize(State().currentDocument.Header.TotalAmount);
    }
    // Confirms that the edits went to sheet 35 and that the last value set reached the document.
    if (window->currentSheet() != 34 || State().currentDocument.WorkSheets[34].NumOfDoors != value)
        state.SkipWithError("the edit did not reach sheet 35");
    window->hide();
    CloseEditorSession(State());
}
BENCHMARK(BM_EditorSheetEdit)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

VELMAR_BENCH_MAIN();
