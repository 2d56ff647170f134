/*
 * Runs a level: a row of linked buildings of which one is loaded and played at a time, with its
 * ghosts, the HUD and the iris. enterStart calls setupBuildings, initBuildings then makes the
 * buildings over several frames, and loadFirstBuilding opens the first that loads. switchBuildings
 * follows the same load, wait for music and show sequence for a neighbour. A building that fails
 * is passed to leaveOut and the search goes on around it, ending at the title if none remains.
 * While isLoadingBuilding is set, update leaves the town alone but still serves pause and
 * controls. Delayed steps run through timers that are cancelled on the way out.
 */
#include "game/screens/GameScreen.h"

#include "framework/audio/Audio.h"
#include "framework/control/ControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureManager.h"
#include "framework/utils/Random.h"
#include "game/controls/OruController.h"
#include "game/data/BuildingStats.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/TitleScreen.h"
#include "game/town/actions/GhostFloatingAction.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/Ghost.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/ghosts/HauntedObject.h"
#include "game/town/hauntables/BuildingHauntables.h"
#include "game/town/hud/HUD.h"
#include "game/town/hud/Iris.h"
#include "game/town/people/BuildingPeople.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <string>

GameScreen::GameScreen() {
    shouldLoad = true;
}

GameScreen::~GameScreen() {
    // playVignette is a hook outside this object. Clearing it just when _running is still set
    // keeps a late destructor from wiping the hook that a following level has installed.
    if (_running) playVignette = nullptr;
    unregisterDebugKeys();
    // The timer callbacks capture this, so they must not fire once the object is gone.
    _vignetteTimeout.cancel();
    _firstIrisTimer.cancel();
    _switchTimer.cancel();
    _initTimer.cancel();
    _musicWaitTimer.cancel();
    _titleTimer.cancel();
    if (hud) hud->destroy();
    if (_vignettePlayer) _vignettePlayer->destroy();
}

namespace {
// Looked up afresh at each call because the player can change ghosts. The result may be null.
Ghost* currentGhostOf() {
    return GhostManager::instance().currentGhost;
}
} // namespace

// Ghost positions are relative to their building, so the building's own offset is added: a ghost
// at 300 in a building at -200 is at 100. A missing ghost or building counts as 0.
double GameScreen::ghostScreenX() const {
    Ghost* g = currentGhostOf();
    return (g ? g->position.x : 0) + (currentBuilding ? currentBuilding->x() : 0);
}

double GameScreen::ghostScreenY() const {
    Ghost* g = currentGhostOf();
    return (g ? g->position.y : 0) + (currentBuilding ? currentBuilding->y() : 0);
}

void GameScreen::addGhost(Building* building, Ghost* ghost) {
    if (building) building->addGhost(ghost);
}

void GameScreen::removeGhost(Building* building, Ghost* ghost) {
    if (building) building->removeGhost(ghost);
}

// Pairs definitions with slots by index and stops at the shorter list. The slots own the
// buildings, and the returned pointers are valid as long as they do. Neighbours are linked in list
// order: for A, B, C, B gets A on its left and C on its right, and the outer ends keep whatever a
// new building starts with.
std::vector<Building*> GameScreen::makeBuildings(const std::vector<BuildingDef>& defs,
                                                 const std::vector<std::unique_ptr<Building>*>& slots) {
    std::vector<Building*> made;
    for (size_t i = 0; i < defs.size() && i < slots.size(); ++i) {
        *slots[i] = std::make_unique<Building>(defs[i]);
        Building* b = slots[i]->get();
        if (b->stats) {
            // The totals start from zero because the objects are counted again while the buildings
            // are made. Without this a second visit would add to the saved numbers.
            b->stats->hauntablesTotal = 0;
            b->stats->hauntsTotal = 0;
        }
        if (!made.empty()) {
            b->buildingLeft = made.back();
            made.back()->buildingRight = b;
        }
        made.push_back(b);
    }
    return made;
}

// Takes the building off the display before destroying it, so the display tree is not left with a
// dead child. An empty slot is fine.
void GameScreen::dropBuilding(std::unique_ptr<Building>& building) {
    if (!building) return;
    building->removeFromParent();
    building->destroy();
    building.reset();
}

