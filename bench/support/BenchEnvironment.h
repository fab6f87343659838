#pragma once

#include <QString>

namespace benchmark::internal {
class Benchmark;
}

// Benchmarks run offscreen, en_US, with a private XDG data folder.
namespace BenchEnvironment {
// Call first in main(): sets the environment and makes the application object.
void prepare(int& argc, char** argv);
// A fresh database at DatabasePath().
void freshDatabase();
// Runs a benchmark on the work histories of three and thirty years side by side; its
// argument is the history's number of documents (see WorkHistory::Use).
void bothHistories(benchmark::internal::Benchmark* benchmark);
} // namespace BenchEnvironment

#define VELMAR_BENCH_MAIN()                                  \
    int main(int argc, char** argv)                          \
    {                                                        \
        BenchEnvironment::prepare(argc, argv);               \
        ::benchmark::Initialize(&argc, argv);                \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) \
            return 1;                                        \
        ::benchmark::RunSpecifiedBenchmarks();               \
        ::benchmark::Shutdown();                             \
        return 0;                                            \
    }
