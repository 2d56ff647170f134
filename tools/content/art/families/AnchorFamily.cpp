/*
 * Draws one object into the box that the context x describes, choosing the picture by the style's
 * name. Each named style draws its shapes from back to front, records in x.d where the face goes
 * and how large it is, and returns. Any other style falls through to the hanging anchor at the
 * end.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// Anchors and the ship's gear: wheels, buoys, hooks.

namespace gw::content::family {

namespace {

uint32_t wood(Ctx& x) {
    return shade(x.c, 1.2);
}

} // namespace

void anchor(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t metal = x.c;
    if (st == "wheel") {
        // The 10 kept free holds the handles, which reach R + 9 from the centre. The box must be
        // more than 20 in both directions for the radius to stay positive.
        double R = std::min(x.w, x.h) / 2 - 10;
        Point c{x.cx(), x.cy()};
        // Adding in twos keeps the count even, so each spoke has another opposite it. A draw of
        // 0.5 gives 1.5, cut to 1, and so 8 spokes.
        int spokes = 6 + 2 * static_cast<int>(x.rnd() * 3);
        for (int i = 0; i < spokes; ++i) {
            double a = i * 2 * PI / spokes;
            ink(x.s().roundRect(c.x + std::cos(a) * (R + 4) - 5, c.y + std::sin(a) * (R + 4) - 5, 10, 10, 4),
                wood(x));
            // The same line is stroked twice, dark at 6 and then wood at 3, which leaves a dark
            // edge of 1.5 on each side. The rim below works the same way.
            x.s()
                .path()
                .moveTo(c.x, c.y)
                .lineTo(c.x + std::cos(a) * (R + 6), c.y + std::sin(a) * (R + 6))
                .stroke(pal::OUTLINE, 6);
            x.s()
                .path()
                .moveTo(c.x, c.y)
                .lineTo(c.x + std::cos(a) * (R + 6), c.y + std::sin(a) * (R + 6))
                .stroke(wood(x), 3);
        }
        x.s().circle(c.x, c.y, R).fill(Paint::none()).stroke(pal::OUTLINE, 10);
        x.s().circle(c.x, c.y, R).fill(Paint::none()).stroke(wood(x), 6);
        ink(x.s().circle(c.x, c.y, 10), BRASS);
        x.d.face = c;
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "buoy") {
        // The even-odd rule turns the inner circle into a real hole. Both radii come from the
        // width alone.
        ink(x.s().path().circle(x.cx(), x.cy(), x.w / 2 - 2).circle(x.cx(), x.cy(), x.w / 4).evenOdd(),
            0xf2f0ea);
        for (int i = 0; i < 4; ++i) {
            double a = i * PI / 2 + PI / 4;
            // The bands stay within the ring: at a width of 80 they run from 22 to 36, and the
            // ring from 20 to 38.
            x.s()
                .path()
                .moveTo(x.cx() + std::cos(a) * (x.w / 4 + 2), x.cy() + std::sin(a) * (x.w / 4 + 2))
                .lineTo(x.cx() + std::cos(a) * (x.w / 2 - 4), x.cy() + std::sin(a) * (x.w / 2 - 4))
                .stroke(0xe0524a, 10);
        }
        x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + 4).stroke(pal::OUTLINE, 2);
        // Low enough to sit on the ring instead of in the hole, when the box is about square.
        x.d.face = {x.cx(), x.t + x.h * 0.82};
        x.d.faceScale = 0.45;
        return;
    }
    if (st == "hook") {
        ink(x.s().circle(x.cx(), x.t + 6, 6), IRON);
        strokedLine(x.s(), STEEL, 3.5, [&](Path& p) {
            p.moveTo(x.cx(), x.t + 12)
                .lineTo(x.cx(), x.b() - 18)
                .quadTo(x.cx(), x.b(), x.cx() + 12, x.b() - 4)
                .quadTo(x.cx() + 18, x.b() - 12, x.cx() + 14, x.b() - 22);
        });
        x.d.face = {x.cx(), x.t + x.h * 0.45};
        x.d.faceScale = 0.4;
        return;
    }
    // An anchor hanging by its ring.
    ink(x.s().circle(x.cx(), x.t + 8, 8), metal);
    // The ring's opening is painted in the night colour, not cut out, so it looks the same over
    // any background.
    x.s().circle(x.cx(), x.t + 8, 4).fill(pal::NIGHT);
    ink(x.s().rect(x.cx() - 5, x.t + 14, 10, x.h - 30), metal);
    ink(x.s().rect(x.cx() - x.w * 0.3, x.t + 24, x.w * 0.6, 8), metal);
    // The outer curve runs from tip to tip, then the path returns along an inner curve that is 12
    // higher in the middle.
    ink(x.s()
            .path()
            .moveTo(x.l, x.t + x.h * 0.62)
            .quadTo(x.l + 4, x.b(), x.cx(), x.b())
            .quadTo(x.r() - 4, x.b(), x.r(), x.t + x.h * 0.62)
            .lineTo(x.r() - 10, x.t + x.h * 0.72)
            .quadTo(x.r() - 12, x.b() - 12, x.cx(), x.b() - 12)
            .quadTo(x.l + 12, x.b() - 12, x.l + 10, x.t + x.h * 0.72)
            .close(),
        metal);
    x.d.face = {x.cx(), x.t + x.h * 0.5};
    x.d.faceScale = 0.45;
}

} // namespace gw::content::family
