/*
 * Exports small vector clips built in code and checks the data that comes out: timelines, frame
 * slots, layers, path names and the drawn images. An export fills an image library passed in by
 * the caller and returns a clip whose layers point by index into that library or into the clip's
 * own timeline library. Child timelines are stored before the timelines that hold them. The scale
 * tests share one rule: the scale an image was drawn at and the scale of its layer matrix must
 * together give the authored size. Failure shows as a null result.
 */
#include "framework/kavu/export/KavuExporter.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/maths/MatrixUtils.h"
#include "platform/runtime/Log.h"
#include "platform/vector/Builders.h"

#include <gtest/gtest.h>

using namespace gw::vector;

namespace {

// The outline is centred on the edge, so it adds 1 unit on each side: a square of side 20 covers
// 22 units. Calls with the same side and colour give separate shapes that look identical, which
// the image sharing tests rely on.
std::shared_ptr<Shape> square(double side, uint32_t rgb = 0x6a5acd) {
    auto s = shape();
    s->rect(0, 0, side, side).fill(rgb).stroke(0x0d0b1e, 2);
    return s;
}

// The reference points into the clip, so the clip must outlive it. The checked at() turns a bad
// library id into an exception instead of a stray read.
const KavuTimeline& rootTimeline(const KavuClip& clip) {
    return *clip.timelineLibrary.at(clip.root->libraryID);
}
// Frame numbers index the slots directly, starting at 1. The range is checked but an empty slot is
// not, so f must name a frame that was converted.
const KavuFrame& frameOf(const KavuTimeline& tl, int f) {
    return *tl.frames.at(f);
}

} // namespace

TEST(KavuExporter, ItsProgressAndTextLinesAreDebugDetailOutOfTheLog) {
    auto root = clip(2);
    root->add(text("Boo"), "label");
    root->add(square(10), "dot").frame(2);
    KavuExporter::ImageLibrary library;
    gw::LogCapture log;
    // Standard error is captured beside the log, since the lines must reach the log capture and
    // yet print nothing.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(KavuExporter::exportMovieClip(root, library));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(log.contains("KavuExporter.getTimeline : 2"));
    EXPECT_TRUE(log.contains("[KavuExporter.getImage] text: Boo"));
}

TEST(KavuExporter, GivesChildrenPathIdsBeforeTheirParentsAndKeepsInstancePathsOut) {
    auto inner = clip(2);
    inner->add(square(10), "dot");
    inner->add(square(12, 0xff0000), "myinstanceA").frame(2);
    auto root = clip(1);
    root->add(square(20), "back");
    root->add(inner, "inner").at(50, 0);
    root->add(square(8), "instance7");
    root->add(square(9), "Instance7");
    root->add(square(7)); // no name: an instance of its own

    KavuExporter::ImageLibrary library;
    auto exported = KavuExporter::exportMovieClip(root, library);
    ASSERT_TRUE(exported);
    const KavuClip& c = *exported;
    // A child's path comes before its parent's, so inner.dot precedes inner and the root's empty
    // path is last. The paths of myinstanceA, instance7 and the unnamed square are left out, while
    // Instance7 stays because case matters.
    EXPECT_EQ(c.pathLibrary, (std::vector<std::string>{"back", "inner.dot", "inner", "Instance7", ""}));
    ASSERT_EQ(c.timelineLibrary.size(), 2u);
    EXPECT_EQ(c.root->libraryID, 1);
    EXPECT_EQ(c.root->pathID, 4);
    // The export leaves this at -1, meaning not worked out yet.
    EXPECT_EQ(c.maxNonRef, -1);

    const KavuFrame& top = frameOf(rootTimeline(c), 1);
    ASSERT_EQ(top.layersNum, 5);
    EXPECT_EQ(top.layers[1]->type, KavuLayer::TIMELINE);
    EXPECT_EQ(top.layers[1]->pathID, 2);
    EXPECT_DOUBLE_EQ(top.layers[1]->matrix.tx, 50);
    EXPECT_FALSE(top.layers[2]->referencable);
    EXPECT_TRUE(top.layers[3]->referencable);
    EXPECT_FALSE(top.layers[4]->referencable);
    // Non-referencable ids count on their own: myinstanceA came first.
    const KavuFrame& second = frameOf(*c.timelineLibrary[0], 2);
    ASSERT_EQ(second.layersNum, 2);
    EXPECT_FALSE(second.layers[1]->referencable);
    EXPECT_EQ(second.layers[1]->pathID, 0);
    EXPECT_EQ(top.layers[2]->pathID, 1);
    EXPECT_EQ(top.layers[4]->pathID, 2);
    // Among the layers, Instance7 carries the highest path id, 3. The root's 4 belongs to the
    // clip's root and appears on no layer.
    EXPECT_EQ(KavuExporter::getMaxPathID(c), 3);
    // Four squares lie directly in the root, and the fuller second frame of inner shows two more
    // at once.
    EXPECT_EQ(rootTimeline(c).maxImages, 4 + 2);
}

