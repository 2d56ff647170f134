/*
 * Checks that stored saves keep their meaning: records laid out by other writers, older records,
 * damaged numbers, and whole save files compared byte for byte. Handmade records are built with
 * Amf3Stream, where the values must follow the order of the member names given first, and are then
 * decoded directly or put in the game's slot by storeRecordBytes and read by load. A plain decode
 * gives the raw stored values; it is load that turns them into usable ones, such as a stored zero
 * rank into none. Saving again and reading with storedRecord shows what the next run would find.
 */
#include "Amf3Stream.h"
#include "GameStatsFixture.h"

#include "framework/kavu/data/KavuClip.h"
#include "framework/kavu/data/KavuFrame.h"
#include "framework/kavu/data/KavuImage.h"
#include "framework/kavu/data/KavuLayer.h"
#include "framework/kavu/data/KavuTimeline.h"
#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/graph/GraphNode.h"
#include "game/town/graph/GraphVert.h"
#include "game/town/hauntables/HauntPower.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/PhysicsBox.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/display/Matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <typeindex>

using S = OruGameStats;

namespace {
// AMF3 type markers. A reference is written as the marker followed by the index of an earlier
// value, and arrays and objects share one index table.
constexpr uint8_t ARRAY = 0x09;
constexpr uint8_t OBJECT = 0x0A;

// A record of a later game as another writer lays it out: its own member order, integers where this one
// writes reals and the reverse, numbers past the 29-bit integers as reals, a member this version does not
// know, repeated texts as references, and repeated traits and objects as references.
std::vector<uint8_t> anotherWritersRecord() {
    Amf3Stream a;
    // The names fix the order of the values that follow, down to the null at the end; a value
    // moved or left out would shift the later ones into the wrong members. This first class
    // description gets traits index 0.
    a.object(OruGameSave::ALIAS, {"bestTimeMurkholm",
                                  "store",
                                  "ghostsFound",
                                  "musicVolume",
                                  "sfxVolume",
                                  "speechVolume",
                                  "uiScale",
                                  "hasStartedHolidays",
                                  "hasStartedRetro",
                                  "hasStartedTrain",
                                  "hasStarted",
                                  "mansion",
                                  "train",
                                  "hauntableUsageHolidays",
                                  "hauntableUsageRetro",
                                  "hauntableUsageTrain",
                                  "ghostsFoundLookup",
                                  "bestRankHolidays",
                                  "bestRankRetro",
                                  "bestRankTrain",
                                  "bestTimeTrain",
                                  "fullscreen",
                                  "currentGhost",
                                  "legacyBonus",
                                  "ghostUsage"});
    // AMF3 integers reach 268435455 at most, so this time has to be a real.
    a.number(4000000000.0);

    // store: traits 1, with its own member order.
    a.object(BuildingStats::ALIAS,
             {"atmosphere", "people", "special", "regular", "time", "hauntsUsedLookup", "scared", "jumped",
              "hauntablesTotal", "hauntablesPossessed", "hauntsTotal", "hauntsUsed", "rank", "killed",
              "hauntsMovedLookup", "hauntablesPossessedLookup"});
    // Atmosphere, people, special, regular and time, in the order just named. The atmosphere comes
    // as an integer and the people as a real, the reverse of the usual writer.
    a.integer(100).number(12.0).integer(0).integer(12).number(3000000000.0);
    // The counter before the write is the index the next array will get, so it must be read before
    // that array is written.
    const uint32_t powers = a.objects;
    // An outer array with the text key 205 holds an inner one of three entries, of which the last
    // is true: for kind 205, power 2 is used and powers 0 and 1 are not.
    a.array(0).text("205").array(3).endNamed().undefined().undefined().boolean(true).endNamed();
    // Scared 10, jumped 8, five hauntables with all five possessed, 14 haunts with 9 used, then
    // rank and killed at 0.
    a.integer(10).integer(8).number(5.0).integer(5).integer(14).integer(9).integer(0).integer(0);
    const uint32_t moved = a.objects;
    a.array(0).text("210").boolean(true).endNamed();
    a.reference(ARRAY, moved); // the same lookup object twice

    // Back in the outer record, now that the store is complete: ghostsFound, the three volumes and
    // the scale.
    a.number(7.0).integer(0).number(0.25).integer(1).integer(1);
    // The holidays, retro and train modes are started; the town, last in this order, is not.
    a.boolean(true).boolean(true).boolean(true).boolean(false);

    // mansion: the store's traits by reference, and its power lookup the very same object.
    a.objectWithTraits(1);
    // The same member order as for the store, since the traits are shared: atmosphere, people,
    // special, regular, time.
    a.number(37.5).integer(30).integer(0).integer(30).integer(5000);
    a.reference(ARRAY, powers);
    // The eight counts from scared to killed, all zero, followed by two empty lookups.
    a.integer(0).integer(0).integer(0).integer(0).integer(0).integer(0).integer(0).integer(0);
    a.array(0).endNamed();
    a.array(0).endNamed();

    // train: an older writer's building record, its traits inline again (every name a text reference).
    a.object(BuildingStats::ALIAS, {"people", "atmosphere", "time"});
    // Three members are enough here; the decoder gives the rest of the building their defaults.
    a.integer(40).number(12.5).integer(777);

    // As above, the index is taken first, so that the retro list can point to the holiday list.
    const uint32_t holidayUsage = a.objects;
    a.array(0).text("205").integer(12).text("230").number(40.0).endNamed();
    a.reference(ARRAY, holidayUsage);
    a.array(0).text("440").integer(3).endNamed();
    a.array(0).text("3").boolean(true).text("16").boolean(true).endNamed();
    // The best ranks of holidays, retro and train, the train's best time, fullscreen,
    // currentGhost, a text for the unknown legacyBonus, and null in place of the ghostUsage list.
    // The unknown member has to be read past, or the null after it would be misread.
    a.number(2147483647.0).number(3.0).integer(2).integer(65000).boolean(true).integer(4).string("x").null();
    return a.bytes;
}

// A record written before the train, the scale and the best results existed.
std::vector<uint8_t> anOlderRecord() {
    Amf3Stream a;
    // It has no train, scale, best results or found-ghost lookup, so those must come from
    // defaults.
    a.object(OruGameSave::ALIAS,
             {"museum", "hospital", "theatre", "ship", "clock", "ghostsFound", "ghostUsage", "hauntableUsage",
              "hasStarted", "hasStartedHolidays", "musicVolume", "sfxVolume", "speechVolume", "fullscreen"});
    // The museum describes its class in full and gets traits index 1, after the record's own 0.
    a.object(BuildingStats::ALIAS, {"people", "regular", "special", "scared"});
    a.integer(15).integer(13).integer(2).integer(5);
    // The hospital, theatre, ship and clock follow, each with the museum's traits by reference.
    for (int i = 0; i < 4; ++i) {
        a.objectWithTraits(1);
        a.integer(20).integer(18).integer(2).integer(0);
    }
    a.integer(3);
    // Keyed by text: ghost 1 was used nine times and ghost 16 four times.
    a.array(0).text("1").integer(9).text("16").integer(4).endNamed();
    // Here the list is dense, with three entries at the indexes 0 to 2, where the ghost list above
    // used text keys. Both forms must decode into the same kind of list.
    a.array(3).endNamed().integer(0).integer(2).integer(1);
    a.boolean(true).boolean(false).number(0.5).number(0.75).integer(1).boolean(false);
    return a.bytes;
}
} // namespace

