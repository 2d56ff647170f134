/*
 * Corrects a window's size after a border drag so that the client area keeps aspectRatio. The
 * handler applies the dragged side, reads the resulting client size from the stage and derives the
 * other side from it. All windows share one ratio and one re-entry flag.
 */
#include "framework/resize/WindowResize.h"

#include <cmath>

std::vector<gw::ScopedConnection>& WindowResize::listeners() {
    static std::vector<gw::ScopedConnection> l;
    return l;
}

void WindowResize::addWindow(gw::NativeWindow* window, gw::Stage* stage, double ratio) {
    if (window && stage) {
        listeners().emplace_back(window->resizing.add(
            [window, stage](gw::WindowResizingEvent& e) { onWindowResizing(*window, *stage, e); }));
    }
    // Zero or less, the default included, keeps the current ratio; a positive one also applies to
    // windows added earlier.
    if (ratio > 0) aspectRatio = ratio;
}

void WindowResize::reset() {
    listeners().clear();
    aspectRatio = 16.0 / 9.0;
    _resizing = false;
}

void WindowResize::onWindowResizing(gw::NativeWindow& window, gw::Stage& stage, gw::WindowResizingEvent& e) {
    e.preventDefault();
    // The setBounds calls below can raise this event again; the flag keeps the handler from
    // nesting.
    if (_resizing) return;
    _resizing = true;
    const gw::WindowBounds& before = e.before;
    const gw::WindowBounds& after = e.after;
    gw::WindowBounds b = window.bounds();
    // If both sides changed, the width decides and the height follows.
    if (after.width != before.width) {
        b.width = after.width;
        window.setBounds(b);
        // The frame's height is what the proposed window has beyond the client area.
        int frameHeight = after.height - stage.stageHeight();
        // At 16:9, a client width of 1280 gives 720, and a frame of 30 makes the window 750 high.
        b.height = static_cast<int>(std::lround(stage.stageWidth() / aspectRatio)) + frameHeight;
    } else if (after.height != before.height) {
        b.height = after.height;
        window.setBounds(b);
        int frameWidth = after.width - stage.stageWidth();
        b.width = static_cast<int>(std::lround(stage.stageHeight() * aspectRatio)) + frameWidth;
    }
    b.x = after.x;
    b.y = after.y;
    window.setBounds(b);
    _resizing = false;
}
