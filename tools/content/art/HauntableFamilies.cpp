/*
 * Draws a hauntable kind by looking its family up in one table and running that family's function
 * on a shared context. drawHauntable prepares the box, colours and random seed, the family
 * function fills in the drawing through them, and the face gets a default place if none was
 * chosen. The same table answers isHauntableStyle, so what is accepted and what is dispatched come
 * from one list. The helpers before it are strokes and ornaments for family drawings; they paint
 * in call order, and y grows downwards.
 */
#include "content/art/families/FamilyDrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace gw::content {

using namespace vector;
namespace pal = palette;

namespace art {

// Each channel is scaled and clamped on its own before it is shifted back, so brightening stops at
// 255 instead of spilling into the next channel. 0x804020 at 1.5 gives 0xc06030. Bits above the
// low 24 are dropped.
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

namespace family {

// Calls `draw` twice, so it must add the same points each time. The wider dark stroke goes first,
// leaving 1.75 units of outline on each side of the coloured one.
void strokedLine(Shape& s, uint32_t colour, double width, const std::function<void(Path&)>& draw) {
    draw(s.path().stroke(pal::OUTLINE, width + 3.5));
    draw(s.path().stroke(colour, width));
}

// A single leg is centred, which also keeps count - 1 from being a zero divisor. With a width of
// 100, inset 10, thickness 8 and four legs, the left edges lie 10, 34, 58 and 82 from the box's
// left, and the last leg ends 10 short of its right.
void legs(Ctx& x, double top, double inset, double thick, uint32_t colour, int count) {
    for (int i = 0; i < count; ++i) {
        double px =
            count == 1 ? x.cx() - thick / 2 : x.l + inset + i * (x.w - 2 * inset - thick) / (count - 1);
        ink(x.s().rect(px, top, thick, x.b() - top), colour);
    }
}

// Draws the seams, not the boards: n boards have n - 1 seams, so an n of 1 draws nothing.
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
        // Three hoops stand at 0.15, 0.5 and 0.85 of the height. The max keeps a single hoop from
        // dividing zero by zero and puts it at 0.15.
        double y = x.t + x.h * (0.15 + 0.7 * i / std::max(1, n - 1));
        x.s().rect(x.l + 2, y - 3, x.w - 4, 6).fill(IRON).stroke(pal::OUTLINE, 1.5);
    }
}

// The throw can be reached even for a style that isHauntableStyle accepts, if the family's own
// rows lack it; a new style has to be added in both places.
void drawStyle(Ctx& x, StyleTable styles) {
    for (const auto& [style, draw] : styles)
        if (x.k.style == style) return draw(x);
    throw std::runtime_error("kind " + std::to_string(x.k.id) + ": the " + x.k.family +
                             " family has no style " + x.k.style);
}

void bow(Shape& s, Point at, double size, uint32_t colour) {
    uint32_t dark = shade(colour, 0.75);
    // `side` mirrors the x offsets. Each tail is drawn before its loop, and the knot after both
    // sides, so that it covers the point where they meet.
    for (int side : {-1, 1}) {
        ink(s.path()
                .moveTo(at.x, at.y)
                .quadTo(at.x + side * size * 0.4, at.y + size * 0.9, at.x + side * size * 0.5,
                        at.y + size * 1.1)
                .lineTo(at.x + side * size * 0.2, at.y + size * 1.2)
                .close(),
            dark, 1.5);
        ink(s.path()
                .moveTo(at.x, at.y)
                .cubicTo(at.x + side * size * 0.3, at.y - size * 0.7, at.x + side * size, at.y - size * 0.5,
                         at.x + side * size * 0.9, at.y)
                .cubicTo(at.x + side * size * 0.8, at.y + size * 0.35, at.x + side * size * 0.3,
                         at.y + size * 0.2, at.x, at.y)
                .close(),
            colour, 1.8);
    }
    ink(s.circle(at.x, at.y, size * 0.22), dark, 1.5);
}

void inkedLine(Shape& s, const std::vector<Point>& points, uint32_t colour, double width) {
    // One point makes no line, and an empty list has no points[0] to start from.
    if (points.size() < 2) return;
    strokedLine(s, colour, width, [&](Path& p) {
        p.moveTo(points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i)
            p.lineTo(points[i].x, points[i].y);
    });
}

void holly(Shape& s, Point at, double size) {
    for (int side : {-1, 1})
        ink(s.path()
                .moveTo(at.x, at.y)
                .quadTo(at.x + side * size * 0.5, at.y - size * 0.5, at.x + side * size * 1.2,
                        at.y - size * 0.2)
                .quadTo(at.x + side * size * 0.6, at.y + size * 0.2, at.x, at.y)
                .close(),
            HOLLY, 1.5);
    for (int i = 0; i < 3; ++i)
        ink(s.circle(at.x + (i - 1) * size * 0.28, at.y + (i == 1 ? -size * 0.12 : size * 0.08), size * 0.2),
            BERRY, 1.2);
}

