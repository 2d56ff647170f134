#include "framework/utils/Random.h"
#include "game/OruGame.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonVoice.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;

namespace {

class MurkholmLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        Random::seed(7);
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        harness = std::make_unique<AppHarness>(o);
        ASSERT_TRUE(harness->ready());
        // Straight into the level, as the title's continue would lead there.
        harness->boot<ScreenGame>([] {
            OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
            OruGameStats::load();
            if (!OruGameStats::hasStartedGame) OruGameStats::reset();
            return std::make_unique<MurkholmGameScreen>();
        });
        ASSERT_TRUE(harness->runUntil(
            [&] {
                screen = dynamic_cast<MurkholmGameScreen*>(harness->currentScreen());
                return screen && screen->isRunning && !screen->isLoadingBuilding;
            },
            600));
        // The iris opens half a second after entering, and is put away once open.
        ASSERT_TRUE(harness->runUntil(
            [&] {
                return screen->hud && screen->hud->iris->radius() >= 1500 && !screen->hud->iris->visible();
            },
            120));
    }
    void TearDown() override {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
    }
    Ghost* ghost() const { return GhostManager::instance().currentGhost; }
    void picture(const std::string& name) {
        fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "level";
        fs::create_directories(dir);
        harness->capturePng(dir / name);
    }

    std::unique_ptr<AppHarness> harness;
    MurkholmGameScreen* screen = nullptr;
};

} // namespace

TEST_F(MurkholmLevelTest, StartsInTheClockTowerAndRunsTheFrameInItsOrder) {
    ASSERT_EQ(screen->currentBuilding, screen->clockTower.get());
    ASSERT_NE(ghost(), nullptr);
    EXPECT_EQ(ghost()->building, screen->clockTower.get());
    picture("clock.png");

    screen->logFrames = true;
    screen->frameLog.clear();
    harness->frame();
    const std::vector<const char*> order = {"building", "ghosts",   "pauseKeys",    "stats",      "hud",
                                            "pause",    "controls", "achievements", "completion", "reset"};
    ASSERT_EQ(screen->frameLog.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_STREQ(screen->frameLog[i], order[i]);
}

TEST_F(MurkholmLevelTest, FlyingPastASideSwitchesBuildingsBehindTheIris) {
    // Right from the clock tower into the theatre, then left back into the clock tower.
    Building* theatre = screen->theatre.get();
    Building* clock = screen->clockTower.get();
    ghost()->position.x = clock->camBounds.right() - 40;
    ghost()->velocity.x = 0;
    ASSERT_TRUE(harness->runUntil([&] { return screen->hud->irisingOut; }, 10));
    // No pause while the iris closes.
    screen->showPause();
    EXPECT_FALSE(screen->isPaused);
    ASSERT_TRUE(harness->runUntil(
        [&] { return screen->currentBuilding == theatre && !screen->isLoadingBuilding; }, 300));
    EXPECT_DOUBLE_EQ(ghost()->position.x, theatre->camBounds.left() + 100);
    EXPECT_EQ(ghost()->building, theatre);
    ASSERT_TRUE(harness->runUntil(
        [&] { return !screen->hud->irisingIn && screen->hud->iris->radius() > 1000; }, 120));
    picture("theatre.png");

    ghost()->position.x = theatre->camBounds.left() + 40;
    ASSERT_TRUE(harness->runUntil(
        [&] { return screen->currentBuilding == clock && !screen->isLoadingBuilding; }, 300));
    EXPECT_DOUBLE_EQ(ghost()->position.x, clock->camBounds.right() - 100);
}

TEST(ModeSettingsTable, EachModeWritesEverySettingInFull) {
    // Whatever the mode before left behind, the main town's row puts back all of its values.
    ModeSettings other;
    other.hiscoreBoardID = "retro";
    other.windowRadius = 30;
    other.voiceVolume = 0.2;
    other.exitSeekingThreshold = 9;
    other.overQuality = 1;
    other.useRopeBases = false;
    other.apply();
    EXPECT_FALSE(Hauntable::useRopeBases);
    ModeSettings::murkholm().apply();
    EXPECT_EQ(OruConfig::HISCORE_BOARD_ID, OruConfig::MAIN_HISCORE_BOARD_ID);
    EXPECT_EQ(PersonFreakingAction::windowRadius, 80);
    EXPECT_EQ(PersonVoice::voiceVolume, 1);
    EXPECT_EQ(Person::exitSeekingThreshold, 4);
    EXPECT_DOUBLE_EQ(Hauntable::overQuality, 0.6666666666666666);
    EXPECT_TRUE(Hauntable::useRopeBases);
}

TEST_F(MurkholmLevelTest, AGhostLeftBehindFliesHomeToTheClockTower) {
    Building* clock = screen->clockTower.get();
    Ghost* other = GhostManager::instance().ghost(2);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, ghost());
    screen->addGhost(clock, other);
    other->position.x = clock->camBounds.right() - 40;
    harness->frame();
    // Leaving the hub on its right, it comes back in on the left.
    EXPECT_NEAR(other->position.x, clock->camBounds.left() + 100, 40);
    const auto& list = screen->ghostsOf(clock);
    EXPECT_EQ(std::count(list.begin(), list.end(), other), 1);
    EXPECT_EQ(screen->currentBuilding, clock);
}

TEST_F(MurkholmLevelTest, PicturesAtAWideAndATallWindow) {
    for (auto [w, h, name] :
         {std::tuple{1920, 720, "clockWide.png"}, std::tuple{720, 1280, "clockTall.png"}}) {
        harness->resize(w, h);
        harness->frames(10);
        picture(name);
        auto img = harness->capture();
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, w);
    }
}

TEST_F(MurkholmLevelTest, TheVignetteHookLeadsToTheRunningLevelOnlyAndNothingOfItRunsOnAfterItLeaves) {
    ASSERT_TRUE(GameScreen::playVignette);
    GameScreen::playVignette();
    harness->frames(5);
    EXPECT_TRUE(GameScreen::playVignette);
    // Leaving while the vignette's timer runs: the hook is cleared and the timer never reaches the screen.
    harness->app()->screenManager()->replaceScreen(std::make_unique<PausableScreen>());
    harness->frames(120);
    EXPECT_FALSE(GameScreen::playVignette);
    EXPECT_EQ(dynamic_cast<MurkholmGameScreen*>(harness->currentScreen()), nullptr);
}
