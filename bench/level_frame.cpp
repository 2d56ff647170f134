// One frame of a mode's level in its fullest building (the main town's theatre, the holiday store with its
// snow filter on, the retro mansion; the level's update with the HUD and the building's drawing refills;
// mode:1 to mode:3), of the train rolling along with its ghost in a car, and the longest frames of the
// level's first load (of each mode), of a building switch, of the
// ending and of the final screen (each frame with its drawing, finished as a frame without a display is, and
// paced at 60 a second as the player waits through it). Those report the longest finished frame, the longest
// main-thread side of one (the frame without its wait for the GPU to finish) and the most processor time the
// main thread took in one frame (which a busy machine inflates far less than the other two). The build's own
// assets are read (run from the build folder, or set GLOOMWICK_BUILD_DIR); the goal is at most 5% of a 60 Hz
// frame for the first and at most two 60 Hz frames (33 ms) on the main thread for the others.
#include "framework/screens/ScreenManager.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/GameModes.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/train/TrainGameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"
#include "harness/ThreadTime.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

// The longest of a run of frames: whole and finished, its main-thread side, and the main thread's processor
// time in one frame.
struct Longest {
    double finishedMs = 0, mainThreadMs = 0, mainThreadCpuMs = 0;
    void add(const Longest& o) {
        finishedMs = std::max(finishedMs, o.finishedMs);
        mainThreadMs = std::max(mainThreadMs, o.mainThreadMs);
        mainThreadCpuMs = std::max(mainThreadCpuMs, o.mainThreadCpuMs);
    }
    void report(benchmark::State& state, const std::string& prefix = "") const {
        state.counters[prefix + "longest_frame_ms"] = finishedMs;
        state.counters[prefix + "longest_main_thread_ms"] = mainThreadMs;
        state.counters[prefix + "longest_main_thread_cpu_ms"] = mainThreadCpuMs;
    }
};

struct Level {
    std::unique_ptr<AppHarness> harness;
    GameScreen* screen = nullptr;
    // The longest frame from the boot until the level stood open in its first building.
    Longest firstLoad;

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
    Longest frame() {
        auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = threadCpuMs();
        harness->frame();
        const double cpu = threadCpuMs() - cpu0;
        auto t1 = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        return {ms, ms - gw::Runtime::finishWaitMs(), cpu};
    }
    // Frames until the condition holds; the longest of them.
    Longest framesUntil(const std::function<bool()>& done, int maxFrames) {
        Longest longest;
        for (int i = 0; i < maxFrames && !done(); ++i)
            longest.add(frame());
        return longest;
    }
    bool irisOpen() const {
        return screen->hud && !screen->hud->irisingIn && !screen->hud->irisingOut &&
               screen->hud->iris->radius() >= 1500;
    }
    // Starts the application on an empty screen, then enters the level from it as the title would; the first
    // load is timed from that swap to the open iris, without the application's own start.
    bool boot(GameType type = GameType::TYPE_MURKHOLM) {
        if (!harness->ready()) return false;
        harness->boot<ScreenGame>([] { return std::make_unique<PausableScreen>(); });
        if (!harness->runUntil(
                [&] { return harness->currentScreen() && harness->currentScreen()->isRunning; }))
            return false;
        const GameMode* mode = GameModes::of(type);
        if (!mode || !mode->continueGame) return false;
        OruGameStats::gameType = type;
        OruGameStats::reset();
        harness->app()->screenManager()->replaceScreen(mode->continueGame());
        for (int i = 0; i < 900; ++i) {
            firstLoad.add(frame());
            screen = dynamic_cast<GameScreen*>(harness->currentScreen());
            if (screen && screen->isRunning && !screen->isLoadingBuilding && irisOpen()) return true;
        }
        return false;
    }
    // Flies the ghost out of the current building's side; the longest frame until the next one stands open.
    Longest switchTo(bool right) {
        Ghost* g = GhostManager::instance().currentGhost;
        Building* from = screen->currentBuilding;
        const gw::Rectangle& cb = from->camBounds;
        g->position.x = right ? cb.right() - 40 : cb.left() + 40;
        return framesUntil(
            [&] { return screen->currentBuilding != from && !screen->isLoadingBuilding && irisOpen(); }, 600);
    }
    // Empties the level, with every ghost found in the town: the level closes and the ending plays. The
    // longest frame from there until the final screen takes over, and then until it stands open with a second
    // of it shown.
    bool endTheGame(Longest& ending, Longest& final) {
        for (const GameMode::Building& b : GameModes::of(OruGameStats::gameType)->buildings)
            if (b.haunted && *b.stats) (*b.stats)->people = 0;
        OruGameStats::ghostsFound = OruGameStats::GHOSTS_TO_FIND;
        auto current = [&] { return harness->currentScreen(); };
        ending = framesUntil([&] { return dynamic_cast<FinalScreen*>(current()) != nullptr; }, 60 * 60);
        if (!dynamic_cast<FinalScreen*>(current())) return false;
        final = framesUntil([&] { return current()->isRunning; }, 60 * 10);
        final.add(framesUntil([] { return false; }, 60));
        return current()->isRunning;
    }
};

