/*
 * Checks the bounds of shapes, clips and text, each built with the builders and measured without
 * rendering. Expected rectangles are worked out by hand for shapes and clips, while text is
 * compared with other text, so the tests do not depend on a font's exact metrics.
 */
#include "platform/vector/Builders.h"

#include <gtest/gtest.h>

using namespace gw::vector;

namespace {

void expectRect(const Rect& r, double x, double y, double w, double h, double tol = 1e-6) {
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.width, w, tol);
    EXPECT_NEAR(r.height, h, tol);
}

} // namespace

TEST(Bounds, ShapesCoverFillsAndHalfTheirStrokes) {
    auto s = shape();
    s->rect(10, 20, 30, 40).fill(0x336699);
    expectRect(s->bounds(), 10, 20, 30, 40);
    // The circle spans 90 to 110 and half the stroke adds 2, reaching 112. United with the
    // rectangle from (10, 20), that is 102 by 92.
    s->circle(100, 100, 10).stroke(0x000000, 4);
    expectRect(s->bounds(), 10, 20, 102, 92, 0.01);

    auto empty = shape();
    EXPECT_TRUE(empty->bounds().isEmpty());
    empty->rect(0, 0, 10, 10); // neither filled nor stroked
    EXPECT_TRUE(empty->bounds().isEmpty());
}

TEST(Bounds, ClipsUniteTheirCurrentChildrenThroughTheirMatrices) {
    auto c = clip(2);
    auto s = shape();
    s->rect(0, 0, 10, 20).fill(0xff0000);
    // Turned by 90°, the 10 × 20 shape covers x −20 to 0 and y 0 to 10; moved by (100, 50) it
    // starts at (80, 50). Frame 2 doubles it to 20 × 40 at the origin.
    c->add(s).at(100, 50).rotate(90).keyAt(2).at(0, 0).scale(2).rotate(0);
    expectRect(c->bounds(), 80, 50, 20, 10);
    c->gotoAndStop(2);
    expectRect(c->bounds(), 0, 0, 20, 40);

    auto outer = clip();
    // The inner clip is still on frame 2, so the outer one sees 20 × 40.
    outer->add(c).at(-5, -5);
    expectRect(outer->bounds(), -5, -5, 20, 40);
    EXPECT_TRUE(clip(3)->bounds().isEmpty());

    // A glow does not widen the bounds.
    c->setFilters({Filter::glow(0xffffff, 30)});
    expectRect(outer->bounds(), -5, -5, 20, 40);
}

TEST(Bounds, TextGrowsWithItsSizeAndAlignsOnItsOrigin) {
    auto small = text("Haunt", 20);
    auto big = text("Haunt", 40);
    Rect a = small->bounds(), b = big->bounds();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(b.width, 2 * a.width, 0.5);
    EXPECT_NEAR(b.height, 2 * a.height, 0.5);
    EXPECT_NEAR(a.y, 0, 0.5) << "the origin is the top of the first line";

    big->align(TextAlign::Centre);
    EXPECT_NEAR(big->bounds().x + big->bounds().width / 2, 0, 2);
    // Right alignment ends the text at the origin, give or take 3 units.
    big->align(TextAlign::Right);
    EXPECT_LT(big->bounds().right(), 3);

    auto two = text("Haunt\nHaunt", 20);
    EXPECT_GT(two->bounds().height, 1.8 * a.height);
    EXPECT_TRUE(text("", 20)->bounds().isEmpty());
}
