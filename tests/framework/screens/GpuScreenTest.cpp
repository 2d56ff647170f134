/*
 * Runs screens through a real ScreenManager and checks when their atlases are read, when the
 * screen enters and what is released when it is left. A test pushes a screen whose plan names
 * atlases written to a temporary folder, then steps frames by hand: clock, due timers, main queue,
 * manager update. Textures, assets, timers and clock are shared by the process, so the fixture
 * sets them up before a test and puts them back after it.
 */
#include "framework/screens/GpuScreen.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureData.h"
#include "framework/texture/TextureManager.h"
#include "platform/display/AtfFormat.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct AtlasPlan {
    std::string name;
    bool load = true;
    bool owned = true; // false: a shared atlas, kept for the whole run
};

// A screen that adds and loads the atlases of its plan, as the game's screens do in their load.
class AtlasScreen : public GpuScreen {
public:
    explicit AtlasScreen(std::vector<AtlasPlan> plan, std::vector<std::string> files = {})
        : _plan(std::move(plan)), _files(std::move(files)) {
        // Without this the manager would enter the screen without calling load, and the plan would
        // go unused.
        shouldLoad = true;
        loadGraphicClass = [] { return std::make_unique<gw::Quad>(10, 10, 0xFFFFFF); };
    }
    void load() override {
        for (const auto& a : _plan) {
            // A shared atlas that is already loaded is left alone, as it outlives the screen that
            // brought it in. An owned one is added again whatever its state.
            if (!a.owned && TextureManager::hasLoadedAtlas(a.name)) continue;
            addAtlasToAdd(a.name, "atlases/" + a.name, {"i"}, 1, a.owned);
            if (a.load) addAtlasToLoad(a.name, a.owned);
        }
        for (const auto& f : _files)
            addFileToRead(f);
        // The base load works on what was queued above, so it has to come last.
        GpuScreen::load();
    }

private:
    std::vector<AtlasPlan> _plan;
    std::vector<std::string> _files;
};

class GpuScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        _dir = fs::temp_directory_path() / ("gw-gpuscreen-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        gw::Files::setAppDir(_dir);
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        TextureManager::reset();
        gw::Timers::reset();
        gw::MainQueue::reset();
        gw::Clock::useManual(true);
        gw::Clock::reset();
        manager.display.startGpu(&gpu);
        manager.display.startOverlay(&overlay);
        for (const char* name : {"title", "options", "iris"})
            atlas(name, true);
        // Gets a description but no texture file, so it can be registered and still fail to load.
        atlas("broken", false);
    }
    void TearDown() override {
        TextureManager::reset();
        gw::Timers::reset();
        gw::MainQueue::reset();
        gw::Clock::useManual(false);
        gw::Files::setAppDir({});
        AssetManager::reset();
        fs::remove_all(_dir);
    }

    // An atlas description of two images; a texture file only when asked.
    void atlas(const std::string& name, bool withTexture) {
        fs::path base = _dir / "assets" / "atlases";
        fs::create_directories(base);
        // The two 8 x 8 images lie side by side and together fill the 16 x 8 texture written
        // below.
        std::string xml = "<TextureAtlas imagePath=\"x\"><SubTexture name=\"i0\" x=\"0\" y=\"0\" width=\"8\" "
                          "height=\"8\"/><SubTexture name=\"i1\" x=\"8\" y=\"0\" width=\"8\" height=\"8\"/>"
                          "</TextureAtlas>";
        ASSERT_TRUE(gw::Files::writeAtomic(base / (name + ".xml"), {xml.begin(), xml.end()}));
        if (withTexture) {
            ASSERT_TRUE(
                gw::Files::writeAtomic(base / (name + ".atf"), gw::atf::encode(gw::RgbaImage(16, 8), false)));
        }
    }
    // Frames of 20 ms until the current screen runs.
    bool runUntilEntered(int maxFrames = 50) {
        for (int i = 0; i < maxFrames; ++i) {
            // Looking before stepping means a screen that entered within the push costs no frame.
            // The default 50 frames make up to 1000 ms of manual time.
            if (manager.currentScreen && manager.currentScreen->isRunning) return true;
            // The clock has to move first, since runDue fires what is due at the new time.
            gw::Clock::advance(20);
            gw::Timers::runDue();
            gw::MainQueue::drain();
            manager.update();
        }
        // The last step may have let the screen in after the loop's last look.
        return manager.currentScreen && manager.currentScreen->isRunning;
    }

    fs::path _dir;
    gw::Sprite gpu, overlay;
    // Declared after the sprites it is given, so it is destroyed first, while the layers still
    // exist.
    ScreenManager manager;
};

} // namespace

