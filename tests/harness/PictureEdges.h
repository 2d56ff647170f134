#pragma once

#include "platform/display/RgbaImage.h"

#include <cstddef>
#include <cstdint>

// The share of a picture's edge pixels that are pure black, the clear colour: where it shows at the window's
// edges, neither sky nor ground reaches.
inline double blackAtEdges(const gw::RgbaImage& img) {
    int black = 0, seen = 0;
    auto at = [&](int x, int y) {
        const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
        ++seen;
        if (p[0] < 4 && p[1] < 4 && p[2] < 4) ++black;
    };
    for (int y = 0; y < img.height; y += 4) {
        at(0, y);
        at(img.width - 1, y);
    }
    for (int x = 0; x < img.width; x += 4) {
        at(x, 0);
        at(x, img.height - 1);
    }
    return seen ? double(black) / seen : 1.0;
}
