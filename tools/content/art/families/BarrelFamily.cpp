/*
 * Draws containers into the box of the context x, by style, and records in x.d what goes with the
 * picture: the place of the face, the lid's pivot and movement, and any lights. Parts that open
 * are drawn through x.lid(), apart from the body in x.s(), so that they can move on their own.
 * Related styles share a branch and its closing face settings, then return. A style that matches
 * none of the names is drawn as the cannon.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>

// Barrels and boxes: crates, chests, sacks, buckets, a tank, a cannon.

namespace gw::content::family {

void barrel(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    if (st == "barrel" || st == "tank" || st == "bucket") {
        bool tank = st == "tank";
        // A tank ignores the object's own colour: a name containing "Oxygen", spelt with that
        // capital, makes it green, any other grey. The bucket has a fixed colour too, so body
        // matters to tank and barrel only.
        uint32_t body = tank ? (x.k.name.find("Oxygen") != std::string::npos ? 0x4a8a5a : 0x6a6a78) : wood;
        if (tank) {
            ink(x.s().roundRect(x.l, x.t + 10, x.w, x.h - 10, x.w * 0.4), body);
            ink(x.s().rect(x.cx() - 5, x.t, 10, 12), STEEL);
            ink(x.s().circle(x.cx(), x.t + 4, 6), STEEL, 2);
            x.d.lights.push_back({x.cx(), x.t + 4});
            x.d.lightRadius = 16;
        } else if (st == "bucket") {
            ink(x.s().polygon({{x.l, x.t + 6}, {x.r(), x.t + 6}, {x.r() - 5, x.b()}, {x.l + 5, x.b()}}),
                0x5a5a64);
            // The control point is 16 above the box, but the curve goes only half way to it: the
            // handle's top is at 5 above the box.
            x.s()
                .path()
                .moveTo(x.l + 2, x.t + 6)
                .quadTo(x.cx(), x.t - 16, x.r() - 2, x.t + 6)
                .stroke(IRON, 2.5);
            x.s().ellipse(x.cx(), x.t + 6, x.w / 2 - 2, 4).fill(0x1a1a22);
        } else {
            // The sides bulge by way of control points 4 outside the box. The curve itself reaches
            // only 1 short of the edge, so the barrel stays within its width.
            ink(x.s()
                    .path()
                    .moveTo(x.l + 6, x.t)
                    .lineTo(x.r() - 6, x.t)
                    .quadTo(x.r() + 4, x.cy(), x.r() - 6, x.b())
                    .lineTo(x.l + 6, x.b())
                    .quadTo(x.l - 4, x.cy(), x.l + 6, x.t)
                    .close(),
                body);
            // The middle stave line is straight, and the outer two bend away from it by 2 at half
            // height, following the bulge.
            for (int i = 1; i < 4; ++i)
                x.s()
                    .path()
                    .moveTo(x.l + i * x.w / 4, x.t + 2)
                    .quadTo(x.l + i * x.w / 4 + (i - 2) * 4, x.cy(), x.l + i * x.w / 4, x.b() - 2)
                    .stroke(shade(body, 0.6), 1.5);
            hoops(x, 3);
            // Six pieces share the width evenly, from 8 inside the left edge to 8 inside the
            // right: at a width of 66 they stand 10 apart. Odd ones sit 3 lower.
            if (x.k.name.find("Popcorn") != std::string::npos)
                for (int i = 0; i < 6; ++i)
                    ink(x.s().circle(x.l + 8 + i * (x.w - 16) / 5, x.t - 2 + (i % 2) * 3, 6), 0xfff2c0, 1.5);
            ink(x.lid().ellipse(x.cx(), x.t + 2, x.w / 2 - 6, 4), shade(body, 1.2), 2);
            x.d.lidPivot = {x.cx(), x.t};
            // This is the one lid here that also rises, by 20, while it tilts. The others only
            // turn about their pivot.
            x.d.lidShift = {0, -20};
            x.d.lidAngle = 30;
        }
        x.d.face = {x.cx(), x.cy()};
        // A width of 35 gives 0.5. Below 31.5 the face stays at 0.45, and from 59.5 up it stays at
        // 0.85.
        x.d.faceScale = std::clamp(x.w / 70, 0.45, 0.85);
        return;
    }
    if (st == "crate" || st == "toolbox" || st == "basket") {
        if (st == "toolbox") {
            ink(x.s().rect(x.l, x.t + 10, x.w, x.h - 10), 0xb5523b);
            x.s()
                .path()
                .moveTo(x.cx() - 14, x.t + 10)
                .lineTo(x.cx() - 10, x.t)
                .lineTo(x.cx() + 10, x.t)
                .lineTo(x.cx() + 14, x.t + 10)
                .stroke(IRON, 3);
            ink(x.lid().rect(x.l - 2, x.t + 8, x.w + 4, 8), shade(0xb5523b, 0.8));
            // The pivot is at the left end, so the lid swings up as if hinged there. The basket,
            // the crate and the chest do the same with their own angles.
            x.d.lidPivot = {x.l, x.t + 12};
            x.d.lidAngle = -50;
        } else if (st == "basket") {
            ink(x.s().polygon({{x.l, x.t + 6}, {x.r(), x.t + 6}, {x.r() - 6, x.b()}, {x.l + 6, x.b()}}),
                0xb89060);
            // The four strands divide the height less 14: at a height of 54 they lie 10 apart, the
            // first at 12 below the top.
            for (int i = 0; i < 4; ++i)
                x.s()
                    .path()
                    .moveTo(x.l + 4, x.t + 12 + i * (x.h - 14) / 4)
                    .lineTo(x.r() - 4, x.t + 12 + i * (x.h - 14) / 4)
                    .stroke(0x8a6a40, 2);
            ink(x.lid().roundRect(x.l - 2, x.t, x.w + 4, 8, 4), 0xc8a070);
            x.d.lidPivot = {x.l, x.t + 4};
            x.d.lidAngle = -45;
        } else {
            ink(x.s().rect(x.l, x.t, x.w, x.h), wood);
            planks(x, x.l, x.t, x.w, x.h, 3, wood);
            x.s().path().moveTo(x.l + 4, x.t + 4).lineTo(x.r() - 4, x.b() - 4).stroke(shade(wood, 0.7), 4);
            x.s().rect(x.cx() - 14, x.cy() - 6, 28, 12).fill(0xe8d8b0, 0.8);
            ink(x.lid().rect(x.l - 2, x.t - 4, x.w + 4, 8), shade(wood, 1.15));
            x.d.lidPivot = {x.l, x.t};
            x.d.lidAngle = -40;
        }
        // Shared by toolbox, basket and crate; it sits below the middle, clear of the lid.
        x.d.face = {x.cx(), x.t + x.h * 0.6};
        x.d.faceScale = 0.55;
        return;
    }
    if (st == "chest") {
        // The body takes the lower 60 percent. The lid reaches down to 0.42 of the height and so
        // overlaps it slightly, which leaves no gap when shut.
        ink(x.s().rect(x.l, x.t + x.h * 0.4, x.w, x.h * 0.6), wood);
        planks(x, x.l, x.t + x.h * 0.4, x.w, x.h * 0.6, 2, wood);
        // There must be at least two bands, because the spacing divides by bands - 1. At a width
        // of 82 three bands start at 8, 38 and 68, and the last ends 8 inside the right edge.
        int bands = 2 + static_cast<int>(x.rnd() * 3);
        for (int i = 0; i < bands; ++i)
            x.s()
                .rect(x.l + 8 + i * (x.w - 22) / (bands - 1), x.t + x.h * 0.4, 6, x.h * 0.6)
                .fill(shade(x.trim, 0.8));
        x.s().rect(x.l + 6, x.t + x.h * 0.38, x.w - 12, 12).fill(0xf0c23a).stroke(pal::OUTLINE, 1);
        auto& lid = x.lid();
        // Measured from the top of the box. The value -6 pulls the lid up into a dome; the other
        // choice comes to 0.2 of the height, level with the lid's corners, and gives a flat top.
        double dome = x.rnd() < 0.5 ? -6 : x.t + x.h * 0.2 - x.t;
        ink(lid.path()
                .moveTo(x.l, x.t + x.h * 0.42)
                .lineTo(x.l, x.t + x.h * 0.2)
                .quadTo(x.cx(), x.t + dome, x.r(), x.t + x.h * 0.2)
                .lineTo(x.r(), x.t + x.h * 0.42)
                .close(),
            shade(wood, 1.1));
        // Drawn into the same lid shape as the dome, so the clasp turns with it.
        ink(lid.rect(x.cx() - 6, x.t + x.h * 0.3, 12, 12), GOLD, 1.5);
        x.d.lidPivot = {x.l, x.t + x.h * 0.42};
        x.d.lidAngle = -75;
        x.d.lights.push_back({x.cx(), x.t + x.h * 0.4});
        x.d.lightRadius = x.w * 0.35;
        x.d.face = {x.cx(), x.t + x.h * 0.7};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "sack") {
        x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + 8).stroke(pal::OUTLINE, 2);
        // The bottom's control point lies 4 below the box, but the curve ends its sag 1 above the
        // edge, so the sack stays inside.
        ink(x.s()
                .path()
                .moveTo(x.cx() - 6, x.t + 8)
                .lineTo(x.cx() + 6, x.t + 8)
                .quadTo(x.r(), x.t + x.h * 0.4, x.r() - 4, x.b() - 6)
                .quadTo(x.cx(), x.b() + 4, x.l + 4, x.b() - 6)
                .quadTo(x.l, x.t + x.h * 0.4, x.cx() - 6, x.t + 8)
                .close(),
            0xb89a68);
        x.s().path().moveTo(x.cx() - 8, x.t + 14).lineTo(x.cx() + 8, x.t + 14).stroke(0x6a4a2a, 3);
        x.d.face = {x.cx(), x.t + x.h * 0.6};
        x.d.faceScale = 0.55;
        return;
    }
    // A cannon on its carriage.
    ink(x.s().polygon({{x.l + 10, x.b() - 14},
                       {x.cx() + 10, x.b() - 14},
                       {x.cx(), x.t + x.h * 0.35},
                       {x.l + 20, x.t + x.h * 0.45}}),
        wood);
    // The muzzle is the right end and sits higher: at a height of 50 the left end spans 15 to 30
    // and the right end 2 to 21.
    ink(x.s()
            .path()
            .moveTo(x.l, x.t + x.h * 0.3)
            .lineTo(x.r(), x.t + 2)
            .lineTo(x.r(), x.t + x.h * 0.42)
            .lineTo(x.l + 4, x.t + x.h * 0.6)
            .close(),
        0x3a3a44);
    ink(x.s().circle(x.l + 6, x.t + x.h * 0.45, 10), 0x3a3a44);
    // Its centre is 12 above the bottom and its radius is 12, so the wheel just touches the ground
    // line.
    ink(x.s().circle(x.cx() - 10, x.b() - 12, 12), shade(wood, 0.8));
    x.s().ellipse(x.r() - 2, x.t + x.h * 0.21, 3, 7).fill(0x0a0a10);
    // The light is 8 beyond the right edge of the box, in front of the muzzle.
    x.d.lights.push_back({x.r() + 8, x.t + x.h * 0.2});
    x.d.lightRadius = 24;
    x.d.face = {x.cx(), x.t + x.h * 0.38};
    x.d.faceScale = 0.5;
}

} // namespace gw::content::family
