/*
 * Checks the rules by which OruGameStats starts, scores, saves and loads a run in its four modes.
 * The statistics are static and shared, so the fixture resets them around each GameStatsTest, and
 * tests that loop over cases start a new game or run per case. The usual path is newGame, which
 * sets the mode and makes its building records, then reports or direct writes to those records,
 * then calcScore, or save followed by storedRecord, which reads the file instead of the memory.
 * Loading goes the other way: storeRecord writes a handmade record and starts a new run, and load
 * reads it.
 */
#include "GameStatsFixture.h"
#include "game/data/TrainCars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using S = OruGameStats;

// A rank is one plus the whole part of a factor times u, the unused share of the haunts; the
// factor is 4.49 for a building and 4 for the game. At 10 used of 100, 4.49 × 0.9 = 4.04 gives a
// building 5, while 4 × 0.9 = 3.6 gives the game 4. No haunts, or more used than counted, falls
// back to 1.
TEST(OruGameStatsRanks, BuildingAndGameRanksFromTheHauntsLeftUnused) {
    struct Case {
        int32_t total, used;
        int32_t building, game;
    };
    const Case cases[] = {
        {40, 31, 2, 1},  // 9 unused: 4.49 × 9 / 40 = 1.01, 4 × 9 / 40 = 0.9
        {40, 30, 2, 2},  // 10 unused: both 2
        {40, 0, 5, 5},   // nothing used
        {40, 40, 1, 1},  // everything used
        {9, 1, 4, 4},    // 8 unused: 3.99 and 3.56
        {100, 11, 4, 4}, // u = 0.89, just below 4 / 4.49
        {100, 10, 5, 4}, // u = 0.9
        {0, 0, 1, 1},    // no haunts at all
        {0, 3, 1, 1},    // used but no total (a total counted again after a continue)
        {10, 30, 1, 1},  // more used than there are never ranks above the best
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " total, " << c.used << " used");
        EXPECT_EQ(S::buildingRank(c.total, c.used), c.building);
        EXPECT_EQ(S::rankOf(c.total, c.used, 4), c.game);
    }
}

// Zero and empty entries do not compete, and a tie goes to the earlier index: of the two fives,
// index 2 wins. With nothing to choose from the answer is 0, the same as for index 0.
TEST(OruGameStatsRanks, BestEntryIsTheLowestIndexOfTheLargestTruthyValue) {
    EXPECT_EQ(S::getBest({0, 3, 5, 5}), 2);
    EXPECT_EQ(S::getBest({}), 0);
    EXPECT_EQ(S::getBest({0, 0, 0}), 0);
    EXPECT_EQ(S::getBest({std::nullopt, std::nullopt, 4, std::nullopt, 9, 2}), 4);
}

