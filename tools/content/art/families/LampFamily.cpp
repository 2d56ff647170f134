/*
 * Draws one lamp-like prop per call: lamp() compares x.k.style with the known names, paints the
 * matching design and returns, and a style that matches nothing ends as the paper moon. Later
 * shapes cover earlier ones, so the order of the ink calls decides what hides what. Besides
 * painting, the branches record light points, a light radius and the place and scale of a face in
 * x.d. The helpers shadeOn and candle push their own light points, so a caller that uses them adds
 * none.
 */
#include "content/art/families/FamilyDrawing.h"

// The lamps, and what hangs or stands like one: candelabras, chandeliers, lanterns, a fan, a birdcage.

namespace gw::content::family {

namespace {

// The upper edge is 0.7 of w and the lower edge the full w, centred on at.x: w = 60 gives 42 above
// and 60 below. The light point sits 6 under the lower edge, where the bulb would show.
void shadeOn(Ctx& x, Point at, double w, double h) {
    ink(x.s().polygon({{at.x - w * 0.35, at.y},
                       {at.x + w * 0.35, at.y},
                       {at.x + w / 2, at.y + h},
                       {at.x - w / 2, at.y + h}}),
        x.trim);
    x.d.lights.push_back({at.x, at.y + h + 6});
}

// The tip is 9 * size above p and the foot 2 * size below it, so size 1.4 gives 12.6 and 2.8. The
// outline stays 1.5 wide at every size.
void flame(Shape& s, Point p, double size = 1) {
    s.path()
        .moveTo(p.x, p.y - 9 * size)
        .quadTo(p.x + 5 * size, p.y - 2 * size, p.x, p.y + 2 * size)
        .quadTo(p.x - 5 * size, p.y - 2 * size, p.x, p.y - 9 * size)
        .close()
        .fill(FLAME)
        .stroke(pal::OUTLINE, 1.5);
}

// base is the middle of the candle's foot. The flame's centre is 2 above the wax and its foot
// reaches 2 down, so the two just touch; with hgt 14 the wax ends 14 above base, the flame's tip
// is at 25 and the light point at 20.
void candle(Ctx& x, Point base, double hgt) {
    ink(x.s().rect(base.x - 3.5, base.y - hgt, 7, hgt), 0xf2ead8);
    flame(x.s(), {base.x, base.y - hgt - 2});
    x.d.lights.push_back({base.x, base.y - hgt - 6});
}

} // namespace

void lamp(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t metal = x.c;
    // Set before the style is known, so a branch that wants another radius must overwrite it
    // afterwards.
    x.d.lightRadius = 26;
    // These four share a base and a pole; "drip" and "coatstand" then return early, and only the
    // other two go on to get a shade.
    if (st == "floor" || st == "table_lamp" || st == "drip" || st == "coatstand") {
        ink(x.s().ellipse(x.cx(), x.b() - 5, x.w / 2, 6), shade(metal, 0.8));
        ink(x.s().rect(x.cx() - 3, x.t + (st == "drip" ? 4 : x.h * 0.3), 6, x.h * 0.7 - 8), metal);
        if (st == "drip") {
            ink(x.s().rect(x.cx() - x.w / 2 + 4, x.t + 2, x.w - 8, 4), STEEL);
            ink(x.s().roundRect(x.cx() + 4, x.t + 8, 16, 26, 6), 0xcfe8f0);
            // Starts 12 below the bag's top and stops 2 above its bottom, so the bag looks partly
            // full.
            x.s().rect(x.cx() + 6, x.t + 20, 12, 12).fill(0xe06060, 0.8);
            x.s()
                .path()
                .moveTo(x.cx() + 12, x.t + 34)
                .quadTo(x.cx() + 30, x.cy(), x.cx() + 10, x.b() - 40)
                .stroke(0xcfe8f0, 2);
            x.d.lights.push_back({x.cx() + 12, x.t + 30});
            x.d.face = {x.cx() + 12, x.t + 20};
            x.d.faceScale = 0.6;
            return;
        }
        if (st == "coatstand") {
            // A step of 2 from -1 gives just -1 and 1, used as a sign to mirror the hook.
            for (int i = -1; i <= 1; i += 2)
                x.s()
                    .path()
                    .moveTo(x.cx(), x.t + 30)
                    .quadTo(x.cx() + i * 20, x.t + 26, x.cx() + i * 22, x.t + 14)
                    .stroke(metal, 4);
            ink(x.s().roundRect(x.cx() - 16, x.t + 30, 32, 60, 10), x.trim);
            ink(x.s().ellipse(x.cx(), x.t + 10, 16, 5), 0x2a2a34);
            ink(x.s().rect(x.cx() - 10, x.t, 20, 10), 0x2a2a34);
            x.d.face = {x.cx(), x.t + 56};
            return;
        }
        // The shade ends at 0.3 of the height, exactly where the pole above was started.
        shadeOn(x, {x.cx(), x.t}, x.w, x.h * 0.3);
        x.d.face = {x.cx(), x.t + x.h * 0.18};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "candelabra") {
        ink(x.s().ellipse(x.cx(), x.b() - 5, x.w * 0.35, 6), GOLD);
        ink(x.s().rect(x.cx() - 3, x.t + 30, 6, x.h - 34), GOLD);
        // The same curve is stroked twice, 7 wide in the outline colour and then 3.5 in gold,
        // which leaves a 1.75 border on each side. Both paths must change together.
        x.s()
            .path()
            .moveTo(x.l + 6, x.t + 26)
            .quadTo(x.cx(), x.t + 60, x.r() - 6, x.t + 26)
            .stroke(pal::OUTLINE, 7);
        x.s()
            .path()
            .moveTo(x.l + 6, x.t + 26)
            .quadTo(x.cx(), x.t + 60, x.r() - 6, x.t + 26)
            .stroke(GOLD, 3.5);
        // The exact comparison of doubles works because the middle value in the list comes from
        // the same x.cx() call. That candle stands 4 lower, its foot 2 below the top of the post,
        // as the outer feet are 2 below the ends of the arms.
        for (double px : {x.l + 6, x.cx(), x.r() - 6})
            candle(x, {px, x.t + (px == x.cx() ? 32 : 28)}, 14);
        x.d.lightRadius = 16;
        x.d.face = {x.cx(), x.t + 46};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "spotlight") {
        ink(x.s().polygon({{x.cx() - 4, x.t + x.h * 0.5},
                           {x.cx() + 4, x.t + x.h * 0.5},
                           {x.cx() + 14, x.b()},
                           {x.cx() - 14, x.b()}}),
            IRON);
        ink(x.s().roundRect(x.l, x.t, x.w * 0.8, x.h * 0.5, 8), metal);
        ink(x.s().ellipse(x.l + x.w * 0.8, x.t + x.h * 0.25, 7, x.h * 0.22), 0xfff2b0);
        x.d.lights.push_back({x.l + x.w * 0.8 + 6, x.t + x.h * 0.25});
        x.d.face = {x.l + x.w * 0.4, x.t + x.h * 0.25};
        x.d.faceScale = 0.7;
        return;
    }
    // Hanging lamps: the rope or chain meets the top at the origin.
    if (st == "chandelier") {
        ink(x.s().rect(x.cx() - 3, x.t, 6, x.h * 0.4), GOLD);
        ink(x.s().ellipse(x.cx(), x.t + x.h * 0.55, x.w / 2, 10), GOLD);
        // Gives 4 to 6 candles while x.rnd() stays in [0, 1). The count must stay above 1, since
        // the spacing divides by n - 1.
        int n = 4 + static_cast<int>(x.rnd() * 3);
        for (int i = 0; i < n; ++i) {
            // Spreads the candles evenly with 8 spare at both ends: a width of 96 and n = 5 give
            // offsets 8, 28, 48, 68 and 88.
            double px = x.l + 8 + i * (x.w - 16) / (n - 1);
            candle(x, {px, x.t + x.h * 0.55 - 4}, 12);
            ink(x.s().polygon({{px - 4, x.t + x.h * 0.6}, {px + 4, x.t + x.h * 0.6}, {px, x.b()}}), GLASS);
        }
        x.d.lightRadius = 16;
        x.d.face = {x.cx(), x.t + x.h * 0.3};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "lantern" || st == "birdcage") {
        ink(x.s().circle(x.cx(), x.t + 5, 5), IRON);
        if (st == "birdcage") {
            // The dome's crest comes to x.t + 14 (a quarter of 30 twice, plus half of -2), the
            // height at which the bars start.
            ink(x.s()
                    .path()
                    .moveTo(x.l, x.b())
                    .lineTo(x.l, x.t + 30)
                    .quadTo(x.cx(), x.t - 2, x.r(), x.t + 30)
                    .lineTo(x.r(), x.b())
                    .close(),
                0x2a3050);
            for (int i = 1; i < 6; ++i)
                x.s()
                    .path()
                    .moveTo(x.l + i * x.w / 6, x.t + 14)
                    .lineTo(x.l + i * x.w / 6, x.b())
                    .stroke(BRASS, 1.5);
            // Painted after the bars, so the bird is not crossed by them.
            ink(x.s().ellipse(x.cx(), x.b() - 18, 10, 8), 0xf0c23a);
            x.s().circle(x.cx() + 5, x.b() - 21, 1.6).fill(pal::OUTLINE);
            ink(x.s().rect(x.l - 3, x.b() - 4, x.w + 6, 6), BRASS);
            x.d.face = {x.cx(), x.t + 32};
            x.d.lights.push_back({x.cx(), x.b() - 18});
            return;
        }
        ink(x.s().polygon({{x.l + 4, x.t + 16}, {x.r() - 4, x.t + 16}, {x.cx(), x.t + 6}}), metal);
        // Translucent, and painted before the flame so that the flame keeps its full colour. The
        // corner posts are centred on the pane's side edges and hide them.
        x.s().rect(x.l + 3, x.t + 16, x.w - 6, x.h - 26).fill(0xffe9a0, 0.75).stroke(pal::OUTLINE, 2.5);
        flame(x.s(), {x.cx(), x.t + x.h * 0.6}, 1.4);
        for (double px : {x.l + 3, x.r() - 3})
            x.s().rect(px - 2, x.t + 16, 4, x.h - 26).fill(metal).stroke(pal::OUTLINE, 1.2);
        ink(x.s().rect(x.l, x.b() - 10, x.w, 10), metal);
        x.d.lights.push_back({x.cx(), x.t + x.h * 0.55});
        x.d.face = {x.cx(), x.t + x.h * 0.5};
        x.d.faceScale = 0.55;
        return;
    }
    if (st == "operating") {
        ink(x.s().rect(x.cx() - 3, x.t, 6, 14), STEEL);
        ink(x.s()
                .path()
                .moveTo(x.l, x.b())
                .quadTo(x.l + 6, x.t + 12, x.cx(), x.t + 12)
                .quadTo(x.r() - 6, x.t + 12, x.r(), x.b())
                .close(),
            0xdfe6ee);
        x.s().ellipse(x.cx(), x.b() - 2, x.w / 2 - 6, 5).fill(0xfff8d0).stroke(pal::OUTLINE, 2);
        x.d.lights.push_back({x.cx(), x.b() + 4});
        x.d.lightRadius = 40;
        x.d.face = {x.cx(), x.t + x.h * 0.6};
        return;
    }
    if (st == "fan") {
        ink(x.s().rect(x.cx() - 3, x.t, 6, x.h * 0.6), metal);
        ink(x.s().ellipse(x.cx() - x.w * 0.27, x.t + x.h * 0.72, x.w * 0.25, 6), shade(x.trim, 0.9));
        ink(x.s().ellipse(x.cx() + x.w * 0.27, x.t + x.h * 0.72, x.w * 0.25, 6), shade(x.trim, 0.9));
        // The hub comes last to cover the inner ends of the blades: at a width of 100 they begin 2
        // from the centre, and the hub reaches 12.
        ink(x.s().ellipse(x.cx(), x.t + x.h * 0.72, 12, 10), metal);
        x.d.face = {x.cx(), x.t + x.h * 0.72};
        x.d.faceScale = 0.45;
        return;
    }
    // A paper moon on a string.
    ink(x.s()
            .path()
            .circle(x.cx(), x.cy(), x.w / 2 - 2)
            .circle(x.cx() + x.w * 0.25, x.cy() - x.h * 0.1, x.w / 2 - 6)
            .evenOdd(),
        pal::MOON);
    x.s().circle(x.cx() - x.w * 0.2, x.cy() + 6, 3).fill(pal::OUTLINE);
    // Even-odd filling leaves the overlap of the two circles empty, so light, eye and face are all
    // moved left onto the crescent. At a width of 60 that crescent runs from -28 to about -9 from
    // the centre, and the light is at -12.
    x.d.lights.push_back({x.cx() - x.w * 0.2, x.cy()});
    x.d.face = {x.cx() - x.w * 0.22, x.cy()};
    x.d.faceScale = 0.6;
}

} // namespace gw::content::family
