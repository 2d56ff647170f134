/*
 * Checks the action a ghost runs while it is inside an object: moving it, firing its powers,
 * scaring people and leaving again. The chair's own haunting action is pushed on the ghost's
 * stack, and the results are read from the fake chair, people and triggers and from the building's
 * statistics. Here a step is a full update of the ghost followed by a reset of the controller.
 * Steps are counted with care, because leaving and the length of a power both depend on them.
 */
#include "game/town/GhostFixture.h"
#include "game/town/HauntFakes.h"
#include "game/town/actions/GhostFloatingAction.h"

#include "framework/control/ControlManager.h"
#include "game/data/OruConfig.h"

namespace {

class GhostHauntingActionTest : public GhostTest {
protected:
    void SetUp() override {
        GhostTest::SetUp();
        ghost = murkholm().currentGhost;
        museum = building();
        // The building owns its parts, and the plain pointers let the tests fill them in later.
        // All the parts are in place before the ghost enters.
        auto parts = std::make_unique<FakeHauntables>();
        hauntables = parts.get();
        museum->hauntables = std::move(parts);
        auto folk = std::make_unique<FakePeople>();
        people = folk.get();
        museum->people = std::move(folk);
        auto specials = std::make_unique<FakeTriggers>();
        triggers = specials.get();
        museum->specials = std::move(specials);
        ghost->setBuilding(museum.get());
        hauntables->all = {&chair};
        chair.position.setFromNumbers(0, 0);
        chair.facePos.setFromNumbers(0, -10);
    }
    void TearDown() override {
        // The chair is left while the ghost still exists; clearRoster destroys the ghosts right
        // after.
        if (ghost->currentAction == &chair.action) ghost->popAction();
        clearRoster();
        // This setting is shared by all tests, so the one that turns on simple controls must not
        // leave them on.
        ControlManager::isSimpleControls = false;
        GhostTest::TearDown();
    }
    // Pushes the action directly and so passes by the floating action, with its choice of target
    // and its 400 ms block. The ghost is set at the face, the point from which the expected
    // distances are worked out.
    void possess() {
        ghost->pushAction(&chair.action);
        ASSERT_TRUE(ghost->haunting);
        ghost->position = chair.facePos;
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ghost->update();
            OruController::controller().reset(0.016, 1);
        }
    }
    // Takes two steps, one with the button down and one with it up; both count toward a power's
    // length and the wait before leaving.
    void pressOnce(ControllerFeature& f) {
        f.setValue(1);
        step();
        f.setValue(0);
        step();
    }
    BuildingStats& stats() { return *museum->stats; }

    Ghost* ghost = nullptr;
    std::unique_ptr<Building> museum;
    FakeHauntables* hauntables = nullptr;
    FakePeople* people = nullptr;
    FakeTriggers* triggers = nullptr;
    FakeHauntable chair{40};
};

} // namespace

TEST_F(GhostHauntingActionTest, AScareFollowsSightDistanceBraveryAndTheFirstScare) {
    possess();
    // Stands 40 from the face, near enough for the full strength to arrive.
    FakePerson& near = people->add(1, std::make_unique<FakePerson>(40, -10, true));
    chair.action.scare(50, 0);
    EXPECT_NEAR(chair.action.desensitisation(&near), 0.9, 1e-12);
    // The strength of 50 is first multiplied by the new desensitisation of 0.9, giving 45. The
    // first scare factor of 2 makes that 1 + 2 = 3 times as much, the bravery of 3 turns 7 / 10
    // into 7 / 13, and the building takes 0.85 of it: about 52.7 in all.
    EXPECT_NEAR(near.fear(), 0.85 * 3 * 45 * 7 / 13.0, 1e-9);
    EXPECT_NEAR(near.firstScareFactor(), 0.8, 1e-12);
    ASSERT_TRUE(near.lookedAt);
    // The person looks at a point 50 above the chair's face, which is at -10.
    EXPECT_TRUE(near.lookedAt->equalsNum(0, -60));
    EXPECT_EQ(near.lastScaredBy, &chair);
}

