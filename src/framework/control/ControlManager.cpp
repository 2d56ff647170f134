/*
 * Routes mouse, keyboard and game-controller use through onUse, which picks the icon map and the
 * simple-controls flag and stamps the time. Candidates come from the per-device map pointers or
 * the caller; a forced map overrides them, and a ban rules either out. When the map changes,
 * listeners of onSwitchControlDisplayMap hear it and the caller learns whether to drop the input.
 * getFeatureFrame turns the current map and a control into an icon frame. The state is static, so
 * it lasts until reset puts it back.
 */
#include "framework/control/ControlManager.h"

#include "framework/control/ControllerFeature.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/KeyboardControlManager.h"
#include "framework/control/MouseControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "framework/control/display/IControlDisplay.h"
#include "platform/runtime/Clock.h"

#include <algorithm>

// The map pointers are borrowed: nothing here deletes them, so a map must live as long as it is
// set. Null means no map.
const ControlDisplayMap* ControlManager::controlDisplayMap = nullptr;
const ControlDisplayMap* ControlManager::controlDisplayMapMouse = nullptr;
const ControlDisplayMap* ControlManager::controlDisplayMapKeyboard = nullptr;
const ControlDisplayMap* ControlManager::controlDisplayMapGameInput = nullptr;
const ControlDisplayMap* ControlManager::controlDisplayMapForced = nullptr;
std::vector<const ControlDisplayMap*> ControlManager::controlDisplayMapsBanned;
bool ControlManager::eatControlSwitch = true;
bool ControlManager::isSimpleControls = false;
bool ControlManager::isMouseSimpleControls = false;
bool ControlManager::isKeyboardSimpleControls = false;
bool ControlManager::isGamepadSimpleControls = false;
bool ControlManager::lockToGamePad = false;
std::unique_ptr<IControlDisplay> ControlManager::kavuControlDisplay;
std::unique_ptr<IControlDisplay> ControlManager::overlayControlDisplay;
int64_t ControlManager::lastInputTime = 0;
gw::Signal<> ControlManager::onSwitchControlDisplayMap;

namespace {
bool banned(const ControlDisplayMap* map) {
    auto& list = ControlManager::controlDisplayMapsBanned;
    return std::find(list.begin(), list.end(), map) != list.end();
}
} // namespace

int64_t ControlManager::timeSinceLastInput() {
    return gw::Clock::now() - lastInputTime;
}

void ControlManager::init(gw::Stage* stage, bool mouse, bool keyboard, bool gameInput) {
    if (mouse) MouseControlManager::init(stage);
    if (keyboard) KeyboardControlManager::init(stage);
    if (gameInput) GameInputControlManager::init(stage);
}

bool ControlManager::onUse(Kind kind, const ControlDisplayMap* candidate) {
    const ControlDisplayMap* before = controlDisplayMap;
    // While locked with a device present, mouse and keyboard use changes nothing, not even
    // lastInputTime, and false lets the caller pass the input on.
    if (kind != Kind::GameInput && lockToGamePad && GameInputControlManager::areDevicesFound()) return false;
    // A null or banned candidate leaves the current map as it was, so a ban does not remove a map
    // already showing.
    if (candidate && !banned(candidate)) controlDisplayMap = candidate;
    // A forced map takes effect here, at the next accepted input, not when it is set. Once it is
    // current, changing devices no longer counts as a switch.
    if (controlDisplayMapForced && !banned(controlDisplayMapForced))
        controlDisplayMap = controlDisplayMapForced;
    // The flag follows the device even when the map is forced or banned.
    switch (kind) {
    case Kind::Mouse:
        isSimpleControls = isMouseSimpleControls;
        break;
    case Kind::Keyboard:
        isSimpleControls = isKeyboardSimpleControls;
        break;
    case Kind::GameInput:
        isSimpleControls = isGamepadSimpleControls;
        break;
    }
    lastInputTime = gw::Clock::now();
    bool switched = controlDisplayMap != before;
    // Sent after the map, flag and time are set, so listeners read the new state.
    if (switched) onSwitchControlDisplayMap.dispatch();
    if (kind == Kind::Keyboard) MouseControlManager::onUseKeyboard();
    if (kind == Kind::GameInput) MouseControlManager::onUseGameInput();
    // With only the keyboard map set, the first key after a reset moves the map from null to it
    // and is eaten; the next key finds no change and passes.
    return switched && eatControlSwitch;
}

bool ControlManager::onUseMouse() {
    return onUse(Kind::Mouse, controlDisplayMapMouse);
}
bool ControlManager::onUseKeyboard() {
    return onUse(Kind::Keyboard, controlDisplayMapKeyboard);
}
bool ControlManager::onUseGameInput(const ControlDisplayMap* newControlMap) {
    return onUse(Kind::GameInput, newControlMap ? newControlMap : controlDisplayMapGameInput);
}

void ControlManager::update(bool forceDisplayUpdate) {
    MouseControlManager::update();
    if (kavuControlDisplay) kavuControlDisplay->update(forceDisplayUpdate);
    if (overlayControlDisplay) overlayControlDisplay->update(forceDisplayUpdate);
}

int ControlManager::getFeatureFrame(const ControllerFeature& feature) {
    const ControlDisplayMap* map = controlDisplayMap;
    if (!map) return 0;
    std::string name;
    // Maps are told apart by address, so a map that is none of these constants leaves the name
    // empty and gives frame 0.
    if (map == &ControlDisplayMap::MAP_KEYBOARD) {
        name = KeyboardControlManager::getKey(feature);
    } else if (map == &ControlDisplayMap::MAP_TOUCH) {
        name = "mouse";
    } else if (map == &ControlDisplayMap::MAP_GAMEPAD || map == &ControlDisplayMap::MAP_XBOX ||
               map == &ControlDisplayMap::MAP_PLAYSTATION) {
        name = GameInputControlManager::getControl(feature).value_or("");
    } else if (map == &ControlDisplayMap::MAP_TV_REMOTE) {
        name = feature.simpleType;
    }
    return name.empty() ? 0 : map->frame(name);
}

void ControlManager::reset() {
    // Set directly, so listeners hear of no switch; they are removed below.
    controlDisplayMap = nullptr;
    controlDisplayMapMouse = nullptr;
    controlDisplayMapKeyboard = nullptr;
    controlDisplayMapGameInput = nullptr;
    controlDisplayMapForced = nullptr;
    controlDisplayMapsBanned.clear();
    eatControlSwitch = true;
    isSimpleControls = false;
    isMouseSimpleControls = false;
    isKeyboardSimpleControls = false;
    isGamepadSimpleControls = false;
    lockToGamePad = false;
    kavuControlDisplay.reset();
    overlayControlDisplay.reset();
    lastInputTime = 0;
    onSwitchControlDisplayMap.removeAll();
    MouseControlManager::reset();
    KeyboardControlManager::reset();
    GameInputControlManager::reset();
}
