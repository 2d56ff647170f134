/*
 * Sets up and runs a town of five buildings with the clock tower as its hub. One building at a
 * time is current: a possessing player's ghost that crosses its edge brings on an iris and a
 * switch to the neighbour, while other ghosts that cross are sent to the tower. The screen owns
 * the buildings and the two sign players, but the signs are also reachable through statics on
 * Building, so the clean-up must clear those before the players go. That clean-up serves both
 * leaving and destruction and may run twice.
 */
#include "game/screens/murkholm/MurkholmGameScreen.h"

#include "framework/audio/Audio.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/screens/ScreenManager.h"
#include "framework/utils/Random.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"
#include "game/screens/ModeSettings.h"
#include "game/screens/MurkholmEndingScreen.h"
#include "game/town/animals/BuildingAnimals.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/HUD.h"
#include "game/town/music/OruMusic.h"
#include "platform/display/MeshBatch.h"

#include <string>

namespace {

// Time between the reads of the other buildings' music files, so that each comes in a frame of its own.
constexpr double PREPARE_SPACING_MS = 20;

// Where the town's animals may roam, but under the ship.
const gw::Rectangle TOWN_ANIMALS = {-3000, -3000, 6000, 3000};
// What a door missing from a building's own list sounds like, so that none opens in silence.
constexpr const char* TOWN_DOOR = "WoodDoor";

} // namespace

// The order here is that of the slots passed to makeBuildings() in setupBuildings(), so a building
// added or moved has to change in both places. Each entry holds a plain pointer to the statistics
// of the moment, which makes the list unfit to be kept once they are replaced.
std::vector<BuildingDef> MurkholmGameScreen::buildingDefs() {
    return {
        {.buildingID = Building::BUILDING_MUSEUM,
         .buildingName = "museum",
         .stats = OruGameStats::museum.get(),
         .camBounds = {-1050, -1700, 2550, 2200},
         .signLeftFrame = 1,
         .signRightFrame = 2,
         .signLeftOffset = -100,
         .signRightOffset = 230,
         .hudLeft = -604,
         .hudWidth = 161,
         .leftOfHome = true,
         .music = OruMusic::MUSEUM,
         .animalBounds = TOWN_ANIMALS,
         .specialsList = {Ghost::GHOST_PHARAOH, Ghost::GHOST_THIEF},
         .manVoices = {"Coward"},
         .womVoices = {"Ruvek"},
         .boyVoices = {"Nerd"},
         .girVoices = {"Ruvek"},
         .doorSounds = {{"door_2_3", "WoodDoor"}, {"door_8_9", "WoodDoor"}, {"door_12_13", "WoodDoor"}},
         .doorSoundDefault = TOWN_DOOR},
        {.buildingID = Building::BUILDING_HOSPITAL,
         .buildingName = "hospital",
         .stats = OruGameStats::hospital.get(),
         .camBounds = {-1350, -1500, 2750, 2000},
         .signLeftFrame = 2,
         .signRightFrame = 3,
         .hudLeft = -395,
         .hudWidth = 191,
         .leftOfHome = true,
         .music = OruMusic::HOSPITAL,
         .animalBounds = TOWN_ANIMALS,
         .specialsList = {Ghost::GHOST_NURSE, Ghost::GHOST_CLOWN},
         .manVoices = {"Weirdo"},
         .womVoices = {"Cool"},
         .boyVoices = {"Nerd"},
         .girVoices = {"Sweet"},
         .doorSounds = {{"door_27_28", "MetalDoor"},
                        {"door_29_30", "MetalDoor"},
                        {"door_31_32", "MetalDoor"},
                        {"door_33_34", "WoodDoor"}},
         .doorSoundDefault = TOWN_DOOR},
        // The hub: people never stand in it.
        {.buildingID = Building::BUILDING_CLOCK,
         .buildingName = "clock",
         .stats = OruGameStats::clock.get(),
         .singleLayer = true,
         .camBounds = {-900, -2000, 1800, 2300},
         .signLeftFrame = 3,
         .signRightFrame = 4,
         .signLeftOffset = 200,
         .signRightOffset = 170,
         .hudLeft = -167,
         .hudWidth = 330,
         .music = OruMusic::CLOCK,
         .arrowLimit = 1000,
         .animalBounds = TOWN_ANIMALS,
         .doorSoundDefault = TOWN_DOOR},
        {.buildingID = Building::BUILDING_THEATRE,
         .buildingName = "theatre",
         .stats = OruGameStats::theatre.get(),
         .camBounds = {-1560, -1300, 3120, 2600},
         .signLeftFrame = 4,
         .signRightFrame = 5,
         .hudLeft = 201,
         .hudWidth = 187,
         .music = OruMusic::THEATRE,
         .animalBounds = TOWN_ANIMALS,
         .specialsList = {Ghost::GHOST_ACTOR, Ghost::GHOST_PHANTOM},
         .manVoices = {"Posh"},
         .womVoices = {"Posh"},
         .boyVoices = {"Ruvek"},
         .girVoices = {"Sweet"},
         .doorSounds = {{"door_29_30", "WoodDoor"}, {"door_10_11", "WoodDoor"}},
         .doorSoundDefault = TOWN_DOOR},
        {.buildingID = Building::BUILDING_SHIP,
         .buildingName = "ship",
         .stats = OruGameStats::ship.get(),
         .hasGround = false,
         .camBounds = {-1520, -1200, 3070, 1950},
         .signLeftFrame = 6,
         .signRightFrame = 7,
         .signLeftOffset = 100,
         .hudLeft = 427,
         .hudWidth = 177,
         .music = OruMusic::SHIP,
         .animalBounds = gw::Rectangle{-2006.1, 100, 5000, 1000},
         .specialsList = {Ghost::GHOST_CAPTAIN, Ghost::GHOST_CHEF, Ghost::GHOST_DIVER},
         .manVoices = {"Pezzo"},
         .womVoices = {"Cool"},
         .boyVoices = {"Brat"},
         .girVoices = {"Ruvek"},
         .doorSounds = {{"door_30_31", "Hatch"},
                        {"door_32_33", "Hatch"},
                        {"door_17_35", "Hatch"},
                        {"door_13_34", "WoodDoor"},
                        {"door_15_16", "WoodDoor"},
                        {"door_36_37", "WoodDoor"}},
         .doorSoundDefault = TOWN_DOOR},
    };
}

