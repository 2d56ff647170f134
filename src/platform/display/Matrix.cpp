/*
 * Combines, inverts and applies 2D affine matrices. New values are gathered in a local matrix and
 * assigned last, so m.concat(m) still reads the old fields.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace gw {

void Matrix::concat(const Matrix& m) {
    Matrix r;
    r.a = a * m.a + b * m.c;
    r.b = a * m.b + b * m.d;
    r.c = c * m.a + d * m.c;
    r.d = c * m.b + d * m.d;
    r.tx = tx * m.a + ty * m.c + m.tx;
    r.ty = tx * m.b + ty * m.d + m.ty;
    *this = r;
}

void Matrix::prepend(const Matrix& m) {
    Matrix r = m;
    r.concat(*this);
    *this = r;
}

bool Matrix::invert() {
    double det = a * d - b * c;
    // isfinite also turns away a NaN determinant, which the test against zero lets through.
    if (det == 0 || !std::isfinite(det)) return false;
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    *this = r;
    return true;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // All four corners are needed, since a rotation can make a different one extreme on each side:
    // a quarter turn takes 2×1 at the origin to {-1, 0, 1, 2}.
    Point p[4] = {transformPoint(r.x, r.y), transformPoint(r.right(), r.y), transformPoint(r.x, r.bottom()),
                  transformPoint(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotation, double pivotX,
                       double pivotY) {
    Matrix m;
    double cs = 1, sn = 0;
    if (rotation != 0) {
        cs = std::cos(rotation);
        sn = std::sin(rotation);
    }
    m.a = cs * scaleX;
    m.b = sn * scaleX;
    m.c = -sn * scaleY;
    m.d = cs * scaleY;
    // The pivot lands on (x, y): with x 100, scale 2 and pivotX 5, tx is 90 and 5 · 2 + 90 = 100.
    m.tx = x - (pivotX * m.a + pivotY * m.c);
    m.ty = y - (pivotX * m.b + pivotY * m.d);
    return m;
}

} // namespace gw
