/*
 * Boots the train game through a headless-style harness, steps it frame by frame, and checks its
 * opening, cars, HUD, jolts, ending and pictures. The fixture's boot resets the shared game state,
 * starts the screen and returns once the level is loaded and its iris is open, so a test body
 * begins with a playable level. The tests then move the current ghost, run frames and read the
 * results from the screen, the HUD, the fake sound backend and OruGameStats. Because the stats and
 * the ghost manager are global, TearDown clears them again after each test.
 */
#include "fakes/FakeSoundBackend.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioTrack.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerImageState.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/train/TrainGameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/GhostPuff.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/PictureEdges.h"
#include "harness/ScreenGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// A train game booted straight into its level, as the title's continue leads there, with every sound heard.
class TrainLevelTest : public ::testing::Test {
protected:
    // An ASSERT inside boot only returns from boot itself; this wrapper also ends SetUp, so a
    // failed boot does not lead into the test body with a null screen.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(boot()); }
    // The reset and the fixed seed come before the harness is built, so each boot starts from the
    // same state and the same random sequence.
    void boot(int width = 1280, int height = 720) {
        resetGameState();
        Random::seed(7);
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        o.width = width;
        o.height = height;
        harness = std::make_unique<AppHarness>(o);
        ASSERT_TRUE(harness->ready());
        // The factory installs the sound backend and settles the stats before it constructs the
        // screen. The game type is set before load, and a train game that was not yet started is
        // reset to a fresh one.
        harness->boot<ScreenGame>([this] {
            sounds = &FakeSoundBackend::installForAssets(30000);
            OruGameStats::gameType = OruGameStats::TYPE_TRAIN;
            OruGameStats::load();
            if (!OruGameStats::hasStartedGameTrain) OruGameStats::reset();
            return std::make_unique<TrainGameScreen>();
        });
        ASSERT_TRUE(harness->runUntil(
            [&] {
                // The cast gives null while some other screen is current, so the conditions below
                // test the pointer first. The hook runs after this assignment and can therefore
                // use screen.
                screen = dynamic_cast<TrainGameScreen*>(harness->currentScreen());
                if (whileLoading && screen && screen->isLoadingBuilding) whileLoading();
                return screen && screen->isRunning && !screen->isLoadingBuilding && screen->hud &&
                       screen->hud->iris->radius() >= 1500 && !screen->hud->irisingIn;
            },
            900));
    }
    // The harness goes first, while the ghosts and the stats still exist, and the global state is
    // cleared last. A second call finds an empty harness pointer, which lets a test tear down and
    // boot again by itself.
    void TearDown() override {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
    }
    Ghost* ghost() const { return GhostManager::instance().currentGhost; }
    // The ghost put at rest at a place of the train.
    void putGhost(double x, double y) {
        // Clearing the velocity too keeps earlier motion from carrying the ghost away from this
        // place on the next frame.
        ghost()->position.setFromNumbers(x, y);
        ghost()->velocity.setFromNumbers(0, 0);
    }
    int hudCar() const { return screen->hud->player()->getCurrentFrame("bottom.building"); }
    // The atmosphere the HUD's bar shows.
    double hudAtmosphere() const {
        // The bar's horizontal scale is the atmosphere over 100, so a scale of 0.1025 reads as
        // 10.25. A missing bar gives -1, which matches no expected value.
        KavuPlayerImageState* bar = screen->hud->player()->getImageState("bottom.bar");
        return bar ? bar->quadScaleX * 100 : -1;
    }
    void picture(const std::string& name) {
        fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "train";
        fs::create_directories(dir);
        harness->capturePng(dir / name);
    }

    std::unique_ptr<AppHarness> harness;
    // Not owned: boot's wait sets it on every check, and it is valid only while the harness lives.
    TrainGameScreen* screen = nullptr;
    // Looks at each frame of the level's load while the first building is still loading.
    std::function<void()> whileLoading;
    FakeSoundBackend* sounds = nullptr;
};

} // namespace

