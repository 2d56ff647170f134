#include "framework/utils/Random.h"
#include "game/screens/train/TrainGameScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Jolt = TrainGameScreen::Jolt;

namespace {
// The frames of a running level from a seed: how far up each one is drawn.
std::vector<double> ride(uint32_t seed, int frames) {
    Random::seed(seed);
    Jolt jolt;
    std::vector<double> ups;
    for (int i = 0; i < frames; ++i)
        ups.push_back(jolt.step());
    return ups;
}
} // namespace

TEST(TrainRide, AJoltFadesByFourFifthsAFrameAndStartsAgainOnlyOnceBelowATenth) {
    const int frames = 60 * 600; // ten minutes at 60 frames a second
    const std::vector<double> ups = ride(11, frames);
    EXPECT_EQ(ups, ride(11, frames)) << "a seed gives its own ride";
    EXPECT_NE(ups, ride(12, frames));
    int starts = 0, chances = 0;
    double bump = 0;
    int last = -100;
    for (int i = 0; i < frames; ++i) {
        const bool started = ups[i] == 1;
        if (bump < 0.1) ++chances;
        if (started) {
            ++starts;
            EXPECT_GE(i - last, 11) << "frame " << i;
            last = i;
            bump = 0.8;
        } else {
            EXPECT_DOUBLE_EQ(ups[i], bump) << "frame " << i;
            bump *= 0.8;
        }
    }
    // One chance in ten a frame while the bump rests below a tenth.
    EXPECT_NEAR(double(starts) / chances, 0.1, 0.01) << starts << " of " << chances;
}

TEST(TrainRide, TheTrackIsLoudestAtTheRailsAndSilentFiveHundredAboveOrBelow) {
    struct Case {
        double y, loudness;
    };
    for (Case c : {Case{0, 1}, Case{-250, 0.5}, Case{250, 0.5}, Case{-100, 0.8}, Case{-500, 0}, Case{-600, 0},
                   Case{700, 0}}) {
        EXPECT_DOUBLE_EQ(TrainGameScreen::trackLoudness(c.y), c.loudness) << c.y;
    }
}
