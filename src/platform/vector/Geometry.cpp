/*
 * Builds, chains and inverts 2D affine matrices. Points act as row vectors, x' = a*x + c*y + tx
 * and y' = b*x + d*y + ty, so `then` multiplies left to right and the inverse follows the same
 * layout.
 */
#include "platform/vector/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw::vector {

Matrix Matrix::rotation(double degrees) {
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::fromPose(double x, double y, double scaleX, double scaleY, double degrees) {
    Matrix m = scaling(scaleX, scaleY).then(rotation(degrees));
    // Scaling and rotation leave tx and ty at 0, so the position goes in as given, untouched by
    // either.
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

double Matrix::scaleX() const {
    return std::sqrt(a * a + b * b);
}
double Matrix::scaleY() const {
    return std::sqrt(c * c + d * d);
}

} // namespace gw::vector