TEST_F(GpuScreenTest, AtlasesLoadBehindTheLoadingGraphicBeforeTheScreenEnters) {
    auto screen = std::make_unique<AtlasScreen>(std::vector<AtlasPlan>{{"title"}, {"options", true, false}});
    // The manager takes the ownership below; this pointer only lets the test look at the screen
    // while the manager keeps it.
    AtlasScreen* s = screen.get();
    manager.pushScreen(std::move(screen));
    EXPECT_EQ(overlay.numChildren(), 1); // the loading graphic
    EXPECT_FALSE(s->graphic.touchable());
    ASSERT_TRUE(runUntilEntered());
    EXPECT_EQ(overlay.numChildren(), 0);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("title"));
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("options"));
    EXPECT_TRUE(s->graphic.touchable());
    EXPECT_EQ(s->graphic.parent(), &gpu);

    // Leaving releases what the screen owns; the shared atlas stays, and the next screen skips it.
    manager.replaceScreen(
        std::make_unique<AtlasScreen>(std::vector<AtlasPlan>{{"iris"}, {"options", true, false}}));
    // No frame has run since the replace, so the owned atlas is released within the call itself.
    EXPECT_EQ(TextureManager::getAtlas("title"), nullptr);
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("options"));
    ASSERT_TRUE(runUntilEntered());
    manager.replaceScreen(std::make_unique<AtlasScreen>(std::vector<AtlasPlan>{}));
    EXPECT_TRUE(TextureManager::hasLoadedAtlas("options"));
}

