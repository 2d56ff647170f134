/*
 * Checks the action a ghost runs while it possesses nothing: steering by keys, stick and touch,
 * choosing the nearest hauntable or ghost, and possessing it. Most tests set the controls, run a
 * single act and look at the velocity added or the target chosen. The ghost itself is not updated,
 * so its position stays where the test put it. The manual clock matters throughout, because
 * possessing is blocked for 400 ms after each start of the action.
 */
#include "game/town/actions/GhostFloatingAction.h"
#include "game/town/GhostFixture.h"
#include "game/town/HauntFakes.h"
#include "platform/runtime/Stage.h"

namespace {

class GhostFloatingActionTest : public GhostTest {
protected:
    void SetUp() override {
        GhostTest::SetUp();
        roster = &murkholm();
        ghost = roster->currentGhost;
        museum = building();
        auto parts = std::make_unique<FakeHauntables>();
        // The museum takes ownership of the part; the plain pointer is kept so that tests can
        // change its lists later.
        hauntables = parts.get();
        museum->hauntables = std::move(parts);
        ghost->setBuilding(museum.get());
        floating = ghost->floatingAction();
        // Cleared after the building is set, so that the distances and velocities in the tests
        // count from zero.
        ghost->position.setFromNumbers(0, 0);
        ghost->velocity.setFromNumbers(0, 0);
    }
    void TearDown() override {
        clearRoster();
        GhostTest::TearDown();
    }
    // One act of the floating action; the velocity it adds.
    Vector2D step() {
        // Velocity adds up from act to act, so the result is the difference over this one act. The
        // controller is reset afterwards, once the act has read its input.
        Vector2D before = ghost->velocity;
        floating->act();
        OruController::controller().reset(0.016, 1);
        return Vector2D(ghost->velocity.x - before.x, ghost->velocity.y - before.y);
    }
    static void press(ControllerFeature& f, double value = 1) { f.setValue(value); }

    GhostManager* roster = nullptr;
    Ghost* ghost = nullptr;
    std::unique_ptr<Building> museum;
    FakeHauntables* hauntables = nullptr;
    GhostFloatingAction* floating = nullptr;
};

} // namespace

TEST_F(GhostFloatingActionTest, DigitalDirectionsOverrideTheAxesAndRightAndUpWinTies) {
    struct Case {
        const char* what;
        bool left, right, up, down;
        double moveX, moveY;
        bool digital;
        double dvx, dvy;
    };
    // A full key or stick adds 1.2, with up as negative y. The stick is rescaled past its dead
    // zone, so 0.6 counts as 0.5 and adds 0.6, while -1 still counts in full and adds -1.2. Keys
    // replace the stick on their axis and are not added to it: left with the stick at 1 gives
    // -1.2.
    const Case cases[] = {
        {"right", false, true, false, false, 0, 0, true, 1.2, 0},
        {"left", true, false, false, false, 0, 0, true, -1.2, 0},
        {"both ways", true, true, true, true, 0, 0, true, 1.2, -1.2},
        {"down", false, false, false, true, 0, 0, true, 0, 1.2},
        {"stick", false, false, false, false, 0.6, -1, true, 0.6, -1.2},
        {"keys over the stick", true, false, false, true, 1, -1, true, -1.2, 1.2},
        {"stick in its dead zone", false, false, false, false, 0.15, 0.15, true, 0, 0},
        {"keys switched off", true, false, true, false, 0.6, 0, false, 0.6, 0},
    };
    OruController& c = OruController::controller();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clearControls();
        press(c.left, k.left);
        press(c.right, k.right);
        press(c.up, k.up);
        press(c.down, k.down);
        press(c.moveX, k.moveX);
        press(c.moveY, k.moveY);
        // Set after clearControls, which switches the direction keys back on.
        c.directionsDuringGameplay = k.digital;
        Vector2D dv = step();
        EXPECT_NEAR(dv.x, k.dvx, 1e-9);
        EXPECT_NEAR(dv.y, k.dvy, 1e-9);
    }
}

TEST_F(GhostFloatingActionTest, PossessingIsBlockedUntilFourHundredMillisecondsAfterTheLatestStart) {
    FakeHauntable desk(40, 5, 0);
    hauntables->over = {&desk};
    OruController& c = OruController::controller();
    // Started again at 300 ms: the block of the first start must not end it at 400.
    gw::Clock::advance(300);
    // Pushing and popping another action starts the floating action again, so the 400 ms now count
    // from 300 and possessing opens at 700.
    ghost->pushAction(&desk.action);
    ghost->popAction();
    // The clock stands at 450: past the block of the first start, but only 150 ms into the second.
    gw::Clock::advance(150);
    press(c.possess);
    step();
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(floating));
    EXPECT_FALSE(c.possess.justOn()) << "the press is consumed all the same";
    // The button is let go for a step between tries, so that the next press counts as a new one.
    press(c.possess, 0);
    step();
    // The clock reaches 699, which is 399 ms after the second start and still too early; the 1 ms
    // added below opens it.
    gw::Clock::advance(249);
    press(c.possess);
    step();
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(floating));
    press(c.possess, 0);
    step();
    gw::Clock::advance(1);
    press(c.possess);
    step();
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(&desk.action));
    EXPECT_TRUE(ghost->haunting);
    EXPECT_TRUE(desk.haunted);
    // The haunting action ignores a leave in its first steps, so it is run ten times before
    // unpossess.
    for (int i = 0; i < 10; ++i)
        desk.action.act();
    desk.action.unpossess();
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(floating));
}

