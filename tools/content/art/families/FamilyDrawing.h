#pragma once

#include "content/art/HauntableDrawing.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
// The holiday store's snow, holly and china.
constexpr uint32_t SNOW = 0xf2f6ff, SNOW_SHADE = 0xb8c8e8, HOLLY = 0x2e7a4a, BERRY = 0xd8343c,
                   PORCELAIN = 0xf6e6dc;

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

// A family's drawings by style: the kind is drawn by the row of its style; a style the family lacks throws.
using StyleTable = std::initializer_list<std::pair<const char*, void (*)(Ctx&)>>;
void drawStyle(Ctx& x, StyleTable styles);
// A ribbon bow whose knot stands at `at`, each loop `size` long.
void bow(Shape& s, Point at, double size, uint32_t colour);
// A polyline in a colour over its own dark outline.
void inkedLine(Shape& s, const std::vector<Point>& points, uint32_t colour, double width);
// Two holly leaves and three berries about `at`.
void holly(Shape& s, Point at, double size);
// The corners of a star about `centre`, its first point straight up.
std::vector<Point> starPoints(Point centre, double outer, double inner, int points = 5);
// Two eyes that the "eyes" haunt rolls, `spread` apart about `at`.
void rollingEyes(Ctx& x, Point at, double spread, double size);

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
// The holiday store's.
void festive(Ctx& x);
void gift(Ctx& x);
void mannequin(Ctx& x);
void till(Ctx& x);
void toy(Ctx& x);
void winter(Ctx& x);
// The retro mansion's sprites of square cells (art/retro), and the styles their table has.
void pixelSprite(Ctx& x);
std::set<std::string, std::less<>> pixelSpriteStyles();
// The train's.
void railway(Ctx& x);
void fairground(Ctx& x);

} // namespace gw::content::family
