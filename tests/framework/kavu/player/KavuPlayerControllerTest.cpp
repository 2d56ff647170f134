/*
 * Checks the shared clock that steps the living players, using a manual clock so that every gap is
 * exact. A frame here advances that clock, updates the frame time and then lets the controller
 * pass the elapsed time to the players. A player enters the walk when it is constructed and leaves
 * it when destroyed, even from a listener called during the walk. The first step after a reset
 * only sets the starting time, so most tests begin with a frame of 0 ms.
 */
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/resize/ResizableStage.h"
#include "framework/screens/FrameTime.h"
#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The controller, the clock and the frame time are static and shared, so they are put into a known
// state for each test.
class KavuPlayerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KavuPlayerController::reset();
        gw::Clock::useManual(true);
        gw::Clock::reset();
        // Starting away from 0 makes a first step that wrongly counted the time since 0 show up as
        // an advance.
        gw::Clock::advance(5000);
        FrameTime::reset();
    }
    void TearDown() override {
        KavuPlayerController::reset();
        gw::Clock::useManual(false);
    }

    // One frame of the main loop: time passes, the frame clock moves on, then the screen steps the players.
    static void frame(double ms) {
        gw::Clock::advance(ms);
        FrameTime::update();
        KavuPlayerController::timeStep();
    }

    // A root of many frames; at 10 frames per second it steps when more than 100 ms have gathered, at 20 when
    // more than 50 ms have.
    static std::unique_ptr<KavuPlayer> probe(int framerate = 20) {
        // Fifty frames are enough to keep the short runs below from reaching the end, unless a
        // test jumps there. The player registers itself, so keeping the returned pointer is all a
        // test needs to do.
        TestClip c;
        int root = c.timeline(50);
        auto player = std::make_unique<KavuPlayer>(c.build(root));
        player->setFramerate(framerate);
        return player;
    }
};

TEST_F(KavuPlayerControllerTest, StepsAdvanceByTheTimeSinceTheLastStepAtMost100ms) {
    auto player = probe(10);
    struct Row {
        const char* what;
        double gap;
        int frame; // 100 ms per frame; the accumulator is given after each row
    };
    const std::vector<Row> rows = {
        {"the first step advances 0", 0, 1},      // 0
        {"a pause of 2 s advances 100", 2000, 1}, // 100, not more than a frame
        {"a gap of 1 ms", 1, 2},                  // 101 -> 1
        {"a frame without time passing", 0, 2},   // 1
        {"a gap of 16 ms", 16, 2},                // 17
        {"a gap of 84 ms", 84, 3},                // 101 -> 1
    };
    // The rows run on one player and build on each other, because the time left over from one row
    // counts in the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        frame(row.gap);
        EXPECT_EQ(player->getCurrentFrame(), row.frame);
    }
    gw::Clock::advance(70);
    FrameTime::update();
    KavuPlayerController::timeStep();
    KavuPlayerController::timeStep();
    EXPECT_EQ(player->getCurrentFrame(), 3) << "a second step in the same frame advances 0"; // 71
    // Only the starting time is forgotten. The 71 ms already gathered stay in the player, so the
    // 5000 ms gap adds nothing and the next 30 ms make 101, enough for a step.
    KavuPlayerController::resetTime();
    frame(5000);
    EXPECT_EQ(player->getCurrentFrame(), 3) << "the first step after resetTime advances 0";
    frame(30);
    EXPECT_EQ(player->getCurrentFrame(), 4);
}

TEST_F(KavuPlayerControllerTest, WhileDisabledNoPlayerIsUpdated) {
    auto player = probe();
    frame(0);
    player->gotoAndPlay(2);
    ASSERT_TRUE(player->isDisplayListDirty());
    KavuPlayerController::enabled = false;
    // At 20 frames per second a single one of these gaps would be enough for a step.
    for (int i = 0; i < 5; ++i) {
        frame(100);
    }
    EXPECT_EQ(player->getCurrentFrame(), 2);
    EXPECT_TRUE(player->isDisplayListDirty()) << "update, which clears the flag first, never ran";
    // Reactivation: the application switches the clock on and resets its time.
    KavuPlayerController::enabled = true;
    // Without this the 3000 ms gap would count as 100 ms and move the player on at once.
    KavuPlayerController::resetTime();
    frame(3000);
    EXPECT_EQ(player->getCurrentFrame(), 2);
    frame(51);
    EXPECT_EQ(player->getCurrentFrame(), 3);
}

TEST_F(KavuPlayerControllerTest, TheApplicationsDeactivationStopsTheClock) {
    auto player = probe();
    frame(0);
    // The controller is not touched directly here: the stage's signal alone has to stop it, and
    // the two 60 ms frames would otherwise each give a step.
    ResizableStage::deactivate().dispatch();
    frame(60);
    frame(60);
    EXPECT_EQ(player->getCurrentFrame(), 1);
    ResizableStage::reactivate().dispatch();
    frame(60);
    EXPECT_EQ(player->getCurrentFrame(), 1) << "the first step after reactivation advances 0";
    frame(60);
    EXPECT_EQ(player->getCurrentFrame(), 2);
}

TEST_F(KavuPlayerControllerTest, PlayersAreAdvancedInCreationOrder) {
    std::vector<std::unique_ptr<KavuPlayer>> players;
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        players.push_back(probe());
        players.back()->addFrameListener([&order, i](const std::string&) { order.push_back(i); }, 2);
    }
    // The emptied pointer stays in the vector, so the numbers held by the other listeners still
    // match their positions.
    players[1].reset(); // a destroyed player leaves the list
    frame(0);
    frame(51);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3}));
}

TEST_F(KavuPlayerControllerTest, ListenersMayCreateAndDestroyPlayersDuringAStep) {
    std::unique_ptr<KavuPlayer> a = probe(), b = probe(), c = probe(), d = probe();
    std::unique_ptr<KavuPlayer> created;
    // a creates a player and destroys b, which the walk has not reached yet.
    a->addFrameListener(
        [&](const std::string&) {
            // The new player joins behind d, so the walk meets it later in this same step and
            // gives it the same 51 ms.
            created = probe();
            b.reset();
        },
        2);
    // c destroys itself and its successor d.
    c->addFrameListener(
        [&](const std::string&) {
            // The successor goes first and the listener's own player last. The walk must then go
            // on from c without using either of them.
            d.reset();
            c.reset();
        },
        2);
    frame(0);
    frame(51);
    EXPECT_EQ(a->getCurrentFrame(), 2);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(d, nullptr);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getCurrentFrame(), 2) << "a player created during a step is advanced in it";
    // A further step proves that the list is still whole after the changes: 1 ms left over plus 51
    // ms moves both players on.
    frame(51);
    EXPECT_EQ(a->getCurrentFrame(), 3);
    EXPECT_EQ(created->getCurrentFrame(), 3);
}

TEST_F(KavuPlayerControllerTest, AListenerMayDestroyItsOwnPlayerWhenItIsTheLast) {
    std::unique_ptr<KavuPlayer> a = probe(), b = probe();
    std::unique_ptr<KavuPlayer> created;
    b->setCompleteListener([&] {
        // The listener goes on using its captures after its player is gone, so the function being
        // called has to stay alive until it returns.
        b.reset();
        created = probe();
    });
    // Playback waits on the last frame, so the next step passes the end and calls the listener.
    b->gotoAndPlay(50);
    frame(0);
    frame(51);
    EXPECT_EQ(b, nullptr);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getCurrentFrame(), 2) << "added after the destroyed tail, still reached";
    EXPECT_EQ(a->getCurrentFrame(), 2);
}

} // namespace
