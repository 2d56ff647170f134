/*
 * Drives the runtime through its frame steps and checks what listeners hear of resizes, keys,
 * window events, timers, drawing and frame pacing. Input is injected with SDL_PushEvent, and the
 * Runtime::step() that follows carries it to the signals of the stage. Frame times come from a
 * manual clock, so they can be compared exactly. Stage, listeners and clock are shared by the
 * whole process, which is why init and shutdown must bracket each test.
 */
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/KeyCodes.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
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
        // Puts the process-wide clock back on real time for tests outside this fixture.
        Clock::useManual(false);
    }
};

TEST_F(RuntimeWindow, FirstStepReportsTheInitialSizeAsAResize) {
    int resizes = 0;
    Runtime::stage().resize.add([&] { ++resizes; });
    // The listener was added after init, so it can hear the initial size only if the first step
    // reports it. The second step stays quiet because the size has not changed.
    Runtime::step();
    EXPECT_EQ(resizes, 1);
    EXPECT_GT(Runtime::stage().stageWidth(), 0);
    Runtime::step();
    EXPECT_EQ(resizes, 1);
}

TEST_F(RuntimeWindow, KeyPushedThroughSdlReachesListenersByPriorityAndStops) {
    std::vector<std::string> heard;
    auto& stage = Runtime::stage();
    // Higher priority runs first, and equal priorities keep the order in which they were added.
    // LEFT (37) therefore goes to high, low and low2, while SPACE (32) is stopped by the high
    // listener although that one was added second.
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
    // Due at 10 ms, and the step below moves the manual clock by 16, so the timer comes due within
    // that one step.
    Timers::after(10, [&] { order.push_back("timer"); });
    MainQueue::post([&] { order.push_back("queue"); });
    Runtime::stage().enterFrame.add([&] { order.push_back("frame"); });
    Runtime::afterFrame().add([&] { order.push_back("render"); });
    Runtime::step(16);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "queue", "frame", "render"}));
}

TEST(RuntimeFrames, RunKeepsSixtyFramesASecondAndFollowsASlowFrameWithoutABurst) {
    RuntimeOptions o;
    o.window = false;
    // Nothing in this test moves the clock between ordinary frames, so run() has to do it while it
    // waits for the next one.
    o.manualClock = true;
    ASSERT_TRUE(Runtime::init(o));
    std::vector<double> starts;
    Runtime::stage().enterFrame.add([&] {
        starts.push_back(Clock::nowPrecise());
        if (starts.size() == 5) Clock::advance(50); // a stall
        if (starts.size() == 8) Clock::advance(20); // a little over one frame
        if (starts.size() == 80) Runtime::quit();
    });
    Runtime::run();
    Runtime::shutdown();
    Clock::useManual(false);

    constexpr double F = 1000.0 / 60.0;
    // Exactly 80: quit() called inside the 80th frame lets no further frame start. The fixed
    // indexes used below depend on this count too.
    ASSERT_EQ(starts.size(), 80u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(starts[i] - starts[i - 1]);
    // The frame after the stall starts at once and the count goes on from it; after the small overrun the
    // frames keep their times.
    const std::vector<double> expected = {F, F, F, F, 50, F, F, 20, 2 * F - 20};
    for (std::size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], i < expected.size() ? expected[i] : F, 1e-6) << "gap " << i;
    // Both starts lie behind the stall and the overrun, so the 60 gaps between them are all F.
    EXPECT_NEAR(starts[79] - starts[19], 1000, 1e-6); // 60 frames a second
}

namespace {
void pushWindowEvent(Uint8 event) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = event;
    SDL_PushEvent(&ev);
}
} // namespace

TEST_F(RuntimeWindow, OnlyFocusMakesTheGameActiveAgainNotARestoredWindow) {
    auto& stage = Runtime::stage();
    // Minimising gives 'd', restoring gives nothing, gaining the focus gives 'a' and losing it
    // gives 'd', hence "dad". A restored window need not have the keyboard, so it must not count
    // as active.
    std::string heard;
    stage.activate.add([&] { heard += "a"; });
    stage.deactivate.add([&] { heard += "d"; });
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Runtime::step();
    EXPECT_FALSE(stage.active());
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED); // the offscreen window never has the keyboard
    Runtime::step();
    EXPECT_FALSE(stage.active());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Runtime::step();
    EXPECT_TRUE(stage.active());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Runtime::step();
    EXPECT_EQ(heard, "dad");
}

TEST_F(RuntimeWindow, NothingIsDrawnWhileTheWindowIsMinimisedOrHidden) {
    struct Case {
        Uint8 away, back;
    };
    const Case cases[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                          {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
                          {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    int frames = 0, drawn = 0;
    Runtime::stage().enterFrame.add([&] { ++frames; });
    Runtime::afterFrame().add([&] { ++drawn; });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.away));
        // Each case runs one step before, two while the window is away and one after it is back:
        // four frames, of which the first and the last draw. An event takes effect in the very
        // step that picks it up, before that step would draw.
        frames = drawn = 0;
        Runtime::step();
        pushWindowEvent(c.away);
        Runtime::step();
        Runtime::step();
        pushWindowEvent(c.back);
        Runtime::step();
        EXPECT_EQ(frames, 4); // the frames themselves go on
        EXPECT_EQ(drawn, 2);
    }
}

TEST_F(RuntimeWindow, AltEnterIsAKeyLikeAnyOtherForTheRuntime) {
    // Full screen is the application's to switch (it knows whether it may); the runtime only delivers the
    // key.
    std::vector<KeyEvent> heard;
    Runtime::stage().keyDown.add([&](KeyEvent& e) { heard.push_back(e); });
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_RETURN;
    ev.key.keysym.scancode = SDL_SCANCODE_RETURN;
    ev.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&ev);
    Runtime::step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].keyCode, keys::ENTER);
    EXPECT_TRUE(heard[0].altKey);
    EXPECT_EQ(Runtime::stage().displayState(), DisplayState::Normal);
}

TEST(RuntimeDisplay, WithoutADisplayInitSaysSoAndFails) {
    // With no display SDL falls back on its offscreen driver; here the hint stands in for that fallback,
    // while nothing in the environment asks for it.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Copied before unsetenv, which may invalidate the string that getenv points to.
    const std::string saved = asked ? asked : "";
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    bool ok;
    {
        LogCapture log;
        ok = Runtime::init();
        EXPECT_TRUE(log.contains("[Runtime.init] no display: set DISPLAY or run under a desktop"));
    }
    EXPECT_FALSE(Runtime::initialised());
    // The hint and the environment belong to the whole process, so both are put back before later
    // tests start SDL.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (!saved.empty()) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    // Runs although init failed, so shutdown() has to cope with a runtime that never came up.
    Runtime::shutdown();
    Clock::useManual(false);
    EXPECT_FALSE(ok);
}

TEST_F(RuntimeWindow, OffscreenWindowHasAnOpenGlContext) {
    EXPECT_TRUE(Runtime::hasGL());
}
