#pragma once

#include "platform/vector/DisplayObject.h"
#include "platform/vector/Path.h"

#include <deque>

namespace gw::vector {

// Vector paths drawn bottom first, each filled and then stroked.
//   auto s = shape();
//   s->roundRect(0, 0, 120, 40, 8).fill(0x2b2650).stroke(0x0d0b1e, 3);
class Shape : public DisplayObject {
public:
    Shape() : DisplayObject(ObjectKind::Shape) {}

    // A new empty path on top. The reference stays valid while the shape lives.
    Path& path() { return _paths.emplace_back(); }
    Path& rect(double x, double y, double w, double h) { return path().rect(x, y, w, h); }
    Path& roundRect(double x, double y, double w, double h, double r) {
        return path().roundRect(x, y, w, h, r);
    }
    Path& circle(double cx, double cy, double r) { return path().circle(cx, cy, r); }
    Path& ellipse(double cx, double cy, double rx, double ry) { return path().ellipse(cx, cy, rx, ry); }
    Path& polygon(const std::vector<Point>& points) { return path().polygon(points); }

    const std::deque<Path>& paths() const { return _paths; }

    // Fills and strokes (half the line width beyond the outline, more at sharp mitres).
    Rect bounds() const override;
    std::shared_ptr<DisplayObject> clone() const override;

private:
    std::deque<Path> _paths;
};

} // namespace gw::vector
