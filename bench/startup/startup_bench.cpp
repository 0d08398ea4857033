// Start-up of the main window.
//   startup_bench generate FILE [MB]   writes a code page 1252 document
//   startup_bench once [FILE]          one start, from the process's first
//                                      line to the idle window (for
//                                      /usr/bin/time and its peak memory)
//   startup_bench [benchmark flags]    repeated starts under Google Benchmark
//                                      (SCRIVANE_BENCH_FILE names the document)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/ui/app_setup.h"
#include "startup_scenarios.h"

namespace {

QApplication* app = nullptr;

void BM_StartEmpty(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(startMainWindow(*app, {}));
    }
}
BENCHMARK(BM_StartEmpty)->Unit(benchmark::kMillisecond);

void BM_StartWithDocument(benchmark::State& state) {
    const char* file = std::getenv("SCRIVANE_BENCH_FILE");
    if (file == nullptr) {
        state.SkipWithError("SCRIVANE_BENCH_FILE names no document");
        return;
    }
    for (auto _ : state) {
        state.counters["lines"] = startMainWindow(*app, QString::fromLocal8Bit(file));
    }
}
BENCHMARK(BM_StartWithDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

int generate(const char* path, int megabytes) {
    std::ofstream(path, std::ios::binary)
        << frenchDocument(static_cast<std::size_t>(megabytes) * 1000 * 1000);
    return 0;
}

int once(QApplication& application, const QElapsedTimer& clock, const QString& file) {
    const int lines = startMainWindow(application, file);
    std::printf("start to idle window: %lld ms, %d lines\n",
                static_cast<long long>(clock.elapsed()), lines);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "generate" && argc > 2) {
        return generate(argv[2], argc > 3 ? std::atoi(argv[3]) : 50);
    }
    QApplication application(argc, argv);
    setupApplication(application);
    if (mode == "once") {
        return once(application, clock, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
    app = &application;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