TEST(KavuExporter, DrawsOneImageForIdenticalLooksAtTheirLargestScale) {
    auto root = clip(1);
    root->add(square(20), "small");
    root->add(square(20), "big").at(100, 0).scale(3);
    root->add(square(20, 0x00ff00), "other").at(0, 100);
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library);
    ASSERT_TRUE(c);
    ASSERT_EQ(library.size(), 2u);
    // The shared image is drawn for its largest use, so the big square stays sharp and the small
    // one is scaled down.
    EXPECT_DOUBLE_EQ(library[0].maxScaleX, 3);
    // 20 units and a 2 unit outline at scale 3, plus the 4 pixel edges.
    EXPECT_EQ(library[0].image.width, 66 + 8);
    // The raw picture stays at scale 1: 20 units and the 2 unit outline, plus 4 pixels of edge on
    // each side.
    EXPECT_EQ(library[0].raw.width, 22 + 8);
    const KavuFrame& f = frameOf(rootTimeline(*c), 1);
    EXPECT_EQ(f.layers[0]->libraryID, f.layers[1]->libraryID);
    // The image already holds scale 3, so the small square's matrix is 1 / 3 and the big one's is
    // 3 / 3.
    EXPECT_NEAR(MatrixUtils::getScaleX(f.layers[0]->matrix), 1.0 / 3, 1e-12);
    EXPECT_NEAR(MatrixUtils::getScaleX(f.layers[1]->matrix), 1, 1e-12);
    // The origin of the square lies one outline half-width and the edge inside the picture, at scale 3.
    EXPECT_NEAR(f.layers[0]->pivotX, 1 * 3 + 4, 1e-9);
    // The offset of the origin inside the picture goes into the pivot, so the matrix keeps the
    // authored position.
    EXPECT_DOUBLE_EQ(f.layers[1]->matrix.tx, 100);
}

TEST(KavuExporter, WithoutScaleOptimisationImagesStayAtTheExportScale) {
    auto root = clip(1);
    root->add(square(20), "big").scale(3);
    // Export scale 2, quality 0.5, and frames from 1 to the end, since an end frame of 0 means the
    // last one.
    KavuExportOptions options(2, 0.5, 1, 0, false, false);
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library, &options);
    ASSERT_TRUE(c);
    EXPECT_EQ(library[0].maxScaleX, 1);
    EXPECT_EQ(library[0].image.width, 22 + 8); // 22 units × quality 0.5 × scale 2
    // The matrix makes up for the quality but not for the export scale: 3 / 0.5 = 6. The exported
    // clip is therefore meant to appear at twice the authored size.
    EXPECT_NEAR(MatrixUtils::getScaleX(frameOf(rootTimeline(*c), 1).layers[0]->matrix), 3 / 0.5, 1e-12);
}

TEST(KavuExporter, LimitsAnImageSoThatItFitsATextureWithItsEdges) {
    auto root = clip(1);
    auto wide = shape();
    wide->rect(0, 0, 1000, 10).fill(0xffffff);
    // Only the x scale is raised. At scale 5 the picture would need 5000 pixels plus its edges, so
    // the drawing scale has to come down.
    root->add(wide, "wide").scale(5, 1);
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library);
    ASSERT_TRUE(c);
    const KavuImage& img = library[0];
    EXPECT_LE(img.image.width, KavuExporter::MAX_TEXTURE_SIDE);
    EXPECT_GE(img.image.width, 2000);
    // Taking off the two 4 pixel edges leaves the drawn width of the 1000 unit shape, which gives
    // the scale really used. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(img.maxScaleX, (img.image.width - 8) / 1000.0, 0.01);
    // The placement shrinks it back to 5 times its authored size.
    const KavuLayer& layer = *frameOf(rootTimeline(*c), 1).layers[0];
    EXPECT_NEAR(MatrixUtils::getScaleX(layer.matrix) * img.maxScaleX, 5, 1e-9);
}

