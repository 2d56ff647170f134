#pragma once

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
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool operator==(const Rectangle&) const = default;
};

} // namespace gw