TEST_F(GameStatsTest, ARecordFromAnotherWriterDecodesWithTheRightValues) {
    // Receives the decoder's reason and is printed when the decoding fails.
    std::string error;
    auto rec = gw::amfDecodeRecord<OruGameSave>(anotherWritersRecord(), &error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->bestTimeMurkholm, 4000000000u);
    EXPECT_EQ(rec->ghostsFound, 7);
    EXPECT_EQ(rec->musicVolume, 0);
    EXPECT_EQ(rec->sfxVolume, 0.25);
    EXPECT_EQ(rec->uiScale, 1);
    EXPECT_TRUE(rec->hasStartedTrain);
    // Decoding leaves the stored sentinel as it is; the load further down turns it into none.
    EXPECT_EQ(rec->bestRankHolidays, 2147483647);
    EXPECT_EQ(rec->bestRankRetro, 3);
    // Missing from the record, so it has the default 0, which load also takes as none.
    EXPECT_EQ(rec->bestRankMurkholm, 0);
    EXPECT_EQ(rec->bestTimeHolidays, 0u);
    EXPECT_TRUE(rec->ghostUsage.empty());
    EXPECT_FALSE(rec->museum);

    ASSERT_TRUE(rec->store);
    const BuildingStats& store = *rec->store;
    // Written as an integer and read into a member that holds a real.
    EXPECT_DOUBLE_EQ(store.atmosphere(), 100);
    EXPECT_EQ(store.people, 12);
    EXPECT_EQ(store.time, 3000000000u);
    EXPECT_EQ(store.hauntablesTotal, 5);
    EXPECT_EQ(store.hauntsUsed, 9);
    EXPECT_TRUE(store.isHauntUsed(205, 2));
    // Power 1 was written as undefined, which must not count as used.
    EXPECT_FALSE(store.isHauntUsed(205, 1));
    EXPECT_TRUE(store.isHauntMoved(210));
    // This lookup was written as a reference to the moved lookup, so kind 210 appears in both.
    EXPECT_TRUE(store.isHauntablePossessed(210));

    ASSERT_TRUE(rec->mansion);
    EXPECT_EQ(rec->mansion->people, 30);
    EXPECT_DOUBLE_EQ(rec->mansion->atmosphere(), 37.5);
    // Found through the reference to the store's power lookup.
    EXPECT_TRUE(rec->mansion->isHauntUsed(205, 2));

    ASSERT_TRUE(rec->train);
    EXPECT_EQ(rec->train->people, 40);
    EXPECT_EQ(rec->train->time, 777u);
    EXPECT_EQ(rec->train->regular, 0); // missing: the default
    // A lookup missing from the record still has its full default length, so it can be indexed at
    // once.
    EXPECT_EQ(rec->train->hauntsUsedLookup.size(), 500u);

    EXPECT_EQ(rec->hauntableUsageHolidays.at(205), 12);
    EXPECT_EQ(rec->hauntableUsageHolidays.at(230), 40);
    // The retro list was a bare reference, yet it must decode to the same entries.
    EXPECT_EQ(rec->hauntableUsageRetro, rec->hauntableUsageHolidays);
    EXPECT_EQ(rec->hauntableUsageTrain.at(440), 3);
    EXPECT_TRUE(rec->ghostsFoundLookup.at(16).value_or(false));

    // The same record through the game's load.
    storeRecordBytes(anotherWritersRecord());
    // The direct decode above touched no statistics; this one goes through the slot and applies
    // the checks and sentinels of load.
    S::load();
    EXPECT_EQ(S::ghostsFound, 7);
    EXPECT_FALSE(S::hasStartedGame);
    EXPECT_TRUE(S::hasStartedGameHolidays);
    EXPECT_TRUE(S::hasStartedGameRetro);
    EXPECT_TRUE(S::hasStartedGameTrain);
    EXPECT_EQ(S::bestRankMurkholm, S::NO_RANK);
    EXPECT_EQ(S::bestRankHolidays, S::NO_RANK);
    EXPECT_EQ(S::bestRankRetro, 3);
    EXPECT_EQ(S::bestRankTrain, 2);
    EXPECT_EQ(S::bestTimeMurkholm, 4000000000u);
    EXPECT_EQ(S::bestTimeHolidays, S::NO_TIME);
    EXPECT_EQ(S::bestTimeTrain, 65000u);
    EXPECT_DOUBLE_EQ(S::uiScale(), 1);
    ASSERT_TRUE(S::store && S::mansion);
    // Shared traits and lookups in the stream must not turn into one shared building in the game.
    EXPECT_NE(S::store.get(), S::mansion.get());
    // The mode is set directly, as a new game would zero the usage that was just loaded.
    S::gameType = S::TYPE_HOLIDAYS;
    S::calcScore();
    // Kind 230 was used 40 times against 12 for 205.
    EXPECT_EQ(S::topHaunt, 230);
}

