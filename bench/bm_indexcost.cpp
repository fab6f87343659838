#include "data/Compaction.h"
#include "data/CompanySettings.h"
#include "data/Database.h"
#include "data/DatabaseAdditions.h"
#include "documents/CurrentDocument.h"
#include "documents/DocumentStorage.h"
#include "documents/Totals.h"
#include "planner/ActivityStore.h"
#include "platform/AppPaths.h"
#include "platform/Regional.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QFile>
#include <benchmark/benchmark.h>

// What the indexes of the additions cost the saves that write their tables, in the file of
// thirty years: the first argument names the index the file goes without (-1 none, -2
// every one), the second the save (0 a new document of 70 sheets, 1 a re-save of it, 2 a
// 30-day activity saved over its rows). The time an index adds to a save is the
// difference between "every index" and "without that one"; a save without the index it
// needs shows what the index saves.

namespace {

enum Save { NewDocument = 0, Resave = 1, Activity = 2 };

QStringList IndexNames()
{
    QStringList names;
    for (const AdditionDefinition& addition : DatabaseAdditions())
        if (addition.createStatement.startsWith(QLatin1String("CREATE INDEX")))
            names << addition.name;
    return names;
}

CurrentDocument Document(const CompanySettings& settings)
{
    CurrentDocument document;
    document.Header.IsNew = true;
    LoadDocument(document, settings);
    document.Header.InvName = QStringLiteral("Invoice");
    document.Header.InvDate = Regional::FormatShortDate(WorkHistory::Today());
    document.Header.CustFullName = QStringLiteral("Jane Doe");
    document.Header.UseTax1 = true;
    for (int i = 0; i < MaxWorkSheets; ++i) {
        WorkSheet sheet = NewWorkSheet(i + 1);
        sheet.AreaLength = 10 + i % 7;
        sheet.AreaWidth = 8 + i % 5;
        sheet.AreaHeight = 8;
        sheet.NumOfDoors = i % 3;
        sheet.AraNotes = QStringLiteral("Move the furniture to the middle of the room and cover it.");
        document.WorkSheets.push_back(sheet);
    }
    ComputeTotals(document, settings);
    return document;
}

void BM_IndexCostOnSave(benchmark::State& state)
{
    const int without = int(state.range(0));
    const QStringList names = IndexNames();
    WorkHistory::Use(WorkHistory::kThirtyYears.documents);
    {
        Connection db = OpenDatabase();
        for (int i = 0; i < names.size(); ++i)
            if (without == -2 || without == i)
                db.exec(QStringLiteral("DROP INDEX %1;").arg(names[i]));
        // The dropped index's pages go now, not in the compaction after the first save.
        CompactAfterCommit(db);
    }
    state.SetLabel(without == -1 ? QByteArrayLiteral("every index").toStdString()
                   : without == -2 ? QByteArrayLiteral("no index").toStdString()
                                   : ("without " + names.value(without)).toStdString());

    CompanySettings settings;
    LoadCompanySettings(settings);
    CurrentDocument document = Document(settings);
    TrecActivityEdit activity;
    activity.start = Regional::WallClock(WorkHistory::Today().addDays(20), QTime(8, 0));
    activity.end = Regional::WallClock(WorkHistory::Today().addDays(49), QTime(17, 0));
    activity.activity = QStringLiteral("Repaint the school");
    switch (Save(state.range(1))) {
    case NewDocument:
        for (auto _ : state) {
            state.PauseTiming();
            CurrentDocument copy = document;
            copy.Header.InvNumber = ReadDocumentCounter();
            state.ResumeTiming();
            SaveDocument(copy);
        }
        break;
    case Resave:
        SaveDocument(document);
        TakeSnapshot(document);
        for (auto _ : state) {
            SaveDocument(document);
            TakeSnapshot(document);
        }
        break;
    case Activity:
        activity.masterId = QString::number(SaveActivity(activity));
        for (auto _ : state)
            activity.masterId = QString::number(SaveActivity(activity));
        break;
    }
    // The next benchmark starts from the kept file again, indexes and all.
    QFile::remove(DatabasePath());
}

void EveryChoice(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"without", "save"});
    const int indexes = int(IndexNames().size());
    for (int save : {NewDocument, Resave, Activity})
        for (int without = -2; without < indexes; ++without)
            benchmark->Args({without, save});
}

} // namespace

BENCHMARK(BM_IndexCostOnSave)->Apply(EveryChoice)->Unit(benchmark::kMillisecond);

VELMAR_BENCH_MAIN()