// Registers the atlases without queuing them to load, unlike the sky, people and HUD atlases in
// addLevelAtlases. A single-layer building has just the Fore atlas, which then also carries the
// "r" prefix that otherwise comes from Back.
void GameScreen::addBuildingAtlases(const BuildingDef& def) {
    const std::string& name = def.buildingName;
    const std::string stem = "town/buildings/" + name + "/" + name;
    if (def.singleLayer) {
        addAtlasToAdd(name + "Fore", stem + "Fore", {"ab", "af", "r", "w", "g", "t"});
        return;
    }
    addAtlasToAdd(name + "Back", stem + "Back", {"r"});
    addAtlasToAdd(name + "Midd", stem + "Midd", {"s", "u"});
    addAtlasToAdd(name + "Fore", stem + "Fore", {"ab", "af", "w", "b", "d", "f"});
}

void GameScreen::addLevelAtlases(const std::string& peopleGhosts, const std::string& hud,
                                 const std::vector<BuildingDef>& defs, int firstKind, int lastKind,
                                 const std::string& skyGroundSigns,
                                 const std::vector<std::string>& skyPrefixes) {
    addAtlasToAdd("skygroundsigns", "town/" + skyGroundSigns + "/" + skyGroundSigns, skyPrefixes);
    addAtlasToLoad("skygroundsigns");
    addAtlasToAdd("peopleghosts", "town/" + peopleGhosts + "/" + peopleGhosts, {"g", "p", "t"});
    addAtlasToLoad("peopleghosts");
    addAtlasToAdd("hud", "town/" + hud + "/" + hud, {"hud"});
    addAtlasToLoad("hud");
    for (const BuildingDef& def : defs)
        addBuildingAtlases(def);
    // Both ends are included: 3 and 5 register hauntable3, hauntable4 and hauntable5. A last kind
    // below the first registers none.
    for (int n = firstKind; n <= lastKind; ++n)
        addAtlasToAdd("hauntable" + std::to_string(n), "town/hauntables/haunt" + std::to_string(n), {"h"});
}

void GameScreen::load() {
    // The title screen makes the shared iris; a level that starts the run makes it itself.
    if (!Iris::instance && !TextureManager::hasLoadedAtlas("iris")) {
        addAtlasToAdd("iris", "iris/iris", {}, 1, false);
        addAtlasToLoad("iris", false);
    }
    PausableScreen::load();
}

void GameScreen::enterStart(AbstractScreen* oldScreen) {
    PausableScreen::enterStart(oldScreen);
    if (!Iris::instance)
        Iris::instance = std::make_unique<Iris>(TextureManager::getTextureByName("iris", "box"),
                                                TextureManager::getTextureByName("iris", "corner"));
    if (Audio::music) Audio::music->setVolumeMod(1);
    // The vignette draws from the sky atlas, stopped and hidden until a strong scare.
    _vignettePlayer = std::make_unique<KavuPlayer>("town/vignette/vignette.amf", "skygroundsigns", "vig");
    if (_vignettePlayer->graphic) {
        _vignettePlayer->graphic->setScale(0.8);
        _vignettePlayer->graphic->setVisible(false);
    }
    _vignettePlayer->gotoAndStop(1);
    // The ghost manager is emptied before setupBuildings runs, so ghosts set up there are not
    // wiped again.
    GhostManager::instance().reset();
    GhostManager::instance().setAtlasName("peopleghosts");
    setupBuildings();
    hud = std::make_unique<HUD>(OruGameStats::gameType);
    hud->pausableScreen = this;
    hud->setSideArrowY(2000);
    hud->setSideArrowAlpha(0);
    if (currentBuilding) hud->setBuilding(currentBuilding->buildingID);
    // The callbacks ask for the current ghost when the button is used, not now, so the HUD needs
    // no rewiring when the player changes ghosts.
    hud->onAction = [] {
        if (Ghost* g = currentGhostOf()) g->action();
    };
    hud->onPower = {[] {
                        if (Ghost* g = currentGhostOf()) g->power1();
                    },
                    [] {
                        if (Ghost* g = currentGhostOf()) g->power2();
                    },
                    [] {
                        if (Ghost* g = currentGhostOf()) g->power3();
                    }};
    hud->player()->render();
    // Nothing of the level shows before its first building is in: the HUD's counters would read the
    // emptied town over the closed iris.
    if (hud->graphic) hud->graphic->setVisible(false);
    // The order added is the order drawn: iris, then HUD over it, then the vignette on top.
    // Buildings are later inserted at index 0, beneath all three.
    if (hud->iris) graphic.addChild(hud->iris);
    if (hud->graphic) graphic.addChild(hud->graphic);
    if (_vignettePlayer->graphic) graphic.addChild(_vignettePlayer->graphic);
    // The hook leads here only while this screen runs.
    _running = true;
    playVignette = [this] { doPlayVignette(); };
    // Keeps update away from the town until onLoadFirstBuilding clears it.
    isLoadingBuilding = true;
    // Buildings still being initialised load their first one when they are done.
    _firstLoadWanted = true;
    // If setupBuildings has started initBuildings, the load must wait, and initNextBuilding sees
    // _firstLoadWanted when it finishes. Otherwise nobody else would start it, so it starts here.
    if (!_initialising) loadFirstBuilding();
    if (OruConfig::CHEATS_ON) registerDebugKeys();
    onUIScale();
}

