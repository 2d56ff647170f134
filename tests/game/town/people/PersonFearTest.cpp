/*
 * Drives a person's fear through setFear and act, and checks what follows from it: band, hold,
 * action, leaving, voice lines, limb frames, the building's atmosphere and conversation
 * membership. Tests of a single write make a Person directly on the building, while those that
 * depend on a head count or a conversation take theirs from people(). Voice lines reach the fake
 * sound backend through the current ghost, so its position decides whether a line is heard at all.
 * Since heard() returns what was played since its last call, a test calls it once before the write
 * it measures, to discard earlier lines.
 */
#include "PeopleFixture.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "game/town/actions/PersonDreadingAction.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/actions/PersonPanickingAction.h"
#include "game/town/actions/PersonRelaxingAction.h"
#include "game/town/actions/PersonThinkingAction.h"
#include "game/town/actions/PersonWorryingAction.h"
#include "game/town/people/PersonConvo.h"
#include "game/town/people/PersonVoice.h"

#include <typeinfo>

namespace {

// One row of the write test. The state fields describe the person after the second write, but
// atmosphereAdded covers both writes together, and lines covers the second alone.
struct FearCase {
    const char* name;
    double first, second; // written in turn to a calm person
    double fear;
    int band, hold;
    bool shocked;
    const std::type_info& action;
    bool keepsAction; // the action of the first write goes on, not started again
    double atmosphereAdded;
    std::vector<std::string> lines; // heard on the second write; "Worried|Gasp" for either
};

class PersonFearTest : public HeardPeopleTest {};

TEST_F(PersonFearTest, WritesFollowTheHoldsShocksBandsAndAtmosphere) {
    // The atmosphere gained per point of fear, where 0.85 is the fixture building's
    // scareMultiplier. Rises are what count: 5 then 15 adds 5k + 10k = 15k, about 0.43, and a
    // lower write during the hold adds nothing. The rise is taken before fear is capped, so a
    // write of 150 adds 150k though the fear stops at 100.
    const double k = 0.85 * 0.034;
    const FearCase cases[] = {
        {"5 to 15", 5, 15, 15, 1, 150, false, typeid(PersonWorryingAction), false, k * 15, {"Worried"}},
        {"5 to 45", 5, 45, 45, 4, 150, true, typeid(PersonDreadingAction), false, k * 45, {"Worried|Gasp"}},
        {"5 to 65", 5, 65, 65, 6, 150, true, typeid(PersonPanickingAction), false, k * 65, {"Scream"}},
        {"5 to 95", 5, 95, 95, 9, 450, false, typeid(PersonFreakingAction), false, k * 95, {"Freakout"}},
        {"0 to 150", 0, 150, 100, 10, 450, false, typeid(PersonFreakingAction), false, k * 150, {"Freakout"}},
        {"95 to 100", 95, 100, 100, 10, 450, false, typeid(PersonFreakingAction), true, k * 100, {}},
        {"15 to 25", 15, 25, 25, 2, 150, false, typeid(PersonWorryingAction), true, k * 25, {}},
        {"lower in the hold", 65, 30, 65, 6, 150, true, typeid(PersonPanickingAction), true, k * 65, {}},
        {"5 stays calm", 0, 5, 5, 0, 0, false, typeid(PersonRelaxingAction), true, k * 5, {}},
    };
    ghost->position = Vector2D(0, 0);
    for (const FearCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's stats and the static freaking count, so both start again
        // from zero for each row.
        stats.setAtmosphere(0);
        OruGameStats::currentFreaked = 0;
        Person p(building.get());
        p.setFear(c.first);
        AbstractAction* before = p.currentAction;
        // A mark that starting the action again would clear.
        before->state = PersonThinkingAction::STATE_LISTENING;
        heard();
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
        // The pointer is compared first, so the old action is read only if it is still the current
        // one. The state mark then tells an action that simply went on from the same object
        // started again.
        EXPECT_EQ(p.currentAction == before && before->state == PersonThinkingAction::STATE_LISTENING,
                  c.keepsAction);
        EXPECT_NEAR(stats.atmosphere(), c.atmosphereAdded, 1e-9);
        // Requires that nobody below band 6 is leaving. From band 6 up it holds whatever isLeaving
        // says.
        EXPECT_EQ(p.isLeaving && c.band < 6, false);
        std::vector<std::string> lines = heard();
        // This one-element list is a marker for a random choice between two lines, not a kind that
        // heard() can return, so it needs its own branch.
        if (c.lines == std::vector<std::string>{"Worried|Gasp"}) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_TRUE(lines[0] == "Worried" || lines[0] == "Gasp") << lines[0];
        } else {
            EXPECT_EQ(lines, c.lines);
        }
    }
}

