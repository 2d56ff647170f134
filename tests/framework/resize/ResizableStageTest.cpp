/*
 * Checks how the stage wrapper turns a window size into a scale and a viewport, and how it handles
 * full screen, activation, black bars and a fixed window aspect. A test sizes the stage, calls
 * start(), then changes the size or dispatches events and reads the results. The scale, viewport,
 * allowFullScreen and several signals are static, so they are shared by every application object
 * and reset around each test.
 */
#include "framework/resize/ResizableStage.h"
#include "framework/resize/WindowResize.h"
#include "platform/runtime/KeyCodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class GameStage : public ResizableStage {
public:
    // The maximum of 80000 is far beyond any size used with this class, so the viewport is free to
    // grow past 1280 by 720.
    GameStage() : ResizableStage(1280, 720, 80000, 80000, false, false) {}
    int sizeSetCalls = 0;

protected:
    void onScreenSizeSet() override { ++sizeSetCalls; }
};

class ResizableStageTest : public ::testing::Test {
protected:
    // Without the reset a static value such as allowFullScreen = false, which one test leaves
    // behind, would reach the next.
    void SetUp() override { ResizableStage::reset(); }
    void TearDown() override { ResizableStage::reset(); }
    gw::Stage stage;
};
} // namespace

TEST_F(ResizableStageTest, ScalingTable) {
    struct Case {
        int w, h;
        double scale, vx, vy, vw, vh;
    };
    // The scale is the smaller of w/1280 and h/720, so the minimum area fits on both axes, and the
    // other axis shows more. For 2560 by 1080 that is min(2, 1.5) = 1.5, and the viewport is
    // 2560/1.5 = 1706.6667 wide, centred on zero.
    const Case cases[] = {
        {1280, 720, 1, -640, -360, 1280, 720},
        {1920, 1080, 1.5, -640, -360, 1280, 720},
        {2560, 1080, 1.5, -853.3333, -360, 1706.6667, 720},
        {2048, 1536, 1.6, -640, -480, 1280, 960},
        {1024, 768, 0.8, -640, -480, 1280, 960},
    };
    GameStage app;
    // The start size differs from every row, so each row is a real change of size.
    stage.setSize(640, 360, false);
    app.start(stage);
    for (const auto& c : cases) {
        stage.setSize(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(ResizableStage::scale, c.scale, 1e-9);
        EXPECT_NEAR(ResizableStage::viewport.x, c.vx, 1e-3);
        EXPECT_NEAR(ResizableStage::viewport.y, c.vy, 1e-3);
        EXPECT_NEAR(ResizableStage::viewport.width, c.vw, 1e-3);
        EXPECT_NEAR(ResizableStage::viewport.height, c.vh, 1e-3);
        EXPECT_EQ(ResizableStage::minArea, (gw::Rectangle{-640, -360, 1280, 720}));
        // Viewport times scale gives back the window size, for example 1706.6667 * 1.5 = 2560.
        EXPECT_NEAR(ResizableStage::viewportScaled.width, c.w, 1e-6);
        EXPECT_NEAR(ResizableStage::viewportScaled.height, c.h, 1e-6);
        EXPECT_EQ(ResizableStage::stageCentre, (gw::Point{c.w / 2.0, c.h / 2.0}));
        // The four bars exist even when none is shown, so code may index them without asking
        // barsShown() first.
        EXPECT_TRUE(app.blackBars().size() == 4 && !app.barsShown());
    }
}

TEST_F(ResizableStageTest, FirstResizeSetsTheSizeOnceAndEveryResizeDispatches) {
    GameStage app;
    stage.setSize(1280, 720, false);
    app.start(stage);
    int resizes = 0;
    ResizableStage::resize().add([&] { ++resizes; });
    // start() alone does not count as setting the size; the flag waits for the first resize after
    // it.
    EXPECT_FALSE(app.isScreenSizeSet);
    EXPECT_FALSE(app.booleanProperty("isScreenSizeSet"));
    stage.setSize(1920, 1080);
    stage.setSize(1280, 720);
    EXPECT_TRUE(app.booleanProperty("isScreenSizeSet"));
    EXPECT_EQ(app.sizeSetCalls, 1);
    EXPECT_EQ(resizes, 2);
}

TEST_F(ResizableStageTest, ZeroSizeReportKeepsTheLastScaleAndViewport) {
    GameStage app;
    stage.setSize(1920, 1080, false);
    app.start(stage);
    // start() has already measured 1920 by 1080. Working from zero would give scale 0 and then 0/0
    // for the viewport, so a zero size leaves the last values standing.
    stage.setSize(0, 0);
    EXPECT_EQ(ResizableStage::scale, 1.5);
    EXPECT_EQ(ResizableStage::viewport, (gw::Rectangle{-640, -360, 1280, 720}));
    EXPECT_FALSE(std::isnan(ResizableStage::viewportScaled.width));
}

TEST_F(ResizableStageTest, FullscreenObeysAllowFullScreen) {
    GameStage app;
    stage.setSize(1280, 720, false);
    app.start(stage);
    int resizes = 0;
    stage.resize.add([&] { ++resizes; });
    ResizableStage::allowFullScreen = false;
    // A refused request has no side effects: neither the mode nor the stage size changes.
    app.setFullscreen(true);
    EXPECT_FALSE(app.fullscreen());
    EXPECT_EQ(resizes, 0);
    ResizableStage::allowFullScreen = true;
    app.setFullscreen(true);
    EXPECT_TRUE(app.fullscreen());
}

TEST_F(ResizableStageTest, AltEnterSwitchesFullScreenOnlyAsTheSetterAllows) {
    GameStage app;
    stage.setSize(1280, 720, false);
    app.start(stage);
    int othersHeard = 0;
    // This listener stands for the rest of the game. It hears none of the four Alt+Enter presses
    // below, not even the refused one or the repeat, but does hear a plain Enter.
    stage.keyDown.add([&](gw::KeyEvent&) { ++othersHeard; }, 1);
    auto altEnter = [&](bool repeat = false) {
        gw::KeyEvent e;
        e.keyCode = gw::keys::ENTER;
        e.altKey = true;
        e.repeat = repeat;
        stage.keyDown.dispatch(e);
    };

    ResizableStage::allowFullScreen = false;
    altEnter();
    EXPECT_FALSE(app.fullscreen());
    ResizableStage::allowFullScreen = true;
    altEnter();
    EXPECT_TRUE(app.fullscreen());
    altEnter(true); // a held key does not switch back and forth
    EXPECT_TRUE(app.fullscreen());
    ResizableStage::allowFullScreen = false;
    altEnter(); // leaving full screen is always allowed
    EXPECT_FALSE(app.fullscreen());
    EXPECT_EQ(othersHeard, 0);

    gw::KeyEvent enter;
    enter.keyCode = gw::keys::ENTER;
    stage.keyDown.dispatch(enter);
    EXPECT_EQ(othersHeard, 1);
}

TEST_F(ResizableStageTest, DeactivateAndReactivateDispatchTheStaticSignals) {
    GameStage app;
    app.start(stage);
    // One string collects both signals, so the check covers their order and that each came once.
    std::string heard;
    ResizableStage::deactivate().add([&] { heard += "d"; });
    ResizableStage::reactivate().add([&] { heard += "r"; });
    stage.setActive(false);
    stage.setActive(true);
    EXPECT_EQ(heard, "dr");
}

TEST_F(ResizableStageTest, BlackBarsMeetTheViewportWhenTheScreenIsWiderThanTheMaximum) {
    // At 3200 by 720 the scale is min(2.5, 1) = 1 and the width is capped at 1600. The viewport
    // runs from -800 to 800, which leaves 800 on each side for bars 2 and 3 to cover.
    ResizableStage app(1280, 720, 1600, 720, true, false);
    stage.setSize(3200, 720, false);
    app.start(stage);
    ASSERT_TRUE(app.barsShown());
    const auto& bars = app.blackBars();
    EXPECT_DOUBLE_EQ(bars[2].right(), ResizableStage::viewport.left());
    EXPECT_DOUBLE_EQ(bars[3].left(), ResizableStage::viewport.right());
    // The bars are drawn: one container of four black quads on the application object.
    ASSERT_EQ(app.numChildren(), 1);
    auto* container = dynamic_cast<gw::DisplayObjectContainer*>(app.getChildAt(0));
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->numChildren(), 4);
    EXPECT_EQ(container->getChildAt(3)->getBounds(container).left(), bars[3].left());
    // At the minimum size nothing is left to cover, and the container leaves the display list
    // instead of staying there empty.
    stage.setSize(1280, 720);
    EXPECT_FALSE(app.barsShown());
    EXPECT_EQ(app.numChildren(), 0);
}