bool GameScreen::waitsOnWorkers() {
    // On the manual clock (headless runs and tests) a load takes the same frames however fast the machine
    // is: a decode still running is waited for at once instead of being looked at again next frame, so the
    // game that follows is the same game every run.
    return gw::Clock::isManual();
}

// Takes the buildings in order, allows null entries, and returns before any is finished. `then`
// runs once after the last one, in a later frame.
void GameScreen::initBuildings(std::vector<Building*> buildings, std::function<void()> then) {
    _buildingsToInit = std::move(buildings);
    _nextInit = 0;
    _afterInit = std::move(then);
    _initialising = true;
    // Every file decodes on a worker from now on; the rooms and parts are made one building a frame, in
    // order, each once its decode has ended.
    for (Building* b : _buildingsToInit)
        if (b) b->startInit();
    _initWaits = 0;
    _initTimer = after(1, [this] { initNextBuilding(); });
}

void GameScreen::initNextBuilding() {
    if (_nextInit < _buildingsToInit.size()) {
        // The wait counter rises just for a decode still running and starts again at 0 for each
        // building. When it reaches MAX_WAIT_FRAMES the code goes on to finishInit regardless, so
        // one slow file cannot hold the level back for good.
        Building* b = _buildingsToInit[_nextInit];
        // A decode still under way is looked at again next frame, and waited for only after a while.
        if (b && !b->isDecoded() && !waitsOnWorkers() && ++_initWaits < MAX_WAIT_FRAMES) {
            _initTimer = after(1, [this] { initNextBuilding(); });
            return;
        }
        _initWaits = 0;
        // The index moves on before the result is known, so a building that fails is left out and
        // not tried again.
        ++_nextInit;
        if (b && !b->finishInit()) leaveOut(b);
        if (_nextInit < _buildingsToInit.size()) {
            _initTimer = after(1, [this] { initNextBuilding(); });
            return;
        }
    }
    _buildingsToInit.clear();
    // Cleared before the callback and the first load: update skips the achievement and completion
    // checks while it is set. The callback comes before the load, so what it prepares is in place
    // when the building opens.
    _initialising = false;
    if (std::function<void()> then = std::move(_afterInit)) then();
    _afterInit = nullptr;
    if (_firstLoadWanted) loadFirstBuilding();
}

// Calls itself after each failure, and it ends because every failure adds a building to _leftOut.
// With A, B, C and B first: if B fails C is tried, and if C fails too the search to its right
// finds nothing and the one to its left finds A.
void GameScreen::loadFirstBuilding() {
    _firstLoadWanted = false;
    // The mode's first building, or the next one the level still has: to its right, else to its left.
    if (currentBuilding && isLeftOut(currentBuilding)) {
        Building* right = nextInLevel(currentBuilding, false);
        currentBuilding = right ? right : nextInLevel(currentBuilding, true);
    }
    if (!currentBuilding) return noBuildingLeft();
    currentBuilding->loadBuilding(guarded(std::function<void(bool)>([this](bool ok) {
        if (!ok) {
            leaveOut(currentBuilding);
            return loadFirstBuilding();
        }
        whenMusicReady([this] { onLoadFirstBuilding(); });
    })));
}

void GameScreen::noBuildingLeft() {
    gw::logLine("[GameScreen.noBuildingLeft] no building of the level can be loaded; back to the title");
    // With no current building update skips the town, and the iris position falls back to the
    // ghost's own coordinates.
    currentBuilding = nullptr;
    // Once the screen runs, so that its iris closes as on any way out.
    _titleTimer = after(1, [this] { quitToTitle(); });
}

