/*
 * Checks the vector class: its shared pool, angles, rotation, length limits, rounding and its
 * links to display objects. Calls such as add or rotate leave their operands alone and hand out a
 * vector that the caller gives back with returnToPool(), while the Mod calls change the vector and
 * return it. Screen axes apply, with y growing downwards, so UP is (0, -1). The pool is static, so
 * the fixture resets it around each test.
 */
#include "framework/maths/Vector2D.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double PI = std::numbers::pi;

class Vector2DTest : public ::testing::Test {
protected:
    void SetUp() override { Vector2D::reset(); }
    void TearDown() override {
        // The vectors go back before the reset; the other way round they would be left sitting in
        // the pool.
        for (Vector2D* v : _taken)
            v->returnToPool();
        Vector2D::reset();
    }
    // A vector that a call handed out, given back when the test ends.
    Vector2D* taken(Vector2D* v) {
        _taken.push_back(v);
        return v;
    }

private:
    std::vector<Vector2D*> _taken;
};

void expectVec(const Vector2D& v, double x, double y, double tol = 1e-9) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
}
} // namespace

TEST_F(Vector2DTest, PoolFillsTakesAndGrows) {
    Vector2D::fillPool(8);
    // fillPool takes a target size, not a number to add: the pool already holds 8, so asking for 5
    // changes nothing.
    Vector2D::fillPool(5);
    EXPECT_EQ(Vector2D::poolSize(), 8u);
    Vector2D::reset();
    Vector2D::addToPool(1);
    // The second argument caps the whole pool: 1 + 5 would be 6, but it stops at 3. Without a cap,
    // the later call adds all 5 and gives 8.
    Vector2D::addToPool(5, 3);
    EXPECT_EQ(Vector2D::poolSize(), 3u);
    Vector2D::addToPool(5, 3);
    EXPECT_EQ(Vector2D::poolSize(), 3u);
    Vector2D::addToPool(5);
    EXPECT_EQ(Vector2D::poolSize(), 8u);

    // Last in, first out.
    auto* mine = new Vector2D(1, 2);
    mine->returnToPool();
    EXPECT_EQ(Vector2D::getNew(7, 8), mine);
    expectVec(*mine, 7, 8);
    // getNew took the vector out of the pool again, so deleting it leaves no dangling pointer
    // there.
    delete mine;

    // An empty pool still hands out correct vectors, which join it when given back.
    Vector2D::reset();
    Vector2D a(1, 2), b(3, 5);
    Vector2D* results[3] = {a.add(b), a.subtract(b), b.multiply(2)};
    expectVec(*results[0], 4, 7);
    expectVec(*results[1], -2, -3);
    expectVec(*results[2], 6, 10);
    for (auto* r : results)
        r->returnToPool();
    EXPECT_EQ(Vector2D::poolSize(), 3u);
}

TEST_F(Vector2DTest, AnglesPointUpAndGrowClockwise) {
    // Angles run from -π to π, with UP at 0 and LEFT at -π/2 rather than 3π/2. The zero vector has
    // no direction and reports π, the same as DOWN.
    struct Case {
        Vector2D v;
        double angle;
    } cases[] = {{Vector2D::UP, 0},         {Vector2D::RIGHT, PI / 2}, {Vector2D::DOWN, PI},
                 {Vector2D::LEFT, -PI / 2}, {Vector2D(1, -1), PI / 4}, {Vector2D(0, 0), PI}};
    for (const Case& c : cases)
        EXPECT_NEAR(c.v.angle(), c.angle, 1e-12) << c.v.toString();
    // The angle is that of the difference, (5, 9) - (5, 5) = (0, 4), which points down.
    EXPECT_NEAR(Vector2D(5, 5).angleTo(Vector2D(5, 9)), PI, 1e-12);
    Vector2D* fromAngle = taken(Vector2D::newFromAngle(PI / 2, 3));
    expectVec(*fromAngle, 3, 0);
    Vector2D v;
    // The fast sine may be off by 0.0011, and length 2 doubles that to 0.0022, which the tolerance
    // of 0.003 covers.
    v.setFromAngle(PI, 2, true);
    expectVec(v, 0, 2, 0.003);
}

