/*
 * Blurs, glows and recolours premultiplied pixels in place. Blur and glow copy channels out into
 * tightly packed byte planes, run box passes along rows and columns there, and write the result
 * back through the view. The colour transform works pixel by pixel, going to straight colour and
 * back. All three keep each colour channel no higher than alpha, as premultiplied pixels require.
 */
#include "platform/vector/internal/PixelOps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gw::vector {

namespace {

// One box pass along a line of `n` values `step` apart; beyond the ends everything is 0.
void boxLine(uint8_t* v, int n, int step, int r, std::vector<uint8_t>& tmp) {
    tmp.resize(n);
    int window = 2 * r + 1;
    int sum = 0;
    // Loads the first r values; the loop below adds the value at i + r before using the sum, which
    // completes the window around 0.
    for (int i = 0; i < std::min(r, n); ++i)
        sum += v[i * step];
    for (int i = 0; i < n; ++i) {
        int in = i + r, out = i - r - 1;
        if (in < n) sum += v[in * step];
        if (out >= 0) sum -= v[out * step];
        // Adding half the window rounds to nearest. With r = 1, the values 0 0 255 0 0 become 0 85
        // 85 85 0. Results wait in `tmp` because the sum still has to subtract the old values.
        tmp[i] = static_cast<uint8_t>((sum + window / 2) / window);
    }
    for (int i = 0; i < n; ++i)
        v[i * step] = tmp[i];
}

void blurPlane(std::vector<uint8_t>& plane, int w, int h, int rx, int ry) {
    std::vector<uint8_t> tmp;
    // Three box passes come close to a Gaussian curve. A radius of 0 leaves that axis untouched.
    for (int pass = 0; pass < 3; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y)
                boxLine(plane.data() + static_cast<size_t>(y) * w, w, 1, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < w; ++x)
                boxLine(plane.data() + x, h, w, ry, tmp);
    }
}

std::vector<uint8_t> channel(const PixelView& px, int shift) {
    // The plane has no row padding, so it is indexed by width and not by the view's stride.
    std::vector<uint8_t> plane(static_cast<size_t>(px.width) * px.height);
    for (int y = 0; y < px.height; ++y) {
        const uint32_t* r = px.row(y);
        for (int x = 0; x < px.width; ++x)
            plane[static_cast<size_t>(y) * px.width + x] = (r[x] >> shift) & 0xff;
    }
    return plane;
}

uint8_t clampByte(double v) {
    // Clamped while still a long, since narrowing first would wrap 256 to 0.
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

int boxRadius(double blur) {
    // Written as a negated test so that NaN also gives 0.
    if (!(blur > 0)) return 0;
    // A blur of 12 gives radius 2, and a tiny one such as 0.5 is raised to 1 so that it still
    // shows. The cap at 4096 limits the radius to 683.
    return std::max(1, static_cast<int>(std::lround(std::min(blur, 4096.0) / 6)));
}

void blurPixels(PixelView px, int rx, int ry) {
    if (rx <= 0 && ry <= 0) return;
    std::vector<uint8_t> planes[4];
    for (int c = 0; c < 4; ++c) {
        // Plane 0 is blue, 1 green, 2 red and 3 alpha, following the byte order from the low end.
        planes[c] = channel(px, c * 8);
        blurPlane(planes[c], px.width, px.height, rx, ry);
    }
    for (int y = 0; y < px.height; ++y) {
        uint32_t* r = px.row(y);
        for (int x = 0; x < px.width; ++x) {
            size_t i = static_cast<size_t>(y) * px.width + x;
            uint32_t a = planes[3][i];
            // Box passes round each channel alone; premultiplied colour may not exceed alpha.
            uint32_t rr = std::min<uint32_t>(planes[2][i], a), g = std::min<uint32_t>(planes[1][i], a),
                     b = std::min<uint32_t>(planes[0][i], a);
            r[x] = a << 24 | rr << 16 | g << 8 | b;
        }
    }
}

void glowPixels(PixelView px, int rx, int ry, uint32_t rgb, double alpha, double strength) {
    std::vector<uint8_t> cover = channel(px, 24);
    blurPlane(cover, px.width, px.height, rx, ry);
    double k = std::clamp(alpha, 0.0, 1.0);
    double cr = (rgb >> 16) & 0xff, cg = (rgb >> 8) & 0xff, cb = rgb & 0xff;
    for (int y = 0; y < px.height; ++y) {
        uint32_t* r = px.row(y);
        for (int x = 0; x < px.width; ++x) {
            // Glow opacity from 0 to 1, with strength applied before the cap and alpha after it.
            // Coverage 100 at strength 2 and alpha 0.5 gives 200 × 0.5 / 255, about 0.39.
            double ga = std::min(255.0, cover[static_cast<size_t>(y) * px.width + x] * strength) * k / 255.0;
            if (ga <= 0) continue;
            uint32_t p = r[x];
            // The glow shows through only as far as the pixel is transparent, so an opaque pixel
            // has keep = 0 and does not change.
            double keep = 1 - (p >> 24) / 255.0;
            auto over = [&](int shift, double c) { return clampByte(((p >> shift) & 0xff) + c * ga * keep); };
            r[x] = uint32_t(over(24, 255)) << 24 | uint32_t(over(16, cr)) << 16 | uint32_t(over(8, cg)) << 8 |
                   uint32_t(over(0, cb));
        }
    }
}

void transformPixels(PixelView px, const ColorTransform& ct) {
    for (int y = 0; y < px.height; ++y) {
        uint32_t* r = px.row(y);
        for (int x = 0; x < px.width; ++x) {
            uint32_t p = r[x];
            uint32_t a = p >> 24;
            // This also protects the division by alpha in `straight`.
            if (a == 0) continue;
            // Undoes the premultiplication, so that offsets act on the real colour: 64 at alpha
            // 128 is 127.5.
            auto straight = [&](int shift) { return ((p >> shift) & 0xff) * 255.0 / a; };
            double na = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0);
            double nr = std::clamp(straight(16) * ct.redMultiplier + ct.redOffset, 0.0, 255.0);
            double ng = std::clamp(straight(8) * ct.greenMultiplier + ct.greenOffset, 0.0, 255.0);
            double nb = std::clamp(straight(0) * ct.blueMultiplier + ct.blueOffset, 0.0, 255.0);
            // Colours are multiplied by the rounded alpha that gets stored, so none of them can
            // round to more than it.
            uint8_t oa = clampByte(na);
            r[x] = uint32_t(oa) << 24 | uint32_t(clampByte(nr * oa / 255)) << 16 |
                   uint32_t(clampByte(ng * oa / 255)) << 8 | uint32_t(clampByte(nb * oa / 255));
        }
    }
}

} // namespace gw::vector
