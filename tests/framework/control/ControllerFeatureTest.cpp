/*
 * Checks how a single control turns written numbers into readings, and how its controller closes a
 * frame. Writes enter through setValue, the readings on, justOn and justOff are taken from the
 * same control, and reset, called directly or through endFrame, then clears the marks the writes
 * left. The order therefore matters: write, read, end the frame. The table-driven tests build
 * fresh objects for each case, so no state carries over between cases.
 */
#include "TestController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The dead zone reaches 0.2 to either side of zero, and the rest is stretched to fill 0 to 1: raw
// 0.6 reads (0.6 - 0.2) / 0.8 = 0.5 and raw 0.21 reads 0.0125. The sign is kept, and reverse flips
// it.
TEST(ControllerFeature, RawValuesThroughTheDeadZone) {
    struct Case {
        double raw;
        bool reverse;
        double read;
        // The reading has to exceed 0.2, not just reach it: raw 0.36 reads 0.2 and is off, raw
        // 0.37 reads 0.2125 and is on. A negative reading is off however large it is.
        bool on;
    };
    const Case cases[] = {
        {0, false, 0, false},         {0.2, false, 0, false},    {-0.2, false, 0, false},
        {0.21, false, 0.0125, false}, {0.36, false, 0.2, false}, {0.37, false, 0.2125, true},
        {0.6, false, 0.5, true},      {1, false, 1, true},       {-0.6, false, -0.5, false},
        {-1, false, -1, false},       {-1, true, 1, true},       {1, true, -1, false},
    };
    for (const Case& c : cases) {
        ControllerFeature f;
        f.reverse = c.reverse;
        f.setValue(c.raw);
        EXPECT_NEAR(f.value(), c.read, 1e-9) << "raw " << c.raw << " reverse " << c.reverse;
        EXPECT_EQ(f.on(), c.on) << "raw " << c.raw << " reverse " << c.reverse;
    }
}

TEST(ControllerFeature, PressAndReleaseWithinAndAcrossFrames) {
    struct Frame {
        std::vector<double> writes; // between the previous frame and this one
        // justOn needs a changed value and an on state reached in this frame; justOff needs a
        // changed value that is off now. So 1 then 0 gives both, 0 then 1 on a held key gives
        // justOn alone, and 0.3 then 0 gives justOff although 0.3 reads only 0.125 and was never
        // on.
        bool on, justOn, justOff;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"a tap between two frames still counts as a press",
         {{{1, 0}, false, true, true}, {{}, false, false, false}}},
        {"press, hold, release",
         {{{1}, true, true, false},
          {{}, true, false, false},
          {{0}, false, false, true},
          {{}, false, false, false}}},
        {"held key released and pressed again", {{{1}, true, true, false}, {{0, 1}, true, true, false}}},
        {"a write of the stored value leaves no mark", {{{1}, true, true, false}, {{1}, true, false, false}}},
        {"an analogue value moving within on", {{{0.5}, true, true, false}, {{0.6}, true, true, false}}},
        {"a value that never gets past on", {{{0.3, 0}, false, false, true}}},
    };
    for (const Case& c : cases) {
        TestController ctl;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& fr = c.frames[i];
            for (double w : fr.writes)
                ctl.possess.setValue(w);
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(i));
            EXPECT_EQ(ctl.possess.on(), fr.on);
            EXPECT_EQ(ctl.possess.justOn(), fr.justOn);
            EXPECT_EQ(ctl.possess.justOff(), fr.justOff);
            // Clears the marks, so the readings have to come first. The stored value carries over
            // into the next frame.
            ctl.endFrame();
        }
    }
}

