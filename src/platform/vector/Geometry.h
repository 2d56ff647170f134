#pragma once

#include "platform/display/Matrix.h"
#include "platform/geom/Geometry.h"

namespace gw::vector {

// The vector list measures in the platform's own points and rectangles.
using Point = gw::Point;
using Rect = gw::Rectangle;

struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const IntRect&) const = default;
};

// The platform's affine matrix with the value-returning helpers that writing clips in code wants; angles in
// degrees, as clip authors give them.
struct Matrix : gw::Matrix {
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double degrees);
    // Scale, then rotate, then move: the order of a display object's x, y, scale and rotation properties.
    static Matrix fromPose(double x, double y, double scaleX, double scaleY, double degrees);

    // This matrix applied first, then `outer`.
    Matrix then(const Matrix& outer) const;
    Matrix inverted() const;
    Point apply(Point p) const { return transformPoint(p.x, p.y); }
    // The axis-aligned box holding the rectangle's four mapped corners.
    Rect apply(const Rect& r) const { return transformRect(r); }
    // Lengths of the mapped x and y axes.
    double scaleX() const;
    double scaleY() const;
};

} // namespace gw::vector
