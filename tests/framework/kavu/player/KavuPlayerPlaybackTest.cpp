/*
 * Tests the playback of a single player by calling its update with chosen times, without the
 * shared clock. The clips come from a small builder in which nested timelines are made before the
 * timelines that hold them. Gotos move a playhead, chosen by path or id, and report whether they
 * acted. Updates gather time, step the playheads and call the listeners. At the default rate of 30
 * frames per second a frame lasts 33.3 ms, so the common update of 34 ms gives one step. What a
 * player cannot find, it ignores or answers with -1, false or an empty value.
 */
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Constructed players register with the static controller, so it is cleared on both sides of each
// test.
class KavuPlayerPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override { KavuPlayerController::reset(); }
    void TearDown() override { KavuPlayerController::reset(); }
};

// A root of 3 frames with the labels "two" (frame 2) and "three" (frames 3), and an image in frame 1.
std::shared_ptr<KavuClip> threeFrames() {
    // Frames 2 and 3 stay without layers, which is enough for tests that look at the playhead and
    // not at the picture.
    TestClip c;
    int root = c.timeline(3);
    c.image(root, {1}, "pic", 0);
    c.label(root, "two", 2);
    c.label(root, "three", 3);
    return c.build(root);
}

TEST_F(KavuPlayerPlaybackTest, GotosFollowTheChangeTestClampAndLabels) {
    // One player runs through the whole table, so each row starts from the frame, label and
    // playing state the row before it left.
    KavuPlayer player(threeFrames());
    struct Step {
        const char* what;
        std::function<bool(KavuPlayer&)> op;
        // What the goto returns: whether it moved or redid the frame. The playing state can change
        // even when this is false.
        bool acted;
        int frame;
        bool playing;
        // The last label asked for, whether or not it exists. Gotos by frame number leave it
        // alone.
        const char* label;
    };
    const std::vector<Step> steps = {
        {"beyond the last frame shows the last", [](auto& p) { return p.gotoAndStop(5); }, true, 3, false,
         ""},
        {"5 still differs from the current 3", [](auto& p) { return p.gotoAndStop(5); }, true, 3, false, ""},
        {"the current frame does not act", [](auto& p) { return p.gotoAndStop(3); }, false, 3, false, ""},
        {"but playing is set anyway", [](auto& p) { return p.gotoAndPlay(3); }, false, 3, true, ""},
        {"and stopping as well", [](auto& p) { return p.gotoAndStop(3); }, false, 3, false, ""},
        {"frame 0 is the empty slot", [](auto& p) { return p.gotoAndStop(0); }, true, 0, false, ""},
        {"an unknown label goes to 0", [](auto& p) { return p.gotoAndStopLabel("nope"); }, true, 0, false,
         "nope"},
        {"the same label again does not act", [](auto& p) { return p.gotoAndStopLabel("nope"); }, false, 0,
         false, "nope"},
        {"a label goto", [](auto& p) { return p.gotoAndStopLabel("two"); }, true, 2, false, "two"},
        {"a frame goto keeps the label", [](auto& p) { return p.gotoAndStop(1); }, true, 1, false, "two"},
        {"the last label again does not act", [](auto& p) { return p.gotoAndStopLabel("two"); }, false, 1,
         false, "two"},
        {"unless forced", [](auto& p) { return p.gotoAndStopLabel("two", "", true); }, true, 2, false, "two"},
        {"a forced frame goto acts", [](auto& p) { return p.gotoAndStop(2, "", true); }, true, 2, false,
         "two"},
        {"play from a frame", [](auto& p) { return p.gotoAndPlay(1); }, true, 1, true, "two"},
        {"a frame below 0 draws nothing", [](auto& p) { return p.gotoAndStop(-4); }, true, 0, false, "two"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.op(player), s.acted);
        EXPECT_EQ(player.getCurrentFrame(), s.frame);
        EXPECT_EQ(player.getCurrentFrameLabel(), s.label);
        // Playing shows as a step at the next update; the frame is put back afterwards.
        int before = player.getCurrentFrame();
        player.update(34);
        EXPECT_EQ(player.getCurrentFrame() != before, s.playing);
        // Forcing makes the goto act even when the frame has not changed, so the 34 ms just spent
        // do not carry over into the next row. A frame goto does not disturb the label, and the
        // line after it turns playing back on where the row expects it.
        player.gotoAndStop(s.frame, "", true);
        if (s.playing) player.gotoAndPlay(s.frame);
    }
}

