/*
 * Draws the snowy night sky and the tile of falling snow as vector shapes and turns them into
 * pixel images. snowyNight() layers gradient, moon, clouds, town and flakes in that order, and
 * exactPicture() renders the finished shape at the size asked for. The scatter comes from a small
 * generator started from fixed seeds, so the same arguments give the same picture; adding,
 * removing or reordering draws changes what follows them. addSnowCap() stands apart and lays snow
 * along an edge of any shape.
 */
#include "content/art/holidays/HolidaysArt.h"

#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <cmath>
#include <stdexcept>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace {

constexpr uint32_t SNOW = 0xf4f6ff;
constexpr uint32_t SNOW_SHADE = 0xb8c4e8;

// A small fixed generator, so every build scatters the same flakes.
struct Scatter {
    // Unsigned arithmetic wraps at 32 bits, which serves as the generator's modulus. Only the top
    // 24 bits are used, because the low bits of such a generator repeat after short cycles. The
    // result is at least 0 and always below 1.
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
};

// The town under the snow along the sky's foot: roofs with snow on them, lit windows, a spire, and strings
// of coloured lights between the chimneys.
void addSnowyTown(Shape& s, double w, double h) {
    const double foot = h * 0.8;
    Path& roofs = s.path();
    roofs.moveTo(0, h).lineTo(0, foot);
    std::vector<std::pair<Point, Point>> caps;
    double x = 0;
    // Widths run from 70 to 139 and heights from 40 to 149, both derived from i: the first house
    // is 70 by 40, the second 111 by 107. The last one may pass w before the outline turns back.
    for (int i = 0; x < w; ++i) {
        double bw = 70 + (i * 41) % 70, bh = 40 + (i * 67) % 110;
        // The eleven houses before it take up 1135 units, so the spire appears only in a town
        // wider than that.
        if (i == 11) { // the church spire
            roofs.lineTo(x, foot - 120).lineTo(x + 22, foot - 250).lineTo(x + 44, foot - 120);
            caps.push_back({{x + 14, foot - 180}, {x + 30, foot - 180}});
            bw = 44;
        } else {
            roofs.lineTo(x, foot - bh).lineTo(x + bw / 2, foot - bh - 34).lineTo(x + bw, foot - bh);
            caps.push_back({{x, foot - bh}, {x + bw, foot - bh}});
        }
        x += bw;
    }
    roofs.lineTo(w, h).close().fill(0x171538).stroke(pal::OUTLINE, 3);
    // Snow on each roof's ridge: two slopes meeting at the top.
    for (auto [a, b] : caps) {
        // The width tells houses from the spire: a house cap is at least 70 wide and needs the
        // roof's rise of 34, while the spire's is 16 wide and stays flat.
        const double mid = (a.x + b.x) / 2, rise = b.x - a.x > 50 ? 34 : 0;
        s.path()
            .moveTo(a.x - 2, a.y + 1)
            .lineTo(mid, a.y - rise - 3)
            .lineTo(b.x + 2, b.y + 1)
            .lineTo(b.x - 6, b.y + 6)
            .lineTo(mid, a.y - rise + 7)
            .lineTo(a.x + 6, a.y + 6)
            .close()
            .fill(SNOW)
            .stroke(pal::OUTLINE, 2);
    }
    // Each house's windows in rows under its roof, most of them lit.
    Scatter lit{17};
    for (auto [a, b] : caps) {
        if (b.x - a.x < 50) continue;
        // A house 70 wide gets two columns, at 14 and 44. The brightness draw happens only for a
        // lit window, so changing the 0.6 also alters the windows after it.
        for (double wy = a.y + 22; wy < h - 40; wy += 44)
            for (double wx = a.x + 14; wx + 14 < b.x - 10; wx += 30)
                if (lit.next() < 0.6)
                    s.rect(wx, wy, 14, 18).fill(pal::GOLD, 0.5 + 0.4 * lit.next()).stroke(pal::OUTLINE, 1.5);
    }
    // Lights strung from roof to roof, sagging between.
    const uint32_t BULBS[] = {0xff5a5a, 0x7fff8a, pal::GOLD, 0x7fd8ff, 0xff9af0};
    int bulb = 0;
    // Strings join houses 0 and 1, 3 and 4, and so on, which always skips the spire at 11. Writing
    // the test as i + 1 avoids the wrap that size() - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < caps.size(); i += 3) {
        Point a = caps[i].second, b = caps[i + 1].second;
        a.y += 4;
        b.y += 4;
        const Point c{(a.x + b.x) / 2, std::max(a.y, b.y) + 30};
        s.path().moveTo(a.x, a.y).quadTo(c.x, c.y, b.x, b.y).stroke(pal::OUTLINE, 1.5);
        // Six bulbs, from t = 0.1 to 0.9. The sums below are the same quadratic curve that quadTo
        // draws, so the bulbs hang on the wire; bulb carries on between strings, so the next one
        // starts on another colour.
        for (double t = 0.1; t < 0.95; t += 0.16) {
            const double px = (1 - t) * (1 - t) * a.x + 2 * t * (1 - t) * c.x + t * t * b.x;
            const double py = (1 - t) * (1 - t) * a.y + 2 * t * (1 - t) * c.y + t * t * b.y;
            const uint32_t col = BULBS[bulb++ % 5];
            s.circle(px, py + 3, 9).fill(Paint::radial(px, py + 3, 9, {{0, col, 0.6}, {1, col, 0}}));
            s.circle(px, py + 3, 3).fill(col).stroke(pal::OUTLINE, 1);
        }
    }
    // Drifts along the foot.
    Path& drift = s.path();
    drift.moveTo(0, h).lineTo(0, h - 40);
    // Alternate drifts have their control point 20 higher, so the crests come at 65 and 55 above
    // the picture's foot.
    for (double dx = 0; dx < w; dx += 150)
        drift.quadTo(dx + 75, h - 70 - (int(dx) % 300 ? 0 : 20), dx + 150, h - 40);
    drift.lineTo(w, h).close().fill(Paint::linear(0, h - 70, 0, h, {{0, SNOW}, {1, SNOW_SHADE}}));
}

} // namespace