// Once the hold has run out the fear falls by (1 + 0.3 × rationality) × 0.1 per slow tick, and a fall into a
// lower band swaps the action without a word.
TEST_F(PersonFearTest, TheHoldRunsOutAndTheDecayFallsBackThroughTheBands) {
    struct Case {
        double fear, rationality;
        int hold, bandAfter;
        const std::type_info& action;
    };
    const Case cases[] = {
        {12, 1, 150, 0, typeid(PersonRelaxingAction)},
        {62, 5, 150, 5, typeid(PersonDreadingAction)},
        {92, 3, 450, 8, typeid(PersonPanickingAction)},
    };
    ghost->position = Vector2D(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fear);
        Person p(building.get());
        p.rationality = c.rationality;
        p.setFear(c.fear);
        ASSERT_EQ(p.fearCount(), c.hold);
        // A lower write while the hold runs must change nothing: 12 stays 12 after a write of 7.
        p.setFear(c.fear - 5);
        EXPECT_DOUBLE_EQ(p.fear(), c.fear);
        heard();
        // The hold's slow ticks, then the decay takes it into the band below.
        int acts = 0;
        // Three acts make one slow tick. The 60 extra ticks are a limit that ends the loop if the
        // fear never falls: at 0.13 per tick, 12 drops below 10 after 16 ticks, and the other rows
        // need fewer.
        while (acts < 3 * (c.hold + 60) && p.fearBand() == Person::bandOf(c.fear)) {
            p.act();
            ++acts;
        }
        EXPECT_GT(acts, 3 * (c.hold - 1));
        EXPECT_EQ(p.fearBand(), c.bandAfter);
        EXPECT_EQ(typeid(*p.currentAction), c.action);
        EXPECT_TRUE(heard().empty());
        // Three more updates hold exactly one slow tick.
        double before = p.fear();
        for (int i = 0; i < 3; ++i)
            p.act();
        // For rationality 1, 5 and 3 the fall is 0.13, 0.25 and 0.19.
        EXPECT_NEAR(before - p.fear(), (1 + 0.3 * c.rationality) * 0.1, 1e-9);
    }
}

TEST_F(PersonFearTest, AnIdlePersonTakesUpSomethingNewOnlyOnEvery31stTick) {
    Person* p = people(1).personList[0];
    place(*p, room1, 200);
    p->firstAct = true;
    p->setFear(45);
    ASSERT_EQ(typeid(*p->currentAction), typeid(PersonDreadingAction));
    p->isShocked = false;
    // Runs windows of 31 acts back to back and counts those in which the person took a target.
    // Clearing the target before each act keeps the person idle throughout. The windows must stay
    // in step with the person's own count, so an extra act between them would move the pick away
    // from tick 31.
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
    // 4 / 3 is above 1, so each of the five windows must give a pick.
    EXPECT_EQ(windowPicks(5), 5);
    // Curiosity 1.5: one time in two.
    p->curiosity = 1.5;
    // 1.5 / 3 = 0.5, so 150 of 300 windows are expected. The margin of 25 is nearly three standard
    // deviations.
    EXPECT_NEAR(windowPicks(300), 150, 25);
}

// Hands and legs by speed, talk and fear, where a calm person is one below 20.
TEST_F(PersonFearTest, ItsHandsAndLegsShowItsFearSpeedAndTalk) {
    using A = PersonThinkingAction;
    struct Case {
        const char* name;
        double fear, speed;
        bool talking;
        int legs, hands;
    };
    const Case cases[] = {
        {"calm, standing", 19.9, 0, false, A::LEGS_STAND, A::HANDS_STAND},
        {"nervous, standing", 20, 0, false, A::LEGS_NERVOUS, A::HANDS_NERVOUS},
        {"calm, walking", 19.9, 2, false, A::LEGS_WALK, A::HANDS_WALK},
        {"nervous, walking", 20, 2, false, A::LEGS_WALK, A::HANDS_NERVOUS},
        {"calm, running", 5, 4, false, A::LEGS_RUN, A::HANDS_RUN},
        {"calm, talking", 19.9, 0, true, A::LEGS_STAND, A::HANDS_TALK},
        {"nervous, talking", 20, 0, true, A::LEGS_NERVOUS, A::HANDS_NERVOUS},
    };
    // Must be set before people() creates the persons, as their players are needed to read the
    // frames. The fixture's TearDown clears it.
    Person::kavuClip = peopleClip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildingPeople& all = people(2);
        Person *p = all.personList[0], *q = all.personList[1];
        ASSERT_TRUE(p->player);
        place(*p, room1, 100);
        place(*q, room1, 300);
        p->firstAct = true;
        p->setFear(c.fear);
        p->clearTarget();
        // The first person in the list becomes the talker, so p is the one whose hands are
        // checked.
        if (c.talking) all.startConvo({p, q});
        p->speed = c.speed;
        p->act();
        EXPECT_EQ(p->player->getCurrentFrame("inner.inner.legs"), c.legs);
        EXPECT_EQ(p->player->getCurrentFrame("inner.inner.handFront"), c.hands);
        EXPECT_EQ(p->player->getCurrentFrame("inner.inner.handBack"), c.hands);
    }
}

