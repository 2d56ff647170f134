/*
 * Draws the counter props. till() passes drawStyle a table of style names and drawings, and each
 * drawing paints its parts and records the face. Register, bell and telephone also paint a moving
 * part through lid() and record lights; the scales do neither.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The counter things: cash registers, counter bells, scales, telephones.

namespace gw::content::family {

namespace {

// A cash register: a sloped body of keys under its price flags, its drawer sliding out at the foot.
void reg(Ctx& x) {
    double drawerH = x.h * 0.22, flags = x.h * 0.2;
    ink(x.s()
            .path()
            .moveTo(x.l + 4, x.b() - drawerH)
            .lineTo(x.l + x.w * 0.2, x.t + flags)
            .lineTo(x.r() - 6, x.t + flags)
            .lineTo(x.r(), x.b() - drawerH)
            .close(),
        x.c);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // Each lower row moves 4% of the width to the left, following the slope of the body's
            // left edge.
            double px = x.l + x.w * 0.28 + col * x.w * 0.15 - row * x.w * 0.04;
            // Rows share the height between flags and drawer. For x.h of 100 they lie at x.t + 28,
            // 44 and 60, above the drawer at x.t + 78.
            double py = x.t + flags + 8 + row * (x.h - drawerH - flags - 10) / 3;
            // The remainder is 0, and the key BERRY, for four of the twelve: the first and last of
            // the top row, the third of the middle row and the second of the bottom row.
            ink(x.s().circle(px, py, 3.2), (row + col) % 3 ? 0xf2ead8 : BERRY, 1.2);
        }
    ink(x.s().rect(x.l + x.w * 0.3, x.t, x.w * 0.5, flags), shade(x.c, 1.2), 1.8);
    x.s().rect(x.l + x.w * 0.34, x.t + 3, x.w * 0.42, flags - 6).fill(0x1a1a24);
    // The price flags are flags - 10 high, so x.h has to exceed 50 for them to show.
    for (int i = 0; i < 3; ++i)
        x.s().rect(x.l + x.w * 0.37 + i * x.w * 0.12, x.t + 5, x.w * 0.08, flags - 10).fill(0xfff2b0);
    x.d.lights.push_back({x.l + x.w * 0.55, x.t + flags / 2});
    ink(x.s().rect(x.r() - 4, x.t + flags + 6, 6, x.h * 0.3), STEEL, 1.5);
    ink(x.s().circle(x.r() + 1, x.t + flags + 4, 4), BERRY, 1.2);
    ink(x.s().rect(x.l, x.b() - drawerH, x.w, drawerH), shade(x.c, 0.8));
    ink(x.lid().rect(x.l + 4, x.b() - drawerH + 3, x.w - 8, drawerH - 6), shade(x.c, 1.1), 1.8);
    x.lid().rect(x.cx() - 8, x.b() - drawerH / 2 - 1.5, 16, 3).fill(BRASS);
    // The coins are painted into the lid, after the drawer front, so that they travel with the
    // drawer when it shifts left by 40% of the width.
    for (int i = 0; i < 3; ++i)
        x.lid().circle(x.l + 14 + i * 8, x.b() - drawerH + 5, 3).fill(GOLD).stroke(pal::OUTLINE, 1);
    x.d.lidPivot = {x.l + 4, x.b() - drawerH / 2};
    x.d.lidShift = {-x.w * 0.4, 0};
    x.d.lightRadius = 14;
    x.d.face = {x.l + x.w * 0.55, x.t + x.h * 0.5};
    x.d.faceScale = std::clamp(x.w / 100, 0.45, 0.7);
}

// A counter bell: a brass dome on a round base with its button.
void bell(Ctx& x) {
    ink(x.s().ellipse(x.cx(), x.b() - 4, x.w / 2, 4), shade(x.c, 0.6), 1.8);
    // Two mirrored curves meet at the top. Each has its control point at the outer corner, so it
    // leaves the base upright and arrives level, and the crown has no kink.
    ink(x.s()
            .path()
            .moveTo(x.l + 3, x.b() - 6)
            .quadTo(x.l + 3, x.t + 6, x.cx(), x.t + 6)
            .quadTo(x.r() - 3, x.t + 6, x.r() - 3, x.b() - 6)
            .close(),
        x.c);
    x.s().ellipse(x.cx() - x.w * 0.18, x.t + x.h * 0.4, x.w * 0.1, x.h * 0.14).fill(0xffffff, 0.6);
    ink(x.lid().rect(x.cx() - 2.5, x.t, 5, 8), IRON, 1.2);
    ink(x.lid().ellipse(x.cx(), x.t, 5, 2.5), IRON, 1.2);
    x.d.lidPivot = {x.cx(), x.t + 6};
    // The stem reaches 2 into the dome, whose top is at x.t + 6. Pressing lowers the button by 4,
    // so the middle of its cap still stops 2 above the dome.
    x.d.lidShift = {0, 4};
    x.d.lights.push_back({x.cx(), x.t + x.h * 0.5});
    x.d.lightRadius = x.w * 0.7;
    x.d.face = {x.cx(), x.t + x.h * 0.6};
    x.d.faceScale = 0.4;
}

// A balance: two pans on a beam over a column, a weight on one pan.
void scales(Ctx& x) {
    double beam = x.t + x.h * 0.3;
    ink(x.s().rect(x.l + x.w * 0.15, x.b() - 8, x.w * 0.7, 8), x.trim, 1.8);
    ink(x.s().rect(x.cx() - 3, beam, 6, x.b() - beam - 8), x.c, 1.8);
    ink(x.s().polygon(starPoints({x.cx(), beam - 5}, 7, 3, 4)), x.c, 1.5);
    ink(x.s().rect(x.l + 4, beam - 2, x.w - 8, 5), x.c, 1.8);
    for (int side : {-1, 1}) {
        // Each pan hangs 8 in from its end, at the same distance either side of the column. The
        // strings spread 10 each way and the pan 13, so the pan's lip shows beyond them.
        double px = x.cx() + side * (x.w / 2 - 8);
        for (int k : {-1, 1})
            x.s()
                .path()
                .moveTo(px, beam + 2)
                .lineTo(px + k * 10, beam + x.h * 0.32)
                .stroke(pal::OUTLINE, 1.5);
        ink(x.s()
                .path()
                .moveTo(px - 13, beam + x.h * 0.32)
                .quadTo(px, beam + x.h * 0.44, px + 13, beam + x.h * 0.32)
                .close(),
            x.c, 1.8);
    }
    // Both loads rest on the pans' rim line at beam + 0.32 of the height: the block by its lower
    // edge, the ball by having its centre one radius above. Change the pans and these two must
    // follow.
    ink(x.s().rect(x.l + 6, beam + x.h * 0.32 - 10, 10, 10), IRON, 1.5);
    ink(x.s().circle(x.r() - 8, beam + x.h * 0.32 - 5, 5), 0xd8343c, 1.2);
    x.d.face = {x.cx(), beam + x.h * 0.3};
    x.d.faceScale = 0.45;
}

// A candlestick telephone whose earpiece lifts off its hook.
void telephone(Ctx& x) {
    ink(x.s().ellipse(x.cx(), x.b() - 5, x.w * 0.4, 5), x.c, 1.8);
    ink(x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.3, x.b() - 6)
            .quadTo(x.cx(), x.b() - 18, x.cx() + x.w * 0.3, x.b() - 6)
            .close(),
        x.c, 1.8);
    ink(x.s().rect(x.cx() - 4, x.t + x.h * 0.2, 8, x.h * 0.72), x.c, 1.8);
    ink(x.s().ellipse(x.cx() + 2, x.t + x.h * 0.16, 10, 7), x.c, 1.8);
    x.s().circle(x.cx() + 2, x.t + x.h * 0.16, 3).fill(pal::OUTLINE);
    inkedLine(x.s(), {{x.cx() + 4, x.t + x.h * 0.45}, {x.r() - 2, x.t + x.h * 0.42}}, BRASS, 2);
    ink(x.lid().roundRect(x.r() - 8, x.t + x.h * 0.3, 8, x.h * 0.3, 3), shade(x.c, 1.2), 1.8);
    // The pivot is level with the outer end of the hook, so the earpiece tilts about the point
    // where it hangs while the shift lifts it up and outwards.
    x.d.lidPivot = {x.r() - 4, x.t + x.h * 0.42};
    x.d.lidAngle = -35;
    x.d.lidShift = {6, -10};
    // The cord starts at the lower end of the resting earpiece, 60% down. It is not part of the
    // lid, so it stays put when the earpiece moves.
    x.s()
        .path()
        .moveTo(x.r() - 4, x.t + x.h * 0.6)
        .quadTo(x.r() + 8, x.b() - 8, x.cx() + 6, x.b() - 10)
        .stroke(pal::OUTLINE, 1.5);
    x.d.lights.push_back({x.cx() + 2, x.t + x.h * 0.16});
    x.d.lightRadius = 16;
    x.d.face = {x.cx(), x.t + x.h * 0.55};
    x.d.faceScale = 0.4;
}

} // namespace

// The four drawings have internal linkage, so a new one can only be reached from other sources
// once it has an entry here.
void till(Ctx& x) {
    drawStyle(x, {{"register", reg}, {"bell", bell}, {"scales", scales}, {"telephone", telephone}});
}

} // namespace gw::content::family
