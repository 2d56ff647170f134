#include "../ClipsFixture.h"

#include "framework/kavu/clips/AchievementPopupGraphic.h"
#include "framework/kavu/clips/LoadingScreenClip.h"
#include "harness/Waits.h"
#include "platform/runtime/Log.h"

#include <functional>

namespace {

const gw::Rectangle AREA{-200, -190, 400, 300};

// What a plain player of the loading clip draws at a frame.
gw::RgbaImage referenceAt(gw::Renderer& renderer, int frame) {
    KavuPlayer ref(std::string(LoadingScreenClip::FILENAME) + ".amf", LoadingScreenClip::ATLAS_NAME, "i");
    ref.gotoAndStop(frame);
    ref.render();
    return *renderer.drawToImage(*ref.graphic, AREA);
}

} // namespace

TEST_F(ClipsTest, TheLoadingGraphicLoopsOnItsOwnClockAndLeavesTheSharedOneAlone) {
    gw::Sprite overlay;
    LoadingScreenClip clip;
    overlay.addChild(&clip);
    ASSERT_TRUE(clip.player());
    ASSERT_TRUE(clip.hasImages()) << "the desktop atlas loads at once";
    EXPECT_FALSE(clip.touchable());

    // A player of the screen that is loading: nobody steps the shared clock, and the graphic must not either.
    KavuPlayer waiting(std::string(LoadingScreenClip::FILENAME) + ".amf");
    // 520 ms at 30 frames a second: 15 steps.
    frames(26, 20);
    EXPECT_EQ(clip.player()->getCurrentFrame(), 16);
    EXPECT_EQ(waiting.getCurrentFrame(), 1);

    auto shown = renderer->drawToImage(clip, AREA);
    ASSERT_TRUE(shown);
    EXPECT_GT(visiblePixels(*shown), 10000);
    EXPECT_LE(largestDifference(*shown, referenceAt(*renderer, 16)), 2);
    EXPECT_GT(largestDifference(*shown, referenceAt(*renderer, 1)), 40) << "the ghost has moved";

    // A screen that steps the shared clock while the graphic shows does not make it run twice as fast.
    auto sharedClock = gw::Runtime::stage().enterFrame.add([] {
        FrameTime::update();
        KavuPlayerController::timeStep();
    });
    frames(26, 20);
    EXPECT_EQ(clip.player()->getCurrentFrame(), 32);
    EXPECT_NEAR(waiting.getCurrentFrame(), 16, 1);
    sharedClock.disconnect();

    // An inactive application animates nothing, and coming back does not jump over the time away.
    KavuPlayerController::enabled = false;
    frames(10, 500);
    EXPECT_EQ(clip.player()->getCurrentFrame(), 32);
    KavuPlayerController::enabled = true;
    frames(1, 20);
    EXPECT_EQ(clip.player()->getCurrentFrame(), 32);
    frames(1, 20);
    EXPECT_EQ(clip.player()->getCurrentFrame(), 33);

    // Off the display tree it is not shown, so it does not run.
    overlay.removeChild(&clip);
    frames(10, 40);
    EXPECT_EQ(clip.player()->getCurrentFrame(), 33);

    // Round the loop.
    overlay.addChild(&clip);
    for (int i = 0; i < 100 && clip.player()->getCurrentFrame() != 48; ++i)
        frames(1, 20);
    ASSERT_EQ(clip.player()->getCurrentFrame(), 48);
    for (int i = 0; i < 3 && clip.player()->getCurrentFrame() == 48; ++i)
        frames(1, 20);
    EXPECT_EQ(clip.player()->getCurrentFrame(), 1);
}

TEST_F(ClipsTest, EveryLoadingGraphicOfTheRunDrawsFromOneAtlasLoadedOnce) {
    auto first = std::make_unique<LoadingScreenClip>();
    ASSERT_TRUE(first->hasImages());
    auto images = first->player()->imageList();
    first.reset();
    // The screen that showed it has gone; the atlas stays.
    EXPECT_TRUE(TextureManager::hasLoadedAtlas(LoadingScreenClip::ATLAS_NAME));
    gw::LogCapture log;
    LoadingScreenClip second;
    EXPECT_TRUE(second.hasImages());
    EXPECT_EQ(second.player()->imageList(), images);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ClipsTest, AMissingClipOrAtlasLogsOneLineAndDrawsNothing) {
    struct Graphic {
        const char* name;
        std::function<std::unique_ptr<KavuOverlayClip>()> make;
        const char* stem;
    };
    const Graphic graphics[] = {
        {"loading", [] { return std::make_unique<LoadingScreenClip>(); }, LoadingScreenClip::FILENAME},
        {"popup", [] { return std::make_unique<AchievementPopupGraphic>(); },
         AchievementPopupGraphic::FILENAME},
    };
    struct Case {
        const char* leftOut;  // the files whose path ends so are left out
        const char* cutShort; // or the file of the clip's stem + this is cut short
        const char* line;
    };
    const Case cases[] = {
        {".amf", nullptr, "[KavuFormatter.getFromAmfFile] no clip file"},
        {".xml", nullptr, "[TextureData.parse] no atlas description"},
        {".atf", nullptr, "[TextureData.load] no texture file"},
        {nullptr, "FULL.atf", "[TextureData.load] damaged texture"},
    };
    for (const auto& g : graphics) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(g.name) + " " + c.line);
            TearDown();
            SetUp();
            useCopyOf(g.stem,
                      [&](const std::string& rel) { return !c.leftOut || !rel.ends_with(c.leftOut); });
            if (c.cutShort)
                std::filesystem::resize_file(
                    gw::Files::appDir() / "assets/atf-dsk" / (std::string(g.stem) + c.cutShort), 40);
            gw::LogCapture log;
            gw::Sprite overlay;
            auto graphic = g.make();
            overlay.addChild(graphic.get());
            frames(3, 20);
            ASSERT_EQ(log.lines().size(), 1u) << (log.lines().empty() ? "" : log.lines()[0]);
            EXPECT_EQ(log.lines()[0].rfind(c.line, 0), 0u) << log.lines()[0];
            EXPECT_FALSE(graphic->hasImages());
            auto img = renderer->drawToImage(*graphic, AREA);
            ASSERT_TRUE(img);
            EXPECT_EQ(visiblePixels(*img), 0);
        }
    }
}

TEST_F(ClipsTest, APngAtlasArrivesBetweenFramesAndMayOutliveItsGraphic) {
    // The Android folders: no compressed textures, so the PNG decodes on a worker thread.
    AssetManager::reset();
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
    AssetManager::addAssetTypeSource("amf", "amf/");
    AssetManager::addAssetTypeSource("png", "png-and/");
    AssetManager::addAssetTypeSource("xml", "xml/");

    // Gone before its textures come: the load finishes for nobody.
    auto early = std::make_unique<LoadingScreenClip>();
    EXPECT_FALSE(early->hasImages());
    early.reset();

    gw::Sprite overlay;
    LoadingScreenClip clip;
    overlay.addChild(&clip);
    EXPECT_FALSE(clip.hasImages());
    ASSERT_TRUE(drainUntil([&] { return clip.hasImages(); }));
    frames(1, 1000.0 / 60);
    auto img = renderer->drawToImage(clip, AREA);
    ASSERT_TRUE(img);
    EXPECT_GT(visiblePixels(*img), 10000);
}
