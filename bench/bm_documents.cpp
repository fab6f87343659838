#include "documents/AppState.h"
#include "platform/AppPaths.h"
#include "data/Compaction.h"
#include "data/Database.h"
#include "documents/DescriptionText.h"
#include "documents/DocumentStorage.h"
#include "documents/Totals.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <benchmark/benchmark.h>

namespace {

AppState& State()
{
    static AppState state;
    return state;
}

WorkSheet Sheet(int i)
{
    WorkSheet sheet = NewWorkSheet(i + 1);
    sheet.IntExt = i % 3 == 0 ? IntExt::Exterior : IntExt::Interior;
    sheet.AreaWorkOn = i % 5;
    sheet.PaintsCoats = 1 + i % 3;
    sheet.TrimCoats = i % 2;
    sheet.AreaLength = 10 + i % 7;
    sheet.AreaWidth = 8 + i % 5;
    sheet.AreaHeight = 8;
    sheet.AreaMultiplier = 1 + i % 2;
    sheet.Prime = i % 3;
    sheet.Wash = ToFlag(i % 2 == 0);
    sheet.Sand = ToFlag(i % 3 == 0);
    sheet.Caulk = ToFlag(i % 4 == 0);
    sheet.Mask = ToFlag(i % 5 == 0);
    sheet.NumOfDoors = i % 3;
    sheet.NumOfDoorFrmTrm = i % 2;
    sheet.NumOfWindowFrmTrm = i % 4;
    sheet.NumOfClosets = i % 2;
    sheet.HngWallpaper = ToFlag(i % 7 == 0);
    sheet.HngBoarder = ToFlag(i % 6 == 0);
    sheet.ExtraChargesName = QStringLiteral("Scaffold rental and hauling");
    sheet.ExtraChargesLabor = QStringLiteral("25.5");
    sheet.AraNotes = QStringLiteral("Move the furniture to the middle of the room and cover it; "
                                    "the owner asks for low-odour paint.");
    return sheet;
}

// A priced document of `sheets` sheets, as the editor holds it.
CurrentDocument Document(int sheets)
{
    AppState& state = State();
    CurrentDocument document;
    document.Header.IsNew = true;
    LoadDocument(document, state.companySettings);
    document.Header.InvName = QStringLiteral("Invoice");
    document.Header.InvDate = QStringLiteral("3/14/2011");
    document.Header.CustFullName = QStringLiteral("Jane Doe");
    document.Header.CustDiscountPercent = 5;
    document.Header.UseTax1 = document.Header.UseTax2 = true;
    document.Header.PaidInFull = true;
    document.Notes = QStringLiteral("Thank you for your business.\r\nPayment due on completion.");
    for (int i = 0; i < sheets; ++i)
        document.WorkSheets.push_back(Sheet(i));
    ComputeTotals(document, state.companySettings);
    return document;
}

// The file of a contractor's three or thirty years of work (the argument is its number
// of documents), with the settings read from it.
void UseHistory(int documents)
{
    WorkHistory::Use(documents);
    LoadCompanySettings(State().companySettings);
}

void UseHistory(const benchmark::State& state)
{
    UseHistory(int(state.range(0)));
}

// A saved document in the middle of the file.
int SavedNumber(const benchmark::State& state)
{
    return 500 + int(state.range(0)) / 2;
}

} // namespace

static void BM_ComputeTotals(benchmark::State& state)
{
    UseHistory(WorkHistory::kThreeYears.documents);
    CurrentDocument document = Document(int(state.range(0)));
    for (auto _ : state) {
        ComputeTotals(document, State().companySettings);
        benchmark::DoNotOptimize(document.Header.TotalAmount);
    }
}
BENCHMARK(BM_ComputeTotals)->Arg(MaxWorkSheets)->Unit(benchmark::kMicrosecond);