TEST_F(GameStatsTest, ANewGameMakesEachModesRecordsAndClearsOnlyItsOwnUsage) {
    struct Case {
        GameType type;
        bool shortGame;
        // The records are held as pointers to the static shared pointers, so the check after
        // newGame sees the newly made building and not the one from before. The counts are people
        // and special; regular is their difference, such as 20 - 2 = 18.
        std::vector<std::pair<std::shared_ptr<BuildingStats>*, std::pair<int, int>>> records;
        double atmosphere;
    };
    const Case cases[] = {
        {S::TYPE_MURKHOLM,
         false,
         {{&S::museum, {20, 2}}, {&S::hospital, {20, 2}}, {&S::theatre, {20, 2}}, {&S::ship, {20, 3}}},
         0.01},
        {S::TYPE_MURKHOLM,
         true,
         {{&S::museum, {6, 2}}, {&S::hospital, {6, 2}}, {&S::theatre, {6, 2}}, {&S::ship, {6, 3}}},
         99},
        {S::TYPE_HOLIDAYS, false, {{&S::store, {30, 0}}}, 0.01},
        {S::TYPE_HOLIDAYS, true, {{&S::store, {30, 0}}}, 0.01},
        {S::TYPE_RETRO, false, {{&S::mansion, {30, 0}}}, 0.01},
        {S::TYPE_RETRO, true, {{&S::mansion, {30, 0}}}, 0.01},
        {S::TYPE_TRAIN, false, {{&S::train, {40, 0}}}, 0.01},
        // The train's four cars, each at 99, packed.
        {S::TYPE_TRAIN, true, {{&S::train, {6, 0}}}, TrainCars::pack({99, 99, 99, 99})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << typeNumber(c.type) << (c.shortGame ? " short" : ""));
        // Without this the buildings made by the case before would still be there, and the check
        // that other modes make no museum would fail.
        S::resetRun();
        OruConfig::SHORT_GAME = c.shortGame;
        // What the other modes hold stays as it is.
        S::gameType = S::TYPE_RETRO;
        // Usage and flags are set under the retro mode first, to show what a new game of each type
        // leaves alone.
        S::reportHauntableUsage(310);
        S::hasStartedGameRetro = true;
        S::currentFreaked = 4;

        newGame(c.type);
        for (const auto& [record, counts] : c.records) {
            ASSERT_TRUE(*record);
            EXPECT_EQ((*record)->people, counts.first);
            EXPECT_EQ((*record)->special, counts.second);
            EXPECT_EQ((*record)->regular, counts.first - counts.second);
            EXPECT_DOUBLE_EQ((*record)->atmosphere(), c.atmosphere);
        }
        // The town also gets its clock tower, which holds nobody, and starts with one ghost
        // counted as found.
        if (c.type == S::TYPE_MURKHOLM) {
            ASSERT_TRUE(S::clock);
            EXPECT_EQ(S::clock->people, 0);
            EXPECT_DOUBLE_EQ(S::clock->atmosphere(), 0.01);
            EXPECT_EQ(S::ghostsFound, 1);
            EXPECT_FALSE(S::hasStartedGame);
        } else {
            EXPECT_FALSE(S::museum);
            EXPECT_EQ(S::ghostsFound, 0);
        }
        EXPECT_EQ(S::hasStartedGameRetro, true) << "a reset leaves the continue flags of modes 2 to 4";
        EXPECT_EQ(S::currentFreaked, 0);
        // These starting ghosts are marked as found in each mode, even where the count itself is
        // 0.
        for (int ghost : {16, 1, 17, 18})
            EXPECT_TRUE(S::ghostsFoundLookup.at(ghost).value_or(false)) << ghost;

        // The retro usage survives any other mode's new game and is zeroed by its own.
        S::save();
        // The usage lists are checked through the file, so this also shows that a save writes the
        // lists of modes other than the current one.
        auto stored = storedRecord();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->hauntableUsageRetro.at(310), c.type == S::TYPE_RETRO ? 0 : 1);
    }
}

TEST_F(GameStatsTest, ANewGameOfAModeZeroesTheUsageOfItsOwnIDs) {
    newGame(S::TYPE_HOLIDAYS);
    // Five reports against one make 250 the top haunt. If the second new game kept them, 250 would
    // win again by five to one, so 220 on top proves the list was zeroed.
    for (int i = 0; i < 5; ++i)
        S::reportHauntableUsage(250);
    S::reportHauntableUsage(220);
    S::calcScore();
    EXPECT_EQ(S::topHaunt, 250);
    newGame(S::TYPE_HOLIDAYS);
    S::reportHauntableUsage(220);
    S::calcScore();
    EXPECT_EQ(S::topHaunt, 220);
}

