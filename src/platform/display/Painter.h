#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"

#include <cstdint>

namespace gw {

class ConcreteTexture;
class DisplayObject;

// One corner as the renderer takes it: position in the object's space, root texture coordinates and
// premultiplied colour (0xAABBGGRR in memory order r, g, b, a).
struct BatchVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

// What display objects draw into. The renderer implements it; objects never touch GL themselves.
class Painter {
public:
    virtual ~Painter() = default;
    // Draws a child with its own placement, alpha, blend mode, filter and mask.
    virtual void drawObject(DisplayObject& object) = 0;
    // Quads of four vertices each (corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) in the
    // space of the object being drawn, under its blend mode, with the object's alpha applied on top.
    virtual void drawQuads(const BatchVertex* vertices, size_t quads, ConcreteTexture* texture,
                           BlendMode mode = BlendMode::Auto) = 0;
};

} // namespace gw
