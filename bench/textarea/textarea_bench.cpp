// The text area's speed on large documents, through its public interface
// only, so that the same program measures any implementation of it:
// typing and repainting, the case command, replace-all, find, save.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "app/ui/document_file.h"
#include "cipher/core/recipe.h"
#include "cipher/ui/password_edit.h"
#include "cipher/ui/tform2.h"
#include "editor/core/u_conv.h"
#include "editor/ui/find_in_text.h"
#include "editor/ui/replace_all_in_text.h"
#include "editor/ui/transform_selection.h"
#include "french_text.h"
#include "platform/core/byte_file.h"
#include "platform/ui/qt_services.h"
#include "text/core/file_form.h"
#include "text/ui/text_area.h"

namespace {

QtServices& services() {
    static QtServices instance;
    return instance;
}

// A shown text area of the main window's size.
std::unique_ptr<TextArea> shownArea(const std::string& text) {
    auto area = std::make_unique<TextArea>(services());
    area->resize(457, 491);
    area->show();
    area->loadText(text);
    QApplication::processEvents();
    return area;
}

// Areas kept for the whole run; gone before the application.
std::map<std::string, std::unique_ptr<TextArea>>& keptAreas() {
    static std::map<std::string, std::unique_ptr<TextArea>> areas;
    return areas;
}

TextArea& keptArea(const std::string& name, const std::function<std::string()>& text) {
    auto& area = keptAreas()[name];
    if (!area) {
        area = shownArea(text());
    }
    return *area;
}

TextArea& frenchArea(int megabytes) {
    return keptArea("french" + std::to_string(megabytes), [megabytes] {
        return frenchText(static_cast<std::size_t>(megabytes) * 1000 * 1000);
    });
}

// 10 MB enciphered: 13.3 MB on one line.
TextArea& cipherArea() {
    return keptArea("cipher",
                    [] { return cipher::encipher(frenchText(10'000'000), "mot de passe", 2); });
}

void typeAndRepaint(TextArea& mo, char16_t ch) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(ch)));
    QApplication::sendEvent(&mo, &press);
    mo.viewport()->repaint();
}

// A typed character at percent of a 50 MB text, from the key to the repaint.
void BM_TypeIn50MB(benchmark::State& state) {
    TextArea& mo = frenchArea(50);
    mo.select(static_cast<int>(mo.textLength() * state.range(0) / 100), 0);
    mo.viewport()->repaint();
    for (auto _ : state) {
        typeAndRepaint(mo, u'x');
    }
}
BENCHMARK(BM_TypeIn50MB)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The end of the enciphered line, then typing there.
void BM_TypeAtEndOfEncipheredLine(benchmark::State& state) {
    TextArea& mo = cipherArea();
    mo.select(mo.textLength(), 0);
    mo.viewport()->repaint();
    for (auto _ : state) {
        typeAndRepaint(mo, u'k');
    }
}
BENCHMARK(BM_TypeAtEndOfEncipheredLine)->Unit(benchmark::kMillisecond);

void BM_UpperCaseOf10MBSelection(benchmark::State& state) {
    const std::string text = frenchText(10'000'000);
    const auto mo = shownArea(text);
    UpperNoAccentTable();
    for (auto _ : state) {
        state.PauseTiming();
        mo->loadText(text);
        mo->select(0, mo->textLength());
        state.ResumeTiming();
        TransformSelection(*mo, UpperNoAccent);
    }
}
BENCHMARK(BM_UpperCaseOf10MBSelection)->Unit(benchmark::kMillisecond)->Iterations(5);

// 100,000 matches in 6 MB, each in a line of 60 bytes.
void BM_ReplaceAll100kIn6MB(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) {
        text += "Une ligne ordinaire de texte, sans rien de plus, avec: mot\r\n";
    }
    const auto mo = shownArea(text);
    int replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mo->loadText(text);
        state.ResumeTiming();
        replaced = ReplaceAllInText(*mo, "mot", "MOTS", SearchOptions{});
    }
    state.counters["replaced"] = replaced;
}
BENCHMARK(BM_ReplaceAll100kIn6MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// A word found only at the end of 50 MB, from the start.
void BM_FindNextIn50MB(benchmark::State& state) {
    const auto mo = shownArea(frenchText(50'000'000) + "introuvable");
    for (auto _ : state) {
        mo->select(0, 0);
        benchmark::DoNotOptimize(FindInText(*mo, "introuvable", SearchOptions{}));
    }
}
BENCHMARK(BM_FindNextIn50MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Encrypter" pressed on a 10 MB text: out of the area, the cipher, back in.
void BM_Encrypter10MB(benchmark::State& state) {
    const std::string text = frenchText(10'000'000);
    const auto mo = shownArea(text);
    TForm2 form(services(), *mo);
    form.create();
    form.MDP->setText("mot de passe");
    for (auto _ : state) {
        state.PauseTiming();
        mo->loadText(text);
        state.ResumeTiming();
        form.Button1Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Encrypter10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 50 MB of French as a file in code page 1252 or UTF-8 (range 0),
// with CR LF or LF breaks (range 1), opened into a shown text area until its
// rows are laid out. Range 2 picks the text: the measuring text, dense with
// accents and the characters of 0x80-0x9F (27 % of its bytes, UTF-8 38 %
// larger), or prose (2 %).
void BM_Load50MB(benchmark::State& state) {
    const text::FileForm form{
        state.range(0) == 0 ? text::FileEncoding::Cp1252 : text::FileEncoding::Utf8,
        state.range(1) == 0 ? text::FileBreaks::Crlf : text::FileBreaks::Lf};
    const std::size_t size = 50 * 1000 * 1000;
    const std::string text = state.range(2) == 0 ? frenchText(size) : frenchProse(size);
    const QString path = QDir::temp().filePath(QStringLiteral("scrivane-bench-load.txt"));
    writeFileBytes(QFile::encodeName(path).toStdString(), text::encodeFile(text, form));
    TextArea mo(services());
    mo.resize(457, 491);
    mo.show();
    DocumentFile document(services(), mo, mo);
    for (auto _ : state) {
        document.load(path);
        QApplication::processEvents();
    }
    if (!(document.form() == form)) {
        state.SkipWithError("the file was not read in its form");
    }
    QFile::remove(path);
}
BENCHMARK(BM_Load50MB)
    ->ArgNames({"utf8", "lf", "prose"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_Save50MB(benchmark::State& state) {
    TextArea& mo = frenchArea(50);
    const QString path = QDir::temp().filePath(QStringLiteral("scrivane-bench-save.txt"));
    DocumentFile document(services(), mo, mo);
    for (auto _ : state) {
        document.save(path);
    }
    QFile::remove(path);
    state.SetBytesProcessed(state.iterations() * mo.textLength());
}
BENCHMARK(BM_Save50MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    keptAreas().clear();
    return 0;
}