// Takes a building out of play without freeing it. The early return matters: a second call would
// count its statistics and ghosts twice.
void GameScreen::leaveOut(Building* building) {
    if (!building || isLeftOut(building)) return;
    gw::logLine("[GameScreen.leaveOut] \"" + building->buildingName +
                "\" cannot be loaded and is left out of the level");
    // The neighbours are joined across the gap: with B out of A, B, C, A's right becomes C and C's
    // left becomes A.
    _leftOut.push_back(building);
    // Its own links stay as they are, so that the buildings past it can still be found from it.
    if (building->buildingLeft) building->buildingLeft->buildingRight = building->buildingRight;
    if (building->buildingRight) building->buildingRight->buildingLeft = building->buildingLeft;
    // The statistics and the ghost count go to checkComplete in update, which has to know what can
    // no longer be reached. Ghosts already found are not counted: three specials with one found
    // add 2.
    if (building->stats) _leftOutStats.push_back(building->stats);
    for (int id : building->specialsList)
        if (Ghost* g = GhostManager::instance().ghost(id); g && !g->found) ++_ghostsOutOfReach;
}

bool GameScreen::isLeftOut(const Building* building) const {
    return std::find(_leftOut.begin(), _leftOut.end(), building) != _leftOut.end();
}

// Can start from a building that is itself left out, since its links are kept. It steps over other
// left-out ones and gives null at the end of the row.
Building* GameScreen::nextInLevel(const Building* building, bool toLeft) const {
    for (Building* b = toLeft ? building->buildingLeft : building->buildingRight; b;
         b = toLeft ? b->buildingLeft : b->buildingRight)
        if (!isLeftOut(b)) return b;
    return nullptr;
}

// Runs `then` at once if there is no music or the piece is ready, otherwise looks again each
// frame. `waited` counts those frames, and at MAX_WAIT_FRAMES the building opens anyway.
void GameScreen::whenMusicReady(std::function<void()> then, int waited) {
    // The building opens with its music decoded: playing a piece that still decodes would hold that frame
    // for it. Asking again starts a decode when the piece is no longer kept, and does nothing otherwise.
    if (Audio::music && currentBuilding && waited == 0)
        Audio::music->prepareLongAudioID(currentBuilding->music);
    if (Audio::music && currentBuilding && waited < MAX_WAIT_FRAMES && !waitsOnWorkers() &&
        Audio::music->isLongAudioIDPreparing(currentBuilding->music)) {
        // The lambda is mutable so that `then` can be moved on to the next call instead of copied
        // every frame.
        _musicWaitTimer = after(1, [this, then = std::move(then), waited]() mutable {
            whenMusicReady(std::move(then), waited + 1);
        });
        return;
    }
    then();
}

void GameScreen::enterFinish(AbstractScreen* oldScreen) {
    PausableScreen::enterFinish(oldScreen);
    if (currentBuilding) currentBuilding->snapCameraToGhost();
    _firstIrisTimer = after(FIRST_IRIS_MS, [this] { firstIris(); });
    // Holds the iris shut until firstIris opens it, after the delay set just above.
    if (hud && hud->iris) hud->iris->setRadius(0);
}

void GameScreen::firstIris() {
    // The iris opens on a whole building only: a first load still under way opens it when it ends.
    if (isLoadingBuilding) {
        _irisWhenLoaded = true;
        return;
    }
    if (hud) hud->irisIn(ghostScreenX(), ghostScreenY());
}

void GameScreen::onLoadFirstBuilding() {
    // Must come before the firstIris call below, which would otherwise find the building still
    // loading and just raise its flag again.
    isLoadingBuilding = false;
    graphic.addChildAt(currentBuilding, 0);
    // Its fields are written in this frame's step, before the frame is drawn.
    if (hud && hud->graphic) hud->graphic->setVisible(true);
    currentBuilding->setTouchable(true);
    currentBuilding->snapCameraToGhost();
    OruGameStats::save();
    // Set when the opening delay ran out during the load. If it is not set, the timer is still to
    // come and will open the iris itself.
    if (_irisWhenLoaded) {
        _irisWhenLoaded = false;
        firstIris();
    }
}

void GameScreen::startGhost(double x, double y, double vx, double vy) {
    Ghost* g = currentGhostOf();
    if (!g) return;
    g->position.x = x;
    g->position.y = y;
    g->velocity.x = vx;
    g->velocity.y = vy;
    // The tail is gathered after the ghost has been placed, so it forms around the new position.
    g->groupTail();
    addGhost(currentBuilding, g);
}

// Runs the town ahead without waiting for real time, spread over frames so that no single frame
// does all of it. Stages run in order, each with an optional start step and a number of rounds,
// and `then` follows the last. It needs a current building, as the rounds use it without a test.
void GameScreen::warmUp(std::vector<WarmUpStage> stages, std::function<void()> then) {
    _warmUpStages = std::move(stages);
    _warmUpStage = 0;
    _warmUpRound = 0;
    _afterWarmUp = std::move(then);
    warmUpRounds();
}