TEST_F(GameStatsTest, BestRankAndBestTimeAreKeptApartAndOnlyImproved) {
    newGame(S::TYPE_HOLIDAYS);
    // 10 of 40 are unused, so the building gets 1 + whole part of 4.49 × 0.25 = 1.12, and the game
    // 1 + 4 × 0.25; both are 2.
    S::store->hauntsTotal = 40;
    S::store->hauntsUsed = 30;
    S::store->time = 90000;
    S::calcScore();
    EXPECT_EQ(S::store->rank, 2);
    EXPECT_EQ(S::gameRank, 2);
    EXPECT_EQ(S::gameTime, 90000u);
    EXPECT_EQ(S::bestRankHolidays, 2);
    EXPECT_EQ(S::bestTimeHolidays, 90000u);

    // Worse rank, shorter time: the time is the best, the rank is not.
    newGame(S::TYPE_HOLIDAYS);
    // The new game made a new store record with nothing used, so all 40 are unused and the rank is
    // 5, the worst.
    S::store->hauntsTotal = 40;
    S::store->time = 60000;
    S::calcScore();
    EXPECT_EQ(S::gameRank, 5);
    EXPECT_EQ(S::bestRankHolidays, 2);
    EXPECT_EQ(S::bestTimeHolidays, 60000u);

    // Better rank, longer time.
    newGame(S::TYPE_HOLIDAYS);
    // All haunts used gives rank 1, which replaces the 2, while 70000 does not beat the stored
    // 60000.
    S::store->hauntsTotal = 40;
    S::store->hauntsUsed = 40;
    S::store->time = 70000;
    S::calcScore();
    EXPECT_EQ(S::bestRankHolidays, 1);
    EXPECT_EQ(S::bestTimeHolidays, 60000u);
    // Other modes untouched.
    EXPECT_EQ(S::bestRankMurkholm, S::NO_RANK);
    EXPECT_EQ(S::bestTimeTrain, S::NO_TIME);
}

TEST_F(GameStatsTest, TheTownIsScoredOverItsFourHauntedBuildingsWithoutTheClockTower) {
    newGame(S::TYPE_MURKHOLM);
    for (auto* b : {&S::museum, &S::hospital, &S::theatre, &S::ship}) {
        (*b)->hauntsTotal = 10;
        (*b)->hauntsUsed = 10;
        (*b)->time = 2000000000u; // the sum wraps at 32 bits
    }
    // The museum alone leaves its haunts unused and so gets rank 5. Over the four buildings that
    // is 10 of 40, which makes the game's rank 2.
    S::museum->hauntsUsed = 0;
    // If the clock tower counted, the time would be 5 higher and the total would be 1040 haunts
    // instead of 40.
    S::clock->time = 5;
    S::clock->hauntsTotal = 1000;
    S::reportGhostUsage(3);
    S::reportGhostUsage(7);
    S::reportGhostUsage(7);
    S::calcScore();
    EXPECT_EQ(S::museum->rank, 5);
    EXPECT_EQ(S::hospital->rank, 1);
    EXPECT_EQ(S::clock->rank, 0);
    // 8000000000 - 4294967296 = 3705032704 is what remains of the sum in 32 bits.
    EXPECT_EQ(S::gameTime, static_cast<uint32_t>(8000000000ull & 0xffffffffu));
    EXPECT_EQ(S::totalHaunts, 40);
    EXPECT_EQ(S::gameRank, 2); // 4 × 10 / 40 = 1
    EXPECT_EQ(S::topGhost, 7);
}

