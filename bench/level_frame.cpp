// One frame of the main town's level in its fullest building (the level's update with the HUD and the
// building's drawing refills), the longest frame of the level's first load and the longest frame of a
// building switch (each frame with its drawing, as the player waits through it, paced at 60 a second). The
// build's own assets are read (run from the build folder, or set GLOOMWICK_BUILD_DIR); the goal is at most 5%
// of a 60 Hz frame for the first and two 60 Hz frames (33 ms) for the others.
#include "framework/screens/ScreenManager.h"
#include "framework/utils/Random.h"
#include "game/data/OruGameStats.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

struct Level {
    std::unique_ptr<AppHarness> harness;
    MurkholmGameScreen* screen = nullptr;
    // The longest frame from the boot until the level stood open in the clock tower.
    double firstLoadLongest = 0;

    Level() {
        resetGameState();
        Random::seed(7);
        const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
        AppHarness::Options o;
        o.appDir = std::filesystem::path(build ? build : ".") / "app";
        harness = std::make_unique<AppHarness>(o);
    }
    ~Level() {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
    }
    // One frame, timed, then the rest of its 60th of a second, as the game's loop paces them: the files that
    // decode on workers meanwhile take the time they would take in play.
    double frame() {
        auto t0 = std::chrono::steady_clock::now();
        harness->frame();
        auto t1 = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        return std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    bool irisOpen() const {
        return screen->hud && !screen->hud->irisingIn && !screen->hud->irisingOut &&
               screen->hud->iris->radius() >= 1500;
    }
    // Starts the application on an empty screen, then enters the level from it as the title would; the first
    // load is timed from that swap to the open iris, without the application's own start.
    bool boot() {
        if (!harness->ready()) return false;
        harness->boot<ScreenGame>([] { return std::make_unique<PausableScreen>(); });
        if (!harness->runUntil(
                [&] { return harness->currentScreen() && harness->currentScreen()->isRunning; }))
            return false;
        OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
        OruGameStats::reset();
        harness->app()->screenManager()->replaceScreen(std::make_unique<MurkholmGameScreen>());
        for (int i = 0; i < 900; ++i) {
            firstLoadLongest = std::max(firstLoadLongest, frame());
            screen = dynamic_cast<MurkholmGameScreen*>(harness->currentScreen());
            if (screen && screen->isRunning && !screen->isLoadingBuilding && irisOpen()) return true;
        }
        return false;
    }
    // Flies the ghost out of the current building's side; the longest frame until the next one stands open.
    double switchTo(bool right) {
        Ghost* g = GhostManager::instance().currentGhost;
        Building* from = screen->currentBuilding;
        const gw::Rectangle& cb = from->camBounds;
        g->position.x = right ? cb.right() - 40 : cb.left() + 40;
        double longest = 0;
        for (int i = 0; i < 600; ++i) {
            longest = std::max(longest, frame());
            if (screen->currentBuilding != from && !screen->isLoadingBuilding && irisOpen()) break;
        }
        return longest;
    }
};

void levelFrame(benchmark::State& state) {
    Level level;
    if (!level.boot()) return state.SkipWithError("the level did not start: build the content first");
    // From the clock tower right into the theatre, the town's largest building.
    level.switchTo(true);
    level.harness->frames(60);
    for (auto _ : state)
        level.screen->update();
    state.SetLabel(level.screen->currentBuilding ? level.screen->currentBuilding->buildingName : "");
}

void firstLoad(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        Level level;
        if (!level.boot()) return state.SkipWithError("the level did not start: build the content first");
        longest = std::max(longest, level.firstLoadLongest);
    }
    state.counters["longest_frame_ms"] = longest;
}

void buildingSwitch(benchmark::State& state) {
    Level level;
    if (!level.boot()) return state.SkipWithError("the level did not start: build the content first");
    double longest = 0;
    // Every building of the town on the way out to the ship and back to the museum, then home.
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i)
            longest = std::max(longest, level.switchTo(true));
        for (int i = 0; i < 4; ++i)
            longest = std::max(longest, level.switchTo(false));
        for (int i = 0; i < 2; ++i)
            longest = std::max(longest, level.switchTo(true));
    }
    state.counters["longest_frame_ms"] = longest;
}

} // namespace

BENCHMARK(levelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(buildingSwitch)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
