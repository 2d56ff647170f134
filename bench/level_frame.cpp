// One frame of the main town's level in its fullest building (the level's update with the HUD and the
// building's drawing refills), and the longest frame of a building switch. The build's own assets are read
// (run from the build folder, or set GLOOMWICK_BUILD_DIR); the goal is at most 5% of a 60 Hz frame for the
// first and two frames for the second.
#include "framework/screens/ScreenManager.h"
#include "game/OruGame.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

struct Level {
    std::unique_ptr<OruGame> game;
    MurkholmGameScreen* screen = nullptr;

    bool boot() {
        const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
        gw::Files::setAppDir(std::filesystem::path(build ? build : ".") / "app");
        gw::RuntimeOptions o;
        o.manualClock = true;
        if (!gw::Runtime::init(o)) return false;
        game = std::make_unique<OruGame>(false);
        game->start(gw::Runtime::stage());
        for (int i = 0; i < 600 && !ready(); ++i)
            gw::Runtime::step();
        return ready();
    }
    bool ready() {
        screen = game ? dynamic_cast<MurkholmGameScreen*>(
                            game->screenManager() ? game->screenManager()->currentScreen : nullptr)
                      : nullptr;
        return screen && screen->isRunning && !screen->isLoadingBuilding;
    }
    // Flies the ghost out of the current building's side; the longest frame until the next one is in.
    double switchTo(bool right) {
        Ghost* g = GhostManager::instance().currentGhost;
        Building* from = screen->currentBuilding;
        const gw::Rectangle& cb = from->camBounds;
        g->position.x = right ? cb.right() - 40 : cb.left() + 40;
        double longest = 0;
        for (int i = 0; i < 240 && (screen->currentBuilding == from || screen->isLoadingBuilding); ++i) {
            auto t0 = std::chrono::steady_clock::now();
            gw::Runtime::step();
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        return longest;
    }
    ~Level() {
        game.reset();
        gw::Runtime::shutdown();
    }
};

void levelFrame(benchmark::State& state) {
    Level level;
    if (!level.boot()) return state.SkipWithError("the level did not start: build the content first");
    // From the clock tower right into the theatre, the town's largest building.
    level.switchTo(true);
    for (int i = 0; i < 60; ++i)
        gw::Runtime::step();
    for (auto _ : state)
        level.screen->update();
    state.SetLabel(level.screen->currentBuilding ? level.screen->currentBuilding->buildingName : "");
}

void buildingSwitch(benchmark::State& state) {
    Level level;
    if (!level.boot()) return state.SkipWithError("the level did not start: build the content first");
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, level.switchTo(true));
        longest = std::max(longest, level.switchTo(false));
    }
    state.counters["longest_frame_ms"] = longest;
}

} // namespace

BENCHMARK(levelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(buildingSwitch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
