/*
 * Checks that an atlas split over three files goes to the GPU at most one texture a frame, and
 * that all three are there before its screen enters. The fixture writes the parts into a fresh
 * folder; the test pushes the screen, steps frames by hand and compares the upload count from one
 * frame to the next.
 */
#include "fakes/OffscreenGlTest.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileAssetSource.h"
#include "framework/screens/GpuScreen.h"
#include "framework/screens/ScreenManager.h"
#include "framework/texture/TextureData.h"
#include "framework/texture/TextureManager.h"
#include "harness/TempFolder.h"
#include "platform/display/AtfFormat.h"
#include "platform/display/RgbaImage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Timers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A screen of one atlas in three texture files.
class FilmScreen : public GpuScreen {
public:
    FilmScreen() { shouldLoad = true; }
    void load() override {
        // One name covers film0, film1 and film2, which the fixture writes under this path.
        addAtlasToAdd("film", "atlases/film", {"i"});
        addAtlasToLoad("film");
        GpuScreen::load();
    }
};

class GpuScreenUploadTest : public OffscreenGlTest {
protected:
    void SetUp() override {
        _dir = freshTempFolder("gpuscreen-upload");
        gw::Files::setAppDir(_dir);
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
        TextureManager::reset();
        gw::Timers::reset();
        gw::MainQueue::reset();
        gw::Clock::reset();
        manager.display.startGpu(&gpu);
        fs::path base = _dir / "assets" / "atlases";
        fs::create_directories(base);
        // Each part gets an image name of its own, i0 to i2, and both files a load needs:
        // description and texture.
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            std::string xml = "<TextureAtlas imagePath=\"x\"><SubTexture name=\"i" + n +
                              "\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/></TextureAtlas>";
            ASSERT_TRUE(gw::Files::writeAtomic(base / ("film" + n + ".xml"), {xml.begin(), xml.end()}));
            ASSERT_TRUE(gw::Files::writeAtomic(base / ("film" + n + ".atf"),
                                               gw::atf::encode(gw::RgbaImage(16, 8), false)));
        }
    }
    void TearDown() override {
        TextureManager::reset();
        gw::Timers::reset();
        gw::MainQueue::reset();
        gw::Files::setAppDir({});
        AssetManager::reset();
        fs::remove_all(_dir);
    }
    // Counts the parts whose texture exists and has been uploaded, so a texture merely read from
    // disk does not count. Gives 0 until the atlas is registered.
    static int uploaded() {
        const TextureData* data = TextureManager::getAtlas("film");
        int n = 0;
        if (data)
            for (const auto& part : data->parts)
                n += part.texture && part.texture->uploaded();
        return n;
    }

    fs::path _dir;
    gw::Sprite gpu;
    ScreenManager manager;
};

} // namespace

TEST_F(GpuScreenUploadTest, AScreensTexturesGoToTheGpuOneAFrameBeforeItEnters) {
    manager.pushScreen(std::make_unique<FilmScreen>());
    EXPECT_EQ(TextureManager::getAtlas("film"), nullptr) << "registered from the frame after the swap";
    int before = 0, frames = 0;
    // The limit of 50 frames ends the loop when the screen never enters; the check after it then
    // fails.
    while (!manager.currentScreen->isRunning && frames < 50) {
        gw::Clock::advance(1000.0 / 60);
        gw::Timers::runDue();
        gw::MainQueue::drain();
        manager.update();
        ++frames;
        EXPECT_LE(uploaded() - before, 1) << "frame " << frames;
        before = uploaded();
    }
    ASSERT_TRUE(manager.currentScreen->isRunning);
    // Nothing has been drawn since the screen entered, so the three uploads all come from the
    // loading frames.
    EXPECT_EQ(uploaded(), 3) << "the screen's first drawing sends none";
}
