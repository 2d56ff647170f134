/*
 * Reads and changes the parts of an affine matrix in place, with the x axis in (a, b) and the y
 * axis in (c, d). The scale setters stretch one axis and leave the other alone, while translate,
 * scale and rotate act after the current mapping.
 */
#include "framework/maths/MatrixUtils.h"

#include <cmath>

using gw::Matrix;

double MatrixUtils::getScaleX(const Matrix& m) {
    return std::sqrt(m.a * m.a + m.b * m.b);
}
double MatrixUtils::getScaleY(const Matrix& m) {
    return std::sqrt(m.c * m.c + m.d * m.d);
}
double MatrixUtils::getSkewXRadians(const Matrix& m) {
    return std::atan2(-m.c, m.d);
}
double MatrixUtils::getSkewYRadians(const Matrix& m) {
    return std::atan2(m.b, m.a);
}

void MatrixUtils::setScaleX(Matrix& m, double scaleX) {
    double old = getScaleX(m);
    if (old != 0 && !std::isnan(old)) {
        double k = scaleX / old;
        m.a *= k;
        m.b *= k;
    } else {
        // A collapsed axis has no ratio to scale by; atan2(0, 0) is 0, so a = scaleX and b = 0.
        double skewY = getSkewYRadians(m);
        m.a = std::cos(skewY) * scaleX;
        m.b = std::sin(skewY) * scaleX;
    }
}

void MatrixUtils::setScaleY(Matrix& m, double scaleY) {
    double old = getScaleY(m);
    if (old != 0 && !std::isnan(old)) {
        double k = scaleY / old;
        m.c *= k;
        m.d *= k;
    } else {
        double skewX = getSkewXRadians(m);
        m.c = -std::sin(skewX) * scaleY;
        m.d = std::cos(skewX) * scaleY;
    }
}

void MatrixUtils::copy(Matrix& to, const Matrix& from) {
    to = from;
}

void MatrixUtils::concat(Matrix& to, const Matrix& from) {
    to.concat(from);
}

void MatrixUtils::identity(Matrix& m) {
    m = Matrix();
}

void MatrixUtils::translate(Matrix& m, double tx, double ty) {
    m.tx += tx;
    m.ty += ty;
}

void MatrixUtils::scale(Matrix& m, double sx, double sy) {
    m.a *= sx;
    m.c *= sx;
    m.tx *= sx;
    m.b *= sy;
    m.d *= sy;
    m.ty *= sy;
}

double MatrixUtils::fastSinInRange(double ang) {
    // A parabola through the sine's zeros and peaks, then a correction: at π/6 p is 0.5556 and the
    // result 0.5000.
    double p = 1.27323954 * ang - 0.405284735 * ang * std::fabs(ang);
    return 0.225 * (p * std::fabs(p) - p) + p;
}

void MatrixUtils::rotate(Matrix& m, double ang) {
    // Wraps by one turn at most, so ang must lie within -3π..3π.
    if (ang < -3.14159265)
        ang += 6.28318531;
    else if (ang > 3.14159265)
        ang -= 6.28318531;
    double s = fastSinInRange(ang);
    double ang2 = ang + 1.57079632;
    if (ang2 > 3.14159265) ang2 -= 6.28318531;
    double k = fastSinInRange(ang2);
    // Each result mixes two old values, hence the copy.
    Matrix o = m;
    m.a = o.a * k - o.b * s;
    m.b = o.a * s + o.b * k;
    m.c = o.c * k - o.d * s;
    m.d = o.c * s + o.d * k;
    m.tx = o.tx * k - o.ty * s;
    m.ty = o.tx * s + o.ty * k;
}
