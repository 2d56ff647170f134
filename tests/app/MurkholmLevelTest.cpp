#include "fakes/FakeSoundBackend.h"
#include "framework/apis/API.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/save/FileSaveMethod.h"
#include "framework/save/SaveManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/utils/Random.h"
#include "game/OruGame.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/actions/GhostFloatingAction.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/BuildingHaunts.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/hauntables/HauntableHaunt.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruMusic.h"
#include "game/town/pause/PauseOverlay.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonVoice.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/PictureEdges.h"
#include "harness/ScreenGame.h"
#include "harness/TempFolder.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/MeshBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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
        o.appDir = appDir.empty() ? fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" : appDir;
        if (withCheats) {
            // The game's own assets in an app folder of the test's own, beside the cheats marker.
            cheatsAppDir = freshTempFolder("cheats");
            fs::create_directory_symlink(o.appDir / "assets", cheatsAppDir / "assets");
            std::ofstream(cheatsAppDir / "cheats.txt") << "on";
            o.appDir = cheatsAppDir;
            // The debug picture is a tile per screen: a small window keeps it small.
            o.width = 320;
            o.height = 180;
        }
        o.storageDir = storageDir;
        harness = std::make_unique<AppHarness>(o);
        ASSERT_TRUE(harness->ready());
        // Straight into the level, as the title's continue would lead there.
        harness->boot<ScreenGame>([this] {
            if (hearSounds) sounds = &FakeSoundBackend::installForAssets();
            if (beforeLevel) beforeLevel();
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
        if (!cheatsAppDir.empty()) fs::remove_all(cheatsAppDir);
    }
    Ghost* ghost() const { return GhostManager::instance().currentGhost; }
    void picture(const std::string& name) {
        fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "level";
        fs::create_directories(dir);
        harness->capturePng(dir / name);
    }

    // One key tapped, then time enough that the next tap of the same key is not a double press.
    void tap(const char* key) {
        harness->tapKey(KeyboardControlManager::keyToKeyCode(key));
        harness->frames(15);
    }
    std::vector<Hauntable*> hauntables() const {
        auto* part = dynamic_cast<BuildingHauntables*>(screen->currentBuilding->hauntables.get());
        return part ? part->hauntableList : std::vector<Hauntable*>{};
    }

    // Flies the ghost past a side of the building in play, at x, and waits until the next one is in play.
    bool flyInto(Building* next, double x) {
        ghost()->position.x = x;
        ghost()->velocity.x = 0;
        return harness->runUntil(
            [&] { return screen->currentBuilding == next && !screen->isLoadingBuilding; }, 400);
    }

    // Possesses an object of the clock tower that slides and has a move sound, and holds the right key until
    // the sound plays; its file, or empty when that fails.
    std::string possessAndMove() {
        HauntableHaunt* target = nullptr;
        auto* haunts = dynamic_cast<BuildingHauntables*>(screen->currentBuilding->hauntables.get());
        for (Hauntable* h : hauntables()) {
            HauntableHaunt* haunt = haunts ? haunts->hauntOf(h) : nullptr;
            const HauntableData* d = haunt ? &haunt->hauntableData() : nullptr;
            if (d && d->moveType == HauntableData::MOVE_SIDE && d->moveSound && !d->moveSound->empty()) {
                target = haunt;
                break;
            }
        }
        if (!target) return "";
        ghost()->position.x = target->targetPosition().x;
        ghost()->position.y = target->targetPosition().y;
        ghost()->velocity.setFromNumbers(0, 0);
        if (!harness->runUntil([&] { return ghost()->hauntable == static_cast<HauntableTarget*>(target); },
                               60))
            return "";
        // A normal press of S, held for a few frames.
        harness->keyDown(KeyboardControlManager::keyToKeyCode("s"));
        harness->frames(8);
        harness->keyUp(KeyboardControlManager::keyToKeyCode("s"));
        if (!harness->runUntil([&] { return ghost()->haunting && !target->isLoading(); }, 300)) return "";
        const std::string file = "sfx/hauntables/" + *target->hauntableData().moveSound + ".mp3";
        harness->keyDown(KeyboardControlManager::keyToKeyCode("right"));
        return harness->runUntil([&] { return moveSoundPlays(file); }, 30) ? file : "";
    }
    bool moveSoundPlays(const std::string& file) const {
        auto ch = sounds ? sounds->lastOf(file) : nullptr;
        return ch && ch->playing();
    }

    // The rows of the frame that some of the HUD's children draw: what changes when they are hidden. None
    // drawn: top above bottom.
    struct Rows {
        int top = INT_MAX, bottom = -1;
        bool none() const { return bottom < top; }
    };
    Rows hudRows(std::initializer_list<const char*> children) {
        KavuPlayer* hud = screen->hud->player();
        auto with = harness->capture();
        for (const char* c : children)
            hud->setVisible(false, c);
        hud->render();
        auto without = harness->capture();
        for (const char* c : children)
            hud->setVisible(true, c);
        hud->render();
        Rows rows;
        if (!with || !without) return rows;
        for (int y = 0; y < with->height; ++y)
            for (int x = 0; x < with->width; ++x)
                if (with->pixel(x, y) != without->pixel(x, y)) {
                    rows.top = std::min(rows.top, y);
                    rows.bottom = std::max(rows.bottom, y);
                }
        return rows;
    }
    Rows powerSlotRows() { return hudRows({"bottom.power1", "bottom.power2", "bottom.power3"}); }

    bool withCheats = false;
    bool hearSounds = false;
    FakeSoundBackend* sounds = nullptr;
    fs::path cheatsAppDir;
    fs::path storageDir; // empty: a fresh one for each boot
    fs::path appDir;     // empty: the build's own
    // Runs once the game has started up, before the level is made (services).
    std::function<void()> beforeLevel;
    std::unique_ptr<AppHarness> harness;
    MurkholmGameScreen* screen = nullptr;
};

