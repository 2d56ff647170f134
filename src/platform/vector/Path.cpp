/*
 * Records drawing calls as a list of commands, with one fill and one stroke for the whole path.
 * The shape helpers are built from the same basic calls and each starts with its own move, so
 * several can share a path as separate sub-paths. With positive sizes, rect, roundRect and ellipse
 * all run in the same direction, from the right side towards larger y.
 */
#include "platform/vector/Path.h"

#include <algorithm>

namespace gw::vector {

using Op = Path::Command::Op;

Path& Path::moveTo(double x, double y) {
    _commands.push_back({Op::Move, {{x, y}}});
    _last = {x, y};
    return *this;
}

Path& Path::lineTo(double x, double y) {
    // A line needs a starting point, so the first one on an empty path only sets that point.
    if (_commands.empty()) return moveTo(x, y);
    _commands.push_back({Op::Line, {{x, y}}});
    _last = {x, y};
    return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y) {
    // Unlike lineTo, a curve on an empty path is kept: a move to the default point is put in front
    // of it.
    if (_commands.empty()) moveTo(_last.x, _last.y);
    _commands.push_back({Op::Quad, {{cx, cy}, {x, y}}});
    _last = {x, y};
    return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (_commands.empty()) moveTo(_last.x, _last.y);
    _commands.push_back({Op::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
    _last = {x, y};
    return *this;
}

Path& Path::close() {
    if (!_commands.empty()) _commands.push_back({Op::Close, {}});
    return *this;
}

Path& Path::rect(double x, double y, double w, double h) {
    return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}

Path& Path::roundRect(double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: 50 on a
    // 120 by 40 box becomes 20.
    double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    if (r <= 0) return rect(x, y, w, h);
    // Cubic quarter circles: control points at 0.5523 of the radius from the corner's ends.
    double k = r * 0.5522847498;
    // For a 120 by 40 box at 0, 0 with radius 8, k is about 4.42 and this corner curves from (112,
    // 0) to (120, 8) through the controls (116.42, 0) and (120, 3.58).
    moveTo(x + r, y).lineTo(x + w - r, y).cubicTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
    lineTo(x + w, y + h - r).cubicTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
    lineTo(x + r, y + h).cubicTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
    lineTo(x, y + r).cubicTo(x, y + r - k, x + r - k, y, x + r, y);
    return close();
}

Path& Path::ellipse(double cx, double cy, double rx, double ry) {
    double kx = rx * 0.5522847498, ky = ry * 0.5522847498;
    // Four quarter curves, starting and ending at the right-hand point.
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    return close();
}

Path& Path::polygon(const std::vector<Point>& points) {
    if (points.empty()) return *this;
    moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        lineTo(points[i].x, points[i].y);
    return close();
}

Path& Path::fill(const Paint& paint) {
    // Applies to every sub-path, and a later call replaces the paint.
    _fill = paint;
    return *this;
}

Path& Path::stroke(const Paint& paint, double width, LineCap cap, LineJoin join) {
    _stroke = {paint, width, cap, join};
    return *this;
}

Path& Path::evenOdd(bool on) {
    _evenOdd = on;
    return *this;
}

} // namespace gw::vector
