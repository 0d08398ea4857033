// Enciphering and deciphering 64 MiB in version 475, the fast path beside
// the plain pass-by-pass computation, in one run. Bytes per second count
// the plain text, over wall-clock time.
#include <benchmark/benchmark.h>

#include <string>

#include "cipher/core/recipe.h"
#include "cipher_reference.h"
#include "random_text.h"

namespace {

// 64 << 20 is 67,108,864 bytes. It is the plain text's length and the byte count each benchmark
// reports per iteration.
constexpr std::size_t kSize = std::size_t{64} << 20;
constexpr int kVersion = 2;
const char* const kPassword = "mot de passe";

// The text is built once, on first use. That happens while runOver's argument is evaluated, before
// the timed loop, so making the text is never timed.
const std::string& plainText() {
    static const std::string text = randomText(kSize);
    return text;
}

// Enciphered once with the fast path. Both decipher benchmarks start from it, and SameOutput takes
// it as the fast path's enciphered result.
const std::string& packedText() {
    static const std::string packed = cipher::encipher(plainText(), kPassword, kVersion);
    return packed;
}

// Run is any function taking text, password and version and returning a string. It is fixed at
// compile time, so each benchmark calls it directly.
template <auto Run>
void runOver(benchmark::State& state, const std::string& input) {
    for (auto _ : state) {
        std::string out = Run(input, kPassword, kVersion);
        benchmark::DoNotOptimize(out.data());
    }
    // kSize is used even when the input is the packed text, so deciphering rates count plain
    // bytes. For example, 10 iterations report 671,088,640 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

void EncipherFast(benchmark::State& s) {
    runOver<cipher::encipher>(s, plainText());
}
void EncipherPlain(benchmark::State& s) {
    runOver<cipher::reference::encipher>(s, plainText());
}
void DecipherFast(benchmark::State& s) {
    runOver<cipher::decipher>(s, packedText());
}
void DecipherPlain(benchmark::State& s) {
    runOver<cipher::reference::decipher>(s, packedText());
}

// Checks, in a single iteration, that the plain path enciphers to the fast path's bytes and that
// both paths decipher the packed text alike. A mismatch marks the run as errored.
void SameOutput(benchmark::State& state) {
    for (auto _ : state) {
        const bool same =
            cipher::reference::encipher(plainText(), kPassword, kVersion) == packedText() &&
            cipher::reference::decipher(packedText(), kPassword, kVersion) ==
                cipher::decipher(packedText(), kPassword, kVersion);
        if (!same) {
            state.SkipWithError("fast and plain outputs differ");
        }
    }
}

}  // namespace

// UseRealTime makes bytes per second come from wall-clock time rather than CPU time.
BENCHMARK(EncipherFast)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EncipherPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecipherFast)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecipherPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SameOutput)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
