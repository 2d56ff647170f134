// The scripted player winning the full-length main town (mode:1) or retro mansion (mode:3), as a player would
// through the keys: reports how many
// frames the game took and how long its frames were (mean and longest, the frame's CPU side, with drawing
// when drawn:1; run drawn:0 alone with --benchmark_filter=drawn:0), how many frames took longer than one and
// two frames of 60 Hz, and the longest time one save held the main thread. The build's own assets are read
// (run from the build folder, or set GLOOMWICK_BUILD_DIR).
#include "framework/utils/Random.h"
#include "game/data/OruGameStats.h"
#include "game/town/ghosts/GhostManager.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScriptedPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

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
        int frames = 0, over16 = 0, over33 = 0, saves = 0;
        bool won = false;
        {
            AppHarness harness(o);
            GameScreen* screen =
                harness.ready()
                    ? ScriptedPlayer::startNewGame(harness, static_cast<GameType>(state.range(1)), false)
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
            player.afterFrame = [&](int) {
                auto now = std::chrono::steady_clock::now();
                double ms = std::chrono::duration<double, std::milli>(now - last).count();
                last = now;
                longest = std::max(longest, ms);
                total += ms;
                ++frames;
                over16 += ms > 1000.0 / 60;
                over33 += ms > 2000.0 / 60;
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
        state.counters["saves"] = saves;
        state.counters["longestSaveMs"] = longestSave;
        state.counters["won"] = won;
    }
}
BENCHMARK(BM_ScriptedPlayerFullGame)
    ->ArgNames({"drawn", "mode"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 3})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
