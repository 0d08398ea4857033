// The encrypt/decrypt dialog on a 10 MB text: the text out of the text area,
// the cipher, the text back in, as each button does it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>
#include <string>

#include "cipher/core/recipe.h"
#include "cipher/ui/password_edit.h"
#include "cipher/ui/tform2.h"
#include "fake_services.h"
#include "test_application.h"
#include "text/ui/text_area.h"

namespace {

// French-looking lines of code page 1252 text, CR LF line breaks.
std::string sampleText(std::size_t size) {
    static const char* const words[] = {"le",
                                        "chiffrement",
                                        "d\xE9j\xE0",
                                        "\xE9t\xE9",
                                        "texte",
                                        "na\xEFve",
                                        "\x80uvre",
                                        "fen\xEAtre",
                                        "clef",
                                        "\x93mot\x94",
                                        "ligne",
                                        "fran\xE7"
                                        "ais"};
    std::mt19937 rng(3);
    std::string text;
    while (text.size() < size) {
        for (int w = 0; w < 12; ++w) {
            text += words[rng() % 12];
            text += ' ';
        }
        text += "\r\n";
    }
    text.resize(size);
    return text;
}

// One press of a button on a text area holding `start`; the text it leaves
// must be `expected`.
void pressOn10MB(benchmark::State& state, bool encrypt) {
    testApplication();  // widgets need the application first
    FakeServices services;
    TextArea mo(services);
    TForm2 form(services, mo);
    form.create();
    form.MDP->setText("mot de passe");
    const std::string plain = sampleText(10'000'000);
    const std::string packed = cipher::encipher(plain, "mot de passe", 2);
    const std::string& start = encrypt ? plain : packed;
    for (auto _ : state) {
        state.PauseTiming();
        mo.loadText(start);
        state.ResumeTiming();
        encrypt ? form.Button1Click() : form.Button2Click();
        QCoreApplication::processEvents();
    }
    if (mo.text() != (encrypt ? packed : plain)) {
        state.SkipWithError("the dialog left another text");
    }
}

void EncryptButton10MB(benchmark::State& state) {
    pressOn10MB(state, true);
}
void DecryptButton10MB(benchmark::State& state) {
    pressOn10MB(state, false);
}

}  // namespace

BENCHMARK(EncryptButton10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(DecryptButton10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
