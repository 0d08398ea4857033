// The find scan, replace-all and case conversion on long texts, each beside
// the plain one-step-at-a-time version.
#include <benchmark/benchmark.h>

#include <cstring>

#include "editor/core/replace_all.h"
#include "editor/core/search.h"
#include "editor/core/u_conv.h"
#include "search_reference.h"
#include "texts.h"

namespace {

// 50u << 20 is 52,428,800 bytes of prose, to which the eight-byte find text is appended.
constexpr size_t kFiftyMb = 50u << 20;

// The single "aiguille" sits after the prose, so a scan from offset 0 crosses all 50 MiB before
// matching. The static builds the text once, outside any timing.
const std::string& fiftyMbWithMatchAtEnd() {
    static const std::string text = proseText(kFiftyMb) + "aiguille";
    return text;
}

// Times copying the whole text. This is the yardstick for searches that copy the text out first.
void BM_CopyText50MB(benchmark::State& state) {
    const std::string& text = fiftyMbWithMatchAtEnd();
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_ScanBuffer50MB(benchmark::State& state) {
    const std::string& text = fiftyMbWithMatchAtEnd();
    // Arg(0) and Arg(1) switch the second option off and on. The third option stays false here,
    // while the whole-word run below sets it.
    const SearchOptions options{true, state.range(0) != 0, false};
    for (auto _ : state) {
        auto p = ScanBuffer(text.c_str(), static_cast<int>(text.size()), 0, 0, "aiguille", options);
        benchmark::DoNotOptimize(p);
    }
}

void BM_ScanBuffer50MBWholeWord(benchmark::State& state) {
    const std::string& text = fiftyMbWithMatchAtEnd();
    for (auto _ : state) {
        auto p = ScanBuffer(text.c_str(), static_cast<int>(text.size()), 0, 0, "aiguille",
                            {true, false, true});
        benchmark::DoNotOptimize(p);
    }
}

// Runs the same two option sets through the plain reference scan, so each Arg pairs with
// BM_ScanBuffer50MB's.
void BM_NaiveScan50MB(benchmark::State& state) {
    const std::string& text = fiftyMbWithMatchAtEnd();
    for (auto _ : state) {
        auto p = reference::scan(text, 0, 0, "aiguille", {true, state.range(0) != 0, false});
        benchmark::DoNotOptimize(p);
    }
}

// 6 MB of prose with `matches` occurrences of the find text spread through it.
std::string replaceText(int64_t matches) {
    // Each of the `matches` segments is 6 MiB / matches bytes, marker included. For 1000 that is
    // 6,291 bytes (6,280 of prose plus the 11-byte marker), 6,291,000 in all. For 100000 it is 62
    // bytes each.
    return proseWithMarkers(6u << 20, " aiguille\r\n", static_cast<size_t>(matches));
}

void BM_PlanReplaceAll6MB(benchmark::State& state) {
    const std::string text = replaceText(state.range(0));
    size_t replaced = 0;
    for (auto _ : state) {
        // Planning and applying are both timed. The counter shows the replacement count the last
        // plan reported.
        auto edit = PlanReplaceAll(text, 0, 0, "aiguille", "fil", {true, false, false});
        replaced = static_cast<size_t>(edit->replacements);
        std::string result = ApplyEdit(text, *edit);
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["matches"] = static_cast<double>(replaced);
}

void BM_NaiveReplaceAll6MB(benchmark::State& state) {
    const std::string text = replaceText(state.range(0));
    for (auto _ : state) {
        // A fresh Doc per iteration, because the loop edits it in place. Its copy of the 6 MiB
        // text falls inside the timing.
        reference::Doc doc{text};
        reference::replaceAllLoop(doc, "aiguille", "fil", {true, false, false});
        benchmark::DoNotOptimize(doc.text.data());
    }
}

void BM_UpperNoAccent10MB(benchmark::State& state) {
    const std::string text = proseText(10u << 20);
    for (auto _ : state) {
        // The copy stays in the timed loop because UpperNoAccent rewrites its argument in place.
        std::string buffer = text;
        UpperNoAccent(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}

// A find text that repeats itself, in a text made of its repeats: comparing
// at every position costs the text's length times the find text's.
const std::string& repetitiveText() {
    // 8 MiB of 'a' against 200 'a's followed by 'b'. Every position matches 200 bytes before
    // failing, so a plain scan does about 8.4 million × 201 comparisons and finds nothing.
    static const std::string text(8u << 20, 'a');
    return text;
}
const std::string kRepetitiveFind = std::string(200, 'a') + "b";

void BM_ScanBufferRepetitive8MB(benchmark::State& state) {
    const std::string& text = repetitiveText();
    for (auto _ : state) {
        auto p = ScanBuffer(text.c_str(), static_cast<int>(text.size()), 0, 0, kRepetitiveFind,
                            {true, false, false});
        benchmark::DoNotOptimize(p);
    }
}

// Whole words: a word starts at every other byte of "a a a ...".
void BM_ScanBufferRepetitiveWholeWord8MB(benchmark::State& state) {
    // Puts 'a' at even offsets and spaces at odd ones. The find text is 100 "a " pairs then "b",
    // 201 bytes, giving a 200-byte near match at every word start.
    std::string text(8u << 20, ' ');
    for (size_t i = 0; i < text.size(); i += 2)
        text[i] = 'a';
    std::string find;
    for (int i = 0; i < 100; ++i)
        find += "a ";
    find += "b";
    for (auto _ : state) {
        auto p = ScanBuffer(text.c_str(), static_cast<int>(text.size()), 0, 0, find,
                            {true, false, true});
        benchmark::DoNotOptimize(p);
    }
}

void BM_NaiveScanRepetitive8MB(benchmark::State& state) {
    const std::string& text = repetitiveText();
    for (auto _ : state) {
        auto p = reference::scan(text, 0, 0, kRepetitiveFind, {true, false, false});
        benchmark::DoNotOptimize(p);
    }
}

}  // namespace

BENCHMARK(BM_ScanBufferRepetitive8MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanBufferRepetitiveWholeWord8MB)->Unit(benchmark::kMillisecond);
// A single iteration, given the text-length-times-find-length cost of the plain scan.
BENCHMARK(BM_NaiveScanRepetitive8MB)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CopyText50MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanBuffer50MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanBuffer50MBWholeWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveScan50MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanReplaceAll6MB)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The plain loop gets no 100000 case and runs once, since each match costs a full copy and a
// rescan.
BENCHMARK(BM_NaiveReplaceAll6MB)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_UpperNoAccent10MB)->Unit(benchmark::kMillisecond);

// Google Benchmark's own main. No Qt application is created, as these benchmarks call only core
// functions.
BENCHMARK_MAIN();