void GameScreen::warmUpRounds() {
    GhostManager& ghosts = GhostManager::instance();
    // `n` counts rounds really run, so moving to the next stage costs none of the frame's share.
    // The finished test comes before the start step, so a stage of 0 rounds is skipped without its
    // start being called.
    for (int n = 0; n < WARM_UP_ROUNDS_PER_FRAME && _warmUpStage < _warmUpStages.size();) {
        WarmUpStage& stage = _warmUpStages[_warmUpStage];
        if (_warmUpRound >= stage.rounds) {
            ++_warmUpStage;
            _warmUpRound = 0;
            continue;
        }
        if (_warmUpRound == 0 && stage.start) stage.start();
        currentBuilding->update();
        if (ghosts.currentGhost) ghosts.currentGhost->update(1);
        ++_warmUpRound;
        ++n;
    }
    // Steps past stages that the loop above has just completed. Without it, a last stage ending
    // exactly on the frame's limit would delay `then` by one more timer.
    while (_warmUpStage < _warmUpStages.size() && _warmUpRound >= _warmUpStages[_warmUpStage].rounds) {
        ++_warmUpStage;
        _warmUpRound = 0;
    }
    if (_warmUpStage < _warmUpStages.size()) {
        _warmUpTimer = after(1000.0 / 60, [this] { warmUpRounds(); });
        return;
    }
    _warmUpStages.clear();
    // The callback is moved out and the stages are cleared before it runs, so it may itself call
    // warmUp without its new settings being overwritten.
    if (std::function<void()> then = std::move(_afterWarmUp)) then();
}

void GameScreen::showPause() {
    // A screen that is leaving or closing its iris shows no pause.
    if (!isRunning || (hud && hud->irisingOut)) return;
    PausableScreen::showPause();
}

void GameScreen::update() {
    if (!isRunning) return;
    KavuPlayerController::timeStep();
    OruController& c = OruController::controller();
    Ghost* ghost = currentGhostOf();
    if (!isLoadingBuilding && currentBuilding) {
        // A closing iris or a pause freezes the building, the ghosts and the building's clock. The
        // statistics and HUD below are still refreshed.
        if (!hud->irisingOut && !isPaused) {
            mark("building");
            currentBuilding->update();
            if (_vignettePlayer) _vignettePlayer->render();
            if (currentBuilding->stats)
                currentBuilding->stats->time += static_cast<uint32_t>(FrameTime::timeDiffInt());
            mark("ghosts");
            // The loop walks a copy, because a ghost's step may add to or remove from the
            // building's list, which would upset a loop over the list itself.
            _tempGhosts = currentBuilding->ghostList;
            for (Ghost* g : _tempGhosts) {
                // At 30 frames a second each ghost takes two steps a frame, which makes the same
                // 60 steps a second as at full rate. The per-building follow-up still runs once a
                // frame.
                if (OruConfig::TARGETING_30_FPS) g->update(1);
                g->update(1);
                updateGhostInBuilding(g);
            }
            mark("pauseKeys");
            // The back button doubles as pause just while the ghost is floating freely. The cast
            // gives null when there is no current action, which counts as not floating.
            const bool floating = ghost && dynamic_cast<GhostFloatingAction*>(ghost->currentAction);
            if (ControlManager::isSimpleControls) {
                if (floating && c.noOptionsAchieves() && c.back.consumeJustOff()) {
                    showPause();
                    MouseControlManager::mouseEnabled = true;
                }
            } else if (c.noHiscoresOptionsAchieves() && (c.quit.justOff() || c.pause.justOff())) {
                // Consumes the whole controller rather than one button, so whatever opened the
                // pause is not read again by the pause itself.
                c.consumeController();
                showPause();
                MouseControlManager::mouseEnabled = true;
            } else if (floating && c.noHiscoresOptionsAchieves() && c.back.consumeJustOff()) {
                showPause();
                MouseControlManager::mouseEnabled = true;
            }
        }
        mark("stats");
        updateAmbientEffects();
        updateBuildingStats();
        updateSideArrows();
        // The iris centre follows the ghost in every frame, so a closing that starts at any moment
        // closes around it.
        if (hud->iris) hud->iris->setPosition(ghostScreenX(), ghostScreenY());
        mark("hud");
        hud->setGhostsFound(OruGameStats::ghostsFound);
        if (ghost) {
            // Maps the ghost's place within the camera bounds onto the HUD's strip for this
            // building. With hudLeft 10, hudWidth 100, a left bound of -500 and a width of 1000, a
            // ghost at x = 0 is shown at 60.
            const gw::Rectangle& cb = currentBuilding->camBounds;
            hud->setGhostPos(currentBuilding->hudLeft +
                             currentBuilding->hudWidth * (ghost->position.x - cb.left()) / cb.width);
            hud->setGhost(ghost->ghostID);
            hud->setNearGhost(ghost->nearGhost != nullptr);
            // A ghost close by takes the place of the player's own in the display, so this must
            // come after the first setGhost.
            if (ghost->nearGhost) hud->setGhost(ghost->nearGhost->ghostID);
            // Gives null both when there is no hauntable and when it is of another kind, and the
            // HUD is then told there is none. The const_cast is there because the HUD takes a
            // pointer to non-const data.
            auto* haunted = dynamic_cast<HauntedObject*>(ghost->hauntable);
            hud->setHauntable(haunted ? const_cast<HauntableData*>(&haunted->hauntableData()) : nullptr);
            hud->setHaunting(ghost->haunting);
        }
        hud->update();
        // Lowered after the ghosts and the HUD have had their step, so the flag lasts until the
        // end of the frame in which it is seen.
        GhostManager::instance().isSwitchingGhost = false;
    }
    mark("pause");
    updatePause();
    mark("controls");
    ControlManager::update(true);
    // The conditions and the completion test read the whole saved state: a building still being made has
    // counted none of its objects yet.
    const bool stateBack = !_initialising;
    mark("achievements");
    if (stateBack) OruGameStats::updateAchievements();
    mark("completion");
    if (stateBack && OruGameStats::checkComplete(_leftOutStats, _ghostsOutOfReach)) {
        // Stops later updates at their first line, so the completion test cannot start the ending
        // a second time while the iris closes.
        isRunning = false;
        hud->irisOut(guarded([this] { playEnding(); }), ghostScreenX(), ghostScreenY());
    }
    if (c.cheat.justOn()) hud->irisOut(guarded([this] { playEnding(); }), ghostScreenX(), ghostScreenY());
    mark("reset");
    // Comes after the last reading of c, since it closes the frame's input.
    c.reset(FrameTime::timeDiffNum(), FrameTime::timeNum());
}

