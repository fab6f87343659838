#include "documents/AppState.h"
#include "data/Database.h"
#include "reports/MonthlyTotals.h"
#include "reports/ReportChartData.h"
#include "reports/ReportRows.h"
#include "reports/gui/ReportChart.h"
#include "reports/gui/TfrmReport.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// The file of three or thirty years of work (the argument is its number of documents)
// and the first and last month of its totals.
struct History {
    QDate firstMonth;
    QDate lastMonth;
    int months;
};

History UseHistory(const benchmark::State& state)
{
    const WorkHistory::Size& size = WorkHistory::SizeOf(int(state.range(0)));
    WorkHistory::Use(size.documents);
    const QDate today = WorkHistory::Today();
    return {WorkHistory::FirstDay(size), QDate(today.year(), today.month(), 1), size.years * 12};
}

// The whole refresh of the window over every month of the file: query, rows, order,
// list, printed rows and chart, and the event loop's turn that lays out and paints them,
// as after a click.
void BM_ReportWholeHistory(benchmark::State& state)
{
    const History history = UseHistory(state);
    AppState app;
    TfrmReport window(app);
    window.show();
    for (QRadioButton* option : window.findChildren<QRadioButton*>())
        if (option->text() == QLatin1String("Itemized"))
            option->setChecked(true);
    QApplication::processEvents();
    for (auto _ : state) {
        window.setMonths(history.firstMonth, history.lastMonth);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.chart()->data().categories.size());
    }
    if (window.chart()->data().categories.size() != size_t(history.months))
        state.SkipWithError("the report does not show every month of the file");
}
BENCHMARK(BM_ReportWholeHistory)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

// The same without widgets: query, rows and chart series.
void BM_ReportWholeHistoryData(benchmark::State& state)
{
    const History history = UseHistory(state);
    for (auto _ : state) {
        const std::vector<ReportRow> rows = BuildReportRows(QueryMonthlyTotals(history.firstMonth, history.lastMonth),
                                                            ReportKind::SalesAndTax, false);
        const ReportChartData chart = BuildReportChartData(rows, ReportKind::SalesAndTax, false);
        benchmark::DoNotOptimize(chart.categories.size());
    }
}
BENCHMARK(BM_ReportWholeHistoryData)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

} // namespace

VELMAR_BENCH_MAIN()
