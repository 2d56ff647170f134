/*
 * Checks how a building's physics records become bodies, joints and room lookups, and how frames
 * move them. The fixture makes the records in code: a case fills the shared data with groups,
 * constructs BuildingPhysics from it, adds hauntables whose ids match the groups, then runs frames
 * or single parts of one. A small state struct stands in for the ghost and is read and written
 * through callbacks. The static hooks point into the fixture, so they are set before each case and
 * cleared after it.
 */
#include "game/town/physics/BuildingPhysics.h"
#include "game/data/BuildingStats.h"
#include "game/town/buildings/Building.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/hauntables/Hauntable.h"
#include "game/town/hauntables/HauntableData.h"
#include "game/town/physics/PhysicsBox.h"
#include "game/town/physics/PhysicsGroup.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

// A building's physics records made in code: hauntable groups, rooms, walls, and the kinds that stand in
// them.
class BuildingPhysicsTest : public ::testing::Test {
protected:
    // A deque does not move its elements when it grows at the end, so the group, box and kind
    // pointers handed out below stay valid; a growing vector would leave them dangling.
    std::deque<PhysicsGroup> groups;
    std::deque<PhysicsBox> boxes;
    std::deque<HauntableData> kinds;
    std::shared_ptr<BuildingData> data = std::make_shared<BuildingData>();
    // Declared before the building, which gets its address, so the stats are built first and
    // destroyed last. The hauntables in made come after the building for the same reason.
    BuildingStats stats;
    Building building{1, "museum", &stats};
    std::vector<std::unique_ptr<Hauntable>> made;

    struct GhostState {
        gw::Point at;
        int room = 0;
    } ghostState;
    // The callbacks read ghostState at each call, so a case moves the ghost by assigning
    // ghostState.at and sees the room the physics chose in ghostState.room.
    BuildingPhysics::Ghost ghost{[this] { return ghostState.at; }, [this] { return ghostState.room; },
                                 [this](int r) { ghostState.room = r; }};

    void SetUp() override {
        BuildingPhysics::currentGhost = [this] { return &ghost; };
        BuildingPhysics::ropeLengths.clear();
        Hauntable::reportUsage = [](int) {};
    }
    void TearDown() override {
        // The hook captures this fixture, so leaving it set would let a later call reach a
        // destroyed object.
        BuildingPhysics::currentGhost = nullptr;
        BuildingPhysics::ropeLengths.clear();
        Hauntable::reportUsage = nullptr;
    }

    // Each array holds x, y, w, h and the turn r in radians, in the group's own frame. The group
    // enters no list here; the caller decides whether it is a wall, a room or a hauntable's group.
    PhysicsGroup* group(int id, double x, double y, std::vector<std::array<double, 5>> bs, int room = 1) {
        PhysicsGroup& g = groups.emplace_back();
        g.id = id;
        g.x = x;
        g.y = y;
        g.room = room;
        for (auto& b : bs) {
            PhysicsBox& box = boxes.emplace_back();
            box.x = b[0], box.y = b[1], box.w = b[2], box.h = b[3], box.r = b[4];
            g.boxes.push_back(&box);
        }
        return &g;
    }
    // A 40 by 60 object standing on its origin.
    PhysicsGroup* thing(int id, double x, double y, int room = 1) {
        // The box spans x -20 to 20 and y -60 to 0, so with y growing downwards its centre lies at
        // (0, -30). The expected heights below rest on that 30.
        PhysicsGroup* g = group(id, x, y, {{{-20, -60, 40, 60, 0}}}, room);
        data->physicsHauntableList.push_back(g);
        return g;
    }
    // The id ties the kind to the groups with the same id. The cases use moveType 0 for fixed, 1
    // for sliding upright, 2 for free, 3 for swinging on a pivot and 4 for hanging from a rope.
    HauntableData* kind(int id, int moveType, bool solid = true) {
        HauntableData& k = kinds.emplace_back();
        k.hauntableID = id;
        k.moveType = moveType;
        k.isSolid = solid;
        k.instances = 1;
        return &k;
    }
    Hauntable& add(BuildingPhysics& p, HauntableData* k) {
        std::vector<Hauntable*> soFar;
        for (auto& h : made)
            soFar.push_back(h.get());
        // The list passed in holds only the hauntables made earlier, not the new one. Each is held
        // by pointer, so the returned reference survives later growth of made.
        made.push_back(std::make_unique<Hauntable>(k, &building, soFar));
        p.addHauntable(*made.back());
        return *made.back();
    }
    // The floor's top edge is at y and its 40 of thickness lies below, so a thing at rest on it
    // has its centre at y - 30.
    void floorAt(double y) { data->physicsWalls = group(0, 0, y, {{{-2000, 0, 4000, 40, 0}}}); }
    void frames(BuildingPhysics& p, int n) {
        for (int i = 0; i < n; ++i)
            p.update();
    }
};

} // namespace