TEST_F(GhostHauntingActionTest, OnlyPeopleInTheRoomWhoSeeOrHearAreReached) {
    // With the chair in room 2, the person in room 1 who could see it is left out by the room
    // alone.
    chair.roomID = 2;
    possess();
    FakePerson& away = people->add(2, std::make_unique<FakePerson>(40, 0, false));
    FakePerson& elsewhere = people->add(1, std::make_unique<FakePerson>(40, 0, true));
    FakePerson& far = people->add(2, std::make_unique<FakePerson>(600, -10, false));
    // There is no sound in this scare, so somebody who can't see is not touched at all: even the
    // first scare factor and the desensitisation keep their starting values.
    chair.action.scare(50, 0);
    EXPECT_EQ(away.fear(), 0);
    EXPECT_FALSE(away.lookedAt);
    EXPECT_EQ(away.firstScareFactor(), 2);
    EXPECT_EQ(chair.action.desensitisation(&away), 1);
    EXPECT_EQ(elsewhere.fear(), 0);
    EXPECT_FALSE(elsewhere.lookedAt);
    // Heard from 600 away: no fear, but the person turns and remembers the object.
    chair.action.scare(50, 30);
    EXPECT_EQ(far.fear(), 0);
    EXPECT_TRUE(far.lookedAt);
    EXPECT_NEAR(far.firstScareFactor(), 0.8, 1e-12);
    EXPECT_EQ(far.lastScaredBy, &chair);
    EXPECT_EQ(elsewhere.fear(), 0);
}

TEST_F(GhostHauntingActionTest, ThePeopleGetUsedToOneObjectButNotToAnother) {
    possess();
    FakePerson& p = people->add(1, std::make_unique<FakePerson>(0, 0, true));
    // A scare of strength s multiplies the factor by 1 - s / 500, so 100 gives 0.8 each time.
    // After the fourth, at 0.4096, the factor stops falling.
    for (double k : {0.8, 0.64, 0.512, 0.4096, 0.4096}) {
        chair.action.scare(100, 0);
        EXPECT_NEAR(chair.action.desensitisation(&p), k, 1e-12);
    }
    // Each object's action keeps its own record of the people, so a new object starts at 1 for a
    // person worn out by the chair.
    FakeHauntable other(41);
    EXPECT_EQ(other.action.desensitisation(&p), 1);
    // Sound alone never gives more than the strength.
    FakePerson& deaf = people->add(1, std::make_unique<FakePerson>(0, 0, false, 0, 0));
    chair.action.scare(50, 80);
    EXPECT_NEAR(deaf.fear(), 0.85 * 50 * 7 / 10.0, 1e-9);
}

TEST_F(GhostHauntingActionTest, PowersWaitForTheAtmosphereAndTheHighestAvailableFires) {
    chair.addPower(1, 0, 10, 0, 5);
    chair.addPower(2, 30, 20, 0, 5);
    chair.addPower(3, 60, 30, 0, 5);
    // At 45 the powers of level 0 and 30 are available and the one of level 60 is not. That is why
    // the third button does nothing, and why the single button of the simple controls fires the
    // second power.
    stats().setAtmosphere(45);
    possess();
    step(10);
    OruController& c = OruController::controller();
    pressOnce(c.action3);
    EXPECT_FALSE(chair.action.powerRunning());
    pressOnce(c.action2);
    EXPECT_TRUE(chair.action.powerRunning());
    EXPECT_EQ(chair.displayState, GhostHauntingAction::STATE_HAUNTING_SECOND);
    EXPECT_EQ(chair.faceFrame, ghost->hauntableFace);
    // The second power holds the chair for 2 × 5 - 2 = 8 steps, so ten are enough to free it for
    // the next press.
    step(10);
    ASSERT_FALSE(chair.action.powerRunning());
    ControlManager::isSimpleControls = true;
    pressOnce(c.possess);
    EXPECT_EQ(chair.action.state, GhostHauntingAction::STATE_HAUNTING_SECOND);
    EXPECT_EQ(stats().hauntsUsed, 1) << "the same power counts once";
    // One entry for each of the two times a power fired; the refused third power left none.
    EXPECT_EQ(triggers->calls, std::vector<std::string>({"pre 40", "pre 40"}));
}