// The same level with the cheats marker in the app folder.
class MurkholmCheatsTest : public MurkholmLevelTest {
protected:
    MurkholmCheatsTest() { withCheats = true; }
};

// The same level with every sound a fake that the test can follow.
class MurkholmHeardLevelTest : public MurkholmLevelTest {
protected:
    MurkholmHeardLevelTest() { hearSounds = true; }
};

// Width and height from a PNG file's header.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto be = [&](int at) {
        return uint32_t(h[at]) << 24 | uint32_t(h[at + 1]) << 16 | h[at + 2] << 8 | h[at + 3];
    };
    return {be(16), be(20)};
}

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
    struct Case {
        ModeSettings (*row)();
        const std::string* board;
        const char *faces, *people;
        double overQuality;
    };
    const Case CASES[] = {
        {ModeSettings::murkholm, &OruConfig::MAIN_HISCORE_BOARD_ID, "town/ghost/ghost.amf",
         "town/people/people.amf", 0.6666666666666666},
        {ModeSettings::holidays, &OruConfig::HOLIDAYS_HISCORE_BOARD_ID,
         "town/holidaysGhost/holidaysGhost.amf", "town/holidaysPeople/holidaysPeople.amf",
         0.4761904761904763},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.faces);
        // Whatever the mode before left behind, the mode's row puts back all of its values.
        ModeSettings other;
        other.hiscoreBoardID = "retro";
        other.windowRadius = 30;
        other.voiceVolume = 0.2;
        other.exitSeekingThreshold = 9;
        other.overQuality = 1;
        other.useRopeBases = false;
        other.apply();
        EXPECT_FALSE(Hauntable::useRopeBases);
        const ModeSettings row = c.row();
        row.apply();
        EXPECT_EQ(row.ghostFaceClip, c.faces);
        EXPECT_EQ(row.peopleClip, c.people);
        EXPECT_EQ(OruConfig::HISCORE_BOARD_ID, *c.board);
        EXPECT_EQ(PersonFreakingAction::windowRadius, 80);
        EXPECT_EQ(PersonVoice::voiceVolume, 1);
        EXPECT_EQ(Person::exitSeekingThreshold, 4);
        EXPECT_DOUBLE_EQ(Hauntable::overQuality, c.overQuality);
        EXPECT_TRUE(Hauntable::useRopeBases);
    }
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
    const auto& list = clock->ghostList;
    EXPECT_EQ(std::count(list.begin(), list.end(), other), 1);
    EXPECT_EQ(screen->currentBuilding, clock);
}

// The actor dies in the theatre: his ghost is one of the theatre's, flies out and home to the clock tower,
// and there the player takes it over and flies it.
TEST_F(MurkholmLevelTest, AGhostRisenInTheTheatreFliesHomeAndIsTakenOverInTheClockTower) {
    Building* clock = screen->clockTower.get();
    Building* theatre = screen->theatre.get();
    ASSERT_TRUE(flyInto(theatre, clock->camBounds.right() - 40));
    Ghost* boy = ghost();
    Ghost* actor = GhostManager::instance().ghost(Ghost::GHOST_ACTOR);
    ASSERT_FALSE(actor->found);
    auto in = [](Building* b, Ghost* g) { return std::count(b->ghostList.begin(), b->ghostList.end(), g); };

    // Inside the dressing-room mirror, with the atmosphere up: its third haunt kills him.
    Hauntable* mirror = nullptr;
    for (Hauntable* h : hauntables())
        if (h->hauntableID() == 81) mirror = h;
    ASSERT_NE(mirror, nullptr);
    OruGameStats::theatre->setAtmosphere(100);
    boy->position.x = mirror->position.x;
    boy->position.y = mirror->position.y;
    boy->velocity.x = boy->velocity.y = 0;
    harness->frames(3);
    tap("s");
    ASSERT_TRUE(harness->runUntil([&] { return boy->haunting && !mirror->isLoading; }, 300));
    tap("a");
    ASSERT_TRUE(harness->runUntil([&] { return actor->found; }, 600));
    EXPECT_EQ(in(theatre, actor), 1);
    EXPECT_EQ(actor->building, theatre);

    // Nobody steers it: it drifts out of the theatre's left side and comes into the clock tower's right.
    ASSERT_TRUE(harness->runUntil([&] { return in(clock, actor) == 1; }, 900))
        << "still at " << actor->position.x;
    EXPECT_DOUBLE_EQ(actor->position.x, clock->camBounds.right() - 100);
    EXPECT_EQ(in(theatre, actor), 0);
    EXPECT_EQ(actor->building, clock);
    EXPECT_EQ(screen->currentBuilding, theatre);

    // Home as well, the player finds it there and takes it over with S.
    harness->frames(20);
    tap("s");
    ASSERT_FALSE(boy->haunting);
    ASSERT_TRUE(flyInto(clock, theatre->camBounds.left() + 40));
    harness->frames(60);
    boy->position.x = actor->position.x + 30;
    boy->position.y = actor->position.y;
    boy->velocity.x = boy->velocity.y = 0;
    harness->frame();
    EXPECT_EQ(boy->nearGhost, actor);
    tap("s");
    ASSERT_EQ(ghost(), actor);
    const double x = actor->position.x;
    harness->keyDown(KeyboardControlManager::keyToKeyCode("right"));
    harness->frames(30);
    harness->keyUp(KeyboardControlManager::keyToKeyCode("right"));
    EXPECT_GT(actor->position.x, x + 50) << "the ghost taken over does not fly";
    picture("clock-actorTakenOver.png");
}

