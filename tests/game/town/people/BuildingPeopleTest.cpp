#include "../../../fakes/FakeSoundBackend.h"
#include "../HauntFakes.h"
#include "PeopleFixture.h"
#include "game/town/people/PersonConvo.h"
#include "game/town/people/PersonVoice.h"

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
    // With one person left the exit-seeking redraw always runs; it must end.
    p->pickNewRoom();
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
    SUCCEED();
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

TEST_F(BuildingPeopleTest, InfluenceDrawsFearTowardOthersOnTheEdge) {
    BuildingPeople& all = people(2);
    Person *a = all.personList[0], *b = all.personList[1];
    place(*a, room1, 100);
    place(*b, room1, 300);
    a->influence = b->influence = 5;
    a->setFear(80);
    double before = b->fear();
    for (int i = 0; i < 30; ++i)
        all.update();
    EXPECT_GT(b->fear(), before);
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
