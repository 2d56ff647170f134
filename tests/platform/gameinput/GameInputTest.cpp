/*
 * Checks how pad input becomes named control values and then action reports. A FakeGamepad changes
 * buttons and axes, GameInput tracks the devices by index, and a GameInputBinding turns changes of
 * bound controls into valueChanged reports that the fixture records. GameInput is used through
 * static calls, so its state outlives a test and is reset after each one. The last test leaves
 * pads aside and feeds key events to a Stage instead.
 */
#include "platform/gameinput/GameInput.h"
#include "platform/gameinput/FakeGamepad.h"
#include "platform/gameinput/GameInputBinding.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace gw;

class GameInputLayer : public ::testing::Test {
protected:
    void TearDown() override { GameInput::reset(); }

    using Report = std::tuple<std::string, double, int>;
    std::vector<Report> reports;
    // Filled in step with reports, so changes[i] belongs to reports[i] as long as a test clears
    // both together.
    std::vector<uint64_t> changes;
    void listen(GameInputBinding& b) {
        b.valueChanged.add([this](const std::string& a, double v, int i, uint64_t change) {
            reports.emplace_back(a, v, i);
            changes.push_back(change);
        });
    }
};

TEST_F(GameInputLayer, MetaButtonsAreNamedAfterTheFamily) {
    struct Case {
        GamepadFamily family;
        GamepadButton button;
        std::string_view id;
    };
    // The same button can have another name on another family, and one name can belong to
    // different buttons: meta_share is Misc on Xbox but Back on PS4. There Misc gives an empty id.
    const Case cases[] = {
        {GamepadFamily::Xbox, GamepadButton::Back, "meta_back"},
        {GamepadFamily::Xbox, GamepadButton::Start, "meta_start"},
        {GamepadFamily::Xbox, GamepadButton::Misc, "meta_share"},
        {GamepadFamily::PS3, GamepadButton::Back, "meta_select"},
        {GamepadFamily::PS3, GamepadButton::Start, "meta_start"},
        {GamepadFamily::PS4, GamepadButton::Back, "meta_share"},
        {GamepadFamily::PS4, GamepadButton::Start, "meta_options"},
        {GamepadFamily::PS4, GamepadButton::Touchpad, "meta_trackpad"},
        {GamepadFamily::PS4, GamepadButton::Misc, ""},
        {GamepadFamily::Generic, GamepadButton::Back, "meta_select"},
        {GamepadFamily::Generic, GamepadButton::Guide, "meta_menu"},
        {GamepadFamily::Generic, GamepadButton::A, "action_down"},
        {GamepadFamily::PS4, GamepadButton::X, "action_left"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controlId(c.family, c.button), c.id)
            << familyKind(c.family) << " " << static_cast<int>(c.button);
    }
}

TEST_F(GameInputLayer, FakePadReportsOnlyItsBoundControlsAsActionValues) {
    FakeGamepad pad(GamepadFamily::PS4, "Pad");
    EXPECT_EQ(GameInput::kind(0), "linux/ps4");
    GameInputBinding b;
    listen(b);
    b.bind("possess", "action_down", 0);
    b.bind("moveX", "stick_left_x", 0);

    pad.press(GamepadButton::A);
    pad.press(GamepadButton::B); // not bound
    pad.setAxis(GamepadAxis::LeftX, -0.5);
    pad.setAxis(GamepadAxis::LeftX, -0.5); // no change, no report
    pad.release(GamepadButton::A);
    pad.setAxis(GamepadAxis::LeftX, 0.05); // a tremor near rest reads as rest
    // 0.08 also reads as 0, which is what 0.05 already reported, so no fifth report follows.
    pad.setAxis(GamepadAxis::LeftX, 0.08);
    EXPECT_EQ(reports, (std::vector<Report>{
                           {"possess", 1, 0}, {"moveX", -0.5, 0}, {"possess", 0, 0}, {"moveX", 0, 0}}));
}

