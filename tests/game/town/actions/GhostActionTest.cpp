/*
 * Sends pointer events to the stage that the ghosts' actions listen to and checks how they become
 * single taps, double taps and flings. A recording action sits on the ghost's stack above its
 * floating action, so the tests also see how subscriptions pass from one to the other. Time is the
 * manual clock, and an act of the recorder happens only where a test asks for it, which separates
 * what an event does from what an update does.
 */
#include "game/town/GhostFixture.h"
#include "game/town/actions/GhostFloatingAction.h"
#include "platform/runtime/Runtime.h"

#include <functional>

namespace {

// Records the taps it is told of; a test may make a tap switch the ghost's actions.
class TapRecorder : public GhostAction {
public:
    TapRecorder() { _lastTouchFlickEnabled = true; }
    // The ghost has to be known before the base class starts, since the recorder is pushed from
    // outside and gets its ghost from the stack.
    void start() override {
        _ghost = dynamic_cast<Ghost*>(actor());
        GhostAction::start();
    }
    void act() override { updateTouch(); }
    std::vector<Vector2D> singles, doubles;
    std::function<void()> onSingle;

protected:
    // The tap is recorded before the callback runs, because the callback may take this action off
    // the stack.
    void singleTap(const Vector2D& p) override {
        singles.push_back(p);
        if (onSingle) onSingle();
    }
    void doubleTap(const Vector2D& p) override { doubles.push_back(p); }
};

class GhostActionTest : public GhostTest {
protected:
    // Touch controls are switched on before the building is set and the recorder pushed, as
    // nothing subscribes while they are off. The velocity is cleared last, so that a drift given
    // by a starting action can't upset the exact fling values.
    void SetUp() override {
        GhostTest::SetUp();
        OruConfig::TOUCH_CONTROLS = true;
        ghost = murkholm().currentGhost;
        museum = building();
        ghost->setBuilding(museum.get());
        ghost->pushAction(&recorder);
        ghost->velocity.setFromNumbers(0, 0);
    }
    // The recorder is a member of the fixture and not one of the roster's own actions, so it is
    // destroyed by hand. A listener left on the stage would spoil the listener counts of a later
    // test.
    void TearDown() override {
        clearRoster();
        recorder.destroy();
        GhostTest::TearDown();
    }
    static void pointer(gw::EventChannel<gw::PointerEvent>& channel, float x, float y, float mx = 0,
                        float my = 0) {
        gw::PointerEvent e;
        e.stageX = x;
        e.stageY = y;
        e.movementX = mx;
        e.movementY = my;
        channel.dispatch(e);
    }
    static void tap(float x, float y) {
        gw::Stage& s = GhostAction::pointerStage();
        pointer(s.mouseDown, x, y);
        pointer(s.mouseUp, x, y);
    }
    // Moves the clock without updating the ghost, so a waiting tap is not forgotten merely because
    // time has passed.
    static void later(double ms) { gw::Clock::advance(ms); }

    Ghost* ghost = nullptr;
    std::unique_ptr<Building> museum;
    TapRecorder recorder;
};

} // namespace

TEST_F(GhostActionTest, TwoTapsOnOneSpotMakeADoubleTapAndAThirdStartsANewPair) {
    tap(100, 50);
    later(100);
    tap(110, 50);
    ASSERT_EQ(recorder.singles.size(), 2u);
    // Both taps were reported as singles first; the second then completed the pair, and the double
    // tap is placed at the second point, 110, not the first.
    ASSERT_EQ(recorder.doubles.size(), 1u);
    EXPECT_TRUE(recorder.doubles[0].equalsNum(110, 50));
    EXPECT_FALSE(recorder.hasPendingTap());
    later(50);
    tap(110, 50);
    EXPECT_EQ(recorder.singles.size(), 3u);
    EXPECT_EQ(recorder.doubles.size(), 1u);
    EXPECT_TRUE(recorder.hasPendingTap());
}

TEST_F(GhostActionTest, TapsFarApartOrLateAreSingleTaps) {
    tap(100, 50);
    later(100);
    // 100 ms is soon enough, but 60 units is too far, where the 10 units of the test before were
    // near enough.
    tap(160, 50);
    EXPECT_EQ(recorder.doubles.size(), 0u);
    EXPECT_FALSE(recorder.hasPendingTap()) << "the pending tap was used up";

    // Late, with the ghost updated in between: the first is forgotten and the second waits.
    tap(0, 0);
    later(301);
    recorder.act();
    tap(0, 0);
    EXPECT_EQ(recorder.doubles.size(), 0u);
    EXPECT_TRUE(recorder.hasPendingTap());

    // Late without an update (the screen was paused): the time test fails and both are forgotten.
    later(301);
    tap(0, 0);
    EXPECT_EQ(recorder.doubles.size(), 0u);
    EXPECT_FALSE(recorder.hasPendingTap());
    EXPECT_EQ(recorder.singles.size(), 5u);
}

