/*
 * Puts the ship afloat: the facade hook draws the hull behind the rooms in slices up to 800 wide,
 * and the front hook lays two rows of moving waves in the foreground. Both measure from the whole
 * building's box, the hull starting 30 above its bottom and the water 150 below it, so the waves
 * cover the hull's lowest part.
 */
#include "content/art/Palette.h"
#include "content/buildings/BuildingDrawing.h"
#include "platform/vector/Builders.h"

#include <algorithm>

namespace gw::content {
namespace {

using namespace vector;
namespace pal = palette;

// The hull below the decks, its portholes lit.
void hull(BuildingArt& art, const Rectangle& whole, const BuildingTheme& theme) {
    // In slices no wider than a texture.
    double hw = whole.width + 120, hh = 220, slope = 140;
    // Depth of the hull at x: it grows from nothing to hh over the first 140 and shrinks likewise
    // at the other end, so x = 70 gives 110.
    auto bottomAt = [&](double x) { return std::min({hh, x / slope * hh, (hw - x) / slope * hh}); };
    for (double x0 = 0; x0 < hw; x0 += 800) {
        double x1 = std::min(hw, x0 + 800);
        std::vector<Point> pts{{x0, 0}, {x1, 0}, {x1, bottomAt(x1)}};
        // The two bottom corners go in right before left to keep the points in order round the
        // slice. The strict tests leave out a corner that falls on a slice's edge, where bottomAt
        // already gives a point.
        if (hw - slope < x1 && hw - slope > x0) pts.push_back({hw - slope, hh});
        if (slope < x1 && slope > x0) pts.push_back({slope, hh});
        pts.push_back({x0, bottomAt(x0)});
        for (Point& p : pts)
            p.x -= x0;
        auto hull = shape();
        hull->polygon(pts).fill(theme.colours.furnitureDark);
        for (double y = 30; y < hh; y += 40) {
            double l = std::max(x0, y * slope / hh), r = std::min(x1, hw - y * slope / hh);
            if (r > l) hull->path().moveTo(l - x0, y).lineTo(r - x0, y).stroke(theme.colours.facade, 2);
        }
        // A porthole belongs to the slice that holds its centre, so none is drawn twice.
        for (double x = 200; x < hw - 200; x += 160)
            if (x >= x0 && x < x1)
                hull->circle(x - x0, 70, 18)
                    .fill(Paint::radial(x - x0, 70, 18,
                                        {{0, theme.colours.glow}, {1, theme.colours.facadeTrim}}))
                    .stroke(pal::OUTLINE, 3);
        hull->polygon(pts).stroke(pal::OUTLINE, 3);
        art.roomsBG2->add(hull, "hull" + std::to_string(int(x0))).at(whole.x - 60 + x0, whole.bottom() - 30);
    }
}

// Two bands of waves roll past the hull's foot.
void sea(BuildingArt& art, const BuildingLayout&, const Rectangle& whole, const BuildingTheme&) {
    double y0 = whole.bottom() + 150;
    for (int band = 0; band < 2; ++band) {
        auto w = shape();
        for (double x = 0; x <= 900; x += 60)
            w->path().moveTo(x, 20).quadTo(x + 30, band ? 0 : 36, x + 60, 20).stroke(pal::MOON_GLOW, 3, 0.8);
        w->rect(0, 20, 900, 60).fill(pal::DUSK, 0.85);
        // Rows start 300 outside the building and reach at least 300 past it, so the slide of 60,
        // one wave's length, does not bare an end.
        for (double x = whole.x - 300; x < whole.right() + 300; x += 900)
            art.foreground
                ->add(std::static_pointer_cast<Shape>(w->clone()),
                      "sea" + std::to_string(band) + "_" + std::to_string(int(x)))
                .at(x, y0 + band * 30)
                .tweenTo(120)
                .at(x + (band ? -60 : 60), y0 + band * 30);
    }
}

} // namespace

const BuildingTheme SHIP_THEME = {
    .name = "ship",
    .colours = {.facade = 0x1e2a48,
                .facadeTrim = 0x5a6a90,
                .wall = 0x2c3452,
                .wallPattern = 0x364064,
                .floor = 0x5a4632,
                .floorEdge = 0x3a2c20,
                .furniture = 0x6e5a44,
                .furnitureDark = 0x463828,
                .accent = 0xa8b8d0,
                .glow = 0xe0f0ff},
    .window = WindowKind::Porthole,
    .plinth = false,
    .atSea = true,
    .decorateFacade = hull,
    .decorateFront = sea,
};

} // namespace gw::content