TEST_F(GameInputLayer, AnActionFedByTwoControlsStaysOnWhileEitherIsHeld) {
    FakeGamepad pad;
    GameInputBinding b;
    listen(b);
    b.bind("up", "dpad_up", 0);
    b.bind("up", "action_up", 0);

    pad.press(GamepadButton::DpadUp);
    pad.press(GamepadButton::Y);
    // Y is still held, so the action stays 1, yet the change of control is reported all the same.
    // Only the last release brings 0.
    pad.release(GamepadButton::DpadUp);
    pad.release(GamepadButton::Y);
    EXPECT_EQ(reports, (std::vector<Report>{{"up", 1, 0}, {"up", 1, 0}, {"up", 1, 0}, {"up", 0, 0}}));

    // One control under two actions: two reports of one change.
    reports.clear();
    changes.clear();
    b.bind("next", "action_down", 0);
    b.bind("possess", "action_down", 0);
    pad.press(GamepadButton::A);
    pad.release(GamepadButton::A);
    EXPECT_EQ(reports,
              (std::vector<Report>{{"next", 1, 0}, {"possess", 1, 0}, {"next", 0, 0}, {"possess", 0, 0}}));
    ASSERT_EQ(changes.size(), 4u);
    // The change number tells a listener that two reports come from one control event: the press
    // shares one number, the release has another.
    EXPECT_EQ(changes[0], changes[1]);
    EXPECT_NE(changes[1], changes[2]);
    EXPECT_EQ(changes[2], changes[3]);
}

TEST_F(GameInputLayer, BindingsFollowTheDeviceIndexAsPadsComeAndGo) {
    // On the heap so that the test can destroy it midway; the local pad declared next starts at
    // index 1 and then moves to 0.
    auto first = std::make_unique<FakeGamepad>(GamepadFamily::Xbox);
    FakeGamepad second(std::nullopt);
    EXPECT_FALSE(GameInput::kind(1)); // a device of no known family has no kind
    GameInputBinding b;
    listen(b);
    b.bind("next", "action_down", 0);

    second.press(GamepadButton::A); // index 1 is not bound
    EXPECT_TRUE(reports.empty());

    first->press(GamepadButton::A);
    first.reset(); // pulled out while held: released first, then gone; the second pad takes index 0, held
    EXPECT_EQ(reports, (std::vector<Report>{{"next", 1, 0}, {"next", 0, 0}, {"next", 1, 0}}));
    ASSERT_EQ(GameInput::numDevices(), 1u);

    reports.clear();
    second.release(GamepadButton::A); // now the first device
    EXPECT_EQ(reports, (std::vector<Report>{{"next", 0, 0}}));
}

TEST_F(GameInputLayer, EachIndexReportsWhatDiffersWhenThePadsBehindMoveUp) {
    auto first = std::make_unique<FakeGamepad>();
    FakeGamepad second, third;
    // Held before the pull: action_left at index 0; action_down and stick_left_x 0.5 at index 1;
    // action_down and action_right at index 2.
    first->press(GamepadButton::X);
    second.press(GamepadButton::A);
    second.setAxis(GamepadAxis::LeftX, 0.5);
    third.press(GamepadButton::A);
    third.press(GamepadButton::B);
    std::vector<std::tuple<int, std::string, double>> seen;
    // Connected after the presses, so seen holds only what the removal causes. As the last local
    // it is also destroyed first, before seen and before the pads that are still held.
    ScopedConnection c = GameInput::controlChanged().add(
        [&](int index, const std::string& control, double v) { seen.emplace_back(index, control, v); });

    first.reset();
    // Index 0: the first pad's release, then the second pad's controls. Index 1 keeps "action_down" held
    // (the third pad holds it too), loses the stick and gains "action_right". Index 2 is empty now.
    EXPECT_EQ(seen, (std::vector<std::tuple<int, std::string, double>>{{0, "action_left", 0},
                                                                       {0, "action_down", 1},
                                                                       {0, "stick_left_x", 0.5},
                                                                       {1, "action_right", 1},
                                                                       {1, "stick_left_x", 0},
                                                                       {2, "action_down", 0},
                                                                       {2, "action_right", 0}}));
}

TEST_F(GameInputLayer, PreventsTheDefaultOfKeysThatReachIt) {
    Stage stage;
    ASSERT_TRUE(GameInput::start(stage));
    bool swallow = false;
    // Added after start(), yet it has to run ahead of the layer's own listener, or stopping the
    // event would come too late; the argument 1 puts it first.
    stage.keyDown.add(
        [&](KeyEvent& e) {
            if (swallow) e.stopPropagation();
        },
        1);
    // One event object per dispatch, since a defaultPrevented left from an earlier one would hide
    // the result of the last check.
    KeyEvent down, up, swallowed;
    stage.keyDown.dispatch(down);
    stage.keyUp.dispatch(up);
    swallow = true;
    stage.keyDown.dispatch(swallowed);
    EXPECT_TRUE(down.defaultPrevented);
    EXPECT_TRUE(up.defaultPrevented);
    EXPECT_FALSE(swallowed.defaultPrevented);
}
