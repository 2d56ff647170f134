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
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonVoice.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;

namespace {

class MurkholmLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(boot());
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
    void boot() {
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

// Long frames: the building's load, spread over frames, outlasts the half second after which the iris opens.
class MurkholmLevelSlowFramesTest : public MurkholmLevelTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(boot()); }
};

TEST_F(MurkholmLevelSlowFramesTest, TheIrisOpensOnAWholeBuildingOnly) {
    const double frameMs = 100;
    // The iris shows nothing of the level until the building is whole, at the first load and at a switch.
    auto irisShut = [&] { return !screen->hud || screen->hud->iris->radius() <= 0; };
    bool opened = false, sawLoading = false;
    for (int i = 0; i < 300 && !opened; ++i) {
        harness->frame(frameMs);
        screen = dynamic_cast<MurkholmGameScreen*>(harness->currentScreen());
        if (!screen || !screen->hud) continue;
        if (screen->isLoadingBuilding) {
            sawLoading = true;
            EXPECT_TRUE(irisShut()) << i;
        }
        opened = !screen->isLoadingBuilding && screen->hud->iris->radius() >= 1500;
    }
    ASSERT_TRUE(opened);
    EXPECT_TRUE(sawLoading);
    ASSERT_EQ(screen->currentBuilding, screen->clockTower.get());
    ASSERT_NE(screen->theatre->graph, nullptr); // every building was initialised before the first load

    Building* clock = screen->currentBuilding;
    ghost()->position.x = clock->camBounds.right() - 40;
    ghost()->velocity.x = 0;
    int loadingFrames = 0;
    opened = false;
    for (int i = 0; i < 300 && !opened; ++i) {
        harness->frame(frameMs);
        if (screen->isLoadingBuilding) {
            ++loadingFrames;
            EXPECT_TRUE(irisShut()) << i;
            EXPECT_EQ(screen->currentBuilding->parent(), nullptr) << i;
        }
        opened = screen->currentBuilding != clock && !screen->isLoadingBuilding &&
                 screen->hud->iris->radius() >= 1500;
    }
    ASSERT_TRUE(opened);
    // The theatre's drawings took several frames to make.
    EXPECT_GT(loadingFrames, 5);
    EXPECT_EQ(screen->currentBuilding, screen->theatre.get());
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

TEST_F(MurkholmLevelTest, EveryBuildingReadsWellAtAWideAndATallWindow) {
    struct Size {
        int w, h;
        const char* name;
    };
    const Size sizes[] = {{1280, 720, "1280x720"}, {2560, 1080, "wide"}, {720, 1280, "tall"}};
    // Pure black is the clear colour: where it shows at the window's edges, neither sky nor ground reaches.
    auto blackAtEdges = [](const gw::RgbaImage& img) {
        int black = 0, seen = 0;
        auto at = [&](int x, int y) {
            const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
            ++seen;
            if (p[0] < 4 && p[1] < 4 && p[2] < 4) ++black;
        };
        for (int y = 0; y < img.height; y += 4) {
            at(0, y);
            at(img.width - 1, y);
        }
        for (int x = 0; x < img.width; x += 4) {
            at(x, 0);
            at(x, img.height - 1);
        }
        return seen ? double(black) / seen : 1.0;
    };
    auto photograph = [&](Building* b) {
        // The ghost by someone in the building, in its middle floors when nobody is there.
        const gw::Rectangle& cb = b->camBounds;
        gw::Point at{cb.x + cb.width * 0.5, cb.y + cb.height * 0.6};
        const double middle = at.x;
        const Person* nearest = nullptr;
        if (auto* people = dynamic_cast<BuildingPeople*>(b->people.get()))
            for (const Person* p : people->personList)
                if (!nearest || std::abs(p->position.x - middle) < std::abs(nearest->position.x - middle))
                    nearest = p;
        if (nearest)
            at = {nearest->position.x + (nearest->position.x < middle ? 120 : -120),
                  nearest->position.y - 60};
        for (const Size& size : sizes) {
            harness->resize(size.w, size.h);
            ghost()->position.x = at.x;
            ghost()->position.y = at.y;
            ghost()->velocity.x = ghost()->velocity.y = 0;
            b->snapCameraToGhost();
            // Long enough for the HUD's buttons to settle.
            harness->frames(30);
            const std::string name = b->buildingName + "-" + size.name + ".png";
            picture(name);
            auto img = harness->capture();
            ASSERT_TRUE(img) << name;
            EXPECT_EQ(img->width, size.w) << name;
            EXPECT_EQ(img->height, size.h) << name;
            EXPECT_LT(blackAtEdges(*img), 0.02) << name;
        }
        harness->resize(1280, 720);
        harness->frames(2);
    };
    auto flyTo = [&](bool right) {
        Building* from = screen->currentBuilding;
        ghost()->position.x = right ? from->camBounds.right() - 40 : from->camBounds.left() + 40;
        ghost()->velocity.x = 0;
        ASSERT_TRUE(harness->runUntil(
            [&] {
                return screen->currentBuilding != from && !screen->isLoadingBuilding &&
                       !screen->hud->irisingIn && screen->hud->iris->radius() >= 1500;
            },
            600));
    };
    photograph(screen->clockTower.get());
    for (bool right : {true, true})
        ASSERT_NO_FATAL_FAILURE(flyTo(right));
    photograph(screen->ship.get());
    ASSERT_NO_FATAL_FAILURE(flyTo(false));
    photograph(screen->theatre.get());
    for (bool right : {false, false})
        ASSERT_NO_FATAL_FAILURE(flyTo(right));
    photograph(screen->hospital.get());
    ASSERT_NO_FATAL_FAILURE(flyTo(false));
    photograph(screen->museum.get());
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
