/*
 * Checks that resetDefaults undoes changes to the shared static settings, and that the achievement
 * list is complete and holds no repeated names.
 */
#include "game/data/OruConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(OruConfigSettings, ResetPutsEverySettingBackToItsDefault) {
    // Each of these settings is first moved off its default, so one that resetDefaults passed over
    // would show up as a leftover value.
    OruConfig::TOUCH_CONTROLS = true;
    OruConfig::HIGH_SPEC = false;
    OruConfig::HISCORE_DIVIDER = 10;
    OruConfig::SNOW_QUALITY = 0.5;
    OruConfig::HISCORE_BOARD_ID = "store-board";
    OruConfig::HOLIDAYS_ACHIEVS = false;
    OruConfig::SHORT_GAME = true;
    OruConfig::resetDefaults();
    EXPECT_FALSE(OruConfig::TOUCH_CONTROLS);
    EXPECT_TRUE(OruConfig::HIGH_SPEC);
    EXPECT_EQ(OruConfig::HISCORE_DIVIDER, 1);
    EXPECT_EQ(OruConfig::SNOW_QUALITY, 1);
    EXPECT_EQ(OruConfig::HISCORE_BOARD_ID, "main");
    EXPECT_EQ(OruConfig::MAIN_HISCORE_BOARD_ID, "main");
    EXPECT_EQ(OruConfig::HOLIDAYS_HISCORE_BOARD_ID, "holidays");
    EXPECT_EQ(OruConfig::RETRO_HISCORE_BOARD_ID, "retro");
    EXPECT_EQ(OruConfig::TRAIN_HISCORE_BOARD_ID, "train");
    EXPECT_TRUE(OruConfig::HOLIDAYS_ACHIEVS);
    EXPECT_FALSE(OruConfig::SHORT_GAME);
}

TEST(OruConfigSettings, TheAchievementListHoldsTwentyFiveDistinctNamesTenForTheTownAndFivePerMode) {
    std::set<std::string> names, ids;
    // Indexed by mode number, 1 to 4; slot 0 stays unused.
    int perMode[5] = {};
    for (const auto& a : OruConfig::ACHIEVEMENTS) {
        names.emplace(a.name);
        ids.emplace(a.localID);
        // Both bounds are asserted, not just expected, because the number then indexes perMode.
        ASSERT_GE(typeNumber(a.gameType), 1);
        ASSERT_LE(typeNumber(a.gameType), 4);
        ++perMode[typeNumber(a.gameType)];
    }
    // A set drops repeats, so 25 names together with the counts below, 10 + 3 × 5 = 25, mean that
    // no two entries share a name.
    EXPECT_EQ(names.size(), 25u);
    EXPECT_EQ(ids.size(), 25u);
    EXPECT_EQ(perMode[1], 10);
    for (int mode = 2; mode <= 4; ++mode)
        EXPECT_EQ(perMode[mode], 5);
    for (const char* constant :
         {OruConfig::ACHIEV_GHOST_TOWN, OruConfig::ACHIEV_NEXT_OF_KIN,
          OruConfig::ACHIEV_HOLIDAYS_LONG_LOST_ZARIV, OruConfig::ACHIEV_RETRO_FEELIN_BLUE,
          OruConfig::ACHIEV_TRAIN_SCREAMIN_SASQUATCH})
        EXPECT_TRUE(names.count(constant)) << constant;
}
