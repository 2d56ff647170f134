/*
 * Draws sleeping furniture by comparing the style string with one name after another. Hammock,
 * bunk, cot and stretcher each draw, set the face spot and return, so whatever style is left gets
 * the plain bed at the end. Shapes go down back to front, so the order of the calls decides what
 * covers what.
 */
#include "content/art/families/FamilyDrawing.h"

// The beds, bunks, cots, hammocks and stretchers.

namespace gw::content::family {

void bed(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t frameC = x.c, sheet = x.trim;
    if (st == "hammock") {
        for (int s : {-1, 1})
            x.s()
                .path()
                .moveTo(x.cx(), x.t)
                .lineTo(x.cx() + s * x.w / 2, x.t + x.h * 0.4)
                .stroke(0xb09070, 2);
        ink(x.s()
                .path()
                .moveTo(x.l, x.t + x.h * 0.4)
                .quadTo(x.cx(), x.b() + 12, x.r(), x.t + x.h * 0.4)
                .quadTo(x.cx(), x.b() - 6, x.l, x.t + x.h * 0.4)
                .close(),
            0xd8c8a0, 2);
        x.d.face = {x.cx(), x.b() - 6};
        x.d.faceScale = 0.5;
        return;
    }
    // Every measure is a share of the height passed in, so one lambda serves both bunk berths and
    // the plain bed. With height 100 the mattress runs from 45 to 75 below top and the 6 deep rail
    // starts at 75.
    auto oneBed = [&](double top, double height, bool headboard) {
        double mat = height * 0.3;
        if (headboard) ink(x.s().roundRect(x.l, top, 12, height, 4), frameC);
        ink(x.s().rect(x.l + 4, top + height * 0.45, x.w - 8, mat), 0xf2ead8);
        ink(x.s()
                .path()
                .moveTo(x.l + x.w * 0.3, top + height * 0.4)
                .lineTo(x.r() - 6, top + height * 0.42)
                .lineTo(x.r() - 8, top + height * 0.45 + mat)
                .lineTo(x.l + x.w * 0.3, top + height * 0.45 + mat)
                .close(),
            sheet, 2);
        ink(x.s().ellipse(x.l + 26, top + height * 0.4, 14, 7), 0xffffff, 2);
        ink(x.s().rect(x.l, top + height * 0.45 + mat, x.w, 6), frameC, 2);
    };
    if (st == "bunk") {
        oneBed(x.t, x.h / 2, true);
        oneBed(x.t + x.h / 2, x.h / 2 - 6, true);
        legs(x, x.t, 0, 8, frameC);
        x.d.face = {x.cx(), x.t + x.h * 0.22};
        return;
    }
    if (st == "cot") {
        ink(x.s().rect(x.l, x.t, x.w, 6), frameC);
        ink(x.s().rect(x.l, x.t + x.h * 0.7, x.w, 6), frameC);
        // Nine bars make eight gaps. The 3 pixel inset keeps the outer strokes within the width:
        // at w = 86 the centres run from 3 to 83 in steps of 10.
        for (int i = 0; i <= 8; ++i)
            x.s()
                .path()
                .moveTo(x.l + 3 + i * (x.w - 6) / 8, x.t + 6)
                .lineTo(x.l + 3 + i * (x.w - 6) / 8, x.t + x.h * 0.7)
                .stroke(frameC, 3);
        legs(x, x.t + x.h * 0.7, 0, 7, frameC);
        x.d.face = {x.cx(), x.t + x.h * 0.4};
        x.d.faceScale = 0.6;
        return;
    }
    double legTop = x.t + x.h * 0.6;
    if (st == "stretcher") {
        legs(x, legTop, 10, 5, STEEL);
        x.s()
            .path()
            .moveTo(x.l + 10, x.b() - 10)
            .lineTo(x.r() - 10, legTop + 4)
            .moveTo(x.r() - 10, x.b() - 10)
            .lineTo(x.l + 10, legTop + 4)
            .stroke(STEEL, 3);
        ink(x.s().rect(x.l, legTop - 10, x.w, 10), 0x4a7a6a);
        ink(x.s().ellipse(x.l + 22, legTop - 14, 14, 6), 0xffffff, 2);
        x.d.face = {x.cx(), legTop - 8};
        x.d.faceScale = 0.5;
        return;
    }
    legs(x, legTop, 2, 8, frameC);
    // The 0.8 ties in with legTop: the rail starts at 0.75 of the berth, and 0.8 * 0.75 = 0.6 of
    // h, just where the legs begin. Change one and the other must follow.
    oneBed(x.t, x.h * 0.8, true);
    ink(x.s().roundRect(x.r() - 10, x.t + x.h * 0.3, 10, x.h * 0.5, 3), frameC);
    x.d.face = {x.cx() + 10, x.t + x.h * 0.5};
}

} // namespace gw::content::family
