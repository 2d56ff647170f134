/*
 * Draws one statue, chosen by comparing the style string. Each named style has its own branch that
 * paints the figure, places the face and returns, so the order of the tests matters little; a
 * style that matches none ends at the diving helmet. Bust, sphinx and figurehead share one figure
 * on a plinth and differ in extras and colour. Where a figure has a jaw that moves, it is painted
 * through lid() and given a pivot with an angle or a shift.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The statues: busts, suits of armour, skeletons, animals in stone or stuffed.

namespace gw::content::family {

namespace {

// The block is inset by 4 on each side, so the two bands jut out at head and foot. Each band is 7
// high: at a hgt of 14 they meet, and below that they overlap.
void plinth(Ctx& x, double hgt) {
    ink(x.s().rect(x.l + 4, x.b() - hgt, x.w - 8, hgt), shade(x.c, 0.8));
    ink(x.s().rect(x.l, x.b() - hgt, x.w, 7), x.c);
    ink(x.s().rect(x.l, x.b() - 7, x.w, 7), x.c);
}

} // namespace

void statue(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t stone = x.c;
    if (st == "bust" || st == "sphinx" || st == "figurehead") {
        double ph = x.h * 0.35;
        plinth(x, ph);
        double top = x.t, bottom = x.b() - ph;
        Point head{x.cx(), top + (bottom - top) * 0.35};
        // The head is bounded by both width and height. With x.w 60 and x.h 100 the figure above
        // the plinth is 65 high and hr is min(19.2, 19.5) = 19.2. The head's half height is 1.15
        // hr, at most 34.5% of the figure, and its centre lies 35% down, so the head itself stays
        // below x.t.
        double hr = std::min(x.w * 0.32, (bottom - top) * 0.3);
        uint32_t skin = st == "figurehead" ? 0xd8a878 : stone;
        // The headdress goes down before the shoulders and head so that it stands behind them.
        if (st == "sphinx") {
            ink(x.s().polygon({{head.x - hr * 1.8, bottom},
                               {head.x - hr * 1.4, head.y - hr},
                               {head.x, head.y - hr * 1.5},
                               {head.x + hr * 1.4, head.y - hr},
                               {head.x + hr * 1.8, bottom}}),
                GOLD);
            // The stripes run from 1.5 to 1.1 hr left of the head's centre. The head reaches only
            // 1.0 hr, so painting it later does not hide them. Each stripe starts 3 further right
            // than the one above, following the slant of the cloth.
            for (int i = 0; i < 4; ++i)
                x.s()
                    .path()
                    .moveTo(head.x - hr * 1.5 + i * 3, head.y + i * hr * 0.4)
                    .lineTo(head.x - hr * 1.1, head.y + i * hr * 0.4)
                    .stroke(0x3a5a9a, 3);
        }
        ink(x.s().path().moveTo(x.l + 6, bottom).quadTo(x.cx(), bottom - hr * 1.6, x.r() - 6, bottom).close(),
            skin);
        ink(x.s().ellipse(head.x, head.y, hr, hr * 1.15), skin);
        // The lock of hair is painted after the head because it starts on the head's edge and has
        // to lie over it.
        if (st == "figurehead")
            x.s()
                .path()
                .moveTo(head.x - hr, head.y - hr * 0.6)
                .quadTo(head.x - hr * 1.6, head.y + hr, head.x - hr * 0.6, bottom - 4)
                .stroke(0xb5523b, 6);
        x.s()
            .path()
            .moveTo(head.x - hr * 0.4, head.y + hr * 0.5)
            .lineTo(head.x + hr * 0.4, head.y + hr * 0.5)
            .stroke(shade(skin, 0.6), 2);
        x.d.hasEyes = true;
        x.d.eyes = {head.x, head.y - hr * 0.1};
        x.d.eyeSpread = hr * 0.4;
        // Small heads keep eyes of at least 3: the proportional size takes over once hr passes
        // about 16.7.
        x.d.eyeSize = std::max(3.0, hr * 0.18);
        x.d.face = head;
        x.d.faceScale = std::clamp(hr / 22, 0.5, 1.0);
        return;
    }
    if (st == "armour") {
        // The suit is steel whatever x.c says; of the prop's own colours only x.trim shows, in the
        // plume.
        uint32_t metal = STEEL;
        ink(x.s().rect(x.cx() - x.w * 0.3, x.t + x.h * 0.62, x.w * 0.22, x.h * 0.38), shade(metal, 0.85));
        ink(x.s().rect(x.cx() + x.w * 0.08, x.t + x.h * 0.62, x.w * 0.22, x.h * 0.38), shade(metal, 0.85));
        // The breastplate spans 24% to 66% of the height and covers the tops of the legs, which
        // start at 62%.
        ink(x.s().roundRect(x.cx() - x.w * 0.36, x.t + x.h * 0.24, x.w * 0.72, x.h * 0.42, 10), metal);
        ink(x.s().roundRect(x.l, x.t + x.h * 0.26, x.w * 0.16, x.h * 0.34, 6), shade(metal, 0.9));
        ink(x.s().roundRect(x.r() - x.w * 0.16, x.t + x.h * 0.26, x.w * 0.16, x.h * 0.34, 6),
            shade(metal, 0.9));
        ink(x.s().roundRect(x.cx() - x.w * 0.22, x.t + 6, x.w * 0.44, x.h * 0.2, 10), metal);
        x.s().rect(x.cx() - x.w * 0.16, x.t + x.h * 0.11, x.w * 0.32, 4).fill(pal::OUTLINE);
        ink(x.s().path().moveTo(x.cx(), x.t + 6).quadTo(x.cx() + 10, x.t - 4, x.cx() + 16, x.t + 2), x.trim,
            2);
        x.s().path().moveTo(x.r() - 4, x.t + x.h * 0.1).lineTo(x.r() - 4, x.t + x.h * 0.9).stroke(IRON, 3);
        x.d.hasEyes = true;
        // The visor slit is 4 high, so adding 2 puts the eyes on its middle line.
        x.d.eyes = {x.cx(), x.t + x.h * 0.11 + 2};
        x.d.eyeSpread = x.w * 0.1;
        x.d.eyeSize = 3;
        x.d.face = {x.cx(), x.t + x.h * 0.42};
        return;
    }
    if (st == "skull") {
        ink(x.s()
                .path()
                .moveTo(x.l, x.t + x.h * 0.6)
                .quadTo(x.l, x.t, x.cx(), x.t)
                .quadTo(x.r(), x.t, x.r(), x.t + x.h * 0.45)
                .lineTo(x.r(), x.t + x.h * 0.6)
                .close(),
            BONE);
        x.s().ellipse(x.l + x.w * 0.35, x.t + x.h * 0.3, x.w * 0.1, x.h * 0.12).fill(pal::OUTLINE);
        // Neighbouring teeth share a corner: the first spans 45% to 55% of the width with its tip
        // at 50%, the next 55% to 65%, and the fifth ends at 95%.
        for (int i = 0; i < 5; ++i)
            x.s()
                .polygon({{x.l + x.w * (0.45 + i * 0.1), x.t + x.h * 0.6},
                          {x.l + x.w * (0.5 + i * 0.1), x.t + x.h * 0.72},
                          {x.l + x.w * (0.55 + i * 0.1), x.t + x.h * 0.6}})
                .fill(0xffffff)
                .stroke(pal::OUTLINE, 1.2);
        ink(x.lid()
                .path()
                .moveTo(x.l + 6, x.t + x.h * 0.62)
                .lineTo(x.r(), x.t + x.h * 0.62)
                .lineTo(x.r() - 6, x.b())
                .lineTo(x.l + x.w * 0.3, x.b())
                .close(),
            shade(BONE, 0.9));
        // The jaw is hinged at the left, the back of a skull seen from the side, so its toothed
        // end at the right travels furthest.
        x.d.lidPivot = {x.l + 8, x.t + x.h * 0.62};
        x.d.lidAngle = 22;
        x.d.hasEyes = true;
        x.d.eyes = {x.l + x.w * 0.35, x.t + x.h * 0.3};
        // The head is in profile with a single socket, so the spread is almost nothing. Compare
        // the totem, where a spread of 9 goes with painted eyes 9 to either side.
        x.d.eyeSpread = 0.1;
        x.d.face = {x.l + x.w * 0.55, x.t + x.h * 0.35};
        x.d.faceScale = 0.7;
        return;
    }
    if (st == "zebra" || st == "bear" || st == "cat") {
        uint32_t fur = st == "zebra" ? 0xf4f0e8 : (st == "bear" ? 0x6a4a30 : 0x4a4058);
        if (st == "zebra") {
            // The legs start at 60% of the height and the body reaches 68%, so the body has to be
            // painted after them to cover their tops.
            legs(x, x.t + x.h * 0.6, 10, 10, fur, 4);
            ink(x.s().roundRect(x.l, x.t + x.h * 0.3, x.w * 0.8, x.h * 0.38, 20), fur);
            // Stripes are 11% of the width apart. For x.w of 200 they start at x.l + 14, 36, 58,
            // 80, 102 and 124, all on a body that ends at x.l + 160.
            for (int i = 0; i < 6; ++i)
                x.s()
                    .path()
                    .moveTo(x.l + 14 + i * x.w * 0.11, x.t + x.h * 0.32)
                    .quadTo(x.l + 20 + i * x.w * 0.11, x.t + x.h * 0.5, x.l + 12 + i * x.w * 0.11,
                            x.t + x.h * 0.66)
                    .stroke(0x1a1a22, 5);
            ink(x.s().polygon({{x.r() - x.w * 0.28, x.t + x.h * 0.4},
                               {x.r() - 24, x.t},
                               {x.r(), x.t + x.h * 0.12},
                               {x.r() - 8, x.t + x.h * 0.3},
                               {x.r() - x.w * 0.14, x.t + x.h * 0.45}}),
                fur);
            x.s()
                .path()
                .moveTo(x.r() - 26, x.t + 4)
                .lineTo(x.r() - x.w * 0.3, x.t + x.h * 0.36)
                .stroke(0x1a1a22, 6);
            // The lower jaw is a separate piece that turns about its inner corner, where it joins
            // the muzzle.
            ink(x.lid().polygon({{x.r() - 10, x.t + x.h * 0.16},
                                 {x.r() + 2, x.t + x.h * 0.14},
                                 {x.r() - 4, x.t + x.h * 0.26}}),
                0xe8c8c0, 1.5);
            x.d.lidPivot = {x.r() - 10, x.t + x.h * 0.16};
            x.d.lidAngle = 25;
            x.d.hasEyes = true;
            x.d.eyes = {x.r() - 18, x.t + x.h * 0.08};
            x.d.eyeSpread = 0.1;
            x.d.eyeSize = 3.5;
            // The face goes on the flank, halfway along the body, while the eyes stay on the head.
            x.d.face = {x.l + x.w * 0.4, x.t + x.h * 0.48};
            return;
        }
        if (st == "bear") {
            // Belly, head, ears, muzzle and arms follow the body in that order, each over what
            // came before. The face is centred on this same ellipse, well below the eyes.
            ink(x.s().ellipse(x.cx(), x.t + x.h * 0.6, x.w * 0.45, x.h * 0.36), fur);
            ink(x.s().ellipse(x.cx(), x.t + x.h * 0.62, x.w * 0.25, x.h * 0.22), shade(fur, 1.4));
            ink(x.s().circle(x.cx(), x.t + x.h * 0.18, x.w * 0.26), fur);
            ink(x.s().circle(x.cx() - x.w * 0.2, x.t + 6, 8), fur);
            ink(x.s().circle(x.cx() + x.w * 0.2, x.t + 6, 8), fur);
            ink(x.s().ellipse(x.cx(), x.t + x.h * 0.24, 9, 7), shade(fur, 1.5));
            ink(x.s().ellipse(x.l + 6, x.t + x.h * 0.36, 10, 20), fur);
            ink(x.s().ellipse(x.r() - 6, x.t + x.h * 0.36, 10, 20), fur);
            x.d.hasEyes = true;
            x.d.eyes = {x.cx(), x.t + x.h * 0.14};
            x.d.eyeSpread = 8;
            x.d.eyeSize = 3;
            x.d.face = {x.cx(), x.t + x.h * 0.6};
            return;
        }
        // A mummified cat: wrapped bands and two ears.
        ink(x.s()
                .path()
                .moveTo(x.l + 4, x.b())
                .quadTo(x.l, x.t + 18, x.cx(), x.t + 14)
                .quadTo(x.r(), x.t + 18, x.r() - 4, x.b())
                .close(),
            0xd8c8a0);
        // Each band rises by 4 from left to right and lies 9 below the last: the left ends are at
        // x.t + 24, 33, 42 and 51. These steps are fixed and do not grow with x.h.
        for (int i = 0; i < 4; ++i)
            x.s()
                .path()
                .moveTo(x.l + 4, x.t + 24 + i * 9)
                .lineTo(x.r() - 4, x.t + 20 + i * 9)
                .stroke(0xa89870, 2);
        ink(x.s().polygon({{x.cx() - 12, x.t + 16}, {x.cx() - 14, x.t}, {x.cx() - 4, x.t + 12}}), 0xd8c8a0,
            2);
        ink(x.s().polygon({{x.cx() + 12, x.t + 16}, {x.cx() + 14, x.t}, {x.cx() + 4, x.t + 12}}), 0xd8c8a0,
            2);
        x.d.face = {x.cx(), x.t + 26};
        x.d.faceScale = 0.55;
        return;
    }
    if (st == "totem") {
        // For a draw from 0 up to but not including 1 this gives 3 or 4 blocks: 0.49 gives 3 and
        // 0.5 gives 4. The height is then divided by n, so the blocks fill it either way.
        int n = 3 + static_cast<int>(x.rnd() * 2);
        double seg = x.h / n;
        uint32_t cols[] = {0xb5523b, 0x3a6a8a, 0xc9a227, 0x4a7a4a};
        for (int i = 0; i < n; ++i) {
            double y = x.t + i * seg;
            ink(x.s().roundRect(x.l + 4, y, x.w - 8, seg, 6), shade(stone, 0.9 + 0.1 * (i % 2)));
            // The remainder keeps the index inside the four colours, even if more blocks are
            // added.
            x.s().circle(x.cx() - 9, y + seg * 0.35, 5).fill(cols[i % 4]).stroke(pal::OUTLINE, 1.5);
            x.s().circle(x.cx() + 9, y + seg * 0.35, 5).fill(cols[i % 4]).stroke(pal::OUTLINE, 1.5);
            x.s().rect(x.cx() - 10, y + seg * 0.65, 20, 5).fill(pal::OUTLINE);
        }
        ink(x.s().polygon({{x.l - 12, x.t + seg * 0.2}, {x.l + 4, x.t + 4}, {x.l + 4, x.t + seg * 0.5}}),
            cols[1]);
        ink(x.s().polygon(
                {{x.r() + 12, x.t + seg * 0.2}, {x.r() - 4, x.t + 4}, {x.r() - 4, x.t + seg * 0.5}}),
            cols[1]);
        x.d.hasEyes = true;
        x.d.eyes = {x.cx(), x.t + seg * 0.35};
        x.d.eyeSpread = 9;
        x.d.eyeSize = 3;
        // One and a half blocks down is the middle of the second block, which exists because n is
        // at least 3. With x.h 120 and four blocks, the eyes lie at x.t + 10.5 and the face at x.t
        // + 45.
        x.d.face = {x.cx(), x.t + seg * 1.5};
        return;
    }
    if (st == "skeleton") {
        x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + 8).stroke(pal::OUTLINE, 2);
        // The skull spans x.t + 8 to x.t + 32, exactly between the end of the hanging wire and the
        // start of the spine. Moving it means moving both.
        ink(x.s().circle(x.cx(), x.t + 20, 12), BONE);
        x.s().circle(x.cx() - 4, x.t + 19, 3).fill(pal::OUTLINE);
        x.s().circle(x.cx() + 4, x.t + 19, 3).fill(pal::OUTLINE);
        x.s().path().moveTo(x.cx(), x.t + 32).lineTo(x.cx(), x.t + x.h * 0.62).stroke(BONE, 4);
        // The ribs have fixed places: the last crosses the spine at x.t + 61. The spine ends at
        // 62% of the height, so x.h has to be about 99 or more for it to carry them all.
        for (int i = 0; i < 4; ++i)
            x.s()
                .path()
                .moveTo(x.cx() - 14, x.t + 40 + i * 8)
                .quadTo(x.cx(), x.t + 34 + i * 8, x.cx() + 14, x.t + 40 + i * 8)
                .stroke(BONE, 2.5);
        // One pass for each side: s mirrors the arm and the leg about the middle.
        for (int s : {-1, 1}) {
            x.s()
                .path()
                .moveTo(x.cx() + s * 14, x.t + 36)
                .lineTo(x.cx() + s * 20, x.t + x.h * 0.55)
                .stroke(BONE, 3);
            x.s()
                .path()
                .moveTo(x.cx() + s * 6, x.t + x.h * 0.62)
                .lineTo(x.cx() + s * 10, x.b())
                .stroke(BONE, 3.5);
        }
        // Painted after the spine and the legs because it covers the point where they meet.
        ink(x.s().ellipse(x.cx(), x.t + x.h * 0.62, 12, 6), BONE, 1.5);
        ink(x.lid().rect(x.cx() - 7, x.t + 27, 14, 5), BONE, 1.5);
        x.d.lidPivot = {x.cx() - 7, x.t + 28};
        x.d.lidShift = {0, 4};
        x.d.face = {x.cx(), x.t + 46};
        x.d.faceScale = 0.55;
        return;
    }
    // A diving helmet with its round window.
    ink(x.s().rect(x.l + 4, x.b() - 10, x.w - 8, 10), BRASS);
    // The smaller side sets the sizes, so the helmet stays round in any proportion. For 60 by 60
    // the helmet has radius 26, the window 15, and the bolts sit at 19, on the brass between them.
    ink(x.s().circle(x.cx(), x.cy() - 2, std::min(x.w, x.h) / 2 - 4), shade(BRASS, 1.05));
    ink(x.s().circle(x.cx(), x.cy() - 2, std::min(x.w, x.h) / 4), 0x2a5a7a);
    for (double a : {0.0, PI / 2, PI, PI * 1.5})
        x.s()
            .circle(x.cx() + std::cos(a) * (std::min(x.w, x.h) / 4 + 4),
                    x.cy() - 2 + std::sin(a) * (std::min(x.w, x.h) / 4 + 4), 2)
            .fill(IRON);
    x.d.lights.push_back({x.cx(), x.cy() - 2});
    x.d.lightRadius = 18;
    x.d.face = {x.cx(), x.cy() - 2};
    x.d.faceScale = 0.55;
}

} // namespace gw::content::family
