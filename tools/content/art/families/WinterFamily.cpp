/*
 * Paints one piece of winter gear per call: winter() passes drawStyle the style names with their
 * functions, and the chosen one draws the item and sets its face in x.d. Shapes are laid from back
 * to front, so later ones cover the ends of earlier ones. Curved ropes and runners are stroked
 * twice along the same path, first wide in the outline colour and then narrower in the trim, which
 * leaves a dark border.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The winter gear: sleds, toboggans, skis, skates, shovels.

namespace gw::content::family {

namespace {

// A sled of slats on curled runners, its tow rope coiled on top.
void sled(Ctx& x) {
    double runner = x.b() - 4, deck = x.t + x.h * 0.35;
    inkedLine(x.s(), {{x.l + 8, runner}, {x.r() - 14, runner}}, x.trim, 3);
    // The two paths must stay identical: 6.5 under 3 leaves a border of 1.75 on both sides, and a
    // change to one alone would make it uneven.
    x.s()
        .path()
        .moveTo(x.r() - 14, runner)
        .quadTo(x.r() + 2, runner, x.r() - 2, runner - x.h * 0.35)
        .quadTo(x.r() - 6, runner - x.h * 0.5, x.r() - 12, runner - x.h * 0.4)
        .stroke(pal::OUTLINE, 6.5);
    x.s()
        .path()
        .moveTo(x.r() - 14, runner)
        .quadTo(x.r() + 2, runner, x.r() - 2, runner - x.h * 0.35)
        .quadTo(x.r() - 6, runner - x.h * 0.5, x.r() - 12, runner - x.h * 0.4)
        .stroke(x.trim, 3);
    // The posts start 6 below the deck's top and the deck board, 9 thick, is painted over them, so
    // their upper ends are hidden.
    for (double px : {x.l + x.w * 0.15, x.l + x.w * 0.45, x.l + x.w * 0.75})
        ink(x.s().rect(px - 3, deck + 6, 6, runner - deck - 7), shade(x.c, 0.8), 1.5);
    ink(x.s().roundRect(x.l, deck, x.w * 0.9, 9, 3), x.c, 2);
    ink(x.s().roundRect(x.l + 4, deck - 4, x.w * 0.84, 6, 3), shade(x.c, 1.15), 1.5);
    x.s()
        .path()
        .moveTo(x.r() - 16, deck + 2)
        .quadTo(x.r() + 4, x.t, x.cx(), x.t + 2)
        .quadTo(x.l + 12, x.t + 4, x.l + 20, deck - 4)
        .stroke(0xd8c8a0, 2.5);
    x.d.face = {x.cx(), deck + (runner - deck) * 0.5};
    x.d.faceScale = 0.5;
}

// A toboggan stood on its tail against the wall, seen from the front: slats between two rails, its nose
// rolled over at the top with a tow rope hanging from it.
void toboggan(Ctx& x) {
    // l and r are the toboggan's own edges, 4 units inside x.l and x.r(); roll sets the height of
    // the rolled nose and where the slats begin.
    double roll = x.w * 0.32, l = x.l + 4, r = x.r() - 4;
    ink(x.s().rect(l, x.t + roll, r - l, x.b() - x.t - roll), shade(x.c, 0.75));
    // About one slat for each 18 units, and at least four. With x.h = 200 and x.w = 60, roll is
    // 19.2, giving 10 slats spaced 17.28 apart and 13.28 high, with gaps of 4. The spacing has to
    // stay above 4 or the slats would have no height.
    int slats = std::max(4, static_cast<int>((x.h - roll) / 18));
    for (int i = 0; i < slats; ++i) {
        double y = x.t + roll + 4 + i * (x.h - roll - 8) / slats;
        ink(x.s().roundRect(l + 3, y, r - l - 6, (x.h - roll - 8) / slats - 4, 2),
            shade(x.c, 1 + 0.06 * (i % 2)), 1.5);
    }
    // The rails start at 0.6 of roll and the nose, painted next, reaches down to 1.1, so it covers
    // their tops.
    for (double px : {l, r - 5})
        ink(x.s().rect(px, x.t + roll * 0.6, 5, x.b() - x.t - roll * 0.6), shade(x.c, 0.6), 1.5);
    ink(x.s().roundRect(l - 2, x.t, r - l + 4, roll * 1.1, roll * 0.5), x.c);
    x.s().path().moveTo(l + 4, x.t + roll * 0.35).lineTo(r - 4, x.t + roll * 0.35).stroke(shade(x.c, 1.3), 2);
    x.s()
        .path()
        .moveTo(l + 6, x.t + roll)
        .quadTo(x.cx(), x.t + x.h * 0.55, r - 6, x.t + roll)
        .stroke(pal::OUTLINE, 4.5);
    x.s()
        .path()
        .moveTo(l + 6, x.t + roll)
        .quadTo(x.cx(), x.t + x.h * 0.55, r - 6, x.t + roll)
        .stroke(x.trim, 2.5);
    x.d.face = {x.cx(), x.t + x.h * 0.45};
    x.d.faceScale = 0.5;
}

// A pair of skis stood on end with their poles, tips curled at the top.
void skis(Ctx& x) {
    for (int i = 0; i < 2; ++i) {
        // The second ski stands 0.32 of the width to the right and is a little lighter, so that
        // the pair reads as two.
        double px = x.l + 6 + i * x.w * 0.32;
        ink(x.s()
                .path()
                .moveTo(px, x.b())
                .lineTo(px, x.t + 16)
                .quadTo(px, x.t, px + 9, x.t + 2)
                .lineTo(px + 10, x.t + 8)
                .quadTo(px + 8, x.t + 10, px + 8, x.t + 18)
                .lineTo(px + 8, x.b())
                .close(),
            i ? shade(x.c, 1.1) : x.c, 2);
        x.s().rect(px + 1, x.t + x.h * 0.55, 6, 10).fill(IRON);
    }
    for (int i = 0; i < 2; ++i) {
        double px = x.r() - 12 + i * 6;
        inkedLine(x.s(), {{px, x.t + x.h * 0.12}, {px - 2, x.b() - 2}}, STEEL, 2);
        ink(x.s().circle(px - 2, x.b() - 14, 6), x.trim, 1.5);
        // The grip comes last because it has to wrap the top of the pole.
        ink(x.s().rect(px - 3, x.t + x.h * 0.1, 6, 14), 0x22222c, 1.2);
    }
    x.d.face = {x.l + x.w * 0.3, x.t + x.h * 0.35};
    x.d.faceScale = 0.45;
}

// A pair of skates hung up by their knotted laces.
void skates(Ctx& x) {
    for (int i = 0; i < 2; ++i) {
        // The second skate hangs 6 lower and overlaps the first: with x.w = 100 the boots span 4
        // to 52 and 46 to 94, measured from x.l.
        double bx = x.l + 4 + i * x.w * 0.42, top = x.t + x.h * 0.32 + i * 6;
        double bootW = x.w * 0.48, bootH = x.h * 0.5;
        // Both laces start from the same point, the knot, and the boot painted next covers their
        // lower ends.
        x.s().path().moveTo(x.cx(), x.t).lineTo(bx + bootW * 0.3, top + 2).stroke(SNOW, 1.8);
        ink(x.s()
                .path()
                .moveTo(bx, top)
                .lineTo(bx + bootW * 0.55, top)
                .lineTo(bx + bootW * 0.6, top + bootH * 0.6)
                .quadTo(bx + bootW, top + bootH * 0.62, bx + bootW, top + bootH)
                .lineTo(bx, top + bootH)
                .close(),
            x.c);
        // The laces step by a fixed 8 units instead of scaling with bootH; the lowest ends 28
        // below the boot's top.
        for (int k = 0; k < 3; ++k)
            x.s()
                .path()
                .moveTo(bx + bootW * 0.15, top + 8 + k * 8)
                .lineTo(bx + bootW * 0.5, top + 12 + k * 8)
                .stroke(SNOW, 1.5);
        // Two posts of 6 units carry the blade, whose line lies 1 unit below their ends, so its
        // thickness closes the joint.
        inkedLine(x.s(), {{bx + 4, top + bootH}, {bx + 4, top + bootH + 6}}, STEEL, 2);
        inkedLine(x.s(), {{bx + bootW - 6, top + bootH}, {bx + bootW - 6, top + bootH + 6}}, STEEL, 2);
        inkedLine(x.s(), {{bx - 2, top + bootH + 7}, {bx + bootW + 4, top + bootH + 7}}, STEEL, 2.5);
    }
    x.d.lights.push_back({x.cx(), x.b() - 2});
    x.d.lightRadius = 14;
    x.d.face = {x.l + x.w * 0.3, x.t + x.h * 0.55};
    x.d.faceScale = 0.4;
}

// A snow shovel stood on its blade, a D-shaped grip at the top.
void shovel(Ctx& x) {
    double bladeH = x.h * 0.3;
    // The grip and its hole are one path. Both outlines run the same way round, so without
    // evenOdd() the usual nonzero rule would fill the hole.
    ink(x.s()
            .path()
            .moveTo(x.cx() - 9, x.t + 2)
            .lineTo(x.cx() + 9, x.t + 2)
            .lineTo(x.cx() + 6, x.t + 20)
            .lineTo(x.cx() - 6, x.t + 20)
            .close()
            .moveTo(x.cx() - 4, x.t + 6)
            .lineTo(x.cx() + 4, x.t + 6)
            .lineTo(x.cx() + 3, x.t + 15)
            .lineTo(x.cx() - 3, x.t + 15)
            .close()
            .evenOdd(),
        0x22222c, 1.8);
    // The shaft starts 2 units inside the grip and ends x.h - bladeH + 2 below x.t, just under the
    // top of the blade, which is painted over it.
    ink(x.s().rect(x.cx() - 3, x.t + 18, 6, x.h - bladeH - 16), x.trim, 1.8);
    ink(x.s().polygon({{x.l + 2, x.b() - bladeH}, {x.r() - 2, x.b() - bladeH}, {x.r(), x.b()}, {x.l, x.b()}}),
        x.c);
    // Three ribs at the quarters of the width, stopping 4 units short of the blade's top and
    // bottom.
    for (int i = 1; i < 4; ++i)
        x.s()
            .path()
            .moveTo(x.l + i * x.w / 4, x.b() - bladeH + 4)
            .lineTo(x.l + i * x.w / 4, x.b() - 4)
            .stroke(shade(x.c, 0.75), 1.5);
    x.s().path().moveTo(x.l + 2, x.b() - 4).quadTo(x.cx(), x.b() - 12, x.r() - 2, x.b() - 4).stroke(SNOW, 4);
    x.d.face = {x.cx(), x.b() - bladeH * 0.5};
    x.d.faceScale = 0.45;
}

} // namespace

// Each name here selects one function, so new gear needs both a function taking Ctx& and a row.
void winter(Ctx& x) {
    drawStyle(
        x, {{"sled", sled}, {"toboggan", toboggan}, {"skis", skis}, {"skates", skates}, {"shovel", shovel}});
}

} // namespace gw::content::family
