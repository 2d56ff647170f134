#include "fakes/FakeSoundBackend.h"
#include "framework/apis/API.h"
#include "framework/apis/LocalAchievements.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/Audio.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/screens/ScreenManager.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/TitleScreen.h"
#include "game/screens/holidays/HolidaysGameScreen.h"
#include "game/screens/murkholm/MurkholmGameScreen.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingDoors.h"
#include "game/town/filters/BlizzardFilter.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/graph/Graph.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/StillQuality.h"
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

namespace fs = std::filesystem;

// The holiday level: the store in its blizzard, the mode's settings and statics, its completion and awards.
namespace {

class HolidaysLevelTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override {
        harness.reset();
        API::achievements = nullptr;
        GhostManager::instance().destroyGhosts();
        OruConfig::HIGH_SPEC = true;
        HolidaysGameScreen::blizzardSeed.reset();
        resetGameState();
    }
    // Straight into the store, as the title's continue leads there.
    HolidaysGameScreen& boot(bool highSpec = true) {
        Random::seed(7);
        AppHarness::Options o;
        o.appDir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "app";
        harness = std::make_unique<AppHarness>(o);
        EXPECT_TRUE(harness->ready());
        harness->boot<ScreenGame>([this, highSpec] {
            sounds = &FakeSoundBackend::installForAssets();
            awards = std::make_shared<LocalAchievements>();
            for (const auto& a : OruConfig::ACHIEVEMENTS)
                awards->addAchievement(std::string(a.name));
            API::achievements = awards;
            HolidaysGameScreen::blizzardSeed = 11;
            OruConfig::HIGH_SPEC = highSpec;
            OruGameStats::gameType = GameType::TYPE_HOLIDAYS;
            OruGameStats::reset();
            return std::make_unique<HolidaysGameScreen>();
        });
        HolidaysGameScreen* screen = nullptr;
        EXPECT_TRUE(harness->runUntil(
            [&] {
                screen = dynamic_cast<HolidaysGameScreen*>(harness->currentScreen());
                return screen && screen->isRunning && !screen->isLoadingBuilding;
            },
            600));
        return *screen;
    }
    Ghost* ghost() const { return GhostManager::instance().currentGhost; }
    bool won(const char* name) const {
        auto* a = awards ? awards->getByName(name) : nullptr;
        return a && a->progress >= 1;
    }

    std::unique_ptr<AppHarness> harness;
    FakeSoundBackend* sounds = nullptr;
    std::shared_ptr<LocalAchievements> awards;
};

// The store as the mode sets it up: every door sounds, the metal door its own; the listed kinds stand among
// the back layers; the ghost starts out in the street, under the storm that the filter draws.
TEST_F(HolidaysLevelTest, TheStoreStandsInItsBlizzardWithEveryDoorSounding) {
    HolidaysGameScreen& screen = boot();
    Building* store = screen.store.get();
    ASSERT_TRUE(store && store->graph && store->doors);
    EXPECT_EQ(screen.currentBuilding, store);
    EXPECT_EQ(store->doors->doorSoundDefault, "WoodDoor");
    EXPECT_EQ(store->doors->doorSoundLookup.at("door_27_28"), "MetalDoor");
    int doors = 0;
    for (const GraphVert* v : store->graph->vertsList) {
        if (v->type != GraphVert::DOOR) continue;
        ++doors;
        const std::string door = BuildingDoors::doorName(*v);
        auto own = store->doors->doorSoundLookup.find(door);
        const std::string kind =
            own != store->doors->doorSoundLookup.end() ? own->second : store->doors->doorSoundDefault;
        EXPECT_TRUE(AssetManager::hasAsset("sfx/doors/" + kind + "Open1.mp3")) << door;
    }
    EXPECT_GT(doors, 1);

    auto* hauntables = dynamic_cast<BuildingHauntables*>(store->hauntables.get());
    ASSERT_NE(hauntables, nullptr);
    int back = 0;
    for (Hauntable* h : hauntables->hauntableList) {
        const bool listed = std::ranges::find(HolidaysGameScreen::BACK_LAYER_KINDS, h->hauntableID()) !=
                            std::end(HolidaysGameScreen::BACK_LAYER_KINDS);
        EXPECT_EQ(h->isBackLayer, listed) << h->hauntableID();
        back += listed;
        EXPECT_GE(h->hauntableID(), 200);
        EXPECT_LE(h->hauntableID(), 253);
    }
    EXPECT_GT(back, 0);
    EXPECT_NE(Ghost::faceAnims, nullptr);
    EXPECT_NE(Person::kavuClip, nullptr);
    EXPECT_EQ(Building::signsClip, nullptr);
    ASSERT_NE(screen.blizzard(), nullptr);
    EXPECT_EQ(Building::sky->filter(), screen.blizzard());
    ASSERT_NE(ghost(), nullptr);
    EXPECT_EQ(ghost()->ghostID, 16);
    EXPECT_EQ(ghost()->roomID(), 0);
}

