/*
 * Checks the matrix helpers, which change the matrix passed as their first argument, against
 * values worked out by hand. Expected matrices are compared field by field in the order a, b, c,
 * d, tx, ty. Rotation goes through an approximate sine, so its results get wider tolerances than
 * plain arithmetic such as scale and concat.
 */
#include "framework/maths/MatrixUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using gw::Matrix;

namespace {
void expectMatrix(const Matrix& m, Matrix want, double tol) {
    EXPECT_NEAR(m.a, want.a, tol);
    EXPECT_NEAR(m.b, want.b, tol);
    EXPECT_NEAR(m.c, want.c, tol);
    EXPECT_NEAR(m.d, want.d, tol);
    EXPECT_NEAR(m.tx, want.tx, tol);
    EXPECT_NEAR(m.ty, want.ty, tol);
}
} // namespace

TEST(MatrixUtils, RotateUsesTheFastSine) {
    // Rotation turns the translation along with the axes: in the second row the offset (5, 0)
    // becomes (0, 5).
    struct Case {
        double angle;
        Matrix before, after;
        double tol;
    } cases[] = {
        {0, {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}, 1e-7},
        {std::numbers::pi / 2, {1, 0, 0, 1, 5, 0}, {0, 1, -1, 0, 0, 5}, 1e-7},
        // sine 0.5, cosine 0.866667 (the true cosine is 0.866025)
        {std::numbers::pi / 6, {1, 0, 0, 1, 0, 0}, {0.866667, 0.5, -0.5, 0.866667, 0, 0}, 1e-6},
        // wrapped once into range: -3π/2 turns like π/2
        {-3 * std::numbers::pi / 2, {1, 0, 0, 1, 5, 0}, {0, 1, -1, 0, 0, 5}, 1e-7},
    };
    for (const Case& c : cases) {
        Matrix m = c.before;
        MatrixUtils::rotate(m, c.angle);
        expectMatrix(m, c.after, c.tol);
    }
    // Within about 0.0011 of the true sine over a half turn each way.
    for (double a = -3.14; a <= 3.14; a += 0.01)
        EXPECT_NEAR(MatrixUtils::fastSinInRange(a), std::sin(a), 0.0011);
}

TEST(MatrixUtils, ScalesAndSkews) {
    Matrix m{3, 4, 0, 1, 0, 0};
    // The x scale is the length of (a, b), here (3, 4). Setting it to 2 multiplies both by 2/5,
    // which keeps the direction.
    EXPECT_DOUBLE_EQ(MatrixUtils::getScaleX(m), 5);
    MatrixUtils::setScaleX(m, 2);
    EXPECT_NEAR(m.a, 1.2, 1e-12);
    EXPECT_NEAR(m.b, 1.6, 1e-12);

    Matrix flat{0, 0, 0, 0, 0, 0};
    // A zero axis has no direction to keep, so the new scale goes on the unrotated axis: a for x,
    // d for y.
    MatrixUtils::setScaleX(flat, 2);
    MatrixUtils::setScaleY(flat, 2);
    EXPECT_DOUBLE_EQ(flat.a, 2);
    EXPECT_DOUBLE_EQ(flat.b, 0);
    EXPECT_DOUBLE_EQ(flat.c, 0);
    EXPECT_DOUBLE_EQ(flat.d, 2);

    Matrix turned;
    MatrixUtils::rotate(turned, std::numbers::pi / 2);
    EXPECT_NEAR(MatrixUtils::getSkewYRadians(turned), std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(MatrixUtils::getSkewXRadians(turned), std::numbers::pi / 2, 1e-6);
}

TEST(MatrixUtils, ConcatTranslateScaleIdentity) {
    Matrix to{2, 0.5, -1, 3, 4, 6};
    MatrixUtils::concat(to, Matrix{1, 0, 0, 1, 5, 7});
    expectMatrix(to, {2, 0.5, -1, 3, 9, 13}, 1e-12);

    // to first, then from: a point goes through both in that order.
    Matrix a{0, 1, -1, 0, 10, 0}, b{2, 0, 0, 3, 1, 1};
    Matrix ab = a;
    MatrixUtils::concat(ab, b);
    // By hand: a takes (3, 4) to (6, 3), and b takes that to (13, 10).
    gw::Point p = b.transformPoint(a.transformPoint(3, 4).x, a.transformPoint(3, 4).y);
    gw::Point q = ab.transformPoint(3, 4);
    EXPECT_NEAR(p.x, q.x, 1e-12);
    EXPECT_NEAR(p.y, q.y, 1e-12);

    Matrix m{1, 2, 3, 4, 5, 6};
    // Scaling applies after the matrix, so the offset is scaled as well: tx 5 becomes 10 and ty 6
    // becomes 60.
    MatrixUtils::scale(m, 2, 10);
    expectMatrix(m, {2, 20, 6, 40, 10, 60}, 1e-12);
    MatrixUtils::translate(m, -10, 1);
    EXPECT_DOUBLE_EQ(m.tx, 0);
    EXPECT_DOUBLE_EQ(m.ty, 61);
    Matrix copy;
    MatrixUtils::copy(copy, m);
    expectMatrix(copy, m, 0);
    MatrixUtils::identity(m);
    EXPECT_TRUE(m.isIdentity());
}
