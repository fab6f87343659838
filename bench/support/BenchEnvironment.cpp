/*
 * Sets up the process every benchmark runs in: an offscreen application, a private temporary data
 * folder, 96 dpi and an en_US locale. It also provides a way to start from a fresh database, and
 * registers the two history sizes.
 */
#include "support/BenchEnvironment.h"

#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "app/Startup.h"
#include "support/WorkHistory.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace BenchEnvironment {

Application::Application(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so the folder lives until the process ends.
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    m_app = std::make_unique<QApplication>(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

Application::~Application() = default;

void freshDatabase()
{
    QDir(CompanyFolder()).removeRecursively();
    AppState state;
    PrepareApplicationData(state);
}

void bothHistories(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("documents")
        ->Arg(WorkHistory::kThreeYears.documents)
        ->Arg(WorkHistory::kThirtyYears.documents);
}

} // namespace BenchEnvironment
