/*
 * Boots BareGame under AppHarness and checks what start-up leaves behind: the order of the logged
 * steps, the place and scale of the two layers, the drawn pixels, a screen's loaded images and the
 * switch of the animation clock with focus. Each test builds its own harness, prepares files or
 * options, boots, and then runs frames, because the set-up goes on in the frames after boot() and
 * not inside it. The development flag is the exception and is read straight after boot.
 */
#include "../../app/gloomwick/BareGame.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/assets/LoadedImage.h"
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The position of each line in the log, or -1.
std::vector<int> positions(const std::vector<std::string>& log, const std::vector<std::string>& wanted) {
    // The result runs parallel to wanted, and find stops at the first match, so a repeated line
    // counts by its earliest place. A log of {a, b, c} asked for {c, x} gives {2, -1}.
    std::vector<int> out;
    for (const auto& w : wanted) {
        auto it = std::find(log.begin(), log.end(), w);
        out.push_back(it == log.end() ? -1 : static_cast<int>(it - log.begin()));
    }
    return out;
}

// These are compared as whole strings, and their order here is the order demanded of the log.
// Other lines may stand between them.
const std::vector<std::string> START_UP = {"[GameBase.init] complete",
                                           "[GameBase.setupAPI] complete",
                                           "[GpuGameBase.setupGraphics] start",
                                           "[GpuGameBase.onGpuRootCreated] complete",
                                           "[GameBase.setupControls] complete",
                                           "[GameBase.setupAssets] complete",
                                           "[GameBase.setupAudio] complete",
                                           "[GameBase.setupScreenManager] complete",
                                           "[BareGame.setupScreenManager] complete"};

void expectInOrder(const std::vector<std::string>& log) {
    auto at = positions(log, START_UP);
    for (std::size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(START_UP[i]);
        // A missing line has to stop the loop: its -1 would let the comparison for the following
        // line pass wherever that line stood.
        ASSERT_GE(at[i], 0);
        if (i > 0) {
            EXPECT_GT(at[i], at[i - 1]);
        }
    }
}
} // namespace

TEST(BareGameBoot, RunsTheSevenStepsOnTheFirstFrameAndShowsItsScreen) {
    AppHarness harness;
    ASSERT_TRUE(harness.ready());
    auto& game = harness.boot<BareGame>(false);
    // The graphics step waits for the stage's first size, which the runtime reports with the first frame.
    EXPECT_EQ(harness.currentScreen(), nullptr);
    harness.frames(3);
    expectInOrder(harness.log().lines());
    ASSERT_EQ(harness.screenStack().size(), 1u);
    EXPECT_TRUE(harness.currentScreen()->isRunning);
    EXPECT_EQ(GameBase::base, &game);

    // Both layers sit at the stage centre with the design scale.
    EXPECT_EQ(game.x(), 640);
    EXPECT_EQ(game.y(), 360);
    ASSERT_NE(game.gpuRoot(), nullptr);
    EXPECT_EQ(game.gpuRoot()->x(), 640);

    harness.resize(1920, 1080);
    harness.frame();
    // The first size put the centre at (640, 360), so the design is 1280 by 720, and 1920 / 1280 =
    // 1080 / 720 = 1.5.
    EXPECT_EQ(game.scaleX(), 1.5);
    EXPECT_EQ(game.gpuRoot()->scaleX(), 1.5);
    EXPECT_EQ(game.gpuViewPort(), (gw::Rectangle{0, 0, 1920, 1080}));
}

TEST(BareGameBoot, TheDevMarkerFileMarksADevelopmentEnvironment) {
    for (bool marked : {false, true}) {
        AppHarness harness;
        // The marker is written before boot() because the flag is read without running a frame.
        // The file is empty, so its presence alone decides.
        if (marked) harness.writeAppFile("dev.txt", "");
        EXPECT_EQ(harness.boot<BareGame>(false).isDevEnvironment, marked);
    }
}

TEST(BareGameBoot, TheFrameShowsTheScreenOverTheWholeStage) {
    AppHarness::Options small;
    small.width = 640;
    small.height = 360;
    AppHarness harness(small);
    ASSERT_TRUE(harness.ready());
    harness.boot<BareGame>(false);
    harness.frames(2);
    auto image = harness.capture();
    ASSERT_TRUE(image) << "no GL renderer";
    ASSERT_EQ(image->width, 640);
    ASSERT_EQ(image->height, 360);
    // Captured pixels are RGBA with the alpha in the low byte, so the RGB colour moves up eight
    // bits and gets a full alpha: 0x336699 would become 0x336699FF.
    const uint32_t sky = (BlankScreen::SKY << 8) | 0xFF;
    for (auto [x, y] : {std::pair{0, 0}, {639, 359}, {320, 180}})
        EXPECT_EQ(image->pixel(x, y), sky);

    // The overlay layer is drawn above the GPU layer, in design units about the stage centre (scale 0.5
    // here).
    gw::Quad badge(100, 100, 0xFF0000);
    harness.app()->screenManager()->display.addToOverlay(&badge);
    harness.frame();
    image = harness.capture();
    ASSERT_TRUE(image);
    // At scale 0.5 the 100-unit badge covers 50 pixels from the centre (320, 180), up to (370,
    // 230). The first point lies inside, the other two just past its opposite corners.
    EXPECT_EQ(image->pixel(330, 190), 0xFF0000FFu);
    EXPECT_EQ(image->pixel(371, 231), sky);
    EXPECT_EQ(image->pixel(319, 179), sky);

    const char* build = std::getenv("GLOOMWICK_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(harness.capturePng(std::filesystem::path(build) / "test-output" / "bare-game.png"));
}

namespace {
// A screen with one image to load before it enters.
class PictureScreen : public AbstractScreen {
public:
    PictureScreen() {
        shouldLoad = true;
        // The second image is not written by the test, so its load fails; the screen must enter
        // all the same.
        _assetsToLoad = {{"logo", "screens/logo.png"}, {"gone", "screens/missing.png"}};
    }
    const LoadedAssets& loaded() const { return _assetsLoaders; }
};
} // namespace

TEST(BareGameBoot, AScreensImagesComeThroughTheAssetServiceBeforeItEnters) {
    AppHarness harness;
    gw::RgbaImage logo(4, 2);
    logo.setPixel(0, 0, 0x336699FF);
    auto png = gw::encodePng(logo);
    ASSERT_TRUE(png);
    harness.writeAppFile("assets/screens/logo.png", std::string(png->begin(), png->end()));
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
    auto& game = harness.boot<BareGame>(false);
    harness.frame();

    auto screen = std::make_unique<PictureScreen>();
    // The raw pointer is kept because the move below hands ownership to the screen manager.
    PictureScreen* s = screen.get();
    game.screenManager()->replaceScreen(std::move(screen));
    ASSERT_TRUE(harness.runUntil([&] { return s->isRunning; }, 300));
    ASSERT_TRUE(s->loaded().at("logo"));
    EXPECT_EQ(s->loaded().at("logo")->image.pixel(0, 0), 0x336699FFu);
    // at() throws for an absent key, so the failed image must still have an entry, holding null.
    EXPECT_EQ(s->loaded().at("gone"), nullptr);
}

TEST(BareGameBoot, FocusChangesSwitchTheAnimationClock) {
    AppHarness harness;
    harness.boot<BareGame>(false);
    harness.frame();
    harness.setActive(false);
    EXPECT_FALSE(KavuPlayerController::enabled);
    harness.setActive(true);
    EXPECT_TRUE(KavuPlayerController::enabled);
}
