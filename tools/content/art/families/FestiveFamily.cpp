/*
 * Draws one kind in a chosen style by adding shapes to the drawing held in the context. The entry
 * function hands a table of styles to drawStyle, and the chosen function works alone, without
 * calling the others. Each takes its sizes from the kind's box and paints from back to front,
 * because a later shape covers an earlier one. It also records in the same drawing where the face
 * goes and, for styles that glow, where the lights are. Random details come from the context's
 * generator, so the order of the draws is part of the result.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The festive things: firs, wreaths, baubles, stars, snowmen, canes, stockings, bells.

namespace gw::content::family {

namespace {

// The index worked out in fir() has the length 5 written into it, so a colour added here is not
// picked until that number changes too.
constexpr uint32_t BAUBLES[] = {0xd8343c, 0xe0b040, 0x4a8fe0, 0xc060c0, 0xf2f6ff};

// A fir of stacked tiers in a tub, hung with baubles and lights under a star.
void fir(Ctx& x) {
    uint32_t green = x.c;
    // The heights are shares of the box. With h = 100 the tub takes 13 and the trunk 5, which
    // leaves the tiers the span from 8 to 82 below the top.
    double tubH = x.h * 0.13, trunkH = x.h * 0.05;
    double treeTop = x.t + x.h * 0.08, treeBottom = x.b() - tubH - trunkH;
    ink(x.s().polygon({{x.cx() - x.w * 0.22, x.b() - tubH},
                       {x.cx() + x.w * 0.22, x.b() - tubH},
                       {x.cx() + x.w * 0.17, x.b()},
                       {x.cx() - x.w * 0.17, x.b()}}),
        x.trim);
    x.s().rect(x.cx() - x.w * 0.21, x.b() - tubH + 4, x.w * 0.42, 4).fill(GOLD);
    // The trunk starts 4 above its span and ends 2 below it, so it overlaps the tub and the tiers
    // can be painted over its upper end.
    ink(x.s().rect(x.cx() - x.w * 0.05, treeBottom - 4, x.w * 0.1, trunkH + 6), 0x5a3a28);
    int tiers = x.h > 160 ? 4 : 3;
    // The extra half step makes room for the last tier, which is 1.5 steps tall. With three tiers
    // it starts 1.9 steps down and ends at 3.4 of the 3.5 steps available.
    double step = (treeBottom - treeTop) / (tiers + 0.5);
    std::vector<std::pair<Point, double>> spots; // where baubles may hang, with the half width there
    for (int i = 0; i < tiers; ++i) {
        double top = treeTop + i * step * 0.95, bottom = top + step * 1.5;
        // The half width grows down the tree and reaches the full w / 2 at the last tier. With
        // three tiers the shares are about 0.63, 0.82 and 1.
        double half = x.w / 2 * (0.45 + 0.55 * (i + 1) / tiers);
        Path& p = x.s().path().moveTo(x.cx(), top);
        p.lineTo(x.cx() + half, bottom);
        int scallops = 3 + i;
        // The hem runs from right to left, since the path has just reached the right corner. Each
        // control point lies midway along its scallop and 8 higher, so the edge arches upwards.
        // The last scallop ends at the left corner, and close() returns to the tip.
        for (int k = scallops; k > 0; --k) {
            double x1 = x.cx() - half + (k - 1) * 2 * half / scallops;
            p.quadTo((x1 + x.cx() - half + k * 2 * half / scallops) / 2, bottom - 8, x1, bottom);
        }
        p.close();
        ink(p, shade(green, 1 - 0.08 * (tiers - 1 - i)));
        // Tinsel across the tier.
        x.s()
            .path()
            .moveTo(x.cx() - half * 0.7, bottom - step * 0.45)
            .quadTo(x.cx(), bottom - step * 0.2, x.cx() + half * 0.75, bottom - step * 0.5)
            .stroke(GOLD, 2.5);
        // The stored half width is already cut to 0.75 because the spot lies above the hem, where
        // the tier is narrower.
        spots.push_back({{x.cx(), bottom - step * 0.3}, half * 0.75});
    }
    // Baubles wait until every tier is painted, or the next tier would cover them. Each one takes
    // three random numbers in turn: across, up, colour. An added or removed draw changes
    // everything drawn at random after it.
    for (const auto& [at, half] : spots)
        for (int k = 0; k < 3; ++k) {
            double bx = at.x + (x.rnd() * 2 - 1) * half * 0.8, by = at.y - x.rnd() * 10;
            // rnd() stays below 1, so the cast gives 0 to 4.
            uint32_t colour = BAUBLES[static_cast<int>(x.rnd() * 5) % 5];
            ink(x.s().circle(bx, by, std::max(4.0, x.w * 0.035)), colour, 1.5);
            x.s().circle(bx - 1.5, by - 1.5, 1.4).fill(0xffffff, 0.8);
        }
    for (int k = 0; k < 5; ++k) {
        // Five lights go round the tiers in turn: with three tiers they land on 0, 1, 2, 0, 1. At
        // least three spots exist by now, so the remainder never divides by zero.
        const auto& [at, half] = spots[k % spots.size()];
        Point p{at.x + (x.rnd() * 2 - 1) * half * 0.7, at.y - step * 0.5 + x.rnd() * 8};
        x.s().circle(p.x, p.y, 2.5).fill(0xfff2b0).stroke(pal::OUTLINE, 1);
        // The glow is recorded at the very point of the painted bulb, so the two must use the same
        // p.
        x.d.lights.push_back(p);
    }
    // The centre lies one outer radius below the top of the box, so the upper point just touches
    // it. Painted last, the star hides the tip of the first tier.
    ink(x.s().polygon(starPoints({x.cx(), x.t + x.h * 0.06}, x.h * 0.06, x.h * 0.025)), GOLD, 2);
    x.d.lights.push_back({x.cx(), x.t + x.h * 0.06});
    x.d.lightRadius = std::max(16.0, x.w * 0.16);
    x.d.face = {x.cx(), x.t + x.h * 0.5};
    x.d.faceScale = std::clamp(x.w / 120, 0.6, 1.0);
}

// A ring of leaves on a nail, with berries and a bow.
void wreath(Ctx& x) {
    Point c{x.cx(), x.t + x.h * 0.55};
    // R is limited by both sides of the box. A box of 100 by 100 gives 45 - 4 = 41, and the ring
    // runs from 14 to 96 below the top, leaving room for the nail and its cord.
    double R = std::min(x.w, x.h * 0.9) / 2 - 4;
    x.s().circle(x.cx(), x.t + 3, 3).fill(IRON).stroke(pal::OUTLINE, 1.5);
    x.s().path().moveTo(x.cx(), x.t + 3).lineTo(c.x, c.y - R).stroke(x.trim, 2.5);
    // Both circles belong to one path, and the even-odd rule leaves the inner one unfilled.
    // Without it the middle could be painted over.
    ink(x.s().path().circle(c.x, c.y, R).circle(c.x, c.y, R * 0.5).evenOdd(), x.c);
    for (int i = 0; i < 14; ++i) {
        double a = i * 2 * PI / 14;
        // Leaves alternate between an outer and an inner row so that they cover the ring's
        // breadth.
        double rr = R * (i % 2 ? 0.72 : 0.86);
        ink(x.s().ellipse(c.x + std::cos(a) * rr, c.y + std::sin(a) * rr, R * 0.2, R * 0.12),
            shade(x.c, i % 3 ? 1.15 : 0.85), 1.2);
    }
    for (int i = 0; i < 6; ++i) {
        double a = x.rnd() * 2 * PI;
        Point b{c.x + std::cos(a) * R * 0.75, c.y + std::sin(a) * R * 0.75};
        ink(x.s().circle(b.x, b.y, 3.5), BERRY, 1.2);
        // Berries 0, 2 and 4 also give light, which makes three lights on the six berries.
        if (i % 2 == 0) x.d.lights.push_back(b);
    }
    bow(x.s(), {c.x, c.y + R * 0.8}, R * 0.45, x.trim);
    x.d.lightRadius = 14;
    x.d.face = c;
    x.d.faceScale = std::clamp(R / 45, 0.45, 0.8);
}

// A glass ball under its cap, on a loop.
void bauble(Ctx& x) {
    // The 10 taken from the height is kept for the cap and the loop. In a box of 40 by 50, R is
    // 19, the ball's top lies 11 below the box's top and the cap's top 5 below.
    double R = std::min(x.w / 2, (x.h - 10) / 2) - 1;
    Point c{x.cx(), x.b() - R - 1};
    x.s().path().moveTo(x.cx() - 4, x.t + 4).quadTo(x.cx(), x.t - 4, x.cx() + 4, x.t + 4).stroke(GOLD, 2);
    ink(x.s().rect(x.cx() - R * 0.3, c.y - R - 6, R * 0.6, 8), GOLD, 1.5);
    ink(x.s().circle(c.x, c.y, R), x.c);
    x.s()
        .path()
        .moveTo(c.x - R * 0.95, c.y + 2)
        .quadTo(c.x, c.y + R * 0.35, c.x + R * 0.95, c.y + 2)
        .stroke(x.trim, 3.5);
    for (int i = -1; i <= 1; ++i)
        x.s().circle(c.x + i * R * 0.45, c.y - R * 0.3, 2).fill(x.trim);
    x.s().ellipse(c.x - R * 0.4, c.y - R * 0.45, R * 0.22, R * 0.14).fill(0xffffff, 0.7);
    x.d.lights.push_back(c);
    x.d.lightRadius = R * 1.3;
    x.d.face = {c.x, c.y + R * 0.1};
    x.d.faceScale = std::clamp(R / 30, 0.4, 0.7);
}

// A paper star on a thread, with a tassel.
void star(Ctx& x) {
    double R = std::min(x.w, x.h) / 2 - 4;
    Point c{x.cx(), x.t + 6 + R};
    x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), c.y - R).stroke(pal::OUTLINE, 1.5);
    ink(x.s().polygon(starPoints(c, R, R * 0.45)), x.c);
    // The inner star keeps nearly the same proportions as the outer one, 0.25 / 0.55 being about
    // 0.45, so their edges run almost parallel.
    ink(x.s().polygon(starPoints(c, R * 0.55, R * 0.25)), x.trim, 1.5);
    for (int i = -1; i <= 1; ++i)
        x.s().path().moveTo(c.x, c.y + R * 0.8).lineTo(c.x + i * 4, x.b()).stroke(x.trim, 2);
    x.d.lights.push_back(c);
    x.d.lightRadius = R * 1.4;
    x.d.face = c;
    x.d.faceScale = std::clamp(R / 40, 0.4, 0.7);
}

// Three balls of snow with a hat, a scarf, a carrot and twig arms.
void snowman(Ctx& x) {
    // Three balls, head and hat within the kind's height and the arms within its width.
    double r1 = std::min(x.h * 0.2, x.w * 0.4), r2 = r1 * 0.72, r3 = r1 * 0.52;
    // Each centre sits closer than the two radii together, so the balls sink into each other. With
    // r1 = 20 the others are 14.4 and 10.4, and the hat's top ends about 89 above the foot, inside
    // a height of 100.
    Point base{x.cx(), x.b() - r1}, mid{x.cx(), base.y - r1 - r2 * 0.6}, head{x.cx(), mid.y - r2 - r3 * 0.6};
    // The arms start inside the middle ball and are painted before it, so the ball hides their
    // inner ends.
    for (int side : {-1, 1})
        inkedLine(x.s(),
                  {{mid.x + side * r2 * 0.8, mid.y - 2},
                   {mid.x + side * (r2 + 18), mid.y - 16},
                   {mid.x + side * (r2 + 24), mid.y - 26}},
                  0x6a4a30, 2.5);
    for (auto [p, r] : {std::pair{base, r1}, std::pair{mid, r2}, std::pair{head, r3}}) {
        ink(x.s().circle(p.x, p.y, r), SNOW);
        x.s().ellipse(p.x + r * 0.3, p.y + r * 0.35, r * 0.5, r * 0.3).fill(SNOW_SHADE, 0.7);
    }
    for (int i = 0; i < 3; ++i)
        x.s().circle(mid.x, mid.y - r2 * 0.4 + i * r2 * 0.4, 2.5).fill(pal::OUTLINE);
    ink(x.s().polygon({{head.x, head.y}, {head.x + r3 * 1.2, head.y + 3}, {head.x, head.y + 5}}), 0xf08a4b,
        1.2);
    ink(x.s().roundRect(head.x - r3 - 2, head.y + r3 * 0.55, 2 * r3 + 4, 8, 3), x.trim, 1.8);
    ink(x.s().rect(head.x + r3 * 0.3, head.y + r3 * 0.55, 8, 20), x.trim, 1.8);
    // The hat lifts off.
    ink(x.lid().rect(head.x - r3 - 5, head.y - r3 * 0.8, 2 * r3 + 10, 5), 0x22222c, 1.8);
    // All the hat's parts go through lid(), which makes the lid at its first use and then returns
    // the same shape, so they move together. Its pivot is the left end of the brim.
    ink(x.lid().rect(head.x - r3 * 0.7, head.y - r3 * 0.8 - r3 * 1.1, r3 * 1.4, r3 * 1.1), 0x22222c, 1.8);
    x.lid().rect(head.x - r3 * 0.7, head.y - r3 * 0.8 - 7, r3 * 1.4, 4).fill(BERRY);
    x.d.lidPivot = {head.x - r3 - 5, head.y - r3 * 0.8};
    x.d.lidAngle = -25;
    x.d.lidShift = {0, -14};
    x.d.face = {head.x, head.y + 1};
    x.d.faceScale = std::clamp(r3 / 24, 0.45, 0.7);
}

// A striped cane on a little stand of snow.
void cane(Ctx& x) {
    double R = x.w * 0.32, thick = std::max(7.0, x.w * 0.22);
    // The hook's centre lies R plus half the thickness below the top, so the stroke's upper edge
    // touches the box's top.
    double shaftX = x.cx() + R, hookY = x.t + R + thick / 2;
    std::vector<Point> line;
    for (int i = 0; i <= 12; ++i) {
        double a = PI + i * PI / 12; // from the hook's free end over the top to the shaft
        line.push_back({x.cx() + std::cos(a) * R, hookY + std::sin(a) * R});
    }
    // Lowering the first point gives the hook a short straight end past its half circle.
    line.front().y += thick * 0.6;
    for (double y = hookY; y <= x.b() - 10; y += 6)
        line.push_back({shaftX, y});
    Path& outline = x.s().path().moveTo(line[0].x, line[0].y);
    for (const Point& p : line)
        outline.lineTo(p.x, p.y);
    outline.stroke(pal::OUTLINE, thick + 4);
    // The stripes change colour every two segments: segment 1 takes the main colour, 2 and 3 the
    // trim, 4 and 5 the main colour again. On the shaft, with points 6 apart, a stripe is 12 tall.
    for (size_t i = 1; i < line.size(); ++i)
        x.s()
            .path()
            .moveTo(line[i - 1].x, line[i - 1].y)
            .lineTo(line[i].x, line[i].y)
            .stroke((i / 2) % 2 ? x.trim : x.c, thick);
    ink(x.s().ellipse(shaftX, x.b() - 6, x.w * 0.3, 7), SNOW, 2);
    holly(x.s(), {shaftX - 2, hookY + 6}, 9);
    x.d.face = {shaftX, x.t + x.h * 0.62};
    x.d.faceScale = 0.45;
}

// A stocking on its loop, a present peeking out of the cuff.
void stocking(Ctx& x) {
    double cuffH = x.h * 0.22, legW = x.w * 0.62;
    double l = x.l + 2, top = x.t + 8;
    x.s().path().moveTo(x.cx(), x.t).lineTo(l + legW * 0.3, top).stroke(pal::OUTLINE, 2);
    // The present stands 6 above the cuff's top and 6 below it. It has to be painted before the
    // cuff, which hides the lower half.
    ink(x.s().rect(l + legW * 0.45, top - 6, legW * 0.35, 12), 0x4a8fe0, 1.5);
    bow(x.s(), {l + legW * 0.62, top - 6}, 6, GOLD);
    ink(x.s()
            .path()
            .moveTo(l + 2, top + cuffH)
            .lineTo(l + 2, x.b() - x.h * 0.28)
            .quadTo(l + 2, x.b(), l + legW * 0.7, x.b() - 2)
            .lineTo(x.r() - 4, x.b() - 4)
            .quadTo(x.r(), x.b() - x.h * 0.22, x.r() - 10, x.b() - x.h * 0.3)
            .lineTo(l + legW - 2, x.b() - x.h * 0.34)
            .lineTo(l + legW - 2, top + cuffH)
            .close(),
        x.c);
    ink(x.s().roundRect(l, top, legW, cuffH, 5), SNOW, 2);
    for (int i = 0; i < 3; ++i)
        x.s().circle(l + legW * (0.25 + 0.25 * i), top + cuffH + x.h * 0.2, 3).fill(x.trim);
    x.d.face = {l + legW * 0.5, top + cuffH + x.h * 0.25};
    x.d.faceScale = 0.5;
}

// Sleigh bells on a ribbon, under a sprig of holly.
void bells(Ctx& x) {
    double drop = x.h * 0.35;
    x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + drop).stroke(pal::OUTLINE, 5);
    x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + drop).stroke(x.trim, 3);
    holly(x.s(), {x.cx(), x.t + drop}, x.w * 0.22);
    // The side bells reach 1.5 r + r = 2.5 r from the middle, so r = 0.2 w just fills the width.
    // The second limit keeps the bells small in a low box.
    double r = std::min(x.w * 0.2, (x.h - drop) * 0.32);
    Point spots[] = {{x.cx() - r * 1.5, x.t + drop + r * 1.4},
                     {x.cx() + r * 1.5, x.t + drop + r * 1.4},
                     {x.cx(), x.b() - r - 1}};
    for (const Point& p : spots) {
        x.s().path().moveTo(x.cx(), x.t + drop).lineTo(p.x, p.y - r).stroke(x.trim, 2);
        ink(x.s().circle(p.x, p.y, r), x.c);
        x.s()
            .path()
            .moveTo(p.x - r * 0.5, p.y + r * 0.2)
            .lineTo(p.x + r * 0.5, p.y + r * 0.2)
            .stroke(pal::OUTLINE, 2.5);
        x.s().circle(p.x, p.y + r * 0.45, 1.8).fill(pal::OUTLINE);
        x.s().circle(p.x - r * 0.35, p.y - r * 0.35, 2).fill(0xffffff, 0.7);
        x.d.lights.push_back(p);
    }
    x.d.lightRadius = r * 1.5;
    // The face goes on the lowest bell, which is last in the list and so painted in front of the
    // other two.
    x.d.face = spots[2];
    x.d.faceScale = std::clamp(r / 28, 0.4, 0.6);
}

} // namespace

// A new style needs a function taking the context and a row here under the exact name that the
// kinds use.
void festive(Ctx& x) {
    drawStyle(x, {{"fir", fir},
                  {"wreath", wreath},
                  {"bauble", bauble},
                  {"star", star},
                  {"snowman", snowman},
                  {"cane", cane},
                  {"stocking", stocking},
                  {"bells", bells}});
}

} // namespace gw::content::family
