#include "framework/control/KeyboardControlManager.h"
#include "framework/utils/Random.h"
#include "game/OruGame.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/MurkholmCreditsScreen.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/screens/PausableScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/holidays/HolidaysGameScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/screens/murkholm/MurkholmTutorialScreen.h"
#include "game/screens/retro/RetroEndingScreen.h"
#include "game/screens/retro/RetroGameScreen.h"
#include "game/screens/train/TrainGameScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/pause/PauseOverlay.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScriptedPlayer.h"
#include "harness/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The pause page's quit-to-title entry.
constexpr int QUIT_TITLE_ITEM = 5;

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

    // Without drawing the game is the same and plays many times faster.
    void bootGame(bool draw = true) {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        o.storageDir = storage;
        o.gl = draw;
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
    // With `pad` set, the controller's button bound to the same control as the key.
    void tap(const char* key, int heldFrames = 1) {
        hold(key, true);
        harness->frames(heldFrames);
        hold(key, false);
        harness->frames(22);
    }
    // Held as a player holds a key for a normal press.
    static constexpr int PRESS_FRAMES = 8;
    void hold(const char* key, bool down) {
        if (pad) return harness->gamepad().set(padButton(key), down);
        const uint32_t code = KeyboardControlManager::keyToKeyCode(key);
        down ? harness->keyDown(code) : harness->keyUp(code);
    }
    static gw::GamepadButton padButton(const std::string& key) {
        using B = gw::GamepadButton;
        static const std::map<std::string, B> PAD = {
            {"s", B::A},       {"space", B::A},       {"d", B::B},           {"a", B::X},
            {"w", B::Y},       {"p", B::Start},       {"left", B::DpadLeft}, {"right", B::DpadRight},
            {"up", B::DpadUp}, {"down", B::DpadDown},
        };
        return PAD.at(key);
    }
    bool pad = false;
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

    // From the title's first page: the main town's new game, the short one when asked (a player's build never
    // sets it; the title clears it each time it is entered).
    void startNewGame(bool shortGame) {
        TitleScreen* title = reach<TitleScreen>();
        ASSERT_NE(title, nullptr);
        harness->frames(30);
        ASSERT_EQ(title->state, TitleScreen::STATE_TITLE);
        OruConfig::SHORT_GAME = shortGame;
        tap("s"); // the mode select
        ASSERT_EQ(title->state, TitleScreen::STATE_SELECT);
        tap("s"); // the first mode's page
        tap("right");
        ASSERT_EQ(title->state, TitleScreen::STATE_MURKHOLM);
        EXPECT_FALSE(title->hasMurkholmSave);
        tap("s"); // without a save the new game starts at once
    }

    // The credits skipped with next, the tutorial played with the controls, on into the town.
    MurkholmGameScreen* creditsAndTutorial() {
        MurkholmCreditsScreen* credits = reach<MurkholmCreditsScreen>();
        EXPECT_NE(credits, nullptr);
        if (!credits) return nullptr;
        harness->frames(30);
        tap("s");

        MurkholmTutorialScreen* tut = reach<MurkholmTutorialScreen>();
        EXPECT_NE(tut, nullptr);
        if (!tut) return nullptr;
        EXPECT_TRUE(harness->runUntil(
            [&] { return tut->isTutorialLoaded && !tut->hud->irisingIn && tut->hud->iris->radius() >= 1500; },
            300));
        harness->frames(40);
        for (int step = 2; step <= 5; ++step) {
            tap("s");
            EXPECT_EQ(tut->tutorialStep, step);
        }
        auto* objects = dynamic_cast<BuildingHauntables*>(tut->tutorialBuilding->hauntables.get());
        EXPECT_TRUE(objects && !objects->hauntableList.empty());
        if (!objects || objects->hauntableList.empty()) return nullptr;
        Ghost* ghost = GhostManager::instance().currentGhost;
        bool possessed = false;
        for (int attempt = 0; attempt < 3 && !possessed; ++attempt) {
            const gw::Point at = objects->hauntableList.front()->position;
            steerTo(at.x, at.y);
            // S possesses and is next too: the step moves on once, to its "Well done!".
            tap("s", PRESS_FRAMES);
            possessed = harness->runUntil([&] { return ghost->haunting; }, 60);
        }
        EXPECT_TRUE(possessed);
        EXPECT_EQ(tut->tutorialStep, 6);
        tap("s");
        tap("s");
        EXPECT_EQ(tut->tutorialStep, 8);
        tap("d", PRESS_FRAMES); // the armchair's first power, on the key that is back as well
        EXPECT_TRUE(harness->runUntil([&] { return tut->tutorialStep == 9; }, 60));
        for (int step = 10; step <= 15; ++step) {
            tap("s");
            EXPECT_EQ(tut->tutorialStep, step);
        }
        MurkholmGameScreen* level = reach<MurkholmGameScreen>(900);
        EXPECT_NE(level, nullptr);
        if (!level) return nullptr;
        EXPECT_TRUE(harness->runUntil(
            [&] { return !level->isLoadingBuilding && !level->hud->irisingIn && !level->hud->irisingOut; },
            600));
        return level;
    }

    // The final screen of a won game, its panel put away and on to the title; the win is in the save: a best
    // rank and time, and no game of the mode left to continue.
    void finalScreenToTitle(GameType type, int maxFrames) {
        FinalScreen* final = reach<FinalScreen>(maxFrames);
        ASSERT_NE(final, nullptr);
        harness->frames(90);
        EXPECT_TRUE(final->showingOverlay);
        tap("s"); // the best ranks panel put away
        EXPECT_FALSE(final->showingOverlay);
        tap("s"); // back to the title
        ASSERT_NE(reach<TitleScreen>(600), nullptr);
        ModeStats& mode = OruGameStats::statsOf(type);
        mode.bestRank = OruGameStats::NO_RANK;
        mode.bestTime = OruGameStats::NO_TIME;
        OruGameStats::load();
        EXPECT_NE(mode.bestRank, OruGameStats::NO_RANK);
        EXPECT_NE(mode.bestTime, OruGameStats::NO_TIME);
        EXPECT_FALSE(mode.started);
    }

    fs::path storage;
    std::unique_ptr<AppHarness> harness;
};

} // namespace

