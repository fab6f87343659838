#include "documents/AppState.h"
#include "platform/Clock.h"
#include "app/HomeFigures.h"
#include "platform/Regional.h"
#include "app/gui/TfrmMain.h"
#include "data/Database.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The file of three or thirty years of work (the argument is its number of documents),
// on the last day of its history.
void UseHistory(const benchmark::State& state)
{
    WorkHistory::Use(int(state.range(0)));
    SetClockForTesting(Regional::WallClock(WorkHistory::Today(), QTime(9, 0)));
}

} // namespace

// From an existing database: load the settings and preferences, then build and show
// the main window with its home page, as a start-up does once the database is there.
static void BM_OpenMainWindow(benchmark::State& state)
{
    UseHistory(state);
    {
        // The first window also loads the icon theme and the fonts, once per run.
        AppState warmUp;
        LoadPreferences(warmUp.preferences);
        TfrmMain window(warmUp);
        window.show();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        AppState appState;
        LoadCompanySettings(appState.companySettings);
        LoadPreferences(appState.preferences);
        TfrmMain window(appState);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainWindow)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// The home page's reading alone: what every window's closing costs.
static void BM_GatherHomeFigures(benchmark::State& state)
{
    UseHistory(state);
    int unpaid = 0;
    for (auto _ : state) {
        const HomeFigures figures = GatherHomeFigures(Today());
        unpaid = figures.unpaidCount;
        benchmark::DoNotOptimize(unpaid);
    }
    state.counters["unpaid"] = unpaid;
}
BENCHMARK(BM_GatherHomeFigures)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

VELMAR_BENCH_MAIN()
