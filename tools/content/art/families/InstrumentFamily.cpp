/*
 * Draws an instrument, musical or for measuring, by comparing the kind's style with one name after
 * another in a single function. Each branch paints its shapes into the context's drawing from back
 * to front, places the face and returns, so the first match decides. A style that matches no name
 * reaches the end and is drawn as a bell, with no error raised. Values that a branch does not set,
 * such as the light radius or the face's scale, stay as the drawing already had them.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The instruments, played or read: pianos, drums, harps, a gramophone, a globe, a telescope.

namespace gw::content::family {

void instrument(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    // It paints all three outlines first and then all three coloured legs. In a single pass the
    // dark edge of one leg would cross the colour of another where they meet at the top. Callers
    // run it before the body so that the legs stand behind.
    auto tripod = [&](double top) {
        for (int s : {-1, 0, 1})
            x.s().path().moveTo(x.cx(), top).lineTo(x.cx() + s * x.w * 0.4, x.b()).stroke(pal::OUTLINE, 5);
        for (int s : {-1, 0, 1})
            x.s()
                .path()
                .moveTo(x.cx(), top)
                .lineTo(x.cx() + s * x.w * 0.4, x.b())
                .stroke(shade(wood, 0.9), 2.5);
    };
    if (st == "telescope") {
        tripod(x.t + x.h * 0.4);
        ink(x.s().polygon({{x.l, x.t + 24}, {x.r() - 8, x.t}, {x.r(), x.t + 14}, {x.l + 6, x.t + 38}}),
            BRASS);
        ink(x.s().rect(x.r() - 12, x.t - 2, 10, 18), shade(BRASS, 0.8), 2);
        x.d.hasEyes = true;
        // The eyes sit in the middle of the tube's raised end, whose corners are 0 and 14 below
        // the top, hence the 7.
        x.d.eyes = {x.r() - 4, x.t + 7};
        x.d.eyeSpread = 0.1;
        x.d.face = {x.cx(), x.t + 20};
        x.d.faceScale = 0.5;
        return;
    }
    if (st == "globe") {
        tripod(x.t + x.h * 0.55);
        // The ball hangs from the top of the box, with its centre R below it. The brass ring drawn
        // later has a radius 4 larger, so it passes the box by 2 on either side.
        double R = x.w / 2 - 2;
        ink(x.s().circle(x.cx(), x.t + R, R), 0x3a6a9a);
        x.s()
            .path()
            .moveTo(x.cx() - R * 0.6, x.t + R * 0.6)
            .quadTo(x.cx(), x.t + R * 0.2, x.cx() + R * 0.3, x.t + R * 0.8)
            .quadTo(x.cx() - R * 0.2, x.t + R * 1.4, x.cx() - R * 0.6, x.t + R * 0.6)
            .fill(0x6a9a4a);
        x.s().circle(x.cx(), x.t + R, R + 4).fill(Paint::none()).stroke(BRASS, 3);
        x.d.lights.push_back({x.cx(), x.t + R});
        x.d.face = {x.cx(), x.t + R};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "gong") {
        ink(x.s().rect(x.l, x.t, 8, x.h), wood);
        ink(x.s().rect(x.r() - 8, x.t, 8, x.h), wood);
        ink(x.s().rect(x.l - 4, x.t, x.w + 8, 10), wood);
        // The beam is 10 deep and the disc begins 16 below the top, which leaves a gap of 6. R
        // depends on the shorter side, so the disc fits between the posts.
        double R = std::min(x.w, x.h) * 0.36;
        ink(x.s().circle(x.cx(), x.t + 16 + R, R), GOLD);
        x.s().circle(x.cx(), x.t + 16 + R, R * 0.6).fill(Paint::none()).stroke(shade(GOLD, 0.8), 2);
        x.d.lights.push_back({x.cx(), x.t + 16 + R});
        x.d.lightRadius = R;
        x.d.face = {x.cx(), x.t + 16 + R};
        return;
    }
    if (st == "gramophone") {
        ink(x.s().rect(x.l + 4, x.b() - x.h * 0.35, x.w - 8, x.h * 0.35), wood);
        // The horn is narrow where it meets the cabinet and widens to a curved mouth, which
        // reaches 4 past the box on the left and 6 on the right.
        ink(x.s()
                .path()
                .moveTo(x.cx() - 3, x.b() - x.h * 0.35)
                .lineTo(x.l - 4, x.t)
                .quadTo(x.cx() + 10, x.t - 10, x.r() + 6, x.t + x.h * 0.2)
                .close(),
            BRASS);
        x.d.face = {x.cx(), x.b() - x.h * 0.18};
        x.d.faceScale = 0.55;
        return;
    }
    // Four styles enter here, and three of them return from a branch of their own. The piano is
    // what remains, so a name added to this condition alone would be drawn as a piano.
    if (st == "piano" || st == "organ" || st == "xylophone" || st == "accordion") {
        if (st == "organ") {
            int n = 9;
            for (int i = 0; i < n; ++i) {
                // A half sine makes the middle pipe the tallest. The outer pipes are 0.4 h tall
                // and the fifth 0.65 h, and since every foot stands at 0.65 h that one just
                // reaches the top. Dividing by n - 1 puts the last pipe at the end of the half
                // wave, so n must be above 1.
                double pw = x.w / n, ph = x.h * (0.4 + 0.25 * std::sin(i * PI / (n - 1)));
                ink(x.s().roundRect(x.l + i * pw + 2, x.t + x.h * 0.65 - ph, pw - 4, ph, 4),
                    shade(GOLD, 0.9 + 0.1 * (i % 2)), 2);
            }
            // The case starts 0.03 h above the pipes' feet and is painted after them, which hides
            // their ends.
            ink(x.s().rect(x.l + 10, x.t + x.h * 0.62, x.w - 20, x.h * 0.38), wood);
            x.s().rect(x.l + 20, x.t + x.h * 0.68, x.w - 40, 8).fill(0xf2ead8).stroke(pal::OUTLINE, 1.5);
            x.d.lights.push_back({x.cx(), x.t + x.h * 0.35});
            x.d.lightRadius = x.w * 0.35;
            x.d.face = {x.cx(), x.t + x.h * 0.8};
            return;
        }
        if (st == "accordion") {
            ink(x.s().rect(x.l, x.t, 14, x.h), 0xb5523b);
            ink(x.s().rect(x.r() - 14, x.t, 14, x.h), 0xb5523b);
            // Each fold has six corners, with its ridge in the middle 4 higher than its sides.
            // With w = 128 a fold is 20 wide, and the first runs from 14 to 34 with its ridge at
            // 24. Neighbours work out their common edge in the same way, so they meet without a
            // gap.
            for (int i = 0; i < 5; ++i)
                ink(x.s().polygon({{x.l + 14 + i * (x.w - 28) / 5, x.t + 4},
                                   {x.l + 14 + (i + 0.5) * (x.w - 28) / 5, x.t},
                                   {x.l + 14 + (i + 1) * (x.w - 28) / 5, x.t + 4},
                                   {x.l + 14 + (i + 1) * (x.w - 28) / 5, x.b() - 4},
                                   {x.l + 14 + (i + 0.5) * (x.w - 28) / 5, x.b()},
                                   {x.l + 14 + i * (x.w - 28) / 5, x.b() - 4}}),
                    i % 2 ? 0x2a2a34 : 0x4a4a58, 1.5);
            x.d.face = {x.cx(), x.cy()};
            x.d.faceScale = 0.5;
            return;
        }
        if (st == "xylophone") {
            // The legs start at 20, behind the bars, which are painted later and end at 22.
            legs(x, x.t + 20, 6, 6, wood);
            for (int i = 0; i < 8; ++i) {
                uint32_t cs[] = {0xe0524a, 0xf08a4b, 0xf0c23a, 0x5cc45a,
                                 0x4a8fe0, 0x8f7fe0, 0xe06aa8, 0xe0524a};
                // The top drops by 1.5 with each bar and the height shrinks by as much, so all the
                // lower ends line up at 22. The first bar is 22 tall and the last 11.5.
                ink(x.s().roundRect(x.l + 4 + i * (x.w - 8) / 8, x.t + i * 1.5, (x.w - 8) / 8 - 3,
                                    22 - i * 1.5, 2),
                    cs[i], 1.5);
            }
            x.d.face = {x.cx(), x.t + 36};
            x.d.faceScale = 0.5;
            return;
        }
        // The legs begin at 0.55 h, inside the body that ends at 0.6 h, so the body painted next
        // covers their tops.
        legs(x, x.t + x.h * 0.55, 10, 10, 0x1a1a22);
        ink(x.s()
                .path()
                .moveTo(x.l, x.t + x.h * 0.35)
                .lineTo(x.r() - 30, x.t + x.h * 0.35)
                .quadTo(x.r(), x.t + x.h * 0.35, x.r(), x.t + x.h * 0.5)
                .lineTo(x.r(), x.t + x.h * 0.6)
                .lineTo(x.l, x.t + x.h * 0.6)
                .close(),
            0x1a1a22);
        x.s().rect(x.l + 4, x.t + x.h * 0.55, x.w * 0.45, 6).fill(0xf2ead8);
        // The dark keys lie on the pale strip just drawn. With w = 100 the strip runs from 4 to 49
        // and the last key ends at 47.5.
        for (int i = 0; i < 8; ++i)
            x.s().rect(x.l + 6 + i * x.w * 0.055, x.t + x.h * 0.55, 3, 4).fill(0x1a1a22);
        // The raised lid is a triangle that turns about its lower right corner, the same point as
        // the pivot. If the corner moves, the pivot must move with it.
        ink(x.lid().polygon(
                {{x.l + 6, x.t + x.h * 0.35}, {x.r() - 30, x.t + x.h * 0.35}, {x.r() - 40, x.t + 4}}),
            0x2a2a34);
        x.d.lidPivot = {x.r() - 30, x.t + x.h * 0.35};
        x.d.lidAngle = -12;
        x.d.face = {x.cx(), x.t + x.h * 0.47};
        x.d.faceScale = 0.7;
        return;
    }
    if (st == "harp") {
        ink(x.s()
                .path()
                .moveTo(x.l + 6, x.b())
                .lineTo(x.l + 6, x.t + 10)
                .quadTo(x.cx(), x.t - 6, x.r(), x.t + 24)
                .lineTo(x.r() - 6, x.t + 30)
                .quadTo(x.cx(), x.t + 10, x.l + 16, x.t + 20)
                .lineTo(x.l + 16, x.b())
                .close(),
            GOLD);
        for (int i = 0; i < 7; ++i) {
            // The strings are spread along the top and drawn together at the foot, where their
            // distance from the column shrinks to 0.3. With w = 100 they start at 20 to 80 and end
            // at about 17 to 35.
            double px = x.l + 20 + i * (x.w - 30) / 7;
            x.s()
                .path()
                .moveTo(px, x.t + 18 + i * 2)
                .lineTo(x.l + 16 + (px - x.l - 16) * 0.3, x.b() - 6)
                .stroke(0xf4f0d8, 1.2);
        }
        // The base comes last and is 8 high, so it covers the strings' ends, which stop 6 above
        // the bottom.
        ink(x.s().rect(x.l, x.b() - 8, x.w * 0.5, 8), shade(GOLD, 0.8));
        x.d.face = {x.l + 11, x.cy()};
        x.d.faceScale = 0.45;
        return;
    }
    if (st == "drum") {
        // The shell stops 8 short at top and bottom, which is the half height of the two ellipses,
        // so the rounded ends just reach the box's edges.
        ink(x.s().rect(x.l, x.t + 8, x.w, x.h - 16), x.trim);
        ink(x.s().ellipse(x.cx(), x.t + 8, x.w / 2, 8), 0xf2ead8);
        ink(x.s().ellipse(x.cx(), x.b() - 8, x.w / 2, 8), x.trim);
        for (int i = 0; i < 5; ++i)
            x.s()
                .path()
                .moveTo(x.l + i * x.w / 4, x.t + 12)
                .lineTo(x.l + (i + 0.5) * x.w / 4, x.b() - 12)
                .stroke(GOLD, 1.5);
        x.d.face = {x.cx(), x.cy()};
        return;
    }
    if (st == "cello") {
        ink(x.s()
                .path()
                .moveTo(x.cx(), x.t + x.h * 0.3)
                .quadTo(x.r(), x.t + x.h * 0.3, x.r() - 6, x.t + x.h * 0.55)
                .quadTo(x.r() + 2, x.b() - 6, x.cx(), x.b() - 6)
                .quadTo(x.l - 2, x.b() - 6, x.l + 6, x.t + x.h * 0.55)
                .quadTo(x.l, x.t + x.h * 0.3, x.cx(), x.t + x.h * 0.3)
                .close(),
            wood);
        // The neck runs down to 0.35 h, past the body's top at 0.3 h, so the two overlap. The
        // strings are painted after both.
        ink(x.s().rect(x.cx() - 3, x.t, 6, x.h * 0.35), 0x2a2a34);
        x.s().path().moveTo(x.cx(), x.b() - 6).lineTo(x.cx(), x.b()).stroke(IRON, 3);
        for (int i = -1; i <= 1; ++i)
            x.s()
                .path()
                .moveTo(x.cx() + i * 2, x.t + 4)
                .lineTo(x.cx() + i * 3, x.b() - 16)
                .stroke(0xf4f0d8, 1);
        x.d.face = {x.cx(), x.t + x.h * 0.62};
        x.d.faceScale = 0.55;
        return;
    }
    if (st == "tuba") {
        ink(x.s()
                .path()
                .moveTo(x.l + 8, x.b())
                .quadTo(x.l, x.t + x.h * 0.4, x.cx() - 6, x.t + 20)
                .lineTo(x.cx() + 6, x.t + 28)
                .quadTo(x.l + 16, x.t + x.h * 0.5, x.l + 24, x.b())
                .close(),
            BRASS);
        // The mouth covers 2 to 30 below the top. It has to follow the tube, whose open end at 20
        // to 28 it hides.
        ink(x.s().ellipse(x.cx() + 6, x.t + 16, x.w * 0.4, 14), shade(BRASS, 1.1));
        x.s().ellipse(x.cx() + 6, x.t + 16, x.w * 0.3, 8).fill(0x3a2a10);
        ink(x.s().roundRect(x.cx() - 8, x.b() - 22, x.w * 0.45, 18, 6), BRASS, 2);
        x.d.face = {x.cx(), x.t + x.h * 0.55};
        x.d.faceScale = 0.5;
        return;
    }
    if (st == "stand") {
        legs(x, x.t + 30, 0, 5, IRON, 1);
        ink(x.s().rect(x.cx() - x.w * 0.4, x.b() - 5, x.w * 0.8, 5), IRON);
        ink(x.s().polygon({{x.l, x.t + 6}, {x.r(), x.t}, {x.r(), x.t + 30}, {x.l, x.t + 34}}), IRON);
        // Only the left page belongs to the lid. It turns about the fold in the middle, level with
        // the centre of the page's inner edge.
        ink(x.lid().polygon({{x.l + 4, x.t + 8}, {x.cx(), x.t + 6}, {x.cx(), x.t + 30}, {x.l + 4, x.t + 32}}),
            0xf2ead8, 1.5);
        x.d.lidPivot = {x.cx(), x.t + 18};
        x.d.face = {x.cx(), x.t + 20};
        x.d.faceScale = 0.45;
        return;
    }
    if (st == "scales" || st == "binnacle") {
        // Both styles share the pillar and the foot and differ in material and in what stands on
        // top. The pillar is h - 28 tall from 20 down, so it ends where the foot begins.
        bool scales = st == "scales";
        ink(x.s().rect(x.cx() - 6, x.t + 20, 12, x.h - 28), scales ? STEEL : wood);
        ink(x.s().rect(x.l + 4, x.b() - 8, x.w - 8, 8), scales ? STEEL : wood);
        if (scales) {
            ink(x.s().rect(x.l, x.t + 16, x.w, 6), STEEL);
            ink(x.s().circle(x.cx(), x.t + 10, 10), 0xf4eedc);
            x.d.face = {x.cx(), x.t + 50};
        } else {
            ink(x.s().path().moveTo(x.l, x.t + 30).quadTo(x.cx(), x.t - 10, x.r(), x.t + 30).close(), BRASS);
            ink(x.s().circle(x.cx(), x.t + 24, 10), 0xf4eedc);
            // The needle is a diamond about the dial's centre at 24. Its tips are 9 away, which
            // keeps it within the dial's radius of 10.
            x.s()
                .polygon(
                    {{x.cx(), x.t + 15}, {x.cx() + 3, x.t + 24}, {x.cx(), x.t + 33}, {x.cx() - 3, x.t + 24}})
                .fill(0xe0524a);
            x.d.lights.push_back({x.cx(), x.t + 24});
            x.d.face = {x.cx(), x.t + 55};
        }
        x.d.faceScale = 0.5;
        return;
    }
    // A bell hanging from its yoke at the origin.
    ink(x.s().rect(x.cx() - 8, x.t, 16, 10), IRON);
    ink(x.s()
            .path()
            .moveTo(x.l, x.b())
            .quadTo(x.l + 10, x.b() - 10, x.l + x.w * 0.2, x.t + x.h * 0.4)
            .quadTo(x.l + x.w * 0.25, x.t + 8, x.cx(), x.t + 8)
            .quadTo(x.r() - x.w * 0.25, x.t + 8, x.r() - x.w * 0.2, x.t + x.h * 0.4)
            .quadTo(x.r() - 10, x.b() - 10, x.r(), x.b())
            .close(),
        BRASS);
    // The clapper's centre lies 2 below the rim, so most of it hangs out of the box. It is painted
    // after the bell and overlaps the rim by 5.
    ink(x.s().circle(x.cx(), x.b() + 2, 7), IRON);
    x.d.lights.push_back({x.cx(), x.cy()});
    x.d.face = {x.cx(), x.t + x.h * 0.5};
}

} // namespace gw::content::family
