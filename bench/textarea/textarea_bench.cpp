// Saving and position mapping on large documents (the text area not shown).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdint>
#include <map>
#include <memory>

#include "french_text.h"
#include "platform/ui/qt_services.h"
#include "platform/ui/text_area.h"

namespace {

QtServices& services() {
    static QtServices instance;
    return instance;
}

// One loaded text area per size in MB, kept for the whole run.
TextArea& areaOf(int megabytes) {
    static std::map<int, std::unique_ptr<TextArea>> areas;
    auto& area = areas[megabytes];
    if (!area) {
        area = std::make_unique<TextArea>(services());
        area->loadText(frenchText(static_cast<std::size_t>(megabytes) * 1000 * 1000));
    }
    return *area;
}

void BM_Text(benchmark::State& state) {
    TextArea& mo = areaOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(mo.text());
    }
    state.SetBytesProcessed(state.iterations() * mo.textLength());
}
BENCHMARK(BM_Text)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_SaveFile(benchmark::State& state) {
    TextArea& mo = areaOf(static_cast<int>(state.range(0)));
    const QString path = QDir::temp().filePath(QStringLiteral("scrivane-bench-save.txt"));
    for (auto _ : state) {
        mo.saveFile(path);
    }
    QFile::remove(path);
    state.SetBytesProcessed(state.iterations() * mo.textLength());
}
BENCHMARK(BM_SaveFile)->Arg(50)->Unit(benchmark::kMillisecond);

int positionAt(const TextArea& mo, std::int64_t percent) {
    return static_cast<int>(mo.textLength() * percent / 100);
}

// One conversion each way at percent of a text of some MB: the time should
// grow with the logarithm of the line count, not with the position.
void BM_QtFromCrlf(benchmark::State& state) {
    const TextArea& mo = areaOf(static_cast<int>(state.range(0)));
    const int position = positionAt(mo, state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(mo.qtFromCrlf(position));
    }
    state.counters["lines"] = mo.document()->blockCount();
}
BENCHMARK(BM_QtFromCrlf)
    ->ArgsProduct({{1, 10, 50}, {0, 25, 50, 75, 100}})
    ->Unit(benchmark::kMicrosecond);

void BM_CrlfFromQt(benchmark::State& state) {
    const TextArea& mo = areaOf(static_cast<int>(state.range(0)));
    const int position = mo.qtFromCrlf(positionAt(mo, state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(mo.crlfFromQt(position));
    }
}
BENCHMARK(BM_CrlfFromQt)->ArgsProduct({{1, 50}, {0, 50, 100}})->Unit(benchmark::kMicrosecond);

// The whole selection round: both conversions and the cursor.
void BM_SelectThenSelStart(benchmark::State& state) {
    TextArea& mo = areaOf(static_cast<int>(state.range(0)));
    const int position = positionAt(mo, state.range(1));
    for (auto _ : state) {
        mo.select(position, 0);
        benchmark::DoNotOptimize(mo.selStart());
    }
}
BENCHMARK(BM_SelectThenSelStart)->ArgsProduct({{50}, {0, 50, 100}})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
