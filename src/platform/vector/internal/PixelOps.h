#pragma once

#include "platform/vector/ColorTransform.h"

#include <cstdint>

namespace gw::vector {

// Premultiplied 0xAARRGGBB pixels; `stride` counts pixels.
struct PixelView {
    uint32_t* data;
    int width;
    int height;
    int stride;
    uint32_t* row(int y) const { return data + static_cast<int64_t>(y) * stride; }
};

// The radius of each of three box passes that spreads an edge over `blur` pixels (half of it each way).
int boxRadius(double blur);

void blurPixels(PixelView px, int rx, int ry);
// An outer glow: the coverage blurred, scaled by strength, in `rgb` at `alpha`, under the pixels.
void glowPixels(PixelView px, int rx, int ry, uint32_t rgb, double alpha, double strength);
// Fully transparent pixels stay transparent.
void transformPixels(PixelView px, const ColorTransform& ct);

} // namespace gw::vector