namespace {
// A window whose client area is its bounds less a fixed frame, and whose stage follows it at once.
struct FakeWindow : gw::NativeWindow {
    gw::WindowBounds b{0, 0, 1000, 640};
    gw::Stage* stage = nullptr;
    static constexpr int FRAME_W = 0, FRAME_H = 40;
    gw::WindowBounds bounds() const override { return b; }
    // Needs stage to be set first. It does not dispatch resizing, so a handler may call it without
    // starting another round.
    void setBounds(const gw::WindowBounds& n) override {
        b = n;
        stage->setSize(b.width - FRAME_W, b.height - FRAME_H, false);
    }
};
} // namespace

TEST_F(ResizableStageTest, WindowResizeKeepsTheClientAspect) {
    FakeWindow window;
    window.stage = &stage;
    // Setting the bounds to themselves sizes the stage to 1000 by 600, so window and client area
    // agree before addWindow sees them.
    window.setBounds(window.b);
    WindowResize::reset();
    WindowResize::addWindow(&window, &stage, 1.5);
    EXPECT_EQ(WindowResize::aspectRatio, 1.5);

    // As on SDL, the window already has the dragged size when the event arrives.
    gw::WindowResizingEvent e{window.b, {10, 20, 900, 700}};
    window.setBounds(e.after);
    window.resizing.dispatch(e);
    EXPECT_TRUE(e.defaultPrevented);
    EXPECT_EQ(stage.stageWidth(), 900);
    EXPECT_EQ(stage.stageHeight(), 600);
    EXPECT_EQ(window.b.x, 10);
    EXPECT_EQ(window.b.y, 20);

    // Only the height changes this time, so it leads: 340 less the frame of 40 is 300, and the
    // width follows as 300 * 1.5 = 450.
    gw::WindowResizingEvent tall{window.b, {10, 20, 900, 340}};
    window.setBounds(tall.after);
    window.resizing.dispatch(tall);
    EXPECT_EQ(stage.stageHeight(), 300);
    EXPECT_EQ(stage.stageWidth(), 450);
    // WindowResize is static and was given a pointer to a local window, so it is reset before that
    // window goes away.
    WindowResize::reset();
}