TEST_F(GhostHauntingActionTest, APowerHoldsTheObjectForTwiceItsLengthLessTwoSteps) {
    chair.addPower(1, 0, 10, 0, 5);
    chair.addPower(2, 0, 10, 0, 1);
    possess();
    step(10);
    ASSERT_TRUE(chair.action.usePower(0));
    // Twice the length of 5 less two steps. Seven steps leave one on the count, and the eighth
    // frees the chair.
    EXPECT_EQ(chair.action.hauntCountdown(), 8);
    EXPECT_FALSE(chair.action.usePower(0)) << "one power at a time";
    step(7);
    EXPECT_TRUE(chair.action.powerRunning());
    EXPECT_TRUE(chair.isHaunting);
    step(1);
    EXPECT_FALSE(chair.action.powerRunning());
    EXPECT_FALSE(chair.isHaunting);
    EXPECT_EQ(chair.action.state, GhostHauntingAction::STATE_STILL);
    // A power shorter than two steps holds nothing and leaves the object free at once.
    EXPECT_TRUE(chair.action.usePower(1));
    EXPECT_FALSE(chair.action.powerRunning());
    EXPECT_TRUE(chair.action.usePower(0));
}

TEST_F(GhostHauntingActionTest, APowersSoundComesAfterItsDelayEvenOnceTheGhostHasLeft) {
    chair.addPower(1, 0, 10, 0, 5, "creak");
    // A delay of 30 comes to 500 ms, at 60 steps a second. The timer must therefore still wait at
    // 499 and be gone 1 ms later.
    chair.data.powers[0]->soundDelay = 30;
    possess();
    step(10);
    ASSERT_TRUE(chair.action.usePower(0));
    EXPECT_EQ(gw::Timers::pending(), 1u);
    gw::Clock::advance(499);
    gw::Timers::runDue();
    EXPECT_EQ(gw::Timers::pending(), 1u);
    // Runs out the power's 2 × 5 - 2 = 8 steps, so the chair is free when the ghost leaves. The
    // clock stays at 499 meanwhile, since steps do not move it.
    step(8);
    chair.action.unpossess();
    ASSERT_FALSE(ghost->haunting);
    gw::Clock::advance(1);
    gw::Timers::runDue();
    EXPECT_EQ(gw::Timers::pending(), 0u);
}

TEST_F(GhostHauntingActionTest, LeavingWaitsForTheTenthStepAndPushesTheFloatingGhostBackOn) {
    possess();
    OruController& c = OruController::controller();
    c.unpossess.setValue(1);
    step();
    c.unpossess.setValue(0);
    // With the step above this makes nine, so the press that follows falls on the tenth, the first
    // on which leaving works.
    step(8);
    EXPECT_TRUE(ghost->haunting) << "a leave in the first steps is ignored";
    pressOnce(c.unpossess);
    EXPECT_FALSE(ghost->haunting);
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(ghost->floatingAction()));
    EXPECT_FALSE(chair.haunted);
    EXPECT_EQ(chair.displayState, 0);
    EXPECT_EQ(stats().hauntablesPossessed, 1);
}

