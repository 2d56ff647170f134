/*
 * Drives the frame timer with a manual clock and checks the gap that an update reports in
 * milliseconds and seconds. Clock and timer are shared by the whole process, so the fixture resets
 * both before a test and leaves manual mode afterwards.
 */
#include "framework/screens/FrameTime.h"
#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

namespace {
class FrameTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::Clock::useManual(true);
        gw::Clock::reset();
        FrameTime::reset();
    }
    void TearDown() override {
        FrameTime::reset();
        gw::Clock::useManual(false);
    }
};
} // namespace

TEST_F(FrameTimeTest, MeasuresTheGapBetweenUpdatesAndNeverLessThanOneMillisecond) {
    gw::Clock::advance(500);
    FrameTime::update(); // the first frame has no previous one
    EXPECT_EQ(FrameTime::timeDiffInt(), 1);
    EXPECT_EQ(FrameTime::timeInt(), 500);

    gw::Clock::advance(17);
    FrameTime::update();
    EXPECT_EQ(FrameTime::timeDiffInt(), 17);
    EXPECT_DOUBLE_EQ(FrameTime::timeDiffNum(), 0.017);

    FrameTime::update(); // same millisecond
    EXPECT_EQ(FrameTime::timeDiffInt(), 1);
    EXPECT_DOUBLE_EQ(FrameTime::timeDiffNum(), 0.001);

    // A stall is reported whole; consumers clamp it themselves.
    gw::Clock::advance(5000);
    FrameTime::update();
    EXPECT_EQ(FrameTime::timeDiffInt(), 5000);
}

TEST_F(FrameTimeTest, ResetMakesTheNextFrameOneMillisecond) {
    gw::Clock::advance(100);
    FrameTime::update();
    gw::Clock::advance(3000);
    // Reset forgets the frame at 100, so the 3000 ms jump is not reported as a gap. timeInt still
    // follows the clock: 100 + 3000 = 3100.
    FrameTime::reset();
    FrameTime::update();
    EXPECT_EQ(FrameTime::timeDiffInt(), 1);
    EXPECT_EQ(FrameTime::timeInt(), 3100);
}

TEST_F(FrameTimeTest, TimeNumIsWholeSeconds) {
    gw::Clock::advance(2900);
    FrameTime::update();
    // 2900 ms gives 2, not 3: the fraction is cut off, not rounded.
    EXPECT_EQ(FrameTime::timeNum(), 2.0);
}