TEST_F(GameStatsTest, AnOlderRecordTakesTheDefaultsOfWhatItLacks) {
    std::string error;
    auto rec = gw::amfDecodeRecord<OruGameSave>(anOlderRecord(), &error);
    ASSERT_TRUE(rec) << error;
    EXPECT_FALSE(rec->hasStartedTrain);
    // The decoder's default of -1 stands for no stored scale. The load below turns it into 1,
    // because the controls are not the simple ones.
    EXPECT_EQ(rec->uiScale, -1);
    EXPECT_EQ(rec->bestRankTrain, 0);
    EXPECT_EQ(rec->bestTimeMurkholm, 0u);
    EXPECT_TRUE(rec->ghostsFoundLookup.empty());
    ASSERT_TRUE(rec->museum && rec->clock);
    EXPECT_EQ(rec->museum->scared, 5);
    // The museum was written without an atmosphere and takes the 0.01 of a new building.
    EXPECT_DOUBLE_EQ(rec->museum->atmosphere(), 0.01);
    // The parentheses keep the commas in the braces from being read as further macro arguments.
    EXPECT_EQ(rec->hauntableUsage, (OruGameSave::Usage{0, 2, 1}));

    storeRecordBytes(anOlderRecord());
    S::load();
    EXPECT_TRUE(S::hasStartedGame);
    EXPECT_FALSE(S::hasStartedGameTrain);
    EXPECT_EQ(S::ghostsFound, 3);
    EXPECT_DOUBLE_EQ(S::uiScale(), 1);
    EXPECT_EQ(S::bestRankMurkholm, S::NO_RANK);
    EXPECT_EQ(S::bestTimeTrain, S::NO_TIME);
    // The record has no list of found ghosts, so the load itself must mark the starting ones.
    // Reading with at also shows that the list is long enough for number 18.
    for (int ghost : {16, 1, 17, 18})
        EXPECT_TRUE(S::ghostsFoundLookup.at(ghost).value_or(false));
    // The lists it lacks are empty and usable.
    S::gameType = S::TYPE_TRAIN;
    // The train's usage list was missing from the record; counting in it must work without a new
    // game first.
    S::reportHauntableUsage(450);
    S::gameType = S::TYPE_MURKHOLM;
    S::calcScore();
    EXPECT_EQ(S::topGhost, 1);
    // Index 1 holds 2 and index 2 holds 1, so kind 1 is on top.
    EXPECT_EQ(S::topHaunt, 1);
    // The museum was stored without a power lookup, and a first use must still be recorded.
    EXPECT_TRUE(S::museum->markHauntUsed(15, 3));
}

