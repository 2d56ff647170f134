#pragma once

namespace gw::vector {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool isEmpty() const { return !(width > 0 && height > 0); }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // The smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const;
    Rect grown(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    bool operator==(const Rect&) const = default;
};

struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const IntRect&) const = default;
};

// A 2D affine matrix mapping (x, y) to (a·x + c·y + tx, b·x + d·y + ty); y points down, so a positive angle
// turns clockwise on screen.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double degrees);
    // Scale, then rotate, then move: the order of a display object's x, y, scale and rotation properties.
    static Matrix fromPose(double x, double y, double scaleX, double scaleY, double degrees);

    // This matrix applied first, then `outer`.
    Matrix then(const Matrix& outer) const;
    Matrix inverted() const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box holding the rectangle's four mapped corners.
    Rect apply(const Rect& r) const;
    // Lengths of the mapped x and y axes.
    double scaleX() const;
    double scaleY() const;
    bool isIdentity() const { return *this == Matrix{}; }
    bool operator==(const Matrix&) const = default;
};

} // namespace gw::vector
