// The longest password: drawn alone from the system's source, and pressed
// for in the shown window, with the field filled at the program's frame
// rate and, for comparison, repainted after every character.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <chrono>

#include "fake_services.h"
#include "passwords/core/character_set.h"
#include "passwords/core/password_draw.h"
#include "passwords/core/password_length.h"
#include "passwords/core/system_random.h"
#include "passwords/ui/tform12.h"

namespace {

// The program's millisecond clock.
class SteadyClockServices : public FakeServices {
  public:
    std::uint32_t tickCount() override {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
};

// A clock that moves a frame at every reading: a repaint per character.
class EveryCharacterServices : public FakeServices {
  public:
    std::uint32_t tickCount() override { return ticks += 16; }
};

void drawLongest(benchmark::State& state) {
    passwords::SystemRandom source;
    const passwords::CharacterSet set = passwords::characterSetFor(passwords::AllCharacters);
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawPassword(passwords::kMaxPasswordLength, set, source));
    }
}
BENCHMARK(drawLongest);

template <typename Clock>
void pressForLongest(benchmark::State& state) {
    Clock services;
    TForm12 form(services);
    form.create();
    form.show();
    QCoreApplication::processEvents();
    form.ComboBox1->setEditText("1000");
    for (auto _ : state) {
        form.Button1Click();
        QCoreApplication::processEvents();
    }
    if (form.Edit1->text().size() != passwords::kMaxPasswordLength) {
        state.SkipWithError("the field does not hold the whole password");
    }
}
BENCHMARK(pressForLongest<SteadyClockServices>)->Unit(benchmark::kMillisecond);
BENCHMARK(pressForLongest<EveryCharacterServices>)->Unit(benchmark::kMillisecond);

}  // namespace