TEST_F(GameStatsTest, WritingAndReadingBackKeepsEveryMember) {
    // One building per slot, each with values derived from its index, so that two buildings
    // swapped on the way would be noticed.
    BuildingStats b[8];
    // What each building holds in a new game (people, special): every count stays within it.
    const std::pair<int, int> holds[8] = {{20, 2}, {20, 2}, {20, 2}, {20, 3},
                                          {0, 0},  {30, 0}, {30, 0}, {40, 0}};
    for (int i = 0; i < 8; ++i) {
        BuildingStats& s = b[i];
        const auto [people, special] = holds[i];
        // Up to two people are taken away, but not more than the regular ones. The first building
        // keeps 20, the second has 19, and the clock tower, with nobody in it, stays at 0.
        s = BuildingStats(people - std::min(i % 3, people - special), special);
        // Fits 32 unsigned bits but not an AMF3 integer, so the time has to survive being written
        // as a real.
        s.time = 4000000000u + i;
        // Held to the number of people left, because the load further down would replace a count
        // the building cannot hold.
        s.scared = std::min(1 + i, people);
        s.jumped = std::min(2 + i, people);
        s.killed = std::min(i % 2, special);
        s.hauntablesTotal = 10 + i;
        s.hauntsTotal = 30 + i;
        s.rank = 1 + i % 5;
        // Index 7 is the train, whose number may lie far above 100; the others run from 0 to 75.
        s.setAtmosphere(i == 7 ? 10001.0100502 : 12.5 * i);
        // The kinds lie between 7 and 409 and so stay inside the 500 entries of a lookup. The last
        // digit differs between possessed, moved and used, so one lookup read as another would
        // show.
        s.markHauntablePossessed(100 * (i % 5) + 7);
        s.markHauntMoved(100 * (i % 5) + 8);
        s.markHauntUsed(100 * (i % 5) + 9, 1 + i % 3);
    }
    OruGameSave rec;
    // Pointers to the record's own members let the loop below fill all eight; the order matches
    // that of holds.
    BuildingStats** slots[] = {&rec.museum, &rec.hospital, &rec.theatre, &rec.ship,
                               &rec.clock,  &rec.store,    &rec.mansion, &rec.train};
    for (int i = 0; i < 8; ++i)
        *slots[i] = &b[i];
    rec.ghostsFound = 9;
    rec.currentGhost = 0;
    // Has empty entries at the front and in the middle, and a last count too large for an AMF3
    // integer.
    rec.ghostUsage = {std::nullopt, 4, std::nullopt, 300000000};
    rec.hauntableUsage = {0, 1, 2};
    // Sized to end right at the highest kind, 205, so that losing the last entry would change the
    // length. The retro and train lists below do the same.
    rec.hauntableUsageHolidays.resize(206);
    rec.hauntableUsageHolidays[205] = 5;
    rec.hauntableUsageRetro.resize(301);
    rec.hauntableUsageRetro[300] = 6;
    rec.hauntableUsageTrain.resize(500);
    rec.hauntableUsageTrain[499] = 7;
    rec.hasStarted = rec.hasStartedHolidays = rec.hasStartedRetro = rec.hasStartedTrain = true;
    rec.musicVolume = 0.1;
    rec.sfxVolume = 0.2;
    rec.speechVolume = 0.3;
    rec.uiScale = 0.94;
    rec.fullscreen = true;
    rec.bestRankMurkholm = 1;
    rec.bestRankHolidays = 2;
    rec.bestRankRetro = 2147483647;
    rec.bestRankTrain = 5;
    rec.bestTimeMurkholm = 1;
    rec.bestTimeHolidays = 268435456; // the first that does not fit an AMF3 integer
    rec.bestTimeRetro = 4294967295u;
    // The largest value that still fits an AMF3 integer, next to the first that does not.
    rec.bestTimeTrain = 268435455;
    rec.ghostsFoundLookup = {std::nullopt, true, std::nullopt, true};

    std::string error;
    auto bytes = gw::amfEncodeRecord(rec, &error);
    ASSERT_TRUE(bytes) << error;
    auto back = gw::amfDecodeRecord<OruGameSave>(*bytes, &error);
    ASSERT_TRUE(back) << error;
    BuildingStats* backSlots[] = {back->museum, back->hospital, back->theatre, back->ship,
                                  back->clock,  back->store,    back->mansion, back->train};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(backSlots[i]) << i;
        // Compares the buildings themselves, not the pointers, which differ after decoding.
        EXPECT_EQ(*backSlots[i], b[i]) << i;
    }
    EXPECT_EQ(back->ghostsFound, rec.ghostsFound);
    EXPECT_EQ(back->ghostUsage, rec.ghostUsage);
    EXPECT_EQ(back->hauntableUsage, rec.hauntableUsage);
    EXPECT_EQ(back->hauntableUsageHolidays, rec.hauntableUsageHolidays);
    EXPECT_EQ(back->hauntableUsageRetro, rec.hauntableUsageRetro);
    EXPECT_EQ(back->hauntableUsageTrain, rec.hauntableUsageTrain);
    EXPECT_TRUE(back->hasStarted && back->hasStartedHolidays && back->hasStartedRetro &&
                back->hasStartedTrain);
    EXPECT_EQ(back->musicVolume, rec.musicVolume);
    EXPECT_EQ(back->sfxVolume, rec.sfxVolume);
    EXPECT_EQ(back->speechVolume, rec.speechVolume);
    EXPECT_EQ(back->uiScale, rec.uiScale);
    EXPECT_TRUE(back->fullscreen);
    EXPECT_EQ(back->bestRankMurkholm, 1);
    EXPECT_EQ(back->bestRankHolidays, 2);
    EXPECT_EQ(back->bestRankRetro, 2147483647);
    EXPECT_EQ(back->bestRankTrain, 5);
    EXPECT_EQ(back->bestTimeMurkholm, 1u);
    EXPECT_EQ(back->bestTimeHolidays, 268435456u);
    EXPECT_EQ(back->bestTimeRetro, 4294967295u);
    EXPECT_EQ(back->bestTimeTrain, 268435455u);
    EXPECT_EQ(back->ghostsFoundLookup, rec.ghostsFoundLookup);

    // And through the game's save and load: what a save writes, the next run reads.
    storeRecord(rec);
    // From here the values must also pass the range checks of load, which is why each was kept
    // within what its building can hold.
    S::load();
    S::save();
    // Clears the memory, so that the second load can find just what the save wrote.
    newRun();
    S::load();
    std::shared_ptr<BuildingStats>* statics[] = {&S::museum, &S::hospital, &S::theatre, &S::ship,
                                                 &S::clock,  &S::store,    &S::mansion, &S::train};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(*statics[i]) << i;
        EXPECT_EQ(**statics[i], b[i]) << i;
    }
    auto again = storedRecord();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ghostUsage, rec.ghostUsage);
    EXPECT_EQ(again->hauntableUsageTrain, rec.hauntableUsageTrain);
    // The list was four long. Marking ghost 18, the highest of the starting ghosts, makes it 19.
    EXPECT_EQ(again->ghostsFoundLookup.size(), 19u); // the starting ghosts are marked on load
    EXPECT_EQ(again->musicVolume, 0.1);
    EXPECT_EQ(again->speechVolume, 0.3);
    EXPECT_EQ(again->uiScale, 0.94);
    EXPECT_TRUE(again->fullscreen);
    EXPECT_EQ(again->bestTimeHolidays, 268435456u);
    // The none rank goes through none in memory and comes out as the same stored number.
    EXPECT_EQ(again->bestRankRetro, 2147483647);
}

TEST_F(GameStatsTest, NumbersThatFitNoMemberNeverBecomeAWrongRankOrVolume) {
    Amf3Stream a;
    a.object(OruGameSave::ALIAS, {"bestRankMurkholm", "bestRankHolidays", "bestRankRetro", "bestTimeTrain",
                                  "musicVolume", "sfxVolume", "uiScale", "ghostsFound"});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The three ranks and the train's time: not a number, too large for a signed 32-bit integer,
    // far below it, and again not a number. Converting such reals to an integer directly is
    // undefined in C++, so the reader has to test them first.
    a.number(nan).number(4294967295.0).number(-1e300).number(nan);
    // The music and effects volumes, the scale and the ghost count.
    a.number(nan).number(7).number(std::numeric_limits<double>::infinity()).number(1e300);
    storeRecordBytes(a.bytes);
    S::load();
    // With no list of found ghosts in the record, the count falls back to the starting ghost.
    EXPECT_EQ(S::ghostsFound, 1);
    EXPECT_EQ(S::bestRankMurkholm, S::NO_RANK);
    EXPECT_EQ(S::bestRankHolidays, S::NO_RANK);
    EXPECT_EQ(S::bestRankRetro, S::NO_RANK);
    EXPECT_EQ(S::bestTimeTrain, S::NO_TIME);
    // The volumes are checked in the file, so this shows that the load replaced the bad ones and
    // that the save does not write them out again.
    S::save();
    auto stored = storedRecord();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->musicVolume, 1);
    EXPECT_EQ(stored->sfxVolume, 1);
    EXPECT_EQ(stored->uiScale, 1);
}