// What a screen could not load does not hold it back; the framework's message over it names what is missing
// until the screen is left.
TEST_F(GpuScreenTest, AScreenThatCannotLoadAllItNeedsStillEntersAndSaysWhat) {
    struct Case {
        std::vector<AtlasPlan> atlases;
        std::vector<std::string> files;
        // The exact text expected from loadFailure, empty when all was loaded. Files come before
        // atlases: in the third case the screen queues the broken atlas first, yet the film is
        // named first.
        std::string missing;
    } cases[] = {
        {{{"broken"}, {"title"}}, {}, "atlas atlases/broken"},
        {{{"title"}}, {"atlases/title.xml", "films/title.amf"}, "films/title.amf"},
        {{{"broken"}, {"title"}}, {"films/title.amf"}, "films/title.amf, atlas atlases/broken"},
        {{{"title"}}, {"atlases/title.xml"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        gw::LogCapture capture;
        auto screen = std::make_unique<AtlasScreen>(c.atlases, c.files);
        AtlasScreen* s = screen.get();
        manager.pushScreen(std::move(screen));
        ASSERT_TRUE(runUntilEntered());
        EXPECT_FALSE(TextureManager::hasLoadedAtlas("broken"));
        EXPECT_TRUE(TextureManager::hasLoadedAtlas("title"));
        EXPECT_EQ(s->loadFailure(), c.missing);
        // The loading graphic is gone once the screen runs, so a child still on the overlay is the
        // message.
        EXPECT_EQ(overlay.numChildren(), c.missing.empty() ? 0 : 1);
        // With nothing missing the text searched for is the bare prefix, so the case fails if a
        // load failure of any kind was logged.
        EXPECT_EQ(capture.contains("[AbstractScreen.onLoadFailed] cannot load the screen: " + c.missing),
                  !c.missing.empty());
        // Leaving takes the message away. The next round pushes on top of this idle screen, so the
        // stack grows by one screen a round.
        manager.replaceScreen(std::make_unique<AtlasScreen>(std::vector<AtlasPlan>{}));
        EXPECT_EQ(overlay.numChildren(), 0);
    }
}

TEST_F(GpuScreenTest, AScreensAtlasFilesAreReadOneAFrame) {
    for (const char* part : {"film0", "film1", "film2"})
        atlas(part, true);
    // The plan names one atlas, film, and the three files written above are loaded as its parts.
    auto screen = std::make_unique<AtlasScreen>(std::vector<AtlasPlan>{{"film"}});
    manager.pushScreen(std::move(screen));
    // Counts the parts that have a texture, and gives 0 while the atlas is not registered yet.
    auto partsIn = [] {
        TextureData* data = TextureManager::getAtlas("film");
        int n = 0;
        if (data)
            for (const auto& part : data->parts)
                n += part.texture != nullptr;
        return n;
    };
    int before = partsIn(), frames = 0;
    EXPECT_LE(before, 1) << "in the frame of the swap";
    while (!(manager.currentScreen->isRunning) && frames < 50) {
        gw::Clock::advance(1000.0 / 60);
        gw::Timers::runDue();
        gw::MainQueue::drain();
        manager.update();
        ++frames;
        // Compares with the frame before, so a frame that reads nothing passes and one that reads
        // two parts fails.
        EXPECT_LE(partsIn() - before, 1) << "frame " << frames;
        before = partsIn();
    }
    EXPECT_TRUE(manager.currentScreen->isRunning);
    EXPECT_EQ(partsIn(), 3);
}

TEST_F(GpuScreenTest, AScreenWithNothingToLoadEntersWithinTheSwap) {
    // shouldLoad is still true here: load does run, finds nothing to wait for and finishes inside
    // the push.
    manager.pushScreen(std::make_unique<AtlasScreen>(std::vector<AtlasPlan>{}));
    EXPECT_TRUE(manager.currentScreen->isRunning);
    EXPECT_EQ(overlay.numChildren(), 0);
}

TEST_F(GpuScreenTest, AnAtlasOnlyAddedIsRegisteredButNotLoaded) {
    manager.pushScreen(std::make_unique<AtlasScreen>(std::vector<AtlasPlan>{{"title", false}}));
    ASSERT_TRUE(runUntilEntered());
    EXPECT_NE(TextureManager::getAtlas("title"), nullptr);
    EXPECT_FALSE(TextureManager::hasLoadedAtlas("title"));
}

TEST_F(GpuScreenTest, AddingAtTheBottomPutsTheSpriteUnderEverything) {
    gw::Quad other;
    manager.display.addToGpu(&other);
    AtlasScreen screen({});
    // Set by hand because this screen is never pushed; it finds the layer through the manager's
    // display.
    screen.screenManager = &manager;
    screen.addToDisplay(false);
    EXPECT_EQ(gpu.getChildAt(0), &screen.graphic);
    screen.removeFromDisplay();
    // The one child left is the other quad, so removing the screen took away its own sprite and
    // nothing else.
    EXPECT_EQ(gpu.numChildren(), 1);
}

TEST_F(GpuScreenTest, AScreenDestroyedWhileItLoadsIsNeverCalledBack) {
    {
        // Lives on the stack, so it is destroyed at the end of this block with its load still
        // under way.
        AtlasScreen screen({{"title"}, {"iris"}});
        screen.screenManager = &manager;
        screen.onLoadCallback = [] { FAIL() << "called back after destruction"; };
        screen.load();
    }
    // Twenty steps of 20 ms give 400 ms in which a timer left behind by the load would fire and
    // reach the callback.
    for (int i = 0; i < 20; ++i) {
        gw::Clock::advance(20);
        gw::Timers::runDue();
    }
}
