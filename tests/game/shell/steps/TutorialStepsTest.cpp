/*
 * Checks the tutorial's step table through static functions that take a step number and a set of
 * three flags for what the player is doing. The tests walk forward and back through the table,
 * then look at the steps that advance without a button, then at the settings each row holds. No
 * state is kept between calls, so each case stands alone.
 */
#include "game/screens/TutorialSteps.h"

#include <gtest/gtest.h>

namespace {

using T = TutorialSteps;

TEST(TutorialSteps, NextAndBackFollowTheTransitionTable) {
    const T::Doing idle, possessing{true, false, false}, powered{true, true, false};
    struct Case {
        int step;
        T::Doing doing;
        int next, back;
    };
    // A step number outside the table is answered as the nearest end of it: 0 gives the results of
    // step 1, and 99 those of step 15. Step 8 has no way back, with or without power.
    const Case CASES[] = {
        {1, idle, 2, 1},        {2, idle, 3, 1},       {4, idle, 5, 3},       {5, idle, 5, 4},
        {5, possessing, 6, 4},  {6, possessing, 7, 5}, {8, possessing, 8, 8}, {8, powered, 9, 8},
        {9, possessing, 10, 8}, {9, idle, 10, 9},      {10, idle, 11, 10},    {14, idle, 15, 13},
        {15, idle, 15, 15},     {0, idle, 2, 1},       {99, idle, 15, 15},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(T::next(c.step, c.doing), c.next);
        EXPECT_EQ(T::back(c.step, c.doing), c.back);
    }
}

TEST(TutorialSteps, ThreeStepsMoveOnByThemselves) {
    struct Case {
        int step;
        T::Doing doing;
        int to;
    };
    // Step 5 needs the first flag and step 8 the first two. Step 9 needs the first flag cleared
    // and the third set, so setting all three keeps it at 9. Step 6 waits for the player even
    // then.
    const Case CASES[] = {{5, {true, false, false}, 6}, {5, {false, false, false}, 5},
                          {8, {true, true, false}, 9},  {8, {true, false, false}, 8},
                          {9, {false, true, true}, 10}, {9, {false, true, false}, 9},
                          {9, {true, true, true}, 9},   {6, {true, true, true}, 6}};
    for (const Case& c : CASES)
        EXPECT_EQ(T::onItsOwn(c.step, c.doing), c.to) << c.step;
    // Back from step 6 while still possessing lands on 5, which moves straight on again.
    T::Doing possessing{true, false, false};
    EXPECT_EQ(T::onItsOwn(T::back(6, possessing), possessing), 6);
}

TEST(TutorialSteps, RowsSayWhatEachStepAllowsAndShows) {
    EXPECT_EQ(T::row(1).backFrame, 2);
    EXPECT_EQ(T::row(5).leave, T::Leave::No);
    EXPECT_EQ(T::row(5).objects, T::Switch::On);
    EXPECT_EQ(T::row(8).atmosphere, 40);
    EXPECT_EQ(T::row(7).atmosphere, 12);
    EXPECT_EQ(T::row(9).leave, T::Leave::TouchOnly);
    EXPECT_EQ(T::row(10).objects, T::Switch::Off);
    EXPECT_EQ(T::row(10).leave, T::Leave::Yes);
    EXPECT_EQ(T::row(12).top, T::Switch::Off);
    EXPECT_EQ(T::row(13).top, T::Switch::On);
    EXPECT_EQ(T::row(15).objects, T::Switch::Unchanged);
    for (int step = 1; step <= 15; ++step) {
        int expected = step <= 4 ? 1 : step <= 9 ? 2 : 3;
        EXPECT_EQ(T::row(step).buttons, expected) << step;
        // Two truth values are compared here, so the check also fails if the bottom is Off in a
        // step from 5 to 15.
        EXPECT_EQ(T::row(step).bottom == T::Switch::Off, step <= 4) << step;
    }
    EXPECT_EQ(T::buttonsY(1), 210);
    EXPECT_EQ(T::buttonsY(2), 90);
    EXPECT_EQ(T::buttonsY(3), 150);
}

} // namespace
