/*
 * Checks that debug lines reach standard error only while they are switched on, whereas ordinary
 * lines are written either way and a LogCapture records both kinds.
 */
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, DebugLinesReachTheLogOnlyWhenAskedForAndACaptureAlways) {
    gw::LogCapture capture;
    for (bool shown : {false, true}) {
        gw::showDebugLines(shown);
        testing::internal::CaptureStderr();
        gw::debugLine("[LogTest.run] detail");
        gw::logLine("[LogTest.run] line");
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, shown ? "[LogTest.run] detail\n[LogTest.run] line\n" : "[LogTest.run] line\n");
    }
    // The switch outlives this test, so it is turned off again for those that follow.
    gw::showDebugLines(false);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[LogTest.run] detail", "[LogTest.run] line",
                                                         "[LogTest.run] detail", "[LogTest.run] line"}));
}
