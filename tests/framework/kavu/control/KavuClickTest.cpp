/*
 * Feeds pointer events to a KavuClick set and checks which frame the buttons show, which callbacks
 * run and which area is selected. Input and result are two steps: dispatch moves the pointer and
 * sends the event, and the set's next update turns it into frames and calls. Unless a test assigns
 * others, frame 1 is off, 2 is over and 3 is down. Settings and managers are static, so the
 * fixture resets them before and after each test.
 */
#include "framework/kavu/control/KavuClick.h"
#include "framework/control/MouseControlManager.h"
#include "framework/kavu/KavuTestClips.h"
#include "framework/kavu/player/KavuPlayer.h"
#include "framework/kavu/player/KavuPlayerController.h"
#include "framework/screens/FrameTime.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/MeshBatch.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A player with three buttons, a, b and c, that share one timeline of 6 frames, enough for the
// three default states and for the other frames a test assigns.
class KavuClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        KavuPlayerController::reset();
        KavuClick::reset();
        MouseControlManager::reset();
        MouseControlManager::init(&stage);
        MouseControlManager::mouseEnabled = true;
        TestClip c;
        int button = c.timeline(6);
        int root = c.timeline(1);
        for (const char* name : {"a", "b", "c"}) {
            c.child(root, {1}, name, button);
        }
        player = std::make_unique<KavuPlayer>(c.build(root));
        // The batch sits at (100, 0) on the stage: areas are in its space.
        player->graphic->setX(100);
        set = std::make_unique<KavuClick>(player.get(), &stage);
    }
    void TearDown() override {
        // The set was given a raw pointer to the player, so it goes first.
        set.reset();
        player.reset();
        MouseControlManager::reset();
        KavuClick::reset();
        KavuPlayerController::reset();
        gw::Clock::useManual(false);
        FrameTime::reset();
    }

    // Pointer events at a point of the player's space.
    void dispatch(gw::EventChannel<gw::PointerEvent>& channel, double x, double y) {
        // The player's graphic sits at x = 100, so (10, 10) here is (110, 10) on the stage. The
        // position is stored before the event goes out, so a listener that asks for it finds the
        // new one.
        gw::GpuLayer::setMousePosition({x + 100, y});
        gw::PointerEvent e;
        e.stageX = static_cast<float>(x + 100);
        e.stageY = static_cast<float>(y);
        channel.dispatch(e);
    }
    void move(double x, double y) { dispatch(stage.mouseMove, x, y); }
    void press(double x, double y) { dispatch(stage.mouseDown, x, y); }
    void release(double x, double y) { dispatch(stage.mouseUp, x, y); }
    int frame(const char* path) { return player->getCurrentFrame(path); }

    // Area "a" covers (0, 0) to (40, 20); "b" (50, 0) to (90, 20).
    void addAB() {
        set->addArea(
            "a", [this](const std::string& p) { clicks.push_back(p); }, 0, 0, 40, 20);
        set->addArea(
            "b", [this](const std::string& p) { clicks.push_back(p); }, 50, 0, 40, 20);
    }

    gw::Stage stage;
    std::unique_ptr<KavuPlayer> player;
    std::unique_ptr<KavuClick> set;
    std::vector<std::string> clicks;
};

// One row of a table: the input before an update and what must hold after it. The click count is
// the running total, not the number made in this step.
struct Step {
    const char* what;
    std::function<void()> input;
    int frameA;
    int clicks;
};

// State carries over from row to row, so their order matters. The frame comes through a function
// and the clicks by reference because both are read afresh after each update.
void run(const std::vector<Step>& steps, KavuClick& set, const std::function<int()>& frameA,
         const std::vector<std::string>& clicks) {
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.input();
        set.update();
        EXPECT_EQ(frameA(), s.frameA);
        EXPECT_EQ(static_cast<int>(clicks.size()), s.clicks);
    }
}

// A press is remembered while the pointer is off the area, so sliding back shows the down frame
// and the release still clicks. A tap that begins and ends between two updates clicks too, though
// no update ends on the down frame.
TEST_F(KavuClickTest, MouseModeHoversPressesAndClicks) {
    addAB();
    EXPECT_EQ(frame("a"), 1);
    run(
        {
            {"hover", [&] { move(10, 10); }, 2, 0},
            {"press", [&] { press(10, 10); }, 3, 0},
            {"slide out while held", [&] { move(45, 10); }, 1, 0},
            {"slide back", [&] { move(20, 10); }, 3, 0},
            {"release over it: a click, then over", [&] { release(20, 10); }, 2, 1},
            {"stay", [] {}, 2, 1},
            {"leave", [&] { move(200, 10); }, 1, 1},
            {"a quick tap between two updates", [&] { move(5, 5), press(5, 5), release(5, 5); }, 2, 2},
            {"a release with no press", [&] { release(5, 5); }, 2, 2},
        },
        *set, [&] { return frame("a"); }, clicks);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a"}));
}