TEST_F(BuildingPhysicsTest, BoxesTurnAboutTheirCornerThenMoveInTheGroup) {
    // With a quarter turn, a point (u, v) of the 20 by 5 box lands at (10 - v, u), so the box
    // covers x 5 to 10 and y 0 to 20. Turning about the box's centre or the group's origin would
    // miss the inside points.
    struct Case {
        double r;
        gw::Point inside[2], outside[2];
    } cases[] = {{0, {{11, 1}, {29, 4}}, {{9, 1}, {31, 4}}}, {PI / 2, {{6, 1}, {9, 19}}, {{11, 1}, {4, 19}}}};
    for (const Case& c : cases) {
        data->physicsWalls = group(0, 100, 50, {{{10, 0, 20, 5, c.r}}});
        BuildingPhysics p(data, building);
        for (gw::Point q : c.inside)
            EXPECT_TRUE(p.wallBody->contains({100 + q.x, 50 + q.y})) << c.r;
        for (gw::Point q : c.outside)
            EXPECT_FALSE(p.wallBody->contains({100 + q.x, 50 + q.y})) << c.r;
    }
}

TEST_F(BuildingPhysicsTest, KindsTakeTheirGroupsInFileOrderAndAKindWithoutOneHasNoBody) {
    thing(5, 0, 0, 3);
    thing(3, 200, 0, 4);
    thing(5, 400, 0, 7);
    // A box the solver could not hold never reaches it; the group keeps its other box.
    data->physicsHauntableList.back()->boxes.push_back(&boxes.emplace_back());
    BuildingPhysics p(data, building);
    HauntableData* five = kind(5, 2);
    Hauntable& a = add(p, five);
    Hauntable& b = add(p, kind(3, 2));
    Hauntable& c = add(p, five);
    Hauntable& extra = add(p, five);
    // The groups stand in the order 5, 3, 5. The first kind 5 takes index 0, kind 3 takes 1, the
    // second kind 5 takes the remaining 2, and the third finds none left and gets -1.
    EXPECT_EQ(a.physicsID, 0);
    EXPECT_EQ(b.physicsID, 1);
    EXPECT_EQ(c.physicsID, 2);
    EXPECT_EQ(extra.physicsID, -1);
    EXPECT_EQ(c.roomID, 7);
    EXPECT_EQ(p.hauntableIDs, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(p.hauntableBodies[2]->shapeCount(), 1);
    // The body sits on its centre of mass (the solver keeps single precision); the hauntable keeps that
    // centre in the group's frame.
    EXPECT_NEAR(a.center.x, 0, 1e-3);
    EXPECT_NEAR(a.center.y, -30, 1e-3);
    EXPECT_NEAR(p.hauntableBodies[0]->position().y, -30, 1e-3);
    // The area of 2400 times 0.7, divided by 1000, gives 1.68.
    EXPECT_NEAR(a.mass, 40 * 60 * 0.7 / 1000, 1e-3);
    frames(p, 5); // the one without a body is simply left out
}

TEST_F(BuildingPhysicsTest, EachMoveTypeGetsItsBodyAndJoints) {
    floorAt(0);
    for (int id = 1; id <= 5; ++id)
        thing(id, id * 200, -200);
    BuildingPhysics p(data, building);
    // Counted before any hauntable is added, so joints the world already holds do not disturb the
    // difference checked below.
    int joints = p.space()->jointCount();
    Hauntable* h[6] = {};
    for (int t = 0; t <= 4; ++t)
        h[t + 1] = &add(p, kind(t + 1, t));
    EXPECT_EQ(p.space()->jointCount(), joints + 3); // one pivot for the swing, two for the hanging rope
    EXPECT_EQ(p.hauntableBodies[0]->kind(), gw::BodyKind::Static);
    EXPECT_TRUE(p.hauntableBodies[1]->fixedRotation());
    EXPECT_FALSE(p.hauntableBodies[2]->fixedRotation());
    ASSERT_TRUE(h[5]->ropePos);
    EXPECT_NEAR(h[5]->ropePos->x, 1000, 1e-3);
    // With no entry in ropeLengths the rope is 100 long: its fixed point is at -200 - 100 = -300,
    // and ropePos lies 15 below that, at -285.
    EXPECT_NEAR(h[5]->ropePos->y, -200 - 85, 1e-3);

    // Scaling the force by the mass gives each body the same push whatever it weighs. The fixed
    // one is left out.
    for (auto* x : {h[2], h[3], h[4], h[5]})
        x->force = {0.5 * x->mass, 0};
    frames(p, 120);
    EXPECT_NEAR(h[1]->position.y, -230, 1e-3); // fixed where it stands
    EXPECT_NEAR(h[2]->position.y, -30, 1.5);   // fell to the floor and slides upright
    EXPECT_NEAR(h[2]->rotation, 0, 1e-3);
    EXPECT_GT(h[2]->position.x, 400 + 5);
    // The swing turns about its group's origin, which stays put.
    PhysicsGroup* g4 = data->physicsHauntableList[3];
    // The body's origin is its centre of mass, 30 above the group's origin, so local (0, 30) is
    // that origin however far the body has turned.
    gw::Point o4 = p.hauntableBodies[3]->localToWorld({0, 30});
    EXPECT_NEAR(o4.x, g4->x, 0.5);
    EXPECT_NEAR(o4.y, g4->y, 0.5);
    // The hanging one stays about a rope's length below the fixed point.
    gw::Point knot = p.hauntableBodies[4]->localToWorld({0, 30});
    EXPECT_NEAR(std::hypot(knot.x - 1000, knot.y - (-300)), 100, 3);
}

TEST_F(BuildingPhysicsTest, AStandingRopeRisesFromAFixedPointBelow) {
    // A negative length puts the fixed point below the object, at 0 + 180 = 180, and ropePos again
    // lies 15 further down, at 195.
    BuildingPhysics::ropeLengths[9] = -180;
    thing(9, 0, 0);
    BuildingPhysics p(data, building);
    Hauntable& h = add(p, kind(9, 4));
    ASSERT_TRUE(h.ropePos);
    EXPECT_NEAR(h.ropePos->y, 195, 1e-3);
    frames(p, 60);
    gw::Point knot = p.hauntableBodies[0]->localToWorld({0, 30});
    EXPECT_NEAR(std::hypot(knot.x, knot.y - 180), 180, 3);
}

TEST_F(BuildingPhysicsTest, SwingsPastTheLimitGetNoSidewaysPushAndHauntingObjectsStandStill) {
    thing(1, 0, 0);
    thing(2, 300, 0);
    BuildingPhysics p(data, building);
    Hauntable& swing = add(p, kind(1, 3));
    Hauntable& still = add(p, kind(2, 2));
    p.hauntableBodies[0]->setRotation(0.5);
    swing.force = {5, 0};
    still.force = {5, -3};
    still.isHaunting = true;
    // Runs the exchange without a solver step, so the velocity can be read before gravity changes
    // it.
    p.updateHauntablesAndGhost();
    EXPECT_EQ(swing.force.x, 0);
    EXPECT_EQ(p.hauntableBodies[1]->velocity().x, 0);
    p.simulate();
    EXPECT_GT(p.hauntableBodies[1]->velocity().y, 0); // gravity still acts within the step
    // A turn of 0.5 is past the limit and -0.39 is within it. The force is set anew because the
    // first exchange zeroed it.
    p.hauntableBodies[0]->setRotation(-0.39);
    swing.force = {5, 0};
    p.updateHauntablesAndGhost();
    EXPECT_EQ(swing.force.x, 5);
}

TEST_F(BuildingPhysicsTest, TheGhostsRoomIsKeptChangedAndLost) {
    data->physicsRoomsList = {group(1, 0, 0, {{{0, 0, 100, 100, 0}}}),
                              group(2, 100, 0, {{{0, 0, 100, 100, 0}}}),
                              group(4, 0, 100, {{{0, 0, 200, 100, 0}}})};
    // An overlap with room 1 where room 2 lies too: the room the ghost is in wins while it holds it.
    data->physicsRoomsList.push_back(group(3, 90, 0, {{{0, 0, 20, 50, 0}}}));
    BuildingPhysics p(data, building);
    struct Step {
        gw::Point at;
        int room;
    } steps[] = {{{50, 50}, 1},   {{95, 10}, 1},   {{150, 50}, 2}, {{105, 10}, 2},
                 {{100, 150}, 4}, {{500, 500}, 0}, {{95, 10}, 1}};
    // The order matters, since each step starts from the room the last one left. (95, 10) lies in
    // rooms 1 and 3 and stays 1, and (105, 10) lies in 2 and 3 and stays 2. After (500, 500) has
    // cleared the room, (95, 10) gives 1, the earlier of the two in the list.
    for (const Step& s : steps) {
        ghostState.at = s.at;
        p.update();
        EXPECT_EQ(ghostState.room, s.room) << s.at.x << "," << s.at.y;
    }
}

TEST_F(BuildingPhysicsTest, TheStepGrowsFrom5To25Milliseconds) {
    // The expected values follow 0.005 + 0.0003 * n, capped at 0.025: 66 gives 0.0248, while 67
    // would give 0.0251 and is cut.
    struct Case {
        int n;
        double dt;
    } cases[] = {{0, 0.005}, {1, 0.0053}, {10, 0.008}, {66, 0.0248}, {67, 0.025}, {5000, 0.025}};
    for (const Case& c : cases)
        EXPECT_NEAR(BuildingPhysics::stepTime(c.n), c.dt, 1e-12) << c.n;
    thing(1, 0, 0);
    BuildingPhysics p(data, building);
    frames(p, 3);
    EXPECT_EQ(p.space()->stepCount(), 3);
    // Without data there is no world, and both the update and the query must cope with that.
    BuildingPhysics empty(nullptr, building);
    empty.update();
    EXPECT_EQ(empty.space(), nullptr);
    EXPECT_TRUE(empty.getHauntablesInCircle(0, 0).empty());
}

TEST_F(BuildingPhysicsTest, OverlapQueriesAndTheGhostsSensorFindHauntables) {
    thing(1, 0, 0);
    thing(2, 100, 0);
    thing(3, 0, 300);
    BuildingPhysics p(data, building);
    // Without gravity the free bodies stay where they were placed, so the distances below hold.
    p.space()->setGravity({0, 0});
    Hauntable& a = add(p, kind(1, 2));
    Hauntable& b = add(p, kind(2, 2, false));
    add(p, kind(3, 0));
    // The near edges of the two boxes are at x 20 and 80, each 30 from the circle's centre, so
    // radius 31 reaches both and 29 neither. The second is not solid and is still found.
    auto found = p.getHauntablesInCircle(50, -30, 31);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(std::find(found.begin(), found.end(), &a), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), &b), found.end());
    EXPECT_TRUE(p.getHauntablesInCircle(50, -30, 29).empty());

    // What the sensor touched in a step is reported by the next frame's exchange.
    ghostState.at = {0, 280};
    // The ghost's point is inside the third box, which spans y 240 to 300, and far from the other
    // two.
    p.update();
    EXPECT_TRUE(p.overHauntables.empty());
    p.update();
    ASSERT_EQ(p.overHauntables.size(), 1u);
    EXPECT_EQ(p.overHauntables[0]->hauntableID(), 3);
}