TEST_F(GameStatsTest, CompletionNeedsEveryBuildingEmptyAndInTheTownAtLeastTenGhosts) {
    EXPECT_FALSE(S::checkComplete()); // no game type
    newGame(S::TYPE_MURKHOLM);
    // The clock tower is left out here because a new game already makes it empty.
    for (auto* b : {&S::museum, &S::hospital, &S::theatre, &S::ship})
        (*b)->people = 0;
    // Nine and ten stand on either side of the limit; with the buildings empty, the ghosts alone
    // decide.
    S::ghostsFound = 9;
    EXPECT_FALSE(S::checkComplete());
    S::ghostsFound = 10;
    EXPECT_TRUE(S::checkComplete());
    S::ghostsFound = 11;
    EXPECT_TRUE(S::checkComplete());
    S::ship->people = 1;
    EXPECT_FALSE(S::checkComplete());
    // A building left out of the level need not be empty, and the ghosts it holds need not be found.
    S::ghostsFound = 8;
    // The second argument is added to the ghosts found: 8 + 1 = 9 is too few, 8 + 2 = 10 is
    // enough. The ship still holds one person, so leaving out the theatre instead does not help.
    EXPECT_FALSE(S::checkComplete({S::ship.get()}, 1));
    EXPECT_TRUE(S::checkComplete({S::ship.get()}, 2));
    EXPECT_FALSE(S::checkComplete({S::theatre.get()}, 2));

    // The other modes depend on their one building alone; no ghosts are reported here.
    for (auto [type, record] : {std::pair{S::TYPE_HOLIDAYS, &S::store}, std::pair{S::TYPE_RETRO, &S::mansion},
                                std::pair{S::TYPE_TRAIN, &S::train}}) {
        newGame(type);
        EXPECT_FALSE(S::checkComplete());
        (*record)->people = 0;
        EXPECT_TRUE(S::checkComplete());
    }
}

TEST_F(GameStatsTest, FoundGhostsCountAndSaveOnlyInTheTown) {
    newGame(S::TYPE_TRAIN);
    int saves = 0;
    // The listener counts finished saves, which shows whether a report saved by itself.
    gw::ScopedConnection c = S::onPostSave.add([&] { ++saves; });
    S::reportGhostFound(5);
    EXPECT_EQ(S::ghostsFound, 0);
    EXPECT_EQ(saves, 0);

    newGame(S::TYPE_MURKHOLM);
    S::reportGhostFound(5);
    // The starting ghost plus number 5 makes 2.
    EXPECT_EQ(S::ghostsFound, 2);
    EXPECT_TRUE(S::ghostsFoundLookup.at(5).value_or(false));
    EXPECT_EQ(saves, 1);
    // The file holds the raised count, so the save comes after the count is updated.
    auto stored = storedRecord();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ghostsFound, 2);
    // Modes never started have no building records in the file.
    EXPECT_FALSE(stored->store);
    EXPECT_FALSE(stored->mansion);
    // The train was started earlier in this test, and its record is still saved from the town
    // game.
    EXPECT_TRUE(stored->train && stored->museum);
}

TEST_F(GameStatsTest, UsageReportsGoToTheCurrentModesListAndNowhereElse) {
    // With no game type there is no list to count in, and both reports are dropped.
    S::gameType = S::TYPE_NONE;
    S::reportHauntableUsage(5);
    S::reportGhostUsage(5);
    newGame(S::TYPE_RETRO);
    S::reportGhostUsage(5); // only the town counts ghosts
    S::reportHauntableUsage(333);
    S::reportHauntableUsage(-1);
    // Had the list been grown to hold this index, it would need over a billion entries. The stored
    // size below 500 shows that the index was refused.
    S::reportHauntableUsage(1 << 30);
    S::save();
    auto stored = storedRecord();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->ghostUsage.empty());
    EXPECT_EQ(stored->hauntableUsageRetro.at(333), 1);
    EXPECT_LT(stored->hauntableUsageRetro.size(), 500u);
    EXPECT_TRUE(stored->hauntableUsage.empty());
}

