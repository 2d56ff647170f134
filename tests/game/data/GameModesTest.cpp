/*
 * Compares the table of game modes with the values expected by the screens that read it, then
 * checks that its rows agree with one another. The first test looks up each row by type, title
 * page and achievements page and compares it field by field. The second covers types without a
 * row, where a plain lookup gives null but the lookup for display falls back to the main town and
 * logs it. The last walks the whole table, gathering pages, buildings, ids and badges to find
 * duplicates, overlaps and gaps in the ring of title pages.
 */
#include "game/data/GameModes.h"
#include "game/data/OruConfig.h"
#include "game/data/OruGameStats.h"
#include "game/screens/AbstractPauseOverlay.h"
#include "game/screens/TitleScreen.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using P = AbstractPauseOverlay;
using T = TitleScreen;

// What each mode is, as the title, the pause overlay, the HUD, the final screen and the ghosts know it.
TEST(GameModes, EachModeHasItsOwnRow) {
    // One expected row. Texts are compared by content, but the achievements switch and the board
    // are held as pointers, so the test can tell which OruConfig variable a row refers to and not
    // just what it holds now.
    struct Case {
        GameType type;
        int page;
        GameType left, right;
        double irisX;
        int locationFrame;
        const char* moanPrefix;
        int moans;
        const char* hud;
        const char* film;
        bool buttonsLow, menuMusic;
        int achievementsPage;
        const bool* achievementsSwitch;
        const std::string* board;
        int startingGhost;
        size_t roster;
        // A new game opens its first screen; a continued one its game screen.
        bool newGame, continued;
    };
    const GameType TOWN = GameType::TYPE_MURKHOLM, HOLIDAYS = GameType::TYPE_HOLIDAYS,
                   RETRO = GameType::TYPE_RETRO, TRAIN = GameType::TYPE_TRAIN;
    // The left and right columns form a ring: going right leads from the town to the holidays,
    // retro, the train and back to the town. The town is the one row with a null achievements
    // switch.
    const Case CASES[] = {
        {TOWN, T::STATE_MURKHOLM, TRAIN, HOLIDAYS, -6.5, 2, "voices/ghosts specials/Boy Moan ", 5, "Murkholm",
         "screens/final/final", true, true, P::PAGE_ACHIEVMENTS_MURKHOLM, nullptr,
         &OruConfig::MAIN_HISCORE_BOARD_ID, GhostRoster::GHOST_BOY, 15, true, true},
        {HOLIDAYS, T::STATE_HOLIDAYS, TOWN, RETRO, 185.9, 3, "voices/ghosts specials/Girl Moan ", 6,
         "Holidays", "screens/holidaysFinal/holidaysFinal", true, false, P::PAGE_ACHIEVMENTS_HOLIDAYS,
         &OruConfig::HOLIDAYS_ACHIEVS, &OruConfig::HOLIDAYS_HISCORE_BOARD_ID, GhostRoster::GHOST_GIRL, 1,
         true, true},
        {RETRO, T::STATE_RETRO, HOLIDAYS, TRAIN, 383.5, 4, "voices/ghosts specials/Original Moan ", 3,
         "Retro", "screens/retroFinal/retroFinal", false, false, P::PAGE_ACHIEVMENTS_RETRO,
         &OruConfig::RETRO_ACHIEVS, &OruConfig::RETRO_HISCORE_BOARD_ID, GhostRoster::GHOST_ORIGINAL, 1, true,
         true},
        {TRAIN, T::STATE_TRAIN, RETRO, TOWN, -198.9, 1, "voices/ghosts specials/Puff Moan ", 5, "Train",
         "screens/trainFinal/trainFinal", false, false, P::PAGE_ACHIEVMENTS_TRAIN, &OruConfig::TRAIN_ACHIEVS,
         &OruConfig::TRAIN_HISCORE_BOARD_ID, GhostRoster::GHOST_PUFF, 1, true, true},
    };
    // A mode added to the table without an expected row here stops the test at this point instead
    // of going unchecked.
    ASSERT_EQ(GameModes::all().size(), std::size(CASES));
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.hud);
        const GameMode* m = GameModes::of(c.type);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->type, c.type);
        // Compares addresses: the lookup by page must return the very row that the lookup by type
        // found, not an equal copy.
        EXPECT_EQ(GameModes::ofTitlePage(c.page), m);
        EXPECT_EQ(m->title.left, c.left);
        EXPECT_EQ(m->title.right, c.right);
        EXPECT_DOUBLE_EQ(m->title.irisX, c.irisX);
        EXPECT_EQ(m->title.locationFrame, c.locationFrame);
        EXPECT_STREQ(m->title.moanPrefix, c.moanPrefix);
        EXPECT_EQ(m->title.moans, c.moans);
        EXPECT_STREQ(m->hudType, c.hud);
        EXPECT_STREQ(m->finalScreen.film, c.film);
        EXPECT_EQ(m->finalScreen.layout == GameMode::FinalLayout::BUTTONS_LOW, c.buttonsLow);
        EXPECT_EQ(m->finalScreen.menuMusic, c.menuMusic);
        EXPECT_EQ(GameModes::ofAchievementsPage(c.achievementsPage), m);
        EXPECT_EQ(GameModes::achievementsPageOf(c.type), c.achievementsPage);
        EXPECT_EQ(m->achievementsSwitch, c.achievementsSwitch);
        EXPECT_EQ(m->hiscoreBoardID, c.board);
        EXPECT_EQ(m->startingGhost, c.startingGhost);
        EXPECT_EQ(m->roster.size(), c.roster);
        EXPECT_EQ(m->newGame != nullptr, c.newGame);
        EXPECT_EQ(m->continueGame != nullptr, c.continued);
    }
}