TEST_F(MurkholmLevelTest, EveryBuildingReadsWellAtAWideAndATallWindow) {
    struct Size {
        int w, h;
        const char* name;
    };
    const Size sizes[] = {{1280, 720, "1280x720"}, {2560, 1080, "wide"}, {720, 1280, "tall"}};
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

TEST_F(MurkholmCheatsTest, TheDebugKeysPutEveryHauntableInOneStateAndPWritesATiledPictureOfTheBuilding) {
    const std::vector<Hauntable*> list = hauntables();
    ASSERT_FALSE(list.empty());
    struct Case {
        const char* key;
        int state;
        bool haunted;
    };
    for (Case c : {Case{"3", 3, true}, Case{"1", 1, true}, Case{"6", 6, true}, Case{"0", 0, false},
                   Case{"4", 4, true}, Case{"2", 2, true}, Case{"5", 5, true}, Case{"0", 0, false}}) {
        SCOPED_TRACE(c.key);
        tap(c.key);
        for (Hauntable* h : list) {
            EXPECT_EQ(h->displayState(), c.state);
            EXPECT_EQ(h->isHaunted, c.haunted);
        }
    }

    // The clock tower's picture: 4 by 5 screens, in the storage folder, with the HUD back afterwards.
    const fs::path picture = harness->storageDir() / "clock.png";
    ASSERT_FALSE(fs::exists(picture));
    tap("p");
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_EQ(pngSize(picture), std::make_pair(4u * 320, 5u * 180));
    EXPECT_TRUE(screen->hud->graphic->visible());
    fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "level";
    fs::create_directories(dir);
    fs::copy_file(picture, dir / "clockSnapshot.png", fs::copy_options::overwrite_existing);

    // Once the level is left its keys go with it: a key that still led to the freed screen would be caught by
    // the sanitizer build.
    harness->app()->screenManager()->replaceScreen(std::make_unique<PausableScreen>());
    harness->frames(5);
    tap("1");
    tap("p");
    EXPECT_EQ(dynamic_cast<MurkholmGameScreen*>(harness->currentScreen()), nullptr);
}

TEST_F(MurkholmLevelTest, WithoutTheCheatsMarkerTheDebugKeysAndTheCheatKeyDoNothing) {
    tap("3");
    tap("p");
    for (Hauntable* h : hauntables())
        EXPECT_EQ(h->displayState(), 0);
    EXPECT_FALSE(fs::exists(harness->storageDir() / "clock.png"));
    tap("enter");
    EXPECT_FALSE(screen->hud->irisingOut);
    EXPECT_EQ(harness->currentScreen(), screen);
}

TEST_F(MurkholmCheatsTest, TheCheatKeyEndsTheLevelIntoTheEndingThoughTheTownIsNotDone) {
    harness->tapKey(KeyboardControlManager::keyToKeyCode("enter"));
    EXPECT_TRUE(screen->hud->irisingOut);
    EXPECT_TRUE(screen->isRunning);
    ASSERT_TRUE(harness->runUntil(
        [&] { return dynamic_cast<MurkholmEndingScreen*>(harness->currentScreen()) != nullptr; }, 120));
    screen = nullptr;
}

TEST_F(MurkholmLevelTest, TheClockTowerShowsDustForEachGhostNotFoundAsTheGhostComesBackIntoIt) {
    GhostManager& roster = GhostManager::instance();
    roster.findGhost(Ghost::GHOST_THIEF);
    roster.findGhost(Ghost::GHOST_NURSE);
    Building* clock = screen->clockTower.get();
    auto shown = [&](int id) {
        KavuPlayerImageState* dust = clock->background->roomsPlayer()->getImageState(
            "$" + std::string(Ghost::GHOST_NAMES[id]) + "Dust");
        return dust && dust->visible;
    };
    auto expectDust = [&](std::set<int> found) {
        for (int id = 1; id <= 10; ++id)
            EXPECT_EQ(shown(id), !found.count(id)) << Ghost::GHOST_NAMES[id];
    };
    // The first visit shows the clip's markers as they are drawn.
    expectDust({});

    ASSERT_TRUE(flyInto(screen->theatre.get(), clock->camBounds.right() - 40));
    ASSERT_TRUE(flyInto(clock, screen->theatre->camBounds.left() + 40));
    expectDust({Ghost::GHOST_BOY, Ghost::GHOST_THIEF, Ghost::GHOST_NURSE});

    // A ghost found while the player is elsewhere has its dust gone on the next entry.
    ASSERT_TRUE(flyInto(screen->hospital.get(), clock->camBounds.left() + 40));
    roster.findGhost(Ghost::GHOST_PHARAOH);
    ASSERT_TRUE(flyInto(clock, screen->hospital->camBounds.right() - 40));
    expectDust({Ghost::GHOST_BOY, Ghost::GHOST_THIEF, Ghost::GHOST_NURSE, Ghost::GHOST_PHARAOH});
}

// Every door of the town has a kind of its own, and a door a layout adds later still sounds, with the
// default.
TEST_F(MurkholmLevelTest, EveryDoorOfTheTownOpensAndClosesWithItsSound) {
    int doors = 0;
    for (Building* b : {screen->museum.get(), screen->hospital.get(), screen->clockTower.get(),
                        screen->theatre.get(), screen->ship.get()}) {
        ASSERT_TRUE(b->graph && b->doors) << b->buildingName;
        EXPECT_FALSE(b->doors->doorSoundDefault.empty()) << b->buildingName;
        for (const GraphVert* v : b->graph->vertsList) {
            if (v->type != GraphVert::DOOR) continue;
            ++doors;
            const std::string door = BuildingDoors::doorName(*v);
            SCOPED_TRACE(b->buildingName + " " + door);
            auto own = b->doors->doorSoundLookup.find(door);
            ASSERT_NE(own, b->doors->doorSoundLookup.end());
            for (const std::string& kind : {own->second, b->doors->doorSoundDefault})
                for (const char* way : {"Open", "Close"})
                    for (int n = 1; n <= 3; ++n)
                        EXPECT_TRUE(
                            AssetManager::hasAsset("sfx/doors/" + kind + way + std::to_string(n) + ".mp3"))
                            << kind << way << n;
        }
    }
    EXPECT_EQ(doors, 15);
}

TEST_F(MurkholmLevelTest, TheGreatFishSwimsUnderTheShipOnlyUntilSomeoneHasFledByAnExit) {
    Building* ship = screen->ship.get();
    // Whether the frames of play draw it.
    auto fishShown = [&] {
        auto* animals = dynamic_cast<BuildingAnimals*>(ship->animals.get());
        if (!animals || !animals->kavuPlayerBack) return false;
        int drawn = 0;
        animals->kavuPlayerBack->setDrawInterrupt([&] { ++drawn; }, "fish_zariv");
        harness->frames(3);
        animals->kavuPlayerBack->setDrawInterrupt(nullptr, "fish_zariv");
        return drawn > 0;
    };
    // From the clock tower, or out of the ship and back, through the theatre.
    auto enterShip = [&] {
        const gw::Rectangle& from = screen->currentBuilding->camBounds;
        ASSERT_TRUE(flyInto(screen->theatre.get(),
                            screen->currentBuilding == ship ? from.left() + 40 : from.right() - 40));
        ASSERT_TRUE(flyInto(ship, screen->theatre->camBounds.right() - 40));
    };
    // Jumps from windows do not count: the fish is still there.
    OruGameStats::hospital->jumped = 3;
    ASSERT_NO_FATAL_FAILURE(enterShip());
    EXPECT_EQ(OruGameStats::totalScared, 0);
    EXPECT_TRUE(fishShown());
    // Someone scared out by an exit anywhere in the town: gone from the next entry on.
    OruGameStats::museum->scared = 1;
    harness->frames(8);
    EXPECT_EQ(OruGameStats::totalScared, 1);
    ASSERT_NO_FATAL_FAILURE(enterShip());
    EXPECT_FALSE(fishShown());
    ASSERT_NO_FATAL_FAILURE(enterShip());
    EXPECT_FALSE(fishShown());
}

TEST_F(MurkholmLevelTest, CompletingTheTownPlaysTheEndingWithTheWinAlreadyInTheSave) {
    OruGameStats::museum->time = 61234;
    for (BuildingStats* b : {OruGameStats::museum.get(), OruGameStats::hospital.get(),
                             OruGameStats::theatre.get(), OruGameStats::ship.get()})
        b->people = 0;
    OruGameStats::ghostsFound = OruGameStats::GHOSTS_TO_FIND;
    harness->frame();
    EXPECT_FALSE(screen->isRunning);
    ASSERT_TRUE(harness->runUntil(
        [&] { return dynamic_cast<MurkholmEndingScreen*>(harness->currentScreen()) != nullptr; }, 120));
    screen = nullptr;
    // The buildings left the town in the frame of the swap; the memory they leave goes in the frames after
    // it, one building a frame.
    ScreenManager* manager = harness->app()->screenManager();
    EXPECT_EQ(manager->piecesLeft(), 5u);
    for (int frame = 0; frame < 8; ++frame) {
        const size_t before = manager->piecesLeft();
        harness->frame();
        EXPECT_LE(before - manager->piecesLeft(), 1u) << "frame " << frame;
    }
    EXPECT_EQ(manager->piecesLeft(), 0u);

    // The record as the file holds it, as a run that stopped here would find it: no game to continue, and
    // the town's best rank and time from the game just won.
    SaveManager::flush();
    auto slots = FileSaveMethod().loadSlots();
    ASSERT_TRUE(slots && slots->size() > 1 && (*slots)[1]);
    auto stored = gw::amfDecodeRecord<OruGameSave>((*slots)[1]->data());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->hasStarted);
    EXPECT_EQ(stored->bestTimeMurkholm, 61234u);
    EXPECT_EQ(stored->bestRankMurkholm, OruGameStats::gameRank);
    EXPECT_EQ(OruGameStats::bestRankMurkholm, OruGameStats::gameRank);
    // The ending's achievement check still sees the town completed.
    EXPECT_TRUE(OruGameStats::hasCompletedGame);
}

