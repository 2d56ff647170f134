/*
 * Draws small scenes with a real GL renderer and checks single pixels, draw calls and quad counts.
 * Most scenes go through drawToImage, which returns the picture; those drawn by renderFrame are
 * read back from the window. Sample points are chosen on both sides of an edge, so a shift, a flip
 * or a lost mask changes at least one of them. Draw call counts guard the merging of neighbouring
 * quads, which the pixels alone would not reveal.
 */
#include "RenderFixture.h"

#include "platform/display/AtfFormat.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

using namespace gw;

namespace {
// The window's pixels, rows from the top.
RgbaImage readWindow(int width, int height) {
    RgbaImage img(width, height);
    // Rendering may have left another framebuffer bound, and glReadPixels reads from the bound
    // one; 0 is the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The copy below counts on rows of exactly width * 4 bytes, without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    RgbaImage flipped(width, height);
    // GL returns the bottom row first, so with a height of 64 row 0 of the result comes from row
    // 63.
    for (int y = 0; y < height; ++y)
        std::copy_n(&img.pixels[static_cast<size_t>(height - 1 - y) * width * 4], width * 4,
                    &flipped.pixels[static_cast<size_t>(y) * width * 4]);
    return flipped;
}

// Written as 0xRRGGBBAA, so CLEAR is fully transparent while BLACK below is opaque; the two are
// not interchangeable as expected values.
constexpr uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF, WHITE = 0xFFFFFFFF, CLEAR = 0;
constexpr uint32_t BLACK = 0x000000FF;
} // namespace

TEST_F(RenderTest, AtlasImagesShowTheirCellsFromPngAndAtf) {
    auto png = encodePng(colourCells());
    ASSERT_TRUE(png);
    auto fromPng = ConcreteTexture::fromPng(*png);
    // Each cell is 8 × 8 and so consists of whole 4 × 4 blocks of one colour. Block compression
    // therefore does not mix neighbouring cells, and both formats can share the same expectations.
    auto fromAtf = ConcreteTexture::fromAtf(atf::encode(colourCells(), false));
    ASSERT_TRUE(fromPng && fromAtf);
    for (auto& texture : {fromPng, fromAtf}) {
        auto atlas = colourAtlas(texture);
        Sprite row;
        const char* names[4] = {"red", "green", "blue", "white"};
        for (int i = 0; i < 4; ++i)
            row.adopt(std::make_unique<Image>(atlas->getTexture(names[i])))->setX(i * 10);
        // The images are 8 wide and placed 10 apart, so their centres are at x 4, 14, 24 and 34,
        // and x 9 falls into the first gap.
        auto img = renderer->drawToImage(row, {0, 0, 40, 8});
        ASSERT_TRUE(img);
        EXPECT_TRUE(pixelNear(*img, 4, 4, RED));
        EXPECT_TRUE(pixelNear(*img, 14, 4, GREEN));
        EXPECT_TRUE(pixelNear(*img, 24, 4, BLUE));
        EXPECT_TRUE(pixelNear(*img, 34, 4, WHITE));
        EXPECT_TRUE(pixelNear(*img, 9, 4, CLEAR)); // the gaps stay clear
        // Four images of one atlas share a texture and merge into a single call.
        EXPECT_EQ(renderer->drawCalls(), 1);
    }
}

TEST_F(RenderTest, TrimmedSubTextureSitsInsideItsFrame) {
    auto atlas = colourAtlas(ConcreteTexture::fromImage(colourCells()));
    Image image(atlas->getTexture("blueTrimmed"));
    EXPECT_DOUBLE_EQ(atlas->getTexture("blueTrimmed")->width(), 16);
    auto img = renderer->drawToImage(image, {0, 0, 16, 12});
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 1, 1, CLEAR));
    // The cell covers x 4..12 and y 2..10 of the frame: (4, 2) and (11, 9) are its first and last
    // pixels, and (12, 10) is the first one beyond.
    EXPECT_TRUE(pixelNear(*img, 4, 2, BLUE));
    EXPECT_TRUE(pixelNear(*img, 11, 9, BLUE));
    EXPECT_TRUE(pixelNear(*img, 12, 10, CLEAR));
}

