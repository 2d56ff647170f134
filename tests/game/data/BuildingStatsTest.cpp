/*
 * Exercises the counters of one building record: how marks raise them, how they survive an AMF
 * round trip, and how missing lookups are filled again. Marks go through three lookups indexed by
 * hauntable id, and a mark raises its counter only when the lookup did not hold it yet. The
 * encoded record has to bring back both the counters and the lookups, so that a repeated mark is
 * still recognised after loading.
 */
#include "game/data/BuildingStats.h"
#include "game/data/OruGameStats.h"

#include "platform/bytes/Amf.h"

#include <gtest/gtest.h>

namespace {
// The round trip finds the record's members through gw::ClassAliases, so the classes are
// registered before each test body runs.
class BuildingStatsRecord : public ::testing::Test {
protected:
    void SetUp() override { OruGameStats::registerClasses(); }
};
} // namespace

TEST_F(BuildingStatsRecord, ANewRecordCountsItsRegularPeopleAndHasAPowerLookupPerHauntableID) {
    BuildingStats s(20, 2);
    EXPECT_EQ(s.people, 20);
    EXPECT_EQ(s.special, 2);
    EXPECT_EQ(s.regular, 18);
    EXPECT_DOUBLE_EQ(s.atmosphere(), 0.01);
    ASSERT_EQ(s.hauntsUsedLookup.size(), 500u);
    // 499 is the last valid id. The slot is an optional, so it must hold a lookup before the next
    // line may dereference it.
    ASSERT_TRUE(s.hauntsUsedLookup[499]);
    EXPECT_TRUE(s.hauntsUsedLookup[499]->empty());
    EXPECT_TRUE(s.hauntsMovedLookup.empty());
    EXPECT_TRUE(s.hauntablesPossessedLookup.empty());
}

TEST_F(BuildingStatsRecord, EachKindCountsItsFirstPossessionMoveAndPowerOnce) {
    BuildingStats s;
    EXPECT_TRUE(s.markHauntablePossessed(15));
    EXPECT_FALSE(s.markHauntablePossessed(15));
    EXPECT_TRUE(s.markHauntMoved(15));
    EXPECT_TRUE(s.markHauntUsed(15, 3));
    EXPECT_FALSE(s.markHauntUsed(15, 3));
    EXPECT_TRUE(s.markHauntUsed(15, 1));
    EXPECT_EQ(s.hauntablesPossessed, 1);
    // A move counts as a used haunt too: the move of 15, its power 3 and its power 1 make 3, while
    // the repeated power 3 adds nothing.
    EXPECT_EQ(s.hauntsUsed, 3);
    EXPECT_TRUE(s.isHauntUsed(15, 3));
    EXPECT_FALSE(s.isHauntUsed(15, 2));
    EXPECT_TRUE(s.isHauntablePossessed(15));
    EXPECT_TRUE(s.isHauntMoved(15));
    // Ids outside the lookups are refused, never grown into.
    for (int id : {-1, 500, 1 << 30}) {
        EXPECT_FALSE(s.markHauntablePossessed(id));
        EXPECT_FALSE(s.markHauntMoved(id));
        EXPECT_FALSE(s.markHauntUsed(id, 1));
        EXPECT_FALSE(s.isHauntUsed(id, 1));
    }
    EXPECT_FALSE(s.markHauntUsed(15, -1));
    EXPECT_FALSE(s.markHauntUsed(15, 1 << 30));
    EXPECT_EQ(s.hauntsUsed, 3);
}

TEST_F(BuildingStatsRecord, EncodingAndDecodingKeepsEveryCounterTheAtmosphereAndTheLookups) {
    BuildingStats s(30, 1);
    // Above 2147483647, so a trip through a signed 32-bit integer would not bring it back.
    s.time = 4000000000u;
    s.people = 12;
    s.regular = 11;
    s.scared = 9;
    s.jumped = 8;
    s.killed = 1;
    s.hauntablesTotal = 7;
    s.hauntsTotal = 21;
    s.rank = 3;
    s.setAtmosphere(57.25);
    s.markHauntablePossessed(205);
    s.markHauntMoved(3);
    s.markHauntUsed(440, 2);

    std::string error;
    auto bytes = gw::amfEncodeRecord(s, &error);
    ASSERT_TRUE(bytes) << error;
    auto doc = gw::amfDecode(*bytes);
    ASSERT_TRUE(doc);
    // The accessor travels under its own member name.
    ASSERT_TRUE(doc->value.asRecord<BuildingStats>());
    EXPECT_NE(gw::ClassAliases::of<BuildingStats>()->member("atmosphere"), nullptr);

    auto back = gw::amfDecodeRecord<BuildingStats>(*bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->time, 4000000000u);
    EXPECT_EQ(back->people, 12);
    EXPECT_EQ(back->regular, 11);
    EXPECT_EQ(back->special, 1);
    EXPECT_EQ(back->scared, 9);
    EXPECT_EQ(back->jumped, 8);
    EXPECT_EQ(back->killed, 1);
    // Never assigned above: the move of 3 and power 2 of 440 raised it.
    EXPECT_EQ(back->hauntsUsed, 2);
    EXPECT_EQ(back->hauntablesPossessed, 1);
    EXPECT_EQ(back->hauntablesTotal, 7);
    EXPECT_EQ(back->hauntsTotal, 21);
    EXPECT_EQ(back->rank, 3);
    EXPECT_DOUBLE_EQ(back->atmosphere(), 57.25);
    EXPECT_EQ(back->hauntsMovedLookup, s.hauntsMovedLookup);
    EXPECT_EQ(back->hauntsUsedLookup, s.hauntsUsedLookup);
    EXPECT_EQ(back->hauntablesPossessedLookup, s.hauntablesPossessedLookup);
}

TEST_F(BuildingStatsRecord, RepairGivesAStoredRecordWithoutPowerLookupsAnEmptyOneForEveryID) {
    BuildingStats s;
    s.hauntsUsedLookup.clear();
    // Three slots without a lookup; only slot 1 then gets one, with power 0 unset and power 1
    // used. The repair must grow 3 slots to 500 and keep that mark.
    s.hauntsUsedLookup.resize(3);
    s.hauntsUsedLookup[1] = BuildingStats::Lookup{std::nullopt, true};
    s.repairLookups();
    ASSERT_EQ(s.hauntsUsedLookup.size(), 500u);
    for (const auto& powers : s.hauntsUsedLookup)
        EXPECT_TRUE(powers);
    EXPECT_TRUE(s.isHauntUsed(1, 1));
    // A record whose lookup was lost still takes a mark.
    BuildingStats lost;
    lost.hauntsUsedLookup.clear();
    EXPECT_TRUE(lost.markHauntUsed(499, 2));
    EXPECT_TRUE(lost.isHauntUsed(499, 2));
}
