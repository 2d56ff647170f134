/*
 * Boots an application on the test harness and pushes a screen that has atlases to load, to see
 * the loading graphic appear, animate and go. ClipsGame supplies the asset folders and the
 * animation clock switch, while AtlasScreen queues the atlases and says which graphic to show
 * meanwhile. Each test keeps a raw pointer to the screen, because ownership moves to the screen
 * manager on the push, and then steps frames until isRunning turns true.
 */
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/base/GpuGameBase.h"
#include "framework/kavu/clips/LoadingScreenClip.h"
#include "framework/kavu/data/KavuFormatter.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/GpuScreen.h"
#include "framework/screens/LoadFailedMessage.h"
#include "framework/screens/ScreenManager.h"
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path buildDir() {
    return std::getenv("GLOOMWICK_BUILD_DIR");
}

// The GPU application base reading the desktop asset folders.
class ClipsGame : public GpuGameBase {
public:
    ClipsGame() : GpuGameBase(1280, 720, 80000, 80000, false, false) {}

protected:
    void init() override {
        // Registered before the base starts up, so that the clip classes are known by the time the
        // base or a screen reads a clip.
        KavuFormatter::registerClasses();
        GpuGameBase::init();
    }
    void setupAssets() override {
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        AssetManager::addAssetTypeSource("amf", "amf/");
        AssetManager::addAssetTypeSource("atf", "atf-dsk/");
        AssetManager::addAssetTypeSource("xml", "xml/");
        GpuGameBase::setupAssets();
    }
    void setAnimationClockEnabled(bool enabled) override {
        KavuPlayerController::enabled = enabled;
        if (enabled) KavuPlayerController::resetTime();
    }
};

// A screen that loads atlases behind the loading graphic (one file under several names, for a load of several
// frames, and one atlas that does not exist), with a film of its own that must wait until it enters.
class AtlasScreen : public GpuScreen {
public:
    explicit AtlasScreen(int atlases) : _atlases(atlases) {
        shouldLoad = true;
        loadGraphicClass = [] { return std::make_unique<LoadingScreenClip>(); };
        film = std::make_unique<KavuPlayer>(std::string(LoadingScreenClip::FILENAME) + ".amf");
    }
    void load() override {
        // The names differ but the file is the same, so the queue grows without more assets. With
        // 0 atlases only the missing one below is queued.
        for (int i = 0; i < _atlases; ++i) {
            std::string name = "keys" + std::to_string(i);
            addAtlasToAdd(name, "framework/keyIcons/keyIcons", {"i"});
            addAtlasToLoad(name);
        }
        addAtlasToAdd("gone", "screens/gone/gone");
        addAtlasToLoad("gone");
        GpuScreen::load();
    }
    LoadingScreenClip* loadingGraphic() const {
        // Null once the screen holds no overlay, as a dynamic_cast of null gives null.
        return dynamic_cast<LoadingScreenClip*>(loadGraphicOverlay.get());
    }

    std::unique_ptr<KavuPlayer> film;

private:
    int _atlases;
};

// Channels of a pixel of a captured frame.
int brightness(uint32_t rgba) {
    // Red, green and blue are added and alpha, the lowest byte, is left out: 0xFF8000FF gives 255
    // + 128 + 0 = 383, in a range of 0 to 765.
    return static_cast<int>((rgba >> 24) + ((rgba >> 16) & 0xFF) + ((rgba >> 8) & 0xFF));
}

} // namespace

