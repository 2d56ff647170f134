/*
 * Paints one vessel per call, choosing the form from the style and some details from words in the
 * item's name. Ferns and bottles have outlines of their own and return early, while the other
 * styles share one rounded body and then add handles, dots, tentacles or a lid. Like the drawing
 * itself, the lid's motion, the lights and the face in x.d depend on which branch ran.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>

// The vases, urns, jars, bottles and pots.

namespace gw::content::family {

// A style that matches none of the tests still draws: it gets the shared body with a wide mouth
// and no lid.
void vase(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t glaze = x.c;
    if (st == "fern") {
        double pot = x.h * 0.35;
        for (int i = 0; i < 7; ++i) {
            // Minus PI / 2 points straight up, and the seven fronds fan out from it in steps of
            // 0.35 radians, about 60 degrees to either side.
            double a = -PI / 2 + (i - 3) * 0.35;
            double len = x.h - pot + (x.rnd() - 0.5) * 12;
            Point tip{x.cx() + std::cos(a) * len * 0.8, x.b() - pot + std::sin(a) * len};
            // The frond goes out along one curve and back along another, their control points 8
            // units to either side of the midpoint, so an upright frond is 8 wide at its middle.
            ink(x.s()
                    .path()
                    .moveTo(x.cx(), x.b() - pot)
                    .quadTo((x.cx() + tip.x) / 2 + 8, (x.b() - pot + tip.y) / 2, tip.x, tip.y)
                    .quadTo((x.cx() + tip.x) / 2 - 8, (x.b() - pot + tip.y) / 2, x.cx(), x.b() - pot)
                    .close(),
                i % 2 ? 0x4a8a4a : 0x3a7040, 1.8);
        }
        // Painted after the fronds so that the pot's rim covers the spot where they all meet.
        ink(x.s().polygon(
                {{x.l + 4, x.b() - pot}, {x.r() - 4, x.b() - pot}, {x.r() - 10, x.b()}, {x.l + 10, x.b()}}),
            glaze);
        x.d.face = {x.cx(), x.b() - pot * 0.5};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "bottle") {
        // The search respects case, and "cooler" is tested first, so it wins over "Rum" when a
        // name holds both.
        bool cooler = x.k.name.find("cooler") != std::string::npos;
        uint32_t glass =
            cooler ? 0x8fc8e8 : (x.k.name.find("Rum") != std::string::npos ? 0x6a4a20 : 0x4a8a6a);
        ink(x.s()
                .path()
                .moveTo(x.l + 2, x.b())
                .lineTo(x.l + 2, x.t + x.h * 0.45)
                .quadTo(x.l + 2, x.t + x.h * 0.3, x.cx() - 5, x.t + x.h * 0.25)
                .lineTo(x.cx() - 5, x.t + 10)
                .lineTo(x.cx() + 5, x.t + 10)
                .lineTo(x.cx() + 5, x.t + x.h * 0.25)
                .quadTo(x.r() - 2, x.t + x.h * 0.3, x.r() - 2, x.t + x.h * 0.45)
                .lineTo(x.r() - 2, x.b())
                .close(),
            glass);
        x.s().rect(x.l + 5, x.t + x.h * 0.55, x.w - 10, x.h * 0.2).fill(0xe8d8b0).stroke(pal::OUTLINE, 1.5);
        if (x.k.name.find("Ship") != std::string::npos)
            x.s()
                .polygon({{x.cx() - 6, x.t + x.h * 0.5},
                          {x.cx() + 6, x.t + x.h * 0.5},
                          {x.cx(), x.t + x.h * 0.35}})
                .fill(0xffffff);
        // The cork reaches 2 units down into the neck, which starts at x.t + 10, so no gap shows
        // while it is shut.
        ink(x.lid().rect(x.cx() - 4, x.t, 8, 12), 0xb08050, 1.5);
        x.d.lidPivot = {x.cx(), x.t + 10};
        x.d.lidShift = {0, -22};
        x.d.lidAngle = 40;
        x.d.face = {x.cx(), x.t + x.h * 0.65};
        x.d.faceScale = 0.5;
        return;
    }
    bool lidded = st == "urn" || st == "jar" || st == "pot";
    // neck is half the mouth's width: with x.w = 60 a vase opens 26.4 wide and the other styles
    // 45.6.
    double neck = st == "vase" ? x.w * 0.22 : x.w * 0.38;
    // Lidded styles lower the mouth by 10 to leave room for the lid and its knob. The belly is
    // measured from x.t, so only the neck gets shorter.
    double top = lidded ? x.t + 10 : x.t;
    // Changed before the body is painted, because both the body and the lid take their colour from
    // glaze.
    if (st == "jar" && x.k.name.find("Octopus") != std::string::npos) glaze = 0x7ab8c8;
    if (st == "jar" && x.k.name.find("Specimen") != std::string::npos) glaze = 0xa8d8b0;
    ink(x.s()
            .path()
            .moveTo(x.cx() - neck, top)
            .quadTo(x.cx() - neck, top + x.h * 0.15, x.l, x.t + x.h * 0.55)
            .quadTo(x.l, x.b(), x.cx(), x.b())
            .quadTo(x.r(), x.b(), x.r(), x.t + x.h * 0.55)
            .quadTo(x.cx() + neck, top + x.h * 0.15, x.cx() + neck, top)
            .close(),
        glaze);
    if (st == "pot") {
        for (int s : {-1, 1})
            x.s()
                .path()
                .moveTo(x.cx() + s * x.w / 2, x.t + x.h * 0.4)
                .lineTo(x.cx() + s * (x.w / 2 + 8), x.t + x.h * 0.35)
                .stroke(pal::OUTLINE, 4);
    }
    x.s()
        .path()
        .moveTo(x.l + 6, x.t + x.h * 0.6)
        .quadTo(x.cx(), x.t + x.h * 0.7, x.r() - 6, x.t + x.h * 0.6)
        .stroke(x.trim, 4);
    if (st == "vase" || st == "urn")
        for (int i = 0; i < 3; ++i)
            x.s()
                .circle(x.l + x.w * (0.3 + i * 0.2), x.t + x.h * 0.75, 3)
                .fill(x.trim)
                .stroke(pal::OUTLINE, 1);
    if (st == "jar" && x.k.name.find("Octopus") != std::string::npos)
        for (int i = 0; i < 3; ++i)
            x.s()
                .path()
                .moveTo(x.l + 8 + i * 8, x.b() - 6)
                .quadTo(x.l + 14 + i * 8, x.t + x.h * 0.5, x.l + 6 + i * 10, x.t + x.h * 0.4)
                .stroke(0xd06a8a, 4);
    if (lidded) {
        // The lid overhangs the mouth by 3 on both sides and covers its edge by 2. Its pivot is
        // the right end of the mouth, so it tips over that side as it lifts.
        ink(x.lid().roundRect(x.cx() - neck - 3, x.t + 4, 2 * neck + 6, 8, 3), shade(glaze, 0.85), 2);
        ink(x.lid().circle(x.cx(), x.t + 3, 4), shade(glaze, 0.85), 2);
        x.d.lidPivot = {x.cx() + neck, x.t + 10};
        x.d.lidAngle = 35;
        x.d.lidShift = {0, -10};
    }
    if (st == "pot") x.d.lights.push_back({x.cx(), x.t + 4});
    x.d.face = {x.cx(), x.t + x.h * 0.55};
    // A width of 40 gives 0.67; widths of 27 or less are held at 0.45 and those of 48 or more at
    // 0.8.
    x.d.faceScale = std::clamp(x.w / 60, 0.45, 0.8);
}

} // namespace gw::content::family