namespace {
// The thirteen numbers come first and the two lookups last. halfPlayedTown pairs the numbers with
// its counts by position, so a change of order here must be made there too.
const std::vector<std::string> BUILDING_MEMBERS = {"time",
                                                   "people",
                                                   "regular",
                                                   "special",
                                                   "scared",
                                                   "jumped",
                                                   "killed",
                                                   "hauntsUsed",
                                                   "hauntablesPossessed",
                                                   "hauntablesTotal",
                                                   "atmosphere",
                                                   "hauntsTotal",
                                                   "rank",
                                                   "hauntsMovedLookup",
                                                   "hauntablesPossessedLookup"};

// A main-town game half played, every number written as a real so that any value can stand in any member,
// with `path` ("museum.people", "ghostsFound") holding `value` instead: the museum has lost five of its
// people and two of its kinds were moved and one possessed; ghosts 3 and 5 were found.
std::vector<uint8_t> halfPlayedTown(const std::string& path, double value) {
    struct Building {
        const char* name;
        std::vector<double> counts; // the numbers of BUILDING_MEMBERS, in order
        // Whether its lookups have entries; an unplayed building gets two empty ones.
        bool played;
    };
    // The museum's numbers agree with each other: 13 regular and 2 special make 15 people, and the
    // 2 used and 1 possessed match its lookups. A single replaced value can then be told apart and
    // worked out again from the rest.
    const Building buildings[] = {
        {"museum", {60000, 15, 13, 2, 3, 2, 0, 2, 1, 30, 40, 90, 0}, true},
        {"hospital", {0, 20, 18, 2, 0, 0, 0, 0, 0, 0, 0.01, 0, 0}, false},
        {"theatre", {0, 20, 18, 2, 0, 0, 0, 0, 0, 0, 0.01, 0, 0}, false},
        {"ship", {0, 20, 17, 3, 0, 0, 0, 0, 0, 0, 0.01, 0, 0}, false},
        {"clock", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.01, 0, 0}, false},
    };
    // Swaps in the test's value where the path matches. An empty path matches nothing and gives
    // the undamaged record.
    auto number = [&](Amf3Stream& a, const std::string& at, double base) {
        a.number(at == path ? value : base);
    };
    Amf3Stream a;
    a.object(OruGameSave::ALIAS,
             {"museum", "hospital", "theatre", "ship", "clock", "ghostsFound", "hasStarted", "musicVolume",
              "sfxVolume", "speechVolume", "uiScale", "bestRankMurkholm", "ghostsFoundLookup"});
    // The first building carries the class description; the others refer to it as traits 1, after
    // the record's own 0.
    bool first = true;
    for (const Building& b : buildings) {
        if (first)
            a.object(BuildingStats::ALIAS, BUILDING_MEMBERS);
        else
            a.objectWithTraits(1);
        first = false;
        for (std::size_t i = 0; i < b.counts.size(); ++i)
            number(a, std::string(b.name) + "." + BUILDING_MEMBERS[i], b.counts[i]);
        if (b.played) {
            // The moved lookup holds kinds 15 and 35 and the possessed one holds 15. These three
            // entries are what the load counts when hauntsUsed or hauntablesPossessed is out of
            // range.
            a.array(0).text("15").boolean(true).text("35").boolean(true).endNamed();
            a.array(0).text("15").boolean(true).endNamed();
        } else {
            a.array(0).endNamed();
            a.array(0).endNamed();
        }
    }
    // The starting ghost plus the two in the lookup written last, numbers 3 and 5.
    number(a, "ghostsFound", 3);
    a.boolean(true);
    number(a, "musicVolume", 0.5);
    number(a, "sfxVolume", 0.5);
    number(a, "speechVolume", 0.5);
    number(a, "uiScale", 0.96);
    number(a, "bestRankMurkholm", 3);
    a.array(0).text("3").boolean(true).text("5").boolean(true).endNamed();
    return a.bytes;
}

// The number a path names in a record.
double valueAt(const OruGameSave& rec, const std::string& path) {
    // Members of the record itself, whose paths have no dot; functions are used so that one table
    // can read differently typed members.
    const std::map<std::string, std::function<double(const OruGameSave&)>> game = {
        {"ghostsFound", [](const OruGameSave& r) { return r.ghostsFound; }},
        {"musicVolume", [](const OruGameSave& r) { return r.musicVolume; }},
        {"sfxVolume", [](const OruGameSave& r) { return r.sfxVolume; }},
        {"speechVolume", [](const OruGameSave& r) { return r.speechVolume; }},
        {"uiScale", [](const OruGameSave& r) { return r.uiScale; }},
        {"bestRankMurkholm", [](const OruGameSave& r) { return r.bestRankMurkholm; }},
    };
    // Must come before the split, which expects a building name in front of a dot.
    if (auto it = game.find(path); it != game.end()) return it->second(rec);
    const std::string name = path.substr(0, path.find('.')), member = path.substr(path.find('.') + 1);
    const std::map<std::string, BuildingStats*> buildings = {{"museum", rec.museum},
                                                             {"hospital", rec.hospital},
                                                             {"theatre", rec.theatre},
                                                             {"ship", rec.ship},
                                                             {"clock", rec.clock}};
    // The building must be present in the record. An unknown name makes at throw, so a mistyped
    // path ends the test instead of comparing a wrong number.
    const BuildingStats& b = *buildings.at(name);
    const std::map<std::string, double> counts = {
        {"time", b.time},
        {"people", b.people},
        {"regular", b.regular},
        {"special", b.special},
        {"scared", b.scared},
        {"jumped", b.jumped},
        {"killed", b.killed},
        {"hauntsUsed", b.hauntsUsed},
        {"hauntablesPossessed", b.hauntablesPossessed},
        {"hauntablesTotal", b.hauntablesTotal},
        {"atmosphere", b.atmosphere()},
        {"hauntsTotal", b.hauntsTotal},
        {"rank", b.rank},
    };
    return counts.at(member);
}
} // namespace

