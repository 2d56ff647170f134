/*
 * Keeps the stage's state and tells listeners or the window hooks when it changes. The runtime
 * feeds in size and activation, while display state and cursor requests go out through the two
 * hooks when these are set.
 */
#include "platform/runtime/Stage.h"

#include "platform/runtime/Log.h"

namespace gw {

// Set by the runtime when a window exists; without one the stage answers display-state changes itself.
void (*stageDisplayStateHook)(DisplayState) = nullptr;
void (*stageCursorHook)(bool) = nullptr;

void Stage::setDisplayState(DisplayState state) {
    if (state == _displayState) return;
    // With a hook, _displayState is not assigned here but through setDisplayStateReported(), so
    // displayState() may still give the old state.
    if (stageDisplayStateHook) {
        stageDisplayStateHook(state);
    } else {
        _displayState = state;
    }
}

void Stage::showCursor(bool visible) {
    _cursorVisible = visible;
    if (stageCursorHook) stageCursorHook(visible);
}

void Stage::setSize(int width, int height, bool notify) {
    _width = width;
    _height = height;
    if (notify) resize.dispatch();
}

void Stage::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    if (active) {
        activate.dispatch();
    } else {
        deactivate.dispatch();
    }
}

// Size, DPI, display state and native window stay as they are. The two flags are set directly, so
// no signal or cursor hook fires.
void Stage::reset() {
    resize.removeAll();
    activate.removeAll();
    deactivate.removeAll();
    enterFrame.removeAll();
    for (auto* c : {&keyDown, &keyUp})
        c->removeAll();
    for (auto* c : {&mouseDown, &mouseMove, &mouseUp, &mouseWheel})
        c->removeAll();
    for (auto* c : {&touchBegin, &touchMove, &touchEnd})
        c->removeAll();
    _active = true;
    _cursorVisible = true;
}

} // namespace gw
