#include "framework/audio/Audio.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/save/FileSaveMethod.h"
#include "framework/utils/Random.h"
#include "game/OruGame.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/music/OruMusic.h"
#include "game/town/people/BuildingPeople.h"
#include "game/town/people/Person.h"
#include "game/town/people/PersonVoice.h"
#include "harness/AppHarness.h"
#include "harness/GameReset.h"
#include "harness/ScreenGame.h"
#include "harness/TempFolder.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/MeshBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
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

    bool withCheats = false;
    fs::path cheatsAppDir;
    std::unique_ptr<AppHarness> harness;
    MurkholmGameScreen* screen = nullptr;
};

// The same level with the cheats marker in the app folder.
class MurkholmCheatsTest : public MurkholmLevelTest {
protected:
    MurkholmCheatsTest() { withCheats = true; }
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

    // The record as the file holds it, as a run that stopped here would find it: no game to continue, and
    // the town's best rank and time from the game just won.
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
    harness.reset();
    // The next level, in the same process, reads these before it makes its own.
    EXPECT_EQ(Building::signLeft, nullptr);
    EXPECT_EQ(Building::signRight, nullptr);
    EXPECT_EQ(Building::sky, nullptr);
    EXPECT_EQ(Building::ground, nullptr);
    EXPECT_EQ(ghost()->building, nullptr);
}
