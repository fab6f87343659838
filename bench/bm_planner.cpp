/*
 * Times the planner window on the kept work histories: opening it in the month view, stepping one
 * month forward with its next button, and saving an activity that spans several days. Each
 * benchmark first copies the history of the chosen size into the data folder. The two window
 * benchmarks pin the program clock to the histories' last day before building the window, and
 * clear it again after their loop. Each benchmark checks its outcome after the loop and marks the
 * run as failed, rather than timed, when the result is wrong.
 */
#include "documents/AppState.h"
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "data/Database.h"
#include "planner/ActivityStore.h"
#include "planner/gui/TfrmPlanner.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

// The file of three or thirty years of work; the argument is its number of documents.
void UseHistory(const benchmark::State& state)
{
    // The range argument must be one of the two sizes bothHistories registers, or SizeOf throws.
    // The copy is skipped when the same history is already in place, so changes an earlier
    // benchmark made to it are kept.
    WorkHistory::Use(int(state.range(0)));
}

QDateTime Morning()
{
    // Ten in the morning of the histories' last day, as a wall-clock time; pinned as the clock, it
    // decides which month the planner opens on.
    return Regional::WallClock(WorkHistory::Today(), QTime(10, 0));
}

AppState MonthViewState()
{
    AppState app;
    app.companySettings.PlannerDefaultView = 2;
    return app;
}

// Opening on today in the month view: the year's search, the calendar and the list.
void BM_PlannerOpen(benchmark::State& state)
{
    UseHistory(state);
    SetClockForTesting(Morning());
    AppState app = MonthViewState();
    int listed = 0;
    for (auto _ : state) {
        // Built and shown inside the loop, so each round times the whole open, search included;
        // the window is destroyed at the end of each round.
        TfrmPlanner window(app);
        window.show();
        listed = window.findChild<QTreeWidget*>(QStringLiteral("lvActivityEdit"))->topLevelItemCount();
        benchmark::DoNotOptimize(listed);
    }
    // Clears the pinned time with an empty QDateTime before the check, so it does not carry into
    // the next benchmark.
    SetClockForTesting(QDateTime());
    // The check uses the count from the last round only.
    if (listed < 100)
        state.SkipWithError("the month view does not list the month's activities");
}
BENCHMARK(BM_PlannerOpen)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// ">>" from December into January: the next year is searched and its month drawn.
void BM_PlannerNextMonth(benchmark::State& state)
{
    UseHistory(state);
    SetClockForTesting(Morning());
    AppState app = MonthViewState();
    TfrmPlanner window(app);
    window.show();
    // Lets the first layout and paint finish before timing, so the rounds measure only the month
    // change.
    QApplication::processEvents();
    auto* next = window.findChild<QPushButton*>(QStringLiteral("btnActivityNext"));
    for (auto _ : state) {
        // Going back to the last day is left out of the time, so every round makes the same single
        // step forward.
        state.PauseTiming();
        window.selectDate(WorkHistory::Today());
        state.ResumeTiming();
        next->click();
    }
    SetClockForTesting(QDateTime());
    // Because every round starts again from the last day, the selection after any number of rounds
    // is exactly one month past it.
    if (window.selectedDate() != WorkHistory::Today().addMonths(1))
        state.SkipWithError(">> did not reach January");
}
BENCHMARK(BM_PlannerNextMonth)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// Saving a 30-day activity over its previous rows: one transaction of a delete and 30 inserts.
void BM_SaveActivity(benchmark::State& state)
{
    UseHistory(state);
    TrecActivityEdit activity;
    const QDate first = WorkHistory::Today().addDays(20);
    // Starts twenty days after the last day and ends 29 days after its first day, 30 days in all,
    // which is the row count checked after the loop.
    activity.start = Regional::WallClock(first, QTime(8, 0));
    activity.end = Regional::WallClock(first.addDays(29), QTime(17, 0));
    activity.activity = QStringLiteral("Repaint the school");
    activity.notes = QStringLiteral("Scaffold on the north side\r\nKeys at the office");
    // The untimed first save gives the activity a master id, so every timed save runs over rows
    // that already exist.
    activity.masterId = QString::number(SaveActivity(activity));
    for (auto _ : state)
        activity.masterId = QString::number(SaveActivity(activity));
    Connection db = OpenDatabase();
    // Counts the rows stored under the last master id returned.
    Statement& count = db.prepare(QStringLiteral("SELECT COUNT(*) FROM tblPlanner WHERE intActMasterID = ?;"));
    count.bind(1, activity.masterId.toLongLong());
    if (!count.next() || count.columnInt(0) != 30)
        state.SkipWithError("the activity is not stored as 30 day rows");
}
BENCHMARK(BM_SaveActivity)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

} // namespace

VELMAR_BENCH_MAIN()