TEST_F(ShellFlowTest, ANewGameRunsFromTheTitleThroughTheWholeTownToTheFinalScreenAndBackToTheTitle) {
    bootGame(false);
    startNewGame(true);
    MurkholmGameScreen* level = creditsAndTutorial();
    ASSERT_NE(level, nullptr);
    {
        ScriptedPlayer player(*harness, *level);
        ASSERT_TRUE(player.play(60 * 60 * 20)) << player.status();
    }
    // Complete: every ghost found and the four haunted buildings empty.
    EXPECT_EQ(OruGameStats::ghostsFound, 10);
    for (const auto* stats :
         {&OruGameStats::museum, &OruGameStats::hospital, &OruGameStats::theatre, &OruGameStats::ship})
        EXPECT_EQ((*stats)->people, 0);
    // The iris closes on the level and the ending film runs by itself, then the final screen comes.
    ASSERT_NE(reach<MurkholmEndingScreen>(600), nullptr);
    ASSERT_NO_FATAL_FAILURE(finalScreenToTitle(GameType::TYPE_MURKHOLM, 60 * 60));
}

TEST_F(ShellFlowTest, AShortHolidayGameRunsFromTheTitleThroughItsStartPageToItsFinalScreenAndBackToTheTitle) {
    bootGame(false);
    TitleScreen* title = reach<TitleScreen>();
    ASSERT_NE(title, nullptr);
    harness->frames(30);
    OruConfig::SHORT_GAME = true;
    tap("s"); // the mode select
    tap("s"); // the first mode's page
    tap("right");
    tap("right");
    ASSERT_EQ(title->state, TitleScreen::STATE_HOLIDAYS);
    EXPECT_FALSE(title->hasHolidaysSave);
    tap("s"); // without a save the new game starts at once, on the mode's start page
    StartScreen* start = reach<StartScreen>();
    ASSERT_NE(start, nullptr);
    harness->frames(40);
    tap("d"); // how to play, and back
    EXPECT_TRUE(start->showingHow());
    tap("d");
    EXPECT_FALSE(start->showingHow());
    tap("s"); // play
    EXPECT_TRUE(start->irisingOut);
    auto* level = dynamic_cast<HolidaysGameScreen*>(ScriptedPlayer::waitForLevel(*harness));
    ASSERT_NE(level, nullptr);
    {
        ScriptedPlayer player(*harness, *level);
        ASSERT_TRUE(player.play(60 * 60 * 10)) << player.status();
    }
    EXPECT_EQ(OruGameStats::store->people, 0);
    // The emptied store goes straight to the final screen, with the mode's own ghost.
    ASSERT_NE(reach<FinalScreen>(600), nullptr);
    EXPECT_EQ(OruGameStats::topGhost, 16);
    ASSERT_NO_FATAL_FAILURE(finalScreenToTitle(GameType::TYPE_HOLIDAYS, 600));
}