MurkholmGameScreen::MurkholmGameScreen() {
    // Only the hub's piece decodes while the level loads, so that it is ready when the level opens; the other
    // buildings' pieces follow once it plays.
    _musicToPrepare = {OruMusic::CLOCK};
}

MurkholmGameScreen::~MurkholmGameScreen() {
    // Dropped without being left (the application closing): nothing of the level may stay reachable.
    destroyBuildings(false);
    // This has to happen in the body, while the two sign players still exist: the statics are
    // compared with their addresses, and the members are destroyed only after the body ends.
    dropTownStatics();
}

void MurkholmGameScreen::load() {
    addLevelAtlases("peopleghosts", "hudMurkholm", buildingDefs(), 1, 142);
    GameScreen::load();
}

void MurkholmGameScreen::enterStart(AbstractScreen* oldScreen) {
    // The game type and settings come before the base class's part, so that entering the level
    // already runs under them.
    OruGameStats::gameType = OruGameStats::TYPE_MURKHOLM;
    ModeSettings::murkholm().apply();
    GameScreen::enterStart(oldScreen);
}

void MurkholmGameScreen::setupBuildings() {
    GameScreen::setupBuildings();
    _backdrop.set(LevelBackdrop::skyImage("sky", 1800, 1200), LevelBackdrop::townGround());
    // The clip is static and is read only when none is there, so a town opened again can use it as
    // it is. The holiday level sets it to null, after which the next town reads the file anew.
    if (!Building::signsClip) Building::signsClip = KavuFormatter::getFromAmfFile("town/signs/signs.amf");
    if (Building::signsClip) {
        // Both players show the same clip but are separate, so that the left and right signs can
        // stand at different frames. Without a clip neither is made, and the statics below become
        // null.
        _signLeft = std::make_unique<KavuPlayer>(Building::signsClip, "skygroundsigns", "sig");
        _signRight = std::make_unique<KavuPlayer>(Building::signsClip, "skygroundsigns", "sig");
        for (KavuPlayer* s : {_signLeft.get(), _signRight.get()})
            if (s->graphic) s->graphic->setY(2);
    }
    Building::signLeft = _signLeft.get();
    Building::signRight = _signRight.get();

    // The slots are filled by this call, so the clock tower can be made the current building only
    // afterwards.
    const std::vector<Building*> town =
        makeBuildings(buildingDefs(), {&museum, &hospital, &clockTower, &theatre, &ship});
    currentBuilding = clockTower.get();
    initBuildings(town);
}