TEST_F(RenderTest, MeshBatchPlacesQuadsUnderTheirMatrices) {
    auto atlas = colourAtlas(ConcreteTexture::fromImage(colourCells()));
    Image red(atlas->getTexture("red")), green(atlas->getTexture("green"));
    MeshBatch batch;
    Matrix m; // a quarter turn clockwise about the origin, then 20 to the right: the cell covers x 12..20
    // Maps (x, y) to (20 - y, x), so the 8 × 8 cell lands on x 12..20 and y 0..8. The point (16,
    // 10) checks the lower edge and (10, 4) the left one.
    m.a = 0, m.b = 1, m.c = -1, m.d = 0, m.tx = 20, m.ty = 0;
    batch.addQuad(red, &m);
    Matrix scaled{2, 0, 0, 2, 24, 0}; // twice the size: x 24..40, y 0..16
    batch.addQuad(green, &scaled, 0.5);
    EXPECT_EQ(batch.numQuads(), 2u);
    EXPECT_EQ(batch.numRuns(), 1u);
    Sprite holder;
    holder.addChild(&batch);
    auto img = renderer->drawToImage(holder, {0, 0, 40, 16}, 1, BLACK);
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 16, 4, RED));
    EXPECT_TRUE(pixelNear(*img, 10, 4, BLACK));
    EXPECT_TRUE(pixelNear(*img, 16, 10, BLACK));
    // This point is covered only if the matrix really doubles the size, since an unscaled cell
    // would end at x 32 and y 8.
    EXPECT_TRUE(pixelNear(*img, 38, 14, 0x008000FF)); // green at half alpha over black
    EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(RenderTest, QuadsOfOneAtlasMergeAndAlternatingAtlasesSplit) {
    auto a = colourAtlas(ConcreteTexture::fromImage(colourCells()));
    // The same pixels as a, but a texture object of its own, so quads of the two atlases cannot
    // share a call.
    auto b = colourAtlas(ConcreteTexture::fromImage(colourCells()));
    Sprite same;
    for (int i = 0; i < 1000; ++i)
        same.adopt(std::make_unique<Image>(a->getTexture(i % 2 ? "red" : "blue")))
            ->setPosition(i % 60, i % 50);
    renderer->renderFrame(same, 64, 64);
    EXPECT_EQ(renderer->drawCalls(), 1);
    EXPECT_EQ(renderer->quadsDrawn(), 1000u);

    // Runs of 10 quads alternating between two atlases: one call per run.
    Sprite alternating;
    for (int i = 0; i < 1000; ++i)
        alternating.adopt(
            std::make_unique<Image>((i / 10) % 2 ? b->getTexture("red") : a->getTexture("red")));
    renderer->renderFrame(alternating, 64, 64);
    // 1000 quads in runs of 10 make 100 runs, and each differs in texture from the one before.
    EXPECT_EQ(renderer->drawCalls(), 100);

    // Two batches of one atlas next to each other are one call; a blend change splits them.
    MeshBatch first, second;
    Image img(a->getTexture("green"));
    for (int i = 0; i < 10; ++i)
        first.addQuad(img), second.addQuad(img);
    Sprite batches;
    batches.addChild(&first);
    batches.addChild(&second);
    renderer->renderFrame(batches, 64, 64);
    EXPECT_EQ(renderer->drawCalls(), 1);
    // The batch's own blend mode applies to all its quads, so the two batches can no longer be
    // joined although they share a texture.
    second.setBlendMode(BlendMode::Add);
    renderer->renderFrame(batches, 64, 64);
    EXPECT_EQ(renderer->drawCalls(), 2);
}

TEST_F(RenderTest, AlphaAndBlendModes) {
    struct Case {
        BlendMode mode;
        double alpha;
        uint32_t under, over, expected;
    } cases[] = {
        {BlendMode::Normal, 1, BLUE, RED, RED},     {BlendMode::Normal, 0.5, BLACK, WHITE, 0x808080FF},
        {BlendMode::Add, 1, BLUE, RED, 0xFF00FFFF}, {BlendMode::Multiply, 1, 0xFFFF00FF, 0x00FFFFFF, GREEN},
        {BlendMode::Erase, 1, BLUE, WHITE, CLEAR},
    };
    for (const Case& c : cases) {
        Sprite s;
        // Quad takes 0xRRGGBB, so the shift drops the alpha byte: 0x0000FFFF becomes 0x0000FF.
        s.adopt(std::make_unique<Quad>(8, 8, c.under >> 8));
        Quad* top = s.adopt(std::make_unique<Quad>(8, 8, c.over >> 8));
        top->setBlendMode(c.mode);
        top->setAlpha(c.alpha);
        auto img = renderer->drawToImage(s, {0, 0, 8, 8});
        ASSERT_TRUE(img);
        EXPECT_TRUE(pixelNear(*img, 4, 4, c.expected)) << "blend mode " << int(c.mode);
    }
}