// What is held or pressed when the controller lets go (a screen that took no input ends) is not a press or
// a release of the next one: only a fresh press counts.
TEST(ControllerFeature, AControlLetGoCountsAgainOnlyFromItsNextPress) {
    struct Frame {
        std::vector<double> writes;
        // While a control is being ignored, repeated writes of 1 change nothing and its release is
        // silent. A 0 lifts the state at once, so 0 then 1 within one frame already counts as a
        // new press.
        bool letGo; // after the writes
        bool on, justOn, justOff;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"held through, repeating, then released",
         {{{1}, true, false, false, false},
          {{1, 1}, false, false, false, false},
          {{0}, false, false, false, false},
          {{1}, false, true, true, false},
          {{0}, false, false, false, true}}},
        {"a tap before the let-go", {{{1, 0}, true, false, false, false}, {{}, false, false, false, false}}},
        {"released and pressed between two frames",
         {{{1}, true, false, false, false}, {{0, 1}, false, true, true, false}}},
        {"not held: nothing to wait for", {{{}, true, false, false, false}, {{1}, false, true, true, false}}},
    };
    for (const Case& c : cases) {
        TestController ctl;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& fr = c.frames[i];
            for (double w : fr.writes)
                ctl.next.setValue(w);
            // Runs between the writes and the readings, so marks already made in this frame have
            // to vanish as well.
            if (fr.letGo) ctl.ignoreUntilReleased();
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(i));
            EXPECT_EQ(ctl.next.on(), fr.on);
            EXPECT_EQ(ctl.next.justOn(), fr.justOn);
            EXPECT_EQ(ctl.next.justOff(), fr.justOff);
            ctl.endFrame();
        }
    }
}

TEST(ControllerFeature, ConsumingAPressKeepsLaterReadersFromIt) {
    TestController ctl;
    ctl.possess.setValue(1);
    ctl.next.setValue(1);
    ctl.back.setValue(0); // unchanged: no mark

    EXPECT_FALSE(ctl.back.consumeJustOn());
    EXPECT_TRUE(ctl.next.justOn()); // a failed consume touches nothing

    // possess and next share one simpleType, and a consume without an argument takes the press
    // from both.
    EXPECT_TRUE(ctl.possess.consumeJustOn());
    EXPECT_FALSE(ctl.next.justOn());
    EXPECT_FALSE(ctl.possess.justOn());
    EXPECT_TRUE(ctl.next.on()); // held controls stay on

    ctl.endFrame();
    // The earlier marks are gone by now, so the release readings need new writes in a new frame.
    ctl.possess.setValue(0);
    ctl.next.setValue(0);
    EXPECT_TRUE(ctl.possess.consumeJustOff(false)); // only itself
    EXPECT_FALSE(ctl.possess.justOff());
    EXPECT_TRUE(ctl.next.justOff());

    ctl.left.setValue(1);
    // Unlike consumeJustOn, this also puts the stored value back to 0. The mark is cleared with
    // it, so the zero is not reported as a release.
    ctl.left.consume(true);
    EXPECT_EQ(ctl.left.rawValue(), 0);
    EXPECT_FALSE(ctl.left.changed);

    // A tap consumed as a press is not seen again as a release.
    ctl.endFrame();
    ctl.up.setValue(1);
    ctl.up.setValue(0);
    // Without this consume justOff would be true, as the tap case of the frame table above shows.
    EXPECT_TRUE(ctl.up.consumeJustOn());
    EXPECT_FALSE(ctl.up.justOff());
}

TEST(ControllerFeature, SetToBinaryDerivesDigitalControlsFromAnAxis) {
    struct Case {
        double axisRaw;
        double threshold;
        bool greaterThan;
        double targetBefore;
        double targetAfter;
    };
    const Case cases[] = {
        {1, 0.9, true, 0, 1},    {0.91, 0.9, true, 1, 0},    {0.93, 0.9, true, 0, 1},
        {-1, -0.9, false, 0, 1}, {-0.95, -0.9, false, 0, 1}, {-0.5, -0.9, false, 1, 0},
        {0.1, 0.9, true, 1, 1}, // inside the dead zone nothing is written
    };
    for (const Case& c : cases) {
        ControllerFeature axis(false), target;
        target.setValue(c.targetBefore);
        // Preparing the target with 1 leaves a mark of its own. With that removed, a mark seen
        // below can only come from setToBinary.
        target.changed = false;
        axis.setValue(c.axisRaw);
        axis.setToBinary(target, c.threshold, c.greaterThan);
        EXPECT_EQ(target.rawValue(), c.targetAfter) << "axis " << c.axisRaw << " threshold " << c.threshold;
        EXPECT_EQ(target.changed, c.targetAfter != c.targetBefore) << "axis " << c.axisRaw;
    }
}

