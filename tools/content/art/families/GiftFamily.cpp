/*
 * Draws presents and small shop goods into the drawing held in the context, one function for each
 * kind of shape and a table at the end that picks it by style. The plain boxes and the stack share
 * one helper, which paints a single box and, on request, makes its lid the moving part. A drawing
 * has one lid with one pivot, angle and shift, so a style may let just one of its boxes open.
 * Shapes are painted from back to front, and each function ends by placing the face.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The gifts: wrapped boxes, hatboxes, a sack of presents, a fishbowl, perfume.

namespace gw::content::family {

namespace {

// The paper's pattern over a box face: dots, stripes or plain, by the kind.
void pattern(Ctx& x, double l, double t, double w, double h, uint32_t paper) {
    // The remainder picks dots for 0, stripes for 1 and bare paper for 2. It depends on the kind
    // alone, so every box of a stack carries the same pattern in its own paper colour.
    int kind = x.k.id % 3;
    uint32_t mark = shade(paper, 1.35);
    if (kind == 0)
        for (double py = t + 8; py < t + h - 4; py += 12)
            for (double px = l + 8 + (static_cast<int>((py - t) / 12) % 2) * 6; px < l + w - 4; px += 12)
                x.s().circle(px, py, 2.2).fill(mark);
    else if (kind == 1)
        for (double px = l + 6; px < l + w - 4; px += 12)
            x.s().path().moveTo(px, t + 3).lineTo(px + 4, t + h - 3).stroke(mark, 3);
}

// A wrapped box whose foot is at `bottom`: the body, its ribbon, and its lid with the bow, which opens.
void wrappedBox(Ctx& x, double l, double bottom, double w, double h, uint32_t paper, bool opens) {
    // The height h includes the lid but not the bow, whose knot sits on the top edge. With h = 100
    // the lid covers 0 to 20 and the body begins at 12, so they overlap by 8 and no gap shows
    // while the lid is shut.
    double lidH = std::max(8.0, h * 0.2);
    double t = bottom - h;
    ink(x.s().rect(l, t + lidH * 0.6, w, h - lidH * 0.6), paper);
    // The pattern goes on before the ribbon, which then covers the marks beneath it.
    pattern(x, l, t + lidH * 0.6, w, h - lidH * 0.6, paper);
    x.s().rect(l + w / 2 - 5, t + lidH * 0.6, 10, h - lidH * 0.6).fill(x.trim).stroke(pal::OUTLINE, 1.5);
    // The lid, its ribbon and its bow must all go to the same shape, otherwise part of them would
    // stay behind when it opens.
    Shape& top = opens ? x.lid() : x.s();
    ink(top.rect(l - 3, t, w + 6, lidH), shade(paper, 1.1), 2);
    top.rect(l + w / 2 - 5, t, 10, lidH).fill(x.trim).stroke(pal::OUTLINE, 1.2);
    bow(top, {l + w / 2, t}, std::clamp(w * 0.2, 7.0, 14.0), x.trim);
    // A closed box leaves the drawing's lid and light settings untouched for the box that does
    // open.
    if (!opens) return;
    x.d.lidPivot = {l - 3, t + lidH};
    x.d.lidAngle = -95;
    x.d.lidShift = {-4, -6};
    // Something inside glows when the lid flies off.
    x.d.lights.push_back({l + w / 2, t + lidH});
    x.d.lightRadius = std::max(18.0, w * 0.45);
}

void cube(Ctx& x) {
    // One drawing serves the cube, tall and flat styles, since the proportions come wholly from
    // the kind's own width and height.
    wrappedBox(x, x.l, x.b(), x.w, x.h, x.c, true);
    x.d.face = {x.cx(), x.t + x.h * 0.62};
    x.d.faceScale = std::clamp(x.w / 80, 0.45, 0.75);
}

// Three boxes of falling size; the top one opens.
void stack(Ctx& x) {
    // The third height is what remains, so the three add up to h exactly: 42, 32 and 26 for h =
    // 100.
    double h1 = x.h * 0.42, h2 = x.h * 0.32, h3 = x.h - h1 - h2;
    wrappedBox(x, x.l, x.b(), x.w, h1, x.c, false);
    // The boxes are painted from the bottom up, each standing on the top of the one before and
    // covering part of its bow. This one takes another paper when the trim equals the value of
    // GOLD, written out here as a number.
    wrappedBox(x, x.l + x.w * 0.1, x.b() - h1, x.w * 0.75, h2, x.trim == 0xe0b040 ? 0x3a7a9a : 0x2e7a4a,
               false);
    wrappedBox(x, x.l + x.w * 0.22, x.b() - h1 - h2, x.w * 0.5, h3, 0xd8343c, true);
    x.d.face = {x.cx(), x.b() - h1 * 0.5};
    x.d.faceScale = std::clamp(x.w / 90, 0.45, 0.7);
}

// A round box with a striped band and a lid that lifts.
void hatbox(Ctx& x) {
    double ry = std::max(5.0, x.w * 0.12), lidH = x.h * 0.22;
    ink(x.s()
            .path()
            .moveTo(x.l, x.t + lidH)
            .lineTo(x.l, x.b() - ry)
            .quadTo(x.cx(), x.b() + ry, x.r(), x.b() - ry)
            .lineTo(x.r(), x.t + lidH)
            .close(),
        x.c);
    for (double px = x.l + 8; px < x.r() - 4; px += 10)
        x.s().path().moveTo(px, x.t + lidH + 4).lineTo(px, x.b() - ry - 2).stroke(shade(x.c, 1.3), 3);
    // The rim ends 2 below the body's top edge and hides the join. With w = h = 100 it runs from
    // 12 to 24, while the body starts at 22.
    ink(x.lid().rect(x.l - 3, x.t + ry, x.w + 6, lidH - ry + 2), x.trim, 2);
    ink(x.lid().ellipse(x.cx(), x.t + ry, x.w / 2 + 3, ry), shade(x.trim, 1.15), 2);
    bow(x.lid(), {x.cx(), x.t + ry}, std::clamp(x.w * 0.16, 6.0, 12.0), 0xd8343c);
    // This lid turns about its right end, where the wrapped box uses the left, and so the angle
    // has the opposite sign.
    x.d.lidPivot = {x.r() + 3, x.t + lidH};
    x.d.lidAngle = 30;
    x.d.lidShift = {4, -18};
    x.d.lights.push_back({x.cx(), x.t + lidH});
    x.d.lightRadius = x.w * 0.45;
    x.d.face = {x.cx(), x.t + x.h * 0.62};
    x.d.faceScale = std::clamp(x.w / 80, 0.45, 0.7);
}

// A bulging sack tied at the neck, presents showing at its mouth.
void sack(Ctx& x) {
    double neck = x.t + x.h * 0.28;
    // Both presents are painted first and reach just past the neck, 30 against 28 when h = 100, so
    // the sack and its tie cover their lower ends.
    ink(x.s().rect(x.cx() - x.w * 0.28, x.t + 4, x.w * 0.24, x.h * 0.26), 0x2e7a4a, 2);
    ink(x.s().rect(x.cx() + x.w * 0.02, x.t, x.w * 0.2, x.h * 0.3), 0x4a8fe0, 2);
    bow(x.s(), {x.cx() + x.w * 0.12, x.t}, 6, GOLD);
    ink(x.s()
            .path()
            .moveTo(x.cx() - x.w * 0.18, neck)
            .cubicTo(x.l - 4, x.t + x.h * 0.45, x.l, x.b(), x.cx(), x.b())
            .cubicTo(x.r(), x.b(), x.r() + 4, x.t + x.h * 0.45, x.cx() + x.w * 0.18, neck)
            .close(),
        x.c);
    x.s()
        .path()
        .moveTo(x.cx() - x.w * 0.1, neck + 8)
        .quadTo(x.cx() - x.w * 0.2, x.t + x.h * 0.6, x.cx() - x.w * 0.05, x.b() - 8)
        .stroke(shade(x.c, 0.7), 2);
    ink(x.s().roundRect(x.cx() - x.w * 0.22, neck - 4, x.w * 0.44, 8, 4), x.trim, 1.8);
    x.d.face = {x.cx(), x.t + x.h * 0.64};
    x.d.faceScale = std::clamp(x.w / 90, 0.45, 0.75);
}

// A glass bowl with a bow at its rim, and in it a fish that looks about.
void bowl(Ctx& x) {
    double R = std::min(x.w / 2, x.h / 2) - 2;
    Point c{x.cx(), x.b() - R - 1};
    double water = c.y - R * 0.45;
    x.s().ellipse(c.x, x.b() - 3, R * 0.7, 4).fill(pal::OUTLINE, 0.4);
    x.s().circle(c.x, c.y, R).fill(GLASS, 0.35);
    // The water below its line: the circle cut by a chord.
    double half = std::sqrt(std::max(0.0, R * R - (water - c.y) * (water - c.y)));
    x.s()
        .path()
        .moveTo(c.x - half, water)
        .lineTo(c.x + half, water)
        .quadTo(c.x + R * 1.25, c.y + R * 0.9, c.x, c.y + R)
        .quadTo(c.x - R * 1.25, c.y + R * 0.9, c.x - half, water)
        .close()
        .fill(0x3a7ab0, 0.75);
    for (int i = 0; i < 5; ++i)
        x.s().circle(c.x - R * 0.5 + i * R * 0.25, c.y + R * 0.8, 3).fill(i % 2 ? 0xc0a070 : 0x8a7050);
    x.s()
        .path()
        .moveTo(c.x - R * 0.5, c.y + R * 0.8)
        .quadTo(c.x - R * 0.7, c.y, c.x - R * 0.4, c.y - R * 0.1)
        .stroke(0x4a9a5a, 3);
    // The fish: body, tail and fin in its own colour.
    Point f{c.x + R * 0.15, c.y + R * 0.2};
    // The fish comes after the water so that the water's colour does not tint it, and before the
    // glass outline, which belongs in front.
    ink(x.s().ellipse(f.x, f.y, R * 0.32, R * 0.2), x.c, 1.8);
    ink(x.s().polygon(
            {{f.x + R * 0.28, f.y}, {f.x + R * 0.55, f.y - R * 0.2}, {f.x + R * 0.55, f.y + R * 0.2}}),
        x.c, 1.8);
    x.s()
        .path()
        .moveTo(f.x - R * 0.05, f.y - R * 0.18)
        .quadTo(f.x + R * 0.05, f.y - R * 0.38, f.x + R * 0.18, f.y - R * 0.16)
        .fill(shade(x.c, 0.8));
    // A spread of 0 puts both eyes at one point, as suits a fish seen from the side.
    rollingEyes(x, {f.x - R * 0.14, f.y - R * 0.04}, 0, 4);
    x.s().circle(f.x - R * 0.14, f.y - R * 0.04, 2).fill(pal::OUTLINE);
    for (int i = 0; i < 3; ++i)
        x.s()
            .circle(f.x - R * 0.35 - i * 3, f.y - R * 0.3 - i * 7, 1.5 + i * 0.5)
            .fill(Paint::none())
            .stroke(0xffffff, 1, 0.7);
    x.s().path().circle(c.x, c.y, R).fill(Paint::none()).stroke(pal::OUTLINE, 2.5);
    x.s().ellipse(c.x, c.y - R * 0.92, R * 0.55, 4).fill(GLASS, 0.5).stroke(pal::OUTLINE, 2);
    x.s()
        .path()
        .moveTo(c.x - R * 0.6, c.y - R * 0.45)
        .quadTo(c.x - R * 0.75, c.y - R * 0.1, c.x - R * 0.65, c.y + R * 0.2)
        .stroke(0xffffff, 2.5, 0.6);
    bow(x.s(), {c.x + R * 0.55, c.y - R * 0.85}, 9, x.trim);
    x.d.lights.push_back(c);
    x.d.lightRadius = R;
    x.d.face = {c.x - R * 0.1, c.y};
    x.d.faceScale = std::clamp(R / 40, 0.45, 0.7);
}

// A cut-glass scent bottle with a stopper that lifts and a bulb to puff it.
void perfume(Ctx& x) {
    double neck = x.t + x.h * 0.3, stopperW = x.w * 0.3;
    ink(x.s().polygon({{x.l + x.w * 0.12, neck + 4},
                       {x.r() - x.w * 0.32, neck + 4},
                       {x.r() - x.w * 0.22, x.t + x.h * 0.55},
                       {x.r() - x.w * 0.32, x.b()},
                       {x.l + x.w * 0.12, x.b()},
                       {x.l + x.w * 0.02, x.t + x.h * 0.55}}),
        x.c);
    // The bottle stands left of the middle to leave room for the bulb, so its parts are placed
    // about this axis and not about cx().
    double mid = x.l + x.w * 0.39;
    for (int side : {-1, 1})
        x.s()
            .path()
            .moveTo(mid + side * x.w * 0.14, neck + 8)
            .lineTo(mid + side * x.w * 0.2, x.b() - 4)
            .stroke(shade(x.c, 1.35), 2);
    x.s()
        .rect(mid - x.w * 0.22, x.t + x.h * 0.6, x.w * 0.44, x.h * 0.16)
        .fill(0xf2ead8)
        .stroke(pal::OUTLINE, 1.2);
    ink(x.s().rect(mid - 4, neck - 2, 8, 8), GOLD, 1.5);
    inkedLine(x.s(), {{mid + 4, neck + 1}, {x.r() - 8, neck + 8}, {x.r() - 6, neck + 18}}, x.trim, 1.5);
    ink(x.s().circle(x.r() - 6, neck + 22, x.w * 0.12), x.trim, 1.5);
    // Just the stopper belongs to the lid. Its lower tip ends 1 above the neck line, over the gold
    // collar, and the pivot sits at that foot so that it tips from there.
    ink(x.lid().polygon({{mid, x.t},
                         {mid + stopperW / 2, neck - x.h * 0.1},
                         {mid, neck - 1},
                         {mid - stopperW / 2, neck - x.h * 0.1}}),
        shade(x.c, 1.2), 1.5);
    x.d.lidPivot = {mid, neck};
    x.d.lidShift = {0, -16};
    x.d.lidAngle = 30;
    x.d.lights.push_back({mid, x.t + x.h * 0.55});
    x.d.lightRadius = x.w * 0.6;
    x.d.face = {mid, x.t + x.h * 0.5};
    x.d.faceScale = 0.4;
}

} // namespace

void gift(Ctx& x) {
    drawStyle(x, {{"cube", cube},
                  {"tall", cube},
                  {"flat", cube},
                  {"stack", stack},
                  {"hatbox", hatbox},
                  {"sack", sack},
                  {"bowl", bowl},
                  {"perfume", perfume}});
}

} // namespace gw::content::family
