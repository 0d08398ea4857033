// The save the program makes by itself of a 10 MB deciphered text, with no
// one to ask (the session's end): a copy enciphered again, then written.
// With the program's key work, and with the least Argon2id allows, which
// leaves everything but the key; beside it, the same save in clear.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>
#include <string>

#include "app/ui/document_file.h"
#include "cipher/core/any_version.h"
#include "cipher/core/decipher_key.h"
#include "cipher/core/secure.h"
#include "fake_services.h"
#include "platform/core/byte_file.h"
#include "random_text.h"
#include "test_application.h"
#include "text/ui/text_area.h"

namespace {

constexpr std::size_t kSize = 10'000'000;
const char* const kPassword = "mot de passe";

// limits: the key work of the deciphered text; none for a save in clear.
void SaveForSession10MB(benchmark::State& state, std::optional<cipher::secure::Limits> limits) {
    testApplication();  // widgets need the application first
    FakeServices services;
    TextArea mo(services);
    DocumentFile document(services, mo, mo);
    const QString file = services.pathIn(QStringLiteral("secret.txt"));
    document.saveAs(file);  // the document's file, empty
    const std::string plain = randomText(kSize);
    if (limits) {
        mo.setDeciphered(std::make_shared<const cipher::DecipherKey>(
            kPassword, cipher::kSecureVersion, *limits));
    }
    mo.replaceAllText(plain);
    for (auto _ : state) {
        state.PauseTiming();
        mo.setModified(true);
        state.ResumeTiming();
        document.saveForSession();
    }
    QCoreApplication::processEvents();
    const std::string saved = readFileBytes(QFile::encodeName(file).toStdString());
    if (cipher::secure::isSecureText(saved) != limits.has_value()) {
        state.SkipWithError("the file holds another text");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

}  // namespace

BENCHMARK_CAPTURE(SaveForSession10MB, ProgramLimits, cipher::secure::kDefaultLimits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(SaveForSession10MB, LeastKeyWork, cipher::secure::Limits{1, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SaveForSession10MB, InClear, std::nullopt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
