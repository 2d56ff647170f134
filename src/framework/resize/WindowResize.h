#pragma once

#include "platform/runtime/Stage.h"
#include "platform/signal/Signal.h"

#include <vector>

// Keeps desktop windows' client areas at one aspect ratio while the user drags their borders. SDL tells us of
// a drag only after the window has taken the new size, so the handler corrects the size afterwards instead of
// replacing the runtime's resize beforehand.
class WindowResize {
public:
    static inline double aspectRatio = 16.0 / 9.0;

    static void addWindow(gw::NativeWindow* window, gw::Stage* stage, double aspectRatio = -1);
    static void reset();

    // One drag of a window border (before and after are whole-window bounds).
    static void onWindowResizing(gw::NativeWindow& window, gw::Stage& stage, gw::WindowResizingEvent& e);

private:
    static inline bool _resizing = false;
    static std::vector<gw::ScopedConnection>& listeners();
};