TEST(KavuExporter, FlattensStillFramesIntoSharedImagesWithoutCountingANestedMatrixTwice) {
    auto inner = clip(3);
    inner->add(square(10), "a");
    // The second square is present in frame 2 only, so frames 1 and 3 look the same.
    inner->add(square(10, 0x00ff00), "b").at(20, 0).frames(2, 2);
    auto root = clip(1);
    root->add(inner, "inner").at(5, 5).scale(2);
    KavuExportOptions options;
    options.addFlattenLayers("inner");
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library, &options);
    ASSERT_TRUE(c);
    // Frames 1 and 3 look the same and share their image; frame 2 has its own.
    ASSERT_EQ(library.size(), 2u);
    const KavuTimeline& tl = *c->timelineLibrary[0];
    ASSERT_EQ(tl.framesNum, 3);
    EXPECT_EQ(frameOf(tl, 1).layers[0]->libraryID, frameOf(tl, 3).layers[0]->libraryID);
    EXPECT_NE(frameOf(tl, 1).layers[0]->libraryID, frameOf(tl, 2).layers[0]->libraryID);
    // A flattened frame stands for several children at once, so its layer has no name to be
    // reached by. For the same reason neither inner.a nor inner.b appears among the paths below.
    EXPECT_FALSE(frameOf(tl, 1).layers[0]->referencable);
    EXPECT_EQ(tl.maxImages, 1);
    EXPECT_DOUBLE_EQ(library[0].maxScaleX, 2); // shown at twice its size, not four times
    // Half size inside inner times the root's scale of 2 shows the image at one pixel per pixel.
    // Had the nested matrix been counted twice, the image would be drawn at 4 and this would be
    // 0.25.
    EXPECT_NEAR(MatrixUtils::getScaleX(frameOf(tl, 1).layers[0]->matrix), 0.5, 1e-12);
    EXPECT_EQ(c->pathLibrary, (std::vector<std::string>{"inner", ""}));
}

TEST(KavuExporter, StillChildClipsBecomeImagesUnlessBrokenApart) {
    auto still = clip(1);
    still->add(square(10), "part");
    auto kept = clip(1);
    kept->add(square(10), "part");
    auto root = clip(1);
    root->add(still, "still");
    root->add(kept, "kept");
    KavuExportOptions options;
    // The two clips are built alike, so this entry alone causes the difference between their
    // layers.
    options.addBreakApart("kept");
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library, &options);
    ASSERT_TRUE(c);
    const KavuFrame& f = frameOf(rootTimeline(*c), 1);
    EXPECT_EQ(f.layers[0]->type, KavuLayer::IMAGE);
    EXPECT_EQ(f.layers[1]->type, KavuLayer::TIMELINE);
    EXPECT_EQ(c->timelineLibrary[f.layers[1]->libraryID]->framesNum, 1);
    // A clip turned into an image loses its inner names, so there is no still.part. The kept one
    // still offers kept.part.
    EXPECT_EQ(c->pathLibrary, (std::vector<std::string>{"still", "kept.part", "kept", ""}));
}

TEST(KavuExporter, LabelsMapToTheirFirstFrameAndShiftsRotateTheSlots) {
    auto anim = clip(5);
    anim->addLabel(3, "lit");
    for (int f = 1; f <= 5; ++f)
        anim->add(square(4 + f), "f" + std::to_string(f)).frame(f);
    auto root = clip(8);
    root->add(anim, "anim");
    root->addLabel(3, "go");
    root->addLabel(7, "go");
    KavuExportOptions options;
    // With 5 frames and a shift of 2, frame f goes to slot (f - 1 + 2) % 5 + 1: frame 1 to slot 3,
    // frame 4 to slot 1 and frame 5 to slot 2.
    options.addFrameShift("anim", 2);
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library, &options);
    ASSERT_TRUE(c);
    EXPECT_EQ(rootTimeline(*c).frameLabels.at("go"), 3);
    const KavuTimeline& a = *c->timelineLibrary[0];
    EXPECT_EQ(a.frameLabels.at("lit"), 3); // labels keep the unshifted frames
    // Slot 0 is kept empty so that frame numbers can be used as indices.
    EXPECT_EQ(a.frames[0], nullptr);
    auto pathOf = [&](int slot) { return c->pathLibrary[a.frames[slot]->layers[0]->pathID]; };
    EXPECT_EQ(pathOf(3), "anim.f1");
    EXPECT_EQ(pathOf(1), "anim.f4");
    EXPECT_EQ(pathOf(2), "anim.f5");
}

