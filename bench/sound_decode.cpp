// A long piece's first play: decoding three minutes of MP3 on the thread that asks (the hitch a screen
// switch would show), at the mixer's rate and at 48 kHz where it is resampled, against preparing it
// (what the main thread still does when the decode runs on a worker).
#include "ToneMp3.h"

#include "platform/runtime/Timers.h"
#include "platform/sound/MixerSoundBackend.h"
#include "platform/sound/Sounds.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double PIECE_MS = 180000;

const std::vector<uint8_t>& piece(int rate) {
    static std::map<int, std::vector<uint8_t>> pieces;
    auto& p = pieces[rate];
    if (p.empty()) p = toneMp3(PIECE_MS, 0.3, 440, rate);
    return p;
}

bool mixerUp() {
    static bool up = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto backend = gw::MixerSoundBackend::open(4);
        if (!backend) return false;
        gw::Sounds::setBackend(std::move(backend));
        return true;
    }();
    return up;
}

void BM_DecodeOnTheCallingThread(benchmark::State& state) {
    if (!mixerUp()) {
        state.SkipWithError("no mixer");
        return;
    }
    const auto& bytes = piece(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        auto sound = gw::Sounds::backend()->decode(bytes.data(), bytes.size(), error);
        benchmark::DoNotOptimize(sound);
    }
}
BENCHMARK(BM_DecodeOnTheCallingThread)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

void BM_PrepareOnTheMainThread(benchmark::State& state) {
    if (!mixerUp()) {
        state.SkipWithError("no mixer");
        return;
    }
    const auto& bytes = piece(44100);
    int n = 0;
    for (auto _ : state) {
        const std::string id = "music/piece" + std::to_string(n++) + ".mp3";
        gw::Sounds::prepare(id, [&] { return std::optional(bytes); });
        state.PauseTiming();
        gw::Sounds::finishPreparing();
        state.ResumeTiming();
        gw::MainQueue::drain();
    }
}
BENCHMARK(BM_PrepareOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
