// The scripted player winning a mode's full-length game (mode:1 the main town, mode:2 the holiday store,
// mode:3 the retro mansion, mode:4 the train), as a player would through the keys: reports how many frames
// the game took and how long its frames were (mean and longest, the frame's CPU side, with drawing when
// drawn:1; run drawn:0 alone with
// --benchmark_filter=drawn:0), how many frames took longer than one and two frames of 60 Hz (also by the main
// thread's processor time in the frame, which a busy machine inflates far less), and the longest time one
// save held the main thread. The build's own assets are read (run from the build folder, or set
// GLOOMWICK_BUILD_DIR). Frames follow each other as fast as they run, except while a job runs on a worker (a
// decode, a file read): those frames take their 60th of a second, as in play, so that a frame that needs the
// job's result waits for it only as long as it would in play.
#include "framework/utils/Random.h"
#include "game/data/OruGameStats.h"
#include "game/screens/GameScreen.h"
#include "game/town/ghosts/GhostManager.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScriptedPlayer.h"
#include "harness/ThreadTime.h"
#include "platform/runtime/Workers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

void BM_ScriptedPlayerFullGame(benchmark::State& state) {
    const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
    for (auto _ : state) {
        resetGameState();
        Random::seed(11);
        AppHarness::Options o;
        o.appDir = std::filesystem::path(build ? build : ".") / "app";
        // Drawing at 1280x720 through a software GL takes the run from a minute to hours.
        o.gl = state.range(0) != 0;
        double longest = 0, total = 0, longestSave = 0;
        int frames = 0, over16 = 0, over33 = 0, saves = 0, cpuOver16 = 0, cpuOver33 = 0;
        double longestCpu = 0;
        bool won = false;
        {
            AppHarness harness(o);
            GameScreen* screen =
                harness.ready()
                    ? ScriptedPlayer::startNewGame(harness, false, static_cast<GameType>(state.range(1)))
                    : nullptr;
            if (!screen) {
                state.SkipWithError("the level did not come up");
                break;
            }
            ScriptedPlayer player(harness, *screen);
            // A save's main-thread part runs from its first listener to its last.
            auto saveStart = std::chrono::steady_clock::now();
            gw::ScopedConnection pre =
                OruGameStats::onPreSave.add([&] { saveStart = std::chrono::steady_clock::now(); });
            gw::ScopedConnection post = OruGameStats::onPostSave.add([&] {
                auto ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - saveStart);
                longestSave = std::max(longestSave, ms.count());
                ++saves;
            });
            auto last = std::chrono::steady_clock::now();
            double lastCpu = threadCpuMs();
            player.afterFrame = [&](int) {
                const double cpuNow = threadCpuMs(), cpu = cpuNow - lastCpu;
                lastCpu = cpuNow;
                longestCpu = std::max(longestCpu, cpu);
                cpuOver16 += cpu > 1000.0 / 60;
                cpuOver33 += cpu > 2000.0 / 60;
                auto now = std::chrono::steady_clock::now();
                double ms = std::chrono::duration<double, std::milli>(now - last).count();
                last = now;
                longest = std::max(longest, ms);
                total += ms;
                ++frames;
                over16 += ms > 1000.0 / 60;
                over33 += ms > 2000.0 / 60;
                if (gw::Workers::busy() > 0) {
                    std::this_thread::sleep_until(now + std::chrono::microseconds(16667) -
                                                  std::chrono::duration_cast<std::chrono::microseconds>(
                                                      std::chrono::duration<double, std::milli>(ms)));
                    last = std::chrono::steady_clock::now();
                    lastCpu = threadCpuMs();
                }
            };
            won = player.play(60 * 60 * 180);
            if (!won) state.SkipWithError(("not won: " + player.status()).c_str());
        }
        GhostManager::instance().destroyGhosts();
        resetGameState();
        state.counters["frames"] = frames;
        state.counters["gameMinutes"] = frames / 3600.0;
        state.counters["meanFrameMs"] = frames ? total / frames : 0;
        state.counters["longestFrameMs"] = longest;
        state.counters["framesOver16ms"] = over16;
        state.counters["framesOver33ms"] = over33;
        state.counters["longestFrameCpuMs"] = longestCpu;
        state.counters["framesOver16msCpu"] = cpuOver16;
        state.counters["framesOver33msCpu"] = cpuOver33;
        state.counters["saves"] = saves;
        state.counters["longestSaveMs"] = longestSave;
        state.counters["won"] = won;
    }
}
BENCHMARK(BM_ScriptedPlayerFullGame)
    ->ArgNames({"drawn", "mode"})
    ->ArgsProduct({{0, 1}, {1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