TEST_F(KavuPlayerPlaybackTest, WithoutTheChangeTestEveryGotoActs) {
    KavuPlayer player(threeFrames());
    player.checkForChangeOnGoto = false;
    EXPECT_TRUE(player.gotoAndStop(1));
    EXPECT_TRUE(player.gotoAndStopLabel("two"));
    // The repeated label would be refused with the change test on, as the table above shows.
    EXPECT_TRUE(player.gotoAndStopLabel("two"));
}

TEST_F(KavuPlayerPlaybackTest, AGotoToTheCurrentFrameKeepsTheTimingUnlessForced) {
    KavuPlayer player(threeFrames());
    player.setFramerate(10);
    player.update(60);
    EXPECT_FALSE(player.gotoAndStop(1));
    // The refused stop has still halted playback, so this call is needed to make it run again. It
    // is refused too, and neither call clears the 60 ms gathered so far.
    EXPECT_FALSE(player.gotoAndPlay(1));
    player.update(50); // 110 ms since frame 1 began
    EXPECT_EQ(player.getCurrentFrame(), 2);

    player.update(60);
    // The 10 ms left over and the 60 ms added are dropped here, so the next 50 ms are not enough
    // for a step. Without the force they would add up to 120 and reach frame 3.
    EXPECT_TRUE(player.gotoAndPlay(2, "", true));
    player.update(50);
    EXPECT_EQ(player.getCurrentFrame(), 2);
}

TEST_F(KavuPlayerPlaybackTest, ASingleFrameTimelineNeverPlays) {
    TestClip c;
    int root = c.timeline(1);
    KavuPlayer player(c.build(root));
    EXPECT_FALSE(player.gotoAndPlay(1));
    // Even a forced goto, which does act, cannot make a lone frame advance.
    EXPECT_TRUE(player.gotoAndPlay(1, "", true));
    player.update(100);
    player.update(100);
    EXPECT_EQ(player.getCurrentFrame(), 1);
}