RgbaImage exactPicture(const DisplayObject& object, int w, int h) {
    // create() can fail, so the result is tested before use and the error names the size.
    auto surface = Surface::create(w, h);
    if (!surface)
        throw std::runtime_error("no surface for a picture of " + std::to_string(w) + " by " +
                                 std::to_string(h));
    surface->draw(object);
    RgbaImage img(w, h);
    img.pixels = surface->rgba();
    return img;
}

void addSnowflakes(Shape& s, double x, double y, double w, double h, int count, uint32_t seed,
                   double maxRadius, double alpha) {
    // The multiplication spreads neighbouring seeds far apart, and the 7 keeps a seed of 0 from
    // starting at state 0.
    Scatter r{seed * 2654435761u + 7};
    for (int i = 0; i < count; ++i) {
        const double rad = maxRadius * (0.35 + 0.65 * r.next());
        // Insetting by rad keeps round flakes inside the rectangle, provided w and h are at least
        // 2 * rad. Star arms reach 1.6 * rad and may pass the edge by up to 0.6 * rad.
        const double fx = x + rad + r.next() * (w - 2 * rad), fy = y + rad + r.next() * (h - 2 * rad);
        const double a = alpha * (0.55 + 0.45 * r.next());
        // Every fifth flake becomes a star if it is large enough for its arms to show; otherwise
        // it stays a soft dot.
        if (i % 5 == 4 && rad > 2.5) {
            Path& star = s.path();
            for (int arm = 0; arm < 3; ++arm) {
                const double t = arm * M_PI / 3 + 0.3;
                star.moveTo(fx - std::cos(t) * rad * 1.6, fy - std::sin(t) * rad * 1.6)
                    .lineTo(fx + std::cos(t) * rad * 1.6, fy + std::sin(t) * rad * 1.6);
            }
            star.stroke(SNOW, std::max(1.0, rad * 0.35), a);
        } else {
            s.circle(fx, fy, rad)
                .fill(Paint::radial(fx, fy, rad, {{0, SNOW, a}, {0.6, SNOW, a * 0.8}, {1, SNOW, 0}}));
        }
    }
}

