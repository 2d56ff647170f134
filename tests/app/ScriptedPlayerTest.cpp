/*
 * Lets a scripted player play real games through the keys, then checks the resulting totals, the
 * save and the pictures drawn. The runs share one path: global state reset, fixed seed, harness,
 * new game, player, then frames. The player is built on the harness and the screen, so it goes
 * first, and the static ghosts and totals are cleared after both. Drawing is off except where
 * pictures are compared.
 */
#include "harness/ScriptedPlayer.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/screens/train/TrainGameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ScriptedPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        Random::seed(11);
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        // Nothing drawn: the game is the same and plays many times faster.
        o.gl = false;
        harness = std::make_unique<AppHarness>(o);
        ASSERT_TRUE(harness->ready());
        screen = ScriptedPlayer::startNewGame(*harness, true);
        ASSERT_NE(screen, nullptr);
        player = std::make_unique<ScriptedPlayer>(*harness, *screen);
        // Only the variable's presence counts, not its value. A status line is printed every 600th
        // frame, ten seconds of play at 60 frames a second.
        if (std::getenv("GLOOMWICK_PLAYER_TRACE"))
            player->afterFrame = [this](int f) {
                if (f % 600 == 0) std::fprintf(stderr, "%d %s\n", f, player->status().c_str());
            };
    }
    void TearDown() override {
        player.reset();
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
    }

    std::unique_ptr<AppHarness> harness;
    MurkholmGameScreen* screen = nullptr;
    std::unique_ptr<ScriptedPlayer> player;
};

} // namespace

TEST_F(ScriptedPlayerTest, FliesIntoTheTheatreFindsItsSpecialsGhostsAndFrightensItsPeopleThroughTheKeys) {
    // Out of the clock tower to its right, both specials' triggers haunted, then on to the people until the
    // theatre is empty, within four game minutes.
    for (int i = 0; i < 60 * 60 * 4 && OruGameStats::theatre->people > 0; ++i)
        player->play(1);
    EXPECT_EQ(OruGameStats::theatre->people, 0) << player->status();
    EXPECT_EQ(screen->currentBuilding, screen->theatre.get()) << player->status();
    EXPECT_EQ(OruGameStats::ghostsFound, 3) << player->status();
    EXPECT_EQ(OruGameStats::theatre->special, 0);
    EXPECT_GT(player->possessions, 4);
    EXPECT_GT(player->powersUsed, 8);
    EXPECT_GT(player->peakFear, 90);

    // The finds are in the save: read back over a cleared record.
    OruGameStats::ghostsFound = 0;
    // If nothing is read back, ghostsFound stays at the 0 just written and the check below fails.
    OruGameStats::load();
    EXPECT_EQ(OruGameStats::ghostsFound, 3);
    EXPECT_EQ(OruGameStats::theatre->people, 0);
}

namespace {
// The short game played drawn in a small window for a number of frames: a fingerprint of each frame's
// picture.
std::vector<size_t> drawnFrames(int frames) {
    resetGameState();
    Random::seed(11);
    AppHarness::Options o;
    o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
    o.width = 320;
    o.height = 180;
    // Gets one entry per frame played and stays empty when the harness or the game does not start,
    // which the caller notices by the size.
    std::vector<size_t> pictures;
    {
        // Scoped so that the player and then the harness are destroyed before the ghosts and the
        // state are cleared below.
        AppHarness harness(o);
        MurkholmGameScreen* screen = harness.ready() ? ScriptedPlayer::startNewGame(harness, true) : nullptr;
        if (!screen) return pictures;
        ScriptedPlayer player(harness, *screen);
        player.afterFrame = [&](int) {
            auto picture = harness.capture();
            // A failed capture still adds an entry, 0, so that index f stays frame f. std::hash is
            // only sure to agree within one run of the program, which is enough as both lists are
            // made in the same run.
            pictures.push_back(
                picture ? std::hash<std::string_view>{}(std::string_view(
                              reinterpret_cast<const char*>(picture->pixels.data()), picture->pixels.size()))
                        : 0);
        };
        player.play(frames);
    }
    GhostManager::instance().destroyGhosts();
    resetGameState();
    return pictures;
}
} // namespace

TEST(ScriptedPlayerDrawnTest, TheGameDrawsTheSameFramesWhenPlayersSkipTheRebuildOfATreeThatCannotChange) {
    // Out of the clock tower, through the iris and into the theatre, fifteen seconds of play.
    constexpr int FRAMES = 900;
    // Static, so it has to be set before each run; seed and length are the same for both, which
    // leaves this flag as the difference under test.
    KavuPlayer::rebuildEveryUpdate = true;
    const std::vector<size_t> rebuilt = drawnFrames(FRAMES);
    KavuPlayer::rebuildEveryUpdate = false;
    const std::vector<size_t> skipped = drawnFrames(FRAMES);
    // Without the size check, two runs that failed to start would compare as equal empty lists.
    ASSERT_EQ(rebuilt.size(), size_t(FRAMES));
    ASSERT_EQ(skipped.size(), rebuilt.size());
    for (size_t f = 0; f < rebuilt.size(); ++f)
        ASSERT_EQ(rebuilt[f], skipped[f]) << "frame " << f;
}

TEST(ScriptedPlayerTrainTest, WinsAShortTrainGameThroughAllFourCarsThroughTheKeys) {
    resetGameState();
    Random::seed(11);
    AppHarness::Options o;
    o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
    o.gl = false;
    std::set<int> cars;
    bool won = false, final = false;
    std::string status;
    {
        AppHarness harness(o);
        ASSERT_TRUE(harness.ready());
        TrainGameScreen* screen = ScriptedPlayer::startNewTrainGame(harness, true);
        ASSERT_NE(screen, nullptr);
        ScriptedPlayer player(harness, *screen);
        player.afterFrame = [&](int f) {
            // The car is read only while the level is running, and the set folds repeated frames
            // in one car into a single entry.
            if (screen->isRunning) cars.insert(screen->currentCar());
            if (std::getenv("GLOOMWICK_PLAYER_TRACE") && f % 600 == 0)
                std::fprintf(stderr, "%d %s\n", f, player.status().c_str());
        };
        won = player.play(60 * 60 * 20);
        // Copied out here, because the player is gone by the time the failure message is written.
        status = player.status();
        final = harness.runUntil([&] { return dynamic_cast<FinalScreen*>(harness.currentScreen()); }, 600);
    }
    GhostManager::instance().destroyGhosts();
    resetGameState();
    // Checked after the cleanup, so the global state is cleared whatever these results are.
    EXPECT_TRUE(won) << status;
    EXPECT_TRUE(final);
    EXPECT_EQ(cars, (std::set<int>{1, 2, 3, 4}));
}
