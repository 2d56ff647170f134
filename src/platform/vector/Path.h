/*
 * Holds one outline as data: commands in drawing order, a fill, a stroke and the rule for
 * overlaps. The building calls append commands, while the paint calls replace earlier settings, so
 * those can come before or after the geometry. Readers take the result through the const
 * accessors, and equality compares recorded commands and styles, not the look of the outline.
 */
#pragma once

#include "platform/vector/Geometry.h"
#include "platform/vector/Paint.h"

#include <vector>

namespace gw::vector {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

// The default paint is none, so a default stroke draws nothing although its width is 1.
struct Stroke {
    Paint paint;
    double width = 1;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    bool operator==(const Stroke&) const = default;
};

// One outline of a shape (it may hold several sub-paths, e.g. a ring), filled and then stroked. Every call
// returns the path so a drawing reads as one chain.
class Path {
public:
    // Move and Line use one point, Quad two and Cubic three, with the end point last; Close uses
    // none. Unused points are value-initialised when a command is recorded, so the comparison can
    // cover the whole array.
    struct Command {
        enum class Op { Move, Line, Quad, Cubic, Close };
        Op op;
        Point p[3];
        bool operator==(const Command&) const = default;
    };

    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    Path& quadTo(double cx, double cy, double x, double y);
    Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& close();

    // Closed sub-paths.
    Path& rect(double x, double y, double w, double h);
    Path& roundRect(double x, double y, double w, double h, double radius);
    Path& ellipse(double cx, double cy, double rx, double ry);
    Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    Path& polygon(const std::vector<Point>& points);

    Path& fill(const Paint& paint);
    Path& fill(uint32_t rgb, double alpha = 1) { return fill(Paint::solid(rgb, alpha)); }
    Path& stroke(const Paint& paint, double width, LineCap cap = LineCap::Round,
                 LineJoin join = LineJoin::Round);
    // The third number is the opacity; cap and join stay at their round defaults. The Paint
    // overload sets them.
    Path& stroke(uint32_t rgb, double width, double alpha = 1) {
        return stroke(Paint::solid(rgb, alpha), width);
    }
    // Overlapping sub-paths cut holes instead of adding up.
    Path& evenOdd(bool on = true);

    // The reference is into this path, so it shows later calls and must not outlive the path.
    const std::vector<Command>& commands() const { return _commands; }
    const Paint& fillPaint() const { return _fill; }
    const Stroke& strokeStyle() const { return _stroke; }
    bool hasStroke() const { return !_stroke.paint.isNone() && _stroke.width > 0; }
    bool isEvenOdd() const { return _evenOdd; }
    bool operator==(const Path&) const = default;

private:
    std::vector<Command> _commands;
    Paint _fill;
    Stroke _stroke;
    bool _evenOdd = false;
    Point _last;
};

} // namespace gw::vector