TEST_F(MurkholmLevelTest, PausedTheSceneIsDrawnOnceAndItsPictureShowsItAsItStands) {
    harness->frames(30);
    const size_t liveQuads = gw::GpuLayer::quadsDrawn();
    const std::vector<gw::DisplayObject*> parts = screen->graphic.children();
    auto visibility = [&] {
        std::vector<bool> v;
        for (gw::DisplayObject* part : parts)
            v.push_back(part->visible());
        return v;
    };
    const std::vector<bool> shown = visibility();

    tap("p");
    ASSERT_TRUE(screen->isPaused);
    ASSERT_TRUE(screen->sceneStill().showing());
    // The scene went out as one picture: the overlay's own drawing is what is left.
    EXPECT_LT(gw::GpuLayer::quadsDrawn(), liveQuads / 2);
    // Only the drawing changed: every part of the scene is shown as before, for the game and its input.
    EXPECT_EQ(visibility(), shown);
    picture("paused.png");
    auto still = harness->capture();
    ASSERT_TRUE(still);
    // The scene itself, drawn under the overlay as it stands now, shows the same pixels.
    screen->sceneStill().drop();
    auto scene = harness->capture();
    ASSERT_TRUE(scene);
    picture("paused-scene.png");
    ASSERT_EQ(still->pixels.size(), scene->pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < still->pixels.size(); ++i)
        differing += still->pixels[i] != scene->pixels[i];
    EXPECT_EQ(differing, 0u);
    harness->frame();
    EXPECT_TRUE(screen->sceneStill().showing());

    // Closed, the scene is drawn itself again.
    tap("d");
    ASSERT_FALSE(screen->isPaused);
    EXPECT_FALSE(screen->sceneStill().showing());
    EXPECT_EQ(visibility(), shown);
    for (gw::DisplayObject* child : screen->graphic.children())
        EXPECT_FALSE(child->drawnByStill());
}

