/*
 * Boots the retro mode inside the app harness and checks its level, its load, its ending film and
 * its start page from live game objects and captured pictures. A base fixture resets the global
 * state, seeds the random numbers and boots a factory that picks the opening screen; derived
 * fixtures change that pick by setting one function beforehand. The tests then poll frame by frame
 * until the wanted screen is running. Settings and totals are static and outlive a harness, so the
 * teardown clears them after it.
 */
#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerImageState.h"
#include "framework/screens/ScreenManager.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/StartScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/screens/retro/RetroEndingScreen.h"
#include "game/screens/retro/RetroGameScreen.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingDoors.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/graph/Graph.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// The retro mansion booted straight into its level, as the title's continue leads there.
class RetroLevelTest : public ::testing::Test {
protected:
    // State and seed are set before the harness exists, so each test starts from the same values.
    // GLOOMWICK_BUILD_DIR must be set, as the app folder is built straight from it.
    void SetUp() override {
        resetGameState();
        Random::seed(7);
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        harness = std::make_unique<AppHarness>(o);
        ASSERT_TRUE(harness->ready());
        // The totals are reset before first runs, so whatever first writes into them is still
        // there for the screen it makes. An empty first means the mode's continue.
        harness->boot<ScreenGame>([this]() -> std::unique_ptr<AbstractScreen> {
            OruGameStats::gameType = OruGameStats::TYPE_RETRO;
            OruGameStats::reset();
            if (first) return first();
            return GameModes::of(GameType::TYPE_RETRO)->continueGame();
        });
    }
    // The ending cases also call this by hand, after which gtest calls it once more, so it has to
    // work with the harness already gone.
    void TearDown() override {
        harness.reset();
        GhostManager::instance().destroyGhosts();
        resetGameState();
    }
    // The screen is cast again on each poll, so null comes back when the last one polled was not a
    // retro level. After a timeout the result can be a level that is still loading.
    RetroGameScreen* level(int maxFrames = 600) {
        RetroGameScreen* s = nullptr;
        harness->runUntil(
            [&] {
                s = dynamic_cast<RetroGameScreen*>(harness->currentScreen());
                return s && s->isRunning && !s->isLoadingBuilding && s->hud && !s->hud->irisingIn;
            },
            maxFrames);
        return s;
    }
    Ghost* ghost() const { return GhostManager::instance().currentGhost; }
    void picture(const std::string& name) {
        fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "retro";
        fs::create_directories(dir);
        harness->capturePng(dir / name);
    }

    std::function<std::unique_ptr<AbstractScreen>()> first;
    std::unique_ptr<AppHarness> harness;
};

} // namespace

TEST_F(RetroLevelTest, TheModeTableLeadsBothEntriesIntoTheMansionWithItsSettings) {
    const GameMode& mode = *GameModes::of(GameType::TYPE_RETRO);
    ASSERT_TRUE(mode.newGame && mode.continueGame && mode.buildingDefs);
    const std::vector<BuildingDef> defs = mode.buildingDefs();
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].buildingName, "mansion");

    RetroGameScreen* screen = level();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->currentBuilding, screen->mansion.get());
    // These settings are static, so they are read only once the level is up; the end of the test
    // reads two of them again under another mode.
    EXPECT_EQ(PersonFreakingAction::windowRadius, 400);
    EXPECT_TRUE(Hauntable::useRopeBases);
    EXPECT_EQ(OruConfig::HISCORE_BOARD_ID, OruConfig::RETRO_HISCORE_BOARD_ID);
    EXPECT_TRUE(Ghost::faceAnims);
    EXPECT_TRUE(Person::kavuClip);
    EXPECT_FALSE(Building::signLeft || Building::signRight);
    EXPECT_TRUE(OruGameStats::hasStartedGameRetro);
    // Every door of the mansion swings with the wood-door sounds.
    Building* mansion = screen->mansion.get();
    ASSERT_TRUE(mansion->graph && mansion->doors);
    // Counted so that a mansion without a single door vertex cannot pass the loop unchecked.
    int doors = 0;
    for (const GraphVert* v : mansion->graph->vertsList)
        if (v->type == GraphVert::DOOR) {
            ++doors;
            EXPECT_EQ(mansion->doors->doorSoundLookup.at(BuildingDoors::doorName(*v)), "WoodDoor");
        }
    EXPECT_GT(doors, 0);
    EXPECT_EQ(mansion->doors->doorSoundDefault, "WoodDoor");
    // The HUD counts the mansion's people.
    auto* people = dynamic_cast<BuildingPeople*>(mansion->people.get());
    ASSERT_TRUE(people);
    EXPECT_EQ(int(people->personList.size()), OruGameStats::mansion->people);

    // A main-town game after it starts from its own values, not from the mansion's.
    screen->screenManager->replaceScreen(std::make_unique<MurkholmGameScreen>());
    ASSERT_TRUE(harness->runUntil(
        [&] {
            auto* town = dynamic_cast<MurkholmGameScreen*>(harness->currentScreen());
            return town && town->isRunning;
        },
        600));
    EXPECT_EQ(PersonFreakingAction::windowRadius, 80);
    EXPECT_EQ(OruConfig::HISCORE_BOARD_ID, OruConfig::MAIN_HISCORE_BOARD_ID);
}

