#include "framework/apis/API.h"
#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/utils/Random.h"
#include "game/OruGameMob.h"
#include "game/OruGameMobAnd.h"
#include "game/OruGameMobAndPlay.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/holidays/HolidaysGameScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "harness/AppFolderCopy.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScriptedPlayer.h"
#include "platform/runtime/Device.h"
#include "platform/services/PlayGames.h"
#include "platform/services/ReviewPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;
using Input = ScriptedPlayer::Input;
using Map = ControlDisplayMap;

class BuildPlayTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { finish(); }

    void makeHarness(const fs::path& appDir = {}) {
        finish();
        Random::seed(11);
        AppHarness::Options o;
        o.appDir = appDir.empty() ? fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" : appDir;
        // Nothing drawn: the game is the same and plays many times faster.
        o.gl = false;
        // The Android builds decode their pictures on workers: each frame takes their answers first, so the
        // game goes the same way however busy the machine is.
        o.settleWorkers = true;
        harness = std::make_unique<AppHarness>(o);
        ASSERT_TRUE(harness->ready());
    }
    void finish() {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
    }
    enum class Goal {
        WholeTown, // every ghost found and the four haunted buildings empty
        // Most of the theatre frightened out and a ghost found: the builds whose pictures decode on workers
        // play a course that depends on how long the decoding takes, and a finger takes longer anyway.
        Theatre,
        AWhile,   // two minutes of play
        ToItsEnd, // any mode's level played until it completes
    };
    void play(GameScreen& level, Input input, Goal goal) {
        ScriptedPlayer player(*harness, level, input);
        if (const char* trace = std::getenv("GLOOMWICK_PLAYER_TRACE"))
            player.afterFrame = [&, every = std::max(1, std::atoi(trace))](int f) {
                if (f % every == 0) std::fprintf(stderr, "%d %s\n", f, player.status().c_str());
            };
        switch (goal) {
        case Goal::WholeTown:
            ASSERT_TRUE(player.play(60 * 60 * 20)) << player.status();
            EXPECT_EQ(OruGameStats::ghostsFound, 10);
            for (const auto* stats : {&OruGameStats::museum, &OruGameStats::hospital, &OruGameStats::theatre,
                                      &OruGameStats::ship})
                EXPECT_EQ((*stats)->people, 0);
            break;
        case Goal::Theatre:
            for (int i = 0; i < 60 * 60 * 8 && OruGameStats::theatre->people > 0; ++i)
                player.play(1);
            EXPECT_LE(OruGameStats::theatre->people, 2) << player.status();
            EXPECT_GE(OruGameStats::ghostsFound, 1) << player.status();
            break;
        case Goal::AWhile:
            player.play(60 * 60 * 2);
            break;
        case Goal::ToItsEnd:
            ASSERT_TRUE(player.play(60 * 60 * 30)) << player.status();
            break;
        }
        EXPECT_GT(player.possessions, 4);
        EXPECT_GT(player.powersUsed, 4);
    }
    template <class Screen> Screen* reach(int maxFrames) {
        Screen* s = nullptr;
        harness->runUntilDecoded(
            [&] {
                s = dynamic_cast<Screen*>(harness->currentScreen());
                return s && s->isRunning;
            },
            maxFrames);
        return s;
    }
    void tap(const char* key) {
        harness->tapKey(KeyboardControlManager::keyToKeyCode(key));
        harness->frames(22);
    }

    std::unique_ptr<AppHarness> harness;
};