TEST_F(ShellFlowTest, AShortTrainGameRunsFromTheTitleThroughItsStartPageAndAllFourCarsToTheFinalScreen) {
    bootGame(false);
    TitleScreen* title = reach<TitleScreen>();
    ASSERT_NE(title, nullptr);
    harness->frames(30);
    OruConfig::SHORT_GAME = true;
    tap("s"); // the mode select
    tap("s"); // the first mode's page: the train
    ASSERT_EQ(title->state, TitleScreen::STATE_TRAIN);
    EXPECT_FALSE(title->hasTrainSave);
    tap("s"); // without a save the new game starts at once
    StartScreen* start = reach<StartScreen>();
    ASSERT_NE(start, nullptr);
    harness->frames(30);
    EXPECT_EQ(start->selectedState(), StartScreen::SELECT_PLAY);
    tap("s"); // play
    TrainGameScreen* level = reach<TrainGameScreen>(900);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(harness->runUntil(
        [&] { return !level->isLoadingBuilding && !level->hud->irisingIn && !level->hud->irisingOut; }, 600));
    std::set<int> cars;
    {
        ScriptedPlayer player(*harness, *level);
        player.afterFrame = [&](int) {
            if (level->isRunning) cars.insert(level->currentCar());
        };
        ASSERT_TRUE(player.play(60 * 60 * 20)) << player.status();
    }
    EXPECT_EQ(cars, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(OruGameStats::train->people, 0);
    FinalScreen* final = reach<FinalScreen>(600);
    ASSERT_NE(final, nullptr);
    // The win is in the save: a best rank, and no train game left to continue.
    OruGameStats::bestRankTrain = OruGameStats::NO_RANK;
    OruGameStats::load();
    EXPECT_NE(OruGameStats::bestRankTrain, OruGameStats::NO_RANK);
    EXPECT_FALSE(OruGameStats::hasStartedGameTrain);
}

TEST_F(ShellFlowTest, AControllerPluggedInAtTheTitlePlaysTheMenusTheTutorialAndPausesTheTown) {
    bootGame(false);
    ASSERT_NE(reach<TitleScreen>(), nullptr);
    // Plugged in while the title runs; from here on only its buttons are used.
    pad = true;
    harness->gamepad();
    // Its first press only switches the button icons to the pad's.
    tap("s");
    startNewGame(true);
    MurkholmGameScreen* level = creditsAndTutorial();
    ASSERT_NE(level, nullptr);
    tap("p");
    EXPECT_TRUE(level->isPaused);
    tap("p");
    EXPECT_FALSE(level->isPaused);
}

TEST_F(ShellFlowTest, AHalfPlayedGameIsContinuedFromItsSaveOnASecondBoot) {
    bootGame(false);
    startNewGame(true);
    MurkholmGameScreen* level = creditsAndTutorial();
    ASSERT_NE(level, nullptr);
    // Played until the first ghosts are found and the first people are out.
    {
        ScriptedPlayer player(*harness, *level);
        for (int i = 0; i < 60 * 60 * 5 && OruGameStats::ghostsFound < 3; ++i)
            player.play(1);
    }
    ASSERT_GE(OruGameStats::ghostsFound, 3);
    const int found = OruGameStats::ghostsFound;
    const int theatrePeople = OruGameStats::theatre->people;
    ASSERT_LT(theatrePeople, 6);
    picture("flowLevel.png");

    // A second run continues the saved game from the title's continue, straight into the town.
    bootGame(false);
    TitleScreen* title = reach<TitleScreen>();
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
    // The title's wipe closes on the level itself, with no credits or tutorial between.
    ASSERT_TRUE(title->irisingOut);
    EXPECT_NE(dynamic_cast<MurkholmGameScreen*>(title->nextScreen.get()), nullptr);
    level = reach<MurkholmGameScreen>(600);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(OruGameStats::ghostsFound, found);
    EXPECT_EQ(OruGameStats::theatre->people, theatrePeople);
    EXPECT_EQ(level->theatre->stats->people, theatrePeople);

    // Quitting to the title from the pause overlay closes the level's iris and opens the title.
    ASSERT_TRUE(harness->runUntil([&] { return !level->isLoadingBuilding && !level->hud->irisingIn; }, 600));
    tap("p");
    auto* overlay = dynamic_cast<PauseOverlay*>(PausableScreen::pauseOverlay());
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(level->isPaused);
    for (int i = 0; i < 8 && overlay->currentSelection() != QUIT_TITLE_ITEM; ++i)
        tap("down");
    ASSERT_EQ(overlay->currentSelection(), QUIT_TITLE_ITEM);
    tap("s");
    ASSERT_EQ(overlay->currentPage(), PauseOverlay::PAGE_QUIT_TITLE);
    if (overlay->currentSelection() != 1) tap("up"); // yes
    tap("s");
    EXPECT_NE(reach<TitleScreen>(300), nullptr);
}

TEST_F(ShellFlowTest,
       ANewRetroGameRunsFromTheTitleThroughItsStartPageTheMansionAndItsEndingToTheFinalScreen) {
    bootGame(false);
    TitleScreen* title = reach<TitleScreen>();
    ASSERT_NE(title, nullptr);
    harness->frames(30);
    OruConfig::SHORT_GAME = true;
    tap("s"); // the mode select
    tap("s"); // the first mode's page
    for (int i = 0; i < 3 && title->state != TitleScreen::STATE_RETRO; ++i)
        tap("right");
    ASSERT_EQ(title->state, TitleScreen::STATE_RETRO);
    EXPECT_FALSE(title->hasRetroSave);
    tap("s"); // without a save the new game opens the mode's start page
    StartScreen* start = reach<StartScreen>(600);
    ASSERT_NE(start, nullptr);
    harness->frames(60);
    tap("s"); // play
    RetroGameScreen* level = reach<RetroGameScreen>(900);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(harness->runUntil(
        [&] { return !level->isLoadingBuilding && !level->hud->irisingIn && !level->hud->irisingOut; }, 600));
    {
        ScriptedPlayer player(*harness, *level);
        ASSERT_TRUE(player.play(60 * 60 * 10)) << player.status();
        EXPECT_GT(player.powersUsed, 2);
    }
    EXPECT_EQ(OruGameStats::mansion->people, 0);
    ASSERT_NE(reach<RetroEndingScreen>(600), nullptr);
    ASSERT_NO_FATAL_FAILURE(finalScreenToTitle(GameType::TYPE_RETRO, 60 * 30));
}
