/*
 * Value types for 2D points and upright rectangles in doubles. A rectangle holds its left and top
 * edges but not its right and bottom ones, so rectangles set side by side never both contain a
 * point on their shared edge.
 */
#pragma once

#include <algorithm>

namespace gw {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Written as a negation so that a NaN size counts as empty too.
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // Negative amounts shrink it, possibly until it is empty.
    Rectangle grown(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    bool operator==(const Rectangle&) const = default;

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

} // namespace gw
