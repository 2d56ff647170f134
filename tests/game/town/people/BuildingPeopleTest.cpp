#include "../../../fakes/FakeSoundBackend.h"
#include "../HauntFakes.h"
#include "PeopleFixture.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "game/town/actions/PersonFreakingAction.h"
#include "game/town/buildings/BuildingCamera.h"
#include "game/town/people/PersonConvo.h"
#include "game/town/people/PersonVoice.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <typeinfo>

namespace {

class BuildingPeopleTest : public PeopleFixture {};

TEST_F(BuildingPeopleTest, LeavingPastTheBoundsCountsScaredOrJumpedOnce) {
    BuildingPeople& all = people(3);
    Person* runner = all.personList[0];
    Person* jumper = all.personList[1];
    place(*runner, exit, 0);
    runner->isExiting = true;
    runner->direction = 1;
    place(*jumper, room2, 390);
    jumper->isJumping = true;
    jumper->jumpCount = 1;
    for (int i = 0; i < 300 && all.personList.size() > 1; ++i) {
        all.update();
        // Asking again while queued changes nothing.
        if (!all.personList.empty())
            all.removePerson(all.personList[0]->removed ? all.personList[0] : nullptr);
    }
    ASSERT_EQ(all.personList.size(), 1u);
    EXPECT_EQ(stats.scared, 1);
    EXPECT_EQ(stats.jumped, 1);
    EXPECT_EQ(stats.regular, 1);
    EXPECT_EQ(stats.people, 1);
}

// A person where no edge holds it, with the camera on (500, 0) of a 1280 by 720 view and the bounds from -200
// to 1200.
TEST_F(BuildingPeopleTest, PeopleFarOutOfViewAreHiddenAndFarPastTheBoundsRemoved) {
    const gw::Rectangle view = ResizableStage::viewport;
    ResizableStage::viewport = {-640, -360, 1280, 720};
    building->camera = std::make_unique<BuildingCamera>(1280, 720);
    building->camera->snapTo(500, 0);
    ASSERT_EQ(building->camera->x(), 500);
    Person::kavuClip = peopleClip();
    struct Case {
        double x, y;
        bool shown, removed;
    };
    const Case cases[] = {
        {1189, 0, true, false},   {1191, 0, false, false},   {-189, 0, true, false},
        {-191, 0, false, false},  {500, 589, true, false},   {500, 591, false, false},
        {500, -489, true, false}, {500, -491, false, false}, {1299, 0, false, false},
        {1301, 0, false, true},   {-299, 0, false, false},   {-301, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        stats.scared = 0;
        Person* p = people(1).personList[0];
        ASSERT_TRUE(p->player && p->player->graphic);
        p->firstAct = true;
        p->currentGraphPos = GraphPos();
        p->position = Vector2D(c.x, c.y);
        // Three updates hold one slow tick.
        for (int i = 0; i < 3; ++i)
            building->people->update();
        ASSERT_EQ(stats.scared, c.removed ? 1 : 0);
        if (!c.removed) {
            EXPECT_EQ(p->player->graphic->visible(), c.shown);
        }
    }
    Person::kavuClip.reset();
    Person::resetPathIDs();
    building->camera.reset();
    ResizableStage::viewport = view;
}

TEST_F(BuildingPeopleTest, APersonWhoLeavesWhileFreakingStaysCountedButIsGone) {
    BuildingPeople& all = people(3);
    Person* a = all.personList[0];
    Person* b = all.personList[1];
    Person* c = all.personList[2];
    for (Person* p : {a, b})
        place(*p, room1, 100 + 100 * p->personID);
    PersonConvo* convo = all.startConvo({a, b});
    ASSERT_EQ(all.convoVertLookup.at(room1), convo);
    a->setFear(95);
    c->setFear(95);
    ASSERT_EQ(OruGameStats::currentFreaked, 2);
    // The talker goes: the group of two ends and the edge is free.
    all.removePerson(a);
    all.update();
    EXPECT_EQ(b->convo, nullptr);
    EXPECT_EQ(all.convoVertLookup.count(room1), 0u);
    EXPECT_EQ(stats.scared, 1);
    EXPECT_EQ(all.personList, (std::vector<Person*>{b, c}));
    // It left freaking out, and counts as freaking until a new game.
    EXPECT_EQ(OruGameStats::currentFreaked, 2);
    // The building going ends the freaking of those still inside, and only theirs: the one who left is
    // not kept anywhere to be let go again.
    dropBuilding();
    EXPECT_EQ(OruGameStats::currentFreaked, 1);
}

TEST_F(BuildingPeopleTest, ConversationsFoundJoinAndCloseUp) {
    BuildingPeople& all = people(5);
    std::vector<Person*> p = all.personList;
    for (Person* q : p)
        place(*q, room1, 40 + 80 * q->personID);
    PersonConvo* convo = all.startConvo({p[0], p[1]});
    EXPECT_EQ(convo->personTalking, p[0]);
    EXPECT_EQ(p[0]->convo, convo);
    EXPECT_EQ(p[1]->convo, convo);
    // A 400-unit edge takes members while there are fewer than 3.2: four at most.
    convo->join(p[2]);
    convo->join(p[3]);
    convo->join(p[4]);
    EXPECT_EQ(convo->membersNum, 4);
    EXPECT_EQ(p[4]->convo, nullptr);
    // The talker's own leave is ignored; a listener's is not.
    convo->leave(p[0]);
    EXPECT_EQ(convo->membersNum, 4);
    convo->leave(p[2]);
    EXPECT_EQ(convo->membersNum, 3);
    EXPECT_EQ(p[2]->convo, nullptr);
    // Moving the talker away passes the talk on first.
    p[0]->randomisePosition();
    EXPECT_EQ(p[0]->convo, nullptr);
    EXPECT_EQ(convo->membersNum, 2);
    ASSERT_NE(convo->personTalking, p[0]);
    EXPECT_EQ(convo->members[convo->personTalkingMemberID], convo->personTalking);
    // The last listener leaves: a group of one ends and frees the edge.
    Person* listener = convo->members[1 - convo->personTalkingMemberID];
    convo->leave(listener);
    EXPECT_TRUE(convo->ended());
    EXPECT_EQ(p[1]->convo, nullptr);
    EXPECT_EQ(p[3]->convo, nullptr);
    EXPECT_EQ(all.convoVertLookup.count(room1), 0u);
    EXPECT_GE(convo->onLeftNum(), 0);
    EXPECT_GE(convo->onRightNum(), 0);
}

// One member per 125 units of the group's edge: the group takes members while it has fewer than 0.008 × its
// edge's length.
TEST_F(BuildingPeopleTest, AGroupTakesMembersByTheLengthOfItsEdge) {
    const std::pair<double, int> cases[] = {{250, 2}, {375, 3}, {376, 4}, {400, 4}};
    int id = 30;
    for (const auto& [length, most] : cases) {
        SCOPED_TRACE(length);
        GraphVert* edge = g.edge(g.node(id, 0, -300, 1), g.node(id + 1, length, -300, 1));
        id += 2;
        BuildingPeople& all = people(5);
        std::vector<Person*> p = all.personList;
        for (Person* q : p)
            place(*q, edge, length * (0.1 + 0.2 * q->personID));
        PersonConvo* convo = all.startConvo({p[0], p[1]});
        for (int i = 2; i < 5; ++i)
            convo->join(p[i]);
        EXPECT_EQ(convo->membersNum, most);
    }
}

// The talk passes on once in 150 turns (a turn every member call), never to the talker itself; a listener
// weighs leaving every 16th conversation tick (every 32nd tick, more often while worried) with the chance
// attention / 120.
TEST_F(BuildingPeopleTest, TheTalkPassesOnAndListenersLeaveAtTheirRates) {
    for (int members : {2, 3}) {
        SCOPED_TRACE(members);
        BuildingPeople& all = people(members);
        for (Person* q : all.personList)
            place(*q, room1, 50 + 100 * q->personID);
        PersonConvo* convo = all.startConvo(all.personList);
        const int turns = 15000;
        int passes = 0;
        for (int call = 0; call < turns * members; ++call) {
            Person* talker = convo->personTalking;
            convo->converse();
            passes += convo->personTalking != talker;
        }
        EXPECT_NEAR(passes, turns / 150, 30);
    }
    struct Case {
        const char* name;
        double fear, attention;
        int ticks;
        double leaves, within; // the few checks that fall while it holds the word are lost
    };
    const Case cases[] = {
        {"calm, always leaving", 0, 120, 3200, 100, 3},
        {"calm, one time in two", 0, 60, 32000, 500, 40},
        // Its own count and the conversation's pass 15 on every 12th tick.
        {"worried, always leaving", 15, 120, 3200, 3200.0 / 12, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildingPeople& all = people(2);
        Person *a = all.personList[0], *b = all.personList[1];
        place(*a, room1, 300);
        place(*b, room1, 100);
        b->firstAct = true;
        b->attention = c.attention;
        int leaves = 0;
        all.startConvo({a, b});
        for (int tick = 0; tick < c.ticks; ++tick) {
            if (b->fear() < c.fear - 1) b->setFear(c.fear);
            b->act();
            if (!b->convo || b->convo->personTalking == b) {
                leaves += !b->convo;
                // Back to listening to the same talker.
                b->leaveConvo();
                all.startConvo({a, b});
            }
        }
        EXPECT_NEAR(leaves, c.leaves, c.within);
    }
}

TEST_F(BuildingPeopleTest, ConversationsNeedAnEdgeOfNinety) {
    BuildingPeople& all = people(2);
    GraphNode* n = g.node(9, 0, -200, 1);
    GraphNode* m = g.node(10, 60, -200, 1);
    GraphVert* shortEdge = g.edge(n, m);
    for (Person* p : all.personList)
        place(*p, shortEdge, 10 + 40 * p->personID);
    all.personList[0]->direction = 1;
    all.personList[0]->lookForConversation();
    EXPECT_EQ(all.personList[0]->convo, nullptr);
    place(*all.personList[0], room1, 10);
    place(*all.personList[1], room1, 200);
    all.personList[0]->lookForConversation();
    EXPECT_NE(all.personList[0]->convo, nullptr);
}

TEST_F(BuildingPeopleTest, RoomChoicesEndWhenEveryOtherRoomIsIsolatedOrHasNoExit) {
    BuildingPeople& all = people(1);
    Person* p = all.personList[0];
    place(*p, room1, 100);
    rooms[1]->isolated = true;
    // With one person left the exit-seeking redraw always runs; it ends, and a room with edges stands.
    {
        gw::LogCapture log;
        p->pickNewRoom();
        EXPECT_TRUE(log.contains("Moving to exits"));
    }
    ASSERT_TRUE(p->hasTarget());
    EXPECT_TRUE(p->targetGraphPos().vert == room1 || p->targetGraphPos().vert == room2);
    p->isLeaving = true;
    p->rationality = 5;
    building->graph->exitVerts.clear();
    p->pickNewRoom();
    // Told to get out of a building without exits: no target, nothing else.
    EXPECT_FALSE(p->hasTarget());
    // Every room isolated: the choice still ends, with the last draw standing.
    for (auto& r : rooms)
        r->isolated = true;
    p->clearTarget();
    p->isLeaving = false;
    p->pickNewRoom();
    ASSERT_TRUE(p->hasTarget());
    EXPECT_TRUE(p->targetGraphPos().vert == room1 || p->targetGraphPos().vert == room2);
}

// With `exitSeekingThreshold` or fewer people left, a room choice heads near an exit with the chance
// 1.4 - people / threshold.
TEST_F(BuildingPeopleTest, WithFewPeopleLeftRoomChoicesSeekTheExitsAtTheirOdds) {
    struct Case {
        int threshold, people;
        double share;
    };
    const Case cases[] = {{4, 1, 1}, {4, 2, 0.9}, {4, 3, 0.65}, {4, 4, 0.4}, {4, 5, 0}, {14, 7, 0.9}};
    const int picks = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.people << " of " << c.threshold);
        Person::exitSeekingThreshold = c.threshold;
        Person* p = people(c.people).personList[0];
        place(*p, room1, 100);
        gw::LogCapture log;
        for (int i = 0; i < picks; ++i)
            p->pickNewRoom();
        std::vector<std::string> lines = log.lines();
        double seeking = double(std::count(lines.begin(), lines.end(), "Moving to exits")) / picks;
        EXPECT_NEAR(seeking, c.share, 0.05);
    }
    Person::exitSeekingThreshold = 4;
}

TEST_F(BuildingPeopleTest, ATargetOutOfReachIsCleared) {
    BuildingPeople& all = people(1);
    Person* p = all.personList[0];
    GraphNode* n = g.node(11, 0, -500, 3);
    GraphNode* m = g.node(12, 300, -500, 3);
    GraphVert* island = g.edge(n, m);
    place(*p, room1, 100);
    p->setTargetGraphPos(GraphPos(island, 100));
    EXPECT_FALSE(p->hasTarget());
    p->setTargetGraphPos(GraphPos(room2, 900));
    ASSERT_TRUE(p->hasTarget());
    EXPECT_DOUBLE_EQ(p->targetGraphPos().dist, room2->length);
    EXPECT_EQ(p->direction, 1);
}

// Two people on one edge with fears 80 and 0, influence 5 and the multiplier 0.85: in the pass of every 30th
// update the first falls by 0.85 × 80 × 5 / 200 = 1.7 (when its hold has run out), then the second rises by
// 0.85 × the first's new fear × 5 / 200.
TEST_F(BuildingPeopleTest, InfluenceDrawsFearTowardOthersOnTheEdge) {
    struct Case {
        const char* name;
        bool holdOver;
        double a, b;
    };
    const Case cases[] = {{"hold over", true, 78.3, 0.85 * 78.3 * 5 / 200},
                          {"in the hold", false, 80, 0.85 * 80 * 5 / 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildingPeople& all = people(2);
        Person *a = all.personList[0], *b = all.personList[1];
        a->influence = b->influence = 5;
        a->firstAct = b->firstAct = true;
        b->curiosity = 0; // it stays idle where it is
        for (int i = 0; i < 29; ++i)
            all.update();
        a->setFear(80);
        if (c.holdOver) {
            // The hold runs out on a slow tick, which lowers the fear; the next one is three updates on.
            while (a->fearCount() > 0)
                a->act();
            a->setFear(80);
        }
        a->clearTarget();
        place(*a, room1, 100);
        place(*b, room1, 300);
        all.update();
        EXPECT_NEAR(a->fear(), c.a, 1e-9);
        EXPECT_NEAR(b->fear(), c.b, 1e-9);
    }
    // People on different edges never pass their fear on.
    BuildingPeople& all = people(2);
    Person *a = all.personList[0], *b = all.personList[1];
    a->firstAct = b->firstAct = true;
    b->curiosity = 0;
    a->setFear(80);
    a->clearTarget();
    place(*a, room1, 100);
    place(*b, room2, 100);
    for (int i = 0; i < 30; ++i)
        all.update();
    EXPECT_EQ(b->fear(), 0);
}

TEST_F(BuildingPeopleTest, OnlyAFrightenedPersonInTheHauntsRoomFleesAwayFromIt) {
    struct Case {
        const char* name;
        double fear;
        bool scared;
        int hauntRoom;
        bool herds;
    };
    const Case cases[] = {{"frightened in the room", 50, true, 1, true},
                          {"too calm", 30, true, 1, false},
                          {"never scared", 50, false, 1, false},
                          {"haunt in another room", 50, true, 2, false}};
    FakeHauntable haunt(40, 350, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Person* p = people(1).personList[0];
        p->setFear(c.fear);
        stats.setAtmosphere(100);
        haunt.roomID = c.hauntRoom;
        int left = 0;
        for (int i = 0; i < 300; ++i) {
            place(*p, room1, 200);
            p->lastScaredBy = c.scared ? &haunt : nullptr;
            p->pickNewPos();
            ASSERT_TRUE(p->hasTarget());
            left += p->targetGraphPos().dist < 200;
        }
        // Herding holds in 100/180 of the picks and then always lands on the side away from the haunt.
        if (c.herds)
            EXPECT_GT(left, 300 * 0.65);
        else
            EXPECT_NEAR(left, 150, 40);
    }
}

// A freaking person on the floor edge of room 2, whose far end is a window at x 1000, among enough people
// that nobody seeks the exits.
TEST_F(BuildingPeopleTest, AFreakingPersonRunsAtANearWindowAndJumpsWithinTwenty) {
    Person* p = people(5).personList[0];
    p->firstAct = true;
    p->setFear(95);
    ASSERT_EQ(typeid(*p->currentAction), typeid(PersonFreakingAction));
    // The run-up starts with the chance 0.05 per tick, only with a window within `windowRadius`.
    struct RunUp {
        double fromWindow, radius, share;
    };
    for (const RunUp& c : {RunUp{50, 80, 0.05}, RunUp{90, 80, 0}, RunUp{300, 400, 0.05}}) {
        SCOPED_TRACE(c.fromWindow);
        PersonFreakingAction::windowRadius = c.radius;
        const int tries = 4000;
        int runs = 0;
        for (int i = 0; i < tries; ++i) {
            p->setFear(95); // it keeps freaking after its hold
            p->isRunningUp = false;
            p->clearTarget();
            place(*p, room2, room2->length - c.fromWindow);
            p->act();
            runs += p->isRunningUp;
        }
        EXPECT_NEAR(double(runs) / tries, c.share, 0.0075);
    }
    PersonFreakingAction::windowRadius = 80;
    // A runner runs at 6 unless it is leaving too, and jumps once a window is within 20.
    struct Run {
        bool leaving;
        double fromWindow;
        double step; // of the first tick from a stand, in units of the running acceleration
        bool jumps;
    };
    for (const Run& c : {Run{false, 300, 6, false}, Run{true, 300, 0, false}, Run{false, 21, 6, false},
                         Run{false, 19, 6, true}}) {
        SCOPED_TRACE(testing::Message() << c.leaving << " " << c.fromWindow);
        p->setFear(95);
        p->isJumping = false;
        p->speed = 0;
        place(*p, room2, room2->length - c.fromWindow);
        p->runUp(window);
        ASSERT_TRUE(p->isRunningUp);
        p->isLeaving = c.leaving;
        double from = p->currentGraphPos.dist;
        p->act();
        if (!c.jumps) {
            EXPECT_NEAR(p->currentGraphPos.dist - from, (c.step + p->runningAccel) * 0.9, 1e-9);
        }
        EXPECT_EQ(p->isJumping, c.jumps);
    }
}

// A voice whose last line has ended leaves a later play on that channel alone.
class StaleVoice : public PersonVoice {
public:
    using PersonVoice::PersonVoice;
    void give(AudioTrack::Handle h) { _playedSound = std::move(h); }
};

TEST(PersonVoiceTest, StopsOnlyItsOwnRunningLine) {
    StaleVoice v("Human Man Coward", "museum", true);
    EXPECT_EQ(v.suffix(), " HumanManCoward");
    EXPECT_EQ(v.lines("Worried")[1], "voices/people/Worried 2 HumanManCoward.mp3");
    v.stop();
    auto ended = std::make_shared<FakeSoundChannel>();
    ended->isPlaying = false;
    v.give(ended);
    v.stop();
    EXPECT_FALSE(ended->wasStopped);
    EXPECT_FALSE(v.playedSound());
    auto running = std::make_shared<FakeSoundChannel>();
    v.give(running);
    v.stop();
    EXPECT_TRUE(running->wasStopped);
}

} // namespace
