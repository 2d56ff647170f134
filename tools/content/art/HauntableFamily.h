#pragma once

#include "content/art/HauntableDrawing.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gw::content::art {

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
    vector::Shape& s() { return *d.body; }
    vector::Shape& lid() {
        if (!d.lid) d.lid = vector::shape();
        return *d.lid;
    }
};

// A table of families by the name the catalogue gives them.
using FamilyTable = std::map<std::string, std::function<void(Ctx&)>>;
// The town's families with the holiday store's added.
FamilyTable withStoreFamilies(FamilyTable families);

// The families of the holiday store, each in a file of its own beside the town's families.
void festive(Ctx& x);    // trees, wreaths, baubles, stars, snowmen, canes, stockings, bells
void gift(Ctx& x);       // wrapped boxes, hatboxes, a sack of presents, a fishbowl
void mannequin(Ctx& x);  // dress forms, dressed figures, hat busts, rails, mirrors
void till(Ctx& x);       // cash registers, counter bells, scales, telephones
void toy(Ctx& x);        // trains, soldiers, nutcrackers, boxes, drums, tops, dolls, rocking horses
void winterGear(Ctx& x); // sleds, toboggans, skis, skates, shovels

// What the store's families share.
namespace store {

constexpr uint32_t GOLD = 0xe0b040, BRASS = 0xc9a227, STEEL = 0x9aa0ae, IRON = 0x4a4c58, SNOW = 0xf2f6ff,
                   SNOW_SHADE = 0xb8c8e8, HOLLY = 0x2e7a4a, BERRY = 0xd8343c, PORCELAIN = 0xf6e6dc,
                   GLASS = 0x9fd8e8;

// A family's drawings by style: the kind is drawn by the row of its style; a style the family lacks throws.
using StyleTable = std::initializer_list<std::pair<const char*, void (*)(Ctx&)>>;
void drawStyle(Ctx& x, StyleTable styles);

// A ribbon bow whose knot stands at `at`, each loop `size` long.
void bow(vector::Shape& s, Point at, double size, uint32_t colour);
// A polyline in a colour over its own dark outline.
void inkedLine(vector::Shape& s, const std::vector<Point>& points, uint32_t colour, double width);
// Two holly leaves and three berries about `at`.
void holly(vector::Shape& s, Point at, double size);
// The corners of a star about `centre`, its first point straight up.
std::vector<Point> starPoints(Point centre, double outer, double inner, int points = 5);
// Two eyes that the "eyes" haunt rolls, `spread` apart about `at`.
void rollingEyes(Ctx& x, Point at, double spread, double size);

} // namespace store

} // namespace gw::content::art
