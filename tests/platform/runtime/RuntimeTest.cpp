#include "platform/runtime/Runtime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/KeyCodes.h"
#include "platform/runtime/Timers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace gw;

class RuntimeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeOptions o;
        o.manualClock = true;
        o.width = 320;
        o.height = 200;
        ASSERT_TRUE(Runtime::init(o));
    }
    void TearDown() override {
        Runtime::shutdown();
        Clock::useManual(false);
    }
};

TEST_F(RuntimeWindow, FirstStepReportsTheInitialSizeAsAResize) {
    int resizes = 0;
    Runtime::stage().resize.add([&] { ++resizes; });
    Runtime::step();
    EXPECT_EQ(resizes, 1);
    EXPECT_GT(Runtime::stage().stageWidth(), 0);
    Runtime::step();
    EXPECT_EQ(resizes, 1);
}

TEST_F(RuntimeWindow, KeyPushedThroughSdlReachesListenersByPriorityAndStops) {
    std::vector<std::string> heard;
    auto& stage = Runtime::stage();
    stage.keyDown.add([&](KeyEvent&) { heard.push_back("low"); }, 0);
    stage.keyDown.add(
        [&](KeyEvent& e) {
            heard.push_back("high " + std::to_string(e.keyCode));
            if (e.keyCode == keys::SPACE) e.stopPropagation();
        },
        1);
    stage.keyDown.add([&](KeyEvent&) { heard.push_back("low2"); }, 0);

    for (SDL_Keycode k : {SDLK_LEFT, SDLK_SPACE}) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = k;
        ev.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        SDL_PushEvent(&ev);
        Runtime::step();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"high 37", "low", "low2", "high 32"}));
}

TEST_F(RuntimeWindow, StepRunsTimersQueueFrameAndRendererInThatOrder) {
    std::vector<std::string> order;
    Timers::after(10, [&] { order.push_back("timer"); });
    MainQueue::post([&] { order.push_back("queue"); });
    Runtime::stage().enterFrame.add([&] { order.push_back("frame"); });
    Runtime::afterFrame().add([&] { order.push_back("render"); });
    Runtime::step(16);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "queue", "frame", "render"}));
}

TEST(RuntimeFrames, RealClockKeepsSixtyFramesPerSecond) {
    // A measured count over a second, with generous bounds: the machine may be busy.
    RuntimeOptions o;
    o.window = false;
    ASSERT_TRUE(Runtime::init(o));
    int frames = 0;
    int64_t start = Clock::now();
    Runtime::stage().enterFrame.add([&] {
        if (++frames >= 1000 || Clock::now() - start >= 1000) Runtime::quit();
    });
    Runtime::run();
    int64_t elapsed = Clock::now() - start;
    Runtime::shutdown();
    double perSecond = frames * 1000.0 / static_cast<double>(elapsed);
    EXPECT_GT(perSecond, 30.0);
    EXPECT_LT(perSecond, 63.0);
}

TEST_F(RuntimeWindow, OffscreenWindowHasAnOpenGlContext) {
    EXPECT_TRUE(Runtime::hasGL());
}
