// The encrypt/decrypt dialog's round trip on a 10 MB text: the text out of
// the text area, the cipher, the text back in, as the buttons do it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>
#include <string>

#include "cipher/password_edit.h"
#include "cipher/tform2.h"
#include "fake_services.h"
#include "platform/text_area.h"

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

void DialogRoundTrip10MB(benchmark::State& state) {
    FakeServices services;
    TextArea mo(services);
    TForm2 form(services, mo);
    form.create();
    const std::string text = sampleText(10'000'000);
    mo.loadText(text);
    form.MDP->setText("mot de passe");
    for (auto _ : state) {
        form.Button1Click();
        form.Button2Click();
        QCoreApplication::processEvents();
    }
    if (mo.text() != text) {
        state.SkipWithError("the round trip changed the text");
    }
}

}  // namespace

BENCHMARK(DialogRoundTrip10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
