/*
 * Pins down what a surface holds after drawing: its size limits, the way matrices, colour
 * transforms and filters reach the pixels, and how pixels are copied, compared, imported and
 * saved. Many of the tests draw plain boxes on a transparent surface and then read single pixels,
 * count a colour or take the bounds of what has alpha. Pixels read back are ARGB with alpha in the
 * top byte, while the colours given to fills are RGB alone.
 */
#include "harness/TempFolder.h"
#include "platform/vector/Builders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace gw::vector;

namespace {

uint32_t alphaOf(uint32_t p) {
    return p >> 24;
}
uint32_t redOf(uint32_t p) {
    return (p >> 16) & 0xff;
}
uint32_t blueOf(uint32_t p) {
    return p & 0xff;
}

// The optional is read without a check, so the size must be one that create accepts.
Surface blank(int w, int h) {
    return *Surface::create(w, h);
}

std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t rgb) {
    auto s = shape();
    s->rect(x, y, w, h).fill(rgb);
    return s;
}

} // namespace

TEST(Surface, RefusesSizesItCannotHold) {
    // The list holds a zero on either side, a negative side, one step past the longest side and a
    // surface that is large both ways.
    for (auto [w, h] : std::initializer_list<std::pair<int, int>>{
             {0, 10}, {10, 0}, {-1, 5}, {Surface::MAX_SIDE + 1, 1}, {5000, 5000}})
        EXPECT_FALSE(Surface::create(w, h).has_value()) << w << "x" << h;
    auto s = Surface::create(Surface::MAX_SIDE, 2);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->countPixels(0), int64_t(Surface::MAX_SIDE) * 2) << "a new surface is transparent";
}

TEST(Surface, DrawsAClipThroughAMatrixAndReadsItBack) {
    auto c = clip();
    c->add(box(0, 0, 10, 10, 0xff0000)).at(2, 2);
    c->add(box(0, 0, 4, 4, 0x0000ff)).at(20, 0);
    Surface s = blank(32, 16);
    s.draw(*c, Matrix::translation(1, 3));

    // With the child's own offset added to the matrix, the red box covers x 3 to 12 and y 5 to 14,
    // and the blue one x 21 to 24 and y 3 to 6. Together they span 22 by 12 pixels from (3, 3),
    // and (14, 10) falls in the gap between them.
    EXPECT_EQ(s.pixel(8, 10), 0xffff0000u);
    EXPECT_EQ(s.pixel(22, 5), 0xff0000ffu);
    EXPECT_EQ(s.pixel(0, 0), 0u);
    EXPECT_EQ(s.pixel(14, 10), 0u);
    EXPECT_EQ(s.alphaBounds(), (IntRect{3, 3, 22, 12}));
    EXPECT_EQ(s.countPixels(0xffff0000u), 100);
    EXPECT_EQ(s.countPixels(0xff0000ffu), 16);

    Surface scaled = blank(64, 32);
    // The child's offset is scaled too: the red box starts at (4, 4) instead of (2, 2) and covers
    // 20 x 20 = 400 pixels.
    scaled.draw(*c, Matrix::scaling(2, 2));
    EXPECT_EQ(scaled.countPixels(0xffff0000u), 400);
    EXPECT_EQ(scaled.pixel(3, 3), 0u);
    EXPECT_EQ(scaled.pixel(4, 4), 0xffff0000u);
}

TEST(Surface, ColourTransformAndAlphaApplyToTheObjectAsOneGroup) {
    // Two overlapping opaque halves under 50 % alpha: the overlap must not be darker than the rest.
    auto g = clip();
    g->add(box(0, 0, 12, 10, 0xffffff));
    g->add(box(8, 0, 12, 10, 0xffffff));
    Surface s = blank(20, 10);
    s.draw(*g, {}, ColorTransform::alpha(0.5));
    // Half of 255 is about 128. Fading each box by itself would give the overlap, x 8 to 11, an
    // alpha near 191 instead.
    EXPECT_NEAR(alphaOf(s.pixel(4, 5)), 128, 1);
    EXPECT_EQ(s.pixel(10, 5), s.pixel(4, 5));

    Surface tinted = blank(20, 10);
    // At full strength the tint replaces the white completely and leaves the alpha alone.
    tinted.draw(*g, {}, ColorTransform::tint(0x0000ff, 1));
    EXPECT_EQ(tinted.pixel(10, 5), 0xff0000ffu);

    // A child's own transform meets the ones handed in.
    auto parent = clip();
    parent->add(g).alpha(0.5);
    Surface nested = blank(20, 10);
    nested.draw(*parent, {}, ColorTransform::alpha(0.5));
    // The two halves multiply: 0.5 x 0.5 x 255 is about 64.
    EXPECT_NEAR(alphaOf(nested.pixel(10, 5)), 64, 1);

    Surface gone = blank(20, 10);
    gone.draw(*g, {}, ColorTransform::alpha(0));
    EXPECT_EQ(gone.countPixels(0), 200);
}