TEST_F(GhostHauntingActionTest, MovingPushesTheObjectScaresAndCountsOnce) {
    // Bravery and first scare factor are both zero, which leaves 7 / 10 of the strength and no
    // extra for the first scare.
    FakePerson& p = people->add(1, std::make_unique<FakePerson>(0, 0, true, 0, 0));
    chair.facePos.setFromNumbers(5, -10);
    museum->scareMultiplierMove = 1.5;
    possess();
    step();
    EXPECT_TRUE(ghost->position.equalsNum(5, -10)) << "the ghost rides at the object's face";
    OruController& c = OruController::controller();
    c.right.setValue(1);
    step();
    EXPECT_DOUBLE_EQ(chair.force().x, 18 * 2);
    EXPECT_TRUE(chair.action.moving());
    EXPECT_EQ(chair.displayState, GhostHauntingAction::STATE_FLOATING);
    // A scare of strength 20 × 1.5 / 10 = 3, seen from close by: 3 × (500 − 3) / 500 × 7 / 10 of fear, times
    // the building's 0.85.
    EXPECT_NEAR(p.fear(), 0.85 * 3 * 0.994 * 0.7, 1e-12);
    // The second step belongs to the same move, so the count of haunts stays at 1.
    step();
    EXPECT_EQ(stats().hauntsUsed, 1);
    c.right.setValue(0);
    step();
    EXPECT_FALSE(chair.action.moving());
    EXPECT_EQ(chair.displayState, GhostHauntingAction::STATE_STILL);

    chair.data.moveType = HauntableData::MOVE_NONE;
    // The second moving step may have added fear too, so the check below compares with the value
    // at this point and not with the sum worked out above.
    double fear = p.fear();
    c.right.setValue(1);
    step();
    EXPECT_EQ(chair.force().x, 0);
    EXPECT_FALSE(chair.action.moving());
    EXPECT_EQ(p.fear(), fear);
}

TEST_F(GhostHauntingActionTest, EachMoveTypeTakesTheForcesOfItsOwnAxes) {
    struct Case {
        const char* what;
        int moveType;
        bool left, right, up, down;
        double moveX, moveY;
        double fx, fy; // the object's mass is 2, the acceleration 18
        bool moves;
    };
    using H = HauntableData;
    // A key gives 18 × 2 = 36. The stick at 0.6 counts as 0.5 and gives 18. Swinging adds a
    // hundredth, so the same inputs give 36.36 and 18.18. A direction the type does not use leaves
    // the force at zero and the object still, even though a key is down.
    const Case cases[] = {
        {"fixed", H::MOVE_NONE, false, true, true, false, 0, 0, 0, 0, false},
        {"side: left", H::MOVE_SIDE, true, false, false, false, 0, 0, -36, 0, true},
        {"side: up is no move", H::MOVE_SIDE, false, false, true, false, 0, 0, 0, 0, false},
        {"float: right and down", H::MOVE_FLOAT, false, true, false, true, 0, 0, 36, 36, true},
        {"float: up", H::MOVE_FLOAT, false, false, true, false, 0, 0, 0, -36, true},
        {"float: stick", H::MOVE_FLOAT, false, false, false, false, 0.6, -0.6, 18, -18, true},
        {"swing: right and its extra hundredth", H::MOVE_SWING, false, true, false, false, 0, 0, 36.36, 0,
         true},
        {"swing: stick", H::MOVE_SWING, false, false, false, false, -0.6, 0, -18.18, 0, true},
        {"swing: up is no move", H::MOVE_SWING, false, false, true, false, 0, 0, 0, 0, false},
        {"hang: left", H::MOVE_HANG, true, false, false, false, 0, 0, -36, 0, true},
        {"hang: down is no move", H::MOVE_HANG, false, false, false, true, 0, 0, 0, 0, false},
    };
    possess();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        chair.data.moveType = k.moveType;
        holdDirections(k);
        step();
        EXPECT_NEAR(chair.force().x, k.fx, 1e-9);
        EXPECT_NEAR(chair.force().y, k.fy, 1e-9);
        EXPECT_EQ(chair.action.moving(), k.moves);
        EXPECT_EQ(chair.displayState,
                  k.moves ? GhostHauntingAction::STATE_FLOATING : GhostHauntingAction::STATE_STILL);
        // A step with the controls released ends the move, so the next case starts from an object
        // at rest.
        clearControls();
        step();
    }
}

