/*
 * Draws fairground and ghost ride pieces, with one painter function for each style and a table at
 * the end that pairs the style names with them. A painter works out a few anchor heights from the
 * box, lays its shapes from back to front and then sets the face spot and scale, plus lights, eyes
 * or a moving lid where the piece has them. Sizes are mostly shares of the box mixed with fixed
 * pixel details, so very small boxes squeeze the shares but not the details. Face scales are
 * usually clamped to keep the face readable on small pieces and modest on large ones.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The fairground aboard: carousel horses, stalls, a strength tester, balloons, a popcorn cart, a fortune
// teller's cabinet and prizes, and the ghost ride's spiders, bats, pumpkins, cauldrons and its hairy beast.

namespace gw::content::family {

namespace {

constexpr uint32_t FUR = 0x6a4a32, FUR_DARK = 0x3e2a1c, PUMPKIN = 0xe87a20, WEB = 0xd8d8f0;

// Red and cream stripes over a rectangle, `n` of them.
void stripes(Shape& s, double l, double t, double w, double h, int n, uint32_t a, uint32_t b) {
    // Colour a takes the even stripes, so an odd n begins and ends with it. The arithmetic is in
    // doubles and the stripes fill the width exactly: w = 100 and n = 8 gives 12.5 each.
    for (int i = 0; i < n; ++i)
        s.rect(l + i * w / n, t, w / n, h).fill(i % 2 ? b : a);
    // The frame comes last and has no fill, otherwise it would hide the stripes.
    s.rect(l, t, w, h).fill(Paint::none()).stroke(pal::OUTLINE, 2);
}

// A carousel horse on its twisted brass pole, at the gallop.
void carouselHorse(Ctx& x) {
    ink(x.s().rect(x.cx() - 3, x.t, 6, x.h), BRASS, 1.5);
    for (double py = x.t + 6; py < x.b(); py += 12)
        x.s().path().moveTo(x.cx() - 3, py).lineTo(x.cx() + 3, py + 6).stroke(shade(BRASS, 0.6), 1.2);
    double by = x.t + x.h * 0.5, bw = x.w * 0.34, bh = x.h * 0.13;
    // Each tuple is one leg: start x and y, then end x and y, as shares of w and h, with y counted
    // down from the body's centre line. At w = 100 and h = 200 the first leg goes from (30, 10) to
    // (12, 40). The legs come before the body so that it covers their upper ends.
    for (auto [fx, fy, tx, ty] : {std::tuple{0.3, 0.05, 0.12, 0.2}, std::tuple{0.4, 0.05, 0.32, 0.24},
                                  std::tuple{0.66, 0.04, 0.82, 0.16}, std::tuple{0.72, 0.02, 0.94, 0.1}})
        inkedLine(x.s(), {{x.l + x.w * fx, by + x.h * fy}, {x.l + x.w * tx, by + x.h * ty}}, x.c, 6);
    ink(x.s().ellipse(x.l + x.w * 0.5, by, bw, bh), x.c);
    ink(x.s().polygon({{x.l + x.w * 0.74, by - bh * 0.6},
                       {x.l + x.w * 0.86, by - x.h * 0.3},
                       {x.r(), by - x.h * 0.24},
                       {x.l + x.w * 0.9, by - x.h * 0.16},
                       {x.l + x.w * 0.8, by}}),
        x.c);
    // The mane climbs the back of the neck in equal steps, from 0.76 w and 0.12 h above the centre
    // line to 0.86 w and 0.28 h. It follows the neck polygon above, so the two need changing
    // together.
    for (int i = 0; i < 5; ++i)
        ink(x.s().circle(x.l + x.w * (0.76 + i * 0.025), by - x.h * (0.12 + i * 0.04), 5), x.trim, 1.2);
    ink(x.s()
            .path()
            .moveTo(x.l + x.w * 0.18, by - 4)
            .quadTo(x.l, by + 4, x.l + 6, by + x.h * 0.16)
            .lineTo(x.l + x.w * 0.2, by + 6)
            .close(),
        x.trim, 1.5);
    ink(x.s().roundRect(x.l + x.w * 0.38, by - bh - 6, x.w * 0.22, 12, 4), 0xd8343c, 1.5);
    x.s().circle(x.l + x.w * 0.93, by - x.h * 0.25, 2.5).fill(pal::OUTLINE);
    x.d.face = {x.l + x.w * 0.5, by};
    // The scale follows the width only between 56 and 98, where it runs from 0.4 to 0.7; at w = 70
    // it is 0.5.
    x.d.faceScale = std::clamp(x.w / 140, 0.4, 0.7);
    x.d.lights.push_back({x.cx(), x.t + 8});
    x.d.lightRadius = 20;
}

// A stall: a striped awning on two posts over a counter of its wares.
void stall(Ctx& x) {
    // These two heights tie the stall together: the posts hang from awning, the back wall fills
    // the space between the two, and the wares stand on counter.
    double awning = x.t + x.h * 0.22, counter = x.t + x.h * 0.62;
    for (double px : {x.l + 6, x.r() - 12})
        ink(x.s().rect(px, awning, 6, x.b() - awning), shade(x.trim, 0.7), 1.5);
    x.s().rect(x.l + 12, awning, x.w - 24, counter - awning).fill(shade(x.c, 0.45));
    ink(x.s().rect(x.l, counter, x.w, x.b() - counter), shade(x.trim, 0.9));
    stripes(x.s(), x.l, counter + 6, x.w, 10, 8, x.c, 0xf6efd8);
    for (int i = 0; i < 4; ++i) {
        double px = x.l + x.w * (0.2 + i * 0.2);
        ink(x.s().circle(px, counter - 10, 9), i % 2 ? GOLD : 0x4a8fe0, 1.5);
    }
    stripes(x.s(), x.l - 4, x.t + 8, x.w + 8, awning - x.t - 8, 9, x.c, 0xf6efd8);
    // The nine scallops must match the nine stripes above in count and span, so that each hangs
    // under one stripe. At w = 82 both have a pitch of 10. The control point is 10 below the edge,
    // which makes each scallop dip 5, since a quadratic curve goes halfway to its control point.
    Path& fringe = x.s().path().moveTo(x.l - 4, awning);
    for (int i = 0; i < 9; ++i)
        fringe.quadTo(x.l - 4 + (i + 0.5) * (x.w + 8) / 9, awning + 10, x.l - 4 + (i + 1) * (x.w + 8) / 9,
                      awning);
    fringe.close().fill(x.c).stroke(pal::OUTLINE, 1.5);
    ink(x.lid().polygon({{x.l + 6, x.t + 8}, {x.cx(), x.t - 6}, {x.r() - 6, x.t + 8}}), x.trim, 1.8);
    x.d.lidPivot = {x.cx(), x.t + 8};
    x.d.lidShift = {0, -8};
    x.d.lights.push_back({x.l + x.w * 0.3, awning + 14});
    x.d.lights.push_back({x.l + x.w * 0.7, awning + 14});
    x.d.lightRadius = 24;
    x.d.face = {x.cx(), (awning + counter) / 2};
    x.d.faceScale = std::clamp(x.w / 160, 0.45, 0.8);
}

// A strength tester: a tall scaled column with its bell at the top and a puck that the haunt sends up.
void striker(Ctx& x) {
    double colW = x.w * 0.3;
    ink(x.s().rect(x.cx() - colW / 2, x.t + 18, colW, x.h - 36), x.c);
    // Seven lines divide the column into eight equal parts; at h = 196 they are 20 apart. Starting
    // at 1 and stopping before 8 leaves out the two ends of the column.
    for (int i = 1; i < 8; ++i) {
        double py = x.t + 18 + i * (x.h - 36) / 8;
        x.s().path().moveTo(x.cx() - colW / 2, py).lineTo(x.cx() + colW / 2, py).stroke(x.trim, 2);
    }
    ink(x.s().rect(x.l, x.b() - 18, x.w, 18), shade(x.c, 0.6));
    ink(x.s().rect(x.cx() - x.w * 0.3, x.b() - 26, x.w * 0.6, 8), 0xd8343c, 1.5);
    ink(x.s().path().moveTo(x.cx() - 14, x.t + 20).quadTo(x.cx(), x.t - 6, x.cx() + 14, x.t + 20).close(),
        GOLD, 2);
    ink(x.lid().roundRect(x.cx() - 8, x.b() - 44, 16, 12, 3), 0xd8343c, 1.5);
    x.d.lidPivot = {x.cx(), x.b() - 38};
    // The puck's top starts at b - 44, and this shift brings it to t + 36 whatever the height, 16
    // below the bell's lower edge. At h = 200 the shift is -120. The height must be above 80 for
    // the puck to go up.
    x.d.lidShift = {0, -(x.h - 80)};
    x.d.lights.push_back({x.cx(), x.t + 10});
    x.d.lightRadius = 26;
    x.d.face = {x.cx(), x.t + x.h * 0.5};
    x.d.faceScale = 0.45;
}

// A balloon: a shining round skin tied off at its knot, its string trailing.
void balloon(Ctx& x) {
    // The smaller limit wins, so the skin fits the width and still leaves room for the string: w =
    // 60 and h = 100 gives min(30, 36) = 30.
    double r = std::min(x.w / 2, x.h * 0.36);
    double cy = x.t + r + 2;
    x.s()
        .path()
        .moveTo(x.cx(), cy + r + 6)
        .quadTo(x.cx() + 8, x.b() - x.h * 0.15, x.cx() - 2, x.b())
        .stroke(pal::OUTLINE, 1.5);
    ink(x.s().ellipse(x.cx(), cy, r, r * 1.1), x.c);
    x.s().ellipse(x.cx() - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.3).fill(0xffffff, 0.55);
    // The knot's tip starts inside the skin, at 1.05 r against the skin's 1.1 r, so no gap shows.
    // It is drawn after the string and covers its upper end: with r = 30 the string starts 36
    // below the centre and the knot spans 31.5 to 39.
    ink(x.s().polygon(
            {{x.cx() - 4, cy + r * 1.1 + 6}, {x.cx() + 4, cy + r * 1.1 + 6}, {x.cx(), cy + r * 1.05}}),
        shade(x.c, 0.8), 1.2);
    x.d.lights.push_back({x.cx(), cy});
    x.d.lightRadius = r;
    x.d.face = {x.cx(), cy};
    x.d.faceScale = std::clamp(r / 40, 0.35, 0.6);
}

// A bunch of balloons on one knot.
void balloons(Ctx& x) {
    double r = x.w * 0.22, knot = x.b() - x.h * 0.1;
    const uint32_t colours[] = {x.c, x.trim, GOLD, 0x4a8fe0, 0x5cc45a};
    // The points run in step with colours, five of each, and both loops below count to five. Later
    // entries are drawn over earlier ones, which puts the two low balloons in front.
    const Point at[] = {{x.cx(), x.t + r},
                        {x.l + r, x.t + r * 1.8},
                        {x.r() - r, x.t + r * 1.8},
                        {x.cx() - r * 0.8, x.t + r * 3},
                        {x.cx() + r * 0.8, x.t + r * 3}};
    // All the strings are drawn before any balloon, so that the skins cover the strings passing
    // behind them.
    for (int i = 0; i < 5; ++i)
        x.s().path().moveTo(at[i].x, at[i].y + r).lineTo(x.cx(), knot).stroke(pal::OUTLINE, 1.2);
    x.s().path().moveTo(x.cx(), knot).quadTo(x.cx() - 6, x.b() - 4, x.cx(), x.b()).stroke(pal::OUTLINE, 1.2);
    for (int i = 0; i < 5; ++i) {
        ink(x.s().ellipse(at[i].x, at[i].y, r, r * 1.1), colours[i], 2);
        x.s().ellipse(at[i].x - r * 0.35, at[i].y - r * 0.4, r * 0.2, r * 0.28).fill(0xffffff, 0.5);
    }
    // The face goes on the lower left balloon, one of the front pair, rather than on the middle of
    // the bunch.
    x.d.face = at[3];
    x.d.faceScale = std::clamp(r / 40, 0.35, 0.5);
}

// A popcorn cart: a glass case heaped with corn on a red cart with a wheel.
void popcorn(Ctx& x) {
    double caseTop = x.t + x.h * 0.16, cart = x.t + x.h * 0.6, r = x.h * 0.14;
    // The body ends one wheel radius above the ground, level with the axle. At h = 100 it spans 60
    // to 86, and the wheel, centred at 86 with radius 14, is drawn over its lower edge.
    ink(x.s().rect(x.l + 4, cart, x.w - 8, x.b() - cart - r), x.c);
    stripes(x.s(), x.l + 4, cart + 6, x.w - 8, 10, 6, x.c, 0xf6efd8);
    ink(x.s().circle(x.l + x.w * 0.3, x.b() - r, r), IRON, 2);
    ink(x.s().circle(x.l + x.w * 0.3, x.b() - r, r * 0.3), GOLD, 1.2);
    ink(x.s().rect(x.r() - 12, x.b() - r * 1.6, 6, r * 1.6), IRON, 1.5);
    x.s().rect(x.l + 8, caseTop, x.w - 16, cart - caseTop).fill(GLASS, 0.35).stroke(pal::OUTLINE, 2);
    // With rnd() from 0 to 1, the corn lies between 4 above the cart top and a further 0.45 of the
    // case height. At h = 100 the case is 44 high, so the heap rises about 20 and leaves the upper
    // part empty.
    for (int i = 0; i < 24; ++i)
        x.s()
            .circle(x.l + 14 + x.rnd() * (x.w - 28), cart - 4 - x.rnd() * (cart - caseTop) * 0.45, 3.5)
            .fill(0xfff2c8)
            .stroke(0xc8a050, 1);
    ink(x.lid().path().moveTo(x.l + 2, caseTop).lineTo(x.cx(), x.t).lineTo(x.r() - 2, caseTop).close(),
        x.trim, 2);
    x.d.lidPivot = {x.l + 2, caseTop};
    x.d.lidAngle = -30;
    x.d.lights.push_back({x.cx(), caseTop + 10});
    x.d.lightRadius = x.w * 0.4;
    x.d.face = {x.cx(), (caseTop + cart) / 2};
    x.d.faceScale = std::clamp(x.w / 130, 0.4, 0.6);
}

// A fortune teller's cabinet: a painted box with a crystal ball behind glass and a card slot.
void fortune(Ctx& x) {
    ink(x.s().rect(x.l, x.t + x.h * 0.12, x.w, x.h * 0.88), x.c);
    ink(x.s()
            .path()
            .moveTo(x.l - 4, x.t + x.h * 0.14)
            .quadTo(x.cx(), x.t - 6, x.r() + 4, x.t + x.h * 0.14)
            .close(),
        x.trim, 2);
    double gy = x.t + x.h * 0.2, gh = x.h * 0.4;
    x.s().rect(x.l + 8, gy, x.w - 16, gh).fill(0x1a1030).stroke(pal::OUTLINE, 2);
    // The bright centre of the gradient is moved left and up from the centre of the ball, which
    // gives it its rounded look. The outline is a second circle with no fill, so centre and radius
    // must agree in both.
    x.s()
        .circle(x.cx(), gy + gh * 0.62, x.w * 0.2)
        .fill(Paint::radial(x.cx() - 4, gy + gh * 0.55, x.w * 0.22,
                            {{0, 0xe8f0ff}, {0.6, 0x8fb8ff}, {1, 0x3a4aa0}}));
    x.s().circle(x.cx(), gy + gh * 0.62, x.w * 0.2).fill(Paint::none()).stroke(pal::OUTLINE, 1.5);
    // Dividing by 4 for five studs puts the first at l + 14 and the last at r - 14.
    for (int i = 0; i < 5; ++i)
        x.s().circle(x.l + 14 + i * (x.w - 28) / 4, x.t + x.h * 0.72, 3).fill(GOLD).stroke(pal::OUTLINE, 1);
    x.s().rect(x.cx() - 12, x.t + x.h * 0.8, 24, 4).fill(pal::OUTLINE);
    // The card is drawn as the lid, over the slot, and shifts down by 14, which is its own height.
    ink(x.lid().rect(x.cx() - 9, x.t + x.h * 0.78, 18, 14), 0xf2ead8, 1.2);
    x.d.lidPivot = {x.cx(), x.t + x.h * 0.8};
    x.d.lidShift = {0, 14};
    x.d.lights.push_back({x.cx(), gy + gh * 0.62});
    x.d.lightRadius = x.w * 0.35;
    x.d.face = {x.cx(), gy + gh * 0.3};
    x.d.faceScale = std::clamp(x.w / 120, 0.35, 0.55);
}

// A hairy beast of the ghost ride, arms up and mouth open, its jaw dropping when it roars.
void sasquatch(Ctx& x) {
    double head = x.t + x.h * 0.16, hr = x.w * 0.2;
    // Each arm is one bent line from shoulder to elbow to hand, mirrored by side. At w = 100 and h
    // = 200 the right arm goes through (22, 80), (46, 40) and (44, 8), measured from the centre
    // and the top, so the hand ends above the middle of the head. Arms and legs come before the
    // torso, which hides where they join.
    for (int side : {-1, 1})
        inkedLine(x.s(),
                  {{x.cx() + side * x.w * 0.22, x.t + x.h * 0.4},
                   {x.cx() + side * x.w * 0.46, x.t + x.h * 0.2},
                   {x.cx() + side * x.w * 0.44, x.t + x.h * 0.04}},
                  FUR, 10);
    for (int side : {-1, 1})
        ink(x.s().rect(x.cx() + side * x.w * 0.14 - 9, x.t + x.h * 0.7, 18, x.h * 0.3), FUR, 2);
    ink(x.s().ellipse(x.cx(), x.t + x.h * 0.5, x.w * 0.3, x.h * 0.26), FUR);
    x.s().ellipse(x.cx(), x.t + x.h * 0.52, x.w * 0.16, x.h * 0.16).fill(shade(FUR, 1.3));
    for (int i = 0; i < 14; ++i) {
        // An angle and a share of the radius place each tuft in an ellipse of 0.26 w by 0.22 h, a
        // little smaller than the torso, so the tufts start on the fur. Using the plain random
        // share gathers them towards the middle.
        double a = x.rnd() * 2 * PI, rr = x.rnd();
        double px = x.cx() + std::cos(a) * x.w * 0.26 * rr,
               py = x.t + x.h * 0.5 + std::sin(a) * x.h * 0.22 * rr;
        x.s().path().moveTo(px, py).lineTo(px + 3, py + 7).stroke(FUR_DARK, 1.5);
    }
    ink(x.s().circle(x.cx(), head, hr), FUR);
    x.s().ellipse(x.cx(), head + 2, hr * 0.7, hr * 0.6).fill(0xb08a6a);
    for (int side : {-1, 1}) {
        x.s().circle(x.cx() + side * hr * 0.35, head - 2, 3.5).fill(0xfff2b0).stroke(pal::OUTLINE, 1.2);
        x.s()
            .path()
            .moveTo(x.cx() + side * hr * 0.6, head - 8)
            .lineTo(x.cx() + side * hr * 0.1, head - 5)
            .stroke(pal::OUTLINE, 2);
    }
    ink(x.lid()
            .path()
            .moveTo(x.cx() - hr * 0.45, head + 6)
            .quadTo(x.cx(), head + hr * 0.9, x.cx() + hr * 0.45, head + 6)
            .close(),
        0x5a1a20, 1.5);
    x.d.lidPivot = {x.cx(), head + 6};
    x.d.lidShift = {0, 6};
    // The eyes are painted by hand above, so the separate eyes are switched off here.
    x.d.hasEyes = false;
    x.d.face = {x.cx(), x.t + x.h * 0.5};
    x.d.faceScale = std::clamp(x.w / 120, 0.45, 0.8);
}

// A spider hanging on its thread, eight legs bent about a round body.
void spider(Ctx& x) {
    double cy = x.t + x.h * 0.6, r = std::min(x.w * 0.22, x.h * 0.3);
    x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), cy - r).stroke(WEB, 1.5);
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            // The four values are -0.675, -0.225, 0.225 and 0.675, which fans the legs evenly
            // about the middle. With r = 20 the top knee lies 39 above the centre and the bottom
            // one 15 below it.
            double a = (i - 1.5) * 0.45;
            inkedLine(x.s(),
                      {{x.cx(), cy},
                       {x.cx() + side * x.w * 0.32, cy - r * 0.6 + a * r * 2},
                       {x.cx() + side * x.w * 0.48, cy + r * 0.4 + a * r * 2.4}},
                      0x2a2030, 2.5);
        }
    ink(x.s().ellipse(x.cx(), cy, r, r * 1.1), 0x2a2030);
    x.s().ellipse(x.cx(), cy + r * 0.3, r * 0.3, r * 0.4).fill(0xd8343c);
    x.d.hasEyes = true;
    x.d.eyes = {x.cx(), cy - r * 0.5};
    x.d.eyeSpread = r * 0.35;
    // The floor of 2 keeps the eyes visible on a small spider: r = 8 would give only 1.6.
    x.d.eyeSize = std::max(2.0, r * 0.2);
    x.d.face = {x.cx(), cy};
    x.d.faceScale = std::clamp(r / 50, 0.3, 0.5);
}

// A bat hung by its feet, wings folded about it.
void bat(Ctx& x) {
    double cy = x.t + x.h * 0.55;
    inkedLine(x.s(), {{x.cx() - 4, x.t}, {x.cx() - 3, x.t + 8}}, 0x2a2030, 2);
    inkedLine(x.s(), {{x.cx() + 4, x.t}, {x.cx() + 3, x.t + 8}}, 0x2a2030, 2);
    // The control point lies outside the box at 0.55 w, but the curve itself swings out only to
    // about 0.43 w, so the wing stays within the half width.
    for (int side : {-1, 1})
        ink(x.s()
                .path()
                .moveTo(x.cx(), x.t + 8)
                .quadTo(x.cx() + side * x.w * 0.55, x.t + x.h * 0.2, x.cx() + side * x.w * 0.4, x.b() - 8)
                .lineTo(x.cx() + side * x.w * 0.2, x.b() - 14)
                .lineTo(x.cx(), x.b())
                .close(),
            x.c, 2);
    ink(x.s().ellipse(x.cx(), cy, x.w * 0.18, x.h * 0.3), shade(x.c, 0.7));
    // The bat hangs head down, so the ears point to the bottom of the box and the eyes below are
    // set lower than the body's centre.
    for (int side : {-1, 1})
        x.s()
            .polygon({{x.cx() + side * 3, x.b() - 10},
                      {x.cx() + side * 9, x.b() - 2},
                      {x.cx() + side * 6, x.b() - 12}})
            .fill(shade(x.c, 0.7))
            .stroke(pal::OUTLINE, 1);
    x.d.hasEyes = true;
    x.d.eyes = {x.cx(), cy + x.h * 0.1};
    x.d.eyeSpread = x.w * 0.07;
    x.d.eyeSize = 3;
    x.d.face = {x.cx(), cy};
    x.d.faceScale = 0.35;
}

// A carved pumpkin with a candle inside: the lid is its stalk cap.
void pumpkin(Ctx& x) {
    double cy = x.t + x.h * 0.58, rx = x.w / 2 - 2, ry = x.h * 0.4;
    // Five ribs overlap from left to right, with half widths of 0.34, 0.42, 0.5, 0.42 and 0.34 of
    // rx. The outermost ends at 0.64 + 0.34 = 0.98 rx, just inside the body's limit. For i = -1
    // the remainder is -1, which still counts as true, so both odd ribs get the darker shade.
    for (int i = -2; i <= 2; ++i)
        ink(x.s().ellipse(x.cx() + i * rx * 0.32, cy, rx * (0.5 - std::abs(i) * 0.08), ry),
            i % 2 ? shade(PUMPKIN, 0.85) : PUMPKIN, 2);
    for (int side : {-1, 1})
        x.s()
            .polygon({{x.cx() + side * rx * 0.5, cy - ry * 0.3},
                      {x.cx() + side * rx * 0.15, cy - ry * 0.2},
                      {x.cx() + side * rx * 0.35, cy - ry * 0.55}})
            .fill(0xffd060)
            .stroke(pal::OUTLINE, 1.2);
    Path& grin = x.s().path().moveTo(x.cx() - rx * 0.55, cy + ry * 0.1);
    // The upper edge zigzags between 0.35 ry at even points and 0.15 ry at odd ones, with x going
    // from -0.46 to 0.44 rx in steps of 0.18. The curve that follows brings the path back to its
    // start as the lower lip.
    for (int i = 0; i < 6; ++i)
        grin.lineTo(x.cx() - rx * 0.55 + (i + 0.5) * rx * 0.18, cy + ry * (i % 2 ? 0.15 : 0.35));
    grin.lineTo(x.cx() + rx * 0.55, cy + ry * 0.1)
        .quadTo(x.cx(), cy + ry * 0.75, x.cx() - rx * 0.55, cy + ry * 0.1);
    grin.close().fill(0xffd060).stroke(pal::OUTLINE, 1.2);
    ink(x.lid()
            .path()
            .moveTo(x.cx() - rx * 0.35, cy - ry * 0.85)
            .quadTo(x.cx(), cy - ry * 1.15, x.cx() + rx * 0.35, cy - ry * 0.85)
            .close(),
        shade(PUMPKIN, 0.9), 1.5);
    // The stalk reaches 2 into the cap so that they join. At h = 100 the cap's highest point is at
    // 18, where the stalk runs from 0 to 20. Both are drawn as the lid.
    ink(x.lid().rect(x.cx() - 3, x.t, 6, cy - ry - x.t + 2), 0x4a6a2a, 1.2);
    x.d.lidPivot = {x.cx() - rx * 0.35, cy - ry * 0.85};
    x.d.lidAngle = -30;
    x.d.lights.push_back({x.cx(), cy});
    x.d.lightRadius = rx;
    x.d.face = {x.cx(), cy};
    x.d.faceScale = std::clamp(rx / 60, 0.35, 0.55);
}

// A witch's cauldron on three feet, green brew bubbling over.
void cauldron(Ctx& x) {
    double rim = x.t + x.h * 0.3;
    // The feet come first so that the belly of the pot covers their tops.
    for (double px : {x.l + x.w * 0.2, x.cx(), x.r() - x.w * 0.2})
        ink(x.s().rect(px - 4, x.b() - 14, 8, 14), IRON, 1.5);
    ink(x.s()
            .path()
            .moveTo(x.l + 2, rim)
            .quadTo(x.l - 4, x.b() - 4, x.cx(), x.b() - 10)
            .quadTo(x.r() + 4, x.b() - 4, x.r() - 2, rim)
            .close(),
        x.c);
    // The brew is laid over the flat upper edge of the pot, which turns it into a round opening.
    ink(x.s().ellipse(x.cx(), rim, x.w / 2 - 1, 7), 0x5cc45a, 2);
    for (int i = 0; i < 4; ++i)
        ink(x.s().circle(x.l + x.w * (0.25 + i * 0.17), rim - 6 - x.rnd() * 10, 4 + x.rnd() * 3), 0x8fe07a,
            1.2);
    ink(x.lid().rect(x.cx() + 4, x.t, 6, rim - x.t), 0x8a6a4a, 1.5);
    // The pivot is the foot of the stick at the surface of the brew, in the middle of its 6 pixel
    // width, so it leans from there.
    x.d.lidPivot = {x.cx() + 7, rim};
    x.d.lidAngle = 25;
    x.d.lights.push_back({x.cx(), rim});
    x.d.lightRadius = x.w * 0.5;
    x.d.face = {x.cx(), rim + (x.b() - rim) * 0.45};
    x.d.faceScale = std::clamp(x.w / 120, 0.4, 0.6);
}

// A row of tin ducks on a rail for the shooting gallery, or coconuts on their posts.
void targets(Ctx& x) {
    // The painted backboard behind the row, then the rail.
    ink(x.s().roundRect(x.l + 4, x.t, x.w - 8, x.h - 10, 6), shade(x.trim, 1.4), 2);
    stripes(x.s(), x.l + 4, x.t + 4, x.w - 8, 8, 10, 0xd8343c, 0xf6efd8);
    ink(x.s().rect(x.l, x.b() - 14, x.w, 14), x.trim);
    // There are at least two targets, then one for each full 34 of width. At w = 120 that makes 3,
    // in slots of 40 with centres at 20, 60 and 100.
    int n = std::max(2, static_cast<int>(x.w / 34));
    for (int i = 0; i < n; ++i) {
        double px = x.l + (i + 0.5) * x.w / n;
        // The name decides here, not the style. Leaving out the first letter lets the search match
        // the word with either a capital or a small c.
        if (x.k.name.find("oconut") != std::string::npos) {
            ink(x.s().rect(px - 3, x.t + x.h * 0.4, 6, x.h * 0.6 - 14), 0xc8a070, 1.2);
            // The radius is held to 0.4 of a slot so that neighbours never touch: two targets at w
            // = 50 have slots of 25 and a radius of 10, not 12.
            ink(x.s().circle(px, x.t + x.h * 0.28, std::min(12.0, x.w / n * 0.4)), 0x6a4a32, 1.5);
        } else {
            ink(x.s().ellipse(px, x.b() - 26, 12, 9), x.c, 1.5);
            ink(x.s().circle(px + 7, x.b() - 38, 6), x.c, 1.5);
            x.s().polygon({{px + 12, x.b() - 39}, {px + 19, x.b() - 37}, {px + 12, x.b() - 35}}).fill(GOLD);
            x.s().circle(px + 8, x.b() - 40, 1.3).fill(pal::OUTLINE);
        }
    }
    x.d.face = {x.cx(), x.t + x.h * 0.45};
    x.d.faceScale = 0.45;
}

// A stuffed prize bear with a bow.
void teddy(Ctx& x) {
    double head = x.t + x.h * 0.25, hr = x.w * 0.26;
    // Feet, paws and ears are placed in mirrored pairs before the body and head, which then cover
    // their inner edges. The bow has to wait until after the head, as it sits right under the
    // chin.
    for (int side : {-1, 1}) {
        ink(x.s().circle(x.cx() + side * x.w * 0.28, x.b() - x.h * 0.1, x.w * 0.16), x.c, 2);
        ink(x.s().circle(x.cx() + side * x.w * 0.36, x.t + x.h * 0.5, x.w * 0.12), x.c, 2);
        ink(x.s().circle(x.cx() + side * hr * 0.8, head - hr * 0.75, hr * 0.38), x.c, 2);
    }
    ink(x.s().ellipse(x.cx(), x.t + x.h * 0.62, x.w * 0.32, x.h * 0.3), x.c);
    x.s().ellipse(x.cx(), x.t + x.h * 0.66, x.w * 0.18, x.h * 0.17).fill(shade(x.c, 1.25));
    ink(x.s().circle(x.cx(), head, hr), x.c);
    x.s().ellipse(x.cx(), head + hr * 0.35, hr * 0.45, hr * 0.32).fill(shade(x.c, 1.25));
    x.s().circle(x.cx(), head + hr * 0.25, 3).fill(pal::OUTLINE);
    bow(x.s(), {x.cx(), head + hr + 2}, x.w * 0.16, x.trim);
    x.d.hasEyes = true;
    x.d.eyes = {x.cx(), head - hr * 0.15};
    x.d.eyeSpread = hr * 0.4;
    x.d.eyeSize = 3;
    x.d.face = {x.cx(), x.t + x.h * 0.6};
    x.d.faceScale = std::clamp(x.w / 120, 0.35, 0.6);
}

} // namespace

// Links each style name to its painter. The painters are private to this file, so a new piece
// needs both a function above and an entry here, spelled exactly as the style that asks for it.
void fairground(Ctx& x) {
    drawStyle(x, {{"carousel_horse", carouselHorse},
                  {"stall", stall},
                  {"striker", striker},
                  {"balloon", balloon},
                  {"balloons", balloons},
                  {"popcorn", popcorn},
                  {"fortune", fortune},
                  {"sasquatch", sasquatch},
                  {"spider", spider},
                  {"bat", bat},
                  {"pumpkin", pumpkin},
                  {"cauldron", cauldron},
                  {"targets", targets},
                  {"teddy", teddy}});
}

} // namespace gw::content::family