void MurkholmGameScreen::onLoadFirstBuilding() {
    GhostManager& ghosts = GhostManager::instance();
    // The callback captures this screen and must not be called once the screen is gone; the next
    // level to open replaces it with its own.
    for (Ghost* g : ghosts.ghostList)
        g->pausableScreen = [this] { return isPaused; };
    for (Ghost* g : ghosts.ghostList) {
        // Ghosts not yet found stay out of the tower, and the current one is left to startGhost()
        // below.
        if (!g->found || g == ghosts.currentGhost) continue;
        // A small random shift around the home position keeps the ghosts from standing exactly on
        // it: a draw of 0.25 gives 0.25 × 2 - 1 = -0.5.
        g->position.x = g->homePosition.x + Random::next() * 2 - 1;
        g->position.y = g->homePosition.y + Random::next() * 2 - 1;
        addGhost(clockTower.get(), g);
        g->showTail();
    }
    startGhost(0, -880, 0, -7);
    for (int i = 0; i < 2; ++i) {
        currentBuilding->update();
        if (ghosts.currentGhost) ghosts.currentGhost->update(1);
    }
    if (Audio::music) {
        // The piece is given the position the player already reports, so it carries on from there
        // instead of starting over.
        Audio::music->playLongAudioID(OruMusic::CLOCK, 1, 2, 2147483647, false,
                                      Audio::music->getLongAudioPosition());
        // One piece a frame from the next, each file read apart from the frame that opens the level.
        int delay = 0;
        // The delays come out as 20, 40, 60 and 80 ms, as the counter is raised before it is
        // multiplied.
        for (int id : {OruMusic::MUSEUM, OruMusic::HOSPITAL, OruMusic::THEATRE, OruMusic::SHIP})
            after(PREPARE_SPACING_MS * ++delay, [id] {
                // Checked again because the music may have gone by the time the delay is over;
                // only the id is captured, so nothing here depends on the loop.
                if (Audio::music) Audio::music->prepareLongAudioID(id);
            });
    }
    OruGameStats::hasStartedGame = true;
    GameScreen::onLoadFirstBuilding();
}

void MurkholmGameScreen::onLoadNewBuilding() {
    if (currentBuilding == clockTower.get()) {
        if (currentBuilding->background)
            if (KavuPlayer* rooms = currentBuilding->background->roomsPlayer()) {
                // The dust of a room shows until its ghost has been found, and a ghost that does
                // not exist counts as not found. The part's name is built from the ghost's, so a
                // name changed in GHOST_NAMES has to match the clip.
                for (int id = 1; id <= 10; ++id) {
                    Ghost* g = GhostManager::instance().ghost(id);
                    rooms->setVisible(!(g && g->found), "$" + std::string(Ghost::GHOST_NAMES[id]) + "Dust");
                }
                // One render after the loop takes in all ten changes.
                rooms->render();
            }
    } else if (currentBuilding == ship.get()) {
        // The great fish swims under a calm ship only: gone once anyone has fled the town by an exit.
        if (auto* animals = dynamic_cast<BuildingAnimals*>(currentBuilding->animals.get()))
            if (animals->kavuPlayerBack)
                animals->kavuPlayerBack->setVisible(OruGameStats::totalScared == 0, "fish_zariv");
    }
    // Noted before the base class does its part, so that the position belongs to the music as it
    // stands on arrival.
    if (Audio::music) _musicPos = Audio::music->getLongAudioPosition();
    GameScreen::onLoadNewBuilding();
}

void MurkholmGameScreen::updateGhostInBuilding(Ghost* ghost) {
    Building* b = currentBuilding;
    const gw::Rectangle& cb = b->camBounds;
    const bool current = ghost == GhostManager::instance().currentGhost;
    Building* to = nullptr;
    double homeX = 0;
    // The switch comes 50 before the edge of the camera's bounds, and only where there is a
    // neighbour on that side. In the hospital, with bounds from -1350 to 1400, that means x below
    // -1300 or above 1350.
    if (b->buildingLeft && ghost->position.x < cb.left() + 50) {
        to = b->buildingLeft;
        // Flying off to the left means coming in on the right: with the tower's bounds from -900
        // to 900 the ghost appears at 800, and at -800 when it left to the right.
        homeX = clockTower->camBounds.right() - 100;
    } else if (b->buildingRight && ghost->position.x > cb.right() - 50) {
        to = b->buildingRight;
        homeX = clockTower->camBounds.left() + 100;
    }
    if (!to) return;
    if (current) {
        // The ghost stays beyond the edge while the iris closes, so this would otherwise start it
        // again on every update.
        if (hud->irisingOut) return;
        // Set before the iris starts, because the switch itself happens only when the callback
        // runs.
        nextBuilding = to;
        hud->irisOut(guarded([this] { switchBuildings(); }), ghostScreenX(), ghostScreenY());
    } else {
        // A ghost left behind flies home to the clock tower.
        removeGhost(b, ghost);
        // Only x changes, so the ghost arrives at the height at which it left. It is out of the
        // old building before it is moved and added to the tower.
        ghost->position.x = homeX;
        addGhost(clockTower.get(), ghost);
    }
}

