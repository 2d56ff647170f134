/*
 * Sets up and runs a level with a single building under a snowing sky. The sky is built in one of
 * two forms, an image with a snow filter or a sprite holding three layers of flakes, and the rest
 * of the code tells them apart by whether _blizzard is set. Each frame the ghost's room decides
 * the targets of _mix, whose values then go to the wind's and the music's volume and to whichever
 * snow is there. Leaving the level and destroying the screen share the same clean-up, which may
 * run twice.
 */
#include "game/screens/holidays/HolidaysGameScreen.h"

#include "framework/audio/Audio.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/ModeSettings.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingDef.h"
#include "game/town/filters/BlizzardFilter.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hud/HUD.h"
#include "game/town/music/OruAmbient.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

#include <algorithm>
#include <string>

namespace {

constexpr double SKY_WIDTH = 3600, SKY_HEIGHT = 2400;
// The sprite snow: 12 × 8 flakes a layer, half size, from x 200.
constexpr int SNOW_COLUMNS = 12, SNOW_ROWS = 8;
constexpr double SNOW_SCALE = 0.5, SNOW_LEFT = 200;
constexpr const char* SNOW_TEXTURE = "Plenk Holidays Snow";
// The wind starts barely heard, and the level's start ghost drops in from the left of the street.
constexpr double WIND_START = 0.01;
constexpr double GHOST_X = -1500, GHOST_Y = 70, GHOST_VX = 0, GHOST_VY = -2;
// What a door missing from the store's own list sounds like, so that none opens in silence.
constexpr const char* STORE_DOOR = "WoodDoor";

} // namespace

// The definition takes a plain pointer to the statistics held at the moment of the call, so ask
// for a new list rather than keep one across a change of statistics.
std::vector<BuildingDef> HolidaysGameScreen::buildingDefs() {
    return {{.buildingID = Building::BUILDING_STORE,
             .buildingName = "store",
             .stats = OruGameStats::store.get(),
             .camBounds = {-1750, -1600, 3500, 1750},
             .hudLeft = -604,
             .hudWidth = 161,
             .music = OruMusic::HOLIDAYS,
             .animalBounds = gw::Rectangle{-3000, -3000, 6000, 3000},
             .groundY = 50,
             .skyMove = 0.4,
             .skyWidth = SKY_WIDTH,
             .skyHeight = SKY_HEIGHT,
             .scareMultiplier = 0.7,
             .manVoices = {"Coward"},
             .womVoices = {"Ruvek"},
             .boyVoices = {"Nerd"},
             .girVoices = {"Ruvek"},
             .doorSounds = {{"door_2_1", "WoodDoor"},
                            {"door_5_6", "WoodDoor"},
                            {"door_10_11", "WoodDoor"},
                            {"door_18_19", "WoodDoor"},
                            {"door_38_39", "WoodDoor"},
                            {"door_27_28", "MetalDoor"}},
             .doorSoundDefault = STORE_DOOR}};
}

// These are the two pieces that onLoadFirstBuilding() starts; a piece changed there has to change
// here as well.
HolidaysGameScreen::HolidaysGameScreen() {
    _musicToPrepare = {OruMusic::HOLIDAYS};
    _ambientToPrepare = {OruAmbient::BLIZZARD};
}

HolidaysGameScreen::~HolidaysGameScreen() {
    // Dropped without being left (the application closing): nothing of the level may stay reachable.
    dropBuilding(store);
    // After a normal exit this has run already, and the second call finds no filter and returns
    // early.
    disposeBlizzard();
}

void HolidaysGameScreen::load() {
    addLevelAtlases("holidayspeopleghosts", "hudHolidays", buildingDefs(), FIRST_KIND, LAST_KIND);
    GameScreen::load();
}

void HolidaysGameScreen::enterStart(AbstractScreen* oldScreen) {
    OruGameStats::gameType = GameType::TYPE_HOLIDAYS;
    // The game type and the mode's settings are in place before the base class enters the level,
    // so that its work already runs under them.
    ModeSettings::holidays().apply();
    GameScreen::enterStart(oldScreen);
}

void HolidaysGameScreen::setupBuildings() {
    GameScreen::setupBuildings();
    std::unique_ptr<gw::DisplayObject> sky;
    if (OruConfig::HIGH_SPEC) {
        auto image = LevelBackdrop::skyImage("holidaysSky", SKY_WIDTH, SKY_HEIGHT);
        // The image and the screen share the filter: the image draws with it, and the screen keeps
        // its own hold to set speed and thickness every frame. An empty seed leaves the noise
        // random.
        _blizzard = std::make_shared<BlizzardFilter>(blizzardSeed);
        image->setFilter(_blizzard);
        sky = std::move(image);
    } else {
        auto holder = std::make_unique<gw::Sprite>();
        holder->adopt(LevelBackdrop::skyImage("holidaysSky", SKY_WIDTH, SKY_HEIGHT));
        auto flake = TextureManager::getTextureByName("skygroundsigns", SNOW_TEXTURE);
        // The loop variable is a reference to the array's element, so that the assignment further
        // down fills _snow itself.
        for (gw::Sprite*& layer : _snow) {
            auto made = std::make_unique<gw::Sprite>();
            for (int i = 0; i < SNOW_COLUMNS; ++i)
                for (int j = 0; j < SNOW_ROWS; ++j) {
                    auto image = std::make_unique<gw::Image>(flake);
                    image->setScale(SNOW_SCALE);
                    // The flakes of a layer stand at x 200 to 2950 and y 0 to 1750. As drift()
                    // wraps an offset by the same 250, a wrapped layer puts its flakes where their
                    // neighbours stood.
                    image->setPosition(SNOW_LEFT + BlizzardMix::SNOW_SPACING * i,
                                       BlizzardMix::SNOW_SPACING * j);
                    made->adopt(std::move(image));
                }
            // The holder owns the layers and _snow only points at them, so these pointers are good
            // no longer than the sky is. The address is taken before the move empties the owner.
            layer = made.get();
            holder->adopt(std::move(made));
        }
        sky = std::move(holder);
    }
    _backdrop.set(std::move(sky), LevelBackdrop::townGround());
    // This mode has no street signs.
    Building::signsClip = nullptr;
    // The sign players are static and outlive a level, so they are cleared here before the
    // building is made.
    Building::signLeft = nullptr;
    Building::signRight = nullptr;

    // The store's slot is handed over by address to be filled, so currentBuilding can be read from
    // it only after this call.
    const std::vector<Building*> made = makeBuildings(buildingDefs(), {&store});
    currentBuilding = store.get();
    // The callback looks the store up when it runs instead of holding on to a pointer, and does
    // nothing if the store or its hauntables are not there.
    initBuildings(made, [this] {
        auto* hauntables = store ? dynamic_cast<BuildingHauntables*>(store->hauntables.get()) : nullptr;
        if (!hauntables) return;
        for (Hauntable* h : hauntables->hauntableList)
            if (std::find(std::begin(BACK_LAYER_KINDS), std::end(BACK_LAYER_KINDS), h->hauntableID()) !=
                std::end(BACK_LAYER_KINDS))
                h->isBackLayer = true;
    });
}

