#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "platform/Clock.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "data/DatabaseCreator.h"
#include "data/RegionalRecord.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

// The creation procedure into a fresh folder.
static void BM_CreateDatabase(benchmark::State& state)
{
    EnsureDataFolders();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(DatabasePath());
        state.ResumeTiming();
        CreateDatabase(DatabasePath(), Today());
    }
}
BENCHMARK(BM_CreateDatabase)->Unit(benchmark::kMillisecond);

static void BM_LoadCompanySettings(benchmark::State& state)
{
    BenchEnvironment::freshDatabase();
    CompanySettings settings;
    for (auto _ : state) {
        LoadCompanySettings(settings);
        benchmark::DoNotOptimize(settings.InvData.TaxRates);
    }
}
BENCHMARK(BM_LoadCompanySettings)->Unit(benchmark::kMicrosecond);

// The first start of a file made before its formats were recorded, on a machine whose
// formats do not read its dates: three years' work (10,000 documents, 20,000 activity
// rows) read with the formats of every locale Qt knows.
static void BM_ChooseFormatsForAnEarlierFile(benchmark::State& state)
{
    WorkHistory::Use(WorkHistory::kThreeYears.documents);
    Connection db = OpenDatabase();
    const StoredTexts texts = ReadStoredTexts(db);
    const Regional::Formats machine = Regional::FormatsOf(QLocale(QLocale::German, QLocale::Germany));
    for (auto _ : state) {
        const RegionalRecord chosen = ChooseFormats(texts, machine);
        if (chosen.formats.region != QLatin1String("en_US"))
            state.SkipWithError("the file's formats were not found");
        benchmark::DoNotOptimize(chosen);
    }
}
BENCHMARK(BM_ChooseFormatsForAnEarlierFile)->Unit(benchmark::kMillisecond);

VELMAR_BENCH_MAIN()