void GameScreen::updateBuildingStats() {
    if (!currentBuilding) return;
    hud->setAtmosphere(currentBuilding->stats ? currentBuilding->stats->atmosphere() : 0);
    hud->setBuilding(currentBuilding->buildingID);
}

// Starts the move to nextBuilding, and does nothing unless both buildings are set. The direction
// is noted first, while currentBuilding is still the old one. The ghost is taken out before the
// old building unloads, so it is not part of what is unloaded.
void GameScreen::switchBuildings() {
    if (!nextBuilding || !currentBuilding) return;
    _isBuildingToLeft = nextBuilding == currentBuilding->buildingLeft;
    if (Ghost* g = currentGhostOf()) removeGhost(currentBuilding, g);
    currentBuilding->removeFromParent();
    currentBuilding->unloadBuilding();
    // Kept as the way back in case neither the target nor anything past it can be loaded.
    _switchedFrom = currentBuilding;
    currentBuilding = nextBuilding;
    nextBuilding = nullptr;
    isLoadingBuilding = true;
    loadNewBuilding();
}

// Calls itself for the next candidate after each failure. Going right from A to a failing B, C is
// tried. If there is no C, the ghost returns to A with the direction turned round, so it comes in
// at A's right edge, where it left.
void GameScreen::loadNewBuilding() {
    currentBuilding->loadBuilding(guarded(std::function<void(bool)>([this](bool ok) {
        if (ok) return whenMusicReady([this] { onLoadNewBuilding(); });
        // On past it the same way, or back into the building the ghost came from.
        leaveOut(currentBuilding);
        Building* on = nextInLevel(currentBuilding, _isBuildingToLeft);
        if (!on && _switchedFrom && !isLeftOut(_switchedFrom)) {
            on = _switchedFrom;
            _isBuildingToLeft = !_isBuildingToLeft;
        }
        if (!on) return noBuildingLeft();
        currentBuilding = on;
        loadNewBuilding();
    })));
}