TEST_F(RenderTest, MaskLimitsDrawingToItsArea) {
    Sprite scene;
    Quad* content = scene.adopt(std::make_unique<Quad>(32, 32, 0xFF0000));
    Quad mask(8, 8);
    // The mask is placed in the content's space and is not a child of the scene. It covers 4..12
    // on both axes, so (20, 20) lies on the content but outside the mask.
    mask.setPosition(4, 4);
    content->setMask(&mask);
    auto img = renderer->drawToImage(scene, {0, 0, 32, 32}, 1, BLACK);
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 6, 6, RED));
    EXPECT_TRUE(pixelNear(*img, 2, 2, BLACK));
    EXPECT_TRUE(pixelNear(*img, 20, 20, BLACK));
    // What follows the masked object is drawn whole again.
    Quad* after = scene.adopt(std::make_unique<Quad>(4, 4, 0x00FF00));
    // Placed outside the mask's area on purpose: if the mask were still in force for the next
    // object, this quad would not show.
    after->setPosition(20, 20);
    img = renderer->drawToImage(scene, {0, 0, 32, 32}, 1, BLACK);
    EXPECT_TRUE(pixelNear(*img, 21, 21, GREEN));
    EXPECT_TRUE(pixelNear(*img, 6, 6, RED));
}

TEST_F(RenderTest, FilteredObjectWithItsOwnMaskInsideAMaskedContainer) {
    // Passes its input through unchanged, so a wrong pixel comes from the handling of masks and
    // targets and not from the effect.
    struct Copy : FragmentFilter {
        std::string fragmentSource(int) const override {
            return "void main() { fragColor = texture(uTexture, vTexCoord); }";
        }
    };
    Sprite scene;
    Sprite* outer = scene.adopt(std::make_unique<Sprite>());
    Quad outerMask(32, 32);
    outer->setMask(&outerMask);
    Sprite* filtered = outer->adopt(std::make_unique<Sprite>());
    filtered->setFilter(std::make_shared<Copy>());
    Quad* inner = filtered->adopt(std::make_unique<Quad>(8, 8, 0xFF0000));
    // The inner quad covers 2..10 and its mask 2..6, since the mask moves with the quad. So (3, 3)
    // shows red, and (8, 8) is on the quad but masked away.
    inner->setPosition(2, 2);
    Quad innerMask(4, 4);
    inner->setMask(&innerMask);
    Quad* after = outer->adopt(std::make_unique<Quad>(16, 16, 0x00FF00));
    after->setPosition(12, 12);
    auto img = renderer->drawToImage(scene, {0, 0, 32, 32}, 1, BLACK);
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 3, 3, RED));
    EXPECT_TRUE(pixelNear(*img, 8, 8, BLACK)); // the inner mask held
    // The filter's pass onto the masked target leaves the outer mask as it was for what follows.
    EXPECT_TRUE(pixelNear(*img, 20, 20, GREEN));
}

TEST_F(RenderTest, ColourMatrixFilterLiftsBrightness) {
    Quad grey(16, 16, 0x404040);
    auto filter = std::make_shared<ColorMatrixFilter>();
    // The amount is a fraction of the full range, so 0.25 adds about 64 to a channel.
    filter->adjustBrightness(0.25);
    grey.setFilter(filter);
    auto img = renderer->drawToImage(grey, {0, 0, 16, 16}, 1, BLACK);
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 8, 8, 0x808080FF, 4)); // 0x40 + 0.25 * 255
    EXPECT_EQ(renderer->drawCalls(), 2);               // the object into its texture, then the pass
}

TEST_F(RenderTest, GlowFilterHaloesOutsideAndKeepsTheInside) {
    Sprite scene;
    Quad* q = scene.adopt(std::make_unique<Quad>(8, 8, 0x0000FF));
    // The quad covers 12..20 on both axes, so x 11 can get its colour from the glow alone, and (2,
    // 2) is too far away for the halo to reach.
    q->setPosition(12, 12);
    q->setFilter(std::make_shared<GlowFilter>(0xFFFFFF, 1, 2, 1));
    auto img = renderer->drawToImage(scene, {0, 0, 32, 32}, 1, BLACK);
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 16, 16, BLUE));
    uint32_t halo = img->pixel(11, 16); // one pixel outside the left edge
    EXPECT_GT((halo >> 24) & 0xFF, 40u);
    // A white glow lifts red and blue equally; blue leaking from the quad itself would lift blue
    // alone.
    EXPECT_EQ((halo >> 24) & 0xFF, (halo >> 8) & 0xFF); // white: grey over black
    EXPECT_TRUE(pixelNear(*img, 2, 2, BLACK));
}

