#include "content/art/HauntableFamily.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace art {

uint32_t shade(uint32_t rgb, double f) {
    auto ch = [&](int s) {
        double v = ((rgb >> s) & 0xff) * f;
        return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << s;
    };
    return ch(16) | ch(8) | ch(0);
}

Path& ink(Path& p, uint32_t rgb, double width) {
    return p.fill(rgb).stroke(pal::OUTLINE, width);
}

} // namespace art

namespace {

using art::Ctx;
using art::ink;
using art::shade;
constexpr double PI = std::numbers::pi;

constexpr uint32_t BRASS = 0xc9a227, STEEL = 0x9aa0ae, IRON = 0x4a4c58, CLOTH = 0xd8d2c4, GLASS = 0x9fd8e8,
                   FLAME = 0xffc75a, BONE = 0xe8e0c8, GOLD = 0xe0b040, WATER = 0x3a7ab0;

// A line drawn in a colour over its own dark outline.
void strokedLine(Shape& s, uint32_t colour, double width, const std::function<void(Path&)>& draw) {
    draw(s.path().stroke(pal::OUTLINE, width + 3.5));
    draw(s.path().stroke(colour, width));
}

void legs(Ctx& x, double top, double inset, double thick, uint32_t colour, int count = 2) {
    for (int i = 0; i < count; ++i) {
        double px =
            count == 1 ? x.cx() - thick / 2 : x.l + inset + i * (x.w - 2 * inset - thick) / (count - 1);
        ink(x.s().rect(px, top, thick, x.b() - top), colour);
    }
}

void planks(Ctx& x, double l, double t, double w, double h, int n, uint32_t colour) {
    for (int i = 1; i < n; ++i)
        x.s()
            .path()
            .moveTo(l + 3, t + i * h / n)
            .lineTo(l + w - 3, t + i * h / n)
            .stroke(shade(colour, 0.6), 1.5);
}

void hoops(Ctx& x, int n) {
    for (int i = 0; i < n; ++i) {
        double y = x.t + x.h * (0.15 + 0.7 * i / std::max(1, n - 1));
        x.s().rect(x.l + 2, y - 3, x.w - 4, 6).fill(IRON).stroke(pal::OUTLINE, 1.5);
    }
}

// ---- seats
void seat(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c, cushion = x.trim;
    if (st == "stool") {
        legs(x, x.t + 10, 4, 7, shade(wood, 0.8), 3);
        ink(x.s().ellipse(x.cx(), x.t + 8, x.w / 2, 8), wood);
        x.d.face = {x.cx(), x.t + 20};
        return;
    }
    if (st == "bench" || st == "sofa") {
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
        x.s().circle(x.cx() - 4, x.b() - R, R).fill(Paint::none()).stroke(pal::OUTLINE, 5);
        x.s().circle(x.cx() - 4, x.b() - R, R).fill(Paint::none()).stroke(STEEL, 2.5);
        for (int i = 0; i < 4; ++i) {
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
        ink(x.s().roundRect(x.l + backW - 4, seatY - 18, x.w - backW - 8, 8, 4), shade(wood, 1.15));
    }
    if (tall)
        for (int i = 0; i < 3; ++i)
            x.s().circle(x.l + backW / 2, x.t + 22 + i * 16, 3).fill(GOLD);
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

// ---- tables
void table(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    double topH = std::max(9.0, x.h * 0.14);
    if (st == "dressing") {
        ink(x.s().roundRect(x.l + 10, x.t, x.w - 20, x.h * 0.5, 6), shade(wood, 0.9));
        x.s()
            .rect(x.l + 20, x.t + 10, x.w - 40, x.h * 0.5 - 20)
            .fill(Paint::linear(0, x.t, 0, x.t + x.h * 0.5, {{0, 0xdfe8f4}, {1, 0x8a9ab8}}));
        for (int i = 0; i < 5; ++i) {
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
        ink(x.s().ellipse(x.cx() + (x.rnd() - 0.5) * 40, top - 8, 10, 8), x.trim);
    }
    x.d.face = {x.cx(), top + topH / 2 + 2};
    x.d.faceScale = 0.7;
}

// ---- lamps
void shadeOn(Ctx& x, Point at, double w, double h) {
    ink(x.s().polygon({{at.x - w * 0.35, at.y},
                       {at.x + w * 0.35, at.y},
                       {at.x + w / 2, at.y + h},
                       {at.x - w / 2, at.y + h}}),
        x.trim);
    x.d.lights.push_back({at.x, at.y + h + 6});
}

void flame(Shape& s, Point p, double size = 1) {
    s.path()
        .moveTo(p.x, p.y - 9 * size)
        .quadTo(p.x + 5 * size, p.y - 2 * size, p.x, p.y + 2 * size)
        .quadTo(p.x - 5 * size, p.y - 2 * size, p.x, p.y - 9 * size)
        .close()
        .fill(FLAME)
        .stroke(pal::OUTLINE, 1.5);
}

void candle(Ctx& x, Point base, double hgt) {
    ink(x.s().rect(base.x - 3.5, base.y - hgt, 7, hgt), 0xf2ead8);
    flame(x.s(), {base.x, base.y - hgt - 2});
    x.d.lights.push_back({base.x, base.y - hgt - 6});
}

void lamp(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t metal = x.c;
    x.d.lightRadius = 26;
    if (st == "floor" || st == "table_lamp" || st == "drip" || st == "coatstand") {
        ink(x.s().ellipse(x.cx(), x.b() - 5, x.w / 2, 6), shade(metal, 0.8));
        ink(x.s().rect(x.cx() - 3, x.t + (st == "drip" ? 4 : x.h * 0.3), 6, x.h * 0.7 - 8), metal);
        if (st == "drip") {
            ink(x.s().rect(x.cx() - x.w / 2 + 4, x.t + 2, x.w - 8, 4), STEEL);
            ink(x.s().roundRect(x.cx() + 4, x.t + 8, 16, 26, 6), 0xcfe8f0);
            x.s().rect(x.cx() + 6, x.t + 20, 12, 12).fill(0xe06060, 0.8);
            x.s()
                .path()
                .moveTo(x.cx() + 12, x.t + 34)
                .quadTo(x.cx() + 30, x.cy(), x.cx() + 10, x.b() - 40)
                .stroke(0xcfe8f0, 2);
            x.d.lights.push_back({x.cx() + 12, x.t + 30});
            x.d.face = {x.cx() + 12, x.t + 20};
            x.d.faceScale = 0.6;
            return;
        }
        if (st == "coatstand") {
            for (int i = -1; i <= 1; i += 2)
                x.s()
                    .path()
                    .moveTo(x.cx(), x.t + 30)
                    .quadTo(x.cx() + i * 20, x.t + 26, x.cx() + i * 22, x.t + 14)
                    .stroke(metal, 4);
            ink(x.s().roundRect(x.cx() - 16, x.t + 30, 32, 60, 10), x.trim);
            ink(x.s().ellipse(x.cx(), x.t + 10, 16, 5), 0x2a2a34);
            ink(x.s().rect(x.cx() - 10, x.t, 20, 10), 0x2a2a34);
            x.d.face = {x.cx(), x.t + 56};
            return;
        }
        shadeOn(x, {x.cx(), x.t}, x.w, x.h * 0.3);
        x.d.face = {x.cx(), x.t + x.h * 0.18};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "candelabra") {
        ink(x.s().ellipse(x.cx(), x.b() - 5, x.w * 0.35, 6), GOLD);
        ink(x.s().rect(x.cx() - 3, x.t + 30, 6, x.h - 34), GOLD);
        x.s()
            .path()
            .moveTo(x.l + 6, x.t + 26)
            .quadTo(x.cx(), x.t + 60, x.r() - 6, x.t + 26)
            .stroke(pal::OUTLINE, 7);
        x.s()
            .path()
            .moveTo(x.l + 6, x.t + 26)
            .quadTo(x.cx(), x.t + 60, x.r() - 6, x.t + 26)
            .stroke(GOLD, 3.5);
        for (double px : {x.l + 6, x.cx(), x.r() - 6})
            candle(x, {px, x.t + (px == x.cx() ? 32 : 28)}, 14);
        x.d.lightRadius = 16;
        x.d.face = {x.cx(), x.t + 46};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "spotlight") {
        ink(x.s().polygon({{x.cx() - 4, x.t + x.h * 0.5},
                           {x.cx() + 4, x.t + x.h * 0.5},
                           {x.cx() + 14, x.b()},
                           {x.cx() - 14, x.b()}}),
            IRON);
        ink(x.s().roundRect(x.l, x.t, x.w * 0.8, x.h * 0.5, 8), metal);
        ink(x.s().ellipse(x.l + x.w * 0.8, x.t + x.h * 0.25, 7, x.h * 0.22), 0xfff2b0);
        x.d.lights.push_back({x.l + x.w * 0.8 + 6, x.t + x.h * 0.25});
        x.d.face = {x.l + x.w * 0.4, x.t + x.h * 0.25};
        x.d.faceScale = 0.7;
        return;
    }
    // Hanging lamps: the rope or chain meets the top at the origin.
    if (st == "chandelier") {
        ink(x.s().rect(x.cx() - 3, x.t, 6, x.h * 0.4), GOLD);
        ink(x.s().ellipse(x.cx(), x.t + x.h * 0.55, x.w / 2, 10), GOLD);
        int n = 4 + static_cast<int>(x.rnd() * 3);
        for (int i = 0; i < n; ++i) {
            double px = x.l + 8 + i * (x.w - 16) / (n - 1);
            candle(x, {px, x.t + x.h * 0.55 - 4}, 12);
            ink(x.s().polygon({{px - 4, x.t + x.h * 0.6}, {px + 4, x.t + x.h * 0.6}, {px, x.b()}}), GLASS);
        }
        x.d.lightRadius = 16;
        x.d.face = {x.cx(), x.t + x.h * 0.3};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "lantern" || st == "birdcage") {
        ink(x.s().circle(x.cx(), x.t + 5, 5), IRON);
        if (st == "birdcage") {
            ink(x.s()
                    .path()
                    .moveTo(x.l, x.b())
                    .lineTo(x.l, x.t + 30)
                    .quadTo(x.cx(), x.t - 2, x.r(), x.t + 30)
                    .lineTo(x.r(), x.b())
                    .close(),
                0x2a3050);
            for (int i = 1; i < 6; ++i)
                x.s()
                    .path()
                    .moveTo(x.l + i * x.w / 6, x.t + 14)
                    .lineTo(x.l + i * x.w / 6, x.b())
                    .stroke(BRASS, 1.5);
            ink(x.s().ellipse(x.cx(), x.b() - 18, 10, 8), 0xf0c23a);
            x.s().circle(x.cx() + 5, x.b() - 21, 1.6).fill(pal::OUTLINE);
            ink(x.s().rect(x.l - 3, x.b() - 4, x.w + 6, 6), BRASS);
            x.d.face = {x.cx(), x.t + 32};
            x.d.lights.push_back({x.cx(), x.b() - 18});
            return;
        }
        ink(x.s().polygon({{x.l + 4, x.t + 16}, {x.r() - 4, x.t + 16}, {x.cx(), x.t + 6}}), metal);
        x.s().rect(x.l + 3, x.t + 16, x.w - 6, x.h - 26).fill(0xffe9a0, 0.75).stroke(pal::OUTLINE, 2.5);
        flame(x.s(), {x.cx(), x.t + x.h * 0.6}, 1.4);
        for (double px : {x.l + 3, x.r() - 3})
            x.s().rect(px - 2, x.t + 16, 4, x.h - 26).fill(metal).stroke(pal::OUTLINE, 1.2);
        ink(x.s().rect(x.l, x.b() - 10, x.w, 10), metal);
        x.d.lights.push_back({x.cx(), x.t + x.h * 0.55});
        x.d.face = {x.cx(), x.t + x.h * 0.5};
        x.d.faceScale = 0.55;
        return;
    }
    if (st == "operating") {
        ink(x.s().rect(x.cx() - 3, x.t, 6, 14), STEEL);
        ink(x.s()
                .path()
                .moveTo(x.l, x.b())
                .quadTo(x.l + 6, x.t + 12, x.cx(), x.t + 12)
                .quadTo(x.r() - 6, x.t + 12, x.r(), x.b())
                .close(),
            0xdfe6ee);
        x.s().ellipse(x.cx(), x.b() - 2, x.w / 2 - 6, 5).fill(0xfff8d0).stroke(pal::OUTLINE, 2);
        x.d.lights.push_back({x.cx(), x.b() + 4});
        x.d.lightRadius = 40;
        x.d.face = {x.cx(), x.t + x.h * 0.6};
        return;
    }
    if (st == "fan") {
        ink(x.s().rect(x.cx() - 3, x.t, 6, x.h * 0.6), metal);
        ink(x.s().ellipse(x.cx() - x.w * 0.27, x.t + x.h * 0.72, x.w * 0.25, 6), shade(x.trim, 0.9));
        ink(x.s().ellipse(x.cx() + x.w * 0.27, x.t + x.h * 0.72, x.w * 0.25, 6), shade(x.trim, 0.9));
        ink(x.s().ellipse(x.cx(), x.t + x.h * 0.72, 12, 10), metal);
        x.d.face = {x.cx(), x.t + x.h * 0.72};
        x.d.faceScale = 0.45;
        return;
    }
    // A paper moon on a string.
    ink(x.s()
            .path()
            .circle(x.cx(), x.cy(), x.w / 2 - 2)
            .circle(x.cx() + x.w * 0.25, x.cy() - x.h * 0.1, x.w / 2 - 6)
            .evenOdd(),
        pal::MOON);
    x.s().circle(x.cx() - x.w * 0.2, x.cy() + 6, 3).fill(pal::OUTLINE);
    x.d.lights.push_back({x.cx() - x.w * 0.2, x.cy()});
    x.d.face = {x.cx() - x.w * 0.22, x.cy()};
    x.d.faceScale = 0.6;
}

// ---- clocks
void dial(Ctx& x, Point c, double r) {
    ink(x.s().circle(c.x, c.y, r + 4), BRASS);
    ink(x.s().circle(c.x, c.y, r), 0xf4eedc);
    for (int i = 0; i < 12; ++i) {
        double a = i * PI / 6;
        x.s()
            .path()
            .moveTo(c.x + std::sin(a) * r * 0.8, c.y - std::cos(a) * r * 0.8)
            .lineTo(c.x + std::sin(a) * r * 0.92, c.y - std::cos(a) * r * 0.92)
            .stroke(pal::OUTLINE, 1.5);
    }
    double a = x.rnd() * 2 * PI;
    x.s()
        .path()
        .moveTo(c.x, c.y)
        .lineTo(c.x + std::sin(a) * r * 0.5, c.y - std::cos(a) * r * 0.5)
        .stroke(pal::OUTLINE, 2.5);
    x.s()
        .path()
        .moveTo(c.x, c.y)
        .lineTo(c.x + std::sin(a * 3) * r * 0.75, c.y - std::cos(a * 3) * r * 0.75)
        .stroke(pal::OUTLINE, 1.5);
}

void clock(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    if (st == "grandfather") {
        ink(x.s().roundRect(x.l, x.t + 12, x.w, x.h - 12, 4), wood);
        ink(x.s().path().moveTo(x.l - 4, x.t + 16).quadTo(x.cx(), x.t - 10, x.r() + 4, x.t + 16).close(),
            shade(wood, 1.2));
        dial(x, {x.cx(), x.t + 12 + x.w * 0.42}, x.w * 0.32);
        ink(x.lid().roundRect(x.l + 8, x.t + x.w + 20, x.w - 16, x.h - x.w - 40, 6), shade(wood, 0.8));
        x.lid().circle(x.cx(), x.b() - 40, 8).fill(BRASS).stroke(pal::OUTLINE, 2);
        x.lid().path().moveTo(x.cx(), x.t + x.w + 24).lineTo(x.cx(), x.b() - 48).stroke(BRASS, 2);
        x.d.lidPivot = {x.l + 8, x.cy()};
        x.d.lidAngle = -70;
        ink(x.s().rect(x.l - 4, x.b() - 10, x.w + 8, 10), shade(wood, 0.7));
        x.d.face = {x.cx(), x.t + 12 + x.w * 0.42};
        return;
    }
    if (st == "wall" || st == "cuckoo" || st == "mantel") {
        if (st == "cuckoo") {
            ink(x.s().polygon({{x.l - 6, x.t + 20}, {x.cx(), x.t}, {x.r() + 6, x.t + 20}}), shade(wood, 0.8));
            ink(x.s().rect(x.l, x.t + 18, x.w, x.h - 30), wood);
            dial(x, {x.cx(), x.t + x.h * 0.55}, x.w * 0.26);
            ink(x.lid().rect(x.cx() - 7, x.t + 20, 14, 12), shade(wood, 1.2));
            x.d.lidPivot = {x.cx() - 7, x.t + 26};
            x.d.lidAngle = -100;
            x.s().path().moveTo(x.cx() - 8, x.b() - 12).lineTo(x.cx() - 8, x.b() + 6).stroke(BRASS, 1.5);
            ink(x.s().ellipse(x.cx() - 8, x.b() + 8, 4, 6), BRASS);
            x.d.face = {x.cx(), x.t + x.h * 0.55};
            x.d.faceScale = 0.6;
            return;
        }
        if (st == "mantel") {
            ink(x.s()
                    .path()
                    .moveTo(x.l, x.b())
                    .lineTo(x.l, x.t + x.h * 0.4)
                    .quadTo(x.cx(), x.t - 8, x.r(), x.t + x.h * 0.4)
                    .lineTo(x.r(), x.b())
                    .close(),
                wood);
            dial(x, {x.cx(), x.t + x.h * 0.5}, std::min(x.w, x.h) * 0.3);
            x.d.face = {x.cx(), x.t + x.h * 0.5};
            x.d.faceScale = 0.6;
            return;
        }
        x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + 8).stroke(pal::OUTLINE, 2);
        dial(x, {x.cx(), x.t + 8 + (x.h - 8) / 2}, (std::min(x.w, x.h - 8)) / 2 - 4);
        x.d.face = {x.cx(), x.t + 8 + (x.h - 8) / 2};
        x.d.faceScale = 0.7;
        return;
    }
    if (st == "cog") {
        std::vector<Point> pts;
        int teeth = 10 + static_cast<int>(x.rnd() * 4);
        double R = std::min(x.w, x.h) / 2;
        for (int i = 0; i < teeth * 4; ++i) {
            double a = i * 2 * PI / (teeth * 4);
            double rr = (i % 4 < 2) ? R : R * 0.84;
            pts.push_back({x.cx() + std::cos(a) * rr, x.cy() + std::sin(a) * rr});
        }
        ink(x.s().polygon(pts), STEEL);
        ink(x.s().circle(x.cx(), x.cy(), R * 0.6), shade(STEEL, 0.8));
        ink(x.s().circle(x.cx(), x.cy(), R * 0.15), IRON);
        x.d.face = {x.cx(), x.cy()};
        return;
    }
    if (st == "hourglass") {
        ink(x.s().rect(x.l, x.t, x.w, 6), wood);
        ink(x.s().rect(x.l, x.b() - 6, x.w, 6), wood);
        ink(x.s().polygon({{x.l + 4, x.t + 6},
                           {x.r() - 4, x.t + 6},
                           {x.cx() + 2, x.cy()},
                           {x.r() - 4, x.b() - 6},
                           {x.l + 4, x.b() - 6},
                           {x.cx() - 2, x.cy()}}),
            GLASS);
        x.s().polygon({{x.l + 8, x.b() - 6}, {x.r() - 8, x.b() - 6}, {x.cx(), x.b() - 20}}).fill(0xe0c080);
        x.d.face = {x.cx(), x.t + 16};
        x.d.faceScale = 0.5;
        return;
    }
    // The pendulum hangs from its pivot at the origin.
    x.s().rect(x.cx() - 3, x.t, 6, x.h - x.w / 2).fill(BRASS).stroke(pal::OUTLINE, 2);
    ink(x.s().circle(x.cx(), x.b() - x.w / 2, x.w / 2 - 2), GOLD);
    ink(x.s().circle(x.cx(), x.b() - x.w / 2, x.w / 2 - 10), shade(GOLD, 1.15));
    x.d.face = {x.cx(), x.b() - x.w / 2};
}

// ---- paintings
void frame(Ctx& x, double l, double t, double w, double h) {
    ink(x.s().rect(l, t, w, h), x.c);
    x.s().rect(l + 4, t + 4, w - 8, h - 8).fill(Paint::none()).stroke(GOLD, 2);
}

void painting(Ctx& x) {
    const std::string& st = x.k.style;
    double fw = 9;
    bool hung = x.k.anchoredAtTop();
    double t = hung ? x.t + 10 : x.t;
    double h = hung ? x.h - 10 : x.h - (st == "mirror" ? 14 : 0);
    if (hung) {
        x.s()
            .path()
            .moveTo(x.l + 10, t + 4)
            .lineTo(x.cx(), x.t)
            .lineTo(x.r() - 10, t + 4)
            .stroke(pal::OUTLINE, 2);
        x.s().circle(x.cx(), x.t, 3).fill(BRASS).stroke(pal::OUTLINE, 1.5);
    }
    frame(x, x.l, t, x.w, h);
    double il = x.l + fw, it = t + fw, iw = x.w - 2 * fw, ih = h - 2 * fw;
    Point head{il + iw / 2, it + ih * 0.38};
    if (st == "portrait") {
        x.s().rect(il, it, iw, ih).fill(Paint::linear(0, it, 0, it + ih, {{0, 0x3a3060}, {1, 0x1c2040}}));
        ink(x.s().path().moveTo(il + 6, it + ih).quadTo(head.x, it + ih * 0.5, il + iw - 6, it + ih).close(),
            x.trim, 2);
        ink(x.s().ellipse(head.x, head.y, iw * 0.2, ih * 0.2), 0xe8c8a8, 2);
        if (x.k.name.find("detective") != std::string::npos) {
            ink(x.s().rect(head.x - iw * 0.26, head.y - ih * 0.24, iw * 0.52, 6), 0x4a4038, 2);
            ink(x.s().rect(head.x - iw * 0.16, head.y - ih * 0.36, iw * 0.32, ih * 0.13), 0x4a4038, 2);
        } else if (x.k.name.find("mermaid") != std::string::npos) {
            x.s()
                .path()
                .moveTo(head.x - iw * 0.2, head.y)
                .quadTo(head.x - iw * 0.3, head.y + ih * 0.3, head.x - iw * 0.15, head.y + ih * 0.4)
                .stroke(0xe07a4a, 5);
        } else {
            x.s()
                .path()
                .moveTo(head.x - iw * 0.12, head.y + ih * 0.12)
                .quadTo(head.x, head.y + ih * 0.06, head.x + iw * 0.12, head.y + ih * 0.12)
                .stroke(0x4a3020, 3);
        }
        x.d.hasEyes = true;
        x.d.eyes = {head.x, head.y - 2};
        x.d.eyeSpread = iw * 0.09;
        x.d.eyeSize = std::max(3.0, iw * 0.045);
        x.d.face = {head.x, head.y};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "landscape" || st == "trophy") {
        if (st == "trophy") {
            ink(x.s()
                    .path()
                    .moveTo(il + 4, it + ih / 2)
                    .quadTo(il + iw * 0.3, it, il + iw * 0.7, it + ih * 0.4)
                    .lineTo(il + iw, it + ih * 0.45)
                    .lineTo(il + iw * 0.7, it + ih * 0.6)
                    .quadTo(il + iw * 0.3, it + ih, il + 4, it + ih / 2)
                    .close(),
                0x5a7ab0, 2);
            x.d.hasEyes = true;
            x.d.eyes = {il + iw * 0.25, it + ih * 0.42};
            x.d.eyeSpread = 0.1;
            x.d.eyeSize = 3.5;
            x.d.face = {il + iw * 0.45, it + ih * 0.5};
            x.d.faceScale = 0.5;
            return;
        }
        x.s().rect(il, it, iw, ih).fill(Paint::linear(0, it, 0, it + ih, {{0, 0x2a3470}, {1, 0x5a4a8a}}));
        x.s().circle(il + iw * (0.2 + 0.6 * x.rnd()), it + ih * 0.25, ih * 0.12).fill(pal::MOON);
        x.s()
            .path()
            .moveTo(il, it + ih)
            .lineTo(il, it + ih * 0.7)
            .quadTo(il + iw * 0.3, it + ih * 0.45, il + iw * 0.55, it + ih * 0.7)
            .quadTo(il + iw * 0.8, it + ih * 0.55, il + iw, it + ih * 0.65)
            .lineTo(il + iw, it + ih)
            .close()
            .fill(shade(x.trim, 0.6));
        x.d.hasEyes = true;
        x.d.eyes = {il + iw * 0.5, it + ih * 0.5};
        x.d.eyeSpread = iw * 0.1;
        x.d.eyeSize = 4;
        x.d.face = {il + iw * 0.5, it + ih * 0.5};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "mirror") {
        x.s()
            .rect(il, it, iw, ih)
            .fill(Paint::linear(il, it, il + iw, it + ih, {{0, 0xdfe8f4}, {0.5, 0x9aaac8}, {1, 0xc8d4e8}}));
        x.s()
            .path()
            .moveTo(il + iw * 0.2, it + ih * 0.2)
            .lineTo(il + iw * 0.4, it + 8)
            .stroke(0xffffff, 3, 0.8);
        ink(x.s().rect(x.l + 6, x.b() - 14, 8, 14), x.c);
        ink(x.s().rect(x.r() - 14, x.b() - 14, 8, 14), x.c);
        x.d.hasEyes = true;
        x.d.eyes = {il + iw / 2, it + ih * 0.4};
        x.d.eyeSpread = iw * 0.14;
        x.d.lights.push_back({il + iw / 2, it + ih / 2});
        x.d.lightRadius = iw * 0.5;
        x.d.face = {il + iw / 2, it + ih * 0.45};
        return;
    }
    // Charts and posters: a light panel with a figure on it.
    bool chart = st == "chart";
    x.s().rect(il, it, iw, ih).fill(chart ? 0x1a2a40 : 0xe8d8b0);
    if (chart) {
        for (int i = 0; i < 4; ++i)
            x.s()
                .path()
                .moveTo(il + iw * 0.3, it + 20 + i * ih * 0.16)
                .quadTo(il + iw * 0.5, it + 14 + i * ih * 0.16, il + iw * 0.7, it + 20 + i * ih * 0.16)
                .stroke(BONE, 2.5);
        ink(x.s().circle(il + iw / 2, it + 14, 9), BONE, 1.5);
        x.d.lights.push_back({il + iw / 2, it + ih / 2});
        x.d.lightRadius = iw * 0.5;
    } else {
        ink(x.s()
                .path()
                .moveTo(il + iw * 0.2, it + ih * 0.2)
                .quadTo(il + iw / 2, it + ih * 0.05, il + iw * 0.8, it + ih * 0.2)
                .quadTo(il + iw * 0.85, it + ih * 0.6, il + iw / 2, it + ih * 0.8)
                .quadTo(il + iw * 0.15, it + ih * 0.6, il + iw * 0.2, it + ih * 0.2)
                .close(),
            x.trim, 2);
        x.s()
            .path()
            .moveTo(il + iw * 0.35, it + ih * 0.55)
            .quadTo(il + iw / 2, it + ih * 0.68, il + iw * 0.65, it + ih * 0.55)
            .stroke(pal::OUTLINE, 3);
    }
    x.d.hasEyes = true;
    x.d.eyes = {il + iw / 2, chart ? it + 14 : it + ih * 0.35};
    x.d.eyeSpread = chart ? 4 : iw * 0.14;
    x.d.eyeSize = chart ? 2.5 : 5;
    x.d.face = {il + iw / 2, it + ih * 0.45};
    x.d.faceScale = 0.6;
}

// ---- statues
void plinth(Ctx& x, double hgt) {
    ink(x.s().rect(x.l + 4, x.b() - hgt, x.w - 8, hgt), shade(x.c, 0.8));
    ink(x.s().rect(x.l, x.b() - hgt, x.w, 7), x.c);
    ink(x.s().rect(x.l, x.b() - 7, x.w, 7), x.c);
}

void statue(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t stone = x.c;
    if (st == "bust" || st == "sphinx" || st == "figurehead") {
        double ph = x.h * 0.35;
        plinth(x, ph);
        double top = x.t, bottom = x.b() - ph;
        Point head{x.cx(), top + (bottom - top) * 0.35};
        double hr = std::min(x.w * 0.32, (bottom - top) * 0.3);
        uint32_t skin = st == "figurehead" ? 0xd8a878 : stone;
        if (st == "sphinx") {
            ink(x.s().polygon({{head.x - hr * 1.8, bottom},
                               {head.x - hr * 1.4, head.y - hr},
                               {head.x, head.y - hr * 1.5},
                               {head.x + hr * 1.4, head.y - hr},
                               {head.x + hr * 1.8, bottom}}),
                GOLD);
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
        x.d.eyeSize = std::max(3.0, hr * 0.18);
        x.d.face = head;
        x.d.faceScale = std::clamp(hr / 22, 0.5, 1.0);
        return;
    }
    if (st == "armour") {
        uint32_t metal = STEEL;
        ink(x.s().rect(x.cx() - x.w * 0.3, x.t + x.h * 0.62, x.w * 0.22, x.h * 0.38), shade(metal, 0.85));
        ink(x.s().rect(x.cx() + x.w * 0.08, x.t + x.h * 0.62, x.w * 0.22, x.h * 0.38), shade(metal, 0.85));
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
        x.d.lidPivot = {x.l + 8, x.t + x.h * 0.62};
        x.d.lidAngle = 22;
        x.d.hasEyes = true;
        x.d.eyes = {x.l + x.w * 0.35, x.t + x.h * 0.3};
        x.d.eyeSpread = 0.1;
        x.d.face = {x.l + x.w * 0.55, x.t + x.h * 0.35};
        x.d.faceScale = 0.7;
        return;
    }
    if (st == "zebra" || st == "bear" || st == "cat") {
        uint32_t fur = st == "zebra" ? 0xf4f0e8 : (st == "bear" ? 0x6a4a30 : 0x4a4058);
        if (st == "zebra") {
            legs(x, x.t + x.h * 0.6, 10, 10, fur, 4);
            ink(x.s().roundRect(x.l, x.t + x.h * 0.3, x.w * 0.8, x.h * 0.38, 20), fur);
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
            x.d.face = {x.l + x.w * 0.4, x.t + x.h * 0.48};
            return;
        }
        if (st == "bear") {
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
        int n = 3 + static_cast<int>(x.rnd() * 2);
        double seg = x.h / n;
        uint32_t cols[] = {0xb5523b, 0x3a6a8a, 0xc9a227, 0x4a7a4a};
        for (int i = 0; i < n; ++i) {
            double y = x.t + i * seg;
            ink(x.s().roundRect(x.l + 4, y, x.w - 8, seg, 6), shade(stone, 0.9 + 0.1 * (i % 2)));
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
        x.d.face = {x.cx(), x.t + seg * 1.5};
        return;
    }
    if (st == "skeleton") {
        x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + 8).stroke(pal::OUTLINE, 2);
        ink(x.s().circle(x.cx(), x.t + 20, 12), BONE);
        x.s().circle(x.cx() - 4, x.t + 19, 3).fill(pal::OUTLINE);
        x.s().circle(x.cx() + 4, x.t + 19, 3).fill(pal::OUTLINE);
        x.s().path().moveTo(x.cx(), x.t + 32).lineTo(x.cx(), x.t + x.h * 0.62).stroke(BONE, 4);
        for (int i = 0; i < 4; ++i)
            x.s()
                .path()
                .moveTo(x.cx() - 14, x.t + 40 + i * 8)
                .quadTo(x.cx(), x.t + 34 + i * 8, x.cx() + 14, x.t + 40 + i * 8)
                .stroke(BONE, 2.5);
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

// ---- vases
void vase(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t glaze = x.c;
    if (st == "fern") {
        double pot = x.h * 0.35;
        for (int i = 0; i < 7; ++i) {
            double a = -PI / 2 + (i - 3) * 0.35;
            double len = x.h - pot + (x.rnd() - 0.5) * 12;
            Point tip{x.cx() + std::cos(a) * len * 0.8, x.b() - pot + std::sin(a) * len};
            ink(x.s()
                    .path()
                    .moveTo(x.cx(), x.b() - pot)
                    .quadTo((x.cx() + tip.x) / 2 + 8, (x.b() - pot + tip.y) / 2, tip.x, tip.y)
                    .quadTo((x.cx() + tip.x) / 2 - 8, (x.b() - pot + tip.y) / 2, x.cx(), x.b() - pot)
                    .close(),
                i % 2 ? 0x4a8a4a : 0x3a7040, 1.8);
        }
        ink(x.s().polygon(
                {{x.l + 4, x.b() - pot}, {x.r() - 4, x.b() - pot}, {x.r() - 10, x.b()}, {x.l + 10, x.b()}}),
            glaze);
        x.d.face = {x.cx(), x.b() - pot * 0.5};
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "bottle") {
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
        ink(x.lid().rect(x.cx() - 4, x.t, 8, 12), 0xb08050, 1.5);
        x.d.lidPivot = {x.cx(), x.t + 10};
        x.d.lidShift = {0, -22};
        x.d.lidAngle = 40;
        x.d.face = {x.cx(), x.t + x.h * 0.65};
        x.d.faceScale = 0.5;
        return;
    }
    bool lidded = st == "urn" || st == "jar" || st == "pot";
    double neck = st == "vase" ? x.w * 0.22 : x.w * 0.38;
    double top = lidded ? x.t + 10 : x.t;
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
        ink(x.lid().roundRect(x.cx() - neck - 3, x.t + 4, 2 * neck + 6, 8, 3), shade(glaze, 0.85), 2);
        ink(x.lid().circle(x.cx(), x.t + 3, 4), shade(glaze, 0.85), 2);
        x.d.lidPivot = {x.cx() + neck, x.t + 10};
        x.d.lidAngle = 35;
        x.d.lidShift = {0, -10};
    }
    if (st == "pot") x.d.lights.push_back({x.cx(), x.t + 4});
    x.d.face = {x.cx(), x.t + x.h * 0.55};
    x.d.faceScale = std::clamp(x.w / 60, 0.45, 0.8);
}

// ---- cases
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
        double chimney = x.k.id % 2 ? x.cx() + x.w * 0.2 : x.l + x.w * 0.1;
        ink(x.s().rect(chimney, x.t, 12, x.h * 0.3), IRON);
        ink(x.s().roundRect(x.l, x.t + x.h * 0.25, x.w, x.h * 0.75, 6), shade(x.c, 0.7));
        if (x.k.id % 2 == 0) ink(x.s().roundRect(x.cx() - 14, x.t + x.h * 0.25 - 14, 28, 14, 4), x.trim);
        ink(x.s().rect(x.l - 3, x.t + x.h * 0.25, x.w + 6, 8), IRON);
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
    if (st == "filing") {
        for (int i = 0; i < 4; ++i) {
            double y = x.t + 12 + i * (x.h - 18) / 4;
            ink(x.s().rect(x.l + 5, y, x.w - 10, (x.h - 18) / 4 - 4), shade(wood, 1.1), 2);
            x.s().rect(x.cx() - 8, y + 6, 16, 4).fill(STEEL).stroke(pal::OUTLINE, 1);
        }
        ink(x.lid().rect(x.l + 5, x.t + 12, x.w - 10, (x.h - 18) / 4 - 4), shade(wood, 1.1), 2);
        x.lid().rect(x.cx() - 8, x.t + 18, 16, 4).fill(STEEL);
        x.d.lidPivot = {x.l, x.t + 12};
        x.d.lidShift = {16, 0};
        x.d.face = {x.cx(), x.t + x.h * 0.55};
        return;
    }
    bool two = st == "wardrobe";
    double dw = two ? (x.w - 12) / 2 : x.w - 12;
    if (two) ink(x.s().rect(x.r() - 6 - dw, x.t + 12, dw, x.h - 24), shade(wood, 1.1), 2);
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
    door.circle(x.l + 6 + dw - 6, x.cy(), 3).fill(BRASS).stroke(pal::OUTLINE, 1);
    x.d.lidPivot = {x.l + 6, x.cy()};
    x.d.lidAngle = -60;
    x.d.face = {x.cx(), x.t + x.h * 0.4};
}

// ---- beds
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
    oneBed(x.t, x.h * 0.8, true);
    ink(x.s().roundRect(x.r() - 10, x.t + x.h * 0.3, 10, x.h * 0.5, 3), frameC);
    x.d.face = {x.cx() + 10, x.t + x.h * 0.5};
}

// ---- instruments
void instrument(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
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
        x.d.eyes = {x.r() - 4, x.t + 7};
        x.d.eyeSpread = 0.1;
        x.d.face = {x.cx(), x.t + 20};
        x.d.faceScale = 0.5;
        return;
    }
    if (st == "globe") {
        tripod(x.t + x.h * 0.55);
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
    if (st == "piano" || st == "organ" || st == "xylophone" || st == "accordion") {
        if (st == "organ") {
            int n = 9;
            for (int i = 0; i < n; ++i) {
                double pw = x.w / n, ph = x.h * (0.4 + 0.25 * std::sin(i * PI / (n - 1)));
                ink(x.s().roundRect(x.l + i * pw + 2, x.t + x.h * 0.65 - ph, pw - 4, ph, 4),
                    shade(GOLD, 0.9 + 0.1 * (i % 2)), 2);
            }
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
            legs(x, x.t + 20, 6, 6, wood);
            for (int i = 0; i < 8; ++i) {
                uint32_t cs[] = {0xe0524a, 0xf08a4b, 0xf0c23a, 0x5cc45a,
                                 0x4a8fe0, 0x8f7fe0, 0xe06aa8, 0xe0524a};
                ink(x.s().roundRect(x.l + 4 + i * (x.w - 8) / 8, x.t + i * 1.5, (x.w - 8) / 8 - 3,
                                    22 - i * 1.5, 2),
                    cs[i], 1.5);
            }
            x.d.face = {x.cx(), x.t + 36};
            x.d.faceScale = 0.5;
            return;
        }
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
        for (int i = 0; i < 8; ++i)
            x.s().rect(x.l + 6 + i * x.w * 0.055, x.t + x.h * 0.55, 3, 4).fill(0x1a1a22);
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
            double px = x.l + 20 + i * (x.w - 30) / 7;
            x.s()
                .path()
                .moveTo(px, x.t + 18 + i * 2)
                .lineTo(x.l + 16 + (px - x.l - 16) * 0.3, x.b() - 6)
                .stroke(0xf4f0d8, 1.2);
        }
        ink(x.s().rect(x.l, x.b() - 8, x.w * 0.5, 8), shade(GOLD, 0.8));
        x.d.face = {x.l + 11, x.cy()};
        x.d.faceScale = 0.45;
        return;
    }
    if (st == "drum") {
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
        ink(x.lid().polygon({{x.l + 4, x.t + 8}, {x.cx(), x.t + 6}, {x.cx(), x.t + 30}, {x.l + 4, x.t + 32}}),
            0xf2ead8, 1.5);
        x.d.lidPivot = {x.cx(), x.t + 18};
        x.d.face = {x.cx(), x.t + 20};
        x.d.faceScale = 0.45;
        return;
    }
    if (st == "scales" || st == "binnacle") {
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
    ink(x.s().circle(x.cx(), x.b() + 2, 7), IRON);
    x.d.lights.push_back({x.cx(), x.cy()});
    x.d.face = {x.cx(), x.t + x.h * 0.5};
}

// ---- barrels and boxes
void barrel(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t wood = x.c;
    if (st == "barrel" || st == "tank" || st == "bucket") {
        bool tank = st == "tank";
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
            x.s()
                .path()
                .moveTo(x.l + 2, x.t + 6)
                .quadTo(x.cx(), x.t - 16, x.r() - 2, x.t + 6)
                .stroke(IRON, 2.5);
            x.s().ellipse(x.cx(), x.t + 6, x.w / 2 - 2, 4).fill(0x1a1a22);
        } else {
            ink(x.s()
                    .path()
                    .moveTo(x.l + 6, x.t)
                    .lineTo(x.r() - 6, x.t)
                    .quadTo(x.r() + 4, x.cy(), x.r() - 6, x.b())
                    .lineTo(x.l + 6, x.b())
                    .quadTo(x.l - 4, x.cy(), x.l + 6, x.t)
                    .close(),
                body);
            for (int i = 1; i < 4; ++i)
                x.s()
                    .path()
                    .moveTo(x.l + i * x.w / 4, x.t + 2)
                    .quadTo(x.l + i * x.w / 4 + (i - 2) * 4, x.cy(), x.l + i * x.w / 4, x.b() - 2)
                    .stroke(shade(body, 0.6), 1.5);
            hoops(x, 3);
            if (x.k.name.find("Popcorn") != std::string::npos)
                for (int i = 0; i < 6; ++i)
                    ink(x.s().circle(x.l + 8 + i * (x.w - 16) / 5, x.t - 2 + (i % 2) * 3, 6), 0xfff2c0, 1.5);
            ink(x.lid().ellipse(x.cx(), x.t + 2, x.w / 2 - 6, 4), shade(body, 1.2), 2);
            x.d.lidPivot = {x.cx(), x.t};
            x.d.lidShift = {0, -20};
            x.d.lidAngle = 30;
        }
        x.d.face = {x.cx(), x.cy()};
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
            x.d.lidPivot = {x.l, x.t + 12};
            x.d.lidAngle = -50;
        } else if (st == "basket") {
            ink(x.s().polygon({{x.l, x.t + 6}, {x.r(), x.t + 6}, {x.r() - 6, x.b()}, {x.l + 6, x.b()}}),
                0xb89060);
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
        x.d.face = {x.cx(), x.t + x.h * 0.6};
        x.d.faceScale = 0.55;
        return;
    }
    if (st == "chest") {
        ink(x.s().rect(x.l, x.t + x.h * 0.4, x.w, x.h * 0.6), wood);
        planks(x, x.l, x.t + x.h * 0.4, x.w, x.h * 0.6, 2, wood);
        int bands = 2 + static_cast<int>(x.rnd() * 3);
        for (int i = 0; i < bands; ++i)
            x.s()
                .rect(x.l + 8 + i * (x.w - 22) / (bands - 1), x.t + x.h * 0.4, 6, x.h * 0.6)
                .fill(shade(x.trim, 0.8));
        x.s().rect(x.l + 6, x.t + x.h * 0.38, x.w - 12, 12).fill(0xf0c23a).stroke(pal::OUTLINE, 1);
        auto& lid = x.lid();
        double dome = x.rnd() < 0.5 ? -6 : x.t + x.h * 0.2 - x.t;
        ink(lid.path()
                .moveTo(x.l, x.t + x.h * 0.42)
                .lineTo(x.l, x.t + x.h * 0.2)
                .quadTo(x.cx(), x.t + dome, x.r(), x.t + x.h * 0.2)
                .lineTo(x.r(), x.t + x.h * 0.42)
                .close(),
            shade(wood, 1.1));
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
    ink(x.s()
            .path()
            .moveTo(x.l, x.t + x.h * 0.3)
            .lineTo(x.r(), x.t + 2)
            .lineTo(x.r(), x.t + x.h * 0.42)
            .lineTo(x.l + 4, x.t + x.h * 0.6)
            .close(),
        0x3a3a44);
    ink(x.s().circle(x.l + 6, x.t + x.h * 0.45, 10), 0x3a3a44);
    ink(x.s().circle(x.cx() - 10, x.b() - 12, 12), shade(wood, 0.8));
    x.s().ellipse(x.r() - 2, x.t + x.h * 0.21, 3, 7).fill(0x0a0a10);
    x.d.lights.push_back({x.r() + 8, x.t + x.h * 0.2});
    x.d.lightRadius = 24;
    x.d.face = {x.cx(), x.t + x.h * 0.38};
    x.d.faceScale = 0.5;
}

// ---- anchors and ship's gear
uint32_t wood(Ctx& x) {
    return shade(x.c, 1.2);
}

void anchor(Ctx& x) {
    const std::string& st = x.k.style;
    uint32_t metal = x.c;
    if (st == "wheel") {
        double R = std::min(x.w, x.h) / 2 - 10;
        Point c{x.cx(), x.cy()};
        int spokes = 6 + 2 * static_cast<int>(x.rnd() * 3);
        for (int i = 0; i < spokes; ++i) {
            double a = i * 2 * PI / spokes;
            ink(x.s().roundRect(c.x + std::cos(a) * (R + 4) - 5, c.y + std::sin(a) * (R + 4) - 5, 10, 10, 4),
                wood(x));
            x.s()
                .path()
                .moveTo(c.x, c.y)
                .lineTo(c.x + std::cos(a) * (R + 6), c.y + std::sin(a) * (R + 6))
                .stroke(pal::OUTLINE, 6);
            x.s()
                .path()
                .moveTo(c.x, c.y)
                .lineTo(c.x + std::cos(a) * (R + 6), c.y + std::sin(a) * (R + 6))
                .stroke(wood(x), 3);
        }
        x.s().circle(c.x, c.y, R).fill(Paint::none()).stroke(pal::OUTLINE, 10);
        x.s().circle(c.x, c.y, R).fill(Paint::none()).stroke(wood(x), 6);
        ink(x.s().circle(c.x, c.y, 10), BRASS);
        x.d.face = c;
        x.d.faceScale = 0.6;
        return;
    }
    if (st == "buoy") {
        ink(x.s().path().circle(x.cx(), x.cy(), x.w / 2 - 2).circle(x.cx(), x.cy(), x.w / 4).evenOdd(),
            0xf2f0ea);
        for (int i = 0; i < 4; ++i) {
            double a = i * PI / 2 + PI / 4;
            x.s()
                .path()
                .moveTo(x.cx() + std::cos(a) * (x.w / 4 + 2), x.cy() + std::sin(a) * (x.w / 4 + 2))
                .lineTo(x.cx() + std::cos(a) * (x.w / 2 - 4), x.cy() + std::sin(a) * (x.w / 2 - 4))
                .stroke(0xe0524a, 10);
        }
        x.s().path().moveTo(x.cx(), x.t).lineTo(x.cx(), x.t + 4).stroke(pal::OUTLINE, 2);
        x.d.face = {x.cx(), x.t + x.h * 0.82};
        x.d.faceScale = 0.45;
        return;
    }
    if (st == "hook") {
        ink(x.s().circle(x.cx(), x.t + 6, 6), IRON);
        strokedLine(x.s(), STEEL, 3.5, [&](Path& p) {
            p.moveTo(x.cx(), x.t + 12)
                .lineTo(x.cx(), x.b() - 18)
                .quadTo(x.cx(), x.b(), x.cx() + 12, x.b() - 4)
                .quadTo(x.cx() + 18, x.b() - 12, x.cx() + 14, x.b() - 22);
        });
        x.d.face = {x.cx(), x.t + x.h * 0.45};
        x.d.faceScale = 0.4;
        return;
    }
    // An anchor hanging by its ring.
    ink(x.s().circle(x.cx(), x.t + 8, 8), metal);
    x.s().circle(x.cx(), x.t + 8, 4).fill(pal::NIGHT);
    ink(x.s().rect(x.cx() - 5, x.t + 14, 10, x.h - 30), metal);
    ink(x.s().rect(x.cx() - x.w * 0.3, x.t + 24, x.w * 0.6, 8), metal);
    ink(x.s()
            .path()
            .moveTo(x.l, x.t + x.h * 0.62)
            .quadTo(x.l + 4, x.b(), x.cx(), x.b())
            .quadTo(x.r() - 4, x.b(), x.r(), x.t + x.h * 0.62)
            .lineTo(x.r() - 10, x.t + x.h * 0.72)
            .quadTo(x.r() - 12, x.b() - 12, x.cx(), x.b() - 12)
            .quadTo(x.l + 12, x.b() - 12, x.l + 10, x.t + x.h * 0.72)
            .close(),
        metal);
    x.d.face = {x.cx(), x.t + x.h * 0.5};
    x.d.faceScale = 0.45;
}

} // namespace

HauntableDrawing drawHauntable(const HauntableKindSpec& k) {
    HauntableDrawing d;
    bool top = k.anchoredAtTop();
    Ctx x{k,
          d,
          -k.width / 2,
          top ? 0 : -k.height,
          k.width,
          k.height,
          k.colour,
          k.trim,
          static_cast<uint64_t>(k.id) * 0x9e3779b97f4a7c15ULL};
    static const std::map<std::string, std::function<void(Ctx&)>> FAMILIES = {
        {"seat", seat},         {"table", table},           {"lamp", lamp},     {"clock", clock},
        {"painting", painting}, {"statue", statue},         {"vase", vase},     {"case", caseBox},
        {"bed", bed},           {"instrument", instrument}, {"barrel", barrel}, {"anchor", anchor}};
    static const auto ALL = art::withStoreFamilies(FAMILIES);
    auto it = ALL.find(k.family);
    if (it == ALL.end()) throw std::runtime_error("kind " + std::to_string(k.id) + ": no family " + k.family);
    it->second(x);
    if (d.face == Point{}) d.face = {x.cx(), x.cy()};
    return d;
}

} // namespace gw::content
