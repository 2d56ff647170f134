/*
 * Drives fake gamepads and checks what reaches the controls bound to their buttons and sticks. A
 * change on a pad travels through the manager, which may refuse it or lose it to a switch of the
 * icon map, and ends as a setValue on the bound controls. The manager and ControlManager keep
 * static state, so the fixture resets that state around each test and binds the same controls
 * anew. Pads take slots in the order they appear, and the bindings here answer to slot zero only.
 */
#include "TestController.h"

#include "framework/control/ControlManager.h"
#include "framework/control/GameInputControlManager.h"
#include "framework/control/display/ControlDisplayMap.h"
#include "platform/gameinput/FakeGamepad.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

#include <memory>

using GICM = GameInputControlManager;
using Map = ControlDisplayMap;
using gw::GamepadAxis;
using gw::GamepadButton;
using gw::GamepadFamily;

// Gives each test a running manager and one registered controller with five bindings. In them
// action_down is the A button and action_right is B.
class Pads : public ::testing::Test {
protected:
    void SetUp() override {
        ControlManager::reset();
        GICM::init(&stage);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against an
        // idle manager.
        ASSERT_TRUE(GICM::running());
        GICM::registerController(ctl);
        GICM::addControl(ctl.possess, "action_down");
        GICM::addControl(ctl.next, "action_down");
        GICM::addControl(ctl.up, "dpad_up");
        GICM::addControl(ctl.moveX, "stick_left_x");
        GICM::addControl(ctl.back, "action_right");
        ControlManager::controlDisplayMapGameInput = &Map::MAP_GAMEPAD;
        // Otherwise the first press of a test could be lost to the switch of the icon map. The
        // test about that loss turns it on again.
        ControlManager::eatControlSwitch = false;
    }
    // Runs before the fixture's members are destroyed, so stage and ctl still exist while the
    // manager is taken down.
    void TearDown() override { ControlManager::reset(); }

    gw::Stage stage;
    TestController ctl;
};

TEST_F(Pads, ButtonsAndSticksReachTheBoundControls) {
    EXPECT_FALSE(GICM::areDevicesFound());
    gw::FakeGamepad pad;
    EXPECT_TRUE(GICM::areDevicesFound());

    pad.press(GamepadButton::A);
    EXPECT_TRUE(ctl.possess.justOn());
    EXPECT_TRUE(ctl.next.justOn()); // one button, two controls
    pad.press(GamepadButton::DpadUp);
    EXPECT_TRUE(ctl.up.on());
    // The raw -0.6 arrives unchanged and the control's own scaling makes it -(0.6 - 0.2) / 0.8 =
    // -0.5.
    pad.setAxis(GamepadAxis::LeftX, -0.6);
    EXPECT_DOUBLE_EQ(ctl.moveX.value(), -0.5);
    pad.setAxis(GamepadAxis::LeftX, 0.15);
    EXPECT_EQ(ctl.moveX.value(), 0); // the dead zone is the control's
    pad.press(GamepadButton::Y);     // bound to nothing
    EXPECT_FALSE(ctl.back.changed);
    pad.release(GamepadButton::A);
    EXPECT_EQ(ctl.possess.rawValue(), 0);
}

TEST_F(Pads, ThePadsKindChoosesTheIconMap) {
    struct Case {
        std::optional<GamepadFamily> family;
        const Map* map;
    };
    const Case cases[] = {
        {GamepadFamily::PS4, &Map::MAP_PLAYSTATION}, {GamepadFamily::PS3, &Map::MAP_PLAYSTATION},
        {GamepadFamily::Xbox, &Map::MAP_XBOX},       {GamepadFamily::Generic, &Map::MAP_GAMEPAD},
        {std::nullopt, &Map::MAP_TV_REMOTE}, // a kind it does not know: the hub's own game-input map
    };
    ControlManager::controlDisplayMapGameInput = &Map::MAP_TV_REMOTE;
    for (const Case& c : cases) {
        // Going back to the keyboard map makes each press a real switch, so a map left by the
        // previous case cannot pass for a result.
        ControlManager::controlDisplayMap = &Map::MAP_KEYBOARD;
        // The pad lives for one iteration only, which frees slot zero for the pad of the next
        // case.
        gw::FakeGamepad pad(c.family);
        pad.press(GamepadButton::B);
        EXPECT_EQ(ControlManager::controlDisplayMap, c.map);
    }
}