TEST_F(GameStatsTest, TheScaleSignalsOnEverySetAndAStoredNoneFollowsTheControlScheme) {
    int signalled = 0;
    gw::ScopedConnection c = S::onUIScale.add([&] { ++signalled; });
    S::setUIScale(1);
    // Setting the same value again still signals, so a listener cannot take a signal to mean that
    // the scale changed.
    S::setUIScale(1);
    EXPECT_EQ(signalled, 2);

    struct Case {
        double stored;
        bool simple;
        double expected;
    };
    // A value that is not one of the allowed steps counts as none, and none becomes 0.94 with
    // simple controls and 1 without. So 0.92 is kept even with simple controls, while 0 and 1.2
    // turn into 0.94.
    const Case cases[] = {
        {-1, true, 0.94},
        {-1, false, 1},
        {0.92, true, 0.92},
        {0.9, false, 0.9},
        {1.2, true, 0.94}, // past the options' steps: none
        {std::numeric_limits<double>::quiet_NaN(), false, 1},
        {0, true, 0.94},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        OruGameSave rec;
        rec.uiScale = k.stored;
        storeRecord(rec);
        // storeRecord has reset the run, so the listener is added again, and the count is zeroed
        // after that to leave just the signal of the load.
        c = S::onUIScale.add([&] { ++signalled; });
        signalled = 0;
        // This has to be set before the load, which picks the default scale from it.
        ControlManager::isSimpleControls = k.simple;
        S::load();
        EXPECT_DOUBLE_EQ(S::uiScale(), k.expected);
        EXPECT_EQ(signalled, 1);
    }
}

TEST_F(GameStatsTest, StoredNoneRanksAndTimesReadAsNoneAndAreWrittenBackAsTheSentinels) {
    OruGameSave rec;
    // None has two stored forms: zero, which a record also gives for a member it lacks, and the
    // largest value of the type. Since a lower rank or time is better, a zero taken as a result
    // could not be beaten.
    rec.bestRankHolidays = 0;
    rec.bestTimeHolidays = 0;
    rec.bestRankRetro = 3;
    rec.bestTimeRetro = 123456;
    rec.bestRankTrain = -4; // not a rank
    rec.bestRankMurkholm = 2147483647;
    rec.bestTimeMurkholm = 4294967295u;
    storeRecord(rec);
    S::load();
    EXPECT_EQ(S::bestRankHolidays, S::NO_RANK);
    EXPECT_EQ(S::bestTimeHolidays, S::NO_TIME);
    EXPECT_EQ(S::bestRankRetro, 3);
    EXPECT_EQ(S::bestTimeRetro, 123456u);
    EXPECT_EQ(S::bestRankTrain, S::NO_RANK);
    EXPECT_EQ(S::bestRankMurkholm, S::NO_RANK);
    EXPECT_EQ(S::bestTimeMurkholm, S::NO_TIME);

    S::save();
    auto stored = storedRecord();
    ASSERT_TRUE(stored);
    // The zero that was read comes back as the large form, so loading and saving settles on one of
    // the two.
    EXPECT_EQ(stored->bestRankHolidays, 2147483647);
    EXPECT_EQ(stored->bestTimeHolidays, 4294967295u);
    EXPECT_EQ(stored->bestRankRetro, 3);
    EXPECT_EQ(stored->bestTimeRetro, 123456u);
}

TEST_F(GameStatsTest, ACompletedModeIsNeitherContinuedNorStoredAsStarted) {
    newGame(S::TYPE_HOLIDAYS);
    S::hasStartedGameHolidays = true;
    S::save();
    ASSERT_TRUE(storedRecord()->hasStartedHolidays);

    // Completed: a load keeps the flag off, and the next save writes false and clears the completion.
    S::hasCompletedGameHolidays = true;
    // The load finds the flag true in the file, but the completion set in memory wins over it.
    S::load();
    EXPECT_FALSE(S::hasStartedGameHolidays);
    // Set again so that the save below has a started flag to clear.
    S::hasStartedGameHolidays = true;
    EXPECT_TRUE(S::hasCompletedGameHolidays);
    // The save uses up the completion: it clears both flags in memory as well as the one in the
    // file.
    S::save();
    EXPECT_FALSE(S::hasStartedGameHolidays);
    EXPECT_FALSE(S::hasCompletedGameHolidays);
    EXPECT_FALSE(storedRecord()->hasStartedHolidays);

    // A completed town game leaves the other modes' flags as they are.
    newGame(S::TYPE_TRAIN);
    S::hasStartedGameTrain = true;
    newGame(S::TYPE_MURKHOLM);
    S::hasStartedGame = true;
    S::hasCompletedGame = true;
    S::save();
    auto stored = storedRecord();
    EXPECT_FALSE(stored->hasStarted);
    EXPECT_TRUE(stored->hasStartedTrain);
    // With the memory cleared, the flags checked below can come from the file alone.
    newRun();
    S::load();
    EXPECT_FALSE(S::hasStartedGame);
    EXPECT_TRUE(S::hasStartedGameTrain);
}

