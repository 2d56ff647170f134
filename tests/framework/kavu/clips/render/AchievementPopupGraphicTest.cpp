/*
 * Draws the achievement pop-up to pictures and compares them with what a plain player of the same
 * clip draws at the same label. The fixture rebuilds the overlay layer of a 1280 by 720 stage;
 * reference draws the expected banner about its own origin, and shown cuts an area of the same 240
 * by 100 size out of the overlay, so the two can be compared pixel by pixel. The pop-up's time is
 * moved on by frames in steps of 10 ms, so alpha and label are known at each check.
 */
#include "../ClipsFixture.h"

#include "framework/apis/AchievementPopupOverlay.h"
#include "framework/kavu/clips/AchievementPopupGraphic.h"
#include "framework/resize/ResizableStage.h"
#include "platform/runtime/Log.h"

namespace {

// The pop-up's place with the game's values on a 1280 by 720 stage: 640 - 112, -360 + 49.
constexpr double X = 528, Y = -311;
// The banner about its centre, and the same area on the overlay layer of a 1280 by 720 stage.
const gw::Rectangle BANNER{-120, -50, 240, 100};
// Works out to x 1048 to 1288 and y -1 to 99, so the area runs 8 pixels past the stage's right
// edge and 1 past its top.
const gw::Rectangle ON_STAGE{640 + X - 120, 360 + Y - 50, 240, 100};

class AchievementPopupGraphicTest : public ClipsTest {
protected:
    void SetUp() override {
        ClipsTest::SetUp();
        ResizableStage::reset();
        // The viewport has its origin in the middle of the stage; the overlay's position of (640,
        // 360) turns such coordinates into stage pixels.
        ResizableStage::viewport = {-640, -360, 1280, 720};
        overlay.setPosition(640, 360);
    }
    void TearDown() override {
        ResizableStage::reset();
        ClipsTest::TearDown();
    }

    // What a plain player of the pop-up clip draws at a label.
    gw::RgbaImage reference(const std::string& label) {
        KavuPlayer ref(std::string(AchievementPopupGraphic::FILENAME) + ".amf",
                       AchievementPopupGraphic::ATLAS_NAME, "i");
        ref.gotoAndStopLabel(label);
        ref.render();
        return *renderer->drawToImage(*ref.graphic, BANNER);
    }
    gw::RgbaImage shown() { return *renderer->drawToImage(overlay, ON_STAGE); }

    // The overlay layer's root, as the application places it.
    gw::Sprite overlay;
};

// The banner at full alpha times a factor, as one picture faded as a whole would look.
gw::RgbaImage faded(gw::RgbaImage img, double alpha) {
    // Only alpha changes, as the colours are not premultiplied; 255 at a factor of 0.5 rounds to
    // 128.
    for (size_t i = 3; i < img.pixels.size(); i += 4)
        img.pixels[i] = static_cast<uint8_t>(img.pixels[i] * alpha + 0.5);
    return img;
}

} // namespace

