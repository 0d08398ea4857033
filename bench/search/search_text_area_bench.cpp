// Find next, replace-all and upper case end to end in the real text area,
// each beside the plain one-step-at-a-time way or the cost it is held to.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <map>

#include "editor/core/u_conv.h"
#include "editor/ui/find_in_text.h"
#include "editor/ui/replace_all_in_text.h"
#include "editor/ui/transform_selection.h"
#include "platform/ui/qt_services.h"
#include "search_reference.h"
#include "text/ui/text_area.h"
#include "texts.h"

namespace {

// One text area shared by every benchmark here, built on first call, after main has made the
// QApplication. The services are constructed first, so they are destroyed after the area.
TextArea& area() {
    static QtServices services;
    static TextArea instance(services);
    return instance;
}

// Tracks the string's address, not its contents, and sees only its own calls. A direct loadText
// elsewhere leaves `loaded` unchanged, so the 50 MB benchmarks depend on running consecutively.
void loadOnce(const std::string& text) {
    static const std::string* loaded = nullptr;
    if (loaded != &text) {
        area().loadText(text);
        loaded = &text;
    }
}

const std::string& fiftyMb() {
    static const std::string text = proseText(50u << 20) + "aiguille";
    return text;
}

void BM_TextAreaCopyOut50MB(benchmark::State& state) {
    loadOnce(fiftyMb());
    for (auto _ : state) {
        std::string copy = area().text();
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_FindInText50MB(benchmark::State& state) {
    loadOnce(fiftyMb());
    for (auto _ : state) {
        // Resets the caret to 0 each time. Otherwise the next find would start after the previous
        // match and reach the end without one.
        area().select(0, 0);
        bool found = FindInText(area(), "aiguille", {});
        benchmark::DoNotOptimize(found);
    }
}

void BM_NaiveFindInText50MB(benchmark::State& state) {
    loadOnce(fiftyMb());
    for (auto _ : state) {
        area().select(0, 0);
        // Copies the whole text out each time, then scans it. select(*p, 8) relies on a match and
        // selects the eight bytes of "aiguille".
        const std::string copy = area().text();
        auto p = reference::scan(copy, 0, 0, "aiguille", {true, false, false});
        area().select(*p, 8);
    }
}

// Keeps one text per match count, made on first request. References into the std::map stay valid
// when later counts are added.
const std::string& sixMb(size_t matches) {
    static std::map<size_t, std::string> texts;
    auto [it, added] = texts.try_emplace(matches);
    if (added)
        it->second = proseWithMarkers(6u << 20, " aiguille\r\n", matches);
    return it->second;
}

void BM_ReplaceAllInText6MB(benchmark::State& state) {
    const std::string& text = sixMb(static_cast<size_t>(state.range(0)));
    int replaced = 0;
    bool oneUndoStep = true;
    for (auto _ : state) {
        // Loading, selecting and undoing are excluded from the timing, so only ReplaceAllInText is
        // measured.
        state.PauseTiming();
        area().loadText(text);
        area().select(0, 0);
        state.ResumeTiming();
        replaced = ReplaceAllInText(area(), "aiguille", "fil", {});
        state.PauseTiming();
        area().undoEdit();
        // Stays true only if, in every iteration, one undo restores the original length and leaves
        // nothing more to undo.
        oneUndoStep = oneUndoStep && !area().canUndo() && area().textLength() == int(text.size());
        state.ResumeTiming();
    }
    // "matches" is the last iteration's count. "one_undo_step" is reported as 1 or 0.
    state.counters["matches"] = replaced;
    state.counters["one_undo_step"] = oneUndoStep;
}

// The plain loop: a whole copy and one edit per match.
void BM_NaiveReplaceAllInText6MB(benchmark::State& state) {
    const std::string& text = sixMb(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        area().loadText(text);
        area().select(0, 0);
        state.ResumeTiming();
        // The loop stops when FindInText returns false. Since "fil" holds no "aiguille", a
        // replacement never creates a new match.
        while (FindInText(area(), "aiguille", {}))
            area().replaceSelection("fil");
    }
}

void BM_UpperCaseSelection10MB(benchmark::State& state) {
    const std::string text = proseText(10u << 20);
    for (auto _ : state) {
        state.PauseTiming();
        area().loadText(text);
        area().select(0, static_cast<int>(text.size()));
        state.ResumeTiming();
        // Uppercases the whole 10,485,760-byte selection through the area, conversion included.
        TransformSelection(area(), UpperNoAccent);
    }
}

// Its parts: reading the selection out and putting a same-length text back.
void BM_SelectionOutAndBack10MB(benchmark::State& state) {
    const std::string text = proseText(10u << 20);
    for (auto _ : state) {
        state.PauseTiming();
        area().loadText(text);
        area().select(0, static_cast<int>(text.size()));
        state.ResumeTiming();
        // Reads the selection out and puts the identical text back, measuring the transform's cost
        // without the conversion.
        area().replaceSelection(area().selectedText());
    }
}

void BM_SelectedTextOut10MB(benchmark::State& state) {
    const std::string text = proseText(10u << 20);
    area().loadText(text);
    area().select(0, static_cast<int>(text.size()));
    for (auto _ : state) {
        std::string out = area().selectedText();
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_WholeTextOut10MB(benchmark::State& state) {
    const std::string text = proseText(10u << 20);
    area().loadText(text);
    for (auto _ : state) {
        std::string out = area().text();
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_ReplaceSelectionIn10MB(benchmark::State& state) {
    const std::string text = proseText(10u << 20);
    for (auto _ : state) {
        state.PauseTiming();
        area().loadText(text);
        area().select(0, static_cast<int>(text.size()));
        state.ResumeTiming();
        area().replaceSelection(text);
    }
}

}  // namespace

// The 10 MB parts run first. The three 50 MB benchmarks then follow one another, so loadOnce loads
// their text a single time.
BENCHMARK(BM_SelectedTextOut10MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WholeTextOut10MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReplaceSelectionIn10MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextAreaCopyOut50MB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FindInText50MB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NaiveFindInText50MB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReplaceAllInText6MB)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The plain loop runs only at 1000 matches and once, since it copies and rescans per match.
BENCHMARK(BM_NaiveReplaceAllInText6MB)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpperCaseSelection10MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SelectionOutAndBack10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Uses offscreen unless the variable is already set. This happens before QApplication reads
    // it, so the widgets need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
