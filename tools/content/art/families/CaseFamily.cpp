/*
 * Draws furniture that opens or has a glass front, chosen by comparing the style string in turn.
 * Each special style finishes its own picture and returns, and the code at the bottom serves the
 * filing cabinet, the wardrobe, the cabinet and any style not named. Parts meant to open are drawn
 * through lid(), with a pivot and an angle or a shift set beside them, while the rest goes through
 * s(). What should show behind a door or on a body therefore has to be drawn apart from the moving
 * part.
 */
#include "content/art/families/FamilyDrawing.h"

// What has a door or a glass front: cabinets, wardrobes, display cases, a stove, a sarcophagus.

namespace gw::content::family {

void caseBox(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    if (st == "sarcophagus") {
        ink(x.s()
                .path()
                .moveTo(x.cx() - x.w * 0.3, x.t)
                .lineTo(x.cx() + x.w * 0.3, x.t)
                .lineTo(x.r(), x.t + x.h * 0.3)
                .lineTo(x.r() - 6, x.b())
                .lineTo(x.l + 6, x.b())
                .lineTo(x.l, x.t + x.h * 0.3)
                .close(),
            0x3a3048);
        // The gold lid repeats the outline of the dark coffin a few pixels further in, so a dark
        // edge stays visible round it. The painted face and the bands are added to the same lid
        // and so belong to the part that moves.
        auto& lid = x.lid();
        ink(lid.path()
                .moveTo(x.cx() - x.w * 0.26, x.t + 4)
                .lineTo(x.cx() + x.w * 0.26, x.t + 4)
                .lineTo(x.r() - 4, x.t + x.h * 0.3)
                .lineTo(x.r() - 10, x.b() - 4)
                .lineTo(x.l + 10, x.b() - 4)
                .lineTo(x.l + 4, x.t + x.h * 0.3)
                .close(),
            GOLD);
        ink(lid.ellipse(x.cx(), x.t + x.h * 0.16, x.w * 0.2, x.h * 0.1), 0xe8c890, 2);
        for (int i = 0; i < 5; ++i)
            lid.rect(x.l + 12, x.t + x.h * (0.34 + i * 0.1), x.w - 24, 5).fill(i % 2 ? 0x3a5a9a : 0xb5523b);
        x.d.lidPivot = {x.l + 4, x.b() - 4};
        x.d.lidAngle = -18;
        x.d.lidShift = {-8, 0};
        x.d.hasEyes = true;
        x.d.eyes = {x.cx(), x.t + x.h * 0.15};
        x.d.eyeSpread = x.w * 0.09;
        x.d.eyeSize = 3;
        x.d.face = {x.cx(), x.t + x.h * 0.16};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "display" || st == "aquarium") {
        // The glass ends exactly on top of the shelf, because both are worked out from legH. For a
        // display with h = 100, legH is 35, the glass is 57 high and the shelf covers 57 to 67,
        // overlapping the legs by 2.
        double legH = st == "display" ? x.h * 0.35 : 10;
        legs(x, x.b() - legH, 4, 8, shade(wood, 0.8));
        ink(x.s().rect(x.l, x.b() - legH - 8, x.w, 10), wood);
        double gt = x.t, gh = x.h - legH - 8;
        x.s()
            .rect(x.l + 2, gt, x.w - 4, gh)
            .fill(st == "aquarium" ? WATER : GLASS, 0.6)
            .stroke(pal::OUTLINE, 2.5);
        if (st == "aquarium") {
            for (int i = 0; i < 3; ++i) {
                // Taking rnd() as 0 to 1, the margins hold the fish inside the glass: at the far
                // left fx is l + 16, and the tail, 14 behind it, just reaches the glass edge at l
                // + 2. The ranges need w above 32 and gh above 24.
                double fx = x.l + 16 + x.rnd() * (x.w - 32), fy = gt + 12 + x.rnd() * (gh - 24);
                ink(x.s().ellipse(fx, fy, 8, 5), i % 2 ? 0xf08a4b : 0xf0c23a, 1.5);
                x.s().polygon({{fx - 8, fy}, {fx - 14, fy - 5}, {fx - 14, fy + 5}}).fill(0xf08a4b);
            }
            x.d.lights.push_back({x.cx(), gt + gh / 2});
            x.d.lightRadius = x.w * 0.4;
            x.d.hasEyes = true;
            x.d.eyes = {x.cx(), gt + gh * 0.4};
            x.d.eyeSpread = 10;
        } else {
            for (int i = 0; i < 3; ++i)
                ink(x.s().ellipse(x.l + x.w * (0.25 + i * 0.25), gt + gh - 10, 8, 6), i == 1 ? x.trim : BRASS,
                    1.5);
            ink(x.lid().rect(x.l, gt - 6, x.w, 8), wood);
            x.d.lidPivot = {x.l, gt - 2};
            x.d.lidAngle = -30;
        }
        x.d.face = {x.cx(), gt + gh / 2};
        return;
    }
    if (st == "monitor") {
        legs(x, x.t + x.h * 0.5, 0, 6, STEEL, 1);
        ink(x.s().rect(x.cx() - x.w * 0.3, x.b() - 6, x.w * 0.6, 6), STEEL);
        ink(x.s().roundRect(x.l, x.t, x.w, x.h * 0.5, 6), 0x4a5060);
        x.s().rect(x.l + 6, x.t + 6, x.w - 12, x.h * 0.5 - 12).fill(0x0a2a1a);
        // The trace rests on the middle of the screen, which is 0.5 of h high, hence 0.25. The
        // spike has fixed widths about the centre; at h = 80 the line lies at 20, rises to 12,
        // drops to 32 and comes back to 20.
        x.s()
            .path()
            .moveTo(x.l + 8, x.t + x.h * 0.25)
            .lineTo(x.cx() - 6, x.t + x.h * 0.25)
            .lineTo(x.cx() - 2, x.t + 12)
            .lineTo(x.cx() + 3, x.t + x.h * 0.4)
            .lineTo(x.cx() + 7, x.t + x.h * 0.25)
            .lineTo(x.r() - 8, x.t + x.h * 0.25)
            .stroke(0x5cf08a, 2);
        x.d.lights.push_back({x.cx(), x.t + x.h * 0.25});
        x.d.face = {x.cx(), x.t + x.h * 0.25};
        x.d.faceScale = 0.55;
        return;
    }
    if (st == "jewel" || st == "jackbox") {
        // Both styles share the lower box and the face spot; only the trimmings and the lid
        // differ. The jack's lid is a flat slab hinged at half its own height, while the jewel box
        // has a curved lid hinged at its lower left corner and a light near the opening.
        bool jack = st == "jackbox";
        ink(x.s().rect(x.l, x.t + x.h * 0.3, x.w, x.h * 0.7), jack ? 0xb5523b : wood);
        if (jack) {
            x.s()
                .rect(x.l + 6, x.t + x.h * 0.4, x.w - 12, x.h * 0.5)
                .fill(Paint::none())
                .stroke(0xf0c23a, 2.5);
            x.s()
                .path()
                .moveTo(x.r(), x.t + x.h * 0.6)
                .lineTo(x.r() + 10, x.t + x.h * 0.6)
                .lineTo(x.r() + 10, x.t + x.h * 0.5)
                .stroke(IRON, 3);
            auto& lid = x.lid();
            ink(lid.rect(x.l, x.t + x.h * 0.2, x.w, x.h * 0.12), 0x3a6a8a);
            x.d.lidPivot = {x.l, x.t + x.h * 0.26};
            x.d.lidAngle = -110;
        } else {
            x.s().rect(x.l + 4, x.t + x.h * 0.5, x.w - 8, 4).fill(GOLD);
            auto& lid = x.lid();
            ink(lid.path().moveTo(x.l, x.t + x.h * 0.32).quadTo(x.cx(), x.t, x.r(), x.t + x.h * 0.32).close(),
                wood);
            lid.circle(x.cx(), x.t + x.h * 0.22, 4).fill(0xe0524a).stroke(pal::OUTLINE, 1.2);
            x.d.lidPivot = {x.l, x.t + x.h * 0.32};
            x.d.lidAngle = -80;
            x.d.lights.push_back({x.cx(), x.t + x.h * 0.3});
            x.d.lightRadius = 18;
        }
        x.d.face = {x.cx(), x.t + x.h * 0.62};
        x.d.faceScale = 0.5;
        return;
    }
    if (st == "stove") {
        // The parity of the id gives two stoves without using a random draw. An odd id puts the
        // chimney right of centre; an even one puts it at the left and adds a rounded box in the
        // trim colour. At w = 100 the even chimney covers 10 to 22 and the box 36 to 64, so they
        // stay apart.
        double chimney = x.k.id % 2 ? x.cx() + x.w * 0.2 : x.l + x.w * 0.1;
        ink(x.s().rect(chimney, x.t, 12, x.h * 0.3), IRON);
        ink(x.s().roundRect(x.l, x.t + x.h * 0.25, x.w, x.h * 0.75, 6), shade(x.c, 0.7));
        if (x.k.id % 2 == 0) ink(x.s().roundRect(x.cx() - 14, x.t + x.h * 0.25 - 14, 28, 14, 4), x.trim);
        ink(x.s().rect(x.l - 3, x.t + x.h * 0.25, x.w + 6, 8), IRON);
        // The door and its glowing window both go through lid() so that they belong together. The
        // door ends at 0.45 + 0.38 = 0.83 of h, which is where the pivot sits, at its lower left
        // corner.
        ink(x.lid().roundRect(x.l + 10, x.t + x.h * 0.45, x.w - 20, x.h * 0.38, 4), 0x55555f);
        x.lid()
            .rect(x.l + 18, x.t + x.h * 0.52, x.w - 36, x.h * 0.2)
            .fill(0xf08a4b)
            .stroke(pal::OUTLINE, 1.5);
        x.d.lidPivot = {x.l + 10, x.t + x.h * 0.83};
        x.d.lidAngle = 70;
        x.d.lights.push_back({x.cx(), x.t + x.h * 0.62});
        x.d.lightRadius = x.w * 0.4;
        x.d.face = {x.cx(), x.t + x.h * 0.62};
        return;
    }
    // Cabinets, wardrobes and filing cabinets.
    ink(x.s().rect(x.l, x.t + 6, x.w, x.h - 6), wood);
    ink(x.s().rect(x.l - 3, x.t, x.w + 6, 8), shade(wood, 1.15));
    // Four drawers share h - 18. With h = 98 the pitch is 20 and each drawer is 16 high, starting
    // at 12, 32, 52 and 72.
    if (st == "filing") {
        for (int i = 0; i < 4; ++i) {
            double y = x.t + 12 + i * (x.h - 18) / 4;
            ink(x.s().rect(x.l + 5, y, x.w - 10, (x.h - 18) / 4 - 4), shade(wood, 1.1), 2);
            x.s().rect(x.cx() - 8, y + 6, 16, 4).fill(STEEL).stroke(pal::OUTLINE, 1);
        }
        // This repeats the top drawer of the loop at the same place and size, so when the lid
        // shifts sideways a drawer is still seen behind it. A change to the drawer sizes has to be
        // made in both places.
        ink(x.lid().rect(x.l + 5, x.t + 12, x.w - 10, (x.h - 18) / 4 - 4), shade(wood, 1.1), 2);
        x.lid().rect(x.cx() - 8, x.t + 18, 16, 4).fill(STEEL);
        x.d.lidPivot = {x.l, x.t + 12};
        x.d.lidShift = {16, 0};
        x.d.face = {x.cx(), x.t + x.h * 0.55};
        return;
    }
    bool two = st == "wardrobe";
    // The two wardrobe doors meet in the middle: at w = 92 each is 40 wide, the left from 6 to 46
    // and the right from 46 to 86. Only the left one is drawn as the lid; the right one is fixed
    // to the body.
    double dw = two ? (x.w - 12) / 2 : x.w - 12;
    if (two) ink(x.s().rect(x.r() - 6 - dw, x.t + 12, dw, x.h - 24), shade(wood, 1.1), 2);
    // The contents must be drawn before the door, whose thin glass fill lets them show through.
    if (st == "cabinet") {
        x.s().rect(x.l + 6, x.t + 12, dw, x.h - 24).fill(0xe8f0f4);
        for (int i = 0; i < 3; ++i)
            ink(x.s().rect(x.l + 12 + i * 14, x.t + 26 + (i % 2) * 30, 10, 18), i % 2 ? 0xe0524a : 0xe8d8a0,
                1.5);
        x.s()
            .path()
            .moveTo(x.cx() - 8, x.t + 20)
            .lineTo(x.cx() + 8, x.t + 20)
            .moveTo(x.cx(), x.t + 12)
            .lineTo(x.cx(), x.t + 28)
            .stroke(0xe0524a, 4);
    }
    auto& door = x.lid();
    if (st == "cabinet")
        door.rect(x.l + 6, x.t + 12, dw, x.h - 24).fill(GLASS, 0.35).stroke(pal::OUTLINE, 2);
    else
        ink(door.rect(x.l + 6, x.t + 12, dw, x.h - 24), shade(wood, 1.1), 2);
    // The knob sits 6 in from the door's right edge, whatever dw is, opposite the pivot on the
    // left edge.
    door.circle(x.l + 6 + dw - 6, x.cy(), 3).fill(BRASS).stroke(pal::OUTLINE, 1);
    x.d.lidPivot = {x.l + 6, x.cy()};
    x.d.lidAngle = -60;
    x.d.face = {x.cx(), x.t + x.h * 0.4};
}

} // namespace gw::content::family
