#include "app/AutomaticBackup.h"
#include "app/AutomaticBackupCopies.h"
#include "app/AutomaticBackupSettings.h"
#include "app/DamagedDatabaseAtStart.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

// What closing adds: the day's copy made, checked and renamed into place, and the copies
// the keeping rule no longer wants removed. Each round is a new day, as each close of a
// working day is.
static void BM_BackUpOnClosing(benchmark::State& state)
{
    WorkHistory::Use(WorkHistory::kThreeYears.documents);
    // Across repetitions too: a day that has its copy would make nothing.
    static QDate day(2011, 1, 1);
    for (auto _ : state) {
        day = day.addDays(1);
        SetClockForTesting(QDateTime(day, QTime(17, 0)));
        try {
            // A failure would ask the prompt service, which benchmarks do not install.
            BackUpOnClosing();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    SetClockForTesting(QDateTime());
    const QString copy = QDir(DefaultBackupFolder()).filePath(AutomaticBackupFileName(day));
    if (!QFileInfo::exists(copy))
        state.SkipWithError("no copy was made");
    state.counters["file_MB"] = double(QFileInfo(DatabasePath()).size()) / (1024.0 * 1024.0);
    state.counters["copies_kept"] = double(ListAutomaticBackups(DefaultBackupFolder()).size());
}
BENCHMARK(BM_BackUpOnClosing)->Unit(benchmark::kMillisecond);

// What every start adds: the engine's quick check of the database.
static void BM_QuickCheckAtStart(benchmark::State& state)
{
    WorkHistory::Use(WorkHistory::kThreeYears.documents);
    for (auto _ : state) {
        const QString damage = DatabaseDamage(DatabasePath());
        if (!damage.isEmpty())
            state.SkipWithError("the database was found damaged");
        benchmark::DoNotOptimize(damage);
    }
}
BENCHMARK(BM_QuickCheckAtStart)->Unit(benchmark::kMillisecond);

VELMAR_BENCH_MAIN()
