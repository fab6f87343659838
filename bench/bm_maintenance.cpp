/*
 * Times the saved-document maintenance window and the recurring-invoice run, in the files of three
 * and thirty years of work. One static AppState, and one maintenance window built on it, are
 * shared by every benchmark. Each benchmark first switches the file through UseHistory, which
 * reloads the company settings into that state. It then sets the window's combo boxes and drives
 * its query. The recurring run installs a print service into the same state and closes each
 * preview as soon as it is up.
 */
#include "documents/AppState.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "documents/Totals.h"
#include "maintenance/MaintenanceListModel.h"
#include "maintenance/RecurringRun.h"
#include "maintenance/gui/TfrmInvoiceMaintenance.h"
#include "printing/gui/TmodPrintData.h"
#include "support/BenchEnvironment.h"
#include "support/WorkHistory.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

AppState& State()
{
    static AppState state;
    return state;
}

// The file of three or thirty years of work; the argument is its number of documents.
void UseHistory(const benchmark::State& run)
{
    WorkHistory::Use(int(run.range(0)));
    LoadCompanySettings(State().companySettings);
}

// Created once, shown and given a pass of events before its first use, and never deleted, so later
// benchmarks reuse the same window and its list model.
TfrmInvoiceMaintenance& Window()
{
    static TfrmInvoiceMaintenance* window = [] {
        auto* w = new TfrmInvoiceMaintenance(State());
        w->show();
        QCoreApplication::processEvents();
        return w;
    }();
    return *window;
}

void BM_MaintenanceListAll(benchmark::State& run)
{
    UseHistory(run);
    TfrmInvoiceMaintenance& window = Window();
    // Both combo boxes go back to their first entry, because the shared window keeps whatever the
    // previous benchmark chose.
    window.findChild<QComboBox*>(QStringLiteral("cmboInvMaintenanceType"))->setCurrentIndex(0);
    window.findChild<QComboBox*>(QStringLiteral("cmboInvSearch"))->setCurrentIndex(0);
    for (auto _ : run) {
        window.pQuerySavedInvoices();
        benchmark::DoNotOptimize(window.listModel()->rowCount());
    }
    run.counters["rows"] = window.listModel()->rowCount();
}
BENCHMARK(BM_MaintenanceListAll)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

void BM_MaintenanceKeystroke(benchmark::State& run)
{
    UseHistory(run);
    TfrmInvoiceMaintenance& window = Window();
    window.findChild<QComboBox*>(QStringLiteral("cmboInvMaintenanceType"))->setCurrentIndex(0);
    window.findChild<QComboBox*>(QStringLiteral("cmboInvSearch"))->setCurrentIndex(8); // Customer Last Name
    auto* text = window.findChild<QLineEdit*>(QStringLiteral("txtInvSearch"));
    // Starting at "Ma" makes the loop alternate between a two-letter and a three-letter search, so
    // each iteration is one change of the text.
    text->setText(QStringLiteral("Ma"));
    bool longer = true;
    for (auto _ : run) {
        // One keystroke: a letter typed, then taken back by the next iteration.
        if (longer)
            text->setText(QStringLiteral("Mar"));
        else
            text->setText(QStringLiteral("Ma"));
        longer = !longer;
        benchmark::DoNotOptimize(window.listModel()->rowCount());
    }
    run.counters["rows"] = window.listModel()->rowCount();
}
BENCHMARK(BM_MaintenanceKeystroke)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

void BM_RecurringRun(benchmark::State& run)
{
    UseHistory(run);
    AppState& state = State();
    // Static, so the pointer stored in the static state stays valid after this function returns.
    static TmodPrintData service(state);
    state.printData = &service;
    RecurringRunSteps steps;
    steps.showPreview = [&state] {
        // Closed as soon as it is up.
        QTimer::singleShot(0, [] {
            if (QWidget* preview = QApplication::activeModalWidget())
                preview->close();
        });
        state.printData->pPrintPreview();
    };
    QStringList numbers;
    for (auto _ : run)
        benchmark::DoNotOptimize(RunRecurringInvoices(state, numbers, steps));
    // Reports the history's fixed count of recurring invoices, not a count taken from the run.
    run.counters["invoices"] = WorkHistory::kRecurringInvoices;
}
BENCHMARK(BM_RecurringRun)->Apply(BenchEnvironment::bothHistories)->Unit(benchmark::kMillisecond);

} // namespace

VELMAR_BENCH_MAIN();