void addSnowCap(Shape& s, double x0, double x1, double y, double depth) {
    Path& cap = s.path();
    // The cap reaches 3 units past x0 and x1. The span should be at least twice depth, or the flat
    // top would double back on itself.
    cap.moveTo(x0 - 3, y + 1).quadTo(x0 - 2, y - depth, x0 + depth, y - depth);
    cap.lineTo(x1 - depth, y - depth).quadTo(x1 + 2, y - depth, x1 + 3, y + 1);
    // The lower edge droops in soft lumps where the snow hangs over.
    const int lumps = std::max(1, int((x1 - x0) / 26));
    // The lumps run from right to left because the top edge has just ended at x1. A span of 130
    // gives five, with control points alternately 0.9 and 0.5 of depth below y.
    for (int i = lumps; i > 0; --i) {
        const double ax = x0 + (x1 - x0) * i / lumps, bx = x0 + (x1 - x0) * (i - 1) / lumps;
        cap.quadTo((ax + bx) / 2, y + depth * (0.5 + 0.4 * (i % 2)), bx, y + 1);
    }
    cap.close().fill(Paint::linear(0, y - depth, 0, y + depth, {{0, SNOW}, {1, SNOW_SHADE}}));
    cap.stroke(pal::OUTLINE, 2);
}

std::shared_ptr<Shape> snowyNight(double w, double h, Point moon, double moonRadius) {
    auto sky = shape();
    // A deep night that pales toward the town, where the snow throws the lights back up.
    sky->rect(0, 0, w, h)
        .fill(Paint::linear(
            0, 0, 0, h,
            {{0, pal::NIGHT}, {0.4, pal::DUSK}, {0.72, 0x3a3a7c}, {0.9, 0x56548e}, {1, 0x56548e}}));
    // A moon veiled by the snow clouds.
    const double r = moonRadius;
    sky->circle(moon.x, moon.y, r * 3.2)
        .fill(Paint::radial(moon.x, moon.y, r * 3.2, {{0, pal::MOON_GLOW, 0.4}, {1, pal::MOON_GLOW, 0}}));
    sky->circle(moon.x, moon.y, r).fill(pal::MOON).stroke(pal::OUTLINE, 3);
    sky->circle(moon.x - r * 0.38, moon.y - r * 0.25, r * 0.18).fill(0xdcd6b8);
    sky->circle(moon.x + r * 0.3, moon.y + r * 0.4, r * 0.11).fill(0xdcd6b8);
    // Snow clouds, each a row of soft puffs.
    for (int i = 0; i < 9; ++i) {
        // w must be at least 1, since int(w) is the divisor here. The inner r is the cloud's own
        // radius and hides the moon's.
        const double cx = (i * 263) % int(w), cy = 130 + (i * 97) % 380, r = 50 + (i * 23) % 40;
        for (int k = -2; k <= 2; ++k) {
            const double px = cx + k * r * 0.9, py = cy + std::abs(k) * r * 0.15,
                         pr = r * (1 - std::abs(k) * 0.18);
            sky->circle(px, py, pr)
                .fill(
                    Paint::radial(px, py, pr, {{0, 0x4a4a86, 0.4}, {0.6, 0x3a3a78, 0.25}, {1, 0x3a3a78, 0}}));
        }
    }
    addSnowyTown(*sky, w, h);
    // One flake for each 6000 square units, so 1200 by 600 gets 120. They come last, to fall in
    // front of the town, and stop at 0.85 of the height.
    addSnowflakes(*sky, 0, 0, w, h * 0.85, int(w * h / 6000), 11, 3.2, 0.8);
    return sky;
}

RgbaImage holidaysSkyImage() {
    auto sky = snowyNight(HOLIDAYS_SKY_WIDTH, HOLIDAYS_SKY_HEIGHT, {1320, 250}, 80);
    return exactPicture(*sky, HOLIDAYS_SKY_WIDTH, HOLIDAYS_SKY_HEIGHT);
}

RgbaImage holidaysSnowImage() {
    auto snow = shape();
    // Large near flakes and small far ones; none crosses the tile's edge.
    addSnowflakes(*snow, 6, 6, HOLIDAYS_SNOW_SIDE - 12, HOLIDAYS_SNOW_SIDE - 12, 26, 3, 9, 0.95);
    addSnowflakes(*snow, 6, 6, HOLIDAYS_SNOW_SIDE - 12, HOLIDAYS_SNOW_SIDE - 12, 40, 5, 4, 0.8);
    return exactPicture(*snow, HOLIDAYS_SNOW_SIDE, HOLIDAYS_SNOW_SIDE);
}

} // namespace gw::content