TEST_F(RenderTest, FilterOfAMovedObjectCoversItsNewPlace) {
    // A custom pass: inverts colour. Drawn twice at different places, both times exactly over the object.
    struct Invert : FragmentFilter {
        // Colours are premultiplied, so inverting subtracts from the alpha and not from 1. Opaque
        // red (1, 0, 0, 1) becomes cyan (0, 1, 1, 1), while a transparent pixel stays at zero and
        // does not light up the area around the object.
        std::string fragmentSource(int) const override {
            return "void main() { vec4 c = texture(uTexture, vTexCoord); fragColor = vec4(c.a - c.rgb, c.a); "
                   "}";
        }
    };
    Sprite scene;
    Quad* q = scene.adopt(std::make_unique<Quad>(6, 6, 0xFF0000));
    q->setFilter(std::make_shared<Invert>());
    // The quad and its filter are kept between the draws, so a region remembered from the first
    // place would show at the second. At x = 3 the quad covers 3..9: 4 and 8 are inside, 2 and 9
    // outside.
    for (double x : {3.0, 17.0}) {
        q->setPosition(x, 5);
        auto img = renderer->drawToImage(scene, {0, 0, 32, 16}, 1, BLACK);
        ASSERT_TRUE(img);
        EXPECT_TRUE(pixelNear(*img, int(x) + 1, 6, 0x00FFFFFF));
        EXPECT_TRUE(pixelNear(*img, int(x) + 5, 10, 0x00FFFFFF));
        EXPECT_TRUE(pixelNear(*img, int(x) + 6, 6, BLACK));
        EXPECT_TRUE(pixelNear(*img, int(x) - 1, 6, BLACK));
    }
}

TEST_F(RenderTest, AFiltersPassesAreReadOnceByEachRendererAndNotEveryFrame) {
    // Counts how often the source of each pass is asked for, which stands for how often it is
    // compiled. The counters are mutable because fragmentSource is const.
    struct Counting : FragmentFilter {
        int numPasses() const override { return 2; }
        std::string fragmentSource(int pass) const override {
            ++reads[pass];
            return "void main() { fragColor = texture(uTexture, vTexCoord); }";
        }
        mutable int reads[2] = {0, 0};
    };
    auto filter = std::make_shared<Counting>();
    Quad q(8, 8, 0xFF0000);
    q.setFilter(filter);
    // Three frames with one renderer must read each pass once; reading again in later frames would
    // mean compiling shaders while drawing.
    for (int frame = 0; frame < 3; ++frame) {
        auto img = renderer->drawToImage(q, {0, 0, 8, 8});
        ASSERT_TRUE(img);
        EXPECT_TRUE(pixelNear(*img, 4, 4, RED));
    }
    EXPECT_EQ(filter->reads[0], 1);
    EXPECT_EQ(filter->reads[1], 1);
    // Another renderer compiles its own.
    Renderer other;
    // A second renderer has to be initialised before it can draw. It reads the sources again
    // instead of using the program of the first.
    ASSERT_TRUE(other.init());
    auto img = other.drawToImage(q, {0, 0, 8, 8});
    ASSERT_TRUE(img);
    EXPECT_TRUE(pixelNear(*img, 4, 4, RED));
    EXPECT_EQ(filter->reads[0], 2);
    renderer->drawToImage(q, {0, 0, 8, 8});
    // Going back to the first renderer costs another read, 3 in all, so drawing one filter by
    // turns with two renderers compiles it at every switch.
    EXPECT_EQ(filter->reads[0], 3) << "the filter remembers the last renderer only";
}

TEST_F(RenderTest, BrokenFilterShaderDrawsTheObjectUnfiltered) {
    struct Broken : FragmentFilter {
        std::string fragmentSource(int) const override { return "void main() { this is not glsl }"; }
    };
    Quad q(8, 8, 0x00FF00);
    q.setFilter(std::make_shared<Broken>());
    // The capture has to exist before the draw, because the error is logged when the shader is
    // compiled there.
    LogCapture log;
    auto img = renderer->drawToImage(q, {0, 0, 8, 8});
    ASSERT_TRUE(img);
    // A filter that fails to compile costs the effect and not the object, which shows in its own
    // colour.
    EXPECT_TRUE(pixelNear(*img, 4, 4, GREEN));
    EXPECT_TRUE(log.contains("[Renderer.filterProgram]"));
}