TEST(AbstractController, ResetKeepsTheTimesOfChange) {
    TestController ctl;
    EXPECT_FALSE(ctl.used);
    ctl.reset(0.5, 10);
    EXPECT_FALSE(ctl.used);
    EXPECT_DOUBLE_EQ(ctl.possess.timeSinceChange, 0.5);

    ctl.possess.setValue(1);
    // The arguments are the frame's length and the current time. A change is dated by the reset
    // that ends its frame, not by the write: timeOfChange becomes 11, timeSinceChange restarts at
    // 0, and the span before it closes at 0.5 + 0.25 = 0.75.
    ctl.reset(0.25, 11);
    EXPECT_TRUE(ctl.used);
    EXPECT_EQ(ctl.possess.timeSinceChange, 0);
    EXPECT_DOUBLE_EQ(ctl.possess.timeSincePreviousChange, 0.75);
    EXPECT_EQ(ctl.possess.timeOfChange, 11);
    EXPECT_FALSE(ctl.possess.changed);

    ctl.reset(0.1, 11.1);
    ctl.reset(0.1, 11.2);
    EXPECT_DOUBLE_EQ(ctl.possess.timeSinceChange, 0.2);
    EXPECT_EQ(ctl.possess.timeOfChange, 11);
}

TEST(AbstractController, DisabledControllerZeroesItsControlsEveryFrame) {
    TestController ctl;
    ctl.enabled = false;
    ctl.possess.setValue(1);
    EXPECT_TRUE(ctl.possess.justOn()); // until the frame ends, the write stands
    // The old marks go first and the 0 is written after that, so the zeroing itself shows as a
    // release in the next frame. The second endFrame writes 0 over 0, which leaves no mark.
    ctl.endFrame();
    EXPECT_EQ(ctl.possess.rawValue(), 0);
    EXPECT_TRUE(ctl.possess.justOff());
    ctl.endFrame();
    EXPECT_FALSE(ctl.possess.changed);
}

TEST(AbstractController, NoOtherFeaturesLooksOnlyAtOtherIdleButtons) {
    TestController ctl;
    ctl.reset(0.2, 0);
    EXPECT_TRUE(ctl.noOtherFeatures(ctl.back));

    ctl.moveX.setValue(1); // axes do not count
    ctl.back.setValue(1);  // nor does the feature asked about
    ctl.reset(0.2, 0.2);
    EXPECT_TRUE(ctl.noOtherFeatures(ctl.back));

    ctl.hiscores.setValue(1);
    ctl.reset(0.2, 0.4);
    EXPECT_FALSE(ctl.noOtherFeatures(ctl.back)); // held
    ctl.hiscores.setValue(0);
    // Over this reset and the next two, timeSinceChange of hiscores runs 0, 0.05, 0.11. The
    // default limit refuses 0.05 and accepts 0.11, while an explicit limit of 0.04 already accepts
    // 0.05.
    ctl.reset(0.05, 0.45);
    EXPECT_FALSE(ctl.noOtherFeatures(ctl.back)); // released just now
    ctl.reset(0.05, 0.5);
    EXPECT_FALSE(ctl.noOtherFeatures(ctl.back));
    EXPECT_TRUE(ctl.noOtherFeatures(ctl.back, 0.04));
    ctl.reset(0.06, 0.56);
    EXPECT_TRUE(ctl.noOtherFeatures(ctl.back));
}