// What a number out of its member's range would do in play: a building that can never empty, a bar past its
// end, a screen scaled out of sight, an allocation that aborts. Each takes its default, a count what the
// building holds, with one log line naming it, and the record that held it is kept aside.
TEST_F(GameStatsTest, EachMemberOutOfItsRangeTakesItsDefaultWithALogLineNamingIt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The member to damage, the number put there, and the number expected in the file after a load
    // and a save.
    struct Case {
        const char* path;
        double stored;
        double loaded;
    };
    // A lost count is worked out from its neighbours where these allow it. With people at -1,
    // regular 13 + special 2 gives 15; with regular at 1000000, people 15 - special 2 gives 13.
    // Where nothing else tells the value, as with scared or rank, it becomes 0.
    const Case cases[] = {
        {"museum.people", -1, 15},              // its regular and special people
        {"museum.people", 268435455, 15},       //
        {"museum.people", 1e300, 15},           // no int at all
        {"museum.people", 2.5, 15},             //
        {"museum.regular", 1e6, 13},            // its people less its special ones
        {"museum.regular", -1, 13},             //
        {"museum.special", 3, 2},               // its people less its regular ones
        {"museum.special", -1, 2},              //
        {"museum.scared", -1, 0},               //
        {"museum.jumped", 21, 0},               // more than ever lived there
        {"museum.killed", 3, 0},                // more than its special people
        {"museum.hauntsUsed", -1, 2},           // what its lookups hold
        {"museum.hauntsUsed", 1e9, 2},          //
        {"museum.hauntablesPossessed", 501, 1}, //
        {"museum.hauntablesTotal", -5, 0},      //
        {"museum.hauntsTotal", 1e9, 0},         //
        {"museum.rank", 6, 0},                  //
        {"museum.time", -1, 0},                 //
        {"museum.atmosphere", nan, 0.01},       //
        {"museum.atmosphere", inf, 0.01},       //
        {"museum.atmosphere", -inf, 0.01},      //
        {"museum.atmosphere", -3e9, 0.01},      //
        {"museum.atmosphere", 250, 0.01},       //
        {"ship.people", -1, 20},                //
        {"ship.special", 4, 3},                 //
        {"clock.people", 1, 0},                 // nobody lives in the clock tower
        {"clock.regular", 4, 0},                //
        {"ghostsFound", -1, 3},                 // the starting ghost and the two found
        {"ghostsFound", 11, 3},                 //
        {"ghostsFound", 1e300, 3},              //
        {"musicVolume", 1.5, 1},                //
        {"sfxVolume", -0.5, 1},                 //
        {"speechVolume", nan, 1},               //
        {"uiScale", 1e300, 1},                  // the scale a run without one takes
        {"uiScale", 0.5, 1},                    //
        {"uiScale", -2, 1},                     //
        {"bestRankMurkholm", 6, S::NO_RANK},    //
        {"bestRankMurkholm", -1, S::NO_RANK},   //
    };
    {
        // The record as it is loads without a word and keeps its numbers.
        storeRecordBytes(halfPlayedTown("", 0));
        // Made after the record is stored, so that it holds just the lines of the load.
        gw::LogCapture log;
        S::load();
        // The streamed part runs only when the expectation fails, so front is not called on an
        // empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        ASSERT_TRUE(S::museum);
        EXPECT_EQ(S::museum->people, 15);
        EXPECT_EQ(S::ghostsFound, 3);
        EXPECT_DOUBLE_EQ(S::uiScale(), 0.96);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " " << c.stored);
        // A write still waiting could otherwise bring the old file back after the folder is
        // emptied.
        SaveManager::flush();
        // Removes the record kept aside by the case before, which could otherwise pass for this
        // case's own.
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        const auto bytes = halfPlayedTown(c.path, c.stored);
        storeRecordBytes(bytes);
        gw::LogCapture log;
        S::load();
        // Counts the lines that begin with the load's tag and name the path. The space after the
        // path keeps a longer member name with the same beginning from matching.
        int named = 0;
        for (const std::string& line : log.lines())
            if (line.find("[OruGameStats.load]") == 0 &&
                line.find(std::string(c.path) + " ") != std::string::npos)
                ++named;
        // Exactly one: none would hide the repair, and two would mean that the same member was
        // reported twice.
        EXPECT_EQ(named, 1) << ::testing::PrintToString(log.lines());
        ASSERT_TRUE(S::save());
        auto stored = storedRecord();
        ASSERT_TRUE(stored);
        // Read from the file after the save, so the repaired value is what the next run gets. For
        // a rank, none is compared in its stored form.
        EXPECT_DOUBLE_EQ(valueAt(*stored, c.path), c.loaded);
        // The rest of the record is as it was.
        if (std::string(c.path) != "museum.people") {
            EXPECT_EQ(stored->museum->people, 15);
        }
        EXPECT_TRUE(stored->hasStarted);
        // The stored bytes are kept unchanged beside the save, damaged number included, even
        // though the save itself now holds the repaired record.
        std::string kept = contentOf(storage / "saveData.sav.slot1.damaged");
        EXPECT_EQ(std::vector<uint8_t>(kept.begin(), kept.end()), bytes);
    }
}