TEST(LoadingGraphicApp, TheLoadingGraphicPlaysOnTheOverlayWhileTheScreensAtlasesLoad) {
    AppHarness::Options options;
    options.appDir = buildDir() / "app";
    AppHarness harness(options);
    ASSERT_TRUE(harness.ready());
    auto& game = harness.boot<ClipsGame>();
    harness.frames(2);
    ASSERT_NE(game.screenManager(), nullptr);
    std::vector<gw::DisplayObject*> added;
    // Connected before the push, so the graphic is the first object recorded.
    auto watch =
        game.screenManager()->display.onAddToOverlay.add([&](gw::DisplayObject* o) { added.push_back(o); });

    auto screen = std::make_unique<AtlasScreen>(6);
    AtlasScreen* s = screen.get();
    game.screenManager()->pushScreen(std::move(screen));
    LoadingScreenClip* graphic = s->loadingGraphic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(added, std::vector<gw::DisplayObject*>{graphic});
    EXPECT_EQ(graphic->parent(), &game) << "the application's sprite is the overlay layer";
    ASSERT_TRUE(graphic->hasImages());
    EXPECT_FALSE(s->isRunning);

    int loadingFrames = 0;
    // The bound turns a screen that never enters into a failure instead of a hang.
    while (!s->isRunning && loadingFrames < 600) {
        harness.frame();
        ++loadingFrames;
        if (loadingFrames == 4) {
            EXPECT_TRUE(harness.capturePng(buildDir() / "test-output" / "loading-graphic.png"));
            auto image = harness.capture();
            ASSERT_TRUE(image);
            // The moonlit disc a little above the middle of the stage, and "Loading" below it.
            EXPECT_GT(brightness(image->pixel(640, 314)), 60);
            EXPECT_GT(brightness(image->pixel(640, 300)), brightness(image->pixel(40, 40)) + 40);
        }
    }
    ASSERT_TRUE(s->isRunning) << "a missing atlas does not hold the screen back";
    // The picture is checked on frame 4, so a lower count would mean that the check was skipped or
    // that the load ended right on it.
    EXPECT_GE(loadingFrames, 5);
    EXPECT_EQ(s->loadingGraphic(), nullptr);
    EXPECT_EQ(game.getChildIndex(graphic), -1) << "the graphic has left the overlay";
    EXPECT_EQ(s->film->getCurrentFrame(), 1) << "the loading screen's own players waited";

    // In its place the framework's message names what the screen could not load.
    ASSERT_EQ(added.size(), 2u);
    auto* message = dynamic_cast<LoadFailedMessage*>(added[1]);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->parent(), &game);
    EXPECT_NE(message->text().find("screens/gone/gone"), std::string::npos);
}

TEST(LoadingGraphicApp, TheLoopMovesFromFrameToFrameDuringALongLoad) {
    AppHarness::Options options;
    options.appDir = buildDir() / "app";
    AppHarness harness(options);
    auto& game = harness.boot<ClipsGame>();
    harness.frames(2);
    auto screen = std::make_unique<AtlasScreen>(12);
    AtlasScreen* s = screen.get();
    game.screenManager()->pushScreen(std::move(screen));
    ASSERT_NE(s->loadingGraphic(), nullptr);
    std::vector<int> seen;
    while (!s->isRunning && seen.size() < 600) {
        // Read before the frame is stepped: the step may let the screen enter, and then there is
        // no graphic to ask. N readings thus span N - 1 frames.
        seen.push_back(s->loadingGraphic()->player()->getCurrentFrame());
        harness.frame();
    }
    ASSERT_GE(seen.size(), 10u);
    // Thirty frames a second on a stage of sixty: never more than one step in a stage frame, and as many
    // steps in all as the time gives.
    int steps = 0;
    for (size_t i = 1; i < seen.size(); ++i) {
        // The loop has 48 frames, so going from 48 to 1 counts as (1 - 48 + 48) % 48 = 1, while a
        // step back from 5 to 4 gives 47 and fails.
        int step = (seen[i] - seen[i - 1] + 48) % 48;
        EXPECT_LE(step, 1) << i;
        steps += step;
    }
    // A stage frame lasts half a clip frame: 21 readings span 20 stage frames, which make 10
    // steps, give or take one for where the first reading fell.
    EXPECT_NEAR(steps, (seen.size() - 1) * (1000.0 / 60) / (1000.0 / 30), 1);
}

TEST(LoadingGraphicApp, WithoutItsFilesTheGraphicLogsOnceAndTheScreenStillEnters) {
    AppHarness harness;
    auto& game = harness.boot<ClipsGame>();
    harness.frames(2);
    auto screen = std::make_unique<AtlasScreen>(0);
    AtlasScreen* s = screen.get();
    // Counted after the screen is built, since its film opens the same clip file and whatever that
    // logs must not count against the graphic.
    size_t before = harness.log().lines().size();
    game.screenManager()->pushScreen(std::move(screen));
    ASSERT_TRUE(harness.runUntil([&] { return s->isRunning; }, 60));
    int graphicLines = 0;
    for (size_t i = before; i < harness.log().lines().size(); ++i)
        graphicLines += harness.log().lines()[i].find("loadingScreen") != std::string::npos;
    EXPECT_EQ(graphicLines, 1);
}