TEST_F(Pads, TheSwitchingPressIsLostAndItsReleaseWritesZero) {
    ControlManager::eatControlSwitch = true;
    ControlManager::controlDisplayMap = &Map::MAP_KEYBOARD;
    gw::FakeGamepad pad(GamepadFamily::PS4);
    pad.press(GamepadButton::A);
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_PLAYSTATION);
    EXPECT_FALSE(ctl.possess.changed);
    EXPECT_FALSE(ctl.next.changed); // the same button under another action is the same press
    pad.release(GamepadButton::A);
    EXPECT_EQ(ctl.possess.rawValue(), 0);
    // The map already fits this pad, so nothing is switched and the press gets through.
    pad.press(GamepadButton::A);
    EXPECT_TRUE(ctl.possess.justOn());
    EXPECT_TRUE(ctl.next.justOn());
}

TEST_F(Pads, OnlyTheFirstPadDrivesTheControlsOfSlotZero) {
    ControlManager::controlDisplayMap = &Map::MAP_KEYBOARD;
    gw::FakeGamepad first(GamepadFamily::Xbox), second(GamepadFamily::PS4);
    // A pad outside slot zero neither writes to the controls nor switches the map.
    second.press(GamepadButton::A);
    EXPECT_FALSE(ctl.possess.changed);
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_KEYBOARD);
    first.press(GamepadButton::A);
    EXPECT_TRUE(ctl.possess.on());
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_XBOX);
}

TEST_F(Pads, ThePadThatTakesSlotZeroDrivesItWithWhatItHolds) {
    // Held by pointer so that the pad can be unplugged in the middle of the test.
    auto first = std::make_unique<gw::FakeGamepad>(GamepadFamily::Xbox);
    gw::FakeGamepad second(GamepadFamily::PS4);
    first->press(GamepadButton::DpadUp);
    second.press(GamepadButton::A);
    second.setAxis(GamepadAxis::LeftX, -1);
    EXPECT_TRUE(ctl.up.on());
    EXPECT_FALSE(ctl.possess.on());

    // The second pad moves up and its held state is applied at once: A turns possess and next on,
    // and the stick gives -1. DpadUp was held by the first pad only, so up goes off. The icon map
    // follows the new pad as well.
    first.reset();
    EXPECT_FALSE(ctl.up.on());
    EXPECT_TRUE(ctl.possess.on());
    EXPECT_TRUE(ctl.next.on());
    EXPECT_EQ(ctl.moveX.rawValue(), -1);
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_PLAYSTATION);
    second.release(GamepadButton::A);
    EXPECT_FALSE(ctl.possess.on());
}

TEST_F(Pads, ARefusedChangeTouchesNeitherControlsNorMap) {
    std::vector<std::tuple<std::string, double, int>> checked;
    // The check gets the name of the control, not of the button: B arrives as back, with value 1
    // and slot 0. Returning false drops the change before it can write or switch the map.
    GICM::sanityCheck = [&](const std::string& action, double v, int slot) {
        checked.emplace_back(action, v, slot);
        return action != "back";
    };
    ControlManager::controlDisplayMap = &Map::MAP_KEYBOARD;
    gw::FakeGamepad pad;
    pad.press(GamepadButton::B);
    EXPECT_FALSE(ctl.back.changed);
    EXPECT_EQ(ControlManager::controlDisplayMap, &Map::MAP_KEYBOARD);
    pad.press(GamepadButton::DpadUp);
    EXPECT_TRUE(ctl.up.on());
    EXPECT_EQ(checked, (std::vector<std::tuple<std::string, double, int>>{{"back", 1, 0}, {"up", 1, 0}}));
}

TEST_F(Pads, GetControlGivesTheFirstBoundControl) {
    GICM::addControl(ctl.left, "action_down");
    GICM::addControl(ctl.left, "dpad_up");
    // left has two bindings by now, and the one added first is reported.
    EXPECT_EQ(GICM::getControl(ctl.left), "action_down");
    EXPECT_EQ(GICM::getControl(ctl.hiscores), std::nullopt);

    TestController unregistered;
    GICM::addControl(unregistered.possess, "action_down");
    // Binding a control whose controller was never registered leaves nothing to find.
    EXPECT_EQ(GICM::getControl(unregistered.possess), std::nullopt);
}

// Uses no fixture, so init is never called. Registering and binding are then accepted but have no
// effect, and the queries give their empty answers.
TEST(PadsUnsupported, WithoutTheLayerTheManagerStaysIdle) {
    ControlManager::reset();
    TestController ctl;
    GICM::registerController(ctl);
    GICM::addControl(ctl.possess, "action_down");
    EXPECT_FALSE(GICM::running());
    EXPECT_EQ(GICM::getControl(ctl.possess), std::nullopt);
    EXPECT_FALSE(GICM::areDevicesFound());
    ControlManager::reset();
}
