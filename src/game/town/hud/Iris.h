#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

#include <memory>

namespace gw {
class Texture;
}

// The wipe mask shared by every screen: a black field with a round hole of `radius` around its own position,
// laid out from four stretched strips, four turned copies of one quarter picture and a giant box for closed.
class Iris : public gw::Sprite {
public:
    // The radius the quarter picture is drawn for, and how far each quarter reaches past the centre lines.
    static constexpr double CORNER_RADIUS = 480;
    static constexpr double OVERLAP = 5;
    static constexpr double BOX = 1500;

    // The one mask of the run; none until the first iris screen creates it.
    static inline std::unique_ptr<Iris> instance;

    Iris(std::shared_ptr<gw::Texture> box, std::shared_ptr<gw::Texture> corner);

    double radius() const { return _radius; }
    void setRadius(double value);

    gw::Image boxL, boxR, boxT, boxB;
    gw::Image cornerTL, cornerTR, cornerBR, cornerBL;
    gw::Image giantBox;

private:
    double _radius = 0;
};