// With 4 people or fewer left a person who starts dreading always heads for another room; with more, it
// picks a place in its own room seven times in ten.
TEST_F(PersonFearTest, ADreadingPersonHeadsForAnotherRoomWhenFewAreLeft) {
    for (const auto& [left, ownRoom] : {std::pair{4, 0.0}, std::pair{5, 0.7}}) {
        SCOPED_TRACE(left);
        people(left);
        int stayed = 0;
        const int starts = 200;
        for (int i = 0; i < starts; ++i) {
            Person p(building.get());
            place(p, room1, 200);
            p.setFear(45);
            ASSERT_TRUE(p.hasTarget());
            stayed += p.targetGraphPos().vert == room1;
        }
        // With 200 starts a share of 0.7 has a standard deviation of about 0.03, which the margin
        // of 0.08 allows for.
        EXPECT_NEAR(double(stayed) / starts, ownRoom, 0.08);
    }
}

TEST_F(PersonFearTest, AtmosphereIsCappedAtOneHundred) {
    stats.setAtmosphere(99.5);
    Person p(building.get());
    // A rise of 100 would add 2.89 and bring the atmosphere to 102.39 without the cap.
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
        // A rise is accepted during the hold, and reaching band 10 draws again whether the person
        // leaves. The loose bounds below rule out an outcome that is nearly always or nearly never
        // leaving.
        q.setFear(100);
        leaving += q.isLeaving;
    }
    EXPECT_GT(leaving, 5);
    EXPECT_LT(leaving, 35);
}

// A person standing at the origin says a line (fear 15) with the current ghost at each place.
TEST_F(PersonFearTest, ItsLinesAreHeardByTheGhostsDistanceAndSide) {
    struct Case {
        const char* name;
        bool ghost;
        double ghostX, ghostY;
        double speechScale; // the mode's factor on every person's line
        double volume;      // below 0: not heard
        double pan;
    };
    // Full volume holds up to 75 units, then it is 75 / distance: 75 / 150 = 0.5 and 75 / 600 =
    // 0.125. Between 740 and 760 the line stops being played at all. Pan is negative when the
    // person is to the ghost's left: with the ghost at (300, 400) it is -300 / 500 = -0.6.
    const Case cases[] = {
        {"on the ghost", true, 0, 0, 1, 1, 0},
        {"75 below", true, 0, 75, 1, 1, 0},
        {"150 below", true, 0, 150, 1, 0.5, 0},
        {"500 away, to the left", true, 300, 400, 1, 0.15, -0.6},
        {"600 to the right", true, -600, 0, 1, 0.125, 1},
        {"740 to the left", true, 740, 0, 1, 75.0 / 740, -1},
        {"760 below", true, 0, 760, 1, -1, 0},
        {"150 below, at the mode's 0.6", true, 0, 150, 0.6, 0.3, 0},
        {"no ghost", false, 0, 0, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GhostManager::instance().currentGhost = c.ghost ? ghost : nullptr;
        ghost->position = Vector2D(c.ghostX, c.ghostY);
        PersonVoice::voiceVolume = c.speechScale;
        Person p(building.get());
        heard();
        p.setFear(15);
        std::vector<std::string> lines = heard();
        if (c.volume < 0) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines, std::vector<std::string>{"Worried"});
            EXPECT_NEAR(lastLine()->volume(), c.volume, 1e-9);
            EXPECT_NEAR(lastLine()->pan(), c.pan, 1e-9);
        }
        if (!c.ghost) {
            EXPECT_EQ(p.voiceVolume(), 0);
            EXPECT_EQ(p.voicePan(), 0);
        }
    }
    // The voice scale and the current ghost are shared beyond this test, so both are put back
    // after the last row.
    PersonVoice::voiceVolume = 1;
    GhostManager::instance().currentGhost = ghost;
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
    // Frightened before joining, because a write of 70 would itself take the person out of the
    // conversation.
    c->setFear(70);
    convo->join(c);
    // c's hold is running: the lower write is ignored, but it still leaves.
    c->setFear(45);
    EXPECT_DOUBLE_EQ(c->fear(), 70);
    EXPECT_EQ(c->convo, nullptr);
    // The two others remain, so the conversation goes on without c.
    EXPECT_EQ(convo->membersNum, 2);
}

} // namespace