TEST_F(MurkholmLevelTest, TheEndingAndTheFinalScreenStartDecodingTheirMusicAsTheyLoad) {
    // The decode runs on a worker and is taken in between frames: right after the swap starts it is under
    // way.
    struct Case {
        std::function<std::unique_ptr<AbstractScreen>()> make;
        int music;
    };
    const Case cases[] = {{[] { return std::make_unique<MurkholmEndingScreen>(); }, OruMusic::ENDING},
                          {[] { return std::make_unique<FinalScreen>(); }, OruMusic::MENU}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        ASSERT_FALSE(Audio::music->isLongAudioIDPreparing(c.music));
        harness->app()->screenManager()->replaceScreen(c.make());
        EXPECT_TRUE(Audio::music->isLongAudioIDPreparing(c.music));
        ASSERT_TRUE(harness->runUntil([&] { return harness->currentScreen()->isRunning; }, 300));
    }
}

TEST_F(MurkholmLevelTest, ALevelClosedWithTheApplicationLeavesNothingOfItselfReachable) {
    ASSERT_NE(Building::signLeft, nullptr);
    ASSERT_NE(ghost()->building, nullptr);
    // Closed with the ghost inside one of the clock tower's objects.
    Hauntable* object = hauntables().front();
    ghost()->position.x = object->position.x;
    ghost()->position.y = object->position.y;
    ghost()->velocity.x = ghost()->velocity.y = 0;
    harness->frames(3);
    tap("s");
    ASSERT_TRUE(ghost()->haunting);
    harness.reset();
    // Out of the object, which went with its building, and floating.
    EXPECT_FALSE(ghost()->haunting);
    EXPECT_EQ(ghost()->hauntable, nullptr);
    EXPECT_EQ(ghost()->currentAction, static_cast<AbstractAction*>(ghost()->floatingAction()));
    // The next level, in the same process, reads these before it makes its own.
    EXPECT_EQ(Building::signLeft, nullptr);
    EXPECT_EQ(Building::signRight, nullptr);
    EXPECT_EQ(Building::sky, nullptr);
    EXPECT_EQ(Building::ground, nullptr);
    EXPECT_EQ(ghost()->building, nullptr);
}

TEST_F(MurkholmHeardLevelTest, ThePauseSilencesTheMovingObjectMovingOnBringsItBackAndTheTitleNeverHearsIt) {
    const std::string file = possessAndMove();
    ASSERT_FALSE(file.empty());
    tap("p");
    ASSERT_TRUE(screen->isPaused);
    EXPECT_FALSE(moveSoundPlays(file)) << "the pause stops the object's sound with the object";
    harness->frames(120);
    EXPECT_FALSE(moveSoundPlays(file));

    // The pause key takes the held keys with it: moving on is a new press of right, and the sound comes with
    // it.
    tap("p");
    ASSERT_FALSE(screen->isPaused);
    harness->keyUp(KeyboardControlManager::keyToKeyCode("right"));
    harness->frame();
    harness->keyDown(KeyboardControlManager::keyToKeyCode("right"));
    EXPECT_TRUE(harness->runUntil([&] { return moveSoundPlays(file); }, 5));

    // Escape opens the pause; its quit-to-title item and yes leave the level.
    tap("escape");
    auto* overlay = dynamic_cast<PauseOverlay*>(PausableScreen::pauseOverlay());
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(screen->isPaused);
    EXPECT_FALSE(moveSoundPlays(file));
    for (int i = 0; i < 8 && overlay->currentSelection() != 5; ++i)
        tap("down");
    tap("s");
    ASSERT_EQ(overlay->currentPage(), PauseOverlay::PAGE_QUIT_TITLE);
    if (overlay->currentSelection() != 1) tap("up"); // yes
    tap("s");
    ASSERT_TRUE(harness->runUntil([&] { return dynamic_cast<TitleScreen*>(harness->currentScreen()); }, 300));
    screen = nullptr;
    harness->frames(30);
    EXPECT_FALSE(moveSoundPlays(file));
}

TEST_F(MurkholmHeardLevelTest, ATownEmptiedWhileTheObjectMovesTakesItsSoundOutOfTheEnding) {
    const std::string file = possessAndMove();
    ASSERT_FALSE(file.empty());
    for (BuildingStats* b : {OruGameStats::museum.get(), OruGameStats::hospital.get(),
                             OruGameStats::theatre.get(), OruGameStats::ship.get()})
        b->people = 0;
    OruGameStats::ghostsFound = OruGameStats::GHOSTS_TO_FIND;
    ASSERT_TRUE(harness->runUntil(
        [&] { return dynamic_cast<MurkholmEndingScreen*>(harness->currentScreen()) != nullptr; }, 120));
    screen = nullptr;
    EXPECT_FALSE(moveSoundPlays(file));
}