TEST_F(TrainLevelTest, TheLevelOpensInTheEngineWithItsMusicLoopingPastItsOpeningAndTheTrackHeardByHeight) {
    EXPECT_TRUE(harness->log().contains("Directly loaded: 0.01"));
    EXPECT_TRUE(harness->log().contains("Loaded atmosphere: 00001000010000100001"));
    EXPECT_EQ(screen->currentCar(), TrainCars::ENGINE);
    EXPECT_EQ(hudCar(), TrainCars::ENGINE);
    EXPECT_NE(dynamic_cast<GhostPuff*>(ghost()), nullptr);
    EXPECT_TRUE(OruGameStats::hasStartedGameTrain);
    // The hauntables the level moves itself are all in the train, and the kinds of the front and back layers
    // are drawn there.
    EXPECT_FALSE(harness->log().contains("[TrainGameScreen.reach]"));
    auto* hauntables = dynamic_cast<BuildingHauntables*>(screen->train->hauntables.get());
    ASSERT_TRUE(hauntables);
    // Comparing the flag with the whole list checks both directions: kind 477 must be in front and
    // not at the back, and a kind in neither list must have both flags false.
    for (Hauntable* h : hauntables->hauntableList) {
        const int kind = h->hauntableID();
        EXPECT_EQ(h->isFrontLayer, kind == 410 || kind == 431 || kind == 433 || kind == 469 || kind == 470 ||
                                       kind == 477 || kind == 481)
            << kind;
        EXPECT_EQ(h->isBackLayer,
                  kind == 408 || kind == 447 || kind == 448 || kind == 449 || kind == 457 || kind == 458)
            << kind;
    }

    auto music = sounds->lastOf("music/train.mp3");
    ASSERT_TRUE(music);
    EXPECT_DOUBLE_EQ(music->startMs, TrainGameScreen::MUSIC_START_MS);
    EXPECT_DOUBLE_EQ(music->loopStartMs, TrainGameScreen::MUSIC_LOOP_MS);
    ASSERT_TRUE(sounds->lastOf("sfx/train/traintrack.mp3"));
    EXPECT_TRUE(sounds->lastOf("sfx/train/traintrack.mp3")->playing());

    struct Case {
        double y, loudness;
    };
    // Only the height changes between the cases, and one frame lets the level apply the new volume
    // before it is read.
    for (Case c : {Case{0, 1}, Case{-250, 0.5}, Case{-600, 0}}) {
        putGhost(-2730, c.y);
        harness->frame();
        EXPECT_NEAR(Audio::ambient->volumeMod(), c.loudness, 0.05) << c.y;
    }
}

TEST_F(TrainLevelTest, TheGhostWarmsUpARoundAFrameBehindTheClosedIris) {
    // SetUp has already booted without the hook, so that level is taken down and booted again with
    // the hook in place.
    TearDown();
    // Where the ghost is at each frame of the load, and whether the level showed before it was done.
    std::vector<gw::Point> path;
    bool shownEarly = false;
    whileLoading = [&] {
        if (!ghost()) return;
        path.push_back({ghost()->position.x, ghost()->position.y});
        // The flag latches: one frame with an open iris that is not irising in is enough to fail
        // the test, whatever later frames show.
        shownEarly =
            shownEarly || (screen->hud && screen->hud->iris->radius() > 0 && !screen->hud->irisingIn);
    };
    ASSERT_NO_FATAL_FAILURE(boot());
    EXPECT_FALSE(shownEarly);
    // Counts the frames whose position differs from the frame before. Positions in 26 frames have
    // 25 steps between them, hence the minus one below.
    int moves = 0;
    for (size_t i = 1; i < path.size(); ++i)
        moves += path[i].x != path[i - 1].x || path[i].y != path[i - 1].y;
    // Twenty rounds, then six more rising: each in a frame of its own.
    EXPECT_GE(moves, 20 + 6 - 1);
}

