/*
 * Steps tweens by hand and checks values, callbacks and order at exact moments. Time reaches them
 * by three routes: frame() moves the manual clock and calls Tweens::update, other tests call
 * Tweens::advance directly, and the last one goes through Runtime::step. frame() and Runtime::step
 * take milliseconds, while durations, delays and advance are in seconds. The running tweens are
 * static state and refer to locals of the test, so the fixture resets them on both sides.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gw;

namespace {
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tweens::reset();
        Clock::useManual(true);
        Clock::reset(); // after switching, so manual time starts at exactly 0
    }
    void TearDown() override {
        Tweens::reset();
        Clock::useManual(false);
    }
    // One frame of the given milliseconds under the manual clock.
    static void frame(double ms) {
        Clock::advance(ms);
        Tweens::update();
    }
};
} // namespace

TEST_F(TweenTest, EasesAtTheirKeyPoints) {
    // The in-out curve is 2t² in its first half, so 0.25 gives 0.125, and mirrored in the second,
    // so 0.75 gives 1 − 2 × 0.25² = 0.875. The last two cases lie outside 0 to 1 and are clamped
    // to the ends.
    struct Case {
        Ease e;
        double t, value;
    } cases[] = {{Ease::Linear, 0.25, 0.25},     {Ease::QuadIn, 0.5, 0.25},   {Ease::QuadOut, 0.5, 0.75},
                 {Ease::QuadInOut, 0.25, 0.125}, {Ease::QuadInOut, 0.5, 0.5}, {Ease::QuadInOut, 0.75, 0.875},
                 {Ease::QuadIn, 2, 1},           {Ease::QuadOut, -1, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ease(c.e, c.t), c.value);
}

TEST_F(TweenTest, PropertyTweenFollowsTheClockAfterItsDelay) {
    double radius = 100;
    bool done = false;
    Tweens::to([&] { return radius; }, [&](double v) { radius = v; }, 0, 0.6, Ease::Linear, 0.2,
               [&] { done = true; });
    // Still inside the 200 ms delay, so nothing may be written yet.
    frame(100);
    EXPECT_DOUBLE_EQ(radius, 100);
    radius = 50; // the start is taken when the delay is over
    frame(250);  // 0.15 s into the tween
    // 350 ms have passed and 200 of them were delay. A quarter of the 600 ms is done, which takes
    // the radius from 50 to 37.5.
    EXPECT_NEAR(radius, 50 * (1 - 0.15 / 0.6), 1e-9);
    // Brings the total to 799 ms, one short of delay plus duration, so completion must wait for
    // the next frame.
    frame(449);
    EXPECT_FALSE(done);
    frame(1);
    EXPECT_DOUBLE_EQ(radius, 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(Tweens::running(), 0u);
}

TEST_F(TweenTest, SequenceCarriesLeftoverTimeIntoTheNextStep) {
    // The pop-up's chain: in over 1 s, 4 s still, out over 1 s.
    double alpha = 0;
    std::vector<std::string> events;
    auto chain = std::make_unique<TweenSequence>();
    auto in = std::make_unique<Tween>(1, Ease::QuadInOut);
    // The tween writes to alpha by reference, so alpha has to outlive the chain.
    in->to(alpha, 1).onComplete([&] { events.push_back("in"); });
    auto out = std::make_unique<Tween>(1, Ease::QuadInOut);
    out->to(alpha, 0);
    chain->add(std::move(in)).wait(4).add(std::move(out)).call([&] { events.push_back("call"); });
    chain->onComplete([&] { events.push_back("done"); });
    Tweens::add(std::move(chain));
    Tweens::advance(0.5);
    EXPECT_DOUBLE_EQ(alpha, 0.5);
    Tweens::advance(4.75); // through the fade-in and the wait, a quarter into the fade-out
    // 5.25 s in all, less 1 s of fade-in and 4 s of wait, leaves 0.25 s of the fade-out: 1 − 0.125
    // = 0.875. If each step dropped its leftover time, the fade-out would not have begun.
    EXPECT_DOUBLE_EQ(alpha, 1 - ease(Ease::QuadInOut, 0.25));
    EXPECT_EQ(events, (std::vector<std::string>{"in"}));
    // Reaches 6 s exactly. The call step takes no time, so it and the chain's own completion both
    // run within this same advance, in that order.
    Tweens::advance(0.75);
    EXPECT_DOUBLE_EQ(alpha, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"in", "call", "done"}));
}

TEST_F(TweenTest, ParallelEndsWithItsLongestStep) {
    double x = 0, y = 0;
    bool done = false;
    auto group = std::make_unique<TweenParallel>();
    auto tx = std::make_unique<Tween>(0.8, Ease::QuadInOut);
    tx->to(x, -600);
    auto ty = std::make_unique<Tween>(0.4);
    ty->to(y, 10);
    group->add(std::move(tx)).add(std::move(ty)).onComplete([&] { done = true; });
    Tweens::add(std::move(group));
    // Past the 0.4 s step but short of the 0.8 s one: y is at its target while the group is still
    // unfinished.
    Tweens::advance(0.5);
    EXPECT_DOUBLE_EQ(y, 10);
    EXPECT_FALSE(done);
    Tweens::advance(0.3);
    EXPECT_DOUBLE_EQ(x, -600);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, CancelledAnimationsCallNothingMore) {
    double v = 0;
    int completions = 0;
    TweenHandle h = Tweens::to([&] { return v; }, [&](double n) { v = n; }, 1, 1, Ease::Linear, 0,
                               [&] { ++completions; });
    Tweens::advance(0.5);
    EXPECT_TRUE(h.running());
    h.cancel();
    Tweens::advance(1);
    // The value stays where the cancel left it, halfway, and is neither finished nor put back.
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.running());

    // Cancelling from inside a step stops the rest of the chain in the same frame.
    std::vector<std::string> calls;
    // Declared before the chain because its first step captures it by reference. The handle is
    // assigned only when add returns, so the step must not run before the next advance.
    TweenHandle chainHandle;
    auto chain = std::make_unique<TweenSequence>();
    chain
        ->call([&] {
            calls.push_back("first");
            chainHandle.cancel();
        })
        .call([&] { calls.push_back("second"); });
    chainHandle = Tweens::add(std::move(chain));
    Tweens::advance(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    // An animation added from a callback starts on the next frame.
    int ticks = 0;
    auto spawner = std::make_unique<TweenSequence>();
    spawner->call([&] { Tweens::add(std::make_unique<TweenCall>([&] { ++ticks; })); });
    Tweens::add(std::move(spawner));
    // This advance runs the spawner, which adds the new animation; only the following advance may
    // run that one.
    Tweens::advance(0.1);
    EXPECT_EQ(ticks, 0);
    Tweens::advance(0.1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TweenTest, RuntimeFramesStepTheTweens) {
    RuntimeOptions o;
    // With no window and a manual clock, time moves only by what is passed to step.
    o.window = false;
    o.manualClock = true;
    ASSERT_TRUE(Runtime::init(o));
    double v = 0;
    Tweens::to([&] { return v; }, [&](double n) { v = n; }, 10, 1);
    Runtime::step(500);
    EXPECT_NEAR(v, 5, 1e-9);
    Runtime::step(500);
    EXPECT_DOUBLE_EQ(v, 10);
    Runtime::shutdown();
}
