#pragma once

#include "platform/vector/ColorTransform.h"
#include "platform/vector/Filter.h"
#include "platform/vector/Geometry.h"

#include <vector>

namespace gw::vector {

// A child's place as a display object's x, y, scale and rotation (degrees, clockwise).
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;

    Matrix matrix() const { return Matrix::fromPose(x, y, scaleX, scaleY, rotation); }
    bool operator==(const Pose&) const = default;
};

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut };

// How a timeline shows one child from a frame on: held until the next key, or, when that key is `tweened`,
// moved toward it frame by frame.
struct FrameState {
    Pose pose;
    ColorTransform colorTransform;
    std::vector<Filter> filters;
    bool tweened = false;
    Ease ease = Ease::Linear;
    bool operator==(const FrameState&) const = default;
};

} // namespace gw::vector
