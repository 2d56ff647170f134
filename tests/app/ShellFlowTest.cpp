#include "framework/control/KeyboardControlManager.h"
#include "framework/utils/Random.h"
#include "game/OruGame.h"
#include "game/screens/MurkholmCreditsScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The whole game from its title, played with the keyboard as a player would.
class ShellFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        Random::seed(7);
        storage = freshTempFolder("shellflow");
    }
    void TearDown() override {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
        fs::remove_all(storage);
    }

    void bootGame() {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        o.storageDir = storage;
        harness = std::make_unique<AppHarness>(o);
        ASSERT_TRUE(harness->ready());
        harness->boot<OruGame>(false);
    }
    template <class Screen> Screen* on() const { return dynamic_cast<Screen*>(harness->currentScreen()); }
    template <class Screen> Screen* reach(int maxFrames = 600) {
        Screen* s = nullptr;
        harness->runUntil(
            [&] {
                s = on<Screen>();
                return s && s->isRunning;
            },
            maxFrames);
        return s;
    }
    // One key tapped, then the menus' guard time.
    void tap(const char* key) {
        harness->tapKey(KeyboardControlManager::keyToKeyCode(key));
        harness->frames(22);
    }
    void hold(const char* key, bool down) {
        const uint32_t code = KeyboardControlManager::keyToKeyCode(key);
        down ? harness->keyDown(code) : harness->keyUp(code);
    }
    // Flies the ghost onto a point with the arrow keys.
    bool steerTo(double x, double y) {
        Ghost* g = GhostManager::instance().currentGhost;
        bool l = false, r = false, u = false, d = false;
        auto set = [&](const char* key, bool& state, bool want) {
            if (state != want) hold(key, want);
            state = want;
        };
        bool there = false;
        for (int i = 0; i < 600 && !there; ++i) {
            const double dx = x - g->position.x, dy = y - g->position.y;
            there = std::abs(dx) < 20 && std::abs(dy) < 20;
            set("left", l, !there && dx < -10);
            set("right", r, !there && dx > 10);
            set("up", u, !there && dy < -10);
            set("down", d, !there && dy > 10);
            harness->frame();
        }
        set("left", l, false);
        set("right", r, false);
        set("up", u, false);
        set("down", d, false);
        harness->frames(10);
        return there;
    }
    void picture(const std::string& name) {
        fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "shell";
        fs::create_directories(dir);
        harness->capturePng(dir / name);
    }

    fs::path storage;
    std::unique_ptr<AppHarness> harness;
};

} // namespace

TEST_F(ShellFlowTest, ANewGameGoesFromTheTitleThroughCreditsAndTutorialIntoTheTownAndASecondBootContinuesIt) {
    bootGame();
    TitleScreen* title = reach<TitleScreen>();
    ASSERT_NE(title, nullptr);
    harness->frames(30);
    ASSERT_EQ(title->state, TitleScreen::STATE_TITLE);
    tap("s"); // the mode select
    ASSERT_EQ(title->state, TitleScreen::STATE_SELECT);
    tap("s"); // the first mode's page
    tap("right");
    ASSERT_EQ(title->state, TitleScreen::STATE_MURKHOLM);
    EXPECT_FALSE(title->hasMurkholmSave);
    tap("s"); // without a save the new game starts at once

    // The credits, skipped with next.
    MurkholmCreditsScreen* credits = reach<MurkholmCreditsScreen>();
    ASSERT_NE(credits, nullptr);
    harness->frames(30);
    tap("s");

    // The tutorial, played with the controls.
    MurkholmTutorialScreen* tut = reach<MurkholmTutorialScreen>();
    ASSERT_NE(tut, nullptr);
    ASSERT_TRUE(harness->runUntil(
        [&] { return tut->isTutorialLoaded && !tut->hud->irisingIn && tut->hud->iris->radius() >= 1500; },
        300));
    harness->frames(40);
    for (int step = 2; step <= 5; ++step) {
        tap("s");
        ASSERT_EQ(tut->tutorialStep, step);
    }
    auto* objects = dynamic_cast<BuildingHauntables*>(tut->tutorialBuilding->hauntables.get());
    ASSERT_TRUE(objects && !objects->hauntableList.empty());
    Ghost* ghost = GhostManager::instance().currentGhost;
    bool possessed = false;
    for (int attempt = 0; attempt < 3 && !possessed; ++attempt) {
        const gw::Point at = objects->hauntableList.front()->position;
        steerTo(at.x, at.y);
        tap("space");
        possessed = harness->runUntil([&] { return ghost->haunting; }, 60);
    }
    ASSERT_TRUE(possessed);
    ASSERT_EQ(tut->tutorialStep, 6);
    tap("s");
    tap("s");
    ASSERT_EQ(tut->tutorialStep, 8);
    tap("d"); // the clock's first power
    ASSERT_TRUE(harness->runUntil([&] { return tut->tutorialStep == 9; }, 60));
    for (int step = 10; step <= 15; ++step) {
        tap("s");
        ASSERT_EQ(tut->tutorialStep, step);
    }
    MurkholmGameScreen* level = reach<MurkholmGameScreen>(900);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(harness->runUntil([&] { return !level->isLoadingBuilding; }, 600));
    harness->frames(60);
    picture("flowLevel.png");

    // A second run continues the saved game from the title's continue, straight into the town.
    bootGame();
    title = reach<TitleScreen>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->hasMurkholmSave);
    harness->frames(30);
    tap("s");
    tap("s");
    tap("right");
    ASSERT_EQ(title->state, TitleScreen::STATE_MURKHOLM);
    tap("a");
    ASSERT_EQ(title->overlayState, TitleScreen::OVERLAY_CONTINUE);
    harness->tapKey(KeyboardControlManager::keyToKeyCode("s"));
    harness->frame();
    // The title's wipe closes on the level itself, with no credits or tutorial between; loading the town a
    // second time would show nothing more.
    ASSERT_TRUE(title->irisingOut);
    EXPECT_NE(dynamic_cast<MurkholmGameScreen*>(title->nextScreen.get()), nullptr);
}
