/*
 * Paints one toy per call: toy() hands drawStyle a table of style names and drawing functions, and
 * the chosen function does the whole picture. Each function works from back to front, because a
 * later shape covers an earlier one and hides its joints, so the order of the calls is part of the
 * drawing. Sizes are mostly fractions of x.w and x.h with small fixed offsets, and y grows
 * downward. Besides the shapes, each function leaves its face position and scale in x.d, and some
 * add lights or the motion of a part drawn on x.lid(). Nothing is kept between calls.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The toys: trains, soldiers, nutcrackers, boxes, drums, tops, dolls, rocking horses.

namespace gw::content::family {

namespace {

constexpr uint32_t BLACK = 0x22222c, SKIN = 0xf0c8a8;

// Each stroke is a full diameter, so three of them at 0, 60 and 120 degrees make six spokes. They
// stop at 0.8 of r to stay inside the rim.
void wheel(Shape& s, Point c, double r, uint32_t colour) {
    ink(s.circle(c.x, c.y, r), colour, 2);
    ink(s.circle(c.x, c.y, r * 0.35), GOLD, 1.2);
    for (int i = 0; i < 3; ++i) {
        double a = i * PI / 3;
        s.path()
            .moveTo(c.x - std::cos(a) * r * 0.8, c.y - std::sin(a) * r * 0.8)
            .lineTo(c.x + std::cos(a) * r * 0.8, c.y + std::sin(a) * r * 0.8)
            .stroke(shade(colour, 0.6), 1.5);
    }
}

// A tin engine: boiler, cab, chimney and lamp on three wheels.
void engine(Ctx& x) {
    // Everything is stacked up from the wheels: the axle sits one radius above x.b(), so the
    // wheels just touch it. With x.h = 100, r is 17 and the deck lies 27.2 above x.b().
    double r = x.h * 0.17, axle = x.b() - r;
    double deck = axle - r * 0.6;
    ink(x.s().rect(x.l + 2, deck - 6, x.w - 4, 10), BLACK, 1.8);
    ink(x.s().roundRect(x.l + x.w * 0.3, deck - x.h * 0.36, x.w * 0.62, x.h * 0.36, x.h * 0.14), x.c);
    // Bands fall at 0.45, 0.60 and 0.75 of the width, inside the boiler, which runs from 0.30 to
    // 0.92.
    for (int i = 1; i < 4; ++i)
        x.s()
            .rect(x.l + x.w * (0.3 + i * 0.15), deck - x.h * 0.36, 4, x.h * 0.36)
            .fill(GOLD)
            .stroke(pal::OUTLINE, 1);
    // The height is worked out so that the cab's foot lands on the deck. The cab reaches 4 units
    // over the boiler's left end, so no gap shows between them.
    ink(x.s().rect(x.l + 4, x.t + x.h * 0.2, x.w * 0.3, deck - x.t - x.h * 0.2), x.trim);
    ink(x.s().rect(x.l, x.t + x.h * 0.14, x.w * 0.36, 8), shade(x.trim, 0.7), 1.8);
    x.s().rect(x.l + 10, x.t + x.h * 0.28, x.w * 0.16, x.h * 0.16).fill(0xfff2b0).stroke(pal::OUTLINE, 1.5);
    ink(x.s().polygon({{x.l + x.w * 0.72, deck - x.h * 0.36},
                       {x.l + x.w * 0.82, deck - x.h * 0.36},
                       {x.l + x.w * 0.86, x.t + 2},
                       {x.l + x.w * 0.68, x.t + 2}}),
        BLACK, 1.8);
    ink(x.s().circle(x.r() - 4, deck - x.h * 0.2, 5), GOLD, 1.5);
    // One light sits level with the lamp and one at the chimney's mouth, whose centre is 0.77 of
    // the width. Both share the single lightRadius, so moving the lamp or chimney means moving its
    // light too.
    x.d.lights.push_back({x.r(), deck - x.h * 0.2});
    x.d.lights.push_back({x.l + x.w * 0.77, x.t});
    x.d.lightRadius = 16;
    for (double px : {x.l + x.w * 0.2, x.l + x.w * 0.52, x.l + x.w * 0.8})
        wheel(x.s(), {px, axle}, r, shade(x.c, 0.7));
    // Drawn after the wheels so that the rod lies across them; it also crosses the middle wheel,
    // since all three share one axle height.
    inkedLine(x.s(), {{x.l + x.w * 0.2, axle}, {x.l + x.w * 0.8, axle}}, STEEL, 2);
    x.d.face = {x.l + x.w * 0.18, x.t + x.h * 0.36};
    x.d.faceScale = 0.45;
}

// A toy carriage with its windows lit.
void carriage(Ctx& x) {
    double r = x.h * 0.2, axle = x.b() - r;
    ink(x.s().rect(x.l + 4, x.t + x.h * 0.12, x.w - 8, axle - x.t - x.h * 0.12), x.c);
    // The control point is above x.t but the curve only goes halfway to it: with x.h = 100 the
    // roof peaks 5 units below x.t.
    ink(x.s().path().moveTo(x.l, x.t + x.h * 0.14).quadTo(x.cx(), x.t - 4, x.r(), x.t + x.h * 0.14).close(),
        x.trim, 2);
    // One window for each 28 units of width, but never fewer than two: a width of 100 gives 3, a
    // width of 50 gives 1 and is raised to 2.
    int windows = std::max(2, static_cast<int>(x.w / 28));
    for (int i = 0; i < windows; ++i) {
        double wx = x.l + 10 + i * (x.w - 20) / windows;
        x.s()
            .rect(wx + 2, x.t + x.h * 0.25, (x.w - 20) / windows - 4, x.h * 0.26)
            .fill(0xfff2b0)
            .stroke(pal::OUTLINE, 1.5);
        // The pane is inset 2 units on both sides of its slot, so the middle of the slot is also
        // the middle of the pane.
        x.d.lights.push_back({wx + (x.w - 20) / windows / 2, x.t + x.h * 0.38});
    }
    x.s().rect(x.l + 4, axle - x.h * 0.16, x.w - 8, 4).fill(GOLD);
    ink(x.s().rect(x.l - 6, axle - 6, 8, 4), IRON, 1.2);
    ink(x.s().rect(x.r() - 2, axle - 6, 8, 4), IRON, 1.2);
    for (double px : {x.l + x.w * 0.22, x.l + x.w * 0.78})
        wheel(x.s(), {px, axle}, r, BLACK);
    x.d.lightRadius = 12;
    x.d.face = {x.cx(), x.t + x.h * 0.38};
    x.d.faceScale = 0.45;
}

// A wooden soldier on a green base: tall hat, red coat, white belts; a nutcracker has a beard and a jaw that
// drops.
void soldierLike(Ctx& x, bool nutcracker) {
    // head is a radius. The two factors of 0.9 tuck the head a little under the hat and over the
    // coat, which hides both joints. For a soldier with x.w = 50 and x.h = 100, hatH is 26, head
    // 15, headY 39.5, coatTop 53 and coatBottom 68 below x.t. The coat keeps a positive height
    // only while x.w stays below about 0.75 of x.h.
    double hatH = x.h * (nutcracker ? 0.22 : 0.26), head = x.w * (nutcracker ? 0.34 : 0.3);
    double headY = x.t + hatH + head * 0.9;
    double coatTop = headY + head * 0.9, coatBottom = x.t + x.h * 0.68;
    ink(x.s().rect(x.l, x.b() - 7, x.w, 7), 0x2e7a4a, 1.5);
    for (int side : {-1, 1})
        ink(x.s().rect(x.cx() + side * x.w * 0.16 - x.w * 0.12, coatBottom, x.w * 0.24,
                       x.b() - 7 - coatBottom),
            x.trim, 1.8);
    ink(x.s().rect(x.cx() - x.w * 0.34, coatTop, x.w * 0.68, coatBottom - coatTop), x.c);
    for (int side : {-1, 1})
        ink(x.s().roundRect(x.cx() + side * x.w * 0.44 - x.w * 0.1, coatTop + 2, x.w * 0.2,
                            (coatBottom - coatTop) * 0.8, 4),
            shade(x.c, 0.9), 1.5);
    x.s()
        .path()
        .moveTo(x.cx() - x.w * 0.3, coatTop + 2)
        .lineTo(x.cx() + x.w * 0.3, coatBottom - 4)
        .stroke(SNOW, 3);
    x.s().rect(x.cx() - x.w * 0.34, coatBottom - 8, x.w * 0.68, 5).fill(SNOW).stroke(pal::OUTLINE, 1);
    // Dividing by 3 rather than 2 keeps the last button well above the belt: a coat 30 high has
    // them at 6, 12 and 18.
    for (int i = 0; i < 3; ++i)
        x.s().circle(x.cx(), coatTop + 6 + i * (coatBottom - coatTop - 12) / 3, 1.8).fill(GOLD);
    ink(x.s().ellipse(x.cx(), headY, head, head), SKIN);
    x.s().circle(x.cx() - head * 0.5, headY + head * 0.3, head * 0.2).fill(0xe08080, 0.7);
    x.s().circle(x.cx() + head * 0.5, headY + head * 0.3, head * 0.2).fill(0xe08080, 0.7);
    // The floor of 3 takes over once head falls below 12, so small figures keep readable eyes.
    rollingEyes(x, {x.cx(), headY - head * 0.15}, head * 0.4, std::max(3.0, head * 0.25));
    if (nutcracker) {
        ink(x.s()
                .path()
                .moveTo(x.cx() - head, headY - head * 0.2)
                .quadTo(x.cx() - head * 1.2, headY + head * 1.4, x.cx(), headY + head * 1.6)
                .quadTo(x.cx() + head * 1.2, headY + head * 1.4, x.cx() + head, headY - head * 0.2)
                .quadTo(x.cx(), headY + head * 0.6, x.cx() - head, headY - head * 0.2)
                .close(),
            SNOW, 1.8);
        // Jaw and teeth both go on the lid so that they move as one. The shift equals the jaw's
        // own height, so the jaw drops by exactly its full depth, 7.65 units for a head of 17.
        ink(x.lid().rect(x.cx() - head * 0.45, headY + head * 0.35, head * 0.9, head * 0.45), SNOW, 1.5);
        x.lid().rect(x.cx() - head * 0.35, headY + head * 0.4, head * 0.7, head * 0.12).fill(0xffffff);
        x.d.lidPivot = {x.cx(), headY + head * 0.35};
        x.d.lidShift = {0, head * 0.45};
    }
    // The hat comes after the head and beard because it has to cover the crown of the head.
    ink(x.s().rect(x.cx() - head * 0.85, x.t, head * 1.7, hatH), BLACK, 1.8);
    x.s().rect(x.cx() - head * 0.85, x.t + hatH - 6, head * 1.7, 4).fill(GOLD);
    if (!nutcracker) ink(x.s().circle(x.cx(), x.t + 2, 4), BERRY, 1.2);
    x.d.face = {x.cx(), headY};
    // A head of 10 gives about 0.45; a head of 15 would give 0.68 and is held at 0.55.
    x.d.faceScale = std::clamp(head / 22, 0.35, 0.55);
}
// These two wrappers fix the flag, giving the table in toy() functions that take only a Ctx&.
void soldier(Ctx& x) {
    soldierLike(x, false);
}
void nutcracker(Ctx& x) {
    soldierLike(x, true);
}

// A box with a crank and a lid that springs open.
void jackbox(Ctx& x) {
    double lidH = x.h * 0.16;
    ink(x.s().rect(x.l, x.t + lidH, x.w, x.h - lidH), x.c);
    x.s().rect(x.l + 5, x.t + lidH + 5, x.w - 10, x.h - lidH - 10).fill(Paint::none()).stroke(GOLD, 2);
    ink(x.s().polygon(starPoints({x.cx(), x.t + lidH + (x.h - lidH) / 2}, x.w * 0.18, x.w * 0.08)), GOLD,
        1.5);
    // The crank and its knob stand outside x.r(), reaching about 11 units past it.
    inkedLine(x.s(), {{x.r(), x.t + x.h * 0.6}, {x.r() + 8, x.t + x.h * 0.6}, {x.r() + 8, x.t + x.h * 0.45}},
              IRON, 2.5);
    ink(x.s().circle(x.r() + 8, x.t + x.h * 0.45, 3), BERRY, 1);
    ink(x.lid().rect(x.l - 2, x.t, x.w + 4, lidH), x.trim, 1.8);
    // The pivot is the lid's lower left corner, on the line where the lid meets the box, so the
    // lid stays joined there as it turns. Keep it in step with the lid's rectangle.
    x.d.lidPivot = {x.l - 2, x.t + lidH};
    x.d.lidAngle = -115;
    x.d.lights.push_back({x.cx(), x.t + lidH});
    x.d.lightRadius = x.w * 0.5;
    x.d.face = {x.cx(), x.t + x.h * 0.6};
    x.d.faceScale = 0.45;
}

// A drum with corded sides and two sticks crossed on its skin.
void drum(Ctx& x) {
    double ry = x.h * 0.14;
    ink(x.s().rect(x.l, x.t + ry, x.w, x.h - 2 * ry), x.c);
    ink(x.s().ellipse(x.cx(), x.b() - ry, x.w / 2, ry), x.c);
    // Odd steps go to the bottom and even ones to the top, giving a zigzag that ends at the top
    // again. With x.w = 100 the points are 16 units apart.
    Path& cords = x.s().path().moveTo(x.l + 2, x.t + ry + 4);
    for (int i = 1; i <= 6; ++i)
        cords.lineTo(x.l + 2 + i * (x.w - 4) / 6, i % 2 ? x.b() - ry - 4 : x.t + ry + 4);
    cords.stroke(GOLD, 2);
    // The hoops are painted over the cords and cover their turning points, which lie 4 units in
    // from the edges of the side.
    for (double y : {x.t + ry + 2, x.b() - ry - 2})
        x.s().rect(x.l - 1, y - 3, x.w + 2, 6).fill(x.trim).stroke(pal::OUTLINE, 1.5);
    ink(x.s().ellipse(x.cx(), x.t + ry, x.w / 2, ry), 0xf2ead8, 2);
    for (int side : {-1, 1})
        inkedLine(x.s(), {{x.cx() - side * x.w * 0.35, x.t - 2}, {x.cx() + side * x.w * 0.2, x.t + ry + 2}},
                  0xc09060, 2.5);
    x.d.face = {x.cx(), x.t + x.h * 0.58};
    x.d.faceScale = 0.45;
}

// A striped humming top on its point, a handle at its crown.
void top(Ctx& x) {
    Point c{x.cx(), x.t + x.h * 0.48};
    double R = x.w / 2 - 1;
    ink(x.s().rect(x.cx() - 3, x.t, 6, x.h * 0.2), IRON, 1.5);
    ink(x.s().circle(x.cx(), x.t + 2, 4), BERRY, 1.2);
    // The outline starts and ends at the left of the widest height, c.y, and narrows to the point
    // at x.b(). Its crown at 0.18 of the height covers the foot of the handle, which reaches down
    // to 0.2.
    ink(x.s()
            .path()
            .moveTo(x.l + 1, c.y)
            .quadTo(x.l, x.t + x.h * 0.18, x.cx(), x.t + x.h * 0.18)
            .quadTo(x.r(), x.t + x.h * 0.18, x.r() - 1, c.y)
            .quadTo(x.r() - R * 0.3, x.b() - 6, x.cx(), x.b())
            .quadTo(x.l + R * 0.3, x.b() - 6, x.l + 1, c.y)
            .close(),
        x.c);
    for (int i = 0; i < 3; ++i) {
        double y = x.t + x.h * (0.3 + i * 0.16);
        // These factors are matched by hand to the outline's width at each stripe's height, so a
        // change to the outline needs new ones here.
        double half = R * (i == 0 ? 0.9 : i == 1 ? 0.98 : 0.75);
        x.s().path().moveTo(c.x - half, y).quadTo(c.x, y + 6, c.x + half, y).stroke(i % 2 ? x.trim : SNOW, 4);
    }
    x.d.lights.push_back(c);
    x.d.lightRadius = R;
    x.d.face = c;
    x.d.faceScale = 0.45;
}

// A porcelain doll in a frilled dress with ringlets and a bow.
void doll(Ctx& x) {
    // The doll is built from the back: legs, dress, ringlets, then the head over the ringlets so
    // that only their outer parts show, and the hair last over the head.
    double head = x.w * 0.3, headY = x.t + head + 4;
    for (int side : {-1, 1})
        ink(x.s().rect(x.cx() + side * x.w * 0.14 - 4, x.b() - x.h * 0.18, 8, x.h * 0.18 - 2), PORCELAIN,
            1.5);
    ink(x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.18, headY + head * 0.9)
            .lineTo(x.cx() + x.w * 0.18, headY + head * 0.9)
            .lineTo(x.r(), x.b() - x.h * 0.16)
            .quadTo(x.cx(), x.b() - x.h * 0.1, x.l, x.b() - x.h * 0.16)
            .close(),
        x.c);
    Path& frill = x.s().path().moveTo(x.l + 2, x.b() - x.h * 0.16);
    // Five equal scallops: with x.w = 100 they end at 20, 40, 60, 80 and 100, each with its
    // control point midway and lower, so the edge hangs down between them.
    for (int i = 1; i <= 5; ++i)
        frill.quadTo(x.l + (i - 0.5) * x.w / 5, x.b() - x.h * 0.08, x.l + i * x.w / 5, x.b() - x.h * 0.16);
    frill.stroke(SNOW, 3);
    for (int side : {-1, 1}) {
        ink(x.s().circle(x.cx() + side * head * 0.95, headY + head * 0.6, head * 0.35), x.trim, 1.5);
        ink(x.s().circle(x.cx() + side * head * 1.0, headY + head * 1.2, head * 0.3), x.trim, 1.5);
    }
    ink(x.s().circle(x.cx(), headY, head), PORCELAIN);
    ink(x.s()
            .path()
            .moveTo(x.cx() - head, headY)
            .quadTo(x.cx() - head, headY - head * 1.2, x.cx(), headY - head)
            .quadTo(x.cx() + head, headY - head * 1.2, x.cx() + head, headY)
            .quadTo(x.cx(), headY - head * 0.5, x.cx() - head, headY)
            .close(),
        x.trim, 1.5);
    bow(x.s(), {x.cx() + head * 0.6, headY - head * 0.9}, head * 0.5, 0xe070a0);
    for (int side : {-1, 1})
        x.s().circle(x.cx() + side * head * 0.5, headY + head * 0.35, head * 0.18).fill(0xe08080, 0.6);
    // These dots use the same offsets from the head as the rollingEyes call below, so both must be
    // moved together.
    x.s().circle(x.cx() - head * 0.35, headY - head * 0.05, 2).fill(pal::OUTLINE);
    x.s().circle(x.cx() + head * 0.35, headY - head * 0.05, 2).fill(pal::OUTLINE);
    x.s()
        .path()
        .moveTo(x.cx() - 3, headY + head * 0.45)
        .quadTo(x.cx(), headY + head * 0.6, x.cx() + 3, headY + head * 0.45)
        .stroke(BERRY, 1.8);
    rollingEyes(x, {x.cx(), headY - head * 0.05}, head * 0.35, std::max(3.0, head * 0.22));
    x.d.face = {x.cx(), headY};
    x.d.faceScale = std::clamp(head / 22, 0.4, 0.6);
}

// A dappled horse on curved rockers, with a saddle and a mane.
void horse(Ctx& x) {
    double rocker = x.b() - 8, bodyY = x.t + x.h * 0.45;
    // Two curves share their end points, so the rocker tapers to a tip at both ends. At the middle
    // the lower edge is 5 above x.b() and the upper edge 10, making it 5 thick.
    ink(x.s()
            .path()
            .moveTo(x.l, rocker - 10)
            .quadTo(x.cx(), x.b() + 8, x.r(), rocker - 10)
            .quadTo(x.cx(), x.b() - 2, x.l, rocker - 10)
            .close(),
        0x8a5a3a, 2);
    // The feet end 10 above x.b(), level with the middle of the rocker's upper edge; the body is
    // painted next, over the tops of the legs.
    for (double lx : {x.l + x.w * 0.25, x.l + x.w * 0.35, x.l + x.w * 0.62, x.l + x.w * 0.72})
        ink(x.s().rect(lx - 4, bodyY + 6, 8, rocker - bodyY - 8), shade(x.c, 0.9), 1.8);
    ink(x.s().ellipse(x.l + x.w * 0.48, bodyY, x.w * 0.32, x.h * 0.16), x.c);
    // For draws between 0 and 1 the centres stay within 0.18 of the width and 0.09 of the height
    // from the body's middle, which keeps them inside its ellipse.
    for (int i = 0; i < 6; ++i)
        x.s()
            .circle(x.l + x.w * (0.3 + x.rnd() * 0.36), bodyY + (x.rnd() - 0.5) * x.h * 0.18, 3)
            .fill(shade(x.c, 0.75));
    ink(x.s().polygon({{x.l + x.w * 0.68, bodyY - x.h * 0.08},
                       {x.l + x.w * 0.8, x.t + x.h * 0.08},
                       {x.r() - 2, x.t + x.h * 0.16},
                       {x.r() - 4, x.t + x.h * 0.3},
                       {x.l + x.w * 0.86, x.t + x.h * 0.3},
                       {x.l + x.w * 0.78, bodyY + x.h * 0.06}}),
        x.c);
    x.s().circle(x.l + x.w * 0.86, x.t + x.h * 0.15, 2.2).fill(pal::OUTLINE);
    Path& mane = x.s().path().moveTo(x.l + x.w * 0.8, x.t + x.h * 0.06);
    for (int i = 1; i <= 4; ++i)
        mane.quadTo(x.l + x.w * (0.79 - i * 0.03), x.t + x.h * (0.08 + i * 0.07),
                    x.l + x.w * (0.8 - i * 0.035), x.t + x.h * (0.08 + i * 0.08));
    mane.stroke(0x3a2a20, 4);
    x.s()
        .path()
        .moveTo(x.l + x.w * 0.16, bodyY - 6)
        .quadTo(x.l - 4, bodyY, x.l + 2, bodyY + x.h * 0.24)
        .stroke(0x3a2a20, 5);
    ink(x.s().roundRect(x.l + x.w * 0.36, bodyY - x.h * 0.19, x.w * 0.24, x.h * 0.12, 4), x.trim, 1.8);
    // The face goes on the horse's flank, the largest clear area, and not on its head.
    x.d.face = {x.l + x.w * 0.48, bodyY};
    x.d.faceScale = 0.5;
}

} // namespace

// A new toy needs a function taking Ctx& and a row here with its style name.
void toy(Ctx& x) {
    drawStyle(x, {{"engine", engine},
                  {"carriage", carriage},
                  {"soldier", soldier},
                  {"nutcracker", nutcracker},
                  {"jackbox", jackbox},
                  {"drum", drum},
                  {"top", top},
                  {"doll", doll},
                  {"horse", horse}});
}

} // namespace gw::content::family