TEST_F(Vector2DTest, RotateTurnsCounterClockwiseAndRotateAboutClockwise) {
    // The centre row: (10, 0) lies 5 above (10, 5), so a clockwise quarter turn puts it 5 to the
    // right, at (15, 5). The reflection row keeps the part along the floor and flips the part
    // along the normal, so (3, 4) becomes (3, -4).
    struct Case {
        const char* what;
        Vector2D* result;
        double x, y;
    } cases[] = {
        {"rotate UP by π/2 gives LEFT", taken(Vector2D::UP.rotate(PI / 2)), -1, 0},
        {"rotateAbout UP by π/2 gives RIGHT", taken(Vector2D::UP.rotateAbout(PI / 2)), 1, 0},
        {"rotate RIGHT by π/2 gives UP", taken(Vector2D::RIGHT.rotate(PI / 2)), 0, -1},
        {"rotateAbout a centre", taken(Vector2D(10, 0).rotateAbout(PI / 2, Vector2D(10, 5))), 15, 5},
        {"fast rotate", taken(Vector2D::UP.rotate(PI / 2, true)), -1, 0},
        {"normal of UP", taken(Vector2D::UP.normal()), 1, 0},
        {"counter-clockwise normal of UP", taken(Vector2D::UP.normal(false)), -1, 0},
        {"reflect off a floor", taken(Vector2D(3, 4).reflect(Vector2D::UP)), 3, -4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.result->x, c.x, 1e-3) << c.what;
        EXPECT_NEAR(c.result->y, c.y, 1e-3) << c.what;
    }
    // The angle of the result: rotate takes it away, rotateAbout adds it.
    Vector2D v(2, -1);
    // This angle is about 1.107, so adding or taking away 0.3 stays inside the range and no wrap
    // disturbs the comparison.
    double a0 = v.angle();
    EXPECT_NEAR(taken(v.rotate(0.3))->angle(), a0 - 0.3, 1e-12);
    EXPECT_NEAR(taken(v.rotateAbout(0.3))->angle(), a0 + 0.3, 1e-12);
    // In place changes and returns the vector itself.
    EXPECT_EQ(v.rotateMod(0.1), &v);
}

TEST_F(Vector2DTest, LengthsNormalisingAndLimits) {
    Vector2D v(3, 4);
    EXPECT_DOUBLE_EQ(v.length(), 5);
    EXPECT_DOUBLE_EQ(v.lengthSqr(), 25);
    // The vector has length 5, so each limit is a plain factor: length 10 doubles it, 2.5 halves
    // it, and clamp(6, 10) lifts it to 6, giving (3.6, 4.8).
    expectVec(*taken(v.normalised(10)), 6, 8);
    expectVec(*taken(v.atLeast(10)), 6, 8);
    expectVec(*taken(v.atLeast(2)), 3, 4);
    expectVec(*taken(v.upTo(2.5)), 1.5, 2);
    expectVec(*taken(v.clamp(1, 2)), 1.2, 1.6);
    expectVec(*taken(v.clamp(6, 10)), 3.6, 4.8);
    expectVec(*taken(v.clamp(1, 10)), 3, 4);
    // The direction (0.6, 0.8) divided by the squared length, 25.
    expectVec(*taken(v.inverseSquare()), 0.6 / 25, 0.8 / 25);
    // The zero vector stays zero instead of turning into not-a-number.
    Vector2D zero;
    // Lower limits cannot be met here: with no direction to stretch along, atLeast(3) and clamp(1,
    // 2) still give zero.
    for (Vector2D* r : {zero.normalised(), zero.inverseSquare(), zero.atLeast(3), zero.clamp(1, 2)}) {
        taken(r);
        EXPECT_FALSE(std::isnan(r->x) || std::isnan(r->y));
        expectVec(*r, 0, 0);
    }
    EXPECT_DOUBLE_EQ(v.dotProduct(Vector2D(-1, 2)), 5);
    EXPECT_DOUBLE_EQ(Vector2D::distance(Vector2D(1, 1), Vector2D(4, 5)), 5);
}

TEST_F(Vector2DTest, PairsLeaveOrChangeTheVector) {
    Vector2D v(1, 2);
    Vector2D* r = taken(v.addNumbers(1, 1));
    expectVec(v, 1, 2);
    expectVec(*r, 2, 3);
    // Each call works on the result of the one before: (1, 2), (2, 3), (2, 1), (4, 2), (1, 0.5).
    EXPECT_EQ(v.addNumbersMod(1, 1)->subtractNumbersMod(0, 2)->multiplyMod(2)->divideMod(4), &v);
    expectVec(v, 1, 0.5);
    v.multiplyVectorMod(Vector2D(4, 6));
    expectVec(v, 4, 3);
    expectVec(*taken(Vector2D::interpolate(Vector2D(0, 0), Vector2D(10, 20), 0.25)), 2.5, 5);
    v.interpolateToMod(Vector2D(0, 0), 0.5);
    expectVec(v, 2, 1.5);
    v.moveBy(Vector2D(1, 1));
    expectVec(v, 3, 2.5);
    Vector2D* c = taken(v.clone());
    EXPECT_NE(c, &v);
    EXPECT_TRUE(c->equals(v));
}