// Each build plays the short town with the input it is made for: the desktop with its keys and with a
// controller, the phone with a finger alone (drags steer the ghost and carry the objects, flicks throw it,
// double taps possess and let go, taps haunt), the box under a television with the remote's arrows, OK and
// back alone.
TEST_F(BuildPlayTest, EachBuildPlaysTheShortTownWithItsOwnInput) {
    struct Row {
        const char* name;
        MurkholmGameScreen* (*start)(AppHarness&, bool);
        Input input;
        bool touchScreen;
        Goal goal;
        const Map* mapAtTheEnd; // none: a controller's
        bool simple;
    };
    const Row rows[] = {
        {"desktop, keys", ScriptedPlayer::startNewGame<OruGame>, Input::Keys, true, Goal::WholeTown,
         &Map::MAP_KEYBOARD, false},
        {"desktop, controller", ScriptedPlayer::startNewGame<OruGame>, Input::Controller, true,
         Goal::WholeTown, nullptr, false},
        {"mobile, touch", ScriptedPlayer::startNewGame<OruGameMob>, Input::Touch, true, Goal::Theatre,
         &Map::MAP_TOUCH, false},
        {"android television, remote", ScriptedPlayer::startNewGame<OruGameMobAnd>, Input::Remote, false,
         Goal::Theatre, &Map::MAP_TV_REMOTE, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        makeHarness();
        gw::Device::setTouchScreenType(row.touchScreen ? "finger" : "none");
        if (row.input == Input::Controller) harness->gamepad();
        MurkholmGameScreen* level = row.start(*harness, true);
        ASSERT_NE(level, nullptr);
        play(*level, row.input, row.goal);
        if (row.mapAtTheEnd)
            EXPECT_EQ(ControlManager::controlDisplayMap, row.mapAtTheEnd);
        else
            EXPECT_NE(ControlManager::controlDisplayMap, &Map::MAP_KEYBOARD);
        EXPECT_EQ(ControlManager::isSimpleControls, row.simple);
    }
}

// The box under a television plays a short holiday game from its title with the remote alone: the arrows and
// OK choose the mode's page and the start page's play, and the store is played to its final screen. The box
// is not a strong device: no blizzard behind the start page and no snow filter over the store's sky, but the
// sprite snow's three layers instead.
TEST_F(BuildPlayTest, TheAndroidTelevisionPlaysAShortHolidayGameWithTheRemoteAloneWithoutTheStrongEffects) {
    makeHarness();
    gw::Device::setTouchScreenType("none");
    harness->boot<OruGameMobAnd>(false);
    TitleScreen* title = reach<TitleScreen>(6000);
    ASSERT_NE(title, nullptr);
    harness->frames(30);
    EXPECT_FALSE(OruConfig::HIGH_SPEC);
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_TV_REMOTE);
    OruConfig::SHORT_GAME = true;
    tap("enter"); // the mode select on the press, and the first mode's page as OK is let go
    ASSERT_EQ(title->state, TitleScreen::STATE_TRAIN);
    for (int i = 0; i < 3 && title->state != TitleScreen::STATE_HOLIDAYS; ++i)
        tap("right");
    ASSERT_EQ(title->state, TitleScreen::STATE_HOLIDAYS);
    tap("enter"); // new game or continue, new game chosen
    ASSERT_EQ(title->state, TitleScreen::STATE_NEW_CONTINUE);
    tap("enter"); // without a save the new game opens the mode's start page

    StartScreen* start = reach<StartScreen>(6000);
    ASSERT_NE(start, nullptr);
    harness->frames(40);
    EXPECT_EQ(start->blizzard(), nullptr);
    EXPECT_EQ(start->selectedState(), StartScreen::SELECT_PLAY);
    tap("enter"); // play
    HolidaysGameScreen* level = reach<HolidaysGameScreen>(6000);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(harness->runUntilDecoded(
        [&] { return !level->isLoadingBuilding && !level->hud->irisingIn && !level->hud->irisingOut; }));
    EXPECT_EQ(level->blizzard(), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(level->snowLayer(i), nullptr) << i;
    play(*level, Input::Remote, Goal::ToItsEnd);
    EXPECT_EQ(OruGameStats::store->people, 0);
    ASSERT_NE(reach<FinalScreen>(6000), nullptr);
    EXPECT_EQ(OruGameStats::topGhost, 16);
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_TV_REMOTE);
    EXPECT_TRUE(ControlManager::isSimpleControls);
}

// The store build signed in and played by touch for a while, then the town ended with the cheat key: the
// service's banner as each achievement unlocks, under the store's ids; the score submitted to the store's
// board and the board shown after the final screen; and, back on the title, the rating prompt.
TEST_F(BuildPlayTest, TheStoreBuildSignedInShowsItsAwardsItsBoardAndTheRatingPrompt) {
    const fs::path appDir = appFolderWithout({});
    makeHarness(appDir);
    harness->writeAppFile("cheats.txt", "");
    MurkholmGameScreen* level = ScriptedPlayer::startNewGame<OruGameMobAndPlay>(*harness, true);
    ASSERT_NE(level, nullptr);
    // The title is not on the way: the level asks for the sign-in itself, as the title would.
    bool signedIn = false;
    ASSERT_TRUE(API::loginMethod && API::loginMethod([&](bool ok) { signedIn = ok; }));
    ASSERT_TRUE(harness->runUntil([&] { return signedIn; }, 60 * 10));
    ASSERT_NE(API::achievements, nullptr);

    play(*level, Input::Touch, Goal::AWhile);
    harness->tapKey(KeyboardControlManager::keyToKeyCode("i"));
    ASSERT_NE(reach<MurkholmEndingScreen>(6000), nullptr);
    FinalScreen* final = reach<FinalScreen>(60 * 60);
    ASSERT_NE(final, nullptr);
    // The town completed: its achievement unlocked on the service, which showed its banner.
    gw::PlayGames& store = gw::PlayGames::instance();
    const std::vector<std::string>& banners = store.unlockBanners();
    EXPECT_NE(std::find(banners.begin(), banners.end(), "gwk-ach-ghost-town"), banners.end());
    for (const std::string& id : banners) {
        const auto& ids = OruGameMobAndPlay::ACHIEVEMENT_IDS;
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
        ASSERT_TRUE(store.achievement(id));
        EXPECT_EQ(store.achievement(id)->state, gw::GameAchievement::STATE_UNLOCKED) << id;
    }
    ASSERT_TRUE(
        harness->runUntil([&] { return store.openWindow() == gw::PlayGames::Window::Leaderboard; }, 60 * 10));
    const std::vector<int64_t> scores = store.scores("gwk-board-murkholm");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_GT(scores.front(), 0);
    store.dismissWindow();
    harness->frames(60);

    EXPECT_TRUE(gw::ReviewPrompt::instance().shown().empty());
    for (int i = 0; i < 6 && !dynamic_cast<TitleScreen*>(harness->currentScreen()); ++i)
        tap("enter");
    ASSERT_NE(reach<TitleScreen>(6000), nullptr);
    harness->frames(30);
    ASSERT_EQ(gw::ReviewPrompt::instance().shown().size(), 1u);
    EXPECT_EQ(gw::ReviewPrompt::instance().shown().front().title, "Rate Gloomwick!");
    finish();
    fs::remove_all(appDir);
}

} // namespace