TEST_F(TrainLevelTest, EachCarKeepsItsAtmosphereAndTheHudFollowsTheCarOneFrameLate) {
    struct Case {
        double x;
        int car;
    };
    const Case cars[] = {{-2700, 1}, {-1500, 2}, {0, 3}, {2000, 4}};
    // A fright in each car raises only its own atmosphere.
    for (const Case& c : cars) {
        // Two frames are run because the HUD trails the car by one. The values become 10.25,
        // 20.25, 30.25 and 40.25; a quarter is exact in binary, so they can be compared exactly,
        // and rounding to whole numbers would show.
        putGhost(c.x, -350);
        harness->frames(2);
        ASSERT_EQ(screen->currentCar(), c.car);
        EXPECT_EQ(hudCar(), c.car);
        OruGameStats::train->setAtmosphere(10.0 * c.car + 0.25);
    }
    // This second pass starts after all four values are set, so a write that leaked into another
    // car would be found here.
    for (const Case& c : cars) {
        putGhost(c.x, -350);
        harness->frame();
        EXPECT_DOUBLE_EQ(OruGameStats::train->atmosphere(), 10.0 * c.car + 0.25) << c.car;
    }
    // The frame the ghost passes into the next car the HUD still shows the car it left.
    putGhost(-2360, -350);
    harness->frame();
    ASSERT_EQ(screen->currentCar(), 1);
    // The border between the first two cars lies between -2360 and -2350. The first frame after
    // the crossing still shows 10.25 on the bar, the next one 20.25.
    ghost()->position.x = -2350;
    harness->frame();
    EXPECT_EQ(screen->currentCar(), 2);
    EXPECT_NEAR(hudAtmosphere(), 10.25, 1e-9);
    harness->frame();
    EXPECT_NEAR(hudAtmosphere(), 20.25, 1e-9);
    EXPECT_EQ(hudCar(), 2);
    putGhost(2000, -350);
    harness->frames(2);
    // Every car kept exactly through the save the level writes.
    ASSERT_TRUE(OruGameStats::save());
    EXPECT_DOUBLE_EQ(OruGameStats::train->atmosphere(), 40.25) << "the live value is back after the save";
    const BuildingStats& saved = *OruGameStats::train;
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((TrainCars::Values{*saved.atmosphereEngine, *saved.atmosphereHaunted, *saved.atmosphereCarousel,
                                 *saved.atmosphereCarnival}),
              (TrainCars::Values{10.25, 20.25, 30.25, 40.25}));
}

TEST_F(TrainLevelTest, TheTrainJoltsOnlyWhileTheGameRuns) {
    int jolts = 0;
    for (int i = 0; i < 600; ++i) {
        harness->frame();
        // This counts frames at or above 0.8, not separate jolts, so one jolt lasting three such
        // frames adds three.
        jolts += screen->jolt().bump() >= 0.8 ? 1 : 0;
    }
    EXPECT_GT(jolts, 10);
    harness->tapKey(KeyboardControlManager::keyToKeyCode("p"));
    ASSERT_TRUE(harness->runUntil([&] { return screen->isPaused; }, 60));
    // Both values are taken only once the pause has taken hold, and are compared exactly, since
    // the train must not move at all while paused.
    const double bump = screen->jolt().bump();
    const double y = screen->train->y();
    harness->frames(300);
    EXPECT_EQ(screen->jolt().bump(), bump);
    EXPECT_EQ(screen->train->y(), y);
}

TEST_F(TrainLevelTest, AnEmptyTrainEndsInTheFinalScreen) {
    OruGameStats::train->people = 0;
    ASSERT_TRUE(harness->runUntil([&] { return dynamic_cast<FinalScreen*>(harness->currentScreen()); }, 600));
    EXPECT_TRUE(OruGameStats::hasCompletedGameTrain || !OruGameStats::hasStartedGameTrain);
}

TEST_F(TrainLevelTest, EachCarOnTheMoveReadsWellAtTheDesignSizeAndAtAWideAndATallWindow) {
    struct Size {
        int w, h;
        const char* name;
    };
    const Size sizes[] = {{1280, 720, "1280x720"}, {2560, 1080, "wide"}, {720, 1280, "tall"}};
    const char* const names[] = {"engine", "haunted", "carousel", "carnival"};
    const double carX[] = {-2900, -1500, 100, 1700};
    for (int car = 0; car < 4; ++car)
        for (const Size& size : sizes) {
            harness->resize(size.w, size.h);
            // Drifting right through the car for a second, its puffs trailing behind it.
            putGhost(carX[car] - 300, -250);
            // Without the snap the view could still be travelling from the previous car when the
            // picture is taken.
            screen->train->snapCameraToGhost();
            for (int i = 0; i < 60; ++i) {
                // The velocity is set anew each frame so that nothing in the level slows the
                // drift. Sixty steps of 5 make 300, the distance the ghost was placed to the left
                // of carX.
                ghost()->velocity.setFromNumbers(5, 0);
                harness->frame();
            }
            const std::string name = std::string("train-") + names[car] + "-" + size.name + ".png";
            EXPECT_EQ(screen->currentCar(), car + 1) << name;
            auto* puffs = dynamic_cast<GhostPuff*>(ghost());
            ASSERT_TRUE(puffs);
            EXPECT_GE(puffs->puffs().size(), 3u) << name;
            // Saved before the size and edge checks, so a failure there still leaves the picture
            // to look at.
            picture(name);
            auto img = harness->capture();
            ASSERT_TRUE(img) << name;
            EXPECT_EQ(img->width, size.w) << name;
            EXPECT_LT(blackAtEdges(*img), 0.02) << name;
        }
    harness->resize(1280, 720);
}