TEST_F(RetroLevelTest, TheGhostWarmsUpSidewaysThenUpwardsBeforeTheMansionShows) {
    // Where the ghost is at each frame of the load once it has started, until the level opens.
    RetroGameScreen* screen = nullptr;
    std::vector<gw::Point> path;
    bool shownEarly = false;
    ASSERT_TRUE(harness->runUntil(
        [&] {
            screen = dynamic_cast<RetroGameScreen*>(harness->currentScreen());
            // An x of exactly 0 is taken as a ghost not placed yet; recording it would put a false
            // jump at the head of the path.
            if (!screen || !ghost() || ghost()->position.x == 0) return false;
            if (!screen->isLoadingBuilding) return true;
            path.push_back({ghost()->position.x, ghost()->position.y});
            // Once set it stays set: a single load frame with the iris radius above 0 and
            // irisingIn false is enough to fail.
            shownEarly =
                shownEarly || (screen->hud && screen->hud->iris->radius() > 0 && !screen->hud->irisingIn);
            return false;
        },
        900));
    EXPECT_FALSE(shownEarly);
    const int rounds = RetroGameScreen::SIDEWAYS_ROUNDS + RetroGameScreen::RISING_ROUNDS;
    ASSERT_GE(int(path.size()), rounds - 2);
    // First to the left at its start's height, then straight up.
    int sideways = 0, upwards = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const double dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
        // y grows downwards, so rising is a negative dy. A step of (-3, 0.2) counts as sideways
        // and (0, -2) as upwards, while (-3, -2) fits neither and is not counted.
        if (dx < -1 && std::abs(dy) < 0.5) {
            // upwards stays 0 until the first rising step, so this one check enforces the order of
            // the two phases.
            EXPECT_EQ(upwards, 0) << "sideways after rising, frame " << i;
            ++sideways;
        } else if (dy < -0.5 && std::abs(dx) < 0.5) {
            ++upwards;
        }
    }
    EXPECT_GE(sideways, RetroGameScreen::SIDEWAYS_ROUNDS - 2);
    EXPECT_GE(upwards, RetroGameScreen::RISING_ROUNDS - 2);
    EXPECT_LT(path.front().x, RetroGameScreen::START_X);
    EXPECT_LT(path.back().y, RetroGameScreen::START_Y);
}

TEST_F(RetroLevelTest, TheMansionReadsWellAtEverySizeOfWindow) {
    RetroGameScreen* screen = level();
    ASSERT_NE(screen, nullptr);
    Building* mansion = screen->mansion.get();
    struct Size {
        int w, h;
        const char* name;
    };
    const Size sizes[] = {{1280, 720, "1280x720"}, {2560, 1080, "wide"}, {720, 1280, "tall"}};
    // Beside a resident, as a player would fly up to them.
    auto* people = dynamic_cast<BuildingPeople*>(mansion->people.get());
    ASSERT_TRUE(people && !people->personList.empty());
    const Person* p = people->personList.front();
    for (const Size& size : sizes) {
        harness->resize(size.w, size.h);
        // The resident's position is read again for each size, as the frames run for the previous
        // one may have moved them. The ghost's velocity is cleared so that it does not drift off,
        // and the camera is snapped only after the move.
        ghost()->position.x = p->position.x + 120;
        ghost()->position.y = p->position.y - 60;
        ghost()->velocity.x = ghost()->velocity.y = 0;
        mansion->snapCameraToGhost();
        harness->frames(30);
        picture(std::string("mansion-") + size.name + ".png");
        auto img = harness->capture();
        ASSERT_TRUE(img);
        // Pure black is the clear colour: the sky and the ground reach every edge of the window.
        int black = 0, seen = 0;
        for (int y = 0; y < img->height; y += 8)
            for (int x : {0, img->width - 1}) {
                const uint32_t px = img->pixel(x, y);
                ++seen;
                // The shift drops the lowest byte, so 0x000000FF counts as black and 0x00000100
                // does not.
                if ((px >> 8) == 0) ++black;
            }
        // Allows about one sample in fifty. An image 720 high gives 90 rows and 180 samples, so
        // the limit is 180 / 50 + 1 = 4: three black samples pass and four fail.
        EXPECT_LT(black, seen / 50 + 1) << size.name;
    }
}

namespace {

// The ending as the level leads into it, with the mansion's totals.
class RetroEndingTest : public RetroLevelTest {
protected:
    // Only stores the factory and boots nothing, because gtest runs this before the test body has
    // chosen its totals. The lambda reads scared and jumped when it runs, so start() picks up
    // their latest values.
    void SetUp() override {
        first = [this]() -> std::unique_ptr<AbstractScreen> {
            OruGameStats::totalScared = scared;
            OruGameStats::totalJumped = jumped;
            return std::make_unique<RetroEndingScreen>();
        };
    }
    void start() { RetroLevelTest::SetUp(); }
    RetroEndingScreen* ending() {
        RetroEndingScreen* s = nullptr;
        harness->runUntil(
            [&] {
                s = dynamic_cast<RetroEndingScreen*>(harness->currentScreen());
                return s && s->isRunning;
            },
            600);
        return s;
    }
    int scared = 0, jumped = 0;
};

} // namespace

