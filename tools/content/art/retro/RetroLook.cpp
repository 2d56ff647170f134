#include "content/art/retro/RetroLook.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace gw::content::retro {

namespace {

// Sixteen colours of a night-time house: inks, woods, candlelight, moonlight and the ghost's pale blue.
constexpr std::array<uint32_t, 16> COLOURS = {0x0c0a18, 0x2b2348, 0x4d3f7a, 0x8a6cc8, 0x2f5f9a, 0x74b4e8,
                                              0xd8f4f8, 0xf4f0dc, 0x3a6a3e, 0x84b84c, 0x5a3424, 0xa06838,
                                              0xe0a83c, 0xf8e070, 0xa8283c, 0x8c8c9c};

uint32_t nearest(int r, int g, int b) {
    uint32_t best = COLOURS[0];
    long bestDistance = -1;
    for (uint32_t c : COLOURS) {
        const int dr = r - int(c >> 16), dg = g - int((c >> 8) & 0xff), db = b - int(c & 0xff);
        // Weighted as the eye weighs the channels.
        const long d = 3L * dr * dr + 4L * dg * dg + 2L * db * db;
        if (bestDistance < 0 || d < bestDistance) best = c, bestDistance = d;
    }
    return best;
}

} // namespace

std::span<const uint32_t> colours() {
    return COLOURS;
}

void retroLook(RgbaImage& image) {
    retroLook(image, BLOCK);
}

void retroLookFine(RgbaImage& image) {
    retroLook(image, BLOCK / 2);
}

void retroLook(RgbaImage& image, int block) {
    block = std::max(1, block);
    uint8_t* px = image.pixels.data();
    for (int by = 0; by < image.height; by += block)
        for (int bx = 0; bx < image.width; bx += block) {
            const int x1 = std::min(image.width, bx + block), y1 = std::min(image.height, by + block);
            long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int y = by; y < y1; ++y)
                for (int x = bx; x < x1; ++x) {
                    const uint8_t* p = px + (size_t(y) * image.width + x) * 4;
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                    ++n;
                }
            const bool covered = a * 2 >= n * 255;
            const uint32_t c = covered ? nearest(int(r / a), int(g / a), int(b / a)) : 0;
            for (int y = by; y < y1; ++y)
                for (int x = bx; x < x1; ++x) {
                    uint8_t* p = px + (size_t(y) * image.width + x) * 4;
                    p[0] = uint8_t(c >> 16);
                    p[1] = uint8_t(c >> 8);
                    p[2] = uint8_t(c);
                    p[3] = covered ? 255 : 0;
                }
        }
}

} // namespace gw::content::retro