// In the street the wind rises and the music falls as one minus it, frame by frame; the level's frames
// drive the filter with the mix.
TEST_F(HolidaysLevelTest, TheWindRisesOutdoorsAndTheMusicFallsAsOneMinusIt) {
    HolidaysGameScreen& screen = boot();
    ASSERT_NE(Audio::ambient, nullptr);
    ASSERT_NE(Audio::music, nullptr);
    harness->frames(120);
    ASSERT_EQ(ghost()->roomID(), 0);
    const double wind = Audio::ambient->volumeMod();
    EXPECT_GT(wind, 0.1);
    EXPECT_LT(wind, 0.9);
    EXPECT_DOUBLE_EQ(Audio::music->volumeMod(), 1 - wind);
    EXPECT_DOUBLE_EQ(screen.blizzard()->thickness, screen.mix().thickness);
    EXPECT_DOUBLE_EQ(screen.blizzard()->speed, screen.mix().speed);
    EXPECT_GT(screen.mix().thickness, 0.2);
    EXPECT_NE(sounds->lastOf("sfx/holidays/blizzard.mp3"), nullptr);
    EXPECT_NE(sounds->lastOf("music/holidays.mp3"), nullptr);
}

// The store in play in the street and inside, the storm thick outdoors and light indoors, at 1280x720 and at
// a wide and a tall window.
TEST_F(HolidaysLevelTest, PicturesOfTheStoreInItsBlizzardIndoorsAndOutdoors) {
    struct Size {
        int w, h;
        const char* name;
    };
    const Size SIZES[] = {{1280, 720, "1280x720"}, {2560, 1080, "wide"}, {720, 1280, "tall"}};
    HolidaysGameScreen& screen = boot();
    Building* store = screen.store.get();
    const Person* shopper = nullptr;
    if (auto* people = dynamic_cast<BuildingPeople*>(store->people.get()))
        for (const Person* p : people->personList)
            if (!shopper || std::abs(p->position.x) < std::abs(shopper->position.x)) shopper = p;
    ASSERT_NE(shopper, nullptr);
    struct Place {
        const char* name;
        double x, y;
        bool outdoors;
    };
    const Place PLACES[] = {{"outdoors", -1550, -100, true},
                            {"indoors", shopper->position.x + 120, shopper->position.y - 60, false}};
    fs::path dir = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output" / "level";
    fs::create_directories(dir);
    for (const Place& place : PLACES) {
        SCOPED_TRACE(place.name);
        // Long enough for the storm to move most of the way to the place's mix.
        for (int i = 0; i < 400; ++i) {
            ghost()->position.x = place.x;
            ghost()->position.y = place.y;
            ghost()->velocity.x = ghost()->velocity.y = 0;
            harness->frame();
        }
        EXPECT_EQ(ghost()->roomID() == 0, place.outdoors);
        EXPECT_EQ(screen.mix().thickness > 0.3, place.outdoors);
        for (const Size& size : SIZES) {
            harness->resize(size.w, size.h);
            store->snapCameraToGhost();
            harness->frames(30);
            const std::string name = std::string("store-") + place.name + "-" + size.name + ".png";
            EXPECT_TRUE(harness->capturePng(dir / name)) << name;
        }
        harness->resize(1280, 720);
    }
}

