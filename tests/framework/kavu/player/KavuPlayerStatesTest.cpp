/*
 * Checks how long a player's states live and what they carry over when the tree changes under
 * them. The tests move the root with gotos and updates and look at the result through
 * getCurrentFrame(), which gives -1 for a path without a timeline state, and getImageState(),
 * which gives null without an image state. A goto builds new states at once, while those left
 * behind wait for an update to sweep them, so the update(0) calls between gotos are part of the
 * setup. Swept states return to static pools that outlive the players, and two tests look at that
 * reuse directly.
 */
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class KavuPlayerStatesTest : public ::testing::Test {
protected:
    void SetUp() override { KavuPlayerController::reset(); }
    void TearDown() override { KavuPlayerController::reset(); }
};

// A root of 3 frames that shows the 3-frame child "blink" in frame 2 only.
std::shared_ptr<KavuClip> blinkClip() {
    TestClip c;
    int blink = c.timeline(3);
    int root = c.timeline(3);
    c.child(root, {2}, "blink", blink);
    return c.build(root);
}

TEST_F(KavuPlayerStatesTest, AStateLastsWhileItsElementStaysInTheTree) {
    KavuPlayer player(blinkClip());
    EXPECT_EQ(player.getCurrentFrame("blink"), -1);
    ASSERT_TRUE(player.gotoAndStop(2));
    EXPECT_EQ(player.getCurrentFrame("blink"), 1) << "a goto builds the new frame's states at once";
    // A setting that must not survive the sweep: at 1 frame per second the 34 ms at the end would
    // not step "blink", at 30 they do.
    player.setFramerate(1, "blink");
    player.gotoAndStop(3, "blink");
    player.update(0);

    player.gotoAndStop(3);
    EXPECT_EQ(player.getCurrentFrame("blink"), 3) << "swept only by the next update";
    player.update(0);
    EXPECT_EQ(player.getCurrentFrame("blink"), -1);

    player.gotoAndStop(2);
    EXPECT_EQ(player.getCurrentFrame("blink"), 1);
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame("blink"), 2) << "it came back fresh, at 30 frames per second";
}

TEST_F(KavuPlayerStatesTest, PlaybackMovingOnDropsTheChildInTheSameUpdate) {
    KavuPlayer player(blinkClip());
    player.gotoAndPlay(2);
    ASSERT_EQ(player.getCurrentFrame("blink"), 1);
    // An update does not sweep what the goto before it reached. This one gets that out of the way,
    // so that the next can step to frame 3 and drop "blink" together.
    player.update(0);
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame(), 3);
    EXPECT_EQ(player.getCurrentFrame("blink"), -1);
}

// With the reset on, "slot" starts over at 1. With it off, the frame is wrapped into the 3 frames
// of the new timeline: 5 gives (5 - 1) % 3 + 1 = 2, 6 gives 3 where a bare 6 % 3 would give 0, and
// 2 fits as it is.
TEST_F(KavuPlayerStatesTest, AnotherTimelineUnderTheSamePath) {
    struct Row {
        bool reset;
        int before;
        int after;
    };
    for (Row row : {Row{true, 5, 1}, Row{false, 5, 2}, Row{false, 6, 3}, Row{false, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << row.reset << " " << row.before);
        TestClip c;
        int longer = c.timeline(6);
        int shorter = c.timeline(3);
        c.label(shorter, "s", 3);
        int root = c.timeline(2);
        c.child(root, {1}, "slot", longer);
        c.child(root, {2}, "slot", shorter);
        KavuPlayer player(c.build(root));
        player.resetTimelineOnSwitch = row.reset;
        player.gotoAndStop(row.before, "slot");
        player.setLooping(KavuPlayer::LOOPING_NONE, "slot");
        player.gotoAndStop(2);
        EXPECT_EQ(player.getCurrentFrame("slot"), row.after);
        EXPECT_TRUE(player.hasFrameLabel("s", "slot")) << "the labels are the new timeline's";
        // Starts on the last frame, where a step would wrap to 1 if the looping mode set before
        // the switch had been lost. This must hold in the row with the reset too.
        player.gotoAndPlay(3, "slot");
        player.update(34);
        EXPECT_EQ(player.getCurrentFrame("slot"), 3) << "settings stay with the state";
    }
}

TEST_F(KavuPlayerStatesTest, APathThatChangesKindChangesItsState) {
    TestClip c;
    int inner = c.timeline(2);
    int root = c.timeline(2);
    c.image(root, {1}, "x", 4);
    c.child(root, {2}, "x", inner);
    KavuPlayer player(c.build(root));
    ASSERT_NE(player.getImageState("x"), nullptr);
    EXPECT_EQ(player.getCurrentFrame("x"), -1);
    player.gotoAndStop(2);
    EXPECT_EQ(player.getImageState("x"), nullptr);
    EXPECT_EQ(player.getCurrentFrame("x"), 1);
    player.gotoAndStop(1);
    EXPECT_NE(player.getImageState("x"), nullptr);
    EXPECT_EQ(player.getCurrentFrame("x"), -1);
    // The root is stopped, so nothing steps. The sweep must not take the image state that has just
    // replaced a timeline state under the same path.
    player.update(34);
    EXPECT_NE(player.getImageState("x"), nullptr);
}

TEST_F(KavuPlayerStatesTest, ADisabledPlayerOnlyClearsItsDirtyFlag) {
    KavuPlayer player(blinkClip());
    player.gotoAndPlay(2);
    player.update(0);
    // "blink" is not in the root's frame 3, but its state stays until an update sweeps it, which a
    // disabled player does not do.
    player.gotoAndPlay(3);
    ASSERT_TRUE(player.isDisplayListDirty());
    // Needed even without an image list, as an update keeps the flag of a change that no render
    // has followed.
    player.render(); // the change has been seen
    player.enabled = false;
    player.update(100);
    EXPECT_FALSE(player.isDisplayListDirty());
    EXPECT_EQ(player.getCurrentFrame(), 3);
    EXPECT_EQ(player.getCurrentFrame("blink"), 1) << "no sweep";
    player.enabled = true;
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame(), 1);
    EXPECT_EQ(player.getCurrentFrame("blink"), -1);
}

