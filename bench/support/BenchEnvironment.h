#pragma once

#include <QString>
#include <memory>

class QApplication;

namespace benchmark::internal {
class Benchmark;
}

// Benchmarks run offscreen, en_US, with a private XDG data folder.
namespace BenchEnvironment {
// Made first in main(): sets the environment and holds the application object. It goes
// when main() returns, before the statics the benchmarks filled (Qt's caches among them),
// which a static application object would outlive and tear down after their library.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

private:
    std::unique_ptr<QApplication> m_app;
};
// A fresh database at DatabasePath().
void freshDatabase();
// Runs a benchmark on the work histories of three and thirty years side by side; its
// argument is the history's number of documents (see WorkHistory::Use).
void bothHistories(benchmark::internal::Benchmark* benchmark);
} // namespace BenchEnvironment

#define VELMAR_BENCH_MAIN()                                  \
    int main(int argc, char** argv)                          \
    {                                                        \
        BenchEnvironment::Application application(argc, argv); \
        ::benchmark::Initialize(&argc, argv);                \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) \
            return 1;                                        \
        ::benchmark::RunSpecifiedBenchmarks();               \
        ::benchmark::Shutdown();                             \
        return 0;                                            \
    }