void GameScreen::onLoadNewBuilding() {
    isLoadingBuilding = false;
    graphic.addChildAt(currentBuilding, 0);
    Ghost* g = currentGhostOf();
    if (g) addGhost(currentBuilding, g);
    currentBuilding->setTouchable(true);
    if (auto* people = dynamic_cast<BuildingPeople*>(currentBuilding->people.get()))
        people->randomisePeoplePositions();
    const gw::Rectangle& cb = currentBuilding->camBounds;
    if (g) {
        // Height is kept but held 100 inside the bounds: with bounds from 0 to 1000, a y of 1200
        // becomes 900. The bounds must be at least 200 high, as std::clamp needs its low limit not
        // to exceed the high one. Going left the ghost enters 100 from the right edge, going right
        // 100 from the left.
        g->position.y = std::clamp(g->position.y, cb.top() + 100, cb.bottom() - 100);
        g->position.x = _isBuildingToLeft ? cb.right() - 100 : cb.left() + 100;
    }
    // Has to follow the placing of the ghost, and the iris position below depends on both.
    currentBuilding->snapCameraToGhost();
    if (hud->iris) {
        hud->iris->setPosition(ghostScreenX(), ghostScreenY());
        hud->iris->setRadius(0);
    }
    if (Audio::music)
        Audio::music->playLongAudioID(currentBuilding->music, 1, 2, 2147483647, false, _musicPos);
    OruGameStats::save();
    // The iris stays shut at radius 0 for this delay, then opens wherever the ghost is by that
    // time.
    _switchTimer = after(SWITCH_IRIS_MS, [this] {
        if (hud) hud->irisIn(ghostScreenX(), ghostScreenY());
    });
}

void GameScreen::doPlayVignette() {
    if (_vignettePlayer && _vignettePlayer->graphic) _vignettePlayer->graphic->setVisible(true);
    if (_vignettePlayer) _vignettePlayer->gotoAndPlay(1);
    // A second scare during the first restarts the full time. Without the cancel, the older timer
    // would hide the new vignette early.
    _vignetteTimeout.cancel();
    _vignetteTimeout = after(VIGNETTE_MS, [this] { stopVignette(); });
    // Picks one of nine stings. For a draw from 0 up to but not including 1 the number runs from 1
    // to 9: 0.5 gives 4.5, cut to 4, plus 1 is 5.
    const int n = 1 + static_cast<int>(Random::next() * 9);
    // The music stays lowered until stopVignette, or leaving the screen, puts it back to 1.
    if (Audio::music) Audio::music->setVolumeMod(0.3);
    if (Audio::sfx)
        Audio::sfx->playShortAudioFile("sfx/stabs/SCARE STING " + std::to_string(n) + ".mp3", 1.3);
}

void GameScreen::stopVignette() {
    if (_vignettePlayer) {
        if (_vignettePlayer->graphic) _vignettePlayer->graphic->setVisible(false);
        _vignettePlayer->gotoAndStop(1);
    }
    if (Audio::music) Audio::music->setVolumeMod(1);
}

// Stops the updates first, so no input or completion test acts while the iris closes. The change
// of screen waits until it has closed.
void GameScreen::quitToTitle() {
    isRunning = false;
    hud->irisOut(guarded([this] { gotoTitle(); }), ghostScreenX(), ghostScreenY());
}

void GameScreen::gotoTitle() {
    if (screenManager) screenManager->replaceScreen(std::make_unique<TitleScreen>());
}

void GameScreen::onUIScale() {
    if (hud && hud->graphic) hud->graphic->setScale(OruGameStats::uiScale());
}

// The voices are stopped here directly because showPause may decline, for instance while the iris
// is closing. The mouse is enabled in either case.
void GameScreen::onDeactivate() {
    PausableScreen::onDeactivate();
    if (currentBuilding)
        if (auto* people = dynamic_cast<BuildingPeople*>(currentBuilding->people.get())) people->stopVoices();
    showPause();
    MouseControlManager::mouseEnabled = true;
}

void GameScreen::exitStart(AbstractScreen* newScreen) {
    PausableScreen::exitStart(newScreen);
    // The hook is released at the start of the exit, and _running is cleared with it so that the
    // destructor leaves alone whatever the next screen installs.
    if (_running) playVignette = nullptr;
    _running = false;
    if (Audio::music) Audio::music->setVolumeMod(1);
    if (Audio::ambient) Audio::ambient->fadeOutAndStopLongAudio(2);
    OruGameStats::calcScore();
    if (ControlManager::kavuControlDisplay) ControlManager::kavuControlDisplay->clear();
    unregisterDebugKeys();
}