TEST_F(GameStatsTest, AModeStoredAsStartedWithoutItsBuildingsIsContinuedWithThemAsInANewGame) {
    BuildingStats store(30, 0), museum(20, 2);
    // Seven differs from the 20 of a new game, so the check can tell a kept museum from one made
    // afresh.
    museum.people = museum.regular = 7;
    OruGameSave rec;
    // The record holds plain pointers to these local buildings, which must live until storeRecord
    // has encoded them.
    rec.store = &store;
    rec.museum = &museum; // the town lacks the other four
    rec.hasStarted = rec.hasStartedHolidays = rec.hasStartedRetro = true;
    storeRecord(rec);
    S::load();
    EXPECT_TRUE(S::hasStartedGame);
    EXPECT_TRUE(S::hasStartedGameHolidays);
    EXPECT_TRUE(S::hasStartedGameRetro);
    EXPECT_FALSE(S::hasStartedGameTrain);
    // The hospital and the mansion were not stored but belong to started modes, so they are made
    // as in a new game. The train's mode was not started and stays without a record.
    ASSERT_TRUE(S::museum && S::hospital && S::mansion);
    EXPECT_EQ(S::museum->people, 7);
    EXPECT_EQ(S::hospital->people, 20);
    EXPECT_EQ(S::mansion->people, 30);
    EXPECT_FALSE(S::train);
}

TEST_F(GameStatsTest, ALoadReplacesTheBuildingRecordsAndLeavesMissingOnesEmpty) {
    newGame(S::TYPE_MURKHOLM);
    newGame(S::TYPE_TRAIN);
    BuildingStats store(30, 0);
    store.scared = 4;
    OruGameSave rec;
    rec.store = &store;
    storeRecord(rec);
    // Started after storeRecord, which clears the memory, so that the load has a museum to remove.
    newGame(S::TYPE_MURKHOLM);
    S::load();
    EXPECT_FALSE(S::museum);
    EXPECT_FALSE(S::train);
    ASSERT_TRUE(S::store);
    EXPECT_EQ(S::store->scared, 4);
}

TEST_F(GameStatsTest, SaveListenersRunAroundTheEncodeAndTheFileIsWrittenAfterThem) {
    newGame(S::TYPE_TRAIN);
    std::vector<std::string> order;
    // The change made here must reach the file, so listeners run before the record is encoded.
    gw::ScopedConnection pre = S::onPreSave.add([&] {
        order.push_back("pre");
        S::train->setAtmosphere(12345.5);
    });
    gw::ScopedConnection post = S::onPostSave.add([&] {
        // storedRecord flushes before it reads, so an empty result means the record had not yet
        // been handed on for writing, not that a write was still under way.
        order.push_back(storedRecord() ? "post, written" : "post, not written");
        S::train->setAtmosphere(50);
    });
    EXPECT_TRUE(S::save());
    // The record is encoded before the statistics are given back; the file is written from the bytes after.
    EXPECT_EQ(order, (std::vector<std::string>{"pre", "post, not written"}));
    // The file has the value from before the encoding and the memory has the 50 set after it, so a
    // change made in onPostSave does not leak into the save.
    EXPECT_DOUBLE_EQ(storedRecord()->train->atmosphere(), 12345.5);
    EXPECT_DOUBLE_EQ(S::train->atmosphere(), 50);
}