TEST_F(GhostHauntingActionTest, ADoubleTapAwayFromTheObjectLeavesItAndFlingsTheGhostTowardTheTap) {
    OruConfig::TOUCH_CONTROLS = true;
    possess();
    // Leaving is ignored in the first steps, so these let the first double tap fail for its
    // position alone.
    step(10);
    tap(0, 0);
    tap(0, 0);
    EXPECT_TRUE(ghost->haunting) << "a double tap on the object itself stays";
    // The ghost is at the face, (0, -10), so this tap lies 500 to its right and level with it. The
    // first pair was used up by its own double tap and does not mix with this one.
    tap(500, -10);
    tap(500, -10);
    ASSERT_FALSE(ghost->haunting);
    // The floating ghost starts with a drift below 1.5 each way, then a tenth of the way to the tap.
    EXPECT_NEAR(ghost->velocity.x, 50, 1.5);
    EXPECT_NEAR(ghost->velocity.y, 0, 1.5);
    ghost->floatingAction()->destroy();
}

// A floating object's push per step (accel 18 × mass 2; a stick at 0.6 reads 0.5 past its dead zone): a key
// beats the stick on its axis, right beats left and up beats down when both are held.
TEST_F(GhostHauntingActionTest, KeysBeatTheStickAndRightAndUpWinWhenBothAreHeld) {
    chair.data.moveType = HauntableData::MOVE_FLOAT;
    possess();
    step();
    struct Case {
        bool left, right, up, down;
        double moveX, moveY;
        double forceX, forceY;
    } cases[] = {
        {false, true, false, false, 0, 0, 36, 0},       {true, false, false, false, 0, 0, -36, 0},
        {true, true, false, false, 0, 0, 36, 0},        {false, false, true, false, 0, 0, 0, -36},
        {false, false, false, true, 0, 0, 0, 36},       {false, false, true, true, 0, 0, 0, -36},
        {true, true, true, true, 0.6, 0.6, 36, -36},    {false, false, false, false, -0.6, 0.6, -18, 18},
        {true, false, false, true, 0.6, -0.6, -36, 36},
    };
    for (const Case& k : cases) {
        // Sets all six direction inputs, so nothing carries over from the case before. The force
        // is likewise expected to be replaced at each step and not added to, as no case clears it.
        holdDirections(k);
        step();
        SCOPED_TRACE(std::to_string(k.left) + std::to_string(k.right) + std::to_string(k.up) +
                     std::to_string(k.down) + " " + std::to_string(k.moveX) + "," + std::to_string(k.moveY));
        EXPECT_NEAR(chair.force().x, k.forceX, 1e-9);
        EXPECT_NEAR(chair.force().y, k.forceY, 1e-9);
    }
}

TEST_F(GhostHauntingActionTest, OnlyAStrongScareOfMuchFearPlaysTheVignette) {
    possess();
    int vignettes = 0;
    // The callback is shared by all haunting actions and refers to a local counter, so it has to
    // be cleared before this test returns.
    GhostHauntingAction::playVignette = [&] { ++vignettes; };
    // Each of these people adds s × 7 / 10 of fear, s being held to the strength: three take the total
    // past 90.
    for (int i = 0; i < 3; ++i)
        people->add(1, std::make_unique<FakePerson>(0, 0, true, 0, 0));
    // Three people at 60 × 7 / 10, less the building's 0.85, give about 107 of fear. That is
    // already past 90, so it must be the strength of 60 that keeps the vignette from playing; 61
    // is the first whole number that plays it.
    chair.action.scare(60, 20);
    EXPECT_EQ(vignettes, 0) << "strength 60 is not enough";
    chair.action.scare(61, 20);
    EXPECT_EQ(vignettes, 1);
    GhostHauntingAction::playVignette = nullptr;
}