TEST_F(RetroEndingTest, TheTotalsShowInTwoDigitsAndAGhostRisesForEachWhoJumpedUpToFive) {
    struct Case {
        int scared, jumped;
        int scaredDigits[2], jumpedDigits[2];
        int ghostsShown;
    };
    const Case CASES[] = {
        {5, 0, {0, 5}, {0, 0}, 0},
        {23, 3, {2, 3}, {0, 3}, 3},
        {123, 7, {2, 3}, {0, 7}, 5},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.jumped);
        scared = c.scared;
        jumped = c.jumped;
        start();
        RetroEndingScreen* screen = ending();
        ASSERT_NE(screen, nullptr);
        KavuPlayer& film = *screen->screenPlayer;
        for (int i = 0; i < 2; ++i) {
            // A digit stands on frame digit + 1, as frame 1 shows 0. For 23 the two clips are on
            // frames 3 and 4; for 123 the hundreds are dropped and the frames are the same.
            EXPECT_EQ(film.getCurrentFrame("scared.scared" + std::to_string(i + 1)), c.scaredDigits[i] + 1);
            EXPECT_EQ(film.getCurrentFrame("jumper.jumped" + std::to_string(i + 1)), c.jumpedDigits[i] + 1);
        }
        ASSERT_TRUE(harness->runUntil(
            [&] { return film.getCurrentFrame() > RetroEndingScreen::GHOSTS_FRAME; }, 60 * 10));
        if (c.jumped == 3) {
            // The ghosts risen, as the film shows them near its end.
            harness->runUntil([&] { return film.getCurrentFrame() >= RetroEndingScreen::FILM_FRAMES - 10; },
                              120);
            picture("ending.png");
        }
        // With 3 jumped, ghost1 to ghost3 must be visible and the later ones hidden; with 7 the
        // visible ones stop at ghost5.
        for (int n = 1; n <= RetroEndingScreen::GHOSTS; ++n) {
            KavuPlayerImageState* g = film.getImageState("ghost" + std::to_string(n));
            ASSERT_TRUE(g) << n;
            EXPECT_EQ(g->visible, n <= c.ghostsShown) << n;
        }
        // Ends this game so that the next start() boots a fresh one; screen and film must not be
        // used after it.
        TearDown();
    }
}

TEST_F(RetroEndingTest, TheFilmPlaysToItsEndWhateverIsPressedAndTheFinalScreenIgnoresWhatWasHeld) {
    jumped = 2;
    start();
    RetroEndingScreen* screen = ending();
    ASSERT_NE(screen, nullptr);
    // Next, back and pause pressed and held through the film change nothing of it.
    for (const char* key : {"s", "space", "d", "p"})
        harness->keyDown(KeyboardControlManager::keyToKeyCode(key));
    harness->frames(30);
    EXPECT_EQ(harness->currentScreen(), screen);
    FinalScreen* final = nullptr;
    ASSERT_TRUE(harness->runUntil(
        [&] {
            final = dynamic_cast<FinalScreen*>(harness->currentScreen());
            return final && final->isRunning;
        },
        60 * 12));
    harness->frames(90);
    picture("final.png");
    // Let go on the final screen: what was held through the film does not put its panel away.
    for (const char* key : {"s", "space", "d", "p"})
        harness->keyUp(KeyboardControlManager::keyToKeyCode(key));
    // Gives the releases time to act before the check, in case one of them is taken as a press.
    harness->frames(30);
    EXPECT_TRUE(final->showingOverlay);
}

namespace {

// A new retro game's start page, as the title opens it.
class RetroStartTest : public RetroLevelTest {
protected:
    // first has to be set before the base boots, or the mode's continue would open instead.
    void SetUp() override {
        first = [] { return GameModes::of(GameType::TYPE_RETRO)->newGame(); };
        RetroLevelTest::SetUp();
    }
    // The 22 frames let the menus' guard time pass, so that the next tap counts.
    void tap(const char* key) {
        harness->tapKey(KeyboardControlManager::keyToKeyCode(key));
        harness->frames(22);
    }
};

} // namespace

TEST_F(RetroStartTest, TheStartPageShowsHowToPlayAndItsPlayOpensTheMansion) {
    StartScreen* start = nullptr;
    ASSERT_TRUE(harness->runUntil(
        [&] {
            start = dynamic_cast<StartScreen*>(harness->currentScreen());
            return start && start->isRunning;
        },
        600));
    harness->frames(60);
    picture("start.png");
    tap("d"); // back, released: how to play
    harness->frames(20);
    picture("start-how.png");
    tap("d"); // and back to the first page
    tap("s"); // play
    // A longer limit than the default 600, since it covers leaving the start page as well as the
    // load.
    EXPECT_NE(level(900), nullptr);
}
