#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"

#include <cstddef>

namespace gw {

class Renderer;

// The GPU display framework of the running application: a root sprite drawn after every frame into the
// runtime's window, with an overlay sprite drawn above it, and the pointer position in stage pixels.
class GpuLayer {
public:
    // Needs the runtime's GL context; false, with one log line, without it.
    static bool start();
    static void stop();
    static bool started();

    static Sprite& root();
    static Sprite& overlay();
    static Renderer* renderer();
    // Draws both layers now (the runtime's frame does this by itself once started).
    static void render();
    // What the last drawing of both layers sent.
    static int drawCalls();
    static size_t quadsDrawn();

    // The last pointer position that the stage reported, in stage pixels.
    static Point mousePosition();
    static void setMousePosition(Point p);
    // The pointer in an object's own space.
    static Point mouseIn(const DisplayObject& object);

    static uint32_t clearColor();
    static void setClearColor(uint32_t rgba);
};

} // namespace gw
