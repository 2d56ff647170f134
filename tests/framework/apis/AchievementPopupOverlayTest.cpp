/*
 * Drives the popup on a manual clock and reads what it did to a recording graphic: its place,
 * alpha, frame label and visibility. A displayed name joins a queue; the front one takes six
 * seconds to fade in, hold and fade out, then the next one starts. The fixture sets a known
 * viewport, since the place is computed from it at the moment a name starts.
 */
#include "PopupGraphicRecorder.h"

#include "framework/apis/AchievementPopupOverlay.h"
#include "framework/resize/ResizableStage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"

#include <gtest/gtest.h>

using namespace gw;
using Popup = AchievementPopupOverlay;

class AchievementPopupOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::useManual(true);
        Clock::reset();
        Timers::reset();
        ResizableStage::reset();
        // Set after the reset, so that it holds for the test. With it, TOP_RIGHT and the offsets
        // 112 and 49 give x = 640 - 112 = 528 and y = -360 + 49 = -311.
        ResizableStage::viewport = {-640, -360, 1280, 720};
    }
    void TearDown() override {
        ResizableStage::reset();
        Clock::useManual(false);
    }
    // Runs frames of 10 ms.
    static void frames(double ms) {
        // Whole steps, so the time is rounded up: 25 ms would run three frames, 30 ms in all.
        for (double done = 0; done < ms; done += 10)
            Runtime::step(10);
    }
};

TEST_F(AchievementPopupOverlayTest, StartsHiddenOnTheFirstFrameFromACachedBitmap) {
    PopupGraphicRecorder graphic;
    Popup popup(graphic, Popup::TOP_RIGHT, 112, 49);
    EXPECT_EQ(graphic.alpha, 0);
    EXPECT_FALSE(graphic.visible);
    EXPECT_EQ(graphic.frame, "1");
    EXPECT_TRUE(graphic.cached);
    EXPECT_FALSE(popup.isShowing());
}

TEST_F(AchievementPopupOverlayTest, AnchorsPlaceTheClipInTheViewport) {
    const Rectangle wide{-800, -360, 1600, 720};
    struct Case {
        int anchor;
        double x, y;
    };
    // Left and centre anchors add the x offset and right ones subtract it; top and middle add the
    // y offset and bottom ones subtract it. The middle of this viewport is (0, 0), which leaves
    // the bare offsets for MIDDLE_CENTER.
    const Case cases[] = {
        {Popup::TOP_LEFT, -800 + 112, -360 + 49},
        {Popup::TOP_CENTER, 112, -360 + 49},
        {Popup::TOP_RIGHT, 800 - 112, -360 + 49},
        {Popup::MIDDLE_LEFT, -800 + 112, 49},
        {Popup::MIDDLE_CENTER, 112, 49},
        {Popup::MIDDLE_RIGHT, 800 - 112, 49},
        {Popup::BOTTOM_LEFT, -800 + 112, 360 - 49},
        {Popup::BOTTOM_CENTER, 112, 360 - 49},
        {Popup::BOTTOM_RIGHT, 800 - 112, 360 - 49},
    };
    for (const auto& c : cases) {
        auto p = Popup::anchorPoint(c.anchor, 112, 49, wide);
        ASSERT_TRUE(p) << c.anchor;
        EXPECT_EQ(*p, (Point{c.x, c.y})) << c.anchor;
    }
    EXPECT_FALSE(Popup::anchorPoint(0, 112, 49, wide));
    EXPECT_FALSE(Popup::anchorPoint(10, 112, 49, wide));

    PopupGraphicRecorder graphic;
    graphic.x = 5;
    graphic.y = 6;
    Popup nowhere(graphic, 12, 112, 49);
    nowhere.display("theFinalCurtain");
    EXPECT_EQ(graphic.x, 5); // no anchor: left where it is
    EXPECT_EQ(graphic.y, 6);
}

TEST_F(AchievementPopupOverlayTest, FadesInHoldsAndFadesOutOverSixSeconds) {
    // The fade is eased, not linear: a quarter of the way in, alpha is 2 * 0.25 * 0.25 = 0.125,
    // and at three quarters it is 1 - 0.125 = 0.875.
    const std::pair<double, double> samples[] = {{0, 0},    {250, 0.125}, {500, 0.5},  {750, 0.875},
                                                 {1000, 1}, {4999, 1},    {5500, 0.5}, {6000, 0}};
    for (auto [t, alpha] : samples)
        EXPECT_NEAR(Popup::alphaAt(t), alpha, 1e-9) << t;
}

TEST_F(AchievementPopupOverlayTest, QueuedNamesShowOneAfterAnother) {
    PopupGraphicRecorder graphic;
    Popup popup(graphic, Popup::TOP_RIGHT, 112, 49);
    graphic.changes.clear();
    popup.display("theFinalCurtain");
    popup.display("ghostTrain");
    popup.display("theFinalCurtain");
    // The graphic is placed and made transparent before it is shown. The two later names leave no
    // trace here, as they wait in the queue.
    EXPECT_EQ(graphic.changes,
              (std::vector<std::string>{"at 528,-311", "alpha 0", "show", "frame theFinalCurtain"}));
    EXPECT_TRUE(graphic.grouped);

    frames(500);
    EXPECT_NEAR(graphic.alpha, 0.5, 1e-9);
    ResizableStage::viewport = {-800, -360, 1600, 720}; // a resize while it shows does not move it
    frames(4000);
    EXPECT_EQ(graphic.alpha, 1);
    EXPECT_EQ(graphic.x, 528);
    // Up to 5990, the last frame of the first name; the next 10 ms end it and start the second at
    // alpha 0.
    frames(1490);
    EXPECT_EQ(graphic.frame, "theFinalCurtain");
    frames(10);
    EXPECT_EQ(graphic.frame, "ghostTrain");
    EXPECT_EQ(graphic.alpha, 0);
    EXPECT_EQ(graphic.x, 688); // placed with the viewport of the moment it starts
    // The name on show counts too: ghostTrain and the one still waiting.
    EXPECT_EQ(popup.queue().size(), 2u);

    frames(6000);
    EXPECT_EQ(graphic.frame, "theFinalCurtain"); // the same name twice shows twice
    EXPECT_TRUE(graphic.visible);
    frames(5990);
    EXPECT_TRUE(popup.isShowing());
    frames(10);
    EXPECT_FALSE(popup.isShowing());
    EXPECT_FALSE(graphic.visible);
    EXPECT_TRUE(popup.queue().empty());
    // Three names of 6000 ms each, with no pause between them.
    EXPECT_EQ(Clock::now(), 18000);

    graphic.changes.clear();
    popup.display("ghostTrain"); // idle again: starts at once
    EXPECT_EQ(graphic.frame, "ghostTrain");
    EXPECT_TRUE(graphic.visible);
}