TEST(KavuExporter, ConvertsOnlyTheFramesAskedForAndFailsPastTheLast) {
    auto root = clip(4);
    root->add(square(5), "s");
    KavuExportOptions options(1, 1, 2, 3);
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library, &options);
    ASSERT_TRUE(c);
    const KavuTimeline& tl = rootTimeline(*c);
    // All 4 frames have a slot besides slot 0. Frames outside the range stay null instead of
    // moving the others, so frame 2 is still found at index 2.
    EXPECT_EQ(tl.frames.size(), 5u);
    EXPECT_FALSE(tl.frames[1]);
    EXPECT_TRUE(tl.frames[2] && tl.frames[3]);
    EXPECT_FALSE(tl.frames[4]);

    // The clip has 4 frames and the end is set to 5. The export gives up and logs the reason
    // rather than cutting the range short.
    KavuExportOptions past(1, 1, 1, 5);
    gw::LogCapture log;
    EXPECT_FALSE(KavuExporter::exportMovieClip(root, library, &past));
    EXPECT_TRUE(log.contains("[KavuExporter.getTimeline]"));

    auto empty = clip(2);
    // A clip without children is not a failure: it exports, and its highest path id is reported as
    // 0.
    auto none = KavuExporter::exportMovieClip(empty, library);
    ASSERT_TRUE(none);
    EXPECT_EQ(KavuExporter::getMaxPathID(*none), 0);
    EXPECT_FALSE(KavuExporter::exportMovieClip(nullptr, library));
}

TEST(KavuExporter, AKeptInstanceKeepsTheImagesOfItsFirstFrame) {
    auto inner = clip(2);
    inner->add(square(10), "dot");
    inner->add(square(10, 0xff0000), "red").frame(2);
    auto root = clip(2);
    // The same child lives through both frames and grows to 4 times its size at frame 2.
    root->add(inner, "inner").keyAt(2).scale(4);
    KavuExporter::ImageLibrary library;
    auto c = KavuExporter::exportMovieClip(root, library);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->timelineLibrary.size(), 2u);
    // The image was drawn for frame 1, where the child is at scale 1. The second frame reuses the
    // timeline and its images, so the enlargement rests in the layer matrix alone.
    EXPECT_DOUBLE_EQ(library[0].maxScaleX, 1);
    const KavuTimeline& tl = rootTimeline(*c);
    EXPECT_EQ(tl.frames[1]->layers[0]->libraryID, tl.frames[2]->layers[0]->libraryID);
    EXPECT_NEAR(MatrixUtils::getScaleX(tl.frames[2]->layers[0]->matrix), 4, 1e-12);
}

TEST(KavuExporter, ExportImageGivesTheLayerAsDrawn) {
    auto s = square(10);
    KavuExporter::ImageLibrary library;
    auto layer = KavuExporter::exportImage(s.get(), library);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->type, KavuLayer::IMAGE);
    EXPECT_EQ(layer->pivotX, 0);
    EXPECT_EQ(library.size(), 1u);
    // A shape with nothing drawn in it gives no layer, just as a null object does.
    EXPECT_FALSE(KavuExporter::exportImage(shape().get(), library));
    EXPECT_FALSE(KavuExporter::exportImage(nullptr, library));
}

TEST(KavuExporter, DrawGraphicTrimsAndKeepsTheOriginOnTheEdgePixel) {
    auto s = shape();
    s->rect(10, 20, 30, 10).fill(0xffffff);
    // The bounds go in as the area to draw and come back as the area left after trimming, so the
    // checks below read the changed value.
    Rect bounds{0, 0, 60, 60};
    auto surface = KavuExporter::drawGraphic(*s, &bounds, 1, 2, 2, 4, true);
    ASSERT_TRUE(surface);
    // At scale 2 the 30 by 10 rectangle covers 60 by 20 pixels. Trimming keeps one transparent
    // pixel on each side, which is the + 2.
    EXPECT_EQ(surface->width(), 60 + 2);
    EXPECT_EQ(surface->height(), 20 + 2);
    // Pixel 4 + (10 - bounds.x) * 2 is where the rectangle starts.
    EXPECT_NEAR(4 + (10 - bounds.x) * 2, 1, 1e-9);
    EXPECT_EQ(surface->pixel(1, 1), 0xffffffffu);
    EXPECT_EQ(surface->pixel(0, 0), 0u);
}