// The train's record holds its four cars' atmospheres packed into one number while a train game saves: that
// number is the train screen's to check as it unpacks it.
TEST_F(GameStatsTest, TheTrainsPackedAtmosphereIsNotTakenForAnAtmosphere) {
    newGame(S::TYPE_TRAIN);
    // Far above 100. The same check that turns a museum's 250 into 0.01 must leave the train's
    // number alone.
    S::train->setAtmosphere(100100100.5);
    S::hasStartedGameTrain = true;
    S::save();
    newRun();
    // No line may be logged, since a line would mean that the number had been taken for a bad one.
    gw::LogCapture log;
    S::load();
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(S::train);
    EXPECT_DOUBLE_EQ(S::train->atmosphere(), 100100100.5);
}

// A record of an older writer, from before the theatre, the ship and the clock tower: its game goes on, with
// those buildings as a new game makes them.
TEST_F(GameStatsTest, AStartedGameWhoseRecordLacksBuildingsIsStillContinued) {
    Amf3Stream a;
    a.object(OruGameSave::ALIAS, {"museum", "hospital", "ghostsFound", "hasStarted"});
    a.object(BuildingStats::ALIAS, {"people", "regular", "special", "scared"});
    a.integer(15).integer(13).integer(2).integer(5);
    // The hospital, with the museum's four members by reference.
    a.objectWithTraits(1);
    a.integer(20).integer(18).integer(2).integer(0);
    // Two ghosts found and the town started; everything else is missing.
    a.integer(2).boolean(true);
    storeRecordBytes(a.bytes);
    S::gameType = S::TYPE_MURKHOLM;
    S::load();
    EXPECT_TRUE(S::hasStartedGame);
    ASSERT_TRUE(S::museum && S::theatre && S::ship && S::clock);
    // The stored museum keeps its 15 people, while the buildings after it are filled in with a new
    // game's numbers.
    EXPECT_EQ(S::museum->people, 15);
    EXPECT_EQ(S::theatre->people, 20);
    // The ship has three special people where the other houses have two, so it was made with its
    // own counts and not copied from them.
    EXPECT_EQ(S::ship->special, 3);
    EXPECT_EQ(S::clock->people, 0);
    EXPECT_FALSE(S::store) << "a mode never started has no records";
    // Saving straight away must not lose the started flag because of the filled-in buildings.
    S::save();
    EXPECT_TRUE(storedRecord()->hasStarted);

    // A mode just completed is no longer started, whatever the record says.
    newRun();
    // Has to come after newRun, which would clear it, and before the load, which reads it.
    S::hasCompletedGame = true;
    S::load();
    EXPECT_FALSE(S::hasStartedGame);
}

// Saves, clip files and building data files name their records by these texts: a renamed alias would leave
// every stored file unreadable, so they stand here as written, not through the constants.
TEST_F(GameStatsTest, TheClassAliasesOfStoredFilesKeepTheirTexts) {
    // The fixture registers the classes of the statistics; those of the building data are added
    // here.
    BuildingData::registerClasses();
    // The types are compared through type_index, so each text is tied to one C++ class and not
    // merely known to the registry.
    const std::pair<const char*, std::type_index> records[] = {
        {"com.wrenfold.oru.data.OruGameSave", typeid(OruGameSave)},
        {"com.wrenfold.oru.town.buildings.BuildingStats", typeid(BuildingStats)},
        {"com.wrenfold.oru.town.buildings.BuildingData", typeid(BuildingData)},
        {"com.wrenfold.oru.town.graph.GraphNode", typeid(GraphNode)},
        {"com.wrenfold.oru.town.graph.GraphVert", typeid(GraphVert)},
        {"com.wrenfold.oru.town.physics.PhysicsGroup", typeid(PhysicsGroup)},
        {"com.wrenfold.oru.town.physics.PhysicsBox", typeid(PhysicsBox)},
        {"com.wrenfold.oru.town.hauntables.HauntableData", typeid(HauntableData)},
        {"com.wrenfold.oru.town.hauntables.HauntPower", typeid(HauntPower)},
        {"com.quendle.maths.Vector2D", typeid(Vector2D)},
        {"com.quendle.kavu.data.KavuClip", typeid(KavuClip)},
        {"com.quendle.kavu.data.KavuLayer", typeid(KavuLayer)},
        {"com.quendle.kavu.data.KavuFrame", typeid(KavuFrame)},
        {"com.quendle.kavu.data.KavuImage", typeid(KavuImage)},
        {"com.quendle.kavu.data.KavuTimeline", typeid(KavuTimeline)},
        {"gw.geom.Matrix", typeid(gw::Matrix)},
    };
    for (const auto& [alias, type] : records) {
        const gw::RecordClass* cls = gw::ClassAliases::byAlias(alias);
        ASSERT_TRUE(cls) << alias;
        // Both lookups must reach the same entry. Writing starts from the type and reading from
        // the text, so a mismatch would give files that do not read back as the same class.
        EXPECT_EQ(cls, gw::ClassAliases::byType(type)) << alias;
    }
    for (const char* name : {"String", "gw.utils.Dictionary", "gw.Vector.<String>"})
        EXPECT_TRUE(gw::ClassAliases::isRegistered(name)) << name;
}