void GameScreen::exitFinish(AbstractScreen* newScreen) {
    PausableScreen::exitFinish(newScreen);
    // Stops the pending steps before the things they use are taken apart below.
    _vignetteTimeout.cancel();
    _firstIrisTimer.cancel();
    _switchTimer.cancel();
    _initTimer.cancel();
    _musicWaitTimer.cancel();
    _titleTimer.cancel();
    if (Audio::music) Audio::music->setVolumeMod(1);
    for (const char* atlas : {"skygroundsigns", "peopleghosts", "hud"})
        TextureManager::destroyAtlas(atlas);
    // These pointers are shared by all buildings and outlive the screen, so they are cleared by
    // hand along with the level's atlases.
    Building::signLeft = nullptr;
    Building::signRight = nullptr;
    _backdrop.drop();
    if (hud) {
        hud->destroy();
        hud.reset();
    }
    if (_vignettePlayer) {
        _vignettePlayer->destroy();
        _vignettePlayer.reset();
    }
    // Plain pointers that do not own the buildings. They are cleared so that nothing reached
    // through this screen after the exit can follow them.
    currentBuilding = nullptr;
    nextBuilding = nullptr;
    _switchedFrom = nullptr;
    _leftOut.clear();
    _leftOutStats.clear();
    _ghostsOutOfReach = 0;
    _buildingsToInit.clear();
    _afterInit = nullptr;
    _initialising = _firstLoadWanted = _irisWhenLoaded = false;
    while (graphic.numChildren() > 0)
        graphic.removeChildAt(0);
}

namespace {

// The tiled picture that "p" writes of each building.
struct SnapshotRow {
    int buildingID, nx, ny;
    double scale, offX, offY;
    const char* name;
};

// One row for each building that can be written out, found by its ID in onHitP. A building without
// a row produces no picture.
constexpr SnapshotRow SNAPSHOTS[] = {
    {Building::BUILDING_MUSEUM, 5, 6, 2.4, -500, 1300, "museum"},
    {Building::BUILDING_HOSPITAL, 5, 5, 2.4, 0, 1000, "hospital"},
    {Building::BUILDING_CLOCK, 4, 5, 2.4, 0, 1900, "clock"},
    {Building::BUILDING_THEATRE, 6, 7, 2.4, 0, -300, "theatre"},
    {Building::BUILDING_SHIP, 6, 5, 2.4, 0, 300, "ship"},
    {Building::BUILDING_STORE, 5, 5, 2.4, 0, 1000, "store"},
    {Building::BUILDING_MANSION, 5, 5, 2.4, 0, 1000, "mansion"},
};

} // namespace

// Clears earlier registrations first, so calling it twice does not make a key fire twice.
void GameScreen::registerDebugKeys() {
    unregisterDebugKeys();
    const std::pair<const char*, void (GameScreen::*)()> keys[] = {
        {"1", &GameScreen::onHit1}, {"2", &GameScreen::onHit2}, {"3", &GameScreen::onHit3},
        {"4", &GameScreen::onHit4}, {"5", &GameScreen::onHit5}, {"6", &GameScreen::onHit6},
        {"0", &GameScreen::onHit0}, {"p", &GameScreen::onHitP},
    };
    for (const auto& [key, hit] : keys) {
        // Not swallowed: the key goes on to whatever control it drives.
        KeyPressListener listener = makeKeyPressListener([this, hit = hit] { (this->*hit)(); });
        KeyboardControlManager::registerKeyPress(key, listener);
        // The listener is kept with its key because unregisterKeyPress has to be given the same
        // one again.
        _debugKeys.emplace_back(key, std::move(listener));
    }
}

void GameScreen::unregisterDebugKeys() {
    for (const auto& [key, listener] : _debugKeys)
        KeyboardControlManager::unregisterKeyPress(key, listener);
    _debugKeys.clear();
}

void GameScreen::testHaunt(int state) {
    // Only the building in play has hauntables to show; one that is loading has none drawn yet.
    if (!currentBuilding || isLoadingBuilding) return;
    // The cast skips a building whose hauntables are absent or of another type.
    if (auto* hauntables = dynamic_cast<BuildingHauntables*>(currentBuilding->hauntables.get()))
        hauntables->testHaunt(state);
}

void GameScreen::onHitP() {
    if (!currentBuilding || isLoadingBuilding) return;
    // The HUD is hidden for the snapshot and shown again afterwards. The screen may have none, so
    // both steps test the pointer.
    gw::MeshBatch* hudGraphic = hud ? hud->graphic : nullptr;
    if (hudGraphic) hudGraphic->setVisible(false);
    for (const SnapshotRow& r : SNAPSHOTS)
        if (r.buildingID == currentBuilding->buildingID)
            currentBuilding->takeSnapshot(r.nx, r.ny, r.scale, r.offX, r.offY, r.name);
    if (hudGraphic) hudGraphic->setVisible(true);
}