TEST_F(GhostActionTest, AFastDragEndsWithoutATapAndFlingsTheGhost) {
    tap(0, 0);
    ASSERT_TRUE(recorder.hasPendingTap());
    gw::Stage& s = GhostAction::pointerStage();
    pointer(s.mouseDown, 0, 0);
    pointer(s.mouseMove, 20, 0, 20, 0);
    EXPECT_TRUE(recorder.touching());
    pointer(s.mouseMove, 80, 0, 60, 0);
    pointer(s.mouseUp, 80, 0);
    EXPECT_EQ(recorder.singles.size(), 1u);
    EXPECT_FALSE(recorder.hasPendingTap());
    EXPECT_FALSE(recorder.touching());
    // The fling is the movement of the last event, 60, and not the 80 travelled in all.
    EXPECT_TRUE(ghost->velocity.equalsNum(60, 0));

    // A slow move after a fast one is a tap again.
    pointer(s.mouseDown, 0, 0);
    pointer(s.mouseMove, 60, 0, 60, 0);
    // The last movement decides: 2 is slow enough for a tap although the pointer has travelled 62.
    pointer(s.mouseMove, 62, 0, 2, 0);
    pointer(s.mouseUp, 62, 0);
    EXPECT_EQ(recorder.singles.size(), 2u);
}

TEST_F(GhostActionTest, WhilePausedNoTapActsButTheBookkeepingGoesOn) {
    bool paused = true;
    ghost->pausableScreen = [&] { return paused; };
    gw::Stage& s = GhostAction::pointerStage();
    pointer(s.mouseDown, 0, 0, 5, 0);
    pointer(s.mouseUp, 0, 0);
    EXPECT_TRUE(recorder.singles.empty());
    EXPECT_TRUE(recorder.hasPendingTap());
    // The fling still reaches the ghost during a pause; what is held back is the tap.
    EXPECT_TRUE(ghost->velocity.equalsNum(5, 0));
    tap(0, 0);
    // The second tap pairs with the first and uses it up, so no half pair is left to become a
    // double tap after the pause.
    EXPECT_FALSE(recorder.hasPendingTap());
    EXPECT_TRUE(recorder.doubles.empty());
}

TEST_F(GhostActionTest, AGhostThePlayerDoesNotSteerIgnoresThePointer) {
    ghost->humanControl = false;
    gw::Stage& s = GhostAction::pointerStage();
    pointer(s.mouseDown, 0, 0);
    EXPECT_FALSE(recorder.touching());
    pointer(s.mouseUp, 0, 0);
    EXPECT_TRUE(recorder.singles.empty());
    EXPECT_FALSE(recorder.hasPendingTap());
}

TEST_F(GhostActionTest, SubscriptionsAreHeldOnceAndFollowTheStack) {
    gw::Stage& s = GhostAction::pointerStage();
    EXPECT_EQ(s.mouseDown.numListeners(), 1u);
    recorder.addedToBuilding(museum.get());
    EXPECT_EQ(s.mouseDown.numListeners(), 1u);
    ghost->popAction(); // back to the floating action, which subscribes on its own
    EXPECT_EQ(s.mouseDown.numListeners(), 1u);
    // The recorder has already let go, and the listener left belongs to the floating action.
    // Removing the recorder again, even twice, must not take that one away.
    recorder.removedFromBuilding(museum.get());
    recorder.removedFromBuilding(museum.get());
    EXPECT_EQ(s.mouseDown.numListeners(), 1u);
    ghost->floatingAction()->destroy();
    EXPECT_EQ(s.mouseDown.numListeners(), 0u);
}

TEST_F(GhostActionTest, WithoutTouchControlsNothingIsEverSubscribed) {
    // SetUp subscribed with touch controls on, so those listeners are dropped before the setting
    // is changed.
    ghost->popAction();
    ghost->floatingAction()->destroy();
    OruConfig::TOUCH_CONTROLS = false;
    ghost->pushAction(&recorder);
    ghost->setBuilding(museum.get());
    recorder.addedToBuilding(museum.get());
    EXPECT_EQ(GhostAction::pointerStage().mouseDown.numListeners(), 0u);
    tap(0, 0);
    EXPECT_TRUE(recorder.singles.empty());
}

TEST_F(GhostActionTest, ATapThatSwitchesTheGhostsActionsFinishesSafely) {
    recorder.onSingle = [&] { ghost->popAction(); };
    tap(0, 0);
    EXPECT_EQ(ghost->currentAction, static_cast<AbstractAction*>(ghost->floatingAction()));
    EXPECT_FALSE(recorder.touching());
    // The pop happens in the middle of the release, yet the release still stores its tap. The one
    // listener left for presses is the floating action's, and none is left for releases because no
    // touch is in progress.
    EXPECT_TRUE(recorder.hasPendingTap());
    EXPECT_EQ(GhostAction::pointerStage().mouseDown.numListeners(), 1u);
    EXPECT_EQ(GhostAction::pointerStage().mouseUp.numListeners(), 0u);
}