TEST_F(GhostFloatingActionTest, TheNearestHauntableUnderTheGhostGlows) {
    // The far one is 30 away. The other two are both √125, about 11.2, from the ghost at the
    // origin, so the list order decides between them.
    FakeHauntable far(40, 30, 0), near(41, -10, 5), alsoNear(42, 10, -5);
    hauntables->over = {&far, &near, &alsoNear};
    step();
    EXPECT_EQ(ghost->hauntable, &near) << "ties keep the earlier";
    EXPECT_TRUE(near.glowing);
    EXPECT_FALSE(far.glowing || alsoNear.glowing);
    hauntables->over = {};
    step();
    EXPECT_EQ(ghost->hauntable, nullptr);
    EXPECT_FALSE(near.glowing);
}

TEST_F(GhostFloatingActionTest, PossessWithNothingNearMoansOutsideTheClockTower) {
    gw::Clock::advance(400);
    Ghost* nurse = roster->ghost(Ghost::GHOST_NURSE);
    nurse->found = true;
    // Found and only 10 away, which would be close enough in the clock tower; here the building
    // alone rules the nurse out.
    nurse->position.setFromNumbers(10, 0);
    floating->possess();
    EXPECT_EQ(ghost->nearGhost, nullptr);
    EXPECT_TRUE(ghost->isMoaning());
    EXPECT_EQ(roster->currentGhost, ghost);
}

TEST_F(GhostFloatingActionTest, InTheClockTowerPossessTakesOverTheNearestFoundGhost) {
    auto clock = building(Building::BUILDING_CLOCK);
    gw::Clock::advance(400);
    Ghost* nurse = roster->ghost(Ghost::GHOST_NURSE);
    Ghost* chef = roster->ghost(Ghost::GHOST_CHEF);
    Ghost* thief = roster->ghost(Ghost::GHOST_THIEF);
    Ghost* actor = roster->ghost(Ghost::GHOST_ACTOR);
    // The actor is left out on purpose and joins the museum further down. Of the ghosts added
    // here, the nurse is the only one marked as found for the range check.
    for (Ghost* g : {ghost, nurse, chef, thief})
        clock->addGhost(g);
    nurse->found = true;
    // Within 80 units, not at 80.
    for (auto [x, near] : {std::pair{80.0, (Ghost*)nullptr}, std::pair{79.9, nurse}}) {
        nurse->position.setFromNumbers(x, 0);
        step();
        EXPECT_EQ(ghost->nearGhost, near) << x;
    }
    chef->found = actor->found = true;
    nurse->position.setFromNumbers(50, 0);
    // About 42.4 away, so the chef beats the nurse at 50. The thief at 5 and the actor at 2 are
    // nearer still and must be passed over for other reasons.
    chef->position.setFromNumbers(30, 30);
    thief->position.setFromNumbers(5, 0); // not found: out of reach
    // Found, and where the ghost is in another building's coordinates: not one of the clock tower's.
    actor->position.setFromNumbers(2, 0);
    museum->addGhost(actor);
    roster->isSwitchingGhost = false;
    step();
    EXPECT_EQ(ghost->nearGhost, chef);
    // One switch a frame: while the roster is switching, possess does nothing at all.
    roster->isSwitchingGhost = true;
    floating->possess();
    EXPECT_EQ(roster->currentGhost, ghost);
    EXPECT_FALSE(chef->isMoaning() || ghost->isMoaning());
    EXPECT_FALSE(storedRecord());
    roster->isSwitchingGhost = false;
    floating->possess();
    EXPECT_EQ(roster->currentGhost, chef);
    EXPECT_TRUE(chef->isMoaning());
    EXPECT_FALSE(ghost->humanControl);
    EXPECT_TRUE(storedRecord()) << "the switch is saved";
    // The clock tower is local to this test and is gone before TearDown clears the roster, so the
    // ghosts are taken out of it first.
    for (Ghost* g : {ghost, nurse, chef, thief})
        clock->removeGhost(g);
    museum->removeGhost(actor);
}

