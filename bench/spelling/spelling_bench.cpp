// Spell checking on the system's French dictionary: typing and repainting in
// a 50 MB text with the underline on, and a first screen of 60 rows checked
// with nothing cached yet.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScrollBar>
#include <fstream>
#include <memory>
#include <random>

#include "../textarea/french_text.h"
#include "platform/core/cp1252.h"
#include "platform/ui/qt_services.h"
#include "spelling/core/dictionary_files.h"
#include "spelling/core/hunspell_dictionary.h"
#include "spelling/ui/spelling.h"
#include "text/ui/text_area.h"

namespace {

QtServices& services() {
    static QtServices instance;
    return instance;
}

std::optional<spelling::DictionaryFiles> frenchFiles() {
    return spelling::findFrenchDictionary(spelling::systemDictionaryFolders());
}

// The dictionary is loaded once; each checker gets its own empty cache over it.
spelling::Dictionary& sharedDictionary() {
    static const std::unique_ptr<spelling::Dictionary> dictionary =
        spelling::openHunspellDictionary(frenchFiles()->aff, frenchFiles()->dic);
    return *dictionary;
}

class Borrowed : public spelling::Dictionary {
  public:
    bool isCorrect(std::string_view word) override { return sharedDictionary().isCorrect(word); }
    std::vector<std::string> suggestions(std::string_view word, std::size_t limit) override {
        return sharedDictionary().suggestions(word, limit);
    }
    void accept(std::string_view word) override { sharedDictionary().accept(word); }
};

Spelling::DictionarySource borrowed() {
    return {[] { return true; }, [] { return std::make_unique<Borrowed>(); }};
}

// The most frequent words of French, about half of the words of any prose.
constexpr const char* kCommonWords[] = {
    "le",    "la",    "les",   "de",   "des",  "du",    "un",    "une",   "et",    "à",
    "en",    "au",    "aux",   "est",  "que",  "qui",   "dans",  "pour",  "pas",   "sur",
    "il",    "elle",  "nous",  "vous", "ils",  "ne",    "se",    "ce",    "plus",  "par",
    "avec",  "tout",  "faire", "son",  "sa",   "ses",   "mais",  "comme", "on",    "ou",
    "leur",  "bien",  "où",    "sans", "peut", "très",  "aussi", "même",  "cette", "été",
    "l'été", "c'est", "qu'il", "d'un", "j'ai", "avait", "être",  "fait",  "deux",  "temps"};

// Words of the dictionary itself, one in twenty misspelled by a doubled
// letter, in lines of 6 to 14 words; with `common`, every other word is one
// of the most frequent ones, as in prose. Without, every word of a screen is
// new to the cache: the worst case.
std::string dictionaryProse(std::size_t bytes, bool common) {
    std::ifstream dic(frenchFiles()->dic);
    std::vector<std::string> words;
    std::string line;
    std::getline(dic, line);
    while (std::getline(dic, line)) {
        const std::string word = cp1252::fromUtf8(line.substr(0, line.find_first_of("/\t ")));
        if (word.size() > 2 && word.find('?') == std::string::npos) {
            words.push_back(word);
        }
    }
    std::mt19937 draw(7);
    std::string text;
    while (text.size() < bytes) {
        const int count = 6 + static_cast<int>(draw() % 9);
        for (int i = 0; i < count; ++i) {
            std::string word = common && draw() % 2 == 0
                                   ? kCommonWords[draw() % std::size(kCommonWords)]
                                   : words[draw() % words.size()];
            if (draw() % 20 == 0) {
                word.insert(word.size() / 2, 1, word[word.size() / 2]);
            }
            text += word + (i + 1 < count ? " " : ".\r\n");
        }
    }
    return text;
}

struct CheckedArea {
    explicit CheckedArea(const std::string& text, int rows) {
        area.show();
        area.loadText(text);
        area.resize(457, rows * area.rowHeight() + 4);
        spelling.setPersonalListPath(QDir::temp().filePath("scrivane-bench-absent.txt"));
        spelling.setDictionarySource(borrowed());
        spelling.setActive(true);
        QApplication::processEvents();
    }
    TextArea area{services()};
    Spelling spelling{area, [](const QString&) {}, nullptr};
};

// A typed character in the middle of a 50 MB text, from the key to the
// repaint, with the underline on (the screen's words already cached).
void BM_TypeIn50MBWithSpelling(benchmark::State& state) {
    static CheckedArea checked(frenchText(50'000'000), 30);
    TextArea& mo = checked.area;
    mo.select(mo.textLength() / 2, 0);
    mo.viewport()->repaint();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&mo, &press);
        mo.viewport()->repaint();
    }
}
BENCHMARK(BM_TypeIn50MBWithSpelling)->Unit(benchmark::kMillisecond);

// The same in the dictionary's own words, where the word being typed is new
// at every key.
void BM_TypeNewWordsWithSpelling(benchmark::State& state) {
    static CheckedArea checked(dictionaryProse(1'000'000, true), 30);
    TextArea& mo = checked.area;
    mo.select(mo.textLength() / 2, 0);
    mo.viewport()->repaint();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("e"));
        QApplication::sendEvent(&mo, &press);
        mo.viewport()->repaint();
    }
}
BENCHMARK(BM_TypeNewWordsWithSpelling)->Unit(benchmark::kMillisecond);

// A first screen of 60 rows painted and checked with an empty cache, in
// prose (0), in rare words only (1), and painted without checking (2).
void BM_FirstScreenOf60Rows(benchmark::State& state) {
    static CheckedArea prose(dictionaryProse(300'000, true), 60);
    static CheckedArea rare(dictionaryProse(300'000, false), 60);
    CheckedArea& checked = state.range(0) == 1 ? rare : prose;
    const bool spelling = state.range(0) != 2;
    int screen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        checked.spelling.setActive(false);
        checked.spelling.setDictionarySource(borrowed());
        QScrollBar* bar = checked.area.verticalScrollBar();
        bar->setValue(screen++ * 61 % std::max(1, bar->maximum()));
        state.ResumeTiming();
        checked.spelling.setActive(spelling);
        checked.area.viewport()->repaint();
    }
}
BENCHMARK(BM_FirstScreenOf60Rows)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!frenchFiles()) {
        std::fprintf(stderr, "no French Hunspell dictionary installed (hunspell-fr)\n");
        return 1;
    }
    sharedDictionary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
