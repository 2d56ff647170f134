// The game drawn without a display for a long while (ten minutes by default; GLOOMWICK_BENCH_SECONDS sets
// another length): the scripted player plays the full-length main town drawn at 1280x720 on the offscreen
// driver, and the bench reports the process's resident memory after the first minute and at the end, with
// the frames drawn in the first and in the last minute. Frames that the driver never finishes pile up there:
// the memory grows and the frame rate falls. Run it from the build folder (or set GLOOMWICK_BUILD_DIR) under
// SDL_VIDEODRIVER=offscreen; it is not part of the test run.
#include "framework/utils/Random.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/ghosts/GhostManager.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Resident memory of this process in MB, from /proc.
double residentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double benchSeconds() {
    const char* s = std::getenv("GLOOMWICK_BENCH_SECONDS");
    double v = s ? std::strtod(s, nullptr) : 0;
    return v > 60 ? v : 600;
}

struct Figures {
    double firstMinuteMB = 0, endMB = 0;
    int firstMinuteFrames = 0, lastMinuteFrames = 0, frames = 0;
};

// Plays drawn for the given wall-clock seconds, or until the game is won; none when the level did not come
// up.
std::optional<Figures> playDrawn(const std::filesystem::path& appDir, double seconds) {
    AppHarness::Options o;
    o.appDir = appDir;
    AppHarness harness(o);
    MurkholmGameScreen* screen = harness.ready() ? ScriptedPlayer::startNewGame(harness, false) : nullptr;
    if (!screen) return std::nullopt;
    ScriptedPlayer player(harness, *screen);
    Figures f;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    // Frames counted at the start of each minute, so the last full minute's count is known.
    int framesAtMinute = 0, minute = 0;
    player.afterFrame = [&](int) {
        ++f.frames;
        if (int m = static_cast<int>(elapsed() / 60); m > minute) {
            const double mb = residentMB();
            if (minute == 0) {
                f.firstMinuteMB = mb;
                f.firstMinuteFrames = f.frames;
            }
            f.lastMinuteFrames = f.frames - framesAtMinute;
            framesAtMinute = f.frames;
            minute = m;
            std::fprintf(stderr, "minute %d: %.0f MB, %d frames in it\n", m, mb, f.lastMinuteFrames);
        }
    };
    bool won = false;
    while (!won && elapsed() < seconds)
        won = player.play(60);
    f.endMB = residentMB();
    return f;
}

void headlessMemory(benchmark::State& state) {
    const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
    for (auto _ : state) {
        resetGameState();
        Random::seed(11);
        std::optional<Figures> f =
            playDrawn(std::filesystem::path(build ? build : ".") / "app", benchSeconds());
        GhostManager::instance().destroyGhosts();
        resetGameState();
        if (!f) {
            state.SkipWithError("the level did not come up");
            break;
        }
        state.counters["firstMinuteRssMB"] = f->firstMinuteMB;
        state.counters["endRssMB"] = f->endMB;
        state.counters["growthPercent"] = f->firstMinuteMB > 0 ? (f->endMB / f->firstMinuteMB - 1) * 100 : 0;
        state.counters["firstMinuteFrames"] = f->firstMinuteFrames;
        state.counters["lastMinuteFrames"] = f->lastMinuteFrames;
        state.counters["frames"] = f->frames;
    }
}
BENCHMARK(headlessMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
