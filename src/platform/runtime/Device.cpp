/*
 * Holds device settings in one shared state and passes the idle and touch modes on to SDL. The
 * setters log and ignore unknown modes, leaving the previous one in force.
 */
#include "platform/runtime/Device.h"

#include "platform/runtime/Log.h"

#include <SDL.h>

#include <cstdlib>

namespace gw {

namespace {
struct DeviceState {
    std::optional<std::string> touchScreenType;
    std::string idleMode = "normal";
    std::string multitouchMode = "touchPoint";
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

void applyIdleMode() {
    // Without SDL's video subsystem the mode is only remembered; it takes effect at the next call
    // made once video is running.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (state().idleMode == "keepAwake")
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
} // namespace

// A type set in code wins, then a non-empty environment variable, then "finger". Setting nullopt
// brings the later two back into play.
std::string Device::touchScreenType() {
    if (state().touchScreenType) return *state().touchScreenType;
    if (const char* env = std::getenv("GLOOMWICK_TOUCHSCREEN"); env && *env) return env;
    return "finger";
}

void Device::setTouchScreenType(std::optional<std::string> type) {
    state().touchScreenType = std::move(type);
}

void Device::setSystemIdleMode(std::string_view mode) {
    if (mode != "normal" && mode != "keepAwake") {
        logLine("[Device.setSystemIdleMode] unknown mode " + std::string(mode));
        return;
    }
    state().idleMode = mode;
    applyIdleMode();
}

std::string Device::systemIdleMode() {
    return state().idleMode;
}

void Device::setMultitouchInputMode(std::string_view mode) {
    if (mode != "touchPoint" && mode != "none") {
        logLine("[Device.setMultitouchInputMode] unknown mode " + std::string(mode));
        return;
    }
    state().multitouchMode = mode;
    // SDL turns a finger into mouse events itself while this hint is on.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, mode == "touchPoint" ? "1" : "0");
}

std::string Device::multitouchInputMode() {
    return state().multitouchMode;
}

void Device::reset() {
    state() = DeviceState{};
    // Comes after the state is replaced, so the screen saver is allowed again under "normal".
    applyIdleMode();
}

} // namespace gw