TEST(GameModes, ATypeThatNamesNoModeHasNoRowAndTheMainTownStandsInWhereOneMustBeShown) {
    // The casts make enum values that no row carries, one above the modes and one below zero,
    // beside the named TYPE_NONE.
    for (GameType type : {GameType::TYPE_NONE, static_cast<GameType>(5), static_cast<GameType>(-1)}) {
        SCOPED_TRACE(typeNumber(type));
        EXPECT_EQ(GameModes::of(type), nullptr);
        EXPECT_EQ(GameModes::achievementsPageOf(type), P::PAGE_ACHIEVMENTS_MURKHOLM);
        gw::LogCapture log;
        EXPECT_EQ(&GameModes::shown(type, "[Test.shown]"), GameModes::of(GameType::TYPE_MURKHOLM));
        ASSERT_EQ(log.lines().size(), 1u);
        // Searching backwards from position 0 can only match at the start of the line, so this
        // requires the caller's tag and the type's number to come first.
        EXPECT_EQ(log.lines()[0].rfind("[Test.shown] the game type " + std::to_string(typeNumber(type)), 0),
                  0u)
            << log.lines()[0];
    }
    // A type that has a row must be returned without a log line; the captures of the loop have
    // ended by now.
    gw::LogCapture log;
    EXPECT_EQ(GameModes::shown(GameType::TYPE_TRAIN, "[Test.shown]").type, GameType::TYPE_TRAIN);
    EXPECT_TRUE(log.lines().empty());
}