TEST_F(KavuClickTest, TouchModeHasNoHoverAndEndsOff) {
    KavuClick::touchMode = true;
    addAB();
    std::vector<int> framesAtClick;
    // Replaces the first callback of a, so clicks stays empty and the table expects 0 throughout.
    // The new one records the frame seen from inside the call: still 3, even for the tap that no
    // update saw held, and 1 once the update is over.
    set->addArea(
        "a", [&](const std::string&) { framesAtClick.push_back(frame("a")); }, 0, 0, 40, 20);
    run(
        {
            {"a finger over it without a press", [&] { move(10, 10); }, 1, 0},
            {"touch down", [&] { press(10, 10); }, 3, 0},
            {"lift: the click leaves it off", [&] { release(10, 10); }, 1, 0},
            {"a tap between two updates", [&] { press(12, 12), release(12, 12); }, 1, 0},
        },
        *set, [&] { return frame("a"); }, clicks);
    EXPECT_EQ(framesAtClick, (std::vector<int>{3, 3}));
}

TEST_F(KavuClickTest, OnlyATapOfTheFrameJustGoneClicksWithoutBeingSeenHeld) {
    gw::Clock::useManual(true);
    gw::Clock::reset();
    gw::Clock::advance(5000);
    FrameTime::reset();
    // The main loop: events are pumped, then the frame clock moves on, then the screen updates.
    auto nextFrame = [] {
        gw::Clock::advance(16);
        FrameTime::update();
    };
    struct Row {
        const char* what;
        std::function<void()> input;
        int clicks;
    };
    // Each row is followed by a single update. A tap counts if it fell in the frame that has just
    // gone: two frames later it is too old, and a press and release in different frames are not a
    // tap.
    const std::vector<Row> rows = {
        {"pressed and released in one pump", [&] { press(10, 10), release(10, 10), nextFrame(); }, 1},
        {"held over a frame this set skipped",
         [&] { press(10, 10), nextFrame(), release(10, 10), nextFrame(); }, 0},
        {"a tap while this set was skipped",
         [&] { press(10, 10), release(10, 10), nextFrame(), nextFrame(); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        clicks.clear();
        // A new set per row, so no press is carried over. The first update then puts a in the over
        // state with nothing held.
        set = std::make_unique<KavuClick>(player.get(), &stage);
        addAB();
        move(10, 10);
        nextFrame();
        set->update();
        row.input();
        set->update();
        EXPECT_EQ(static_cast<int>(clicks.size()), row.clicks);
        EXPECT_EQ(frame("a"), 2) << "over again in every case";
    }
}

TEST_F(KavuClickTest, AReleaseElsewhereIsNoClickAndDisablingCancelsAPress) {
    addAB();
    std::vector<std::string> drags;
    set->addArea(
        "b", [&](const std::string& p) { clicks.push_back(p); }, 50, 0, 40, 20, 0, 1, 0,
        [&](const std::string& p) { drags.push_back(p); });
    // The press belongs to a, so the release over b is no click for either, though b shows itself
    // held in between.
    press(10, 10);
    set->update();
    move(60, 10);
    set->update();
    EXPECT_EQ(frame("b"), 3) << "held over another area, it shows down";
    EXPECT_EQ(drags, (std::vector<std::string>{"b"})) << "and is dragged when the pointer moves";
    release(60, 10);
    set->update();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(frame("b"), 2);

    press(10, 10);
    set->update();
    set->setEnabled("a", false);
    EXPECT_EQ(frame("a"), 1) << "setEnabled shows the off frame";
    set->update();
    // Enabling the area again does not revive the press: the release finds the pointer merely over
    // it.
    set->setEnabled("a", true);
    release(10, 10);
    set->update();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(frame("a"), 2);
}

TEST_F(KavuClickTest, DragIsCalledOnThePressAndOnEveryMoveWhileHeld) {
    int drags = 0;
    set->addArea("a", nullptr, 0, 0, 40, 20, 0, 1, 0, [&](const std::string&) { ++drags; });
    move(5, 5);
    press(5, 5);
    set->update();
    EXPECT_EQ(drags, 2) << "the press edge, and the movement in the same update";
    set->update();
    EXPECT_EQ(drags, 2);
    move(6, 6);
    set->update();
    EXPECT_EQ(drags, 3);
    release(6, 6);
    set->update();
    EXPECT_EQ(frame("a"), 2) << "an area without a click callback changes state as usual";
}

// The centres are a (20, 10), b (40, 10) and c (50, 50). From (35, 10) they are 15, 5 and about 43
// away, so b wins; from (30, 10) a and b are both 10 away and the order of the list decides.
TEST_F(KavuClickTest, TheNearestCentreWinsAndTheLaterAreaWinsATie) {
    set->addArea("a", nullptr, 0, 0, 40, 20, 0, 1, 1);
    set->addArea("b", nullptr, 20, 0, 40, 20, 0, 1, 2);
    set->addArea("c", nullptr, 0, 0, 100, 100, 0, 1, 3);
    move(35, 10);
    set->update();
    EXPECT_EQ(set->getSelectionID(), 2) << "b's centre is nearer";
    move(30, 10); // as far from a's centre as from b's
    set->update();
    EXPECT_EQ(set->getSelectionID(), 2);
    EXPECT_EQ(frame("a"), 1);
    EXPECT_EQ(frame("b"), 2);
    set->addArea("a", nullptr, 0, 0, 40, 20, 0, 1, 1); // to the end of the list
    set->update();
    EXPECT_EQ(set->getSelectionID(), 1);
    EXPECT_EQ(frame("b"), 1);

    // With this off, distance no longer counts. The list is now b, c, a and all three contain the
    // point, so a is selected.
    set->onlyOverOne = false;
    set->update();
    EXPECT_EQ(set->getSelectionID(), 1) << "the last hit area in the list";
    move(500, 500);
    set->update();
    EXPECT_EQ(set->getSelectionID(), 0) << "over no area";
    move(35, 10);
    set->update();
    set->soloEnabled = false;
    move(500, 500);
    set->update();
    EXPECT_EQ(set->getSelectionID(), 1) << "an update that returned early changes nothing";
}

TEST_F(KavuClickTest, EdgesMarginsAndTurnedAreas) {
    struct Row {
        // The scale applies to x and y as well as to w and h, r is in degrees, and padding moves
        // the edges outwards.
        double x, y, w, h, r, scale, padding;
        gw::Point p;
        bool inside;
    };
    const std::vector<Row> rows = {
        {0, 0, 40, 20, 0, 1, 0, {40, 20}, true}, // the corner is inside
        {0, 0, 40, 20, 0, 1, 0, {40.01, 10}, false},
        {0, 0, 40, 20, 0, 1, 5, {45, -5}, true}, // on the margin's edge
        {0, 0, 40, 20, 0, 1, 5, {45.01, 0}, false},
        {10, 10, 20, 10, 0, 2, 0, {55, 35}, true}, // scaled: (20, 20) to (60, 40)
        {10, 10, 20, 10, 0, 2, 0, {15, 15}, false},
        {0, 0, 20, 10, 90, 1, 0, {-5, 15}, true}, // turned clockwise about its corner: x -10..0, y 0..20
        {0, 0, 20, 10, 90, 1, 0, {5, 5}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.p.x << "," << row.p.y << " padding " << row.padding);
        KavuClick::paddingH = KavuClick::paddingV = row.padding;
        set->addArea("a", nullptr, row.x, row.y, row.w, row.h, row.r, row.scale, 7);
        move(row.p.x, row.p.y);
        set->update();
        EXPECT_EQ(set->getSelectionID() == 7, row.inside);
    }
}

TEST_F(KavuClickTest, ThePointerWrapsThenTakesTheOffsets) {
    set->wrapX = 100;
    set->offsetY = 3;
    // -30 + 100 gives 70 and 250 - 200 gives 50, while both ends, 0 and 100, stay as they are. No
    // wrap is set for y, so only the offset acts: 1 + 3 = 4.
    for (auto [x, expected] :
         std::vector<std::pair<double, double>>{{-30, 70}, {250, 50}, {100, 100}, {0, 0}}) {
        move(x, 1);
        set->update();
        EXPECT_EQ(set->mouse().x, expected) << x;
        EXPECT_EQ(set->mouse().y, 4);
    }
}

TEST_F(KavuClickTest, APointerManyPeriodsAwayWrapsInOneStep) {
    // Under a tiny scale the pointer lies a million periods out; adding or taking off the period once per
    // period would also drift far from the true remainder.
    const double scale = 1.0 / (1 << 20);
    player->graphic->setScale(scale);
    set->wrapX = set->wrapY = 0.1;
    // Both signs end on 0.05, as the negative remainder of -0.05 gets one period of 0.1 added.
    for (double local : {1e6 + 0.05, -(1e6 + 0.05)}) {
        // The event's float coordinates are too coarse here: near 100 they step by 2^-17 of a
        // stage pixel, which is 8 units in the player's space. The result has to come from the
        // position given to GpuLayer.
        move(local * scale, local * scale);
        set->update();
        EXPECT_NEAR(set->mouse().x, 0.05, 1e-6) << local;
        EXPECT_NEAR(set->mouse().y, 0.05, 1e-6) << local;
    }
}

TEST_F(KavuClickTest, AnAbsorbingSetSwallowsPressesOnItsAreas) {
    addAB();
    set->setEnabled("b", false);
    set->absorbsMouseEvent = true;
    int heard = 0;
    // Connected after the set's own listener, so it hears only the presses the set lets through.
    gw::ScopedConnection later = stage.mouseDown.add([&](gw::PointerEvent&) { ++heard; });
    press(10, 10); // no update runs in between
    release(10, 10);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(set->mouse().x, 10) << "the press wrote the pointer";
    press(60, 10); // a disabled area absorbs nothing
    press(300, 10);
    EXPECT_EQ(heard, 2);
    KavuClick::enabled = false;
    press(10, 10);
    EXPECT_EQ(heard, 2) << "the class-wide switch does not stop the swallowing";
}

TEST_F(KavuClickTest, NothingHappensWhileTheMouseIsNotInUse) {
    addAB();
    move(10, 10);
    MouseControlManager::onUseKeyboard();
    ASSERT_FALSE(MouseControlManager::mouseActive());
    set->update();
    EXPECT_EQ(frame("a"), 1);
    press(10, 10); // mouse use again
    set->update();
    EXPECT_EQ(frame("a"), 3) << "the flags waited";
}

TEST_F(KavuClickTest, FramesSetLaterShowAtTheNextChange) {
    addAB();
    set->setDownFrame("a", 5);
    set->setOverFrame("a", 4);
    // A path with no area is ignored, as is the second removal of the same area further down.
    set->setOffFrame("nope", 6);
    move(10, 10);
    set->update();
    EXPECT_EQ(frame("a"), 4);
    press(10, 10);
    set->update();
    EXPECT_EQ(frame("a"), 5);
    set->removeArea("a");
    set->removeArea("a");
    release(10, 10);
    set->update();
    EXPECT_EQ(frame("a"), 5) << "a removed area changes no frame";
    EXPECT_TRUE(clicks.empty());
}

// Callbacks run from inside update, so the set must cope with its list changing and even with its
// own destruction: once a callback returns, update may not touch a member without knowing that the
// set still exists.
TEST_F(KavuClickTest, ACallbackMayRemoveItsAreaOrDestroyTheSet) {
    set->addArea(
        "a", [&](const std::string& p) { set->removeArea(p); }, 0, 0, 40, 20);
    set->addArea(
        "b",
        [&](const std::string&) {
            set->destroy();
            set.reset();
        },
        50, 0, 40, 20);
    press(10, 10), release(10, 10);
    set->update();
    move(60, 10), press(60, 10), release(60, 10);
    set->update();
    EXPECT_EQ(set, nullptr);
    // A listener left on the stage would now run on a destroyed set.
    press(60, 10); // the listeners are gone
}

// With no player there is no offset of 100 to take off: areas and mouse() are in stage
// coordinates, and no frame changes.
TEST_F(KavuClickTest, WithoutAPlayerTheSetWorksOnTheStage) {
    KavuClick bare(nullptr, &stage);
    int clicked = 0;
    bare.addArea(
        "a", [&](const std::string&) { ++clicked; }, 100, 0, 40, 20);
    move(10, 10); // stage (110, 10)
    press(10, 10);
    bare.update();
    release(10, 10);
    bare.update();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(bare.mouse().x, 110);
    EXPECT_EQ(frame("a"), 1);
}

} // namespace
