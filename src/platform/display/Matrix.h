#pragma once

#include "platform/display/Geometry.h"

namespace gw {

// A 2D affine matrix mapping (x, y) to (a·x + c·y + tx, b·x + d·y + ty). The y axis points down, so a
// positive rotation turns clockwise on screen.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    void identity() { *this = Matrix(); }
    // This matrix becomes "this first, then m".
    void concat(const Matrix& m);
    // This matrix becomes "m first, then this".
    void prepend(const Matrix& m);
    // False (and unchanged) when the matrix cannot be inverted.
    bool invert();
    Point transformPoint(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // The bounds of a rectangle after this mapping.
    Rectangle transformRect(const Rectangle& r) const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Matrix&) const = default;

    // Scale about the pivot, then rotate, then move to (x, y): the placement of a display object.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotation, double pivotX,
                          double pivotY);
};

} // namespace gw