// The pool is static and may hold states from earlier tests, so it is drained first and growth is
// counted from there. The first take from the empty pool creates 101 states and leaves 100; after
// 101 takes it is empty again, and the next take creates a second block, of which 100 stay.
TEST_F(KavuPlayerStatesTest, PoolsGrowByBlocksOf101) {
    std::vector<KavuPlayerTimelineState*> taken;
    while (KavuPlayerTimelineState::poolSize() > 0) {
        taken.push_back(KavuPlayerTimelineState::getFromPool());
    }
    size_t created = KavuPlayerTimelineState::createdCount();
    for (int i = 0; i < 101; ++i) {
        taken.push_back(KavuPlayerTimelineState::getFromPool());
    }
    EXPECT_EQ(KavuPlayerTimelineState::createdCount(), created + 101);
    EXPECT_EQ(KavuPlayerTimelineState::poolSize(), 0u);
    taken.push_back(KavuPlayerTimelineState::getFromPool());
    EXPECT_EQ(KavuPlayerTimelineState::createdCount(), created + 202);
    // Hands back the drained states as well as the new ones, hence taken.size() plus the 100 that
    // were never taken.
    for (auto* s : taken) {
        KavuPlayerTimelineState::returnToPool(s);
    }
    EXPECT_EQ(KavuPlayerTimelineState::poolSize(), taken.size() + 100);
    EXPECT_EQ(KavuPlayerTimelineState::createdCount(), created + 202);
}

TEST_F(KavuPlayerStatesTest, APooledImageStateComesBackWithoutItsOverrides) {
    TestClip c;
    int root = c.timeline(2);
    c.image(root, {1}, "bar", 0);
    KavuPlayer first(c.build(root));
    KavuPlayerImageState* bar = first.getImageState("bar");
    ASSERT_NE(bar, nullptr);
    bar->quadMod = true;
    bar->quadCorner1 = gw::Point{0.4, 0};
    bar->quadScaleX = 0.4;
    first.setVisible(false, "bar");
    first.update(0);
    first.gotoAndStop(2);
    // Sweeps the state of "bar" into the pool with its overrides and hidden flag set, which makes
    // it the next one handed out.
    first.update(0);
    ASSERT_EQ(first.getImageState("bar"), nullptr);

    TestClip d;
    int other = d.timeline(1);
    d.image(other, {1}, "icon", 3);
    KavuPlayer second(d.build(other));
    KavuPlayerImageState* icon = second.getImageState("icon");
    // Without this match the checks below could pass on a state that never had any overrides.
    ASSERT_EQ(icon, bar) << "the pool hands out the state returned last";
    EXPECT_FALSE(icon->quadMod);
    EXPECT_FALSE(icon->quadCorner1.has_value());
    EXPECT_EQ(icon->quadScaleX, 0);
    EXPECT_TRUE(icon->visible);
    EXPECT_EQ(icon->libraryID, 3);
}

TEST_F(KavuPlayerStatesTest, AListenerGotoThatDropsALaterStateDoesNotDerailTheWalk) {
    // The walk runs newest first: "y", "p.x", "p", root. y's listener turns p.x into an image, which returns
    // p.x's timeline state to the pool before the walk reaches it.
    TestClip c;
    // One timeline serves both "p.x" and "y"; each path still has a state of its own.
    int leaf = c.timeline(3);
    int p = c.timeline(2);
    c.child(p, {1}, "p.x", leaf);
    c.image(p, {2}, "p.x", 0);
    int root = c.timeline(3);
    c.child(root, {1, 2, 3}, "p", p);
    c.child(root, {1, 2, 3}, "y", leaf);
    KavuPlayer player(c.build(root));
    // The 34 ms take "y" from frame 1 to 2, so this runs in the middle of the update's walk.
    player.addFrameListener([&](const std::string&) { player.gotoAndStop(2, "p"); }, 2, "y");
    int rootReached = 0;
    player.addFrameListener([&](const std::string&) { ++rootReached; }, 2);
    player.update(34);
    // The walk has to pass over the returned state and still reach the root; breaking off there
    // would leave this at 0.
    EXPECT_EQ(rootReached, 1);
    EXPECT_NE(player.getImageState("p.x"), nullptr);
    EXPECT_EQ(player.getCurrentFrame("y"), 2);
}

} // namespace
