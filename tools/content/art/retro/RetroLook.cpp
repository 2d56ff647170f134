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

// Weighted as the eye weighs the channels.
long distance(int r, int g, int b, uint32_t c) {
    const int dr = r - int(c >> 16), dg = g - int((c >> 8) & 0xff), db = b - int(c & 0xff);
    return 3L * dr * dr + 4L * dg * dg + 2L * db * db;
}

uint32_t nearest(int r, int g, int b) {
    uint32_t best = COLOURS[0];
    for (uint32_t c : COLOURS)
        if (distance(r, g, b, c) < distance(r, g, b, best)) best = c;
    return best;
}

// Between the two nearest colours by a 2 by 2 pattern of thresholds, as the old screens shaded: a colour
// between two of the palette becomes a fine checker of both.
uint32_t dithered(int r, int g, int b, int cellX, int cellY) {
    uint32_t first = nearest(r, g, b), second = first == COLOURS[0] ? COLOURS[1] : COLOURS[0];
    for (uint32_t c : COLOURS)
        if (c != first && distance(r, g, b, c) < distance(r, g, b, second)) second = c;
    const long d1 = distance(r, g, b, first), d2 = distance(r, g, b, second);
    // How far toward the second colour the block lies, 0 to one half.
    const double toward = d1 + d2 > 0 ? double(d1) / double(d1 + d2) : 0;
    static constexpr double THRESHOLDS[2][2] = {{0.125, 0.625}, {0.875, 0.375}};
    return 2 * toward > THRESHOLDS[cellY & 1][cellX & 1] ? second : first;
}

} // namespace

std::span<const uint32_t> colours() {
    return COLOURS;
}

void retroLook(RgbaImage& image) {
    retroLook(image, BLOCK, false);
}

void retroLookFine(RgbaImage& image) {
    retroLook(image, BLOCK / 2, true);
}

void retroLook(RgbaImage& image, int block, bool soft) {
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
            // Hard pictures are there or not; soft ones keep their see-through parts in three steps.
            const int alpha = soft ? int((a * 3 + n * 127) / (n * 255)) * 85 : (a * 2 >= n * 255 ? 255 : 0);
            const bool covered = alpha > 0;
            const int cr = covered ? int(r / a) : 0, cg = covered ? int(g / a) : 0,
                      cb = covered ? int(b / a) : 0;
            const uint32_t c = !covered ? 0
                               : soft   ? dithered(cr, cg, cb, bx / block, by / block)
                                        : nearest(cr, cg, cb);
            for (int y = by; y < y1; ++y)
                for (int x = bx; x < x1; ++x) {
                    uint8_t* p = px + (size_t(y) * image.width + x) * 4;
                    p[0] = uint8_t(c >> 16);
                    p[1] = uint8_t(c >> 8);
                    p[2] = uint8_t(c);
                    p[3] = uint8_t(alpha);
                }
        }
}

} // namespace gw::content::retro