void HolidaysGameScreen::onLoadFirstBuilding() {
    GhostManager& ghosts = GhostManager::instance();
    // The callback captures this screen and is valid only as long as the screen lives; each level
    // puts its own in place when it opens.
    for (Ghost* g : ghosts.ghostList)
        g->pausableScreen = [this] { return isPaused; };
    startGhost(GHOST_X, GHOST_Y, GHOST_VX, GHOST_VY);
    for (int i = 0; i < 2; ++i) {
        currentBuilding->update();
        if (ghosts.currentGhost) ghosts.currentGhost->update(1);
    }
    // The start page's piece plays on; a continued game starts it here.
    if (Audio::music) Audio::music->playLongAudioID(OruMusic::HOLIDAYS, 1, 2, 2147483647, false);
    // The mix and the player start from the same volume. The player's is set even though the mix
    // has it, because updateAmbientEffects() reads the wind back from the player.
    _mix.wind = WIND_START;
    if (Audio::ambient) {
        Audio::ambient->setVolumeMod(WIND_START);
        Audio::ambient->playLongAudioID(OruAmbient::BLIZZARD, WIND_START);
    }
    OruGameStats::hasStartedGameHolidays = true;
    GameScreen::onLoadFirstBuilding();
}

void HolidaysGameScreen::updateAmbientEffects() {
    GameScreen::updateAmbientEffects();
    Ghost* ghost = GhostManager::instance().currentGhost;
    // Room 0 is the street, and having no current ghost counts as being outdoors too.
    const bool outdoors = !ghost || ghost->roomID() == 0;
    // With an ambient player its volume modifier is the true state, so a change made to it
    // elsewhere is carried on from. From 0.01 one frame outdoors gives 0.01 + 0.89 × 0.005 =
    // 0.01445, and the music gets 0.98555.
    if (Audio::ambient) _mix.wind = Audio::ambient->volumeMod();
    // The filter still holds the thickness of the frame before, as the new one is written to it
    // only further down.
    if (_mix.step(outdoors, _blizzard != nullptr, _blizzard ? _blizzard->thickness : 0) && _blizzard)
        _blizzard->resetTime();
    if (Audio::ambient) Audio::ambient->setVolumeMod(_mix.wind);
    if (Audio::music) Audio::music->setVolumeMod(_mix.music());
    if (_blizzard) {
        _blizzard->speed = _mix.speed;
        _blizzard->thickness = _mix.thickness;
        return;
    }
    BlizzardMix::drift(_snowOffsets, _mix.speed);
    for (size_t i = 0; i < _snow.size(); ++i)
        if (gw::Sprite* layer = _snow[i]) {
            // The offset moves the whole layer, so the single flakes keep their places within it.
            // At the indoor thickness of 0.1 the alpha is 0.3.
            layer->setPosition(_snowOffsets[i].x, _snowOffsets[i].y);
            layer->setAlpha(BlizzardMix::layerAlpha(_mix.thickness));
        }
}

void HolidaysGameScreen::updateBuildingStats() {
    GameScreen::updateBuildingStats();
    hud->setPeopleStore(OruGameStats::store ? OruGameStats::store->people : 0);
}

void HolidaysGameScreen::playEnding() {
    // Set first, so that both the achievements and the save below see the level as completed.
    OruGameStats::hasCompletedGameHolidays = true;
    // The completion achievement is granted before the screen changes.
    OruGameStats::updateAchievements(true);
    if (screenManager) screenManager->replaceScreen(std::make_unique<FinalScreen>());
    // Leaving the level has scored the game: the win is in the save from now on.
    OruGameStats::saveCompleted();
}

void HolidaysGameScreen::exitFinish(AbstractScreen* newScreen) {
    GameScreen::exitFinish(newScreen);
    dropBuilding(store);
    disposeBlizzard();
}

void HolidaysGameScreen::disposeBlizzard() {
    // The backdrop has let go of the sky that carried the snow, and with it the layers.
    _snow = {};
    if (!_blizzard) return;
    // The filter is disposed of explicitly, since resetting this pointer frees nothing while an
    // image still shares it.
    _blizzard->dispose();
    _blizzard.reset();
}
