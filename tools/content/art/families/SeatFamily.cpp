/*
 * Draws one seat, chosen by comparing the style string. Stool, bench and sofa are drawn whole in
 * their own branches and return; the wheelchair leaves after the shared chair back. Armchair,
 * throne, rocking and theatre, and any style not named here, go through the rest of the shared
 * chair and pick up their extras on the way. Parts are painted from back to front, so the order of
 * the calls decides what covers what.
 */
#include "content/art/families/FamilyDrawing.h"

#include <cmath>

// The seats: chairs, stools, benches, sofas, thrones, a wheelchair.

namespace gw::content::family {

void seat(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c, cushion = x.trim;
    if (st == "stool") {
        // The legs start at x.t + 10, inside the seat painted next, which hides their tops.
        legs(x, x.t + 10, 4, 7, shade(wood, 0.8), 3);
        ink(x.s().ellipse(x.cx(), x.t + 8, x.w / 2, 8), wood);
        x.d.face = {x.cx(), x.t + 20};
        return;
    }
    if (st == "bench" || st == "sofa") {
        // A bench has no back, so its seat is at the very top. A sofa's seat lies at 45% of the
        // height while its back reaches down to 55%, so the seat covers the back's lower edge.
        double seatTop = st == "sofa" ? x.t + x.h * 0.45 : x.t;
        if (st == "sofa") {
            ink(x.s().roundRect(x.l + 6, x.t, x.w - 12, x.h * 0.55, 14), cushion);
            ink(x.s().roundRect(x.l, seatTop - 6, 18, x.h * 0.4, 8), shade(cushion, 0.85));
            ink(x.s().roundRect(x.r() - 18, seatTop - 6, 18, x.h * 0.4, 8), shade(cushion, 0.85));
        }
        legs(x, seatTop + 12, 6, 9, shade(wood, 0.8), 3);
        ink(x.s().roundRect(x.l, seatTop, x.w, 16, 5), st == "sofa" ? shade(cushion, 1.1) : cushion);
        x.s().rect(x.l, seatTop + 13, x.w, 5).fill(wood).stroke(pal::OUTLINE, 2);
        x.d.face = {x.cx(), seatTop + (st == "sofa" ? -14 : 8)};
        return;
    }
    bool tall = st == "throne";
    double backW = x.w * 0.22, seatY = x.t + x.h * 0.45;
    // Back, seat, legs; the back stands at the left.
    if (tall)
        ink(x.s().polygon({{x.l, x.b() - 20},
                           {x.l, x.t + 14},
                           {x.l + backW / 2, x.t},
                           {x.l + backW, x.t + 14},
                           {x.l + backW, seatY}}),
            wood);
    else
        ink(x.s().roundRect(x.l, x.t, backW, seatY - x.t + 8, 6), wood);
    if (st == "armchair" || tall)
        ink(x.s().roundRect(x.l + 4, x.t + 8, backW - 8, seatY - x.t - 8, 5), cushion);
    if (st == "wheelchair") {
        ink(x.s().roundRect(x.l, seatY, x.w, 12, 4), cushion);
        double R = x.h * 0.3;
        // The centre lies one radius above x.b(), as it does for the small front wheel with its
        // radius of 7, so both stand on the same floor.
        x.s().circle(x.cx() - 4, x.b() - R, R).fill(Paint::none()).stroke(pal::OUTLINE, 5);
        x.s().circle(x.cx() - 4, x.b() - R, R).fill(Paint::none()).stroke(STEEL, 2.5);
        for (int i = 0; i < 4; ++i) {
            // Four full diameters, 45 degrees apart, give eight spokes.
            double a = i * PI / 4;
            x.s()
                .path()
                .moveTo(x.cx() - 4 - R * std::cos(a), x.b() - R - R * std::sin(a))
                .lineTo(x.cx() - 4 + R * std::cos(a), x.b() - R + R * std::sin(a))
                .stroke(STEEL, 1.5);
        }
        ink(x.s().circle(x.r() - 8, x.b() - 7, 7), IRON);
        x.d.face = {x.cx(), seatY - 12};
        return;
    }
    if (st == "rocking") {
        legs(x, seatY + 10, 8, 7, shade(wood, 0.8));
        // The same curve is stroked 8 wide and then 4 wide, which leaves an outline of 2 on either
        // side. Its ends lie at x.b() - 10 and its control point at x.b() + 6, so the middle of
        // the runner dips to x.b() - 2.
        x.s()
            .path()
            .moveTo(x.l - 6, x.b() - 10)
            .quadTo(x.cx(), x.b() + 6, x.r() + 6, x.b() - 10)
            .stroke(pal::OUTLINE, 8);
        x.s()
            .path()
            .moveTo(x.l - 6, x.b() - 10)
            .quadTo(x.cx(), x.b() + 6, x.r() + 6, x.b() - 10)
            .stroke(wood, 4);
    } else {
        legs(x, seatY + 10, 3, 8, shade(wood, 0.8));
    }
    ink(x.s().roundRect(x.l, seatY, x.w, 14, 5), cushion);
    if (st == "armchair" || tall) {
        ink(x.s().roundRect(x.r() - 12, seatY - 22, 12, 26, 5), wood);
        // The armrest starts 4 inside the back and ends at x.r() - 12, exactly where the front
        // post begins.
        ink(x.s().roundRect(x.l + backW - 4, seatY - 18, x.w - backW - 8, 8, 4), shade(wood, 1.15));
    }
    if (tall)
        for (int i = 0; i < 3; ++i)
            x.s().circle(x.l + backW / 2, x.t + 22 + i * 16, 3).fill(GOLD);
    // This looks at the name, not the style, and matches "horse" anywhere in it. Stools, benches,
    // sofas and wheelchairs have returned by now and never get the head.
    if (x.k.name.find("horse") != std::string::npos) {
        // A horse's head at the front and a tail at the back.
        ink(x.s()
                .path()
                .moveTo(x.r() - 10, seatY)
                .lineTo(x.r() + 4, x.t + 6)
                .quadTo(x.r() + 20, x.t, x.r() + 24, x.t + 14)
                .lineTo(x.r() + 8, x.t + 22)
                .lineTo(x.r() + 2, seatY)
                .close(),
            0xe8dcc8);
        x.s().circle(x.r() + 12, x.t + 10, 2).fill(pal::OUTLINE);
    }
    if (st == "theatre") x.s().rect(x.l + 6, seatY - 30, x.w * 0.12, 10).fill(GOLD);
    x.d.face = {x.l + backW / 2, x.t + (seatY - x.t) * 0.45};
    x.d.faceScale = 0.8;
}

} // namespace gw::content::family
