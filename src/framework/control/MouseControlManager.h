#pragma once

#include "platform/signal/Signal.h"

namespace gw {
class Stage;
}

// Turns mouse (and touch, which the runtime also reports as mouse events) use into a switch to the mouse map,
// shows or hides the system cursor, and tells the click areas whether the mouse is the active input (until a
// key or pad is used, or the stage is resized under the pointer).
class MouseControlManager {
public:
    static bool mouseEnabled;
    static bool mouseActive() { return _mouseActive; }

    static void init(gw::Stage* stage);
    static void onUseKeyboard();
    static void onUseGameInput();
    static void update();
    static void reset();

private:
    static void onMouse();
    static void showCursor(bool visible);

    static bool _mouseActive;
    static gw::Stage* _stage;
    static gw::ScopedConnection _move, _down, _up, _resize;
};