void MurkholmGameScreen::updateSideArrows() {
    Ghost* g = GhostManager::instance().currentGhost;
    if (!g || !currentBuilding) return;
    const gw::Rectangle& cb = currentBuilding->camBounds;
    const double limit = currentBuilding->arrowLimit;
    // Halves the sum of the ghost's height and the building's own y to get the arrow's height.
    hud->setSideArrowY((g->position.y + currentBuilding->y()) * 0.5);
    if (g->position.x > 0 && !Ghost::rightLock) {
        hud->setSideArrowOnLeft(false);
        // The arrow fades in as the ghost nears the edge. In the tower, with its right edge at 900
        // and a limit of 1000, x 170 gives 270 / 540 = 0.5 and x 440 gives 1. The value is not
        // clamped here: at 900 it is about 1.85, and a smaller limit makes it negative far from
        // the edge.
        hud->setSideArrowAlpha((g->position.x - (cb.right() - limit)) / (limit * 0.54));
    } else if (g->position.x < 0 && !Ghost::leftLock) {
        hud->setSideArrowOnLeft(true);
        // The mirror image of the right side: in the tower x -440 gives (-900 + 1000 + 440) / 540
        // = 1.
        hud->setSideArrowAlpha((cb.left() + limit - g->position.x) / (limit * 0.54));
    } else {
        // Reached at exactly x 0 and when the side the ghost is on is locked, so no arrow points
        // to a way that is closed.
        hud->setSideArrowAlpha(0);
    }
}

void MurkholmGameScreen::updateBuildingStats() {
    GameScreen::updateBuildingStats();
    // Missing statistics count as nobody left. The clock tower has no figure of its own, as people
    // never stand in it.
    hud->setPeopleMuseum(OruGameStats::museum ? OruGameStats::museum->people : 0);
    hud->setPeopleHospital(OruGameStats::hospital ? OruGameStats::hospital->people : 0);
    hud->setPeopleTheatre(OruGameStats::theatre ? OruGameStats::theatre->people : 0);
    hud->setPeopleShip(OruGameStats::ship ? OruGameStats::ship->people : 0);
}

void MurkholmGameScreen::playEnding() {
    // Set before the screen is replaced, so that whatever leaving the level does already sees the
    // game as completed.
    OruGameStats::hasCompletedGame = true;
    if (screenManager) screenManager->replaceScreen(std::make_unique<MurkholmEndingScreen>());
    // Leaving the level has scored the game: the win is in the save from now on, not only once the final
    // screen saves at the end of the film.
    OruGameStats::saveCompleted();
}

void MurkholmGameScreen::exitFinish(AbstractScreen* newScreen) {
    GameScreen::exitFinish(newScreen);
    destroyBuildings(true);
    // Must come before the two resets below: once the players are gone their addresses can no
    // longer be matched, and the statics would be left pointing at freed memory.
    dropTownStatics();
    _signLeft.reset();
    _signRight.reset();
}

void MurkholmGameScreen::dropTownStatics() {
    // By the time a left screen is destroyed the next level may have put its own pieces there.
    if (Building::signLeft == _signLeft.get()) Building::signLeft = nullptr;
    // Each side is checked by itself. After a normal exit both members are null, so a later call
    // from the destructor leaves the signs of another level alone.
    if (Building::signRight == _signRight.get()) Building::signRight = nullptr;
}

// Takes each building out of the display and destroys it at once; freeLater only puts off the
// release of its memory. Empty slots are skipped, so a second call does nothing. The destructor
// passes false, which frees everything before it returns.
void MurkholmGameScreen::destroyBuildings(bool freeLater) {
    for (std::unique_ptr<Building>* slot : {&museum, &hospital, &clockTower, &theatre, &ship})
        if (*slot) {
            (*slot)->removeFromParent();
            (*slot)->destroy();
            // What is left of it is only memory: a leaving screen lets it go one building a frame.
            if (freeLater && screenManager)
                screenManager->later(
                    [gone = std::shared_ptr<Building>(std::move(*slot))]() mutable { gone.reset(); });
            // If the building was handed to the screen manager the slot is already empty and this
            // does nothing; otherwise the memory is freed here.
            slot->reset();
        }
}
