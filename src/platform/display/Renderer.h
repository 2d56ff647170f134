#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/RgbaImage.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace gw {

class ConcreteTexture;
class DisplayObject;

// Draws display trees with OpenGL 3.3 core. Consecutive quads that share texture, blend mode and program go
// out in one draw call; masks go through the stencil buffer and filters through off-screen passes.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL 3.3 core context; false, with one log line, when there is none or it lacks what
    // the renderer needs.
    bool init();
    bool ready() const;
    // Frees the GL objects while the context is still current.
    void dispose();

    // Draws the tree of root into the current default framebuffer of width × height pixels, its base space
    // mapped 1:1 onto the pixels, after clearing to clearRgba (0xRRGGBBAA); without a colour it draws over
    // what is there.
    void renderFrame(DisplayObject& root, int width, int height,
                     std::optional<uint32_t> clearRgba = 0x000000FFu);

    // Draws one object off-screen with its placement in its base's space (ancestors' alpha, filters and
    // masks left out) and reads back the area of that space, scale pixels per unit. Straight alpha, rows from
    // the top. Nothing when the renderer is not ready or the area is empty.
    std::optional<RgbaImage> drawToImage(DisplayObject& object, const Rectangle& area, double scale = 1,
                                         uint32_t clearRgba = 0);
    // The same over the object's bounds.
    std::optional<RgbaImage> drawToImage(DisplayObject& object, double scale = 1);
    // Draws the picture of drawToImage into a texture of its own that stays on the GPU (premultiplied, scale
    // pixels per point, drawn pixel for pixel). Nothing when the renderer is not ready or the area is empty.
    std::shared_ptr<ConcreteTexture> drawToTexture(DisplayObject& object, const Rectangle& area,
                                                   double scale = 1, uint32_t clearRgba = 0);

    // Draw calls of the last renderFrame or drawToImage, masks' and filters' passes included.
    int drawCalls() const;
    // Quads sent in the last renderFrame or drawToImage.
    size_t quadsDrawn() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace gw
