#include "PeopleFixture.h"
#include "game/town/actions/PersonDreadingAction.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/actions/PersonPanickingAction.h"
#include "game/town/actions/PersonRelaxingAction.h"
#include "game/town/actions/PersonWorryingAction.h"
#include "game/town/people/PersonConvo.h"

#include <typeinfo>

namespace {

struct FearCase {
    const char* name;
    double first, second; // written in turn to a calm person
    double fear;
    int band, hold;
    bool shocked;
    const std::type_info& action;
    double atmosphereAdded;
};

class PersonFearTest : public PeopleFixture {};

TEST_F(PersonFearTest, WritesFollowTheHoldsShocksBandsAndAtmosphere) {
    const double k = 0.85 * 0.034;
    const FearCase cases[] = {
        {"5 to 45", 5, 45, 45, 4, 150, true, typeid(PersonDreadingAction), k * 45},
        {"5 to 95", 5, 95, 95, 9, 450, false, typeid(PersonFreakingAction), k * 95},
        {"150 clamps", 0, 150, 100, 10, 450, false, typeid(PersonFreakingAction), k * 150},
        {"15 to 25", 15, 25, 25, 2, 150, false, typeid(PersonWorryingAction), k * 25},
        {"lower in the hold", 65, 30, 65, 6, 150, true, typeid(PersonPanickingAction), k * 65},
        {"5 stays calm", 0, 5, 5, 0, 0, false, typeid(PersonRelaxingAction), k * 5},
    };
    for (const FearCase& c : cases) {
        SCOPED_TRACE(c.name);
        stats.setAtmosphere(0);
        OruGameStats::currentFreaked = 0;
        Person p(building.get());
        p.setFear(c.first);
        AbstractAction* before = p.currentAction;
        p.setFear(c.second);
        EXPECT_DOUBLE_EQ(p.fear(), c.fear);
        EXPECT_EQ(p.fearBand(), c.band);
        EXPECT_EQ(p.fearCount(), c.hold);
        EXPECT_EQ(p.isShocked, c.shocked);
        if (c.shocked) {
            EXPECT_EQ(p.shockedCount, 14);
        }
        ASSERT_TRUE(p.currentAction);
        EXPECT_EQ(typeid(*p.currentAction), c.action);
        if (std::string(c.name) == "15 to 25") {
            EXPECT_EQ(before, p.currentAction);
        }
        EXPECT_NEAR(stats.atmosphere(), c.atmosphereAdded, 1e-9);
        EXPECT_EQ(p.isLeaving && c.band < 6, false);
    }
}

TEST_F(PersonFearTest, TheHoldRunsOutAndTheDecayFallsBackThroughTheBands) {
    Person p(building.get());
    place(p, room1, 200);
    p.setFear(12);
    ASSERT_EQ(p.fearCount(), 150);
    p.setFear(5);
    EXPECT_DOUBLE_EQ(p.fear(), 12);
    // 150 slow ticks of hold, then the decay of 0.13 to 0.25 per tick takes it below 10.
    for (int i = 0; i < 3 * 170 && p.fear() >= 10; ++i)
        p.act();
    EXPECT_LT(p.fear(), 10);
    EXPECT_EQ(p.fearBand(), 0);
    EXPECT_EQ(typeid(*p.currentAction), typeid(PersonRelaxingAction));
}

// A dreading person alone, idle and out of its shock.
TEST_F(PersonFearTest, AnIdlePersonTakesUpSomethingNewOnlyOnEvery31stTick) {
    Person* p = people(1).personList[0];
    place(*p, room1, 200);
    p->firstAct = true;
    p->setFear(45);
    ASSERT_EQ(typeid(*p->currentAction), typeid(PersonDreadingAction));
    p->isShocked = false;
    auto windowPicks = [&](int windows) {
        int picks = 0;
        for (int w = 0; w < windows; ++w) {
            // Kept dreading once its hold has run out.
            p->setFear(45);
            for (int tick = 1; tick <= 31; ++tick) {
                p->clearTarget();
                p->act();
                if (p->hasTarget()) {
                    EXPECT_EQ(tick, 31);
                    ++picks;
                }
            }
        }
        return picks;
    };
    // Curiosity 4 against the dreading divisor of 3: certain, on the 31st tick and on no other.
    p->curiosity = 4;
    EXPECT_EQ(windowPicks(5), 5);
    // Curiosity 1.5: one time in two.
    p->curiosity = 1.5;
    EXPECT_NEAR(windowPicks(300), 150, 25);
}

TEST_F(PersonFearTest, AtmosphereIsCappedAtOneHundred) {
    stats.setAtmosphere(99.5);
    Person p(building.get());
    p.setFear(100);
    EXPECT_DOUBLE_EQ(stats.atmosphere(), 100);
}

TEST_F(PersonFearTest, BandTenDrawsLeavingAnewAndPanicLeaves) {
    Person p(building.get());
    p.setFear(65);
    EXPECT_TRUE(p.isLeaving);
    int leaving = 0;
    for (int i = 0; i < 40; ++i) {
        Person q(building.get());
        q.setFear(95);
        q.setFear(100);
        leaving += q.isLeaving;
    }
    EXPECT_GT(leaving, 5);
    EXPECT_LT(leaving, 35);
}

TEST_F(PersonFearTest, WithoutACurrentGhostTheVoiceIsSilentAndCentred) {
    Person p(building.get());
    EXPECT_EQ(p.voiceVolume(), 0);
    EXPECT_EQ(p.voicePan(), 0);
}

TEST_F(PersonFearTest, AWriteOfFortyLeavesTheConversationEvenInTheHold) {
    BuildingPeople& all = people(3);
    Person* a = all.personList[0];
    Person* b = all.personList[1];
    Person* c = all.personList[2];
    for (Person* p : {a, b, c})
        place(*p, room1, 100 + 100 * p->personID);
    PersonConvo* convo = all.startConvo({a, b});
    ASSERT_TRUE(convo);
    c->setFear(70);
    convo->join(c);
    // c's hold is running: the lower write is ignored, but it still leaves.
    c->setFear(45);
    EXPECT_DOUBLE_EQ(c->fear(), 70);
    EXPECT_EQ(c->convo, nullptr);
    EXPECT_EQ(convo->membersNum, 2);
}

} // namespace
