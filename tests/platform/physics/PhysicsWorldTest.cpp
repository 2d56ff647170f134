/*
 * Pins down what PhysicsWorld and PhysicsBody promise: shape geometry, masses, motion, collision
 * filters, sensing, joints and queries. Each test builds bodies in a fresh world, whose gravity
 * pulls 500 along positive y, so y grows downwards. Where time matters it is advanced with run()
 * or step(), and positions and velocities are compared with values worked out by hand. Bodies are
 * created and destroyed by the world, and the tests hold plain pointers to them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace gw;

namespace {

constexpr double PI = std::numbers::pi;
const PhysicsMaterial WOOD = PhysicsMaterial::wood();
const PhysicsFilter SOLID{};
// The first pair is the collision group and the groups it collides with, the second pair the same
// for sensing. This shape therefore collides with nothing but can still be sensed.
const PhysicsFilter GHOSTLY{1, PhysicsFilter::NONE, 1, PhysicsFilter::ALL};

class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsWorld world{{0, 500}};

    void run(int steps, double dt = 1.0 / 60) {
        for (int i = 0; i < steps; ++i)
            world.step(dt, 8, 4);
    }
    // A static floor whose top is at y.
    PhysicsBody* floorAt(double y) {
        PhysicsBody* f = world.createBody(BodyKind::Static, {0, y});
        // The box starts at the body's origin, so its top edge is at y; it reaches from x -2000 to
        // 2000, wide enough to lie under the crates at x 200 and -200.
        f->addBox(-2000, 0, 4000, 50, 0, PhysicsMaterial::steel(), SOLID);
        return f;
    }
    PhysicsBody* crate(Point at, const PhysicsFilter& filter = SOLID) {
        PhysicsBody* b = world.createBody(BodyKind::Dynamic, at);
        b->addBox(-25, -25, 50, 50, 0, WOOD, filter);
        return b;
    }
};

} // namespace

TEST_F(PhysicsWorldTest, BoxesTurnAboutTheirCornerThenMove) {
    // Local points around a 20 by 5 box placed at (10, 0). Unturned it covers x 10 to 30 and y 0
    // to 5. A quarter turn sends (u, v) to (-v, u), so after the move it covers x 5 to 10 and y 0
    // to 20.
    struct Case {
        double r;
        Point inside[2], outside[2];
    } cases[] = {
        {0, {{11, 1}, {29, 4}}, {{9, 1}, {31, 4}}},
        {PI / 2, {{6, 1}, {9, 19}}, {{11, 1}, {4, 19}}},
    };
    for (const Case& c : cases) {
        PhysicsBody* b = world.createBody(BodyKind::Static, {100, 200});
        ASSERT_TRUE(b->addBox(10, 0, 20, 5, c.r, WOOD, SOLID));
        for (Point p : c.inside)
            EXPECT_TRUE(b->contains({100 + p.x, 200 + p.y})) << c.r << " " << p.x << "," << p.y;
        for (Point p : c.outside)
            EXPECT_FALSE(b->contains({100 + p.x, 200 + p.y})) << c.r << " " << p.x << "," << p.y;
    }
}

TEST_F(PhysicsWorldTest, DegenerateShapesAreRefused) {
    PhysicsBody* b = world.createBody(BodyKind::Dynamic, {0, 0});
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // Columns are x, y, width, height and rotation. A width of 0.1 is positive but still too thin
    // to be accepted.
    double boxes[][5] = {{0, 0, 0, 10, 0},    {0, 0, 10, 0, 0},   {0, 0, -5, 10, 0},  {0, 0, 0.1, 10, 0},
                         {nan, 0, 10, 10, 0}, {0, 0, inf, 10, 0}, {0, 0, 10, 10, nan}};
    for (auto& x : boxes)
        EXPECT_FALSE(b->addBox(x[0], x[1], x[2], x[3], x[4], WOOD, SOLID));
    EXPECT_FALSE(b->addCircle(0, 0, 0, WOOD, SOLID));
    EXPECT_FALSE(b->addCircle(0, 0, nan, WOOD, SOLID));
    EXPECT_EQ(b->shapeCount(), 0);
    run(10); // a body with no shapes still steps
    EXPECT_EQ(world.stepCount(), 10);
}

// Masses are area × density / 1000, whatever the body kind, so unscaled impulses mean what they say.
TEST_F(PhysicsWorldTest, MassesAndImpulsesAreInDesignUnits) {
    struct Case {
        PhysicsMaterial material;
        BodyKind kind;
        double mass;
    } cases[] = {{PhysicsMaterial::wood(), BodyKind::Dynamic, 7},
                 {PhysicsMaterial::steel(), BodyKind::Dynamic, 78},
                 {PhysicsMaterial::standard(), BodyKind::Static, 10}};
    double x = 0;
    for (const Case& c : cases) {
        PhysicsBody* b = world.createBody(c.kind, {x += 200, 0});
        b->addBox(0, 0, 100, 100, 0, c.material, SOLID);
        // The area is 10000, so 7 for wood means a density of 0.7: 10000 × 0.7 / 1000.
        EXPECT_NEAR(b->mass(), c.mass, c.mass * 1e-4);
    }
    world.setGravity({0, 0});
    PhysicsBody* b = world.createBody(BodyKind::Dynamic, {0, 0});
    b->addBox(0, 0, 100, 100, 0, WOOD, SOLID);
    // Divided by the mass of 7 this gives (10, -20); without gravity, one second then carries x to
    // 10.
    b->applyImpulse({70, -140});
    EXPECT_NEAR(b->velocity().x, 10, 1e-3);
    EXPECT_NEAR(b->velocity().y, -20, 1e-3);
    run(60);
    EXPECT_NEAR(b->position().x, 10, 0.05);
}

TEST_F(PhysicsWorldTest, GravityAndDrag) {
    PhysicsBody* b = crate({0, 0});
    run(60);
    EXPECT_NEAR(b->velocity().y, 500, 1);
    // The exact fall is 500 / 2 = 250. Sixty steps that update the velocity before the position
    // add up to about 254, which the tolerance of 6 allows for.
    EXPECT_NEAR(b->position().y, 250, 6);

    // With drag the velocity decays at that rate per second, and so does the spin.
    world.setGravity({0, 0});
    world.setDrag(0.7, 0.3);
    // Overwrites the speed gained in the fall, so the decay starts from 100: after one second
    // about 49.7 is left, and about 1.48 of the spin of 2.
    b->setVelocity({100, 0});
    b->setAngularVelocity(2);
    run(60);
    EXPECT_NEAR(b->velocity().x, 100 * std::exp(-0.7), 1);
    EXPECT_NEAR(b->angularVelocity(), 2 * std::exp(-0.3), 0.02);
}

TEST_F(PhysicsWorldTest, SolidShapesRestOnAFloorAndOthersPassThrough) {
    floorAt(300);
    PhysicsBody* a = crate({0, 0});
    PhysicsBody* b = crate({0, -100});
    PhysicsBody* ghost = crate({200, 0}, GHOSTLY);
    run(240);
    // 300 minus half a crate is 275; the second crate lands on the first, 50 higher at 225.
    EXPECT_NEAR(a->position().y, 275, 2);
    EXPECT_NEAR(b->position().y, 225, 3);
    EXPECT_GT(ghost->position().y, 1000);

    // A shape that collides only with its own group sinks through the floor's group.
    PhysicsBody* c = crate({-200, 0}, {2, 2, 1, PhysicsFilter::ALL});
    run(120);
    EXPECT_GT(c->position().y, 600);
}

TEST_F(PhysicsWorldTest, SensorsReportEveryStepWhateverTheBodyKinds) {
    enum { GHOST = 1, THING = 2, ROOM = 3 };
    world.setGravity({0, 0});
    PhysicsBody* ghost = world.createBody(BodyKind::Kinematic, {0, 0}, GHOST);
    ghost->addCircle(0, 0, 30, PhysicsMaterial::standard(), {1, PhysicsFilter::NONE, 4, PhysicsFilter::ALL},
                     true);
    PhysicsBody* fixed = world.createBody(BodyKind::Static, {25, 0}, THING);
    fixed->addBox(0, -5, 10, 10, 0, WOOD, SOLID);
    PhysicsBody* loose = world.createBody(BodyKind::Dynamic, {-25, 0}, THING);
    loose->addBox(-10, -5, 10, 10, 0, WOOD, SOLID);
    PhysicsBody* far = world.createBody(BodyKind::Dynamic, {200, 0}, THING);
    far->addBox(0, 0, 10, 10, 0, WOOD, SOLID);
    // Inside the ghost's circle, but it senses only group 8 while the ghost's sensing group is 4,
    // so the pair is not reported.
    PhysicsBody* deaf = world.createBody(BodyKind::Static, {0, 20}, THING);
    deaf->addBox(0, 0, 10, 10, 0, WOOD, {1, PhysicsFilter::ALL, 8, 8});
    PhysicsBody* room = world.createBody(BodyKind::Static, {-100, -100}, ROOM);
    room->addBox(0, 0, 200, 200, 0, PhysicsMaterial::standard(),
                 {1, PhysicsFilter::NONE, 2, PhysicsFilter::ALL});

    std::vector<PhysicsBody*> things;
    int rooms = 0;
    world.onSensing(THING, GHOST, [&](PhysicsBody& thing, PhysicsBody& g) {
        EXPECT_EQ(&g, ghost);
        things.push_back(&thing);
    });
    world.onSensing(GHOST, ROOM, [&](PhysicsBody&, PhysicsBody&) { ++rooms; });
    run(3);
    // One report in each of the 3 steps, not just when contact begins, and also for pairs in which
    // neither body is dynamic.
    EXPECT_EQ(std::count(things.begin(), things.end(), fixed), 3);
    EXPECT_EQ(std::count(things.begin(), things.end(), loose), 3);
    EXPECT_EQ(std::count(things.begin(), things.end(), far), 0);
    EXPECT_EQ(std::count(things.begin(), things.end(), deaf), 0);
    EXPECT_EQ(rooms, 3);

    // Moved away, the ghost senses only what is near it now; the sensor pushed nothing.
    things.clear();
    ghost->setPosition({190, 0});
    run(1);
    EXPECT_EQ(things, std::vector<PhysicsBody*>{far});
    EXPECT_EQ(loose->velocity().x, 0);
}

TEST_F(PhysicsWorldTest, PivotsHoldTheirPoints) {
    world.setDrag(0.7, 0.3);
    // A plank pinned at its left end swings down; the end stays on the pin.
    PhysicsBody* plank = world.createBody(BodyKind::Dynamic, {0, 0});
    plank->addBox(0, -5, 100, 10, 0, WOOD, SOLID);
    world.pin(*plank, {0, 0}, {0, 0});
    // A lamp joined below a light rope pinned to the ceiling. A rope much lighter than a tenth of the lamp
    // makes the solver drift its joints apart.
    PhysicsBody* rope = world.createBody(BodyKind::Dynamic, {300, -100});
    rope->addBox(-2, 0, 4, 100, 0, {0, 0, 0, 0.35, 0.0001}, {0, 0, 0, 0});
    PhysicsBody* lamp = world.createBody(BodyKind::Dynamic, {300, 0});
    lamp->addBox(-20, 0, 40, 30, 0, WOOD, SOLID);
    world.pin(*rope, {0, 0}, {300, -100});
    // Both points start at (300, 0), the lamp's origin and the rope's lower end, so the joint has
    // no gap to close at the first step.
    world.join(*lamp, {0, 0}, *rope, {0, 100});
    EXPECT_EQ(world.jointCount(), 3);
    lamp->applyImpulse({300, 0});
    for (int i = 0; i < 600; ++i) {
        world.step(0.025, 4, 4);
        Point end = plank->localToWorld({0, 0});
        ASSERT_NEAR(end.x, 0, 0.5);
        ASSERT_NEAR(end.y, 0, 0.5);
        Point top = rope->localToWorld({0, 0});
        ASSERT_NEAR(std::hypot(top.x - 300, top.y + 100), 0, 1);
        Point knot = lamp->localToWorld({0, 0}), bottom = rope->localToWorld({0, 100});
        ASSERT_NEAR(std::hypot(knot.x - bottom.x, knot.y - bottom.y), 0, 1);
    }
    EXPECT_GT(plank->rotation(), 0.5); // clockwise on screen: the free end fell
    EXPECT_NE(lamp->position().x, 300);
}

TEST_F(PhysicsWorldTest, OriginMovesOntoTheCentreOfMassWithoutMovingTheShapes) {
    PhysicsBody* b = world.createBody(BodyKind::Dynamic, {100, 100});
    b->addBox(0, 0, 40, 20, 0, WOOD, SOLID);
    b->addBox(40, 0, 40, 20, 0, WOOD, SOLID);
    Point c = b->localCentreOfMass();
    EXPECT_NEAR(c.x, 40, 1e-3);
    EXPECT_NEAR(c.y, 10, 1e-3);
    double mass = b->mass();
    // The centre (40, 10) is added to the position, giving (140, 110), and the shapes shift back
    // by the same amount, so they still cover x 100 to 180 and y 100 to 120.
    b->alignOriginOnCentreOfMass();
    EXPECT_NEAR(b->position().x, 140, 1e-3);
    EXPECT_NEAR(b->position().y, 110, 1e-3);
    EXPECT_NEAR(b->localCentreOfMass().x, 0, 1e-3);
    EXPECT_NEAR(b->mass(), mass, 1e-6);
    EXPECT_TRUE(b->contains({101, 101}));
    EXPECT_TRUE(b->contains({179, 119}));
    EXPECT_FALSE(b->contains({99, 101}));
}

TEST_F(PhysicsWorldTest, KindAndRotationLockChangeAfterCreation) {
    floorAt(100);
    PhysicsBody* b = world.createBody(BodyKind::Dynamic, {0, 0});
    // The box itself is tilted by 0.3 within the body, so it lands on a corner and would turn the
    // body but for the rotation lock.
    b->addBox(-30, -10, 60, 20, 0.3, WOOD, SOLID);
    b->setKind(BodyKind::Static);
    run(30);
    EXPECT_EQ(b->position().y, 0);
    b->setKind(BodyKind::Dynamic);
    b->setFixedRotation(true);
    run(120);
    EXPECT_GT(b->position().y, 50);
    EXPECT_NEAR(b->rotation(), 0, 1e-6);
    EXPECT_EQ(b->kind(), BodyKind::Dynamic);
    EXPECT_TRUE(b->fixedRotation());
}

TEST_F(PhysicsWorldTest, CircleQueryFindsOverlappingShapesOnce) {
    PhysicsBody* near = world.createBody(BodyKind::Static, {0, 0});
    // Both boxes reach into the circle, at 25 on either side, yet the body may appear in the
    // result only once.
    near->addBox(25, -5, 10, 10, 0, WOOD, SOLID);
    near->addBox(-35, -5, 10, 10, 0, WOOD, SOLID);
    // Its bounds overlap the square around the circle, since 24 is less than 30, so only a test
    // against the true circle leaves it out.
    PhysicsBody* corner = world.createBody(BodyKind::Dynamic, {24, 24});
    corner->addBox(0, 0, 10, 10, 0, WOOD, GHOSTLY); // its corner is 33.9 away
    PhysicsBody* round = world.createBody(BodyKind::Kinematic, {0, 60});
    // Its top edge is at 60 - 31 = 29, just inside the radius of 30; being a sensor does not hide
    // it from the query.
    round->addCircle(0, 0, 31, WOOD, SOLID, true);
    auto found = world.bodiesInCircle({0, 0}, 30);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(std::find(found.begin(), found.end(), near), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), round), found.end());
    EXPECT_TRUE(world.bodiesInCircle({0, 0}, 0).empty());
    EXPECT_EQ(world.bodiesInCircle({29, 29}, 1).size(), 1u);
}

TEST_F(PhysicsWorldTest, StepsCountOnlyWhenTimePasses) {
    world.step(0.005, 4, 4);
    // Zero, negative and NaN times are ignored, so only the first call counts.
    world.step(0, 4, 4);
    world.step(-1, 4, 4);
    world.step(std::nan(""), 4, 4);
    EXPECT_EQ(world.stepCount(), 1);
    PhysicsBody* b = crate({0, 0});
    world.destroyBody(b);
    // The body is already gone, and asking again must change nothing.
    world.destroyBody(b);
    EXPECT_TRUE(world.bodies().empty());
}
