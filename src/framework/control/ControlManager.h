#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gw {
class Stage;
}
class ControllerFeature;
class ControlDisplayMap;
class IControlDisplay;

// The static hub of input: notices which kind of device was used last, switches the current icon map and the
// simple-controls flag to match, eats the press that switches (when asked to) and refreshes the icon
// displays.
class ControlManager {
public:
    static const ControlDisplayMap* controlDisplayMap;
    static const ControlDisplayMap* controlDisplayMapMouse;
    static const ControlDisplayMap* controlDisplayMapKeyboard;
    static const ControlDisplayMap* controlDisplayMapGameInput;
    static const ControlDisplayMap* controlDisplayMapForced;
    static std::vector<const ControlDisplayMap*> controlDisplayMapsBanned;

    static bool eatControlSwitch;
    static bool isSimpleControls;
    static bool isMouseSimpleControls;
    static bool isKeyboardSimpleControls;
    static bool isGamepadSimpleControls;
    static bool lockToGamePad;

    static std::unique_ptr<IControlDisplay> kavuControlDisplay;
    static std::unique_ptr<IControlDisplay> overlayControlDisplay;

    static int64_t lastInputTime;
    static int64_t timeSinceLastInput();
    static gw::Signal<> onSwitchControlDisplayMap;

    // Starts the mouse, keyboard and game-controller managers, in that order, so the keyboard's key listeners
    // hear a key before the game-controller layer does.
    static void init(gw::Stage* stage, bool mouse, bool keyboard, bool gameInput);

    // An input of that kind was used. True: the caller must not pass it on (it switched the map and switches
    // are eaten).
    static bool onUseMouse();
    static bool onUseKeyboard();
    static bool onUseGameInput(const ControlDisplayMap* newControlMap = nullptr);

    static void update(bool forceDisplayUpdate = false);
    // The icon frame of a control under the current map, 0 for none.
    static int getFeatureFrame(const ControllerFeature& feature);

    // Back to the start state; also resets the three input managers.
    static void reset();

private:
    enum class Kind { Mouse, Keyboard, GameInput };
    static bool onUse(Kind kind, const ControlDisplayMap* candidate);
};
