/*
 * Runs ghosts of a test town through single updates and checks how they fly, turn, meet the locks
 * and count their use. In a step the push of a lock is added to the velocity first, then friction
 * takes it to 0.95 of itself, and the result moves the ghost, so expected velocities carry that
 * factor. The locks and their edges are static members of Ghost, shared by all ghosts, so a test
 * sets every lock it depends on.
 */
#include "game/town/GhostFixture.h"

#include <cmath>

namespace {

class GhostFlightTest : public GhostTest {
protected:
    // The player's ghost, at rest, with no input.
    Ghost& boy() {
        // This is the roster's own ghost, not a copy, so what a test changes here is what the
        // roster sees.
        Ghost& g = *murkholm().currentGhost;
        g.velocity.setFromNumbers(0, 0);
        g.position.setFromNumbers(0, 0);
        return g;
    }
};

} // namespace

// Speed 2 still shows frame 1 and 2.5 the second. Frame 11 is reached by speed 16 and holds up to
// the top speed of 35.
TEST_F(GhostFlightTest, TheHeadShowsOneFramePerSpeedStageUpToEleven) {
    const std::pair<double, int> table[] = {{0, 1},    {1.99, 1}, {2, 1},     {2.5, 2}, {4, 3},
                                            {14.4, 9}, {16, 11},  {17.5, 11}, {35, 11}};
    for (auto [speed, frame] : table)
        EXPECT_EQ(Ghost::headFrameForSpeed(speed), frame) << speed;
}

TEST_F(GhostFlightTest, AStepDampsTheVelocityThenHoldsItToThirtyFive) {
    Ghost& g = boy();
    g.velocity.setFromNumbers(30, 0);
    g.update();
    EXPECT_NEAR(g.velocity.x, 28.5, 1e-9);
    // The ghost moves by the damped velocity, 30 × 0.95 = 28.5, not by the 30 it had before the
    // step.
    EXPECT_NEAR(g.position.x, 28.5, 1e-9);
    // Damping leaves a length of 500 × 0.95 = 475, far over the limit. The cut to 35 scales both
    // parts alike, to (21, -28), so the direction stays.
    g.velocity.setFromNumbers(300, -400);
    g.update();
    EXPECT_NEAR(g.velocity.length(), Ghost::MAX_SPEED, 1e-9);
    EXPECT_NEAR(g.velocity.x / g.velocity.y, -0.75, 1e-9);
}

// In these rows an edge pushes back by a hundredth of the distance beyond it: 50 past the top
// gives 0.5, 100 past the right gives 1. Where the circle is on as well, the result at y = -300 is
// its own 1.5 and not 2, the sum of both.
TEST_F(GhostFlightTest, LocksPushBackFromBeyondTheirEdges) {
    struct Case {
        const char* what;
        bool radial, vertical, left, right;
        double x, y;
        double vx, vy; // after the step, friction included
    };
    const Case cases[] = {
        {"above the top", false, true, false, false, 0, -300, 0, 0.5 * 0.95},
        {"below the bottom", false, true, false, false, 0, 300, 0, -0.5 * 0.95},
        {"inside", false, true, true, true, 0, 0, 0, 0},
        {"past the right", false, false, false, true, 600, 0, -1 * 0.95, 0},
        {"past the left", false, false, true, false, -600, 0, 1 * 0.95, 0},
        {"left lock alone ignores the right", false, false, true, false, 600, 0, 0, 0},
        {"outside the circle", true, false, false, false, 300, 0, -1.5 * 0.95, 0},
        {"the circle overrules the edges", true, true, true, true, 0, -300, 0, 1.5 * 0.95},
        {"inside the circle edges do nothing", true, true, true, true, 0, -200, 0, 0},
    };
    Ghost& g = boy();
    Ghost::lockEdgeTop = -250;
    Ghost::lockEdgeBottom = 250;
    Ghost::lockEdgeLeft = -500;
    Ghost::lockEdgeRight = 500;
    Ghost::setRadialLockRadius(230);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ghost::radialLock = c.radial;
        Ghost::verticalLock = c.vertical;
        Ghost::leftLock = c.left;
        Ghost::rightLock = c.right;
        // The step before has moved the ghost and given it speed, so each row starts from its own
        // place at rest.
        g.position.setFromNumbers(c.x, c.y);
        g.velocity.setFromNumbers(0, 0);
        g.update();
        EXPECT_NEAR(g.velocity.x, c.vx, 1e-9);
        EXPECT_NEAR(g.velocity.y, c.vy, 1e-9);
    }
}

TEST_F(GhostFlightTest, TheFaceTurnsWithTheFlightAndKeepsItsTurnAtAStandstill) {
    Ghost& g = boy();
    g.velocity.setFromNumbers(10, 0);
    g.update();
    EXPECT_NEAR(g.rotation.x, 0, 1e-12);
    EXPECT_NEAR(g.rotation.y, -1, 1e-12);
    // Flying right, the top of the face leads: the face is turned a quarter clockwise.
    EXPECT_NEAR(g.faceMatrix().b, 1, 1e-9);
    // Without speed there is no direction to turn to, and dividing by a zero length would give
    // values that are not numbers. The last turn has to stay instead.
    g.velocity.setFromNumbers(0, 0);
    g.friction.setFromNumbers(0, 0);
    g.update();
    EXPECT_TRUE(std::isfinite(g.rotation.x) && std::isfinite(g.rotation.y));
    EXPECT_NEAR(g.rotation.y, -1, 1e-12);
    EXPECT_TRUE(std::isfinite(g.faceMatrix().a));
}

TEST_F(GhostFlightTest, AGhostNotFoundNeitherActsNorMoves) {
    Ghost& g = *murkholm().ghost(Ghost::GHOST_CHEF);
    ASSERT_FALSE(g.found);
    Vector2D before = g.position;
    // The velocity must come back as exactly (5, 5): friction is skipped too, not just the move.
    g.velocity.setFromNumbers(5, 5);
    g.update();
    EXPECT_TRUE(g.position.equals(before));
    EXPECT_TRUE(g.velocity.equalsNum(5, 5));
}

TEST_F(GhostFlightTest, APowerWhileFloatingAndAnActionWithoutAnyDoNothing) {
    Ghost& g = boy();
    g.power1();
    g.power3();
    EXPECT_FALSE(g.haunting);
    Vector2D home(0, 0), leave(0, 0), human(0, 0);
    // A ghost built on its own, with no actions given to it.
    Ghost bare(Ghost::GHOST_CLOWN, home, leave, human, 0, 10, 3);
    bare.action();
    bare.power2();
    EXPECT_EQ(bare.currentAction, nullptr);
}

TEST_F(GhostFlightTest, OnlyTheSteeredGhostReportsItsUseEverySixtyTwoUpdates) {
    GhostManager& roster = murkholm();
    Ghost* nurse = roster.ghost(Ghost::GHOST_NURSE);
    nurse->found = true;
    // Both ghosts get 61 updates, one short of a report, so the score must still name no ghost.
    for (int i = 0; i < 61; ++i) {
        roster.currentGhost->update();
        nurse->update();
    }
    OruGameStats::calcScore();
    EXPECT_EQ(OruGameStats::topGhost, 0) << "not yet";
    roster.currentGhost->update();
    // The score is worked out again because topGhost changes only when calcScore runs, not when a
    // ghost reports.
    OruGameStats::calcScore();
    EXPECT_EQ(OruGameStats::topGhost, Ghost::GHOST_BOY);
}