TEST(Surface, GlowAndBlurSpreadBeyondTheShape) {
    auto s = box(0, 0, 10, 10, 0xffffff);
    Surface plain = blank(40, 40);
    plain.draw(*s, Matrix::translation(15, 15));
    EXPECT_EQ(plain.alphaBounds(), (IntRect{15, 15, 10, 10}));

    s->setFilters({Filter::glow(0x00ff00, 12, 2)});
    Surface glowing = blank(40, 40);
    glowing.draw(*s, Matrix::translation(15, 15));
    IntRect gb = glowing.alphaBounds();
    // The box starts at x 15 and half the blur of 12 is 6, so the halo should begin near x 9;
    // anything from 8 to 12 passes.
    EXPECT_LE(gb.x, 12);
    EXPECT_GE(gb.x, 15 - 7) << "the glow reaches about half its blur beyond the edge";
    // Two pixels left of the box, where only the glow can have left colour.
    uint32_t halo = glowing.pixel(13, 20);
    EXPECT_GT(alphaOf(halo), 0u);
    EXPECT_EQ(redOf(halo), 0u) << "the halo has the glow's colour";
    EXPECT_EQ(glowing.pixel(20, 20), 0xffffffffu) << "the shape stays on top";

    // setFilters replaces the whole list, so no glow is left to put alpha above the box. The
    // second argument is the vertical blur, and at 0 the pixel two rows above the top edge must
    // stay empty.
    s->setFilters({Filter::blur(12, 0)});
    Surface blurred = blank(40, 40);
    blurred.draw(*s, Matrix::translation(15, 15));
    EXPECT_GT(alphaOf(blurred.pixel(13, 20)), 0u);
    EXPECT_EQ(alphaOf(blurred.pixel(20, 13)), 0u) << "no vertical blur asked";
    // The edge pixel loses alpha because the blur mixes in the empty pixels beside it.
    EXPECT_LT(alphaOf(blurred.pixel(15, 20)), 255u);

    // Filters scale with the drawing.
    s->setFilters({Filter::glow(0x00ff00, 12, 2)});
    Surface big = blank(80, 80);
    big.draw(*s, Matrix::scaling(2, 2).then(Matrix::translation(30, 30)));
    IntRect bb = big.alphaBounds();
    // The box alone doubles from 10 to 20. If the halo kept its 6 pixels a side, the width would
    // grow from about 22 to 32 and not to about 44.
    EXPECT_NEAR(bb.width, 2 * gb.width, 3);
}

TEST(Surface, GradientsAndTextDraw) {
    auto g = shape();
    g->rect(0, 0, 100, 10).fill(Paint::linear(0, 0, 100, 0, {{0, 0xff0000}, {1, 0x0000ff}}));
    Surface s = blank(100, 10);
    s.draw(*g);
    // Samples sit just inside the ends, since the end colours are reached only at the very edge:
    // at 2.5 of 100 red is still about 249.
    EXPECT_GT(redOf(s.pixel(2, 5)), 240u);
    EXPECT_GT(blueOf(s.pixel(97, 5)), 240u);
    uint32_t mid = s.pixel(50, 5);
    EXPECT_NEAR(redOf(mid), 128, 8);
    EXPECT_NEAR(blueOf(mid), 128, 8);

    auto t = text("Gloom", 30, Font::SansBold);
    t->fill(0xffffff).outline(0x000000, 3);
    Rect b = t->bounds();
    // int() drops the fraction of the size, so of the 4 extra pixels 2 lie before the text and
    // between 1 and 2 after it. That is why the checks below allow ink up to one pixel from each
    // edge.
    Surface ts = blank(int(b.width) + 4, int(b.height) + 4);
    ts.draw(*t, Matrix::translation(2 - b.x, 2 - b.y));
    EXPECT_GT(ts.countPixels(0xffffffffu), 50) << "white letter strokes";
    EXPECT_GT(ts.countPixels(0xff000000u), 50) << "a black outline";
    IntRect ink = ts.alphaBounds();
    EXPECT_GE(ink.x, 1);
    EXPECT_GE(ink.y, 1);
    EXPECT_LE(ink.x + ink.width, ts.width() - 1) << "bounds hold all the ink";
    EXPECT_LE(ink.y + ink.height, ts.height() - 1);
}

