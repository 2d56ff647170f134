/*
 * Draws timepieces and their parts, choosing by the style string, with the swinging pendulum as
 * the fallback for any style not matched. The grandfather, cuckoo, mantel and wall clocks all put
 * their face on with the shared dial helper, after drawing the case it sits on. The grandfather
 * and the cuckoo also draw a door through lid() and give it a pivot on its left edge.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The clocks, from the cuckoo to the grandfather, and the hourglass.

namespace gw::content::family {

namespace {

// The brass ring reaches 4 beyond r, so callers must leave that much room. Angles start at twelve
// and run clockwise, with x from the sine and y from minus the cosine because y grows downwards:
// mark 3 has a = 90 degrees and lands at the right. One random draw sets both hands, the long one
// at three times the angle of the short one.
void dial(Ctx& x, Point c, double r) {
    ink(x.s().circle(c.x, c.y, r + 4), BRASS);
    ink(x.s().circle(c.x, c.y, r), 0xf4eedc);
    for (int i = 0; i < 12; ++i) {
        double a = i * PI / 6;
        x.s()
            .path()
            .moveTo(c.x + std::sin(a) * r * 0.8, c.y - std::cos(a) * r * 0.8)
            .lineTo(c.x + std::sin(a) * r * 0.92, c.y - std::cos(a) * r * 0.92)
            .stroke(pal::OUTLINE, 1.5);
    }
    double a = x.rnd() * 2 * PI;
    x.s()
        .path()
        .moveTo(c.x, c.y)
        .lineTo(c.x + std::sin(a) * r * 0.5, c.y - std::cos(a) * r * 0.5)
        .stroke(pal::OUTLINE, 2.5);
    x.s()
        .path()
        .moveTo(c.x, c.y)
        .lineTo(c.x + std::sin(a * 3) * r * 0.75, c.y - std::cos(a * 3) * r * 0.75)
        .stroke(pal::OUTLINE, 1.5);
}

} // namespace

void clock(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    if (st == "grandfather") {
        ink(x.s().roundRect(x.l, x.t + 12, x.w, x.h - 12, 4), wood);
        ink(x.s().path().moveTo(x.l - 4, x.t + 16).quadTo(x.cx(), x.t - 10, x.r() + 4, x.t + 16).close(),
            shade(wood, 1.2));
        dial(x, {x.cx(), x.t + 12 + x.w * 0.42}, x.w * 0.32);
        // The door starts below the dial and stops 20 above the foot, so h must be more than w +
        // 40. The bob and rod are drawn on the door and belong to it; the rod ends at b - 48, the
        // top of the bob of radius 8 centred at b - 40.
        ink(x.lid().roundRect(x.l + 8, x.t + x.w + 20, x.w - 16, x.h - x.w - 40, 6), shade(wood, 0.8));
        x.lid().circle(x.cx(), x.b() - 40, 8).fill(BRASS).stroke(pal::OUTLINE, 2);
        x.lid().path().moveTo(x.cx(), x.t + x.w + 24).lineTo(x.cx(), x.b() - 48).stroke(BRASS, 2);
        x.d.lidPivot = {x.l + 8, x.cy()};
        x.d.lidAngle = -70;
        ink(x.s().rect(x.l - 4, x.b() - 10, x.w + 8, 10), shade(wood, 0.7));
        x.d.face = {x.cx(), x.t + 12 + x.w * 0.42};
        return;
    }
    if (st == "wall" || st == "cuckoo" || st == "mantel") {
        if (st == "cuckoo") {
            ink(x.s().polygon({{x.l - 6, x.t + 20}, {x.cx(), x.t}, {x.r() + 6, x.t + 20}}), shade(wood, 0.8));
            ink(x.s().rect(x.l, x.t + 18, x.w, x.h - 30), wood);
            dial(x, {x.cx(), x.t + x.h * 0.55}, x.w * 0.26);
            ink(x.lid().rect(x.cx() - 7, x.t + 20, 14, 12), shade(wood, 1.2));
            x.d.lidPivot = {x.cx() - 7, x.t + 26};
            x.d.lidAngle = -100;
            // The chain starts at the bottom of the case, b - 12, and the weight hangs to b + 14,
            // so this clock reaches below its own box.
            x.s().path().moveTo(x.cx() - 8, x.b() - 12).lineTo(x.cx() - 8, x.b() + 6).stroke(BRASS, 1.5);
            ink(x.s().ellipse(x.cx() - 8, x.b() + 8, 4, 6), BRASS);
            x.d.face = {x.cx(), x.t + x.h * 0.55};
            x.d.faceScale = 0.6;
            return;
        }
        if (st == "mantel") {
            ink(x.s()
                    .path()
                    .moveTo(x.l, x.b())
                    .lineTo(x.l, x.t + x.h * 0.4)
                    .quadTo(x.cx(), x.t - 8, x.r(), x.t + x.h * 0.4)
                    .lineTo(x.r(), x.b())
                    .close(),
                wood);
            dial(x, {x.cx(), x.t + x.h * 0.5}, std::min(x.w, x.h) * 0.3);
            x.d.face = {x.cx(), x.t + x.h * 0.5};
            x.d.faceScale = 0.6;
            return;
        }
        x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + 8).stroke(pal::OUTLINE, 2);
        // The 8 at the top is kept for the hanger, and the final 4 makes room for the brass ring.
        // With w = 60 and h = 68 the radius is 26 and the ring reaches 30, exactly half the width.
        dial(x, {x.cx(), x.t + 8 + (x.h - 8) / 2}, (std::min(x.w, x.h - 8)) / 2 - 4);
        x.d.face = {x.cx(), x.t + 8 + (x.h - 8) / 2};
        x.d.faceScale = 0.7;
        return;
    }
    if (st == "cog") {
        std::vector<Point> pts;
        int teeth = 10 + static_cast<int>(x.rnd() * 4);
        double R = std::min(x.w, x.h) / 2;
        // Each tooth takes four points, two on the outer radius and two at 0.84 of it. With 10
        // teeth there are 40 points 9 degrees apart: 0 and 1 make a tip, 2 and 3 the gap, and 4
        // starts the next tip.
        for (int i = 0; i < teeth * 4; ++i) {
            double a = i * 2 * PI / (teeth * 4);
            double rr = (i % 4 < 2) ? R : R * 0.84;
            pts.push_back({x.cx() + std::cos(a) * rr, x.cy() + std::sin(a) * rr});
        }
        ink(x.s().polygon(pts), STEEL);
        ink(x.s().circle(x.cx(), x.cy(), R * 0.6), shade(STEEL, 0.8));
        ink(x.s().circle(x.cx(), x.cy(), R * 0.15), IRON);
        x.d.face = {x.cx(), x.cy()};
        return;
    }
    if (st == "hourglass") {
        ink(x.s().rect(x.l, x.t, x.w, 6), wood);
        ink(x.s().rect(x.l, x.b() - 6, x.w, 6), wood);
        // The six points run round the outline and pinch to a neck 4 wide at the middle. The sand
        // comes afterwards so that it lies over the glass.
        ink(x.s().polygon({{x.l + 4, x.t + 6},
                           {x.r() - 4, x.t + 6},
                           {x.cx() + 2, x.cy()},
                           {x.r() - 4, x.b() - 6},
                           {x.l + 4, x.b() - 6},
                           {x.cx() - 2, x.cy()}}),
            GLASS);
        x.s().polygon({{x.l + 8, x.b() - 6}, {x.r() - 8, x.b() - 6}, {x.cx(), x.b() - 20}}).fill(0xe0c080);
        x.d.face = {x.cx(), x.t + 16};
        x.d.faceScale = 0.5;
        return;
    }
    // The pendulum hangs from its pivot at the origin.
    x.s().rect(x.cx() - 3, x.t, 6, x.h - x.w / 2).fill(BRASS).stroke(pal::OUTLINE, 2);
    // The rod ends at the centre of the bob, so the bob has to be drawn after it to hide the end.
    // At w = 40 the bob has radius 18 and the inner disc 10; the inner disc needs w above 20.
    ink(x.s().circle(x.cx(), x.b() - x.w / 2, x.w / 2 - 2), GOLD);
    ink(x.s().circle(x.cx(), x.b() - x.w / 2, x.w / 2 - 10), shade(GOLD, 1.15));
    x.d.face = {x.cx(), x.b() - x.w / 2};
}

} // namespace gw::content::family
