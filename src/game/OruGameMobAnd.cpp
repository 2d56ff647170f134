/*
 * Sets up controls and assets for the Android application on top of the shared mobile class. The
 * control setup chooses between three cases from two facts, whether the device has a touch screen
 * and whether a controller is connected, and writes the result into static settings that the
 * control framework shares.
 */
#include "game/OruGameMobAnd.h"

#include "framework/control/ControlManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/kavu/control/KavuClick.h"
#include "game/BuildProfile.h"
#include "game/town/pause/PauseOverlay.h"
#include "platform/runtime/Device.h"

using Map = ControlDisplayMap;

OruGameMobAnd::OruGameMobAnd(bool startsFullScreen)
    : OruGameMobAnd(BuildProfile::ANDROID, startsFullScreen) {}

// Lets a derived build pass its own profile; the public constructor delegates here with the plain
// Android one.
OruGameMobAnd::OruGameMobAnd(const BuildProfile& profile, bool startsFullScreen)
    : OruGameMob(profile, startsFullScreen) {}

void OruGameMobAnd::setupControls() {
    // The base setup has to run first, so that the assignments below have the last word.
    OruGameMob::setupControls();
    ControlManager::eatControlSwitch = false;
    KavuClick::touchMode = true;
    const bool controller = GameInputControlManager::areDevicesFound();
    if (gw::Device::touchScreenType() == "none") {
        // The remote's OK and back buttons alone, until a controller is used.
        ControlManager::isSimpleControls = !controller;
        ControlManager::isMouseSimpleControls = true;
        ControlManager::isKeyboardSimpleControls = true;
        ControlManager::isGamepadSimpleControls = false;
        // Without a controller the remote's icons show first, while the game-input map below
        // already names the pad's.
        ControlManager::controlDisplayMap = controller ? &Map::MAP_GAMEPAD : &Map::MAP_TV_REMOTE;
        ControlManager::controlDisplayMapMouse = nullptr;
        ControlManager::controlDisplayMapKeyboard = &Map::MAP_TV_REMOTE;
        ControlManager::controlDisplayMapGameInput = &Map::MAP_GAMEPAD;
        PauseOverlay::uiScaleOptionEnabed = true;
        ControlManager::lockToGamePad = true;
    } else if (controller) {
        // With a touch screen only the displayed map changes, and only if a controller is found;
        // otherwise the base class's choice stays.
        ControlManager::controlDisplayMap = &Map::MAP_GAMEPAD;
    }
}

void OruGameMobAnd::setupAssets() {
    profile().applyAssets();
    // The asset step moves the setup on itself, once the profile has been applied.
    nextStep();
}