// A new 70-sheet document: insert, counter, sheets, frozen prices, monthly totals.
static void BM_SaveDocument_New(benchmark::State& state)
{
    UseHistory(state);
    const CurrentDocument prepared = Document(MaxWorkSheets);
    for (auto _ : state) {
        state.PauseTiming();
        CurrentDocument document = prepared;
        document.Header.InvNumber = ReadDocumentCounter();
        state.ResumeTiming();
        SaveDocument(document);
    }
}
BENCHMARK(BM_SaveDocument_New)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// A re-save of a saved 70-sheet document: update, replace sheets and prices, return the
// freed pages.
static void BM_SaveDocument_Resave(benchmark::State& state)
{
    UseHistory(state);
    CurrentDocument document = Document(MaxWorkSheets);
    SaveDocument(document);
    TakeSnapshot(document);
    for (auto _ : state) {
        SaveDocument(document);
        TakeSnapshot(document);
    }
}
BENCHMARK(BM_SaveDocument_Resave)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// What a VACUUM of the whole three years' file costs on its own.
static void BM_Vacuum(benchmark::State& state)
{
    UseHistory(WorkHistory::kThreeYears.documents);
    for (auto _ : state) {
        Connection db = OpenDatabase();
        db.vacuum();
    }
}
BENCHMARK(BM_Vacuum)->Unit(benchmark::kMillisecond);

// What the same re-save cost in the three years' file when every delete was followed by
// a VACUUM of the whole file (a database without auto-vacuum, as files were made before).
static void BM_SaveDocument_Resave_WholeFileVacuum(benchmark::State& state)
{
    UseHistory(WorkHistory::kThreeYears.documents);
    {
        Connection db = OpenDatabase();
        db.exec(QStringLiteral("PRAGMA auto_vacuum = NONE;"));
        db.vacuum();
    }
    CurrentDocument document = Document(MaxWorkSheets);
    SaveDocument(document);
    TakeSnapshot(document);
    for (auto _ : state) {
        SaveDocument(document);
        Connection db = OpenDatabase();
        db.vacuum();
        TakeSnapshot(document);
    }
    // The benchmarks after this one find the file as the program makes it.
    if (!EnableIncrementalCompaction(DatabasePath()))
        state.SkipWithError("the file could not be converted back");
}
BENCHMARK(BM_SaveDocument_Resave_WholeFileVacuum)->Unit(benchmark::kMillisecond);

// The file after 1,000 re-saves of a 70-sheet document: the freed pages go back, so it
// does not grow.
static void BM_ResaveFileSize(benchmark::State& state)
{
    UseHistory(state);
    CurrentDocument document = Document(MaxWorkSheets);
    SaveDocument(document);
    TakeSnapshot(document);
    const qint64 before = QFileInfo(DatabasePath()).size();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            SaveDocument(document);
            TakeSnapshot(document);
        }
    }
    Connection db = OpenDatabase();
    state.counters["MB_before"] = double(before) / 1e6;
    state.counters["MB_after"] = double(QFileInfo(DatabasePath()).size()) / 1e6;
    state.counters["growth_percent"] = 100.0 * (double(QFileInfo(DatabasePath()).size()) / double(before) - 1);
    state.counters["free_pages"] = double(db.exec(QStringLiteral("PRAGMA freelist_count;")).columnInt(0));
}
BENCHMARK(BM_ResaveFileSize)->Apply(BenchEnvironment::bothHistories)->Iterations(1)->Unit(benchmark::kSecond);

// Loading a saved document of five sheets (header, sheets, frozen prices, totals, snapshot).
static void BM_LoadDocument(benchmark::State& state)
{
    UseHistory(state);
    CurrentDocument document;
    for (auto _ : state) {
        document.Header.IsNew = false;
        document.Header.InvNumber = SavedNumber(state);
        LoadDocument(document, State().companySettings);
        benchmark::DoNotOptimize(document.Header.TotalAmount);
    }
    if (document.WorkSheets.size() != WorkHistory::kSheetsPerDocument)
        state.SkipWithError("the saved document did not load");
}
BENCHMARK(BM_LoadDocument)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// The description of a 70-sheet document: range 0 wraps at 90 characters, 1 measures
// every line in an 8-point Arial as the printed column does.
static void BM_BuildDescription(benchmark::State& state)
{
    UseHistory(WorkHistory::kThreeYears.documents);
    CurrentDocument document = Document(MaxWorkSheets);
    const QFontMetricsF metrics(QFont(QStringLiteral("Arial"), 8));
    const DescriptionWrap wrap = state.range(0) == 0
        ? DescriptionWrap::Characters(90)
        : DescriptionWrap::Measured([&metrics](const QString& s) { return metrics.horizontalAdvance(s); },
                                    650);
    for (auto _ : state) {
        BuildDescription(document, State().companySettings, wrap);
        benchmark::DoNotOptimize(document.Description.size());
    }
    state.counters["lines"] = double(document.Description.size());
}
BENCHMARK(BM_BuildDescription)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

VELMAR_BENCH_MAIN()
