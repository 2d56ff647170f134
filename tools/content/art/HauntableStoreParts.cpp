/*
 * Adds the store's families to the table of hauntable families and holds the helpers for drawing
 * store objects. drawStyle picks a drawing by the kind's style, and most of the others add inked
 * pieces to a shape the caller passes in. Pieces added later lie over earlier ones, so the order
 * of the calls decides what covers what.
 */
#include "content/art/HauntableFamily.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace gw::content::art {

// The table is taken by value: the caller's own is untouched, and only the returned one has the
// additions.
FamilyTable withStoreFamilies(FamilyTable families) {
    families.insert({{"festive", festive},
                     {"gift", gift},
                     {"mannequin", mannequin},
                     {"till", till},
                     {"toy", toy},
                     {"winter", winterGear}});
    return families;
}

} // namespace gw::content::art

namespace gw::content::art::store {

using namespace vector;
namespace pal = palette;

// The first entry with the kind's style wins and ends the call, so the throw is reached only when
// none matches.
void drawStyle(Ctx& x, StyleTable styles) {
    for (const auto& [style, draw] : styles)
        if (x.k.style == style) return draw(x);
    throw std::runtime_error("kind " + std::to_string(x.k.id) + ": the " + x.k.family +
                             " family has no style " + x.k.style);
}

// Each side is mirrored by the sign of side, its tail before its loop, and the knot goes last to
// cover the point where they all meet. At size 10 the right tail ends 5 across and 11 down.
void bow(Shape& s, Point at, double size, uint32_t colour) {
    uint32_t dark = shade(colour, 0.75);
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

// Strokes the same points twice, the wider outline first. A width of 4 gets an outline of 7.5,
// which leaves 1.75 showing along each edge. Fewer than two points draw nothing.
void inkedLine(Shape& s, const std::vector<Point>& points, uint32_t colour, double width) {
    if (points.size() < 2) return;
    for (int pass = 0; pass < 2; ++pass) {
        Path& p = s.path().moveTo(points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i)
            p.lineTo(points[i].x, points[i].y);
        if (pass == 0)
            p.stroke(pal::OUTLINE, width + 3.5);
        else
            p.stroke(colour, width);
    }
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
    // The berries cover the point where the leaves meet. At size 10 they have radius 2 and stand
    // 2.8 apart across, the middle one 2 higher, so they overlap into a cluster.
    for (int i = 0; i < 3; ++i)
        ink(s.circle(at.x + (i - 1) * size * 0.28, at.y + (i == 1 ? -size * 0.12 : size * 0.08), size * 0.2),
            BERRY, 1.2);
}

// Outer and inner corners alternate clockwise from the top. Five points give ten corners 36
// degrees apart, the first straight above the centre; a count of zero gives an empty list.
std::vector<Point> starPoints(Point centre, double outer, double inner, int points) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        double a = i * std::numbers::pi / points;
        double r = i % 2 ? inner : outer;
        out.push_back({centre.x + std::sin(a) * r, centre.y - std::cos(a) * r});
    }
    return out;
}

// Draws nothing itself: it notes the eyes in the context's drawing data. There is room for one
// set, so a second call replaces the first.
void rollingEyes(Ctx& x, Point at, double spread, double size) {
    x.d.hasEyes = true;
    x.d.eyes = at;
    x.d.eyeSpread = spread;
    x.d.eyeSize = size;
}

} // namespace gw::content::art::store