// Weaker devices draw three layers of sprite snow over the sky instead of the filter.
TEST_F(HolidaysLevelTest, WeakerDevicesDriftSpriteSnowOverTheSky) {
    HolidaysGameScreen& screen = boot(false);
    EXPECT_EQ(screen.blizzard(), nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(screen.snowLayer(i), nullptr);
        EXPECT_EQ(screen.snowLayer(i)->numChildren(), 96);
    }
    const double x = screen.snowLayer(0)->x();
    harness->frames(10);
    EXPECT_NE(screen.snowLayer(0)->x(), x);
    EXPECT_NEAR(screen.snowLayer(0)->alpha(), 2 * screen.mix().thickness + 0.1, 1e-9);
}

// A holiday game and then a main-town game: nothing of the store's mode stays behind, and the filter goes
// with the level.
TEST_F(HolidaysLevelTest, NothingOfTheModeStaysBehindForTheMainTown) {
    HolidaysGameScreen& screen = boot();
    gw::DisplayObject* holidaySky = Building::sky;
    ASSERT_NE(holidaySky, nullptr);
    std::shared_ptr<BlizzardFilter> filter =
        std::dynamic_pointer_cast<BlizzardFilter>(Building::sky->filter());
    ASSERT_TRUE(filter && !filter->disposed());
    const auto holidayFaces = Ghost::faceAnims;
    (void)screen;
    // Back to the title, and a new main-town game from there.
    harness->app()->screenManager()->replaceScreen(std::make_unique<TitleScreen>());
    ASSERT_TRUE(harness->runUntil([&] {
        auto* title = dynamic_cast<TitleScreen*>(harness->currentScreen());
        return title && title->isRunning;
    }));
    EXPECT_TRUE(filter->disposed());
    EXPECT_EQ(Building::sky, nullptr);
    EXPECT_EQ(Building::ground, nullptr);
    OruGameStats::gameType = GameType::TYPE_MURKHOLM;
    OruGameStats::reset();
    harness->app()->screenManager()->replaceScreen(std::make_unique<MurkholmGameScreen>());
    MurkholmGameScreen* town = nullptr;
    ASSERT_TRUE(harness->runUntil(
        [&] {
            town = dynamic_cast<MurkholmGameScreen*>(harness->currentScreen());
            return town && town->isRunning && !town->isLoadingBuilding;
        },
        600));
    EXPECT_NE(Building::sky, nullptr);
    EXPECT_NE(Building::sky, holidaySky);
    EXPECT_EQ(Building::sky->filter(), nullptr);
    EXPECT_NE(Building::signsClip, nullptr);
    EXPECT_NE(Ghost::faceAnims, holidayFaces);
    EXPECT_DOUBLE_EQ(Hauntable::overQuality, StillQuality::TOWN);
    EXPECT_EQ(OruConfig::HISCORE_BOARD_ID, OruConfig::MAIN_HISCORE_BOARD_ID);
    EXPECT_EQ(ghost()->ghostID, 1);
}

// Kind 205's second power earns its award in play; the emptied store completes the mode at once, earns its
// completion award before the final screen comes, and that screen shows the mode's own ghost.
TEST_F(HolidaysLevelTest, AnEmptiedStoreCompletesTheModeWithItsAwardsAndItsOwnGhost) {
    boot();
    EXPECT_FALSE(won(OruConfig::ACHIEV_HOLIDAYS_LONG_LOST_ZARIV));
    OruGameStats::store->markHauntUsed(205, 2);
    harness->frames(6); // the conditions are looked at every few frames
    EXPECT_TRUE(won(OruConfig::ACHIEV_HOLIDAYS_LONG_LOST_ZARIV));
    EXPECT_FALSE(won(OruConfig::ACHIEV_HOLIDAYS_NORTH_POLE_GOAL));
    // A main-town game scored last leaves its top ghost behind.
    OruGameStats::topGhost = 3;
    OruGameStats::store->people = 0;
    harness->frame();
    ASSERT_TRUE(harness->runUntil(
        [&] { return dynamic_cast<FinalScreen*>(harness->currentScreen()) != nullptr; }, 240));
    EXPECT_TRUE(OruGameStats::hasCompletedGameHolidays);
    EXPECT_TRUE(won(OruConfig::ACHIEV_HOLIDAYS_NORTH_POLE_GOAL));
    EXPECT_EQ(OruGameStats::topGhost, 16);
}

} // namespace