TEST(Surface, SameDrawingGivesSamePixelsAndOnePixelBreaksIt) {
    // Each call builds new objects, so equal pixels show that the result depends on what is drawn
    // and not on which object is drawn.
    auto make = [] {
        auto c = clip();
        auto s = shape();
        s->circle(10, 10, 8)
            .fill(Paint::radial(10, 10, 8, {{0, 0xffffff}, {1, 0x3344aa}}))
            .stroke(0x111111, 2);
        c->add(s).rotate(10).glow(0x88ffff, 6);
        return c;
    };
    Surface a = blank(24, 24), b = blank(24, 24);
    a.draw(*make());
    b.draw(*make());
    EXPECT_TRUE(a.samePixels(b));
    b.setPixel(23, 23, 0xff000000);
    EXPECT_FALSE(a.samePixels(b));
    // A different size already makes two surfaces unequal.
    EXPECT_FALSE(a.samePixels(blank(24, 25)));
    EXPECT_TRUE(a.copy().samePixels(a));
}

TEST(Surface, CopyPixelsMovesARectangleAndLeavesOutWhatFallsOutside) {
    Surface src = blank(10, 10);
    src.draw(*box(0, 0, 10, 10, 0x00ff00));
    src.setPixel(0, 0, 0xffff0000);

    Surface dst = blank(6, 6);
    dst.copyPixels(src, {-2, -2, 6, 6}, 1, 1);
    // The source part above and left of (0, 0) is not there: the copy starts at (3, 3).
    EXPECT_EQ(dst.pixel(2, 2), 0u);
    EXPECT_EQ(dst.pixel(3, 3), 0xffff0000u);
    EXPECT_EQ(dst.pixel(5, 5), 0xff00ff00u);
    // Source pixel (0, 0) lands 1 - (-2) = 3 pixels in, and source columns 0 to 3 would reach
    // columns 3 to 6. The target ends at column 5, which leaves 3 x 3 = 9 copied pixels.
    EXPECT_EQ(dst.countPixels(0), 36 - 9);

    Surface edge = blank(4, 4);
    edge.copyPixels(src, {0, 0, 10, 10}, 2, 2);
    EXPECT_EQ(edge.alphaBounds(), (IntRect{2, 2, 2, 2}));
    // Nothing of this copy meets the target; the call only has to return without touching memory
    // outside it.
    edge.copyPixels(src, {0, 0, 10, 10}, 50, 50);
    // A surface with no alpha reports the default rectangle.
    EXPECT_EQ(blank(3, 3).alphaBounds(), IntRect{});
}

TEST(Surface, RgbaRoundTripAndBitmaps) {
    // Four bytes per pixel in the order red, green, blue, alpha, row by row from the top.
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 0, 0, 10, 20, 30, 255};
    auto s = Surface::fromRgba(2, 2, px);
    ASSERT_TRUE(s.has_value());
    // Stored colours are multiplied by their alpha: blue 255 at alpha 128 is kept as 128, hence
    // 0x80 in both bytes. rgba() divides again, so the bytes that went in come out unchanged.
    EXPECT_EQ(s->pixel(1, 0), 0x80000080u);
    EXPECT_EQ(s->rgba(), px);
    // A 2 x 2 picture needs 16 bytes, so 3 are refused.
    EXPECT_FALSE(Surface::fromRgba(2, 2, {1, 2, 3}).has_value());

    // The bitmap gets a copy because s is still needed for the comparison.
    auto bm = bitmap(s->copy());
    EXPECT_EQ(bm->bounds(), (Rect{0, 0, 2, 2}));
    Surface out = blank(2, 2);
    out.draw(*bm);
    EXPECT_TRUE(out.samePixels(*s));
}

TEST(Surface, SavesPng) {
    auto dir = freshTempFolder("vector-png");
    Surface s = blank(8, 8);
    s.draw(*box(1, 1, 4, 4, 0xff8800));
    auto file = dir / "box.png";
    ASSERT_TRUE(s.savePng(file.string()));
    std::ifstream in(file, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with one non-text byte, and the three letters follow it.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // savePng does not make missing folders; it reports failure.
    EXPECT_FALSE(s.savePng((dir / "no/such/folder/x.png").string()));
    std::filesystem::remove_all(dir);
}