TEST_F(Vector2DTest, FastSine) {
    EXPECT_DOUBLE_EQ(Vector2D::fastSin(0), 0);
    EXPECT_NEAR(Vector2D::fastSin(PI / 6), 0.4999999973, 1e-10);
    EXPECT_NEAR(Vector2D::fastSin(PI / 2), 0.99999999, 1e-8);
    EXPECT_NEAR(Vector2D::fastSin(PI), 0, 1e-6);
    EXPECT_NEAR(Vector2D::fastSin(3 * PI), 0, 1e-6);
    // The range spans more than three full turns, so the wrapping is tested as well as the curve.
    for (double a = -10; a < 10; a += 0.05) {
        EXPECT_NEAR(Vector2D::fastSin(a), std::sin(a), 0.0011);
        EXPECT_NEAR(Vector2D::fastCos(a), std::cos(a), 0.0011);
    }
    // Angles that are not finite still return.
    EXPECT_EQ(Vector2D::fastSin(INFINITY), 0);
    EXPECT_EQ(Vector2D::fastSin(NAN), 0);
    // Large angles are reduced by a remainder with this rounded 2π. The constant matters: at 1e300
    // the smallest change to it would give an unrelated angle.
    EXPECT_NEAR(Vector2D::fastSin(1e300), Vector2D::fastSin(std::fmod(1e300, 6.28318531)), 1e-9);
}

TEST_F(Vector2DTest, RoundingAndText) {
    // 0.125 is exact in binary, so both values are true ties. Ties go towards positive infinity,
    // which is why -0.125 gives -0.12 and not -0.13.
    Vector2D v(0.125, -0.125);
    v.roundToNearest();
    EXPECT_DOUBLE_EQ(v.x, 0.13);
    EXPECT_DOUBLE_EQ(v.y, -0.12);
    Vector2D sum(0.1 + 0.2, 2.0 / 3);
    sum.roundToPlaces(2);
    // An exact comparison: the sum 0.1 + 0.2 is slightly above 0.3, and rounding must give the
    // very double written as 0.3.
    EXPECT_EQ(sum.x, 0.3);
    EXPECT_EQ(sum.y, 0.67);
    EXPECT_EQ(Vector2D(1.5, -2).toString(), "V2D[1.5, -2]");
    EXPECT_EQ(Vector2D(0.1, 1e21).toString(), "V2D[0.1, 1e+21]");
}

TEST_F(Vector2DTest, NearestAndEquality) {
    Vector2D a(0, 5), b(5, 0), c(10, 10);
    std::vector<Vector2D*> list = {&c, &a, &b};
    EXPECT_EQ(Vector2D::nearest(Vector2D(0, 0), list), &a); // a and b tie: the first wins
    EXPECT_EQ(Vector2D::nearest(Vector2D(0, 0), {}), nullptr);
    // The tolerance is inclusive: a difference of exactly 1 passes and 1.0001 does not.
    EXPECT_TRUE(Vector2D(1, 1).equals(Vector2D(1, 2), 1));
    EXPECT_FALSE(Vector2D(1, 1).equals(Vector2D(1, 2.0001), 1));
    EXPECT_FALSE(Vector2D(1, 1).equals(Vector2D(1, 1.0000001)));
    EXPECT_TRUE(Vector2D(1, 1).equalsNum(1, 1));
}

TEST_F(Vector2DTest, DisplayObjectsAndMatrices) {
    gw::Sprite root, a, b;
    root.addChild(&a);
    root.addChild(&b);
    a.setPosition(100, 0);
    b.setPosition(0, 50);
    b.setScale(2);
    Vector2D p(10, 10);
    // From a to the root (10, 10) becomes (110, 10). Into b, the offset (0, 50) is taken off and
    // the result halved for the scale of 2: (55, -20).
    expectVec(*taken(p.switchDO(a, b)), 55, -20);
    Vector2D* pos = taken(Vector2D::newFromDisplayObject(a));
    expectVec(*pos, 100, 0);
    pos->setFromNumbers(3, 4);
    pos->setToDO(b);
    EXPECT_DOUBLE_EQ(b.x(), 3);
    expectVec(Vector2D::newFromMatrix(gw::Matrix{1, 0, 0, 1, 7, 8}), 7, 8);
    expectVec(Vector2D::newFromRectCenter({10, 20, 4, 6}), 12, 23);

    gw::Quad* q = a.adopt(std::make_unique<gw::Quad>(10, 20));
    // The middle of the 10 by 20 quad is (5, 10) inside a, and a stands at x = 100 in the root.
    expectVec(Vector2D::newFromTrueCenter(*q, &root), 105, 10);
    gw::GpuLayer::setMousePosition({120, 30});
    // The mouse position is in stage coordinates, so a's offset of 100 is taken off.
    expectVec(*taken(Vector2D::newFromMouse(a)), 20, 30);

    gw::Sprite marks;
    Vector2D(5, 5).mark(&marks, 0xFF0000, 2);
    EXPECT_EQ(marks.numChildren(), 2);
    gw::Rectangle r = marks.getBounds(&marks);
    EXPECT_NEAR(r.x + r.width / 2, 5, 1e-9);
    Vector2D(5, 5).mark(q); // a quad has no vector graphics: nothing
}