void levelFrame(benchmark::State& state) {
    Level level;
    const auto type = static_cast<GameType>(state.range(0));
    if (!level.boot(type)) return state.SkipWithError("the level did not start: build the content first");
    // From the clock tower right into the theatre, the town's largest building; the store is the holiday
    // level's one, its blizzard filtered on a strong device.
    if (type == GameType::TYPE_MURKHOLM) level.switchTo(true);
    level.harness->frames(60);
    for (auto _ : state)
        level.screen->update();
    state.SetLabel(level.screen->currentBuilding ? level.screen->currentBuilding->buildingName : "");
}

void trainFrame(benchmark::State& state) {
    Level level;
    if (!level.boot(GameType::TYPE_TRAIN))
        return state.SkipWithError("the level did not start: build the content first");
    // In the carousel car, drifting towards the carnival car, with the train jolting and the puffs about.
    Ghost* g = GhostManager::instance().currentGhost;
    g->position.setFromNumbers(200, -350);
    g->velocity.setFromNumbers(6, 0);
    level.harness->frames(60);
    for (auto _ : state)
        level.screen->update();
    state.SetLabel("train, car " + std::to_string(static_cast<TrainGameScreen*>(level.screen)->currentCar()));
}

void firstLoad(benchmark::State& state) {
    Longest longest;
    for (auto _ : state) {
        Level level;
        if (!level.boot(static_cast<GameType>(state.range(0))))
            return state.SkipWithError("the level did not start: build the content first");
        longest.add(level.firstLoad);
    }
    longest.report(state);
}

void buildingSwitch(benchmark::State& state) {
    Level level;
    if (!level.boot()) return state.SkipWithError("the level did not start: build the content first");
    Longest longest;
    // Every building of the town on the way out to the ship and back to the museum, then home.
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i)
            longest.add(level.switchTo(true));
        for (int i = 0; i < 4; ++i)
            longest.add(level.switchTo(false));
        for (int i = 0; i < 2; ++i)
            longest.add(level.switchTo(true));
    }
    longest.report(state);
}

void endingAndFinal(benchmark::State& state) {
    Longest ending, final;
    for (auto _ : state) {
        Level level;
        if (!level.boot(static_cast<GameType>(state.range(0))))
            return state.SkipWithError("the level did not start: build the content first");
        Longest e, f;
        if (!level.endTheGame(e, f))
            return state.SkipWithError("the ending did not lead to the final screen");
        ending.add(e);
        final.add(f);
    }
    ending.report(state, "ending_");
    final.report(state, "final_");
}

} // namespace

BENCHMARK(levelFrame)->ArgName("mode")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(trainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstLoad)
    ->ArgName("mode")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(buildingSwitch)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(endingAndFinal)->ArgName("mode")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
