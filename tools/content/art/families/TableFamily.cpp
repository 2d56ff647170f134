/*
 * Draws one table, chosen by the style string. All styles share the legs and the slab; mirror,
 * drawer, tools, map and ornament are added by style, and an unknown style gets the bare table.
 * Everything from the legs down is measured from top, which a dressing table moves to half height
 * to make room for its mirror.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>

// The tables: desks, dressing and map tables, workbenches.

namespace gw::content::family {

void table(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    // Low tables keep a slab of at least 9: x.h of 50 would give only 7, while 100 gives 14.
    double topH = std::max(9.0, x.h * 0.14);
    if (st == "dressing") {
        ink(x.s().roundRect(x.l + 10, x.t, x.w - 20, x.h * 0.5, 6), shade(wood, 0.9));
        x.s()
            .rect(x.l + 20, x.t + 10, x.w - 40, x.h * 0.5 - 20)
            .fill(Paint::linear(0, x.t, 0, x.t + x.h * 0.5, {{0, 0xdfe8f4}, {1, 0x8a9ab8}}));
        for (int i = 0; i < 5; ++i) {
            // Five bulbs spread evenly from x.l + 14 to x.r() - 14, each also recorded as a light
            // at the same point.
            Point p{x.l + 14 + i * (x.w - 28) / 4, x.t + 5};
            x.s().circle(p.x, p.y, 4).fill(0xfff2b0).stroke(pal::OUTLINE, 1.5);
            x.d.lights.push_back(p);
        }
        x.d.lightRadius = 14;
    }
    double top = st == "dressing" ? x.t + x.h * 0.5 : x.t;
    legs(x, top + topH, 5, 9, shade(wood, 0.8));
    if (st == "desk" || st == "side" || st == "dressing") {
        double dw = st == "side" ? x.w - 10 : x.w * 0.4;
        // For a desk with x.w of 100, dw is 40: the cabinet spans 55 to 95, the drawer front 58 to
        // 92, and the knob sits at 75, the middle of both.
        ink(x.s().rect(x.r() - dw - 5, top + topH, dw, (x.b() - top) * 0.45), shade(wood, 0.9));
        ink(x.lid().rect(x.r() - dw - 2, top + topH + 4, dw - 6, 12), shade(wood, 1.15));
        x.lid().circle(x.r() - dw / 2 - 5, top + topH + 10, 2.5).fill(BRASS);
        x.d.lidShift = {-18, 0};
        x.d.lidPivot = {x.r() - dw, top + topH + 10};
    }
    if (st == "workbench") {
        ink(x.s().rect(x.l + 20, x.b() - 14, x.w - 40, 6), shade(wood, 0.7));
        ink(x.s().rect(x.l + 14, top - 14, 30, 14), IRON);
        ink(x.s().polygon(
                {{x.r() - 50, top}, {x.r() - 40, top - 20}, {x.r() - 34, top - 20}, {x.r() - 30, top}}),
            STEEL);
    }
    ink(x.s().roundRect(x.l, top, x.w, topH, 3), wood);
    if (st == "map") {
        ink(x.s().polygon(
                {{x.l + 16, top - 2}, {x.r() - 22, top - 6}, {x.r() - 14, top}, {x.l + 22, top + 2}}),
            0xe8d8a8);
        x.s().path().moveTo(x.cx() - 10, top - 3).lineTo(x.cx() + 10, top - 3).stroke(0xb5523b, 1.5);
    }
    if (st == "table") {
        // For draws from 0 to 1 the ornament lands within 20 of the middle.
        ink(x.s().ellipse(x.cx() + (x.rnd() - 0.5) * 40, top - 8, 10, 8), x.trim);
    }
    x.d.face = {x.cx(), top + topH / 2 + 2};
    x.d.faceScale = 0.7;
}

} // namespace gw::content::family
