#include "../GhostFixture.h"
#include "../HauntFakes.h"
#include "PeopleFixture.h"

namespace {

class PersonScareTest : public GhostTest, public PeopleBuilding {
protected:
    void SetUp() override {
        GhostTest::SetUp();
        makeBuilding();
    }
    void TearDown() override {
        dropBuilding();
        GhostTest::TearDown();
    }
};

// A haunt of the ghost's own action reaches the people of the object's room through their fear, their look
// and their last scare, and raises the building's atmosphere with them.
TEST_F(PersonScareTest, AHauntFrightensThePeopleOfItsRoomThroughTheirFear) {
    Ghost* ghost = murkholm().currentGhost;
    ASSERT_TRUE(ghost);
    BuildingPeople& all = people(2);
    Person* near = all.personList[0];
    Person* away = all.personList[1];
    place(*near, room1, 200);
    place(*away, room2, 200);
    near->direction = 1;
    FakeHauntable object(40, 300, 0);
    object.roomID = 1;
    ghost->building = PeopleBuilding::building.get();
    ghost->position = Vector2D(300, -40);
    ghost->pushAction(&object.action);
    stats.setAtmosphere(0);
    object.action.scare(40, 10);
    EXPECT_GT(near->fear(), 10);
    EXPECT_EQ(near->lastScaredBy, &object);
    EXPECT_GT(near->hauntLookCount(), 0);
    EXPECT_LT(near->firstScareFactor(), 2);
    EXPECT_EQ(away->fear(), 0);
    EXPECT_NEAR(stats.atmosphere(), 0.85 * 0.034 * near->fear(), 1e-9);
    ghost->popAction();
}

} // namespace
