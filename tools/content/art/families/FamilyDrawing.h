#pragma once

#include "content/art/HauntableDrawing.h"

#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

// What every family's drawing shares. A family is a drawing function in a file of its own here, declared
// below and listed with the styles it draws in the family map (HauntableFamilies.cpp).
namespace gw::content::family {

using namespace vector;
namespace pal = palette;
using art::ink;
using art::shade;

constexpr double PI = std::numbers::pi;

constexpr uint32_t BRASS = 0xc9a227, STEEL = 0x9aa0ae, IRON = 0x4a4c58, CLOTH = 0xd8d2c4, GLASS = 0x9fd8e8,
                   FLAME = 0xffc75a, BONE = 0xe8e0c8, GOLD = 0xe0b040, WATER = 0x3a7ab0;

// The parameters every family draws from: the kind's box (left, top, width, height in the group's frame), its
// colours, and a generator seeded by its id so that kinds of one style still differ in their details.
struct Ctx {
    const HauntableKindSpec& k;
    HauntableDrawing& d;
    double l, t, w, h;
    uint32_t c, trim;
    uint64_t state;
    double rnd() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    double r() const { return l + w; }
    double b() const { return t + h; }
    double cx() const { return l + w / 2; }
    double cy() const { return t + h / 2; }
    Shape& s() { return *d.body; }
    Shape& lid() {
        if (!d.lid) d.lid = shape();
        return *d.lid;
    }
};

// A line drawn in a colour over its own dark outline.
void strokedLine(Shape& s, uint32_t colour, double width, const std::function<void(Path&)>& draw);
// `count` legs from `top` down to the foot, the outer ones `inset` in from the sides.
void legs(Ctx& x, double top, double inset, double thick, uint32_t colour, int count = 2);
// The seams of `n` planks across a box.
void planks(Ctx& x, double l, double t, double w, double h, int n, uint32_t colour);
// `n` iron hoops around the kind's box.
void hoops(Ctx& x, int n);

// The families, one file each.
void seat(Ctx& x);
void table(Ctx& x);
void lamp(Ctx& x);
void clock(Ctx& x);
void painting(Ctx& x);
void statue(Ctx& x);
void vase(Ctx& x);
void caseBox(Ctx& x);
void bed(Ctx& x);
void instrument(Ctx& x);
void barrel(Ctx& x);
void anchor(Ctx& x);

} // namespace gw::content::family
