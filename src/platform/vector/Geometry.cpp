#include "platform/vector/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw::vector {

Rect Rect::united(const Rect& o) const {
    if (o.isEmpty()) return *this;
    if (isEmpty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

Matrix Matrix::rotation(double degrees) {
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::fromPose(double x, double y, double scaleX, double scaleY, double degrees) {
    Matrix m = scaling(scaleX, scaleY).then(rotation(degrees));
    m.tx = x;
    m.ty = y;
    return m;
}

Matrix Matrix::then(const Matrix& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::apply(const Rect& r) const {
    Point ps[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                   apply(Point{r.right(), r.bottom()})};
    double l = ps[0].x, t = ps[0].y, rr = ps[0].x, bb = ps[0].y;
    for (const Point& p : ps) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
}

double Matrix::scaleX() const {
    return std::sqrt(a * a + b * b);
}
double Matrix::scaleY() const {
    return std::sqrt(c * c + d * d);
}

} // namespace gw::vector
