/*
 * Puts the game's own process-wide state back to its start, so that one test's run does not leak
 * into the next.
 */
#include "harness/GameReset.h"

#include "framework/control/ControlManager.h"
#include "framework/control/display/IControlDisplay.h"
#include "framework/maths/Vector2D.h"
#include "framework/resize/WindowResize.h"
#include "framework/save/SaveManager.h"
#include "game/controls/OruController.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/AbstractPauseOverlay.h"
#include "game/screens/PausableScreen.h"
#include "game/town/buildings/Building.h"
#include "game/town/ghosts/GhostManager.h"
#include "game/town/hud/Iris.h"
#include "game/town/pause/PauseOverlay.h"

// Leaves the building makers and the pause factory null, so a test that needs one must install it
// after this call.
void resetGameState() {
    // The roster outlives the application; unloaded first, so that the next game's reset loads its ghosts.
    GhostManager::instance().unload();
    // Comes after the unload above, which still needs the ghosts to be there.
    GhostManager::instance().destroyGhosts();
    OruConfig::resetDefaults();
    OruGameStats::resetRun();
    ControlManager::reset();
    ControlManager::kavuControlDisplay.reset();
    OruController::controller().reset(0, 0);
    SaveManager::reset();
    WindowResize::reset();
    PausableScreen::reset();
    Iris::instance.reset();
    // The part makers the application installs.
    Building::makePhysics = Building::makeHauntables = Building::makePeople = nullptr;
    Building::makeSpecials = Building::makeAnimals = nullptr;
    // The options start switched off except quitting, which starts on, so a test that changed any
    // of them is undone here.
    AbstractPauseOverlay::windowedOptionEnabed = false;
    AbstractPauseOverlay::controlsOptionEnabed = false;
    AbstractPauseOverlay::quitGameEnabled = true;
    PauseOverlay::uiScaleOptionEnabed = false;
    AbstractPauseOverlay::factory = nullptr;
}