TEST_F(KavuPlayerPlaybackTest, PathsWithoutATimelineFindNothing) {
    TestClip c;
    int inner = c.timeline(2);
    int root = c.timeline(2);
    c.child(root, {1}, "inner", inner);
    c.image(root, {1}, "pic", 0);
    // This child exists in frame 2 only, so its path is known to the clip but leads to no timeline
    // while the player stands on frame 1.
    c.child(root, {2}, "later", inner);
    KavuPlayer player(c.build(root));
    // Ids index the path library from 0, so its size is already one past the last valid id.
    int lastID = static_cast<int>(player.clip()->pathLibrary.size());
    // Unknown, an image, and an element that is not in the current tree.
    for (const char* path : {"nope", "pic", "later", "inner.", "Inner"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(player.gotoAndStop(2, path));
        EXPECT_FALSE(player.gotoAndPlay(2, path));
        EXPECT_FALSE(player.gotoAndStopLabel("x", path));
        // -1 tells a missing timeline apart from frame 0, which is a real position that shows
        // nothing.
        EXPECT_EQ(player.getCurrentFrame(path), -1);
        EXPECT_EQ(player.getCurrentFrameLabel(path), "");
        EXPECT_FALSE(player.hasFrameLabel("x", path));
        // No value means there is no such timeline. One that merely shows nothing gives an empty
        // list instead.
        EXPECT_FALSE(player.getChildrenNames(path).has_value());
        // The setters have no result to check. They only need to pass over an unknown path without
        // harm.
        player.setLooping(KavuPlayer::LOOPING_NONE, path);
        player.setFramerate(1, path);
        player.addFrameListener([](const std::string&) {}, 2, path);
        player.setCompleteListener([] {}, path);
    }
    for (int id : {-1, lastID, lastID + 1, 1 << 30}) {
        EXPECT_FALSE(player.gotoAndStopByID(2, id));
        EXPECT_FALSE(player.gotoAndPlayByID(2, id));
    }
    EXPECT_EQ(player.getPathID("nope"), -1);
    EXPECT_EQ(player.getPathID("inner"), 0);
    EXPECT_TRUE(player.gotoAndStopByID(2, player.getPathID("inner")));
    EXPECT_EQ(player.getCurrentFrame("inner"), 2);
}

// Each row feeds its updates to a fresh player and lists the frame after each one. A step needs
// more than one frame's time and uses up just that much. At 25 frames per second a frame lasts 40
// ms: 100 steps to 2 and leaves 60, an update of 0 steps to 3 and leaves 20, the next 0 does
// nothing, and 20.5 makes 40.5 and steps to 4. A rate of 0 or below stands still.
TEST_F(KavuPlayerPlaybackTest, FrameRatesStepAtMostOneFramePerUpdate) {
    struct Row {
        int framerate;
        std::vector<double> updates;
        std::vector<int> frames;
    };
    const std::vector<Row> rows = {
        {10, {100, 1, 99, 1}, {1, 2, 2, 3}},   // strictly longer than a frame
        {25, {100, 0, 0, 20.5}, {2, 3, 3, 4}}, // the rest waits for the following updates
        {30, {33, 0.5, 33, 0.5}, {1, 2, 2, 3}}, {0, {100, 100, 100}, {1, 1, 1}}, {-5, {100, 100}, {1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.framerate);
        TestClip c;
        // Nine frames keep these runs away from the end, so looping plays no part.
        int root = c.timeline(9);
        KavuPlayer player(c.build(root));
        player.setFramerate(row.framerate);
        for (size_t i = 0; i < row.updates.size(); ++i) {
            player.update(row.updates[i]);
            EXPECT_EQ(player.getCurrentFrame(), row.frames[i]) << "after update " << i;
        }
    }
}

TEST_F(KavuPlayerPlaybackTest, LoopingModesAtTheLastFrame) {
    struct Row {
        int mode;
        int frameAfter;
        bool playingAfter;
    };
    for (Row row : {Row{KavuPlayer::LOOPING_LOOP, 1, true}, Row{KavuPlayer::LOOPING_RESET, 1, false},
                    Row{KavuPlayer::LOOPING_NONE, 3, false}}) {
        SCOPED_TRACE(row.mode);
        KavuPlayer player(threeFrames());
        int completions = 0;
        player.setLooping(row.mode);
        player.setCompleteListener([&] { ++completions; });
        // Starting on the last frame makes the very next step run past the end.
        player.gotoAndPlay(3);
        player.update(34);
        EXPECT_EQ(player.getCurrentFrame(), row.frameAfter);
        EXPECT_EQ(completions, 1);
        for (int i = 0; i < 6; ++i) {
            player.update(34);
        }
        // The looping player goes 2, 3, 1, 2, 3, 1 and passes the end twice more, which makes 3.
        // In the other two modes playback has stopped, so the count stays at 1.
        EXPECT_EQ(completions, row.playingAfter ? 3 : 1);
        EXPECT_EQ(player.getCurrentFrame(), row.playingAfter ? 1 : row.frameAfter);
    }
}

// Registrations belong to one frame of one timeline and are used up by the first call. The
// sequence reaches frame 2 three times and frame 1 twice, yet each is heard once, and the listener
// is given the path it was registered for.
TEST_F(KavuPlayerPlaybackTest, FrameListenersFireOnceWhenPlaybackReachesTheirFrame) {
    TestClip c;
    int inner = c.timeline(3);
    int root = c.timeline(1);
    c.child(root, {1}, "inner", inner);
    KavuPlayer player(c.build(root));
    std::vector<std::string> heard;
    player.addFrameListener([&](const std::string& path) { heard.push_back("2:" + path); }, 2, "inner");
    player.addFrameListener([&](const std::string& path) { heard.push_back("1:" + path); }, 1, "inner");
    player.gotoAndStop(2, "inner");
    player.gotoAndPlay(1, "inner");
    EXPECT_TRUE(heard.empty()) << "gotos never call frame listeners";
    for (int i = 0; i < 7; ++i) {
        player.update(34); // 2, 3, 1 (wrap), 2, 3, 1, 2
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"2:inner", "1:inner"}));

    // A replaced listener is the only one called; null removes it.
    int first = 0, second = 0;
    player.addFrameListener([&](const std::string&) { ++first; }, 3, "inner");
    player.addFrameListener([&](const std::string&) { ++second; }, 3, "inner");
    player.addFrameListener([&](const std::string&) { ++first; }, 1, "inner");
    player.addFrameListener(nullptr, 1, "inner");
    // Playback stands on frame 2 here, so these updates reach 3, 1 and 2 and pass both frames that
    // were registered again.
    for (int i = 0; i < 3; ++i) {
        player.update(34);
    }
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(KavuPlayerPlaybackTest, AListenerThatJumpsLosesOnlyItsOwnRegistration) {
    KavuPlayer player(threeFrames());
    std::vector<int> heard;
    player.addFrameListener(
        [&](const std::string&) {
            heard.push_back(2);
            // The jump lands on frame 3 without calling its listener, since gotos never do. That
            // registration stays until playback walks from 2 to 3 below.
            player.gotoAndStop(3);
        },
        2);
    player.addFrameListener([&](const std::string&) { heard.push_back(3); }, 3);
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame(), 3);
    player.gotoAndPlay(2);
    player.update(34);
    EXPECT_EQ(heard, (std::vector<int>{2, 3}));

    // The frame's entry is emptied after its listener returns, so one that registers again for its own frame
    // is not called again; one it registers for another frame stays.
    int rearmed = 0, other = 0;
    // The function has to hold itself by reference in order to register itself again, which needs
    // a named std::function rather than a plain lambda.
    std::function<void(const std::string&)> again = [&](const std::string&) {
        ++rearmed;
        player.addFrameListener(again, 1);
        player.addFrameListener([&](const std::string&) { ++other; }, 2);
    };
    player.addFrameListener(again, 1);
    player.gotoAndPlay(3);
    for (int i = 0; i < 6; ++i) {
        player.update(34); // 1 (wrap), 2, 3, 1, 2, 3
    }
    // Frame 1 is reached a second time in the fourth update, and by then both its old and its new
    // registration are gone.
    EXPECT_EQ(rearmed, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(KavuPlayerPlaybackTest, AfterACompletionListenerJumpsTheReachedFramesListenerIsCalled) {
    struct Row {
        int mode;
        // The frame that playback itself arrives at, before the completion listener moves it away:
        // 1 when it wraps or resets, 3 when it stays at the end.
        int reached;
    };
    for (Row row : {Row{KavuPlayer::LOOPING_LOOP, 1}, Row{KavuPlayer::LOOPING_RESET, 1},
                    Row{KavuPlayer::LOOPING_NONE, 3}}) {
        SCOPED_TRACE(row.mode);
        KavuPlayer player(threeFrames());
        player.setLooping(row.mode);
        std::vector<int> heard;
        for (int frame : {1, 2, 3}) {
            // The frame number is captured by value, because the loop variable is gone by the time
            // the listener runs.
            player.addFrameListener([&heard, frame](const std::string&) { heard.push_back(frame); }, frame);
        }
        player.setCompleteListener([&] { player.gotoAndPlay(2); });
        player.gotoAndPlay(3);
        player.update(34); // past the end: the completion listener sends playback to frame 2
        // The reached frame was fixed before the completion listener jumped, so its listener is
        // called although the playhead already stands on 2. The goto to 2 calls nothing.
        EXPECT_EQ(heard, std::vector<int>{row.reached});
        EXPECT_EQ(player.getCurrentFrame(), 2);
        // The goto target's listener stayed registered for when playback reaches its frame.
        player.setCompleteListener(nullptr);
        player.gotoAndPlay(1);
        player.update(34);
        EXPECT_EQ(heard, (std::vector<int>{row.reached, 2}));
    }
}

// Unlike a frame listener, a completion listener stays registered after it was called. The 7
// updates pass the end at the 1st, 4th and 7th: the first listener hears one, and its replacement
// hears the other two.
TEST_F(KavuPlayerPlaybackTest, ACompleteListenerMayReplaceItself) {
    KavuPlayer player(threeFrames());
    std::vector<std::string> heard;
    player.setCompleteListener([&] {
        heard.push_back("first");
        player.setCompleteListener([&] { heard.push_back("second"); });
    });
    player.gotoAndPlay(3);
    for (int i = 0; i < 7; ++i) {
        player.update(34);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(KavuPlayerPlaybackTest, NestedTimelinesKeepTheirOwnPlayheadsAndTheRootStepsLast) {
    TestClip c;
    int inner = c.timeline(4);
    int root = c.timeline(2);
    c.child(root, {1, 2}, "inner", inner);
    KavuPlayer player(c.build(root));
    // At 15 frames per second an inner frame lasts 66.7 ms, twice as long as one of the root's.
    player.setFramerate(15, "inner");
    std::vector<std::string> order;
    player.addFrameListener([&](const std::string&) { order.push_back("root"); }, 2);
    player.addFrameListener([&](const std::string&) { order.push_back("inner"); }, 2, "inner");
    // 70 ms is enough for both to step once: the inner timeline keeps 3.3 ms and the root 36.7 ms.
    player.update(70);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "root"}));
    // The root now has 70.7 ms and wraps from 2 to 1, while the inner timeline has only 37.3 ms
    // and stays on frame 2.
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame(), 1);
    EXPECT_EQ(player.getCurrentFrame("inner"), 2)
        << "the inner timeline keeps its own rate across the root's wrap";
    player.gotoAndStop(3, "inner");
    player.gotoAndStop(2);
    // The child is present in both root frames, so it lives on through the goto and keeps its
    // place.
    EXPECT_EQ(player.getCurrentFrame("inner"), 3);
}