// What the rows share must fit together: a new row that does not shows here.
TEST(GameModes, TheRowsFitTogether) {
    std::set<int> pages, achievementPages, ghosts;
    std::set<const void*> buildings;
    // A vector searched with std::find, because pointers to members have no less-than order and
    // cannot be kept in a std::set as the addresses of the records are.
    std::vector<BuildingStats * OruGameSave::*> savedMembers;
    std::vector<std::string> badges;
    int firstFreeID = 0;
    for (const GameMode& m : GameModes::all()) {
        SCOPED_TRACE(m.hudType);
        // The sets drop duplicates silently, so a value shared by two modes only shows when the
        // sizes are compared with the number of modes after the loop.
        pages.insert(m.title.state);
        achievementPages.insert(m.achievementsPage);
        ghosts.insert(m.startingGhost);
        // The neighbours lead back: left of the right neighbour is this page.
        EXPECT_EQ(GameModes::of(m.title.right)->title.left, m.type);
        // The mode's ghost in play is one of its roster.
        EXPECT_TRUE(std::any_of(m.roster.begin(), m.roster.end(),
                                [&](const GhostRoster::Row& r) { return r.type == m.startingGhost; }));
        for (const GameMode::Building& b : m.buildings) {
            // The second part of the insert's result is false when the address is already there,
            // so a record listed twice, in one mode or in two, fails with the building's name.
            EXPECT_TRUE(buildings.insert(b.stats).second) << b.name;
            EXPECT_EQ(std::find(savedMembers.begin(), savedMembers.end(), b.saved), savedMembers.end())
                << b.name;
            savedMembers.push_back(b.saved);
        }
        // The hauntable ids of the modes follow one another without overlapping.
        EXPECT_GE(m.firstHauntableID, firstFreeID);
        // Both ends belong to the range: a mode with ids 0 to 9 makes 10 the lowest start for the
        // next. Gaps are allowed, but the rows must stand in ascending order of their ids.
        EXPECT_LE(m.firstHauntableID, m.lastHauntableID);
        firstFreeID = m.lastHauntableID + 1;
        // Its achievements are the ones OruConfig lists for it, in the order of the awards pages.
        const std::vector<const char*> own = GameModes::badges(m.type);
        EXPECT_EQ(own.size(), static_cast<size_t>(std::count_if(
                                  OruConfig::ACHIEVEMENTS.begin(), OruConfig::ACHIEVEMENTS.end(),
                                  [&](const OruConfig::Achievement& a) { return a.gameType == m.type; })));
        std::vector<std::string> conditions;
        for (const GameMode::Condition& c : m.conditions)
            conditions.emplace_back(c.name);
        for (const char* b : own) {
            // Collected in table order, since the comparison at the end of the test checks the
            // sequence as well as the names.
            badges.emplace_back(b);
            EXPECT_NE(std::find(conditions.begin(), conditions.end(), b), conditions.end()) << b;
        }
        // Each badge was found among the conditions above; with equal counts and no repeated name,
        // no condition is left without a badge.
        EXPECT_EQ(conditions.size(), own.size());
    }
    const size_t modes = GameModes::all().size();
    EXPECT_EQ(pages.size(), modes);
    EXPECT_EQ(achievementPages.size(), modes);
    EXPECT_EQ(ghosts.size(), modes);
    EXPECT_EQ(buildings.size(), 8u) << "every building record of the statistics belongs to one mode";
    // firstFreeID is now one past the highest id in use, so being equal to the number of ids still
    // fits.
    EXPECT_LE(firstFreeID, BuildingStats::HAUNTABLE_IDS);
    // Going right from any page visits every mode once before it comes back.
    std::set<GameType> visited;
    GameType at = GameType::TYPE_TRAIN;
    for (size_t i = 0; i < modes; ++i) {
        visited.insert(at);
        at = GameModes::of(at)->title.right;
    }
    EXPECT_EQ(at, GameType::TYPE_TRAIN);
    // Coming back to the start is not enough: a ring of two pages would also be back at the train
    // after four steps, but with only two modes visited.
    EXPECT_EQ(visited.size(), modes);
    // The pages' badges, mode after mode in the pages' order, are the awards pages' whole list.
    EXPECT_EQ(badges,
              std::vector<std::string>(OruConfig::AWARD_BADGES.begin(), OruConfig::AWARD_BADGES.end()));
}

} // namespace