namespace {
// Does the same as the fixture's newGame, which is a protected member and cannot be called from
// the free function below.
template <class Type> void startGame(Type type) {
    S::gameType = type;
    S::reset();
}

// A game played some way into each of the four modes, with each mode's own values, so that a mode read or
// written into another's members shows in the bytes.
void playEveryMode() {
    // The modes can be played one after the other because starting one zeroes just its own usage
    // and leaves the other modes' buildings in place.
    startGame(S::TYPE_MURKHOLM);
    S::museum->people = S::museum->regular = 14;
    S::museum->scared = 4;
    S::hospital->jumped = 3;
    S::ship->setAtmosphere(42.5);
    S::museum->markHauntUsed(15, 3);
    S::museum->time = 61234;
    // With the starting ghost this makes 4 found. Each report also saves, so the file is written
    // before the play is over, and the test's own save at the end is the one that counts.
    for (int ghost : {2, 5, 6})
        S::reportGhostFound(ghost);
    // Ghost 1 leads by two to one, and kind 15 below by three to one, so the top results after a
    // load are clear.
    for (int ghost : {1, 1, 5})
        S::reportGhostUsage(ghost);
    for (int kind : {15, 15, 15, 35})
        S::reportHauntableUsage(kind);
    S::hasStartedGame = true;

    startGame(S::TYPE_HOLIDAYS);
    S::store->people = S::store->regular = 21;
    S::store->markHauntUsed(205, 2);
    S::store->time = 70001;
    S::reportHauntableUsage(205);
    S::hasStartedGameHolidays = true;

    // This mode is played but its started flag is not set, so the file also shows a mode with a
    // record that is not to be continued.
    startGame(S::TYPE_RETRO);
    S::mansion->setAtmosphere(77);
    for (int kind : {366, 366, 310})
        S::reportHauntableUsage(kind);

    startGame(S::TYPE_TRAIN);
    S::train->people = S::train->regular = 33;
    S::reportHauntableUsage(440);
    S::hasStartedGameTrain = true;

    // Four different ranks and four different times, so that two modes swapped in the file would
    // be noticed.
    S::bestRankMurkholm = 2;
    S::bestRankHolidays = 3;
    S::bestRankRetro = 4;
    S::bestRankTrain = 5;
    S::bestTimeMurkholm = 61234;
    S::bestTimeHolidays = 70001;
    S::bestTimeRetro = 80002;
    S::bestTimeTrain = 90003;
    // Neither of the two default scales, so a load that fell back to a default would show.
    S::setUIScale(0.96);
}

// Needs GLOOMWICK_SOURCE_DIR to be set to the root of the source tree. A file that cannot be
// opened gives an empty text.
std::string goldenSave(const char* name = "everyMode.sav") {
    std::ifstream in(std::filesystem::path(std::getenv("GLOOMWICK_SOURCE_DIR")) / "tests/game/data/saves" /
                         name,
                     std::ios::binary);
    // Read in binary mode, so that no platform changes line ends inside the data.
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

// A save file as the game writes it, kept beside the tests: the same play writes the same bytes, and the file
// read into a new run lands in the right places and writes back unchanged.
TEST_F(GameStatsTest, AStoredSaveFileReadsAndWritesBackByteForByte) {
    const std::string golden = goldenSave();
    // Stops here when the file was not found, before it is put in place of the save below.
    ASSERT_FALSE(golden.empty());
    const std::filesystem::path file = storage / "saveData.sav";

    playEveryMode();
    ASSERT_TRUE(S::save());
    // The save's file is written later; contentOf reads the disk directly and needs it finished.
    SaveManager::flush();
    // Compared inside EXPECT_TRUE, so a failure prints the message and not two binary files.
    EXPECT_TRUE(contentOf(file) == golden) << "the same play writes another file";

    put(file, golden);
    // Follows the put, because the new run must take its slots from the stored file and not from
    // the play still in memory.
    newRun();
    gw::LogCapture log;
    S::load();
    // A good file loads without a repair, so not one line is expected.
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(S::hasStartedGame && S::hasStartedGameHolidays && S::hasStartedGameTrain);
    EXPECT_FALSE(S::hasStartedGameRetro);
    // Read as a group in the order town, holidays, retro, train, so a shift between the modes
    // shows at once.
    EXPECT_EQ((std::array{S::bestRankMurkholm, S::bestRankHolidays, S::bestRankRetro, S::bestRankTrain}),
              (std::array<int32_t, 4>{2, 3, 4, 5}));
    EXPECT_EQ((std::array{S::bestTimeMurkholm, S::bestTimeHolidays, S::bestTimeRetro, S::bestTimeTrain}),
              (std::array<uint32_t, 4>{61234, 70001, 80002, 90003}));
    ASSERT_TRUE(S::museum && S::store && S::mansion && S::train);
    EXPECT_EQ(S::store->people, 21);
    EXPECT_EQ(S::train->people, 33);
    EXPECT_EQ(S::ghostsFound, 4);
    // The score is taken for two modes in turn, to show that each finds its own usage list: 366
    // was used twice in the retro mode, 15 three times in the town.
    S::gameType = S::TYPE_RETRO;
    S::calcScore();
    EXPECT_EQ(S::topHaunt, 366);
    S::gameType = S::TYPE_MURKHOLM;
    S::calcScore();
    EXPECT_EQ(S::topHaunt, 15);
    EXPECT_EQ(S::topGhost, 1);

    // Scoring moved the best results; a fresh read writes the file back as it was.
    put(file, golden);
    newRun();
    S::load();
    ASSERT_TRUE(S::save());
    SaveManager::flush();
    EXPECT_TRUE(contentOf(file) == golden) << "reading and writing back changed the file";
}

// The same play written before the building records kept the train's cars exactly: it reads without a line
// and writes back as the present writer writes that play.
TEST_F(GameStatsTest, ASaveFileFromBeforeTheExactCarsReadsAndWritesBackInThePresentForm) {
    const std::filesystem::path file = storage / "saveData.sav";
    // Holds the same play as the other file, but in the form of an earlier writer.
    put(file, goldenSave("everyModeBeforeCars.sav"));
    newRun();
    gw::LogCapture log;
    S::load();
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
    ASSERT_TRUE(S::train);
    // The older form has nothing for this member, so it must be unset after the load.
    EXPECT_FALSE(S::train->atmosphereEngine);
    ASSERT_TRUE(S::save());
    SaveManager::flush();
    // Compared with the present form and not with the file that was read, so one load and save
    // brings an old save fully up to date.
    EXPECT_TRUE(contentOf(file) == goldenSave());
}
