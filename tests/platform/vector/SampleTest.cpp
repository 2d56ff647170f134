/*
 * Builds a small night scene from shapes, a nested clip, gradients, glows and outlined text, draws
 * it at twice its size and checks coarse pixel counts before saving the picture. ghost() supplies
 * the nested clip, sample() assembles the scene, and the test draws it once as built and once
 * after sending the ghost to its blink frame. Both drawings use equal surfaces and the same
 * matrix, so a difference between them comes from that frame change.
 */
#include "platform/vector/Builders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace gw::vector;

namespace {

std::shared_ptr<MovieClip> ghost() {
    auto g = clip(2);
    auto body = shape();
    body->path()
        .moveTo(-30, 0)
        .cubicTo(-30, -42, 30, -42, 30, 0)
        .lineTo(30, 40)
        .quadTo(22, 30, 15, 40)
        .quadTo(8, 50, 0, 40)
        .quadTo(-8, 30, -15, 40)
        .quadTo(-22, 50, -30, 40)
        .close()
        .fill(Paint::radial(-8, -16, 0, 0, 48, {{0, 0xf2ffff}, {0.7, 0xa6eef6}, {1, 0x6cc8dc}}))
        .stroke(0x12163a, 3);
    g->add(body, "body");
    auto eyes = shape();
    eyes->ellipse(-11, -6, 5, 8).fill(0x12163a);
    eyes->ellipse(11, -6, 5, 8).fill(0x12163a);
    // The key squashes the eyes to a fifth of their height on frame 2 while the body stays as it
    // is, which is what sets the two frames apart. Scaling works about the shape's own origin, so
    // the eyes also move from y -6 to -1.2.
    g->add(eyes, "eyes").keyAt(2).scale(1, 0.2);
    g->addLabel(2, "blink");
    return g;
}

std::shared_ptr<MovieClip> sample() {
    auto root = clip();
    auto sky = shape();
    sky->roundRect(0, 0, 320, 200, 14)
        .fill(Paint::linear(0, 0, 0, 200, {{0, 0x1b1640}, {1, 0x3b2f74}}))
        .stroke(0x0b0920, 3);
    root->add(sky, "sky");
    auto moon = shape();
    moon->circle(0, 0, 22).fill(0xf4f0d0);
    root->add(moon, "moon").at(262, 46).glow(0xfff6c0, 24, 1.5, 0.8);
    auto window = shape();
    window->rect(0, 0, 70, 90).fill(0xe8b04a).stroke(0x2a1c10, 4);
    window->path().moveTo(35, 0).lineTo(35, 90).moveTo(0, 45).lineTo(70, 45).stroke(0x2a1c10, 4);
    root->add(window, "window").at(40, 60);
    root->add(ghost(), "ghost").at(190, 112).rotate(-8).glow(0x9ff4ff, 18, 1.2);
    auto title = text("Gloomwick", 30, Font::SansBold);
    title->fill(Paint::linear(0, 0, 0, 34, {{0, 0xffffff}, {1, 0xa6eef6}}))
        .outline(0x0b0920, 4)
        .align(TextAlign::Centre);
    root->add(title, "title").at(160, 156);
    return root;
}

} // namespace

// Writes the sample clip where a developer can look at it: <build>/vector/sample.png.
TEST(Sample, RendersShapesGradientTextAndGlow) {
    auto root = sample();
    Rect b = root->bounds();
    // The sky is 320 wide and half of its 3-wide stroke lies outside on either side, which gives
    // 323. The other objects must not widen the scene.
    EXPECT_NEAR(b.width, 323, 1);
    // The 2 added here is one unit of margin per side and pairs with the 1 - b.x and 1 - b.y shift
    // in the draw call; a width of 323 gives 650 pixels.
    auto s = Surface::create(2 * int(b.width + 2), 2 * int(b.height + 2));
    ASSERT_TRUE(s.has_value());
    s->draw(*root, Matrix::translation(1 - b.x, 1 - b.y).then(Matrix::scaling(2, 2)));
    EXPECT_LT(s->countPixels(0), s->width() * s->height() / 50)
        << "the sky covers all but its rounded corners";
    EXPECT_GT(s->countPixels(0xffe8b04au), 1000) << "the lit window";

    const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
    auto dir = std::filesystem::path(build ? build : ".") / "vector";
    // savePng fails when its folder is missing, so the folder has to exist first.
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(s->savePng((dir / "sample.png").string()));

    // root draws this very object, so moving it to another frame changes the next drawing of root.
    // The cast holds because the child named "ghost" was made by clip().
    auto* g = static_cast<MovieClip*>(root->childByName("ghost"));
    ASSERT_TRUE(g->gotoAndStop("blink"));
    auto blink = Surface::create(s->width(), s->height());
    blink->draw(*root, Matrix::translation(1 - b.x, 1 - b.y).then(Matrix::scaling(2, 2)));
    EXPECT_FALSE(blink->samePixels(*s));
}