TEST_F(KavuPlayerPlaybackTest, ChildrenNamesOfTheCurrentFrame) {
    TestClip c;
    int face = c.timeline(1);
    c.image(face, {1}, "inner.face.eye", 1);
    int inner = c.timeline(2);
    c.child(inner, {1}, "inner.face", face);
    c.image(inner, {1}, "inner.instance7", 2);
    c.image(inner, {1}, "inner.mouth", 3);
    // Leaves slot 2 of this timeline empty, which is a different case from the root's second
    // frame, where a frame exists but holds no layers.
    c.skip(inner, 2);
    int root = c.timeline(2);
    c.image(root, {1}, "back", 0);
    c.child(root, {1}, "inner", inner);
    c.image(root, {1}, "instance2", 0);
    KavuPlayer player(c.build(root));
    using Names = std::vector<std::string>;
    EXPECT_EQ(player.getChildrenNames(""), (Names{"back", "inner"}));
    // Names below a nested timeline keep their leading dot, so a parent's path and a child's name
    // join directly into a full path. Names of the instance kind are left out, and the rest keep
    // their layer order.
    EXPECT_EQ(player.getChildrenNames("inner"), (Names{".face", ".mouth"}));
    EXPECT_EQ(player.getChildrenNames("inner.face"), (Names{".eye"}));
    player.gotoAndStop(2, "inner");
    EXPECT_EQ(player.getChildrenNames("inner"), Names{}) << "an empty frame slot";
    player.gotoAndStop(2);
    EXPECT_EQ(player.getChildrenNames(""), Names{}) << "a frame without layers";
}

