/*
 * Renders a vector clip in two ways and compares the pictures. One way exports it, packs the
 * images into an atlas, writes that to disk, loads it as a texture and lets a player draw it. The
 * other draws the source clip straight onto a surface. Each stage feeds the next, so a mistake in
 * a matrix, a pivot, the packing or the loading shows up as differing pixels. The fixture gives
 * the asset and texture managers a temporary directory, and the files must be written there before
 * the atlas is loaded.
 */
#include "content/atlas/AtlasPacker.h"
#include "fakes/OffscreenGlTest.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/export/KavuExporter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/texture/TextureManager.h"
#include "harness/Waits.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Renderer.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/Builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace gw::vector;
namespace fs = std::filesystem;

namespace {

// Premultiplied channels of a straight RGBA pixel.
std::array<int, 4> premultiplied(const uint8_t* p) {
    // Weighting by alpha makes invisible colour differences vanish: a channel of 200 at alpha 51
    // becomes 40, and at alpha 0 any colour becomes 0.
    return {p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255, p[3]};
}

// Two measures are kept because each misses something: the mean hides a small misplaced piece
// among many equal pixels, and the share of far pixels hides a slight drift over the whole
// picture.
struct Difference {
    double mean = 0;     // per channel, 0..255
    double farShare = 0; // pixels with a channel more than 48 apart
};

// The image a sets the number of pixels, so b must hold at least as many bytes in the same RGBA
// order, and a must not be empty because its pixel count is the divisor.
Difference compare(const gw::RgbaImage& a, const std::vector<uint8_t>& b) {
    Difference d;
    size_t n = a.pixels.size() / 4, far = 0;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        auto pa = premultiplied(&a.pixels[i * 4]), pb = premultiplied(&b[i * 4]);
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            sum += std::abs(pa[c] - pb[c]);
            worst = std::max(worst, std::abs(pa[c] - pb[c]));
        }
        // A pixel counts once, by its worst channel, however many of its channels are off.
        far += worst > 48;
    }
    d.mean = sum / (n * 4.0);
    d.farShare = double(far) / n;
    return d;
}

// A clip of two frames with gradients, outlines, text, a glow, a shape shown twice at two sizes, a nested
// clip that turns and a persisting child that moves.
std::shared_ptr<MovieClip> sampleClip() {
    auto root = clip(2);
    auto back = shape();
    back->roundRect(0, 0, 180, 110, 12)
        .fill(Paint::linear(0, 0, 0, 110, {{0, 0x1c2158}, {1, 0x3a2c74}}))
        .stroke(0x0a0818, 3);
    root->add(back, "back").at(10, 10);

    auto moon = shape();
    moon->circle(0, 0, 14).fill(0xf4f0d8).stroke(0x0a0818, 2.5);
    root->add(moon, "moon").at(40, 40);
    // The clone looks the same as the small moon, so the export can draw one image at scale 1.6
    // and shrink it for the other.
    root->add(moon->clone(), "bigMoon").at(150, 50).scale(1.6);

    auto spin = clip(2);
    auto bar = shape();
    // The bar is centred on the origin, so the turn at frame 2 spins it in place. A wrong pivot
    // would move it visibly.
    bar->rect(-16, -4, 32, 8).fill(0x7ff4ff).stroke(0x0a0818, 2);
    spin->add(bar, "bar").keyAt(2).rotate(90);
    root->add(spin, "spin").at(95, 70);

    auto label = text("Boo", 18, Font::SansBold);
    label->fill(0xffd166).outline(0x0a0818, 2);
    root->add(label, "label").at(20, 80).keyAt(2).at(28, 82);

    auto wisp = shape();
    wisp->ellipse(0, 0, 10, 6).fill(0xdcfcff);
    root->add(wisp, "wisp").at(120, 30).glow(0x7ff4ff, 6);
    return root;
}

// Points the asset and texture managers at files made by the test itself, and clears both before
// and after so that nothing loaded carries over.
class KavuExportRenderTest : public OffscreenGlTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("kavu-export-render-" + std::to_string(::getpid()));
        gw::Files::setAppDir(dir);
        AssetManager::reset();
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("xml", "xml/");
        AssetManager::addAssetTypeSource("png", "png-and/");
        TextureManager::reset();
    }
    void TearDown() override {
        TextureManager::reset();
        AssetManager::reset();
        gw::Files::setAppDir({});
        fs::remove_all(dir);
    }
    void write(const gw::content::AssetFile& f) {
        fs::path p = dir / "assets" / f.path;
        // Asset paths contain folders, which have to exist before the stream can open the file.
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and complete before anything loads it.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
    }

    fs::path dir;
};

} // namespace

TEST_F(KavuExportRenderTest, AConvertedClipPlayedFromItsAtlasLooksLikeTheVectorClip) {
    auto source = sampleClip();
    KavuExporter::ImageLibrary library;
    std::shared_ptr<KavuClip> clip = KavuExporter::exportMovieClip(source, library);
    ASSERT_TRUE(clip);
    std::vector<gw::RgbaImage> images;
    // The order must be kept, since a layer finds its image by its index in the library.
    for (const KavuImage& img : library)
        images.push_back(img.image);
    auto parts = gw::content::packAtlas(gw::content::libraryImages(images), "sample");
    ASSERT_TRUE(parts);
    for (const auto& f : gw::content::atlasFiles(*parts, "kavu/sample", gw::content::TextureFormats::Png))
        write(f);

    TextureManager::addAtlas("sample", "kavu/sample", {"i"});
    bool loaded = false;
    TextureManager::loadAtlas("sample", [&](bool ok) { loaded = ok; });
    // PNG textures decode on another thread and arrive between frames.
    ASSERT_TRUE(drainUntil([&] { return loaded; }));

    KavuPlayer player(clip, "sample", "i");
    // The same 200 by 130 size is used for the surface below, so both pixel arrays line up.
    const gw::Rectangle area{0, 0, 200, 130};
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        player.gotoAndStop(frame);
        // The nested clip has a playhead of its own, which a goto on the root does not move. Both
        // versions therefore set spin separately.
        player.gotoAndStop(frame, "spin");
        player.render();
        auto played = renderer->drawToImage(*player.graphic, area);
        ASSERT_TRUE(played);

        source->gotoAndStop(frame);
        static_cast<MovieClip*>(source->childByName("spin"))->gotoAndStop(frame);
        auto drawn = Surface::create(200, 130);
        drawn->draw(*source, Matrix(), source->colorTransform());
        Difference d = compare(*played, drawn->rgba());
        EXPECT_LT(d.mean, 1.0);
        // The picture has 26000 pixels, so fewer than 130 may be far apart. That leaves room for
        // smoothing along edges but not for a missing or shifted part.
        EXPECT_LT(d.farShare, 0.005);
        // The expectations above do not end the test, so both pictures of a differing frame can
        // still be saved for viewing side by side.
        if (HasFailure()) {
            auto png = gw::encodePng(*played);
            // Beside the other test pictures of this build, not in a folder that other runs share.
            const fs::path out = fs::path(std::getenv("GLOOMWICK_BUILD_DIR")) / "test-output";
            fs::create_directories(out);
            std::ofstream(out / ("kavu-export-played" + std::to_string(frame) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png->data()), png->size());
            drawn->savePng((out / ("kavu-export-drawn" + std::to_string(frame) + ".png")).string());
        }
    }
    player.destroy();
}
