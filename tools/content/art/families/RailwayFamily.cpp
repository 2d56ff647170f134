/*
 * Draws the railway props as ink shapes measured mostly from x.w and x.h, so one routine serves
 * props of different sizes. railway() is the way in from outside: it hands drawStyle a table that
 * pairs style names with the drawings in the unnamed namespace. Every drawing takes the same Ctx,
 * paints its parts roughly from back to front and records where the face goes and at what scale.
 * Those with a moving part paint it through lid() and set a pivot with an angle, a shift or both;
 * coal, lever and brake have none.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The footplate and the carriages: coal, gauges, fireboxes, levers, whistles, brake wheels, luggage and
// ticket machines.

namespace gw::content::family {

namespace {

constexpr uint32_t COAL = 0x24222c, COAL_SHINE = 0x5a5a70, FIRE = 0xff7a2a;

// A scuttle heaped with coal, its lumps catching the firelight.
void coal(Ctx& x) {
    // The left lip of the scuttle; the right lip is 6 higher. For x.h of 100 they lie at x.t + 45
    // and x.t + 39, and the heap's flat edge runs between the same two heights, so scuttle and
    // coal meet.
    double rim = x.t + x.h * 0.45;
    ink(x.s()
            .path()
            .moveTo(x.l + 4, rim)
            .lineTo(x.r() - 2, rim - 6)
            .lineTo(x.r() - 8, x.b())
            .lineTo(x.l + 10, x.b())
            .close(),
        x.c);
    x.s().rect(x.l + 12, x.b() - 8, x.w - 22, 4).fill(shade(x.c, 0.7));
    ink(x.s().path().moveTo(x.l + 6, rim).quadTo(x.cx(), x.t - 2, x.r() - 4, rim - 6).close(), COAL, 2);
    for (int i = 0; i < 9; ++i) {
        // Each lump takes two random numbers, across first and then down. For draws from 0 to 1
        // and x.h of 100, py runs from x.t + 12 to x.t + 45, which keeps the lump centres no lower
        // than the left lip.
        double px = x.l + 12 + x.rnd() * (x.w - 24),
               py = x.t + x.h * 0.12 + x.rnd() * (rim - x.t - x.h * 0.12);
        ink(x.s().polygon(
                {{px - 6, py}, {px - 2, py - 6}, {px + 5, py - 4}, {px + 6, py + 3}, {px - 3, py + 5}}),
            COAL, 1.2);
        x.s().circle(px - 1, py - 2, 1.5).fill(COAL_SHINE);
    }
    inkedLine(x.s(), {{x.l + 2, rim + 8}, {x.l - 4, rim + 2}}, x.trim, 3);
    x.d.lights.push_back({x.cx(), x.t + x.h * 0.3});
    x.d.lightRadius = x.w * 0.4;
    x.d.face = {x.cx(), x.t + x.h * 0.62};
    x.d.faceScale = std::clamp(x.w / 110, 0.4, 0.7);
}

// A pressure gauge on its pipe: a brass dial with a red mark and a needle that the haunt swings.
void gauge(Ctx& x) {
    // The width or 60% of the height, whichever is smaller, limits the dial, so the pipe keeps
    // room below it. With x.w 60 and x.h 120, r is min(60, 72) / 2 - 2 = 28 and the centre lies at
    // x.t + 30.
    double r = std::min(x.w, x.h * 0.6) / 2 - 2, cy = x.t + r + 2;
    ink(x.s().rect(x.cx() - 5, cy, 10, x.b() - cy - 6), STEEL, 1.8);
    ink(x.s().rect(x.cx() - x.w * 0.3, x.b() - 8, x.w * 0.6, 8), IRON, 1.8);
    ink(x.s().circle(x.cx(), cy, r), x.c, 2.5);
    ink(x.s().circle(x.cx(), cy, r * 0.8), 0xf2ead8, 1.5);
    for (int i = 0; i <= 8; ++i) {
        // Nine ticks cover 270 degrees with the gap at the foot. As y grows downwards, i = 0 gives
        // 135 degrees at the lower left, i = 4 gives 270 at the top and i = 8 gives 405 at the
        // lower right. The last two, i = 7 and 8, are red.
        double a = PI * (0.75 + i * 1.5 / 8);
        x.s()
            .path()
            .moveTo(x.cx() + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62)
            .lineTo(x.cx() + std::cos(a) * r * 0.76, cy + std::sin(a) * r * 0.76)
            .stroke(i > 6 ? 0xd8343c : pal::OUTLINE, 1.6);
    }
    ink(x.lid().polygon({{x.cx() - 2, cy}, {x.cx() + r * 0.5, cy - r * 0.45}, {x.cx() + 2, cy + 2}}),
        0xd8343c, 1.2);
    // The needle's thick end sits on the dial's centre, so the pivot has to follow cy if the dial
    // is moved.
    x.d.lidPivot = {x.cx(), cy};
    x.d.lidAngle = 70;
    x.s().circle(x.cx(), cy, 3).fill(pal::OUTLINE);
    x.d.lights.push_back({x.cx(), cy});
    x.d.lightRadius = r;
    x.d.face = {x.cx(), cy + r * 0.2};
    x.d.faceScale = std::clamp(r / 45, 0.35, 0.6);
}

// A firebox: an iron front on a brick foot, its door swinging open on the fire inside.
void firebox(Ctx& x) {
    ink(x.s().rect(x.l, x.b() - x.h * 0.18, x.w, x.h * 0.18), 0x8a3a2a);
    for (double px = x.l + 10; px < x.r() - 10; px += 22)
        x.s().path().moveTo(px, x.b() - x.h * 0.18).lineTo(px, x.b()).stroke(0x5a2418, 1.5);
    // The plate takes 84% of the height and the bricks 18%, so the plate, painted second, covers
    // the top 2% of the bricks and no gap shows.
    ink(x.s().roundRect(x.l + 2, x.t, x.w - 4, x.h * 0.84, 10), x.c);
    for (double px : {x.l + 10, x.r() - 10})
        for (double py = x.t + 10; py < x.t + x.h * 0.8; py += 18)
            x.s().circle(px, py, 2.2).fill(STEEL).stroke(pal::OUTLINE, 0.8);
    double dw = x.w * 0.56, dh = x.h * 0.42, dx = x.cx() - dw / 2, dy = x.t + x.h * 0.22;
    x.s()
        .roundRect(dx, dy, dw, dh, 8)
        .fill(Paint::radial(x.cx(), dy + dh * 0.7, dw * 0.7, {{0, 0xfff2b0}, {0.4, FIRE}, {1, 0x7a1a10}}));
    // The door has exactly the rectangle of the fire mouth, so it covers the glow while shut. It
    // opens mainly by its shift, 80% of its own width to the left, with a slight turn about its
    // left edge; the handle is at the right, away from that edge.
    ink(x.lid().roundRect(dx, dy, dw, dh, 8), shade(x.c, 1.25), 2);
    x.lid().rect(dx + dw - 14, dy + dh / 2 - 3, 10, 6).fill(BRASS).stroke(pal::OUTLINE, 1);
    x.d.lidPivot = {dx, dy + dh / 2};
    x.d.lidAngle = -10;
    x.d.lidShift = {-dw * 0.8, 0};
    x.d.lights.push_back({x.cx(), dy + dh * 0.6});
    x.d.lightRadius = dw * 0.8;
    x.d.face = {x.cx(), dy + dh * 0.55};
    x.d.faceScale = std::clamp(x.w / 140, 0.45, 0.8);
}

// A long regulator lever in its notched quadrant, a brass handle at its top.
void lever(Ctx& x) {
    double pivot = x.b() - x.h * 0.12;
    // A quadratic curve crests halfway between its ends and its control point: for x.h of 100 the
    // ends lie at x.t + 88, the control at x.t + 50 and the crest at x.t + 69.
    ink(x.s().path().moveTo(x.l, pivot).quadTo(x.cx(), x.t + x.h * 0.5, x.r(), pivot).close(), IRON, 2);
    for (int i = 0; i < 6; ++i) {
        // The studs run from 207 degrees (i = 0) to 333 degrees (i = 5), which is the half above
        // the pivot.
        double a = PI * (1.15 + i * 0.7 / 5);
        x.s().circle(x.cx() + std::cos(a) * x.w * 0.36, pivot + std::sin(a) * x.w * 0.36, 2).fill(BRASS);
    }
    ink(x.s().rect(x.cx() - x.w * 0.3, pivot, x.w * 0.6, x.b() - pivot), shade(x.c, 0.6), 1.8);
    ink(x.s().polygon(
            {{x.cx() - 5, pivot}, {x.cx() + 5, pivot}, {x.cx() + 3, x.t + 14}, {x.cx() - 3, x.t + 14}}),
        x.c, 1.8);
    ink(x.s().roundRect(x.cx() - 9, x.t, 18, 18, 6), x.trim, 1.8);
    // Painted after the arm and the foot so that the cap covers their joint.
    ink(x.s().circle(x.cx(), pivot, 6), BRASS, 1.5);
    x.d.face = {x.cx(), x.t + x.h * 0.45};
    x.d.faceScale = 0.4;
}

// A steam whistle on its stand: a bell of brass over a valve with a pull cord.
void whistle(Ctx& x) {
    ink(x.s().rect(x.cx() - 4, x.t + x.h * 0.55, 8, x.h * 0.45 - 6), STEEL, 1.8);
    ink(x.s().rect(x.cx() - x.w * 0.35, x.b() - 6, x.w * 0.7, 6), IRON, 1.5);
    ink(x.s().roundRect(x.cx() - x.w * 0.28, x.t + x.h * 0.08, x.w * 0.56, x.h * 0.48, 6), x.c, 2);
    // The bands fall at 20%, 32% and 44% of the height, inside the bell's span of 8% to 56%.
    for (int i = 1; i < 4; ++i)
        x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.28, x.t + x.h * (0.08 + i * 0.12))
            .lineTo(x.cx() + x.w * 0.28, x.t + x.h * (0.08 + i * 0.12))
            .stroke(shade(x.c, 0.7), 1.5);
    ink(x.s().ellipse(x.cx(), x.t + x.h * 0.08, x.w * 0.3, 4), shade(x.c, 1.2), 1.5);
    ink(x.lid().rect(x.cx() + 4, x.t + x.h * 0.6, x.w * 0.4, 5), IRON, 1.2);
    x.d.lidPivot = {x.cx() + 4, x.t + x.h * 0.62};
    x.d.lidAngle = 25;
    x.d.lights.push_back({x.cx(), x.t});
    x.d.lightRadius = x.w * 0.5;
    x.d.face = {x.cx(), x.t + x.h * 0.32};
    x.d.faceScale = std::clamp(x.w / 110, 0.35, 0.55);
}

// A brake wheel on its column, five spokes and a knob.
void brake(Ctx& x) {
    double r = x.w / 2 - 3, cy = x.t + r + 2;
    ink(x.s().rect(x.cx() - 5, cy, 10, x.b() - cy), IRON, 1.8);
    ink(x.s().rect(x.cx() - x.w * 0.25, x.b() - 10, x.w * 0.5, 10), shade(x.c, 0.6), 1.8);
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * PI / 5;
        inkedLine(x.s(), {{x.cx(), cy}, {x.cx() + std::cos(a) * r, cy + std::sin(a) * r}}, x.c, 3);
    }
    // Two rings on one circle make an outlined rim: the dark one is 9 wide and the coloured one 5,
    // which leaves 2 showing on either side. Neither has a fill, as that would cover the spokes.
    x.s().circle(x.cx(), cy, r).fill(Paint::none()).stroke(pal::OUTLINE, 9);
    x.s().circle(x.cx(), cy, r).fill(Paint::none()).stroke(x.c, 5);
    ink(x.s().circle(x.cx(), cy, 6), BRASS, 1.5);
    // The first spoke has angle 0, so its tip and the knob share this point.
    ink(x.s().circle(x.cx() + r, cy, 4), x.trim, 1.2);
    x.d.face = {x.cx(), cy};
    x.d.faceScale = std::clamp(r / 50, 0.35, 0.55);
}

// A travelling case or a trunk with its straps and labels; its lid lifts.
void luggage(Ctx& x) {
    double lidH = x.h * 0.3;
    ink(x.s().roundRect(x.l, x.t + lidH, x.w, x.h - lidH, 5), x.c);
    for (double px : {x.l + x.w * 0.25, x.l + x.w * 0.75})
        x.s().rect(px - 3, x.t + lidH, 6, x.h - lidH).fill(x.trim).stroke(pal::OUTLINE, 1.2);
    x.s()
        .rect(x.l + x.w * 0.4, x.t + lidH + 10, x.w * 0.22, x.h * 0.2)
        .fill(0xf2ead8)
        .stroke(pal::OUTLINE, 1.2);
    // Two units taller than lidH, so the closed lid overlaps the case and hides the seam. The
    // handle is painted into the lid too and moves with it, while the straps belong to the case
    // and stay.
    ink(x.lid().roundRect(x.l, x.t, x.w, lidH + 2, 5), shade(x.c, 1.15));
    x.lid().rect(x.cx() - 10, x.t - 6, 20, 6).fill(x.trim).stroke(pal::OUTLINE, 1.5);
    x.d.lidPivot = {x.l, x.t + lidH};
    x.d.lidAngle = -45;
    x.d.face = {x.cx(), x.t + lidH + (x.h - lidH) * 0.45};
    x.d.faceScale = std::clamp(x.w / 120, 0.4, 0.7);
}

// A ticket machine: a cabinet with a dial of stations, a slot and a ticket that pops out.
void ticket(Ctx& x) {
    ink(x.s().roundRect(x.l, x.t, x.w, x.h, 6), x.c);
    ink(x.s().roundRect(x.l + 6, x.t + 6, x.w - 12, x.h * 0.16, 4), x.trim, 1.5);
    double r = x.w * 0.3, cy = x.t + x.h * 0.42;
    ink(x.s().circle(x.cx(), cy, r), 0xf2ead8, 1.8);
    for (int i = 0; i < 8; ++i) {
        double a = i * PI / 4;
        x.s().circle(x.cx() + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, 2).fill(pal::OUTLINE);
    }
    x.s().rect(x.cx() - x.w * 0.22, x.t + x.h * 0.72, x.w * 0.44, 5).fill(pal::OUTLINE);
    // The ticket is 32% of the width against 44% for the slot, which leaves 6% on each side. Its
    // shift carries it down by a tenth of the height.
    ink(x.lid().rect(x.cx() - x.w * 0.16, x.t + x.h * 0.7, x.w * 0.32, x.h * 0.12), 0xf6d58a, 1.2);
    x.d.lidPivot = {x.cx(), x.t + x.h * 0.72};
    x.d.lidShift = {0, x.h * 0.1};
    x.d.lights.push_back({x.cx(), x.t + x.h * 0.12});
    x.d.lightRadius = x.w * 0.4;
    x.d.face = {x.cx(), cy};
    x.d.faceScale = std::clamp(x.w / 110, 0.35, 0.6);
}

} // namespace

void railway(Ctx& x) {
    drawStyle(x, {{"coal", coal},
                  {"gauge", gauge},
                  {"firebox", firebox},
                  {"lever", lever},
                  {"whistle", whistle},
                  {"brake", brake},
                  {"luggage", luggage},
                  {"ticket", ticket}});
}

} // namespace gw::content::family