namespace {

// Each case boots its own level: from a save it made before, or ending at a moment of its own.
class MurkholmLevelBootTest : public MurkholmLevelTest {
protected:
    void SetUp() override {}
    void TearDown() override {
        MurkholmLevelTest::TearDown();
        if (!storageDir.empty()) fs::remove_all(storageDir);
        for (const fs::path& d : appDirs)
            fs::remove_all(d);
    }
    MurkholmGameScreen* level() const { return dynamic_cast<MurkholmGameScreen*>(harness->currentScreen()); }
    static void emptyTheTown() {
        for (BuildingStats* b : {OruGameStats::museum.get(), OruGameStats::hospital.get(),
                                 OruGameStats::theatre.get(), OruGameStats::ship.get()})
            b->people = 0;
        OruGameStats::ghostsFound = OruGameStats::GHOSTS_TO_FIND;
    }
    // An app folder of the test's own whose assets are the build's but for the files named: every other file
    // and folder is a link to the build's, so nothing is copied.
    fs::path assetsWithout(const std::vector<std::string>& removed) {
        const fs::path from = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app" / "assets";
        const fs::path app = freshTempFolder("assets");
        std::function<void(const fs::path&)> mirror = [&](const fs::path& rel) {
            fs::create_directories(app / "assets" / rel);
            for (const fs::directory_entry& e : fs::directory_iterator(from / rel)) {
                const fs::path r = rel / e.path().filename();
                bool gone = false, holds = false;
                for (const std::string& x : removed) {
                    gone = gone || r == fs::path(x);
                    holds = holds || x.rfind(r.string() + "/", 0) == 0;
                }
                if (holds)
                    mirror(r);
                else if (!gone)
                    fs::create_symlink(e.path(), app / "assets" / r);
            }
        };
        mirror({});
        appDirs.push_back(app);
        return app;
    }
    std::vector<fs::path> appDirs;
    int logged(const std::string& text) const {
        const auto lines = harness->log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    bool reachesTheEnding() {
        return harness->runUntil(
            [&] { return dynamic_cast<MurkholmEndingScreen*>(harness->currentScreen()) != nullptr; }, 300);
    }
};

} // namespace

TEST_F(MurkholmLevelBootTest, ALevelThatEndsWhileAnOpeningOfTheIrisIsDueStillReachesTheEnding) {
    struct Case {
        const char* name;
        bool cheatKey;      // ended with the cheat key, not by an emptied town
        double framesUntil; // milliseconds per frame until the level ends
        bool switchFirst;   // into the theatre first
        std::function<bool(MurkholmGameScreen&, int frame)> ends;
    };
    const double frame = 1000.0 / 60;
    // The building is in and the iris still shut: the first opening is due half a second after entering.
    auto inAndShut = [](MurkholmGameScreen& l, int) {
        return !l.isLoadingBuilding && l.hud->iris->radius() <= 0 && !l.hud->irisingIn;
    };
    const Case cases[] = {
        {"the first iris", false, frame, false, inAndShut},
        {"the cheat key before the first iris", true, frame, false, inAndShut},
        // Long frames: the half second passes while the building loads, and the iris opens once it is in.
        {"the opening put off by a slow load", false, 100, false,
         [](MurkholmGameScreen& l, int f) {
             return l.isLoadingBuilding && f * 100 > GameScreen::FIRST_IRIS_MS + 100;
         }},
        {"the short iris after a switch", false, frame, true,
         [](MurkholmGameScreen& l, int) {
             return l.currentBuilding == l.theatre.get() && !l.isLoadingBuilding && !l.hud->irisingIn;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.reset();
        GhostManager::instance().destroyGhosts();
        withCheats = c.cheatKey;
        ASSERT_NO_FATAL_FAILURE(boot());
        if (c.switchFirst) {
            ASSERT_TRUE(harness->runUntil(
                [&] {
                    return level() && level()->isRunning && !level()->isLoadingBuilding &&
                           level()->hud->iris->radius() >= 1500;
                },
                300));
            Ghost* g = GhostManager::instance().currentGhost;
            g->position.x = level()->clockTower->camBounds.right() - 40;
            g->velocity.x = 0;
        }
        int running = 0;
        bool ready = false;
        for (int i = 0; i < 300 && !ready; ++i) {
            harness->frame(c.framesUntil);
            MurkholmGameScreen* l = level();
            running = l && l->isRunning ? running + 1 : 0;
            ready = running > 0 && c.ends(*l, running);
        }
        ASSERT_TRUE(ready);
        if (c.cheatKey)
            harness->tapKey(KeyboardControlManager::keyToKeyCode("enter"));
        else
            emptyTheTown();
        EXPECT_TRUE(reachesTheEnding());
    }
}

TEST_F(MurkholmLevelBootTest, AGameSavedCompleteButNotYetFinishedContinuesIntoTheEnding) {
    // The last person's leaving saved the game, and the application closed before its iris had shut.
    storageDir = freshTempFolder("ending");
    {
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        o.storageDir = storageDir;
        AppHarness first(o);
        ASSERT_TRUE(first.ready());
        first.boot<ScreenGame>([] {
            OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
            OruGameStats::reset();
            OruGameStats::hasStartedGame = true;
            emptyTheTown();
            OruGameStats::save();
            return std::make_unique<PausableScreen>();
        });
        first.frames(3);
    }
    GhostManager::instance().destroyGhosts();
    ASSERT_NO_FATAL_FAILURE(boot());
    ASSERT_TRUE(reachesTheEnding());
    EXPECT_TRUE(OruGameStats::hasCompletedGame);
}

TEST_F(MurkholmLevelBootTest, AContinuedGameEarnsNoAwardOfTheWholeTownWhileItsBuildingsComeBack) {
    // A game in which every building has one object never possessed and one haunt never used.
    storageDir = freshTempFolder("awards");
    ASSERT_NO_FATAL_FAILURE(boot());
    ASSERT_TRUE(
        harness->runUntil([&] { return level() && level()->isRunning && !level()->isLoadingBuilding; }));
    for (BuildingStats* b : {OruGameStats::museum.get(), OruGameStats::hospital.get(),
                             OruGameStats::theatre.get(), OruGameStats::ship.get()}) {
        ASSERT_GT(b->hauntablesTotal, 1);
        ASSERT_GT(b->hauntsTotal, 1);
        b->hauntablesPossessed = b->hauntablesTotal - 1;
        b->hauntsUsed = b->hauntsTotal - 1;
    }
    ASSERT_TRUE(OruGameStats::save());
    harness.reset();
    GhostManager::instance().destroyGhosts();

    std::shared_ptr<LocalAchievements> awards;
    beforeLevel = [&] {
        awards = std::make_shared<LocalAchievements>();
        for (const auto& a : OruConfig::ACHIEVEMENTS)
            awards->addAchievement(std::string(a.name));
        API::achievements = awards;
    };
    ASSERT_NO_FATAL_FAILURE(boot());
    ASSERT_TRUE(harness->runUntil([&] {
        return level() && level()->isRunning && !level()->isLoadingBuilding && !level()->hud->irisingIn;
    }));
    harness->frames(60);
    ASSERT_NE(awards, nullptr);
    for (const char* name : {OruConfig::ACHIEV_SPICE_OF_LIFE, OruConfig::ACHIEV_NINE_TENTHS_OF_THE_LAW}) {
        SCOPED_TRACE(name);
        ASSERT_NE(awards->getByName(name), nullptr);
        EXPECT_LT(awards->getByName(name)->progress, 1);
    }
}

TEST_F(MurkholmLevelBootTest, NothingOfTheHudShowsBeforeTheFirstBuildingIsInNorAParkedPowerSlotAfter) {
    // At the design size and a squarer one: every frame of the level before its building is in shows the
    // closed iris and nothing else, no counters and no power slot; from then on, while no object is in reach,
    // no frame shows anything of the power slots (every third is looked at: a slot that played by itself
    // changed its picture every frame).
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{900, 600}}) {
        SCOPED_TRACE(w);
        harness.reset();
        screen = nullptr;
        GhostManager::instance().destroyGhosts();
        ASSERT_NO_FATAL_FAILURE(boot());
        harness->resize(w, h);
        int lit = 0, slots = 0;
        for (int i = 0; i < 300 && !(screen && screen->hud && screen->hud->iris->radius() >= 1500); ++i) {
            harness->frame();
            screen = level();
            if (!screen || !screen->isRunning) continue;
            if (screen->isLoadingBuilding) {
                if (i % 2) continue;
                auto img = harness->capture();
                ASSERT_TRUE(img);
                bool any = false;
                for (size_t p = 0; p < img->pixels.size() && !any; p += 4)
                    any = std::max({img->pixels[p], img->pixels[p + 1], img->pixels[p + 2]}) > 8;
                if (any && lit++ == 0) picture("before-the-building-" + std::to_string(w) + ".png");
            } else if (i % 3 == 0 && !powerSlotRows().none() && slots++ == 0) {
                picture("parked-slot-" + std::to_string(w) + ".png");
            }
        }
        EXPECT_EQ(lit, 0);
        EXPECT_EQ(slots, 0);
        ASSERT_TRUE(screen && screen->hud->iris->radius() >= 1500);
    }
}

TEST_F(MurkholmLevelTest, ThePowerSlotsStandClearAboveTheBottomBarAndGoWhollyOutOfSightWhenParked) {
    // The object with the most powers in the clock tower, possessed with every power available.
    Hauntable* chosen = nullptr;
    for (Hauntable* h : hauntables())
        if (!chosen || h->data->powers.size() > chosen->data->powers.size()) chosen = h;
    ASSERT_NE(chosen, nullptr);
    ASSERT_GE(chosen->data->powers.size(), 2u);
    screen->currentBuilding->stats->setAtmosphere(100);
    ghost()->position.x = chosen->position.x;
    ghost()->position.y = chosen->position.y;
    ghost()->velocity.x = ghost()->velocity.y = 0;
    harness->frames(3);
    tap("s");
    ASSERT_TRUE(harness->runUntil([&] { return ghost()->haunting; }, 60));
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{900, 600}}) {
        SCOPED_TRACE(w);
        harness->resize(w, h);
        harness->frames(40);
        picture("power-slots-" + std::to_string(w) + ".png");
        const Rows slots = powerSlotRows(), panel = hudRows({"bottom.bottomBack"});
        ASSERT_FALSE(slots.none());
        ASSERT_FALSE(panel.none());
        // Their discs, keys and names end above the panel that holds the bar.
        EXPECT_LT(slots.bottom, panel.top);
    }
    harness->resize(1280, 720);
    tap("s");
    ASSERT_TRUE(harness->runUntil([&] { return !ghost()->haunting; }, 60));
    ghost()->position.x += 400;
    harness->frames(40);
    for (int i = 0; i < 3; ++i) {
        harness->frame();
        EXPECT_TRUE(powerSlotRows().none()) << i;
    }
}