TEST_F(AchievementPopupGraphicTest, ThePopupShowsTheAchievementsBannerAndFadesItAsAWhole) {
    AchievementPopupGraphic graphic;
    overlay.addChild(&graphic);
    AchievementPopupOverlay popup(graphic, AchievementPopupOverlay::TOP_RIGHT, 112, 49);
    ASSERT_TRUE(graphic.hasImages());
    EXPECT_FALSE(graphic.visible());
    EXPECT_EQ(graphic.alpha(), 0);
    EXPECT_EQ(graphic.player()->getCurrentFrame(), 1);
    EXPECT_TRUE(graphic.cacheAsBitmap());
    EXPECT_EQ(visiblePixels(shown()), 0);

    popup.display("spiritLevel");
    // Asked for while the first name still shows, so it waits its turn.
    popup.display("trainFrightTrain");
    EXPECT_TRUE(graphic.visible());
    EXPECT_TRUE(graphic.groupBlend());
    EXPECT_EQ(graphic.x(), X);
    EXPECT_EQ(graphic.y(), Y);
    EXPECT_EQ(graphic.player()->getCurrentFrameLabel(), "spiritLevel");

    const gw::RgbaImage banner = reference("spiritLevel");
    frames(50, 10); // half way in: the quadratic ease gives 0.5
    EXPECT_DOUBLE_EQ(graphic.alpha(), 0.5);
    EXPECT_LE(largestDifference(shown(), faded(banner, 0.5)), 3) << "faded as one picture";

    frames(250, 10);
    EXPECT_EQ(graphic.alpha(), 1);
    const gw::RgbaImage full = shown();
    EXPECT_LE(largestDifference(full, banner), 2);
    auto png = gw::encodePng(full);
    ASSERT_TRUE(png);
    std::filesystem::create_directories(buildDir() / "test-output");
    EXPECT_TRUE(gw::Files::writeAtomic(buildDir() / "test-output" / "achievement-popup.png", *png));

    // After six seconds the next name shows, from full transparency, on its own frame.
    frames(300, 10);
    EXPECT_EQ(graphic.player()->getCurrentFrameLabel(), "trainFrightTrain");
    EXPECT_LT(graphic.alpha(), 0.05);
    // 6.1 seconds, just over the time of one pop-up, so the second has ended and nothing is left
    // waiting.
    frames(610, 10);
    EXPECT_FALSE(popup.isShowing());
    EXPECT_FALSE(graphic.visible());
    EXPECT_EQ(visiblePixels(shown()), 0);
}

TEST_F(AchievementPopupGraphicTest, WithoutTheGroupBlendOverlappingPartsShowThroughEachOther) {
    AchievementPopupGraphic graphic;
    overlay.addChild(&graphic);
    graphic.setPosition(X, Y);
    graphic.gotoAndStop("theFinalCurtain");
    const gw::RgbaImage banner = reference("theFinalCurtain");
    graphic.setAlpha(0.5);
    graphic.setGroupBlend(true);
    EXPECT_LE(largestDifference(shown(), faded(banner, 0.5)), 3);
    // Now the parts are blended one by one: where two opaque parts overlap, alpha becomes 1 - 0.5
    // * 0.5 = 0.75 instead of 0.5, a difference far above the tolerance.
    graphic.setGroupBlend(false);
    EXPECT_GT(largestDifference(shown(), faded(banner, 0.5)), 20);
    graphic.setCacheAsBitmap(true);
    EXPECT_LE(largestDifference(shown(), faded(banner, 0.5)), 3);
}

TEST_F(AchievementPopupGraphicTest, FramesAreReachedByNumberAndNameAndAnUnknownNameShowsNothing) {
    AchievementPopupGraphic graphic;
    overlay.addChild(&graphic);
    graphic.setPosition(X, Y);
    graphic.gotoAndStop(3);
    EXPECT_LE(largestDifference(shown(), reference("nineTenthsOfTheLaw")), 2);
    graphic.gotoAndStop("ghostTown");
    EXPECT_EQ(graphic.player()->getCurrentFrame(), 9);
    // Leaves frame 9, so the second jump to the same name has to move the player again.
    graphic.gotoAndStop(1);
    graphic.gotoAndStop("ghostTown");
    EXPECT_EQ(graphic.player()->getCurrentFrame(), 9);
    EXPECT_LE(largestDifference(shown(), reference("ghostTown")), 2);

    gw::LogCapture log;
    graphic.gotoAndStop("noSuchAchievement");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "[AchievementPopupGraphic.gotoAndStop] no frame labelled \"noSuchAchievement\"");
    EXPECT_EQ(visiblePixels(shown()), 0);

    // A known name after an unknown one must bring the picture back.
    graphic.gotoAndStop("spiritLevel");
    EXPECT_LE(largestDifference(shown(), reference("spiritLevel")), 2);
}