std::vector<Point> starPoints(Point centre, double outer, double inner, int points) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate clockwise at equal angles: five points give ten
        // corners, 36 degrees apart. The first corner is not repeated at the end, so a closed
        // outline must be closed by the caller.
        double a = i * PI / points;
        double r = i % 2 ? inner : outer;
        out.push_back({centre.x + std::sin(a) * r, centre.y - std::cos(a) * r});
    }
    return out;
}

void rollingEyes(Ctx& x, Point at, double spread, double size) {
    x.d.hasEyes = true;
    x.d.eyes = at;
    x.d.eyeSpread = spread;
    x.d.eyeSize = size;
}

} // namespace family

namespace {

using namespace family;

// Each family's drawing and the styles it draws: a style the drawing does not know would silently fall back
// to the family's plainest shape. A new family is a file of its own under families/, its drawing declared in
// families/FamilyDrawing.h and a row here.
struct Family {
    void (*draw)(Ctx&);
    std::set<std::string, std::less<>> styles;
};

const std::map<std::string, Family, std::less<>>& families() {
    // Built once, on the first call, and shared afterwards. std::less<> lets isHauntableStyle look
    // up a string_view without making a std::string.
    static const std::map<std::string, Family, std::less<>> all = {
        {"seat",
         {seat,
          {"armchair", "bench", "chair", "rocking", "sofa", "stool", "theatre", "throne", "wheelchair"}}},
        {"table", {table, {"desk", "dressing", "map", "side", "table", "workbench"}}},
        {"lamp",
         {lamp,
          {"birdcage", "candelabra", "chandelier", "coatstand", "drip", "fan", "floor", "lantern", "moon",
           "operating", "spotlight", "table_lamp"}}},
        {"clock", {clock, {"cog", "cuckoo", "grandfather", "hourglass", "mantel", "pendulum", "wall"}}},
        {"painting", {painting, {"chart", "landscape", "mirror", "portrait", "poster", "trophy"}}},
        {"statue",
         {statue,
          {"armour", "bear", "bust", "cat", "figurehead", "helmet", "skeleton", "skull", "sphinx", "totem",
           "zebra"}}},
        {"vase", {vase, {"bottle", "fern", "jar", "pot", "urn", "vase"}}},
        {"case",
         {caseBox,
          {"aquarium", "cabinet", "display", "filing", "jackbox", "jewel", "monitor", "sarcophagus", "stove",
           "wardrobe"}}},
        {"bed", {bed, {"bed", "bunk", "cot", "hammock", "stretcher"}}},
        {"instrument",
         {instrument,
          {"accordion", "bell", "binnacle", "cello", "drum", "globe", "gong", "gramophone", "harp", "organ",
           "piano", "scales", "stand", "telescope", "tuba", "xylophone"}}},
        {"barrel",
         {barrel, {"barrel", "basket", "bucket", "cannon", "chest", "crate", "sack", "tank", "toolbox"}}},
        {"anchor", {anchor, {"anchor", "buoy", "hook", "wheel"}}},
        {"festive", {festive, {"bauble", "bells", "cane", "fir", "snowman", "star", "stocking", "wreath"}}},
        {"gift", {gift, {"bowl", "cube", "flat", "hatbox", "perfume", "sack", "stack", "tall"}}},
        {"mannequin", {mannequin, {"bust", "coat", "dress", "mirror", "rack", "santa"}}},
        {"till", {till, {"bell", "register", "scales", "telephone"}}},
        {"toy",
         {toy, {"carriage", "doll", "drum", "engine", "horse", "jackbox", "nutcracker", "soldier", "top"}}},
        {"winter", {winter, {"shovel", "skates", "skis", "sled", "toboggan"}}},
        {"pixel", {pixelSprite, pixelSpriteStyles()}},

        {"railway",
         {railway, {"brake", "coal", "firebox", "gauge", "lever", "luggage", "ticket", "whistle"}}},
        {"fairground",
         {fairground,
          {"balloon", "balloons", "bat", "carousel_horse", "cauldron", "fortune", "popcorn", "pumpkin",
           "sasquatch", "spider", "stall", "striker", "targets", "teddy"}}}};
    return all;
}

} // namespace

bool isHauntableStyle(std::string_view family, std::string_view style) {
    auto it = families().find(family);
    return it != families().end() && it->second.styles.count(style) > 0;
}

HauntableDrawing drawHauntable(const HauntableKindSpec& k) {
    HauntableDrawing d;
    // Decides which side of the origin the box lies on: an 80 by 100 object has its top left
    // corner at (-40, 0) if it hangs and at (-40, -100) if it stands. The seed below is the id
    // times an odd number, wrapped to 64 bits, so different ids start from different states and a
    // kind gets the same random sequence on every run.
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
    auto it = families().find(k.family);
    if (it == families().end())
        throw std::runtime_error("kind " + std::to_string(k.id) + ": no family " + k.family);
    it->second.draw(x);
    // Point{} stands for "not set", so a face placed at exactly the origin is also moved to the
    // centre of the box.
    if (d.face == Point{}) d.face = {x.cx(), x.cy()};
    return d;
}

} // namespace gw::content