TEST_F(KavuPlayerPlaybackTest, StopAllStopsEveryTimelineAndNewcomersStartAsUsual) {
    TestClip c;
    int inner = c.timeline(3);
    int root = c.timeline(3);
    // All three children share one timeline definition, but each has its own playhead.
    c.child(root, {1}, "a", inner);
    c.child(root, {1}, "instance1", inner);
    c.child(root, {2}, "b", inner);
    KavuPlayer player(c.build(root));
    player.update(20);
    player.stopAll();
    // The two updates add up to 40 ms, which would have been a step had playback gone on.
    player.update(20);
    EXPECT_EQ(player.getCurrentFrame(), 1);
    EXPECT_EQ(player.getCurrentFrame("a"), 1);
    // This brings in b, which was not there when everything was stopped. It starts on frame 1 and
    // plays, so 34 ms take it to frame 2.
    player.gotoAndStop(2);
    player.update(34);
    EXPECT_EQ(player.getCurrentFrame("b"), 2);
}

TEST_F(KavuPlayerPlaybackTest, TheFirstPlayerStoresTheHighestPathIDInTheSharedClip) {
    TestClip c;
    int inner = c.timeline(1);
    c.image(inner, {1}, "a.instance1", 0);
    c.image(inner, {1}, "a.instance2", 0);
    c.image(inner, {1}, "a.instance3", 0);
    c.image(inner, {1}, "a.instance4", 0);
    int root = c.timeline(1);
    c.child(root, {1}, "a", inner);
    auto clip = c.build(root);
    ASSERT_EQ(clip->maxNonRef, -1);
    KavuPlayer first(clip);
    // The four unnamed layers are numbered 0 to 3 among themselves, so the highest is 3. The -1
    // from before means it has not been worked out yet.
    EXPECT_EQ(clip->maxNonRef, 3);
    // A value that does not fit the clip shows whether it is read or computed: working it out
    // again would bring back 3.
    clip->maxNonRef = 7; // a later player takes the stored value
    KavuPlayer second(clip);
    EXPECT_EQ(clip->maxNonRef, 7);
}

TEST_F(KavuPlayerPlaybackTest, ADamagedClipPlaysNothingAndSaysSoOnce) {
    TestClip c;
    int root = c.timeline(2);
    // Building the tree for such a clip would never come to an end, so the constructor has to
    // notice the loop.
    c.child(root, {1}, "self", root); // a timeline inside itself
    auto clip = c.build(root);
    // The capture must be in place first, because the message is written while the player is being
    // constructed.
    gw::LogCapture log;
    KavuPlayer player(clip);
    // This has to stop the test if it fails, since the next line reads the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("[KavuPlayer.KavuPlayer]"), std::string::npos);
    // The player can still be used after the failure: gotos are refused, update and render do
    // nothing, and the root's frame reads -1 like that of any missing timeline.
    EXPECT_FALSE(player.gotoAndStop(2));
    player.update(100);
    player.render();
    EXPECT_EQ(player.getCurrentFrame(), -1);
}

} // namespace