TEST_F(GhostFloatingActionTest, AGhostNobodySteersDriftsToItsTarget) {
    struct Case {
        const char* what;
        double dx, dy;   // from the target
        double dvx, dvy; // added by one act
    };
    // Three parts add up, at a distance d from the target. A push away of 20 / d is held to 3, a
    // pull back of d / 100 is held to 2, and a sideways part is 4 / d. At 5 the push would be 4
    // and is cut to 3, the pull is 0.05 and the sideways part 0.8. At 1000 the pull would be 10
    // and is cut to 2. At the target itself d is zero, and nothing is added.
    const Case cases[] = {
        {"far: the pull is held to 2", 1000, 0, 20.0 / 1000 - 2, 4.0 / 1000},
        {"near: the push away is held to 3", 5, 0, 3 - 0.05, 0.8},
        {"at the target: nothing", 0, 0, 0, 0},
    };
    Ghost* nurse = roster->ghost(Ghost::GHOST_NURSE);
    nurse->found = true;
    nurse->setBuilding(museum.get());
    GhostFloatingAction* drift = nurse->floatingAction();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nurse->position.setFromNumbers(nurse->leavePosition.x + c.dx, nurse->leavePosition.y + c.dy);
        nurse->velocity.setFromNumbers(0, 0);
        drift->act();
        EXPECT_NEAR(nurse->velocity.x, c.dvx, 1e-9);
        EXPECT_NEAR(nurse->velocity.y, c.dvy, 1e-9);
    }
    nurse->setBuilding(nullptr);
}

TEST_F(GhostFloatingActionTest, ADoubleTapPossessesWhereItLandsAndClearsTheChoiceWhenPossessingIsOff) {
    OruConfig::TOUCH_CONTROLS = true;
    // Set again now that touch controls are on, as the floating action does not subscribe to the
    // pointer without them.
    ghost->setBuilding(museum.get());
    gw::Clock::advance(400);
    FakeHauntable lamp(40, 300, 100);
    hauntables->all = {&lamp};
    hauntables->enabled = false;
    FakeHauntable held(41, 0, 0);
    // An earlier choice is put in place to show that a double tap clears it even when it finds
    // nothing to possess.
    ghost->hauntable = &held;
    tap(310, 100);
    tap(310, 100);
    EXPECT_EQ(ghost->hauntable, nullptr);
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(floating));
    gw::Clock::advance(1);
    hauntables->enabled = true;
    tap(310, 100);
    tap(310, 100);
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(&lamp.action));
    EXPECT_TRUE(ghost->position.equalsNum(0, 0)) << "the ghost is only lent to the tap point";
    ghost->popAction();

    // In the clock tower a double tap beside a found ghost takes it over, however far away the player's is.
    auto clock = building(Building::BUILDING_CLOCK);
    clock->hauntables = std::make_unique<FakeHauntables>();
    // The ghost leaves the museum before it joins the clock tower.
    ghost->setBuilding(nullptr);
    Ghost* nurse = roster->ghost(Ghost::GHOST_NURSE);
    nurse->found = true;
    clock->addGhost(ghost);
    clock->addGhost(nurse);
    // 600 is far beyond the 80 units that the possess button reaches, so the takeover below can
    // only come from measuring at the tap, 10 units from the nurse.
    nurse->position.setFromNumbers(600, 0);
    roster->isSwitchingGhost = false;
    // The pop above started the floating action again, and with it the 400 ms block.
    gw::Clock::advance(400);
    tap(610, 0);
    tap(610, 0);
    EXPECT_EQ(roster->currentGhost, nurse);
    EXPECT_FALSE(ghost->humanControl);
    // Both actions are destroyed by hand so that neither keeps listening to the stage after the
    // test.
    ghost->floatingAction()->destroy();
    nurse->floatingAction()->destroy();
    clock->removeGhost(ghost);
    clock->removeGhost(nurse);
}

TEST_F(GhostFloatingActionTest, ATouchCloseToTheGhostDoesNotPullIt) {
    OruConfig::TOUCH_CONTROLS = true;
    ghost->setBuilding(museum.get());
    gw::Stage& s = GhostAction::pointerStage();
    gw::PointerEvent e;
    e.stageX = 22;
    s.mouseDown.dispatch(e);
    Vector2D first = step();
    EXPECT_NEAR(first.x, 22 * 0.02, 1e-9) << "only the first flick";
    // The touch is still held at 22, but that is too close to pull. The flick of the first act is
    // not repeated.
    EXPECT_NEAR(step().x, 0, 1e-9);
    e.stageX = 100;
    s.mouseMove.dispatch(e);
    // Held at 100, the touch does pull, by 1 in an act. The ghost is still at the origin because
    // step never moves it.
    EXPECT_NEAR(step().x, 1, 1e-9);
    s.mouseUp.dispatch(e);
    ghost->floatingAction()->destroy();
}
