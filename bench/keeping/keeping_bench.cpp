// The recovery journal while typing in a 50 MB text: one key (the edit and
// its journal record), one write of the pending records with its sync, the
// checksum taken at a load or a save; and a whole save of 50 MB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/core/recovery_journal.h"
#include "platform/core/byte_file.h"
#include "text/core/text_document.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTextSize = std::size_t{50} << 20;

std::string bigText() {
    std::string text;
    text.reserve(kTextSize);
    while (text.size() + 64 < kTextSize) {
        text += "Une ligne de texte ordinaire, avec des accents \xE9t\xE9 \xE0 la fin.\r\n";
    }
    return text;
}

fs::path stateFolder() {
    const fs::path folder =
        fs::temp_directory_path() / ("scrivane-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// A key typed in the middle of the text, with the journal told of it or not.
void typing(benchmark::State& state, bool journalled) {
    const fs::path folder = stateFolder();
    text::TextDocument document;
    RecoveryJournal journal(folder.string(), [&] { return document.contiguous(); });
    document.load(bigText());
    if (journalled) {
        document.setObserver(&journal);
    }
    std::size_t position = kTextSize / 2;
    for (auto _ : state) {
        document.replace(position++, 0, "a", text::EditKind::Typing);
    }
    document.setObserver(nullptr);
    journal.discard();
    fs::remove_all(folder);
}

void BM_KeyWithoutJournal(benchmark::State& state) {
    typing(state, false);
}
void BM_KeyWithJournal(benchmark::State& state) {
    typing(state, true);
}

// What the timer writes: the records of `range(0)` keys, appended and synced.
void BM_JournalWrite(benchmark::State& state) {
    const fs::path folder = stateFolder();
    text::TextDocument document;
    RecoveryJournal journal(folder.string(), [&] { return document.contiguous(); });
    document.setObserver(&journal);
    document.load(bigText());
    journal.rebase(document.contiguous(), "/nonexistent/base.txt");
    std::size_t position = kTextSize / 2;
    document.replace(position++, 0, "a");
    journal.flush();  // the journal file exists from here on
    for (auto _ : state) {
        state.PauseTiming();
        for (int key = 0; key < state.range(0); ++key) {
            document.replace(position++, 0, "a", text::EditKind::Typing);
        }
        state.ResumeTiming();
        journal.flush();
    }
    document.setObserver(nullptr);
    journal.discard();
    fs::remove_all(folder);
}

void BM_ChecksumOf50MB(benchmark::State& state) {
    const std::string text = bigText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::textChecksum(text));
    }
}

void BM_Save50MB(benchmark::State& state) {
    const fs::path folder = stateFolder();
    const std::string text = bigText();
    const std::string file = (folder / "grand.txt").string();
    for (auto _ : state) {
        writeFileBytes(file, text, folder.string());
    }
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_KeyWithoutJournal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyWithJournal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JournalWrite)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChecksumOf50MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save50MB)->Unit(benchmark::kMillisecond);