TEST_F(RenderTest, RenderFrameDrawsToTheWindowAtStageScale) {
    Sprite root;
    Quad* q = root.adopt(std::make_unique<Quad>(4, 4, 0xFF0000));
    // The scale of the root also applies to the child's position: the 4 × 4 quad at (10, 10)
    // covers 20..28 in window pixels.
    root.setScale(2);
    q->setPosition(10, 10);
    renderer->renderFrame(root, 64, 64, 0x000000FF);
    auto img = readWindow(64, 64);
    EXPECT_TRUE(pixelNear(img, 21, 21, RED));
    EXPECT_TRUE(pixelNear(img, 27, 27, RED));
    EXPECT_TRUE(pixelNear(img, 29, 29, BLACK));
    // Row 42 mirrors row 21 in a window 64 high (63 - 21), so an upside-down frame would show red
    // here.
    EXPECT_TRUE(pixelNear(img, 21, 42, BLACK)); // y grows downward on the window too
    // Without a clear colour the frame draws over what is there.
    Sprite over;
    over.adopt(std::make_unique<Quad>(4, 4, 0x00FF00));
    // The green quad at the origin does not touch the red one, so red still being there proves
    // that the window was not cleared.
    renderer->renderFrame(over, 64, 64, std::nullopt);
    img = readWindow(64, 64);
    EXPECT_TRUE(pixelNear(img, 1, 1, GREEN));
    EXPECT_TRUE(pixelNear(img, 21, 21, RED));
}

TEST_F(RenderTest, GpuLayerDrawsBothLayersEveryRuntimeFrame) {
    // The layers are reached through static functions and so outlive a single test; the layer is
    // started before anything is added and stopped again at the end, which also empties the root.
    ASSERT_TRUE(GpuLayer::start());
    GpuLayer::root().adopt(std::make_unique<Quad>(8, 8, 0xFF0000));
    GpuLayer::overlay().adopt(std::make_unique<Quad>(4, 4, 0x00FF00));
    // One step of the runtime draws the frame; nothing here calls a renderer directly.
    Runtime::step();
    EXPECT_EQ(GpuLayer::drawCalls(), 2); // one per layer
    GpuLayer::stop();
    EXPECT_EQ(GpuLayer::root().numChildren(), 0);
    Runtime::step(); // stopped: nothing draws and nothing breaks
    EXPECT_FALSE(GpuLayer::started());
}

TEST_F(RenderTest, VerticesOfFramesLongerThanTheVertexBufferLandWhereTheyWereSent) {
    // 120 runs of 1000 quads, the runs alternating between two atlases, each run on its own 4 × 4 cell:
    // a frame sends far more vertices than the renderer's buffer holds at once, so its storage is renewed
    // within the frame, and a run drawn from the wrong vertices shows up in another run's cell.
    auto a = colourAtlas(ConcreteTexture::fromImage(colourCells()));
    auto b = colourAtlas(ConcreteTexture::fromImage(colourCells()));
    Sprite root;
    constexpr int RUNS = 120, PER_RUN = 1000, COLUMNS = 12;
    for (int run = 0; run < RUNS; ++run) {
        auto batch = std::make_unique<MeshBatch>();
        // Odd runs are green from b, even runs come from a and are blue when divisible by 3,
        // otherwise red: run 2 is red, 3 green, 6 blue. The texture thus changes at every run, and
        // no two of them merge.
        Image cell(run % 2 ? b->getTexture("green") : a->getTexture(run % 3 ? "red" : "blue"));
        // Halves the 8 × 8 cell to the 4 × 4 of the grid. All quads of a run lie on top of each
        // other, so their number loads the vertex buffer without changing the picture.
        cell.setScale(0.5);
        for (int i = 0; i < PER_RUN; ++i)
            batch->addQuad(cell);
        // Evaluated from left to right, as (run % 12) * 4 and (run / 12) * 4: run 13 goes to (4,
        // 4). The grid of 12 columns and 10 rows fills a window of 48 × 40.
        batch->setPosition(run % COLUMNS * 4, run / COLUMNS * 4);
        root.adopt(std::move(batch));
    }
    // Later frames start with a buffer already used by the one before, so the check is repeated.
    for (int frame = 0; frame < 3; ++frame) {
        renderer->renderFrame(root, COLUMNS * 4, RUNS / COLUMNS * 4);
        EXPECT_EQ(renderer->quadsDrawn(), size_t(RUNS * PER_RUN));
        auto img = readWindow(COLUMNS * 4, RUNS / COLUMNS * 4);
        for (int run = 0; run < RUNS; ++run) {
            const uint32_t want = run % 2 ? GREEN : (run % 3 ? RED : BLUE);
            // Samples the middle of the 4 × 4 cell, away from its neighbours.
            EXPECT_TRUE(pixelNear(img, run % COLUMNS * 4 + 2, run / COLUMNS * 4 + 2, want))
                << "run " << run << " of frame " << frame;
        }
    }
}
