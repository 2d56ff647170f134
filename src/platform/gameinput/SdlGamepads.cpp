/*
 * Feeds SDL's game controllers into GameInput. start opens the pads already plugged in and hooks
 * into the runtime's events; from then on onEvent opens and closes pads as they come and go and
 * translates their buttons and axes. The pads map ties SDL's instance id to the opened controller
 * and to the id GameInput gave it, so that each event is passed on under the right device. stop
 * takes all this down, after which start can run again.
 */
#include "platform/gameinput/SdlGamepads.h"

#include "platform/gameinput/GameInput.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <SDL.h>

#include <map>
#include <string>

namespace gw::sdlgamepads {

namespace {

// Has no destructor to close the controller: whoever removes a Pad from the map, close or stop,
// must do it. deviceId is GameInput's id, not one of SDL's.
struct Pad {
    SDL_GameController* controller = nullptr;
    int deviceId = 0;
};

struct SdlState {
    bool started = false;
    // Keyed by instance id, which stays the same while a device is connected; SDL's device indices
    // shift as others come and go.
    std::map<SDL_JoystickID, Pad> pads;
    ScopedConnection hook;
};

SdlState& sdl() {
    static SdlState s;
    return s;
}

GamepadFamily familyOf(SDL_GameController* gc) {
    switch (SDL_GameControllerGetType(gc)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return GamepadFamily::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
        return GamepadFamily::PS3;
    case SDL_CONTROLLER_TYPE_PS4:
    // A PS5 pad takes the PS4 names, such as meta_options for Start.
    case SDL_CONTROLLER_TYPE_PS5:
        return GamepadFamily::PS4;
    // Switch pads and types SDL does not recognise end up here, so a pad from SDL always has a
    // family and a kind text.
    default:
        return GamepadFamily::Generic;
    }
}

std::optional<GamepadButton> buttonOf(Uint8 b) {
    switch (static_cast<SDL_GameControllerButton>(b)) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_MISC1:
        return GamepadButton::Misc;
    case SDL_CONTROLLER_BUTTON_TOUCHPAD:
        return GamepadButton::Touchpad;
    default:
        return std::nullopt; // the paddles have no control id
    }
}

std::optional<GamepadAxis> axisOf(Uint8 a) {
    switch (static_cast<SDL_GameControllerAxis>(a)) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return GamepadAxis::RightTrigger;
    default:
        return std::nullopt;
    }
}

// The same pad can be announced twice, by the loop in start and by the added event SDL queues for
// pads present at initialisation. The check against the map keeps the second from connecting it
// again.
void open(int deviceIndex) {
    auto& s = sdl();
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0 || s.pads.count(instance)) return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        logLine(std::string("[GameInput.open] ") + SDL_GetError());
        return;
    }
    // SDL may return null here, which a std::string cannot be built from.
    const char* name = SDL_GameControllerName(gc);
    int id = GameInput::connect(name ? name : "", familyOf(gc));
    s.pads[instance] = Pad{gc, id};
}

void close(SDL_JoystickID instance) {
    auto& s = sdl();
    auto it = s.pads.find(instance);
    if (it == s.pads.end()) return;
    // Copied and erased before GameInput::disconnect runs its listeners: one that calls
    // GameInput::reset gets to stop, which would otherwise close this controller a second time.
    Pad pad = it->second;
    s.pads.erase(it);
    SDL_GameControllerClose(pad.controller);
    GameInput::disconnect(pad.deviceId);
}

// Gives 0 for an instance that is not open; GameInput has no device 0 and ignores the call.
int deviceOf(SDL_JoystickID instance) {
    auto it = sdl().pads.find(instance);
    return it == sdl().pads.end() ? 0 : it->second.deviceId;
}

void onEvent(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here which is a device index, but in the removed event below it is an instance id; the
        // two cannot be swapped.
        open(ev.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(ev.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Press and release share this branch, as the event's state tells them apart.
        if (auto b = buttonOf(ev.cbutton.button))
            GameInput::setButton(deviceOf(ev.cbutton.which), *b, ev.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Triggers run from 0 to 32767 and so give 0 to 1. A stick at 16384 gives about 0.5; one
        // at 3000 gives about 0.09, which setAxis turns into 0.
        if (auto a = axisOf(ev.caxis.axis))
            GameInput::setAxis(deviceOf(ev.caxis.which), *a, static_cast<double>(ev.caxis.value) / 32767.0);
        break;
    default:
        break;
    }
}

} // namespace

bool start() {
    auto& s = sdl();
    if (s.started) return true;
    // Face buttons by position, so a Nintendo-style pad's bottom button is "action_down" like everyone's.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logLine(std::string("[GameInput.start] no game controller support: ") + SDL_GetError());
        return false;
    }
    s.started = true;
    s.hook = Runtime::addEventHook(onEvent);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Joysticks for which SDL has no controller mapping are passed over.
        if (SDL_IsGameController(i)) open(i);
    }
    return true;
}

void stop() {
    auto& s = sdl();
    if (!s.started) return;
    // Keeps events still in the queue from reaching open or close once the subsystem is gone.
    s.hook.disconnect();
    // Closed while the subsystem is still up. GameInput is not told here; its reset, which calls
    // this, clears the device list itself.
    for (auto& [instance, pad] : s.pads)
        SDL_GameControllerClose(pad.controller);
    s.pads.clear();
    // SDL counts these calls, so this must match the single SDL_InitSubSystem in start; the
    // started flag keeps the two paired.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    s.started = false;
}

} // namespace gw::sdlgamepads