TEST_F(MurkholmLevelBootTest, ABuildingThatCannotLoadIsLeftOutAndTheTownCanStillBeEmptied) {
    struct Case {
        const char* name;
        std::string removed;
        bool leftOutOnEntering; // the building is found wanting only when the ghost flies into it
    };
    const Case cases[] = {
        {"no data", "amf/town/buildings/theatre/buildingData.amf", false},
        {"no atlas", "xml/town/buildings/theatre/theatreMidd.xml", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.reset();
        screen = nullptr;
        GhostManager::instance().destroyGhosts();
        appDir = assetsWithout({c.removed});
        ASSERT_NO_FATAL_FAILURE(boot());
        auto open = [&] {
            screen = level();
            return screen && screen->isRunning && !screen->isLoadingBuilding && !screen->hud->irisingIn &&
                   screen->hud->iris->radius() >= 1500;
        };
        ASSERT_TRUE(harness->runUntil(open, 300));
        ASSERT_EQ(screen->currentBuilding, screen->clockTower.get());
        EXPECT_EQ(logged("left out"), c.leftOutOnEntering ? 0 : 1);
        // Flying right from the clock tower goes on past the theatre into the ship.
        ghost()->position.x = screen->clockTower->camBounds.right() - 40;
        ghost()->velocity.x = 0;
        harness->frames(5);
        ASSERT_TRUE(harness->runUntil(open, 300));
        EXPECT_EQ(screen->currentBuilding, screen->ship.get());
        EXPECT_DOUBLE_EQ(ghost()->position.x, screen->ship->camBounds.left() + 100);
        EXPECT_EQ(screen->ship->buildingLeft, screen->clockTower.get());
        EXPECT_EQ(logged("left out"), 1);
        // The town is done without the theatre's people and the two ghosts that it holds.
        for (BuildingStats* b :
             {OruGameStats::museum.get(), OruGameStats::hospital.get(), OruGameStats::ship.get()})
            b->people = 0;
        OruGameStats::ghostsFound = OruGameStats::GHOSTS_TO_FIND - 2;
        EXPECT_TRUE(reachesTheEnding());
        // The save still holds the theatre as it was.
        EXPECT_GT(OruGameStats::theatre->people, 0);
    }
}

TEST_F(MurkholmLevelBootTest,
       ALevelStartsInTheNextBuildingWhenItsFirstCannotLoadAndGoesBackToTheTitleWithNone) {
    appDir = assetsWithout({"amf/town/buildings/clock/buildingData.amf"});
    ASSERT_NO_FATAL_FAILURE(boot());
    ASSERT_TRUE(harness->runUntil(
        [&] {
            screen = level();
            return screen && screen->isRunning && !screen->isLoadingBuilding &&
                   screen->hud->iris->radius() >= 1500;
        },
        300));
    EXPECT_EQ(screen->currentBuilding, screen->theatre.get());
    EXPECT_EQ(ghost()->building, screen->theatre.get());

    harness.reset();
    screen = nullptr;
    GhostManager::instance().destroyGhosts();
    std::vector<std::string> none;
    for (const char* b : {"museum", "hospital", "clock", "theatre", "ship"})
        none.push_back(std::string("amf/town/buildings/") + b + "/buildingData.amf");
    appDir = assetsWithout(none);
    ASSERT_NO_FATAL_FAILURE(boot());
    EXPECT_TRUE(harness->runUntil(
        [&] {
            auto* title = dynamic_cast<TitleScreen*>(harness->currentScreen());
            return title && title->isRunning;
        },
        300));
    EXPECT_EQ(logged("no building of the level"), 1);
}

// The ground picture is drawn without blending: where it meets the earth that goes on below it, no line of
// its transparent edge shows black, at any window's size.
TEST_F(MurkholmLevelTest, TheGroundMeetsTheEarthBelowItWithoutASeam) {
    // The museum's view reaches below the ground picture.
    ASSERT_TRUE(flyInto(screen->hospital.get(), screen->clockTower->camBounds.left() + 40));
    ASSERT_TRUE(flyInto(screen->museum.get(), screen->hospital->camBounds.left() + 40));
    ASSERT_TRUE(harness->runUntil([&] { return !screen->hud->iris->visible(); }, 300));
    auto* ground = dynamic_cast<gw::DisplayObjectContainer*>(Building::ground);
    ASSERT_TRUE(ground && ground->numChildren() == 2);
    for (auto [w, h] : {std::pair{1024, 768}, {1280, 800}, {1920, 1200}, {720, 1280}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        harness->resize(w, h);
        ghost()->position.x = 0;
        ghost()->position.y = 2000;
        ghost()->velocity.x = ghost()->velocity.y = 0;
        screen->currentBuilding->snapCameraToGhost();
        harness->frames(30);
        picture("ground-" + size + ".png");
        auto shot = harness->capture();
        ASSERT_TRUE(shot) << size;
        // In window pixels: where the picture ends, away from the ghost in the middle.
        const int edge = static_cast<int>(std::lround(ground->getChildAt(0)->getBounds(nullptr).bottom()));
        ASSERT_TRUE(edge > 4 && edge + 4 < shot->height) << size << " " << edge;
        int dark = 0;
        std::string first;
        for (int y = edge - 4; y <= edge + 3; ++y)
            for (int x = w / 20; x < w; x += w / 20) {
                if (x > w / 3 && x < w * 2 / 3) continue;
                const uint8_t* p = &shot->pixels[(static_cast<size_t>(y) * shot->width + x) * 4];
                if (p[0] + p[1] + p[2] > 40) continue;
                if (!dark++) first = std::to_string(x) + ", " + std::to_string(y);
            }
        EXPECT_EQ(dark, 0) << size << ": a dark line at " << first;
    }
}
