/*
 * Runs the retro level on top of GameScreen with the mansion as its one building. setupBuildings
 * makes it, and once it has loaded, a hidden warm-up moves the ghost before onWarmedUp starts the
 * music and opens the level. When the level is won, playEnding records that and goes on to the
 * ending film.
 */
#include "game/screens/retro/RetroGameScreen.h"

#include "framework/audio/Audio.h"
#include "framework/screens/ScreenManager.h"
#include "game/data/OruGameStats.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/retro/RetroEndingScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingDef.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/music/OruMusic.h"

#include <string>

namespace {
// The mansion's hauntable kinds, each with its possessed clip's atlas.
constexpr int FIRST_KIND = 300, LAST_KIND = 392;
} // namespace

// load and setupBuildings each call this afresh, so the definition carries whichever mansion
// statistics are current at that moment.
BuildingDef RetroGameScreen::buildingDef() {
    return {.buildingID = Building::BUILDING_MANSION,
            .buildingName = "mansion",
            .stats = OruGameStats::mansion.get(),
            .camBounds = {-2000, -1700, 4000, 2200},
            .hudLeft = -604,
            .hudWidth = 161,
            .music = OruMusic::RETRO,
            .animalBounds = gw::Rectangle{-3000, -3000, 6000, 3000},
            .groundY = 0,
            .skyWidth = 1800,
            .skyHeight = 1152,
            .scareMultiplier = 0.7,
            .scareMultiplierLevel2 = 1.2,
            .scareMultiplierLevel3 = 1.4,
            .manVoices = {"Coward"},
            .womVoices = {"Ruvek"},
            .boyVoices = {"Nerd"},
            .girVoices = {"Ruvek"},
            // Every door of the mansion is of wood.
            .doorSounds = {{"door_2_3", "WoodDoor"},
                           {"door_6_7", "WoodDoor"},
                           {"door_11_12", "WoodDoor"},
                           {"door_14_15", "WoodDoor"},
                           {"door_21_22", "WoodDoor"},
                           {"door_25_26", "WoodDoor"},
                           {"door_35_36", "WoodDoor"},
                           {"door_44_45", "WoodDoor"}},
            .doorSoundDefault = "WoodDoor"};
}

RetroGameScreen::RetroGameScreen() {
    _musicToPrepare = {OruMusic::RETRO};
}

// Also covers a screen destroyed without exitFinish; after a normal exit the mansion has been
// dropped already.
RetroGameScreen::~RetroGameScreen() {
    dropBuilding(mansion);
}

void RetroGameScreen::load() {
    addLevelAtlases("retropeopleghosts", "hudRetro", {buildingDef()}, FIRST_KIND, LAST_KIND,
                    "retroskygroundsigns");
    GameScreen::load();
}

void RetroGameScreen::enterStart(AbstractScreen* oldScreen) {
    OruGameStats::gameType = OruGameStats::TYPE_RETRO;
    ModeSettings::retro().apply();
    GameScreen::enterStart(oldScreen);
}

void RetroGameScreen::setupBuildings() {
    GameScreen::setupBuildings();
    _backdrop.set(LevelBackdrop::skyImage("sky", 1800, 1152), LevelBackdrop::townGround());
    // No street signs in the mode.
    Building::signsClip = nullptr;
    // The sign pointers are static and could still lead to another level's signs, so they are
    // cleared before the mansion is made.
    Building::signLeft = nullptr;
    Building::signRight = nullptr;
    const std::vector<Building*> made = makeBuildings({buildingDef()}, {&mansion});
    // Set before initBuildings, so the current building is known by the time loading starts.
    currentBuilding = mansion.get();
    initBuildings(made);
}

void RetroGameScreen::onLoadFirstBuilding() {
    for (Ghost* g : GhostManager::instance().ghostList)
        g->pausableScreen = [this] { return isPaused; };
    startGhost(START_X, START_Y, START_VX, START_VY);
    // Sideways first; then straight up.
    warmUp({{SIDEWAYS_ROUNDS, {}},
            {RISING_ROUNDS,
             [] {
                 if (Ghost* g = GhostManager::instance().currentGhost) g->velocity.setFromNumbers(0, RISE_VY);
             }}},
           [this] { onWarmedUp(); });
}

void RetroGameScreen::onWarmedUp() {
    if (Audio::music) Audio::music->playLongAudioID(OruMusic::RETRO, 1, 2, 2147483647, false);
    // Marked only after the warm-up, so leaving while the mansion loads does not count as having
    // started a game.
    OruGameStats::hasStartedGameRetro = true;
    GameScreen::onLoadFirstBuilding();
}

void RetroGameScreen::updateBuildingStats() {
    GameScreen::updateBuildingStats();
    // Shows 0 when there are no mansion statistics.
    hud->setPeopleRetro(OruGameStats::mansion ? OruGameStats::mansion->people : 0);
}

void RetroGameScreen::playEnding() {
    // The flag comes before updateAchievements, so that the check can see the win.
    OruGameStats::hasCompletedGameRetro = true;
    OruGameStats::updateAchievements(true);
    if (screenManager) screenManager->replaceScreen(std::make_unique<RetroEndingScreen>());
    // Leaving the level has scored the game, so the win is in the save before the film ends.
    OruGameStats::saveCompleted();
}

void RetroGameScreen::exitFinish(AbstractScreen* newScreen) {
    GameScreen::exitFinish(newScreen);
    // The base leaves the level first, while the mansion still exists.
    dropBuilding(mansion);
}
