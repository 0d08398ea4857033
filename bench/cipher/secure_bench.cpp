// The secure version on a 10 MB text: the key derivation alone at the
// program's limits, then enciphering and deciphering with those limits and
// with the least key work Argon2id allows, which leaves the cost of
// everything but the key (sealing, packing, memory).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "cipher/core/secure.h"
#include "random_text.h"

namespace {

constexpr std::size_t kSize = 10'000'000;
constexpr cipher::secure::Limits kLeastKeyWork{1, 8};
const char* const kPassword = "mot de passe";

const std::string& plainText() {
    static const std::string text = randomText(kSize);
    return text;
}

void KeyDerivation(benchmark::State& state) {
    const std::array<unsigned char, cipher::secure::kSaltSize> salt{};
    for (auto _ : state) {
        cipher::secure::Key key;
        cipher::secure::deriveKey(kPassword, salt, cipher::secure::kDefaultLimits, key);
        benchmark::DoNotOptimize(key.data());
    }
}

void Encipher10MB(benchmark::State& state, cipher::secure::Limits limits) {
    for (auto _ : state) {
        std::string out = cipher::secure::encipher(plainText(), kPassword, limits);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

void Decipher10MB(benchmark::State& state, cipher::secure::Limits limits) {
    const std::string secured = cipher::secure::encipher(plainText(), kPassword, limits);
    for (auto _ : state) {
        auto plain = cipher::secure::decipher(secured, kPassword);
        if (!plain || *plain != plainText()) {
            state.SkipWithError("the text did not come back");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

}  // namespace

BENCHMARK(KeyDerivation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(Encipher10MB, ProgramLimits, cipher::secure::kDefaultLimits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(Decipher10MB, ProgramLimits, cipher::secure::kDefaultLimits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(Encipher10MB, LeastKeyWork, kLeastKeyWork)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Decipher10MB, LeastKeyWork, kLeastKeyWork)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
