#pragma once

#include "content/art/HauntableCatalogue.h"
#include "content/art/Palette.h"
#include "platform/vector/Builders.h"

#include <memory>
#include <string_view>
#include <vector>

namespace gw::content {

// One kind drawn in its physics group's frame (origin at the object's foot, or at its top for hanging and
// swinging kinds), split into the parts its haunts move.
struct HauntableDrawing {
    std::shared_ptr<vector::Shape> body = vector::shape();
    // A part that opens (lid, door, drawer, jaw): turned by `lidAngle` degrees about `lidPivot` and moved by
    // `lidShift` when open.
    std::shared_ptr<vector::Shape> lid;
    Point lidPivot, lidShift;
    double lidAngle = 0;
    // Where it lights up when it flickers or glows, and how far.
    std::vector<Point> lights;
    double lightRadius = 30;
    // Eyes that roll in a painting or statue, with the distance between them.
    bool hasEyes = false;
    Point eyes;
    double eyeSpread = 14, eyeSize = 5;
    // Where the ghost's face shows, and its scale.
    Point face;
    double faceScale = 1;
};

HauntableDrawing drawHauntable(const HauntableKindSpec& kind);

// Whether the family's drawing knows the style, and whether a power's haunt is one the art acts out; the
// catalogue refuses any other.
bool isHauntableStyle(std::string_view family, std::string_view style);
bool isHauntAnim(std::string_view anim);

namespace art {

uint32_t shade(uint32_t rgb, double factor);
// The object's outlined fill.
vector::Path& ink(vector::Path& p, uint32_t rgb, double width = palette::OUTLINE_WIDTH);

} // namespace art

} // namespace gw::content
